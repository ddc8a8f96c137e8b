#include "documents/outgoing/register/OutgoingDocumentsFilterBox.h"

#include "filters/CategoryItemsHandbook.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/foundation/Variantservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "platform/ResourceString.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <memory>
#include <utility>

namespace {

#define RS(text) ResourceString("OutgoingDocAccounting", text)
const ResourceString _strFilterBox = RS("Фільтр");
const ResourceString _strSignTypes = RS("Будь-який\r\nЗасвідчив\r\nПідготував\r\nУзгодив");
#undef RS

constexpr int kCorrespondentsKind = 6;
constexpr int kOfficialsKind = 1;
constexpr unsigned kOfficialsAccessMask = 0x100;

const QRegularExpression& numberPattern()
{
    static const QRegularExpression pattern(QStringLiteral("[0-9_% ]*"));
    return pattern;
}

} // namespace

TOutgoingDocumentsFilterBox::TOutgoingDocumentsFilterBox(TDBExtForm& window, std::function<TOutgoingDocFilter&()> filter)
    : window_(window), filter_(std::move(filter))
{
    build();
}

bool TOutgoingDocumentsFilterBox::NumberKeyAccepted(const QString& text)
{
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(numberPattern().pattern()));
    return whole.match(text).hasMatch();
}

void TOutgoingDocumentsFilterBox::build()
{
    Box = new QGroupBox(_strFilterBox);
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
    DocNumEdit->setValidator(new QRegularExpressionValidator(numberPattern(), DocNumEdit));
    MainDocNumEdit = edit(new TLazyEdit(Box), "MainDocNumEdit",
                          QStringLiteral("Ctrl+Shift+D – фільтр за номером вхідного документа"), 120);
    ContentEdit = edit(new TLazyEdit(Box), "ContentEdit", QStringLiteral("Ctrl+Shift+С – фільтр за змістом документа"), 0);
    ContentEdit->setText(QStringLiteral("%"));
    CorrespondentEdit = edit(new TLookUpEdit(Box), "CorrespondentEdit", QStringLiteral("Кореспондент"), 0);
    OfficialEdit = edit(new TLookUpEdit(Box), "OfficialEdit", QStringLiteral("Посадова особа"), 0);
    for (TLookUpEdit* e : {CorrespondentEdit, OfficialEdit}) {
        e->SetDefaultText(QStringLiteral("%"));
        e->SetButtonWidth(0);
        e->SetEditorEnabled(true);
    }
    SignTypeBox = edit(new TLazyComboBox(Box), "SignTypeBox", QStringLiteral("Підпис"), 110);
    SignTypeBox->addItems(_strSignTypes.Lines());
    SignTypeBox->setCurrentIndex(0);

    grid->addWidget(label(QStringLiteral("Дата з")), 0, 0);
    grid->addWidget(TermStartEdit, 0, 1);
    grid->addWidget(label(QStringLiteral("по")), 0, 2);
    grid->addWidget(TermStopEdit, 0, 3);
    grid->addWidget(label(QStringLiteral("Номер")), 0, 4);
    grid->addWidget(DocNumEdit, 0, 5);
    grid->addWidget(label(QStringLiteral("Вхідний документ")), 0, 6);
    grid->addWidget(MainDocNumEdit, 0, 7);
    grid->addWidget(label(QStringLiteral("Зміст")), 1, 0);
    grid->addWidget(ContentEdit, 1, 1, 1, 7);
    grid->addWidget(label(QStringLiteral("Кореспондент")), 2, 0);
    grid->addWidget(CorrespondentEdit, 2, 1, 1, 7);
    grid->addWidget(label(QStringLiteral("Посадова особа")), 3, 0);
    auto* official = new QHBoxLayout;
    official->addWidget(OfficialEdit, 1);
    official->addWidget(label(QStringLiteral("Підпис")));
    official->addWidget(SignTypeBox);
    grid->addLayout(official, 3, 1, 1, 7);

    const auto tool = [this](const char* name) {
        auto* b = new QToolButton(Box);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(window_.ScaleValue(26), window_.ScaleValue(26));
        return b;
    };
    FindButton = tool("FindButton");
    ClearFilterButton = tool("ClearFilterButton");
    AdvFilteringButton = tool("AdvFilteringButton");
    auto* tools = new QVBoxLayout;
    for (QToolButton* b : {FindButton, ClearFilterButton, AdvFilteringButton})
        tools->addWidget(b);
    tools->addStretch();
    grid->addLayout(tools, 0, 8, 4, 1, Qt::AlignTop | Qt::AlignRight);
    grid->setColumnStretch(7, 1);

    for (auto [e, start] : {std::pair{TermStartEdit, true}, std::pair{TermStopEdit, false}}) {
        e->OnCanSetNextControl = [this, e = e, start = start](QObject*, bool& canSet) {
            TTerm& term = filter_().DocRegTerm;
            canSet = checkDate(e, start ? term.StartTerm : term.StopTerm, false);
        };
    }
}

void TOutgoingDocumentsFilterBox::Bind()
{
    TOutgoingDocFilter& f = filter_();
    CorrespondentEdit->SetData(&f.Correspondent);
    OfficialEdit->SetData(&f.Official);
    TDBExtForm* form = &window_;
    // The correspondents are not restricted by rights; the officials are, by full names.
    CorrespondentEdit->OnSelectData = [form](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TCorrespondentsLookUp>(form, form->Database, e);
    };
    OfficialEdit->OnSelectData = [form](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto officials = std::make_unique<TOfficialsLookUp>(form, form->Database, e);
        officials->SetUseShortName(false);
        officials->AccessMask = kOfficialsAccessMask;
        lookUp = std::move(officials);
    };
    CorrespondentEdit->OnLookUpDirectory = [form](TLookUpEditData* data) {
        OpenCategoryItemsHandbook(form, kCorrespondentsKind, data ? data->Key : Variant());
    };
    OfficialEdit->OnLookUpDirectory = [form](TLookUpEditData* data) {
        OpenCategoryItemsHandbook(form, kOfficialsKind, data ? data->Key : Variant());
    };
}

bool TOutgoingDocumentsFilterBox::checkDate(TLazyEdit* edit, double& date, bool silent)
{
    return CheckDateEdit(&window_, edit, &date, TAllowEmpty::Yes, nullptr, TClearTime::Yes, nullptr,
                         silent ? TSilent::Yes : TSilent::No);
}

void TOutgoingDocumentsFilterBox::SetDateMask(const QString& mask)
{
    for (TLazyEdit* edit : {TermStartEdit, TermStopEdit})
        edit->SetEditMask(mask);
}

bool TOutgoingDocumentsFilterBox::Read(TOutgoingDocFilter& f)
{
    f.DocNumber = DocNumEdit->text().trimmed();
    f.DocContent = ContentEdit->text().trimmed();
    f.MainDocNumber = MainDocNumEdit->text().trimmed();
    // A name typed without a choice is searched as it is.
    for (auto [edit, data] : {std::pair{CorrespondentEdit, &f.Correspondent}, std::pair{OfficialEdit, &f.Official}})
        if (data->Key.IsEmptyOrNull())
            data->SetValue(0, Variant(edit->text().trimmed()));
    f.SignType = qMax(0, SignTypeBox->currentIndex());
    return checkDate(TermStartEdit, f.DocRegTerm.StartTerm, false) && checkDate(TermStopEdit, f.DocRegTerm.StopTerm, false);
}

void TOutgoingDocumentsFilterBox::Show(const TOutgoingDocFilter& f)
{
    f.DocRegTerm.ShowDates(TermStartEdit, TermStopEdit);
    DocNumEdit->setText(f.DocNumber);
    MainDocNumEdit->setText(f.MainDocNumber);
    ContentEdit->setText(f.DocContent);
    SignTypeBox->setCurrentIndex(f.SignType >= 0 && f.SignType < SignTypeBox->count() ? f.SignType : 0);
    CorrespondentEdit->UpdateText(VarToStrDef(f.Correspondent.GetValue(0), QString()));
    OfficialEdit->UpdateText(VarToStrDef(f.Official.GetValue(0), QString()));
    const TComplexOutDocFilter& e = f.ExtendedFilter;
    CorrespondentEdit->setEnabled(!e.Correspondents.HasSelection());
    ContentEdit->setEnabled(!e.DocContent.HasSelection());
    OfficialEdit->setEnabled(!e.Affirmations.HasSelection() && !e.Executives.HasSelection()
                             && !e.Adjustments.HasSelection());
    SignTypeBox->setEnabled(OfficialEdit->isEnabled());
}
