/*
 * Builds the repeated pieces of a settings page from plain Qt widgets. AddLabelledRow appends to
 * the page's existing layout, so the page must already have a QVBoxLayout. ScrolledPage wraps a
 * page and PageOfScroller gets it back from the wrapper.
 */
#include "settings/SettingsPageParts.h"

#include "framework/forms/EntryControls.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QScrollArea>
#include <QSpinBox>
#include <QWidget>

namespace {

class TCountUpDown : public QSpinBox {
public:
    TCountUpDown(QWidget* parent, int typedLength) : QSpinBox(parent), typedLength_(typedLength) {}

protected:
    // Runs on each edit of the text. With typedLength 2 and a range up to 500, the arrows may
    // reach 100 and "100" passes because it equals the current value's text, while typing "250" is
    // refused. A minus sign counts as a character.
    QValidator::State validate(QString& input, int& pos) const override
    {
        // The number the arrows put there is no typing; a longer text typed over it is refused.
        if (input.size() > typedLength_ && input != textFromValue(value()))
            return QValidator::Invalid;
        return QSpinBox::validate(input, pos);
    }

private:
    int typedLength_;
};

} // namespace

QLabel* AddLabelledRow(QWidget* page, const QString& label, QWidget* control)
{
    auto* row = new QHBoxLayout;
    QLabel* buddy = label.isEmpty() ? nullptr : BuddyLabel(page, label, control);
    if (buddy)
        row->addWidget(buddy);
    row->addWidget(control, 1);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
    return buddy;
}

QSpinBox* NewCountUpDown(QWidget* page, int low, int high, int typedLength)
{
    auto* count = new TCountUpDown(page, typedLength);
    count->setRange(low, high);
    return count;
}

void SetEnabledLook(QWidget* control, bool enabled)
{
    control->setEnabled(enabled);
    QPalette palette = control->palette();
    // The colour comes from the application's palette, not the control's own, so enabling again
    // brings the normal background back after a greyed state.
    palette.setColor(QPalette::Base, QApplication::palette().color(enabled ? QPalette::Base : QPalette::Button));
    control->setPalette(palette);
}

QScrollArea* ScrolledPage(QWidget* page)
{
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("PageScroller") + page->property("Tag").toString());
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    // The page only holds the entries: Tab and the dialog's first entry go to them.
    scroller->setFocusPolicy(Qt::NoFocus);
    // The scroll area now owns the page and itself has no parent, so the caller must place it.
    scroller->setWidget(page);
    return scroller;
}

QWidget* PageOfScroller(QWidget* scroller)
{
    // A null or another kind of widget gives null, as the cast fails.
    auto* area = qobject_cast<QScrollArea*>(scroller);
    return area ? area->widget() : nullptr;
}
