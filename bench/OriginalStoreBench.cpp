// The originals' store: a 50 MB file original stored (compressed into its blob) and read back
// (unpacked into a file) through the store's own routines, against a bare zlib and blob loop on
// the same bytes at the same zlib level (target: within 1.5 times), with the peak resident memory
// each adds (target: flat, far below the file's size); and an image original of 20 A4 JPEG pages
// written as one PDF through the store against the bare writer loop (the same blobs read,
// unpacked and decoded, each page drawn by the PDF writer; target: within 1.5 times).
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_original_store
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "FirstScreenBench.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "originals/images/ImagePdfPage.h"
#include "originals/store/Originalexport.h"
#include "originals/store/Originalfiles.h"
#include "originals/store/Originallibrary.h"
#include "originals/store/Originalstreams.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBDatabase.h"
#include "platform/IBError.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "platform/imaging/ImageFiles.h"
#include "platform/pdf/ImagePdfDocument.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <firebird/Interface.h>
#include <zlib.h>

#include <cstdio>
#include <vector>

using namespace Firebird;

namespace {

constexpr qint64 kFileSize = 50 * 1024 * 1024;
constexpr int kPages = 20;
// The unit of the bare loops: how much is read from the file at once, and the size of zlib's
// output buffer.
constexpr int kChunk = 65536;
const int kRuns = BenchRuns(3);

// A document of words and numbers: it compresses about as office files do.
void writeDocument(const QString& fileName)
{
    static const char* words[] = {"звернення ", "громадянина ", "щодо ", "ремонту ", "дороги ", "вулиці ", "№ ",
                                  "від ", "року ", "просимо ", "розглянути ", "питання "};
    QFile file(fileName);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray block;
    // A fixed seed makes the same bytes on each run, so figures of different runs can be compared.
    // It must not be zero: the shifts and xors below would then give zero for ever.
    quint32 x = 2463534242u;
    while (file.size() < kFileSize) {
        block.clear();
        // A block ends a little past kChunk, because whole words are added until the limit is
        // reached.
        while (block.size() < kChunk) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            block += words[x % 12];
            if (x % 5 == 0)
                block += QByteArray::number(x % 100000) + ' ';
        }
        // The last block is cut so that the file has exactly kFileSize bytes, the size main
        // expects of the file read back.
        file.write(block.constData(), std::min<qint64>(block.size(), kFileSize - file.size()));
    }
}

// Runs one statement in a transaction of its own and gives the first column of its first row as a
// number. It serves inserts with RETURNING too: the commit makes the new row visible to the
// transactions started later. The statement must yield a row, and the value is taken before the
// cursor closes.
int scalar(TIBDatabase& db, const QString& sql)
{
    TIBTransaction tr(&db);
    tr.StartTransaction();
    TIBSQL s(&db, &tr);
    s.SetSQLText(sql);
    s.ExecQuery();
    const int value = s.Fields(0).AsInteger();
    s.Close();
    tr.Commit();
    return value;
}

struct Figures {
    double ms = 0;
    long peakKb = 0;
};

// Resets the peak first, so that an earlier phase's peak is not charged to this one, and reports
// how far the peak rose above the memory held at the start. The braces evaluate left to right, so
// the clock is read before the memory query. An exception from the body passes through and gives
// no figures.
template <class F> Figures measure(F&& f)
{
    ResetPeakResident();
    const long before = ResidentKb();
    QElapsedTimer t;
    t.start();
    f();
    return {double(t.nsecsElapsed()) / 1e6, PeakResidentKb() - before};
}

// The bare loops on the engine's own blob calls.
struct Raw {
    IStatus* status = platform::FirebirdMaster()->getStatus();
    // Turns an engine error into an exception, which is why the blob calls below don't check for
    // failure. It wraps the status above and so must be declared after it.
    ThrowStatusWrapper st{status};
    ~Raw() { status->dispose(); }
};

// Writes what bareRead expects: one zlib stream holding an eight-byte length and then the file's
// bytes. The blob is filled first and only then handed to the procedure by its id, all in one
// transaction. The caller passes the store's own level, since another one would make the
// comparison meaningless.
void bareStore(TIBDatabase& db, const QString& fileName, int originalId, int level)
{
    TIBTransaction tr(&db);
    tr.StartTransaction();
    Raw raw;
    ISC_QUAD id{};
    // The engine fills in id here. Until a row refers to it, the blob is temporary and bound to
    // this transaction, so the insert below has to use the same one.
    IBlob* blob = db.Attachment()->createBlob(&raw.st, tr.Handle(), &id, 0, nullptr);
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    z_stream z{};
    // 15 window bits mean a stream with the zlib header and trailer, the form inflateInit in
    // bareRead reads.
    deflateInit2(&z, level, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY);
    std::vector<unsigned char> in(kChunk), out(kChunk);
    uLong crc = crc32(0L, Z_NULL, 0);
    // Repeats deflate while it fills the whole output buffer, since more may then be waiting; room
    // left over means the input is used up. A call may produce nothing, and then no segment is
    // written. A full buffer of 65536 bytes goes out as segments of 32767, 32767 and 2, so none is
    // larger than bareRead's input buffer.
    const auto pump = [&](int flush) {
        do {
            z.next_out = out.data();
            z.avail_out = kChunk;
            deflate(&z, flush);
            const unsigned produced = kChunk - z.avail_out;
            for (unsigned pos = 0; pos < produced; pos += 32767)
                blob->putSegment(&raw.st, std::min(32767u, produced - pos), out.data() + pos);
        } while (z.avail_out == 0);
    };
    quint64 size = quint64(file.size());
    // The length goes lowest byte first: 52428800 is 0x03200000 and becomes 00 00 20 03 00 00 00
    // 00. It passes through deflate like the data but stays out of the checksum.
    unsigned char length[8];
    for (int i = 0; i < 8; ++i)
        length[i] = (size >> (8 * i)) & 0xFF;
    z.next_in = length;
    z.avail_in = 8;
    pump(Z_NO_FLUSH);
    // Ends at zero, the end of the file, and at a negative result, a failed read.
    for (qint64 got; (got = file.read(reinterpret_cast<char*>(in.data()), kChunk)) > 0;) {
        crc = crc32(crc, in.data(), uInt(got));
        z.next_in = in.data();
        z.avail_in = uInt(got);
        pump(Z_NO_FLUSH);
    }
    // Pushes out what deflate still holds and writes the trailer; without it the stream would have
    // no end.
    pump(Z_FINISH);
    deflateEnd(&z);
    // The blob has to be complete and closed before a row takes its id.
    blob->close(&raw.st);
    TIBSQL s(&db, &tr);
    s.SetSQLText(QStringLiteral("EXECUTE PROCEDURE ORIG$INSDOCUMENTORIGINALELEMENT(:O,NULL,NULL,0,1,:DATA,NULL,"
                                "CURRENT_TIMESTAMP,:CHECKSUM,:FILESIZE)"));
    s.ParamByName(QStringLiteral("O")).SetAsInteger(originalId);
    s.ParamByName(QStringLiteral("DATA")).SetAsBlobId(QByteArray(reinterpret_cast<const char*>(&id), sizeof id));
    // The checksum is unsigned in zlib but stored in a signed column, so the same 32 bits are
    // reinterpreted: 0xFFFFFFFF becomes -1.
    s.ParamByName(QStringLiteral("CHECKSUM")).SetAsInteger(int(std::int32_t(std::uint32_t(crc))));
    s.ParamByName(QStringLiteral("FILESIZE")).SetAsInt64(qint64(size));
    s.ExecQuery();
    tr.Commit();
}

// The reverse of bareStore: finds the element's blob, unpacks it segment by segment and writes the
// bytes after the length word. Only the first row is read, which is enough for an original stored
// as one element.
void bareRead(TIBDatabase& db, int originalId, const QString& target)
{
    TIBTransaction tr(&db);
    tr.Params() = {QStringLiteral("read"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                   QStringLiteral("nowait")};
    tr.StartTransaction();
    TIBSQL s(&db, &tr);
    s.SetSQLText(QStringLiteral("SELECT D.DOC_ORIGINAL_DATA FROM DOCUMENT_ORIGINAL_ELEMENTS E JOIN DOCUMENT_ORIGINAL_DATA "
                                "D ON D.DOC_ORIGINAL_ELEMENT_ID=E.DOC_ORIGINAL_ELEMENT_ID WHERE E.DOC_ORIGINAL_ID=%1")
                     .arg(originalId));
    s.ExecQuery();
    // Copied out before the cursor closes. The transaction stays open, because the blob is opened
    // and read within it.
    const QByteArray blobId = s.Fields(0).BlobId();
    s.Close();
    Raw raw;
    ISC_QUAD id;
    // The id comes as plain bytes; copying them avoids reading an ISC_QUAD through a pointer of
    // another type or alignment.
    std::memcpy(&id, blobId.constData(), sizeof id);
    IBlob* blob = db.Attachment()->openBlob(&raw.st, tr.Handle(), &id, 0, nullptr);
    QFile file(target);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    z_stream z{};
    inflateInit(&z);
    std::vector<unsigned char> in(32767), out(kChunk);
    uLong crc = crc32(0L, Z_NULL, 0);
    bool header = true;
    for (;;) {
        unsigned got = 0;
        // Only the end of the blob stops the loop. A segment that came in part is handled like a
        // whole one, as zlib doesn't care where its input is cut.
        if (blob->getSegment(&raw.st, unsigned(in.size()), in.data(), &got) == IStatus::RESULT_NO_DATA)
            break;
        z.next_in = in.data();
        z.avail_in = got;
        // One segment may unpack into several output buffers, so inflate is called until the
        // segment is used up or the stream ends.
        while (z.avail_in > 0) {
            z.next_out = out.data();
            z.avail_out = kChunk;
            const int rc = inflate(&z, Z_NO_FLUSH);
            unsigned char* data = out.data();
            unsigned produced = kChunk - z.avail_out;
            if (header && produced >= 8) {   // the length word
                // Steps over the eight length bytes bareStore put first, so they reach neither the
                // checksum nor the file: a full first buffer of 65536 bytes leaves 65528 to write.
                data += 8;
                produced -= 8;
                header = false;
            }
            crc = crc32(crc, data, produced);
            file.write(reinterpret_cast<const char*>(data), produced);
            if (rc == Z_STREAM_END)
                break;
        }
    }
    inflateEnd(&z);
    blob->close(&raw.st);
    tr.Commit();
}

// The bare writer loop of the image original: the stored pages read, unpacked and decoded, each
// drawn on its page by the PDF writer.
void barePdf(TIBDatabase& db, int originalId, const QString& target)
{
    TIBTransaction tr(&db);
    tr.StartTransaction();
    TIBSQL s(&db, &tr);
    s.SetSQLText(QStringLiteral("SELECT D.DOC_ORIGINAL_DATA FROM DOCUMENT_ORIGINAL_ELEMENTS E JOIN DOCUMENT_ORIGINAL_DATA "
                                "D ON D.DOC_ORIGINAL_ELEMENT_ID=E.DOC_ORIGINAL_ELEMENT_ID WHERE E.DOC_ORIGINAL_ID=%1 "
                                "ORDER BY E.DOC_ORIGINAL_ELEMENT_ORDER")
                     .arg(originalId));
    QFile file(target);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    pdf::TImagePdfDocument document(file);
    document.Resolution = PdfScreenResolution();
    document.BeginDoc();
    bool first = true;
    // The query sorts by element order, so the rows arrive in page order.
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        QByteArray stored = s.Fields(0).AsBytes();
        // The buffer works on the array itself without a copy, so the array must outlive it.
        QBuffer blob(&stored);
        blob.open(QIODevice::ReadOnly);
        QBuffer bytes;
        bytes.open(QIODevice::ReadWrite);
        DecompressOriginalStream(blob, bytes);
        std::vector<imaging::TLoadedImage> pages;
        imaging::LoadImagesFromMemory(bytes.data(), pages, nullptr, true);
        const imaging::TLoadedImage& page = pages.front();
        // BeginDoc has already opened the first page; a NewPage for the first image would leave a
        // blank one in front.
        if (!first)
            document.NewPage();
        first = false;
        // Pixels become millimetres through the image's own resolution: 2480 by 3508 at 300 ppi
        // gives about 210 by 297, an A4 sheet. A resolution of zero has no meaning here.
        const double w = page.Image.Width() * 25.4 / page.XDpi, h = page.Image.Height() * 25.4 / page.YDpi;
        // Back from millimetres to the document's units, rounded up so that the page is never
        // smaller than the image: at 96 units an inch, 2480 pixels at 300 ppi are 793.6 and become
        // 794.
        document.SetPageWidth(int(std::ceil(w * document.Resolution / 25.4)));
        document.SetPageHeight(int(std::ceil(h * document.Resolution / 25.4)));
        document.DrawImage(QRect(0, 0, document.PageWidth(), document.PageHeight()), page.Image);
    }
    document.EndDoc();
    s.Close();
    tr.Commit();
}

// Prints only, and a missed target doesn't change the exit code. 150 ms against 120 is a ratio of
// 1.25 and met; 180 against 100 is 1.80 and not met.
void verdict(const char* what, double ours, double bare)
{
    std::printf("%-34s %8.0f ms   bare loop %8.0f ms   ratio %.2f (target at most 1.5) %s\n", what, ours, bare,
                ours / bare, ours / bare <= 1.5 ? "met" : "NOT MET");
}

// Flat means less than a tenth of the file, here 5120 of 51200 KB. The bare loop's figure is shown
// for comparison and takes no part in the judgement.
void memoryVerdict(const char* what, long ours, long bare)
{
    std::printf("%-34s peak memory added %+ld KB (bare loop %+ld KB; the file is %lld KB) %s\n", what, ours, bare,
                kFileSize / 1024, ours < kFileSize / 1024 / 10 ? "flat" : "NOT FLAT");
}

} // namespace

// The work runs inside RunSchemaBench, which hands over the directory, database and session. The
// file original comes first, then the image original, both hanging on the one appeal inserted at
// the start. A store or read that reports failure throws, so no ratio is printed for work that
// wasn't done.
int main(int argc, char** argv)
{
    return RunSchemaBench(argc, argv, "originals.fdb", [&](SchemaBenchRun& run) {
        auto& [dir, path, db, session] = run;
        // Appeal 1 in journal 1 is the document that newOriginal attaches its originals to by
        // DATA_ID 1.
        FillBenchRows(db, {{1, BenchJournal(1, "Б", "Журнал") +
                                   QStringLiteral("INSERT INTO RORADOZURO (COMPLAINT_ID, REG_JOURNAL_ID, COMPLAINT_DATE, "
                                              "COMPLAINT_NUM, DECLARANT_NAME) "
                                              "VALUES (1, 1, TIMESTAMP '2027-01-01 08:00', 1, 'Прізвище Ім''я');")}});
        // The sort puts a default format first, and scalar takes just that row.
        const int fileFormat = scalar(db, QStringLiteral("SELECT FIRST 1 DOC_ORIGINAL_FORMAT_ID FROM DOC_ORIGINAL_FORMATS "
                                                         "WHERE DOC_ORIGINAL_FORMAT_TYPE = 1 ORDER BY DEFAULT_FORMAT DESC"));
        const int imageFormat = scalar(db, QStringLiteral("SELECT FIRST 1 DOC_ORIGINAL_FORMAT_ID FROM DOC_ORIGINAL_FORMATS "
                                                          "WHERE DOC_ORIGINAL_FORMAT_TYPE = 0 AND DOC_ORIGINAL_FORMAT_SUBTYPE "
                                                          "= 1 ORDER BY DEFAULT_FORMAT DESC"));
        // Adds an original without elements and gives its id, already committed, so the measured
        // transactions can see it. The name is put into the SQL text as it is and so must contain
        // no apostrophe.
        const auto newOriginal = [&](int format, const char* name) {
            return scalar(db, QStringLiteral("INSERT INTO DOCUMENT_ORIGINALS (DOC_KIND, DATA_ID, DOC_ORIGINAL_NAME, "
                                             "DOC_ORIGINAL_FORMAT_ID, DOC_ORIGINAL_OWNER) VALUES (0, 1, '%1', %2, 1) "
                                             "RETURNING DOC_ORIGINAL_ID")
                                  .arg(QString::fromUtf8(name))
                                  .arg(format));
        };

        const QString source = dir.filePath(QStringLiteral("document.bin"));
        writeDocument(source);
        TDocOriginalFormatData format;
        format.Id = Variant(fileFormat);
        format.FormatType = 1;
        format.Compression = 1;
        // The zlib level the store itself derives from this compression setting; the bare loop
        // gets the same one.
        const int level = OriginalCompressionLevel(format.Compression);
        std::printf("a file original of %lld MB of office text, zlib level %d; %d runs, the best taken\n",
                    kFileSize / 1024 / 1024, level, kRuns);

        QList<double> store, read, bareStores, bareReads;
        long storePeak = 0, readPeak = 0, bareStorePeak = 0, bareReadPeak = 0;
        // Each run makes new originals for both sides, so a store always meets an empty one. The
        // counter hides the callback's parameter of the same name.
        for (int run = 0; run < kRuns; ++run) {
            TDocOriginalData original;
            original.Id = Variant(newOriginal(fileFormat, "Файл"));
            // Created outside the measured part but started and committed inside it, because
            // bareStore and bareRead also start and commit within their time.
            TIBTransaction tr(&db);
            TEXIBQuery work(&db, false, &tr);
            const TOriginalWork unit{nullptr, nullptr, &work, 0};
            const Figures stored = measure([&] {
                tr.StartTransaction();
                if (!InsertFileElement(unit, original, format, source))
                    throw Exception(QStringLiteral("the file was not stored"));
                tr.Commit();
            });
            const QString target = dir.filePath(QStringLiteral("read.bin"));
            const Figures readBack = measure([&] {
                tr.StartTransaction();
                QFile out(target);
                out.open(QIODevice::WriteOnly | QIODevice::Truncate);
                if (!WriteDocOriginal(nullptr, nullptr, &work, original, format, out, 0, QString(), true))
                    throw Exception(QStringLiteral("the file was not read"));
                // Closed within the measured time, so that flushing the last bytes counts, as it
                // does in bareRead, where the file closes on return.
                out.close();
                tr.Commit();
            });
            // Checked after the clock has stopped. It catches a short or long file, not a change
            // in the bytes.
            if (QFileInfo(target).size() != kFileSize)
                throw Exception(QStringLiteral("the file read back has another size"));
            const int bareOriginal = newOriginal(fileFormat, "Файл");
            const Figures bareStored = measure([&] { bareStore(db, source, bareOriginal, level); });
            const Figures bareReadBack = measure([&] { bareRead(db, bareOriginal, dir.filePath(QStringLiteral("bare.bin"))); });
            // Times are gathered so that the best run can be picked, which leaves out disturbed
            // ones; for memory the worst run is kept, since one high peak is enough to break the
            // target.
            store << stored.ms;
            read << readBack.ms;
            bareStores << bareStored.ms;
            bareReads << bareReadBack.ms;
            storePeak = std::max(storePeak, stored.peakKb);
            readPeak = std::max(readPeak, readBack.peakKb);
            bareStorePeak = std::max(bareStorePeak, bareStored.peakKb);
            bareReadPeak = std::max(bareReadPeak, bareReadBack.peakKb);
        }
        verdict("file original stored", Best(store), Best(bareStores));
        // The empty label lines this row up under the timing it belongs to.
        memoryVerdict("", storePeak, bareStorePeak);
        verdict("file original read into a file", Best(read), Best(bareReads));
        memoryVerdict("", readPeak, bareReadPeak);

        // An image original of A4 colour pages at 300 ppi, stored as JPEG as the viewer stores them.
        const int imageOriginal = newOriginal(imageFormat, "Сторінки");
        {
            imaging::TImageData page;
            imaging::NewImage(2480, 3508, imaging::ifR8G8B8, page);
            for (int y = 0; y < page.Height(); ++y) {
                uchar* line = page.Pixels.scanLine(y);
                for (int x = 0; x < page.Width() * 3; ++x)
                    line[x] = (y / 40) % 3 == 0 && ((x * 7 + y * 3) % 23) < 9 ? uchar(30 + (x + y) % 40)
                                                                             : uchar(235 + (x ^ y) % 20);
            }
            QBuffer jpeg;
            jpeg.open(QIODevice::ReadWrite);
            imaging::TSaveOptions options;
            options.JpegQuality = 80;
            imaging::SaveImagesToStream(jpeg, QStringLiteral("jpg"), {{&page, 300, 300}}, options);
            QBuffer blob;
            blob.open(QIODevice::ReadWrite);
            // The page is encoded and packed once; the same blob and checksum then serve all the
            // pages.
            const std::int32_t checksum = CompressOriginalStream(jpeg, blob, 0);
            TIBTransaction tr(&db);
            tr.StartTransaction();
            TIBSQL s(&db, &tr);
            s.SetSQLText(QStringLiteral("EXECUTE PROCEDURE ORIG$INSDOCUMENTORIGINALELEMENT(:O,NULL,:ORD,7,1,:DATA,NULL,"
                                        "CURRENT_TIMESTAMP,:CHECKSUM,:SIZE)"));
            // One statement is run again with new parameters for each page. The order starts at 1
            // and is what barePdf sorts by.
            for (int i = 0; i < kPages; ++i) {
                s.ParamByName(QStringLiteral("O")).SetAsInteger(imageOriginal);
                s.ParamByName(QStringLiteral("ORD")).SetAsInteger(i + 1);
                s.ParamByName(QStringLiteral("DATA")).SetAsBytes(blob.data());
                s.ParamByName(QStringLiteral("CHECKSUM")).SetAsInteger(checksum);
                // The size of the JPEG before packing, just as bareStore gives the size of the
                // unpacked file.
                s.ParamByName(QStringLiteral("SIZE")).SetAsInt64(jpeg.size());
                s.ExecQuery();
            }
            tr.Commit();
        }
        TDocOriginalData images;
        images.Id = Variant(imageOriginal);
        images.Name = QStringLiteral("Сторінки");
        TDocOriginalFormatData imageStore;
        imageStore.Id = Variant(imageFormat);
        // Type and subtype repeat the conditions of the query that picked imageFormat, so this
        // description agrees with the row in the database.
        imageStore.FormatType = 0;
        imageStore.SubType = 1;
        QList<double> pdfs, barePdfs;
        for (int run = 0; run < kRuns; ++run) {
            TIBTransaction tr(&db);
            TEXIBQuery work(&db, false, &tr);
            const QString target = dir.filePath(QStringLiteral("pages.pdf"));
            // Only the time is kept, as no memory target is set for the PDF. The call is the one
            // that read the file original back; here the format describes pages, and the output is
            // a PDF.
            pdfs << measure([&] {
                        tr.StartTransaction();
                        QFile out(target);
                        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
                        if (!WriteDocOriginal(nullptr, nullptr, &work, images, imageStore, out, 0, OriginalProducerText(),
                                              true))
                            throw Exception(QStringLiteral("the PDF was not written"));
                        tr.Commit();
                    }).ms;
            barePdfs << measure([&] { barePdf(db, imageOriginal, dir.filePath(QStringLiteral("bare.pdf"))); }).ms;
        }
        std::printf("an image original of %d A4 colour pages at 300 ppi, stored as JPEG\n", kPages);
        verdict("pages written as one PDF", Best(pdfs), Best(barePdfs));
        return 0;
    });
}
