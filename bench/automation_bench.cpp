// The automation's throughput against the host program's bare export of the same document.
//
//   automation_bench [--jobs N] [--repetitions R] [--virtual-clock] [--hosts K[,K...]] [--documents D]
//
// With --virtual-clock the host program runs on its virtual clock, so that the idle cadence costs
// nothing and the figure is the automation's own work per document. With --hosts K, K host
// programs with automatons of different names work off the one queue; a list of K runs each
// in turn and prints documents per minute for each against K times one host's. With --documents D
// the jobs go round the winter flyer and D - 1 copies of it (rows and layout file of their own),
// so that hosts do not wait on one document's lock.
//
// Automation: a fresh demo database and its file store, the stand-in server on
// loopback, N whole-document PDF jobs on the winter flyer (the demo tool's main-job mode), and
// the host program with the plug-in in automation mode. The time runs from the first claim (a row
// of the queue with its worker set, or one gone) to the last row gone, the database polled every
// 10 ms; start-up and login stay outside. With K hosts all start at once, the time runs from the
// moment each of them has claimed a row, and the documents are those left then; each host reads
// the queue in packages of about a quarter of its share, so that all hosts stay busy to the end.
// Every run checks that each job wrote its PDF, a file of its own. Bare export: the host program
// without the plug-in opens the flyer as stored, exports it with the same export style and closes
// it, N times in one process. The repetitions of the two alternate; the medians give documents per minute for each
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
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/child_process.h"
#include "bench/sqlite_exec.h"
#include "bench/standin_process.h"

namespace {

using benchchild::RandomKey;
using benchchild::Spawn;
using benchchild::WaitFor;
using Clock = std::chrono::steady_clock;

constexpr int64_t kFirstJob = 8801101;
constexpr int64_t kLastJob = 8801101 + 10000;
// The winter flyer (data/demo/D1_main_job.sql): document, layout variant, variant file, its
// component; the copies take keys from these bases on, which no demo file uses.
constexpr int64_t kFlyerDok = 88030101, kFlyerDva = 88030201, kFlyerDvf = 88030301, kFlyerKom = 88030501;
constexpr int64_t kFlyerKav = 88030011;
constexpr int kFlyerPages = 4;
constexpr int64_t kCopyDok = 88050000, kCopyDva = 88060000, kCopyDvf = 88070000, kCopyKom = 88080000;

// Rows of the benchmark's range left (-1 when the read failed), the workers that hold one, and
// failed (an error text or stopped): a failed job ends the run, its time would not be an export's.
struct QueueState {
    int left = -1;
    std::set<std::string> workers;
    int failed = 0;
};

QueueState ReadQueue(sqlite3 *db) {
    QueueState state;
    sqlite3_stmt *st = nullptr;
    const char *sql = "SELECT COUNT(*), COALESCE(SUM(aquspes <> 0 OR COALESCE(aquerrc, '') <> ''), 0) "
                      "FROM aqu WHERE aqukeyi BETWEEN ?1 AND ?2";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        return state;
    sqlite3_bind_int64(st, 1, kFirstJob);
    sqlite3_bind_int64(st, 2, kLastJob);
    if (sqlite3_step(st) == SQLITE_ROW) {
        state.left = sqlite3_column_int(st, 0);
        state.failed = sqlite3_column_int(st, 1);
    }
    sqlite3_finalize(st);
    st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT DISTINCT aquwrkc FROM aqu WHERE aqukeyi BETWEEN ?1 AND ?2 AND aquwrkc <> ''",
                           -1, &st, nullptr) != SQLITE_OK) {
        state.left = -1;
        return state;
    }
    sqlite3_bind_int64(st, 1, kFirstJob);
    sqlite3_bind_int64(st, 2, kLastJob);
    while (sqlite3_step(st) == SQLITE_ROW)
        if (const unsigned char *name = sqlite3_column_text(st, 0))
            state.workers.insert(reinterpret_cast<const char *>(name));
    sqlite3_finalize(st);
    return state;
}

std::string ReadText(const std::string &file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The automaton's settings with each line starting with a key of values replaced.
bool RewriteIni(const std::string &file, const std::vector<std::pair<std::string, std::string>> &values) {
    std::istringstream in(ReadText(file));
    std::string text;
    std::set<std::string> done;
    for (std::string line; std::getline(in, line, '\n');) {
        for (const auto &[key, value] : values)
            if (line.rfind(key + "=", 0) == 0) {
                line = key + "=" + value + "\r";
                done.insert(key);
            }
        text += line + "\n";
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out) && done.size() == values.size();
}

using benchsql::Exec;

// A copy of the table's rows the condition picks, with the columns set anew.
bool CopyRows(sqlite3 *db, const std::string &table, const std::string &where, const std::string &set) {
    return Exec(db, "DROP TABLE IF EXISTS temp.copy") &&
           Exec(db, "CREATE TEMP TABLE copy AS SELECT * FROM " + table + " WHERE " + where) &&
           Exec(db, "UPDATE temp.copy SET " + set) && Exec(db, "INSERT INTO " + table + " SELECT * FROM temp.copy") &&
           Exec(db, "DROP TABLE temp.copy");
}

// The first column of the first row of a query, `fallback` without one.
int64_t QueryNumber(sqlite3 *db, const std::string &sql, int64_t fallback) {
    sqlite3_stmt *st = nullptr;
    int64_t value = fallback;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
        sqlite3_column_type(st, 0) != SQLITE_NULL)
        value = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return value;
}

// The page element of a document in each of its catalogue variants, under one key, as its first
// opening writes it (the key from the element counter, which moves on past it).
bool WritePageElement(sqlite3 *db, int64_t dok) {
    const int64_t counter = QueryNumber(db, "SELECT svwmkyi FROM svw WHERE svwtabc = 'pro'", -1);
    const int64_t key = (counter >= 0 ? counter : QueryNumber(db, "SELECT MAX(prokeyi) FROM pro", 0)) + 1;
    return Exec(db, "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, proprsnums, promaskeyi, probezc, "
                    "prokopi, provnrs, prosnei, prosnli, propnrs, proptys, pronums, prowrfs, prowidi, prohrfs, "
                    "proheii, propoxi, propoyi, prorfns, proakzs, procnrs, protyps, propfgs, propoli, prosnrs, "
                    "prodels, proflgi, prorfgs, provafs, prorefs, prospli, proapns) "
                    "SELECT " +
                        std::to_string(key) +
                        ", dokkavkeyi, dokkatkeyi, 0, 0, dokkeyi, 'Page element', "
                        "0, 1, doksnei, doksnli, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 "
                        "FROM dok WHERE dokkeyi = " +
                        std::to_string(dok)) &&
           (counter < 0 || Exec(db, "UPDATE svw SET svwmkyi = " + std::to_string(key) + " WHERE svwtabc = 'pro'"));
}

std::string Replaced(std::string text, const std::vector<std::pair<std::string, std::string>> &values) {
    for (const auto &[from, to] : values)
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    return text;
}

// Copies 1 to D - 1 of the winter flyer: its document, layout variant, variant file and component
// rows under keys of their own, and its layout file made from the same description with those
// keys into the store; then the page rows of the flyer and its copies.
bool CopyFlyer(const std::string &root, const std::string &db, int documents) {
    if (documents < 2)
        return true;
    const std::string descriptions = root + "/copies";
    std::error_code ec;
    std::filesystem::create_directories(descriptions, ec);
    const std::string flyer = ReadText(std::string(VESK_DEMO_DATA) + "/documents/main_job_flyer.txt");
    if (ec || flyer.empty())
        return false;
    for (int d = 1; d < documents; ++d) {
        std::ofstream(descriptions + "/flyer_" + std::to_string(d) + ".txt", std::ios::binary)
            << Replaced(flyer, {{std::to_string(kFlyerDok), std::to_string(kCopyDok + d)},
                                {std::to_string(kFlyerDva), std::to_string(kCopyDva + d)},
                                {std::to_string(kFlyerDvf), std::to_string(kCopyDvf + d)},
                                {std::to_string(kFlyerKom), std::to_string(kCopyKom + d)}});
    }
    if (WaitFor(Spawn({VESK_MAKE_DEMODOCS, root + "/server/store", descriptions, root + "/copies.stamp"}, {},
                      root + "/make.out", root + "/make.err")) != 0)
        return false;
    sqlite3 *rows = nullptr;
    bool ok = sqlite3_open_v2(db.c_str(), &rows, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              Exec(rows, "BEGIN IMMEDIATE");
    for (int d = 1; ok && d < documents; ++d) {
        const std::string dok = std::to_string(kCopyDok + d), dva = std::to_string(kCopyDva + d);
        ok = CopyRows(rows, "dok", "dokkeyi = " + std::to_string(kFlyerDok),
                      "dokkeyi = " + dok + ", dokdvakeyi = " + dva) &&
             CopyRows(rows, "dva", "dvakeyi = " + std::to_string(kFlyerDva),
                      "dvakeyi = " + dva + ", dvadokkeyi = " + dok) &&
             CopyRows(rows, "dvf", "dvfkeyi = " + std::to_string(kFlyerDvf),
                      "dvfkeyi = " + std::to_string(kCopyDvf + d) + ", dvfdvakeyi = " + dva) &&
             CopyRows(rows, "kom", "komkeyi = " + std::to_string(kFlyerKom),
                      "komkeyi = " + std::to_string(kCopyKom + d) + ", komdokkeyi = " + dok);
    }
    // The page rows and page element of every document, as its first opening writes them: the jobs
    // open documents opened before, as the one flyer's jobs do after the first.
    for (int d = 0; ok && d < documents; ++d)
        ok = WritePageElement(rows, d == 0 ? kFlyerDok : kCopyDok + d);
    for (int d = 0; ok && d < documents; ++d)
        for (int page = 0; ok && page < kFlyerPages; ++page)
            ok = Exec(rows,
                      "INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgflgi, dpghfgs, "
                      "dpghori, dpghgai, dpgvfgs, dpgveri, dpgvgai, dpgmati, dpgmabi, dpgmaii, dpgmaoi, dpgpgli, "
                      "dpgspns, dpgspos) VALUES (" +
                          std::to_string(d == 0 ? kFlyerDok : kCopyDok + d) + ", " + std::to_string(kFlyerKav) + ", " +
                          std::to_string(page) + ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    ok = ok && Exec(rows, "COMMIT");
    ok = sqlite3_close(rows) == SQLITE_OK && ok;
    return ok;
}

// Each job's PDF in the folder or below (the project's folder), whole: as many files as jobs,
// each a PDF with its end.
bool CheckPdfs(const std::string &folder, int jobs) {
    int found = 0;
    std::error_code ec;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".pdf")
            continue;
        const std::string bytes = ReadText(entry.path().string());
        if (bytes.rfind("%PDF-", 0) != 0 ||
            bytes.find("%%EOF", bytes.size() > 64 ? bytes.size() - 64 : 0) == std::string::npos) {
            std::fprintf(stderr, "%s is no whole PDF\n", entry.path().c_str());
            return false;
        }
        ++found;
    }
    if (found != jobs)
        std::fprintf(stderr, "%d PDFs in %s for %d jobs\n", found, folder.c_str(), jobs);
    return found == jobs;
}

// One automation run of K hosts.
struct Run {
    double msPerDocument = -1; // wall time over the documents
    int documents = 0;         // those left when every host had claimed one
};

Run AutomationRun(int jobs, bool virtualClock, int hosts, int documents) {
    Run result;
    std::fflush(stdout);
    StandinProcess server("/tmp/vesk-automation-bench-XXXXXX", {"server", "out"});
    const std::string root = server.Root();
    if (root.empty())
        return result;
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
        return result;
    }
    if (!CopyFlyer(root, db, documents)) {
        std::fprintf(stderr, "cannot copy the flyer (see %s/make.err)\n", root.c_str());
        return result;
    }
    const int32_t port = server.Start(
        {"--database", db, "--store", root + "/server/store", "--db-config", root + "/out/profile/vesk-db-config.xml"},
        key.c_str());
    if (port == 0) {
        std::fprintf(stderr, "the stand-in server did not start\n");
        return result;
    }
    const std::string out = root + "/out";
    const std::string address = "http://127.0.0.1:" + std::to_string(port);
    if (WaitFor(Spawn({VESK_MAKE_DEMODB, "--main-job", out, db, address, VESK_DEMO_DATA, std::to_string(jobs)}, {},
                      root + "/setup.out", root + "/setup.err")) != 0) {
        std::fprintf(stderr, "the main job's set-up failed (see %s/setup.err)\n", root.c_str());
        return result;
    }
    // Several hosts: the same settings under a name of each one's own, its own cache and its
    // own program folders; each job's PDF under a name of its own in the one folder.
    // Each job's PDF under a name of its own; the jobs round the documents.
    {
        const std::string range = std::to_string(kFirstJob) + " AND " + std::to_string(kLastJob);
        const std::string at = "((aqukeyi - " + std::to_string(kFirstJob) + ") % " + std::to_string(documents) + ")";
        sqlite3 *rows = nullptr;
        bool ok = sqlite3_open_v2(db.c_str(), &rows, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
        sqlite3_busy_timeout(rows, 5000);
        ok = ok &&
             Exec(rows, "UPDATE jse SET jsefnmc = jsefnmc || '_' || jsekeyi WHERE jsekeyi IN "
                        "(SELECT aqujsekeyi FROM aqu WHERE aqukeyi BETWEEN " +
                            range + ")") &&
             Exec(rows, "UPDATE aqu SET aqulf1i = CASE " + at + " WHEN 0 THEN " + std::to_string(kFlyerDva) + " ELSE " +
                            std::to_string(kCopyDva) + " + " + at + " END WHERE aqukeyi BETWEEN " + range);
        ok = sqlite3_close(rows) == SQLITE_OK && ok;
        if (!ok) {
            std::fprintf(stderr, "cannot spread the jobs in %s\n", root.c_str());
            return result;
        }
    }
    std::vector<std::string> outs = {out};
    if (hosts > 1) {
        const std::string package = std::to_string(std::max(1, jobs / (4 * hosts)));
        bool ok = true;
        const std::string ini = out + "/profile/CS/VeskCS.ini";
        const std::string text = ReadText(ini);
        const size_t cacheAt = text.find("CachePath=");
        const std::string cache =
            cacheAt == std::string::npos ? std::string() : text.substr(cacheAt + 10, text.find('\r', cacheAt) - cacheAt - 10);
        const size_t outAt = cache.rfind("\\out\\");
        ok = ok && outAt != std::string::npos && RewriteIni(ini, {{"JobsPerPackage", package}});
        for (int k = 2; ok && k <= hosts; ++k) {
            const std::string mine = root + "/out" + std::to_string(k);
            std::filesystem::copy(out, mine,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing,
                                  ec);
            std::string myCache = cache;
            myCache.replace(outAt, 5, "\\out" + std::to_string(k) + "\\");
            ok = !ec && RewriteIni(mine + "/profile/CS/VeskCS.ini",
                                   {{"Name", "DemoAutomat" + std::to_string(k)}, {"CachePath", myCache}});
            outs.push_back(mine);
        }
        if (!ok) {
            std::fprintf(stderr, "cannot set up %d hosts in %s\n", hosts, root.c_str());
            return result;
        }
    }
    // Five seconds of the idle cadence a job, also on the virtual clock: the bound grows with the jobs.
    std::vector<std::string> options = {"--quit-after", std::to_string(600 + 10 * jobs)};
    // On the virtual clock the idle cadence costs nothing: what is left is the automation's work.
    if (virtualClock)
        options.push_back("--virtual-clock");
    std::vector<pid_t> running = {benchchild::SpawnAutomationHost(out, options, root + "/host")};
    for (size_t k = 1; k < outs.size(); ++k)
        running.push_back(benchchild::SpawnAutomationHost(outs[k], options, root + "/host" + std::to_string(k + 1)));
    sqlite3 *queue = nullptr;
    sqlite3_open_v2(db.c_str(), &queue, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_busy_timeout(queue, 1000);
    const Clock::time_point limit = Clock::now() + std::chrono::seconds(300 + 6 * jobs);
    Clock::time_point first{}, last{};
    bool started = false, failed = false;
    std::set<std::string> seen;
    for (;;) {
        const QueueState state = ReadQueue(queue);
        const Clock::time_point now = Clock::now();
        seen.insert(state.workers.begin(), state.workers.end());
        if (!started && state.left >= 0 &&
            (hosts == 1 ? !seen.empty() || state.left < jobs : static_cast<int>(seen.size()) == hosts)) {
            started = true;
            first = now;
            result.documents = hosts == 1 ? jobs : state.left;
        }
        if (state.left == 0) {
            last = now;
            break;
        }
        int status = 0;
        bool ended = false;
        for (pid_t host : running)
            ended = ended || ::waitpid(host, &status, WNOHANG) == host;
        if (state.failed > 0 || now > limit || ended) {
            failed = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    sqlite3_close(queue);
    for (pid_t host : running)
        ::kill(host, SIGTERM);
    for (pid_t host : running)
        WaitFor(host);
    if (!failed && (!started || result.documents < 1)) {
        std::fprintf(stderr, "not all %d hosts took a job (those that did: %zu)\n", hosts, seen.size());
        failed = true;
    }
    if (!failed && !CheckPdfs(out + "/pdf", jobs))
        failed = true;
    if (failed) {
        std::fprintf(stderr, "the automation did not work off the queue (see %s/host*.err and the logs)\n",
                     root.c_str());
        // The folder stays for a look.
        std::string keep = root + "-failed";
        std::filesystem::rename(root, keep, ec);
        result.msPerDocument = -1;
        return result;
    }
    result.msPerDocument = std::chrono::duration<double, std::milli>(last - first).count() / result.documents;
    return result;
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
    int jobs = 20, repetitions = 3, documents = 1;
    bool virtualClock = false;
    std::vector<int> hostCounts = {1};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--virtual-clock") == 0)
            virtualClock = true;
        else if (i + 1 < argc && std::strcmp(argv[i], "--jobs") == 0)
            jobs = std::max(1, std::atoi(argv[++i]));
        else if (i + 1 < argc && std::strcmp(argv[i], "--documents") == 0)
            documents = std::max(1, std::atoi(argv[++i]));
        else if (i + 1 < argc && std::strcmp(argv[i], "--repetitions") == 0)
            repetitions = std::max(1, std::atoi(argv[++i]));
        else if (i + 1 < argc && std::strcmp(argv[i], "--hosts") == 0) {
            hostCounts.clear();
            std::istringstream list(argv[++i]);
            for (std::string item; std::getline(list, item, ',');)
                if (const int k = std::atoi(item.c_str()); k > 0)
                    hostCounts.push_back(k);
        }
    }
    if (hostCounts.empty() || *std::max_element(hostCounts.begin(), hostCounts.end()) > jobs) {
        std::fprintf(stderr, "usage: automation_bench [--jobs N] [--repetitions R] [--virtual-clock] "
                             "[--hosts K[,K...]] [--documents D] (K at most N)\n");
        return 2;
    }
    std::string load;
    std::getline(std::ifstream("/proc/loadavg"), load);
    std::printf("jobs %d on %d document%s, repetitions %d%s, %u cores, load at start: %s\n", jobs, documents,
                documents == 1 ? "" : "s", repetitions, virtualClock ? ", virtual clock" : "",
                std::thread::hardware_concurrency(), load.c_str());
    std::vector<std::vector<double>> automation(hostCounts.size());
    std::vector<double> bare;
    for (int r = 0; r < repetitions; ++r) {
        // Alternating, so that a change in the machine's load hits both sides alike.
        for (size_t h = 0; h < hostCounts.size(); ++h) {
            const Run a = AutomationRun(jobs, virtualClock, hostCounts[h], documents);
            if (a.msPerDocument < 0)
                return 1;
            std::printf("repetition %d, %d host%s: automation %.1f ms/document (%d documents)\n", r + 1,
                        hostCounts[h], hostCounts[h] == 1 ? "" : "s", a.msPerDocument, a.documents);
            automation[h].push_back(a.msPerDocument);
        }
        const double b = BareRun(jobs);
        if (b < 0)
            return 1;
        std::printf("repetition %d: bare export %.1f ms/document\n", r + 1, b);
        bare.push_back(b);
    }
    const double b = Median(bare);
    std::getline(std::ifstream("/proc/loadavg"), load);
    if (hostCounts.size() == 1 && hostCounts[0] == 1) {
        const double a = Median(automation[0]);
        std::printf("automation: %.1f documents/minute (%.1f ms each)\n", 60000.0 / a, a);
        std::printf("bare export: %.1f documents/minute (%.1f ms each)\n", 60000.0 / b, b);
        std::printf("automation / bare export per document: %.2fx\n", a / b);
    } else {
        // The work per document is a host's time for one: K hosts share the wall time.
        std::printf("bare export: %.1f documents/minute (%.1f ms each)\n", 60000.0 / b, b);
        std::printf("| hosts | documents/minute | of K x one host | work per document | against bare export |\n"
                    "|---|---|---|---|---|\n");
        double one = -1;
        for (size_t h = 0; h < hostCounts.size(); ++h)
            if (hostCounts[h] == 1)
                one = 60000.0 / Median(automation[h]);
        for (size_t h = 0; h < hostCounts.size(); ++h) {
            const double a = Median(automation[h]), perMinute = 60000.0 / a, work = a * hostCounts[h];
            char share[32] = "-";
            if (one > 0)
                std::snprintf(share, sizeof share, "%.0f %%", 100.0 * perMinute / (one * hostCounts[h]));
            std::printf("| %d | %.1f | %s | %.1f ms | %.2fx |\n", hostCounts[h], perMinute, share, work, work / b);
        }
    }
    std::printf("load at end: %s\n", load.c_str());
    return 0;
}
