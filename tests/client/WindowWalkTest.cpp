// One walk over every window of the client (tests/support/WindowTable.h), with the windows
// registered as the client registers them, inside the client's main window at 1024×768, on one
// small seeded database: each window is asked the same questions of the base window's rules,
// and a failure names the window and the rule.
#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Helpservice.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/SplitterExtents.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "platform/IBDatabase.h"
#include "shell/ApplicationSettings.h"
#include "shell/Applicationwindows.h"
#include "shell/Mainappform.h"
#include "shell/Maindatamodule.h"
#include "shell/Windowdispatcher.h"
#include "support/FormTestSupport.h"
#include "support/PrerecordTestData.h"
#include "support/SchemaTestDatabase.h"
#include "support/FieldKeys.h"
#include "support/ShortcutProbe.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"
#include "support/WindowRowMakers.h"
#include "support/WalkTally.h"
#include "support/WindowTable.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

using namespace windowtable;

// A size reads as its width and height in a failure.
void PrintTo(const QSize& size, std::ostream* os) { *os << size.width() << "×" << size.height(); }

namespace windowtable {
// A row is named by its window in the test list.
void PrintTo(const TWindowRow& row, std::ostream* os) { *os << row.Name.toStdString(); }
}

namespace walk {

constexpr int kWalkJournal = 5101;
constexpr int kOutgoingJournal = 5111;
constexpr int kDispositiveJournal = 5112;

// The action classes of a command bit.
std::vector<TDBActionClass> CommandClasses(std::uint32_t bit)
{
    switch (bit) {
    case wcmRefresh: return {typeid(TDBFRefreshRecords)};
    case wcmClearFilters: return {typeid(TDBFClearFilters)};
    case wcmSave: return {typeid(TDBFSaveSettings)};
    case wcmReset: return {typeid(TDBFResetSettings)};
    case wcmAdd: return {typeid(TDBFAddRecord)};
    case wcmCount: return {typeid(TDBFRecordsCount)};
    case wcmActionLog: return {typeid(TDBFRecordActionsList)};
    case wcmMainButtons: return {typeid(TDBFMainButtonsState)};
    case wcmTemplates: return {typeid(TDBFSaveSettingsAsTemplate), typeid(TDBFFormTemplates)};
    case wcmAdvFilter: return {typeid(TDBFAdvFiltering)};
    case wcmPrint: return {typeid(TDBFPrint), typeid(TDBFPrintPreview)};
    case wcmActivateGrid: return {typeid(TDBFActivateDataGrid)};
    }
    return {};
}

std::vector<TDBActionClass> RowClasses(const TWindowRow& row)
{
    std::vector<TDBActionClass> classes;
    for (std::uint32_t bit = 1; bit && bit <= wcmActivateGrid; bit <<= 1)
        if (row.Commands & bit)
            for (const TDBActionClass& c : CommandClasses(bit))
                classes.push_back(c);
    return classes;
}

std::string ClassName(const TDBActionClass& c)
{
    std::string name = c.name();
    // The mangled name ends with the class's own name.
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.front())))
        name.erase(name.begin());
    return name;
}

std::string Text(const QString& s) { return s.toStdString(); }

// Whether a widget and every parent up to the window are shown.
bool Showing(const QWidget* w) { return w && w->isVisible(); }

// Brings the pages holding the widget to the front, past the checks a card makes before it
// lets the user leave a page: what is asked of the page is how it lays out once it is reached.
void BringToFront(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            stack->setCurrentWidget(w);
    QApplication::processEvents();
}

// Lets a splitter be dragged as its handle drags it.
struct DraggedSplitter : QSplitter {
    using QSplitter::moveSplitter;
};

// The kinds of field a window's focus can stand in, and the first of each that takes it.
struct TFieldKind {
    const char* Name;
    std::function<bool(QWidget*)> Is;
};
const TFieldKind kFieldKinds[] = {
    {"line edit",
     [](QWidget* w) {
         auto* e = qobject_cast<QLineEdit*>(w);
         return e && !e->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(w->parentWidget())
                && !qobject_cast<QComboBox*>(w->parentWidget());
     }},
    {"combo box", [](QWidget* w) { return qobject_cast<QComboBox*>(w) != nullptr; }},
    {"spin or date box", [](QWidget* w) { return qobject_cast<QAbstractSpinBox*>(w) != nullptr; }},
    {"memo", [](QWidget* w) { return qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w); }},
    {"grid or list", [](QWidget* w) { return qobject_cast<QAbstractItemView*>(w) != nullptr; }},
    {"check box", [](QWidget* w) { return qobject_cast<QCheckBox*>(w) != nullptr; }},
};

bool TakesFocus(QWidget* w)
{
    return Showing(w) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// A field whose editing claims Ctrl keys of its own: a line edit, a combo box or a spin box
// (through their line edit) and a memo.
bool IsTextField(QWidget* w)
{
    return kFieldKinds[0].Is(w) || kFieldKinds[1].Is(w) || kFieldKinds[2].Is(w) || kFieldKinds[3].Is(w);
}

QList<QWidget*> FieldsOfEachKind(QWidget* window)
{
    QList<QWidget*> fields;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (const TFieldKind& kind : kFieldKinds)
        for (QWidget* w : all)
            if (kind.Is(w) && TakesFocus(w)) {
                fields << w;
                break;
            }
    return fields;
}

QString FieldName(QWidget* w)
{
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// The first field a clerk types or picks a value in, in the order Tab takes through the window:
// a line edit, combo, spin or date box, memo, or a check box; an editable one, and in a window
// whose fields are all read-only (a card opened for viewing) the first of those.
QWidget* FirstFieldInTabOrder(QWidget* window)
{
    const auto isField = [](QWidget* w, bool editable) {
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
            return !editable || !memo->isReadOnly();
        if (auto* memo = qobject_cast<QTextEdit*>(w))
            return !editable || !memo->isReadOnly();
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !editable && edit->isReadOnly())
            return !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) && !qobject_cast<QComboBox*>(w->parentWidget());
        return kFieldKinds[0].Is(w) || kFieldKinds[1].Is(w) || kFieldKinds[2].Is(w) || kFieldKinds[5].Is(w);
    };
    for (const bool editable : {true, false}) {
        QWidget* w = window;
        do {
            w = w->nextInFocusChain();
            if (w != window && window->isAncestorOf(w) && TakesFocus(w) && isField(w, editable))
                return w;
        } while (w && w != window);
    }
    return nullptr;
}

// The value fields: single-line entries a clerk types a value into, on every page of the window
// (each page brought to the front as the user reaches it).
QList<QWidget*> ValueFields(QWidget* window)
{
    QList<QWidget*> fields;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        auto* combo = qobject_cast<QComboBox*>(w);
        if (!kFieldKinds[0].Is(w) && !qobject_cast<QAbstractSpinBox*>(w) && !(combo && combo->isEditable()))
            continue;
        BringToFront(w);
        if (TakesFocus(w))
            fields << w;
    }
    return fields;
}

// The push and tool buttons the user sees.
QList<QAbstractButton*> VisibleButtons(QWidget* window)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if ((qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) && Showing(b)
            && !qobject_cast<QMdiSubWindow*>(b->parentWidget()))
            buttons << b;
    return buttons;
}

// The generic actions that reach a window: its own, and the main window's for an MDI child.
QList<QAction*> ReachingActions(QWidget* window, QWidget* main, bool mdi)
{
    QList<QAction*> actions = window->findChildren<QAction*>();
    if (mdi)
        actions += main->findChildren<QAction*>();
    return actions;
}

TDBFCustomAction* ActionOfClass(const QList<QAction*>& actions, const TDBActionClass& c, bool enabledOnly = true)
{
    TDBFCustomAction* found = nullptr;
    for (QAction* a : actions)
        if (auto* f = qobject_cast<TDBFCustomAction*>(a); f && f->ActionClass() == c) {
            if (f->isEnabled())
                return f;
            if (!enabledOnly)
                found = f;
        }
    return found;
}

// What the room of a window's main buttons is seen by: the window's outer size (an MDI child's
// frame), the size of its largest list, and where its shown buttons stand in it.
struct TButtonsRoom {
    QSize Window;
    QSize Least; // the window's least outer size
    QSize List;
    QHash<QAbstractButton*, QRect> Buttons;
};

TButtonsRoom ButtonsRoom(TDBExtForm* form)
{
    const QSize window(form->Width(), form->Height());
    TButtonsRoom room{window, form->minimumSize() + window - form->size(), {}, {}};
    for (QAbstractItemView* view : form->findChildren<QAbstractItemView*>())
        if (Showing(view) && view->width() * view->height() > room.List.width() * room.List.height())
            room.List = view->size();
    for (QAbstractButton* b : VisibleButtons(form))
        room.Buttons.insert(b, QRect(b->mapTo(form, QPoint(0, 0)), b->size()));
    return room;
}

} // namespace walk

using namespace walk;

class WindowWalk : public ::testing::TestWithParam<TWindowRow> {
protected:
    static void SetUpTestSuite()
    {
        registry_ = std::make_unique<testsupport::TempRegistry>();
        folder_ = std::make_unique<testsupport::TempFolder>();
        // What a window writes into the user's folders (an export pressed by a stray Enter) stays
        // in the walk's own folder.
        home_ = qgetenv("HOME");
        qputenv("HOME", folder_->path().toLocal8Bit());
        database_ = dbtest::Connect(dbtest::OwnSchemaDatabase(folder_->path()));
        app_ = std::make_unique<TAppDataModule>();
        ownDatabase_ = app_->AppDatabase;
        app_->AppDatabase = database_.get();
        // The walk connects without the sign-in, which gives the shared dialogs their state's keys.
        app_->SetSharedDialogPaths();
        {
            auto tr = dbtest::StartTransaction(*database_);
            dbtest::SignInAs(*tr, 1, true);
            tr->Commit();
        }
        seed();
        GetApplicationSettings().Confirmations.DataChanging = false;
        RegisterApplicationWindows();
        main_ = new TMainAppForm();
        main_->show();
        QTest::qWaitForWindowExposed(main_);
        // Shown, the main window fits itself into the platform's screen (800×800 offscreen):
        // the walk's screen is 1024×768, and the windows sized after the main window take it.
        main_->resize(1024, 768);
        QApplication::processEvents();
    }
    static void TearDownTestSuite()
    {
        delete main_;
        formtest::ProcessReleases();
        app_->AppDatabase = ownDatabase_;
        app_.reset();
        database_.reset();
        qputenv("HOME", home_);
        folder_.reset();
        registry_.reset();
    }
    static void seed()
    {
        const auto write = [](const QString& sql, const QVariantList& values = {}) { seedStatement(place(), sql, values); };
        write(QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) VALUES (1, "
                             "'walk', 'Обхід вікон') MATCHING (USER_ID)"));
        write(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                             "REG_JOURNAL_TERM_LIMITS) VALUES (:I, 'ОВ', 'Журнал обходу', 2)"),
              {kWalkJournal});
        write(QStringLiteral("INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_ID, DECLARANT_CATEGORY_CODE, "
                             "CATEGORY_FULL_NAME) VALUES (5102, 'ОВ', 'Пенсіонер')"));
        write(QStringLiteral("INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_ID, OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME, "
                             "COMPLAINT_KINDS) VALUES (5103, 'ОВ', 'Поштою', 2)"));
        write(QStringLiteral("INSERT INTO QUESTIONS (QUESTION_ID, QUESTION_CODE, QUESTION_CONTENT) VALUES (5104, "
                             "'01.1', 'Благоустрій')"));
        write(QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_NAME) VALUES (5105, 'Відділ звернень')"));
        // An appeal in the journal the appeals register opens on.
        {
            // With a question, handed over below to the official who gives the task.
            auto tr = dbtest::StartTransaction(*database_);
            appeal_ = dbtest::Scalar(*tr, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                                         "DECLARANT_NAME) VALUES (:J, CURRENT_TIMESTAMP, 1, 'Заявник') "
                                                         "RETURNING COMPLAINT_ID"),
                                     {kWalkJournal})
                          .toInt();
            appealQuestion_ = dbtest::Scalar(*tr, QStringLiteral("SELECT COMPL_QUESTION_ID FROM COMPL$INSCOMPLQUESTION(:A,5104,"
                                                                 "'Ремонт даху',NULL,0,NULL,0)"),
                                             {appeal_})
                                  .toInt();
            tr->Commit();
        }
        // The outgoing and the dispositive documents have journals of their own kinds.
        write(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                             "REG_JOURNAL_TYPE) VALUES (:I, 'ОВВ', 'Вихідні обходу', 2)"),
              {kOutgoingJournal});
        write(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                             "REG_JOURNAL_TYPE) VALUES (:I, 'ОВР', 'Розпорядчі обходу', 3)"),
              {kDispositiveJournal});
        // Each register opens on its journal.
        const std::pair<const char*, int> registers[] = {
            {"ComplaintAccounting", kWalkJournal},
            {"OutgiongDocAccounting", kOutgoingJournal},
            {"DispositiveDocAccounting", kDispositiveJournal},
        };
        for (const auto& [settings, journal] : registers) {
            auto store = CreateRegistryController(nullptr, false);
            if (store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(QString::fromLatin1(settings), false), true)) {
                store->WriteInteger(QStringLiteral("LastJournalId"), journal);
                store->WriteString(QStringLiteral("LastJournals"), QString::number(journal));
            }
        }
        {
            write(QStringLiteral("INSERT INTO DOCUMENT_TYPES (DOC_TYPE_ID, CATEGORY_ID, DOC_TYPE_CODE, DOC_TYPE_NAME) "
                                 "VALUES (5106, 7, 'ОВ', 'Лист')"));
            write(QStringLiteral("INSERT INTO NOMENCLATURE_OF_AFFAIRS (NOMENCLATURE_ID, NOMENCLATURE_CODE, NOMENCLATURE_NAME) "
                                 "VALUES (5107, 'ОВ', 'Листування')"));
            auto tr = dbtest::StartTransaction(*database_);
            incoming_ = dbtest::Scalar(*tr, QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, "
                                                           "INCOMING_DOC_NUM, DOC_FILLING_PHASE, DOC_CONTENT, DOC_TYPE_ID, NOMENCLATURE_ID) "
                                                           "VALUES (:J, CURRENT_TIMESTAMP, 1, 1, 'Лист', 5106, 5107) "
                                                           "RETURNING INCOMING_DOC_ID"),
                                       {kWalkJournal})
                            .toInt();
            tr->Commit();
            // The incoming document's original, a file, as its list adds it.
            const QVariant fileFormat = seedStatement(place(), QStringLiteral("SELECT FIRST 1 DOC_ORIGINAL_FORMAT_ID FROM "
                                                                              "DOC_ORIGINAL_FORMATS WHERE "
                                                                              "DOC_ORIGINAL_FORMAT_TYPE=1 ORDER BY 1"));
            write(QStringLiteral("SELECT DOC_ORIGINAL_ID FROM ORIG$INSDOCUMENTORIGINAL(1,NULL,:D,'Лист.pdf',:F,NULL,NULL)"),
                  {incoming_, fileFormat});
            // An outgoing and a dispositive document in their journals, each with its log.
            write(QStringLiteral("INSERT INTO OUTGOING_DOCUMENTS (REG_JOURNAL_ID, OUTGOING_DOC_DATE, OUTGOING_DOC_NUM, "
                                 "DOC_CONTENT, DOC_TYPE_ID, NOMENCLATURE_ID) VALUES (:J, CURRENT_TIMESTAMP, 1, 'Відповідь', "
                                 "5106, 5107)"),
                  {kOutgoingJournal});
            write(QStringLiteral("INSERT INTO DISPOSITIVE_DOCUMENTS (REG_JOURNAL_ID, DISPOSITIVE_DOC_DATE, "
                                 "DISPOSITIVE_DOC_NUM, DOC_CONTENT, DOC_TYPE_ID, NOMENCLATURE_ID) VALUES (:J, "
                                 "CURRENT_TIMESTAMP, 1, 'Розпорядження', 5106, 5107)"),
                  {kDispositiveJournal});
        }
        {
            // A task of the walk's journal, given by an official to the executive.
            // Filed under the officials' category, where the data by categories opens.
            write(QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME, CATEGORY_ID) VALUES (5108, "
                                 "'Керівник', 1)"));
            write(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=1, FIRST_OFFICIAL_ID=5108, "
                                 "FIRST_OFFICIAL_DATE=CURRENT_TIMESTAMP WHERE COMPL_QUESTION_ID=:Q"),
                  {appealQuestion_});
            auto tr = dbtest::StartTransaction(*database_);
            task_ = dbtest::Scalar(*tr, QStringLiteral("SELECT TASK_ID FROM COMPL$INSTASK(NULL,:J,NULL,NULL,NULL,NULL,1,"
                                                       "CURRENT_TIMESTAMP,5108,NULL,'Розглянути',NULL,0,NULL,NULL,NULL,0,0,0)"),
                                   {kWalkJournal})
                        .toInt();
            taskPart_ = dbtest::Scalar(*tr, QStringLiteral("INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID, TASK_PART_PARAMS) "
                                                           "VALUES (:T, 5105, 0) RETURNING TASK_PART_ID"),
                                       {task_})
                            .toInt();
            // The executive took the part into work and answered it with a document of the stage;
            // another executive shares the task with him.
            stage_ = dbtest::Scalar(*tr, QStringLiteral("SELECT TASK_STAGE_ID FROM COMPL$INSTASKSTAGE(NULL,:T,:P,NULL,1,"
                                                        "CURRENT_TIMESTAMP,NULL,1,NULL,CURRENT_TIMESTAMP,NULL,NULL,0)"),
                                    {task_, taskPart_})
                         .toInt();
            const int answer = dbtest::Scalar(*tr, QStringLiteral("INSERT INTO TASK_DOCUMENTS (TASK_DOCUMENT_CONTENT, "
                                                                  "EXECUTIVE_ID) VALUES ('Відповідь', 5105) RETURNING "
                                                                  "TASK_DOCUMENT_ID"))
                                   .toInt();
            dbtest::Scalar(*tr, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, CHILD_TASK_ID, CHILD_TASK_PART_ID, "
                                               "CHILD_TASK_STAGE_ID, PARENT_TASK_DOCUMENT_ID) VALUES (301, :T, :P, :S, :D)"),
                           {task_, taskPart_, stage_, answer});
            // The official gave a task on the appeal's question too, to the same executive.
            const int onQuestion = dbtest::Scalar(*tr, QStringLiteral("SELECT TASK_ID FROM COMPL$INSTASK(NULL,:J,NULL,:A,:Q,NULL,1,"
                                                                      "CURRENT_TIMESTAMP,5108,NULL,'Усунути протікання',NULL,0,"
                                                                      "NULL,NULL,NULL,0,0,0)"),
                                                   {kWalkJournal, appeal_, appealQuestion_})
                                       .toInt();
            dbtest::Scalar(*tr, QStringLiteral("INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID, TASK_PART_PARAMS) VALUES "
                                               "(:T, 5105, 0)"),
                           {onQuestion});
            dbtest::Scalar(*tr, QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_NAME) VALUES (5109, "
                                               "'Юридичний відділ')"));
            dbtest::Scalar(*tr, QStringLiteral("INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID, TASK_PART_PARAMS) VALUES "
                                               "(:T, 5109, 0)"),
                           {task_});
            tr->Commit();
        }
        {
            auto tr = dbtest::StartTransaction(*database_);
            prerecords_.Create(*tr);
            prerecord_ = prerecords_.Prerecord(*tr, prerecords_.Reception, 1, QStringLiteral("Петренко"));
            tr->Commit();
            // The pre-records' register opens on the reception's department, as it was left.
            auto store = CreateRegistryController(nullptr, false);
            if (store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("PrerecordAccounting"), true), true))
                store->WriteInteger(QStringLiteral("LastDepartmentId"), prerecords_.Department);
        }
        // A template of the windows that have no templates of their own, as the templates' list
        // opens on its own.
        write(QStringLiteral("SELECT FORM_TEMPLATE_ID FROM SYS$INSFORMTEMPLATE('Шаблон обходу',NULL,1024,768,0,0)"));
        // What the parts of the table open their own windows on.
        TWalkPlace seeded = place();
        seeded.Records.insert(QStringLiteral("walk.TaskStage"), stage_);
        SeedWindowRecords(seeded);
        records_ = seeded.Records;
    }

    // A rule the row names as one its design gives no way to ask is skipped with the row's reason.
    void SetUp() override
    {
        const QString rule = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()).section(u'/', 0, 0);
        if (const auto reason = row().NotAsked.constFind(rule); reason != row().NotAsked.cend())
            GTEST_SKIP() << Text(*reason);
    }

    const TWindowRow& row() const { return GetParam(); }
    std::string where(const char* rule) const { return Text(row().Name) + ": " + rule; }
    bool mdi() const
    {
        return row().Code && !row().Open && !row().OpensModal && WindowCodeMode(row().Code) == TWindowMode::Caller;
    }

    static TWalkPlace place()
    {
        TWalkPlace p;
        p.Main = main_;
        p.Database = database_.get();
        p.Journal = kWalkJournal;
        p.Appeal = appeal_;
        p.AppealQuestion = appealQuestion_;
        p.Incoming = incoming_;
        p.Task = task_;
        p.TaskPart = taskPart_;
        p.Executive = 5105;
        p.Department = prerecords_.Department;
        p.Official = prerecords_.Official;
        p.Reception = prerecords_.Reception;
        p.Prerecord = prerecord_;
        p.Records = records_;
        return p;
    }

    // Opens the row's window once for each act, runs the act on it, and closes it; a modal
    // window's act runs in its modal loop. Message boxes and other modal windows that come up
    // meanwhile are answered and their texts kept. Answers how many acts ran.
    int withWindow(std::vector<std::function<void(QWidget*)>> acts, bool reopen = true)
    {
        messages_.clear();
        std::size_t next = 0;
        if (mdi()) {
            for (; next < acts.size(); ++next) {
                QWidget* opened = nullptr;
                OpenWindowByCode(row().Code, main_, false, nullptr, nullptr, &opened, true);
                QPointer<QWidget> form = opened;
                if (!form)
                    break;
                if (auto* sub = qobject_cast<TDBExtForm*>(opened)->MdiSubWindow())
                    main_->MdiArea->setActiveSubWindow(sub);
                main_->activateWindow();
                QApplication::processEvents();
                TDBFCustomAction::UpdateAll();
                Sweeper sweeper(messages_, nullptr, &boxCaption_);
                acts[next](form);
                if (form)
                    form->close();
                formtest::ProcessReleases();
            }
            return int(next);
        }
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages_ << box->text();
                boxCaption_ = box->windowTitle();
                box->reject();
                return;
            }
            auto* dialog = qobject_cast<QDialog*>(modal);
            if (!dialog || dialog->property("rzWalked").toBool() || !dialog->isVisible())
                return;
            dialog->setProperty("rzWalked", true);
            QPointer<QDialog> form = dialog;
            if (next < acts.size()) {
                poll.stop();
                dialog->activateWindow();
                QTest::qWaitForWindowActive(dialog, 500);
                QApplication::processEvents();
                TDBFCustomAction::UpdateAll();
                {
                    Sweeper sweeper(messages_, dialog, &boxCaption_);
                    acts[next++](dialog);
                }
                poll.start(5);
            }
            if (form && form->isVisible())
                form->reject();
        });
        poll.start(5);
        // A modal window the walk closed is opened again for the acts left, as the user opens
        // it again; one that shows itself again (after a reset) takes them in the same opening.
        for (std::size_t before = std::size_t(-1); next < acts.size() && next != before && (reopen || before == std::size_t(-1));) {
            before = next;
            if (row().Open)
                row().Open(place());
            else
                OpenWindowByCode(row().Code, main_, true, nullptr, nullptr, nullptr, true);
            formtest::ProcessReleases();
        }
        return int(next);
    }
    void withWindow(const std::function<void(QWidget*)>& act)
    {
        ASSERT_EQ(withWindow(std::vector<std::function<void(QWidget*)>>{act}), 1)
            << where("opens") << " — messages: " << Text(messages_.join(u'|'));
    }

    // Answers the message boxes and closes the other modal windows that come up while an act
    // runs on the window.
    class Sweeper {
    public:
        Sweeper(QStringList& messages, QWidget* window, QString* boxCaption = nullptr)
            : messages_(messages), window_(window), boxCaption_(boxCaption)
        {
            QObject::connect(&timer_, &QTimer::timeout, [this] {
                QWidget* modal = QApplication::activeModalWidget();
                if (!modal || modal == window_)
                    return;
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    messages_ << box->text();
                    if (boxCaption_)
                        *boxCaption_ = box->windowTitle();
                } else
                    messages_ << QStringLiteral("[%1] %2").arg(QString::fromLatin1(modal->metaObject()->className()),
                                                               modal->windowTitle());
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            });
            timer_.start(5);
        }

    private:
        QStringList& messages_;
        QWidget* window_;
        QString* boxCaption_;
        QTimer timer_;
    };

    void expectRoomGivenBack(TDBExtForm* form, const TButtonsRoom& shown, const TButtonsRoom& gone) const;
    QList<QAction*> actionsOf(QWidget* form) const { return ReachingActions(form, main_, mdi()); }
    // Puts the focus in the first of the window's grids that takes it, its page in front (a
    // grid of a page the record's state keeps disabled does not), and updates the commands.
    static bool focusGrid(QWidget* window)
    {
        for (TDBExtGrid* grid : window->findChildren<TDBExtGrid*>()) {
            BringToFront(grid);
            grid->setFocus();
            QApplication::processEvents();
            if (QApplication::focusWidget() != grid)
                continue;
            TDBFCustomAction::UpdateAll();
            return true;
        }
        return false;
    }

    // The window's combo box of that name, shown as the user reaches it (after the row's first
    // steps, its page in front); null when there is none.
    QComboBox* comboOf(QWidget* window, const QString& name) const
    {
        if (row().Prepare)
            row().Prepare(window);
        auto* box = window->findChild<QComboBox*>(name);
        if (box)
            BringToFront(box);
        return box;
    }

    static inline std::unique_ptr<testsupport::TempRegistry> registry_;
    static inline std::unique_ptr<testsupport::TempFolder> folder_;
    static inline QByteArray home_;
    static inline int incoming_ = 0;
    static inline int appeal_ = 0;
    static inline int appealQuestion_ = 0;
    static inline int task_ = 0;
    static inline dbtest::TPrerecordTestData prerecords_;
    static inline int prerecord_ = 0;
    static inline int taskPart_ = 0;
    static inline int stage_ = 0;
    static inline QHash<QString, int> records_;
    static inline std::unique_ptr<TIBDatabase> database_;
    static inline std::unique_ptr<TAppDataModule> app_;
    static inline TIBDatabase* ownDatabase_ = nullptr;
    static inline TMainAppForm* main_ = nullptr;
    QStringList messages_;
    // The caption of the last message box answered, which names the window it was told over.
    QString boxCaption_;
};

// Each command the window is given is listed by it and reaches it enabled; the grid commands
// are enabled on its grid.
TEST_P(WindowWalk, ItsCommandsAreThereAndEnabled)
{
    if (RowClasses(row()).empty() && !row().GridCommands)
        GTEST_SKIP() << "its row gives it no framework command and no grid command";
    withWindow([&](QWidget* window) {
        auto* form = qobject_cast<TDBExtForm*>(window);
        const QList<QAction*> actions = actionsOf(window);
        for (const TDBActionClass& c : RowClasses(row())) {
            // The activation of the list is enabled by the window's grids, listed or not.
            if (form && c != TDBActionClass(typeid(TDBFActivateDataGrid)))
                EXPECT_TRUE(form->SupportedActions.Contains(c)) << where("lists its command ") << ClassName(c);
            EXPECT_NE(ActionOfClass(actions, c), nullptr) << where("has the command enabled ") << ClassName(c);
        }
        if (!row().GridCommands)
            return;
        ASSERT_TRUE(focusGrid(window)) << where("has a grid");
        std::vector<std::pair<const char*, std::function<bool(QAction*)>>> commands;
        if (row().ColumnManager)
            commands.push_back(
                {"column manager", [](QAction* a) { return dynamic_cast<TDBGColManagerAction*>(a) != nullptr; }});
        if (row().SortManager)
            commands.push_back({"sort manager", [](QAction* a) { return dynamic_cast<TDBGSortManagerAction*>(a) != nullptr; }});
        if (row().SelectsRows)
            commands.push_back(
                {"selected rows count", [](QAction* a) { return dynamic_cast<TDBGSelRowsCountAction*>(a) != nullptr; }});
        for (const auto& [name, is] : commands) {
            bool enabled = false;
            for (QAction* a : actions)
                if (is(a)) {
                    static_cast<TDBGActions*>(a)->Update();
                    enabled = enabled || a->isEnabled();
                }
            EXPECT_TRUE(enabled) << where("has the grid command ") << name;
        }
    });
}

// The title menu of each column offers the summaries its window gives it, and a column of
// texts or codes offers none.
TEST_P(WindowWalk, ItsColumnsOfferTheirSummaries)
{
    if (!row().GridCommands)
        return;
    withWindow([&](QWidget* window) {
        QHash<QString, std::uint8_t> unseen = row().Summaries;
        for (const TDBExtGrid* grid : window->findChildren<TDBExtGrid*>()) {
            const TDBExtGridColumns& columns = grid->Columns();
            for (int i = 0; i < columns.Count(); ++i) {
                const QString column = grid->objectName() + u'.' + columns[i]->FieldName.toUpper();
                EXPECT_EQ(int(columns[i]->SummaryFunctions), int(row().Summaries.value(column, 0)))
                    << where("offers the summaries of its column ") << Text(column);
                unseen.remove(column);
            }
        }
        EXPECT_TRUE(unseen.isEmpty()) << where("has the column ") << Text(unseen.keys().join(u','));
    });
}

// A check that refuses a value field names it by the label beside it: the label tied to it or
// standing just left of it on its line, and the end of a range by the range's whole caption
// ("Термін по"), never by a hint or the bare connector ("по", "до").
TEST_P(WindowWalk, ItsChecksNameTheirFieldsByTheirLabels)
{
    withWindow([&](QWidget* window) {
        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        for (QWidget* field : ValueFields(window)) {
            BringToFront(field);
            if (!TakesFocus(field))
                continue;
            const QRect at(field->mapTo(window, QPoint()), field->size());
            QLabel* beside = nullptr;
            int nearest = 0;
            for (QLabel* label : labels) {
                if (!Showing(label) || label->text().trimmed().isEmpty() || label->textFormat() == Qt::RichText)
                    continue;
                const QRect r(label->mapTo(window, QPoint()), label->size());
                const int gap = at.left() - r.right();
                if (gap < 0 || gap > 24 || r.center().y() < at.top() || r.center().y() > at.bottom())
                    continue;
                if (!beside || gap < nearest) {
                    beside = label;
                    nearest = gap;
                }
            }
            if (!beside || (beside->buddy() && beside->buddy() != field && !beside->buddy()->isAncestorOf(field)))
                continue;
            QString words = beside->text().remove(u'&').trimmed();
            while (words.endsWith(u':'))
                words.chop(1);
            const QString name = rz::controls::FieldCaption(field);
            EXPECT_TRUE(name.contains(words.trimmed(), Qt::CaseInsensitive) && !name.front().isLower())
                << where("names its field by the label beside it ") << Text(FieldName(field)) << " «" << Text(words)
                << "» as «" << Text(name) << "»";
        }
    });
}

// The column manager of the window's grid is captioned after the window it serves.
TEST_P(WindowWalk, ItsColumnManagerIsCaptionedAfterIt)
{
    if (!row().GridCommands)
        GTEST_SKIP() << "no grid with the grid commands";
    if (!row().ColumnManager)
        GTEST_SKIP() << "its grid has the sort manager alone";
    withWindow([&](QWidget* window) {
        ASSERT_TRUE(focusGrid(window)) << where("has a grid");
        for (QAction* a : actionsOf(window))
            if (auto* manager = dynamic_cast<TDBGColManagerAction*>(a)) {
                manager->Update();
                if (!a->isEnabled())
                    continue;
                const qsizetype before = messages_.size();
                a->trigger();
                QApplication::processEvents();
                ASSERT_GT(messages_.size(), before) << where("the column manager opens");
                const QString caption = messages_.back().section(u']', 1).trimmed();
                EXPECT_TRUE(caption.endsWith(QStringLiteral(" - менеджер стовпців")) && !caption.startsWith(u'-'))
                    << where("column manager caption names the window: ") << Text(caption);
                return;
            }
        ADD_FAILURE() << where("has the column manager enabled");
    });
}

// The column and sort managers of the window open their own help pages.
TEST_P(WindowWalk, ItsGridManagersOpenTheirHelpPages)
{
    if (!row().ManagersHelp)
        GTEST_SKIP() << "its managers have no help pages of their own";
    withWindow([&](QWidget* window) {
        // The window's own commands; a grid's title menu has managers of its own.
        int columns = 0, sorting = 0;
        for (QAction* a : window->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (auto* manager = dynamic_cast<TDBGColManagerAction*>(a)) {
                ++columns;
                EXPECT_EQ(manager->HelpContext, 1013) << where("column manager's help page");
            } else if (auto* manager = dynamic_cast<TDBGSortManagerAction*>(a)) {
                ++sorting;
                EXPECT_EQ(manager->HelpContext, 1023) << where("sort manager's help page");
            }
        }
        EXPECT_TRUE(columns > 0 && sorting > 0) << where("has the column and the sort manager");
    });
}

// F1 in the window opens the window's own help page.
TEST_P(WindowWalk, ItsF1OpensItsHelpPage)
{
    if (row().HelpPage < 0)
        GTEST_SKIP() << "the walk does not ask its help page";
    std::vector<int> topics;
    SetHelpHandler([&topics](int topic) { topics.push_back(topic); });
    const auto restore = qScopeGuard([] { SetHelpHandler({}); });
    withWindow([&](QWidget*) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << where("has a focused control");
        QTest::keyClick(focused, Qt::Key_F1);
        QApplication::processEvents();
    });
    EXPECT_EQ(topics, std::vector<int>{row().HelpPage}) << where("F1's help page");
}

// A drop-down list takes no typed text: what the clerk types picks one of its entries or none.
TEST_P(WindowWalk, ItsDropDownListsTakeNoTypedText)
{
    if (row().ListBoxes.isEmpty())
        GTEST_SKIP() << "no drop-down list asked of it";
    withWindow([&](QWidget* window) {
        for (const QString& name : row().ListBoxes) {
            QComboBox* box = comboOf(window, name);
            ASSERT_NE(box, nullptr) << where("has the combo box ") << Text(name);
            EXPECT_FALSE(box->isEditable()) << where("the combo box is a drop-down list ") << Text(name);
            if (!Showing(box) || !box->isEnabled())
                continue;
            box->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xyz"));
            QApplication::processEvents();
            EXPECT_GE(box->findText(box->currentText(), Qt::MatchExactly), 0)
                << where("the box shows one of its entries after typing ") << Text(name) << " «"
                << Text(box->currentText()) << "»";
        }
    });
}

// Every key of the window's commands reaches its command, once and unambiguously, with the
// focus in each kind of field the window has; a text field claims the Ctrl keys for its own
// editing first, as the X11 line edit does, and the window's own commands must win them back.
TEST_P(WindowWalk, ItsKeysWorkInEveryKindOfField)
{
    bool noKeys = false;
    withWindow([&](QWidget* window) {
        const QList<QAction*> actions = actionsOf(window);
        struct TKey {
            QKeySequence Key;
            std::string Name;
            std::function<bool(QObject*)> Is;
        };
        std::vector<TKey> keys;
        for (const TDBActionClass& c : RowClasses(row()))
            if (TDBFCustomAction* a = ActionOfClass(actions, c))
                for (const QKeySequence& key : a->shortcuts())
                    keys.push_back({key, ClassName(c), [c](QObject* o) {
                                        auto* f = qobject_cast<TDBFCustomAction*>(o);
                                        return f && f->ActionClass() == c;
                                    }});
        for (const TWindowKey& k : row().Keys)
            keys.push_back({k.Key, Text(k.Action), [name = k.Action](QObject* o) { return o->objectName() == name; }});
        if (keys.empty()) {
            noKeys = true;
            return;
        }
        QList<QKeySequence> claimed;
        for (const TKey& key : keys)
            if (key.Key[0].keyboardModifiers() == Qt::ControlModifier)
                claimed << key.Key;
        ShortcutProbe probe;
        for (QAction* a : actions)
            probe.Watch(a);
        QList<QWidget*> fields = FieldsOfEachKind(window);
        // A window of buttons and choices alone is asked from where its focus stands.
        if (QWidget* focus = QApplication::focusWidget(); fields.isEmpty() && focus && window->isAncestorOf(focus))
            fields << focus;
        ASSERT_FALSE(fields.isEmpty()) << where("has a widget that takes the focus");
        for (QWidget* field : fields) {
            QPointer<testsupport::FieldKeys> claims;
            if (IsTextField(field))
                claims = new testsupport::FieldKeys(field, claimed);
            for (const TKey& key : keys) {
                field->setFocus();
                QApplication::processEvents();
                probe.Hits.clear();
                const QKeyCombination combination = key.Key[0];
                QTest::keyClick(field, combination.key(), combination.keyboardModifiers());
                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
                int reached = 0;
                bool ambiguous = false;
                QStringList hits;
                for (const ShortcutProbe::Hit& hit : probe.Hits)
                    hits << QStringLiteral("%1/%2").arg(hit.action->parent() ? hit.action->parent()->objectName() : QString(),
                                                        hit.action->objectName());
                for (const ShortcutProbe::Hit& hit : probe.Hits)
                    if (key.Is(hit.action)) {
                        ++reached;
                        ambiguous = ambiguous || hit.ambiguous;
                    }
                EXPECT_TRUE(reached == 1 && !ambiguous)
                    << where("key reaches its command ") << Text(key.Key.toString()) << " (" << key.Name
                    << ") from " << Text(FieldName(field)) << " — reached " << reached << (ambiguous ? ", ambiguous" : "") << " " << Text(hits.join(u' '));
            }
            delete claims.data();
        }
    });
    if (noKeys)
        GTEST_SKIP() << "its row gives it no command with a key";
}

// The keys of the grid commands reach their commands, once and unambiguously, from each of the
// window's grids.
TEST_P(WindowWalk, ItsGridKeysWorkInEachGrid)
{
    if (!row().GridCommands)
        GTEST_SKIP() << "no grid with the grid commands";
    withWindow([&](QWidget* window) {
        const QList<QAction*> actions = actionsOf(window);
        ShortcutProbe probe;
        for (QAction* a : actions)
            probe.Watch(a);
        struct TGridKey {
            QKeyCombination Key;
            const char* Name;
            std::function<bool(QObject*)> Is;
        };
        std::vector<TGridKey> keys;
        if (row().ColumnManager)
            keys.push_back({Qt::CTRL | Qt::ALT | Qt::Key_M, "column manager",
                            [](QObject* a) { return dynamic_cast<TDBGColManagerAction*>(a) != nullptr; }});
        if (row().SortManager)
            keys.push_back({Qt::CTRL | Qt::ALT | Qt::Key_O, "sort manager",
                            [](QObject* a) { return dynamic_cast<TDBGSortManagerAction*>(a) != nullptr; }});
        int grids = 0;
        for (TDBExtGrid* grid : window->findChildren<TDBExtGrid*>()) {
            BringToFront(grid);
            if (!TakesFocus(grid))
                continue;
            ++grids;
            for (const TGridKey& key : keys) {
                grid->setFocus();
                QApplication::processEvents();
                TDBFCustomAction::UpdateAll();
                probe.Hits.clear();
                QTest::keyClick(grid, key.Key.key(), key.Key.keyboardModifiers());
                const bool one = probe.Hits.size() == 1 && !probe.Hits.front().ambiguous && key.Is(probe.Hits.front().action);
                EXPECT_TRUE(one) << where("grid key reaches its command ") << key.Name << " from "
                                 << Text(grid->objectName()) << " — hits " << probe.Hits.size();
            }
        }
        EXPECT_GT(grids, 0) << where("has a grid that takes the focus");
    });
}

// No pane of a splitter goes below its least extent, by a drag of the handle to either end or
// by sizes given to it (as a stored state gives them); without a least extent, none collapses.
TEST_P(WindowWalk, NoSplitterPaneGoesBelowItsLeastSize)
{
    bool none = false;
    withWindow([&](QWidget* window) {
        if (row().Prepare)
            row().Prepare(window);
        QStringList checked;
        for (QSplitter* splitter : window->findChildren<QSplitter*>()) {
            BringToFront(splitter);
            if (!Showing(splitter) || splitter->count() < 2)
                continue;
            checked << splitter->objectName();
            // Each splitter is named in its row with the least extents its window gives it.
            const TLeastPanes* named = nullptr;
            for (const TLeastPanes& p : row().Splitters)
                if (!splitter->objectName().isEmpty() && p.Splitter == splitter->objectName())
                    named = &p;
            EXPECT_NE(named, nullptr) << where("names its splitter with its least sizes ") << "'"
                                      << Text(splitter->objectName()) << "' of "
                                      << Text(FieldName(splitter->parentWidget())) << " (its panes "
                                      << Text(splitter->widget(0)->objectName()) << " and "
                                      << Text(splitter->widget(splitter->count() - 1)->objectName())
                                      << " keep " << rz::forms::LeastPaneExtent(splitter, 0) << " and "
                                      << rz::forms::LeastPaneExtent(splitter, splitter->count() - 1) << ")";
            // A pane hidden until asked for is shown as the user shows it.
            if (named && !named->Shows.isEmpty() && !splitter->widget(splitter->count() - 1)->isVisibleTo(splitter)) {
                auto* show = window->findChild<QAction*>(named->Shows);
                EXPECT_TRUE(show && show->isEnabled()) << where("has the command that shows its pane ") << Text(named->Shows);
                if (show && show->isEnabled()) {
                    show->trigger();
                    QApplication::processEvents();
                }
                EXPECT_TRUE(splitter->widget(splitter->count() - 1)->isVisibleTo(splitter))
                    << where("its command shows the pane of ") << Text(splitter->objectName());
            }
            // Where either end pane is hidden (details not shown) the drag has nothing to stop at.
            const bool stops = named && named->Exact && splitter->widget(0)->isVisibleTo(splitter)
                               && splitter->widget(splitter->count() - 1)->isVisibleTo(splitter);
            const int exact[2] = {stops ? named->First : 0, stops ? named->Second : 0};
            const int least[2] = {std::max(1, named ? named->First : 0), std::max(1, named ? named->Second : 0)};
            const auto check = [&](const char* route) {
                QApplication::processEvents();
                const QList<int> sizes = splitter->sizes();
                for (int i = 0; i < sizes.size(); ++i) {
                    if (!splitter->widget(i)->isVisibleTo(splitter))
                        continue;
                    const int atLeast = i == 0 ? least[0] : (i == sizes.size() - 1 ? least[1] : 1);
                    EXPECT_GE(sizes[i], atLeast) << where("splitter pane keeps its least size ")
                                                 << Text(splitter->objectName()) << " pane " << i << " " << route;
                }
            };
            const int whole = splitter->orientation() == Qt::Horizontal ? splitter->width() : splitter->height();
            const QList<int> before = splitter->sizes();
            for (int handle = 1; handle < splitter->count(); ++handle) {
                static_cast<DraggedSplitter*>(splitter)->moveSplitter(0, handle);
                check("dragged to the start");
                // A least extent the window gives is where the drag stops, not a pane's own
                // minimum that happens to lie above it.
                if (handle == 1 && exact[0] > 0)
                    EXPECT_EQ(splitter->sizes().front(), exact[0])
                        << where("splitter pane stops at its least size ") << Text(splitter->objectName())
                        << " pane 0 dragged to the start";
                static_cast<DraggedSplitter*>(splitter)->moveSplitter(whole, handle);
                check("dragged to the end");
                if (handle == splitter->count() - 1 && exact[1] > 0)
                    EXPECT_EQ(splitter->sizes().back(), exact[1])
                        << where("splitter pane stops at its least size ") << Text(splitter->objectName())
                        << " last pane dragged to the end";
            }
            QList<int> given(splitter->count(), 0);
            given.back() = whole;
            splitter->setSizes(given);
            check("given a first pane of 0");
            given.back() = 0;
            given.front() = whole;
            splitter->setSizes(given);
            check("given a last pane of 0");
            splitter->setSizes(before);
        }
        for (const TLeastPanes& p : row().Splitters)
            EXPECT_TRUE(checked.contains(p.Splitter))
                << where("splitter shows ") << Text(p.Splitter) << " — messages: " << Text(messages_.join(u'|'));
        none = checked.isEmpty() && row().Splitters.isEmpty();
    });
    if (none)
        GTEST_SKIP() << "no splitter";
}

// The window fits a 1024×768 screen and every button it shows can be reached there; an MDI
// child fits the main window of that screen.
TEST_P(WindowWalk, FitsTheSmallScreenWithItsButtonsReachable)
{
    withWindow([&](QWidget* window) {
        QWidget* frame = window;
        QRect room(0, 0, 1024, 768);
        if (auto* form = qobject_cast<TDBExtForm*>(window); form && form->MdiSubWindow()) {
            frame = form->MdiSubWindow();
            room = main_->MdiArea->viewport()->rect();
        }
        EXPECT_LE(frame->width(), room.width()) << where("fits the 1024×768 screen in width");
        EXPECT_LE(frame->height(), room.height()) << where("fits the 1024×768 screen in height");
        const QRect seen(QPoint(0, 0), frame->size().boundedTo(room.size()));
        for (QAbstractButton* button : VisibleButtons(window)) {
            const QRect at(button->mapTo(frame, QPoint(0, 0)), button->size());
            EXPECT_TRUE(seen.contains(at.center()) && !button->visibleRegion().isEmpty())
                << where("button can be reached ") << Text(button->objectName()) << " " << Text(button->text());
        }
    });
}

// An MDI child closed while minimised comes back at its size inside the main window.
TEST_P(WindowWalk, RestoresInsideTheMainWindow)
{
    if (!mdi())
        GTEST_SKIP() << "not a window of the main window's area";
    QRect normal;
    ASSERT_EQ(withWindow({[&](QWidget* window) {
                              QMdiSubWindow* sub = qobject_cast<TDBExtForm*>(window)->MdiSubWindow();
                              ASSERT_NE(sub, nullptr);
                              normal = sub->geometry();
                              sub->showMinimized();
                              QApplication::processEvents();
                          },
                          [&](QWidget* window) {
                              QMdiSubWindow* sub = qobject_cast<TDBExtForm*>(window)->MdiSubWindow();
                              ASSERT_NE(sub, nullptr);
                              EXPECT_FALSE(sub->isMinimized()) << where("reopens restored");
                              EXPECT_EQ(sub->size(), normal.size()) << where("reopens at its size");
                              EXPECT_EQ(sub->pos(), normal.topLeft()) << where("reopens at its place");
                              EXPECT_TRUE(main_->MdiArea->viewport()->rect().contains(sub->geometry()))
                                  << where("reopens inside the main window");
                          }}),
              2)
        << where("opens twice");
}

// A card or a dialog opens with the focus on its first entry: the one its row names, else its
// first field in the order Tab takes.
TEST_P(WindowWalk, OpensWithTheFocusOnItsFirstEntry)
{
    withWindow([&](QWidget* window) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && window->isAncestorOf(focus)) << where("opens with the focus in the window");
        if (!row().FirstEntry.isEmpty()) {
            EXPECT_EQ(Text(focus->objectName()), Text(row().FirstEntry)) << where("opens on its first entry");
            return;
        }
        QWidget* first = FirstFieldInTabOrder(window);
        // A window of the main window's area with lists and buttons alone opens on the first of
        // them in tab order.
        for (QWidget* w = window->nextInFocusChain(); !first && mdi() && w && w != window; w = w->nextInFocusChain())
            if (window->isAncestorOf(w) && TakesFocus(w))
                first = w;
        ASSERT_NE(first, nullptr) << where("names its first entry or has a field");
        EXPECT_TRUE(focus == first || first->isAncestorOf(focus))
            << where("opens on its first field ") << Text(FieldName(first)) << ", not on " << Text(FieldName(focus));
    });
}

// Enter in a value field of a card or a dialog moves the focus on and presses no button.
TEST_P(WindowWalk, EnterInAValueFieldMovesOn)
{
    if (mdi())
        GTEST_SKIP() << "a window of the main window's area takes Enter in its lists";
    bool none = false;
    withWindow([&](QWidget* opened) {
        QPointer<QWidget> window = opened;
        int pressed = 0;
        for (QPushButton* b : window->findChildren<QPushButton*>())
            QObject::connect(b, &QPushButton::clicked, window, [&pressed] { ++pressed; });
        QList<QPointer<QWidget>> fields;
        for (QWidget* field : ValueFields(window))
            fields << field;
        none = fields.isEmpty();
        // What the rule typed is taken back before the window closes, so that the conditions it
        // keeps for its next opening are not the rule's "1".
        QList<QPointer<QLineEdit>> typed;
        const auto untype = qScopeGuard([&typed] {
            for (const QPointer<QLineEdit>& edit : typed)
                if (edit)
                    edit->setText(QString());
        });
        for (const QPointer<QWidget>& field : fields) {
            if (!window || !window->isVisible())
                break;
            if (field)
                BringToFront(field);
            if (!field || !TakesFocus(field))
                continue;
            const std::string name = Text(FieldName(field));
            field->setFocus();
            QApplication::processEvents();
            if (QApplication::focusWidget() != field && !field->isAncestorOf(QApplication::focusWidget()))
                continue;
            // A field left empty may keep the focus by the window's check of its value.
            if (auto* edit = qobject_cast<QLineEdit*>(field.data()); edit && edit->text().trimmed().isEmpty()) {
                QTest::keyClicks(edit, QStringLiteral("1"));
                typed << edit;
            }
            pressed = 0;
            const qsizetype told = messages_.size();
            QTest::keyClick(field, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_TRUE(window && window->isVisible()) << where("Enter in a value field leaves it open ") << name;
            EXPECT_EQ(pressed, 0) << where("Enter in a value field presses no button ") << name;
            if (!window || !field)
                break;
            QWidget* now = QApplication::focusWidget();
            // Where the window's check keeps the focus on the field, it tells why.
            EXPECT_TRUE((now != field && !field->isAncestorOf(now)) || messages_.size() > told)
                << where("Enter in a value field moves on ") << name;
        }
    });
    if (none)
        GTEST_SKIP() << "no value field";
}

// The count of the records answers how many rows the list holds, in a box over the window; and
// it reads the filter as the load does: a value the load refuses, the count refuses too, with the
// same message, instead of counting what the last load read.
TEST_P(WindowWalk, ItsCountValidatesTheFilterAsTheLoadDoes)
{
    if (!(row().Commands & wcmCount))
        GTEST_SKIP() << "no count of its records";
    withWindow([&](QWidget* window) {
        const QList<QAction*> actions = actionsOf(window);
        TDBFCustomAction* refresh = ActionOfClass(actions, typeid(TDBFRefreshRecords));
        TDBFCustomAction* count = ActionOfClass(actions, typeid(TDBFRecordsCount));
        ASSERT_NE(count, nullptr) << where("has its count enabled");
        // What its lists hold once they have read every row.
        QList<int> held;
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
            if (!view->model())
                continue;
            while (view->model()->canFetchMore(QModelIndex()))
                view->model()->fetchMore(QModelIndex());
            held << view->model()->rowCount();
        }
        qsizetype before = messages_.size();
        count->trigger();
        QApplication::processEvents();
        ASSERT_GT(messages_.size(), before) << where("the count answers");
        const QString answer = messages_.back();
        const QString prefix = QStringLiteral("Кількість записів: ");
        ASSERT_TRUE(answer.startsWith(prefix)) << where("the count names the number of records: ") << Text(answer);
        EXPECT_EQ(Text(boxCaption_), Text(window->windowTitle())) << where("the count is told over the window");
        bool number = false;
        const int counted = answer.mid(prefix.size()).trimmed().toInt(&number);
        EXPECT_TRUE(number && held.contains(counted))
            << where("the count answers the rows its list holds: ") << Text(answer);
        if (row().BadFilterField.isEmpty())
            return;
        auto* field = window->findChild<QLineEdit*>(row().BadFilterField);
        ASSERT_NE(field, nullptr) << where("has the filter field ") << Text(row().BadFilterField);
        const QString good = field->text();
        field->setText(row().BadFilterValue);
        // The window closes only on a filter it can read.
        const auto restore = qScopeGuard([&] { field->setText(good); });
        ASSERT_NE(refresh, nullptr) << where("has its refresh");
        before = messages_.size();
        refresh->trigger();
        QApplication::processEvents();
        ASSERT_GT(messages_.size(), before) << where("the load refuses the filter value");
        const QString refused = messages_.back();
        count->trigger();
        QApplication::processEvents();
        ASSERT_GT(messages_.size(), before + 1) << where("the count answers");
        EXPECT_EQ(Text(messages_.back()), Text(refused)) << where("the count refuses the filter value as the load does");
    });
}

// The record action log opens the users' actions log on the current row of a list that has rows.
TEST_P(WindowWalk, ItsActionLogOpensOnALoggedRow)
{
    if (!(row().Commands & wcmActionLog))
        GTEST_SKIP() << "no record action log";
    if (!row().GridCommands)
        GTEST_SKIP() << "no grid whose rows are logged";
    withWindow([&](QWidget* window) {
        // The first of its lists that has rows on the seeded database.
        TDBExtGrid* grid = nullptr;
        QStringList empty;
        for (TDBExtGrid* g : window->findChildren<TDBExtGrid*>())
            if (!grid && g->model() && g->model()->rowCount() > 0)
                grid = g;
            else if (!grid)
                empty << g->objectName();
        ASSERT_NE(grid, nullptr) << where("has a logged row on the seeded database") << ", its lists all empty: "
                                 << Text(empty.join(u' '));
        BringToFront(grid);
        grid->setFocus();
        if (!grid->currentIndex().isValid())
            grid->setCurrentIndex(grid->model()->index(0, 0));
        QApplication::processEvents();
        TDBFCustomAction::UpdateAll();
        TDBFCustomAction* log = ActionOfClass(actionsOf(window), typeid(TDBFRecordActionsList));
        ASSERT_NE(log, nullptr) << where("has the record action log enabled on a row");
        const qsizetype before = messages_.size();
        log->trigger();
        QApplication::processEvents();
        ASSERT_GT(messages_.size(), before) << where("the record action log opens a window");
        EXPECT_TRUE(messages_.back().startsWith(QStringLiteral("[TUserActionsForm]")))
            << where("the record action log opens the users' actions log: ") << Text(messages_.back());
    });
}

// A click on a row of a grid gives the window's commands the enabling that opening on that row
// gives them: right after the click and the framework's update pass they stand as they stand
// once the focus has left the grid and come back; and the key of a command left disabled does
// nothing there, neither runs the command nor opens a window.
TEST_P(WindowWalk, ItsCommandsFollowTheCurrentRow)
{
    bool noGrid = false;
    withWindow([&](QWidget* window) {
        if (row().Prepare)
            row().Prepare(window);
        const QList<QAction*> actions = actionsOf(window);
        const auto enabling = [&] {
            QStringList states;
            for (QAction* a : actions)
                if (!a->objectName().isEmpty())
                    states << a->objectName() + (a->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
            return states;
        };
        int clicked = 0;
        int grids = 0;
        QStringList seen;
        for (TDBExtGrid* grid : window->findChildren<TDBExtGrid*>()) {
            BringToFront(grid);
            if (!TakesFocus(grid) || !grid->model())
                continue;
            ++grids;
            seen << QStringLiteral("%1 of %2 rows").arg(grid->objectName()).arg(grid->model()->rowCount());
            grid->setFocus();
            QApplication::processEvents();
            if (QApplication::focusWidget() != grid)
                continue;
            // Somewhere else in the window for the focus to go to and come back from.
            QWidget* elsewhere = nullptr;
            for (QWidget* w : window->findChildren<QWidget*>())
                if (!elsewhere && w != grid && !grid->isAncestorOf(w) && TakesFocus(w))
                    elsewhere = w;
            const int rows = std::min(grid->model()->rowCount(), 4);
            for (int r = 0; r < rows; ++r) {
                QRect at;
                for (int c = 0; c < grid->model()->columnCount() && at.isEmpty(); ++c) {
                    const QModelIndex index = grid->model()->index(r, c);
                    grid->scrollTo(index);
                    at = grid->visualRect(index);
                }
                if (at.isEmpty())
                    continue;
                ++clicked;
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at.center());
                QApplication::processEvents();
                TDBFCustomAction::UpdateAll();
                const QStringList afterClick = enabling();
                if (elsewhere)
                    elsewhere->setFocus();
                else
                    grid->clearFocus();
                QApplication::processEvents();
                grid->setFocus();
                QApplication::processEvents();
                TDBFCustomAction::UpdateAll();
                const QStringList reopened = enabling();
                EXPECT_EQ(Text(afterClick.join(u',')), Text(reopened.join(u',')))
                    << where("a click on a row gives its commands their enabling on that row ")
                    << Text(grid->objectName()) << " row " << r;
                // The keys that only disabled commands hold.
                QList<QKeySequence> held;
                for (QAction* a : actions)
                    if (a->isEnabled())
                        held << a->shortcuts();
                for (QAction* a : window->findChildren<QAction*>()) {
                    if (a->isEnabled() || a->shortcuts().isEmpty())
                        continue;
                    for (const QKeySequence& key : a->shortcuts()) {
                        if (held.contains(key))
                            continue;
                        int runs = 0;
                        const QMetaObject::Connection counted =
                            QObject::connect(a, &QAction::triggered, [&runs] { ++runs; });
                        const qsizetype before = messages_.size();
                        grid->setFocus();
                        QApplication::processEvents();
                        QTest::keyClick(QApplication::focusWidget(), key[0].key(), key[0].keyboardModifiers());
                        QApplication::processEvents();
                        QObject::disconnect(counted);
                        if (QWidget* popup = QApplication::activePopupWidget())
                            popup->close();
                        EXPECT_EQ(runs, 0) << where("the key of a disabled command does not run it ")
                                           << Text(a->objectName()) << " " << Text(key.toString()) << " on "
                                           << Text(grid->objectName()) << " row " << r;
                        EXPECT_EQ(messages_.size(), before)
                            << where("the key of a disabled command opens no window ") << Text(a->objectName()) << " "
                            << Text(key.toString()) << " — " << Text(messages_.mid(before).join(u'|'));
                        if (!window->isVisible())
                            return;
                    }
                }
            }
        }
        noGrid = grids == 0;
        if (!noGrid)
            EXPECT_GT(clicked, 0) << where("has a seeded row in a grid that takes the focus: ") << Text(seen.join(u','));
    });
    if (noGrid)
        GTEST_SKIP() << "no grid whose current row its commands follow";
}

// An editable combo box takes the keyboard with the focus where a click into it puts it, on the
// box itself: what is typed passes its key rules, and Enter does what its design says.
TEST_P(WindowWalk, ItsEditableComboBoxesTakeTheKeyboard)
{
    if (row().ComboTyping.isEmpty())
        GTEST_SKIP() << "its design gives no editable combo box key rules of its own";
    withWindow([&](QWidget* window) {
        for (const TComboTyping& c : row().ComboTyping) {
            const std::string typed = Text(c.Box) + " '" + Text(c.Keys) + "'";
            QComboBox* box = comboOf(window, c.Box);
            ASSERT_NE(box, nullptr) << where("has the combo box ") << Text(c.Box);
            ASSERT_TRUE(box->isEditable() && box->lineEdit()) << where("the combo box is editable ") << Text(c.Box);
            ASSERT_TRUE(Showing(box)) << where("shows the combo box ") << Text(c.Box)
                                      << (qobject_cast<QToolBar*>(box->parentWidget())
                                              ? " (its tool bar is too narrow for it at the window's size)"
                                              : "");
            ASSERT_TRUE(box->isEnabled()) << where("the combo box is enabled ") << Text(c.Box);
            QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
            QApplication::processEvents();
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus == box || box->isAncestorOf(focus)) << where("a click gives the box the focus ") << typed;
            // Cleared as the clerk clears it: the whole text selected and taken back.
            QTest::keyClick(focus, Qt::Key_End);
            QTest::keyClick(focus, Qt::Key_Home, Qt::ShiftModifier);
            QTest::keyClick(focus, Qt::Key_Backspace);
            QTest::keyClicks(QApplication::focusWidget(), c.Keys);
            QApplication::processEvents();
            EXPECT_EQ(Text(box->currentText()), Text(c.Shown)) << where("the box keeps what its rules let through ") << typed;
            if (!c.Enter)
                continue;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
            ASSERT_TRUE(window->isVisible()) << where("Enter in the combo box leaves the window open ") << typed;
            if (!c.Entered.isEmpty())
                EXPECT_EQ(Text(box->currentText()), Text(c.Entered)) << where("Enter in the combo box shows ") << typed;
            if (c.Scale >= 0) {
                ASSERT_TRUE(row().Scale) << where("names how its scale is read");
                EXPECT_EQ(row().Scale(window), c.Scale) << where("Enter in the combo box applies the scale ") << typed;
            }
        }
    });
}

// A choice whose design acts on every pick acts when the entry already shown is picked again
// through its popup.
TEST_P(WindowWalk, APickOfTheEntryShownIsAPick)
{
    if (row().RepeatedPicks.isEmpty())
        GTEST_SKIP() << "its design gives no choice that acts on every pick";
    withWindow([&](QWidget* window) {
        for (const TRepeatedPick& p : row().RepeatedPicks) {
            const std::string picked = Text(p.Box) + " '" + Text(p.Entry) + "'";
            QComboBox* box = comboOf(window, p.Box);
            ASSERT_NE(box, nullptr) << where("has the choice ") << Text(p.Box);
            ASSERT_TRUE(Showing(box) && box->isEnabled()) << where("shows the choice ") << Text(p.Box);
            const int entry = box->findText(p.Entry);
            ASSERT_GE(entry, 0) << where("the choice has the entry ") << picked;
            {
                // Shown as the window shows it when it opens on it.
                const QSignalBlocker quiet(box);
                box->setCurrentIndex(entry);
            }
            box->setFocus();
            QApplication::processEvents();
            const qsizetype before = messages_.size();
            box->showPopup();
            QApplication::processEvents();
            QAbstractItemView* list = box->view();
            ASSERT_TRUE(list && list->isVisible()) << where("the choice opens its list ") << picked;
            list->setCurrentIndex(list->model()->index(entry, box->modelColumn()));
            QTest::keyClick(list, Qt::Key_Return);
            QTest::qWaitFor([&] { return messages_.size() > before; }, 500);
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            ASSERT_GT(messages_.size(), before) << where("a pick of the entry shown opens its window ") << picked;
            EXPECT_TRUE(messages_.at(before).startsWith(QLatin1Char('[') + p.Opens + QLatin1Char(']')))
                << where("a pick of the entry shown opens ") << Text(p.Opens) << " " << picked << ": "
                << Text(messages_.at(before));
        }
    });
}

// Hiding the main buttons gives their room back: no button of their row or column is left
// standing, and the window (an MDI child's frame) shrinks by the row its design gives (by 96 in
// width for a column) while its list keeps its size; as far as its least size lets it.
void WindowWalk::expectRoomGivenBack(TDBExtForm* form, const TButtonsRoom& shown, const TButtonsRoom& gone) const
{
    QRect band;
    for (auto it = shown.Buttons.cbegin(); it != shown.Buttons.cend(); ++it)
        if (!gone.Buttons.contains(it.key()))
            band = band.united(it.value());
    if (band.isEmpty())
        return;
    const bool column = band.height() > band.width();
    for (auto it = shown.Buttons.cbegin(); it != shown.Buttons.cend(); ++it) {
        const QPoint c = it.value().center();
        const bool inRow = column ? band.contains(c) : c.y() >= band.top() && c.y() <= band.bottom();
        EXPECT_FALSE(inRow && gone.Buttons.contains(it.key()))
            << where("no button of the main buttons' row is left: ") << Text(it.key()->objectName());
    }
    // A window at its least size shrinks as far as that lets it, and its list takes the rest.
    const QSize strip = column ? QSize(form->ScaleValue(96), 0) : QSize(0, form->ScaleValue(row().MainButtonsRow));
    const QSize shrunk = strip.boundedTo((shown.Window - gone.Least).expandedTo(QSize(0, 0)));
    EXPECT_EQ(gone.Window, shown.Window - shrunk) << where("the window gives back the main buttons' strip");
    EXPECT_EQ(gone.List, shown.List + strip - shrunk) << where("the list takes what the window keeps of the strip");
}

// The main buttons hide and come back, and the window opens again as it was left.
TEST_P(WindowWalk, ItsMainButtonsHideComeBackAndAreKept)
{
    if (!(row().Commands & wcmMainButtons))
        GTEST_SKIP() << "no main buttons command";
    QStringList hidden;
    const auto toggle = [&](QWidget* window) {
        TDBFCustomAction* action = ActionOfClass(actionsOf(window), typeid(TDBFMainButtonsState));
        if (action) {
            action->Update();
            action->trigger();
            QApplication::processEvents();
            TDBFCustomAction::UpdateAll();
        }
        return action != nullptr;
    };
    const auto shownNames = [](QWidget* window) {
        QStringList names;
        for (QAbstractButton* b : VisibleButtons(window))
            names << b->objectName();
        return names;
    };
    ASSERT_EQ(withWindow({[&](QWidget* window) {
                              auto* form = qobject_cast<TDBExtForm*>(window);
                              const QStringList before = shownNames(window);
                              const TButtonsRoom shown = ButtonsRoom(form);
                              ASSERT_TRUE(toggle(window)) << where("has its main buttons command");
                              EXPECT_FALSE(form->MainButtonsShown) << where("main buttons hidden");
                              for (const QString& name : before)
                                  if (!shownNames(window).contains(name))
                                      hidden << name;
                              EXPECT_FALSE(hidden.isEmpty()) << where("main buttons hide some buttons");
                              const TButtonsRoom gone = ButtonsRoom(form);
                              expectRoomGivenBack(form, shown, ButtonsRoom(form));
                              toggle(window);
                              EXPECT_TRUE(form->MainButtonsShown) << where("main buttons come back");
                              const TButtonsRoom back = ButtonsRoom(form);
                              EXPECT_EQ(back.Window, shown.Window) << where("the window has its former size again");
                              EXPECT_EQ(back.List, shown.List) << where("the list has its former size again");
                              for (const QString& name : hidden)
                                  EXPECT_TRUE(shownNames(window).contains(name))
                                      << where("main button comes back ") << Text(name);
                              toggle(window);
                          },
                          [&](QWidget* window) {
                              auto* form = qobject_cast<TDBExtForm*>(window);
                              if (!row().KeepsMainButtons) {
                                  EXPECT_TRUE(form->MainButtonsShown) << where("main buttons shown again");
                                  return;
                              }
                              EXPECT_FALSE(form->MainButtonsShown) << where("main buttons kept hidden");
                              for (const QString& name : hidden)
                                  EXPECT_FALSE(shownNames(window).contains(name))
                                      << where("main button kept hidden ") << Text(name);
                              toggle(window);
                              EXPECT_TRUE(form->MainButtonsShown) << where("main buttons come back when reopened");
                          }}),
              2)
        << where("opens twice");
}

// The reset of the window state brings the window back as it first opened: a modal window is
// shown again at once, an MDI child opens anew; hidden main buttons show again.
TEST_P(WindowWalk, ResetRestoresTheFirstState)
{
    if (!(row().Commands & wcmReset))
        GTEST_SKIP() << "no reset of its state";
    if (!row().KeepsState)
        GTEST_SKIP() << "keeps no state of its own";
    const bool buttons = row().Commands & wcmMainButtons;
    const auto trigger = [&](QWidget* window, const TDBActionClass& c) {
        TDBFCustomAction* action = ActionOfClass(actionsOf(window), c);
        ASSERT_NE(action, nullptr) << where("has the command ") << ClassName(c);
        action->trigger();
        QApplication::processEvents();
    };
    const auto hide = [&](QWidget* window) {
        if (buttons)
            trigger(window, typeid(TDBFMainButtonsState));
    };
    const auto reset = [&](QWidget* window) {
        QPointer<QWidget> form = window;
        // The window frees itself when the loop it was shown by runs again: its caller reads
        // first that it closed for the reset, so events are not processed here.
        TDBFCustomAction* action = ActionOfClass(actionsOf(window), typeid(TDBFResetSettings));
        ASSERT_NE(action, nullptr) << where("has the command ") << ClassName(typeid(TDBFResetSettings));
        action->trigger();
        EXPECT_TRUE(!form || !form->isVisible()) << where("reset closes the window");
    };
    const auto reopened = [&](QWidget* window) {
        if (buttons)
            EXPECT_TRUE(qobject_cast<TDBExtForm*>(window)->MainButtonsShown) << where("reset shows the main buttons");
    };
    // A modal window is shown again by its reset alone: the buttons are hidden and reset in
    // one showing, and the walk does not open it again itself.
    std::vector<std::function<void(QWidget*)>> acts;
    if (mdi())
        acts = {hide, reset, reopened};
    else
        acts = {[&](QWidget* window) {
                    hide(window);
                    reset(window);
                },
                reopened};
    EXPECT_EQ(withWindow(acts, mdi()), int(acts.size()))
        << where("opens again after the reset") << " — messages: " << Text(messages_.join(u'|'));
}

// The rows of one part of the table that the walk opens.
std::vector<TWindowRow> PartRows(const char* part)
{
    std::vector<TWindowRow> rows;
    for (const TWindowRow& row : WindowTable())
        if (row.NotOpened.isEmpty() && row.Part == QLatin1String(part))
            rows.push_back(row);
    return rows;
}

std::string RowName(const ::testing::TestParamInfo<TWindowRow>& info) { return RowTestName(info.param); }

// Each part is a suite of its own, so that the parts run side by side.
const bool kTallied = (testsupport::WalkTally::Install("/WindowWalk"), true);
INSTANTIATE_TEST_SUITE_P(Windows, WindowWalk, ::testing::ValuesIn(PartRows("Windows")), RowName);
INSTANTIATE_TEST_SUITE_P(Cards, WindowWalk, ::testing::ValuesIn(PartRows("Cards")), RowName);
INSTANTIATE_TEST_SUITE_P(Printed, WindowWalk, ::testing::ValuesIn(PartRows("Printed")), RowName);
INSTANTIATE_TEST_SUITE_P(Statistics, WindowWalk, ::testing::ValuesIn(PartRows("Statistics")), RowName);
INSTANTIATE_TEST_SUITE_P(Images, WindowWalk, ::testing::ValuesIn(PartRows("Images")), RowName);
INSTANTIATE_TEST_SUITE_P(Appeals, WindowWalk, ::testing::ValuesIn(PartRows("Appeals")), RowName);
INSTANTIATE_TEST_SUITE_P(Tasks, WindowWalk, ::testing::ValuesIn(PartRows("Tasks")), RowName);
INSTANTIATE_TEST_SUITE_P(Handbooks, WindowWalk, ::testing::ValuesIn(PartRows("Handbooks")), RowName);
INSTANTIATE_TEST_SUITE_P(Settings, WindowWalk, ::testing::ValuesIn(PartRows("Settings")), RowName);

// Every row stands in a part the walk takes.
TEST(WindowTable, EveryRowStandsInAPartTheWalkTakes)
{
    const QStringList parts = {QStringLiteral("Windows"), QStringLiteral("Cards"), QStringLiteral("Printed"),
                               QStringLiteral("Statistics"), QStringLiteral("Images"), QStringLiteral("Appeals"),
                               QStringLiteral("Tasks"), QStringLiteral("Handbooks"), QStringLiteral("Settings")};
    for (const TWindowRow& row : WindowTable())
        EXPECT_TRUE(parts.contains(row.Part)) << Text(row.Name) << " stands in " << Text(row.Part);
}

// Every code the dispatcher opens a window by stands in the table, once.
TEST(WindowTable, HoldsEveryWindowCode)
{
    RegisterApplicationWindows();
    for (int c = 0; c <= 0xFFFF; ++c) {
        const auto code = TWindowCode(c);
        if (WindowCodeMode(code) == TWindowMode::None)
            continue;
        int rows = 0;
        for (const TWindowRow& row : WindowTable())
            rows += row.Code == code;
        EXPECT_EQ(rows, 1) << std::hex << c << (IsWindowRegistered(code) ? "" : " (not registered)");
    }
}
