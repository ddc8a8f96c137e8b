/*
 * Shows the parameters of one report in a grid, with the comment of the current one below, and
 * lets the user change that parameter's value. Two queries share the work: list_ feeds the grid,
 * while edit_ rereads the one row before an edit and then carries the update. A reload or a move
 * to another row runs UpdateSettingsAction, which sets the state of the settings command. That
 * command picks a dialog by the parameter's kind, and write commits what the dialog accepted.
 * Without a database neither query exists, and both the reload and the command return at once.
 */
#include "reports/statistics/ReportParamsForm.h"

#include "filters/LineMultiSelector.h"
#include "filters/TreeMultiSelector.h"
#include "framework/forms/DBExtDoubleTextEdit.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/FormSettingsStore.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "reports/engine/ReportDialogParts.h"
#include "reports/engine/Reportsengine.h"
#include "reports/statistics/ListParamEditorForm.h"
#include "reports/statistics/ReportParamValues.h"
#include "reports/statistics/StatReportWindowParts.h"
#include "reports/statistics/Stsr.h"
#include "shell/ApplicationSettings.h"
#include "shell/Messageeditor.h"
#include "shell/Windowcodes.h"
#include "framework/forms/SplitterExtents.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr std::int32_t kWindowCode = wcReportParams;
// The setting of a value: a refusal is told as a write refused.
constexpr std::int32_t kSettingCode = WriteOperationCode(kWindowCode);
const QString kCommentHeight = QStringLiteral("CommentHeight");
constexpr std::int32_t kCommentDefaultHeight = 60;
// Design pixels, like the comment's height: the constructor scales it for KeepPanes, while
// RestoreSplitterPane is handed the unscaled number.
constexpr std::int32_t kListMinHeight = 210;

// The lines of a stored list as a stream of text lines reads them: an empty line is a line, so a
// stored index goes on naming the line it was stored for; only the ending of the last line ends it.
QStringList textLines(const QString& text)
{
    // The pair stands first in the alternation, so a CR LF ending counts as one break. With the
    // single characters first it would split twice and shift the index of each later line.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // "a\nb\n" splits into "a", "b" and an empty piece, and ends as two lines; "a\n\n" keeps its
    // empty second line. An empty text is one empty piece and so gives no lines at all.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// A column the statement did not return and a column that is NULL both come back as Null, so
// callers need one test for the two.
Variant fieldValue(TIBQuery* q, const QString& name)
{
    TField* f = q->FindField(name);
    return f && !f->IsNull() ? f->Value() : Variant::Null();
}

int fieldInt(TIBQuery* q, const QString& name) { return VarToIntDef(fieldValue(q, name), 0); }

} // namespace

// The base class gets no opening parameters, because Selection does not exist until the base is
// built. The body applies them itself once the member is there.
TReportParamsForm::TReportParamsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                                     TDBFormFilter* openParams)
    : TReportListForm(owner, database, transaction, modal, nullptr,
                      {QStringLiteral("StatReportSettings"), std::uint8_t(sfPosition | sfElements | sfMainFilters), 0,
                       kWindowCode}),
      Selection(std::make_unique<TReportParamsSelectFilter>())
{
    setObjectName(QStringLiteral("ReportParamsForm"));
    HelpContext = 31;
    // Has to run before the title is set, which reads ReportName from this filter. BuildQueryText
    // later takes the kind flag and the key from it as well.
    ApplyParamsToFilters(openParams, Selection.get());
    setWindowTitle(Selection->ReportName.isEmpty() ? QString(Stsr::_strReportParamsCaption)
                                                   : QString(Stsr::_strReportParamsCaption) + QStringLiteral(" \"")
                                                         + Selection->ReportName + QLatin1Char('"'));
    resize(ScaleValue(398), ScaleValue(444));
    auto* layout = new QVBoxLayout(this);
    List = CreateReportListParts(this, Stsr::_strParamsListBox, QStringLiteral("PARAM_ID"), QStringLiteral("Grid"));
    ParamsGrid = List.Grid;
    ParamsGrid->setObjectName(QStringLiteral("ParamsGrid"));
    ParamsGrid->setToolTip(QStringLiteral("Перелік параметрів звіту"));
    // The code reads these four from the current row: UpdateSettingsAction needs the kind and the
    // comment, acSettingsExecute the kind, the group and the section. BuildQueryText takes its
    // field list from the grid, so they must stay in it whichever columns are shown.
    ParamsGrid->DefaultQueriedFields = QStringLiteral("REPORT_PARAM_TYPE,DATA_GROUP_ID,GROUPING_SESSION,PARAM_COMMENT");
    auto* number = AddReportListColumn(this, ParamsGrid, 23, QStringLiteral("№"), QStringLiteral("ORDINAL_PARAM_NUM"),
                                       QStringLiteral("Номер параметра"), true);
    number->Alignment = taCenter;
    number->SetVisible(false);
    auto* type = AddReportListColumn(this, ParamsGrid, 21, QStringLiteral("Т"), QStringLiteral("REPORT_PARAM_TYPE"),
                                     QStringLiteral("Тип параметра"), false);
    // "С" for a fixed parameter, "Д" for any other kind.
    for (int k = 0; k <= 8; ++k) {
        // KeyList and PickList are matched by position, one entry for each kind from 0 to 8. A
        // further kind needs an entry in both.
        type->KeyList << QString::number(k);
        type->PickList << (k == 0 ? QStringLiteral("С") : QStringLiteral("Д"));
    }
    AddReportListColumn(this, ParamsGrid, 60, QStringLiteral("Код"), QStringLiteral("PARAM_CODE"),
                        QStringLiteral("Системний код параметра"), true)->SetVisible(false);
    AddReportListColumn(this, ParamsGrid, 317, QStringLiteral("Назва"), QStringLiteral("PARAM_NAME"),
                        QStringLiteral("Назва параметра"), false);
    ParamsGrid->ColumnsChanged(true);
    auto* splitter = Splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("Splitter"));
    CommentMemo = new QPlainTextEdit(this);
    CommentMemo->setObjectName(QStringLiteral("CommentMemo"));
    CommentMemo->setReadOnly(true);
    CommentMemo->setFocusPolicy(Qt::NoFocus);
    CommentMemo->setToolTip(Stsr::_strParamCommentHint);
    splitter->addWidget(List.Box);
    splitter->addWidget(CommentMemo);
    // The list keeps room for a few parameters however far the comment is pulled up.
    rz::forms::KeepPanes(splitter, {ScaleValue(kListMinHeight)});
    // Pane 0 is the list and pane 1 the comment, in the order they were added. Extra height goes
    // to the list, and the comment keeps its own.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({ScaleValue(340), ScaleValue(kCommentDefaultHeight)});
    layout->addWidget(splitter, 1);

    acSettings = AddListCommand("acSettings", Stsr::_strSettings, Stsr::_strSettingsHint, QKeySequence(Qt::Key_F4),
                                ParamsGrid, [this] { acSettingsExecute(); });
    acClose = AddCloseCommand(Stsr::_strClose, Stsr::_strCloseHint);
    layout->addLayout(ActionButtonsRow(this, {{&SettingsButton, acSettings}, {&CloseButton, acClose}}));
    BuildReportListMenu(List, acSettings);

    SupportedActions.Add(TDBActionGroup::ListWindow);
    if (LocalDataModule && LocalDataModule->Database()) {
        list_ = AddReportListQuery(this, ParamsGrid);
        edit_ = AddWriteQuery();
        // The right to write is read once, when the window is built; UpdateSettingsAction relies
        // on this answer for the window's whole life.
        writable_ = StatSettingsWritable(edit_);
        connect(ParamsGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { UpdateSettingsAction(); });
    }
    setFocusProxy(ParamsGrid);
}

TReportParamsForm::~TReportParamsForm()
{
    // The grid lets go of the data set before the base class is destroyed, so it does not outlive
    // the query it shows.
    if (list_)
        ParamsGrid->SetDataSet(nullptr);
}

// The design's width holds the default columns in the design's frames, which are narrower than
// ours: the window opens as wide as its columns need, and a stored size still wins. The comment
// panel comes back at the height the clerk left it at, with the window's size.
void TReportParamsForm::LoadSettings(TBaseRegistryController* store)
{
    WidenToReportListColumns(this, ParamsGrid);
    // Runs after the widening, so that a stored size replaces it. In the other order the widening
    // would have the last word.
    const TFormSettingsStore from = LoadFormSettings(*this, store);
    if (from && (SaveFlags & sfSize))
        RestoreSplitterPane(*this, *from, kCommentHeight, kCommentDefaultHeight, Splitter, kListMinHeight, CommentMemo);
}

// Counterpart of LoadSettings: the comment's height goes under the same name and again belongs to
// the size flag. Here the flags passed in decide, while loading asks the window's own SaveFlags.
void TReportParamsForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    const TFormSettingsStore to = SaveFormSettings(*this, flags, store);
    if (to && (flags & sfSize))
        SaveSplitterPane(*this, *to, kCommentHeight, Splitter, CommentMemo);
}

bool TReportParamsForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    return AssignFilterParams<TReportParamsSelectFilter>(params, filters)
           || TReportListForm::ApplyParamsToFilters(params, filters);
}

// Builds the list's SELECT; the query kind, conditions, joins and extra condition are not used.
// With ReportKind 0, key 12 and no sort chosen the text ends in "WHERE STAT_REPORT_ID=12 ORDER BY
// ORDINAL_PARAM_NUM"; another ReportKind compares REPORT_ID instead. The key is turned into a
// number first, and a missing one becomes 0.
QString TReportParamsForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind, TFilterConditions, TJoins,
                                          const QString&)
{
    QString text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM REPORT_PARAMS_INFO_VIEW WHERE ")
        + (Selection->ReportKind == 0 ? QStringLiteral("STAT_REPORT_ID") : QStringLiteral("REPORT_ID")) + QLatin1Char('=')
        + QString::number(VarToIntDef(Selection->Key, 0));
    if (orderBy == TOrderBy::With) {
        const QString order = ParamsGrid->GetOrderByClause();
        text += order.isEmpty() ? QStringLiteral(" ORDER BY ORDINAL_PARAM_NUM") : QLatin1Char(' ') + order;
    }
    return text;
}

void TReportParamsForm::QueryData(TDBFormFilter*, const Variant&, QObject*, bool)
{
    if (!list_)
        return;
    TReportListReload reload(List);
    try {
        list_->Query()->Close();
        // Ends the transaction in which the old rows were read, so the reload reads in a new one.
        if (list_->Transaction()->InTransaction())
            list_->Transaction()->Commit();
        list_->Query()->SetSQLText(BuildQueryText(ParamsGrid->GetQueryFields(), TOrderBy::With, qkList,
                                                  TFilterConditions::With, TJoins::All, QString()));
        list_->Query()->Open();
    } catch (const EIBError& e) {
        // Done before the error is shown: the guard itself lives until the function returns, which
        // is after the message.
        reload.Enable();
        UpdateSettingsAction();
        ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, nullptr, isVisible());
        return;
    }
    UpdateSettingsAction();
}

// Gives 0 when there is no current row. That equals the fixed kind, so a caller testing the kind
// treats both as not editable.
int TReportParamsForm::currentInt(const QString& field) const
{
    return list_ && list_->Query()->Active() && !list_->Query()->IsEmpty() ? fieldInt(list_->Query(), field) : 0;
}

void TReportParamsForm::UpdateSettingsAction()
{
    const bool rows = list_ && list_->Query()->Active() && !list_->Query()->IsEmpty();
    acSettings->setEnabled(rows && writable_ && currentInt(QStringLiteral("REPORT_PARAM_TYPE")) != 0);
    // The comment follows the current row for fixed parameters too, although they cannot be
    // edited; with no rows the panel is emptied.
    CommentMemo->setPlainText(rows ? list_->Query()->FieldByName(QStringLiteral("PARAM_COMMENT")).AsString() : QString());
}

// Writes one column of one parameter and commits. The column name goes into the SQL text itself,
// so it must be a name fixed in the code, as in acSettingsExecute; the value and the key are
// bound. A database error passes to the caller, which rolls back and reports it.
void TReportParamsForm::write(const QString& column, const Variant& value, const Variant& id)
{
    TIBQuery* q = edit_->Query();
    q->Close();
    q->SetSQLText(QStringLiteral("UPDATE REPORT_PARAMS_INFO SET %1=:PARAM WHERE PARAM_ID=:ID").arg(column));
    // Tested before the column is looked at, so a Null value clears any of the columns and is not
    // converted to text or a number.
    if (value.IsEmptyOrNull())
        q->ParamByName(QStringLiteral("PARAM")).Clear();
    else if (column == QLatin1String("BINARY_PARAM"))
        q->ParamByName(QStringLiteral("PARAM")).SetAsString(value.ToString());
    else if (column == QLatin1String("DATE_PARAM"))
        q->ParamByName(QStringLiteral("PARAM")).SetAsDateTime(value.ToDouble());
    else
        q->ParamByName(QStringLiteral("PARAM")).SetAsFloat(value.ToDouble());
    q->ParamByName(QStringLiteral("ID")).SetAsInteger(id.ToInt());
    q->ExecSQL();
    edit_->Transaction()->Commit();
}

// Kind 1 opens a selector straight from the list's row. For the other kinds the row is read again
// through edit_, the dialog works on copies of its values, and a write follows if the value was
// accepted. The list is not reloaded, as its columns show no values.
void TReportParamsForm::acSettingsExecute()
{
    if (!acSettings->isEnabled() || !list_ || list_->Query()->IsEmpty())
        return;
    TIBQuery* row = list_->Query();
    if (fieldInt(row, QStringLiteral("REPORT_PARAM_TYPE")) == 1) {
        const int group = fieldInt(row, QStringLiteral("DATA_GROUP_ID"));
        const int section = fieldInt(row, QStringLiteral("GROUPING_SESSION"));
        // Section 0 and sections above 100 go to the line selector, 1 to 100 to the tree: 5 opens
        // the tree, 101 the lines.
        if (section == 0 || section > 100)
            ShowLineMultiSelector(this, group, Database, nullptr, QString(), QString(), QString(), nullptr);
        else
            ShowTreeMultiSelector(this, group, section, Database, nullptr);
        return;
    }
    Variant id;
    ParamsGrid->GetRecordId(id);
    TIBQuery* q = edit_->Query();
    TIBTransaction* transaction = edit_->Transaction();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT * FROM REPORT_PARAMS_INFO WHERE PARAM_ID=:ID"));
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToIntDef(id, 0));
        q->Open();
        // The parameter may have been deleted since the list was read. The transaction is ended
        // and no dialog opens.
        if (q->IsEmpty()) {
            q->Close();
            transaction->Rollback();
            return;
        }
        // Taken from the fresh row and not from the list, so a kind changed meanwhile counts. If
        // it is now 0 or 1, none of the branches below matches and nothing is edited.
        const int kind = fieldInt(q, QStringLiteral("REPORT_PARAM_TYPE"));
        const QString name = VarToStrDef(fieldValue(q, QStringLiteral("PARAM_NAME")), QString());
        const QString comment = VarToStrDef(fieldValue(q, QStringLiteral("PARAM_COMMENT")), QString());
        const int range = fieldInt(q, QStringLiteral("CHECK_VALUE_RANGE"));
        if (kind >= 2 && kind <= 6) {
            ReportParamValues::TBounds bounds;
            bounds.Check = range != 0;
            const bool numeric = kind <= 3;
            bounds.Min = fieldValue(q, numeric ? QStringLiteral("NUMERIC_PARAM_MIN") : QStringLiteral("DATE_PARAM_MIN"));
            bounds.Max = fieldValue(q, numeric ? QStringLiteral("NUMERIC_PARAM_MAX") : QStringLiteral("DATE_PARAM_MAX"));
            const Variant stored = fieldValue(q, numeric ? QStringLiteral("NUMERIC_PARAM") : QStringLiteral("DATE_PARAM"));
            // The cursor is closed before the dialog opens, but the transaction stays open until
            // write commits it or the end of this function rolls it back.
            q->Close();
            TDoubleTextEditParams params;
            params.Caption = Stsr::_strParamEdit;
            params.BoxCaption = Stsr::_strParamValue;
            params.SingleRow = true;
            params.LabelsBeside = true;
            params.FirstWidthPercent = 100;
            params.FirstLabelCaption = name;
            params.FirstHint = comment;
            params.FirstAlignment = taCenter;
            if (kind == 4 && GetApplicationSettings().DateMaskedEdit)
                params.FirstEditMask = DateEditMask;
            else if (kind == 5 && GetApplicationSettings().TimeMaskedEdit)
                params.FirstEditMask = TimeEditMask;
            params.Data.Text = ReportParamValues::Text(kind, stored);
            // The name is measured in screen pixels and brought back to design pixels; the rest is
            // room for the value. A name 80 design pixels wide gives 230 for kind 6 and 190 for
            // kind 2.
            params.Width = UnscaleValue(QFontMetrics(font()).horizontalAdvance(name)) + (kind == 5 ? 100 : kind == 6 ? 150 : 110);
            Variant typed;
            // Returns 0 to let the dialog go on and 1 to hold it after the message. A check is
            // made on leaving the first field or on closing; other controls pass. The captured
            // locals stay alive because the dialog ends before this function does.
            params.OnValidate = [&](TDoubleTextEditForm* dialog, TLazyEdit* first, TLazyEdit*, TLazyCheckBox*, int control,
                                    TDoubleTextData*, bool closing) -> int {
                if (control != 1 && !closing)
                    return 0;
                QString message;
                if (ReportParamValues::Check(kind, first->text(), bounds, typed, message))
                    return 0;
                ShowMessageBox(dialog, message, MB_ICONERROR);
                return 1;
            };
            // The text handed back is parsed once more, so the value written comes from the final
            // text and not from whichever text was validated last.
            if (ShowDoubleTextEditDialog(this, &params) == 1) {
                QString message;
                if (ReportParamValues::Check(kind, params.Data.Text, bounds, typed, message))
                    write(numeric ? QStringLiteral("NUMERIC_PARAM") : QStringLiteral("DATE_PARAM"), typed, id);
            }
        } else if (kind == 8) {
            const QStringList items = textLines(VarToStrDef(fieldValue(q, QStringLiteral("BINARY_PARAM")), QString()));
            const Variant stored = fieldValue(q, QStringLiteral("NUMERIC_PARAM"));
            q->Close();
            TListParamEditorForm editor(this);
            editor.EditBox->setTitle(name);
            editor.DataListBox->setToolTip(comment);
            editor.DataListBox->addItems(items);
            int remembered = -1;
            if (!items.isEmpty()) {
                // Null becomes the count of lines, which no line has as its index. With three
                // lines a stored 1 selects the second and is remembered; Null gives 3, so the
                // first line is shown while remembered stays -1, and confirming it writes 0.
                const int index = stored.IsEmptyOrNull() ? items.size() : int(stored.ToDouble());
                if (index < items.size()) {
                    editor.DataListBox->setCurrentIndex(index < 0 ? -1 : index);
                    remembered = editor.DataListBox->currentIndex();
                } else {
                    editor.DataListBox->setCurrentIndex(0);
                }
            }
            editor.FitWidth(ScaleValue(30), ScaleValue(20));
            // An unchanged choice writes nothing. An empty list has index -1, equal to remembered,
            // and so writes nothing either.
            if (editor.exec() == 1 && editor.DataListBox->currentIndex() != remembered)
                write(QStringLiteral("NUMERIC_PARAM"), Variant(editor.DataListBox->currentIndex()), id);
        } else if (kind == 7) {
            TRichTextEditorData text;
            text.IconIndex = 39;
            text.Caption = Stsr::_strParamEdit;
            text.ContentCaption = name;
            const Variant max = fieldValue(q, QStringLiteral("NUMERIC_PARAM_MAX"));
            // The length limit holds when the flag is exactly 1, whereas any non-zero flag
            // switches on the bounds of the kinds 2 to 6. Without a limit -1 is passed.
            text.MaxLength = range == 1 && !max.IsEmptyOrNull() ? int(max.ToDouble()) : -1;
            text.SetText(VarToStrDef(fieldValue(q, QStringLiteral("BINARY_PARAM")), QString()));
            // Has to follow SetText: IsModified compares with the state kept here, and an
            // unchanged text is not written.
            text.SaveOriginal();
            q->Close();
            if (ShowMessageEditor(this, &text) == 1 && text.IsModified())
                write(QStringLiteral("BINARY_PARAM"), text.GetText().isEmpty() ? Variant::Null() : Variant(text.GetText()), id);
        } else {
            q->Close();
        }
        // After a write the transaction is already committed. What is rolled back here is the one
        // left by the SELECT when the edit was cancelled or changed nothing.
        if (transaction->InTransaction())
            transaction->Rollback();
    } catch (const EIBError& e) {
        q->Close();
        if (transaction->InTransaction())
            transaction->Rollback();
        ProcessDatabaseError(LocalDataModule, e, kSettingCode, this, nullptr, true);
    }
}
