#include "tests/support/SpawnProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cstring>

extern char **environ;

namespace testsupport {

pid_t SpawnProgram(const std::vector<std::string> &argv, const Environment &env, const SpawnStreams &streams) {
    if (argv.empty())
        return -1;
    // The environment as the child sees it: this process's, each set name replaced.
    std::vector<std::string> entries;
    for (char **e = environ; *e; ++e) {
        const char *eq = std::strchr(*e, '=');
        const std::string name(*e, eq ? static_cast<size_t>(eq - *e) : std::strlen(*e));
        bool replaced = false;
        for (const auto &[setName, value] : env)
            replaced = replaced || setName == name;
        if (!replaced)
            entries.emplace_back(*e);
    }
    for (const auto &[name, value] : env)
        entries.push_back(name + "=" + value);
    std::vector<char *> envp;
    for (std::string &e : entries)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = argv;
    std::vector<char *> argp;
    for (std::string &a : args)
        argp.push_back(a.data());
    argp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!streams.stdoutPath.empty())
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, streams.stdoutPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0666);
    else if (streams.stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, streams.stdoutFd, STDOUT_FILENO);
    if (streams.stderrFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, streams.stderrFd, STDERR_FILENO);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

} // namespace testsupport
