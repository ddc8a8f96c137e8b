/*
 * Builds the box of quick conditions on tasks and keeps its fields and a TTasksFilter in step.
 * ShowFilter puts the filter into the fields and ReadFilter takes them back, but not everything
 * waits for that call: the two look-up edits work directly on records inside the filter, the
 * executive's class is stored as soon as it changes, and a date when its edit is left by Enter.
 * AddButtons is a separate step for after the box has been placed in its window. The form and the
 * filter are held as plain pointers and used by the callbacks, so both must outlive the box.
 */
#include "tasks/registers/TasksFilterBox.h"

#include "filters/CategoryItemsHandbook.h"
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "platform/ResourceString.h"
#include "shell/ApplicationSettings.h"
#include "shell/Csr.h"
#include "shell/Mainimages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <utility>

namespace {

// Gives the captions below one group name and is undefined again right after them.
#define RS(text) ResourceString("TasksAcc", text)
const ResourceString _strFilterBox = RS("Фільтр");
const ResourceString _strNumber = RS("Номер");
const ResourceString _strCorrespondent = RS("Кореспондент");
const ResourceString _strDocFrom = RS("Документ з");
const ResourceString _strExecutionFrom = RS("Виконання з");
const ResourceString _strTaskFrom = RS("Дата з");
const ResourceString _strTill = RS("по");
const ResourceString _strDirectFrom = RS("Звідки");
// One item to a line. The position of a line is the number stored in DirectFrom, so reordering the
// lines would change what a filter means.
const ResourceString _strDirectFromItems = RS("Будь-які\nВласні\nЗовнішні");
const ResourceString _strDirectFromHint = RS("Звідки надійшло доручення");
const ResourceString _strExecutiveClasses = RS("Виконавець\nКуратор");
const ResourceString _strManager = RS("Керівник");
#undef RS


bool checkDate(QWidget* owner, TLazyEdit* edit, TDateTime* date)
{
    // Used both when an edit is left and when the whole filter is read, so the two moments apply
    // the same rules: an empty date is accepted and the time of day is cleared.
    return CheckDateEdit(owner, edit, date, TAllowEmpty::Yes, nullptr, TClearTime::Yes);
}

} // namespace

TTasksFilterBox::TTasksFilterBox(TDBExtForm* form, TTasksFilter* filter)
    : QGroupBox(_strFilterBox), form_(form), filter_(filter)
{
    setObjectName(QStringLiteral("FilterBox"));
    // Fixed in scaled units to hold the three rows. A fourth row needs a larger number here, as
    // the box does not grow by itself.
    setFixedHeight(form->ScaleValue(124));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(form->ScaleValue(6), form->ScaleValue(2), form->ScaleValue(6), form->ScaleValue(2));
    grid->setVerticalSpacing(form->ScaleValue(2));
    // A width of 0 leaves the edit free to stretch, as the correspondent's does.
    const auto edit = [this](const char* name, int width) {
        auto* e = new TLazyEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        if (width)
            e->setFixedWidth(form_->ScaleValue(width));
        return e;
    };
    DocNumberEdit = edit("DocNumberEdit", 90);
    DocCorrespondentEdit = edit("DocCorrespondentEdit", 0);
    DocStartEdit = edit("DocStartEdit", 75);
    DocStopEdit = edit("DocStopEdit", 75);
    ExecutionStartEdit = edit("ExecutionStartEdit", 75);
    ExecutionStopEdit = edit("ExecutionStopEdit", 75);
    TaskStartEdit = edit("TaskStartEdit", 75);
    TaskStopEdit = edit("TaskStopEdit", 75);
    // The mask follows the application's setting as it stands when the box is built; a later
    // change does not reach these edits.
    if (GetApplicationSettings().DateMaskedEdit)
        for (TLazyEdit* e : {DocStartEdit, DocStopEdit, ExecutionStartEdit, ExecutionStopEdit, TaskStartEdit, TaskStopEdit})
            e->SetEditMask(DateEditMask);
    DirectFromBox = new TLazyComboBox(this, TComboStyle::DropDownList);
    DirectFromBox->setObjectName(QStringLiteral("DirectFromBox"));
    DirectFromBox->addItems(_strDirectFromItems.Lines());
    DirectFromBox->setToolTip(_strDirectFromHint);
    ExecutiveClassBox = new TLazyComboBox(this, TComboStyle::DropDownList);
    ExecutiveClassBox->setObjectName(QStringLiteral("ExecutiveClassBox"));
    ExecutiveClassBox->addItems(_strExecutiveClasses.Lines());
    ExecutiveEdit = new TLookUpEdit(this);
    ExecutiveEdit->setObjectName(QStringLiteral("ExecutiveEdit"));
    ExecutiveEdit->SetDefaultText(QStringLiteral("%"));
    ManagerEdit = new TLookUpEdit(this);
    ManagerEdit->setObjectName(QStringLiteral("ManagerEdit"));
    ManagerEdit->SetDefaultText(QStringLiteral("%"));
    // The edits are given the addresses of the filter's own records, so a choice lands in the
    // filter at once and ReadFilter has nothing to fetch from them.
    ExecutiveEdit->SetData(&filter_->Executive);
    ManagerEdit->SetData(&filter_->Manager);
    // The directory is chosen when the list is opened, not when the box is built, so it follows
    // the class shown at that moment: officials for a curator, executives otherwise.
    ExecutiveEdit->OnSelectData = [this](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        if (ExecutiveClassBox->currentIndex() == 1) {
            auto officials = std::make_unique<TOfficialsLookUp>(form_, form_->Database, e);
            officials->SetUseShortName(false);
            officials->AccessMask = 148;
            lookUp = std::move(officials);
        } else {
            auto executives = std::make_unique<TExecutivesLookUp>(form_, form_->Database, e);
            executives->AccessMask = 148;
            lookUp = std::move(executives);
        }
    };
    // The handbook of data by categories stands on the edit's record: officials for the curators
    // and the managers, executives for the others.
    ExecutiveEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
        // The class index and the handbook's number run differently: index 1 opens 1, the
        // officials, and index 0 opens 2, the executives. Without a record an empty key is passed.
        OpenCategoryItemsHandbook(form_, ExecutiveClassBox->currentIndex() == 1 ? 1 : 2, data ? data->Key : Variant());
    };
    ManagerEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
        OpenCategoryItemsHandbook(form_, 1, data ? data->Key : Variant());
    };
    ManagerEdit->OnSelectData = [this](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto officials = std::make_unique<TOfficialsLookUp>(form_, form_->Database, e);
        officials->SetUseShortName(false);
        officials->AccessMask = 148;
        lookUp = std::move(officials);
    };
    connect(ExecutiveClassBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index below 0 means that nothing is selected. An index equal to the stored class is
        // no change, and returning here keeps the chosen executive from being cleared for nothing.
        if (index < 0 || index == filter_->ExecutiveClass)
            return;
        filter_->ExecutiveClass = index;
        // The record was picked from the other directory, so its key has no meaning under the new
        // class. The text is refreshed after the clearing, otherwise the old name would stay in
        // view.
        filter_->Executive.Clear(true);
        ExecutiveEdit->UpdateText();
    });

    const QStringList stages = Csr::_strTaskStagesList.Lines();
    auto* stagesRow = new QHBoxLayout;
    // The tag is the stage number and also the number of its bit in the filter. For tag 3 the
    // names are St03Box and Image4, and the picture is task-stage-3.
    for (int tag = 0; tag < 7; ++tag) {
        auto* box = new TLazyCheckBox(this);
        box->setObjectName(QStringLiteral("St%1Box").arg(tag, 2, 10, QLatin1Char('0')));
        box->setProperty("Tag", tag);
        // A list shorter than seven gives an empty tip here, not an access past its end.
        box->setToolTip(stages.value(tag));
        StageBoxes[tag] = box;
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image%1").arg(tag + 1));
        image->setProperty("Tag", tag);
        image->setPixmap(ShellPicture(QStringLiteral("task-stage-%1").arg(tag)).pixmap(15, 15));
        image->setToolTip(stages.value(tag));
        // A label has no click signal of its own, so its mouse events come to eventFilter, which
        // finds the box standing at the same index.
        image->installEventFilter(this);
        StageImages[tag] = image;
        stagesRow->addWidget(box);
        stagesRow->addWidget(image);
        stagesRow->addSpacing(4);
    }
    stagesRow->addStretch();

    // Three rows: the task's dates, manager and term; its executive and stages; where it came
    // from and its document. Each row lays out on its own: a long caption of one row widens no
    // column of another, so that the box keeps every caption clear of its field in a window as
    // narrow as its design.
    const auto captioned = [this](QHBoxLayout* row, const QString& caption, QWidget* field, int stretch = 0) {
        // The gap goes before each captioned pair but the first of a row. Pairs added later thus
        // stay spaced without a trailing gap at the end.
        if (row->count() > 0)
            row->addSpacing(form_->ScaleValue(4));
        row->addWidget(BuddyLabel(this, caption, field));
        row->addWidget(field, stretch);
    };
    auto* first = new QHBoxLayout;
    captioned(first, _strTaskFrom, TaskStartEdit);
    captioned(first, _strTill, TaskStopEdit);
    captioned(first, _strManager, ManagerEdit, 1);
    captioned(first, _strExecutionFrom, ExecutionStartEdit);
    captioned(first, _strTill, ExecutionStopEdit);
    auto* second = new QHBoxLayout;
    second->addWidget(ExecutiveClassBox);
    second->addWidget(ExecutiveEdit, 1);
    // The stages share the spare width of the row equally with the executive's edit.
    second->addLayout(stagesRow, 1);
    auto* third = new QHBoxLayout;
    captioned(third, _strDirectFrom, DirectFromBox);
    captioned(third, _strDocFrom, DocStartEdit);
    captioned(third, _strTill, DocStopEdit);
    captioned(third, _strNumber, DocNumberEdit);
    captioned(third, _strCorrespondent, DocCorrespondentEdit, 1);
    grid->addLayout(first, 0, 0);
    grid->addLayout(second, 1, 0);
    grid->addLayout(third, 2, 0);
    grid->setColumnStretch(0, 1);
    // The end of a range is captioned only "по", the same in all three ranges, so the caption of
    // the range's start is passed along to tell them apart.
    NameRangeEnd(TaskStopEdit, _strTaskFrom, _strTill);
    NameRangeEnd(ExecutionStopEdit, _strExecutionFrom, _strTill);
    NameRangeEnd(DocStopEdit, _strDocFrom, _strTill);

    // Enter leaves a date edit only over a valid date, which then stands in the filter.
    const std::pair<TLazyEdit*, TDateTime TTerm::*> bounds[] = {{TaskStartEdit, &TTerm::StartTerm},
                                                                  {TaskStopEdit, &TTerm::StopTerm},
                                                                  {ExecutionStartEdit, &TTerm::StartTerm},
                                                                  {ExecutionStopEdit, &TTerm::StopTerm},
                                                                  {DocStartEdit, &TTerm::StartTerm},
                                                                  {DocStopEdit, &TTerm::StopTerm}};
    for (int i = 0; i < 6; ++i) {
        TLazyEdit* edit = bounds[i].first;
        // Pairs the table rows with the terms by position: rows 0 and 1 are the task's date, 2 and
        // 3 its execution, 4 and 5 the document. Row 3, for instance, writes
        // TaskExecuteDate.StopTerm. The rows must therefore keep their order.
        TTerm TTasksFilter::*const term =
            i < 2 ? &TTasksFilter::TaskDate : (i < 4 ? &TTasksFilter::TaskExecuteDate : &TTasksFilter::DocDate);
        // The edit and both member pointers are copied, since the table and the loop variables are
        // gone by the time this runs. The filter is reached through the box at the time of the
        // call.
        edit->OnCanSetNextControl = [this, edit, term, bound = bounds[i].second](QObject*, bool& canSet) {
            canSet = checkDate(form_, edit, &((filter_->*term).*bound));
        };
    }
}

TTasksFilterBox::~TTasksFilterBox() = default;

void TTasksFilterBox::AddButtons()
{
    FindButton = new QPushButton(this);
    FindButton->setObjectName(QStringLiteral("FindButton"));
    ClearFilterButton = new QPushButton(this);
    ClearFilterButton->setObjectName(QStringLiteral("ClearFilterButton"));
    AdvFilteringButton = new QPushButton(this);
    AdvFilteringButton->setObjectName(QStringLiteral("AdvFilteringButton"));
    // The search and its clearing end the first row, the extended selection the second.
    auto* filterButtons = new QHBoxLayout;
    // In a dialog an auto-default button would take Enter for itself; here Enter has to stay with
    // the edits, where it moves the focus on.
    for (QPushButton* b : {FindButton, ClearFilterButton, AdvFilteringButton})
        b->setAutoDefault(false);
    filterButtons->addWidget(FindButton);
    filterButtons->addWidget(ClearFilterButton);
    // The cast holds because the constructor installs a grid as the layout. The buttons go into
    // column 1; the stretch on column 0 leaves them their own width and gives the rest to the
    // fields.
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addLayout(filterButtons, 0, 1);
    grid->addWidget(AdvFilteringButton, 1, 1, Qt::AlignLeft);
    // The keys walk the fields row by row. The order is set here, once the box stands in its
    // window: placing it there would have rebuilt the chain.
    ChainTabOrder({TaskStartEdit, TaskStopEdit, ManagerEdit, ExecutionStartEdit, ExecutionStopEdit, ExecutiveClassBox,
                   ExecutiveEdit, StageBoxes[0], StageBoxes[1], StageBoxes[2], StageBoxes[3], StageBoxes[4], StageBoxes[5],
                   StageBoxes[6], DirectFromBox, DocStartEdit, DocStopEdit, DocNumberEdit, DocCorrespondentEdit});
}

bool TTasksFilterBox::AssignParams(TDBFormFilter* params, TDBFormFilter* filters)
{
    // Only a tasks filter is accepted as the source. A target of another type is left untouched,
    // yet the result is still true.
    auto* tasks = dynamic_cast<TTasksFilter*>(params);
    if (!tasks || !filters)
        return false;
    // A filter passed as both source and target is not assigned to itself.
    if (auto* own = dynamic_cast<TTasksFilter*>(filters); own && own != tasks)
        own->Assign(*tasks);
    return true;
}

bool TTasksFilterBox::ReadFilter()
{
    filter_->DocNumber = DocNumberEdit->text().trimmed();
    filter_->DocCorrespondent = DocCorrespondentEdit->text().trimmed();
    // Cleared first, as the loop only adds bits. Boxes 1 and 3 ticked give 2+8, that is 10; no box
    // ticked leaves 0.
    filter_->TaskStages = 0;
    for (TLazyCheckBox* box : StageBoxes)
        if (box->isChecked())
            filter_->TaskStages |= 1 << (box->property("Tag").toInt() % 32);
    filter_->DirectFrom = DirectFromBox->currentIndex();
    // The chain stops at the first refused date, and the edits after it are not read. The number,
    // correspondent, stages and origin are already in the filter by then, so a false result still
    // leaves those changed.
    return checkDate(form_, TaskStartEdit, &filter_->TaskDate.StartTerm)
           && checkDate(form_, TaskStopEdit, &filter_->TaskDate.StopTerm)
           && checkDate(form_, ExecutionStartEdit, &filter_->TaskExecuteDate.StartTerm)
           && checkDate(form_, ExecutionStopEdit, &filter_->TaskExecuteDate.StopTerm)
           && checkDate(form_, DocStartEdit, &filter_->DocDate.StartTerm)
           && checkDate(form_, DocStopEdit, &filter_->DocDate.StopTerm);
}

void TTasksFilterBox::ShowFilter()
{
    filter_->TaskDate.ShowDates(TaskStartEdit, TaskStopEdit);
    filter_->TaskExecuteDate.ShowDates(ExecutionStartEdit, ExecutionStopEdit);
    {
        // Without the blocker, setting the index could look like a choice made by the user. A
        // stored class of 2 is shown as index 1; the handler would see a difference, store 1 and
        // clear the executive.
        const QSignalBlocker blocker(ExecutiveClassBox);
        ExecutiveClassBox->setCurrentIndex(filter_->ExecutiveClass == 0 ? 0 : 1);
    }
    for (TLazyCheckBox* box : StageBoxes) {
        const int bit = 1 << box->property("Tag").toInt();
        // A stage outside the mask is both disabled and unticked, so the next ReadFilter drops it
        // from the filter. With stages 10 and mask 2, only box 1 is ticked and reading gives 2.
        box->setEnabled((filter_->FilterControlsMask & bit) != 0);
        box->setChecked((filter_->TaskStages & bit) && (filter_->FilterControlsMask & bit));
    }
    DirectFromBox->setCurrentIndex(filter_->DirectFrom);
    filter_->DocDate.ShowDates(DocStartEdit, DocStopEdit);
    DocNumberEdit->setText(filter_->DocNumber);
    DocCorrespondentEdit->setText(filter_->DocCorrespondent);
    const TExtTasksFilter& t = filter_->Extended.TasksPart;
    // A field is switched off while the extended selection already holds a condition of the same
    // kind, so the two cannot be set against each other.
    ManagerEdit->setEnabled(!t.TaskManagers.HasSelection());
    // One field serves both the executive and the curator, so a selection of either kind locks the
    // class box, and the edit along with it.
    ExecutiveClassBox->setEnabled(!t.TaskCurators.HasSelection() && !t.TaskExecutives.HasSelection());
    ExecutiveEdit->setEnabled(ExecutiveClassBox->isEnabled());
    DocCorrespondentEdit->setEnabled(!filter_->Extended.DocsPart.Correspondents.HasSelection());
    // The look-up edits show what their records hold, so their texts are renewed from the filter
    // rather than set here.
    ExecutiveEdit->UpdateText();
    ManagerEdit->UpdateText();
}

bool TTasksFilterBox::eventFilter(QObject* watched, QEvent* event)
{
    // The event's type is checked before the cast, as only mouse events may be read that way.
    // Acting on the release of the left button makes the picture behave like the box beside it.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        for (int tag = 0; tag < 7; ++tag)
            if (watched == StageImages[tag]) {
                // A disabled stage does not toggle, but its click is still taken as handled and
                // goes no further.
                if (StageBoxes[tag]->isEnabled())
                    StageBoxes[tag]->toggle();
                return true;
            }
    return QGroupBox::eventFilter(watched, event);
}
