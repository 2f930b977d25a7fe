// Where the automation writes, on a copy of the demo database: the folder of an exported document
// below the job's output folder (project, type subfolder, project variant), the file names from the
// settings' pattern or the page texts, element PDFs, and the lines of a collecting job's command
// file. Names from the database never lead out of the output folder.
#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/file/ZTWFileCache.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dokData.h"
#include "datamodel/pagData.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "modules/automation/AutomatJobCodes.h"
#include "modules/automation/ModAutomatOld.h"
#include "modules/automation/TranslationFieldCollector.h"
#include "datamodel/fdfData.h"
#include "managers/objects/FieldDef.h"
#include "host/values/records/PlhMark.h"
#include "managers/objects/plhData.h"
#include "ix/objects/IxUIDRef.h"
#include "base/core/container/ZTKey64Arr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include "tests/modules/automation/AutomatTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace mod_automat_old_output_paths_test {

using automattest::Utf8;

namespace fs = std::filesystem;
using testsupport::U;

class PathsApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return factory; }
    int32_t GetAutomationMode() override { return 1; }
    AppErrHand *GetErrorHandler() override { return errors; }
    ZTWFileCache *GetFileCache() override { return cache; }
    DataModelFactory *factory = nullptr;
    AppErrHand *errors = nullptr;
    ZTWFileCache *cache = nullptr;
};

ZTWString Wide(const std::string &ascii) {
    return ZTStringToWide(ascii.c_str(), ZTCodePageWestern);
}

ZTWPath SlashPath(const std::string &text) {
    return ZTWPath(Wide(text), 4);
}

std::string SlashText(const ZTWPath &path) {
    return Utf8(path.GetPathText(4));
}

class ModAutomatOldOutputPathsTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Ok());
        ASSERT_EQ(texts.LoadTextResources(), 0);
        errors = std::make_unique<AppErrHand>(&texts);
        app.factory = factory;
        app.errors = errors.get();
        data.emplace("XDG_DATA_HOME", folder.Local("data"));
        automat = std::make_unique<ModAutomatOld>();
        automat->SetApp(&app);
        automat->GetSettings().Name = u"Auto-1";
        out = folder.Local("out");
        fs::create_directories(out);
        automat->GetSettings().PDFRootDir = SlashPath(folder.Local("root"));
        ASSERT_EQ(cache.Setup(SlashPath(folder.Local("c/cache")), 100, 300), 0);
        app.cache = &cache;
    }
    void TearDown() override {
        automat.reset();
        errors.reset();
        EditorSession::TearDown();
    }
    // Job settings of a type with the output folder, the folder flags and the name pattern.
    void Settings(int32_t key, int16_t type, int32_t flags, const std::string &pattern,
                  const std::string &target = std::string()) {
        Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, "
            "jsetf2c, jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc, jsepacc, jsepasc) VALUES (" +
            std::to_string(key) + ", 'Paths " + std::to_string(key) + "', " + std::to_string(type) + ", '', 0, 0, " +
            std::to_string(flags) + ", 0, 'Press quality', '" + (target.empty() ? out : target) +
            "', '', '', 0, '', '" + pattern + "', '', '')");
        ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
    }
    void Job(int16_t type, int32_t settings, int32_t dva, int32_t kav) {
        automat->_aCurrJob.Clear();
        automat->_aCurrJob.aqukeyi = 41500900;
        automat->_aCurrJob.aqujobs = type;
        automat->_aCurrJob.aqujsekeyi = settings;
        automat->_aCurrJob.aqulf1i = dva;
        automat->_aCurrJob.aqulf2i = kav;
        automat->_aCurrDocParam._nDvaKey = dva;
    }
    std::string Below(const ZTWPath &path) {
        const std::string text = SlashText(path);
        return text.rfind(out, 0) == 0 ? text.substr(out.size()) : text;
    }
    std::string Read(const fs::path &path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    testsupport::TempFolder folder{"vesk-automat-paths"};
    AppTxtHand texts;
    std::unique_ptr<AppErrHand> errors;
    std::optional<testsupport::ScopedEnv> data;
    ZTWFileCache cache;
    PathsApp app;
    std::unique_ptr<ModAutomatOld> automat;
    std::string out;
};

TEST_F(ModAutomatOldOutputPathsTest, TheDocumentFolderHoldsProjectTypeAndVariantAsTheSettingsSay) {
    struct Case {
        const char *what;
        int32_t settings;
        int16_t type;
        int32_t flags;
        int32_t allProjectVariants;
        int32_t dva, kav;
        const char *expected; // below the output folder
        int32_t documentKav;  // of the row read
    } cases[] = {
        {"project and variant", 41500001, 11, 0, 0, 61, 100, "/Spring flyer/Base", 100},
        {"variants into one folder", 41500002, 11, 0x1, 0, 61, 100, "/Spring flyer", 100},
        {"projects into one folder keeps the variant", 41500003, 15, 0x2, 0, 61, 100, "/Base", 100},
        {"all project variants in one file", 41500004, 11, 0, 1, 61, 100, "/Spring flyer", 100},
        {"a project with one variant", 41500005, 11, 0, 0, 63, 110, "/Autumn flyer", 110},
        {"the head variant's document for the job's variant", 41500006, 11, 0, 0, 62, 102, "/Spring flyer/South", 100},
    };
    for (const Case &c : cases)
        Settings(c.settings, c.type, c.flags, "");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Job(c.type, c.settings, c.dva, c.kav);
        automat->_bAllProjectVariants = c.allProjectVariants;
        ZTWPath path;
        dokData document;
        ASSERT_EQ(automat->GetDocumentOutputFolder(path, document), 0);
        EXPECT_EQ(Below(path), c.expected);
        EXPECT_TRUE(fs::is_directory(SlashText(path)));
        EXPECT_EQ(document.dokkavkeyi, c.documentKav);
    }
}

TEST_F(ModAutomatOldOutputPathsTest, APageRangeJobKeepsTheGivenFolderAndAddsItsTypeFolder) {
    Settings(41500011, 20, 0, "");
    Job(20, 41500011, 61, 101);
    fs::create_directories(out + "/given");
    ZTWPath path = SlashPath(out + "/given");
    dokData document;
    // Document 1001 has no row of its own for the north variant and no equivalence: not found.
    EXPECT_NE(automat->GetDocumentOutputFolder(path, document), 0);
    Job(20, 41500011, 61, 100);
    path = SlashPath(out + "/given");
    ASSERT_EQ(automat->GetDocumentOutputFolder(path, document), 0);
    EXPECT_EQ(Below(path), "/given/Spring flyer/Page range/Base");
    // Without job settings the folder is the root of element PDFs, with nothing below it.
    Job(11, 0, 61, 100);
    ASSERT_EQ(automat->GetDocumentOutputFolder(path, document), 0);
    EXPECT_EQ(SlashText(path), folder.Local("root"));
    EXPECT_TRUE(fs::is_directory(folder.Local("root")));
}

TEST_F(ModAutomatOldOutputPathsTest, BadSettingsAndFoldersEndWithTheirCodes) {
    Settings(41500021, 11, 0, "", out + "/plain-file");
    std::ofstream(out + "/plain-file") << "x";
    ZTWPath path;
    dokData document;
    Job(11, 41500021, 61, 100);
    EXPECT_EQ(automat->GetDocumentOutputFolder(path, document), AutomatJobCodes::kErrPdfFolderNotSet);
    Job(11, 41500099, 61, 100);
    EXPECT_EQ(automat->GetDocumentOutputFolder(path, document), AutomatJobCodes::kErrInvalidSetting);
}

TEST_F(ModAutomatOldOutputPathsTest, DatabaseNamesAreCleanedAndNeverLeadOutOfTheOutputFolder) {
    Sql("UPDATE kat SET katbezc = 'Fr\xc3\xbchjahr/Sale:A' WHERE katkeyi = 10");
    Sql("UPDATE kav SET kavbezc = '../../x' WHERE kavkeyi = 100");
    Sql("UPDATE kav SET kavbezc = '..' WHERE kavkeyi = 101");
    Sql("UPDATE kav SET kavbezc = 'a/b' WHERE kavkeyi = 102");
    Settings(41500031, 11, 0, "");
    ZTWPath path;
    dokData document;
    Job(11, 41500031, 61, 100);
    ASSERT_EQ(automat->GetDocumentOutputFolder(path, document), 0);
    EXPECT_EQ(Below(path), "/Fruehjahr_Sale_A/.._.._x");
    Job(11, 41500031, 62, 102);
    ASSERT_EQ(automat->GetDocumentOutputFolder(path, document), 0);
    EXPECT_EQ(Below(path), "/Fruehjahr_Sale_A/a_b");
    // A variant named ".." is refused, and nothing is made above the project folder.
    Job(11, 41500031, 60, 101);
    EXPECT_EQ(automat->GetDocumentOutputFolder(path, document), ZTErr::NOT_ALLOWED_CHAR_IN_NAME);
    std::set<std::string> made;
    for (const auto &entry : fs::recursive_directory_iterator(fs::path(out).parent_path()))
        made.insert(fs::relative(entry.path(), fs::path(out).parent_path()).string());
    EXPECT_EQ(made, (std::set<std::string>{"c", "c/cache", "out", "out/Fruehjahr_Sale_A",
                                           "out/Fruehjahr_Sale_A/.._.._x", "out/Fruehjahr_Sale_A/a_b"}));
}

TEST_F(ModAutomatOldOutputPathsTest, FileNamesComeFromThePatternOrThePages) {
    struct Case {
        const char *what;
        int16_t type;
        const char *pattern; // nullptr: no job settings
        int32_t first, last;
        int16_t folio;
        const char *prefix, *position;
        int32_t extension;
        const char16_t *expected;
    } cases[] = {
        {"pattern with the PDF extension", 11, "Catalogue", 1, 4, 0, "", "", 1, u"Catalogue.pdf"},
        {"pattern with the PostScript extension", 15, "Catalogue", 1, 4, 0, "", "", 1, u"Catalogue.ps"},
        // The page texts in the session's language, German: "AS" for the working pages.
        {"working pages with the extension", 11, nullptr, 12, 15, 0, "", "", 1, u"AS12-15.pdf"},
        {"working pages without it", 11, nullptr, 12, 15, 0, "", "", 0, u"AS 12-15"},
        {"one working page", 11, nullptr, 7, 7, 0, "", "", 1, u"AS7.pdf"},
        {"folios of the pagination row", 11, nullptr, 1, 2, 3, "S", "a", 0, u"FS3-4a"},
        {"one folio with the extension", 11, nullptr, 5, 5, 9, "S", "", 1, u"FS9.pdf"},
        {"separators in the pattern", 11, "A/B:C", 1, 4, 0, "", "", 0, u"A_B_C"},
        {"controls of the pattern go as from a folder", 11, "Winter\r\nflyer\x1b[2J\x7f", 1, 4, 0, "", "", 1,
         u"Winterflyer[2J.pdf"},
        {"the first .pdf becomes .ps", 15, "x.pdf.pdf", 1, 4, 0, "", "", 1, u"x.ps.pdf.ps"},
        {"a pattern that is a step up gives the pages", 11, "..", 1, 4, 0, "", "", 0, u"AS 1-4"},
        {"an empty pattern gives the pages", 11, "", 2, 3, 0, "", "", 1, u"AS2-3.pdf"},
    };
    int32_t key = 41500040;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int32_t settings = 0;
        if (c.pattern) {
            settings = ++key;
            Settings(settings, c.type, 0, c.pattern);
        }
        Job(c.type, settings, 61, 100);
        dokData document;
        document.doksnei = c.first;
        document.doksnli = c.last;
        document.dokkatkeyi = 10;
        document.dokkavkeyi = 100;
        pagData pagination;
        pagination.pagpags = c.folio;
        pagination.pagprec = Wide(c.prefix);
        pagination.pagposc = Wide(c.position);
        EXPECT_EQ(U(automat->BuildOutputFileName(document, pagination, c.extension)), std::u16string(c.expected));
    }
}

TEST_F(ModAutomatOldOutputPathsTest, VariantsInOneFolderPutTheVariantNameInFront) {
    Settings(41500061, 11, 0x1, "Catalogue");
    Settings(41500062, 15, 0x1, "Catalogue");
    dokData document;
    document.doksnei = 1;
    document.doksnli = 2;
    document.dokkatkeyi = 10;
    document.dokkavkeyi = 101;
    pagData pagination;
    Job(11, 41500061, 60, 101);
    EXPECT_EQ(U(automat->BuildOutputFileName(document, pagination, 1)), u"North_Catalogue.pdf");
    automat->_bAllProjectVariants = 1;
    EXPECT_EQ(U(automat->BuildOutputFileName(document, pagination, 1)), u"Catalogue.pdf");
    automat->_bAllProjectVariants = 0;
    Job(15, 41500062, 60, 101);
    EXPECT_EQ(U(automat->BuildOutputFileName(document, pagination, 1)), u"Catalogue.ps");
    // A project of one variant has no prefix.
    Job(11, 41500061, 63, 110);
    document.dokkatkeyi = 11;
    document.dokkavkeyi = 110;
    EXPECT_EQ(U(automat->BuildOutputFileName(document, pagination, 1)), u"Catalogue.pdf");
}

TEST_F(ModAutomatOldOutputPathsTest, ElementPdfsGoBelowTheRootByProjectTypeAndVariant) {
    struct Case {
        int16_t type;
        const char *text;
        const char *expected; // below the root
    } cases[] = {
        {3, "Sale, 50%", "/Spring flyer/Elements/Base/Sale_ 50%.pdf"},
        {4, "a;b.txt", "/Spring flyer/Text banner/Base/a_b.pdf"},
        {9, "../up.ps", "/Spring flyer/Base/.._up.pdf"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Job(c.type, 0, 0, 100);
        automat->_aCurrJob.aqutf2c = Wide(c.text);
        automat->_aJobProKeyObj = proKeyObj(2000, 100);
        ZTWPath path;
        ASSERT_EQ(automat->GetElementPdfPath(path), 0);
        EXPECT_EQ(SlashText(path), folder.Local("root") + c.expected);
    }
}

TEST_F(ModAutomatOldOutputPathsTest, ACollectingJobsPartsWriteTheirLinesAndTheLastRaisesItsPriority) {
    Settings(41500071, 11, 0, "");
    const auto queue = [&](int32_t key, int32_t lf4, int32_t flags, const char *file) {
        Sql("INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aquerrc, aqulf1i, "
            "aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aqutf1c, aqutf2c, aqutf3c, aquflgi, aqupris, aquwtci) "
            "VALUES (" +
            std::to_string(key) + ", 41500071, 11, NULL, 3, '2020-01-01 08:00:00', 0, NULL, 61, 100, 0, " +
            std::to_string(lf4) + ", 0, 0, 'EDITOR', '" + file + "', '', " + std::to_string(flags) + ", 4, 0)");
    };
    queue(41500800, 0, 0, "");                     // the collecting job
    queue(41500801, 41500800, 0x20, "../cmd.txt"); // its part-jobs
    queue(41500802, 41500800, 0x20, "../cmd.txt");
    Job(11, 41500071, 61, 100);
    automat->_aCurrJob.aquflgi = 0x20;
    automat->_aCurrJob.aqulf4i = 41500800;
    automat->_aCurrJob.aqutf2c = u"../cmd.txt";
    const ZTWPath pdf = SlashPath(out + "/Spring flyer/Inside.pdf");
    ASSERT_EQ(automat->WriteCommandFileLine(pdf, 3, 6, 0), 0);
    EXPECT_EQ(Text("SELECT aqupris FROM aqu WHERE aqukeyi = 41500800"), "4");
    // The last part-job: its line says the error, and the collecting job moves up.
    Sql("DELETE FROM aqu WHERE aqukeyi = 41500801");
    ASSERT_EQ(automat->WriteCommandFileLine(pdf, 12, 12, ZTErr::FILE_NOTFOUND), 0);
    EXPECT_EQ(Text("SELECT aqupris FROM aqu WHERE aqukeyi = 41500800"), "5");
    ZTString message;
    ZTDiscard(errors->GetMessage(ZTErr::FILE_NOTFOUND, message, nullptr), "always made");
    // The queue's file name stays one file inside the command folder, written as the system's
    // UTF-8 text files are.
    EXPECT_EQ(Read(out + "/AutomatCmds/.._cmd.txt"),
              std::string("\xEF\xBB\xBF") + "3,6," + out +
                  "/Spring flyer/Inside.pdf\r\n12,12,ERROR:" + Utf8(ZTStringToWide(message, 0)) + "\r\n");
    EXPECT_FALSE(fs::exists(out + "/cmd.txt"));
    // Without the collect flag nothing is written.
    automat->_aCurrJob.aquflgi = 0;
    ASSERT_EQ(automat->WriteCommandFileLine(pdf, 1, 1, 0), 0);
    const std::string lines = Read(out + "/AutomatCmds/.._cmd.txt");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);
}

// The type folders and the page and folio words of the names are the system's texts in the
// user's language: with other words for them every folder and name carries those words.
TEST_F(ModAutomatOldOutputPathsTest, TypeFoldersAndPageNamesTakeTheirWordsFromTheTexts) {
    automattest::ScopedWords words({{(6 << 16) | 389, u"Fol"},
                                    {(6 << 16) | 73, u"Pg"},
                                    {(6 << 16) | 1432, u"Pp%ld-%ld.pdf"},
                                    {(6 << 16) | 1433, u"Pp %ld-%ld"},
                                    {(6 << 16) | 1436, u"P%ld.pdf"},
                                    {(6 << 16) | 1437, u"P %ld"},
                                    {(6 << 16) | 1443, u"Banner"},
                                    {(6 << 16) | 1444, u"Artikel"},
                                    {(6 << 16) | 1445, u"Seitenbereich"}});
    Settings(41500012, 20, 0, "");
    Job(20, 41500012, 61, 100);
    fs::create_directories(out + "/given");
    ZTWPath path = SlashPath(out + "/given");
    dokData document;
    EXPECT_EQ(automat->GetDocumentOutputFolder(path, document), 0);
    EXPECT_EQ(Below(path), "/given/Spring flyer/Seitenbereich/Base");
    for (const auto &[type, expected] : {std::pair<int16_t, const char *>{3, "/Spring flyer/Artikel/Base/x.pdf"},
                                         {4, "/Spring flyer/Banner/Base/x.pdf"}}) {
        Job(type, 0, 0, 100);
        automat->_aCurrJob.aqutf2c = Wide("x");
        automat->_aJobProKeyObj = proKeyObj(2000, 100);
        EXPECT_EQ(automat->GetElementPdfPath(path), 0);
        EXPECT_EQ(SlashText(path), folder.Local("root") + expected);
    }
    Job(11, 0, 61, 100);
    struct Case {
        int32_t first, last, extension;
        int16_t folio;
        const char16_t *expected;
    } cases[] = {{12, 15, 1, 0, u"Pp12-15.pdf"},
                 {12, 15, 0, 0, u"Pp 12-15"},
                 {7, 7, 1, 0, u"P7.pdf"},
                 {7, 7, 0, 0, u"P 7"},
                 {1, 2, 0, 3, u"FolS3-4"}};
    for (const Case &c : cases) {
        document.doksnei = c.first;
        document.doksnli = c.last;
        pagData pagination;
        pagination.pagpags = c.folio;
        pagination.pagprec = Wide("S");
        EXPECT_EQ(U(automat->BuildOutputFileName(document, pagination, c.extension)), std::u16string(c.expected));
    }
    Job(8, 0, 61, 100);
    automat->_aCurrJob.aquflgi = 0x10;
    automat->_aCurrDocParam._nFirstPage = automat->_aCurrDocParam._nLastPage = 7;
    EXPECT_EQ(automat->GetRawProofPdfPath(path, 0, 0), 0);
    EXPECT_EQ(SlashText(path), folder.Local("c/cache") + "/Pg7.pdf");
}

TEST_F(ModAutomatOldOutputPathsTest, TheRawProofGoesIntoTheCacheRootUnderACleanedName) {
    // Written into the name as it is, this one would name a file beside the cache root.
    Sql("UPDATE kav SET kavbezc = '/../../x' WHERE kavkeyi = 102");
    struct Case {
        const char *what;
        int32_t first, last, flags, kav;
        const char *expected; // below the cache root
    } cases[] = {
        // Named with the session's German word for the working pages.
        {"one page of an e-proof", 7, 7, 0x10, 0, "AS7.pdf"},
        {"pages of a variant", 3, 5, 0, 101, "AS3-5North_NM.pdf"},
        {"a variant named to climb out", 1, 1, 0, 102, "AS1_.._.._x_NM.pdf"},
    };
    const std::string root = folder.Local("c/cache");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Job(8, 0, 61, 100);
        automat->_aCurrJob.aquflgi = c.flags;
        automat->_aCurrDocParam._nFirstPage = c.first;
        automat->_aCurrDocParam._nLastPage = c.last;
        ZTWPath path;
        ASSERT_EQ(automat->GetRawProofPdfPath(path, c.kav, 0), 0);
        EXPECT_EQ(SlashText(path), root + "/" + c.expected);
    }
    // Prepared: an earlier proof of that name goes, a file of the raw name above the cache stays.
    std::ofstream(root + "/AS1_.._.._x_NM.pdf") << "old";
    std::ofstream(folder.Local("c/x_NM.pdf")) << "keep";
    ZTWPath path;
    ASSERT_EQ(automat->GetRawProofPdfPath(path, 102, 1), 0);
    EXPECT_FALSE(fs::exists(root + "/AS1_.._.._x_NM.pdf"));
    EXPECT_TRUE(fs::exists(folder.Local("c/x_NM.pdf")));
    // A variant that cannot be read: its code, and the folder alone.
    EXPECT_NE(automat->GetRawProofPdfPath(path, 4150999, 0), 0);
    EXPECT_EQ(SlashText(path), root);
}

TEST_F(ModAutomatOldOutputPathsTest, OnlyTheDistillerCustomerNeedsTheDistillerFolder) {
    automat->GetSettings().PDFCreationDir = SlashPath(folder.Local("distilled"));
    // The demo's customer has no Distiller: a missing folder is no error.
    EXPECT_EQ(automat->CheckDistillerFolder(), 0);
    Sql("UPDATE cnf SET cnfvalc = 'Harnwold' WHERE cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    ASSERT_EQ(CentralConfig(factory).Load(), 0);
    ASSERT_EQ(CentralConfig(factory).GetCustomer(), 12);
    EXPECT_EQ(automat->CheckDistillerFolder(), AutomatJobCodes::kErrNoDistillerFolder);
    fs::create_directories(folder.Local("distilled"));
    EXPECT_EQ(automat->CheckDistillerFolder(), 0);
}

// A translation document is named by project, variant, first page and document file, cleaned
// as every output file name is; a name that leaves no room is refused.
TEST(TranslationDocumentNameTest, ProjectVariantPageAndFileGiveTheCleanedName) {
    ZTWString name;
    ASSERT_EQ(ModAutomatOld::BuildTranslationFileName(Wide("Spring/Summer 2024"), Wide("DE"), 1, 4711, name), 0);
    EXPECT_EQ(U(name), u"Spring_Summer_2024_DE_1_4711.dku");
    ASSERT_EQ(ModAutomatOld::BuildTranslationFileName(Wide("../up"), Wide("a:b"), 12, 7, name), 0);
    EXPECT_EQ(U(name), u"___up_a_b_12_7.dku");
}

// Only enabled text fields with both translation bits count as translatable.
TEST(TranslationFieldCollectorTest, OnlyEnabledTextFieldsWithBothBitsAreTranslatable) {
    struct Case {
        int16_t type;
        int32_t flags;
        bool translatable;
    } cases[] = {{1, 0x84, true},  {1, 0x2C4, true}, {1, 0x85, false}, {1, 0x04, false},
                 {1, 0x80, false}, {2, 0x84, false}, {0, 0x84, false}};
    for (const Case &c : cases) {
        fdfData row;
        row.fdftyps = c.type;
        row.fdfflgi = c.flags;
        EXPECT_EQ(TranslationFieldCollector::IsTranslatable(FieldDef(nullptr, row, 1)), c.translatable)
            << c.type << " " << c.flags;
    }
}

// The definitions behind the marks of the autumn flyer: its element's type marks the first free
// field and the name for translation, the second free field only half; a field type's own field
// is described by its row; a document field letter outside "a" to "j" names nothing.
TEST_F(ModAutomatOldOutputPathsTest, AMarksFieldDefinitionComesFromItsElementsType) {
    Sql("UPDATE pro SET proetykeyi = 50 WHERE prokeyi = 21300010");
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos) "
        "VALUES "
        "(50, 2, 'provf1c', 0, 'Claim', 1, 132, 40, 0), (50, 2, 'provf2c', 0, 'Origin', 1, 4, 40, 0), "
        "(50, 2, 'probezc', 0, 'Name', 1, 132, 40, 0)");
    // The field type "Origin" is translated, "Colour" is not.
    Sql("UPDATE fty SET ftyflgi = 132 WHERE ftykeyi = 7700031");
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(610)), 0);
    Document *document = DocumentMgr(factory).FindDocument(dvfKeyObj(610));
    ASSERT_NE(document, nullptr);
    TranslationFieldCollector collector(&app);
    struct Case {
        char kind, letter;
        int32_t object;
        bool translatable;
    } cases[] = {{'0', 'K', 21300010, true},  {'0', 'C', 21300010, true}, {'0', 'L', 21300010, false},
                 {'0', 'M', 21300010, false}, {'0', 'K', 0, false},       {'6', 'k', 0, false},
                 {'A', 'A', 7700031, true},   {'A', 'A', 7700030, false}, {'A', 'A', 7709999, false}};
    for (const Case &c : cases) {
        PlhMark mark(c.kind, c.letter);
        mark.ftykeyi = c.kind == 'A' ? c.object : 0;
        FieldDef definition(nullptr);
        collector.GetFieldDef(document, c.object, mark, definition);
        EXPECT_EQ(TranslationFieldCollector::IsTranslatable(definition), c.translatable)
            << c.kind << c.letter << " " << c.object;
    }
}

// An element mark that names its element is listed for that element, also outside a component's
// frame; a mark without one takes the element of the component whose frame holds it (none here).
TEST_F(ModAutomatOldOutputPathsTest, AnElementMarkIsListedForTheElementItNames) {
    Sql("UPDATE pro SET proetykeyi = 50 WHERE prokeyi = 21300010");
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos) "
        "VALUES "
        "(50, 2, 'provf1c', 0, 'Claim', 1, 132, 40, 0)");
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(610)), 0);
    Document *document = DocumentMgr(factory).FindDocument(dvfKeyObj(610));
    ASSERT_NE(document, nullptr);
    TranslationFieldCollector collector(&app);
    PlhMark named('0', 'K');
    named.prokeyi = 21300010;
    ASSERT_EQ(collector.AddMark(IxUIDRef(), IxUIDRef(), IxUIDRef(), 0, 1, document, named), 0);
    ASSERT_EQ(collector.AddMark(IxUIDRef(), IxUIDRef(), IxUIDRef(), 0, 1, document, PlhMark('0', 'K')), 0);
    ZTKey64Arr pairs;
    ASSERT_EQ(collector.AppendPairs(pairs), 0);
    ASSERT_EQ(pairs.GetCount(), 2);
    EXPECT_EQ(pairs.GetAt(0), static_cast<int64_t>(MakePlhFieldId('0', 'K', named.GetFieldTypeKey())));
    EXPECT_EQ(pairs.GetAt(1), 21300010);
}

// A field met again for the same object is listed once, another field type's field again; a field
// not marked for translation and a mark that names no field not at all.
TEST_F(ModAutomatOldOutputPathsTest, EachTranslatableFieldIsListedOnceForEachObject) {
    Sql("UPDATE fty SET ftyflgi = 132 WHERE ftykeyi IN (7700031, 8000071)");
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(610)), 0);
    Document *document = DocumentMgr(factory).FindDocument(dvfKeyObj(610));
    ASSERT_NE(document, nullptr);
    TranslationFieldCollector collector(&app);
    for (const int32_t type : {7700031, 7700030, 7700031, 8000071, 7700031}) {
        PlhMark mark('A', 'A');
        mark.ftykeyi = type;
        ASSERT_EQ(collector.AddMark(IxUIDRef(), IxUIDRef(), IxUIDRef(), 0, 1, document, mark), 0);
    }
    // A document-field letter beyond "j" names no field.
    ASSERT_EQ(collector.AddMark(IxUIDRef(), IxUIDRef(), IxUIDRef(), 0, 1, document, PlhMark('6', 'k')), 0);
    ZTKey64Arr pairs;
    ASSERT_EQ(collector.AppendPairs(pairs), 0);
    ASSERT_EQ(pairs.GetCount(), 4);
    EXPECT_EQ(pairs.GetAt(0), static_cast<int64_t>(MakePlhFieldId('A', 'A', 7700031)));
    EXPECT_EQ(pairs.GetAt(1), 7700031);
    EXPECT_EQ(pairs.GetAt(2), static_cast<int64_t>(MakePlhFieldId('A', 'A', 8000071)));
    EXPECT_EQ(pairs.GetAt(3), 8000071);
}

// The project-type kinds: "K" to "T" name the ten fields of their list ("E" the five page fields),
// and the project's thirteenth field "W", its import name, counts only in the edition that has it.
TEST_F(ModAutomatOldOutputPathsTest, AProjectTypeMarksLetterNamesTheFieldOfItsList) {
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos) "
        "SELECT katktykeyi, 0, f.name, 0, f.name, 1, 132, 40, 0 FROM kat, (SELECT 'katpf1c' AS name UNION SELECT "
        "'katpf10c' UNION SELECT 'kavvf1c' UNION SELECT 'dpgvf5c' UNION SELECT 'kvtvf2c' UNION SELECT 'katinac') f "
        "WHERE katkeyi = 11");
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(610)), 0);
    Document *document = DocumentMgr(factory).FindDocument(dvfKeyObj(610));
    ASSERT_NE(document, nullptr);
    TranslationFieldCollector collector(&app);
    const auto translatable = [&](char kind, char letter) {
        FieldDef definition(nullptr);
        collector.GetFieldDef(document, 0, PlhMark(kind, letter), definition);
        return TranslationFieldCollector::IsTranslatable(definition);
    };
    struct Case {
        char kind, letter;
        bool translatable;
    } cases[] = {{'D', 'K', true}, {'D', 'T', true},  {'D', 'L', false}, {'D', 'U', false},
                 {'C', 'K', true}, {'C', 'L', false}, {'E', 'O', true},  {'E', 'P', false},
                 {'F', 'L', true}, {'F', 'K', false}, {'D', 'W', false}};
    for (const Case &c : cases)
        EXPECT_EQ(translatable(c.kind, c.letter), c.translatable) << c.kind << c.letter;
    Sql("UPDATE cnf SET cnfvalc = 'Ambrisk' WHERE cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(CentralConfig(factory).Load(), 0);
    ASSERT_EQ(CentralConfig(factory).GetCustomer(), 17);
    EXPECT_TRUE(translatable('D', 'W'));
    EXPECT_FALSE(translatable('C', 'W')) << "only the project has a thirteenth field";
}

} // namespace mod_automat_old_output_paths_test
