/*
 * Describes to the shared journal transfer how documents leave an outgoing journal for another:
 * the view and columns they are read from, the procedures that check and move them, and the texts
 * of a refusal. The function builds the description on its first call and hands out the same
 * constant object afterwards. No document is read or moved here.
 */
#include "documents/outgoing/register/OutgoingJournalTransfer.h"

#include "platform/ResourceString.h"

namespace {

#define RS(text) ResourceString("Esr", text)
const ResourceString _strChangeRegJournalEM12 = RS("тип документа недоступний для обраного цільового реєстраційного журналу");
const ResourceString _strChangeRegJournalEM13 =
    RS("номенклатура справ документа недоступна для обраного цільового реєстраційного журналу");
const ResourceString _strChangeRegJournalEM7 = RS("ви не маєте права доступу до цільового реєстраційного журналу");
const ResourceString _strChangeRegJournalEM8 = RS("ви не маєте права на реєстрацію документів у цільовому реєстраційному журналі");
const ResourceString _strChangeRegJournalEM14 = RS("ви не маєте права на реєстрацію документів у цільовому реєстраційному журналі "
                                                   "з типом документів, вказаним в документі");
const ResourceString _strChangeRegJournalEM15 = RS("ви не маєте права на реєстрацію документів у цільовому реєстраційному журналі "
                                                   "з номенклатурою справ, вказаною в документі");
const ResourceString _strChangeRegJournalEM17 =
    RS("одна з посадових осіб, що підписала документ, недоступна у цільовому реєстраційному журналі");
#undef RS

} // namespace

// Callers may keep the reference, since the object lives until the program ends. The description
// copies the texts declared above, so a static initializer of another source file must not call
// this: those texts may not be constructed by then.
const TJournalTransferDescription& OutgoingJournalTransfer()
{
    static const TJournalTransferDescription described = [] {
        TJournalTransferDescription d;
        d.View = QStringLiteral("OUTGOING_DOCUMENTS_VIEW");
        d.KeyField = QStringLiteral("OUTGOING_DOC_ID");
        d.DateField = QStringLiteral("OUTGOING_DOC_DATE");
        d.IndexField = QStringLiteral("OUTGOING_DOC_INDEX");
        d.CheckProcedure = QStringLiteral("WF$CANCHANGEOUTGOINGREGJOURNAL");
        d.MoveProcedure = QStringLiteral("WF$CHANGEOUTGOINGREGJOURNAL");
        d.TargetJournalTypes = QStringLiteral("2");
        // Seven texts stand for the refusal codes 1 to 7, so their order and number must follow
        // the check procedure's codes. The numbers in the constants' names do not give that order:
        // EM12 comes first and EM7 third.
        d.RefusalTexts = {_strChangeRegJournalEM12, _strChangeRegJournalEM13, _strChangeRegJournalEM7,
                          _strChangeRegJournalEM8,  _strChangeRegJournalEM14, _strChangeRegJournalEM15,
                          _strChangeRegJournalEM17};
        d.ReadCode = 0xB015;
        d.ChangeCode = 0x1B016;
        // The questions, the messages and the report's title are every document transfer's.
        SetDocumentTransferTexts(d);
        d.RenumberedNumberAlone = true;
        return d;
    }();
    return described;
}
