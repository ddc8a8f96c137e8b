// The resolution templates of a content memo: the search text of the typed word, where the list
// opens, and what the memo holds after the user's keys.
#include "framework/forms/DBLazyEdit.h"
#include "support/SchemaTestDatabase.h"
#include "tasks/card/ResolutionTemplates.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The expected texts fix the rule: each space becomes one "%", runs are not collapsed, nothing is
// trimmed, and one "%" is added at the end. So "а  б " gives two signs for the inner spaces and
// two at the end, one for the trailing space and one added. An empty word gives "%" alone, which
// finds every template.
TEST(ResolutionTemplates, TheTypedWordBecomesALikePattern)
{
    const std::pair<QString, QString> cases[] = {
        {QString(), QStringLiteral("%")},
        {QStringLiteral("Розгл"), QStringLiteral("Розгл%")},
        {QStringLiteral("до вик"), QStringLiteral("до%вик%")},
        {QStringLiteral("а  б "), QStringLiteral("а%%б%%")},
    };
    for (const auto& [word, text] : cases)
        EXPECT_EQ(ResolutionTemplatesSearchText(word), text) << word.toStdString();
}

TEST(ResolutionTemplates, TheListStaysWithinTheWorkArea)
{
    // Here at and width are what the caller asks for, area is the screen's work area, and geometry
    // and rows are the expected answer.
    struct Case {
        const char* name;
        QPoint at;
        int width;
        QRect area;
        QRect geometry;
        int rows;
    };
    // Rows of 10 pixels, a frame of 2, at least 30 high, a margin of 5.
    const Case cases[] = {
        {"fits", {150, 100}, 200, {100, 0, 800, 600}, {150, 100, 200, 72}, 7},
        // The right edge is the area's right edge less the margin, also when the area does not
        // begin at 0 (a second screen on the right).
        {"passes the right edge", {750, 100}, 200, {100, 0, 800, 600}, {695, 100, 200, 72}, 7},
        {"left of the area", {50, 100}, 200, {100, 0, 800, 600}, {105, 100, 200, 72}, 7},
        {"wider than the area", {120, 100}, 900, {100, 0, 800, 600}, {105, 100, 790, 72}, 7},
        {"passes the bottom", {150, 550}, 200, {100, 0, 800, 600}, {150, 550, 200, 42}, 4},
        {"never below two rows", {150, 590}, 200, {100, 0, 800, 600}, {150, 590, 200, 30}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seven rows are asked for, so the full height is 7 * 10 + 2 = 72. At the right edge x
        // becomes 100 + 800 - 5 - 200 = 695, and a list that is too wide is cut to 800 - 2 * 5 =
        // 790. From y = 550 there are 600 - 5 - 550 = 45 pixels left, which hold 4 rows and the
        // frame, 42 in all. From y = 590 the minimum of 30 wins and the list passes the area's
        // bottom, since y is not moved up.
        const TResolutionListPlace place = PlaceResolutionList(c.at, c.width, 7, 10, 2, 30, c.area, 5);
        EXPECT_EQ(place.Geometry, c.geometry);
        EXPECT_EQ(place.Rows, c.rows);
    }
}

// The templates of the fake database, found as LIKE would find them.
QList<TResolutionTemplate> findLike(const QStringList& contents, const QString& pattern)
{
    // The pattern is split before the escaping, so the ".*" put between the pieces stays active
    // while the typed characters match only themselves. "розг%доп%" gives the pieces "розг", "доп"
    // and an empty one, joined as "розг.*доп.*". Only "%" is a wildcard here.
    QStringList chunks = pattern.split(u'%');
    for (QString& chunk : chunks)
        chunk = QRegularExpression::escape(chunk);
    const QString expression = chunks.join(QStringLiteral(".*"));
    // The expression is anchored because LIKE compares the whole value; without it a word in the
    // middle of a template would be found too.
    const QRegularExpression like(QRegularExpression::anchoredPattern(expression),
                                  QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QList<TResolutionTemplate> found;
    // Ids count from 1 in the order of the contents, so row and id differ by one in an unfiltered
    // list.
    for (int i = 0; i < contents.size(); ++i)
        if (like.match(contents[i]).hasMatch())
            found.append({i + 1, contents[i]});
    return found;
}

// A real window with a field before the memo, since the tests depend on focus. The template source
// is a lambda over contents_ that notes each pattern in searches_. window_ is declared after both,
// so it is destroyed before the lists that the callbacks use.
class ResolutionMemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // window_ is the parent of both edits and deletes them; before_ and memo_ are plain
        // pointers that are valid only as long as it lives.
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        before_ = new TLazyEdit(window_.get());
        memo_ = new TLazyMemo(window_.get());
        layout->addWidget(before_);
        layout->addWidget(memo_);
        // The lambda reads contents_ at the time of each search, so a test may change the
        // templates after SetUp.
        templates_ = new TResolutionTemplates(memo_, [this](const QString& text) {
            searches_ << text;
            return findLike(contents_, text);
        });
        // Typing is followed by a delayed search; one millisecond keeps the wait in type() short.
        templates_->ResolutionsRefreshTimer->setInterval(1);
        templates_->OnCancel = [this] { ++cancels_; };
        templates_->OnShiftTab = [this] { before_->setFocus(); };
        window_->show();
        window_->activateWindow();
        // A widget gets the keyboard focus only in the active window, so setFocus() has to come
        // after this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        memo_->setFocus();
    }

    void type(const QString& text)
    {
        // Cyrillic letters have no key codes of their own: the events carry only the text.
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, ch == u' ' ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(memo_, &press);
        }
        // sendEvent() delivers the keys at once without running the event loop, so the delayed
        // search has not fired yet when the count is taken. The loop then waits for one more
        // search, for about a second at most (200 times 5 ms), and not at all when the list is
        // hidden.
        const int asked = int(searches_.size());
        for (int i = 0; i < 200 && searches_.size() == asked && templates_->IsListVisible(); ++i)
            QTest::qWait(5);
    }
    QString shown(int row) const
    {
        return templates_->ResolutionList->model()->index(row, 0).data().toString();
    }

    // The order matters: tests address these by row, and only the second contains both "розг" and
    // "доп", while the last two share "розг".
    QStringList contents_{QStringLiteral("До виконання"), QStringLiteral("Розглянути та доповісти"),
                          QStringLiteral("Розглянути, вжити заходів")};
    QStringList searches_;
    int cancels_ = 0;
    std::unique_ptr<QWidget> window_;
    TLazyEdit* before_ = nullptr;
    TLazyMemo* memo_ = nullptr;
    TResolutionTemplates* templates_ = nullptr;
};

// The replaced part runs from where the list was opened to the end of the typed text; what stood
// before it must survive.
TEST_F(ResolutionMemo, TwoTypedWordsAreReplacedByTheFirstMatch)
{
    memo_->setPlainText(QStringLiteral("Прошу: "));
    memo_->moveCursor(QTextCursor::End);
    ASSERT_TRUE(memo_->hasFocus());
    templates_->ShowResolutionList();
    ASSERT_TRUE(templates_->IsListVisible());
    // The memo keeps the focus while the list is shown, so that typing goes on in the memo.
    EXPECT_TRUE(memo_->hasFocus());
    // "Прошу: " has seven characters, so the template starts at position 7.
    EXPECT_EQ(templates_->TemplateStart(), 7);
    type(QStringLiteral("розг доп"));
    EXPECT_EQ(searches_.last(), QStringLiteral("розг%доп%"));
    EXPECT_EQ(templates_->ResolutionList->model()->rowCount(), 1);
    QTest::keyClick(memo_, Qt::Key_Return);
    EXPECT_FALSE(templates_->IsListVisible());
    EXPECT_EQ(memo_->toPlainText(), QStringLiteral("Прошу: Розглянути та доповісти"));
}

// The keys are sent to the memo, not to the list, and still move the list's current row.
TEST_F(ResolutionMemo, TheMemoHandsTheListItsNavigationKeys)
{
    templates_->ShowResolutionList();
    ASSERT_TRUE(templates_->IsListVisible());
    QTest::keyClick(memo_, Qt::Key_Down);
    QTest::keyClick(memo_, Qt::Key_Down);
    QTest::keyClick(memo_, Qt::Key_Up);
    // The list opens on row 0, so Down, Down, Up passes rows 1 and 2 and ends on 1.
    EXPECT_EQ(templates_->ResolutionList->currentIndex().row(), 1);
    QTest::keyClick(memo_, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(templates_->ResolutionList->currentIndex().row(), 2);
    QTest::keyClick(memo_, Qt::Key_Return);
    EXPECT_EQ(memo_->toPlainText(), contents_[2]);
}

TEST_F(ResolutionMemo, KeysOfTheHiddenAndTheShownList)
{
    // The expected state after the keys: the memo's text, how often the card was asked to cancel,
    // and whether the memo has the focus.
    struct Case {
        const char* name;
        std::function<void()> keys;
        QString text;
        int cancels;
        bool memoFocused;
    };
    const Case cases[] = {
        {"Esc closes the list and changes nothing",
         [this] {
             // Esc is used up by closing the list, so the cancel count stays 0; the typed text is
             // not taken back.
             templates_->ShowResolutionList();
             type(QStringLiteral("до"));
             QTest::keyClick(memo_, Qt::Key_Escape);
         },
         QStringLiteral("до"), 0, true},
        {"Enter on an empty list breaks the line",
         [this] {
             // No template contains "жодного", so there is nothing to insert and Enter reaches the
             // memo as an ordinary line break.
             templates_->ShowResolutionList();
             type(QStringLiteral("жодного"));
             QTest::keyClick(memo_, Qt::Key_Return);
         },
         QStringLiteral("жодного\n"), 0, true},
        {"Esc with the list hidden cancels the card", [this] { QTest::keyClick(memo_, Qt::Key_Escape); }, QString(), 1,
         true},
        {"Shift+Tab goes to the control before",
         [this] { QTest::keyClick(memo_, Qt::Key_Tab, Qt::ShiftModifier); }, QString(), 0, false},
        {"a click on another field closes the list without inserting and keeps the focus there",
         [this] {
             templates_->ShowResolutionList();
             type(QStringLiteral("до"));
             // Whatever the window system did with the list's showing has reached the window.
             QTest::qWait(50);
             // A failed ASSERT leaves only this lambda; the common checks of the loop below still
             // run.
             ASSERT_TRUE(window_->isActiveWindow());
             ASSERT_TRUE(templates_->IsListVisible());
             QTest::mouseClick(before_, Qt::LeftButton);
             EXPECT_TRUE(before_->hasFocus());
         },
         QStringLiteral("до"), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one window, so each begins with an empty memo that has the focus again;
        // the case before may have left it on the other field.
        memo_->clear();
        memo_->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return memo_->hasFocus(); }, 1000));
        // Reset last, so that only a cancel caused by the case's own keys is counted.
        cancels_ = 0;
        c.keys();
        EXPECT_FALSE(templates_->IsListVisible());
        EXPECT_EQ(memo_->toPlainText(), c.text);
        EXPECT_EQ(cancels_, c.cancels);
        // The focus may come back to the memo's window only after the list has gone.
        EXPECT_TRUE(QTest::qWaitFor([&] { return memo_->hasFocus() == c.memoFocused; }, 1000));
    }
}

TEST_F(ResolutionMemo, TheListDoesNotOpenWhenItHasNothingToDo)
{
    // Three reasons not to open are tried one at a time, each with the others removed: a read-only
    // memo, a memo without the focus, and a search that finds nothing.
    templates_->ReadOnly = true;
    templates_->ShowResolutionList();
    EXPECT_FALSE(templates_->IsListVisible());
    templates_->ReadOnly = false;

    before_->setFocus();
    templates_->ShowResolutionList();
    EXPECT_FALSE(templates_->IsListVisible());

    memo_->setFocus();
    contents_.clear();
    templates_->ShowResolutionList();
    EXPECT_FALSE(templates_->IsListVisible());
}

TEST_F(ResolutionMemo, InsertsTheOfficialOfTheChosenExecutive)
{
    const QStringList officials{QStringLiteral("Іваненко І.І."), QStringLiteral("Петренко П.П.")};
    // value() gives an empty string for a row past the end instead of failing, and the declared
    // return type wraps it in an optional.
    auto officialAt = [&](int row) -> std::optional<QString> { return officials.value(row); };
    // Rows count from 0, so row 2 of two officials is one past the last and the memo stays empty.
    templates_->InsertExecutiveOfficial(2, int(officials.size()), officialAt);
    EXPECT_EQ(memo_->toPlainText(), QString());
    templates_->InsertExecutiveOfficial(1, int(officials.size()), officialAt);
    EXPECT_EQ(memo_->toPlainText(), officials[1]);
}

TEST(ResolutionTemplatesSchema, TheViewAnswersTheTemplatesQuery)
{
    auto database = dbtest::Connect(dbtest::SharedSchemaDatabase());
    {
        auto tr = dbtest::StartTransaction(*database);
        // The resolutions are written by an application user only.
        dbtest::SignInAs(*tr, 1);
        dbtest::Scalar(*tr, QStringLiteral("INSERT INTO RESOLUTION_TEMPLATES (RES_TEMPLATE_CONTENT) VALUES (:C)"),
                       {QStringLiteral("Розглянути та доповісти")});
        dbtest::Scalar(*tr, QStringLiteral("INSERT INTO RESOLUTION_TEMPLATES (RES_TEMPLATE_CONTENT) VALUES (:C)"),
                       {QStringLiteral("До виконання")});
        // The source below is built from the database and is not given this transaction, so the
        // rows must be committed before it can read them.
        tr->Commit();
    }
    const TResolutionTemplatesSource source = DatabaseResolutionTemplates(database.get());
    // The case differs from the stored text on purpose: the query has to ignore it for Cyrillic
    // letters too.
    const QList<TResolutionTemplate> found = source(ResolutionTemplatesSearchText(QStringLiteral("РОЗГ доп")));
    ASSERT_EQ(found.size(), 1);
    EXPECT_GT(found[0].Id, 0);
    EXPECT_EQ(found[0].Content, QStringLiteral("Розглянути та доповісти"));
    // At least two and not exactly two, because the table is not emptied before the inserts.
    EXPECT_GE(source(QStringLiteral("%")).size(), 2);
}

} // namespace
