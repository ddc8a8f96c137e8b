#pragma once
// A small modal dialog that edits one text of a record, with an optional check box, where a
// dedicated card would be too much (the name of a saved search, a signature block). The caller
// fills TTextEditParams, calls ShowTextEditDialog and on the result 1 finds the edited values in
// the parameters' Data; on 2 Data is as it was before the dialog.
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
class TTextEditForm : public QDialog {
    Q_OBJECT
public:
    TTextEditForm(QWidget* owner, TTextEditParams* params);
    ~TTextEditForm() override;

    int HelpContext() const { return helpContext_; }

    TLazyGroupBox* EditBox;
    TLazyEdit* DataEdit;
    TLazyCheckBox* CheckBox;
    QPushButton* PersonificationButton;
    QPushButton* OkButton;
    QPushButton* CancelButton;
    QPushButton* HelpButton;

    QAction* acCommit;
    QAction* acCancel;
    QAction* acHelp;
    QAction* acPersonification;

    // Closes with the modal result when the close query allows it (1 OK, 2 cancel).
    void CloseWith(int modalResult);
    void reject() override;

private:
    void Build();
    // The modal result to close with, 0 to stay open.
    int CloseQuery(int modalResult);
    void CanLeaveControl(bool& canSet);
    void Personify();

    TTextEditParams* params_;
    int helpContext_ = 0;
    int minWidth_ = 0;
};

// Creates the dialog for the owner and returns its modal result (1 OK, 2 cancel).
int ShowTextEditDialog(QWidget* owner, TTextEditParams* params);
