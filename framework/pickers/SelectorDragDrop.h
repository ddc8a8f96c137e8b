#pragma once
// Dragging between the lists of a selection dialog. A press on a row of a source list and a
// move past the drag distance start a drag that carries nothing but its kind; the dialog's
// targets take drags of that kind (and the data tree's) and ask the dialog, while the drag
// moves, whether they accept its source; a drop on a target that accepts runs the dialog's
// move. What is moved is what the source shows selected at the drop.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>

class QAbstractItemView;
class QEvent;
class QWidget;

class TSelectorDragDrop : public QObject {
public:
    // Whether the target takes a drop from the source (asked while the drag moves and at the
    // drop); the move a drop runs.
    using TAcceptsDrop = std::function<bool(QWidget* target, QObject* source)>;
    using TDropOn = std::function<void(QWidget* target, QObject* source)>;

    TSelectorDragDrop(QObject* owner, TAcceptsDrop accepts, TDropOn drop);

    // Drags start from the list's rows.
    void AddSource(QAbstractItemView* list);
    // The list takes drops (the widget named to the dialog is the list itself).
    void AddTarget(QAbstractItemView* list);

    static const QString DragMimeType;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool sourceEvent(QAbstractItemView* list, QEvent* event);
    bool targetEvent(QAbstractItemView* list, QEvent* event);

    TAcceptsDrop accepts_;
    TDropOn drop_;
    QPoint pressPoint_;
    QPointer<QAbstractItemView> pressList_;
};
