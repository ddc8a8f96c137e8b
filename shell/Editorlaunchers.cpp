#include "shell/Editorlaunchers.h"

namespace {

constexpr TCardShowing kOnce = TCardShowing::Once;
constexpr TCardShowing kRecreated = TCardShowing::Recreated;

// The card refused the document it was asked for (refused, deleted, not to be viewed).
bool refusedDocument(TSimpleDocEditData& request, QWidget*, TIBDatabase*, TIBTransaction*)
{
    return request.RefreshMode < 0;
}

}

TCategoryCardLauncher ShowCategoryEditor(kOnce);
TRecordCardLauncher<TDeclarantCategoryData> ShowDeclarantCategoryEditor(kOnce);
TRecordCardLauncher<TCorrespondentData> ShowCorrespondentEditor(kOnce);
TRecordCardLauncher<TExecutiveData> ShowExecutiveEditor(kOnce);
TRecordCardLauncher<TAccountableOrgData> ShowAccountableOrgEditor(kOnce);
TRecordCardLauncher<TOfficialData> ShowOfficialEditor(kRecreated);
TRecordCardLauncher<TQuestionData> ShowQuestionEditor(kOnce);
TRecordCardLauncher<TAdministrativeUnitData> ShowAdminUnitEditor(kRecreated);
TRecordCardLauncher<TSimpleDocEditData> ShowComplaintEditor(kRecreated, refusedDocument);
TRecordCardLauncher<TObtainingWayData> ShowObtainingWayEditor(kOnce);
TRecordCardLauncher<TComplQuestionData> ShowComplQuestionEditor(kRecreated);
TExtendedFilterLauncher ShowComplExtendedFilter(kOnce);
TRecordCardLauncher<TRegistredStatReportData> ShowRegistredStatReportEditor(kRecreated);
TRecordCardLauncher<TRegistredStatReportStrData> ShowRegistredStatReportStrEditor(kOnce);
TRecordCardLauncher<TGroupPackData> ShowGroupPackEditor(kOnce);
TRecordCardLauncher<TSelectionGroupData> ShowGroupEditor(kOnce);
TCardLauncher<QDialog, TBatchQuestionToExecuteData&, QWidget*, TIBDatabase*> ShowBatchQuestionToExecuteEditor(kOnce);
TRecordCardLauncher<TBatchQuestionCloseData> ShowBatchQuestionCloseEditor(kOnce);
TRecordCardLauncher<TAddressTypeData> ShowAddressTypeEditor(kOnce);
TRecordCardLauncher<TAddressData> ShowAddressEditor(kOnce);
TRecordCardLauncher<TRegJournalData> ShowRegJournalParamsEditor(kOnce);
TRecordCardLauncher<TAddPropertyLinkData> ShowAddPropertyLinkEditor(kOnce);
TRecordCardLauncher<TAddPropertyLinkData> ShowAddPropertyLinkPreview(kOnce);
TRecordCardLauncher<TObtainTypeData> ShowObtainTypeEditor(kOnce);
TRecordCardLauncher<TAddPropertyInfoData> ShowAddPropertyInfoEditor(kOnce);
TRecordCardLauncher<TReceptionScheduleData> ShowReceptionInfoEditor(kOnce);
TRecordCardLauncher<TPrerecordComplaintData> ShowPrerecordComplaintEditor(kRecreated);
TRecordCardLauncher<TPrerecordQuestionData> ShowPrerecordCQEditor(kRecreated);
TRecordCardLauncher<TPrerecordExecutiveData> ShowPrerecordExecutiveEditor(kOnce);
TRecordCardLauncher<TTaskData> ShowTaskEditor(kRecreated);
TRecordCardLauncher<TTaskPartData> ShowTaskPartEditor(kOnce);
TRecordCardLauncher<TDocTypeData> ShowDocTypeEditor(kOnce);
TRecordCardLauncher<TNomAffairData> ShowNomAffairEditor(kOnce);
TRecordCardLauncher<TOutgoingDocData> ShowOutgoingDocEditor(kRecreated);
TRecordCardLauncher<TDocSendItemData> ShowListservItemEditor(kOnce);
TRecordCardLauncher<TDocSignItemData> ShowOutgoingDocSignEditor(kOnce);
TExtendedFilterLauncher ShowOutgoingDocsExtendedFilter(kOnce);
TRecordCardLauncher<TSimpleDocEditData> ShowIncomingDocEditor(kRecreated, refusedDocument);
TExtendedFilterLauncher ShowIncomingDocsExtendedFilter(kOnce);
TRecordCardLauncher<TDispositiveDocData> ShowDispositiveDocEditor(kRecreated);
TRecordCardLauncher<TDispDocSendItemData> ShowDispListservItemEditor(kOnce);
TExtendedFilterLauncher ShowDispositiveDocsExtendedFilter(kOnce);
