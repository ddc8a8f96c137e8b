/*
 * Declares the constants that Rsr.cpp defines. A namespace-level const is local to its source file
 * by default, so these extern declarations, seen by Rsr.cpp before its definitions, are what let
 * other files link to them.
 */
#pragma once
// Texts of the report dialogs that choose what to print and of the printouts the document
// registers share (their templates' functions, the refusal over several journals, the turn-over).
#include "platform/ResourceString.h"

namespace Rsr {
// The numbered texts carry no meaning in their names; the wording in Rsr.cpp tells which refusal
// each one is.
extern const ResourceString _strRegisterCardsEM1;
extern const ResourceString _strRegisterCardsEM2;
extern const ResourceString _strRegisterCardsEM3;
extern const ResourceString _strRegisterCardsEM4;
extern const ResourceString _strRegisterCardsEM5;
extern const ResourceString _strRegisterCardsEM6;
extern const ResourceString _strReportTermError;
// The numbers pair with the choices declared below: EM1 to EM3 with the executives' category, list
// and single person, EM4 to EM6 with the officials'.
extern const ResourceString _strBreachRepEM1;
extern const ResourceString _strBreachRepEM2;
extern const ResourceString _strBreachRepEM3;
extern const ResourceString _strBreachRepEM4;
extern const ResourceString _strBreachRepEM5;
extern const ResourceString _strBreachRepEM6;
extern const ResourceString _strByExecutivesCat;
extern const ResourceString _strByExecutivesList;
extern const ResourceString _strByExecutive;
extern const ResourceString _strBreachByExecutivesH;
extern const ResourceString _strByOfficialsCat;
extern const ResourceString _strByOfficialsList;
extern const ResourceString _strByOfficial;
extern const ResourceString _strBreachByCuratorsH;
extern const ResourceString _strMultiJournalReportError;
extern const ResourceString _msgOverturnPage;
extern const ResourceString _strAddDocProperties;
extern const ResourceString _strGetDocumentAddProperty;
extern const ResourceString _strGetDocumentTasksList;
extern const ResourceString _strGetDocumentExecutivesList;
extern const ResourceString _strGetDocumentSignaturesList;
extern const ResourceString _strGetDocumentListserv;
}
