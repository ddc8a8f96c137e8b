#pragma once
// The masked edit that the entry controls stand on. Forms and callers give it masks in the
// classic notation ("!99/99/9999;0; "); the notation is translated once, here, into a Qt input
// mask, because the two differ where it hurts: "0" is a required and "9" an optional digit in
// the classic notation (the other way round in Qt), "!" only trims blanks there but switches case
// conversion off in Qt, "/" and ":" stand for the regional date and time separators, and the
// second field says whether the literals belong to the text.
#include <QChar>
#include <QLineEdit>
#include <QString>

#include <vector>

namespace rz {

// A classic mask translated for QLineEdit::setInputMask.
struct TranslatedEditMask {
    QString inputMask;           // Qt input mask with its blank ("00.00.0000; "); empty: no mask
    bool saveLiterals = true;    // second field of the classic mask ("0": literals not in the text)
    QChar blank = QLatin1Char('_');
    std::vector<bool> isInput;   // per displayed position: true where the user types, false for literals
};

// Translates a classic mask with the given date and time separators.
TranslatedEditMask TranslateEditMask(const QString& classicMask, QChar dateSeparator, QChar timeSeparator);
// The same with the separators of the user's regional settings.
TranslatedEditMask TranslateEditMask(const QString& classicMask);

// The text that a masked edit holds without its literals and without blanks in the positions
// nothing was typed into. Empty when nothing at all was typed.
QString MaskedText(const QString& displayedText, const TranslatedEditMask& mask);

} // namespace rz

// The platform's masked edit: a line edit whose mask is given in the classic notation.
class TMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMaskEdit(QWidget* parent = nullptr);

    QString EditMask() const { return editMask_; }
    void SetEditMask(const QString& classicMask);
    bool IsMasked() const { return !mask_.inputMask.isEmpty(); }

    // What the field shows, mask blanks included.
    QString EditText() const { return displayText(); }
    // The typed characters only: literals and blanks removed (empty when nothing was typed).
    QString MaskedText() const;

private:
    QString editMask_;
    rz::TranslatedEditMask mask_;
};
