/*
 * Sets up the columns of selector grids and the path of their settings. Three helpers fill a
 * state, a code or a name column, and the functions below them choose a helper by column index.
 * Some of these act at once, while others return a callback for the selector to call later. Widths
 * are given as base values and pass through the caller's scale function, which must not be empty,
 * since calling an empty std::function throws.
 */
#include "lookups/SelectorColumns.h"

#include "framework/grid/DBExtGridColumns.h"
#include "lookups/Lusr.h"
#include "platform/ResourceString.h"
#include "shell/ApplicationSettings.h"
#include "shell/Csr.h"

namespace {

constexpr int kStateWidth = 19;
constexpr int kCodeWidth = 45;

} // namespace

void StateColumn(TDBExtGridColumn* column, int width)
{
    column->SetVisible(true);
    column->FieldName = QStringLiteral("DONT_USE");
    column->Title.Caption = Csr::_strStateCH;
    column->Title.Hint = Csr::_strStateCHH;
    column->SetWidth(width);
    column->Alignment = taCenter;
    // The keys and pictures pair by position: 0 shows a blank and 1 the multiplication sign.
    column->KeyList = QStringList{QStringLiteral("0"), QStringLiteral("1")};
    column->PickList = QStringList{QStringLiteral(" "), QString(QChar(0x00D7))};
    // Equal limits keep the column at exactly this width, and it takes no part in the automatic
    // fitting.
    column->MinWidth = width;
    column->MaxWidth = width;
    column->AutoFitColWidth = false;
}

void CodeColumn(TDBExtGridColumn* column, const char* field, const QString& hint, int width)
{
    // A column that may not be hidden is always shown: the flag first, then the visibility.
    column->SetCanBeHide(true);
    column->SetVisible(false);
    column->FieldName = QString::fromLatin1(field);
    column->SetWidth(width);
    column->Alignment = taCenter;
    column->Title.Caption = Csr::_strCodeCH;
    column->Title.Hint = hint;
    column->AutoFitColWidth = false;
}

// Alignment and automatic fitting are left as the column had them, unlike in the two helpers
// above.
void NameColumn(TDBExtGridColumn* column, const char* field, const QString& caption, const QString& hint, int width)
{
    column->SetVisible(true);
    column->FieldName = QString::fromLatin1(field);
    column->Title.Caption = caption;
    column->Title.Hint = hint;
    column->SetWidth(width);
}

void OfficialSelectorColumn(int index, TDBExtGridColumn* column, const std::function<int(int)>& scale)
{
    if (!column)
        return;
    // Index 0 is the state, 1 the code and 2 the name; a column with another index is left
    // untouched.
    switch (index) {
    case 0: StateColumn(column, scale(kStateWidth)); break;
    case 1: CodeColumn(column, "CODE", Lusr::_strOfficialCodeCHH, scale(kCodeWidth)); break;
    case 2: NameColumn(column, "NAME", Lusr::_strOfficialNameCH, Lusr::_strOfficialNameCHH, scale(199)); break;
    default: break;
    }
}

TOnGetColumnSettings StateCodeNameColumns(const ResourceString& codeHint, const ResourceString& nameHint,
                                          std::function<int(int)> scale)
{
    // The hints and the scale function are captured by copy, because the callback may run after
    // this function's arguments are gone. The grid type is ignored, so both grids get the same
    // columns.
    return [codeHint, nameHint, scale](int index, TDBExtGridColumn* column, TSelectorGridType) {
        if (!column)
            return;
        switch (index) {
        case 0: StateColumn(column, scale(kStateWidth)); break;
        case 1: CodeColumn(column, "CODE", codeHint, scale(kCodeWidth)); break;
        case 2: NameColumn(column, "NAME", Csr::_strNameCH, nameHint, scale(199)); break;
        default: break;
        }
    };
}

TOnGetColumnSettings CodeNameColumns(const ResourceString& codeHint, const ResourceString& nameHint,
                                     std::function<int(int)> scale)
{
    return [codeHint, nameHint, scale](int index, TDBExtGridColumn* column, TSelectorGridType) {
        if (!column)
            return;
        // There is no state column here, so the code moves to index 0 and the name to 1.
        if (index == 0)
            CodeColumn(column, "CODE", codeHint, scale(60));
        else if (index == 1)
            NameColumn(column, "NAME", Csr::_strNameCH, nameHint, scale(239));
    };
}

TOnGetColumnSettings ObtainingTypeColumns(std::function<int(int)> scale)
{
    return [scale](int index, TDBExtGridColumn* column, TSelectorGridType) {
        if (!column)
            return;
        // Same order as above, but the rows carry their own field names, so the selector's
        // statement must return OBTAIN_TYPE_CODE and OBTAIN_TYPE_NAME.
        if (index == 0)
            CodeColumn(column, "OBTAIN_TYPE_CODE", Lusr::_strObtainTypeCodeCHH, scale(kCodeWidth));
        else if (index == 1)
            NameColumn(column, "OBTAIN_TYPE_NAME", Csr::_strNameCH, Lusr::_strObtainTypeNameCHH, scale(180));
    };
}

TOnGetSettingsPath SelectorSettingsPath(const char* key)
{
    // Only the pointer is captured, not the text, so key must outlive the callback; a string
    // literal does. The flag is inverted because GetWindowSettingsPath is told the opposite of
    // saving.
    return [key](QString& out, bool forSaving) {
        out = GetApplicationSettings().GetWindowSettingsPath(QString::fromLatin1(key), !forSaving);
    };
}
