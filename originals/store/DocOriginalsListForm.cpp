/*
 * Lists the originals of one document and runs everything done with them: adding, editing,
 * deleting, opening, replacing a file, exporting and mailing. The opener's filter names the
 * document, its kind and the limits on editing, and it gets back a count and a changed mark.
 * Record actions work on the shared pair original_ and format_, which are filled from the
 * database, passed to editors or viewers, and cleared afterwards. Writes form a unit under one
 * savepoint name that works both in the window's own transaction and inside the caller's. A unit
 * is begun, the row held, the record read, the elements stored, and the unit committed or rolled
 * back.
 */
#include "originals/store/DocOriginalsListForm.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/ControlAnchors.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/RecordLock.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/ColumnSummaries.h"
#include "framework/grid/DBExtGrid.h"
#include "originals/store/DocOriginalEditForm.h"
#include "originals/store/Originalexport.h"
#include "originals/store/Originalmail.h"
#include "originals/store/Originalfiles.h"
#include "originals/store/Originalimagepages.h"
#include "originals/store/Originalfilterbox.h"
#include "originals/store/Originallibrary.h"
#include "originals/store/Origsr.h"
#include "originals/store/RecordStatement.h"
#include "platform/FileDialogFolders.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "settings/RecordActionsLog.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <cfenv>
#include <cmath>

namespace {

// The starts, commits and rollbacks of this window name this same savepoint. A unit started under
// it must be ended under it, or work in a caller's transaction could not be undone separately.
const QString kSavepoint = QStringLiteral("OriginalState");
// The ids under which the open and the save dialog each keep the folder they last took a file from.
const QString kOpenDialogId = QStringLiteral("{409AAF3A-434A-4D1A-B720-27FB75528497}");
const QString kSaveDialogId = QStringLiteral("{065F0D95-EA86-4C1F-B44A-1B95B7946D16}");
// The alias is the field name that FormClosing reads, so the two change together.
const QString kCountField = QStringLiteral("COUNT(*) AS RESULT");
// Locks the row in the table itself rather than through the list's procedure. The lock lasts until
// the transaction ends.
const QString kHoldOriginal =
    QStringLiteral("SELECT DOC_ORIGINAL_ID FROM DOCUMENT_ORIGINALS WHERE DOC_ORIGINAL_ID=:ID WITH LOCK");

// Rounds to one decimal with halves going to the even digit, whatever rounding mode the thread
// has, and then restores that mode. A value of 2.25 becomes 22.5 tenths, rounds to 22 and gives
// 2.2. The 'g' format drops a trailing zero, so 2.0 shows as 2, and the point is replaced by the
// configured separator.
QString roundedTenth(double value)
{
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double tenths = std::nearbyint(value * 10.0);
    std::fesetround(mode);
    QString text = QString::number(tenths / 10.0, 'g', 15);
    return text.replace(u'.', FormatSettings.DecimalSeparator);
}

} // namespace

// Zero gives an empty text, and sizes below 1000 are shown as a bare number. From there kilobytes
// of 1024 bytes are used: 1000 bytes are 0.9765625 and show as 1, 1536 show as 1.5. Above 1000
// kilobytes the unit changes, so 2097152 bytes, which are 2048 kilobytes, show as 2 megabytes.
QString FormatOriginalSize(double bytes)
{
    if (bytes == 0)
        return {};
    if (bytes < 1000)
        return QString::number(bytes, 'g', 15);
    const double kilobytes = bytes * 0.0009765625;
    if (kilobytes <= 1000)
        return roundedTenth(kilobytes) + u' ' + Disr::_strKilobyte.toString();
    return roundedTenth(kilobytes / 1024) + u' ' + Disr::_strMegabyte.toString();
}

// Works in the caller's transaction when one is given and in its own otherwise. The own controls
// are built before the own actions, and all placement waits for the Creating step.
TDocOriginalsListForm::TDocOriginalsListForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                             bool modal, TDBFormFilter* openParams)
    : TSimpleListHandbookForm(owner, database, transaction, -1, kWindowCode, modal, openParams)
{
    setObjectName(QStringLiteral("DocOriginalsListForm"));
    // Unlike the handbooks whose list it shows, it opens on the first field of its filter.
    SetActiveControl(nullptr);
    // Decides for the whole life of the window who ends the transaction. When it is false, the
    // window undoes its own units but must not end the caller's transaction.
    ownTransaction_ = transaction == nullptr;
    MainButtonsRow = 31;
    // The window's filter is never stored: only the opener's values and the user's search.
    Settings.SaveFormFilters = false;
    Filters = new TDocOriginalsFilter(LocalDataModule, Settings.StoreKind != 0);
    if (!ownTransaction_)
        UseHolderTransaction();
    ListGrid->setObjectName(QStringLiteral("OriginalsGrid"));
    // These fields are queried whatever columns the user shows, because the commands read them
    // from the current row: the type for replacing a file, the time for the lock date and
    // SELF_ORIGINAL for ownership.
    ListGrid->DefaultQueriedFields =
        QStringLiteral("DOC_ORIGINAL_FORMAT_TYPE,DOC_ORIGINAL_FORMAT_ID,DOC_ORIGINAL_TIMESTAMP,ACCESS_RIGHTS,SELF_ORIGINAL");
    ListGrid->RecordIdFieldName = QStringLiteral("DOC_ORIGINAL_ID");
    QueryDescription.KeyField = QStringLiteral("DOC_ORIGINAL_ID");
    ListBox->setTitle(QStringLiteral("Перелік оригіналів"));
    ListBox->setToolTip(QStringLiteral("Перелік оригіналів документа"));
    // Each of the window's two file dialogs opens where it last took a file, whatever other
    // dialogs of the program visited since.
    ChooseOpenFile = [this](const QString& title, const QString& filter) {
        const QString chosen = QFileDialog::getOpenFileName(this, title, platform::LastDialogFolder(kOpenDialogId), filter);
        // A cancelled dialog returns an empty name and leaves the remembered folder as it was.
        if (!chosen.isEmpty())
            platform::KeepDialogFolder(kOpenDialogId, QFileInfo(chosen).absolutePath());
        return chosen;
    };
    ChooseSaveFile = [this](const QString& title, const QString& filter, const QString& name) {
        const QString folder = platform::LastDialogFolder(kSaveDialogId);
        // With no remembered folder the suggested name is passed alone; otherwise it is joined to
        // the folder, because the dialog takes both from one path.
        const QString chosen =
            QFileDialog::getSaveFileName(this, title, folder.isEmpty() ? name : QDir(folder).filePath(name), filter);
        if (!chosen.isEmpty())
            platform::KeepDialogFolder(kSaveDialogId, QFileInfo(chosen).absolutePath());
        return chosen;
    };
    buildOwnControls();
    buildOwnActions();
    // The list's data export opens the export settings over the window's own statement.
    ListGrid->OnDataExport = [this](QObject*) { ShowFormGridDataExport(this, ListGrid); };

    SupportedActions.Remove<TDBFDuplicateRecord>().Add<TDBFResetSettings>().Add<TDBFRecordActionsList>();
    // ReadOnly can be asked this early because it looks at the opening parameters first; the
    // window's own filter has not received them yet.
    if (ReadOnly())
        SupportedActions.Remove<TDBFAddRecord>();

    // The mail command is shown only if the opener supplied a MailFiller. ArrangeWindow must come
    // before layOutOwnControls, which moves buttons relative to where they then stand.
    AddStepPart(TFormStep::Creating, [this] {
        setWindowTitle(OriginalsFilter()->Caption);
        acOriginalEMailExport->setVisible(OriginalsFilter()->MailFiller != nullptr);
        SetShowFindEdit(true);
        SetShowStateBox(false);
        ArrangeWindow(320, 628, false, true, false);
        setMinimumSize(ScaleValue(440), ScaleValue(220));
        layOutOwnControls();
    });
}

TDocOriginalsListForm::~TDocOriginalsListForm() = default;

// The cast is unchecked and relies on the filter created in the constructor.
TDocOriginalsFilter* TDocOriginalsListForm::OriginalsFilter() const
{
    return static_cast<TDocOriginalsFilter*>(Filters);
}

// The opener's parameters decide when they are of this filter type; the window's own filter is
// asked only without them. This keeps the answer right during construction, before the parameters
// are copied.
bool TDocOriginalsListForm::ReadOnly() const
{
    auto* params = dynamic_cast<TDocOriginalsFilter*>(OpenParams);
    return params ? params->ReadOnly : OriginalsFilter()->ReadOnly;
}

// ---- Building ---------------------------------------------------------------------------------

void TDocOriginalsListForm::buildOwnControls()
{
    // Takes over controls of the base window under this window's names and adds the type filter.
    // The release and take-back parts registered here are a pair around each action.
    NameEdit = FindEdit;
    const TOriginalTypeFilter type = AddOriginalTypeFilter(this, QStringLiteral("Назва оригіналу для пошуку"));
    TypeLabel = type.Label;
    TypeBox = type.Box;
    ClearFilterButton = type.ClearFilterButton;
    typeFilter_ = type;
    AddStepPart(TFormStep::BeforeAction, [this] { ReleaseClearFilterButton(typeFilter_); });
    AddStepPart(TFormStep::AfterAction, [this] { TakeClearFilterButtonBack(this, typeFilter_); });
    OriginalButton = OtherButton;
    OriginalButton->setObjectName(QStringLiteral("OriginalButton"));
}

// Swaps the original button with the delete button. In a read-only list the three record buttons
// are hidden, and the original button then moves to the place the delete button got in the swap,
// which is where it stood at first.
void TDocOriginalsListForm::layOutOwnControls()
{
    PlaceOriginalTypeFilter(this, typeFilter_);
    // The original button stands between edit and delete.
    const QPoint original = OriginalButton->pos();
    OriginalButton->move(DeleteButton->pos());
    DeleteButton->move(original);
    if (ReadOnly()) {
        AddButton->setVisible(false);
        EditButton->setVisible(false);
        DeleteButton->setVisible(false);
        OriginalButton->move(DeleteButton->pos());
    }
}

void TDocOriginalsListForm::buildOwnActions()
{
    acOriginals = acOther;
    acOriginals->setObjectName(QStringLiteral("acOriginals"));
    acOriginals->setText(QStringLiteral("Оригінал"));
    acOriginals->setToolTip(QStringLiteral("Оригінал документа"));
    acOriginals->setShortcuts({QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::Key_O)});
    // Stays disabled until UpdateRecordActions finds a row in the list.
    acOriginals->setEnabled(false);
    connect(acOriginals, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acOriginalsExecute(); }); });

    // Creates an action that runs a member function through RunUserAction, as the other commands
    // here do. The member pointer and the window are captured by value because the connection
    // outlives this call.
    const auto own = [this](const char* name, const char* text, const char* hint, QKeySequence key,
                            void (TDocOriginalsListForm::*run)()) {
        auto* action = new QAction(QString::fromUtf8(text), this);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(QString::fromUtf8(hint));
        action->setShortcut(key);
        AddOwnAction(action);
        connect(action, &QAction::triggered, this, [this, run] { RunUserAction(this, [this, run] { (this->*run)(); }); });
        return action;
    };
    acOriginalFileUpdate = own("acOriginalFileUpdate", "Замінити оригінал", "Замінити поточний оригінал на новий",
                               QKeySequence(Qt::CTRL | Qt::Key_F7), &TDocOriginalsListForm::acOriginalFileUpdateExecute);
    acOriginalFileExport = own("acOriginalFileExport", "Експортувати оригінал",
                               "Експортувати поточний оригінал у зовнішній файл", QKeySequence(Qt::SHIFT | Qt::Key_F7),
                               &TDocOriginalsListForm::acOriginalFileExportExecute);
    // Their menu items answer keys of their own as well.
    acOriginalFileUpdate->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F7), QKeySequence(Qt::CTRL | Qt::Key_F4)});
    // setShortcuts replaces the single key given at creation, so that key has to be repeated in
    // the list.
    acOriginalFileExport->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F7), QKeySequence(Qt::CTRL | Qt::Key_E)});
    // Built by hand because it calls a free function, not a member of the window. It starts hidden
    // and appears once a filter with a MailFiller is applied.
    acOriginalEMailExport = new QAction(QStringLiteral("Надіслати оригінал"), this);
    acOriginalEMailExport->setObjectName(QStringLiteral("acOriginalEMailExport"));
    acOriginalEMailExport->setToolTip(QStringLiteral("Надіслати поточний оригінал на електронну пошту"));
    acOriginalEMailExport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    acOriginalEMailExport->setVisible(false);
    AddOwnAction(acOriginalEMailExport);
    connect(acOriginalEMailExport, &QAction::triggered, this,
            [this] { RunUserAction(this, [this] { SendOriginalsByEMail(*this); }); });
    // A read-only list hides its record commands themselves: their buttons follow them whenever
    // the main buttons take their commands back.
    if (ReadOnly()) {
        acOriginalFileUpdate->setVisible(false);
        for (QAction* action : {static_cast<QAction*>(acAddRecord), static_cast<QAction*>(acEditRecord),
                                static_cast<QAction*>(acDeleteRecord)})
            action->setVisible(false);
    }

    // The original's commands come right after the record commands in the grid's menu, a group
    // of their own in front of the record's state.
    if (piOther) {
        piOther->setVisible(true);
        // The snapshot of the menu serves to find the entry right after piOther, which is removed.
        // Inserting an action that a menu already holds moves it, so piOther and the three
        // commands end up in front of piRecordActionsList in the order of the loop.
        const QList<QAction*> items = PopupMenu->actions();
        PopupMenu->removeAction(items.value(items.indexOf(piOther) + 1));
        for (QAction* action : {piOther, acOriginalFileUpdate, acOriginalFileExport, acOriginalEMailExport})
            PopupMenu->insertAction(piRecordActionsList, action);
        PopupMenu->insertSeparator(piRecordActionsList);
    }
    AddSelRowsCount();
}

// Declares the grid's columns and how raw values are turned into text. Formatting is done in text
// functions, so the fields themselves keep the numbers that the commands test.
void TDocOriginalsListForm::DefineColumns()
{
    const auto column = [this](int width, const char* caption, const char* field, const char* hint, bool canHide) {
        TDBExtGridColumn* c = AddColumn(width, QString::fromUtf8(caption), QString::fromLatin1(field),
                                        QString::fromUtf8(hint), canHide);
        return c;
    };
    // Freezes a column at its present width by setting both limits to it.
    const auto fixed = [](TDBExtGridColumn* c) {
        c->Alignment = taCenter;
        c->MinWidth = c->MaxWidth = c->Width();
    };
    TDBExtGridColumn* self = column(22, "Ш", "SELF_ORIGINAL", "Шлях створення оригіналу", true);
    fixed(self);
    // The marks are shown from the integer fields, which the record commands read as they are.
    const auto keyTexts = [](const QString& lines, int nullKey) {
        // Line n of the text belongs to key n, counted from 0. A null is replaced by nullKey
        // first, and a key outside the lines gives an empty cell. The returned function holds its
        // own copy of the lines.
        const QStringList texts = lines.split(u'\n');
        return [texts, nullKey](const TField& field) {
            const int key = field.IsNull() ? nullKey : field.AsInteger();
            return key >= 0 && key < texts.size() ? texts.at(key) : QString();
        };
    };
    // A null way is shown as key 1, in line with currentIsOwn, which also counts a null as an own
    // original. For the type below, a null becomes -1 and shows nothing.
    self->OnGetText = keyTexts(Disr::_strOriginalWayKeyList.toString(), 1);
    column(328, "Назва оригіналу", "DOC_ORIGINAL_NAME", "Назва оригіналу документа", false);
    TDBExtGridColumn* type = column(20, "Т", "DOC_ORIGINAL_FORMAT_TYPE", "Тип оригіналу", true);
    fixed(type);
    type->OnGetText = keyTexts(Disr::_strOriginalFormatTypeKeyList.toString(), -1);
    column(65, "Елементи", "DOC_ORIGINAL_ELEMENTS_COUNT", "Кількість елементів", true)->SetVisible(false);
    // The sizes show by the size rule and offer every summary of the title menu.
    const auto sizeColumn = [&](const char* caption, const char* field, const char* hint) {
        TDBExtGridColumn* c = column(80, caption, field, hint, true);
        c->OnGetText = [](const TField& value) { return FormatOriginalSize(double(value.AsInt64())); };
        c->SummaryFunctions = kAllSummaries;
        return c;
    };
    sizeColumn("Розмір", "DOC_ORIGINAL_SIZE", "Загальний розмір оригіналу");
    sizeColumn("Розмір БД", "DOC_ORIGINAL_STORED_SIZE", "Загальний розмір оригіналу в базі даних")->SetVisible(false);
    // The time is already among DefaultQueriedFields, so the column is marked not to be queried
    // itself.
    column(115, "Оновлений", "DOC_ORIGINAL_TIMESTAMP", "Дата та час створення або оновлення оригіналу", true)
        ->DontQueriedField = true;
    column(50, "Зміни", "DOC_ORIGINAL_CHANGES", "Кількість змін", true)->SetVisible(false);
    TDBExtGridColumn* owner = column(125, "Власник", "OWNER_COMPOSITE_NAME", "Власник оригінилу", true);
    owner->SetVisible(false);
    owner->Title.TitleButton = false;
}

// ---- Hooks ------------------------------------------------------------------------------------

bool TDocOriginalsListForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    // The copy is made only between two filters of this window's type; anything else, a null
    // included, goes to the base class.
    auto* source = dynamic_cast<TDocOriginalsFilter*>(params);
    auto* target = dynamic_cast<TDocOriginalsFilter*>(filters);
    if (!source || !target)
        return TSimpleListHandbookForm::ApplyParamsToFilters(params, filters);
    *target = *source;
    // Runs after the plain assignment, which would otherwise overwrite what these two steps set.
    target->CarryOver(*source);
    target->Key = source->Key;
    return true;
}

void TDocOriginalsListForm::ApplyFilters(TDBFormFilter* filters)
{
    if (auto* filter = dynamic_cast<TDocOriginalsFilter*>(filters)) {
        // The opener's caption and provider arrive with its filter, after the window's creation.
        if (!filter->Caption.isEmpty())
            setWindowTitle(filter->Caption);
        acOriginalEMailExport->setVisible(filter->MailFiller != nullptr);
        NameEdit->setText(filter->Name);
        // The clamp keeps the index within the three entries of the box, so a stray value of 7
        // selects entry 2.
        TypeBox->setCurrentIndex(std::clamp(filter->Type, 0, 2));
    }
}

bool TDocOriginalsListForm::ValidateFilters(TDBFormFilter* filters)
{
    // Reads back only what the user can change here, the name and the type. The document, its kind
    // and the editing limits stay as the opener gave them.
    if (auto* filter = dynamic_cast<TDocOriginalsFilter*>(filters)) {
        filter->Name = NameEdit->text().trimmed();
        filter->Type = TypeBox->currentIndex();
    }
    return true;
}

// Gives the statements for the document kind of the filter: the list, the row refresh and the
// record come from a procedure selected with the document's id, and the writes execute procedures
// of the same kind. An operation not handled gives an empty text.
QString TDocOriginalsListForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                              TFilterConditions conditions, TJoins, const QString& extraCondition)
{
    const TDocOriginalsFilter& f = *OriginalsFilter();
    // The document's id enters the statement as digits only.
    bool digits = false;
    // The id is converted to a number and back before it joins the text. An id of 123 stays 123,
    // while an empty one or one with other characters, such as 12x, becomes 0.
    const qlonglong id = f.DocumentId.IsEmptyOrNull() ? 0 : VarToStr(f.DocumentId).trimmed().toLongLong(&digits);
    const QString documentId = QString::number(digits ? id : 0);
    const QString source = OriginalListProcedure(f.DocumentKind) + u'(' + documentId + QStringLiteral(") ");
    const QString queried = fields.isEmpty() ? ListGrid->GetQueryFields() : fields;
    switch (queryKind.Operation()) {
    case TQueryOperation::List: {
        QString sql = QStringLiteral("SELECT ") + queried + QStringLiteral(" FROM ") + source;
        // Declared outside the filter branch because the extra condition uses it too: it is joined
        // correctly whether or not a filter condition came before it.
        bool flag = false;
        if (conditions == TFilterConditions::With) {
            sql += AddSearchCondition(GetWhereOrAnd, flag, QStringLiteral("DOC_ORIGINAL_NAME"), f.Name,
                                      TSqlCaseMode::Global, TSqlWildcardMode::Global, TSqlTrimMode::None,
                                      TWordSplit::Whole, QString(), QString(), {});
            // Entry 0 of the type box means all types, so entry 1 asks for type 0 and entry 2 for
            // type 1.
            if (f.Type != 0)
                sql += GetWhereOrAnd(flag) + QStringLiteral("DOC_ORIGINAL_FORMAT_TYPE=") + QString::number(f.Type - 1);
        }
        if (!extraCondition.trimmed().isEmpty())
            sql += GetWhereOrAnd(flag) + u'(' + extraCondition + u')';
        if (orderBy == TOrderBy::With)
            sql += u' ' + ListGrid->GetOrderByClause();
        return sql;
    }
    // This parameter carries the key field's name, while the reading of a record below uses ID,
    // the name that SetQueryParams binds.
    case TQueryOperation::RowRefresh:
        return QStringLiteral("SELECT ") + queried + QStringLiteral(" FROM ") + source
               + QStringLiteral(" WHERE DOC_ORIGINAL_ID=:DOC_ORIGINAL_ID");
    case TQueryOperation::ReadRecord:
        return QStringLiteral("SELECT * FROM ") + source + QStringLiteral("WHERE DOC_ORIGINAL_ID=:ID");
    case TQueryOperation::Insert:
        return QStringLiteral("EXECUTE PROCEDURE ") + OriginalInsertProcedure(f.DocumentKind)
               + QStringLiteral("(:ID,NULL,:NAME,:FORMATID,:RIGHTS,:TIMESTAMP)");
    case TQueryOperation::Update:
        return QStringLiteral("EXECUTE PROCEDURE ") + OriginalUpdateProcedure(f.DocumentKind)
               + QStringLiteral("(:ID,:NAME,:RIGHTS,:TIMESTAMP)");
    case TQueryOperation::Delete:
        return QStringLiteral("EXECUTE PROCEDURE ") + OriginalDeleteProcedure(f.DocumentKind) + QStringLiteral("(:ID)");
    default:
        return {};
    }
}

// An insert binds the format and then falls through to the values it shares with an update. Both
// take their id from original_, while a reading takes it from the grid's row. A delete is left
// alone here because deleteOriginals binds each id itself.
void TDocOriginalsListForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&)
{
    switch (queryKind.Operation()) {
    case TQueryOperation::Insert:
        query->ParamByName(QStringLiteral("FORMATID")).SetValue(original_.Format.Key);
        [[fallthrough]];
    case TQueryOperation::Update:
        query->ParamByName(QStringLiteral("ID")).SetValue(original_.Id);
        query->ParamByName(QStringLiteral("NAME")).SetAsString(original_.Name);
        query->ParamByName(QStringLiteral("RIGHTS")).SetAsInteger(original_.DefRights);
        query->ParamByName(QStringLiteral("TIMESTAMP")).SetAsDateTime(original_.Timestamp);
        break;
    case TQueryOperation::ReadRecord:
        query->ParamByName(QStringLiteral("ID")).SetValue(currentId());
        break;
    default:
        break;
    }
}

QString TDocOriginalsListForm::GetSettingsPath(bool forSaving)
{
    // The second argument is the opposite of forSaving, so it is true when settings are loaded.
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("Originals"), !forSaving);
}

// Sets the commands to fit the current row. It accepts a null, closed or empty data set, for which
// all of them are off, and the rows test comes first in each condition so that no field is read
// without a row.
void TDocOriginalsListForm::UpdateRecordActions(TIBQuery* dataSet)
{
    const bool rows = dataSet && dataSet->Active() && !dataSet->IsEmpty();
    // Editing and deleting need a writable list and an own original. They are added to and removed
    // from SupportedActions, so the two actions must be updated right after.
    if (!ReadOnly() && rows && currentIsOwn())
        SupportedActions.Add(TDBActionGroup::RecordCommands);
    else
        SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
    acEditRecord->Update();
    acDeleteRecord->Update();
    acOriginals->setEnabled(rows);
    const bool file = rows && dataSet->FieldByName(QStringLiteral("DOC_ORIGINAL_FORMAT_TYPE")).AsInteger() == 1;
    // A file original changed before the lock date is only read, never replaced.
    acOriginalFileUpdate->setEnabled(file && currentIsOwn() && !openingIsReadOnly());
    acOriginalFileExport->setEnabled(rows);
    acOriginalEMailExport->setEnabled(rows && OriginalsFilter()->MailFiller != nullptr);
}

// Ownership, type and time differ from row to row, so the commands are judged again on each move.
void TDocOriginalsListForm::DataAfterScroll(TIBQuery* dataSet) { UpdateRecordActions(dataSet); }

// Returns the document's number of originals to the opener. The count ignores the window's filter,
// so a search left in the box does not lower it. Without the opener's filter nothing is done, and
// on a database error the earlier count stays and no message is shown.
void TDocOriginalsListForm::FormClosing()
{
    auto* params = dynamic_cast<TDocOriginalsFilter*>(OpenParams);
    if (!params || !WorkQuery)
        return;
    TIBQuery* q = WorkQuery->Query();
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(kCountField, TOrderBy::Without, qkList, TFilterConditions::Without, TJoins::All,
                                     QString()));
        q->Open();
        TField& result = q->FieldByName(QStringLiteral("RESULT"));
        params->OriginalsCount = result.IsNull() ? 0 : result.AsInteger();
        q->Close();
        // The caller's transaction is left open; only a transaction of the window's own is ended
        // here.
        if (ownTransaction_)
            WorkQuery->Commit(kSavepoint, true);
    } catch (const EIBError&) {
        q->Close();
        if (ownTransaction_)
            WorkQuery->Rollback(kSavepoint, true);
    }
}

// ---- The current row --------------------------------------------------------------------------

Variant TDocOriginalsListForm::currentId()
{
    Variant id;
    ListGrid->GetRecordId(id);
    return id;
}

// Without an open list or a row the answer is false. With a row, only a SELF_ORIGINAL of 0 marks
// the original as not own; a missing or null field counts as own.
bool TDocOriginalsListForm::currentIsOwn()
{
    TIBQuery* q = ListQuery() ? ListQuery()->Query() : nullptr;
    if (!q || !q->Active() || q->IsEmpty())
        return false;
    TField* self = q->FindField(QStringLiteral("SELF_ORIGINAL"));
    return !self || self->IsNull() || self->AsInteger() != 0;
}

// Compares the row's time with the filter's EditableSince, where 0 means no limit. A time equal to
// the limit is still editable. A missing or null time counts as 0 and so falls before a later
// limit, which makes the original read-only. The list query must be open on a row.
bool TDocOriginalsListForm::openingIsReadOnly()
{
    if (ReadOnly())
        return true;
    const TDateTime lockDate = OriginalsFilter()->EditableSince;
    if (lockDate == 0)
        return false;
    TField* stamp = ListQuery()->Query()->FindField(QStringLiteral("DOC_ORIGINAL_TIMESTAMP"));
    const TDateTime changed = stamp && !stamp->IsNull() ? stamp->AsDateTime() : 0;
    return changed < lockDate;
}

// Bundles the window, the data module, the work query and an error code for the helper functions.
// These are pointers to the window's own objects, so the bundle must not outlive it.
TOriginalWork TDocOriginalsListForm::work(std::int32_t code)
{
    return TOriginalWork{this, LocalDataModule, WorkQuery, code};
}

void TDocOriginalsListForm::clearWorking()
{
    format_.Clear();
    original_.Clear();
}

// Starts a unit under the shared savepoint. On failure the error has been shown and there is
// nothing to roll back, so callers just return.
bool TDocOriginalsListForm::beginUnit(std::int32_t code)
{
    try {
        WorkQuery->StartTransaction(kSavepoint, ownTransaction_);
        return true;
    } catch (const EIBError& e) {
        ProcessDatabaseError(LocalDataModule, e, code, this, {}, true);
        return false;
    }
}

// Undoes the unit and keeps a database error to itself, since callers are already leaving or about
// to report the first error.
void TDocOriginalsListForm::rollbackUnit()
{
    try {
        WorkQuery->Rollback(kSavepoint, ownTransaction_);
    } catch (const EIBError&) {
    }
}

// Runs the statements, if given, and commits. A false from them rolls back without a message here,
// which lets a user's refusal end the unit quietly. A database error from a statement or from the
// commit rolls back and is shown. In each case of false the unit is over, so the caller must not
// roll back again.
bool TDocOriginalsListForm::commitUnit(std::int32_t code, const std::function<bool()>& statements)
{
    try {
        if (statements && !statements()) {
            rollbackUnit();
            return false;
        }
        WorkQuery->Commit(kSavepoint, ownTransaction_);
    } catch (const EIBError& e) {
        // The rollback comes before the message, so row locks are not kept while the user reads
        // it.
        rollbackUnit();
        ProcessDatabaseError(LocalDataModule, e, code, this, {}, true);
        return false;
    }
    return true;
}

// Clears the working original and format on whichever way a command leaves its scope.
TDocOriginalsListForm::TClearWorking::~TClearWorking()
{
    window->clearWorking();
}

// Tells the opener that something was stored. It is called only after a change went through, and
// it does nothing when the window was opened without this filter type.
void TDocOriginalsListForm::markChanged()
{
    if (auto* params = dynamic_cast<TDocOriginalsFilter*>(OpenParams))
        params->Changed = true;
}

// Writes the original's own row from original_, by way of BuildQueryText and SetQueryParams. It
// neither commits nor catches database errors, so it has to run inside a unit whose caller handles
// both.
void TDocOriginalsListForm::runUpdateStatement()
{
    TIBQuery* q = WorkQuery->Query();
    PrepareRecordStatement(*this, *q, TQueryOperation::Update);
    q->ExecSQL();
}

// Loads the current row into original_ and then its format into format_. The document and the id
// are set first because the reading works on original_, and the format's key is known only after
// that reading. A false leaves the unit open for the caller to end.
bool TDocOriginalsListForm::readCurrent(bool restricted, std::int32_t code)
{
    original_.DocumentId = OriginalsFilter()->DocumentId;
    original_.DocumentKind = OriginalsFilter()->DocumentKind;
    original_.Id = currentId();
    if (!ReadOriginalRecord(this, LocalDataModule, WorkQuery, original_, code, restricted || ReadOnly()))
        return false;
    format_.Id = original_.Format.Key;
    return ReadOriginalFormatInfo(this, LocalDataModule, WorkQuery, format_, code);
}

// Tries to lock the current row. The result tells three cases apart: held, held by someone else
// and so only readable, or failed. The undo function is passed on to the locking call for the
// caller's cleanup.
TRecordLock TDocOriginalsListForm::holdCurrent(std::int32_t code, const std::function<void()>& undo)
{
    return LockCardRecord(WorkQuery, kHoldOriginal, currentId(), LocalDataModule, code, this, undo);
}

// ---- Opening, replacing and exporting -----------------------------------------------------------

void TDocOriginalsListForm::acOriginalsExecute()
{
    TIBQuery* list = ListQuery() ? ListQuery()->Query() : nullptr;
    if (!list || !list->Active() || list->IsEmpty())
        return;
    ListGrid->clearSelection();
    // The unit begins before the row is held, so that the lock belongs to it and goes with its
    // commit or rollback.
    if (!beginUnit(kWindowCode))
        return;
    TClearWorking clear{this};
    bool readOnly = openingIsReadOnly();
    if (!readOnly && currentIsOwn()) {
        const TRecordLock lock = holdCurrent(kWindowCode, [this] { rollbackUnit(); });
        // No rollback is made here, unlike after the later failures, because holdCurrent was given
        // one as its undo function.
        if (lock == TRecordLock::Failed)
            return;
        // Held by another user: shown to be looked at only.
        readOnly = lock == TRecordLock::ReadOnly;
    }
    if (!readCurrent(readOnly, kWindowCode)) {
        rollbackUnit();
        return;
    }
    bool shown = false;
    // Only a stored change tells the opener: a card would otherwise ask to save what was only viewed.
    bool stored = false;
    if (format_.FormatType == 1) {
        // The function passed in is called to write the original's row, and it notes that
        // something was stored. The flag is captured by reference and read after the call returns,
        // in the same method.
        shown = OpenFileOriginal(work(kWindowCode), original_, format_, readOnly, [this, &stored] {
            runUpdateStatement();
            stored = true;
        });
    } else {
        // The pages are stored by the viewer; the original's own row follows when their data
        // changed, with its time raised.
        bool modified = false;
        // The viewer must answer 1 and the original must be writable for the result to be kept.
        // Pages that were accepted without a change leave stored false, so the row is not updated
        // and the opener is not told.
        shown = OpenImageOriginal(readOnly, &modified) == 1 && !readOnly;
        stored = shown && modified;
        if (stored) {
            try {
                runUpdateStatement();
            } catch (const EIBError& e) {
                rollbackUnit();
                ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, {}, true);
                return;
            }
        }
    }
    // A read-only view ends in a rollback even when it was shown, because there is nothing to keep
    // and the unit must still be ended.
    if (!shown || readOnly) {
        rollbackUnit();
        return;
    }
    const Variant id = original_.Id;
    if (!commitUnit(kWindowCode))
        return;
    if (stored)
        markChanged();
    RefreshRecords(id, nullptr, true);
}

// Replaces the file of the current original. The conditions of the menu command are tested again
// because its state may be older than the row. Each way out after beginUnit ends the unit.
void TDocOriginalsListForm::acOriginalFileUpdateExecute()
{
    TIBQuery* list = ListQuery() ? ListQuery()->Query() : nullptr;
    if (ReadOnly() || !list || !list->Active() || list->IsEmpty() || !currentIsOwn())
        return;
    ListGrid->clearSelection();
    TClearWorking clear{this};
    if (openingIsReadOnly()) {
        ShowMessageBox(this, Disr::_strDocOriginalReadOnlyChanged, MB_ICONWARNING);
        return;
    }
    if (!beginUnit(kWindowCode))
        return;
    // Opening accepts a row held by another user and shows it read-only, but a replacement writes,
    // so nothing less than the lock will do.
    if (holdCurrent(kWindowCode) != TRecordLock::Locked) {
        rollbackUnit();
        return;
    }
    // The type is tested again on the record just read, since the grid's row may be out of date.
    if (!readCurrent(false, kWindowCode) || format_.FormatType != 1) {
        rollbackUnit();
        return;
    }
    // The extension is put in lower case for the dialog's filter: a format with the extension PDF
    // offers *.pdf after its name.
    const QString extension = format_.CodecParams.Extension.toLower();
    const QString fileName =
        ChooseOpenFile(Disr::_strDocOriginalChange.toString() + QStringLiteral(" \"") + original_.Name + u'"',
                       format_.Name + QStringLiteral(" (*.") + extension + u')');
    if (fileName.isEmpty()) {
        rollbackUnit();
        return;
    }
    const Variant id = original_.Id;
    // Times compared to the millisecond the file system and the database both keep.
    const bool older = DateTimeToQDateTime(original_.Timestamp) > DateTimeToQDateTime(OriginalFileTime(fileName));
    // The question, the element and the original's row are all inside the unit. A refusal returns
    // false, which rolls back and releases the row lock without an error message.
    const bool stored = commitUnit(kWindowCode, [&] {
        TIBQuery* q = WorkQuery->Query();
        q->Close();
        q->SetSQLText(FileElementStatement());
        q->ParamByName(QStringLiteral("ID")).SetValue(id);
        q->Open();
        // An original may have no element yet. The id then stays empty, the question about an
        // older file is skipped, and the file is inserted instead of updated.
        const Variant elementId = q->IsEmpty() ? Variant() : q->FieldByName(QStringLiteral("DOC_ORIGINAL_ELEMENT_ID")).Value();
        q->Close();
        // An older file takes the place of the stored one only when the user says so.
        if (!elementId.IsEmptyOrNull() && older
            && ShowMessageBox(this, Disr::_strDocOriginalUpdateOldest, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return false;
        const bool written = elementId.IsEmptyOrNull()
                                 ? InsertFileElement(work(kWindowCode), original_, format_, fileName)
                                 : UpdateFileElement(work(kWindowCode), elementId, original_, format_, fileName);
        // The original's row is written only after its element, in the same unit, so that a
        // failure of either undoes both.
        if (written)
            runUpdateStatement();
        return written;
    });
    if (!stored)
        return;
    markChanged();
    // Only the replaced row is read again: the list stays as it stood, a filter typed but not yet
    // looked for included.
    RefreshRecords(id, this, false);
}

// Needs a row but no lock and no write access, so it works in a read-only list and for originals
// that are not own.
void TDocOriginalsListForm::acOriginalFileExportExecute()
{
    TIBQuery* list = ListQuery() ? ListQuery()->Query() : nullptr;
    if (!list || !list->Active() || list->IsEmpty())
        return;
    ListGrid->clearSelection();
    TClearWorking clear{this};
    // Ends the reading in the window's own transaction by a rollback, as nothing was written; a
    // caller's transaction is left as it is. An error of this rollback is ignored.
    const auto end = [this] {
        if (ownTransaction_) {
            try {
                WorkQuery->Rollback(kSavepoint, true);
            } catch (const EIBError&) {
            }
        }
    };
    if (!readCurrent(false, kWindowCode)) {
        end();
        return;
    }
    ExportOriginalToFile(work(kWindowCode), original_, format_, ChooseSaveFile);
    end();
}

// ---- Record actions ---------------------------------------------------------------------------

void TDocOriginalsListForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // A delete needs the selection to know its rows; the other actions concern the current row
    // alone.
    if (actionClass != TDBActionClass(typeid(TDBFDeleteRecord)))
        ListGrid->clearSelection();
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList))) {
        // In a caller's transaction the log is shown through that transaction, because changes not
        // yet committed there are not visible to another one.
        ShowRecordActionsLog(this, QStringLiteral("DOCUMENT_ORIGINALS"), currentId(),
                             ownTransaction_ ? nullptr : LocalDataModule->GetTransaction());
        return;
    }
    if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord))) {
        deleteOriginals();
        return;
    }
    // Adding and editing start from a cleared original that knows only its document. The log and
    // the delete have left before this, as neither uses it.
    original_.Clear();
    original_.DocumentId = OriginalsFilter()->DocumentId;
    original_.DocumentKind = OriginalsFilter()->DocumentKind;
    if (actionClass == TDBActionClass(typeid(TDBFAddRecord)))
        addOriginal();
    else if (actionClass == TDBActionClass(typeid(TDBFEditRecord)))
        editOriginal();
}

void TDocOriginalsListForm::deleteOriginals()
{
    const bool several = ListGrid->SeveralRowsChosen();
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(this, several ? Disr::_strDocOriginalMDC : Disr::_strDocOriginalDC,
                          MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
               != IDYES)
        return;
    // The ids come as one comma-separated text. Empty parts are skipped and each id is trimmed
    // before it is converted.
    const QStringList ids = ListGrid->GetSelectedIds().split(u',', Qt::SkipEmptyParts);
    // The deletions are one unit: a refused one undoes those before it, in the caller's
    // transaction as well as in the window's own.
    const bool deleted = commitUnit(kDeleteCode, [&] {
        // The unit is started inside the function given to commitUnit, so a failure to start is
        // caught and shown in the same place as a failed delete.
        WorkQuery->StartTransaction(kSavepoint, ownTransaction_);
        TIBQuery* q = WorkQuery->Query();
        // The statement is prepared once with its parameters left unset, and the loop binds a new
        // id before each run.
        PrepareRecordStatement(*this, *q, TQueryOperation::Delete, TRecordParams::Left);
        for (const QString& id : ids) {
            q->ParamByName(QStringLiteral("ID")).SetAsInteger(id.trimmed().toInt());
            q->ExecSQL();
        }
        return true;
    });
    if (!deleted)
        return;
    markChanged();
    RefreshRecords(Variant(), nullptr, true);
}

// Adds an original in steps: the default format is looked up, the editor fills original_, the
// format is read, the file or pages are stored, and the original's row is inserted last. Until the
// commit, each failure after beginUnit rolls the whole unit back.
void TDocOriginalsListForm::addOriginal()
{
    // Clears the working original and format on each early return. After success done is set, and
    // the values remain until the next action clears them.
    struct TClearOnFailure {
        TDocOriginalsListForm* w;
        bool done = false;
        ~TClearOnFailure()
        {
            if (!done)
                w->clearWorking();
        }
    } guard{this};
    TIBQuery* q = WorkQuery->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT FIRST 1 DOC_ORIGINAL_FORMAT_ID, DOC_ORIGINAL_FORMAT_NAME FROM "
                                     "DOC_ORIGINAL_FORMATS_VIEW WHERE DOC_ORIGINAL_FORMAT_TYPE=:TYPE AND DEFAULT_FORMAT = 1"));
        q->ParamByName(QStringLiteral("TYPE")).SetAsInteger(original_.FormatType);
        q->Open();
        // Without a default format for the type the format stays empty, and the editor opens with
        // none preset.
        if (!q->IsEmpty()) {
            original_.Format.Key = q->FieldByName(QStringLiteral("DOC_ORIGINAL_FORMAT_ID")).Value();
            original_.Format.SetValue(0, q->FieldByName(QStringLiteral("DOC_ORIGINAL_FORMAT_NAME")).Value());
        }
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        // The lookup runs before the unit is begun, so on an error only a transaction of the
        // window's own is ended.
        if (ownTransaction_)
            WorkQuery->Rollback(kSavepoint, true);
        ProcessDatabaseError(LocalDataModule, e, kAddCode, this, {}, true);
        return;
    }
    original_.Name = OriginalsFilter()->DefaultName;
    if (!beginUnit(kAddCode))
        return;
    // The editor works in the same transaction as the unit, so it sees what the unit has done so
    // far. An answer other than 1 drops the unit.
    if (ShowDocOriginalEditor(original_, this, LocalDataModule->Database(), WorkQuery->Transaction()) != 1) {
        rollbackUnit();
        return;
    }
    // Redraws the window at once, so that the place of the closed editor does not stay unpainted
    // while the next steps run.
    repaint();
    format_.Id = original_.Format.Key;
    if (!ReadOriginalFormatInfo(this, LocalDataModule, WorkQuery, format_, kWindowCode)) {
        rollbackUnit();
        return;
    }
    // Starts as false, so a type other than 0 or 1 stores nothing and the unit is rolled back.
    bool stored = false;
    if (original_.FormatType == 1)
        stored = addFileElement();
    else if (original_.FormatType == 0)
        stored = addImageElements();
    if (!stored) {
        rollbackUnit();
        return;
    }
    // The row is inserted and committed together with the elements stored before it. If the insert
    // fails, commitUnit takes those back too and has already rolled back when it returns.
    const bool inserted = commitUnit(kAddCode, [&] {
        PrepareRecordStatement(*this, *q, TQueryOperation::Insert);
        q->ExecSQL();
        return true;
    });
    if (!inserted)
        return;  // the guard clears the working original and format
    guard.done = true;
    markChanged();
    RefreshRecords(original_.Id, nullptr, true);
}

bool TDocOriginalsListForm::addImageElements()
{
    // The editor has inserted the record; the pages refer to it, and its time follows theirs.
    original_.AccessRights = -1;
    bool modified = false;
    // The viewer's modified flag is not needed here, because the original's row is written in any
    // case when the viewer answers 1.
    return OpenImageOriginal(false, &modified) == 1;
}

// Gathers what the viewer needs and runs it until it closes. The context points to the window's
// own original_ and format_, so the viewer works on these objects and not on copies. The result is
// the viewer's answer, and the changed state is given back only if the caller passed a place for
// it.
int TDocOriginalsListForm::OpenImageOriginal(bool readOnly, bool* modified)
{
    TImageOriginalPages::TContext context;
    context.List = this;
    context.DataModule = LocalDataModule;
    context.Query = WorkQuery;
    context.Original = &original_;
    context.Format = &format_;
    context.ReadOnly = readOnly || ReadOnly();
    // While an original is being added the grid still stands on another row, or on none, so
    // currentIsOwn cannot speak for it. The rights of -1 set by addImageElements mark it as own
    // instead.
    context.OwnOriginal = currentIsOwn() || original_.AccessRights == -1;
    context.ErrorCode = kWindowCode;
    context.Changed = [this] { markChanged(); };
    TImageOriginalPages pages(context);
    // The optional hook receives the page object before it opens; without a hook the viewer opens
    // directly.
    if (ImageViewerOpening)
        ImageViewerOpening(pages);
    const int result = pages.Open();
    if (modified)
        *modified = pages.Modified();
    return result;
}

// Asks for the file of a new original and stores it. A cancelled dialog answers false, on which
// addOriginal rolls back the whole unit.
bool TDocOriginalsListForm::addFileElement()
{
    const QString extension = format_.CodecParams.Extension.toLower();
    const QString fileName =
        ChooseOpenFile(Disr::_strDocOriginalAdd.toString() + QStringLiteral(" \"") + original_.Name + u'"',
                       format_.Name + QStringLiteral(" (*.") + extension + u')');
    if (fileName.isEmpty())
        return false;
    repaint();
    return InsertFileElement(work(kWindowCode), original_, format_, fileName);
}

// Edits the properties of the current original, not its content. The row is held while the editor
// is open, and in a transaction of the window's own each way out after that has to release it by a
// commit or a rollback.
void TDocOriginalsListForm::editOriginal()
{
    struct TClear {
        TDocOriginalsListForm* w;
        ~TClear() { w->original_.Clear(); }
    } clear{this};
    // Ends the window's own transaction and does nothing in a caller's, where the change waits for
    // the caller's commit. It may throw, so paths on which an error does not matter use dropOwn.
    const auto endOwn = [this](bool commit) {
        if (!ownTransaction_)
            return;
        if (commit)
            WorkQuery->Commit(kSavepoint, true);
        else
            WorkQuery->Rollback(kSavepoint, true);
    };
    // Lets the hold go when nothing is written; a failure of that rollback is not the user's concern.
    const auto dropOwn = [&] {
        try {
            endOwn(false);
        } catch (const EIBError&) {
        }
    };
    // Decided before any lock is tried: an original that may only be viewed is not held, and so
    // does not block other users.
    original_.ReadOnly = openingIsReadOnly();
    original_.Id = currentId();
    if (!original_.ReadOnly) {
        // Held while the editor is open; held by another user, it is only shown.
        const TRecordLock lock = holdCurrent(kEditCode, dropOwn);
        if (lock == TRecordLock::Failed)
            return;
        // A row held by someone else is not an error here; the editor still opens, in its
        // read-only state.
        original_.ReadOnly = lock == TRecordLock::ReadOnly;
    }
    if (!ReadOriginalRecord(this, LocalDataModule, WorkQuery, original_, kWindowCode, original_.ReadOnly)) {
        dropOwn();
        return;
    }
    // Accepting without a change counts as cancelling, so neither the row nor the opener's changed
    // mark is touched.
    if (ShowDocOriginalEditor(original_, this, LocalDataModule->Database(), WorkQuery->Transaction()) != 1
        || !original_.IsModified()) {
        endOwn(false);
        return;
    }
    // The update and the commit share one handler. The rollback inside it has its own catch, so
    // that a second error does not hide the first, which is the one shown.
    try {
        runUpdateStatement();
        endOwn(true);
    } catch (const EIBError& e) {
        try {
            endOwn(false);
        } catch (const EIBError&) {
        }
        ProcessDatabaseError(LocalDataModule, e, kEditCode, this, {}, true);
        return;
    }
    markChanged();
    RefreshRecords(currentId(), this, false);
}

// A plain double click edits an own original. With Ctrl held, in a read-only list or on an
// original that is not own, it opens the original itself. An empty writable list takes the editing
// branch, where the action is triggered only if it is enabled.
void TDocOriginalsListForm::gridDoubleClicked(Qt::KeyboardModifiers modifiers)
{
    TIBQuery* list = ListQuery() ? ListQuery()->Query() : nullptr;
    const bool empty = !list || !list->Active() || list->IsEmpty();
    if (!ReadOnly() && !(modifiers & Qt::ControlModifier) && (empty || currentIsOwn())) {
        // The action is updated before its state is asked, because that state may date from
        // another row.
        acEditRecord->Update();
        if (acEditRecord->isEnabled())
            acEditRecord->trigger();
        return;
    }
    if (acOriginals->isEnabled())
        acOriginals->trigger();
}

bool TDocOriginalsListForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left double click in the grid's viewport is taken. Returning true stops its normal
    // handling, so the grid does not react a second time, and everything else goes to the base
    // class. The test for ListGrid covers events that arrive while there is no grid.
    if (ListGrid && watched == ListGrid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            RunUserAction(this, [&] { gridDoubleClicked(mouse->modifiers()); });
            return true;
        }
    }
    return TSimpleListHandbookForm::eventFilter(watched, event);
}
