/*
 * Shows the additional properties bound to one journal and object type as they would appear for
 * entry, and lets the user try out their checks. The constructor places a TAddPropertiesEditFrame
 * in the window and has it build the editors; the test action then runs the frame's CheckData.
 * Nothing is saved from here. RegisterPropertiesWindows, at the end, installs the launchers of
 * this window and of the two property editors.
 */
#include "properties/AddPropertyLinkPreviewForm.h"

#include "properties/AddPropertiesEditFrame.h"
#include "properties/AddPropertyInfoEditorForm.h"
#include "properties/AddPropertiesPage.h"
#include "properties/AddPropertyLinkEditorForm.h"
#include "properties/Dapsr.h"

#include "framework/forms/DialogActions.h"
#include "framework/foundation/Windowservice.h"
#include "shell/Editorlaunchers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Without a database no frame is created and the window opens with an empty box; the tests of
// Frame in the two acTest methods cover that case.
TAddPropertyLinkPreviewForm::TAddPropertyLinkPreviewForm(QWidget* owner, TIBDatabase* database,
                                                         TIBTransaction* transaction, const Variant& regJournalId,
                                                         std::int32_t objectType)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr)
{
    setObjectName(QStringLiteral("AddPropertyLinkPreviewForm"));
    setWindowTitle(Dapsr::_strPreviewCaption);
    setWindowFlags((windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                      Qt::WindowContextHelpButtonHint)) |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setMinimumSize(ScaleValue(200), ScaleValue(150));
    auto* layout = new QVBoxLayout(this);
    AddPropertiesBox = new QGroupBox(Dapsr::_strAddPropertiesSheet, this);
    AddPropertiesBox->setObjectName(QStringLiteral("AddPropertiesBox"));
    auto* boxLayout = new QVBoxLayout(AddPropertiesBox);
    layout->addWidget(AddPropertiesBox, 1);
    acTest = CreateDialogAction(this, "acTest", Dapsr::_strTestCaption, Dapsr::_strTestHint, QKeySequence());
    acClose = CreateDialogAction(this, "acClose", Dapsr::_strCloseCaption, Dapsr::_strCloseHint,
                                 QKeySequence(Qt::Key_Escape));
    connect(acTest, &QAction::triggered, this, [this] { acTestExecute(); });
    connect(acClose, &QAction::triggered, this, [this] {
        // Set before close(), so that the closing code already sees the result.
        ExecResult = 1;
        close();
    });
    TestButton = new QPushButton(this);
    TestButton->setObjectName(QStringLiteral("TestButton"));
    CloseButton = new QPushButton(this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    BindActionButton(TestButton, acTest);
    BindActionButton(CloseButton, acClose);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(TestButton);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);
    resize(ScaleValue(496), ScaleValue(351));

    if (database) {
        Frame = new TAddPropertiesEditFrame(this, AddPropertiesBox, database, transaction, regJournalId, objectType, 0, 0);
        boxLayout->addWidget(Frame);
        // The cancel action and the date masks are handed to the frame before BuildEditors runs.
        Frame->CancelAction = acClose;
        SetAddPropertiesMasks(Frame, TDateTimeMask::Masked);
        Frame->BuildEditors();
    }
    // Has to come after BuildEditors, because it depends on the number of editors bound by then.
    acTestUpdate();
}

// With no bound property there is nothing to check, so a count of 0 disables the action and 1 is
// enough to enable it.
void TAddPropertyLinkPreviewForm::acTestUpdate() { acTest->setEnabled(Frame && Frame->BoundCount() >= 1); }

// Reports success alone; when CheckData returns false, this method adds no message of its own.
void TAddPropertyLinkPreviewForm::acTestExecute()
{
    if (Frame && Frame->CheckData())
        ShowMessageBox(this, Dapsr::_strAddPropertyLinkCheckOK, MB_OK | MB_ICONINFORMATION);
}

// Must run before any of the three launchers is used.
void RegisterPropertiesWindows()
{
    RegisterAddPropertyLinkEditor();
    RegisterAddPropertyInfoEditor();
    ShowAddPropertyLinkPreview.Register(
        [](TAddPropertyLinkData& link, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction) -> TDBExtForm* {
            // Takes just the journal and object type from the link. Unlike the binding editor's
            // launcher it tests no EditResult, as this constructor sets none.
            return CreateDBExtForm<TAddPropertyLinkPreviewForm>(owner, database, transaction, Variant(link.RegJournalId),
                                                                link.ObjectType);
        });
}
