#pragma once
// The template editor: a modal dialog that gives a form-layout template its name, its type and
// the elements it stores, editing the caller's TTemplateData in place; the caller writes the
// database after OK. It checks what needs the database: a name unique per window regardless of
// letter case (a new template may replace the other one, when the user may change it), a
// typical template only from the template administrator (an application user with full rights)
// and at most one typical template per window and screen size.
#include "framework/forms/DBExtForm.h"
#include "framework/pickers/LookUpEditData.h"

class QAction;
class QCheckBox;
class QComboBox;
class QPushButton;
class TEXIBQuery;
class TLookUpEdit;
class TTemplateData;

class TTemplateEditorForm : public TDBExtForm {
    Q_OBJECT
public:
    TTemplateEditorForm(TTemplateData* data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);

    // A new template may take the name of one the window has (lookup button, double click or
    // Ctrl+Enter); Enter alone, and any key for a stored template, keeps the typed name.
    TLookUpEdit* NameEdit = nullptr;
    QComboBox* TypeBox = nullptr;
    QCheckBox* PositionBox = nullptr;
    QCheckBox* SizeBox = nullptr;
    QCheckBox* ElementsStateBox = nullptr;
    QCheckBox* ColumnsStateBox = nullptr;
    QCheckBox* DataOrderingBox = nullptr;
    QCheckBox* MainFiltersBox = nullptr;
    QCheckBox* ExtendedFiltersBox = nullptr;
    QPushButton* CommitButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;

protected:
    bool CloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void readUser();
    // The checks of "Прийняти"; false keeps the dialog open.
    bool acceptable();
    QCheckBox* elementBox(std::uint8_t bit) const;

    TTemplateData* data_;
    TVariantLookUpData nameData_{1};
    TEXIBQuery* query_ = nullptr;
    QString userLogin_;
    bool administrator_ = false;
};

// Shows the editor for the template modally; 1 OK, 2 Cancel.
std::int32_t ShowTemplateEditor(TTemplateData* data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);
