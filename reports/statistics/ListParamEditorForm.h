#pragma once
// The choice of one line of a report parameter of kind 8: a drop-down list of its lines in a
// box captioned with the parameter's name; "Прийняти" closes with 1, "Скасувати" with 2.
#include <QDialog>

class QAction;
class QGroupBox;
class QPushButton;
class TLazyComboBox;

class TListParamEditorForm : public QDialog {
    Q_OBJECT
public:
    explicit TListParamEditorForm(QWidget* owner);

    // Widens or narrows the editor, its lines and caption loaded, so that the longest line has
    // `lineMargin` to spare in the list and the caption `captionMargin` in its box, whichever
    // needs more; never below the least width.
    void FitWidth(int lineMargin, int captionMargin);

    QGroupBox* EditBox = nullptr;
    TLazyComboBox* DataListBox = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
};
