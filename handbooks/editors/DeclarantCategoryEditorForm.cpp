/*
 * Edits one record of either of two handbooks in the same dialog, with a constant table per
 * handbook supplying what differs. The constructor builds the window and then puts the record into
 * the edits; takeOver() goes the other way and stores each entry in data_ once it has passed its
 * check. The duplicate checks come last because they take their values from data_, not from the
 * edits. CountText() writes the SQL and taken() binds it, so the two must agree on which
 * parameters exist. The SQL built here only counts records.
 */
#include "handbooks/editors/DeclarantCategoryEditorForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "handbooks/editors/ListRecordEditorTexts.h"
#include "lookups/ListLookUps.h"
#include "platform/Format.h"
#include "platform/IBQuery.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Categoryrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Esr.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using rz::editors::RefuseEntry;
using rz::editors::RequireText;

namespace {


// What the two handbooks do not share.
struct THandbookTexts {
    // The two tables below fill this struct by position, so a field added, removed or moved here
    // needs the same change in both. The texts are references to the resource strings, not copies.
    const ResourceString& Edit;
    const ResourceString& Add;
    const ResourceString& Box;
    const ResourceString& FullNameHint;
    const ResourceString& ShortNameHint;
    const ResourceString& CodeHint;
    // The longest short name the edit takes: 10 characters for a category, 14 for a social status.
    int ShortNameLength;
    const ResourceString& EmptyFullName;   // EM1
    const ResourceString& NameTaken;       // EM2
    const ResourceString& EmptyShortName;  // EM3
    const ResourceString& EmptyCode;       // EM4
    const ResourceString& CodeTaken;       // EM5
    // The view and column names are pasted into the SQL of CountText(), because a query parameter
    // can carry a value but not an identifier.
    const char* View;
    const char* IdColumn;
    const char* NameColumn;
    const char* CodeColumn;
    int WindowCode;
};

const THandbookTexts kCategories{Esr::_strDeclarantCategoriesEC, Esr::_strDeclarantCategoriesAC,
                                 Shsr::_strDeclarantCategories, Lresr::_strCategoryFullNameHint,
                                 Lresr::_strCategoryShortNameHint, Lresr::_strCategoryCodeHint, 10,
                                 Esr::_strDeclarantCategoriesEM1, Esr::_strDeclarantCategoriesEM2,
                                 Esr::_strDeclarantCategoriesEM3, Esr::_strDeclarantCategoriesEM4,
                                 Esr::_strDeclarantCategoriesEM5, "DECLARANT_CATEGORIES_VIEW", "DECLARANT_CATEGORY_ID",
                                 "CATEGORY_FULL_NAME", "DECLARANT_CATEGORY_CODE", wcDeclarantCategories};
const THandbookTexts kStatuses{Esr::_strSocialStatusEC, Esr::_strSocialStatusAC, Shsr::_strSocialStatus,
                               Shsr::_strSocialStatusesNCHH, Shsr::_strSocialStatusesCodeSNCHH,
                               Shsr::_strSocialStatusesCodeCHH, 14, Esr::_strSocialStatusEM1,
                               Esr::_strSocialStatusEM2, Esr::_strSocialStatusEM3, Esr::_strSocialStatusEM4,
                               Esr::_strSocialStatusEM5, "DECLARANT_SOCIAL_STATUSES_VIEW",
                               "DECLARANT_SOCIAL_STATUS_ID", "SOCIAL_STATUS_NAME", "SOCIAL_STATUS_CODE",
                               wcDeclarantSocialStatuses};

// Both tables live as long as the program, so a caller may keep the reference.
const THandbookTexts& texts(bool status) { return status ? kStatuses : kCategories; }

} // namespace

TDeclarantCategoryEditorForm::TDeclarantCategoryEditorForm(TDeclarantCategoryData& data, QWidget* owner,
                                                           TIBDatabase* database, TIBTransaction* transaction)
    : TRecordEditorForm(data, owner, database, transaction), data_(data)
{
    setObjectName(QStringLiteral("DeclarantCategoryEditorForm"));
    // taken() runs both counts, by name and by code, on this one query.
    checkQuery_ = rz::editors::CreateCheckQuery(this);
    buildWindow();
    const THandbookTexts& t = texts(isStatus());
    // A record that already has an id is being edited; one without is new.
    setWindowTitle(data_.HasId() ? t.Edit : t.Add);
    // The masks are set before showData() fills the edits, so the dates arrive in edits that
    // already have their mask.
    if (GetApplicationSettings().DateMaskedEdit) {
        StartTermEdit->SetEditMask(DateEditMask);
        StopTermEdit->SetEditMask(DateEditMask);
    }
    showData();
}

// showData() may have given the edit a pointer into the caller's record. The child widgets are
// destroyed after this body, by the base class, so the link is cut here first.
TDeclarantCategoryEditorForm::~TDeclarantCategoryEditorForm() { SocialStatusEdit->SetData(nullptr); }

// Kind 1 is a social status; any other value is treated as a category.
bool TDeclarantCategoryEditorForm::isStatus() const { return data_.RecordKind == 1; }

void TDeclarantCategoryEditorForm::buildWindow()
{
    const THandbookTexts& t = texts(isStatus());
    SetBorderStyle(bsDialog);
    CategoryBox = new QGroupBox(t.Box, this);
    CategoryBox->setObjectName(QStringLiteral("CategoryBox"));
    const auto lazy = [this](const char* name, const QString& hint, int maxLength, bool centred) {
        return rz::editors::NewEdit(CategoryBox, name, hint, maxLength, centred);
    };
    FullNameEdit = lazy("FullNameEdit", t.FullNameHint, 60, false);
    ShortNameEdit = lazy("ShortNameEdit", t.ShortNameHint, t.ShortNameLength, false);
    CodeEdit = lazy("CodeEdit", t.CodeHint, 3, true);
    // The duplicate check does not depend on this: it compares codes in upper case on both sides.
    rz::editors::TypeInCapitals(CodeEdit);
    // Built for both kinds, though a social status hides it: the tab chain, the handlers below and
    // the destructor use the pointer without a test.
    SocialStatusEdit = new TLookUpEdit(CategoryBox);
    SocialStatusEdit->setObjectName(QStringLiteral("SocialStatusEdit"));
    SocialStatusEdit->setToolTip(Lresr::_strCategorySocialStatusHint);
    SocialStatusEdit->SetDefaultText(QStringLiteral("%"));
    StartTermEdit = lazy("StartTermEdit", Lresr::_strStartTermHint, 10, true);
    StopTermEdit = lazy("StopTermEdit", Lresr::_strStopTermHint, 10, true);
    // The sample text has eleven characters, one more than the ten the edit takes, so a full date
    // such as 31.12.2024 fits with some room to spare.
    for (TLazyEdit* edit : {StartTermEdit, StopTermEdit})
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + ScaleValue(12));

    const auto label = [this](const QString& caption, QWidget* buddy) {
        return BuddyLabel(CategoryBox, caption, buddy);
    };
    auto* grid = new QGridLayout(CategoryBox);
    grid->addWidget(label(Lresr::_strFullName, FullNameEdit), 0, 0, 1, 2);
    grid->addWidget(FullNameEdit, 1, 0, 1, 2);
    grid->addWidget(label(Lresr::_strShortName, ShortNameEdit), 2, 0);
    grid->addWidget(label(Lresr::_strCode, CodeEdit), 2, 1);
    grid->addWidget(ShortNameEdit, 3, 0);
    grid->addWidget(CodeEdit, 3, 1);
    SocialStatusLabel = label(Lresr::_strSocialStatusLabel, SocialStatusEdit);
    grid->addWidget(SocialStatusLabel, 4, 0, 1, 2);
    grid->addWidget(SocialStatusEdit, 5, 0, 1, 2);
    // The period has a row layout of its own across both columns, so its edits do not follow the 3
    // to 1 split of the grid.
    auto* term = new QHBoxLayout;
    term->addWidget(label(Lresr::_strTermFrom, StartTermEdit));
    term->addWidget(StartTermEdit);
    term->addWidget(label(Lresr::_strTermTo, StopTermEdit));
    term->addWidget(StopTermEdit);
    grid->addLayout(term, 6, 0, 1, 2);
    // Row 7 is empty and takes the spare height, which keeps the rows above it together.
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    ChainTabOrder({FullNameEdit, ShortNameEdit, CodeEdit, SocialStatusEdit, StartTermEdit, StopTermEdit});

    TakeCommitCancel(this, rz::editors::PlaceBoxAndButtons(this, CategoryBox));
    // A social status has no status of its own: the period row takes the status row's place.
    SocialStatusLabel->setVisible(!isStatus());
    SocialStatusEdit->setVisible(!isStatus());
    // Hiding the status row changes the height the layout asks for. It is brought up to date
    // before sizeHint() is read, so the window of a social status has no gap for the hidden row.
    layout()->activate();
    resize(ScaleValue(400), sizeHint().height());

    // This handler and the next two make the same checks as takeOver(), which repeats them because
    // the user may accept without having passed through every edit.
    FullNameEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = RequireText(this, FullNameEdit, texts(isStatus()).EmptyFullName);
    };
    ShortNameEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = RequireText(this, ShortNameEdit, texts(isStatus()).EmptyShortName);
    };
    CodeEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = RequireText(this, CodeEdit, texts(isStatus()).EmptyCode);
    };
    rz::editors::CheckTermOnEnter(this, StartTermEdit, StopTermEdit, data_.USED_START_STOP_DATE);
    SocialStatusEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TSocialStatusLookUp>(this, Database, edit);
    };
    SocialStatusEdit->OnLookUpDirectory = [this](TLookUpEditData* shown) {
        TDBFormFilter filter(nullptr, false);
        // The handbook is opened with the key of the status shown in the edit or, when none is
        // passed in, with the key held in the record.
        filter.Key = shown ? shown->Key : data_.SOCIAL_STATUS_ID.Key;
        OpenWindowByCode(wcDeclarantSocialStatuses, this, true, &filter, nullptr, nullptr, false);
    };
}

void TDeclarantCategoryEditorForm::showData()
{
    FullNameEdit->setText(data_.FULLNAME);
    ShortNameEdit->setText(data_.SHORTNAME);
    CodeEdit->setText(data_.CODE);
    // The edit gets the address of the record's own field, which is why takeOver() has no step for
    // the social status.
    if (!isStatus())
        SocialStatusEdit->SetData(&data_.SOCIAL_STATUS_ID);
    data_.USED_START_STOP_DATE.ShowDates(StartTermEdit, StopTermEdit);
}

// Two periods overlap when each starts before the other ends. The comparisons are strict, so
// periods that only touch do not clash: for an entry from 01.03.2024 to 01.06.2024, an open record
// starting on 01.06.2024 fails START_DATE<:STOP_DATE and is not counted, while one starting on
// 31.05.2024 is.
QString TDeclarantCategoryEditorForm::CountText(bool byCode) const
{
    const THandbookTexts& t = texts(isStatus());
    // The record's own id is left out of the count; otherwise saving an unchanged record would
    // find itself as a duplicate.
    QStringList lines{QStringLiteral("SELECT COUNT(*) AS RESULT FROM %1 WHERE %2!=:ID AND")
                          .arg(QString::fromLatin1(t.View), QString::fromLatin1(t.IdColumn))};
    // A zero end date means an open period. Every later start then falls inside it, so the
    // condition is dropped together with its parameter.
    if (int(data_.USED_START_STOP_DATE.StopTerm) != 0)
        lines << QStringLiteral("START_DATE<:STOP_DATE AND");
    lines << QStringLiteral("(STOP_DATE IS NULL OR STOP_DATE>:START_DATE) AND");
    // The server puts the column in upper case and taken() does the same with the parameter; with
    // only one of the two, names differing in case would not match.
    lines << GetUpperFunctionName()
                 + (byCode ? QStringLiteral("(%1)=:CODE").arg(QString::fromLatin1(t.CodeColumn))
                           : QStringLiteral("(%1)=:NAME").arg(QString::fromLatin1(t.NameColumn)));
    return lines.join(u'\n');
}

// The name or code and both dates must already be in data_ when this is called.
bool TDeclarantCategoryEditorForm::taken(bool byCode)
{
    const TTerm& term = data_.USED_START_STOP_DATE;
    return rz::editors::CountResult(checkQuery_, this, texts(isStatus()).WindowCode, CountText(byCode),
                                    [&](TIBQuery* q) {
                                        q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(data_.Id));
                                        if (byCode)
                                            q->ParamByName(QStringLiteral("CODE")).SetAsString(data_.CODE.toUpper());
                                        else
                                            q->ParamByName(QStringLiteral("NAME"))
                                                .SetAsString(data_.FULLNAME.toUpper());
                                        // The same test as in CountText(), because the parameter
                                        // exists only when that condition was written into the
                                        // text. A change to one needs the same change to the
                                        // other.
                                        if (int(term.StopTerm) != 0)
                                            q->ParamByName(QStringLiteral("STOP_DATE")).SetAsDate(term.StopTerm);
                                        q->ParamByName(QStringLiteral("START_DATE")).SetAsDate(term.StartTerm);
                                    })
           >= 1;
}

// Stops at the first refusal, so the user gets one message at a time.
bool TDeclarantCategoryEditorForm::takeOver()
{
    const THandbookTexts& t = texts(isStatus());
    if (!RequireText(this, FullNameEdit, t.EmptyFullName))
        return false;
    // The trimmed text is both stored and compared, so a name typed with a blank at its end still
    // meets its duplicate.
    data_.FULLNAME = FullNameEdit->text().trimmed();
    if (!RequireText(this, ShortNameEdit, t.EmptyShortName))
        return false;
    data_.SHORTNAME = ShortNameEdit->text().trimmed();
    if (!RequireText(this, CodeEdit, t.EmptyCode))
        return false;
    data_.CODE = CodeEdit->text().trimmed();
    TTerm& term = data_.USED_START_STOP_DATE;
    // The start is required and the end may stay empty. A refused start skips the check of the
    // end.
    if (!CheckDateEdit(this, StartTermEdit, &term.StartTerm, TAllowEmpty::No, nullptr, TClearTime::Yes)
        || !CheckDateEdit(this, StopTermEdit, &term.StopTerm, TAllowEmpty::Yes, nullptr, TClearTime::Yes))
        return false;
    // An end equal to the start is refused as well: 05.02.2024 to 05.02.2024 fails, 05.02.2024 to
    // 06.02.2024 passes. An empty end is zero and must skip the comparison, or it would count as
    // earlier than the start.
    if (int(term.StopTerm) != 0 && term.StopTerm <= term.StartTerm)
        return RefuseEntry(this, Esr::_strTermError, StartTermEdit);
    // The database is asked only after the entries themselves are in order. Short names are not
    // compared, so this editor lets two records share one.
    if (taken(false))
        return RefuseEntry(this, Format(t.NameTaken, QStringList{data_.FULLNAME}), FullNameEdit);
    if (taken(true))
        return RefuseEntry(this, Format(t.CodeTaken, QStringList{data_.CODE}), CodeEdit);
    return true;
}


// Ties the form class to its launcher, so that callers can open the editor without knowing the
// class.
void RegisterDeclarantCategoryEditor() { ShowDeclarantCategoryEditor.RegisterCard<TDeclarantCategoryEditorForm>(); }
