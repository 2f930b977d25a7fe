// The stand-in file server maps names from the wire to files only inside its folders: keys,
// export targets and image names with "..", absolute paths, separators or a symbolic link out
// of the folder reach nothing outside. Its request log never shows a password.
#include "base/core/object/ZTErrors.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/FileText.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace standin_file_names_test {

using servicestest::kPassword;
using servicestest::kUser;
using servicestest::RandomBytes;
using testsupport::S;
namespace fs = std::filesystem;

size_t Count(const std::string &text, const std::string &what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

class StandinFileNames : public servicestest::VfsFixture {
protected:
    // Sends one request of the servlet as the client enciphers it; the servlet's error code
    // (0 for success), -1 when the answer has no prolog.
    int Send(const std::string &plain) {
        VeskVfsHttpAccess access(&manager);
        ZTString query(plain.c_str());
        EXPECT_EQ(access.EncipherRequest(query), 0) << plain;
        const std::string answer =
            server.Raw("GET /servlet/vfs" + S(query) + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
        const size_t body = answer.find("\r\n\r\n");
        if (body == std::string::npos || answer.size() < body + 4 + 22)
            return -1;
        const auto byte = [&](size_t k) { return static_cast<unsigned char>(answer[body + 4 + k]); };
        return byte(4) | (byte(5) << 8);
    }
    // The escaped user and password fields the servlet accepts.
    static std::string Login() { return "usr=ed\\-it\\+\\\\or&pwd=p\\+w\\-d\\\\1"; }

    std::string Get(const std::string &path) {
        const std::string answer =
            server.Raw("GET " + path + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
        return answer.substr(0, answer.find("\r\n"));
    }
};

TEST_F(StandinFileNames, ThePasswordIsMaskedWhereverItStandsInTheQuery) {
    const std::vector<std::string> requests = {
        "pwd=first1&cmd=Exist&type=doc&id=1&usr=u",
        "cmd=Exist&pwd=second2&type=doc&id=1&usr=u",
        "cmd=Exist&type=doc&id=1&usr=u&pwd=third3",
        "cmd=Exist&type=doc&id=1&usr=u&pwd=fo\\+ur\\-th4",
        "pwd=fifth5",
    };
    for (const std::string &request : requests)
        Send(request);
    const std::string plain = server.Control("vfs plain");
    for (const char *secret : {"first1", "second2", "third3", "ur\\-th4", "th4", "fifth5"})
        EXPECT_EQ(plain.find(secret), std::string::npos) << secret << "\n" << plain;
    // Every other field stays readable.
    EXPECT_NE(plain.find("GET pwd=***&cmd=Exist&type=doc&id=1&usr=u\n"), std::string::npos) << plain;
    EXPECT_NE(plain.find("GET cmd=Exist&pwd=***&type=doc&id=1&usr=u\n"), std::string::npos) << plain;
    EXPECT_NE(plain.find("GET cmd=Exist&type=doc&id=1&usr=u&pwd=***\n"), std::string::npos) << plain;
    EXPECT_NE(plain.find("GET pwd=***\n"), std::string::npos) << plain;
}

TEST_F(StandinFileNames, KeysNameOnlyFoldersInsideTheStore) {
    ASSERT_EQ(Init(), 0) << log.All();
    fs::create_directories(folder.Local("outside"));
    folder.Write("outside/v1", "secret outside");
    fs::create_directories(folder.Local("store/doc"));
    fs::create_symlink(folder.Local("outside"), folder.Local("store/doc/7"));
    const struct {
        const char *fields;
        int error;
    } cases[] = {
        {"cmd=Exist&type=doc&id=7&", 4}, // a key folder that is a link out of the store
        {"cmd=Get&type=doc&id=7&", 4},
        {"cmd=Lock&lock=yes&type=doc&id=7&", 4},
        {"cmd=Del&type=doc&id=7&", 4},
        {"cmd=Copy&fromtype=doc&fromid=7&totype=cor&toid=8&", 4},
        {"cmd=Exist&type=doc&id=../outside&", 3}, // ids and types are plain names
        {"cmd=Exist&type=doc&id=/tmp&", 3},
        {"cmd=Exist&type=doc&id=1/2&", 3},
        {"cmd=Exist&type=../outside&id=1&", 2},
        {"cmd=Exist&type=doc/7&id=1&", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fields);
        EXPECT_EQ(Send(std::string(c.fields) + Login()), c.error);
    }
    // An upload to the linked key does not write through the link.
    EXPECT_NE(manager.GetAccess()->Put(7, 0, Source("up.dku", "new"), 2), 0);
    EXPECT_EQ(folder.Read("outside/v1"), "secret outside");
    std::vector<std::string> outside;
    for (const auto &entry : fs::directory_iterator(folder.Local("outside")))
        outside.push_back(entry.path().filename().string());
    EXPECT_EQ(outside, std::vector<std::string>{"v1"});
    EXPECT_FALSE(fs::exists(folder.Local("store/cor/8")));
}

// The store's real folder is looked up once and kept while the store is the same folder: a
// store replaced while the server runs (here by a link to another folder) counts from the next
// request on, with links inside it judged against where it now leads.
TEST_F(StandinFileNames, AStoreReplacedWhileRunningIsTheStoreThatCounts) {
    ASSERT_EQ(Init(), 0) << log.All();
    fs::create_directories(folder.Local("store/doc/5"));
    folder.Write("store/doc/5/v1", "old");
    EXPECT_EQ(Send("cmd=Exist&type=doc&id=5&" + Login()), 0);
    EXPECT_EQ(Send("cmd=Exist&type=doc&id=9&" + Login()), 4);

    fs::create_directories(folder.Local("elsewhere/doc/real9"));
    folder.Write("elsewhere/doc/real9/v1", "nine");
    fs::create_symlink(folder.Local("elsewhere/doc/real9"), folder.Local("elsewhere/doc/9"));
    fs::rename(folder.Local("store"), folder.Local("store-old"));
    fs::create_symlink(folder.Local("elsewhere"), folder.Local("store"));
    EXPECT_EQ(Send("cmd=Exist&type=doc&id=5&" + Login()), 4);
    EXPECT_EQ(Send("cmd=Exist&type=doc&id=9&" + Login()), 0);

    // And back: the old store, where a link to the other folder leads out.
    fs::remove(folder.Local("store"));
    fs::rename(folder.Local("store-old"), folder.Local("store"));
    fs::create_symlink(folder.Local("elsewhere/doc/real9"), folder.Local("store/doc/9"));
    EXPECT_EQ(Send("cmd=Exist&type=doc&id=5&" + Login()), 0);
    EXPECT_EQ(Send("cmd=Exist&type=doc&id=9&" + Login()), 4);
}

TEST_F(StandinFileNames, ExportTargetsStayInTheExportFolder) {
    ASSERT_EQ(Init(), 0) << log.All();
    VeskVfsHttpAccess &access = *manager.GetAccess();
    const std::string bytes = RandomBytes(3000, 5);
    ASSERT_EQ(access.Put(20, 2, Source("c.pdf", bytes), 1), 0) << log.All();
    fs::create_directories(folder.Local("outside"));
    fs::create_symlink(folder.Local("outside"), folder.Local("export/link"));
    for (const char16_t *target : {u"link/out.pdf", u"../outside/out.pdf", u"/tmp/out.pdf", u"a/../../out.pdf"}) {
        SCOPED_TRACE(testsupport::Narrow(ZTWString(target)));
        EXPECT_EQ(access.Export(20, 2, ZTWString(target)), 0xF0015);
    }
    EXPECT_TRUE(fs::is_empty(folder.Local("outside")));
    // Inside the folder it still works, also below new folders.
    ASSERT_EQ(access.Export(20, 2, ZTWString(u"jobs/2024/out.pdf")), 0);
    EXPECT_TRUE(folder.Read("export/jobs/2024/out.pdf") == bytes);
}

TEST_F(StandinFileNames, ImageNamesStayInTheImageFolder) {
    fs::create_directories(folder.Local("store/dunka/sub"));
    folder.Write("store/dunka/pic.png", "picture");
    folder.Write("store/dunka/sub/deep.png", "deeper");
    folder.Write("store/secret.txt", "secret");
    folder.Write("outside.txt", "outside");
    fs::create_symlink(folder.Local("outside.txt"), folder.Local("store/dunka/link.png"));
    fs::create_symlink(folder.Local("store"), folder.Local("store/dunka/up"));
    EXPECT_EQ(Get("/dunka/pic.png"), "HTTP/1.1 200 OK");
    EXPECT_EQ(Get("/dunka/sub/deep.png"), "HTTP/1.1 200 OK");
    const std::string names[] = {"../secret.txt",
                                 "sub/../../secret.txt",
                                 "%2e%2e/secret.txt",
                                 "/" + folder.Local("outside.txt"),
                                 "link.png",
                                 "up/secret.txt",
                                 "sub",
                                 ""};
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Get("/dunka/" + name), "HTTP/1.1 404 Not Found");
    }
}

TEST_F(StandinFileNames, TheRequestRecordStaysBounded) {
    // Sent a hundred to a connection, one after the other without waiting.
    const int kSent = 1100, kBatch = 100;
    server.Control("clear");
    VeskVfsHttpAccess access(&manager);
    for (int batch = 0; batch < kSent; batch += kBatch) {
        std::string requests;
        for (int i = batch; i < batch + kBatch; ++i) {
            ZTString query(("cmd=Exist&type=doc&id=" + std::to_string(i) + "&usr=u&pwd=p").c_str());
            ASSERT_EQ(access.EncipherRequest(query), 0);
            requests += "GET /servlet/vfs" + S(query) + " HTTP/1.1\r\nHost: localhost\r\n" +
                        (i == batch + kBatch - 1 ? "Connection: close\r\n" : "") + "\r\n";
        }
        // Each is answered (with an error: no such user), and recorded.
        const std::string answers = server.Raw(requests);
        ASSERT_EQ(Count(answers, "HTTP/1.1 "), size_t(kBatch));
    }
    const std::vector<std::string> seen = testsupport::SplitLines(server.Control("vfs plain"));
    ASSERT_EQ(seen.size(), 1000u);
    EXPECT_EQ(seen.front(), "GET cmd=Exist&type=doc&id=100&usr=u&pwd=***");
    EXPECT_EQ(seen.back(), "GET cmd=Exist&type=doc&id=1099&usr=u&pwd=***");
}

// A request that is no enciphered request of the servlet is the client's fault: 400, as a
// standard peer answers it; a request it can read but refuses keeps the servlet's own 500.
TEST_F(StandinFileNames, AnUndecodableRequestIsABadRequest) {
    for (const char *query : {"?p=zz", "?p=abc", "?p=", "", "?q=00"})
        EXPECT_EQ(Get(std::string("/servlet/vfs") + query), "HTTP/1.1 400 Bad Request") << query;
    // Deciphered, but not fields of the form name=value.
    VeskVfsHttpAccess access(&manager);
    ZTString query("no fields here");
    ASSERT_EQ(access.EncipherRequest(query), 0);
    EXPECT_EQ(Get("/servlet/vfs" + S(query)), "HTTP/1.1 400 Bad Request");
    EXPECT_EQ(Send("cmd=Exist&type=doc&id=1&usr=nobody&pwd=x"), 8);
    ZTString refused("cmd=Exist&type=doc&id=1&usr=nobody&pwd=x");
    ASSERT_EQ(access.EncipherRequest(refused), 0);
    EXPECT_EQ(Get("/servlet/vfs" + S(refused)), "HTTP/1.1 500 Internal Server Error");
}

} // namespace standin_file_names_test
