#include "platform/report/ReportDataSet.h"

#include "platform/IBField.h"
#include "platform/IBQuery.h"

TReportDBDataSet::TReportDBDataSet(TIBQuery* query) : query_(query) {}

void TReportDBDataSet::followMaster()
{
    if (!master_ || !query_)
        return;
    query_->Close();
    const int count = query_->ParamCount();
    for (int i = 0; i < count; ++i) {
        TParam& param = query_->Params(i);
        // The master gives the values it has; a parameter it has no field for keeps the value
        // its query was given (the phase and masks of a card's data, say).
        if (const TField* field = master_->Active() ? master_->FindField(param.Name()) : nullptr)
            param.SetValue(field->Value());
    }
    // A master without a current row has no details.
    if (master_->Active() && !master_->Eof())
        query_->Open();
}

void TReportDBDataSet::First()
{
    if (master_) {
        followMaster();
        return;
    }
    if (query_ && query_->Active())
        query_->First();
}

void TReportDBDataSet::Next()
{
    if (query_ && query_->Active())
        query_->Next();
}

bool TReportDBDataSet::Eof() const
{
    return !query_ || !query_->Active() || query_->Eof();
}

bool TReportDBDataSet::IsEmpty() const
{
    return !query_ || !query_->Active() || query_->IsEmpty();
}

bool TReportDBDataSet::FieldValue(const QString& field, Variant& value) const
{
    if (!query_ || !query_->Active())
        return false;
    const TField* f = query_->FindField(field);
    if (!f)
        return false;
    value = query_->Eof() && query_->IsEmpty() ? Null() : f->Value();
    return true;
}

QStringList TReportDBDataSet::FieldNames() const
{
    QStringList names;
    if (query_ && query_->Active())
        for (int i = 0; i < query_->FieldCount(); ++i)
            names << query_->Fields(i).FieldName();
    return names;
}

bool TReportDBDataSet::Active() const
{
    return query_ && (query_->Active() || master_);
}
