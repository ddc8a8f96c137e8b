/*
 * Declares the texts that Dbga.cpp defines, so that code which shows grid summaries or commands
 * shares one wording. The two namespace blocks form one namespace: the first holds the short
 * captions of the summaries, the second the command texts. A declaration without a definition in
 * Dbga.cpp compiles and fails at link time if it is used.
 */
#pragma once
// Texts of the data grid: the captions of the column summaries it shows.
#include "platform/ResourceString.h"

namespace Dbga {

// These five captions have their hints further down, among the command texts, under the same
// stems.
extern const ResourceString _strColumnSummaCaption;
extern const ResourceString _strColumnMinCaption;
extern const ResourceString _strColumnAvgCaption;
extern const ResourceString _strColumnStdDevCaption;
extern const ResourceString _strColumnMaxCaption;

}

// Texts of the grid actions and of the title menu.
namespace Dbga {

extern const ResourceString _strSortingCaption;
extern const ResourceString _strSortingHint;
// A shortcut is a text like the captions, and its user has to turn it into a key sequence.
extern const ResourceString _strSortingShortCut;
extern const ResourceString _strVisibleCaption;
extern const ResourceString _strVisibleHint;
extern const ResourceString _strVisibleShortCut;
extern const ResourceString _strSelRowsCountCaption;
extern const ResourceString _strSelRowsCountHint;
extern const ResourceString _strSelRowsCountShortCut;
extern const ResourceString _strColManagerCaption;
extern const ResourceString _strColManagerHint;
extern const ResourceString _strColManagerShortCut;
extern const ResourceString _strSortManagerCaption;
extern const ResourceString _strSortManagerHint;
extern const ResourceString _strSortManagerShortCut;
extern const ResourceString _strDataExportCaption;
extern const ResourceString _strDataExportHint;
extern const ResourceString _strDataExportShortCut;
extern const ResourceString _strDataAggregateCaption;
extern const ResourceString _strDataAggregateHint;
// The hint the register windows give the same command.
extern const ResourceString _strDataAggregateRegisterHint;
extern const ResourceString _strDataAggregateShortCut;
// Ascending, descending and unsorted are three separate captions with a hint each, and none of
// them has a shortcut text here.
extern const ResourceString _strUpSortCaption;
extern const ResourceString _strUpSortHint;
extern const ResourceString _strDownSortCaption;
extern const ResourceString _strDownSortHint;
extern const ResourceString _strUnsortedCaption;
extern const ResourceString _strUnsortedHint;
extern const ResourceString _strFullUnsortedCaption;
extern const ResourceString _strFullUnsortedHint;
// A format string with one unsigned number, not a finished message.
extern const ResourceString _strSelRowsCountMsg;
// Tooltips for the captions at the top.
extern const ResourceString _strColumnSummaHint;
extern const ResourceString _strColumnMinHint;
extern const ResourceString _strColumnMaxHint;
extern const ResourceString _strColumnAvgHint;
extern const ResourceString _strColumnStdDevHint;
extern const ResourceString _strColumnParamsCaption;
extern const ResourceString _strColumnParamsHint;
extern const ResourceString _strHideColumnCaption;
extern const ResourceString _strHideColumnHint;

}
