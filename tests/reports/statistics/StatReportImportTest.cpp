// The import of a ".csr" file into the register: a report exported from one database registered
// in another with the same strings and values, and the files refused with their messages and
// nothing written (not a report, a kind, organisation, category or parameter the database does
// not know, a report registered already).
#include "StatReportsTestData.h"

#include "framework/grid/DBExtGrid.h"
#include "platform/Format.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "reports/statistics/StatReportAccountingForm.h"
#include "reports/statistics/StatReportFile.h"
#include "reports/statistics/Stsr.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>

#include <cmath>

using namespace rzstat;

namespace {

// The identification code both databases know the sending office by. Organisation ids are local to
// each database, so the first test joins back to this code to see whose report was registered.
const QString kSender = QStringLiteral("00000001");

// Fixture with two separate databases: the constructor fills from_, collects its report into
// exported_ and writes that to path_, and the tests import the file through a form opened on to_.
// Only exported_ and path_ link the two sides, so a test can break a copy of exported_, write it
// over the same path and import again. The form works on to_.Database, so it has to go before the
// database members do.
class StatReportImport : public ::testing::Test {
protected:
    StatReportImport()
    {
        // The office that sends the report is an accountable organisation of the one receiving it.
        const int self = from_.Scalar(QStringLiteral("INSERT INTO DEPARTMENT_CATEGORIES (DEP_CATEGORY_NAME, IS_SELF) VALUES "
                                                     "('Власна установа', 1) RETURNING DEP_CATEGORY_ID"))
                             .toInt();
        // One statement serves both databases, but the category differs: in from_ the office
        // belongs to the category marked IS_SELF, in to_ to an ordinary one. The import can find
        // the sender in to_ only because this row is there beforehand.
        const QString org = QStringLiteral("INSERT INTO ACCOUNTABLE_ORGANIZATIONS (CATEGORY_ID, DEP_IDENT_CODE, ACCOUNTABLE_ORG_NAME, "
                                           "DEP_CATEGORY_ID) VALUES (3, :C, 'Відділ освіти', :K)");
        from_.Exec(org, {kSender, self});
        to_.Exec(org, {kSender, to_.Category});
        const int report = from_.AddReport(from_.School, 2026, 13);
        // The third argument is the number of organisations behind the string: 1 for the named
        // school, 4 for the string without an organisation. The import adds them up, 1 + 4 = 5,
        // which is the ORGANIZATIONS_COUNT the first test expects.
        from_.AddString(report, from_.School, 1, 40, 30, 2);
        from_.AddString(report, 0, 4, 9, 9, 0);
        exported_ = exported();
        path_ = from_.Folder.path() + QStringLiteral("/report.csr");
        write(exported_);
    }
    ~StatReportImport() override
    {
        // Runs before the members are destroyed, while to_.Database still exists. The QPointer is
        // null if no form was opened or it is already gone, and deleting null does nothing.
        delete form_.data();
        formtest::ProcessReleases();
    }
    TStatReportFile exported()
    {
        TIBTransaction tr(from_.Database.get());
        return CollectStatReportFile(from_.Database.get(), &tr, stattest::kSampleKind, 2026, 13, false);
    }
    // Replaces whatever path_ held. The QFile closes on return, so the data is on disk before an
    // import reads it. The writer has to accept even the broken reports of the refusal test, or
    // the assertion here fails. A failed ASSERT leaves only this method, not its caller.
    void write(const TStatReportFile& report)
    {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(WriteStatReportFile(file, report));
    }
    TStatReportAccountingForm* open()
    {
        form_ = CreateDBExtForm<TStatReportAccountingForm>(nullptr, to_.Database.get(), nullptr, false, nullptr);
        form_->Department = to_.Department;
        form_->show();
        return form_;
    }
    int reports() { return to_.Scalar(QStringLiteral("SELECT COUNT(*) FROM REGISTRED_STAT_REPORTS")).toInt(); }

    testsupport::TempRegistry registry_;
    stattest::StatReportsData from_;
    stattest::StatReportsData to_;
    TStatReportFile exported_;
    QString path_;
    QPointer<TStatReportAccountingForm> form_;
};

TEST_F(StatReportImport, AnExportedReportIsRegisteredWithItsStringsAndValues)
{
    // The comparisons below and the cases of the other test rely on these two strings: index 0 is
    // the school, index 1 the unidentified organisations.
    ASSERT_EQ(exported_.Strings.size(), 2);
    open();
    // Has to exist before the import starts so that it catches the message boxes. An accepted file
    // shows none, hence the empty list.
    ModalAnswerer answers;
    EXPECT_TRUE(form_->ImportReport(path_));
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
    EXPECT_FALSE(form_->WorkTransaction()->InTransaction());
    EXPECT_EQ(form_->StatReportsGrid->DataSet()->RecordCount(), 1);
    EXPECT_EQ(to_.Scalar(QStringLiteral("SELECT O.DEP_IDENT_CODE||'/'||R.REPORT_YEAR||'/'||R.REPORT_PERIOD||'/'||R.ORGANIZATIONS_COUNT "
                                        "FROM REGISTRED_STAT_REPORTS R JOIN ACCOUNTABLE_ORGANIZATIONS O ON "
                                        "O.ACCOUNTABLE_ORGANIZATION_ID=R.ACCOUNTABLE_ORGANIZATION_ID"))
                  .toString(),
              kSender + QStringLiteral("/2026/13/5"));
    // Collecting the report again from to_ compares the two databases by codes, names and values
    // rather than by their local ids.
    TIBTransaction tr(to_.Database.get());
    const TStatReportFile again = CollectStatReportFile(to_.Database.get(), &tr, stattest::kSampleKind, 2026, 13, false);
    // An ASSERT, as the loop indexes both lists by the same i.
    ASSERT_EQ(again.Strings.size(), exported_.Strings.size());
    for (int i = 0; i < again.Strings.size(); ++i) {
        EXPECT_EQ(again.Strings[i].Organisation, exported_.Strings[i].Organisation) << i;
        EXPECT_EQ(again.Strings[i].Category, exported_.Strings[i].Category) << i;
        EXPECT_EQ(again.Strings[i].Count, exported_.Strings[i].Count) << i;
        EXPECT_EQ(again.Strings[i].Identified, exported_.Strings[i].Identified) << i;
        EXPECT_EQ(again.Strings[i].Values, exported_.Strings[i].Values) << i;
    }
    // One addition for the report and one for each string, each saying what it added; the
    // count of organisations the import writes last is no edit.
    EXPECT_EQ(to_.Scalar(QStringLiteral("SELECT LIST(O.PHIS_OBJECT_NAME || ':' || L.ACTION_TYPE || ':' || "
                                        "CAST(L.ADD_ACTION_INFO AS VARCHAR(300)), '|') FROM (SELECT * FROM SYS_ACTIONS_LOG "
                                        "ORDER BY ACTION_LOG_ID) L JOIN SYS_PHISICAL_OBJECTS O ON O.PHIS_OBJECT_ID = "
                                        "L.PHIS_OBJECT_ID WHERE O.PHIS_OBJECT_NAME STARTING WITH 'REGISTRED_STAT_REPORT'"))
                  .toString()
                  .toStdString(),
              "REGISTRED_STAT_REPORTS:1:Звіт ЗГ-1 за 2026 рік, період «Другий квартал»: Відділ освіти|"
              "REGISTRED_STAT_REPORT_STRS:1:Рядок звіту: Школа №1, категорія Заклади освіти|"
              "REGISTRED_STAT_REPORT_STRS:1:Рядок звіту: неідентифіковані організації (4), категорія Заклади освіти");
}

TEST_F(StatReportImport, FilesTheDatabaseCannotTakeAreRefusedAndNothingIsWritten)
{
    open();
    struct Case {
        const char* name;
        // Breaks one thing in a fresh copy of the exported report, so each refusal has a single
        // cause.
        std::function<void(TStatReportFile&)> change;
        QString message;
    };
    const auto missing = [](const char* what, const char* value) {
        return Format(Stsr::_strImportEM2, QStringList{QString::fromUtf8(what), QString::fromUtf8(value)});
    };
    // EM2 names what the database lacks, while EM3 wraps the file name around a second message
    // about the content. Strings are numbered from 1 in those messages: a zero Count in Strings[1]
    // is reported as "2", "0". Several cases spoil only the second string, so a valid first string
    // must not leave a report behind either.
    const Case cases[] = {
        {"an unknown kind", [](TStatReportFile& r) { r.Kind = QStringLiteral("ЗГ-9"); }, missing("статистичний звіт", "ЗГ-9")},
        {"no organisation", [](TStatReportFile& r) { r.Organisation.clear(); }, Stsr::_strRegistredStatReportEM4},
        {"an unknown organisation", [](TStatReportFile& r) { r.Strings[0].Organisation = QStringLiteral("99999999"); },
         missing("організацію", "99999999")},
        {"an unknown category", [](TStatReportFile& r) { r.Strings[1].Category = QStringLiteral("Лікарні"); },
         missing("категорію", "Лікарні")},
        {"an unknown parameter", [](TStatReportFile& r) { r.Strings[1].Values.append({QStringLiteral("LOST"), 1}); },
         missing("параметр", "LOST")},
        {"a year out of range", [](TStatReportFile& r) { r.Year = 1900; },
         Format(Stsr::_strImportEM3, QStringList{QStringLiteral("report.csr"), Format(Stsr::_strCsrBadYear, QStringList{"1900"})})},
        {"no organisation in a string", [](TStatReportFile& r) { r.Strings[1].Count = 0; },
         Format(Stsr::_strImportEM3, QStringList{QStringLiteral("report.csr"), Format(Stsr::_strCsrBadCount, QStringList{"2", "0"})})},
        {"a value that is no number", [](TStatReportFile& r) { r.Strings[0].Values[0].second = std::nan(""); },
         Format(Stsr::_strImportEM3,
                QStringList{QStringLiteral("report.csr"),
                            Format(Stsr::_strCsrBadValue, QStringList{"1", "nan", exported_.Strings[0].Values[0].first})})},
        {"a negative value", [](TStatReportFile& r) { r.Strings[1].Values[0].second = -1; },
         Format(Stsr::_strImportEM3,
                QStringList{QStringLiteral("report.csr"),
                            Format(Stsr::_strCsrBadValue, QStringList{"2", "-1", exported_.Strings[1].Values[0].first})})},
    };
    // All cases go through the same open form, so a refusal must also leave it able to import
    // again.
    for (const Case& c : cases) {
        TStatReportFile report = exported_;
        c.change(report);
        write(report);
        // A new answerer for each case, so Texts() holds this case's message alone and a second
        // box would fail the comparison.
        ModalAnswerer answers;
        EXPECT_FALSE(form_->ImportReport(path_)) << c.name;
        EXPECT_EQ(answers.Texts(), QStringList{c.message}) << c.name;
        EXPECT_EQ(reports(), 0) << c.name;
        EXPECT_FALSE(form_->WorkTransaction()->InTransaction()) << c.name;
    }
    // A text that is no report at all, and the same report a second time.
    QFile junk(path_);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("<other/>");
    // Closed by hand because junk stays in scope while the import reads the file.
    junk.close();
    ModalAnswerer answers;
    EXPECT_FALSE(form_->ImportReport(path_));
    write(exported_);
    // The unchanged report is accepted after ten refusals on this form, so none of them left
    // anything that blocks it.
    EXPECT_TRUE(form_->ImportReport(path_));
    EXPECT_FALSE(form_->ImportReport(path_));
    // Three imports but two messages: the accepted one in the middle adds no text.
    EXPECT_EQ(answers.Texts(), (QStringList{Format(Stsr::_strImportEM3, QStringList{QStringLiteral("report.csr"), Stsr::_strCsrNotReport}),
                                            Format(Stsr::_strRegistredStatReportEM5,
                                                   QStringList{QStringLiteral("ЗГ-1"), QStringLiteral("Другий квартал 2026"),
                                                               QStringLiteral("Відділ освіти")})}));
    // The one report comes from the accepted import; the repeat added no other.
    EXPECT_EQ(reports(), 1);
}

}
