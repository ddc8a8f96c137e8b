/*
 * Builds one editor for each property row that a stored procedure returns for an object, lays the
 * editors out in a scrolled box, checks the entries and writes the changed ones back. The current
 * row of the property query is shared state: the creating, access, checking and value helpers read
 * it, so it must stand on the right row before they are called. An editor and its row find each
 * other through the link id kept in the editor's Tag. BuildEditors loads the rows and makes the
 * editors; SaveData runs CheckData first and then writes inside a named transaction step that it
 * can roll back.
 */
#include "properties/AddPropertiesEditFrame.h"

#include "properties/AddPropertyValueText.h"
#include "properties/Dapsr.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/Dbesr.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace rz::addprops;

namespace {

const char kTag[] = "Tag";
// Start, commit and rollback in SaveData must all pass this same name.
const QString kSavepoint = QStringLiteral("AddPropertieState");
const QString kSelect = QStringLiteral(
    "SELECT * FROM COMPL$GETOBJECTADDPROPERTIES(:REGJOURNALID,:OBJECTTYPE,:OBJECTID,:OBJECTDATE,:STAGE)");
// Re-reads a single row, picked by its link id. Its parameters bear the names of the row's own
// columns, unlike those of kSelect and kCount, which bindInputs fills from the frame's fields.
const QString kRefresh = QStringLiteral(
    "SELECT * FROM COMPL$GETOBJECTADDPROPERTIES(:REG_JOURNAL_ID,:ADD_PROPERTY_OBJECT_TYPE,:ADD_PROPERTY_OBJECT_ID,"
    ":ADD_PROPERTY_OBJECT_DATE,:ADD_PROPERTY_STAGE) WHERE ADD_PROPERTY_LINK_ID=:ADD_PROPERTY_LINK_ID");
const QString kCount = QStringLiteral(
    "SELECT COUNT(*) AS RESULT FROM COMPL$GETOBJECTADDPROPERTIES(:REGJOURNALID,:OBJECTTYPE,:OBJECTID,:OBJECTDATE,:STAGE)");
// A database without the procedure gives a count of 0; the frame then counts no properties, and
// CheckData and SaveData return false.
const QString kProcedureExists = QStringLiteral("SELECT COUNT(*) AS RESULT FROM RDB$PROCEDURES WHERE "
                                                "RDB$PROCEDURE_NAME='COMPL$GETOBJECTADDPROPERTIES'");
const QString kSave = QStringLiteral(
    "EXECUTE PROCEDURE COMPL$UPDADDPROPERTYDATA(:ADD_PROPERTY_ID,:ADD_PROPERTY_LINK_ID,:ADD_PROPERTY_OBJECT_TYPE,"
    ":ADD_PROPERTY_OBJECT_ID,:TIMESTAMPDATA,:INTEGERDATA,:NUMERICDATA,:STRINGDATA)");

// A control without the property also gives 0, so a caller that must tell a link id of 0 from no
// tag at all has to test the property itself, as EditorOf does.
int tagOf(const QObject* control)
{
    const QVariant tag = control ? control->property(kTag) : QVariant();
    return tag.isValid() ? tag.toInt() : 0;
}

// Only trailing white space goes; leading blanks stay and count towards a text's length in the
// checks. A text of blanks alone becomes empty and is treated as no entry.
QString trimRight(const QString& text)
{
    int n = int(text.size());
    while (n > 0 && text.at(n - 1).isSpace())
        --n;
    return text.left(n);
}

// The entry of an edit as the checks read it: nothing typed in a masked edit is empty.
QString entryText(const QWidget* editor)
{
    if (auto* edit = qobject_cast<const TLazyEdit*>(editor))
        return edit->IsMasked() && edit->MaskedText().isEmpty() ? QString() : trimRight(edit->text());
    if (auto* memo = qobject_cast<const TLazyMemo*>(editor))
        return trimRight(memo->toPlainText());
    return QString();
}

void setBackground(QWidget* editor, bool window)
{
    QPalette p = editor->palette();
    // The colour comes from the application's palette, not from the editor's present one, so an
    // editor that was greyed before gets its normal colour back.
    p.setColor(QPalette::Base, QApplication::palette().color(window ? QPalette::Base : QPalette::Button));
    editor->setPalette(p);
}

Qt::Alignment alignmentOf(int attributes)
{
    switch (Alignment(attributes)) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

TAddPropertiesEditFrame::TAddPropertiesEditFrame(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                                 const Variant& regJournalId, std::int32_t objectType,
                                                 TDateTime objectDate, std::int32_t stage)
    : QWidget(nullptr)
    , regJournalId_(regJournalId)
    , objectType_(objectType)
    , objectDate_(objectDate)
    , stage_(stage)
{
    construct(owner, database, transaction);
}

// The delegated constructor has already run construct, with its queries and the first count,
// before the frame gets its parent.
TAddPropertiesEditFrame::TAddPropertiesEditFrame(QWidget* owner, QWidget* parent, TIBDatabase* database,
                                                 TIBTransaction* transaction, const Variant& regJournalId,
                                                 std::int32_t objectType, TDateTime objectDate, std::int32_t stage)
    : TAddPropertiesEditFrame(owner, database, transaction, regJournalId, objectType, objectDate, stage)
{
    setParent(parent);
    if (parent && parent->layout())
        parent->layout()->addWidget(this);
}

// The scroll area is a child widget, which QWidget's destructor would delete only after the
// members, the data module with its queries among them, are gone.
TAddPropertiesEditFrame::~TAddPropertiesEditFrame()
{
    // The editors go before the queries they read.
    delete scrollArea_;
    scrollArea_ = nullptr;
}

void TAddPropertiesEditFrame::construct(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction)
{
    setObjectName(QStringLiteral("AddPropertiesEditFrame"));
    owner_ = owner;
    resize(451, 304);
    storageFormat_ = StorageFormSettings();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 8);
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("ScrollBoxArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // The box is sized by stretchEditors, which may make it wider than the viewport so that it
    // scrolls.
    scrollArea_->setWidgetResizable(false);
    // The box only holds the entries: Tab and the window's first entry go to them.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollBox_ = new QWidget;
    scrollBox_->setObjectName(QStringLiteral("ScrollBox"));
    scrollArea_->setWidget(scrollBox_);
    // The viewport also changes its width when a scroll bar comes or goes, with no resize of the
    // frame itself; the filter catches that case.
    scrollArea_->viewport()->installEventFilter(this);
    layout->addWidget(scrollArea_);

    dataModule_ = std::make_unique<TLocalDataModule>(database, transaction, this);
    // These settings apply only when the caller gives no transaction. With read_committed and
    // rec_version a read takes the last committed version of a record, and nowait turns a lock
    // conflict into an immediate error instead of a wait.
    if (!transaction)
        dataModule_->GetTransaction()->Params() = QStringList{QStringLiteral("write"), QStringLiteral("read_committed"),
                                                              QStringLiteral("rec_version"), QStringLiteral("nowait")};
    // The property query keeps the rows and their position for the life of the editors. Counting
    // and saving go through the work query, so they can change its SQL text without closing the
    // rows.
    propertyQuery_ = dataModule_->AddQuery(true, true, 0);
    workQuery_ = dataModule_->AddQuery(false, true, 0);

    try {
        TIBQuery& q = *workQuery_->Query();
        q.SetSQLText(kProcedureExists);
        q.Open();
        procedureExists_ = !q.FieldByName(QStringLiteral("RESULT")).IsNull() &&
                           q.FieldByName(QStringLiteral("RESULT")).AsInteger() != 0;
        q.Close();
    } catch (const EIBError& error) {
        workQuery_->Query()->Close();
        reportLoadError(error);
    }
    // While this count is 0, CheckData returns false and SaveData writes nothing.
    boundCount_ = CountBoundProperties();
}

TIBQuery* TAddPropertiesEditFrame::PropertyQuery() const
{
    return propertyQuery_->Query();
}

void TAddPropertiesEditFrame::reportLoadError(const std::exception& error)
{
    // Loading and counting report without a message box of their own; the frame stays empty.
    if (auto* ib = dynamic_cast<const EIBError*>(&error)) {
        // The constructor comes through here too, so an exception raised by the reporting itself
        // is swallowed rather than left to end the construction of the frame.
        try {
            ProcessDatabaseError(dataModule_.get(), *ib, ErrorWindowCode, owner_, {}, false);
        } catch (const std::exception&) {
        }
    }
}

// The query must already have its SQL text, since the parameters are looked up by name in it. Both
// kSelect and kCount have these five. An empty id is passed as NULL.
void TAddPropertiesEditFrame::bindInputs(TIBQuery& query)
{
    query.ParamByName(QStringLiteral("REGJOURNALID")).SetValue(regJournalId_.IsEmpty() ? Null() : regJournalId_);
    query.ParamByName(QStringLiteral("OBJECTTYPE")).SetAsInteger(objectType_);
    query.ParamByName(QStringLiteral("OBJECTID")).SetValue(objectId_.IsEmpty() ? Null() : objectId_);
    // A date of 0 stands for no date and goes to the procedure as NULL, not as the first day of
    // the TDateTime count.
    if (objectDate_ == 0)
        query.ParamByName(QStringLiteral("OBJECTDATE")).Clear();
    else
        query.ParamByName(QStringLiteral("OBJECTDATE")).SetAsDate(objectDate_);
    query.ParamByName(QStringLiteral("STAGE")).SetAsInteger(stage_);
}

// On success the query is open with the current input values; on a database error it is left
// closed and the error reported. Callers therefore test Active before they walk the rows.
void TAddPropertiesEditFrame::LoadValues()
{
    TIBQuery& q = *PropertyQuery();
    q.Close();
    q.SetSQLText(kSelect);
    // The Refresh call in writeValues uses this text to read back just the row that was saved.
    q.RefreshSQL() = QStringList{kRefresh};
    try {
        bindInputs(q);
        q.Open();
    } catch (const EIBError& error) {
        q.Close();
        reportLoadError(error);
    }
}

// Gives 0 for a missing procedure, a NULL result and a database error alike. It runs on the work
// query, so the current property row stays where it is.
int TAddPropertiesEditFrame::CountBoundProperties()
{
    if (!procedureExists_)
        return 0;
    TIBQuery& q = *workQuery_->Query();
    try {
        q.Close();
        q.SetSQLText(kCount);
        bindInputs(q);
        q.Open();
        TField& result = q.FieldByName(QStringLiteral("RESULT"));
        const int count = result.IsNull() ? 0 : result.AsInteger();
        q.Close();
        return count;
    } catch (const EIBError& error) {
        q.Close();
        reportLoadError(error);
        return 0;
    }
}

void TAddPropertiesEditFrame::SetObjectId(const Variant& id)
{
    // A change of the variant's type counts as a new id even where the two values compare equal.
    const bool changed = !(id == objectId_) || id.VarType() != objectId_.VarType();
    objectId_ = id;
    // Only the rows are read again; the editors keep what was entered. A later save then compares
    // those entries with the values stored for the new id and takes the object id from the new
    // rows.
    if (changed && PropertyQuery()->Active() && !PropertyQuery()->IsEmpty())
        LoadValues();
}

// The flag decides only for rows with access code 2. Those with code 3 stay editable, and those
// with code 0 or 1 are not editable either way.
void TAddPropertiesEditFrame::SetReadOnly(bool readOnly)
{
    if (readOnly == readOnly_)
        return;
    readOnly_ = readOnly;
    ApplyAccess();
}

void TAddPropertiesEditFrame::SetObjectState(int state)
{
    // A state outside 0 to 15 is ignored and the former one stays in force.
    if (state == objectState_ || state < 0 || state > 15)
        return;
    objectState_ = state;
    ApplyAccess();
}

int TAddPropertiesEditFrame::ScaleSize(int value) const
{
    auto* form = dynamic_cast<const TDBExtForm*>(owner_);
    // An owner of another form class, or one that does not scale, gets the sizes unchanged.
    if (!form || !form->Scaled)
        return value;
    const int h = QFontMetrics(owner_->font()).height();
    return h > 0 ? MulDiv(value, 13, h) : value;
}

QWidget* TAddPropertiesEditFrame::EditorOf(int linkId) const
{
    for (QObject* child : scrollBox_->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Labels are passed over, and the tag must really exist: otherwise a search for link id 0
        // would stop at a child that has no tag.
        if (w && !qobject_cast<QLabel*>(w) && tagOf(w) == linkId && w->property(kTag).isValid())
            return w;
    }
    return nullptr;
}

// The tie is the buddy that PlaceEditor sets. A property with label position 4 has no label and
// gives nullptr.
QLabel* TAddPropertiesEditFrame::LabelOf(const QWidget* editor) const
{
    for (QObject* child : scrollBox_->children())
        if (auto* label = qobject_cast<QLabel*>(child); label && label->buddy() == editor)
            return label;
    return nullptr;
}

// ---- building -------------------------------------------------------------------------------

void TAddPropertiesEditFrame::BuildEditors()
{
    for (QObject* child : scrollBox_->children())
        if (child->isWidgetType())
            delete child;
    rowControls_.clear();
    stretched_.clear();
    LoadValues();
    TIBQuery& q = *PropertyQuery();
    Cursor cursor;
    int widest = 0;
    // After a failed load the query is closed, and the frame is left without editors.
    if (q.Active()) {
        // The Create methods take their data from the current row, so they must run inside this
        // walk and must not move the query.
        for (q.First(); !q.Eof(); q.Next()) {
            const int attributes = rz::addprops::IntField(q, "ADD_PROPERTY_ATTRIBUTES", 0);
            switch (EditorKind(attributes)) {
            case 0: CreateTextEditor(cursor); break;
            case 1: CreateListEditor(false, cursor); break;
            case 2: CreateListEditor(true, cursor); break;
            case 3: CreateCheckEditor(cursor); break;
            // The continue belongs to the row loop: a row of an unknown editor kind gets no editor
            // and takes no room.
            default: continue;
            }
            widest = std::max(widest, cursor.rightEdge);
        }
    }
    for (QObject* child : scrollBox_->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || qobject_cast<QLabel*>(w) || w->maximumWidth() != QWIDGETSIZE_MAX)
            continue;
        // Editors without a maximum width may shrink only down to the widest fixed row. With a
        // width of 400, a minimum of 100 and a widest row of 250, the new minimum is 250; an
        // editor only 200 wide keeps 200. In a narrower window the box scrolls instead.
        w->setMinimumWidth(std::min(w->width(), std::max(w->minimumWidth(), widest)));
    }
    scrollBox_->resize(std::max(scrollArea_->viewport()->width(), widest), cursor.bottom + 1);
    stretchEditors();
    AssignEditPopupMenu(scrollBox_);
    // This needs the tags that PlaceEditor has set, and it walks the query to its end.
    ApplyAccess();
    // Entries and rows now agree, so a change or a failed save from before no longer matters.
    modified_ = false;
    reloadBeforeSave_ = false;
}

QWidget* TAddPropertiesEditFrame::CreateTextEditor(Cursor& cursor)
{
    TIBQuery& q = *PropertyQuery();
    const int a = IntField(q, "ADD_PROPERTY_ATTRIBUTES", 0);
    const int type = DataType(a);
    QWidget* editor = nullptr;
    // Only text (type 4) can be a memo; the multi-line bit has no effect on dates and numbers,
    // which get a one-line edit.
    if (type == 4 && (a & MultiLineBit)) {
        auto* memo = new TLazyMemo(scrollBox_);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->SetWantReturns((a & WantReturnsBit) != 0);
        // With the tabs bit Tab types a tab into the memo, and eventFilter takes over Shift+Tab so
        // that the keyboard can still leave it.
        memo->setTabChangesFocus((a & WantTabsBit) == 0);
        memo->document()->setDefaultTextOption(QTextOption(alignmentOf(a) & Qt::AlignHorizontal_Mask));
        memo->installEventFilter(this);
        const int lines = std::max(1, IntField(q, "ADD_PROPERTY_EDIT_LINES", 1));
        const QFontMetrics fm(memo->font());
        // The height must hold the frame and the document margin on both sides besides the lines.
        // Three lines of 15 pixels with a frame of 1 and a margin of 4 give 45 + 2 * 5 = 55.
        const int border = 2 * (memo->frameWidth() + int(memo->document()->documentMargin()));
        memo->resize(memo->sizeHint().width(), lines * fm.lineSpacing() + border);
        memo->setPlainText(StrField(q, "STRING_DATA"));
        // For text this column holds a length in characters; for the other types CheckValue reads
        // it as the largest value.
        memo->SetMaxLength(IntField(q, "MAX_VALUE_CONSTRAINT", 4096));
        editor = memo;
    } else {
        auto* edit = new TLazyEdit(scrollBox_);
        edit->setAlignment(alignmentOf(a));
        // A missing timestamp leaves the edit empty. The flag is needed because ts is 0 in that
        // case, which would otherwise be shown as a real date or time.
        const bool hasTimestamp = !q.FieldByName(QStringLiteral("TIMESTAMP_DATA")).IsNull();
        const TDateTime ts = hasTimestamp ? q.FieldByName(QStringLiteral("TIMESTAMP_DATA")).AsDateTime() : 0;
        switch (type) {
        case 1:
            if (UseDateMask)
                edit->SetEditMask(DateMask);
            if (hasTimestamp)
                edit->setText(DateToStr(ts));
            break;
        case 2:
            if (UseTimeMask)
                edit->SetEditMask(TimeMask);
            if (hasTimestamp)
                edit->setText(TimeToStr(ts));
            break;
        case 3:
            if (UseDateTimeMask)
                edit->SetEditMask(DateTimeMask);
            if (hasTimestamp)
                edit->setText(DateToStr(ts) + u' ' + TimeToStr(ts));
            break;
        case 4:
            edit->setText(StrField(q, "STRING_DATA"));
            edit->setMaxLength(IntField(q, "MAX_VALUE_CONSTRAINT", 4096));
            break;
        case 5:
            // NULL stays an empty edit, so that no value and a stored 0 look different.
            if (!q.FieldByName(QStringLiteral("INTEGER_DATA")).IsNull())
                edit->setText(FormatPropertyNumber(StrField(q, "ADD_PROPERTY_FORMAT"),
                                                   q.FieldByName(QStringLiteral("INTEGER_DATA")).AsInteger(), true));
            break;
        case 6:
            if (!q.FieldByName(QStringLiteral("NUMERIC_DATA")).IsNull())
                edit->setText(FormatPropertyNumber(StrField(q, "ADD_PROPERTY_FORMAT"),
                                                   q.FieldByName(QStringLiteral("NUMERIC_DATA")).AsFloat(), false));
            break;
        default: break;
        }
        // Moving on from the edit runs CheckValue, which can keep the focus here. The memo above
        // is not given this hook; its entry is checked through CheckData.
        edit->OnCanSetNextControl = [this](QObject* sender, bool& canSet) { EditorCanSetNextControl(sender, canSet); };
        edit->resize(edit->sizeHint());
        editor = edit;
    }
    PlaceEditor(editor, cursor);
    return editor;
}

// With substitution the user sees the words of the second list, paired by position with the stored
// values in the first. The choice is matched against the stored values in both cases.
QWidget* TAddPropertiesEditFrame::CreateListEditor(bool substitution, Cursor& cursor)
{
    TIBQuery& q = *PropertyQuery();
    auto* box = new TLazyComboBox(scrollBox_, TComboStyle::DropDownList);
    box->OnCanSetNextControl = [this](QObject* sender, bool& canSet) { EditorCanSetNextControl(sender, canSet); };
    box->installEventFilter(this);
    // Usage type 2 means that a value is required. The other types get an empty first item for no
    // value, which moves every word down by one index; newValueOf reverses that shift.
    const bool mandatory = IntField(q, "ADD_PROPERTY_USAGE_TYPE", 0) == 2;
    if (!mandatory)
        box->addItem(QString());
    const QString delimiter = ListDelimiter(q);
    // A word cut out of the list cannot contain the delimiter, so this marker cannot be mistaken
    // for one of them. With ';' it is ";NULL;".
    const QString noValue = delimiter + QStringLiteral("NULL") + delimiter;
    const QString v = GetValueText(noValue);
    const QString values = StrField(q, "ADD_PROPERTY_LIST");
    const QString texts = StrField(q, "ADD_PROPERTY_SUBSTITUTION_LIST");
    int selection = 0;
    const int count = SplitWords(values, delimiter);
    for (int i = 0; i < count; ++i) {
        const QString word = GetWord(values, i, delimiter);
        box->addItem(substitution ? GetWord(texts, i, delimiter) : ToDisplayText(word));
        // For the list "A;B;C" and the stored value "B", i is 1: index 1 in a mandatory list, 2
        // behind the empty item. Of equal words the last one wins. A value that matches none
        // leaves 0, which is the empty item or, in a mandatory list, its first word.
        if (word == v)
            selection = mandatory ? i : i + 1;
    }
    box->setCurrentIndex(box->count() > 0 ? selection : -1);
    // Connected only after the index is set, because the box has no tag yet and filling it must
    // not reach ListEditorChange.
    connect(box, &QComboBox::currentIndexChanged, this, [this, box] { ListEditorChange(box); });
    box->resize(box->sizeHint());
    PlaceEditor(box, cursor);
    return box;
}

QWidget* TAddPropertiesEditFrame::CreateCheckEditor(Cursor& cursor)
{
    TIBQuery& q = *PropertyQuery();
    auto* box = new TLazyCheckBox(scrollBox_);
    box->setText(StrField(q, "ADD_PROPERTY_NAME"));
    // The third state stands for NULL and is offered only where a value is not required.
    box->setTristate(IntField(q, "ADD_PROPERTY_USAGE_TYPE", 0) != 2);
    const QString delimiter = ListDelimiter(q);
    const QString noValue = delimiter + QStringLiteral("NULL") + delimiter;
    const QString v = GetValueText(noValue);
    if (v == noValue && box->isTristate())
        box->setCheckState(Qt::PartiallyChecked);
    else
        box->setCheckState(v == GetWord(StrField(q, "ADD_PROPERTY_LIST"), 1, delimiter) ? Qt::Checked : Qt::Unchecked);
    box->resize(box->sizeHint());
    PlaceEditor(box, cursor);
    return box;
}

// Places the editor and its label, then moves the cursor on for the next row of the query. Label
// positions are 0 above, 1 below, 2 left, 3 right and 4 none. The cursor keeps the top of the
// current row, the lowest edge so far and the right edge of the last entry, where 0 means that the
// next one starts at the left margin.
void TAddPropertiesEditFrame::PlaceEditor(QWidget* editor, Cursor& c)
{
    TIBQuery& q = *PropertyQuery();
    const int p = IntField(q, "ADD_PROPERTY_LABEL_POSITION", 0);
    const bool single = IntField(q, "SINGLE_LINE_CONTROL", 0) != 0;
    QLabel* label = nullptr;
    if (p != 4) {
        label = new QLabel(StrField(q, "ADD_PROPERTY_NAME"), scrollBox_);
        label->setBuddy(editor);
        label->adjustSize();
    }
    // An entry marked single joins the current row at its top; another starts below everything
    // placed so far, the first one at 0.
    const int t = single ? c.rowTop : (c.bottom == 0 ? 0 : c.bottom + ScaleSize(RowGap));
    const int l = single && c.rightEdge != 0 ? c.rightEdge + ScaleSize(ColumnGap) : ScaleSize(LeftMargin);
    const int lh = label ? label->height() : 0;
    const int eh = editor->height();
    // This is the height of the whole block: the editor alone, the taller of the two when they
    // stand side by side, or both with their gap when stacked.
    int h = eh;
    if (p == 2 || p == 3)
        h = std::max(lh, eh);
    else if (p == 0 || p == 1)
        h = lh + eh + ScaleSize(LabelGap);
    int offset = 0;
    int top = t;
    if (c.rowTop != c.bottom) {
        // An entry that joins a row is centred in it. In a row from 10 to 50 a block 20 high gives
        // d = 20 and offset 10, so it goes to 20. A block 60 high gives d = -20 and stays at 10;
        // the row's earlier controls are moved down further on.
        const int d = c.bottom - c.rowTop - h;
        offset = d > 0 ? d / 2 : d;
        top = t + std::max(0, offset);
    }
    switch (p) {
    case 0:
        label->move(l, top);
        editor->move(l, label->y() + lh + ScaleSize(LabelGap));
        break;
    case 1:
        editor->move(l, top);
        label->move(l, editor->y() + eh + ScaleSize(LabelGap));
        break;
    case 2:
        label->move(l, top + (eh - lh) / 2);
        editor->move(label->x() + label->width() + ScaleSize(LabelSideGap), top);
        break;
    case 3:
        label->move(l, top + (eh - lh) / 2);
        // The editor's final width is not known yet, so a label on the right shares its left edge
        // for now and is moved once the width is set.
        editor->move(l, top);
        break;
    default: editor->move(l, top); break;
    }
    c.bottom = std::max(c.bottom, p == 1 ? label->y() + lh : editor->y() + eh);

    const int minWidth = ScaleSize(IntField(q, "ADD_PROPERTY_MIN_WIDTH", 0));
    const int maxWidth = ScaleSize(IntField(q, "ADD_PROPERTY_WIDTH", 0));
    editor->setMinimumWidth(minWidth);
    // A width of 0 means no limit. BuildEditors later knows the stretching editors by this
    // QWIDGETSIZE_MAX.
    editor->setMaximumWidth(maxWidth != 0 ? maxWidth : QWIDGETSIZE_MAX);
    if (!single) {
        c.rowTop = top;
        // The list must be emptied before the shift below, which would otherwise move the controls
        // of the row above.
        rowControls_.clear();
    }
    // A block taller than its row makes the earlier controls move to the middle of the new height:
    // an offset of -20 puts them 10 lower.
    if (offset < 0)
        for (const QPointer<QWidget>& w : rowControls_)
            if (w)
                w->move(w->x(), w->y() + (-offset) / 2);

    if (maxWidth != 0) {
        editor->resize(maxWidth, eh);
        if (p == 0 || p == 1)
            c.rightEdge = l + std::max(lh ? label->width() : 0, editor->width());
        else if (p == 2 || p == 3) {
            // Both side positions take the same width in sum, so the right edge below holds for
            // either.
            if (p == 3)
                label->move(editor->x() + editor->width() + ScaleSize(LabelSideGap), label->y());
            c.rightEdge = l + label->width() + ScaleSize(LabelSideGap) + editor->width();
        } else
            c.rightEdge = l + editor->width();
        rowControls_ << editor;
        if (label)
            rowControls_ << label;
    } else {
        // Kept so that stretchEditors can repeat the sizing at every change of width. Only a label
        // on the right has to move with the editor's edge, so the others are not stored.
        stretched_.append({editor, p == 3 ? label : nullptr});
        const int client = scrollArea_->viewport()->width();
        if (p == 3) {
            label->move(client - label->width() - ScaleSize(RightMargin), label->y());
            editor->resize(std::max(minWidth, label->x() - editor->x() - ScaleSize(LabelSideGap)), eh);
        } else
            editor->resize(std::max(minWidth, client - editor->x() - ScaleSize(RightMargin)), eh);
        // A stretched editor takes the rest of its row. The next entry starts at the left margin
        // under it, even when it is marked as single.
        c.rightEdge = 0;
        c.rowTop = c.bottom + ScaleSize(RowGap);
        rowControls_.clear();
    }
    const QString comment = StrField(q, "ADD_PROPERTY_COMMENT");
    // The property's name stands in for a NULL comment only; a comment that is empty but not NULL
    // gives an empty tip.
    editor->setToolTip(q.FieldByName(QStringLiteral("ADD_PROPERTY_COMMENT")).IsNull() ? StrField(q, "ADD_PROPERTY_NAME")
                                                                                        : comment);
    // From here on EditorOf can find the editor and the event handlers can find its row.
    editor->setProperty(kTag, IntField(q, "ADD_PROPERTY_LINK_ID", 0));
}

void TAddPropertiesEditFrame::stretchEditors()
{
    int client = scrollArea_->viewport()->width();
    int height = 0;
    for (QObject* child : scrollBox_->children())
        if (auto* w = qobject_cast<QWidget*>(child)) {
            // No child's minimum may reach past the box. In a viewport of 300 an editor at x = 100
            // with a minimum of 250 makes the box 350 wide, and the area scrolls sideways.
            client = std::max(client, w->x() + w->minimumWidth());
            height = std::max(height, w->y() + w->height());
        }
    for (const Stretched& s : stretched_) {
        // The stored pointers may outlive their widgets and are tested before use.
        if (!s.editor)
            continue;
        if (s.rightLabel) {
            s.rightLabel->move(client - s.rightLabel->width() - ScaleSize(RightMargin), s.rightLabel->y());
            s.editor->resize(std::max(s.editor->minimumWidth(),
                                      s.rightLabel->x() - s.editor->x() - ScaleSize(LabelSideGap)),
                             s.editor->height());
        } else
            s.editor->resize(std::max(s.editor->minimumWidth(), client - s.editor->x() - ScaleSize(RightMargin)),
                             s.editor->height());
    }
    scrollBox_->resize(client, std::max(height, 1));
}

void TAddPropertiesEditFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    stretchEditors();
}

bool TAddPropertiesEditFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scrollArea_->viewport() && event->type() == QEvent::Resize) {
        stretchEditors();
        // Returning false lets the scroll area handle the resize as well.
        return false;
    }
    // The index at the time of entry is what ListEditorChange goes back to when the row may not be
    // edited.
    if (event->type() == QEvent::FocusIn && qobject_cast<TLazyComboBox*>(watched))
        ListEditorEnter(watched);
    // The wheel reaches a list under the mouse without the focus, where the index kept to restore
    // is another list's: a list that may not change takes no wheel, which scrolls the frame instead.
    if (event->type() == QEvent::Wheel && qobject_cast<TLazyComboBox*>(watched)
        && locateRow(tagOf(watched)) && !editable()) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        if (auto* memo = qobject_cast<TLazyMemo*>(watched)) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && CancelAction) {
                CancelAction->trigger();
                return true;
            }
            if (key->key() == Qt::Key_Backtab && !memo->tabChangesFocus()) {
                // Goes back along the focus chain to the nearest widget that takes Tab focus and
                // can have it now, and gives up after one full round, leaving the focus in the
                // memo. The key is consumed either way, so the memo does not see it.
                for (QWidget* w = memo->previousInFocusChain(); w && w != memo; w = w->previousInFocusChain())
                    if ((w->focusPolicy() & Qt::TabFocus) && rz::lazy::CanTakeFocus(w)) {
                        w->setFocus(Qt::BacktabFocusReason);
                        break;
                    }
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- access ---------------------------------------------------------------------------------

bool TAddPropertiesEditFrame::editable() const
{
    TIBQuery& q = *PropertyQuery();
    // The answer is for the query's current row, so the caller must have placed the query. Code 3
    // allows editing always, 2 unless the frame is read-only, 1 shows the value without editing
    // and 0 disables the editor.
    const int c = AccessCode(IntField(q, "ADD_PROPERTY_STATES", -1), objectState_);
    return c == 3 || (c == 2 && !readOnly_);
}

// The walk leaves the query past its last row; code that needs a certain row afterwards must
// locate it again.
void TAddPropertiesEditFrame::ApplyAccess()
{
    TIBQuery& q = *PropertyQuery();
    if (!q.Active() || q.IsEmpty())
        return;
    for (q.First(); !q.Eof(); q.Next()) {
        QWidget* editor = EditorOf(IntField(q, "ADD_PROPERTY_LINK_ID", 0));
        if (!editor)
            continue;
        const int c = AccessCode(IntField(q, "ADD_PROPERTY_STATES", -1), objectState_);
        const bool canEdit = editable();
        editor->setEnabled(c != 0);
        if (auto* box = qobject_cast<TLazyCheckBox*>(editor)) {
            box->SetReadOnly(!canEdit);
            // A check box shows its own read-only state and keeps its background.
            continue;
        }
        // A list has no branch here: it stays enabled under code 1, and ListEditorChange and the
        // wheel filter keep its value from changing.
        if (auto* edit = qobject_cast<TLazyEdit*>(editor))
            edit->setReadOnly(!canEdit);
        else if (auto* memo = qobject_cast<TLazyMemo*>(editor))
            memo->setReadOnly(!canEdit);
        setBackground(editor, c != 0);
    }
}

// ---- values ---------------------------------------------------------------------------------

QString TAddPropertiesEditFrame::GetValueText(const QString& noValue) const
{
    // The text is in the stored form used by ADD_PROPERTY_LIST, so callers compare it with the
    // list's words directly.
    return rz::addprops::StoredValueText(*PropertyQuery(), storageFormat_, noValue);
}

QString TAddPropertiesEditFrame::ToDisplayText(const QString& text) const
{
    // The data type is taken from the current row, so the text must belong to that row.
    return rz::addprops::StorageToDisplay(text, DataType(IntField(*PropertyQuery(), "ADD_PROPERTY_ATTRIBUTES", 0)),
                                          storageFormat_);
}

// ---- events ---------------------------------------------------------------------------------

void TAddPropertiesEditFrame::EditorCanSetNextControl(QObject* sender, bool& canSet)
{
    // A refused check keeps the focus in the control. As a side effect the query moves to the
    // sender's row.
    canSet = CheckValue(tagOf(sender), qobject_cast<QWidget*>(sender));
}

void TAddPropertiesEditFrame::ListEditorEnter(QObject* sender)
{
    if (auto* box = qobject_cast<QComboBox*>(sender))
        savedItemIndex_ = box->currentIndex();
}

void TAddPropertiesEditFrame::ListEditorChange(QObject* sender)
{
    auto* box = qobject_cast<QComboBox*>(sender);
    // The row has to be located before editable is asked, because that reads the current row.
    if (!box || !box->isEnabled() || !locateRow(tagOf(box)))
        return;
    if (!editable()) {
        // Without the blocker, putting the old index back would signal another change and come in
        // here again.
        const QSignalBlocker block(box);
        box->setCurrentIndex(savedItemIndex_);
    }
}

// Moves the shared query to the property's row when it is found; false when the query is closed or
// has no such row.
bool TAddPropertiesEditFrame::locateRow(int linkId) const
{
    TIBQuery& q = *PropertyQuery();
    return q.Active() && q.Locate(QStringLiteral("ADD_PROPERTY_LINK_ID"), Variant(linkId));
}

// ---- checks ---------------------------------------------------------------------------------

void TAddPropertiesEditFrame::showError(const QString& text, QWidget* editor)
{
    ShowMessageBox(owner_, text, MB_OK | MB_ICONERROR, editor);
}

bool TAddPropertiesEditFrame::confirmEmpty(const QString& name, QWidget* editor)
{
    const QString text = Format(Dapsr::_strAddPropertyDataEM1 + Dapsr::_strConfirmEnteredData, {name});
    // No is the default button, so a hasty Enter does not accept the empty value; anything but Yes
    // counts as a refusal.
    return ShowMessageBox(owner_, text, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, editor) == IDYES;
}

// Returns false in every case, so that a check can end with it. The host gets its chance through
// OnShowEditor to bring the frame into view before the focus is set.
bool TAddPropertiesEditFrame::failCheck(QWidget* editor)
{
    if (editor && !editor->hasFocus()) {
        if (OnShowEditor)
            OnShowEditor(this);
        if (rz::lazy::CanTakeFocus(editor))
            editor->setFocus();
    }
    return false;
}

// Without an editor given, it is found by the link id. The query is left on the property's row, so
// a caller walking the rows must not rely on its position after the call.
bool TAddPropertiesEditFrame::CheckValue(int linkId, QWidget* editor)
{
    if (!editor)
        editor = EditorOf(linkId);
    if (!editor || !locateRow(linkId))
        return false;
    TIBQuery& q = *PropertyQuery();
    const int a = IntField(q, "ADD_PROPERTY_ATTRIBUTES", 0);
    // Usage type 0 lets a value stay empty, 1 asks the user to confirm that, and 2 refuses it.
    const int u = IntField(q, "ADD_PROPERTY_USAGE_TYPE", 0);
    // A value that the user may not change passes unchecked, since it could not be corrected here.
    if (!editable())
        return true;
    const QString name = StrField(q, "ADD_PROPERTY_NAME");
    const auto confirmed = [&] { return confirmEmpty(name, editor) ? true : failCheck(editor); };
    if (auto* box = qobject_cast<TLazyCheckBox*>(editor))
        return u == 1 && box->checkState() == Qt::PartiallyChecked ? confirmed() : true;
    // For usage type 1 index 0 is the empty item that CreateListEditor puts first.
    if (auto* box = qobject_cast<TLazyComboBox*>(editor))
        return u == 1 && box->currentIndex() == 0 ? confirmed() : true;

    const QString t = entryText(editor);
    // One pair of numbers serves all types: a date or time as its TDateTime value, a text as its
    // length, a number as itself.
    const double minBound = FloatField(q, "MIN_VALUE_CONSTRAINT", 0);
    const double maxBound = FloatField(q, "MAX_VALUE_CONSTRAINT", 0);
    if (qobject_cast<TLazyMemo*>(editor)) {
        if (u > 0 && t.isEmpty()) {
            if (u == 2) {
                showError(Format(Dapsr::_strAddPropertyDataEM1, {name}), editor);
                return failCheck(editor);
            }
            if (!confirmEmpty(name, editor))
                return failCheck(editor);
        }
        // An empty memo that was allowed above is not held to the minimum length. With a minimum
        // of 5, "abc" is refused because 3 < 5.
        if ((a & CheckMinBit) && !t.isEmpty() && t.size() < minBound) {
            showError(Format(Dapsr::_strAddPropertyDataEM2, {name, Variant(int(minBound))}), editor);
            return failCheck(editor);
        }
        return true;
    }

    auto* edit = qobject_cast<TLazyEdit*>(editor);
    if (!edit)
        return true;
    if (!t.isEmpty()) {
        double v = 0;
        QString minText, maxText;
        // These two are for numbers; dates, times and texts put their own messages in their place.
        ResourceString const* minMessage = &Dapsr::_strAddPropertyDataEM6;
        ResourceString const* maxMessage = &Dapsr::_strAddPropertyDataEM7;
        const QString format = StrField(q, "ADD_PROPERTY_FORMAT");
        switch (DataType(a)) {
        case 1: {
            TDateTime d = 0;
            // The time part is cleared, so the bounds are compared with the bare date.
            if (!CheckDateEdit(owner_, edit, &d, TAllowEmpty::No, nullptr, TClearTime::Yes))
                return failCheck(editor);
            v = d;
            minText = DateToStr(minBound);
            maxText = DateToStr(maxBound);
            minMessage = &Dapsr::_strAddPropertyDataEM4;
            maxMessage = &Dapsr::_strAddPropertyDataEM5;
            break;
        }
        case 2: {
            TDateTime d = 0;
            if (!CheckTimeEdit(owner_, edit, &d, TAllowEmpty::No, nullptr, TClearDate::Yes))
                return failCheck(editor);
            v = d;
            minText = TimeToStr(minBound);
            maxText = TimeToStr(maxBound);
            minMessage = &Dapsr::_strAddPropertyDataEM4;
            maxMessage = &Dapsr::_strAddPropertyDataEM5;
            break;
        }
        case 3: {
            TDateTime d = 0;
            // An unreadable date and time is refused like any wrong date, never raised.
            if (!TryStrToDateTime(t, d)) {
                showError(Dbesr::_strDateFormatError, editor);
                return failCheck(editor);
            }
            // The entry is rewritten in the standard form, so the user sees how it was understood.
            edit->setText(DateToStr(d) + u' ' + TimeToStr(d));
            v = d;
            minText = DateToStr(minBound) + u' ' + TimeToStr(minBound);
            maxText = DateToStr(maxBound) + u' ' + TimeToStr(maxBound);
            minMessage = &Dapsr::_strAddPropertyDataEM4;
            maxMessage = &Dapsr::_strAddPropertyDataEM5;
            break;
        }
        case 4:
            // The length is that of the entry without its trailing blanks: "abcd" followed by two
            // blanks counts as 4.
            v = double(t.size());
            minText = QString::number(qulonglong(std::max(0.0, minBound)));
            maxText = QString::number(qulonglong(std::max(0.0, maxBound)));
            minMessage = &Dapsr::_strAddPropertyDataEM2;
            maxMessage = &Dapsr::_strAddPropertyDataEM3;
            break;
        case 5: {
            int i = 0;
            if (!CheckIntegerEdit(owner_, edit, PropertyNumberPattern(format, true), &i, TAllowEmpty::No, nullptr))
                return failCheck(editor);
            v = i;
            minText = FormatPropertyNumber(format, int(minBound), true);
            maxText = FormatPropertyNumber(format, int(maxBound), true);
            break;
        }
        case 6: {
            double d = 0;
            if (!CheckFloatEdit(owner_, edit, PropertyNumberPattern(format, false), &d, TAllowEmpty::No, nullptr))
                return failCheck(editor);
            v = d;
            minText = FormatPropertyNumber(format, minBound, false);
            maxText = FormatPropertyNumber(format, maxBound, false);
            break;
        }
        default: break;
        }
        // Both bounds are inclusive, so a value equal to the maximum passes. A bound counts only
        // when its bit is set; otherwise a fallback of 0 would refuse every positive value.
        if ((a & CheckMaxBit) && v > maxBound) {
            showError(DataType(a) == 4 ? Format(*maxMessage, {name, Variant(int(maxBound))})
                                       : Format(*maxMessage, {name, maxText}),
                      editor);
            return failCheck(editor);
        }
        if ((a & CheckMinBit) && v < minBound) {
            showError(DataType(a) == 4 ? Format(*minMessage, {name, Variant(int(minBound))})
                                       : Format(*minMessage, {name, minText}),
                      editor);
            return failCheck(editor);
        }
    }
    // An empty entry skips the bounds above and is judged by the usage type alone.
    if (u >= 1 && t.isEmpty()) {
        if (u == 2) {
            showError(Format(Dapsr::_strAddPropertyDataEM1, {name}), editor);
            return failCheck(editor);
        }
        if (!confirmEmpty(name, editor))
            return failCheck(editor);
    }
    return true;
}

bool TAddPropertiesEditFrame::CheckData()
{
    // Without the procedure or any bound property the result is false from the start, and no entry
    // is checked.
    bool result = procedureExists_ && boundCount_ > 0;
    TIBQuery& q = *PropertyQuery();
    if (!q.Active())
        return result;
    // The rows are walked by their keys: each check moves the query to its own row.
    QList<int> links;
    for (q.First(); !q.Eof(); q.Next())
        links << IntField(q, "ADD_PROPERTY_LINK_ID", 0);
    for (int link : links) {
        // The first failure ends the checks, so the user gets one message and the focus stays on
        // the editor it is about.
        if (!result)
            break;
        result = CheckValue(link, nullptr);
    }
    return result;
}

// ---- saving ---------------------------------------------------------------------------------

Variant TAddPropertiesEditFrame::newValueOf(QWidget* editor) const
{
    // Reads the editor against the query's current row, which must be its own. No entry gives
    // Null, which writeValues stores as NULL.
    TIBQuery& q = *PropertyQuery();
    const int type = DataType(IntField(q, "ADD_PROPERTY_ATTRIBUTES", 0));
    const int u = IntField(q, "ADD_PROPERTY_USAGE_TYPE", 0);
    const QString delimiter = ListDelimiter(q);
    QString text;
    if (auto* box = qobject_cast<TLazyComboBox*>(editor)) {
        const int i = box->currentIndex();
        // An index below 0 means that nothing is chosen, as in a mandatory list with no items.
        if ((u < 2 && i == 0) || i < 0)
            return Null();
        // The empty item is taken off again: in an optional "A;B;C" index 2 stands for word 1,
        // "B". The word is turned into display text so that it goes through the same conversion at
        // the end as a typed entry.
        text = ToDisplayText(GetWord(StrField(q, "ADD_PROPERTY_LIST"), u < 2 ? i - 1 : i, delimiter));
    } else if (auto* box = qobject_cast<TLazyCheckBox*>(editor)) {
        if (box->checkState() == Qt::PartiallyChecked)
            return Null();
        text = ToDisplayText(
            GetWord(StrField(q, "ADD_PROPERTY_LIST"), box->checkState() == Qt::Checked ? 1 : 0, delimiter));
    } else {
        text = entryText(editor);
        if (text.isEmpty())
            return Null();
    }
    return DisplayToValue(text, type);
}

// Writes only the rows whose entry differs from the stored value. A failure leaves as an
// exception, and SaveData undoes what was written before it.
bool TAddPropertiesEditFrame::writeValues()
{
    TIBQuery& q = *PropertyQuery();
    TIBQuery& save = *workQuery_->Query();
    save.Close();
    save.SetSQLText(kSave);
    for (q.First(); !q.Eof(); q.Next()) {
        QWidget* editor = EditorOf(IntField(q, "ADD_PROPERTY_LINK_ID", 0));
        if (!editor)
            continue;
        const int type = DataType(IntField(q, "ADD_PROPERTY_ATTRIBUTES", 0));
        // Only types 1 to 6 have a data column to write to.
        if (type < 1 || type > 6)
            continue;
        const Variant value = newValueOf(editor);
        if (SameStoredValue(q, type, value))
            continue;
        // The keys come from the row itself and not from the frame's fields, so the rows must
        // belong to the object that is being saved.
        for (const char* name : {"ADD_PROPERTY_ID", "ADD_PROPERTY_LINK_ID", "ADD_PROPERTY_OBJECT_TYPE",
                                 "ADD_PROPERTY_OBJECT_ID"})
            save.ParamByName(QString::fromLatin1(name)).SetValue(q.FieldByName(QString::fromLatin1(name)).AsVariant());
        TParam& ts = save.ParamByName(QStringLiteral("TIMESTAMPDATA"));
        TParam& in = save.ParamByName(QStringLiteral("INTEGERDATA"));
        TParam& nu = save.ParamByName(QStringLiteral("NUMERICDATA"));
        TParam& st = save.ParamByName(QStringLiteral("STRINGDATA"));
        // The prepared parameters are reused for each row, so all four are cleared first;
        // otherwise a text from one row could be sent along with the number of the next. At most
        // one is set afterwards, and a Null value leaves all four NULL.
        ts.Clear();
        in.Clear();
        nu.Clear();
        st.Clear();
        if (!value.IsNull()) {
            if (type <= 3)
                ts.SetAsDateTime(value.ToDateTime());
            else if (type == 4)
                st.SetAsString(value.ToString());
            else if (type == 5)
                in.SetAsInteger(value.ToInt());
            else
                nu.SetAsFloat(value.ToDouble());
        }
        save.ExecSQL();
        // The row now holds what the database stored, so another save without further changes
        // finds no difference and writes nothing.
        q.Refresh();
        modified_ = true;
    }
    return true;
}

bool TAddPropertiesEditFrame::SaveData()
{
    // CheckData tells the user itself what is wrong with an entry, so nothing more is reported
    // here.
    if (!procedureExists_ || boundCount_ <= 0 || !CheckData())
        return false;
    if (reloadBeforeSave_) {
        // The rows re-read by the failed attempt show what its rollback undid.
        LoadValues();
        reloadBeforeSave_ = false;
    }
    const auto report = [this](const std::exception& error) {
        if (auto* ib = dynamic_cast<const EIBError*>(&error)) {
            try {
                ProcessDatabaseError(dataModule_.get(), *ib, WriteOperationCode(ErrorWindowCode), owner_, {}, true);
            } catch (const std::exception&) {
            }
        } else
            ShowErrorMessage(owner_, error);
    };
    try {
        workQuery_->StartTransaction(kSavepoint, false);
    } catch (const std::exception& error) {
        // Nothing has been written at this point, so there is nothing to roll back and the rows
        // need no reload.
        report(error);
        return false;
    }
    try {
        writeValues();
    } catch (const std::exception& error) {
        try {
            // An error in the rollback is swallowed so that the one that stopped the writing is
            // the one reported.
            workQuery_->Rollback(kSavepoint, false);
        } catch (const std::exception&) {
        }
        // The rows written before the failure set this flag, and their changes have just been
        // undone.
        modified_ = false;
        reloadBeforeSave_ = true;
        workQuery_->Query()->Close();
        report(error);
        return false;
    }
    try {
        workQuery_->Commit(kSavepoint, false);
    } catch (const std::exception& error) {
        try {
            workQuery_->Rollback(kSavepoint, false);
        } catch (const std::exception&) {
        }
        // The rows were refreshed with values that did not get committed, so the next attempt must
        // compare with freshly read ones.
        reloadBeforeSave_ = true;
        workQuery_->Query()->Close();
        report(error);
        return false;
    }
    workQuery_->Query()->Close();
    return true;
}
