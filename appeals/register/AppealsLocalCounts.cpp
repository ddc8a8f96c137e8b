#include "appeals/register/AppealsLocalCounts.h"

#include "framework/forms/DBExtStandardActions.h"
#include "shell/Clientactions.h"

std::optional<TAppealsLocalCount> TAppealsLocalCount::Of(TDBActionClass actionClass, int level)
{
    TAppealsLocalCount count;
    count.Level = level;
    count.Records = actionClass == TDBActionClass(typeid(TDBFRecordsCount));
    count.Questions = actionClass == TDBActionClass(typeid(TDBFQuestionsCount));
    const bool declarants = actionClass == TDBActionClass(typeid(TDBFDeclarantsCount));
    if (!count.Records && !((count.Questions || declarants) && level == 0))
        return std::nullopt;
    return count;
}

QString TAppealsLocalCount::MainListSelect(const QString& prefix) const
{
    if (Records)
        return QStringLiteral("COUNT(*) AS RESULT");
    return QStringLiteral("SUM(%1%2) AS RESULT").arg(prefix, Questions ? QStringLiteral("QUESTIONS_COUNT") : QStringLiteral("DECLARANT_COUNT"));
}
