/*
 * Builds the questions page of the appeal card and runs its commands. The page keeps little of its
 * own: widgets, actions, queries and rights live in the card, and Build fills the card's pointers
 * that the other methods use. The list is read through questionsQuery_, while the commands run
 * their statements on mainQuery_, so the list stays open under them. Adding, editing, copying and
 * deleting share one path: check the rights and the current row, set the savepoint, write, mark
 * the appeal as changed and refresh the list. A question number given before the card is shown
 * steers the first readings, until CardShown or a reading on the visible card clears it.
 */
#include "appeals/card/ComplaintQuestionsPage.h"

#include "appeals/register/ComplaintsRegisterColumns.h"

#include "lookups/DocumentCardLists.h"
#include "properties/AddPropertyColumns.h"
#include "appeals/card/ComplaintChecks.h"
#include "appeals/card/ComplaintEditorForm.h"
#include "filters/Localfilters.h"

#include "appeals/card/Acsr.h"
#include "appeals/card/ComplaintCardStatements.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/Dbfsa.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/IBError.h"
#include "lookups/ListLookUps.h"
#include "settings/RecordActionsLog.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"

#include <QAction>
#include <QActionGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>




using namespace ComplaintCardStatements;

namespace {

const ResourceString _strAddQuestion{"ComplaintEditor", "Додати"};
const ResourceString _strAddQuestionHint{"ComplaintEditor", "Додати питання звернення"};
const ResourceString _strEditQuestion{"ComplaintEditor", "Редагувати"};
const ResourceString _strEditQuestionHint{"ComplaintEditor", "Змінити питання звернення"};
const ResourceString _strDuplicateQuestion{"ComplaintEditor", "Дублювати"};
const ResourceString _strDuplicateQuestionHint{"ComplaintEditor", "Дублювати питання звернення"};
// Stands as the title of the comment box only while Build runs: checking acShowComplNote at its
// end puts that action's text there instead.
const ResourceString _strComment{"ComplaintEditor", "Коментар до звернення"};
// This text and the next serve twice, as the items of the memos' context menu and as the title of
// the comment box.
const ResourceString _strShowNote{"ComplaintEditor", "Коментар"};
const ResourceString _strShowQuestion{"ComplaintEditor", "Зміст поточного питання"};

} // namespace

// Creates the widgets and actions and leaves their pointers in the card; no data is read here. Qt
// parents own what is created, the sheet being a child of the card. Meant for a single call, since
// a second one would create another set and overwrite the pointers to the first.
QWidget* TComplaintQuestionsPage::Build()
{
    auto* sheet = new QWidget(&card_);
    sheet->setObjectName(QStringLiteral("QuestionsSheet"));
    auto* layout = new QVBoxLayout(sheet);
    card_.QuestionsGrid = new TDBExtGrid(sheet);
    card_.QuestionsGrid->setObjectName(QStringLiteral("QuestionsGrid"));
    // The fields here and in DefaultQueriedFields carry the alias Q, so the statement built for
    // kQuestions has to name the questions table that way. Delete later finds the state under its
    // own alias, QUESTION_STATE.
    card_.QuestionsGrid->RecordIdFieldName = QStringLiteral("Q.COMPL_QUESTION_ID");
    // The state as stored is read for the deletion check, whether its column (which shows the
    // state's code) is shown or not.
    card_.QuestionsGrid->DefaultQueriedFields =
        QStringLiteral("Q.DIRECTLY_BY_PERSONAL_RECEPTION,Q.COMPL_QUESTION_STATE AS QUESTION_STATE");
    card_.QuestionsGrid->DefaultSettingsPath = QStringLiteral("Grid");
    // The same columns as the register's questions list, with their codes and pictures.
    DeclareComplaintQuestionColumns(card_.QuestionsGrid);
    // Has to follow the declaration of the columns: the FindExtColumn result below is used without
    // a check, so the content column must exist by then.
    ShowEveryQuestionDateAsDay(card_.QuestionsGrid);
    // The comment area and the titles of the linked windows read the question's content.
    FindExtColumn(card_.QuestionsGrid, QStringLiteral("COMPL_QUESTION_CONTENT"))->SetCanBeHide(false);
    // The spare columns show properties of the questions of appeals' journals.
    AddAddPropertyColumns(card_.QuestionsGrid, 3, card_.LocalDataModule ? card_.LocalDataModule->Database() : nullptr,
                          4, 1);
    DeclareComplaintQuestionOfficialColumn(card_.QuestionsGrid);
    layout->addWidget(card_.QuestionsGrid, 1);

    // The questions answer the register's keys for its appeals: F6, F4 and Ctrl+Alt+F6 (the
    // delete, the framework's own command, has F8).
    card_.acAddQuestion = CreateDialogAction(&card_, "acAddQuestion", _strAddQuestion, _strAddQuestionHint,
                                             rz::forms::ShortCutFromText(Dbfsa::_strAddRecordShortCut));
    card_.acEditQuestion = CreateDialogAction(&card_, "acEditQuestion", _strEditQuestion, _strEditQuestionHint,
                                              rz::forms::ShortCutFromText(Dbfsa::_strEditRecordShortCut));
    card_.acDuplicateQuestion = CreateDialogAction(&card_, "acDuplicateQuestion", _strDuplicateQuestion,
                                                   _strDuplicateQuestionHint,
                                                   rz::forms::ShortCutFromText(Dbfsa::_strDuplicateRecordShortCut));
    // The handlers hold this page object, but the connections end with the card or the action. The
    // page object must therefore live as long as these actions can fire.
    QObject::connect(card_.acAddQuestion, &QAction::triggered, &card_, [this] { RecordAction(TQuestionAction::Add); });
    QObject::connect(card_.acEditQuestion, &QAction::triggered, &card_, [this] { RecordAction(TQuestionAction::Edit); });
    QObject::connect(card_.acDuplicateQuestion, &QAction::triggered, &card_,
            [this] { RecordAction(TQuestionAction::Duplicate); });
    auto* buttons = new QHBoxLayout;
    card_.AddButton = new QPushButton(sheet);
    card_.AddButton->setObjectName(QStringLiteral("AddButton"));
    card_.EditButton = new QPushButton(sheet);
    card_.EditButton->setObjectName(QStringLiteral("EditButton"));
    card_.DeleteButton = new QPushButton(sheet);
    card_.DeleteButton->setObjectName(QStringLiteral("DeleteButton"));
    // The delete, the action log and the count are the generic record commands, bound to this
    // card so that they act on its questions whichever window is active.
    card_.acDeleteQuestion = new TDBFDeleteRecord(&card_);
    card_.acDeleteQuestion->setObjectName(QStringLiteral("acDeleteQuestion"));
    card_.acRecordActionsList = new TDBFRecordActionsList(&card_);
    card_.acRecordActionsList->setObjectName(QStringLiteral("acRecordActionsList"));
    card_.acRecordsCount = new TDBFRecordsCount(&card_);
    card_.acRecordsCount->setObjectName(QStringLiteral("acRecordsCount"));
    for (TDBFCustomAction* action : std::initializer_list<TDBFCustomAction*>{card_.acDeleteQuestion, card_.acRecordActionsList,
                                                                             card_.acRecordsCount}) {
        action->SetTargetForm(&card_);
        card_.addAction(action);
    }
    // Must run before the two help contexts are set, because those lines go through the manager
    // pointers handed over here.
    rz::pickers::NewGridActions(&card_, card_.QuestionsGrid, card_.acColManager, card_.acSortManager);
    card_.acColManager->HelpContext = 1013;
    card_.acSortManager->HelpContext = 1023;
    BindActionButton(card_.AddButton, card_.acAddQuestion);
    BindActionButton(card_.EditButton, card_.acEditQuestion);
    BindActionButton(card_.DeleteButton, card_.acDeleteQuestion);
    buttons->addWidget(card_.AddButton);
    buttons->addWidget(card_.EditButton);
    buttons->addWidget(card_.DeleteButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    card_.CommentBox = new QGroupBox(_strComment, sheet);
    card_.CommentBox->setObjectName(QStringLiteral("CommentBox"));
    auto* comment = new QVBoxLayout(card_.CommentBox);
    card_.NoteMemo = new TLazyMemo(card_.CommentBox);
    card_.NoteMemo->setObjectName(QStringLiteral("NoteMemo"));
    // The comment column holds 1000 characters: no more can be typed or pasted.
    card_.NoteMemo->SetMaxLength(1000);
    // Shares the box with NoteMemo, with one of the two visible at a time. It is read-only because
    // it merely mirrors the content of the current row; the text is changed through the question
    // card.
    card_.QuestionContentEdit = new TLazyMemo(card_.CommentBox);
    card_.QuestionContentEdit->setObjectName(QStringLiteral("QuestionContentEdit"));
    card_.QuestionContentEdit->setReadOnly(true);
    card_.QuestionContentEdit->hide();
    comment->addWidget(card_.NoteMemo);
    comment->addWidget(card_.QuestionContentEdit);
    card_.CommentBox->setMinimumHeight(card_.ScaleValue(60));
    card_.CommentBox->resize(card_.CommentBox->width(), card_.ScaleValue(100));
    layout->addWidget(card_.CommentBox);

    card_.acShowComplNote = new QAction(_strShowNote, &card_);
    card_.acShowComplNote->setObjectName(QStringLiteral("acShowComplNote"));
    card_.acShowCurrentQuestion = new QAction(_strShowQuestion, &card_);
    card_.acShowCurrentQuestion->setObjectName(QStringLiteral("acShowCurrentQuestion"));
    // The exclusive group keeps one of the two views chosen, so ChangeCommentState can look at
    // acShowComplNote alone and take "not checked" to mean the question's content.
    auto* group = new QActionGroup(&card_);
    group->setExclusive(true);
    for (QAction* action : {card_.acShowComplNote, card_.acShowCurrentQuestion}) {
        action->setCheckable(true);
        group->addAction(action);
        // A switch toggles both actions, one off and one on. Answering just the one that goes on
        // runs the change once per switch.
        QObject::connect(action, &QAction::toggled, &card_, [this](bool on) {
            if (on)
                ChangeCommentState();
        });
    }
    // Comes after the connections and after both memos exist, since it fires ChangeCommentState at
    // once and so sets the first visibility and title. The questions query may still be absent at
    // this point; ShowCurrentQuestion allows for that.
    card_.acShowComplNote->setChecked(true);
    // Both memos get both actions, so the user can switch back from whichever one is showing.
    for (QWidget* memo : {static_cast<QWidget*>(card_.NoteMemo), static_cast<QWidget*>(card_.QuestionContentEdit)}) {
        memo->setContextMenuPolicy(Qt::ActionsContextMenu);
        memo->addAction(card_.acShowComplNote);
        memo->addAction(card_.acShowCurrentQuestion);
    }
    // RecordAction compares the current tab with card_.QuestionsSheet, which is not assigned here:
    // the caller has to keep the returned pointer there, or the question commands do nothing.
    return sheet;
}

// Shows the memo of the checked action, titles the box with that action's text between two spaces,
// and reloads the question's content so that the view just opened matches the current row.
void TComplaintQuestionsPage::ChangeCommentState()
{
    const bool note = card_.acShowComplNote->isChecked();
    card_.NoteMemo->setVisible(note);
    card_.QuestionContentEdit->setVisible(!note);
    card_.CommentBox->setTitle(QStringLiteral(" ") + (note ? card_.acShowComplNote : card_.acShowCurrentQuestion)->text() + QStringLiteral(" "));
    ShowCurrentQuestion();
}

// Needs the questions query to exist. Database errors are handled here and not passed on, so a
// caller cannot tell from the return that the reading failed.
void TComplaintQuestionsPage::Read(const Variant& key, bool rebuild)
{
    TIBQuery* q = card_.questionsQuery_->Query();
    try {
        // A rebuild takes up the grid's present columns, because the SQL text is composed from
        // them. A plain refresh keeps the old text and parameters, so after a change of columns
        // the caller must ask for a rebuild.
        const bool reopen = rebuild || !q->Active();
        if (reopen) {
            q->Close();
            const QString fields = card_.QuestionsGrid->GetQueryFields();
            q->SetSQLText(card_.BuildQueryText(fields, TOrderBy::With, TQueryKind::FromCode(card_.kQuestions),
                                               TFilterConditions::Without, TJoins::OfVisibleColumns, QString()));
            card_.SetQueryParams(q, TQueryKind::FromCode(card_.kQuestions), Variant(), Variant());
            q->Open();
        } else {
            q->Refresh();
        }
        // The question the card was opened for wins over the caller's key on a reopening that
        // returned rows. With firstQuestion_ 57 and key 12, a reopening goes to 57 and a refresh
        // goes to 12. An empty list leaves 57 waiting for the next reopening.
        const bool pending = reopen && firstQuestion_ != 0 && !q->IsEmpty();
        const Variant target = pending ? Variant(firstQuestion_) : key;
        // While the card is still hidden the number is kept, as several readings may come before
        // it appears and each reopening must land on the same question.
        if (pending && card_.isVisible())
            firstQuestion_ = 0;
        if (!target.IsEmptyOrNull() && !q->IsEmpty()) {
            q->Locate(QStringLiteral("COMPL_QUESTION_ID"), target);
            // For the pending question the focus is set even on a hidden card, so that the list is
            // the active control when the card appears. Later readings take the focus only if the
            // grid can be seen and used, which keeps a refresh from pulling it to a hidden page.
            if (pending || (card_.isVisible() && card_.QuestionsGrid->isVisible() && card_.QuestionsGrid->isEnabled()))
                card_.QuestionsGrid->setFocus();
        }
    } catch (const EIBError& e) {
        ProcessDatabaseError(card_.LocalDataModule, e, ComplaintCardStatements::kReadContext, &card_, {},
                             card_.isVisible());
    }
}

// Call once the card is on the screen. If the list is not open by then, for instance after a
// failed reading, the number stays and the next successful reopening with rows still goes to it.
void TComplaintQuestionsPage::CardShown()
{
    // Shown on its question, the card forgets it once the list was read.
    if (card_.questionsQuery_ && card_.questionsQuery_->Query()->Active())
        firstQuestion_ = 0;
}

// Copies the content of the current row into the read-only memo, also while that memo is hidden.
// With no query, no rows, no current row or a null content the text becomes empty, so nothing of
// the previous question remains.
void TComplaintQuestionsPage::ShowCurrentQuestion()
{
    QString content;
    if (card_.questionsQuery_) {
        TIBQuery* q = card_.questionsQuery_->Query();
        if (q->Active() && !q->IsEmpty() && q->RecNo() >= 1)
            if (TField* field = q->FindField(QStringLiteral("COMPL_QUESTION_CONTENT")); field && !field->IsNull())
                content = field->AsString();
    }
    card_.QuestionContentEdit->setPlainText(content);
}

// Call after the list or the card's read-only state changes. With rows in a read-only card the log
// and editing remain while delete, add and duplicate go off; with an empty list in a changeable
// card only adding remains.
void TComplaintQuestionsPage::UpdateRecordActions()
{
    TIBQuery* questions = card_.questionsQuery_ ? card_.questionsQuery_->Query() : nullptr;
    const bool rows = questions && questions->Active() && !questions->IsEmpty();
    if (rows)
        card_.SupportedActions.Add<TDBFRecordActionsList>();
    else
        card_.SupportedActions.Remove<TDBFRecordActionsList>();
    if (rows && !card_.readOnly_)
        card_.SupportedActions.Add<TDBFDeleteRecord>();
    else
        card_.SupportedActions.Remove<TDBFDeleteRecord>();
    // The commands are asked to update after the supported set was changed, so that they see the
    // new set. The pointers are empty until Build has run; Build creates both, so one check serves
    // for the two.
    if (card_.acDeleteQuestion) {
        card_.acDeleteQuestion->Update();
        card_.acRecordActionsList->Update();
    }
    // The question card belongs to its own subsystem: until it is there, questions are listed
    // only. A question is added or copied in an appeal that may change; any listed question
    // opens, with what the user's rights allow there (seeing it, handing it over, its tasks, its
    // control and closing), also when the appeal's own fields are read-only.
    if (card_.acAddQuestion) {
        const bool questionCard = ShowComplQuestionEditor.IsRegistered();
        card_.acAddQuestion->setEnabled(questionCard && !card_.readOnly_);
        card_.acEditQuestion->setEnabled(questionCard && rows);
        card_.acDuplicateQuestion->setEnabled(questionCard && rows && !card_.readOnly_);
    }
}

// Runs adding, editing and copying through the question card. The conditions are checked again
// here, whatever state the actions were last given, and a command that does not apply ends
// silently.
void TComplaintQuestionsPage::RecordAction(TQuestionAction action)
{
    if (card_.PageControl->currentWidget() != card_.QuestionsSheet || !ShowComplQuestionEditor.IsRegistered())
        return;
    if (card_.readOnly_ && action != TQuestionAction::Edit)
        return;
    TIBQuery* questions = card_.questionsQuery_->Query();
    const bool rows = questions->Active() && !questions->IsEmpty();
    if (action != TQuestionAction::Add && !rows)
        return;
    card_.QuestionsGrid->clearSelection();
    // The key is taken before the confirmation and before the appeal is stored, so the command
    // stays with the question the user chose even if the list is read again meanwhile.
    const Variant current =
        rows ? questions->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).AsVariant() : Variant::Null();
    if (action == TQuestionAction::Duplicate && GetApplicationSettings().Confirmations.DuplicateRecord
        && ShowMessageBox(&card_, Acsr::_strComplQuestionDupC, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    // A question refers to its appeal: a new appeal is stored first.
    if (!card_.StoreNewComplaint(false))
        return;
    TComplQuestionData question;
    question.SetComplaint(card_.complaint_.get());
    // Follows the user's rights to the document and not the card's readOnly_, so a question can
    // open for change in a card whose own fields are locked.
    question.ReadOnly = !(card_.rights_ & kDocumentChangeRights);
    TIBQuery* q = card_.mainQuery_->Query();
    const std::int32_t context = card_.inserted_ ? kAddContext : kChangeContext;
    Variant key = action == TQuestionAction::Edit ? current : Variant::Null();
    bool copied = false;
    try {
        if (action == TQuestionAction::Duplicate) {
            // The statement is opened and not merely executed, because it returns the key of the
            // copy it makes. The query is closed again before ReadComplQuestion uses it for that
            // key.
            q->Close();
            q->SetSQLText(card_.BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(kDuplicateQuestion),
                                         TFilterConditions::Without, TJoins::All, QString()));
            q->ParamByName(QStringLiteral("COMPLQUESTIONID")).SetValue(current);
            q->Open();
            key = q->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).AsVariant();
            q->Close();
            if (key.IsEmptyOrNull())
                return;
            // The copy stands in the card's transaction whatever becomes of its question card:
            // the appeal has something to commit.
            copied = true;
            card_.complaint_->Changed = true;
        }
        // An added question has no key, so nothing is read and it enters the editor with just its
        // appeal and the read-only mark. A copy is read like an edited question, but under its new
        // key and without SaveOriginal.
        if (!key.IsEmptyOrNull()) {
            ComplaintCardStatements::ReadComplQuestion(q, key, question);
            if (action == TQuestionAction::Edit)
                question.SaveOriginal();
        }
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(card_.LocalDataModule, e, context, &card_, {}, true);
        return;
    }
    // The savepoint comes after the copy: a question card left without OK takes back its own
    // work, and the copy stays.
    if (!card_.SetRoradozurOavepoint())
        return;
    // The editor works in the card's own transaction, so what it writes there falls under the
    // savepoint just set.
    const int result = ShowComplQuestionEditor(question, &card_, card_.Database, card_.mainQuery_->Transaction());
    // Nothing is written unless the editor returned 1, the question was modified and it has an id.
    // After a copy with key 81 is left this way, the list is refreshed onto 81, since the copy
    // remains; after adding or editing, no key is given.
    if (result != 1 || !question.IsModified() || !question.HasId()) {
        card_.dropSavepoint();
        card_.RefreshRecords(copied ? key : Variant(), nullptr, true);
        return;
    }
    if (!card_.writeUnderSavepoint(context, [&] {
            ComplaintCardStatements::WriteComplQuestion(q, question);
        }))
        return;
    // The question is written in the card's transaction: the appeal has something to commit.
    card_.complaint_->Changed = true;
    card_.UpdateRoradozurOtate();
    card_.RefreshRecords(question.Id, nullptr, true);
}

// Shows the action log of the current question, found by table name and key. Without an open list
// or a current question it does nothing.
void TComplaintQuestionsPage::ShowActions()
{
    TIBQuery* questions = card_.questionsQuery_->Query();
    if (!questions->Active() || questions->IsEmpty())
        return;
    ShowRecordActionsLog(&card_, QStringLiteral("COMPLAINT_QUESTIONS"),
                         questions->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).AsVariant(),
                         card_.LocalDataModule->GetTransaction());
}

// Deletes the current question after a confirmation and a check by the server. The list query
// supplies the key and the state, and mainQuery_ runs the statements, so the row being deleted
// stays available until the refresh.
void TComplaintQuestionsPage::Delete()
{
    TIBQuery* questions = card_.questionsQuery_->Query();
    if (card_.readOnly_ || !questions->Active() || questions->IsEmpty())
        return;
    const Variant current = questions->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).AsVariant();
    TField* stateField = questions->FindField(QStringLiteral("QUESTION_STATE"));
    // A missing state column gives null, and the server's check then receives null as the state.
    const Variant state = stateField ? stateField->AsVariant() : Variant::Null();
    // Asked only when the user's settings want it. The second button, No, is the default, so
    // pressing Enter at once keeps the question.
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(&card_, Acsr::_strComplQuestionDC, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    TIBQuery* q = card_.mainQuery_->Query();
    std::int32_t depends = 0;
    if (!rz::lookups::RunCardListStatement(&card_, q, kDeleteContext, [&](TIBQuery*) {
        q->SetSQLText(QStringLiteral("SELECT * FROM COMPL$CANDELETECOMPLAINTPART(NULL,:ID,:STATE)"));
        q->ParamByName(QStringLiteral("ID")).SetValue(current);
        q->ParamByName(QStringLiteral("STATE")).SetValue(state);
        q->Open();
        depends = q->FieldByName(QStringLiteral("RESULT")).AsInteger();
    }))
        return;
    // The result is a set of bits, and 4 is tested before 2. A result of 6 therefore shows the
    // first message alone, a result of 2 the second, and 0 goes on to the deletion.
    if (depends & 4) {
        ShowMessageBox(&card_, Acsr::_strComplQuestionEM22, MB_OK | MB_ICONERROR);
        return;
    }
    if (depends & 2) {
        ShowMessageBox(&card_, Acsr::_strComplQuestionEM23, MB_OK | MB_ICONERROR);
        return;
    }
    // Under the savepoint, as every change of the questions: a refusal of the server (the user's
    // rights) leaves the card's transaction as it was, and no savepoint believed open.
    if (!card_.SetRoradozurOavepoint())
        return;
    if (!card_.writeUnderSavepoint(kDeleteContext, [&] {
            q->SetSQLText(card_.BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(kDeleteQuestion),
                                         TFilterConditions::Without, TJoins::All, QString()));
            q->ParamByName(QStringLiteral("ID")).SetValue(current);
            q->ExecSQL();
        }))
        return;
    // The deletion is pending in the card's transaction: OK commits it, Cancel takes it back.
    card_.complaint_->Changed = true;
    card_.UpdateRoradozurOtate();
    // The deleted question's key would no longer be found, so the refresh is given an empty one.
    card_.RefreshRecords(Variant(), nullptr, true);
}

// The command passed in must be a TDBFCustomLocalReportAction, as the cast is not checked. The
// count comes from the server with the same query kind and parameters as the list, so the list
// need not be open.
void TComplaintQuestionsPage::Count(TDBFCustomAction* action)
{
    if (!card_.mainQuery_)
        return;
    auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
    TIBQuery* q = card_.mainQuery_->Query();
    if (!rz::lookups::RunCardListStatement(&card_, q, card_.checks_->ErrorCode(), [&](TIBQuery*) {
        q->SetSQLText(card_.BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without,
                                     TQueryKind::FromCode(kQuestions), TFilterConditions::Without, TJoins::All,
                                     QString()));
        card_.SetQueryParams(q, TQueryKind::FromCode(kQuestions), Variant(), Variant());
        q->Open();
        report->FormatMessage({Variant::FromInt64(q->FieldByName(QStringLiteral("RESULT")).AsInt64())});
    }))
        return;
    // Reached only after the count was read and put into the message; a failed statement returns
    // earlier and leaves the message unmarked.
    report->SetMessageReady(true);
    report->SetMessageOwner(&card_);
}
