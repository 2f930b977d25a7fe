// The login of the demo editor on the demo database (stand-in Oracle client) against running the
// statements that login makes SQLite run, recorded once, straight through SQLite on as many
// connections. The password check (PBKDF2, slow by design) is timed apart and taken out of the
// login's time for the ratio.
#include "platform/sqlengine/PasswordHash.h"

#include "demo_session.h"
#include "median_ratio.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Has to match the hash stored for EDITOR; otherwise the check at the end of Demo's constructor
// leaves ok false.
constexpr const char *kPassword = "Editor-Pass2";

// The demo database, a copy for each run, and the statements of one login recorded on it.
struct Demo {
    demobench::Folder folder;
    // Serves just to read the stored hash; the logins work on file, which Fresh makes anew.
    std::string master;
    std::string file;
    std::vector<demobench::StatementRecorder::Statement> statements;
    int connections = 0;
    int passwordChecks = 0;
    std::string storedHash;
    bool ok = false;

    Demo() {
        master = folder.path + "/master.db";
        file = folder.path + "/demo.db";
        if (folder.path.empty() || !demobench::MakeDemoCopy(master, 0) || !Fresh())
            return;
        demobench::StatementRecorder &recorder = demobench::StatementRecorder::Get();
        {
            demobench::Session session(file);
            // Recording starts once the session is constructed and stops right after Login, the
            // same span that the Login benchmark times.
            recorder.Start();
            const int32_t rc = session.Login();
            recorder.Stop();
            if (rc != 0)
                return;
        }
        statements = recorder.statements;
        for (const auto &s : statements) {
            // Connections are numbered from 0, so a highest number of 2 means 3 connections.
            connections = std::max(connections, s.connection + 1);
            // With position 0, rfind can match only at the start of the text, which makes this a
            // prefix test. Each such query counts as one password check to take off the login's
            // time.
            if (s.sql.rfind("SELECT password, roles FROM zt_users", 0) == 0)
                ++passwordChecks;
        }
        sqlite3 *db = nullptr;
        sqlite3_open_v2(master.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT password FROM zt_users WHERE name = 'EDITOR'", -1, &st, nullptr);
        if (st && sqlite3_step(st) == SQLITE_ROW)
            storedHash = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        sqlite3_close(db);
        ok = !statements.empty() && psql::VerifyPassword(kPassword, storedHash);
    }

    // The database as the demo ships it, for a run that changes it.
    bool Fresh() const { return demobench::MakeDemoCopy(file, 0); }
};

// Built on the first call, which each benchmark makes ahead of its timed loop, and shared with
// main.
Demo &TheDemo() {
    static Demo demo;
    return demo;
}

void Login(benchmark::State &state) {
    Demo &demo = TheDemo();
    if (!demo.ok) {
        state.SkipWithError("no demo database or login failed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        demo.Fresh();
        auto session = std::make_unique<demobench::Session>(demo.file);
        state.ResumeTiming();
        if (session->Login() != 0) {
            state.SkipWithError("login failed");
            break;
        }
        state.PauseTiming();
        // The session ends while the timer is paused, and before the next pass makes its file
        // anew.
        session.reset();
        // The timer has to be running again when a pass ends, because the loop itself stops it
        // after the last one.
        state.ResumeTiming();
    }
}

void PasswordCheck(benchmark::State &state) {
    Demo &demo = TheDemo();
    if (!demo.ok) {
        state.SkipWithError("no demo database");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(psql::VerifyPassword(kPassword, demo.storedHash));
}

void SameStatements(benchmark::State &state) {
    Demo &demo = TheDemo();
    if (!demo.ok) {
        state.SkipWithError("no demo database");
        return;
    }
    int failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        demo.Fresh();
        state.ResumeTiming();
        // One handle for each recorded connection, so s.connection indexes the list directly.
        // Opening and closing them is timed; making the file is not.
        std::vector<sqlite3 *> connections(static_cast<size_t>(demo.connections), nullptr);
        for (sqlite3 *&c : connections)
            sqlite3_open(demo.file.c_str(), &c);
        // Set back on each pass, so the counter shows the last pass and not a sum that grows with
        // the iterations.
        failed = 0;
        for (const auto &s : demo.statements) {
            sqlite3_stmt *st = nullptr;
            // Statements run in recorded order, each on its own connection, so a transaction
            // spanning several of them stays on one handle. One that does not prepare is counted
            // as failed and skipped.
            if (sqlite3_prepare_v2(connections[static_cast<size_t>(s.connection)], s.sql.c_str(), -1, &st, nullptr) !=
                SQLITE_OK) {
                ++failed;
                continue;
            }
            int rc;
            int64_t sum = 0;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    sum += sqlite3_column_bytes(st, c);
            benchmark::DoNotOptimize(sum);
            // The loop above ends on the first code other than SQLITE_ROW; anything but
            // SQLITE_DONE is an error and adds one.
            failed += rc != SQLITE_DONE;
            sqlite3_finalize(st);
        }
        for (sqlite3 *c : connections)
            sqlite3_close(c);
    }
    state.counters["statements"] = static_cast<double>(demo.statements.size());
    state.counters["failed"] = failed;
}

BENCHMARK(Login)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(PasswordCheck)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(SameStatements)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    median_ratio::Initialize(&argc, argv);
    median_ratio::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Demo &demo = TheDemo();
    const double login = reporter.Median("Login");
    const double hash = reporter.Median("PasswordCheck");
    const double direct = reporter.Median("SameStatements");
    // Median gives -1 for a benchmark that did not run, so filtering out one of the three drops
    // the ratio.
    if (login > 0 && hash > 0 && direct > 0) {
        // For example, a login of 50 ms with 2 checks of 20 ms leaves 10 ms; against 5 ms for the
        // statements alone that prints 2.00x. This needs all three benchmarks registered in the
        // same unit.
        const double outside = login - demo.passwordChecks * hash;
        std::printf("login: %zu statements on %d connections, %d password checks\n", demo.statements.size(),
                    demo.connections, demo.passwordChecks);
        std::printf("login outside the password hash / same statements through SQLite: %.2fx (%.4g - %d x %.4g = "
                    "%.4g / %.4g ms)\n",
                    outside / direct, login, demo.passwordChecks, hash, outside, direct);
    }
    // The variable only has to be set; an empty value is enough.
    if (std::getenv("VESK_BENCH_LIST_STATEMENTS"))
        for (const auto &s : demo.statements)
            std::printf("[%d] %s\n", s.connection, s.sql.c_str());
    benchmark::Shutdown();
    return 0;
}
