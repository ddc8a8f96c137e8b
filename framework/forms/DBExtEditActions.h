#pragma once
// Nine edit actions that rewrite the selection of the edit that has the focus: three change the
// case of Latin letters, six recode text typed with the wrong keyboard layout active (Russian,
// English, Ukrainian). A window only places them in its menus; they find their target
// themselves. The selection is rewritten through the edit itself, so undo takes it back, and
// the user's clipboard is left alone. Nothing happens without a selection or on a read-only edit.
#include "framework/forms/TargetedAction.h"

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace rz::editactions {

// Keyboard-layout columns of the recoding table.
enum TLayoutColumn { lcRussian = 0, lcEnglish = 1, lcUkrainian = 2 };

QString UpperCaseLatin(const QString& text);
QString LowerCaseLatin(const QString& text);
QString ChangeCaseLatin(const QString& text);

// Replaces the selection of a line edit, plain-text edit or rich edit by its transformation,
// keeping it selected. Answers false when there was nothing to do.
bool TransformSelection(QWidget* edit, const std::function<QString(const QString&)>& transform);

} // namespace rz::editactions

// Each character found in the source column of the layout table becomes the character of the
// target column in the same row (the first row that holds it); other characters stay.
QString RecodeKeyboardLayout(const QString& text, int fromColumn, int toColumn);

// The clipboard's text.
QString GetClipboardWideText();
void SetClipboardWideText(const QString& text);

// The platform's standard edit action: it works on the bound control, or on any edit control
// when none is bound, as long as that control has the focus.
class TEditAction : public TTargetedAction {
    Q_OBJECT
public:
    explicit TEditAction(QObject* owner = nullptr);
    ~TEditAction() override;

    QWidget* Control() const { return control_; }
    void SetControl(QWidget* control) { control_ = control; }

    // The focused widget; the action works on it when it is the bound control or, unbound, an
    // edit control.
    QObject* CurrentTarget() const override;
    bool HandlesTarget(QObject* target) const override;
    // Nothing to enable: without a selection the action does nothing.
    void UpdateTarget(QObject* target) override;

private:
    QPointer<QWidget> control_;
};

// The edit commands, each one action class; their texts and what they make of the selection
// stand in one table of the unit.
enum class TEditCommandKind {
    UpperCase, LowerCase, ChangeCase, DecodeRusToEng, DecodeRusToUkr, DecodeEngToRus, DecodeEngToUkr, DecodeUkrToRus,
    DecodeUkrToEng
};

// An edit action doing one command of the table: its caption, hint and shortcut, and the
// rewriting of the target's selection.
class TEditCommandAction : public TEditAction {
    Q_OBJECT
public:
    TEditCommandAction(QObject* owner, TEditCommandKind kind);
    void ExecuteTarget(QObject* target) override;

private:
    TEditCommandKind kind_;
};

// The nine commands under their names; no header declares them ahead, so each name is its
// kind's class itself.
template <TEditCommandKind Kind> using TEditCommandActionOf = TCommandActionOf<TEditCommandAction, Kind>;
using TEditUpperCase = TEditCommandActionOf<TEditCommandKind::UpperCase>;
using TEditLowerCase = TEditCommandActionOf<TEditCommandKind::LowerCase>;
using TEditChangeCase = TEditCommandActionOf<TEditCommandKind::ChangeCase>;
using TEditDecodeRusToEng = TEditCommandActionOf<TEditCommandKind::DecodeRusToEng>;
using TEditDecodeRusToUkr = TEditCommandActionOf<TEditCommandKind::DecodeRusToUkr>;
using TEditDecodeEngToRus = TEditCommandActionOf<TEditCommandKind::DecodeEngToRus>;
using TEditDecodeEngToUkr = TEditCommandActionOf<TEditCommandKind::DecodeEngToUkr>;
using TEditDecodeUkrToRus = TEditCommandActionOf<TEditCommandKind::DecodeUkrToRus>;
using TEditDecodeUkrToEng = TEditCommandActionOf<TEditCommandKind::DecodeUkrToEng>;
