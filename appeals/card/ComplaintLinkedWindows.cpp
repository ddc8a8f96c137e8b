#include "appeals/card/ComplaintLinkedWindows.h"

#include "appeals/card/ComplaintEditorForm.h"

#include "appeals/card/Acsr.h"
#include "appeals/card/ComplaintCardStatements.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/Disr.h"
#include "platform/Format.h"
#include "settings/EMailSendParamsEditorForm.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Editorlaunchers.h"
#include "shell/Systemversionchecker.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "filters/Localfilters.h"
#include "tasks/stages/Taskstagedata.h"

#include <QTabWidget>


#include <algorithm>


using namespace ComplaintCardStatements;

bool TComplaintLinkedWindows::BuildDocumentTitle(QString& title)
{
    if (!card_.checkFromQuestions(2) || !card_.questionsQuery_->Query()->Active() || card_.questionsQuery_->Query()->IsEmpty())
        return false;
    card_.QuestionsGrid->clearSelection();
    const TComplaintData& c = *card_.complaint_;
    TIBQuery* questions = card_.questionsQuery_->Query();
    const TField* content = questions->FindField(QStringLiteral("COMPL_QUESTION_CONTENT"));
    const QString question = content && !content->IsNull() ? content->AsString() : QString();
    TIBQuery* q = card_.mainQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT COMPLAINT_INDEX FROM RORADOZURO_VIEW WHERE COMPLAINT_ID=:ID"));
        q->ParamByName(QStringLiteral("ID")).SetValue(c.Id);
        q->Open();
        const QString index = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("COMPLAINT_INDEX")).AsString();
        q->Close();
        const QStringList modes = Acsr::_strComplaintModeList.toString().split(QStringLiteral("\r\n"));
        const QString mode = c.COMPLAINT_MODE >= 0 && c.COMPLAINT_MODE < modes.size() ? modes.at(c.COMPLAINT_MODE) : QString();
        const QString about = c.DECLARANT_NAME + QStringLiteral(", ") + c.ADDRESS + QStringLiteral(", \"") + question
                              + QStringLiteral("\"");
        title = Format(Acsr::_strDocTitleTemplate22,
                       {Variant(mode), Variant(index), Variant(DateToStr(Trunc(c.COMPLAINT_DATE))), Variant(about)});
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(card_.LocalDataModule, e, kReadContext, &card_, {}, true);
        return false;
    }
    return true;
}

void TComplaintLinkedWindows::ReceivedFrom()
{
    if (card_.waysBusy_)
        return;
    card_.waysBusy_ = true;
    TComplaintData& c = *card_.complaint_;
    card_.ObtainedFromBox->setChecked(c.HIGHER_ORG_COUNT > 0);
    if (!card_.StoreNewComplaint(false)) {
        card_.waysBusy_ = false;
        return;
    }
    TObtainingWaysFilter filter;
    filter.ComplaintRecord = &c;
    filter.CardReadOnly = card_.readOnly_;
    filter.RightsReadOnly = !(card_.rights_ & 0x006u);
    filter.CardViewOnly = !(card_.rights_ & kDocumentChangeRights);
    OpenWindowByCode(wcObtainWaysAndExtTasksEditor, &card_, true, &filter, card_.LocalDataModule->GetTransaction(), nullptr,
                     false);
    if (filter.Modified)
        c.Changed = true;
    c.SetHigherOrgCount(filter.WaysCount);
    c.CORR_FIRST_REG_DATE = filter.FirstDate;
    c.CORR_LAST_REG_DATE = filter.LastDate;
    c.CORR_DOC_NAME = filter.ResultText;
    const bool ways = c.HIGHER_ORG_COUNT > 0;
    card_.ObtainedFromBox->setChecked(ways);
    // A card whose fields are read-only keeps showing the higher control as stored.
    if (ways && !card_.readOnly_ && (!c.IS_COMPLITE_RECORD || !card_.HighControlBox->isEnabled())
        && GetApplicationSettings().EditorsSettings.ComplaintEditor.AutoSetHighControl)
        card_.HighControlBox->setChecked(true);
    card_.HighControlBox->setEnabled(ways);
    card_.CorrDocumentEdit->setText(c.CORR_DOC_NAME);
    card_.paintCorrDocument();
    card_.waysBusy_ = false;
    if (card_.HighControlBox->isEnabled()) {
        card_.HighControlBox->setFocus();
    } else {
        if (!ways)
            card_.HighControlBox->setChecked(false);
        card_.AddInfoEdit->setFocus();
    }
}

void TComplaintLinkedWindows::TaskDocuments()
{
    TIBQuery* questions = card_.questionsQuery_->Query();
    if (card_.PageControl->currentWidget() != card_.QuestionsSheet || !questions->Active() || questions->IsEmpty())
        return;
    QString title;
    if (!BuildDocumentTitle(title))
        return;
    TTaskDocumentsFilter filter(card_.LocalDataModule, false);
    filter.ObjectType = 3;
    filter.ObjectData.Key = questions->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).AsVariant();
    filter.ObjectData.SetValue(0, Variant(title));
    OpenWindowByCode(wcTaskDocuments, &card_, true, &filter, card_.LocalDataModule->GetTransaction(), nullptr, false);
}

void TComplaintLinkedWindows::Tasks()
{
    if (card_.PageControl->currentWidget() != card_.QuestionsSheet)
        return;
    QString title;
    if (!BuildDocumentTitle(title))
        return;
    const TComplaintData& c = *card_.complaint_;
    TTasksFilter filter(card_.LocalDataModule, false);
    filter.OpenMode = 1;
    filter.Document.Key = c.Id;
    filter.Document.SetValue(0, Variant(title));
    filter.Document.SetValue(1, Variant(false));
    filter.Document.SetValue(2, card_.questionsQuery_->Query()->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).AsVariant());
    filter.Document.SetValue(3, c.RegJournalParams.Id);
    OpenWindowByCode(wcTasksAcc, &card_, true, &filter, card_.LocalDataModule->GetTransaction(), nullptr, false);
    if (filter.Changed) {
        // The tasks were written in the card's transaction: they are the card's to commit.
        card_.complaint_->Changed = true;
        card_.update();
        card_.RefreshRecords(Variant(), nullptr, true);
    }
}

void TComplaintLinkedWindows::Originals()
{
    if (!card_.checkFromQuestions(4))
        return;
    if (CheckProgramUnitVersion(card_.Database, QStringLiteral("ORIG2"), 1) != puvEqual) {
        ShowMessageBox(&card_, Asr::_msgModuleFunctionDontExists, MB_ICONWARNING);
        return;
    }
    const TComplaintData& c = *card_.complaint_;
    TDocOriginalsFilter filter(card_.LocalDataModule, false);
    filter.MailFiller = AskEMailSendParams;
    filter.DocumentId = c.Id;
    filter.DocumentKind = 0;
    TIBQuery* q = card_.mainQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT COMPLAINT_INDEX FROM RORADOZURO_VIEW WHERE COMPLAINT_ID =:ID"));
        q->ParamByName(QStringLiteral("ID")).SetValue(c.Id);
        q->Open();
        const TField* index = q->IsEmpty() ? nullptr : q->FindField(QStringLiteral("COMPLAINT_INDEX"));
        // An appeal stored by this card has no index before it is committed: its number stands in.
        const QString named = index && !index->IsNull() ? index->AsString() : QString::number(c.COMPLAINT_NUM);
        q->Close();
        const QString document = Format(Acsr::_strDocTitleTemplate22,
                                        {Variant(card_.ComplModeBox->currentText()), Variant(named),
                                         Variant(DateToStr(Trunc(c.COMPLAINT_DATE))),
                                         Variant(c.DECLARANT_NAME + QStringLiteral(", ") + c.ADDRESS)});
        filter.Caption = Format(Disr::_strDocOriginalCaption, {Variant(document)});
        filter.DocumentText = card_.ComplModeBox->currentText();
        filter.ReadOnly = !(card_.rights_ & 0x006u);
        if ((card_.rights_ & 0x002u) && !(card_.rights_ & 0x004u)) {
            q->SetSQLText(card_.BuildQueryText(QStringLiteral("MAX(Q.FIRST_OFFICIAL_DATE) AS RESULT"), TOrderBy::Without,
                                         TQueryKind::FromCode(kQuestions), TFilterConditions::Without, TJoins::All,
                                         QString())
                          + QStringLiteral(" AND Q.COMPL_QUESTION_FILLING_PHASE>0"));
            card_.SetQueryParams(q, TQueryKind::FromCode(kQuestions), Variant(), Variant());
            q->Open();
            const TField* handed = q->FindField(QStringLiteral("RESULT"));
            if (handed && !handed->IsNull()) {
                const TDateTime first = handed->AsDateTime();
                q->Close();
                q->SetSQLText(QStringLiteral("SELECT MAX(P.TASK_DATE) AS RESULT FROM LINKS L LEFT JOIN TASK_PARTS_VIEW P "
                                             "ON P.TASK_ID=L.CHILD_TASK_ID WHERE L.LINK_TYPE=104 AND "
                                             "L.PARENT_COMPLAINT_ID=:ID"));
                q->ParamByName(QStringLiteral("ID")).SetValue(c.Id);
                q->Open();
                const TField* task = q->FindField(QStringLiteral("RESULT"));
                const TDateTime last = task && !task->IsNull() ? task->AsDateTime() : first;
                filter.EditableSince = std::max(first, last);
            }
            q->Close();
        }
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(card_.LocalDataModule, e, kReadContext, &card_, {}, true);
        return;
    }
    OpenWindowByCode(wcDocOriginalsList, &card_, true, &filter, card_.mainQuery_->Transaction(), nullptr, false);
    if (filter.Changed)
        card_.complaint_->Changed = true;
}
