/*
 * Builds a fixed-size dialog over ten named rows of SYS_GLOBAL_PARAMS and carries their values
 * from the table to the controls and back. The controls are built first with fallback values, then
 * readParams replaces those for which a usable value is stored. The three stage maps have no
 * control that holds them: they live in fields that editMap changes and writeParams stores.
 * Reading and writing share one transaction and two queries, and readParams leaves these prepared
 * with the texts that WriteParam runs. CloseQuery ends the work with a commit or a rollback, so no
 * value is written before an accepted close.
 */
#include "settings/GlobalParamsEditorForm.h"

#include "framework/foundation/AdministratorRights.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/ViewOnlyWindow.h"
#include "settings/SettingsDialogParts.h"
#include "settings/TaskStagesMapEditForm.h"
#include "platform/ResourceString.h"
#include "shell/Cardclosing.h"
#include "shell/Windowcodes.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const ResourceString _strCaption{"GlobalParamsEditorForm", "Глобальні параметри системи"};
const ResourceString _strGeneralPage{"GlobalParamsEditorForm", "Загальні"};
const ResourceString _strGeneralGroup{"GlobalParamsEditorForm", "Загальні параметри"};
const ResourceString _strClassifyPage{"GlobalParamsEditorForm", "Додаткові класифікатори"};
const ResourceString _strClassifyGroup{"GlobalParamsEditorForm", "Параметри додаткових класифікаторів"};
const ResourceString _strTasksPage{"GlobalParamsEditorForm", "Доручення"};
const ResourceString _strTasksGroup{"GlobalParamsEditorForm", "Параметри обробки доручень"};
const ResourceString _strAffairPhase{"GlobalParamsEditorForm", "Етап звернення для друку обкладинки"};
// The position of a line is the number stored in the row, 0 for the first and 3 for the last, so
// reordering the lines would change the meaning of values already saved.
const ResourceString _strAffairPhases{"GlobalParamsEditorForm", "Формування\nВиконання\nДодатковий контроль\nЗачинене"};
const ResourceString _strHigherOrgs{"GlobalParamsEditorForm", "В/с організацій на картках"};
// Here the stored number is the position plus one: 1 for the first line, 2 for the second.
const ResourceString _strHigherOrgsItems{"GlobalParamsEditorForm", "Одна\nДві"};
const ResourceString _strDeclAutoComplite{"GlobalParamsEditorForm", "Період аналізу для авто-заповнення"};
const ResourceString _strMaxExecTerm{"GlobalParamsEditorForm", "Максимальний термін виконання"};
const ResourceString _strMaxExecTermHint{"GlobalParamsEditorForm", "Максимальний термін виконання по питаннях звернень"};
const ResourceString _strCPFormat{"GlobalParamsEditorForm", "Формат ПІБ керівників для РКК"};
const ResourceString _strAddCompl{"GlobalParamsEditorForm", "Звернень громадян"};
const ResourceString _strAddComplHint{"GlobalParamsEditorForm", "Додаткова класифікація звернень громадян"};
const ResourceString _strAddCQ{"GlobalParamsEditorForm", "Питань у зверненнях громадян"};
const ResourceString _strAddCQHint{"GlobalParamsEditorForm", "Додаткова класифікація питань у зверненнях громадян"};
// Both classifier boxes use this list and store the position as it is, 0 to 2.
const ResourceString _strClassifyItems{"GlobalParamsEditorForm", "Не використовувати\nНеобов’язкова\nОбов’язкова"};
const ResourceString _strManagerMap{"GlobalParamsEditorForm", "Дозволені переміщення - керівник"};
const ResourceString _strExecutiveMap{"GlobalParamsEditorForm", "Дозволені переміщення - виконавець"};
const ResourceString _strTermChangesMap{"GlobalParamsEditorForm", "Корегування термінів виконання"};
const ResourceString _strMapCaption{"GlobalParamsEditorForm", "Карта"};
const ResourceString _strExecutiveMapHint{"GlobalParamsEditorForm", "Карта змін стадії доручення в якості виконавця"};
const ResourceString _strManagerMapHint{"GlobalParamsEditorForm", "Карта змін стадії доручення в якості керівника"};
const ResourceString _strTermChangesMapHint{"GlobalParamsEditorForm", "Карта змін терміну виконання доручення"};

// WITH LOCK makes the database lock the row as it is fetched and hold it until the transaction
// ends. A parameter that has no row yet locks nothing.
const QString kSelectParam = QStringLiteral(
    "SELECT PARAM_TEXT_VALUE, PARAM_INT_VALUE, PARAM_BIGINT_VALUE FROM SYS_GLOBAL_PARAMS WHERE GLOBAL_PARAM_NAME=:NAME WITH LOCK");
// A user who may only look reads the values without holding them: his dialog keeps no
// administrator out of his.
const QString kViewParam = QStringLiteral(
    "SELECT PARAM_TEXT_VALUE, PARAM_INT_VALUE, PARAM_BIGINT_VALUE FROM SYS_GLOBAL_PARAMS WHERE GLOBAL_PARAM_NAME=:NAME");
// All three value columns are set each time, so a value left in a column of another kind does not
// survive. The parameter names match those of the INSERT below, which lets WriteParam bind both
// queries with the same code.
const QString kUpdateParam = QStringLiteral(
    "UPDATE SYS_GLOBAL_PARAMS SET PARAM_TEXT_VALUE=:TEXT_VALUE,PARAM_INT_VALUE=:INT_VALUE,PARAM_BIGINT_VALUE=:BIGINT_VALUE "
    "WHERE GLOBAL_PARAM_NAME=:NAME");
const QString kInsertParam = QStringLiteral(
    "INSERT INTO SYS_GLOBAL_PARAMS(GLOBAL_PARAM_NAME,PARAM_TEXT_VALUE,PARAM_INT_VALUE,PARAM_BIGINT_VALUE) "
    "VALUES(:NAME,:TEXT_VALUE,:INT_VALUE,:BIGINT_VALUE)");

// The items come as one text split at line feeds, so an item's index is its line number counted
// from 0. The index given here stays selected when readParams finds no usable value.
QComboBox* listBox(QWidget* parent, const char* name, const ResourceString& items, int index)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items.toString().split(u'\n'));
    box->setCurrentIndex(index);
    return box;
}

// A read-only number with its up-down arrows.
QSpinBox* upDown(QWidget* parent, const char* name, int maximum, int position)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The range is set before the value because setValue clamps to the range in force. It bounds
    // the stored values put in later too: with a maximum of 366, a stored 400 shows as 366.
    box->setRange(0, maximum);
    box->setValue(position);
    // The spin box keeps its editor as a child widget. Making only that one read-only stops
    // typing, while the arrows and setValue still work.
    box->findChild<QLineEdit*>()->setReadOnly(true);
    return box;
}

} // namespace

// The right to write is settled once, before anything is read, and does not change while the
// dialog lives. It picks the locking or the plain SELECT, and later decides whether CloseQuery and
// editMap may keep changes.
TGlobalParamsEditorForm::TGlobalParamsEditorForm(QWidget* owner, TIBDatabase* database)
    : TDBExtForm(owner, true, database, nullptr, -1, true, nullptr),
      mayWrite_(CurrentUserHasFullRights(database))
{
    // The controls must exist before readParams, which sets values straight into them.
    buildWindow();
    try {
        readParams();
    } catch (const EIBError& error) {
        // Another administrator holds the parameters (or the database failed): the handler has
        // said so, and the dialog does not open.
        AbandonOpening(this, error, wcGlobalParamsEditor);
    }
    // The values are the whole office's: only a user with full rights changes them.
    if (!mayWrite_)
        ShowWindowForViewing(this, acCommit);
}

// The values given to the controls here are the defaults of the parameters: a row that is missing,
// NULL or rejected by readParams leaves them standing, and an accepted close then stores them.
void TGlobalParamsEditorForm::buildWindow()
{
    setWindowTitle(_strCaption);
    SetBorderStyle(bsDialog);
    PageControl = new QTabWidget(this);

    auto* general = new QWidget;
    auto* generalGroup = new QGroupBox(_strGeneralGroup, general);
    auto* generalForm = new QFormLayout(generalGroup);
    AffairRoradozurOtateBox = listBox(generalGroup, "AffairRoradozurOtateBox", _strAffairPhases, 3);
    HigherOrgsByCardBox = listBox(generalGroup, "HigherOrgsByCardBox", _strHigherOrgsItems, 0);
    DeclAutoCompliteTermUpDown = upDown(generalGroup, "DeclAutoCompliteTermUpDown", 10, 1);
    MaxQuestExecTermByLawUpDown = upDown(generalGroup, "MaxQuestExecTermByLawUpDown", 366, 30);
    MaxQuestExecTermByLawUpDown->setToolTip(_strMaxExecTermHint);
    CPFormatEdit = new QLineEdit(QStringLiteral("$Ln$Fi$Mi"), generalGroup);
    CPFormatEdit->setObjectName(QStringLiteral("CPFormatEdit"));
    // The limit also cuts text set by code, so a stored format longer than 20 characters shows
    // only its first 20.
    CPFormatEdit->setMaxLength(20);
    generalForm->addRow(_strAffairPhase, AffairRoradozurOtateBox);
    generalForm->addRow(_strHigherOrgs, HigherOrgsByCardBox);
    generalForm->addRow(_strDeclAutoComplite, DeclAutoCompliteTermUpDown);
    generalForm->addRow(_strMaxExecTerm, MaxQuestExecTermByLawUpDown);
    generalForm->addRow(_strCPFormat, CPFormatEdit);
    (new QVBoxLayout(general))->addWidget(generalGroup);
    PageControl->addTab(general, _strGeneralPage);

    auto* classify = new QWidget;
    auto* classifyGroup = new QGroupBox(_strClassifyGroup, classify);
    auto* classifyForm = new QFormLayout(classifyGroup);
    AddComplClassifyBox = listBox(classifyGroup, "AddComplClassifyBox", _strClassifyItems, 0);
    AddComplClassifyBox->setToolTip(_strAddComplHint);
    AddCQClassifyBox = listBox(classifyGroup, "AddCQClassifyBox", _strClassifyItems, 0);
    AddCQClassifyBox->setToolTip(_strAddCQHint);
    classifyForm->addRow(_strAddCompl, AddComplClassifyBox);
    classifyForm->addRow(_strAddCQ, AddCQClassifyBox);
    (new QVBoxLayout(classify))->addWidget(classifyGroup);
    PageControl->addTab(classify, _strClassifyPage);

    acManagerTaskStagesMap = CreateDialogAction(this, "acManagerTaskStagesMap", _strMapCaption, _strManagerMapHint, {});
    acExecutiveTaskStagesMap = CreateDialogAction(this, "acExecutiveTaskStagesMap", _strMapCaption, _strExecutiveMapHint, {});
    acManagerTermChangesMap = CreateDialogAction(this, "acManagerTermChangesMap", _strMapCaption, _strTermChangesMapHint, {});
    // The handlers pass the map fields by reference, so an accepted edit lands in the field that
    // writeParams stores later. A zero mask fixes no cell for a user with write rights.
    connect(acExecutiveTaskStagesMap, &QAction::triggered, this, [this] {
        editMap(acExecutiveTaskStagesMap, FExecutiveTaskStagesMap, DefaultExecutiveStagesMap, 0);
    });
    connect(acManagerTaskStagesMap, &QAction::triggered, this, [this] {
        editMap(acManagerTaskStagesMap, FManagerTaskStagesMap, DefaultManagerStagesMap, 0);
    });
    // A term may change only on a move that the manager map allows as it stands now.
    connect(acManagerTermChangesMap, &QAction::triggered, this, [this] {
        // The complement is taken at the click, not when the handler is connected, so manager map
        // edits made earlier in this dialog count. For example, if the low four bits of the
        // manager map are 0101, the mask there is 1010, and only bits 0 and 2 stay open to change.
        editMap(acManagerTermChangesMap, FManagerTermChangesMap, DefaultManagerTermChangesMap, ~FManagerTaskStagesMap);
    });

    auto* tasks = new QWidget;
    auto* tasksGroup = new QGroupBox(_strTasksGroup, tasks);
    auto* tasksForm = new QFormLayout(tasksGroup);
    for (auto [label, action] : {std::pair{&_strManagerMap, acManagerTaskStagesMap},
                                 std::pair{&_strExecutiveMap, acExecutiveTaskStagesMap},
                                 std::pair{&_strTermChangesMap, acManagerTermChangesMap}}) {
        auto* button = new QPushButton(tasksGroup);
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        BindActionButton(button, action);
        tasksForm->addRow(*label, button);
    }
    (new QVBoxLayout(tasks))->addWidget(tasksGroup);
    PageControl->addTab(tasks, _strTasksPage);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    // The hint is taken once all pages and buttons are in the layout. expandedTo keeps the larger
    // of each dimension: a hint of 380 by 300 against a scaled width of 420 gives 420 by 300.
    setFixedSize(sizeHint().expandedTo(QSize(ScaleValue(420), 0)));
}

// Runs once, from the constructor. An EIBError from any step passes up to it, leaving the controls
// not yet reached at their defaults.
void TGlobalParamsEditorForm::readParams()
{
    LocalDataModule->CreateQueries(2, false, true, 0);
    paramQuery_ = LocalDataModule->GetQuery(0);
    insertQuery_ = LocalDataModule->GetQuery(1);
    // Set before the first Open, so that the reads already run under these terms. With nowait, a
    // row locked by another transaction raises an error at once instead of making the dialog hang.
    LocalDataModule->GetTransaction()->Params() = {QStringLiteral("write"), QStringLiteral("concurrency"),
                                                   QStringLiteral("nowait")};
    paramQuery_->Query()->SetSQLText(mayWrite_ ? kSelectParam : kViewParam);

    const auto intValue = [this](const char* name) { return ReadParam(QString::fromLatin1(name), pkInteger); };
    Variant value = intValue("AFFAIRDATEBYCOMPLPHASE");
    // The bound 4 is the number of lines in _strAffairPhases and must change with it. A stored 4
    // or -1 is ignored, and the box keeps its last item, index 3.
    if (!value.IsEmptyOrNull() && value.ToInt() >= 0 && value.ToInt() < 4)
        AffairRoradozurOtateBox->setCurrentIndex(value.ToInt());
    value = intValue("HIGHORGSBYRCCCARD");
    // A stored 2 selects index 1; 1, NULL or another number leaves index 0. writeParams turns the
    // index back by adding one.
    if (!value.IsEmptyOrNull() && value.ToInt() == 2)
        HigherOrgsByCardBox->setCurrentIndex(1);
    value = intValue("DECLAUTOCOMPLITEYEARSSCAN");
    if (!value.IsEmptyOrNull())
        DeclAutoCompliteTermUpDown->setValue(value.ToInt());
    value = intValue("MAXQUESTEXECTERMBYLAW");
    if (!value.IsEmptyOrNull())
        MaxQuestExecTermByLawUpDown->setValue(value.ToInt());
    value = ReadParam(QStringLiteral("CITIZENPICKUPFORMATFORRCC"), pkText);
    // An empty text counts as no value, so a format cleared and saved comes back as the default at
    // the next opening.
    if (!value.IsEmptyOrNull() && !value.ToString().isEmpty())
        CPFormatEdit->setText(value.ToString());
    // A requirement outside the three items leaves the box as it was.
    for (auto [name, box] : {std::pair{"ADDCOMPLCLASSIFYREQ", AddComplClassifyBox}, std::pair{"ADDCQCLASSIFYREQ", AddCQClassifyBox}}) {
        value = intValue(name);
        if (!value.IsEmptyOrNull() && value.ToInt() >= 0 && value.ToInt() < box->count())
            box->setCurrentIndex(value.ToInt());
    }
    const auto mapValue = [this](const char* name, TTaskStagesMap defaultMap) {
        const Variant stored = ReadParam(QString::fromLatin1(name), pkBigInt);
        // A missing row and a NULL both give the default map.
        return stored.IsEmptyOrNull() ? defaultMap : TTaskStagesMap(stored.ToInt64());
    };
    FExecutiveTaskStagesMap = mapValue("DEFEXECUTIVETASKSTAGESMAP", DefaultExecutiveStagesMap);
    FManagerTaskStagesMap = mapValue("DEFMANAGERTASKSTAGESMAP", DefaultManagerStagesMap);
    FManagerTermChangesMap = mapValue("DEFMANAGERTERMCHANGESMAP", DefaultManagerTermChangesMap);

    // The texts are replaced only after the last ReadParam, because reading runs on the same
    // paramQuery_. A parameter read below this point would meet the UPDATE instead of the SELECT.
    paramQuery_->Query()->SetSQLText(kUpdateParam);
    insertQuery_->Query()->SetSQLText(kInsertParam);
    // A viewer needs nothing more from the database, so his transaction ends here rather than
    // staying open as long as the window does.
    if (!mayWrite_)
        LocalDataModule->GetTransaction()->Commit();
}

// Returns an empty Variant when the row is missing and the column's own value, possibly NULL, when
// it exists. The callers treat empty and NULL alike.
Variant TGlobalParamsEditorForm::ReadParam(const QString& name, TParamKind kind)
{
    TIBQuery* query = paramQuery_->Query();
    query->ParamByName(QStringLiteral("NAME")).SetAsString(name);
    query->Open();
    Variant value;
    if (!query->IsEmpty()) {
        // Indexed by TParamKind, so the order must follow the enum: pkText is 1 and picks
        // PARAM_TEXT_VALUE.
        static const char* const columns[] = {"PARAM_INT_VALUE", "PARAM_TEXT_VALUE", "PARAM_BIGINT_VALUE"};
        value = query->FieldByName(QString::fromLatin1(columns[kind])).AsVariant();
    }
    // Closing frees the query for the next name. A lock taken by the SELECT belongs to the
    // transaction and stays.
    query->Close();
    return value;
}

// Tries the UPDATE first and inserts only when it touched no row. The caller fills one of the
// three values and passes the others empty: WriteIntParam with 30 binds 30 to INT_VALUE and NULL
// to TEXT_VALUE and BIGINT_VALUE. Mind the order of the arguments: text, bigint, integer.
void TGlobalParamsEditorForm::WriteParam(const QString& name, const Variant& text, const Variant& bigint,
                                         const Variant& integer)
{
    // Shared by both queries, so the inserted row holds just what the UPDATE would have set.
    const auto bind = [&](TIBQuery* query) {
        query->ParamByName(QStringLiteral("TEXT_VALUE")).SetValue(text.IsEmpty() ? Variant::Null() : text);
        query->ParamByName(QStringLiteral("NAME")).SetAsString(name);
        query->ParamByName(QStringLiteral("INT_VALUE")).SetValue(integer.IsEmpty() ? Variant::Null() : integer);
        query->ParamByName(QStringLiteral("BIGINT_VALUE")).SetValue(bigint.IsEmpty() ? Variant::Null() : bigint);
    };
    TIBQuery* update = paramQuery_->Query();
    bind(update);
    update->ExecSQL();
    // Zero affected rows means that no row has this name yet.
    if (update->RowsAffected() == 0) {
        TIBQuery* insert = insertQuery_->Query();
        bind(insert);
        insert->ExecSQL();
    }
}

void TGlobalParamsEditorForm::WriteIntParam(const QString& name, std::int32_t value)
{
    WriteParam(name, Variant(), Variant(), Variant(value));
}

void TGlobalParamsEditorForm::WriteTextParam(const QString& name, const QString& value)
{
    WriteParam(name, Variant(value), Variant(), Variant());
}

void TGlobalParamsEditorForm::WriteBigIntParam(const QString& name, TTaskStagesMap value)
{
    // BIGINT is signed, so the map passes through a signed number: 64 set bits would be stored as
    // -1. readParams casts the number back to a map.
    WriteParam(name, Variant(), Variant::FromInt64(std::int64_t(value)), Variant());
}

// Returning false keeps the window open. An ExecResult other than 1, or a user without write
// rights, takes the cancelling branch and leaves 2 as the result.
bool TGlobalParamsEditorForm::CloseQuery()
{
    TIBTransaction* transaction = LocalDataModule->GetTransaction();
    if (ExecResult != 1 || !mayWrite_) {
        ExecResult = 2;
        // What the user typed is given up only when he says so; the dialog keeps its rows till then.
        if (!ConfirmDiscardTyped(this))
            return false;
        // The check is needed for a viewer, whose transaction readParams has already committed.
        if (transaction->Active())
            transaction->Rollback();
        return true;
    }
    // A failed write keeps the dialog open with its locks: the user may try again or cancel.
    ExecResult = 2;
    try {
        writeParams();
    } catch (const EIBError& error) {
        ProcessDatabaseError(LocalDataModule, error, WriteOperationCode(wcGlobalParamsEditor), this, {}, true);
        return false;
    }
    transaction->Commit();
    // Set only after the commit. After a failed write the result is still 2, so closing the window
    // without accepting again cancels instead of writing once more.
    ExecResult = 1;
    return true;
}

// The rows are written one after another in a single transaction. An error in one leaves the
// following ones unwritten and goes up to CloseQuery, which then does not commit. The conversions
// must mirror those in readParams.
void TGlobalParamsEditorForm::writeParams()
{
    WriteIntParam(QStringLiteral("AFFAIRDATEBYCOMPLPHASE"), AffairRoradozurOtateBox->currentIndex());
    WriteIntParam(QStringLiteral("HIGHORGSBYRCCCARD"), HigherOrgsByCardBox->currentIndex() + 1);
    WriteIntParam(QStringLiteral("DECLAUTOCOMPLITEYEARSSCAN"), DeclAutoCompliteTermUpDown->value());
    WriteIntParam(QStringLiteral("MAXQUESTEXECTERMBYLAW"), MaxQuestExecTermByLawUpDown->value());
    WriteTextParam(QStringLiteral("CITIZENPICKUPFORMATFORRCC"), CPFormatEdit->text().trimmed());
    WriteIntParam(QStringLiteral("ADDCOMPLCLASSIFYREQ"), AddComplClassifyBox->currentIndex());
    WriteIntParam(QStringLiteral("ADDCQCLASSIFYREQ"), AddCQClassifyBox->currentIndex());
    WriteBigIntParam(QStringLiteral("DEFEXECUTIVETASKSTAGESMAP"), FExecutiveTaskStagesMap);
    WriteBigIntParam(QStringLiteral("DEFMANAGERTASKSTAGESMAP"), FManagerTaskStagesMap);
    WriteBigIntParam(QStringLiteral("DEFMANAGERTERMCHANGESMAP"), FManagerTermChangesMap);
}

// Works on a copy in params, and the field behind map changes only when the editor is accepted.
// Even then the database is untouched until the whole dialog is accepted.
void TGlobalParamsEditorForm::editMap(QAction* action, TTaskStagesMap& map, TTaskStagesMap defaultMap,
                                      std::uint64_t fixedCells)
{
    TTaskStagesMapParams params;
    params.Caption = action->toolTip();
    params.DefaultMap = defaultMap;
    // Shown to a user who may only look with every cell fixed, and nothing taken back.
    params.FixedCells = mayWrite_ ? fixedCells : ~std::uint64_t(0);
    params.Map = map;
    // The editor receives the address of params, which must therefore outlive it; the edited map
    // is read back from there.
    TTaskStagesMapEditForm editor(this, &params);
    if (editor.exec() == QDialog::Accepted && mayWrite_)
        map = params.Map;
}
