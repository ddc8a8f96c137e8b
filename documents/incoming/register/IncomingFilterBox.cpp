/*
 * Lays out the box of quick filters for incoming documents and carries its values to and from a
 * TIncomeDocumentsFilter. The constructor builds everything at once: the controls come first, then
 * the two rows and the tab order that refer to them. Show writes a filter into the controls and
 * Read brings their contents back, answering false when a date range does not pass. Both work on
 * the filter handed to them, while the date edits ask for theirs through a stored function
 * whenever Enter is pressed.
 */
#include "documents/incoming/register/IncomingFilterBox.h"

#include "filters/Localfilters.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "platform/ResourceString.h"
#include "filters/CategoryItemsHandbook.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/FilterSelectors.h"
#include "framework/foundation/Dsqlservice.h"

#include <QKeyEvent>

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <utility>

namespace {

const ResourceString _strFilterBox{"IncomingDocAccounting", "Фільтр"};
constexpr std::int32_t kCorrespondentsKind = 6;

// A correspondent of the handbook picked into the filter's text: a double click lists them all,
// Ctrl+Enter those the typed text names. What the edit holds stays when nothing is picked.
class IncomingCorrespondentPick : public QObject {
public:
    // The edit is the parent, so Qt destroys this object together with it and the creator keeps no
    // pointer. The window is held by reference and has to outlive the edit.
    IncomingCorrespondentPick(TDBExtForm& window, TLookUpEdit* edit) : QObject(edit), window_(window), edit_(edit)
    {
        edit->installEventFilter(this);
    }

    // Returning true swallows the event, so the edit does not also act on the double click or on
    // Ctrl+Enter; everything else passes through. A read-only or disabled edit opens no list,
    // which matters because Show disables this edit while the extended filter selects
    // correspondents.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (edit_->isReadOnly() || !edit_->isEnabled())
            return false;
        if (event->type() == QEvent::MouseButtonDblClick) {
            pick(QString(GetLikeWildcard()));
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Return and the keypad's Enter are different keys in Qt. The modifier is tested as a
            // flag, not by equality, because the keypad key carries a modifier of its own beside
            // Ctrl. Enter without Ctrl is left to the edit.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                && key->modifiers().testFlag(Qt::ControlModifier)) {
                pick(edit_->text());
                return true;
            }
        }
        return false;
    }

private:
    void pick(const QString& searchText)
    {
        // The row of results has one value, and index 0 serves both as the text column of the
        // request and as the value read back. The request holds a bare pointer to data, so data
        // must be declared before the lookup and live as long as it does. A refused or cancelled
        // choice skips setText.
        RunUserAction(&window_, [&] {
            TVariantLookUpData data(1);
            TLookUpRequest request;
            request.Data = &data;
            request.TextIndex = 0;
            request.SearchText = searchText;
            TCorrespondentsLookUp lookUp(&window_, window_.Database, request);
            if (lookUp.Execute(false))
                edit_->setText(VarToStrDef(data.GetValue(0), QString()));
        });
    }

    TDBExtForm& window_;
    TLookUpEdit* edit_;
};

} // namespace

// The filter comes as a function and must not be called during construction: the form declares
// FilterPanel ahead of its Filter pointer, so the filter may not exist yet. build() therefore only
// captures it in handlers that run later.
TIncomingFilterBox::TIncomingFilterBox(TDBExtForm& window, std::function<TIncomeDocumentsFilter&()> filter)
    : TRegisterFilterBox(window), filter_(std::move(filter))
{
    build();
}

void TIncomingFilterBox::build()
{
    QGridLayout* grid = makeBox(_strFilterBox, "FilterBox");
    // The starting text is optional: the number edit begins empty, while the outgoing number and
    // the content begin with the wildcard %, which matches any text.
    const auto edit = [this](const char* name, const QString& hint, int width, const QString& text = {}) {
        TLazyEdit* e = makeEdit(name, hint, width);
        e->setText(text);
        return e;
    };
    const QString termHint = QStringLiteral("Ctrl+Shift+T – фільтр за терміном реєстрації");
    const QString executionHint = QStringLiteral("Ctrl+Shift+E – фільтр за терміном виконання");
    TermStartEdit = makeDateEdit("TermStartEdit", termHint);
    TermStopEdit = makeDateEdit("TermStopEdit", termHint);
    DocNumEdit = edit("DocNumEdit", QStringLiteral("Ctrl+Shift+N – фільтр за реєстраційним номером документа"), 80);
    // The number takes the digits and the search's wildcards; any other character is dropped.
    DocNumEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9_% ]*")), DocNumEdit));
    ExecutionStartEdit = makeDateEdit("ExecutionStartEdit", executionHint);
    ExecutionStopEdit = makeDateEdit("ExecutionStopEdit", executionHint);
    for (TLazyEdit* e : {TermStartEdit, TermStopEdit, ExecutionStartEdit, ExecutionStopEdit})
        e->setAlignment(Qt::AlignCenter);
    // Made directly instead of through the edit helper because it is of another type, so its name,
    // hint, width and starting text are set here by hand.
    CorrespondentEdit = new TLookUpEdit(Box);
    CorrespondentEdit->setObjectName(QStringLiteral("CorrespondentEdit"));
    CorrespondentEdit->setToolTip(QStringLiteral("Ctrl+Shift+O – фільтр за назвою кореспондента"));
    CorrespondentEdit->setMaximumWidth(window_.ScaleValue(400));
    CorrespondentEdit->SetButtonWidth(0);
    CorrespondentEdit->SetDefaultText(QStringLiteral("%"));
    CorrespondentEdit->setText(QStringLiteral("%"));
    // The handbook of the correspondents stands behind the edit's directory request.
    CorrespondentEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        OpenCategoryItemsHandbook(&window_, kCorrespondentsKind, Variant());
    };
    new IncomingCorrespondentPick(window_, CorrespondentEdit);
    CorrDocNumEdit = edit("CorrDocNumEdit",
                          QStringLiteral("Ctrl+Shift+D – фільтр за вихідним номером документа кореспондента"), 120,
                          QStringLiteral("%"));
    ContentEdit = edit("ContentEdit", QStringLiteral("Ctrl+Shift+С – фільтр за змістом документа"), 400,
                       QStringLiteral("%"));
    DefinitionBox = makeStateBox("DefinitionBox", QStringLiteral("Формування"), "stage-formed");
    ExecutionBox = makeStateBox("ExecutionBox", QStringLiteral("Виконання"), "stage-executing");
    ClosedBox = makeStateBox("ClosedBox", QStringLiteral("Зачинені"), "stage-closed");
    OnlyCurrentDocumentsBox = makeOnlyCurrentDocumentsBox();

    FindButton = makeTool("FindButton");
    ClearFilterButton = makeTool("ClearFilterButton");
    AdvFilteringButton = makeTool("AdvFilteringButton");

    // A caption stands apart from the edit before it and close to its own edit, so that it reads
    // as the caption of the edit after it.
    const auto addSpaced = [this](QHBoxLayout* row, QWidget* w) {
        // The first caption of a row gets no gap before it, so the row starts flush with the box.
        // The caption before TermStopEdit, for example, gets 10 scaled pixels ahead of it and 3
        // after; an edit adds none.
        if (qobject_cast<QLabel*>(w) && row->count() > 0)
            row->addSpacing(window_.ScaleValue(10));
        row->addWidget(w);
        if (qobject_cast<QLabel*>(w))
            row->addSpacing(window_.ScaleValue(3));
    };
    auto* first = new QHBoxLayout;
    const QString registration = QStringLiteral("Дата реєстрації з"), execution = QStringLiteral("Виконання з"),
                  to = QStringLiteral("по");
    // Both ranges use the same short caption before their end date, and it is made without an edit
    // of its own. Each end edit is therefore named together with the caption of its range, which
    // tells the two apart.
    NameRangeEnd(TermStopEdit, registration, to);
    NameRangeEnd(ExecutionStopEdit, execution, to);
    for (QWidget* w : std::initializer_list<QWidget*>{makeLabel(registration, TermStartEdit), TermStartEdit,
                                                      makeLabel(to), TermStopEdit,
                                                      makeLabel(QStringLiteral("Номер"), DocNumEdit), DocNumEdit,
                                                      makeLabel(execution, ExecutionStartEdit), ExecutionStartEdit,
                                                      makeLabel(to), ExecutionStopEdit})
        addSpaced(first, w);
    first->addStretch();
    first->addWidget(FindButton);
    first->addWidget(ClearFilterButton);
    grid->addLayout(first, 0, 0);

    // The three state boxes share one frame, which enters the second row as a single widget and so
    // keeps them together.
    auto* states = new QFrame(Box);
    states->setFrameShape(QFrame::StyledPanel);
    states->setFrameShadow(QFrame::Raised);
    auto* statesLayout = new QHBoxLayout(states);
    statesLayout->setContentsMargins(4, 0, 4, 0);
    addStateBoxes(statesLayout, {DefinitionBox, ExecutionBox, ClosedBox});
    auto* second = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{makeLabel(QStringLiteral("Кореспондент")), CorrespondentEdit,
                                                      makeLabel(QStringLiteral("Документ кор-та")), CorrDocNumEdit,
                                                      makeLabel(QStringLiteral("Зміст")), ContentEdit, states})
        addSpaced(second, w);
    second->addStretch();
    second->addWidget(AdvFilteringButton);
    grid->addLayout(second, 1, 0);
    grid->addWidget(OnlyCurrentDocumentsBox, 2, 0);

    // Enter in a date edit goes on only when its date reads.
    for (auto [e, bound] : {std::pair{TermStartEdit, 0}, std::pair{TermStopEdit, 1}, std::pair{ExecutionStartEdit, 2},
                            std::pair{ExecutionStopEdit, 3}}) {
        // The handler outlives the loop, so the edit and its number are copied into it. The number
        // encodes the date: below 2 is registration, otherwise execution; even is the start, odd
        // the end. For ExecutionStopEdit it is 3, which gives Execution and StopTerm.
        e->OnCanSetNextControl = [this, e = e, bound = bound](QObject*, bool& canSet) {
            TTerm& term = bound < 2 ? filter_().Registration : filter_().Execution;
            canSet = checkDate(e, bound % 2 == 0 ? term.StartTerm : term.StopTerm);
        };
    }
    // Each call places one control directly after another, so the chain has to be built in order,
    // each step starting from the control placed last. The three tool buttons are not part of it.
    QWidget::setTabOrder(TermStartEdit, TermStopEdit);
    QWidget* previous = TermStopEdit;
    for (QWidget* w : std::initializer_list<QWidget*>{DocNumEdit, ExecutionStartEdit, ExecutionStopEdit, CorrespondentEdit,
                                                      CorrDocNumEdit, ContentEdit, DefinitionBox, ExecutionBox, ClosedBox,
                                                      OnlyCurrentDocumentsBox}) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

// The texts, states and flag are stored before the dates are checked, so after a false answer f
// already holds part of the new values.
bool TIncomingFilterBox::Read(TIncomeDocumentsFilter& f)
{
    readTexts({{DocNumEdit, &f.Number}, {CorrespondentEdit, &f.Correspondent}, {CorrDocNumEdit, &f.CorrDocNum},
               {ContentEdit, &f.DocContent}});
    // The ticked boxes add up to one mask: formed and closed together give 1 + 4 = 5, none gives
    // 0. Show must use the same pairs, or a filter would come back with other boxes ticked.
    f.DocState = ReadBits({{DefinitionBox, 1}, {ExecutionBox, 2}, {ClosedBox, 4}});
    f.OnlyCurrentDocuments = OnlyCurrentDocumentsBox->isChecked();
    // The registration range is checked first; if it fails, the execution range is not looked at
    // and its part of f is not updated by this call.
    return checkTerm(TermStartEdit, TermStopEdit, f.Registration) && checkTerm(ExecutionStartEdit, ExecutionStopEdit, f.Execution);
}

void TIncomingFilterBox::Show(const TIncomeDocumentsFilter& f)
{
    f.Registration.ShowDates(TermStartEdit, TermStopEdit);
    f.Execution.ShowDates(ExecutionStartEdit, ExecutionStopEdit);
    showTexts({{DocNumEdit, &f.Number}, {CorrespondentEdit, &f.Correspondent}, {CorrDocNumEdit, &f.CorrDocNum},
               {ContentEdit, &f.DocContent}});
    ShowBits({{DefinitionBox, 1}, {ExecutionBox, 2}, {ClosedBox, 4}}, f.DocState);
    OnlyCurrentDocumentsBox->setChecked(f.OnlyCurrentDocuments);
    // Where the extended filter already selects by correspondent, content or state, the matching
    // quick control is disabled but keeps its value on view. These states are worked out here, so
    // a change of the extended filter needs another Show to reach the box.
    const TExtIncomeDocFilter& ext = f.ExtendedFilter.DocsPart;
    CorrespondentEdit->setEnabled(!ext.Correspondents.HasSelection());
    ContentEdit->setEnabled(!ext.DocContent.HasSelection());
    // The state boxes go together: an extended state of 0 leaves all three enabled, while any
    // other value, such as 2, disables them all, not just the matching one.
    for (TLazyCheckBox* b : {DefinitionBox, ExecutionBox, ClosedBox})
        b->setEnabled(ext.DocumentState == 0);
}
