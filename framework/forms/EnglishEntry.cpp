/*
 * Switches the keyboard layout from an event filter that is also a child of the edit it watches.
 * Focus coming in stores the current layout and activates US English; focus going out restores the
 * stored one.
 */
#include "framework/forms/EnglishEntry.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace rz::forms {

namespace {

constexpr std::uint16_t kUSEnglish = 0x0409;

class TEnglishEntrySwitch : public QObject {
public:
    explicit TEnglishEntrySwitch(QWidget* edit) : QObject(edit) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            enter();
        else if (event->type() == QEvent::FocusOut)
            leave();
        // False lets the edit still handle its own focus events.
        return false;
    }

private:
    void enter()
    {
        const platform::KeyboardLayoutHandle english = USEnglishLayoutOf(platform::InstalledKeyboardLayouts());
        if (!english)
            return;
        // Stored even when it is already English, so a layout the user picks inside the field is
        // undone on leaving.
        previous_ = platform::CurrentKeyboardLayout();
        if (previous_ != english)
            platform::ActivateKeyboardLayout(english);
    }
    void leave()
    {
        if (previous_)
            platform::ActivateKeyboardLayout(previous_);
        // Zero means nothing to restore, so a second focus loss in a row activates nothing.
        previous_ = 0;
    }

    platform::KeyboardLayoutHandle previous_ = 0;
};

} // namespace

platform::KeyboardLayoutHandle USEnglishLayoutOf(const std::vector<platform::KeyboardLayoutHandle>& layouts)
{
    // The low 16 bits of a handle are its language: 0x04090409 masks to 0x0409 and matches. The
    // first match wins.
    for (platform::KeyboardLayoutHandle layout : layouts)
        if ((layout & 0xFFFFu) == kUSEnglish)
            return layout;
    return 0;
}

void TypeInEnglishWhileFocused(QWidget* edit)
{
    if (edit)
        new TEnglishEntrySwitch(edit);
}

} // namespace rz::forms
