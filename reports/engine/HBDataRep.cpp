/*
 * Turns the choice of a handbook, a sort order and the unused-data box into three queries and
 * prints them through a report engine. The constructor builds the controls and the engine and, if
 * the form has a data module with a database, adds the queries and registers them as data sets,
 * with Data as the detail of Groups. DoOtherAction then loads the template, sets the SQL texts,
 * opens the master before its detail, runs the action, and closes and commits. The index of the
 * handbook list ties it together: it picks the caption, the row of kKinds and the root category,
 * so their orders must agree.
 */
#include "reports/engine/HBDataRep.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBError.h"
#include "platform/ResourceString.h"
#include "platform/report/ReportDataSet.h"
#include "reports/engine/Reportsengine.h"
#include "shell/Windowcodes.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Files each text under this unit's name; the macro is undefined again after the list to keep the
// short name from spreading.
#define RS(text) ResourceString("HBDataRep", text)
const ResourceString _strCaption = RS("Друк даних з довідників");
const ResourceString _strSettingsBox = RS(" Параметри формування ");
const ResourceString _strHandbook = RS("Довідник за категоріями");
const ResourceString _strHandbookHint = RS("Назва довідника даних за категоріями");
const ResourceString _strSortOrder = RS("Сортування");
const ResourceString _strPrintUnused = RS("Друкувати не використовувані дані");
const ResourceString _strSortNone = RS("Не використовувати");
const ResourceString _strSortCode = RS("За кодом");
const ResourceString _strSortName = RS("За назвою");
// Fills the list in this order, so entry n must describe row n of kKinds; a new handbook needs an
// entry in both, a higher HBDataReportKindCount and a matching root category in the database.
const ResourceString _strHandbooks[] = {RS("Посадові особи"), RS("Виконавці"), RS("Підзвітні установи"),
                                        RS("Адміністративні одиниці"), RS("Базові питання"), RS("Кореспонденти"),
                                        RS("Типи документів"), RS("Номенклатура справ")};
#undef RS

// Each row holds the report code, the print view, and the code and name columns to sort by. The
// columns must exist in that row's view, since DataQueryText puts them into ORDER BY unchecked.
const THBDataReportKind kKinds[HBDataReportKindCount] = {
    {"CPHB", "CITIZEN_PICKUPS_PRINT_VIEW", "CITIZEN_PICKUP_CODE", "FULL_NAME"},
    {"EXHB", "EXECUTIVES_PRINT_VIEW", "EXECUTIVE_CODE", "EXECUTIVE_NAME"},
    {"AOHB", "ACCOUNTABLE_ORGS_PRINT_VIEW", "IDENT_CODE", "ORGANIZATION_NAME"},
    {"AUHB", "ADMIN_UNITS_PRINT_VIEW", "ADMIN_UNIT_CODE", "ADMIN_UNIT_NAME"},
    {"BQHB", "QUESTIONS_PRINT_VIEW", "QUESTION_CODE", "QUESTION_CONTENT"},
    {"HOHB", "HIGHER_ORGS_PRINT_VIEW", "CODE", "FULL_NAME"},
    {"DTHB", "DOCUMENT_TYPES_PRINT_VIEW", "DOC_TYPE_CODE", "DOC_TYPE_NAME"},
    {"NAHB", "NOM_OF_AFFAIRS_PRINT_VIEW", "NOMENCLATURE_CODE", "NOMENCLATURE_NAME"},
};

constexpr std::int32_t kWindowCode = wcHBDataRep;

} // namespace

const THBDataReportKind& HBDataReportKind(int index)
{
    // An empty selection (-1) gives the first row and 8 gives the last, so a caller gets a valid
    // reference for whatever index it passes.
    return kKinds[std::clamp(index, 0, HBDataReportKindCount - 1)];
}

THBDataReportForm::THBDataReportForm(QWidget* owner, TIBDatabase* database, TDBFormFilter* openParams)
    : TDBExtForm(owner, database != nullptr, database, nullptr, -1, true, nullptr)
{
    setObjectName(QStringLiteral("HBDataReportForm"));
    setWindowTitle(_strCaption);
    SetBorderStyle(bsDialog);
    setFont(SmallFormFont(font()));
    auto* layout = new QVBoxLayout(this);
    SettingsBox = new QGroupBox(_strSettingsBox, this);
    SettingsBox->setObjectName(QStringLiteral("SettingsBox"));
    auto* form = new QFormLayout(SettingsBox);
    HBSelectorLabel = new QLabel(_strHandbook, SettingsBox);
    HBSelectorLabel->setObjectName(QStringLiteral("HBSelectorLabel"));
    HBSelectorBox = new TLazyComboBox(SettingsBox, TComboStyle::DropDownList);
    HBSelectorBox->setObjectName(QStringLiteral("HBSelectorBox"));
    HBSelectorBox->setToolTip(_strHandbookHint);
    for (const ResourceString& name : _strHandbooks)
        HBSelectorBox->addItem(name);
    SortOrderLabel = new QLabel(_strSortOrder, SettingsBox);
    SortOrderLabel->setObjectName(QStringLiteral("SortOrderLabel"));
    SortOrderBox = new TLazyComboBox(SettingsBox, TComboStyle::DropDownList);
    SortOrderBox->setObjectName(QStringLiteral("SortOrderBox"));
    // DataQueryText reads the position, not the text: 0 no sorting, 1 by code, 2 by name.
    // Reordering these items would change the sort silently.
    SortOrderBox->addItems({_strSortNone, _strSortCode, _strSortName});
    SortOrderBox->setCurrentIndex(0);
    PrintUnusedDataBox = new TLazyCheckBox(SettingsBox);
    PrintUnusedDataBox->setObjectName(QStringLiteral("PrintUnusedDataBox"));
    PrintUnusedDataBox->setText(_strPrintUnused);
    PrintUnusedDataBox->setToolTip(_strPrintUnused);
    HBSelectorLabel->setBuddy(HBSelectorBox);
    SortOrderLabel->setBuddy(SortOrderBox);
    form->addRow(HBSelectorLabel, HBSelectorBox);
    form->addRow(SortOrderLabel, SortOrderBox);
    form->addRow(PrintUnusedDataBox);
    layout->addWidget(SettingsBox);
    Actions = CreateReportDialogActions(this, layout);
    // Done after the rows and action buttons are in the layout, so that the height hint takes them
    // into account.
    resize(ScaleValue(360), sizeHint().height());

    // The key may be absent, not a number or out of range, and each case ends at the first
    // handbook. A key of 3 selects the administrative units, while 9 fails the range test below
    // and selects entry 0.
    int index = -1;
    if (openParams && !openParams->Key.IsEmptyOrNull()) {
        try {
            index = openParams->Key.ToInt();
        } catch (const Exception&) {
            index = -1;
        }
    }
    HBSelectorBox->setCurrentIndex(index >= 0 && index < HBDataReportKindCount ? index : 0);

    engine_ = std::make_unique<TRoradozuroReportEngine>(this, database, nullptr, AllExportFilters);
    engine_->WindowCode = kWindowCode;
    // Without a module or database the three query pointers stay null; the dialog still opens, but
    // DoOtherAction returns before printing.
    if (LocalDataModule && LocalDataModule->Database()) {
        LocalDataModule->GetTransaction()->Params() = rzreports::ReadTransactionParams();
        groups_ = LocalDataModule->AddQuery(true, true, 0);
        data_ = LocalDataModule->AddQuery(true, false, 0);
        userInfo_ = LocalDataModule->AddQuery(false, false, 0);
        data_->Transaction()->Params() = rzreports::ReadTransactionParams();
        userInfo_->Transaction()->Params() = rzreports::ReadTransactionParams();
        engine_->AddDataSet(QStringLiteral("Groups"), groups_->Query(), true);
        // The index is kept because the engine hands out its wrapped data set by position, and the
        // master link is set on that wrapper.
        const int data = engine_->AddDataSet(QStringLiteral("Data"), data_->Query(), true);
        // The records follow the current category row.
        engine_->DataSet(data)->SetMasterSource(groups_->Query());
        engine_->AddDataSet(QStringLiteral("UserInfo"), userInfo_->Query(), true);
    }
}

THBDataReportForm::~THBDataReportForm()
{
    // The engine's data sets read the holder's queries: it goes first.
    engine_.reset();
}

QString THBDataReportForm::DataQueryText() const
{
    const THBDataReportKind& kind = HBDataReportKind(HBSelectorBox->currentIndex());
    // View and column names are spliced in because SQL cannot bind identifiers as parameters, so
    // they must come from the constant table. DoOtherAction assigns no value to CATEGORY_ID; it
    // comes from the current Groups row through the master link.
    QString text = QStringLiteral("SELECT * FROM ") + QLatin1String(kind.PrintView) + QStringLiteral(" WHERE CATEGORY_ID=:CATEGORY_ID");
    // With the box clear, entry 1 sorted by name reads EXECUTIVES_PRINT_VIEW for the category,
    // adds AND DONT_USE=0 and ends in ORDER BY EXECUTIVE_NAME. Ticking the box drops only the
    // middle condition.
    if (!PrintUnusedDataBox->isChecked())
        text += QStringLiteral("\nAND DONT_USE=0");
    const int sort = SortOrderBox->currentIndex();
    // Position 0 or no selection leaves the column null, and then no ORDER BY is added.
    const char* column = sort == 1 ? kind.CodeColumn : sort == 2 ? kind.NameColumn : nullptr;
    if (column && *column)
        text += QStringLiteral("\nORDER BY ") + QLatin1String(column);
    return text;
}

void THBDataReportForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // Print and preview share this path, and the class is passed on to the engine, which tells
    // them apart. Other actions are ignored here.
    if (actionClass != TDBActionClass(typeid(TDBFPrint)) && actionClass != TDBActionClass(typeid(TDBFPrintPreview)))
        return;
    // The three queries are created in one block of the constructor, so testing one of them covers
    // the others.
    if (!groups_)
        return;
    RunShowingErrors(this, [&] {
        const int index = HBSelectorBox->currentIndex();
        // Loaded before the queries are touched, so a failed template leaves no transaction to
        // undo. When the engine gives no error text, the action ends without a message.
        if (!engine_->LoadTemplate(QLatin1String(HBDataReportKind(index).ReportCode), DefaultTemplateMode, 3)) {
            const QString text = engine_->GetErrorText();
            if (!text.isEmpty())
                ShowMessageBox(this, text, MB_ICONERROR);
            return;
        }
        TIBQueryEx* groups = groups_->Query();
        TIBQueryEx* data = data_->Query();
        TIBQueryEx* user = userInfo_->Query();
        try {
            // A query has to be closed before its SQL text is replaced, and an earlier run may
            // have left one open.
            for (TIBQueryEx* q : {groups, data, user})
                q->Close();
            groups->SetSQLText(QStringLiteral("SELECT *  FROM COMPL$GETCATEGORIESTREE('',0,:ROOTID,:SHOWUNUSED,1)"));
            data->SetSQLText(DataQueryText());
            user->SetSQLText(QStringLiteral("SELECT * FROM SYS$GETACTIONIDENTIFICATION"));
            // The procedure's fourth input hides unused categories: 0 shows them as well.
            groups->ParamByName(QStringLiteral("SHOWUNUSED")).SetAsInteger(PrintUnusedDataBox->isChecked() ? 0 : 1);
            // Categories of a handbook hang under a root numbered from 1: list entry 0 asks for
            // root 1, entry 7 for root 8.
            groups->ParamByName(QStringLiteral("ROOTID")).SetAsInteger(index + 1);
            // The master opens first, so that Data has a current category row to take its
            // parameter from.
            groups->Open();
            data->Open();
            user->Open();
        } catch (const EIBError& e) {
            // Depending on which open failed, some transactions may not have started, hence the
            // test. Rolling back comes before the message, so none stays open while the user reads
            // it. Only EIBError is handled here; other exceptions leave the lambda for
            // RunShowingErrors.
            for (TEXIBQuery* q : {groups_, data_, userInfo_})
                if (q->Transaction()->InTransaction())
                    q->Transaction()->Rollback();
            ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, nullptr, true);
            return;
        }
        const bool done = engine_->ExecuteAction(actionClass, nullptr, TClearLastReport::Yes, -1.0);
        // Runs whether or not the action succeeded, in reverse order of opening, so the detail
        // closes while its master is still open. The queries only read, so the commit just ends
        // their transactions.
        for (TEXIBQuery* q : {userInfo_, data_, groups_}) {
            q->Query()->Close();
            if (q->Transaction()->InTransaction())
                q->Transaction()->Commit();
        }
        // Called after the clean-up, so the queries are already closed when the dialog deals with
        // the result.
        FinishReportAction(this, done);
    });
}
