/*
 * Runs lookup windows modally and builds the parts they share. RunLookUpWindow owns a window from
 * the moment make returns it until it deletes it, and goes round again while the window reports
 * ClosedByReset. The builders scale design pixels through the window and leave placement to
 * TControlAnchors objects: SetPickerFrame makes the one for the window itself, and the filter box
 * gets its own. They only hand back controls and actions; what the actions do is for the window to
 * connect. TLookUpFilterTimer ignores changes until Armed is set.
 */
#include "framework/pickers/LookUpFormParts.h"

#include "framework/pickers/DirectoryLookUp.h"

#include "framework/forms/ControlAnchors.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtColumnLists.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <exception>

namespace {

const ResourceString _strFilterBoxDBC{"LookUpForms", "Фільтр"};
const ResourceString _strFilterLabel{"LookUpForms", "Знайти"};
const ResourceString _strSelectCaption{"LookUpForms", "Прийняти"};
const ResourceString _strCancelCaption{"LookUpForms", "Скасувати"};
const ResourceString _strAutoRefreshCaption{"LookUpForms", "Автоматичне обновлення"};
const ResourceString _strAutoRefreshHint{"LookUpForms", "Автоматичне обновлення даних при зміні умов пошуку"};

} // namespace

namespace rz::pickers {

std::int32_t RunLookUpWindow(TDBExtForm*& lookUpForm, const std::function<TDBExtForm*()>& make,
                             const std::function<void(TDBExtForm*, std::int32_t)>& closed)
{
    for (;;) {
        // Execute runs an event loop in which the window can be destroyed. The QPointer then turns
        // null, so the reset check and closed are skipped, the delete does nothing and the result
        // is still answered.
        QPointer<TDBExtForm> window = make();
        std::int32_t result = 0;
        bool reset = false;
        try {
            lookUpForm = window;
            result = window->Execute();
            // Cleared before closed runs, so closed reaches the window through its argument and
            // not through lookUpForm.
            lookUpForm = nullptr;
            if (window) {
                // Read now, because the window is deleted before the loop decides whether to go
                // round again.
                reset = window->ClosedByReset;
                if (!reset && closed)
                    closed(window, result);
            }
        } catch (...) {
            // Also reached when closed raises, not just when the show does; either way the window
            // is freed before the error goes on to the caller.
            lookUpForm = nullptr;
            delete window.data();
            throw;
        }
        // The window has only asked to be freed; it goes now, before the lookup reads its query.
        delete window.data();
        if (!reset)
            return result;
    }
}

TLookUpFilterTimer::TLookUpFilterTimer(QWidget* window, TFire fire)
    : QTimer(window), window_(window), fire_(std::move(fire))
{
    setObjectName(QStringLiteral("FilterChangeTimer"));
    setSingleShot(true);
    connect(this, &QTimer::timeout, this, [this] {
        stop();
        // The last sender may have been destroyed while the timer ran; the QPointer then hands
        // null to fire_, which must be ready for it.
        RunUserAction(window_, [this] { fire_(lastSender_.data()); });
    });
}

void TLookUpFilterTimer::Change(QObject* sender)
{
    if (!Armed)
        return;
    // Stopping and starting begins the interval anew: with 500 ms, changes at 0 and 300 ms lead to
    // one call at 800 ms.
    stop();
    lastSender_ = sender;
    start();
}

TLookUpFilterBox BuildLookUpFilterBox(TDBExtForm* window, QWidget* parent, TControlAnchors* anchors,
                                      const TLookUpFilterDesign& design)
{
    const auto R = [window](int left, int top, int width, int height) {
        return window->ScaleRect(left, top, width, height);
    };
    TLookUpFilterBox controls;
    controls.FilterBox = new TLazyGroupBox(parent);
    controls.FilterBox->setObjectName(QStringLiteral("FilterBox"));
    controls.FilterBox->setTitle(_strFilterBoxDBC);
    controls.FilterBox->setGeometry(R(design.Box.x(), design.Box.y(), design.Box.width(), design.Box.height()));
    anchors->Set(controls.FilterBox, akLeft | akTop | akRight);
    // The box's children follow the box, not the window, so they need anchors of their own.
    // FitCheckBoxToCaption looks this object up as a direct child of the box, so it must stay
    // parented there.
    auto* inner = new TControlAnchors(controls.FilterBox);

    controls.FilterLabel = new QLabel(_strFilterLabel, controls.FilterBox);
    controls.FilterLabel->setObjectName(QStringLiteral("FilterLabel"));
    controls.FilterLabel->adjustSize();
    controls.FilterLabel->move(window->ScaleValue(10), window->ScaleValue(20));
    controls.FilterEdit = new TLazyEdit(controls.FilterBox);
    controls.FilterEdit->setObjectName(QStringLiteral("FilterEdit"));
    controls.FilterEdit->setGeometry(R(51, 17, design.EditWidth, 21));
    controls.FilterEdit->setText(GetLikeWildcard());
    // A label wider in the screen's font than designed keeps a gap to the edit.
    const int labelEnd = controls.FilterLabel->geometry().right() + window->ScaleValue(4);
    // At scale 1, a label 45 wide at x 10 has its right() at 54, so labelEnd is 58. The edit moves
    // from 51 to 58 and shrinks by the same 7, from 192 to 185, which keeps its right edge in
    // place.
    const QRect edit = controls.FilterEdit->geometry();
    if (labelEnd > edit.x())
        controls.FilterEdit->setGeometry(labelEnd, edit.y(), edit.width() - (labelEnd - edit.x()), edit.height());
    inner->Set(controls.FilterEdit, akLeft | akTop | akRight);
    controls.FilterLabel->setBuddy(controls.FilterEdit);

    controls.FindButton = new QToolButton(controls.FilterBox);
    controls.FindButton->setObjectName(QStringLiteral("FindButton"));
    controls.FindButton->setGeometry(R(design.FindButtonLeft, 15, 26, 26));
    controls.FindButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    controls.FindButton->setAutoRaise(true);
    // A click on the button leaves the focus where it was, so the user can go on typing in the
    // edit.
    controls.FindButton->setFocusPolicy(Qt::NoFocus);
    inner->Set(controls.FindButton, akTop | akRight);

    controls.FilterCheckBox = new TLazyCheckBox(controls.FilterBox);
    controls.FilterCheckBox->setObjectName(QStringLiteral("FilterCheckBox"));
    controls.FilterCheckBox->setGeometry(R(10, 46, design.CheckBoxWidth, 17));
    inner->Set(controls.FilterCheckBox, akLeft | akTop | akRight);
    return controls;
}

TControlAnchors* SetPickerFrame(TDBExtForm* window, QSize size, QSize minimum)
{
    // This replaces the whole set of flags, so the dialog has no minimize or maximize button. Qt
    // hides a visible window when its flags change, so call this before showing it.
    window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setFont(SmallFormFont(window->font()));
    window->resize(window->ScaleValue(size.width()), window->ScaleValue(size.height()));
    window->Constraints.MinWidth = window->ScaleValue(minimum.width());
    window->Constraints.MinHeight = window->ScaleValue(minimum.height());
    window->setMinimumSize(window->Constraints.MinWidth, window->Constraints.MinHeight);
    return new TControlAnchors(window);
}

int FitCheckBoxToCaption(TDBExtForm* window, TLazyCheckBox* box, const QString& caption, int designWidth)
{
    box->setText(caption);
    if (auto* anchors = box->parentWidget()->findChild<TControlAnchors*>(QString(), Qt::FindDirectChildrenOnly))
        anchors->Set(box, akLeft | akTop);
    // At scale 1 with a designed width of 274, a caption of 100 pixels gives 120, and one of 300
    // is held at 274.
    const int textWidth = box->fontMetrics().horizontalAdvance(caption);
    // The designed width, not the present one: a box in a panel not laid out yet may be squeezed.
    const int width = std::min(textWidth + window->ScaleValue(20), window->ScaleValue(designWidth));
    box->resize(width, box->height());
    return width;
}

void KeepLookUpWindowSettings(TDBExtForm* window)
{
    window->Settings.AutoCentering = true;
    window->Settings.AutoDataQuery = true;
    // Only these three bits are cleared; the other save flags stay as the window had them.
    window->SaveFlags &= std::uint8_t(~(sfPosition | sfMainFilters | sfExtendedFilters));
}

void StartAutoRefresh(const TDirectoryLookUpSettings& settings, QAction* acAutoRefresh, TLookUpFilterTimer* timer,
                      TLazyEdit* filterEdit)
{
    // setChecked emits toggled but not triggered, and ConnectChoice listens to triggered, so
    // applying the setting here does not write it back to the lookup.
    acAutoRefresh->setChecked(settings.AutoRefresh);
    // A negative delay becomes 0, which fires as soon as the event loop gets to it.
    timer->setInterval(std::max(0, int(settings.AutoRefreshDelay)));
    if (settings.AutoRefresh) {
        filterEdit->setFocus();
        // With nothing selected and the cursor at the end, typing adds to the text already there
        // instead of replacing it.
        filterEdit->deselect();
        filterEdit->setCursorPosition(int(filterEdit->text().size()));
    }
}

void SetMinimumClientWidth(TDBExtForm* window, int width)
{
    window->setMinimumWidth(width);
    TControlAnchors::Resize(window, std::max(window->width(), width), window->height());
}

TLookUpChoiceActions BuildLookUpChoice(TDBExtForm* window, TControlAnchors* anchors, const QString& selectHint,
                                       const QString& cancelHint, const QRect& okButton, const QRect& cancelButton)
{
    using rz::gridmgr::MakeAction;
    TLookUpChoiceActions a;
    a.acSelect = MakeAction(window, _strSelectCaption, selectHint, QKeySequence(Qt::CTRL | Qt::Key_S),
                            QStyle::SP_DialogApplyButton);
    a.acSelect->setObjectName(QStringLiteral("acSelect"));
    a.acCancel = MakeAction(window, _strCancelCaption, cancelHint, QKeySequence(Qt::Key_Escape),
                            QStyle::SP_DialogCancelButton);
    a.acCancel->setObjectName(QStringLiteral("acCancel"));
    // Has no caption or hint because it exists for its shortcut alone; no button is bound to it.
    a.acActivateFilterEdit = MakeAction(window, QString(), QString(), QKeySequence(Qt::CTRL | Qt::Key_F));
    a.acActivateFilterEdit->setObjectName(QStringLiteral("acActivateFilterEdit"));
    a.acAutoRefresh = MakeAction(window, _strAutoRefreshCaption, _strAutoRefreshHint, QKeySequence(Qt::CTRL | Qt::Key_I));
    a.acAutoRefresh->setObjectName(QStringLiteral("acAutoRefresh"));
    a.acAutoRefresh->setCheckable(true);
    for (QAction* action : {a.acSelect, a.acCancel, a.acActivateFilterEdit, a.acAutoRefresh})
        action->setShortcutContext(Qt::WindowShortcut);

    const auto button = [&](const char* name, const QRect& design, QAction* action) {
        auto* b = new QPushButton(window);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(window->ScaleRect(design.x(), design.y(), design.width(), design.height()));
        // An auto-default button in a dialog can be pressed by Enter typed in another control;
        // switched off, Enter is left to the control that has the focus.
        b->setAutoDefault(false);
        anchors->Set(b, akRight | akBottom);
        BindActionButton(b, action);
        return b;
    };
    a.OkButton = button("OkButton", okButton, a.acSelect);
    a.CancelButton = button("CancelButton", cancelButton, a.acCancel);
    return a;
}

} // namespace rz::pickers
