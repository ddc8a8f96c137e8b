/*
 * Turns the status that a failed Firebird call leaves behind into an EIBError, and sorts such
 * errors into the few kinds that callers treat differently. RaiseStatusError gathers codes, text
 * arguments and message lines from the status vector and throws. RaiseClientError throws with zero
 * codes, so none of the tests at the end match it. Those tests work in two ways: some look for a
 * code anywhere in the list, others look at the first code alone.
 */
#include "platform/IBError.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <vector>

const ResourceString _strIBDatabaseNotAssigned{"IBError", "Базу даних не призначено"};
const ResourceString _strIBDatabaseClosed{"IBError", "Базу даних не відкрито"};
const ResourceString _strIBDatabaseOpen{"IBError", "Базу даних уже відкрито"};
const ResourceString _strIBTransactionNotAssigned{"IBError", "Транзакцію не призначено"};
const ResourceString _strIBTransactionNotActive{"IBError", "Транзакція не активна"};
const ResourceString _strIBTransactionActive{"IBError", "Транзакція вже активна"};
const ResourceString _strIBTransactionOtherDatabase{"IBError", "Транзакція належить іншій базі даних"};
// A text with %1 must be filled through QString::arg before it is raised, as
// TField::conversionError does with the field name; RaiseClientError passes its message on as
// given.
const ResourceString _strIBInvalidTPBParameter{"IBError", "Невірний параметр транзакції: %1"};
const ResourceString _strIBInvalidDPBParameter{"IBError", "Невірний параметр з’єднання: %1"};
const ResourceString _strIBFieldNotFound{"IBError", "Поле «%1» не знайдено"};
const ResourceString _strIBParamNotFound{"IBError", "Параметр «%1» не знайдено"};
const ResourceString _strIBFieldIndexOutOfRange{"IBError", "Номер поля %1 поза межами"};
const ResourceString _strIBNoCurrentRecord{"IBError", "Немає поточного запису"};
const ResourceString _strIBQueryClosed{"IBError", "Запит не відкрито"};
const ResourceString _strIBEmptySQL{"IBError", "Порожній текст запиту"};
const ResourceString _strIBConversionError{"IBError", "Значення поля «%1» не можна перетворити"};
const ResourceString _strIBRefreshMismatch{"IBError", "Поле «%1» запиту оновлення не відповідає полю запиту"};
const ResourceString _strIBEventsNoDatabase{"IBError", "Подіям не призначено відкриту базу даних"};

EIBError::EIBError(int sqlCode, int ibErrorCode, const QString& message, QList<int> gdsCodes,
                   QStringList arguments, int systemError)
    : Exception(message), sqlCode_(sqlCode), ibErrorCode_(ibErrorCode), gdsCodes_(std::move(gdsCodes)),
      arguments_(std::move(arguments)), systemError_(systemError)
{
    // Lets HasGdsCode find the main code even when the caller gave no list; a zero code leaves the
    // list empty.
    if (gdsCodes_.isEmpty() && ibErrorCode_ != 0)
        gdsCodes_.append(ibErrorCode_);
}

namespace ibx {

void RaiseStatusError(const Firebird::IStatus* status)
{
    const intptr_t* vector = status->getErrors();
    QList<int> codes;
    QStringList arguments;
    int systemError = 0;
    // The vector is a run of tags, each followed by its value, up to isc_arg_end. For example gds,
    // 335544344, string, pointer, end gives one code and one argument.
    for (const intptr_t* p = vector; *p != isc_arg_end;) {
        const intptr_t kind = *p++;
        if (kind == isc_arg_gds)
            codes.append(int(*p));
        else if (kind == isc_arg_string || kind == isc_arg_interpreted)
            arguments.append(QString::fromUtf8(reinterpret_cast<const char*>(*p)));
        else if (kind == isc_arg_cstring)
            arguments.append(QString::fromUtf8(reinterpret_cast<const char*>(p[1]), qsizetype(p[0])));
        else if (kind == isc_arg_unix && systemError == 0)
            systemError = int(*p);
        // A counted string holds a length and a pointer after its tag, other tags a single value.
        // A wrong step here would read a value as the next tag.
        if (kind == isc_arg_cstring)
            p += 2;
        else
            ++p;
    }
    // isc_sqlcode and fb_interpret take the legacy vector type, which is intptr_t wide.
    const ISC_STATUS* legacy = reinterpret_cast<const ISC_STATUS*>(vector);
    const int sqlCode = codes.isEmpty() ? 0 : int(isc_sqlcode(legacy));
    QStringList lines;
    char buffer[1024];
    const ISC_STATUS* walk = legacy;
    // Each call writes one message and moves walk on to the next, returning 0 at the end.
    while (fb_interpret(buffer, sizeof buffer, &walk) > 0)
        lines.append(QString::fromUtf8(buffer));
    throw EIBError(sqlCode, codes.isEmpty() ? 0 : codes.first(), lines.join(QLatin1Char('\n')), codes,
                   arguments, systemError);
}

void RaiseClientError(const QString& message)
{
    throw EIBError(0, 0, message);
}

}

bool IsLockConflict(const EIBError& e)
{
    // A deadlock code alone does not count: 335544336 with 335544451 gives true, 335544336 by
    // itself false.
    return e.HasGdsCode(ibx::gdsLockConflict)
        || (e.HasGdsCode(ibx::gdsDeadlock)
            && (e.HasGdsCode(ibx::gdsUpdateConflict) || e.HasGdsCode(ibx::gdsReadConflict)));
}

bool IsNoPrivilege(const EIBError& e)
{
    return e.HasGdsCode(ibx::gdsNoPrivilege);
}

bool IsForeignKeyViolation(const EIBError& e)
{
    return e.HasGdsCode(ibx::gdsForeignKey);
}

bool RefusesObsoletePlan(const EIBError& e)
{
    // A user's exception carries its text as an internal message too, but after its own code.
    const int c = e.IBErrorCode();
    return c == ibx::gdsInternalMessage || c == ibx::gdsObsoleteMetadata;
}

bool IsNetworkError(const EIBError& e)
{
    const int c = e.IBErrorCode();
    // Only the first code is compared, so one of these codes further down the list gives false.
    // The range includes both ends; 335544722 is not matched.
    return c == 335544721 || (c >= 335544723 && c <= 335544727) || c == 335544741;
}
