#include "appeals/reception/PrerecordRow.h"

#include "framework/foundation/Variantservice.h"
#include "platform/IBField.h"
#include "platform/IBParam.h"
#include "platform/IBQuery.h"
#include "shell/Receptionrecords.h"

void ReadPrerecordRow(TIBQuery& q, TPrerecordComplaintData& data)
{
    const auto value = [&q](const char* name) { return q.FieldByName(QString::fromLatin1(name)).Value(); };
    const auto text = [&q](const char* name) { return q.FieldByName(QString::fromLatin1(name)).AsString(); };
    const auto integer = [&q](const char* name) { return q.FieldByName(QString::fromLatin1(name)).AsInteger(); };
    data.DEPARTMENT_INFO_ID.Key = value("DEPARTMENT_INFO_ID");
    data.CITIZEN_PICKUP_ID.Key = value("CITIZEN_PICKUP_ID");
    data.CITIZEN_PICKUP_ID.Text = text("SHORTNAME");
    data.CITIZEN_PICKUP_ID.Number = integer("WHAT_CONSIDER");
    data.RECEPTION_SCHEDULE_ID.Key = value("RECEPTION_SCHEDULE_ID");
    data.RECEPTION_SCHEDULE_ID.SetValue(0, value("RECEPTION_DATE_STR"));
    data.REGISTER_DATE = q.FieldByName(QStringLiteral("REGISTER_DATE")).AsDateTime();
    data.REGISTER_NUMBER = integer("REGISTER_NUMBER");
    data.DECLARANT_NAME = text("DECLARANT_NAME");
    data.DECLARANT_SEX = integer("DECLARANT_SEX");
    data.COMPLAINT_TYPE = integer("COMPLAINT_TYPE");
    data.DECLARANT_COUNT = integer("DECLARANT_COUNT");
    data.DECLARANT_CATEGORY_ID.Key = value("DECLARANT_CATEGORY_ID");
    data.DECLARANT_CATEGORY_ID.SetValue(1, value("CATEGORY_FULL_NAME"));
    data.DECLARANT_SOCIAL_STATUS_ID.Key = value("DECLARANT_SOCIAL_STATUS_ID");
    data.DECLARANT_SOCIAL_STATUS_ID.SetValue(0, value("SOCIAL_STATUS_NAME"));
    data.ADDRESS_ID.Key = value("ADDRESS_ID");
    if (!data.ADDRESS_ID.Key.IsNull()) {
        data.ADDRESS_ID.Text = text("BASE_ADDRESS");
        data.ADDRESS_ID.AdminUnit.Key = value("BASE_ADMIN_UNIT_ID");
        data.ADDRESS_ID.AdminUnit.Text = text("BASE_ADMIN_UNIT_NAME");
    }
    data.ADDRESS = text("ADDRESS");
    data.TELEPHONE = text("TELEPHONE");
    data.ADMIN_UNIT_ID.Key = value("ADMIN_UNIT_ID");
    data.ADMIN_UNIT_ID.Text = text("ADMIN_UNIT_NAME");
    data.COMPLAINT_MODE = integer("COMPLAINT_MODE");
    data.OBTAIN_TYPE_ID.Key = value("OBTAIN_TYPE_ID");
    data.OBTAIN_TYPE_ID.SetValue(1, value("OBTAIN_TYPE_NAME"));
    data.OBTAIN_TYPE_ID.SetValue(2, value("COMPLAINT_KINDS"));
    data.ADD_RECEIVE_INFO = text("ADD_RECEIVE_INFO");
    data.ADD_COMPL_CLASSIFY_ID.Key = value("ADD_COMPL_CLASSIFY_ID");
    if (!data.ADD_COMPL_CLASSIFY_ID.Key.IsNull())
        data.ADD_COMPL_CLASSIFY_ID.Text = text("ADD_COMPL_CLASSIFY_NAME");
    data.SORT_ORDER = integer("SORT_ORDER");
    data.PRERECORD_STATE = integer("PRERECORD_STATE");
    data.QUESTIONS_COUNT = integer("QUESTIONS_COUNT");
    if (!value("ADD_CLASSIFY_REQ").IsNull())
        data.ADD_CLASSIFY_REQ = integer("ADD_CLASSIFY_REQ");
}

void SetPrerecordParams(TIBQuery& q, const TPrerecordComplaintData& data)
{
    const auto set = [&q](const char* name, const Variant& v) { q.ParamByName(QString::fromLatin1(name)).SetValue(v); };
    set("OFFICIALID", data.CITIZEN_PICKUP_ID.Key);
    set("SCHEDULEID", data.RECEPTION_SCHEDULE_ID.Key);
    set("DATE", Variant::FromDateTime(data.REGISTER_DATE));
    set("NUMBER", Variant(data.REGISTER_NUMBER));
    set("NAME", Variant(data.DECLARANT_NAME));
    set("SEX", Variant(data.DECLARANT_SEX));
    set("TYPE", Variant(data.COMPLAINT_TYPE));
    set("DECLARANTCOUNT", Variant(data.DECLARANT_COUNT));
    set("CATEGORYID", data.DECLARANT_CATEGORY_ID.Key);
    set("SOCIALSTATUSID", data.DECLARANT_SOCIAL_STATUS_ID.Key);
    set("ADDRESSID", data.ADDRESS_ID.Key);
    set("ADDRESS", Variant(data.ADDRESS));
    set("TELEPHONE", StrToVariant(data.TELEPHONE));
    set("ADMINUNITID", data.ADMIN_UNIT_ID.Key);
    set("MODE", Variant(data.COMPLAINT_MODE));
    set("OBTAINTYPEID", data.OBTAIN_TYPE_ID.Key);
    set("ADDRECIVEINFO", StrToVariant(data.ADD_RECEIVE_INFO));
    set("ADDCOMPLCLASSIFYID", data.ADD_COMPL_CLASSIFY_ID.Key);
    set("NOTE", Variant::Null());
    set("SORTORDER", IdToVariant(data.SORT_ORDER));
    set("ID", data.Id);
}

QString PrerecordUpdateText()
{
    return QStringLiteral(
        "UPDATE PRERECORDED_RORADOZURO SET CITIZEN_PICKUP_ID=:OFFICIALID,RECEPTION_SCHEDULE_ID=:SCHEDULEID,"
        "REGISTER_DATE=:DATE,REGISTER_NUMBER=:NUMBER,DECLARANT_NAME=:NAME,DECLARANT_SEX=:SEX,COMPLAINT_TYPE=:TYPE,"
        "DECLARANT_COUNT=:DECLARANTCOUNT,DECLARANT_CATEGORY_ID=:CATEGORYID,DECLARANT_SOCIAL_STATUS_ID=:SOCIALSTATUSID,"
        "ADDRESS_ID=:ADDRESSID,ADDRESS=:ADDRESS,TELEPHONE=:TELEPHONE,ADMIN_UNIT_ID=:ADMINUNITID,COMPLAINT_MODE=:MODE,"
        "OBTAIN_TYPE_ID=:OBTAINTYPEID,ADD_RECEIVE_INFO=:ADDRECIVEINFO,ADD_COMPL_CLASSIFY_ID=:ADDCOMPLCLASSIFYID,"
        "COMPLAINT_NOTE=:NOTE,SORT_ORDER=:SORTORDER,IS_COMPLITE_RECORD=1 WHERE PRERECORD_ID=:ID");
}
