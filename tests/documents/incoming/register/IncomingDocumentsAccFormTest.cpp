// The incoming documents register over a database of its own (the window commits in transactions
// of its own): the journals it restores and names, the listing with the record group it gives and
// withdraws, the deletion after the server's checks, the card that only a registered launcher
// opens, the content following the row, the filter box, the settings of the content and the
// window registered for the menu command.
#include "IncomingRegisterFixture.h"
#include "support/FilterButtons.h"
#include "support/FormTestSupport.h"
#include "support/OtherActiveWindow.h"
#include "support/JournalRights.h"
#include "support/OpenedByCode.h"
#include "support/AddPropertyTestData.h"
#include "support/Screenshots.h"

#include "framework/analysis/AggregateQuery.h"
#include "framework/grid/DBExtColumnsManager.h"
#include "framework/grid/DBExtGridColumns.h"
#include "properties/AddPropertyColumns.h"
#include "shell/Asr.h"

#include <QApplication>
#include <QFrame>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QToolTip>
#include <QTimer>

using namespace dbtest;
using namespace incomingtest;

namespace {


TEST_F(IncomingRegister, ListsTheDocumentsOfItsJournalsAndNamesThem)
{
    const int first = journal(QStringLiteral("А1"));
    const int second = journal(QStringLiteral("Б2"));
    const int empty = journal(QStringLiteral("В3"));
    document(first, 1);
    document(second, 1);
    document(second, 2);
    storeJournals(first, QStringLiteral("%1,%2").arg(first).arg(second));
    open();
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    EXPECT_EQ(form_->windowTitle(), kTitle + QStringLiteral(" - Вхідні А1, Б2"));
    EXPECT_EQ(documents()->RecordCount(), 3);
    for (bool present : {form_->SupportedActions.Contains<TDBFAddRecord>(), form_->SupportedActions.Contains<TDBFEditRecord>(),
                         form_->SupportedActions.Contains<TDBFDeleteRecord>()})
        EXPECT_TRUE(present);
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFDuplicateRecord>());
    // The extended selection waits for its dialog.
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFAdvFiltering>());
    {
        SCOPED_TRACE("the records count of the listed documents");
        TDBFRecordsCount records;
        form_->DoLocalReportAction(TDBActionClass(typeid(TDBFRecordsCount)), &records);
        EXPECT_EQ(records.MessageText(), QStringLiteral("Кількість записів: 3"));
    }
    {
        SCOPED_TRACE("an empty journal withdraws the record group, the add stays");
        form_->Journals.SetCurrent(Variant(empty), QStringLiteral("Вхідні В3"));
        form_->AdditionalJournals = QString::number(empty);
        form_->RefreshRecords(Variant(), nullptr, true);
        EXPECT_TRUE(documents()->IsEmpty());
        EXPECT_FALSE(form_->SupportedActions.Contains<TDBFEditRecord>());
        EXPECT_FALSE(form_->SupportedActions.Contains<TDBFDeleteRecord>());
        EXPECT_TRUE(form_->SupportedActions.Contains<TDBFAddRecord>());
    }
}

// A database error while the journals are checked is shown, and the journals stay as they were.
// A spare column set to a property of the documents lists each document's value; the date columns
// start whole, and the spare ones unbound.
TEST_F(IncomingRegister, ASparePropertyColumnListsEachDocumentsValue)
{
    const int journalId = journal(QStringLiteral("П1"));
    const int first = document(journalId, 1);
    const int second = document(journalId, 2);
    write([&](TIBTransaction& tr) {
        const int link = proptest::BindTextProperty(tr, journalId, 3, QStringLiteral("КС"));
        proptest::StoreTextValue(tr, link, 3, first, QStringLiteral("перший"));
        proptest::StoreTextValue(tr, link, 3, second, QStringLiteral("другий"));
    });
    storeJournals(journalId, QString::number(journalId));
    open();
    for (const char* date : {"INCOMING_DOC_DATE", "SELF_EXECUTE_DATE", "CLOSE_DATE", "FIRST_OFFICIAL_DATE"})
        EXPECT_EQ(FindExtColumn(form_->DocumentsGrid, QString::fromLatin1(date))->DynProps.value(QStringLiteral("Parts")),
                  3)
            << date;
    EXPECT_EQ(FindExtColumn(form_->TasksGrid, QStringLiteral("AP3"))->QueryFieldName, QStringLiteral("''"));
    proptest::ShowTextPropertyColumn(form_->DocumentsGrid, QStringLiteral("AP1"), QStringLiteral("КС"), 3);
    form_->QueryData(nullptr, Variant(), nullptr, true);
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    for (const auto& [id, value] : {std::pair{first, "перший"}, std::pair{second, "другий"}}) {
        ASSERT_TRUE(locate(id));
        EXPECT_EQ(documents()->FieldByName(QStringLiteral("AP1")).AsString(), QString::fromUtf8(value));
    }
}

// The column manager hands the grid back only a spare column's parameters: bound there to a
// property and accepted, the column is read with that property's values at once, as the grid
// action reads the list again, not only after the register is opened anew.
TEST_F(IncomingRegister, ASparePropertyColumnBoundInTheColumnManagerIsReadAtOnce)
{
    const int journalId = journal(QStringLiteral("П1"));
    const int first = document(journalId, 1);
    write([&](TIBTransaction& tr) {
        const int link = proptest::BindTextProperty(tr, journalId, 3, QStringLiteral("КС"));
        proptest::StoreTextValue(tr, link, 3, first, QStringLiteral("перший"));
    });
    storeJournals(journalId, QString::number(journalId));
    open();
    TDBExtGrid* grid = form_->DocumentsGrid;
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TColumnsManagerForm*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->MoveAllToRight();
        // What the column's parameters dialog does to the manager's working copy.
        for (int i = 1; i <= dialog->WorkingCount(); ++i) {
            TDBExtGridColumn* column = dialog->WorkingColumn(i);
            if (column->FieldName != QStringLiteral("AP1"))
                continue;
            column->DynProps[QStringLiteral("Name")] = QStringLiteral("Номер справи");
            column->DynProps[QStringLiteral("Code")] = QStringLiteral("КС");
            column->DynProps[QStringLiteral("Attributes")] = 4;
            column->DynProps[QStringLiteral("ObjectType")] = 3;
            ApplyAddPropertyColumnParams(column, column->DynProps);
        }
        dialog->acCommit->trigger();
    });
    bool closedByReset = false;
    ASSERT_EQ(RunColumnsManager(nullptr, QString(), grid, 0, closedByReset), QDialog::Accepted);
    form_->RefreshRecords(Variant(), grid, true);
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    EXPECT_EQ(FindExtColumn(grid, QStringLiteral("AP1"))->Title.Caption, QStringLiteral("Номер справи"));
    ASSERT_TRUE(locate(first));
    EXPECT_EQ(documents()->FieldByName(QStringLiteral("AP1")).AsString(), QStringLiteral("перший"));
}

// The current journal must stand among the saved list: one saved outside it gives way to the
// first listed journal, and the list stays as it was.
TEST_F(IncomingRegister, ASavedCurrentJournalOutsideTheListGivesWay)
{
    const int outside = journal(QStringLiteral("А"));
    const int listed = journal(QStringLiteral("Б"));
    document(outside, 1);
    document(listed, 1);
    storeJournals(outside, QString::number(listed));
    open();
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    EXPECT_EQ(form_->CurrentJournal.Key.ToInt(), listed);
    EXPECT_EQ(form_->AdditionalJournals, QString::number(listed));
    EXPECT_EQ(form_->windowTitle(), kTitle + QStringLiteral(" - Вхідні Б"));
    EXPECT_EQ(documents()->RecordCount(), 1);
}

// Data analysis groups a code or name column of the documents by the identifier behind it: two
// journals of one name stay two groups, and every such column can be analysed.
TEST_F(IncomingRegister, AnalysisKeepsNamesakesApartByTheirIdentifiers)
{
    const int a = journal(QStringLiteral("Н1"));
    const int b = journal(QStringLiteral("Н2"));
    for (int j : {a, b})
        scalar(QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_NAME='Вхідні' WHERE REG_JOURNAL_ID=:J "
                              "RETURNING REG_JOURNAL_ID"),
               {j});
    document(a, 1);
    document(b, 1);
    storeJournals(a, QStringLiteral("%1,%2").arg(a).arg(b));
    open();
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    const auto groups = [&](const char* field) {
        const TGroupingColumns grouping{FindExtColumn(form_->DocumentsGrid, QString::fromLatin1(field))};
        TDBExtGrid result;
        result.SelectIDFields = true;
        QString groupBy;
        BuildAggregateColumns(&result, grouping, {}, nullptr, groupBy);
        const QString source = form_->BuildQueryText(DerivedSourceFields(grouping, {}), TOrderBy::Without,
                                                     TQueryKind::FromCode(0), TFilterConditions::With, TJoins::All, QString());
        int rows = 0;
        write([&](TIBTransaction& tr) {
            TIBQuery q(tr.DefaultDatabase(), &tr);
            q.SetSQLText(AggregateQueryText(result.GetQueryFields(), source, groupBy, false, QString()));
            form_->SetQueryParams(&q, TQueryKind::FromCode(0), Variant(), Variant());
            q.Open();
            for (; !q.Eof(); q.Next())
                ++rows;
        });
        return rows;
    };
    for (const char* field : {"REG_JOURNAL_CODE", "REG_JOURNAL_NAME"})
        EXPECT_EQ(groups(field), 2) << field;
    for (const char* field : {"DOC_TYPE_CODE", "DOC_TYPE_NAME", "OBTAIN_TYPE_CODE", "OBTAIN_TYPE_NAME",
                              "ADD_INCOMING_DOC_CLASSIFY_CODE", "ADD_INCOMING_DOC_CLASSIFY_NAME", "NOMENCLATURE_CODE",
                              "NOMENCLATURE_NAME"})
        EXPECT_EQ(groups(field), 1) << field;
}

// Two officials of one name, each the first to consider a document: the analysis grouped by
// "Розглянутий" keeps them apart, and each group's rows are that official's document alone.
TEST_F(IncomingRegister, TheAnalysisByTheFirstOfficialKeepsOfficialsOfOneNameApart)
{
    const int j = journal(QStringLiteral("Н1"));
    for (int number : {1, 2}) {
        const int official = scalar(QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_CODE, LASTNAME) "
                                                   "VALUES (:C, 'Коваль') RETURNING CITIZEN_PICKUP_ID"),
                                    {QString::number(number)});
        scalar(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET FIRST_OFFICIAL_ID=:O WHERE INCOMING_DOC_ID=:D "
                              "RETURNING INCOMING_DOC_ID"),
               {official, document(j, number)});
    }
    const AnalysisGroups analysis(QStringLiteral("FIRST_OFFICIAL"), "INCOMING_DOC_NUM");
    openOver(j);
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    ASSERT_EQ(documents()->RecordCount(), 2);
    TDBExtGrid* grid = form_->DocumentsGrid;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
    AnalysisGroups::OfferCommand(form_.data());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(analysis.Groups(), (std::vector<std::string>{"1 (1)", "2 (1)"}));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

TEST_F(IncomingRegister, AFailedJournalsCheckKeepsTheJournals)
{
    const int first = journal(QStringLiteral("Ж1"));
    const int second = journal(QStringLiteral("Ж2"));
    storeJournals(first, QStringLiteral("%1,%2").arg(first).arg(second));
    open();
    ASSERT_TRUE(errors_.isEmpty());
    write([](TIBTransaction& tr) {
        Scalar(tr, QStringLiteral("ALTER VIEW REG_JOURNALS_SELECT_VIEW (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                                  "REG_JOURNAL_TYPE, DEPARTMENT_INFO_ID, DEP_FULL_NAME, STOP_DATE, DONT_USE) AS SELECT "
                                  "REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME, REG_JOURNAL_TYPE, DEPARTMENT_INFO_ID, "
                                  "DEP_FULL_NAME, STOP_DATE, DONT_USE FROM REGISTRATION_JOURNALS_VIEW "
                                  "WHERE 1/(REG_JOURNAL_ID-REG_JOURNAL_ID)=1"));
    });
    form_->RefreshJournals();
    EXPECT_EQ(errors_.size(), 1);
    EXPECT_EQ(form_->CurrentJournal.Key.ToInt(), first);
    EXPECT_EQ(form_->CurrentJournal.GetValue(0).ToString(), QStringLiteral("Вхідні Ж1"));
    EXPECT_EQ(form_->AdditionalJournals, QStringLiteral("%1,%2").arg(first).arg(second));
    EXPECT_FALSE(form_->ServiceQuery->Transaction()->Active());
}

TEST_F(IncomingRegister, DeletesOnlyWhatTheServersChecksAllow)
{
    const int j = journal(QStringLiteral("Д1"));
    const int plain = document(j, 1);
    const int withTask = document(j, 2);
    task(j, withTask);
    const int referred = document(j, 3);
    scalar(QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_INCOMING_DOC_ID) VALUES (110, :D)"), {referred});
    const int vanishing = document(j, 4);
    openOver(j);
    ASSERT_EQ(documents()->RecordCount(), 4);

    const struct {
        const char* name;
        QList<int> chosen;
        int goneBefore; // deleted by another user after the list was read
        QString message;
        QList<int> deleted;
    } cases[] = {
        {"tasks formed on the document", {withTask}, 0,
         QStringLiteral("Обраний документ не може бути видалений тому, що по ньому вже сформовані доручення."), {}},
        {"a reference outweighs the tasks", {withTask, referred}, 0,
         QStringLiteral("Деякі з обраних документів не можуть бути видалені тому, що на них є посилання інших документів."), {}},
        {"one of two chosen vanished: nothing goes", {plain, vanishing}, vanishing,
         QStringLiteral("Обрані записи були видалені іншим користувачем (користувачами) або стали недосяжними."), {}},
        {"a plain document goes", {plain}, 0, QString(), {plain}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form_->RefreshRecords(Variant(), nullptr, true);
        choose(c.chosen);
        if (c.goneBefore)
            scalar(QStringLiteral("DELETE FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:D"), {c.goneBefore});
        ModalAnswerer answerer;
        act(TDBActionClass(typeid(TDBFDeleteRecord)));
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
        if (c.message.isEmpty())
            EXPECT_TRUE(answerer.Texts().isEmpty());
        else
            EXPECT_EQ(answerer.Texts(), QStringList{c.message});
        for (int id : c.chosen)
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:D"), {id}),
                      c.deleted.contains(id) || id == c.goneBefore ? 0 : 1);
    }
    EXPECT_EQ(documents()->RecordCount(), 2);
}

TEST_F(IncomingRegister, CardOpensOnlyThroughItsRegisteredLauncher)
{
    const int j = journal(QStringLiteral("К1"));
    const int id = document(j, 1);
    openOver(j);
    ASSERT_FALSE(ShowIncomingDocEditor.IsRegistered());
    act(TDBActionClass(typeid(TDBFEditRecord)));
    EXPECT_EQ(documents()->FieldByName(QStringLiteral("INCOMING_DOC_ID")).AsInteger(), id);

    // A card double that stores a new document: the register re-reads and stands on it.
    int added = 0;
    QList<int> seen;
    ShowIncomingDocEditor.Register([&](TSimpleDocEditData& data, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        seen << data.Id.ToInt();
        EXPECT_EQ(data.RegJournal.Key.ToInt(), j);
        // The edit hands the row's rights over, the add none.
        EXPECT_EQ(data.ACCESS_RIGHTS >= 0, !data.Id.IsEmpty());
        if (data.Id.IsEmpty()) {
            added = document(j, 2);
            data.Id = Variant(added);
            data.RefreshMode = 1;
        } else {
            data.RefreshMode = 2;
        }
        return formtest::CardClosedWithOk();
    });
    act(TDBActionClass(typeid(TDBFEditRecord)));
    act(TDBActionClass(typeid(TDBFAddRecord)));
    ShowIncomingDocEditor.Register({});
    EXPECT_EQ(seen, (QList<int>{id, 0}));
    EXPECT_EQ(documents()->RecordCount(), 2);
    EXPECT_EQ(documents()->FieldByName(QStringLiteral("INCOMING_DOC_ID")).AsInteger(), added);
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

TEST_F(IncomingRegister, ContentFollowsTheRowOnceAfterFastMoves)
{
    const int j = journal(QStringLiteral("З1"));
    for (int n = 1; n <= 8; ++n)
        document(j, n, QStringLiteral("Зміст %1").arg(n));
    openOver(j);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    form_->activateWindow();
    form_->SetDetailsVisible(true);
    ASSERT_TRUE(form_->DetailPanel->isVisible());
    EXPECT_TRUE(form_->TasksQuery->Query()->Active());
    const int before = form_->ContentReads();
    for (int i = 0; i < 7; ++i)
        documents()->Next();
    EXPECT_EQ(form_->ContentReads(), before);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form_->ContentReads() > before; }, 3000));
    QTest::qWait(50);
    EXPECT_EQ(form_->ContentReads(), before + 1);
    EXPECT_TRUE(form_->ContentMemo->toPlainText().contains(
        documents()->FieldByName(QStringLiteral("INCOMING_DOC_NUM")).AsString()))
        << form_->ContentMemo->toPlainText().toStdString();
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();

    // Hidden details close the content; nothing follows the row then.
    form_->SetDetailsVisible(false);
    EXPECT_FALSE(form_->ContentQuery->Query()->Active());
    documents()->First();
    QTest::qWait(200);
    EXPECT_EQ(form_->ContentReads(), before + 1);
}

TEST_F(IncomingRegister, StoredContentKindLoadsWithTheDefaultScope)
{
    const struct {
        int stored;
        int loaded;
        const char* caption;
        bool taskKinds; // the kinds of tasks of the content offered
    } cases[] = {
        {2, 0x4B, "Хід та результати виконання", false},
        {0x4A, 0x4A, "Хід та результати виконання", false},
        {0x54, 0x54, "Зміст доручень по документу", false},
        {0x4C, 0x4C, "Зміст доручень по документу", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto store = CreateRegistryController(nullptr, false);
        ASSERT_TRUE(store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(kSettings, false), true));
        store->WriteInteger(QStringLiteral("ContentType"), c.stored);
        store->WriteBool(QStringLiteral("ShowDetails"), true);
        open();
        EXPECT_EQ(form_->ContentType, c.loaded);
        EXPECT_EQ(form_->ContentBox->title().trimmed(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(form_->acDetailsView->isChecked());
        EXPECT_EQ(form_->acBySelfTasks->isEnabled(), c.taskKinds);
        EXPECT_TRUE(form_->acDocContent->isEnabled());
        form_->close();
        formtest::ProcessReleases();
    }
}

// The stored height of the details and width of the tasks come back when the window opens, shown
// or hidden, and closing writes back what the clerk left.
TEST_F(IncomingRegister, StoredDetailSizesComeBackAndAreKept)
{
    const int j = journal(QStringLiteral("С1"));
    for (int n = 1; n <= 3; ++n)
        document(j, n);
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        {
            auto store = CreateRegistryController(nullptr, false);
            ASSERT_TRUE(store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(kSettings, false), true));
            store->WriteBool(QStringLiteral("ShowDetails"), shown);
            store->WriteInteger(QStringLiteral("DetailsHeight"), 140);
            store->WriteInteger(QStringLiteral("ExecutivesWidth"), 160);
        }
        openOver(j);
        form_->resize(900, 600);
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
        QTest::qWait(50);
        if (shown) {
            ASSERT_TRUE(form_->DetailPanel->isVisible());
            EXPECT_NEAR(form_->DetailPanel->height(), form_->ScaleValue(140), 2);
            EXPECT_NEAR(form_->TasksPanel->width(), form_->ScaleValue(160), 2);
        } else {
            ASSERT_FALSE(form_->DetailPanel->isVisible());
        }
        form_->close();
        formtest::ProcessReleases();
        auto store = CreateRegistryController(nullptr, false);
        ASSERT_TRUE(store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(kSettings, false), false));
        EXPECT_NEAR(store->ReadInteger(QStringLiteral("DetailsHeight")), 140, 1);
        EXPECT_NEAR(store->ReadInteger(QStringLiteral("ExecutivesWidth")), 160, 1);
    }
}

// A window without settings of its own looks for the screen's default template; a template
// without a stored key is only read, never made.
TEST_F(IncomingRegister, TheTemplateStoreIsOpenedNotMade)
{
    write([](TIBTransaction& tr) {
        Scalar(tr, QStringLiteral("INSERT INTO SYS_FORM_TEMPLATES (FORM_TEMPLATE_ID, FORM_CODE, FORM_TEMPLATE_NAME) "
                                  "VALUES (7001, 'IncomingDocAccounting', 'Типовий')"));
    });
    const int keys = scalar(QStringLiteral("SELECT COUNT(*) FROM SYS_REG_KEYS"));
    open();
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SYS_REG_KEYS")), keys);
    EXPECT_EQ(form_->ContentType, TIncomingDocumentsAccForm::kDefaultContentType);
}

// The state boxes stand in a raised frame, each without a caption and before the picture of its
// state.
TEST_F(IncomingRegister, TheStateBoxesStandBeforeTheirPictures)
{
    open();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    TIncomingFilterBox& box = form_->FilterPanel;
    registertest::CheckStateBoxesBeforeTheirPictures({{box.DefinitionBox, QStringLiteral("Формування")},
                                                      {box.ExecutionBox, QStringLiteral("Виконання")},
                                                      {box.ClosedBox, QStringLiteral("Зачинені")}},
                                                     form_->ScaleValue(15));
    const auto* frame = qobject_cast<const QFrame*>(box.DefinitionBox->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->frameShadow(), QFrame::Raised);
    for (QWidget* state : {box.ExecutionBox, box.ClosedBox})
        EXPECT_EQ(state->parentWidget(), frame);
}

TEST_F(IncomingRegister, FilterBoxKeepsItsRules)
{
    open();
    TIncomingFilterBox& box = form_->FilterPanel;
    {
        SCOPED_TRACE("the number takes digits and wildcards only");
        box.DocNumEdit->clear();
        QTest::keyClicks(box.DocNumEdit, QStringLiteral("1a2_%b 3"));
        EXPECT_EQ(box.DocNumEdit->text(), QStringLiteral("12_% 3"));
    }
    {
        SCOPED_TRACE("the last state box unchecked hands over to the next in the ring");
        const struct {
            TLazyCheckBox* clicked;
            TLazyCheckBox* takes;
        } ring[] = {{box.DefinitionBox, box.ExecutionBox}, {box.ExecutionBox, box.ClosedBox}, {box.ClosedBox, box.DefinitionBox}};
        for (const auto& r : ring) {
            for (TLazyCheckBox* b : {box.DefinitionBox, box.ExecutionBox, box.ClosedBox})
                b->setChecked(b == r.clicked);
            r.clicked->click();
            EXPECT_FALSE(r.clicked->isChecked());
            EXPECT_TRUE(r.takes->isChecked());
        }
    }
    {
        SCOPED_TRACE("the box reaches the filter; a wrong stop date refuses, the start date taken");
        box.CorrespondentEdit->setText(QStringLiteral(" Міськрада "));
        box.TermStartEdit->setText(QStringLiteral("01.03.2026"));
        box.TermStopEdit->setText(QStringLiteral("31.13.2026"));
        ModalAnswerer answerer;
        EXPECT_FALSE(form_->ValidateFilters(form_->Filters));
        EXPECT_EQ(form_->Filter->Correspondent, QStringLiteral("Міськрада"));
        EXPECT_NE(form_->Filter->Registration.StartTerm, 0);
        EXPECT_EQ(answerer.Texts().size(), 1);
    }
    {
        SCOPED_TRACE("an extended selection of states disables the boxes");
        form_->Filter->ExtendedFilter.DocsPart.DocumentState = 2;
        form_->ApplyFilters(form_->Filters);
        for (TLazyCheckBox* b : {box.DefinitionBox, box.ExecutionBox, box.ClosedBox})
            EXPECT_FALSE(b->isEnabled());
        EXPECT_TRUE(box.CorrespondentEdit->isEnabled());
    }
    box.TermStopEdit->clear();
    {
        SCOPED_TRACE("Ctrl+Enter picks the correspondent the typed text names, only in an edit the user may change");
        const QString name = QStringLiteral("Облрада %1").arg(tasktest::NextKey());
        write([&](TIBTransaction& tr) { tasktest::AddCorrespondent(tr, name); });
        const QString typed = name.left(9) + QStringLiteral("%") + name.mid(9);
        for (const bool enabled : {false, true}) {
            box.CorrespondentEdit->setEnabled(enabled);
            box.CorrespondentEdit->setText(typed);
            ModalAnswerer answerer;
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
            QApplication::sendEvent(box.CorrespondentEdit, &key);
            EXPECT_EQ(box.CorrespondentEdit->text(), enabled ? name : typed);
            EXPECT_TRUE(answerer.Texts().isEmpty()) << answerer.Texts().join(u'|').toStdString();
        }
        box.CorrespondentEdit->setText(QStringLiteral("%"));
    }
}

// The chosen documents move to another journal through the journal transfer: several with a
// report of the refused and renumbered ones (one open in a card elsewhere refused at once), one
// renumbered told as moved.
TEST_F(IncomingRegister, TransfersTheChosenDocumentsToAnotherJournal)
{
    const int source = journal(QStringLiteral("Т1"));
    const int target = journal(QStringLiteral("Т2"));
    const int free = document(source, 1, QStringLiteral("Лист"), 0);
    const int clash = document(source, 2, QStringLiteral("Лист"), 0);
    const int handed = document(source, 3, QStringLiteral("Лист"), 1);
    const int locked = document(source, 4, QStringLiteral("Лист"), 0);
    const int single = document(source, 5, QStringLiteral("Лист"), 0);
    for (int number : {2, 5, 7})
        document(target, number, QStringLiteral("Лист"), 0);
    storeJournals(source, QString::number(source));
    open();
    form_->OnPickTargetJournal = [&](TTextLUData& data) {
        data.Key = Variant(target);
        data.Text = QStringLiteral("Цільовий");
        return true;
    };
    QString report;
    form_->OnShowTransferReport = [&](const QString& text) { report = text; };
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFChangeDocRegJournal>());

    auto card = Connect(database_->DatabaseName());
    auto cardTr = StartTransaction(*card);
    Scalar(*cardTr, QStringLiteral("SELECT INCOMING_DOC_ID FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:D WITH LOCK"), {locked});
    {
        SCOPED_TRACE("several documents");
        choose({free, clash, handed, locked});
        ModalAnswerer answers(QStringLiteral("Так"));
        form_->DoOtherAction(TDBActionClass(typeid(TDBFChangeDocRegJournal)), nullptr);
        EXPECT_EQ(answers.Texts().size(), 1);
        const QStringList lines = report.split(u'\n');
        EXPECT_EQ(lines.size(), 3) << report.toStdString();
        for (const char* reason : {"змінено на 8", "документ переданий на розгляд та виконання", "документ редагує інший користувач"})
            EXPECT_TRUE(report.contains(QString::fromUtf8(reason))) << reason;
    }
    cardTr->Rollback();
    const struct {
        int document;
        int journal;
        int number;
    } placed[] = {{free, target, 1}, {clash, target, 8}, {handed, source, 3}, {locked, source, 4}};
    for (const auto& p : placed)
        EXPECT_EQ(where(p.document), (QVariantList{qlonglong(p.journal), qlonglong(p.number)}));
    {
        SCOPED_TRACE("one renumbered document is told as moved");
        report.clear();
        choose({single});
        ModalAnswerer answers(QStringLiteral("Так"));
        form_->DoOtherAction(TDBActionClass(typeid(TDBFChangeDocRegJournal)), nullptr);
        ASSERT_EQ(answers.Texts().size(), 2);
        EXPECT_EQ(answers.Texts()[1], QStringLiteral("Документ перенесено до журналу «Цільовий». Його реєстраційний номер у "
                                                     "цьому журналі змінено на 9."));
        EXPECT_TRUE(report.isEmpty());
        EXPECT_EQ(where(single), (QVariantList{qlonglong(target), qlonglong(9)}));
    }
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    EXPECT_EQ(documents()->RecordCount(), 2);
}

// The tasks of the current document: the filter of executive classes empties and refills the
// list; a change of stage is committed after a stored change and rolled back after a cancel.
TEST_F(IncomingRegister, TasksFollowTheFilterAndTheirStageChangesCommitOrRollBack)
{
    const int j = journal(QStringLiteral("Е1"));
    const int d = document(j, 1);
    const int task = ownTask(j, d).task;
    openOver(j);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    form_->activateWindow();
    form_->SetDetailsVisible(true);
    TIBQuery* tasks = form_->TasksQuery->Query();
    ASSERT_EQ(tasks->RecordCount(), 1);
    for (QAction* a : {form_->acShowExecutiveTasks, form_->acShowCuratorTasks})
        if (a->isChecked())
            a->trigger();
    EXPECT_EQ(form_->TasksFilter & 0x300, 0);
    EXPECT_TRUE(tasks->IsEmpty());
    form_->acShowExecutiveTasks->trigger();
    ASSERT_EQ(tasks->RecordCount(), 1);

    const struct {
        const char* name;
        int result;
        const char* content;
    } cases[] = {{"stored", 1, "Змінено"}, {"cancelled", 2, "Лист"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scalar(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET DOC_CONTENT='Лист' WHERE INCOMING_DOC_ID=:D"), {d});
        bool shown = false;
        ShowTaskStageEditor.Register([&](TTaskStageData&, QWidget*, TIBDatabase*, TIBTransaction* transaction) -> TDBExtForm* {
            shown = transaction->Active();
            Scalar(*transaction, QStringLiteral("UPDATE INCOMING_DOCUMENTS SET DOC_CONTENT='Змінено' WHERE INCOMING_DOC_ID=:D"),
                   {d});
            return formtest::CardClosedWith(c.result);
        });
        form_->TasksGrid->setFocus();
        QApplication::processEvents();
        form_->TaskActionsUpdate();
        EXPECT_TRUE(form_->acChaneStageAsManager->isEnabled());
        form_->acChaneStageAsManager->trigger();
        ShowTaskStageEditor.Register({});
        EXPECT_TRUE(shown);
        EXPECT_FALSE(form_->ServiceQuery->Transaction()->Active());
        QString content;
        write([&](TIBTransaction& tr) {
            content = Scalar(tr, QStringLiteral("SELECT DOC_CONTENT FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:D"), {d})
                          .toString();
        });
        EXPECT_EQ(content, QString::fromUtf8(c.content));
    }
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// Columns over fields the grids always query, once the clerk shows them: each field stands once
// in the statement, and the task's stage column shows the stage with its picture and names it
// in its hint ahead of the stage's content.
TEST_F(IncomingRegister, ShownColumnsOfAlwaysQueriedFieldsReadTheirValues)
{
    const int j = journal(QStringLiteral("Н1"));
    const int d = document(j, 1);
    const auto own = ownTask(j, d);
    write([&](TIBTransaction& tr) { tasktest::AddStage(tr, own.task, own.part, 1, true); });
    scalar(QStringLiteral("UPDATE TASK_STAGES SET TASK_STAGE_CONTENT='Прийнято до уваги' WHERE TASK_STAGE_ID="
                          "(SELECT CURRENT_TASK_STAGE_ID FROM TASK_PARTS WHERE TASK_PART_ID=:P) RETURNING TASK_STAGE_ID"),
           {own.part});
    openOver(j);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    form_->SetDetailsVisible(true);
    FindExtColumn(form_->DocumentsGrid, QStringLiteral("DOC_CONTROL_TYPE"))->SetVisible(true);
    for (const char* field : {"EXECUTIVE_CLASS", "TASK_EXECUTIVE_NAME", "TASK_STAGE_TYPE"})
        FindExtColumn(form_->TasksGrid, QString::fromLatin1(field))->SetVisible(true);
    form_->RefreshRecords(Variant(), nullptr, true);
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();

    const auto times = [](const QString& fields, const char* field) {
        return fields.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QString::fromLatin1(field))));
    };
    EXPECT_EQ(times(form_->DocumentsGrid->GetQueryFields(), "DOC_CONTROL_TYPE"), 1);
    for (const char* field : {"EXECUTIVE_CLASS", "TASK_EXECUTIVE_NAME", "TASK_STAGE_TYPE"})
        EXPECT_EQ(times(form_->TasksGrid->GetQueryFields(), field), 1) << field;

    TDBExtGrid* g = form_->TasksGrid;
    ASSERT_EQ(form_->TasksQuery->Query()->RecordCount(), 1);
    TDBExtGridColumn* stage = FindExtColumn(g, QStringLiteral("TASK_STAGE_TYPE"));
    const QModelIndex cell = g->model()->index(0, g->Columns().IndexOf(stage));
    EXPECT_EQ(cell.data(Qt::DisplayRole).toString(), QStringLiteral("В роботі"));
    EXPECT_EQ(stage->KeyList.indexOf(cell.data(Qt::EditRole).toString()), 9) << "stage 1 takes the picture at 9";
    g->scrollTo(cell);
    const QPoint at = g->visualRect(cell).center();
    QHelpEvent help(QEvent::ToolTip, at, g->viewport()->mapToGlobal(at));
    QApplication::sendEvent(g->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("В роботі\nПрийнято до уваги"));
    QToolTip::hideText();
}

// The change of stage follows the clicked task row: a row locked by a child task refuses it,
// also when it is current among two chosen rows; one clicked row is changed alone and as one row.
TEST_F(IncomingRegister, StageChangeFollowsTheClickedTaskRow)
{
    const int j = journal(QStringLiteral("Л1"));
    const int d = document(j, 1);
    const auto free = ownTask(j, d);
    const auto locked = ownTask(j, d);
    scalar(QStringLiteral("UPDATE TASK_PARTS SET IS_LOCKED_BY_CHILD=1 WHERE TASK_PART_ID=:P RETURNING TASK_PART_ID"),
           {locked.part});
    openOver(j);
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    form_->resize(1000, 740);
    form_->acDetailsView->trigger();
    QTest::qWait(50);
    TIBQuery* tasks = form_->TasksQuery->Query();
    ASSERT_EQ(tasks->RecordCount(), 2);
    const int partField = tasks->FieldByName(QStringLiteral("TASK_PART_ID")).Index();
    const int lockedRow = tasks->RowValue(0, partField).ToInt() == locked.part ? 0 : 1;
    const int freeRow = 1 - lockedRow;
    bool opened = false;
    ShowTaskStageEditor.Register([&](TTaskStageData&, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        opened = true;
        return formtest::CardClosedWith(2);
    });
    TDBExtGrid* g = form_->TasksGrid;
    const auto click = [&](int row, Qt::KeyboardModifiers mods = {}) {
        int visible = 0;
        while (g->isColumnHidden(visible))
            ++visible;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, mods, g->visualRect(g->model()->index(row, visible)).center());
        QApplication::processEvents();
    };
    click(freeRow);
    ASSERT_EQ(QApplication::focusWidget(), g);
    EXPECT_TRUE(form_->acChaneStageAsManager->isEnabled());
    click(lockedRow);
    EXPECT_FALSE(form_->acChaneStageAsManager->isEnabled());
    click(freeRow);
    click(lockedRow, Qt::ControlModifier);
    ASSERT_EQ(g->SelectedRows().size(), 2);
    EXPECT_FALSE(form_->acChaneStageAsManager->isEnabled()) << "the current row's lock decides";

    // The clicked row alone is changed, though another task of the document could be too.
    scalar(QStringLiteral("UPDATE TASK_PARTS SET IS_LOCKED_BY_CHILD=0 WHERE TASK_PART_ID=:P RETURNING TASK_PART_ID"),
           {locked.part});
    QString parts;
    ShowTaskStageEditor.Register([&](TTaskStageData& data, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        parts = data.FTaskPartIds;
        return formtest::CardClosedWith(2);
    });
    click(freeRow);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(parts, QString::number(free.part));
    ShowTaskStageEditor.Register([&](TTaskStageData&, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        opened = true;
        return formtest::CardClosedWith(2);
    });

    // One clicked row is changed as one row: locked meanwhile by another user's child task, it
    // is refused in the words for one record.
    click(lockedRow);
    click(freeRow);
    ASSERT_TRUE(form_->acChaneStageAsManager->isEnabled());
    scalar(QStringLiteral("UPDATE TASK_PARTS SET IS_LOCKED_BY_CHILD=1 WHERE TASK_PART_ID=:P RETURNING TASK_PART_ID"),
           {free.part});
    ModalAnswerer answerer;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(opened);
    EXPECT_EQ(answerer.Texts(), QStringList{Asr::_msgRecordNotExists.toString()});
    EXPECT_FALSE(form_->ServiceQuery->Transaction()->Active());
    ShowTaskStageEditor.Register({});
}

// The tasks register opens over the current document, with the kind of tasks of the command,
// once its window is there.
TEST_F(IncomingRegister, TasksRegisterOpensOverTheCurrentDocument)
{
    const int j = journal(QStringLiteral("Р1"));
    const int d = document(j, 3);
    openOver(j);
    EXPECT_FALSE(form_->acSelfTasks->isEnabled());
    struct TOpened {
        int directFrom = -1;
        int document = 0;
        int kind = -1;
        int journal = 0;
        QString title;
    } opened;
    RegisterWindow(wcTasksAcc, [&](const TWindowOpenArgs& args) -> TDBExtForm* {
        if (auto* filter = dynamic_cast<TTasksFilter*>(args.OpenParams))
            opened = {filter->DirectFrom, filter->Document.Key.ToInt(), filter->Document.GetValue(1).ToInt(),
                      filter->Document.GetValue(3).ToInt(), filter->Document.GetValue(0).ToString()};
        return nullptr;
    });
    showRefreshed();
    const struct {
        QAction* action;
        int directFrom;
    } commands[] = {{form_->acAllTasks, 0}, {form_->acSelfTasks, 1}, {form_->acExternalTasks, 2}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.action->objectName().toStdString());
        opened = {};
        ASSERT_TRUE(c.action->isEnabled());
        c.action->trigger();
        EXPECT_EQ(opened.directFrom, c.directFrom);
        EXPECT_EQ(opened.document, d);
        EXPECT_EQ(opened.kind, 1);
        EXPECT_EQ(opened.journal, j);
        EXPECT_TRUE(opened.title.contains(QStringLiteral("3"))) << opened.title.toStdString();
    }
    RegisterWindow(wcTasksAcc, {});
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// "Оригінали" opens the current document's originals in transactions of their own, once their
// window is there; a changed count re-reads the list.
TEST_F(IncomingRegister, OriginalsOpenOverTheCurrentDocument)
{
    const int j = journal(QStringLiteral("Р1"));
    const int d = document(j, 3);
    openOver(j);
    EXPECT_FALSE(form_->acOriginals->isEnabled()) << "no window yet";
    struct TOpened {
        int kind = -1;
        int document = 0;
        QString caption;
        bool readOnly = true;
        bool ownTransaction = false;
    } opened;
    RegisterWindow(wcDocOriginalsList, [&](const TWindowOpenArgs& args) -> TDBExtForm* {
        if (auto* filter = dynamic_cast<TDocOriginalsFilter*>(args.OpenParams)) {
            opened = {filter->DocumentKind, filter->DocumentId.ToInt(), filter->Caption, filter->ReadOnly,
                      args.Transaction == nullptr};
            filter->Changed = true;
            filter->OriginalsCount = 1;
        }
        return nullptr;
    });
    showRefreshed();
    ASSERT_TRUE(form_->acOriginals->isEnabled());
    form_->acOriginals->trigger();
    RegisterWindow(wcDocOriginalsList, {});
    EXPECT_EQ(opened.kind, 1);
    EXPECT_EQ(opened.document, d);
    EXPECT_TRUE(opened.caption.endsWith(QStringLiteral(" - оригінали"))) << opened.caption.toStdString();
    EXPECT_TRUE(opened.ownTransaction);
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// The answers: of the document in the documents list (kind 5), of the task part of a task row
// (1) and of the whole task with Shift+F9 (2); disabled until their window is there. The task
// part's card read-only on Ctrl and a double click.
TEST_F(IncomingRegister, AnswersAndTheReadOnlyTaskCard)
{
    const int j = journal(QStringLiteral("ВД"));
    const int d = document(j, 4);
    const auto [t, part] = ownTask(j, d);
    openOver(j);
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    form_->SetDetailsVisible(true);
    form_->DocumentsGrid->setFocus();
    form_->TaskActionsUpdate();
    EXPECT_FALSE(form_->acTaskDocuments->isEnabled());
    struct Opened {
        int kind = 0;
        int key = 0;
        QString title;
    } opened;
    RegisterWindow(wcTaskDocuments, [&](const TWindowOpenArgs& args) -> TDBExtForm* {
        if (auto* filter = dynamic_cast<TTaskDocumentsFilter*>(args.OpenParams))
            opened = {filter->ObjectType, filter->ObjectData.Key.ToInt(), filter->ObjectData.GetValue(0).ToString()};
        return nullptr;
    });
    const struct {
        bool tasks;
        QAction* action;
        int kind, key;
        const char* title;
    } cases[] = {
        {false, form_->acTaskDocuments, 5, d, "ВД-4 від 10.03.2026"},
        {true, form_->acTaskDocuments, 1, part, "Коваль => Відділ від"},
        {true, form_->acTaskDocumentsII, 2, t, "Коваль від"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        (c.tasks ? form_->TasksGrid : form_->DocumentsGrid)->setFocus();
        QTest::qWait(20);
        form_->TaskActionsUpdate();
        ASSERT_TRUE(c.action->isEnabled());
        opened = {};
        c.action->trigger();
        EXPECT_EQ(opened.kind, c.kind);
        EXPECT_EQ(opened.key, c.key);
        EXPECT_TRUE(opened.title.contains(QString::fromUtf8(c.title))) << opened.title.toStdString();
    }
    // Only the active register offers the answers: another window over it withdraws them.
    ASSERT_NO_FATAL_FAILURE(formtest::WhileAnotherWindowIsActive(
        form_.data(), [&] { EXPECT_FALSE(form_->acTaskDocuments->isEnabled()) << "another window is active"; }));
    EXPECT_TRUE(form_->acTaskDocuments->isEnabled());
    RegisterWindow(wcTaskDocuments, {});

    // Ctrl with a double click on the task row: its part's card, read-only, in the register's
    // write transaction, which ends without a change.
    Variant shown;
    bool readOnly = false;
    ShowExternalTaskEditor.Register([&](TTaskData& data, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        shown = data.Id;
        readOnly = data.ReadOnly;
        return nullptr;
    });
    form_->TasksGridDblClick(true);
    ShowExternalTaskEditor.Register({});
    EXPECT_EQ(shown.ToInt(), part);
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(form_->ServiceQuery->Transaction()->Active());
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the register with its details is
// saved as a picture, as a person would see it.
TEST_F(IncomingRegister, Screenshot)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the picture";
    const int j = journal(QStringLiteral("ВХ"));
    for (int n = 1; n <= 6; ++n) {
        const int id = document(j, n, QStringLiteral("Про надання інформації щодо звернення №%1").arg(n));
        scalar(QStringLiteral("INSERT INTO OBTAINING_WAYS (INCOMING_DOC_ID, CORRESPONDENT_NAME, DOC_NUM, IS_PRINTED) "
                              "VALUES (:D, 'Обласна державна адміністрація', :N, 1)"),
               {id, QStringLiteral("%1/01-12").arg(n)});
        if (n == 1) {
            const int t = task(j, id);
            write([&](TIBTransaction& tr) {
                const QVariant executive = Scalar(tr, QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_NAME) VALUES "
                                                                     "('Відділ звернень громадян') RETURNING EXECUTIVE_ID"));
                Scalar(tr, QStringLiteral("INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID, EXECUTE_DATE) VALUES "
                                          "(:T, :E, TIMESTAMP '2026-04-01 00:00')"),
                       {t, executive});
            });
        }
    }
    openOver(j);
    form_->resize(900, 560);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    form_->activateWindow();
    form_->SetDetailsVisible(true);
    documents()->First();
    QTest::qWait(400);
    EXPECT_TRUE(form_->grab().save(screenshot::Target("incoming-register.png")));
}

// Each shortcut of the filter box takes the focus to its edit; Ctrl+Shift+E is the execution
// filter's alone.
TEST_F(IncomingRegister, FilterShortcutsFocusTheirEdits)
{
    open();
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    TIncomingFilterBox& box = form_->FilterPanel;
    EXPECT_TRUE(form_->acChaneStageAsExecutive->shortcut().isEmpty());
    const struct {
        Qt::Key key;
        QWidget* edit;
    } keys[] = {{Qt::Key_T, box.TermStartEdit},     {Qt::Key_N, box.DocNumEdit},     {Qt::Key_E, box.ExecutionStartEdit},
                {Qt::Key_O, box.CorrespondentEdit}, {Qt::Key_D, box.CorrDocNumEdit}, {Qt::Key_C, box.ContentEdit}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.edit->objectName().toStdString());
        form_->DocumentsGrid->setFocus();
        QApplication::processEvents();
        QTest::keyClick(form_->DocumentsGrid, k.key, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), k.edit);
    }
    // The hint writes the letter in Cyrillic as the other registers' content hints do; the key is Latin.
    EXPECT_EQ(box.ContentEdit->toolTip(), QStringLiteral("Ctrl+Shift+\u0421 – фільтр за змістом документа"));
}

TEST_F(IncomingRegister, RegisteredForTheMenuCommand)
{
    RegisterIncomingRegisterWindows();
    EXPECT_TRUE(IsWindowRegistered(wcIncomingDocumentsAcc));
    windowtest::CheckOpenedByCode<TIncomingDocumentsAccForm>(wcIncomingDocumentsAcc, kTitle);
    RegisterWindow(wcIncomingDocumentsAcc, {});
    // The register offers the extended selection only while its dialog is registered.
    ShowIncomingDocsExtendedFilter.Register({});
}

// The register as each clerk of the office uses it: he sees the documents his view right opens;
// adding is offered while a journal is current and deleting while the list has rows, whatever his
// other rights (the card and the server's check judge them); the deletion goes only with the right
// to delete and is refused with its own message otherwise.
class IncomingRegisterClerks : public IncomingRegister, public ::testing::WithParamInterface<JournalRightsWord> {};

TEST_P(IncomingRegisterClerks, ListsAddsAndDeletesAsTheRightsAllow)
{
    const int j = journal(QStringLiteral("П1"));
    const int id = document(j, 1);
    write([&](TIBTransaction& tr) { SignInAsClerk(tr, j, GetParam()); });
    openOver(j);
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    const bool views = Holds(GetParam(), 0x1);
    EXPECT_EQ(documents()->RecordCount(), views ? 1 : 0);
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFAddRecord>());
    EXPECT_EQ(form_->SupportedActions.Contains<TDBFDeleteRecord>(), views);
    if (!views)
        return;
    choose({id});
    const bool deletes = deleteAsTheRightsAllow(GetParam());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:D"), {id}), deletes ? 0 : 1);
}

// A change of stage of a document's task, as manager and as executive, is offered to a clerk who
// sees the task and may change it (the right to give tasks, 0x40); to any other, the one who may
// only look first, neither is, and one asked all the same (a command left enabled) is refused
// with its message before the stage card opens.
TEST_P(IncomingRegisterClerks, StageChangesAreOfferedToAClerkWhoMayChangeTheTask)
{
    const int j = journal(QStringLiteral("С1"));
    const int d = document(j, 1);
    ownTask(j, d);
    write([&](TIBTransaction& tr) { SignInAsClerk(tr, j, GetParam()); });
    openOver(j);
    if (!Holds(GetParam(), 0x1))
        return;
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    form_->activateWindow();
    form_->SetDetailsVisible(true);
    ASSERT_EQ(form_->TasksQuery->Query()->RecordCount(), 1);
    const bool may = Holds(GetParam(), 0x40);
    int shown = 0;
    ShowTaskStageEditor.Register([&](TTaskStageData&, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        ++shown;
        return formtest::CardClosedWith(2);
    });
    const struct {
        QAction* action;
        QString refusal;
    } cases[] = {{form_->acChaneStageAsManager, QStringLiteral("Ви не маєте прав на зміну етапу одного з обраних доручень "
                                                                "в якості керівника.")},
                 {form_->acChaneStageAsExecutive, QStringLiteral("Ви не маєте прав на зміну етапу одного з обраних доручень "
                                                                  "в якості виконавця.")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action->text().toStdString());
        form_->TasksGrid->setFocus();
        QApplication::processEvents();
        form_->TaskActionsUpdate();
        EXPECT_EQ(c.action->isEnabled(), may);
        c.action->setEnabled(true);
        ModalAnswerer answers;
        shown = 0;
        c.action->trigger();
        EXPECT_EQ(shown, may ? 1 : 0);
        EXPECT_EQ(answers.Texts(), may ? QStringList{} : QStringList{c.refusal});
    }
    // The whole list chosen changes nothing: the current task decides.
    form_->TasksGrid->setFocus();
    QApplication::processEvents();
    form_->TaskActionsUpdate();
    ASSERT_EQ(QApplication::focusWidget(), form_->TasksGrid);
    ASSERT_EQ(form_->acChaneStageAsManager->isEnabled(), may);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(form_->TasksGrid->SelectionType(), gstAll);
    for (const auto& c : cases)
        EXPECT_EQ(c.action->isEnabled(), may) << c.action->text().toStdString();
    ShowTaskStageEditor.Register({});
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Clerks, IncomingRegisterClerks, ::testing::ValuesIn(ClerkRightsWords()), RightsWordName);

} // namespace
