#pragma once
// The registration of the statistical reports' windows with the dispatcher and of the cards of a
// received report and of its strings with their launchers.
void RegisterStatisticalReports();
