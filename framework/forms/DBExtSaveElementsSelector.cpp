/*
 * Builds a dialog with seven check boxes, each tied to one bit of a save mask, and an OK/Cancel
 * pair. The dialog keeps no mask of its own: FlagBoxes() pairs boxes with bits, and the caller
 * uses that table both to preset the ticks before exec() and to read them afterwards. Clicks on
 * the boxes go to PositionBoxClick, which decides whether OK is available. Code that ticks boxes
 * itself must call PositionBoxClick before showing the dialog, because the constructor does not
 * work out that state.
 */
#include "framework/forms/DBExtSaveElementsSelector.h"

#include "framework/forms/CommitCancelRow.h"
#include "framework/forms/DBLazyEdit.h"
#include "platform/ResourceString.h"

#include <QAction>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Captions and hints come in pairs, and makeBox takes them as QString, so the conversion happens
// when a dialog is constructed, not when these constants are.
const ResourceString _strFormCaption{"DBExtSaveElementsSelector", "Елементи для збереження"};
const ResourceString _strElementsBox{"DBExtSaveElementsSelector", "Перелік елементів"};
const ResourceString _strExtendedFilters{"DBExtSaveElementsSelector", "Розширені фільтри"};
const ResourceString _strExtendedFiltersHint{"DBExtSaveElementsSelector", "Розширені фільтри форми"};
const ResourceString _strMainFilters{"DBExtSaveElementsSelector", "Основні фільтри"};
const ResourceString _strMainFiltersHint{"DBExtSaveElementsSelector", "Основні фільтри форми"};
const ResourceString _strDataOrdering{"DBExtSaveElementsSelector", "Порядок сортування даних"};
const ResourceString _strDataOrderingHint{"DBExtSaveElementsSelector", "Порядок сортування даних"};
const ResourceString _strColumnsState{"DBExtSaveElementsSelector", "Стан стовпців"};
const ResourceString _strColumnsStateHint{"DBExtSaveElementsSelector", "Стан стовців сіток даних"};
const ResourceString _strElementsState{"DBExtSaveElementsSelector", "Елементи вікна"};
const ResourceString _strElementsStateHint{"DBExtSaveElementsSelector",
                                           "Елементи вікна (основні кнопки, додаткові сітки та ін.)"};
const ResourceString _strPosition{"DBExtSaveElementsSelector", "Позиція вікна"};
const ResourceString _strPositionHint{"DBExtSaveElementsSelector", "Позиція вікна відносно основної форми"};
const ResourceString _strSize{"DBExtSaveElementsSelector", "Розмір вікна"};
const ResourceString _strSizeHint{"DBExtSaveElementsSelector", "Розміри вікна"};

} // namespace

TSaveElementsSelectorForm::TSaveElementsSelectorForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("SaveElementsSelectorForm"));
    setWindowTitle(_strFormCaption);
    // A fixed dialog frame: no resizing, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);

    ElementsBox = new TLazyGroupBox(this);
    ElementsBox->setObjectName(QStringLiteral("ElementsBox"));
    ElementsBox->setTitle(_strElementsBox);
    auto* boxLayout = new QVBoxLayout(ElementsBox);
    // The helper captures by reference because it runs only inside the constructor. The inner
    // lambda outlives it and therefore copies the box pointer. The clicked signal is emitted for
    // user clicks but not for setChecked().
    auto makeBox = [&](const char* name, const QString& caption, const QString& hint) {
        auto* box = new TLazyCheckBox(ElementsBox);
        box->setObjectName(QString::fromLatin1(name));
        box->setText(caption);
        box->setToolTip(hint);
        connect(box, &QCheckBox::clicked, this, [this, box] { PositionBoxClick(box); });
        boxLayout->addWidget(box);
        return box;
    };
    // Creation order is the order on screen, from top to bottom.
    PositionBox = makeBox("PositionBox", _strPosition, _strPositionHint);
    SizeBox = makeBox("SizeBox", _strSize, _strSizeHint);
    ElementsStateBox = makeBox("ElementsStateBox", _strElementsState, _strElementsStateHint);
    ColumnsStateBox = makeBox("ColumnsStateBox", _strColumnsState, _strColumnsStateHint);
    DataOrderingBox = makeBox("DataOrderingBox", _strDataOrdering, _strDataOrderingHint);
    MainFiltersBox = makeBox("MainFiltersBox", _strMainFilters, _strMainFiltersHint);
    ExtendedFiltersBox = makeBox("ExtendedFiltersBox", _strExtendedFilters, _strExtendedFiltersHint);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ElementsBox);
    // Its two actions have no shortcuts; Esc rejects it as it does any dialog.
    TakeCommitCancel(this, AddCommitCancelRow(this, layout, {.Commit = {}, .Cancel = {}}));
    // OkButton, acCommit and acCancel are null until the commit/cancel row has been taken over
    // above, so these lines must stay after it.
    OkButton->setDefault(true);
    connect(acCommit, &QAction::triggered, this, [this] { acCommitExecute(); });
    connect(acCancel, &QAction::triggered, this, [this] { acCancelExecute(); });
    // Ties the window size to the layout's size hint, so longer captions widen the dialog instead
    // of being cut off.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TSaveElementsSelectorForm::~TSaveElementsSelectorForm() = default;

// The bits must stay distinct and agree with the form's save flags, since callers combine them
// with OR. Position plus columns, for example, gives 0x01 | 0x08 = 0x09. The pointers in the
// returned array still belong to the dialog.
std::array<std::pair<QCheckBox*, std::uint8_t>, 7> TSaveElementsSelectorForm::FlagBoxes() const
{
    return {{{PositionBox, 0x01},
             {SizeBox, 0x02},
             {ElementsStateBox, 0x04},
             {ColumnsStateBox, 0x08},
             {DataOrderingBox, 0x10},
             {MainFiltersBox, 0x20},
             {ExtendedFiltersBox, 0x40}}};
}

// One handler serves all the boxes, so it rescans the whole table instead of looking at its
// argument, and a null sender is fine. Only ticks count, not whether a box is enabled.
void TSaveElementsSelectorForm::PositionBoxClick(QObject*)
{
    bool any = false;
    for (const auto& [box, flag] : FlagBoxes())
        any = any || box->isChecked();
    acCommit->setEnabled(any);
}

// done() hides the dialog and ends exec() without destroying the object, so the ticks can still be
// read afterwards.
void TSaveElementsSelectorForm::acCommitExecute() { done(QDialog::Accepted); }

void TSaveElementsSelectorForm::acCancelExecute() { done(QDialog::Rejected); }
