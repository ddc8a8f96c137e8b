#pragma once
// Registers the personal reception's windows with the window dispatcher: the pre-registration
// register under wcPrerecordComplaintAcc, so that the main menu's "Реєстр попереднього запису"
// opens it; and the editor of a pre-recorded question's executive with its launcher. Called
// once by the client's start-up.
void RegisterReceptionWindows();
