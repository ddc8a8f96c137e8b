#pragma once
// Resource strings of the handbooks the lookups bind to: window and list captions (DFC, DBC),
// column captions and hints (CH, CHH), state check-box captions (CBH) and not-found messages
// (LEM1, with one "%s" for the text that was searched).
#include "platform/ResourceString.h"

namespace Shsr {
// Declarant categories.
extern const ResourceString _strDeclarantCategoriesDFC;
extern const ResourceString _strDeclarantCategoriesDBC;
extern const ResourceString _strDeclarantCategoriesFNCHH;
extern const ResourceString _strDeclarantCategoriesSNCHH;
extern const ResourceString _strDeclarantCategoriesCCHH;
extern const ResourceString _strDeclarantCategoriesLEM1;
// Categories of organisations.
extern const ResourceString _strDeptCategoriesDFC;
extern const ResourceString _strDeptCategoriesDBC;
extern const ResourceString _strDeptCategoriesNCHH;
extern const ResourceString _strDeptCategoriesLEM1;
// Statistical reports.
extern const ResourceString _strStatReportsDFC;
extern const ResourceString _strStatReportsDBC;
extern const ResourceString _strStatReportsNCHH;
extern const ResourceString _strStatReportsCCHH;
extern const ResourceString _strStatReportsLEM1;
// Geonym types and geonyms.
extern const ResourceString _strAddressTypesDFC;
extern const ResourceString _strAddressTypesDBC;
extern const ResourceString _strAddressTypesFNCHH;
extern const ResourceString _strAddressTypesSNCHH;
extern const ResourceString _strAddressTypesLEM1;
extern const ResourceString _strAddressesDFC;
extern const ResourceString _strAddressesDBC;
extern const ResourceString _strAddressesCHH;
extern const ResourceString _strAddressesLEM1;
extern const ResourceString _strAdministrativeUnitsNCH;
// Posts.
extern const ResourceString _strPostsDFC;
extern const ResourceString _strPostsDBC;
extern const ResourceString _strPostsNCHH;
extern const ResourceString _strPostsCCHH;
extern const ResourceString _strPostsLEM1;
// Social statuses.
extern const ResourceString _strSocialStatusDFC;
extern const ResourceString _strSocialStatusDBC;
extern const ResourceString _strSocialStatusNCHH;
extern const ResourceString _strSocialStatusCCHH;
extern const ResourceString _strSocialStatusSNCHH;
extern const ResourceString _strSocialStatusLEM1;
// Control types and consideration results.
extern const ResourceString _strComplControlTypeDFC;
extern const ResourceString _strComplControlTypeDBC;
extern const ResourceString _strComplControlTypeNCHH;
extern const ResourceString _strComplControlTypeCCHH;
extern const ResourceString _strComplControlTypeLEM1;
extern const ResourceString _strConsiderationResultDFC;
extern const ResourceString _strConsiderationResultDBC;
extern const ResourceString _strConsiderationResultNCHH;
extern const ResourceString _strConsiderationResultCCHH;
extern const ResourceString _strConsiderationResultLEM1;
// Mailing lists of dispositive documents.
extern const ResourceString _strDispMailingListTemplateDFC;
extern const ResourceString _strDispMailingListTemplateDBC;
extern const ResourceString _strDispMailingListTemplateNCHH;
extern const ResourceString _strDispMailingListTemplateLEM1;
// Correspondents of one document.
extern const ResourceString _strObtainWaysDFC;
extern const ResourceString _strObtainWaysDBC;
extern const ResourceString _strObtainWayLEM1;
extern const ResourceString _strObtainWayDirectCH;
extern const ResourceString _strObtainWayDirectCHH;
extern const ResourceString _strObtainWayCorrespondentCH;
extern const ResourceString _strObtainWayCorrespondentCHH;
extern const ResourceString _strObtainWayDocDateCHH;
extern const ResourceString _strObtainWayDocNumCHH;
extern const ResourceString _strObtainWayAddressCHH;
extern const ResourceString _strObtainWayAddInfoCH;
extern const ResourceString _strObtainWayAddInfoCHH;
// Reception schedule of one official.
extern const ResourceString _strReceptionsScehduleDBC;
extern const ResourceString _strReceptionsScehduleCBH;
extern const ResourceString _strReceptionLEM1;
extern const ResourceString _strReceptionDateCHH;
extern const ResourceString _strReceptionFromCH;
extern const ResourceString _strReceptionFromCHH;
extern const ResourceString _strReceptionToCH;
extern const ResourceString _strReceptionToCHH;
extern const ResourceString _strReceptionPlaceCH;
extern const ResourceString _strReceptionPlaceCHH;
// The five additional classifications.
extern const ResourceString _strAddComplClassifyDFC;
extern const ResourceString _strAddComplQuestionClassifyDFC;
extern const ResourceString _strAddIncomingDocClassifyDFC;
extern const ResourceString _strAddOutgoingDocClassifyDFC;
extern const ResourceString _strAddDispositiveDocClassifyDFC;
extern const ResourceString _strAddClassifyCategoryDBC;
extern const ResourceString _strAddClassifyCategoryNCHH;
extern const ResourceString _strAddClassifyCategoryCodeCHH;
extern const ResourceString _strAddClassifyCategoryLEM1;
// Window captions a register puts on the journals lookup.
extern const ResourceString _strRegJournalSelect;
extern const ResourceString _strMainRegJournalSelect;
extern const ResourceString _strAddRegJournalsDFC;
extern const ResourceString _strDontSelectRegJournal;
extern const ResourceString _strNoJournalToAddIn;
// The deletion of a register's chosen documents.
extern const ResourceString _strDocumentDC;
extern const ResourceString _strDocumentMDC;
extern const ResourceString _strDocumentDCAcc;
extern const ResourceString _strDocumentMDCAcc;
extern const ResourceString _strDocumentEM1;
extern const ResourceString _strDocumentEM2;
extern const ResourceString _strDocumentEM3;
extern const ResourceString _strDocumentEM4;
// The transfer of a register's documents to another journal: the refusal codes of the database
// the registers share, those of incoming documents, and the incoming register's texts.
extern const ResourceString _strChangeRegJournalEM4;
extern const ResourceString _strChangeRegJournalEM5;
extern const ResourceString _strChangeRegJournalEM7;
extern const ResourceString _strChangeRegJournalEM8;
extern const ResourceString _strChangeRegJournalEM9;
extern const ResourceString _strChangeRegJournalEM11;
extern const ResourceString _strChangeRegJournalEM16;
extern const ResourceString _strChangeRegJournalEM12;
extern const ResourceString _strChangeRegJournalEM13;
extern const ResourceString _strChangeRegJournalEM14;
extern const ResourceString _strChangeRegJournalEM15;
extern const ResourceString _strChangeRegJournalEM18;
extern const ResourceString _strChangeRegJournalEM19;
extern const ResourceString _strIncomingDocsEM1;            // the target is the current journal
extern const ResourceString _strIncomingDocsEM2;            // the question (%1: the target)
extern const ResourceString _strIncomingDocsEM3;            // the title of the report window
extern const ResourceString _strIncomingDocMovedRenumbered; // %1 the target, %2 the number
}
