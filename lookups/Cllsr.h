/*
 * Declares the texts which the lookups of users, user groups, system objects, group packs, form
 * templates, transferred data types, journals and additional properties show to the user. A
 * lookup's constructor takes the window and list captions from here, AddColumns the column texts,
 * and NotFound the message for a search without a result. The strings are only declared, so a new
 * one also needs its definition in a source file.
 */
#pragma once
// Resource strings of the common lookups over the system and service handbooks.
#include "platform/ResourceString.h"

namespace Cllsr {
extern const ResourceString _strUserDFC;
extern const ResourceString _strUserDBC;
extern const ResourceString _strUserCB;
extern const ResourceString _strUserNameLEM1;
extern const ResourceString _strUserStateCH;
extern const ResourceString _strUserStateCHH;
extern const ResourceString _strUserNameCH;
extern const ResourceString _strUserNameCHH;
extern const ResourceString _strUserGroupDFC;
extern const ResourceString _strUserGroupDBC;
extern const ResourceString _strUserGroupLEM1;
extern const ResourceString _strUserGroupNameCH;
extern const ResourceString _strUserGroupNameCHH;
extern const ResourceString _strPhisObjectDFC;
extern const ResourceString _strPhisObjectDBC;
extern const ResourceString _strPhisObjectNameLEM1;
extern const ResourceString _strPhisObjectNameCH;
extern const ResourceString _strPhisObjectNameCHH;
extern const ResourceString _strAnalysisGroupPacksDFC;
extern const ResourceString _strAnalysisGroupPacksDBC;
extern const ResourceString _strAnalysisGroupPackLEM1;
extern const ResourceString _strAnalysisGroupPackNameCH;
extern const ResourceString _strAnalysisGroupPackNameCHH;
extern const ResourceString _strFormTemplatesDFC;
extern const ResourceString _strFormTemplatesDBC;
extern const ResourceString _strFormTemplateLEM1;
extern const ResourceString _strFormTemplateTypeCH;
extern const ResourceString _strFormTemplateTypeCHH;
// One string holds the texts of several template types, separated by line feeds.
// TFormTemplatesLookUp splits it and pairs the parts by position with the stored values 0, 1 and
// 2, so it needs three parts in that order.
extern const ResourceString _strFormTemplateTypePL;
extern const ResourceString _strFormTemplateNameCH;
extern const ResourceString _strFormTemplateNameCHH;
extern const ResourceString _strFormTemplateOwnerCH;
extern const ResourceString _strFormTemplateOwnerCHH;
extern const ResourceString _strTransferredDTDFC;
extern const ResourceString _strTransferredDTDBC;
extern const ResourceString _strTransferredDTLEM1;
extern const ResourceString _strTransferredDTNameCH;
extern const ResourceString _strTransferredDTNameCHH;
extern const ResourceString _strRegJournalsDFC;
extern const ResourceString _strRegJournalsDBC;
extern const ResourceString _strRegJournalsCB;
extern const ResourceString _strRegJournalLEM1;
// For the name and code columns of the journals only the second column text is declared here;
// their captions are the common ones of Csr.
extern const ResourceString _strRegJournalNameCHH;
extern const ResourceString _strRegJournalCodeCHH;
extern const ResourceString _strRegJournalOwnerCH;
extern const ResourceString _strRegJournalOwnerCHH;
extern const ResourceString _strAddPropertyInfoDFC;
extern const ResourceString _strAddPropertyInfoDBC;
extern const ResourceString _strAddPropertyInfoLEM1;
extern const ResourceString _strAddPropertyInfoNCHH;
extern const ResourceString _strAddPropertyInfoCHH;
}
