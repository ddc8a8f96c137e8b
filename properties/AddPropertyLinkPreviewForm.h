#pragma once
// The preview of the additional properties bound to one journal and kind of object: the frame of
// the cards with no record behind it, its editors empty, their checks run by "Перевірити", and
// nothing saved. It reads in the caller's transaction, so bindings not yet committed show too.
#include "framework/forms/DBExtForm.h"

#include <cstdint>

class QGroupBox;
class QPushButton;
class TAddPropertiesEditFrame;

class TAddPropertyLinkPreviewForm : public TDBExtForm {
    Q_OBJECT
public:
    TAddPropertyLinkPreviewForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                const Variant& regJournalId, std::int32_t objectType);

    QGroupBox* AddPropertiesBox = nullptr;
    QPushButton* TestButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QAction* acTest = nullptr;
    QAction* acClose = nullptr;
    TAddPropertiesEditFrame* Frame = nullptr;

    void acTestExecute();
    void acTestUpdate();
};

// Registers the binding editor, the preview and the description editor with their launchers.
void RegisterPropertiesWindows();
