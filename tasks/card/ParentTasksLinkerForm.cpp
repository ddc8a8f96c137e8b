#include "tasks/card/ParentTasksLinkerForm.h"

#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBQuery.h"
#include "shell/Csr.h"
#include "shell/Linkrecords.h"
#include "tasks/card/TaskCardColumns.h"
#include "tasks/stages/Taskdata.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>

#include <algorithm>

namespace {

const char* const kContext = "ParentTasksLinker";

const ResourceString _strCaption{kContext, "Формування посилань на базові та попередні доручення"};
const ResourceString _strListBox{kContext, "Доступні базові та попередні доручення"};
const ResourceString _strContentBox{kContext, "Зміст базового або попереднього доручення"};
const ResourceString _strContentHint{kContext, "Зміст базового доручення"};
const ResourceString _strCommitHint{kContext, "Сформувати посилання на обрані доручення"};
const ResourceString _strShowBreaked{kContext, "Включаючи скасовані доручення"};

const TTaskLinkerParts kParts{
    "ParentTasksLinkerForm", &_strCaption, "ParentTaskLinker", "TaskContentHeight", "COMPL$GETAVAILABLETASKPARENTS",
    "ParentTasksPanel", "ParentTasksBox", &_strListBox, 118, "ParentTasksGrid", "ParentTaskContentPanel",
    "ParentTaskContentBox", &_strContentBox, "ParentTaskContentMemo", "TASK_CONTENT", 91, &_strCommitHint,
};

const TTaskLinkerColumn kColumns[] = {
    {"TASK_TYPE", "Т", "Тип доручення", 19, true},
    {"TASK_DATE", "Дата", "Дата та час формування доручення", 80, true},
    {"TASK_OFFICIAL", "Керівник", "Керівник доручення", 180, true, false},
    {"TASK_EXECUTE_DATE", "ВДВ", "Встановлена дата та час виконання доручення", 80, true},
    {"TASK_STAGE_TYPE", "Етап", "Поточний етап виконання доручення", 90, true},
    {"TASK_STAGE_DATE", "Встановлений", "Дата та час встановлення поточного статусу доручення", 90, true},
    {"TASK_STAGE_OWNER", "Встановив", "Особа, яка встановила поточний статус доручення", 150, false},
};

} // namespace

TParentTasksLinkerForm::TParentTasksLinkerForm(QWidget* owner, TTaskData* task, TIBDatabase* database,
                                               TIBTransaction* transaction)
    : TTaskLinkerForm(owner, task, database, transaction, kParts)
{
    Grid->DefaultQueriedFields = QStringLiteral(
        "TASK_ID,TASK_PART_ID,LINK_TYPE,PARENT_REG_JOURNAL_ID,CHILD_REG_JOURNAL_ID,TASK_CONTENT,TASK_STAGE_CONTENT");
    DeclareColumns(kColumns);
    SetKeyTextsColumn(Grid, "TASK_TYPE", 4, Csr::_strTaskTypesKeyList);
    SetTaskStageColumn(Grid);
    // The stage is shown by its full name here.
    TDBExtGridColumn* stage = FindExtColumn(Grid, QStringLiteral("TASK_STAGE_TYPE"));
    stage->PickList = Csr::_strTaskStagesList.Lines();
    ContentMemo->setToolTip(_strContentHint);

    ShowBreakedTasksBox = new QCheckBox(_strShowBreaked, ListBox);
    ShowBreakedTasksBox->setObjectName(QStringLiteral("ShowBreakedTasksBox"));
    ListBox->layout()->addWidget(ShowBreakedTasksBox);
    connect(ShowBreakedTasksBox, &QCheckBox::clicked, this,
            [this] { RunUserAction(this, [this] { RefreshRecords(Variant(), this, true); }); });

    // Its position is never kept: it opens centred on the card that opened it.
    AddStepPart(TFormStep::Created, [this] {
        const QWidget* owner = OwnerForm() ? OwnerForm()->window() : nullptr;
        if (!owner || !owner->isVisible())
            return;
        QRect frame = frameGeometry();
        frame.moveCenter(owner->frameGeometry().center());
        move(std::max(frame.left(), 0), std::max(frame.top(), 0));
    });
}

QString TParentTasksLinkerForm::ListCondition() const
{
    // Cancelled tasks (stage 6) only when asked for.
    return ShowBreakedTasksBox && ShowBreakedTasksBox->isChecked() ? QString()
                                                                   : QStringLiteral(" WHERE TASK_STAGE_TYPE!=6");
}

QString TParentTasksLinkerForm::InsertSQL() const
{
    return ParentTaskLinkInsertSQL();
}

void TParentTasksLinkerForm::SetInsertParams(TIBQuery& insert)
{
    insert.ParamByName(QStringLiteral("CHILD_TASK_ID")).SetValue(Task()->Id);
}
