/*
 * Drives the viewer functions over DDE against two partners: a fake viewer that runs on a thread
 * of this process and records the commands, and, when VESK_PDFVIEWER is defined, a viewer program.
 * The fixture points the registry file and the DDE folder into a temporary folder through
 * environment variables. Opening a document makes it the current one, which inserting and saving
 * then refer to until all documents are closed. The fake's records are shared between the server
 * thread and the test, so both sides take its mutex.
 */
#include "base/io/file/Acrobat.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/io/file/PdfMerge.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/Dde.h"
#include "platform/sys/DdeServer.h"
#include "platform/sys/DdeServiceHandler.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Registry.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPdf.h"
#include "tests/support/WindowsPath.h"

#include <gtest/gtest.h>

#include <memory>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace acrobat_test {

namespace fs = std::filesystem;

using testsupport::PageWidths;
using testsupport::PathOf;
using testsupport::WritePdf;

// Reads in binary mode so that files can be compared byte for byte. A file that cannot be opened
// gives an empty string.
std::string Read(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Commands carry Windows paths while the tests create files under local ones, so the expected
// command texts are built from this mapping.
std::string WindowsText(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return std::string(text.begin(), text.end()); // test paths are ASCII
}

// A viewer in this process: records the commands and refuses as told.
class FakeViewer : public psys::DdeServiceHandler {
public:
    bool AcceptTopic(uint64_t, const std::string &topic) override {
        std::lock_guard<std::mutex> lock(mutex);
        // Counted before the decision, so refused attempts are included. The test of the repeated
        // connection relies on that.
        ++connects;
        return !refuseTopic && topic == "control";
    }
    bool Execute(uint64_t, const std::string &, const std::vector<uint8_t> &data, uint32_t format) override {
        std::lock_guard<std::mutex> lock(mutex);
        // A command is recorded even when it is then refused.
        commands.emplace_back(data.begin(), data.end());
        formats.push_back(format);
        return !refuseCommands;
    }
    std::optional<std::vector<uint8_t>> Request(uint64_t, const std::string &, const std::string &, uint32_t) override {
        return std::nullopt;
    }

    // Guards the fields below, which the server thread writes while the test reads or changes
    // them.
    std::mutex mutex;
    bool refuseTopic = false;
    bool refuseCommands = false;
    int connects = 0;
    std::vector<std::string> commands;
    std::vector<uint32_t> formats;
};

class AcrobatTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    void SetUp() override {
        // The viewer functions keep the started program and the current document outside the
        // fixture, so what an earlier test left is dropped first.
        AcrobatReset();
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-acrobat");
        ASSERT_TRUE(m_tempFolder->Ok());
        m_root = m_tempFolder->Path();
        fs::create_directories(m_root + "/files");
        setenv("VESK_DDE_DIR", (m_root + "/dde").c_str(), 1);
        setenv("VESK_REGISTRY_FILE", (m_root + "/registry.txt").c_str(), 1);
        setenv("VESK_PDFVIEWER_IDLE_SECONDS", "120", 1);
        // A step of one millisecond keeps the repeated connection attempts short when nobody
        // answers.
        setenv("VESK_ACROBAT_CONNECT_STEP_MS", "1", 1);
        // The registry is read again only after the variable names the new file.
        psys::RegistryReload();
    }
    // The order matters: the viewer is told to exit while the DDE folder is still set, then the
    // fake stops, and only then are the variables removed. The temporary folder goes last because
    // the registry file and the DDE folder lie inside it.
    void TearDown() override {
        if (m_realViewer)
            AcrobatExecute(ZTString("[AppExit()]"));
        StopFake();
        // Waits for the DDE partners to finish, at most 1000 times 10 ms, or about ten seconds.
        for (int i = 0; i < 1000 && psys::CollectDdePartners() != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        AcrobatReset();
        for (const char *name :
             {"VESK_DDE_DIR", "VESK_REGISTRY_FILE", "VESK_PDFVIEWER_IDLE_SECONDS", "VESK_ACROBAT_CONNECT_STEP_MS"})
            unsetenv(name);
        psys::RegistryReload();
        m_tempFolder.reset();
    }

    // Registers a viewer program under App Paths (a link to the given file, with blanks in its
    // folder as viewers are usually installed).
    void RegisterViewer(const std::string &program) {
        std::string folder = m_root + "/Program Files/Viewer";
        fs::create_directories(folder);
        std::string link = folder + "/Acrobat.exe";
        // A link from an earlier call has to go first, since creating a link fails when the name
        // exists. With an empty program none is created, and the registry then names a file that
        // is not there.
        fs::remove(link);
        if (!program.empty())
            fs::create_symlink(program, link);
        std::string text;
        // The registry text format escapes backslashes, so each one in the path is written twice.
        for (char c : WindowsText(link)) {
            if (c == '\\')
                text += '\\';
            text += c;
        }
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the registry is read again.
        std::ofstream(m_root + "/registry.txt")
            << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Acrobat.exe]\n"
            << "@=\"" << text << "\"\n";
        psys::RegistryReload();
    }
    // Starting the viewer must succeed although the fake does the talking, so the registered
    // program is /bin/true, which exits at once.
    void StartFake() {
        RegisterViewer("/bin/true");
        m_fakeServer = std::make_unique<psys::DdeServer>(m_fake);
        // The service is registered before the thread starts, so a client can find it as soon as
        // this method returns. If registering fails, no thread exists and StopFake has nothing to
        // join.
        ASSERT_EQ(m_fakeServer->Register("acroview"), psys::ddeerr::kNone);
        m_fakeThread = std::thread([this] { m_fakeServer->Run(); });
    }
    // May be called twice, as one test stops the fake itself before TearDown does. The server is
    // stopped first so that Run returns, and the thread is joined before the server it uses is
    // destroyed.
    void StopFake() {
        if (m_fakeThread.joinable()) {
            m_fakeServer->Stop();
            m_fakeThread.join();
        }
        m_fakeServer.reset();
    }
    std::vector<std::string> Commands() {
        // Returns a copy made under the lock, so the caller can compare it while the server thread
        // is still running.
        std::lock_guard<std::mutex> lock(m_fake.mutex);
        return m_fake.commands;
    }
    std::string File(const std::string &name) const { return m_root + "/files/" + name; }

    std::string m_root;
    // Declared before the server, which refers to it, and therefore destroyed after it.
    FakeViewer m_fake;
    std::unique_ptr<psys::DdeServer> m_fakeServer;
    std::thread m_fakeThread;
    // Tells TearDown to send the exit command. It stays false with the fake, which is stopped
    // directly.
    bool m_realViewer = false;
};

// --- Commands ---

TEST_F(AcrobatTest, CommandsNamePathsAndPositions) {
    StartFake();
    WritePdf(File("doc.pdf"), {100});
    WritePdf(File("src.pdf"), {200});
    std::string doc = WindowsText(File("doc.pdf"));
    std::string src = WindowsText(File("src.pdf"));

    ASSERT_EQ(AcrobatDocOpen(PathOf(File("doc.pdf"))), 0);
    EXPECT_FALSE(AcrobatViewerProgram().IsEmpty());
    // Positive pages count from one and are sent one lower: 1 becomes 0 and 5 becomes 4. Page 0
    // becomes -1, while -1 and -2 are sent unchanged. The fake does not look at the document, so
    // page 5 of a one-page file is accepted here.
    for (int page : {1, 0, -2, 5, -1})
        EXPECT_EQ(AcrobatDocInsertPages(PathOf(File("src.pdf")), page), 0);
    EXPECT_EQ(AcrobatDocSave(), 0);
    EXPECT_EQ(AcrobatCloseAllDocs(), 0);
    EXPECT_TRUE(AcrobatCurrentDocument().IsEmpty());

    // The target comes first and is the document opened above, which the insert call itself does
    // not name. The inserted file comes last.
    auto insert = [&](const char *pos) { return "[DocInsertPages(\"" + doc + "\", " + pos + ", \"" + src + "\")]"; };
    EXPECT_EQ(Commands(),
              (std::vector<std::string>{"[DocOpen(\"" + doc + "\")]", insert("0"), insert("-1"), insert("-2"),
                                        insert("4"), insert("-1"), "[DocSave(\"" + doc + "\")]", "[CloseAllDocs()]"}));
    std::lock_guard<std::mutex> lock(m_fake.mutex);
    for (uint32_t format : m_fake.formats)
        EXPECT_EQ(format, psys::kDdeFormatText);
}

TEST_F(AcrobatTest, PathsWithQuotesNeverReachTheViewer) {
    StartFake();
    WritePdf(File("doc.pdf"), {100});
    WritePdf(File("a\"b.pdf"), {100});
    // Put into a command as it stands, this name would end the quoted text and add a second
    // command. The file exists on disk, so the error below comes from its name and not from a
    // missing file.
    WritePdf(File("x\")][CloseAllDocs()].pdf"), {100});

    // A quote has no place in a Windows name, so such a path names no file.
    EXPECT_EQ(AcrobatDocOpen(PathOf(File("a\"b.pdf"))), ZTErr::FILE_NOTFOUND);
    EXPECT_TRUE(AcrobatCurrentDocument().IsEmpty());
    ASSERT_EQ(AcrobatDocOpen(PathOf(File("doc.pdf"))), 0);
    EXPECT_EQ(AcrobatDocInsertPages(PathOf(File("x\")][CloseAllDocs()].pdf")), -2), ZTErr::FILE_NOTFOUND);
    // Only the accepted open arrives. Both refused paths were stopped before anything was sent.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"[DocOpen(\"" + WindowsText(File("doc.pdf")) + "\")]"}));
}

TEST_F(AcrobatTest, MissingFilesAndNoCurrentDocument) {
    StartFake();
    WritePdf(File("doc.pdf"), {100});
    // A missing document does not start the viewer.
    EXPECT_EQ(AcrobatDocOpen(PathOf(File("missing.pdf"))), ZTErr::FILE_NOTFOUND);
    // The file is looked for before the viewer is started, so no program is recorded.
    EXPECT_TRUE(AcrobatViewerProgram().IsEmpty());

    ASSERT_EQ(AcrobatDocOpen(PathOf(File("doc.pdf"))), 0);
    EXPECT_EQ(AcrobatDocInsertPages(PathOf(File("missing.pdf")), -2), ZTErr::FILE_NOTFOUND);
    EXPECT_EQ(AcrobatCloseAllDocs(), 0);
    // Closing all documents leaves no current one. Saving and inserting then report a missing
    // file, even though doc.pdf itself exists, and send nothing.
    EXPECT_EQ(AcrobatDocSave(), ZTErr::FILE_NOTFOUND);
    EXPECT_EQ(AcrobatDocInsertPages(PathOf(File("doc.pdf")), -2), ZTErr::FILE_NOTFOUND);
    EXPECT_EQ(Commands().size(), 2u); // open and close
}

// Before a viewer has been started these calls return 0 instead of an error, also without a
// current document. A missing registration is no failure for AcrobatStart either.
TEST_F(AcrobatTest, WithoutAStartedViewerTheOtherOperationsDoNothing) {
    WritePdf(File("doc.pdf"), {100});
    EXPECT_EQ(AcrobatDocInsertPages(PathOf(File("doc.pdf")), -2), 0);
    EXPECT_EQ(AcrobatDocSave(), 0);
    EXPECT_EQ(AcrobatCloseAllDocs(), 0);
    EXPECT_EQ(AcrobatStart(), 0); // no viewer registered
    EXPECT_TRUE(AcrobatViewerProgram().IsEmpty());
}

TEST_F(AcrobatTest, StartAndConnectionFailures) {
    WritePdf(File("doc.pdf"), {100});
    // Registered but not startable.
    RegisterViewer("");
    // The registry entry exists but its link does not, so the start itself fails. The document is
    // then not made current.
    EXPECT_EQ(AcrobatStart(), ZTErr::ACROBAT_STARTERR);
    EXPECT_EQ(AcrobatDocOpen(PathOf(File("doc.pdf"))), ZTErr::ACROBAT_STARTERR);
    EXPECT_TRUE(AcrobatViewerProgram().IsEmpty());
    EXPECT_TRUE(AcrobatCurrentDocument().IsEmpty());

    // Not registered: the open command is still sent, and nobody answers.
    fs::remove(m_root + "/registry.txt");
    psys::RegistryReload();
    EXPECT_EQ(AcrobatDocOpen(PathOf(File("doc.pdf"))), ZTErr::ACROBAT_CONNECTERR);
    // In contrast to the failed start above, the document becomes current although the command
    // never reached a viewer.
    EXPECT_FALSE(AcrobatCurrentDocument().IsEmpty());

    // A viewer that never accepts the conversation is tried 17 times.
    StartFake();
    {
        // The server thread is already running, so the switch is changed under the lock.
        std::lock_guard<std::mutex> lock(m_fake.mutex);
        m_fake.refuseTopic = true;
    }
    EXPECT_EQ(AcrobatExecute(ZTString("[CloseAllDocs()]")), ZTErr::ACROBAT_CONNECTERR);
    {
        std::lock_guard<std::mutex> lock(m_fake.mutex);
        // The count includes the refused attempts and starts at 0, since no earlier call in this
        // test reached the fake.
        EXPECT_EQ(m_fake.connects, 17);
        m_fake.refuseTopic = false;
        // Now the conversation is accepted and only the command is refused. The caller gets the
        // same code as for a failed connection.
        m_fake.refuseCommands = true;
    }
    // A refused command is a failure.
    EXPECT_EQ(AcrobatExecute(ZTString("[CloseAllDocs()]")), ZTErr::ACROBAT_CONNECTERR);

    // A socket folder that others may enter stops the client at once with the DDE error.
    StopFake();
    // Mode 0755 lets group and others enter the folder. The result is the DDE error itself, not
    // the connection error seen above.
    ASSERT_EQ(chmod((m_root + "/dde").c_str(), 0755), 0);
    EXPECT_EQ(AcrobatExecute(ZTString("[CloseAllDocs()]")), static_cast<int32_t>(psys::ddeerr::kSysError));
}

// --- With the viewer program ---

#ifdef VESK_PDFVIEWER

class PdfViewerTest : public AcrobatTest {
protected:
    // The base comes first, because it sets the step variable that is removed here and the root
    // folder that RegisterViewer writes to.
    void SetUp() override {
        AcrobatTest::SetUp();
        // The viewer gets the full time to start.
        unsetenv("VESK_ACROBAT_CONNECT_STEP_MS");
        RegisterViewer(VESK_PDFVIEWER);
        // From here on TearDown has a separate program to end, and sends it the exit command.
        m_realViewer = true;
    }
};

TEST_F(PdfViewerTest, MergeAppendsEveryFileInOrder) {
    // Every page gets its own width, so the widths read back from a file show which pages it holds
    // and in what order.
    WritePdf(File("first.pdf"), {101, 102});
    WritePdf(File("second.pdf"), {201});
    // The viewer's commands are parsed strictly: brackets in a name stay in the name.
    WritePdf(File("third)][CloseAllDocs()].pdf"), {301, 302});
    std::string secondBytes = Read(File("second.pdf"));

    // The merge changes the file it opens, so it works on a copy and first.pdf can be checked for
    // staying as it was.
    fs::copy_file(File("first.pdf"), File("merged.pdf"));
    ASSERT_EQ(PdfMergeOpen(PathOf(File("merged.pdf"))), 0);
    EXPECT_EQ(PdfMergeInsertPages(PathOf(File("second.pdf")), -2, 0), 0);
    // A missing file fails only its own call. The merge stays open and the next file is still
    // appended.
    EXPECT_EQ(PdfMergeInsertPages(PathOf(File("missing.pdf")), -2, 0), ZTErr::FILE_NOTFOUND);
    EXPECT_EQ(PdfMergeInsertPages(PathOf(File("third)][CloseAllDocs()].pdf")), -2, 0), 0);
    EXPECT_EQ(PdfMergeSave(), 0);
    EXPECT_EQ(PdfMergeCloseAll(), 0);

    EXPECT_EQ(PageWidths(File("merged.pdf")), (std::vector<int>{101, 102, 201, 301, 302}));
    EXPECT_EQ(PageWidths(File("first.pdf")), (std::vector<int>{101, 102}));
    EXPECT_EQ(Read(File("second.pdf")), secondBytes);
}

TEST_F(PdfViewerTest, InsertPositionsCountPagesFromOne) {
    WritePdf(File("doc.pdf"), {101, 102, 103});
    WritePdf(File("src.pdf"), {201, 202});
    // Page n inserts after page n of the three-page target: 1 gives 101, 201, 202, 102, 103. Both
    // 0 and -1 insert before the first page, and -2 appends like 3.
    const struct {
        int page;
        std::vector<int> widths;
    } cases[] = {
        {1, {101, 201, 202, 102, 103}}, {2, {101, 102, 201, 202, 103}},  {3, {101, 102, 103, 201, 202}},
        {0, {201, 202, 101, 102, 103}}, {-1, {201, 202, 101, 102, 103}}, {-2, {101, 102, 103, 201, 202}},
    };
    int n = 0;
    for (const auto &c : cases) {
        // Saving writes to the opened file, so each position gets a new copy of the target.
        std::string target = File("t" + std::to_string(n++) + ".pdf");
        fs::copy_file(File("doc.pdf"), target);
        ASSERT_EQ(AcrobatDocOpen(PathOf(target)), 0);
        EXPECT_EQ(AcrobatDocInsertPages(PathOf(File("src.pdf")), c.page), 0) << c.page;
        EXPECT_EQ(AcrobatDocSave(), 0);
        EXPECT_EQ(AcrobatCloseAllDocs(), 0);
        EXPECT_EQ(PageWidths(target), c.widths) << c.page;
    }
}

TEST_F(PdfViewerTest, RefusedCommandsFailTheMerge) {
    WritePdf(File("doc.pdf"), {101});
    // The file exists, so it passes the check for missing files and it is the viewer that refuses
    // it.
    std::ofstream(File("broken.pdf")) << "not a PDF at all";
    std::string before = Read(File("doc.pdf"));

    EXPECT_EQ(AcrobatDocOpen(PathOf(File("broken.pdf"))), ZTErr::ACROBAT_CONNECTERR);
    ASSERT_EQ(AcrobatDocOpen(PathOf(File("doc.pdf"))), 0);
    EXPECT_EQ(AcrobatDocInsertPages(PathOf(File("broken.pdf")), -2), ZTErr::ACROBAT_CONNECTERR);
    // After the last page of a one-page document there is no page 5.
    WritePdf(File("src.pdf"), {201});
    EXPECT_EQ(AcrobatDocInsertPages(PathOf(File("src.pdf")), 5), ZTErr::ACROBAT_CONNECTERR);
    EXPECT_EQ(AcrobatCloseAllDocs(), 0);
    // Saving a document the viewer no longer holds fails as well.
    EXPECT_EQ(AcrobatExecute(ZTString(("[DocSave(\"" + WindowsText(File("doc.pdf")) + "\")]").c_str())),
              ZTErr::ACROBAT_CONNECTERR);
    // The quoted text never ends, since the bracket after it belongs to the text. This and the
    // unknown command reach the viewer and are refused there.
    EXPECT_EQ(AcrobatExecute(ZTString("[DocOpen(\"unterminated)]")), ZTErr::ACROBAT_CONNECTERR);
    EXPECT_EQ(AcrobatExecute(ZTString("[NoSuchCommand()]")), ZTErr::ACROBAT_CONNECTERR);
    // Nothing was saved, so the refused inserts must leave the file on disk byte for byte the
    // same.
    EXPECT_EQ(Read(File("doc.pdf")), before);
}

#endif

} // namespace acrobat_test
