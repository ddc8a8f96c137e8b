#pragma once
// A card of a register's documents on the shared schema database, as the register opens it: the
// card's connection and a second one standing for another user, whose statements are committed
// at once, both signed in as the administrator (user 1, "card-tests"); dates and times typed
// without masks; and the card's editor settings, the confirmation of lost changes and the date
// and time masks given back as they were after each test, the window settings kept in hives of
// its own. Each card's tests write the rows and the settings of their own.
#include "framework/forms/Dbesr.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "registers/ActingUser.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "support/AddPropertyTestData.h"
#include "support/CardRun.h"
#include "support/FormTestSupport.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"

#include <QApplication>
#include <QString>
#include <QTest>
#include <QVariant>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

namespace cardtest {

// A key no other row of the test program took: counted on from First, a base of the card tests'
// own away from the keys the program's other tests count.
template <int First> int NextKey()
{
    static std::atomic<int> key{First};
    return ++key;
}

using registertest::ActAs;

// Defaults: the card's editor settings (TComplaintEditorDefaults ...), kept at
// TEditorsSettings::*Field.
template <class Defaults, Defaults TEditorsSettings::*Field> class RegisteredCardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        database_ = dbtest::Connect(dbtest::SharedSchemaDatabase());
        other_ = dbtest::Connect(dbtest::SharedSchemaDatabase());
        ActAs(*database_, 1, true);
        ActAs(*other_, 1, true);
        write(QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) VALUES (1, "
                             "'card-tests', 'Перевірка картки') MATCHING (USER_ID)"));
        auto& settings = GetApplicationSettings();
        saved_ = settings.EditorsSettings.*Field;
        savedConfirm_ = settings.Confirmations.DataChanging;
        savedDateMask_ = settings.DateMaskedEdit;
        savedTimeMask_ = settings.TimeMaskedEdit;
        // Dates and times are typed as text, without the masks.
        settings.DateMaskedEdit = false;
        settings.TimeMaskedEdit = false;
    }
    void TearDown() override
    {
        auto& settings = GetApplicationSettings();
        settings.EditorsSettings.*Field = saved_;
        settings.Confirmations.DataChanging = savedConfirm_;
        settings.DateMaskedEdit = savedDateMask_;
        settings.TimeMaskedEdit = savedTimeMask_;
        DatabaseErrorHandler = nullptr;
        formtest::ProcessReleases();
    }

    // The card's editor settings the test changes.
    static Defaults& editorSettings() { return GetApplicationSettings().EditorsSettings.*Field; }

    // A statement of the other user, committed at once. He sets up the rows as an administrator
    // would, the users' rights among them, whatever rights the card's user holds meanwhile.
    QVariant write(const QString& sql, const QVariantList& values = {})
    {
        auto tr = dbtest::StartTransaction(*other_);
        const QVariant result = dbtest::ScalarAsAdministrator(*tr, sql, values);
        tr->Commit();
        return result;
    }

    // A text property bound to the journal's records of the object type, and a record's value
    // of it, written by the other user.
    int bindTextProperty(int journal, int objectType, const QString& code)
    {
        return committed([&](TIBTransaction& tr) { return proptest::BindTextProperty(tr, journal, objectType, code); });
    }
    void storeTextValue(int link, int objectType, int record, const QString& value)
    {
        committed([&](TIBTransaction& tr) {
            proptest::StoreTextValue(tr, link, objectType, record, value);
            return 0;
        });
    }
    // A date-and-time property bound the same way, and its value stored for a record as the
    // other user reads it.
    int bindDateTimeProperty(int journal, int objectType, const QString& code)
    {
        return committed([&](TIBTransaction& tr) { return proptest::BindDateTimeProperty(tr, journal, objectType, code); });
    }
    QString storedTimestamp(int link, int record)
    {
        auto tr = dbtest::StartTransaction(*other_);
        return proptest::StoredTimestamp(*tr, link, record);
    }

    // A value typed into the text property `link` of the stored record `id`, nothing else changed,
    // then Ctrl+S: the change is asked about; No closes the card without it, Cancel keeps the card
    // open with it, Yes stores it and hands the record to the register as changed. `run` shows the
    // card of a request opened for editing the record, answering its boxes with the button given.
    template <class Card>
    void expectAPropertyAloneAskedAbout(
        int id, int link, const std::function<TCardRun(const std::function<void(Card*)>&, const QString&, TSimpleDocEditData&)>& run,
        const std::function<TAddPropertiesEditFrame*(Card*)>& frame)
    {
        const struct {
            const char* answer;
            bool stays;
            int refreshMode;
            QVariant stored;
        } cases[] = {
            {"Ні", false, 0, QVariant()},
            {"Скасувати", true, 0, QVariant()},
            {"Так", false, 2, QStringLiteral("12/3")},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.answer);
            TSimpleDocEditData data;
            bool stays = false;
            const TCardRun r = run(
                [&](Card* card) {
                    proptest::TypeIntoProperty(card->PageControl, card->AddPropertiesSheet, frame(card), link,
                                               QStringLiteral("12/3"));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
                    stays = card->isVisible();
                    if (stays) {
                        // Given up unasked this time: the close of the card is not what is tested here.
                        GetApplicationSettings().Confirmations.DataChanging = false;
                        card->acCancel->trigger();
                        GetApplicationSettings().Confirmations.DataChanging = true;
                    }
                },
                QString::fromUtf8(c.answer), data);
            ASSERT_FALSE(r.messages.isEmpty());
            EXPECT_EQ(r.messages.first(), Dbesr::_strChangeDataConfirm.toString());
            EXPECT_EQ(stays, c.stays);
            EXPECT_EQ(data.RefreshMode, c.refreshMode);
            auto read = dbtest::StartTransaction(*other_);
            EXPECT_EQ(proptest::StoredTextValue(*read, link, id), c.stored);
        }
    }

    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBDatabase> other_;

private:
    int committed(const std::function<int(TIBTransaction&)>& statements)
    {
        auto tr = dbtest::StartTransaction(*other_);
        const int result = statements(*tr);
        tr->Commit();
        return result;
    }

    // The settings a card stores as it closes (the columns of its lists shown or hidden) go to
    // hives of the test's own: the next test's card opens as a first one does.
    testsupport::TempRegistry hives_;
    Defaults saved_;
    bool savedConfirm_ = true, savedDateMask_ = false, savedTimeMask_ = false;
};

// A card of a journal's documents and the journal they stand in.
template <class Defaults, Defaults TEditorsSettings::*Field>
class DocumentCardTest : public RegisteredCardTest<Defaults, Field> {
protected:
    // The journal of the kind under the key, its code the letter with the key, with the document
    // type and the affair its documents take, written by the other user.
    void writeOwnJournal(int key, const QString& letter, const QString& name, int journalType)
    {
        journal_ = key;
        const TDocumentCardRows rows = WriteDocumentCardRows(
            [this](const QString& sql, const QVariantList& values) { return this->write(sql, values); }, key,
            letter + QString::number(key), name, journalType);
        type_ = rows.Type;
        case_ = rows.Affair;
    }

    int journal_ = 0, type_ = 0, case_ = 0;
};

} // namespace cardtest
