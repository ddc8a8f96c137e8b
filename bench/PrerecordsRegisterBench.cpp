// The register of pre-records over 100,000 pre-records of one department (twenty a reception): its first screen
// against the bare SELECT of that screen and Qt's own Firebird driver on the same statement (the
// targets of a first screen: within the bare SELECT and 15 ms, at most 0.6 times the driver);
// then a new pre-record from the card's opening to its commit with two questions written in the
// card's transaction (as the question card writes them), meant to stay under 0.3 s; and what the
// runs left in the resident memory.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_prerecords_register
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "FirstScreenBench.h"
#include "appeals/reception/PrerecordComplaintAccForm.h"
#include "appeals/reception/PrerecordComplaintEditorForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Receptionrecords.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// The fill gives ids 1 to 100,000 explicitly. The sequence restart and the numbering of the new
// declarants in main both continue from this value.
constexpr int kPrerecords = 100000;
// Rows 1 to 20 share the reception of 05.03.2031; row 21 has MOD(20, 20) = 0, so it opens a new
// reception 20 / 20 = 1 day earlier and takes register number 1 again. In all 100,000 / 20 = 5,000
// receptions are made, the earliest 4,999 days before the last.
constexpr int kPerReception = 20;
// The warm-up calls are made outside the loops, so this is exactly the number of measured passes.
const int kRuns = BenchRuns(3);

// Binds values by position to :P0, :P1 and so on, and returns the first column of the first row as
// an integer. It also serves INSERT ... RETURNING and the inserting procedures, so it can change
// data; committing is left to the caller. The statement is expected to return a row.
int scalar(TIBDatabase& db, TIBTransaction& tr, const QString& sql, const QList<Variant>& values = {})
{
    TIBQuery q(&db, &tr);
    q.SQL() << sql;
    for (int i = 0; i < values.size(); ++i)
        q.ParamByName(QStringLiteral("P%1").arg(i)).SetValue(values[i]);
    q.Open();
    const int value = q.Fields(0).AsInteger();
    q.Close();
    return value;
}

// Keys of the rows made in main. The reception is filled in last, because its row comes from the
// mass fill, which itself needs the department and the official.
struct Ids {
    int department = 0, official = 0, reception = 0, executive = 0;
};

// The first function makes the form and the second names the query whose statement is compared
// with the bare SELECT. The static_cast is valid only while both name the same form class.
FirstScreenRun openRegister(TIBDatabase& db)
{
    return OpenFirstScreen(
        [&db] { return CreateDBExtForm<TPrerecordComplaintAccForm>(nullptr, &db, nullptr, false, nullptr); },
        [](QWidget* w) { return static_cast<TPrerecordComplaintAccForm*>(w)->PrerecordsQuery->Query(); });
}

// A new pre-record at the reception: the card opened, the declarant typed, two questions with an
// executive each written in the card's transaction, OK, and the register's transaction
// committed; the milliseconds.
double newPrerecord(TIBDatabase& db, const Ids& ids, int number)
{
    // Takes the place of the question editor for this run: it writes the question and its errand
    // straight into the transaction it is given, and returns an empty form that accepts itself.
    // The registration is taken back before the function ends.
    ShowPrerecordCQEditor.Register(
        [&db, ids](TPrerecordQuestionData& q, QWidget*, TIBDatabase*, TIBTransaction* tr) -> TDBExtForm* {
            const int prerecord = VarToId(q.Prerecord->Id);
            // The question goes first because the errand below needs its id. The id is also left
            // in q, through which the pre-record's card receives the result.
            q.Id = Variant(scalar(db, *tr, QStringLiteral("SELECT PRERECORDED_QUESTION_ID FROM "
                                                          "COMPL$INSPRERECORDEDQUESTION(:P0,NULL,'Ремонт під''їзду',NULL,NULL)"),
                                  {Variant(prerecord)}));
            scalar(db, *tr, QStringLiteral("SELECT PRERECORDED_ERRAND_ID FROM COMPL$INSPRERECORDEDERRAND(:P0,:P1,:P2,NULL,NULL)"),
                   {Variant(prerecord), q.Id, Variant(ids.executive)});
            // The same text as in the statement above, where the apostrophe is doubled only for
            // SQL quoting.
            q.COMPL_QUESTION_CONTENT = QStringLiteral("Ремонт під'їзду");
            auto* card = new TDBExtForm(nullptr, false, nullptr, nullptr, -1, true, nullptr);
            // With a zero delay this runs once control is back in an event loop, after the form
            // has been returned to its caller. ExecResult is set before close, so the form already
            // carries the accepting result when it closes. Having the form as context, the call is
            // dropped if the form is destroyed first.
            QTimer::singleShot(0, card, [card] {
                card->ExecResult = 1;
                card->close();
            });
            return card;
        });
    // The card works in this transaction but does not own it: the commit below stands for the
    // register's part and belongs to the measured time.
    TIBTransaction tr(&db);
    QElapsedTimer t;
    t.start();
    tr.StartTransaction();
    TPrerecordComplaintData p;
    // Department, official and reception come from main, and the lookup keys of 1 are the rows
    // seeded there. The reception's caption has to show the same day as the row found for
    // ids.reception, 05.03.2031.
    p.DEPARTMENT_INFO_ID.Key = Variant(ids.department);
    p.CITIZEN_PICKUP_ID.Key = Variant(ids.official);
    p.RECEPTION_SCHEDULE_ID.Key = Variant(ids.reception);
    p.RECEPTION_SCHEDULE_ID.SetValue(0, Variant(QStringLiteral("05.03.2031")));
    p.DECLARANT_CATEGORY_ID.Key = Variant(1);
    p.DECLARANT_SOCIAL_STATUS_ID.Key = Variant(1);
    p.ADMIN_UNIT_ID.Key = Variant(1);
    p.OBTAIN_TYPE_ID.Key = Variant(1);
    p.OBTAIN_TYPE_ID.SetValue(2, Variant(1));
    // An accepted card deletes itself, and QPointer then turns null, which a plain pointer would
    // not.
    QPointer<TPrerecordComplaintEditorForm> card = CreateDBExtForm<TPrerecordComplaintEditorForm>(p, nullptr, &db, &tr);
    const double made = double(t.nsecsElapsed()) / 1e6;
    card->show();
    // Lets the card handle its show and paint events, so that the "shown" time covers them.
    QApplication::processEvents();
    const double shown = double(t.nsecsElapsed()) / 1e6;
    // The number gives each run its own declarant and address, for instance "Бенчмарк 100001".
    card->DeclarantNameEdit->setText(QStringLiteral("Бенчмарк %1").arg(number));
    card->FullAddressEdit->setText(QStringLiteral("вул. Лісова, %1").arg(number));
    // Each pass starts the card's add action, which reaches the editor registered above, so two
    // questions with an errand each are in the transaction before the card is accepted.
    for (int i = 0; i < 2; ++i)
        RunBetweenActions(card.data(), [&card] { card->DoRecordAction(TDBActionClass(typeid(TDBFAddRecord)), nullptr); });
    const double asked = double(t.nsecsElapsed()) / 1e6;
    card->acCommit->trigger();
    const double accepted = double(t.nsecsElapsed()) / 1e6;
    // Read now, while the card still exists, but judged only at the end, so that a refusal is
    // reported after the card and the registration have been cleared away.
    const bool stored = card->PrerecordInserted() && card->ExecResult == 1;
    tr.Commit();
    // Taken right after the commit, so printing the steps and destroying the card stay outside the
    // result. The step times are all counted from the same start, not from each other.
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (qEnvironmentVariableIsSet("RZ_BENCH_STEPS"))
        std::printf("  made %.1f shown %.1f questions %.1f accepted %.1f committed %.1f\n", made, shown, asked, accepted, ms);
    // Accepted, the card frees itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    // Does nothing if the card has already freed itself and removes it if it was not accepted.
    // Either way it is gone before the transaction it points to leaves scope.
    delete card.data();
    // Leaves no function behind that refers to this call's database.
    ShowPrerecordCQEditor.Register({});
    if (!stored)
        throw Exception(QStringLiteral("the pre-record was not accepted"));
    return ms;
}

}

int main(int argc, char** argv)
{
    return RunSchemaBench(argc, argv, "prerecords.fdb", [&](SchemaBenchRun& run) {
        auto& [dir, path, db, session] = run;
        // Nothing in this bench answers a confirmation, so one would hold up the run.
        GetApplicationSettings().Confirmations.DataChanging = false;
        GetApplicationSettings().DateMaskedEdit = false;
        // The defaults are assigned first because they replace the whole structure; a field set
        // before this line would be lost.
        GetApplicationSettings().EditorsSettings.PrerecordEditor = TPrerecordEditorDefaults();
        GetApplicationSettings().EditorsSettings.PrerecordEditor.DeclSexControl = false;
        Ids ids;
        {
            // A short transaction of its own, committed before the mass fill, which refers to the
            // department and official made here.
            TIBTransaction tr(&db);
            tr.StartTransaction();
            ids.department = scalar(db, tr, QStringLiteral("INSERT INTO DEPARTMENT_INFO (DEP_FULL_NAME, DEP_SHORT_NAME) "
                                                           "VALUES ('Приймальня', 'П') RETURNING DEPARTMENT_INFO_ID"));
            ids.official = scalar(db, tr, QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_CODE, LASTNAME, "
                                                         "USE_PRERECORD) VALUES ('01', 'Коваль', 1) RETURNING CITIZEN_PICKUP_ID"));
            ids.executive = scalar(db, tr, QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_CODE, EXECUTIVE_NAME) "
                                                          "VALUES ('В1', 'Відділ житла') RETURNING EXECUTIVE_ID"));
            // These rows have the fixed id 1 that newPrerecord uses as a key. The last statement
            // updates or inserts, so it also works when an obtaining type with that id already
            // exists, where a plain INSERT would break the primary key.
            for (const QString& seed : {QStringLiteral("INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_ID, "
                                                       "DECLARANT_CATEGORY_CODE, CATEGORY_FULL_NAME) VALUES (1, 'К', 'Пенсіонер')"),
                                        QStringLiteral("INSERT INTO DECLARANT_SOCIAL_STATUSES (DECLARANT_SOCIAL_STATUS_ID, "
                                                       "SOCIAL_STATUS_CODE, SOCIAL_STATUS_NAME) VALUES (1, 'С', 'Непрацюючий')"),
                                        QStringLiteral("INSERT INTO ADMINISTRATIVE_UNITS (ADMIN_UNIT_ID, ADMIN_UNIT_CODE, "
                                                       "ADMIN_UNIT_NAME) VALUES (1, 'Р1', 'Центральний')"),
                                        QStringLiteral("UPDATE OR INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_ID, OBTAIN_TYPE_CODE, "
                                                       "OBTAIN_TYPE_NAME, COMPLAINT_KINDS) VALUES (1, 'О', 'Особисто', 1) "
                                                       "MATCHING (OBTAIN_TYPE_ID)")}) {
                TIBQuery q(&db, &tr);
                q.SQL() << seed;
                q.ExecSQL();
            }
            tr.Commit();
        }
        // The pre-records of the department, twenty a day at the official's daily receptions up to
        // 05.03.2031, with a question each.
        FillBenchRows(db,
                      {{kPrerecords,
                        QStringLiteral("IF (MOD(I - 1, %3) = 0) THEN "
                                       "INSERT INTO PERSONAL_RECEPTION_SCHEDULES (CITIZEN_PICKUP_ID, RECEPTION_DATE) "
                                       "VALUES (%2, DATEADD(-((:I - 1) / %3) DAY TO DATE '2031-03-05')) "
                                       "RETURNING RECEPTION_SCHEDULE_ID INTO :S; "
                                       "INSERT INTO PRERECORDED_RORADOZURO (PRERECORD_ID, DEPARTMENT_INFO_ID, CITIZEN_PICKUP_ID, "
                                       "RECEPTION_SCHEDULE_ID, REGISTER_DATE, REGISTER_NUMBER, DECLARANT_NAME, ADDRESS, "
                                       "QUESTIONS_COUNT) VALUES (:I, %1, %2, :S, "
                                       "DATEADD((:I - 1) MINUTE TO TIMESTAMP '2019-12-01 08:00'), MOD(:I - 1, %3) + 1, "
                                       "'Заявник ' || :I, 'вул. Садова, ' || :I, 1); "
                                       "INSERT INTO PRERECORDED_QUESTIONS (PRERECORD_ID, COMPL_QUESTION_NUM, COMPL_QUESTION_CONTENT) "
                                       "VALUES (:I, 1, 'Питання заявника ' || :I);")
                            .arg(ids.department)
                            .arg(ids.official)
                            .arg(kPerReception)}},
                      QStringLiteral("DECLARE S INTEGER; "));
        {
            // The new pre-records go to the last reception, after the twenty it holds.
            TIBTransaction tr(&db);
            tr.StartTransaction();
            // The date identifies one row, because the fill makes a single reception per day.
            ids.reception = scalar(db, tr, QStringLiteral("SELECT RECEPTION_SCHEDULE_ID FROM PERSONAL_RECEPTION_SCHEDULES "
                                                          "WHERE RECEPTION_DATE = DATE '2031-03-05'"));
            tr.Commit();
        }
        // The fill wrote its ids itself and did not draw them from the sequence. Without the
        // restart, new pre-records could be given ids that are already taken.
        ExecuteBenchStatement(db, QStringLiteral("ALTER SEQUENCE GEN_PRERECORDED_RORADOZURO_ID RESTART WITH %1")
                                      .arg(kPrerecords + 1));
        RecomputeIndexStatistics(db);
        {
            // Stored before the register is first opened, so that it can start on the filled
            // department. If the key cannot be opened, nothing is written and the bench goes on.
            std::unique_ptr<TBaseRegistryController> store = CreateRegistryController(nullptr, false);
            if (store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("PrerecordAccounting"), true),
                               true))
                store->WriteInteger(QStringLiteral("LastDepartmentId"), ids.department);
        }

        openRegister(db); // warms the caches and the statement's compilation
        const FirstScreenFigures figures = MeasureFirstScreen(db, path, session, kRuns, [&db] { return openRegister(db); });
        PrintHandbookFirstScreen("pre-records", kPrerecords, figures);
        // Puts the register's figures out before the second part, which can still throw.
        std::fflush(stdout);

        // Raised before each use: the unmeasured run takes 100,001 and three measured ones take
        // 100,002 to 100,004.
        int number = kPrerecords;
        newPrerecord(db, ids, ++number);
        QList<double> times;
        // Read after the warm-up run, so what the first card loads once is not counted as growth.
        const long before = ResidentKb();
        for (int i = 0; i < kRuns; ++i)
            times << newPrerecord(db, ids, ++number);
        const long after = ResidentKb();
        // This is the fastest run, not the median, and missing the target changes neither the
        // output nor the exit code.
        std::printf("a pre-record with two questions, opened to committed: %8.1f ms (target under 300)\n", Best(times));
        // The sign is always printed, since resident memory can shrink between the two readings as
        // well as grow.
        std::printf("resident memory after %d more pre-records: %+ld KB\n", kRuns, after - before);
        return 0;
    });
}
