// The grid's columns scale with their window: designed in 96-dpi pixels, shown at the screen's
// resolution and saved in design pixels again, so a layout keeps its widths when it moves
// between screens. The other resolution is a second process of this program on an offscreen
// screen of 120 dots per inch.
#include "framework/forms/DBExtForm.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "support/FormTestSupport.h"
#include "support/ScreenProbe.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

const QString kWidenedPath = QStringLiteral("Software\\RzGridScaleTests\\Widened");
const QString kFreshPath = QStringLiteral("Software\\RzGridScaleTests\\Fresh");

// A register whose grid is declared in design pixels: 100, 40 and 64 wide.
class ScaledRegister : public TDBExtForm {
public:
    explicit ScaledRegister(QString path)
        : TDBExtForm(nullptr, false, nullptr, nullptr, -1, false, nullptr), path_(std::move(path))
    {
        Grid = new TDBExtGrid(this);
        Grid->DefaultSettingsPath = QStringLiteral("Grid");
        TDBExtGridColumn* name = Grid->AddColumn(QStringLiteral("NAME"), QStringLiteral("Ім'я"), {}, 100);
        name->MinWidth = 40;
        name->MaxWidth = 400;
        Grid->AddColumn(QStringLiteral("N"), QStringLiteral("N"), {}, 40);
        Grid->AddColumn(QStringLiteral("TERM"), QStringLiteral("Термін"), {}, 64);
    }
    QString GetSettingsPath(bool) override { return path_; }
    void SetSettings(const TDBExtFormSettings&) override
    {
        SaveFlags |= sfGridColumns;
    }

    std::vector<int> Widths() const
    {
        std::vector<int> widths;
        for (int i = 0; i < Grid->Columns().Count(); ++i)
            widths.push_back(Grid->Columns()[i]->Width());
        return widths;
    }
    TDBExtGrid* Grid;

private:
    QString path_;
};

std::vector<int> StoredWidths(const QString& path)
{
    testsupport::TempRegistry::forgetTrees();
    auto store = formtest::StoreAt(path + QStringLiteral("\\Grid"), false);
    if (!store)
        return {};
    std::vector<std::int16_t> sizes(3);
    store->ReadBinaryData(QStringLiteral("CSize"), sizes.data(), 6);
    return {sizes.begin(), sizes.end()};
}

QString Joined(const std::vector<int>& widths)
{
    QStringList parts;
    for (int w : widths)
        parts << QString::number(w);
    return parts.join(u',');
}

TEST(GridScaling, ColumnsScaleByRunningTotalsWithoutAccumulatedRounding)
{
    struct Case {
        std::vector<int> widths;
        int multiplier, divisor;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{33, 33, 33, 33}, 3, 2, {50, 49, 50, 49}},  // 132 becomes 198
        {{33, 33, 33, 33}, 120, 96, {41, 42, 41, 41}}, // 132 becomes 165
        {{100, 40, 64}, 120, 96, {125, 50, 80}},
        {{125, 50, 80}, 96, 120, {100, 40, 64}},
        {{100, 40}, 96, 96, {100, 40}},
    };
    for (const Case& c : cases) {
        QWidget owner;
        auto* grid = new TDBExtGrid(&owner);
        int total = 0;
        for (int w : c.widths) {
            grid->AddColumn(QStringLiteral("F%1").arg(grid->Columns().Count()), {}, {}, w);
            total += w;
        }
        grid->Columns()[0]->MinWidth = 20;
        grid->Columns()[0]->MaxWidth = 0; // no bound stays no bound
        grid->ChangeScale(c.multiplier, c.divisor);
        std::vector<int> widths;
        int sum = 0;
        for (int i = 0; i < grid->Columns().Count(); ++i) {
            widths.push_back(grid->Columns()[i]->Width());
            sum += widths.back();
            EXPECT_EQ(grid->columnWidth(i), widths.back()) << "the view follows the column";
        }
        EXPECT_EQ(widths, c.expected) << c.multiplier << "/" << c.divisor;
        EXPECT_EQ(sum, MulDiv(total, c.multiplier, c.divisor));
        EXPECT_EQ(grid->Columns()[0]->MinWidth, MulDiv(20, c.multiplier, c.divisor));
        EXPECT_EQ(grid->Columns()[0]->MaxWidth, 0);
    }
}

// The second process: opens both registers on its screen, prints what it shows, and closes
// them, which saves their layouts.
TEST(GridScaling, DISABLED_Probe)
{
    std::cout << "PPI " << ScreenPixelsPerInch() << std::endl;
    formtest::DefaultSettingsScope defaults;
    DefaultFormSettings.AutoCentering = false;
    for (const QString& path : {kWidenedPath, kFreshPath}) {
        auto* form = CreateDBExtForm<ScaledRegister>(path);
        std::cout << "SHOWN " << Joined(form->Widths()).toStdString() << std::endl;
        form->close();
        formtest::ProcessReleases();
    }
}

TEST(GridScaling, ALayoutMovedBetweenScreensKeepsItsWidths)
{
    if (ScreenPixelsPerInch() != 96)
        GTEST_SKIP() << "this process must run on a screen of 96 pixels per inch";
    testsupport::TempRegistry registry;
    formtest::DefaultSettingsScope defaults;
    DefaultFormSettings.AutoCentering = false;

    // At 96 dpi the design widths are the screen's; the user widens the first column.
    auto* form = CreateDBExtForm<ScaledRegister>(kWidenedPath);
    EXPECT_EQ(form->Widths(), (std::vector<int>{100, 40, 64}));
    form->Grid->Columns()[0]->SetWidth(152);
    form->close();
    formtest::ProcessReleases();
    EXPECT_EQ(StoredWidths(kWidenedPath), (std::vector<int>{152, 40, 64}));

    // The same hives on a screen of 120 dpi.
    const testsupport::TScreenProbe probe =
        testsupport::RunOnScreen(1600, 900, 120, QStringLiteral("GridScaling.DISABLED_Probe"));
    ASSERT_TRUE(probe.Finished);
    ASSERT_EQ(probe.ExitCode, 0);
    const QString& out = probe.Output;
    ASSERT_TRUE(out.contains(QStringLiteral("PPI 120"))) << out.toStdString();
    // The widened layout at 120 dpi, then a window with no saved layout: 100 shows as 125.
    EXPECT_TRUE(out.contains(QStringLiteral("SHOWN 190,50,80\n"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("SHOWN 125,50,80\n"))) << out.toStdString();

    // Saved there in design pixels, and the same on this screen again.
    EXPECT_EQ(StoredWidths(kWidenedPath), (std::vector<int>{152, 40, 64}));
    EXPECT_EQ(StoredWidths(kFreshPath), (std::vector<int>{100, 40, 64}));
    form = CreateDBExtForm<ScaledRegister>(kFreshPath);
    EXPECT_EQ(form->Widths(), (std::vector<int>{100, 40, 64}));
    delete form;
}

} // namespace
