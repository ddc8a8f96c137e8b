#include "framework/forms/DBExtEditActions.h"

#include "framework/forms/Dbea.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <iterator>

namespace {

// One key of the keyboard (with or without Shift) in the Russian, English and Ukrainian layouts.
const char16_t kLayoutTable[][3] = {
    {0x0022, 0x0040, 0x0022},
    {0x2116, 0x0023, 0x2116},
    {0x003B, 0x0024, 0x003B},
    {0x003A, 0x005E, 0x003A},
    {0x003F, 0x0026, 0x003F},
    {0x002F, 0x007C, 0x002F},
    {0x0451, 0x0060, 0x0027},
    {0x0401, 0x007E, 0x20B4},
    {0x0439, 0x0071, 0x0439},
    {0x0419, 0x0051, 0x0419},
    {0x0446, 0x0077, 0x0446},
    {0x0426, 0x0057, 0x0426},
    {0x0443, 0x0065, 0x0443},
    {0x0423, 0x0045, 0x0423},
    {0x043A, 0x0072, 0x043A},
    {0x041A, 0x0052, 0x041A},
    {0x0435, 0x0074, 0x0435},
    {0x0415, 0x0054, 0x0415},
    {0x043D, 0x0079, 0x043D},
    {0x041D, 0x0059, 0x041D},
    {0x0433, 0x0075, 0x0433},
    {0x0413, 0x0055, 0x0413},
    {0x0448, 0x0069, 0x0448},
    {0x0428, 0x0049, 0x0428},
    {0x0449, 0x006F, 0x0449},
    {0x0429, 0x004F, 0x0429},
    {0x0437, 0x0070, 0x0437},
    {0x0417, 0x0050, 0x0417},
    {0x0445, 0x005B, 0x0445},
    {0x0425, 0x007B, 0x0425},
    {0x044A, 0x005D, 0x0457},
    {0x042A, 0x007D, 0x0407},
    {0x0444, 0x0061, 0x0444},
    {0x0424, 0x0041, 0x0424},
    {0x044B, 0x0073, 0x0456},
    {0x042B, 0x0053, 0x0406},
    {0x0432, 0x0064, 0x0432},
    {0x0412, 0x0044, 0x0412},
    {0x0430, 0x0066, 0x0430},
    {0x0410, 0x0046, 0x0410},
    {0x043F, 0x0067, 0x043F},
    {0x041F, 0x0047, 0x041F},
    {0x0440, 0x0068, 0x0440},
    {0x0420, 0x0048, 0x0420},
    {0x043E, 0x006A, 0x043E},
    {0x041E, 0x004A, 0x041E},
    {0x043B, 0x006B, 0x043B},
    {0x041B, 0x004B, 0x041B},
    {0x0434, 0x006C, 0x0434},
    {0x0414, 0x004C, 0x0414},
    {0x0436, 0x003B, 0x0436},
    {0x0416, 0x003A, 0x0416},
    {0x044D, 0x0027, 0x0454},
    {0x042D, 0x0022, 0x0404},
    {0x044F, 0x007A, 0x044F},
    {0x042F, 0x005A, 0x042F},
    {0x0447, 0x0078, 0x0447},
    {0x0427, 0x0058, 0x0427},
    {0x0441, 0x0063, 0x0441},
    {0x0421, 0x0043, 0x0421},
    {0x043C, 0x0076, 0x043C},
    {0x041C, 0x0056, 0x041C},
    {0x0438, 0x0062, 0x0438},
    {0x0418, 0x0042, 0x0418},
    {0x0442, 0x006E, 0x0442},
    {0x0422, 0x004E, 0x0422},
    {0x044C, 0x006D, 0x044C},
    {0x042C, 0x004D, 0x042C},
    {0x0431, 0x002C, 0x0431},
    {0x0411, 0x003C, 0x0411},
    {0x044E, 0x002E, 0x044E},
    {0x042E, 0x003E, 0x042E},
    {0x002E, 0x002F, 0x002E},
    {0x002C, 0x003F, 0x002C},
};

QChar ToUpperLatin(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QChar(c.unicode() - 'a' + 'A') : c;
}

QChar ToLowerLatin(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ? QChar(c.unicode() - 'A' + 'a') : c;
}

QString Map(const QString& text, QChar (*f)(QChar))
{
    QString result = text;
    for (QChar& c : result)
        c = f(c);
    return result;
}

template <typename Edit>
bool TransformTextCursor(Edit* edit, const std::function<QString(const QString&)>& transform)
{
    QTextCursor cursor = edit->textCursor();
    if (edit->isReadOnly() || !cursor.hasSelection())
        return false;
    const int start = cursor.selectionStart();
    const QString selected = cursor.selectedText();
    const QString changed = transform(selected);
    if (changed == selected)
        return true;
    cursor.insertText(changed);
    cursor.setPosition(start);
    cursor.setPosition(start + static_cast<int>(changed.size()), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    return true;
}

void Init(QAction* action, const ResourceString& caption, const ResourceString& hint, const ResourceString& shortCut)
{
    action->setText(caption);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    action->setShortcut(QKeySequence::fromString(shortCut, QKeySequence::PortableText));
}

} // namespace

namespace rz::editactions {

QString UpperCaseLatin(const QString& text) { return Map(text, ToUpperLatin); }
QString LowerCaseLatin(const QString& text) { return Map(text, ToLowerLatin); }

QString ChangeCaseLatin(const QString& text)
{
    return Map(text, [](QChar c) { return ToLowerLatin(c) == c ? ToUpperLatin(c) : ToLowerLatin(c); });
}

bool TransformSelection(QWidget* edit, const std::function<QString(const QString&)>& transform)
{
    if (auto* line = qobject_cast<QLineEdit*>(edit)) {
        if (line->isReadOnly() || !line->hasSelectedText())
            return false;
        const int start = line->selectionStart();
        const QString selected = line->selectedText();
        const QString changed = transform(selected);
        if (changed == selected)
            return true;
        line->insert(changed); // through the edit's own history, so undo takes it back
        line->setSelection(start, static_cast<int>(changed.size()));
        return true;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(edit))
        return TransformTextCursor(plain, transform);
    if (auto* rich = qobject_cast<QTextEdit*>(edit))
        return TransformTextCursor(rich, transform);
    return false;
}

} // namespace rz::editactions

QString RecodeKeyboardLayout(const QString& text, int fromColumn, int toColumn)
{
    if (fromColumn < 0 || fromColumn > 2 || toColumn < 0 || toColumn > 2)
        return text;
    QString result = text;
    for (QChar& c : result) {
        for (const auto& row : kLayoutTable) {
            if (row[fromColumn] == c.unicode()) {
                c = QChar(row[toColumn]);
                break;
            }
        }
    }
    return result;
}

QString GetClipboardWideText()
{
    return QApplication::clipboard()->text();
}

void SetClipboardWideText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

// ---- TEditAction ----

TEditAction::TEditAction(QObject* owner) : TTargetedAction(owner)
{
    connect(this, &QAction::triggered, this, [this] { Execute(); });
}

TEditAction::~TEditAction() = default;

bool TEditAction::HandlesTarget(QObject* target) const
{
    auto* widget = qobject_cast<QWidget*>(target);
    if (!widget || !widget->hasFocus())
        return false;
    if (control_)
        return widget == control_;
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QTextEdit*>(widget);
}

QObject* TEditAction::CurrentTarget() const { return QApplication::focusWidget(); }

void TEditAction::UpdateTarget(QObject*) { setEnabled(true); }

// ---- The commands ----

namespace {

using namespace rz::editactions;

struct TEditCommand {
    const ResourceString& Caption;
    const ResourceString& Hint;
    const ResourceString& ShortCut;
    QString (*Case)(const QString&); // a change of case; null: a recoding between the layouts
    TLayoutColumn From;
    TLayoutColumn To;
};

const TEditCommand kEditCommands[] = {
    {Dbea::_strUpperCaseCaption, Dbea::_strUpperCaseHint, Dbea::_strUpperCaseShortCut, UpperCaseLatin, lcEnglish, lcEnglish},
    {Dbea::_strLowerCaseCaption, Dbea::_strLowerCaseHint, Dbea::_strLowerCaseShortCut, LowerCaseLatin, lcEnglish, lcEnglish},
    {Dbea::_strChangeCaseCaption, Dbea::_strChangeCaseHint, Dbea::_strChangeCaseShortCut, ChangeCaseLatin, lcEnglish, lcEnglish},
    {Dbea::_strDecodeRusToEngCaption, Dbea::_strDecodeRusToEngHint, Dbea::_strDecodeRusToEngShortCut, nullptr, lcRussian, lcEnglish},
    {Dbea::_strDecodeRusToUkrCaption, Dbea::_strDecodeRusToUkrHint, Dbea::_strDecodeRusToUkrShortCut, nullptr, lcRussian, lcUkrainian},
    {Dbea::_strDecodeEngToRusCaption, Dbea::_strDecodeEngToRusHint, Dbea::_strDecodeEngToRusShortCut, nullptr, lcEnglish, lcRussian},
    {Dbea::_strDecodeEngToUkrCaption, Dbea::_strDecodeEngToUkrHint, Dbea::_strDecodeEngToUkrShortCut, nullptr, lcEnglish, lcUkrainian},
    {Dbea::_strDecodeUkrToRusCaption, Dbea::_strDecodeUkrToRusHint, Dbea::_strDecodeUkrToRusShortCut, nullptr, lcUkrainian, lcRussian},
    {Dbea::_strDecodeUkrToEngCaption, Dbea::_strDecodeUkrToEngHint, Dbea::_strDecodeUkrToEngShortCut, nullptr, lcUkrainian, lcEnglish},
};

static_assert(std::size(kEditCommands) == static_cast<std::size_t>(TEditCommandKind::DecodeUkrToEng) + 1,
              "one row a command, in the order of the kinds");

const TEditCommand& EditCommand(TEditCommandKind kind) { return kEditCommands[static_cast<int>(kind)]; }

} // namespace

TEditCommandAction::TEditCommandAction(QObject* owner, TEditCommandKind kind) : TEditAction(owner), kind_(kind)
{
    const TEditCommand& command = EditCommand(kind);
    Init(this, command.Caption, command.Hint, command.ShortCut);
}

void TEditCommandAction::ExecuteTarget(QObject* target)
{
    const TEditCommand& command = EditCommand(kind_);
    rz::editactions::TransformSelection(qobject_cast<QWidget*>(target), [&command](const QString& text) {
        return command.Case ? command.Case(text) : RecodeKeyboardLayout(text, command.From, command.To);
    });
}
