// The automation's output jobs in the headless host's automation mode, on the four-page autumn
// flyer from the stand-in's file server: the PDF of the whole document with the style's bleed
// under the name of the settings' pattern, one PDF a page named by the folios, and PostScript
// printed into the temporary folder and copied into the output folder.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/hostsim/io/PdfExport.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/sys/DdeClient.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/plugin/host/AutomationOutputHostFixture.h"
#include "tests/support/TestPdf.h"
#include "tests/support/TestPng.h"

namespace automation_output_host_test {

using automationhost::AutomationHostFixture;
using automationhost::QueueRow;

using automationhost::AutomationOutputHostFixture;
using automationhost::kBleed;
using automationhost::kPdfStyle;
using automationhost::kPrintPreset;

class AutomationOutputHostTest : public AutomationOutputHostFixture {
protected:
    static constexpr int32_t kCorrection = 11520901;

    void TearDown() override {
        hostsim::PdfExport::OnWritten() = nullptr;
        if (host)
            hostsim::HostDocuments::Get().OnClosing() = nullptr;
        AutomationOutputHostFixture::TearDown();
        // The suite's store loses the flyer's version again.
        std::error_code ignored;
        if (m_markedFlyer)
            std::filesystem::remove_all(Store() + "/doc/610/v2", ignored);
    }
    // A correction of the flyer at (100, 120) of its first page, before the load.
    void AddFlyerCorrection() {
        Sql("INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, "
            "korpoyi, korshas, korsyms, korbnac, korwidi, korheii) VALUES (" +
            std::to_string(kCorrection) + ", 0, " + std::to_string(automationhost::kFlyerDva) +
            ", 160, 0, 'Flyer typo', 0, 100, 120, 7, 1, 'EDITOR', 14, 14)");
        Sql("UPDATE dvf SET dvfvnrs = 2 WHERE dvfkeyi = 610");
    }
    // After the load: the flyer's next version on the store, a file saved with the correction's
    // mark and number box drawn (14 pt centred on the correction's point).
    void StoreMarkedFlyer() {
        m_markedFlyer = true;
        std::string error;
        IDataBase *flyer = host->Open(Store() + "/doc/610/v1", &error);
        ASSERT_NE(flyer, nullptr) << error;
        const UID spread = hostsim::HostLayout::GetSpreads(flyer).front();
        const PMRect page =
            hostsim::HostLayout::GetPasteboardBounds(flyer, hostsim::HostLayout::GetPages(flyer, spread).front());
        const UID layer = host->LayerOf(flyer);
        // version, symbol, correction, object (the layout) and its type
        const plugintest::Record slug =
            plugintest::Record(26).Short(1).Short(1).Int(kCorrection).Int(automationhost::kFlyerDva).Short(160);
        const UID mark =
            host->Frame(flyer, layer, PMRect(page.Left() + 93, page.Top() + 113, page.Left() + 107, page.Top() + 127));
        const UID number = host->TextFrame(
            flyer, layer, PMRect(page.Left() + 93, page.Top() + 113, page.Left() + 105, page.Top() + 123));
        ASSERT_NE(mark, kInvalidUID);
        ASSERT_NE(number, kInvalidUID);
        ASSERT_TRUE(hostsim::HostText::InsertText(flyer, host->StoryOf(flyer, number), 0, u"07"));
        plugintest::AddRecord(flyer, mark, slug);
        plugintest::AddRecord(flyer, number, slug);
        ASSERT_TRUE(host->SaveACopy(flyer, Store() + "/doc/610/v2"));
        host->CloseDocument(flyer);
    }
    // The page items of the open documents that carry the correction's record.
    static int32_t Marks() {
        int32_t found = 0;
        for (IDataBase *db : hostsim::HostDocuments::Get().GetDocuments())
            plugintest::ForEachPageItem(db, [&](UID uid) {
                for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(db, uid))
                    if (record.size() >= 18 && plugintest::RecordValue(record, 0, 4) == 26 &&
                        plugintest::RecordValue(record, 8, 4) == uint32_t(kCorrection))
                        ++found;
            });
        return found;
    }
    // The marks when each file was written and when the job closed the flyer.
    void WatchMarks(std::vector<int32_t> &written, int32_t &atClose) {
        hostsim::PdfExport::OnWritten() = [&written](const std::string &) { written.push_back(Marks()); };
        hostsim::HostDocuments::Get().OnClosing() = [&atClose](IDataBase *) { atClose = Marks(); };
    }

    bool m_markedFlyer = false;
};

// The pixel size of a JPEG from its start-of-frame segment; {0, 0} when there is none.
std::pair<int, int> JpegSize(const std::string &jpeg) {
    for (size_t at = 2; at + 9 < jpeg.size();) {
        if (static_cast<unsigned char>(jpeg[at]) != 0xFF)
            return {0, 0};
        const unsigned char marker = static_cast<unsigned char>(jpeg[at + 1]);
        const size_t length =
            (static_cast<unsigned char>(jpeg[at + 2]) << 8) | static_cast<unsigned char>(jpeg[at + 3]);
        if (marker >= 0xC0 && marker <= 0xC3) {
            const auto byte = [&jpeg](size_t i) { return static_cast<unsigned char>(jpeg[i]); };
            return {(byte(at + 7) << 8) | byte(at + 8), (byte(at + 5) << 8) | byte(at + 6)};
        }
        at += 2 + length;
    }
    return {0, 0};
}

// The pixel size of the PNG image in the bytes (from its header chunk); {0, 0} without one.
std::pair<int, int> PngSize(const std::string &bytes) {
    const size_t at = bytes.find("\x89PNG\r\n\x1A\n");
    if (at == std::string::npos || at + 24 > bytes.size())
        return {0, 0};
    const auto number = [&bytes](size_t i) {
        int value = 0;
        for (size_t k = 0; k < 4; ++k)
            value = (value << 8) | static_cast<unsigned char>(bytes[i + k]);
        return value;
    };
    return {number(at + 16), number(at + 20)};
}

// The pixel size of a stored JPEG, PNG or BMP file (the converter writes the format the request
// numbers); {0, 0} for anything else.
std::pair<int, int> StoredPixels(const std::string &bytes) {
    if (bytes.compare(0, 2, "BM") == 0 && bytes.size() >= 26) {
        const auto number = [&bytes](size_t at) {
            uint32_t value = 0;
            for (size_t k = 0; k < 4; ++k)
                value |= uint32_t(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
            return static_cast<int>(static_cast<int32_t>(value));
        };
        return {number(18), std::abs(number(22))};
    }
    const std::pair<int, int> png = PngSize(bytes);
    return png.first != 0 ? png : JpegSize(bytes);
}

// A type-11 job on the whole flyer writes one PDF into the project's folder under the name the
// pattern gives, with the four pages each as large as the page and the style's bleed on every
// side (the variant's name and its variant group each made one file-name part: blanks become
// underscores); the log names the file and the style, and the row is gone.
// The flyer's file carries a correction's marks, which the INI has switched off: the export takes
// the flyer as it is and puts nothing back.
TEST_F(AutomationOutputHostTest, APdfJobWritesTheWholeDocumentWithTheStylesBleedUnderThePatternsName) {
    QueueExport(11500, 11, kPdfStyle, "$(DocVar)-$(DocVarGroup)-print");
    AddFlyerCorrection();
    WriteProfile({{"Automat Settings", "JobType", "11"}, {"PalCorrect", "ShowCorrections", "0"}});
    Load();
    ASSERT_NO_FATAL_FAILURE(StoreMarkedFlyer());
    std::vector<int32_t> marksWritten;
    int32_t marksAtClose = -1;
    WatchMarks(marksWritten, marksAtClose);
    ASSERT_TRUE(IdleUntilLogged("jobs executed", 200)) << Log();
    EXPECT_EQ(marksWritten, std::vector<int32_t>{2}) << "mark and number box as the file has them";
    EXPECT_EQ(marksAtClose, 2);
    // The variant group is the advertising-circle service's name for the flyer's variant.
    const std::string pdf = ProjectFolder() + "/Autumn_main-Autumn_base-print.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << Log();
    EXPECT_EQ(Files(ProjectFolder()), std::vector<std::string>{"Autumn_main-Autumn_base-print.pdf"});
    EXPECT_TRUE(testsupport::QpdfCheck(pdf));
    EXPECT_EQ(testsupport::QpdfPageCount(pdf), 4);
    const std::vector<testsupport::PdfBoxValues> boxes = testsupport::PageBoxes(pdf);
    ASSERT_EQ(boxes.size(), 4u);
    for (size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        const testsupport::PdfBoxValues &page = boxes[i];
        ASSERT_EQ(page.media.size(), 4u);
        ASSERT_EQ(page.trim.size(), 4u);
        // The media box is the trimmed page grown by the bleed on each side.
        EXPECT_NEAR(page.trim[0] - page.media[0], kBleed, 0.01);
        EXPECT_NEAR(page.trim[1] - page.media[1], kBleed, 0.01);
        EXPECT_NEAR(page.media[2] - page.trim[2], kBleed, 0.01);
        EXPECT_NEAR(page.media[3] - page.trim[3], kBleed, 0.01);
        EXPECT_GT(page.trim[2] - page.trim[0], 100);
    }
    ExpectLogged({" Start Job 11501\r\n", " Create PDF file: " + Shown(pdf) + "\r\n",
                  "  Used PDF setting: " + std::string(kPdfStyle) + "\r\n", " Close document\r\n",
                  "----- 1 jobs executed\r\n"});
    EXPECT_EQ(Row(11501, "aqukeyi"), "");
}

// The advertising-circle service is asked for the flyer's variant group only by the job whose
// file-name pattern shows the group; the other job's name needs no server answer.
TEST_F(AutomationOutputHostTest, OnlyAPatternThatShowsTheVariantGroupAsksTheServerForIt) {
    QueueExport(11500, 11, kPdfStyle, "$(DocVar)-$(DocVarGroup)-print");
    QueueExport(11554, 11, kPdfStyle, "$(DocVar)-plain");
    WriteProfile({{"Automat Settings", "JobType", "11"}});
    Load();
    ASSERT_TRUE(IdleUntilLogged("----- 2 jobs executed", 400)) << Log();
    EXPECT_EQ(Files(ProjectFolder()),
              (std::vector<std::string>{"Autumn_main-Autumn_base-print.pdf", "Autumn_main-plain.pdf"}))
        << Log();
    std::istringstream lines(Control("soap calls"));
    int32_t asked = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("AdvertisingCircleService.", 0) == 0)
            ++asked;
    EXPECT_EQ(asked, 1);
}

// A type-15 job prints the flyer's four pages into a folder of its own in the temporary folder,
// copies the file into the project's folder and deletes the temporary copy and its folder.
TEST_F(AutomationOutputHostTest, APostScriptJobIsPrintedIntoTheTemporaryFolderAndCopiedIntoTheOutput) {
    QueueExport(11510, 15, kPrintPreset, "$(DocVar)-print");
    RunJobs("15");
    const std::string ps = ProjectFolder() + "/Autumn_main-print.ps";
    ASSERT_TRUE(std::filesystem::exists(ps)) << Log();
    const std::string text = Read(ps);
    EXPECT_EQ(text.rfind("%!PS", 0), 0u);
    EXPECT_NE(text.find("%%Pages: 4"), std::string::npos);
    const std::string temp = Temp() + "/VeskPS-11511-0/Autumn_main-print.ps";
    EXPECT_TRUE(std::filesystem::is_empty(Temp())) << Files(Temp()).front();
    EXPECT_EQ(Files(ProjectFolder()), std::vector<std::string>{"Autumn_main-print.ps"});
    ExpectLogged({" Create Postscript file: " + Shown(temp) + "\r\n",
                  "  Used Postscript setting: " + std::string(kPrintPreset) + "\r\n",
                  "Postscript file " + Shown(temp) + " copied to " + Shown(ps) + "\r\n",
                  "Postscript file " + Shown(temp) + " deleted\r\n", "----- 1 jobs executed\r\n"});
    EXPECT_EQ(Row(11511, "aqukeyi"), "");
}

// In the Harnwold edition the Distiller makes the PDF files of the PostScript output: the job
// that printed them marks its output rows done with their names and the server's date before it
// leaves the queue; another job's row stays as it was, and a PDF job after it in the package
// marks its own row done with no Distiller file. With "LogDataModel" the log shows the data
// model's report between its two rulers.
TEST_F(AutomationOutputHostTest, AHarnwoldPostScriptJobMarksItsOutputRowsWithTheDistillersFiles) {
    QueueExport(11540, 15, kPrintPreset, "$(DocVar)-print");
    QueueExport(11560, 11, kPdfStyle, "$(DocVar)-web");
    SetCentral("Admin", "Customer", "Harnwold");
    const std::string distiller = folder.Local("distiller");
    std::filesystem::create_directories(distiller);
    SetCentral("Automat", "PDFCreationDir", Shown(distiller).c_str());
    Sql("INSERT INTO dfz (dfzdvakeyi, dfzkavkeyi, dfzkdrkeyi, dfzaqukeyi, dfzstas, dfzfnac) VALUES "
        "(63, 110, 1, 11541, 0, ''), (64, 110, 1, 11541, 0, ''), (63, 111, 1, 11599, 0, ''), "
        "(65, 110, 1, 11561, 0, '')");
    WriteProfile({{"Automat Settings", "JobType", "15,11"}, {"Automat Settings", "LogDataModel", "1"}});
    Load();
    ASSERT_TRUE(IdleUntilLogged("----- 2 jobs executed", 300)) << Log();
    EXPECT_TRUE(std::filesystem::exists(ProjectFolder() + "/Autumn_main-print.ps")) << Log();
    EXPECT_EQ(testsupport::QueryRows(m_database,
                                     "SELECT dfzdvakeyi, dfzstas, COALESCE(dfzfnac, ''), dfzdrdd IS NOT NULL FROM dfz "
                                     "ORDER BY dfzaqukeyi, dfzdvakeyi"),
              (std::vector<std::vector<std::string>>{{"63", "1", "Autumn_main-print.pdf", "1"},
                                                     {"64", "1", "Autumn_main-print.pdf", "1"},
                                                     {"65", "1", "", "1"},
                                                     {"63", "0", "", "0"}}))
        << Log();
    EXPECT_EQ(Row(11541, "aqukeyi"), "");
    EXPECT_EQ(Row(11561, "aqukeyi"), "");
    const std::string ruler = "----------------------\r\n";
    const std::vector<size_t> at =
        InOrder({"----- 1 jobs executed\r\n", ruler, "LogDataModel\r\n", "Cache size: ", ruler});
    for (size_t i = 0; i < at.size(); ++i)
        EXPECT_NE(at[i], std::string::npos) << i << "\n" << Log();
}

// With the printing-plant planning switched on, the Harnwold edition prints nothing of a document
// that the planning has no record of: the job fails with the text that asks for the planning's
// optimization, and its output rows stay open.
TEST_F(AutomationOutputHostTest, AHarnwoldPostScriptJobWithoutAPrintingPlantRecordIsRefused) {
    QueueExport(11550, 15, kPrintPreset, "$(DocVar)-print");
    SetCentral("Admin", "Customer", "Harnwold");
    SetCentral("PrintingPlantPlanning", "PrintingPlantPlanningEnabled", "1");
    const std::string distiller = folder.Local("distiller");
    std::filesystem::create_directories(distiller);
    SetCentral("Automat", "PDFCreationDir", Shown(distiller).c_str());
    Sql("INSERT INTO dfz (dfzdvakeyi, dfzkavkeyi, dfzkdrkeyi, dfzaqukeyi, dfzstas, dfzfnac) VALUES "
        "(63, 110, 1, 11551, 0, '')");
    WriteProfile({{"Automat Settings", "JobType", "15"}});
    Load();
    const std::string refusal = "PDF/PS-file can not be created because of missing data. Please run printer output "
                                "optimization once again!";
    ASSERT_TRUE(IdleUntilLogged(" Error: " + refusal, 200)) << Log();
    EXPECT_EQ(Row(11551, "aquerrc"), refusal);
    EXPECT_EQ(Row(11551, "aqutrys"), "2") << "a PostScript job is tried again";
    EXPECT_FALSE(std::filesystem::exists(ProjectFolder() + "/Autumn_main-print.ps"));
    EXPECT_EQ(Text("SELECT dfzstas FROM dfz WHERE dfzaqukeyi = 11551"), "0");
}

// Page by page, each page of the flyer is one PDF of one page, named by its folio of the job's
// pagination (21 to 24 with the prefix "A"); no other file is written.
// The flyer's file carries the mark and number box of a correction (a file saved with its
// marks drawn): before each page is written the marks are removed and afterwards drawn again, so
// that no page shows them and the flyer has them back when the job closes it.
TEST_F(AutomationOutputHostTest, APdfJobPageByPageWritesOneFileAPageNamedByItsFolio) {
    QueueExport(11520, 11, kPdfStyle, "", 1, 11500501);
    AddFlyerCorrection();
    WriteProfile({{"Automat Settings", "JobType", "11"}});
    Load();
    ASSERT_NO_FATAL_FAILURE(StoreMarkedFlyer());
    std::vector<int32_t> marksWritten;
    int32_t marksAtClose = -1;
    WatchMarks(marksWritten, marksAtClose);
    // Where the drawn marks begin on the flyer's first page.
    PMPoint drawnAt(-1, -1);
    hostsim::HostDocuments::Get().OnClosing() = [&](IDataBase *db) {
        marksAtClose = Marks();
        const UID spread = hostsim::HostLayout::GetSpreads(db).front();
        const PMRect page =
            hostsim::HostLayout::GetPasteboardBounds(db, hostsim::HostLayout::GetPages(db, spread).front());
        double left = 1e9, top = 1e9;
        plugintest::ForEachPageItem(db, [&](UID uid) {
            for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(db, uid))
                if (record.size() >= 18 && plugintest::RecordValue(record, 0, 4) == 26) {
                    const PMRect at = hostsim::HostLayout::GetPasteboardBounds(db, uid);
                    left = std::min(left, double(at.Left() - page.Left()));
                    top = std::min(top, double(at.Top() - page.Top()));
                }
        });
        drawnAt = PMPoint(left, top);
    };
    ASSERT_TRUE(IdleUntilLogged("jobs executed", 200)) << Log();
    EXPECT_EQ(marksWritten, std::vector<int32_t>(4, 0)) << "no page is written with the marks";
    EXPECT_GT(marksAtClose, 0) << "drawn again after the last page";
    // From its row: the 14 pt mark centred on the row's point of the first page.
    EXPECT_NEAR(drawnAt.X(), 93, 0.01);
    EXPECT_NEAR(drawnAt.Y(), 113, 0.01);
    const std::vector<std::string> names = {"FA21.pdf", "FA22.pdf", "FA23.pdf", "FA24.pdf"};
    ASSERT_EQ(Files(ProjectFolder()), names) << Log();
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        const std::string pdf = ProjectFolder() + "/" + name;
        EXPECT_EQ(testsupport::QpdfPageCount(pdf), 1);
        EXPECT_NE(Log().find(" Create PDF file: " + Shown(pdf) + "\r\n"), std::string::npos) << Log();
    }
    // The pages are the flyer's own: the cover alone on its spread, as wide as the others.
    EXPECT_EQ(testsupport::PageSizes(ProjectFolder() + "/FA21.pdf"),
              testsupport::PageSizes(ProjectFolder() + "/FA24.pdf"));
    EXPECT_EQ(Row(11521, "aqukeyi"), "");
}

// A type-21 job saves the updated flyer through the documents module, as a user's save would
// (its save stamps the file's row with the automaton's login), stores the layout file on the file
// server as the next version, and completes once, on the close's file message: the row is gone,
// the job ran once, and the file's lock is released. Its row asks for a status (flag 0x80, the
// status in integer 5), which the document service then holds for the flyer's workflow object.
// A translation import into the file server then saves and stores the flyer the same way.
TEST_F(AutomationOutputHostTest, ASaveJobSavesTheFlyerThroughTheDocumentsModuleAndCompletesOnce) {
    AddJobSetting({.key = 11530, .name = "Save flyer", .type = 21});
    Queue({.key = 11531, .type = 21, .flags = 0x80, .setting = 11530});
    Sql("UPDATE aqu SET aqulf5i = 3 WHERE aqukeyi = 11531");
    // The workflow object in the test's copy, which the plug-in reads, and in the database of
    // the suite's server, whose document service sets the status (taken out again at the end).
    const std::string workflow = "INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, "
                                 "wobvarkeyi) VALUES (11500401, 0, 0, 0, 1100, 150, 110)";
    const std::string serverDb = s_server->Local("users.db");
    Sql(workflow);
    testsupport::RunSql(serverDb, workflow);
    struct Drop {
        std::string db;
        ~Drop() { testsupport::RunSql(db, "DELETE FROM wob WHERE wobkeyi = 11500401"); }
    } drop{serverDb};
    // The rights of a document ask for its variant's type, which the flyer's variant lacks: here
    // it takes the flyer type's region type, so that the automaton may store the file.
    Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = 110");
    const std::string stored = Text("SELECT dvfvnrs FROM dvf WHERE dvfkeyi = 610");
    ASSERT_FALSE(stored.empty());
    const std::string next = std::to_string(std::stoi(stored) + 1);
    // Translation imports stay in the document, which the documents module stores.
    SetCentral("Offline", "Enabled", "1");
    SetCentral("Offline", "ImportDocumentIntoVFS", "1");
    RunJobs("21,25");
    EXPECT_EQ(Text("SELECT dvfvnrs FROM dvf WHERE dvfkeyi = 610"), next) << Log();
    const std::string saved = Read(Store() + "/doc/610/v" + next);
    EXPECT_FALSE(saved.empty()) << "the file server holds version " << next;
    EXPECT_EQ(Text("SELECT COALESCE(dvfnlbc, '') FROM dvf WHERE dvfkeyi = 610"), automationhost::kAutomatUser);
    EXPECT_EQ(Text("SELECT COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = 610"), "");
    EXPECT_EQ(Row(11531, "aqukeyi"), "");
    EXPECT_EQ(testsupport::QueryText(serverDb, "SELECT wobstakeys FROM wob WHERE wobkeyi = 11500401"), "3") << Log();
    // A few more idle passes: the job is not taken again.
    for (int i = 0; i < 20; ++i)
        Idle();
    const std::string log = Log();
    const size_t started = log.find(" Start Job 11531\r\n");
    ASSERT_NE(started, std::string::npos) << log;
    EXPECT_EQ(log.find(" Start Job 11531\r\n", started + 1), std::string::npos) << log;
    ExpectLogged({" Start Job 11531\r\n", " Update document\r\n", " Close document\r\n", "----- 1 jobs executed\r\n"});

    // A translation import into the file server: the pumpkin text the flyer shows is marked
    // translated, the translation data leaves the document, and the job completes once the
    // documents module has stored the saved flyer as the next version.
    Sql("UPDATE kom SET komflgi = 2 WHERE komkeyi = 21300101");
    const std::string stored2 = std::to_string(std::stoi(next) + 1);
    // The suite's store loses the translated file and the flyer's version it made at the end.
    struct DropFiles {
        std::vector<std::string> paths;
        ~DropFiles() {
            std::error_code ignored;
            for (const std::string &path : paths)
                std::filesystem::remove_all(path, ignored);
        }
    } dropFiles{{Store() + "/tdoiex/610", Store() + "/doc/610/v" + stored2}};
    std::filesystem::create_directories(Store() + "/tdoiex/610");
    std::ofstream(Store() + "/tdoiex/610/v" + next, std::ios::binary) << saved;
    Queue({.key = 11532, .type = 25});
    ASSERT_TRUE(IdleUntilLogged("----- 2 jobs executed", 200)) << Log();
    ExpectLogged({" Start Job 11532\r\n", "Original document status: ", "Save document: 610\r\n",
                  " Close document\r\n"});
    EXPECT_EQ(Row(11532, "aqukeyi"), "") << Log();
    EXPECT_EQ(Text("SELECT (komflgi & 3) || ':' || IFNULL(komdokkeyi, 0) FROM kom WHERE komkeyi = 21300101"), "3:1100");
    EXPECT_EQ(Text("SELECT dvfvnrs FROM dvf WHERE dvfkeyi = 610"), stored2) << Log();
    EXPECT_FALSE(Read(Store() + "/doc/610/v" + stored2).empty());
}

// The file server has lost the flyer's stored version 1: the open must not take the template the
// file manager makes in its place for a file never stored. Neither the PDF job nor the save job
// publishes or stores anything; both rows keep an error that names the document and the missing
// file, the log says it, the cache keeps no copy under the flyer's name and the lock is released.
TEST_F(AutomationOutputHostTest, AFlyerWhoseStoredFileIsLostIsNeitherPublishedNorStoredBack) {
    // The suite's store loses every version of the flyer's file (earlier tests may have stored
    // more) and gets them back at the end, whatever happens.
    struct Lost {
        std::string stored, kept;
        ~Lost() {
            std::error_code ignored;
            std::filesystem::remove_all(stored, ignored);
            std::filesystem::rename(kept, stored, ignored);
        }
    } lost{Store() + "/doc/610", folder.Local("610.kept")};
    std::filesystem::rename(lost.stored, lost.kept);
    // The automaton may store the flyer (see the save job's test above).
    Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = 110");
    QueueExport(11540, 11, kPdfStyle, "$(DocVar)");
    AddJobSetting({.key = 11550, .name = "Save flyer", .type = 21});
    Queue({.key = 11551, .type = 21, .setting = 11550});
    WriteProfile({{"Automat Settings", "JobType", "11,21"}});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" Start Job 11551\r\n", 200)) << Log();
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done\r\n", 100, Log().find(" Start Job 11551\r\n"))) << Log();

    std::vector<std::string> written;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(Output()))
        written.push_back(entry.path().string());
    EXPECT_EQ(written, std::vector<std::string>{}) << Log();
    EXPECT_EQ(Text("SELECT dvfvnrs || ':' || COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = 610"), "1:") << Log();
    EXPECT_FALSE(std::filesystem::exists(Store() + "/doc/610/v1")) << "nothing stored back";
    EXPECT_FALSE(std::filesystem::exists(Store() + "/doc/610/v2")) << "nothing stored back";
    EXPECT_FALSE(std::filesystem::exists(folder.Local("cache") + "/files/doc/k610v1.dku"));
    for (const int32_t key : {11541, 11551}) {
        SCOPED_TRACE(key);
        const std::string error = Row(key, "aquerrc");
        EXPECT_EQ(error.rfind("VFS cannot find the file (4). File k610v1.dku (version 1) of document 1100", 0), 0u)
            << error;
        EXPECT_NE(error.find("variant file 610"), std::string::npos) << error;
        EXPECT_NE(Log().find(" Error: " + error + "\r\n"), std::string::npos) << Log();
    }
    EXPECT_EQ(Log().find("jobs executed"), std::string::npos) << Log();
}

// A type-12 job writes the thumbnail row of the flyer's variant and, for each of its three
// spreads, one preview row (spread number, version 1) whose JPEG the file server then holds under
// the row's key.
TEST_F(AutomationOutputHostTest, APreviewJobWritesOneJpegAndOneRowForEachSpread) {
    AddJobSetting({.key = 11540, .name = "Flyer previews", .type = 12});
    Queue({.key = 11541, .type = 12, .setting = 11540});
    // In the same package the flyer's content for the apps, and a shop of no known master without
    // elements, into one export folder.
    const std::string app = Output() + "/app";
    std::filesystem::create_directories(app);
    SetCentral("VeskMobile", "Enabled", "J");
    Sql("UPDATE kat SET katinac = 'Autumn' WHERE katkeyi = 11");
    // Titles and subtitles from the element's free fields.
    SetCentral("VeskMobile", "ElementTitleField", "provf1c");
    SetCentral("VeskMobile", "ElementSubTitleField", "provf2c");
    Sql("UPDATE pro SET provf1c = 'Big pumpkins', provf2c = 'From the field' WHERE prokeyi = 21300010");
    // Their article at a price in hundredths.
    Sql("INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc) VALUES (21300900, 110, 1, 0, "
        "1, 'Pumpkin, each');"
        "INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (21300010, 110, 21300900, 0, "
        "1);"
        "INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc) VALUES (21300900, 110, 1, 0, '1999');");
    // Their departments through the flyer's raster field: one named by the field itself, two by
    // object-department rows of the field.
    Sql("UPDATE pro SET prorfns = 1 WHERE prokeyi = 21300010;"
        "INSERT INTO dep (depkeyi, depktykeyi, depdepkeyi, depbezc, depinac, depcoli) VALUES (21300960, 1, 0, "
        "'Garden', 'Garten', 0), (21300961, 1, 0, 'auto', '', 0), (21300962, 1, 0, 'Bath', 'Bad', 0);"
        "INSERT INTO rfa (rfakeyi, rfakavkeyi, rfadokkeyi, rfarafkeyi, rfadepkeyi, rfasnrs, rfarfns, rfawidi, rfaheii, "
        "rfapoxi, rfapoii) VALUES (21300970, 110, 1100, 0, 21300960, 1, 1, 0, 0, 0, 0);"
        "INSERT INTO odz (odzdepkeyi, odzobjkeyi, odzvarkeyi, odztyps) VALUES (21300961, 21300970, 110, 401), "
        "(21300962, 21300970, 110, 401);");
    // The main text from their text component of the app's text category; with the core text
    // asked for, what the first internet mark of its stored story holds.
    Sql("INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES "
        "(21300951, 1, 'App text', 1, 1, 100, 100, 0);"
        "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komlf2i, "
        "komlf3i, komplas, komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki, komrakkeyi) VALUES "
        "(21300104, 110, 21300010, 0, 'Pumpkin app text', 1, 1, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 21300951);");
    SetCentral("VeskMobile", "MainTextCategory", "App text");
    SetCentral("VeskMobile", "UseCoreTextForMainText", "J");
    AddJobSetting({.key = 11542, .name = "Flyer app", .type = 27, .texts = {"", Shown(app).c_str(), "", ""}});
    Queue({.key = 11543, .type = 27, .setting = 11542});
    Sql("INSERT INTO sho (shokeyi, shovarkeyi, shoshokeyi, shobezc, shomaskeyi, shomtys, shonumi, shogfgs) VALUES "
        "(11590, 0, 0, 'App shop', 0, 7, 0, 0)");
    AddJobSetting({.key = 11544, .name = "App shop", .type = 31, .texts = {"", Shown(app).c_str(), "", ""}});
    Queue({.key = 11545, .type = 31, .dva = 11590, .kav = 0, .setting = 11544});
    RunJobs("12,27,31");
    ASSERT_TRUE(IdleUntilLogged("----- 3 jobs executed", 200)) << Log();
    EXPECT_EQ(Row(11543, "aqukeyi"), "") << Log();
    EXPECT_EQ(Row(11545, "aqukeyi"), "") << Log();
    const std::string media = Read(app + "/Medias/Autumn/media.xml");
    // The flyer's page with its picture and thumbnail, the pumpkins' area on it from the element
    // overlay the export made around their placement, and the flyer's elements.
    EXPECT_NE(media.find("<asset id=\"2\" url=\"page-610-1.jpg\"/><asset id=\"3\" url=\"page-610-1-thumb.jpg\" "
                         "type=\"thumbnail\"/><coord element_id=\"21300010-0\" points=\"43,43,744,287\"/></page>"),
              std::string::npos)
        << media;
    // The title and subtitle columns as configured; an element whose title column is empty gets
    // an empty title, not its name.
    EXPECT_NE(media.find("<element id=\"21300010-0\" title=\"Big pumpkins\" subtitle=\"From the field\" "
                         "details-string=\"Ripe pumpkins for soup and pie.\""),
              std::string::npos)
        << media;
    EXPECT_NE(media.find("<element id=\"11500201-0\" title=\"\" subtitle=\"\""), std::string::npos) << media;
    EXPECT_NE(media.find("title=\"Pumpkin, each\" rp=\"19.99\""), std::string::npos) << media;
    // Sorted by the locale without regard to case, each by its import name where it has one.
    EXPECT_NE(media.find("<element id=\"21300010-0\""), std::string::npos) << media;
    EXPECT_NE(media.find("department_ids=\"auto Bad Garten\"", media.find("<element id=\"21300010-0\"")),
              std::string::npos)
        << media;
    EXPECT_EQ(Text("SELECT lovbezc || ':' || lovtyps FROM lov WHERE lovprokeyi = 21300010"), "Element overlay:170");
    EXPECT_NE(Read(app + "/Medias/media_list.xml").find("Autumn"), std::string::npos);
    EXPECT_FALSE(Files(app + "/Medias/Autumn/Navigation").empty());
    EXPECT_NE(Read(app + "/Shop/shop.xml").find("App shop"), std::string::npos) << Log();
    EXPECT_NE(Read(app + "/News/news.xml").find("news"), std::string::npos);
    // A second content job reads the stored media.xml back and merges into it: a background that
    // only the stored descriptor holds stays, and the page and the element are there once.
    {
        std::string stored = Read(app + "/Medias/Autumn/media.xml");
        const size_t header = stored.find("<media id=\"11\"");
        ASSERT_NE(header, std::string::npos) << stored;
        stored.insert(stored.find('>', header) + 1, "<background color=\"#112233\" alpha=\"50\"/>");
        std::ofstream(app + "/Medias/Autumn/media.xml", std::ios::binary | std::ios::trunc) << stored;
        // A second element overlay of the pumpkins, 100 x 50 pt at the top left of their A4 page.
        Sql("INSERT INTO lov (lovkeyi, lovprokeyi, lovkavkeyi, lovkomkeyi, lovtyps, lovobjkeyi, lovbezc, lovsnrs, "
            "lovpoxi, lovpoyi, lovwidi, lovheii) VALUES (21300980, 21300010, 110, 0, 170, 21300010, 'Corner', 0, 0, 0, "
            "6553600, 3276800);");
        const size_t from = Log().size();
        Queue({.key = 11546, .type = 27, .setting = 11542});
        ASSERT_TRUE(IdleUntilLogged(" Start Job 11546\r\n", 200, from)) << Log();
        ASSERT_TRUE(IdleUntilLogged("The jobs are done", 200, Log().find(" Start Job 11546\r\n", from))) << Log();
        EXPECT_EQ(Row(11546, "aqukeyi"), "") << Log();
        const std::string merged = Read(app + "/Medias/Autumn/media.xml");
        EXPECT_NE(merged.find("<background color=\"#112233\" alpha=\"50\"/>"), std::string::npos) << merged;
        const auto count = [&merged](const std::string &text) {
            size_t n = 0;
            for (size_t at = merged.find(text); at != std::string::npos; at = merged.find(text, at + 1))
                ++n;
            return n;
        };
        EXPECT_EQ(count("url=\"page-610-1.jpg\""), 1u) << merged;
        // The 1024 pixels of the page's height make 100 x 50 pt 121 x 60 pixels.
        EXPECT_NE(merged.find("<coord element_id=\"21300010-0\" points=\"0,0,121,60\"/>"), std::string::npos) << merged;
        EXPECT_EQ(count("<element id=\"21300010-0\""), 1u) << merged;
    }
    // A shop whose levels go two deep below its root, the pumpkins on the lowest: the next shop job
    // adds its tree beside the first shop's, the element a leaf of its level and a node of the list.
    {
        // Only the shop jobs' alerts count below.
        host->TakeAlerts();
        Sql("INSERT INTO sho (shokeyi, shovarkeyi, shoshokeyi, shobezc, shomaskeyi, shomtys, shonumi, shogfgs) VALUES "
            "(11600, 110, 0, 'Garden shop', 11, 130, 0, 0), (11601, 110, 11600, 'Vegetables', 11, 130, 0, 0), "
            "(11602, 110, 11601, 'Autumn', 11, 130, 0, 0);"
            "INSERT INTO psz (pszshokeyi, pszprokeyi, pszkavkeyi, psznumi) VALUES (11602, 21300010, 110, 1);");
        const size_t from = Log().size();
        Queue({.key = 11547, .type = 31, .dva = 11600, .kav = 110, .setting = 11544});
        ASSERT_TRUE(IdleUntilLogged(" Start Job 11547\r\n", 200, from)) << Log();
        ASSERT_TRUE(IdleUntilLogged("The jobs are done", 200, Log().find(" Start Job 11547\r\n", from))) << Log();
        EXPECT_EQ(Row(11547, "aqukeyi"), "") << Log().substr(from);
        const std::string shop = Read(app + "/Shop/shop.xml");
        EXPECT_NE(shop.find("name=\"App shop\""), std::string::npos) << shop;
        EXPECT_NE(shop.find("<level id=\"11600\" name=\"Garden shop\"><level id=\"11601\" name=\"Vegetables\">"
                            "<level id=\"11602\" name=\"Autumn\"><level id=\"1\" name=\"Pumpkins\" "
                            "element_id=\"21300010\"/></level></level></level>"),
                  std::string::npos)
            << shop;
        EXPECT_NE(shop.find("<element id=\"21300010-0\" title=\"Big pumpkins\""), std::string::npos) << shop;

        // Its elements cannot be read: the job fails with the read's code, whose text gets the shop
        // stage's text once for the level that failed and once for each level above it; no alert.
        Sql("ALTER TABLE psz RENAME TO psz_away");
        const size_t failed = Log().size();
        Queue({.key = 11548, .type = 31, .dva = 11600, .kav = 110, .setting = 11544});
        ASSERT_TRUE(IdleUntilLogged(" Start Job 11548\r\n", 200, failed)) << Log();
        ASSERT_TRUE(IdleUntilLogged("The jobs are done", 200, Log().find(" Start Job 11548\r\n", failed))) << Log();
        Sql("ALTER TABLE psz_away RENAME TO psz");
        const std::string error = Row(11548, "aquerrc");
        const std::string stage = "VESK Digital Export: Error while exporting shop structure data.";
        const auto times = [&error](const std::string &text) {
            size_t n = 0;
            for (size_t at = error.find(text); at != std::string::npos; at = error.find(text, at + 1))
                ++n;
            return n;
        };
        EXPECT_EQ(times(stage), 3u) << error;
        EXPECT_EQ(times(stage + "; " + stage), 2u) << error;
        EXPECT_NE(error.find("no such table: psz " + stage), std::string::npos) << error;
        for (const hostsim::AlertRecord &alert : host->TakeAlerts())
            ADD_FAILURE() << "shown: " << alert.kind << ": " << alert.text;
    }
    EXPECT_EQ(Text("SELECT GROUP_CONCAT(dvsspns || ':' || dvsvnrs, ',') FROM (SELECT dvsspns, dvsvnrs FROM dvs WHERE "
                   "dvsdvakeyi = 63 AND dvskavkeyi = 110 ORDER BY dvsspns)"),
              "1:1,2:1,3:1");
    const std::string keys =
        Text("SELECT GROUP_CONCAT(dvskeyi, ' ') FROM dvs WHERE dvsdvakeyi = 63 AND dvskavkeyi = 110");
    std::istringstream in(keys);
    int count = 0;
    for (std::string key; in >> key; ++count) {
        SCOPED_TRACE(key);
        const std::string jpeg = Read(Store() + "/docprv/" + key + "/v1");
        ASSERT_GT(jpeg.size(), 3u) << Log();
        EXPECT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF");
        // The default preview: a longer side of 1024 points at 200 dpi, 2844 pixels.
        const std::pair<int, int> size = JpegSize(jpeg);
        EXPECT_NEAR(std::max(size.first, size.second), 2844, 1) << size.first << " x " << size.second;
    }
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM thn WHERE thntyps = 8 AND thnobjkeyi = 63 AND thnkavkeyi = 110 AND "
                   "length(thnthnb) > 0"),
              "1");
    // The default thumbnail of the first spread, a PNG in the stored picture: a longer side of 100
    // points at 72 dpi.
    const std::string thumbnail =
        Text("SELECT hex(thnthnb) FROM thn WHERE thntyps = 8 AND thnobjkeyi = 63 AND thnkavkeyi = 110");
    std::string bytes;
    for (size_t i = 0; i + 1 < thumbnail.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(thumbnail.substr(i, 2), nullptr, 16)));
    const std::pair<int, int> thumb = PngSize(bytes);
    EXPECT_NEAR(std::max(thumb.first, thumb.second), 100, 1)
        << thumb.first << " x " << thumb.second << " " << thumbnail.substr(0, 16);
    EXPECT_EQ(Row(11541, "aqukeyi"), "");
}

// A missing-asset job (type 32) on the flyer, the only job of its package, completes once: the row
// is gone, the job is counted once, and the flyer is closed and its lock released.
TEST_F(AutomationOutputHostTest, AMissingAssetJobCompletesOnceAndClosesTheFlyer) {
    AddJobSetting({.key = 11550, .name = "Flyer assets", .type = 32});
    Queue({.key = 11551, .type = 32, .setting = 11550});
    RunJobs("32");
    for (int i = 0; i < 20; ++i)
        Idle();
    const std::string log = Log();
    const size_t executed = log.find("----- 1 jobs executed\r\n");
    ASSERT_NE(executed, std::string::npos) << log;
    EXPECT_EQ(log.find("jobs executed", executed + std::string("----- 1 jobs executed").size()), std::string::npos)
        << log;
    EXPECT_EQ(log.find(" Start Job 11551\r\n"), log.rfind(" Start Job 11551\r\n")) << log;
    ExpectLogged({" Start Job 11551\r\n", " Close document\r\n", "----- 1 jobs executed\r\n"});
    EXPECT_EQ(Row(11551, "aqukeyi"), "");
    EXPECT_EQ(host->FrontDocument(), nullptr) << "the flyer is closed";
    EXPECT_EQ(Text("SELECT COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = 610"), "");
}

#ifdef VESK_IMAGECONVERTER
// An "assets" job (type 32) loads originals with adjusted size: the red shelf (2400 x 1600 at
// 300 dpi), placed at 50 % in a frame of the flyer, is converted by the image-converter program,
// which the registry names as the image editor, to 1200 x 800 at the scaling's 300 dpi. The result
// is kept on the file server as the file of a new media job (status 3, the shelf's version, the
// time it was stored). The job comes back for its media job once, and its second run takes the
// ready result without converting again.
TEST_F(AutomationOutputHostTest, AnAssetsJobConvertsAHalfSizeImageOnceAndAnOpenedDocumentGetsItsCurrentAssets) {
    constexpr int32_t kShelf = 16100005;
    const std::string program = folder.Local("editor/13.0");
    std::filesystem::create_directories(program);
    std::filesystem::create_symlink(VESK_IMAGECONVERTER, program + "/Photoshp.exe");
    std::filesystem::create_directories(folder.Local("convert"));
    std::string windows;
    for (const char c : Shown(program))
        windows += c == '\\' ? std::string("\\\\") : std::string(1, c);
    std::ofstream(folder.Local("registry.txt")) << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Adobe\\Photoshop\\13.0]\n"
                                                << "\"ApplicationPath\"=\"" << windows << "\\\\\"\n";
    Env("VESK_DDE_DIR", folder.Local("dde"));
    Env("VESK_REGISTRY_FILE", folder.Local("registry.txt"));
    Env("VESK_IMAGECONVERTER_TEMP", folder.Local("convert"));
    Env("VESK_IMAGECONVERTER_IDLE_SECONDS", "120");
    // The converter ends when asked, also when the test stops early.
    struct StopConverter {
        ~StopConverter() {
            for (int i = 0; i < 100 && psys::CollectDdePartners() > 0; ++i) {
                psys::DdeClient client;
                client.Connect("VeskImageConverterPlugin", "Quit", 500);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
    } stopConverter;
    SetCentral("ImageScalings", "Down", ",,1,95,300");
    Sql("UPDATE dvf SET dvfvnrs = 2 WHERE dvfkeyi = 610");
    AddJobSetting({.key = 11590, .name = "Flyer originals", .type = 32});
    Queue({.key = 11591, .type = 32, .setting = 11590});
    // Mobile publishing with the main-asset category of the content jobs at the end, read at the
    // login.
    SetCentral("VeskMobile", "Enabled", "J");
    SetCentral("VeskMobile", "MainAssetCategory", "App picture");
    // The raster offer is a pinboard element: the kettle for the pad's portrait and landscape, the
    // shelf for the phone's portrait and for the pad's "all", which leaves the pad's own two out,
    // and a video, placed as it is, for the phone's landscape.
    SetCentral("VeskMobile", "ElementPinboardField", "provf3c");
    Sql("UPDATE pro SET provf3c = 'J' WHERE prokeyi = 11500201;"
        "INSERT INTO bld (bldkeyi, bldbtykeyi, bldvnrs, bldpvni, bldfvni, bldflas, blddels, bldldhs, bldftyc, bldatys, "
        "bldfnmc, bldbrei, bldhoei, bldaufi, blddeps, bldfszi) VALUES (16100990, 16100900, 1, 1, 1, 1, 0, 1, 'MP4', 2, "
        "'clip.mp4', 1280, 720, 72, 24, 20);"
        "INSERT INTO mlk (mlkprokeyi, mlkkavkeyi, mlkbldkeyi, mlktyps, mlknums) VALUES (11500201, 110, 16100001, 2, "
        "1), (11500201, 110, 16100001, 3, 1), (11500201, 110, 16100005, 4, 1), (11500201, 110, 16100990, 5, 1), "
        "(11500201, 110, 16100005, 6, 1);");
    WriteProfile({{"Automat Settings", "JobType", "32,27,31"}});
    Load();
    // The suite's store loses the flyer's version and the job's result again at the end.
    struct Drop {
        std::vector<std::string> paths;
        ~Drop() {
            std::error_code ignored;
            for (const std::string &path : paths)
                std::filesystem::remove_all(path, ignored);
        }
    } drop{{Store() + "/doc/610/v2", Store() + "/hires/16100990", Store() + "/fpo/16100990"}};
    for (const char *kind : {"hires", "fpo"}) {
        std::filesystem::create_directories(Store() + "/" + kind + "/16100990");
        std::ofstream(Store() + "/" + kind + "/16100990/v1", std::ios::binary) << "any bytes of a video";
    }
    {
        std::string error;
        IDataBase *flyer = host->Open(Store() + "/doc/610/v1", &error);
        ASSERT_NE(flyer, nullptr) << error;
        const UID box = host->Frame(flyer, host->LayerOf(flyer), PMRect(40, 40, 340, 240));
        ASSERT_NE(box, kInvalidUID);
        std::string why;
        const UID content = hostsim::HostImages::MakeContent(flyer, Store() + "/fpo/16100005/v1", box, why);
        ASSERT_NE(content, kInvalidUID) << why;
        InterfacePtr<ICommand> half(CmdUtils::CreateCommand(hostid::kClass_2C27));
        ASSERT_TRUE(half);
        InterfacePtr<IItemMatrixCmdData>(half.get(), IItemMatrixCmdData::kDefaultIID)
            ->SetMatrices(PMMatrixList{PMMatrix(0.5, 0, 0, 0.5, 0, 0)});
        half->SetItemList(UIDList(UIDRef(flyer, content)));
        ASSERT_EQ(CmdUtils::ProcessCommand(half.get()), kSuccess);
        plugintest::AddRecord(flyer, box, plugintest::Record(1).Int(kShelf).Short(3).Short(1));
        ASSERT_TRUE(host->SaveACopy(flyer, Store() + "/doc/610/v2"));
        host->CloseDocument(flyer);
    }
    ASSERT_TRUE(IdleUntilLogged(" unfinished media job(s) for this document.", 200)) << Log();
    const std::string made = Text("SELECT mjbkeyi || '|' || mjbstas || '|' || mjbbvns || '|' || mjbexed FROM mjb "
                                  "WHERE mjbbldkeyi = " + std::to_string(kShelf));
    ASSERT_EQ(std::count(made.begin(), made.end(), '|'), 3) << made << Log();
    const std::string job = made.substr(0, made.find('|'));
    drop.paths.push_back(Store() + "/medjob/" + job);
    EXPECT_EQ(made.substr(job.size(), 5), "|3|1|") << made;
    EXPECT_GT(made.size(), job.size() + 5) << "the time the result was stored";
    const std::vector<std::string> kept = Files(Store() + "/medjob/" + job);
    ASSERT_EQ(kept.size(), 1u) << Log();
    EXPECT_EQ(StoredPixels(Read(Store() + "/medjob/" + job + "/" + kept.front())), std::make_pair(1200, 800));

    ASSERT_TRUE(IdleUntilLogged("----- 1 jobs executed", 200)) << Log();
    EXPECT_EQ(Text("SELECT mjbkeyi || '|' || mjbstas || '|' || mjbbvns || '|' || mjbexed FROM mjb WHERE "
                   "mjbbldkeyi = " + std::to_string(kShelf)),
              made)
        << "the second run found the job ready and stored nothing";
    EXPECT_EQ(Files(Store() + "/medjob/" + job), kept);
    const std::string log = Log();
    const size_t again = log.find(" unfinished media job(s) for this document.");
    EXPECT_EQ(log.find(" unfinished media job(s) for this document.", again + 1), std::string::npos) << log;
    EXPECT_EQ(Row(11591, "aqukeyi"), "");

    // A plain document opened in the same session has all its assets updated in one host
    // command: the kettle's box, which shows the kettle's old high-resolution file, gets the
    // current layout file; the asset the database lacks ends the unattended pass in the job log.
    const size_t opened = Log().size();
    IDataBase *plain = host->NewDocument("Plain");
    ASSERT_NE(plain, nullptr);
    const UID kettle = host->Frame(plain, host->LayerOf(plain), PMRect(0, 0, 300, 200));
    std::string why;
    ASSERT_NE(hostsim::HostImages::MakeContent(plain, Store() + "/hires/16100001/v1", kettle, why), kInvalidUID)
        << why;
    plugintest::AddRecord(plain, kettle, plugintest::Record(1).Int(16100001).Short(2).Short(1));
    const UID gone = host->Frame(plain, host->LayerOf(plain), PMRect(0, 300, 300, 500));
    plugintest::AddRecord(plain, gone, plugintest::Record(1).Int(16109999).Short(2).Short(1));
    const std::string path = folder.Local("plain.indd");
    ASSERT_TRUE(host->SaveAs(plain, path));
    host->CloseDocument(plain);
    plain = host->Open(path, &why);
    ASSERT_NE(plain, nullptr) << why;
    for (int i = 0; i < 5; ++i)
        Idle();
    const auto link = [plain, kettle] {
        const auto children = hostsim::HostLayout::GetChildren(plain, kettle);
        return children.empty() ? std::string() : hostsim::HostImages::GetLinkPath(plain, children.front());
    };
    const std::string current = link();
    EXPECT_EQ(std::filesystem::path(current).filename(), "fpo16100001v1.jpg") << current << Log().substr(opened);
    const std::string after = Log().substr(opened);
    EXPECT_NE(after.find(" The asset could not be found in the database.\r\n"), std::string::npos) << after;
    // Undoing the one step puts the old file back.
    ASSERT_TRUE(host->CanUndo(plain));
    ASSERT_TRUE(host->Undo(plain));
    EXPECT_EQ(std::filesystem::path(link()).filename(), "v1") << link();
    EXPECT_FALSE(host->CanUndo(plain));
    host->CloseDocument(plain);

    // The flyer's content for the apps: the pumpkins use the shelf, whose image type the catalogue
    // type's main-asset category takes, so the export links it as their main asset; the converter
    // makes its product picture 400 pixels on the longer side. A second run finds the link and the
    // picture there: no second link, no second conversion.
    const std::string app = Output() + "/app";
    std::filesystem::create_directories(app);
    Sql("UPDATE kat SET katinac = 'Autumn' WHERE katkeyi = 11");
    Sql("INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES "
        "(21300950, 1, 'App picture', 1, 3, 100, 100, 0);"
        "INSERT INTO rbz (rbzrakkeyi, rbzbtykeyi) VALUES (21300950, 16100900);"
        "INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (" +
        std::to_string(kShelf) + ", 21300010, 1, 1, 0);");
    const std::string links = "SELECT group_concat(mlktyps || ':' || mlkbldkeyi || ':' || mlkkavkeyi, ' ') FROM mlk "
                              "WHERE mlkprokeyi = 21300010";
    AddJobSetting({.key = 11592, .name = "Flyer app", .type = 27, .texts = {"", Shown(app).c_str(), "", ""}});
    const std::string picture = app + "/Medias/Autumn/Elements/pro-16100005-1.jpg";
    std::filesystem::file_time_type written;
    for (const int32_t key : {11593, 11594}) {
        SCOPED_TRACE(key);
        const size_t from = Log().size();
        Queue({.key = key, .type = 27, .setting = 11592});
        const std::string started = " Start Job " + std::to_string(key) + "\r\n";
        ASSERT_TRUE(IdleUntilLogged(started, 200, from)) << Log().substr(from);
        ASSERT_TRUE(IdleUntilLogged("The jobs are done", 200, Log().find(started, from))) << Log().substr(from);
        EXPECT_EQ(Row(key, "aqukeyi"), "") << Log().substr(from);
        EXPECT_EQ(Text(links), "1:16100005:110");
        ASSERT_TRUE(std::filesystem::exists(picture)) << Log().substr(from);
        // The 400 x 266 step keeps the ratio: the converter fits the picture into it.
        const std::pair<int, int> size = JpegSize(Read(picture));
        EXPECT_NEAR(size.first, 400, 1) << size.first << " x " << size.second;
        EXPECT_EQ(size.second, 266);
        if (key == 11593)
            written = std::filesystem::last_write_time(picture);
        else
            EXPECT_EQ(std::filesystem::last_write_time(picture), written) << "converted again";
    }

    // The shop of the apps with the raster offer and the pumpkins: its pinboards in news.xml, the
    // shelf's pinboard picture converted to 400 pixels, the video copied as it is; the two
    // elements' assets numbered through the shop's element list.
    Sql("INSERT INTO sho (shokeyi, shovarkeyi, shoshokeyi, shobezc, shomaskeyi, shomtys, shonumi, shogfgs) VALUES "
        "(11600, 110, 0, 'Garden shop', 11, 130, 0, 0);"
        "INSERT INTO psz (pszshokeyi, pszprokeyi, pszkavkeyi, psznumi) VALUES (11600, 11500201, 110, 1), (11600, "
        "21300010, 110, 2);");
    AddJobSetting({.key = 11595, .name = "App shop", .type = 31, .texts = {"", Shown(app).c_str(), "", ""}});
    const size_t from = Log().size();
    Queue({.key = 11596, .type = 31, .dva = 11600, .kav = 110, .setting = 11595});
    ASSERT_TRUE(IdleUntilLogged(" Start Job 11596\r\n", 200, from)) << Log().substr(from);
    ASSERT_TRUE(IdleUntilLogged("The jobs are done", 200, Log().find(" Start Job 11596\r\n", from)))
        << Log().substr(from);
    EXPECT_EQ(Row(11596, "aqukeyi"), "") << Log().substr(from);
    const std::string news = Read(app + "/News/news.xml");
    for (const char *kind : {"type=\"phone\" orientation=\"portrait\"><page id=\"16100005\">",
                             "type=\"phone\" orientation=\"landscape\"><page id=\"16100990\"><asset "
                             "id=\"16100990\" url=\"pinboard-16100990-1.mp4\"/>",
                             "type=\"pad\" orientation=\"all\"><page id=\"16100005\">"})
        EXPECT_NE(news.find(kind), std::string::npos) << kind << "\n" << news;
    EXPECT_EQ(news.find("type=\"pad\" orientation=\"portrait\""), std::string::npos) << news;
    EXPECT_EQ(news.find("type=\"pad\" orientation=\"landscape\""), std::string::npos) << news;
    EXPECT_EQ(news.find("16100001"), std::string::npos) << news;
    const std::pair<int, int> pinboard = JpegSize(Read(app + "/News/pinboard-16100005-1.jpg"));
    EXPECT_NEAR(pinboard.first, 400, 1) << pinboard.first << " x " << pinboard.second;
    EXPECT_EQ(pinboard.second, 266);
    EXPECT_EQ(Read(app + "/News/pinboard-16100990-1.mp4"), "any bytes of a video") << news;
    const std::string shop = Read(app + "/Shop/shop.xml");
    EXPECT_NE(shop.find("<asset id=\"1\" url=\"pro-16100005-1.jpg\"/>"), std::string::npos) << shop;
}
#endif

// A PDF job whose settings ask for the local components' boxes only (option bit 0x2) shows them
// and hides every other page item of the flyer before the job's delay, and the flyer's views are
// refreshed once more than in the same update of a job without the option; the export still
// runs, into the project folder's folder for local boxes.
TEST_F(AutomationOutputHostTest, APdfJobShowsOnlyTheComponentBoxesItsSettingsAskFor) {
    QueueExport(11554, 11, kPdfStyle, "$(DocVar)-plain");
    QueueExport(11560, 11, kPdfStyle, "$(DocVar)-local", 0, 0, 0x2);
    WriteProfile({{"Automat Settings", "JobType", "11"}, {"Automat Settings", "JobDelay", "120"}});
    Load();
    // The host's document refreshes from the open to the end of the update of each job.
    const auto refreshesInUpdate = [this](int32_t job) {
        const size_t from = Log().find(" Start Job " + std::to_string(job) + "\r\n");
        EXPECT_TRUE(from != std::string::npos && IdleUntilLogged(" Open document", 60, from)) << Log();
        const int32_t before = hostsim::HostViews::DocumentUtilityCalls();
        // The update's own line, not the settings dump's line of the same option before it.
        EXPECT_TRUE(IdleUntilLogged(" Update document\r\n", 60, from)) << Log();
        EXPECT_TRUE(IdleUntilLogged("    Load assets: ", 60, Log().find(" Update document\r\n", from))) << Log();
        return hostsim::HostViews::DocumentUtilityCalls() - before;
    };
    ASSERT_TRUE(IdleUntilLogged(" Start Job 11555", 60)) << Log();
    const int32_t plain = refreshesInUpdate(11555);
    ASSERT_TRUE(IdleUntilLogged(" Start Job 11561", 400)) << Log();
    EXPECT_EQ(refreshesInUpdate(11561), plain + 1);
    IDataBase *flyer = host->FrontDocument();
    ASSERT_NE(flyer, nullptr);
    int shown = 0, hidden = 0;
    for (UID spread : hostsim::HostLayout::GetSpreads(flyer))
        for (UID layer : hostsim::HostLayout::GetSpreadLayers(flyer, spread))
            for (UID item : hostsim::HostLayout::GetChildren(flyer, layer)) {
                const std::vector<std::vector<int32_t>> slugs = Records(flyer, item, kComponentSlug);
                const bool local = !slugs.empty() && slugs[0].size() > 2 && slugs[0][2] != 0;
                InterfacePtr<IBooleanValue> flag(
                    static_cast<IBooleanValue *>(flyer->Instantiate(item, hostid::kInterface_AD01F)));
                const bool visible = !(flag && flag->Get());
                EXPECT_EQ(visible, local) << "item " << item;
                ++(visible ? shown : hidden);
            }
    EXPECT_GT(hidden, 0) << "the flyer's own frames are no component";
    EXPECT_GT(shown, 0) << "the price box the update placed is a local component";
    ASSERT_TRUE(IdleUntilLogged("----- 2 jobs executed", 400)) << Log();
    EXPECT_TRUE(std::filesystem::exists(ProjectFolder() + "/Local/Autumn_main-local.pdf")) << Log();
    EXPECT_TRUE(std::filesystem::exists(ProjectFolder() + "/Autumn_main-plain.pdf")) << Log();
}

// A PDF job on the flyer whose stored file shows the kettle in a box linked to a picture the
// kettle no longer has (a picture of 37 x 23 pixels outside the cache), at half size. The job's
// setting loads no assets for the output: the document's update at the open brings the box up to
// date with the kettle's current layout file, at the same half size, and the PDF shows the
// kettle's picture, not the old one.
TEST_F(AutomationOutputHostTest, APdfJobShowsTheCurrentPictureOfABoxWhoseFileChangedAtItsScale) {
    constexpr int32_t kKettle = 16100001;
    QueueExport(11570, 11, kPdfStyle, "$(DocVar)-pictures");
    Sql("UPDATE jse SET jself1i = 3 WHERE jsekeyi = 11570");
    Sql("UPDATE dvf SET dvfvnrs = 2 WHERE dvfkeyi = 610");
    WriteProfile({{"Automat Settings", "JobType", "11"}});
    Load();
    struct Drop {
        std::vector<std::string> paths;
        ~Drop() {
            std::error_code ignored;
            for (const std::string &path : paths)
                std::filesystem::remove_all(path, ignored);
        }
    } drop{{Store() + "/doc/610/v2"}};
    const std::string old = folder.Local("old-kettle.png");
    {
        const std::vector<uint8_t> png = testsupport::OneColourPng(37, 23);
        std::ofstream(old, std::ios::binary)
            .write(reinterpret_cast<const char *>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    const std::pair<int, int> oldPixels{37, 23};
    // The kettle's stored files, every kind and version.
    std::vector<std::pair<int, int>> current;
    for (const char *kind : {"fpo", "hires"})
        for (const std::string &version : Files(Store() + "/" + kind + "/" + std::to_string(kKettle)))
            current.push_back(StoredPixels(Read(Store() + "/" + kind + "/" + std::to_string(kKettle) + "/" + version)));
    ASSERT_FALSE(current.empty());
    ASSERT_EQ(std::count(current.begin(), current.end(), oldPixels), 0);
    UID box = kInvalidUID;
    {
        std::string error;
        IDataBase *flyer = host->Open(Store() + "/doc/610/v1", &error);
        ASSERT_NE(flyer, nullptr) << error;
        box = host->Frame(flyer, host->LayerOf(flyer), PMRect(40, 40, 340, 240));
        ASSERT_NE(box, kInvalidUID);
        std::string why;
        const UID content = hostsim::HostImages::MakeContent(flyer, old, box, why);
        ASSERT_NE(content, kInvalidUID) << why;
        InterfacePtr<ICommand> half(CmdUtils::CreateCommand(hostid::kClass_2C27));
        ASSERT_TRUE(half);
        InterfacePtr<IItemMatrixCmdData>(half.get(), IItemMatrixCmdData::kDefaultIID)
            ->SetMatrices(PMMatrixList{PMMatrix(0.5, 0, 0, 0.5, 0, 0)});
        half->SetItemList(UIDList(UIDRef(flyer, content)));
        ASSERT_EQ(CmdUtils::ProcessCommand(half.get()), kSuccess);
        plugintest::AddRecord(flyer, box, plugintest::Record(1).Int(kKettle).Short(2).Short(1));
        ASSERT_TRUE(host->SaveACopy(flyer, Store() + "/doc/610/v2"));
        host->CloseDocument(flyer);
    }
    // The box's content as the export finds it, before the job closes the flyer.
    std::string linked;
    double scale = 0;
    ASSERT_TRUE(IdleUntilLogged(" Create PDF file: ", 200)) << Log();
    if (IDataBase *flyer = host->FrontDocument()) {
        const std::vector<UID> children = hostsim::HostLayout::GetChildren(flyer, box);
        ASSERT_EQ(children.size(), 1u);
        linked = hostsim::HostImages::GetLinkPath(flyer, children[0]);
        InterfacePtr<IItemBoundsSpace> space(
            static_cast<IItemBoundsSpace *>(flyer->Instantiate(children[0], IItemBoundsSpace::kDefaultIID)));
        ASSERT_TRUE(space);
        const PMRect inner = space->GetInnerBounds(), shown = space->GetPasteboardBounds();
        scale = inner.Width() > 0 ? shown.Width() / inner.Width() : 0;
    }
    EXPECT_NE(linked, old) << "the box shows the kettle's current file";
    EXPECT_NE(linked.find(std::to_string(kKettle)), std::string::npos) << linked;
    EXPECT_DOUBLE_EQ(scale, 0.5) << "the box keeps its picture's half size";
    ASSERT_TRUE(IdleUntilLogged("----- 1 jobs executed", 200)) << Log();
    const std::string pdf = ProjectFolder() + "/Autumn_main-pictures.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << Log();
    std::vector<std::pair<int, int>> drawn;
    for (int page = 0; page < testsupport::QpdfPageCount(pdf); ++page)
        for (const std::pair<int, int> &size : testsupport::PageImageSizes(pdf, page))
            drawn.push_back(size);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), oldPixels), 0) << "the old picture is gone";
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const std::pair<int, int> &size) {
        return std::count(current.begin(), current.end(), size) > 0;
    })) << "the kettle's current picture is in the PDF";
}

// A correction document (type 16), the variants report (type 13) and a certified document (type
// 17) and an image-document export (type 29) in one package. The e-proof writes one PDF a spread of the flyer with the
// correction preset into the file server under the new kdc rows; the report page of the autumn flyer's project lists
// the flyer under its folio with the link to its file; the certified document stores a snapshot a
// spread and its record with the workflow's status; the image document exported comes back
// through an import job (type 28) queued while the automaton runs. Every row is gone.
TEST_F(AutomationOutputHostTest, TheEProofCertifiedReportAndImageDocumentJobsRunInOnePackage) {
    std::ofstream(HostProfile() + "/pdf-export-styles.tsv", std::ios::app)
        << "style\tCorrection Documents Settings\t0\t0\t0\t0\t00000\t18\t6\n"
        << "style\tCertified Documents Settings\t0\t0\t0\t0\t00000\t18\t6\n";
    Sql("INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (11566, 5, 52, "
        "1100, 150, 110)");
    SetCentral("Automat", "CorrectionDocumentFormat", "PDF");
    // The correction job is a switch-out copy whose content variant (111) has a page element of the
    // flyer: each spread also goes out as SWF, and as a copy it queues no further copies.
    Queue({.key = 11561, .type = 16, .flags = 0x200});
    Sql("UPDATE aqu SET aqulf5i = 111 WHERE aqukeyi = 11561");
    Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, "
        "promaskeyi, protyps) VALUES (11570, 111, 11, 'Switched element', 1, 1, 1, 0, 0, 1100, 2)");
    AddJobSetting(
        {.key = 11562, .name = "Variants report", .type = 13, .texts = {"", Shown(Output()).c_str(), "", ""}});
    Queue({.key = 11563, .type = 13, .dva = 11, .kav = 11500501, .setting = 11562});
    std::filesystem::create_directories(ProjectFolder());
    std::ofstream(ProjectFolder() + "/FA21-24.pdf") << "%PDF";
    Queue({.key = 11565, .type = 17});
    Queue({.key = 11567, .type = 29});
    SetCentral("Document", "ImageDocReimported", "3");
    // A translation document of the flyer into a folder of its own, over an older file of its name.
    SetCentral("Offline", "Enabled", "1");
    const std::string translations = Output() + "/translations";
    const std::string translation = translations + "/Autumn_flyer_Autumn_base_1_610.dku";
    std::filesystem::create_directories(translations);
    std::ofstream(translation) << "older";
    AddJobSetting(
        {.key = 11569, .name = "Translations", .type = 24, .texts = {"", Shown(translations).c_str(), "", ""}});
    Queue({.key = 11570, .type = 24, .setting = 11569});
    // The pumpkin text awaits its translation.
    Sql("UPDATE kom SET komflgi = 1 WHERE komkeyi = 21300101");
    RunJobs("13,16,17,24,25,28,29");
    ASSERT_TRUE(IdleUntilLogged("----- 5 jobs executed", 200)) << Log();
    // The export marked it as in translation, one version on.
    EXPECT_EQ(Text("SELECT (komflgi & 3) || ':' || komvnrs FROM kom WHERE komkeyi = 21300101"), "2:3") << Log();
    // The exported image document comes back: the pumpkin text, laid out by the open's update,
    // is an image component (without an asset of its own) the flyer shows, the pumpkin picture
    // one it does not show; the reimport stamp goes into the document's third free field.
    Sql("UPDATE kom SET komtyps = 3, komlf1i = 0 WHERE komkeyi = 21300101");
    Sql("UPDATE kom SET komtyps = 2, komlf1i = 0 WHERE komkeyi = 21300102");
    // The pumpkin price, an image component of another document, is left alone.
    Sql("UPDATE kom SET komtyps = 2, komlf1i = 0, komdokkeyi = 1000 WHERE komkeyi = 21300103");
    Queue({.key = 11568, .type = 28});
    ASSERT_TRUE(IdleUntilLogged("----- 6 jobs executed", 200)) << Log();
    const std::string imported = Text("SELECT GROUP_CONCAT(komkeyi || ':' || IFNULL(komdokkeyi, 0) || ':' || komplas, "
                                      "',') FROM (SELECT * FROM kom WHERE komkeyi IN (21300101, 21300102, 21300103) "
                                      "ORDER BY komkeyi)");
    const std::string importLog = Log();
    // The translated document comes back through the file server, as the transfer leaves it, and
    // is imported into the database.
    std::filesystem::create_directories(Store() + "/tdoiex/610");
    std::filesystem::copy_file(translation, Store() + "/tdoiex/610/v1");
    struct DropTranslated {
        ~DropTranslated() {
            std::error_code ignored;
            std::filesystem::remove_all(Store() + "/tdoiex/610", ignored);
        }
    } dropTranslated;
    // The working plan exports translations at "Approved" (52): the import moves the flyer two
    // statuses on, which the document service holds for its workflow object.
    Sql("INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (53, 5, 52, 'Translating', 3), "
        "(54, 5, 53, 'Translated', 4)");
    Sql("INSERT INTO sjz (sjzstakeys, sjzjsekeyi) VALUES (52, 11569)");
    const std::string serverDb = s_server->Local("users.db");
    testsupport::RunSql(serverDb, "INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobobjkeyi, wobtyps, wobvarkeyi) "
                                  "VALUES (11566, 5, 52, 1100, 150, 110)");
    struct Drop {
        std::string db;
        ~Drop() { testsupport::RunSql(db, "DELETE FROM wob WHERE wobkeyi = 11566"); }
    } drop{serverDb};
    Queue({.key = 11571, .type = 25, .setting = 11569});
    // The pumpkin price, placed in the flyer before, is no longer in the translated document.
    Sql("UPDATE kom SET komdokkeyi = 1100, komplas = 1 WHERE komkeyi = 21300103");
    // A translation export without settings has no folder to go to.
    Queue({.key = 11572, .type = 24, .tries = 1});
    ASSERT_TRUE(IdleUntilLogged("----- 7 jobs executed", 200)) << Log();
    ASSERT_TRUE(IdleUntilLogged(" Start Job 11572\r\n", 200)) << Log();
    ASSERT_TRUE(IdleUntilLogged(" Error: Directory for PDF files not configured.", 200, Log().find(" Start Job 11572")))
        << Log();
    EXPECT_NE(Row(11572, "aqukeyi"), "") << Log();

    EXPECT_EQ(Text("SELECT GROUP_CONCAT(kdcspns || ':' || kdcvnrs || ':' || kdcabsi || '-' || kdcabei, ',') FROM "
                   "(SELECT * FROM kdc WHERE kdcobjkeyi = 63 AND kdcvarkeyi = 110 AND kdcsdskeyi = 0 ORDER BY "
                   "kdcspns)"),
              "0:0:1-1,1:0:2-3,2:0:4-4")
        << Log();
    std::istringstream keys(
        Text("SELECT GROUP_CONCAT(kdckeyi, ' ') FROM kdc WHERE kdcobjkeyi = 63 AND kdcvarkeyi = 110 AND "
             "kdcsdskeyi = 0"));
    int stored = 0;
    for (std::string key; keys >> key; ++stored) {
        const std::string pdf = Read(Store() + "/cor/" + key + "/v1");
        EXPECT_EQ(pdf.substr(0, 5), "%PDF-") << key;
    }
    EXPECT_EQ(stored, 3);
    // The switch-out movies: one a spread under the same keys, each a whole uncompressed movie.
    std::istringstream movies(
        Text("SELECT GROUP_CONCAT(kdckeyi, ' ') FROM kdc WHERE kdcobjkeyi = 63 AND kdcvarkeyi = 110 AND "
             "kdcsdskeyi = 0"));
    int swfs = 0;
    for (std::string key; movies >> key; ++swfs) {
        const std::string swf = Read(Store() + "/swoswf/" + key + "/v1");
        ASSERT_GE(swf.size(), 8u) << key << Log();
        EXPECT_EQ(swf.substr(0, 3), "FWS") << key;
        uint32_t length = 0;
        for (size_t i = 0; i < 4; ++i)
            length |= static_cast<uint32_t>(static_cast<unsigned char>(swf[4 + i])) << (8 * i);
        EXPECT_EQ(length, swf.size()) << key;
    }
    EXPECT_EQ(swfs, 3);
    ExpectLogged({" Create SWF file: ", "  Resolution in SWF file: "});
    EXPECT_EQ(Text("SELECT count(*) FROM aqu WHERE aqujobs = 16"), "0") << "a copy queues no copies";
    ExpectLogged(
        {" Start Job 11561\r\n", "  Used PDF setting: Correction Documents Settings\r\n", " Start Job 11563\r\n"});
    const std::string page = Read(ProjectFolder() + "/Document variants report.html");
    EXPECT_NE(page.find("<h2 class=\"catalog_type\">Project: Autumn flyer</h2>"), std::string::npos) << page;
    EXPECT_NE(page.find("<th>Page</th>\r\n<th>Autumn base</th></tr>"), std::string::npos) << page;
    EXPECT_NE(page.find("<tr>\r\n<td>FA21-24</td>\r\n<td><a href=\"FA21-24.pdf\">FA21-24.pdf</td>\r\n</tr>"),
              std::string::npos)
        << page;
    EXPECT_EQ(page.find("fnf"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(ProjectFolder() + "/zentavia.css"));
    EXPECT_EQ(Row(11561, "aqukeyi"), "");
    EXPECT_EQ(Row(11563, "aqukeyi"), "");

    // The certified document: one record, a certified copy of each spread row with its snapshot,
    // and the snapshot PDFs on the file server.
    EXPECT_EQ(Text("SELECT sdsstakeys || '|' || sdsbnunamc || '|' || sdsnums FROM sds WHERE sdsobjkeyi = 63"),
              "52|EDITOR|1")
        << Log();
    std::istringstream snapshots(
        Text("SELECT GROUP_CONCAT(kdcsnpkeyi, ' ') FROM kdc WHERE kdcobjkeyi = 63 AND kdcsdskeyi != 0"));
    int certified = 0;
    for (std::string key; snapshots >> key; ++certified)
        EXPECT_EQ(Read(Store() + "/snpsht/" + key + "/v1").substr(0, 5), "%PDF-") << key;
    EXPECT_EQ(certified, 3);
    ExpectLogged({" Start Job 11565\r\n", "  Used PDF setting: Certified Documents Settings\r\n",
                  " Create certified document\r\n"});
    EXPECT_EQ(Row(11565, "aqukeyi"), "");

    // The image document: the flyer saved with its offline slug as the document file's exported
    // file, and that file on the file server.
    EXPECT_FALSE(Read(Store() + "/idoiex/610/v1").empty()) << Log();
    ExpectLogged({" Start Job 11567\r\n", "  Create file "});
    EXPECT_EQ(Row(11567, "aqukeyi"), "");

    // Its import opens that file: the picture is saved from its page items and stays the
    // flyer's, the price leaves the flyer, and the document row is stamped once.
    ExpectLogged({" Start Job 11568\r\n", "Save component: Pumpkin text, 21300101\r\n",
                  "Image component is found in import document and will be placed: Pumpkin text (21300101, "
                  "110).\r\n",
                  "Image component is not found in import document and will be un-placed: Pumpkin picture (21300102, "
                  "110).\r\n",
                  "Save document: 610\r\n"});
    EXPECT_EQ(Row(11568, "aqukeyi"), "") << Log();
    EXPECT_EQ(imported, "21300101:1100:1,21300102:0:2,21300103:1000:0");
    EXPECT_EQ(importLog.find("Pumpkin price"), std::string::npos);
    const std::string stamp = Text("SELECT dokvf3c FROM dok WHERE dokkeyi = 1100 AND dokkavkeyi = 110");
    EXPECT_EQ(stamp.substr(stamp.size() < 4 ? 0 : stamp.size() - 4), " (1)") << stamp;

    // The translation document replaced the older file under the name of project, variant, first
    // page and document file.
    ExpectLogged({" Start Job 11570\r\n", "  Create file " + Shown(translation) + "\r\n"});
    EXPECT_EQ(Row(11570, "aqukeyi"), "") << Log();
    EXPECT_NE(Read(translation), "older");
    EXPECT_GT(Read(translation).size(), 5u);

    // Its import saved the pumpkin text from the translated document and marked it translated.
    ExpectLogged({" Start Job 11571\r\n", "Save component: Pumpkin text, 21300101\r\n",
                  "Original document status: Approved (52)\r\n", "Save document: 610\r\n",
                  "Document status changed to Translated (54)\r\n"});
    EXPECT_EQ(testsupport::QueryText(serverDb, "SELECT wobstakeys FROM wob WHERE wobkeyi = 11566"), "54") << Log();
    EXPECT_EQ(Row(11571, "aqukeyi"), "") << Log();
    EXPECT_EQ(Text("SELECT (komflgi & 3) || ':' || IFNULL(komdokkeyi, 0) FROM kom WHERE komkeyi = 21300101"), "3:1100");
    EXPECT_EQ(Text("SELECT IFNULL(komdokkeyi, 0) || ':' || komplas FROM kom WHERE komkeyi = 21300103"), "0:2");

    // The translation document carries its offline slug and the offline-component slug that
    // names the pumpkin text.
    std::string error;
    IDataBase *carried = host->Open(translation, &error);
    ASSERT_NE(carried, nullptr) << error;
    bool offline = false, listed = false;
    for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(carried, carried->GetRootUID())) {
        const uint32_t type = record.size() >= 4 ? plugintest::RecordValue(record, 0, 4) : 0;
        offline = offline || type == 39;
        for (size_t at = 4; type == 43 && at + 4 <= record.size(); ++at)
            listed = listed || plugintest::RecordValue(record, at, 4) == 21300101;
    }
    EXPECT_TRUE(offline);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(host->Close(carried, false));

    // The next cycle. A variants report over a project of three variants whose names need escaping:
    // North's file is missing, east's is there and South uses east's document. And a plain
    // correction job whose third spread, without a row so far, fails to export: that new row is
    // taken back, the two older ones keep their raised versions, and the job is locked with its error.
    Sql("INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katkavkeyi) VALUES (41582000, 1, 0, "
        "'Spring & \"Summer\"', 41582001)");
    for (const char *variant : {"41582001, 'North <1>'", "41582002, 'east'", "41582003, 'South \"3\"'"})
        Sql(std::string("INSERT INTO kav (kavkeyi, kavbezc, kavkatkeyi, kavkvtkeyi) VALUES (") + variant +
            ", 41582000, 0)");
    Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, doksnei, doksnli) VALUES (41582100, 41582001, "
        "41582000, 0, 1, 4), (41582100, 41582002, 41582000, 0, 1, 4), (41582101, 41582003, 41582000, 0, 5, 5)");
    Sql("INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags) VALUES (41582100, 0, 41582200, 12), "
        "(41582101, 0, 41582200, 16)");
    Sql("INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (41582100, 41582002, 41582002, 0), "
        "(41582100, 41582002, 41582003, 0)");
    const std::string report = Output() + "/Spring & _Summer_";
    for (const char *variant : {"/east", "/South _3_"})
        std::filesystem::create_directories(report + variant);
    std::ofstream(report + "/east/F12-15.pdf") << "%PDF";
    std::ofstream(report + "/South _3_/F16.pdf") << "%PDF";
    Queue({.key = 11582, .type = 13, .dva = 41582000, .kav = 41582200, .setting = 11562, .tries = 1});
    const std::string spreadRows = "SELECT GROUP_CONCAT(kdcspns || ':' || kdcvnrs, ',') FROM (SELECT * FROM kdc WHERE "
                                   "kdcobjkeyi = 63 AND kdcvarkeyi = 110 AND kdcsdskeyi = 0 ORDER BY kdcspns)";
    Sql("DELETE FROM kdc WHERE kdcobjkeyi = 63 AND kdcvarkeyi = 110 AND kdcsdskeyi = 0 AND kdcspns = 2");
    const std::string before = Text(spreadRows);
    Queue({.key = 11580, .type = 16, .tries = 1});
    int corrections = 0;
    hostsim::PdfExport::OnWritten() = [&](const std::string &) {
        if (++corrections == 2)
            hostsim::PdfExport::NextFault() = {0x1234, false};
    };
    const size_t fourth = Log().size();
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done", 200, fourth)) << Log().substr(fourth);
    hostsim::PdfExport::OnWritten() = nullptr;
    EXPECT_EQ(before, "0:0,1:0");
    EXPECT_EQ(Text(spreadRows), "0:1,1:1") << Log().substr(fourth);
    EXPECT_EQ(Row(11580, "aquspes"), "1") << Log().substr(fourth);
    EXPECT_NE(Row(11580, "aquerrc"), "");

    const std::string variantsPage = Read(report + "/Document variants report.html");
    ASSERT_NE(variantsPage.find(")</h1>"), std::string::npos) << variantsPage << Log().substr(fourth);
    EXPECT_EQ(variantsPage.rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n\r\n"
                                 "<link rel=\"stylesheet\" type=\"text/css\" href=\"zentavia.css\"\r\n><body "
                                 "class=\"main\">\r\n<h1 class=\"report_title\">Document variants report (User: ",
                                 0),
              0u)
        << variantsPage;
    EXPECT_EQ(
        variantsPage.substr(variantsPage.find(")</h1>")),
        ")</h1>\r\n\r\n<h2 class=\"catalog_type\">Project: Spring &amp; &quot;Summer&quot;</h2>\r\n\r\n"
        "<table class=\"report_table\">\r\n\r\n<thead>\r\n\r\n<tr>\r\n<th>Page</th>\r\n"
        "<th>North &lt;1&gt;</th><th>east</th><th>South &quot;3&quot;</th></tr>\r\n\r\n</thead>\r\n\r\n<tbody>\r\n\r\n"
        "<tr>\r\n<td>F12-15</td>\r\n<td class=\"fnf\">File not found.</td>\r\n"
        "<td class=\"fnf\"><a href=\"east/F12-15.pdf\">east/F12-15.pdf</td>\r\n"
        "<td class=\"nokav\"><a href=\"east/F12-15.pdf\">east/F12-15.pdf</td>\r\n</tr>\r\n\r\n"
        "<tr>\r\n<td>F16</td>\r\n<td></td>\r\n<td></td>\r\n"
        "<td><a href=\"South%20_3_/F16.pdf\">South _3_/F16.pdf</td>\r\n</tr>\r\n\r\n"
        "</tbody>\r\n\r\n</table>\r\n\r\n<dl class=\"error_list\">\r\n<dt class=\"fnf\">Error: "
        "File not found.</dt><dd>North &lt;1&gt;/F12-15.pdf</dd></dl>\r\n\r\n</body>\r\n</html>\r\n");
    const std::string sheet = Read(report + "/zentavia.css");
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), '\n'), 17);
    EXPECT_EQ(sheet.rfind("body.main { font-family:sans-serif; font-color:black; background:#E7F7F7; }\r\n", 0), 0u);
    EXPECT_EQ(Row(11582, "aquspes"), "1");
    EXPECT_NE(Row(11582, "aquerrc").find("File not found."), std::string::npos) << Row(11582, "aquerrc");

    // A switch-out correction job of its own (no content variant yet) in the last cycle. The
    // level-1 equivalences name 111, 41580202, 41580202, 111, 41580203: 111 wins the tie, and only
    // 111 has a page element of the flyer, so the spreads go out as SWF. The flyer's other project
    // variant gets a copy in front of the job list, which runs at once with 111 as its content variant.
    int32_t user = 41580300;
    for (const char *variant : {"111", "41580202", "41580202", "111", "41580203"})
        Sql(std::string("INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (1100, ") + variant +
            ", " + std::to_string(++user) + ", 1)");
    Sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (11500111, 11, 0, 110, "
        "'Autumn north')");
    Sql("CREATE TEMP TABLE north AS SELECT * FROM dok WHERE dokkeyi = 1100 AND dokkavkeyi = 110; UPDATE north SET "
        "dokkavkeyi = 11500111; INSERT INTO dok SELECT * FROM north; DROP TABLE north");
    Queue({.key = 11581, .type = 16, .flags = 0x200});
    const size_t fifth = Log().size();
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done", 200, fifth)) << Log().substr(fifth);
    const std::string last = Log().substr(fifth);
    const std::string copy = Text("SELECT aqukeyi FROM aqu WHERE aqujobs = 16 AND aqulf2i = 11500111");
    ASSERT_NE(copy, "") << last;
    EXPECT_EQ(Text("SELECT aqulf1i || ':' || aqulf5i || ':' || (aquflgi & 512) FROM aqu WHERE aqukeyi = " + copy),
              "63:111:512");
    EXPECT_EQ(Row(11581, "aqukeyi"), "") << last;
    // The job's own spreads went out as SWF too, under their raised versions.
    for (const char *swf : {"swoswf12700904v2.swf", "swoswf12700905v2.swf", "swoswf12700908v0.swf"})
        EXPECT_NE(last.find(swf), std::string::npos) << swf << last;
    // The copy ran next, in the same package: no second read of the queue before it.
    const size_t copied = last.find(" Start Job " + copy + "\r\n");
    ASSERT_NE(copied, std::string::npos) << last;
    EXPECT_EQ(last.find(" Start Job ", last.find(" Start Job 11581\r\n") + 1), copied);
    EXPECT_EQ(last.find("read from the queue", last.find("read from the queue") + 1), std::string::npos) << last;
    // The copy's project variant has no document variant of the flyer: it fails there and waits.
    EXPECT_NE(last.find(" Error: Document variant could not be found in the database.", copied), std::string::npos);
}

// A collect-for-output job hands the flyer to the export module, with the settings' asset mode
// for every file type the pictures module supports, and the module saves it into the
// setting's folder with its log on idle and ends the job with its own end; a second collect job
// without settings fails on its own while the first one's run goes on.
TEST_F(AutomationOutputHostTest, ACollectJobExportsTheFlyerThroughTheExportRunAndEndsWithIt) {
    const std::string out = Output() + "/collect";
    // The flyer's layout in two more variants: the content of "Autumn north" is its own, that of
    // "Autumn south" the job's variant, which is collected once only.
    AddFlyerVariants(true);
    Sql("INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (1100, 11500111, 11500111, 1), "
        "(1100, 110, 11500112, 1)");
    // The flyer's row in "Autumn north", whose content it is.
    Sql("CREATE TABLE north_dok AS SELECT * FROM dok WHERE dokkeyi = 1100 AND dokkavkeyi = 110");
    Sql("UPDATE north_dok SET dokkavkeyi = 11500111");
    Sql("INSERT INTO dok SELECT * FROM north_dok");
    Sql("DROP TABLE north_dok");
    // The page placeholders of the open are evaluated by the server, which must know that row.
    struct PlaceholdersOfTheCopy {
        ~PlaceholdersOfTheCopy() { Control("soap placeholders-database="); }
    } const placeholdersOfTheCopy;
    ASSERT_EQ(Control("soap placeholders-database=" + m_database), "ok\n");
    // Asset mode 1 for every file type, use folio, assigned assets and the content variants.
    AddJobSetting({.key = 11580,
                   .name = "Collect flyer",
                   .type = 36,
                   .numbers = {1, 7, 0, 0},
                   .texts = {"", Shown(out).c_str(), "", ""}});
    Queue({.key = 11581, .type = 36, .setting = 11580});
    Queue({.key = 11582, .type = 36, .setting = 0, .tries = 1});
    RunJobs("36");
    ASSERT_TRUE(IdleUntilLogged("Error: The automat job setting is not valid. The job cannot be done!", 400)) << Log();
    ASSERT_TRUE(IdleUntilLogged("The jobs are done", 40)) << Log();

    EXPECT_EQ(Row(11581, "aqukeyi"), "") << "the run's end completes the job\n" << Log();
    EXPECT_NE(Row(11582, "aqukeyi"), "") << "a job without settings is not done";
    EXPECT_TRUE(std::filesystem::is_directory(out)) << "the output folder is made";
    const std::string log = Read(out + "/logfile.txt");
    ASSERT_FALSE(log.empty()) << Files(out).size() << Log();
    const std::vector<std::string> lines = {"Mode: Collect for print\r\n", "Visible: Complete document\r\n",
                                            "Path: " + Shown(out),         "Use folio: Yes\r\n",
                                            "Assigned assets: Yes\r\n",    "Remove strikes: Yes\r\n",
                                            "<none> / Without assets\r\n", "Open document: dvfkeyi=610\r\n"};
    for (const std::string &line : lines)
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(log.find("Error: "), std::string::npos) << log;
    // The settings' asset mode for files without a type and for every type the pictures module
    // supports, each listed once after the files without one.
    const size_t types = log.find("Image types / export modes\r\n<none> / Without assets\r\n");
    ASSERT_NE(types, std::string::npos) << log;
    const size_t typesEnd = log.find("\r\n\r\n", types);
    const std::vector<std::vector<std::string>> supported =
        testsupport::QueryRows(m_database, "SELECT btybezc FROM bty");
    ASSERT_GT(supported.size(), 1u);
    for (const std::vector<std::string> &type : supported) {
        const size_t at = log.find("\r\n" + type[0] + " / Without assets\r\n", types);
        EXPECT_LT(at, typesEnd) << type[0] << "\n" << log;
    }
    // The heading, the files without a type, the types: line ends between them.
    EXPECT_EQ(size_t(std::count(log.begin() + types, log.begin() + typesEnd, '\n')), 1 + supported.size()) << log;
    // The flyer saved under its project, variant and name folders, as the log says: once in the
    // job's variant and once in "Autumn north"; "Autumn south" shows the job's own content.
    for (const char *variant : {"Autumn_base", "Autumn_north"}) {
        SCOPED_TRACE(variant);
        const std::string saved = out + "/Autumn_flyer/Complete/" + variant + "/WP_1-4/WP_1-4.indd";
        EXPECT_GT(std::filesystem::exists(saved) ? std::filesystem::file_size(saved) : 0u, 0u) << log;
        EXPECT_NE(log.find(Shown(saved) + "\r\n"), std::string::npos) << log;
    }
    EXPECT_FALSE(std::filesystem::exists(out + "/Autumn_flyer/Complete/Autumn_south"));
    EXPECT_EQ(log.find("Open document: ", log.find("Open document: ", log.find("Open document: ") + 1) + 1),
              std::string::npos)
        << "two documents only\n"
        << log;
}

} // namespace automation_output_host_test
