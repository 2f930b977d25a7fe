// The PDF and PostScript export jobs on a document of the headless host and a copy of the demo
// database (the autumn flyer: document 1100, variant 63, project "Autumn flyer"): the files in
// the output folder with their pages and bleeds, page by page with the folios of a pagination,
// the subfolders, PostScript through the temporary folder, the project-variant file with a
// failing merge, and the bounded waits with the sleeps counted instead of slept.
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/file/ZTWPathArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/vgbData.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/output/InExportUtils.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "ix/core/IxExportUtils.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxPdfExportSettings.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/objects/IxPsExportSettings.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "managers/impl/ICentralConfig.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/automation/AutomatPdfMerger.h"
#include "modules/automation/ModAutomatOld.h"
#include "platform/hostsim/io/HostPrintCommands.h"
#include "platform/hostsim/io/PdfExport.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "plugin/VeskStartup.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Settings.h"
#include "services/java/JniErrors.h"
#include "services/vfs/FileManager.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/ConfigModuleDouble.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPdf.h"
#include "tests/support/WindowsPath.h"

#include "tests/modules/automation/AutomatTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mod_automat_old_export_test {

using automattest::CountingAutomat;
using automattest::LocalOf;

namespace fs = std::filesystem;

class ExportApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return factory; }
    int32_t GetAutomationMode() override { return 1; }
    AppErrHand *GetErrorHandler() override { return errors; }
    DataModelFactory *factory = nullptr;
    AppErrHand *errors = nullptr;
};

// The flyer's keys and its project's name in the demo database.
constexpr int32_t kFlyerVariant = 63, kFlyerProjectVariant = 110;
constexpr const char *kProject = "Autumn flyer";
// 3 mm of bleed on every side.
constexpr double kBleed = 3 * 72 / 25.4;

std::vector<std::string> Files(const std::string &folder, const std::string &extension) {
    std::vector<std::string> names;
    if (fs::is_directory(folder))
        for (const auto &entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ModAutomatOldExportTest : public automattest::AutomatModulesTest<ExportApp> {
protected:
    ModAutomatOldExportTest() : AutomatModulesTest("vesk-export-job") {}
    void SetUp() override {
        AutomatModulesTest::SetUp();
        if (HasFatalFailure())
            return;
        temp.emplace("TMPDIR", folder.Local("tmp"));
        fs::create_directories(folder.Local("tmp"));
        fs::create_directories(folder.Local("out"));
        psys::SetTickMillisecondsOverride(100000);
        hostsim::HostPrintCommands::Reset();
        hostsim::PdfStyleValues style;
        style.name = u"Demo print";
        style.bleedTop = style.bleedBottom = style.bleedLeft = style.bleedRight = kBleed;
        hostsim::PdfExport::AddStyle(style);
        ASSERT_TRUE(hostsim::HostPrintCommands::AddPreset(u"Demo PostScript"));
        automat = new CountingAutomat; // the module manager owns it
        automat->SetApp(&app);
        automat->GetSettings().Name = u"Auto-1";
        ASSERT_EQ(automat->OpenLogFile(), 0);
        // The four-page flyer: four spreads of one page, numbered from 1.
        doc = host.driver.NewDocument("flyer");
        ASSERT_NE(doc, nullptr);
        for (int i = 0; i < 3; ++i)
            ASSERT_NE(host.driver.AddSpread(doc, 1), kInvalidUID);
        ASSERT_EQ(IxPageUtils::SetFirstPageNumber(Doc(), 1), 0);
    }
    void TearDown() override {
        if (doc && host.driver.IsOpen(doc))
            host.driver.CloseDocument(doc);
        AutomatModulesTest::TearDown();
    }
    IxUIDRef Doc() const { return UIDRefToIxUIDRef(UIDRef(doc, doc->GetRootUID())); }
    // Job settings of the type with the output folder, the style, one file or per page, options.
    void Settings(int32_t key, int16_t type, const char *style, int32_t perPage, int32_t options,
                  const std::string &outFolder) {
        std::u16string windows;
        ASSERT_TRUE(psys::MapToWindowsPath(outFolder, windows));
        const std::string text = PMString(windows).GetUTF8String();
        Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jsepris, jself1i, jself2i, jself3i, jself4i, "
            "jsetf1c, jsetf2c, jsefnmc) VALUES (" +
            std::to_string(key) + ", 'Export " + std::to_string(key) + "', " + std::to_string(type) + ", '', 5, 0, " +
            std::to_string(perPage) + ", 0, " + std::to_string(options) + ", '" + style + "', '" + text + "', '')");
        ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0) << log.All();
    }
    // The flyer as the current job's open document.
    void Job(int16_t type, int32_t settings, int32_t flags = 0, int32_t pagination = 0) {
        automat->_aCurrJob.Clear();
        automat->_aCurrJob.aqukeyi = 7001;
        automat->_aCurrJob.aqujobs = type;
        automat->_aCurrJob.aqujsekeyi = settings;
        automat->_aCurrJob.aquflgi = flags;
        automat->_aCurrJob.aqulf2i = kFlyerProjectVariant;
        automat->_aCurrJob.aqulf3i = pagination;
        automat->_aCurrDocParam._nDvaKey = kFlyerVariant;
        automat->_aCurrJob.aqutf2c = u"collect-7001.txt";
        automat->_aCurrDoc = Doc();
    }
    std::string Project() const { return folder.Local("out/") + kProject; }
    // A local path as the plug-in writes it: a Windows path.
    static std::string Shown(const std::string &local) {
        std::u16string windows;
        EXPECT_TRUE(psys::MapToWindowsPath(local, windows)) << local;
        return PMString(windows).GetUTF8String();
    }
    // The dated automation log.
    std::string LogText() const { return automattest::LoggedUnder(folder.Local("data")); }
    std::string Detail(int32_t code) {
        ZTString text;
        EXPECT_EQ(errors->GetErrorText(code, text), 1) << "a detail text";
        return std::string(text.GetText());
    }
    // The code's own text, as the job row and the log show it before the detail.
    std::string Message(int32_t code) {
        ZTString message, detail;
        EXPECT_EQ(errors->GetMessage(code, message, &detail), 0);
        return std::string(message.GetText());
    }

    std::optional<testsupport::ScopedEnv> temp;
    CountingAutomat *automat = nullptr;
    storagetest::StorageHost host;
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxExportHost> exporter{IxExportHostSlot, InExportUtilsRoutines};
    IDataBase *doc = nullptr;
};

// The whole document through the execute step: one PDF of four pages, each the page with the
// style's bleed around it, in the project's folder; the log names the file and the style, and the
// close follows.
TEST_F(ModAutomatOldExportTest, TheWholeDocumentIsOnePdfWithTheStylesBleedInTheProjectFolder) {
    Settings(7101, 11, "Demo print", 0, 0, folder.Local("out"));
    Job(11, 7101);
    automat->ExecuteJob();
    EXPECT_EQ(automat->_nJobResult, 0) << LogText();
    const std::vector<std::string> pdfs = Files(Project(), ".pdf");
    ASSERT_EQ(pdfs.size(), 1u) << LogText();
    const std::string file = Project() + "/" + pdfs[0];
    EXPECT_EQ(testsupport::QpdfPageCount(file), 4);
    const int width = static_cast<int>(595 + 2 * kBleed + 0.5), height = static_cast<int>(842 + 2 * kBleed + 0.5);
    EXPECT_EQ(testsupport::PageSizes(file), (std::vector<std::pair<int, int>>(4, {width, height})));
    const std::string text = LogText();
    EXPECT_NE(text.find(" Create PDF file: "), std::string::npos);
    EXPECT_NE(text.find(pdfs[0]), std::string::npos);
    EXPECT_NE(text.find("  Used PDF setting: Demo print"), std::string::npos);
    EXPECT_TRUE(automat->sleeps.empty());
    ASSERT_GT(messages->GetQueuedCount(), 0);
    EXPECT_EQ(messages->GetQueuedId(messages->GetQueuedCount() - 1), 1094);
}

// A spread of two pages gives two PDF pages of the page's size, not one page as wide as the
// spread: the whole document is every page of its spreads.
TEST_F(ModAutomatOldExportTest, TheWholeDocumentHasOnePdfPageForEachPageOfASpreadOfTwo) {
    ASSERT_NE(host.driver.AddSpread(doc, 2), kInvalidUID);
    Settings(7102, 11, "Demo print", 0, 0, folder.Local("out"));
    Job(11, 7102);
    automat->ExecuteJob();
    EXPECT_EQ(automat->_nJobResult, 0) << LogText();
    const std::vector<std::string> pdfs = Files(Project(), ".pdf");
    ASSERT_EQ(pdfs.size(), 1u) << LogText();
    const int width = static_cast<int>(595 + 2 * kBleed + 0.5), height = static_cast<int>(842 + 2 * kBleed + 0.5);
    EXPECT_EQ(testsupport::PageSizes(Project() + "/" + pdfs[0]),
              (std::vector<std::pair<int, int>>(6, {width, height})));
}

// An element job's document goes out by spreads, with the element preset, into the project's
// "Elements" folder below "PDFRootDir": five spreads are five PDF pages, the last one as wide as
// its two pages; the name's slash does not make a folder.
TEST_F(ModAutomatOldExportTest, AnElementJobWritesEverySpreadWithTheElementPresetBelowTheRoot) {
    ASSERT_NE(host.driver.AddSpread(doc, 2), kInvalidUID);
    hostsim::PdfStyleValues element;
    element.name = u"Element PDF Settings";
    hostsim::PdfExport::AddStyle(element);
    automat->GetSettings().PDFRootDir = ZTWPath(ZTWStringFromUTF8(ZTString(folder.Local("pdf").c_str())), 4);
    Job(3, 0);
    automat->_aCurrJob.aqulf2i = 110;
    automat->_aCurrJob.aqutf2c = u"Pumpkins/big";
    automat->_aJobProKeyObj = proKeyObj(21300010, 110);
    automat->ExecuteJob();
    EXPECT_EQ(automat->_nJobResult, 0) << LogText();
    const std::string file = folder.Local("pdf") + "/Autumn flyer/Elements/Pumpkins_big.pdf";
    std::vector<std::pair<int, int>> sizes(4, {595, 842});
    sizes.emplace_back(1190, 842);
    EXPECT_EQ(testsupport::PageSizes(file), sizes) << LogText();
    EXPECT_NE(LogText().find("  Used PDF setting: Element PDF Settings"), std::string::npos) << LogText();
    ASSERT_GT(messages->GetQueuedCount(), 0);
    EXPECT_EQ(messages->GetQueuedId(messages->GetQueuedCount() - 1), 1094);
}

// Page by page: one PDF per page; the collect job's command file gets each page's folio from
// the pagination row (first page 12).
TEST_F(ModAutomatOldExportTest, PageByPageEachPageIsAFileAndTheCommandFileHasTheFolios) {
    Sql("INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags) VALUES (1100, 0, 7150, 12)");
    Settings(7102, 11, "Demo print", 1, 0, folder.Local("out"));
    Job(11, 7102, 0x20, 7150);
    ASSERT_EQ(automat->ExportPdfDocuments(), 0) << LogText();
    const std::vector<std::string> pdfs = Files(Project(), ".pdf");
    ASSERT_EQ(pdfs.size(), 4u) << LogText();
    for (const std::string &name : pdfs)
        EXPECT_EQ(testsupport::QpdfPageCount(Project() + "/" + name), 1) << name;
    const std::string lines = Bytes(folder.Local("out/AutomatCmds/collect-7001.txt"));
    for (const char *folio : {"12,12,", "13,13,", "14,14,", "15,15,"})
        EXPECT_NE(lines.find(folio), std::string::npos) << folio << " in " << lines;
    EXPECT_EQ(lines.find("ERROR"), std::string::npos) << lines;

    // Any other value of the per-page switch writes nothing.
    Settings(7103, 11, "Demo print", 2, 0, folder.Local("out2"));
    Job(11, 7103);
    EXPECT_EQ(automat->ExportPdfDocuments(), 0);
    EXPECT_TRUE(Files(folder.Local("out2/") + kProject, ".pdf").empty());

    // A pattern without a page part gives every page one name: nothing is written, not even the
    // first page, and the error names the pattern with the name.
    Settings(7104, 11, "Demo print", 1, 0, folder.Local("out3"));
    Sql("UPDATE jse SET jsefnmc = 'Flyer' WHERE jsekeyi = 7104");
    ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
    Job(11, 7104);
    const auto exports = [this] {
        const std::string text = LogText();
        size_t count = 0;
        for (size_t at = text.find("Create PDF file"); at != std::string::npos;
             at = text.find("Create PDF file", at + 1))
            ++count;
        return count;
    };
    const size_t before = exports();
    constexpr int32_t kOneNameForPages = 0x100061;
    EXPECT_EQ(automat->ExportPdfDocuments(), kOneNameForPages);
    EXPECT_EQ(Detail(kOneNameForPages), "\"Flyer\" (Flyer.pdf)");
    EXPECT_TRUE(Files(folder.Local("out3/") + kProject, ".pdf").empty());
    EXPECT_EQ(exports(), before) << LogText();
}

// "Local" (German "Lokal", the session's user-interface language) wins over "Global"; with every
// document variant the variant's name is one more folder, cleaned into one plain name (a name
// that climbs up stays inside the output folder).
TEST_F(ModAutomatOldExportTest, TheSubfoldersLocalGlobalAndTheVariantStayInsideTheOutputFolder) {
    const struct {
        int32_t options;
        bool allVariants;
        const char *variantName;
        const char *folder;
    } cases[] = {
        {0x2, false, nullptr, "Lokal"},
        {0x4, false, nullptr, "Global"},
        {0x6, false, nullptr, "Lokal"},
        {0x0, true, nullptr, "Autumn main"},
        {0x4, true, "../../escape", "Global/.._.._escape"},
    };
    int32_t key = 7110;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        if (c.variantName)
            Sql(std::string(
                    "INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (7160, 1100, "
                    "110, '") +
                c.variantName + "', 0)");
        const std::string out = folder.Local("sub" + std::to_string(key));
        Settings(++key, 11, "Demo print", 0, c.options, out);
        Job(11, key);
        automat->_bAllDocVariants = c.allVariants ? 1 : 0;
        if (c.variantName)
            automat->_aCurrDocParam._nDvaKey = 7160;
        ASSERT_EQ(automat->ExportPdfDocuments(), 0) << LogText();
        EXPECT_EQ(Files(out + "/" + kProject + "/" + c.folder, ".pdf").size(), 1u);

        size_t everywhere = 0;
        for (const auto &entry : fs::recursive_directory_iterator(folder.Path()))
            everywhere += entry.is_regular_file() && entry.path().extension() == ".pdf" &&
                          entry.path().string().rfind(out + "/", 0) != 0;
        EXPECT_EQ(everywhere, 0u) << "no PDF outside the job's output folder";
        fs::remove_all(out);
    }
}

// PostScript: printed into the job's own folder inside the temporary folder, copied into the
// output folder with its four pages, the temporary copy and the job's folder deleted; the log says
// both.
TEST_F(ModAutomatOldExportTest, PostScriptIsPrintedIntoTheTemporaryFolderAndCopiedIntoTheOutputFolder) {
    Settings(7120, 15, "Demo PostScript", 0, 0, folder.Local("out"));
    Job(15, 7120);
    automat->ExecuteJob();
    EXPECT_EQ(automat->_nJobResult, 0) << LogText();
    const std::vector<std::string> files = Files(Project(), ".ps");
    ASSERT_EQ(files.size(), 1u) << LogText();
    EXPECT_NE(Bytes(Project() + "/" + files[0]).find("%%Pages: 4"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(folder.Local("tmp"))) << "the temporary copy and the job's folder are gone";
    const std::string text = LogText();
    EXPECT_NE(text.find(" Create Postscript file: " + Shown(folder.Local("tmp/VeskPS-7001-0/" + files[0]))),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  Used Postscript setting: Demo PostScript"), std::string::npos);
    EXPECT_NE(text.find(" copied to "), std::string::npos);
    EXPECT_NE(text.find(" deleted"), std::string::npos);
    EXPECT_TRUE(automat->_sDistillerPdfNames.IsEmpty()) << "not the Distiller's customer";
}

// A later project variant appends to the earlier variants' file. When the merge fails, the
// earlier pages stay under the file's name and only this variant's export goes; a "_temp.pdf"
// left by an earlier run makes the append fail before anything is touched. After the last
// variant the transfer job is made either way.
TEST_F(ModAutomatOldExportTest, AFailedMergeKeepsTheEarlierVariantsPagesUnderTheFilesName) {
    Settings(7130, 11, "Demo print", 0, 0, folder.Local("out"));
    Job(11, 7130);
    automat->_bAllProjectVariants = 1;
    automat->_nDocCount = 3;
    automat->_nDocDone = 1;
    ASSERT_EQ(automat->ExportPdfDocuments(), 0) << LogText();
    const std::vector<std::string> first = Files(Project(), ".pdf");
    ASSERT_EQ(first.size(), 1u);
    const std::string file = Project() + "/" + first[0];
    // The earlier variants' file: two pages of another size.
    testsupport::WritePdf(file, {300, 400});
    const std::string earlier = Bytes(file);

    int32_t merges = 0;
    std::vector<std::string> transfers;
    automat->exportSeam.transferJob = [&](const ZTWPath &path) {
        transfers.push_back(LocalOf(path));
        return 0;
    };
    automat->exportSeam.merge = [&](const ZTWPathArr &sources, const ZTKeyArr &, const ZTWPath &, int32_t) {
        ++merges;
        EXPECT_EQ(sources.GetCount(), 2);
        return 0x70021;
    };
    automat->_nDocDone = 2;
    EXPECT_EQ(automat->ExportPdfDocuments(), 0x70021);
    EXPECT_EQ(merges, 1);
    EXPECT_EQ(Files(Project(), ".pdf"), first) << "no _temp.pdf, no _merge.pdf, no second file";
    EXPECT_EQ(Bytes(file), earlier);
    EXPECT_TRUE(transfers.empty()) << "not the last variant";

    // A merge that works: the merged file takes the name, the inputs go.
    automat->exportSeam.merge = [&](const ZTWPathArr &sources, const ZTKeyArr &counts, const ZTWPath &merged, int32_t) {
        std::vector<int> widths;
        for (int32_t i = 0; i < sources.GetCount(); ++i)
            for (int w : testsupport::PageWidths(LocalOf(sources.GetAt(i))))
                widths.push_back(w);
        EXPECT_EQ(counts.GetAt(0), 4);
        testsupport::WritePdf(LocalOf(merged), widths);
        return 0;
    };
    automat->_nDocDone = 3;
    EXPECT_EQ(automat->ExportPdfDocuments(), 0) << LogText();
    EXPECT_EQ(Files(Project(), ".pdf"), first);
    EXPECT_EQ(testsupport::QpdfPageCount(file), 6);
    EXPECT_EQ(transfers, std::vector<std::string>{file});

    // A "_temp.pdf" of an earlier run: the rename refuses, the file stays, the job fails naming it.
    testsupport::WritePdf(Project() + "/_temp.pdf", {100});
    const std::string merged = Bytes(file);
    transfers.clear();
    const int32_t refused = automat->ExportPdfDocuments();
    EXPECT_NE(refused, 0);
    EXPECT_EQ(Detail(refused), Shown(Project() + "/_temp.pdf")) << "the file in the way is named";
    EXPECT_EQ(Bytes(file), merged);
    EXPECT_EQ(testsupport::QpdfPageCount(Project() + "/_temp.pdf"), 1);
    EXPECT_EQ(transfers.size(), 1u) << "the last variant's transfer job whatever happened";
}

// A host export that reports success without a file, as a slow writer would.
inline std::function<void()> g_silentExport;
int32_t SilentPdf(const IxUIDRef &, const IxPdfExportSettings &) {
    if (g_silentExport)
        g_silentExport();
    return 0;
}
int32_t SilentPs(const IxUIDRef &, const IxPsExportSettings &) {
    if (g_silentExport)
        g_silentExport();
    return 0;
}

// One 3 s wait after an export: a file there at once needs none, one that comes during the wait
// is taken, one that never comes fails with the path as the error's detail.
TEST_F(ModAutomatOldExportTest, AnExportGetsOneWaitOfThreeSecondsForItsFile) {
    IxExportHost silent = InExportUtilsRoutines();
    silent.exportPdf = &SilentPdf;
    silent.exportPostScript = &SilentPs;
    testsupport::ScopedSlot<IxExportHost> slot(IxExportHostSlot, silent);
    enum When { kAtOnce, kDuringTheWait, kNever };
    const struct {
        bool pdf;
        When when;
        int32_t code;
        const char *text;
    } cases[] = {
        {true, kAtOnce, 0, ""},
        {true, kDuringTheWait, 0, ""},
        {true, kNever, 0x10004C, "A PDF file was not created: "},
        {false, kAtOnce, 0, ""},
        {false, kDuringTheWait, 0, ""},
        {false, kNever, 0x100052, "A Postscript file was not created: "},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.pdf ? "PDF " : "PostScript ") << c.when);
        const std::string target = folder.Local("wait" + std::to_string(++n) + (c.pdf ? ".pdf" : ".ps"));
        const auto write = [target] { std::ofstream(target) << "whole"; };
        g_silentExport = c.when == kAtOnce ? std::function<void()>(write) : nullptr;
        automat->sleeps.clear();
        automat->onSleep = [&](int32_t) {
            if (c.when == kDuringTheWait)
                write();
        };
        int32_t rc = 0;
        if (c.pdf) {
            IxPdfExportSettings params;
            static_cast<ZTWPath &>(params) = testsupport::PathOf(target);
            rc = automat->ExportDocumentPdf(Doc(), params, 1, nullptr);
        } else {
            IxPsExportSettings params;
            params.path = testsupport::PathOf(target);
            rc = automat->ExportDocumentPostScript(Doc(), params, 1);
        }
        EXPECT_EQ(rc, c.code);
        EXPECT_EQ(automat->sleeps, c.when == kAtOnce ? std::vector<int32_t>{} : std::vector<int32_t>{3});
        if (c.code) {
            EXPECT_NE(Detail(c.code).find("wait" + std::to_string(n)), std::string::npos) << Detail(c.code);
            EXPECT_EQ(Message(c.code), c.text);
        }
    }
    g_silentExport = nullptr;
}

// The merge's waits: a source missing in every pass fails after ten passes of at least 5 s
// (the third source never looked at); the merged file is waited for ten times and taken after
// the seventh wait.
TEST_F(ModAutomatOldExportTest, TheMergeWaitsTenPassesForItsSourcesAndTenTimesForTheMergedFile) {
    automat->GetSettings().VariantPDFMergeCheckInterval = 1;
    ZTWPathArr sources;
    ZTKeyArr counts;
    for (const char *name : {"a.pdf", "b.pdf", "c.pdf"}) {
        ASSERT_GE(sources.Add(testsupport::PathOf(folder.Local(name))), 0);
        ASSERT_EQ(counts.Add(1), 0);
    }
    testsupport::WritePdf(folder.Local("a.pdf"), {100});
    const ZTWPath merged = testsupport::PathOf(folder.Local("merged.pdf"));
    int32_t merges = 0;
    automat->exportSeam.merge = [&](const ZTWPathArr &, const ZTKeyArr &, const ZTWPath &, int32_t) {
        ++merges;
        return 0;
    };
    EXPECT_EQ(automat->WaitForPdfFile(sources, counts, merged, 1), 0x100053);
    EXPECT_EQ(automat->sleeps, std::vector<int32_t>(10, 5));
    EXPECT_EQ(merges, 0);
    EXPECT_NE(Detail(0x100053).find("b.pdf"), std::string::npos);
    EXPECT_EQ(Message(0x100053),
              "PDF documents could not be merged into a combined PDF document because a single document is missing: ");
    const std::string text = LogText();
    EXPECT_NE(text.find("b.pdf does not exist."), std::string::npos);
    EXPECT_EQ(text.find("c.pdf"), std::string::npos) << "the third file is never looked at";
    EXPECT_NE(text.find("    Sleep for 5 seconds and try again."), std::string::npos);

    testsupport::WritePdf(folder.Local("b.pdf"), {100});
    testsupport::WritePdf(folder.Local("c.pdf"), {100});
    const struct {
        int32_t appearsAt; // the wait after which the merged file is there; 0: never
        int32_t code;
        size_t waits;
    } cases[] = {{7, 0, 7}, {0, 0x7000D, 10}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.appearsAt);
        fs::remove(folder.Local("merged.pdf"));
        automat->sleeps.clear();
        automat->onSleep = [&](int32_t count) {
            if (count == c.appearsAt)
                testsupport::WritePdf(folder.Local("merged.pdf"), {100, 100, 100});
        };
        EXPECT_EQ(automat->WaitForPdfFile(sources, counts, merged, 1), c.code);
        EXPECT_EQ(automat->sleeps, std::vector<int32_t>(c.waits, 5));
    }
    EXPECT_EQ(merges, 2);
    EXPECT_NE(LogText().find("merged.pdf does definitely not exist."), std::string::npos);
}

// The put waits ten times 3 s for the local file; without a file manager nothing is waited for.
TEST_F(ModAutomatOldExportTest, APutWaitsTenTimesThreeSecondsForTheLocalFile) {
    const ZTWPath missing = testsupport::PathOf(folder.Local("never.jpg"));
    EXPECT_EQ(automat->PutFileWhenReady(nullptr, 1, 10, missing, 1, 0, 0, 0), VESKNGERR_VFS_CACHE_CONFIG);
    EXPECT_TRUE(automat->sleeps.empty());
    FileManager files; // never reached: the file does not come
    EXPECT_EQ(automat->PutFileWhenReady(&files, 1, 10, missing, 1, 0, 0, 0), 0x7000D);
    EXPECT_EQ(automat->sleeps, std::vector<int32_t>(10, 3));
    EXPECT_NE(Detail(0x7000D).find("never.jpg"), std::string::npos);
    EXPECT_NE(LogText().find(" does not exist yet. Waiting for 3 seconds."), std::string::npos);
}

// The merge component is the bridge on a configurator of its own: without a virtual machine its
// merge answers the bridge's code and no machine is started.
TEST_F(ModAutomatOldExportTest, TheMergeComponentIsTheBridgeOnItsOwnConfigurator) {
    psys::SetSettingOverride("JAVA_PATH", folder.Path());
    std::unique_ptr<mgrHost::IPDFCreator> merger = CreatePdfMergeComponent(u"4.13.1.226");
    ASSERT_NE(merger, nullptr);
    std::string error;
    EXPECT_EQ(merger->executeMergePdfFiles({folder.Local("a.pdf")}, folder.Local("m.pdf"), error), JniErr::NO_VM);
    EXPECT_FALSE(fs::exists(folder.Local("m.pdf")));
    psys::ClearSettingOverride("JAVA_PATH");
}

} // namespace mod_automat_old_export_test

namespace mod_automat_old_export_test {

// Jobs that write nothing and end well: no settings (the folder of "PDFRootDir" only), media jobs
// still open; a PostScript copy that fails ends the job and keeps the temporary file.
TEST_F(ModAutomatOldExportTest, JobsWithoutSettingsOrWithOpenMediaJobsWriteNothing) {
    automat->GetSettings().PDFRootDir = testsupport::PathOf(folder.Local("root"));
    fs::create_directories(folder.Local("root"));
    Job(11, 0);
    EXPECT_EQ(automat->ExportPdfDocuments(), 0) << LogText();
    Settings(7140, 11, "Demo print", 0, 0, folder.Local("out"));
    Job(11, 7140);
    automat->_nOpenMediaJobs = 2;
    EXPECT_EQ(automat->ExportPdfDocuments(), 0);
    automat->_nOpenMediaJobs = 0;
    size_t pdfs = 0;
    for (const auto &entry : fs::recursive_directory_iterator(folder.Path()))
        pdfs += entry.path().extension() == ".pdf";
    EXPECT_EQ(pdfs, 0u);

    // A folder holds the PostScript file's name in the output folder: the copy fails.
    Settings(7141, 15, "Demo PostScript", 0, 0, folder.Local("out"));
    Job(15, 7141);
    ASSERT_EQ(automat->ExportPostScript(), 0) << LogText();
    const std::vector<std::string> written = Files(Project(), ".ps");
    ASSERT_EQ(written.size(), 1u);
    fs::remove(Project() + "/" + written[0]);
    fs::create_directories(Project() + "/" + written[0] + "/inside");
    EXPECT_NE(automat->ExportPostScript(), 0);
    EXPECT_EQ(Files(folder.Local("tmp/VeskPS-7001-0"), ".ps"), written) << "the temporary file stays";
}

// A new name renames the exported file in its folder, with its log line; the same name does
// nothing.
TEST_F(ModAutomatOldExportTest, AnExportedPdfIsRenamedToANewNameOnly) {
    IxPdfExportSettings params;
    static_cast<ZTWPath &>(params) = testsupport::PathOf(folder.Local("first.pdf"));
    params.SetStyleName(u"Demo print");
    const ZTWString same(u"first.pdf"), other(u"second.pdf");
    EXPECT_EQ(automat->ExportDocumentPdf(Doc(), params, 1, &same), 0);
    EXPECT_TRUE(fs::exists(folder.Local("first.pdf")));
    EXPECT_EQ(LogText().find(" Rename PDF file "), std::string::npos);
    EXPECT_EQ(automat->ExportDocumentPdf(Doc(), params, 1, &other), 0);
    EXPECT_FALSE(fs::exists(folder.Local("first.pdf")));
    EXPECT_EQ(testsupport::QpdfPageCount(folder.Local("second.pdf")), 4);
    EXPECT_NE(LogText().find(" Rename PDF file \"first.pdf\" as \"second.pdf\""), std::string::npos);
    EXPECT_TRUE(automat->sleeps.empty());
}

} // namespace mod_automat_old_export_test

namespace mod_automat_old_export_test {

// A failed export of a job that delivers into a collect job: its command-file line carries the
// error instead of the path, and the job ends with the export's code.
TEST_F(ModAutomatOldExportTest, AFailedExportWritesAnErrorLineIntoTheCommandFile) {
    Settings(7150, 11, "Demo print", 0, 0, folder.Local("out"));
    Job(11, 7150, 0x20);
    hostsim::PdfExport::NextFault() = {0x1234, false};
    EXPECT_NE(automat->ExportPdfDocuments(), 0);
    const std::string lines = Bytes(folder.Local("out/AutomatCmds/collect-7001.txt"));
    EXPECT_NE(lines.find("1,4,ERROR:"), std::string::npos) << lines;
    EXPECT_EQ(lines.find(".pdf"), std::string::npos) << "no path after a failed export";
    EXPECT_TRUE(Files(Project(), ".pdf").empty());
}

} // namespace mod_automat_old_export_test

namespace mod_automat_old_export_test {

// The settings module with a temporary folder of its own.
class TempFolderSettings : public IxModule, public testsupport::ConfigModuleDouble {
public:
    TempFolderSettings() : IxModule(1013) {}
    ConfigData *GetConfigData() override { return &data; }
    ConfigData data;
};

// The settings' "TempDirectory" comes before the environment's temporary folder.
TEST_F(ModAutomatOldExportTest, PostScriptTakesTheSettingsTemporaryFolderFirst) {
    TempFolderSettings config;
    fs::create_directories(folder.Local("own-temp"));
    config.data.TempDirectory = testsupport::PathOf(folder.Local("own-temp"));
    Settings(7160, 15, "Demo PostScript", 0, 0, folder.Local("out"));
    Job(15, 7160);
    ASSERT_EQ(automat->ExportPostScript(), 0) << LogText();
    EXPECT_EQ(Files(Project(), ".ps").size(), 1u);
    const std::string text = LogText();
    const size_t copied = text.find(" copied to ");
    ASSERT_NE(copied, std::string::npos);
    EXPECT_NE(text.rfind("own-temp", copied), std::string::npos) << text;
    EXPECT_TRUE(fs::is_empty(folder.Local("own-temp")));
}

} // namespace mod_automat_old_export_test

namespace mod_automat_old_export_test {

// The central configuration of the customer whose Distiller makes PDF files of the PostScript.
class DistillerCustomer : public domaindoubles::Double<ICentralConfig> {
public:
    using Double::Double;
    int16_t GetCustomer() override { return 12; }
    int32_t IsCustomer(int16_t number) override { return number == 12 ? 1 : 0; }
};

// For the Distiller's customer the PostScript job notes the PDF name of every file it writes,
// joined by "/", once its Distiller folder is there.
TEST_F(ModAutomatOldExportTest, TheDistillersCustomerGetsThePdfNamesOfItsPostScriptFiles) {
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICentralConfig::kInterfaceId, new DistillerCustomer(factory)), 0);
    Settings(7170, 15, "Demo PostScript", 1, 0, folder.Local("out"));
    Job(15, 7170);
    EXPECT_EQ(automat->ExportPostScript(), 0x100006) << "no Distiller folder";
    fs::create_directories(folder.Local("distilled"));
    automat->GetSettings().PDFCreationDir = testsupport::PathOf(folder.Local("distilled"));
    ASSERT_EQ(automat->ExportPostScript(), 0) << LogText();
    const std::vector<std::string> files = Files(Project(), ".ps");
    ASSERT_EQ(files.size(), 4u);
    std::string want;
    for (const std::string &name : files)
        want += (want.empty() ? "" : "/") + name.substr(0, name.size() - 3) + ".pdf";
    EXPECT_EQ(PMString(std::u16string(automat->_sDistillerPdfNames.GetText(),
                                      static_cast<size_t>(automat->_sDistillerPdfNames.GetLength())))
                  .GetUTF8String(),
              want);
}

} // namespace mod_automat_old_export_test

namespace mod_automat_old_export_test {

// Page by page over every project variant: each page of a later variant is appended to the file
// of its own page (one page each), and after the last variant each page's file gets its transfer
// job.
TEST_F(ModAutomatOldExportTest, PageByPageEachLaterVariantsPageJoinsTheFileOfItsPage) {
    Settings(7180, 11, "Demo print", 1, 0, folder.Local("out"));
    Job(11, 7180);
    automat->_bAllProjectVariants = 1;
    automat->_nDocCount = 2;
    automat->_nDocDone = 1;
    ASSERT_EQ(automat->ExportPdfDocuments(), 0) << LogText();
    const std::vector<std::string> pages = Files(Project(), ".pdf");
    ASSERT_EQ(pages.size(), 4u);
    std::vector<std::vector<int32_t>> counts;
    std::vector<std::string> transfers;
    automat->exportSeam.merge = [&](const ZTWPathArr &sources, const ZTKeyArr &pageCounts, const ZTWPath &merged,
                                    int32_t) {
        std::vector<int> widths;
        for (int32_t i = 0; i < sources.GetCount(); ++i)
            for (int w : testsupport::PageWidths(LocalOf(sources.GetAt(i))))
                widths.push_back(w);
        counts.push_back({pageCounts.GetAt(0), pageCounts.GetAt(1)});
        testsupport::WritePdf(LocalOf(merged), widths);
        return 0;
    };
    automat->exportSeam.transferJob = [&](const ZTWPath &path) {
        transfers.push_back(fs::path(LocalOf(path)).filename().string());
        return 0;
    };
    automat->_nDocDone = 2;
    ASSERT_EQ(automat->ExportPdfDocuments(), 0) << LogText();
    EXPECT_EQ(Files(Project(), ".pdf"), pages);
    for (const std::string &name : pages)
        EXPECT_EQ(testsupport::QpdfPageCount(Project() + "/" + name), 2) << name;
    EXPECT_EQ(counts, std::vector<std::vector<int32_t>>(4, {1, 1}));
    EXPECT_EQ(transfers, pages);
}

} // namespace mod_automat_old_export_test

namespace mod_automat_old_export_test {

// A raw proof's page header is the component template of the document's template document named
// "Header for page generation", for the document's project-variant type or any: its stored layout
// goes onto the first page at the page's corner, once; a document of another template or type
// gets nothing.
TEST_F(ModAutomatOldExportTest, ThePageHeaderTemplateIsPlacedAtTheCornerOfTheFirstPage) {
    // The host's layout objects come with the start-up table.
    struct Boot {
        Boot() { VeskStartup(); }
        ~Boot() { VeskShutdown(); }
    } boot;
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    constexpr int32_t kShopTemplate = 8400010, kNorth = 8400002, kSouth = 8400003, kHeader = 11770001;
    Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, "
        "kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES "
        "(11770001, 8400003, 8400010, 0, 0, 'Header for page generation', 1, 0, 0, 0, '', 1, 0, 0, 0, 1, 0, 0, '', "
        "'')");
    // The header's layout: one frame drawn 20 points in from a scratch page's corner, 300 x 40.
    IDataBase *scratch = host.driver.NewDocument("header");
    ASSERT_NE(scratch, nullptr);
    const UID scratchPage = host.driver.Pages(scratch, host.driver.Spreads(scratch)[0])[0];
    ZTRealPoint corner;
    ASSERT_EQ(InLayoutUtils::GetPageOrigin(storagetest::StorageHost::Handle(scratch, scratchPage), corner), 0);
    const IxUIDRefList drawn(storagetest::StorageHost::Handle(
        scratch, host.driver.TextFrame(scratch, host.driver.LayerOf(scratch),
                                       PMRect(corner.x + 20, corner.y + 20, corner.x + 320, corner.y + 60))));
    IxLayObj layout;
    ASSERT_NE(layout.GetData(), nullptr);
    ASSERT_EQ(IxLayObjUtils::GetLayObj(drawn, layout, 1, 0, nullptr, nullptr), 0);
    ZTBinary bytes;
    ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*layout.GetData(), bytes), 0);
    std::string hex;
    for (uint32_t i = 0; i < bytes.GetSize(); ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", bytes.GetData()[i]);
        hex += pair;
    }
    Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (11770001, 1, 8400003, X'" + hex + "')");
    host.driver.CloseDocument(scratch);
    // The template document read-only, as a document's load takes it.
    DocTemplate *shop = nullptr;
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kShopTemplate), 0, nullptr, &shop), 0) << log.All();
    ASSERT_NE(ClientCompTemplateMgr(factory).GetCompTemplate(kypKeyObj(kHeader, kSouth), 0, 0), nullptr);

    const auto Items = [this] {
        std::vector<PMRect> out;
        for (UID spread : hostsim::HostLayout::GetSpreads(doc))
            for (UID layer : hostsim::HostLayout::GetSpreadLayers(doc, spread))
                for (UID item : hostsim::HostLayout::GetChildren(doc, layer))
                    out.push_back(hostsim::HostLayout::GetPasteboardBounds(doc, item));
        return out;
    };
    ASSERT_EQ(Items().size(), 0u);
    EXPECT_EQ(automat->PlacePageHeader(Doc(), vgbKeyObj(kShopTemplate), kvtKeyObj(kNorth)), 0);
    EXPECT_EQ(automat->PlacePageHeader(Doc(), vgbKeyObj(kShopTemplate + 1), kvtKeyObj(kSouth)), 0);
    EXPECT_EQ(Items().size(), 0u) << "another type's or template's document has no header";

    EXPECT_EQ(automat->PlacePageHeader(Doc(), vgbKeyObj(kShopTemplate), kvtKeyObj(kSouth)), 0) << log.All();
    const std::vector<PMRect> items = Items();
    ASSERT_EQ(items.size(), 1u);
    const UID firstPage = host.driver.Pages(doc, host.driver.Spreads(doc)[0])[0];
    ZTRealPoint origin;
    ASSERT_EQ(InLayoutUtils::GetPageOrigin(storagetest::StorageHost::Handle(doc, firstPage), origin), 0);
    EXPECT_DOUBLE_EQ(items[0].Left(), origin.x);
    EXPECT_DOUBLE_EQ(items[0].Top(), origin.y);
    EXPECT_DOUBLE_EQ(items[0].Width(), 300);
    EXPECT_DOUBLE_EQ(items[0].Height(), 40);
}

} // namespace mod_automat_old_export_test

namespace mod_automat_old_export_test {

// A file name or an output folder that no path can hold fails the job with the path as the
// error's detail, before anything is written, moved or renamed: the project's folder with an
// earlier job's PDF stays as it was (never a file of the folder's name, nor a folder moved aside
// as ".previous"), and a later job into that folder still finds it.
TEST_F(ModAutomatOldExportTest, APathThatCannotBeFormedFailsTheJobAndMovesNothing) {
    fs::create_directories(Project());
    std::ofstream(Project() + "/earlier.pdf") << "%PDF-1.4 earlier";
    const std::string longName(300, 'n');
    const std::string longFolder = folder.Local("out") + "/" + std::string(10000, 'f');
    const struct {
        const char *what;
        int16_t type;
        std::string out;
        const char *pattern;
        std::string named; // in the detail
    } cases[] = {
        {"PDF, a name of 300 characters", 11, folder.Local("out"), longName.c_str(),
         Shown(Project()) + "\\" + longName + ".pdf"},
        {"PostScript, a name of 300 characters", 15, folder.Local("out"), longName.c_str(),
         Shown(Project()) + "\\" + longName + ".ps"},
        {"PDF, an output folder of 10,000 characters", 11, longFolder, "", Shown(longFolder)},
    };
    int32_t key = 7190;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ++key;
        Settings(key, c.type, c.type == 11 ? "Demo print" : "Demo PostScript", 0, 0, c.out);
        Sql("UPDATE jse SET jsefnmc = '" + std::string(c.pattern) + "' WHERE jsekeyi = " + std::to_string(key));
        ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
        Job(c.type, key);
        EXPECT_EQ(c.type == 11 ? automat->ExportPdfDocuments() : automat->ExportPostScript(), ZTErr::FILE_INVALID)
            << LogText();
        EXPECT_EQ(Detail(ZTErr::FILE_INVALID), c.named);
        EXPECT_TRUE(fs::is_directory(Project()));
        EXPECT_EQ(Bytes(Project() + "/earlier.pdf"), "%PDF-1.4 earlier");
        EXPECT_EQ(Files(Project(), ".pdf"), std::vector<std::string>{"earlier.pdf"});
        std::vector<std::string> out;
        for (const auto &entry : fs::directory_iterator(folder.Local("out")))
            out.push_back(entry.path().filename().string());
        EXPECT_EQ(out, std::vector<std::string>{kProject}) << "nothing moved aside, nothing new";
        EXPECT_TRUE(fs::is_empty(folder.Local("tmp"))) << "no temporary file, no folder of the job left";
    }
    // The next job into the folder writes its file beside the earlier one.
    Settings(7199, 11, "Demo print", 0, 0, folder.Local("out"));
    Job(11, 7199);
    ASSERT_EQ(automat->ExportPdfDocuments(), 0) << LogText();
    EXPECT_EQ(Files(Project(), ".pdf").size(), 2u);
    EXPECT_EQ(Bytes(Project() + "/earlier.pdf"), "%PDF-1.4 earlier");
}

// A PostScript job prints into a folder of its own, made only when no other job (of this host or
// of another on the machine) has it: with the first name taken, the job takes the next one and
// leaves the other job's file alone; its own folder goes once the file is copied.
TEST_F(ModAutomatOldExportTest, APostScriptJobPrintsIntoATemporaryFolderNoOtherJobHas) {
    const std::string other = folder.Local("tmp/VeskPS-7001-0");
    fs::create_directories(other);
    Settings(7185, 15, "Demo PostScript", 0, 0, folder.Local("out"));
    Job(15, 7185);
    // The other job prints a file of this job's name at this moment.
    ASSERT_EQ(automat->ExportPostScript(), 0) << LogText();
    const std::vector<std::string> files = Files(Project(), ".ps");
    ASSERT_EQ(files.size(), 1u);
    std::ofstream(other + "/" + files[0]) << "%!PS the other job's";
    fs::remove(Project() + "/" + files[0]);
    ASSERT_EQ(automat->ExportPostScript(), 0) << LogText();
    EXPECT_EQ(Bytes(other + "/" + files[0]), "%!PS the other job's");
    EXPECT_NE(Bytes(Project() + "/" + files[0]).find("%%Pages: 4"), std::string::npos);
    EXPECT_NE(LogText().find(" Create Postscript file: " + Shown(folder.Local("tmp/VeskPS-7001-1/" + files[0]))),
              std::string::npos)
        << LogText();
    EXPECT_FALSE(fs::exists(folder.Local("tmp/VeskPS-7001-1")));
    std::vector<std::string> left;
    for (const auto &entry : fs::directory_iterator(folder.Local("tmp")))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"VeskPS-7001-0"});
}

} // namespace mod_automat_old_export_test
