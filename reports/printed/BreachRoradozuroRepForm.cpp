/*
 * Builds the appeals variant of the shared window. appealsKind hands the base its fixed texts and
 * codes, then the constructor creates this window's own controls, puts them into the rows the base
 * leaves open and ties the click rules. After that the base works through the three overrides:
 * SwitchBoxes pairs check boxes with bits of the parameters, and FillOwnParams and ShowOwnParams
 * carry the choice of detail there and back.
 */
#include "reports/printed/BreachRoradozuroRepForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "reports/engine/ReportDialogParts.h"
#include "reports/printed/BreachDocumentsQuery.h"
#include "platform/ResourceString.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace {

#define RS(text) ResourceString("BreachRoradozuroRepForm", text)
const ResourceString _strCaption = RS("Реєстр звернень з простроченням термінів виконання");
// The order of the lines matters, since appealsKind names the default item by number: counted from
// 0, item 10 is the last of these eleven.
const ResourceString _strDataItems = RS("Дата реєстрації звернення\nІндекс звернення\nХарактер звернення\nТип звернення\n"
                                        "Заявник\nАдреса заявника\nАдресоване\nВаріант надходження\nНадійшло від\n"
                                        "Контроль в/с організації\nВстановлена дата розгляду");
const ResourceString _strHighControl = RS(" В/с контроль ");
const ResourceString _strHighControlHint = RS("Відбір за ознакою контролю вищестоящої організації");
const ResourceString _strExists = RS("Є");
const ResourceString _strNotExists = RS("Нема");
const ResourceString _strExtended = RS("Розгорнутий реєстр");
const ResourceString _strExtendedHint = RS("Формувати розгорнутий реєстр");
const ResourceString _strObtainingHint = RS("Відбір за варіантами надходження звернень");
const ResourceString _strObtainingHeader = RS("Формування вибірки за варіантами надходження звернень");
const ResourceString _strControl = RS(" Контроль ");
const ResourceString _strControlHint = RS("Контроль по зверненнях");
const ResourceString _strMainControl = RS("Основний");
const ResourceString _strAddControl = RS("Додатковий");
const ResourceString _strDetail = RS(" Деталізація звіту ");
const ResourceString _strByAppeals = RS("Звернення");
const ResourceString _strByQuestions = RS("Питання");
#undef RS

TBreachReportForm::TKind appealsKind()
{
    // The values are matched to TKind's fields by position, so two neighbours of one type can be
    // swapped without an error from the compiler. The condition keeps kinds with at least one of
    // the three lowest bits: 12 gives 4 and stays, 8 gives 0 and drops out.
    return {"BreachRoradozuroRepForm",
            _strCaption,
            19,
            QStringLiteral("ReportParams\\BreachRoradozuro"),
            _strDataItems,
            10,
            TBreachDocParamsData::OrderingCount,
            _strObtainingHint,
            QStringLiteral("BIN_AND(COMPLAINT_KINDS,7)!=0"),
            _strObtainingHeader,
            QStringLiteral("0"),
            wcBreachRoradozuroRep,
            TBreachDocumentsQuery::rkOverdueAppeals};
}

} // namespace

TBreachRoradozuroRepForm::TBreachRoradozuroRepForm(QWidget* owner, TIBDatabase* database, bool relativeTermsMode,
                                                   TBreachDocParamsData* editedParams)
    : TBreachReportForm(owner, database, appealsKind(), relativeTermsMode, editedParams)
{
    HCExistsBox = ReportCheckBox(nullptr, "HCExistsBox", _strExists);
    HCNotExistsBox = ReportCheckBox(nullptr, "HCNotExistsBox", _strNotExists);
    ExtendedReportBox = ReportCheckBox(GroupBox, "ExtendedReportBox", _strExtended, _strExtendedHint);
    SwitchesRow->addWidget(Frame(GroupBox, "HighControlBox", _strHighControl, _strHighControlHint,
                                 {HCExistsBox, HCNotExistsBox}, true));
    SwitchesRow->addWidget(AnswersFrame);
    SwitchesRow->addWidget(ExtendedReportBox);

    MainControlBox = ReportCheckBox(nullptr, "MainControlBox", _strMainControl);
    AddControlBox = ReportCheckBox(nullptr, "AddControlBox", _strAddControl);
    RoradozuroButton = new QRadioButton(_strByAppeals);
    RoradozuroButton->setObjectName(QStringLiteral("RoradozuroButton"));
    ComplQuestionsButton = new QRadioButton(_strByQuestions);
    ComplQuestionsButton->setObjectName(QStringLiteral("ComplQuestionsButton"));
    // Qt lets radio buttons of one parent exclude each other but starts with none checked, so one
    // is chosen here.
    RoradozuroButton->setChecked(true);
    KindsRow->addWidget(Frame(GroupBox, "ControlBox", _strControl, _strControlHint, {MainControlBox, AddControlBox}, false));
    KindsRow->addWidget(Frame(GroupBox, "DetailBox", _strDetail, _strDetail, {RoradozuroButton, ComplQuestionsButton}, false));

    // An appeals register needs at least one executive kind and one control kind.
    const auto keepExecutive = [this](TLazyCheckBox* unchecked, TLazyCheckBox* next) {
        KeepOneChecked(unchecked, next, {MainExecutiveBox, AccomplicesBox, NotifyExecutivesBox});
    };
    // The successors form a ring: main, accomplices, notified, main. If only the accomplices are
    // checked and the user unchecks them, the notified get the check. The signal is clicked, which
    // setChecked doesn't emit, so values set by code don't set the rule off.
    connect(MainExecutiveBox, &QCheckBox::clicked, this, [=, this] { keepExecutive(MainExecutiveBox, AccomplicesBox); });
    connect(AccomplicesBox, &QCheckBox::clicked, this, [=, this] { keepExecutive(AccomplicesBox, NotifyExecutivesBox); });
    connect(NotifyExecutivesBox, &QCheckBox::clicked, this, [=, this] { keepExecutive(NotifyExecutivesBox, MainExecutiveBox); });
    // With two boxes each is the other's successor.
    connect(MainControlBox, &QCheckBox::clicked, this,
            [this] { KeepOneChecked(MainControlBox, AddControlBox, {MainControlBox, AddControlBox}); });
    connect(AddControlBox, &QCheckBox::clicked, this,
            [this] { KeepOneChecked(AddControlBox, MainControlBox, {MainControlBox, AddControlBox}); });
    MainControlBox->setChecked(true);
    // Comes last because the overrides use the controls created above. Virtual calls made from
    // here reach this class's versions; from the base constructor they would reach the base's own.
    FinishConstruction();
}

std::vector<std::pair<TLazyCheckBox*, std::int32_t>> TBreachRoradozuroRepForm::SwitchBoxes() const
{
    std::vector<std::pair<TLazyCheckBox*, std::int32_t>> boxes = TBreachReportForm::SwitchBoxes();
    // Each mask must stay apart from the others, the base's included, or two boxes would drive one
    // switch. All five checked give 0x0986.
    boxes.insert(boxes.end(), {{HCExistsBox, 0x0080},
                               {HCNotExistsBox, 0x0100},
                               {MainControlBox, 0x0002},
                               {AddControlBox, 0x0004},
                               {ExtendedReportBox, 0x0800}});
    return boxes;
}

void TBreachRoradozuroRepForm::FillOwnParams() { Params.SetByQuestions(ComplQuestionsButton->isChecked()); }

// Checks the wanted button instead of unchecking the other: Qt clears the second one of an
// exclusive pair by itself.
void TBreachRoradozuroRepForm::ShowOwnParams()
{
    (Params.GetByQuestions() ? ComplQuestionsButton : RoradozuroButton)->setChecked(true);
}
