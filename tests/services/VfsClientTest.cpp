// The file-server client against the stand-in servlet: the enciphered request, the reply
// prolog, every command, the retries and the faults of a servlet.
#include "base/core/object/ZTErrors.h"
#include "base/net/ZTHttpClient.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/TestText.h"

#include <chrono>

namespace vfs_client_test {

using servicestest::kPassword;
using servicestest::LocalOf;
using servicestest::RandomBytes;
using servicestest::RecordingNotifier;
using servicestest::VfsFixture;

using testsupport::S;

class VfsClient : public VfsFixture {};

TEST_F(VfsClient, RequestCipherMatchesTheSharedKeystreamAndRefusesLongRequests) {
    // Made without Init, since enciphering a request sends nothing.
    VeskVfsHttpAccess access(&manager);
    ZTString request("cmd=Version");
    ASSERT_EQ(access.EncipherRequest(request), 0);
    // The 11 characters of the request become 22 hex digits. The fixed value pins the keystream:
    // the server deciphers with the same one, so a change on the client's side alone would make
    // its requests unreadable.
    EXPECT_EQ(S(request), "?p=542f1880b352c9af9918d6");

    // Two equal requests through one object must give equal text, which holds only if the
    // keystream starts afresh for each request instead of running on.
    ZTString forty(std::string(40, 'x').c_str()), again(std::string(40, 'x').c_str());
    ASSERT_EQ(access.EncipherRequest(forty), 0);
    ASSERT_EQ(access.EncipherRequest(again), 0);
    // Three characters for "?p=" and two hex digits for each of the 40 bytes.
    EXPECT_EQ(S(forty).size(), 3u + 80u);
    EXPECT_EQ(S(forty), S(again));
    EXPECT_EQ(S(forty).find_first_not_of("0123456789abcdef", 3), std::string::npos);

    // The limit lies between the two lengths tried: 511 characters pass and 512 are refused.
    ZTString tooLong(std::string(512, 'y').c_str());
    EXPECT_EQ(access.EncipherRequest(tooLong), ZTErr::CRYPT_INPUTTOOLONG);
    ZTString fits(std::string(511, 'y').c_str());
    EXPECT_EQ(access.EncipherRequest(fits), 0);
}

// The order matters because the other two replacements bring in backslashes of their own. Doubling
// last would turn a=b first into a\-b and then into a\\-b, which reads as an escaped backslash
// followed by a plain minus.
TEST_F(VfsClient, EscapingDoublesBackslashesFirst) {
    const struct {
        const char *plain;
        const char *escaped;
    } cases[] = {{"a=b", "a\\-b"}, {"a&b", "a\\+b"}, {"a\\b", "a\\\\b"}, {"\\=&", "\\\\\\-\\+"}, {"plain", "plain"}};
    for (const auto &c : cases) {
        ZTString out;
        VeskVfsHttpAccess::Escape(ZTString(c.plain), out);
        EXPECT_EQ(S(out), c.escaped) << c.plain;
    }
}

TEST_F(VfsClient, HostUrlGivesServletPathAndVersionIsChecked) {
    ASSERT_EQ(Init(), 0) << log.All();
    EXPECT_EQ(S(manager.GetAccess()->GetServletPath()), "/servlet/vfs");
    EXPECT_EQ(manager.GetAccess()->GetHttpClient()->GetPort(), server.port);
    EXPECT_EQ(S(manager.GetAccess()->GetHttpClient()->GetHost()), "127.0.0.1");

    // No path: the default servlet path.
    param.hostUrl = ZTString(("http://127.0.0.1:" + std::to_string(server.port)).c_str());
    // A second Init on the same manager replaces its access object, so the path checked next
    // belongs to the URL without one.
    ASSERT_EQ(Init(), 0);
    EXPECT_EQ(S(manager.GetAccess()->GetServletPath()), "/servlet/vfs");
    const auto requests = Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), "GET cmd=Version"); // neither user nor password

    // A servlet of another generation is refused.
    server.Stop();
    ASSERT_TRUE(StartServer({"--vfs-version", "2.5"}));
    // Built again from server.port, since the restarted server need not have the port of the
    // first.
    param.hostUrl = ZTString(("http://127.0.0.1:" + std::to_string(server.port) + "/servlet/vfs").c_str());
    EXPECT_EQ(Init(), VfsErr::VERSION_UNSUPPORTED);
    // The earlier Init had succeeded, yet a refused one leaves no access object behind; GetAccess
    // may be used only after a successful Init.
    EXPECT_EQ(manager.GetAccess(), nullptr);
}

TEST_F(VfsClient, MissingSettingsAndUnusableCacheAreRefused) {
    // Each refusal works on its own copy of param with one field spoiled, so the code can have no
    // other cause.
    FileManagerParam noUser = param;
    noUser.userName = ZTString();
    EXPECT_EQ(manager.Initialize(noUser, nullptr, nullptr), 0xF0024);
    FileManagerParam badCache = param;
    // The parent folders do not exist, which is what makes this cache path unusable.
    badCache.cachePath = servicestest::PathOf(folder.Local("missing/parent/cache"));
    EXPECT_EQ(manager.Initialize(badCache, nullptr, nullptr), 0xF0023);
    for (const std::string &line : log.lines)
        EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
}

TEST_F(VfsClient, RequestsCarryTheFieldsInOrderAndTheLogNoSecret) {
    param.cacheLog = 1;
    ASSERT_EQ(Init(), 0) << log.All();
    VeskVfsHttpAccess &access = *manager.GetAccess();
    const std::string bytes = RandomBytes(40000, 1);
    ASSERT_EQ(access.Put(12, 0, Source("doc.bin", bytes), 3), 0) << log.All();
    // The last argument decides on the field "local=yes"; the Exist at the end passes 0 and goes
    // out without it.
    EXPECT_EQ(access.Exist(12, 0, 1), 0);
    EXPECT_EQ(access.Lock(12, 0, 1), 0);
    EXPECT_EQ(access.Lock(12, 0, 0), 0);
    EXPECT_EQ(access.Master(12, 0), 0);
    EXPECT_EQ(access.Del(12, 0, 5), 0);
    EXPECT_EQ(access.Exist(12, 0, 0), VfsErr::FILE_NOT_FOUND);

    // The user name is ed=it&\or in plain: = becomes \-, & becomes \+ and the backslash is
    // doubled. User and password come after the command's own fields.
    const std::string common = "&usr=ed\\-it\\+\\\\or&pwd=***";
    const std::vector<std::string> expected = {
        "GET cmd=Version",
        "POST cmd=Put&info=II&type=doc&id=12" + common,
        "GET cmd=Exist&type=doc&id=12&local=yes" + common,
        "GET cmd=Lock&lock=yes&type=doc&id=12" + common,
        "GET cmd=Lock&lock=no&type=doc&id=12" + common,
        "GET cmd=Master&type=doc&id=12&allow-try-later=yes" + common,
        "GET cmd=Del&type=doc&id=12" + common,
        "GET cmd=Exist&type=doc&id=12" + common,
    };
    // Comparing the whole list also fixes the number of requests: one for Init and one for each of
    // the seven commands, with no repeats. Put alone is a POST.
    EXPECT_EQ(Requests(), expected);

    // The trace shows the requests without user and password, and the query masked.
    EXPECT_GT(log.Count("VFS cmd=Lock&lock=yes&type=doc&id=12"), 0) << log.All();
    // Goes through the whole log, so a new trace message that shows the password or an unmasked
    // query fails here as well.
    for (const std::string &line : log.lines) {
        EXPECT_EQ(line.find("&usr="), std::string::npos) << line;
        EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
        const size_t p = line.find("?p=");
        if (p != std::string::npos) {
            EXPECT_EQ(line.compare(p, 4, "?p=*"), 0) << line;
        }
    }
}

TEST_F(VfsClient, WrongPasswordIsRefusedByTheServlet) {
    param.password = ZTString("wrong");
    ASSERT_EQ(Init(), 0); // the version needs no user
    // The wrong password shows up with the first command that carries it, not at Init.
    EXPECT_EQ(manager.GetAccess()->Exist(1, 0, 0), 0xF0015);
}

TEST_F(VfsClient, CopyAndExportWorkOnTheServerAndExportStaysInItsFolder) {
    ASSERT_EQ(Init(), 0);
    VeskVfsHttpAccess &access = *manager.GetAccess();
    const std::string bytes = RandomBytes(5000, 2);
    ASSERT_EQ(access.Put(20, 2, Source("c.pdf", bytes), 1), 0);
    ASSERT_EQ(access.Copy(20, 2, 1, 21, 14), 0);
    // Number and type of the copy are the last two arguments of Copy; its source stays 20 with
    // type 2.
    EXPECT_EQ(access.Exist(21, 14, 0), 0);
    EXPECT_EQ(access.Copy(99, 2, 1, 21, 14), VfsErr::FILE_NOT_FOUND);

    ASSERT_EQ(access.Export(20, 2, ZTWString(u"jobs/out.pdf")), 0);
    EXPECT_EQ(folder.Read("export/jobs/out.pdf"), bytes);
    // The servlet answers a path that leaves the export folder with the same code as a wrong
    // password.
    EXPECT_EQ(access.Export(20, 2, ZTWString(u"../outside.pdf")), 0xF0015);
    EXPECT_FALSE(std::filesystem::exists(folder.Local("outside.pdf")));

    // An "&" would split the unescaped target: refused before anything is sent.
    const long before = server.Stat("requests");
    EXPECT_EQ(access.Export(20, 2, ZTWString(u"a&type=doc.pdf")), VfsErr::BAD_COMMAND);
    EXPECT_EQ(server.Stat("requests"), before);
}

TEST_F(VfsClient, DownloadOfACompleteFileAndItsFailures) {
    ASSERT_EQ(Init(), 0);
    VeskVfsHttpAccess &access = *manager.GetAccess();
    const std::string bytes = RandomBytes(700000, 3); // several blocks of the download
    ASSERT_EQ(access.Put(30, 7, Source("aux.bin", bytes), 1), 0);
    const ZTWPath target = servicestest::PathOf(folder.Local("got.bin"));
    ASSERT_EQ(access.Get(30, 7, target, 1), 0) << log.All();
    EXPECT_EQ(folder.Read("got.bin"), bytes);

    struct Case {
        // A count of 9 outlasts the client's patience: a repeated error ends after four tries.
        // With a count of 2 the third try gets the file, which gives 0 and three attempts.
        const char *fault;
        // A value of -1 stands for any failure, where the exact code is not fixed by the test.
        int32_t expected;
        // The number of Get requests the server must have seen: 1 means the error is final at
        // once, 4 means the first try and three repeats. The try-later case leaves the loop before
        // this is compared, so its -1 is never used.
        long attempts;
    } cases[] = {
        {"cmd=Get html count=9", VfsErr::BAD_COMMAND, 1},
        {"cmd=Get markup count=9", ZTErr::ZTHTTP_HTTPERROR, 1},
        {"cmd=Get status=404 count=9", ZTErr::ZTHTTP_HTTPERROR, 1},
        {"cmd=Get error=5 count=9", 0xF0012, 4},
        {"cmd=Get error=4 count=9", VfsErr::FILE_NOT_FOUND, 1},
        {"cmd=Get error=99 count=9", VfsErr::UNKNOWN, 1},
        {"cmd=Get error=15 count=9", VfsErr::TRY_LATER, -1}, // without progress text: waits on
        {"cmd=Get truncate count=9", -1, 4},
        {"cmd=Get error=7 count=2", 0, 3},
    };
    for (const Case &c : cases) {
        // Sets the server's counters back, since the attempts below are absolute numbers for one
        // case.
        server.Control("clear");
        ASSERT_EQ(server.Control(std::string("vfs fault ") + c.fault), "ok\n");
        // Without this the file of the good download, or of an earlier case, would still lie there
        // and spoil the check that a failure leaves no file.
        std::filesystem::remove(LocalOf(target));
        const int32_t rc = access.Get(30, 7, target, 1);
        if (c.expected == VfsErr::TRY_LATER) {
            // Nine answers "try later", then the file: the client waited through all of them.
            EXPECT_EQ(rc, 0) << c.fault;
            // Nine planted answers and the one that brings the file.
            EXPECT_EQ(server.Stat("cmd.Get"), 10) << c.fault;
            continue;
        }
        if (c.expected >= 0)
            EXPECT_EQ(rc, c.expected) << c.fault;
        else
            EXPECT_NE(rc, 0) << c.fault;
        EXPECT_EQ(server.Stat("cmd.Get"), c.attempts) << c.fault;
        // The target exists exactly when the call succeeded, so a cut-off download must not leave
        // its part behind.
        EXPECT_EQ(std::filesystem::exists(LocalOf(target)), rc == 0) << c.fault;
    }
}

// A file of some mebibytes goes up and comes back whole: an upload sent in held-back blocks,
// for which the server makes room as it comes, and a download received in large blocks, each
// block without a progress update followed by a pause of a millisecond.
TEST_F(VfsClient, FilesOfSomeMebibytesGoUpAndComeBackWhole) {
    ASSERT_EQ(Init(), 0);
    VeskVfsHttpAccess &access = *manager.GetAccess();
    // The first size is 3145728 bytes, exactly 192 blocks of 16384; the second ends in a partial
    // block, so both ways of finishing a transfer are run.
    for (const size_t size : {size_t(3) << 20, (size_t(3) << 20) + 12345}) {
        // The size is also the seed, so the two rounds carry different bytes and the second cannot
        // pass with what the first left under the same number and name.
        const std::string bytes = RandomBytes(size, static_cast<uint32_t>(size));
        ASSERT_EQ(access.Put(33, 7, Source("big.bin", bytes), 1), 0) << log.All();
        const ZTWPath target = servicestest::PathOf(folder.Local("big-back.bin"));
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(access.Get(33, 7, target, 1), 0) << log.All();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        // Compared inside EXPECT_TRUE so that a mismatch reports the size and does not print
        // megabytes of binary data.
        EXPECT_TRUE(folder.Read("big-back.bin") == bytes) << size;
        // No notifier: every one of the 16 KB blocks pauses.
        EXPECT_GE(elapsed, std::chrono::milliseconds(size / 16384)) << size;
    }
}

// A target's local path given by the caller is taken by the one Get of that very target, and
// the last local path tells where the file went; any other Get looks its target up itself.
TEST_F(VfsClient, GivenTargetPathServesOnlyTheNextGetOfThatTarget) {
    ASSERT_EQ(Init(), 0);
    VeskVfsHttpAccess &access = *manager.GetAccess();
    const std::string bytes = RandomBytes(5000, 9);
    ASSERT_EQ(access.Put(31, 7, Source("aux.bin", bytes), 1), 0);
    const ZTWPath target = servicestest::PathOf(folder.Local("target.bin"));
    const ZTWPath other = servicestest::PathOf(folder.Local("other.bin"));
    const std::string given = folder.Local("given.bin");

    // The path is set for one target while the next Get asks for another: it must not be used
    // there, nor kept for later.
    access.SetTargetLocal(target, given);
    ASSERT_EQ(access.Get(31, 7, other, 1), 0) << log.All();
    EXPECT_EQ(folder.Read("other.bin"), bytes);
    EXPECT_EQ(access.GetLastLocalPath(), folder.Local("other.bin"));
    // The hint went with that Get, although it was for another target.
    ASSERT_EQ(access.Get(31, 7, target, 1), 0) << log.All();
    EXPECT_EQ(folder.Read("target.bin"), bytes);
    EXPECT_FALSE(std::filesystem::exists(given));

    access.SetTargetLocal(target, given);
    // Now the path and the Get name the same target, so the bytes land in given.bin.
    ASSERT_EQ(access.Get(31, 7, target, 1), 0) << log.All();
    EXPECT_EQ(folder.Read("given.bin"), bytes);
    EXPECT_EQ(access.GetLastLocalPath(), given);

    // A failed Get leaves no last local path.
    EXPECT_EQ(access.Get(32, 7, target, 1), VfsErr::FILE_NOT_FOUND);
    EXPECT_EQ(access.GetLastLocalPath(), "");
}

TEST_F(VfsClient, TryLaterShowsProgressAndGivesUpWithoutIt) {
    ASSERT_EQ(Init(), 0);
    VeskVfsHttpAccess &access = *manager.GetAccess();
    RecordingNotifier notifier;
    access.SetNotifier(&notifier);
    // The server's data is done/total in bytes: 1048576 / 1024 = 1024 KB of 4194304 / 1024 = 4096
    // KB, and 1048576 of 4194304 is 25 percent.
    EXPECT_EQ(access.ShowTryLaterProgress(ZTString("k1v1.dku"), ZTString("1048576/4194304"), 9), 0);
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].first, "Wait for file transfer to server: k1v1.dku 1024/4096 KB");
    EXPECT_EQ(notifier.shown[0].second, 25);

    ASSERT_EQ(access.Put(40, 8, Source("raw.bin", "raw proof"), 1), 0);
    server.Control("clear");
    // The data is no done/total pair, so no progress can be shown. The count of 20 is well above
    // the six requests expected, so it is the client that stops and not the fault that runs out.
    server.Control("vfs fault cmd=Get error=15 data=abc count=20");
    const ZTWPath target = servicestest::PathOf(folder.Local("raw.out"));
    // Giving up is reported as UNKNOWN, not as TRY_LATER.
    EXPECT_EQ(access.Get(40, 8, target, 1), VfsErr::UNKNOWN);
    EXPECT_EQ(server.Stat("cmd.Get"), 6);
    EXPECT_FALSE(std::filesystem::exists(LocalOf(target)));
    // The notifier is a local of this test while the access object belongs to the fixture's
    // manager and outlives it, so the pointer must be taken back first.
    access.SetNotifier(nullptr);
}

TEST_F(VfsClient, UploadFailuresAreReportedAsNotSavedAndKeepTheSource) {
    ASSERT_EQ(Init(), 0);
    VeskVfsHttpAccess &access = *manager.GetAccess();
    const ZTWPath empty = Source("empty.bin", "");
    // An empty source is refused as not saved instead of being stored as a file of no bytes.
    EXPECT_EQ(access.Put(50, 0, empty, 1), VfsErr::NOT_SAVED);
    EXPECT_EQ(log.Detail(VfsErr::NOT_SAVED), "message F0017");

    // A coded-looking name is the caller's file all the same.
    const ZTWPath hqx = Source("image.hqx", "data");
    server.Control("clear");
    server.Control("vfs fault cmd=Put error=5 count=9");
    // Error 5 is repeated as in a download, four requests in all, but an upload reports NOT_SAVED
    // where Get passes on the servlet's own code.
    EXPECT_EQ(access.Put(50, 0, hqx, 1), VfsErr::NOT_SAVED);
    EXPECT_EQ(server.Stat("cmd.Put"), 4);
    // Read after all the failed tries: the upload must neither remove nor rewrite the caller's
    // file.
    EXPECT_EQ(folder.Read("image.hqx"), "data");
}

TEST_F(VfsClient, PrologOutsideTheBytesReadIsRefused) {
    ASSERT_EQ(Init(), 0);
    VeskVfsHttpAccess &access = *manager.GetAccess();
    // Builds a prolog as the servlet sends it: the length in bytes 0 and 1, low byte first, the
    // error from byte 4, and the info text from byte 22. With "II" and its ending zero the true
    // length is 22 + 3 = 25; the cases pass other lengths to contradict the bytes.
    auto prolog = [](uint16_t length, uint16_t error, const std::string &info) {
        std::string b(22, '\0');
        b[0] = static_cast<char>(length & 0xFF);
        b[1] = static_cast<char>(length >> 8);
        // One byte is enough for the codes used here, 0 and 4; a code above 255 would need the
        // next byte too.
        b[4] = static_cast<char>(error);
        return b + info;
    };
    const struct {
        // The HTML case is a reply without a prolog: its first two characters, read as a length,
        // give 0x483C = 18492, far more than the 12 bytes there are.
        std::string bytes;
        int32_t expected;
    } cases[] = {
        {prolog(25, 0, std::string("II") + '\0'), 0},
        {prolog(25, 4, std::string("II") + '\0'), VfsErr::FILE_NOT_FOUND},
        {prolog(200, 0, std::string("II") + '\0'), VfsErr::BAD_COMMAND}, // longer than read
        {prolog(25, 0, "IIX"), VfsErr::BAD_COMMAND},                     // no terminator
        {prolog(10, 0, std::string("II") + '\0'), VfsErr::BAD_COMMAND},  // inside the fixed head
        {std::string("\x05\x00", 2), VfsErr::BAD_COMMAND},               // short
        {"<HTML><BODY>", VfsErr::BAD_COMMAND},
    };
    for (const auto &c : cases) {
        // The reader takes a pointer to writable bytes and the table is const, so it works on a
        // copy.
        std::string copy = c.bytes;
        ZTString info;
        // inBuffer is the number of bytes really present, against which the announced length must
        // be checked: 200 announced with 25 present is refused.
        int32_t length = 0, inBuffer = static_cast<int32_t>(copy.size());
        EXPECT_EQ(access.ReadVFSProlog(reinterpret_cast<uint8_t *>(copy.data()), info, length, 0, inBuffer, nullptr),
                  c.expected);
    }
}

} // namespace vfs_client_test
