/*
 * Gives a list handbook's window its columns, captions, buttons and size by its window code.
 * DefineListHandbookColumns prepares the grid, lets defineCase add the columns and fill a TFace,
 * and then applies that face to the window. The columns have to exist before the window is
 * arranged, because its width is taken from them. Two of the columns show short signs for their
 * values and explain them in a hint, which ListGridDataHintShow looks up when the grid asks.
 */
#include "handbooks/lists/ListHandbookColumns.h"

#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "handbooks/lists/ListHandbookTexts.h"
#include "handbooks/lists/SimpleListHandbooks.h"
#include "lookups/Cllsr.h"
#include "lookups/Lusr.h"
#include "lookups/Shsr.h"
#include "platform/IBQuery.h"
#include "shell/Csr.h"
#include "shell/Windowdispatcher.h"

#include <QAbstractItemView>
#include <QAction>
#include <QHeaderView>
#include <QLabel>

namespace rz::lists {

namespace {

// Just wide enough for a single sign; stateColumn pins the column to it.
constexpr int kStateWidth = 21;

// How one handbook looks; what a case leaves out keeps its default.
struct TFace {
    // The cases fill this struct by position, so the order of the fields is part of every case: a
    // field put in the middle would shift the flags that follow without an error from the
    // compiler.
    QString Caption;
    QString ListCaption;
    QString FindHint;          // empty: no find edit
    bool StateBox = false;
    // Shows the extra button; the cases that set it also give acOther its text, hint and shortcut.
    bool Other = false;
    // Passed on both as the window's VerticalButtons and to its arranging.
    bool Vertical = false;
    // Adds the duplicate action to the actions the window supports.
    bool Duplicate = false;
    int HelpContext = 0;       // 0 keeps the window's own
};

// Shortens the column calls of the cases. It keeps a reference to the window, so it must not
// outlive it; DefineListHandbookColumns holds it as a local.
class TColumnMaker {
public:
    explicit TColumnMaker(TSimpleListHandbooks& window) : w_(window) {}

    // The arguments stand in another order than in AddColumn, with the field first and the width
    // after the texts. The returned column belongs to the grid's set-up and is adjusted further by
    // the helpers below.
    TDBExtGridColumn* add(const char* field, const QString& caption, const QString& hint, int width, bool hideable)
    {
        return w_.AddColumn(width, caption, QString::fromLatin1(field), hint, hideable);
    }
    // Takes the column out of sight but leaves it defined. The cases use it only on columns added
    // with hideable set.
    static void hidden(TDBExtGridColumn* c) { c->SetVisible(false); }
    static void centred(TDBExtGridColumn* c) { c->Alignment = taCenter; }
    static void noAutoFit(TDBExtGridColumn* c) { c->AutoFitColWidth = false; }
    // Pins the column to the width it has now, so the width must be set before: a column added
    // with 21 gets 21 as both limits.
    void fixed(TDBExtGridColumn* c)
    {
        c->MinWidth = c->Width();
        c->MaxWidth = c->Width();
    }
    // Pairs keys and picks by position, so picks needs one line for each key. The keys 0 and 1
    // with the picks " \n√" show a blank for 0 and the sign for 1.
    static void valueList(TDBExtGridColumn* c, const QStringList& keys, const QString& picks)
    {
        c->KeyList = keys;
        c->PickList = picks.split(u'\n');
    }
    // The not-used state: "×" for a record out of use, nothing for one in use.
    void stateColumn()
    {
        TDBExtGridColumn* c = add("DONT_USE", Csr::_strStateCH, Csr::_strStateCHH, kStateWidth, false);
        fixed(c);
        centred(c);
        noAutoFit(c);
        // The column keeps DONT_USE as its field name, but the query selects this expression in
        // its place. 0 gives an empty text; any other value, null included, falls to ELSE and
        // gives the sign. TRIM strips blanks around the result.
        c->QueryFieldName = QStringLiteral("TRIM(CASE DONT_USE WHEN 0 THEN '' ELSE '\u00D7' END)");
    }

private:
    TSimpleListHandbooks& w_;
};

// The handler keeps a reference to the window and passes the grid's request on.
// ListGridDataHintShow knows its columns by window code and field name, so a column given a hint
// here needs a branch there as well.
void installHint(TSimpleListHandbooks& w, TDBExtGridColumn* c)
{
    c->OnDataHintShow = [&w](TDBExtGrid* grid, TDBExtGridColumn* column, int row, TDataHintParams& params,
                             bool& processed) { ListGridDataHintShow(w, grid, column, row, params, processed); };
}

// The columns shared by the handbooks of additional categories; only their window captions differ.
void classifierColumns(TColumnMaker& m)
{
    m.add("NAME", Csr::_strNameCH, Shsr::_strAddClassifyCategoryNCHH, 320, false);
    TDBExtGridColumn* code = m.add("CODE", Csr::_strCodeCH, Shsr::_strAddClassifyCategoryCodeCHH, 65, true);
    TColumnMaker::centred(code);
}

// No state box, no extra button, buttons not vertical, duplicates allowed, help context 34.
TFace classifierFace(const QString& caption)
{
    return {caption, Shsr::_strAddClassifyCategoryDBC, Shsr::_strAddClassifyCategorySH, false, false, false, true, 34};
}

// The columns and extras of the code; false for a code without a case.
bool defineCase(TSimpleListHandbooks& w, TColumnMaker& m, TFace& face)
{
    using namespace Shsr;
    // Each case fills the face first and then adds its columns, in the order in which they are to
    // stand.
    const std::int32_t code = w.WindowCode;
    switch (code) {
    case 0xF000: {
        face = {_strDeclarantCategoriesDFC, _strDeclarantCategoriesDBC, _strDeclarantCategoriesSH, true, false, false,
                true, 34};
        m.stateColumn();
        m.add("CATEGORY_SHORT_NAME", Csr::_strShortNameCH, _strDeclarantCategoriesSNCHH, 85, true);
        m.add("CATEGORY_FULL_NAME", Csr::_strFullNameCH, _strDeclarantCategoriesFNCHH, 300, false);
        TDBExtGridColumn* c = m.add("DECLARANT_CATEGORY_CODE", Csr::_strCodeCH, _strDeclarantCategoriesCodeCHH, 50, true);
        TColumnMaker::centred(c);
        TColumnMaker::hidden(c);
        TColumnMaker::hidden(m.add("SOCIAL_STATUS_NAME", _strDeclarantCategoriesSSCH, _strDeclarantCategoriesSSCHH, 250, true));
        return true;
    }
    case 0xF00E:
        face = {_strResolutionTemplatesDFC, _strResolutionTemplatesDBC, _strResolutionTemplatesSH, false, false, false,
                true, 34};
        m.add("RES_TEMPLATE_CONTENT", Csr::_strContentCH, _strResolutionContentCHH, 404, false);
        return true;
    case 0xF010: {
        face = {_strPackGroupsDFC, _strPackGroupsDBC, _strPackGroupsSH, false, true, true, false, 0};
        TDBExtGridColumn* c = m.add("BY_MAIN_CLASSIFIER", _strPackGroupMCCH, _strPackGroupMCCHH, 21, true);
        TColumnMaker::centred(c);
        TColumnMaker::valueList(c, {QStringLiteral("0"), QStringLiteral("1")}, QStringLiteral(" \n\u221A"));
        TColumnMaker::noAutoFit(c);
        m.add("GROUP_PACK_NAME", Csr::_strNameCH, _strPackGroupNameCHH, 330, false);
        // GROUPING_SESSION has no column in this case, so it is named for the query here;
        // BY_MAIN_CLASSIFIER is named too, though it has a column.
        w.ListGrid->DefaultQueriedFields = QStringLiteral("BY_MAIN_CLASSIFIER,GROUPING_SESSION");
        w.acOther->setText(_strPackGroupsOA);
        w.acOther->setToolTip(_strPackGroupsOAH);
        w.acOther->setShortcut(QKeySequence(Qt::Key_F7));
        // This is the one case that makes the two print actions visible.
        w.acPrint->setVisible(true);
        w.acPrintPreview->setVisible(true);
        return true;
    }
    case 0xF011: {
        // The empty find hint leaves this window without a find edit.
        face = {_strSelectionGroupsDFC, _strSelectionGroupsDBC, QString(), false, true, true, false, 0};
        // The caption gets the pack's name only when the window was opened with a
        // TGroupPacksFilter that carries one: a pack named "Monthly" adds " - Monthly". With no
        // parameters, or with others, the cast gives null and the caption stays plain.
        if (TGroupPacksFilter* params = dynamic_cast<TGroupPacksFilter*>(w.OpenParams))
            if (!params->GroupPackName.isEmpty())
                face.Caption = face.Caption + QStringLiteral(" - ") + params->GroupPackName;
        TDBExtGridColumn* c = m.add("GROUP_TYPE", _strSelectionGroupTypeCH, _strSelectionGroupTypeCHH, 21, true);
        TColumnMaker::centred(c);
        TColumnMaker::valueList(c, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")},
                                _strSelectionGroupTypePL);
        TColumnMaker::noAutoFit(c);
        // The cell shows only a short pick, so the hint spells the value out.
        installHint(w, c);
        m.add("DATA_GROUP_NAME", Csr::_strNameCH, _strSelectionGroupNameCHH, 330, false);
        TColumnMaker::centred(m.add("SORT_ORDER", _strSelectionGroupOrderCH, _strSelectionGroupOrderCHH, 60, false));
        // The pack's key and the session are needed with each row although neither has a column
        // here.
        w.ListGrid->DefaultQueriedFields = QStringLiteral("GROUP_PACK_ID,GROUP_TYPE,GROUPING_SESSION");
        w.acOther->setText(_strSelectionGroupsOA);
        w.acOther->setToolTip(_strSelectionGroupsOAH);
        w.acOther->setShortcut(QKeySequence(Qt::Key_F7));
        return true;
    }
    case 0xF012: {
        face = {_strAddressTypesDFC, _strAddressTypesDBC, _strAddressTypesSH, false, false, false, true, 34};
        m.add("ADDRESS_TYPE_FULL_NAME", Csr::_strFullNameCH, _strAddressTypeFullNameCHH, 150, false);
        m.add("ADDRESS_TYPE_SHORT_NAME", Csr::_strShortNameCH, _strAddressTypeShortNameCHH, 78, true);
        TDBExtGridColumn* c = m.add("ADDRESS_TYPE_POS", _strAddressTypePosCH, _strAddressTypePosCHH, 21, true);
        // Pinned as well as taken out of the automatic fitting below, because the column holds
        // nothing but a short sign.
        m.fixed(c);
        TColumnMaker::valueList(c, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")},
                                _strAddressTypePosPL);
        TColumnMaker::centred(c);
        TColumnMaker::noAutoFit(c);
        installHint(w, c);
        return true;
    }
    // This case and the next four differ only in the caption; their columns and the rest of their
    // face come from the two classifier helpers.
    case 0xF015:
        face = classifierFace(_strAddComplClassifyDFC);
        classifierColumns(m);
        return true;
    case 0xF01E:
        face = classifierFace(_strAddComplQuestionClassifyDFC);
        classifierColumns(m);
        return true;
    case 0xF022:
        face = classifierFace(_strAddIncomingDocClassifyDFC);
        classifierColumns(m);
        return true;
    case 0xF023:
        face = classifierFace(_strAddOutgoingDocClassifyDFC);
        classifierColumns(m);
        return true;
    case 0xF02B:
        face = classifierFace(_strAddDispositiveDocClassifyDFC);
        classifierColumns(m);
        return true;
    case 0xF017: {
        face = {Cllsr::_strRegJournalsDFC, _strRegJournalsDBC, _strRegJournalsSH, true, false, false, false, 48};
        m.stateColumn();
        // The variable is used again for the type column further down, so the calls after each add
        // belong to the column added last.
        TDBExtGridColumn* c = m.add("REG_JOURNAL_CODE", Csr::_strCodeCH, Cllsr::_strRegJournalCodeCHH, 80, true);
        TColumnMaker::hidden(c);
        TColumnMaker::centred(c);
        m.add("REG_JOURNAL_NAME", Csr::_strNameCH, Cllsr::_strRegJournalNameCHH, 270, false);
        c = m.add("REG_JOURNAL_TYPE", _strRegJournalTypeCH, _strRegJournalTypeCHH, 70, true);
        m.fixed(c);
        TColumnMaker::centred(c);
        // These are the values the journal editor stores as the index of its type box, so a new
        // journal type needs its key here too. The texts come through SetLookupColumnTexts instead
        // of valueList.
        c->KeyList = QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        SetLookupColumnTexts(c, Csr::_strRegJournalTypesList);
        TColumnMaker::noAutoFit(c);
        TColumnMaker::hidden(m.add("DEP_FULL_NAME", Cllsr::_strRegJournalOwnerCH, Cllsr::_strRegJournalOwnerCHH, 250, true));
        TColumnMaker::centred(m.add("INDEX_TEMPLATE", _strRegJournalTemplateCH, _strRegJournalTemplateCHH, 100, true));
        return true;
    }
    case 0xF01B:
        face = {Lusr::_strObtainTypeDFC, Lusr::_strObtainTypeDBC, Lusr::_strObtainTypeSH, false, false, false, true, 34};
        m.add("OBTAIN_TYPE_NAME", Csr::_strNameCH, Lusr::_strObtainTypeNameCHH, 250, false);
        TColumnMaker::centred(m.add("OBTAIN_TYPE_CODE", Csr::_strCodeCH, Lusr::_strObtainTypeCodeCHH, 60, true));
        return true;
    case 0xF018: {
        face = {Cllsr::_strAddPropertyInfoDFC, Cllsr::_strAddPropertyInfoDBC, _strAddPropertyInfoSH, false, false, false,
                true, 34};
        m.add("ADD_PROPERTY_NAME", Csr::_strNameCH, Cllsr::_strAddPropertyInfoNCHH, 250, false);
        TColumnMaker::centred(m.add("ADD_PROPERTY_CODE", Csr::_strCodeCH, Cllsr::_strAddPropertyInfoCHH, 100, true));
        TDBExtGridColumn* type = m.add("ADD_PROPERTY_TYPE", _strAddPropertyTypeCH, _strAddPropertyTypeCHH, 90, true);
        // Type and kind are both cut out of ADD_PROPERTY_ATTRIBUTES by the query. The low four
        // bits are the type: 35 gives 35 AND 15 = 3, which shows the third text, as these keys
        // begin at 1.
        type->QueryFieldName = QStringLiteral("BIN_AND(ADD_PROPERTY_ATTRIBUTES,15)");
        TColumnMaker::valueList(type, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                       QStringLiteral("5"), QStringLiteral("6")},
                                _strAddPropertyTypesList);
        TDBExtGridColumn* kind = m.add("ADD_PROPERTY_KIND", _strAddPropertyKindCH, _strAddPropertyKindCHH, 130, true);
        // Bits 4 to 6 are the kind, moved down by four: 35 AND 112 = 32, shifted to 2. These keys
        // begin at 0, so 2 shows the third text.
        kind->QueryFieldName = QStringLiteral("BIN_SHR(BIN_AND(ADD_PROPERTY_ATTRIBUTES,112),4)");
        TColumnMaker::valueList(kind, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                                _strAddPropertyKindsList);
        TColumnMaker::hidden(
            m.add("ADD_PROPERTY_SHORT_NAME", Csr::_strShortNameCH, _strAddPropertyShortNameCHH, 120, true));
        TColumnMaker::hidden(m.add("ADD_PROPERTY_COMMENT", Csr::_strContentCH, _strAddPropertyCommentCHH, 250, true));
        return true;
    }
    case 0xF00D:
        face = {_strDeptCategoriesDFC, _strDeptCategoriesDBC, _strDeptCategoriesSH, false, false, false, false, 34};
        m.add("DEP_CATEGORY_NAME", Csr::_strNameCH, _strDeptCategoriesNCHH, 300, false);
        return true;
    case 0xF01C:
        face = {_strPostDFC, _strPostDBC, _strPostSH, false, false, false, true, 34};
        m.add("POST_NAME", Csr::_strNameCH, _strPostNameCHH, 300, false);
        TColumnMaker::centred(m.add("POST_CODE", Csr::_strCodeCH, _strPostCodeCHH, 50, true));
        return true;
    case 0xF01F: {
        face = {_strSocialStatusesDFC, _strSocialStatusesDBC, _strSocialStatusesSH, true, false, false, true, 34};
        m.stateColumn();
        m.add("SOCIAL_STATUS_NAME", Csr::_strNameCH, _strSocialStatusesNCHH, 350, false);
        TDBExtGridColumn* c = m.add("SOCIAL_STATUS_CODE", Csr::_strCodeCH, _strSocialStatusesCodeCHH, 50, true);
        TColumnMaker::centred(c);
        TColumnMaker::hidden(c);
        TColumnMaker::hidden(m.add("SOCIAL_STATUS_SHORT_NAME", Csr::_strShortNameCH, _strSocialStatusesCodeSNCHH, 85, true));
        return true;
    }
    case 0xF020: {
        face = {_strComplControlTypesDFC, _strComplControlTypesDBC, _strComplControlTypesSH, false, false, false, true, 34};
        m.add("COMPL_CONTROL_TYPE_NAME", Csr::_strNameCH, _strComplControlTypesNCHH, 350, false);
        TDBExtGridColumn* c = m.add("COMPL_CONTROL_TYPE_CODE", Csr::_strCodeCH, _strComplControlTypesCodeCHH, 50, true);
        TColumnMaker::centred(c);
        TColumnMaker::hidden(c);
        return true;
    }
    case 0xF021: {
        face = {_strConsiderationResultsDFC, _strConsiderationResultsDBC, _strConsiderationResultsSH, false, false,
                false, true, 34};
        m.add("CONSIDERATION_RESULT_NAME", Csr::_strNameCH, _strConsiderationResultsNCHH, 350, false);
        TDBExtGridColumn* c =
            m.add("CONSIDERATION_RESULT_CODE", Csr::_strCodeCH, _strConsiderationResultsCodeCHH, 50, true);
        TColumnMaker::centred(c);
        TColumnMaker::hidden(c);
        return true;
    }
    case 0xF02C:
        face = {_strDMLT_DFC, _strDMLT_DBC, _strDMLT_SH, false, true, true, false, 0};
        m.add("MAILING_LIST_TEMPLATE_NAME", Csr::_strNameCH, _strDMLT_NCHH, 330, false);
        w.acOther->setText(_strDMLT_OA);
        w.acOther->setToolTip(_strDMLT_OAH);
        w.acOther->setShortcut(QKeySequence(Qt::Key_F7));
        return true;
    case 0xF02D: {
        face = {_strDMLTC_DFC, _strDMLTC_DBC, QString(), false, false, true, true, 0};
        // The caption is a pattern that takes the template's name; without template parameters it
        // is used as it stands.
        if (TMailingListTemplateFilter* params = w.TemplateParams())
            face.Caption = face.Caption.arg(params->Template.GetText(0));
        m.add("TARGET_NAME", _strDMLTC_TargetNCH, _strDMLTC_TargetNCHH, 330, false);
        TColumnMaker::centred(m.add("DISPOSITIVE_DOC_COPIES", _strDMLTC_CopiesCH, _strDMLTC_CopiesCHH, 50, true));
        return true;
    }
    // An unknown code leaves the face unused, so the window keeps its own title and layout and
    // still gets the common settings.
    default:
        return false;
    }
}

} // namespace

// Sets the window up from scratch for its code. The grid's columns are cleared first, so columns
// from an earlier call do not pile up.
void DefineListHandbookColumns(TSimpleListHandbooks& w)
{
    const std::int32_t code = w.WindowCode;
    TDBExtGrid* grid = w.ListGrid;
    // Automatic fitting is switched off while the columns are built, so that the widths given in
    // the cases still hold when the window is measured; the former setting comes back at the end.
    const bool autoFit = grid->AutoFitColWidths();
    grid->SetAutoFitColWidths(false);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setTabKeyNavigation(false);
    QString key;
    w.GetKeyFieldName(key);
    grid->RecordIdFieldName = key;
    // One more than the header's default row height: a height of 20 gives a step of 21, and the 13
    // steps used below ask for 273.
    const int rowStep = grid->verticalHeader()->defaultSectionSize() + 1;
    grid->Columns().Clear();

    // The windows opened only from another list handbook keep their size and grid, nothing else.
    if (code == 0xF010 || code == 0xF011)
        w.Filters = new TGroupPacksFilter();
    // Clears three bits and keeps the others: the mask is the complement of 0x25, so 0xFF would
    // become 0xDA.
    if (code == 0xF011 || code == 0xF02D)
        w.SaveFlags &= std::uint8_t(~(0x01 | 0x04 | 0x20));
    if (code == 0xF02D)
        w.Filters = new TMailingListTemplateFilter();

    // The filter objects above are in place before the case runs.
    TColumnMaker maker(w);
    TFace face;
    // From here on only the face decides, apart from the selection mode at the end of the block.
    if (defineCase(w, maker, face)) {
        w.setWindowTitle(face.Caption);
        w.ListBox->setTitle(face.ListCaption);
        w.SetShowFindEdit(!face.FindHint.isEmpty());
        w.FindEdit->setToolTip(face.FindHint);
        w.SetShowStateBox(face.StateBox);
        if (face.StateBox)
            w.StateBox->setText(Cllsr::_strRegJournalsCB);
        w.ShowOtherButton = face.Other;
        w.VerticalButtons = face.Vertical;
        // The width is the sum the grid reports for the columns just added, which is why this
        // cannot move ahead of defineCase.
        w.ArrangeWindow(13 * rowStep, w.GetColumnsWidth(false), face.Vertical, face.Other, true);
        if (face.Duplicate)
            w.SupportedActions.Add<TDBFDuplicateRecord>();
        if (face.HelpContext)
            w.HelpContext = face.HelpContext;
        // Takes back the extended selection set for every grid above; this list works with one row
        // at a time.
        if (code == 0xF02D)
            grid->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    grid->RecordIdFieldName = key;
    grid->SetAutoFitColWidths(autoFit);
    // These two actions are added for every code, also for one without a case.
    w.SupportedActions.Add<TDBFResetSettings>().Add<TDBFRecordActionsList>();
    // The list exports only while the data export has its dialog.
    if (IsDataExportSettingsRegistered())
        grid->OnDataExport = [&w](QObject*) { w.ListGridDataExport(); };
}

// Puts the long wording of a coded cell into the hint. processed is set only when a text was
// found; on every other way out params and processed stay as they came in.
void ListGridDataHintShow(TSimpleListHandbooks& w, TDBExtGrid*, TDBExtGridColumn* column, int row,
                          TDataHintParams& params, bool& processed)
{
    QString words;
    if (w.WindowCode == 0xF012 && column->FieldName == QStringLiteral("ADDRESS_TYPE_POS"))
        words = Shsr::_strAddressTypePosPLH;
    else if (w.WindowCode == 0xF011 && column->FieldName == QStringLiteral("GROUP_TYPE"))
        words = Shsr::_strSelectionGroupTypePLH;
    else
        return;
    // The cell is read from the rows already fetched, so without an open query, or for a row
    // outside that range, there is no hint.
    TIBQuery* query = w.ListQuery() ? w.ListQuery()->Query() : nullptr;
    if (!query || !query->Active() || row < 0 || row >= query->FetchedCount())
        return;
    // Looked up by name once for its index, which then picks the cell in the hinted row.
    TField& field = query->FieldByName(column->FieldName);
    const Variant value = query->RowField(row, field.Index()).Value();
    if (value.IsEmptyOrNull())
        return;
    const QStringList lines = words.split(u'\n');
    // The value itself is the line number, counted from 0: with three lines, 1 takes the second,
    // while 3 or -1 gives no hint. The lines must therefore stand in the order of the column's
    // keys, which begin at 0 in both cases.
    const qint64 position = value.ToInt64();
    if (position < 0 || position >= lines.size())
        return;
    params.HintStr = lines[int(position)];
    processed = true;
}

} // namespace rz::lists
