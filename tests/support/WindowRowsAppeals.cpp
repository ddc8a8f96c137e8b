#include "support/WindowRowsAppeals.h"

#include "appeals/card/DeclarantSearch.h"
#include "appeals/question/RepeatedlyRoradozuroSelectorForm.h"
#include "appeals/reception/ReceptionScheduleGenegatorForm.h"
#include "appeals/register/ComplaintsHandOver.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/pickers/LookUpEdit.h"
#include "shell/About.h"
#include "shell/Additionalmodulesinfo.h"
#include "shell/Categoryrecords.h"
#include "shell/Handbookrecords.h"
#include "shell/Lookupresultdata.h"
#include "shell/Messageeditor.h"
#include "shell/Receptionrecords.h"
#include "support/WindowRowMakers.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTabWidget>
#include <QTreeWidget>

namespace windowtable {

namespace {

// The keys of what these windows open on in place.Records.
const QString kLaterAppeal = QStringLiteral("appeals.LaterAppeal");
const QString kLaterQuestion = QStringLiteral("appeals.LaterQuestion");
const QString kPrerecordQuestion = QStringLiteral("appeals.PrerecordQuestion");
const QString kLaterWay = QStringLiteral("appeals.LaterWay");

// The earlier declarants of the walk's journal whose names begin as the seeded one's, offered as
// Enter in the declarant's name of a new appeal offers them; the card's own fields and query
// stand in a hidden window of the card's kind.
void declarantChooser(const TWalkPlace& place)
{
    TDBExtForm card(place.Main, true, place.Database, nullptr, -1, true, nullptr);
    TEXIBQuery* query = card.LocalDataModule->AddQuery(true, true, 0);
    TLazyEdit name(&card), fullAddress(&card), telephone(&card);
    QComboBox sex(&card);
    TVariantLookUpData category(1), status(1);
    TAddressLUData address;
    name.setText(QStringLiteral("Заяв"));
    TDeclarantSearchCard search;
    search.Owner = &card;
    search.Query = query;
    search.ScopeField = QStringLiteral("REG_JOURNAL_ID");
    search.ScopeKey = Variant(place.Journal);
    search.NameEdit = &name;
    search.SexBox = &sex;
    search.FullAddressEdit = &fullAddress;
    search.TelephoneEdit = &telephone;
    search.Category = &category;
    search.Status = &status;
    search.Address = &address;
    search.SetAdminUnit = [](const Variant&, const QString&) {};
    bool handled = false;
    SearchEarlierDeclarants(search, false, handled);
    if (card.LocalDataModule->GetTransaction()->Active())
        card.LocalDataModule->GetTransaction()->Rollback();
}

// A new obtaining way of the seeded appeal, as the add of its obtaining ways window opens it, on
// the window's transaction the walk rolls back.
void newObtainingWay(const TWalkPlace& place)
{
    newListItem<TObtainingWayData>(ShowObtainingWayEditor, place,
                                   [&place](TObtainingWayData& way) { way.COMPLAINT_ID = place.Appeal; });
}

// A new obtaining way of the seeded incoming document whose journal takes correspondents as
// free text, as the add of its obtaining ways window opens it.
void newIncomingObtainingWay(const TWalkPlace& place)
{
    newListItem<TObtainingWayData>(ShowObtainingWayEditor, place, [&place](TObtainingWayData& way) {
        way.INCOMING_DOC_ID = place.Incoming;
        way.CORR_ID.SetValue(5, 0);
    });
}

// The stored obtaining way of the later appeal, as its window shows it to a user who may not
// change the ways.
void viewedObtainingWay(const TWalkPlace& place)
{
    newListItem<TObtainingWayData>(ShowObtainingWayEditor, place, [&place](TObtainingWayData& way) {
        way.Id = Variant(place.Records.value(kLaterWay));
        way.ReadOnly = true;
        way.COMPLAINT_ID = place.Records.value(kLaterAppeal);
        way.CORR_DOC_DATE = Date();
        way.CORR_DOC_NUM = QStringLiteral("12/3");
        way.CORR_ID.SetValue(0, Variant(QStringLiteral("Обласна рада")));
        way.CORR_ID.SetValue(1, Variant(QStringLiteral("Обласна рада")));
        way.SaveOriginal();
    });
}

// The earlier appeals of the same declarant for a question of his later appeal, as the question
// card's "Попереднє" opens them.
void repeatedAppeals(const TWalkPlace& place)
{
    TComplaintData appeal;
    seededAppeal(appeal, place);
    appeal.Id = Variant(place.Records.value(kLaterAppeal));
    TComplQuestionData question;
    question.SetComplaint(&appeal);
    question.Id = Variant(place.Records.value(kLaterQuestion));
    question.QUESTION_ID.Key = Variant(5104);
    question.QUESTION_ID.SetValue(0, Variant(QStringLiteral("01.1")));
    // The card's edit of the earlier appeal stands in a hidden window of the card's kind.
    const std::unique_ptr<TIBTransaction> transaction = dbtest::StartTransaction(*place.Database);
    TDBExtForm card(place.Main, true, place.Database, transaction.get(), -1, true, nullptr);
    TLookUpEdit edit(&card);
    TVariantLookUpData previous(1);
    TRepeatedlyRoradozuroLookUp lookUp(&card, place.Database, &edit, transaction.get());
    lookUp.Question = &question;
    lookUp.Data = &previous;
    lookUp.Execute(false);
    transaction->Rollback();
}

// A new executive of a question of the seeded pre-record, as the question card's add opens it.
void newPrerecordExecutive(const TWalkPlace& place)
{
    TPrerecordComplaintData prerecord;
    prerecord.Id = Variant(place.Prerecord);
    prerecord.DEPARTMENT_INFO_ID.Key = Variant(place.Department);
    TPrerecordQuestionData question;
    question.Id = Variant(place.Records.value(kPrerecordQuestion));
    question.Prerecord = &prerecord;
    newListItem<TPrerecordExecutiveData>(ShowPrerecordExecutiveEditor, place,
                                         [&question](TPrerecordExecutiveData& executive) { executive.Question = &question; });
}

// The official of the seeded reception as his card holds him.
void seededOfficial(TOfficialData& official, const TWalkPlace& place)
{
    official.Id = Variant(place.Official);
    official.CODE = QStringLiteral("01");
    official.LASTNAME = QStringLiteral("Коваль");
    official.FIRSTNAME = QStringLiteral("Олена");
    official.MIDDLENAME = QStringLiteral("Петрівна");
    official.PRERECORD = 1;
    official.SaveOriginal();
}

// A new reception of the seeded official, as his card's schedule page adds it, on the card's
// transaction the walk rolls back.
void newReception(const TWalkPlace& place)
{
    TOfficialData official;
    seededOfficial(official, place);
    newListItem<TReceptionScheduleData>(ShowReceptionInfoEditor, place,
                                        [&official](TReceptionScheduleData& entry) { entry.Official = &official; });
}

// The seeded reception of an official the user may only see, as his card's schedule page shows
// it.
void viewedReception(const TWalkPlace& place)
{
    TOfficialData official;
    seededOfficial(official, place);
    official.ReadOnly = true;
    newListItem<TReceptionScheduleData>(ShowReceptionInfoEditor, place, [&](TReceptionScheduleData& entry) {
        entry.Id = Variant(place.Reception);
        entry.ReadOnly = true;
        entry.Official = &official;
        entry.RECEPTION_DATE = EncodeDate(2027, 3, 5);
        entry.SaveOriginal();
    });
}

// The generation of the seeded official's schedule, as his card's command opens it.
void scheduleGenerator(const TWalkPlace& place)
{
    TOfficialData official;
    seededOfficial(official, place);
    TReceptionScheduleData entry;
    entry.Official = &official;
    const std::unique_ptr<TIBTransaction> transaction = dbtest::StartTransaction(*place.Database);
    const QPointer<TReceptionScheduleGenegatorForm> generator(
        CreateDBExtForm<TReceptionScheduleGenegatorForm>(entry, place.Main, place.Database, transaction.get()));
    generator->Execute();
    delete generator.data();
    transaction->Rollback();
}

// The stored official in his card, as the officials' handbook opens it for edit; for a user
// who may not change the officials, read-only.
void openStoredOfficial(const TWalkPlace& place, bool readOnly)
{
    TOfficialData official;
    seededOfficial(official, place);
    official.ReadOnly = readOnly;
    showOnCardTransaction(ShowOfficialEditor, official, place);
}
void storedOfficialCard(const TWalkPlace& place) { openStoredOfficial(place, false); }
void viewedOfficialCard(const TWalkPlace& place) { openStoredOfficial(place, true); }

// The stored appeal in its card, as the register opens its current row for edit; from the
// register's list of questions, on the current question.
void openStoredAppeal(const TWalkPlace& place, bool onQuestion, std::int32_t rights = 0x7FF)
{
    TSimpleDocEditData data;
    data.Action = TDBActionClass(typeid(TDBFEditRecord));
    data.RegJournal.Key = place.Journal;
    data.Id = Variant(place.Appeal);
    data.ACCESS_RIGHTS = rights;
    if (onQuestion)
        data.QuestionId.Key = Variant(place.AppealQuestion);
    ShowComplaintEditor(data, place.Main, place.Database, nullptr);
}
void storedAppealCard(const TWalkPlace& place) { openStoredAppeal(place, false); }
void storedAppealCardOnQuestion(const TWalkPlace& place) { openStoredAppeal(place, true); }
// For a user who may only see the journal's appeals.
void viewedAppealCard(const TWalkPlace& place) { openStoredAppeal(place, false, 0x001); }

// The hand-over of the later appeal's question in registration, as the register's command
// reads the appeal into it, under the register's write transaction the walk rolls back.
void batchToExecute(const TWalkPlace& place)
{
    const std::unique_ptr<TIBTransaction> transaction = dbtest::StartTransaction(*place.Database);
    TIBQuery query(nullptr);
    query.SetDatabase(place.Database);
    query.SetTransaction(transaction.get());
    TBatchQuestionToExecuteData data;
    if (ReadComplaintHandOver(query, Variant(place.Records.value(kLaterAppeal)), data) == TComplaintHandOver::Ready)
        ShowBatchQuestionToExecuteEditor(data, place.Main, place.Database);
    transaction->Rollback();
}

// One consideration result for all the seeded appeal's questions, as the appeal card's group
// closing opens it on the card's transaction.
void batchClose(const TWalkPlace& place)
{
    TComplaintData appeal;
    seededAppeal(appeal, place);
    newListItem<TBatchQuestionCloseData>(ShowBatchQuestionCloseEditor, place,
                                         [&appeal](TBatchQuestionCloseData& batch) {
                                             batch.SetComplaint(&appeal);
                                             batch.CLOSE_DATE = Now();
                                         });
}

// The About window as the main menu opens it.
void about(const TWalkPlace& place) { ShowAboutBox(place.Main, 0); }

// The installed modules, as the About window's Modules button lists them for a caller that
// supplies them.
void modulesInfo(const TWalkPlace& place)
{
    auto* modules = new TAdditionalModulesInfoForm(place.Main);
    auto* line = new QTreeWidgetItem(modules->ModulesInfo);
    line->setText(0, QStringLiteral("Звіти"));
    line->setText(1, QStringLiteral("1.0"));
    modules->exec();
}

// The template of the tasks' content, as a register's command edits it.
void messageEditor(const TWalkPlace& place)
{
    TRichTextEditorData data;
    data.IconIndex = 39;
    data.MaxLength = 100;
    data.ContentCaption = QStringLiteral("Шаблон формування змісту доручення");
    data.Caption = data.ContentCaption;
    data.SetText(QStringLiteral("Розглянути"));
    data.SaveOriginal();
    ShowMessageEditor(place.Main, &data);
}

} // namespace

void AddAppealsRows(std::vector<TWindowRow>& table)
{
    {
        // Its list with the column manager alone of the grid's commands.
        TWindowRow chooser = card("DeclarantAutoComplite", declarantChooser, kWindowState | wcmActivateGrid);
        chooser.GridCommands = true;
        chooser.SortManager = false;
        chooser.FirstEntry = QStringLiteral("ListGrid");
        chooser.Keys = {{QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M), QStringLiteral("acColManager")}};
        table.push_back(chooser);
    }
    table.push_back(card("NewObtainingWay", newObtainingWay, 0));
    // The organisation and the rest are read-only; the date stands first in tab order.
    table.push_back(onEntry(card("ViewedObtainingWay", viewedObtainingWay, 0), "DateEdit"));
    table.push_back(card("NewIncomingObtainingWay", newIncomingObtainingWay, 0));
    {
        // Its search, its filter's clearing, its state and its lists.
        TWindowRow repeated = card("RepeatedlyRoradozuroSelector", repeatedAppeals,
                                   wcmRefresh | wcmClearFilters | kWindowState | wcmActivateGrid);
        repeated.GridCommands = true;
        repeated.FirstEntry = QStringLiteral("RoradozuroGrid");
        // The filter's fields.
        repeated.Keys = {{QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z), QStringLiteral("acDeclarantFiltering")},
                         {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_A), QStringLiteral("acAddressFiltering")},
                         {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_N), QStringLiteral("acNumberFiltering")},
                         {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_C), QStringLiteral("acQuestionContent")}};
        table.push_back(repeated);
    }
    table.push_back(card("NewPrerecordExecutive", newPrerecordExecutive, 0));
    table.push_back(card("NewReception", newReception, 0));
    table.push_back(card("ViewedReception", viewedReception, 0));
    table.push_back(card("ReceptionScheduleGenerator", scheduleGenerator, 0));
    table.push_back(card("BatchQuestionToExecute", batchToExecute, 0));
    table.push_back(card("BatchQuestionClose", batchClose, 0));
    {
        // Its questions' count, its refresh and its state.
        TWindowRow appeal = card("AppealCard", storedAppealCard, kListWindow | kWindowState);
        // Opened from the list of appeals, on its main page: its pages, the fields it jumps to,
        // and the windows of its obtaining ways and its originals.
        appeal.Keys = {{QKeySequence(Qt::ALT | Qt::Key_1), QStringLiteral("acMainSheet")},
                       {QKeySequence(Qt::ALT | Qt::Key_2), QStringLiteral("acQuestionsSheet")},
                       {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_N), QStringLiteral("acNumber")},
                       {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_A), QStringLiteral("acAddress")},
                       {QKeySequence(Qt::CTRL | Qt::Key_R), QStringLiteral("acReceivedFrom")},
                       {QKeySequence(Qt::Key_F12), QStringLiteral("acOriginals")},
                       {QKeySequence(Qt::CTRL | Qt::Key_O), QStringLiteral("acOriginals")}};
        table.push_back(appeal);
        // Opened from the list of its questions, on its questions' page: the register's keys of
        // its questions, the windows of the tasks' answers and of the tasks, and the closing of
        // all its questions.
        TWindowRow questions =
            card("AppealCardOnQuestions", storedAppealCardOnQuestion, kListWindow | kWindowState | wcmActionLog);
        questions.FirstEntry = QStringLiteral("QuestionsGrid");
        questions.Keys = {{QKeySequence(Qt::Key_F6), QStringLiteral("acAddQuestion")},
                          {QKeySequence(Qt::Key_F4), QStringLiteral("acEditQuestion")},
                          {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F6), QStringLiteral("acDuplicateQuestion")},
                          {QKeySequence(Qt::Key_F9), QStringLiteral("acTaskDocuments")},
                          {QKeySequence(Qt::CTRL | Qt::Key_F9), QStringLiteral("acTasks")},
                          {QKeySequence(Qt::Key_F7), QStringLiteral("acGroupQuestionsClose")},
                          {QKeySequence(Qt::ALT | Qt::Key_1), QStringLiteral("acMainSheet")}};
        table.push_back(questions);
        // Read-only for a user who may only see it: the same commands and pages.
        TWindowRow viewed = appeal;
        viewed.Name = QStringLiteral("ViewedAppealCard");
        viewed.Open = viewedAppealCard;
        table.push_back(viewed);
    }
    {
        TWindowRow official = card("OfficialCard", storedOfficialCard, kWindowState);
        // Its pages: the official, the deputies, the receptions, their schedule.
        official.Keys = {{QKeySequence(Qt::ALT | Qt::Key_1), QStringLiteral("acMainPage")},
                         {QKeySequence(Qt::ALT | Qt::Key_2), QStringLiteral("acDeputyPage")},
                         {QKeySequence(Qt::ALT | Qt::Key_3), QStringLiteral("acReceptionPage")},
                         {QKeySequence(Qt::ALT | Qt::Key_4), QStringLiteral("acSchedulePage")}};
        // The schedule's tab chosen as the clerk chooses it, which reads the seeded official's
        // receptions.
        official.Prepare = [](QWidget* window) {
            auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControl"));
            if (auto* page = window->findChild<QWidget*>(QStringLiteral("SchedulePage")); pages && page)
                pages->setCurrentWidget(page);
            QApplication::processEvents();
        };
        table.push_back(official);
        TWindowRow viewed = official;
        viewed.Name = QStringLiteral("ViewedOfficialCard");
        viewed.Open = viewedOfficialCard;
        table.push_back(viewed);
    }
    table.push_back(onEntry(card("About", about, 0), "CloseButton"));
    table.push_back(onEntry(card("AdditionalModulesInfo", modulesInfo, 0), "ModulesInfo"));
    table.push_back(card("MessageEditor", messageEditor, 0));
    {
        TWindowRow notice = card("TopMessages", {}, 0);
        notice.NotOpened = QStringLiteral("a notice without entries or buttons, shown only while an external editor runs "
                                          "and closed by the code that waits for it");
        table.push_back(notice);
    }
}

void SeedAppealsRecords(TWalkPlace& place)
{
    const std::unique_ptr<TIBTransaction> tr = dbtest::StartTransaction(*place.Database);
    // A later appeal of the same declarant, its question still in registration.
    const int later = dbtest::Scalar(*tr, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, "
                                                         "COMPLAINT_NUM, DECLARANT_NAME) VALUES (:J, CURRENT_TIMESTAMP, "
                                                         "2, 'Заявник') RETURNING COMPLAINT_ID"),
                                     {place.Journal})
                          .toInt();
    place.Records[kLaterAppeal] = later;
    place.Records[kLaterQuestion] =
        dbtest::Scalar(*tr, QStringLiteral("SELECT COMPL_QUESTION_ID FROM COMPL$INSCOMPLQUESTION(:A,5104,'Ремонт даху',"
                                           "NULL,0,NULL,0)"),
                       {later})
            .toInt();
    constexpr int kWay = 5501;
    dbtest::Scalar(*tr, QStringLiteral("INSERT INTO OBTAINING_WAYS (OBTAIN_WAY_ID, COMPLAINT_ID, CORRESPONDENT_NAME, "
                                       "DOC_DATE, DOC_NUM) VALUES (:W, :A, 'Обласна рада', CURRENT_DATE, '12/3')"),
                   {kWay, later});
    place.Records[kLaterWay] = kWay;
    place.Records[kPrerecordQuestion] =
        dbtest::Scalar(*tr, QStringLiteral("SELECT PRERECORDED_QUESTION_ID FROM COMPL$INSPRERECORDEDQUESTION(:P,NULL,"
                                           "'Ремонт даху',NULL,NULL)"),
                       {place.Prerecord})
            .toInt();
    tr->Commit();
}

} // namespace windowtable
