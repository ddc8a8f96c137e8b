/*
 * Lets the user set a quality through a slider and a number field that follow each other, plus a
 * progressive flag. The slider holds the value and its limits: typed digits reach it through
 * eventFilter and MoveBarTo, and its own moves come back to the field through QualityBarChange.
 * FUpdating breaks that circle while a typed number is moving the slider.
 */
#include "originals/images/JpegParamsEditorForm.h"
#include "framework/forms/DBLazyEdit.h"

#include "originals/images/DocImagesStrings.h"
#include "originals/images/TrackBarPositionTip.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

namespace Disr {
const ResourceString _strParamsBox{"Disr", "Параметри кодування"};
const ResourceString _strQuality{"Disr", "Якість"};
const ResourceString _strQualityHint{"Disr", "Якість експортованогоо зображення"};
const ResourceString _strProgressive{"Disr", "Прогресивне представлення даних"};
const ResourceString _strProgressiveHint{"Disr", "Використовувати прогресивне представлення даних"};
}

// Both pointers are read here and written in FormCloseQuery, so their targets must outlive the
// dialog.
TJPEGParamsEditorForm::TJPEGParamsEditorForm(QWidget* owner, int32_t* quality, bool* progressive)
    : TImageDialogBase(owner), FQuality(quality), FProgressive(progressive)
{
    setObjectName(QStringLiteral("JPEGParamsEditorForm"));
    setWindowTitle(Disr::_strJPEGParamsCaption);
    ParamsBox = new QGroupBox(Disr::_strParamsBox, this);
    ParamsBox->setObjectName(QStringLiteral("ParamsBox"));
    auto* box = new QVBoxLayout(ParamsBox);
    auto* row = new QHBoxLayout;
    QualityLabel = new QLabel(Disr::_strQuality, ParamsBox);
    QualityLabel->setObjectName(QStringLiteral("QualityLabel"));
    QualityLabel->setToolTip(Disr::_strQualityHint);
    QualityBar = new QSlider(Qt::Horizontal, ParamsBox);
    QualityBar->setObjectName(QStringLiteral("QualityBar"));
    QualityBar->setRange(1, 100);
    QualityBar->setPageStep(10);
    QualityBar->setTickInterval(3);
    QualityBar->setTickPosition(QSlider::TicksBelow);
    new TTrackBarPositionTip(QualityBar);
    QualityEdit = new TLazyEdit(ParamsBox);
    QualityEdit->setText(QStringLiteral("85"));
    QualityEdit->setObjectName(QStringLiteral("QualityEdit"));
    QualityEdit->setAlignment(Qt::AlignCenter);
    QualityEdit->setMaximumWidth(48);
    QualityEdit->installEventFilter(this);
    row->addWidget(QualityLabel);
    row->addWidget(QualityBar, 1);
    row->addWidget(QualityEdit);
    box->addLayout(row);
    ProgressiveBox = new QCheckBox(Disr::_strProgressive, ParamsBox);
    ProgressiveBox->setObjectName(QStringLiteral("ProgressiveBox"));
    ProgressiveBox->setToolTip(Disr::_strProgressiveHint);
    box->addWidget(ProgressiveBox);
    Content()->addWidget(ParamsBox);
    connect(QualityBar, &QSlider::valueChanged, this, [this] { QualityBarChange(); });

    QualityBar->setValue(85);
    QualityBar->setValue(*FQuality);   // the bar keeps it within 1 to 100
    // valueChanged is emitted only on a real change, so the field is filled explicitly for a
    // quality that leaves the bar where it was.
    QualityBarChange();
    ProgressiveBox->setChecked(*FProgressive);
}

void TJPEGParamsEditorForm::QualityBarChange()
{
    // While a key is being tried the field must stay as it is. With 8 in the field, typing 5 moves
    // the bar to 85; writing 85 here would let the key, delivered afterwards, make it 855.
    if (!FUpdating)
        QualityEdit->setText(QString::number(QualityBar->value()));
}

bool TJPEGParamsEditorForm::MoveBarTo(const QString& text)
{
    // An empty text or a lone minus counts as 0, which is below the bar's minimum, so deleting the
    // last digit is refused.
    const QString number = text.isEmpty() || text == u"-" ? QStringLiteral("0") : text;
    bool ok = false;
    const int value = number.toInt(&ok);
    if (!ok || value < QualityBar->minimum() || value > QualityBar->maximum())
        return false;
    FUpdating = true;
    QualityBar->setValue(value);
    FUpdating = false;
    return true;
}

bool TJPEGParamsEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != QualityEdit || event->type() != QEvent::KeyPress)
        return TImageDialogBase::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const int steps = key->key() == Qt::Key_PageUp ? 10 : key->key() == Qt::Key_PageDown ? -10
                    : key->key() == Qt::Key_Up     ? 1
                    : key->key() == Qt::Key_Down   ? -1
                                                   : 0;
    if (steps != 0) {
        // QSlider holds the result within its range, so Page Up at 95 stops at 100. FUpdating is
        // not set, so the field follows.
        QualityBar->setValue(QualityBar->value() + steps);
        return true;
    }
    // Control combinations are left to the field, which handles its own shortcuts.
    if (key->modifiers() & Qt::ControlModifier)
        return false;
    const QChar typed = TypedCharacter(key);
    if (typed.isNull())
        return false;
    if (!IsDeletion(typed) && (typed < u'0' || typed > u'9'))
        return true;
    // The bar moves first, and the key is swallowed if the resulting number is out of range: 10
    // followed by another 0 gives 100 and passes, a further 0 does not.
    return !MoveBarTo(FieldAfterKey(QualityEdit, typed));
}

// The quality is taken from the bar, not from the field's text, so it is within 1 to 100 without a
// check here.
bool TJPEGParamsEditorForm::FormCloseQuery(int)
{
    *FQuality = QualityBar->value();
    *FProgressive = ProgressiveBox->isChecked();
    return true;
}
