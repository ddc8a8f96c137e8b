#pragma once
// Entries typed in Latin letters (e-mail addresses): while such an edit has the focus the
// keyboard is switched to the US English layout, and when the focus leaves it the layout the
// user had before comes back. Without that layout among the user's, or without a display that
// has layouts, nothing is switched.
#include "platform/KeyboardLayout.h"

#include <vector>

class QWidget;

namespace rz::forms {

// The US English layout among the given ones (language 0x0409), 0 when there is none.
platform::KeyboardLayoutHandle USEnglishLayoutOf(const std::vector<platform::KeyboardLayoutHandle>& layouts);

// Makes the edit switch to US English while focused. The switching lives as long as the edit.
void TypeInEnglishWhileFocused(QWidget* edit);

} // namespace rz::forms
