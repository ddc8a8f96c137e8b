// The search items dialog of the flex multi-selector: the selection text read into the table
// and written back (commas and quotes, values that are no quoted literals), the item checks
// of the text dialog (trimming, empty, too long, duplicates by the case rule), deleting and
// clearing, sorting by the title, OK and Cancel, and the window's size rules.
#include "framework/pickers/MultiListSelectorForm.h"

#include "framework/forms/DBExtSimpleTextEdit.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Helpservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/FlexMultiSelector.h"
#include "platform/MemTable.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

namespace {

void ProcessReleases() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

const QString kComma = QString(QChar(1)) + QChar(2);

// Answers the modal windows as they come up: message boxes by the button of the given
// caption (their texts recorded), the item's text dialog by the next of its steps each time
// it is up again. A step that accepts does it through the event loop, so that the message
// box of a refusal is answered too.
class ModalScript {
public:
    using Step = std::function<void(TTextEditForm*)>;

    ModalScript()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(5);
    }
    // Types the text and accepts; a dialog that stays up (refused) takes the next step.
    Step Enter(const QString& text)
    {
        return [this, text](TTextEditForm* dialog) {
            dialog->DataEdit->setText(text);
            QTimer::singleShot(0, dialog, [this, dialog] {
                dialog->acCommit->trigger();
                if (dialog->isVisible())
                    again_ = true;
            });
        };
    }
    static Step Cancel()
    {
        return [](TTextEditForm* dialog) { QTimer::singleShot(0, dialog->acCancel, &QAction::trigger); };
    }

    std::deque<Step> Steps;
    QString BoxButton = QStringLiteral("ОК");
    QStringList BoxTexts;
    QStringList DialogCaptions;
    QStringList DialogTexts; // the edit's text as each text dialog came up

private:
    void poll()
    {
        QWidget* active = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(active)) {
            BoxTexts << box->text();
            again_ = true;
            for (QAbstractButton* b : box->buttons())
                if (b->text() == BoxButton) {
                    b->click();
                    return;
                }
            box->reject();
            return;
        }
        auto* dialog = qobject_cast<TTextEditForm*>(active);
        if (!dialog || (dialog == acted_ && !again_))
            return;
        acted_ = dialog;
        again_ = false;
        DialogCaptions << dialog->windowTitle();
        DialogTexts << dialog->DataEdit->text();
        Step step = Steps.empty() ? Cancel() : Steps.front();
        if (!Steps.empty())
            Steps.pop_front();
        step(dialog);
    }

    QTimer timer_;
    QPointer<TTextEditForm> acted_;
    bool again_ = false;
};

class MultiListSelectorForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings.Triming = TSqlTrimMode::Both;
        settings.CaseSensitive = false;
        settings.WindowHeader = QStringLiteral("Формування вибірки за змістом питань");
        settings.ColumnHeader = QStringLiteral("Зміст");
        settings.ColumnHint = QStringLiteral("Зміст питання");
    }
    void TearDown() override
    {
        delete form.data();
        ProcessReleases();
    }

    TMultiListSelectorForm* make()
    {
        form = CreateDBExtForm<TMultiListSelectorForm>(nullptr, &settings, &selection);
        form->show();
        return form;
    }
    QStringList items() const
    {
        QStringList result;
        for (int row = 0; row < form->ItemsTable->FetchedCount(); ++row)
            result << form->ItemsTable->RowValue(row, 0).ToString();
        return result;
    }

    TFlexMultiSelectorSettings settings;
    QString selection;
    QPointer<TMultiListSelectorForm> form;
};

} // namespace

TEST_F(MultiListSelectorForm, ItemsWithCommasAndQuotesComeBackUnchanged)
{
    selection = u"'a"_qs + kComma + u"b''c','x'"_qs;
    make();
    EXPECT_EQ(form->windowTitle(), "Формування вибірки за змістом питань");
    EXPECT_EQ(form->ItemsGrid->Columns()[0]->Title.Caption, "Зміст");
    EXPECT_EQ(items(), (QStringList{"a,b'c", "x"}));
    EXPECT_EQ(form->ItemsText(), selection);

    // A stored value that is no quoted literal keeps every character.
    selection = QStringLiteral("'вода',123,два слова,it's,");
    delete form.data();
    make();
    EXPECT_EQ(items(), (QStringList{"вода", "123", "два слова", "it's"}));
    EXPECT_EQ(form->ItemsText(), QStringLiteral("'вода','123','два слова','it''s'"));
}

TEST_F(MultiListSelectorForm, ItemChecksRefuseEmptyTooLongAndDuplicateItems)
{
    make();
    // An empty list: only adding and counting.
    EXPECT_FALSE(form->acEditRecord->isEnabled());
    EXPECT_FALSE(form->acDeleteRecord->isEnabled());
    EXPECT_FALSE(form->acClearList->isEnabled());
    EXPECT_TRUE(form->acAddRecord->isEnabled());

    ModalScript script;
    script.Steps = {script.Enter(QStringLiteral("   ")), script.Enter(QString(1001, u'я')),
                    script.Enter(QStringLiteral("  Вода ")) };
    form->acAddRecord->trigger();
    EXPECT_EQ(script.BoxTexts, (QStringList{"Невірний елемент пошуку.", "Невірний елемент пошуку."}));
    EXPECT_EQ(script.DialogCaptions.value(0), "Додавання елемента пошуку");
    EXPECT_EQ(items(), QStringList{"Вода"}) << "trimmed at both ends";
    EXPECT_TRUE(form->acEditRecord->isEnabled());
    EXPECT_TRUE(form->acDeleteRecord->isEnabled());
    EXPECT_TRUE(form->acClearList->isEnabled());

    // Without the case switch two items differing only in the case of Cyrillic letters are one.
    script.BoxTexts.clear();
    script.Steps = {script.Enter(QStringLiteral("ВОДА")), script.Enter(QString(1000, u'я'))};
    form->acAddRecord->trigger();
    EXPECT_EQ(script.BoxTexts, QStringList{"Елемент пошуку \"ВОДА\" вже існує."});
    EXPECT_EQ(items().size(), 2) << "1000 characters is an item";
    settings.CaseSensitive = true;
    script.Steps = {script.Enter(QStringLiteral("ВОДА"))};
    form->acAddRecord->trigger();
    EXPECT_TRUE(items().contains("ВОДА"));

    // Editing an item to its own text is accepted; the edited item becomes current.
    ASSERT_TRUE(form->ItemsTable->Locate(QStringLiteral("SEARCHITEM"), Variant(QStringLiteral("Вода"))));
    form->ItemsGrid->ShowCurrentRecord();
    script.BoxTexts.clear();
    script.Steps = {script.Enter(QStringLiteral("Вода"))};
    settings.ChangeConfirm = false;
    form->acEditRecord->trigger();
    EXPECT_TRUE(script.BoxTexts.isEmpty());
    EXPECT_EQ(script.DialogTexts.last(), "Вода");
    EXPECT_EQ(script.DialogCaptions.last(), "Редагування елемента пошуку");
    script.Steps = {script.Enter(QStringLiteral("Водогін"))};
    form->acEditRecord->trigger();
    EXPECT_TRUE(items().contains("Водогін"));
    EXPECT_FALSE(items().contains("Вода"));
    EXPECT_EQ(form->ItemsTable->Fields(0).AsString(), "Водогін");
    settings.CaseSensitive = false;

    // The settings' own check refuses with its own message; an empty item where allowed.
    settings.OnTextItemValid = [](QWidget*, TLazyEdit* edit) { return edit->text().contains(u'%'); };
    settings.EmptyAllowed = true;
    settings.Triming = TSqlTrimMode::None;
    script.BoxTexts.clear();
    script.Steps = {script.Enter(QStringLiteral("50%")), script.Enter(QStringLiteral("  "))};
    form->acAddRecord->trigger();
    EXPECT_TRUE(script.BoxTexts.isEmpty());
    EXPECT_TRUE(items().contains("  ")) << "blanks stay without trimming";
}

TEST_F(MultiListSelectorForm, DeletingClearingCountingAndSorting)
{
    selection = QStringLiteral("'в','Б','а'");
    make();
    form->ItemsGrid->TitleClick(0, false);
    EXPECT_EQ(items(), (QStringList{"а", "Б", "в"}));
    form->ItemsGrid->TitleClick(0, false);
    EXPECT_EQ(items(), (QStringList{"в", "Б", "а"}));

    ModalScript script;
    script.BoxButton = QStringLiteral("Ні");
    form->ItemsTable->SetRecNo(2);
    form->ItemsGrid->ShowCurrentRecord();
    form->acDeleteRecord->trigger();
    EXPECT_EQ(script.BoxTexts, QStringList{"Ви дійсно бажаєте видалити елемент пошуку \"Б\"?"});
    EXPECT_EQ(items().size(), 3);
    script.BoxButton = QStringLiteral("Так");
    form->ItemsTable->SetRecNo(2);
    form->ItemsGrid->ShowCurrentRecord();
    form->acDeleteRecord->trigger();
    EXPECT_EQ(items(), (QStringList{"в", "а"}));
    settings.DeleteConfirm = false;
    script.BoxTexts.clear();
    form->acDeleteRecord->trigger();
    EXPECT_TRUE(script.BoxTexts.isEmpty());
    EXPECT_EQ(items().size(), 1);

    script.BoxButton = QStringLiteral("ОК");
    form->acRecordsCount->trigger();
    EXPECT_EQ(script.BoxTexts.value(0), "Кількість записів: 1");

    script.BoxTexts.clear();
    script.BoxButton = QStringLiteral("Так");
    form->acClearList->trigger();
    EXPECT_EQ(script.BoxTexts, QStringList{"Ви дійсно бажаєте очистити перелік вариантів для формування вибірки?"});
    EXPECT_TRUE(items().isEmpty());
    EXPECT_FALSE(form->acClearList->isEnabled());
    EXPECT_FALSE(form->acDeleteRecord->isEnabled());
}

TEST_F(MultiListSelectorForm, OnlyOkWritesTheSelection)
{
    selection = QStringLiteral("'a','b'");
    make();
    form->ItemsTable->EmptyTable();
    form->ItemsTable->Append({QStringLiteral("c")});
    form->acCancel->trigger();
    ProcessReleases();
    EXPECT_TRUE(form.isNull()) << "the dialog frees itself";
    EXPECT_EQ(selection, "'a','b'");

    make();
    form->ItemsTable->EmptyTable();
    form->acCommit->trigger();
    ProcessReleases();
    EXPECT_TRUE(selection.isEmpty());
}

TEST_F(MultiListSelectorForm, SizeFollowsTheSettingsAndTheHelpButton)
{
    make();
    EXPECT_TRUE(form->HelpButton->isHidden());
    const int withoutHelp = form->MinimumClientHeight();
    EXPECT_EQ(form->size(), QSize(form->ScaleValue(393), form->ScaleValue(263)));
    delete form.data();

    settings.SetHelpContext(12);
    settings.SetSelWinowWidth(ScaleByScreenPPI(265, 96) + 40);
    settings.SetSelWinowHeight(ScaleByScreenPPI(184, 96) + 30);
    make();
    EXPECT_FALSE(form->HelpButton->isHidden());
    EXPECT_EQ(form->MinimumClientHeight() - withoutHelp, form->HelpButton->y() - form->CancelButton->y());
    EXPECT_EQ(form->size(), QSize(form->ScaleValue(393) + 40, form->ScaleValue(263) + 30));
    EXPECT_EQ(form->minimumWidth(), form->ScaleValue(300));
}

// F1 opens the help at the dialog's page whether or not its button is shown (with no page of its
// own the button is hidden and F1 gives the contents).
TEST_F(MultiListSelectorForm, F1OpensTheHelpWithOrWithoutItsButton)
{
    for (const int context : {12, 0}) {
        SCOPED_TRACE(context);
        QList<int> topics;
        SetHelpHandler([&topics](int topic) { topics << topic; });
        settings.SetHelpContext(context);
        make();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : form.data(), Qt::Key_F1);
        SetHelpHandler({});
        EXPECT_EQ(topics, QList<int>{context > 0 ? context : HelpContentsTopic});
        delete form.data();
    }
}
