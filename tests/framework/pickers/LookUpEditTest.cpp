// The lookup edit: typing detaches the text from the data, Enter, the button and a double
// click run a lookup (or the edit-mode handler) and move on, the button's modes and width, and
// the action that opens the edit's handbook.
#include "framework/pickers/LookUpEdit.h"

#include "framework/pickers/DirectoryLookUp.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/pickers/LookUpEditData.h"
#include "support/ModalAnswerer.h"
#include "support/TypedText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <cstdlib>
#include <functional>

namespace {

// What the fake lookup saw, and what it does.
struct LookUpLog {
    int runs = 0;
    bool showAll = false;
    QString searchText;
    Variant keyToSet;     // Empty: the run ends without a value
    QString textToSet;
};

// A lookup that stands for a handbook: it takes the scripted record.
class FakeLookUp : public TDirectoryLookUp {
public:
    FakeLookUp(TLookUpEdit* edit, LookUpLog* log) : TDirectoryLookUp(nullptr, nullptr, edit, nullptr), log_(log) {}
    bool Execute(bool showAll) override
    {
        ++log_->runs;
        log_->showAll = showAll;
        log_->searchText = SearchText;
        if (!Data)
            return false;
        Data->Clear(false);
        if (!log_->keyToSet.IsEmpty()) {
            Data->Key = log_->keyToSet;
            if (auto* values = dynamic_cast<TVariantLookUpData*>(Data))
                values->SetValue(0, log_->textToSet);
        }
        Data->UpdateEditors(nullptr);
        return Data->HasValue() || !DataNeeded;
    }

private:
    LookUpLog* log_;
};

class LookUpEditTest : public ::testing::Test {
protected:
    QWidget form;
    TLookUpEdit* edit = new TLookUpEdit(&form);
    TLookUpEdit* other = new TLookUpEdit(&form);
    TVariantLookUpData data{1};
    LookUpLog log;
    int moveRequests = 0;

    void SetUp() override
    {
        edit->SetData(&data);
        other->SetData(&data);
        edit->OnSelectData = [this](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& lookUp) {
            lookUp = std::make_unique<FakeLookUp>(e, &log);
        };
        // Every attempt to move on asks this first.
        edit->OnCanSetNextControl = [this](QObject*, bool&) { ++moveRequests; };
    }
    void TearDown() override { SetCaseSensitiveSearch(false); }

    void choose(int key, const QString& text)
    {
        data.Key = key;
        data.SetValue(0, text);
        data.UpdateEditors(nullptr);
    }
    void pressEnter(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, modifiers);
        QApplication::sendEvent(edit, &press);
    }
    // Typed text as a user types it (Cyrillic keys cannot go through QTest::keyClicks).
    void type(TLookUpEdit* target, const QString& text)
    {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
        }
    }
};

TEST_F(LookUpEditTest, TypingDropsTheKeyKeepsTheTextAndOtherEditsShowTheirDefault)
{
    choose(5, QStringLiteral("Харків"));
    EXPECT_EQ(other->text(), QStringLiteral("Харків"));
    edit->setCursorPosition(edit->text().size());
    type(edit, QStringLiteral("ф"));
    EXPECT_FALSE(data.HasValue());
    EXPECT_EQ(edit->text(), QStringLiteral("Харківф"));
    EXPECT_EQ(other->text(), QStringLiteral("%"));
    // The extra values stay for the next lookup.
    EXPECT_EQ(data.GetValue(0), Variant(QStringLiteral("Харків")));
}

TEST_F(LookUpEditTest, TypingWithTheEditorDisabledResetsTheEdit)
{
    edit->SetEditorEnabled(false);
    choose(5, QStringLiteral("Харків"));
    edit->setCursorPosition(edit->text().size());
    type(edit, QStringLiteral("ф"));
    EXPECT_FALSE(data.HasValue());
    EXPECT_EQ(edit->text(), QStringLiteral("%"));
    EXPECT_EQ(other->text(), QStringLiteral("%"));
}

TEST_F(LookUpEditTest, ChangingOnlyTheCaseKeepsTheKeyUnlessTheSearchIsCaseSensitive)
{
    choose(5, QStringLiteral("Харків"));
    edit->setText(QStringLiteral("ХАРКІВ"));
    EXPECT_TRUE(data.HasValue());
    SetCaseSensitiveSearch(true);
    edit->setText(QStringLiteral("харків"));
    EXPECT_FALSE(data.HasValue());
}

TEST_F(LookUpEditTest, EnterOnTheWildcardMovesOnAndCtrlEnterSearchesTheWholeList)
{
    pressEnter();
    EXPECT_EQ(log.runs, 0);
    EXPECT_EQ(moveRequests, 1);

    log.keyToSet = 2;
    log.textToSet = QStringLiteral("Одеса");
    pressEnter(Qt::ControlModifier);
    EXPECT_EQ(log.runs, 1);
    EXPECT_TRUE(log.showAll);
    EXPECT_TRUE(edit->FullListRequested());
    EXPECT_EQ(log.searchText, QStringLiteral("%"));
    EXPECT_EQ(edit->text(), QStringLiteral("Одеса"));
    EXPECT_EQ(other->text(), QStringLiteral("Одеса"));
    EXPECT_EQ(moveRequests, 2);
}

TEST_F(LookUpEditTest, EnterOnTypedTextSearchesItAndReportsTheChange)
{
    QList<bool> changes;
    edit->OnAfterSelectData = [&](TLookUpEdit*, bool changed) { changes << changed; };
    edit->setText(QStringLiteral("Дн"));
    log.keyToSet = 4;
    log.textToSet = QStringLiteral("Дніпро");
    pressEnter();
    EXPECT_EQ(log.searchText, QStringLiteral("Дн"));
    EXPECT_FALSE(log.showAll);
    EXPECT_EQ(edit->text(), QStringLiteral("Дніпро"));
    // The same record again: no change.
    edit->setText(QStringLiteral("Дніпро"));
    pressEnter();
    EXPECT_EQ(changes, (QList<bool>{true, false}));
}

TEST_F(LookUpEditTest, WithDataNeededEmptyTextIsSearchedAndNoValueKeepsTheFocus)
{
    TVariantLookUpData needed(1);
    edit->SetData(nullptr);
    other->SetData(nullptr);
    edit->SetDataNeeded(true);
    edit->SetData(&needed);
    edit->setText(QString());
    pressEnter();
    EXPECT_EQ(log.runs, 1);
    EXPECT_EQ(log.searchText, QString());
    EXPECT_EQ(moveRequests, 0);

    log.keyToSet = 1;
    log.textToSet = QStringLiteral("Рівне");
    pressEnter();
    EXPECT_EQ(moveRequests, 1);
}

TEST_F(LookUpEditTest, NoLookUpFromTheHandlerLetsEnterMoveOn)
{
    edit->OnSelectData = [](TLookUpEdit*, std::unique_ptr<TDirectoryLookUp>&) {};
    edit->setText(QStringLiteral("abc"));
    EXPECT_FALSE(edit->ExecuteLookUp(false));
    pressEnter();
    EXPECT_EQ(moveRequests, 1);
    edit->OnSelectData = nullptr;
    EXPECT_FALSE(edit->ExecuteLookUp(false));
}

TEST_F(LookUpEditTest, AnErrorOfALookUpTheUserStartedIsShownAtTheEdit)
{
    edit->OnSelectData = [](TLookUpEdit*, std::unique_ptr<TDirectoryLookUp>&) {
        throw Exception(QStringLiteral("Довідник недоступний"));
    };
    form.setWindowTitle(QStringLiteral("Картка звернення"));
    form.show();
    QToolButton* button = edit->findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"Enter", [this] {
             edit->setText(QStringLiteral("Дн"));
             pressEnter();
         }},
        {"button", [button] { button->click(); }},
        {"double click", [this] { QTest::mouseDClick(edit, Qt::LeftButton); }},
    };
    for (const auto& [name, start] : starts) {
        SCOPED_TRACE(name);
        ModalAnswerer answerer;
        start();
        EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("Довідник недоступний")});
        EXPECT_EQ(answerer.Captions(), QStringList{QStringLiteral("Картка звернення")});
    }
    EXPECT_EQ(moveRequests, 0) << "a failed lookup does not move on";
}

TEST_F(LookUpEditTest, ReadOnlyEditRunsNoLookUpButTheDoubleClickEventStillFires)
{
    edit->setReadOnly(true);
    edit->setText(QStringLiteral("abc"));
    pressEnter();
    edit->Button()->click();
    form.show();
    QTest::mouseDClick(edit, Qt::LeftButton);
    EXPECT_EQ(log.runs, 0);

    edit->setReadOnly(false);
    edit->Button()->click();
    EXPECT_EQ(log.runs, 1);
    EXPECT_TRUE(log.showAll);
    QTest::mouseDClick(edit, Qt::LeftButton);
    EXPECT_EQ(log.runs, 2);
}

TEST_F(LookUpEditTest, EditModeCallsTheEditHandlerAndShowsTheResult)
{
    edit->SetData(nullptr);
    other->SetData(nullptr);
    TVariantLookUpData folder(1);
    edit->SetLookUp(false);
    edit->SetData(&folder);
    int edits = 0;
    edit->OnEditData = [&](TLookUpEdit*, TLookUpEditData* d, bool) {
        ++edits;
        d->Key = 1;
        static_cast<TVariantLookUpData*>(d)->SetValue(0, QStringLiteral("C:\\Дані"));
    };
    EXPECT_EQ(edit->ButtonGlyphName(), QStringLiteral("EmptyEdit"));
    edit->Button()->click();
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(log.runs, 0);
    EXPECT_EQ(edit->text(), QStringLiteral("C:\\Дані"));
    edit->UpdateButtonGlyph();
    EXPECT_EQ(edit->ButtonGlyphName(), QStringLiteral("FullEdit"));
}

TEST_F(LookUpEditTest, SwitchingModesChangesDefaultTextAndButtonWidth)
{
    EXPECT_EQ(edit->ButtonWidth(), 15);
    edit->SetLookUp(false);
    EXPECT_EQ(edit->DefaultText(), QString());
    EXPECT_EQ(edit->ButtonWidth(), 16);
    EXPECT_EQ(edit->text(), QString());
    edit->SetLookUp(true);
    EXPECT_EQ(edit->DefaultText(), QStringLiteral("%"));
    EXPECT_EQ(edit->ButtonWidth(), 15);
    EXPECT_EQ(edit->text(), QStringLiteral("%"));
    EXPECT_EQ(edit->ButtonGlyphName(), QStringLiteral("LookUp"));
}

TEST_F(LookUpEditTest, ZeroButtonWidthGivesTheTextTheWholeWidth)
{
    form.resize(300, 100);
    edit->resize(200, 21);
    form.show();
    EXPECT_GT(edit->textMargins().right(), 15);
    EXPECT_EQ(edit->Button()->width(), 15);
    edit->SetButtonWidth(0);
    EXPECT_EQ(edit->textMargins().right(), 0);
    EXPECT_FALSE(edit->Button()->isVisible());
}

TEST_F(LookUpEditTest, ButtonFollowsTheEnabledStateOfEditAndSwitch)
{
    edit->SetButtonEnabled(false);
    EXPECT_FALSE(edit->Button()->isEnabled());
    edit->SetButtonEnabled(true);
    EXPECT_TRUE(edit->Button()->isEnabled());
    edit->setEnabled(false);
    EXPECT_FALSE(edit->Button()->isEnabled());
    edit->setEnabled(true);
    EXPECT_TRUE(edit->Button()->isEnabled());
}

TEST_F(LookUpEditTest, DirectoryActionFollowsTheFocusedLookUpEdit)
{
    TDBLRelDirectory action;
    EXPECT_EQ(action.text(), QStringLiteral("Довідник"));
    EXPECT_EQ(action.shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+H")));
    form.show();
    ASSERT_TRUE(testsupport::ActivateWindowOf(&form));
    edit->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(edit->hasFocus());
    action.Update();
    EXPECT_FALSE(action.isEnabled()); // no handler

    QList<TLookUpEditData*> opened;
    edit->OnLookUpDirectory = [&](TLookUpEditData* d) { opened << d; };
    action.Update();
    EXPECT_TRUE(action.isEnabled());
    EXPECT_TRUE(action.Execute());
    EXPECT_EQ(opened, (QList<TLookUpEditData*>{&data}));

    edit->SetData(nullptr);
    edit->SetLookUp(false);
    action.Update();
    EXPECT_FALSE(action.isEnabled());
}

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) a few lookup edits are saved as
// a picture, to look at the button inside the edits.
TEST(LookUpEdit, Screenshot)
{
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the picture";
    QWidget form;
    form.setWindowTitle(QStringLiteral("Картка звернення"));
    auto* layout = new QGridLayout(&form);
    TVariantLookUpData category(2);
    category.Key = 12;
    category.SetValue(0, QStringLiteral("Ю-12"));
    category.SetValue(1, QStringLiteral("Юридичні особи"));
    auto* code = new TLookUpEdit(&form);
    auto* name = new TLookUpEdit(&form);
    name->SetTextIndex(1);
    code->SetData(&category);
    name->SetData(&category);
    auto* empty = new TLookUpEdit(&form);
    auto* folderEdit = new TLookUpEdit(&form);
    folderEdit->SetLookUp(false);
    layout->addWidget(new QLabel(QStringLiteral("Категорія"), &form), 0, 0);
    layout->addWidget(code, 0, 1);
    layout->addWidget(name, 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("Виконавець"), &form), 1, 0);
    layout->addWidget(empty, 1, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Тека"), &form), 2, 0);
    layout->addWidget(folderEdit, 2, 1, 1, 2);
    form.resize(420, 110);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(form.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("LookUpEdit.png"))));
}

} // namespace
