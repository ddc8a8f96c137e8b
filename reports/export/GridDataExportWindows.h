#pragma once
// The grid data export's registration: its settings dialog becomes the one the shell's
// ShowDataExportSettings shows, so the list windows' grids offer their export.
void RegisterGridDataExportWindows();
