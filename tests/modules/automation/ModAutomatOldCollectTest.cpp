// The jobs that end themselves without a document, on a copy of the demo database. The collect job:
// the files its command file lists merged in page order beside the first one, also a path with
// commas, the command file deleted and the row gone; a part-job still queued, too few lines or a
// line that reports an error fail it, keep the command file and merge nothing. Collect for
// output: a start of the export that leaves no run, or fails, ends the job at once with its code.
// The document variants report: its page against the expected text, names escaped, links encoded,
// only missing files marked, and the job failing with the first missing file's code.
#include "app/contracts/BatchProp.h"
#include "app/contracts/DocParam.h"
#include "app/contracts/ExportSettings.h"
#include "app/contracts/IModExport.h"
#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/ModuleIds.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/file/ZTWPathArr.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxExportUtils.h"
#include "ix/core/IxPdfExportSettings.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "managers/impl/IWebServiceConnectMgr.h"
#include "managers/proxies/AutomatMgr.h"
#include "modules/automation/ModAutomatOld.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ExportModuleDouble.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"

#include "tests/modules/automation/AutomatTestKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#include <algorithm>

namespace mod_automat_old_collect_test {

using automattest::CountingAutomat;
using automattest::LiveSession;
using automattest::LocalOf;

namespace fs = std::filesystem;

class CollectApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return factory; }
    int32_t GetAutomationMode() override { return 1; }
    AppErrHand *GetErrorHandler() override { return errors; }
    DataModelFactory *factory = nullptr;
    AppErrHand *errors = nullptr;
};

// The line as a part-job writes it: pages and the file's platform path.
std::string Line(int first, int last, const std::string &local) {
    const ZTWString text = testsupport::PathOf(local).GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    return std::to_string(first) + "," + std::to_string(last) + "," +
           std::string(ZTWideToString(text, ZTCodePageWestern).GetText());
}

constexpr int32_t kJob = 41581001, kSettings = 41581101;

class ModAutomatOldCollectTest : public automattest::AutomatModulesTest<CollectApp> {
protected:
    ModAutomatOldCollectTest() : AutomatModulesTest("vesk-automat-collect") {}
    void SetUp() override {
        AutomatModulesTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IWebServiceConnectMgr::kInterfaceId, new LiveSession), 0);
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
    // The queued job in the engine's hand as the fetch leaves it; the caller adds the job's own fields.
    aquData &InHand(int32_t key, int32_t settings, int16_t type, int16_t tries) {
        aquData &job = automat->_aCurrJob;
        job.Clear();
        job.aqukeyi = key;
        job.aqujsekeyi = settings;
        job.aqujobs = type;
        job.aqutrys = tries;
        job.aquwrkc = u"Auto-1";
        automat->_bBusy = 1;
        return job;
    }
    // The collect job for the number of files, queued and in hand, and its command file.
    void CollectJob(int32_t files, const std::vector<std::string> &lines) {
        const std::string name = "IntoOnePDF_Cmd_" + std::to_string(kJob) + ".txt";
        Sql("INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aqulf4i, aqutf2c, "
            "aquflgi, aqupris, aquwtci) VALUES (" +
            std::to_string(kJob) + ", " + std::to_string(kSettings) + ", 18, 'Auto-1', 3, '2020-01-01 08:00:00', 0, " +
            std::to_string(files) + ", '" + name + "', 0, 0, 0)");
        aquData &job = InHand(kJob, kSettings, 18, 3);
        job.aqulf4i = files;
        job.aqutf2c = ZTStringToWide(ZTString(name.c_str()), ZTCodePageWestern);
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
    std::string Logged() { return automattest::LoggedUnder(folder.Local("data")); }
    std::string MessageOf(int32_t code) {
        ZTString text;
        ZTDiscard(errors->GetMessage(code, text, nullptr), "always made");
        // As the database and the log hold it.
        return automattest::Utf8(ZTStringToWide(text, 0));
    }
    std::vector<int32_t> Queued() const {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < messages->GetQueuedCount(); ++i)
            ids.push_back(messages->GetQueuedId(i));
        return ids;
    }

    CountingAutomat *automat = nullptr;
    std::vector<std::string> merged;
    std::string mergedInto;
};

// b.pdf for pages 5 to 8 is listed before a.pdf for pages 1 to 4: a.pdf goes first, then b.pdf,
// then the file whose name holds commas, into SammelPDF_<key>_3.pdf beside a.pdf (the name in the
// session's German user interface). The command file is gone, the single files stay, the row is
// deleted and the next job is fetched.
TEST_F(ModAutomatOldCollectTest, TheListedFilesAreMergedInPageOrderBesideTheFirst) {
    const std::string a = Pdf("a.pdf"), b = Pdf("b.pdf"), c = Pdf("c, with, commas.pdf");
    CollectJob(3, {Line(5, 8, b), Line(1, 4, a), "x", Line(9, 9, c)});
    automat->ExecuteJob();
    EXPECT_EQ(merged, (std::vector<std::string>{"a.pdf:4", "b.pdf:4", "c, with, commas.pdf:1"})) << Logged();
    EXPECT_EQ(mergedInto, folder.Local("pdf/SammelPDF_" + std::to_string(kJob) + "_3.pdf"));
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
        {"a part-job still queued", 3, {Line(1, 4, a), Line(5, 8, b)}, true, "  Only 2 of 3 PDF files already exist."},
        {"fewer lines than files", 3, {Line(1, 4, a), Line(5, 8, b)}, false, "  Only 2 of 3 PDF files already exist."},
        {"a line that reports an error",
         3,
         {Line(1, 4, a), "9,12,ERROR:The layout file is locked.", Line(5, 8, b)},
         false,
         "  Page 9-12, Error: The layout file is locked."},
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
        EXPECT_FALSE(fs::exists(folder.Local("pdf/SammelPDF_" + std::to_string(kJob) + "_3.pdf")));
        EXPECT_NE(Logged().find(c.logged), std::string::npos) << Logged();
        const std::string error = Text("SELECT aquerrc FROM aqu WHERE aqukeyi = " + std::to_string(kJob));
        EXPECT_NE(error.find("The PDF files could not be collected into one PDF file."), std::string::npos) << error;
        EXPECT_NE(error.find(c.logged.substr(2)), std::string::npos) << error;
    }
}

// The collect's log lines and the reason it fails are the system's texts in the user's language.
TEST_F(ModAutomatOldCollectTest, TheCollectLogsWithTheTextsWords) {
    const std::string a = Pdf("a.pdf");
    CollectJob(3, {Line(1, 4, a), "9,12,ERROR:Gesperrt."});
    {
        automattest::ScopedWords words({{(6 << 16) | 580, u"  Seite %ld-%ld, Fehler: %ls"},
                                        {(6 << 16) | 581, u"  Erst %ld von %ld PDF-Dateien da."},
                                        {(6 << 16) | 583, u"   Lese Befehlsdatei %ls"}});
        EXPECT_EQ(automat->CollectIntoOnePdf(), 0) << "the job is ended here";
    }
    const std::string logged = Logged();
    for (const char *line :
         {"   Lese Befehlsdatei ", "  Erst 2 von 3 PDF-Dateien da.\r\n", "  Seite 9-12, Fehler: Gesperrt.\r\n"})
        EXPECT_NE(logged.find(line), std::string::npos) << line << "\n" << logged;
    EXPECT_NE(logged.find(CommandFile().substr(CommandFile().rfind('/') + 1)), std::string::npos) << logged;
    const std::string error = Text("SELECT aquerrc FROM aqu WHERE aqukeyi = " + std::to_string(kJob));
    EXPECT_NE(error.find("Seite 9-12, Fehler: Gesperrt."), std::string::npos) << error;
}

// The export module as the collect-for-output job meets it: the start's answer and whether a run
// is in hand afterwards are the test's; each start's documents and folder are recorded.
class CollectingExport : public ModVeskLayoutBase, public testsupport::ExportModuleDouble {
public:
    CollectingExport() : ModVeskLayoutBase(ModuleIds::kModExport) {}
    int32_t IsRunning() const override { return running; }
    int32_t StartExport(const std::vector<DocParam> &documents, const ExportSettings &settings,
                        const BatchProp &) override {
        started.push_back(documents);
        folders.push_back(LocalOf(settings.folder));
        running = startsRun;
        return answer;
    }
    int32_t answer = 0, startsRun = 0, running = 0;
    std::vector<std::vector<DocParam>> started;
    std::vector<std::string> folders;
};

// Collect for output of the flyer (document variant 63 in project variant 110): a run that the
// export module has in hand keeps the job busy for its end; a start that answers 0 but leaves no
// run, which would never send that end, and a start that fails end the job at once with their code
// as a job without retries: locked, one try used, the message in the row and the log.
TEST_F(ModAutomatOldCollectTest, ACollectForOutputWhoseRunDidNotStartEndsTheJobAtOnce) {
    constexpr int32_t kOutputJob = 41581201, kOutputSettings = 41581202;
    const std::string out = folder.Local("out/collect");
    std::u16string windows;
    ASSERT_TRUE(psys::MapToWindowsPath(out, windows));
    Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, jsetf2c, "
        "jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (" +
        std::to_string(kOutputSettings) + ", 'Collect for output', 36, '', 0, 0, 0, 0, '', '" +
        psys::Utf16ToUtf8(windows) + "', '', '', 0, '', '')");
    ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
    auto *exporter = new CollectingExport; // the module manager owns it
    struct Case {
        const char *what;
        int32_t answer, startsRun;
        int32_t code; // 0: the job waits for the run's end
    } cases[] = {
        {"the run is in hand", 0, 1, 0},
        {"no run after the start", 0, 0, IModExport::kErrNotStarted},
        {"the start fails", ZTErr::FILE_DIRNOTF, 0, ZTErr::FILE_DIRNOTF},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Sql("DELETE FROM aqu");
        Sql("INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aqulf1i, aqulf2i, "
            "aquflgi, aqupris, aquwtci) VALUES (" +
            std::to_string(kOutputJob) + ", " + std::to_string(kOutputSettings) +
            ", 36, 'Auto-1', 3, '2020-01-01 08:00:00', 0, 63, 110, 0, 0, 0)");
        aquData &job = InHand(kOutputJob, kOutputSettings, 36, 3);
        job.aqulf1i = 63;
        job.aqulf2i = 110;
        exporter->started.clear();
        exporter->folders.clear();
        exporter->answer = c.answer;
        exporter->startsRun = c.startsRun;
        exporter->running = 0;
        automat->_nJobResult = -1;
        const size_t before = Logged().size();
        automat->ExecuteJob();

        // The export was asked in every case, with the flyer's file and the setting's folder.
        ASSERT_EQ(exporter->started.size(), 1u);
        ASSERT_EQ(exporter->started[0].size(), 1u);
        EXPECT_EQ(exporter->started[0][0]._nDvaKey, 63);
        EXPECT_EQ(exporter->started[0][0]._nDvfKey, 610);
        EXPECT_EQ(exporter->folders[0], out);
        EXPECT_EQ(automat->_nJobResult, c.code);
        const std::string logged = Logged().substr(before);
        const std::string row = Text("SELECT aqutrys || '|' || aquspes || '|' || COALESCE(aquerrc, '') FROM aqu WHERE "
                                     "aqukeyi = " +
                                     std::to_string(kOutputJob));
        if (c.code == 0) {
            EXPECT_EQ(automat->_bBusy, 1) << "the run's end comes as 1098";
            EXPECT_EQ(row, "3|0|");
            EXPECT_EQ(logged.find(" Error: "), std::string::npos) << logged;
            continue;
        }
        const std::string message = MessageOf(c.code);
        EXPECT_EQ(automat->_bBusy, 0) << "no end of a run is awaited";
        EXPECT_EQ(row, "2|1|" + message);
        EXPECT_NE(logged.find(" Error: " + message + "\r\n"), std::string::npos) << logged;
        EXPECT_NE(logged.find(" The jobs are done\r\n"), std::string::npos) << logged;
    }
    EXPECT_EQ(MessageOf(IModExport::kErrNotStarted), "Document export could not be started.");
}

// A project of the test's own: 'Spring & "Summer"' with the main variant North, then east and
// 'South "3"'. The first document (pages 1 to 4, folio 12) is North's own and east's, which the
// South variant uses; the second (page 5, folio 16) is only South's.
class VariantsReportTest : public ModAutomatOldCollectTest {
protected:
    static constexpr int32_t kProject = 41582000, kNorth = 41582001, kEast = 41582002, kSouth = 41582003;
    static constexpr int32_t kFirst = 41582100, kSecond = 41582101, kPagination = 41582200, kJobKey = 41582300;
    void SetUp() override {
        ModAutomatOldCollectTest::SetUp();
        if (HasFatalFailure())
            return;
        Sql("INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katkavkeyi) VALUES (" + std::to_string(kProject) +
            ", 1, 0, 'Spring & \"Summer\"', " + std::to_string(kNorth) + ")");
        for (const auto &[key, name] :
             std::vector<std::pair<int32_t, std::string>>{{kNorth, "North"}, {kEast, "east"}, {kSouth, "South \"3\""}})
            Sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavbezc) VALUES (" + std::to_string(key) + ", " +
                std::to_string(kProject) + ", 0, '" + name + "')");
        for (const auto &[doc, variant, first, last] : std::vector<std::tuple<int32_t, int32_t, int, int>>{
                 {kFirst, kNorth, 1, 4}, {kFirst, kEast, 1, 4}, {kSecond, kSouth, 5, 5}})
            Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, doksnei, doksnli) VALUES (" +
                std::to_string(doc) + ", " + std::to_string(variant) + ", " + std::to_string(kProject) + ", 0, " +
                std::to_string(first) + ", " + std::to_string(last) + ")");
        for (const auto &[doc, folio] : std::vector<std::pair<int32_t, int>>{{kFirst, 12}, {kSecond, 16}})
            Sql("INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags) VALUES (" + std::to_string(doc) +
                ", 0, " + std::to_string(kPagination) + ", " + std::to_string(folio) + ")");
        for (int32_t user : {kEast, kSouth})
            Sql("INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (" + std::to_string(kFirst) +
                ", " + std::to_string(kEast) + ", " + std::to_string(user) + ", 0)");
        Sql("INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aqulf1i, aqulf2i, "
            "aquflgi, aqupris, aquwtci) VALUES (" +
            std::to_string(kJobKey) + ", " + std::to_string(kSettings) +
            ", 13, 'Auto-1', 1, '2020-01-01 08:00:00', 0, " + std::to_string(kProject) + ", " +
            std::to_string(kPagination) + ", 0, 0, 0)");
        aquData &job = InHand(kJobKey, kSettings, 13, 1);
        job.aqulf1i = kProject;
        job.aqulf2i = kPagination;
        // The project's folder as the cleaned name makes it; North's first file and South's second.
        fs::create_directories(Folder() + "/North");
        fs::create_directories(Folder() + "/east");
        fs::create_directories(Folder() + "/South _3_");
        std::ofstream(Folder() + "/east/F12-15.pdf") << "%PDF";
        std::ofstream(Folder() + "/South _3_/F16.pdf") << "%PDF";
    }
    std::string Folder() const { return folder.Local("out/Spring & _Summer_"); }
    std::string Page() const {
        std::ifstream in(Folder() + "/Document variants report.html", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// The page: the head with the escaped project name and the columns North, east, South; the
// first row with North's missing file marked "fnf" and every later cell without a class of its own
// (east's link) as well, and South's link to east's file as "nokav"; the second row with two empty cells and South's own link with the
// folder's encoded name; the error list. The job fails with "File not found." and logs the file.
TEST_F(VariantsReportTest, ThePageShowsEveryVariantsFileEscapedAndMarksFromTheFirstMissingOneOn) {
    automat->ExecuteJob();
    const std::string page = Page();
    ASSERT_FALSE(page.empty()) << Logged();
    EXPECT_EQ(
        page.rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n\r\n"
                   "<link rel=\"stylesheet\" type=\"text/css\" href=\"zentavia.css\"\r\n><body class=\"main\">\r\n"
                   "<h1 class=\"report_title\">Document variants report (User: ",
                   0),
        0u)
        << page;
    const std::string rest = page.substr(page.find(")</h1>"));
    ZTString message;
    ASSERT_EQ(errors->GetMessage(0x7000D, message, nullptr), 0);
    // "File not found." in the language of the texts.
    const std::string notFound(message.GetText());
    EXPECT_EQ(rest,
              ")</h1>\r\n\r\n<h2 class=\"catalog_type\">Project: Spring &amp; &quot;Summer&quot;</h2>\r\n\r\n"
              "<table class=\"report_table\">\r\n\r\n<thead>\r\n\r\n<tr>\r\n<th>Page</th>\r\n"
              "<th>North</th><th>east</th><th>South &quot;3&quot;</th></tr>\r\n\r\n</thead>\r\n\r\n<tbody>\r\n\r\n"
              "<tr>\r\n<td>F12-15</td>\r\n<td class=\"fnf\">" +
                  notFound +
                  "</td>\r\n"
                  "<td class=\"fnf\"><a href=\"east/F12-15.pdf\">east/F12-15.pdf</td>\r\n"
                  "<td class=\"nokav\"><a href=\"east/F12-15.pdf\">east/F12-15.pdf</td>\r\n</tr>\r\n\r\n"
                  "<tr>\r\n<td>F16</td>\r\n<td></td>\r\n<td></td>\r\n"
                  "<td><a href=\"South%20_3_/F16.pdf\">South _3_/F16.pdf</td>\r\n</tr>\r\n\r\n"
                  "</tbody>\r\n\r\n</table>\r\n\r\n<dl class=\"error_list\">\r\n<dt class=\"fnf\">Error: " +
                  notFound + "</dt><dd>North/F12-15.pdf</dd></dl>\r\n\r\n</body>\r\n</html>\r\n");
    // The style sheet: seventeen lines, left alone when it is there.
    std::ifstream sheet(Folder() + "/zentavia.css", std::ios::binary);
    const std::string css((std::istreambuf_iterator<char>(sheet)), {});
    EXPECT_EQ(std::count(css.begin(), css.end(), '\n'), 17);
    EXPECT_EQ(css.rfind("body.main { font-family:sans-serif; font-color:black; background:#E7F7F7; }\r\n", 0), 0u);
    EXPECT_NE(css.find("dl.error_list dd { font-style:plain;}\r\n"), std::string::npos);
    const std::string error = Text("SELECT aquerrc FROM aqu WHERE aqukeyi = " + std::to_string(kJobKey));
    EXPECT_NE(error.find(notFound), std::string::npos) << error;
    const std::string logged = Logged();
    EXPECT_NE(logged.find("  Error: " + notFound), std::string::npos) << logged;
    EXPECT_NE(logged.find("   North/F12-15.pdf"), std::string::npos);
    EXPECT_EQ(Queued(), std::vector<int32_t>{1088});

    // With every file there the job completes, and the style sheet, changed meanwhile, stays.
    std::ofstream(Folder() + "/North/F12-15.pdf") << "%PDF";
    std::ofstream(Folder() + "/zentavia.css") << "changed";
    Sql("UPDATE aqu SET aquspes = 0, aquerrc = NULL WHERE aqukeyi = " + std::to_string(kJobKey));
    automat->_aCurrJob.aqukeyi = kJobKey;
    automat->_aCurrJob.aqujsekeyi = kSettings;
    automat->_aCurrJob.aqujobs = 13;
    automat->_aCurrJob.aqulf1i = kProject;
    automat->_aCurrJob.aqulf2i = kPagination;
    EXPECT_EQ(automat->CreateVariantsReport(), 0);
    EXPECT_EQ(Page().find("fnf"), std::string::npos);
    EXPECT_EQ(Page().find("error_list"), std::string::npos);
    EXPECT_EQ(Text("SELECT count(*) FROM aqu WHERE aqukeyi = " + std::to_string(kJobKey)), "0");
    std::ifstream again(Folder() + "/zentavia.css");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), "changed");
}

// The log lines of the files the report makes, and of one it cannot make, are the system's texts
// in the user's language.
TEST_F(VariantsReportTest, TheReportsFilesAreLoggedWithTheTextsWords) {
    {
        automattest::ScopedWords words(
            {{(6 << 16) | 1533, u"  Datei %s angelegt"}, {(6 << 16) | 1534, u"  Datei %s nicht angelegt"}});
        automat->ExecuteJob();
        // A style sheet in a folder that is not there cannot be made.
        EXPECT_EQ(automat->WriteReportStyleSheet(ZTWPath(
                      ZTStringToWide((folder.Local("blocked") + "/x/zentavia.css").c_str(), ZTCodePageWestern), 4)),
                  ZTErr::FILE_NOOPEN);
    }
    const std::string logged = Logged();
    // Each a line of its own: the words, the path as the system shows it, the words' end.
    for (const std::string &tail : {std::string("zentavia.css angelegt\r\n"),
                                    std::string("Document variants report.html angelegt\r\n"),
                                    std::string("zentavia.css nicht angelegt\r\n")}) {
        const size_t end = logged.find(tail);
        ASSERT_NE(end, std::string::npos) << tail << "\n" << logged;
        const size_t start = logged.rfind("  Datei ", end);
        ASSERT_NE(start, std::string::npos) << logged;
        EXPECT_EQ(logged.substr(start, end - start).find('\n'), std::string::npos) << tail << "\n" << logged;
    }
    EXPECT_EQ(logged.find("Create file"), std::string::npos) << logged;
}

// Other words for the page's texts; every other text as the application has it.
class ReportPageWords : public ZTTextHandler {
public:
    explicit ReportPageWords(ZTTextHandler &rest) : m_rest(rest) {}
    int32_t GetText(int32_t key, ZTWString &out) override {
        for (const auto &[id, text] : kWords)
            if (id == key) {
                out = ZTWString(text);
                return 0;
            }
        return m_rest.GetText(key, out);
    }
    int32_t GetTextA(int32_t key, ZTString &out) override { return m_rest.GetTextA(key, out); }

private:
    static constexpr std::pair<int32_t, const char16_t *> kWords[] = {{(5 << 16) | 198, u"Variantenbericht"},
                                                                      {(6 << 16) | 39, u"Benutzer"},
                                                                      {(6 << 16) | 63, u"Projekt"},
                                                                      {(6 << 16) | 71, u"Seite"},
                                                                      {(6 << 16) | 11, u"Fehler"}};
    ZTTextHandler &m_rest;
};

// The page's name and labels are the system's texts in the user's language: with other words for
// the title, "User", "Project", "Page" and "Error" the page is named and labelled with them.
TEST_F(VariantsReportTest, ThePageTakesItsNameAndLabelsFromTheTexts) {
    ReportPageWords words(texts);
    ZTSetApplicationTextHandler(&words);
    automat->ExecuteJob();
    ZTSetApplicationTextHandler(&texts);
    EXPECT_FALSE(fs::exists(Folder() + "/Document variants report.html"));
    std::ifstream in(Folder() + "/Variantenbericht.html", std::ios::binary);
    const std::string page((std::istreambuf_iterator<char>(in)), {});
    ASSERT_FALSE(page.empty()) << Logged();
    ZTString message;
    ASSERT_EQ(errors->GetMessage(0x7000D, message, nullptr), 0);
    const std::string notFound(message.GetText());
    for (const std::string &part :
         {std::string("<h1 class=\"report_title\">Variantenbericht (Benutzer: "),
          std::string("<h2 class=\"catalog_type\">Projekt: Spring &amp; &quot;Summer&quot;</h2>"),
          std::string("<tr>\r\n<th>Seite</th>\r\n<th>North</th>"),
          "<dt class=\"fnf\">Fehler: " + notFound + "</dt><dd>North/F12-15.pdf</dd>"})
        EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
    for (const char *english : {"Document variants report", "User", "Project", "Page", "Error"})
        EXPECT_EQ(page.find(english), std::string::npos) << english << "\n" << page;
}

// A project whose name is only dots cannot become a folder: the job fails before it writes anything.
TEST_F(VariantsReportTest, AProjectNameThatIsAStepUpWritesNothingOutsideTheOutputFolder) {
    Sql("UPDATE kat SET katbezc = '..' WHERE katkeyi = " + std::to_string(kProject));
    EXPECT_EQ(automat->CreateVariantsReport(), 0) << "the job is ended here";
    EXPECT_NE(Text("SELECT aquerrc FROM aqu WHERE aqukeyi = " + std::to_string(kJobKey)), "");
    EXPECT_FALSE(fs::exists(folder.Local("Document variants report.html")));
    EXPECT_FALSE(fs::exists(folder.Local("zentavia.css")));
    EXPECT_FALSE(fs::exists(folder.Local("out/Document variants report.html")));
}

// The project-variant PDF job on the spring flyer's project: the South variant takes its layout
// from Base and its content from North at the first document; the later documents have no
// equivalence for South and are left out.
class VariantPdfTest : public ModAutomatOldCollectTest {
protected:
    static constexpr int32_t kVariantSettings = 41583000, kVariantJob = 41583001;
    void SetUp() override {
        ModAutomatOldCollectTest::SetUp();
        if (HasFatalFailure())
            return;
        Sql("UPDATE kat SET katpf2c = 'a/b' WHERE katkeyi = 10");
    }
    // The job of the type with the single-PDF mode, the settings' option bits and name pattern.
    void VariantJob(int16_t type, int32_t mode, int32_t options, const char *pattern, int32_t project = 10,
                    int32_t variant = 102, int32_t pav = 0) {
        Sql("DELETE FROM jse WHERE jsekeyi = " + std::to_string(kVariantSettings));
        Sql("DELETE FROM aqu WHERE aqukeyi = " + std::to_string(kVariantJob));
        std::u16string windows;
        ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("out"), windows));
        std::string out;
        for (char16_t c : windows)
            out += static_cast<char>(c);
        Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, "
            "jsetf2c, jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (" +
            std::to_string(kVariantSettings) + ", 'Variant PDF', " + std::to_string(type) + ", '', 0, " +
            std::to_string(mode) + ", " + std::to_string(options) + ", 0, 'Demo print', '" + out +
            "', '', '', 0, '', '" + pattern + "')");
        ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0) << log.All();
        Sql("INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aqulf1i, aqulf2i, "
            "aqulf3i, aquflgi, aqupris, aquwtci) VALUES (" +
            std::to_string(kVariantJob) + ", " + std::to_string(kVariantSettings) + ", " + std::to_string(type) +
            ", 'Auto-1', 1, '2020-01-01 08:00:00', 0, " + std::to_string(project) + ", " + std::to_string(variant) +
            ", " + std::to_string(pav) + ", 8, 0, 0)");
        aquData &job = InHand(kVariantJob, kVariantSettings, type, 1);
        job.aqulf1i = project;
        job.aqulf2i = variant;
        job.aqulf3i = pav;
        job.aquflgi = 0x8 | 0x100;
    }
    std::vector<std::string> Singles() const {
        std::vector<std::string> out;
        for (int32_t i = 0; i < automat->_aSingleDocPdfs.GetCount(); ++i)
            out.push_back(
                fs::path(LocalOf(ZTWPath(*automat->_aSingleDocPdfs.GetTextAt(i), ZTWPath::PLATFORM_PATH_TYPE)))
                    .lexically_relative(folder.Local("out"))
                    .string() +
                ":" + std::to_string(automat->_aSingleDocPdfs.GetKeyAt(i)));
        return out;
    }
};

// The variant PDF under the pattern, each value cleaned into the one name; the single PDF of the
// first document in the content variant's folder, queued with its layout and content variants and
// the file of its document variant in the layout variant; page by page one PDF and job a page. A
// single PDF that is there already is listed but not queued.
TEST_F(VariantPdfTest, TheVariantPdfAndEverySinglePdfAreNamedAndTheMissingOnesQueued) {
    VariantJob(14, 0, 0, "$(Catalog)_$(CatFld2)_$(Year).pdf");
    ASSERT_EQ(automat->CreateProjectVariantPdf(), 0) << Logged();
    EXPECT_EQ(fs::path(LocalOf(automat->_aVariantPdfPath)).lexically_relative(folder.Local("out")).string(),
              "Spring flyer/Spring flyer_a_b__(Year).pdf");
    // The single PDFs are named with the session's German word for the working pages.
    EXPECT_EQ(Singles(), std::vector<std::string>{"_SingleDocPDFs/Spring flyer/North/AS1-2.pdf:2"});
    ASSERT_EQ(automat->_aDocParams.GetCount(), 1);
    const DocParam &queued = *automat->_aDocParams.At(0);
    EXPECT_EQ(std::vector<int32_t>({queued._nKatKey, queued._nDokKey, queued._nKavKey, queued._nContentKavKey,
                                    queued._nAquKavKey, queued._nDvaKey, queued._nDvfKey, queued._nJobType,
                                    queued._nKeepLock, queued._nFirstPage}),
              std::vector<int32_t>({10, 1000, 100, 101, 101, 60, 601, 14, 1, 0}));
    EXPECT_NE(Logged().find("Resetting repeat flag for job " + std::to_string(kVariantJob)), std::string::npos);
    EXPECT_NE(Logged().find("is not a head variant in this document, head variant key = 100, content variant key = "
                            "101"),
              std::string::npos)
        << Logged();

    // Page by page, with the first page's PDF there already: two listed, one queued for page 2.
    fs::create_directories(folder.Local("out/_SingleDocPDFs/Spring flyer/North"));
    std::ofstream(folder.Local("out/_SingleDocPDFs/Spring flyer/North/AS1.pdf")) << "%PDF";
    VariantJob(34, 1, 0, "");
    ASSERT_EQ(automat->CreateArchiveVariantPdf(), 0) << Logged();
    EXPECT_EQ(fs::path(LocalOf(automat->_aVariantPdfPath)).lexically_relative(folder.Local("out")).string(),
              "Spring flyer/var102.pdf");
    EXPECT_EQ(Singles(), (std::vector<std::string>{"_SingleDocPDFs/Spring flyer/North/AS1.pdf:1",
                                                   "_SingleDocPDFs/Spring flyer/North/AS2.pdf:1"}));
    ASSERT_EQ(automat->_aDocParams.GetCount(), 1);
    EXPECT_EQ(automat->_aDocParams.At(0)->_nFirstPage, 2);
    EXPECT_EQ(automat->_aDocParams.At(0)->_nLastPage, 2);
    EXPECT_EQ(automat->_aDocParams.At(0)->_nSinglePages, 1);
}

// Without a pattern the variant PDF is named after the variant, a point in the name kept; the
// errors file goes before the run, the older variant PDF stays until a new one replaces it.
TEST_F(VariantPdfTest, WithoutAPatternTheVariantsNameKeepsItsPointAndTheOldErrorsFileGoes) {
    Sql("UPDATE kav SET kavbezc = 'South v1.5' WHERE kavkeyi = 102");
    fs::create_directories(folder.Local("out/Spring flyer"));
    for (const char *name : {"South v1.5.pdf", "South v1.5Errors.txt", "South v1.txt"})
        std::ofstream(folder.Local("out/Spring flyer/") + name) << "older";
    VariantJob(14, 0, 0, "");
    ASSERT_EQ(automat->CreateProjectVariantPdf(), 0) << Logged();
    EXPECT_EQ(fs::path(LocalOf(automat->_aVariantPdfPath)).lexically_relative(folder.Local("out")).string(),
              "Spring flyer/South v1.5.pdf");
    EXPECT_TRUE(fs::exists(folder.Local("out/Spring flyer/South v1.5.pdf")));
    EXPECT_FALSE(fs::exists(folder.Local("out/Spring flyer/South v1.5Errors.txt")));
    EXPECT_TRUE(fs::exists(folder.Local("out/Spring flyer/South v1.txt")));
}

// A project named ".." makes no folder above the output folder: the job ends once with the code and
// does not go on to its documents. A variant without documents completes instead of being fetched
// again and again.
TEST_F(VariantPdfTest, ANameThatIsAStepUpEndsTheJobOnceAndNothingToMergeCompletesIt) {
    Sql("UPDATE kat SET katbezc = '..' WHERE katkeyi = 10");
    VariantJob(14, 0, 0, "");
    automat->ExecuteJob();
    EXPECT_EQ(std::count(Queued().begin(), Queued().end(), 1096), 0) << "no document step after a failure";
    EXPECT_NE(Text("SELECT aquerrc FROM aqu WHERE aqukeyi = " + std::to_string(kVariantJob)), "");
    EXPECT_FALSE(fs::exists(folder.Local("_SingleDocPDFs")));
    EXPECT_FALSE(fs::exists(folder.Local("out/_SingleDocPDFs")));

    Sql("UPDATE kat SET katbezc = 'Spring flyer' WHERE katkeyi = 10");
    VariantJob(14, 0, 0, "", 10, 102, 41583999);
    automat->ExecuteJob();
    EXPECT_EQ(automat->_aSingleDocPdfs.GetCount(), 0);
    while (messages->GetQueuedCount())
        messages->RemoveQueued(messages->GetQueuedId(0));
    automat->SkipExistingPdf();
    EXPECT_EQ(Text("SELECT count(*) FROM aqu WHERE aqukeyi = " + std::to_string(kVariantJob)), "0") << Logged();
    EXPECT_EQ(Queued(), std::vector<int32_t>{1088});
}

// The merge: the single PDFs in their order into the variant PDF, then, with no other variant PDF
// job of the project waiting, only the files the job listed go; another file in their folder stays.
// The single PDFs are named in the session's German, "AS" for the working pages.
TEST_F(VariantPdfTest, TheMergeWritesTheVariantPdfAndRemovesOnlyTheListedSinglePdfs) {
    const std::string singles = folder.Local("out/_SingleDocPDFs/Spring flyer/North");
    fs::create_directories(singles);
    for (const char *name : {"AS1-2.pdf", "AS3-6.pdf", "Other.pdf"})
        std::ofstream(singles + "/" + name) << "%PDF " << name;
    VariantJob(14, 0, 0, "");
    ASSERT_EQ(automat->CreateProjectVariantPdf(), 0) << Logged();
    ASSERT_EQ(automat->_aDocParams.GetCount(), 0);
    ASSERT_EQ(automat->_aSingleDocPdfs.Add(
                  ZTWString(testsupport::PathOf(singles + "/AS3-6.pdf").GetPathText(ZTWPath::PLATFORM_PATH_TYPE)), 4),
              0);
    const std::string variant = LocalOf(automat->_aVariantPdfPath);
    automat->SkipExistingPdf();
    EXPECT_EQ(merged, (std::vector<std::string>{"AS1-2.pdf:2", "AS3-6.pdf:4"})) << Logged();
    EXPECT_TRUE(fs::exists(variant)) << variant;
    EXPECT_FALSE(fs::exists(singles + "/AS1-2.pdf"));
    EXPECT_FALSE(fs::exists(singles + "/AS3-6.pdf"));
    EXPECT_TRUE(fs::exists(singles + "/Other.pdf"));
    EXPECT_EQ(Text("SELECT count(*) FROM aqu WHERE aqukeyi = " + std::to_string(kVariantJob)), "0");
    EXPECT_NE(Logged().find("   No other variant PDF jobs pending for this project."), std::string::npos);
}

// A merge that fails leaves the older variant PDF whole and ends the job with the merge's code; the
// next run puts the new one in its place, and no copy is left beside it.
TEST_F(VariantPdfTest, AFailedMergeKeepsTheOlderVariantPdfAndASuccessfulOneReplacesIt) {
    const std::string singles = folder.Local("out/_SingleDocPDFs/Spring flyer/North");
    fs::create_directories(singles);
    std::ofstream(singles + "/AS1-2.pdf") << "%PDF AS1-2";
    fs::create_directories(folder.Local("out/Spring flyer"));
    const std::string variant = folder.Local("out/Spring flyer/South.pdf");
    std::ofstream(variant) << "older";
    const auto content = [](const std::string &path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto merge = automat->exportSeam.merge;
    automat->exportSeam.merge = [](const ZTWPathArr &, const ZTKeyArr &, const ZTWPath &, int32_t) {
        return static_cast<int32_t>(0x100008);
    };
    VariantJob(14, 0, 0, "");
    ASSERT_EQ(automat->CreateProjectVariantPdf(), 0) << Logged();
    ASSERT_EQ(LocalOf(automat->_aVariantPdfPath), variant);
    EXPECT_EQ(content(variant), "older") << "the older file stays while the run goes on";
    automat->SkipExistingPdf();
    EXPECT_EQ(content(variant), "older") << Logged();
    EXPECT_NE(Text("SELECT aquerrc FROM aqu WHERE aqukeyi = " + std::to_string(kVariantJob)), "");
    EXPECT_TRUE(fs::exists(singles + "/AS1-2.pdf")) << "the single PDFs stay for the retry";

    automat->exportSeam.merge = merge;
    VariantJob(14, 0, 0, "");
    ASSERT_EQ(automat->CreateProjectVariantPdf(), 0) << Logged();
    automat->SkipExistingPdf();
    EXPECT_EQ(content(variant), "%PDF merged") << Logged();
    EXPECT_FALSE(fs::exists(folder.Local("out/Spring flyer/TmpSouth.pdf")));
    EXPECT_EQ(Text("SELECT count(*) FROM aqu WHERE aqukeyi = " + std::to_string(kVariantJob)), "0");
}

// The export of a queued document: the host's export fails the first g_failures times, then
// writes its file; what it was asked is kept.
inline int32_t g_failures = 0;
inline std::vector<std::string> g_asked;
// What the host says of its first failure, through the error handler; null says nothing.
inline AppErrHand *g_errors = nullptr;
inline const char *g_said = nullptr;

IxExportHost FailingExports() {
    IxExportHost host;
    host.exportPdf = [](const IxUIDRef &, const IxPdfExportSettings &settings) {
        g_asked.push_back(fs::path(LocalOf(settings)).filename().string() +
                          " spreads=" + std::to_string(settings.GetSpreads()) + " " +
                          std::to_string(settings.GetFirst()) + "-" + std::to_string(settings.GetLast()));
        if (g_failures-- > 0) {
            if (g_errors && g_said)
                g_errors->SetErrorText(g_said, 0xA001E);
            g_said = nullptr;
            return 0xA001E;
        }
        std::ofstream(LocalOf(settings)) << "%PDF";
        return 0;
    };
    return host;
}

IxPagesFacadeHost FourPages() {
    IxPagesFacadeHost host;
    host.IxUIDRefUtils_GetSpreads = [](const IxUIDRef &, IxUIDRefList &spreads) {
        spreads.SetSize(0);
        return spreads.Add(IxUIDRef(5, 1));
    };
    host.IxPageUtils_GetPageCount = [](const IxUIDRef &) { return 4; };
    return host;
}

IxDocumentsFacadeHost AnOpenDocument() {
    IxDocumentsFacadeHost host;
    host.IxDocUtils_GetDocCount = [] { return 1; };
    return host;
}

// Two failed exports and then one that works: two error lines, each followed by the 5 s pause,
// the PDF under its own name and the close next. Five failures end the job once with the last
// code, without the close.
TEST_F(VariantPdfTest, ADocumentPdfIsTriedFiveTimesWithPausesAndAFailureEndsTheJobOnce) {
    testsupport::ScopedSlot<IxExportHost> exports(IxExportHostSlot, FailingExports);
    testsupport::ScopedSlot<IxPagesFacadeHost> pages(IxPagesFacadeSlot, FourPages);
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, AnOpenDocument);
    struct Case {
        const char *what;
        int32_t failures;
        std::vector<int32_t> sleeps;
        bool written;
        const char *said;
    } cases[] = {
        {"two failures", 2, {5, 5}, true, nullptr},
        {"five failures", 5, {5, 5, 5, 5}, false, nullptr},
        {"five failures, the host saying why at the first", 5, {5, 5, 5, 5}, false, "[the host's words]"},
    };
    g_errors = errors.get();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder.Local("out/_SingleDocPDFs"));
        VariantJob(14, 0, 0, "");
        ASSERT_EQ(automat->CreateProjectVariantPdf(), 0) << Logged();
        ASSERT_EQ(automat->_aDocParams.GetCount(), 1);
        automat->_aCurrDocParam = *automat->_aDocParams.At(0);
        automat->_aCurrDoc = IxUIDRef(9, 1);
        automat->sleeps.clear();
        g_asked.clear();
        g_failures = c.failures;
        g_said = c.said;
        while (messages->GetQueuedCount())
            messages->RemoveQueued(messages->GetQueuedId(0));
        const size_t from = Logged().size();
        automat->CreateDocumentPdf();
        const std::string logged = Logged().substr(from);
        const std::string single = folder.Local("out/_SingleDocPDFs/Spring flyer/North/AS1-2.pdf");
        EXPECT_EQ(fs::exists(single), c.written) << logged;
        EXPECT_FALSE(fs::exists(folder.Local("out/_SingleDocPDFs/Spring flyer/North/TmpAS1-2.pdf")));
        EXPECT_EQ(automat->sleeps, c.sleeps);
        ASSERT_FALSE(g_asked.empty());
        EXPECT_EQ(g_asked[0], "TmpAS1-2.pdf spreads=0 0-3") << "every page, each a page of its own";
        size_t failed = 0;
        for (size_t at = logged.find("   Document PDF creation failed with error code "); at != std::string::npos;
             at = logged.find("   Document PDF creation failed with error code ", at + 1))
            ++failed;
        EXPECT_EQ(failed, static_cast<size_t>(std::min(c.failures, 5)));
        // Each failure line names the single PDF, not the temporary file the export wrote to.
        std::u16string windows;
        ASSERT_TRUE(psys::MapToWindowsPath(single, windows));
        const std::string singleText(windows.begin(), windows.end());
        // What the host said follows the name, on every line after it said it; the message is the
        // session's German.
        const std::string named = "   Document PDF creation failed with error code " + std::to_string(0xA001E) +
                                  ", error message: Fehler bei der PDF-Erstellung. " + singleText +
                                  (c.said ? " " + std::string(c.said) : std::string()) + "\r\n";
        size_t namedLines = 0;
        for (size_t at = logged.find(named); at != std::string::npos; at = logged.find(named, at + 1))
            ++namedLines;
        EXPECT_EQ(namedLines, failed) << logged;
        EXPECT_EQ(logged.find("PDF-Erstellung. " + singleText.substr(0, singleText.size() - 9) + "TmpAS1-2.pdf"),
                  std::string::npos)
            << logged;
        EXPECT_EQ(logged.find("   Document PDF creation failed at last") != std::string::npos, !c.written);
        if (c.written) {
            EXPECT_EQ(Queued(), std::vector<int32_t>{1094});
        } else {
            EXPECT_EQ(std::count(Queued().begin(), Queued().end(), 1094), 0);
            EXPECT_EQ(automat->_aDocParams.GetCount(), 0) << "no later document of the failed job follows";
            EXPECT_NE(Text("SELECT aquerrc FROM aqu WHERE aqukeyi = " + std::to_string(kVariantJob)).find(singleText),
                      std::string::npos)
                << "the job's error names the PDF that could not be made";
        }
    }
    g_errors = nullptr;
}

} // namespace mod_automat_old_collect_test
