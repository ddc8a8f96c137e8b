#pragma once
// What the editors of one item of a card's list (a signature, an addressee, an obtaining way, an
// executive of a pre-recorded question) share: the OK and Cancel buttons with their commands
// under the window's contents, the closing that takes the entries over on OK and asks before a
// changed stored item is given up, and their installation with the launcher that passes the
// item, the owner, the database and the transaction.
#include "framework/forms/DBExtForm.h"
#include "framework/foundation/Windowservice.h"

class QAction;
class QPushButton;
class QVBoxLayout;
class TBaseIdData;

class TDocumentItemEditorForm : public TDBExtForm {
public:
    // The item stays the caller's; the editor writes its entries into it.
    TDocumentItemEditorForm(TBaseIdData& item, TIBTransaction* transaction, TIBDatabase* database, QWidget* owner);

    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;

protected:
    bool CloseQuery() override;
    // The buttons and their commands under what layout holds.
    void addButtons(QVBoxLayout* layout);
    // OK and its command offered, or for a read-only item hidden with only Cancel left.
    void offerCommit(bool offered);
    // The entries checked and copied into the item; false keeps the editor open.
    virtual bool takeOver() = 0;
    // The icon of the question whether a stored item's changes are kept (the warning unless an
    // editor asks it as a plain question).
    unsigned changeQuestionIcon_ = MB_ICONWARNING;

private:
    TBaseIdData& item_;
};

// Installs the editor Form of an item with its launcher.
template <class Form, class Launcher> void RegisterItemEditor(Launcher& launcher)
{
    launcher.Register([](auto& item, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction) -> TDBExtForm* {
        return CreateDBExtForm<Form>(item, transaction, database, owner);
    });
}
