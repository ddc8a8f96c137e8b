#pragma once
// The editor of an original's record: the name of a new original with its type and storage
// format, or the new name of an existing one (whose type and format stay). On acceptance a new
// original is inserted through its kind's procedure in the caller's transaction and its key goes
// back in the record; an existing one is only handed back for the caller to store. A name that
// another original of the document carries (whatever its case) is asked about. The names the
// user accepted are remembered for the next originals.
#include "framework/forms/DBExtForm.h"

#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class TDocOriginalData;
class TEXIBQuery;
class TLookUpEdit;

class TDocOriginalEditForm : public TDBExtForm {
    Q_OBJECT
public:
    TDocOriginalEditForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, TDocOriginalData& data);

    QGroupBox* OriginalDataBox = nullptr;
    QComboBox* NameEdit = nullptr;
    QComboBox* TypeBox = nullptr;
    TLookUpEdit* FormatEdit = nullptr;
    // The rights of an original are the document's: this group is built hidden and nothing reads it.
    QGroupBox* PrivilegesBox = nullptr;
    QCheckBox* ViewBox = nullptr;
    QCheckBox* PrintBox = nullptr;
    QCheckBox* ExportBox = nullptr;
    QCheckBox* EditBox = nullptr;
    QCheckBox* DeleteBox = nullptr;
    QPushButton* PersonalAccessButton = nullptr;
    QAction* acPersonalAccesRights = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;

    // The choice of a type puts its default format in.
    void TypeBoxChange();

protected:
    bool CloseQuery() override;

private:
    void buildWindow();
    bool checkData();
    bool saveData();
    void rememberName();

    TDocOriginalData& data_;
    TEXIBQuery* query_ = nullptr;
    bool inserted_ = false;
};

// Shows the editor modally: 1 when the record was accepted (a new original then inserted, its key
// in the record), 2 otherwise.
int ShowDocOriginalEditor(TDocOriginalData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);

// Where the remembered names of originals are kept.
QString DocOriginalNamesPath();
