/*
 * Runs a DDE server and its clients against each other over Unix sockets within one process, and
 * partly against a forked process of another user. The fixture points the DDE_DIR setting at a
 * folder of its own, runs the server on a second thread and lets a recording handler note what
 * arrives. Tests drive a client, compare its last error, and read the handler's lists under its
 * mutex. Further tests cover the rights of the socket folder, the check of the peer's user, and
 * the starting of partner programs.
 */
#include "platform/sys/Dde.h"
#include "platform/sys/DdeClient.h"
#include "platform/sys/DdeServer.h"
#include "platform/sys/DdeServiceHandler.h"

#include "platform/sys/Settings.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <linux/capability.h>
#include <mutex>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace dde_test {

using Bytes = std::vector<uint8_t>;

// Acknowledges executes that do not start with "bad", answers the item "status" with the last
// block it got, and sleeps on "slow".
class RecordingHandler : public psys::DdeServiceHandler {
public:
    // Refused topics are recorded too, so an empty list means that no connection got as far as the
    // handler.
    bool AcceptTopic(uint64_t, const std::string &topic) override {
        std::lock_guard<std::mutex> lock(mutex);
        topics.push_back(topic);
        return topic != "Refused";
    }
    bool Execute(uint64_t, const std::string &topic, const Bytes &data, uint32_t format) override {
        std::string text(data.begin(), data.end());
        // The sleep comes before the lock is taken, so that a slow execute does not hold up
        // WaitFor or a test reading the lists.
        if (text == "slow")
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        std::lock_guard<std::mutex> lock(mutex);
        executes.push_back(topic + ":" + text + ":" + std::to_string(format));
        // Kept even when the command is refused just after, so a later request for "status" would
        // return the refused block.
        last = data;
        return text.rfind("bad", 0) != 0;
    }
    std::optional<Bytes> Request(uint64_t, const std::string &topic, const std::string &item, uint32_t) override {
        std::lock_guard<std::mutex> lock(mutex);
        requests.push_back(topic + ":" + item);
        // No value means a refusal, which the client sees as kNotProcessed; an empty block would
        // be an answer.
        if (item != "status")
            return std::nullopt;
        return last;
    }
    void Disconnected(uint64_t id, const std::string &topic) override {
        std::lock_guard<std::mutex> lock(mutex);
        disconnects.push_back(topic);
        ids.push_back(id);
    }

    // Guards the lists below and the last block, because the callbacks run while the test's own
    // thread waits and reads.
    std::mutex mutex;
    std::vector<std::string> topics, executes, requests, disconnects;
    std::vector<uint64_t> ids;
    Bytes last;
};

class DdeTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    void SetUp() override {
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-ddetest");
        ASSERT_TRUE(m_tempFolder->Ok());
        m_root = m_tempFolder->Path();
        // Only the path is set; the folder does not exist yet and is made by the code under test
        // with the rights it wants.
        m_dir = m_root + "/sockets";
        psys::SetSettingOverride("DDE_DIR", m_dir);
    }
    // The server has to stop while its socket folder and the setting that names it are still
    // there.
    void TearDown() override {
        StopServer();
        psys::ClearSettingOverride("DDE_DIR");
        m_tempFolder.reset();
    }
    void StartServer(const std::string &service = "TestService") {
        m_server = std::make_unique<psys::DdeServer>(m_handler);
        // Registered before the thread starts, so a client can connect as soon as this returns. If
        // it fails, only this helper is left early, and StopServer then finds no thread to join
        // and just drops the server.
        ASSERT_EQ(m_server->Register(service), psys::ddeerr::kNone);
        m_thread = std::thread([this] { m_server->Run(); });
    }
    // May run twice, as when a test stops the server itself and TearDown follows. The thread is
    // inside the server's Run, so it must be stopped and joined before the object goes.
    void StopServer() {
        if (m_thread.joinable()) {
            m_server->Stop();
            m_thread.join();
        }
        m_server.reset();
    }
    // Tries 200 times with 10 ms between, about two seconds in all. The condition is called with
    // the handler's mutex held, so it must not lock it again; the inner block releases the mutex
    // before the sleep, or the handler could not get in.
    template <class Pred> bool WaitFor(Pred pred) {
        for (int i = 0; i < 200; ++i) {
            {
                std::lock_guard<std::mutex> lock(m_handler.mutex);
                if (pred())
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::string m_root;
    std::string m_dir;
    // Declared before the server, which is built on it, so that it is also destroyed after the
    // server.
    RecordingHandler m_handler;
    std::unique_ptr<psys::DdeServer> m_server;
    std::thread m_thread;
};

TEST_F(DdeTest, ConversationCarriesExecutesAndRequests) {
    StartServer();
    psys::DdeClient client;
    ASSERT_EQ(client.LastError(), psys::ddeerr::kNone);
    // Service names compare without regard to case.
    ASSERT_TRUE(client.Connect("testservice", "Convert"));
    EXPECT_TRUE(client.IsConnected());

    // Three letters followed by 1621 zero bytes: a transport that took the block for text would
    // cut it at the first zero.
    Bytes block(1624, 0);
    std::memcpy(block.data(), "src", 3);
    EXPECT_TRUE(client.Execute(block.data(), block.size(), 0, 2000));
    EXPECT_EQ(client.LastError(), psys::ddeerr::kNone);
    auto status = client.Request("status", psys::kDdeFormatText, 2000);
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, block); // the whole block, zeros included

    EXPECT_FALSE(client.Execute("bad command", 11, psys::kDdeFormatText, 2000));
    EXPECT_EQ(client.LastError(), psys::ddeerr::kNotProcessed);
    EXPECT_FALSE(client.Request("unknown", psys::kDdeFormatText, 2000));
    EXPECT_EQ(client.LastError(), psys::ddeerr::kNotProcessed);
    // A refusal leaves the conversation usable.
    EXPECT_TRUE(client.Execute("", 0, psys::kDdeFormatText, 2000));
    EXPECT_TRUE(client.IsConnected());

    client.Disconnect();
    // The client does not wait for the server to notice the end, so the handler's record may come
    // a little later.
    ASSERT_TRUE(WaitFor([&] { return !m_handler.disconnects.empty(); }));
    std::lock_guard<std::mutex> lock(m_handler.mutex);
    EXPECT_EQ(m_handler.topics, (std::vector<std::string>{"Convert"}));
    // The block, the refused command and the empty one all reached the handler. The 1 at the end
    // of the second entry is the text format's number.
    ASSERT_EQ(m_handler.executes.size(), 3u);
    EXPECT_EQ(m_handler.executes[1], "Convert:bad command:1");
    EXPECT_EQ(m_handler.requests, (std::vector<std::string>{"Convert:status", "Convert:unknown"}));
    EXPECT_EQ(m_handler.disconnects, (std::vector<std::string>{"Convert"}));
}

TEST_F(DdeTest, ConversationsAreToldApart) {
    StartServer();
    psys::DdeClient a, b;
    ASSERT_TRUE(a.Connect("TestService", "Convert"));
    ASSERT_TRUE(b.Connect("TestService", "Process"));
    a.Disconnect();
    b.Disconnect();
    // The two ends may be noticed in either order, so only the difference of the ids is checked.
    ASSERT_TRUE(WaitFor([&] { return m_handler.ids.size() == 2; }));
    std::lock_guard<std::mutex> lock(m_handler.mutex);
    EXPECT_NE(m_handler.ids[0], m_handler.ids[1]);
}

TEST_F(DdeTest, NoConversationWithoutServerOrAcceptedTopic) {
    psys::DdeClient client;
    EXPECT_FALSE(client.Connect("TestService", "Convert", 500));
    EXPECT_EQ(client.LastError(), psys::ddeerr::kNoConversation);
    EXPECT_FALSE(client.Execute("x", 1, psys::kDdeFormatText, 100));
    EXPECT_EQ(client.LastError(), psys::ddeerr::kNoConversation);

    StartServer();
    EXPECT_FALSE(client.Connect("TestService", "Refused", 500));
    EXPECT_EQ(client.LastError(), psys::ddeerr::kNoConversation);
    EXPECT_FALSE(client.Connect("OtherService", "Convert", 500));
    EXPECT_EQ(client.LastError(), psys::ddeerr::kNoConversation);
    // The service name becomes the name of a socket file, so separators and a leading dot are
    // turned down as invalid before any connection is tried, with another error than a missing
    // server.
    for (const char *bad : {"", "../TestService", "a/b", ".hidden"}) {
        EXPECT_FALSE(client.Connect(bad, "Convert", 500)) << bad;
        EXPECT_EQ(client.LastError(), psys::ddeerr::kInvalidParameter) << bad;
    }
    // The same client connects after all these failures, so none of them leaves it unusable.
    EXPECT_TRUE(client.Connect("TestService", "Convert", 500));
}

TEST_F(DdeTest, ExecuteTimeoutEndsTheConversation) {
    StartServer();
    psys::DdeClient client;
    ASSERT_TRUE(client.Connect("TestService", "Process"));
    // The handler sleeps 400 ms on this text and the client waits only 50, so the timeout runs out
    // while the server is still busy.
    EXPECT_FALSE(client.Execute("slow", 4, psys::kDdeFormatText, 50));
    EXPECT_EQ(client.LastError(), psys::ddeerr::kExecuteTimeout);
    EXPECT_FALSE(client.IsConnected());
    EXPECT_FALSE(client.Request("status", psys::kDdeFormatText, 100));
    EXPECT_EQ(client.LastError(), psys::ddeerr::kNoConversation);

    // The server survives answering a client that has gone.
    psys::DdeClient second;
    ASSERT_TRUE(second.Connect("TestService", "Process"));
    // Two seconds leave room for the rest of the earlier sleep, should the server still be in it.
    EXPECT_TRUE(second.Execute("quick", 5, psys::kDdeFormatText, 2000));
}

TEST_F(DdeTest, ServerGoingAwayIsReported) {
    StartServer();
    psys::DdeClient client;
    ASSERT_TRUE(client.Connect("TestService", "Convert"));
    StopServer();
    EXPECT_FALSE(client.Execute("x", 1, psys::kDdeFormatText, 2000));
    // A conversation that was open reports the server's death, unlike the calls made without one,
    // which report kNoConversation.
    EXPECT_EQ(client.LastError(), psys::ddeerr::kServerDied);
    EXPECT_FALSE(client.Connect("TestService", "Convert", 200));
}

TEST_F(DdeTest, OneServerPerServiceName) {
    StartServer();
    RecordingHandler other;
    {
        // The refused server is destroyed at the end of this block, before the first one is tried
        // again, so its clean-up is covered as well.
        psys::DdeServer second(other);
        EXPECT_EQ(second.Register("TESTSERVICE"), psys::ddeerr::kBusy);
    }
    // The refused server did not take the first one's socket away.
    psys::DdeClient client;
    EXPECT_TRUE(client.Connect("TestService", "Convert"));
    client.Disconnect();
    StopServer();

    // A socket file left by a server that died is replaced.
    std::string stale = m_dir + "/testservice";
    ASSERT_TRUE(std::filesystem::exists(m_dir));
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, stale.c_str());
    // Binding creates the file, and closing the descriptor does not remove it, so a name without a
    // listener is left. It also succeeds only if the stopped server has removed its own file,
    // since bind refuses an existing path.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)), 0);
    close(fd);
    ASSERT_TRUE(std::filesystem::exists(stale));
    StartServer();
    EXPECT_TRUE(client.Connect("TestService", "Convert"));
}

TEST_F(DdeTest, SocketFolderMustBePrivate) {
    std::string folder;
    ASSERT_EQ(psys::DdeSocketFolder(folder), psys::ddeerr::kNone);
    EXPECT_EQ(folder, m_dir);
    struct stat st {};
    ASSERT_EQ(stat(m_dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    struct Case {
        const char *name;
        mode_t mode;
        // Reading for others or passage for the group is already too much. The link has a private
        // folder as its target and is refused all the same.
        bool symlink;
    } cases[] = {{"open", 0755, false}, {"group", 0710, false}, {"link", 0700, true}};
    for (const auto &c : cases) {
        std::string path = m_root + "/" + c.name;
        if (c.symlink) {
            ASSERT_EQ(symlink(m_dir.c_str(), path.c_str()), 0);
        } else {
            ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
            // A separate chmod, because the umask would take bits away from the mode given to
            // mkdir.
            ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        }
        psys::SetSettingOverride("DDE_DIR", path);
        EXPECT_EQ(psys::DdeSocketFolder(folder), psys::ddeerr::kSysError) << c.name;
        // The constructor already looks at the folder, so the error stands before any Connect.
        psys::DdeClient client;
        EXPECT_EQ(client.LastError(), psys::ddeerr::kSysError) << c.name;
        RecordingHandler handler;
        psys::DdeServer server(handler);
        EXPECT_EQ(server.Register("TestService"), psys::ddeerr::kSysError) << c.name;
    }
}

// In a forked child: becomes another user that can still reach root's files, so that only the
// peer check stands between it and the conversation. 0, or an exit code that means "skip".
int BecomeOtherUser() {
    // Without this, leaving user 0 would clear the permitted capabilities, and none could be
    // raised again below.
    prctl(PR_SET_KEEPCAPS, 1);
    // The group changes first: once the user is no longer root, the right to change it is gone.
    if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0)
        return 90;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    // The change of user empties the effective set even when the permitted one is kept, so both
    // are set here, cut down to the two that pass file permissions.
    data[0].effective = data[0].permitted = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    return syscall(SYS_capset, &header, data) == 0 ? 0 : 91;
}

bool CanSwitchUser() {
    return geteuid() == 0;
}

// Returns the exit code of the child, or 99 if a signal ended it. The code from BecomeOtherUser
// goes first, so body must not use 90 or 91 for its own results.
int RunAsOtherUser(const std::function<int()> &body) {
    pid_t pid = fork();
    if (pid == 0) {
        int rc = BecomeOtherUser();
        // Leaves by _exit, so the child runs neither the test framework's remaining tests nor the
        // exit handlers inherited from the parent.
        _exit(rc ? rc : body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST_F(DdeTest, ServerRefusesPeersOfAnotherUser) {
    if (!CanSwitchUser())
        GTEST_SKIP() << "needs root to act as another user";
    StartServer();
    std::string path = m_dir + "/testservice";
    int rc = RunAsOtherUser([&] {
        int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, path.c_str());
        // A code of its own for not reaching the socket, so that blocked file access is not taken
        // for the server's refusal.
        if (connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0)
            return 10;
        // A type byte, the length 7 in four bytes with the lowest first, and the seven letters of
        // the topic, which is one the handler would accept.
        const uint8_t frame[] = {1, 7, 0, 0, 0, 'C', 'o', 'n', 'v', 'e', 'r', 't'};
        send(fd, frame, sizeof(frame), MSG_NOSIGNAL);
        uint8_t reply[8];
        ssize_t n = recv(fd, reply, sizeof(reply), 0);
        return n <= 0 ? 0 : 11; // closed without an answer
    });
    if (rc == 91 || rc == 90)
        GTEST_SKIP() << "capabilities cannot be kept here";
    EXPECT_EQ(rc, 0);
    std::lock_guard<std::mutex> lock(m_handler.mutex);
    // The refusal has to come before the handler is asked about the topic.
    EXPECT_TRUE(m_handler.topics.empty());
}

TEST_F(DdeTest, ClientRefusesServerOfAnotherUser) {
    if (!CanSwitchUser())
        GTEST_SKIP() << "needs root to act as another user";
    std::string folder;
    ASSERT_EQ(psys::DdeSocketFolder(folder), psys::ddeerr::kNone);
    std::string path = m_dir + "/fake";
    // Tells the parent when the child is listening; without it the client could come too early and
    // fail for the wrong reason.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t pid = fork();
    if (pid == 0) {
        // A listener of another user that acknowledges everything.
        close(ready[0]);
        if (int rc = BecomeOtherUser())
            _exit(rc);
        int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, path.c_str());
        if (bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0 || listen(fd, 4) != 0)
            _exit(92);
        char ok = 1;
        // Written only once listen has succeeded. If the child leaves earlier, the pipe closes and
        // the parent reads nothing.
        if (write(ready[1], &ok, 1) != 1)
            _exit(93);
        int conn = accept(fd, nullptr, nullptr);
        uint8_t buf[64];
        if (conn >= 0 && recv(conn, buf, sizeof(buf), 0) > 0) {
            const uint8_t ack[] = {0x81, 0, 0, 0, 0};
            send(conn, ack, sizeof(ack), MSG_NOSIGNAL);
        }
        _exit(0);
    }
    // The parent's own copy of the write end must be closed, or the read below would wait forever
    // after the child had exited.
    close(ready[1]);
    char ok = 0;
    bool started = read(ready[0], &ok, 1) == 1;
    close(ready[0]);
    if (!started) {
        int status = 0;
        waitpid(pid, &status, 0);
        GTEST_SKIP() << "capabilities cannot be kept here";
    }
    psys::DdeClient client;
    // The listener would acknowledge the topic, so the refusal can only rest on who is at the
    // other end.
    EXPECT_FALSE(client.Connect("fake", "Convert", 1000));
    EXPECT_EQ(client.LastError(), psys::ddeerr::kNoConversation);
    // The child may still be waiting in accept or recv; it is ended and then collected so that no
    // zombie remains.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

TEST(DdePartnerTest, StartsProgramsWithoutShellAndCollectsThem) {
    EXPECT_EQ(psys::StartDdePartner("/bin/true", {}), 0);
    // A program that cannot be started is reported by the call itself with the system's error
    // number.
    EXPECT_EQ(psys::StartDdePartner("/nonexistent/program", {}), ENOENT);
    // Arguments are passed as they are, not through a shell.
    const testsupport::TempFolder tmp("vesk-ddepartner");
    ASSERT_TRUE(tmp.Ok());
    // A shell would split this name at the blank and the semicolon and create a file "a", which is
    // checked for at the end.
    const std::string marker = tmp.Local("a b;touch c");
    EXPECT_EQ(psys::StartDdePartner("/usr/bin/touch", {marker}), 0);
    bool done = false;
    for (int i = 0; i < 200 && !done; ++i) {
        // Gives 0 once no started program is left to collect, /bin/true included; only then can
        // the marker be expected. The loop waits about two seconds at most.
        done = psys::CollectDdePartners() == 0;
        if (!done)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(done);
    EXPECT_TRUE(std::filesystem::exists(marker));
    EXPECT_FALSE(std::filesystem::exists(tmp.Local("a")));
}

} // namespace dde_test
