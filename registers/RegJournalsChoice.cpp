/*
 * Lets the user tick registration journals in a multi-selector and gives the choice back as
 * comma-separated ids. ChooseAdditionalRegJournals builds the filter, has the selector described,
 * runs the dialog on a copy of the list and then puts the current journal back into the result.
 * The description installs callbacks for the columns and the settings path, so the owner form and
 * the selector must live until the dialog is done. The describing and running steps can also be
 * used alone, with other conditions.
 */
#include "registers/RegJournalsChoice.h"

#include "framework/forms/DBExtForm.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/HardMultiSelector.h"
#include "framework/pickers/MultiDataSelectorForm.h"
#include "lookups/Cllsr.h"
#include "lookups/Shsr.h"
#include "shell/ApplicationSettings.h"
#include "shell/Csr.h"

#include <QStringList>

namespace rz::lookups {

namespace {
// The registers' additional journals dialog: one state for all of them.
const char* const kRegJournalsSelectorSettings = "MultiSelectors\\RegJournals";
} // namespace

bool ChooseAdditionalRegJournals(TDBExtForm* owner, TIBDatabase* database, const QString& currentId,
                                 const QString& journalTypes, QString& journals)
{
    THardMultiSelector selector;
    // Both values reach the statement as integers only.
    const QString current = IntegerListText(currentId);
    const QString types = IntegerListText(journalTypes);
    // As each register's statement has it: one journal type compared, several listed.
    const QString excluded = QStringLiteral("REG_JOURNAL_ID!=") + (current.isEmpty() ? QStringLiteral("0") : current);
    // With current journal 7, types "0,1" give REG_JOURNAL_ID!=7 AND REG_JOURNAL_TYPE IN(0,1), and
    // type "0" gives REG_JOURNAL_TYPE=0 AND REG_JOURNAL_ID!=7. Missing values become 0, which
    // keeps the statement well formed.
    const QString conditions = types.contains(u',')
                                   ? excluded + QStringLiteral(" AND REG_JOURNAL_TYPE IN(") + types + u')'
                                   : QStringLiteral("REG_JOURNAL_TYPE=") + (types.isEmpty() ? QStringLiteral("0") : types) +
                                         QStringLiteral(" AND ") + excluded;
    DescribeRegJournalSelector(selector, owner, conditions, Shsr::_strAddRegJournalsDFC,
                               QString::fromLatin1(kRegJournalsSelectorSettings));
    // The dialog edits this copy, so cancelling leaves the caller's list untouched.
    QString selection = journals;
    if (!RunRegJournalSelector(owner, database, selector, selection))
        return false;
    journals = IntegerListText(selection);
    // The filter hides the current journal from the dialog, so it is added back here: "3,5" with
    // current 7 becomes "3,5,7", and an empty choice becomes "7". Whole ids are compared, so 17
    // does not pass for 7, and an id already listed is not doubled.
    if (!current.isEmpty() && !journals.split(u',').contains(current))
        journals += (journals.isEmpty() ? QString() : QStringLiteral(",")) + current;
    return true;
}

void DescribeRegJournalSelector(THardMultiSelector& selector, const TDBExtForm* owner, const QString& addConditions,
                                const QString& header, const QString& settingsName)
{
    THardMultiSelectorSettings& s = selector.Settings();
    s.AddConditions = addConditions;
    s.StateBoxCaption = Cllsr::_strRegJournalsCB;
    // Matches the three column indexes SetRegJournalSelectorColumn handles; change both together.
    s.DisplayedFieldsCount = 3;
    s.IdFieldName = QStringLiteral("REG_JOURNAL_ID");
    s.ModuleId = 0xF017;
    s.SearchFieldName = QStringLiteral("REG_JOURNAL_NAME");
    s.SetSelWinowWidth(270);
    s.ShowStateBox = true;
    s.State = 0;
    s.StateFieldName = QStringLiteral("DONT_USE");
    s.TableName = QStringLiteral("REG_JOURNALS_SELECT_VIEW");
    s.WindowHeader = header;
    // The grid type is ignored, so both grids get the same columns. The owner is captured as a
    // bare pointer and is used for scaling whenever columns are made.
    selector.OnGetColumnSettings = [owner](int index, TDBExtGridColumn* column, TSelectorGridType) {
        SetRegJournalSelectorColumn(owner, index, column);
    };
    // The name is captured by value, since the callback runs after this function has returned.
    // With an empty name no callback is installed.
    if (!settingsName.isEmpty())
        selector.OnGetSettingsPath = [settingsName](QString& path, bool forSaving) {
            path = GetApplicationSettings().GetWindowSettingsPath(settingsName, !forSaving);
        };
}

bool RunRegJournalSelector(TDBExtForm* owner, TIBDatabase* database, THardMultiSelector& selector, QString& selection)
{
    std::int32_t result = 0;
    // A selector whose settings were reset asks to be made again.
    for (;;) {
        // Each round makes a new dialog over the same selector and selection. The result of a
        // round closed by a reset is dropped; the last round decides.
        auto* dialog = CreateDBExtForm<TMultiDataSelectorForm>(owner, database, nullptr, &selector, &selection);
        result = dialog->Execute();
        if (!dialog->ClosedByReset)
            break;
    }
    return result == 1;
}

void SetRegJournalSelectorColumn(const TDBExtForm* owner, int index, TDBExtGridColumn* column)
{
    if (!column)
        return;
    // Without an owner there is no scale to apply and the widths are used as given.
    auto scaled = [owner](int value) { return owner ? owner->ScaleValue(value) : value; };
    switch (index) {
    case 0:
        column->FieldName = QStringLiteral("DONT_USE");
        column->Title.Caption = Csr::_strStateCH;
        column->Title.Hint = Csr::_strStateCHH;
        column->SetWidth(scaled(19));
        column->AutoFitColWidth = false;
        column->Alignment = taCenter;
        // Keys and texts pair by position: 0 shows a blank, 1 a multiplication sign.
        column->KeyList = {QStringLiteral("0"), QStringLiteral("1")};
        column->PickList = {QStringLiteral(" "), QString(QChar(0x00D7))};
        break;
    case 1:
        column->FieldName = QStringLiteral("REG_JOURNAL_CODE");
        column->Title.Caption = Csr::_strCodeCH;
        column->Title.Hint = Cllsr::_strRegJournalCodeCHH;
        column->SetWidth(scaled(70));
        column->AutoFitColWidth = false;
        column->SetCanBeHide(true);
        column->SetVisible(false);
        column->Alignment = taCenter;
        break;
    case 2:
        column->FieldName = QStringLiteral("REG_JOURNAL_NAME");
        column->Title.Caption = Csr::_strNameCH;
        column->Title.Hint = Cllsr::_strRegJournalNameCHH;
        column->SetWidth(scaled(100));
        // The column may not belong to a grid yet, hence the two checks. Fitting is switched on
        // for the grid while the state and code columns opt out of it, which leaves this column to
        // take up the width.
        if (TDBExtGrid* grid = column->Collection() ? column->Collection()->Grid() : nullptr)
            grid->SetAutoFitColWidths(true);
        break;
    default:
        break;
    }
}

} // namespace rz::lookups
