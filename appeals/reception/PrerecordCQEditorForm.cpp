/*
 * Edits one question record in place: the lookups write their choice straight into it, while the
 * wording and the general errands are copied in by CheckQuestionData. The constructor builds the
 * widgets, wires the lookups, opens the executives' list and then shows the record's values. Work
 * on the executives and acceptance of the card both pass through CheckQuestionData, which may go
 * on to InsertQuestion; EditRow relies on the question's key being there by then. The SQL comes
 * from BuildQueryText, picked by a kind code, and questionInserted_ decides under which code later
 * errors are reported.
 */
#include "appeals/reception/PrerecordCQEditorForm.h"

#include "appeals/reception/Rcsr.h"
#include "appeals/reception/ReceptionEditing.h"
#include "filters/CategoryItemsHandbook.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/EntryControls.h"
#include "framework/forms/MemoKeys.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/DocumentCardLists.h"
#include "lookups/PersonalizedListLookUps.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Receptionrecords.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "framework/forms/SplitterExtents.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The macro puts the captions under one resource group and is undefined right after them, so the
// short name does not reach the code below.
#define RS(text) ResourceString("PrerecordCQEditor", text)
const ResourceString _strQuestionBox = RS("Дані про порушуване питання");
const ResourceString _strBaseQuestion = RS("Базове питання");
const ResourceString _strContent = RS("Зміст");
const ResourceString _strAddClassify = RS("Додаткова класифікація питання");
const ResourceString _strExecutives = RS("Перелік виконавців");
const ResourceString _strGeneralErrands = RS("Загальні доручення");
#undef RS

// Codes handed on with a database error. The list and deletion codes travel in kExecutives; the
// insert and edit codes are chosen by RecordErrorCode, except that InsertQuestion names the insert
// code itself, because its flag is not yet set while it runs.
constexpr std::int32_t kCardListCode = 0xB01A;
constexpr std::int32_t kCardInsertCode = 0x1B01A;
constexpr std::int32_t kCardEditCode = 0x1B01B;
constexpr std::int32_t kCardDeleteCode = 0x1B01C;
// Limits in characters, 200 for the wording and 1000 for the errands. The controls enforce them
// while typing; CheckQuestionData does not measure the length again.
constexpr int kContentLength = 200;
constexpr int kCardErrandsLength = 1000;
const QString kGridsHeight = QStringLiteral("GridsHeight");

// Kinds of statement, matched by the switch in BuildQueryText. As kList is 0, the list's kind
// joined with kRefresh is still 0x10000, the value the switch tests.
constexpr std::int32_t kList = 0;
constexpr std::int32_t kRefresh = 0x10000;
constexpr std::int32_t kOne = 0x20000;
constexpr std::int32_t kNewExecutive = 0x40000;
constexpr std::int32_t kNewQuestion = 0x40001;
constexpr std::int32_t kUpdate = 0x80000;
constexpr std::int32_t kDelete = 0x100000;

// The executives of the question: the list, one again, the deletion with its question and code.
const TPrerecordRows kExecutives{QStringLiteral("PRERECORDED_ERRAND_ID"),
                                 QStringLiteral("PRERECORDED_ERRANDS"),
                                 kList,
                                 kRefresh,
                                 kDelete,
                                 kCardListCode,
                                 kCardDeleteCode,
                                 &Rcsr::_strPrerecordedExecutiveDC};


} // namespace

// The record is held by reference and changed in place, so it must outlive the card. The base gets
// kExecutives, from which it learns the key field, the table, the statement kinds and the error
// codes of the list.
TPrerecordCQEditorForm::TPrerecordCQEditorForm(TPrerecordQuestionData& data, QWidget* owner, TIBDatabase* database,
                                               TIBTransaction* transaction)
    : TPrerecordListCard(data, kExecutives, owner, database, transaction, QStringLiteral("PrerecordedQuestionEditor")),
      data_(data)
{
    setObjectName(QStringLiteral("PrerecordCQEditorForm"));
    buildWindow();
    wireLookUps();
    // The grid has to exist by now, since BuildQueryText takes its order clause and key field from
    // ExecutivesGrid.
    OpenQueries(kExecutives.KeyField, false);
    // 0 hides the additional classification, 2 makes it obligatory in CheckQuestionData, and other
    // values leave it visible but optional.
    if (data_.ADD_CLASSIFY_REQ == 0) {
        // The row goes and the window is shorter by it: the lists below keep their height.
        auto* grid = qobject_cast<QGridLayout*>(QuestionBox->layout());
        // Measured while the row is still visible. With a label of 16, an edit of 24 and a spacing
        // of 6 the window loses 16 + 24 + 2 * 6 = 52 pixels. The max() keeps a negative spacing,
        // which a style without one uniform value can give, from reducing the sum.
        const int shrink = AddClassifyLabel->sizeHint().height() + AddClassifyEdit->sizeHint().height()
                           + 2 * std::max(0, grid->verticalSpacing());
        // Hidden widgets take no room in a grid layout, so rows 4 and 5 collapse and need not be
        // removed from it.
        AddClassifyLabel->setVisible(false);
        AddClassifyEdit->setVisible(false);
        // The window's least height follows the rows left before it is made shorter.
        grid->invalidate();
        layout()->activate();
        resize(width(), height() - shrink);
    }
    setWindowTitle(data_.HasId() ? Rcsr::_strPrerecordedQuestionEdit : Rcsr::_strPrerecordedQuestionAdd);
    // The code and the name edits share one lookup value and show its texts 0 and 1. A choice made
    // in either changes both, which is why both are always updated together.
    CodeEdit->SetData(&data_.QUESTION_ID);
    QuestionNameEdit->SetData(&data_.QUESTION_ID);
    AddClassifyEdit->SetData(&data_.ADD_CQ_CLASSIFY_ID);
    for (TLookUpEdit* edit : {CodeEdit, QuestionNameEdit, AddClassifyEdit})
        edit->UpdateText();
    // These two controls are not bound to the record: they get a copy here, and CheckQuestionData
    // copies their text back. Until then the record keeps the old wording and errands.
    ContentEdit->setText(data_.COMPL_QUESTION_CONTENT);
    ErrandsMemo->setPlainText(data_.ERRANDS);
}

void TPrerecordCQEditorForm::buildWindow()
{
    QuestionBox = new QGroupBox(_strQuestionBox, this);
    QuestionBox->setObjectName(QStringLiteral("QuestionBox"));
    // The lookup edits made here get no data yet; the constructor binds them with SetData after
    // the callbacks are wired.
    const auto lookUp = [this](const char* name) {
        auto* edit = new TLookUpEdit(QuestionBox);
        edit->setObjectName(QString::fromLatin1(name));
        edit->SetDefaultText(QStringLiteral("%"));
        return edit;
    };
    CodeEdit = lookUp("CodeEdit");
    CodeEdit->SetTextIndex(0);
    CodeEdit->SetAlignment(taCenter);
    CodeEdit->SetDataNeeded(true);
    QuestionNameEdit = lookUp("QuestionNameEdit");
    QuestionNameEdit->SetTextIndex(1);
    QuestionNameEdit->SetDataNeeded(true);
    ContentEdit = new TLazyEdit(QuestionBox);
    ContentEdit->setObjectName(QStringLiteral("ContentEdit"));
    ContentEdit->setMaxLength(kContentLength);
    AddClassifyEdit = lookUp("AddClassifyEdit");
    AddClassifyLabel = new QLabel(_strAddClassify, QuestionBox);
    AddClassifyLabel->setBuddy(AddClassifyEdit);

    // Created without a parent, like ErrandsPanel below: adding them to the splitter gives them
    // one, and the splitter in turn gets QuestionBox when it enters that box's layout.
    GridsPanel = new QGroupBox(_strExecutives);
    GridsPanel->setObjectName(QStringLiteral("GridsPanel"));
    GridsPanel->setMinimumHeight(ScaleValue(146));
    ExecutivesGrid = new TDBExtGrid(GridsPanel);
    ExecutivesGrid->setObjectName(QStringLiteral("ExecutivesGrid"));
    // BuildQueryText uses this name both as the column and as the parameter of the refresh
    // statement, so it must be a column of PRERECORDED_ERRANDS_VIEW.
    ExecutivesGrid->RecordIdFieldName = QStringLiteral("PRERECORDED_ERRAND_ID");
    ExecutivesGrid->DefaultQueriedFields = QStringLiteral("EXECUTIVE_OFFICIAL_NAME");
    ExecutivesGrid->DefaultSettingsPath = QStringLiteral("ExecutivesGrid");
    ExecutivesGrid->DynamicQueryFields = true;
    // Describes one column of the table below. Field names are plain ASCII and go through
    // fromLatin1; captions and hints hold Cyrillic in UTF-8 and need fromUtf8, otherwise they
    // would come out garbled.
    struct Col {
        const char* field;
        const char* caption;
        const char* hint;
        int width;
        bool visible;
        const char* expression;
        int sortPosition; // in the sort manager: the errands before the additional information
    };
    // The order here is the order of columns in the grid, while sortPosition orders them
    // separately in the sort manager. The executive's name and the errands start visible; the
    // other three can be switched on by the user.
    const Col columns[] = {
        {"EXECUTIVE_CODE", "Код", "Код виконавця", 45, false, "", 1},
        {"EXECUTIVE_OFFICIAL_NAME", "Керівник", "Прізвище та ініціали керівника", 120, false, "", 2},
        {"EXECUTIVE_NAME", "Назва виконавця", "Назва виконавця", 220, true, "", 3},
        {"ADD_CE_INFO", "Додатково", "Додаткова інформація про виконавця", 170, false, "ADD_CE_INFO", 5},
        {"ERRANDS", "Доручення", "Персональні доручення", 260, true, "ERRANDS", 4},
    };
    for (const Col& c : columns) {
        TDBExtGridColumn* column = ExecutivesGrid->AddColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.caption),
                                                             QString::fromLatin1(c.expression), c.width);
        column->Title.Hint = QString::fromUtf8(c.hint);
        column->SetVisible(c.visible);
        column->SetMgrSortIndex(c.sortPosition);
        if (QLatin1String(c.field) == QLatin1String("EXECUTIVE_CODE"))
            column->Alignment = taCenter;
        // The name cannot be switched off, so a row always shows whose it is.
        if (QLatin1String(c.field) == QLatin1String("EXECUTIVE_NAME"))
            column->SetCanBeHide(false);
    }
    BuildRows(ExecutivesGrid, GridsPanel);

    ErrandsPanel = new QWidget;
    ErrandsPanel->setObjectName(QStringLiteral("ErrandsPanel"));
    ErrandsPanel->setMinimumHeight(ScaleValue(71));
    ErrandsMemo = new TLazyMemo(ErrandsPanel);
    ErrandsMemo->setObjectName(QStringLiteral("ErrandsMemo"));
    // Tab is typed into the text instead of moving the focus. The keyboard way out is
    // LeaveMemoByKey in eventFilter, which works only because the filter is installed on the memo
    // here.
    ErrandsMemo->setTabChangesFocus(false);
    ErrandsMemo->installEventFilter(this);
    ErrandsMemo->SetMaxLength(kCardErrandsLength);
    auto* errands = new QVBoxLayout(ErrandsPanel);
    errands->setContentsMargins(0, 0, 0, 0);
    errands->addWidget(BuddyLabel(ErrandsPanel, _strGeneralErrands, ErrandsMemo));
    errands->addWidget(ErrandsMemo, 1);

    ResolutionSplitter = new QSplitter(Qt::Vertical);
    ResolutionSplitter->setObjectName(QStringLiteral("ResolutionSplitter"));
    rz::forms::KeepPanes(ResolutionSplitter);
    ResolutionSplitter->addWidget(GridsPanel);
    ResolutionSplitter->addWidget(ErrandsPanel);
    // Extra height goes to the executives' pane; the errands' pane keeps the default factor of 0.
    ResolutionSplitter->setStretchFactor(0, 1);

    auto* grid = new QGridLayout(QuestionBox);
    const auto label = [this](const ResourceString& text, QWidget* buddy) {
        return BuddyLabel(QuestionBox, text, buddy);
    };
    // Labels and edits alternate by rows. Rows 4 and 5 are the classification pair that the
    // constructor may hide, so its height calculation counts on them being exactly one label and
    // one edit.
    grid->addWidget(label(_strBaseQuestion, CodeEdit), 0, 0, 1, 2);
    grid->addWidget(CodeEdit, 1, 0);
    grid->addWidget(QuestionNameEdit, 1, 1);
    grid->addWidget(label(_strContent, ContentEdit), 2, 0, 1, 2);
    grid->addWidget(ContentEdit, 3, 0, 1, 2);
    grid->addWidget(AddClassifyLabel, 4, 0, 1, 2);
    grid->addWidget(AddClassifyEdit, 5, 0, 1, 2);
    grid->addWidget(ResolutionSplitter, 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // Only the splitter's row stretches, which keeps the entry rows at their natural height when
    // the window grows.
    grid->setRowStretch(6, 1);
    CodeEdit->setMaximumWidth(ScaleValue(90));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(QuestionBox, 1);
    // acCommit and acCancel are null until this call fills them, so the shortcut below and the use
    // of acCancel in eventFilter depend on it.
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    acCommit->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    acCommit->setProperty("HelpContext", 999);
    // The full size, with the classification row. The constructor takes that row's height off
    // afterwards when it is not wanted.
    resize(ScaleValue(560), ScaleValue(460));
}

// Read anew each time a lookup opens, so it follows the pre-record's current value. A question
// without a pre-record gives an empty Variant.
Variant TPrerecordCQEditorForm::prerecordDepartment() const
{
    return data_.Prerecord ? data_.Prerecord->DEPARTMENT_INFO_ID.Key : Variant();
}

void TPrerecordCQEditorForm::wireLookUps()
{
    const auto questions = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        // Keeps the name as it was before the choice. OnAfterSelectData needs it to tell wording
        // that merely repeats the old name from wording the user typed.
        prevQuestionName_ = data_.QUESTION_ID.GetText(1);
        auto questions = std::make_unique<TQuestionsLookUp>(this, Database, edit);
        questions->DepartmentId = prerecordDepartment();
        lookUp = std::move(questions);
    };
    CodeEdit->OnSelectData = questions;
    QuestionNameEdit->OnSelectData = questions;
    // The directory gets the key now in the edit, or an empty Variant when the edit has no data.
    const auto handbook = [this](TLookUpEditData* data) {
        OpenCategoryItemsHandbook(this, 5, data ? data->Key : Variant(), nullptr);
    };
    CodeEdit->OnLookUpDirectory = handbook;
    QuestionNameEdit->OnLookUpDirectory = handbook;
    // The wording follows the chosen base question until the user typed wording of their own.
    CodeEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        if (!changed)
            return;
        // With the old name "A" and the wording "A" or nothing, choosing "B" makes the wording
        // "B"; the wording "A, second floor" stays as it is.
        const QString content = ContentEdit->text();
        if (content.isEmpty() || content == prevQuestionName_)
            ContentEdit->setText(data_.QUESTION_ID.GetText(1));
        // Both edits are redrawn whichever of them was used, as they show two texts of the same
        // value.
        CodeEdit->UpdateText();
        QuestionNameEdit->UpdateText();
    };
    QuestionNameEdit->OnAfterSelectData = CodeEdit->OnAfterSelectData;
    // A chosen question fills the name edit as well, so the focus skips it and goes to the
    // wording. Without a choice the usual next control is kept.
    CodeEdit->OnGetNextControl = [this](QObject*, QWidget*& next) {
        if (data_.QUESTION_ID.HasValue())
            next = ContentEdit;
    };
    // The classification is offered for the pre-record's department, taken at the moment the list
    // is opened.
    AddClassifyEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto classify = std::make_unique<TAddCQClassifyLookUp>(this, Database, edit);
        classify->DepartmentId = prerecordDepartment();
        lookUp = std::move(classify);
    };
    AddClassifyEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
        TDBFormFilter filter(nullptr, false);
        if (data)
            filter.Key = data->Key;
        OpenWindowByCode(wcAddComplQuestionClassify, this, true, &filter, nullptr, nullptr, false);
    };
}

// The flag, not HasId(), decides: a question stored by this card has an id too, yet its later
// errors still carry the insert code.
std::int32_t TPrerecordCQEditorForm::RecordErrorCode() const { return questionInserted_ ? kCardInsertCode : kCardEditCode; }

// The filter conditions, joins and extra condition are ignored, for the list depends on its
// question alone. An unknown kind yields an empty string.
QString TPrerecordCQEditorForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                               TFilterConditions, TJoins, const QString&)
{
    switch (queryKind.Code()) {
    case kList: {
        // The question's id goes into the text as a number made by VarToId, so this statement
        // needs no parameter to be bound.
        QString text = QStringLiteral("SELECT ") + fields
                       + QStringLiteral(" FROM PRERECORDED_ERRANDS_VIEW WHERE PRERECORDED_QUESTION_ID=")
                       + QString::number(VarToId(data_.Id));
        const QString order = orderBy == TOrderBy::With ? ExecutivesGrid->GetOrderByClause() : QString();
        if (!order.isEmpty())
            text += u' ' + order;
        return text;
    }
    case kRefresh:
        // Rereads one row by its key: WHERE PRERECORDED_ERRAND_ID=:PRERECORDED_ERRAND_ID, the
        // parameter bearing the name of the key field.
        return QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM PRERECORDED_ERRANDS_VIEW WHERE ")
               + ExecutivesGrid->RecordIdFieldName + QStringLiteral("=:") + ExecutivesGrid->RecordIdFieldName;
    case kOne:
        return QStringLiteral("SELECT * FROM PRERECORDED_ERRANDS_VIEW WHERE PRERECORDED_ERRAND_ID=:ID");
    case kNewExecutive:
        // Both insertions select from a procedure, so the new key comes back as a row: EditRow
        // reads PRERECORDED_ERRAND_ID from it, and InsertQuestion names PRERECORDED_QUESTION_ID to
        // InsertRecord.
        return QStringLiteral("SELECT * FROM COMPL$INSPRERECORDEDERRAND(:PRERECORDID,:PRERECORDEDQUESTIONID,:EXECUTIVEID,"
                              ":ADDINFO,:ERRANDS)");
    case kNewQuestion:
        return QStringLiteral("SELECT * FROM COMPL$INSPRERECORDEDQUESTION(:PRERECORDID,:QUESTIONID,:CONTENT,"
                              ":ADDCLASSIFYID,:ERRANDS)");
    case kUpdate:
        return QStringLiteral("UPDATE PRERECORDED_ERRANDS SET EXECUTIVE_ID=:EXECUTIVEID,ADD_CE_INFO=:ADDINFO,"
                              "ERRANDS=:ERRANDS WHERE PRERECORDED_ERRAND_ID=:ID");
    case kDelete:
        return QStringLiteral("DELETE FROM PRERECORDED_ERRANDS WHERE PRERECORDED_ERRAND_ID=:ID");
    default:
        return QString();
    }
}

void TPrerecordCQEditorForm::LoadCardSettings(TBaseRegistryController& s)
{
    // The height is stored unscaled and scaled again here. A missing, unreadable, zero or negative
    // value leaves the layout's own division.
    std::int32_t height = 0;
    if ((GetSaveFlags() & sfSize) && s.ValueExists(kGridsHeight) && s.ReadIntegerDef(kGridsHeight, height, 0)
        && height > 0) {
        // Before the first layout the splitter may have no height, and 300 stands in. At a scale
        // of 1 a stored 180 then gives 180 and 120, while 260 gives 260 and 71, the least height
        // of the errands' pane.
        const int total = ResolutionSplitter->height() > 0 ? ResolutionSplitter->height() : ScaleValue(300);
        const int grids = std::max(ScaleValue(height), GridsPanel->minimumHeight());
        ResolutionSplitter->setSizes({grids, std::max(total - grids, ErrandsPanel->minimumHeight())});
    }
}

// Written in unscaled units, so the value read back fits a screen of another scale.
void TPrerecordCQEditorForm::SaveCardSettings(std::uint8_t flags, TBaseRegistryController& s)
{
    if (flags & sfSize)
        s.WriteInteger(kGridsHeight, UnscaleValue(GridsPanel->height()));
}

bool TPrerecordCQEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    // An event used up as a leaving key must not reach the memo, hence true. Other events go on to
    // the base class.
    if (watched == ErrandsMemo && LeaveMemoByKey(event, acCancel, ExecutivesGrid, Qt::OtherFocusReason))
        return true;
    return TDBExtForm::eventFilter(watched, event);
}

// Checks in the order of the controls and stops at the first failure, with the message leading to
// the control concerned. The record is filled along the way, so what was checked earlier is
// already copied when a later check refuses.
bool TPrerecordCQEditorForm::CheckQuestionData(int mode)
{
    if (!data_.QUESTION_ID.HasValue()) {
        ShowMessageBox(this, Rcsr::_strPrerecordedQuestionEM1, MB_OK | MB_ICONERROR, CodeEdit);
        return false;
    }
    // Trimmed before the test, so wording of spaces alone counts as empty.
    const QString content = ContentEdit->text().trimmed();
    if (content.isEmpty()) {
        ShowMessageBox(this, Rcsr::_strPrerecordedQuestionEM2, MB_OK | MB_ICONERROR, ContentEdit);
        return false;
    }
    data_.COMPL_QUESTION_CONTENT = content;
    if (data_.ADD_CLASSIFY_REQ == 2 && !data_.ADD_CQ_CLASSIFY_ID.HasValue()) {
        ShowMessageBox(this, Rcsr::_strPrerecordedQuestionEM16, MB_OK | MB_ICONERROR, AddClassifyEdit);
        return false;
    }
    // Errands are optional and lose only their trailing blanks; an indented first line stays.
    data_.ERRANDS = rz::reception::TrimmedRight(ErrandsMemo->toPlainText());
    // Mode 1 ends with the checks. In other modes the answer also depends on InsertQuestion, which
    // succeeds at once for a question that has an id.
    return mode == 1 || InsertQuestion();
}

// May be called before every action on the executives: a question with an id is not inserted
// again.
bool TPrerecordCQEditorForm::InsertQuestion()
{
    if (data_.HasId())
        return true;
    if (!WorkQuery)
        return false;
    const QString statement = BuildQueryText({}, TOrderBy::Without, TQueryKind::FromCode(kNewQuestion),
                                             TFilterConditions::Without, TJoins::OfVisibleColumns, {});
    // Keys and errands that may be missing pass through KeyOrNull and TextOrNull. The wording is
    // set as plain text, because CheckQuestionData has already refused an empty one.
    const auto params = [this](TIBQuery& q) {
        q.ParamByName(QStringLiteral("PRERECORDID"))
            .SetValue(data_.Prerecord ? rz::reception::KeyOrNull(data_.Prerecord->Id) : Variant::Null());
        q.ParamByName(QStringLiteral("QUESTIONID")).SetValue(rz::reception::KeyOrNull(data_.QUESTION_ID.Key));
        q.ParamByName(QStringLiteral("CONTENT")).SetAsString(data_.COMPL_QUESTION_CONTENT);
        q.ParamByName(QStringLiteral("ADDCLASSIFYID")).SetValue(rz::reception::KeyOrNull(data_.ADD_CQ_CLASSIFY_ID.Key));
        q.ParamByName(QStringLiteral("ERRANDS")).SetValue(rz::reception::TextOrNull(data_.ERRANDS));
    };
    if (!InsertRecord(statement, QStringLiteral("PRERECORDED_QUESTION_ID"), params, kCardInsertCode))
        return false;
    // Set only after success, so a failed insertion can be tried again and is still treated as
    // new.
    questionInserted_ = true;
    return true;
}

// The executives need their question: it is checked and, when new, stored first.
bool TPrerecordCQEditorForm::RowsReady(TDBActionClass) { return CheckQuestionData(2); }

bool TPrerecordCQEditorForm::CheckCard(int mode) { return CheckQuestionData(mode); }

// The record's state flag: a question whose executives were written is changed for its caller,
// even when none of its own fields is.
void TPrerecordCQEditorForm::RowsChanged()
{
    data_.QuestionFlag = 1;
    data_.Changed = true;
}

// Adds or changes one executive: read the row when editing, show the editor, write, refresh the
// list. The question must have its id by now, which RowsReady provides through CheckQuestionData.
void TPrerecordCQEditorForm::EditRow(bool add)
{
    TPrerecordExecutiveData executive;
    executive.Question = &data_;
    TIBQuery* q = WorkQuery->Query();
    if (!add) {
        Variant id;
        ExecutivesGrid->GetRecordId(id);
        if (id.IsEmptyOrNull())
            return;
        // The row is read again by its key with all columns, as the grid's statement selects just
        // the fields the grid asks for. A failed read ends the action before the editor opens.
        if (!rz::lookups::RunCardListStatement(this, q, RecordErrorCode(), [&](TIBQuery*) {
            q->SetSQLText(BuildQueryText({}, TOrderBy::Without, TQueryKind::FromCode(kOne), TFilterConditions::Without,
                                         TJoins::OfVisibleColumns, {}));
            q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(id));
            q->Open();
            executive.Id = Variant(VarToId(id));
            executive.EXECUTIVE_ID.Key = q->FieldByName(QStringLiteral("EXECUTIVE_ID")).Value();
            executive.EXECUTIVE_ID.Text = q->FieldByName(QStringLiteral("EXECUTIVE_NAME")).AsString();
            executive.ADD_CE_INFO = q->FieldByName(QStringLiteral("ADD_CE_INFO")).AsString();
            executive.ERRANDS = q->FieldByName(QStringLiteral("ERRANDS")).AsString();
        }))
            return;
        // Taken after the fields are filled, so that IsModified() compares the user's entries with
        // the stored row.
        executive.SaveOriginal();
    }
    // Any answer but 1, or an editor accepted without changes, writes nothing.
    if (ShowPrerecordExecutiveEditor(executive, this, Database, Transaction) != 1 || !executive.IsModified())
        return;
    try {
        // The same query may still hold the row read above, so it is closed before its text is
        // replaced.
        q->Close();
        q->SetSQLText(BuildQueryText({}, TOrderBy::Without, TQueryKind::FromCode(add ? kNewExecutive : kUpdate),
                                     TFilterConditions::Without, TJoins::OfVisibleColumns, {}));
        // An insertion names the pre-record and the question; an update finds its row by ID and
        // leaves that link alone. The three parameters after the branch exist in both statements.
        if (add) {
            q->ParamByName(QStringLiteral("PRERECORDID"))
                .SetValue(data_.Prerecord ? rz::reception::KeyOrNull(data_.Prerecord->Id) : Variant::Null());
            q->ParamByName(QStringLiteral("PRERECORDEDQUESTIONID")).SetAsInteger(VarToId(data_.Id));
        } else {
            q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(executive.Id));
        }
        q->ParamByName(QStringLiteral("EXECUTIVEID")).SetValue(rz::reception::KeyOrNull(executive.EXECUTIVE_ID.Key));
        q->ParamByName(QStringLiteral("ADDINFO")).SetValue(rz::reception::TextOrNull(executive.ADD_CE_INFO));
        q->ParamByName(QStringLiteral("ERRANDS")).SetValue(rz::reception::TextOrNull(executive.ERRANDS));
        // The insertion is a SELECT that returns the new key and must be opened and read; the
        // update returns no rows and is executed.
        if (add) {
            q->Open();
            executive.Id = Variant(q->FieldByName(QStringLiteral("PRERECORDED_ERRAND_ID")).AsInteger());
            q->Close();
        } else {
            q->ExecSQL();
        }
    } catch (const EIBError& error) {
        // The transaction belongs to the caller, so the error is reported without a rollback here,
        // and the question is not marked as changed.
        q->Close();
        ProcessDatabaseError(LocalDataModule, error, RecordErrorCode(), this, {}, true);
        return;
    }
    RowsChanged();
    RefreshRecords(executive.Id, this, add);
}

