#pragma once
// The cell parameters dialog "Параметри стовпця": alignment, background colour, width, number
// and date format, automatic width and word wrap of one grid column, plus the column's own
// additional parameters. Changes reach the column while the dialog is open; Accept keeps the
// dialog's values, any other way of closing puts back what the column had at opening (its
// dynamic properties included).
//
// Colours in a column's Color: the invalid colour is the grid's own background, which is the
// palette's window background (Base); so "Фон вікна" is kept as the invalid colour and follows
// the palette. "Фон підказки" is kept as the palette's tooltip background (ToolTipBase) marked
// with the alpha SystemColorAlpha: the dialog knows it again by the mark whatever its RGB, and
// the grid paints its RGB.
#include <QColor>
#include <QDialog>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

#include "framework/grid/DBExtFwd.h"
#include "framework/grid/DBExtGridColumns.h"
#include "platform/ResourceString.h"

class QAction;
class QLabel;
class QPushButton;
class QToolButton;
class TIBQuery;

extern const ResourceString _strCellParamsCaption;

namespace rz::cellparams {

// The number of colour items of the background box.
constexpr int ColorItemCount = 22;
constexpr int WindowColorItem = 19;
constexpr int ToolTipColorItem = 20;
constexpr int OtherColorItem = 21;

// The alpha that marks a column colour as the tooltip background system colour.
constexpr int SystemColorAlpha = 254;
// The system colour as a column keeps it: Base gives the invalid colour, ToolTipBase the
// marked palette colour; other roles are not column colours.
QColor SystemColor(QPalette::ColorRole role);
// The colour to paint for a column colour (a system colour resolved through the palette).
QColor PaintedColor(const QColor& color);

// Asks the user for a colour (the platform colour dialog, starting at initial); nothing when
// the user cancels. Replaceable so that tests can answer it; an empty hook restores the dialog.
using ColorDialogHook = std::function<std::optional<QColor>(QWidget* parent, const QColor& initial)>;
void SetColorDialogHook(ColorDialogHook hook);

// The up-down arrows of the width box: a position kept within its bounds, stepped by the two
// arrows (Position steps by one each click; Changed tells of a step, not of SetPosition).
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    void SetRange(int min, int max);
    // Clamps the value to the bounds.
    void SetPosition(int value);
    void Step(int delta);

    std::function<void()> Changed;

private:
    QToolButton* up_;
    QToolButton* down_;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};

} // namespace rz::cellparams

class TCellParamsForm : public QDialog {
    Q_OBJECT
public:
    TCellParamsForm(QWidget* owner, TIBQuery* dataSet /* may be null */, TDBExtGridColumn* column);
    ~TCellParamsForm() override;

    int ShowModal() { return exec(); }
    // Every way of closing comes here: OK keeps the dialog's values, any other result puts the
    // column back as it was.
    void done(int result) override;

    // Whether the column's field is a number or a date (decides the format and word-wrap boxes).
    bool IsNumberOrDateColumn() const { return numberOrDate_; }
    // The colour of a colour item (the "Інший" item: its swatch's colour).
    QColor ItemColor(int index) const;

    // Components, under the names of the dialog's layout.
    TLazyGroupBox* ParamsGroupBox = nullptr;
    QLabel* AlignmentLabel = nullptr;
    TLazyComboBox* AlignmentComboBox = nullptr;
    QLabel* ColorLabel = nullptr;
    TLazyComboBox* ColorComboBox = nullptr;
    QLabel* WidthLabel = nullptr;
    TLazyEdit* WidthEdit = nullptr;
    rz::cellparams::UpDown* WidthUpDown = nullptr;
    QLabel* DisplayFormatLabel = nullptr;
    TLazyEdit* DisplayFormatEdit = nullptr;
    TLazyCheckBox* AutoFitColWidthCheckBox = nullptr;
    TLazyCheckBox* WordWrapCheckBox = nullptr;
    QPushButton* AddParamsButton = nullptr;
    QPushButton* CommitButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acAddParams = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void fillControls();
    void enableEditors();
    void colorChosen(int index);
    void widthEditLeft();
    void addParams();
    void paintOtherSwatch(const QColor& color);

    TDBExtGridColumn* column_;
    TIBQuery* dataSet_;
    bool initialized_ = false;
    bool numberOrDate_ = false;
    bool closed_ = false;
    int previousColorItem_ = 0;
    QColor otherColor_{Qt::white};

    // The column as it was at opening.
    TAlignment oldAlignment_ = taLeftJustify;
    QColor oldColor_;
    int oldWidth_ = 0;
    QString oldDisplayFormat_;
    bool oldAutoFit_ = false;
    bool oldWordWrap_ = false;
    TDynVarsEh oldDynProps_;
};

// Shows the dialog modally for the column; the dialog is gone when this returns.
void RunCellParams(QWidget* owner, TIBQuery* dataSet, TDBExtGridColumn* column);
