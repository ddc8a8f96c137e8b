#pragma once
// One item of a mailing list, of a dispositive document's own list or of a mailing-list
// template: the addressee (an executive or a head), the number of copies and, for a document's
// list, a line of additional sending information. The modal editor checks the item, refuses an
// addressee the list already has, and returns the accepted item in the caller's record; it
// stores nothing. Its one count runs in the caller's transaction, so it sees the items the
// caller stored but did not commit.
#include "framework/grid/DBExtFwd.h"
#include "registers/DocumentItemEditor.h"

#include <cstdint>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class TDispDocSendItemData;
class TLookUpEdit;

class TDispListservItemEditorForm : public TDocumentItemEditorForm {
    Q_OBJECT
public:
    TDispListservItemEditorForm(TDispDocSendItemData& data, TIBTransaction* transaction, TIBDatabase* database,
                                QWidget* owner);
    ~TDispListservItemEditorForm() override;

    QGroupBox* GroupBox = nullptr;
    TLazyComboBox* CorrespondentTypeBox = nullptr;
    QLabel* CorrespondentLabel = nullptr;
    TLookUpEdit* CorrespondentEdit = nullptr;
    QLabel* AddInfoLabel = nullptr;
    TLazyEdit* AddInfoEdit = nullptr;
    QLabel* CopiesLabel = nullptr;
    TLazyEdit* CopiesEdit = nullptr;

    // The copies entered: at least 1, stored into the record.
    bool CheckCopies();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    bool takeOver() override;

    TDispDocSendItemData& data_;
    TEXIBQuery* checkQuery_ = nullptr;
};
