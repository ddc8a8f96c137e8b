// The list handbook window with the real editors of its records registered: declarant
// categories and social statuses, obtaining types, group packs and their groups are added,
// duplicated and edited through their editors, and what is written is what the editors handed
// back, by the window alone; a refused entry writes nothing and leaves no lock. The own
// organisation's form over a new database reaches the categories' handbook from its look-up.
#include "filters/Localfilters.h"
#include "framework/forms/DBExtSimpleTextEdit.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "handbooks/editors/DeclarantCategoryEditorForm.h"
#include "handbooks/editors/DepartmentInfoForm.h"
#include "handbooks/editors/GroupEditorForm.h"
#include "handbooks/editors/GroupPackEditorForm.h"
#include "handbooks/editors/ListRecordEditorsWindows.h"
#include "handbooks/editors/ObtainTypeEditorForm.h"
#include "platform/IBError.h"
#include "support/CollectedDatabaseErrors.h"
#include "handbooks/editors/JournalEditorsWindows.h"
#include "handbooks/editors/RegJournalParamsEditForm.h"
#include "support/DialogScript.h"
#include "support/JournalRights.h"
#include "support/ModalAnswerer.h"
#include "ListHandbookWindowFixture.h"

#include <QAction>
#include <QPointer>
#include <QRadioButton>

#include <functional>

namespace {

// Drives the list handbook window through real editor forms and then reads the tables to see what
// was written. A test opens a handbook, checks that adding is offered and triggers a record
// action; the action opens an editor, which a DialogScript fills, commits and, if it is still
// open, cancels. The scripts call a replaceable step function, so one script serves several
// actions with different input. ModalAnswerer answers the questions asked on the way and keeps
// their texts for comparison. Results are read in a separate transaction, so they show only what
// the window has committed.
class ListRecordEditorsRoad : public ListHandbookWindow {
protected:
    void SetUp() override
    {
        // Must come first: it creates the database connection and the tag_ from which code_ is
        // cut.
        ListHandbookWindow::SetUp();
        RegisterListRecordEditors();
        // A code of three letters of this test's own.
        code_ = QStringLiteral("К") + tag_.mid(1).trimmed();
    }
    // The commands are judged again before the question, because isEnabled() tells only what the
    // last update left.
    bool offered()
    {
        TDBFCustomAction::UpdateAll();
        return form_->acAddRecord->isEnabled();
    }
    // Reads one row in a transaction of its own, which cannot see uncommitted work of the window.
    QVariantList row(const QString& sql, const QVariantList& values)
    {
        auto tr = dbtest::StartTransaction(*database_);
        return dbtest::FirstRow(*tr, sql, values);
    }

    // The letter К and the number in tag_: a tag of "r7 " gives К7, one of "r12 " gives К12. This
    // keeps the codes of different tests apart.
    QString code_;
};

TEST_F(ListRecordEditorsRoad, DeclarantCategoriesAndStatuses)
{
    // The status starts in 2020 and the category below in 2024, so the later check can tell
    // whether an edit mixed up the two dates.
    const int status = commit(QStringLiteral("SELECT DECLARANT_SOCIAL_STATUS_ID FROM COMPL$INSDECLSOCSTATUS(:P1, :P2, "
                                             "NULL, '2020-01-01', NULL)"),
                              {code_, tag_ + QStringLiteral("Пенсіонер")})
                           .toInt();
    open(0xF000);
    ASSERT_TRUE(offered());
    // The script holds this by reference, and each assignment changes what the next editor
    // receives. It has to be set before an action runs, as calling an empty std::function throws.
    std::function<void(TDeclarantCategoryEditorForm*)> step;
    QStringList captions;
    DialogScript<TDeclarantCategoryEditorForm> editor([&](TDeclarantCategoryEditorForm* e) {
        captions << e->windowTitle();
        step(e);
        // The editor is committed only if the step left it open. If it is still visible after
        // that, the entry was refused, and cancelling ends the dialog so that the action can
        // return.
        if (e->isVisible())
            e->acCommit->trigger();
        if (e->isVisible())
            e->acCancel->trigger();
    });
    const QString name = tag_ + QStringLiteral("Ветеран");
    step = [&](TDeclarantCategoryEditorForm* e) {
        // The leading space must be gone from the stored record: the query below looks for the
        // name without it.
        e->FullNameEdit->setText(QStringLiteral(" ") + name);
        e->ShortNameEdit->setText(QStringLiteral("вет."));
        e->CodeEdit->setText(code_);
        e->StartTermEdit->setText(QStringLiteral("01.01.2024"));
        // Puts the status into the field directly, as key and shown text, without opening the
        // look-up. The text deliberately lacks the tag, which matters when the edit shows it
        // again.
        TVariantLookUpData chosen(1);
        chosen.Key = Variant(status);
        chosen.SetValue(0, Variant(QStringLiteral("Пенсіонер")));
        e->SocialStatusEdit->Data()->Assign(chosen);
    };
    act(cls<TDBFAddRecord>());
    // The dates are cast to text, so they can be compared as plain year-month-day strings.
    const QString byName = QStringLiteral("SELECT DECLARANT_CATEGORY_ID, CATEGORY_SHORT_NAME, DECLARANT_SOCIAL_STATUS_ID, "
                                          "CAST(USED_START_DATE AS VARCHAR(10)), CAST(USED_STOP_DATE AS VARCHAR(10)) FROM "
                                          "DECLARANT_CATEGORIES WHERE "
                                          "CATEGORY_FULL_NAME = :P1");
    QVariantList stored = row(byName, {name});
    // Stops the test before the indexes below if no row was found.
    ASSERT_EQ(stored.size(), 5);
    const int id = stored[0].toInt();
    EXPECT_EQ(stored[1], QVariant(QStringLiteral("вет.")));
    EXPECT_EQ(stored[2].toInt(), status);
    EXPECT_EQ(stored[3], QVariant(QStringLiteral("2024-01-01")));
    EXPECT_TRUE(stored[4].isNull());
    // After adding, the window stands on the new record; the duplicate that follows relies on
    // this.
    EXPECT_EQ(form_->GetCurrentRecordId(), id);
    // An open work transaction would mean that the record is still held.
    EXPECT_FALSE(workActive());

    // The duplicate is the record without its key: its name and code are taken meanwhile.
    ModalAnswerer answers;
    // The step changes nothing, so the editor commits a copy with the same name and code. It is
    // refused with one message, the script cancels, and the count stays at 1.
    step = [](TDeclarantCategoryEditorForm*) {};
    act(cls<TDBFDuplicateRecord>());
    EXPECT_EQ(answers.Texts().size(), 1) << "the name in use";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DECLARANT_CATEGORIES WHERE CATEGORY_FULL_NAME = :P1"), {name}), 1);
    EXPECT_FALSE(workActive());

    // The edit shows the stored record with its status and writes what the editor accepted.
    GetApplicationSettings().Confirmations.DataChanging = true;
    // Needed because the question about changed data has just been switched on; the edit is
    // written only if it is accepted.
    answers.SetButton(QStringLiteral("Так"));
    QString statusShown;
    step = [&](TDeclarantCategoryEditorForm* e) {
        statusShown = e->SocialStatusEdit->text();
        e->StopTermEdit->setText(QStringLiteral("01.01.2030"));
    };
    // Editing works on the current row, so the window is first brought to the stored category.
    ASSERT_TRUE(locate(id));
    act(cls<TDBFEditRecord>());
    // The text now carries the tag, unlike the one typed in when adding, so it was read from the
    // status record.
    EXPECT_EQ(statusShown, tag_ + QStringLiteral("Пенсіонер"));
    // Index 1, as index 0 holds the refusal of the duplicate.
    EXPECT_EQ(answers.Texts().value(1), QStringLiteral("Дані було змінено. Ви дійсно бажаєте прийняти зміни?"));
    stored = row(byName, {name});
    EXPECT_EQ(stored.value(4), QVariant(QStringLiteral("2030-01-01")));
    EXPECT_EQ(stored.value(2).toInt(), status) << "the status kept";
    EXPECT_EQ(stored.value(3), QVariant(QStringLiteral("2024-01-01"))) << "the category's start, not its status's";
    EXPECT_FALSE(workActive());
    // The duplicate opens under the caption for adding, since it creates a new record.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Додавання категорії заявників"),
                                     QStringLiteral("Додавання категорії заявників"),
                                     QStringLiteral("Редагування категорії заявників")}));

    // A social status: no status row, its own handbook.
    open(0xF01F);
    ASSERT_TRUE(offered());
    // Starts as true, so the check below also fails if the editor did not open.
    bool statusRow = true;
    step = [&](TDeclarantCategoryEditorForm* e) {
        statusRow = e->SocialStatusEdit->isVisible();
        e->FullNameEdit->setText(tag_ + QStringLiteral("Студент"));
        e->ShortNameEdit->setText(QStringLiteral("ст."));
        // Puts С in the middle to differ from the code already used for the status above: К7
        // becomes КС7, and К12 becomes КС1.
        e->CodeEdit->setText(code_.left(1) + QStringLiteral("С") + code_.mid(1, 1));
    };
    act(cls<TDBFAddRecord>());
    EXPECT_FALSE(statusRow);
    // The step leaves the start date alone, and the stored record must then begin today.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DECLARANT_SOCIAL_STATUSES WHERE SOCIAL_STATUS_NAME = :P1 AND "
                                   "USED_START_DATE = CURRENT_DATE"),
                    {tag_ + QStringLiteral("Студент")}),
              1);
}

TEST_F(ListRecordEditorsRoad, ObtainingTypes)
{
    open(0xF01B);
    ASSERT_TRUE(offered());
    const QString name = tag_ + QStringLiteral("Факсом");
    // At most two characters of the code, for example К7, or К1 from К12.
    QString code = code_.left(2);
    // The two boxes checked here are stored together as the number 9 in COMPLAINT_KINDS, which the
    // query below uses to find the record.
    std::function<void(TObtainTypeEditorForm*)> step = [&](TObtainTypeEditorForm* e) {
        e->TypeNameEdit->setText(name);
        e->TypeCodeEdit->setText(code);
        e->OralBox->setChecked(true);
        e->IncomeDocumentsBox->setChecked(true);
    };
    DialogScript<TObtainTypeEditorForm> editor([&](TObtainTypeEditorForm* e) {
        step(e);
        e->acCommit->trigger();
        if (e->isVisible())
            e->acCancel->trigger();
    });
    ModalAnswerer answers(QStringLiteral("Так"));
    act(cls<TDBFAddRecord>());
    // commit() serves as a reader here; a missing row gives 0, which the assertion after it
    // catches.
    const int id = commit(QStringLiteral("SELECT OBTAIN_TYPE_ID FROM OBTAINING_TYPES WHERE OBTAIN_TYPE_NAME = :P1 AND "
                                         "COMPLAINT_KINDS = 9"),
                          {name})
                       .toInt();
    ASSERT_NE(id, 0);

    // A duplicate of the same code is refused by the editor; with another code the taken name is
    // accepted once asked.
    step = [](TObtainTypeEditorForm*) {};
    act(cls<TDBFDuplicateRecord>());
    EXPECT_EQ(answers.Texts().size(), 1);
    // The copy keeps the name and gets another code, for example Ф7. The code is no longer taken,
    // so only the name leads to a question, and the answer prepared above accepts it.
    code = QStringLiteral("Ф") + code_.mid(1, 1);
    step = [&](TObtainTypeEditorForm* e) { e->TypeCodeEdit->setText(code); };
    act(cls<TDBFDuplicateRecord>());
    EXPECT_EQ(answers.Texts().size(), 2) << "the name asked about";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OBTAINING_TYPES WHERE OBTAIN_TYPE_NAME = :P1"), {name}), 2);

    // Back to the first record by its key, since two records now carry the same name.
    ASSERT_TRUE(locate(id));
    step = [](TObtainTypeEditorForm* e) { e->WrittenBox->setChecked(true); };
    act(cls<TDBFEditRecord>());
    // count() returns the first number of the query, here a set of flags and not a count: 9 from
    // before and 2 for the box just checked make 11.
    EXPECT_EQ(count(QStringLiteral("SELECT COMPLAINT_KINDS FROM OBTAINING_TYPES WHERE OBTAIN_TYPE_ID = :P1"), {id}), 11);
    EXPECT_FALSE(workActive());
}

// The list handbooks are every registered user's: each clerk, whatever his rights in the
// journals, adds an obtaining type through its editor. The registration journals are the
// administrator's: only he is offered their editor, and the database refuses the others' writes.
class ListRecordEditorsRights : public ListRecordEditorsRoad,
                                public ::testing::WithParamInterface<dbtest::JournalRightsWord> {
protected:
    // The rights are given back first, while the connection is still there, so the base class and
    // later tests do not work under a clerk's limits.
    void TearDown() override
    {
        dbtest::TakeFullRightsBack(*database_);
        ListRecordEditorsRoad::TearDown();
    }
};

TEST_P(ListRecordEditorsRights, HandbooksForEveryClerkJournalsForTheAdministrator)
{
    const dbtest::JournalRightsWord& word = GetParam();
    {
        // The user and his rights are committed in a transaction of their own before the window
        // opens, so the window reads them as they will stay.
        auto t = dbtest::StartTransaction(*database_);
        dbtest::SignInAsOfficeUser(*t, word);
        t->Commit();
    }
    open(0xF01B);
    ASSERT_TRUE(offered());
    const QString name = tag_ + QStringLiteral("Поштою");
    // A code of two letters of this run's own.
    const QString code = QString(QChar(u'А' + tag_.mid(1).trimmed().toInt() % 32)) + QStringLiteral("Щ");
    {
        DialogScript<TObtainTypeEditorForm> editor([&](TObtainTypeEditorForm* e) {
            e->TypeNameEdit->setText(name);
            e->TypeCodeEdit->setText(code);
            e->WrittenBox->setChecked(true);
            e->IncomeDocumentsBox->setChecked(true);
            e->acCommit->trigger();
            if (e->isVisible())
                e->acCancel->trigger();
        });
        // An answer is at hand in case something is asked, yet the list of texts must stay empty:
        // a correct entry raises no question.
        ModalAnswerer answers(QStringLiteral("Так"));
        act(cls<TDBFAddRecord>());
        EXPECT_EQ(answers.Texts(), QStringList());
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OBTAINING_TYPES WHERE OBTAIN_TYPE_NAME = :P1"), {name}), 1);

    // Done before the journals' handbook opens, so that a disabled command reflects the user's
    // rights and not a missing editor.
    RegisterJournalEditors();
    open(0xF017);
    form_->RefreshRecords(Variant(), nullptr, true);
    TDBFCustomAction::UpdateAll();
    // Both the command for adding and the support for editing must follow the user's rights
    // exactly, in either direction.
    EXPECT_EQ(form_->acAddRecord->isEnabled(), word.fullRights);
    EXPECT_EQ(form_->SupportedActions.Contains<TDBFEditRecord>(), word.fullRights);
    const QString journal = tag_ + QStringLiteral("Журнал");
    // Without full rights the editor is not opened at all, and the count of 0 below confirms that
    // nothing was stored.
    if (word.fullRights) {
        DialogScript<TRegJournalParamsEditForm> editor([&](TRegJournalParamsEditForm* f) {
            f->CodeEdit->setText(code_);
            f->NameEdit->setText(journal);
            f->acCommit->trigger();
            if (f->isVisible())
                f->acCancel->trigger();
        });
        act(cls<TDBFAddRecord>());
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM REGISTRATION_JOURNALS WHERE REG_JOURNAL_NAME = :P1"), {journal}),
              word.fullRights ? 1 : 0);

    // Goes past the window to the tables, so the refusal must come from the server's own rights
    // and not from a disabled command.
    auto t = dbtest::StartTransaction(*database_);
    QString refusal;
    try {
        dbtest::Scalar(*t, QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_NOTE = 'n' "
                                          "WHERE REG_JOURNAL_CODE = 'RIGHTS'"));
    } catch (const EIBError& e) {
        refusal = e.Message();
    }
    // Ends the transaction in both cases; a note written by the administrator does not stay.
    t->Rollback();
    // The wording is checked too, because for a clerk an error of another kind must not pass as a
    // refusal for lack of rights.
    EXPECT_EQ(refusal.contains(QStringLiteral("no permission"), Qt::CaseInsensitive), !word.fullRights)
        << refusal.toStdString();
}

// Runs the test once for each set of rights and names each run after its set.
INSTANTIATE_TEST_SUITE_P(Clerks, ListRecordEditorsRights, ::testing::ValuesIn(dbtest::ClerkRightsWords()),
                         dbtest::RightsWordName);

TEST_F(ListRecordEditorsRoad, GroupPacksAndTheirGroups)
{
    // An empty filter, with neither a report nor a pack chosen, opens the packs that belong to no
    // report.
    TGroupPacksFilter none;
    open(0xF010, &none);
    ASSERT_TRUE(offered());
    const QString name = tag_ + QStringLiteral("За питаннями");
    // The box index is not the stored number: item 4 is written as 5, and item 7 further down as
    // 101.
    std::function<void(TGroupPackEditorForm*)> packStep = [&](TGroupPackEditorForm* e) {
        e->NameEdit->setText(name);
        e->GroupTypeBox->setCurrentIndex(4);
    };
    DialogScript<TGroupPackEditorForm> packEditor([&](TGroupPackEditorForm* e) {
        packStep(e);
        e->acCommit->trigger();
        if (e->isVisible())
            e->acCancel->trigger();
    });
    act(cls<TDBFAddRecord>());
    const QString byName = QStringLiteral("SELECT GROUP_PACK_ID, GROUPING_SESSION, REPORT_ID FROM ANALYSIS_GROUP_PACKS "
                                          "WHERE GROUP_PACK_NAME = :P1");
    QVariantList pack = row(byName, {name});
    ASSERT_EQ(pack.size(), 3);
    EXPECT_EQ(pack[1].toInt(), 5) << "item 4 stands for the base questions";
    EXPECT_TRUE(pack[2].isNull());
    const int packId = pack[0].toInt();

    // The handbook of groups works inside one pack and learns its key, name and grouping type from
    // this filter. The new group must come out with the same type 5.
    TGroupPacksFilter ofPack;
    ofPack.GroupPackId = packId;
    ofPack.GroupPackName = name;
    ofPack.GroupingSession = 5;
    open(0xF011, &ofPack);
    ASSERT_TRUE(offered());
    // The input is untidy on purpose: the order 03 must be stored as 3, and the comment must lose
    // its trailing line breaks.
    std::function<void(TGroupEditorForm*)> groupStep = [&](TGroupEditorForm* e) {
        e->NameEdit->setText(QStringLiteral(" Разом "));
        e->ResultButton->setChecked(true);
        e->SortOrderEdit->setText(QStringLiteral("03"));
        e->CommentEdit->setPlainText(QStringLiteral("підсумок\n\n"));
    };
    DialogScript<TGroupEditorForm> groupEditor([&](TGroupEditorForm* e) {
        groupStep(e);
        e->acCommit->trigger();
        if (e->isVisible())
            e->acCancel->trigger();
    });
    act(cls<TDBFAddRecord>());
    const QString groupRow = QStringLiteral("SELECT DATA_GROUP_ID, GROUP_TYPE, SORT_ORDER, DATA_GROUP_COMMENT, "
                                            "GROUPING_SESSION FROM ANALYSIS_DATA_GROUPS WHERE GROUP_PACK_ID = :P1");
    // Searched by the pack, which holds just this one group, so the first row is the right one.
    QVariantList group = row(groupRow, {packId});
    ASSERT_EQ(group.size(), 5);
    EXPECT_EQ(group[1].toInt(), 2);
    EXPECT_EQ(group[2].toInt(), 3);
    EXPECT_EQ(group[3], QVariant(QStringLiteral("підсумок")));
    EXPECT_EQ(group[4].toInt(), 5);
    ASSERT_TRUE(locate(group[0].toInt()));
    groupStep = [](TGroupEditorForm* e) { e->CommentEdit->setPlainText(QString()); };
    act(cls<TDBFEditRecord>());
    EXPECT_TRUE(row(groupRow, {packId}).value(3).isNull()) << "an empty comment is stored as none";
    EXPECT_FALSE(workActive());

    // A new grouping type is asked about although the change question is off.
    open(0xF010, &none);
    // The handbook was opened again, so the pack is located once more before it is edited.
    ASSERT_TRUE(locate(packId));
    ModalAnswerer answers(QStringLiteral("Так"));
    packStep = [](TGroupPackEditorForm* e) { e->GroupTypeBox->setCurrentIndex(7); };
    act(cls<TDBFEditRecord>());
    // Exactly one question is expected; the general one about changed data is switched off by the
    // fixture.
    EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Зміна типа групування у пакеті приведе до видалення "
                                                          "існуючого групування. Ви дійсно бажаєте внести ці зміни?")});
    EXPECT_EQ(row(byName, {name}).value(1).toInt(), 101);
    // The group was not edited itself: its type changes from 5 to 101 along with its pack's.
    EXPECT_EQ(row(groupRow, {packId}).value(4).toInt(), 101) << "the groups follow their pack";
    // Unchanged: nothing asked, nothing written, nothing held.
    packStep = [](TGroupPackEditorForm*) {};
    // The editor is committed without a change. The number of texts stays at the 1 from before,
    // and no work transaction remains open.
    act(cls<TDBFEditRecord>());
    EXPECT_EQ(answers.Texts().size(), 1);
    EXPECT_FALSE(workActive());
}

// A report's pack edited and read again stays in that report's list.
TEST_F(ListRecordEditorsRoad, AReportsPackEditedStaysInItsList)
{
    // Takes whichever report comes first, as the test needs only a key that exists.
    const int report = commit(QStringLiteral("SELECT FIRST 1 REPORT_ID FROM REPORTS ORDER BY REPORT_ID")).toInt();
    ASSERT_GT(report, 0);
    const int pack = commit(QStringLiteral("INSERT INTO ANALYSIS_GROUP_PACKS (GROUP_PACK_NAME, GROUPING_SESSION, "
                                           "REPORT_ID) VALUES (:P1, 5, :P2) RETURNING GROUP_PACK_ID"),
                            {tag_ + QStringLiteral("Звітний"), report})
                         .toInt();
    // With a report in the filter the list holds that report's packs. If the report were lost when
    // the list is read again, the condition would turn to packs without one and this pack would
    // vanish.
    TGroupPacksFilter ofReport;
    ofReport.ReportId = report;
    open(0xF010, &ofReport);
    ASSERT_TRUE(locate(pack));
    // Remembered before the edit, so that a list which grew or shrank on reading again is noticed.
    const int listed = form_->ListQuery()->Query()->RecordCount();
    DialogScript<TGroupPackEditorForm> packEditor([&](TGroupPackEditorForm* e) {
        e->NameEdit->setText(tag_ + QStringLiteral("Звітний змінений"));
        e->acCommit->trigger();
        if (e->isVisible())
            e->acCancel->trigger();
    });
    act(cls<TDBFEditRecord>());
    // Makes sure the editor did open; otherwise the equal number of records would prove nothing.
    EXPECT_EQ(packEditor.Count, 1);
    EXPECT_EQ(form_->ListQuery()->Query()->RecordCount(), listed);
    ASSERT_TRUE(locate(pack)) << "the pack left its report's list";
    EXPECT_EQ(form_->ListQuery()->Query()->FieldByName(QStringLiteral("GROUP_PACK_NAME")).AsString(),
              tag_ + QStringLiteral("Звітний змінений"));
}

// A new database has no category of organisations, and the own organisation's form cannot be
// saved without one: its look-up offers the handbook, the category added there (twice: the
// same name again is refused) is taken back, and the form saves with it.
TEST_F(ListRecordEditorsRoad, TheOwnOrganisationsCategoryIsAddedThroughItsHandbookAndTheFormSaves)
{
    // The test needs an empty table, because the question it expects appears only when there is no
    // category to choose. Other tests on this database must not leave one behind.
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DEPARTMENT_CATEGORIES")), 0);
    {
        auto tr = dbtest::StartTransaction(*database_);
        dbtest::SignInAs(*tr, {}, true);
        tr->Commit();
    }
    const QString name = QStringLiteral("Органи місцевого самоврядування");
    QStringList handbooks;
    ModalAnswerer answers(QStringLiteral("Так"));
    DialogScript<TSimpleListHandbooks> handbook([&](TSimpleListHandbooks* h) {
        handbooks << h->windowTitle();
        // The handbook is offered once; asked again, the user gives up.
        answers.SetButton(QStringLiteral("Ні"));
        // Posted to the event loop, so the handbook is worked only once control is back there.
        // With h as the context object, the call is dropped if the window is gone by then.
        QTimer::singleShot(0, h, [h] {
            for (int i = 0; i < 2; ++i) {
                // Needed before each trigger, because a disabled action ignores it.
                TDBFCustomAction::UpdateAll();
                h->acAddRecord->trigger();
            }
            h->acClose->trigger();
        });
    });
    QStringList dialogs;
    DialogScript<TTextEditForm> dialog([&](TTextEditForm* d) {
        dialogs << d->windowTitle();
        // The caption is added before this line, so a size of 1 means the first dialog. The second
        // enters the same name in capitals, which must be refused as already existing.
        d->DataEdit->setText(dialogs.size() == 1 ? name : name.toUpper());
        d->acCommit->trigger();
        if (d->isVisible())
            d->acCancel->trigger();
    });
    // Collects database errors during the whole course, so that one which shows no message still
    // fails the test at the end.
    testsupport::TCollectedDatabaseErrors collected;
    QStringList errors;
    collected.Collect([&errors](const EIBError& error, std::int32_t, bool) { errors << error.Message(); });
    // A guarded pointer, because the form may be released after it is saved; the delete at the end
    // then meets a null pointer and does nothing.
    QPointer<TDepartmentInfoForm> card = CreateDBExtForm<TDepartmentInfoForm>(nullptr, database_.get(), nullptr);
    card->show();
    card->EmployeesEdit->setText(QStringLiteral("2"));
    card->CategoryEdit->setText(QStringLiteral("Орг"));
    // Returns only after the question, the handbook and both dialogs are finished, so the checks
    // below see the final state.
    card->CategoryEdit->ExecuteLookUp(false);
    EXPECT_EQ(answers.Texts(),
              (QStringList{QStringLiteral("Категорію організацій «Орг» не знайдено у довіднику. У довіднику «Категорії "
                                          "організацій» немає жодного запису, який можна тут обрати. Відкрити довідник, "
                                          "щоб додати запис?"),
                           QStringLiteral("Категорія організацій з назвою «ОРГАНИ МІСЦЕВОГО САМОВРЯДУВАННЯ» вже існує.")}));
    EXPECT_EQ(handbooks, QStringList{QStringLiteral("Категорії організацій")});
    EXPECT_EQ(dialogs, (QStringList{QStringLiteral("Додавання категорії організацій"),
                                    QStringLiteral("Додавання категорії організацій")}));
    // The window count covers the rows found by this name, so 1 means that the second attempt left
    // no double.
    const QVariantList added = row(QStringLiteral("SELECT DEP_CATEGORY_ID, IS_SELF, COUNT(*) OVER () FROM "
                                                  "DEPARTMENT_CATEGORIES WHERE DEP_CATEGORY_NAME = :P1"),
                                   {name});
    ASSERT_EQ(added.size(), 3);
    EXPECT_EQ(added[1].toInt(), 0) << "a new category is offered to the own organisation";
    EXPECT_EQ(added[2].toInt(), 1);
    ASSERT_FALSE(card.isNull());
    // The field now holds the key of the new record, and its text has replaced the Орг typed
    // before.
    EXPECT_EQ(card->Category().Key, Variant(added[0].toInt()));
    EXPECT_EQ(card->CategoryEdit->text(), name);

    {
        // A separate answerer for the saving alone: it must stay empty, whatever was asked during
        // the look-up.
        ModalAnswerer saving;
        card->acCommit->trigger();
        EXPECT_EQ(saving.Texts(), QStringList());
    }
    // Pending releases are carried out before the errors and the stored row are judged.
    formtest::ProcessReleases();
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(row(QStringLiteral("SELECT DEP_CATEGORY_ID FROM DEPARTMENT_INFO WHERE DEPARTMENT_INFO_ID = 1"), {})
                  .value(0)
                  .toInt(),
              added[0].toInt());
    // Ended while the list of errors, which the collector's callback refers to, still exists.
    collected.End();
    delete card;
    // Replaces the sign-in made at the start and commits it, so the tests that follow do not
    // inherit it.
    auto tr = dbtest::StartTransaction(*database_);
    dbtest::SignInAs(*tr, {}, false);
    tr->Commit();
}

} // namespace
