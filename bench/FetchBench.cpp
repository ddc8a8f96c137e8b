// Fetches 100,000 rows of a 10-column table through TIBQuery and through a bare loop over the
// client's OO API, reading every column of every row in both, and prints both times and their
// ratio. The access layer is meant to cost at most 1.5 times the bare loop.
#include "BenchDatabase.h"
#include "BenchStart.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <firebird/Interface.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace Firebird;

namespace {

// Both loops address these columns by position, 0 for ID to 9 for FLAG, so a change of the order
// here has to be carried into the field indexes of each loop.
const char* const kSelect = "SELECT ID, I2, BI, D, N, S1, S2, DT, TS, FLAG FROM BENCH";
constexpr int kRows = 100000;

// What both loops compute from the rows, so neither can skip work.
struct Sink {
    // Takes the integer columns and N together; it is compared between the two loops, as chars is,
    // while real is not.
    int64_t sum = 0;
    double real = 0;
    qsizetype chars = 0;
};

// Reads the rows through the access layer. The field references are taken once after Open, so the
// loop pays for converting the values and not for looking the fields up by index.
Sink layerLoop(TIBDatabase& db)
{
    Sink sink;
    TIBTransaction tr(&db);
    TIBQuery q(&db, &tr);
    q.SetSQLText(QString::fromLatin1(kSelect));
    q.Open();
    TField& id = q.Fields(0);
    TField& i2 = q.Fields(1);
    TField& bi = q.Fields(2);
    TField& d = q.Fields(3);
    TField& n = q.Fields(4);
    TField& s1 = q.Fields(5);
    TField& s2 = q.Fields(6);
    TField& dt = q.Fields(7);
    TField& ts = q.Fields(8);
    TField& flag = q.Fields(9);
    for (; !q.Eof(); q.Next()) {
        sink.sum += id.AsInteger() + i2.AsInteger() + bi.AsInt64() + n.AsCurrency().Scaled() + flag.AsInteger();
        sink.real += d.AsFloat() + dt.AsDateTime() + ts.AsDateTime();
        sink.chars += s1.AsString().size() + s2.AsString().size();
    }
    tr.Commit();
    return sink;
}

// Copies the bytes out instead of casting the pointer, so a value may lie at an address that does
// not suit the alignment of T.
template <class T>
T at(const unsigned char* buffer, unsigned offset)
{
    T v;
    std::memcpy(&v, buffer + offset, sizeof v);
    return v;
}

// Does the same work as layerLoop on the client's raw message buffer. Each nullable column has a
// two-byte flag at its null offset, and a non-zero flag makes the column count as 0 or as an empty
// text. ThrowStatusWrapper turns a failed call into an FbException, which main prints.
Sink bareLoop(TIBDatabase& db)
{
    Sink sink;
    IMaster* master = platform::FirebirdMaster();
    IStatus* status = master->getStatus();
    ThrowStatusWrapper st(status);
    IAttachment* att = db.Attachment();
    ITransaction* tra = att->startTransaction(&st, 0, nullptr);
    // A length of 0 tells the client that the statement's text ends at its null character; 3 is
    // the SQL dialect.
    IStatement* stmt = att->prepare(&st, tra, 0, kSelect, 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* meta = stmt->getOutputMetadata(&st);
    unsigned off[10], nul[10];
    for (unsigned i = 0; i < 10; ++i) {
        off[i] = meta->getOffset(&st, i);
        nul[i] = meta->getNullOffset(&st, i);
    }
    // One buffer serves every row: each fetch overwrites it, and b stays valid because the vector
    // is not resized.
    std::vector<unsigned char> buffer(meta->getMessageLength(&st));
    IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
    const unsigned char* b = buffer.data();
    auto text = [&](int i) {
        if (at<int16_t>(b, nul[i]))
            return QString();
        // A VARCHAR lies in the message as a two-byte length followed by its bytes: at offset 40
        // with length 5, the text is bytes 42 to 46.
        const uint16_t len = at<uint16_t>(b, off[i]);
        return QString::fromUtf8(reinterpret_cast<const char*>(b + off[i] + 2), len);
    };
    // Firebird counts dates from 17 November 1858, AsDateTime from 30 December 1899, which is
    // 15018 days later. The 1st of January 2000 is stored as 51544 and becomes 36526.
    auto days = [&](int i) { return at<int16_t>(b, nul[i]) ? 0.0 : double(at<int32_t>(b, off[i]) - 15018); };
    while (rs->fetchNext(&st, buffer.data()) == IStatus::RESULT_OK) {
        // N's stored integer is multiplied by 100 to reach the units of Scaled() in layerLoop: a
        // stored 1234 adds 123400 in both sums.
        sink.sum += at<int32_t>(b, off[0]) + (at<int16_t>(b, nul[1]) ? 0 : at<int32_t>(b, off[1]))
                  + (at<int16_t>(b, nul[2]) ? 0 : at<int64_t>(b, off[2]))
                  + (at<int16_t>(b, nul[4]) ? 0 : at<int64_t>(b, off[4]) * 100)
                  + (at<int16_t>(b, nul[9]) ? 0 : at<int16_t>(b, off[9]));
        // A timestamp is a date followed by four bytes of time in ten-thousandths of a second,
        // 864000000 to a day, so a stored 432000000 adds 0.5, noon.
        sink.real += (at<int16_t>(b, nul[3]) ? 0 : at<double>(b, off[3])) + days(7)
                   + (at<int16_t>(b, nul[8]) ? 0 : days(8) + at<uint32_t>(b, off[8] + 4) / 864000000.0);
        sink.chars += text(5).size() + text(6).size();
    }
    // The cursor goes before its statement, and the statement before the transaction. A successful
    // close, free or commit also gives its interface up, so only the metadata needs a release.
    rs->close(&st);
    meta->release();
    stmt->free(&st);
    tra->commit(&st);
    status->dispose();
    return sink;
}

// Gives the shortest of the runs in milliseconds, the one least disturbed by other work; sink
// keeps the result of the last run.
template <class F>
double bestOf(int runs, F&& f, Sink& sink)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        sink = f();
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        BenchTableDatabase started(kRows);
        auto& [dir, db] = started;
        Sink layerSink, bareSink;
        // One warm-up pass each, so both read from the page cache.
        layerLoop(db);
        bareLoop(db);
        const double bare = bestOf(3, [&] { return bareLoop(db); }, bareSink);
        const double layer = bestOf(3, [&] { return layerLoop(db); }, layerSink);
        std::printf("rows: %d\n", kRows);
        std::printf("bare OO API loop: %.1f ms\n", bare);
        std::printf("TIBQuery:         %.1f ms\n", layer);
        std::printf("ratio:            %.2f (target at most 1.50)\n", layer / bare);
        // Differing values only print a warning: the exit code stays 0, and 1 is left for
        // exceptions.
        if (layerSink.sum != bareSink.sum || layerSink.chars != bareSink.chars)
            std::printf("warning: the two loops read different values\n");
        return 0;
    } catch (const EIBError& e) {
        std::fprintf(stderr, "%s\n", e.Message().toUtf8().constData());
    } catch (const FbException& e) {
        char buf[512];
        platform::FirebirdMaster()->getUtilInterface()->formatStatus(buf, sizeof buf, e.getStatus());
        std::fprintf(stderr, "%s\n", buf);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}
