#include "tests/support/HostProgramRun.h"

#include "tests/support/SpawnProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace testsupport {

HostProgramRun::~HostProgramRun() {
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
    if (m_err >= 0)
        close(m_err);
    if (m_out >= 0)
        close(m_out);
}

bool HostProgramRun::Start(const std::vector<std::string> &args, const Environment &env) {
    if (m_pid > 0)
        return false;
    int errPipe[2];
    int outPipe[2];
    if (pipe2(errPipe, O_CLOEXEC) != 0)
        return false;
    if (pipe2(outPipe, O_CLOEXEC) != 0) {
        close(errPipe[0]);
        close(errPipe[1]);
        return false;
    }
    std::vector<std::string> all = {m_program};
    all.insert(all.end(), args.begin(), args.end());
    SpawnStreams streams;
    streams.stdoutFd = outPipe[1];
    streams.stderrFd = errPipe[1];
    const pid_t pid = SpawnProgram(all, env, streams);
    close(errPipe[1]);
    close(outPipe[1]);
    if (pid < 0) {
        close(errPipe[0]);
        close(outPipe[0]);
        return false;
    }
    m_pid = pid;
    m_err = errPipe[0];
    m_out = outPipe[0];
    return true;
}

bool HostProgramRun::Signal(int signal) const {
    return m_pid > 0 && kill(m_pid, signal) == 0;
}

HostProgramResult HostProgramRun::Wait(std::chrono::milliseconds bound) {
    HostProgramResult result;
    if (m_pid <= 0)
        return result;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    // Read both pipes until the program closes them (it ended), or the bound passes.
    while (m_err >= 0 || m_out >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.timedOut = true;
            kill(m_pid, SIGKILL);
            break;
        }
        pollfd fds[2] = {{m_err, POLLIN, 0}, {m_out, POLLIN, 0}};
        const int ready = poll(fds, 2, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            int &fd = i == 0 ? m_err : m_out;
            if (fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n > 0) {
                (i == 0 ? result.err : result.out).append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fd);
                fd = -1;
            }
        }
    }
    int status = 0;
    if (waitpid(m_pid, &status, 0) == m_pid) {
        if (WIFEXITED(status))
            result.exitCode = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            result.signal = WTERMSIG(status);
    }
    m_pid = -1;
    for (int *fd : {&m_err, &m_out}) {
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
    }
    return result;
}

HostProgramResult HostProgramRun::Run(const std::vector<std::string> &args, const Environment &env,
                                      std::chrono::milliseconds bound) {
    if (!Start(args, env))
        return HostProgramResult();
    return Wait(bound);
}

} // namespace testsupport
