// The additional-properties frame over the schema: the layout of its editors, the scale of its
// gaps, the access by the record's state, the editor of each kind, the checks of the entries,
// and the save inside a host's transaction (written once, read again, nothing left after a
// failure, and a repeated save after a failure still writing every value).
#include "PropertyJournalFixture.h"

#include "properties/AddPropertiesEditFrame.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// Selecting from the procedure stores the appeal and returns its key, which the fixture reads as a
// scalar. Journal and number are the only parameters, bound in the order they stand in the text.
const QString kSaveAppeal = QStringLiteral(
    "SELECT COMPLAINT_ID FROM COMPL$INSCOMPLAINT(NULL,:JOURNALID,'2026-05-04 10:30',:NUM,0,0,0,1,1,NULL,NULL,"
    "'Заявник',0,NULL,NULL,NULL,'вул. Лесі Українки, 5',NULL,NULL,0,NULL,NULL,1,NULL,NULL,NULL,NULL)");

// One binding: its property and how the card shows it.
struct Binding {
    // The low bits give the type: 1 date, 3 date and time, 4 text, 5 integer, 6 number. The bits
    // from 0x10 choose the editor: 0 an entry, 0x10 and 0x20 lists, 0x30 a check box, 0x40 none.
    // 0x80 switches on the maximum, 0x100 the minimum, 0x200 the memo.
    int attributes = 4;
    // 0 is optional, 1 desirable (an empty entry is asked about), 2 mandatory (an empty entry is
    // refused).
    int usage = 0;
    // 0 puts the label above the editor, 2 on its left, 3 on its right; 4 shows no label and
    // leaves a hint instead.
    int labelPosition = 0;
    // 1 continues the current row, unless a stretched editor has already ended it; 0 starts a new
    // row.
    int single = 0;
    // 0 stretches the editor to the right edge of the scroll box.
    int width = 0;
    // Two bits of access code per state, state 0 lowest. -1 sets every bit, so each state gets
    // code 3 and stays editable.
    QVariant states = -1;
    QVariant list = QVariant();
    // Runs parallel to the list: with "a;b" and "Альфа;Бета" the box shows "Альфа" for the value
    // "a".
    QVariant texts = QVariant();
    // For text the bounds count characters; for dates they are day numbers.
    QVariant minValue = QVariant();
    QVariant maxValue = QVariant();
    QVariant comment = QVariant();
    QVariant format = QVariant();
    int lines = 1;
};

class AddPropertiesFrame : public PropertyJournalFixture {
protected:
    // The appeal is written through the same transaction the frame later gets, so its saves can
    // refer to a row that was never committed. The owner is unscaled to let the layout test
    // compare plain pixel distances.
    void SetUp() override
    {
        begin(QStringLiteral("ФР"), QStringLiteral("Журнал рамки"));
        appeal_ = Scalar(*tr_, kSaveAppeal, {journal_, 11}).toInt();
        owner_ = std::make_unique<TDBExtForm>(nullptr, false, nullptr, nullptr, -1, false, nullptr);
        owner_->Scaled = false;
        owner_->resize(500, 400);
    }
    // The frame is a child of the owner, so it has to go first: an owner destroyed before it would
    // delete the frame and leave the unique_ptr to delete it again. The rollback then drops what
    // the test wrote through the transaction.
    void TearDown() override
    {
        frame_.reset();
        owner_.reset();
        tr_->Rollback();
    }

    // Describes a property and binds it to the test's journal; the returned link id is the key for
    // EditorOf() and stored(). The counters give each property its own code (P1, P2 and so on) and
    // a growing order number, so properties are laid out in the order of the calls. Bind before
    // build(), which creates the editors.
    int bind(const QString& name, const Binding& b)
    {
        const int info = Scalar(*tr_, QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_NAME, ADD_PROPERTY_CODE, "
                                                     "ADD_PROPERTY_ATTRIBUTES, ADD_PROPERTY_LIST, ADD_PROPERTY_SUBSTITUTION_LIST, "
                                                     "MIN_VALUE_CONSTRAINT, MAX_VALUE_CONSTRAINT, ADD_PROPERTY_FORMAT) "
                                                     "VALUES (:N, :C, :A, :L, :S, :MI, :MA, :F) RETURNING ADD_PROPERTY_INFO_ID"),
                                {name, QStringLiteral("P%1").arg(++codes_), b.attributes, b.list, b.texts, b.minValue,
                                 b.maxValue, b.format})
                             .toInt();
        return Scalar(*tr_, QStringLiteral("SELECT ADD_PROPERTY_LINK_ID FROM COMPL$INSADDPROPERTYLINK(:J,1,:I,0,:U,:ST,:O,"
                                           "NULL,:H,:LP,:SL,0,:W,:LN,NULL,NULL)"),
                      {journal_, info, b.usage, b.states, ++order_, b.comment, b.labelPosition, b.single, b.width, b.lines})
            .toInt();
    }
    // Replaces the frame by a new one over the current bindings, so references and editors taken
    // from an earlier build() are dead after this call. Without an object id the frame stands for
    // a record not yet stored and has no values to read.
    TAddPropertiesEditFrame& build(const QVariant& objectId = QVariant())
    {
        frame_ = std::make_unique<TAddPropertiesEditFrame>(owner_.get(), database_.get(), tr_.get(), Variant(journal_),
                                                           aptComplaint, 0, 0);
        frame_->setParent(owner_.get());
        frame_->resize(480, 380);
        // The mask, the size and the object id are set before BuildEditors(), which makes the
        // editors and fills them from them.
        frame_->DateMask = QStringLiteral("!99/99/9999;0; ");
        frame_->UseDateMask = true;
        frame_->SetObjectId(objectId.isValid() ? Variant(objectId.toInt()) : Null());
        frame_->BuildEditors();
        return *frame_;
    }
    // Reads through the test's own transaction and so sees uncommitted writes. The column is
    // pasted into the statement, which also admits an expression such as
    // IIF(NUMERIC_DATA=2.5,1,0). The result is invalid when the property has no row.
    QVariant stored(int link, const char* column)
    {
        return Scalar(*tr_, QStringLiteral("SELECT %1 FROM ADD_PROPERTIES WHERE ADD_PROPERTY_LINK_ID=:L AND "
                                           "ADD_PROPERTY_OBJECT_ID=:O")
                                .arg(QLatin1String(column)),
                      {link, appeal_});
    }

    // Declared before the frame so that members, destroyed in reverse order, also release the
    // child before its parent.
    std::unique_ptr<TDBExtForm> owner_;
    std::unique_ptr<TAddPropertiesEditFrame> frame_;
    int appeal_ = 0;
    int codes_ = 0;
    int order_ = 0;
};

// With nothing bound both calls return false, so a false result alone does not mean that an entry
// was refused.
TEST_F(AddPropertiesFrame, NothingBoundCountsNothing)
{
    TAddPropertiesEditFrame& frame = build();
    EXPECT_TRUE(frame.ProcedureExists());
    EXPECT_EQ(frame.BoundCount(), 0);
    EXPECT_FALSE(frame.CheckData());
    EXPECT_FALSE(frame.SaveData());
}

// Seven bindings make three rows: the first ends with the stretched editor, the second holds the
// three that follow it, and the last binding, not flagged single, opens the third. Expected
// positions are computed from the real label and editor heights, because these depend on the font.
TEST_F(AddPropertiesFrame, PlacesEditorsByTheirLayout)
{
    const int above = bind(QStringLiteral("Зверху"), {.labelPosition = 0, .width = 100});
    const int left = bind(QStringLiteral("Ліворуч"), {.labelPosition = 2, .single = 1, .width = 80});
    const int stretched = bind(QStringLiteral("Розтягнутий"), {.labelPosition = 4, .single = 1, .width = 0,
                                                               .comment = QStringLiteral("Коментар")});
    const int afterStretched = bind(QStringLiteral("Після"), {.labelPosition = 4, .single = 1, .width = 60});
    const int lower = bind(QStringLiteral("Нижчий"), {.labelPosition = 4, .single = 1, .width = 60});
    const int taller = bind(QStringLiteral("Вищий"), {.labelPosition = 0, .single = 1, .width = 60});
    const int right = bind(QStringLiteral("Праворуч"), {.labelPosition = 3, .width = 0});
    TAddPropertiesEditFrame& frame = build();
    ASSERT_EQ(frame.BoundCount(), 7);

    const QWidget* e1 = frame.EditorOf(above);
    const QLabel* l1 = frame.LabelOf(e1);
    ASSERT_TRUE(e1 && l1);
    EXPECT_EQ(l1->pos(), QPoint(0, 0));
    EXPECT_EQ(e1->pos(), QPoint(0, l1->height() + 2));
    EXPECT_EQ(e1->width(), 100);
    const int rowBottom = e1->y() + e1->height();

    // In one line: the column gap after the widest of label and editor, the label on the left
    // centred on its editor and the side gap, the lower block centred in the row.
    const QWidget* e2 = frame.EditorOf(left);
    const QLabel* l2 = frame.LabelOf(e2);
    ASSERT_TRUE(e2 && l2);
    // The next block starts after the wider part of the first one: a label of 70 beside an editor
    // of 100 gives 100 + 10 = 110.
    const int x2 = std::max(l1->width(), 100) + 10;
    EXPECT_EQ(l2->x(), x2);
    EXPECT_EQ(e2->x(), x2 + l2->width() + 5);
    const int h2 = std::max(l2->height(), e2->height());
    // The first row starts at 0, so its bottom is also its height, and half of what remains is the
    // offset.
    EXPECT_EQ(e2->y(), (rowBottom - h2) / 2);
    EXPECT_EQ(l2->y(), e2->y() + (e2->height() - l2->height()) / 2);

    // A stretched editor reaches the right edge and ends its row; no label, its comment as hint.
    const QWidget* e3 = frame.EditorOf(stretched);
    ASSERT_TRUE(e3);
    EXPECT_EQ(frame.LabelOf(e3), nullptr);
    EXPECT_EQ(e3->toolTip(), QStringLiteral("Коментар"));
    EXPECT_EQ(e3->x(), e2->x() + e2->width() + 10);
    EXPECT_EQ(e3->x() + e3->width(), frame.ScrollBox()->width());
    // The next row is measured from the lowest bottom in this one, whichever editor that is.
    const int row1Bottom = std::max(rowBottom, e3->y() + e3->height());

    // Flagged single-line after a stretched one: a new row one gap below; the name as hint.
    const QWidget* e4 = frame.EditorOf(afterStretched);
    ASSERT_TRUE(e4);
    EXPECT_EQ(e4->x(), 0);
    EXPECT_EQ(e4->toolTip(), QStringLiteral("Після"));
    // A taller block after lower ones moves them down by half the difference.
    const QWidget* e5 = frame.EditorOf(lower);
    const QWidget* e6 = frame.EditorOf(taller);
    const QLabel* l6 = frame.LabelOf(e6);
    ASSERT_TRUE(e5 && e6 && l6);
    // The taller block exceeds its neighbours by its label and the 2 pixels under it. With a label
    // of 16 the difference is 18, so the two editors placed earlier move down by 9 while the label
    // itself stays at the top of the row.
    const int shift = (l6->height() + 2) / 2;
    EXPECT_EQ(e5->x(), e4->x() + 60 + 10);
    EXPECT_EQ(e4->y(), row1Bottom + 7 + shift);
    EXPECT_EQ(e5->y(), row1Bottom + 7 + shift);
    EXPECT_EQ(l6->y(), row1Bottom + 7);
    EXPECT_EQ(e6->x(), e5->x() + 60 + 10);

    // The label on the right of a stretched editor keeps to the right edge.
    const QWidget* e7 = frame.EditorOf(right);
    const QLabel* l7 = frame.LabelOf(e7);
    ASSERT_TRUE(e7 && l7);
    EXPECT_EQ(l7->x() + l7->width(), frame.ScrollBox()->width());
    // The editor gives up the room its label needs: its width is that of the box less the label
    // and the side gap of 5.
    EXPECT_EQ(e7->x() + e7->width() + 5, l7->x());
    // A row lower than the one before starts lower by half the difference.
    const int rowHeight = e6->y() + e6->height() - l6->y();
    // The row gap is 7, and the height difference is added on top: after a row of 40 a block of 22
    // starts 7 + 9 = 16 below.
    EXPECT_EQ(e7->y(), e6->y() + e6->height() + 7 + (rowHeight - std::max(l7->height(), e7->height())) / 2);
}

// Nothing is rebuilt between the calls, so the scale has to follow the owner's present flag and
// font.
TEST_F(AddPropertiesFrame, ScalesByTheHeightOfZeroOnlyOnAScaledOwner)
{
    bind(QStringLiteral("Один"), {});
    TAddPropertiesEditFrame& frame = build();
    EXPECT_EQ(frame.ScaleSize(100), 100);
    owner_->Scaled = true;
    QFont font = owner_->font();
    font.setPixelSize(26);
    owner_->setFont(font);
    // 13 is the text height at which sizes stay as they are. A font 30 high gives 100 * 13 / 30,
    // rounded to 43.
    EXPECT_EQ(frame.ScaleSize(100), MulDiv(100, 13, QFontMetrics(font).height()));
    EXPECT_LT(frame.ScaleSize(100), 100);
}

TEST_F(AddPropertiesFrame, AccessFollowsTheStateAndTheReadOnlyFlag)
{
    // State 0: code 0; state 1: code 1; state 2: code 2; state 3: code 3 (states word 0b11100100).
    const int byState = bind(QStringLiteral("За станом"), {.states = 0xE4});
    // A NULL word differs from a word of zeros: it restricts nothing, and not even the frame's
    // read-only flag closes the editor.
    const int always = bind(QStringLiteral("Завжди"), {.states = QVariant()});
    TAddPropertiesEditFrame& frame = build();
    auto* edit = qobject_cast<TLazyEdit*>(frame.EditorOf(byState));
    auto* other = qobject_cast<TLazyEdit*>(frame.EditorOf(always));
    ASSERT_TRUE(edit && other);
    struct Case {
        int state;
        bool readOnly;
        bool enabled;
        bool editable;
    };
    // Code 0 disables the editor, 1 shows it read only, 2 lets it be edited unless the frame is
    // read only, and 3 lets it be edited even then. State 2 therefore appears twice, once for each
    // value of the flag.
    const Case cases[] = {{0, false, false, false}, {1, false, true, false}, {2, false, true, true},
                          {2, true, true, false},   {3, true, true, true}};
    for (const Case& k : cases) {
        // Both setters must reach editors that already exist, as the frame is not built again
        // between the cases.
        frame.SetObjectState(k.state);
        frame.SetReadOnly(k.readOnly);
        EXPECT_EQ(edit->isEnabled(), k.enabled) << k.state;
        EXPECT_EQ(!edit->isReadOnly(), k.editable) << k.state << k.readOnly;
        EXPECT_TRUE(other->isEnabled() && !other->isReadOnly()) << "a NULL states word is always editable";
    }
    // Sixteen codes of two bits, for states 0 to 15, fill a 32-bit word. A state outside that
    // range is ignored and the last valid one, 3, remains.
    frame.SetObjectState(16);
    EXPECT_EQ(frame.ObjectState(), 3);
    frame.SetObjectState(-1);
    EXPECT_EQ(frame.ObjectState(), 3);
}

TEST_F(AddPropertiesFrame, OneEditorPerKind)
{
    const int memo = bind(QStringLiteral("Текст"), {.attributes = 4 | 0x200, .lines = 3});
    const int date = bind(QStringLiteral("Дата"), {.attributes = 1});
    const int list = bind(QStringLiteral("Перелік"), {.attributes = 5 | 0x10, .list = QStringLiteral("1;2;3")});
    const int mandatory = bind(QStringLiteral("Обов’язковий"), {.attributes = 4 | 0x20, .usage = 2,
                                                                .list = QStringLiteral("a;b"),
                                                                .texts = QStringLiteral("Альфа;Бета")});
    const int check = bind(QStringLiteral("Прапорець"), {.attributes = 5 | 0x30, .list = QStringLiteral("0;1")});
    const int none = bind(QStringLiteral("Без редактора"), {.attributes = 4 | 0x40});
    TAddPropertiesEditFrame& frame = build();
    EXPECT_TRUE(qobject_cast<TLazyMemo*>(frame.EditorOf(memo)));
    auto* dateEdit = qobject_cast<TLazyEdit*>(frame.EditorOf(date));
    ASSERT_TRUE(dateEdit);
    EXPECT_TRUE(dateEdit->IsMasked());
    auto* box = qobject_cast<TLazyComboBox*>(frame.EditorOf(list));
    ASSERT_TRUE(box);
    // An optional list gets an empty first item, so three values make four items and a record
    // without a value opens at the empty one.
    EXPECT_EQ(box->count(), 4);
    EXPECT_EQ(box->itemText(0), QString());
    EXPECT_EQ(box->currentIndex(), 0);
    auto* substituted = qobject_cast<TLazyComboBox*>(frame.EditorOf(mandatory));
    ASSERT_TRUE(substituted);
    // A mandatory list has no empty item: two values, two items, shown by their substitution
    // texts.
    EXPECT_EQ(substituted->count(), 2);
    EXPECT_EQ(substituted->itemText(0), QStringLiteral("Альфа"));
    auto* checkBox = qobject_cast<TLazyCheckBox*>(frame.EditorOf(check));
    ASSERT_TRUE(checkBox);
    // With nothing stored the box is in its third state, which keeps "not set" apart from both 0
    // and 1.
    EXPECT_EQ(checkBox->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(frame.EditorOf(none), nullptr);
    // A bound property without an editor fails the check.
    EXPECT_FALSE(frame.CheckData());
}

// Each row binds one property named "Р", enters a text and compares the result of CheckData() and
// the first message shown. Button is the caption pressed in the message box; it decides the
// outcome only for the desirable property, where "Так" passes and "Ні" refuses.
TEST_F(AddPropertiesFrame, ChecksEntriesByTypeBoundsAndUsage)
{
    struct Case {
        const char* what;
        Binding binding;
        QString entry;
        QString button;
        bool passes;
        QString message;
    };
    // Trailing spaces do not count: "аб " has three characters but length 2, below the minimum of
    // 3. Day 46023 is 01.01.2026, so 31.12.2025 is one day short, while day 46053, 31.01.2026,
    // lies on the maximum and passes. The format shapes the bound in the message: "%.3d" turns 7
    // into 007.
    const Case cases[] = {
        {"text below its minimum", {.attributes = 4 | 0x100, .minValue = 3}, QStringLiteral("аб "), QStringLiteral("ОК"),
         false, QStringLiteral("Довжина реквізиту \"Р\" не може бути менше 3 знаків.")},
        {"text at its minimum", {.attributes = 4 | 0x100, .minValue = 3}, QStringLiteral("абв"), QStringLiteral("ОК"), true, {}},
        {"date before its minimum", {.attributes = 1 | 0x180, .minValue = 46023.0, .maxValue = 46053.0},
         QStringLiteral("31.12.2025"), QStringLiteral("ОК"), false, QStringLiteral("Реквізит \"Р\" не може бути раніш за 01.01.2026.")},
        {"date on its maximum", {.attributes = 1 | 0x180, .minValue = 46023.0, .maxValue = 46053.0},
         QStringLiteral("31.01.2026"), QStringLiteral("ОК"), true, {}},
        {"wrong date", {.attributes = 1}, QStringLiteral("32.13.2026"), QStringLiteral("ОК"), false,
         QStringLiteral("Невірна дата")},
        {"wrong date and time", {.attributes = 3}, QStringLiteral("завтра"), QStringLiteral("ОК"), false,
         QStringLiteral("Невірний формат дати")},
        {"integer above its maximum, in its format", {.attributes = 5 | 0x80, .maxValue = 7, .format = QStringLiteral("%.3d")},
         QStringLiteral("8"), QStringLiteral("ОК"), false, QStringLiteral("Реквізит \"Р\" не може бути більший за 007.")},
        {"a format that is no number's", {.attributes = 5, .format = QStringLiteral("%s%s")}, QStringLiteral("8"),
         QStringLiteral("ОК"), true, {}},
        {"wrong number", {.attributes = 6}, QStringLiteral("1,2,3"), QStringLiteral("ОК"), false,
         QStringLiteral("Невірний формат числа")},
        {"mandatory left empty", {.usage = 2}, QString(), QStringLiteral("ОК"), false, QStringLiteral("Не вказано реквізит \"Р\".")},
        {"desirable left empty, confirmed", {.usage = 1}, QString(), QStringLiteral("Так"), true,
         QStringLiteral("Не вказано реквізит \"Р\".\nВи дійсно бажаєте внести ці дані?")},
        {"desirable left empty, refused", {.usage = 1}, QString(), QStringLiteral("Ні"), false,
         QStringLiteral("Не вказано реквізит \"Р\".\nВи дійсно бажаєте внести ці дані?")},
        {"optional left empty", {}, QString(), QStringLiteral("ОК"), true, {}},
    };
    for (const Case& k : cases) {
        // Every case starts from a fresh connection and transaction, so that one property alone is
        // bound and the first message is about it. The transaction is released before the
        // connection it runs on.
        TearDown();
        tr_.reset();
        database_.reset();
        SetUp();
        const int link = bind(QStringLiteral("Р"), k.binding);
        TAddPropertiesEditFrame& frame = build();
        auto* edit = qobject_cast<TLazyEdit*>(frame.EditorOf(link));
        ASSERT_TRUE(edit) << k.what;
        edit->setText(k.entry);
        // The answerer must exist before the check, since a modal box blocks inside CheckData()
        // until it is answered.
        ModalAnswerer answers(k.button);
        EXPECT_EQ(frame.CheckData(), k.passes) << k.what;
        // value(0) gives an empty string when no box appeared, which matches the rows that expect
        // no message.
        EXPECT_EQ(answers.Texts().value(0), k.message) << k.what;
    }
}

TEST_F(AddPropertiesFrame, SaveWritesOnceReadsAgainAndSetsModified)
{
    const int text = bind(QStringLiteral("Текст"), {});
    const int number = bind(QStringLiteral("Число"), {.attributes = 6});
    const int list = bind(QStringLiteral("Перелік"), {.attributes = 1 | 0x10, .usage = 2,
                                                      .list = QStringLiteral("01.02.2026;03.04.2026")});
    TAddPropertiesEditFrame& frame = build(appeal_);
    // The trailing spaces are there to be cut: the stored value is compared without them.
    qobject_cast<TLazyEdit*>(frame.EditorOf(text))->setText(QStringLiteral("значення  "));
    qobject_cast<TLazyEdit*>(frame.EditorOf(number))->setText(QStringLiteral("2,5"));
    ModalAnswerer answers;
    ASSERT_TRUE(frame.SaveData()) << answers.Texts().join(u'|').toStdString();
    EXPECT_TRUE(frame.Modified());
    EXPECT_EQ(stored(text, "STRING_DATA").toString(), QStringLiteral("значення"));
    // The server does the comparison, so the number does not depend on how the client converts it.
    // The entry "2,5" with a decimal comma must arrive as 2.5.
    EXPECT_EQ(stored(number, "IIF(NUMERIC_DATA=2.5,1,0)").toInt(), 1);
    // A mandatory list saves its first value, which it shows selected.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT CAST(TIMESTAMP_DATA AS DATE) FROM ADD_PROPERTIES WHERE "
                                          "ADD_PROPERTY_LINK_ID=:L"),
                     {list})
                  .toString(),
              QStringLiteral("01.02.2026"));
    // The rows were read again: a second save writes nothing (the row's value count stays).
    const QVariant id = stored(text, "ADD_PROPERTY_ID");
    // Building again clears the modified flag. The following save succeeds with nothing to write,
    // so a true result and Modified() tell different things.
    frame.BuildEditors();
    EXPECT_FALSE(frame.Modified());
    ASSERT_TRUE(frame.SaveData());
    EXPECT_FALSE(frame.Modified());
    // The same row id shows that the stored row was neither deleted nor inserted anew.
    EXPECT_EQ(stored(text, "ADD_PROPERTY_ID"), id);
    EXPECT_TRUE(answers.Texts().isEmpty());
}

TEST_F(AddPropertiesFrame, AFailedSaveLeavesNothingAndTheNextWritesEverything)
{
    const int first = bind(QStringLiteral("Перший"), {});
    const int second = bind(QStringLiteral("Другий"), {});
    TAddPropertiesEditFrame& frame = build(appeal_);
    qobject_cast<TLazyEdit*>(frame.EditorOf(first))->setText(QStringLiteral("один"));
    qobject_cast<TLazyEdit*>(frame.EditorOf(second))->setText(QStringLiteral("два"));
    // The server now takes the second property as read only: its write is refused.
    const QString states = QStringLiteral("UPDATE ADD_PROPERTIES_LINKS SET ADD_PROPERTY_STATES=:S WHERE ADD_PROPERTY_LINK_ID=:L");
    // The frame is not rebuilt and goes on offering the editor with the access it read before, so
    // the refusal comes from the server, after the first value has been written.
    Scalar(*tr_, states, {1, second});
    {
        ModalAnswerer answers;
        EXPECT_FALSE(frame.SaveData());
        EXPECT_EQ(answers.Texts().size(), 1);
    }
    EXPECT_FALSE(frame.Modified());
    // Only the frame's own writes are undone; the host's transaction and the appeal in it live on,
    // and the next save uses them.
    EXPECT_FALSE(stored(first, "STRING_DATA").isValid()) << "the first value went back with the savepoint";
    Scalar(*tr_, states, {-1, second});
    ModalAnswerer answers;
    // Had the failed attempt left the first value marked as stored, this save would skip it and
    // the row would be missing.
    ASSERT_TRUE(frame.SaveData());
    EXPECT_EQ(stored(first, "STRING_DATA").toString(), QStringLiteral("один"));
    EXPECT_EQ(stored(second, "STRING_DATA").toString(), QStringLiteral("два"));
    EXPECT_TRUE(frame.Modified());
    // A refused write is told as a refused operation: under the host window's code marked so.
    frame.ErrorWindowCode = 0xB015;
    Scalar(*tr_, states, {1, second});
    // The text has to differ from the stored one, or there would be nothing to write and so
    // nothing to refuse.
    qobject_cast<TLazyEdit*>(frame.EditorOf(second))->setText(QStringLiteral("три"));
    QList<std::int32_t> codes;
    testsupport::TCollectedDatabaseErrors collected;
    collected.Collect(codes);
    EXPECT_FALSE(frame.SaveData());
    // The mark is the bit 0x10000 set above the window's code: 0xB015 becomes 0x1B015.
    EXPECT_EQ(codes, QList<std::int32_t>{0x1B015});
}

// A list the record's state leaves read only keeps its stored value whatever the clerk does to
// it, with the focus in it or in another list, and the save writes that value back.
TEST_F(AddPropertiesFrame, AReadOnlyListKeepsItsValueUnderTheWheelAndTheKeys)
{
    const int open = bind(QStringLiteral("Вільний"), {.attributes = 4 | 0x10, .list = QStringLiteral("x;y")});
    const int fixed = bind(QStringLiteral("Закритий"), {.attributes = 4 | 0x10, .list = QStringLiteral("a;b;c")});
    {
        TAddPropertiesEditFrame& frame = build(appeal_);
        // The optional list starts with the empty item, so index 3 is "c". It is saved while the
        // list is still editable.
        qobject_cast<QComboBox*>(frame.EditorOf(fixed))->setCurrentIndex(3);
        ModalAnswerer answers;
        ASSERT_TRUE(frame.SaveData());
    }
    // State 0 gives the list access code 1: shown, not editable.
    Scalar(*tr_, QStringLiteral("UPDATE ADD_PROPERTIES_LINKS SET ADD_PROPERTY_STATES=1 WHERE ADD_PROPERTY_LINK_ID=:L"),
           {fixed});
    // Sends the event straight to the box, whether or not it has the focus. A delta of 120 is one
    // notch up, which would take an ordinary combo box from index 3 to 2.
    const auto wheel = [](QWidget* box, int delta) {
        const QPointF at(box->width() / 2.0, box->height() / 2.0);
        QWheelEvent event(at, box->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &event);
    };
    enum Way { WheelFromTheOtherList, WheelInIt, KeysInIt };
    for (const Way way : {WheelFromTheOtherList, WheelInIt, KeysInIt}) {
        // Each way gets a new frame, which reads the stored value and the changed access from the
        // database.
        TAddPropertiesEditFrame& frame = build(appeal_);
        // Focus can only be given in a window that is shown and active, and the events have to be
        // processed before it counts.
        owner_->show();
        owner_->activateWindow();
        QApplication::processEvents();
        auto* other = qobject_cast<QComboBox*>(frame.EditorOf(open));
        auto* box = qobject_cast<QComboBox*>(frame.EditorOf(fixed));
        ASSERT_TRUE(other && box);
        ASSERT_TRUE(box->isEnabled());
        // Upward moves prove something only from the last item; at index 0 they would change
        // nothing in any list.
        ASSERT_EQ(box->currentIndex(), 3);
        (way == WheelFromTheOtherList ? other : box)->setFocus();
        QApplication::processEvents();
        if (way == KeysInIt) {
            // Each key would move an editable list off "c": Up to the item before, Home and PageUp
            // towards the start, A to the item "a". They go to the widget that really holds the
            // focus, as keyboard input would.
            for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Home, Qt::Key_PageUp, Qt::Key_A})
                QTest::keyClick(QApplication::focusWidget(), key);
        } else {
            wheel(box, 120);
            wheel(box, 120);
        }
        EXPECT_EQ(box->currentIndex(), 3) << way;
        ModalAnswerer answers;
        ASSERT_TRUE(frame.SaveData()) << way;
        EXPECT_EQ(stored(fixed, "STRING_DATA").toString(), QStringLiteral("c")) << way;
        // The editable list still takes the wheel.
        if (way == WheelInIt) {
            // One notch down moves from the empty item to "x". This comes after the save, so the
            // change is not stored and the next way starts from the same values.
            wheel(other, -120);
            EXPECT_EQ(other->currentIndex(), 1);
        }
    }
}

} // namespace
