#include "documents/dispositive/DispositiveDocumentsFilterBox.h"

#include "filters/CategoryItemsHandbook.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "platform/ResourceString.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>

#include <memory>
#include <utility>

namespace {

#define RS(text) ResourceString("DispositiveDocAccounting", text)
const ResourceString _strDispFilterBox = RS("Фільтр");
const ResourceString _strDispSignTypes = RS("Будь-який\r\nЗасвідчив\r\nПідготував\r\nУзгодив\r\nКонтроль");
#undef RS

constexpr int kDocTypesKind = 7;
constexpr int kOfficialsKind = 1;
constexpr unsigned kOfficialsAccessMask = 0x100;

} // namespace

TDispositiveDocumentsFilterBox::TDispositiveDocumentsFilterBox(TDBExtForm& window,
                                                               std::function<TDispositiveDocFilter&()> filter)
    : window_(window), filter_(std::move(filter))
{
    build();
}

void TDispositiveDocumentsFilterBox::build()
{
    Box = new QGroupBox(_strDispFilterBox);
    Box->setObjectName(QStringLiteral("FilterBox"));
    auto* grid = new QGridLayout(Box);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(2);
    const auto edit = [this](auto* e, const char* name, const QString& hint, int width) {
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        if (width > 0)
            e->setMaximumWidth(window_.ScaleValue(width));
        return e;
    };
    const auto label = [this](const QString& text) { return new QLabel(text, Box); };
    const QString termHint = QStringLiteral("Ctrl+Shift+T – фільтр за терміном реєстрації");
    TermStartEdit = edit(new TLazyEdit(Box), "TermStartEdit", termHint, 80);
    TermStopEdit = edit(new TLazyEdit(Box), "TermStopEdit", termHint, 80);
    for (TLazyEdit* e : {TermStartEdit, TermStopEdit})
        e->setAlignment(Qt::AlignCenter);
    DocNumEdit = edit(new TLazyEdit(Box), "DocNumEdit", QStringLiteral("Ctrl+Shift+N – фільтр за номером документа"), 80);
    DocNumEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9_% ]*")), DocNumEdit));
    DocTypeEdit = edit(new TLookUpEdit(Box), "DocTypeEdit", QStringLiteral("Тип"), 0);
    DocTypeEdit->SetButtonWidth(window_.ScaleValue(15));
    OfficialEdit = edit(new TLookUpEdit(Box), "OfficialEdit", QStringLiteral("Посадова особа"), 0);
    OfficialEdit->SetButtonWidth(0);
    for (TLookUpEdit* e : {DocTypeEdit, OfficialEdit}) {
        e->SetDefaultText(QStringLiteral("%"));
        e->SetEditorEnabled(true);
    }
    SignTypeBox = edit(new TLazyComboBox(Box), "SignTypeBox", QStringLiteral("Підпис"), 110);
    SignTypeBox->addItems(_strDispSignTypes.Lines());
    SignTypeBox->setCurrentIndex(0);
    ContentEdit = edit(new TLazyEdit(Box), "ContentEdit", QStringLiteral("Ctrl+Shift+С – фільтр за змістом документа"), 0);
    ContentEdit->setText(QStringLiteral("%"));

    // The three states, each beside the picture of its state in a raised frame.
    auto* states = new QFrame(Box);
    states->setObjectName(QStringLiteral("StatesFrame"));
    states->setFrameShape(QFrame::StyledPanel);
    states->setFrameShadow(QFrame::Raised);
    auto* row = new QHBoxLayout(states);
    row->setContentsMargins(4, 0, 4, 0);
    const auto state = [&](const char* name, const QString& hint, QStyle::StandardPixmap icon) {
        auto* picture = new QLabel(states);
        // The style's pictures are read from their files once, not with every window.
        picture->setPixmap(StandardCommandIcon(Box, icon).pixmap(window_.ScaleValue(16)));
        picture->setToolTip(hint);
        auto* box = new QCheckBox(states);
        box->setObjectName(QString::fromLatin1(name));
        box->setToolTip(hint);
        row->addWidget(box);
        row->addWidget(picture);
        return box;
    };
    NotInureBox = state("NotInureBox", QStringLiteral("Не набрали чинності"), QStyle::SP_MessageBoxInformation);
    InureBox = state("InureBox", QStringLiteral("Чинні"), QStyle::SP_DialogApplyButton);
    ExpireBox = state("ExpireBox", QStringLiteral("Втратили чинність"), QStyle::SP_DialogCancelButton);
    for (QCheckBox* b : {NotInureBox, InureBox, ExpireBox})
        QObject::connect(b, &QCheckBox::toggled, Box, [this, b](bool on) {
            if (!on)
                keepOneState(b);
        });

    grid->addWidget(label(QStringLiteral("Дата з")), 0, 0);
    grid->addWidget(TermStartEdit, 0, 1);
    grid->addWidget(label(QStringLiteral("по")), 0, 2);
    grid->addWidget(TermStopEdit, 0, 3);
    grid->addWidget(label(QStringLiteral("Номер")), 0, 4);
    grid->addWidget(DocNumEdit, 0, 5);
    grid->addWidget(label(QStringLiteral("Тип")), 0, 6);
    grid->addWidget(DocTypeEdit, 0, 7);
    grid->addWidget(label(QStringLiteral("Посадова особа")), 1, 0);
    auto* official = new QHBoxLayout;
    official->addWidget(OfficialEdit, 1);
    official->addWidget(label(QStringLiteral("Підпис")));
    official->addWidget(SignTypeBox);
    grid->addLayout(official, 1, 1, 1, 7);
    grid->addWidget(label(QStringLiteral("Зміст")), 2, 0);
    auto* content = new QHBoxLayout;
    content->addWidget(ContentEdit, 1);
    content->addWidget(states);
    grid->addLayout(content, 2, 1, 1, 7);

    const auto tool = [this](const char* name) {
        auto* b = new QToolButton(Box);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(window_.ScaleValue(26), window_.ScaleValue(26));
        return b;
    };
    FindButton = tool("FindButton");
    ClearFilterButton = tool("ClearFilterButton");
    AdvFilteringButton = tool("AdvFilteringButton");
    auto* tools = new QHBoxLayout;
    for (QToolButton* b : {FindButton, ClearFilterButton, AdvFilteringButton})
        tools->addWidget(b);
    grid->addLayout(tools, 0, 8, 1, 1, Qt::AlignTop | Qt::AlignRight);
    grid->setColumnStretch(7, 1);

    for (auto [e, start] : {std::pair{TermStartEdit, true}, std::pair{TermStopEdit, false}}) {
        e->OnCanSetNextControl = [this, e = e, start = start](QObject*, bool& canSet) {
            TTerm& term = filter_().DocRegTerm;
            canSet = checkDate(e, start ? term.StartTerm : term.StopTerm);
        };
    }
}

void TDispositiveDocumentsFilterBox::keepOneState(QCheckBox* unticked)
{
    if (States() != 0)
        return;
    QCheckBox* next = unticked == NotInureBox ? InureBox : unticked == InureBox ? ExpireBox : NotInureBox;
    next->setChecked(true);
}

int TDispositiveDocumentsFilterBox::States() const
{
    return (NotInureBox->isChecked() ? 1 : 0) | (InureBox->isChecked() ? 2 : 0) | (ExpireBox->isChecked() ? 4 : 0);
}

void TDispositiveDocumentsFilterBox::Bind()
{
    TDispositiveDocFilter& f = filter_();
    DocTypeEdit->SetData(&f.DocType);
    OfficialEdit->SetData(&f.Official);
    TDBExtForm* form = &window_;
    DocTypeEdit->OnSelectData = [form](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TDocumentTypesLookUp>(form, form->Database, e);
    };
    OfficialEdit->OnSelectData = [form](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto officials = std::make_unique<TOfficialsLookUp>(form, form->Database, e);
        officials->SetUseShortName(false);
        officials->AccessMask = kOfficialsAccessMask;
        lookUp = std::move(officials);
    };
    DocTypeEdit->OnLookUpDirectory = [form](TLookUpEditData* data) {
        OpenCategoryItemsHandbook(form, kDocTypesKind, data ? data->Key : Variant());
    };
    OfficialEdit->OnLookUpDirectory = [form](TLookUpEditData* data) {
        OpenCategoryItemsHandbook(form, kOfficialsKind, data ? data->Key : Variant());
    };
}

bool TDispositiveDocumentsFilterBox::checkDate(TLazyEdit* edit, double& date)
{
    return CheckDateEdit(&window_, edit, &date, TAllowEmpty::Yes, nullptr, TClearTime::Yes, nullptr, TSilent::No);
}

void TDispositiveDocumentsFilterBox::SetDateMask(const QString& mask)
{
    for (TLazyEdit* edit : {TermStartEdit, TermStopEdit})
        edit->SetEditMask(mask);
}

bool TDispositiveDocumentsFilterBox::Read(TDispositiveDocFilter& f)
{
    f.DocNumber = DocNumEdit->text().trimmed();
    f.DocContent = ContentEdit->text().trimmed();
    f.DocState = std::uint8_t(States());
    // A name typed without a choice is searched as it is.
    if (f.Official.Key.IsEmptyOrNull())
        f.Official.SetValue(0, Variant(OfficialEdit->text().trimmed()));
    f.SignType = qMax(0, SignTypeBox->currentIndex());
    return checkDate(TermStartEdit, f.DocRegTerm.StartTerm) && checkDate(TermStopEdit, f.DocRegTerm.StopTerm);
}

void TDispositiveDocumentsFilterBox::Show(const TDispositiveDocFilter& f)
{
    f.DocRegTerm.ShowDates(TermStartEdit, TermStopEdit);
    DocNumEdit->setText(f.DocNumber);
    ContentEdit->setText(f.DocContent);
    SignTypeBox->setCurrentIndex(f.SignType >= 0 && f.SignType < SignTypeBox->count() ? f.SignType : 0);
    DocTypeEdit->UpdateText();
    OfficialEdit->UpdateText(VarToStrDef(f.Official.GetValue(0), QString()));
    const QSignalBlocker a(NotInureBox), b(InureBox), c(ExpireBox);
    const int states = (f.DocState & 7) == 0 ? 7 : (f.DocState & 7);
    NotInureBox->setChecked(states & 1);
    InureBox->setChecked(states & 2);
    ExpireBox->setChecked(states & 4);
    const TComplexDispDocFilter& e = f.ExtendedFilter;
    DocTypeEdit->setEnabled(!e.DocTypes.HasSelection());
    ContentEdit->setEnabled(!e.DocContent.HasSelection());
    OfficialEdit->setEnabled(!e.Affirmations.HasSelection() && !e.Executives.HasSelection()
                             && !e.Adjustments.HasSelection() && !e.Control.HasSelection());
    SignTypeBox->setEnabled(OfficialEdit->isEnabled());
}
