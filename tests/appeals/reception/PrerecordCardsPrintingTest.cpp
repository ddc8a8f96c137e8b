// The control cards of pre-records printed into PDF files and read back: only the prepared ones
// of one journal print, the back side in reverse when asked, the journal's own template wins,
// and each printed card is logged once.
#include "appeals/reception/PrerecordCardsPrinting.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"
#include "shell/ApplicationSettings.h"
#include "support/ModalAnswerer.h"
#include "support/PdfText.h"
#include "support/PrerecordTestData.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QWidget>

using namespace dbtest;

namespace {

const TDBActionClass kPrint{typeid(TDBFPrint)};

// Every test gets its own database in folder_, with four committed pre-records: first_ and second_
// have a number reserved in data_.Journal, elsewhere_ has one in otherJournal_, and registered_
// has none. Printing goes through context_, which points into the fixture's own members.
class PrerecordCards : public ::testing::Test {
protected:
    PrerecordCards()
        : database_(Connect(OwnSchemaDatabase(folder_.path()))), module_(database_.get(), nullptr, nullptr)
    {
        work_ = module_.AddQuery(false, false, 0);
        // Read committed lets the work query see what a test commits later through write(), such
        // as a deleted or added template. With nowait a lock conflict fails at once instead of
        // hanging the test.
        work_->Transaction()->Params() = {QStringLiteral("write"), QStringLiteral("read_committed"),
                                          QStringLiteral("rec_version"), QStringLiteral("nowait")};
        write([&](TIBTransaction& tr) {
            dbtest::SignInAs(tr, 1, true);
            data_.Create(tr);
            otherJournal_ = Scalar(tr, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                                                      "REG_JOURNAL_TYPE, DEPARTMENT_INFO_ID) VALUES ('ОП2', 'Другий', 0, :D) "
                                                      "RETURNING REG_JOURNAL_ID"),
                                   {data_.Department})
                                .toInt();
            // first_ alone gets a question, an errand and a category, because the printing test
            // looks for their texts on its card.
            first_ = prepared(tr, 1, QStringLiteral("Петренко"), data_.Journal);
            data_.Errand(tr, first_, data_.Question(tr, first_, QStringLiteral("Ремонт даху")));
            Scalar(tr, QStringLiteral("INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_ID, DECLARANT_CATEGORY_CODE, "
                                      "CATEGORY_FULL_NAME) VALUES (77, '77', 'Пенсіонер')"));
            Scalar(tr, QStringLiteral("UPDATE PRERECORDED_RORADOZURO SET DECLARANT_CATEGORY_ID=77 WHERE PRERECORD_ID=:P"),
                   {first_});
            // Created without prepared(), so no number is reserved for it. The tests rely on this
            // to have a record that is refused alone and left out among others.
            registered_ = data_.Prerecord(tr, data_.Reception, 2, QStringLiteral("Іваненко"));
            second_ = prepared(tr, 3, QStringLiteral("Сидоренко"), data_.Journal);
            elsewhere_ = prepared(tr, 4, QStringLiteral("Мельник"), otherJournal_);
        });
        context_.Database = database_.get();
        context_.DataModule = &module_;
        context_.WorkQuery = work_;
        // Runs once per report sent to print, not per card, and gives each its own file: p1.pdf,
        // then p2.pdf. The dialog is turned off so that a print does not wait for a user.
        context_.PrepareEngine = [this](TRoradozuroReportEngine& engine) {
            engine.Report()->PrintOptions().ShowDialog = false;
            engine.Report()->PrintOptions().OutputFileName = folder_.file(QStringLiteral("p%1.pdf").arg(++prints_));
        };
        TApplicationSettings& s = GetApplicationSettings();
        // The settings are one shared object, so the whole of it is copied before the first change
        // and put back by the destructor, which also undoes what a test body changes.
        saved_ = s;
        s.RCCPrintSettings.ShowPrintDialog = false;
        // With the back side off, one print makes one file. Tests that turn it on must count two.
        s.ACCPrintSettings.PrintUnderside = false;
        s.RevercePrintingBottomCards = false;
    }
    ~PrerecordCards() override { GetApplicationSettings() = saved_; }

    // Runs the work in a transaction of its own. The commit is reached only if the work does not
    // throw, and after it the other transactions can see the rows.
    template <class Work> void write(Work&& work)
    {
        auto tr = StartTransaction(*database_);
        work(*tr);
        tr->Commit();
    }
    int prepared(TIBTransaction& tr, int number, const QString& declarant, int journal)
    {
        const int id = data_.Prerecord(tr, data_.Reception, number, declarant);
        // The procedure is selected from for its effect, and the value it returns is ignored. The
        // id handed back is the pre-record's, not the reserved number.
        Scalar(tr, QStringLiteral("SELECT ISCHANGED FROM COMPL$RESERVECOMPLAINTNUMBER(:P,:J,2027)"), {id, journal});
        return id;
    }
    // Record ids can repeat between tables, so the log is narrowed by the object's name as well as
    // by the id. The new transaction sees what printing has already committed.
    int logged(int id)
    {
        int n = 0;
        write([&](TIBTransaction& tr) {
            n = Scalar(tr, QStringLiteral("SELECT COUNT(*) FROM SYS_ACTIONS_LOG L JOIN SYS_PHISICAL_OBJECTS O "
                                          "ON O.PHIS_OBJECT_ID=L.PHIS_OBJECT_ID WHERE "
                                          "O.PHIS_OBJECT_NAME='PRERECORDED_RORADOZURO' AND L.RECORD_ID=:ID AND "
                                          "L.ACTION_TYPE=8"),
                       {id})
                    .toInt();
        });
        return n;
    }
    bool print(const QString& ids) { return rz::reception::PrintPrerecordCards(context_, nullptr, kPrint, ids); }
    // Files are numbered from 1 in print order, so a front and back pair takes two consecutive
    // numbers.
    QString pdf(int n) { return testsupport::PdfText(folder_.file(QStringLiteral("p%1.pdf").arg(n))); }
    // Keeps the order given, as the order of the cards is under test: ids 3 and 1 give "3,1", and
    // an empty list gives an empty string.
    QString ids(std::initializer_list<int> list)
    {
        QStringList items;
        for (int id : list)
            items << QString::number(id);
        return items.join(u',');
    }

    // The order of these members matters: the database is created in the folder and the module is
    // built on the database, and they are destroyed in reverse, the folder last.
    testsupport::TempFolder folder_;
    std::unique_ptr<TIBDatabase> database_;
    TLocalDataModule module_;
    TEXIBQuery* work_ = nullptr;
    TPrerecordTestData data_;
    rz::reception::TPrerecordCardsContext context_;
    int otherJournal_ = 0, first_ = 0, registered_ = 0, second_ = 0, elsewhere_ = 0;
    int prints_ = 0;
    TApplicationSettings saved_;
};

TEST_F(PrerecordCards, OnlyPreparedOnesOfOneJournalPrint)
{
    struct Case {
        const char* name;
        std::initializer_list<int> chosen;
        const char* message;
        bool overRegister = false;
    };
    // The wording depends on how many ids are chosen, not on how many exist: registered_ + 1000 is
    // an id the fixture never created, there to make a list of two with nothing prepared.
    const Case cases[] = {
        {"none", {}, "Для обраного запису РКК не може бути сформована."},
        {"one, not prepared", {registered_}, "Для обраного запису РКК не може бути сформована."},
        {"several, none prepared", {registered_, registered_ + 1000}, "Для жодного з обраних записів не РКК не може бути сформована."},
        {"two journals", {first_, elsewhere_}, "Звіт не може бути сформований водночас для кількох документів з різних "
                                               "реєстраційних журналів.", true},
    };
    // The refusals go over the cards dialog, but that of several journals over the register.
    QWidget registerWindow, dialog;
    // The two titles must differ, since the caption of the message is what tells which window it
    // was shown over.
    registerWindow.setWindowTitle(QStringLiteral("Реєстр попереднього запису на особистий прийом"));
    dialog.setWindowTitle(QStringLiteral("Друк реєстраційно-контрольної картки"));
    registerWindow.show();
    dialog.show();
    context_.Register = &registerWindow;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModalAnswerer answerer;
        EXPECT_FALSE(rz::reception::PrintPrerecordCards(context_, &dialog, kPrint, ids(c.chosen)));
        ASSERT_EQ(answerer.Texts().size(), 1);
        EXPECT_EQ(answerer.Texts()[0], QString::fromUtf8(c.message));
        EXPECT_EQ(answerer.Captions()[0], (c.overRegister ? registerWindow : dialog).windowTitle());
    }
    // The counter runs through all the cases, so zero means that no refusal got as far as the
    // report engine. The work transaction must not be left open either.
    EXPECT_EQ(prints_, 0);
    EXPECT_FALSE(work_->Transaction()->InTransaction());
}

// The cards go in the order chosen (the list's), whatever the ids; the back side in reverse,
// with the front's copies.
TEST_F(PrerecordCards, PreparedOnesPrintBothSidesInTheChosenOrderAndAreLoggedOnce)
{
    TApplicationSettings& s = GetApplicationSettings();
    s.ACCPrintSettings.PrintUnderside = true;
    s.RevercePrintingBottomCards = true;
    s.RCCPrintSettings.FormPhaseCopies = 2;
    QList<int> copies;
    // The fixture's hook is copied before it is replaced, so the new one can call it without
    // calling itself and the files stay numbered.
    const auto prepare = context_.PrepareEngine;
    context_.PrepareEngine = [&](TRoradozuroReportEngine& engine) {
        copies << engine.Report()->PrintOptions().Copies;
        prepare(engine);
    };
    // Both texts must be found: indexOf gives -1 for a missing one, which would otherwise pass as
    // coming first.
    const auto before = [](const QString& text, const char* first, const char* second) {
        const auto a = text.indexOf(QString::fromUtf8(first));
        const auto b = text.indexOf(QString::fromUtf8(second));
        return a >= 0 && b >= 0 && a < b;
    };
    struct Case {
        const char* name;
        std::initializer_list<int> chosen;
        const char* front;
        const char* then;
    };
    // first_ was inserted before second_, so the second case runs against the id order and would
    // fail if the cards were sorted by id. The first also slips in an unprepared record.
    const Case cases[] = {
        {"as inserted", {first_, registered_, second_}, "Петренко", "Сидоренко"},
        {"the other way", {second_, first_}, "Сидоренко", "Петренко"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case starts at 0 and reads p1 and p2, the second starts at 2 and reads p3 and
        // p4.
        const int start = prints_;
        {
            ModalAnswerer answerer;
            ASSERT_TRUE(print(ids(c.chosen)));
            ASSERT_EQ(answerer.Texts().size(), 1) << "the turn-over question";
        }
        ASSERT_EQ(prints_, start + 2);
        const QString front = pdf(start + 1);
        const QString back = pdf(start + 2);
        // Every fact the pre-record holds has its field on the front, the executives among them.
        for (const char* shown : {"РЕЄСТРАЦІЙНО-КОНТРОЛЬНА КАРТКА", "особистий прийом 05.03.2027", "Пенсіонер", "Ремонт даху",
                                  "1. Відділ житла"})
            EXPECT_TRUE(front.contains(QString::fromUtf8(shown))) << shown;
        // The unprepared record is dropped without a message while the others print.
        EXPECT_FALSE(front.contains(QStringLiteral("Іваненко")));
        EXPECT_TRUE(back.contains(QStringLiteral("1. Відділ житла: Розглянути"))) << back.toStdString();
        EXPECT_TRUE(before(front, c.front, c.then));
        EXPECT_TRUE(before(back, c.then, c.front));
    }
    // Two cases with two sides each give four entries, the back side taking the front's two
    // copies.
    EXPECT_EQ(copies, QList<int>({2, 2, 2, 2}));
    // One entry for each of the two cases: neither the second side nor the second copy adds to the
    // log.
    EXPECT_EQ(logged(first_), 2);
    EXPECT_EQ(logged(second_), 2);
    EXPECT_EQ(logged(registered_), 0);
}

// The front is already printed when the missing template is met, yet the call returns false and
// the card is not logged, so the log entry depends on both sides.
TEST_F(PrerecordCards, AMissingBackSideLeavesTheFrontPrintedAndNothingLogged)
{
    GetApplicationSettings().ACCPrintSettings.PrintUnderside = true;
    write([](TIBTransaction& tr) { Scalar(tr, QStringLiteral("DELETE FROM REPORTS WHERE REPORT_SYS_CODE='RCC2'")); });
    ModalAnswerer answerer;
    EXPECT_FALSE(print(ids({first_})));
    EXPECT_EQ(prints_, 1) << "the front side printed";
    EXPECT_TRUE(answerer.Texts().contains(QStringLiteral("Відсутній шаблон звіту."))) << answerer.Texts().join(u'\n').toStdString();
    EXPECT_EQ(logged(first_), 0);
}

TEST_F(PrerecordCards, TheJournalsOwnTemplateWins)
{
    write([&](TIBTransaction& tr) {
        // The journal's template is found by its code, the common code with the journal's id
        // added: for id 5 it would be RCC1_5. It is a copy with another heading, so the printed
        // text shows which one was used.
        Scalar(tr, QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, REG_JOURNAL_TYPE, "
                                  "PERSONALIZABLE, REPORT_TEMPLATE) SELECT 'RCC1_' || :J, 'Власна', '1.0', 1, 0, "
                                  "REPLACE(REPORT_TEMPLATE, 'РЕЄСТРАЦІЙНО-КОНТРОЛЬНА КАРТКА', "
                                  "'Картка журналу') FROM REPORTS WHERE REPORT_SYS_CODE='RCC1'"),
               {data_.Journal});
    });
    ASSERT_TRUE(print(ids({first_, second_})));
    EXPECT_TRUE(pdf(1).contains(QStringLiteral("Картка журналу")));
    // otherJournal_ has no template of its own, so its card falls back to the common one.
    ASSERT_TRUE(print(ids({elsewhere_})));
    EXPECT_TRUE(pdf(2).contains(QStringLiteral("РЕЄСТРАЦІЙНО-КОНТРОЛЬНА КАРТКА")));
    // One card takes its journal's template as several do.
    ASSERT_TRUE(print(ids({first_})));
    EXPECT_TRUE(pdf(3).contains(QStringLiteral("Картка журналу")));
}

} // namespace
