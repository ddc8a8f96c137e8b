/*
 * Gives the handbook lookups their shared steps: settings paths, the LIKE condition, tagged grid
 * columns, the not-found message and the load of a record by key. A row travels from the lookup's
 * own query through its SelectRecord, which can use CopyToValueList, into Data. Column tags tie a
 * grid column to the index of a value in Data, so Add has to run before MoveTagTo can find
 * anything. The free functions keep no state and leave their results in the lookup itself.
 */
#include "lookups/LookUpBinding.h"

#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/ListLookUpForm.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/Lusr.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"

#include <QStringLiteral>

void SetLookUpSettingsKey(TDirectoryLookUp& lookUp, const QString& key)
{
    const TApplicationSettings& settings = GetApplicationSettings();
    lookUp.SettingsPath = settings.GetWindowSettingsPath(key, true);
    lookUp.SaveSettingsPath = settings.GetWindowSettingsPath(key, false);
}

QString LookUpLike(const TDirectoryLookUp& lookUp, const QString& field)
{
    return MakeLikeCondition(field, lookUp.SearchText, TSqlCaseMode::Global, TSqlWildcardMode::Global,
                             TSqlTrimMode::None);
}

void ShowLookUpNotFound(TDirectoryLookUp& lookUp, const QString& message)
{
    // A null Data counts as no value, so a lookup with DataNeeded set still gets the message.
    if ((lookUp.Data && lookUp.Data->HasValue()) || !lookUp.DataNeeded)
        return;
    // The replacement works on a copy because replace edits the string in place.
    QString text = QString(message).replace(QStringLiteral("%s"), lookUp.SearchText);
    // A run that looked for anything at all ("%") has no typed text to report: the empty
    // handbook alone is the news.
    const bool nothingTyped = lookUp.SearchText.trimmed() == QString(GetLikeWildcard());
    // The text is dropped only when there is a caption: without OpenHandbook the sentence naming
    // the handbook is added only then, and clearing the text without one would show an empty box.
    if (lookUp.HandbookEmpty && nothingTyped && !lookUp.FormCaption.isEmpty())
        text.clear();
    if (!lookUp.HandbookEmpty) {
        ShowMessageBox(lookUp.OwnerForm, text, MB_ICONERROR | MB_OK);
        return;
    }
    // Nothing at all to choose from: the handbook is named, and offered when the edit has one,
    // so that the card need not be given up to fill it.
    const QString caption = lookUp.FormCaption.isEmpty() ? QString() : QStringLiteral("«") + lookUp.FormCaption + QStringLiteral("» ");
    if (!lookUp.OpenHandbook) {
        // When the text was cleared above, the joining blank would stand at the front; trimmed
        // removes it.
        if (!caption.isEmpty())
            text = (text + u' ' + QString(Lusr::_strEmptyHandbookLEM).arg(lookUp.FormCaption)).trimmed();
        ShowMessageBox(lookUp.OwnerForm, text, MB_ICONERROR | MB_OK);
        return;
    }
    // Asked once a run: the handbook the clerk opened and closed again without a record is his
    // answer.
    if (lookUp.HandbookOffered)
        return;
    text = (text + u' ' + QString(Lusr::_strOpenEmptyHandbookLEQ).arg(caption)).trimmed();
    // Any answer other than Yes stores false.
    lookUp.HandbookRequested = ShowMessageBox(lookUp.OwnerForm, text, MB_ICONQUESTION | MB_YESNO) == IDYES;
}

// The options are bits and combine: 9 is Centred plus FixedWidth, which centres the column, pins
// its width and stops the fitting.
void TLookUpColumnTags::take(TDBExtGridColumn* column, const TLookUpColumnDef& def)
{
    // A null column gets no tag, so the hash holds no null key.
    if (!column)
        return;
    tags_.insert(column, def.Tag);
    if (def.Options & TLookUpColumnDef::Centred)
        column->Alignment = taCenter;
    if (def.Options & TLookUpColumnDef::NoAutoFit)
        column->AutoFitColWidth = false;
    // A PickList given without a KeyList is ignored.
    if (!def.KeyList.isEmpty()) {
        column->KeyList = def.KeyList;
        column->PickList = def.PickList;
    }
    if (def.Options & TLookUpColumnDef::Hidden)
        column->SetVisible(false);
    if (def.Options & TLookUpColumnDef::FixedWidth) {
        // Both limits take the width read back from the column, not the one in the definition.
        column->MinWidth = column->MaxWidth = column->Width();
        column->AutoFitColWidth = false;
    }
}

void TLookUpColumnTags::Add(TListLookUpAddColumn add, TListLookUpForm* window,
                            std::initializer_list<TLookUpColumnDef> columns)
{
    // The keys are pointers to columns, so tags of an earlier window must go first: a new column
    // could get the address of an old one and inherit its tag. One object therefore serves one
    // window at a time.
    tags_.clear();
    for (const TLookUpColumnDef& def : columns)
        take(add(window, def.Width, def.Caption, def.Field, def.Hint, def.CanBeHide), def);
}

void TLookUpColumnTags::Add(TCategoryLookUpAddColumn add, TCategoryLookUpForm* window,
                            std::initializer_list<TLookUpColumnDef> columns)
{
    tags_.clear();
    for (const TLookUpColumnDef& def : columns)
        take(add(window, def.Width, def.Caption, def.Field, def.Hint, def.CanBeHide), def);
}

void TLookUpColumnTags::MoveTagTo(TListLookUpForm* window, std::int32_t tag, int position) const
{
    MoveTagTo(window->DirectoryGrid, tag, position);
}

// A position at or past the column count leaves the order as it is.
void TLookUpColumnTags::MoveTagTo(TDBExtGrid* grid, std::int32_t tag, int position) const
{
    TDBExtGridColumns& columns = grid->Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        TDBExtGridColumn* column = columns[i];
        // The contains test matters for tag 0: a column this object did not add has no entry, and
        // value alone would return 0 for it and match.
        if (tags_.contains(column) && tags_.value(column) == tag) {
            if (position < columns.Count())
                columns.Move(column, position);
            return;
        }
    }
}

QStringList NotInUsePickList()
{
    return {QStringLiteral(" "), QStringLiteral("×")};
}

// With 0..1, an index of -1 becomes 0 and 3 becomes 1; an index already inside the range causes no
// call of SetTextIndex.
void ClampTextIndex(TCustomListLookUp& lookUp, std::int32_t low, std::int32_t high)
{
    if (lookUp.TextIndex < low)
        lookUp.SetTextIndex(low);
    if (lookUp.TextIndex > high)
        lookUp.SetTextIndex(high);
}

TVariantLookUpData* AsValueList(TLookUpEditData* data)
{
    // The cast gives null for null data and for data of another type alike, so callers need a
    // single test.
    return dynamic_cast<TVariantLookUpData*>(data);
}

void CopyToValueList(TVariantLookUpData& data, TIBQuery* row, const QString& keyField,
                     std::initializer_list<const char*> valueFields)
{
    data.Key = row->FieldByName(keyField).Value();
    std::int32_t index = 0;
    for (const char* field : valueFields) {
        // Surplus fields are skipped: with three fields and a list of two values, the third field
        // is not even read. Surplus values keep what they held.
        if (index >= data.GetCount())
            break;
        data.SetValue(index++, row->FieldByName(QString::fromLatin1(field)).Value());
    }
}

void LoadLookUpByKey(TDirectoryLookUp& lookUp, const QStringList& lines, const Variant& key, bool silent)
{
    if (!lookUp.Data)
        return;
    TIBQuery* query = lookUp.GetDataSet();
    if (!query)
        return;
    try {
        // The query belongs to the lookup and may have served before, so it is closed before its
        // statement is replaced.
        query->Close();
        query->SQL() = lines;
        lookUp.SetQueryParams(query, 0, nullptr);
        // The key is set after SetQueryParams, so it has the last word on ID.
        query->ParamByName(QStringLiteral("ID")).SetValue(key);
        query->Open();
        if (query->IsEmpty())
            lookUp.Data->Clear(false);
        else
            lookUp.SelectRecord(query);
        // Closed only now, because SelectRecord reads the fields of the open row.
        query->Close();
    } catch (const EIBError& error) {
        // Cleared in the silent case too, so that a record copied halfway does not stay in Data.
        lookUp.Data->Clear(false);
        if (!silent)
            ProcessDatabaseError(lookUp.DataModule(), error, lookUp.WindowCode, lookUp.OwnerForm, {}, true);
    }
}
