#pragma once
// The lists of the outgoing document card: the persons who certified, prepared and agreed the
// document (signature types 0, 1, 2) and its mailing list (list index 4). Each list has its grid
// and query on the card's transaction and is read when its tab is shown; its items are added,
// duplicated, edited and deleted through the item editors and written at once, never committed
// here: the card first makes sure the document is stored, and marks it changed after each write
// so that the register keeps the work on OK and rolls it back otherwise.
#include "framework/forms/DBExtActions.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QGroupBox;
class QPushButton;
class TDBExtGrid;
class TEXIBQuery;
class TIBQuery;
class TOutgoingDocEditorForm;
class Variant;

class TOutgoingCardLists {
public:
    // The list indexes of the tabs, in page order.
    static constexpr int kLists[4] = {0, 1, 2, 4};
    static constexpr int kMailingList = 4;

    explicit TOutgoingCardLists(TOutgoingDocEditorForm& card);
    ~TOutgoingCardLists();

    // The grid and the add, edit and delete buttons of the list, in its tab's box.
    void Build(int list, QGroupBox* box);
    // The queries of the lists on the card's data module.
    void SetUp();
    TDBExtGrid* Grid(int list) const;
    TIBQuery* Query(int list) const;
    // The three buttons of each list: add, edit, delete.
    const std::array<QPushButton*, 3>& Buttons(int list) const;

    // The statement of the list of the document; the key reaches it as an integer.
    QString BuildQueryText(const QString& fields, bool ordered, int list) const;
    // Reads the list anew, standing on the item of the key when there is one, and offers the
    // record commands its rows allow.
    void QueryData(int list, const Variant& key);
    std::int32_t Count(int list);
    void DoRecordAction(int list, TDBActionClass actionClass);
    // The statement that deletes the chosen addressees of the document; empty without a choice.
    QString MailingDeleteText(const QString& selectedIds) const;

private:
    static int slot(int list);
    bool hasRows(int list) const;
    // The statement's work on the card's query; a database error is told with the code and
    // answers false.
    bool runStatement(std::int32_t code, const std::function<void(TIBQuery*)>& work);
    void showActionsLog(int list);
    void deleteAddressees();
    void deleteSignatures(int list);
    void editAddressee(TDBActionClass actionClass);
    void editSignature(int list, TDBActionClass actionClass);
    void written(const Variant& key);
    int documentId() const;

    TOutgoingDocEditorForm& card_;
    std::array<TDBExtGrid*, 4> grids_{};
    std::array<TEXIBQuery*, 4> queries_{};
    std::array<std::array<QPushButton*, 3>, 4> buttons_{};
};
