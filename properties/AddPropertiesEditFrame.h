#pragma once
// The frame that a registration card embeds on a page of its own to show, check and save the
// additional properties bound to the record's journal and kind of object: one editor per bound
// property, with its label, placed by the binding's layout, open to editing as the record's
// state and the card's read-only flag allow. The values are written inside the card's
// transaction under a savepoint of their own; a failed save leaves nothing written and the next
// save reads the stored values again first.
//
// Host protocol: construct, set the masks, the cancel action, the error code and OnShowEditor,
// SetObjectId (null for a new record), show the page only when ProcedureExists and BoundCount ≥ 1,
// BuildEditors; on OK: CheckData with the card's checks, SetObjectId with the new key after the
// insert, SaveData, and count Modified among the card's changes.
#include "platform/SysUtils.h"
#include "platform/Variants.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QScrollArea;
class TEXIBQuery;
class TIBDatabase;
class TIBQuery;
class TIBTransaction;
class TLocalDataModule;

// The kinds of records that carry additional properties.
enum TAddPropertyObjectType : std::int32_t {
    aptComplaint = 1,
    aptComplQuestion = 2,
    aptIncomingDoc = 3,
    aptOutgoingDoc = 4,
    aptDispositiveDoc = 5,
    aptTask = 6,
};

// The parts of the attribute word ADD_PROPERTY_ATTRIBUTES.
namespace rz::addprops {
constexpr int DataType(int attributes) { return attributes & 0xF; }          // 1 date … 6 numeric
constexpr int EditorKind(int attributes) { return (attributes >> 4) & 7; }   // 0 entry … 3 check box
constexpr int Alignment(int attributes) { return (attributes >> 12) & 3; }
constexpr int CheckMaxBit = 0x80;
constexpr int CheckMinBit = 0x100;
constexpr int MultiLineBit = 0x200;
constexpr int WantReturnsBit = 0x400;
constexpr int WantTabsBit = 0x800;
// The access code (0 none, 1 read only, 2 editable unless read-only, 3 always) of a state.
constexpr int AccessCode(int states, int state) { return (states >> (2 * state)) & 3; }
} // namespace rz::addprops

class TAddPropertiesEditFrame : public QWidget {
    Q_OBJECT
public:
    TAddPropertiesEditFrame(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                            const Variant& regJournalId, std::int32_t objectType, TDateTime objectDate,
                            std::int32_t stage);
    // The same, placed on its parent at once.
    TAddPropertiesEditFrame(QWidget* owner, QWidget* parent, TIBDatabase* database, TIBTransaction* transaction,
                            const Variant& regJournalId, std::int32_t objectType, TDateTime objectDate,
                            std::int32_t stage);
    ~TAddPropertiesEditFrame() override;

    // ---- the host's operations
    void SetObjectId(const Variant& id);
    void BuildEditors();
    void SetReadOnly(bool readOnly);
    void SetObjectState(int state);
    bool CheckData();
    bool SaveData();

    // ---- set by the host before BuildEditors
    QAction* CancelAction = nullptr;
    QString DateMask;
    bool UseDateMask = false;
    QString TimeMask;
    bool UseTimeMask = false;
    QString DateTimeMask;
    bool UseDateTimeMask = false;
    // The host window's code: its reads report under it, its writes under that code marked as a write.
    std::int32_t ErrorWindowCode = 0;
    std::function<void(QObject* sender)> OnShowEditor;

    // ---- read by the host
    bool ProcedureExists() const { return procedureExists_; }
    int BoundCount() const { return boundCount_; }
    bool Modified() const { return modified_; }
    const Variant& ObjectId() const { return objectId_; }
    int ObjectState() const { return objectState_; }
    bool ReadOnly() const { return readOnly_; }

    // ---- the layout (design pixels, scaled by ScaleSize)
    int RowGap = 7;
    int LabelGap = 2;
    int ColumnGap = 10;
    int LabelSideGap = 5;
    int LeftMargin = 0;
    int RightMargin = 0;

    const TFormatSettings& StorageFormat() const { return storageFormat_; }
    QWidget* ScrollBox() const { return scrollBox_; }
    // The editor of a binding (its Tag), null when it has none.
    QWidget* EditorOf(int linkId) const;
    // The label of an editor, null when it has none.
    QLabel* LabelOf(const QWidget* editor) const;

    // ---- inside the subsystem
    void LoadValues();
    int CountBoundProperties();
    int ScaleSize(int value) const;
    void ApplyAccess();
    bool CheckValue(int linkId, QWidget* editor);
    TIBQuery* PropertyQuery() const;

    // The stored value of the current row in storage form; noValue when it has none.
    QString GetValueText(const QString& noValue) const;
    // A storage-form text of the current row's data type in display form.
    QString ToDisplayText(const QString& text) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Cursor {
        int rowTop = 0;
        int rightEdge = 0;
        int bottom = 0;
    };
    void construct(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);
    void bindInputs(TIBQuery& query);
    void reportLoadError(const std::exception& error);
    QWidget* CreateTextEditor(Cursor& cursor);
    QWidget* CreateListEditor(bool substitution, Cursor& cursor);
    QWidget* CreateCheckEditor(Cursor& cursor);
    void PlaceEditor(QWidget* editor, Cursor& cursor);
    void stretchEditors();
    bool locateRow(int linkId) const;
    bool editable() const;
    void EditorCanSetNextControl(QObject* sender, bool& canSet);
    void ListEditorEnter(QObject* sender);
    void ListEditorChange(QObject* sender);
    bool confirmEmpty(const QString& name, QWidget* editor);
    void showError(const QString& text, QWidget* editor);
    bool failCheck(QWidget* editor);
    Variant newValueOf(QWidget* editor) const;
    bool writeValues();

    QWidget* owner_ = nullptr;
    Variant regJournalId_;
    std::int32_t objectType_ = 0;
    TDateTime objectDate_ = 0;
    std::int32_t stage_ = 0;
    Variant objectId_;
    int objectState_ = 0;
    bool readOnly_ = false;
    bool procedureExists_ = false;
    int boundCount_ = 0;
    bool modified_ = false;
    // A save failed after the rows were re-read: the next one reads them again first.
    bool reloadBeforeSave_ = false;
    int savedItemIndex_ = -1;
    TFormatSettings storageFormat_;
    QList<QPointer<QWidget>> rowControls_;
    // Stretched editors and right labels, kept to the right edge when the frame is resized.
    struct Stretched {
        QPointer<QWidget> editor;
        QPointer<QLabel> rightLabel;
    };
    QList<Stretched> stretched_;
    QScrollArea* scrollArea_ = nullptr;
    QWidget* scrollBox_ = nullptr;
    std::unique_ptr<TLocalDataModule> dataModule_;
    TEXIBQuery* propertyQuery_ = nullptr;
    TEXIBQuery* workQuery_ = nullptr;
};
