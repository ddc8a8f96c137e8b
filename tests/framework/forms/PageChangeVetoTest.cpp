// The check before a change of page: what reaches the card's question and when, refusals that
// keep the page, the card's own moves that ask nothing, and hidden tabs.
#include "framework/forms/PageChangeVeto.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QList>
#include <QTabBar>
#include <QTabWidget>

namespace {

class PageChangeVeto : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i)
            pages_.addTab(new QLabel(QString::number(i)), QString::number(i));
        veto_ = new TPageChangeVeto(
            &pages_,
            [this](int left) {
                // The question is asked while the page being left is still shown.
                asked_.append({left, pages_.currentIndex()});
                if (onLeaving_)
                    onLeaving_();
                return allow_;
            },
            [this](int page) { entered_.append({page, pages_.currentIndex()}); });
    }

    QTabWidget pages_;
    TPageChangeVeto* veto_ = nullptr;
    bool allow_ = true;
    std::function<void()> onLeaving_;
    QList<QPair<int, int>> asked_;   // (left page, current page while asked)
    QList<QPair<int, int>> entered_; // (page, current page when told)
};

TEST_F(PageChangeVeto, ChangesByTheTabAskThePageBeingLeft)
{
    struct Case {
        bool allow;
        int expectedPage;
    };
    for (const Case c : {Case{true, 2}, Case{false, 0}}) {
        veto_->Show(0);
        asked_.clear();
        entered_.clear();
        allow_ = c.allow;
        pages_.tabBar()->setCurrentIndex(2);
        EXPECT_EQ(asked_, (QList<QPair<int, int>>{{0, 0}}));
        EXPECT_EQ(pages_.currentIndex(), c.expectedPage);
        EXPECT_EQ(veto_->Page(), c.expectedPage);
        const QList<QPair<int, int>> entered = c.allow ? QList<QPair<int, int>>{{2, 2}} : QList<QPair<int, int>>{};
        EXPECT_EQ(entered_, entered);
    }
}

TEST_F(PageChangeVeto, SelectRefusesWithoutAsking)
{
    pages_.setTabVisible(3, false);
    for (int index : {-1, 0, 3, 4}) {
        EXPECT_FALSE(veto_->Select(index)) << index;
        EXPECT_TRUE(asked_.isEmpty()) << index;
        EXPECT_EQ(pages_.currentIndex(), 0);
    }
    EXPECT_EQ(pages_.indexOf(pages_.widget(3)), 3) << "a hidden tab keeps its index";

    allow_ = false;
    EXPECT_FALSE(veto_->Select(1));
    EXPECT_EQ(pages_.currentIndex(), 0);
    allow_ = true;
    EXPECT_TRUE(veto_->Select(1));
    EXPECT_EQ(pages_.currentIndex(), 1);
    EXPECT_EQ(asked_, (QList<QPair<int, int>>{{0, 0}, {0, 0}}));
    EXPECT_EQ(entered_, (QList<QPair<int, int>>{{1, 1}}));
}

// A refusal that shows the page of its own refusal leaves that page current, and the next
// change asks that page; the card's own moves reach nobody.
TEST_F(PageChangeVeto, TheCardsOwnMovesAskNothing)
{
    int emitted = 0;
    QObject::connect(&pages_, &QTabWidget::currentChanged, [&emitted] { ++emitted; });
    QList<bool> showing;
    QObject::connect(pages_.tabBar(), &QTabBar::currentChanged, [this, &showing] { showing.append(veto_->Showing()); });
    onLeaving_ = [this] { veto_->Show(3); };
    allow_ = false;
    pages_.setCurrentIndex(1);
    EXPECT_EQ(pages_.currentIndex(), 3);
    EXPECT_EQ(veto_->Page(), 3);
    EXPECT_FALSE(veto_->Showing());
    EXPECT_EQ(emitted, 1) << "only the user's change is signalled";
    // The tab's moves back and to the refusal's page are the card's own; the click is not.
    EXPECT_EQ(showing.count(true), 2);
    EXPECT_EQ(showing.count(false), 1);
    onLeaving_ = {};
    pages_.setCurrentIndex(2);
    EXPECT_EQ(asked_.last(), qMakePair(3, 3));
    EXPECT_TRUE(entered_.isEmpty());
    veto_->Show(7);
    EXPECT_EQ(pages_.currentIndex(), 3);
}

} // namespace
