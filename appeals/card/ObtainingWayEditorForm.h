#pragma once
// The editor of one obtaining way of an appeal or an incoming document: the correspondent's
// document (date and number), the correspondent, its address, additional information, and
// whether the document came directly from it. It edits the caller's TObtainingWayData in place
// and writes nothing; the caller stores the record when the answer is OK. At most one way of a
// document is direct: accepting counts the other direct ways of the same owner in the caller's
// transaction, so ways the caller has not committed yet count too.
#include "framework/grid/DBExtFwd.h"
#include "registers/DocumentItemEditor.h"

class QGroupBox;
class QPushButton;
class TLookUpEdit;
class TObtainingWayData;

class TObtainingWayEditorForm : public TDocumentItemEditorForm {
    Q_OBJECT
public:
    TObtainingWayEditorForm(TObtainingWayData& data, TIBTransaction* transaction, TIBDatabase* database,
                            QWidget* owner);

    QGroupBox* ObtainWayBox = nullptr;
    TLazyEdit* DateEdit = nullptr;
    TLazyEdit* NumberEdit = nullptr;
    TLookUpEdit* OrganizationEdit = nullptr;
    TLazyEdit* AddressEdit = nullptr;
    TLazyEdit* AddInfoEdit = nullptr;
    TLazyCheckBox* DirectlyFromBox = nullptr;

    // The text of the direct-way count as it runs when the dialog is accepted; empty when the
    // way has no owner with an identifier (then nothing is counted).
    QString DirectWayCountText() const;

    bool DateEditCanSetNextControl();
    bool NumberEditCanSetNextControl();
    bool OrganizationEditCanSetNextControl();

    // Free-text correspondents: the handbook searched with that text, the typed name kept
    // when nothing is picked.
    void RunFreeTextLookUp(const QString& searchText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void showData();
    bool storedIncomingDoc() const;
    bool freeTextMode() const;
    void openCorrespondents();
    // The other direct ways of the owner, in the caller's transaction.
    int otherDirectWays();
    bool takeOver() override;

    TObtainingWayData& data_;
    TEXIBQuery* directQuery_ = nullptr;
    bool handbookOnly_ = true;
    bool correspondentLookedUp_ = false;
};

// Installs the dialog with its launcher ShowObtainingWayEditor.
void RegisterObtainingWayEditor();
