// The handbook of storage formats and its editor on a database of their own: the statements of the
// filter, the editor's refusals and what it copies into the record, the typing rule of the size,
// and the handbook's road: add, duplicate, edit under a row lock that another connection can
// hold, and the deletion of several in one statement.
#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/grid/DBExtGrid.h"
#include "originals/store/DocOriginalEditForm.h"
#include "originals/store/DocOriginalFormatEditForm.h"
#include "originals/store/DocOriginalFormatsHBForm.h"
#include "originals/store/OriginalsWindows.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"
#include "shell/Maindatamodule.h"
#include "support/DialogScript.h"
#include "support/DiscardCases.h"
#include "support/FormTestSupport.h"
#include "support/GridDataDoubles.h"
#include "support/JournalRights.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"
#include "OriginalsTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace origtest;

template <class T> TDBActionClass formatAction() { return Action<T>(); }

TEST(DocOriginalFormatSize, TypingKeepsTheSizeANumber)
{
    // A deletion may leave an empty text or a trailing separator (taken as 0 and as followed by 0);
    // typing may not leave a lone separator.
    const struct {
        const char* text;
        bool deleting;
        bool accepted;
    } cases[] = {{"12", false, true},    {"12,", false, true},   {"12,5", false, true}, {"12,5,", false, false},
                 {"1a", false, false},   {"-1", false, false},   {",", false, false},   {",5", false, true},
                 {"0,25", false, true},  {"12.5", false, false}, {"", true, true},      {",", true, true},
                 {"12,", true, true},    {"1,,", true, false}};
    TFormatSizeValidator validator;
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.text);
        int pos = 0;
        validator.Deleting = c.deleting;
        EXPECT_EQ(validator.validate(text, pos) == QValidator::Acceptable, c.accepted) << c.text << " " << c.deleting;
    }
}

class DocOriginalFormats : public OriginalsDatabaseTest {
protected:
    void SetUp() override
    {
        OriginalsDatabaseTest::SetUp();
        GetApplicationSettings().Confirmations.DuplicateRecord = false;
        full_ = std::make_unique<dbtest::FullRights>(*database_);
    }
    void TearDown() override
    {
        delete form_;
        full_.reset();
        OriginalsDatabaseTest::TearDown();
    }
    TDocOriginalFormatsHBForm* open()
    {
        delete form_;
        form_ = CreateDBExtForm<TDocOriginalFormatsHBForm>(nullptr, database_.get(), nullptr, false, nullptr);
        form_->RefreshRecords(Variant(), nullptr, true);
        return form_;
    }
    int rows()
    {
        TIBQuery* q = form_->ListQuery()->Query();
        return q->Active() ? q->RecordCount() : 0;
    }
    void locate(const QString& name)
    {
        TIBQuery* q = form_->ListQuery()->Query();
        ASSERT_TRUE(q->Locate(QStringLiteral("DOC_ORIGINAL_FORMAT_NAME"), Variant(name)));
        // The grid shows the row found as its current one (syncing would take the query back).
        form_->ListGrid->ShowCurrentRecord();
    }
    void act(TDBActionClass actionClass) { form_->DoRecordAction(actionClass, nullptr); }
    // The editor on a record, accepted after `fill`; the texts of its refusals and its result.
    int edit(TDocOriginalFormatData& data, const std::function<void(TDocOriginalFormatEditForm*)>& fill,
             QStringList* refusals = nullptr)
    {
        ModalAnswerer answers;
        DialogScript<TDocOriginalFormatEditForm> script([&](TDocOriginalFormatEditForm* e) {
            fill(e);
            e->acCommit->trigger();
            if (e->isVisible()) {
                answers.SetButton(QStringLiteral("Так"));
                e->acCancel->trigger();
            }
        });
        const int result = ShowDocOriginalFormatEditor(data, nullptr, database_.get(), nullptr);
        if (refusals)
            *refusals = answers.Texts();
        return result;
    }

    std::unique_ptr<dbtest::FullRights> full_;
    TDocOriginalFormatsHBForm* form_ = nullptr;
};

TEST_F(DocOriginalFormats, FilterStatements)
{
    open();
    const auto list = [this] {
        form_->ValidateFilters(form_->Filters);
        return form_->BuildQueryText(QStringLiteral("DOC_ORIGINAL_FORMAT_ID"), TOrderBy::Without, qkList,
                                     TFilterConditions::With, TJoins::All, QString());
    };
    const QString from = QStringLiteral("SELECT DOC_ORIGINAL_FORMAT_ID FROM DOC_ORIGINAL_FORMATS_VIEW ");
    EXPECT_EQ(list(), from + QStringLiteral(" WHERE UNUSED_FORMAT=0"));
    EXPECT_EQ(rows(), count(QStringLiteral("SELECT COUNT(*) FROM DOC_ORIGINAL_FORMATS WHERE UNUSED_FORMAT = 0")));
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFDuplicateRecord>());
    form_->TypeBox->setCurrentIndex(2);
    EXPECT_EQ(list(), from + QStringLiteral(" WHERE DOC_ORIGINAL_FORMAT_TYPE=1 AND UNUSED_FORMAT=0"));
    form_->TypeBox->setCurrentIndex(1);
    form_->ShowUnusedFormatsBox->setChecked(true);
    EXPECT_EQ(list(), from + QStringLiteral(" WHERE DOC_ORIGINAL_FORMAT_TYPE=0"));
    form_->NameEdit->setText(QStringLiteral("Зобр%"));
    EXPECT_TRUE(list().contains(QStringLiteral("DOC_ORIGINAL_FORMAT_NAME"))) << list().toStdString();
    form_->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(rows(), 2) << "the two image formats";
    form_->TypeBox->setCurrentIndex(2);
    form_->NameEdit->setText(QStringLiteral("Документ PDF"));
    form_->RefreshRecords(Variant(), nullptr, true);
    ASSERT_EQ(rows(), 1);
    for (const auto& [field, text] : {std::pair{"DOC_ORIGINAL_FORMAT_TYPE", "Ф"}, std::pair{"DEFAULT_FORMAT", "√"},
                                      std::pair{"UNUSED_FORMAT", ""}, std::pair{"DOC_ORIGINAL_FORMAT_EXTENSION", "PDF"}})
        EXPECT_EQ(ShownText(form_->ListGrid, 0, QString::fromLatin1(field)), QString::fromUtf8(text)) << field;

    // An empty result takes edit, delete and duplicate away.
    form_->NameEdit->setText(QStringLiteral("Немає такого"));
    form_->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFEditRecord>());
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFDuplicateRecord>());

    // The clear-conditions button of the filter box brings the default filter back.
    TDBFCustomAction::UpdateAll();
    form_->ClearFilterButton->click();
    EXPECT_EQ(form_->NameEdit->text(), QStringLiteral("%"));
    EXPECT_EQ(form_->TypeBox->currentIndex(), 0);
    EXPECT_FALSE(form_->ShowUnusedFormatsBox->isChecked());
}

TEST_F(DocOriginalFormats, EditorRefusalsAndWhatItCopies)
{
    const QString taken = QStringLiteral("Формат з назвою \"документ pdf\" вже існує.");
    const QString secondDefault = QStringLiteral("Для цього типу оригіналів формат за замовчуванням вже існує.");
    const struct {
        const char* name;
        int type;
        bool byDefault;
        int result;
        QString refusal;
    } cases[] = {
        {"  ", 1, false, 2, QStringLiteral("Не вказано назву формату.")},
        {"документ pdf", 1, false, 2, taken},
        {"документ pdf", 0, false, 1, QString()},           // the other type
        {"Новий файл", 1, true, 2, secondDefault},
        {"Новий образ", 0, true, 2, secondDefault},
        {"Новий образ", 0, false, 1, QString()},
    };
    for (const auto& c : cases) {
        TDocOriginalFormatData data;
        data.CodecParams.Extension = QStringLiteral("DAT");
        QStringList refusals;
        const int result = edit(
            data,
            [&](TDocOriginalFormatEditForm* e) {
                e->NameEdit->setText(QString::fromUtf8(c.name));
                e->TypeBox->setCurrentIndex(c.type);
                if (c.type == 0) {
                    e->SubTypeBox->setCurrentIndex(1);
                    e->SubTypeBoxChange();
                } else {
                    data.CodecParams.Extension = QStringLiteral("DAT");
                }
                e->DefaultFormatBox->setChecked(c.byDefault);
            },
            &refusals);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(refusals, c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal}) << c.name;
    }

    // Editing the only default of a type keeps its own name and flag.
    TDocOriginalFormatData pdf;
    pdf.Id = Variant(count(QStringLiteral("SELECT DOC_ORIGINAL_FORMAT_ID FROM DOC_ORIGINAL_FORMATS WHERE "
                                          "DOC_ORIGINAL_FORMAT_NAME = 'Документ PDF'")));
    pdf.Name = QStringLiteral("Документ PDF");
    pdf.FormatType = 1;
    pdf.SubType = 3;
    pdf.DefaultFormat = true;
    pdf.CodecParams.Extension = QStringLiteral("PDF");
    EXPECT_EQ(edit(pdf, [](TDocOriginalFormatEditForm* e) {
                  EXPECT_FALSE(e->TypeBox->isEnabled());
                  EXPECT_FALSE(e->SubTypeBox->isEnabled());
              }),
              1);

    // A file: "Інший", the codec reset (no file type: refused, its dialog asked for), all modes, no limit.
    TDocOriginalFormatData file;
    file.AllowedImageTypes = 1;
    file.MaxImageResolution = 250;
    QStringList refusals;
    int asked = 0;
    const auto realCodecDialog = FormatParamsDialogs().Codec;
    FormatParamsDialogs().Codec = [&](QWidget*, TExtCodecParamsData& params) {
        ++asked;
        params.Extension = QStringLiteral("XML");
        return true;
    };
    EXPECT_EQ(edit(file,
                   [&](TDocOriginalFormatEditForm* e) {
                       EXPECT_EQ(e->MaxResolutionBox->currentIndex(), 0) << "250 is no item";
                       e->NameEdit->setText(QStringLiteral("Дані XML"));
                       e->TypeBox->setCurrentIndex(1);
                       e->TypeBoxChange();
                       EXPECT_EQ(e->SubTypeBox->currentIndex(), 3);
                       EXPECT_FALSE(e->SubTypeBox->isEnabled());
                       EXPECT_FALSE(e->BWBox->isEnabled());
                       EXPECT_EQ(file.CodecParams.Kind, 1);
                       e->MaxSizeEdit->setText(QString());
                       e->acCommit->trigger();
                       EXPECT_EQ(asked, 1);
                       EXPECT_TRUE(e->isVisible()) << "refused once";
                   },
                   &refusals),
              1);
    FormatParamsDialogs().Codec = realCodecDialog;
    EXPECT_EQ(refusals, QStringList{QStringLiteral("Не вказано тип файлів.")});
    EXPECT_EQ(file.AllowedImageTypes, 7);
    EXPECT_EQ(file.MaxImageResolution, 0);
    EXPECT_EQ(file.MaxOriginalSize, 0.0);
    EXPECT_EQ(file.CodecParams.Extension, QStringLiteral("XML"));

    // The last mode unchecked checks the next; BMP has no parameters; the size shows two decimals.
    TDocOriginalFormatData image;
    image.AllowedImageTypes = 1;
    image.SubType = 0;
    image.MaxOriginalSize = 2.5;
    edit(image, [](TDocOriginalFormatEditForm* e) {
        EXPECT_FALSE(e->ParamsButton->isEnabled());
        EXPECT_EQ(e->MaxSizeEdit->text(), QStringLiteral("2,50"));
        e->BWBox->click();
        EXPECT_TRUE(e->GrayBox->isChecked());
        e->GrayBox->click();
        EXPECT_TRUE(e->ColorBox->isChecked());
        e->ColorBox->click();
        EXPECT_TRUE(e->BWBox->isChecked());
        e->acCancel->trigger();
    });
    EXPECT_EQ(image.AllowedImageTypes, 1) << "cancelled: nothing copied";

    // The comment takes 1000 characters: what is pasted past them is dropped where it went in.
    TDocOriginalFormatData commented;
    commented.Comment = QString(995, u'к');
    edit(commented, [](TDocOriginalFormatEditForm* e) {
        e->NameEdit->setText(QStringLiteral("З коментарем"));
        e->CommentMemo->moveCursor(QTextCursor::Start);
        e->CommentMemo->insertPlainText(QString(10, u'н'));
    });
    EXPECT_EQ(commented.Comment, QString(5, u'н') + QString(995, u'к'));
}

TEST_F(DocOriginalFormats, AddDuplicateEditUnderALockAndDeleteSeveral)
{
    open();
    const int before = rows();
    const auto named = [this](const QString& name) {
        return count(QStringLiteral("SELECT COUNT(*) FROM DOC_ORIGINAL_FORMATS WHERE DOC_ORIGINAL_FORMAT_NAME = :N"),
                     {name});
    };
    {
        DialogScript<TDocOriginalFormatEditForm> editor([](TDocOriginalFormatEditForm* e) {
            e->NameEdit->setText(QStringLiteral("Зображення BMP"));
            e->SubTypeBox->setCurrentIndex(0);
            e->SubTypeBoxChange();
            e->CompressionBox->setCurrentIndex(3);
            e->acCommit->trigger();
        });
        act(formatAction<TDBFAddRecord>());
    }
    EXPECT_EQ(named(QStringLiteral("Зображення BMP")), 1);
    EXPECT_EQ(rows(), before + 1);
    const int bmp = form_->GetCurrentRecordId();
    EXPECT_EQ(count(QStringLiteral("SELECT DOC_ORIGINAL_FORMAT_COMPRESSION FROM DOC_ORIGINAL_FORMATS WHERE "
                                   "DOC_ORIGINAL_FORMAT_ID = :I"),
                    {bmp}),
              3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DOC_ORIGINAL_FORMATS WHERE DOC_ORIGINAL_FORMAT_ID = :I "
                                   "AND DOC_ORIGINAL_FORMAT_EXTENSION = 'BMP' AND ENCODE_EDIT_COMMAND IS NULL"),
                    {bmp}),
              1);

    // A duplicate accepted unchanged is refused for its name; renamed it is stored.
    {
        ModalAnswerer answers;
        DialogScript<TDocOriginalFormatEditForm> editor([](TDocOriginalFormatEditForm* e) {
            EXPECT_EQ(e->CompressionBox->currentIndex(), 3);
            e->acCommit->trigger();
            EXPECT_TRUE(e->isVisible());
            e->NameEdit->setText(QStringLiteral("Зображення BMP 2"));
            e->acCommit->trigger();
        });
        act(formatAction<TDBFDuplicateRecord>());
        EXPECT_EQ(answers.Texts().size(), 1);
    }
    EXPECT_EQ(named(QStringLiteral("Зображення BMP 2")), 1);

    // An edit accepted without a change writes nothing and lets the row go.
    locate(QStringLiteral("Зображення BMP"));
    {
        DialogScript<TDocOriginalFormatEditForm> editor([](TDocOriginalFormatEditForm* e) { e->acCommit->trigger(); });
        act(formatAction<TDBFEditRecord>());
        EXPECT_EQ(editor.Count, 1);
    }
    EXPECT_FALSE(form_->WorkQuery->Transaction()->Active());

    // Another connection holds the row: the edit stops at the lock.
    {
        auto other = dbtest::Connect(path_);
        auto tr = dbtest::StartTransaction(*other);
        dbtest::Scalar(*tr, QStringLiteral("SELECT DOC_ORIGINAL_FORMAT_ID FROM DOC_ORIGINAL_FORMATS WHERE "
                                           "DOC_ORIGINAL_FORMAT_ID = :I WITH LOCK"),
                       {bmp});
        ModalAnswerer answers;
        DialogScript<TDocOriginalFormatEditForm> editor([](TDocOriginalFormatEditForm* e) { e->acCancel->trigger(); });
        locate(QStringLiteral("Зображення BMP"));
        act(formatAction<TDBFEditRecord>());
        EXPECT_EQ(editor.Count, 0);
        EXPECT_EQ(answers.Texts().size(), 1);
        tr->Rollback();
    }
    // Unlocked, the change is written.
    {
        DialogScript<TDocOriginalFormatEditForm> editor([](TDocOriginalFormatEditForm* e) {
            e->CommentMemo->setPlainText(QStringLiteral("  Сканер відділу  "));
            e->acCommit->trigger();
        });
        locate(QStringLiteral("Зображення BMP"));
        act(formatAction<TDBFEditRecord>());
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DOC_ORIGINAL_FORMATS WHERE DOC_ORIGINAL_FORMAT_ID = :I AND "
                                   "DOC_ORIGINAL_FORMAT_COMMENT = 'Сканер відділу'"),
                    {bmp}),
              1);

    // Both new formats selected go in one statement.
    form_->NameEdit->setText(QStringLiteral("Зображення BMP%"));
    form_->RefreshRecords(Variant(), nullptr, true);
    ASSERT_EQ(rows(), 2);
    form_->ListGrid->SelectAllRows();
    act(formatAction<TDBFDeleteRecord>());
    EXPECT_EQ(named(QStringLiteral("Зображення BMP")) + named(QStringLiteral("Зображення BMP 2")), 0);
    EXPECT_EQ(rows(), 0);
}

// The formats are the whole office's: only the administrator adds, duplicates, edits or deletes
// one; every other user has the list to look at, and the database refuses his writes.
class DocOriginalFormatsRights : public DocOriginalFormats,
                                 public ::testing::WithParamInterface<dbtest::JournalRightsWord> {
protected:
    void TearDown() override
    {
        dbtest::TakeFullRightsBack(*database_);
        DocOriginalFormats::TearDown();
    }
};

TEST_P(DocOriginalFormatsRights, OnlyFullRightsChangeTheFormats)
{
    const dbtest::JournalRightsWord& word = GetParam();
    const bool full = word.fullRights;
    {
        auto t = dbtest::StartTransaction(*database_);
        dbtest::SignInAsOfficeUser(*t, word);
        t->Commit();
    }
    open();
    ASSERT_GT(rows(), 0);
    EXPECT_EQ(form_->SupportedActions.Contains<TDBFAddRecord>(), full);
    EXPECT_EQ(form_->SupportedActions.Contains<TDBFEditRecord>(), full);
    EXPECT_EQ(form_->SupportedActions.Contains<TDBFDuplicateRecord>(), full);
    EXPECT_EQ(form_->SupportedActions.Contains<TDBFDeleteRecord>(), full);
    // The record's state and the count stay for everyone.
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFRecordActionsList>());
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFRecordsCount>());

    const int id = form_->GetCurrentRecordId();
    const QString comment = QStringLiteral("SELECT COUNT(*) FROM DOC_ORIGINAL_FORMATS WHERE DOC_ORIGINAL_FORMAT_ID = :I "
                                           "AND DOC_ORIGINAL_FORMAT_COMMENT = 'Змінено'");
    // The formats are the suite's database's: the administrator's change is undone after his
    // case, or the next user's case would find the format changed before it tried.
    auto read = dbtest::StartTransaction(*database_);
    const QVariant stored = dbtest::FirstRow(*read, QStringLiteral("SELECT DOC_ORIGINAL_FORMAT_COMMENT FROM "
                                                                   "DOC_ORIGINAL_FORMATS WHERE DOC_ORIGINAL_FORMAT_ID = :I"),
                                             {id}).value(0);
    read->Rollback();
    const auto restore = qScopeGuard([&] {
        auto t = dbtest::StartTransaction(*database_);
        dbtest::ScalarAsAdministrator(*t, QStringLiteral("UPDATE DOC_ORIGINAL_FORMATS SET DOC_ORIGINAL_FORMAT_COMMENT = :C "
                                                         "WHERE DOC_ORIGINAL_FORMAT_ID = :I"), {stored, id});
        t->Commit();
    });
    if (full) {
        DialogScript<TDocOriginalFormatEditForm> editor([](TDocOriginalFormatEditForm* e) {
            e->CommentMemo->setPlainText(QStringLiteral("Змінено"));
            e->acCommit->trigger();
        });
        form_->acEditRecord->trigger();
    } else {
        // Double click and the commands' keys reach no editor and delete nothing.
        int shown = 0;
        DialogScript<TDocOriginalFormatEditForm> editor([&shown](TDocOriginalFormatEditForm* e) {
            ++shown;
            e->CommentMemo->setPlainText(QStringLiteral("Змінено"));
            e->acCommit->trigger();
        });
        const int before = rows();
        form_->ListGridDblClick(Qt::NoModifier);
        for (QAction* action : std::initializer_list<QAction*>{form_->acEditRecord, form_->acAddRecord,
                                                               form_->acDuplicateRecord, form_->acDeleteRecord})
            action->trigger();
        EXPECT_EQ(shown, 0);
        form_->RefreshRecords(Variant(), nullptr, true);
        EXPECT_EQ(rows(), before);
    }
    EXPECT_EQ(count(comment, {id}), full ? 1 : 0);

    auto t = dbtest::StartTransaction(*database_);
    QString refusal;
    try {
        dbtest::Scalar(*t, QStringLiteral("UPDATE DOC_ORIGINAL_FORMATS SET DOC_ORIGINAL_FORMAT_COMMENT = 'Чуже' "
                                          "WHERE DOC_ORIGINAL_FORMAT_ID = :I"), {id});
    } catch (const EIBError& e) {
        refusal = e.Message();
    }
    t->Rollback();
    EXPECT_EQ(refusal.contains(QStringLiteral("no permission"), Qt::CaseInsensitive), !full) << refusal.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Users, DocOriginalFormatsRights, ::testing::ValuesIn(dbtest::AdministrationRightsWords()),
                         dbtest::RightsWordName);

// The main buttons stand in one row, add, duplicate, edit, delete and close, none over another.
// The formats' menu counts the formats the clerk picked, right after counting them all.
TEST_F(DocOriginalFormats, TheGridsMenuCountsThePickedFormats)
{
    open()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
    ASSERT_GE(rows(), 3);
    ModalAnswerer answers;
    const QStringList menu = ClerkGridMenu(form_->ListGrid, 3, QStringLiteral("Кількість обраних рядків"));
    EXPECT_EQ(menu.join(u',').toStdString(),
              "Додати,Дублювати,Редагувати,Видалити,-,Стан поточного запису,-,Кількість записів,Кількість обраних рядків,-,"
              "Експортування,-,Менеджер сортування,Менеджер стовпців,-,Обновити дані");
    EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Кількість обраних рядків: 3")});
}

TEST_F(DocOriginalFormats, CtrlAltEExportsTheListedFormats)
{
    open()->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
    QTest::mouseClick(form_->ListGrid->viewport(), Qt::LeftButton, {},
                      form_->ListGrid->visualRect(form_->ListGrid->model()->index(0, 1)).center());
    testsupport::GridDataDoubles doubles;
    TDBFCustomAction::UpdateAll();
    QTest::keyClick(form_->ListGrid, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(doubles.Exports.size(), 1);
    EXPECT_EQ(doubles.Exports.front().Grid, form_->ListGrid);
    EXPECT_TRUE(doubles.Exports.front()
                    .BuildQueryText(QStringLiteral("DOC_ORIGINAL_FORMAT_NAME"), TOrderBy::Without, qkList,
                                    TFilterConditions::Without, TJoins::All, QString())
                    .startsWith(QStringLiteral("SELECT DOC_ORIGINAL_FORMAT_NAME FROM DOC_ORIGINAL_FORMATS_VIEW")));
    form_->hide();
}

// The keys typed into the size, as the clerk types them: "*" Ctrl+A, "<" Backspace, ">" Delete,
// "^" Home, "$" End; the rest typed as it stands.
TEST_F(DocOriginalFormats, TheSizeTakesATypedKeyOnlyWhenItLeavesANumber)
{
    const struct {
        const char* keys;
        const char* text;
    } cases[] = {
        {"*,", "0,00"},      // a lone separator over the whole text is dropped, the text stays
        {"*<,", ""},         // so it is in an emptied field
        {"*<,5", "5"},
        {"*12,5", "12,5"},
        {"*12,5,a-", "12,5"},
        {"*12,5<<", "12"},   // deletions: the trailing separator passes on the way
        {"*12<<", ""},
        {"*0,5^>", ",5"},
        {"*0,5^>$<", ","},   // what a deletion leaves may end in the separator
    };
    for (const auto& c : cases) {
        QString shown;
        TDocOriginalFormatData data;
        DialogScript<TDocOriginalFormatEditForm> script([&](TDocOriginalFormatEditForm* e) {
            QLineEdit* size = e->MaxSizeEdit;
            QTest::mouseClick(size, Qt::LeftButton);
            for (const char* k = c.keys; *k; ++k) {
                switch (*k) {
                case '*': QTest::keyClick(size, Qt::Key_A, Qt::ControlModifier); break;
                case '<': QTest::keyClick(size, Qt::Key_Backspace); break;
                case '>': QTest::keyClick(size, Qt::Key_Delete); break;
                case '^': QTest::keyClick(size, Qt::Key_Home); break;
                case '$': QTest::keyClick(size, Qt::Key_End); break;
                default: QTest::keyClicks(size, QString(QChar::fromLatin1(*k)));
                }
            }
            shown = size->text();
            e->acCancel->trigger();
        });
        ModalAnswerer answers(QStringLiteral("Так"));
        ShowDocOriginalFormatEditor(data, nullptr, database_.get(), nullptr);
        EXPECT_EQ(shown, QString::fromUtf8(c.text)) << c.keys;
    }
}

TEST_F(DocOriginalFormats, TheMainButtonsStandInOneRowApart)
{
    open();
    form_->show();
    const QList<QPushButton*> row{form_->AddButton, form_->DuplicateButton, form_->EditButton, form_->DeleteButton,
                                  form_->CloseButton};
    for (int i = 1; i < row.size(); ++i) {
        EXPECT_GT(row[i]->x(), row[i - 1]->geometry().right() + 1) << row[i]->text().toStdString();
        EXPECT_EQ(row[i]->y(), row[0]->y());
    }
    form_->hide();
}

TEST_F(DocOriginalFormats, Screenshots)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    open();
    form_->ShowUnusedFormatsBox->setChecked(true);
    form_->RefreshRecords(Variant(), nullptr, true);
    Shoot(form_, QStringLiteral("formats-handbook.png"));
    TDocOriginalFormatData data;
    data.Name = QStringLiteral("Зображення JPEG");
    data.AllowedImageTypes = 6;
    data.MaxImageResolution = 300;
    data.MaxOriginalSize = 12.5;
    auto* editor = CreateDBExtForm<TDocOriginalFormatEditForm>(nullptr, database_.get(), nullptr, data);
    Shoot(editor, QStringLiteral("format-editor.png"));
    delete editor;
}

// Runs one case of closing an editor without storing: its name edit typed into or filled by the
// program, then Cancel answered as the case says (and, when it stays open, Cancel without the
// question). What the editor's launcher returned, whether the question came and what was kept.
struct TCancelRun {
    int result = 0;
    bool closed = false;
    QStringList shown;
    QString kept;
};

template <class Editor>
TCancelRun cancelEditor(const TDiscardCase& c, const std::function<QLineEdit*(Editor*)>& nameOf,
                                const std::function<int()>& show)
{
    TCancelRun run;
    GetApplicationSettings().Confirmations.DataChanging = c.confirm;
    DialogScript<Editor> script([&](Editor* e) {
        QLineEdit* name = nameOf(e);
        name->clear();
        if (c.typed) {
            name->setFocus();
            QTest::keyClicks(name, QStringLiteral("Draft"));
        } else
            name->setText(QStringLiteral("Draft"));
        {
            ModalAnswerer answers(QString::fromUtf8(c.answer));
            e->acCancel->trigger();
            run.shown = answers.Texts();
        }
        run.closed = !e->isVisible();
        if (!run.closed) {
            run.kept = name->text();
            GetApplicationSettings().Confirmations.DataChanging = false;
            e->acCancel->trigger();
        }
    });
    run.result = show();
    return run;
}

// Cancel after the user typed into an originals' editor asks before his typing is lost; "Ні"
// keeps the editor with what he typed. Nothing is asked when the editor was only filled by the
// program or his settings ask no confirmation of changes; the record is never given back as
// accepted.
TEST_F(DocOriginalFormats, CancelAfterTypingAsksBeforeTheTypingIsLost)
{
    const bool confirmations = GetApplicationSettings().Confirmations.DataChanging;
    const QString question = DiscardQuestion();
    const auto check = [&](const char* window, const TDiscardCase& c, const TCancelRun& run) {
        EXPECT_EQ(run.result, 2) << window << ", " << c.name;
        EXPECT_EQ(run.closed, c.closed) << window << ", " << c.name;
        EXPECT_EQ(run.shown.contains(question), c.asked) << window << ", " << c.name << ": " << run.shown.join('|').toStdString();
        if (!c.closed)
            EXPECT_EQ(run.kept, QStringLiteral("Draft")) << window << ", " << c.name;
    };
    for (const TDiscardCase& c : DiscardCases()) {
        TDocOriginalFormatData format;
        check("format", c,
              cancelEditor<TDocOriginalFormatEditForm>(
                  c, [](TDocOriginalFormatEditForm* e) { return e->NameEdit; },
                  [&] { return ShowDocOriginalFormatEditor(format, nullptr, database_.get(), nullptr); }));
        TDocOriginalData original;
        original.FormatType = 1;
        check("original", c,
              cancelEditor<TDocOriginalEditForm>(
                  c, [](TDocOriginalEditForm* e) { return e->NameEdit->lineEdit(); },
                  [&] { return ShowDocOriginalEditor(original, nullptr, database_.get(), nullptr); }));
    }
    GetApplicationSettings().Confirmations.DataChanging = confirmations;
}

} // namespace
