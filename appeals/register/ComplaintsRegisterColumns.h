#pragma once
// The columns of the appeals register's three lists (appeals, their questions, the tasks on
// them): fields, captions, widths and visibility, the join each column needs (its tag, a bit of
// the register's join mask), and the codes, texts and pictures of the coded columns.
#include <QHash>

class TDBExtGrid;
class TDBExtGridColumn;

// Declares the columns of the three grids; tags receives each column's join tag.
void DeclareComplaintsRegisterColumns(TDBExtGrid* appeals, TDBExtGrid* questions, TDBExtGrid* tasks,
                                      QHash<const TDBExtGridColumn*, int>& tags);

// The questions' columns the register's questions list and the appeal card's share (their join
// tags into tags when given), with the codes and pictures of their coded columns; the spare
// property columns are the list's own, and the official who considered goes after them.
void DeclareComplaintQuestionColumns(TDBExtGrid* questions, QHash<const TDBExtGridColumn*, int>* tags = nullptr);
// Every date column of the questions shows the day alone, as the appeal card's list has them.
void ShowEveryQuestionDateAsDay(TDBExtGrid* questions);
void DeclareComplaintQuestionOfficialColumn(TDBExtGrid* questions, QHash<const TDBExtGridColumn*, int>* tags = nullptr);
