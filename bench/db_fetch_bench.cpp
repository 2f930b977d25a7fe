// Fetches 100,000 rows of a ten-column table through the cursor interface of the Oracle back
// end (on the stand-in client over SQLite) and, for comparison, straight through SQLite.
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "db/SQLAccess.h"
#include "db/ZTDb.h"
#include "db/oracle/Ora9DB.h"
#include "platform/sys/Settings.h"

#include "median_ratio.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <dlfcn.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Times the same select on one temporary database through two paths, the cursor and SQLite's own
// calls. The first benchmark to run builds the database, outside its timed loop. Each iteration
// then compiles the select, reads every row and adds all ten values into a sum, so both sides do
// matching work. The reporter keeps the time of each side, and main prints their ratio after the
// runs.
constexpr int kRows = 100000;
// The fetch loops rely on this column order: 0 to 4 are integers, 5 to 9 are texts. k is SQLite's
// integer primary key, so ordering by it needs no separate sort.
const char *const kSelect = "select k, a1, a2, a3, a4, t1, t2, t3, t4, t5 from bench order by k";

class QuietHandler : public SubErrHand {
public:
    int32_t LookupText(int32_t, ZTString &out) override {
        out = "";
        return 1;
    }
    int32_t WriteLog(const ZTWString &) override { return 0; }
    int32_t WriteLogA(const ZTString &) override { return 0; }
};

// One database file with the table, made once for every benchmark.
struct BenchDatabase {
    std::string dir;
    std::string file;
    // Becomes true only when the final commit succeeds; each early return in the constructor
    // leaves it false, and the benchmarks then skip with an error.
    bool ok = false;

    BenchDatabase() {
        // mkdtemp writes the folder's name over the X's, so this has to be a writable array.
        char folder[] = "/tmp/vesk-bench-XXXXXX";
        if (!mkdtemp(folder))
            return;
        dir = folder;
        file = dir + "/bench.db";
        const std::string lib = std::string(VESK_OCI_DIR) + "/liboci.so";
        void *handle = dlopen(lib.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        using CreateFn = int32_t (*)(const char *, const char *, const char *);
        auto create = reinterpret_cast<CreateFn>(dlsym(handle, "VeskStandinCreateDatabase"));
        // The client library creates the file with the account that the cursor benchmark logs in
        // with later; the test table is then added to the same file through SQLite.
        if (!create || create(file.c_str(), "system", "manager") != 0)
            return;
        sqlite3 *db = nullptr;
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
            return;
        // The closing begin puts all the inserts in one transaction; otherwise SQLite would commit
        // each row by itself.
        sqlite3_exec(db,
                     "create table bench (k integer primary key, a1 integer, a2 integer, a3 integer, a4 integer,"
                     " t1 varchar(40), t2 varchar(40), t3 varchar(40), t4 varchar(40), t5 varchar(40));"
                     "begin;",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(db, "insert into bench values (?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr);
        char text[41];
        for (int i = 1; i <= kRows; ++i) {
            sqlite3_bind_int(insert, 1, i);
            // c is both the parameter's number and the factor: row 3 gets 6, 9, 12 and 15 in a1 to
            // a4.
            for (int c = 2; c <= 5; ++c)
                sqlite3_bind_int(insert, c, i * c);
            for (int c = 6; c <= 10; ++c) {
                std::snprintf(text, sizeof text, "row %d column %d text", i, c);
                // SQLITE_TRANSIENT makes SQLite copy the text at once, which is needed because the
                // next column overwrites the buffer before the row is inserted.
                sqlite3_bind_text(insert, c, text, -1, SQLITE_TRANSIENT);
            }
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        // If creating the table failed, begin was not reached either, so this commit has no
        // transaction to end and fails too.
        ok = sqlite3_exec(db, "commit;", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
    }
    ~BenchDatabase() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

BenchDatabase &Database() {
    static BenchDatabase db;
    return db;
}

void FetchThroughCursor(benchmark::State &state) {
    BenchDatabase &bench = Database();
    if (!bench.ok) {
        state.SkipWithError("no database");
        return;
    }
    // Declared ahead of db, which holds a pointer to it, so it is destroyed after db.
    QuietHandler handler;
    psys::SetSettingOverride("LIBRARY_PATH", VESK_OCI_DIR);
    Ora9DB db(&handler);
    if (db.Login(bench.file.c_str(), "system", "manager", nullptr) != 0) {
        state.SkipWithError("login failed");
        return;
    }
    SQLAccess *cursor = db.GetCursor();
    int64_t rows = 0;
    for (auto _ : state) {
        // Compiling is part of each timed iteration, as preparing the statement is on the SQLite
        // side.
        if (cursor->Compile(kSelect) != 0 || cursor->Execute(0) != 0) {
            state.SkipWithError("select failed");
            break;
        }
        int32_t number = 0;
        ZTString text;
        // Needs 64 bits: the integers alone add up to 15 * (1 + ... + 100000) = 75,000,750,000.
        int64_t sum = 0;
        while (cursor->Fetch(0) == 0) {
            for (int16_t c = 0; c < 5; ++c) {
                cursor->GetValue(c, number);
                sum += number;
            }
            for (int16_t c = 5; c < 10; ++c) {
                cursor->GetValue(c, text);
                sum += text.GetLength();
            }
            ++rows;
        }
        cursor->EndSelect();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(rows);
    // The cursor came from db, so it goes before the logout.
    delete cursor;
    db.Logout();
}

void FetchThroughSqlite(benchmark::State &state) {
    BenchDatabase &bench = Database();
    if (!bench.ok) {
        state.SkipWithError("no database");
        return;
    }
    sqlite3 *db = nullptr;
    sqlite3_open_v2(bench.file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    int64_t rows = 0;
    for (auto _ : state) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr);
        int64_t sum = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < 5; ++c)
                sum += sqlite3_column_int(stmt, c);
            for (int c = 5; c < 10; ++c) {
                // Asked for first, so that the byte count below is that of the text form. Row 1
                // adds 15 for its integers and 4 * 19 + 20 = 96 for its texts.
                sqlite3_column_text(stmt, c);
                sum += sqlite3_column_bytes(stmt, c);
            }
            ++rows;
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(rows);
    sqlite3_close(db);
}

BENCHMARK(FetchThroughCursor)->Unit(benchmark::kMillisecond);
BENCHMARK(FetchThroughSqlite)->Unit(benchmark::kMillisecond);

// Prints what it is given and keeps the medians (or the single runs) of both benchmarks.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const std::string name = run.benchmark_name();
            // With repetitions only the median counts, not the single runs, mean or deviation;
            // without them the one run stands for itself.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !single)
                continue;
            // Compares only the start of the name, since an aggregate's name carries a suffix, as
            // in FetchThroughCursor_median.
            if (name.rfind("FetchThroughCursor", 0) == 0) {
                cursor = run.GetAdjustedRealTime();
                cursorCpu = run.GetAdjustedCPUTime();
            } else if (name.rfind("FetchThroughSqlite", 0) == 0) {
                sqlite = run.GetAdjustedRealTime();
                sqliteCpu = run.GetAdjustedCPUTime();
            }
        }
    }
    // Times are in milliseconds, the unit both benchmarks are registered with; 0 means not
    // measured.
    double cursor = 0;
    double sqlite = 0;
    double cursorCpu = 0;
    double sqliteCpu = 0;
};

} // namespace

int main(int argc, char **argv) {
    // Repetitions interleaved, so that a change in the machine's load hits both sides alike.
    median_ratio::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A side left out by a filter keeps its 0, and then no ratio is printed, which also avoids
    // dividing by zero. 300 ms against 200 ms prints 1.50.
    if (reporter.cursor > 0 && reporter.sqlite > 0 && reporter.sqliteCpu > 0)
        std::printf("ratio cursor / SQLite C API: %.2f real time (%.1f ms / %.1f ms), %.2f CPU time (%.1f ms / "
                    "%.1f ms); medians when repeated\n",
                    reporter.cursor / reporter.sqlite, reporter.cursor, reporter.sqlite,
                    reporter.cursorCpu / reporter.sqliteCpu, reporter.cursorCpu, reporter.sqliteCpu);
    benchmark::Shutdown();
    return 0;
}
