/*
 * Searches eight handbooks by typed text and copies the chosen row into the edit's data. One
 * constant per handbook holds its captions, sizes, views and statements, and the common base class
 * spreads it over the inherited settings during construction. A search statement joins the access
 * condition, the typed text and the state and category filters; the ID of a found row then goes
 * into a second statement, whose columns SelectRecord reads. A journal has to be set before
 * searching, because its restrictions enter the statement and a failed load blanks it. The text
 * index links the searched field, the column tags and the column order, so these must be changed
 * together.
 */
#include "lookups/CategoryLookUps.h"

#include "framework/forms/DBExtForm.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/pickers/CategoryLookUpForm.h"
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/LookUpEditData.h"
#include "framework/pickers/TreeStructure.h"
#include "lookups/Lusr.h"
#include "platform/IBParam.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"
#include "shell/Csr.h"
#include "shell/Lookupresultdata.h"
#include "shell/Windowcodes.h"

#include <QApplication>
#include <QStyle>

namespace {

using Col = TLookUpColumnDef;

// Converts as Latin-1, so it suits column names and SQL but not Cyrillic text, which comes from
// the Lusr and Csr resources.
QString F(const char* name) { return QString::fromLatin1(name); }

// A value list takes the chosen row's fields in order, or its NAME alone when it holds one value.
void CopyNamedRow(TVariantLookUpData& values, TIBQuery* q, std::initializer_list<const char*> fields)
{
    // With the fields CODE and NAME, a list of two values receives both in that order, while a
    // list of one receives NAME, not the CODE that comes first.
    if (values.GetCount() > 1)
        CopyToValueList(values, q, F("ID"), fields);
    else
        CopyToValueList(values, q, F("ID"), {"NAME"});
}

// The chosen row as the look-up's data: its ID and NAME in a text data, a value list as by
// CopyNamedRow. The value list, when the data is one, for the look-up's further values.
TVariantLookUpData* TakeNamedRow(TLookUpEditData* data, TIBQuery* q, std::initializer_list<const char*> fields)
{
    // Text data is tried before the value list. Null comes back in this case too, so a caller that
    // adds further values tests one pointer for both outcomes.
    if (auto* text = dynamic_cast<TTextLUData*>(data)) {
        text->Key = q->FieldByName(F("ID")).Value();
        text->Text = q->FieldByName(F("NAME")).Value().ToString();
        return nullptr;
    }
    TVariantLookUpData* values = AsValueList(data);
    // Data that is neither class is left untouched and null is returned.
    if (values)
        CopyNamedRow(*values, q, fields);
    return values;
}

// Clauses are added to the statements only when they apply, so a parameter such as CATEGORYID may
// not exist in a given query. Looking it up first lets one caller offer every value without
// knowing which clauses were used.
void BindIfPresent(TIBQuery* query, const char* name, const Variant& value)
{
    if (TParam* param = query->FindParam(QString::fromLatin1(name)))
        param->SetValue(value);
}

// Read from the current application style, so the list width allows for the scroll bar that style
// really draws.
int ScrollBarExtent() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

// Gives the key as text to be appended to a statement that ends in ID=.
QString IdText(TIBQuery* dataSet, const char* field) { return dataSet->FieldByName(F(field)).AsString(); }

// The handbooks: captions, window code, list width past the scroll bar and height, access groups,
// categories view with its root and image, settings key, the chosen record's statement, the
// column of the edit's text, and the not-found message.
const TCategoryLookUpKind kOfficials{
    Lusr::_strOfficialDFC, Lusr::_strOfficialNameLB, Lusr::_strOfficialCB, Lusr::_strOfficialLEM1,
    wcCitizenPickUps, 258, 202, 0x0C940000, 0x0C980009,
    "CITIZEN_PICKUP_CATEGORIES_VIEW", 1, 24, "Lookups\\CitizenPickups", "", 0};
// The last number is the tag of the column that text index 0 stands for: NAME has tag 1 in this
// grid, so index 0 means NAME and index 1 means CODE, tag 2. The statement must end in ID= because
// GetItemSQL appends the key directly.
const TCategoryLookUpKind kExecutives{
    Lusr::_strExecutiveDFC, Lusr::_strExecutiveNameLB, Lusr::_strExecutiveCB, Lusr::_strExecutiveLEM1,
    wcExecutives, 298, 202, 0x0CA40000, 0x0CA8000A,
    "SELF_EXECUTIVE_CATEGORIES_VIEW", 2, 26, "Lookups\\Executives",
    "SELECT ID,NAME,CODE FROM EXECUTIVES_VIEW WHERE ID=", 1};
// The two term columns are selected for TermValue, which SelectRecord calls when the data has room
// for a third value.
const TCategoryLookUpKind kQuestions{
    Lusr::_strQuestionNameDFC, Lusr::_strQuestionNameLB, Lusr::_strQuestionNameCB, Lusr::_strQuestionLEM1,
    wcQuestions, 340, 256, 0x0CD40000, 0x0CD80008,
    "QUESTION_CATEGORIES_VIEW", 5, 28, "Lookups\\Questions",
    "SELECT ID,CODE,NAME,MAX_EXECUTE_TERM,EXECUTE_TERM_UNITS FROM QUESTIONS_VIEW WHERE ID=", 0};
// The zero makes applyKind leave JAG at its inherited value. SelectRecord reads the columns under
// the names used here, not as the ID, CODE and NAME of the search. The left join keeps an
// organization that has no category.
const TCategoryLookUpKind kAccountableOrgs{
    Lusr::_strAccountableOrgDFC, Lusr::_strAccountableOrgNameLB, Lusr::_strAccountableOrgCB,
    Lusr::_strAccountableOrgLEM1, wcAccountableOrgs, 318, 202, 0x0CB40000, 0,
    "CHILD_EXECUTIVE_CATEGORIES_VIEW", 3, 36, "Lookups\\AccountableOrgs",
    "SELECT A.ACCOUNTABLE_ORGANIZATION_ID,A.DEP_IDENT_CODE,A.ACCOUNTABLE_ORG_NAME,A.DEP_CATEGORY_ID,"
    "D.DEP_CATEGORY_NAME FROM ACCOUNTABLE_ORGANIZATIONS A LEFT JOIN DEPARTMENT_CATEGORIES_VIEW D ON "
    "A.DEP_CATEGORY_ID=D.DEP_CATEGORY_ID WHERE A.ACCOUNTABLE_ORGANIZATION_ID=", 1};
// Text index 0 means tag 0, which is the CODE column in this grid, although NAME is listed before
// it.
const TCategoryLookUpKind kAdminUnits{
    Lusr::_strAdminUnitDFC, Lusr::_strAdminUnitLB, Lusr::_strQuestionNameCB, Lusr::_strAdminUnitLEM1,
    wcAdministrativeUnits, 258, 202, 0x0CC40000, 0,
    "ADMIN_UNIT_CATEGORIES_VIEW", 4, 46, "Lookups\\AdministrativeUnits",
    "SELECT ID,NAME,CODE FROM ADMINISTRATIVE_UNITS_VIEW WHERE ID=", 0};
// SelectRecord also reads ADDRESS, EMAIL and the two term columns, so the view has to go on
// supplying them.
const TCategoryLookUpKind kCorrespondents{
    Lusr::_strCorrespondentsDFC, Lusr::_strCorrespondentsNameLB, Lusr::_strCorrespondentsCB,
    Lusr::_strCorrespondentsLEM1, wcHighOrganizations, 328, 202, 0x0CE40000, 0,
    "HIGH_ORG_CATEGORIES_VIEW", 6, 49, "Lookups\\HigherOrganizations",
    "SELECT * FROM HIGHER_ORGANIZATIONS_VIEW WHERE ID=", 0};
// Wraps an ordinary kind and adds what TDatedCategoryLookUp needs to write its own statements:
// view, alias and the hints of two columns. The view is named both in the item statement and after
// it, and the two must agree.
const TDatedCategoryKind kDocumentTypes{
    {Lusr::_strDocTypeDFC, Lusr::_strDocTypeNameLB, Lusr::_strDocTypeNameCB, Lusr::_strDocTypeLEM1,
     wcDocumentTypes, 388, 256, 0x0CF40000, 0x0CF80006,
     "DOC_TYPES_CATEGORIES_VIEW", 7, 53, "Lookups\\DocumentTypes",
     "SELECT * FROM DOCUMENT_TYPES_VIEW WHERE ID=", 0},
    "DOCUMENT_TYPES_VIEW", "D", Lusr::_strDocTypeCodeCHH, Lusr::_strDocTypeNameCHH};
// The alias A goes before every column in the generated statements, as in A.CODE and A.DONT_USE.
const TDatedCategoryKind kNomOfAffairs{
    {Lusr::_strNomAffairDFC, Lusr::_strNomAffairNameLB, Lusr::_strNomAffairNameCB, Lusr::_strNomAffairLEM1,
     wcNomenclatureOfAffairs, 388, 256, 0x0D040000, 0x0D080007,
     "NOM_OF_AFFAIR_CATEGORIES_VIEW", 8, 58, "Lookups\\NomenclatureOfAffairs",
     "SELECT A.* FROM NOMENCLATURE_OF_AFFAIRS_VIEW A WHERE A.ID=", 0},
    "NOMENCLATURE_OF_AFFAIRS_VIEW", "A", Lusr::_strNomAffairCodeCHH, Lusr::_strNomAffairNameCHH};

} // namespace

// ---- TPersonalizedCategoryLookUp ----

TPersonalizedCategoryLookUp::TPersonalizedCategoryLookUp(TDBExtForm* ownerForm, TIBDatabase* database,
                                                         TLookUpEdit* edit, const TCategoryLookUpKind& kind)
    : TCustomCategoryListLookUp(ownerForm, database, edit, nullptr), kind_(kind)
{
    // Runs after the base class is built, so the kind's values replace whatever defaults the base
    // has set.
    applyKind();
}

// The same set-up for a look-up that is started from a request and has no edit. Settings that both
// forms need belong in applyKind.
TPersonalizedCategoryLookUp::TPersonalizedCategoryLookUp(TDBExtForm* ownerForm, TIBDatabase* database,
                                                         const TLookUpRequest& request, const TCategoryLookUpKind& kind)
    : TCustomCategoryListLookUp(ownerForm, database, request, nullptr), kind_(kind)
{
    applyKind();
}

TPersonalizedCategoryLookUp::~TPersonalizedCategoryLookUp() = default;

void TPersonalizedCategoryLookUp::SetRegJournal(const Variant& journalId)
{
    // Assigned on each call, so a later journal that loads properly lifts the block that a failed
    // one put on GetSearchSQL.
    journalFailed_ = !LoadRegJournalWorkParams(*this, journalId, RegJournalParams);
}

// Supplies the access parameters from the loaded journal's Id. An override with parameters of its
// own has to call this as well, as TOfficialsLookUp does.
void TPersonalizedCategoryLookUp::SetQueryParams(TIBQuery* query, std::int32_t, TIBQuery*)
{
    BindAccessParams(query, RegJournalParams.Id);
}

void TPersonalizedCategoryLookUp::InitTree(TDBTreeNode* node, TIBQuery* dataSet)
{
    // A negative image index means that the tree's nodes get no images from here.
    if (!node || !dataSet || imageInUse_ < 0)
        return;
    const bool inUse = dataSet->FieldByName(F("DONT_USE")).Value() == Variant(0);
    // The picture for a category not in use must directly follow the other one in the image list:
    // officials use 24 and 25.
    node->SetImageIndex(inUse ? imageInUse_ : imageInUse_ + 1);
    node->SetSelectedIndex(node->ImageIndex());
}

QString TPersonalizedCategoryLookUp::GetSearchSQL()
{
    // Without the journal's restrictions the search would offer what the journal hides.
    if (journalFailed_)
        return QString();
    // The subclass writes the statement; the journal check stays here so that no handbook has to
    // repeat it.
    return BuildSearchSQL();
}

QString TPersonalizedCategoryLookUp::GetItemSQL(TIBQuery* dataSet)
{
    // For an executive with ID 15 the result ends in EXECUTIVES_VIEW WHERE ID=15. The row passed
    // in must therefore have an ID column, which is why each search statement selects one.
    return F(kind_.ItemSelect) + IdText(dataSet, "ID");
}

void TPersonalizedCategoryLookUp::NotFound() { ShowLookUpNotFound(*this, kind_.NotFoundMessage); }

void TPersonalizedCategoryLookUp::InitForm(TCategoryLookUpForm* window)
{
    // The offset turns text index 0 or 1 into the tag of this handbook's matching column.
    ClampAndMoveColumn(window, kind_.TextColumnTag);
}

// Copies the kind into the inherited fields. Both constructors go through it, so an edit and a
// request give the same window.
void TPersonalizedCategoryLookUp::applyKind()
{
    FormCaption = kind_.FormCaption;
    ListCaption = kind_.ListCaption;
    WindowCode = kind_.WindowCode;
    StateFilterCaption = kind_.StateFilterCaption;
    // The kind's width excludes the scroll bar: with a bar of 17 pixels the list of officials
    // becomes 258 + 17 = 275 wide.
    ListWidth = ScrollBarExtent() + kind_.ListWidth;
    ListHeight = kind_.ListHeight;
    DAG = kind_.DAG;
    // Zero means that the kind has no value of its own, and the inherited JAG is kept.
    if (kind_.JAG != 0)
        JAG = kind_.JAG;
    TreeWidth = 216;
    HasStateFilter = true;
    ShowPassiveCategoryBox = true;
    PassiveCategoryCaption = Lusr::_strShortCategoriesCB;
    PassiveCategoryHint = Lusr::_strShortCategoriesCBH;
    TTreeStructure& s = *TreeStructure();
    // The common description goes first; the calls below then set the state, view, root and filter
    // of this handbook.
    rz::pickers::DescribeCategoryTree(s);
    s.SetState(Variant(0));
    s.SetTable(F(kind_.CategoriesView));
    s.SetRootId(Variant(kind_.RootId));
    s.SetShowRoot(true);
    s.SetStateFiltered(true);
    // InitTree ignores nodes until this is set, and it draws from the list assigned on the next
    // line.
    imageInUse_ = kind_.ImageInUse;
    TreeImages = DefaultFormSettings.ImageList;
    SetLookUpSettingsKey(*this, F(kind_.SettingsKey));
}

// The stored values 0 and 1 are paired by position with the entries of NotInUsePickList. The tag
// must be one that ClampAndMoveColumn cannot reach: 2 where the text columns are 0 and 1, and 0
// where they are 1 and 2.
TLookUpColumnDef TPersonalizedCategoryLookUp::StateColumn(std::int32_t tag)
{
    return Col(F("DONT_USE"), Csr::_strStateCH, Csr::_strStateCHH, 21, true, tag, Col::Centred | Col::FixedWidth,
               {F("0"), F("1")}, NotInUsePickList());
}

// The parentheses are needed because AND binds tighter than OR in SQL; without them a match in a
// later field would slip past the access and state conditions. The list must hold at least one
// field, or empty parentheses remain.
QString TPersonalizedCategoryLookUp::AnyFieldLike(const QStringList& fields) const
{
    QString text = F("(");
    // Shared by all turns of the loop, so GetOrConnector can tell the first field from those that
    // need a connector before them.
    bool flag = false;
    for (const QString& field : fields)
        text += GetOrConnector(flag) + LookUpLike(*this, field);
    return text + F(")");
}

// Expects a select that ends in WHERE. The access condition is followed by AND, which is correct
// because a text condition always comes next; the optional filters after it therefore bring their
// own leading AND.
QString TPersonalizedCategoryLookUp::CategorySearch(const QString& select, const QString& alias,
                                                    const QStringList& multiFields, const QString& singleField) const
{
    QString sql = select + GetAccessCondition(alias + F(".ID"), F(" AND "));
    sql += Settings.MultiFieldsSearch ? AnyFieldLike(multiFields) : LookUpLike(*this, singleField);
    if (!IncludeInactive)
        sql += F(" AND ") + alias + F(".DONT_USE=0");
    // With alias Q and category 12 this adds AND Q.CATEGORY_ID=12. The number is written into the
    // text, so no parameter has to be bound for it.
    if (IsCategoriesViewOn())
        sql += F(" AND ") + alias + F(".CATEGORY_ID=") + QString::number(CategoryId);
    return sql;
}

// Brings the text index into the range 0 to 1 before using it: -1 becomes 0 and 5 becomes 1. For
// executives, with offset 1, index 1 then selects tag 2, the CODE column.
void TPersonalizedCategoryLookUp::ClampAndMoveColumn(TCategoryLookUpForm* window, std::int32_t tagOffset)
{
    if (TextIndex < 0)
        SetTextIndex(0);
    if (TextIndex >= 2)
        SetTextIndex(1);
    // TextIndex is read again here, after SetTextIndex may have corrected it.
    Tags.MoveTagTo(window->DirectoryGrid, TextIndex + tagOffset, 1);
}

// False for text data and for a list of one value, the cases in which only the name is kept.
bool TPersonalizedCategoryLookUp::ShowsCodeAndName() const
{
    const TVariantLookUpData* values = AsValueList(Data);
    return values && values->GetCount() > 1;
}

// A term whose unit is 1 is divided by 24, so 36 gives 1.5; any other unit returns the stored
// number unchanged. An empty or null term counts as 0.
Variant TPersonalizedCategoryLookUp::TermValue(TIBQuery* q)
{
    const auto integer = [q](const char* field) {
        const Variant v = q->FieldByName(F(field)).Value();
        return v.IsEmptyOrNull() ? 0 : v.ToInt();
    };
    const int term = integer("MAX_EXECUTE_TERM");
    // The divisor is a floating-point number on purpose of the result: integer division would turn
    // 36 into 1 and 12 into 0.
    if (integer("EXECUTE_TERM_UNITS") == 1)
        return Variant(term / 24.0);
    return Variant(term);
}

// ---- TOfficialsLookUp ----

TOfficialsLookUp::TOfficialsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TPersonalizedCategoryLookUp(ownerForm, database, edit, kOfficials),
      MainOfficial(std::make_unique<TVariantLookUpData>(1))
{
}

// MainOfficial is created with the look-up and holds one value besides its key. The code that uses
// it still tests the pointer, so it may be reset.
TOfficialsLookUp::TOfficialsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, const TLookUpRequest& request)
    : TPersonalizedCategoryLookUp(ownerForm, database, request, kOfficials),
      MainOfficial(std::make_unique<TVariantLookUpData>(1))
{
}

TOfficialsLookUp::~TOfficialsLookUp() = default;

// The width changes only when the flag really changes, so repeating a call does not shrink the
// list further. The 40 is the difference between the two name column widths in AddColumns, 220 and
// 180. Returning the object lets calls be chained.
TOfficialsLookUp& TOfficialsLookUp::SetUseShortName(bool value)
{
    if (value != useShortName_) {
        useShortName_ = value;
        ListWidth += value ? -40 : 40;
    }
    return *this;
}

// Statements and SelectRecord both take the column name from here. The flag must not change
// between running a query and reading its row, or the row is asked for a column that was not
// selected.
QString TOfficialsLookUp::nameField() const { return useShortName_ ? F("SHORTNAME") : F("NAME"); }

// The restriction needs a loaded journal that asks for it and a main official that has been filled
// in. If any of these is missing, officials are not narrowed.
bool TOfficialsLookUp::restrictsToMainOfficial() const
{
    return !RegJournalParams.Id.IsEmptyOrNull() && MainOfficial && MainOfficial->HasValue()
           && RegJournalParams.RestrictByMainOfficial();
}

// Accepts the main official itself and the officials linked to its deputy group. The text relies
// on the alias C for the outer view and on MAINOFFICIALID, which SetQueryParams binds.
QString TOfficialsLookUp::mainOfficialCondition() const
{
    return F("(C.ID=:MAINOFFICIALID OR EXISTS(SELECT * FROM CITIZEN_PICKUPS_VIEW MO INNER JOIN "
             "TEST_BY_CITIZENPICKUPS_VIEW L ON L.DATA_GROUP_ID=MO.DEPUTY_GROUP_ID AND L.CITIZEN_PICKUP_ID=C.ID "
             "WHERE MO.ID=:MAINOFFICIALID))");
}

// The optional parts before the text condition end in AND and those after it begin with AND, so
// each can be left out without breaking the statement. CategorySearch is not used because of the
// extra conditions on the main official, WHAT_CONSIDER and ExtraCondition.
QString TOfficialsLookUp::BuildSearchSQL()
{
    const QString n = F("C.") + nameField();
    QString sql = F("SELECT C.ID,C.CODE,") + n + F(",C.DONT_USE FROM CITIZEN_PICKUPS_VIEW C WHERE ")
                  + GetAccessCondition(F("C.ID"), F(" AND "));
    if (restrictsToMainOfficial())
        sql += mainOfficialCondition() + F(" AND ");
    if (Settings.MultiFieldsSearch)
        sql += AnyFieldLike({n, F("C.CODE")});
    else
        sql += LookUpLike(*this, TextIndex == 1 ? F("C.CODE") : n);
    // Every bit asked for must be set in the row: a mask of 6 accepts 7 and rejects 4, while a
    // mask of 0 accepts all rows with a value.
    sql += F(" AND BIN_AND(C.WHAT_CONSIDER,:WHATCONSIDER)=:WHATCONSIDER");
    if (!IncludeInactive)
        sql += F(" AND C.DONT_USE=0");
    if (IsCategoriesViewOn())
        sql += F(" AND C.CATEGORY_ID=:CATEGORYID");
    // The parentheses keep an OR inside the extra condition from weakening the conditions before
    // it.
    if (!ExtraCondition.isEmpty())
        sql += F(" AND (") + ExtraCondition + F(")");
    return sql;
}

void TOfficialsLookUp::SetQueryParams(TIBQuery* query, std::int32_t queryKind, TIBQuery* itemQuery)
{
    if (!query)
        return;
    // The statement may lack any of these parameters, depending on how it was built, so each is
    // bound only if found. The access parameters follow through the base class.
    BindIfPresent(query, "WHATCONSIDER", Variant(int(WhatConsider)));
    BindIfPresent(query, "CATEGORYID", Variant(int(CategoryId)));
    if (MainOfficial)
        BindIfPresent(query, "MAINOFFICIALID", MainOfficial->Key);
    TPersonalizedCategoryLookUp::SetQueryParams(query, queryKind, itemQuery);
}

// Overridden because the name column depends on the short-name flag, which a fixed text cannot
// express; the kind's own statement is empty for that reason.
QString TOfficialsLookUp::GetItemSQL(TIBQuery* dataSet)
{
    return F("SELECT ID,CODE,") + nameField() + F(",WHAT_CONSIDER,TELEPHONE,POST_ID,POST_NAME FROM CITIZEN_PICKUPS_VIEW ")
           + F("WHERE ID=") + IdText(dataSet, "ID");
}

bool TOfficialsLookUp::SelectRecord(TIBQuery* q)
{
    const QString name = nameField();
    const auto value = [q](const QString& field) { return q->FieldByName(field).Value(); };
    // The first class that matches takes the row, so the more detailed data is tested before plain
    // text data.
    if (auto* official = dynamic_cast<TCitizenPickUpLUData*>(Data)) {
        official->Key = value(F("ID"));
        // An official may stand in the handbook without a code.
        official->SecondText = VarToStr(value(F("CODE")));
        official->Text = value(name).ToString();
        official->Number = value(F("WHAT_CONSIDER")).ToInt();
        // Extended data gets the fields above and then the post as well.
        if (auto* ext = dynamic_cast<TExtCitizenPickUpLUData*>(Data)) {
            ext->Post.Key = value(F("POST_ID"));
            ext->Post.SetValue(0, value(F("POST_NAME")));
            // PostText receives the telephone, not the name of the post, which is value 0 of Post.
            // An official without a telephone gets an empty string.
            const Variant telephone = value(F("TELEPHONE"));
            ext->PostText = telephone.IsEmptyOrNull() ? QString() : telephone.ToString();
        }
    } else if (auto* text = dynamic_cast<TTextLUData*>(Data)) {
        text->Key = value(F("ID"));
        text->Text = value(name).ToString();
    } else if (TVariantLookUpData* values = AsValueList(Data)) {
        values->Key = value(F("ID"));
        const QString fields[] = {name, F("CODE"), F("WHAT_CONSIDER"), F("TELEPHONE"), F("POST_ID"), F("POST_NAME")};
        // Stops at the shorter of the two: a list of two values gets only the name and the code.
        for (int i = 0; i < 6 && i < values->GetCount(); ++i)
            values->SetValue(i, value(fields[i]));
    }
    return true;
}

void TOfficialsLookUp::AddColumns(TCategoryLookUpAddColumn add, TCategoryLookUpForm* window)
{
    // Name has tag 0 and code tag 1, matching the text index that BuildSearchSQL tests; the state
    // column takes 2 to stay out of the way.
    Tags.Add(add, window,
             {StateColumn(2),
              {nameField(), Lusr::_strOfficialNameCH, Lusr::_strOfficialNameCHH, useShortName_ ? 180 : 220, false, 0},
              {F("CODE"), Csr::_strCodeCH, Lusr::_strOfficialCodeCHH, 50, false, 1, Col::Centred}});
}

// Finds one official by key under the same access, main official and WHAT_CONSIDER conditions as
// the search, but without its state and category filters. Each part ends in AND because the key
// condition closes the statement.
void TOfficialsLookUp::LoadByKey(const Variant& key, std::int32_t keyKind, bool silent)
{
    QString first = F("SELECT C.ID,C.CODE,C.") + nameField()
                    + F(",C.WHAT_CONSIDER,C.TELEPHONE,C.POST_ID,C.POST_NAME FROM CITIZEN_PICKUPS_VIEW C WHERE ")
                    + GetAccessCondition(F("C.ID"), F(" AND "));
    if (restrictsToMainOfficial())
        first += mainOfficialCondition() + F(" AND ");
    first += F("BIN_AND(C.WHAT_CONSIDER,:WHATCONSIDER)=:WHATCONSIDER AND ");
    QStringList lines{first};
    if (!ExtraCondition.isEmpty())
        lines << F("(") + ExtraCondition + F(") AND ");
    // Kind 0 compares the ID; kind 1 compares the code without regard to case. Since codes may
    // repeat, rows without a stop date come first, then the latest dates. Both use the parameter
    // name ID, so one key value serves either form.
    if (keyKind == 0)
        lines << F("C.ID=:ID");
    else if (keyKind == 1)
        lines << F("UPPER(C.CODE)=UPPER(:ID) ORDER BY C.STOP_DATE DESC NULLS FIRST");
    LoadLookUpByKey(*this, lines, key, silent);
}

// ---- TExecutivesLookUp ----

TExecutivesLookUp::TExecutivesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TPersonalizedCategoryLookUp(ownerForm, database, edit, kExecutives)
{
}

QString TExecutivesLookUp::BuildSearchSQL()
{
    // A stored choice of no field at all would leave empty parentheses, which the database
    // refuses: it counts as every field, the setting's default.
    std::uint8_t bits = GetApplicationSettings().ExecutiveCmpositSearch & 7;
    if (bits == 0)
        bits = 7;
    // Bits 1, 2 and 4 choose code, name and official: a setting of 5 searches the code and the
    // official. The list matters only when several fields are searched at once; otherwise the text
    // index picks the field.
    QStringList fields;
    if (bits & 1)
        fields << F("E.CODE");
    if (bits & 2)
        fields << F("E.NAME");
    if (bits & 4)
        fields << F("E.OFFICIAL");
    return CategorySearch(F("SELECT E.ID,E.CODE,E.NAME,E.OFFICIAL,E.DONT_USE FROM EXECUTIVES_VIEW E WHERE "), F("E"),
                          fields, TextIndex == 1 ? F("E.CODE") : F("E.NAME"));
}

bool TExecutivesLookUp::SelectRecord(TIBQuery* q)
{
    // The name comes first here, so value 0 is the name, in line with text index 0.
    TakeNamedRow(Data, q, {"NAME", "CODE"});
    return true;
}

void TExecutivesLookUp::AddColumns(TCategoryLookUpAddColumn add, TCategoryLookUpForm* window)
{
    // Name and code carry tags 1 and 2 to fit the kind's offset of 1. OFFICIAL starts hidden and
    // shares tag 0 with the state column, outside the tags that follow the text index.
    Tags.Add(add, window,
             {StateColumn(0),
              {F("NAME"), Csr::_strNameCH, Lusr::_strExecutiveNameCHH, 220, false, 1},
              {F("OFFICIAL"), Lusr::_strExecutiveOfficialCH, Lusr::_strExecutiveOfficialCHH, 220, true, 0, Col::Hidden},
              {F("CODE"), Csr::_strCodeCH, Lusr::_strExecutiveCodeCHH, 50, false, 2, Col::Centred}});
}

// ---- TQuestionsLookUp ----

TQuestionsLookUp::TQuestionsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TPersonalizedCategoryLookUp(ownerForm, database, edit, kQuestions)
{
}

// Index 1 means the name here and anything else the code, the reverse of executives, because CODE
// has tag 0 in this grid.
QString TQuestionsLookUp::BuildSearchSQL()
{
    return CategorySearch(F("SELECT Q.ID,Q.CODE,Q.NAME,Q.DONT_USE FROM QUESTIONS_VIEW Q WHERE "), F("Q"),
                          {F("Q.NAME"), F("Q.CODE")}, TextIndex == 1 ? F("Q.NAME") : F("Q.CODE"));
}

bool TQuestionsLookUp::SelectRecord(TIBQuery* q)
{
    if (TVariantLookUpData* values = AsValueList(Data)) {
        // Does not go through CopyNamedRow, so its rule of putting NAME into a one-value list does
        // not apply to questions.
        CopyToValueList(*values, q, F("ID"), {"CODE", "NAME"});
        if (values->GetCount() > 2)
            values->SetValue(2, TermValue(q));
    }
    return true;
}


void TQuestionsLookUp::AddColumns(TCategoryLookUpAddColumn add, TCategoryLookUpForm* window)
{
    // Tags 0 and 1 must stay with CODE and NAME, the order in which the search reads the text
    // index.
    Tags.Add(add, window,
             {StateColumn(2),
              {F("CODE"), Csr::_strCodeCH, Lusr::_strQuestionCodeCHH, 50, false, 0, Col::Centred},
              {F("NAME"), Lusr::_strQuestionNameCH, Lusr::_strQuestionNameCHH, 261, false, 1}});
}

// ---- TAccountableOrgsLookUp ----

TAccountableOrgsLookUp::TAccountableOrgsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TPersonalizedCategoryLookUp(ownerForm, database, edit, kAccountableOrgs)
{
}

// Reads the view, whose columns are ID, CODE and NAME; the item statement reads the table under
// other names, so SelectRecord cannot be fed a row of this search.
QString TAccountableOrgsLookUp::BuildSearchSQL()
{
    return CategorySearch(F("SELECT A.ID,A.CODE,A.NAME,A.DONT_USE FROM ACCOUNTABLE_ORGANIZATIONS_VIEW A WHERE "), F("A"),
                          {F("A.NAME"), F("A.CODE")}, TextIndex == 1 ? F("A.CODE") : F("A.NAME"));
}

bool TAccountableOrgsLookUp::SelectRecord(TIBQuery* q)
{
    // The category is filled only when the data is also a TAccountableOrgLUData; plain
    // code-and-name data gets the first three fields.
    if (auto* org = dynamic_cast<TCodeAndNameLUData*>(Data)) {
        org->Key = q->FieldByName(F("ACCOUNTABLE_ORGANIZATION_ID")).Value();
        org->Code = q->FieldByName(F("DEP_IDENT_CODE")).Value().ToString();
        org->Name = q->FieldByName(F("ACCOUNTABLE_ORG_NAME")).Value().ToString();
        if (auto* withCategory = dynamic_cast<TAccountableOrgLUData*>(Data)) {
            withCategory->Category.Key = q->FieldByName(F("DEP_CATEGORY_ID")).Value();
            withCategory->Category.Text = q->FieldByName(F("DEP_CATEGORY_NAME")).Value().ToString();
        }
    }
    return true;
}


void TAccountableOrgsLookUp::AddColumns(TCategoryLookUpAddColumn add, TCategoryLookUpForm* window)
{
    // Tags 1 and 2 answer to the kind's offset of 1: text index 0 moves the name, index 1 the
    // code.
    Tags.Add(add, window,
             {StateColumn(0),
              {F("NAME"), Csr::_strNameCH, Lusr::_strAccountableOrgNameCHH, 220, false, 1},
              {F("CODE"), Csr::_strCodeCH, Lusr::_strAccountableOrgCodeCHH, 70, false, 2, Col::Centred}});
}

// ---- TAdminUnitsLookUp ----

TAdminUnitsLookUp::TAdminUnitsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TPersonalizedCategoryLookUp(ownerForm, database, edit, kAdminUnits)
{
}

QString TAdminUnitsLookUp::BuildSearchSQL()
{
    // An index below 0 is treated as 0, the same correction that ClampAndMoveColumn makes when the
    // window opens.
    return CategorySearch(F("SELECT U.ID,U.CODE,U.NAME,U.DONT_USE FROM ADMINISTRATIVE_UNITS_VIEW U WHERE "), F("U"),
                          {F("U.NAME"), F("U.CODE")}, TextIndex <= 0 ? F("U.CODE") : F("U.NAME"));
}

bool TAdminUnitsLookUp::SelectRecord(TIBQuery* q)
{
    // The returned list is not needed, as this handbook has no values beyond code and name.
    TakeNamedRow(Data, q, {"CODE", "NAME"});
    return true;
}


void TAdminUnitsLookUp::AddColumns(TCategoryLookUpAddColumn add, TCategoryLookUpForm* window)
{
    Tags.Add(add, window,
             {StateColumn(2),
              {F("NAME"), Csr::_strNameCH, Lusr::_strAdminUnitNameCHH, 180, false, 1},
              {F("CODE"), Csr::_strCodeCH, Lusr::_strAdminUnitCodeCHH, 50, false, 0}});
}

// ---- TCorrespondentsLookUp ----

TCorrespondentsLookUp::TCorrespondentsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TPersonalizedCategoryLookUp(ownerForm, database, edit, kCorrespondents)
{
}

TCorrespondentsLookUp::TCorrespondentsLookUp(TDBExtForm* ownerForm, TIBDatabase* database,
                                             const TLookUpRequest& request)
    : TPersonalizedCategoryLookUp(ownerForm, database, request, kCorrespondents)
{
}

// Text index 0 or less searches the code and 1 the name, in agreement with the tags in AddColumns.
QString TCorrespondentsLookUp::BuildSearchSQL()
{
    return CategorySearch(F("SELECT H.ID,H.CODE,H.NAME,H.DONT_USE FROM HIGHER_ORGANIZATIONS_VIEW H WHERE "), F("H"),
                          {F("H.NAME"), F("H.CODE")}, TextIndex <= 0 ? F("H.CODE") : F("H.NAME"));
}

bool TCorrespondentsLookUp::SelectRecord(TIBQuery* q)
{
    TVariantLookUpData* values = TakeNamedRow(Data, q, {"CODE", "NAME", "ADDRESS", "EMAIL"});
    // The four copied fields take values 0 to 3, so the term needs a list of at least five. For
    // text data the pointer is null and the step is skipped.
    if (values && values->GetCount() > 4)
        values->SetValue(4, TermValue(q));
    return true;
}


void TCorrespondentsLookUp::AddColumns(TCategoryLookUpAddColumn add, TCategoryLookUpForm* window)
{
    Tags.Add(add, window,
             {StateColumn(2),
              {F("NAME"), Csr::_strNameCH, Lusr::_strCorrespondentsFNCHH, 250, true, 1},
              {F("CODE"), Csr::_strCodeCH, Lusr::_strCorrespondentsCodeCHH, 50, true, 0}});
}

// ---- TDatedCategoryLookUp ----

TDatedCategoryLookUp::TDatedCategoryLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                                           const TDatedCategoryKind& kind)
    : TPersonalizedCategoryLookUp(ownerForm, database, edit, kind.Kind), dated_(kind)
{
}

// The base takes only the inner kind; the whole description stays in dated_ for the statements and
// column hints.
TDatedCategoryLookUp::TDatedCategoryLookUp(TDBExtForm* ownerForm, TIBDatabase* database,
                                           const TLookUpRequest& request, const TDatedCategoryKind& kind)
    : TPersonalizedCategoryLookUp(ownerForm, database, request, kind.Kind), dated_(kind)
{
}

// For document types the select becomes SELECT D.ID,D.CODE,D.NAME,D.DONT_USE FROM
// DOCUMENT_TYPES_VIEW D WHERE, with the trailing space that CategorySearch needs.
QString TDatedCategoryLookUp::BuildSearchSQL()
{
    const QString a = F(dated_.Alias);
    return CategorySearch(F("SELECT ") + a + F(".ID,") + a + F(".CODE,") + a + F(".NAME,") + a + F(".DONT_USE FROM ")
                              + F(dated_.View) + F(" ") + a + F(" WHERE "),
                          a, {a + F(".NAME"), a + F(".CODE")}, TextIndex <= 0 ? a + F(".CODE") : a + F(".NAME"));
}

bool TDatedCategoryLookUp::SelectRecord(TIBQuery* q)
{
    if (TVariantLookUpData* values = AsValueList(Data)) {
        // A one-value list gets only the name; a third value, when there is one, takes the term.
        CopyNamedRow(*values, q, {"CODE", "NAME"});
        if (values->GetCount() > 2)
            values->SetValue(2, TermValue(q));
    }
    return true;
}

void TDatedCategoryLookUp::InitForm(TCategoryLookUpForm* window)
{
    // When the data keeps only the name, the text index is forced to 1, so that the search and the
    // moved column both use NAME, the value CopyNamedRow will store.
    if (!ShowsCodeAndName()) {
        SetTextIndex(1);
        Tags.MoveTagTo(window->DirectoryGrid, TextIndex, 1);
        return;
    }
    ClampAndMoveColumn(window, 0);
}

void TDatedCategoryLookUp::AddColumns(TCategoryLookUpAddColumn add, TCategoryLookUpForm* window)
{
    Tags.Add(add, window,
             {StateColumn(2),
              {F("CODE"), Csr::_strCodeCH, dated_.CodeHint, 60, false, 0, Col::Centred},
              {F("NAME"), Csr::_strNameCH, dated_.NameHint, 300, false, 1}});
}

// Works like the key loading of officials, but with only the access condition before the key.
// Inactive rows are not filtered out, so a stored key can still be resolved after its record went
// out of use.
void TDatedCategoryLookUp::LoadByKey(const Variant& key, std::int32_t keyKind, bool silent)
{
    const QString a = F(dated_.Alias);
    QStringList lines{F("SELECT ") + a + F(".* FROM ") + F(dated_.View) + F(" ") + a + F(" WHERE ")
                      + GetAccessCondition(a + F(".ID"), F(" AND "))};
    // For equal codes the row without a stop date is put first.
    if (keyKind == 0)
        lines << a + F(".ID=:ID");
    else if (keyKind == 1)
        lines << F("UPPER(") + a + F(".CODE)=UPPER(:ID) ORDER BY ") + a + F(".STOP_DATE DESC NULLS FIRST");
    LoadLookUpByKey(*this, lines, key, silent);
}

// ---- TDocumentTypesLookUp, TNomOfAffairssLookUp ----

TDocumentTypesLookUp::TDocumentTypesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TDatedCategoryLookUp(ownerForm, database, edit, kDocumentTypes)
{
}

TDocumentTypesLookUp::TDocumentTypesLookUp(TDBExtForm* ownerForm, TIBDatabase* database,
                                           const TLookUpRequest& request)
    : TDatedCategoryLookUp(ownerForm, database, request, kDocumentTypes)
{
}

// Differs from the document types only in the constant passed on; the behaviour of both lives in
// TDatedCategoryLookUp.
TNomOfAffairssLookUp::TNomOfAffairssLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TDatedCategoryLookUp(ownerForm, database, edit, kNomOfAffairs)
{
}

TNomOfAffairssLookUp::TNomOfAffairssLookUp(TDBExtForm* ownerForm, TIBDatabase* database,
                                           const TLookUpRequest& request)
    : TDatedCategoryLookUp(ownerForm, database, request, kNomOfAffairs)
{
}
