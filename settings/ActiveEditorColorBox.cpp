/*
 * Fills a combo box with named colours and converts between its entries and the colour values kept
 * in the settings. The names and colors_ share one index, so entry i means the same in both. Two
 * entries stand for system colours and keep their special values instead of a painted RGB. The
 * last entry holds a colour picked by the user, and previousIndex_ is the way back when that
 * choice is cancelled.
 */
#include "settings/ActiveEditorColorBox.h"

#include "platform/ResourceString.h"

#include <QColorDialog>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {

#define RS(text) ResourceString("ApplicationSettingsEditor", text)
const ResourceString _strColorNames = RS("Білий\nЧервоний\nКоричневий\nЖовтогарячий\nКораловий\nЯсно-коричневий\n"
                                         "Ясно-жовтий\nЖовтий\nЯсно-зелений\nЗелений\nЯсно-бірюзовий\nЦіан\n"
                                         "Блідо-голубий\nГолубий\nСиній\nІндиго\nРожевий\nФуксиновий\nБлідо-ліловий\n"
                                         "Фон вікна\nФон підказки\nІнший");
#undef RS

constexpr TColorValue clWindowValue = 0xFF000005;
constexpr int kWindowEntry = 19;
constexpr int kInfoEntry = 20;
constexpr int kOtherColor = 21;

// The painted colours of entries 0 to 18.
const QRgb kEntryColors[] = {0xFFFFFF, 0xFF0000, 0x993300, 0xFF9900, 0xFF8080, 0xCC9966, 0xFFFF99, 0xFFFF00,
                             0xCCFFCC, 0x00FF00, 0xCCFFFF, 0x00FFFF, 0x99CCFF, 0x3366FF, 0x0000FF, 0x333399,
                             0xFF99CC, 0xFF00FF, 0xCC99FF};

// Red goes to the low byte and blue to the third, the reverse of QRgb: the entry 0xFF9900 becomes
// 0x0099FF.
TColorValue toValue(const QColor& color)
{
    return TColorValue(color.red()) | (TColorValue(color.green()) << 8) | (TColorValue(color.blue()) << 16);
}

// A 13 x 13 square with a black frame, filled with the colour.
QIcon colorImage(const QColor& color)
{
    QPixmap pixmap(13, 13);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.fillRect(1, 1, 11, 11, color);
    return QIcon(pixmap);
}

} // namespace

TActiveEditorColorBox::TActiveEditorColorBox(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("ActiveEditorColorBox"));
    const QStringList names = _strColorNames.Lines();
    for (int i = 0; i < names.size(); ++i) {
        const QColor color = i < kWindowEntry ? QColor(kEntryColors[i])
                             : i == kWindowEntry ? ColorValueToColor(clWindowValue)
                             : i == kInfoEntry   ? ColorValueToColor(clInfoBk)
                                                 : QColor(Qt::white);
        colors_ << color;
        addItem(colorImage(color), names.at(i));
    }
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so ShowColor can
    // select the last entry without opening the colour dialog.
    connect(this, &QComboBox::activated, this, [this](int i) { entryActivated(i); });
}

TColorValue TActiveEditorColorBox::EditorColor(int index) const
{
    if (index == kWindowEntry)
        return clWindowValue;
    if (index == kInfoEntry)
        return clInfoBk;
    return toValue(colors_.value(index, Qt::white));
}

void TActiveEditorColorBox::SetOtherColor(const QColor& color)
{
    colors_[kOtherColor] = color;
    setItemIcon(kOtherColor, colorImage(color));
}

void TActiveEditorColorBox::ShowColor(TColorValue value)
{
    int found = kOtherColor;
    // Kept values are compared, not painted ones, so a stored system value finds its own entry
    // even when it paints like another.
    for (int i = 0; i < kOtherColor; ++i)
        if (EditorColor(i) == value) {
            found = i;
            break;
        }
    if (found == kOtherColor)
        SetOtherColor(ColorValueToColor(value));
    setCurrentIndex(found);
    previousIndex_ = found;
}

void TActiveEditorColorBox::entryActivated(int index)
{
    if (index == kOtherColor) {
        const QColor previous = ColorValueToColor(EditorColor(previousIndex_));
        QColorDialog::setCustomColor(0, previous);
        // White is what the constructor gives this entry and counts as not chosen yet, so the
        // dialog then starts from the colour shown before.
        const QColor start = colors_[kOtherColor] == QColor(Qt::white) ? previous : colors_[kOtherColor];
        const QColor chosen = QColorDialog::getColor(start, window());
        if (chosen.isValid())
            SetOtherColor(chosen);
        else
            setCurrentIndex(previousIndex_);
    }
    previousIndex_ = currentIndex();
}
