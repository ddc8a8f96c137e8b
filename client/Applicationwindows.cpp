/*
 * Brings the registration functions of the program's areas together behind one call, so that a
 * caller needs to know a single name. Control runs straight down the list, one area after another,
 * with no condition, no result to check and no state kept here. What an area registers is decided
 * in its own code; this list settles that it happens and in which sequence. An area left out of
 * the list is not registered by it, and nothing here reports the gap.
 */
#include "shell/Applicationwindows.h"

#include "appeals/card/AppealCardWindows.h"
#include "appeals/card/ObtainingWaysWindows.h"
#include "appeals/question/ComplQuestionEditorForm.h"
#include "appeals/reception/OfficialWindows.h"
#include "appeals/reception/ReceptionWindows.h"
#include "appeals/register/AppealsExtendedFilterWindows.h"
#include "appeals/register/BatchQuestionCloseEditorForm.h"
#include "appeals/register/BatchQuestionToExecuteEditorForm.h"
#include "appeals/register/ComplaintsRegisterWindows.h"
#include "documents/dispositive/DispositiveDocumentsWindows.h"
#include "documents/incoming/card/IncomingCardWindows.h"
#include "documents/outgoing/card/OutgoingCardWindows.h"
#include "documents/incoming/register/IncomingRegisterWindows.h"
#include "documents/outgoing/register/OutgoingDocumentsWindows.h"
#include "handbooks/categories/CategoryHandbookWindows.h"
#include "handbooks/editors/HandbookEditorsWindows.h"
#include "handbooks/editors/JournalEditorsWindows.h"
#include "handbooks/editors/ListRecordEditorsWindows.h"
#include "handbooks/lists/ListHandbookWindows.h"
#include "handbooks/lists/TreeHandbookWindows.h"
#include "properties/AddPropertyLinkPreviewForm.h"
#include "reports/engine/ReportEngineWindows.h"
#include "reports/export/GridDataExportWindows.h"
#include "reports/export/RoradozuroExportForm.h"
#include "reports/printed/PrintedReportsWindows.h"
#include "reports/statistics/StatisticalReportsWindows.h"
#include "settings/SettingsWindows.h"
#include "shell/ShellWindows.h"
#include "tasks/card/TaskCardWindows.h"
#include "originals/store/OriginalsWindows.h"
#include "tasks/registers/TaskRegistersWindows.h"
#include "tasks/stages/TaskStagesWindows.h"

// Nothing is caught here: an exception thrown by one call leaves the function at once, and the
// calls below it do not run, while those above have already taken effect.
void RegisterApplicationWindows()
{
    RegisterShellWindows();
    RegisterSettingsWindows();
    RegisterReportEngineWindows();
    RegisterJournalEditors();
    RegisterHandbookEditors();
    RegisterListRecordEditors();
    RegisterCategoryHandbookWindows();
    RegisterListHandbookWindows();
    RegisterTreeHandbookWindows();
    RegisterStatisticalReports();
    RegisterTaskStagesWindows();
    RegisterPropertiesWindows();
    RegisterTaskCardWindows();
    RegisterTaskRegistersWindows();
    RegisterPrintedReports();
    RegisterAppealsExtendedFilter();
    RegisterBatchQuestionCloseEditor();
    RegisterBatchQuestionToExecuteEditor();
    RegisterComplaintsRegisterWindows();
    RegisterAppealCardWindows();
    RegisterObtainingWaysWindows();
    RegisterQuestionCardWindows();
    RegisterIncomingRegisterWindows();
    RegisterOutgoingDocumentsWindows();
    RegisterReceptionWindows();
    RegisterOfficialWindows();
    RegisterIncomingCardWindows();
    RegisterOutgoingCardWindows();
    RegisterDispositiveDocumentsWindows();
    RegisterOriginalsWindows();
    RegisterGridDataExportWindows();
    // This function lives in a namespace, unlike the ones called above, so its name must stay
    // qualified.
    rz::exportdata::RegisterExportWindows();
}
