#pragma once
// The ways a window is closed without storing after its entries were changed: typed by the
// user or set by the program, with the confirmation of changes on or off, the question answered
// "Так" or "Ні"; and what each must give: whether the question is asked and the window closes.
#include <QString>

#include <array>

struct TDiscardCase {
    const char* name;
    bool confirm;      // the user's setting for confirmations of changes
    bool typed;        // typed by the user, not set by the program
    const char* answer;
    bool asked;
    bool closed;
};

inline const std::array<TDiscardCase, 4>& DiscardCases()
{
    static const std::array<TDiscardCase, 4> cases = {{
        {"typed, kept open", true, true, "Ні", true, false},
        {"typed, given up", true, true, "Так", true, true},
        {"typed, no confirmations", false, true, "Ні", false, true},
        {"filled by the program", true, false, "Ні", false, true},
    }};
    return cases;
}

inline QString DiscardQuestion()
{
    return QStringLiteral("Дані було змінено. Закрити вікно без збереження змін?");
}
