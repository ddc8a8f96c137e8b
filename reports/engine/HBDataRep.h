#pragma once
// The dialog that prints one handbook of data by categories (officials, executives,
// accountable organisations, administrative units, base questions, correspondents, document
// types, the nomenclature of affairs): its category tree and, under each category, its records,
// sorted as chosen and with or without the records no longer in use. It prints through a
// report engine of its own, with the data sets "Groups", "Data" (the records of the current
// category) and "UserInfo".
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "reports/engine/ReportDialogParts.h"

#include <QString>

#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class TRoradozuroReportEngine;

// One handbook of the dialog's list: its report code, print view and sort columns.
struct THBDataReportKind {
    const char* ReportCode;
    const char* PrintView;
    const char* CodeColumn;
    const char* NameColumn;
};
// The eight handbooks, by the index of the list (the root category is the index + 1).
const THBDataReportKind& HBDataReportKind(int index);
constexpr int HBDataReportKindCount = 8;

class THBDataReportForm : public TDBExtForm {
    Q_OBJECT
public:
    // The opening parameters, when given, hold the index of the handbook in their key (-1: the first).
    THBDataReportForm(QWidget* owner, TIBDatabase* database, TDBFormFilter* openParams);
    ~THBDataReportForm() override;

    QGroupBox* SettingsBox = nullptr;
    QLabel* HBSelectorLabel = nullptr;
    TLazyComboBox* HBSelectorBox = nullptr;
    QLabel* SortOrderLabel = nullptr;
    TLazyComboBox* SortOrderBox = nullptr;
    TLazyCheckBox* PrintUnusedDataBox = nullptr;
    TReportDialogActions Actions;

    TRoradozuroReportEngine* Engine() const { return engine_.get(); }
    TEXIBQuery* GroupsQuery() const { return groups_; }
    TEXIBQuery* DataQuery() const { return data_; }
    TEXIBQuery* UserInfoQuery() const { return userInfo_; }

    // The text of the Data query for the present choice.
    QString DataQueryText() const;

    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;

private:
    std::unique_ptr<TRoradozuroReportEngine> engine_;
    TEXIBQuery* groups_ = nullptr;
    TEXIBQuery* data_ = nullptr;
    TEXIBQuery* userInfo_ = nullptr;
};
