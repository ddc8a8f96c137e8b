/*
 * Lets the user edit the look of one grid column in a modal dialog and writes the result into that
 * column. Building creates the controls and their connections, filling copies the column into the
 * controls and takes a snapshot, and enabling then settles which boxes the column's title menu and
 * field type allow. From there most edits go straight to the column, so the grid's column object
 * is the shared state. Closing passes through done(), which either writes the controls out once
 * more or restores the snapshot. Two palette-dependent backgrounds travel as specially marked
 * colours, which the helpers at the top create, compare and resolve for painting.
 */
#include "framework/grid/DBExtCellParamsEditor.h"

#include "framework/forms/CommitCancelRow.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/TextEditDialogParts.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBQuery.h"

#include <QAction>
#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <ibase.h>

#include <algorithm>
#include <array>
#include <memory>

const ResourceString _strCellParamsCaption{"DBExtCellParamsEditor", "Параметри стовпця"};

namespace {

const ResourceString _strParamsBox{"DBExtCellParamsEditor", "Параметри"};
const ResourceString _strAlignmentLabel{"DBExtCellParamsEditor", "Вирівнювання"};
const ResourceString _strColorLabel{"DBExtCellParamsEditor", "Фон"};
const ResourceString _strWidthLabel{"DBExtCellParamsEditor", "Ширина"};
const ResourceString _strDisplayFormatLabel{"DBExtCellParamsEditor", "Формат чисел та дат"};
const ResourceString _strAutoFitCaption{"DBExtCellParamsEditor", "Автоматичний перерахунок ширини"};
const ResourceString _strWordWrapCaption{"DBExtCellParamsEditor", "Перенос за словами"};
const ResourceString _strAlignLeft{"DBExtCellParamsEditor", "Ліворуч"};
const ResourceString _strAlignRight{"DBExtCellParamsEditor", "Праворуч"};
const ResourceString _strAlignCenter{"DBExtCellParamsEditor", "По центрі"};
const ResourceString _strAddParamsCaption{"DBExtCellParamsEditor", "Додатково"};
const ResourceString _strAddParamsHint{"DBExtCellParamsEditor", "Додаткові параметри стовпця"};

struct ColorItem {
    ResourceString caption;
    QRgb rgb; // items 19 and 20 are system colours and 21 has its own swatch: unused there
};

// The position in this table is the item's index in the colour box, and WindowColorItem,
// ToolTipColorItem and OtherColorItem (19, 20, 21) point into it. Inserting or moving a row means
// changing those constants and ColorItemCount with it, because ItemColor() chooses its case by
// index and not by caption.
const std::array<ColorItem, rz::cellparams::ColorItemCount> kColorItems{{
    {{"DBExtCellParamsEditor", "Білий"}, qRgb(255, 255, 255)},
    {{"DBExtCellParamsEditor", "Червоний"}, qRgb(255, 0, 0)},
    {{"DBExtCellParamsEditor", "Коричневий"}, qRgb(144, 48, 0)},
    {{"DBExtCellParamsEditor", "Жовтогарячий"}, qRgb(255, 104, 0)},
    {{"DBExtCellParamsEditor", "Кораловий"}, qRgb(255, 128, 128)},
    {{"DBExtCellParamsEditor", "Ясно-коричневий"}, qRgb(255, 200, 160)},
    {{"DBExtCellParamsEditor", "Ясно-жовтий"}, qRgb(255, 255, 144)},
    {{"DBExtCellParamsEditor", "Жовтий"}, qRgb(255, 255, 0)},
    {{"DBExtCellParamsEditor", "Ясно-зелений"}, qRgb(208, 255, 208)},
    {{"DBExtCellParamsEditor", "Зелений"}, qRgb(0, 255, 0)},
    {{"DBExtCellParamsEditor", "Ясно-бірюзовий"}, qRgb(192, 255, 255)},
    {{"DBExtCellParamsEditor", "Ціан"}, qRgb(0, 255, 255)},
    {{"DBExtCellParamsEditor", "Блідо-голубий"}, qRgb(144, 200, 255)},
    {{"DBExtCellParamsEditor", "Голубий"}, qRgb(0, 200, 255)},
    {{"DBExtCellParamsEditor", "Синій"}, qRgb(0, 0, 255)},
    {{"DBExtCellParamsEditor", "Індиго"}, qRgb(48, 48, 144)},
    {{"DBExtCellParamsEditor", "Рожевий"}, qRgb(255, 152, 208)},
    {{"DBExtCellParamsEditor", "Фуксиновий"}, qRgb(255, 0, 255)},
    {{"DBExtCellParamsEditor", "Блідо-ліловий"}, qRgb(192, 152, 255)},
    {{"DBExtCellParamsEditor", "Фон вікна"}, 0},
    {{"DBExtCellParamsEditor", "Фон підказки"}, 0},
    {{"DBExtCellParamsEditor", "Інший"}, qRgb(255, 255, 255)},
}};

// Upper bound of the width arrows when the column's MaxWidth is 0, which fillControls() treats as
// no bound.
constexpr int kMaxWidthWithoutBound = 1000;
constexpr int kCommitHelpContext = 999;

// While this is empty, askColor() opens the platform dialog; a set hook answers in its place for
// every form in the process.
rz::cellparams::ColorDialogHook colorDialogHook;

std::optional<QColor> platformColorDialog(QWidget* parent, const QColor& initial)
{
    const QColor chosen = QColorDialog::getColor(initial, parent);
    // QColorDialog reports a cancel as an invalid colour. It must not reach a column as such,
    // because an invalid column colour means the window background; hence the separate empty
    // result.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<QColor> askColor(QWidget* parent, const QColor& initial)
{
    return colorDialogHook ? colorDialogHook(parent, initial) : platformColorDialog(parent, initial);
}

// The mark is the alpha value alone. Colours built from the table have alpha 255, so they can't be
// taken for the system colour, while a column colour with alpha 254 is read as the tooltip
// background whatever its RGB.
bool isToolTipColor(const QColor& color)
{
    return color.isValid() && color.alpha() == rz::cellparams::SystemColorAlpha;
}

// Two column colours stand for the same colour item. A system colour is the same colour
// whatever RGB the palette gives it now.
bool sameColor(const QColor& a, const QColor& b)
{
    // Two invalid colours are equal (both mean the window background); an invalid one differs from
    // any real colour, even one that looks the same on screen, such as white on a white palette.
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    // Compared by mark before the RGB, so a tooltip colour stored under one palette still finds
    // its item after the palette has changed.
    if (isToolTipColor(a) || isToolTipColor(b))
        return isToolTipColor(a) && isToolTipColor(b);
    return a.rgba() == b.rgba();
}

// A 13 x 13 swatch: a black one-pixel frame around the colour.
QIcon swatch(const QColor& color)
{
    QPixmap image(13, 13);
    image.fill(Qt::black);
    QPainter painter(&image);
    // The fill leaves one pixel of the black image on each side: 1 + 11 + 1 = 13. Taking rgb()
    // drops the alpha, so the marked tooltip colour is painted opaque.
    painter.fillRect(1, 1, 11, 11, rz::cellparams::PaintedColor(color).rgb());
    // The painter has to release the pixmap before the icon takes it.
    painter.end();
    return QIcon(image);
}

// The column shows a number or a date: the field types whose display the format string drives.
bool isNumberOrDateField(const TField& field)
{
    constexpr unsigned kCharSetOctets = 1;
    switch (field.SQLType()) {
    case SQL_SHORT:     // small integer, or a BCD with a scale
    case SQL_LONG:      // integer, or a BCD with a scale
    case SQL_INT64:     // large integer, or an FMT BCD with a scale
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TIMESTAMP:
        return true;
    case SQL_TEXT: // a fixed-length OCTETS text is a field of bytes
        return field.CharSetId() == kCharSetOctets;
    default:
        return false;
    }
}

// A button that shows its action's caption, hint, state and visibility, and triggers it.
QPushButton* createButton(QWidget* parent, const char* name, QAction* action)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    // Without this, a push button in a QDialog becomes the default one when focused and would
    // react to Enter.
    button->setAutoDefault(false);
    BindActionButton(button, action);
    return button;
}

// A disabled box is painted in the button-face colour.
void paintDisabledBox(QWidget* box)
{
    if (box->isEnabled())
        return;
    QPalette palette = box->palette();
    const QColor face = palette.color(QPalette::Button);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, face);
    box->setPalette(palette);
    box->setAutoFillBackground(true);
}

} // namespace

namespace rz::cellparams {

QColor SystemColor(QPalette::ColorRole role)
{
    if (role != QPalette::ToolTipBase)
        return QColor();
    // The RGB is a snapshot of the present palette, good for code that paints the column colour
    // directly; the alpha is what identifies it later.
    QColor color = QPalette().color(QPalette::ToolTipBase);
    color.setAlpha(SystemColorAlpha);
    return color;
}

// The inverse of the storing rule: the invalid colour becomes Base, and a marked colour gives the
// palette's present tooltip background instead of the RGB stored with it. Other colours pass
// unchanged.
QColor PaintedColor(const QColor& color)
{
    if (!color.isValid())
        return QPalette().color(QPalette::Base);
    if (isToolTipColor(color))
        return QPalette().color(QPalette::ToolTipBase);
    return color;
}

void SetColorDialogHook(ColorDialogHook hook)
{
    colorDialogHook = std::move(hook);
}

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QToolButton* button : {up_, down_}) {
        button->setArrowType(button == up_ ? Qt::UpArrow : Qt::DownArrow);
        // Holding an arrow down repeats clicked, so each repeat is one more Step().
        button->setAutoRepeat(true);
        // The arrows take no focus, so clicking them does not move it out of the box the user is
        // in.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        button->setFixedWidth(rz::textdialogs::S(16));
        column->addWidget(button);
    }
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDown::SetRange(int min, int max)
{
    min_ = min;
    // std::clamp requires min <= max, so a smaller maximum is raised to the minimum: SetRange(50,
    // 20) gives the range 50 to 50. The position is then clamped into the new range without a call
    // to Changed.
    max_ = std::max(min, max);
    SetPosition(position_);
}

void UpDown::SetPosition(int value)
{
    position_ = std::clamp(value, min_, max_);
}

void UpDown::Step(int delta)
{
    const int before = position_;
    SetPosition(position_ + delta);
    // A step that the clamp swallows is not reported: at position 1000 in a range up to 1000,
    // Step(1) changes nothing and Changed stays silent.
    if (position_ != before && Changed)
        Changed();
}

} // namespace rz::cellparams

// ---- TCellParamsForm ---------------------------------------------------------------------------

TCellParamsForm::TCellParamsForm(QWidget* owner, TIBQuery* dataSet, TDBExtGridColumn* column)
    : QDialog(owner), column_(column), dataSet_(dataSet)
{
    setObjectName(QStringLiteral("CellParamsForm"));
    setWindowFlags(rz::textdialogs::DialogFlags());
    setWindowTitle(_strCellParamsCaption);
    buildControls();
    AssignEditPopupMenu(this);
    fillControls();
    // Set after filling, because setCurrentIndex() and setChecked() emit the same signals as the
    // user's edits. Until this point the handlers skip the column, so opening the dialog does not
    // write to it.
    initialized_ = true;
    enableEditors();
    // Measured after enableEditors(), which may hide the additional-parameters button; the size is
    // fixed next and the centring then works with the final size.
    adjustSize();
    rz::textdialogs::FixSize(this);
    CenterForm(this, true);
}

TCellParamsForm::~TCellParamsForm() = default;

// Creates the widgets, lays them out and connects them, without reading the column; the values
// come in fillControls(). The widgets are children of the form or of the group box, so Qt deletes
// them with the form and the member pointers own nothing.
void TCellParamsForm::buildControls()
{
    using rz::textdialogs::S;
    ParamsGroupBox = new TLazyGroupBox(this);
    ParamsGroupBox->setObjectName(QStringLiteral("ParamsGroupBox"));
    ParamsGroupBox->setTitle(_strParamsBox);
    auto* grid = new QGridLayout(ParamsGroupBox);
    grid->setColumnMinimumWidth(1, S(180));

    auto label = [this, grid](const char* name, const ResourceString& caption, int row) {
        auto* l = new QLabel(caption, ParamsGroupBox);
        l->setObjectName(QString::fromLatin1(name));
        grid->addWidget(l, row, 0);
        return l;
    };

    AlignmentLabel = label("AlignmentLabel", _strAlignmentLabel, 0);
    AlignmentComboBox = new TLazyComboBox(ParamsGroupBox, TComboStyle::DropDownList);
    AlignmentComboBox->setObjectName(QStringLiteral("AlignmentComboBox"));
    // The index is cast to TAlignment and back, so the order of the entries must follow that
    // enumeration.
    AlignmentComboBox->addItems({_strAlignLeft, _strAlignRight, _strAlignCenter});
    grid->addWidget(AlignmentComboBox, 0, 1);

    ColorLabel = label("ColorLabel", _strColorLabel, 1);
    ColorComboBox = new TLazyComboBox(ParamsGroupBox, TComboStyle::DropDownList);
    ColorComboBox->setObjectName(QStringLiteral("ColorComboBox"));
    ColorComboBox->setIconSize(QSize(13, 13));
    ColorComboBox->setMaxVisibleItems(rz::cellparams::ColorItemCount);
    // At this stage the last item shows the initial white of otherColor_; fillControls() repaints
    // it if the column has a colour outside the list.
    for (int i = 0; i < rz::cellparams::ColorItemCount; ++i)
        ColorComboBox->addItem(swatch(ItemColor(i)), kColorItems[std::size_t(i)].caption);
    grid->addWidget(ColorComboBox, 1, 1);

    WidthLabel = label("WidthLabel", _strWidthLabel, 2);
    auto* widthRow = new QHBoxLayout;
    widthRow->setSpacing(0);
    WidthEdit = new TLazyEdit(ParamsGroupBox);
    WidthEdit->setObjectName(QStringLiteral("WidthEdit"));
    // Four characters are enough for the bound of 1000 used when the column sets none.
    WidthEdit->setMaxLength(4);
    WidthEdit->SetAlignment(taCenter);
    WidthEdit->setText(QStringLiteral("0"));
    WidthEdit->setFixedWidth(S(48));
    // Sends the box's key presses through this form's eventFilter(), which keeps letters out.
    WidthEdit->installEventFilter(this);
    WidthUpDown = new rz::cellparams::UpDown(ParamsGroupBox);
    WidthUpDown->setObjectName(QStringLiteral("WidthUpDown"));
    WidthUpDown->setFixedHeight(WidthEdit->sizeHint().height());
    widthRow->addWidget(WidthEdit);
    widthRow->addWidget(WidthUpDown);
    widthRow->addStretch();
    grid->addLayout(widthRow, 2, 1);
    WidthLabel->setBuddy(WidthEdit);

    DisplayFormatLabel = label("DisplayFormatLabel", _strDisplayFormatLabel, 3);
    DisplayFormatEdit = new TLazyEdit(ParamsGroupBox);
    DisplayFormatEdit->setObjectName(QStringLiteral("DisplayFormatEdit"));
    grid->addWidget(DisplayFormatEdit, 3, 1);
    DisplayFormatLabel->setBuddy(DisplayFormatEdit);
    AlignmentLabel->setBuddy(AlignmentComboBox);
    ColorLabel->setBuddy(ColorComboBox);

    AutoFitColWidthCheckBox = new TLazyCheckBox(ParamsGroupBox);
    AutoFitColWidthCheckBox->setObjectName(QStringLiteral("AutoFitColWidthCheckBox"));
    AutoFitColWidthCheckBox->setText(_strAutoFitCaption);
    grid->addWidget(AutoFitColWidthCheckBox, 4, 0, 1, 2);
    WordWrapCheckBox = new TLazyCheckBox(ParamsGroupBox);
    WordWrapCheckBox->setObjectName(QStringLiteral("WordWrapCheckBox"));
    WordWrapCheckBox->setText(_strWordWrapCaption);
    grid->addWidget(WordWrapCheckBox, 5, 0, 1, 2);

    acAddParams = CreateDialogAction(this, "acAddParams", _strAddParamsCaption, _strAddParamsHint, QKeySequence());
    AddParamsButton = createButton(this, "AddParamsButton", acAddParams);
    const TCommitCancelParts commitCancel = CreateCommitCancel(this);
    // Must come before the lines below, which use CommitButton, CancelButton and acCommit through
    // the form's members.
    TakeCommitCancel(this, commitCancel);
    acCommit->setProperty("HelpContext", kCommitHelpContext);
    for (QPushButton* b : {AddParamsButton, CommitButton, CancelButton})
        b->setMinimumWidth(S(85));
    for (QPushButton* b : {CommitButton, CancelButton})
        b->setAutoDefault(false);

    auto* main = new QVBoxLayout(this);
    main->addWidget(ParamsGroupBox);
    PlaceCommitCancel(main, commitCancel)->insertWidget(0, AddParamsButton);
    CloseOnCommitCancel(this, commitCancel);
    connect(acAddParams, &QAction::triggered, this, [this] { addParams(); });

    // The column follows at once. An index of -1 means no selection and is no valid alignment, so
    // it is skipped.
    connect(AlignmentComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (initialized_ && index >= 0)
            column_->Alignment = TAlignment(index);
    });
    // Every pick counts, the entry already shown too: "Інший" picked again asks for another colour.
    connect(ColorComboBox, &QComboBox::activated, this, [this](int index) { colorChosen(index); });
    // Enter in the closed colour list goes on to the width.
    ColorComboBox->OnGetNextControl = [this](QObject*, QWidget*& next) { next = WidthEdit; };
    connect(AutoFitColWidthCheckBox, &QCheckBox::toggled, this, [this](bool checked) {
        if (initialized_)
            column_->AutoFitColWidth = checked;
    });
    connect(WordWrapCheckBox, &QCheckBox::toggled, this, [this](bool checked) {
        if (initialized_)
            column_->WordWrap = checked;
    });
    // The format reaches the column when the box is left or Enter is pressed, not on each key, so
    // the grid does not see half-typed formats.
    connect(DisplayFormatEdit, &QLineEdit::editingFinished, this, [this] {
        if (initialized_)
            column_->DisplayFormat = DisplayFormatEdit->text();
    });
    // Leaving the box settles the arrows' position and the text; a typed width goes to the column
    // in done().
    connect(WidthEdit, &QLineEdit::editingFinished, this, [this] { widthEditLeft(); });
    // The width follows each step of the arrows at once.
    WidthUpDown->Changed = [this] {
        WidthEdit->setText(QString::number(WidthUpDown->Position()));
        if (initialized_)
            column_->SetWidth(WidthUpDown->Position());
    };
}

void TCellParamsForm::fillControls()
{
    // The window title names the column by the first non-empty of menu name, title hint and title
    // caption; if all are empty, the plain caption set by the constructor stays.
    QString name = column_->MenuFieldName;
    if (name.isEmpty())
        name = column_->Title.Hint;
    if (name.isEmpty())
        name = column_->Title.Caption;
    if (!name.isEmpty())
        setWindowTitle(_strCellParamsCaption + QStringLiteral(" \"") + name + u'"');

    AlignmentComboBox->setCurrentIndex(int(column_->Alignment));

    // The search covers items 0 to 20 and stops at the first match, with the last item as the
    // fallback. A column coloured (255, 0, 0) selects item 1, and an invalid colour selects item
    // 19. A colour such as (10, 20, 30) matches none, so item 21 is selected and its swatch takes
    // that colour.
    int selected = rz::cellparams::OtherColorItem;
    for (int i = 0; i < rz::cellparams::OtherColorItem; ++i) {
        if (sameColor(ItemColor(i), column_->Color)) {
            selected = i;
            break;
        }
    }
    if (selected == rz::cellparams::OtherColorItem)
        paintOtherSwatch(column_->Color);
    // Setting the index from code does not emit activated, so colorChosen() does not run and no
    // colour dialog opens here; previousColorItem_ is therefore set by hand.
    ColorComboBox->setCurrentIndex(selected);
    previousColorItem_ = selected;

    const int minWidth = column_->MinWidth;
    const int maxWidth = column_->MaxWidth;
    // With MinWidth 10 and MaxWidth 0 the range is 10 to 1000. The range goes in before the
    // position, which would otherwise be clamped to the old bounds.
    WidthUpDown->SetRange(minWidth, maxWidth != 0 ? maxWidth : kMaxWidthWithoutBound);
    WidthUpDown->SetPosition(column_->Width());
    WidthEdit->setText(QString::number(WidthUpDown->Position()));
    // Equal bounds leave a single possible width, so there is nothing to type.
    WidthEdit->setReadOnly(WidthUpDown->Min() == WidthUpDown->Max());

    DisplayFormatEdit->setText(column_->DisplayFormat);
    AutoFitColWidthCheckBox->setChecked(column_->AutoFitColWidth);
    WordWrapCheckBox->setChecked(column_->WordWrap);

    // The snapshot done() restores unless the dialog is accepted. A property that the dialog
    // starts to edit needs a line here, one in each branch of done() and an old... member.
    oldAlignment_ = column_->Alignment;
    oldColor_ = column_->Color;
    oldWidth_ = column_->Width();
    oldDisplayFormat_ = column_->DisplayFormat;
    oldAutoFit_ = column_->AutoFitColWidth;
    oldWordWrap_ = column_->WordWrap;
    oldDynProps_ = column_->DynProps;
}

void TCellParamsForm::enableEditors()
{
    const QString fieldName = column_->FieldName.trimmed();
    // Without a field name, a data set or a matching field, the column counts as text: the format
    // box is disabled and word wrap remains possible.
    const TField* field = !fieldName.isEmpty() && dataSet_ ? dataSet_->FindField(fieldName) : nullptr;
    numberOrDate_ = field && isNumberOrDateField(*field);

    const TParamMenuItems items = column_->Title.ParamsMenuItems;
    // ParamsMenuItems is a bit set indexed by the enumeration value: an item with value 3 is
    // tested with the mask 8.
    auto has = [items](TParamMenuItem item) { return (items & (1u << item)) != 0; };
    AlignmentComboBox->setEnabled(has(pmiAlignment));
    AutoFitColWidthCheckBox->setEnabled(has(pmiAutoFit));
    ColorComboBox->setEnabled(has(pmiColor));
    WidthEdit->setEnabled(has(pmiWidth));
    WidthUpDown->setEnabled(has(pmiWidth));
    DisplayFormatEdit->setEnabled(has(pmiDisplayFormat) && numberOrDate_);
    WordWrapCheckBox->setEnabled(has(pmiWordWrap) && !numberOrDate_);
    // Runs after the setEnabled() calls above, since it looks at the state they leave.
    for (QWidget* box : std::initializer_list<QWidget*>{AlignmentComboBox, ColorComboBox, WidthEdit, DisplayFormatEdit})
        paintDisabledBox(box);

    // The button makes sense only with a handler for it, so without one the action is both
    // disabled and hidden.
    const bool addParams = static_cast<bool>(column_->OnChangeDynProps);
    acAddParams->setEnabled(addParams);
    acAddParams->setVisible(addParams);
}

QColor TCellParamsForm::ItemColor(int index) const
{
    switch (index) {
    case rz::cellparams::WindowColorItem:
        return rz::cellparams::SystemColor(QPalette::Base);
    case rz::cellparams::ToolTipColorItem:
        return rz::cellparams::SystemColor(QPalette::ToolTipBase);
    case rz::cellparams::OtherColorItem:
        return otherColor_;
    default:
        // An index outside the table, such as -1 for no selection, gives the invalid colour, which
        // a column reads as the window background.
        return index >= 0 && index < rz::cellparams::ColorItemCount ? QColor(kColorItems[std::size_t(index)].rgb)
                                                                     : QColor();
    }
}

// otherColor_ and the item's icon are changed together here, so that the colour ItemColor()
// returns for the last item is the one the user sees.
void TCellParamsForm::paintOtherSwatch(const QColor& color)
{
    otherColor_ = color;
    ColorComboBox->setItemIcon(rz::cellparams::OtherColorItem, swatch(color));
}

// Handles a pick in the colour list. The last item first asks for a colour; a cancel turns the
// pick back into the previous item, and both ways then end in the same lines that remember the
// item and write its colour to the column.
void TCellParamsForm::colorChosen(int index)
{
    if (index < 0)
        return;
    if (index == rz::cellparams::OtherColorItem && initialized_) {
        // Resolved for painting because the colour dialog needs a real colour, while the previous
        // item may be the invalid or the marked one.
        const QColor previous = rz::cellparams::PaintedColor(ItemColor(previousColorItem_));
        // The custom colours hold the colour chosen before, alone.
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(i, i == 0 ? previous : QColor(Qt::white));
        // A white swatch is taken as no own colour yet, so the dialog starts from the colour in
        // use: with item 1 selected before, it opens on red. With a swatch of (10, 20, 30) it
        // opens on that instead.
        const bool swatchWhite = otherColor_.rgba() == QColor(Qt::white).rgba();
        const std::optional<QColor> picked = askColor(this, swatchWhite ? previous : otherColor_);
        if (picked) {
            paintOtherSwatch(*picked);
        } else {
            // The box already shows the last item when this handler runs, so the former item has
            // to be selected again, without signalling a change.
            const QSignalBlocker block(ColorComboBox);
            ColorComboBox->setCurrentIndex(previousColorItem_);
            index = previousColorItem_;
        }
    }
    previousColorItem_ = index;
    if (initialized_)
        column_->Color = ItemColor(index);
}

// Text that is no number leaves the position alone, and a number is clamped. In a range of 10 to
// 200, typing 500 ends as 200 in both the arrows and the box. The text is rewritten in either case
// so that the two agree.
void TCellParamsForm::widthEditLeft()
{
    bool ok = false;
    const int typed = WidthEdit->text().toInt(&ok);
    // An empty box takes the arrows' position back.
    if (ok)
        WidthUpDown->SetPosition(typed);
    WidthEdit->setText(QString::number(WidthUpDown->Position()));
}

// Hands the column's dynamic properties to its own handler. What that changes in them is undone by
// done() from the snapshot if the dialog is not accepted.
void TCellParamsForm::addParams()
{
    if (column_->OnChangeDynProps)
        column_->OnChangeDynProps(this, column_, column_->DynProps);
}

bool TCellParamsForm::eventFilter(QObject* watched, QEvent* event)
{
    // The width box takes digits only (and Backspace); control keys pass.
    if (watched == WidthEdit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys with no text (arrows) or with a control character (Enter, Escape, Ctrl shortcuts)
        // go on to the box. Pasted text is therefore not checked here; the toInt() calls in
        // widthEditLeft() and done() deal with it.
        if (key->key() != Qt::Key_Backspace && !text.isEmpty() && text.at(0).isPrint()) {
            const bool digits = std::all_of(text.begin(), text.end(),
                                            [](QChar c) { return c >= u'0' && c <= u'9'; });
            // Returning true consumes the key, so the character does not reach the box.
            if (!digits)
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TCellParamsForm::done(int result)
{
    // The column is settled by the first call alone; a later one just closes the dialog. Otherwise
    // a rejection after an accept would write the old values, with the cleared dynamic properties,
    // over the accepted ones. The flag is set before the column's handler is called, so a call to
    // done() from there is covered too.
    if (closed_) {
        QDialog::done(result);
        return;
    }
    closed_ = true;
    if (result == QDialog::Accepted) {
        // The controls are read again because a format or width still being typed may not have
        // reached the column. No selection (-1) becomes 0, the first alignment.
        column_->Alignment = TAlignment(std::max(AlignmentComboBox->currentIndex(), 0));
        column_->Color = ItemColor(ColorComboBox->currentIndex());
        bool ok = false;
        const int typed = WidthEdit->text().toInt(&ok);
        const bool inBounds = ok && typed >= WidthUpDown->Min() && typed <= WidthUpDown->Max();
        // Here a number out of bounds is not clamped but gives way to the arrows' position: with a
        // range of 10 to 200, a position of 50 and an unsettled 500 in the box, the width becomes
        // 50. If the box was left first, widthEditLeft() has already made it 200.
        column_->SetWidth(inBounds ? typed : WidthUpDown->Position());
        column_->DisplayFormat = DisplayFormatEdit->text();
        column_->AutoFitColWidth = AutoFitColWidthCheckBox->isChecked();
        column_->WordWrap = WordWrapCheckBox->isChecked();
    } else {
        column_->Alignment = oldAlignment_;
        column_->Color = oldColor_;
        column_->SetWidth(oldWidth_);
        column_->DisplayFormat = oldDisplayFormat_;
        column_->AutoFitColWidth = oldAutoFit_;
        column_->WordWrap = oldWordWrap_;
        column_->DynProps = oldDynProps_;
    }
    // Called for both outcomes and after the column is settled, so the handler receives the kept
    // properties on accept and the restored ones otherwise.
    if (column_->OnApplayDynProps)
        column_->OnApplayDynProps(column_, column_->DynProps);
    oldDynProps_.clear();
    QDialog::done(result);
}

// A null column opens nothing. The form has the owner as its Qt parent, yet the unique_ptr deletes
// it on return or on an exception; a QObject being destroyed removes itself from its parent, so it
// is not deleted twice.
void RunCellParams(QWidget* owner, TIBQuery* dataSet, TDBExtGridColumn* column)
{
    if (!column)
        return;
    const std::unique_ptr<TCellParamsForm> form = std::make_unique<TCellParamsForm>(owner, dataSet, column);
    form->ShowModal();
}
