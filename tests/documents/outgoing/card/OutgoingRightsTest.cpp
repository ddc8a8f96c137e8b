// The outgoing documents register with its card, tried as each clerk of the office: what he is
// offered, what "Прийняти" stores, what the database refuses him and what is kept of his work.
#include "documents/outgoing/card/OutgoingCardWindows.h"
#include "documents/outgoing/card/OutgoingDocEditorForm.h"
#include "documents/outgoing/register/OutgoingDocsExtendedFilterForm.h"
#include "documents/outgoing/register/OutgoingDocumentsForm.h"
#include "documents/outgoing/register/OutgoingDocumentsWindows.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "support/SignedDocumentRights.h"

namespace {

class OutgoingRights
    : public registertest::SignedDocumentRightsTest<TOutgoingDocumentsForm, TOutgoingDocData, TOutgoingDocEditorForm,
                                                    TOutgoingDocEditorDefaults, &TEditorsSettings::OutgoingDocsEditor> {
protected:
    OutgoingRights()
        : SignedDocumentRightsTest({QStringLiteral("OutgiongDocAccounting"), 2, QStringLiteral("OUTGOING"),
                                    QStringLiteral("Відповідь")},
                                   ShowOutgoingDocEditor)
    {
    }
    void registerWindows() override
    {
        RegisterOutgoingDocumentsWindows();
        RegisterOutgoingCardWindows();
    }
    void unregisterWindows() override
    {
        ShowOutgoingDocsExtendedFilter.Register({});
        RegisterWindow(wcOutgoingDocuments, {});
    }
};

TEST_P(OutgoingRights, TheClerkDoesWhatHisRightsAllowAndKeepsIt)
{
    checkTheClerksWork(2);
}

INSTANTIATE_TEST_SUITE_P(Words, OutgoingRights, ::testing::ValuesIn(dbtest::ClerkRightsWords()), dbtest::RightsWordName);

} // namespace
