/*
 * Builds a handbook window from a filter box, a data box supplied by the heir, and five main
 * buttons, and keeps their layout consistent. The constructor places the controls at design
 * coordinates and then binds actions to them; after the heir has called SetDataBox, ArrangeWindow
 * settles the button layout and the minimum size. Later changes to the filter controls or main
 * buttons adjust the sizes found there. Around each action, form steps detach the buttons and
 * attach them again. Filter values travel between the controls and a TDBSimpleHBFilter in both
 * directions.
 */
#include "framework/pickers/HandbookWindow.h"

#include "framework/forms/ControlAnchors.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/ListWindowParts.h"
#include "platform/ResourceString.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

const ResourceString _strFilterBoxDBC{"SimpleListHandbook", "Фільтр"};
const ResourceString _strFindLabel{"SimpleListHandbook", "Знайти"};
const ResourceString _strCloseCaption{"SimpleListHandbook", "Зачинити"};
const ResourceString _strCloseHint{"SimpleListHandbook", "Зачинити поточне вікно"};

} // namespace

THandbookWindow::THandbookWindow(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                 std::int32_t iconIndex, std::int32_t windowCode, bool modal,
                                 TDBFormFilter* openParams, const TFilterDesign& design)
    : TDBExtForm(owner, database != nullptr, database, transaction, iconIndex, modal, openParams)
{
    WindowCode = windowCode;
    // buildActions binds the buttons that buildWindow creates, so the order of these two calls is
    // fixed.
    buildWindow(design);
    buildActions();
    AddStepPart(TFormStep::BeforeAction, [this] { releaseButtons(); });
    AddStepPart(TFormStep::AfterAction, [this] { takeButtonsBack(); });
}

THandbookWindow::~THandbookWindow() = default;

// ---- Building ---------------------------------------------------------------------------------

void THandbookWindow::buildWindow(const TFilterDesign& design)
{
    const auto R = [this](int left, int top, int width, int height) { return ScaleRect(left, top, width, height); };
    setFont(SmallFormFont(font()));
    setWindowFlags((windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::WindowMinimizeButtonHint);
    // The coordinates below are drawn for this area, so it is set first: the button row ends at
    // 359 + 74 = 433 across and 166 + 26 = 192 down.
    resize(ScaleValue(440), ScaleValue(199));
    anchors_ = new TControlAnchors(this);

    const auto button = [&](const char* name, const QRect& geometry) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(geometry);
        b->setAutoDefault(false);
        // No edges yet: ArrangeWindow assigns them once it knows whether the buttons form a row or
        // a column.
        anchors_->Set(b, 0);
        return b;
    };
    AddButton = button("AddButton", R(8, 166, 75, 26));
    EditButton = button("EditButton", R(93, 166, 86, 26));
    DeleteButton = button("DeleteButton", R(189, 166, 75, 26));
    OtherButton = button("OtherButton", R(274, 166, 75, 26));
    CloseButton = button("CloseButton", R(359, 166, 74, 26));

    FilterBox = new TLazyGroupBox(this);
    FilterBox->setObjectName(QStringLiteral("FilterBox"));
    FilterBox->setTitle(_strFilterBoxDBC);
    FilterBox->setGeometry(R(8, 4, design.FilterBoxWidth, 70));
    anchors_->Set(FilterBox, akLeft | akTop | akRight);
    rz::pickers::TSearchControlsDesign search;
    search.Label = QPoint(10, 23);
    search.Edit = QRect(51, 19, 322, 21);
    search.FindButton = QRect(388, 16, 26, 26);
    search.CheckBox = QRect(10, 46, design.StateBoxWidth, 17);
    search.EditAnchors = akLeft | akTop | akRight;
    search.FindButtonAnchors = akTop | akRight;
    search.CheckBoxAnchors = akLeft | akTop | akRight;
    // The filter box gets an anchors object of its own because the edit, find button and check box
    // follow the edges of the box, not those of the window.
    const rz::pickers::TSearchControls controls =
        rz::pickers::BuildSearchControls(this, FilterBox, new TControlAnchors(FilterBox), _strFindLabel, search);
    FindLabel = controls.Label;
    FindEdit = controls.Edit;
    FindButton = controls.FindButton;
    StateBox = controls.CheckBox;
}

void THandbookWindow::buildActions()
{
    rz::pickers::NewWindowActions(this, acRefreshRecords, acAddRecord, acEditRecord, acDeleteRecord,
                                  acRecordActionsList, acSaveSettings, acResetSettings, acClearFilters,
                                  acMainButtonsState);
    acRefreshRecords->setIcon(StandardCommandIcon(this, QStyle::SP_BrowserReload));

    acOther = new QAction(this);
    acOther->setObjectName(QStringLiteral("acOther"));
    AddOwnAction(acOther);
    acClose = new QAction(_strCloseCaption, this);
    acClose->setObjectName(QStringLiteral("acClose"));
    acClose->setToolTip(_strCloseHint);
    acClose->setStatusTip(_strCloseHint);
    acClose->setShortcut(QKeySequence(Qt::Key_Escape));
    AddOwnAction(acClose);
    connect(acClose, &QAction::triggered, this, [this] { acCloseExecute(); });

    BindActionButton(AddButton, acAddRecord);
    BindActionButton(EditButton, acEditRecord);
    BindActionButton(DeleteButton, acDeleteRecord);
    BindActionButton(OtherButton, acOther);
    // acOther gets neither caption nor handler here; its button stays hidden until ArrangeWindow
    // is asked to show it.
    OtherButton->setVisible(false);
    BindActionButton(CloseButton, acClose);
    FindButton->setDefaultAction(acRefreshRecords);
    // setDefaultAction copies the action's text onto the button; clearing it leaves the icon
    // alone. This is repeated wherever the default action is set again.
    FindButton->setText(QString());
}

// A shortcut works only while its action belongs to a widget. Adding the action to the window
// itself keeps Escape, for one, independent of whether the close button is shown.
void THandbookWindow::AddOwnAction(QAction* action)
{
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
}

// Must run before ArrangeWindow and SetShowMainButtons, which use the box without a null test.
// arrangeFilterBox merely does nothing until the box is set.
void THandbookWindow::SetDataBox(TLazyGroupBox* box, QAbstractScrollArea* control)
{
    dataBox_ = box;
    dataControl_ = control;
}

// ---- Main buttons -----------------------------------------------------------------------------

void THandbookWindow::bindMainButtons(bool withClose)
{
    BindActionButton(AddButton, acAddRecord);
    BindActionButton(EditButton, acEditRecord);
    if (ShowOtherButton)
        BindActionButton(OtherButton, acOther);
    // Callers choose about the close button because releaseButtons never detaches it:
    // takeButtonsBack passes false, while showing the hidden buttons again passes true.
    BindActionButton(DeleteButton, acDeleteRecord);
    if (withClose)
        BindActionButton(CloseButton, acClose);
}

void THandbookWindow::releaseButtons()
{
    UnbindActionButton(AddButton);
    UnbindActionButton(EditButton);
    // isVisibleTo asks about the button relative to the window, so the answer stays right even
    // while the window itself is not on screen.
    if (OtherButton->isVisibleTo(this))
        UnbindActionButton(OtherButton);
    UnbindActionButton(DeleteButton);
    FindButton->setDefaultAction(nullptr);
    // Resetting the default action does not take the action out of the button's own list, so it is
    // removed separately.
    FindButton->removeAction(acRefreshRecords);
}

void THandbookWindow::takeButtonsBack()
{
    // Hidden main buttons stay unbound after an action; SetShowMainButtons binds them when they
    // return.
    if (MainButtonsShown)
        bindMainButtons(false);
    if (showFindEdit_ && ShowFindButton) {
        FindButton->setDefaultAction(acRefreshRecords);
        FindButton->setText(QString());
    }
}

// ---- Filter box and layout --------------------------------------------------------------------

void THandbookWindow::SetShowStateBox(bool show) { showFilterControl(StateBox, showStateBox_, show); }
void THandbookWindow::SetShowFindEdit(bool show) { showFilterControl(FindEdit, showFindEdit_, show); }

// Both filter controls share this: shown refers to the member flag, which must be updated before
// arrangeFilterBox reads it. A call that changes nothing skips the layout.
void THandbookWindow::showFilterControl(QWidget* control, bool& shown, bool show)
{
    if (show == shown)
        return;
    shown = show;
    control->setVisible(show);
    arrangeFilterBox();
}

void THandbookWindow::arrangeFilterBox()
{
    if (!dataBox_)
        return;
    const bool visible = showFindEdit_ || showStateBox_;
    FilterBox->setVisible(visible);
    // The bottom edge is noted before anything moves, so only the top of the data box shifts. In
    // design pixels, with the filter box at 4, the top becomes 4 + 70 + 3 = 77 with both controls,
    // 4 + 52 + 3 = 59 with one, and 4 with none.
    const int dataBottom = dataBox_->y() + dataBox_->height();
    int dataTop = FilterBox->y();
    if (visible) {
        // Distance from the find button's left edge to where the edit and check box end. With the
        // button they stop 15 short of it, so the edit is 388 - 51 - 15 = 322 wide; without it
        // they take over its place and the edit grows to 388 - 51 + 26 = 363.
        const int reach = ShowFindButton ? -ScaleValue(15) : FindButton->width();
        FindEdit->resize(FindButton->x() - FindEdit->x() + reach, FindEdit->height());
        FindLabel->setVisible(showFindEdit_);
        StateBox->resize(FindButton->x() - StateBox->x() + reach, StateBox->height());
        // Below the edit the check box stands at 19 + 21 + 6 = 46; alone it is centred on the find
        // button, at 16 + (26 - 17) / 2 = 20.
        if (showFindEdit_)
            StateBox->move(StateBox->x(), FindEdit->y() + FindEdit->height() + ScaleValue(6));
        else
            StateBox->move(StateBox->x(), FindButton->y() + (FindButton->height() - StateBox->height()) / 2);
        FindButton->setVisible(ShowFindButton);
        if (ShowFindButton) {
            FindButton->setDefaultAction(acRefreshRecords);
            FindButton->setText(QString());
        } else {
            FindButton->setDefaultAction(nullptr);
            FindButton->removeAction(acRefreshRecords);
        }
        TControlAnchors::Resize(FilterBox, FilterBox->width(),
                                showFindEdit_ && showStateBox_ ? ScaleValue(70) : ScaleValue(52));
        dataTop = FilterBox->y() + FilterBox->height() + ScaleValue(3);
    }
    TControlAnchors::Place(dataBox_, QRect(dataBox_->x(), dataTop, dataBox_->width(), dataBottom - dataTop));
}

// Works out how many pixels are missing (dW, dH), then squeezes the window to its smallest useful
// size to learn the minimum, correcting the two numbers for every resize on the way, and at last
// adds what is still missing. Needs the data box and data control to be set.
void THandbookWindow::ArrangeWindow(int height, int width, bool verticalButtons, bool showOtherButton,
                                    bool sizeFromData)
{
    const int g = ScaleValue(10);
    VerticalButtons = verticalButtons;
    ShowOtherButton = showOtherButton;
    const int n = showOtherButton ? 5 : 4;

    // The requested width is meant for the content, so room for a vertical scroll bar is added.
    const int w = ScaleValue(width) + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, dataControl_);
    const int edge = dataControl_->frameWidth();
    int dW = 0, dH = 0;
    // Missing size measured at the data control: wanted content plus its frame on both sides, less
    // the present size. It has to be run again after the data box is resized.
    const auto fromData = [&] {
        dW = w + 2 * edge - dataControl_->width();
        dH = ScaleValue(height) + 2 * edge - dataControl_->height();
    };
    if (sizeFromData) {
        fromData();
    } else {
        dW = w - ClientWidth();
        dH = ScaleValue(height) - ClientHeight();
    }
    const auto setClient = [this](int clientWidth, int clientHeight) { ResizeClient(clientWidth, clientHeight); };

    if (verticalButtons) {
        int before = ClientHeight();
        // Just high enough for the column: five buttons 26 high need (26 + 10) * 5 - 10 + 17 =
        // 187, four need 151. The height reached becomes the minimum.
        setClient(ClientWidth(), (AddButton->height() + g) * n - g + ScaleValue(17));
        // Keeps the target unchanged: for a wanted height of 300 and a client height going from
        // 199 to 187, dH goes from 101 to 113, and 187 + 113 is again 300.
        if (!sizeFromData)
            dH -= ClientHeight() - before;
        Constraints.MinHeight = Height();

        TControlAnchors::Resize(dataBox_, dataBox_->width(), ClientHeight() - dataBox_->y() - dataBox_->x());
        if (sizeFromData)
            fromData();

        before = ClientWidth();
        setClient(ScaleValue(230), ClientHeight());
        if (!sizeFromData)
            dW -= ClientWidth() - before;
        Constraints.MinWidth = Width();

        // Leaves room for the column at the right. With a client width of 230 and the box at x = 8
        // it gets 230 - 10 - 86 - 16 = 118; the buttons then start at 136 and end at 222, leaving
        // 8 free.
        TControlAnchors::Resize(dataBox_, ClientWidth() - g - EditButton->width() - 2 * dataBox_->x(),
                                dataBox_->height());
        TControlAnchors::Resize(FilterBox, dataBox_->width(), FilterBox->height());
        if (sizeFromData) {
            // Only widths have changed since dH was measured, so the earlier height is kept and
            // just dW is renewed.
            const int keepH = dH;
            fromData();
            dH = keepH;
        }

        const int left = g + dataBox_->x() + dataBox_->width();
        int top = ScaleValue(10);
        for (QPushButton* b : {AddButton, EditButton, OtherButton, DeleteButton, CloseButton}) {
            // A skipped button does not advance top, so the column closes up without a gap.
            if (b == OtherButton && !showOtherButton)
                continue;
            if (b == OtherButton) {
                // Null as long as the heir has not called StartPopupMenu.
                if (piOther)
                    piOther->setVisible(true);
                b->setVisible(true);
            }
            b->setGeometry(left, top, EditButton->width(), b->height());
            top += b->height() + g;
        }
        for (QPushButton* b : {AddButton, EditButton, OtherButton, DeleteButton, CloseButton})
            if (b != OtherButton || showOtherButton) {
                b->resize(EditButton->width(), b->height());
                // Anchored once all buttons stand in place, so that the final growth carries the
                // column along with the right edge.
                anchors_->Set(b, akTop | akRight);
            }
    } else {
        if (showOtherButton) {
            if (piOther)
                piOther->setVisible(true);
            OtherButton->setVisible(true);
        } else {
            // Closes the gap of the missing button from the right: with the close button at 359,
            // delete goes to 274, edit to 178 and add to 93. Each step uses the position just set,
            // so the order matters.
            DeleteButton->move(CloseButton->x() - g - DeleteButton->width(), DeleteButton->y());
            EditButton->move(DeleteButton->x() - g - EditButton->width(), EditButton->y());
            AddButton->move(EditButton->x() - g - AddButton->width(), AddButton->y());
        }
        for (QPushButton* b : {AddButton, EditButton, OtherButton, DeleteButton, CloseButton})
            anchors_->Set(b, akRight | akBottom);
        Constraints.MinHeight = Height();
        const int before = ClientWidth();
        // Changes the client width by the difference between the span of the button row and the
        // data box width. With all five buttons the span is 359 + 74 - 2 - 8 = 423.
        setClient(ClientWidth() + (CloseButton->x() + CloseButton->width() - 2 - AddButton->x()) - dataBox_->width(),
                  ClientHeight());
        // Applies to both ways of measuring, since fromData is not run again in this branch.
        dW -= ClientWidth() - before;
        Constraints.MinWidth = Width();
    }

    // Negative amounts count as zero: if the smallest layout is already larger than requested, it
    // stays.
    setClient(ClientWidth() + std::max(dW, 0), ClientHeight() + std::max(dH, 0));
    applyMinimumSize();
}

void THandbookWindow::applyMinimumSize()
{
    // Constraints hold outer sizes including the window frame, while Qt's minimum size excludes
    // it, so the frame is subtracted. An unset limit of 0 ends as 0, which means no minimum.
    const int frameW = Width() - ClientWidth(), frameH = Height() - ClientHeight();
    setMinimumSize(std::max(0, Constraints.MinWidth - frameW), std::max(0, Constraints.MinHeight - frameH));
}

// ---- Hooks of the base form -------------------------------------------------------------------

bool THandbookWindow::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    auto* source = dynamic_cast<TDBSimpleHBFilter*>(params);
    auto* target = dynamic_cast<TDBSimpleHBFilter*>(filters);
    // Copied only when both sides are simple handbook filters; any other pairing is left to the
    // base form.
    if (source && target) {
        *target = *source;
        return true;
    }
    return TDBExtForm::ApplyParamsToFilters(params, filters);
}

// Fills the filter from the controls, the reverse of ApplyFilters. It refuses nothing: a filter of
// another type is left untouched and the answer is still true.
bool THandbookWindow::ValidateFilters(TDBFormFilter* filters)
{
    if (auto* filter = dynamic_cast<TDBSimpleHBFilter*>(filters)) {
        filter->SearchMask = FindEdit->text();
        filter->StateFlag = StateBox->isChecked();
    }
    return true;
}

QAction* THandbookWindow::StartPopupMenu(QAction* afterAdd)
{
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    const auto item = [this](QAction* action) { return rz::pickers::AddMenuItem(PopupMenu, action); };
    item(acAddRecord);
    QAction* added = afterAdd ? item(afterAdd) : nullptr;
    item(acEditRecord);
    item(acDeleteRecord);
    PopupMenu->addSeparator();
    piRecordActionsList = item(acRecordActionsList);
    PopupMenu->addSeparator();
    piOther = item(acOther);
    // ArrangeWindow can reveal this item only if the menu already exists by then, so heirs wanting
    // it there should start the menu first.
    piOther->setVisible(false);
    PopupMenu->addSeparator();
    return added;
}

void THandbookWindow::ApplyFilters(TDBFormFilter* filters)
{
    if (auto* filter = dynamic_cast<TDBSimpleHBFilter*>(filters)) {
        FindEdit->setText(filter->SearchMask);
        StateBox->setChecked(filter->StateFlag);
    }
}

void THandbookWindow::SetShowMainButtons(bool show)
{
    if (show == MainButtonsShown)
        return;
    // Thickness of the strip the buttons occupy: the column takes the 86 of a button plus the gap
    // of 10, the row takes MainButtonsRow.
    const int b = VerticalButtons ? ScaleValue(96) : ScaleValue(MainButtonsRow);
    const int sign = show ? 1 : -1;
    // The minimum size moves with the buttons, so that hiding them can shrink the window and
    // showing them again gives back the former size.
    if (VerticalButtons && Constraints.MinWidth)
        Constraints.MinWidth = std::max(0, Constraints.MinWidth + sign * b);
    if (!VerticalButtons && Constraints.MinHeight)
        Constraints.MinHeight = std::max(0, Constraints.MinHeight + sign * b);
    applyMinimumSize();
    if (VerticalButtons) {
        ResizeClient(ClientWidth() + sign * b, ClientHeight());
        TControlAnchors::Resize(dataBox_, dataBox_->width() - sign * b, dataBox_->height());
        TControlAnchors::Resize(FilterBox, FilterBox->width() - sign * b, FilterBox->height());
    } else {
        // The resize drags along whatever is anchored to the moving edge, and the next call undoes
        // that for the data box. Hiding a row of 36 shrinks the window by 36, and a box anchored
        // at the bottom loses 36 and gets them back, now filling the strip of the buttons.
        ResizeClient(ClientWidth(), ClientHeight() + sign * b);
        TControlAnchors::Resize(dataBox_, dataBox_->width(), dataBox_->height() - sign * b);
    }
    if (show) {
        // Nothing is made visible explicitly here; bringing the buttons back is left to the
        // binding, the close button included.
        bindMainButtons(true);
    } else {
        for (QPushButton* button : {AddButton, EditButton, OtherButton, DeleteButton, CloseButton})
            button->setVisible(false);
    }
    // takeButtonsBack reads this flag after each action to decide whether to bind the buttons.
    MainButtonsShown = show;
}

void THandbookWindow::acCloseExecute() { close(); }
