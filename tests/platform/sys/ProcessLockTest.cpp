#include "platform/sys/ProcessLock.h"

#include "platform/sys/Settings.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace process_lock_test {

using psys::NamedProcessLock;

class ProcessLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        psys::SetSettingOverride("LOCK_DIR", folder.Local("locks"));
    }
    void TearDown() override { psys::ClearSettingOverride("LOCK_DIR"); }

    // A child process that takes `name` and keeps it until it reads a byte from the pipe (or,
    // with crash set, dies at once by SIGKILL while holding it). Returns its pid; the lock is
    // held once the child wrote its byte to `ready`.
    pid_t Holder(const std::string &name, int ready[2], int go[2], bool crash) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            NamedProcessLock lock;
            int64_t holder = 0;
            std::string path;
            const char taken = lock.Take(name, holder, path) == NamedProcessLock::Result::Taken ? 'y' : 'n';
            if (::write(ready[1], &taken, 1) != 1)
                ::_exit(3);
            if (crash)
                ::kill(::getpid(), SIGKILL);
            char c = 0;
            if (::read(go[0], &c, 1) < 0)
                ::_exit(4);
            lock.Release();
            if (::write(ready[1], &c, 1) != 1)
                ::_exit(5);
            ::pause();
            ::_exit(0);
        }
        char taken = 0;
        EXPECT_EQ(::read(ready[0], &taken, 1), 1);
        EXPECT_EQ(taken, 'y');
        return pid;
    }

    testsupport::TempFolder folder{"vesk-processlock"};
};

// A live holder in another process is told apart: Held with its process id; once it lets go,
// and after it was killed holding it, the lock is taken. Another name is free all the while.
TEST_F(ProcessLockTest, ALiveHolderIsRefusedAndADeadOneIsNot) {
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t live = Holder("automat\nNight-Run\nhttp://a", ready, go, false);

    NamedProcessLock lock;
    int64_t holder = 0;
    std::string path;
    EXPECT_EQ(lock.Take("automat\nNight-Run\nhttp://a", holder, path), NamedProcessLock::Result::Held);
    EXPECT_EQ(holder, live);
    EXPECT_EQ(path.rfind(folder.Local("locks") + "/", 0), 0u) << path;
    EXPECT_FALSE(lock.IsHeld());
    NamedProcessLock other;
    EXPECT_EQ(other.Take("automat\nNight-Run\nhttp://b", holder, path), NamedProcessLock::Result::Taken);

    // Let go by the live holder.
    char c = 'g';
    ASSERT_EQ(::write(go[1], &c, 1), 1);
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(lock.Take("automat\nNight-Run\nhttp://a", holder, path), NamedProcessLock::Result::Taken);
    EXPECT_TRUE(lock.IsHeld());
    ::kill(live, SIGKILL);
    ::waitpid(live, nullptr, 0);
    lock.Release();

    // Killed while holding it: the system lets go with the process.
    const pid_t dead = Holder("automat\nNight-Run\nhttp://a", ready, go, true);
    int status = 0;
    ASSERT_EQ(::waitpid(dead, &status, 0), dead);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(lock.Take("automat\nNight-Run\nhttp://a", holder, path), NamedProcessLock::Result::Taken);
    for (int fd : {ready[0], ready[1], go[0], go[1]})
        ::close(fd);
}

// Another automaton's look at a name: Live while a process holds it, Unknown once it let go (a
// quit) or where none took it here, Ended after its holder was killed holding it, with the id
// the holder had; a file a holder of another computer wrote on a shared folder is Unknown.
TEST_F(ProcessLockTest, AProbeTellsALiveHolderFromOneThatEndedHoldingIt) {
    const std::string name = "automat\nNight-Run\nhttp://a";
    int64_t holder = -1;
    EXPECT_EQ(NamedProcessLock::Probe(name, holder), NamedProcessLock::Presence::Unknown);
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t live = Holder(name, ready, go, false);
    EXPECT_EQ(NamedProcessLock::Probe(name, holder), NamedProcessLock::Presence::Live);
    EXPECT_EQ(holder, live);
    // The look leaves the lock to its holder.
    NamedProcessLock lock;
    std::string path;
    EXPECT_EQ(lock.Take(name, holder, path), NamedProcessLock::Result::Held);
    char c = 'g';
    ASSERT_EQ(::write(go[1], &c, 1), 1);
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(NamedProcessLock::Probe(name, holder), NamedProcessLock::Presence::Unknown);
    ::kill(live, SIGKILL);
    ::waitpid(live, nullptr, 0);

    const pid_t dead = Holder(name, ready, go, true);
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    EXPECT_EQ(NamedProcessLock::Probe(name, holder), NamedProcessLock::Presence::Ended);
    EXPECT_EQ(holder, dead);
    // A restart takes it at once, and is live to the next look.
    EXPECT_EQ(lock.Take(name, holder, path), NamedProcessLock::Result::Taken);
    EXPECT_EQ(NamedProcessLock::Probe(name, holder), NamedProcessLock::Presence::Live);
    lock.Release();
    for (int fd : {ready[0], ready[1], go[0], go[1]})
        ::close(fd);

    // The same leftover written on another computer.
    FILE *file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("4242\nanother-computer\n", file);
    std::fclose(file);
    EXPECT_EQ(NamedProcessLock::Probe(name, holder), NamedProcessLock::Presence::Unknown);
}

// A lock folder others may write into is not used: a lock file there could be another user's.
TEST_F(ProcessLockTest, AFolderOthersMayWriteIntoIsRefused) {
    const std::string open = folder.Local("open");
    ASSERT_EQ(::mkdir(open.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
    psys::SetSettingOverride("LOCK_DIR", open);
    NamedProcessLock lock;
    int64_t holder = 0;
    std::string path;
    EXPECT_EQ(lock.Take("automat\nNight-Run", holder, path), NamedProcessLock::Result::Failed);
    EXPECT_FALSE(lock.IsHeld());
}

} // namespace process_lock_test
