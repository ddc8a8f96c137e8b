#pragma once
// Interface styles: how the program's windows look when the user has chosen something other than
// the system's own look. A style travels as a stream (what the settings keep as the binary value
// "ApplicationStyle"): a JSON object with the style's "name", the widget style it is drawn with
// ("base", one of the styles this Qt offers, or empty for the system's) and a Qt style sheet
// ("sheet"). The system style is the empty style.
#include <QByteArray>
#include <QString>

namespace platform {

class InterfaceStyle {
public:
    QString Name;
    QString Base;
    QString Sheet;

    bool IsSystem() const { return Name.isEmpty() && Base.isEmpty() && Sheet.isEmpty(); }
    bool operator==(const InterfaceStyle& other) const = default;

    // A stream is valid when it is such an object and its base style exists here.
    static bool FromStream(const QByteArray& stream, InterfaceStyle& style);
    QByteArray ToStream() const;

    // Draws the running program in this style (the system style puts the system's look back).
    void Apply() const;
    // The style the program is drawn in: the last one applied, the system style before any.
    static InterfaceStyle Active();
};

} // namespace platform
