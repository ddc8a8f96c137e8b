/*
 * Builds the dialog of one group pack, checks its entries into data_ and chooses the question
 * asked when changes are about to be accepted. The grouping type is stored as a code but shown as
 * a position in the box, and GroupingTypeCodes translates both ways. On closing, CloseQuery hands
 * over two steps, the checks of takeOver and the choice made by closingQuestion, which compares
 * data_ with the original record.
 */
#include "handbooks/editors/GroupPackEditorForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbesr.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "handbooks/editors/ListRecordEditorTexts.h"
#include "platform/IBQuery.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Cardclosing.h"
#include "shell/Editorlaunchers.h"
#include "shell/Handbookrecords.h"
#include "shell/Windowcodes.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using rz::editors::RefuseEntry;
using rz::editors::RequireText;

// Finds the position of a code in GroupingTypeCodes: the third code gives 2. A code that is not in
// the table gives -1, which a combo box takes as no selection.
int GroupingTypeItem(std::int32_t code)
{
    const auto at = std::find(GroupingTypeCodes.begin(), GroupingTypeCodes.end(), code);
    return at == GroupingTypeCodes.end() ? -1 : int(at - GroupingTypeCodes.begin());
}

// The controls must exist before the stored values are set, so buildWindow runs first. A new pack
// starts with no name and no grouping type chosen.
TGroupPackEditorForm::TGroupPackEditorForm(TGroupPackData& data, QWidget* owner, TIBDatabase* database,
                                           TIBTransaction* transaction)
    : TRecordEditorForm(data, owner, database, transaction), data_(data)
{
    setObjectName(QStringLiteral("GroupPackEditorForm"));
    buildWindow();
    if (data_.HasId()) {
        setWindowTitle(Esr::_strGroupPackEdit);
        NameEdit->setText(data_.Text);
        // A code without an item shows none: a type must be chosen before the pack is accepted.
        GroupTypeBox->setCurrentIndex(GroupingTypeItem(data_.GROUPING_SESSION));
        ByMainClassifierBox->setChecked(data_.BY_MAIN_CLASSIFIER != 0);
    } else {
        setWindowTitle(Esr::_strGroupPackAdd);
    }
    checkQuery_ = rz::editors::CreateCheckQuery(this);
}

void TGroupPackEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    ParamsBox = new QGroupBox(Lresr::_strPackBox, this);
    ParamsBox->setObjectName(QStringLiteral("ParamsBox"));
    NameEdit = new TLazyEdit(ParamsBox);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setToolTip(Lresr::_strPackName);
    NameEdit->setMaxLength(60);
    GroupTypeBox = new TLazyComboBox(ParamsBox, TComboStyle::DropDownList);
    GroupTypeBox->setObjectName(QStringLiteral("GroupTypeBox"));
    GroupTypeBox->setToolTip(Lresr::_strGroupingType);
    // The texts must stand in the same order as GroupingTypeCodes, because takeOver uses the
    // chosen position as the index into that table.
    GroupTypeBox->addItems(Lresr::_strGroupingTypes.Lines());
    // Qt selects the first item when an empty combo box is filled. Clearing the selection makes
    // the user choose a type instead of accepting the first one unnoticed.
    GroupTypeBox->setCurrentIndex(-1);
    // The longest type shows in the open list; the closed box keeps the dialog's width.
    GroupTypeBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    GroupTypeBox->setMinimumContentsLength(40);
    ByMainClassifierBox = new TLazyCheckBox(ParamsBox);
    ByMainClassifierBox->setObjectName(QStringLiteral("ByMainClassifierBox"));
    ByMainClassifierBox->setText(Lresr::_strByMainClassifier);
    ByMainClassifierBox->setToolTip(Lresr::_strByMainClassifierHint);

    const auto label = [this](const QString& caption, QWidget* buddy) {
        return BuddyLabel(ParamsBox, caption, buddy);
    };
    auto* box = new QVBoxLayout(ParamsBox);
    box->addWidget(label(Lresr::_strPackName, NameEdit));
    box->addWidget(NameEdit);
    box->addWidget(label(Lresr::_strGroupingType, GroupTypeBox));
    box->addWidget(GroupTypeBox);
    box->addWidget(ByMainClassifierBox);
    box->addStretch();

    TakeCommitCancel(this, rz::editors::PlaceBoxAndButtons(this, ParamsBox));
    // The width is fixed and the height comes from the finished layout, so this has to follow the
    // placing of the controls.
    resize(ScaleValue(440), sizeHint().height());
}

// Looks for other packs of the same report with the name. Report 15 gives REPORT_ID=15; 0 stands
// for no report and gives REPORT_ID IS NULL, as a comparison with NULL by = is never true in SQL.
// The pack's own id is excluded, and the name stays a parameter.
QString TGroupPackEditorForm::CountText() const
{
    return QStringLiteral("SELECT COUNT(*) AS RESULT FROM ANALYSIS_GROUP_PACKS_VIEW WHERE REPORT_ID")
           + (data_.REPORTID != 0 ? u'=' + QString::number(data_.REPORTID) : QStringLiteral(" IS NULL"))
           + QStringLiteral(" AND GROUP_PACK_ID!=") + QString::number(VarToId(data_.Id)) + QStringLiteral(" AND ")
           + GetUpperFunctionName() + QStringLiteral("(GROUP_PACK_NAME)=:GROUP_NAME");
}

// Copies the entries into data_ as they pass, so after a refusal data_ may already hold the new
// name.
bool TGroupPackEditorForm::takeOver()
{
    if (!RequireText(this, NameEdit, Esr::_strGroupPackEM1))
        return false;
    data_.Text = NameEdit->text().trimmed();
    const int taken = rz::editors::CountResult(checkQuery_, this, wcAnalysisGroupPacks, CountText(), [&](TIBQuery* q) {
        // Upper-cased here to match the upper-cased column in CountText.
        q->ParamByName(QStringLiteral("GROUP_NAME")).SetAsString(data_.Text.toUpper());
    });
    // A repeated name is refused outright; there is no question that would let it through.
    if (taken != 0)
        return RefuseEntry(this, Esr::_strGroupPackEM2, NameEdit);
    const int item = GroupTypeBox->currentIndex();
    // Catches both no selection, -1, and an item beyond the table, so the index below stays within
    // GroupingTypeCodes.
    if (item < 0 || item >= int(GroupingTypeCodes.size()))
        return RefuseEntry(this, Esr::_strGroupPackEM3, GroupTypeBox);
    data_.GROUPING_SESSION = GroupingTypeCodes[std::size_t(item)];
    data_.BY_MAIN_CLASSIFIER = ByMainClassifierBox->isChecked() ? 1 : 0;
    return true;
}

// The question about changed data, when the settings ask it, stands for every change; without
// it a new grouping type of a stored pack, which drops the contents of its groups, is still asked.
QString TGroupPackEditorForm::closingQuestion()
{
    // A pack without an original id has nothing stored to compare with or lose, so neither
    // question applies.
    if (!data_.HasOriginalId())
        return QString();
    // Tested first, so a change of grouping type made along with other changes brings one
    // question, not two.
    if (data_.IsModified() && GetApplicationSettings().Confirmations.DataChanging)
        return Dbesr::_strChangeDataConfirm;
    const TGroupPackData* original = data_.GetOriginal();
    // Compares the code taken from the box with the stored one, so takeOver must have run before;
    // until then data_ still holds the old type.
    if (original && original->GROUPING_SESSION != data_.GROUPING_SESSION)
        return Esr::_strGroupPackCM1;
    return QString();
}

// The question is passed as a function, not as a ready text, so that it can be chosen from data_
// after takeOver has updated it. The takeOver step is wrapped in RunChecks.
bool TGroupPackEditorForm::CloseQuery()
{
    return AcceptCardClosingAsked(
        this, ExecResult, [this] { return rz::editors::RunChecks([this] { return takeOver(); }); },
        [this] { return closingQuestion(); });
}

// Ties this form to ShowGroupPackEditor, the launcher through which it is opened.
void RegisterGroupPackEditor() { ShowGroupPackEditor.RegisterCard<TGroupPackEditorForm>(); }
