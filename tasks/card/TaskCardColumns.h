#pragma once
// The columns of the task card's three lists: the executives of the task, its grounds (links to
// base and previous tasks) and its linked documents, with their record id fields, the fields
// always queried, titles, hints and the texts of their key columns.
#include <QStringList>

class ResourceString;
class TDBExtGrid;

void DeclareTaskCardColumns(TDBExtGrid* executives, TDBExtGrid* grounds, TDBExtGrid* documents);

// The key columns the card's lists and its linkers share: the task stage (keys 0-6 with their
// short texts, full texts and pictures), a column of count keys from 0 shown by short texts, and
// a mark shown as "√" for 1 with its full text.
void SetTaskStageColumn(TDBExtGrid* grid);
void SetKeyTextsColumn(TDBExtGrid* grid, const char* field, int count, const ResourceString& texts);
// The journal type of the documents a task is linked to: 0 a question of an appeal, 3 an incoming
// document.
void SetDocumentJournalTypeColumn(TDBExtGrid* grid);
void SetMarkColumn(TDBExtGrid* grid, const char* field, const ResourceString& text);
// The documents' state column: keys 0-3, short and full texts of the documents' states.
void SetDocumentStateColumn(TDBExtGrid* grid);
// A column of pictures of the common image list: a key's position in the list is its picture
// (the guilt at 2, the documents' states 0-3 at 3-6, the originals at 7, the stages 0-6 at 8-14).
void SetImageColumn(TDBExtGrid* grid, const char* field, int position, const QStringList& keys,
                    const QString& keyTexts, const QString& pickTexts);
// The documents' state and originals marks drawn as pictures of the common image list.
void SetDocumentImageColumns(TDBExtGrid* grid);

// The columns of the co-executors window's list.
void DeclareTaskAccomplicesColumns(TDBExtGrid* accomplices);
