/*
 * Defines the register's message texts under the "Crsr" resource group and lends two shared report
 * texts a second name. Texts with %1 or %2 are templates to be filled before they are shown.
 */
#include "appeals/register/Crsr.h"

#include "reports/engine/Rufsr.h"

namespace Crsr {
// HandOver shows this one for an appeal without a suitable question, and the next for its
// remaining refusals.
const ResourceString _strComplaintEM31{"Crsr", "З обраних питань жодне питання не знаходиться на стадії реєстрації."};
const ResourceString _strDocumentToExecuteAcc{"Crsr", "Ви не маєте права передачі на виконання обраного документа."};

const ResourceString _strComplaintEM5{"Crsr", "Не можна здійснити перенос звернень в поточний журнал."};
const ResourceString _strComplaintEM6{
    "Crsr", "Увага! Під час перенесення звернень до журналу «%1» їхні реєстраційні номери можуть бути змінені. "
            "Ви дійсно бажаєте виконати перенос?"};
const ResourceString _strComplaintEM7{"Crsr", "Перелік звернень із зміненими номерами."};
// This reason and the next begin in lower case and have no full stop, unlike the full messages
// around them; keep that form when editing.
const ResourceString _strChangeRegJournalEM6{
    "Crsr", "одне з базових питань документа недоступне для обраного цільового реєстраційного журналу"};
const ResourceString _strChangeRegJournalEM10{
    "Crsr", "ви не маєте права на реєстрацію документів у цільовому реєстраційному журналі з одним з базових питань, "
            "вказаних в документі"};
const ResourceString _strChangeRegJournalMovedRenumbered{
    "Crsr", "Звернення перенесено до журналу «%1». Його реєстраційний номер у цьому журналі змінено на %2."};

const ResourceString _strComplaintEM1{"Crsr", "На поточному етапі обробки звернення друк обкладинки до справи заборонено."};
const ResourceString _strComplaintEM2{"Crsr", "Для всіх обраних звернень друк обкладинок до справ заборонено."};
const ResourceString _strComplaintEM3{"Crsr", "Обране звернення не знаходиться на додатковому контролі."};
const ResourceString _strComplaintEM4{"Crsr", "Жодне з обраних звернень не знаходиться на додатковому контролі."};
const ResourceString _strGetDocumentQuestionsList{"Crsr", "Повертає перелік питань по документу"};
// References, not copies: both texts belong to Rufsr, and a change there shows here too.
const ResourceString& _strMultiJournalReportError = Rufsr::_strMultiJournalReportError;
const ResourceString& _msgOverturnPage = Rufsr::_msgOverturnPage;
}
