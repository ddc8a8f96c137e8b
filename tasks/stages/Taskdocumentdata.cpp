/*
 * Compares the signers of two answer documents and binds a document's values to a statement. The
 * helpers look each parameter up by name and skip one the statement lacks, so statements with
 * different parameter sets can share one binding routine.
 */
#include "tasks/stages/Taskdocumentdata.h"

#include "platform/IBQuery.h"

bool TTaskDocumentData::SameSpecial(const TTaskDocumentData& other) const
{
    if (VarSameValue(FSignOfficial.Key, other.FSignOfficial.Key))
        return true;
    return VarToStr(FSignOfficial.GetValue(0)) == VarToStr(other.FSignOfficial.GetValue(0));
}

namespace {

void setText(TIBQuery& query, const char* name, const QString& text)
{
    if (TParam* param = query.FindParam(QLatin1String(name))) {
        if (text.isEmpty())
            param->Clear();
        else
            param->SetAsString(text);
    }
}

void setDate(TIBQuery& query, const char* name, TDateTime date)
{
    if (TParam* param = query.FindParam(QLatin1String(name)))
        param->SetAsDateTimeOrNull(date);
}

void setValue(TIBQuery& query, const char* name, const Variant& value)
{
    if (TParam* param = query.FindParam(QLatin1String(name)))
        param->SetValue(value);
}

}

void TTaskDocumentData::SetStatementParams(TIBQuery& query) const
{
    setValue(query, "TASKDOCUMENTTYPE", Variant(FDocType));
    setDate(query, "TASKDOCUMENTDATE", FDocDate);
    setText(query, "TASKDOCUMENTNUMBER", FDocNumber);
    setText(query, "TASKDOCUMENTCONTENT", FContent);
    // At most one of these three gets the key: a person of class 1 goes to CURATORID while the
    // other two are bound to NULL. Binding all three matters when a stored document is rewritten,
    // because a change of class then clears the former column.
    setValue(query, "EXECUTIVEID", FExecutiveClass == tecExecutive ? FExecutive.Key : Variant());
    setValue(query, "CURATORID", FExecutiveClass == tecCurator ? FExecutive.Key : Variant());
    setValue(query, "CORRESPONDENTID", FExecutiveClass == tecCorrespondent ? FExecutive.Key : Variant());
    setValue(query, "SIGNOFFICIALID", FSignOfficial.Key);
    setText(query, "SIGNOFFICIAL", FSignOfficial.HasValue() ? QString() : VarToStr(FSignOfficial.GetValue(0)));
    setText(query, "TASKDOCUMENTCOMMENT", FComment);
    setDate(query, "CREATIONDATE", FCreationDate);
}
