// The address pick list on an edit of its own, as any card places it: the first rows fill the
// list at once and the rest follow between events, a query that fails is shown and opens
// nothing, the row taken reaches the card with its administrative unit, and a click elsewhere
// closes the list.
#include "appeals/card/AddressPickList.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "support/SchemaTestDatabase.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <atomic>

using namespace dbtest;

namespace {

class AddressPickListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> key{720000};
        tag_ = ++key;
        unit_ = tag_;
        auto tr = StartTransaction(*database_);
        Scalar(*tr, QStringLiteral("INSERT INTO ADMINISTRATIVE_UNITS (ADMIN_UNIT_ID, ADMIN_UNIT_CODE, ADMIN_UNIT_NAME) VALUES (:I, :C, 'Подільський район')"),
               {unit_, QString::number(unit_)});
        for (int i = 1; i <= 10; ++i)
            Scalar(*tr, QStringLiteral("INSERT INTO ADDRESSES (ADDRESS_ID, ADDRESS_NAME, ADMIN_UNIT_ID) VALUES (:I, :A, :U)"),
                   {tag_ * 100 + i, QStringLiteral("Вул. Кленова %1 %2").arg(tag_).arg(i, 2, 10, QLatin1Char('0')),
                    unit_});
        tr->Commit();
        auto* layout = new QVBoxLayout(&window_);
        layout->addWidget(edit_);
        window_.show();
        list_.Beep = [](int, int) {};
        list_.OnTake = [this](const TAddressPickList::TPick& pick) { taken_.push_back(pick); };
        list_.Attach(edit_, database_.get(), &module_, 0xB000, [] { return true; });
        DatabaseErrorHandler = [this](const EIBError&, std::int32_t code, QObject*, const TDatabaseErrorRaiseProc&,
                                      bool) {
            errors_ << code;
            return false;
        };
    }
    void TearDown() override { DatabaseErrorHandler = nullptr; }

    int listed() const { return list_.List->model()->rowCount(); }
    QString typed() const { return QStringLiteral("Вул Кленова %1").arg(tag_); }

    std::unique_ptr<TIBDatabase> database_ = Connect(SharedSchemaDatabase());
    TLocalDataModule module_{database_.get(), nullptr, nullptr};
    QWidget window_;
    QLineEdit* edit_ = new QLineEdit(&window_);
    TAddressPickList list_;
    std::vector<TAddressPickList::TPick> taken_;
    QList<std::int32_t> errors_;
    int tag_ = 0;
    int unit_ = 0;
};

TEST_F(AddressPickListTest, TheFirstRowsShowAtOnceAndTheRestFollowBetweenEvents)
{
    list_.Rows = 1;
    ASSERT_TRUE(list_.Refresh(typed()));
    EXPECT_EQ(listed(), 4) << "four screenfuls of one row come first";
    QElapsedTimer waited;
    waited.start();
    while (listed() < 10 && waited.elapsed() < 5000)
        QApplication::processEvents();
    EXPECT_EQ(listed(), 10);
    EXPECT_TRUE(errors_.isEmpty());
}

// Every space typed stands for any run of characters, a leading one too; the words otherwise
// match from the start of the address.
TEST_F(AddressPickListTest, EverySpaceTypedStandsForAnyCharacters)
{
    const QString tag = QString::number(tag_);
    const std::pair<QString, int> cases[] = {
        {QStringLiteral(" Кленова %1").arg(tag), 10},
        {QStringLiteral(" Кленова %1 05").arg(tag), 1},
        {QStringLiteral("  Кленова  %1 1").arg(tag), 2},
        {QStringLiteral("Кленова %1").arg(tag), 0},
        {QStringLiteral("Вул Кленова %1 1").arg(tag), 2},
    };
    for (const auto& [text, rows] : cases) {
        ASSERT_TRUE(list_.Refresh(text));
        QElapsedTimer waited;
        waited.start();
        while (listed() < rows && waited.elapsed() < 5000)
            QApplication::processEvents();
        EXPECT_EQ(listed(), rows) << text.toStdString();
    }
    // Spaces alone are no text: everything is listed.
    ASSERT_TRUE(list_.Refresh(QStringLiteral("   ")));
    EXPECT_GT(listed(), 0);
}

TEST_F(AddressPickListTest, TheRowTakenReachesTheCardWithItsUnit)
{
    edit_->setText(typed());
    edit_->setFocus();
    list_.Show();
    ASSERT_TRUE(list_.IsShown());
    QTest::keyClick(edit_, Qt::Key_Down);
    QTest::keyClick(edit_, Qt::Key_Return);
    EXPECT_FALSE(list_.IsShown());
    ASSERT_EQ(taken_.size(), 1u);
    EXPECT_EQ(taken_[0].AddressId.ToInt(), tag_ * 100 + 2);
    EXPECT_EQ(taken_[0].AdminUnitId.ToInt(), unit_);
    EXPECT_EQ(taken_[0].AdminUnitName, QStringLiteral("Подільський район"));
    EXPECT_EQ(edit_->text(), QStringLiteral("Вул. Кленова %1 02, ").arg(tag_));
}

TEST_F(AddressPickListTest, AClickOnAnotherFieldClosesTheListAndTheFocusStaysThere)
{
    auto* other = new QLineEdit(&window_);
    window_.layout()->addWidget(other);
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    edit_->setFocus();
    edit_->setText(typed());
    list_.Show();
    // Whatever the window system did with the list's showing has reached the window.
    QTest::qWait(50);
    ASSERT_TRUE(list_.IsShown());
    ASSERT_TRUE(window_.isActiveWindow());
    ASSERT_TRUE(edit_->hasFocus());
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_FALSE(list_.IsShown());
    EXPECT_TRUE(other->hasFocus());
    EXPECT_TRUE(taken_.empty());
    EXPECT_EQ(edit_->text(), typed());
}

TEST_F(AddressPickListTest, AFailedQueryIsShownAndOpensNothing)
{
    database_->Close();
    edit_->setText(typed());
    list_.Show();
    EXPECT_FALSE(list_.IsShown());
    EXPECT_EQ(errors_, QList<std::int32_t>{0xB000});
}

} // namespace
