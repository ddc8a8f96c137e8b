#pragma once
// The editor of one description of an additional property, which its list handbook opens: its
// name, code, short name and hint; the attribute word (data type, editor kind, alignment, the
// bound checks, the multi-line entry and its keys); the number format; the list of values with
// its substitutions and delimiter; the bounds; the kinds of records and journal types it may be
// bound to. The bounds are shown and typed in the user's form of the data type (a date for the
// date types, a number of characters for a text) and kept as numbers. A code taken by another
// description, a list value that does not read as the type, a format that fits no number and
// crossed bounds are refused. The editor hands the values back: the list window writes them.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

#include <QList>

class QAction;
class QComboBox;
class QGroupBox;
class QPushButton;
class TAddPropertyInfoData;

class TAddPropertyInfoEditorForm : public TDBExtForm {
    Q_OBJECT
public:
    TAddPropertyInfoEditorForm(TAddPropertyInfoData& data, QWidget* owner, TIBDatabase* database,
                               TIBTransaction* transaction);

    QGroupBox* PropertyBox = nullptr;
    TLazyEdit* NameEdit = nullptr;
    TLazyEdit* CodeEdit = nullptr;
    TLazyEdit* ShortNameEdit = nullptr;
    TLazyEdit* CommentEdit = nullptr;
    QComboBox* DataTypeBox = nullptr;     // item i: data type i + 1
    QComboBox* EditorKindBox = nullptr;   // item i: editor kind i
    QComboBox* AlignmentBox = nullptr;
    TLazyEdit* FormatEdit = nullptr;
    TLazyCheckBox* MultiLineBox = nullptr;
    TLazyCheckBox* WantReturnsBox = nullptr;
    TLazyCheckBox* WantTabsBox = nullptr;
    TLazyEdit* ListEdit = nullptr;
    TLazyEdit* SubstitutionListEdit = nullptr;
    TLazyEdit* DelimiterEdit = nullptr;
    TLazyCheckBox* CheckMinBox = nullptr;
    TLazyEdit* MinEdit = nullptr;
    TLazyCheckBox* CheckMaxBox = nullptr;
    TLazyEdit* MaxEdit = nullptr;
    QList<TLazyCheckBox*> ObjectTypeBoxes;   // record kinds 1 … 6: bits 1 … 6 of the mask
    QList<TLazyCheckBox*> JournalTypeBoxes;  // journal types: bits 0 … 3 of the mask
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;

protected:
    bool CloseQuery() override;

private:
    void buildWindow();
    void showData();
    void updateControls();
    bool takeOver();
    bool readBound(TLazyEdit* edit, int dataType, Variant& bound);

    TAddPropertyInfoData& data_;
    TEXIBQuery* checkQuery_ = nullptr;
};

// Installs the editor with its launcher ShowAddPropertyInfoEditor.
void RegisterAddPropertyInfoEditor();
