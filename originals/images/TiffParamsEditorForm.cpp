/*
 * Offers the TIFF compression choices as radio buttons and passes the choice back through the
 * caller's integer. The button ids in the constructor are the compression codes; the constructor
 * checks the button of the incoming code, and FormCloseQuery looks for the checked button and
 * stores its code.
 */
#include "originals/images/TiffParamsEditorForm.h"

#include "originals/images/DocImagesStrings.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Disr {
const ResourceString _strTiffParamsBox{"Disr", "Параметри кодування"};
const ResourceString _strTiffNone{"Disr", "Не використовувати компресію"};
const ResourceString _strTiffLZW{"Disr", "Використовувати LZW компресію"};
const ResourceString _strTiffRLE{"Disr", "Використовувати RLE компресію"};
const ResourceString _strTiffZLib{"Disr", "Використовувати ZLib компресію"};
const ResourceString _strTiffJPEG{"Disr", "Використовувати JPEG компресію"};
}

// The compression pointer is read here and written on closing, so it must not be null and must
// outlive the form.
TTIFFParamsEditorForm::TTIFFParamsEditorForm(QWidget* owner, int32_t* compression)
    : TImageDialogBase(owner), FCompression(compression)
{
    setObjectName(QStringLiteral("TIFFParamsEditorForm"));
    setWindowTitle(Disr::_strTIFFParamsCaption);
    ParamsBox = new QGroupBox(Disr::_strTiffParamsBox, this);
    ParamsBox->setObjectName(QStringLiteral("ParamsBox"));
    auto* box = new QVBoxLayout(ParamsBox);
    // One choice at a time, moved by the arrow keys as radio buttons are; a code outside the
    // table leaves every button clear, since none is checked to begin with.
    auto* group = new QButtonGroup(this);
    auto make = [&](const char* name, const ResourceString& caption, int code) {
        auto* button = new QRadioButton(caption, ParamsBox);
        button->setObjectName(QString::fromLatin1(name));
        // The id given here is the stored code, which lets the incoming value find its button
        // directly.
        group->addButton(button, code);
        box->addWidget(button);
        return button;
    };
    UncompressedButton = make("UncompressedButton", Disr::_strTiffNone, 0);
    LZWButton = make("LZWButton", Disr::_strTiffLZW, 1);
    RLEButton = make("RLEButton", Disr::_strTiffRLE, 2);
    ZLibButton = make("ZLibButton", Disr::_strTiffZLib, 3);
    JPEGButton = make("JPEGButton", Disr::_strTiffJPEG, 4);
    // The group returns null for an id it does not hold, such as 7, and nothing is checked then.
    if (QAbstractButton* chosen = group->button(*FCompression))
        chosen->setChecked(true);
    Content()->addWidget(ParamsBox);
}

bool TTIFFParamsEditorForm::FormCloseQuery(int)
{
    // The position in this array is the code written back, so the order must match the ids given
    // in the constructor. With no button checked the caller's value stays as it was, which
    // preserves an unlisted code.
    const QRadioButton* buttons[] = {UncompressedButton, LZWButton, RLEButton, ZLibButton, JPEGButton};
    for (int code = 0; code < 5; ++code)
        if (buttons[code]->isChecked()) {
            *FCompression = code;
            break;
        }
    return true;
}
