#pragma once
// The registration of the statistical reports' windows with the dispatcher.
void RegisterStatisticalReports();
