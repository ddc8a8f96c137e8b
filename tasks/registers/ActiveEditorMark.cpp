/*
 * Filters the focus events of one widget: on entering it stores the palette's Base colour and
 * paints the active one, on leaving it paints the stored colour back.
 */
#include "tasks/registers/ActiveEditorMark.h"

#include "framework/forms/DBLazyEdit.h"

#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace {

class TActiveEditorMark : public QObject {
public:
    explicit TActiveEditorMark(QWidget* editor) : QObject(editor) { editor->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(watched);
        if (!editor || !GetMarkActiveEditor())
            return false;
        if (event->type() == QEvent::FocusIn) {
            // Must be read before painting, or the active colour itself would be restored later.
            saved_ = editor->palette().color(QPalette::Base);
            paint(editor, GetActiveEditorColor());
        } else if (event->type() == QEvent::FocusOut && saved_.isValid()) {
            paint(editor, saved_);
        }
        // False lets the event travel on, so the editor still handles its own focus change.
        return false;
    }

private:
    static void paint(QWidget* editor, const QColor& colour)
    {
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Base, colour);
        editor->setPalette(palette);
    }

    QColor saved_;
};

} // namespace

void MarkActiveEditor(QWidget* editor)
{
    if (editor)
        new TActiveEditorMark(editor);
}
