#pragma once
// The records of the office's documents: the incoming, outgoing and dispositive document, the
// addressees of the mailing lists of outgoing and dispositive documents and the signatures of
// their signature lists. Each document carries the working parameters of its journal. See
// shell/Recorddata.h for what every record does.
#include "shell/Appealrecords.h"
#include "shell/Lookupresultdata.h"
#include "shell/Recorddata.h"
#include "shell/Regjournalworkparams.h"

#include <cstdint>

// What every document of the office has: its content and attachments, the working parameters
// of its journal, when it was made and what the user may do with it.
class TDocumentData : public TRecordData<TDocumentData, TBaseIdData> {
public:
    QString DOC_ATTACHMENT;
    QString DOC_CONTENT;
    TRegJournalWorkParams RegJournalParams;
    TDateTime CREATION_DATE = Now();
    std::uint32_t ACCESS_RIGHTS = 0;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::DOC_ATTACHMENT, &Record::DOC_CONTENT);
        Visit(a, b, f, NotCompared, &Record::RegJournalParams, &Record::CREATION_DATE, &Record::ACCESS_RIGHTS);
    }
};

// A document that is filed in an affair (incoming and outgoing): where it lies, and whether it
// tells of venality.
class TFiledDocumentData : public TRecordData<TFiledDocumentData, TDocumentData> {
public:
    QString FILE_NUMBER;
    std::int32_t PAGE_NUMBER = 0;
    std::uint8_t VENALITY_INFO = 0;
    QString VOLUME_NUMBER;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::FILE_NUMBER, &Record::PAGE_NUMBER, &Record::VENALITY_INFO,
              &Record::VOLUME_NUMBER);
    }
};

// An incoming document (INCOMING_DOCUMENTS, loaded from WF$GETFULLINCOMINGDOCINFO, inserted
// with WF$INSINCOMINGDOCUMENT); the incoming card's working copy. A new one takes the defaults
// of the incoming card's editor settings.
class TIncomingDocData : public TRecordData<TIncomingDocData, TFiledDocumentData> {
public:
    TVariantLookUpData ADD_INCOMING_DOC_CLASSIFY_ID{1}; // ADD_INCOMING_DOC_CLASSIFY_NAME
    TDateTime CLOSE_DATE = 0;
    TDateTime AuxDate = 0;
    QString CONSIDERATION_CONTENT;
    std::int32_t DOC_CONTROL_TYPE = 0;           // parameter CONTROLTYPE
    TVariantLookUpData DIRECT_TO_ID{1};          // DIRECT_TO
    TDateTime DESIRED_CONSIDERATION_DATE = 0;
    // The registration date and time, from the fixed setting or from now, part by part.
    TDateTime INCOMING_DOC_DATE = DefaultRegistrationDateTime(CurrentEditorsSettings().IncomingDocsEditor.DefRegDate,
                                                              CurrentEditorsSettings().IncomingDocsEditor.DefRegTime,
                                                              CurrentEditorsSettings().IncomingDocsEditor.DefRegDateTime);
    std::int32_t INCOMING_DOC_NUM = 0;
    std::int32_t DOC_FILLING_PHASE = 0;
    TVariantLookUpData DOC_TYPE_ID{3};           // DOC_TYPE_CODE, DOC_TYPE_NAME, DOC_TYPE_MAX_EXECUTE_TERM
    TVariantLookUpData FIRST_OFFICIAL_ID{1};     // FIRST_OFFICIAL_NAME
    TDateTime FIRST_OFFICIAL_DATE = 0;
    TDateTime FIRST_OFFICIAL_CREATION_DATE = 0;
    TVariantLookUpData NOMENCLATURE_ID{3};       // NOMENCLATURE_CODE, NOMENCLATURE_NAME, NOM_MAX_EXECUTE_TERM
    TVariantLookUpData OBTAIN_TYPE_ID{1};        // OBTAIN_TYPE_NAME
    TObtainingWayData OBTAIN_WAY_ID;             // the correspondent, its document, address, information
    TDateTime OUTGOING_DOC_DATE = 0;
    QString OUTGOING_DOC_NUM;
    std::int32_t PAGES_COUNT = CurrentEditorsSettings().IncomingDocsEditor.DefPagesCount;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::ADD_INCOMING_DOC_CLASSIFY_ID, &Record::CLOSE_DATE, &Record::AuxDate,
              &Record::CONSIDERATION_CONTENT, &Record::DOC_CONTROL_TYPE, &Record::DIRECT_TO_ID,
              &Record::DESIRED_CONSIDERATION_DATE, &Record::INCOMING_DOC_DATE, &Record::INCOMING_DOC_NUM,
              &Record::DOC_FILLING_PHASE, &Record::DOC_TYPE_ID, &Record::FIRST_OFFICIAL_ID,
              &Record::FIRST_OFFICIAL_DATE, &Record::FIRST_OFFICIAL_CREATION_DATE, &Record::NOMENCLATURE_ID,
              &Record::OBTAIN_TYPE_ID, &Record::OBTAIN_WAY_ID, &Record::OUTGOING_DOC_DATE, &Record::OUTGOING_DOC_NUM,
              &Record::PAGES_COUNT);
    }
};

// An outgoing document (OUTGOING_DOCUMENTS, WF$INSOUTGOINGDOCUMENT); key OUTGOING_DOC_ID.
class TOutgoingDocData : public TRecordData<TOutgoingDocData, TFiledDocumentData> {
public:
    TVariantLookUpData ADD_OUTGOING_DOC_CLASSIFY_ID{1}; // parameter ADDCLASSIFYID
    TDateTime OUTGOING_DOC_DATE = 0;             // parameter DOCDATE
    std::int32_t OUTGOING_DOC_NUM = 0;           // parameter DOCNUM
    TVariantLookUpData DOC_TYPE_ID{1};           // DOC_TYPE_NAME
    TDateTime INCOMING_DOC_DATE = 0;             // parameter INCOMEDATE
    QString INCOMING_DOC_NUM;                    // parameter INCOMENUM
    TVariantLookUpData NOMENCLATURE_ID{2};       // NOMENCLATURE_CODE, NOMENCLATURE_NAME
    std::int32_t PAGES_COUNT = CurrentEditorsSettings().OutgoingDocsEditor.DefPagesCount;
    // The free number the card held for the document and its year (0: none), which the register
    // gives back once its commit or rollback has settled the document that took it.
    std::int32_t HELD_NUMBER = 0;
    std::int32_t HELD_YEAR = 0;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::ADD_OUTGOING_DOC_CLASSIFY_ID, &Record::OUTGOING_DOC_DATE,
              &Record::OUTGOING_DOC_NUM, &Record::DOC_TYPE_ID, &Record::INCOMING_DOC_DATE, &Record::INCOMING_DOC_NUM,
              &Record::NOMENCLATURE_ID, &Record::PAGES_COUNT);
        Visit(a, b, f, NotCompared, &Record::HELD_NUMBER, &Record::HELD_YEAR);
    }
};

// A dispositive document (DISPOSITIVE_DOCUMENTS, WF$INSDISPOSITIVEDOCUMENT); key
// DISPOSITIVE_DOC_ID.
class TDispositiveDocData : public TRecordData<TDispositiveDocData, TDocumentData> {
public:
    TVariantLookUpData ADD_DISP_DOC_CLASSIFY_ID{1}; // parameter ADDCLASSIFY
    std::int32_t DISPOSITIVE_DOC_COPIES = 0;     // parameter COPIES
    TDateTime DISPOSITIVE_DOC_DATE = 0;          // parameter DATE
    std::int32_t DISPOSITIVE_DOC_NUM = 0;        // parameter NUM
    TVariantLookUpData DOC_TYPE_ID{1};           // parameter TYPE; DOC_TYPE_NAME
    TVariantLookUpData NOMENCLATURE_ID{2};       // parameter NOMENCLATURE
    std::int32_t PAGES_COUNT = CurrentEditorsSettings().DispositiveDocsEditor.DefPagesCount;
    TTerm DOC_START_STOP_DATE;                   // DOC_START_DATE, DOC_STOP_DATE: validity of the order
    // The free number the card held and its year (0: none), given back by the register once its
    // commit or rollback has settled the document that took it.
    std::int32_t HELD_NUMBER = 0;
    std::int32_t HELD_YEAR = 0;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::ADD_DISP_DOC_CLASSIFY_ID, &Record::DISPOSITIVE_DOC_COPIES,
              &Record::DISPOSITIVE_DOC_DATE, &Record::DISPOSITIVE_DOC_NUM, &Record::DOC_TYPE_ID,
              &Record::NOMENCLATURE_ID, &Record::PAGES_COUNT, &Record::DOC_START_STOP_DATE);
        Visit(a, b, f, NotCompared, &Record::HELD_NUMBER, &Record::HELD_YEAR);
    }
};

// Two handbook choices that may also be typed freely are the same when both have a key and the
// keys are equal, or when neither has one and the typed names are equal.
bool SameHandbookOrTypedName(const Variant& keyA, const QString& nameA, const Variant& keyB, const QString& nameB);

// An addressee of an outgoing document's mailing list (OUTGOING_MAILING_LIST, WF$INSOMLITEM).
class TDocSendItemData : public TRecordData<TDocSendItemData, TBaseIdData> {
public:
    TOutgoingDocData* Document = nullptr;        // the owning document, not owned
    // CODE, NAME (also typed freely), ADDRESS, EMAIL.
    TVariantLookUpData HIGHER_ORGANIZATION_ID{4};
    QString ADD_SEND_INFO;
    std::int32_t SENDING_TYPES = 0;              // post, e-mail, fax, courier, other
    QString MAIL_ADDRESS;
    TDateTime MAIL_DATE = 0;
    QString EMAIL_ADDRESS;
    TDateTime EMAIL_DATE = 0;
    QString FAX_NUMBER;
    TDateTime FAX_DATE = 0;
    QString COURIER_NAME;
    TDateTime COURIER_DATE = 0;
    QString OTHER_MAILING_TYPE;
    TDateTime OTHER_MAILING_DATE = 0;
    std::uint8_t ByHandbook = 0;                 // the journal forms the list by the handbook

    // The addressee, by SameHandbookOrTypedName.
    bool SameSpecial(const TDocSendItemData& other) const;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, NotCompared, &Record::Document, &Record::HIGHER_ORGANIZATION_ID);
        Visit(a, b, f, Compared, &Record::ADD_SEND_INFO, &Record::SENDING_TYPES, &Record::MAIL_ADDRESS,
              &Record::MAIL_DATE, &Record::EMAIL_ADDRESS, &Record::EMAIL_DATE, &Record::FAX_NUMBER, &Record::FAX_DATE,
              &Record::COURIER_NAME, &Record::COURIER_DATE, &Record::OTHER_MAILING_TYPE, &Record::OTHER_MAILING_DATE);
        Visit(a, b, f, NotCompared, &Record::ByHandbook);
    }
};

// An addressee of a dispositive document's mailing list or of a mailing-list template
// (DISPOSITIVE_MAILING_LIST, WF$INSDISPDOCMAILINGLISTPART). TargetKind 0: the addressee is an
// executive (the row's EXECUTIVE_ID is not Null), 1 otherwise.
class TDispDocSendItemData : public TRecordData<TDispDocSendItemData, TBaseIdData> {
public:
    QString ADD_SEND_INFO;
    std::int32_t DISPOSITIVE_DOC_COPIES = 1;     // parameter COPIES
    TVariantLookUpData EXECUTIVE_ID{1};          // TARGET_NAME
    std::int32_t TargetKind = 0;
    std::int32_t OwnerId = 0;                    // the document or template (parameter TEMPLATEID)
    std::uint8_t TemplateMode = 0;               // a mailing-list template is edited
    TRegJournalWorkParams RegJournalParams;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::ADD_SEND_INFO, &Record::DISPOSITIVE_DOC_COPIES, &Record::EXECUTIVE_ID,
              &Record::TargetKind);
        Visit(a, b, f, NotCompared, &Record::OwnerId, &Record::TemplateMode, &Record::RegJournalParams);
    }
};

// A signature of an outgoing or dispositive document's signature lists (WF$INSOSLITEM,
// WF$UPDOSLITEM). TYPE: 0 affirmation, 1 executives, 2 adjustment, 3 control.
class TDocSignItemData : public TRecordData<TDocSignItemData, TBaseIdData> {
public:
    std::int32_t DOCID = 0;                      // the owning document
    TExtCitizenPickUpLUData OFFICIAL_ID;         // Text OFFICIAL_FULL_NAME (parameter OFFICIALNAME)
    TVariantLookUpData POST_ID{1};               // POST_NAME
    QString TELEPHONE;
    std::int32_t TYPE = 0;
    std::uint8_t ByHandbook = 0;
    TRegJournalWorkParams RegJournalParams;      // copied from the document's

    // The official, by SameHandbookOrTypedName.
    bool SameSpecial(const TDocSignItemData& other) const;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, NotCompared, &Record::DOCID, &Record::OFFICIAL_ID);
        Visit(a, b, f, Compared, &Record::POST_ID, &Record::TELEPHONE, &Record::TYPE);
        Visit(a, b, f, NotCompared, &Record::ByHandbook, &Record::RegJournalParams);
    }
};
