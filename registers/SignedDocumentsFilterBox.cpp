#include "registers/SignedDocumentsFilterBox.h"

#include "filters/CategoryItemsHandbook.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Variantservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/CategoryLookUps.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>

#include <memory>
#include <utility>

namespace {

constexpr int kOfficialsKind = 1;

const QRegularExpression& numberPattern()
{
    static const QRegularExpression pattern(QStringLiteral("[0-9_% ]*"));
    return pattern;
}

} // namespace

TSignedDocumentsFilterBox::TSignedDocumentsFilterBox(TDBExtForm& window, std::function<TTerm&()> term)
    : TRegisterFilterBox(window), term_(std::move(term))
{
}

bool TSignedDocumentsFilterBox::NumberKeyAccepted(const QString& text)
{
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(numberPattern().pattern()));
    return whole.match(text).hasMatch();
}

QGridLayout* TSignedDocumentsFilterBox::makeBox(const QString& caption)
{
    return TRegisterFilterBox::makeBox(caption, "FilterBox");
}

void TSignedDocumentsFilterBox::shape(QWidget* control, const char* name, const QString& hint, int width) const
{
    control->setObjectName(QString::fromLatin1(name));
    control->setToolTip(hint);
    if (width > 0)
        control->setMaximumWidth(window_.ScaleValue(width));
}

void TSignedDocumentsFilterBox::makeTermEdits()
{
    const QString termHint = QStringLiteral("Ctrl+Shift+T – фільтр за терміном реєстрації");
    TermStartEdit = makeDateEdit("TermStartEdit", termHint);
    TermStopEdit = makeDateEdit("TermStopEdit", termHint);
    for (TLazyEdit* e : {TermStartEdit, TermStopEdit})
        e->setAlignment(Qt::AlignCenter);
    DocNumEdit = makeEdit("DocNumEdit", QStringLiteral("Ctrl+Shift+N – фільтр за номером документа"), 80);
    DocNumEdit->setValidator(new QRegularExpressionValidator(numberPattern(), DocNumEdit));
}

void TSignedDocumentsFilterBox::makeContentEdit()
{
    ContentEdit = named(new TLazyEdit(Box), "ContentEdit", QStringLiteral("Ctrl+Shift+С – фільтр за змістом документа"), 0);
    ContentEdit->setText(QStringLiteral("%"));
}

TLookUpEdit* TSignedDocumentsFilterBox::makeLookUpEdit(const char* name, const QString& hint)
{
    auto* e = named(new TLookUpEdit(Box), name, hint, 0);
    e->SetDefaultText(QStringLiteral("%"));
    e->SetEditorEnabled(true);
    return e;
}

void TSignedDocumentsFilterBox::makeOfficialEdit()
{
    OfficialEdit = makeLookUpEdit("OfficialEdit", QStringLiteral("Посадова особа"));
    OfficialEdit->SetButtonWidth(0);
    OfficialEdit->SetTypedTextSearch(true);
}

void TSignedDocumentsFilterBox::makeSignTypeBox(const QStringList& types)
{
    SignTypeBox = named(new TLazyComboBox(Box, TComboStyle::DropDownList), "SignTypeBox", QStringLiteral("Підпис"), 110);
    SignTypeBox->addItems(types);
    SignTypeBox->setCurrentIndex(0);
}

void TSignedDocumentsFilterBox::makeTools()
{
    FindButton = makeTool("FindButton");
    ClearFilterButton = makeTool("ClearFilterButton");
    AdvFilteringButton = makeTool("AdvFilteringButton");
}

void TSignedDocumentsFilterBox::addTermRow(QGridLayout* grid)
{
    addDateAndNumberRow(grid, TermStartEdit, TermStopEdit, DocNumEdit);
}

void TSignedDocumentsFilterBox::addOfficialRow(QGridLayout* grid, int row)
{
    grid->addWidget(makeLabel(QStringLiteral("Посадова особа")), row, 0);
    auto* official = new QHBoxLayout;
    official->addWidget(OfficialEdit, 1);
    official->addWidget(makeLabel(QStringLiteral("Підпис")));
    official->addWidget(SignTypeBox);
    grid->addLayout(official, row, 1, 1, 7);
}

void TSignedDocumentsFilterBox::bindTermChecks()
{
    for (auto [e, start] : {std::pair{TermStartEdit, true}, std::pair{TermStopEdit, false}}) {
        e->OnCanSetNextControl = [this, e = e, start = start](QObject*, bool& canSet) {
            TTerm& term = term_();
            canSet = checkDate(e, start ? term.StartTerm : term.StopTerm);
        };
    }
}

void TSignedDocumentsFilterBox::bindOfficial(TVariantLookUpData& official, std::int32_t accessMask)
{
    bindHandbookEdit(OfficialEdit, official, kOfficialsKind, [accessMask](TDBExtForm* form, TLookUpEdit* e) {
        auto officials = std::make_unique<TOfficialsLookUp>(form, form->Database, e);
        officials->SetUseShortName(false);
        officials->AccessMask = accessMask;
        return std::unique_ptr<TDirectoryLookUp>(std::move(officials));
    });
}

void TSignedDocumentsFilterBox::bindHandbookEdit(TLookUpEdit* edit, TVariantLookUpData& value, std::int32_t kind,
                                                 const TMakeLookUp& make)
{
    edit->SetData(&value);
    TDBExtForm* form = &window_;
    edit->OnSelectData = [form, make](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = make(form, e);
    };
    edit->OnLookUpDirectory = [form, kind](TLookUpEditData* data) {
        OpenCategoryItemsHandbook(form, kind, data ? data->Key : Variant());
    };
}

void TSignedDocumentsFilterBox::readCommon(QString& number, QString& content, TVariantLookUpData& official,
                                           std::int32_t& signType)
{
    number = DocNumEdit->text().trimmed();
    content = ContentEdit->text().trimmed();
    // A name typed without a choice is searched as it is.
    if (official.Key.IsEmptyOrNull())
        official.SetValue(0, Variant(OfficialEdit->text().trimmed()));
    signType = qMax(0, SignTypeBox->currentIndex());
}

bool TSignedDocumentsFilterBox::readTerm(TTerm& term)
{
    return checkDate(TermStartEdit, term.StartTerm) && checkDate(TermStopEdit, term.StopTerm);
}

void TSignedDocumentsFilterBox::showCommon(const TTerm& term, const QString& number, const QString& content,
                                           std::int32_t signType, const TVariantLookUpData& official)
{
    term.ShowDates(TermStartEdit, TermStopEdit);
    DocNumEdit->setText(number);
    ContentEdit->setText(content);
    SignTypeBox->setCurrentIndex(signType >= 0 && signType < SignTypeBox->count() ? signType : 0);
    OfficialEdit->UpdateText(VarToStrDef(official.GetValue(0), QString()));
}

void TSignedDocumentsFilterBox::enableOfficial(bool enabled)
{
    OfficialEdit->setEnabled(enabled);
    SignTypeBox->setEnabled(OfficialEdit->isEnabled());
}
