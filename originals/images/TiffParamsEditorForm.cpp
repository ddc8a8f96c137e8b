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

TTIFFParamsEditorForm::TTIFFParamsEditorForm(QWidget* owner, int32_t* compression)
    : TImageDialogBase(owner), FCompression(compression)
{
    setObjectName(QStringLiteral("TIFFParamsEditorForm"));
    setWindowTitle(Disr::_strTIFFParamsCaption);
    ParamsBox = new QGroupBox(Disr::_strTiffParamsBox, this);
    ParamsBox->setObjectName(QStringLiteral("ParamsBox"));
    auto* box = new QVBoxLayout(ParamsBox);
    auto* group = new QButtonGroup(this);
    group->setExclusive(false);   // a code outside the table leaves every button clear
    auto make = [&](const char* name, const ResourceString& caption, int code) {
        auto* button = new QRadioButton(caption, ParamsBox);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoExclusive(false);
        group->addButton(button, code);
        box->addWidget(button);
        return button;
    };
    UncompressedButton = make("UncompressedButton", Disr::_strTiffNone, 0);
    LZWButton = make("LZWButton", Disr::_strTiffLZW, 1);
    RLEButton = make("RLEButton", Disr::_strTiffRLE, 2);
    ZLibButton = make("ZLibButton", Disr::_strTiffZLib, 3);
    JPEGButton = make("JPEGButton", Disr::_strTiffJPEG, 4);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(group->id(button) == *FCompression);
    // One choice at a time, as radio buttons are, once the user picks one.
    connect(group, &QButtonGroup::idClicked, this, [group](int id) {
        for (QAbstractButton* button : group->buttons())
            button->setChecked(group->id(button) == id);
    });
    Content()->addWidget(ParamsBox);
}

bool TTIFFParamsEditorForm::FormCloseQuery(int)
{
    const QRadioButton* buttons[] = {UncompressedButton, LZWButton, RLEButton, ZLibButton, JPEGButton};
    for (int code = 0; code < 5; ++code)
        if (buttons[code]->isChecked()) {
            *FCompression = code;
            break;
        }
    return true;
}
