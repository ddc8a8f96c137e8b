#pragma once
// The application's help: every help command of the program (the main window's help menu, F1,
// the help buttons of the dialogs) asks for its topic through this one entry point. By default
// it opens the application's help file, named by the application's "HelpFile" property and
// found beside the program; no topic viewer is built, so the file opens at its start. A window
// without a help context of its own asks for the contents topic.
#include "platform/ResourceString.h"

#include <functional>

class QWidget;

inline constexpr int HelpContentsTopic = 15;

// Told to the user when the help file is not there or cannot be opened; %1 is its name.
extern const ResourceString _strHelpFileAbsent;

// Shows the help topic; a topic of 0 or less asks for the contents topic. When the help file
// cannot be opened the user is told so over the owner (the active window when none is given).
void ShowHelpTopic(int topic, QWidget* owner = nullptr);

// F1 for a plain window (a data window has its own): pressed anywhere in the window, it asks
// for the topic that `context` gives at that moment.
void BindHelpKey(QWidget* window, std::function<int()> context);

// Replaces what ShowHelpTopic does (a test records the topics); an empty handler restores the
// help file.
using THelpHandler = std::function<void(int topic)>;
void SetHelpHandler(THelpHandler handler);
