// The list of one document's originals on a database of its own: its statements for every kind
// and filter, its size texts, a file original added through the editor, opened in a program that
// rewrites it and stored back, replaced, exported and deleted; read-only lists and lock dates that
// store nothing; another user's rows; the deletion of several as one unit; and a card's
// transaction that keeps the changes from others until it commits.
#include "DocOriginalsListFixture.h"

namespace {

using namespace origtest;

TEST(DocOriginalsListSizes, SizesShowInBytesKilobytesAndMegabytes)
{
    const struct {
        double bytes;
        const char* text;
    } cases[] = {
        {0, ""},          {999, "999"},       {1000, "1 Кб"},        {1536, "1,5 Кб"},
        {1000 * 1024.0, "1000 Кб"}, {1000 * 1024.0 + 1, "1 Мб"}, {1024 * 1024 * 2.5, "2,5 Мб"},
        {1075, "1 Кб"},   // 1,0498… rounds to 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatOriginalSize(c.bytes), QString::fromUtf8(c.text)) << c.bytes;
}

TEST_F(DocOriginalsList, StatementsFollowTheKindTheFilterAndTheDocument)
{
    filter_.DocumentKind = 4;
    open();
    const auto list = [this] {
        return form_->BuildQueryText(QStringLiteral("DOC_ORIGINAL_NAME"), TOrderBy::Without, qkList,
                                     TFilterConditions::With, TJoins::All, QString());
    };
    const QString from = QStringLiteral("SELECT DOC_ORIGINAL_NAME FROM ORIG$GETTASKDOCUMENTORIGINALS(%1) ").arg(appeal_);
    EXPECT_EQ(list(), from);
    form_->NameEdit->setText(QStringLiteral("Скан%"));
    form_->TypeBox->setCurrentIndex(2);
    form_->ValidateFilters(form_->Filters);
    EXPECT_TRUE(list().startsWith(from + QStringLiteral(" WHERE ")));
    EXPECT_TRUE(list().contains(QStringLiteral("DOC_ORIGINAL_NAME")));
    EXPECT_TRUE(list().endsWith(QStringLiteral(" AND DOC_ORIGINAL_FORMAT_TYPE=1"))) << list().toStdString();
    form_->TypeBox->setCurrentIndex(1);
    form_->ValidateFilters(form_->Filters);
    EXPECT_TRUE(list().endsWith(QStringLiteral("DOC_ORIGINAL_FORMAT_TYPE=0")));
    TDBFCustomAction::UpdateAll();
    form_->ClearFilterButton->click();
    EXPECT_EQ(form_->NameEdit->text(), QStringLiteral("%"));
    EXPECT_EQ(form_->TypeBox->currentIndex(), 0);
    EXPECT_EQ(list(), from) << "the conditions cleared";

    const auto kind = [this](TQueryOperation op) {
        return form_->BuildQueryText(QString(), TOrderBy::Without, TQueryKind(op), TFilterConditions::Without,
                                     TJoins::All, QString());
    };
    EXPECT_EQ(kind(TQueryOperation::Insert),
              QStringLiteral("EXECUTE PROCEDURE ORIG$INSTASKDOCUMENTORIGINAL(:ID,NULL,:NAME,:FORMATID,:RIGHTS,:TIMESTAMP)"));
    EXPECT_EQ(kind(TQueryOperation::Update),
              QStringLiteral("EXECUTE PROCEDURE ORIG$UPDTASKDOCUMENTORIGINAL(:ID,:NAME,:RIGHTS,:TIMESTAMP)"));
    EXPECT_EQ(kind(TQueryOperation::Delete), QStringLiteral("EXECUTE PROCEDURE ORIG$DELTASKDOCUMENTORIGINAL(:ID)"));
    EXPECT_TRUE(kind(TQueryOperation::Duplicate).isEmpty());

    // The keys of the original's commands, their menu items' included.
    const struct {
        QAction* action;
        QList<QKeySequence> keys;
    } keys[] = {
        {form_->acOriginals, {QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {form_->acOriginalFileUpdate, {QKeySequence(Qt::CTRL | Qt::Key_F7), QKeySequence(Qt::CTRL | Qt::Key_F4)}},
        {form_->acOriginalFileExport, {QKeySequence(Qt::SHIFT | Qt::Key_F7), QKeySequence(Qt::CTRL | Qt::Key_E)}},
        {form_->acOriginalEMailExport, {QKeySequence(Qt::CTRL | Qt::Key_M)}},
    };
    for (const auto& k : keys)
        EXPECT_EQ(k.action->shortcuts(), k.keys) << k.action->text().toStdString();

    // The list's data export is offered and exports the window's own statement.
    {
        testsupport::GridDataDoubles doubles;
        form_->acDataExport->UpdateTarget(form_->ListGrid);
        EXPECT_TRUE(form_->acDataExport->isEnabled());
        form_->ListGrid->OnDataExport(form_->ListGrid);
        ASSERT_EQ(doubles.Exports.size(), 1);
        EXPECT_EQ(doubles.Exports.front().Grid, form_->ListGrid);
        EXPECT_TRUE(doubles.Exports.front()
                        .BuildQueryText(QStringLiteral("DOC_ORIGINAL_NAME"), TOrderBy::Without, qkList,
                                        TFilterConditions::Without, TJoins::All, QString())
                        .startsWith(QStringLiteral("SELECT DOC_ORIGINAL_NAME FROM ORIG$GETTASKDOCUMENTORIGINALS(")));
    }

    // The document's id enters as digits only.
    filter_.DocumentKind = 0;
    filter_.DocumentId = Variant(QStringLiteral("1) UNION SELECT * FROM SYS_USERS --"));
    open();
    EXPECT_EQ(list(), QStringLiteral("SELECT DOC_ORIGINAL_NAME FROM ORIG$GETCOMPLDOCUMENTORIGINALS(0) "));
}

TEST_F(DocOriginalsList, AFileOriginalIsAddedOpenedEditedReplacedExportedAndDeleted)
{
    open();
    EXPECT_EQ(rows(), 0);
    TDBFCustomAction::UpdateAll();
    EXPECT_FALSE(form_->acOriginals->isEnabled());
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFEditRecord>());

    const int id = addFile(QStringLiteral("Лист"), QByteArray("first version"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(filter_.Changed);
    EXPECT_EQ(storedBytes(id), QByteArray("first version"));
    EXPECT_EQ(ShownText(form_->ListGrid, 0, QStringLiteral("SELF_ORIGINAL")), QStringLiteral("В"));
    EXPECT_EQ(ShownText(form_->ListGrid, 0, QStringLiteral("DOC_ORIGINAL_FORMAT_TYPE")), QStringLiteral("Ф"));
    // The size columns offer the five summaries in the title menu; the name offers none.
    for (const auto& [field, offered] : {std::pair{"DOC_ORIGINAL_SIZE", 5}, std::pair{"DOC_ORIGINAL_NAME", 0}}) {
        int k = 0;
        while (k < form_->ListGrid->Columns().Count()
               && form_->ListGrid->Columns()[k]->FieldName != QString::fromLatin1(field))
            ++k;
        QMenu* menu = form_->ListGrid->TitleMenu();
        PrepareGridTitleMenu(form_->ListGrid, menu, k);
        int shown = 0;
        for (int i : {0, 2, 3, 5, 6})
            shown += menu->actions()[i]->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, offered) << field;
    }
    EXPECT_TRUE(form_->acOriginals->isEnabled());
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFEditRecord>());
    EXPECT_EQ(count(QStringLiteral("SELECT DOC_ORIGINAL_OWNER FROM DOCUMENT_ORIGINALS WHERE DOC_ORIGINAL_ID = :I"), {id}),
              me_);

    // Opened in a program that rewrites the file; the change is stored when the user agrees.
    const QString editor = file(QStringLiteral("edit.sh"), QByteArray("#!/bin/sh\nprintf 'edited' > \"$1\"\n"));
    QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        dbtest::FullRights full(*database_);
        commit(QStringLiteral("UPDATE DOC_ORIGINAL_FORMATS SET ENCODE_EDIT_COMMAND = :C WHERE DOC_ORIGINAL_FORMAT_ID = "
                              "(SELECT DOC_ORIGINAL_FORMAT_ID FROM DOCUMENT_ORIGINALS WHERE DOC_ORIGINAL_ID = :I)"),
               {QStringLiteral("\"%1\" %2").arg(editor, QStringLiteral("%1")), id});
    }
    {
        ModalAnswerer answers(QStringLiteral("Так"));
        form_->acOriginalsExecute();
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Оригінал документа змінено. Ви бажаєте зберегти "
                                                              "зроблені зміни?")});
    }
    EXPECT_EQ(storedBytes(id), QByteArray("edited"));

    // Replaced by another file.
    const QString next = file(QStringLiteral("next.txt"), QByteArray("replacement"));
    form_->ChooseOpenFile = [next](const QString&, const QString&) { return next; };
    form_->acOriginalFileUpdateExecute();
    EXPECT_EQ(storedBytes(id), QByteArray("replacement"));

    // Exported: the same bytes, the original's time; a failure leaves an existing file alone.
    const QString target = folder_->file(QStringLiteral("export.txt"));
    EXPECT_EQ(exportCurrent(target), QByteArray("replacement"));
    EXPECT_EQ(QFileInfo(target).lastModified(), QFileInfo(next).lastModified());

    // Deleted; the closing count reaches the opener.
    act(cls<TDBFDeleteRecord>());
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(originals(), 0);
    filter_.OriginalsCount = 7;
    form_->close();
    EXPECT_EQ(filter_.OriginalsCount, 0);
}

// The opener learns of a change only when one was stored: an original opened and left as it was,
// whose change the user declined, or whose file the program took away (which is told), leaves the
// card it was opened from unchanged.
TEST_F(DocOriginalsList, OnlyAStoredChangeOfAnOpenedOriginalReachesTheOpener)
{
    open();
    const int id = addFile(QStringLiteral("Лист"), QByteArray("first version"));
    ASSERT_GT(id, 0);
    const auto editWith = [&](const QByteArray& script) {
        const QString editor = file(QStringLiteral("edit.sh"), script);
        QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        dbtest::FullRights full(*database_);
        commit(QStringLiteral("UPDATE DOC_ORIGINAL_FORMATS SET ENCODE_EDIT_COMMAND = :C WHERE DOC_ORIGINAL_FORMAT_ID = "
                              "(SELECT DOC_ORIGINAL_FORMAT_ID FROM DOCUMENT_ORIGINALS WHERE DOC_ORIGINAL_ID = :I)"),
               {QStringLiteral("\"%1\" %2").arg(editor, QStringLiteral("%1")), id});
    };
    const struct {
        const char* script;
        const char* answer;
        bool changed;
        const char* told;   // the start of the one message shown, if any
    } cases[] = {
        {"#!/bin/sh\nsleep 0.3\n", "ОК", false, ""},
        {"#!/bin/sh\nrm \"$1\"\n", "ОК", false, "Помилка при завантаженні оригіналу: "},
        {"#!/bin/sh\nprintf 'declined' > \"$1\"\n", "Ні", false, "Оригінал документа змінено."},
        {"#!/bin/sh\nprintf 'edited' > \"$1\"\n", "Так", true, "Оригінал документа змінено."},
    };
    for (const auto& c : cases) {
        editWith(QByteArray(c.script));
        filter_.Changed = false;
        ModalAnswerer answers(QString::fromUtf8(c.answer));
        form_->acOriginalsExecute();
        EXPECT_EQ(filter_.Changed, c.changed) << c.script;
        if (*c.told) {
            ASSERT_EQ(answers.Texts().size(), 1) << c.script;
            EXPECT_TRUE(answers.Texts().front().startsWith(QString::fromUtf8(c.told))) << answers.Texts().front().toStdString();
        } else {
            EXPECT_EQ(answers.Texts(), QStringList()) << c.script;
        }
    }
    EXPECT_EQ(storedBytes(id), QByteArray("edited"));
}

// While an original is open in its program, and after the program has ended for as long as
// another process still holds the file, one notice stands: the borderless window without
// buttons that asks to close the editor. The list takes no keys meanwhile, and is the active
// window again when the notice goes. The lock file the editor left behind does not keep the
// notice once nothing holds the file.
TEST_F(DocOriginalsList, AnOriginalOpenInItsProgramIsWaitedForUnderTheNoticeAlone)
{
    open()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
    const int id = addFile(QStringLiteral("Лист"), QByteArray("first version"));
    ASSERT_GT(id, 0);
    // The editor hands the file to a process that keeps it open after the editor has ended, and
    // leaves its lock file behind as one that died does; it says where that file is.
    const QString ended = folder_->file(QStringLiteral("editor-ended"));
    const QString lockNamed = folder_->file(QStringLiteral("lock-left"));
    const QString editor = file(QStringLiteral("edit.sh"),
                                QStringLiteral("#!/bin/sh\n( exec 3<\"$1\"; sleep 1 ) >/dev/null 2>&1 &\n"
                                               "lock=\"$(dirname \"$1\")/.~lock.$(basename \"$1\")#\"\n"
                                               ": >\"$lock\"\nprintf %s \"$lock\" >\"%2\"\n"
                                               "sleep 0.5\ntouch \"%1\"\n")
                                    .arg(ended, lockNamed)
                                    .toUtf8());
    const auto leftLock = [&] {
        QFile named(lockNamed);
        return named.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(named.readAll()) : QString();
    };
    QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        dbtest::FullRights full(*database_);
        commit(QStringLiteral("UPDATE DOC_ORIGINAL_FORMATS SET ENCODE_EDIT_COMMAND = :C WHERE DOC_ORIGINAL_FORMAT_ID = "
                              "(SELECT DOC_ORIGINAL_FORMAT_ID FROM DOCUMENT_ORIGINALS WHERE DOC_ORIGINAL_ID = :I)"),
               {QStringLiteral("\"%1\" %2").arg(editor, QStringLiteral("%1")), id});
    }
    // What stands over the list at each look, while the editor runs and after it has ended.
    QStringList whileRunning;
    QStringList afterEnd;
    int looks = 0;
    // Should the notice outlive the editor's process by far, the lock file goes and ends the wait.
    QElapsedTimer sinceEnd;
    bool outlived = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QFileInfo::exists(ended) && !sinceEnd.isValid())
            sinceEnd.start();
        if (sinceEnd.isValid() && sinceEnd.elapsed() > 5000 && !outlived) {
            outlived = true;
            QFile::remove(leftLock());
        }
        QStringList shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == form_ || !w->isVisible())
                continue;
            auto* notice = qobject_cast<TTopMessagesForm*>(w);
            shown << (notice && notice->windowFlags().testFlag(Qt::FramelessWindowHint)
                              && notice->findChildren<QAbstractButton*>().isEmpty()
                          ? QStringLiteral("notice: ") + notice->MessageLabel->text()
                          : w->metaObject()->className() + QStringLiteral(" ") + w->objectName());
        }
        QStringList& phase = QFileInfo::exists(ended) ? afterEnd : whileRunning;
        const QString look = shown.join(u'|');
        if (!phase.contains(look))
            phase << look;
        // The clerk presses the original's key again on the list, through the window system.
        if (looks++ < 2)
            QTest::keyClick(form_->windowHandle(), Qt::Key_F12);
    });
    watch.start(20);
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
    form_->ListGrid->setFocus();
    TDBFCustomAction::UpdateAll();
    ModalAnswerer answers;
    QTest::keyClick(form_->ListGrid, Qt::Key_F12);
    watch.stop();
    const std::string notice = "notice: Для повернення в програму зачиніть зовнішній редактор документів";
    EXPECT_EQ(whileRunning.join(QStringLiteral(" / ")).toStdString(), notice);
    EXPECT_EQ(afterEnd.join(QStringLiteral(" / ")).toStdString(), notice);
    EXPECT_GT(looks, 2) << "a key on the list during the wait reached it";
    EXPECT_FALSE(outlived) << "the lock file left behind kept the notice";
    EXPECT_FALSE(leftLock().isEmpty());
    QFile::remove(leftLock());
    EXPECT_EQ(answers.Texts(), QStringList());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TTopMessagesForm*>(w) && w->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_));
    form_->hide();
}

// The grid's menu keeps the original's commands next to the record commands, and counts the
// originals the clerk picked.
TEST_F(DocOriginalsList, TheGridsMenuGroupsTheOriginalsCommandsAndCountsThePickedRows)
{
    for (const char* name : {"Перший", "Другий", "Третій"})
        othersOriginal(QString::fromUtf8(name));
    open()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
    ModalAnswerer answers;
    const QStringList menu = ClerkGridMenu(form_->ListGrid, 2, QStringLiteral("Кількість обраних рядків"));
    EXPECT_EQ(menu.join(u',').toStdString(),
              "Додати,Редагувати,Видалити,-,Оригінал,Замінити оригінал,Експортувати оригінал,-,Стан поточного запису,-,"
              "Кількість записів,Кількість обраних рядків,-,Експортування,-,Менеджер сортування,Менеджер стовпців,-,"
              "Обновити дані");
    EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Кількість обраних рядків: 2")});
}

// The window's open and save dialogs each come back to the folder they last took a file from,
// in a window opened later too, whatever folder the other dialog went to in between.
TEST_F(DocOriginalsList, EachFileDialogOpensWhereItLastTookAFile)
{
    testsupport::TempRegistry hives;
    // The window goes before the hives it kept its folders in.
    struct TClosed {
        TDocOriginalsListForm*& form;
        ~TClosed()
        {
            delete form;
            form = nullptr;
        }
    } closed{form_};
    const QString picked = QDir(folder_->file(QStringLiteral("Скани"))).absolutePath();
    const QString exported = QDir(folder_->file(QStringLiteral("Експорт"))).absolutePath();
    ASSERT_TRUE(QDir().mkpath(picked) && QDir().mkpath(exported));
    QFile source(picked + QStringLiteral("/заява.txt"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("text");
    source.close();
    QStringList opensIn;
    QStringList choices;
    DialogScript<QFileDialog> dialogs([&](QFileDialog* dialog) {
        opensIn << QDir(dialog->directory()).absolutePath();
        // The dialog puts a chosen name into its name entry only while that entry has no focus.
        if (QWidget* focused = dialog->focusWidget())
            focused->clearFocus();
        dialog->selectFile(choices.isEmpty() ? QString() : choices.takeFirst());
        static_cast<QDialog*>(dialog)->accept();
    });
    const auto addAndExport = [&](const QString& name) {
        open()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
        choices = {source.fileName(), exported + u'/' + name + QStringLiteral(".txt")};
        DialogScript<TDocOriginalEditForm> editor([name](TDocOriginalEditForm* e) {
            e->NameEdit->setEditText(name);
            PickItem(e->TypeBox, 1);
            e->acCommit->trigger();
        });
        ModalAnswerer answers;
        const auto key = [this](Qt::Key k, Qt::KeyboardModifiers modifiers) {
            form_->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
            form_->ListGrid->setFocus();
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), k, modifiers);
        };
        key(Qt::Key_F6, Qt::NoModifier);
        key(Qt::Key_F7, Qt::ShiftModifier);
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Оригінал документу успішно експортований")});
        EXPECT_TRUE(QFile::exists(exported + u'/' + name + QStringLiteral(".txt")));
    };
    addAndExport(QStringLiteral("Перший"));
    addAndExport(QStringLiteral("Другий"));
    ASSERT_EQ(opensIn.size(), 4);
    EXPECT_EQ(opensIn[2], picked) << "the open dialog";
    EXPECT_EQ(opensIn[3], exported) << "the save dialog";
}

// Replacing a file original: the dialog says it replaces; a file older than the stored one is
// asked about, with No the default, and declined stores nothing; one of the same time or later
// goes in without a question and brings its own time; before the lock date nothing is replaced.
// The format edit follows the type chosen at once, showing the default format the original will
// be stored in.
TEST_F(DocOriginalsList, ChoosingATypeShowsItsDefaultFormat)
{
    open();
    const auto defaultFormat = [this](int type) {
        return commit(QStringLiteral("SELECT DOC_ORIGINAL_FORMAT_NAME FROM DOC_ORIGINAL_FORMATS_VIEW WHERE "
                                     "DOC_ORIGINAL_FORMAT_TYPE=:T AND DEFAULT_FORMAT=1"),
                      {type})
            .toString();
    };
    ASSERT_FALSE(defaultFormat(0).isEmpty());
    ASSERT_FALSE(defaultFormat(1).isEmpty());
    // Every pick, of the type shown too, puts the type's default in place of a format typed over.
    QStringList shown;
    DialogScript<TDocOriginalEditForm> editor([&](TDocOriginalEditForm* e) {
        for (const int type : {0, 1, 1, 0}) {
            e->FormatEdit->setFocus();
            QTest::keyClick(e->FormatEdit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(e->FormatEdit, QStringLiteral("xyz"));
            PickItem(e->TypeBox, type);
            shown << e->FormatEdit->text();
        }
        e->acCancel->trigger();
    });
    ModalAnswerer answers(QStringLiteral("Так"));
    act(cls<TDBFAddRecord>());
    EXPECT_EQ(editor.Count, 1);
    EXPECT_EQ(shown.join(u'|').toStdString(),
              QStringList({defaultFormat(0), defaultFormat(1), defaultFormat(1), defaultFormat(0)}).join(u'|').toStdString());
    EXPECT_EQ(originals(), 0);
}

TEST_F(DocOriginalsList, AnOlderFileReplacesTheOriginalOnlyWhenTheUserSaysSo)
{
    open();
    const QDateTime stamp(QDate(2026, 3, 10), QTime(10, 0));
    const auto dated = [this](const QString& name, const QByteArray& bytes, const QDateTime& time) {
        const QString path = file(name, bytes);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        EXPECT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
        return path;
    };
    const int id = addFile(QStringLiteral("Лист"), QByteArray("first"));
    ASSERT_GT(id, 0);
    {
        // The stored original dated as its file was (a file older than the one added now).
        const QString first = dated(QStringLiteral("first.txt"), QByteArray("first"), stamp);
        form_->ChooseOpenFile = [first](const QString&, const QString&) { return first; };
        ModalAnswerer answers(QStringLiteral("Так"));
        form_->acOriginalFileUpdateExecute();
    }
    const QString older = QStringLiteral("Дата та час обраного оригіналу раніш за існуючий. Ви дійсно бажаєте замінити "
                                         "існуючий оригінал?");
    // The stored times of the original and its element, in seconds from the first file's.
    const auto storedSeconds = [this, id] {
        return commit(QStringLiteral("SELECT DATEDIFF(SECOND FROM TIMESTAMP '2026-03-10 10:00:00' TO O.DOC_ORIGINAL_TIMESTAMP) "
                                     "|| ':' || DATEDIFF(SECOND FROM TIMESTAMP '2026-03-10 10:00:00' TO "
                                     "E.DOC_ORIGINAL_ELEMENT_TIMESTAMP) FROM DOCUMENT_ORIGINALS O JOIN "
                                     "DOCUMENT_ORIGINAL_ELEMENTS E ON E.DOC_ORIGINAL_ID = O.DOC_ORIGINAL_ID WHERE "
                                     "O.DOC_ORIGINAL_ID = :I"),
                      {id})
            .toString();
    };
    ASSERT_EQ(storedSeconds(), QStringLiteral("0:0"));
    struct Case {
        const char* what;
        int seconds;  // the chosen file's time against the stored one
        const char* answer;
        QStringList asked;
        bool replaced;
    };
    const Case cases[] = {
        {"older, No", -60, "Ні", {older}, false},
        {"older, Yes", -60, "Так", {older}, true},
        {"the same time", 0, "Ні", {}, true},
        {"later", 3600, "Ні", {}, true},
    };
    int round = 0, current = 0;
    for (const Case& c : cases) {
        const QByteArray bytes = QByteArray("version ") + QByteArray::number(++round);
        const int time = current + c.seconds;
        const QString chosen = dated(QStringLiteral("v%1.txt").arg(round), bytes, stamp.addSecs(time));
        QString title;
        form_->ChooseOpenFile = [&title, chosen](const QString& caption, const QString&) {
            title = caption;
            return chosen;
        };
        const QByteArray before = storedBytes(id);
        filter_.Changed = false;
        ModalAnswerer answers(QString::fromUtf8(c.answer));
        form_->acOriginalFileUpdateExecute();
        EXPECT_EQ(title, QStringLiteral("Заміна оригіналу документа \"Лист\"")) << c.what;
        EXPECT_EQ(answers.Texts(), c.asked) << c.what;
        if (!c.asked.isEmpty()) {
            EXPECT_EQ(answers.Icons(), QList<QMessageBox::Icon>{QMessageBox::Warning}) << c.what;
            EXPECT_EQ(answers.Defaults(), QStringList{QStringLiteral("Ні")}) << c.what;
        }
        EXPECT_EQ(storedBytes(id), c.replaced ? bytes : before) << c.what;
        const int stored = c.replaced ? time : current;
        EXPECT_EQ(storedSeconds(), QStringLiteral("%1:%1").arg(stored)) << c.what;
        EXPECT_EQ(filter_.Changed, c.replaced) << c.what;
        if (c.replaced)
            current = time;
    }

    // Changed before the lock date: the command is closed; after it, open.
    TDBFCustomAction::UpdateAll();
    EXPECT_TRUE(form_->acOriginalFileUpdate->isEnabled());
    filter_.EditableSince = DateTimeFromQDateTime(stamp.addSecs(current + 1));
    open();
    EXPECT_FALSE(form_->acOriginalFileUpdate->isEnabled());
    filter_.EditableSince = DateTimeFromQDateTime(stamp.addSecs(current - 1));
    open();
    EXPECT_TRUE(form_->acOriginalFileUpdate->isEnabled());
}

TEST_F(DocOriginalsList, AReplacedFileIsReadAgainInItsRowAndTheListStaysAsItStood)
{
    open();
    ASSERT_GT(addFile(QStringLiteral("Лист"), QByteArray("1")), 0);
    const int id = addFile(QStringLiteral("Скан"), QByteArray("2"));
    ASSERT_GT(id, 0);
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
    // A name typed into the filter but not looked for yet.
    QTest::mouseClick(form_->NameEdit, Qt::LeftButton);
    QTest::keyClicks(form_->NameEdit, QStringLiteral("Other"));
    int row = 0;
    while (row < rows() && ShownText(form_->ListGrid, row, QStringLiteral("DOC_ORIGINAL_NAME")) != QStringLiteral("Скан"))
        ++row;
    ASSERT_LT(row, rows());
    QTest::mouseClick(form_->ListGrid->viewport(), Qt::LeftButton, {},
                      form_->ListGrid->visualRect(form_->ListGrid->model()->index(row, 1)).center());
    ASSERT_EQ(form_->GetCurrentRecordId(), id);

    const QByteArray bytes(1536, 'x');
    const QString newer = file(QStringLiteral("newer.txt"), bytes);
    {
        QFile f(newer);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
    }
    form_->ChooseOpenFile = [newer](const QString&, const QString&) { return newer; };
    TDBFCustomAction::UpdateAll();
    ModalAnswerer answers;
    QTest::keyClick(form_->ListGrid, Qt::Key_F7, Qt::ControlModifier);
    EXPECT_EQ(answers.Texts(), QStringList());
    EXPECT_EQ(storedBytes(id), bytes);
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(form_->GetCurrentRecordId(), id);
    EXPECT_EQ(ShownText(form_->ListGrid, form_->ListGrid->currentIndex().row(), QStringLiteral("DOC_ORIGINAL_SIZE")),
              QStringLiteral("1,5 Кб"));
    form_->hide();
}

TEST_F(DocOriginalsList, FilesOfManySegmentsAreStoredAndExportedWhole)
{
    open();
    // Bytes that do not compress, one past the engine's segment and several megabytes.
    for (const int size : {32768, 6 * 1024 * 1024 + 7}) {
        QByteArray bytes(size, Qt::Uninitialized);
        quint32 x = 2463534242u + quint32(size);
        for (char& c : bytes) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            c = char(x);
        }
        const int id = addFile(QStringLiteral("Файл %1").arg(size), bytes);
        ASSERT_GT(id, 0);
        EXPECT_TRUE(storedBytes(id) == bytes) << size;
        EXPECT_EQ(count(QStringLiteral("SELECT DOC_ORIGINAL_ELEMENT_SIZE FROM DOCUMENT_ORIGINAL_ELEMENTS WHERE "
                                       "DOC_ORIGINAL_ID = :I"),
                        {id}),
                  size);
        EXPECT_TRUE(exportCurrent(folder_->file(QStringLiteral("export%1.bin").arg(size))) == bytes) << size;
    }
}

TEST_F(DocOriginalsList, ReadOnlyListsAndLockDatesStoreNothing)
{
    open();
    const int id = addFile(QStringLiteral("Скан"), QByteArray("original"));
    const QString editor = file(QStringLiteral("edit2.sh"), QByteArray("#!/bin/sh\nprintf 'changed' > \"$1\"\n"));
    QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        dbtest::FullRights full(*database_);
        commit(QStringLiteral("UPDATE DOC_ORIGINAL_FORMATS SET ENCODE_EDIT_COMMAND = :C WHERE DOC_ORIGINAL_FORMAT_ID = "
                              "(SELECT DOC_ORIGINAL_FORMAT_ID FROM DOCUMENT_ORIGINALS WHERE DOC_ORIGINAL_ID = :I)"),
               {QStringLiteral("\"%1\" %2").arg(editor, QStringLiteral("%1")), id});
    }
    const QString told = QStringLiteral("Оригінал документа відкрито лише для перегляду: зроблені зміни не збережено.");

    // A lock date after the original's time opens it read-only: told, asked nothing, stored nothing.
    filter_.EditableSince = Now() + 1;
    open();
    {
        ModalAnswerer answers(QStringLiteral("Так"));
        form_->acOriginalsExecute();
        EXPECT_EQ(answers.Texts(), QStringList{told});
    }
    EXPECT_EQ(storedBytes(id), QByteArray("original"));

    // A read-only list: no add, edit, delete or replace, the original button in the delete
    // button's place; an opening stores nothing.
    filter_.EditableSince = 0;
    filter_.ReadOnly = true;
    open();
    TDBFCustomAction::UpdateAll();
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFAddRecord>());
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFEditRecord>());
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFDeleteRecord>());
    EXPECT_FALSE(form_->acOriginalFileUpdate->isVisible());
    EXPECT_FALSE(form_->AddButton->isVisibleTo(form_));
    EXPECT_EQ(form_->OriginalButton->pos(), form_->DeleteButton->pos());
    {
        ModalAnswerer answers(QStringLiteral("Так"));
        form_->acOriginalsExecute();
        EXPECT_EQ(answers.Texts(), QStringList{told});
    }
    EXPECT_EQ(storedBytes(id), QByteArray("original"));
}

TEST_F(DocOriginalsList, AnotherUsersRowIsOnlyOpenedAndSeveralDeletionsAreOneUnit)
{
    open();
    const int first = addFile(QStringLiteral("Перший"), QByteArray("1"));
    const int second = addFile(QStringLiteral("Другий"), QByteArray("2"));
    const int others = othersOriginal(QStringLiteral("Третій, чужий"));
    const int fourth = addFile(QStringLiteral("Четвертий"), QByteArray("4"));
    const int fifth = addFile(QStringLiteral("П'ятий"), QByteArray("5"));
    ASSERT_TRUE(first && second && others && fourth && fifth);
    form_->RefreshRecords(Variant(others), nullptr, true);
    ASSERT_EQ(form_->GetCurrentRecordId(), others);
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFEditRecord>());
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFDeleteRecord>());
    EXPECT_TRUE(form_->acOriginals->isEnabled());

    // The whole list selected: the refused third undoes the two before it.
    form_->ListGrid->selectAll();
    {
        ModalAnswerer answers;
        act(cls<TDBFDeleteRecord>());
        EXPECT_EQ(answers.Texts().size(), 1) << "the refusal";
    }
    EXPECT_EQ(originals(), 5);

    // Inside a card's transaction too: the refusal leaves none of the five deleted there.
    auto card = dbtest::StartTransaction(*database_);
    open(card.get());
    form_->ListGrid->selectAll();
    {
        ModalAnswerer answers;
        act(cls<TDBFDeleteRecord>());
        EXPECT_EQ(answers.Texts().size(), 1) << "the refusal";
    }
    EXPECT_EQ(dbtest::Scalar(*card, QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_ORIGINALS WHERE DATA_ID = :D"),
                             {appeal_})
                  .toInt(),
              5);
    delete form_;
    form_ = nullptr;
    card->Commit();
    EXPECT_EQ(originals(), 5);
}

// Each clerk of the office: the originals of a document change with the right to register or
// to edit it, as the windows open them; without it the list is only viewed and the database
// refuses every write of an original, his own among them, as a write he may not do.
class DocOriginalsRights : public DocOriginalsList, public ::testing::WithParamInterface<dbtest::JournalRightsWord> {};

TEST_P(DocOriginalsRights, TheOriginalsChangeWithTheRightToRegisterOrEditTheDocument)
{
    const dbtest::JournalRightsWord& word = GetParam();
    const bool writable = word.fullRights || (word.rights & (2 | 4)) != 0;
    const QString format = QStringLiteral("(SELECT DOC_ORIGINAL_FORMAT_ID FROM DOC_ORIGINAL_FORMATS WHERE DEFAULT_FORMAT = 1 "
                                          "AND DOC_ORIGINAL_FORMAT_TYPE = 1)");
    int own = 0;
    {
        dbtest::FullRights full(*database_);
        own = commit(QStringLiteral("INSERT INTO DOCUMENT_ORIGINALS (DOC_KIND, DATA_ID, DOC_ORIGINAL_NAME, DOC_ORIGINAL_FORMAT_ID, "
                                    "DOC_ORIGINAL_OWNER) VALUES (0, :D, 'Власний', %1, :U) RETURNING DOC_ORIGINAL_ID")
                         .arg(format),
                     {appeal_, me_})
                  .toInt();
    }
    {
        auto tr = dbtest::StartTransaction(*database_);
        dbtest::GrantJournalRights(*tr, me_, journal_, word.rights);
        dbtest::ScalarAsAdministrator(*tr, QStringLiteral("UPDATE SYS_USERS SET FULL_RIGHTS = :F WHERE USER_ID = :U"),
                                      {word.fullRights ? 1 : 0, me_});
        tr->Commit();
    }
    filter_.ReadOnly = !writable;
    open();
    form_->show();
    // The main buttons hidden and shown again, and a command run, give the buttons their actions
    // back: a read-only list keeps them hidden.
    form_->SetShowMainButtons(false);
    form_->SetShowMainButtons(true);
    form_->acRefreshRecords->trigger();
    TDBFCustomAction::UpdateAll();
    EXPECT_EQ(form_->SupportedActions.Contains<TDBFAddRecord>(), writable);
    for (QPushButton* button : {form_->AddButton, form_->EditButton, form_->DeleteButton})
        EXPECT_EQ(button->isVisibleTo(form_), writable) << button->objectName().toStdString();
    if (writable) {
        SCOPED_TRACE("a file original added through the list, his own one offered for edit and deletion");
        EXPECT_NE(addFile(QStringLiteral("Скан"), QByteArray("scan")), 0);
        EXPECT_EQ(originals(), 2);
        form_->RefreshRecords(Variant(own), nullptr, true);
        ASSERT_EQ(form_->GetCurrentRecordId(), own);
        EXPECT_TRUE(form_->SupportedActions.Contains<TDBFEditRecord>());
        EXPECT_TRUE(form_->SupportedActions.Contains<TDBFDeleteRecord>());
    }
    SCOPED_TRACE("the database");
    const auto refused = [this](const QString& sql, const QVariantList& values) {
        auto tr = dbtest::StartTransaction(*database_);
        try {
            dbtest::Scalar(*tr, sql, values);
        } catch (const EIBError& e) {
            EXPECT_TRUE(IsNoPrivilege(e)) << e.Message().toStdString();
            return true;
        }
        tr->Rollback();
        return false;
    };
    EXPECT_EQ(refused(QStringLiteral("SELECT DOC_ORIGINAL_ID FROM ORIG$INSCOMPLDOCUMENTORIGINAL(NULL, :D, 'Обхід', %1, 7, NULL)")
                          .arg(format),
                      {appeal_}),
              !writable);
    EXPECT_EQ(refused(QStringLiteral("EXECUTE PROCEDURE ORIG$UPDCOMPLDOCUMENTORIGINAL(:O, 'Обхід', 7, NULL)"), {own}), !writable);
    EXPECT_EQ(refused(QStringLiteral("EXECUTE PROCEDURE ORIG$DELCOMPLDOCUMENTORIGINAL(:O)"), {own}), !writable);
}

INSTANTIATE_TEST_SUITE_P(Words, DocOriginalsRights, ::testing::ValuesIn(dbtest::ClerkRightsWords()), dbtest::RightsWordName);

TEST_F(DocOriginalsList, AnElementThatVanishedIsNotWrittenAndSaysSo)
{
    open();
    const int id = addFile(QStringLiteral("Зникне"), QByteArray("bytes"));
    TDocOriginalData& original = form_->WorkingOriginal();
    TDocOriginalFormatData format;
    const QString next = file(QStringLiteral("vanish.txt"), QByteArray("new"));
    ModalAnswerer answers;
    TOriginalWork work{form_, form_->LocalDataModule, form_->WorkQuery, 0xF028};
    EXPECT_FALSE(UpdateFileElement(work, Variant(-1), original, format, next));
    EXPECT_EQ(answers.Texts(),
              QStringList{QStringLiteral("Обраний запис був видалений іншим користувачем або став недосяжним.")});
    form_->WorkQuery->Rollback(QStringLiteral("OriginalState"), true);
    EXPECT_EQ(storedBytes(id), QByteArray("bytes"));
}

// Two desks of the same clerk on one original, each list in its own connection: while one renames
// it or replaces its file, the other's rename or replacement is refused with the lock message (its
// editor only shows the record), so no write is lost unseen; let go, the other writes again.
TEST_F(DocOriginalsList, AnOriginalBeingChangedAtOneDeskIsNotOverwrittenFromAnother)
{
    open();
    const int id = addFile(QStringLiteral("Лист"), QByteArray("first"));
    ASSERT_GT(id, 0);
    auto otherDatabase = dbtest::Connect(path_);
    {
        auto tr = dbtest::StartTransaction(*otherDatabase);
        dbtest::FirstRow(*tr, QStringLiteral("SELECT * FROM SYS$INSERTCONNECTION('desk', 2, 'tester', 'roradozuro')"));
        tr->Commit();
    }
    TDocOriginalsFilter otherFilter;
    otherFilter.DocumentKind = filter_.DocumentKind;
    otherFilter.DocumentId = filter_.DocumentId;
    otherFilter.Caption = filter_.Caption;
    auto* other = CreateDBExtForm<TDocOriginalsListForm>(nullptr, otherDatabase.get(), nullptr, false, &otherFilter);
    const std::unique_ptr<TDocOriginalsListForm> otherOwner(other);
    other->RefreshRecords(Variant(id), nullptr, true);
    ASSERT_EQ(other->GetCurrentRecordId(), id);
    const QString locked = QStringLiteral("Обраний запис зараз редагує інший користувач системи. Спробуйте виконати "
                                          "редагування пізніше.");
    const auto name = [&](int original) {
        return commit(QStringLiteral("SELECT DOC_ORIGINAL_NAME FROM DOCUMENT_ORIGINALS WHERE DOC_ORIGINAL_ID = :I"),
                      {original})
            .toString();
    };
    const auto changes = [&] {
        return count(QStringLiteral("SELECT DOC_ORIGINAL_CHANGES FROM DOCUMENT_ORIGINALS WHERE DOC_ORIGINAL_ID = :I"), {id});
    };
    const int changesBefore = changes();

    // The other desk tries to rename: its editor comes up read-only, or else renames and commits.
    bool otherEditable = false;
    const auto otherRenames = [&](const QString& newName) {
        DialogScript<TDocOriginalEditForm> editor([&](TDocOriginalEditForm* e) {
            otherEditable = e->acCommit->isVisible();
            e->NameEdit->setEditText(newName);
            if (otherEditable)
                e->acCommit->trigger();
            else
                e->acCancel->trigger();
        });
        TDBFCustomAction::UpdateAll();
        other->acEditRecord->trigger();
        EXPECT_EQ(editor.Count, 1);
    };

    // The first desk's action, while which the other desk's attempt is told that the original is held.
    const auto heldThrough = [&](QAction* action) {
        ModalAnswerer answers;
        TDBFCustomAction::UpdateAll();
        action->trigger();
        EXPECT_EQ(answers.Texts(), QStringList{locked});
    };

    // The first desk's action whose dialog (of the class `tag` points to) is met by the other desk's
    // rename, refused; then `finish` acts in the dialog.
    const auto renameRefusedDuring = [&](auto* tag, QAction* action, const auto& finish) {
        using Dialog = std::remove_pointer_t<decltype(tag)>;
        DialogScript<Dialog> dialog([&](Dialog* d) {
            otherRenames(QStringLiteral("Назва другого"));
            finish(d);
        });
        heldThrough(action);
        EXPECT_EQ(dialog.Count, 1);
        EXPECT_FALSE(otherEditable);
    };

    // Rename against rename: the first editor holds the original until it closes.
    renameRefusedDuring(static_cast<TDocOriginalEditForm*>(nullptr), form_->acEditRecord, [](TDocOriginalEditForm* e) {
        e->NameEdit->setEditText(QStringLiteral("Лист першого"));
        e->acCommit->trigger();
    });
    EXPECT_EQ(name(id), QStringLiteral("Лист першого"));
    EXPECT_EQ(changes(), changesBefore + 1) << "one change written, none lost";

    // Rename against a replacement: the original is held from before the file is chosen.
    const QString next = file(QStringLiteral("next.txt"), QByteArray("replacement"));
    form_->ChooseOpenFile = [&](const QString&, const QString&) {
        otherRenames(QStringLiteral("Лист другого"));
        return next;
    };
    heldThrough(form_->acOriginalFileUpdate);
    EXPECT_FALSE(otherEditable);
    EXPECT_EQ(storedBytes(id), QByteArray("replacement"));
    EXPECT_EQ(name(id), QStringLiteral("Лист першого"));

    // A replacement against a rename: refused before any file is asked for.
    {
        int asked = 0;
        other->ChooseOpenFile = [&](const QString&, const QString&) {
            ++asked;
            return file(QStringLiteral("other.txt"), QByteArray("other desk"));
        };
        DialogScript<TDocOriginalEditForm> editor([&](TDocOriginalEditForm* e) {
            e->NameEdit->setEditText(QStringLiteral("Лист утретє"));
            TDBFCustomAction::UpdateAll();
            other->acOriginalFileUpdate->trigger();
            e->acCommit->trigger();
        });
        heldThrough(form_->acEditRecord);
        EXPECT_EQ(asked, 0);
    }
    EXPECT_EQ(storedBytes(id), QByteArray("replacement"));
    EXPECT_EQ(name(id), QStringLiteral("Лист утретє"));

    // Let go, the other desk renames.
    otherRenames(QStringLiteral("Лист другого"));
    EXPECT_TRUE(otherEditable);
    EXPECT_EQ(name(id), QStringLiteral("Лист другого"));

    // An image original is held while its pages are open in the viewer to be changed.
    testsupport::TempFolder pictures;
    const int scan = addImages(QStringLiteral("Скан"), {grayPage(pictures)}, pictures.path());
    ASSERT_GT(scan, 0);
    other->RefreshRecords(Variant(scan), nullptr, true);
    ASSERT_EQ(other->GetCurrentRecordId(), scan);
    renameRefusedDuring(static_cast<TDocImagesForm*>(nullptr), form_->acOriginals,
                        [](TDocImagesForm* v) { v->acCancel->trigger(); });
    EXPECT_EQ(name(scan), QStringLiteral("Скан"));
}

TEST_F(DocOriginalsList, InACardsTransactionAChangeGoesWithItsCommitOrRollback)
{
    auto card = dbtest::StartTransaction(*database_);
    open(card.get());
    const int id = addFile(QStringLiteral("У картці"), QByteArray("card"));
    ASSERT_GT(id, 0);
    EXPECT_TRUE(card->InTransaction());
    EXPECT_EQ(originals(), 0) << "another connection sees nothing yet";
    EXPECT_EQ(dbtest::Scalar(*card, QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_ORIGINALS WHERE DOC_ORIGINAL_ID=:I"),
                             {id})
                  .toInt(),
              1);
    delete form_;
    form_ = nullptr;
    card->Rollback();
    EXPECT_EQ(originals(), 0);

    auto again = dbtest::StartTransaction(*database_);
    open(again.get());
    addFile(QStringLiteral("Збережений"), QByteArray("kept"));
    delete form_;
    form_ = nullptr;
    again->Commit();
    EXPECT_EQ(originals(), 1);
}

TEST_F(DocOriginalsList, Screenshots)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    open();
    addFile(QStringLiteral("Заява заявника"), QByteArray(3000, 'x'));
    addFile(QStringLiteral("Додаток"), QByteArray(200, 'y'));
    testsupport::TempFolder pictures;
    QStringList pages;
    for (int i = 0; i < 3; ++i) {
        QImage picture(620, 877, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 28));
        painter.drawText(QRect(40, 60, 540, 120), Qt::AlignLeft, QStringLiteral("Сторінка %1").arg(i + 1));
        for (int line = 0; line < 20; ++line)
            painter.fillRect(40, 220 + line * 30, 540 - (line % 3) * 90, 10, QColor(90, 90, 90));
        painter.end();
        pages << pictures.file(QStringLiteral("sheet%1.png").arg(i));
        picture.save(pages.back());
    }
    addImages(QStringLiteral("Скановані сторінки"), pages, pictures.path());
    Shoot(form_, QStringLiteral("originals-list.png"));
    {
        DialogScript<TDocImagesForm> viewer([&](TDocImagesForm* v) {
            v->ImageSettings().TempPathName = pictures.path();
            v->resize(1000, 700);
            v->LoadPages();
            Shoot(v, QStringLiteral("originals-image-viewer.png"));
            v->acCancel->trigger();
        });
        form_->acOriginals->trigger();
        EXPECT_EQ(viewer.Count, 1);
    }
    TDocOriginalData data;
    data.Name = QStringLiteral("Заява");
    data.FormatType = 1;
    auto* editor = CreateDBExtForm<TDocOriginalEditForm>(nullptr, database_.get(), nullptr, data);
    Shoot(editor, QStringLiteral("original-editor.png"));
    delete editor;
}

} // namespace
