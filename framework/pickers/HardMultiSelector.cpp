/*
 * Runs a row of check boxes for a list filter and keeps the list check box in step with the text
 * selection_. A click on that box, or the menu's edit item, runs EditSelection, which puts the
 * tick back, lets the dialog work on selection_ through a pointer and ends in ListEdited, where
 * OnChange is raised. SetData and SetSelection set the text without OnChange. ShowBox resizes the
 * group box and has PlaceRow lay out the remaining boxes. The event filter turns Enter on a check
 * box into a focus move.
 */
#include "framework/pickers/HardMultiSelector.h"

#include "framework/pickers/Dbmsr.h"
#include "framework/pickers/MultiDataSelectorForm.h"
#include "framework/foundation/Windowservice.h"
#include "platform/SysUtils.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include <exception>

namespace {

// The gap between neighbouring check boxes.
constexpr int kGap = 4;
constexpr int kBoxTop = 18;
constexpr int kBoxHeight = 17;

} // namespace

// ---- TCheckBoxSettings -----------------------------------------------------------------------

TCheckBoxSettings::TCheckBoxSettings(QCheckBox* checkBox)
    : checkBox_(checkBox), caption_(checkBox->text()), font_(checkBox->font()), hint_(checkBox->toolTip()),
      left_(checkBox->x()), showHint_(!checkBox->toolTip().isEmpty()), width_(checkBox->width())
{
}

void TCheckBoxSettings::SetCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    checkBox_->setText(caption);
}

void TCheckBoxSettings::SetFont(const QFont& font)
{
    font_ = font;
    checkBox_->setFont(font_);
}

void TCheckBoxSettings::SetHint(const QString& hint)
{
    if (hint == hint_)
        return;
    hint_ = hint;
    // The hint is kept while hints are off, and SetShowHint(true) displays it later. A check box
    // made without a tool tip starts with hints off.
    checkBox_->setToolTip(showHint_ ? hint : QString());
}

void TCheckBoxSettings::SetLeft(int left)
{
    if (left == left_)
        return;
    left_ = left;
    checkBox_->move(left, checkBox_->y());
}

void TCheckBoxSettings::SetShowHint(bool show)
{
    if (show == showHint_)
        return;
    showHint_ = show;
    checkBox_->setToolTip(show ? hint_ : QString());
}

void TCheckBoxSettings::SetWidth(int width)
{
    if (width == width_)
        return;
    width_ = width;
    checkBox_->resize(width, checkBox_->height());
}

// ---- TSelectorDialogSettings ---------------------------------------------------------------------

void TSelectorDialogSettings::SetHelpContext(int context) { helpContext_ = context < -1 ? -1 : context; }
void TSelectorDialogSettings::SetSelWinowHeight(int height) { selWinowHeight_ = height < 0 ? 0 : height; }
void TSelectorDialogSettings::SetSelWinowWidth(int width) { selWinowWidth_ = width < 0 ? 0 : width; }

// ---- TMultiSelectorBox -------------------------------------------------------------------------

TMultiSelectorBox::TMultiSelectorBox(QWidget* owner) : TLazyGroupBox(owner)
{
    // The design widths of the check boxes are those of the forms' small Tahoma.
    setFont(SmallFormFont(font()));
    popupMenu_ = new QMenu(this);
    editItem_ = popupMenu_->addAction(Dbmsr::_strEditCaption);
    editItem_->setStatusTip(Dbmsr::_strEditHint);
    editItem_->setToolTip(Dbmsr::_strEditHint);
    clearItem_ = popupMenu_->addAction(Dbmsr::_strClearCaption);
    clearItem_->setStatusTip(Dbmsr::_strClearHint);
    clearItem_->setToolTip(Dbmsr::_strClearHint);
    // EditSelection is pure virtual here. The lambdas call it only when an action fires, once the
    // derived object exists.
    connect(editItem_, &QAction::triggered, this, [this] { EditSelection(editItem_); });
    connect(clearItem_, &QAction::triggered, this, [this] { ClearSelection(clearItem_); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popupMenu_->popup(mapToGlobal(at)); });
}

TMultiSelectorBox::~TMultiSelectorBox() = default;

TLazyCheckBox* TMultiSelectorBox::MakeCheckBox(const char* name, const QString& caption, int left, int width,
                                               bool placed, TCheckBoxSettings*& settings)
{
    auto* box = new TLazyCheckBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setText(caption);
    box->setGeometry(left, kBoxTop, width, kBoxHeight);
    box->setContextMenuPolicy(Qt::NoContextMenu); // the box's menu serves its check boxes too
    box->installEventFilter(this);
    box->setVisible(placed);
    boxes_ << box;
    // Made after the caption and geometry are set, because the face copies them at this moment and
    // its setters skip a value equal to the copy.
    faces_.push_back(std::make_unique<TCheckBoxSettings>(box));
    settings = faces_.back().get();
    return box;
}

void TMultiSelectorBox::SetListCheckBox(TLazyCheckBox* box)
{
    listBox_ = box;
    connect(box, &QCheckBox::clicked, this, [this] {
        if (!clicksSuppressed_)
            EditSelection(listBox_);
    });
}

void TMultiSelectorBox::PlaceAfter(QCheckBox* box, const QCheckBox* after)
{
    // For a box at 10 that is 61 wide, the next one starts at 10 + 61 + 4 = 75.
    box->move(after->x() + after->width() + kGap, box->y());
}

void TMultiSelectorBox::Widen(const QCheckBox* box, bool wider)
{
    const int step = box->width() + kGap;
    resize(width() + (wider ? step : -step), height());
}

void TMultiSelectorBox::ShowBox(TLazyCheckBox* box, bool& shown, bool show)
{
    // A repeated call must stop here: the width changes by a step each time, so showing a shown
    // box would widen the group box twice.
    if (show == shown)
        return;
    if (show) {
        if (!Loading())
            Widen(box, true);
        box->show();
    } else {
        box->hide();
        Widen(box, false);
    }
    // Runs after show() or hide(), since both versions of PlaceRow read isHidden() to decide which
    // boxes take room.
    PlaceRow(box);
    shown = show;
}

void TMultiSelectorBox::PlaceRow(const TLazyCheckBox*)
{
    QCheckBox* previous = nullptr;
    for (QCheckBox* box : std::as_const(boxes_)) {
        // isHidden() tells whether the box itself was hidden, so the row can be laid out before
        // the form is on screen, when isVisible() is still false.
        if (box->isHidden())
            continue;
        if (previous)
            PlaceAfter(box, previous);
        previous = box;
    }
}

void TMultiSelectorBox::SetListChecked(bool checked)
{
    // The scope restores the earlier value, not false: when an OnChange handler calls SetData
    // while EditSelection still runs, clicks stay suppressed afterwards.
    const ClickSuppression suppressed(this);
    listBox_->setChecked(checked);
}

QWidget* TMultiSelectorBox::OwnerForm() const { return GetOwnerForm(parent()); }

void TMultiSelectorBox::GoToNextControl()
{
    if (OnCanSetNextControl) {
        bool allow = true;
        OnCanSetNextControl(this, allow);
        if (!allow)
            return;
    }
    // Once this handler is set it decides alone: when it names no control, or one that cannot take
    // focus, the focus stays and nextControl_ is not tried.
    if (OnGetNextControl) {
        QWidget* next = nullptr;
        OnGetNextControl(this, next);
        if (next && rz::lazy::CanTakeFocus(next))
            next->setFocus(Qt::TabFocusReason);
        return;
    }
    if (nextControl_ && rz::lazy::CanTakeFocus(nextControl_))
        nextControl_->setFocus(Qt::TabFocusReason);
}

void TMultiSelectorBox::BoxKeyDown(QObject* sender, int key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    if (!EnterStaysInBox(sender))
        GoToNextControl();
}

bool TMultiSelectorBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && boxes_.contains(qobject_cast<QCheckBox*>(watched))) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            BoxKeyDown(watched, key->key(), key->modifiers());
            // Enter is consumed even when the focus stays, so the check box does not handle it and
            // Qt does not pass it up to the form.
            return true;
        }
    }
    return TLazyGroupBox::eventFilter(watched, event);
}

void TMultiSelectorBox::SetSelection(const QString& selection)
{
    if (selection == selection_)
        return;
    selection_ = selection;
    SetListChecked(!selection_.isEmpty());
}

bool TMultiSelectorBox::ClearingAgreed() const
{
    // An unticked list check box ends this without a question. No is the default button, so Enter
    // alone clears nothing.
    return selectorBox_->isChecked()
           && ShowMessageBox(OwnerForm(), Dbmsr::_strClearWarning, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

void TMultiSelectorBox::ClearSelection(QObject*)
{
    if (ClearingAgreed())
        ClearData();
}

void TMultiSelectorBox::ListEdited(bool changed)
{
    if (!changed && selectorBox_->isChecked() == !selection_.isEmpty())
        return;
    // Set before OnChange, so the handler finds the tick and selection_ in agreement.
    selectorBox_->setChecked(!selection_.isEmpty());
    if (changed && OnChange)
        OnChange(this);
}

// ---- THardMultiSelector ----------------------------------------------------------------------

THardMultiSelector::THardMultiSelector(QWidget* owner) : TMultiSelectorBox(owner)
{
    resize(158, 42);
    // The placed arguments agree with showEmpty_, showAll_ and showOther_, which start false:
    // ShowBox acts only when the flag and the request differ.
    selectorBox_ = MakeCheckBox("SelectorBox", Dbmsr::_strItemsList, 10, 61, true, selectorSettings_);
    emptyBox_ = MakeCheckBox("EmptyBox", Dbmsr::_strItemsEmpty, 74, 63, false, emptySettings_);
    allBox_ = MakeCheckBox("AllBox", Dbmsr::_strItemsAll, 74, 35, false, allSettings_);
    excludeBox_ = MakeCheckBox("ExcludeBox", Dbmsr::_strItemsExclude, 74, 79, true, excludeSettings_);
    otherBox_ = MakeCheckBox("OtherBox", Dbmsr::_strItemsOther, 156, 46, false, otherSettings_);
    SetListCheckBox(selectorBox_);
}

void THardMultiSelector::SetShowEmptyCheckBox(bool show) { ShowBox(emptyBox_, showEmpty_, show); }
void THardMultiSelector::SetShowAllCheckBox(bool show) { ShowBox(allBox_, showAll_, show); }
void THardMultiSelector::SetShowOtherCheckBox(bool show) { ShowBox(otherBox_, showOther_, show); }

void THardMultiSelector::PlaceRow(const TLazyCheckBox* changed)
{
    // Only the check boxes after the changed one move: a left the form stored for any other
    // stays, and "Порожні" and "Всі" keep their own lefts when they appear.
    if (changed == emptyBox_ || changed == allBox_) {
        // beforeAll is the nearest shown box left of "Всі". From the constructor's sizes, showing
        // "Порожні" (at 74, 63 wide) puts "Всі" and "Виключити" at 141 and "Інше" at 224; showing
        // "Всі" (35 wide) next moves "Виключити" to 180 and "Інше" to 263.
        QCheckBox* beforeAll = emptyBox_->isHidden() ? selectorBox_ : emptyBox_;
        // Moved even while hidden, so it is already in place when it is shown later.
        if (changed == emptyBox_)
            PlaceAfter(allBox_, beforeAll);
        PlaceAfter(excludeBox_, allBox_->isHidden() ? beforeAll : allBox_);
    }
    // A hidden "Інше" takes its room with it and moves nothing.
    if (changed != otherBox_ || !otherBox_->isHidden())
        PlaceAfter(otherBox_, excludeBox_);
}

void THardMultiSelector::SetIBDatabase(TIBDatabase* database)
{
    database_ = database;
    databaseSet_ = database != nullptr;
}

THardMultiSelectorData THardMultiSelector::GetData() const
{
    // Default construction fills CaseSensitive from GetCaseSensitiveSearch(); no check box holds
    // that switch, and SetData does not take it over.
    THardMultiSelectorData data;
    data.AllValues = allBox_->isChecked();
    data.Empty = emptyBox_->isChecked();
    data.Exclude = excludeBox_->isChecked();
    data.OtherCheck = otherBox_->isChecked();
    data.Selection = selection_;
    return data;
}

void THardMultiSelector::SetData(const THardMultiSelectorData& data)
{
    SetAllChecked(data.AllValues);
    SetSelection(data.Selection);
    SetEmptyChecked(data.Empty);
    SetExcludeChecked(data.Exclude);
    SetOtherChecked(data.OtherCheck);
}

void THardMultiSelector::SetAllChecked(bool checked) { allBox_->setChecked(checked); }
void THardMultiSelector::SetEmptyChecked(bool checked) { emptyBox_->setChecked(checked); }
void THardMultiSelector::SetExcludeChecked(bool checked) { excludeBox_->setChecked(checked); }
void THardMultiSelector::SetOtherChecked(bool checked) { otherBox_->setChecked(checked); }

void THardMultiSelector::EditSelection(QObject*)
{
    // A click toggles the list check box; it only ever shows whether keys are chosen.
    const ClickSuppression suppressed(this);
    selectorBox_->setChecked(!selection_.isEmpty());

    if (!databaseSet_)
        return;
    QWidget* form = OwnerForm();
    if (!form)
        return;

    // The dialog receives a pointer to selection_ itself, so a copy is needed to tell afterwards
    // whether the list changed.
    const QString before = selection_;
    try {
        for (;;) {
            // Each round makes a new dialog on the present selection_. ClosedByReset is read after
            // Execute() returns, so the dialog object must outlive that call.
            auto* dialog = CreateDBExtForm<TMultiDataSelectorForm>(form, database_, transaction_, this, &selection_);
            dialog->Execute();
            if (!dialog->ClosedByReset)
                break;
        }
    } catch (const std::exception& error) {
        ShowErrorMessage(form, error);
    }

    // Reached after a caught exception too, so the tick and OnChange follow whatever selection_
    // holds by then.
    ListEdited(selection_ != before);
}

void THardMultiSelector::ClearData() { SetData(THardMultiSelectorData()); }

bool THardMultiSelector::EnterStaysInBox(QObject* sender)
{
    if (sender != selectorBox_)
        return false;
    // With keys chosen, Enter steps to the first shown of "Всі", "Порожні" and "Виключити", in
    // that order and not from left to right.
    if (selectorBox_->isChecked()) {
        QCheckBox* next = !allBox_->isHidden() ? allBox_ : !emptyBox_->isHidden() ? emptyBox_ : excludeBox_;
        next->setFocus(Qt::TabFocusReason);
        return true;
    }
    // With "Інше" shown, Enter on a clear list check box leaves the focus where it is.
    return !otherBox_->isHidden();
}
