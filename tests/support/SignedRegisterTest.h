#pragma once
// The fixture the registers of outgoing and of dispositive documents share beyond every document
// register's: the checks of the choice of additional journals and of the document information
// refused for documents of two journals. Each
// register's tests name their own journals, documents and texts.
#include "framework/forms/DBExtStandardActions.h"
#include "framework/pickers/MultiDataSelectorForm.h"
#include "reports/engine/DocumentRegisterPrinter.h"
#include "support/DialogScript.h"
#include "support/DocumentRegisterFixture.h"
#include "support/ModalAnswerer.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace registertest {

template <class Form, class Data> class SignedRegisterTest : public DocumentRegisterTest<Form, Data> {
protected:
    using DocumentRegisterTest<Form, Data>::DocumentRegisterTest;

    // The additional journals offered are the other journals of the register's type, the current
    // one (first) kept; both chosen, the list holds first and second and the caption says it.
    void checkAdditionalJournalsChosen(int first, int second, const QString& caption)
    {
        QString possible;
        DialogScript<TMultiDataSelectorForm> script([&](TMultiDataSelectorForm* d) {
            possible = d->PossibleQueryText();
            d->acMoveAllToRight->trigger();
            d->acCommit->trigger();
        });
        this->form_->DoOtherAction(TDBActionClass(typeid(TDBFAddRegJournals)), nullptr);
        EXPECT_EQ(script.Count, 1);
        EXPECT_TRUE(possible.contains(
            QStringLiteral("REG_JOURNAL_TYPE=%1 AND REG_JOURNAL_ID!=%2").arg(this->tables_.JournalType).arg(first)))
            << possible.toStdString();
        QStringList listed = this->form_->LastJournals.split(u',');
        listed.sort();
        QStringList expected{QString::number(first), QString::number(second)};
        expected.sort();
        EXPECT_EQ(listed, expected);
        EXPECT_EQ(this->form_->windowTitle(), caption);
    }

    // Documents of two journals are refused with one message, an empty choice prints nothing;
    // the one printout before stays the only one.
    void checkForeignDocumentsRefused(TDocumentRegisterPrinter& reports, const TPdfPrints& prints, int first, int foreign)
    {
        SCOPED_TRACE("documents of two journals are refused, an empty choice prints nothing");
        const TDBActionClass print(typeid(TDBFPrint));
        ModalAnswerer answerer;
        EXPECT_FALSE(reports.PrintDocumentInfo(this->form_.data(), print, QStringLiteral("%1,%2").arg(first).arg(foreign)));
        EXPECT_EQ(answerer.Texts().size(), 1);
        EXPECT_FALSE(reports.PrintDocumentInfo(this->form_.data(), print, QStringLiteral("x")));
        EXPECT_EQ(prints.Count, 1);
    }
};

} // namespace registertest
