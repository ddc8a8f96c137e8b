#pragma once
// The commands of the appeals register as one table: the record, filter, journal, printing,
// pane, task-filter, task-contents and task commands with their captions, shortcuts, tags and
// the window's handlers they run (each as a user action, its error shown over the window), and
// the popup menus of the three lists and of the task contents.
class TComplaintAccountingForm;

// Makes the window's commands; the filter box and the grids exist already.
void BuildComplaintsRegisterActions(TComplaintAccountingForm& window);
// Makes the popup menus over the commands and binds them, and the double clicks, to the lists.
void BuildComplaintsRegisterMenus(TComplaintAccountingForm& window);
