#include "handbooks/categories/AdminUnitEditorForm.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtDoubleTextEdit.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DoubleClickAction.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/DoubleClickAction.h"
#include "framework/forms/EntryControls.h"
#include "framework/forms/MemoKeys.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/ListGrids.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/categories/EditorChecks.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "lookups/CardRecordList.h"
#include "lookups/CategoriesLookUp.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "settings/RecordActionsLog.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Cardclosing.h"
#include "shell/Csr.h"
#include "shell/Editorlaunchers.h"
#include "shell/Esr.h"
#include "shell/Mainimages.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The handbook code of administrative units, and its operation codes.
constexpr int kHandbookCode = 0xF006;
constexpr int kInsertCode = kHandbookCode + 0x10000;
constexpr int kUpdateCode = kHandbookCode + 0x10001;
constexpr int kDeleteCode = kHandbookCode + 0x10002;
constexpr int kCheckCode = kHandbookCode + 0x10004;

const QString kSettingsName = QStringLiteral("AdminUnitEditor");
const QString kUnitCount = QStringLiteral("SELECT COUNT(*) AS RESULT FROM ADMINISTRATIVE_UNITS_VIEW WHERE ID!=:ID AND ");
const QString kInsertUnit = QStringLiteral(
    "SELECT * FROM COMPL$INSADMINISTRATIVEUNIT(NULL,:CATEGORY,:NAME,:CODE,:DESCRIPTION,:STARTDATE,:STOPDATE)");

} // namespace

// A failure that was shown already: the command or check ends without another message.
using TShown = rz::handbooks::TCheckRefused;
using rz::handbooks::RefuseEntry;

TAdminUnitEditorForm::TAdminUnitEditorForm(TAdministrativeUnitData& data, QWidget* owner, TIBDatabase* database,
                                           TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), data_(data)
{
    setObjectName(QStringLiteral("AdminUnitEditorForm"));
    buildWindow();
    buildActions();
    if (LocalDataModule && LocalDataModule->Database()) {
        populationQuery_ = LocalDataModule->AddQuery(true, true, 0);
        PopulationGrid->SetDataSet(populationQuery_->Query());
        workQuery_ = LocalDataModule->AddQuery(false, true, 0);
    }
    if (GetApplicationSettings().DateMaskedEdit) {
        StartTermEdit->SetEditMask(DateEditMask);
        StopTermEdit->SetEditMask(DateEditMask);
    }
    if (data_.HasId())
        setWindowTitle(data_.BatchEdit ? Esr::_strAdminUnitMultipleEdit : Esr::_strAdminUnitEdit);
    else {
        setWindowTitle(Esr::_strAdminUnitAdd);
        data_.BatchEdit = 0;
    }
    acPersonification->setVisible(false);
    acPersonification->setEnabled(false);
    PersonificationButton->setVisible(false);
    SupportedActions.Add(TDBActionGroup::View);
    if (!data_.BatchEdit) {
        if (!data_.ReadOnly)
            SupportedActions.Add<TDBFAddRecord>();
        SupportedActions.Add<TDBFRecordsCount>().Add<TDBFRecordActionsList>();
    }
    showData();
    if (data_.ReadOnly) {
        CategoryEdit->setReadOnly(true);
        CategoryEdit->SetButtonEnabled(false);
        for (TLazyEdit* edit : {CodeEdit, NameEdit, StartTermEdit, StopTermEdit})
            edit->setReadOnly(true);
        DescriptionMemo->setReadOnly(true);
        acCommit->setEnabled(false);
    }
    if (data_.BatchEdit) {
        CodeEdit->setEnabled(false);
        QPalette grey = CodeEdit->palette();
        grey.setColor(QPalette::Base, grey.color(QPalette::Button));
        CodeEdit->setPalette(grey);
        for (QWidget* w : std::initializer_list<QWidget*>{NameEdit, PopulationGrid, DescriptionMemo, StartTermEdit,
                                                          StopTermEdit})
            w->setEnabled(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{NameEdit, DescriptionMemo, StartTermEdit, StopTermEdit})
        w->setPalette(CodeEdit->palette());
}

TAdminUnitEditorForm::~TAdminUnitEditorForm()
{
    CategoryEdit->SetData(nullptr);
    if (populationQuery_)
        PopulationGrid->SetDataSet(nullptr);
}

void TAdminUnitEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    UnitBox = new QGroupBox(Esr::_strAdminUnitBox, this);
    UnitBox->setObjectName(QStringLiteral("UnitBox"));
    auto* grid = new QGridLayout(UnitBox);
    CategoryEdit = rz::editors::NewLookUpEdit(UnitBox, "CategoryEdit", Esr::_strAdminUnitCategoryHint);
    CategoryEdit->SetButtonWidth(15);
    const auto lazy = [this](const char* name, const ResourceString& hint, int maxLength, bool centred) {
        return rz::editors::NewEdit(UnitBox, name, hint, maxLength, centred);
    };
    CodeEdit = lazy("CodeEdit", Esr::_strAdminUnitCodeHint, 5, true);
    NameEdit = lazy("NameEdit", Esr::_strAdminUnitNameHint, 40, false);
    StartTermEdit = lazy("StartTermEdit", Esr::_strAdminUnitStartTermHint, 10, true);
    StopTermEdit = lazy("StopTermEdit", Esr::_strAdminUnitStopTermHint, 10, true);
    DescriptionMemo = new TLazyMemo(UnitBox);
    DescriptionMemo->setObjectName(QStringLiteral("DescriptionMemo"));
    DescriptionMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DescriptionMemo->SetMaxLength(1000);

    PopulationBox = new TLazyGroupBox(UnitBox);
    PopulationBox->setObjectName(QStringLiteral("PopulationBox"));
    PopulationBox->setTitle(Esr::_strAdminUnitPopulationBox);
    PopulationBox->setToolTip(Esr::_strAdminUnitPopulationBox);
    PopulationGrid = NewListGrid(PopulationBox, "PopulationGrid", "Grid", "POPULATION_ID", QStringLiteral("POPULATION_ID"));
    // Several figures may be chosen; delete and edit still work on the current row only.
    const auto column = [this](const char* field, const QString& title, const QString& hint, int width, int sortIndex) {
        TDBExtGridColumn* c = PopulationGrid->AddButtonColumn(QString::fromLatin1(field), title, hint, width, false);
        c->Alignment = taCenter;
        c->SetMgrSortIndex(sortIndex);
    };
    column("INFO_DATE", Csr::_strDateCH, Esr::_strPopulationDateHint, 100, 1);
    column("POPULATION_COUNT", Esr::_strPopulation, Esr::_strPopulation, 154, 2);
    const auto button = [this](const char* name) {
        auto* b = new QPushButton(PopulationBox);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setFixedSize(ScaleValue(30), ScaleValue(28));
        return b;
    };
    AddButton = button("AddButton");
    EditButton = button("EditButton");
    DeleteButton = button("DeleteButton");
    auto* populationLayout = new QHBoxLayout(PopulationBox);
    populationLayout->addWidget(PopulationGrid, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {AddButton, EditButton, DeleteButton})
        buttons->addWidget(b);
    buttons->addStretch();
    populationLayout->addLayout(buttons);

    const auto label = [this](const QString& caption, QWidget* buddy) {
        return BuddyLabel(UnitBox, caption, buddy);
    };
    grid->addWidget(label(Esr::_strAdminUnitCategory, CategoryEdit), 0, 0, 1, 4);
    grid->addWidget(CategoryEdit, 1, 0, 1, 4);
    grid->addWidget(label(Esr::_strAdminUnitCode, CodeEdit), 2, 0);
    grid->addWidget(label(Esr::_strAdminUnitName, NameEdit), 2, 1, 1, 3);
    grid->addWidget(CodeEdit, 3, 0);
    grid->addWidget(NameEdit, 3, 1, 1, 3);
    grid->addWidget(PopulationBox, 4, 0, 1, 4);
    grid->addWidget(label(Esr::_strAdminUnitComment, DescriptionMemo), 5, 0, 1, 4);
    grid->addWidget(DescriptionMemo, 6, 0, 1, 4);
    grid->addWidget(label(Esr::_strAdminUnitStartTerm, StartTermEdit), 7, 0, 1, 2);
    grid->addWidget(StartTermEdit, 7, 2);
    auto* stop = new QHBoxLayout;
    stop->addWidget(label(Esr::_strAdminUnitStopTerm, StopTermEdit));
    stop->addWidget(StopTermEdit);
    grid->addLayout(stop, 7, 3);
    ChainTabOrder({CategoryEdit, CodeEdit, NameEdit, PopulationGrid, DescriptionMemo, StartTermEdit, StopTermEdit});

    PersonificationButton = new QPushButton(Esr::_strPersonification, this);
    PersonificationButton->setObjectName(QStringLiteral("PersonificationButton"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(UnitBox, 1);
    layout->addWidget(PersonificationButton, 0, Qt::AlignLeft);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    resize(ScaleValue(377), ScaleValue(407));

    rz::editors::RequireTextOnEnter(this, CodeEdit, Esr::_strAdminUnitEM2);
    rz::editors::RequireTextOnEnter(this, NameEdit, Esr::_strAdminUnitEM3);
    rz::editors::CheckTermOnEnter(this, StartTermEdit, StopTermEdit, data_.START_STOP_DATE);
    CategoryEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TCategoriesLookUp>(wcAdminUnitCategories, this, Database, edit);
    };
    CategoryEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        TDBFormFilter filter(nullptr, false);
        filter.Key = data_.CATEGORY_ID.Key;
        OpenWindowByCode(wcAdminUnitCategories, this, true, &filter, nullptr, nullptr, false);
    };
    DescriptionMemo->installEventFilter(this);
}

void TAdminUnitEditorForm::buildActions()
{
    acPersonification = CreateDialogAction(this, "acPersonification", Esr::_strPersonification,
                                           Esr::_strPersonificationHint, QKeySequence());
    acSaveSettings = new TDBFSaveSettings(this);
    acActivateDataGrid = new TDBFActivateDataGrid(this);
    acResetSettings = new TDBFResetSettings(this);
    rz::lookups::MakeRecordCommandActions(this, *this);
    // The population list's picture buttons show these commands' pictures.
    SetRecordCommandPictures(acAddRecord, acEditRecord, acDeleteRecord);
    rz::pickers::AddWindowActions(this, {acSaveSettings, acActivateDataGrid, acRefreshRecords, acResetSettings,
                                         acAddRecord, acEditRecord, acDeleteRecord, acRecordsCount,
                                         acRecordActionsList});
    rz::pickers::NewGridActions(this, PopulationGrid, acSortAction, acVisibleAction, acSelRowsCountAction,
                                acSortManager, acColManager);

    PopulationMenu = new QMenu(this);
    PopulationMenu->setObjectName(QStringLiteral("PopulationMenu"));
    PopulationMenu->addActions({acAddRecord, acEditRecord, acDeleteRecord});
    PopulationMenu->addSeparator();
    PopulationMenu->addAction(acRecordActionsList);
    PopulationMenu->addSeparator();
    PopulationMenu->addAction(acRecordsCount);
    PopulationMenu->addSeparator();
    PopulationMenu->addActions({acSortManager, acColManager});
    PopulationMenu->addSeparator();
    PopulationMenu->addAction(acRefreshRecords);
    PopUpGridMenu(this, PopulationGrid, PopulationMenu, {acSortManager, acColManager}, {});
    TriggerOnDoubleClick(PopulationGrid, acEditRecord, [] { TDBFCustomAction::UpdateAll(); });
    AfterAction();
}

void TAdminUnitEditorForm::showData()
{
    CategoryEdit->SetData(&data_.CATEGORY_ID);
    CodeEdit->setText(data_.CODE);
    NameEdit->setText(data_.NAME);
    DescriptionMemo->setPlainText(data_.DESCRIPTION);
    data_.START_STOP_DATE.ShowDates(StartTermEdit, StopTermEdit);
}

// In the comment Esc cancels the dialog and Shift+Tab goes back to the population list.
bool TAdminUnitEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DescriptionMemo && LeaveMemoByKey(event, acCancel, PopulationGrid, Qt::BacktabFocusReason))
        return true;
    return TDBExtForm::eventFilter(watched, event);
}

void TAdminUnitEditorForm::AfterAction()
{
    // The buttons are too small for a caption: they show the actions' pictures and hints.
    BindPictureButton(AddButton, acAddRecord);
    BindPictureButton(EditButton, acEditRecord);
    BindPictureButton(DeleteButton, acDeleteRecord);
}

void TAdminUnitEditorForm::SetSettings(const TDBExtFormSettings& settings)
{
    TDBExtForm::SetSettings(settings);
    // Of this window only the population list's columns and sort order are kept.
    Settings.AutoDataQuery = true;
    SaveFlags &= std::uint8_t(~(sfPosition | sfSize | sfElements | sfMainFilters));
}

QString TAdminUnitEditorForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(kSettingsName, !forSaving);
}

// ---- The unit ----------------------------------------------------------------------------------

int TAdminUnitEditorForm::unitCount(const QString& condition, const QString& valueName, const QString& value)
{
    if (!workQuery_)
        return 0;
    TIBQuery* q = workQuery_->Query();
    q->Close();
    q->SetSQLText(kUnitCount + condition);
    q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(data_.Id));
    q->ParamByName(valueName).SetAsString(value);
    if (TParam* start = q->FindParam(QStringLiteral("START_DATE")))
        start->SetAsDate(data_.START_STOP_DATE.StartTerm);
    if (TParam* stop = q->FindParam(QStringLiteral("STOP_DATE")))
        stop->SetAsDate(data_.START_STOP_DATE.StopTerm);
    return rz::handbooks::QueryResult(workQuery_, LocalDataModule, kCheckCode, this);
}

bool TAdminUnitEditorForm::checkFields()
{
    if (!data_.CATEGORY_ID.HasValue()) {
        RefuseEntry(this, Esr::_strAdminUnitEM1, CategoryEdit);
        return false;
    }
    if (data_.BatchEdit)
        return true;
    const QString code = CodeEdit->text().trimmed();
    if (code.isEmpty()) {
        RefuseEntry(this, Esr::_strAdminUnitEM2, CodeEdit);
        return false;
    }
    data_.CODE = code;
    const QString name = NameEdit->text().trimmed();
    if (name.isEmpty()) {
        RefuseEntry(this, Esr::_strAdminUnitEM3, NameEdit);
        return false;
    }
    data_.NAME = name;
    data_.DESCRIPTION = DescriptionMemo->toPlainText().trimmed();
    TTerm& term = data_.START_STOP_DATE;
    if (!CheckDateEdit(this, StartTermEdit, &term.StartTerm, TAllowEmpty::No, nullptr, TClearTime::Yes)
        || !CheckDateEdit(this, StopTermEdit, &term.StopTerm, TAllowEmpty::Yes, nullptr, TClearTime::Yes))
        return false;
    if (int(term.StopTerm) != 0 && term.StartTerm >= term.StopTerm) {
        RefuseEntry(this, Esr::_strTermError, StartTermEdit);
        return false;
    }
    QString codeCondition = QStringLiteral("UPPER(CODE)=:CODE AND (STOP_DATE IS NULL OR STOP_DATE>:START_DATE)");
    if (int(term.StopTerm) != 0)
        codeCondition += QStringLiteral("\nAND START_DATE<:STOP_DATE");
    if (unitCount(codeCondition, QStringLiteral("CODE"), data_.CODE.toUpper()) >= 1) {
        RefuseEntry(this, Format(Esr::_strAdminUnitEM4, QStringList{data_.CODE}), CodeEdit);
        return false;
    }
    return unitCount(QStringLiteral("DONT_USE=0 AND UPPER(NAME)=:NAME"), QStringLiteral("NAME"), data_.NAME.toUpper()) < 1
           || ShowMessageBox(this, Format(Esr::_strAdminUnitEM5, QStringList{data_.NAME}),
                             MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, NameEdit)
                  == IDYES;
}

bool TAdminUnitEditorForm::CheckData(bool closing)
{
    try {
        if (!checkFields())
            return false;
        if (!closing)
            return true;
        if (!StoreNewUnit(true))
            return false;
        TIBQuery* list = populationQuery_ ? populationQuery_->Query() : nullptr;
        if (data_.BatchEdit || (list && list->Active() && !list->IsEmpty()))
            return true;
        if (ShowMessageBox(this, Esr::_strAdminUnitEM6, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
            return true;
        PopulationGrid->setFocus();
        return false;
    } catch (const TShown&) {
        return false;
    } catch (const std::exception& error) {
        ShowErrorMessage(this, error);
        return false;
    }
}

bool TAdminUnitEditorForm::StoreNewUnit(bool checksDone)
{
    if (data_.HasId())
        return true;
    if (!checksDone && !CheckData(false))
        return false;
    if (!workQuery_)
        return false;
    TIBQuery* q = workQuery_->Query();
    q->Close();
    q->SetSQLText(kInsertUnit);
    q->ParamByName(QStringLiteral("CATEGORY")).SetValue(data_.CATEGORY_ID.Key);
    q->ParamByName(QStringLiteral("NAME")).SetAsString(data_.NAME);
    q->ParamByName(QStringLiteral("CODE")).SetAsString(data_.CODE);
    q->ParamByName(QStringLiteral("DESCRIPTION")).SetValue(StrToVariant(data_.DESCRIPTION));
    q->ParamByName(QStringLiteral("STARTDATE")).SetValue(DateToVariant(data_.START_STOP_DATE.StartTerm));
    q->ParamByName(QStringLiteral("STOPDATE")).SetValue(DateToVariant(data_.START_STOP_DATE.StopTerm));
    try {
        q->Open();
        data_.Id = q->FieldByName(QStringLiteral("ADMIN_UNIT_ID")).Value();
        q->Close();
    } catch (const EIBError& error) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, error, kInsertCode, this, {}, true);
        throw TShown();
    }
    return true;
}

bool TAdminUnitEditorForm::CloseQuery()
{
    return AcceptCardClosing(this, ExecResult, [this] { return CheckData(true); },
                             [this] { return data_.HasOriginalId() && data_.IsModified(); });
}

// ---- The population figures --------------------------------------------------------------------

QString TAdminUnitEditorForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind, TFilterConditions,
                                             TJoins, const QString&)
{
    QString text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM POPULATION_VIEW WHERE ADMIN_UNIT_ID=")
                   + QString::number(VarToId(data_.Id));
    if (orderBy == TOrderBy::With)
        text += u' ' + PopulationGrid->GetOrderByClause();
    return text;
}

void TAdminUnitEditorForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool)
{
    if (!populationQuery_)
        return;
    TIBQuery* q = populationQuery_->Query();
    PopulationGrid->setUpdatesEnabled(false);
    const auto finish = [this] {
        PopulationGrid->SyncCurrentRecord();
        PopulationGrid->setUpdatesEnabled(true);
    };
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(PopulationGrid->GetQueryFields(), TOrderBy::With, qkList, TFilterConditions::With,
                                     TJoins::All, QString()));
        q->Open();
        if (q->IsEmpty() || data_.BatchEdit || data_.ReadOnly)
            SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
        else
            SupportedActions.Add(TDBActionGroup::RecordCommands);
        if (!q->IsEmpty() && !key.IsEmpty()) {
            q->Locate(QStringLiteral("POPULATION_ID"), key);
            if (isVisible())
                PopulationGrid->setFocus();
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TAdminUnitEditorForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !workQuery_)
        return;
    rz::lookups::ReportRowCount(this, workQuery_->Query(), [&](TIBQuery* q) {
        q->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, qkList,
                                     TFilterConditions::With, TJoins::All, QString()));
    }, kHandbookCode, action);
}

Variant TAdminUnitEditorForm::currentFigure() const
{
    Variant id;
    PopulationGrid->GetRecordId(id);
    return id;
}

void TAdminUnitEditorForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList))) {
        showRecordActions();
        return;
    }
    try {
        if (!StoreNewUnit(false))
            return;
        if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord)))
            deletePopulation();
        else if (actionClass == TDBActionClass(typeid(TDBFAddRecord)))
            editPopulation(true);
        else if (actionClass == TDBActionClass(typeid(TDBFEditRecord)))
            editPopulation(false);
    } catch (const TShown&) {
    } catch (const std::exception& error) {
        ShowErrorMessage(this, error);
    }
}

void TAdminUnitEditorForm::showRecordActions()
{
    TIBQuery* q = populationQuery_ ? populationQuery_->Query() : nullptr;
    if (!q || !q->Active() || q->IsEmpty())
        return;
    ShowRecordActionsLog(this, QStringLiteral("POPULATION"), currentFigure());
}

void TAdminUnitEditorForm::deletePopulation()
{
    if (!rz::lookups::DeleteRowAsked(this, workQuery_, Esr::_strPopulationDC,
                                     QStringLiteral("DELETE FROM POPULATION WHERE POPULATION_ID=:ID"), currentFigure(),
                                     kDeleteCode))
        return;
    data_.Changed = true;
    RefreshRecords(Variant(), this, false);
}

void TAdminUnitEditorForm::editPopulation(bool adding)
{
    TDoubleTextEditParams params;
    params.Caption = adding ? Esr::_strPopulationAdd : Esr::_strPopulationEdit;
    params.BoxCaption = Esr::_strPopulation;
    params.FirstLabelCaption = Csr::_strDateCH;
    params.SecondLabelCaption = Esr::_strPopulationCountCH;
    params.SingleRow = true;
    params.LabelsBeside = true;
    params.FirstWidthPercent = 50;
    params.Width = 280;
    params.FirstMaxLength = 10;
    params.FirstAlignment = taCenter;
    params.SecondAlignment = taRightJustify;
    if (GetApplicationSettings().DateMaskedEdit)
        params.FirstEditMask = DateEditMask;
    params.ConfirmChanges = GetApplicationSettings().Confirmations.DataChanging;
    params.OnValidate = [this](TDoubleTextEditForm* dialog, TLazyEdit* dateEdit, TLazyEdit* countEdit, TLazyCheckBox*,
                               int control, TDoubleTextData* data, bool) {
        return ValidatePopulationData(dialog, dateEdit, data, control, countEdit);
    };
    TIBQuery* q = workQuery_->Query();
    Variant figure;
    if (!adding) {
        figure = currentFigure();
        try {
            q->Close();
            q->SetSQLText(QStringLiteral("SELECT * FROM POPULATION WHERE POPULATION_ID=:ID"));
            q->ParamByName(QStringLiteral("ID")).SetValue(figure);
            q->Open();
            params.Data.Id = figure;
            if (!q->IsEmpty()) {
                const TField& date = q->FieldByName(QStringLiteral("INFO_DATE"));
                params.Data.Text = date.IsNull() ? QString() : DateToStr(date.AsDateTime());
                params.Data.SecondText = q->FieldByName(QStringLiteral("POPULATION_COUNT")).AsString();
            }
            q->Close();
        } catch (const EIBError& error) {
            q->Close();
            ProcessDatabaseError(LocalDataModule, error, kHandbookCode, this, {}, true);
            return;
        }
        params.Data.SaveOriginal();
    }
    if (ShowDoubleTextEditDialog(this, &params) != 1 || (!adding && data_.ReadOnly))
        return;
    // The dialog accepted both texts: they are a date of the short form and a whole number.
    const TDateTime date = StrToDate(params.Data.Text.trimmed());
    const int count = params.Data.SecondText.trimmed().toInt();
    try {
        q->Close();
        q->SetSQLText(adding ? QStringLiteral("SELECT * FROM COMPL$INSPOPULATION(:ID,:DATE,:COUNT)")
                             : QStringLiteral("UPDATE POPULATION SET INFO_DATE=:DATE,POPULATION_COUNT=:COUNT "
                                              "WHERE POPULATION_ID=:ID"));
        q->ParamByName(QStringLiteral("ID")).SetValue(adding ? data_.Id : figure);
        q->ParamByName(QStringLiteral("DATE")).SetAsDate(date);
        q->ParamByName(QStringLiteral("COUNT")).SetAsInteger(count);
        if (adding) {
            q->Open();
            q->Close();
        } else {
            q->ExecSQL();
        }
    } catch (const EIBError& error) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, error, adding ? kInsertCode : kUpdateCode, this, {}, true);
        return;
    }
    data_.Changed = true;
    RefreshRecords(adding ? Variant() : figure, this, false);
}

int TAdminUnitEditorForm::ValidatePopulationData(QWidget* dialog, TLazyEdit* dateEdit, TDoubleTextData* data, int field,
                                                 TLazyEdit* countEdit)
{
    if (field == 0 || field == 1) {
        TDateTime date = 0;
        if (!CheckDateEdit(this, dateEdit, &date, TAllowEmpty::No, nullptr, TClearTime::Yes))
            return 1;
        if (workQuery_) {
            TIBQuery* q = workQuery_->Query();
            q->Close();
            q->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, qkList,
                                         TFilterConditions::With, TJoins::All, QString())
                          + QStringLiteral("\nAND INFO_DATE=:DATE AND POPULATION_ID!=:ID"));
            q->ParamByName(QStringLiteral("DATE")).SetAsDate(date);
            q->ParamByName(QStringLiteral("ID")).SetAsInteger(data ? VarToId(data->Id) : 0);
            int existing = 0;
            try {
                existing = rz::handbooks::QueryResult(workQuery_, LocalDataModule, kCheckCode, dialog);
            } catch (const TShown&) {
                return 1;
            }
            if (existing > 0) {
                RefuseEntry(dialog, Format(Esr::_strPopulationEM2, QStringList{dateEdit->text().trimmed()}), dateEdit);
                return 1;
            }
        }
    }
    if (field == 1)
        return 0;
    if (field == 0 || field == 2) {
        TIntegerLimits limits;
        limits.CheckMin = true;
        limits.MinValue = 0;
        limits.MinInclusive = false;
        limits.MinMessage = Esr::_strPopulationEM1;
        if (!CheckIntegerEdit(this, countEdit, QString(), nullptr, TAllowEmpty::No, nullptr, limits))
            return 2;
    }
    return 0;
}

void RegisterAdminUnitEditor()
{
    ShowAdminUnitEditor.RegisterCard<TAdminUnitEditorForm>();
}
