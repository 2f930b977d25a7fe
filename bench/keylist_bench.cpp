// Loading N elements by (key, variant) pairs through the element manager's key-list load on the
// demo database (stand-in Oracle client), against SQLite looking the same rows up one by one by
// primary key on the same file, for demo databases of 10,000 and 100,000 elements.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/proData.h"
#include "managers/proxies/ClientProMgr.h"

#include "demo_session.h"
#include "median_ratio.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

// One demo database of `elements` elements, logged in, with the pairs of every element.
struct Database {
    // Members are destroyed in reverse order, so the session goes before the folder that holds its
    // file.
    demobench::Folder folder;
    std::string file;
    std::unique_ptr<demobench::Session> session;
    Pairs all;
    std::string columns; // of pro, in table order
    // Stays false when the constructor returns early; session is then still null, so both
    // benchmarks test this before they use anything else here.
    bool ok = false;

    explicit Database(int elements) {
        file = folder.path + "/demo.db";
        if (folder.path.empty() || !demobench::MakeDemoCopy(file, elements))
            return;
        sqlite3 *db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT prokeyi, prokavkeyi FROM pro", -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW)
            all.emplace_back(sqlite3_column_int(st, 0), sqlite3_column_int(st, 1));
        sqlite3_finalize(st);
        sqlite3_prepare_v2(db, "PRAGMA table_info(pro)", -1, &st, nullptr);
        // table_info yields one row per column with the name in field 1, so columns a, b and c
        // become "a, b, c".
        while (st && sqlite3_step(st) == SQLITE_ROW)
            columns += (columns.empty() ? "" : ", ") + std::string(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)));
        sqlite3_finalize(st);
        sqlite3_close(db);
        session = std::make_unique<demobench::Session>(file);
        // The count is tested first, so with a wrong number of pairs Login is not called at all.
        ok = static_cast<int>(all.size()) == elements && session->Login() == 0;
    }

    // n distinct pairs picked at random (the same ones for the same n).
    Pairs Pick(size_t n) const {
        // Shuffles a copy of the whole list and cuts it to n. Seeding with n gives both benchmarks
        // the same pairs in the same order; n = 10000 on 10000 elements yields the whole table,
        // shuffled.
        Pairs picked = all;
        std::mt19937 random(static_cast<unsigned>(n));
        std::shuffle(picked.begin(), picked.end(), random);
        picked.resize(std::min(n, picked.size()));
        return picked;
    }
};

// Builds the database for a size on first use and keeps it until the program ends, so both
// benchmarks and their repetitions share it. A failed one is kept too, with ok false, and is not
// tried again.
Database &Demo(int elements) {
    static std::map<int, std::unique_ptr<Database>> made;
    auto &db = made[elements];
    if (!db)
        db = std::make_unique<Database>(elements);
    return *db;
}

void ThroughManager(benchmark::State &state) {
    Database &db = Demo(static_cast<int>(state.range(0)));
    if (!db.ok) {
        state.SkipWithError("no demo database");
        return;
    }
    const Pairs pairs = db.Pick(static_cast<size_t>(state.range(1)));
    ZTObjArr keys;
    for (const auto &[key, variant] : pairs)
        keys.AddOwned(new proKeyObj(key, variant));
    ClientProMgr mgr(db.session->factory);
    for (auto _ : state) {
        // A new list for each pass, so that the count below covers this load alone; destroying it
        // falls within the measured time.
        ZTObjArr rows;
        if (mgr.LoadByKeyList(keys, rows) != 0 || rows.GetCount() != static_cast<int32_t>(pairs.size())) {
            state.SkipWithError("load failed");
            break;
        }
        benchmark::DoNotOptimize(rows.GetAt(0));
    }
}

void ByPrimaryKey(benchmark::State &state) {
    Database &db = Demo(static_cast<int>(state.range(0)));
    if (!db.ok) {
        state.SkipWithError("no demo database");
        return;
    }
    const Pairs pairs = db.Pick(static_cast<size_t>(state.range(1)));
    sqlite3 *conn = nullptr;
    sqlite3_open_v2(db.file.c_str(), &conn, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    // Column names cannot be bound, so they are joined into the text. The statement is prepared
    // once, outside the timed loop, and only the two key values change per lookup.
    const std::string sql = "SELECT " + db.columns + " FROM pro WHERE prokeyi = ?1 AND prokavkeyi = ?2";
    sqlite3_prepare_v2(conn, sql.c_str(), -1, &st, nullptr);
    for (auto _ : state) {
        size_t found = 0;
        int64_t sum = 0;
        for (const auto &[key, variant] : pairs) {
            sqlite3_bind_int(st, 1, key);
            sqlite3_bind_int(st, 2, variant);
            while (sqlite3_step(st) == SQLITE_ROW) {
                ++found;
                // Every column read, as the manager reads them.
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    sum += sqlite3_column_type(st, c) == SQLITE_TEXT ? sqlite3_column_bytes(st, c)
                                                                      : sqlite3_column_int64(st, c);
            }
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // the next pair depends on this call.
            sqlite3_reset(st);
        }
        if (found != pairs.size()) {
            state.SkipWithError("lookup failed");
            break;
        }
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(st);
    sqlite3_close(conn);
}

void Sizes(benchmark::internal::Benchmark *b) {
    for (int elements : {10000, 100000})
        for (int n : {10, 1000, 10000})
            b->Args({elements, n});
    // Repetitions make the library compute the median that Reporter keeps. Both sides need the
    // same unit, as their times are divided directly.
    b->Repetitions(5)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(ThroughManager)->Apply(Sizes);
BENCHMARK(ByPrimaryKey)->Apply(Sizes);

} // namespace

int main(int argc, char **argv) {
    median_ratio::Initialize(&argc, argv);
    median_ratio::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Has to run over the same numbers as Sizes. A combination that did not run, for instance
    // because of a filter, has a median of -1 and prints no line.
    for (int elements : {10000, 100000})
        for (int n : {10, 1000, 10000}) {
            // For 10000 and 1000 this gives "/10000/1000", and "ThroughManager/10000/1000" is the
            // name under which Reporter keeps the median.
            std::string args = "/";
            args += std::to_string(elements);
            args += "/";
            args += std::to_string(n);
            const std::string label = "key list, " + std::to_string(n) + " of " + std::to_string(elements) +
                                      " elements, manager / primary key";
            reporter.PrintRatio(label.c_str(), "ThroughManager" + args, "ByPrimaryKey" + args);
        }
    benchmark::Shutdown();
    return 0;
}
