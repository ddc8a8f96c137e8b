/*
 * Builds entry controls with their labels and sets up what surrounds them: grid places, tab order,
 * widths and length limits. PlaceCaptioned and PlaceRange both make their labels through
 * BuddyLabel, and PlaceRange leaves the accessible name of its second entry to NameRangeEnd. The
 * date and time widths share one measuring helper.
 */
#include "framework/forms/EntryControls.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "platform/SysUtils.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

TLazyEdit* NewCentredEdit(QWidget* parent, const char* name, const QString& hint)
{
    auto* edit = new TLazyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        edit->setToolTip(hint);
    edit->SetAlignment(taCenter);
    return edit;
}

QSpinBox* NewUpDown(QWidget* parent, const char* name, int minimum, int maximum, int position)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, maximum);
    // The range must be set first: a new spin box goes from 0 to 99 and would clamp a position of
    // 150 to 99.
    box->setValue(position);
    box->setAlignment(Qt::AlignCenter);
    // Read-only on the box itself would stop its arrows too.
    box->findChild<QLineEdit*>()->setReadOnly(true);
    return box;
}

TLazyComboBox* NewItemsBox(QWidget* parent, const char* name, const QString& items, const QString& hint)
{
    auto* box = new TLazyComboBox(parent, TComboStyle::DropDownList);
    box->setObjectName(QString::fromLatin1(name));
    // Carriage returns are dropped, so "A\r\nB" gives the items "A" and "B". A line break at the
    // end of the text would add an empty last item.
    box->addItems(QString(items).remove(u'\r').split(u'\n'));
    box->setCurrentIndex(0);
    if (!hint.isEmpty())
        box->setToolTip(hint);
    return box;
}

QLabel* BuddyLabel(QWidget* parent, const QString& caption, QWidget* buddy, const QString& name)
{
    auto* label = new QLabel(caption, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

QLabel* PlaceCaptioned(QGridLayout* grid, QWidget* parent, const QString& caption, QWidget* control, int row,
                       int column, int span)
{
    QLabel* label = BuddyLabel(parent, caption, control);
    grid->addWidget(label, row, column, 1, span);
    // Each captioned control takes two grid rows, so the next one below it starts at row + 2.
    grid->addWidget(control, row + 1, column, 1, span);
    return label;
}

void PlaceRange(QHBoxLayout* row, QWidget* parent, const QString& startCaption, QWidget* start,
                const QString& endCaption, QWidget* end)
{
    row->addWidget(BuddyLabel(parent, startCaption, start));
    row->addWidget(start);
    // This label has no buddy, so the end entry gets its name from NameRangeEnd below.
    row->addWidget(new QLabel(endCaption, parent));
    row->addWidget(end);
    NameRangeEnd(end, startCaption, endCaption);
}

void NameRangeEnd(QWidget* end, const QString& startCaption, const QString& endCaption)
{
    QString caption = startCaption.trimmed();
    const qsizetype lastWord = caption.lastIndexOf(u' ');
    // In "Термін з" the last space is at 6, so the first 7 characters, "Термін ", are kept and
    // "по" follows. A caption of one word has nothing to replace: "Дата" with "по" gives "Дата
    // по".
    caption = (lastWord > 0 ? caption.left(lastWord + 1) : caption + u' ') + endCaption.trimmed();
    end->setAccessibleName(caption);
}

void ChainTabOrder(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        // Qt orders tab stops pair by pair, so A, B, C become A to B, then B to C; the first
        // control has no predecessor.
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

namespace {
void fitWidth(const TDBExtForm& form, std::initializer_list<QWidget*> entries, const QString& longest)
{
    // Measured in each entry's own font, so the fonts should be set before this is called.
    for (QWidget* entry : entries)
        entry->setMinimumWidth(entry->fontMetrics().horizontalAdvance(longest) + form.ScaleValue(16));
}
} // namespace

void FitDateWidth(const TDBExtForm& form, std::initializer_list<QWidget*> entries)
{
    // The day and the month both have two digits, so a format without leading zeros still gives
    // its full length.
    fitWidth(form, entries, DateToStr(EncodeDate(2000, 12, 28)));
}

void FitTimeWidth(const TDBExtForm& form, std::initializer_list<QWidget*> entries)
{
    // Hours, minutes and seconds all have two digits here, for the same reason as in the date.
    fitWidth(form, entries, TimeToStr(EncodeTime(20, 58, 58, 0)));
}

void ShowTextWhole(QLineEdit* edit, const QString& text, int limit)
{
    // The limit is raised before the text is set, because setText cuts to the current maximum.
    // With a limit of 50, a text of 60 characters sets the maximum to 60, and one of 20 leaves it
    // at 50.
    edit->setMaxLength(std::max(limit, int(text.size())));
    edit->setText(text);
}

void ShowTextWhole(TLazyMemo* memo, const QString& text, int limit)
{
    memo->SetMaxLength(std::max(limit, int(text.size())));
    memo->setPlainText(text);
}
