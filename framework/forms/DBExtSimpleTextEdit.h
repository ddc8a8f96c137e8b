#pragma once
// A small modal dialog that edits one text of a record, with an optional check box, where a
// dedicated card would be too much (the name of a saved search, a signature block). The caller
// fills TTextEditParams, calls ShowTextEditDialog and on the result 1 finds the edited values in
// the parameters' Data; on 2 Data is as it was before the dialog.
#include "framework/forms/TextEditDialog.h"
#include "framework/foundation/Dbextsimpledatatypes.h"

#include <QDialog>
#include <QString>

#include <functional>

class QAction;
class QPushButton;
class TLazyCheckBox;
class TLazyEdit;
class TLazyGroupBox;
class TTextEditForm;

// Answers 0 to accept, 1 for a wrong text (the edit gets the focus), 2 for a wrong check box.
// Reads the controls: Data is filled only after it accepts.
using TTextEditValidate =
    std::function<int(TTextEditForm* dialog, TLazyEdit* edit, TLazyCheckBox* checkBox, TCheckedTextData* data, bool closing)>;
using TTextEditPersonify = std::function<void(TTextEditForm* dialog, TLazyEdit* edit, TLazyCheckBox* checkBox,
                                              TCheckedTextData* data, QAction* action)>;

struct TTextEditParams {
    bool ConfirmChanges = true;
    bool ShowCheckBox = false;
    QString Caption;
    QString BoxCaption;
    QString EditMask;
    int Width = 400;          // window width at 96 pixels per inch
    QString CheckBoxCaption;
    int HelpTopic = 0;        // 0 hides the Help action
    int MaxLength = 0;        // 0: no limit
    char PasswordChar = 0;    // 0: plain text
    TCheckedTextData Data;
    TTextEditValidate OnValidate;
    TTextEditPersonify OnPersonify;

    TTextEditParams();
    void SetDefaults();
};

// The dialog; built from the parameters, which it reads and, on acceptance, writes back.
class TTextEditForm : public TTextEditDialog {
    Q_OBJECT
public:
    TTextEditForm(QWidget* owner, TTextEditParams* params);
    ~TTextEditForm() override;

    TLazyGroupBox* EditBox;
    TLazyEdit* DataEdit;
    TLazyCheckBox* CheckBox;

private:
    void Build();
    int CloseQuery(int modalResult) override;
    void CanLeaveControl(bool& canSet);
    void Personify() override;
    // The check box where a refusal may put the focus: none while it is hidden.
    QWidget* visibleCheckBox() const;

    TTextEditParams* params_;
};

// Creates the dialog for the owner and returns its modal result (1 OK, 2 cancel).
int ShowTextEditDialog(QWidget* owner, TTextEditParams* params);
