#pragma once
// The incoming documents register among the windows the dispatcher opens by code.

void RegisterIncomingRegisterWindows();
