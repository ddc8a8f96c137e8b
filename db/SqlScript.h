#pragma once
// Splits the text of a schema script into its statements the way isql reads it, so one file
// serves both isql and the program. A statement ends at the current terminator (";" until a
// "SET TERM" line changes it); a terminator counts only outside comments ("--" to the end of
// the line, "/* … */") and quoted texts ('…' and "…", a doubled quote staying inside). The
// "SET TERM" commands themselves are consumed, and "COMMIT" statements are dropped: the runner
// commits after every statement.
#include <QList>
#include <QString>

namespace db {

struct SqlStatement {
    QString text;  // without the terminator, leading comments and surrounding blanks
    int line = 0;  // 1-based line of the script on which the statement begins
};

QList<SqlStatement> SplitSqlScript(const QString& script);

}
