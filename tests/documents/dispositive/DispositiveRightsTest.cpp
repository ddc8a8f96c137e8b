// The dispositive documents register with its card, tried as each clerk of the office: what he
// is offered, what "Прийняти" stores, what the database refuses him and what is kept of his work.
#include "documents/dispositive/DispositiveDocEditorForm.h"
#include "documents/dispositive/DispositiveDocsExtendedFilterForm.h"
#include "documents/dispositive/DispositiveDocumentsAccForm.h"
#include "documents/dispositive/DispositiveDocumentsWindows.h"
#include "framework/forms/DBLazyEdit.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "support/SignedDocumentRights.h"

namespace {

// Binds the shared rights test of signed documents to this register's form, record, card and
// editor defaults, so that the same clerk's work runs here once for each set of rights. The class
// supplies what differs for this kind: the access code and names, the card's launcher, the copies
// column with its entry on a new card, and the registration of the windows. Windows registered for
// a test are replaced by empty handlers when it ends, so no later test opens them by accident.
class DispositiveRights
    : public registertest::SignedDocumentRightsTest<TDispositiveDocumentsAccForm, TDispositiveDocData,
                                                    TDispositiveDocEditorForm, TDispositiveDocEditorDefaults,
                                                    &TEditorsSettings::DispositiveDocsEditor> {
protected:
    DispositiveRights()
        : SignedDocumentRightsTest({QStringLiteral("DispositiveDocAccounting"), 3, QStringLiteral("DISPOSITIVE"),
                                    QStringLiteral("Наказ")},
                                   ShowDispositiveDocEditor)
    {
    }
    QString ownColumns() const override { return QStringLiteral(", DISPOSITIVE_DOC_COPIES=1"); }
    void fillNew(TDispositiveDocEditorForm* card) override { card->CopiesEdit->setText(QStringLiteral("1")); }
    void registerWindows() override { RegisterDispositiveDocumentsWindows(); }
    void unregisterWindows() override
    {
        ShowDispositiveDocsExtendedFilter.Register({});
        ShowDispListservItemEditor.Register({});
        RegisterWindow(wcDispositiveDocumentsAcc, {});
    }
};

TEST_P(DispositiveRights, TheClerkDoesWhatHisRightsAllowAndKeepsIt)
{
    checkTheClerksWork(3);
}

// Each word of rights becomes a test of its own, named after the word, so a failure shows at once
// which clerk met it.
INSTANTIATE_TEST_SUITE_P(Words, DispositiveRights, ::testing::ValuesIn(dbtest::ClerkRightsWords()), dbtest::RightsWordName);

} // namespace
