#include "platform/GroupBoxFrameStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// Puts the application's style back as the program draws, whatever a test set.
struct StyleBack {
    ~StyleBack() { platform::UseWidgetStyle(QStringLiteral("fusion")); }
};

// How two pictures differ: the pixels that differ and the largest difference of a channel.
struct Difference {
    int pixels = 0;
    int most = 0;
};

Difference compare(const QImage& a, const QImage& b)
{
    Difference d;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    if (x.size() != y.size())
        return {x.width() * x.height(), 255};
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            if (p == q)
                continue;
            ++d.pixels;
            d.most = std::max({d.most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                               std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return d;
}

// The picture of the window as Fusion itself draws it, and as the program's style does.
std::pair<QImage, QImage> bothWays(const std::function<QImage()>& picture)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    const QImage fusion = picture();
    platform::UseWidgetStyle(QStringLiteral("fusion"));
    const QImage ours = picture();
    return {fusion, ours};
}

} // namespace

TEST(GroupBoxFrameStyle, FramesLookAsFusionDrawsThemAtEverySizeAndCover)
{
    StyleBack back;
    struct Case {
        const char* title;
        QSize size;
        bool checkable;
        bool list; // a list covering most of the box, as the registers' lists do
    };
    const Case cases[] = {
        {"Перелік підзвітних установ", {1054, 751}, false, true},
        {"Категорії", {200, 850}, false, true},
        {"Фільтр", {1054, 93}, false, false},
        {"", {300, 120}, false, false},
        {"", {420, 300}, false, true},
        {"Позначена", {260, 140}, true, false},
        {"Мала", {40, 30}, false, false}, // smaller than the picture's corners: the base draws
        {"Вузька", {13, 200}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + std::to_string(c.size.width()) + "x" +
                     std::to_string(c.size.height()));
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* box = new QGroupBox(QString::fromUtf8(c.title));
        box->setCheckable(c.checkable);
        box->setMinimumSize(c.size);
        box->setMaximumSize(c.size);
        auto* inner = new QVBoxLayout(box);
        if (c.list) {
            auto* list = new QTableWidget(30, 3);
            inner->addWidget(list);
        } else {
            inner->addWidget(new QLineEdit(QStringLiteral("%")));
            inner->addWidget(new QCheckBox(QStringLiteral("Пасивні")));
        }
        layout->addWidget(box);
        window.show();
        QApplication::processEvents();
        const auto [fusion, ours] = bothWays([&] {
            QApplication::processEvents();
            return window.grab().toImage();
        });
        const Difference d = compare(fusion, ours);
        // Fusion's own stretched drawing moves its outer lines by one level with the clip.
        EXPECT_LE(d.most, 1);
        EXPECT_LE(d.pixels, 2 * (c.size.width() + c.size.height()));
    }
}

TEST(GroupBoxFrameStyle, UnderAPainterThatScalesFadesOrStandsBetweenPixelsTheFrameLooksAsFusionDrawsIt)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    std::unique_ptr<QStyle> ours(platform::CreateWidgetStyle(QStringLiteral("fusion")));
    QGroupBox box(QStringLiteral("Перелік"));
    box.resize(300, 200);
    const auto frame = [&](QStyle* style, const std::function<void(QPainter&)>& prepare) {
        QImage image(620, 420, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        prepare(p);
        QStyleOptionFrame option;
        option.initFrom(&box);
        option.rect = box.rect();
        style->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &p, &box);
        return image;
    };
    const std::function<void(QPainter&)> painters[] = {
        [](QPainter& p) { p.scale(2, 2); },          // a screen of twice the pixels
        [](QPainter& p) { p.setOpacity(0.5); },      // a faded picture
        [](QPainter& p) { p.translate(0.5, 0.25); }, // between pixels
        [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); },
    };
    for (const auto& prepare : painters)
        EXPECT_EQ(compare(frame(fusion.get(), prepare), frame(ours.get(), prepare)).pixels, 0);
    // A plain painter gets the laid pieces, within a level of Fusion's stretched ones.
    const auto plain = [](QPainter&) {};
    const Difference d = compare(frame(fusion.get(), plain), frame(ours.get(), plain));
    EXPECT_LE(d.most, 1);
}

TEST(GroupBoxFrameStyle, TheStyleKeepsItsBaseName)
{
    StyleBack back;
    platform::UseWidgetStyle(QStringLiteral("Fusion"));
    EXPECT_EQ(platform::WidgetStyleName(), QStringLiteral("fusion"));
    EXPECT_NE(QApplication::style()->name(), QStringLiteral("fusion")); // drawn through the wrapping
    platform::UseWidgetStyle(QStringLiteral("Windows"));
    EXPECT_EQ(platform::WidgetStyleName(), QStringLiteral("windows"));
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("windows")); // another base as it is
    platform::UseWidgetStyle(QStringLiteral("no such style"));
    EXPECT_EQ(platform::WidgetStyleName(), QStringLiteral("windows"));
    std::unique_ptr<QStyle> none(platform::CreateWidgetStyle(QStringLiteral("no such style")));
    EXPECT_EQ(none, nullptr);
}
