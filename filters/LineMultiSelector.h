#pragma once
// The window in which the members of an analysis data group of a flat handbook are chosen
// (declarant categories, officials, obtaining types, the additional classifications, social
// statuses, control types, consideration results): the handbook's records that are not members
// on the left, the members on the right. Every move is written through the kind's membership
// view at once inside the window's edit scope; "Прийняти" keeps the moves, any other close
// undoes them and clears the caller's changed flag. A group of another data kind is refused
// with a message before any list is read.
#include "filters/SelectionWindows.h"
#include "framework/pickers/LineMultiSelectorForm.h"

#include <QString>

#include <cstdint>

namespace rz::selectors {
struct TLineDataKind;
}

class TLineMultiSelector : public TLineMultiSelectorForm {
    Q_OBJECT
public:
    TLineMultiSelector(QWidget* owner, std::int32_t groupId, TIBDatabase* database, TIBTransaction* transaction,
                       const QString& caption, const QString& extraCondition, const QString& markExpression,
                       bool* changedFlag);
    ~TLineMultiSelector() override;

    QString ExtraCondition;
    std::int32_t GroupId = 0;
    bool* ChangedFlag = nullptr; // not owned
    QString MarkExpression;
    TEXIBQuery* StatementQuery = nullptr;
    std::int32_t DataKind = 0;
    bool OwnTransaction = false;

    // The names of the data kind; empty for a kind the window does not edit.
    static QString GetItemView(std::int32_t dataKind);
    static QString GetMembershipView(std::int32_t dataKind);
    static QString GetItemColumn(std::int32_t dataKind);
    static QString GetNameColumn(std::int32_t dataKind);
    // "ID" for the officials, the item column otherwise.
    static QString GetRecordIdField(std::int32_t dataKind);

    // Hooks of the base forms.
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    QString GetSettingsPath(bool forSaving) override;
    void CloseSelector(QObject* sender, TCloseAction& action) override;
    TDBExtGridColumn* AddGridColumn(TDBExtGrid* grid, const QString& caption, const QString& fieldName,
                                    const QString& hint, int width, bool canBeHidden) override;
    void DeselectAll() override;
    void DeselectChosen() override;
    void SelectAll() override;
    void SelectChosen() override;

    // The SELECT of the available (0) or chosen (1) list.
    QString ListQueryText(int list) const;

private:
    void initColumns();
    void execute(const QString& text);
    void noteTouched(int rows);
    void reportError(const EIBError& error, bool show);

    const rz::selectors::TLineDataKind* kind_ = nullptr;
    rz::selectors::TSelectorEditScope* scope_ = nullptr;
};

// Shows the window for the group, again while a reset of its settings closed it. A failure to
// open it is shown to the user with the stop icon.
void ShowLineMultiSelector(QWidget* owner, std::int32_t groupId, TIBDatabase* database, TIBTransaction* transaction,
                           const QString& caption, const QString& extraCondition, const QString& markExpression,
                           bool* changedFlag);
