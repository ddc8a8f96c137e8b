// The external codec: its record, the placeholders, real converters (OpenJPEG's) and failing
// ones, the waiting window's stop, and a program found through the desktop's associations.
#include "originals/images/ExtCodecParams.h"

#include "platform/imaging/ImageFiles.h"
#include "support/ModalAnswerer.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Writes a shell script that its owner may run and returns its path; in the script $1 and $2 are
// the arguments in the order of the command template. The file is closed before it is used, since
// Linux refuses to execute a file still open for writing. The path is put unquoted into command
// templates, so neither the folder nor the name may contain a space.
QString script(const testsupport::TempFolder& folder, const QString& name, const QString& body)
{
    const QString path = folder.file(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(("#!/bin/sh\n" + body + "\n").toUtf8());
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner);
    return path;
}

// Kind is not set here, so these records rely on the default, a converter. Tests that only encode
// leave the decoding command empty.
TExtCodecParamsData converter(const QString& encode, const QString& decode = {})
{
    TExtCodecParamsData params;
    params.Extension = "j2k";
    params.EncodeEditCommand = encode;
    params.DecodeViewCommand = decode;
    return params;
}

}

TEST(ExtCodec, PlaceholdersArePutInEachArgumentOnce)
{
    // The two flags say whether the record is a converter or a program, and whether it decodes.
    // The output path is the same for all rows, given in the call below.
    struct Case { const char* templ; bool converter, decode; const char* in; QStringList expected; };
    // Width, height and the two resolutions, which fill %3 to %6 in this order. All four differ,
    // so a swapped pair would show in the "-s 2480x3508 -r 300,150" row.
    const TCodecNumbers numbers{2480, 3508, 300, 150};
    // The template is split into arguments first and the placeholders are filled in afterwards.
    // That is why "/t/a b.tif" stays one argument even where %1 has no quotes, and why the quotes
    // of the template itself disappear. No shell takes part: a semicolon, backticks or $(y) reach
    // the program as plain characters. Only one digit is read after the percent sign, so %10 is %1
    // followed by a 0.
    const Case cases[] = {
        {"conv %1 %2", true, false, "/t/a b.tif", {"conv", "/t/a b.tif", "/t/out.x"}},
        {"conv \"%1\" -o \"%2\"", true, false, "/t/a.tif", {"conv", "/t/a.tif", "-o", "/t/out.x"}},
        {"conv %1 %1", true, true, "/t/in", {"conv", "/t/in", "/t/in"}},
        {"conv -s %3x%4 -r %5,%6 %1", true, false, "/t/in", {"conv", "-s", "2480x3508", "-r", "300,150", "/t/in"}},
        {"conv %3 %1", true, true, "/t/in", {"conv", "%3", "/t/in"}},           // decoding: no numbers
        {"edit %1 %2 %3", false, false, "/t/in", {"edit", "/t/in", "%2", "%3"}}, // a program: the input only
        {"conv %10", true, false, "/t/in", {"conv", "/t/in0"}},
        {"conv %1 %2", true, false, "/t/%2 x.tif", {"conv", "/t/%2 x.tif", "/t/out.x"}},  // never scanned again
        {"conv %7 100% %", true, false, "/t/in", {"conv", "%7", "100%", "%"}},
        {"conv a;rm -rf b `x` $(y)", true, false, "/t/in", {"conv", "a;rm", "-rf", "b", "`x`", "$(y)"}},
        {"", true, false, "/t/in", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodecCommandArguments(c.templ, c.converter, c.decode, c.in, "/t/out.x", numbers), c.expected)
            << c.templ;
}

TEST(ExtCodec, RecordsCompareWithoutCommandsRequired)
{
    TExtCodecParamsData a, b;
    // The comparison ignores this flag, but the copy constructor below does carry it over. Equal
    // records can therefore still differ in it.
    b.CommandsRequired = true;
    EXPECT_TRUE(a.IsEqual(b));
    b.WorkFolder = "/tmp";
    EXPECT_FALSE(a.IsEqual(b));
    TExtCodecParamsData c(b);
    EXPECT_TRUE(c.IsEqual(b));
    EXPECT_TRUE(c.CommandsRequired);
    // Clear goes back to the defaults, not to zeros: quality 80, format 2, compression 1.
    c.Clear();
    EXPECT_EQ(c.JPEGQuality, 80);
    EXPECT_EQ(c.OriginalImageFormat, 2);
    EXPECT_EQ(c.TIFFCompression, 1);
    EXPECT_TRUE(c.WorkFolder.isEmpty());
}

TEST(ExtCodec, ConvertsThroughOpenJpegAndBack)
{
    testsupport::TempFolder folder;
    imaging::TImageData page;
    ASSERT_TRUE(imaging::NewImage(96, 64, imaging::ifR8G8B8, page));
    // One flat colour makes the way there and back easy to check. opj_compress is lossless when no
    // rate is asked for, so the pixel read at the end has to match exactly.
    page.Pixels.fill(qRgb(20, 140, 220));
    // The space in the name checks that the path reaches a real program as one argument.
    const QString transfer = folder.file("Img page.tif");
    ASSERT_TRUE(imaging::SaveImagesToFile(transfer, "tif", {{&page, 300, 300}}, {}));
    // Both programs are called by bare name, so the OpenJPEG tools have to be installed where this
    // test runs.
    const TExtCodecParamsData params = converter("opj_compress -i \"%1\" -o \"%2\"", "opj_decompress -i \"%1\" -o \"%2\"");
    ModalAnswerer answers;
    const QString encoded = folder.file("page.j2k");
    ASSERT_TRUE(RunExternalCodec(nullptr, params, transfer, encoded, false, 96, 64, 300, 300, false));
    const QString decoded = folder.file("back.tif");
    // Decoding uses no sizes or resolutions, hence the zeros. The last argument is false, so a
    // failure would give a message, which the next check prints.
    ASSERT_TRUE(RunExternalCodec(nullptr, params, encoded, decoded, true, 0, 0, 0, 0, false));
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join('|').toStdString();
    std::vector<imaging::TLoadedImage> loaded;
    ASSERT_TRUE(imaging::LoadImagesFromFile(decoded, loaded));
    EXPECT_EQ(loaded[0].Image.Width(), 96);
    EXPECT_EQ(loaded[0].Image.Pixels.pixel(10, 10), qRgb(20, 140, 220));
}

TEST(ExtCodec, FailingConvertersAreErrorsAndSilentOnesSayNothing)
{
    testsupport::TempFolder folder;
    const QString input = folder.file("in.tif");
    // The input only has to exist; none of the scripts reads it.
    QFile(input).open(QIODevice::WriteOnly);
    struct Case { QString command; QString reason; };
    // A nonzero exit code fails even though the script wrote a result, and exit code 0 fails when
    // the result is empty or was never written; those two share one message. For the program that
    // does not exist the reason is left empty, which every text contains, so only the beginning of
    // its message is checked.
    const Case cases[] = {
        {script(folder, "exit3.sh", "echo x > \"$2\"; exit 3"), "код завершення 3"},
        {script(folder, "empty.sh", ": > \"$2\""), "файл результату порожній"},
        {script(folder, "none.sh", "exit 0"), "файл результату порожній"},
        {folder.file("no-such-program"), ""},
    };
    for (const Case& c : cases) {
        const QString output = folder.file("out.j2k");
        // exit3.sh leaves a file with content behind. Removing it here keeps one case from finding
        // the result of another.
        QFile::remove(output);
        ModalAnswerer answers;
        EXPECT_FALSE(RunExternalCodec(nullptr, converter(c.command + " %1 %2"), input, output, false, 1, 1, 1, 1, false));
        ASSERT_EQ(answers.Texts().size(), 1) << c.command.toStdString();
        EXPECT_TRUE(answers.Texts()[0].startsWith("Помилка під час виклику зовнішнього кодера: ")) << answers.Texts()[0].toStdString();
        EXPECT_TRUE(answers.Texts()[0].contains(c.reason)) << answers.Texts()[0].toStdString();
        EXPECT_EQ(answers.Icons()[0], QMessageBox::Critical);
        ModalAnswerer quiet;
        // The true asks for silence. Only the message goes away: the call still returns false, so
        // a silent caller has to look at the result.
        EXPECT_FALSE(RunExternalCodec(nullptr, converter(c.command + " %1 %2"), input, output, false, 1, 1, 1, 1, true));
        EXPECT_TRUE(quiet.Texts().isEmpty());
    }
    // Without a command a converter is told even when silent.
    ModalAnswerer answers;
    EXPECT_FALSE(RunExternalCodec(nullptr, converter(""), input, folder.file("x"), false, 1, 1, 1, 1, true));
    EXPECT_EQ(answers.Texts(), QStringList{"Не визначено команду виклику зовнішнього кодера."});
}

TEST(ExtCodec, StopEndsTheProgramAndFails)
{
    testsupport::TempFolder folder;
    const QString marker = folder.file("finished");
    // The marker is written only if the script gets past its sleep, so its absence tells that the
    // program was stopped before its end.
    const QString slow = script(folder, "slow.sh", "sleep 30; touch \"" + marker + "\"");
    QTimer clicker;
    int clicks = 0;
    // RunExternalCodec returns only when the program has ended or was stopped, but events are
    // handled while it waits, so this timer fires inside the call. It has to be started first. The
    // window and the button are found by their object names; if either is renamed nothing is
    // clicked, and the call lasts the full 30 seconds.
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "CodecWaitWindow" && w->isVisible())
                if (auto* stop = w->findChild<QPushButton*>("AbortButton")) {
                    EXPECT_EQ(stop->text(), "Перервати");
                    ++clicks;
                    stop->click();
                }
    });
    clicker.start(100);
    ModalAnswerer answers;
    EXPECT_FALSE(RunExternalCodec(nullptr, converter(slow + " %1 %2"), folder.file("in"), folder.file("out"), false,
                                  1, 1, 1, 1, false));
    // The timer repeats, so a window that closes a little late may be clicked more than once.
    EXPECT_GE(clicks, 1);
    // A stop by the user is no error: the call fails without a message although it was not asked
    // to be silent.
    EXPECT_TRUE(answers.Texts().isEmpty());
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(ExtCodec, AProgramRunsItsCommandOrTheDesktopsApplication)
{
    testsupport::TempFolder folder;
    const QString document = folder.file("letter.odt");
    QFile(document).open(QIODevice::WriteOnly);
    const QString log = folder.file("log");
    // Both scripts append to the same log, so its final text shows which of them ran, in what
    // order and how often.
    const QString editor = script(folder, "editor.sh", "echo \"edit $1\" >> \"" + log + "\"");
    TExtCodecParamsData program;
    program.Kind = ckProgram;
    program.Extension = "odt";
    program.EncodeEditCommand = editor + " \"%1\"";
    ModalAnswerer answers;
    // A program gets the document alone. The output path is empty and no result file is expected,
    // unlike with a converter.
    ASSERT_TRUE(RunExternalCodec(nullptr, program, document, QString(), false, 0, 0, 0, 0, false));

    // Without a command: the desktop's default application for the type, waited for.
    const QString viewer = script(folder, "viewer.sh", "echo \"view $1\" >> \"" + log + "\"");
    QDir().mkpath(folder.file("data/applications"));
    QFile desktop(folder.file("data/applications/rz-viewer.desktop"));
    desktop.open(QIODevice::WriteOnly);
    // The document takes the place of %U. The log expects the plain path in $1, not a file URL.
    desktop.write(("[Desktop Entry]\nType=Application\nName=Viewer\nExec=" + viewer + " %U\n").toUtf8());
    desktop.close();
    QDir().mkpath(folder.file("config"));
    // The desktop's association list, read from the configuration folder set below. It ties the
    // type of .odt documents to the entry written above by the entry's file name, so the two names
    // have to agree.
    QFile list(folder.file("config/mimeapps.list"));
    list.open(QIODevice::WriteOnly);
    list.write("[Default Applications]\napplication/vnd.oasis.opendocument.text=rz-viewer.desktop\n");
    list.close();
    // The environment belongs to the whole process, so the old values are kept and put back below.
    // The checks in between are EXPECT: a failing ASSERT would leave the test before the restore.
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME"), oldData = qgetenv("XDG_DATA_HOME"),
                     oldDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_CONFIG_HOME", folder.file("config").toUtf8());
    qputenv("XDG_DATA_HOME", folder.file("data").toUtf8());
    qputenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share");   // the types, not our applications
    program.EncodeEditCommand.clear();
    EXPECT_TRUE(RunExternalCodec(nullptr, program, document, QString(), false, 0, 0, 0, 0, false));
    // No application belongs to this extension, so the call fails and gives the single message
    // checked below.
    program.Extension = "zzqq";
    EXPECT_FALSE(RunExternalCodec(nullptr, program, document, QString(), false, 0, 0, 0, 0, false));
    qputenv("XDG_CONFIG_HOME", oldConfig);
    qputenv("XDG_DATA_HOME", oldData);
    qputenv("XDG_DATA_DIRS", oldDirs);
    EXPECT_EQ(answers.Texts(), QStringList{"На комп’ютері відсутнє програмне забезпечення для роботи з обраним документом."});
    QFile logFile(log);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(logFile.readAll()), "edit " + document + "\nview " + document + "\n");
}
