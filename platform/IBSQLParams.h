#pragma once
// Finds the named parameters (":NAME") of a statement text and turns them into the engine's
// positional markers. Nothing inside string literals, double-quoted identifiers or comments is
// a parameter; a name that occurs several times is one parameter bound at each place. The texts
// of definitions (CREATE, ALTER, RECREATE, EXECUTE BLOCK …) are left as they are: in their
// bodies ":NAME" refers to a local variable.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace ibx {

struct ParsedSQL {
    QByteArray text;           // the statement for the engine (UTF-8), "?" for each parameter
    QStringList names;         // distinct names in order of first appearance, as first spelled
    std::vector<int> markers;  // for each "?" in text, its index in names
};

ParsedSQL ParseSQLParams(const QString& sql, bool checkParams = true);

}
