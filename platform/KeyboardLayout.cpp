/*
 * Reads and switches the keyboard layout of an X server through XKB. The server's symbols name is
 * parsed into one language identifier per group, and Layouts packs each with its group number into
 * a handle. Querying and activating both rebuild that list, so a handle is checked against the
 * server's present configuration. Each of these calls opens a connection of its own and closes it
 * on return, while IsKeyLockOn borrows the one Qt holds. Without a usable display the results are
 * an empty list, 0 or false.
 */
#include "platform/KeyboardLayout.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QHash>
#include <QRegularExpression>

#include <X11/XKBlib.h>

#include <memory>

namespace platform {
namespace {

// The XKB layout names of the languages an office here types in, with their identifiers.
std::uint16_t LanguageOfLayout(const QString& layout)
{
    static const QHash<QString, std::uint16_t> languages{
        {QStringLiteral("ua"), 0x0422}, {QStringLiteral("us"), 0x0409}, {QStringLiteral("gb"), 0x0809},
        {QStringLiteral("ru"), 0x0419}, {QStringLiteral("by"), 0x0423}, {QStringLiteral("pl"), 0x0415},
        {QStringLiteral("de"), 0x0407}, {QStringLiteral("fr"), 0x040C}, {QStringLiteral("it"), 0x0410},
        {QStringLiteral("es"), 0x0C0A}, {QStringLiteral("cz"), 0x0405}, {QStringLiteral("sk"), 0x041B},
        {QStringLiteral("hu"), 0x040E}, {QStringLiteral("ro"), 0x0418}, {QStringLiteral("md"), 0x0818},
        {QStringLiteral("bg"), 0x0402}, {QStringLiteral("lt"), 0x0427}, {QStringLiteral("lv"), 0x0426},
        {QStringLiteral("ee"), 0x0425}, {QStringLiteral("ge"), 0x0437}, {QStringLiteral("tr"), 0x041F},
        {QStringLiteral("il"), 0x040D}, {QStringLiteral("kz"), 0x043F},
    };
    // A layout missing from the table gets 0x0400, the same value that fills groups without a
    // layout. No entry is 0, which leaves 0 free to mean "no layout" in handles.
    return languages.value(layout, 0x0400);
}

// Closes the connection on each return path. unique_ptr does not call it for a null display.
struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

DisplayPtr OpenDisplay(const QByteArray& name)
{
    if (name.isEmpty())
        return {};
    int major = XkbMajorVersion, minor = XkbMinorVersion, reason = 0;
    // Also yields null when the server lacks a compatible XKB extension, so callers have only the
    // pointer to test.
    return DisplayPtr(XkbOpenDisplay(name.constData(), nullptr, nullptr, &major, &minor, &reason));
}

// The display of the program's windows: only when they are on X.
QByteArray ProgramDisplay()
{
    // Under Wayland DISPLAY may still be set for XWayland, whose keyboard state is not that of the
    // program's windows.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    return qgetenv("DISPLAY");
}

// The group number from 0 goes in the bits above the low 16, the language in the low 16: "ua" in
// the first group is 0x00000422, "us" in the second 0x00010409.
std::vector<KeyboardLayoutHandle> Layouts(Display* display)
{
    std::vector<KeyboardLayoutHandle> layouts;
    XkbDescPtr description = XkbAllocKeyboard();
    if (!description)
        return layouts;
    QString symbols;
    if (XkbGetNames(display, XkbSymbolsNameMask, description) == Success && description->names
        && description->names->symbols != None) {
        if (char* text = XGetAtomName(display, description->names->symbols)) {
            symbols = QString::fromLatin1(text);
            // The atom's text is a separate allocation from Xlib and is not covered by
            // XkbFreeKeyboard below.
            XFree(text);
        }
    }
    // The final True frees the description itself along with its components.
    XkbFreeKeyboard(description, 0, True);
    const std::vector<std::uint16_t> languages = KeyboardLanguagesOfSymbols(symbols);
    for (std::size_t group = 0; group < languages.size(); ++group)
        layouts.push_back(KeyboardLayoutHandle(group << 16) | languages[group]);
    return layouts;
}

} // namespace

// The result is indexed by group minus one. "pc+ua+us:2+inet(evdev)" gives 0x0422, 0x0409: "pc" is
// in the exclusion list, "ua" takes the first group, "us" names the second, and "inet" is too long
// for the pattern.
std::vector<std::uint16_t> KeyboardLanguagesOfSymbols(const QString& symbols)
{
    // Each layout part is "name", "name(variant)" or either followed by ":group"; the other
    // parts (pc, inet, group, compose ...) are options, not layouts.
    static const QRegularExpression layoutPart(QStringLiteral("^([a-z]{2,3})(\\([^)]*\\))?(?::(\\d+))?$"));
    static const QStringList notLayouts{QStringLiteral("pc"), QStringLiteral("inet"), QStringLiteral("group"),
                                        QStringLiteral("compose"), QStringLiteral("ctrl"), QStringLiteral("altwin"),
                                        QStringLiteral("capslock"), QStringLiteral("level3"), QStringLiteral("lv3"),
                                        QStringLiteral("srvr_ctrl"), QStringLiteral("terminate"), QStringLiteral("eurosign"),
                                        QStringLiteral("keypad"), QStringLiteral("kpdl"), QStringLiteral("nbsp"),
                                        QStringLiteral("shift"), QStringLiteral("grp"), QStringLiteral("evdev")};
    std::vector<std::uint16_t> languages;
    for (const QString& part : symbols.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = layoutPart.match(part.trimmed());
        if (!match.hasMatch() || notLayouts.contains(match.captured(1)))
            continue;
        // A part without a number takes the group after the last one filled so far.
        const int group = match.captured(3).isEmpty() ? int(languages.size()) + 1 : match.captured(3).toInt();
        // XKB has at most four groups.
        if (group < 1 || group > 4)
            continue;
        // Only grows the list, so "ua:1+us:3" leaves 0x0400 in the second place and "us" keeps its
        // true group number.
        if (languages.size() < std::size_t(group))
            languages.resize(std::size_t(group), 0x0400);
        languages[std::size_t(group - 1)] = LanguageOfLayout(match.captured(1));
    }
    return languages;
}

std::vector<KeyboardLayoutHandle> InstalledKeyboardLayouts(const QByteArray& displayName)
{
    DisplayPtr display = OpenDisplay(displayName);
    return display ? Layouts(display.get()) : std::vector<KeyboardLayoutHandle>{};
}

// Returns 0 when the display or its state cannot be read, or when the current group has no entry
// in the symbols name.
KeyboardLayoutHandle CurrentKeyboardLayout(const QByteArray& displayName)
{
    DisplayPtr display = OpenDisplay(displayName);
    if (!display)
        return 0;
    XkbStateRec state{};
    if (XkbGetState(display.get(), XkbUseCoreKbd, &state) != Success)
        return 0;
    const std::vector<KeyboardLayoutHandle> layouts = Layouts(display.get());
    return std::size_t(state.group) < layouts.size() ? layouts[state.group] : 0;
}

bool ActivateKeyboardLayout(const QByteArray& displayName, KeyboardLayoutHandle layout)
{
    DisplayPtr display = OpenDisplay(displayName);
    if (!display || layout == 0)
        return false;
    const std::vector<KeyboardLayoutHandle> layouts = Layouts(display.get());
    for (std::size_t group = 0; group < layouts.size(); ++group) {
        // The whole handle is compared, group included, so two groups with the same language stay
        // distinct. A handle from an earlier configuration that no longer matches makes the call
        // return false.
        if (layouts[group] != layout)
            continue;
        if (!XkbLockGroup(display.get(), XkbUseCoreKbd, unsigned(group)))
            return false;
        // Waits until the server has processed the request, so the group change has been handled
        // before true is returned.
        XSync(display.get(), False);
        return true;
    }
    return false;
}

bool IsKeyLockOn(int qtKey)
{
    if (qtKey != Qt::Key_CapsLock && qtKey != Qt::Key_NumLock)
        return false;
    // The program's own connection: the status bar asks whenever the program is idle.
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // This connection belongs to Qt and must not be closed here.
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    // True asks only for an existing atom. If the server has never heard of the indicator's name,
    // the result is None and the lock is reported as off.
    const Atom name = XInternAtom(display, qtKey == Qt::Key_CapsLock ? "Caps Lock" : "Num Lock", True);
    Bool on = False;
    if (name == None || !XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr))
        return false;
    return on == True;
}

std::vector<KeyboardLayoutHandle> InstalledKeyboardLayouts() { return InstalledKeyboardLayouts(ProgramDisplay()); }
KeyboardLayoutHandle CurrentKeyboardLayout() { return CurrentKeyboardLayout(ProgramDisplay()); }
bool ActivateKeyboardLayout(KeyboardLayoutHandle layout) { return ActivateKeyboardLayout(ProgramDisplay(), layout); }

} // namespace platform
