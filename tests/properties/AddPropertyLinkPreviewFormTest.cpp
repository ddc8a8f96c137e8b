// The preview of the bound properties: its frame over the caller's transaction, the test
// command enabled only with bound properties, the frame's message or the success message, and
// Esc closing it; the pictures of the preview and of the binding editor.
#include "PropertyJournalFixture.h"

#include "properties/AddPropertyLinkPreviewForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DBExtStandardActions.h"
#include "properties/AddPropertiesEditFrame.h"
#include "properties/AddPropertyLinkEditorForm.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "support/AddPropertyTestData.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"

#include <QDir>
#include <QGroupBox>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <typeindex>

using namespace dbtest;

namespace {

// Properties are bound in the uncommitted transaction and the preview opens over the same one, so
// it can show them and the rollback removes them.
class LinkPreview : public PropertyJournalFixture {
protected:
    void SetUp() override
    {
        begin(QStringLiteral("ПП"), QStringLiteral("Журнал перегляду"));
        // The settings are shared by the whole process, so their values are kept here and put back
        // in TearDown, whatever a test sets.
        dateMask_ = GetApplicationSettings().DateMaskedEdit;
        timeMask_ = GetApplicationSettings().TimeMaskedEdit;
    }
    void TearDown() override
    {
        GetApplicationSettings().DateMaskedEdit = dateMask_;
        GetApplicationSettings().TimeMaskedEdit = timeMask_;
        ShowAddPropertyLinkPreview.Register({});
        // The forms use tr_, so the released ones are deleted before the rollback.
        formtest::ProcessReleases();
        tr_->Rollback();
    }
    // A binding, not committed, of a property of these attributes for questions (type 2).
    int bind(const QString& name, int attributes, int usage)
    {
        // The counter makes the codes differ within a test: ПП1, ПП2 and so on.
        const int info = Scalar(*tr_, QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_NAME, ADD_PROPERTY_CODE, "
                                                     "ADD_PROPERTY_ATTRIBUTES) VALUES (:N, :C, :A) "
                                                     "RETURNING ADD_PROPERTY_INFO_ID"),
                                {name, QStringLiteral("ПП%1").arg(++codes_), attributes})
                             .toInt();
        // Returns the id of the binding, not of the property; it is by this id that the frame
        // finds an editor.
        return Scalar(*tr_, QStringLiteral("SELECT ADD_PROPERTY_LINK_ID FROM COMPL$INSADDPROPERTYLINK(:J,2,:I,0,:U,-1,"
                                           "NULL,NULL,NULL,0,0,0,0,1,NULL,NULL)"),
                      {journal_, info, usage})
            .toInt();
    }
    TAddPropertyLinkPreviewForm* open()
    {
        // Opened without a modal loop for tests that only look at the form; the caller deletes it.
        // The 2 is the same kind of record that bind() uses.
        return CreateDBExtForm<TAddPropertyLinkPreviewForm>(nullptr, database_.get(), tr_.get(), Variant(journal_), 2);
    }

    int codes_ = 0;
    bool dateMask_ = false;
    bool timeMask_ = false;
};

TEST_F(LinkPreview, NothingBoundLeavesTheBoxEmptyAndTheTestDisabled)
{
    TAddPropertyLinkPreviewForm* form = open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Попередній перегляд редактора додаткових реквізитів"));
    EXPECT_EQ(form->AddPropertiesBox->title(), QStringLiteral("Додаткові реквізити"));
    // The frame is there even with nothing bound, so its count can be asked without a check for
    // null in this case.
    ASSERT_TRUE(form->Frame);
    EXPECT_EQ(form->Frame->BoundCount(), 0);
    EXPECT_FALSE(form->acTest->isEnabled());
    delete form;
}

TEST_F(LinkPreview, TestsTheEntriesAndClosesOnEscape)
{
    // The two settings differ on purpose, and they are set before the form makes its editors. A
    // date and a date with time must both get a mask, a time none; equal settings would not show
    // which one each editor follows.
    GetApplicationSettings().DateMaskedEdit = true;
    GetApplicationSettings().TimeMaskedEdit = false;
    // Usage 2 makes this property required, while the three after it have 0 and may stay empty, so
    // the test command can complain of this one alone.
    const int text = bind(QStringLiteral("Шифр"), 4, 2);
    const int date = bind(QStringLiteral("Дата"), 1, 0);
    const int stamp = bind(QStringLiteral("Мітка"), 3, 0);
    const int time = bind(QStringLiteral("Час"), 2, 0);
    RegisterPropertiesWindows();
    ModalAnswerer answers;
    int shown = 0;
    DialogScript<TAddPropertyLinkPreviewForm> script([&](TAddPropertyLinkPreviewForm* form) {
        ++shown;
        EXPECT_TRUE(form->acTest->isEnabled());
        // Null if the frame made another kind of editor, which the next line catches before the
        // pointer is used.
        auto* edit = qobject_cast<TLazyEdit*>(form->Frame->EditorOf(text));
        ASSERT_TRUE(edit);
        EXPECT_FALSE(qobject_cast<TLazyEdit*>(form->Frame->EditorOf(date))->EditMask().isEmpty());
        EXPECT_FALSE(qobject_cast<TLazyEdit*>(form->Frame->EditorOf(stamp))->EditMask().isEmpty());
        EXPECT_TRUE(qobject_cast<TLazyEdit*>(form->Frame->EditorOf(time))->EditMask().isEmpty());
        form->acTest->trigger();
        // The whole list is compared, so one message and no more: the empty date, stamp and time
        // raise none.
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Не вказано реквізит \"Шифр\".")});
        // One entry is enough to turn the refusal into success.
        edit->setText(QStringLiteral("А-1"));
        form->acTest->trigger();
        ASSERT_EQ(answers.Texts().size(), 2);
        EXPECT_EQ(answers.Texts().last(), QStringLiteral("Перевірка реквізитів пройдена успішно."));
        EXPECT_EQ(answers.Icons().last(), QMessageBox::Information);
        // A successful test does not close the preview; that is left to the key below.
        EXPECT_TRUE(form->isVisible());
        edit->setFocus();
        // The key is sent to the editor and not to the form, so it must pass through the field to
        // close the preview.
        QTest::keyClick(edit, Qt::Key_Escape);
    });
    TAddPropertyLinkData link;
    link.RegJournalId = journal_;
    link.ObjectType = 2;
    // Returns when the script's key has closed the form, so the checks after it see the final
    // state.
    ShowAddPropertyLinkPreview(link, nullptr, database_.get(), tr_.get());
    // Without this a preview that never opened would pass, as the checks above are inside the
    // script.
    EXPECT_EQ(shown, 1);
    // Read in the same transaction, where the "А-1" just entered would be seen if the preview had
    // stored it.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM ADD_PROPERTIES")).toInt(), 0) << "nothing is saved";
}

TEST_F(LinkPreview, Screenshot)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    const QDir folder(QString::fromLocal8Bit(std::getenv("RZ_SCREENSHOT_DIR")));
    // The ids of the bindings are kept, because the editor's picture below needs one of them.
    const QList<int> links = proptest::BindEveryKind(*tr_, journal_, 2, QStringLiteral("П"));
    RegisterPropertiesWindows();
    DialogScript<TAddPropertyLinkPreviewForm> preview([&](TAddPropertyLinkPreviewForm* form) {
        form->activateWindow();
        QTest::qWait(300);
        EXPECT_TRUE(form->grab().save(folder.filePath(QStringLiteral("property-preview.png"))));
        // Ends the modal preview, so that the editor can open after it.
        form->close();
    });
    TAddPropertyLinkData link;
    link.RegJournalId = journal_;
    link.ObjectType = 2;
    ShowAddPropertyLinkPreview(link, nullptr, database_.get(), tr_.get());
    EXPECT_EQ(preview.Count, 1);

    DialogScript<TAddPropertyLinkEditorForm> editor([&](TAddPropertyLinkEditorForm* form) {
        form->activateWindow();
        QTest::qWait(300);
        EXPECT_TRUE(form->grab().save(folder.filePath(QStringLiteral("property-binding-editor.png"))));
        form->acCancel->trigger();
    });
    TAddPropertyLinkData edited;
    edited.RegJournalId = journal_;
    edited.ObjectType = 2;
    // With the edit action and an id the editor loads a stored binding, so the picture shows
    // filled fields.
    edited.RecordAction = std::type_index(typeid(TDBFEditRecord));
    // Takes the ninth binding, so the list must hold at least nine; a change in what BindEveryKind
    // makes changes this picture.
    edited.Id = Variant(links[8]);
    ShowAddPropertyLinkEditor(edited, nullptr, database_.get(), tr_.get());
    EXPECT_EQ(editor.Count, 1);
}

} // namespace
