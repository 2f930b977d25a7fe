// The collect job on a copy of the demo database: the files its command file lists merged in page
// order beside the first one, also a path with commas, the command file deleted and the row gone;
// a part-job still queued, too few lines or a line that reports an error fail it, keep the command
// file and merge nothing.
#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/file/ZTWPathArr.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "managers/impl/IWebServiceConnectMgr.h"
#include "managers/proxies/AutomatMgr.h"
#include "modules/automation/ModAutomatOld.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSystem.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mod_automat_old_collect_test {

namespace fs = std::filesystem;

inline IxModuleManager *g_modules = nullptr;
inline IxMsgEventManager *g_messages = nullptr;

IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}

class LiveSession : public IWebServiceConnectMgr {
public:
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return new LiveSession; }
    ZTUnknown *QueryInterface(int32_t id) override {
        if (id != kInterfaceId)
            return nullptr;
        AddRef();
        return this;
    }
    int32_t KeepAlive() override { return 0; }
    int32_t SetLocale(int32_t) override { return 0; }
    int32_t GetSessionId() override { return 77; }
};

class CollectApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return factory; }
    int32_t GetAutomationMode() override { return 1; }
    AppErrHand *GetErrorHandler() override { return errors; }
    DataModelFactory *factory = nullptr;
    AppErrHand *errors = nullptr;
};

class CountingAutomat : public ModAutomatOld {
public:
    void SleepSeconds(int32_t seconds) override { sleeps.push_back(seconds); }
    std::vector<int32_t> sleeps;
};

std::string LocalOf(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    EXPECT_EQ(psys::MapToLocalPath(std::u16string(text.GetText(), static_cast<size_t>(text.GetLength())), local), 0u);
    return local;
}

// The line as a part-job writes it: pages and the file's platform path.
std::string Line(int first, int last, const std::string &local) {
    const ZTWString text = testsupport::PathOf(local).GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    return std::to_string(first) + "," + std::to_string(last) + "," +
           std::string(ZTWideToString(text, ZTCodePageWestern).GetText());
}

constexpr int32_t kJob = 41581001, kSettings = 41581101;

class ModAutomatOldCollectTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Ok());
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IWebServiceConnectMgr::kInterfaceId, new LiveSession), 0);
        ASSERT_EQ(texts.LoadTextResources(), 0);
        errors = std::make_unique<AppErrHand>(&texts);
        modules = std::make_unique<IxModuleManager>();
        messages = std::make_unique<IxMsgEventManager>();
        g_modules = modules.get();
        g_messages = messages.get();
        session.emplace(IxSessionDataSlot, Session);
        app.factory = factory;
        app.errors = errors.get();
        data.emplace("XDG_DATA_HOME", folder.Local("data"));
        psys::SetTickMillisecondsOverride(100000);
        automat = new CountingAutomat; // the module manager owns it
        automat->SetApp(&app);
        automat->GetSettings().Name = u"Auto-1";
        automat->_bRunning = automat->_bCycleActive = 1;
        Sql("DELETE FROM aqu");
        ASSERT_EQ(automat->OpenLogFile(), 0);
        fs::create_directories(folder.Local("out"));
        fs::create_directories(folder.Local("pdf"));
        std::u16string windows;
        ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("out"), windows));
        std::string out;
        for (char16_t c : windows)
            out += static_cast<char>(c);
        Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, "
            "jsetf2c, jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (" +
            std::to_string(kSettings) + ", 'Collect', 18, '', 0, 0, 0, 0, '', '" + out + "', '', '', 0, '', '')");
        ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0) << log.All();
        automat->exportSeam.merge = [this](const ZTWPathArr &sources, const ZTKeyArr &counts, const ZTWPath &target,
                                           int32_t) {
            merged.clear();
            for (int32_t i = 0; i < sources.GetCount(); ++i)
                merged.push_back(fs::path(LocalOf(sources.GetAt(i))).filename().string() + ":" +
                                 std::to_string(counts.GetAt(i)));
            mergedInto = LocalOf(target);
            std::ofstream(mergedInto) << "%PDF merged";
            return 0;
        };
    }
    void TearDown() override {
        psys::ClearTickMillisecondsOverride();
        session.reset();
        modules.reset();
        messages.reset();
        g_modules = nullptr;
        g_messages = nullptr;
        errors.reset();
        EditorSession::TearDown();
    }
    // The collect job for the number of files, queued and in hand, and its command file.
    void CollectJob(int32_t files, const std::vector<std::string> &lines) {
        const std::string name = "IntoOnePDF_Cmd_" + std::to_string(kJob) + ".txt";
        Sql("INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aqulf4i, aqutf2c, "
            "aquflgi, aqupris, aquwtci) VALUES (" +
            std::to_string(kJob) + ", " + std::to_string(kSettings) + ", 18, 'Auto-1', 3, '2020-01-01 08:00:00', 0, " +
            std::to_string(files) + ", '" + name + "', 0, 0, 0)");
        aquData &job = automat->_aCurrJob;
        job.Clear();
        job.aqukeyi = kJob;
        job.aqujsekeyi = kSettings;
        job.aqujobs = 18;
        job.aqutrys = 3;
        job.aquwrkc = u"Auto-1";
        job.aqulf4i = files;
        job.aqutf2c = ZTStringToWide(ZTString(name.c_str()), ZTCodePageWestern);
        automat->_bBusy = 1;
        fs::create_directories(folder.Local("out/AutomatCmds"));
        std::ofstream file(CommandFile(), std::ios::binary);
        for (const std::string &line : lines)
            file << line << "\r\n";
    }
    std::string CommandFile() const {
        return folder.Local("out/AutomatCmds/IntoOnePDF_Cmd_" + std::to_string(kJob) + ".txt");
    }
    std::string Pdf(const std::string &name) {
        const std::string path = folder.Local("pdf/" + name);
        std::ofstream(path) << "%PDF " << name;
        return path;
    }
    std::string Logged() {
        const fs::path dir = fs::path(folder.Local("data")) / "zentavia" / "CS";
        std::string all;
        if (fs::exists(dir))
            for (const auto &entry : fs::directory_iterator(dir)) {
                std::ifstream in(entry.path(), std::ios::binary);
                all += std::string(std::istreambuf_iterator<char>(in), {});
            }
        return all;
    }
    std::vector<int32_t> Queued() const {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < messages->GetQueuedCount(); ++i)
            ids.push_back(messages->GetQueuedId(i));
        return ids;
    }

    testsupport::TempFolder folder{"vesk-automat-collect"};
    AppTxtHand texts;
    std::unique_ptr<AppErrHand> errors;
    std::unique_ptr<IxModuleManager> modules;
    std::unique_ptr<IxMsgEventManager> messages;
    std::optional<testsupport::ScopedSlot<IxSessionData>> session;
    std::optional<testsupport::ScopedEnv> data;
    CollectApp app;
    CountingAutomat *automat = nullptr;
    std::vector<std::string> merged;
    std::string mergedInto;
};

// b.pdf for pages 5 to 8 is listed before a.pdf for pages 1 to 4: a.pdf goes first, then b.pdf,
// then the file whose name holds commas, into MultiPDF_<key>_3.pdf beside a.pdf. The command file
// is gone, the single files stay, the row is deleted and the next job is fetched.
TEST_F(ModAutomatOldCollectTest, TheListedFilesAreMergedInPageOrderBesideTheFirst) {
    const std::string a = Pdf("a.pdf"), b = Pdf("b.pdf"), c = Pdf("c, with, commas.pdf");
    CollectJob(3, {Line(5, 8, b), Line(1, 4, a), "x", Line(9, 9, c)});
    automat->ExecuteJob();
    EXPECT_EQ(merged, (std::vector<std::string>{"a.pdf:4", "b.pdf:4", "c, with, commas.pdf:1"})) << Logged();
    EXPECT_EQ(mergedInto, folder.Local("pdf/MultiPDF_" + std::to_string(kJob) + "_3.pdf"));
    EXPECT_FALSE(fs::exists(CommandFile()));
    for (const std::string &file : {a, b, c})
        EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_EQ(Text("SELECT count(*) FROM aqu WHERE aqukeyi = " + std::to_string(kJob)), "0");
    EXPECT_EQ(Queued(), std::vector<int32_t>{1088});
    EXPECT_NE(Logged().find("   Read from command file "), std::string::npos);
}

// Each failure gives 0x100008 with its reason as detail in the row's error, merges nothing and
// keeps the command file for the next attempt.
TEST_F(ModAutomatOldCollectTest, AnUnfinishedPartJobTooFewLinesOrAnErrorLineFailTheCollect) {
    const std::string a = Pdf("a.pdf"), b = Pdf("b.pdf");
    struct Case {
        const char *what;
        int32_t files;
        std::vector<std::string> lines;
        bool partJobQueued;
        std::string logged;
    } cases[] = {
        {"a part-job still queued", 3, {Line(1, 4, a), Line(5, 8, b)}, true,
         "  Only 2 of 3 PDF files already exist."},
        {"fewer lines than files", 3, {Line(1, 4, a), Line(5, 8, b)}, false, "  Only 2 of 3 PDF files already exist."},
        {"a line that reports an error", 3, {Line(1, 4, a), "9,12,ERROR:The layout file is locked.", Line(5, 8, b)},
         false, "  Page 9-12, Error: The layout file is locked."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Sql("DELETE FROM aqu");
        if (c.partJobQueued)
            Sql("INSERT INTO aqu (aqukeyi, aqujobs, aqutrys, aqunxtd, aquspes, aqulf4i, aquflgi, aqupris, aquwtci) "
                "VALUES (41581002, 11, 3, '2020-01-01 08:00:00', 0, " +
                std::to_string(kJob) + ", 32, 0, 0)");
        CollectJob(c.files, c.lines);
        merged.clear();
        EXPECT_EQ(automat->CollectIntoOnePdf(), 0) << "the job is ended here";
        EXPECT_TRUE(merged.empty());
        EXPECT_TRUE(fs::exists(CommandFile()));
        EXPECT_FALSE(fs::exists(folder.Local("pdf/MultiPDF_" + std::to_string(kJob) + "_3.pdf")));
        EXPECT_NE(Logged().find(c.logged), std::string::npos) << Logged();
        const std::string error = Text("SELECT aquerrc FROM aqu WHERE aqukeyi = " + std::to_string(kJob));
        EXPECT_NE(error.find("The PDF files could not be collected into one PDF file."), std::string::npos) << error;
        EXPECT_NE(error.find(c.logged.substr(2)), std::string::npos) << error;
    }
}

} // namespace mod_automat_old_collect_test
