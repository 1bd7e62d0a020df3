// Reads a million rows of ten columns into Qt values twice: through the
// program's database layer and through a bare loop over the Firebird client
// library. Prints the rows per second of each and their ratio (goal: ≤ 1.3).
#include "platform/Currency.h"
#include "platform/FbApi.h"
#include "platform/FbDatabase.h"
#include "platform/FbDateTime.h"
#include "platform/FbQuery.h"
#include "platform/FbTransaction.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

// Rows is both the number of rows inserted and the number each reader is expected to fetch. The
// rate is the fetched count divided by the elapsed seconds.
constexpr int Rows = 1000000;

const char* const Select =
    "SELECT ID, KCODE, NAME, AMOUNT, DEBIT, QTY, RATE, D, TS, FLAG FROM BENCH";

// What a reader makes of one row; summed so that nothing is optimised away.
struct Sink {
    // Both readers add into their own Sink. main compares the two totals, so they must apply the
    // same conversions to every column.
    qint64 sum = 0;
    void take(int id, const QString& code, const QString& name, Currency a, Currency b, qint64 qty, double rate,
              const QDate& d, const QDateTime& ts, int flag) {
        // rate is truncated to an integer before it is added.
        sum += id + code.size() + name.size() + a.units() + b.units() + qty + qint64(rate) + d.day() +
               ts.time().second() + flag;
    }
};

// Writes the table's DDL next to the database path and runs the project's creation script with the
// database path and the SQL file. It returns true only when the script finishes, with no timeout,
// and exits with code 0. The script's error output goes to this process's stderr.
bool createDatabase(const QString& path) {
    const QString sqlFile = QFileInfo(path).dir().filePath("bench.sql");
    QFile sql(sqlFile);
    if (!sql.open(QIODevice::WriteOnly)) return false;
    sql.write(
        "CREATE TABLE BENCH (ID INTEGER NOT NULL, KCODE VARCHAR(6), NAME VARCHAR(30), AMOUNT NUMERIC(18,4),\n"
        "  DEBIT NUMERIC(18,4), QTY BIGINT, RATE DOUBLE PRECISION, D DATE, TS TIMESTAMP, FLAG SMALLINT);\n");
    sql.close();
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start("bash", {QDir(MARVEX_SOURCE_DIR).filePath("scripts/create-database.sh"), path, sqlFile});
    return p.waitForFinished(-1) && p.exitCode() == 0;
}

// One EXECUTE BLOCK generates all Rows rows on the server in a single statement and transaction,
// so no rows cross the client connection while filling. For example, I = 7 gives KCODE 'K7' and
// FLAG 1.
void fill(FbDatabase& db) {
    FbTransaction t(&db);
    t.startTransaction();
    FbQuery q(&db, &t);
    q.setParamCheck(false);
    q.setSql(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
        "WHILE (I < %1) DO BEGIN "
        "INSERT INTO BENCH VALUES (:I, 'K' || MOD(:I, 1000), 'Account name number ' || :I, "
        ":I * 1.2345, -:I / 7.0, :I * 1000, :I / 3.0, DATEADD(MOD(:I, 3650) DAY TO DATE '2020-01-01'), "
        "DATEADD(:I SECOND TO TIMESTAMP '2020-01-01 00:00:00'), MOD(:I, 2)); "
        "I = I + 1; END END").arg(Rows));
    q.execSQL();
    t.commit();
}

double viaLayer(FbDatabase& db, Sink& sink) {
    // A snapshot transaction, matching the concurrency isolation of the bare loop's transaction.
    FbTransaction t(&db, FbTransactionOptions::snapshot());
    t.startTransaction();
    FbQuery q(&db, &t);
    q.setSql(QString::fromLatin1(Select));
    QElapsedTimer timer;
    // The timer starts before open, as the bare loop's starts before prepare, so both timings
    // cover preparing, executing and fetching.
    timer.start();
    q.open();
    // Field references are taken once after open and read again after each next(), so the loop
    // does no per-row lookup by index.
    FbField& id = q.field(0);
    FbField& code = q.field(1);
    FbField& name = q.field(2);
    FbField& amount = q.field(3);
    FbField& debit = q.field(4);
    FbField& qty = q.field(5);
    FbField& rate = q.field(6);
    FbField& d = q.field(7);
    FbField& ts = q.field(8);
    FbField& flag = q.field(9);
    int rows = 0;
    for (; !q.eof(); q.next(), ++rows)
        sink.take(id.asInteger(), code.asString(), name.asString(), amount.asCurrency(), debit.asCurrency(),
                  qty.asInt64(), rate.asDouble(), d.asDate(), ts.asDateTime(), flag.asInteger());
    // Time is taken before commit, so the commit cost stays out of the rate.
    const double seconds = timer.nsecsElapsed() / 1e9;
    t.commit();
    return rows / seconds;
}

// Copies the bytes, so columns at any offset in the message buffer can be read without relying on
// their alignment.
template <typename T>
T load(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

double viaBareLoop(FbDatabase& db, Sink& sink) {
    using namespace Firebird;
    FbStatus st;
    IAttachment* att = db.handle();
    // Concurrency isolation with nowait. The parameter block is built from the client library's
    // named constants.
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_nowait};
    ITransaction* tra = att->startTransaction(st.w(), sizeof tpb, tpb);
    st.check();
    QElapsedTimer timer;
    timer.start();
    // Dialect 3 is requested, and the statement's output metadata becomes the message format, so
    // the buffer layout is the server's own.
    IStatement* stmt = att->prepare(st.w(), tra, 0, Select, 3, IStatement::PREPARE_PREFETCH_METADATA);
    st.check();
    IMessageMetadata* meta = stmt->getOutputMetadata(st.w());
    std::vector<unsigned char> row(meta->getMessageLength(st.w()));
    // Data and null-indicator offsets of the ten columns are read once before fetching.
    unsigned off[10], nul[10];
    for (unsigned i = 0; i < 10; ++i) {
        off[i] = meta->getOffset(st.w(), i);
        nul[i] = meta->getNullOffset(st.w(), i);
    }
    IResultSet* rs = stmt->openCursor(st.w(), tra, nullptr, nullptr, meta, 0);
    st.check();
    const unsigned char* b = row.data();
    auto isNull = [&](int i) { return load<short>(b + nul[i]) != 0; };
    // A VARCHAR in the message is a two-byte length followed by its bytes.
    auto text = [&](int i) {
        return isNull(i) ? QString()
                         : QString::fromLatin1(reinterpret_cast<const char*>(b + off[i] + 2), load<unsigned short>(b + off[i]));
    };
    int rows = 0;
    // fetchNext overwrites the same buffer for each row. The loop ends on any result other than
    // RESULT_OK, so the status is checked after the loop to tell an error from the end of data.
    while (rs->fetchNext(st.w(), row.data()) == IStatus::RESULT_OK) {
        ++rows;
        const QDate d = isNull(7) ? QDate() : FbDateTime::fromServerDate(load<int>(b + off[7]));
        // A TIMESTAMP holds its date as a 4-byte int followed by its time at offset + 4.
        const QDateTime ts = isNull(8) ? QDateTime()
                                       : QDateTime(FbDateTime::fromServerDate(load<int>(b + off[8])),
                                                   FbDateTime::fromServerTime(load<unsigned>(b + off[8] + 4)));
        sink.take(isNull(0) ? 0 : load<int>(b + off[0]), text(1), text(2),
                  Currency::fromUnits(isNull(3) ? 0 : load<qint64>(b + off[3])),
                  Currency::fromUnits(isNull(4) ? 0 : load<qint64>(b + off[4])), isNull(5) ? 0 : load<qint64>(b + off[5]),
                  isNull(6) ? 0 : load<double>(b + off[6]), d, ts, isNull(9) ? 0 : load<short>(b + off[9]));
    }
    st.check();
    const double seconds = timer.nsecsElapsed() / 1e9;
    rs->close(st.w());
    meta->release();
    stmt->free(st.w());
    tra->commit(st.w());
    st.check();
    return rows / seconds;
}

}  // namespace

// The temporary directory and its database are removed when dir goes out of scope.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.fdb");
    if (!dir.isValid() || !createDatabase(path)) {
        std::fprintf(stderr, "bench_fetch: cannot create the database\n");
        return 1;
    }
    try {
        FbDatabase db;
        db.setDatabaseName(path);
        db.params() = QStringList{"user_name=" + qEnvironmentVariable("MARVEX_DB_USER", "AMBREL"),
                                  "lc_ctype=SJIS_0208"};
        db.open();
        QElapsedTimer fillTimer;
        fillTimer.start();
        fill(db);
        std::printf("filled %d rows in %.1f s\n", Rows, fillTimer.elapsed() / 1000.0);

        // Alternating runs; the best of each counts, so a cold cache hurts neither.
        Sink layerSink, bareSink;
        double layer = 0, bare = 0;
        // Each sink receives three full runs, so the two sums match when every row was converted
        // alike.
        for (int run = 0; run < 3; ++run) {
            bare = std::max(bare, viaBareLoop(db, bareSink));
            layer = std::max(layer, viaLayer(db, layerSink));
        }
        if (layerSink.sum != bareSink.sum) {
            std::fprintf(stderr, "bench_fetch: the two readers disagree\n");
            return 1;
        }
        std::printf("bare client loop: %.0f rows/s\n", bare);
        std::printf("database layer:   %.0f rows/s\n", layer);
        // A ratio above 1 means the database layer is slower than the bare loop.
        std::printf("ratio (bare / layer): %.3f (goal <= 1.3)\n", bare / layer);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_fetch: %s\n", e.what());
        return 1;
    }
    return 0;
}
