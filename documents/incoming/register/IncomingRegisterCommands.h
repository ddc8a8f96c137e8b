#pragma once
// The commands of the incoming documents register: the record, filter, journal, printing and
// pane commands, the focus shortcuts of the filter box, the content choice, the task commands
// and the tasks filter, each with its caption, shortcut and tag and the window's handler it runs
// (as a user action, its error shown over the window); the popup menus of the documents list,
// the tasks list and the content.
class TIncomingDocumentsAccForm;

// Makes the window's commands; the filter box, the grids and the buttons exist already.
void BuildIncomingRegisterActions(TIncomingDocumentsAccForm& window);
// Makes the popup menus over the commands.
void BuildIncomingRegisterMenus(TIncomingDocumentsAccForm& window);
