#pragma once
// The windows of the report engine that the window dispatcher opens by code: 0xB009, the
// handbook data report (always modal), and 0xB00E, the reports with parameters. Called once at
// the client's start-up.
void RegisterReportEngineWindows();
