#pragma once
// What the lists of the registered documents' cards (outgoing, dispositive) share: the three
// buttons of each list given to the card's commands and taken back while one runs, the statement
// that reads a list of the document, a statement's work on the card's query with its error told,
// the questions before a deletion or a duplication, and the signature items: made for a list,
// read from their row, bound to the statements that store them and deleted one by one; the
// addressees of a dispositive mailing list, which a mailing-list template shares. Each card
// keeps its own statements, texts and list kinds and passes them in.
#include "platform/ResourceString.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <span>

class QAction;
class QPushButton;
class QWidget;
class TDBExtForm;
class TDBExtGrid;
class TDispDocSendItemData;
class TDocSignItemData;
class TIBQuery;
class TRegJournalWorkParams;
class Variant;

namespace rz::lookups {

// The add, edit and delete buttons of a list.
using TCardListButtons = std::array<QPushButton*, 3>;

// The buttons run nothing while a command of the card runs, and get their commands back, as
// pictures alone, when it has ended. A button not built is passed over.
void ReleaseCardListButtons(std::span<const TCardListButtons> lists);
void BindCardListButtons(std::span<const TCardListButtons> lists, QAction* add, QAction* edit, QAction* remove);

// "SELECT fields FROM source WHERE docField=docId", of the signature type when it is not negative,
// with the grid's order when a grid is given. The key reaches it as an integer.
QString CardListStatement(const QString& fields, const QString& source, const QString& docField, std::int32_t docId,
                          int signatureType, const TDBExtGrid* orderedBy);

// The work on the query, which is closed before and after it; a database error closes it, is told
// with the code and answers false.
bool RunCardListStatement(TDBExtForm* card, TIBQuery* query, std::int32_t code, const std::function<void(TIBQuery*)>& work);

// The chosen items' ids as integers once the user (when the settings ask) agrees to delete them:
// many is asked when all or several rows are chosen. Empty on No or without a choice.
QString ConfirmedIdsToDelete(QWidget* card, TDBExtGrid* grid, const QString& one, const QString& many);
// True unless the settings ask before a duplication and the user says No.
bool DuplicateConfirmed(QWidget* card, const QString& question);

// A new signature item of the list type for the document.
void PrepareSignatureItem(TDocSignItemData& item, int listType, const TRegJournalWorkParams& journal, std::int32_t docId);
// The official, the post and the telephone from a row of a signatures view.
void ReadSignatureItem(TIBQuery* row, TDocSignItemData& item);
// DOCID, OFFICIALID, OFFICIALNAME, POSTID and TELEPHONE of the insert or the update; a change
// names the official only when it was typed, not chosen.
void BindSignatureItem(TIBQuery* query, const TDocSignItemData& item, std::int32_t docId, bool update);
// The item stored by the update (parameter ID: the item's id, which key then holds) or by the
// insert (parameter TYPE: the item's list type), which answers the new SIGNATURE_ID in key.
bool StoreSignatureItem(TDBExtForm* card, TIBQuery* query, const QString& sql, const TDocSignItemData& item,
                        std::int32_t docId, bool update, std::int32_t code, Variant& key);
// The procedure (parameters DOCID and ID) run for each id of the integer list; deleted tells
// whether any went, also when a later one fails.
bool DeleteSignatureItems(TDBExtForm* card, TIBQuery* query, const QString& procedure, std::int32_t docId,
                          const QString& ids, std::int32_t code, bool& deleted);

// The duplicate question of an addressee of a dispositive mailing list or of a template.
extern const ResourceString DispMailingItemDuplicateQuestion;
// An addressee from a row of a dispositive mailing list or of a template: a row without an
// executive is an official's; the additional information is read outside a template only.
void ReadDispMailingItem(TIBQuery* row, TDispDocSendItemData& item);
// The executive and official arguments of the procedures that store an addressee: its key as
// CORRID in the place of its kind, Null in the other.
QString DispMailingTargetArguments(const TDispDocSendItemData& item);

} // namespace rz::lookups
