/*
 * Feeds the image viewer with the pages of one original and writes its changes back to the
 * database. The constructor binds the viewer's callbacks to this object, and Open runs the viewer
 * in a loop until it closes without a settings reset. A page record starts without a key, gets its
 * attributes and key on the first load by index, and is addressed by that key from then on. All
 * callbacks share one query, so each closes it before setting a new statement. Stored changes to
 * page data move the original's time forward and mark this object as modified.
 */
#include "originals/store/Originalimagepages.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Windowservice.h"
#include "originals/images/DocImagesForm.h"
#include "originals/store/Originalexport.h"
#include "originals/store/Originalimages.h"
#include "originals/store/Origsr.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "platform/imaging/ImageFiles.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Regsettingspaths.h"

#include <QBuffer>
#include <QPointer>

#include <vector>

namespace {

const QString kPageSavepoint = QStringLiteral("ImageElementState");

// The record's values as the element's statements take them.
void setPageAttributes(TIBQueryEx* q, const TDocOriginalElementData& e)
{
    // An empty description and an order of 0 are written as NULL; LoadImagePage turns those NULLs
    // back into an empty string and 0, so the values survive a round trip.
    TParam& descr = q->ParamByName(QStringLiteral("DESCR"));
    if (e.Description.isEmpty())
        descr.Clear();
    else
        descr.SetAsString(e.Description);
    TParam& order = q->ParamByName(QStringLiteral("ORDER"));
    if (e.Order == 0)
        order.Clear();
    else
        order.SetAsInteger(e.Order);
    q->ParamByName(QStringLiteral("RIGHTS")).SetAsInteger(e.DefRights);
    q->ParamByName(QStringLiteral("JOINWITHPARENT")).SetAsInteger(e.JoinWithParentRights ? 1 : 0);
}

// The element vanished under the statement (another user deleted it): nothing was changed.
struct TVanished {};

// Gives the server time returned by a RETURNING statement. A statement that matched no element may
// come back with no row or with a NULL in it, so both are taken as a vanished element and thrown
// to SaveImagePage, which undoes the page.
TDateTime returnedPageTime(TIBQueryEx* q)
{
    TField& stamp = q->FieldByName(QStringLiteral("CURRENT_TIMESTAMP"));
    if (q->IsEmpty() || stamp.IsNull())
        throw TVanished{};
    return stamp.AsDateTime();
}

} // namespace

// The lambdas capture this object, and the copied context still points to the caller's original,
// format and query. Those must outlive this object, and it must outlive any use of its parameters
// by a viewer.
TImageOriginalPages::TImageOriginalPages(const TContext& context) : context_(context)
{
    params_.Caption = Disr::_strDocImageEditorCaption.toString() + context_.Original->Name;
    params_.DataFolder = TApplicationSettings::GetCommonDataFolder();
    params_.SettingsPath = GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("OriginalImages"), true);
    params_.OnGetImageCount = [this](QWidget* viewer) { return GetImageCount(viewer); };
    params_.OnCreateImageRecData = [this](QWidget* viewer) { return CreateImagePageRecord(viewer); };
    params_.OnLoadImage = [this](QWidget* viewer, int index, const TImageProgress*, TImageDataEx* image,
                                 imaging::TImageData* thumbnail, TImageRecData* record) {
        // The viewer hands over the image before the thumbnail, while the methods here take the
        // thumbnail first; the arguments are swapped on purpose, here and in the save callback.
        return LoadImagePage(viewer, index, record, thumbnail, image);
    };
    // A read-only opening stores nothing, so it is never asked to.
    if (!context_.ReadOnly)
        params_.OnSaveImage = [this](QWidget* viewer, int, const TImageProgress*, TImageDataEx* image,
                                     imaging::TImageData* thumbnail, TImageRecData* record, int state) {
            return SaveImagePage(viewer, state, record, thumbnail, image);
        };
    params_.Rights = ViewerRightsOfAccess(context_.Original->AccessRights, context_.ReadOnly);
    params_.PdfProducer = OriginalProducerText();
    params_.ConfirmDelete = GetApplicationSettings().Confirmations.DeleteRecord;
    params_.ConfirmSave = !context_.ReadOnly && GetApplicationSettings().Confirmations.DataChanging;
}

TImageOriginalPages::~TImageOriginalPages() = default;

// Modified is cleared once, before the loop, so changes stored before a settings reset still count
// after the viewer was shown again. Only the last round's result is returned.
int TImageOriginalPages::Open()
{
    // The settings store lives only while this call runs; when its key cannot be opened, the
    // viewer is not given it.
    store_ = std::make_unique<TWinRegistryController>();
    if (store_->OpenKey(GetClientRegistryPath(QStringLiteral("OriginalImages")), true))
        params_.SettingsStore = store_.get();
    modified_ = false;
    int result = 0;
    for (;;) {
        // The guarded pointer becomes null if the viewer is destroyed while it runs; the reset
        // test then gives false and deleting null does nothing.
        QPointer<TDocImagesForm> viewer;
        {
            // The inner block ends the wait cursor before the modal viewer starts.
            TWaitCursor wait(crHourGlass);
            viewer = CreateDBExtForm<TDocImagesForm>(context_.List, &params_, -1, true);
        }
        viewer->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
        viewer->DescriptionMemo->SetMaxLength(200);
        result = viewer->Execute();
        const bool reset = viewer && viewer->ClosedByReset;
        delete viewer.data();
        if (context_.List)
            context_.List->repaint();
        if (!reset)
            break;
    }
    // The parameters outlive the store, so their pointer is cleared before the store is destroyed.
    params_.SettingsStore = nullptr;
    store_.reset();
    return result;
}

// After a database error the user has seen the message and the count is 0, the same as for an
// original without pages.
int TImageOriginalPages::GetImageCount(QWidget* viewer)
{
    TIBQueryEx* q = context_.Query->Query();
    int count = 0;
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT COUNT(*) AS RESULT FROM DOCUMENT_ORIGINAL_ELEMENTS WHERE DOC_ORIGINAL_ID=:ID"));
        q->ParamByName(QStringLiteral("ID")).SetValue(context_.Original->Id);
        q->Open();
        TField& result = q->FieldByName(QStringLiteral("RESULT"));
        count = result.IsNull() ? 0 : result.AsInteger();
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(context_.DataModule, e, context_.ErrorCode, viewer, {}, true);
    }
    return count;
}

std::unique_ptr<TImageRecData> TImageOriginalPages::CreateImagePageRecord(QWidget*)
{
    auto record = std::make_unique<TDocOriginalElementData>();
    record->Original = context_.Original;
    record->Format = context_.Format;
    return record;
}

// Works in two steps: the attributes are read once, while the record has no key, and then the
// bytes for whichever of thumbnail and image was asked for. A null output pointer means that part
// is not wanted.
bool TImageOriginalPages::LoadImagePage(QWidget* viewer, int index, TImageRecData* record,
                                        imaging::TImageData* thumbnail, TImageDataEx* image)
{
    auto* element = dynamic_cast<TDocOriginalElementData*>(record);
    if (!element)
        return false;
    TIBQueryEx* q = context_.Query->Query();
    bool result = true;
    try {
        // The index matters only for this first look-up. Afterwards the key finds the page, so
        // inserting, deleting or reordering others cannot turn the record into a different page.
        if (element->Id.IsEmptyOrNull()) {
            q->Close();
            // The index counts from 0: index 2 skips two rows and reads the third. The key in the
            // ordering settles equal orders, without which one page could appear under two
            // indexes. The left join keeps the element even when the rights procedure gives no
            // row; its rights then read as 0.
            q->SetSQLText(QStringLiteral(
                "SELECT FIRST 1 SKIP (:INDEX) E.*, R.ACCESS_RIGHTS FROM DOCUMENT_ORIGINAL_ELEMENTS E LEFT JOIN "
                "ORIG$GETORIGINALACCESSRIGHTS(E.DOC_ORIGINAL_ID,E.DOC_ORIGINAL_ELEMENT_ID) R ON 1=1 WHERE "
                "E.DOC_ORIGINAL_ID=:ID ORDER BY E.DOC_ORIGINAL_ELEMENT_ORDER, E.DOC_ORIGINAL_ELEMENT_ID"));
            q->ParamByName(QStringLiteral("ID")).SetValue(context_.Original->Id);
            q->ParamByName(QStringLiteral("INDEX")).SetAsInteger(index);
            q->Open();
            // An index past the last page gives false without a message.
            if (q->IsEmpty()) {
                q->Close();
                return false;
            }
            const auto integer = [q](const char* name, int def) {
                TField& f = q->FieldByName(QString::fromLatin1(name));
                return f.IsNull() ? def : f.AsInteger();
            };
            element->Id = q->FieldByName(QStringLiteral("DOC_ORIGINAL_ELEMENT_ID")).Value();
            TField& descr = q->FieldByName(QStringLiteral("DOC_ORIGINAL_ELEMENT_DESCR"));
            element->Description = descr.IsNull() ? QString() : descr.AsString();
            element->DefRights = integer("DOC_ORIGINAL_ELEMENT_DEF_RIGHTS", 7);
            element->Checksum = integer("DOC_ORIGINAL_ELEMENT_CHECKSUM", 0);
            element->JoinWithParentRights = integer("JOIN_WITH_PARENT_RIGHTS", 1) != 0;
            element->Order = integer("DOC_ORIGINAL_ELEMENT_ORDER", 0);
            element->AccessRights = integer("ACCESS_RIGHTS", 0);
            // The mask keeps the three lowest bits and can only take rights away: 31 becomes 7, 5
            // stays 5 and 16 becomes 0. It must come before the viewer's rights are derived from
            // the value.
            if (context_.ReadOnly || !context_.OwnOriginal)
                element->AccessRights &= 7;
            element->Rights = ViewerRightsOfAccess(element->AccessRights, context_.ReadOnly);
            element->SaveOriginal();
            q->Close();
        }
        if (!thumbnail && !image)
            return false;
        q->Close();
        q->SetSQLText(QStringLiteral(
            "SELECT D.*, E.DOC_ORIGINAL_ELEMENT_SIZE FROM DOCUMENT_ORIGINAL_DATA D JOIN DOCUMENT_ORIGINAL_ELEMENTS E ON "
            "E.DOC_ORIGINAL_ELEMENT_ID=D.DOC_ORIGINAL_ELEMENT_ID WHERE D.DOC_ORIGINAL_ELEMENT_ID=:ID"));
        q->ParamByName(QStringLiteral("ID")).SetValue(element->Id);
        q->Open();
        // A missing row or an empty blob leaves the output untouched and is no failure.
        if (thumbnail && !q->IsEmpty()) {
            const QByteArray bytes = q->FieldByName(QStringLiteral("DOC_ORIGINAL_DATA_THUMB")).AsBytes();
            if (!bytes.isEmpty()) {
                std::vector<imaging::TLoadedImage> loaded;
                QString error;
                if (!imaging::LoadImagesFromMemory(bytes, loaded, &error, true) || loaded.empty()) {
                    // The shared query is closed before the message box, and a thumbnail that
                    // cannot be read also ends the load before the full image is decoded.
                    q->Close();
                    ShowMessageBox(viewer, Format(Disr::_strDocImageThumbLoadError, {Variant(error)}), MB_ICONERROR);
                    return false;
                }
                *thumbnail = loaded.front().Image;
            }
        }
        if (image && !q->IsEmpty()) {
            TWaitCursor wait(crSQLWait);
            const QByteArray blob = q->FieldByName(QStringLiteral("DOC_ORIGINAL_DATA")).AsBytes();
            TField& size = q->FieldByName(QStringLiteral("DOC_ORIGINAL_ELEMENT_SIZE"));
            // The blob is decoded against the checksum kept in the record, not one read here, so
            // the record must stay in step with the database. A NULL size is passed as -1, which
            // keeps it apart from a stored size of 0.
            if (!blob.isEmpty())
                result = DecodeImageElement(viewer, *context_.Format, blob, element->Checksum,
                                            size.IsNull() ? -1 : size.AsInt64(), *image);
        }
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(context_.DataModule, e, context_.ErrorCode, viewer, {}, true);
        return false;
    }
    return result;
}

// The original's time only moves forward: an earlier or equal time leaves it alone. A call with
// `data` false, made for the attributes, ignores the time and leaves the modified mark, but still
// tells the caller. A page whose image changed comes through here twice, once for its bytes and
// once for its attributes.
void TImageOriginalPages::noteChange(TDateTime changed, bool data)
{
    if (data) {
        if (changed > context_.Original->Timestamp)
            context_.Original->Timestamp = changed;
        modified_ = true;
    }
    if (context_.Changed)
        context_.Changed();
}

// Stores one page according to its state, inside its own savepoint. Once that is open, every way
// out must either commit it or call undo, or it would stay open in the caller's work.
bool TImageOriginalPages::SaveImagePage(QWidget* viewer, int state, TImageRecData* record,
                                        imaging::TImageData* thumbnail, TImageDataEx* image)
{
    auto* element = dynamic_cast<TDocOriginalElementData*>(record);
    if (!element || context_.ReadOnly)
        return false;
    TEXIBQuery* work = context_.Query;
    TIBQueryEx* q = work->Query();
    try {
        work->StartTransaction(kPageSavepoint, false);
    } catch (const EIBError& e) {
        // The savepoint was not opened, so there is nothing to undo here.
        ProcessDatabaseError(context_.DataModule, e, context_.ErrorCode, viewer, {}, true);
        return false;
    }
    // Rolls back this page alone and leaves the caller's earlier work. A failing rollback is
    // swallowed because undo also runs inside the catch blocks, where a second exception would
    // escape and hide the first error.
    const auto undo = [&] {
        q->Close();
        try {
            work->Rollback(kPageSavepoint, false);
        } catch (const EIBError&) {
        }
    };
    // The blobs of the page: the thumbnail as JPEG, the page as its format stores it.
    QByteArray thumbBytes;
    // A thumbnail that cannot be encoded is dropped and stored as NULL, while the page itself is
    // still saved. A page image that fails to encode stops the save instead.
    if (thumbnail && imaging::TestImage(*thumbnail)) {
        QBuffer buffer(&thumbBytes);
        buffer.open(QIODevice::WriteOnly);
        if (!imaging::SaveImagesToStream(buffer, QStringLiteral("jpg"), {{thumbnail, 72, 72}}, {}))
            thumbBytes.clear();
    }
    QByteArray imageBytes;
    std::int32_t checksum = 0;
    std::int32_t size = 0;
    const bool withImage = image && imaging::TestImage(image->Image);
    // Encoding is put off until a branch needs the bytes, so a deletion or a change of attributes
    // alone does not encode the page. Without a usable image it succeeds and leaves checksum and
    // size at 0.
    const auto encode = [&] {
        if (!withImage)
            return true;
        QBuffer buffer(&imageBytes);
        buffer.open(QIODevice::WriteOnly);
        return EncodeImageElement(viewer, *context_.Format, *image, buffer, checksum, size);
    };
    // Binds to whatever statement the query holds, so it must run after the text is set, and that
    // statement must name both IMAGE and THUMB.
    const auto setBlobs = [&] {
        TParam& picture = q->ParamByName(QStringLiteral("IMAGE"));
        if (withImage)
            picture.SetAsBytes(imageBytes);
        else
            picture.Clear();
        TParam& thumb = q->ParamByName(QStringLiteral("THUMB"));
        if (thumbBytes.isEmpty())
            thumb.Clear();
        else
            thumb.SetAsBytes(thumbBytes);
    };
    try {
        switch (state) {
        case psNew: {
            if (!encode()) {
                undo();
                return false;
            }
            q->Close();
            // The insert is a procedure read as a select, so that opening it returns the new
            // element's key and time.
            q->SetSQLText(QStringLiteral("SELECT * FROM ORIG$INSDOCUMENTORIGINALELEMENT(:ORIGINALID,:DESCR,:ORDER,:RIGHTS,"
                                         ":JOINWITHPARENT,:IMAGE,:THUMB,NULL,:CHECKSUM,:IMAGESIZE)"));
            q->ParamByName(QStringLiteral("ORIGINALID")).SetValue(context_.Original->Id);
            setPageAttributes(q, *element);
            setBlobs();
            q->ParamByName(QStringLiteral("CHECKSUM")).SetAsInteger(checksum);
            // The size passes through an unsigned type so that one above the signed 32-bit range
            // is not stored as negative: a value held as -1294967296 goes in as 3000000000.
            q->ParamByName(QStringLiteral("IMAGESIZE")).SetAsInt64(static_cast<std::uint32_t>(size));
            q->Open();
            // With the key in the record, a later load skips the look-up by index and a later save
            // addresses this row.
            element->Id = q->FieldByName(QStringLiteral("DOC_ORIGINAL_ELEMENT_ID")).Value();
            element->Checksum = checksum;
            const TDateTime changed = q->FieldByName(QStringLiteral("DOC_ORIGINAL_ELEMENT_TIMESTAMP")).AsDateTime();
            q->Close();
            noteChange(changed, true);
            break;
        }
        case psModified: {
            // An untouched page runs no statement, yet still leaves through the commit below,
            // which closes the savepoint, and counts as saved.
            if (!element->IsModified() && !element->ImageChanged)
                break;
            TDateTime changed = 0;
            if (element->ImageChanged) {
                if (!encode()) {
                    undo();
                    return false;
                }
                q->Close();
                // The bytes are updated first because this statement returns the server time that
                // the element's row receives below.
                q->SetSQLText(QStringLiteral("UPDATE DOCUMENT_ORIGINAL_DATA SET DOC_ORIGINAL_DATA=:IMAGE,"
                                             "DOC_ORIGINAL_DATA_THUMB=:THUMB WHERE DOC_ORIGINAL_ELEMENT_ID=:ID "
                                             "RETURNING CURRENT_TIMESTAMP"));
                q->ParamByName(QStringLiteral("ID")).SetValue(element->Id);
                setBlobs();
                q->Open();
                changed = returnedPageTime(q);
                q->Close();
                noteChange(changed, true);
            }
            QString sql = QStringLiteral("UPDATE DOCUMENT_ORIGINAL_ELEMENTS SET DOC_ORIGINAL_ELEMENT_DESCR=:DESCR,"
                                         "DOC_ORIGINAL_ELEMENT_ORDER=:ORDER,DOC_ORIGINAL_ELEMENT_DEF_RIGHTS=:RIGHTS,"
                                         "JOIN_WITH_PARENT_RIGHTS=:JOINWITHPARENT");
            // Time, checksum and size describe the bytes, so a change of description, order or
            // rights leaves them as they were. The parameters are bound under the same condition,
            // since they exist only in the longer statement.
            if (element->ImageChanged)
                sql += QStringLiteral(",DOC_ORIGINAL_ELEMENT_TIMESTAMP=:TIMESTAMP,DOC_ORIGINAL_ELEMENT_CHECKSUM=:CHECKSUM,"
                                      "DOC_ORIGINAL_ELEMENT_SIZE=:IMAGESIZE");
            sql += QStringLiteral(", IS_COMPLITE_RECORD=1 WHERE DOC_ORIGINAL_ELEMENT_ID=:ID");
            q->Close();
            q->SetSQLText(sql);
            q->ParamByName(QStringLiteral("ID")).SetValue(element->Id);
            setPageAttributes(q, *element);
            if (element->ImageChanged) {
                q->ParamByName(QStringLiteral("TIMESTAMP")).SetAsDateTime(changed);
                q->ParamByName(QStringLiteral("CHECKSUM")).SetAsInteger(checksum);
                q->ParamByName(QStringLiteral("IMAGESIZE")).SetAsInt64(static_cast<std::uint32_t>(size));
            }
            q->ExecSQL();
            // This update returns no time, so the row count shows whether the element is still
            // there. For a change of attributes alone it is the only such check.
            if (q->RowsAffected() == 0)
                throw TVanished{};
            // Later loads do not read the attributes again; with the old checksum they would check
            // the new bytes against the wrong value.
            if (element->ImageChanged)
                element->Checksum = checksum;
            noteChange(0, false);
            break;
        }
        case psDeleted: {
            q->Close();
            q->SetSQLText(QStringLiteral("DELETE FROM DOCUMENT_ORIGINAL_ELEMENTS WHERE DOC_ORIGINAL_ELEMENT_ID=:ID "
                                         "RETURNING CURRENT_TIMESTAMP"));
            q->ParamByName(QStringLiteral("ID")).SetValue(element->Id);
            q->Open();
            // The time of the deletion becomes the original's time if it is later, since no
            // element row remains to carry it.
            const TDateTime changed = returnedPageTime(q);
            q->Close();
            noteChange(changed, true);
            break;
        }
        default:
            // The savepoint is already open, so even a state that is not handled has to roll it
            // back.
            undo();
            return false;
        }
        work->Commit(kPageSavepoint, false);
    } catch (const EIBError& e) {
        // The page is rolled back before the message is shown, so the savepoint does not stay open
        // while the user reads it.
        undo();
        ProcessDatabaseError(context_.DataModule, e, context_.ErrorCode, viewer, {}, true);
        return false;
    } catch (const TVanished&) {
        undo();
        ShowMessageBox(viewer, Asr::_msgRecordNotExists, MB_ICONWARNING);
        return false;
    }
    return true;
}
