// Loading and saving a layout file through the file manager and the stand-in file server on
// loopback, against a plain read and write of the same bytes. A load is a download into the
// cache (the cached copy is removed between runs); a save stores a new version of a file the
// server already has (lock, upload, master, unlock). Real time, because the server runs in its
// own process and the client mostly waits for it; the ratios are printed at the end, with the
// floors that the protocol's round trips and a bare loopback connection set on this machine.
#include "base/io/file/ZTWPath.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Settings.h"
#include "services/vfs/FileManager.h"
#include "services/vfs/FileManagerParam.h"
#include "services/vfs/VeskVfsHttpAccess.h"
#include "standin_process.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char *kKey = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
constexpr const char *kUser = "bench";
constexpr const char *kPassword = "bench-pass";
constexpr int32_t kDocType = 0;

ZTWPath PathOf(const std::string &local) {
    std::u16string text;
    psys::MapToWindowsPath(local, text);
    return ZTWPath(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
}

std::string RandomBytes(size_t n) {
    std::mt19937 random(7);
    std::string out(n, '\0');
    for (char &c : out)
        c = static_cast<char>(random() & 0xFF);
    return out;
}

void WriteWhole(const std::string &path, const std::string &data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

// The baseline: the bytes read from one file with read() and written to a new one with write().
bool PlainCopy(const std::string &from, const std::string &to, std::string &buffer) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    size_t got = 0;
    for (;;) {
        const ssize_t n = ::read(in, buffer.data() + got, buffer.size() - got);
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    ::close(in);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0)
        return false;
    size_t put = 0;
    while (put < got) {
        const ssize_t n = ::write(out, buffer.data() + put, got - put);
        if (n <= 0)
            break;
        put += static_cast<size_t>(n);
    }
    return ::close(out) == 0 && put == got;
}

// The stand-in server process with a store, a cache and a work folder of its own.
class Setup {
public:
    static Setup &Get() {
        static Setup setup;
        return setup;
    }

    bool Ok() const { return m_ok; }
    FileManager &Files() { return m_files; }
    const std::string &Root() const { return m_root; }
    // The server's folder of a key of the document type.
    std::string StoreFolder(int32_t key) const { return m_root + "/store/doc/" + std::to_string(key); }

private:
    Setup() : m_process("/tmp/vesk-vfs-bench-XXXXXX", {"store", "export", "cache", "work"}) {
        m_root = m_process.Root();
        psys::SetSettingOverride("CIPHER_KEY", kKey);
        const int32_t port = m_process.Start({"--store", m_root + "/store", "--export", m_root + "/export", "--user",
                                              std::string(kUser) + ":" + kPassword},
                                             kKey);
        if (port <= 0)
            return;
        FileManagerParam param;
        param.cachePath = PathOf(m_root + "/cache");
        param.userName = ZTString(kUser);
        param.password = ZTString(kPassword);
        param.hostUrl = ZTString(("http://127.0.0.1:" + std::to_string(port) + "/servlet/vfs").c_str());
        param.cacheEntries = 200;
        param.numberOfFileVersions = 1;
        param.timeout = 10;
        m_ok = m_files.Initialize(param, nullptr, nullptr) == 0;
    }

    StandinProcess m_process;
    bool m_ok = false;
    std::string m_root;
    FileManager m_files;
};

// One key per size, so that the stored versions of one size never slow another down.
int32_t KeyOf(int64_t size) {
    return size < 1024 * 1024 ? 100 : 400;
}

// A stored first version of the size's key, the only one.
bool StoreFirstVersion(int64_t size, const std::string &bytes) {
    Setup &setup = Setup::Get();
    const std::string folder = setup.StoreFolder(KeyOf(size));
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    WriteWhole(folder + "/v1", bytes);
    return !ec;
}

void BM_Load(benchmark::State &state) {
    Setup &setup = Setup::Get();
    const int64_t size = state.range(0);
    const int32_t key = KeyOf(size);
    if (!setup.Ok() || !StoreFirstVersion(size, RandomBytes(static_cast<size_t>(size)))) {
        state.SkipWithError("no file server");
        return;
    }
    const std::string cached = VfsLocalPath(setup.Files().GetCachePath(key, kDocType, 1));
    for (auto _ : state) {
        ZTWPath path;
        if (setup.Files().Get(key, kDocType, path, 1, 0, 0, nullptr) != 0) {
            state.SkipWithError("load failed");
            break;
        }
        state.PauseTiming();
        std::error_code ec;
        if (fs::file_size(cached, ec) != static_cast<uintmax_t>(size))
            state.SkipWithError("wrong size");
        fs::remove(cached, ec);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_Save(benchmark::State &state) {
    Setup &setup = Setup::Get();
    const int64_t size = state.range(0);
    const int32_t key = KeyOf(size);
    const std::string bytes = RandomBytes(static_cast<size_t>(size));
    const std::string source = setup.Root() + "/work/save" + std::to_string(size) + ".dku";
    WriteWhole(source, bytes);
    if (!setup.Ok() || !StoreFirstVersion(size, bytes)) {
        state.SkipWithError("no file server");
        return;
    }
    const ZTWPath sourcePath = PathOf(source);
    const std::string folder = setup.StoreFolder(key);
    for (auto _ : state) {
        if (setup.Files().Put(key, kDocType, sourcePath, 2, 0, 0, 0) != 0) {
            state.SkipWithError("save failed");
            break;
        }
        state.PauseTiming();
        // Back to one stored version, so that every save finds the same folder.
        std::error_code ec;
        fs::remove(folder + "/v2", ec);
        fs::remove(folder + "/master", ec);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_PlainCopy(benchmark::State &state) {
    Setup &setup = Setup::Get();
    const int64_t size = state.range(0);
    const std::string from = setup.Root() + "/work/plain" + std::to_string(size);
    const std::string to = from + ".copy";
    WriteWhole(from, RandomBytes(static_cast<size_t>(size)));
    std::string buffer(static_cast<size_t>(size), '\0');
    for (auto _ : state) {
        if (!PlainCopy(from, to, buffer)) {
            state.SkipWithError("copy failed");
            break;
        }
        state.PauseTiming();
        ::unlink(to.c_str());
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * size);
}

// The floor of any transfer through a socket on this machine: the bytes read from one file with
// read(), sent over a loopback TCP connection (opened once, as the client keeps its own) to a
// thread that writes them to a new file with write() as they arrive, and answers one byte once
// that file is closed.
class LoopbackSink {
public:
    static LoopbackSink &Get() {
        static LoopbackSink sink;
        return sink;
    }
    bool Ok() const { return m_client >= 0; }

    bool Copy(const std::string &from, const std::string &to, std::string &buffer) {
        const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0)
            return false;
        size_t got = 0;
        for (;;) {
            const ssize_t n = ::read(in, buffer.data() + got, buffer.size() - got);
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        ::close(in);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_target = to;
        }
        const uint64_t size = got;
        if (!SendAll(&size, sizeof size) || !SendAll(buffer.data(), got))
            return false;
        char answer = 0;
        return ::recv(m_client, &answer, 1, MSG_WAITALL) == 1 && answer == 1;
    }

private:
    LoopbackSink() {
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            ::listen(listener, 1) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (client < 0 || ::connect(client, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            return;
        const int server = ::accept(listener, nullptr, nullptr);
        ::close(listener);
        if (server < 0)
            return;
        const int on = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        ::setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        m_client = client;
        std::thread([this, server] { Receive(server); }).detach();
    }

    bool SendAll(const void *data, size_t size) {
        for (size_t done = 0; done < size;) {
            const ssize_t n = ::send(m_client, static_cast<const char *>(data) + done, size - done, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }

    // Each block is written as it arrives, so that receiving and writing overlap.
    void Receive(int fd) {
        std::string block(256 * 1024, '\0');
        for (;;) {
            uint64_t size = 0;
            if (::recv(fd, &size, sizeof size, MSG_WAITALL) != static_cast<ssize_t>(sizeof size))
                return;
            std::string target;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                target = m_target;
            }
            const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            bool ok = out >= 0;
            for (uint64_t left = size; left > 0;) {
                const ssize_t n =
                    ::recv(fd, block.data(), static_cast<size_t>(std::min<uint64_t>(left, block.size())), 0);
                if (n <= 0)
                    return;
                left -= static_cast<uint64_t>(n);
                for (ssize_t put = 0; ok && put < n;) {
                    const ssize_t w = ::write(out, block.data() + put, static_cast<size_t>(n - put));
                    ok = w > 0;
                    put += ok ? w : 0;
                }
            }
            const char answer = out >= 0 && ::close(out) == 0 && ok ? 1 : 0;
            if (::send(fd, &answer, 1, MSG_NOSIGNAL) != 1)
                return;
        }
    }

    int m_client = -1;
    std::mutex m_mutex;
    std::string m_target;
};

void BM_LoopbackCopy(benchmark::State &state) {
    Setup &setup = Setup::Get();
    LoopbackSink &sink = LoopbackSink::Get();
    const int64_t size = state.range(0);
    const std::string from = setup.Root() + "/work/loop" + std::to_string(size);
    const std::string to = from + ".copy";
    WriteWhole(from, RandomBytes(static_cast<size_t>(size)));
    std::string buffer(static_cast<size_t>(size), '\0');
    if (!sink.Ok()) {
        state.SkipWithError("no loopback connection");
        return;
    }
    for (auto _ : state) {
        if (!sink.Copy(from, to, buffer)) {
            state.SkipWithError("copy failed");
            break;
        }
        state.PauseTiming();
        ::unlink(to.c_str());
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * size);
}

// One request without a body either way ("Exist"): what each of the requests of a load (one) and
// a save (four: lock, upload, master, unlock) costs before any byte of the file moves.
void BM_Request(benchmark::State &state) {
    Setup &setup = Setup::Get();
    if (!setup.Ok() || !StoreFirstVersion(1, "x") || !setup.Files().GetAccess()) {
        state.SkipWithError("no file server");
        return;
    }
    for (auto _ : state)
        if (setup.Files().GetAccess()->Exist(KeyOf(1), kDocType, 0) != 0) {
            state.SkipWithError("request failed");
            break;
        }
}

constexpr int64_t kSmall = 100 * 1024;
constexpr int64_t kLarge = 4 * 1024 * 1024;

BENCHMARK(BM_Load)->Arg(kSmall)->Arg(kLarge)->UseRealTime()->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Arg(kSmall)->Arg(kLarge)->UseRealTime()->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCopy)->Arg(kSmall)->Arg(kLarge)->UseRealTime()->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoopbackCopy)->Arg(kSmall)->Arg(kLarge)->UseRealTime()->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Request)->UseRealTime()->Repetitions(5)->Unit(benchmark::kMicrosecond);

// Keeps the median real time of each run by its full name.
class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            if (run.aggregate_name == "median")
                m_medians[run.run_name.function_name +
                          (run.run_name.args.empty() ? std::string() : "/" + run.run_name.args)] =
                    run.GetAdjustedRealTime();
        benchmark::ConsoleReporter::ReportRuns(runs);
    }

    // Median real time of a run; negative when it did not run.
    double Median(const std::string &name) const {
        const auto it = m_medians.find(name);
        return it == m_medians.end() ? -1.0 : it->second;
    }

    void PrintRatio(const char *label, const std::string &project, const std::string &baseline) const {
        const auto p = m_medians.find(project), b = m_medians.find(baseline);
        if (p != m_medians.end() && b != m_medians.end() && b->second > 0)
            std::printf("%s: %.2fx (%.1f us / %.1f us)\n", label, p->second / b->second, p->second, b->second);
    }

private:
    std::map<std::string, double> m_medians;
};

} // namespace

int main(int argc, char **argv) {
    std::vector<char *> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string small = std::to_string(kSmall), large = std::to_string(kLarge);
    std::printf("\nReal time against a plain read and write of the same bytes (median):\n");
    reporter.PrintRatio("load 100 KB", "BM_Load/" + small, "BM_PlainCopy/" + small);
    reporter.PrintRatio("load 4 MB", "BM_Load/" + large, "BM_PlainCopy/" + large);
    reporter.PrintRatio("save 100 KB", "BM_Save/" + small, "BM_PlainCopy/" + small);
    reporter.PrintRatio("save 4 MB", "BM_Save/" + large, "BM_PlainCopy/" + large);
    // The floor the protocol sets: its requests' round trips plus the plain copy of the bytes.
    const double request = reporter.Median("BM_Request");
    std::printf("\nOne request without a body: %.1f us\n", request);
    for (const auto &[label, name, requests, size] :
         {std::tuple{"load 100 KB", "BM_Load/", 1, small}, std::tuple{"load 4 MB", "BM_Load/", 1, large},
          std::tuple{"save 100 KB", "BM_Save/", 4, small}, std::tuple{"save 4 MB", "BM_Save/", 4, large}}) {
        const double took = reporter.Median(name + size), copy = reporter.Median("BM_PlainCopy/" + size);
        if (request > 0 && took > 0 && copy > 0)
            std::printf("%s / (%d request%s + plain copy): %.2fx (%.1f us / %.1f us)\n", label, requests,
                        requests > 1 ? "s" : "", took / (requests * request + copy), took, requests * request + copy);
    }
    // The floor a socket sets on this machine: the same bytes through one loopback connection
    // between a file read and a file write, without any protocol.
    std::printf("\nAgainst the same bytes read, sent over one loopback connection and written (median):\n");
    reporter.PrintRatio("loopback copy 100 KB / plain copy", "BM_LoopbackCopy/" + small, "BM_PlainCopy/" + small);
    reporter.PrintRatio("loopback copy 4 MB / plain copy", "BM_LoopbackCopy/" + large, "BM_PlainCopy/" + large);
    for (const auto &[label, name, requests, size] :
         {std::tuple{"load 100 KB", "BM_Load/", 1, small}, std::tuple{"load 4 MB", "BM_Load/", 1, large},
          std::tuple{"save 100 KB", "BM_Save/", 4, small}, std::tuple{"save 4 MB", "BM_Save/", 4, large}}) {
        const double took = reporter.Median(name + size), loop = reporter.Median("BM_LoopbackCopy/" + size);
        if (request > 0 && took > 0 && loop > 0)
            std::printf("%s / (%d request%s + loopback copy): %.2fx (%.1f us / %.1f us)\n", label, requests - 1,
                        requests - 1 == 1 ? "" : "s", took / ((requests - 1) * request + loop), took,
                        (requests - 1) * request + loop);
    }
    benchmark::Shutdown();
    return 0;
}
