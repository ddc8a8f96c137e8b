/*
 * Builds the controls of a register's quick filter box and keeps three collections of them for
 * later use. The date edits are gathered so that one mask reaches them all, the state boxes form a
 * ring in the order of their making, and each state box is tied to its picture label. makeBox
 * comes first, because the other makers take Box as the parent of what they create. Making a
 * control does not place it: the register does that through addLabelled, addStateBoxes or its own
 * layout calls.
 */
#include "registers/RegisterFilterBox.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "shell/Mainimages.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

QGridLayout* TRegisterFilterBox::makeBox(const QString& caption, const char* name)
{
    Box = new QGroupBox(caption);
    Box->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(Box);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(2);
    return grid;
}

TLazyEdit* TRegisterFilterBox::makeEdit(const char* name, const QString& hint, int width)
{
    auto* e = new TLazyEdit(Box);
    e->setObjectName(QString::fromLatin1(name));
    e->setToolTip(hint);
    e->setMaximumWidth(window_.ScaleValue(width));
    return e;
}

TLazyEdit* TRegisterFilterBox::makeDateEdit(const char* name, const QString& hint)
{
    TLazyEdit* e = makeEdit(name, hint, 80);
    // An edit made by makeEdit directly is not in this list, so SetDateMask passes it by.
    dateEdits_ << e;
    return e;
}

QLabel* TRegisterFilterBox::makeLabel(const QString& text, QWidget* names)
{
    auto* label = new QLabel(text, Box);
    label->setBuddy(names);
    return label;
}

void TRegisterFilterBox::addLabelled(QGridLayout* grid, const QString& caption, QWidget* control, int row, int column,
                                     int span)
{
    grid->addWidget(makeLabel(caption, control), row, column);
    grid->addWidget(control, row, column + 1, 1, span);
}

// Fills columns 0 to 5 of row 0, so a register's further controls start at row 1 or column 6.
void TRegisterFilterBox::addDateAndNumberRow(QGridLayout* grid, TLazyEdit* start, TLazyEdit* stop, TLazyEdit* number)
{
    const QString from = QStringLiteral("Дата з"), to = QStringLiteral("по");
    addLabelled(grid, from, start, 0, 0);
    addLabelled(grid, to, stop, 0, 2);
    NameRangeEnd(stop, from, to);
    addLabelled(grid, QStringLiteral("Номер"), number, 0, 4);
}

TLazyCheckBox* TRegisterFilterBox::makeStateBox(const char* name, const QString& hint, const char* picture)
{
    auto* b = new TLazyCheckBox(Box);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    // clicked is sent for the user's clicks but not for setChecked, so showing a stored filter
    // does not run the ring rule and stateBoxClicked does not call itself. The lambda holds this,
    // so the filter box object has to live as long as its state boxes can be clicked.
    QObject::connect(b, &QCheckBox::clicked, &window_, [this, b] { stateBoxClicked(b); });
    ring_ << b;
    auto* image = new QLabel(Box);
    image->setObjectName(QString::fromLatin1(name) + QStringLiteral("Image"));
    const int side = window_.ScaleValue(15);
    image->setFixedSize(side, side);
    image->setPixmap(ShellPicture(QString::fromLatin1(picture)).pixmap(side, side));
    image->setToolTip(hint);
    pictures_.insert(b, image);
    return b;
}

void TRegisterFilterBox::addStateBoxes(QBoxLayout* row, std::initializer_list<TLazyCheckBox*> boxes) const
{
    // The picture is looked up by box, so the boxes given here must come from makeStateBox.
    for (TLazyCheckBox* b : boxes) {
        row->addWidget(b);
        row->addWidget(pictures_.value(b));
    }
}

TLazyCheckBox* TRegisterFilterBox::makeOnlyCurrentDocumentsBox()
{
    auto* b = new TLazyCheckBox(Box);
    b->setObjectName(QStringLiteral("OnlyCurrentDocumentsBox"));
    b->setText(QStringLiteral("Тільки документи, спрямовані до виконання або прийняття рішень"));
    b->setToolTip(QStringLiteral("Відображати тільки ті документи, які спрямовані до виконання або прийняття рішень"));
    return b;
}

QToolButton* TRegisterFilterBox::makeTool(const char* name)
{
    auto* b = new QToolButton(Box);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(window_.ScaleValue(26), window_.ScaleValue(26));
    return b;
}

bool TRegisterFilterBox::checkDate(TLazyEdit* edit, TDateTime& date, bool silent)
{
    return CheckDateEdit(&window_, edit, &date, TAllowEmpty::Yes, nullptr, TClearTime::Yes, nullptr,
                         silent ? TSilent::Yes : TSilent::No);
}

bool TRegisterFilterBox::checkTerm(TLazyEdit* start, TLazyEdit* stop, TTerm& term)
{
    // A bad start ends the check before the stop is looked at, so the user gets one message at a
    // time. When the stop fails, term already holds the new start.
    return checkDate(start, term.StartTerm) && checkDate(stop, term.StopTerm);
}

void TRegisterFilterBox::readTexts(std::initializer_list<std::pair<TLazyEdit*, QString*>> texts)
{
    for (const auto& [edit, text] : texts)
        *text = edit->text().trimmed();
}

void TRegisterFilterBox::showTexts(std::initializer_list<std::pair<TLazyEdit*, const QString*>> texts)
{
    for (const auto& [edit, text] : texts)
        edit->setText(*text);
}

void TRegisterFilterBox::SetDateMask(const QString& mask)
{
    for (TLazyEdit* edit : dateEdits_)
        edit->SetEditMask(mask);
}

void TRegisterFilterBox::stateBoxClicked(TLazyCheckBox* box)
{
    for (TLazyCheckBox* b : ring_)
        if (b->isChecked())
            return;
    // Reached when the click left the whole ring unchecked. In a ring of three, clearing the last
    // box (index 2) gives (2 + 1) % 3 = 0 and checks the first; a ring of one gives (0 + 1) % 1 =
    // 0 and checks the same box again.
    ring_[(ring_.indexOf(box) + 1) % ring_.size()]->setChecked(true);
}
