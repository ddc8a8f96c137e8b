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
#define RS(text) ResourceString("Shsr", text)
const ResourceString _strIncomingDocsEM1 = RS("Не можна здійснити перенос документа в поточний журнал.");
const ResourceString _strIncomingDocsEM2 = RS("Увага! Під час перенесення документів до журналу «%1» їхні реєстраційні номери "
                                              "можуть бути змінені. Ви дійсно бажаєте виконати перенос?");
const ResourceString _strIncomingDocsEM3 = RS("Перелік документів із зміненими номерами.");
const ResourceString _strMovedRenumbered =
    RS("Документ перенесено до журналу «%1». Його реєстраційний номер у цьому журналі змінено на %2.");
#undef RS

} // namespace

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
        d.RefusalTexts = {_strChangeRegJournalEM12, _strChangeRegJournalEM13, _strChangeRegJournalEM7,
                          _strChangeRegJournalEM8,  _strChangeRegJournalEM14, _strChangeRegJournalEM15,
                          _strChangeRegJournalEM17};
        d.ReadCode = 0xB015;
        d.ChangeCode = 0x1B016;
        d.SameJournalText = _strIncomingDocsEM1;
        d.QuestionText = _strIncomingDocsEM2;
        d.RenumberedText = _strMovedRenumbered;
        d.ReportCaption = _strIncomingDocsEM3;
        return d;
    }();
    return described;
}
