#pragma once
// The e-mail of originals: the originals chosen in the list window (the current one when none
// is chosen) travel as the attachments of one message, each in its export form, to the
// receivers the opener's mail provider names, over the sending server it gives. Nothing is sent
// until every original has become an attachment, nor when a header or an address holds a
// control character or an address is not one; empty items of the receivers' list are skipped;
// the server must take the login (authenticated) before anything goes out. No password reaches
// a message or the sent notification.
class TDocOriginalsListForm;

// The list's e-mail command: nothing without a provider in the list's filter.
void SendOriginalsByEMail(TDocOriginalsListForm& list);
