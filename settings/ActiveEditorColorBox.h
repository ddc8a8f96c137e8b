#pragma once
// "Колір активного елемента" of the system settings dialog: nineteen painted colours, the
// window's and the tool tips' backgrounds, and "Інший", which asks for a colour of its own
// (starting from the one shown before) and falls back to the previous entry when none is chosen.
#include "shell/ApplicationSettings.h"

#include <QColor>
#include <QComboBox>
#include <QList>

class TActiveEditorColorBox : public QComboBox {
    Q_OBJECT
public:
    explicit TActiveEditorColorBox(QWidget* parent);

    // The colour of an entry as the settings keep it.
    TColorValue EditorColor(int index) const;
    // The colour of "Інший", with its picture.
    void SetOtherColor(const QColor& color);
    // The entry of a kept colour, "Інший" taking it when no other entry has it.
    void ShowColor(TColorValue value);
    TColorValue CurrentColor() const { return EditorColor(currentIndex()); }

private:
    void entryActivated(int index);

    QList<QColor> colors_;
    int previousIndex_ = 0;
};
