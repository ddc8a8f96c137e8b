#pragma once
// An answer document that an executive attaches to a stage (TASK_DOCUMENTS), as the stage
// editor hands it to the task document editor. See shell/Recorddata.h for what every record
// does.
#include "shell/Recorddata.h"

#include <cstdint>

class TIBQuery;

// TASK_DOCUMENT_TYPE.
enum TTaskDocumentType : std::int32_t { tdtAnswer = 0, tdtDraftAnswer = 1 };
// EXECUTIVE_CLASS of a task part and of a task document: what the person is.
enum TTaskExecutiveClass : std::int32_t { tecExecutive = 0, tecCurator = 1, tecCorrespondent = 2 };

class TTaskDocumentData : public TRecordData<TTaskDocumentData, TBaseIdData> {
public:
    QString FComment;                          // TASK_DOCUMENT_COMMENT
    TDateTime FCreationDate = Now();           // CREATION_DATE
    QString FContent;                          // TASK_DOCUMENT_CONTENT
    TDateTime FDocDate = 0;                    // TASK_DOCUMENT_DATE, 0: none
    QString FDocNumber;                        // TASK_DOCUMENT_NUMBER
    std::int32_t FDocType = tdtAnswer;         // TASK_DOCUMENT_TYPE
    std::int32_t FVersion = 1;                 // TASK_DOCUMENT_VERSION
    TVariantLookUpData FExecutive{1};          // DOC_EXECUTIVE_ID; 0: DOC_EXECUTIVE_NAME
    std::int32_t FExecutiveClass = tecExecutive;
    TVariantLookUpData FSignOfficial{1};       // SIGN_OFFICIAL_ID; 0: SIGN_OFFICIAL, also a typed name
    bool FExecutiveEditable = false;
    bool FExecutiveClassEditable = false;

    // The signer counts as the same when the keys are equal or, with different keys, when the
    // names are.
    bool SameSpecial(const TTaskDocumentData& other) const;

    // Binds the document's values to those of the parameters TASKDOCUMENTTYPE,
    // TASKDOCUMENTDATE, TASKDOCUMENTNUMBER, TASKDOCUMENTCONTENT, CURATORID, EXECUTIVEID,
    // CORRESPONDENTID, SIGNOFFICIALID, SIGNOFFICIAL, TASKDOCUMENTCOMMENT and CREATIONDATE that
    // the statement has. The person goes to the parameter of its class, the other two get
    // NULL; the signer's key goes to SIGNOFFICIALID and, only without a key, the typed name to
    // SIGNOFFICIAL. Empty texts and a date of 0 are NULL.
    void SetStatementParams(TIBQuery& query) const;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        f(a.FComment, b.FComment, Compared);
        f(a.FCreationDate, b.FCreationDate, Compared);
        f(a.FContent, b.FContent, Compared);
        f(a.FDocDate, b.FDocDate, Compared);
        f(a.FDocNumber, b.FDocNumber, Compared);
        f(a.FDocType, b.FDocType, Compared);
        f(a.FVersion, b.FVersion, Compared);
        f(a.FExecutive, b.FExecutive, Compared);
        f(a.FExecutiveClass, b.FExecutiveClass, Compared);
        f(a.FSignOfficial, b.FSignOfficial, NotCompared); // SameSpecial
        f(a.FExecutiveEditable, b.FExecutiveEditable, NotCompared);
        f(a.FExecutiveClassEditable, b.FExecutiveClassEditable, NotCompared);
    }
};
