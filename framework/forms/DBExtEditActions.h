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

class TEditUpperCase : public TEditAction {
    Q_OBJECT
public:
    explicit TEditUpperCase(QObject* owner = nullptr);
    ~TEditUpperCase() override;
    void ExecuteTarget(QObject* target) override;
};

class TEditLowerCase : public TEditAction {
    Q_OBJECT
public:
    explicit TEditLowerCase(QObject* owner = nullptr);
    ~TEditLowerCase() override;
    void ExecuteTarget(QObject* target) override;
};

class TEditChangeCase : public TEditAction {
    Q_OBJECT
public:
    explicit TEditChangeCase(QObject* owner = nullptr);
    ~TEditChangeCase() override;
    void ExecuteTarget(QObject* target) override;
};

class TEditDecodeRusToEng : public TEditAction {
    Q_OBJECT
public:
    explicit TEditDecodeRusToEng(QObject* owner = nullptr);
    ~TEditDecodeRusToEng() override;
    void ExecuteTarget(QObject* target) override;
};

class TEditDecodeRusToUkr : public TEditAction {
    Q_OBJECT
public:
    explicit TEditDecodeRusToUkr(QObject* owner = nullptr);
    ~TEditDecodeRusToUkr() override;
    void ExecuteTarget(QObject* target) override;
};

class TEditDecodeEngToRus : public TEditAction {
    Q_OBJECT
public:
    explicit TEditDecodeEngToRus(QObject* owner = nullptr);
    ~TEditDecodeEngToRus() override;
    void ExecuteTarget(QObject* target) override;
};

class TEditDecodeEngToUkr : public TEditAction {
    Q_OBJECT
public:
    explicit TEditDecodeEngToUkr(QObject* owner = nullptr);
    ~TEditDecodeEngToUkr() override;
    void ExecuteTarget(QObject* target) override;
};

class TEditDecodeUkrToRus : public TEditAction {
    Q_OBJECT
public:
    explicit TEditDecodeUkrToRus(QObject* owner = nullptr);
    ~TEditDecodeUkrToRus() override;
    void ExecuteTarget(QObject* target) override;
};

class TEditDecodeUkrToEng : public TEditAction {
    Q_OBJECT
public:
    explicit TEditDecodeUkrToEng(QObject* owner = nullptr);
    ~TEditDecodeUkrToEng() override;
    void ExecuteTarget(QObject* target) override;
};
