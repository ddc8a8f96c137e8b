#pragma once
// Whether the user has typed into a window's entries since it was shown: edits, texts, combo
// boxes, check and radio boxes changed by hand, and the dialogs over it that he accepted. Values
// the window sets itself do not count, so a card can tell a clerk's typing, which closing would
// lose, from its own filling.
#include <QObject>

class QWidget;

class TTypedChanges : public QObject {
public:
    // Starts watching the window's entry controls (once; a second call does nothing).
    static void Watch(QWidget* window);
    // Whether the user changed an entry of the window since it was watched.
    static bool Typed(const QWidget* window);
    // Whether a window closed without storing may go: with `ask` the user is asked whether its
    // changes are given up, "Ні" being the default; without, it goes.
    static bool ConfirmDiscard(QWidget* window, bool ask);
    // While on, every window closed without storing goes without the question: the database
    // ended the session, and nothing the user answered could keep his window.
    static void SetDiscardUnasked(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TTypedChanges(QWidget* window);
    static TTypedChanges* Of(const QWidget* window);
    void watchControl(QWidget* control);

    bool typed_ = false;
};
