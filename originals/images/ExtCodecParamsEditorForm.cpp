#include "originals/images/ExtCodecParamsEditorForm.h"

#include "framework/forms/EntryControls.h"
#include "framework/foundation/Windowservice.h"
#include "originals/images/DocImagesStrings.h"
#include "originals/images/ExtCodecParams.h"
#include "originals/images/JpegParamsEditorForm.h"
#include "originals/images/TiffParamsEditorForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Disr {
const ResourceString _strCodecParamsBox{"Disr", "Параметри кодування"};
const ResourceString _strCodecExtension{"Disr", "Тип файлів"};
const ResourceString _strCodecExtensionHint{"Disr", "Назва типу файлів"};
const ResourceString _strCodecTransferFormat{"Disr", "Вихідний формат для кодування"};
const ResourceString _strCodecTransferFormatHint{"Disr", "Вихідний формат зображення для кодування"};
const ResourceString _strCodecParamsButton{"Disr", "Параметри"};
const ResourceString _strCodecDecodeCommand{"Disr", "Команда декодування"};
const ResourceString _strCodecEncodeCommand{"Disr", "Команда кодування"};
const ResourceString _strCodecWorkFolder{"Disr", "Виконувати в"};
}

TExtCodecParamsEditorForm::TExtCodecParamsEditorForm(QWidget* owner, TExtCodecParamsData* params)
    : TImageDialogBase(owner), FParams(params)
{
    setObjectName(QStringLiteral("ExtCodecParamsEditorForm"));
    setWindowTitle(Disr::_strExtCodecParamsCaption);
    setMinimumWidth(480);
    ParamsBox = new QGroupBox(Disr::_strCodecParamsBox, this);
    ParamsBox->setObjectName(QStringLiteral("ParamsBox"));
    auto* grid = new QGridLayout(ParamsBox);
    auto label = [this](const char* name, const ResourceString& text) {
        auto* l = new QLabel(text, ParamsBox);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto edit = [this](const char* name, int maxLength) {
        auto* e = new QLineEdit(ParamsBox);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(maxLength);
        return e;
    };
    ExtensionLabel = label("ExtensionLabel", Disr::_strCodecExtension);
    ExtensionEdit = edit("ExtensionEdit", 10);
    ExtensionEdit->setToolTip(Disr::_strCodecExtensionHint);
    ExtensionEdit->setAlignment(Qt::AlignCenter);
    OriginalImageFormatLabel = label("OriginalImageFormatLabel", Disr::_strCodecTransferFormat);
    OriginalImageFormatBox = new QComboBox(ParamsBox);
    OriginalImageFormatBox->setObjectName(QStringLiteral("OriginalImageFormatBox"));
    OriginalImageFormatBox->setToolTip(Disr::_strCodecTransferFormatHint);
    OriginalImageFormatBox->addItems({QStringLiteral("BMP"), QStringLiteral("JPEG"), QStringLiteral("TIFF")});
    ParamsButton = new QPushButton(Disr::_strCodecParamsButton, ParamsBox);
    ParamsButton->setObjectName(QStringLiteral("ParamsButton"));
    DecodeViewCommandLabel = label("DecodeViewCommandLabel", Disr::_strCodecDecodeCommand);
    DecodeViewCommandEdit = edit("DecodeViewCommandEdit", 255);
    EncodeCommandLabel = label("EncodeCommandLabel", Disr::_strCodecEncodeCommand);
    EncodeEditCommandEdit = edit("EncodeEditCommandEdit", 255);
    WorkFolderLabel = label("WorkFolderLabel", Disr::_strCodecWorkFolder);
    WorkFolderEdit = edit("WorkFolderEdit", 255);
    grid->addWidget(ExtensionLabel, 0, 0);
    grid->addWidget(ExtensionEdit, 0, 1);
    grid->addWidget(OriginalImageFormatLabel, 1, 0);
    grid->addWidget(OriginalImageFormatBox, 1, 1);
    grid->addWidget(ParamsButton, 1, 2);
    grid->addWidget(DecodeViewCommandLabel, 2, 0, 1, 3);
    grid->addWidget(DecodeViewCommandEdit, 3, 0, 1, 3);
    grid->addWidget(EncodeCommandLabel, 4, 0, 1, 3);
    grid->addWidget(EncodeEditCommandEdit, 5, 0, 1, 3);
    grid->addWidget(WorkFolderLabel, 6, 0, 1, 3);
    grid->addWidget(WorkFolderEdit, 7, 0, 1, 3);
    Content()->addWidget(ParamsBox);
    ChainTabOrder({ExtensionEdit, OriginalImageFormatBox, ParamsButton, DecodeViewCommandEdit, EncodeEditCommandEdit, WorkFolderEdit});

    const bool program = FParams->Kind == ckProgram;
    if (program) {
        OriginalImageFormatBox->setEnabled(false);
        ParamsButton->setEnabled(false);
        DecodeViewCommandLabel->setText(Disr::_strViewCommand);
        EncodeCommandLabel->setText(Disr::_strEditCommand);
    }
    ExtensionEdit->setText(FParams->Extension);
    OriginalImageFormatBox->setCurrentIndex(FParams->OriginalImageFormat);
    DecodeViewCommandEdit->setText(FParams->DecodeViewCommand);
    EncodeEditCommandEdit->setText(FParams->EncodeEditCommand);
    FJPEGQuality = FParams->JPEGQuality;
    FJPEGProgressive = FParams->JPEGProgressive;
    FTIFFCompression = FParams->TIFFCompression;
    WorkFolderEdit->setText(FParams->WorkFolder);
    if (!program)
        ParamsButton->setEnabled(OriginalImageFormatBox->currentIndex() != 0);
    connect(OriginalImageFormatBox, &QComboBox::currentIndexChanged, this, [this] { OriginalImageFormatBoxChange(); });
    connect(ParamsButton, &QPushButton::clicked, this, [this] { ParamsButtonClick(); });
}

void TExtCodecParamsEditorForm::OriginalImageFormatBoxChange()
{
    ParamsButton->setEnabled(OriginalImageFormatBox->currentIndex() != 0);
}

void TExtCodecParamsEditorForm::ParamsButtonClick()
{
    if (OriginalImageFormatBox->currentIndex() == 1) {
        TJPEGParamsEditorForm dialog(this, &FJPEGQuality, &FJPEGProgressive);
        dialog.exec();
    } else {
        TTIFFParamsEditorForm dialog(this, &FTIFFCompression);
        dialog.exec();
    }
}

bool TExtCodecParamsEditorForm::EmptyCommandAllowed(const QString& error, const QString& question, QLineEdit* edit)
{
    if (FParams->CommandsRequired) {
        ShowInputError(error, edit);
        return false;
    }
    return ShowMessageBox(this, question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, edit) == IDYES;
}

bool TExtCodecParamsEditorForm::FormCloseQuery(int)
{
    FParams->Extension = ExtensionEdit->text();
    if (FParams->Extension.isEmpty()) {
        ShowInputError(Disr::_strExtCodecEM1, ExtensionEdit);
        return false;
    }
    FParams->OriginalImageFormat = OriginalImageFormatBox->currentIndex();
    FParams->DecodeViewCommand = DecodeViewCommandEdit->text();
    if (FParams->Kind == ckConverter && FParams->DecodeViewCommand.isEmpty()
        && !EmptyCommandAllowed(Disr::_strExtCodecEM2, Disr::_strExtCodecCM2, DecodeViewCommandEdit))
        return false;
    FParams->EncodeEditCommand = EncodeEditCommandEdit->text();
    if (FParams->Kind == ckConverter && FParams->EncodeEditCommand.isEmpty()
        && !EmptyCommandAllowed(Disr::_strExtCodecEM3, Disr::_strExtCodecCM3, EncodeEditCommandEdit))
        return false;
    FParams->JPEGQuality = FJPEGQuality;
    FParams->JPEGProgressive = FJPEGProgressive;
    FParams->TIFFCompression = FTIFFCompression;
    FParams->WorkFolder = WorkFolderEdit->text();
    return true;
}
