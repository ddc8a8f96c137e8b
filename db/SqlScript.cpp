/*
 * Cuts a script into statements in one forward pass. run() alternates between skipping what
 * precedes a statement and scanning to its terminator, then hands the text to addStatement, which
 * keeps it, drops it or obeys it as a command. Position, line and terminator are shared by these
 * steps, so a SET TERM takes effect from the next statement on.
 */
#include "db/SqlScript.h"

#include <QRegularExpression>

namespace db {

namespace {

// Walks the script once, tracking the line and whether the position is inside a comment or a
// quoted text.
class Splitter {
public:
    explicit Splitter(const QString& script) : s_(script) {}

    QList<SqlStatement> run()
    {
        while (pos_ < s_.size()) {
            skipBlanksAndComments();
            if (pos_ >= s_.size())
                break;
            // Start and line are taken after the leading blanks and comments, so the text begins
            // with its first keyword; the anchored patterns below and in the schema runner rely on
            // that.
            const qsizetype start = pos_;
            const int startLine = line_;
            const qsizetype end = scanToTerminator();
            addStatement(s_.mid(start, end - start).trimmed(), startLine);
        }
        return result_;
    }

private:
    QChar at(qsizetype i) const { return i < s_.size() ? s_[i] : QChar(); }

    void advance()
    {
        if (s_[pos_] == u'\n')
            ++line_;
        ++pos_;
    }

    void skipLineComment()
    {
        // Stops on the line feed and leaves it to advance(), which counts it.
        while (pos_ < s_.size() && s_[pos_] != u'\n')
            ++pos_;
    }

    void skipBlockComment()
    {
        pos_ += 2;
        while (pos_ < s_.size() && !(s_[pos_] == u'*' && at(pos_ + 1) == u'/'))
            advance();
        // An unclosed comment runs to the end of the script; qMin keeps the position from passing
        // it.
        pos_ = qMin(pos_ + 2, s_.size());
    }

    void skipQuoted(QChar quote)
    {
        ++pos_;
        while (pos_ < s_.size()) {
            if (s_[pos_] == quote) {
                // In 'it''s' the doubled quote is stepped over as a pair and the text goes on to
                // the last quote.
                if (at(pos_ + 1) != quote) {
                    ++pos_;
                    return;
                }
                pos_ += 2;
                continue;
            }
            advance();
        }
    }

    void skipBlanksAndComments()
    {
        while (pos_ < s_.size()) {
            const QChar c = s_[pos_];
            if (c.isSpace())
                advance();
            else if (c == u'-' && at(pos_ + 1) == u'-')
                skipLineComment();
            else if (c == u'/' && at(pos_ + 1) == u'*')
                skipBlockComment();
            else
                return;
        }
    }

    // Moves past the next terminator outside comments and quotes; returns where the statement
    // text ends (the terminator's position, or the end of the script).
    qsizetype scanToTerminator()
    {
        while (pos_ < s_.size()) {
            const QChar c = s_[pos_];
            if (c == u'-' && at(pos_ + 1) == u'-')
                skipLineComment();
            else if (c == u'/' && at(pos_ + 1) == u'*')
                skipBlockComment();
            else if (c == u'\'' || c == u'"')
                skipQuoted(c);
            else if (QStringView(s_).mid(pos_).startsWith(terminator_)) {
                const qsizetype end = pos_;
                pos_ += terminator_.size();
                return end;
            } else
                advance();
        }
        return s_.size();
    }

    void addStatement(const QString& text, int line)
    {
        // With ";" in force, "SET TERM ^ ;" arrives here as "SET TERM ^" and makes "^" the
        // terminator; a later "SET TERM ; ^" brings ";" back.
        static const QRegularExpression setTerm(
            QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression commit(
            QStringLiteral("^COMMIT(\\s+WORK)?$"), QRegularExpression::CaseInsensitiveOption);
        if (text.isEmpty())
            return;
        const QRegularExpressionMatch m = setTerm.match(text);
        if (m.hasMatch()) {
            terminator_ = m.captured(1);
            return;
        }
        if (commit.match(text).hasMatch())
            return;
        result_.append(SqlStatement{text, line});
    }

    // Held by reference: the script must outlive the Splitter, as it does inside SplitSqlScript.
    const QString& s_;
    qsizetype pos_ = 0;
    int line_ = 1;
    QString terminator_ = QStringLiteral(";");
    QList<SqlStatement> result_;
};

}

QList<SqlStatement> SplitSqlScript(const QString& script)
{
    return Splitter(script).run();
}

}
