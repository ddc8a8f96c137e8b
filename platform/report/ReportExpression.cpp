/*
 * Turns report expressions, and report texts with expressions in square brackets, into trees and
 * computes their values against a context the caller passes in. The Parser builds the ExprNode
 * tree while a TReportExpression is constructed, so syntax errors show up there; evaluate walks
 * the finished tree later, as often as asked, without changing it. Fields, variables, aggregate
 * values and functions outside the built-in table come from the TReportExpressionContext.
 * Aggregates are not totalled here: Aggregates hands out each one's argument and the address of
 * its slot, and evaluate then asks the context for the value of that slot number. The functions at
 * the end turn values into printed text and strings into script literals and back, sharing the
 * parser's reader of C-style literals.
 */
#include "platform/report/ReportExpression.h"

#include "platform/SysUtils.h"
#include "platform/report/ReportResources.h"
#include "platform/report/ReportTemplate.h"

#include <QHash>

#include <cmath>
#include <functional>

namespace rzreport {

// One node of the parsed tree; the kind decides which members mean something. A Call keeps its
// name twice: first in upper case for lookup, second as written for messages. An Aggregate has at
// most one child, the argument, since its band moves into second while parsing.
struct ExprNode {
    enum Kind { Literal, Field, Name, Not, Negate, Binary, Call, Aggregate };
    Kind kind = Literal;
    Variant value;
    QString first;   // data set, name, operator, function
    QString second;  // field, aggregate band
    std::vector<std::unique_ptr<ExprNode>> children;
    // For an Aggregate, the number passed to the context's AggregateValue. It stays -1 until it is
    // written through the pointer that Aggregates gives out, so that has to happen before the
    // expression is evaluated.
    int slot = -1;
};

// The one notion of truth for and, or, not and IIF. Empty and null are false; a text is false only
// when it is "", "0" or "False" in any case, so "0.0" and "no" are both true. Text is settled
// before ToBool, which therefore sees only other types.
bool ValueIsTrue(const Variant& value)
{
    if (value.IsEmptyOrNull())
        return false;
    if (value.IsStr())
        return !value.ToString().isEmpty() && value.ToString().compare(QLatin1String("False"), Qt::CaseInsensitive) != 0
            && value.ToString() != QLatin1String("0");
    return value.ToBool();
}

} // namespace rzreport

using rzreport::ExprNode;

namespace {

QString text(const char* key)
{
    return ReportResourceText(QString::fromLatin1(key));
}

[[noreturn]] void raise(const QString& message)
{
    throw EReportError(message);
}

bool isIdentStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

// The # is allowed after the first character so that a name like Page# reads as one word. It also
// counts when a keyword's end is checked: "or#" is a name, not the operator or.
bool isIdentPart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('#');
}

bool isAggregate(const QString& upper)
{
    return upper == QLatin1String("SUM") || upper == QLatin1String("COUNT") || upper == QLatin1String("AVG")
        || upper == QLatin1String("MIN") || upper == QLatin1String("MAX");
}

// ---- Parser -----------------------------------------------------------------------------------

class Parser {
public:
    explicit Parser(const QString& source) : s_(source) {}

    // Parses the whole text as one expression. Anything left over after it is an error, which is
    // how "1 2" or a stray closing bracket is rejected: each level below simply stops at what it
    // does not know.
    std::unique_ptr<ExprNode> parse()
    {
        auto node = parseOr();
        skipBlanks();
        if (p_ < s_.size())
            fail();
        return node;
    }

private:
    using Node = std::unique_ptr<ExprNode>;

    // The message gets the whole expression text and the current position counted from 1. The
    // methods that call this leave p_ at the spot to be shown.
    [[noreturn]] void fail() const { raise(text("ErrSyntax").arg(s_).arg(p_ + 1)); }

    void skipBlanks()
    {
        while (p_ < s_.size() && s_[p_].isSpace())
            ++p_;
    }

    // Skips blanks even when the symbol is not there; blanks between tokens carry no meaning, so
    // the next attempt can start from the new position. Text shorter than the symbol just does not
    // match.
    bool peekSymbol(const char* symbol)
    {
        skipBlanks();
        const QLatin1String sym(symbol);
        return s_.mid(p_, sym.size()) == sym;
    }

    bool takeSymbol(const char* symbol)
    {
        if (!peekSymbol(symbol))
            return false;
        p_ += int(qstrlen(symbol));
        return true;
    }

    // A keyword operator (and, or, not, div, mod) standing as a word of its own.
    bool takeWord(const char* word)
    {
        skipBlanks();
        const QLatin1String w(word);
        if (s_.mid(p_, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        // Without this test "order" would be read as the operator or followed by "der". Only the
        // character after the word needs checking.
        if (p_ + w.size() < s_.size() && isIdentPart(s_[p_ + w.size()]))
            return false;
        p_ += w.size();
        return true;
    }

    static Node binary(const QString& op, Node left, Node right)
    {
        auto node = std::make_unique<ExprNode>();
        node->kind = ExprNode::Binary;
        node->first = op;
        node->children.push_back(std::move(left));
        node->children.push_back(std::move(right));
        return node;
    }

    // The loosest level. Each level calls the next tighter one for its operands: or, and, not,
    // comparison, + and -, * and /, sign, then single operands. So "a or b and c" becomes or(a,
    // and(b, c)), and a bracket starts again from here.
    Node parseOr()
    {
        Node left = parseAnd();
        while (takeWord("or") || takeSymbol("||"))
            left = binary(QStringLiteral("or"), std::move(left), parseAnd());
        return left;
    }

    Node parseAnd()
    {
        Node left = parseNot();
        while (takeWord("and") || takeSymbol("&&"))
            left = binary(QStringLiteral("and"), std::move(left), parseNot());
        return left;
    }

    // Not binds looser than a comparison: "not 1 = 2" is not(1 = 2), which is true. It is
    // recognised only at this level, so as the right side of a comparison it needs brackets, as in
    // "a = (not b)".
    Node parseNot()
    {
        if (takeWord("not") || (peekSymbol("!") && !peekSymbol("!=") && takeSymbol("!"))) {
            auto node = std::make_unique<ExprNode>();
            node->kind = ExprNode::Not;
            node->children.push_back(parseNot());
            return node;
        }
        return parseCompare();
    }

    // Takes at most one comparison. In "a = b = c" the second = stays unread and whoever called
    // the parser fails on it; "(a = b) = c" is accepted because the bracket is an operand of its
    // own.
    Node parseCompare()
    {
        Node left = parseAdd();
        // Longer symbols must stand before their own beginnings. If "<" came before "<=", "a <= b"
        // would take "<" and then fail on "=" where an operand is expected.
        static const char* const ops[] = {"==", "<>", "!=", "<=", ">=", "=", "<", ">"};
        for (const char* op : ops) {
            if (takeSymbol(op)) {
                // Both spellings of equal and unequal are folded into "=" and "<>", so compare has
                // to know just six operators.
                QString name = QString::fromLatin1(op);
                if (name == QLatin1String("=="))
                    name = QStringLiteral("=");
                else if (name == QLatin1String("!="))
                    name = QStringLiteral("<>");
                return binary(name, std::move(left), parseAdd());
            }
        }
        return left;
    }

    // The loop makes the operators group to the left: "10 - 4 - 3" becomes (10 - 4) - 3 = 3.
    // Recursing for the right side instead would give 10 - (4 - 3) = 9. The multiplying level
    // works the same way.
    Node parseAdd()
    {
        Node left = parseMul();
        for (;;) {
            if (takeSymbol("+"))
                left = binary(QStringLiteral("+"), std::move(left), parseMul());
            else if (takeSymbol("-"))
                left = binary(QStringLiteral("-"), std::move(left), parseMul());
            else
                return left;
        }
    }

    Node parseMul()
    {
        Node left = parseUnary();
        for (;;) {
            if (takeSymbol("*"))
                left = binary(QStringLiteral("*"), std::move(left), parseUnary());
            else if (takeSymbol("/"))
                left = binary(QStringLiteral("/"), std::move(left), parseUnary());
            else if (takeWord("div"))
                left = binary(QStringLiteral("div"), std::move(left), parseUnary());
            else if (takeWord("mod") || takeSymbol("%"))
                left = binary(QStringLiteral("mod"), std::move(left), parseUnary());
            else
                return left;
        }
    }

    // A sign binds tighter than * and /, so "-2 * 3" is (-2) * 3. Signs may be stacked, as in
    // "--x"; a plus leaves no node, so it does not check that its operand is a number.
    Node parseUnary()
    {
        if (takeSymbol("-")) {
            auto node = std::make_unique<ExprNode>();
            node->kind = ExprNode::Negate;
            node->children.push_back(parseUnary());
            return node;
        }
        if (takeSymbol("+"))
            return parseUnary();
        return parsePrimary();
    }

    Node literal(const Variant& value)
    {
        auto node = std::make_unique<ExprNode>();
        node->kind = ExprNode::Literal;
        node->value = value;
        return node;
    }

    Node parsePrimary()
    {
        skipBlanks();
        if (p_ >= s_.size())
            fail();
        const QChar c = s_[p_];
        if (c == QLatin1Char('(')) {
            ++p_;
            Node inner = parseOr();
            if (!takeSymbol(")"))
                fail();
            return inner;
        }
        if (c.isDigit())
            return parseNumber();
        if (c == QLatin1Char('\''))
            return literal(parsePascalString());
        if (c == QLatin1Char('"'))
            return literal(parseCString());
        // A "<" means a reference here because an operand is expected; after an operand
        // parseCompare has already taken it as less-than. That is how "<A> < <B>" reads correctly.
        if (c == QLatin1Char('<'))
            return parseReference();
        if (isIdentStart(c))
            return parseName();
        fail();
    }

    // Reads digits, an optional fraction and an optional exponent, with no sign: a minus before a
    // number is a Negate node. A dot counts only when a digit follows it, so the dot in "5." stays
    // unread.
    Node parseNumber()
    {
        const int start = p_;
        while (p_ < s_.size() && s_[p_].isDigit())
            ++p_;
        bool real = false;
        if (p_ + 1 < s_.size() && s_[p_] == QLatin1Char('.') && s_[p_ + 1].isDigit()) {
            real = true;
            ++p_;
            while (p_ < s_.size() && s_[p_].isDigit())
                ++p_;
        }
        // Looks ahead with q and moves p_ only once a digit is found, so an "e" that begins no
        // exponent is not swallowed as part of the number.
        if (p_ < s_.size() && (s_[p_] == QLatin1Char('e') || s_[p_] == QLatin1Char('E'))) {
            int q = p_ + 1;
            if (q < s_.size() && (s_[q] == QLatin1Char('+') || s_[q] == QLatin1Char('-')))
                ++q;
            if (q < s_.size() && s_[q].isDigit()) {
                real = true;
                p_ = q;
                while (p_ < s_.size() && s_[p_].isDigit())
                    ++p_;
            }
        }
        const QString digits = s_.mid(start, p_ - start);
        bool ok = false;
        // Whole numbers take the smallest type that holds them: 5 is an int, 3000000000 a 64-bit
        // integer. One too long for 64 bits, such as 99999999999999999999, makes toLongLong fail
        // and falls through to double.
        if (!real) {
            const qlonglong value = digits.toLongLong(&ok);
            if (ok)
                return literal(value >= INT32_MIN && value <= INT32_MAX ? Variant(int(value)) : Variant(value));
        }
        const double value = digits.toDouble(&ok);
        if (!ok)
            fail();
        return literal(value);
    }

    QString parsePascalString()
    {
        ++p_;
        QString result;
        for (;;) {
            if (p_ >= s_.size())
                fail();
            const QChar c = s_[p_++];
            if (c == QLatin1Char('\'')) {
                // Two quotes in a row stand for one: 'it''s' gives it's. A single quote ends the
                // string; a backslash has no special meaning in this form.
                if (p_ < s_.size() && s_[p_] == QLatin1Char('\'')) {
                    result += c;
                    ++p_;
                    continue;
                }
                return result;
            }
            result += c;
        }
    }

    // Starts at the opening double quote. The reader works on a copy of the position, so on a
    // broken literal p_ still points at that quote and the error message shows where the literal
    // begins.
    QString parseCString()
    {
        int end = p_;
        const QString value = ReadCLiteral(s_, end);
        if (end < 0)
            fail();
        p_ = end;
        return value;
    }

public:
    // The C-style literal starting at pos (a double quote); pos ends after it, -1 when broken.
    static QString ReadCLiteral(const QString& s, int& pos)
    {
        QString result;
        int p = pos + 1;
        while (p < s.size()) {
            const QChar c = s[p++];
            if (c == QLatin1Char('"')) {
                pos = p;
                return result;
            }
            if (c != QLatin1Char('\\')) {
                result += c;
                continue;
            }
            if (p >= s.size())
                break;
            const QChar e = s[p++];
            switch (e.unicode()) {
            case 'n': result += QLatin1Char('\n'); break;
            case 'r': result += QLatin1Char('\r'); break;
            case 't': result += QLatin1Char('\t'); break;
            case '0': result += QChar(0); break;
            case 'x':
            case 'u': {
                const int digits = e == QLatin1Char('x') ? 2 : 4;
                bool ok = false;
                // Takes exactly two digits after x and exactly four after u, so "\x41B" is the
                // letter A followed by B. The size check catches a literal that ends inside the
                // escape, which toUInt alone would accept as a shorter number.
                const uint code = s.mid(p, digits).toUInt(&ok, 16);
                if (!ok || s.mid(p, digits).size() != digits) {
                    pos = -1;
                    return {};
                }
                result += QChar(char16_t(code));
                p += digits;
                break;
            }
            default: result += e; break;   // \\ \" \' and anything else stand for themselves
            }
        }
        pos = -1;
        return {};
    }

private:
    // <Name>, <Page#>, <DataSet."FIELD">, <DataSet.FIELD>
    Node parseReference()
    {
        ++p_;
        const int start = p_;
        bool quoted = false;
        // A ">" between double quotes belongs to the name and does not close the reference, as in
        // <Data."A>B">. An unclosed quote runs to the end of the text and fails below.
        while (p_ < s_.size() && (quoted || s_[p_] != QLatin1Char('>'))) {
            if (s_[p_] == QLatin1Char('"'))
                quoted = !quoted;
            ++p_;
        }
        if (p_ >= s_.size())
            fail();
        const QString inner = s_.mid(start, p_ - start).trimmed();
        ++p_;
        return referenceNode(inner);
    }

    // Splits at the first dot into data set and field; without a dot the content is a variable
    // name. The quotes around a field are stripped but escapes inside are not decoded, unlike the
    // form without angle brackets. Words such as True are not special here: <True> is looked up as
    // a variable.
    Node referenceNode(const QString& inner)
    {
        auto node = std::make_unique<ExprNode>();
        const int dot = inner.indexOf(QLatin1Char('.'));
        if (dot > 0) {
            node->kind = ExprNode::Field;
            node->first = inner.left(dot).trimmed();
            QString field = inner.mid(dot + 1).trimmed();
            if (field.size() >= 2 && field.startsWith(QLatin1Char('"')) && field.endsWith(QLatin1Char('"')))
                field = field.mid(1, field.size() - 2);
            node->second = field;
            if (node->first.isEmpty() || field.isEmpty())
                fail();
        } else {
            if (inner.isEmpty())
                fail();
            node->kind = ExprNode::Name;
            node->first = inner;
        }
        return node;
    }

    // Reads what begins with a letter: a quoted field, a call, a constant or a variable. The dot
    // and the quote must follow the name directly. A field without quotes is accepted only inside
    // angle brackets; here its dot would be left over and fail the parse.
    Node parseName()
    {
        const int start = p_;
        while (p_ < s_.size() && isIdentPart(s_[p_]))
            ++p_;
        const QString name = s_.mid(start, p_ - start);
        // DataSet."FIELD"
        if (p_ + 1 < s_.size() && s_[p_] == QLatin1Char('.') && s_[p_ + 1] == QLatin1Char('"')) {
            ++p_;
            const QString field = parseCString();
            auto node = std::make_unique<ExprNode>();
            node->kind = ExprNode::Field;
            node->first = name;
            node->second = field;
            return node;
        }
        // The bracket is what makes a call, even with no arguments: "Date()" calls the function
        // while "Date" is looked up as a variable. Blanks before the bracket are allowed.
        if (takeSymbol("(")) {
            auto node = std::make_unique<ExprNode>();
            node->kind = ExprNode::Call;
            node->first = name.toUpper();
            node->second = name;
            if (!takeSymbol(")")) {
                do
                    node->children.push_back(parseOr());
                while (takeSymbol(","));
                if (!takeSymbol(")"))
                    fail();
            }
            if (isAggregate(node->first))
                makeAggregate(*node);
            return node;
        }
        const QString upper = name.toUpper();
        if (upper == QLatin1String("TRUE"))
            return literal(true);
        if (upper == QLatin1String("FALSE"))
            return literal(false);
        if (upper == QLatin1String("NULL"))
            return literal(Null());
        auto node = std::make_unique<ExprNode>();
        node->kind = ExprNode::Name;
        node->first = name;
        return node;
    }

    // SUM(expr[, Band]), COUNT([Band]): the band is a bare name.
    void makeAggregate(ExprNode& node)
    {
        // Rewrites a parsed call in place. The band was read like any argument, so it is
        // recognised by its node being a Name, moved into second and dropped from the children;
        // what remains is the expression to aggregate. SUM(<D.X>, Band1) ends with second "Band1"
        // and one child.
        node.kind = ExprNode::Aggregate;
        node.second.clear();
        auto bandOf = [this](const std::unique_ptr<ExprNode>& arg) {
            if (arg->kind != ExprNode::Name)
                fail();
            return arg->first;
        };
        // COUNT has no expression to evaluate, so its sole argument is the band. The children end
        // up empty, which later yields a null Argument that EvaluateArgument counts as 1.
        if (node.first == QLatin1String("COUNT")) {
            if (node.children.size() > 1)
                fail();
            if (node.children.size() == 1) {
                node.second = bandOf(node.children[0]);
                node.children.clear();
            }
            return;
        }
        if (node.children.empty() || node.children.size() > 2)
            fail();
        if (node.children.size() == 2) {
            node.second = bandOf(node.children[1]);
            node.children.pop_back();
        }
    }

    // The text is not copied, so it must outlive the parser. TReportExpression passes its own
    // text_, which therefore has to be initialised before root_. The finished nodes hold their own
    // strings and do not refer to it.
    const QString& s_;
    int p_ = 0;
};

// ---- Evaluation -------------------------------------------------------------------------------

Variant evaluate(const ExprNode& node, TReportExpressionContext& context);

// Argument counts are checked at evaluation, not while parsing, so a call with the wrong number of
// arguments can still be constructed and fails when it is reached.
void checkCount(const ExprNode& node, std::size_t count)
{
    if (node.children.size() != count)
        raise(text("ErrArguments").arg(node.second).arg(node.children.size()));
}

// Compares two values for the six comparison operators and answers a boolean in every case; unlike
// arithmetic, a null operand never makes the result null.
Variant compare(const QString& op, const Variant& a, const Variant& b)
{
    // Two missing values are equal and a missing one differs from any present one. The ordering
    // operators are false as soon as one side is missing, so null >= null is false although null =
    // null is true.
    if (a.IsEmptyOrNull() || b.IsEmptyOrNull()) {
        const bool same = a.IsEmptyOrNull() && b.IsEmptyOrNull();
        if (op == QLatin1String("="))
            return same;
        if (op == QLatin1String("<>"))
            return !same;
        return false;
    }
    TVariantRelationship r = VarCompareValue(a, b);
    // When VarCompareValue reports no order and one side is text, both are compared as text,
    // case-sensitively and character by character. On this path "10" comes before "9".
    if (r == TVariantRelationship::vrNotEqual && (a.IsStr() || b.IsStr())) {
        const int c = VarToStr(a).compare(VarToStr(b));
        r = c < 0 ? TVariantRelationship::vrLessThan
          : c > 0 ? TVariantRelationship::vrGreaterThan : TVariantRelationship::vrEqual;
    }
    if (op == QLatin1String("="))
        return r == TVariantRelationship::vrEqual;
    if (op == QLatin1String("<>"))
        return r != TVariantRelationship::vrEqual;
    // Values that still have no order differ, so only <> is true for them. Without this line <=
    // and >= below would also answer true, as they test only for the opposite order.
    if (r == TVariantRelationship::vrNotEqual)
        return false;
    if (op == QLatin1String("<"))
        return r == TVariantRelationship::vrLessThan;
    if (op == QLatin1String(">"))
        return r == TVariantRelationship::vrGreaterThan;
    if (op == QLatin1String("<="))
        return r != TVariantRelationship::vrGreaterThan;
    return r != TVariantRelationship::vrLessThan;   // >=
}

// Computes a two-operand node. The order of the tests matters: logic first, then comparison, then
// joining of text, then the null rule, then arithmetic.
Variant binaryValue(const ExprNode& node, TReportExpressionContext& context)
{
    const QString& op = node.first;
    // The right side is evaluated only when the left has not settled the answer, so in "x <> 0 and
    // 10 div x > 2" a zero x never reaches the division.
    if (op == QLatin1String("and"))
        return rzreport::ValueIsTrue(evaluate(*node.children[0], context)) && rzreport::ValueIsTrue(evaluate(*node.children[1], context));
    if (op == QLatin1String("or"))
        return rzreport::ValueIsTrue(evaluate(*node.children[0], context)) || rzreport::ValueIsTrue(evaluate(*node.children[1], context));
    const Variant a = evaluate(*node.children[0], context);
    const Variant b = evaluate(*node.children[1], context);
    if (op == QLatin1String("=") || op == QLatin1String("<>") || op.startsWith(QLatin1Char('<'))
        || op.startsWith(QLatin1Char('>')))
        return compare(op, a, b);
    // One text operand is enough to join instead of add: '5' + 3 gives 53. This stands before the
    // null test so that joining a text with null does not turn the whole result into null.
    if (op == QLatin1String("+") && (a.IsStr() || b.IsStr()))
        return VarToStr(a) + VarToStr(b);
    if (a.IsNull() || b.IsNull())
        return Null();
    if (op == QLatin1String("+"))
        return a + b;
    if (op == QLatin1String("-"))
        return a - b;
    if (op == QLatin1String("*"))
        return a * b;
    if (op == QLatin1String("/"))
        return a / b;
    // Only div and mod get here. Both work on 64-bit integers and round toward zero as C++ does:
    // -7 div 2 is -3 and -7 mod 2 is -1. The zero divisor is caught first because integer division
    // by zero is undefined in C++.
    const std::int64_t x = a.ToInt64();
    const std::int64_t y = b.ToInt64();
    if (y == 0)
        raise(QStringLiteral("ділення на нуль"));
    return Variant::FromInt64(op == QLatin1String("div") ? x / y : x % y);
}

// A missing date counts as date zero. YEAROF, MONTHOF and DAYOF therefore return the parts of that
// date for null, while DATETOSTR and its relatives return an empty text.
TDateTime dateArgument(const Variant& value)
{
    if (value.IsEmptyOrNull())
        return 0;
    return value.ToDateTime();
}

using Builtin = std::function<Variant(const ExprNode&, TReportExpressionContext&)>;

// Evaluates one argument when a built-in asks for it. Built-ins receive the node rather than
// finished values, so an argument they do not ask for is not computed and cannot fail.
Variant arg(const ExprNode& node, int index, TReportExpressionContext& context)
{
    return evaluate(*node.children[std::size_t(index)], context);
}

const QHash<QString, std::pair<int, Builtin>>& builtins()
{
    // Function name in upper case → (number of arguments, or -1 for 1 or 2; body).
    static const QHash<QString, std::pair<int, Builtin>> table{
        {QStringLiteral("IIF"), {3, [](const ExprNode& n, TReportExpressionContext& c) {
             // Only the chosen branch is evaluated. With x = 0, "IIF(x = 0, 0, 10 div x)" returns
             // 0 without touching the division.
             return rzreport::ValueIsTrue(arg(n, 0, c)) ? arg(n, 1, c) : arg(n, 2, c);
         }}},
        {QStringLiteral("FORMATFLOAT"), {2, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             // The format is the first argument and the value the second. The value is evaluated
             // first; when it is missing, the result is an empty text and the format is not
             // evaluated at all.
             const Variant v = arg(n, 1, c);
             return v.IsEmptyOrNull() ? QString() : FormatFloat(VarToStr(arg(n, 0, c)), v.ToDouble());
         }}},
        {QStringLiteral("FORMATDATETIME"), {2, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             const Variant v = arg(n, 1, c);
             return v.IsEmptyOrNull() ? QString() : FormatDateTime(VarToStr(arg(n, 0, c)), v.ToDateTime());
         }}},
        {QStringLiteral("DATETOSTR"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             const Variant v = arg(n, 0, c);
             return v.IsEmptyOrNull() ? QString() : DateToStr(v.ToDateTime());
         }}},
        {QStringLiteral("TIMETOSTR"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             const Variant v = arg(n, 0, c);
             return v.IsEmptyOrNull() ? QString() : TimeToStr(v.ToDateTime());
         }}},
        {QStringLiteral("DATETIMETOSTR"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             const Variant v = arg(n, 0, c);
             return v.IsEmptyOrNull() ? QString() : DateTimeToStr(v.ToDateTime());
         }}},
        {QStringLiteral("INTTOSTR"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             return IntToStr(arg(n, 0, c).ToInt64());
         }}},
        {QStringLiteral("FLOATTOSTR"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             return FloatToStr(arg(n, 0, c).ToDouble());
         }}},
        {QStringLiteral("STRTOINT"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             return Variant::FromInt64(StrToInt64(VarToStr(arg(n, 0, c))));
         }}},
        {QStringLiteral("STRTOFLOAT"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             return StrToFloat(VarToStr(arg(n, 0, c)));
         }}},
        {QStringLiteral("STRTODATE"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             return VarFromDateTime(StrToDate(VarToStr(arg(n, 0, c))));
         }}},
        {QStringLiteral("UPPERCASE"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             return VarToStr(arg(n, 0, c)).toUpper();
         }}},
        {QStringLiteral("LOWERCASE"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             return VarToStr(arg(n, 0, c)).toLower();
         }}},
        {QStringLiteral("TRIM"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             return VarToStr(arg(n, 0, c)).trimmed();
         }}},
        {QStringLiteral("COPY"), {3, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             const QString s = VarToStr(arg(n, 0, c));
             // Positions count from 1: COPY('Report', 2, 3) is mid(1, 3), "epo". A start below 1
             // becomes 1 without shortening the count. A negative count becomes 0, because
             // QString::mid takes -1 as everything to the end.
             const int from = std::max(1, arg(n, 1, c).ToInt());
             const int count = std::max(0, arg(n, 2, c).ToInt());
             return s.mid(from - 1, count);
         }}},
        {QStringLiteral("LENGTH"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             return int(VarToStr(arg(n, 0, c)).size());
         }}},
        {QStringLiteral("POS"), {2, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             // The text sought comes first, the text searched second. indexOf counts from 0 and
             // gives -1 for no match, so adding 1 yields a position from 1, or 0 when nothing is
             // found.
             return int(VarToStr(arg(n, 1, c)).indexOf(VarToStr(arg(n, 0, c)))) + 1;
         }}},
        {QStringLiteral("STRINGREPLACE"), {3, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             QString s = VarToStr(arg(n, 0, c));
             const QString from = VarToStr(arg(n, 1, c));
             // Replaces every occurrence, case-sensitively. An empty search text returns the
             // string unchanged, since QString::replace would otherwise insert the replacement
             // around each character.
             return from.isEmpty() ? s : s.replace(from, VarToStr(arg(n, 2, c)));
         }}},
        {QStringLiteral("VARTOSTR"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             return VarToStr(arg(n, 0, c));
         }}},
        {QStringLiteral("ISNULL"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             return arg(n, 0, c).IsEmptyOrNull();
         }}},
        {QStringLiteral("ROUND"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             const Variant v = arg(n, 0, c);
             // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3, not the nearest even
             // number as Pascal's Round does. A missing value stays null instead of becoming 0.
             return v.IsEmptyOrNull() ? Null() : Variant::FromInt64(std::int64_t(std::llround(v.ToDouble())));
         }}},
        {QStringLiteral("TRUNC"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             const Variant v = arg(n, 0, c);
             // Cuts toward zero, so -2.7 gives -2.
             return v.IsEmptyOrNull() ? Null() : Variant::FromInt64(std::int64_t(std::trunc(v.ToDouble())));
         }}},
        {QStringLiteral("ABS"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             const Variant v = arg(n, 0, c);
             if (v.IsEmptyOrNull())
                 return Null();
             // Ordinal values stay integers, so large 64-bit numbers do not lose digits by passing
             // through a double.
             return v.IsOrdinal() ? Variant::FromInt64(std::llabs(v.ToInt64())) : Variant(std::fabs(v.ToDouble()));
         }}},
        {QStringLiteral("DATE"), {0, [](const ExprNode&, TReportExpressionContext&) -> Variant { return VarFromDateTime(Date()); }}},
        {QStringLiteral("TIME"), {0, [](const ExprNode&, TReportExpressionContext&) -> Variant { return VarFromDateTime(Time()); }}},
        {QStringLiteral("NOW"), {0, [](const ExprNode&, TReportExpressionContext&) -> Variant { return VarFromDateTime(Now()); }}},
        {QStringLiteral("YEAROF"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             int y, m, d;
             DecodeDate(dateArgument(arg(n, 0, c)), y, m, d);
             return y;
         }}},
        {QStringLiteral("MONTHOF"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             int y, m, d;
             DecodeDate(dateArgument(arg(n, 0, c)), y, m, d);
             return m;
         }}},
        {QStringLiteral("DAYOF"), {1, [](const ExprNode& n, TReportExpressionContext& c) -> Variant {
             int y, m, d;
             DecodeDate(dateArgument(arg(n, 0, c)), y, m, d);
             return d;
         }}},
    };
    return table;
}

// The built-in table is searched first, so the context cannot replace a function that is listed
// there. For other names the arguments are all evaluated up front and the context gets the
// upper-case name; its false answer means the name is unknown.
Variant callValue(const ExprNode& node, TReportExpressionContext& context)
{
    const auto builtin = builtins().constFind(node.first);
    if (builtin != builtins().constEnd()) {
        checkCount(node, std::size_t(builtin->first));
        return builtin->second(node, context);
    }
    QList<Variant> arguments;
    for (const auto& child : node.children)
        arguments << evaluate(*child, context);
    Variant result;
    if (!context.CallFunction(node.first, arguments, result))
        raise(text("ErrUnknownFunction").arg(node.second));
    return result;
}

// Computes the value of a subtree by recursion. All outside data comes through the context, so the
// same tree gives new results as the context moves on to other records.
Variant evaluate(const ExprNode& node, TReportExpressionContext& context)
{
    try {
        switch (node.kind) {
        case ExprNode::Literal:
            return node.value;
        case ExprNode::Field:
            return context.FieldValue(node.first, node.second);
        case ExprNode::Name: {
            Variant value;
            if (!context.VariableValue(node.first, value))
                raise(text("ErrUnknownVariable").arg(node.first));
            return value;
        }
        case ExprNode::Not:
            return !rzreport::ValueIsTrue(evaluate(*node.children[0], context));
        case ExprNode::Negate: {
            const Variant v = evaluate(*node.children[0], context);
            // Null passes through unchanged, in line with the null rule of the arithmetic
            // operators.
            return v.IsNull() ? v : -v;
        }
        case ExprNode::Binary:
            return binaryValue(node, context);
        case ExprNode::Call:
            return callValue(node, context);
        case ExprNode::Aggregate:
            // The argument is not evaluated here; the context answers with the value it holds for
            // this slot. EvaluateArgument is the separate way to compute the argument itself.
            return context.AggregateValue(node.slot);
        }
    } catch (const EReportError&) {
        // Caught ahead of the general handler so that an error raised deep in the tree passes
        // through each level of the recursion as it is, rather than being built anew.
        throw;
    } catch (const Exception& e) {
        // Conversion errors of the runtime (a text that is no number …) become report errors.
        throw EReportError(e.Message());
    }
    return {};
}

// Lists the aggregates outermost first, then left to right. Each entry points into the tree, at
// the argument node and at the slot, so it is valid only as long as the expression that owns the
// nodes.
void collectAggregates(ExprNode& node, std::vector<TReportAggregate>& out)
{
    if (node.kind == ExprNode::Aggregate)
        out.push_back({node.first, node.second, node.children.empty() ? nullptr : node.children[0].get(), &node.slot});
    for (auto& child : node.children)
        collectAggregates(*child, out);
}

// Finds variables only, ignoring case, including those inside call and aggregate arguments. Data
// sets, fields, function names and aggregate bands do not count.
bool usesName(const ExprNode& node, const QString& name)
{
    if (node.kind == ExprNode::Name && node.first.compare(name, Qt::CaseInsensitive) == 0)
        return true;
    for (const auto& child : node.children)
        if (usesName(*child, name))
            return true;
    return false;
}

} // namespace

// ---- TReportExpression ------------------------------------------------------------------------

TReportExpression::TReportExpression(const QString& source) : text_(source), root_(Parser(text_).parse()) {}
// Defined here and not in the header because destroying the tree needs the full ExprNode, which
// only this source file has.
TReportExpression::~TReportExpression() = default;
// A move hands over the tree without moving its nodes, so argument and slot pointers taken from
// Aggregates earlier still fit the expression that received it.
TReportExpression::TReportExpression(TReportExpression&&) noexcept = default;
TReportExpression& TReportExpression::operator=(TReportExpression&&) noexcept = default;

Variant TReportExpression::Evaluate(TReportExpressionContext& context) const
{
    return evaluate(*root_, context);
}

std::vector<TReportAggregate> TReportExpression::Aggregates() const
{
    std::vector<TReportAggregate> result;
    collectAggregates(*root_, result);
    return result;
}

bool TReportExpression::UsesName(const QString& name) const
{
    return usesName(*root_, name);
}

// Gives the value one record contributes to an aggregate. Without an argument, as with COUNT, that
// is 1, so adding the values up gives the number of records.
Variant TReportExpression::EvaluateArgument(const TReportAggregate& aggregate, TReportExpressionContext& context)
{
    return aggregate.Argument ? evaluate(*aggregate.Argument, context) : Variant(1);
}

// ---- TReportTextTemplate ----------------------------------------------------------------------

TReportTextTemplate::TReportTextTemplate(const QString& source)
{
    // Gathers plain text until an expression begins, so neighbouring characters and escaped
    // brackets end up in one part.
    QString literal;
    int p = 0;
    while (p < source.size()) {
        const QChar c = source[p];
        if (c != QLatin1Char('[')) {
            literal += c;
            ++p;
            continue;
        }
        // A doubled bracket prints as one and opens no expression: "[[x]" gives "[x]". A closing
        // bracket in plain text needs no doubling, as it is copied like any other character.
        if (p + 1 < source.size() && source[p + 1] == QLatin1Char('[')) {
            literal += c;
            p += 2;
            continue;
        }
        // The expression runs to the matching bracket; brackets inside quotes do not count.
        int depth = 1;
        // Will end one past the closing bracket. For "a[b]c", p is 1 and q stops at 4, so the
        // expression is mid(2, 1) = "b" and reading goes on at "c".
        int q = p + 1;
        QChar quote;
        while (q < source.size() && depth > 0) {
            const QChar d = source[q];
            if (!quote.isNull()) {
                // Only double-quoted literals have backslash escapes; skipping the next character
                // keeps \" from ending the quote. Pascal's doubled quote needs no case of its own:
                // the first one closes the string and the second opens it again at once.
                if (d == QLatin1Char('\\') && quote == QLatin1Char('"'))
                    ++q;
                else if (d == quote)
                    quote = QChar();
            } else if (d == QLatin1Char('\'') || d == QLatin1Char('"')) {
                quote = d;
            } else if (d == QLatin1Char('[')) {
                ++depth;
            } else if (d == QLatin1Char(']')) {
                --depth;
            }
            ++q;
        }
        // Reached when a bracket or a quote inside it is never closed. The position shown is that
        // of the opening bracket within the whole text; an error inside the expression is instead
        // reported relative to the expression alone.
        if (depth > 0)
            raise(ReportResourceText(QStringLiteral("ErrSyntax")).arg(source).arg(p + 1));
        if (!literal.isEmpty()) {
            parts_.push_back({literal, nullptr});
            literal.clear();
        }
        // A part holds either text or an expression, never both, and a null expression marks plain
        // text. The expression is parsed here, so a bad one, including an empty "[]", makes the
        // constructor throw.
        parts_.push_back({QString(), std::make_unique<TReportExpression>(source.mid(p + 1, q - p - 2))});
        p = q;
    }
    if (!literal.isEmpty())
        parts_.push_back({literal, nullptr});
}

TReportTextTemplate::~TReportTextTemplate() = default;
TReportTextTemplate::TReportTextTemplate(TReportTextTemplate&&) noexcept = default;
TReportTextTemplate& TReportTextTemplate::operator=(TReportTextTemplate&&) noexcept = default;

bool TReportTextTemplate::HasExpressions() const
{
    for (const Part& part : parts_)
        if (part.expression)
            return true;
    return false;
}

// Joins the lists of all parts in text order. The entries point into the expressions owned by this
// template and must not be used after it is gone.
std::vector<TReportAggregate> TReportTextTemplate::Aggregates() const
{
    std::vector<TReportAggregate> result;
    for (const Part& part : parts_)
        if (part.expression) {
            auto more = part.expression->Aggregates();
            result.insert(result.end(), more.begin(), more.end());
        }
    return result;
}

bool TReportTextTemplate::UsesName(const QString& name) const
{
    for (const Part& part : parts_)
        if (part.expression && part.expression->UsesName(name))
            return true;
    return false;
}

// ---- Values as text and literals ---------------------------------------------------------------

namespace rzreport {

// The printed form of a value: nothing for a missing one, else the display format when it fits,
// else the natural form of the type.
QString ValueToReportText(const Variant& value, const QString& displayFormat)
{
    if (value.IsEmptyOrNull())
        return {};
    // A format is one kind letter, a colon and the pattern: "n:0.00" for numbers, "d:" plus a
    // pattern for dates. Text values are tried with both kinds. Another letter, an empty pattern
    // or a type that does not match falls through to the natural form.
    if (displayFormat.size() > 2 && displayFormat[1] == QLatin1Char(':')) {
        const QChar kind = displayFormat[0];
        const QString format = displayFormat.mid(2);
        try {
            if (kind == QLatin1Char('n') && (value.IsNumeric() || value.IsStr()))
                return FormatFloat(format, value.ToDouble());
            if (kind == QLatin1Char('d') && (value.VarType() == varDate || value.IsStr()))
                return FormatDateTime(format, value.ToDateTime());
        } catch (const Exception&) {
            // A value the format does not fit prints in its own form.
        }
    }
    switch (value.VarType()) {
    case varBoolean:
        return value.ToBool() ? QStringLiteral("True") : QStringLiteral("False");
    case varDate: {
        const TDateTime d = value.ToDateTime();
        // The time of day is the fraction of a TDateTime, so a value equal to its whole part
        // prints as a date alone. Midnight is therefore printed without a time.
        return d == Trunc(d) ? DateToStr(d) : DateTimeToStr(d);
    }
    case varBytes:
        return QString::fromUtf8(value.ToBytes());
    default:
        return VarToStr(value);
    }
}

// Writes a string as a literal of the script language, such that UnquoteForDialect reads the same
// string back. The dialect name is matched without regard to case; for an unknown dialect the
// value is returned without quotes.
QString QuoteForDialect(const QString& value, const QString& dialect)
{
    if (dialect.compare(QLatin1String("C++Script"), Qt::CaseInsensitive) == 0) {
        QString result;
        result.reserve(value.size() + 2);
        result += QLatin1Char('"');
        for (const QChar c : value) {
            switch (c.unicode()) {
            case '\\': result += QStringLiteral("\\\\"); break;
            case '"': result += QStringLiteral("\\\""); break;
            case '\n': result += QStringLiteral("\\n"); break;
            case '\r': result += QStringLiteral("\\r"); break;
            case '\t': result += QStringLiteral("\\t"); break;
            default:
                // Remaining control characters are written as \x with two padded hex digits.
                // ReadCLiteral takes exactly two, so a digit or letter that follows in the text is
                // not drawn into the escape.
                if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                    result += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
                else
                    result += c;
            }
        }
        result += QLatin1Char('"');
        return result;
    }
    // Pascal literals need only their quotes doubled: it's becomes 'it''s'. Line breaks and other
    // control characters stay in the literal as they are.
    if (dialect.compare(QLatin1String("PascalScript"), Qt::CaseInsensitive) == 0)
        return QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    return value;
}

// The way back from QuoteForDialect. Anything that is not exactly one literal of the dialect is
// returned unchanged, and the result does not show which of the two happened.
QString UnquoteForDialect(const QString& literal, const QString& dialect)
{
    if (dialect.compare(QLatin1String("C++Script"), Qt::CaseInsensitive) == 0) {
        if (literal.size() >= 2 && literal.startsWith(QLatin1Char('"'))) {
            int end = 0;
            const QString value = Parser::ReadCLiteral(literal, end);
            // The literal must reach the end of the text. For "a" + "b" the reader stops at 3,
            // before the end, so the whole text comes back as it was; a broken literal gives -1
            // and ends the same way.
            if (end == literal.size())
                return value;
        }
        return literal;
    }
    if (dialect.compare(QLatin1String("PascalScript"), Qt::CaseInsensitive) == 0) {
        // Matching outer quotes alone prove nothing: 'a' + 'b' has them too. Taking away all
        // doubled quotes from the inside must leave none; here single ones remain, so the text is
        // kept, while 'it''s' passes and gives it's.
        if (literal.size() >= 2 && literal.startsWith(QLatin1Char('\'')) && literal.endsWith(QLatin1Char('\''))) {
            const QString inner = literal.mid(1, literal.size() - 2);
            // Every inner quote must be doubled, or this is no single literal.
            if (!QString(inner).replace(QStringLiteral("''"), QString()).contains(QLatin1Char('\'')))
                return QString(inner).replace(QStringLiteral("''"), QStringLiteral("'"));
        }
        return literal;
    }
    return literal;
}

}
