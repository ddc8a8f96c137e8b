#pragma once
// The commands of the register of tasks: the record, filter, settings and grid commands, the
// shown parts of the detail area, the scope and order of the task content, the course of
// execution, the change of stage as manager or executive, the answers, the originals of a linked
// document; each runs its handler as a user action, its error shown over the window. Then the
// popup menus of the three lists and of the content, with the lists' double clicks.
#include "platform/ResourceString.h"

class TTasksAccForm;

// The content box's titles, which the scope commands' hints repeat.
extern const ResourceString TasksContentOfListText;
extern const ResourceString TasksContentOfTaskText;

// Makes the window's commands; the grids and the content memo exist already.
void BuildTasksRegisterActions(TTasksAccForm& window);
// Makes the popup menus over the commands and binds them, and the double clicks, to the lists.
void BuildTasksRegisterMenus(TTasksAccForm& window);
