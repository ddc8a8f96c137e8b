/*
 * Fills seven pages of the settings window with controls and ties them to the filters found in the
 * window's Holder. The constructor does all the building; afterwards only the bound load and store
 * functions, the look-up handlers and the event filter run. Those functions keep references into
 * the filters rather than copies, so the filter objects must stay in place while the window lives.
 * Picked records go straight into the filter's look-up data, whereas state check boxes are
 * gathered into a bit set when their store function runs.
 */
#include "settings/RegisterFilterPages.h"

#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/RecordBoundLookUps.h"
#include "platform/ResourceString.h"
#include "settings/FullAppSettingsFilter.h"
#include "settings/SettingsLookUpEdits.h"
#include "shell/Csr.h"
#include "shell/Lookupresultdata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

// The macro puts the same group name before each text and is undefined right after use, so it
// cannot clash with another RS.
#define RS(text) ResourceString("ApplicationSettingsEditor", text)
const ResourceString _strPrerecordedComplaintEM1 =
    RS("Не вказано посадову особу, на прийом до якої здійснюється запис.");
#undef RS

} // namespace

// Makes a group of check boxes in one row and binds it to a bit set, where box n stands for bit n.
// With four boxes, the first and third checked, the stored value is 1 + 4 = 5, and loading 5
// checks the same two. The order of the boxes is thus part of the stored format: a new state
// belongs at the end, matching its bit.
template <class Bits>
QGroupBox* TRegisterFilterPages::bits(int page, const QString& group,
                                          std::initializer_list<std::pair<const char*, QString>> boxes, TStep step,
                                          Bits& field, const QStringList& hints)
{
    auto* g = new QGroupBox(group, w_.pages_.value(page));
    auto* layout = new QHBoxLayout(g);
    QList<QCheckBox*> made;
    int i = 0;
    for (const auto& [name, caption] : boxes) {
        auto* b = new QCheckBox(caption, g);
        b->setObjectName(QString::fromLatin1(name));
        b->setProperty("Tag", i);
        // The hints may be fewer than the boxes or absent; the remaining boxes then simply have no
        // tooltip of their own.
        if (i < hints.size())
            b->setToolTip(hints.at(i));
        layout->addWidget(b);
        made << b;
        ++i;
    }
    w_.pageLayout(page)->addWidget(g);
    // The first function shows the field and the second stores it. The list of boxes is copied
    // into both, as the local one ends with this call, while field is held by reference and must
    // outlive the binding.
    w_.bind(step,
         [made, &field] {
             // The field is widened to 64 bits before the shift, so the same code serves sets of
             // different underlying types.
             for (int n = 0; n < made.size(); ++n)
                 made[n]->setChecked((std::int64_t(field) >> n) & 1);
         },
         [made, &field] {
             // The value is built from zero, not merged into the old one, so after a store the set
             // holds only bits that have a box.
             std::int64_t value = 0;
             for (int n = 0; n < made.size(); ++n)
                 if (made[n]->isChecked())
                     value |= std::int64_t(1) << n;
             field = Bits(value);
             return true;
         });
    return g;
}

// The window is the parent and destroys this object. Its pages, its look-up helper and its Holder
// must exist before the call, because they are all used right here.
TRegisterFilterPages::TRegisterFilterPages(TApplicationSettingsEditorForm& window) : QObject(&window), w_(window)
{
    using enum TStep;
    // The references taken from the filters below (r, p, c and so on) are locals, but a lambda
    // that captures one by reference is bound to the filter itself and stays valid after the
    // constructor returns.
    TFullAppSettingsFilter* h = w_.Holder();
    const QString to = QStringLiteral("по");
    const QString forming = QStringLiteral("Формування"), execution = QStringLiteral("Виконання"),
                  closed = QStringLiteral("Зачинені");

    TRoradozuroFilter& r = *h->RoradozuroFilter;
    w_.text(100, "ComplNumEdit", QStringLiteral("Номер"), stRoradozuroFilter, r.Number);
    w_.text(100, "DeclarantEdit", QStringLiteral("Заявник"), stRoradozuroFilter, r.Declarant);
    w_.text(100, "AddressEdit", QStringLiteral("Адреса"), stRoradozuroFilter, r.Address);
    w_.text(100, "HighOrgDocNumberEdit", QStringLiteral("Документ з в/с орг"), stRoradozuroFilter, r.HighOrgDocNum);
    // Bit values by position: forming 1, execution 2, additional control 4, closed 8.
    bits(100, QStringLiteral("Стан звертання"),
         {{"DefinitionBox", forming}, {"ConsiderationBox", execution}, {"AddControlBox", QStringLiteral("Дадатковий контроль")},
          {"ClosedBox", closed}},
         stRoradozuroFilter, r.ComplQuestionState);
    w_.period(100, "TermStartEdit", "TermStopEdit", QStringLiteral("Термін з"), to, stRoradozuroFilter, r.Registration);
    w_.period(100, "ConsiderationStartEdit", "ConsiderationStopEdit", QStringLiteral("Розгляд з"), to, stRoradozuroFilter,
           r.Consideration);

    TPrerecordsFilter& p = *h->PrerecordsFilter;
    w_.text(107, "PrerecordDeclarantNameEdit", QStringLiteral("Заявник"), stPrerecordsFilter, p.Declarant);
    w_.text(107, "PrerecordDeclarantAddressEdit", QStringLiteral("Адреса"), stPrerecordsFilter, p.Address);
    TLookUpEdit* prerecordOfficial =
        w_.lookUps_->RecordEdit(107, "PrerecordOfficialEdit", QStringLiteral("Адресоване"), stPrerecordsFilter, p.Official, false);
    // Only officials that satisfy this condition are offered, and with their short names. The
    // handler has to be attached after RecordEdit has made the edit.
    w_.lookUps_->BindOfficials(prerecordOfficial, false, QStringLiteral("PRERECORD=1"));
    // The kind is 1 wherever this constructor opens the handbook on an official.
    w_.lookUps_->OpenCategoryOnKey(prerecordOfficial, &p.Official, [] { return 1; });
    w_.text(107, "PrerecordNumberEdit", QStringLiteral("Номер"), stPrerecordsFilter, p.Number);
    TLookUpEdit* reception = w_.lookUps_->RecordEdit(107, "ReceptionEdit", QStringLiteral("Прийом"), stPrerecordsFilter, p.Reception, false);
    // Receptions are looked up for the official chosen in the edit above. Without one the handler
    // shows a message and returns before making a look-up, so there is nothing to pick from.
    reception->OnSelectData = [this, &p](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        if (!p.Official.HasValue()) {
            ShowMessageBox(&w_, _strPrerecordedComplaintEM1, MB_OK | MB_ICONERROR,
                           w_.Control<QWidget>("PrerecordOfficialEdit"));
            return;
        }
        // The look-up gets the address of the filter's official, not a value remembered when the
        // page was built, so a later choice of another official is taken into account.
        lookUp = std::make_unique<TReceptionsScheduleLookUp>(&w_, w_.Database, edit, &p.Official);
    };
    bits(107, QStringLiteral("Стан попереднього запису"),
         {{"RegisteredBox", QStringLiteral("Зареєстровані")}, {"PreparedBox", QStringLiteral("Підготовка")},
          {"InWorkBox", QStringLiteral("В роботі")}, {"DiscardedBox", QStringLiteral("Скасовані")}},
         stPrerecordsFilter, p.PrerecordState);
    w_.period(107, "PrerecordDateFromEdit", "PrerecordDateToEdit", QStringLiteral("Дата з"), to, stPrerecordsFilter, p.Registration);

    TCategoryItemsFilter& c = *h->CategoryItemsFilter;
    w_.text(101, "CodeEdit", QStringLiteral("Код"), stCategoryFilter, c.Code);
    w_.text(101, "NameEdit", QStringLiteral("Назва чи ім'я"), stCategoryFilter, c.Name);
    w_.box(101, "ShowPassiveCategory", QStringLiteral("Пасивні категорії"), stCategoryFilter, c.ShowPassiveCategories);
    w_.box(101, "ShowPassiveNames", QStringLiteral("Пасивні"), stCategoryFilter, c.ShowPassiveNames);
    w_.box(101, "DontUseCategories", QStringLiteral("Не враховувати розподіл на категорії"), stCategoryFilter, c.DontUseCategories);

    TIncomeDocumentsFilter& i = *h->IncomeDocumentsFilter;
    w_.text(103, "IncomeDocNumEdit", QStringLiteral("Номер документа"), stIncomeFilter, i.Number);
    w_.text(103, "IncomeCorrEdit", QStringLiteral("Кореспондент"), stIncomeFilter, i.Correspondent);
    w_.text(103, "IncomeContentEdit", QStringLiteral("Зміст"), stIncomeFilter, i.DocContent);
    w_.text(103, "IncomeCorrNumEdit", QStringLiteral("Документ кореспондента"), stIncomeFilter, i.CorrDocNum);
    // The captions are shared with the appeals page but the bits are not: closed is the third box
    // here and has the value 4, against 8 there.
    bits(103, QStringLiteral("Стан документа"),
         {{"IncomeDefinitionBox", forming}, {"IncomeExecutionBox", execution}, {"IncomeClosedBox", closed}}, stIncomeFilter,
         i.DocState);
    w_.period(103, "IncomeRegStartEdit", "IncomeRegStopEdit", QStringLiteral("Зареєстрований з"), to, stIncomeFilter, i.Registration);
    w_.period(103, "IncomeExecStartEdit", "IncomeExecStopEdit", QStringLiteral("Виконання з"), to, stIncomeFilter, i.Execution);

    // The document types of a register's filter, their handbook opened on the record.
    const auto documentTypes = [this](TLookUpEdit* edit, TVariantLookUpData& data) {
        // The inner handler receives its edit as an argument and captures only this, so nothing in
        // it refers to locals of the constructor.
        edit->OnSelectData = [this](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& lookUp) {
            lookUp = std::make_unique<TDocumentTypesLookUp>(&w_, w_.Database, e);
        };
        // The address is that of the filter's own member, which is why the helper takes data by
        // reference; a copy would never see the picked key.
        w_.lookUps_->OpenCategoryOnKey(edit, &data, [] { return 7; });
    };
    // Serves the officials' edits that also pick on request. Such a pick does not pass through the
    // handler set by BindOfficials, so full names have to be switched on here as well, or the same
    // edit would show a full or a short name depending on how the pick was started.
    const TSettingsLookUpEdits::TRequestLookUpMaker fullNameOfficials = [this](const TLookUpRequest& request) -> std::unique_ptr<TDirectoryLookUp> {
        auto officials = std::make_unique<TOfficialsLookUp>(&w_, w_.Database, request);
        officials->SetUseShortName(false);
        return officials;
    };
    TOutgoingDocFilter& o = *h->OutgoingDocFilter;
    w_.text(104, "OutDocNumEdit", QStringLiteral("Номер документа"), stOutgoingFilter, o.DocNumber);
    // The last argument lets this edit hold either a picked record or a pattern typed by the user.
    TLookUpEdit* correspondent =
        w_.lookUps_->RecordEdit(104, "OutDocCorrespondentEdit", QStringLiteral("Кореспондент"), stOutgoingFilter, o.Correspondent, true);
    // There are two ways to pick a correspondent: this handler serves the edit's own look-up, and
    // PickOnRequest below adds a double click and Ctrl+Enter. Both must create the same kind of
    // look-up.
    correspondent->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TCorrespondentsLookUp>(&w_, w_.Database, edit);
    };
    w_.lookUps_->OpenCategoryOnKey(correspondent, &o.Correspondent, [] { return 6; });
    // The final false leaves the focus on the edit after a pick instead of moving to the next
    // control.
    w_.lookUps_->PickOnRequest(correspondent, &o.Correspondent, [this](const TLookUpRequest& request) -> std::unique_ptr<TDirectoryLookUp> {
        return std::make_unique<TCorrespondentsLookUp>(&w_, w_.Database, request);
    }, false);
    w_.text(104, "IncomDocNumEdit", QStringLiteral("Номер вхідного документа"), stOutgoingFilter, o.MainDocNumber);
    // Set up like the correspondent above: a record or a typed pattern, with the double click and
    // Ctrl+Enter as additional ways to pick.
    TLookUpEdit* outOfficial = w_.lookUps_->RecordEdit(104, "OutOfficialEdit", QStringLiteral("Посадова особа"), stOutgoingFilter, o.Official, true);
    w_.lookUps_->BindOfficials(outOfficial, true);
    w_.lookUps_->OpenCategoryOnKey(outOfficial, &o.Official, [] { return 1; });
    w_.lookUps_->PickOnRequest(outOfficial, &o.Official, fullNameOfficials, false);
    documentTypes(w_.lookUps_->RecordEdit(104, "OutDocTypeFEdit", QStringLiteral("Тип документа"), stOutgoingFilter, o.DocType, false),
                  o.DocType);
    w_.index(104, "OutSignTypeBox", QStringLiteral("Підпис"),
          {QStringLiteral("Будь-який"), QStringLiteral("Засвідчив"), QStringLiteral("Виконав"), QStringLiteral("Узгодив")},
          stOutgoingFilter, o.SignType);
    w_.period(104, "OutRegStartEdit", "OutRegStopEdit", QStringLiteral("Зареєстрований з"), to, stOutgoingFilter, o.DocRegTerm);

    TDispositiveDocFilter& d = *h->DispositiveDocFilter;
    w_.text(105, "DispDocNumEdit", QStringLiteral("Номер документа"), stDispositiveFilter, d.DocNumber);
    documentTypes(w_.lookUps_->RecordEdit(105, "DispDocTypeFEdit", QStringLiteral("Тип документа"), stDispositiveFilter, d.DocType, false),
                  d.DocType);
    w_.text(105, "DispDocContentEdit", QStringLiteral("Зміст"), stDispositiveFilter, d.DocContent);
    TLookUpEdit* dispOfficial = w_.lookUps_->RecordEdit(105, "DispOfficialEdit", QStringLiteral("Посадова особа"), stDispositiveFilter, d.Official, true);
    w_.lookUps_->BindOfficials(dispOfficial, true);
    w_.lookUps_->OpenCategoryOnKey(dispOfficial, &d.Official, [] { return 1; });
    w_.lookUps_->PickOnRequest(dispOfficial, &d.Official, fullNameOfficials, false);
    // This list has its own third entry and one entry more than the outgoing documents' list, so
    // the two cannot be replaced by a common one.
    w_.index(105, "DispSignTypeBox", QStringLiteral("Підпис"),
          {QStringLiteral("Будь-який"), QStringLiteral("Засвідчив"), QStringLiteral("Підготував"), QStringLiteral("Узгодив"),
           QStringLiteral("Контроль")},
          stDispositiveFilter, d.SignType);
    // Not yet in force is 1, in force 2, expired 4; checking the first two boxes stores 3.
    bits(105, QStringLiteral("Стан документа"),
         {{"DispNotInureBox", QStringLiteral("Не набрали чинності")}, {"DispInureBox", QStringLiteral("Чинні")},
          {"DispExpireBox", QStringLiteral("Втратили чинність")}},
         stDispositiveFilter, d.DocState);
    w_.period(105, "DispRegStartEdit", "DispRegStopEdit", QStringLiteral("Зареєстрований з"), to, stDispositiveFilter, d.DocRegTerm);

    TTasksFilter& t = *h->TasksFilter;
    // A manager can only be picked as a record; typed text is not kept as a pattern here.
    TLookUpEdit* manager = w_.lookUps_->RecordEdit(106, "TaskManagerEdit", QStringLiteral("Керівник"), stTasksFilter, t.Manager, false);
    w_.lookUps_->BindOfficials(manager, false);
    w_.lookUps_->OpenCategoryOnKey(manager, &t.Manager, [] { return 1; });
    // Built by hand because a change of class has to act on the executive's edit at once, not only
    // when the page is stored.
    auto* executiveClass = new QComboBox(w_.pages_.value(106));
    executiveClass->setObjectName(QStringLiteral("TaskExecutiveClassBox"));
    executiveClass->addItems({QStringLiteral("Виконавець"), QStringLiteral("Куратор")});
    w_.labelled(106, QString(), executiveClass);
    TLookUpEdit* executive = w_.lookUps_->RecordEdit(106, "TaskExecutiveEdit", QString(), stTasksFilter, t.Executive, false);
    // A curator is found among the officials, an executive among the executives.
    w_.lookUps_->OpenCategoryOnKey(executive, &t.Executive, [&t] { return t.ExecutiveClass == 1 ? 1 : 2; });
    // A curator is an official; the other class are the executives.
    executive->OnSelectData = [this, &t](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        // The class is read each time the look-up opens, since it may have changed after the page
        // was built. BindOfficials would fix one kind of look-up for good, so it does not fit
        // here.
        if (t.ExecutiveClass == 1) {
            auto officials = std::make_unique<TOfficialsLookUp>(&w_, w_.Database, edit);
            officials->SetUseShortName(false);
            lookUp = std::move(officials);
        } else {
            lookUp = std::make_unique<TExecutivesLookUp>(&w_, w_.Database, edit);
        }
    };
    // Showing the stored class is not a choice by the user, so the box's signals are blocked
    // meanwhile. The store function has nothing to do: the change handler below has already
    // written the class.
    w_.bind(stTasksFilter, [executiveClass, &t] {
        const QSignalBlocker blocker(executiveClass);
        executiveClass->setCurrentIndex(t.ExecutiveClass);
    }, [] { return true; });
    // A person of the other class is never kept.
    connect(executiveClass, &QComboBox::currentIndexChanged, this, [executive, &t](int classIndex) {
        // Changing from class 0 to 1 stores 1, empties the executive and refreshes its edit. The
        // comparison makes sure that the person is dropped only when the class really differs from
        // the stored one.
        if (classIndex != t.ExecutiveClass) {
            t.ExecutiveClass = classIndex;
            t.Executive.Clear(true);
            executive->UpdateText();
        }
    });
    // The captions come from a resource list, one stage per line. QStringList::value gives an
    // empty string for a missing line, so a shorter list leaves blank captions rather than
    // failing.
    QStringList stages = Csr::_strTaskStagesList.Lines();
    // The stage list is passed a second time as the hints, so each box repeats its caption as a
    // tooltip. The first line belongs to bit 0 and the seventh to bit 6, value 64.
    QGroupBox* stagesGroup = bits(106, QStringLiteral("Поточний стан"),
         {{"St00Box", stages.value(0)}, {"St01Box", stages.value(1)}, {"St02Box", stages.value(2)}, {"St03Box", stages.value(3)},
          {"St04Box", stages.value(4)}, {"St05Box", stages.value(5)}, {"St06Box", stages.value(6)}},
         stTasksFilter, t.TaskStages, stages);
    // The boxes have tooltips of their own, so this one appears over the rest of the group.
    stagesGroup->setToolTip(QStringLiteral("Відбір за поточним станом доручень"));
    w_.period(106, "TaskDateFromEdit", "TaskDateToEdit", QStringLiteral("Дата з"), to, stTasksFilter, t.TaskDate);
    w_.period(106, "TaskExecutionFromEdit", "TaskExecutionToEdit", QStringLiteral("Виконання з"), to, stTasksFilter,
           t.TaskExecuteDate);

    // Must stay after the pages are built, because the boxes are found by their object names. Each
    // pair is the first box of a group and the box that takes the focus from it; a renamed box has
    // to be renamed here too.
    for (auto [first, second] : {std::pair{"DefinitionBox", "ConsiderationBox"}, std::pair{"IncomeDefinitionBox", "IncomeExecutionBox"},
                                 std::pair{"RegisteredBox", "PreparedBox"}}) {
        QCheckBox* box = w_.Control<QCheckBox>(first);
        box->installEventFilter(this);
        enterMoves_.insert(box, w_.Control<QCheckBox>(second));
    }
}

// Handles Enter on the registered boxes only. Returning true consumes the key press, so it does
// not travel on to the dialog and press its default button; every other event takes the usual way.
bool TRegisterFilterPages::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && enterMoves_.contains(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the numeric keypad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterMoves_.value(watched)->setFocus();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
