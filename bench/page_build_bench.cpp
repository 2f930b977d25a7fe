// The page build at catalogue scale: the automation's update-and-save job placing N print text
// components on a document of P pages, against the host program making the same text frames and
// saving them without the plug-in.
//
//   page_build_bench [--sizes NxP,NxP,...] [--repetitions R]
//
// Automation: a fresh demo database and its file store, the main job's winter flyer made with P
// pages, N elements of its project with one unplaced print text component each (the pumpkin
// text's stored layout), elements on the pages in turn, the central configuration's automatic
// placement on, and one update-and-save job (type 21) on the flyer; the stand-in server on loopback
// and the host program with the plug-in in automation mode on the virtual clock, so that the idle
// cadence costs nothing. The time runs from the claim of the job to its row gone. Every run checks
// that all N components were placed on the flyer and the flyer stored as version 2 with
// their N text frames. Bare: the host program
// without the plug-in reads the stored version's text frames and makes them again with their
// texts at their places in a new document of the same spreads, and saves it (the reading stays
// outside the time). The two alternate; the medians give the ratio, the time per component and the
// peak resident set of each. Beside them the floor: page_build_floor's steps on a copy of the run's
// database (the layouts read with one query, each thumbnail drawn with cairo, through JPEG and
// back with libjpeg and packed with libpng, every component's five rows in one transaction) plus
// the bare run, per component, and the job's distance to it.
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
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/child_process.h"
#include "bench/sqlite_exec.h"
#include "bench/standin_process.h"

namespace {

using benchchild::Spawn;
using benchchild::WaitFor;
using Clock = std::chrono::steady_clock;

// The main job's set-up (tools/demodb/MainJobSetup.cpp): its first job row and setting, the
// flyer's document, layout variant, variant file and project variant.
constexpr int64_t kJob = 8801101, kSetting = 8801001;
constexpr int64_t kDocument = 88030101, kVariantFile = 88030301, kProjectVariant = 88030011;
// Keys of the benchmark's elements and components; no demo file uses them.
constexpr int64_t kFirstElement = 89000000, kFirstComponent = 89500000;

struct Size {
    int components = 0;
    int pages = 0;
};

struct Measure {
    double ms = -1;
    long peakKilobytes = 0;
    double floorMs = -1; // the floor program's steps, automation runs only
};

// The database as committed, into a new file (the server keeps its connection open meanwhile).
bool CopyDatabase(const std::string &from, const std::string &to) {
    sqlite3 *source = nullptr, *target = nullptr;
    bool ok = sqlite3_open_v2(from.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
              sqlite3_open(to.c_str(), &target) == SQLITE_OK;
    if (ok) {
        sqlite3_backup *backup = sqlite3_backup_init(target, "main", source, "main");
        ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    }
    sqlite3_close(source);
    sqlite3_close(target);
    return ok;
}

// The floor program's time on the copy; -1 when it failed.
double FloorRun(const std::string &database, const Size &size, const std::string &root) {
    const pid_t floor =
        Spawn({VESK_PAGE_BUILD_FLOOR, database, std::to_string(kFirstComponent), std::to_string(size.components),
               std::to_string(kProjectVariant), std::to_string(kDocument)},
              {}, root + "/floor.out", root + "/floor.err");
    if (WaitFor(floor) != 0)
        return -1;
    std::ifstream in(root + "/floor.out");
    std::string word;
    double ms = -1;
    return in >> word >> ms && word == "floor" ? ms : -1;
}

using benchsql::Exec;

int64_t Number(sqlite3 *db, const std::string &sql, int64_t fallback = -1) {
    sqlite3_stmt *st = nullptr;
    int64_t value = fallback;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
        sqlite3_column_type(st, 0) != SQLITE_NULL)
        value = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return value;
}

// The flyer of P single pages, as the demo documents tool reads its descriptions.
bool WriteFlyer(const std::string &folder, int pages) {
    std::ofstream out(folder + "/flyer.txt");
    out << "file doc " << kVariantFile << " 1\nmaster A-Master 1\n";
    for (int i = 0; i < pages; ++i)
        out << "spread 1 A-Master\n";
    out << "document-slug " << kDocument << " 88030201 " << kVariantFile << ' ' << kProjectVariant << " 1\n";
    return static_cast<bool>(out);
}

// The job, the placement switch and the N elements with their components, in one transaction.
bool WriteRows(const std::string &database, const Size &size) {
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 5000);
    const std::string pv = std::to_string(kProjectVariant);
    bool ok =
        Exec(db, "BEGIN IMMEDIATE") &&
        Exec(db, "UPDATE jse SET jsetyps = 21, jsetf1c = NULL, jsetf2c = NULL, jsetf3c = NULL "
                 "WHERE jsekeyi = " +
                     std::to_string(kSetting)) &&
        Exec(db, "UPDATE aqu SET aqujobs = 21 WHERE aqukeyi = " + std::to_string(kJob)) &&
        Exec(db, "UPDATE dok SET doksnli = " + std::to_string(size.pages) +
                     " WHERE dokkeyi = " + std::to_string(kDocument)) &&
        Exec(db, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Placement', 'Auto', '1')");
    for (int i = 0; ok && i < size.components; ++i) {
        const std::string element = std::to_string(kFirstElement + i), component = std::to_string(kFirstComponent + i);
        const std::string page = std::to_string(i % size.pages + 1);
        // Stacked down the page, twenty to a column.
        const int top = 36 + (i / size.pages) % 20 * 36;
        ok = Exec(db, "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, "
                      "proetykeyi, proptys, proartkeyi, proprsnums, provf1c) VALUES (" +
                          element + ", " + pv + ", 88030001, 'Stall " + std::to_string(i) + "', " + page + ", " + page +
                          ", 1, 88030030, 0, 0, 0, '')") &&
             Exec(db, "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                      "komlf1i, komplas, komordi, kompoxi, kompoyi, komwidi, komheii) VALUES (" +
                          component + ", " + pv + ", " + element + ", 0, 'Stall text " + std::to_string(i) +
                          "', 1, 1, 1, 0, " + std::to_string(i) + ", " + std::to_string(36 << 16) + ", " +
                          std::to_string(top << 16) + ", " + std::to_string(200 << 16) + ", " +
                          std::to_string(30 << 16) + ")") &&
             // The pumpkin text's stored layout (data/demo).
             Exec(db, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT " + component + ", 2, " + pv +
                          ", bloblob FROM blo WHERE bloobjkeyi = 21300101 AND blotyps = 2 AND blokavkeyi = 110");
    }
    ok = ok && Exec(db, "COMMIT");
    return sqlite3_close(db) == SQLITE_OK && ok;
}

// One automation run; the stored version 2 of the flyer is copied to keep (for the bare run).
Measure AutomationRun(const Size &size, const std::string &keep) {
    Measure result;
    StandinProcess server("/tmp/vesk-page-build-bench-XXXXXX", {"server", "out", "docs"});
    const std::string root = server.Root();
    if (root.empty())
        return result;
    const std::string db = root + "/server/demo.db", store = root + "/server/store";
    const std::string key = benchchild::RandomKey();
    ::setenv("VESK_CIPHER_KEY", key.c_str(), 1);
    if (!WriteFlyer(root + "/docs", size.pages) ||
        WaitFor(Spawn({VESK_MAKE_DEMODB, db, VESK_DEMO_SCHEMA, VESK_DEMO_DATA}, {}, root + "/make.out",
                      root + "/make.err")) != 0 ||
        WaitFor(Spawn({VESK_MAKE_DEMODOCS, store, root + "/docs", root + "/server/documents.stamp"}, {},
                      root + "/make.out", root + "/make.err")) != 0) {
        std::fprintf(stderr, "cannot make the demo database and the flyer (see %s/make.err)\n", root.c_str());
        return result;
    }
    const int32_t port = server.Start(
        {"--database", db, "--store", store, "--db-config", root + "/out/profile/vesk-db-config.xml"}, key.c_str());
    if (port == 0) {
        std::fprintf(stderr, "the stand-in server did not start\n");
        return result;
    }
    const std::string out = root + "/out";
    if (WaitFor(Spawn(
            {VESK_MAKE_DEMODB, "--main-job", out, db, "http://127.0.0.1:" + std::to_string(port), VESK_DEMO_DATA, "1"},
            {}, root + "/setup.out", root + "/setup.err")) != 0 ||
        !WriteRows(db, size) || !CopyDatabase(db, root + "/floor.db")) {
        std::fprintf(stderr, "the job's set-up failed (see %s/setup.err)\n", root.c_str());
        return result;
    }
    const pid_t host =
        benchchild::SpawnAutomationHost(out, {"--virtual-clock", "--quit-after", "3600"}, root + "/host");
    sqlite3 *queue = nullptr;
    sqlite3_open_v2(db.c_str(), &queue, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_busy_timeout(queue, 1000);
    const std::string row = " FROM aqu WHERE aqukeyi = " + std::to_string(kJob);
    const Clock::time_point limit = Clock::now() + std::chrono::seconds(1800);
    Clock::time_point first{}, last{};
    bool started = false, failed = false;
    for (;;) {
        const int64_t left = Number(queue, "SELECT COUNT(*)" + row);
        const Clock::time_point now = Clock::now();
        if (!started && (left == 0 || Number(queue, "SELECT aquwrkc IS NOT NULL" + row, 0) == 1)) {
            started = true;
            first = now;
        }
        if (left == 0) {
            last = now;
            break;
        }
        int status = 0;
        if (Number(queue, "SELECT aquspes <> 0 OR aquerrc IS NOT NULL" + row, 0) == 1 || now > limit ||
            ::waitpid(host, &status, WNOHANG) == host) {
            failed = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // What the job placed and stored.
    // Placed on the flyer, as the component's row says it.
    const int64_t placed =
        Number(queue, "SELECT COUNT(*) FROM kom WHERE komkeyi >= " + std::to_string(kFirstComponent) +
                          " AND komplas = 1 AND komdokkeyi = " + std::to_string(kDocument));
    const int64_t version = Number(queue, "SELECT dvfvnrs FROM dvf WHERE dvfkeyi = " + std::to_string(kVariantFile));
    sqlite3_close(queue);
    ::kill(host, SIGTERM);
    WaitFor(host, &result.peakKilobytes);
    const std::string stored = store + "/doc/" + std::to_string(kVariantFile) + "/v2";
    std::error_code ec;
    if (!failed && (placed != size.components || version != 2 || !std::filesystem::is_regular_file(stored))) {
        std::fprintf(stderr, "the job placed %lld of %d components and stored version %lld\n",
                     static_cast<long long>(placed), size.components, static_cast<long long>(version));
        failed = true;
    }
    if (failed || !std::filesystem::copy_file(stored, keep, std::filesystem::copy_options::overwrite_existing, ec)) {
        std::fprintf(stderr, "the job did not place and store the components (see %s/host.err and its log)\n",
                     root.c_str());
        // The folder stays for a look.
        std::filesystem::rename(root, root + "-failed", ec);
        return result;
    }
    result.ms = std::chrono::duration<double, std::milli>(last - first).count();
    // After the job, so that it does not share the machine with it.
    result.floorMs = FloorRun(root + "/floor.db", size, root);
    if (result.floorMs < 0)
        std::fprintf(stderr, "the floor program failed (see %s/floor.err)\n", root.c_str());
    return result;
}

// The bare creation and save of the stored document's text frames; the frames made, in frames.
Measure BareRun(const std::string &document, int &frames) {
    Measure result;
    char pattern[] = "/tmp/vesk-bare-frames-bench-XXXXXX";
    if (!::mkdtemp(pattern))
        return result;
    const std::string root = pattern;
    const int rc = WaitFor(Spawn({LAYOUT_HOST, "--bench-frames", document, "--bench-runs", "1", "--bench-output", root,
                                  "--host-profile", root},
                                 {}, root + "/bench.out", root + "/bench.err"),
                           &result.peakKilobytes);
    std::ifstream in(root + "/bench.out");
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string kind;
        int run = 0;
        double ms = 0;
        if (fields >> kind >> run >> frames >> ms && kind == "frames")
            result.ms = ms;
    }
    std::error_code ec;
    if (rc != 0 || result.ms < 0) {
        std::fprintf(stderr, "the bare page build failed (exit code %d, see %s/bench.err)\n", rc, root.c_str());
        result.ms = -1;
        return result;
    }
    std::filesystem::remove_all(root, ec);
    return result;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? -1 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<Size> ParseSizes(const std::string &text) {
    std::vector<Size> sizes;
    std::istringstream list(text);
    for (std::string item; std::getline(list, item, ',');) {
        Size s;
        if (std::sscanf(item.c_str(), "%dx%d", &s.components, &s.pages) == 2 && s.components > 0 && s.pages > 0)
            sizes.push_back(s);
    }
    return sizes;
}

} // namespace

int main(int argc, char **argv) {
    std::vector<Size> sizes = ParseSizes("100x16,1000x64,4000x256,4000x16,100x256");
    int repetitions = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--sizes") == 0)
            sizes = ParseSizes(argv[i + 1]);
        else if (std::strcmp(argv[i], "--repetitions") == 0)
            repetitions = std::max(1, std::atoi(argv[i + 1]));
    }
    if (sizes.empty()) {
        std::fprintf(stderr, "usage: page_build_bench [--sizes NxP,...] [--repetitions R]\n");
        return 2;
    }
    std::string load;
    std::getline(std::ifstream("/proc/loadavg"), load);
    std::printf("repetitions %d, load at start: %s\n", repetitions, load.c_str());
    char pattern[] = "/tmp/vesk-page-build-keep-XXXXXX";
    if (!::mkdtemp(pattern))
        return 1;
    const std::string keep = std::string(pattern) + "/stored.doc";
    std::printf(
        "| components | pages | job | bare frames + save | ratio | per component | peak RSS job | peak RSS "
        "bare | floor per component | floor ratio | job / floor |\n|---|---|---|---|---|---|---|---|---|---|---|\n");
    int rc = 0;
    for (const Size &size : sizes) {
        std::vector<double> job, bare, floor;
        std::vector<double> jobPeak, barePeak;
        for (int r = 0; r < repetitions && rc == 0; ++r) {
            // Alternating, so that a change in the machine's load hits both sides alike.
            const Measure a = AutomationRun(size, keep);
            int frames = 0;
            const Measure b = a.ms < 0 ? Measure() : BareRun(keep, frames);
            // The stored flyer holds the placed components' frames and no others.
            if (a.ms >= 0 && b.ms >= 0 && frames != size.components)
                std::fprintf(stderr, "the stored flyer holds %d text frames for %d components\n", frames,
                             size.components);
            if (a.ms < 0 || b.ms < 0 || frames != size.components) {
                rc = 1;
                break;
            }
            job.push_back(a.ms);
            bare.push_back(b.ms);
            // The floor: the bare frames and save plus only the steps of the system's own.
            floor.push_back(a.floorMs < 0 ? -1 : b.ms + a.floorMs);
            jobPeak.push_back(static_cast<double>(a.peakKilobytes));
            barePeak.push_back(static_cast<double>(b.peakKilobytes));
        }
        if (rc != 0)
            break;
        const double j = Median(job), b = Median(bare), f = Median(floor);
        std::printf("| %d | %d | %.2f s | %.1f ms | %.0fx | %.2f ms | %.0f MB | %.0f MB | %.3f ms | %.1fx | %.1fx |\n",
                    size.components, size.pages, j / 1000, b, j / b, j / size.components, Median(jobPeak) / 1024,
                    Median(barePeak) / 1024, f / size.components, f / b, j / f);
        std::fflush(stdout);
    }
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    std::getline(std::ifstream("/proc/loadavg"), load);
    std::printf("load at end: %s\n", load.c_str());
    return rc;
}
