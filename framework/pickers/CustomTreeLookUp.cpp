/*
 * Builds the SQL that finds nodes of a hierarchical table by name and the SQL that reads one row
 * by its key, and runs the tree window. SelectedId links the steps: the window or a search hit
 * fills it, and the item query is then bound to it. The table, field names and root come from the
 * lookup's tree structure, and an incomplete structure yields empty SQL.
 */
#include "framework/pickers/CustomTreeLookUp.h"

#include "framework/foundation/Dsqlservice.h"
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/LookUpFormParts.h"
#include "framework/pickers/TreeLookUpForm.h"
#include "framework/pickers/TreeStructure.h"
#include "platform/IBQuery.h"

#include <memory>

namespace {

// The query kinds SetQueryParams tells apart; a query of another kind gets no parameters.
constexpr std::int32_t kSearchQuery = 0;
constexpr std::int32_t kItemQuery = 1;

QString likeCondition(const QString& field, const QString& text)
{
    return MakeLikeCondition(field, text, TSqlCaseMode::Global, TSqlWildcardMode::Global, TSqlTrimMode::Both);
}

// The condition that the row of the alias has no children in the table.
QString leafCondition(const TTreeStructure& s, const QString& alias)
{
    // The text starts with AND, so it must follow another condition. With table GROUPS, key ID,
    // parent field PARENT and alias LT it gives AND NOT EXISTS(SELECT * FROM GROUPS TT WHERE
    // TT.PARENT=LT.ID).
    return u" AND NOT EXISTS(SELECT * FROM "_qs + s.Table() + u" TT WHERE TT."_qs + s.ParentField() + u'=' + alias +
           u'.' + s.IdField() + u')';
}

} // namespace

TCustomTreeLookUp::TCustomTreeLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                                     TIBTransaction* transaction)
    : TDirectoryLookUp(ownerForm, database, edit, transaction), treeStructure_(std::make_unique<TTreeStructure>())
{
}

TCustomTreeLookUp::~TCustomTreeLookUp() = default;

std::int32_t TCustomTreeLookUp::ShowLookUpForm(TDBExtForm*, TDBExtForm*& lookUpForm)
{
    const std::int32_t result = rz::pickers::RunLookUpWindow(
        lookUpForm, [this] { return CreateDBExtForm<TTreeLookUpForm>(this); },
        [this](TDBExtForm*, std::int32_t chosen) {
            // The key is copied here, while TreeForm still points at the window; the pointer is
            // dropped once the run ends.
            if (chosen == 1 && TreeForm)
                if (TDBTreeNode* node = TreeForm->DirectoryTree->Selected())
                    SelectedId = node->Id;
        });
    TreeForm = nullptr;
    return result == 1 ? 1 : 2;
}

QString TCustomTreeLookUp::GetSearchSQL()
{
    TTreeStructure& s = *treeStructure_;
    if (!s.IsFullSearchComplite())
        return {};
    // This must precede the StateFiltered test below. Without HasStateFilter the structure keeps
    // its own setting.
    if (HasStateFilter)
        s.SetStateFiltered(!IncludeInactive);

    QString sql;
    // The line-tree query returns only rows below the root, so the root needs a SELECT of its own,
    // joined by UNION.
    if (s.ShowRoot() && !s.RootId().IsEmpty() && RootSelectable) {
        // The root's own row; the state filter does not apply to it.
        sql = u"SELECT T."_qs + s.IdField() + u" FROM "_qs + s.Table() + u" T WHERE T."_qs + s.IdField() +
              u"=:ROOTID AND "_qs + likeCondition(s.NameField(), SearchText);
        if (!s.AdditionalConditions().isEmpty())
            sql += u" AND ("_qs + TTreeStructure::ReplaceAlias(s.AdditionalConditions(), QStringLiteral("T")) + u')';
        if (LeavesOnly)
            sql += leafCondition(s, QStringLiteral("T"));
        sql += u" UNION "_qs;
    }

    QString query = s.LineTreeQuery();
    query.replace(QStringLiteral("[QFIELDS]"), u"LT."_qs + s.IdField(), Qt::CaseInsensitive);
    query.replace(QStringLiteral("[PARENT_ID]"), QStringLiteral(":ROOTID"), Qt::CaseInsensitive);

    // The same name, extra and leaf conditions as for the root, but under the alias LT of the
    // line-tree query.
    QString condition = likeCondition(u"LT."_qs + s.NameField(), SearchText);
    if (s.StateFiltered())
        condition += u" AND LT."_qs + s.StateField() + u"=:STATE"_qs;
    if (!s.AdditionalConditions().isEmpty())
        condition += u" AND ("_qs + TTreeStructure::ReplaceAlias(s.AdditionalConditions(), QStringLiteral("LT")) + u')';
    if (LeavesOnly)
        condition += leafCondition(s, QStringLiteral("LT"));

    return sql + TTreeStructure::PlaceCondition(query, condition);
}

QString TCustomTreeLookUp::GetItemSQL(TIBQuery* dataSet)
{
    const TTreeStructure& s = *treeStructure_;
    if (!s.IsComplite())
        return {};
    QString sql = u"SELECT "_qs + s.IdField() + u',' + s.NameField() + u',' + s.ParentField();
    if (!s.StateField().isEmpty())
        sql += u',' + s.StateField();
    // This query has no table alias, so the alias marks are cut out: [].CODE,[].NOTE becomes
    // CODE,NOTE.
    if (!s.AdditionalFields().isEmpty())
        sql += u',' + QString(s.AdditionalFields()).remove(QStringLiteral("[]."), Qt::CaseInsensitive);
    sql += u" FROM "_qs + s.Table() + u" WHERE "_qs + s.IdField() + u"=:ID"_qs;
    // A key already held is kept; otherwise the current search row supplies it. This has to happen
    // before SetQueryParams binds ID. Quotes are removed because the field is looked up by its
    // bare name.
    if (SelectedId.IsEmpty() && dataSet && dataSet->Active() && !dataSet->IsEmpty())
        SelectedId = dataSet->FieldByName(QString(s.IdField()).remove(u'"')).Value();
    return sql;
}

void TCustomTreeLookUp::SetQueryParams(TIBQuery* query, std::int32_t queryKind, TIBQuery*)
{
    if (!query)
        return;
    if (queryKind == kItemQuery) {
        if (TParam* param = query->FindParam(QStringLiteral("ID")))
            param->SetValue(SelectedId);
    } else if (queryKind == kSearchQuery) {
        if (TParam* param = query->FindParam(QStringLiteral("ROOTID")))
            param->SetValue(treeStructure_->RootId());
        // STATE is absent when the search was built without the state filter, hence the null test.
        if (TParam* param = query->FindParam(QStringLiteral("STATE")))
            param->SetValue(treeStructure_->State());
    }
}

void TCustomTreeLookUp::BuildNode(TDBTreeNode*, TIBQuery*) {}

void TCustomTreeLookUp::AutoRefresh()
{
    if (Settings.AutoRefresh && TreeForm)
        TreeForm->RefreshRecords(Variant(), nullptr, true);
}

bool TCustomTreeLookUp::CanSelectNode(const TDBTreeNode* node) const
{
    if (!node)
        return false;
    // Tested before the root rule, so with LeavesOnly a root that has children is refused even if
    // RootSelectable is set.
    if (LeavesOnly && node->HasChild)
        return false;
    return RootSelectable || node->Id != treeStructure_->RootId();
}
