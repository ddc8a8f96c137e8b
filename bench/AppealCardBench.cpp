// The appeal card over 100,000 appeals of one journal: a new appeal from the card's opening to
// its commit (the number reserved, the main page filled, the appeal stored on leaving it, one
// question written in the card's transaction, OK), meant to stay under 0.3 s; and the search of
// earlier declarants by Ctrl+Enter in the name, until the list of them shows and until the
// choice is in the card, meant to stay under 0.1 s; and the address pick list over 20,000
// addresses of the handbook, from a typed beginning until its rows are in the list, meant to
// stay under 0.2 s; and a new appeal with ten additional properties bound to its journal, each
// filled on its page, from the card's opening to its commit, meant to stay under 0.3 s.
//
// The search is printed beside its statement run bare: the same text and parameters, the name's
// beginning in the transaction's context as the card puts it, every row read as text.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_appeal_card
// With RZ_BENCH_CARD_FILE the database is that file, filled when it does not exist yet and used as
// it is afterwards, so that a profile records the card alone:
//   RZ_BENCH_RUNS=1 RZ_BENCH_CARD_FILE=/tmp/card.fdb valgrind --tool=callgrind
//     --toggle-collect='*declarantSearch*' rel/bench/rz_bench_appeal_card (one command)
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "CardBench.h"
#include "FirstScreenBench.h"
#include "appeals/card/AppealCardWindows.h"
#include "appeals/card/ComplaintEditorForm.h"
#include "appeals/card/DeclarantAutoCompliteForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "properties/AddPropertiesEditFrame.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QAbstractItemModel>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// The appeals filled; a first argument gives another number for a quick look.
int kAppeals = 100000;
const int kRuns = BenchRuns(3);

void pressCtrlEnter(QWidget* edit)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::ControlModifier);
    QApplication::sendEvent(edit, &release);
}

struct Ids {
    int category = 1, status = 1, unit = 1, obtainType = 1, official = 1;
};

struct CardRun {
    double shown = 0, committed = 0;
    double listShown = 0, chosen = 0;
    int listed = 0;
    bool stored = false;
    QStringList messages;
};

// With properties the editors of the card's page are filled before OK, and the appeal must
// keep that many values.
CardRun newAppeal(TIBDatabase& db, const Ids& ids, int properties = 0)
{
    CardRun r;
    TNewCardData data;
    QElapsedTimer t;
    ModalScript<TComplaintEditorForm> card([&](TComplaintEditorForm* f) {
        r.shown = double(t.nsecsElapsed()) / 1e6;
        TComplaintData& c = f->WorkingRecord();
        f->DeclarantNameEdit->setText(QStringLiteral("Коваленко Олена"));
        f->DeclarantSexBox->setCurrentIndex(1);
        f->ComplTypeBox->setCurrentIndex(0);
        c.DECLARANT_CATEGORY_ID.Key = Variant(ids.category);
        c.DECLARANT_SOCIAL_STATUS_ID.Key = Variant(ids.status);
        f->FullAddressEdit->setText(QStringLiteral("вул. Хрещатик, 10"));
        c.ADMIN_UNIT_ID.Key = Variant(ids.unit);
        f->ComplKindBox->setCurrentIndex(1);
        c.OBTAIN_TYPE_ID.Key = Variant(ids.obtainType);
        c.OBTAIN_TYPE_ID.SetValue(2, Variant(2));
        c.FIRST_OFFICIAL_ID.Key = Variant(ids.official);
        f->QuesrionsOnCardEdit->setText(QStringLiteral("1"));
        f->PageControl->setCurrentWidget(f->QuestionsSheet);
        r.stored = f->Inserted();
        if (r.stored) {
            // The question as the question card writes it, in the card's transaction.
            TIBSQL s(&db, f->LocalDataModule->GetTransaction());
            s.SetSQLText(QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_CONTENT) "
                                        "VALUES (:A, 'Освітлення вулиці')"));
            s.Params(0).SetValue(c.Id);
            s.ExecQuery();
            if (properties > 0) {
                f->PageControl->setCurrentWidget(f->AddPropertiesSheet);
                for (QLineEdit* e : f->AddPropertiesFrame->findChildren<QLineEdit*>())
                    e->setText(QStringLiteral("Справа 12/%1").arg(c.Id.ToInt64()));
            }
            f->acCommit->trigger();
        }
        if (f->isVisible())
            f->acCancel->trigger();
    });
    t.start();
    const int result = ShowComplaintEditor(data, nullptr, &db, nullptr);
    r.committed = double(t.nsecsElapsed()) / 1e6;
    r.messages = card.Messages;
    if (result != 1 || !r.stored)
        r.messages << QStringLiteral("the appeal was not committed (result %1)").arg(result);
    if (properties > 0) {
        TIBTransaction tr(&db);
        tr.StartTransaction();
        TIBSQL q(&db, &tr);
        q.SetSQLText(QStringLiteral("SELECT COUNT(*) FROM ADD_PROPERTIES WHERE ADD_PROPERTY_OBJECT_TYPE = 1 AND "
                                    "ADD_PROPERTY_OBJECT_ID = (SELECT MAX(COMPLAINT_ID) FROM RORADOZURO)"));
        q.ExecQuery();
        const int kept = q.Fields(0).AsInteger();
        tr.Commit();
        if (kept != properties)
            r.messages << QStringLiteral("the appeal kept %1 property values of %2").arg(kept).arg(properties);
    }
    return r;
}

// The search statement of the card, as it types "Прізвище5 І" in journal 1.
const char* const kSearch =
    "SELECT DECLARANT_NAME,DECLARANT_SEX,ADDRESS_ID,ADDRESS,DECLARANT_CATEGORY_ID,CATEGORY_SHORT_NAME,CATEGORY_FULL_NAME,"
    "DECLARANT_SOCIAL_STATUS_ID,SOCIAL_STATUS_NAME,ADMIN_UNIT_ID,ADMIN_UNIT_NAME,TELEPHONE,COUNT(*) AS REC_COUNT FROM "
    "DECLARANT_AUTO_COMPLITE_VIEW WHERE REG_JOURNAL_ID=:ID AND DECLARANT_NAME LIKE :DECLARANT_NAME GROUP BY "
    "DECLARANT_NAME,DECLARANT_SEX,ADDRESS_ID,ADDRESS,DECLARANT_CATEGORY_ID,CATEGORY_SHORT_NAME,CATEGORY_FULL_NAME,"
    "DECLARANT_SOCIAL_STATUS_ID,SOCIAL_STATUS_NAME,ADMIN_UNIT_ID,ADMIN_UNIT_NAME,TELEPHONE ORDER BY 13 DESC, 1";

// The search statement bare, in a transaction of its own: the milliseconds, and its rows.
double bareSearch(TIBDatabase& db, int& rows)
{
    QElapsedTimer t;
    t.start();
    TIBTransaction tr(&db);
    tr.StartTransaction();
    TIBSQL context(&db, &tr);
    context.SetSQLText(QStringLiteral(
        "SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'DECLARANT_NAME_PREFIX', 'Прізвище5') FROM RDB$DATABASE"));
    context.ExecQuery();
    context.Close();
    TIBSQL s(&db, &tr);
    s.SetSQLText(QString::fromUtf8(kSearch));
    s.ParamByName(QStringLiteral("ID")).SetValue(Variant(1));
    s.ParamByName(QStringLiteral("DECLARANT_NAME")).SetAsString(QStringLiteral("Прізвище5%І%"));
    s.ExecQuery();
    static qsizetype textRead = 0;
    for (rows = 0; !s.Eof(); ++rows, s.Next())
        for (int i = 0; i < s.FieldCount(); ++i)
            textRead += s.Fields(i).AsString().size();
    s.Close();
    tr.Commit();
    return MsSince(t);
}

CardRun declarantSearch(TIBDatabase& db)
{
    CardRun r;
    TNewCardData data;
    QElapsedTimer t;
    ModalScript<TDeclarantAutoCompliteForm> list([&](TDeclarantAutoCompliteForm* l) {
        r.listShown = double(t.nsecsElapsed()) / 1e6;
        l->acCommit->trigger();
    });
    ModalScript<TComplaintEditorForm> card([&](TComplaintEditorForm* f) {
        // About a tenth of the declarants begin so: Прізвище5, 50-59, 500-599.
        f->DeclarantNameEdit->setText(QStringLiteral("Прізвище5 І"));
        f->DeclarantNameEdit->setFocus();
        t.start();
        pressCtrlEnter(f->DeclarantNameEdit);
        r.chosen = double(t.nsecsElapsed()) / 1e6;
        r.stored = f->DeclarantNameEdit->text().startsWith(QStringLiteral("Прізвище5"));
        f->acCancel->trigger();
    });
    ShowComplaintEditor(data, nullptr, &db, nullptr);
    r.messages = card.Messages + list.Messages;
    if (!r.stored || r.listShown == 0)
        r.messages << QStringLiteral("no earlier declarant was chosen");
    return r;
}

// The pick list of the full address: shown for a typed beginning, then narrowed by two more
// letters, as the typing pause refreshes it.
CardRun addressPickList(TIBDatabase& db)
{
    CardRun r;
    TNewCardData data;
    ModalScript<TComplaintEditorForm> card([&](TComplaintEditorForm* f) {
        f->Beep = [](int, int) {};
        f->FullAddressEdit->setFocus();
        {
            const QSignalBlocker quiet(f->FullAddressEdit);
            f->FullAddressEdit->setText(QStringLiteral("вул. Вулиця1"));
        }
        QElapsedTimer t;
        t.start();
        f->ShowAddressPickList();
        r.listShown = double(t.nsecsElapsed()) / 1e6;
        r.stored = f->IsAddressPickListShown();
        {
            const QSignalBlocker quiet(f->FullAddressEdit);
            f->FullAddressEdit->setText(QStringLiteral("вул. Вулиця123"));
        }
        t.start();
        f->RefreshAddressPickList(f->FullAddressEdit->text());
        r.chosen = double(t.nsecsElapsed()) / 1e6;
        r.listed = f->AddressPickList->model()->rowCount();
        f->CloseAddressPickList(false);
        f->acCancel->trigger();
    });
    ShowComplaintEditor(data, nullptr, &db, nullptr);
    r.messages = card.Messages;
    if (!r.stored || r.listed == 0)
        r.messages << QStringLiteral("the address pick list showed nothing");
    return r;
}

}

int main(int argc, char** argv)
{
    return RunBench(argc, argv, [&] {
        kAppeals = BenchCount(argc, argv, kAppeals);
        KeptSchemaBenchRun run("RZ_BENCH_CARD_FILE", "card.fdb");
        auto& [dir, kept, path, db, fill, session] = run;
        if (fill) {
            // One journal with its handbooks; the appeals of 2026 five minutes apart (the card
            // registers on the settings' date in 2026 as well), a thousand declarants; the keys come
            // from the generator, which the card's appeals take theirs from as well.
            FillBenchRows(
                db,
                {{1, CardBenchUser() + BenchJournal(1, "Б", "Журнал") +
                         QStringLiteral("INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_ID, DECLARANT_CATEGORY_CODE, "
                                    "CATEGORY_FULL_NAME) VALUES (1, '1', 'Пенсіонер'); "
                                    "INSERT INTO DECLARANT_SOCIAL_STATUSES (DECLARANT_SOCIAL_STATUS_ID, SOCIAL_STATUS_CODE, "
                                    "SOCIAL_STATUS_NAME) VALUES (1, '1', 'Робітник'); "
                                    "INSERT INTO ADMINISTRATIVE_UNITS (ADMIN_UNIT_ID, ADMIN_UNIT_CODE, ADMIN_UNIT_NAME) "
                                    "VALUES (1, '1', 'Шевченківський район'); "
                                    "INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_ID, OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME, "
                                    "COMPLAINT_KINDS) VALUES (1, '1', 'Поштою', 2); "
                                    "INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME) VALUES (1, 'Голова');")},
                 {kAppeals, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, COMPLAINT_KIND, "
                                           "DECLARANT_NAME, DECLARANT_SEX, DECLARANT_CATEGORY_ID, DECLARANT_SOCIAL_STATUS_ID, "
                                           "ADMIN_UNIT_ID, ADDRESS, OBTAIN_TYPE_ID, CITIZEN_PICKUP_ID, QUESTIONS_BY_CARD, "
                                           "IS_COMPLITE_RECORD) VALUES (1, DATEADD(:I * 5 MINUTE TO TIMESTAMP '2026-01-01 08:00'), "
                                           ":I, 1, 'Прізвище' || MOD(:I, 1000) || ' Ім''я', 0, 1, 1, 1, 'вул. Садова, ' || "
                                           "MOD(:I, 300), 1, 1, 1, 0) RETURNING COMPLAINT_ID INTO :C; "
                                           "INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_CONTENT) "
                                           "VALUES (:C, 'Питання ' || :I);")}},
                QStringLiteral("DECLARE C INTEGER; "));
            // The address handbook: 20,000 streets of one unit.
            FillBenchRows(db, {{20000, QStringLiteral("INSERT INTO ADDRESSES (ADDRESS_ID, ADDRESS_NAME, ADMIN_UNIT_ID, "
                                                      "ADDRESS_COMMENT) VALUES (:I, 'вул. Вулиця' || :I, 1, 'Довідник');")}});
            RecomputeIndexStatistics(db);
        }
        RegisterAppealCardWindows();
        auto& settings = GetApplicationSettings();
        auto& editor = settings.EditorsSettings.ComplaintEditor;
        editor.DefRegDate = 1;
        editor.DefRegTime = 1;
        editor.DefRegDateTime = EncodeDate(2026, 12, 30) + EncodeTime(10, 0, 0, 0);
        editor.CalculateComplNum = true;
        editor.DefAdminUnitCode.clear();
        editor.DefOfficialCode.clear();
        editor.DefOralOTCode.clear();
        editor.DefWrittenOTCode.clear();
        settings.Confirmations.DataChanging = false;
        settings.DateMaskedEdit = false;
        settings.TimeMaskedEdit = false;

        const Ids ids;
        newAppeal(db, ids); // warms the caches and the statements' compilation
        declarantSearch(db);
        addressPickList(db);
        const long firstKb = ResidentKb();
        QList<double> shown, committed, listShown, chosen, bare, pickShown, pickNarrowed;
        QStringList messages;
        int picked = 0, found = 0;
        bareSearch(db, found);
        for (int i = 0; i < kRuns; ++i) {
            const CardRun a = newAppeal(db, ids);
            shown << a.shown;
            committed << a.committed;
            const CardRun s = declarantSearch(db);
            listShown << s.listShown;
            chosen << s.chosen;
            bare << bareSearch(db, found);
            if (found == 0)
                messages << QStringLiteral("the bare search found no declarant");
            const CardRun p = addressPickList(db);
            pickShown << p.listShown;
            pickNarrowed << p.chosen;
            picked = p.listed;
            messages << a.messages << s.messages << p.messages;
        }
        std::printf("appeals: %d of one journal, a thousand declarants\n", kAppeals);
        std::printf("new appeal, card shown:              %8.1f ms\n", Best(shown));
        std::printf("new appeal, card open to committed:  %8.1f ms (target under 300)\n", Best(committed));
        std::printf("declarant search, list shown:        %8.1f ms\n", Best(listShown));
        std::printf("declarant search, choice in the card:%8.1f ms (target under 100)\n", Best(chosen));
        std::printf("  its statement bare (%3d rows):     %8.1f ms\n", found, Best(bare));
        std::printf("address pick list of 20,000, shown:  %8.1f ms (target under 200)\n", Best(pickShown));
        std::printf("address pick list, narrowed (%3d):   %8.1f ms (target under 200)\n", picked, Best(pickNarrowed));
        std::printf("resident memory: %ld kB after the first round, %ld kB after the last of %d\n", firstKb, ResidentKb(),
                    kRuns + 1);

        // Ten text properties bound to the journal for appeals.
        // (Written over in a kept database.)
        FillBenchRows(db, {{10, QStringLiteral("UPDATE OR INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_INFO_ID, "
                                               "ADD_PROPERTY_NAME, ADD_PROPERTY_CODE, ADD_PROPERTY_ATTRIBUTES) "
                                               "VALUES (:I, 'Реквізит ' || :I, 'Р' || :I, 4) MATCHING (ADD_PROPERTY_INFO_ID); "
                                               "UPDATE OR INSERT INTO ADD_PROPERTIES_LINKS (ADD_PROPERTY_LINK_ID, "
                                               "REG_JOURNAL_ID, ADD_PROPERTY_OBJECT_TYPE, ADD_PROPERTY_INFO_ID, SORT_ORDER) "
                                               "VALUES (:I, 1, 1, :I, :I) MATCHING (ADD_PROPERTY_LINK_ID);")}});
        constexpr int kProperties = 10;
        messages << newAppeal(db, ids, kProperties).messages;
        QList<double> withProperties;
        for (int i = 0; i < kRuns; ++i) {
            const CardRun a = newAppeal(db, ids, kProperties);
            withProperties << a.committed;
            messages << a.messages;
        }
        std::printf("new appeal, ten properties, open to committed: %8.1f ms (target under 300)\n",
                    Best(withProperties));
        for (const QString& m : messages)
            std::printf("message: %s\n", m.toUtf8().constData());
        return messages.isEmpty() ? 0 : 1;
    });
}
