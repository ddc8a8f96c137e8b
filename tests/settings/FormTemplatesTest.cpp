// Form-layout templates on a sample data window over a database made from the schema scripts:
// the saver and the editor, the list's edit, delete and apply, and the template administrator's
// rights, in the windows and in plain SQL.
#include "settings/DefaultFormTemplate.h"
#include "settings/FormTemplateSaver.h"
#include "settings/FormTemplatesForm.h"
#include "settings/TemplateData.h"
#include "settings/TemplateEditorForm.h"
#include "settings/TemplateStrings.h"

#include "filters/Commonlocalfilters.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/ListLookUpForm.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <functional>

namespace {

// Saves the layout of a sample window as templates, then edits, applies, deletes and looks them
// up, checking both places where a template lives: its row in SYS_FORM_TEMPLATES and the state
// kept under a settings path built from this code and the row's id. SetUp signs in as admin,
// empties the table and opens the window. Tests mostly add templates with save(), which plays the
// user in the editor, and read the outcome back through short transactions. actAs() changes the
// application user on the same connection, so the windows and the plain SQL that follow work under
// the same rights.
const QString kCode = QStringLiteral("SampleAccounting");

// A data window that takes part in the templates.
class TemplateWindow : public formtest::SampleForm {
public:
    // The code is what lets the window take part; with an empty one, saving a template does not
    // even open the editor.
    TemplateWindow() : SampleForm(nullptr, false, nullptr, false) { TemplatesName = kCode; }
};

class FormTemplatesTest : public ::testing::Test {
protected:
    // The sign-in precedes the DELETE because the table refuses to let a user without full rights
    // remove other users' templates. Emptying it gives each test known counts and free names.
    void SetUp() override
    {
        database_ = dbtest::Connect(dbtest::SharedSchemaDatabase());
        actAs(QStringLiteral("admin"), true);
        execute(QStringLiteral("DELETE FROM SYS_FORM_TEMPLATES"));
        window_ = CreateDBExtForm<TemplateWindow>();
    }
    // window_ is null if a test has already had the window released, and deleting a null pointer
    // does nothing.
    void TearDown() override
    {
        delete window_;
        formtest::ProcessReleases();
    }
    // The commit makes the change visible to the transactions that follow. If the statement is
    // refused, the exception passes to the caller before the commit, which the tests of rights
    // depend on. Values bind to :P1 and so on; a null database means the fixture's own.
    void execute(const QString& sql, const QVariantList& values = {}, TIBDatabase* database = nullptr)
    {
        auto t = dbtest::StartTransaction(database ? *database : *database_);
        dbtest::Scalar(*t, sql, values);
        t->Commit();
    }
    QVariant scalar(const QString& sql, const QVariantList& values = {})
    {
        // Each read starts a new transaction, so it sees what the windows have just committed.
        auto t = dbtest::StartTransaction(*database_);
        return dbtest::Scalar(*t, sql, values);
    }
    // The connection works for that application user from now on.
    void actAs(const QString& login, bool fullRights, TIBDatabase* database = nullptr)
    {
        auto t = dbtest::StartTransaction(database ? *database : *database_);
        dbtest::SignInAsLogin(*t, login, fullRights);
        t->Commit();
    }
    int templateCount() { return scalar(QStringLiteral("SELECT COUNT(*) FROM SYS_FORM_TEMPLATES")).toInt(); }
    QVariant templateId(const QString& name)
    {
        return scalar(QStringLiteral("SELECT FORM_TEMPLATE_ID FROM SYS_FORM_TEMPLATES WHERE FORM_TEMPLATE_NAME=:P1"), {name});
    }
    // The row and its state are stored apart, so a row alone does not prove that the layout was
    // kept. ClientWidth is taken as the sign of a saved state, and the false asks OpenKey not to
    // create a missing key.
    bool stateStored(const QVariant& id)
    {
        TFBRegistryController store(database_.get());
        return store.OpenKey(FormTemplateSettingsPath(kCode, Variant(id.toString())), false)
               && store.ValueExists(QStringLiteral("ClientWidth"));
    }
    // Saves the window's state as a template; the editor gets the name and the type.
    void save(const QString& name, int type = 0, const QString& answer = QStringLiteral("Так"))
    {
        // Two helpers share the work: the answerer replies to message boxes, the script fills in
        // the editor. Both must exist before SaveFormTemplate, which returns only after the editor
        // has closed.
        ModalAnswerer answerer(answer);
        DialogScript<TTemplateEditorForm> editor([&](TTemplateEditorForm* e) {
            e->NameEdit->setText(name);
            e->TypeBox->setCurrentIndex(type);
            e->acCommit->trigger();
            // A refused name leaves the editor open: the user gives up.
            if (e->isVisible())
                e->acCancel->trigger();
        });
        SaveFormTemplate(window_, database_.get(), nullptr);
        // Copied out because the answerer ends with this method. The list holds the messages of
        // the latest save only.
        messages_ = answerer.Texts();
    }
    TFormTemplatesForm* list() { return CreateDBExtForm<TFormTemplatesForm>(window_, nullptr, database_.get()); }

    std::unique_ptr<TIBDatabase> database_;
    // Applying a template closes and releases this window, so a plain pointer could be left
    // dangling.
    QPointer<TemplateWindow> window_;
    QStringList messages_;
};

// A single save is followed into the view, the settings store and the action log.
TEST_F(FormTemplatesTest, SavingRecordsTheTemplateWithItsOwnerAndTheWindowsState)
{
    save(QStringLiteral("Широкий"));
    ASSERT_EQ(templateCount(), 1);
    const QVariantList row = dbtest::FirstRow(*dbtest::StartTransaction(*database_),
        QStringLiteral("SELECT FORM_CODE, OWNER_SYS_NAME, TEMPLATE_TYPE, TEMPLATE_ELEMENTS, SCREEN_SIZE "
                       "FROM SYS_FORM_TEMPLATES_VIEW"));
    EXPECT_EQ(row.value(0).toString(), kCode);
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("admin"));
    EXPECT_EQ(row.value(2).toInt(), 0);
    // The editor's element boxes were left as they came up, so the row must hold the window's own
    // save flags, cut down to the bits a template may have.
    EXPECT_EQ(row.value(3).toInt(), window_->GetSaveFlags() & TemplateElementsMask);
    // The view gives the size as text, for example "1920x1080" on a screen of 1920 by 1080.
    EXPECT_EQ(row.value(4).toString(), QStringLiteral("%1x%2").arg(CurrentScreenWidth()).arg(CurrentScreenHeight()));
    EXPECT_TRUE(stateStored(templateId(QStringLiteral("Широкий"))));
    // The addition is in the users' action log, by the application user.
    EXPECT_EQ(scalar(QStringLiteral("SELECT L.COMPOSITE_NAME FROM SYS_ACTIONS_LOG_VIEW L JOIN SYS$GETPHISOBJECTID('SYS_FORM_TEMPLATES') O "
                                    "ON O.PHIS_OBJECT_ID=L.PHIS_OBJECT_ID WHERE L.ACTION_TYPE=1 AND L.RECORD_ID=:P1"),
                     {templateId(QStringLiteral("Широкий"))})
                  .toString(),
              QStringLiteral("admin"));
}

// The same name in other letters replaces the template after the question: no row is added.
TEST_F(FormTemplatesTest, ANewTemplateNamedLikeAnotherReplacesItWhenTheUserAgrees)
{
    save(QStringLiteral("Широкий"));
    const QVariant id = templateId(QStringLiteral("Широкий"));
    // On "Ні" the editor stays open and save() cancels it, so the table must be as it was.
    save(QStringLiteral("ШИРОКИЙ"), 1, QStringLiteral("Ні"));
    EXPECT_EQ(messages_, QStringList{_strFormTemplateCM1.toString()});
    EXPECT_EQ(templateCount(), 1);
    save(QStringLiteral("ШИРОКИЙ"), 1);
    EXPECT_EQ(templateCount(), 1);
    // The id survives the replacement. The path of the stored state is built from it, so a new id
    // would leave the state behind under the old one.
    EXPECT_EQ(templateId(QStringLiteral("ШИРОКИЙ")), id);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TEMPLATE_TYPE FROM SYS_FORM_TEMPLATES")).toInt(), 1);
    EXPECT_TRUE(stateStored(id));
}

// Each case breaks one rule and must get that rule's message alone, with nothing written to the
// table.
TEST_F(FormTemplatesTest, TheEditorRefusesWhatCannotBeStored)
{
    // This typical template is what the third case runs into.
    save(QStringLiteral("Типовий"), 2);
    struct Case {
        const char* name;
        std::function<void(TTemplateEditorForm*)> act;
        ResourceString message;
    };
    const Case cases[] = {
        {"a blank name", [](TTemplateEditorForm* e) { e->NameEdit->setText(QStringLiteral("   ")); },
         _strFormTemplateEM1},
        {"no element",
         [](TTemplateEditorForm* e) {
             // A good name comes first, so the name check passes and the check of the elements is
             // the one that answers.
             e->NameEdit->setText(QStringLiteral("Інший"));
             for (QCheckBox* box : e->findChildren<QCheckBox*>())
                 box->setChecked(false);
         },
         _strFormTemplateEM2},
        {"a second typical template",
         [](TTemplateEditorForm* e) {
             e->NameEdit->setText(QStringLiteral("Інший"));
             e->TypeBox->setCurrentIndex(2);
         },
         _strFormTemplateEM7},
    };
    for (const Case& c : cases) {
        // The editor works on the address of this local, so it has to be released before the
        // loop's turn ends; ProcessReleases() at the bottom sees to that.
        TTemplateData data;
        data.Form = window_;
        ModalAnswerer answerer;
        auto* editor = CreateDBExtForm<TTemplateEditorForm>(&data, window_, database_.get(), nullptr);
        c.act(editor);
        editor->acCommit->trigger();
        ASSERT_EQ(answerer.Texts().size(), 1) << c.name;
        // The screen size is offered to each message, but arg() changes only a text with a place
        // marker and leaves the others as they are.
        EXPECT_EQ(answerer.Texts().first(),
                  c.message.toString().arg(QStringLiteral("%1x%2").arg(CurrentScreenWidth()).arg(CurrentScreenHeight())))
            << c.name;
        editor->acCancel->trigger();
        formtest::ProcessReleases();
    }
    EXPECT_EQ(templateCount(), 1);
}

// A new template takes the name of one of the window's templates from their list, asked for
// by the button, a double click or Ctrl+Enter; Enter alone keeps the typed name, and a stored
// template's name is only typed.
TEST_F(FormTemplatesTest, ANewTemplatesNameIsPickedFromTheWindowsTemplates)
{
    save(QStringLiteral("Широкий"));
    save(QStringLiteral("Вузький"));
    QStringList listed;
    // The script serves every list opened in this test, and its Count tells how often that
    // happened: once by the button, and not at all by Enter or for the stored template.
    DialogScript<TListLookUpForm> lists([&](TListLookUpForm* w) {
        TIBQuery* rows = w->DirectoryGrid->DataSet();
        listed.clear();
        for (rows->First(); !rows->Eof(); rows->Next())
            listed << rows->FieldByName(QStringLiteral("FORM_TEMPLATE_NAME")).AsString();
        // Reading the names has moved the query past its last row, so the wanted one must be
        // located again before it is selected. If it is missing, the list is cancelled and the
        // test fails instead of waiting for ever.
        if (rows->Locate(QStringLiteral("FORM_TEMPLATE_NAME"), Variant(QStringLiteral("Вузький"))))
            w->acSelect->trigger();
        else
            w->acCancel->trigger();
    });
    TTemplateData data;
    data.Form = window_;
    ModalAnswerer answerer;
    auto* editor = CreateDBExtForm<TTemplateEditorForm>(&data, window_, database_.get(), nullptr);
    editor->show();
    editor->NameEdit->setFocus();
    editor->NameEdit->setText(QStringLiteral("Ш"));
    QTest::keyClick(editor->NameEdit, Qt::Key_Return);
    EXPECT_EQ(lists.Count, 0);
    EXPECT_EQ(editor->NameEdit->text(), QStringLiteral("Ш"));

    // The edit still holds "Ш", yet the list must show "Вузький" too: the typed text does not
    // narrow it.
    editor->NameEdit->Button()->click();
    EXPECT_EQ(lists.Count, 1);
    // Sorting makes the comparison independent of the order in which the list returns its rows.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Вузький"), QStringLiteral("Широкий")}));
    EXPECT_EQ(editor->NameEdit->text(), QStringLiteral("Вузький"));
    EXPECT_EQ(answerer.Texts(), QStringList());
    editor->acCancel->trigger();
    formtest::ProcessReleases();

    TTemplateData stored;
    stored.Form = window_;
    // The id is what makes this an existing template for the editor; the first data object had
    // none.
    stored.Id = Variant(templateId(QStringLiteral("Широкий")).toInt());
    stored.TemplateName = QStringLiteral("Широкий");
    editor = CreateDBExtForm<TTemplateEditorForm>(&stored, window_, database_.get(), nullptr);
    EXPECT_FALSE(editor->NameEdit->Button()->isEnabled());
    // The look-up is also called directly, past the disabled button, and must still open nothing
    // and leave the name alone.
    editor->NameEdit->ExecuteLookUp(true);
    EXPECT_EQ(lists.Count, 1);
    EXPECT_EQ(editor->NameEdit->text(), QStringLiteral("Широкий"));
    editor->acCancel->trigger();
    formtest::ProcessReleases();
}

// A name asked for from a window without templates leaves the edit with its default text, the
// wildcard of the look-ups.
TEST_F(FormTemplatesTest, ANameAskedForWithoutTemplatesShowsTheWildcard)
{
    TTemplateData data;
    data.Form = window_;
    ModalAnswerer answerer;
    auto* editor = CreateDBExtForm<TTemplateEditorForm>(&data, window_, database_.get(), nullptr);
    editor->show();
    editor->NameEdit->setFocus();
    // The edit starts out empty, so the "%" seen later is the work of the look-up and not the text
    // the editor opens with.
    EXPECT_EQ(editor->NameEdit->text(), QString());
    QTest::keyClicks(editor->NameEdit, QStringLiteral("Wide"));
    editor->NameEdit->Button()->click();
    EXPECT_EQ(editor->NameEdit->text(), QStringLiteral("%"));
    editor->acCancel->trigger();
    formtest::ProcessReleases();
}

// The type cell of a row tells its type in words when the mouse rests on it.
TEST_F(FormTemplatesTest, TheTypeCellsHintNamesTheType)
{
    // Each template carries the name of its type, so the hint over the type column can be compared
    // with the name column of the same row.
    save(QStringLiteral("Загальний"), 0);
    save(QStringLiteral("Особистий"), 1);
    save(QStringLiteral("Типовий"), 2);
    TFormTemplatesForm* form = list();
    form->show();
    TDBExtGrid* grid = form->TemplatesGrid;
    QAbstractItemModel* model = grid->model();
    ASSERT_EQ(model->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        const QPoint at = grid->visualRect(model->index(row, 0)).center();
        // A help event takes the position twice, in the viewport's own coordinates and in the
        // screen's. It is sent to the viewport, where the grid receives its mouse events, so no
        // real pointer has to rest there.
        QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &help);
        // Each template is named after its type.
        EXPECT_EQ(QToolTip::text(), model->index(row, 1).data().toString()) << row;
    }
    form->close();
}

// Another user sees no typical type, cannot replace or change what is not theirs, and the
// database refuses it as well.
TEST_F(FormTemplatesTest, TypicalAndOtherUsersTemplatesStayTheirOwners)
{
    // All three templates are made while admin is signed in, so the clerk owns none of them.
    save(QStringLiteral("Типовий"), 2);
    save(QStringLiteral("Особистий"), 1);
    save(QStringLiteral("Загальний"), 0);
    actAs(QStringLiteral("clerk"), false);

    TTemplateData data;
    data.Form = window_;
    auto* editor = CreateDBExtForm<TTemplateEditorForm>(&data, window_, database_.get(), nullptr);
    // Admin chose the typical type by index 2; with two entries left, the clerk has no such index.
    EXPECT_EQ(editor->TypeBox->count(), 2);
    editor->NameEdit->setText(QStringLiteral("особистий"));
    {
        ModalAnswerer answerer;
        editor->acCommit->trigger();
        // The name differs only in its first letter's case and belongs to another user's template.
        // It must be refused outright, without the question whether to replace it.
        EXPECT_EQ(answerer.Texts(), QStringList{_strFormTemplateEM3.toString()});
    }
    editor->acCancel->trigger();
    formtest::ProcessReleases();

    const QString update = QStringLiteral("UPDATE SYS_FORM_TEMPLATES SET TEMPLATE_ELEMENTS=1 WHERE FORM_TEMPLATE_NAME=:P1");
    for (const char* name : {"Типовий", "Особистий"}) {
        EXPECT_THROW(execute(update, {QString::fromUtf8(name)}), EIBError) << name;
        EXPECT_THROW(execute(QStringLiteral("DELETE FROM SYS_FORM_TEMPLATES WHERE FORM_TEMPLATE_NAME=:P1"), {QString::fromUtf8(name)}),
                     EIBError)
            << name;
    }
    // The same statement succeeds on the general template, which shows that the refusals above
    // come from the rights and not from the SQL.
    EXPECT_NO_THROW(execute(update, {QStringLiteral("Загальний")}));
    EXPECT_THROW(execute(QStringLiteral("SELECT * FROM SYS$INSFORMTEMPLATE('Ще один', 'SampleAccounting', 800, 600, 2, 3)")),
                 EIBError);
    // The clerk may change this row, as just shown, but may not turn it into a typical one.
    EXPECT_THROW(execute(QStringLiteral("UPDATE SYS_FORM_TEMPLATES SET TEMPLATE_TYPE=2 WHERE FORM_TEMPLATE_NAME=:P1"),
                         {QStringLiteral("Загальний")}),
                 EIBError);

    // In the list, edit and delete are offered only on the general template.
    TFormTemplatesForm* form = list();
    TIBQuery* rows = form->TemplatesGrid->DataSet();
    // The offered actions follow the current row, so the query is walked and the set is checked on
    // each row in turn.
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QString name = rows->FieldByName(QStringLiteral("FORM_TEMPLATE_NAME")).AsString();
        EXPECT_EQ(form->SupportedActions.Contains<TDBFDeleteRecord>(), name == QStringLiteral("Загальний"))
            << name.toStdString();
    }
    form->close();
}

// Deleting several builds one list of ids; a typical template another user chose stays, with
// its stored state.
TEST_F(FormTemplatesTest, DeletingTakesTheChosenTemplatesWithTheirStateAndSparesTheRest)
{
    // The typical template is saved along with two common ones, all owned by admin, before the
    // user changes to one without full rights.
    save(QStringLiteral("Типовий"), 2);
    save(QStringLiteral("Перший"));
    save(QStringLiteral("Другий"));
    // The ids are taken now because the names can no longer be looked up once the rows are
    // deleted, while the states are still checked by id.
    const QVariant typical = templateId(QStringLiteral("Типовий")), first = templateId(QStringLiteral("Перший")),
                   second = templateId(QStringLiteral("Другий"));
    actAs(QStringLiteral("admin2"), false);
    TFormTemplatesForm* form = list();
    // The selection deliberately includes the typical template: of three chosen rows, two must go
    // and one must stay.
    form->TemplatesGrid->SelectAllRows();
    {
        ModalAnswerer answerer(QStringLiteral("Так"));
        form->acDeleteRecord->trigger();
        // One question covers the whole selection, and the spared template brings no message of
        // its own.
        EXPECT_EQ(answerer.Texts(), QStringList{_strFormTemplateMDC.toString()});
    }
    EXPECT_EQ(templateCount(), 1);
    EXPECT_EQ(templateId(QStringLiteral("Типовий")), typical);
    EXPECT_TRUE(stateStored(typical));
    // The state has to disappear with its row, or settings would pile up under ids that no longer
    // exist.
    EXPECT_FALSE(stateStored(first));
    EXPECT_FALSE(stateStored(second));
    form->close();
}

// A rename to a taken name is refused, even between two templates of the same owner. Saving a new
// template under such a name asks about replacing instead.
TEST_F(FormTemplatesTest, RenamingInTheListKeepsTheNamesUniqueAndTheElements)
{
    save(QStringLiteral("Перший"));
    save(QStringLiteral("Другий"));
    TFormTemplatesForm* form = list();
    TIBQuery* rows = form->TemplatesGrid->DataSet();
    // Edit works on the current row, so the query is first moved to the template to be renamed.
    rows->Locate(QStringLiteral("FORM_TEMPLATE_ID"), Variant(templateId(QStringLiteral("Другий")).toInt()));
    {
        ModalAnswerer answerer;
        DialogScript<TTemplateEditorForm> editor([](TTemplateEditorForm* e) {
            EXPECT_FALSE(e->PositionBox->isEnabled());
            e->NameEdit->setText(QStringLiteral("перший"));
            // The refused commit leaves the editor open, and the cancel after it closes it so that
            // the triggering action can return.
            e->acCommit->trigger();
            e->acCancel->trigger();
        });
        form->acEditRecord->trigger();
        EXPECT_EQ(answerer.Texts(), QStringList{_strFormTemplateEM3.toString()});
    }
    {
        ModalAnswerer answerer(QStringLiteral("Так"));
        // No cancel is needed here: the commit is expected to succeed and close the editor by
        // itself.
        DialogScript<TTemplateEditorForm> editor([](TTemplateEditorForm* e) {
            e->NameEdit->setText(QStringLiteral("Третій"));
            e->acCommit->trigger();
        });
        form->acEditRecord->trigger();
    }
    EXPECT_TRUE(templateId(QStringLiteral("Третій")).isValid());
    // Still two rows: the rename changed "Другий" in place and added nothing.
    EXPECT_EQ(templateCount(), 2);
    form->close();
}

// Applying puts the template's state in the window's own place and lets the window open again.
TEST_F(FormTemplatesTest, ApplyingReplacesTheWindowsStoredState)
{
    // The template is saved at 640 wide and the window then shrunk to 300, so the width found at
    // the end tells which of the two states was kept.
    window_->resize(640, 480);
    save(QStringLiteral("Широкий"));
    window_->resize(300, 200);
    TFormTemplatesForm* form = list();
    {
        // "Ні" does not call off the applying: the checks below still expect the window closed and
        // its stored state replaced.
        ModalAnswerer answerer(QStringLiteral("Ні"));
        form->acApplayTemplate->trigger();
        EXPECT_EQ(answerer.Texts(), QStringList{_strFormTemplateCM3.toString()});
    }
    EXPECT_TRUE(window_->ClosedByReset);
    EXPECT_EQ(form->OwningWindow(), nullptr);
    // Store, path and expected width are all obtained from the window, so they must be fetched
    // before ProcessReleases() destroys it.
    auto store = window_->CreateSettingsStore();
    const QString path = window_->GetSettingsPath(false);
    // The width is stored free of the screen's scaling, so it is compared with the unscaled 640,
    // which equals 640 only where nothing is scaled.
    const int expected = window_->UnscaleValue(640);
    formtest::ProcessReleases();
    EXPECT_TRUE(window_.isNull());
    ASSERT_TRUE(store->OpenKey(path, false));
    int width = 0;
    // The default of 0 makes a missing value fail the comparison.
    store->ReadIntegerDef(QStringLiteral("ClientWidth"), width, 0);
    EXPECT_EQ(width, expected);
}

// The list has the window commands of every list window: its own state, its main buttons, the
// grid's managers and counts on the row's menu, and the action log of the current template.
TEST_F(FormTemplatesTest, TheListOffersTheWindowCommandsAndTheTemplatesActionLog)
{
    save(QStringLiteral("Перший"));
    const QVariant id = templateId(QStringLiteral("Перший"));
    TFormTemplatesForm* form = list();
    // The actions are of different classes, so the list needs its element type spelled out to hold
    // them by their common base.
    for (TDBFCustomAction* action : std::initializer_list<TDBFCustomAction*>{
             form->acSaveSettings, form->acResetSettings, form->acMainButtonsState, form->acRecordActionsList}) {
        // The enabled state is brought up to date by hand before it is read, as no event loop does
        // so here.
        action->Update();
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    }
    EXPECT_EQ(form->acSaveSettings->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+S")));
    EXPECT_EQ(form->acResetSettings->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+R")));
    EXPECT_EQ(form->acMainButtonsState->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+B")));
    EXPECT_EQ(form->acRecordActionsList->shortcut(), QKeySequence(QStringLiteral("Shift+Ctrl+I")));

    QStringList items;
    // Separators are written as "-", so the comparison covers the grouping and order of the menu
    // as well as its texts.
    for (QAction* a : form->findChild<QMenu*>(QStringLiteral("TemplatesPopupMenu"))->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, (QStringList{QStringLiteral("Застосувати"), QStringLiteral("Редагувати"), QStringLiteral("Видалити"),
                                  QStringLiteral("-"), QStringLiteral("Стан поточного запису"), QStringLiteral("-"),
                                  QStringLiteral("Кількість записів"), QStringLiteral("Кількість обраних рядків"),
                                  QStringLiteral("-"), QStringLiteral("Менеджер сортування"),
                                  QStringLiteral("Менеджер стовпців"), QStringLiteral("-"), QStringLiteral("Обновити дані")}));

    // The buttons go with their row and come back; the window keeps the state.
    const int height = form->height();
    form->acMainButtonsState->trigger();
    EXPECT_FALSE(form->MainButtonsShown);
    EXPECT_TRUE(form->ApplayButton->isHidden());
    EXPECT_TRUE(form->CloseButton->isHidden());
    // The window gives up the height of the button row, 31 before scaling, and the second trigger
    // must restore the exact former height.
    EXPECT_EQ(form->height(), height - form->ScaleValue(31));
    form->acMainButtonsState->trigger();
    EXPECT_TRUE(form->MainButtonsShown);
    EXPECT_FALSE(form->EditButton->isHidden());
    EXPECT_EQ(form->height(), height);

    QStringList opened;
    RegisterWindow(wcUserActions, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        // Parameters of another type add nothing, so opening the log with the wrong filter shows
        // up as an empty list.
        if (auto* f = dynamic_cast<TUserActionsFilter*>(a.OpenParams))
            opened << f->ObjectName + QLatin1Char(' ') + f->RecordId.ToString();
        return nullptr;
    });
    form->acRecordActionsList->trigger();
    // The handler refers to a local list and must be withdrawn before that list goes.
    RegisterWindow(wcUserActions, {});
    EXPECT_EQ(opened, QStringList{QStringLiteral("SYS_FORM_TEMPLATES ") + id.toString()});
    form->close();
}

TEST_F(FormTemplatesTest, AWindowWithoutATemplateCodeSavesNothing)
{
    window_->TemplatesName.clear();
    // The script is not expected to run. If an editor did open, it would be counted and cancelled
    // instead of blocking the test.
    DialogScript<TTemplateEditorForm> editor([](TTemplateEditorForm* e) { e->acCancel->trigger(); });
    SaveFormTemplate(window_, database_.get(), nullptr);
    EXPECT_EQ(editor.Count, 0);
    EXPECT_EQ(templateCount(), 0);
}

} // namespace

// The default template of a window at a screen size: the typical one before a common one, a
// personal one never; one kept for no size serves every screen; a missing one is not made anew.
TEST_F(FormTemplatesTest, TheDefaultTemplateFollowsTheCodeTheScreenAndTheType)
{
    // Saves a template whose type follows from its name (1 for "Особистий", 2 for "Типовий",
    // otherwise 0) and writes that name into its stored state. A store found later can thus tell
    // which template it belongs to.
    const auto mark = [this](const QString& name) {
        save(name, name == QStringLiteral("Особистий") ? 1 : name == QStringLiteral("Типовий") ? 2 : 0);
        TFBRegistryController store(database_.get());
        ASSERT_TRUE(store.OpenKey(FormTemplateSettingsPath(kCode, Variant(templateId(name).toString())), false));
        store.WriteString(QStringLiteral("Name"), name);
    };
    const QSize screen(CurrentScreenWidth(), CurrentScreenHeight());
    // One pixel wider is enough to be another screen, since the size must match exactly.
    const QSize other(screen.width() + 1, screen.height());
    // The cases build on each other and cannot be reordered: what one "before" step stores stays
    // for the next. The typical template, for instance, is added beside the common one and must
    // win. Later the common one loses its size and is found on the other screen, where the typical
    // one does not fit. Finally its state is deleted and nothing is found, although its row
    // remains.
    struct Case {
        const char* name;
        std::function<void()> before;
        QString code;
        QSize size;
        const char* found;   // nullptr: none
    } cases[] = {
        {"a personal one only", [&] { mark(QStringLiteral("Особистий")); }, kCode, screen, nullptr},
        {"a common one", [&] { mark(QStringLiteral("Загальний")); }, kCode, screen, "Загальний"},
        {"the typical one first", [&] { mark(QStringLiteral("Типовий")); }, kCode, screen, "Типовий"},
        {"another screen", [] {}, kCode, other, nullptr},
        {"another window", [] {}, QStringLiteral("Other"), screen, nullptr},
        {"the common one for every screen",
         [&] { execute(QStringLiteral("UPDATE SYS_FORM_TEMPLATES SET SCREEN_WIDTH=NULL, SCREEN_HEIGHT=NULL "
                                      "WHERE FORM_TEMPLATE_NAME='Загальний'")); },
         kCode, other, "Загальний"},
        {"its state gone", [&] { TFBRegistryController(database_.get()).DeleteKey(
                                     FormTemplateSettingsPath(kCode, Variant(templateId(QStringLiteral("Загальний")).toString()))); },
         kCode, other, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        // Started after the case's own step, so the query sees what that step has committed.
        auto tr = dbtest::StartTransaction(*database_);
        TIBQuery q(database_.get(), tr.get());
        auto store = OpenDefaultFormTemplate(q, database_.get(), c.code, c.size);
        // The query is handed back closed whether or not a template was found.
        EXPECT_FALSE(q.Active());
        if (c.found) {
            ASSERT_TRUE(store);
            EXPECT_EQ(store->ReadString(QStringLiteral("Name")), QString::fromUtf8(c.found));
        } else {
            EXPECT_FALSE(store);
        }
    }
    // Looking for the deleted state has not created an empty key with a width in its place.
    EXPECT_FALSE(stateStored(templateId(QStringLiteral("Загальний"))));
}
