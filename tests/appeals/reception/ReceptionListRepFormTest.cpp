// The lists of personal reception over a database of its own made from the schema: the choice
// checked before anything is read, the list of the first organisation printed to PDF and read
// back, whatever department the register last had, the template stored under the code's suffix
// preferred, the choice kept between openings only while the report settings are kept, another
// official leaving the reception chosen, and the window closing after a print when the settings
// ask for it.
#include "appeals/reception/OfficialWindows.h"
#include "appeals/reception/ReceptionListRepForm.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "platform/Registry.h"
#include "reports/engine/ReportDialogParts.h"
#include "reports/engine/Reportsengine.h"
#include "framework/forms/DBExtStandardActions.h"
#include "platform/report/Report.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/PdfText.h"
#include "support/PrerecordTestData.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"
#include "support/TypedText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QStyle>
#include <QTest>

#include <memory>

using namespace dbtest;

namespace {

// Drives the reception list form over a database built for each test and checks the PDF it prints,
// the messages it shows and the choice it keeps. SetUp commits the pre-records of two departments
// before any form exists, then sets the report settings and the register's remembered department.
// A test usually goes open, choose, print: open replaces the previous form and directs its output
// to list.pdf in the temporary folder, choose fills the look-ups without any dialog, and print
// returns the texts of the message boxes met. TearDown destroys the form before it gives the
// application settings back.
class ReceptionLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterOfficialWindows();
        path_ = OwnSchemaDatabase(folder_.path());
        database_ = Connect(path_);
        auto tr = StartTransaction(*database_);
        dbtest::SignInAs(*tr, 1, true);
        data_.Create(*tr);
        // The list is always the first organisation's; the register last had the other one.
        other_ = data_.Department;
        // Made while Department still holds the department that Create produced. The switch to 1
        // comes after it, and the pre-records below are made with that value.
        data_.Prerecord(*tr, data_.Reception, 4, QStringLiteral("Іншадільниця Ольга"));
        data_.Department = 1;
        Scalar(*tr, QStringLiteral("UPDATE DEPARTMENT_INFO SET DEP_FULL_NAME = 'Громадська приймальня' WHERE "
                                   "DEPARTMENT_INFO_ID = 1"));
        // Number 2 is stored before number 1, so a list in order of insertion would differ from a
        // list in order of numbers, and the print test can tell the two apart.
        const int first = data_.Prerecord(*tr, data_.Reception, 2, QStringLiteral("Петренко Олег"));
        data_.Question(*tr, first, QStringLiteral("Ремонт даху"));
        data_.Prerecord(*tr, data_.Reception, 1, QStringLiteral("Сидоренко Ганна"));
        const int discarded = data_.Prerecord(*tr, data_.Reception, 3, QStringLiteral("Відмовленко"));
        // The pre-record is made like the others and only then moved to state 3, so nothing but
        // its state sets it apart from the ones the list must show.
        Scalar(*tr, QStringLiteral("UPDATE PRERECORDED_RORADOZURO SET PRERECORD_STATE = 3 WHERE PRERECORD_ID = :P1"),
               {discarded});
        // Same official, other reception: the name must stay out of a list printed for
        // data_.Reception.
        data_.Prerecord(*tr, data_.LaterReception, 1, QStringLiteral("Пізніший Іван"));
        tr->Commit();
        // The copy is taken before the two flags below are changed, because TearDown writes it
        // back as a whole.
        saved_ = GetApplicationSettings();
        GetApplicationSettings().CloseRepSettingsAfterPrint = false;
        GetApplicationSettings().SaveReportSettings = true;
        rememberDepartment(other_);
    }
    void TearDown() override
    {
        // The form goes while the database it was created over is still open. If it has already
        // been destroyed, the QPointer holds null and the delete does nothing.
        delete form_.data();
        formtest::ProcessReleases();
        GetApplicationSettings() = saved_;
    }
    // What the pre-registration register remembers as its department.
    void rememberDepartment(int id)
    {
        // The value goes to the registry, which hives_ replaces for the length of the test. A
        // failed ASSERT_TRUE leaves only this helper, not the SetUp that called it.
        std::unique_ptr<TBaseRegistryController> store = CreateRegistryController(nullptr, false);
        ASSERT_TRUE(store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("PrerecordAccounting"),
                                                                                   true),
                                   true));
        store->WriteInteger(QStringLiteral("LastDepartmentId"), id);
    }
    // Calling it a second time in a test destroys the first form, so whatever the new one shows
    // was read back from the store and not carried over in memory.
    TReceptionListRepForm* open()
    {
        delete form_.data();
        form_ = CreateDBExtForm<TReceptionListRepForm>(nullptr, database_.get());
        // The hook works on the engine of each print: the print dialog is off and the output name
        // is fixed. A later print therefore replaces the PDF of an earlier one, and the absence of
        // the file shows that no print got that far.
        form_->PrepareEngine = [this](TRoradozuroReportEngine& engine) {
            engine.Report()->PrintOptions().ShowDialog = false;
            engine.Report()->PrintOptions().OutputFileName = folder_.file(QStringLiteral("list.pdf"));
        };
        return form_;
    }
    // Sets keys and captions directly on the look-up data, without refreshing the edits; a test
    // that needs the text in the edit calls UpdateText itself. The captions are the same for any
    // arguments, so 05.03.2027 also stands for LaterReception and only the key tells the two
    // receptions apart.
    void choose(int official, int reception)
    {
        form_->Official->Key = Variant(official);
        form_->Official->SetValue(0, Variant(QStringLiteral("Коваль")));
        form_->Reception->Key = Variant(reception);
        form_->Reception->SetValue(0, Variant(QStringLiteral("05.03.2027")));
    }
    QStringList print()
    {
        // Has to be alive while the action runs, since the message boxes are modal and would
        // otherwise wait for a user. An empty result means that the print met no message.
        ModalAnswerer answers;
        form_->DoOtherAction(TDBActionClass(typeid(TDBFPrint)), nullptr);
        return answers.Texts();
    }

    // The choice a print keeps goes to the hives: each test has its own, or the next one would
    // open on the choice of the last.
    testsupport::TempRegistry hives_;
    // Declared before database_, so it is destroyed after it: members go in reverse order, and the
    // connection is closed before the folder with the database file is removed.
    testsupport::TempFolder folder_;
    QString path_;
    std::unique_ptr<TIBDatabase> database_;
    TPrerecordTestData data_;
    int other_ = 0;
    // Does not own the form. It turns null by itself when the form is destroyed, for instance
    // after closing, which open, TearDown and the closing test rely on.
    QPointer<TReceptionListRepForm> form_;
    TApplicationSettings saved_;
};

TEST_F(ReceptionLists, TheChoiceIsCheckedBeforeAnythingIsRead)
{
    open();
    EXPECT_FALSE(form_->OrganizationEdit->isVisibleTo(form_));
    EXPECT_EQ(print(), QStringList{QStringLiteral("Не вказано посадову особу.")});
    // The key alone is set, without a caption, and that is enough for the check to move on from
    // the official to the reception.
    form_->Official->Key = Variant(data_.Official);
    EXPECT_EQ(print(), QStringList{QStringLiteral("Не вказано дату особистого прийому.")});
    EXPECT_FALSE(QFile::exists(folder_.file(QStringLiteral("list.pdf"))));

    // Without its template nothing is printed, and no read transaction stays open behind it.
    auto tr = StartTransaction(*database_);
    // STARTING WITH also removes templates stored under a suffix of the code, which would
    // otherwise be found in place of the bare one. The deletion is committed before the print,
    // because the form reads in a transaction of its own.
    Scalar(*tr, QStringLiteral("DELETE FROM REPORTS WHERE REPORT_SYS_CODE STARTING WITH 'RECLIST001'"));
    tr->Commit();
    choose(data_.Official, data_.Reception);
    EXPECT_EQ(print(), QStringList{QStringLiteral("Відсутній шаблон звіту.")});
    EXPECT_FALSE(form_->LocalDataModule->GetTransaction()->InTransaction());
    EXPECT_FALSE(QFile::exists(folder_.file(QStringLiteral("list.pdf"))));
}

TEST_F(ReceptionLists, PrintsWhoComesToTheReceptionOfTheFirstOrganisation)
{
    open();
    choose(data_.Official, data_.Reception);
    EXPECT_EQ(print(), QStringList());
    const QString text = testsupport::PdfText(folder_.file(QStringLiteral("list.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("Громадська приймальня"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Петренко Олег")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ремонт даху")));
    EXPECT_LT(text.indexOf(QStringLiteral("Сидоренко Ганна")), text.indexOf(QStringLiteral("Петренко Олег")))
        << "in the order of their numbers";
    EXPECT_FALSE(text.contains(QStringLiteral("Відмовленко"))) << "a discarded pre-record does not come";
    EXPECT_FALSE(text.contains(QStringLiteral("Пізніший")));
    EXPECT_FALSE(text.contains(QStringLiteral("Іншадільниця"))) << "the register's last department is not listed";
    EXPECT_FALSE(form_->LocalDataModule->GetTransaction()->InTransaction());

    // The template under the code's suffix wins over the bare code.
    auto tr = StartTransaction(*database_);
    // The copy differs from the bare template only in its title, and that title in the PDF shows
    // which of the two was used. The "<" in the searched text ties the match to the end of the
    // title's text in the markup.
    Scalar(*tr, QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, REG_JOURNAL_TYPE, "
                               "PERSONALIZABLE, REPORT_TEMPLATE) SELECT 'RECLIST001_2', REPORT_NAME, REPORT_VERSION, "
                               "REG_JOURNAL_TYPE, PERSONALIZABLE, REPLACE(REPORT_TEMPLATE, 'Список особистого прийому<', "
                               "'Власний список<') FROM REPORTS WHERE REPORT_SYS_CODE = 'RECLIST001'"));
    tr->Commit();
    // The form that printed before prints again, so the template has to be looked up anew for each
    // print; one remembered from the first print would still carry the old title.
    EXPECT_EQ(print(), QStringList());
    EXPECT_TRUE(testsupport::PdfText(folder_.file(QStringLiteral("list.pdf"))).contains(QStringLiteral("Власний список")));
}

TEST_F(ReceptionLists, TheChoiceIsKeptOnlyWhileReportSettingsAreKept)
{
    // The pass without keeping runs first, on hives that hold no choice yet. In the other order
    // the first pass would already have stored one.
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        GetApplicationSettings().SaveReportSettings = keep;
        open();
        choose(data_.Official, data_.LaterReception);
        // No print is made in this test, so the choice has to be kept by the closing of the form
        // itself.
        form_->close();
        formtest::ProcessReleases();
        open();
        EXPECT_EQ(form_->Official->HasValue(), keep);
        EXPECT_EQ(form_->Reception->HasValue(), keep);
        if (keep) {
            EXPECT_EQ(form_->Official->Key.ToInt(), data_.Official);
            EXPECT_EQ(form_->Reception->Key.ToInt(), data_.LaterReception);
            EXPECT_EQ(form_->ReceptionEdit->text(), QStringLiteral("05.03.2027"));
        } else {
            // With no choice restored, the official's edit shows a lone "%".
            EXPECT_EQ(form_->OfficialEdit->text(), QStringLiteral("%"));
        }
    }
}

// Another official typed and taken with Enter leaves the reception chosen where it was.
TEST_F(ReceptionLists, AnotherOfficialLeavesTheReceptionChosen)
{
    auto tr = StartTransaction(*database_);
    // Committed before the form opens, so that the look-up can find the typed name in its own
    // transaction.
    const int other = Scalar(*tr, QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_CODE, LASTNAME, "
                                                 "USE_PRERECORD) VALUES ('02', 'Мельник', 1) RETURNING CITIZEN_PICKUP_ID"))
                          .toInt();
    tr->Commit();
    open();
    choose(data_.Official, data_.LaterReception);
    form_->ReceptionEdit->UpdateText();
    form_->show();
    // Key presses reach only a widget with the focus, hence the form is shown first and the test
    // stops here if the focus cannot be had.
    ASSERT_TRUE(testsupport::FocusOn(form_->OfficialEdit));
    // The typed name replaces the selected text; without the selection it would be added to what
    // the edit already holds.
    form_->OfficialEdit->selectAll();
    testsupport::TypeIntoFocus(QStringLiteral("Мельник"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    // Asserted, because the two checks that follow prove nothing unless the official has really
    // changed.
    ASSERT_EQ(form_->Official->Key.ToInt(), other);
    EXPECT_EQ(form_->Reception->Key.ToInt(), data_.LaterReception);
    EXPECT_EQ(form_->ReceptionEdit->text(), QStringLiteral("05.03.2027"));
}

// The list says whose reception it is, when and where, and gives its columns their captions; a
// fact the records do not hold leaves no stray separator behind.
TEST_F(ReceptionLists, TheListNamesTheOfficialTheHoursThePlaceAndItsColumns)
{
    auto tr = StartTransaction(*database_);
    Scalar(*tr, QStringLiteral("UPDATE PERSONAL_RECEPTION_SCHEDULES SET RECEPTION_TIME_FROM = '10:00', "
                               "RECEPTION_TIME_TO = '13:30', RECEPTION_PLACE = 'Кабінет 5' WHERE RECEPTION_SCHEDULE_ID = :R"),
           {data_.Reception});
    Scalar(*tr, QStringLiteral("UPDATE PRERECORDED_RORADOZURO SET TELEPHONE = '0441234567' WHERE DECLARANT_NAME = :N"),
           {QStringLiteral("Петренко Олег")});
    tr->Commit();
    open();
    choose(data_.Official, data_.Reception);
    struct Case {
        const char* name;
        const char* post;  // none: the official holds no post
        QStringList shown;
        QStringList absent;
    };
    // The cases run in this order on one form and one database, and the post given in the second
    // stays. Without a post the name must end without a comma, so "Коваль," is looked for as
    // absent; with the post "Голова" the same place reads "Коваль, Голова".
    const Case cases[] = {
        {"without a post", nullptr,
         {QStringLiteral("Прийом 05.03.2027 з 10:00 до 13:30, Кабінет 5"), QStringLiteral("№"), QStringLiteral("Заявник"),
          QStringLiteral("Адреса, телефон"), QStringLiteral("Порушені питання"),
          QStringLiteral("вул. Садова, 1, тел. 0441234567"), QStringLiteral("Список підготував:")},
         {QStringLiteral("Коваль,")}},
        {"with a post", "Голова", {QStringLiteral("Коваль, Голова")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.post) {
            auto post = StartTransaction(*database_);
            Scalar(*post, QStringLiteral("INSERT INTO POSTS (POST_ID, POST_NAME) VALUES (GEN_ID(GEN_POSTS_ID, 1), :N)"),
                   {QString::fromUtf8(c.post)});
            // MAX(POST_ID) picks the row inserted just above, as long as the generator's numbers
            // run above the ids already in the table.
            Scalar(*post, QStringLiteral("UPDATE CITIZEN_PICKUPS SET POST_ID = (SELECT MAX(POST_ID) FROM POSTS) "
                                         "WHERE CITIZEN_PICKUP_ID = :O"),
                   {data_.Official});
            post->Commit();
        }
        EXPECT_EQ(print(), QStringList());
        const QString text = testsupport::PdfText(folder_.file(QStringLiteral("list.pdf")));
        for (const QString& shown : c.shown)
            EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
        for (const QString& absent : c.absent)
            EXPECT_FALSE(text.contains(absent)) << absent.toStdString();
    }
}

// The chosen reception's date is read whole in its edit, beside its button.
TEST_F(ReceptionLists, TheReceptionsDateIsShownWhole)
{
    open();
    choose(data_.Official, data_.LaterReception);
    form_->ReceptionEdit->UpdateText();
    form_->show();
    // Lets the pending layout run, so that the widths measured below are those of the form as
    // shown.
    QCoreApplication::processEvents();
    TLookUpEdit* edit = form_->ReceptionEdit;
    ASSERT_EQ(edit->text(), QStringLiteral("05.03.2027"));
    const QMargins text = edit->textMargins();
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    // The room for the text is the width less the text margins, the frame on both sides and 4
    // pixels more. With a width of 100, a right margin of 20 and a frame of 2 that leaves 100 - 20
    // - 4 - 4 = 72 pixels, which must hold the whole date.
    EXPECT_GE(edit->width() - text.left() - text.right() - 2 * frame - 4,
              edit->fontMetrics().horizontalAdvance(edit->text()));
    form_->close();
}

TEST_F(ReceptionLists, ClosesAfterAPrintWhenTheSettingsAskForIt)
{
    GetApplicationSettings().CloseRepSettingsAfterPrint = true;
    open();
    // Shown before the print, otherwise the form would be invisible from the start and the last
    // check would hold without any closing.
    form_->show();
    choose(data_.Official, data_.Reception);
    EXPECT_EQ(print(), QStringList());
    formtest::ProcessReleases();
    // Closing may destroy the form or only hide it, and both count. The null test comes first
    // because the second half goes through the pointer.
    EXPECT_TRUE(form_.isNull() || !form_->isVisible());
}

} // namespace
