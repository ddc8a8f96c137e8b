#pragma once
// Registers the personal reception's windows with the window dispatcher: the pre-registration
// register under wcPrerecordComplaintAcc, so that the main menu's "Реєстр попереднього запису"
// opens it; and the pre-record card, the card of a pre-recorded question and the editor of its
// executive with their launchers. Called once by the client's start-up.
void RegisterReceptionWindows();
