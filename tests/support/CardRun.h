#pragma once
// A modal card shown as its user works in it: the test's acts, then Cancel when the card is still
// open, every message box on the way answered with one button. The run tells what the card
// answered, how many times it came up and the messages it showed. And a statement of another
// user, committed at once, for what the card finds in the database or must not overwrite; the
// application's own text for a lock conflict.
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBError.h"
#include "shell/Asr.h"
#include "support/DialogScript.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>

struct TCardRun {
    int result = 0;
    int shown = 0;
    QStringList messages;
    QStringList captions;
};

template <class Card>
TCardRun RunCard(const std::function<int()>& show, const std::function<void(Card*)>& act, const QString& button)
{
    TCardRun r;
    ModalAnswerer answers(button);
    DialogScript<Card> script([&](Card* card) {
        act(card);
        // A card the test left open is closed, what was typed there given up.
        answers.SetButton(QStringLiteral("Так"));
        if (card->isVisible())
            card->acCancel->trigger();
    });
    r.result = show();
    r.shown = script.Count;
    r.messages = answers.Texts();
    r.captions = answers.Captions();
    return r;
}

inline QVariant WriteCommitted(TIBDatabase& database, const QString& sql, const QVariantList& values = {})
{
    auto tr = dbtest::StartTransaction(database);
    const QVariant result = dbtest::Scalar(*tr, sql, values);
    tr->Commit();
    return result;
}

// The rows a document card's tests stand on, written by the tests' own statement of another user:
// the journal of the kind under its code and name, and the document type "Лист" and the affair
// "Листування" under the journal's number.
struct TDocumentCardRows {
    int Type = 0;
    int Affair = 0;
};
inline TDocumentCardRows WriteDocumentCardRows(const std::function<QVariant(const QString&, const QVariantList&)>& write,
                                               int journal, const QString& journalCode, const QString& journalName,
                                               int journalType)
{
    write(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                         "REG_JOURNAL_TYPE) VALUES (:I, :C, :N, :T)"),
          {journal, journalCode, journalName, journalType});
    const QString code = QString::number(journal);
    TDocumentCardRows rows;
    rows.Type = write(QStringLiteral("INSERT INTO DOCUMENT_TYPES (DOC_TYPE_CODE, DOC_TYPE_NAME) VALUES (:C, 'Лист') "
                                     "RETURNING DOC_TYPE_ID"),
                      {code})
                    .toInt();
    rows.Affair = write(QStringLiteral("INSERT INTO NOMENCLATURE_OF_AFFAIRS (NOMENCLATURE_CODE, NOMENCLATURE_NAME) VALUES "
                                       "(:C, 'Листування') RETURNING NOMENCLATURE_ID"),
                        {code})
                      .toInt();
    return rows;
}

// The application's handler of database errors tells a lock conflict in its own words.
inline void TellLockConflictsAsTheApplication()
{
    DatabaseErrorHandler = [](const EIBError& error, std::int32_t, QObject* owner, const TDatabaseErrorRaiseProc&,
                              bool show) {
        if (show)
            ShowMessageBox(qobject_cast<QWidget*>(owner),
                           IsLockConflict(error) ? Asr::_msgRecordIsLock.toString() : error.Message(),
                           MB_OK | MB_ICONERROR);
        return false;
    };
}
