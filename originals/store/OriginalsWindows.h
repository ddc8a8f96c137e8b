#pragma once
// Registers the windows of originals with the dispatcher: the list of one document's originals
// (0xF028). Called once by the client's start-up, which also clears the temporary files of
// originals an ended program left behind.
void RegisterOriginalsWindows();
