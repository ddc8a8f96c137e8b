#pragma once
// Keyboard layouts of the X display: the layouts the user has configured, the one in use, and
// switching to another. A layout is known by a 32-bit handle whose low 16 bits are the language
// identifier of the layout's language (0x0422 Ukrainian, 0x0409 English (US) ...) and whose
// high 16 bits are its place in the display's list, so a stored handle names one layout of one
// configuration. Without an X display there are no layouts: the current one is 0 and nothing
// can be activated.
#include <QString>

#include <cstdint>
#include <vector>

namespace platform {

using KeyboardLayoutHandle = std::uint32_t;

// The layouts of the display the program shows its windows on, in the display's order.
std::vector<KeyboardLayoutHandle> InstalledKeyboardLayouts();
// The layout in use; 0 when unknown.
KeyboardLayoutHandle CurrentKeyboardLayout();
// Makes the layout current; false when the display has no such layout.
bool ActivateKeyboardLayout(KeyboardLayoutHandle layout);

// The same, on a named X display (":1"); used by the functions above and by tests.
std::vector<KeyboardLayoutHandle> InstalledKeyboardLayouts(const QByteArray& displayName);
KeyboardLayoutHandle CurrentKeyboardLayout(const QByteArray& displayName);
bool ActivateKeyboardLayout(const QByteArray& displayName, KeyboardLayoutHandle layout);

// Whether Caps Lock or Num Lock (the key given) is on, on the X display of the program's
// windows; false without one and for other keys.
bool IsKeyLockOn(int qtKey);

// The language identifiers of the layouts named in an XKB symbols description
// ("pc+us+ua:2+inet(evdev)"), in group order; an unknown layout gets 0x0400 (language unknown).
std::vector<std::uint16_t> KeyboardLanguagesOfSymbols(const QString& symbols);

} // namespace platform
