#include "appeals/reception/PrerecordStages.h"

#include "appeals/reception/Rcsr.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBError.h"
#include "platform/IBField.h"
#include "platform/IBParam.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/ResourceString.h"

#include <vector>

namespace rz::reception {

namespace {

constexpr int kCandidatesCode = 0x1B01E;
// A change of stage writes the pre-record: its refusal is told as a write refused.
constexpr int kChangeCode = 0x1B01A;

const TStageTransitionInfo kTransitions[] = {
    {"COMPL$FREECOMPLAINTNUMBER", "1,3", false, &Rcsr::_strPrerecordedComplaintEM1, &Rcsr::_strPrerecordedComplaintEM2},
    {"COMPL$RESERVECOMPLAINTNUMBER", "0", true, &Rcsr::_strPrerecordedComplaintEM3, &Rcsr::_strPrerecordedComplaintEM4},
    {"COMPL$COPYPRERECORDTOCOMPLAINT", "0,1", true, &Rcsr::_strPrerecordedComplaintEM5,
     &Rcsr::_strPrerecordedComplaintEM6},
    {"COMPL$DISCARDPRERECORD", "0,1", false, &Rcsr::_strPrerecordedComplaintEM7, &Rcsr::_strPrerecordedComplaintEM8},
};

void rollback(TIBQuery* q)
{
    q->Close();
    if (q->Transaction()->Active())
        q->Transaction()->Rollback();
}

} // namespace

const TStageTransitionInfo& StageTransitionInfo(TStageTransition kind) { return kTransitions[int(kind)]; }

QString StageCandidatesText(TStageTransition kind, const QString& ids)
{
    return QStringLiteral("SELECT C.PRERECORD_ID,C.PRERECORD_STATE,EXTRACT(YEAR FROM C.RECEPTION_DATE) AS RECEPTION_YEAR "
                          "FROM PRERECORDED_RORADOZURO_VIEW C")
           + MakeInCondition(QStringLiteral("WHERE"), QStringLiteral("C.PRERECORD_STATE"),
                             QString::fromLatin1(StageTransitionInfo(kind).AllowedStages))
           + MakeInCondition(QStringLiteral("AND"), QStringLiteral("C.PRERECORD_ID"), IntegerListText(ids))
           + QStringLiteral(" ORDER BY C.RECEPTION_DATE,C.RECEPTION_SCHEDULE_ID,C.REGISTER_NUMBER,C.PRERECORD_ID");
}

QString StageChangeText(TStageTransition kind)
{
    const TStageTransitionInfo& info = StageTransitionInfo(kind);
    return QStringLiteral("SELECT ISCHANGED FROM ") + QString::fromLatin1(info.Procedure)
           + (info.TakesJournal ? QStringLiteral("(:ID,:REGJOURNALID,:YEAR)") : QStringLiteral("(:ID)"));
}

bool StageAllows(TStageTransition kind, int stage)
{
    return QString::fromLatin1(StageTransitionInfo(kind).AllowedStages).split(u',').contains(QString::number(stage));
}

QStringList ChangeStage(TStageTransition kind, const TStageChangeRequest& request)
{
    const TStageTransitionInfo& info = StageTransitionInfo(kind);
    TIBQuery* q = request.Work;
    struct Candidate {
        int Id;
        int Stage;
        Variant Year;
    };
    std::vector<Candidate> candidates;
    // An empty choice reads nothing: no statement is built without its ids.
    if (IntegerListText(request.Ids).isEmpty())
        return {};
    try {
        q->Close();
        q->SetSQLText(StageCandidatesText(kind, request.Ids));
        q->Open();
        for (; !q->Eof(); q->Next())
            candidates.push_back({q->FieldByName(QStringLiteral("PRERECORD_ID")).AsInteger(),
                                  q->FieldByName(QStringLiteral("PRERECORD_STATE")).AsInteger(),
                                  q->FieldByName(QStringLiteral("RECEPTION_YEAR")).Value()});
        q->Close();
    } catch (const EIBError& error) {
        rollback(q);
        ProcessDatabaseError(request.DataModule, error, kCandidatesCode, request.Owner, {}, true);
        return {};
    }
    if (candidates.empty()) {
        if (q->Transaction()->Active())
            q->Transaction()->Commit();
        ShowMessageBox(request.Owner, request.Several ? *info.NoneSeveral : *info.NoneOne, MB_ICONERROR);
        return {};
    }
    Variant journal = Variant::Null();
    bool registered = false;
    for (const Candidate& c : candidates)
        registered = registered || c.Stage == 0;
    if (info.TakesJournal && registered) {
        if (q->Transaction()->Active())
            q->Transaction()->Commit();
        if (!request.ChooseJournal || !request.ChooseJournal(journal))
            return {};
    }
    QStringList worked;
    try {
        q->SetSQLText(StageChangeText(kind));
        for (const Candidate& c : candidates) {
            q->ParamByName(QStringLiteral("ID")).SetValue(Variant(c.Id));
            if (info.TakesJournal) {
                q->ParamByName(QStringLiteral("REGJOURNALID")).SetValue(journal);
                q->ParamByName(QStringLiteral("YEAR")).SetValue(c.Year);
            }
            q->Open();
            if (!q->IsEmpty() && q->FieldByName(QStringLiteral("ISCHANGED")).AsInteger() == 1)
                worked << QString::number(c.Id);
            q->Close();
        }
        q->Transaction()->Commit();
    } catch (const EIBError& error) {
        rollback(q);
        ProcessDatabaseError(request.DataModule, error, kChangeCode, request.Owner, {}, true);
        return {};
    }
    return worked;
}

QString AppealsMadeText(TIBQuery* q, const QStringList& prerecordIds, QList<int>* appealIds)
{
    if (appealIds)
        appealIds->clear();
    const QString ids = IntegerListText(prerecordIds.join(u','));
    if (ids.isEmpty())
        return {};
    QStringList made;
    q->Close();
    q->SetSQLText(QStringLiteral("SELECT A.COMPLAINT_ID,A.COMPLAINT_INDEX,A.COMPLAINT_DATE FROM PRERECORDED_RORADOZURO P "
                                 "JOIN RORADOZURO_VIEW A ON A.COMPLAINT_ID=P.COMPLAINT_ID")
                  + MakeInCondition(QStringLiteral("WHERE"), QStringLiteral("P.PRERECORD_ID"), ids)
                  + QStringLiteral(" ORDER BY A.COMPLAINT_DATE,A.COMPLAINT_ID"));
    q->Open();
    for (; !q->Eof(); q->Next()) {
        if (appealIds)
            *appealIds << q->FieldByName(QStringLiteral("COMPLAINT_ID")).AsInteger();
        made << Rcsr::_strPrerecordAppealIndex.toString().arg(q->FieldByName(QStringLiteral("COMPLAINT_INDEX")).AsString(),
                                                              DateToStr(q->FieldByName(QStringLiteral("COMPLAINT_DATE")).AsDateTime()));
    }
    q->Close();
    if (q->Transaction()->Active())
        q->Transaction()->Commit();
    if (made.isEmpty())
        return {};
    return (made.size() == 1 ? Rcsr::_strPrerecordAppealMade : Rcsr::_strPrerecordAppealsMade).toString().arg(made.join(QStringLiteral(", ")));
}

} // namespace rz::reception
