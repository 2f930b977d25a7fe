// Translation jobs on a copy of the demo database: one waiting job of type 5 per document whose
// catalogue has a variant of the original type, the original's job first; nothing written
// without configuration or server, nothing for a catalogue without such a variant.
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "modules/export/ExportCatalogTypes.h"
#include "modules/export/ExportNameRows.h"
#include "modules/export/ModExport.h"
#include "modules/export/PalExportParams.h"
#include "modules/export/ImageTypeModeData.h"
#include "tests/support/MemorySettings.h"
#include "tests/modules/export/ExportRunHostDouble.h"
#include "tests/modules/export/ExportTestTexts.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mod_export_translation_test {

using demosession::W;
using exporttest::Contains;
using exporttest::RunHostDouble;

class ModExportTranslationTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        auto owned = std::make_unique<RunHostDouble>(module);
        host = owned.get();
        module.SetRunHost(std::move(owned));
        module.SetDataModelFactory(factory);
        settings.mode = ExportSettings::kModeTranslation;
        // Catalogue 10's variant 102 is of type 5, its variants 100 and 101 of none.
        settings.originalVariant = 5;
        settings.configuration = 7300001;
        settings.transferServer = W("Translator one");
    }

    static DocParam Document(int32_t catalog, int32_t document, int32_t variant) {
        DocParam param;
        param._nAction = ModExport::kJobExport;
        param._nKatKey = catalog;
        param._nDokKey = document;
        param._nKavKey = variant;
        return param;
    }

    std::string Jobs() {
        return Text(
            "SELECT group_concat(row, ';') FROM (SELECT tsjtyps || ',' || tsjstas || ',' || tsjuntkeyi || ',' || "
            "tsjlf2i || ',' || tsjlf3i || ',' || tsjlf4i || ',' || tsjnlbc AS row FROM tsj "
            "WHERE tsjjdnc = 'Translator one' ORDER BY tsjkeyi)");
    }

    ModExport module;
    RunHostDouble *host = nullptr;
    ExportSettings settings;
};

TEST_F(ModExportTranslationTest, TheOriginalsJobComesFirst) {
    const std::vector<DocParam> queue = {Document(10, 501, 101), Document(10, 502, 102), Document(10, 503, 100),
                                         Document(11, 504, 110)};
    ASSERT_EQ(module.StartTranslationExport(queue, settings), 0) << log.All();
    EXPECT_EQ(Jobs(), "5,1,7300001,502,102,102,EDITOR;5,1,7300001,501,102,101,EDITOR;5,1,7300001,503,102,100,EDITOR");
    EXPECT_EQ(Text("SELECT count(*) FROM tsj WHERE tsjjdnc = 'Translator one' AND tsjcred IS NOT NULL AND "
                   "tsjcred = tsjstpd"),
              "3");
    EXPECT_EQ(host->alerts, std::vector<std::string>{"3 translation job(s) has/have been submitted."});
    EXPECT_FALSE(module.IsRunning());
    EXPECT_EQ(module.GetQueuedCount(), 0);

    // The alert is the text of the resources, the count in its place.
    exporttest::NamingTexts named;
    host->alerts.clear();
    ASSERT_EQ(module.StartTranslationExport({Document(10, 502, 102)}, settings), 0) << log.All();
    EXPECT_EQ(host->alerts, std::vector<std::string>{"[6:2663]1"});
}

TEST_F(ModExportTranslationTest, NothingIsWrittenWithoutWhatTheJobsNeed) {
    struct Case {
        const char *what;
        int32_t mode, configuration;
        const char *server;
        std::vector<DocParam> queue;
        int32_t expected;
    } cases[] = {
        {"no original variant", 1, 7300001, "Translator one", {Document(11, 504, 110)}, 0},
        {"no configuration", 1, 0, "Translator one", {Document(10, 502, 102)}, 0x100033},
        {"no server", 1, 7300001, "", {Document(10, 502, 102)}, 0x100033},
        {"print mode", 0, 7300001, "Translator one", {Document(10, 502, 102)}, 0},
        {"no documents", 1, 7300001, "Translator one", {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        settings.mode = c.mode;
        settings.configuration = c.configuration;
        settings.transferServer = W(c.server);
        EXPECT_EQ(module.StartTranslationExport(c.queue, settings), c.expected);
        EXPECT_EQ(Jobs(), "");
        EXPECT_TRUE(host->alerts.empty());
    }
}

TEST_F(ModExportTranslationTest, TheConfigurationIsReadAtLogin) {
    // Nothing stored: the log is cleared, no pattern, no file-server folder.
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(module.GetClearLogFile(), 1);
    EXPECT_TRUE(module.GetFileNamePattern().IsEmpty());
    ZTWString vfs;
    EXPECT_FALSE(module.GetVfsExportFolder(vfs));

    ZTWConfig *central = nullptr;
    ASSERT_EQ(ClientCentralConfigMgr(factory).GetSection("VESK", central, 0), 0);
    ASSERT_NE(central, nullptr);
    central->SetSectionA("ImportExportXT", 0);
    ZTDiscard(central->SetLong(ZTWString(u"ClearLogFile"), 0), "read back below");
    ZTDiscard(central->SetString(ZTWString(u"PlaceholderString"), W("{Catalog}_{Page}")), "read back below");
    ZTDiscard(central->SetString(ZTWString(u"VFSExportFolder"), W("/vfs/export/")), "read back below");
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(module.GetClearLogFile(), 0);
    EXPECT_EQ(demosession::S(module.GetFileNamePattern()), "{Catalog}_{Page}");
    ASSERT_TRUE(module.GetVfsExportFolder(vfs));
    EXPECT_EQ(demosession::S(vfs), "/vfs/export/");
}

TEST_F(ModExportTranslationTest, NamesComeFromTheDocumentsRows) {
    // Document variant 62 of document 1000 (pages 1-2 in variant 101), pagination 70 on page 11,
    // chosen in catalogue 10's variant "North" of three.
    DocParam param;
    param._nKatKey = 10;
    param._nDvaKey = 62;
    param._nKavKey = 101;
    param._nContentKavKey = 101;
    param._nPavKey = 70;
    ExportNameData data;
    ASSERT_EQ(ExportReadNameRows(factory, param, data), 0) << log.All();
    EXPECT_EQ(data.firstPage, 1);
    EXPECT_EQ(data.lastPage, 2);
    EXPECT_EQ(data.folioPage, 11);
    EXPECT_EQ(demosession::S(data.documentVariantName), "Cover second layout");
    EXPECT_EQ(demosession::S(data.catalogName), "Spring flyer");
    EXPECT_EQ(demosession::S(data.catalogVariantName), "North");
    EXPECT_EQ(data.catalogVariantCount, 3);
    EXPECT_EQ(data.shortNames, 0);

    // Without pagination and with a document variant that is not there: no pages, no folio; the
    // catalogue still names the folder.
    param._nDvaKey = 99999;
    param._nPavKey = 0;
    ASSERT_EQ(ExportReadNameRows(factory, param, data), 0);
    EXPECT_EQ(data.firstPage, 0);
    EXPECT_EQ(data.folioPage, 0);
    EXPECT_TRUE(data.documentVariantName.IsEmpty());
    EXPECT_EQ(demosession::S(data.catalogName), "Spring flyer");

    param._nKatKey = 99999;
    EXPECT_NE(ExportReadNameRows(factory, param, data), 0);
}

TEST_F(ModExportTranslationTest, ARunNamesItsFoldersFromTheRows) {
    testsupport::TempFolder out("vesk-export-rows");
    ASSERT_TRUE(out.Ok());
    host->readRows = factory;
    DocParam param;
    param._nAction = ModExport::kJobExport;
    param._nKatKey = 10;
    param._nDvaKey = 62;
    param._nDvfKey = 603;
    param._nKavKey = 101;
    param._nContentKavKey = 101;
    param._nPavKey = 70;
    ExportSettings print;
    print.mode = ExportSettings::kModePrint;
    print.useFolio = 1;
    print.folder = ZTWPath(W(exporttest::WinPath(out.Path())), ZTWPath::PLATFORM_PATH_TYPE);
    BatchProp boxes;
    ASSERT_EQ(module.StartExport({param}, print, boxes), 0);
    for (int32_t tick = 0; tick < 20 && module.IsRunning(); ++tick)
        module.OnIdle();
    EXPECT_FALSE(module.IsRunning());
    EXPECT_TRUE(std::filesystem::exists(out.Local("Spring_flyer/Complete/North/F_11-12/F_11-12.indd")));
    EXPECT_TRUE(Contains(host->calls, "save F 11-12"));
    EXPECT_EQ(host->alerts, std::vector<std::string>{"The function was executed successfully."});
}

// A translation run keeps the chosen documents of one catalogue type: the others are found by
// their catalogue variant's catalogue, a variant that cannot be read is the answer.
TEST_F(ModExportTranslationTest, TheDocumentsOfAnotherCatalogueTypeAreFound) {
    // Variant files of the types 1, 7700001 and 24000001.
    const std::vector<ExportChosenDocument> chosen = {{602, 100}, {18900600, 18900200}, {24000600, 24000011}};
    const struct {
        int32_t catalogType;
        std::vector<size_t> others;
    } cases[] = {
        {7700001, {0, 2}},
        {1, {1, 2}},
        {99, {0, 1, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.catalogType);
        std::vector<size_t> others = {7};
        EXPECT_EQ(ExportDocumentsOfOtherType(factory, chosen, c.catalogType, others), 0) << log.All();
        EXPECT_EQ(others, c.others);
    }
    std::vector<size_t> others = {7};
    EXPECT_NE(ExportDocumentsOfOtherType(factory, {{602, 100}, {1, 999999}}, 1, others), 0);
    EXPECT_TRUE(others.empty()) << "nothing is dropped on a read error";
}

} // namespace mod_export_translation_test

namespace export_translation_test {

// The settings palette's original variants follow the dialog's catalogue; a catalogue that cannot
// be read leaves none offered and none chosen, not the last catalogue's.
class PalExportParamsCatalogTest : public demosession::EditorSession {};

TEST_F(PalExportParamsCatalogTest, ACatalogueThatCannotBeReadLeavesNoOriginalVariant) {
    PalExportParams palette;
    palette.SetDataModelFactory(factory);
    ASSERT_EQ(palette.SetCatalog(7700001, 0), 0) << log.All();
    const int32_t typed = palette.GetSettings().originalVariant;
    ASSERT_NE(typed, 0) << "the catalogue type's variant types";
    EXPECT_NE(palette.SetCatalog(7700001, 18999999), 0) << "no such catalogue";
    EXPECT_EQ(palette.GetSettings().originalVariant, 0);
}

// The image list's column layout is kept with the palette's settings and comes back with them.
TEST_F(PalExportParamsCatalogTest, TheImageListsColumnsComeBackWithTheSettings) {
    testsupport::MemorySettings settings;
    settings.SetSection(ZTWString(u"PalExportParams"));
    {
        PalExportParams palette;
        palette.SetDataModelFactory(factory);
        palette.CreateControls();
        ASSERT_NE(palette.GetImageTypeList(), nullptr);
        ASSERT_EQ(palette.GetImageTypeList()->Setup(LBArray2()), 0);
        palette.GetImageTypeList()->SetColumnWidth(ImageTypeModeData::kModeColumn, 77);
        palette.SaveSettings(settings);
    }
    PalExportParams again;
    again.SetDataModelFactory(factory);
    again.CreateControls();
    ASSERT_EQ(again.GetImageTypeList()->Setup(LBArray2()), 0);
    ASSERT_NE(again.GetImageTypeList()->GetColumnWidth(ImageTypeModeData::kModeColumn), 77);
    again.LoadSettings(settings);
    EXPECT_EQ(again.GetImageTypeList()->GetColumnWidth(ImageTypeModeData::kModeColumn), 77);
}

// The transfer servers are offered by name, each name once and sorted, with the server's key.
TEST_F(PalExportParamsCatalogTest, TransferServersAreOfferedByNameWithTheirKeys) {
    Sql("INSERT INTO tsc (tsckeyi, tsctyps, tscsnmc, tscreps) VALUES (7300020, 1, 'Nightly', 1);");
    Sql("INSERT INTO tsc (tsckeyi, tsctyps, tscsnmc, tscreps) VALUES (7300021, 1, '', 1);");
    PalExportParams palette;
    palette.SetDataModelFactory(factory);
    ASSERT_EQ(palette.FillTransferChoices(), 0) << log.All();
    const LBArray2 &servers = palette.GetServerChoices();
    std::vector<std::pair<std::string, int32_t>> offered;
    for (int32_t i = 0; i < servers.GetCount(); ++i)
        offered.emplace_back(demosession::S(*servers.GetTextAt(i)), servers.GetKeyAt(i));
    EXPECT_EQ(offered, (std::vector<std::pair<std::string, int32_t>>{{"Hourly", 7300012}, {"Nightly", 7300011}}));
}

} // namespace export_translation_test
