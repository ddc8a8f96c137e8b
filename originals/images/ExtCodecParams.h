#pragma once
// An external codec: an outside program the user names by command templates, either a
// converter that encodes page images into a file type the system does not write itself and
// decodes them back, or a program that shows or edits documents of a file type
// (TExtCodecParamsData); and the routine that runs it (RunExternalCodec).
//
// A template is split into the program and its arguments first, as a command line is, and
// only then are the placeholders put in, each argument scanned once: "%1" the input file, "%2"
// the output file (converters), "%3" to "%6" the width, height and two resolutions (encoding
// only). A name put in is never scanned again, and no shell ever sees the line.
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "shell/Recorddata.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QWidget;

constexpr int32_t ckConverter = 0;
constexpr int32_t ckProgram = 1;

// Copied, cleared and compared as a record; every field but CommandsRequired is compared.
class TExtCodecParamsData : public TRecordData<TExtCodecParamsData, TBaseIdData> {
public:
    int32_t Kind = ckConverter;
    bool CommandsRequired = false;
    QString DecodeViewCommand;
    QString EncodeEditCommand;
    QString Extension;
    int32_t JPEGQuality = 80;
    bool JPEGProgressive = false;
    int32_t OriginalImageFormat = 2;   // 0 BMP, 1 JPEG, 2 TIFF
    int32_t TIFFCompression = 1;
    QString WorkFolder;

    TExtCodecParamsData() = default;
    TExtCodecParamsData(const TExtCodecParamsData& other) = default;
    TExtCodecParamsData& operator=(const TExtCodecParamsData& other)
    {
        Assign(other);
        return *this;
    }
    ~TExtCodecParamsData() override = default;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::Kind, &Record::DecodeViewCommand, &Record::EncodeEditCommand,
              &Record::Extension, &Record::JPEGQuality, &Record::JPEGProgressive, &Record::OriginalImageFormat,
              &Record::TIFFCompression, &Record::WorkFolder);
        Visit(a, b, f, NotCompared, &Record::CommandsRequired);
    }
};

// The numbers of "%3" to "%6".
struct TCodecNumbers {
    int Width = 0;
    int Height = 0;
    int XDpi = 0;
    int YDpi = 0;
};

// The program and arguments of a template with its placeholders put in.
QStringList CodecCommandArguments(const QString& commandTemplate, bool converter, bool decode,
                                  const QString& inputFile, const QString& outputFile,
                                  const TCodecNumbers& numbers);

// How the wait for the codec shows: its own waiting window, whose button stops the program, or
// nothing of its own while the caller's notice stands (an editor the user ends by closing it).
enum class TCodecWait { OwnWindow, CallersNotice };

// Runs the codec on the input file and waits for it, the windows repainted meanwhile. True when
// it ran to its end: for a converter also with exit code 0 and an output file that is not
// empty. Every failure is told over `owner` unless `silent`; a converter without a command is
// told even then.
bool RunExternalCodec(QWidget* owner, const TExtCodecParamsData& params, const QString& inputFile,
                      const QString& outputFile, bool decode, int number1, int number2, int number3,
                      int number4, bool silent, TCodecWait wait = TCodecWait::OwnWindow);
