#pragma once
// The editor of one storage format: its name, type, stored image format with its parameters,
// compression, default and unused flags, the limits of images and a comment. It works on the
// caller's record alone and writes nothing; before it closes with acceptance it counts the other
// formats for a name taken in the type (whatever its case) and for a second default of the type.
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"

#include <QString>
#include <QValidator>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TDocOriginalFormatData;
class TEXIBQuery;
class TExtCodecParamsData;

// The parameter dialogs of the stored image formats and of the outside program; each returns
// true when the user accepted and then holds the edited values. They are the image library's
// dialogs; a test may put its own in place, and one taken away says the function is not supported.
struct TFormatParamsDialogs {
    std::function<bool(QWidget* owner, std::int32_t& quality, bool& progressive)> Jpeg;
    std::function<bool(QWidget* owner, std::int32_t& compression)> Tiff;
    std::function<bool(QWidget* owner, TExtCodecParamsData& params)> Codec;
};
TFormatParamsDialogs& FormatParamsDialogs();

// The size edit's rule: only digits and the locale's decimal separator, and the whole text a
// number. What Backspace or Delete leave is judged more kindly, so that the field can be emptied
// on the way: an empty text counts as 0, a trailing separator as followed by 0. A typed separator
// alone is no number and is dropped.
class TFormatSizeValidator : public QValidator {
public:
    // Watches the edit's keys to tell a deletion from typing.
    explicit TFormatSizeValidator(QLineEdit* edit = nullptr);
    State validate(QString& input, int& pos) const override;
    // Whether the change judged comes from Backspace or Delete.
    bool Deleting = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TDocOriginalFormatEditForm : public TDBExtForm {
    Q_OBJECT
public:
    TDocOriginalFormatEditForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                               TDocOriginalFormatData& data);

    QGroupBox* FormatBox = nullptr;
    QLineEdit* NameEdit = nullptr;
    QComboBox* TypeBox = nullptr;
    QComboBox* SubTypeBox = nullptr;
    QPushButton* ParamsButton = nullptr;
    QComboBox* CompressionBox = nullptr;
    QCheckBox* DefaultFormatBox = nullptr;
    QCheckBox* UnusedFormatBox = nullptr;
    QGroupBox* RestrictionBox = nullptr;
    QGroupBox* ImageTypesBox = nullptr;
    QCheckBox* BWBox = nullptr;
    QCheckBox* GrayBox = nullptr;
    QCheckBox* ColorBox = nullptr;
    QComboBox* MaxResolutionBox = nullptr;
    QLineEdit* MaxSizeEdit = nullptr;
    TLazyMemo* CommentMemo = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;

    void TypeBoxChange();
    void SubTypeBoxChange();
    void ParamsButtonClick();
    // After a click on a mode box none left checked checks the next one.
    void ModeBoxClick(QCheckBox* clicked);

protected:
    bool CloseQuery() override;

private:
    void buildWindow();
    void fillControls();
    void copyControls();
    int countOthers(const QString& condition, bool withName);

    TDocOriginalFormatData& data_;
    TEXIBQuery* query_ = nullptr;
};

// Shows the editor modally: 1 when the record holds accepted values, 2 otherwise.
int ShowDocOriginalFormatEditor(TDocOriginalFormatData& data, QWidget* owner, TIBDatabase* database,
                                TIBTransaction* transaction);
