// The automation's PDF jobs over more than one variant of the autumn flyer with the plug-in
// loaded: every document variant into a "Local" folder of its own, a single variant into the
// "Global" folder, and every project variant into one file, whose merge fails here (this process
// starts no Java machine) and keeps the pages already made under the file's name; the waits of
// the export steps for files that never come or are taken away.
#include <cmath>

#include "platform/hostsim/io/HostPrint.h"
#include "platform/hostsim/io/PdfExport.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/AutomationOutputHostFixture.h"
#include "tests/support/TestPdf.h"

namespace automation_variant_output_host_test {

using automationhost::AutomationOutputHostFixture;
using automationhost::kPdfStyle;

// jself4i of the export settings.
constexpr int32_t kLocalFolder = 0x2, kGlobalFolder = 0x4, kAllDocVariants = 0x8, kAllProjectVariants = 0x10;

class AutomationVariantOutputHostTest : public AutomationOutputHostFixture {
protected:
    // The flyer's stored layout file also as the given file's first version on the file server.
    static void StoreFlyerAs(int32_t dvf) {
        const std::string folder = Store() + "/doc/" + std::to_string(dvf);
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(Store() + "/doc/610/v1", folder + "/v1",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // How often the text stands in the log.
    int Count(const std::string &text) const {
        const std::string log = Log();
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++count;
        return count;
    }
    std::string Lock(int32_t dvf) {
        return Text("SELECT COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = " + std::to_string(dvf));
    }
};

// Two jobs in one run: the first writes its one variant below "Global"; the second, over every
// document variant of the flyer, writes each variant's PDF into the variant's folder below
// "Local", one fetch a variant, starting at the first variant although a job ran before it, and
// is executed once, after the second variant. Both files' locks are released and both rows are
// gone.
TEST_F(AutomationVariantOutputHostTest, EveryDocumentVariantGoesIntoItsOwnFolderBelowLocalAndOneVariantBelowGlobal) {
    // Only the variants of this run: the demo's other layout variant, whose file the layouter
    // holds, would hold the job back at its lock.
    Sql("DELETE FROM dvf WHERE dvfkeyi = 22600613");
    Sql("DELETE FROM dva WHERE dvakeyi = 22600064");
    // The second layout variant on the template of the first.
    Sql("INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (11500063, 1100, 110, "
        "'Autumn second', 21300001)");
    Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (11500612, 11500063, "
        "110, NULL, NULL, 1)");
    StoreFlyerAs(11500612);
    QueueExport(11600, 11, kPdfStyle, "$(DocVar)-global", 0, 0, kGlobalFolder);
    QueueExport(11610, 11, kPdfStyle, "$(DocVar)", 0, 0, kLocalFolder | kAllDocVariants);
    WriteProfile({{"Automat Settings", "JobType", "11"}});
    Load();
    ASSERT_TRUE(IdleUntilLogged("----- 2 jobs executed", 300)) << Log();
    const std::string local = ProjectFolder() + "/Local";
    EXPECT_EQ(Files(ProjectFolder()), (std::vector<std::string>{"Global", "Local"}));
    EXPECT_EQ(Files(local), (std::vector<std::string>{"Autumn main", "Autumn second"}));
    const std::string first = local + "/Autumn main/Autumn_main.pdf";
    const std::string second = local + "/Autumn second/Autumn_second.pdf";
    const std::string global = ProjectFolder() + "/Global/Autumn_main-global.pdf";
    for (const std::string &pdf : {first, second, global}) {
        SCOPED_TRACE(pdf);
        EXPECT_EQ(testsupport::QpdfPageCount(pdf), 4);
    }
    EXPECT_EQ(Files(local + "/Autumn main"), std::vector<std::string>{"Autumn_main.pdf"});
    EXPECT_EQ(Files(local + "/Autumn second"), std::vector<std::string>{"Autumn_second.pdf"});
    // One fetch for each variant, and the job counted once, after the second.
    ExpectLogged({" Start Job 11601\r\n", " Create PDF file: " + Shown(global) + "\r\n", "----- 1 jobs executed\r\n",
                  " Start Job 11611\r\n", " Create PDF file: " + Shown(first) + "\r\n", " Start Job 11611\r\n",
                  " Create PDF file: " + Shown(second) + "\r\n", "----- 2 jobs executed\r\n"});
    // Each variant once: the job is not dropped from the package after a job that ran before it.
    EXPECT_EQ(Count(" Start Job 11611\r\n"), 2) << Log();
    EXPECT_EQ(Count(" Create PDF file: " + Shown(first) + "\r\n"), 1) << Log();
    EXPECT_EQ(Count("read from the queue"), 1) << Log();
    EXPECT_EQ(Row(11601, "aqukeyi"), "");
    EXPECT_EQ(Row(11611, "aqukeyi"), "");
    EXPECT_EQ(Lock(610), "");
    EXPECT_EQ(Lock(11500612), "");
    // A transfer-server row comes only with project variants merged into one file.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM tsj WHERE tsjtyps = 18"), "0");
}

// Over every project variant in which the flyer is used (its own and two that take its layout),
// the first variant's PDF is written with its variant annotation; the second variant's pages
// cannot be merged without a Java machine, so the job fails and the file keeps the first
// variant's four pages under its name, with no "_temp.pdf" or "_merge.pdf" left beside it.
TEST_F(AutomationVariantOutputHostTest, AFailedMergeOfTheProjectVariantsKeepsTheEarlierPagesUnderTheFilesName) {
    AddFlyerVariants(true);
    // No virtual machine library where the bridge is told to look.
    std::filesystem::create_directories(folder.Local("no-java"));
    Env("VESK_JAVA_PATH", folder.Local("no-java"));
    QueueExport(11620, 11, kPdfStyle, "$(DocVar)-all", 0, 0, kAllProjectVariants, 1);
    WriteProfile({{"Automat Settings", "JobType", "11"}});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done", 300)) << Log();
    const std::string pdf = ProjectFolder() + "/Autumn_main-all.pdf";
    EXPECT_EQ(Files(ProjectFolder()), std::vector<std::string>{"Autumn_main-all.pdf"}) << Log();
    EXPECT_TRUE(testsupport::QpdfCheck(pdf));
    EXPECT_EQ(testsupport::QpdfPageCount(pdf), 4);
    // The first variant's annotation: the document variant and the flyer's own project variant.
    int marks = 0;
    for (const testsupport::PdfAnnotationValues &mark : testsupport::Annotations(pdf))
        if (!mark.Value("/kavkeyi").empty()) {
            ++marks;
            EXPECT_EQ(mark.Value("/dvakeyi"), "63");
            EXPECT_EQ(mark.Value("/kavkeyi"), "110");
        }
    EXPECT_GE(marks, 1);
    ExpectLogged({" Start Job 11621\r\n", " Doc 1/3: KavKey=110, ContentKavKey=0\r\n",
                  " Create PDF file: " + Shown(pdf) + "\r\n", " Start Job 11621\r\n",
                  " Doc 2/3: KavKey=11500111, ContentKavKey=0\r\n", " Error: "});
    EXPECT_EQ(Log().find(" Doc 3/3"), std::string::npos) << "the failed job goes no further";
    EXPECT_EQ(Row(11621, "aquspes"), "1");
    EXPECT_NE(Row(11621, "aquerrc"), "");
    EXPECT_EQ(Lock(610), "");
}

// Two part-jobs of a collect job (flag 0x20) each append "first,last,path" with the folios of
// their pagination to the collect job's command file in "AutomatCmds", or "first,last,ERROR:" and
// the error's text when their export failed (here the host's export of the second fails); the
// last part-job raises the waiting collect job's priority, the first does not.
TEST_F(AutomationVariantOutputHostTest, PartJobsOfACollectJobWriteTheirLinesAndTheLastRaisesTheCollectJob) {
    constexpr int32_t kCollectJob = 11650;
    Queue({.key = kCollectJob, .type = 13, .tries = 1});
    QueueExport(11630, 11, kPdfStyle, "$(DocVar)-part", 0, 11500501);
    QueueExport(11640, 11, kPdfStyle, "$(DocVar)-failed", 0, 11500501, 0, 1);
    Sql("UPDATE aqu SET aquflgi = 32, aqulf4i = " + std::to_string(kCollectJob) +
        ", aqutf2c = 'collect.txt' WHERE aqukeyi IN (11631, 11641)");
    WriteProfile({{"Automat Settings", "JobType", "11"}});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" Start Job 11641", 300)) << Log();
    hostsim::PdfExport::NextFault() = {0x1234, false};
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done", 300)) << Log();
    const std::string commands = Read(Output() + "/AutomatCmds/collect.txt");
    ASSERT_EQ(commands.rfind("\xEF\xBB\xBF", 0), 0u) << commands;
    const std::string part = ProjectFolder() + "/Autumn_main-part.pdf";
    EXPECT_EQ(testsupport::QpdfPageCount(part), 4);
    const std::string lines = commands.substr(3);
    const std::string first = "21,24," + Shown(part) + "\r\n";
    ASSERT_EQ(lines.rfind(first, 0), 0u) << lines;
    const std::string second = lines.substr(first.size());
    EXPECT_EQ(second.rfind("21,24,ERROR:", 0), 0u) << lines;
    EXPECT_GT(second.size(), std::string("21,24,ERROR:\r\n").size()) << "the error's text follows";
    EXPECT_EQ(second.find("\r\n"), second.size() - 2) << "one line each";
    EXPECT_EQ(Row(kCollectJob, "aqupris"), "1");
    EXPECT_EQ(Row(11631, "aqukeyi"), "");
    EXPECT_EQ(Row(11641, "aquspes"), "1");
    EXPECT_FALSE(std::filesystem::exists(ProjectFolder() + "/Autumn_main-failed.pdf"));
    ExpectLogged({" Start Job 11631\r\n", "  Write into command file " + Shown(Output() + "/AutomatCmds") + "\r\n",
                  " Start Job 11641\r\n", "  Write into command file "});
}

// A job with flag 0x10 gets the e-proof form over the flyer's offer in its raster field (demo
// element 11500201: 200 x 100 pt at 100 pt from the left and 150 pt from the top of page 2): for
// each of the two texts a label field with the text, blanks trimmed, and an empty text field
// beside it, the 130 x 40 pt block centred on the offer, its coordinates cut to whole points in
// the page's space and placed on the trimmed page of the PDF.
TEST_F(AutomationVariantOutputHostTest, AnEProofJobGetsTheLabelAndTextFieldsCentredOnTheRasterOfferOnItsPage) {
    SetCentral("PDFGeneration", "PDFMarkTexts", " Price , Date");
    SetCentral("PDFGeneration", "PDFMarkHeight", "20");
    SetCentral("PDFGeneration", "PDFMarkLabelWidth", "50");
    SetCentral("PDFGeneration", "PDFMarkTextWidth", "80");
    QueueExport(11660, 11, kPdfStyle, "$(DocVar)-proof");
    Sql("UPDATE aqu SET aquflgi = 16 WHERE aqukeyi = 11661");
    RunJobs("11");
    const std::string pdf = ProjectFolder() + "/Autumn_main-proof.pdf";
    ASSERT_TRUE(testsupport::QpdfCheck(pdf)) << Log();
    const std::vector<testsupport::PdfBoxValues> boxes = testsupport::PageBoxes(pdf);
    ASSERT_EQ(boxes.size(), 4u);
    ASSERT_EQ(boxes[1].trim.size(), 4u);
    const double left = boxes[1].trim[0], bottom = boxes[1].trim[1];
    const double height = boxes[1].trim[3] - boxes[1].trim[1];
    // The block's left edge: 100 + (200 - 130) / 2; its top: height - 150 - (100 - 40) / 2.
    const double x = 135, top = std::trunc(height - 180), middle = std::trunc(height - 200),
                 low = std::trunc(height - 220);
    struct Field {
        const char *name, *value;
        double x1, y1, x2, y2;
    } expected[] = {{"L1", "Price", x, middle, x + 50, top},
                    {"T1", "", x + 50, middle, x + 130, top},
                    {"L2", "Date", x, low, x + 50, middle},
                    {"T2", "", x + 50, low, x + 130, middle}};
    std::vector<testsupport::PdfAnnotationValues> fields;
    for (const testsupport::PdfAnnotationValues &annotation : testsupport::Annotations(pdf))
        if (annotation.subtype == "/Widget")
            fields.push_back(annotation);
    ASSERT_EQ(fields.size(), std::size(expected)) << Log();
    for (const Field &want : expected) {
        SCOPED_TRACE(want.name);
        const auto found = std::find_if(fields.begin(), fields.end(),
                                        [&](const testsupport::PdfAnnotationValues &f) { return f.name == want.name; });
        ASSERT_NE(found, fields.end());
        EXPECT_EQ(found->page, 1);
        EXPECT_TRUE(found->field);
        EXPECT_EQ(found->value, want.value);
        ASSERT_EQ(found->rect.size(), 4u);
        EXPECT_NEAR(found->rect[0], left + want.x1, 0.01);
        EXPECT_NEAR(found->rect[1], bottom + want.y1, 0.01);
        EXPECT_NEAR(found->rect[2], left + want.x2, 0.01);
        EXPECT_NEAR(found->rect[3], bottom + want.y2, 0.01);
    }
    EXPECT_EQ(testsupport::FormFieldCount(pdf), 4);
    // No variant annotation: the job is not over every project variant.
    for (const testsupport::PdfAnnotationValues &annotation : testsupport::Annotations(pdf))
        EXPECT_EQ(annotation.Value("/kavkeyi"), "");
}

// A PDF job whose settings name a check group ends with 0xF0051 when the check finds something:
// with the rule "every object is a component" (the test's own), each of the flyer's frames that
// is no component is a finding; each finding is logged and listed in the report mail, which
// reaches the mail sink; nothing is exported and the row is locked with the check's text.
TEST_F(AutomationVariantOutputHostTest, AJobWhoseCheckFindsSomethingEndsWithTheCheckCodeAndMailsTheFindings) {
    Sql("INSERT INTO crc (crckeyi, crcktykeyi, crcbezc) VALUES (11500301, 1, 'Output rules')");
    Sql("INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (201, 'All objects are components', 0, '')");
    Sql("INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (11500301, 201, 1)");
    QueueExport(11670, 11, kPdfStyle, "$(DocVar)-checked", 0, 0, 0, 1);
    Sql("UPDATE jse SET jsechkc = 'Output rules' WHERE jsekeyi = 11670");
    std::vector<testsupport::ProfileIniValue> values = MailSettings();
    values.push_back({"Automat Settings", "JobType", "11"});
    WriteProfile(values);
    Load();
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done", 300)) << Log();
    ASSERT_TRUE(IdleUntilLogged(" Mail sent to ops@example.org\r\n", 20)) << Log();
    const std::string finding = "The object is not a component";
    EXPECT_EQ(Count(finding), 5) << "one line for each of the flyer's five frames\n" << Log();
    EXPECT_EQ(Row(11671, "aquspes"), "1");
    EXPECT_EQ(Row(11671, "aquerrc"), "Document check failed.");
    EXPECT_FALSE(std::filesystem::exists(ProjectFolder() + "/Autumn_main-checked.pdf"));
    const std::vector<std::string> mails = Mails();
    ASSERT_EQ(mails.size(), 1u) << Log();
    const std::string &mail = mails[0];
    EXPECT_NE(mail.find("Subject: Document check failed. " + std::string(automationhost::kAutomatName) + " ("),
              std::string::npos)
        << mail;
    size_t listed = 0;
    for (size_t at = mail.find(finding); at != std::string::npos; at = mail.find(finding, at + 1))
        ++listed;
    EXPECT_EQ(listed, 5u) << mail;
}

// A PDF job whose check group holds the image rules: the flyer stored in a newer version with the
// store's kettle placed in a frame that is no component, once more on a master spread, and a
// graphic from outside the database; the kettle is temporary and not colour-corrected in this
// copy. The job's check logs one finding of each active image rule on the page's frames, the
// master's kettle only as temporary (images on masters are no component candidates), the inactive
// colour rule finds nothing, and the job ends with the check's code.
TEST_F(AutomationVariantOutputHostTest, TheImageRulesOfAJobsCheckFindTheFlyersTemporaryAssetOutsideComponents) {
    Sql("UPDATE bld SET bldtmps = 1, bldcors = 0 WHERE bldkeyi = 16100001");
    Sql("UPDATE dvf SET dvfvnrs = 2 WHERE dvfkeyi = 610");
    Sql("INSERT INTO crc (crckeyi, crcktykeyi, crcbezc) VALUES (11500302, 1, 'Image rules')");
    // The demo's image rules, three of them in the group.
    Sql("INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (11500302, 300, 1)");
    Sql("INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (11500302, 304, 2)");
    Sql("INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (11500302, 301, 3)");
    QueueExport(11700, 11, kPdfStyle, "$(DocVar)-images", 0, 0, 0, 1);
    Sql("UPDATE jse SET jsechkc = 'Image rules' WHERE jsekeyi = 11700");
    WriteProfile({{"Automat Settings", "JobType", "11"}});
    Load();
    // Before the first idle pass, with the plug-in's records at hand; the suite's store loses the
    // version again at the end.
    struct Drop {
        std::string path;
        ~Drop() {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    } drop{Store() + "/doc/610/v2"};
    {
        std::string error;
        IDataBase *flyer = host->Open(Store() + "/doc/610/v1", &error);
        ASSERT_NE(flyer, nullptr) << error;
        const UID box = host->Frame(flyer, host->LayerOf(flyer), PMRect(40, 40, 140, 140));
        ASSERT_NE(box, kInvalidUID);
        std::string why;
        ASSERT_NE(hostsim::HostImages::MakeContent(flyer, Store() + "/fpo/16100001/v1", box, why), kInvalidUID) << why;
        plugintest::AddRecord(flyer, box, plugintest::Record(1).Int(16100001).Short(3).Short(1));
        const UID foreign = host->Frame(flyer, host->LayerOf(flyer), PMRect(160, 40, 260, 140));
        ASSERT_NE(hostsim::HostImages::MakeContent(flyer, Store() + "/fpo/16100002/v1", foreign, why), kInvalidUID)
            << why;
        const UID master = hostsim::HostViews::AddMasterSpread(flyer, u"K", 1);
        ASSERT_NE(master, kInvalidUID);
        const UID onMaster =
            host->Frame(flyer, hostsim::HostLayout::GetChildren(flyer, master).at(0), PMRect(40, 40, 140, 140));
        ASSERT_NE(hostsim::HostImages::MakeContent(flyer, Store() + "/fpo/16100001/v1", onMaster, why), kInvalidUID)
            << why;
        plugintest::AddRecord(flyer, onMaster, plugintest::Record(1).Int(16100001).Short(3).Short(1));
        ASSERT_TRUE(host->SaveACopy(flyer, Store() + "/doc/610/v2"));
        host->CloseDocument(flyer);
    }
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done", 300)) << Log();
    EXPECT_EQ(Count("A temporary asset was found."), 2) << Log();
    EXPECT_EQ(Count("A non-component asset was found."), 1) << Log();
    EXPECT_EQ(Count("Asset is not from the database."), 1) << Log();
    EXPECT_EQ(Count("Asset is not color corrected."), 0) << Log();
    EXPECT_EQ(Row(11701, "aquerrc"), "Document check failed.");
    EXPECT_FALSE(std::filesystem::exists(ProjectFolder() + "/Autumn_main-images.pdf"));
}

// The export steps' waits on the host's real output, which a test runs in the background (as
// hosts that export in the background and spooling printer drivers do) or makes lose its files.
// The first job's PDF export answers at once and its file never comes: the framework's export
// looks for the file as soon as the host's command is done and fails at once with its own code,
// so the step's 3 s wait for a PDF (0x10004C) is not reached on this road. The second job's print
// to file answers at once and its file never comes: the step waits once for 3 s and fails with
// 0x100052 and the file's path. In the third job, over every project variant, the first
// variant's pages ("_temp.pdf") are taken away when the second variant is written: the merge's
// wait for its files makes ten passes of 5 s and fails with that file's path (0x100053), and no
// merge is started.
TEST_F(AutomationVariantOutputHostTest, ExportWaitsFailOnAFileThatNeverComesAndOnAMergeSourceMissingInEveryPass) {
    AddFlyerVariants(false);
    std::filesystem::create_directories(folder.Local("no-java"));
    Env("VESK_JAVA_PATH", folder.Local("no-java"));
    QueueExport(11676, 11, kPdfStyle, "$(DocVar)-never", 0, 0, 0, 1);
    QueueExport(11686, 15, automationhost::kPrintPreset, "$(DocVar)-spooled", 0, 0, 0, 1);
    QueueExport(11690, 11, kPdfStyle, "$(DocVar)-merge", 0, 0, kAllProjectVariants, 1);
    WriteProfile({{"Automat Settings", "JobType", "11,15"}});
    Load();
    hostsim::PdfExport::BackgroundMode() = {.on = true, .never = true};
    hostsim::HostPrint::BackgroundMode() = {.on = true, .never = true};
    // A job on one variant of a project with several goes into that variant's folder.
    const std::string never = ProjectFolder() + "/Autumn base/Autumn_main-never.pdf";
    // Printed into the job's own folder in the temporary folder.
    const std::string spooled = Temp() + "/VeskPS-11687-0/Autumn_main-spooled.ps";
    const std::string merge = ProjectFolder() + "/Autumn_main-merge.pdf";
    const std::string temp = ProjectFolder() + "/_temp.pdf";
    hostsim::PdfExport::OnWritten() = [&](const std::string &path) {
        std::error_code ignored;
        if (path == merge)
            std::filesystem::remove(temp, ignored);
    };
    ASSERT_TRUE(IdleUntilLogged(" Start Job 11691\r\n", 300)) << Log();
    hostsim::PdfExport::BackgroundMode() = {};
    hostsim::HostPrint::BackgroundMode() = {};
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done", 300)) << Log();
    const std::string log = Log();

    const size_t start = log.find(" Start Job 11677\r\n");
    ASSERT_NE(start, std::string::npos) << log;
    ASSERT_NE(log.find(" Error: ", start), std::string::npos) << log;
    EXPECT_EQ(StampSeconds(" Error: ", start) - StampSeconds(" Create PDF file: " + Shown(never), start), 0) << log;
    EXPECT_EQ(Row(11677, "aquspes"), "1");
    // The host's refusal names the file it was to write.
    EXPECT_EQ(Row(11677, "aquerrc"), "Error by PDF creation. " + Shown(never));

    const size_t print = log.find(" Start Job 11687\r\n", start);
    ASSERT_NE(print, std::string::npos) << log;
    ASSERT_NE(log.find(" Error: ", print), std::string::npos) << log;
    EXPECT_EQ(StampSeconds(" Error: ", print) - StampSeconds(" Create Postscript file: " + Shown(spooled), print), 3)
        << log;
    EXPECT_EQ(Row(11687, "aquspes"), "1");
    EXPECT_EQ(Row(11687, "aquerrc").rfind("A Postscript file was not created: ", 0), 0u) << Row(11687, "aquerrc");
    EXPECT_NE(Row(11687, "aquerrc").find(Shown(spooled)), std::string::npos) << Row(11687, "aquerrc");

    const size_t second = log.find(" Doc 2/2: KavKey=11500111, ContentKavKey=0\r\n", print);
    ASSERT_NE(second, std::string::npos) << log;
    const int waited = StampSeconds(" Error: ", second) - StampSeconds(" Create PDF file: " + Shown(merge), second);
    EXPECT_GE(waited, 50) << log;
    EXPECT_LT(waited, 55) << log;
    EXPECT_EQ(Row(11691, "aquspes"), "1");
    // The code's text and the path.
    EXPECT_EQ(Row(11691, "aquerrc").rfind("PDF documents could not be merged into a combined PDF document because a "
                                          "single document is missing: ",
                                          0),
              0u)
        << Row(11691, "aquerrc");
    EXPECT_NE(Row(11691, "aquerrc").find(Shown(temp)), std::string::npos) << Row(11691, "aquerrc");
    EXPECT_EQ(Files(ProjectFolder()), std::vector<std::string>{"Autumn base"})
        << "this variant's export goes; no merge ran";
    EXPECT_EQ(Files(ProjectFolder() + "/Autumn base"), std::vector<std::string>{});
    EXPECT_EQ(Files(Temp()), std::vector<std::string>{}) << "nothing of the print that never came";
    EXPECT_EQ(Lock(610), "");
}

} // namespace automation_variant_output_host_test
