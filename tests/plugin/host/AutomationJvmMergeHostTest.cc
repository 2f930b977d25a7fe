// The automation's PDF job over every project variant of the autumn flyer with the plug-in loaded
// from a folder that holds the Java classes beside it: each further variant's pages are merged
// into the first variant's file by the real Java machine. The process starts its machine once, so
// one run of the automaton does every job: one whose three variants merge into one file, one whose
// merge the Java side refuses, then two collect jobs that merge the files of their command files
// or refuse to, the project-variant PDF of the flyer's project and its archive twin, and last a
// raw proof whose documents' project variants merge into one proof each.
#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/hostsim/io/PdfExport.h"
#include "tests/plugin/host/AutomationOutputHostFixture.h"
#include "tests/support/TestPdf.h"

// The machine is never destroyed, and its own allocations and thread stacks are not the leak
// checker's business.
extern "C" const char *__lsan_default_options() {
    return "use_tls=0";
}
extern "C" const char *__lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libzip.so\nleak:libnio.so\nleak:add_to_global_resize\n"
           // The image libraries set up glib once for the process.
           "leak:libglib-2.0.so\n";
}

namespace automation_jvm_merge_host_test {

using automationhost::AutomationOutputHostFixture;
using automationhost::kPdfStyle;

// jself4i of the export settings: every project variant into one file.
constexpr int32_t kAllProjectVariants = 0x10;

class AutomationJvmMergeHostTest : public AutomationOutputHostFixture {};

// The flyer in its own project variant and two that take its layout at level 0. The first job's
// three variants end in one file of twelve pages, each variant's annotation kept, nothing left
// beside it, and a transfer-server row naming the three variants. In the second job the host's
// export of the second variant is spoilt, so the Java side refuses the merge: the job fails, and
// the file keeps the first variant's four pages under its name.
TEST_F(AutomationJvmMergeHostTest, TheProjectVariantsMergeIntoOneFileAndARefusedMergeKeepsTheEarlierPages) {
    const int32_t variants[] = {automationhost::kFlyerKav, 11500111, 11500112};
    AddFlyerVariants(true);
    Env("VESK_JAVA_PATH", VESK_JVM_DIR);
    QueueExport(11700, 11, kPdfStyle, "$(DocVar)-all", 0, 0, kAllProjectVariants);
    QueueExport(11710, 11, kPdfStyle, "$(DocVar)-refused", 0, 0, kAllProjectVariants, 1);
    WriteProfile({{"Automat Settings", "JobType", "11,18,14,34,8"}});
    SetRawProofMail();
    Load();
    // The module that started the machine stays in the process, as the machine does: its hold
    // on the machine is no leak once the host lets the module go.
    ASSERT_NE(dlopen(VESK_PLUGIN_MODULE, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE), nullptr) << dlerror();
    const std::string merged = ProjectFolder() + "/Autumn_main-all.pdf";
    const std::string refused = ProjectFolder() + "/Autumn_main-refused.pdf";
    // The second variant's export of the second job is no PDF when the merge reads it.
    int spoilt = 0;
    hostsim::PdfExport::OnWritten() = [&](const std::string &path) {
        if (path == refused && std::filesystem::exists(ProjectFolder() + "/_temp.pdf") && spoilt++ == 0)
            std::ofstream(path, std::ios::binary | std::ios::trunc) << "%PDF-1.4 this is no PDF";
    };
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done", 400)) << Log();
    EXPECT_EQ(spoilt, 1) << Log();

    // The merged job.
    EXPECT_TRUE(testsupport::QpdfCheck(merged)) << Log();
    EXPECT_EQ(testsupport::QpdfPageCount(merged), 12);
    std::vector<std::string> marked;
    for (const testsupport::PdfAnnotationValues &mark : testsupport::Annotations(merged))
        if (!mark.Value("/kavkeyi").empty()) {
            EXPECT_EQ(mark.Value("/dvakeyi"), "63");
            marked.push_back(mark.Value("/kavkeyi"));
        }
    std::sort(marked.begin(), marked.end());
    EXPECT_EQ(marked, (std::vector<std::string>{"110", "11500111", "11500112"})) << "one annotation a variant";
    ExpectLogged({" Start Job 11701\r\n", " Doc 1/3: KavKey=110, ContentKavKey=0\r\n",
                  " Create PDF file: " + Shown(merged) + "\r\n", " Doc 2/3: KavKey=11500111, ContentKavKey=0\r\n",
                  " Create PDF file: " + Shown(merged) + "\r\n", " Doc 3/3: KavKey=11500112, ContentKavKey=0\r\n",
                  " Create PDF file: " + Shown(merged) + "\r\n", "TSJ job created for '" + Shown(merged) + "'",
                  "----- 1 jobs executed\r\n"});
    EXPECT_EQ(Row(11701, "aqukeyi"), "");
    // After the last variant: one transfer-server job for the file, naming each variant.
    EXPECT_EQ(Text("SELECT tsjtyps || '|' || tsjstas || '|' || tsjlf1i || '|' || tsjtf1c || '|' || CAST(tsjmemb AS "
                   "TEXT) FROM tsj WHERE tsjtf1c = '" +
                   Shown(merged) + "'"),
              "18|2|63|" + Shown(merged) + "|" + std::to_string(variants[0]) + ",0," + std::to_string(variants[1]) +
                  ",0," + std::to_string(variants[2]) + ",0");

    // The refused job: the earlier pages under the file's name, no "_temp.pdf" or "_merge.pdf"
    // beside it, the Java side's refusal in the row, the third variant not started.
    EXPECT_EQ(Files(ProjectFolder()), (std::vector<std::string>{"Autumn_main-all.pdf", "Autumn_main-refused.pdf"}));
    EXPECT_TRUE(testsupport::QpdfCheck(refused)) << Log();
    EXPECT_EQ(testsupport::QpdfPageCount(refused), 4);
    const size_t second = Log().find(" Start Job 11711\r\n");
    ASSERT_NE(second, std::string::npos) << Log();
    EXPECT_EQ(Log().find(" Doc 3/3", second), std::string::npos) << "the failed job goes no further";
    EXPECT_EQ(Row(11711, "aquspes"), "1");
    EXPECT_NE(Row(11711, "aquerrc"), "") << Log();
    EXPECT_EQ(Text("SELECT COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = 610"), "");

    // Two collect jobs in the next cycle. The first's lines name b.pdf for pages 5 to 8 before
    // a.pdf for pages 1 to 4, and a file whose name holds commas: the three merge in page order
    // into MultiPDF_11721_3.pdf beside a.pdf, and the command file goes. The second's line
    // reports an error: nothing is merged, the command file stays, the row keeps the error.
    const std::string pdfs = folder.Local("pdfs");
    std::filesystem::create_directories(pdfs);
    testsupport::WritePdf(pdfs + "/a.pdf", {101, 102});
    testsupport::WritePdf(pdfs + "/b.pdf", {201});
    testsupport::WritePdf(pdfs + "/c, with, commas.pdf", {301});
    std::filesystem::create_directories(Output() + "/AutomatCmds");
    const auto commands = [&](int32_t key, const std::vector<std::string> &lines) {
        AddJobSetting({.key = key - 1, .name = "Collect", .type = 18, .texts = {"", Shown(Output()).c_str(), "", ""}});
        const std::string name = "IntoOnePDF_Cmd_" + std::to_string(key) + ".txt";
        Queue({.key = key, .type = 18, .setting = key - 1});
        Sql("UPDATE aqu SET aqulf4i = " + std::to_string(lines.size()) + ", aqutf2c = '" + name +
            "' WHERE aqukeyi = " + std::to_string(key));
        std::ofstream file(Output() + "/AutomatCmds/" + name, std::ios::binary);
        for (const std::string &line : lines)
            file << line << "\r\n";
        return Output() + "/AutomatCmds/" + name;
    };
    const std::string collected = commands(11721, {"5,8," + Shown(pdfs + "/b.pdf"), "1,4," + Shown(pdfs + "/a.pdf"),
                                                   "9,9," + Shown(pdfs + "/c, with, commas.pdf")});
    const std::string kept = commands(11731, {"1,4," + Shown(pdfs + "/a.pdf"), "5,8,ERROR:The layout is locked."});
    const size_t next = Log().size();
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done", 400, next)) << Log().substr(next);
    const std::string multi = pdfs + "/MultiPDF_11721_3.pdf";
    EXPECT_TRUE(testsupport::QpdfCheck(multi)) << Log().substr(next);
    EXPECT_EQ(testsupport::PageWidths(multi), (std::vector<int>{101, 102, 201, 301}));
    EXPECT_FALSE(std::filesystem::exists(collected));
    EXPECT_EQ(Row(11721, "aqukeyi"), "");
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_FALSE(std::filesystem::exists(pdfs + "/MultiPDF_11731_2.pdf"));
    EXPECT_NE(Row(11731, "aquerrc").find("Page 5-8, Error: The layout is locked."), std::string::npos)
        << Row(11731, "aquerrc");
    EXPECT_NE(Log().find("  Page 5-8, Error: The layout is locked.", next), std::string::npos);

    // The project-variant PDF (type 14) and the archive PDF (type 34) of the flyer's project in the
    // next cycle. The first exports the flyer as its single PDF and merges it into the file its
    // pattern names; the single PDF stays while the archive job waits. The archive job finds the
    // single PDF, merges it, stores the archive on the file server, and removes the local archive
    // and the single PDF.
    for (const auto &[key, type] : {std::pair<int32_t, int16_t>{11740, 14}, {11750, 34}}) {
        AddJobSetting(
            {.key = key, .name = "Variant PDF", .type = type, .texts = {kPdfStyle, Shown(Output()).c_str(), "", ""}});
        Sql("UPDATE jse SET jsefnmc = '$(Catalog)-variant.pdf' WHERE jsekeyi = " + std::to_string(key));
        Queue({.key = key + 1,
               .type = type,
               .dva = 11,
               .kav = automationhost::kFlyerKav,
               .setting = key,
               .priority = static_cast<int16_t>(type == 14 ? 1 : 0)});
        Sql("UPDATE aqu SET aqulf3i = 11500501 WHERE aqukeyi = " + std::to_string(key + 1));
    }
    const size_t third = Log().size();
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done", 400, third)) << Log().substr(third);
    const std::string variantPdf = ProjectFolder() + "/Autumn flyer-variant.pdf";
    EXPECT_TRUE(testsupport::QpdfCheck(variantPdf)) << Log().substr(third);
    EXPECT_EQ(testsupport::QpdfPageCount(variantPdf), 4);
    // No single document PDF is left, whichever folder below the single PDFs' it was written to.
    const std::string singles = Output() + "/_SingleDocPDFs";
    std::vector<std::string> singlesLeft;
    if (std::filesystem::exists(singles))
        for (const auto &entry : std::filesystem::recursive_directory_iterator(singles))
            if (entry.path().filename() == "WP1-4.pdf")
                singlesLeft.push_back(entry.path().string());
    EXPECT_EQ(singlesLeft, std::vector<std::string>{});
    EXPECT_FALSE(std::filesystem::exists(ProjectFolder() + "/var110.pdf"));
    EXPECT_EQ(Read(Store() + "/varpdf/110/v1").substr(0, 5), "%PDF-") << Log().substr(third);
    EXPECT_EQ(Row(11741, "aqukeyi"), "");
    EXPECT_EQ(Row(11751, "aqukeyi"), "");
    const size_t archive = Log().find(" Start Job 11751", third);
    ASSERT_NE(archive, std::string::npos) << Log().substr(third);
    EXPECT_NE(Log().find("   Document PDF exists; no need to create it", archive), std::string::npos);
    EXPECT_NE(Log().find("   No other variant PDF jobs pending for this project.", archive), std::string::npos);
    EXPECT_EQ(Log().find("   No other variant PDF jobs pending for this project.", third),
              Log().find("   No other variant PDF jobs pending for this project.", archive));

    // Two archive jobs of the flyer's project in the next two cycles. The file server refuses the
    // first one's store: the stored archive stays as it was, the job ends with the store's code,
    // and the new archive and its single PDF stay beside it. The second stores a new archive over
    // the stored one: the single PDF it merges (made here of two pages of its own) is what the
    // server gives as the latest version afterwards, and the local files go.
    const std::string storedFolder = Store() + "/varpdf/110";
    const std::string stored = Read(storedFolder + "/v1");
    ASSERT_EQ(Files(storedFolder), std::vector<std::string>{"v1"});
    const auto archiveJob = [&](int32_t key) {
        AddJobSetting(
            {.key = key, .name = "Archive PDF", .type = 34, .texts = {kPdfStyle, Shown(Output()).c_str(), "", ""}});
        Queue({.key = key + 1, .type = 34, .dva = 11, .kav = automationhost::kFlyerKav, .setting = key, .tries = 1});
        Sql("UPDATE aqu SET aqulf3i = 11500501 WHERE aqukeyi = " + std::to_string(key + 1));
        const size_t from = Log().size();
        EXPECT_TRUE(IdleUntilLogged(" The jobs are done", 400, from)) << Log().substr(from);
        return Log().substr(from);
    };
    ASSERT_EQ(Control("vfs fault cmd=Put error=5 count=9"), "ok\n");
    const std::string refusedStore = archiveJob(11790);
    Control("clear");
    EXPECT_NE(refusedStore.find("   Store variant PDF in VFS: "), std::string::npos) << refusedStore;
    EXPECT_EQ(refusedStore.find("   Delete old variant PDF in VFS"), std::string::npos) << refusedStore;
    EXPECT_EQ(Files(storedFolder), std::vector<std::string>{"v1"}) << "no lock or part of a file is left";
    EXPECT_EQ(Read(storedFolder + "/v1"), stored) << "the stored archive is whole";
    EXPECT_EQ(Row(11791, "aquspes"), "1");
    EXPECT_NE(Row(11791, "aquerrc"), "") << refusedStore;
    EXPECT_TRUE(testsupport::QpdfCheck(ProjectFolder() + "/var110.pdf")) << "the new archive waits for a retry";
    std::vector<std::string> waiting;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(singles))
        if (entry.path().filename() == "WP1-4.pdf")
            waiting.push_back(entry.path().string());
    ASSERT_EQ(waiting.size(), 1u) << refusedStore;
    testsupport::WritePdf(waiting[0], {401, 402});

    const std::string replaced = archiveJob(11800);
    EXPECT_NE(replaced.find("   Document PDF exists; no need to create it"), std::string::npos) << replaced;
    EXPECT_EQ(Row(11801, "aqukeyi"), "") << replaced;
    ASSERT_EQ(Files(storedFolder), (std::vector<std::string>{"master", "v1", "v2"})) << replaced;
    const std::string latest = folder.Local("latest.pdf");
    {
        std::ofstream out(latest, std::ios::binary);
        out << Read(storedFolder + "/v2");
    }
    EXPECT_EQ(testsupport::PageWidths(latest), (std::vector<int>{401, 402})) << "the new archive, not a cached one";
    EXPECT_FALSE(std::filesystem::exists(ProjectFolder() + "/var110.pdf"));
    EXPECT_FALSE(std::filesystem::exists(waiting[0]));

    // A project-variant PDF job whose document the host fails to export, five times, in the next
    // cycle: after the fifth try the job ends once with the export's code, locked with it, and
    // nothing is merged.
    hostsim::PdfExport::NextFault() = {0x1234, false, 5};
    AddJobSetting(
        {.key = 11760, .name = "Variant PDF", .type = 14, .texts = {kPdfStyle, Shown(Output()).c_str(), "", ""}});
    Sql("UPDATE jse SET jsefnmc = '$(Catalog)-failed.pdf' WHERE jsekeyi = 11760");
    Queue({.key = 11761, .type = 14, .dva = 11, .kav = automationhost::kFlyerKav, .setting = 11760, .tries = 1});
    Sql("UPDATE aqu SET aqulf3i = 11500501 WHERE aqukeyi = 11761");
    const size_t fourth = Log().size();
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done", 400, fourth)) << Log().substr(fourth);
    hostsim::PdfExport::NextFault() = {};
    const std::string failed = Log().substr(fourth);
    const auto count = [&](const std::string &line) {
        size_t found = 0;
        for (size_t at = failed.find(line); at != std::string::npos; at = failed.find(line, at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(count("   Document PDF creation failed with error code 655390, "), 5u) << failed;
    // Each failure line and the job's error name the single PDF that could not be made, then what
    // the host said of its failure.
    const std::string single = Shown(Output() + "/_SingleDocPDFs/Autumn flyer/Autumn base/WP1-4.pdf");
    EXPECT_EQ(count(", error message: Error by PDF creation. " + single + " [Command PdfExportCmd failed]\r\n"), 5u)
        << failed;
    EXPECT_EQ(count("   Trying again in 5 seconds\r\n"), 4u);
    EXPECT_EQ(count("   Document PDF creation failed at last\r\n"), 1u);
    EXPECT_EQ(count(" Error: "), 1u) << "the job ends once";
    EXPECT_EQ(count("Merge single document PDFs"), 0u);
    EXPECT_EQ(count("jobs executed"), 0u);
    EXPECT_FALSE(std::filesystem::exists(ProjectFolder() + "/Autumn flyer-failed.pdf"));
    EXPECT_EQ(Row(11761, "aquspes"), "1");
    EXPECT_NE(Row(11761, "aquerrc").find("Error by PDF creation."), std::string::npos) << Row(11761, "aquerrc");
    EXPECT_NE(Row(11761, "aquerrc").find(single), std::string::npos) << Row(11761, "aquerrc");

    // A raw proof over pages 1 to 8 of the flyer's project, one proof a document for all its
    // project variants and without "_NM" (flags 0x20 and 0x10), in the last cycle. The flyer
    // (pages 1 to 4) is opened in its own variant and the two that take its layout; a second
    // document of the test's own (pages 5 to 8) in its own variant and "Autumn north"; each from a
    // fresh copy of the template.
    constexpr int32_t kBackDok = 11990100, kBackDva = 11990163;
    UseRawProofTemplate(automationhost::kFlyerDva);
    StoreRawProofTemplate();
    ASSERT_FALSE(HasFatalFailure());
    // The flyer's row and file in the two variants, and the second document's in its two.
    int32_t file = 11990610;
    for (const int32_t variant : {variants[1], variants[2]}) {
        Sql("CREATE TEMP TABLE copied AS SELECT * FROM dok WHERE dokkeyi = 1100 AND dokkavkeyi = 110; UPDATE copied "
            "SET dokkavkeyi = " +
            std::to_string(variant) + "; INSERT INTO dok SELECT * FROM copied; DROP TABLE copied");
        Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (" +
            std::to_string(++file) + ", 63, " + std::to_string(variant) + ", NULL, NULL, 1)");
    }
    Sql("INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (" + std::to_string(kBackDva) +
        ", " + std::to_string(kBackDok) + ", 110, 'Autumn back', " + std::to_string(automationhost::kRawProofTemplate) +
        ")");
    for (const int32_t variant : {variants[0], variants[1]}) {
        Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, "
            "dokvgbkeyi, dokdvakeyi) VALUES (" +
            std::to_string(kBackDok) + ", " + std::to_string(variant) + ", 11, 'Autumn back', 5, 8, 1, '', 0, " +
            std::to_string(kBackDva) + ")");
        Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (" +
            std::to_string(++file) + ", " + std::to_string(kBackDva) + ", " + std::to_string(variant) +
            ", NULL, NULL, 1)");
    }
    Sql("INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (" + std::to_string(kBackDok) +
        ", 110, " + std::to_string(variants[1]) + ", 0)");
    // The server compresses each document and evaluates the page placeholders of the opens: it
    // must know those rows.
    struct ServerOnTheCopy {
        ~ServerOnTheCopy() {
            Control("soap placeholders-database=");
            Control("soap compression-database=");
        }
    } const serverOnTheCopy;
    ASSERT_EQ(Control("soap placeholders-database=" + m_database), "ok\n");
    ASSERT_EQ(Control("soap compression-database=" + m_database), "ok\n");
    // The host draws the one template alike in every variant: each variant's proof, once written,
    // is given as many pages as the host wrote, of a width of its own, so that the merged proof
    // shows its order.
    const std::vector<std::pair<std::string, int>> widths = {{"WP1-4Autumn base.pdf", 310},
                                                             {"WP1-4Autumn north.pdf", 311},
                                                             {"WP1-4Autumn south.pdf", 312},
                                                             {"WP5-8Autumn base.pdf", 320},
                                                             {"WP5-8Autumn north.pdf", 321}};
    std::vector<std::pair<std::string, int>> written; // name, the host's page count
    hostsim::PdfExport::OnWritten() = [&](const std::string &path) {
        const std::string name = std::filesystem::path(path).filename().string();
        const auto width = std::find_if(widths.begin(), widths.end(), [&](const auto &w) { return w.first == name; });
        const int pages = testsupport::QpdfCheck(path) ? testsupport::QpdfPageCount(path) : 0;
        written.emplace_back(name, pages);
        if (width != widths.end() && pages > 0)
            testsupport::WritePdf(path, std::vector<int>(size_t(pages), width->second));
    };
    const std::string demoProofs = Text("SELECT coalesce(max(rpdkeyi), 0) FROM rpd");
    Queue({.key = 11771, .type = 8, .dva = 11, .kav = 0, .pav = 1, .flags = 0x30});
    Sql(std::string("UPDATE aqu SET aqulf4i = 8, aqutf1c = '") + automationhost::kRawProofOrderedBy +
        "' WHERE aqukeyi = 11771");
    const size_t fifth = Log().size();
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done", 400, fifth)) << Log().substr(fifth);
    hostsim::PdfExport::OnWritten() = nullptr;
    const std::string proofLog = Log().substr(fifth);
    EXPECT_EQ(proofLog.find("Error:"), std::string::npos) << proofLog;
    ExpectLogged({" Start Job 11771\r\n", " Document: dokkeyi=1100, WP 1-4\r\n",
                  " Open document (Autumn base, 110)\r\n", " Open document (Autumn north, 11500111)\r\n",
                  " Open document (Autumn south, 11500112)\r\n",
                  " Document: dokkeyi=" + std::to_string(kBackDok) + ", WP 5-8\r\n",
                  " Open document (Autumn base, 110)\r\n", " Open document (Autumn north, 11500111)\r\n",
                  std::string(" Mail sent to ") + automationhost::kRawProofOrderedBy + "\r\n", " Close document\r\n",
                  " jobs executed\r\n"});
    EXPECT_EQ(Row(11771, "aqukeyi"), "");
    // Each variant's proof was written once, in the order of the opens.
    ASSERT_EQ(written.size(), widths.size()) << proofLog;
    for (size_t i = 0; i < widths.size(); ++i) {
        EXPECT_EQ(written[i].first, widths[i].first);
        EXPECT_GT(written[i].second, 0) << written[i].first;
    }
    // One raw proof a document, without a variant; its file on the file server is the merge of the
    // last variant's pages and then the earlier ones' in their order.
    EXPECT_EQ(Text("SELECT group_concat(rpddvakeyi || '/' || ifnull(rpdkavkeyi, 0) || '/' || rpdkfgs, ' ') FROM "
                   "(SELECT * FROM rpd WHERE rpdkeyi > " +
                   demoProofs + " ORDER BY rpdkeyi)"),
              "63/0/48 " + std::to_string(kBackDva) + "/0/48");
    const auto pagesOf = [](std::vector<std::pair<int, int>> runs) {
        std::vector<int> out;
        for (const auto &[width, pages] : runs)
            out.insert(out.end(), size_t(pages), width);
        return out;
    };
    const std::string flyerProof = Text("SELECT rpdkeyi FROM rpd WHERE rpddvakeyi = 63 AND rpdkeyi > " + demoProofs);
    const std::string backProof =
        Text("SELECT rpdkeyi FROM rpd WHERE rpddvakeyi = " + std::to_string(kBackDva) + " AND rpdkeyi > " + demoProofs);
    const std::string flyerStored = Store() + "/rawprf/" + flyerProof + "/v1";
    const std::string backStored = Store() + "/rawprf/" + backProof + "/v1";
    EXPECT_TRUE(testsupport::QpdfCheck(flyerStored)) << proofLog;
    EXPECT_EQ(testsupport::PageWidths(flyerStored),
              pagesOf({{312, written[2].second}, {310, written[0].second}, {311, written[1].second}}));
    EXPECT_TRUE(testsupport::QpdfCheck(backStored)) << proofLog;
    EXPECT_EQ(testsupport::PageWidths(backStored), pagesOf({{321, written[4].second}, {320, written[3].second}}));
    // The merged proofs are on the file server only; one mail links both.
    for (const char *merged : {"WP1-4.pdf", "WP5-8.pdf"})
        EXPECT_FALSE(std::filesystem::exists(folder.Local("cache") + "/Vesk/VeskTemp/" + merged)) << merged;
    const std::vector<std::string> mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_NE(mails[0].find("plain@example.test"), std::string::npos) << mails[0];
    for (const std::string &key : {flyerProof, backProof})
        EXPECT_NE(mails[0].find(key), std::string::npos) << key << "\n" << mails[0];
}

} // namespace automation_jvm_merge_host_test
