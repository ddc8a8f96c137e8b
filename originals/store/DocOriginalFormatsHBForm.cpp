/*
 * Runs the list window of storage formats and every change made from it. The window's controls
 * fill the filter, the filter shapes the list statement, and the grid shows the rows. A record
 * action fills the one working record, format_, hands it to the format editor, and binds it to an
 * insert or update through BuildQueryText and SetQueryParams. Reading, locking and writing share
 * the work query and its transaction, so each path has to end in a commit or a rollback before the
 * next action starts. After a successful write the list is read again.
 */
#include "originals/store/DocOriginalFormatsHBForm.h"

#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/forms/ControlAnchors.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/AdministratorRights.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "originals/store/DocOriginalFormatEditForm.h"
#include "originals/store/Originalfilterbox.h"
#include "originals/store/Origsr.h"
#include "originals/store/RecordStatement.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "settings/RecordActionsLog.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Windowdispatcher.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// One name serves as the grid's id field, the query's key, the parameter of the row refresh, the
// column of the delete condition and the column in which the insert returns the new key. These
// must stay the same name, or refreshed and deleted rows no longer match the grid.
const QString kKeyField = QStringLiteral("DOC_ORIGINAL_FORMAT_ID");

// A null column reads as an empty string, so the working record has no separate null state for its
// texts.
QString fieldText(TIBQuery* q, const char* name)
{
    TField& f = q->FieldByName(QString::fromLatin1(name));
    return f.IsNull() ? QString() : f.AsString();
}
// A null number reads as 0. Flags are read through this as well and compared with 0, so a null
// flag comes out as false.
int fieldInt(TIBQuery* q, const char* name)
{
    TField& f = q->FieldByName(QString::fromLatin1(name));
    return f.IsNull() ? 0 : f.AsInteger();
}

} // namespace

// Most controls are those of the base window under new names; only the type filter is added here.
// Geometry waits for the Creating step, while the filter object, the columns' key and the
// supported actions are set at once.
TDocOriginalFormatsHBForm::TDocOriginalFormatsHBForm(QWidget* owner, TIBDatabase* database,
                                                     TIBTransaction* transaction, bool modal, TDBFormFilter* openParams)
    : TSimpleListHandbookForm(owner, database, transaction, -1, kWindowCode, modal, openParams)
{
    setObjectName(QStringLiteral("DocOriginalFormatsHBForm"));
    setWindowTitle(QStringLiteral("Формати зберігання оригіналів документів "));
    // FormatsFilter casts this pointer without a check, so the object assigned here must stay a
    // TDocOriginalFormatsFilter.
    Filters = new TDocOriginalFormatsFilter(LocalDataModule, Settings.StoreKind != 0);
    ListGrid->setObjectName(QStringLiteral("FormatsGrid"));
    ListGrid->RecordIdFieldName = kKeyField;
    QueryDescription.KeyField = kKeyField;
    ListBox->setTitle(QStringLiteral("Перелік форматів"));
    ListBox->setToolTip(QStringLiteral("Перелік форматів оригіналів"));

    NameEdit = FindEdit;
    // Unlike the handbooks whose list it shows, it opens on the first field of its filter.
    SetActiveControl(NameEdit);
    const TOriginalTypeFilter type = AddOriginalTypeFilter(this, QStringLiteral("Назва формата для пошуку"));
    TypeLabel = type.Label;
    TypeBox = type.Box;
    ClearFilterButton = type.ClearFilterButton;
    typeFilter_ = type;
    // The two step parts are a pair: what is released before an action is taken back after it.
    // Both work on typeFilter_, which must therefore be set before the first action runs.
    AddStepPart(TFormStep::BeforeAction, [this] { ReleaseClearFilterButton(typeFilter_); });
    AddStepPart(TFormStep::AfterAction, [this] { TakeClearFilterButtonBack(this, typeFilter_); });
    ShowUnusedFormatsBox = StateBox;
    ShowUnusedFormatsBox->setObjectName(QStringLiteral("ShowUnusedFormatsBox"));
    ShowUnusedFormatsBox->setText(QStringLiteral("Відображати формати що не використовуються"));
    // The other button of the handbook windows is the duplicate button here.
    DuplicateButton = OtherButton;
    DuplicateButton->setObjectName(QStringLiteral("DuplicateButton"));
    // The duplicate button is bound again after an action only while the main buttons are shown;
    // the first binding is made in the Creating step.
    AddStepPart(TFormStep::AfterAction, [this] {
        if (MainButtonsShown)
            BindActionButton(DuplicateButton, acDuplicateRecord);
    });

    AddSelRowsCount();
    // The list's data export opens the export settings over the window's own statement.
    ListGrid->OnDataExport = [this](QObject*) { ShowFormGridDataExport(this, ListGrid); };
    SupportedActions.Add<TDBFResetSettings>().Add<TDBFRecordActionsList>().Add<TDBFDuplicateRecord>();
    // The formats are the whole office's: a user without full rights only looks at them.
    RecordsViewOnly = !CurrentUserHasFullRights(database);
    // Editing and deleting are not removed here; RecordsViewOnly is set for them before this
    // point, and only the two actions that create records are taken out by hand.
    if (RecordsViewOnly)
        SupportedActions.Remove<TDBFAddRecord>().Remove<TDBFDuplicateRecord>();
    // Runs when the window is being created, after the base controls exist. ArrangeWindow comes
    // before the button placement because the positions are measured from where the close button
    // then stands.
    AddStepPart(TFormStep::Creating, [this] {
        SetShowFindEdit(true);
        SetShowStateBox(true);
        ArrangeWindow(319, 546, false, true, false);
        if (piOther)
            piOther->setVisible(false);
        // Add, duplicate, edit, delete, close, each at its distance from the close button.
        const int close = CloseButton->x();
        // Distances are unscaled units from the left edge of the close button to the left edge of
        // the placed one. The add button starts 361 before it and is 75 wide, so it ends at 286,
        // which leaves 10 before the duplicate button at 276. The other buttons keep the same gap
        // of 10, so a changed width needs changed distances to its left.
        const auto place = [this, close](QPushButton* button, int fromClose, int width) {
            button->setGeometry(close - ScaleValue(fromClose), button->y(), ScaleValue(width), button->height());
        };
        place(AddButton, 361, 75);
        place(DuplicateButton, 276, 85);
        place(EditButton, 181, 86);
        place(DeleteButton, 85, 75);
        BindActionButton(DuplicateButton, acDuplicateRecord);
        setMinimumSize(ScaleValue(441), ScaleValue(220));
        PlaceOriginalTypeFilter(this, typeFilter_);
    });
}

TDocOriginalFormatsHBForm::~TDocOriginalFormatsHBForm() = default;

// The cast is unchecked and relies on the object created in the constructor.
TDocOriginalFormatsFilter* TDocOriginalFormatsHBForm::FormatsFilter() const
{
    return static_cast<TDocOriginalFormatsFilter*>(Filters);
}

void TDocOriginalFormatsHBForm::DefineColumns()
{
    // Sets both width limits to the current width, so the column cannot be resized; it has to be
    // called after the column got its width.
    const auto fixed = [](TDBExtGridColumn* c) {
        c->Alignment = taCenter;
        c->MinWidth = c->MaxWidth = c->Width();
    };
    // Builds a text function that shows the sign for the value 1 alone. A null, a 0 or another
    // number gives an empty cell. The sign is captured by value because the function outlives this
    // call.
    const auto mark = [](const QString& sign) {
        return [sign](const TField& field) { return !field.IsNull() && field.AsInteger() == 1 ? sign : QString(); };
    };
    TDBExtGridColumn* unused = AddColumn(19, QStringLiteral("С"), QStringLiteral("UNUSED_FORMAT"),
                                         QStringLiteral("Стан формату"), false);
    fixed(unused);
    unused->OnGetText = mark(QStringLiteral("×"));
    AddColumn(350, QStringLiteral("Назва формату"), QStringLiteral("DOC_ORIGINAL_FORMAT_NAME"), QString(), false);
    TDBExtGridColumn* type = AddColumn(20, QStringLiteral("Т"), QStringLiteral("DOC_ORIGINAL_FORMAT_TYPE"),
                                       QStringLiteral("Тип оригіналів документів"), true);
    fixed(type);
    // The keys are the stored type numbers as text, and the lookup texts set next belong to them
    // in the same order.
    type->KeyList = {QStringLiteral("0"), QStringLiteral("1")};
    SetLookupColumnTexts(type, Disr::_strOriginalFormatTypeKeyList);
    AddColumn(75, QStringLiteral("Тип файлів"), QStringLiteral("DOC_ORIGINAL_FORMAT_EXTENSION"), QString(), true)
        ->Alignment = taCenter;
    TDBExtGridColumn* byDefault = AddColumn(20, QStringLiteral("У"), QStringLiteral("DEFAULT_FORMAT"),
                                            QStringLiteral("Використовується за замовчуванням"), true);
    fixed(byDefault);
    byDefault->OnGetText = mark(QStringLiteral("√"));
}

// ---- Hooks ------------------------------------------------------------------------------------

bool TDocOriginalFormatsHBForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    // The direct copy needs both sides to be this window's filter type. A null pointer or another
    // filter class makes the cast null and leaves the work to the base class.
    auto* source = dynamic_cast<TDocOriginalFormatsFilter*>(params);
    auto* target = dynamic_cast<TDocOriginalFormatsFilter*>(filters);
    if (!source || !target)
        return TSimpleListHandbookForm::ApplyParamsToFilters(params, filters);
    *target = *source;
    return true;
}

// Carries filter values into the controls; ValidateFilters does the reverse. The type is clamped
// to the three entries of the box, so a value of 5 selects entry 2 and a value of -1 selects entry
// 0.
void TDocOriginalFormatsHBForm::ApplyFilters(TDBFormFilter* filters)
{
    if (auto* filter = dynamic_cast<TDocOriginalFormatsFilter*>(filters)) {
        NameEdit->setText(filter->Name);
        TypeBox->setCurrentIndex(std::clamp(filter->Type, 0, 2));
        ShowUnusedFormatsBox->setChecked(filter->ShowUnused);
    }
}

// Takes the controls' state into the filter from which BuildQueryText reads. The name is trimmed,
// so spaces alone count as no name. It accepts whatever the user typed and answers true.
bool TDocOriginalFormatsHBForm::ValidateFilters(TDBFormFilter* filters)
{
    if (auto* filter = dynamic_cast<TDocOriginalFormatsFilter*>(filters)) {
        filter->Name = NameEdit->text().trimmed();
        filter->Type = TypeBox->currentIndex();
        filter->ShowUnused = ShowUnusedFormatsBox->isChecked();
    }
    return true;
}

// Gives the statement text for each operation, with parameters left by name for SetQueryParams.
// The list and the row refresh read the view, while the reading of a record, the update and the
// delete go to the table itself. An operation not handled here gives an empty text.
QString TDocOriginalFormatsHBForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                                  TFilterConditions conditions, TJoins, const QString&)
{
    const QString queried = fields.isEmpty() ? ListGrid->GetQueryFields() : fields;
    switch (queryKind.Operation()) {
    case TQueryOperation::List: {
        QString sql = QStringLiteral("SELECT ") + queried + QStringLiteral(" FROM DOC_ORIGINAL_FORMATS_VIEW ");
        if (conditions == TFilterConditions::With) {
            const TDocOriginalFormatsFilter& f = *FormatsFilter();
            // The same flag passes through all conditions, so that the first is joined with WHERE
            // and the later ones with AND. A new condition has to use it too.
            bool flag = false;
            sql += AddSearchCondition(GetWhereOrAnd, flag, QStringLiteral("DOC_ORIGINAL_FORMAT_NAME"), f.Name,
                                      TSqlCaseMode::Global, TSqlWildcardMode::Global, TSqlTrimMode::None,
                                      TWordSplit::Whole, QString(), QString(), {});
            // Entry 0 of the type box means no restriction, so the stored type is one less than
            // the entry: entry 1 asks for type 0 and entry 2 for type 1.
            if (f.Type != 0)
                sql += GetWhereOrAnd(flag) + QStringLiteral("DOC_ORIGINAL_FORMAT_TYPE=") + QString::number(f.Type - 1);
            if (!f.ShowUnused)
                sql += GetWhereOrAnd(flag) + QStringLiteral("UNUSED_FORMAT=0");
        }
        if (orderBy == TOrderBy::With)
            sql += u' ' + ListGrid->GetOrderByClause();
        return sql;
    }
    case TQueryOperation::RowRefresh:
        return QStringLiteral("SELECT ") + queried + QStringLiteral(" FROM DOC_ORIGINAL_FORMATS_VIEW  WHERE ")
               + kKeyField + QStringLiteral("=:") + kKeyField;
    case TQueryOperation::ReadRecord:
        return QStringLiteral("SELECT * FROM DOC_ORIGINAL_FORMATS WHERE DOC_ORIGINAL_FORMAT_ID=:ID");
    case TQueryOperation::Insert:
        // The insert is a procedure selected from, not executed: it returns a row with the new
        // key. That is why writeFormat opens this statement but executes the update.
        return QStringLiteral(
            "SELECT * FROM ORIG$INSDOCORIGINALFORMAT(:NAME,:TYPE,:SUBTYPE,:COMPRESSION,:STOREJPEGQUALITY,"
            ":STOREJPEGPROGRESSIVE,:STORETIFFCOMPRESSION,:EXTENSION,:TRANSFERFORMAT,:TRANSFERJPEGQUALITY,"
            ":TRANSFERJPEGPROGRESSIVE,:TRANSFERTIFFCOMPRESSION,:ENCODEEDITCOMMAND,:DECODEVIEWCOMMAND,:WORKDIRECTORY,"
            ":MAXSIZE,:MAXRESOLUTION,:ALLOWEDTYPES,:FORMATCOMMENT,:DEFAULT,:UNUSED)");
    case TQueryOperation::Update:
        return QStringLiteral(
            "UPDATE DOC_ORIGINAL_FORMATS SET DOC_ORIGINAL_FORMAT_NAME=:NAME,DOC_ORIGINAL_FORMAT_TYPE=:TYPE,"
            "DOC_ORIGINAL_FORMAT_SUBTYPE=:SUBTYPE,DOC_ORIGINAL_FORMAT_COMPRESSION=:COMPRESSION,"
            "STORE_JPEG_QUALITY=:STOREJPEGQUALITY,STORE_JPEG_PROGRESSIVE=:STOREJPEGPROGRESSIVE,"
            "STORE_TIFF_COMPRESSION=:STORETIFFCOMPRESSION,DOC_ORIGINAL_FORMAT_EXTENSION=:EXTENSION,"
            "TRANSFER_FORMAT=:TRANSFERFORMAT,TRANSFER_JPEG_QUALITY=:TRANSFERJPEGQUALITY,"
            "TRANSFER_JPEG_PROGRESSIVE=:TRANSFERJPEGPROGRESSIVE,TRANSFER_TIFF_COMPRESSION=:TRANSFERTIFFCOMPRESSION,"
            "ENCODE_EDIT_COMMAND=:ENCODEEDITCOMMAND,DECODE_VIEW_COMMAND=:DECODEVIEWCOMMAND,"
            "WORK_DIRECTORY=:WORKDIRECTORY,MAX_ORIGINAL_SIZE=:MAXSIZE,MAX_IMAGE_RESOLUTION=:MAXRESOLUTION,"
            "ALLOWED_IMAGE_TYPES=:ALLOWEDTYPES,DOC_ORIGINAL_FORMAT_COMMENT=:FORMATCOMMENT,DEFAULT_FORMAT=:DEFAULT,"
            "UNUSED_FORMAT=:UNUSED WHERE DOC_ORIGINAL_FORMAT_ID=:ID");
    case TQueryOperation::Delete:
        // The text has no condition. Run as it stands it would empty the table, so a caller must
        // append a WHERE, as deleteFormats does for one row or for several.
        return QStringLiteral("DELETE FROM DOC_ORIGINAL_FORMATS");
    default:
        return {};
    }
}

// Reading binds only the key of the grid's row. The update binds the key kept in format_ and then
// shares the field values with the insert, which has no ID parameter because its key is returned.
// The other operations bind nothing here.
void TDocOriginalFormatsHBForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&)
{
    const auto p = [query](const char* name) -> TParam& { return query->ParamByName(QString::fromLatin1(name)); };
    switch (queryKind.Operation()) {
    case TQueryOperation::ReadRecord:
        p("ID").SetValue(currentId());
        return;
    case TQueryOperation::Update:
        p("ID").SetValue(format_.Id);
        break;
    case TQueryOperation::Insert:
        break;
    default:
        return;
    }
    // Each name below must occur in both the insert and the update text of BuildQueryText, since
    // one block serves the two. A new column needs its place in both statements, here and in
    // readFormat.
    const TDocOriginalFormatData& f = format_;
    p("NAME").SetAsString(f.Name);
    p("TYPE").SetAsInteger(f.FormatType);
    p("SUBTYPE").SetAsInteger(f.SubType);
    p("COMPRESSION").SetAsInteger(f.Compression);
    p("STOREJPEGQUALITY").SetAsInteger(f.StoreJPEGQuality);
    p("STOREJPEGPROGRESSIVE").SetAsInteger(f.StoreJPEGProgressive ? 1 : 0);
    p("STORETIFFCOMPRESSION").SetAsInteger(f.StoreTIFFCompression);
    p("EXTENSION").SetAsString(f.CodecParams.Extension);
    p("TRANSFERFORMAT").SetAsInteger(f.CodecParams.OriginalImageFormat);
    p("TRANSFERJPEGQUALITY").SetAsInteger(f.CodecParams.JPEGQuality);
    p("TRANSFERJPEGPROGRESSIVE").SetAsInteger(f.CodecParams.JPEGProgressive ? 1 : 0);
    p("TRANSFERTIFFCOMPRESSION").SetAsInteger(f.CodecParams.TIFFCompression);
    // The commands, the work folder and the comment pass through StrToVariant instead of being
    // bound as plain strings; readFormat turns a null in these columns back into an empty string.
    p("ENCODEEDITCOMMAND").SetValue(StrToVariant(f.CodecParams.EncodeEditCommand));
    p("DECODEVIEWCOMMAND").SetValue(StrToVariant(f.CodecParams.DecodeViewCommand));
    p("WORKDIRECTORY").SetValue(StrToVariant(f.CodecParams.WorkFolder));
    p("MAXSIZE").SetAsFloat(f.MaxOriginalSize);
    p("MAXRESOLUTION").SetAsInteger(f.MaxImageResolution);
    p("ALLOWEDTYPES").SetAsInteger(f.AllowedImageTypes);
    p("FORMATCOMMENT").SetValue(StrToVariant(f.Comment));
    p("DEFAULT").SetAsInteger(f.DefaultFormat ? 1 : 0);
    p("UNUSED").SetAsInteger(f.UnusedFormat ? 1 : 0);
}

QString TDocOriginalFormatsHBForm::GetSettingsPath(bool forSaving)
{
    // The path function is given the opposite of forSaving, so its second argument is true when
    // settings are loaded.
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("OriginalFormatsHB"), !forSaving);
}

// ---- Record actions ---------------------------------------------------------------------------

Variant TDocOriginalFormatsHBForm::currentId()
{
    // The id is that of the grid's current row and is read afresh at each call, so it follows the
    // row if the list is refreshed in between.
    Variant id;
    ListGrid->GetRecordId(id);
    return id;
}

// Ends the work transaction and with it a row lock. It does nothing when no transaction is active,
// and it swallows a database error because callers use it on paths that are already giving up or
// reporting another error.
void TDocOriginalFormatsHBForm::rollback()
{
    try {
        if (WorkQuery->Transaction()->Active())
            WorkQuery->Transaction()->Rollback();
    } catch (const EIBError&) {
    }
}

// Success leaves the transaction open on purpose, because the lock lives only as long as it does;
// the caller must commit or roll back. A database error or a vanished row ends the transaction
// here, tells the user and answers false.
bool TDocOriginalFormatsHBForm::LockSelectedRecords()
{
    TIBQuery* q = WorkQuery->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT DOC_ORIGINAL_FORMAT_ID FROM DOC_ORIGINAL_FORMATS WHERE "
                                     "DOC_ORIGINAL_FORMAT_ID=:ID WITH LOCK"));
        q->ParamByName(QStringLiteral("ID")).SetValue(currentId());
        q->Open();
        const bool found = !q->IsEmpty();
        q->Close();
        if (found)
            return true;
    } catch (const EIBError& e) {
        q->Close();
        rollback();
        ProcessDatabaseError(LocalDataModule, e, WriteOperationCode(kWindowCode), this, {}, true);
        return false;
    }
    // The rollback comes before the message, so the transaction does not stay open while the user
    // reads it. The list is then refreshed to drop the row that is gone.
    rollback();
    ShowMessageBox(this, Asr::_msgRecordNotExists, MB_ICONWARNING | MB_OK);
    RefreshRecords(Variant(), nullptr, true);
    return false;
}

// Copies the current row into format_ and answers false when there is none. It does not set the
// Id: an edit sets it afterwards, and a duplicate must do without the old one. The transaction
// stays open, and database errors go to the caller.
bool TDocOriginalFormatsHBForm::readFormat()
{
    TIBQuery* q = WorkQuery->Query();
    PrepareRecordStatement(*this, *q, TQueryOperation::ReadRecord);
    q->Open();
    if (q->IsEmpty()) {
        q->Close();
        return false;
    }
    TDocOriginalFormatData& f = format_;
    f.Name = fieldText(q, "DOC_ORIGINAL_FORMAT_NAME");
    f.FormatType = fieldInt(q, "DOC_ORIGINAL_FORMAT_TYPE");
    f.SubType = fieldInt(q, "DOC_ORIGINAL_FORMAT_SUBTYPE");
    // The column is read as an integer and narrowed to eight bits, so only values from 0 to 255
    // survive unchanged.
    f.Compression = std::uint8_t(fieldInt(q, "DOC_ORIGINAL_FORMAT_COMPRESSION"));
    f.StoreJPEGQuality = fieldInt(q, "STORE_JPEG_QUALITY");
    f.StoreJPEGProgressive = fieldInt(q, "STORE_JPEG_PROGRESSIVE") != 0;
    f.StoreTIFFCompression = fieldInt(q, "STORE_TIFF_COMPRESSION");
    f.CodecParams.Extension = fieldText(q, "DOC_ORIGINAL_FORMAT_EXTENSION");
    f.CodecParams.OriginalImageFormat = fieldInt(q, "TRANSFER_FORMAT");
    f.CodecParams.JPEGQuality = fieldInt(q, "TRANSFER_JPEG_QUALITY");
    f.CodecParams.JPEGProgressive = fieldInt(q, "TRANSFER_JPEG_PROGRESSIVE") != 0;
    f.CodecParams.TIFFCompression = fieldInt(q, "TRANSFER_TIFF_COMPRESSION");
    f.CodecParams.EncodeEditCommand = fieldText(q, "ENCODE_EDIT_COMMAND");
    f.CodecParams.DecodeViewCommand = fieldText(q, "DECODE_VIEW_COMMAND");
    f.CodecParams.WorkFolder = fieldText(q, "WORK_DIRECTORY");
    // The size limit is read as a floating number and also written as one, so fractions are kept;
    // fieldInt would lose them.
    TField& size = q->FieldByName(QStringLiteral("MAX_ORIGINAL_SIZE"));
    f.MaxOriginalSize = size.IsNull() ? 0.0 : size.AsFloat();
    f.MaxImageResolution = fieldInt(q, "MAX_IMAGE_RESOLUTION");
    f.AllowedImageTypes = fieldInt(q, "ALLOWED_IMAGE_TYPES");
    f.Comment = fieldText(q, "DOC_ORIGINAL_FORMAT_COMMENT");
    f.DefaultFormat = fieldInt(q, "DEFAULT_FORMAT") != 0;
    f.UnusedFormat = fieldInt(q, "UNUSED_FORMAT") != 0;
    q->Close();
    // Kind has no column of its own. It repeats the format type and must be set after that was
    // read.
    f.CodecParams.Kind = f.FormatType;
    return true;
}

// Wraps readFormat with the messages for both ways it can fail. On false the transaction has been
// rolled back and the user told, so callers just return; on true it is still open.
bool TDocOriginalFormatsHBForm::readOrSay()
{
    bool read = false;
    try {
        read = readFormat();
    } catch (const EIBError& e) {
        rollback();
        ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, {}, true);
        return false;
    }
    if (!read) {
        rollback();
        ShowMessageBox(this, Asr::_msgRecordNotExists, MB_ICONWARNING | MB_OK);
        RefreshRecords(Variant(), nullptr, true);
    }
    return read;
}

// Dispatches an action. The log and the delete leave early because they do not need the working
// record; adding, editing and duplicating start from a cleared format_.
void TDocOriginalFormatsHBForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // A delete keeps the selection because it acts on the selected rows. The other actions concern
    // the current row alone.
    if (actionClass != TDBActionClass(typeid(TDBFDeleteRecord)))
        ListGrid->clearSelection();
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList))) {
        ShowRecordActionsLog(this, QStringLiteral("DOC_ORIGINAL_FORMATS"), currentId());
        return;
    }
    if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord))) {
        deleteFormats();
        return;
    }
    // Clears the working record on each way out of this method, including a declined duplicate and
    // an exception, so no values stay behind for the next action.
    struct TFree {
        TDocOriginalFormatData& f;
        ~TFree() { f.Clear(); }
    } free{format_};
    format_.Clear();
    // Set after the Clear and before any reading; readFormat does not touch this flag, so it still
    // holds when the editor opens.
    format_.CodecParams.CommandsRequired = true;
    if (actionClass == TDBActionClass(typeid(TDBFAddRecord))) {
        insertFormat();
    } else if (actionClass == TDBActionClass(typeid(TDBFEditRecord))) {
        editFormat();
    } else if (actionClass == TDBActionClass(typeid(TDBFDuplicateRecord))) {
        if (GetApplicationSettings().Confirmations.DuplicateRecord
            && ShowMessageBox(this, Disr::_strDocOriginalFormatDupC, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return;
        // A duplicate is a reading followed by an insert. The insert has no ID parameter, so the
        // copy receives a key of its own, and the transaction opened by the reading is ended by
        // insertFormat.
        if (readOrSay())
            insertFormat();
    }
}

// Serves both adding, with an empty record, and duplicating, with one already read. A cancelled
// editor still needs the rollback, since a duplicate's reading left the transaction open.
void TDocOriginalFormatsHBForm::insertFormat()
{
    if (ShowDocOriginalFormatEditor(format_, this, LocalDataModule->Database(), nullptr) != 1) {
        rollback();
        return;
    }
    if (writeFormat(TQueryOperation::Insert))
        RefreshRecords(format_.Id, nullptr, true);
}

bool TDocOriginalFormatsHBForm::writeFormat(TQueryOperation operation)
{
    TIBQuery* q = WorkQuery->Query();
    try {
        PrepareRecordStatement(*this, *q, operation);
        if (operation == TQueryOperation::Insert) {
            q->Open();
            // The new key must be taken before the query is closed; insertFormat uses it to
            // refresh the list on the new row.
            format_.Id = q->FieldByName(kKeyField).Value();
            q->Close();
        } else {
            q->ExecSQL();
        }
        // The commit stands inside the try, so an error raised only at commit is handled like one
        // of the statement itself.
        WorkQuery->Transaction()->Commit();
    } catch (const EIBError& e) {
        q->Close();
        rollback();
        ProcessDatabaseError(LocalDataModule, e, WriteOperationCode(kWindowCode), this, {}, true);
        return false;
    }
    return true;
}

// The row is locked before it is read, so the values shown in the editor cannot be changed by
// another user until the write. Both steps report their own failures and end the transaction.
void TDocOriginalFormatsHBForm::editFormat()
{
    if (!LockSelectedRecords() || !readOrSay())
        return;
    // The update finds its row by this Id. SaveOriginal follows once all fields are filled,
    // because IsModified is asked later whether they changed.
    format_.Id = currentId();
    format_.SaveOriginal();
    // Accepting without a change is treated like cancelling: nothing is written, and the rollback
    // releases the row lock.
    if (ShowDocOriginalFormatEditor(format_, this, LocalDataModule->Database(), nullptr) != 1 || !format_.IsModified()) {
        rollback();
        return;
    }
    if (writeFormat(TQueryOperation::Update))
        RefreshRecords(format_.Id, this, false);
}

// Deletes the current row or all selected ones in a single statement, so either every row goes or,
// after an error, none does. The question defaults to the No button.
void TDocOriginalFormatsHBForm::deleteFormats()
{
    const bool several = ListGrid->SeveralRowsChosen();
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(this, several ? Disr::_strDocOriginalFormatMDC : Disr::_strDocOriginalFormatDC,
                          MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
               != IDYES)
        return;
    TIBQuery* q = WorkQuery->Query();
    try {
        q->Close();
        QString sql = BuildQueryText(QString(), TOrderBy::Without, TQueryKind(TQueryOperation::Delete),
                                     TFilterConditions::Without, TJoins::All, QString());
        // Several rows are named by their ids in the text, built with a group size of 1000; a
        // single row is bound as a parameter. The parameter exists only in the second form, which
        // is why it is set under the same test below.
        if (several)
            sql += MakeInCondition(QStringLiteral("WHERE"), kKeyField, IntegerListText(ListGrid->GetSelectedIds()),
                                   TInNegation::In, TInGroupSize(1000));
        else
            sql += QStringLiteral(" WHERE ") + kKeyField + QStringLiteral("=:ID");
        q->SetSQLText(sql);
        if (!several)
            q->ParamByName(QStringLiteral("ID")).SetValue(currentId());
        q->ExecSQL();
        WorkQuery->Transaction()->Commit();
    } catch (const EIBError& e) {
        rollback();
        ProcessDatabaseError(LocalDataModule, e, WriteOperationCode(kWindowCode), this, {}, true);
        return;
    }
    RefreshRecords(Variant(), nullptr, true);
}
