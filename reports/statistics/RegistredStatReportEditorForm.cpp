/*
 * Drives the card on which a received statistical report and its strings are entered or edited.
 * The fields work on data_, while list_ reads the strings for the grid and the shared command_
 * does the counting and writing. CheckReportData is the gate for adding or editing a string and
 * for the check that CloseQuery hands over: it tests the fields and, from mode 2 on, saves the
 * header, so a new string has a report key to refer to. After a string is written, RefreshRecords
 * is called to bring the list up to date, and QueryData then decides which commands are enabled
 * and whether the kind may change. The windows opened for a string get this card's transaction, so
 * they work on its uncommitted rows.
 */
#include "reports/statistics/RegistredStatReportEditorForm.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/DoubleClickAction.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/ListLookUps.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "reports/engine/ReportDialogParts.h"
#include "reports/statistics/StatReportPeriods.h"
#include "reports/statistics/StatReportWindowParts.h"
#include "reports/statistics/Stsr.h"
#include "settings/RecordActionsLog.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Cardclosing.h"
#include "shell/Editorlaunchers.h"
#include "shell/Mainimages.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Every database error this card passes to ProcessDatabaseError is reported under this one code,
// whichever statement failed.
constexpr std::int32_t kErrorCode = wcStatReportAccounting;
// Names the savepoint addString opens around a new string. The same name must reach
// StartTransaction, Commit and Rollback, or the wrong scope would be ended.
const QString kSavepoint = QStringLiteral("StatReportState");
// The field list that turns BuildQueryText into a count. The alias matches the one in the
// hand-written duplicate count of CheckReportData, as both go through CountReportListRecords.
const QString kCount = QStringLiteral("COUNT(*) AS RESULT");

// Binds a key so that a missing one becomes NULL and not 0, which a foreign key would take for a
// real reference. A key that is present but is not a number still ends up as 0.
void setKey(TParam& param, const Variant& key)
{
    if (key.IsEmptyOrNull())
        param.Clear();
    else
        param.SetAsInteger(VarToIntDef(key, 0));
}

} // namespace

// The order matters: buildWindow creates the grid and edits that the following lines use, and
// bindEvents comes before showData fills the fields. Without a database list_ and command_ get no
// query, which is why the methods below test them before use.
TRegistredStatReportEditorForm::TRegistredStatReportEditorForm(TRegistredStatReportData& data, QWidget* owner,
                                                               TIBDatabase* database, TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, 41, true, nullptr), data_(data)
{
    setObjectName(QStringLiteral("RegistredStatReportEditorForm"));
    HelpContext = 505;
    buildWindow();
    if (LocalDataModule && LocalDataModule->Database()) {
        list_ = LocalDataModule->AddQuery(true, true, 0);
        StatReportStringsGrid->SetDataSet(list_->DataSource()->DataSet());
        command_ = LocalDataModule->AddQuery(false, true, 0);
    }
    // The code edit and the name edit are given the same STAT_REPORT_ID, so they are two views of
    // one choice: a kind picked in either is the kind of the report.
    ReportCodeEdit->SetData(&data_.STAT_REPORT_ID);
    ReportNameEdit->SetData(&data_.STAT_REPORT_ID);
    OrganisationEdit->SetData(&data_.ACCOUNTABLE_ORGANIZATION_ID);
    if (GetApplicationSettings().DateMaskedEdit)
        RegisterDateEdit->SetEditMask(DateEditMask);
    bindEvents();
    showData();
    setWindowTitle(data_.HasId() ? Stsr::_strRegistredStatReportEdit : Stsr::_strRegistredStatReportAdd);
    // At first the card offers the list commands and adding only. Editing and deleting come with
    // the first load that finds strings, in QueryData, and the same goes for the parameters action
    // disabled below.
    SupportedActions.Add(TDBActionGroup::RecordList).Add<TDBFAddRecord>();
    acParams->setEnabled(false);
}

// The lookup edits hold addresses inside data_ and the grid holds the data set of list_. Both
// links are cut here, while all sides still exist, so that no child control reaches for them
// during its own later destruction.
TRegistredStatReportEditorForm::~TRegistredStatReportEditorForm()
{
    ReportCodeEdit->SetData(nullptr);
    ReportNameEdit->SetData(nullptr);
    OrganisationEdit->SetData(nullptr);
    if (list_)
        StatReportStringsGrid->SetDataSet(nullptr);
}

// Creates the controls and actions, without any data. The strings' part has to be made before the
// actions are set up, since shortcuts, buttons and the menu all refer to members of Strings.
void TRegistredStatReportEditorForm::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(QStringLiteral("Дані статистичного звіту"), this);
    box->setObjectName(QStringLiteral("ComplaintBox"));
    auto* grid = new QGridLayout(box);
    const auto edit = [box](const char* name, const QString& hint) {
        auto* e = new TLazyEdit(box);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        return e;
    };
    RegisterDateEdit = edit("RegisterDateEdit", QStringLiteral("Дата здачі статистичного звіту"));
    RegisterDateEdit->SetAlignment(taCenter);
    PeriodBox = ReportListBox(box, "PeriodBox", QString(), QStringLiteral("Звітний період"));
    PeriodBox->clear();
    YearEdit = edit("YearEdit", QStringLiteral("Звітний рік"));
    YearEdit->SetAlignment(taCenter);
    YearEdit->setMaxLength(4);
    OrganisationEdit = ReportLookUpEdit(box, "OrganisationEdit", QStringLiteral("Організація що подає звіт"));
    OrganisationEdit->SetTextIndex(1);
    OrganisationEdit->SetDataNeeded(true);
    ReportCodeEdit = ReportLookUpEdit(box, "ReportCodeEdit", QStringLiteral("Код статистичного звіту"));
    ReportCodeEdit->SetTextIndex(0);
    ReportCodeEdit->SetDataNeeded(true);
    ReportNameEdit = ReportLookUpEdit(box, "ReportNameEdit", QStringLiteral("Назва статистичного звіту"));
    ReportNameEdit->SetTextIndex(1);
    ReportNameEdit->SetDataNeeded(true);
    CommentEdit = edit("CommentEdit", QStringLiteral("Коментар"));
    CommentEdit->setMaxLength(200);
    // Callers pass rows 0, 2, 4 and 6, which leaves two grid rows to each captioned field. The
    // columns run from 0 to 3: in row 2, for example, the date takes column 0, the period columns
    // 1 and 2, and the year column 3.
    const auto place = [grid](const char* caption, QWidget* control, int row, int column, int span) {
        PlaceCaptioned(grid, grid->parentWidget(), QString::fromUtf8(caption), control, row, column, span);
    };
    place("Код звіту", ReportCodeEdit, 0, 0, 1);
    place("Назва звіту", ReportNameEdit, 0, 1, 3);
    place("Дата здачі", RegisterDateEdit, 2, 0, 1);
    place("Звітний період", PeriodBox, 2, 1, 2);
    place("Звітний рік", YearEdit, 2, 3, 1);
    place("Підзвітна організація", OrganisationEdit, 4, 0, 4);
    place("Коментар", CommentEdit, 6, 0, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    layout->addWidget(box);

    Strings = CreateReportListParts(this, QStringLiteral("Рядки статистичного звіту"), QStringLiteral("STAT_REPORT_STRING_ID"),
                                    QStringLiteral("QuestionsGrid"));
    Strings.Box->setObjectName(QStringLiteral("StatReportStringsBox"));
    StatReportStringsGrid = Strings.Grid;
    StatReportStringsGrid->setObjectName(QStringLiteral("StatReportStringsGrid"));
    // Several strings can be selected at once, which deleteStrings relies on; the other commands
    // work on the current record alone.
    StatReportStringsGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    AddReportStringColumns(this, StatReportStringsGrid);
    layout->addWidget(Strings.Box, 1);

    acAddRecord = AddWindowAction<TDBFAddRecord>(this, "acAddRecord", QKeySequence(Qt::Key_F6));
    acEditRecord = AddWindowAction<TDBFEditRecord>(this, "acEditRecord", QKeySequence(Qt::Key_F4));
    acDeleteRecord = AddWindowAction<TDBFDeleteRecord>(this, "acDeleteRecord", QKeySequence(Qt::Key_F8));
    acRecordActionsList = AddWindowAction<TDBFRecordActionsList>(this, "acRecordActionsList",
                                                                 QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_I));
    // The strings' buttons show their actions' pictures only.
    SetRecordCommandPictures(acAddRecord, acEditRecord, acDeleteRecord);
    Strings.acColManager->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M));
    Strings.acSortManager->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_O));
    Strings.acColManager->HelpContext = 1013;
    Strings.acSortManager->HelpContext = 1023;
    acParams = CreateDialogAction(this, "acParams", Stsr::_strParams, Stsr::_strParamsHint, QKeySequence(Qt::Key_F7));
    acParams->setToolTip(QStringLiteral("Параметри ззвіту"));
    connect(acParams, &QAction::triggered, this, [this] { acParamsExecute(); });

    auto* stringButtons = new QHBoxLayout;
    const auto pictureButton = [this](const char* name) {
        auto* b = new QPushButton(Strings.Box);
        b->setObjectName(QString::fromLatin1(name));
        // In a Qt dialog a push button is an automatic default, so Enter pressed in a field could
        // trigger it. Switching that off keeps Enter from adding or deleting a string by accident.
        b->setAutoDefault(false);
        return b;
    };
    AddButton = pictureButton("AddButton");
    EditButton = pictureButton("EditButton");
    DeleteButton = pictureButton("DeleteButton");
    stringButtons->addStretch();
    for (QPushButton* b : {AddButton, EditButton, DeleteButton})
        stringButtons->addWidget(b);
    // The cast relies on CreateReportListParts giving the box a QVBoxLayout. If that layout is
    // ever changed to another class, this line has to change with it, as nothing is checked at run
    // time.
    static_cast<QVBoxLayout*>(Strings.Box->layout())->addLayout(stringButtons);

    auto* bottom = new QHBoxLayout;
    ParamsButton = new QPushButton(this);
    ParamsButton->setObjectName(QStringLiteral("ParamsButton"));
    ParamsButton->setAutoDefault(false);
    BindActionButton(ParamsButton, acParams);
    bottom->addWidget(ParamsButton);
    layout->addLayout(bottom);
    TakeCommitCancel(this, AddCardCommitCancel(this, bottom));

    BuildReportListMenu(Strings, QList<QAction*>{acAddRecord, acEditRecord, acDeleteRecord, nullptr, acRecordActionsList,
                                                 nullptr, acParams, nullptr, Strings.acRecordsCount, nullptr,
                                                 Strings.acSortManager, Strings.acColManager, nullptr,
                                                 Strings.acRefreshRecords});
    TriggerOnDoubleClick(StatReportStringsGrid, acEditRecord, [] {});
    resize(ScaleValue(560), ScaleValue(460));
    // Makes the first binding of the three picture buttons. It has to come after both the buttons
    // and their actions exist.
    AfterAction();
}

// Connects the fields with data_ and with each other. The leave handlers for date and year store
// the parsed value as well as testing it, and CheckReportData repeats both tests, because a card
// can be confirmed without the focus ever leaving the field.
void TRegistredStatReportEditorForm::bindEvents()
{
    BindAccountableOrgEdit(this, OrganisationEdit, data_.ACCOUNTABLE_ORGANIZATION_ID);
    for (TLookUpEdit* kind : {ReportCodeEdit, ReportNameEdit}) {
        kind->OnSelectData = [this](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& lookUp) {
            lookUp = std::make_unique<TStatReportsLookUp>(this, Database, e);
        };
        kind->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
            // The period list is rebuilt only when the kind was wiped or replaced. Confirming the
            // same kind again gives HasValue true and changed false, so the period the user has
            // already picked is not thrown back to the first entry.
            if (!data_.STAT_REPORT_ID.HasValue() || changed)
                FillReportPeriods(data_.STAT_REPORT_ID.Kind);
        };
    }
    // Once a kind is known, the code edit sends the focus straight to the year and past the name
    // edit, which shows the same kind and needs no entry.
    ReportCodeEdit->OnGetNextControl = [this](QObject*, QWidget*& next) {
        if (data_.STAT_REPORT_ID.HasValue())
            next = YearEdit;
    };
    // Periods are those of a kind: before one is chosen (or after its code was wiped) the list
    // neither drops down nor takes a period by the arrow keys, and the card asks for the kind.
    const auto noKind = [this] {
        if (data_.STAT_REPORT_ID.HasValue())
            return false;
        PeriodBox->clear();
        ShowMessageBox(this, Stsr::_strRegistredStatReportEM1, MB_ICONERROR, ReportCodeEdit);
        return true;
    };
    // The lambda is copied into both handlers. Opening the list is refused when noKind returns
    // true; the activated signal comes after a choice has been made, so there the clearing inside
    // noKind is what undoes it.
    PeriodBox->OnDropDown = [noKind](QObject*, bool& canDrop) { canDrop = !noKind(); };
    connect(PeriodBox, &QComboBox::activated, this, [noKind] { noKind(); });
    PeriodBox->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = PeriodBox->currentIndex() >= 0; };
    RegisterDateEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = CheckDateEdit(this, RegisterDateEdit, &data_.REGISTER_DATE, TAllowEmpty::No, nullptr, TClearTime::Yes);
    };
    YearEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = CheckReportYear(this, YearEdit, &data_.REPORT_YEAR);
    };
}

// Fills the fields from data_. Values that are not set stay blank: a year of 0 shows nothing and
// does not appear as the text 0.
void TRegistredStatReportEditorForm::showData()
{
    if (data_.REPORT_YEAR != 0)
        YearEdit->setText(QString::number(data_.REPORT_YEAR));
    if (data_.STAT_REPORT_ID.HasValue()) {
        FillReportPeriods(data_.STAT_REPORT_ID.Kind);
        // FillReportPeriods has just selected the first entry, so the stored period must be chosen
        // after it. EntryOf turns the stored code into a list position for this kind;
        // CheckReportData makes the opposite step with CodeOf.
        if (PeriodBox->count() > 0)
            PeriodBox->setCurrentIndex(StatReportPeriods::EntryOf(data_.STAT_REPORT_ID.Kind, data_.REPORT_PERIOD));
    }
    // The whole part of the value is the day and the fraction is the time. A value of 0.75 has no
    // day and leaves the field empty, while 45000.5 has day 45000 and is shown.
    if (std::floor(data_.REGISTER_DATE) != 0)
        RegisterDateEdit->setText(DateToStr(data_.REGISTER_DATE));
    CommentEdit->setText(data_.REGISTRED_REPORT_NOTE);
}

// Replaces the entries with those of the given interval and picks the first. With no entries the
// index becomes -1, which CheckReportData treats as a period not chosen.
void TRegistredStatReportEditorForm::FillReportPeriods(int interval)
{
    PeriodBox->clear();
    PeriodBox->addItems(StatReportPeriods::Entries(interval));
    PeriodBox->setCurrentIndex(PeriodBox->count() > 0 ? 0 : -1);
}

// Locks or unlocks the code and name edits together. The current state is kept in kindEditable_,
// so the repeated calls from QueryData do nothing unless the state really changes.
void TRegistredStatReportEditorForm::SetReportKindEditable(bool editable)
{
    if (kindEditable_ == editable)
        return;
    kindEditable_ = editable;
    for (TLookUpEdit* kind : {ReportCodeEdit, ReportNameEdit}) {
        kind->setReadOnly(!editable);
        kind->SetButtonEnabled(editable);
    }
}

// True only when the list is open and holds at least one string. The tests run from left to right,
// so IsEmpty is never asked of a missing or closed query.
bool TRegistredStatReportEditorForm::rows() const
{
    return list_ && list_->Query()->Active() && !list_->Query()->IsEmpty();
}

// Gives 0 while the report has no key. The list and the count then ask for report 0, and the
// duplicate test excludes no real report, which suits a report that is not yet stored.
int TRegistredStatReportEditorForm::reportKey() const { return VarToIntDef(data_.Id, 0); }

int TRegistredStatReportEditorForm::count(const QString& statement)
{
    return int(CountReportListRecords(command_, statement));
}

// Builds the list and the count from one text, so both cover the same strings. With kCount and
// report 15 it gives SELECT COUNT(*) AS RESULT FROM REGISTRED_STAT_REPORT_STRS_VIEW S WHERE
// S.REGISTRED_STAT_REPORT_ID=15. The unnamed arguments have no effect here, since the report key
// is the only condition. The grid's sort order is added on request only and a count leaves it out.
QString TRegistredStatReportEditorForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind, TFilterConditions,
                                                       TJoins, const QString&)
{
    QString text = QStringLiteral("SELECT ") + fields
        + QStringLiteral(" FROM REGISTRED_STAT_REPORT_STRS_VIEW S WHERE S.REGISTRED_STAT_REPORT_ID=") + QString::number(reportKey());
    if (orderBy == TOrderBy::With) {
        const QString order = StatReportStringsGrid->GetOrderByClause();
        if (!order.isEmpty())
            text += QLatin1Char(' ') + order;
    }
    return text;
}

// Reopens the strings and then brings the card in line with the result. If opening fails, it
// returns before any of that, so the commands and the lock on the kind stay as they were before
// the call.
void TRegistredStatReportEditorForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool)
{
    if (!list_)
        return;
    TReportListReload reload(Strings);
    try {
        list_->Query()->Close();
        // The text is rebuilt on each load because both the field list and the sort order come
        // from the grid and the user may have changed them since.
        list_->Query()->SetSQLText(BuildQueryText(StatReportStringsGrid->GetQueryFields(), TOrderBy::With, qkList,
                                                  TFilterConditions::With, TJoins::All, QString()));
        list_->Query()->Open();
    } catch (const EIBError& e) {
        reload.Enable();
        ProcessDatabaseError(LocalDataModule, e, kErrorCode, this, nullptr, true);
        return;
    }
    // Enabled before the located string's list takes the focus: a disabled list cannot.
    reload.Enable();
    const bool any = rows();
    if (any)
        SupportedActions.Add(TDBActionGroup::RecordCommands);
    else
        SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
    acParams->setEnabled(any);
    // The kind can be changed only while the report has no strings. Deleting the last string and
    // reloading makes it editable again.
    SetReportKindEditable(!any);
    // An empty key, as passed after a deletion, skips the search. Otherwise the query is moved
    // first and the grid follows it; the focus is taken only if the window is already visible, so
    // a load before showing does not disturb it.
    if (any && !key.IsEmptyOrNull()) {
        list_->Query()->Locate(QStringLiteral("STAT_REPORT_STRING_ID"), key);
        StatReportStringsGrid->SyncCurrentRecord();
        if (isVisible())
            StatReportStringsGrid->setFocus();
    }
    TDBFCustomAction::UpdateAll();
}

// Releases the buttons from their actions. AfterAction must follow to bind the same three again,
// otherwise they would stay without a command.
void TRegistredStatReportEditorForm::BeforeAction()
{
    for (QPushButton* b : {AddButton, EditButton, DeleteButton})
        UnbindActionButton(b);
}

void TRegistredStatReportEditorForm::AfterAction()
{
    BindPictureButton(AddButton, acAddRecord);
    BindPictureButton(EditButton, acEditRecord);
    BindPictureButton(DeleteButton, acDeleteRecord);
}

QString TRegistredStatReportEditorForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("RegistredStatReportEditor"), !forSaving);
}

// The base class runs first, as it would otherwise overwrite the two changes made here. The mask
// 0xDA is 11011010 in binary, so in the low byte the flags 0x01, 0x04 and 0x20 are dropped and the
// others are kept.
void TRegistredStatReportEditorForm::SetSettings(const TDBExtFormSettings& settings)
{
    TDBExtForm::SetSettings(settings);
    Settings.AutoDataQuery = true;
    SaveFlags &= 0xDA;
}

// Answers only the request for the number of records. The message is marked ready after the count
// has succeeded, so a failed query shows its error and no number.
void TRegistredStatReportEditorForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    auto* report = dynamic_cast<TDBFCustomLocalReportAction*>(action);
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !command_ || !report)
        return;
    try {
        report->FormatMessage({Variant::FromInt64(count(BuildQueryText(kCount, TOrderBy::Without, qkList,
                                                                       TFilterConditions::With, TJoins::All, QString())))});
    } catch (const EIBError& e) {
        command_->Query()->Close();
        ProcessDatabaseError(LocalDataModule, e, kErrorCode, this, nullptr, true);
        return;
    }
    report->SetMessageReady(true);
    report->SetMessageOwner(this);
}

// Recognises a violated unique key by the constraint name in the error text and shows the matching
// message; false leaves the error to the caller. The two names cannot be confused: after REPORT
// one goes on with S and the other with an underscore, so neither contains the other. The
// organisation argument is used only for the message about strings.
bool TRegistredStatReportEditorForm::refusedAsDuplicate(const EIBError& error, const QString& organisation)
{
    const QString message = error.Message();
    if (message.contains(QLatin1String("UK_REGISTRED_STAT_REPORTS"))) {
        ShowMessageBox(this,
                       Format(Stsr::_strRegistredStatReportEM5,
                              QStringList{data_.STAT_REPORT_ID.Code, PeriodBox->currentText() + QLatin1Char(' ') + YearEdit->text(),
                                          data_.ACCOUNTABLE_ORGANIZATION_ID.Name}),
                       MB_ICONERROR, ReportCodeEdit);
        return true;
    }
    if (message.contains(QLatin1String("UK_REGISTRED_STAT_REPORT_STRS"))) {
        ShowMessageBox(this, Format(Stsr::_strRegistredStatReportStrEM5, QStringList{organisation}), MB_ICONERROR,
                       StatReportStringsGrid);
        return true;
    }
    return false;
}

// Mode 1 checks the fields and looks for a duplicate, mode 2 also writes the header, and mode 3
// also demands at least one string. The checks stop at the first failure, whose message names the
// control to return to. Values are stored in data_ along the way, so a refused check can still
// have updated some of them.
bool TRegistredStatReportEditorForm::CheckReportData(int mode)
{
    if (!CheckDateEdit(this, RegisterDateEdit, &data_.REGISTER_DATE, TAllowEmpty::No, nullptr, TClearTime::Yes))
        return false;
    if (!data_.STAT_REPORT_ID.HasValue()) {
        ShowMessageBox(this, Stsr::_strRegistredStatReportEM1, MB_ICONERROR, ReportCodeEdit);
        return false;
    }
    if (!CheckReportYear(this, YearEdit, &data_.REPORT_YEAR))
        return false;
    if (PeriodBox->currentIndex() < 0) {
        ShowMessageBox(this, Stsr::_strRegistredStatReportEM3, MB_ICONERROR, PeriodBox);
        return false;
    }
    // The list position means something only together with the kind, so it is translated into the
    // stored period code here, after the kind and the selection have both been tested.
    data_.REPORT_PERIOD = StatReportPeriods::CodeOf(data_.STAT_REPORT_ID.Kind, PeriodBox->currentIndex(), data_.REPORT_PERIOD);
    if (!data_.ACCOUNTABLE_ORGANIZATION_ID.HasValue()) {
        ShowMessageBox(this, Stsr::_strRegistredStatReportEM4, MB_ICONERROR, OrganisationEdit);
        return false;
    }
    // Trimming turns a comment made of spaces into an empty one, which SaveReportHeader writes as
    // NULL.
    data_.REGISTRED_REPORT_NOTE = CommentEdit->text().trimmed();
    if (!command_)
        return false;
    try {
        // Looks for another report with the same kind, organisation, year and period. The report's
        // own key is excluded, so an edited report does not find itself. Another user can still
        // store the same combination after this count, so the unique key remains the final judge
        // and refusedAsDuplicate handles its refusal.
        const int others = int(CountReportListRecords(
            command_,
            QStringLiteral("SELECT COUNT(*) AS RESULT FROM REGISTRED_STAT_REPORTS_VIEW WHERE REGISTRED_STAT_REPORT_ID!=:ID AND "
                           "STAT_REPORT_ID=:STATREPORTID AND ACCOUNTABLE_ORGANIZATION_ID=:ORGID AND REPORT_YEAR=:YEAR AND "
                           "REPORT_PERIOD=:PERIOD"),
            [this](TIBQuery* q) {
                q->ParamByName(QStringLiteral("ID")).SetAsInteger(reportKey());
                q->ParamByName(QStringLiteral("STATREPORTID")).SetAsInteger(VarToIntDef(data_.STAT_REPORT_ID.Key, 0));
                q->ParamByName(QStringLiteral("ORGID")).SetAsInteger(VarToIntDef(data_.ACCOUNTABLE_ORGANIZATION_ID.Key, 0));
                q->ParamByName(QStringLiteral("YEAR")).SetAsInteger(data_.REPORT_YEAR);
                q->ParamByName(QStringLiteral("PERIOD")).SetAsInteger(data_.REPORT_PERIOD);
            }));
        if (others != 0) {
            ShowMessageBox(this,
                           Format(Stsr::_strRegistredStatReportEM5,
                                  QStringList{data_.STAT_REPORT_ID.Code, PeriodBox->currentText() + QLatin1Char(' ') + YearEdit->text(),
                                              data_.ACCOUNTABLE_ORGANIZATION_ID.Name}),
                           MB_ICONERROR, ReportCodeEdit);
            return false;
        }
        if (mode == 1)
            return true;
        // Passing true says the checks are done. With false SaveReportHeader would call this
        // method again in mode 1 and repeat them all.
        if (!SaveReportHeader(true))
            return false;
        if (mode == 2)
            return true;
        // The strings are counted in the database, on the card's own command, and not taken from
        // the grid, so the answer does not depend on whether the list is loaded.
        if (count(BuildQueryText(kCount, TOrderBy::Without, qkList, TFilterConditions::With, TJoins::All, QString())) == 0) {
            ShowMessageBox(this, Stsr::_strRegistredStatReportEM6, MB_ICONERROR, StatReportStringsGrid);
            return false;
        }
    } catch (const EIBError& e) {
        command_->Query()->Close();
        ProcessDatabaseError(LocalDataModule, e, kErrorCode, this, nullptr, true);
        return false;
    }
    return true;
}

// Writes the header so that strings can refer to it. When called with false it first runs the mode
// 1 checks, which do not come back here, so the two methods cannot loop.
bool TRegistredStatReportEditorForm::SaveReportHeader(bool validated)
{
    if (!validated && !CheckReportData(1))
        return false;
    // With strings in the list the header already exists in the database, so a new string can be
    // attached and no statement is run here.
    if (rows())
        return true;
    TIBQuery* q = command_->Query();
    const auto bind = [this, q] {
        q->ParamByName(QStringLiteral("ORGANIZATION")).SetAsInteger(VarToIntDef(data_.ACCOUNTABLE_ORGANIZATION_ID.Key, 0));
        q->ParamByName(QStringLiteral("YEAR")).SetAsInteger(data_.REPORT_YEAR);
        q->ParamByName(QStringLiteral("PERIOD")).SetAsInteger(data_.REPORT_PERIOD);
        q->ParamByName(QStringLiteral("STATREPORTID")).SetAsInteger(VarToIntDef(data_.STAT_REPORT_ID.Key, 0));
        setKey(q->ParamByName(QStringLiteral("ID")), data_.Id);
    };
    try {
        q->Close();
        // The procedure serves a report without a key, and also one whose header this card has
        // already written. The first call sends NULL as ID and keeps the key it returns; a later
        // call, after the user corrects the year for instance, sends that key and leaves data_.Id
        // alone.
        if (!data_.HasId() || HeaderWritten) {
            q->SetSQLText(QStringLiteral("SELECT * FROM STAT$INSREGISTREDSTATREPORT(:ID,:DEPID,:ORGANIZATION,:DATE,:YEAR,:PERIOD,"
                                         ":STATREPORTID,:NOTE)"));
            bind();
            q->ParamByName(QStringLiteral("DEPID")).SetAsInteger(data_.DEPID);
            q->ParamByName(QStringLiteral("DATE")).SetAsDate(data_.REGISTER_DATE);
            if (data_.REGISTRED_REPORT_NOTE.isEmpty())
                q->ParamByName(QStringLiteral("NOTE")).Clear();
            else
                q->ParamByName(QStringLiteral("NOTE")).SetAsString(data_.REGISTRED_REPORT_NOTE);
            q->Open();
            if (!data_.HasId())
                data_.Id = q->FieldByName(QStringLiteral("REGISTRED_STAT_REPORT_ID")).Value();
            q->Close();
            HeaderWritten = true;
        } else if (data_.IsModified()) {
            // Used for a report that was opened with a key. It sets the four columns that the
            // duplicate test compares, and the condition leaves the row untouched when all four
            // are already equal.
            q->SetSQLText(QStringLiteral("UPDATE REGISTRED_STAT_REPORTS SET ACCOUNTABLE_ORGANIZATION_ID=:ORGANIZATION,"
                                         "REPORT_YEAR=:YEAR,REPORT_PERIOD=:PERIOD,STAT_REPORT_ID=:STATREPORTID WHERE "
                                         "REGISTRED_STAT_REPORT_ID=:ID AND (ACCOUNTABLE_ORGANIZATION_ID!=:ORGANIZATION OR "
                                         "REPORT_YEAR!=:YEAR OR REPORT_PERIOD!=:PERIOD OR STAT_REPORT_ID!=:STATREPORTID)"));
            bind();
            q->ExecSQL();
        }
    } catch (const EIBError& e) {
        q->Close();
        if (!refusedAsDuplicate(e))
            ProcessDatabaseError(LocalDataModule, e, kErrorCode, this, nullptr, true);
        return false;
    }
    return true;
}

// Reads one string with two different categories: SC is the category stored in the string itself
// and OC is that of its organisation. The left joins keep the string in the result when it has no
// organisation. The key is put in as a number, so no quoting is needed.
QString TRegistredStatReportEditorForm::GetStringQueryText(int stringId)
{
    return QStringLiteral("SELECT R.NOT_IDENTIFY,R.ACCOUNTABLE_ORGANIZATION_ID, R.DEP_CATEGORY_ID AS S_CATEGORY_ID,")
        + QStringLiteral("R.ORGANIZATIONS_IN_STRING, O.DEP_CATEGORY_ID AS O_CATEGORY_ID,OC.DEP_CATEGORY_NAME AS O_CATEGORY_NAME,")
        + QStringLiteral("O.DEP_IDENT_CODE, O.ACCOUNTABLE_ORG_NAME, SC.DEP_CATEGORY_NAME AS S_CATEGORY_NAME FROM REGISTRED_STAT_REPORT_STRS R ")
        + QStringLiteral("LEFT JOIN ACCOUNTABLE_ORGANIZATIONS O ON R.ACCOUNTABLE_ORGANIZATION_ID = O.ACCOUNTABLE_ORGANIZATION_ID ")
        + QStringLiteral("LEFT JOIN DEPARTMENT_CATEGORIES SC ON R.DEP_CATEGORY_ID = SC.DEP_CATEGORY_ID ")
        + QStringLiteral("LEFT JOIN DEPARTMENT_CATEGORIES OC ON O.DEP_CATEGORY_ID = OC.DEP_CATEGORY_ID WHERE R.STAT_REPORT_STRING_ID=")
        + QString::number(stringId);
}

// Runs a command on the strings. Deleting comes first and returns, because it needs the selection
// that is cleared further down. Adding and editing must pass the mode 2 check, which also makes
// sure the header is stored.
void TRegistredStatReportEditorForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (!command_)
        return;
    if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord))) {
        deleteStrings();
        return;
    }
    if (actionClass == TDBActionClass(typeid(TDBFAddRecord)) || actionClass == TDBActionClass(typeid(TDBFEditRecord))) {
        if (!CheckReportData(2))
            return;
    }
    StatReportStringsGrid->clearSelection();
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList))) {
        if (!rows())
            return;
        Variant id;
        StatReportStringsGrid->GetRecordId(id);
        ShowRecordActionsLog(this, QStringLiteral("REGISTRED_STAT_REPORT_STRS"), id, LocalDataModule->GetTransaction());
    } else if (actionClass == TDBActionClass(typeid(TDBFAddRecord))) {
        addString();
    } else if (actionClass == TDBActionClass(typeid(TDBFEditRecord))) {
        editString();
    }
}

// Adds a string in two steps: the editor collects the values, then the string, its parameter rows
// and the values typed for them are written inside one savepoint. Result 1 from the parameter
// window keeps them, any other result takes them all back.
void TRegistredStatReportEditorForm::addString()
{
    TRegistredStatReportStrData line;
    line.REPORTID = reportKey();
    line.SaveOriginal();
    if (ShowRegistredStatReportStrEditor(line, this, Database, LocalDataModule->GetTransaction()) != 1)
        return;
    TIBQuery* q = command_->Query();
    Variant key;
    int result = 2;
    try {
        // Has its own try block because a failure here leaves no savepoint to roll back to, unlike
        // the errors caught further down.
        command_->StartTransaction(kSavepoint, false);
    } catch (const EIBError& e) {
        ProcessDatabaseError(LocalDataModule, e, kErrorCode, this, nullptr, true);
        return;
    }
    // Whatever fails before the savepoint is released takes the new string back with it, and
    // only then is the error shown: the string never stays half added in the transaction.
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT * FROM STAT$INSREGISTREDSTATREPORTSTR(:REPORTID,:NOTIDENTIFY,:ORGANIZATIONID,"
                                     ":DEPCATEGORYID,:ORGANIZATIONS)"));
        q->ParamByName(QStringLiteral("REPORTID")).SetAsInteger(reportKey());
        q->ParamByName(QStringLiteral("NOTIDENTIFY")).SetAsInteger(line.NOT_IDENTIFY ? 1 : 0);
        // A string marked as not identified is stored without an organisation, even if one is
        // still held in the line from an earlier choice.
        setKey(q->ParamByName(QStringLiteral("ORGANIZATIONID")),
               line.NOT_IDENTIFY ? Variant() : line.ACCOUNTABLE_ORGANIZATION_ID.Key);
        q->ParamByName(QStringLiteral("DEPCATEGORYID")).SetAsInteger(VarToIntDef(line.S_CATEGORY_ID.Key, 0));
        q->ParamByName(QStringLiteral("ORGANIZATIONS")).SetAsInteger(line.ORGANIZATIONS_IN_STRING);
        q->Open();
        key = q->FieldByName(QStringLiteral("STAT_REPORT_STRING_ID")).Value();
        q->Close();
        // The parameter rows must be created before the window opens, and they need the key just
        // returned by the insert. The query is closed first because the same one runs both
        // statements.
        q->SetSQLText(QStringLiteral("EXECUTE PROCEDURE STAT$CREATEREPSTRPARAMS(:ID)"));
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToIntDef(key, 0));
        q->ExecSQL();
        TDBFormFilter params(nullptr, false);
        params.Key = key;
        // The window gets this card's transaction and so sees the new string before any commit.
        // What it writes falls inside the savepoint and disappears with it on a rollback.
        result = OpenWindowByCode(wcRegistredStatRepParams, this, true, &params, LocalDataModule->GetTransaction(), nullptr,
                                  false);
        if (result == 1)
            command_->Commit(kSavepoint, false);
        else
            command_->Rollback(kSavepoint, false);
    } catch (const EIBError& e) {
        q->Close();
        try {
            command_->Rollback(kSavepoint, false);
        } catch (const EIBError&) {
            // The error that led here is the one to show.
        }
        if (!refusedAsDuplicate(e, line.ACCOUNTABLE_ORGANIZATION_ID.Name))
            ProcessDatabaseError(LocalDataModule, e, kErrorCode, this, nullptr, true);
        return;
    }
    // The list is reloaded only for a string that was kept. After a rollback nothing has changed,
    // so neither the flag nor the grid needs touching.
    if (result == 1) {
        data_.Changed = true;
        RefreshRecords(key, this, true);
    }
}

// Reads the string afresh from the database, lets the user change it and updates it only if
// something differs. If the row no longer exists, the method returns without opening the editor.
void TRegistredStatReportEditorForm::editString()
{
    Variant id;
    StatReportStringsGrid->GetRecordId(id);
    TRegistredStatReportStrData line;
    line.REPORTID = reportKey();
    TIBQuery* q = command_->Query();
    try {
        q->Close();
        q->SetSQLText(GetStringQueryText(VarToIntDef(id, 0)));
        q->Open();
        if (q->IsEmpty()) {
            q->Close();
            return;
        }
        const auto field = [q](const char* name) { return q->FieldByName(QString::fromLatin1(name)).Value(); };
        line.Id = id;
        line.NOT_IDENTIFY = std::uint8_t(VarToIntDef(field("NOT_IDENTIFY"), 0));
        // A string without an organisation leaves the whole group of fields at their defaults, so
        // the editor receives no half-filled organisation.
        if (!field("ACCOUNTABLE_ORGANIZATION_ID").IsEmptyOrNull()) {
            line.ACCOUNTABLE_ORGANIZATION_ID.Key = field("ACCOUNTABLE_ORGANIZATION_ID");
            line.ACCOUNTABLE_ORGANIZATION_ID.Code = VarToStrDef(field("DEP_IDENT_CODE"), QString());
            line.ACCOUNTABLE_ORGANIZATION_ID.Name = VarToStrDef(field("ACCOUNTABLE_ORG_NAME"), QString());
            line.ACCOUNTABLE_ORGANIZATION_ID.Category.Key = field("O_CATEGORY_ID");
            line.ACCOUNTABLE_ORGANIZATION_ID.Category.Text = VarToStrDef(field("O_CATEGORY_NAME"), QString());
        }
        line.S_CATEGORY_ID.Key = field("S_CATEGORY_ID");
        line.S_CATEGORY_ID.Text = VarToStrDef(field("S_CATEGORY_NAME"), QString());
        line.ORGANIZATIONS_IN_STRING = VarToIntDef(field("ORGANIZATIONS_IN_STRING"), 1);
        // Taken after all fields are loaded, because IsModified compares with this copy. Taken
        // earlier, it would make an untouched string look changed and cause a needless update.
        line.SaveOriginal();
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kErrorCode, this, nullptr, true);
        return;
    }
    if (ShowRegistredStatReportStrEditor(line, this, Database, LocalDataModule->GetTransaction()) != 1 || !line.IsModified())
        return;
    try {
        q->SetSQLText(QStringLiteral("UPDATE REGISTRED_STAT_REPORT_STRS SET NOT_IDENTIFY=:NOTIDENTIFY,ACCOUNTABLE_ORGANIZATION_ID="
                                     ":ORGANIZATIONID,DEP_CATEGORY_ID=:DEPCATEGORYID,ORGANIZATIONS_IN_STRING=:ORGANIZATIONS "
                                     "WHERE STAT_REPORT_STRING_ID=:ID"));
        q->ParamByName(QStringLiteral("NOTIDENTIFY")).SetAsInteger(line.NOT_IDENTIFY ? 1 : 0);
        setKey(q->ParamByName(QStringLiteral("ORGANIZATIONID")),
               line.NOT_IDENTIFY ? Variant() : line.ACCOUNTABLE_ORGANIZATION_ID.Key);
        q->ParamByName(QStringLiteral("DEPCATEGORYID")).SetAsInteger(VarToIntDef(line.S_CATEGORY_ID.Key, 0));
        q->ParamByName(QStringLiteral("ORGANIZATIONS")).SetAsInteger(line.ORGANIZATIONS_IN_STRING);
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToIntDef(id, 0));
        q->ExecSQL();
    } catch (const EIBError& e) {
        if (!refusedAsDuplicate(e, line.ACCOUNTABLE_ORGANIZATION_ID.Name))
            ProcessDatabaseError(LocalDataModule, e, kErrorCode, this, nullptr, true);
        return;
    }
    data_.Changed = true;
    RefreshRecords(id, this, true);
}

// Deletes every selected string with one statement, after a confirmation if the settings ask for
// it. An empty selection ends the method before any question is asked.
void TRegistredStatReportEditorForm::deleteStrings()
{
    const QString ids = StatReportStringsGrid->GetSelectedIds();
    if (ids.isEmpty())
        return;
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(this,
                          StatReportStringsGrid->SelectedRows().size() < 2 && StatReportStringsGrid->SelectionType() != gstAll
                              ? Stsr::_strRegistredStatReportStrDC
                              : Stsr::_strRegistredStatReportStrMDC,
                          MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
               != IDYES)
        return;
    TIBQuery* q = command_->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("DELETE FROM REGISTRED_STAT_REPORT_STRS WHERE ")
                      + MakeInCondition(QString(), QStringLiteral("STAT_REPORT_STRING_ID"), ids, TInNegation::In, TInGroupSize(1000)));
        q->ExecSQL();
    } catch (const EIBError& e) {
        ProcessDatabaseError(LocalDataModule, e, kErrorCode, this, nullptr, true);
        return;
    }
    data_.Changed = true;
    // The empty key tells the reload not to look for a string, since the ones that were selected
    // are gone.
    RefreshRecords(Variant(), this, true);
}

// Opens the parameters of the current string. Result 1 marks the report as changed; the list is
// not reloaded afterwards.
void TRegistredStatReportEditorForm::acParamsExecute()
{
    if (!rows())
        return;
    TDBFormFilter params(nullptr, false);
    StatReportStringsGrid->GetRecordId(params.Key);
    RunBetweenActions(this, [&] {
        if (OpenWindowByCode(wcRegistredStatRepParams, this, true, &params, LocalDataModule->GetTransaction(), nullptr, false) == 1
            && !params.Key.IsEmptyOrNull())
            data_.Changed = true;
    });
}

// Hands over two questions to be asked on closing: the full mode 3 check, which refuses a report
// without strings, and whether the report is modified, which can be true only for one that had a
// key originally.
bool TRegistredStatReportEditorForm::CloseQuery()
{
    return AcceptCardClosing(this, ExecResult, [this] { return CheckReportData(3); },
                             [this] { return data_.HasOriginalId() && data_.IsModified(); });
}
