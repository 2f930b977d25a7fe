/*
 * Starts local programs from argument vectors and keeps their ids until they have been reaped. The
 * starting calls turn Windows path text into a local path, check the program and go through Spawn,
 * which adds the id to g_started. CollectLocked and WaitForStartedProgram take ids out again, and
 * g_mutex must be held around each use of that list. SplitCommandLine and JoinCommandLine are
 * plain text conversions that touch none of this state.
 */
#include "platform/sys/Process.h"

#include "platform/sys/FileSystem.h"
#include "platform/sys/Settings.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <mutex>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace psys {
namespace process_cpp {

constexpr uint32_t kBadProgram = 193;

// Started processes are reaped here, so that none stays behind as a zombie.
std::mutex g_mutex;
std::vector<pid_t> g_started;

// waitpid gives 0 for a process still running, which keeps it listed. ECHILD means there is no
// such child left to wait for, so its entry is dropped as well.
bool Reaped(pid_t pid) {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
}

int CollectLocked() {
    g_started.erase(std::remove_if(g_started.begin(), g_started.end(), Reaped), g_started.end());
    return static_cast<int>(g_started.size());
}

uint32_t SpawnError(int err) {
    switch (err) {
    case ENOEXEC:
        return kBadProgram;
    case ENOMEM:
        return fserr::kNoMemory;
    default:
        return FileErrorFromErrno(err);
    }
}

// Runs the local program with the local arguments; 0 or a system error number.
uint32_t Spawn(const std::string &program, const std::vector<std::string> &arguments, int32_t *processId) {
    std::vector<char *> argv;
    // The program's path is argv[0], so the arguments start at argv[1]. The pointers borrow from
    // the parameters, which outlive the spawn call.
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &arg : arguments)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return fserr::kNoMemory;
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return fserr::kNoMemory;
    }
    // No open file of the caller reaches the program; the standard streams go nowhere.
    for (int fd = 0; fd <= 2; ++fd)
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    // Must come after the three opens: the actions run in the order they were added, and this one
    // closes descriptor 3 and above.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // Blocked and ignored signals stay so across exec; the empty mask and the default SIGPIPE keep
    // the caller's settings from the program.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // Held over both the spawn and the push_back, so that no other thread can count or wait
    // between a process's start and its entry in the list.
    std::lock_guard<std::mutex> lock(g_mutex);
    CollectLocked();
    pid_t pid = 0;
    const int err = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0)
        return SpawnError(err);
    g_started.push_back(pid);
    if (processId)
        *processId = static_cast<int32_t>(pid);
    return 0;
}

// A program must be a file that may be run; posix_spawn alone would start a folder's error late.
uint32_t CheckProgram(const std::string &local) {
    struct stat st;
    if (::stat(local.c_str(), &st) != 0)
        return FileErrorFromErrno(errno);
    // A folder usually has its execute bit set and would pass the X_OK test below, so it is
    // refused first.
    if (S_ISDIR(st.st_mode))
        return fserr::kAccessDenied;
    if (::access(local.c_str(), X_OK) != 0)
        return fserr::kAccessDenied;
    return 0;
}

} // namespace process_cpp

// Each outer round skips blanks and reads one argument. Since reading begins on a non-blank, a
// bare "" yields an empty argument; a quote left open runs to the end of the line.
std::vector<std::u16string> SplitCommandLine(const std::u16string &line) {
    std::vector<std::u16string> out;
    size_t i = 0;
    const size_t n = line.size();
    while (true) {
        while (i < n && (line[i] == u' ' || line[i] == u'\t'))
            ++i;
        if (i >= n)
            break;
        std::u16string arg;
        bool quoted = false;
        while (i < n) {
            const char16_t c = line[i];
            if (!quoted && (c == u' ' || c == u'\t'))
                break;
            if (c == u'\\') {
                size_t slashes = 0;
                while (i < n && line[i] == u'\\') {
                    ++slashes;
                    ++i;
                }
                if (i < n && line[i] == u'"') {
                    // Three backslashes and a quote give one backslash and a literal quote. With
                    // two, one backslash is added and the quote stays unread, so the next round
                    // lets it open or close quoting.
                    arg.append(slashes / 2, u'\\');
                    if (slashes % 2) {
                        arg += u'"';
                        ++i;
                    }
                } else {
                    arg.append(slashes, u'\\');
                }
                continue;
            }
            if (c == u'"') {
                // Quoting stays on after the pair: "a""b" reads as the one argument a"b.
                if (quoted && i + 1 < n && line[i + 1] == u'"') {
                    arg += u'"';
                    i += 2;
                    continue;
                }
                quoted = !quoted;
                ++i;
                continue;
            }
            arg += c;
            ++i;
        }
        out.push_back(arg);
    }
    return out;
}

std::u16string JoinCommandLine(const std::vector<std::u16string> &arguments) {
    std::u16string out;
    for (const std::u16string &arg : arguments) {
        // Quoting even plain arguments keeps blanks inside them and lets an empty one survive as
        // "".
        out += u" \"";
        size_t slashes = 0;
        for (char16_t c : arg) {
            if (c == u'\\') {
                ++slashes;
                continue;
            }
            if (c == u'"') {
                // Doubles the pending backslashes and adds one for the quote: one backslash and a
                // quote become three and a quote, which SplitCommandLine reads back as the
                // original pair.
                out.append(slashes * 2 + 1, u'\\');
                out += u'"';
            } else {
                out.append(slashes, u'\\');
                out += c;
            }
            slashes = 0;
        }
        // Backslashes before the closing quote are doubled, so that it stays a closing quote.
        out.append(slashes * 2, u'\\');
        out += u'"';
    }
    return out;
}

uint32_t StartProgram(const std::u16string &program, const std::vector<std::u16string> &arguments, int32_t *processId) {
    if (program.empty())
        return fserr::kFileNotFound;
    std::string local;
    if (const uint32_t rc = MapToLocalPath(program, local))
        return rc;
    if (const uint32_t rc = process_cpp::CheckProgram(local))
        return rc;
    std::vector<std::string> args;
    for (const std::u16string &arg : arguments) {
        std::string bytes;
        // A zero unit would cut the argument short.
        if (arg.find(u'\0') != std::u16string::npos || !EncodeLocalName(arg, bytes))
            return fserr::kInvalidParameter;
        args.push_back(bytes);
    }
    return process_cpp::Spawn(local, args, processId);
}

uint32_t StartProgramWithCommandLine(const std::u16string &program, const std::u16string &commandLine,
                                     int32_t *processId) {
    // The command line holds arguments only: its first word becomes argv[1], not the program's
    // name.
    return StartProgram(program, SplitCommandLine(commandLine), processId);
}

// Polls instead of blocking in waitpid, so that g_mutex is free between looks. A timeout of 0
// still gives one look. A process that CollectLocked has already reaped, as the next start may do,
// is no longer listed and gives -1.
int WaitForStartedProgram(int32_t processId, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        {
            std::lock_guard<std::mutex> lock(process_cpp::g_mutex);
            auto it = std::find(process_cpp::g_started.begin(), process_cpp::g_started.end(), processId);
            if (it == process_cpp::g_started.end())
                return -1;
            int status = 0;
            const pid_t r = ::waitpid(processId, &status, WNOHANG);
            if (r == processId) {
                process_cpp::g_started.erase(it);
                // A process ended by signal 9 gives 128 + 9 = 137.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (r < 0) {
                process_cpp::g_started.erase(it);
                return -1;
            }
        }
        if (std::chrono::steady_clock::now() >= end)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

int CollectStartedPrograms() {
    std::lock_guard<std::mutex> lock(process_cpp::g_mutex);
    return process_cpp::CollectLocked();
}

int32_t ShellOpenFile(const std::u16string &file, int32_t *processId) {
    std::string local;
    if (const uint32_t rc = MapToLocalPath(file, local))
        return static_cast<int32_t>(rc == fserr::kFileNotFound || rc == fserr::kPathNotFound ? rc
                                                                                             : fserr::kFileNotFound);
    struct stat st;
    if (::stat(local.c_str(), &st) != 0) {
        // Saved because the second stat may overwrite errno. ENOENT alone does not tell a missing
        // file from a missing folder: for /a/b/c, /a/b is looked up too, and its failure marks the
        // folder as missing.
        const int err = errno;
        const size_t slash = local.find_last_of('/');
        const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : local.substr(0, slash);
        struct stat folder;
        const bool parentMissing = err == ENOENT && ::stat(parent.c_str(), &folder) != 0;
        return static_cast<int32_t>(FileErrorFromErrno(err, parentMissing));
    }
    const std::string opener = GetSetting("SHELL_OPEN", "xdg-open");
    std::string program = opener;
    if (opener.find('/') == std::string::npos) {
        // A bare name is looked up in the search path, as the desktop's opener is found.
        program.clear();
        const char *path = std::getenv("PATH");
        std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
        size_t start = 0;
        // `<=` also covers the empty entry after a trailing colon. An empty entry stands for the
        // current folder, so "/a::/b" tries /a, then ".", then /b, up to the first runnable match.
        while (start <= dirs.size() && program.empty()) {
            const size_t colon = std::min(dirs.find(':', start), dirs.size());
            const std::string dir = dirs.substr(start, colon - start);
            const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + opener;
            if (process_cpp::CheckProgram(candidate) == 0)
                program = candidate;
            start = colon + 1;
        }
    }
    if (program.empty() || process_cpp::CheckProgram(program) != 0)
        return kShellOpenNoAssociation;
    // A relative name that starts with '-' must not reach the opener as an option.
    if (local.empty() || local[0] != '/')
        local = "./" + local;
    const uint32_t rc = process_cpp::Spawn(program, {local}, processId);
    if (rc == fserr::kAccessDenied)
        return static_cast<int32_t>(rc);
    // Callers test for a result above 32, which 42 satisfies; start errors other than access
    // denied are folded into the no-association result.
    return rc == 0 ? 42 : kShellOpenNoAssociation;
}

} // namespace psys
