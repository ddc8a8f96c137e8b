#pragma once
// The data-entry controls of every card, filter panel and dialog. They add a clerk's keyboard
// to the plain controls: Enter moves to the next field (the window may veto the move or name
// the next field), the focused field takes a distinct background colour, Insert toggles an
// overwrite mode shared by all edits and memos, and Ctrl pressed twice with the key of the
// quote (Є on the Ukrainian layout) types the Ukrainian apostrophe. A few visual details come
// with them: padded group-box captions, a grab bar on splitters, check boxes in a drop-down.
#include "platform/MaskEdit.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QSplitterHandle>

#include <cstdint>
#include <functional>

class QKeyEvent;

// Horizontal alignment of a control's text.
enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

// Sender and CanSet (enters true; false keeps the focus where it is).
using TOnCanSetNextControl = std::function<void(QObject* sender, bool& canSet)>;
// Sender and Next (enters null; the control that is to get the focus).
using TOnGetNextControl = std::function<void(QObject* sender, QWidget*& next)>;
using TNotifyEvent = std::function<void(QObject* sender)>;

// The Ukrainian apostrophe (right single quotation mark), the one apostrophe of the system.
inline constexpr char16_t UkrainianApostrophe = u'\u2019';

// The background that a control with the switch on takes while it has the focus; until it is
// set, the window colour of the palette.
QColor GetActiveEditorColor();
void SetActiveEditorColor(const QColor& color);
// Copied into ChangeFocusedBGColor of every control created afterwards.
bool GetMarkActiveEditor();
void SetMarkActiveEditor(bool mark);
// True: typed characters are inserted; false: they overwrite (edits and memos). Only the
// Insert key of an edit or a memo changes it.
bool GetInsertMode();

namespace rz::lazy {

// The control, its parents and its window are visible and enabled, and it takes the focus.
bool CanTakeFocus(const QWidget* control);

// The focus colour that the focusable lazy controls share: the process-wide switch and colour
// of the moment of construction, and the colour to restore on leaving.
struct TLazyControlState {
    bool ChangeFocusedBGColor = false;
    QColor FocusedBGColor;
    QColor SavedColor;
    bool Entered = false;

    TLazyControlState();
    void Enter(QWidget* control);
    void Leave(QWidget* control);
};

// Moves the focus on as Enter does: the window may veto the move or name the next control;
// otherwise the next control in the tab order of the control's form takes it. requireFocus
// stops when the control does not have the focus.
void GoToNextControl(QWidget* control, const TOnCanSetNextControl& canSet, const TOnGetNextControl& getNext,
                     bool requireFocus);

// The two-key apostrophe sequence: answers true when the key belongs to it (and is consumed);
// insert is called on the second key with the apostrophe to type.
bool HandleApostropheKey(QKeyEvent* event, bool& pending, const std::function<void(const QString&)>& insert);

// The points at which the grab bar of a splitter draws its five dots, in client coordinates;
// vertical is true for a bar between controls side by side.
QList<QPoint> GrabBarDots(const QRect& client, bool vertical);

// What every entry control of the forms has: the window's say in where Enter moves the focus
// on (RequireFocus: only while the control has the focus).
template <class TWidget, bool RequireFocus> class TNextControlOf : public TWidget {
public:
    using TWidget::TWidget;

    TOnCanSetNextControl OnCanSetNextControl;
    TOnGetNextControl OnGetNextControl;

    void GoToNextControl() { rz::lazy::GoToNextControl(this, OnCanSetNextControl, OnGetNextControl, RequireFocus); }
};

// An entry control that also takes a colour of its own while it has the focus.
template <class TWidget, bool RequireFocus> class TFocusColouredOf : public TNextControlOf<TWidget, RequireFocus> {
public:
    using TNextControlOf<TWidget, RequireFocus>::TNextControlOf;

    bool ChangeFocusedBGColor() const { return state_.ChangeFocusedBGColor; }
    void SetChangeFocusedBGColor(bool change) { state_.ChangeFocusedBGColor = change; }
    QColor FocusedBGColor() const { return state_.FocusedBGColor; }
    void SetFocusedBGColor(const QColor& color) { state_.FocusedBGColor = color; }

protected:
    TLazyControlState state_;
};

} // namespace rz::lazy

// The edit masks of the date and time fields, in the masked edit's notation: the separators are
// not part of the text, an empty position shows as a blank.
inline constexpr const char* DateEditMask = "!99/99/9999;0; ";
inline constexpr const char* TimeEditMask = "!99:99:99;0; ";
inline constexpr const char* DateTimeEditMask = "!99/99/9999 !99:99:99;0; ";

// The masked edit of the forms.
class TLazyEdit : public rz::lazy::TFocusColouredOf<TMaskEdit, true> {
    Q_OBJECT
public:
    explicit TLazyEdit(QWidget* owner = nullptr);
    ~TLazyEdit() override;

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);


protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TAlignment alignment_ = taLeftJustify;
    bool apostrophePending_ = false;
};

// How the user gives a combo box its value: typed into its edit part or chosen from its list
// (the platform's drop-down style), or only chosen from its list (a drop-down list).
enum class TComboStyle { DropDown, DropDownList };

// The combo box of the forms; editable like the platform's default drop-down style, and it
// never adds the typed text to its items. A drop-down list is made so from the start: a box
// made editable and then not had made its edit part and completer for nothing.
class TLazyComboBox : public rz::lazy::TFocusColouredOf<QComboBox, false> {
    Q_OBJECT
public:
    explicit TLazyComboBox(QWidget* owner = nullptr, TComboStyle style = TComboStyle::DropDown);
    ~TLazyComboBox() override;

    // Asked before the list drops down, whether by the mouse or by a key (F4, Alt+Down, Space):
    // canDrop false keeps it up.
    std::function<void(QObject* sender, bool& canDrop)> OnDropDown;
    void showPopup() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The check box of the forms; a read-only one shows its value as an open one does and ignores
// clicks and Space, not code: the user's click or key neither changes it nor reaches its clicked
// handlers (nor counts as the user's change of the window).
class TLazyCheckBox : public rz::lazy::TNextControlOf<QCheckBox, true> {
    Q_OBJECT
public:
    explicit TLazyCheckBox(QWidget* owner = nullptr);
    ~TLazyCheckBox() override;

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }


protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;

private:
    bool readOnly_ = false;
};

// The memo of the forms. Enter moves on when the memo does not want returns, and Shift+Enter
// and Ctrl+Enter always do; Tab moves on as in the platform's memo.
class TLazyMemo : public rz::lazy::TFocusColouredOf<QPlainTextEdit, true> {
    Q_OBJECT
public:
    explicit TLazyMemo(QWidget* owner = nullptr);
    ~TLazyMemo() override;

    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool want) { wantReturns_ = want; }

    // The most characters the memo holds (0: no limit), as its column keeps them: what is typed
    // or pasted past it is dropped where it was put, and a longer text given is cut at the end.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    // A memo whose limit is narrower than its column keeps a longer text it is given (a stored
    // one, written before the limit came): only what the user types or pastes is held to it.
    void SetLimitTypingOnly(bool typingOnly) { limitTypingOnly_ = typingOnly; }


protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void cutPastMaxLength();

    bool wantReturns_ = true;
    bool apostrophePending_ = false;
    int maxLength_ = 0;
    // Where the last change put its text, for the cut that follows it.
    int changedAt_ = 0;
    int changedAdded_ = 0;
    bool cutting_ = false;
    bool limitTypingOnly_ = false;
    bool userEditing_ = false;
};

// A combo box with a check box on every item. The edit part shows the checked items' texts;
// ticking items keeps the list open. The checked state lives in the items themselves.
class TLazyCheckedComboBox : public rz::lazy::TFocusColouredOf<QComboBox, false> {
    Q_OBJECT
public:
    explicit TLazyCheckedComboBox(QWidget* owner = nullptr);
    ~TLazyCheckedComboBox() override;

    TNotifyEvent OnCheckClick;

    bool IsChecked(int index) const;
    // Stores the state and fires OnCheckClick.
    void SetChecked(int index, bool checked);
    // The texts of the checked items in item order, joined by ", ".
    QString GetCheckedText() const;
    int GetCheckedCount() const;
    // Items 0, 1, ... to bits first, first + 1, ... of mask, up to bit 31 (63).
    void GetCheckedMask(std::int32_t& mask, int first) const;
    void SetCheckedMask(std::int32_t mask, int first);
    void GetCheckedMask64(std::int64_t& mask, int first) const;
    void SetCheckedMask64(std::int64_t mask, int first);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Invert(int index);
};

// A group box whose caption is painted with a blank on either side.
class TLazyGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TLazyGroupBox(QWidget* owner = nullptr);
    ~TLazyGroupBox() override;

    bool AddCaptionMargin() const { return addCaptionMargin_; }
    void SetAddCaptionMargin(bool add);
    // The caption as it is painted.
    QString PaintedCaption() const;

    // The group box's own least size, kept while its title, font, style and the least size of
    // its layout stay the same: a splitter asks for it at every step of its layout, and each
    // answer measured the title's text anew.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool addCaptionMargin_ = true;
    struct KeptHint {
        bool valid = false;
        QSize layout;
        QString title;
        bool checkable = false;
        bool flat = false;
        Qt::Alignment alignment;
        const QStyle* style = nullptr;
        QSize size;
    };
    mutable KeptHint hint_;
};

// A splitter whose handles show a bar of five dots to grab.
class TLazySplitter : public QSplitter {
    Q_OBJECT
public:
    explicit TLazySplitter(QWidget* owner = nullptr);
    explicit TLazySplitter(Qt::Orientation orientation, QWidget* owner = nullptr);
    ~TLazySplitter() override;

    bool ShowGrabBar() const { return showGrabBar_; }
    void SetShowGrabBar(bool show);
    bool Beveled() const { return beveled_; }
    void SetBeveled(bool beveled);

protected:
    QSplitterHandle* createHandle() override;

private:
    bool showGrabBar_ = true;
    bool beveled_ = false;
};

// The handle of a TLazySplitter, painted with its bevel and grab bar.
class TLazySplitterHandle : public QSplitterHandle {
    Q_OBJECT
public:
    TLazySplitterHandle(Qt::Orientation orientation, TLazySplitter* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
