#pragma once
// The About window: what program this is (the main window's caption) and its product and
// module versions from the program file's version information. The Modules button, which
// lists additionally installed modules, shows only when the caller supplies a filler.
#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

// Receives the list of the modules window and adds one line (name, version) per module.
using TModulesListFiller = std::function<void(QTreeWidget* modulesInfo)>;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    TAboutForm(QWidget* owner, TModulesListFiller filler);

    QLabel* LogoImage = nullptr;
    QLabel* ProgramTypeLabel = nullptr;
    QLabel* ProductVersionLabel = nullptr;
    QLabel* ModuleVersionLabel = nullptr;
    QPushButton* CloseButton = nullptr;
    QPushButton* ModulesButton = nullptr;

    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context) { helpContext_ = context; }

    void ModulesButtonClick();

private:
    TModulesListFiller filler_;
    int helpContext_ = 0;
};

// Creates the About window with the owner and the filler and shows it modally; it frees
// itself when closed.
void ShowAboutBox(QWidget* owner, int helpContext, TModulesListFiller filler = {});
