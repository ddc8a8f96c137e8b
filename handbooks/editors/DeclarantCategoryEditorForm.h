#pragma once
// The editor of one declarant category or one declarants' social status: the two handbooks
// have one shape (a code, a full and a short name, a period of use), and a category also names
// the social status its declarants get. The kind of the record decides the captions, texts,
// the length of the short name and whether the social status row is shown. The editor checks
// the entries and that no other record of the handbook has the same full name or code in an
// overlapping period (letter case and surrounding blanks ignored), and hands the values back:
// the list window writes them.
#include "handbooks/editors/RecordEditorForm.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class TDeclarantCategoryData;
class TEXIBQuery;
class TLazyEdit;
class TLookUpEdit;

class TDeclarantCategoryEditorForm : public TRecordEditorForm {
    Q_OBJECT
public:
    TDeclarantCategoryEditorForm(TDeclarantCategoryData& data, QWidget* owner, TIBDatabase* database,
                                 TIBTransaction* transaction);
    ~TDeclarantCategoryEditorForm() override;

    QGroupBox* CategoryBox = nullptr;
    TLazyEdit* FullNameEdit = nullptr;
    TLazyEdit* ShortNameEdit = nullptr;
    TLazyEdit* CodeEdit = nullptr;
    QLabel* SocialStatusLabel = nullptr;
    TLookUpEdit* SocialStatusEdit = nullptr;
    TLazyEdit* StartTermEdit = nullptr;
    TLazyEdit* StopTermEdit = nullptr;

    // The uniqueness count with the name condition, or with the code condition.
    QString CountText(bool byCode) const;

private:
    bool isStatus() const;
    void buildWindow();
    void showData();
    bool takeOver() override;
    bool taken(bool byCode);

    TDeclarantCategoryData& data_;
    TEXIBQuery* checkQuery_ = nullptr;
};

// Installs the editor with its launcher ShowDeclarantCategoryEditor.
void RegisterDeclarantCategoryEditor();
