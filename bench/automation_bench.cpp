// The automation's throughput against the host program's bare export of the same document.
//
//   automation_bench [--jobs N] [--repetitions R] [--virtual-clock]
//
// With --virtual-clock the host program runs on its virtual clock, so that the idle cadence costs
// nothing and the figure is the automation's own work per document.
//
// Automation: a fresh demo database and its file store, the stand-in server on
// loopback, N whole-document PDF jobs on the winter flyer (the demo tool's main-job mode), and
// the host program with the plug-in in automation mode. The time runs from the first claim (a row
// of the queue with its worker set, or one gone) to the last row gone, the database polled every
// 10 ms; start-up and login stay outside. Bare export: the host program without the plug-in opens
// the flyer as stored, exports it with the same export style and closes it, N times in one
// process. The repetitions of the two alternate; the medians give documents per minute for each
// and the ratio of the time per document, automation over bare export. Wall time: the automation
// waits on the server and the database as well as on its own work.
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/child_process.h"
#include "bench/standin_process.h"

namespace {

using benchchild::RandomKey;
using benchchild::Spawn;
using benchchild::WaitFor;
using Clock = std::chrono::steady_clock;

constexpr int64_t kFirstJob = 8801101;
constexpr int64_t kLastJob = 8801101 + 10000;

// Rows of the benchmark's range left (-1 when the read failed), claimed, and failed (an error
// text or stopped): a failed job ends the run, its time would not be an export's.
struct QueueState {
    int left = -1;
    int claimed = 0;
    int failed = 0;
};

QueueState ReadQueue(sqlite3 *db) {
    QueueState state;
    sqlite3_stmt *st = nullptr;
    const char *sql =
        "SELECT COUNT(*), COALESCE(SUM(aquwrkc IS NOT NULL), 0), COALESCE(SUM(aquspes <> 0 OR aquerrc IS NOT NULL), 0) "
        "FROM aqu WHERE aqukeyi BETWEEN ?1 AND ?2";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        return state;
    sqlite3_bind_int64(st, 1, kFirstJob);
    sqlite3_bind_int64(st, 2, kLastJob);
    if (sqlite3_step(st) == SQLITE_ROW) {
        state.left = sqlite3_column_int(st, 0);
        state.claimed = sqlite3_column_int(st, 1);
        state.failed = sqlite3_column_int(st, 2);
    }
    sqlite3_finalize(st);
    return state;
}

// Milliseconds per document of one automation run; negative when it failed (the reason on stderr).
double AutomationRun(int jobs, bool virtualClock) {
    std::fflush(stdout);
    StandinProcess server("/tmp/vesk-automation-bench-XXXXXX", {"server", "out"});
    const std::string root = server.Root();
    if (root.empty())
        return -1;
    std::error_code ec;
    const std::string db = root + "/server/demo.db";
    // A database of this run's own, its passwords scrambled with this run's key, the store beside it.
    const std::string key = RandomKey();
    ::setenv("VESK_CIPHER_KEY", key.c_str(), 1);
    if (WaitFor(Spawn({VESK_MAKE_DEMODB, db, VESK_DEMO_SCHEMA, VESK_DEMO_DATA}, {}, root + "/make.out",
                      root + "/make.err")) != 0 ||
        WaitFor(Spawn({VESK_MAKE_DEMODOCS, root + "/server/store", std::string(VESK_DEMO_DATA) + "/documents",
                       root + "/server/documents.stamp"},
                      {}, root + "/make.out", root + "/make.err")) != 0) {
        std::fprintf(stderr, "cannot make the demo database and its documents (see %s/make.err)\n", root.c_str());
        return -1;
    }
    const int32_t port = server.Start(
        {"--database", db, "--store", root + "/server/store", "--db-config", root + "/out/profile/vesk-db-config.xml"},
        key.c_str());
    if (port == 0) {
        std::fprintf(stderr, "the stand-in server did not start\n");
        return -1;
    }
    const std::string out = root + "/out";
    const std::string address = "http://127.0.0.1:" + std::to_string(port);
    if (WaitFor(Spawn({VESK_MAKE_DEMODB, "--main-job", out, db, address, VESK_DEMO_DATA, std::to_string(jobs)}, {},
                      root + "/setup.out", root + "/setup.err")) != 0) {
        std::fprintf(stderr, "the main job's set-up failed (see %s/setup.err)\n", root.c_str());
        return -1;
    }
    std::vector<std::string> options = {"--quit-after", "600"};
    // On the virtual clock the idle cadence costs nothing: what is left is the automation's work.
    if (virtualClock)
        options.push_back("--virtual-clock");
    const pid_t host = benchchild::SpawnAutomationHost(out, options, root + "/host");
    sqlite3 *queue = nullptr;
    sqlite3_open_v2(db.c_str(), &queue, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_busy_timeout(queue, 1000);
    const Clock::time_point limit = Clock::now() + std::chrono::seconds(300);
    Clock::time_point first{}, last{};
    bool started = false, failed = false;
    for (;;) {
        const QueueState state = ReadQueue(queue);
        const Clock::time_point now = Clock::now();
        if (!started && state.left >= 0 && (state.claimed > 0 || state.left < jobs)) {
            started = true;
            first = now;
        }
        if (state.left == 0) {
            last = now;
            break;
        }
        int status = 0;
        if (state.failed > 0 || now > limit || ::waitpid(host, &status, WNOHANG) == host) {
            failed = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    sqlite3_close(queue);
    ::kill(host, SIGTERM);
    WaitFor(host);
    if (failed) {
        std::fprintf(stderr, "the automation did not work off the queue (see %s/host.err and its log)\n", root.c_str());
        // The folder stays for a look.
        std::string keep = root + "-failed";
        std::filesystem::rename(root, keep, ec);
        return -1;
    }
    return std::chrono::duration<double, std::milli>(last - first).count() / jobs;
}

// Milliseconds per document of one bare-export run of N documents; negative when it failed.
double BareRun(int jobs) {
    char pattern[] = "/tmp/vesk-bare-export-bench-XXXXXX";
    if (!::mkdtemp(pattern))
        return -1;
    const std::string root = pattern;
    std::ofstream(root + "/pdf-export-styles.tsv")
        << "style\tDemo print\t8.5039370078740157\t8.5039370078740157\t8.5039370078740157\t8.5039370078740157\t"
           "00000\t18\t6\n";
    const std::string document = std::string(VESK_DEMO_STORE) + "/doc/88030301/v1";
    const int rc = WaitFor(Spawn({LAYOUT_HOST, "--bench-export", document, "--pdf-style", "Demo print", "--bench-runs",
                                  std::to_string(jobs), "--bench-output", root, "--host-profile", root},
                                 {}, root + "/bench.out", root + "/bench.err"));
    double total = 0;
    int runs = 0;
    std::ifstream in(root + "/bench.out");
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string kind;
        int run = 0;
        double ms = 0;
        if (fields >> kind >> run >> ms && kind == "export") {
            total += ms;
            ++runs;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    if (rc != 0 || runs != jobs) {
        std::fprintf(stderr, "the bare export failed (exit code %d, %d runs)\n", rc, runs);
        return -1;
    }
    return total / jobs;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? -1 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv) {
    int jobs = 20, repetitions = 3;
    bool virtualClock = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--virtual-clock") == 0)
            virtualClock = true;
        else if (i + 1 < argc && std::strcmp(argv[i], "--jobs") == 0)
            jobs = std::max(1, std::atoi(argv[++i]));
        else if (i + 1 < argc && std::strcmp(argv[i], "--repetitions") == 0)
            repetitions = std::max(1, std::atoi(argv[++i]));
    }
    std::string load;
    std::getline(std::ifstream("/proc/loadavg"), load);
    std::printf("jobs %d, repetitions %d%s, load at start: %s\n", jobs, repetitions,
                virtualClock ? ", virtual clock" : "", load.c_str());
    std::vector<double> automation, bare;
    for (int r = 0; r < repetitions; ++r) {
        // Alternating, so that a change in the machine's load hits both sides alike.
        const double a = AutomationRun(jobs, virtualClock);
        const double b = BareRun(jobs);
        if (a < 0 || b < 0)
            return 1;
        std::printf("repetition %d: automation %.1f ms/document, bare export %.1f ms/document\n", r + 1, a, b);
        automation.push_back(a);
        bare.push_back(b);
    }
    const double a = Median(automation), b = Median(bare);
    std::getline(std::ifstream("/proc/loadavg"), load);
    std::printf("automation: %.1f documents/minute (%.1f ms each)\n", 60000.0 / a, a);
    std::printf("bare export: %.1f documents/minute (%.1f ms each)\n", 60000.0 / b, b);
    std::printf("automation / bare export per document: %.2fx\n", a / b);
    std::printf("load at end: %s\n", load.c_str());
    return 0;
}
