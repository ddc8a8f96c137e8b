#pragma once
// The registers of outgoing and of dispositive documents with their real card, tried as a clerk
// of each rights word of the office: what the register lists and offers, what the card lets him
// change and what its "Прийняти" stores, where the originals of the document he opens go, what
// the database refuses him, and that nothing he did within his rights is dropped without a word.
// Each kind's test names its window, card, tables and the editor defaults of its card.
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBError.h"
#include "registers/SignedDocumentCard.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/DialogScript.h"
#include "support/JournalRights.h"
#include "support/ModalAnswerer.h"
#include "support/SignedRegisterTest.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>

namespace registertest {

template <class Form, class Data, class Card, class Defaults, Defaults TEditorsSettings::*Editor>
class SignedDocumentRightsTest : public SignedRegisterTest<Form, Data>,
                                 public ::testing::WithParamInterface<dbtest::JournalRightsWord> {
protected:
    using Base = SignedRegisterTest<Form, Data>;
    using Base::Base;

    void SetUp() override
    {
        Base::SetUp();
        saved_ = GetApplicationSettings().EditorsSettings.*Editor;
        savedDateMask_ = GetApplicationSettings().DateMaskedEdit;
        savedAsk_ = GetApplicationSettings().Confirmations.DataChanging;
        GetApplicationSettings().DateMaskedEdit = false;
        GetApplicationSettings().Confirmations.DataChanging = true;
        Defaults& editor = GetApplicationSettings().EditorsSettings.*Editor;
        editor.CalculateDocNum = true;
        editor.DefDocTypeCode = QStringLiteral("ПР");
        editor.DefNomenclatureCode = QStringLiteral("02-01");
        this->write([](TIBTransaction& tr) {
            dbtest::Scalar(tr, QStringLiteral("INSERT INTO DOCUMENT_TYPES (DOC_TYPE_CODE, DOC_TYPE_NAME) VALUES ('ПР', 'Лист')"));
            dbtest::Scalar(tr, QStringLiteral("INSERT INTO NOMENCLATURE_OF_AFFAIRS (NOMENCLATURE_CODE, NOMENCLATURE_NAME) "
                                              "VALUES ('02-01', 'Листування')"));
        });
    }
    void TearDown() override
    {
        RegisterWindow(wcDocOriginalsList, {});
        GetApplicationSettings().EditorsSettings.*Editor = saved_;
        GetApplicationSettings().DateMaskedEdit = savedDateMask_;
        GetApplicationSettings().Confirmations.DataChanging = savedAsk_;
        Base::TearDown();
    }

    // What the kind's card needs beyond the entries both cards have: the values a stored
    // document of the kind holds (", COLUMN=value" …) and the entries of a new one.
    virtual QString ownColumns() const { return {}; }
    virtual void fillNew(Card*) {}

    // A statement of the administrator on a connection of his own, committed at once.
    QVariant administrator(const QString& sql, const QVariantList& values = {})
    {
        auto connection = dbtest::Connect(this->path_);
        auto tr = dbtest::StartTransaction(*connection);
        dbtest::SignInAs(*tr, {}, true);
        const QVariant result = dbtest::Scalar(*tr, sql, values);
        tr->Commit();
        return result;
    }
    int count(const QString& condition, const QVariantList& values = {})
    {
        return administrator(QStringLiteral("SELECT COUNT(*) FROM %1_DOCUMENTS WHERE %2").arg(this->tables_.Prefix, condition),
                             values)
            .toInt();
    }
    int originals(int doc)
    {
        return administrator(QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_ORIGINALS WHERE DOC_KIND=:K AND DATA_ID=:D"),
                             {kind_, doc})
            .toInt();
    }

    // Whether a statement of the clerk's connection is refused as a write he may not do; any
    // other outcome than the no-privilege error or success fails the test.
    bool refused(const QString& sql, const QVariantList& values = {})
    {
        auto tr = dbtest::StartTransaction(*this->database_);
        try {
            dbtest::Scalar(*tr, sql, values);
        } catch (const EIBError& e) {
            tr->Rollback();
            EXPECT_TRUE(IsNoPrivilege(e)) << e.Message().toStdString();
            return true;
        }
        tr->Rollback();
        return false;
    }

    // The originals window stands in for the list: it adds one original through the transaction
    // the card gives it (its own when none) and says the originals changed.
    void registerOriginalsWindow()
    {
        RegisterWindow(wcDocOriginalsList, [this](const TWindowOpenArgs& args) -> TDBExtForm* {
            auto* filter = dynamic_cast<TDocOriginalsFilter*>(args.OpenParams);
            if (!filter)
                return nullptr;
            ++originalsOpened_;
            originalsReadOnly_ = filter->ReadOnly;
            if (filter->ReadOnly)
                return nullptr;
            const QString insert = QStringLiteral(
                "SELECT DOC_ORIGINAL_ID FROM ORIG$INSDOCUMENTORIGINAL(:K, NULL, :D, 'Скан', "
                "(SELECT MIN(DOC_ORIGINAL_FORMAT_ID) FROM DOC_ORIGINAL_FORMATS), 7, CURRENT_TIMESTAMP)");
            if (args.Transaction) {
                dbtest::Scalar(*args.Transaction, insert, {filter->DocumentKind, filter->DocumentId.ToInt()});
            } else {
                auto tr = dbtest::StartTransaction(*this->database_);
                dbtest::Scalar(*tr, insert, {filter->DocumentKind, filter->DocumentId.ToInt()});
                tr->Commit();
            }
            filter->Changed = true;
            return nullptr;
        });
    }

    // The whole table for the word: kind is the originals' kind of the register's documents.
    void checkTheClerksWork(int kind)
    {
        kind_ = kind;
        const dbtest::JournalRightsWord& word = this->GetParam();
        const auto has = [&word](int bit) { return word.fullRights || (word.rights & bit) != 0; };
        const QString& p = this->tables_.Prefix;
        const int j = this->journal(QStringLiteral("ПР"));
        const int stored = this->document(j, 1, QStringLiteral("Було"));
        this->write([&](TIBTransaction& tr) {
            dbtest::Scalar(tr, QStringLiteral("UPDATE %1_DOCUMENTS SET IS_COMPLITE_RECORD=1, PAGES_COUNT=1, "
                                              "DOC_TYPE_ID=(SELECT DOC_TYPE_ID FROM DOCUMENT_TYPES WHERE DOC_TYPE_CODE='ПР'), "
                                              "NOMENCLATURE_ID=(SELECT NOMENCLATURE_ID FROM NOMENCLATURE_OF_AFFAIRS "
                                              "WHERE NOMENCLATURE_CODE='02-01')%2 WHERE %1_DOC_ID=:D")
                                   .arg(p, ownColumns()),
                           {stored});
            // The journal keeps none of the card's lists: their own checks are not tried here.
            std::uint32_t noLists = 0;
            for (int list = 0; list < 5; ++list)
                noLists |= 3u << (3 * list + 8);
            dbtest::Scalar(tr, QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=:B WHERE REG_JOURNAL_ID=:J"),
                           {int(noLists), j});
            dbtest::SignInAsClerk(tr, j, word);
        });
        this->storeJournals(j, QString::number(j));
        this->registerWindows();
        registerOriginalsWindow();
        this->open();

        {
            SCOPED_TRACE("the register lists what the clerk may view");
            EXPECT_EQ(this->locate(stored), has(1));
        }
        {
            SCOPED_TRACE("adding: a card to register in with the right to, else a refusal");
            int shown = 0;
            bool editable = false;
            DialogScript<Card> script([&](Card* card) {
                ++shown;
                editable = card->acCommit->isEnabled() && !card->ContentMemo->isReadOnly();
                card->ContentMemo->setPlainText(QStringLiteral("Новий лист"));
                card->PagesEdit->setText(QStringLiteral("1"));
                fillNew(card);
                ModalAnswerer answers;
                card->acCommit->trigger();
                EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
                if (card->isVisible())
                    card->acCancel->trigger();
            });
            ModalAnswerer answerer(QStringLiteral("Так"));
            this->act(TDBActionClass(typeid(TDBFAddRecord)));
            EXPECT_EQ(shown, has(2) ? 1 : 0);
            EXPECT_EQ(editable, has(2));
            EXPECT_EQ(answerer.Texts().join(u'|').toStdString(),
                      has(2) ? std::string() : std::string("Ви не маєте прав на реєстрацію документів у поточному журналі."));
            EXPECT_EQ(count(QStringLiteral("DOC_CONTENT='Новий лист' AND IS_COMPLITE_RECORD=1")), has(2) ? 1 : 0);
            EXPECT_FALSE(this->workTransactionOpen());
        }
        if (has(1)) {
            SCOPED_TRACE("editing: the card changes what the clerk may edit; the originals he may add are kept");
            // The originals sign of the list, to see it follow what the card did.
            FindExtColumn(this->form_->DocumentsGrid, QStringLiteral("ORIGINALS"))->SetVisible(true);
            this->form_->RefreshRecords(Variant(stored), nullptr, true);
            ASSERT_TRUE(this->locate(stored));
            ASSERT_TRUE(this->documents()->FieldByName(QStringLiteral("ORIGINALS")).IsNull());
            int shown = 0;
            bool editable = true;
            bool listsAdd = true;
            DialogScript<Card> script([&](Card* card) {
                ++shown;
                editable = card->acCommit->isEnabled() && !card->ContentMemo->isReadOnly();
                listsAdd = card->SupportedActions.template Contains<TDBFAddRecord>();
                card->OriginalsButton->click();
                ModalAnswerer answers(QStringLiteral("Так"));
                if (editable) {
                    card->ContentMemo->setPlainText(QStringLiteral("Стало"));
                    card->acCommit->trigger();
                } else {
                    card->acCancel->trigger();
                }
                // A stored document's change is confirmed; a read-only card asks nothing.
                EXPECT_EQ(answers.Texts().join(u'|').toStdString(),
                          editable ? std::string("Дані було змінено. Ви дійсно бажаєте прийняти зміни?") : std::string());
            });
            originalsOpened_ = 0;
            this->act(TDBActionClass(typeid(TDBFEditRecord)));
            EXPECT_EQ(shown, 1);
            EXPECT_EQ(editable, has(4));
            EXPECT_EQ(listsAdd, has(4));
            EXPECT_EQ(originalsOpened_, 1);
            EXPECT_EQ(originalsReadOnly_, !has(2) && !has(4));
            EXPECT_EQ(count(QStringLiteral("%1_DOC_ID=:D AND DOC_CONTENT='Стало'").arg(p), {stored}), has(4) ? 1 : 0);
            EXPECT_EQ(originals(stored), originalsReadOnly_ ? 0 : 1) << "the original added is kept";
            ASSERT_TRUE(this->locate(stored));
            EXPECT_EQ(this->documents()->FieldByName(QStringLiteral("ORIGINALS")).IsNull(), originalsReadOnly_)
                << "the list shows the originals the card kept";
            EXPECT_FALSE(this->workTransactionOpen());
        }
        {
            SCOPED_TRACE("the database takes the clerk's writes by his rights");
            EXPECT_EQ(refused(QStringLiteral("UPDATE %1_DOCUMENTS SET DOC_CONTENT='Обхід' WHERE %1_DOC_ID=:D").arg(p),
                              {stored}),
                      !has(4));
            EXPECT_EQ(refused(QStringLiteral("INSERT INTO %1_DOCUMENTS (REG_JOURNAL_ID, %1_DOC_DATE, %1_DOC_NUM, DOC_CONTENT) "
                                             "VALUES (:J, CURRENT_TIMESTAMP, 99, 'Обхід')")
                                  .arg(p),
                              {j}),
                      !has(2));
            EXPECT_EQ(refused(QStringLiteral("DELETE FROM %1_DOCUMENTS WHERE %1_DOC_ID=:D").arg(p), {stored}), !has(8));
        }
        if (has(1)) {
            SCOPED_TRACE("deleting: with the right to, else a refusal");
            this->form_->RefreshRecords(Variant(stored), nullptr, true);
            ASSERT_TRUE(this->locate(stored));
            ModalAnswerer answerer;
            this->act(TDBActionClass(typeid(TDBFDeleteRecord)));
            EXPECT_EQ(answerer.Texts(), has(8) ? QStringList()
                                               : QStringList{QStringLiteral("Ви не маєте прав на видалення обраного документа.")});
            EXPECT_EQ(count(QStringLiteral("%1_DOC_ID=:D").arg(p), {stored}), has(8) ? 0 : 1);
            EXPECT_FALSE(this->workTransactionOpen());
        }
        EXPECT_TRUE(this->errors_.isEmpty()) << this->errors_.join(u'\n').toStdString();
        this->unregisterWindows();
    }

private:
    Defaults saved_;
    bool savedDateMask_ = false;
    bool savedAsk_ = true;
    int kind_ = 0;
    int originalsOpened_ = 0;
    bool originalsReadOnly_ = false;
};

} // namespace registertest
