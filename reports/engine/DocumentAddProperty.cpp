#include "reports/engine/DocumentAddProperty.h"

#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "platform/report/Report.h"
#include "reports/engine/Rsr.h"

QString DocumentAddPropertySql()
{
    return QStringLiteral("SELECT * FROM COMPL$GETADDPROPERTYDATA(:PCODE,:REGJOURNALID,:POBJECTTYPE,:POBJECTID)");
}

void AddDocumentAddPropertyFunction(TReport& report)
{
    report.AddFunction(QStringLiteral("function GetDocumentAddProperty(Code: String; RegJournalId: Integer; "
                                      "ObjectType: Integer; ObjectId: Integer; UseSubst: Boolean = false): Variant"),
                       Rsr::_strAddDocProperties, Rsr::_strGetDocumentAddProperty);
}

Variant AddPropertyValue(TIBQuery& q, bool useSubstitution)
{
    TField* attributesField = q.IsEmpty() ? nullptr : q.FindField(QStringLiteral("ADD_PROPERTY_ATTRIBUTES"));
    if (!attributesField || attributesField->IsNull())
        return {};
    const int attributes = attributesField->AsInteger();
    if ((attributes & 0x30) == 0x20 && useSubstitution)
        return q.FieldByName(QStringLiteral("SUBSTITUTION_DATA")).Value();
    switch (attributes & 0x0F) {
    case 1:
    case 2:
    case 3:
        return q.FieldByName(QStringLiteral("TIMESTAMP_DATA")).Value();
    case 4:
        return q.FieldByName(QStringLiteral("STRING_DATA")).Value();
    case 5:
        return q.FieldByName(QStringLiteral("INTEGER_DATA")).Value();
    case 6:
        return q.FieldByName(QStringLiteral("NUMERIC_DATA")).Value();
    default:
        return {};
    }
}

Variant DocumentAddPropertyValue(TIBQuery& q, const QList<Variant>& arguments)
{
    const auto argument = [&](int index) { return index < arguments.size() ? arguments[index] : Variant(); };
    q.ParamByName(QStringLiteral("PCODE")).SetValue(argument(0));
    q.ParamByName(QStringLiteral("REGJOURNALID")).SetValue(argument(1));
    q.ParamByName(QStringLiteral("POBJECTTYPE")).SetValue(argument(2));
    q.ParamByName(QStringLiteral("POBJECTID")).SetValue(argument(3));
    q.Open();
    const Variant useSubst = argument(4);
    const Variant result = AddPropertyValue(q, !useSubst.IsEmptyOrNull() && useSubst.ToBool());
    q.Close();
    return result;
}
