/*
 * Builds the window of extended selection conditions and carries their values between the controls
 * and filter_. The base class makes and transfers the conditions shared by signed documents; the
 * code here adds the correspondents, the ways of sending and the sent dates. The constructor
 * creates the controls before it connects the selectors to the database. ApplyFilters then shows
 * the filter in the controls and ValidateFilters reads it back, so a condition added to one needs
 * its counterpart in the other.
 */
#include "documents/outgoing/register/OutgoingDocsExtendedFilterForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/FilterBoxControls.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/FlexMultiSelector.h"
#include "framework/pickers/HardMultiSelector.h"
#include "lookups/DocumentFilterSelectors.h"
#include "lookups/FilterSelectors.h"
#include "lookups/SelectorColumns.h"
#include "platform/ResourceString.h"
#include "shell/Csr.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr ResourceString S(const char* text) { return ResourceString{"OutgoingDocsExtendedFilter", text}; }


} // namespace

TOutgoingDocsExtendedFilterForm::TOutgoingDocsExtendedFilterForm(QWidget* owner, TDBFormFilter* filter,
                                                                 TIBTransaction* transaction, TIBDatabase* database)
    : TSignedDocsExtendedFilterOf(owner, filter,
                              {"OutgoingDocsExtendedFilterForm", S("Формування розширеної вибірки вихідних документів"), 584, 470})
{
    buildWindow();
    connectSelectors(database, transaction);
}

TOutgoingDocsExtendedFilterForm::~TOutgoingDocsExtendedFilterForm() = default;

// Creation order and placement are separate matters here: the controls are made in one sequence
// and put into the grid afterwards. Moving a cell in the grid therefore leaves the Tab order
// alone, while moving a creation call changes it.
void TOutgoingDocsExtendedFilterForm::buildWindow()
{
    QGridLayout* grid = MakeConditionsGrid(this, "FilterBox", S("Параметри формування розширеної вибірки"), false);
    QWidget* box = grid->parentWidget();
    // Made in the order the Tab key goes.
    makePersonSelectors(box);
    CorrespondentSelector = FlexSelector(box, "CorrespondentSelector", S(" Кореспонденти "), S("Відбір за кореспондентами"),
                                         S("Кореспондент"), S("Кореспондент"), S("Формування вибірки за кореспондентами"));
    makeDocumentSelectors(box, {"AddClassificationSelector", S(" Додаткова класифікація "),
                                S("Відбір за додатковою класифікацією"), "AOD_CLASSIFY_VIEW", "ADD_OUTGOING_DOC_CLASSIFY_ID",
                                "NAME", TStateBox::None, 2, S("Формування вибірки за додатковою класифікацією документів"), 224, 280});
    // Every selector here also offers all values and the empty ones, a handbook the others too.
    for (TFlexMultiSelector* s : {DocContentSelector, AffirmationSelector, ExecutiveSelector, AdjustmentSelector,
                                  CorrespondentSelector})
        ShowEveryValueBoxes(s);
    // Both loops use selector pointers filled by the base class helpers above, so they must stay
    // after those calls. The lists are split because the two selector kinds have different types.
    for (THardMultiSelector* s : {DocumentTypesSelector, NomenclatureSelector, AddClassificationSelector})
        ShowEveryValueBoxes(s);
    SendTypesBox = MakeFilterGroup(box, "SendTypesBox", S("Варіанти відправлення документа"),
                                   S("Відбір за варіантами відправлення документа"));
    ByMailBox = AddFilterCheck(SendTypesBox, "ByMailBox", S("Поштою"));
    ByFaxBox = AddFilterCheck(SendTypesBox, "ByFaxBox", S("Факсом"));
    ByEMailBox = AddFilterCheck(SendTypesBox, "ByEMailBox", S("По E-Mail"));
    ByCourierBox = AddFilterCheck(SendTypesBox, "ByCourierBox", S("Нарочним"));
    ByOtherBox = AddFilterCheck(SendTypesBox, "ByOtherBox", S("Інший"));
    makeOriginalsGroup(box);
    const auto dateEdit = [box](const char* name) {
        auto* edit = new TLazyEdit(box);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setToolTip(S("Дата відправлення документа"));
        edit->setAlignment(Qt::AlignCenter);
        edit->setMaximumWidth(90);
        return edit;
    };
    SentFromEdit = dateEdit("SentFromEdit");
    SentToEdit = dateEdit("SentToEdit");
    auto* sent = new QHBoxLayout;
    sent->addWidget(new QLabel(S("Відправлений з"), box));
    sent->addWidget(SentFromEdit);
    sent->addWidget(new QLabel(S("по"), box));
    sent->addWidget(SentToEdit);
    sent->addStretch();

    grid->addWidget(DocContentSelector, 0, 0);
    grid->addWidget(CorrespondentSelector, 0, 1);
    grid->addWidget(AffirmationSelector, 1, 0);
    grid->addWidget(DocumentTypesSelector, 1, 1);
    grid->addWidget(ExecutiveSelector, 2, 0);
    grid->addWidget(NomenclatureSelector, 2, 1);
    grid->addWidget(AdjustmentSelector, 3, 0);
    grid->addWidget(AddClassificationSelector, 3, 1);
    // The sending group spans both columns, as does the row below it, where the originals and the
    // dates stand side by side.
    grid->addWidget(SendTypesBox, 4, 0, 1, 2, Qt::AlignLeft);
    auto* last = new QHBoxLayout;
    last->addWidget(DocOriginalsBox);
    last->addLayout(sent, 1);
    grid->addLayout(last, 5, 0, 1, 2);
    // Row 6 holds no control. It takes up the spare height, so that rows 0 to 5 are not pulled
    // apart when the window grows.
    grid->setRowStretch(6, 1);

    LayOutButtons(box);
    // The edits are bound to the addresses of the two terms inside filter_, so that object must
    // stay in place as long as the edits use them.
    BindDateEdits({{SentFromEdit, &filter_->SentDate.StartTerm}, {SentToEdit, &filter_->SentDate.StopTerm}});
}

// Runs after buildWindow, since it sets handlers on selectors that must already exist.
void TOutgoingDocsExtendedFilterForm::connectSelectors(TIBDatabase* database, TIBTransaction* transaction)
{
    connectSignedSelectors(database, transaction, "MultiSelectors\\AIDClassifications");
    // Column widths pass through this function, so they follow the window's scale. It keeps a
    // pointer to the form and may be called only while the form lives.
    const auto scale = [this](int value) { return ScaleValue(value); };
    DocumentTypesSelector->OnGetColumnSettings = StateCodeNameColumns(S("Код типу документів"), S("Назва типу документів"), scale);
    NomenclatureSelector->OnGetColumnSettings = StateCodeNameColumns(S("Код справи"), S("Назва справи"), scale);
    AddClassificationSelector->OnGetColumnSettings = CodeNameColumns(S("Код категорії"), S("Назва категорії"), scale);
}

// The argument is ignored: the values come from filter_, the object the dialog works on. The same
// holds for ValidateFilters.
void TOutgoingDocsExtendedFilterForm::ApplyFilters(TDBFormFilter*)
{
    const TComplexOutDocFilter& f = *filter_;
    showSignedValues(f);
    CorrespondentSelector->SetData(f.Correspondents);
    // One number holds the ways of sending, one bit for each box: 9 is 8 + 1 and ticks the courier
    // and mail boxes. The pairs must match those in ValidateFilters, or a selection would come
    // back changed.
    ShowBits({{ByMailBox, 1}, {ByFaxBox, 2}, {ByEMailBox, 4}, {ByCourierBox, 8}, {ByOtherBox, 16}}, f.DocSendType);
    f.SentDate.ShowDates(SentFromEdit, SentToEdit);
}

// The selectors and boxes are written into filter_ before the dates are checked, so they are
// already there when a date is refused.
bool TOutgoingDocsExtendedFilterForm::ValidateFilters(TDBFormFilter*)
{
    TComplexOutDocFilter& f = *filter_;
    readSignedValues(f);
    f.Correspondents = CorrespondentSelector->GetData();
    // The five bits add up to 31 at most, so the narrowing to eight bits loses nothing.
    f.DocSendType = std::uint8_t(ReadBits({{ByMailBox, 1}, {ByFaxBox, 2}, {ByEMailBox, 4}, {ByCourierBox, 8}, {ByOtherBox, 16}}));
    // The end date is checked only once the start date has passed, so the user meets one refusal
    // at a time.
    return CheckFilterDate(this, SentFromEdit, f.SentDate.StartTerm) && CheckFilterDate(this, SentToEdit, f.SentDate.StopTerm);
}
