/*
 * Collects stateless helpers for dates, database error texts, text zoom and system names. The
 * largest path turns an engine error into a table description: a name is cut out of the message,
 * then looked up in the system tables within a short transaction of its own. A failure in that
 * lookup goes to the application's handler instead of to the caller. The name and session
 * functions at the end only forward to the platform layer.
 */
#include "shell/Commonutils.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBDatabase.h"
#include "platform/IBError.h"
#include "platform/IBField.h"
#include "platform/IBParam.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "platform/SystemNames.h"

#include <QTextEdit>
#include <QVariant>


#include <memory>

namespace {

struct DayMonth {
    int day;
    int month;
};
// Day first, then month: {7, 1} is 7 January. The year plays no part, so an entry holds for every
// year.
constexpr DayMonth kPublicHolidays[] = {{1, 1}, {7, 1}, {8, 3}, {1, 5}, {2, 5}, {9, 5}, {28, 6}, {24, 8}};

// The markers are searched without regard to case, so their capitals need not match the engine's
// spelling.
const QString kConstraintMarker = QStringLiteral("FOREIGN KEY CONSTRAINT \"");
const QString kConstraintEndMarker = QStringLiteral("\" ON TABLE");
const QString kTableMarker = QStringLiteral("ON TABLE \"");

// Goes from the constraint to its own index, from there to the index it refers to, and so to the
// referenced table. The outer joins can yield a row with a Null description, which ReadDescription
// ignores.
const QString kByConstraintSQL = QStringLiteral(
    "SELECT O.PHIS_OBJECT_DESCRIPTION FROM RDB$RELATION_CONSTRAINTS C "
    "LEFT JOIN RDB$INDICES I ON I.RDB$INDEX_NAME=C.RDB$INDEX_NAME "
    "LEFT JOIN RDB$INDICES II ON II.RDB$INDEX_NAME=I.RDB$FOREIGN_KEY "
    "LEFT JOIN SYS_PHISICAL_OBJECTS_VIEW O ON O.PHIS_OBJECT_NAME=II.RDB$RELATION_NAME "
    "WHERE C.RDB$CONSTRAINT_TYPE='FOREIGN KEY' AND C.RDB$CONSTRAINT_NAME=:CONSTRAINTNAME "
    "AND O.PHIS_OBJECT_PART_NAME IS NULL");

QString ByTableSQL()
{
    return QStringLiteral("SELECT PHIS_OBJECT_DESCRIPTION FROM SYS_PHISICAL_OBJECTS_VIEW WHERE ")
        + GetUpperFunctionName()
        + QStringLiteral("(PHIS_OBJECT_NAME)=:TABLENAME AND PHIS_OBJECT_PART_NAME IS NULL");
}

// Runs one description statement; the description changes only when the view has a text.
void ReadDescription(TIBSQL& query, const QString& sql, const QString& param, const QString& value,
                     QString& description)
{
    query.Close();
    query.SetSQLText(sql);
    query.ParamByName(param).SetAsString(value);
    query.ExecQuery();
    if (!query.Eof()) {
        TField& field = query.Fields(0);
        if (!field.IsNull())
            description = field.AsString();
    }
    query.Close();
}

// A database error met while reading a description goes to the application's handler as one
// without a window: owned by the main window, no callback and no message box of its own.
void HandOverDatabaseError(const EIBError& error)
{
    if (DatabaseErrorHandler)
        DatabaseErrorHandler(error, 0, GetMainForm(), {}, false);
}

}

bool IsPublicHoliday(TDateTime date)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    for (const DayMonth& h : kPublicHolidays)
        if (h.day == day && h.month == month)
            return true;
    return false;
}

TDateTime MoveBackOverDaysOfRest(TDateTime date, TDateTime earliest, bool stopAtEarliest)
{
    constexpr int kSunday = 1, kSaturday = 7; // DayOfWeek: 1 Sunday ... 7 Saturday
    // Each step lands on a date that is tested afresh. Monday 8 March 2021 is a holiday and steps
    // to Sunday 7, which steps to Friday 5, a working day. With stopAtEarliest and an earliest
    // date of 6 March the result is Sunday 7, because two days back would pass the limit.
    for (;;) {
        const int day = DayOfWeek(date);
        if ((day == kSaturday || IsPublicHoliday(date)) && (!stopAtEarliest || date - 1 >= earliest))
            date -= 1;
        else if (day == kSunday && (!stopAtEarliest || date - 2 >= earliest))
            date -= 2;
        else
            return date;
    }
}

QString ForeignKeyConstraintName(const QString& message)
{
    const qsizetype p = message.indexOf(kConstraintMarker, 0, Qt::CaseInsensitive);
    if (p < 0)
        return {};
    // The name starts right after the marker's opening quote: FOREIGN KEY constraint "FK_A" on
    // table "DOCS" gives FK_A here and DOCS in ForeignKeyTableName.
    const qsizetype start = p + kConstraintMarker.size();
    const qsizetype end = message.indexOf(kConstraintEndMarker, start, Qt::CaseInsensitive);
    if (end < 0)
        return {};
    return message.mid(start, end - start);
}

QString ForeignKeyTableName(const QString& message)
{
    const qsizetype p = message.indexOf(kTableMarker, 0, Qt::CaseInsensitive);
    if (p < 0)
        return {};
    const qsizetype start = p + kTableMarker.size();
    const qsizetype end = message.indexOf(u'"', start);
    if (end < 0)
        return {};
    return message.mid(start, end - start);
}

void GetForeignKeyTableDescription(TIBDatabase* database, const EIBError& error,
                                   QString& description)
{
    QString name;
    bool byConstraint = false;
    // A lock conflict is resolved through the constraint, a foreign-key violation through the
    // table named in the message. The description first receives that raw name, which serves as
    // both the search value and the fallback.
    if (error.IBErrorCode() == ibx::gdsLockConflict
        && error.Message().contains(kConstraintMarker, Qt::CaseInsensitive)) {
        description = ForeignKeyConstraintName(error.Message());
        byConstraint = true;
    } else if (error.IBErrorCode() == ibx::gdsForeignKey
               && error.Message().contains(kTableMarker, Qt::CaseInsensitive)) {
        description = ForeignKeyTableName(error.Message());
    } else {
        return;
    }
    // Without a name or an open connection there is nothing to look up, and the raw name stands.
    if (description.isEmpty() || !database || !database->Connected())
        return;

    TIBTransaction transaction(database);
    // Reads the latest committed record versions and never waits for a lock, since this may run
    // just after a lock conflict.
    transaction.Params() = QStringList{QStringLiteral("read"), QStringLiteral("read_committed"),
                                       QStringLiteral("rec_version"), QStringLiteral("nowait")};
    // Declared after the transaction it uses, so it is destroyed before it.
    TIBSQL query(database, &transaction);
    try {
        transaction.StartTransaction();
        // toUpper makes a separate string, so the search value does not change when the
        // description is overwritten.
        if (byConstraint)
            ReadDescription(query, kByConstraintSQL, QStringLiteral("CONSTRAINTNAME"),
                            description.toUpper(), description);
        else
            ReadDescription(query, ByTableSQL(), QStringLiteral("TABLENAME"),
                            description.toUpper(), description);
        if (transaction.Active())
            transaction.Commit();
    } catch (const EIBError& readError) {
        // The query is closed before its transaction is rolled back. Only database errors are
        // caught here; other exceptions reach the caller.
        query.Close();
        if (transaction.Active())
            transaction.Rollback();
        HandOverDatabaseError(readError);
    }
}

bool AdjustRichEditZoom(QTextEdit* edit, int screenPixelsPerInch, int basePixelsPerInch,
                        int numerator, int denominator)
{
    // With a 144 dpi screen, a base of 96 and the ratio 3/4 the value is 108, so a 10 pt field
    // becomes 10 × 108 / 96 = 11.25 pt.
    const int value = MulDiv(screenPixelsPerInch, numerator, denominator);
    if (screenPixelsPerInch <= basePixelsPerInch || value <= basePixelsPerInch)
        return true;
    if (!edit || basePixelsPerInch <= 0)
        return false;
    // The zoom is a ratio over the field's own size, not a step over the last zoom.
    static const char* const kUnzoomedSize = "rzUnzoomedPointSize";
    // The first zoom stores the original size on the widget itself. Without it a second call would
    // enlarge 11.25 pt again instead of giving 11.25 pt once more.
    QVariant unzoomed = edit->property(kUnzoomedSize);
    if (!unzoomed.isValid()) {
        unzoomed = edit->font().pointSizeF();
        edit->setProperty(kUnzoomedSize, unzoomed);
    }
    // Qt reports -1 as the point size of a font that was sized in pixels; such a field cannot be
    // scaled this way.
    if (unzoomed.toDouble() <= 0)
        return false;
    QFont font = edit->font();
    font.setPointSizeF(unzoomed.toDouble() * value / basePixelsPerInch);
    edit->setFont(font);
    return true;
}

QString GetLocalComputerName()
{
    return platform::LocalComputerName();
}

unsigned GetProcessSessionId(unsigned processId)
{
    return platform::ProcessSessionId(processId);
}

QString GetLocalUserName()
{
    return platform::LocalUserName();
}
