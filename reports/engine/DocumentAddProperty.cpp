#include "reports/engine/DocumentAddProperty.h"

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

Variant DocumentAddPropertyValue(TIBQuery& q, const QList<Variant>& arguments)
{
    const auto argument = [&](int index) { return index < arguments.size() ? arguments[index] : Variant(); };
    q.ParamByName(QStringLiteral("PCODE")).SetValue(argument(0));
    q.ParamByName(QStringLiteral("REGJOURNALID")).SetValue(argument(1));
    q.ParamByName(QStringLiteral("POBJECTTYPE")).SetValue(argument(2));
    q.ParamByName(QStringLiteral("POBJECTID")).SetValue(argument(3));
    q.Open();
    Variant result;
    if (!q.IsEmpty() && !q.FieldByName(QStringLiteral("ADD_PROPERTY_ATTRIBUTES")).IsNull()) {
        const int attributes = q.FieldByName(QStringLiteral("ADD_PROPERTY_ATTRIBUTES")).AsInteger();
        const Variant useSubst = argument(4);
        if ((attributes & 0x30) == 0x20 && !useSubst.IsEmptyOrNull() && useSubst.ToBool())
            result = q.FieldByName(QStringLiteral("SUBSTITUTION_DATA")).Value();
        else {
            switch (attributes & 0x0F) {
            case 1: case 2: case 3: result = q.FieldByName(QStringLiteral("TIMESTAMP_DATA")).Value(); break;
            case 4: result = q.FieldByName(QStringLiteral("STRING_DATA")).Value(); break;
            case 5: result = q.FieldByName(QStringLiteral("INTEGER_DATA")).Value(); break;
            case 6: result = q.FieldByName(QStringLiteral("NUMERIC_DATA")).Value(); break;
            default: break;
            }
        }
    }
    q.Close();
    return result;
}
