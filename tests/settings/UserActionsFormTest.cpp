// The users' action log of one record over a database made from the schema scripts, with a
// small log of its own: the statement for a table of filters (each also run, so the entries it
// finds are checked), the window as a register opens it, the log of a deleted record opened from
// a deletion row, the action boxes, a wrong date and the detail panel's saved state.
#include "settings/SettingsWindows.h"
#include "settings/UserActionsForm.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "shell/Commontypes.h"
#include "shell/Maindatamodule.h"
#include "support/CutCells.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace {

const QString kTable = QStringLiteral("DISPOSITIVE_DOCUMENTS");

class UserActionsFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        database_ = dbtest::Connect(dbtest::SharedSchemaDatabase());
        // The log's users and entries are written as an administrator does, whatever users an
        // earlier suite of this process left active.
        dbtest::FullRights full(*database_);
        objectId_ = scalar(QStringLiteral("SELECT PHIS_OBJECT_ID FROM SYS$GETPHISOBJECTID(:P1)"), {kTable}).toInt();
        execute(QStringLiteral("DELETE FROM SYS_ACTIONS_LOG WHERE PHIS_OBJECT_ID=:P1"), {objectId_});
        execute(QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME, IS_ACTIVE) "
                               "VALUES (901, 'petrenko', 'Петренко Іван', 1) MATCHING (USER_ID)"));
        execute(QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME, IS_ACTIVE) "
                               "VALUES (902, 'koval', 'Коваль Олена', 1) MATCHING (USER_ID)"));
        // Document 7 is added, edited twice and printed; document 9 is added and deleted.
        log(1, 901, 1, 7, "2024-03-05", "Додано документ");
        log(2, 902, 2, 7, "2024-03-10", "Змінено адресу одержувача");
        log(3, 901, 2, 7, "2024-03-12", "Змінено зміст");
        log(4, 902, 8, 7, "2024-03-12", "Надруковано картку");
        log(5, 901, 1, 9, "2024-03-06", "Додано документ");
        log(6, 902, 4, 9, "2024-03-11", "Видалено документ");
        GetApplicationSettings().FormSettings.AutoCentering = true;
    }
    void TearDown() override { formtest::ProcessReleases(); }

    void execute(const QString& sql, const QVariantList& values = {})
    {
        auto t = dbtest::StartTransaction(*database_);
        dbtest::Scalar(*t, sql, values);
        t->Commit();
    }
    QVariant scalar(const QString& sql, const QVariantList& values = {})
    {
        auto t = dbtest::StartTransaction(*database_);
        return dbtest::Scalar(*t, sql, values);
    }
    void log(int id, int user, int type, int record, const char* day, const char* info)
    {
        execute(QStringLiteral("INSERT INTO SYS_ACTIONS_LOG (ACTION_LOG_ID, PHIS_OBJECT_ID, USER_ID, ACTION_TYPE, "
                               "RECORD_ID, ACTION_DATE, ACTION_TIME, ADD_ACTION_INFO) "
                               "VALUES (:P1, :P2, :P3, :P4, :P5, :P6, '10:%1:00', :P7)")
                    .arg(id, 2, 10, QLatin1Char('0')),
                {900000 + id, objectId_, user, type, record, QString::fromLatin1(day), QString::fromUtf8(info)});
    }
    // The log of a record as a register opens it: the table's name, the record, no transaction.
    TUserActionsForm* open(int record, bool objectWide = true)
    {
        TUserActionsFilter params;
        params.ObjectName = kTable;
        params.RecordId = Variant(record);
        params.ObjectWide = objectWide;
        return CreateDBExtForm<TUserActionsForm>(nullptr, database_.get(), nullptr, true, &params);
    }
    // The entries (1-6) that the statement finds.
    QList<int> found(const QString& statement)
    {
        auto t = dbtest::StartTransaction(*database_);
        TIBSQL sql(database_.get(), t.get());
        sql.SetSQLText(statement + QStringLiteral(" ORDER BY 1"));
        sql.ExecQuery();
        QList<int> ids;
        for (; !sql.Eof(); sql.Next())
            ids << sql.Fields(0).AsInteger() - 900000;
        return ids;
    }
    static QList<int> listed(TUserActionsForm* form)
    {
        QList<int> types;
        TIBQuery* query = form->ListQuery()->Query();
        for (query->First(); !query->Eof(); query->Next())
            types << query->FieldByName(QStringLiteral("ACTION_TYPE")).AsInteger();
        query->First();
        return types;
    }
    static bool locateType(TUserActionsForm* form, int type)
    {
        TIBQuery* query = form->ListQuery()->Query();
        return query->Locate(QStringLiteral("ACTION_TYPE"), Variant(type));
    }

    std::unique_ptr<TIBDatabase> database_;
    int objectId_ = 0;
};

struct QueryCase {
    const char* what;
    std::function<void(TUserActionsFilter&)> set;
    QString tail;            // the statement after the object's condition; empty: not compared
    QStringList contains;
    QList<int> found;
};

TEST_F(UserActionsFormTest, TheStatementFollowsTheFilter)
{
    testsupport::TempRegistry registry;
    TUserActionsForm* form = open(7);
    const QString id = QString::number(objectId_);
    const QString kinds7 =
        QStringLiteral(" AND((ACTION_TYPE=1 AND RECORD_ID=7) OR (ACTION_TYPE=2 AND RECORD_ID=7) OR (ACTION_TYPE=8 AND RECORD_ID=7)");
    const QueryCase cases[] = {
        {"as constructed: additions, edits and printings of the record", [](auto&) {}, kinds7 + u')', {}, {1, 2, 3, 4}},
        {"deletions of the whole table", [](auto& f) { f.Actions = 0x0F; }, kinds7 + QStringLiteral(" OR ACTION_TYPE=4)"),
         {}, {1, 2, 3, 4, 6}},
        {"deletions of the record only", [](auto& f) { f.Actions = 0x04; f.ObjectWide = false; f.RecordId = Variant(9); },
         QStringLiteral(" AND((ACTION_TYPE=4 AND RECORD_ID=9))"), {}, {6}},
        {"no kind counts as the default set", [](auto& f) { f.Actions = 0; }, kinds7 + u')', {}, {1, 2, 3, 4}},
        {"no record is record 0", [](auto& f) { f.RecordId = Variant(); f.Actions = 1; },
         QStringLiteral(" AND((ACTION_TYPE=1 AND RECORD_ID=0))"), {}, {}},
        {"a user", [](auto& f) { f.User.Key = Variant(902); },
         QStringLiteral(" AND USER_ID=902") + kinds7 + u')', {}, {2, 4}},
        {"a start date includes its day",
         [](auto& f) { f.ActionsTerm.StartTerm = EncodeDate(2024, 3, 10); },
         kinds7 + QStringLiteral(") AND ACTION_DATE>='2024-03-10'"), {}, {2, 3, 4}},
        {"a stop date excludes its day",
         [](auto& f) { f.ActionsTerm.StopTerm = EncodeDate(2024, 3, 12) + 0.5; },
         kinds7 + QStringLiteral(") AND ACTION_DATE<'2024-03-12'"), {}, {1, 2}},
        {"\"%\" searches nothing", [](auto& f) { f.Content = QStringLiteral("%"); }, kinds7 + u')', {}, {1, 2, 3, 4}},
        {"a text searches the first 1024 characters of the details",
         [](auto& f) { f.Content = QStringLiteral("змінено"); }, {},
         {QStringLiteral("SUBSTRING(ADD_ACTION_INFO FROM 1 FOR 1024)"), QStringLiteral(" LIKE ")}, {2, 3}},
        {"an apostrophe stays a literal", [](auto& f) { f.Content = QStringLiteral("о'"); }, {}, {QStringLiteral("''")}, {}},
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.what);
        TUserActionsFilter& filter = *form->ActionsFilter();
        TUserActionsFilter kept;
        kept.Assign(filter);
        c.set(filter);
        const QString text = form->BuildQueryText(QStringLiteral("ACTION_LOG_ID"), TOrderBy::Without, qkList,
                                                  TFilterConditions::With, TJoins::All, QString());
        const QString head = QStringLiteral("SELECT ACTION_LOG_ID FROM SYS_ACTIONS_LOG_VIEW WHERE PHIS_OBJECT_ID=") + id;
        ASSERT_TRUE(text.startsWith(head)) << text.toStdString();
        if (!c.tail.isEmpty())
            EXPECT_EQ(text.mid(head.size()), c.tail);
        for (const QString& part : c.contains)
            EXPECT_TRUE(text.contains(part)) << text.toStdString();
        EXPECT_EQ(found(text), c.found);
        filter.Assign(kept);
    }
    // With order, the grid's sorting follows.
    const QString ordered = form->BuildQueryText(QStringLiteral("ACTION_LOG_ID"), TOrderBy::With, qkList,
                                                 TFilterConditions::With, TJoins::All, QString());
    EXPECT_TRUE(ordered.endsWith(u' ' + form->ActionsGrid->GetOrderByClause()) || form->ActionsGrid->GetOrderByClause().isEmpty());
    delete form;
}

TEST_F(UserActionsFormTest, ARegisterOpensTheLogOfItsRecord)
{
    testsupport::TempRegistry registry;
    TUserActionsForm* form = open(7);
    EXPECT_TRUE(form->OwnTransaction());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Дії користувачів: Розпорядчі документи"));
    EXPECT_EQ(form->ActionsFilter()->ObjectId.ToInt(), objectId_);
    EXPECT_EQ(listed(form).size(), 4);
    EXPECT_FALSE(form->DelBox->isChecked());
    EXPECT_TRUE(form->AddBox->isChecked() && form->UpdBox->isChecked() && form->PrintBox->isChecked());
    EXPECT_FALSE(form->acOtherActions->isEnabled());
    EXPECT_TRUE(form->OtherActionsButton->isVisibleTo(form));
    EXPECT_EQ(form->TermStartEdit->EditMask(), QString::fromLatin1(DateEditMask));
    ASSERT_TRUE(locateType(form, 2));
    EXPECT_FALSE(form->DetailMemo->toPlainText().isEmpty());

    // Ticking "Видалення" adds the table's deletions, whatever record they concerned.
    form->DelBox->click();
    form->acRefreshRecords->trigger();
    QList<int> types = listed(form);
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (QList<int>{1, 2, 2, 4, 8}));
    ASSERT_TRUE(locateType(form, 4));
    EXPECT_TRUE(form->acOtherActions->isEnabled());
    EXPECT_EQ(form->DetailMemo->toPlainText(), QStringLiteral("Видалено документ"));

    // The count follows the same filter.
    ModalAnswerer answerer;
    form->acRecordsCount->trigger();
    EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("Кількість записів: 5")});
    delete form;

    // A record without entries lists nothing and offers nothing.
    form = open(100);
    EXPECT_TRUE(listed(form).isEmpty());
    EXPECT_FALSE(form->acOtherActions->isEnabled());
    delete form;
}

TEST_F(UserActionsFormTest, OtherActionsOpenTheLogOfTheDeletedRecord)
{
    testsupport::TempRegistry registry;
    TAppDataModule module;
    TIBDatabase* own = module.AppDatabase;
    module.AppDatabase = database_.get();
    RegisterSettingsWindows();
    // Both windows are centred over the main window, again when they show.
    QWidget main;
    main.resize(700, 560);
    main.show();
    SetMainForm(&main);

    TUserActionsForm* form = open(7);
    form->show();
    form->DelBox->click();
    form->acRefreshRecords->trigger();
    ASSERT_TRUE(locateType(form, 4));
    const QPoint parentPlace(form->Left(), form->Top());
    form->hide();

    QList<int> childTypes;
    Variant childRecord;
    bool childWide = true, childButton = true, childOffers = true, childDeletes = false;
    QPoint childPlace;
    DialogScript<TUserActionsForm> child([&](TUserActionsForm* c) {
        childTypes = listed(c);
        childRecord = c->ActionsFilter()->RecordId;
        childWide = c->ActionsFilter()->ObjectWide;
        childButton = c->OtherActionsButton->isVisibleTo(c);
        childDeletes = c->DelBox->isChecked();
        locateType(c, 4);
        childOffers = c->acOtherActions->isEnabled();
        childPlace = QPoint(c->Left(), c->Top());
        c->acClose->trigger();
    });
    form->acOtherActions->trigger();
    ASSERT_EQ(child.Count, 1);
    EXPECT_EQ(childRecord.ToInt(), 9);
    EXPECT_FALSE(childWide);
    EXPECT_FALSE(childButton);
    EXPECT_FALSE(childOffers);
    EXPECT_TRUE(childDeletes);
    std::sort(childTypes.begin(), childTypes.end());
    EXPECT_EQ(childTypes, (QList<int>{1, 4}));
    EXPECT_EQ(childPlace, parentPlace + QPoint(form->ScaleValue(30), form->ScaleValue(30)));
    delete form;
    SetMainForm(nullptr);
    module.AppDatabase = own;
}

TEST_F(UserActionsFormTest, OneActionBoxAlwaysStaysTicked)
{
    testsupport::TempRegistry registry;
    TUserActionsForm* form = open(7);
    QCheckBox* boxes[] = {form->AddBox, form->UpdBox, form->PrintBox, form->DelBox};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        for (int j = 0; j < 4; ++j)
            boxes[j]->setChecked(i == j);
        boxes[i]->click();
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(boxes[j]->isChecked(), j == (i + 1) % 4);
    }
    // Clearing one of several leaves the others as they are.
    for (QCheckBox* box : boxes)
        box->setChecked(true);
    form->AddBox->click();
    EXPECT_FALSE(form->AddBox->isChecked());
    ASSERT_TRUE(form->ValidateFilters(form->Filters));
    EXPECT_EQ(form->ActionsFilter()->Actions, 0x0E);
    delete form;
}

// The window opens, and can be made, no narrower than its filter needs: the four action boxes,
// the filter's captions and a user's full name show whole.
TEST_F(UserActionsFormTest, TheFilterShowsEveryCaptionWhole)
{
    testsupport::TempRegistry registry;
    TUserActionsForm* form = open(7);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    for (const int width : {form->width(), form->minimumWidth()}) {
        SCOPED_TRACE(width);
        form->resize(width, form->height());
        QApplication::processEvents();
        for (QCheckBox* box : {form->AddBox, form->UpdBox, form->DelBox, form->PrintBox})
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
        // A user's full name fits the user's field, and as much text the details' field.
        for (QWidget* edit : std::initializer_list<QWidget*>{form->SystemUserEdit, form->ContentEdit})
            EXPECT_GT(edit->width(), edit->fontMetrics().horizontalAdvance(QStringLiteral("Петренко Іван Васильович")))
                << edit->objectName().toStdString();
    }
    delete form;
}

// The date and the time of every entry show whole at the widths the log opens with: the date
// column has no format of its own and the time's is "H:mm:ss", both declared narrow.
TEST_F(UserActionsFormTest, TheDatesAndTimesShowWhole)
{
    testsupport::TempRegistry registry;
    TUserActionsForm* form = open(7);
    ASSERT_EQ(listed(form).size(), 4);
    EXPECT_EQ(testsupport::CutCells(form->ActionsGrid, {QStringLiteral("ACTION_DATE"), QStringLiteral("ACTION_TIME")})
                  .join(u'|')
                  .toStdString(),
              "");
    delete form;
}

TEST_F(UserActionsFormTest, AWrongDateStopsTheCountAndTheQuery)
{
    testsupport::TempRegistry registry;
    TUserActionsForm* form = open(7);
    form->TermStartEdit->setText(QStringLiteral("31.02.2024x"));
    ModalAnswerer answerer;
    form->acRecordsCount->trigger();
    // The framework's date message, and no count.
    ASSERT_EQ(answerer.Texts().size(), 1);
    EXPECT_FALSE(answerer.Texts().constFirst().startsWith(QStringLiteral("Кількість")));
    // A good start date with a wrong stop date fails as well; mended, the dates bound the list.
    form->TermStartEdit->setText(DateToStr(EncodeDate(2024, 3, 10)));
    form->TermStopEdit->setText(QStringLiteral("99.99.9999"));
    EXPECT_FALSE(form->ValidateFilters(form->Filters));
    form->TermStopEdit->setText(DateToStr(EncodeDate(2024, 3, 12)));
    form->acRefreshRecords->trigger();
    EXPECT_EQ(listed(form), QList<int>{2});
    delete form;
}

TEST_F(UserActionsFormTest, TheDetailPanelsStateIsKeptOnlyForTheTablesLog)
{
    testsupport::TempRegistry registry;
    TUserActionsForm* form = open(7);
    EXPECT_TRUE(form->DetailPanel->isVisibleTo(form));
    form->acDetails->trigger();
    EXPECT_FALSE(form->DetailPanel->isVisibleTo(form));
    form->ContentEdit->setText(QStringLiteral("адрес"));
    form->close();
    formtest::ProcessReleases();

    form = open(7);
    EXPECT_FALSE(form->DetailPanel->isVisibleTo(form));
    EXPECT_FALSE(form->acDetails->isChecked());
    // The opening parameters replace the saved filter.
    EXPECT_EQ(form->ContentEdit->text(), QString());
    form->acDetails->trigger();
    EXPECT_TRUE(form->DetailPanel->isVisibleTo(form));
    form->acDetails->trigger();
    delete form;

    // The log of one deleted record reads none of it.
    form = open(9, false);
    EXPECT_TRUE(form->DetailPanel->isVisibleTo(form));
    delete form;
}

} // namespace
