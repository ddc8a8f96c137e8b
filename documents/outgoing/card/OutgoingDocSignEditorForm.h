#pragma once
// The editor of one signature of a document: the official (a handbook record, or a name typed
// freely when the journal allows it), the official's post and telephone. It edits the caller's
// TDocSignItemData in place and reads or writes nothing in the database itself; the caller
// stores the item when the answer is OK. The outgoing and the dispositive cards both open it.
#include "registers/DocumentItemEditor.h"

class QAction;
class QGroupBox;
class QPushButton;
class TDocSignItemData;
class TLazyEdit;
class TLookUpEdit;

class TOutgoingDocSignEditorForm : public TDocumentItemEditorForm {
    Q_OBJECT
public:
    TOutgoingDocSignEditorForm(TDocSignItemData& data, TIBTransaction* transaction, TIBDatabase* database,
                               QWidget* owner);

    QGroupBox* GroupBox = nullptr;
    TLookUpEdit* OfficialEdit = nullptr;
    TLookUpEdit* PostEdit = nullptr;
    TLazyEdit* TelephoneEdit = nullptr;

    TDocSignItemData& Data() { return data_; }
    // The officials lookup run from the free-text field was the last thing done there.
    bool LookUpDone = false;

    // The free-text official looked up in the handbook by that text ("%" lists them all).
    void RunOfficialLookUp(const QString& searchText);
    bool OfficialEditCanSetNextControl();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void showData();
    // Post and telephone of the official chosen; `always` replaces a post already set.
    void takeOfficialsPost(bool always);
    bool takeOver() override;

    TDocSignItemData& data_;
};

// Installs the dialog with its launcher ShowOutgoingDocSignEditor.
void RegisterOutgoingDocSignEditor();
