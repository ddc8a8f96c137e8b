/*
 * Lets the user move rows between two grids and turns the chosen keys into a comma-separated list
 * of SQL literals. workingList_ is the state both sides share: the constructor fills it from the
 * caller's string, the select and deselect methods edit it, and QueryData builds both queries from
 * it, one leaving those keys out and the other taking only them. The editing methods do not query,
 * so the grids show a change only after the next QueryData. CloseSelector reads the keys back from
 * the selected grid and, on mrOk, writes them to the caller's string.
 */
#include "framework/pickers/MultiDataSelectorForm.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/pickers/HardMultiSelector.h"
#include "framework/pickers/HardMultiSelectorData.h"

#include <QAction>
#include <QItemSelectionModel>

namespace rz::multisel {

// A null field gives an empty string, which AddListValue and RemoveListValue both ignore.
QString KeyLiteral(const TField* field)
{
    // The grid's conversion writes numbers with the SQL decimal point and dates as ISO texts,
    // so a key reads the same in SQL whatever the locale.
    return field ? FieldValueToSQLText(*field) : QString();
}

// Appends the value as it stands, so it must already be an SQL literal. Duplicates are not looked
// for.
void AddListValue(QString& list, const QString& value)
{
    if (value.isEmpty())
        return;
    if (!list.isEmpty())
        list += u',';
    list += value;
}

// Removes the first entry whose text equals the value exactly, so the value must be written the
// way it was added. Whole entries are compared: removing 2 from "1,22,3" changes nothing.
void RemoveListValue(QString& list, const QString& value)
{
    if (list.isEmpty() || value.isEmpty())
        return;
    qsizetype start = 0;
    bool quoted = false;
    // The loop runs one step past the last character so that the final value, which has no comma
    // after it, is compared too.
    for (qsizetype i = 0; i <= list.size(); ++i) {
        if (i < list.size() && list[i] == u'\'') {
            // A doubled quote inside a literal flips the flag twice and leaves it as it was, so
            // the comma in 'a'',b' still counts as part of the value.
            quoted = !quoted;
            continue;
        }
        if (i < list.size() && (quoted || list[i] != u','))
            continue;
        // A value runs from start to i (a comma outside quotes, or the end).
        if (QStringView(list).mid(start, i - start) == value) {
            // One comma has to go with the value. From "1,22,3", removing 22 (start 2, i 4) takes
            // 3 characters from 2 and leaves "1,3"; removing 3 (start 5, i 6) takes 2 characters
            // from 4 and leaves "1,22".
            if (i < list.size())
                list.remove(start, i - start + 1); // with the comma after it
            else if (start > 0)
                list.remove(start - 1, i - start + 1); // the last one: with the comma before it
            else
                list.clear();
            return;
        }
        start = i + 1;
    }
}

} // namespace rz::multisel

namespace {

// Finds the key among the fields of an open query by its alias, since the setting may hold more
// than a bare name; null when the query is closed.
TField* keyField(TIBQuery* query, const QString& idFieldName)
{
    if (!query || !query->Active())
        return nullptr;
    return query->FindField(ExtractFieldAlias(idFieldName.trimmed()));
}

// The row's key as a literal, read without moving the query.
QString rowLiteral(TIBQuery* query, int row, int fieldIndex)
{
    // A row outside the fetched ones gives an empty literal, which the list functions skip.
    if (row < 0 || row >= query->FetchedCount())
        return {};
    return rz::multisel::KeyLiteral(&query->RowField(row, fieldIndex));
}

} // namespace

// The selection pointer is kept and written to on closing, so the string must live as long as the
// window. Both it and the selector may be null; without a selector the lists get no columns and
// QueryData does nothing.
TMultiDataSelectorForm::TMultiDataSelectorForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                               THardMultiSelector* selector, QString* selection)
    : TLineMultiSelectorForm(owner, database, transaction, selector ? selector->Settings().IconIndex : -1),
      selector_(selector), selection_(selection)
{
    if (selection_)
        workingList_ = rz::multisel::ConditionValues(*selection_).join(u',');
    if (!selector_)
        return;
    const THardMultiSelectorSettings& s = selector_->Settings();
    setWindowTitle(s.WindowHeader);
    SetShowFilterCheckBox(s.ShowStateBox);
    FilterCheckBox->setText(s.StateBoxCaption);
    HelpContext = s.HelpContext();
    SetShowHelpButton(s.HelpContext() != 0);
    // The window grows by what the lists lack: twice the difference in width, as there are two
    // lists, and once in height. At scale 1, lists 200 wide with a setting of 250 widen the window
    // by 100.
    resize(width() + 2 * (ScaleValue(s.SelWinowWidth()) - PossibleValuesList->width()),
           height() + ScaleValue(s.SelWinowHeight()) - PossibleValuesList->height());
    for (TDBExtGrid* list : {PossibleValuesList, SelectedValuesList}) {
        if (s.CanSorted)
            list->OptionsEh |= dghAutoSortMarking | dghMultiSortMarking;
        else
            list->OptionsEh &= ~(dghAutoSortMarking | dghMultiSortMarking);
        list->RecordIdFieldName = s.IdFieldName;
    }

    // Each index is asked for twice, once per list, and the grid type tells the callback which
    // list the column belongs to.
    if (s.DisplayedFieldsCount > 0 && selector_->OnGetColumnSettings) {
        const auto addColumn = [this](TDBExtGrid* list, int index, TSelectorGridType type) {
            TDBExtGridColumn* column = list->Columns().Add();
            column->Title.TitleButton = true;
            column->SetCanBeHide(false);
            selector_->OnGetColumnSettings(index, column, type);
        };
        for (int i = 0; i < s.DisplayedFieldsCount; ++i) {
            addColumn(PossibleValuesList, i, sgtPossible);
            addColumn(SelectedValuesList, i, sgtSelected);
        }
        PossibleValuesList->ColumnsChanged(true);
        SelectedValuesList->ColumnsChanged(true);
    } else if (!s.IdFieldName.trimmed().isEmpty()) {
        // The grid shows only the columns it declares: without the selector's columns the
        // lists show the key.
        for (TDBExtGrid* list : {PossibleValuesList, SelectedValuesList}) {
            TDBExtGridColumn* column = list->Columns().Add();
            column->FieldName = ExtractFieldAlias(s.IdFieldName.trimmed());
            column->QueryFieldName = s.IdFieldName.trimmed();
            column->Title.Caption = column->FieldName;
            column->Title.TitleButton = true;
            column->SetWidth(ScaleValue(s.SelWinowWidth()) - ScaleValue(25));
            column->SetCanBeHide(false);
            list->ColumnsChanged(true);
        }
    }
}

TMultiDataSelectorForm::~TMultiDataSelectorForm() = default;

QString TMultiDataSelectorForm::PossibleQueryText() const { return PossibleValuesList->DataSet()->SQL().join(u'\n'); }
QString TMultiDataSelectorForm::SelectedQueryText() const { return SelectedValuesList->DataSet()->SQL().join(u'\n'); }

void TMultiDataSelectorForm::QueryData(TDBFormFilter*, const Variant&, QObject*, bool)
{
    if (!selector_)
        return;
    const THardMultiSelectorSettings& s = selector_->Settings();
    if (s.IdFieldName.trimmed().isEmpty() || s.SearchFieldName.trimmed().isEmpty())
        return;

    // With displayed fields the grid's columns decide what is selected; otherwise the key alone
    // is, which matches the key column the constructor adds.
    const auto fieldsOf = [&s](TDBExtGrid* list) {
        return s.DisplayedFieldsCount > 0 ? list->GetQueryFields() : s.IdFieldName;
    };

    // Each optional condition ends in AND, because the search condition in parentheses always
    // follows and closes the clause.
    QString possible = u"SELECT "_qs + fieldsOf(PossibleValuesList) + u" FROM "_qs + s.TableName + u" WHERE"_qs;
    if (!workingList_.isEmpty())
        possible += u' ' + s.IdFieldName + u" NOT IN("_qs + workingList_ + u") AND"_qs;
    if (!s.AddConditions.isEmpty())
        possible += u" ("_qs + s.AddConditions + u") AND"_qs;
    // Rows are limited to the one state only while the box is shown and unticked; ticking it drops
    // the condition and lists rows of the other states too.
    if (s.ShowStateBox && !FilterCheckBox->isChecked() && !s.StateFieldName.trimmed().isEmpty())
        possible += u' ' + s.StateFieldName + u'=' + QString::number(s.State) + u" AND"_qs;
    // The search fields are separated by semicolons and a match in one of them is enough:
    // "NAME;CODE" gives two conditions joined by OR.
    QStringList searches;
    QStringList fields;
    SplitWords(s.SearchFieldName, QStringLiteral(";"), {}, &fields);
    for (const QString& name : fields) {
        const QString field = s.SearchFieldCasting && !s.CastType.trimmed().isEmpty()
                                  ? u"CAST("_qs + name + u" AS "_qs + s.CastType + u')'
                                  : name;
        searches << MakeLikeCondition(field, FindEdit->text(), TSqlCaseMode::Global, TSqlWildcardMode::Global,
                                      TSqlTrimMode::Both);
    }
    possible += u'(' + searches.join(u" OR "_qs) + u')';
    if (s.CanSorted)
        possible += u' ' + PossibleValuesList->GetOrderByClause();

    // An empty IN() is not valid SQL, so an empty working list asks for 1=0 and the query opens
    // with no rows.
    QString selected = u"SELECT "_qs + fieldsOf(SelectedValuesList) + u" FROM "_qs + s.TableName + u" WHERE "_qs
                       + (workingList_.isEmpty() ? u"1=0"_qs : s.IdFieldName + u" IN("_qs + workingList_ + u')');
    if (!s.AddConditions.isEmpty())
        selected += u" AND ("_qs + s.AddConditions + u')';
    if (s.CanSorted)
        selected += u' ' + SelectedValuesList->GetOrderByClause();

    runQueries(possible, selected);
}

void TMultiDataSelectorForm::runQueries(const QString& possibleText, const QString& selectedText)
{
    if (!LocalDataModule || !LocalDataModule->Database())
        return;
    TIBQuery* queries[2] = {PossibleValuesList->DataSet(), SelectedValuesList->DataSet()};
    TDBExtGrid* lists[2] = {PossibleValuesList, SelectedValuesList};
    // Bookmarks are taken before the queries close, so that each list can return to its current
    // row after reopening.
    TBookmark marks[2];
    for (int i = 0; i < 2; ++i)
        if (queries[i]->Active() && !queries[i]->IsEmpty())
            marks[i] = queries[i]->GetBookmark();
    const auto enableControls = [&lists](bool enable) {
        for (TDBExtGrid* list : lists)
            list->setUpdatesEnabled(enable);
    };
    enableControls(false);
    try {
        for (int i = 0; i < 2; ++i) {
            queries[i]->Close();
            queries[i]->SetSQLText(i == 0 ? possibleText : selectedText);
        }
        for (TIBQuery* query : queries)
            query->Open();
    } catch (const EIBError& error) {
        enableControls(true);
        // Both are closed even if just one failed, so the lists never show results from two
        // different states of the working list.
        for (TIBQuery* query : queries)
            query->Close();
        ProcessDatabaseError(LocalDataModule, error, selector_ ? selector_->Settings().ModuleId : 0, this, nullptr,
                             isVisible());
    }
    // Must come before the bookmarks are used: the single move actions tell below whether a list
    // has rows to go to. After an error both queries are closed, so the moves are disabled and no
    // bookmark is tried.
    enableMoves();
    const QAction* singleMoves[2] = {acMoveToRight, acMoveToLeft};
    for (int i = 0; i < 2; ++i)
        if (marks[i].IsValid() && singleMoves[i]->isEnabled() && queries[i]->GotoBookmark(marks[i]))
            lists[i]->ShowCurrentRecord();
    enableControls(true);
}

void TMultiDataSelectorForm::enableMoves()
{
    const auto hasRows = [](TDBExtGrid* list) { return list->DataSet()->Active() && !list->DataSet()->IsEmpty(); };
    acMoveToRight->setEnabled(hasRows(PossibleValuesList));
    acMoveToLeft->setEnabled(hasRows(SelectedValuesList));
    acMoveAllToRight->setEnabled(acMoveToRight->isEnabled());
    acMoveAllToLeft->setEnabled(acMoveToLeft->isEnabled());
}

QString TMultiDataSelectorForm::GetSettingsPath(bool forSaving)
{
    QString path;
    if (selector_ && selector_->OnGetSettingsPath)
        selector_->OnGetSettingsPath(path, forSaving);
    return path;
}

// Null when the query is closed, lacks the key field or has no rows; chosenValues and allValues
// then answer an empty list.
const TField* TMultiDataSelectorForm::listKey(TDBExtGrid* list) const
{
    TIBQuery* query = list->DataSet();
    const TField* field = keyField(query, selector_ ? selector_->Settings().IdFieldName : QString());
    return field && !query->IsEmpty() ? field : nullptr;
}

QStringList TMultiDataSelectorForm::chosenValues(TDBExtGrid* list) const
{
    TIBQuery* query = list->DataSet();
    const TField* field = listKey(list);
    if (!field)
        return {};
    // With everything selected the rows may not all be fetched yet, so allValues fetches them
    // first.
    if (list->SelectionType() == gstAll)
        return allValues(list);
    QStringList values;
    const QList<int> rows = list->SelectedRows();
    if (rows.size() >= 2) {
        for (int row : rows)
            values << rowLiteral(query, row, field->Index());
    } else {
        // One selected row or none: the current record.
        values << rowLiteral(query, query->RecNo() - 1, field->Index());
    }
    return values;
}

QStringList TMultiDataSelectorForm::allValues(TDBExtGrid* list) const
{
    TIBQuery* query = list->DataSet();
    const TField* field = listKey(list);
    if (!field)
        return {};
    // FetchedCount covers only the rows loaded so far; without this, rows the user has not
    // scrolled to would be left out.
    query->FetchAll();
    QStringList values;
    for (int row = 0; row < query->FetchedCount(); ++row)
        values << rowLiteral(query, row, field->Index());
    return values;
}

void TMultiDataSelectorForm::SelectChosen()
{
    for (const QString& value : chosenValues(PossibleValuesList))
        rz::multisel::AddListValue(workingList_, value);
    PossibleValuesList->clearSelection();
    SelectedValuesList->clearSelection();
}

void TMultiDataSelectorForm::SelectAll()
{
    for (const QString& value : allValues(PossibleValuesList))
        rz::multisel::AddListValue(workingList_, value);
}

void TMultiDataSelectorForm::DeselectChosen()
{
    for (const QString& value : chosenValues(SelectedValuesList))
        rz::multisel::RemoveListValue(workingList_, value);
    PossibleValuesList->clearSelection();
    SelectedValuesList->clearSelection();
}

void TMultiDataSelectorForm::DeselectAll() { workingList_.clear(); }

// Closing with a result other than mrOk leaves the caller's string untouched.
void TMultiDataSelectorForm::CloseSelector(QObject*, TCloseAction&)
{
    if (ModalResult() != mrOk)
        return;
    // The list is rebuilt from the rows of the selected grid, so a key for which the query found
    // no row is not handed back.
    workingList_.clear();
    SelectedValuesList->setUpdatesEnabled(false);
    for (QString value : allValues(SelectedValuesList)) {
        // The list separates its values with commas, so a comma inside a value is replaced by
        // CommaCode first. From here on workingList_ holds this coded form, meant for the caller
        // and not for the queries.
        value.replace(u',', rz::multisel::CommaCode());
        rz::multisel::AddListValue(workingList_, value);
    }
    SelectedValuesList->setUpdatesEnabled(true);
    if (selection_ && selector_)
        *selection_ = workingList_;
}
