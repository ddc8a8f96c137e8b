#pragma once
// Registers the extended filter of appeals with its launcher ShowComplExtendedFilter: the
// register and the appeals export window open it through the launcher. Called once by the
// client's start-up.
void RegisterAppealsExtendedFilter();
