#pragma once
// The shell's registration with the window dispatcher, which the client's start-up calls once
// together with the registration of every other built subsystem. Registration is an explicit
// call, never a static object that registers itself: a static library leaves out an object file
// nobody refers to, and its windows would silently never open.
//
// The shell builds no window of the code table itself. It holds the rule of the menu command of
// the storage formats of originals: that window opens only when the database has the
// document-originals module ("ORIG2" in version 1); otherwise the command says that the function
// is not supported, and nothing opens.
void RegisterShellWindows();
