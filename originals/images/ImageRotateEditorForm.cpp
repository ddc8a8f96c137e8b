/*
 * Turns a direction and an unsigned angle typed by the user into one signed number of degrees. The
 * dialog watches its own angle field through eventFilter, which judges a keystroke by the text it
 * would leave, while Angle parses the finished text when the caller asks for it. Both use the
 * default QLocale, so the decimal separator is the same while typing and on reading.
 */
#include "originals/images/ImageRotateEditorForm.h"
#include "framework/forms/DBLazyEdit.h"

#include "framework/forms/Dbesr.h"
#include "originals/images/DocImagesStrings.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Disr {
const ResourceString _strRotateCaption{"Disr", "Довільний поворот зображення"};
const ResourceString _strRotateParams{"Disr", "Параметри повороту"};
const ResourceString _strRotateLeft{"Disr", "Ліворуч"};
const ResourceString _strRotateRight{"Disr", "Праворуч"};
const ResourceString _strRotateAngle{"Disr", "Кут"};
const ResourceString _strRotateAngleHint{"Disr", "Кут повороту зображення в градусах"};
}

TImageRotateEditorForm::TImageRotateEditorForm(QWidget* owner) : TImageDialogBase(owner)
{
    setObjectName(QStringLiteral("ImageRotateEditorForm"));
    setWindowTitle(Disr::_strRotateCaption);
    ParamsBox = new QGroupBox(Disr::_strRotateParams, this);
    ParamsBox->setObjectName(QStringLiteral("ParamsBox"));
    auto* box = new QVBoxLayout(ParamsBox);
    RotateLeftButton = new QRadioButton(Disr::_strRotateLeft, ParamsBox);
    RotateLeftButton->setObjectName(QStringLiteral("RotateLeftButton"));
    RotateLeftButton->setChecked(true);
    RotateRightButton = new QRadioButton(Disr::_strRotateRight, ParamsBox);
    RotateRightButton->setObjectName(QStringLiteral("RotateRightButton"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(Disr::_strRotateAngle, ParamsBox));
    AngleEdit = new TLazyEdit(ParamsBox);
    // Written in the same locale that Angle parses with, so an untouched field reads back as 0.
    AngleEdit->setText(QLocale().toString(0.0, 'f', 1));
    AngleEdit->setObjectName(QStringLiteral("AngleEdit"));
    AngleEdit->setAlignment(Qt::AlignCenter);
    AngleEdit->setToolTip(Disr::_strRotateAngleHint);
    AngleEdit->installEventFilter(this);
    row->addWidget(AngleEdit);
    box->addWidget(RotateLeftButton);
    box->addWidget(RotateRightButton);
    box->addLayout(row);
    Content()->addWidget(ParamsBox);
}

bool TImageRotateEditorForm::Angle(double& degrees)
{
    bool ok = false;
    // The caller's variable is overwritten before the check, so its former value is lost even when
    // false is returned.
    degrees = QLocale().toDouble(AngleEdit->text(), &ok);
    if (!ok) {
        ShowInputError(Dbesr::_strNumericFormatError, AngleEdit);
        return false;
    }
    // Left is the positive direction: 15.5 stays 15.5 with the left button checked and becomes
    // -15.5 with the right one.
    if (RotateRightButton->isChecked())
        degrees = -degrees;
    return true;
}

bool TImageRotateEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != AngleEdit || event->type() != QEvent::KeyPress)
        return TImageDialogBase::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const TNumberKey number = NumberKey(key);
    // Returning true swallows the key; a key that types nothing goes on to the field.
    if (number.Typed.isNull() || number.Refused)
        return number.Refused;
    bool ok = false;
    QLocale().toDouble(NumberCandidate(FieldAfterKey(AngleEdit, number.Typed)), &ok);
    return !ok;
}
