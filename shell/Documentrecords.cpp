#include "shell/Documentrecords.h"

#include "shell/ApplicationSettings.h"

bool SameHandbookOrTypedName(const Variant& keyA, const QString& nameA, const Variant& keyB, const QString& nameB)
{
    const bool hasA = !keyA.IsEmptyOrNull();
    const bool hasB = !keyB.IsEmptyOrNull();
    if (hasA || hasB)
        return hasA && hasB && keyA == keyB;
    return nameA == nameB;
}

void TIncomingDocData::Clear()
{
    const TIncomingDocEditorDefaults defaults = GetApplicationSettings().EditorsSettings.IncomingDocsEditor;
    ADD_INCOMING_DOC_CLASSIFY_ID.Clear(true);
    CONSIDERATION_CONTENT.clear();
    DIRECT_TO_ID.Clear(true);
    DOC_ATTACHMENT.clear();
    DOC_CONTENT.clear();
    DOC_TYPE_ID.Clear(true);
    FILE_NUMBER.clear();
    FIRST_OFFICIAL_ID.Clear(true);
    NOMENCLATURE_ID.Clear(true);
    OBTAIN_TYPE_ID.Clear(true);
    OUTGOING_DOC_NUM.clear();
    VOLUME_NUMBER.clear();
    INCOMING_DOC_DATE = DefaultRegistrationDateTime(defaults.DefRegDate, defaults.DefRegTime, defaults.DefRegDateTime);
    INCOMING_DOC_NUM = 0;
    DOC_FILLING_PHASE = 0;
    PAGES_COUNT = defaults.DefPagesCount;
    CLOSE_DATE = 0;
    AuxDate = 0;
    DESIRED_CONSIDERATION_DATE = 0;
    FIRST_OFFICIAL_DATE = 0;
    FIRST_OFFICIAL_CREATION_DATE = 0;
    OUTGOING_DOC_DATE = 0;
    DOC_CONTROL_TYPE = 0;
    PAGE_NUMBER = 0;
    OBTAIN_WAY_ID.Clear();
    RegJournalParams.Clear();
    VENALITY_INFO = 0;
    CREATION_DATE = Now();
    ACCESS_RIGHTS = RegJournalParams.FMainAccessRights;
    TBaseIdData::Clear();
}

void TOutgoingDocData::Clear()
{
    ADD_OUTGOING_DOC_CLASSIFY_ID.Clear(true);
    DOC_ATTACHMENT.clear();
    DOC_CONTENT.clear();
    OUTGOING_DOC_DATE = 0;
    OUTGOING_DOC_NUM = 0;
    DOC_TYPE_ID.Clear(true);
    FILE_NUMBER.clear();
    INCOMING_DOC_DATE = 0;
    INCOMING_DOC_NUM.clear();
    NOMENCLATURE_ID.Clear(true);
    PAGES_COUNT = GetApplicationSettings().EditorsSettings.OutgoingDocsEditor.DefPagesCount;
    PAGE_NUMBER = 0;
    RegJournalParams.Clear();
    VENALITY_INFO = 0;
    VOLUME_NUMBER.clear();
    CREATION_DATE = Now();
    ACCESS_RIGHTS = RegJournalParams.FMainAccessRights;
    TBaseIdData::Clear();
}

void TDispositiveDocData::Clear()
{
    ADD_DISP_DOC_CLASSIFY_ID.Clear(true);
    DISPOSITIVE_DOC_COPIES = 0;
    DOC_ATTACHMENT.clear();
    DOC_CONTENT.clear();
    DISPOSITIVE_DOC_DATE = 0;
    DISPOSITIVE_DOC_NUM = 0;
    DOC_TYPE_ID.Clear(true);
    NOMENCLATURE_ID.Clear(true);
    PAGES_COUNT = GetApplicationSettings().EditorsSettings.DispositiveDocsEditor.DefPagesCount;
    RegJournalParams.Clear();
    DOC_START_STOP_DATE.StartTerm = DISPOSITIVE_DOC_DATE;
    DOC_START_STOP_DATE.StopTerm = 0;
    CREATION_DATE = Now();
    ACCESS_RIGHTS = RegJournalParams.FMainAccessRights;
    TBaseIdData::Clear();
}

void TDocSendItemData::Clear()
{
    Document = nullptr;
    HIGHER_ORGANIZATION_ID.Clear(true);
    ADD_SEND_INFO.clear();
    SENDING_TYPES = 0;
    MAIL_ADDRESS.clear();
    MAIL_DATE = 0;
    EMAIL_ADDRESS.clear();
    EMAIL_DATE = 0;
    FAX_NUMBER.clear();
    FAX_DATE = 0;
    COURIER_NAME.clear();
    COURIER_DATE = 0;
    OTHER_MAILING_TYPE.clear();
    OTHER_MAILING_DATE = 0;
    ByHandbook = 0;
    TBaseIdData::Clear();
}

bool TDocSendItemData::SameSpecial(const TDocSendItemData& other) const
{
    return SameHandbookOrTypedName(HIGHER_ORGANIZATION_ID.Key, VarToStr(HIGHER_ORGANIZATION_ID.GetValue(1)),
                                   other.HIGHER_ORGANIZATION_ID.Key,
                                   VarToStr(other.HIGHER_ORGANIZATION_ID.GetValue(1)));
}

void TDispDocSendItemData::Clear()
{
    ADD_SEND_INFO.clear();
    DISPOSITIVE_DOC_COPIES = 1;
    EXECUTIVE_ID.Clear(true);
    TargetKind = 0;
    OwnerId = 0;
    TemplateMode = 0;
    RegJournalParams.Clear();
    TBaseIdData::Clear();
}

void TDocSignItemData::Clear()
{
    DOCID = 0;
    OFFICIAL_ID.Clear(true);
    POST_ID.Clear(true);
    TELEPHONE.clear();
    TYPE = 0;
    ByHandbook = 0;
    RegJournalParams.Clear();
    TBaseIdData::Clear();
}

bool TDocSignItemData::SameSpecial(const TDocSignItemData& other) const
{
    return SameHandbookOrTypedName(OFFICIAL_ID.Key, OFFICIAL_ID.Text, other.OFFICIAL_ID.Key, other.OFFICIAL_ID.Text);
}
