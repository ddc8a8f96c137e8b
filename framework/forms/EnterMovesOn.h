#pragma once
// Enter in a value field of a window moves on to the next entry in the window's tab order and
// never presses the window's default button. A value field is a single-line entry a clerk types
// or chooses a value in: a line edit, a spin, date or time box, a combo box, editable or not.
// Only the Enter a field has left to its window is taken: a field that gives Enter a meaning of
// its own (a look-up that chooses, a lazy control whose check may keep the focus) takes the key
// itself, and Enter on a button, in a memo, a grid or a list keeps its meaning.
class QKeyEvent;
class QWidget;

namespace rz::forms {

// The value field the focus of the window stands in, or null.
QWidget* ValueFieldInFocus(const QWidget* window);

// Takes the completion the value field in focus shows inline (an editable combo box completes
// what is typed from its items), as Enter would take it, when the key is a plain Enter: the
// Enter is then left to the window, which moves on, instead of being spent on the completion.
// Called with the key's shortcut override, which comes before the key.
void TakeInlineCompletion(QWidget* window, const QKeyEvent& key);

// Moves the focus on from the window's value field when the key is a plain Enter (Return or
// the keypad's Enter) and the focus stands in one; answers whether it did.
bool MoveOnFromValueField(QWidget* window, const QKeyEvent& key);

} // namespace rz::forms
