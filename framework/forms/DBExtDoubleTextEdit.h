#pragma once
// A small modal dialog that edits two texts of a record (a handbook entry's code and name),
// with an optional check box, in two rows or in one, labels above or beside the edits. The
// caller fills TDoubleTextEditParams, calls ShowDoubleTextEditDialog and on the result 1 finds
// the edited values in the parameters' Data; on 2 Data is as it was before the dialog.
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/TextEditDialog.h"
#include "framework/foundation/Dbextsimpledatatypes.h"

#include <QDialog>
#include <QString>

#include <functional>

class QAction;
class QLabel;
class QPushButton;
class TDoubleTextEditForm;

// The control being left: 0 none (closing, personification), 1 the first edit, 2 the second
// edit, 3 the check box. Answers 0 to accept, 1 or 2 for a wrong first or second text. Reads
// the controls: Data is filled only after it accepts.
using TDoubleTextEditValidate = std::function<int(TDoubleTextEditForm* dialog, TLazyEdit* firstEdit, TLazyEdit* secondEdit,
                                                  TLazyCheckBox* checkBox, int control, TDoubleTextData* data, bool closing)>;
using TDoubleTextEditValidateFunc = int (*)(TDoubleTextEditForm* dialog, TLazyEdit* firstEdit, TLazyEdit* secondEdit,
                                            TLazyCheckBox* checkBox, int control, TDoubleTextData* data, bool closing);
using TDoubleTextEditPersonify = std::function<void(TDoubleTextEditForm* dialog, TLazyEdit* firstEdit, TLazyEdit* secondEdit,
                                                    TLazyCheckBox* checkBox, TDoubleTextData* data, QAction* action)>;

struct TDoubleTextEditParams {
    bool ConfirmChanges = true;
    bool ShowCheckBox = false;
    QString CheckBoxCaption;
    bool SingleRow = false;
    bool LabelsBeside = false;
    int FirstWidthPercent = 50;
    QString Caption;
    QString BoxCaption;
    int Width = 420;          // window width at 96 pixels per inch
    int HelpTopic = 0;        // 0 hides the Help action
    QString FirstLabelCaption;
    bool FirstReadOnly = false;
    QString SecondLabelCaption;
    bool SecondReadOnly = false;
    int FirstMaxLength = 0;   // 0: no limit
    int SecondMaxLength = 0;
    QString FirstEditMask;
    QString SecondEditMask;
    QString FirstHint;
    QString SecondHint;
    TAlignment FirstAlignment = taLeftJustify;
    TAlignment SecondAlignment = taLeftJustify;
    TDoubleTextData Data;
    TDoubleTextEditValidate OnValidate;
    TDoubleTextEditValidateFunc ValidateFunc = nullptr;   // used only without OnValidate
    TDoubleTextEditPersonify OnPersonify;

    TDoubleTextEditParams();
    void SetDefaults();
};

class TDoubleTextEditForm : public TTextEditDialog {
    Q_OBJECT
public:
    TDoubleTextEditForm(QWidget* owner, TDoubleTextEditParams* params);
    ~TDoubleTextEditForm() override;

    TLazyGroupBox* TextBox;
    QLabel* FirstLabel;
    TLazyEdit* FirstTextEdit;
    QLabel* SecondLabel;
    TLazyEdit* SecondTextEdit;
    TLazyCheckBox* CheckBox;

private:
    void Build();
    void LayOutSingleRow();
    // The group box width a one-row layout needs for a short first field to hold its longest
    // text; 0 for a field without such a limit.
    int shortFirstFieldBoxWidth() const;
    bool HasValidator() const;
    int Validate(int control, bool closing);
    int CloseQuery(int modalResult) override;
    void Personify() override;

    TDoubleTextEditParams* params_;
};

// Creates the dialog for the owner and returns its modal result (1 OK, 2 cancel).
int ShowDoubleTextEditDialog(QWidget* owner, TDoubleTextEditParams* params);
