#include "handbooks/categories/AddressesStatements.h"

#include "filters/Localfilters.h"
#include "handbooks/categories/CategoryItemsStatements.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"

namespace rz::handbooks {

namespace {

QString idText(const Variant& key)
{
    return QString::number(key.IsEmptyOrNull() ? 0 : key.ToInt64());
}

} // namespace

QString AddressesListText(const TAddressesFilter& filter, const QString& fields, const QString& orderBy,
                          const QString& leftDelimiter, const QString& rightDelimiter)
{
    bool flag = false;
    QString text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ADDRESSES_VIEW A ");
    if (filter.ParentAddress.HasValue())
        text += QStringLiteral("INNER JOIN COMPL$ADDRESSESROLLOUT(") + idText(filter.ParentAddress.Key)
                + QStringLiteral(") R ON A.ADDRESS_ID=R.ROLLOUT_ID ");
    text += AddSearchCondition(GetWhereOrAnd, flag, QStringLiteral("A.ADDRESS_NAME"), filter.Address,
                               TSqlCaseMode::Global, TSqlWildcardMode::Global, TSqlTrimMode::None, TWordSplit::Words,
                               leftDelimiter, rightDelimiter, TSplitFlag::Collapse | TSplitFlag::SkipEmpty);
    if (filter.AdminUnit.HasValue())
        text += GetWhereOrAnd(flag) + QStringLiteral("A.ADMIN_UNIT_ID=") + idText(filter.AdminUnit.Key);
    if (filter.AddressType.HasValue())
        text += GetWhereOrAnd(flag) + QStringLiteral("A.ADDRESS_TYPE_ID=") + idText(filter.AddressType.Key);
    if (!orderBy.isEmpty())
        text += u' ' + orderBy;
    return text;
}

QString AddressesLockText(const QString& ids)
{
    const QString condition = IdListCondition(QStringLiteral("WHERE"), QStringLiteral("ADDRESS_ID"), ids);
    if (condition.isEmpty())
        return {};
    return QStringLiteral("SELECT ADDRESS_ID FROM ADDRESSES") + condition + QStringLiteral(" WITH LOCK");
}

QString AddressesDeleteText(const QString& ids)
{
    const QString condition = IdListCondition(QString(), QStringLiteral("ADDRESS_ID"), ids);
    if (condition.isEmpty())
        return {};
    return QStringLiteral("DELETE FROM ADDRESSES WHERE\n") + condition.trimmed();
}

QString AddressReadText(qint64 id)
{
    return QStringLiteral("SELECT A.PARENT_ADDRESS_ID, P.ADDRESS AS P_ADDRESS, P.ADMIN_UNIT_ID AS P_ADMIN_UNIT_ID,"
                          "P.ADMIN_UNIT_NAME AS P_ADMIN_UNIT_NAME, A.ADMIN_UNIT_ID, A.ADMIN_UNIT_NAME,"
                          "A.ADDRESS_TYPE_ID, A.ADDRESS_TYPE_POS, T.ADDRESS_TYPE_FULL_NAME, A.ADDRESS_NAME, A.COMMENT "
                          "FROM ADDRESSES_VIEW A LEFT JOIN ADDRESSES_VIEW P ON A.PARENT_ADDRESS_ID = P.ADDRESS_ID "
                          "LEFT JOIN ADDRESS_TYPES_VIEW T ON A.ADDRESS_TYPE_ID = T.ADDRESS_TYPE_ID WHERE A.ADDRESS_ID=")
           + QString::number(id);
}

QString AddressUpdateText()
{
    return QStringLiteral("UPDATE ADDRESSES A SET PARENT_ADDRESS_ID=:PARENT\n"
                          ",ADDRESS_TYPE_ID=:TYPE_ID,ADDRESS_TYPE_POS=:TYPE_POS,ADMIN_UNIT_ID=:ADMIN_UNIT_ID,"
                          "ADDRESS_NAME=:NAME,ADDRESS_COMMENT=:COMMENT WHERE ADDRESS_ID=:ID");
}

QString AddressesReparentText(const QString& ids)
{
    const QString condition = IdListCondition(QStringLiteral("WHERE"), QStringLiteral("A.ADDRESS_ID"), ids);
    if (condition.isEmpty())
        return {};
    return QStringLiteral("UPDATE ADDRESSES A SET PARENT_ADDRESS_ID=:PARENT\n") + condition
           + QStringLiteral(" AND (SELECT RESULT FROM COMPL$ADDRESSLOOPBACKTEXT(A.ADDRESS_ID,:PARENT)) = 0");
}

QString AddressesRefusedParentText(const QString& ids)
{
    const QString condition = IdListCondition(QStringLiteral("WHERE"), QStringLiteral("A.ADDRESS_ID"), ids);
    if (condition.isEmpty())
        return {};
    return QStringLiteral("SELECT COUNT(*) AS RESULT FROM ADDRESSES A") + condition
           + QStringLiteral(" AND (SELECT RESULT FROM COMPL$ADDRESSLOOPBACKTEXT(A.ADDRESS_ID,:PARENT)) <> 0");
}

QString AddressInsertText()
{
    return QStringLiteral("SELECT * FROM COMPL$INSADDRESSES(:TYPE_ID,:TYPE_POS,:NAME,:ADMIN_UNIT_ID,:PARENT,:COMMENT)");
}

QString AddressDuplicateCountText(bool hasParent, qint64 parentId)
{
    return QStringLiteral("SELECT COUNT(*) AS RESULT FROM ADDRESSES_VIEW WHERE ADDRESS_ID!=:ID AND PARENT_ADDRESS_ID")
           + (hasParent ? u'=' + QString::number(parentId) : QStringLiteral(" IS NULL"))
           + QStringLiteral(" AND ADMIN_UNIT_ID=:ADMINUNITID AND ADDRESS_TYPE_ID=:TYPEID AND ") + GetUpperFunctionName()
           + QStringLiteral("(ADDRESS_NAME)=:ADDRESS");
}

QString AddressLoopBackText()
{
    return QStringLiteral("SELECT RESULT FROM COMPL$ADDRESSLOOPBACKTEXT(:ADDRESSID,:PARENTADDRESSID)");
}

QString AddressTypeDuplicateCountText(qint64 ownId)
{
    return QStringLiteral("SELECT COUNT(*) AS RESULT FROM ADDRESS_TYPES_VIEW WHERE ADDRESS_TYPE_ID!=")
           + QString::number(ownId) + QStringLiteral(" AND ") + GetUpperFunctionName()
           + QStringLiteral("(ADDRESS_TYPE_FULL_NAME)=:NAME");
}

} // namespace rz::handbooks
