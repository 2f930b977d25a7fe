// The documents palette of the built plug-in in the headless host, with the administrator logged
// in to a copy of the demo database: the palette refreshed when shown, at the place its section
// keeps. Only what the host holds is looked at: the palette's widgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>
#include <string>
#include <thread>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

#include "app/ui/DlgError.h"
#include "app/ui/DlgTwoRadioButtons.h"
#include "base/core/stream/PtrReader.h"
#include "base/core/stream/PtrWriter.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTStruct.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "ix/storage/IxMarkType.h"
#include "platform/hostsim/model/documents/ItemShowLock.h"
#include "platform/hostsim/cmd/Alerts.h"
#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/sdk/IdleTask.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/documents/HostFrontView.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "platform/hostsim/model/documents/HostOutput.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IEvent.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/ui/CairoPort.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/HostOwnerActions.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/hostsim/ui/LayoutWindowViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "platform/sys/Clipboard.h"
#include "platform/sys/Clock.h"
#include "platform/sys/DdeClient.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"
#include "tests/modules/documents/SynchConfigXml.h"
#include "tests/plugin/host/ChooserDrag.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/DialogTexts.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/PostedMessageLog.h"
#include "tests/plugin/host/StoryMarkReader.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/PaletteDemoRows.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/PdfTools.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPng.h"
#include "tests/support/TestProfile.h"

namespace documents_palette_host_test {

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;
// The information line with the red kettle alone selected: its description.
constexpr const char *kRedKettleInfo =
    "Red kettle, 1200 x 800 pixel, 101.6 x 67.7 mm, 300 dpi, 24 bit, JPG, 11.3 KB, Typ: Kitchen photo, Version: 2, (161000014)";

// Files watched for being opened, by anybody, from the watch on.
class WatchedFiles {
public:
    WatchedFiles() : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~WatchedFiles() {
        if (m_fd >= 0)
            close(m_fd);
    }
    WatchedFiles(const WatchedFiles &) = delete;
    WatchedFiles &operator=(const WatchedFiles &) = delete;
    // The watch's number, or -1.
    int Add(const std::string &file) { return m_fd < 0 ? -1 : inotify_add_watch(m_fd, file.c_str(), IN_OPEN); }
    // The watches whose file was opened.
    std::set<int> Opened() {
        std::set<int> opened;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got = 0; m_fd >= 0 && (got = read(m_fd, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->mask & IN_OPEN)
                    opened.insert(event->wd);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        return opened;
    }

private:
    int m_fd;
};

// The palette and its widgets.
constexpr WidgetID kPalette = 709968, kNewDocument = 709989, kOpen = 709990, kDelete = 709991, kRefresh = 710015,
                   kTree = 709999, kList = 710000, kSelectionLine = 710012, kPageEdit = 710009, kGo = 710010,
                   kLayoutVariants = 710007;

class DocumentsPaletteHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
        // The palette types in work for the administrator and the flyer's variants of a variant
        // type, through which the rights grant the flyer's documents; in this copy only.
        testsupport::RunSql(m_database, std::string(palettedemo::kTypesInWork) + palettedemo::kVariantType);
        // Image folders for the image browser's tree, one of them below another.
        testsupport::RunSql(
            m_database, "INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, "
                        "hirnumi) VALUES (14100001, 0, 0, 'beta', 0, 4, 15, 0), (14100002, 0, 0, 'Ceramics', 0, 4, "
                        "15, 0), (14100003, 0, 0, 'Alpha', 0, 4, 15, 0), (14100004, 0, 14100003, 'Inner', 0, 4, 15, "
                        "0);"
                        // The red kettle used by a component, a logo variant, a component template
                        // and a template document.
                        "INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (14900701, 0, 14900001, "
                        "16100001), (14900210, 2, 14900220, 16100001), (14900300, 1, 14900220, 16100001), "
                        "(14900310, 3, 0, 16100001);"
                        // The red kettle is edited in the image editor.
                        "UPDATE bld SET bldcres = 1 WHERE bldkeyi = 16100001;"
                        // A date user field on the kettles' asset type, for the asset dialog.
                        "INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfbezc, fdftyps, fdflens, fdfflgi) VALUES "
                        "(16100900, 3, 'bldvf2c', 'Delivered', 4, 10, 4);"
                        // A long text field, and a list field that takes several of its values.
                        "INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdflens, fdfflgi) "
                        "VALUES (16100900, 3, 'bldvf3c', 0, 'Notes', 1, 200, 4), "
                        "(16100900, 3, 'bldvf4c', 9101, 'Finish', 1, 40, 516), "
                        "(16100900, 3, 'bldvf5c', 9101, 'Surface', 1, 40, 1028), "
                        // A list field of one value from its list.
                        "(16100900, 3, 'bldvf6c', 9101, 'Glaze', 1, 40, 4);"
                        // Keywords without language and without asset type, offered to every asset.
                        "INSERT INTO slw (slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc) VALUES "
                        "(16100700, 0, 0, 0, 'Enamel'), (16100701, 0, 0, 0, 'Cast iron');"
                        // The asset searches of this copy ignore case by the central policy: its
                        // rows then show no "Ignore case" button either.
                        "UPDATE cnf SET cnfvalc = '2' WHERE cnfsecc = 'Admin' AND cnftagc = 'IgnoreCaseBySearch';");
        PrepareDatabase();
        host = plugintest::StartDeskHost(folder, m_env);
        // The palette's section: the flyer's tree path (type, campaign, project).
        std::vector<testsupport::ProfileIniValue> values{
            {"PalDocument", "opendoctreectrldata",
             "<opendoctreectrldata><dataset classid=\"3183\" tabname=\"kty\" ktykeyi=\"24000001\"/><dataset "
             "classid=\"3305\" tabname=\"sai\" saikeyi=\"24000021\"/><dataset classid=\"3162\" tabname=\"kat\" "
             "katkeyi=\"24000010\"/></opendoctreectrldata>"},
            // The image browser's kept views: the detail list, the usage list, the moved split bar.
            {"PalImageBrowser", "ThumbView", "n"},
            {"PalImageBrowser", "ImageUsage", "y"},
            {"PalImageBrowser", "UsageListHeight", "140"},
            {"PalImageBrowser", "VertSplitterX", "210"},
            // The folder the assets are checked out into.
            {"Images", "CheckoutPath", CheckoutFolder()},
            // Output takes the originals.
            {"Images", "PrintOriginals", "y"}};
        const std::vector<testsupport::ProfileIniValue> more = MoreProfileValues();
        values.insert(values.end(), more.begin(), more.end());
        plugintest::WriteDeskProfile(folder, m_database, s_standin, kUser, kPassword, values);
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        host->RunIdle(kIdleStep);
    }
    void TearDown() override {
        host.reset();
        m_env.clear();
        testsupport::CloseSqlFile();
    }
    std::string CheckoutFolder() {
        std::filesystem::create_directories(folder.Local("checkout"));
        std::u16string mapped;
        EXPECT_TRUE(psys::MapToWindowsPath(folder.Local("checkout"), mapped));
        return psys::Utf16ToUtf8(mapped);
    }
    // Rows of the test's own copy, written before the login reads the central settings.
    virtual void PrepareDatabase() {}
    // Further values of the profile's INI file, written before the plug-in starts.
    virtual std::vector<testsupport::ProfileIniValue> MoreProfileValues() { return {}; }

    // The cover's file in the base variant: freed as a release leaves it, with the tableware
    // template, and its stored version on the file server; the palette shows and the user
    // chooses the cover.
    void StoreCover() {
        constexpr int32_t kCover = 24000100, kCoverLayout = 24000200, kCoverFile = 24000600, kBase = 24000011;
        testsupport::RunSql(m_database, "UPDATE dvf SET dvfbenc = NULL WHERE dvfkeyi = 24000600;"
                                        "UPDATE dva SET dvavgbkeyi = 16500050 WHERE dvakeyi = 24000200;");
        IDataBase *built = host->NewDocument("Cover pages");
        ASSERT_NE(built, nullptr);
        plugintest::AddDocumentRecord(
            built, plugintest::Record(20).Int(kCover).Int(kCoverLayout).Int(kCoverFile).Int(kBase).Short(1));
        const std::string files = s_standin.Folder() + "/store/doc/" + std::to_string(kCoverFile);
        std::filesystem::create_directories(files);
        ASSERT_TRUE(host->SaveACopy(built, files + "/v2"));
        host->CloseDocument(built);
        ASSERT_EQ(host->FrontDocument(), nullptr);

        host->ShowPanel(kPalette);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, u"Cover pages"));
        host->RunIdle(kIdleStep);
    }
    // The document slugs of the document's own records, as "document variant file project-variant "
    // each, and "template " for each template slug left.
    static std::string Slugs(IDataBase *db) {
        const auto at = [](const uint8_t *b, int32_t i) {
            return (b[i] << 24) | (b[i + 1] << 16) | (b[i + 2] << 8) | b[i + 3];
        };
        std::string slugs;
        plugintest::ForEachItemRecord(db, db->GetRootUID(), [&](const uint8_t *b, int32_t size) {
            if (size >= 4 && at(b, 0) == 22)
                slugs += "template ";
            if (size >= 20 && at(b, 0) == 20)
                slugs += std::to_string(at(b, 4)) + " " + std::to_string(at(b, 8)) + " " + std::to_string(at(b, 12)) +
                         " " + std::to_string(at(b, 16)) + " ";
            return true;
        });
        return slugs;
    }
    // Open on the chosen document; the alerts shown meanwhile.
    std::string OpenChosen() {
        EXPECT_TRUE(host->ClickInPanel(kPalette, kOpen));
        for (int i = 0; i < 6; ++i)
            host->RunIdle(kIdleStep);
        std::string alerts;
        for (const hostsim::AlertRecord &alert : host->TakeAlerts())
            alerts += alert.text + " | ";
        return alerts;
    }

    // "Delete document" on the inside pages answered with Yes. Their layout variant has a file in
    // the north variant too, whose workflow object outlives the document's rows and holds a job
    // that only this copy knows (the job server has none of that key). The question asked and the
    // job service's calls meanwhile.
    std::string DeleteInsidePages(std::vector<std::string> &asked) {
        testsupport::RunSql(m_database,
                            "INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfdlad, dvfvnrs) "
                            "VALUES (24000991, 24000201, 24000012, '', '', NULL, 1);"
                            "INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, "
                            "wobvarkeyi) VALUES (24000991, 5, 51, 0, 24000101, 150, 24000012);"
                            "INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, "
                            "aufendstas, aufbezc, aufstas, auftyps, aufcons) VALUES (24000990, 0, 24000991, 51, "
                            "'ADMIN', '', 0, 'Lay out the inside', 1, 1, 0);");
        return DeleteListed(u"Inside pages", "24000101", asked);
    }
    // Deletes the listed document after its question, answered Yes, and a dialog shown after it
    // (when told); the job server's calls. The document's rows left afterwards: none, or all of
    // them when the deletion was refused.
    std::string DeleteListed(const char16_t *shown, const std::string &key, std::vector<std::string> &asked,
                             const std::function<void(IWindow *)> &thenShown = nullptr, const char *rowsLeft = "0") {
        constexpr WidgetID kMessageText = 0xAD516, kYes = 0x602;
        host->ShowPanel(kPalette);
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, shown)) << Joined(Shown(kList));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(Enabled(kDelete));
        EXPECT_EQ(s_standin->Control("soap clear"), "ok\n");
        host->ScriptDo([&asked](IWindow *dialog) {
            asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
            hostsim::user::Click(dialog, kYes);
        });
        if (thenShown)
            host->ScriptDo(thenShown);
        EXPECT_TRUE(host->ClickInPanel(kPalette, kDelete));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the question and what came after it";
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM dok WHERE dokkeyi = " + key), rowsLeft);
        std::string jobCalls;
        std::istringstream calls(s_standin->Control("soap calls"));
        for (std::string line; std::getline(calls, line);)
            if (line.rfind("JobsExtService.", 0) == 0)
                jobCalls += line.substr(0, line.find('(')) + " ";
        return jobCalls;
    }

    std::vector<std::u16string> Shown(WidgetID id) { return host->DrawnTextsInPanel(kPalette, id); }
    static bool Holds(const std::vector<std::u16string> &texts, const std::u16string &text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    std::string Line() {
        InterfacePtr<ITextControlData> data(host->PanelWidget(kPalette, kSelectionLine), ITextControlData::kDefaultIID);
        return data ? data->GetString().GetUTF8String() : "";
    }
    static std::string Joined(const std::vector<std::u16string> &texts) {
        std::string out;
        for (const std::u16string &t : texts)
            out += PMString(t).GetUTF8String() + " | ";
        return out;
    }
    bool Enabled(WidgetID id) {
        IControlView *view = host->PanelWidget(kPalette, id);
        return view && view->IsEnabled();
    }

    testsupport::TempFolder folder{"vesk-documents-palette-host"};
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
};

// The palette the interactive documents module made is shown after login at the project its
// section keeps, with the buttons its rules give for the administrator.
// The rectangles a recording fills in the print preview's grey, nested recordings included.
void GreyRects(const std::vector<hostsim::ui::DrawOp> &ops, std::vector<PMRect> &out) {
    std::vector<double> colour;
    for (const hostsim::ui::DrawOp &op : ops) {
        if (op.name == "setrgbcolor")
            colour = op.values;
        else if (op.name == "rectfill" && op.values.size() == 4 && colour.size() == 3 &&
                 std::abs(colour[0] - 0.7) < 0.01 && std::abs(colour[1] - 0.7) < 0.01 && std::abs(colour[2] - 0.7) < 0.01)
            out.push_back(PMRect(op.values[0], op.values[1], op.values[2], op.values[3]));
        GreyRects(op.nested, out);
    }
}

TEST_F(DocumentsPaletteHostTest, ThePaletteComesBackAtTheKeptProjectAfterLogin) {
    ASSERT_NE(host->Panel(kPalette), nullptr) << "the interactive documents module made the palette\n"
                                              << host->DumpPanels();
    EXPECT_EQ(host->Panel(0xAD4E2), nullptr) << "the administrator holds the global right, but his INI file does "
                                                "not switch the debug palette on";
    host->ShowPanel(kPalette);
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(Enabled(kNewDocument)) << "the kept project is chosen, and its main variant is the user's";
    EXPECT_TRUE(Enabled(kRefresh)) << "a user is logged in";
    EXPECT_FALSE(Enabled(kDelete)) << "no document chosen";

    // The component-template palette the template documents module made: its filter entries, and
    // no template while no document names one.
    constexpr WidgetID kTemplates = 0xAD4DE, kFilter = 0xAD51D, kVariant = 0xAD51F;
    ASSERT_NE(host->Panel(kTemplates), nullptr) << host->DumpPanels();
    host->ShowPanel(kTemplates);
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(host->IsPanelShown(kTemplates));
    const auto count = [&](WidgetID id) {
        InterfacePtr<IStringListControlData> items(host->PanelWidget(kTemplates, id), IStringListControlData::kDefaultIID);
        return items ? items->Length() : -1;
    };
    EXPECT_EQ(count(kFilter), 8);
    InterfacePtr<IStringListControlData> filters(host->PanelWidget(kTemplates, kFilter),
                                                 IStringListControlData::kDefaultIID);
    ASSERT_TRUE(filters);
    EXPECT_EQ(psys::Utf16ToUtf8(filters->GetString(0).GetUTF16()), "<all>");
    EXPECT_EQ(psys::Utf16ToUtf8(filters->GetString(7).GetUTF16()), "Logo templates");
    EXPECT_EQ(count(kVariant), 0);

    // The image browser the pictures user-interface module made: the bar's buttons shown, the
    // criteria rows hidden until laid out, the views and lists its kept settings name; hidden, it
    // writes them back as its buttons left them, with the split bar where it stands.
    constexpr WidgetID kBrowser = 0xAD4CF, kFind = 0xAD52B, kDeleteAssets = 0xAD547, kFirstRowField = 0xAD553,
                       kLastRowRemove = 0xAD5AA, kThumbnails = 0xAD529, kDetails = 0xAD52A, kUsage = 0xAD5B6,
                       kMetaData = 0xAD5B8;
    ASSERT_NE(host->Panel(kBrowser), nullptr) << host->DumpPanels();
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(host->IsPanelShown(kBrowser));
    const auto visible = [&](WidgetID id) {
        IControlView *view = host->PanelWidget(kBrowser, id);
        EXPECT_NE(view, nullptr) << id;
        return view && view->IsVisible(0);
    };
    constexpr WidgetID kQueryName = 0xAD5B2, kMetaDataToggle = 0xAD5BA;
    // The criteria are open: the one row in use shows its field, the others are hidden.
    for (const WidgetID id : {kFind, kDeleteAssets, kDetails, kUsage, kQueryName, kMetaDataToggle, kFirstRowField})
        EXPECT_TRUE(visible(id)) << id;
    for (const WidgetID id : {kLastRowRemove, kThumbnails, kMetaData})
        EXPECT_FALSE(visible(id)) << id;
    // The demo leaves the image hierarchy switched off: the tree and its split bar are hidden (the
    // hierarchy's own fixture below shows the folders).
    constexpr WidgetID kImageTree = 0xAD54D, kTreeSplitter = 0xAD54E;
    EXPECT_FALSE(visible(kImageTree));
    EXPECT_FALSE(visible(kTreeSplitter));
    // Logged in over the standard connector with nothing listed: searches, not the image commands.
    constexpr WidgetID kFindAdditional = 0xAD52C, kSearchInResults = 0xAD52D, kPreview = 0xAD534,
                       kUsageToggle = 0xAD5B9;
    const auto enabled = [&](WidgetID id) {
        IControlView *view = host->PanelWidget(kBrowser, id);
        return view && view->IsEnabled();
    };
    for (const WidgetID id : {kFind, kFindAdditional, kUsageToggle})
        EXPECT_TRUE(enabled(id)) << id;
    for (const WidgetID id : {kSearchInResults, kPreview, kDeleteAssets})
        EXPECT_FALSE(enabled(id)) << id;
    // A name typed into the first row ("Name" "contains") and "Find": the stand-in's asset search
    // answers with the two kettles that are not deleted, and the information line counts them.
    constexpr WidgetID kFirstRowValue = 0xAD553 + 6, kInfoLine = 0xAD549;
    const auto text = [&](WidgetID id) {
        InterfacePtr<ITextControlData> data(host->PanelWidget(kBrowser, id), ITextControlData::kDefaultIID);
        return data ? data->GetString().GetUTF8String() : std::string("?");
    };
    // The alert the next click shows, answered with OK (or Yes), or with the button given.
    std::string told;
    const auto answerAlert = [&](WidgetID button = 0x602) {
        told.clear();
        host->ScriptDo([&told](IWindow *dialog) {
            for (IControlView *widget : hostsim::ui::TreeOf(dialog)) {
                InterfacePtr<ITextControlData> data(widget, ITextControlData::kDefaultIID);
                if (data && widget->IsVisible(0))
                    told += data->GetString().GetUTF8String() + " | ";
            }
        });
        host->ScriptClick(button);
    };
    const auto search = [&](WidgetID button, const char16_t *typed) {
        EXPECT_TRUE(host->TypeInPanel(kBrowser, kFirstRowValue, typed));
        EXPECT_TRUE(host->ClickInPanel(kBrowser, button));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the alert came";
    };
    // With the row empty nothing is searched.
    answerAlert();
    search(kFind, u"");
    EXPECT_NE(told.find("Please define the search criteria."), std::string::npos) << told;
    EXPECT_EQ(text(kInfoLine), "");
    // Quotes and wildcards are only text to the search: nothing is found, and the user is told.
    answerAlert();
    search(kFind, u"kettle's 100%");
    EXPECT_NE(told.find("No elements matching the entered search criteria were found."), std::string::npos) << told;
    EXPECT_EQ(text(kInfoLine), "0 of 0 objects selected");
    // The red kettle has a creation date, the kettle none.
    testsupport::RunSql(m_database, "UPDATE bld SET blderfd = '2024-03-01 00:00:00' WHERE bldkeyi = 16100001;");
    search(kFind, u"kettle");
    EXPECT_EQ(text(kInfoLine), "0 of 2 objects selected");
    // The kept detail list lists them; a row clicked selects its image, and the usage list shown
    // with it lists the red kettle's uses of the four kinds.
    // The narrow name column shows "K..." for the kettle and "R..." for the red kettle.
    const auto detailOrder = [&] {
        const std::vector<std::u16string> cells = host->DrawnTextsInPanel(kBrowser, kDetails);
        const auto kettle = std::find(cells.begin(), cells.end(), u"K..."),
                   red = std::find(cells.begin(), cells.end(), u"R...");
        if (kettle == cells.end() || red == cells.end())
            return "missing: " + Joined(cells);
        return std::string(kettle < red ? "kettle, red kettle" : "red kettle, kettle");
    };
    const auto usesShown = [&] {
        const std::vector<std::u16string> uses = host->DrawnTextsInPanel(kBrowser, kUsage);
        return Holds(uses, u"Component") && Holds(uses, u"Logo variant") && Holds(uses, u"Template") &&
               Holds(uses, u"Master page");
    };
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kDetails, u"R..."));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(text(kInfoLine), kRedKettleInfo);
    EXPECT_TRUE(usesShown()) << Joined(host->DrawnTextsInPanel(kBrowser, kUsage));
    // The key column's header sorts by the keys as numbers (4101 before 16100001, which as texts
    // come the other way round), a second click the other way round; the red kettle stays the
    // selected image wherever its row goes.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kDetails, u"Key"));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(detailOrder(), "kettle, red kettle");
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kDetails, u"Key"));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(detailOrder(), "red kettle, kettle");
    EXPECT_EQ(text(kInfoLine), kRedKettleInfo);
    EXPECT_TRUE(usesShown()) << Joined(host->DrawnTextsInPanel(kBrowser, kUsage));
    // The creation date's header, cut short to "C..." like its neighbours' (the sixth header text):
    // the list keeps its descending direction for the new column, so the dated red kettle comes
    // first; a second click sorts ascending, the empty date first. The key's order is back after.
    constexpr int32_t kCreatedHeaderCell = 5;
    const std::pair<int32_t, const char *> dateSorts[] = {{kCreatedHeaderCell, "red kettle, kettle"},
                                                          {kCreatedHeaderCell, "kettle, red kettle"},
                                                          {0, "kettle, red kettle"},
                                                          {0, "red kettle, kettle"}};
    for (const auto &[cell, order] : dateSorts) {
        ASSERT_TRUE(host->ClickHeaderCellInPanel(kBrowser, kDetails, cell));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(detailOrder(), order) << "header cell " << cell;
    }
    EXPECT_EQ(text(kInfoLine), kRedKettleInfo);
    // The other row clicked selects the kettle instead, and the red kettle's uses go.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kDetails, u"K..."));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(text(kInfoLine), "Kettle, 0 x 0 pixel, 0 dpi, 0 bit, , 0.0 KB, Typ: Product photo, Version: 1, (41010)");
    EXPECT_FALSE(usesShown()) << Joined(host->DrawnTextsInPanel(kBrowser, kUsage));
    EXPECT_TRUE(enabled(kSearchInResults)) << "images are listed";
    // Narrowed to the listed ones, then the other kettle added again.
    search(kSearchInResults, u"red");
    EXPECT_EQ(text(kInfoLine), "0 of 1 objects selected");
    search(kFindAdditional, u"kettle");
    EXPECT_EQ(text(kInfoLine), "0 of 2 objects selected");
    std::string alerts;
    for (const hostsim::AlertRecord &alert : host->TakeAlerts())
        alerts += alert.text + " | ";
    EXPECT_EQ(alerts, "");
    // The history steps back through the searches and forward again, the rows showing each.
    constexpr WidgetID kHistoryBack = 0xAD5AD, kHistoryForward = 0xAD5AE, kSaveQuery = 0xAD5AF,
                       kQueryPopup = 0xAD5B3, kFirstRowAdd = 0xAD553 + 9, kSecondRowField = 0xAD553 + 11,
                       kSecondRowValue = 0xAD553 + 11 + 6, kSecondRowRemove = 0xAD553 + 11 + 10;
    EXPECT_EQ(text(kFirstRowValue), "kettle");
    const std::pair<WidgetID, const char *> steps[] = {
        {kHistoryBack, "red"}, {kHistoryBack, "kettle"}, {kHistoryForward, "red"}};
    for (const auto &[button, shown] : steps) {
        EXPECT_TRUE(host->ClickInPanel(kBrowser, button));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(text(kFirstRowValue), shown) << button;
    }
    // The rows saved as a query; a name with ";" is refused and saved nowhere.
    EXPECT_TRUE(host->TypeInPanel(kBrowser, kQueryName, u"Red ones"));
    EXPECT_TRUE(host->ClickInPanel(kBrowser, kSaveQuery));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(host->TypeInPanel(kBrowser, kQueryName, u"Red;ones"));
    answerAlert();
    EXPECT_TRUE(host->ClickInPanel(kBrowser, kSaveQuery));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the alert came";
    EXPECT_NE(told.find("A query cannot be saved under this name"), std::string::npos) << told;
    {
        InterfacePtr<IStringListControlData> names(host->PanelWidget(kBrowser, kQueryPopup),
                                                   IStringListControlData::kDefaultIID);
        ASSERT_TRUE(names);
        ASSERT_EQ(names->Length(), 1);
        EXPECT_EQ(psys::Utf16ToUtf8(names->GetString(0).GetUTF16()), "Red ones");
    }
    // Other rows typed, then the query chosen by its name: its rows come back.
    EXPECT_TRUE(host->TypeInPanel(kBrowser, kFirstRowValue, u"teapot"));
    EXPECT_TRUE(host->TypeInPanel(kBrowser, kQueryName, u""));
    EXPECT_TRUE(host->ChooseInPanel(kBrowser, kQueryPopup, 0));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(text(kFirstRowValue), "red");
    EXPECT_EQ(text(kQueryName), "Red ones");
    // A row added below the first copies it; removed again, one row is left, and the last row
    // cannot be removed.
    EXPECT_FALSE(visible(kSecondRowField));
    EXPECT_TRUE(host->ClickInPanel(kBrowser, kFirstRowAdd));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(visible(kSecondRowField));
    EXPECT_EQ(text(kSecondRowValue), "red");
    EXPECT_TRUE(host->ClickInPanel(kBrowser, kSecondRowRemove));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(visible(kSecondRowField));
    EXPECT_TRUE(host->ClickInPanel(kBrowser, kFirstRowAdd + 1));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(visible(kFirstRowField)) << "one row stays";
    // A search cancelled at its second image keeps the one row it made, and the line counts it;
    // searched again, both kettles are back.
    {
        hostsim::HostAlerts &progress = hostsim::HostAlerts::Get();
        progress.CancelOnTask("1 of 2 assets loaded");
        search(kFind, u"kettle");
        progress.CancelOnTask("");
        progress.SetCancelled(false);
        EXPECT_EQ(text(kInfoLine), "0 of 1 objects selected");
        const std::vector<std::u16string> cells = host->DrawnTextsInPanel(kBrowser, kDetails);
        EXPECT_NE(Holds(cells, u"K..."), Holds(cells, u"R...")) << Joined(cells);
        search(kFind, u"kettle");
        EXPECT_EQ(text(kInfoLine), "0 of 2 objects selected");
    }
    // The view and the usage list switched by their buttons, and kept so.
    constexpr WidgetID kToggleView = 0xAD53A;
    EXPECT_TRUE(host->ClickInPanel(kBrowser, kToggleView));
    EXPECT_TRUE(host->ClickInPanel(kBrowser, kUsageToggle));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(visible(kThumbnails));
    // The thumbnails show the same images, with their names as captions.
    const std::vector<std::u16string> captions = host->DrawnTextsInPanel(kBrowser, kThumbnails);
    for (const char16_t *name : {u"Kettle", u"Red kettle"})
        EXPECT_TRUE(Holds(captions, name)) << Joined(captions);
    EXPECT_FALSE(Holds(captions, u"Old kettle")) << "deleted";
    // The palette with its thumbnails drawn once and written as a PNG for people to look at.
    {
        IControlView *panel = host->Panel(kBrowser);
        host->Drawing().AddWindow(panel);
        panel->Invalidate();
        host->RunUpdatePass();
        const std::vector<hostsim::ui::DrawOp> ops = host->TakeDrawing(panel);
        const std::string png = folder.Local("image-browser.png");
        EXPECT_TRUE(hostsim::ui::WriteRecordingPNG(ops, 640, 520, png));
        EXPECT_GT(std::filesystem::file_size(png), 1000u);
    }
    // A thumbnail clicked is the selection: the line counts it and the image commands come on.
    // The metadata list, switched on before, follows the current images the click published: the
    // red kettle's tags under their labels, of two creator tags the first.
    EXPECT_TRUE(host->ClickInPanel(kBrowser, kMetaDataToggle));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(visible(kMetaData));
    EXPECT_EQ(Joined(host->DrawnTextsInPanel(kBrowser, kMetaData)).find("Studio North"), std::string::npos)
        << "the kettle, not the red kettle, was selected last";
    EXPECT_FALSE(enabled(kPreview));
    // The click publishes the red kettle as the current images: message 1037 posted once.
    constexpr int32_t kCurrentImagesMessage = 1037;
    plugintest::PostedMessageLog posted;
    ASSERT_TRUE(posted.Watching());
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(posted.Count(kCurrentImagesMessage), 1);
    posted.Clear();
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(posted.Count(kCurrentImagesMessage), 0) << "the same current images again";
    EXPECT_EQ(text(kInfoLine), kRedKettleInfo);
    EXPECT_TRUE(enabled(kPreview));
    EXPECT_TRUE(enabled(kDeleteAssets)) << "the administrator may delete the red kettle";
    // The image export into one folder, its list files in a home folder of the test's own.
    constexpr WidgetID kExportAssets = 0xAD537, kNameWithKey = 0xAD51C, kNameAsset = 0xAD51E;
    const std::string exported = folder.Local("exported");
    std::filesystem::create_directories(exported);
    const std::string home = folder.Local("home");
    std::filesystem::create_directories(home);
    const auto exportAs = [&](WidgetID naming, int alerts) {
        const testsupport::ScopedEnv homeFolder("HOME", home);
        std::vector<std::string> shown;
        host->AnswerFolderChooser(exported);
        host->ScriptDo([naming](IWindow *dialog) {
            EXPECT_TRUE(hostsim::user::Click(dialog, 0xAD517));
            EXPECT_TRUE(hostsim::user::Click(dialog, naming));
            hostsim::user::Click(dialog, 0x602);
        });
        for (int i = 0; i < alerts; ++i)
            host->ScriptDo([&shown](IWindow *alert) {
                shown.push_back(PMString(hostsim::user::ShownText(alert, 0xAD516)).GetUTF8String());
                hostsim::user::Click(alert, 0x602);
            });
        EXPECT_TRUE(host->ClickInPanel(kBrowser, kExportAssets));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the dialog and the alerts came";
        return shown;
    };
    const auto homeLists = [&] {
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(home))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    // "Delete selected assets" asks with the red kettle's four usages; No, the default, keeps it.
    {
        std::string question;
        host->ScriptDo([&question](IWindow *alert) {
            for (IControlView *widget : hostsim::ui::TreeOf(alert)) {
                InterfacePtr<ITextControlData> data(widget, ITextControlData::kDefaultIID);
                if (data && widget->IsVisible(0))
                    question += data->GetString().GetUTF8String() + " | ";
            }
            hostsim::user::PressDefault(alert);
        });
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kDeleteAssets));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u);
        EXPECT_NE(question.find("The asset is still used 4 time(s)."), std::string::npos) << question;
        EXPECT_EQ(text(kInfoLine), kRedKettleInfo) << "still listed";
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT count(*) FROM bld WHERE bldkeyi = 16100001"), "1");
        // "Select all" selects both; with Alt held it selects none. The red kettle chosen again.
        constexpr WidgetID kSelectAll = 0xAD531;
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kSelectAll));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(text(kInfoLine), "2 of 2 objects selected");
        // "Send job" opens the new job for both assets, listed on its attachment tab; once it has
        // a title and a group OK sends it with both to the server, which stores it.
        {
            constexpr WidgetID kSendJob = 0xAD533, kJobTitle = 0xAD547, kJobRecipients = 0xAD54F,
                               kJobTabs = 0xAD53F, kAttachTree = 0xAD543, kCopy = 0xAD552, kLeftTree = 0xAD571,
                               kAddRecipient = 0xAD56E, kOkButton = 0x602;
            ASSERT_TRUE(enabled(kSendJob));
            constexpr WidgetID kAttachAssets = 0xAD541, kRemoveAttachment = 0xAD542;
            std::vector<std::u16string> attached, afterRemove, afterAttach;
            std::vector<bool> okSteps;
            bool copyOn = false;
            host->ScriptDo([&](IWindow *window) {
                IControlView *copy = hostsim::user::Find(window, kCopy);
                copyOn = copy && copy->IsEnabled();
                ASSERT_TRUE(hostsim::user::SelectTab(window, kJobTabs, 4));
                attached = hostsim::user::DrawnTexts(window, kAttachTree);
                // One removed, then the tab's own button attaches the browser's selection again,
                // the one still attached only once.
                ASSERT_TRUE(hostsim::user::ClickDrawnText(window, kAttachTree, u"Kettle"));
                ASSERT_TRUE(hostsim::user::Click(window, kRemoveAttachment));
                afterRemove = hostsim::user::DrawnTexts(window, kAttachTree);
                ASSERT_TRUE(hostsim::user::Click(window, kAttachAssets));
                afterAttach = hostsim::user::DrawnTexts(window, kAttachTree);
                ASSERT_TRUE(hostsim::user::SelectTab(window, kJobTabs, 0));
                IControlView *ok = hostsim::user::Find(window, kOkButton);
                okSteps.push_back(ok && ok->IsEnabled());
                ASSERT_TRUE(hostsim::user::Type(window, kJobTitle, u"Retouch both kettles"));
                okSteps.push_back(ok && ok->IsEnabled());
                ASSERT_TRUE(hostsim::user::Click(window, kJobRecipients));
                okSteps.push_back(ok && ok->IsEnabled());
            });
            host->ScriptDo([&](IWindow *dialog) {
                ASSERT_TRUE(hostsim::user::ClickIconBeforeText(dialog, kLeftTree, u"Groups"));
                ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kLeftTree, u"Layout team"));
                ASSERT_TRUE(hostsim::user::Click(dialog, kAddRecipient));
                hostsim::user::Click(dialog, kOkButton);
            });
            host->ScriptClick(kOkButton);
            ASSERT_TRUE(host->ClickInPanel(kBrowser, kSendJob));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the job dialog and its recipients ran";
            const std::string jobs = s_standin.Folder() + "/users.db";
            const std::string job =
                testsupport::QueryText(jobs, "SELECT aufkeyi FROM auf WHERE aufbezc = 'Retouch both kettles'");
            ASSERT_FALSE(job.empty()) << "the job is stored";
            const auto rows = testsupport::QueryRows(
                jobs, "SELECT aattyps, aatobjkeyi FROM aat WHERE aataufkeyi = " + job + " ORDER BY aatobjkeyi");
            const auto to = testsupport::QueryRows(jobs, "SELECT afnagrkeyi FROM afn WHERE afnaufkeyi = " + job);
            testsupport::RunSql(jobs, "DELETE FROM aat WHERE aataufkeyi = " + job +
                                          "; DELETE FROM afn WHERE afnaufkeyi = " + job +
                                          "; DELETE FROM auf WHERE aufkeyi = " + job);
            EXPECT_TRUE(copyOn) << "a new job may be copied for each recipient";
            EXPECT_EQ(attached, (std::vector<std::u16string>{u"Red kettle", u"Kettle"})) << "by their names";
            EXPECT_EQ(okSteps, (std::vector<bool>{false, false, true})) << "as opened, with a title, and a group";
            EXPECT_EQ(afterRemove, std::vector<std::u16string>{u"Red kettle"});
            EXPECT_EQ(afterAttach, (std::vector<std::u16string>{u"Red kettle", u"Kettle"}));
            EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"140", "4101"}, {"140", "16100001"}}))
                << "both as assets";
            EXPECT_EQ(to, std::vector<std::vector<std::string>>{{"7"}});
        }
        host->HoldModifierKeys(false, true);
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kSelectAll));
        host->HoldModifierKeys(false, false);
        host->RunIdle(kIdleStep);
        EXPECT_EQ(text(kInfoLine), "0 of 2 objects selected");
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(text(kInfoLine), kRedKettleInfo);
        // "Export assets": the folder from the chooser, the original written there.
        ASSERT_TRUE(enabled(kExportAssets));
        host->AnswerFolderChooser(exported);
        host->ScriptDo([](IWindow *dialog) {
            constexpr WidgetID kFolderButton = 0xAD517;
            EXPECT_TRUE(hostsim::user::Click(dialog, kFolderButton));
            hostsim::user::Click(dialog, 0x602);
        });
        std::string report;
        host->ScriptDo([&report](IWindow *alert) {
            report = PMString(hostsim::user::ShownText(alert, 0xAD516)).GetUTF8String();
            hostsim::user::Click(alert, 0x602);
        });
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kExportAssets));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the export dialog came";
        std::vector<std::string> written;
        for (const auto &entry : std::filesystem::directory_iterator(exported))
            written.push_back(entry.path().filename().string());
        EXPECT_EQ(written.size(), 1u) << ::testing::PrintToString(written);
        EXPECT_EQ(report, "One file was exported.");
        plugintest::FailOnAlerts(*host, "the export");

        // Named with the key (its check digit 4) into the same folder; a second run overwrites
        // nothing and lists the target in a dated list file in the home folder.
        EXPECT_EQ(exportAs(kNameWithKey, 1), std::vector<std::string>{"One file was exported."});
        const std::string keyed = exported + "/red-kettle_i-161000014.jpg";
        EXPECT_TRUE(std::filesystem::exists(keyed));
        const auto keyedSize = std::filesystem::file_size(keyed);
        EXPECT_TRUE(homeLists().empty()) << "nothing to list";
        const std::vector<std::string> again = exportAs(kNameWithKey, 1);
        ASSERT_EQ(again.size(), 1u) << "nothing exported, no count";
        EXPECT_EQ(again[0].rfind("Some files could not be exported because the filenames already exist.", 0), 0u)
            << again[0];
        EXPECT_EQ(std::filesystem::file_size(keyed), keyedSize);
        std::vector<std::string> lists = homeLists();
        ASSERT_EQ(lists.size(), 1u) << ::testing::PrintToString(lists);
        EXPECT_TRUE(std::regex_match(lists[0], std::regex("Not_Exported_[0-9]{8}_[0-9]{4}\\.txt"))) << lists[0];
        EXPECT_NE(again[0].find(lists[0]), std::string::npos) << again[0];
        std::string listed;
        {
            std::ifstream in(home + "/" + lists[0], std::ios::binary);
            listed.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        EXPECT_EQ(listed.rfind("\xEF\xBB\xBF", 0), 0u) << "UTF-8 with its mark";
        EXPECT_NE(listed.find("red-kettle_i-161000014.jpg\r\n"), std::string::npos) << listed;
        std::filesystem::remove(home + "/" + lists[0]);

        plugintest::FailOnAlerts(*host, "the named exports");
    }
    // "File view": the red kettle's original copied into the open folder the chooser gives (Ctrl
    // held asks for it again) under the exported file's name, and handed to the opener.
    {
        constexpr WidgetID kFileView = 0xAD548;
        ASSERT_TRUE(enabled(kFileView));
        const std::string opened = folder.Local("opened");
        std::filesystem::create_directories(opened);
        const testsupport::ScopedEnv opener("VESK_SHELL_OPEN", "true");
        const size_t asked = host->ChooserRequests().size();
        host->AnswerFolderChooser(opened);
        host->HoldModifierKeys(false, false, true);
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kFileView));
        host->HoldModifierKeys(false, false);
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->ChooserRequests().size(), asked + 1);
        std::vector<std::string> copied, exportedNames;
        for (const auto &entry : std::filesystem::directory_iterator(opened))
            copied.push_back(entry.path().filename().string());
        for (const auto &entry : std::filesystem::directory_iterator(folder.Local("exported")))
            exportedNames.push_back(entry.path().filename().string());
        // The plain export's name (the keyed export lies in that folder too).
        EXPECT_EQ(copied, std::vector<std::string>{"red-kettle.jpg"});
        EXPECT_NE(std::find(exportedNames.begin(), exportedNames.end(), copied.front()), exportedNames.end());
        plugintest::FailOnAlerts(*host, "the file view");
    }
    // The export dialog reopens with the stored folder, kind and naming: FPO named by the asset's
    // name is chosen and exported beside the original; the folder deleted, the next opening
    // offers no folder but keeps the kind and the naming, and its Cancel exports nothing.
    {
        constexpr WidgetID kExport = 0xAD537, kFolderField = 0xAD516, kKindPopup = 0xAD519, kNameAsset = 0xAD51E,
                           kCancel = 0x603;
        const std::string exported = folder.Local("exported");
        struct Shown {
            std::string folder, kind;
            bool byAssetName = false;
        };
        const auto read = [](IWindow *dialog) {
            InterfacePtr<ITriStateControlData> asset(hostsim::user::Find(dialog, kNameAsset),
                                                     ITriStateControlData::kDefaultIID);
            IControlView *popup = hostsim::user::Find(dialog, kKindPopup);
            InterfacePtr<IListSelection> chosen(popup, IListSelection::kDefaultIID);
            InterfacePtr<IStringListControlData> kinds(popup, IStringListControlData::kDefaultIID);
            const int32_t index = chosen ? chosen->GetSelected() : -1;
            return Shown{psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kFolderField)),
                         kinds && index >= 0 && index < kinds->Length() ? kinds->GetString(index).GetUTF8String() : "",
                         asset && asset->IsSelected()};
        };
        Shown first, second;
        host->ScriptDo([&](IWindow *dialog) {
            first = read(dialog);
            EXPECT_TRUE(hostsim::user::Choose(dialog, kKindPopup, 2));
            EXPECT_TRUE(hostsim::user::Click(dialog, kNameAsset));
            hostsim::user::Click(dialog, 0x602);
        });
        host->ScriptDo([](IWindow *alert) { hostsim::user::Click(alert, 0x602); });
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kExport));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the dialog and the count came";
        EXPECT_NE(first.folder.find("exported"), std::string::npos) << first.folder;
        EXPECT_EQ(first.kind, "Original");
        EXPECT_FALSE(first.byAssetName);
        std::vector<std::string> written;
        for (const auto &entry : std::filesystem::directory_iterator(exported))
            written.push_back(entry.path().stem().string());
        std::sort(written.begin(), written.end());
        ASSERT_EQ(written, (std::vector<std::string>{"Red kettle", "red-kettle", "red-kettle_i-161000014"}))
            << "the FPO named by the asset beside the earlier exports";
        std::filesystem::remove_all(exported);
        host->ScriptDo([&](IWindow *dialog) {
            second = read(dialog);
            hostsim::user::Click(dialog, kCancel);
        });
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kExport));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the dialog came";
        EXPECT_EQ(second.folder, "") << "the deleted folder is not offered";
        EXPECT_EQ(second.kind, "FPO");
        EXPECT_TRUE(second.byAssetName);
        EXPECT_FALSE(std::filesystem::exists(exported));
        plugintest::FailOnAlerts(*host, "the export dialog reopened");
    }
    {
        const std::vector<std::u16string> tags = host->DrawnTextsInPanel(kBrowser, kMetaData);
        for (const char16_t *drawn : {u"Creator (XMP)", u"Studio North", u"Camera (EXIF)", u"Canon EOS R5"})
            EXPECT_TRUE(Holds(tags, drawn)) << Joined(tags);
        EXPECT_FALSE(Holds(tags, u"Second name")) << Joined(tags);
    }
    // The kettle given a tag for every field the list knows: a row per label in the order of the
    // fields, with the first matching tag (its camera the one it had).
    {
        const char *fields[] = {"Creator", "Headline", "Description", "Keywords", "Genre", "Scene Code",
                                "Subject Code", "Provider", "Importance", "MIME Type", "Date/Time", "ISO Speed",
                                "Color Space", "ICC Profile", "Document Title", "Copyright Status",
                                "Copyright Notice", "Copyright URL", "zentavia article number",
                                "zentavia element id", "zentavia article properties"};
        std::string rows;
        for (const char *field : fields)
            rows += std::string(rows.empty() ? "" : ", ") + "(4101, '" + field + "', '" + field + " value')";
        testsupport::RunSql(m_database, "INSERT INTO mmd (mmdbldkeyi, mmdtagc, mmdvalc) VALUES " + rows + ";");
        // The palette dragged tall enough for every row; the values stand for their rows, as the
        // label column cuts the longer labels.
        const hostsim::HostPanel *panel = hostsim::HostPanels::Get().FindPanel(kBrowser);
        ASSERT_NE(panel, nullptr);
        const PMRect before = panel->view->GetFrame();
        ASSERT_TRUE(host->ResizePanel(kBrowser, before.Width(), 1000));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Kettle"));
        host->RunIdle(kIdleStep);
        const std::vector<std::u16string> drawn = host->DrawnTextsInPanel(kBrowser, kMetaData);
        std::vector<std::string> values, expected;
        for (const std::u16string &text : drawn)
            if (text == u"Nikon D850" || (text.size() > 6 && text.substr(text.size() - 6) == u" value"))
                values.push_back(psys::Utf16ToUtf8(text));
        for (const char *field : fields) {
            if (expected.size() == 10)
                expected.push_back("Nikon D850"); // "Camera (EXIF)", the eleventh
            expected.push_back(std::string(field) + " value");
        }
        ASSERT_EQ(expected.size(), 22u);
        EXPECT_EQ(values, expected) << "the 22 labels' order, one row each";
        for (const char16_t *label : {u"Creator (XMP)", u"Headline (XMP)", u"Keywords (XMP)"})
            EXPECT_TRUE(Holds(drawn, label)) << Joined(drawn);
        // Wider, the list toggles keep to the right edge at the top, right of the button bar,
        // which keeps 56 points free there.
        ASSERT_TRUE(host->ResizePanel(kBrowser, 900, before.Height()));
        host->RunIdle(kIdleStep);
        {
            const auto frameOf = [&](WidgetID id) {
                IControlView *widget = host->PanelWidget(kBrowser, id);
                return widget ? widget->GetFrame() : PMRect();
            };
            const double width = panel->view->GetFrame().Width();
            const PMRect metaData = frameOf(kMetaDataToggle), usage = frameOf(0xAD5B9), last = frameOf(0xAD547);
            EXPECT_EQ(metaData.Top(), 0);
            EXPECT_EQ(usage.Top(), 0);
            EXPECT_NEAR(metaData.Left(), width - 32, 1) << "33 from the palette's right edge";
            EXPECT_EQ(usage.Left(), metaData.Left() - 28) << "one toggle further left";
            EXPECT_LE(last.Right(), width - 56) << "the bar's last button";
            EXPECT_EQ(last.Top(), 0) << "the whole bar in one row";
            // The criteria rows start a row and 11 points below the bar, at x 3; the first row's
            // controls follow each other, the edit and the buttons a point lower.
            const auto rowControl = [&](int row, int offset) { return frameOf(kFirstRowField + 11 * row + offset); };
            const PMRect field = rowControl(0, 0), op = rowControl(0, 5), edit = rowControl(0, 6),
                         value = rowControl(0, 7), add = rowControl(0, 9), remove = rowControl(0, 10);
            const double rowHeight = rowControl(1, 0).Top() - field.Top();
            EXPECT_GE(rowHeight, 21);
            EXPECT_EQ(rowControl(2, 0).Top() - rowControl(1, 0).Top(), rowHeight);
            EXPECT_EQ(field.Left(), 3);
            const auto shownRow = [&] {
                std::string out;
                for (int offset = 0; offset <= 10; ++offset) {
                    const PMRect f = rowControl(0, offset);
                    out += std::to_string(offset) + (visible(kFirstRowField + offset) ? "+" : "-") + "(" +
                           std::to_string(int(f.Left())) + "," + std::to_string(int(f.Top())) + "," +
                           std::to_string(int(f.Right())) + ") ";
                }
                return out;
            };
            SCOPED_TRACE(shownRow());
            EXPECT_NEAR(field.Top(), last.Bottom() + rowHeight + 11, 1) << "the bar's bottom as the palette set has it";
            EXPECT_EQ(op.Left(), field.Right() + 4);
            EXPECT_EQ(op.Top(), field.Top());
            EXPECT_EQ(edit.Left(), op.Right() + 4);
            EXPECT_EQ(value.Left(), edit.Left()) << "the value popup where the edit is";
            EXPECT_EQ(edit.Top(), field.Top() + 1);
            // The copy always ignores case ("IgnoreCaseBySearch" 2): no ignore-case button between.
            EXPECT_FALSE(visible(kFirstRowField + 8));
            EXPECT_EQ(add.Left(), edit.Right() + 10);
            EXPECT_EQ(remove.Left(), add.Right() + 8);
            EXPECT_EQ(remove.Top(), field.Top() + 1);
        }
        ASSERT_TRUE(host->ResizePanel(kBrowser, before.Width(), before.Height()));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
        host->RunIdle(kIdleStep);
    }
    EXPECT_TRUE(host->ClickInPanel(kBrowser, kMetaDataToggle));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(visible(kMetaData));
    // Eleven assets found in the test's copy: "Preview" is on for ten selected, not for eleven.
    {
        std::string swatches = "CREATE TEMP TABLE swatch AS SELECT * FROM bld WHERE bldkeyi = 16100001;";
        for (int i = 1; i <= 11; ++i)
            swatches += "UPDATE swatch SET bldkeyi = " + std::to_string(16100100 + i) + ", bldbezc = 'Swatch " +
                        std::to_string(i) + "'; INSERT INTO bld SELECT * FROM swatch;";
        testsupport::RunSql(m_database, swatches);
        // The stand-in's asset search reads the copy until the step ends, also when it stops early.
        struct SearchOnCopy {
            servicestest::SuiteStandin &standin;
            ~SearchOnCopy() { EXPECT_EQ(standin->Control("soap assets-database="), "ok\n"); }
        } onCopy{s_standin};
        ASSERT_EQ(s_standin->Control("soap assets-database=" + m_database), "ok\n");
        search(kFind, u"Swatch");
        EXPECT_EQ(text(kInfoLine), "0 of 11 objects selected");
        // The first thumbnail clicked, the last one with Shift: all eleven.
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Swatch 11"));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kBrowser), kThumbnails, u"Swatch 1", 1, IEvent::kShift));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(text(kInfoLine), "11 of 11 objects selected");
        EXPECT_FALSE(enabled(kPreview)) << "eleven selected";
        ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kBrowser), kThumbnails, u"Swatch 6", 1, IEvent::kControl));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(text(kInfoLine), "10 of 11 objects selected");
        EXPECT_TRUE(enabled(kPreview)) << "ten selected";
        // Five of them on a contact sheet, 2 x 3 on A4 as the print dialog is answered: a new
        // document with each image fitted into its cell above its caption. The swatches share the
        // red kettle's files on the file server for the step.
        struct SwatchFiles {
            std::vector<std::string> folders;
            ~SwatchFiles() {
                std::error_code ignored;
                for (const std::string &made : folders)
                    std::filesystem::remove_all(made, ignored);
            }
        } swatchFiles;
        for (int i = 2; i <= 6; ++i)
            for (const char *kind : {"hires", "fpo", "prev"}) {
                const std::string store = s_standin.Folder() + "/store/" + kind + "/";
                swatchFiles.folders.push_back(store + std::to_string(16100100 + i));
                std::filesystem::copy(store + "16100001", swatchFiles.folders.back(),
                                      std::filesystem::copy_options::recursive);
            }
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Swatch 6"));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kBrowser), kThumbnails, u"Swatch 2", 1, IEvent::kShift));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(text(kInfoLine), "5 of 11 objects selected");
        // "Print selected assets" with seven selected: the contact sheet on the printer the print
        // dialog chose, five rows to an A4 page, so two pages, each row with its caption's key
        // line. The five are selected again for the proof print.
        {
            constexpr WidgetID kPrint = 0xAD54A;
            for (int i = 7; i <= 8; ++i)
                for (const char *kind : {"hires", "fpo", "prev"}) {
                    const std::string store = s_standin.Folder() + "/store/" + kind + "/";
                    swatchFiles.folders.push_back(store + std::to_string(16100100 + i));
                    std::filesystem::copy(store + "16100001", swatchFiles.folders.back(),
                                          std::filesystem::copy_options::recursive);
                }
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Swatch 8"));
            ASSERT_TRUE(
                hostsim::user::ClickDrawnText(host->Panel(kBrowser), kThumbnails, u"Swatch 2", 1, IEvent::kShift));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(text(kInfoLine), "7 of 11 objects selected");
            const std::string sheetPdf = folder.Local("contact-sheet.pdf");
            const testsupport::ScopedEnv confirmed("VESK_PRINT_DIALOG", "ok"), output("VESK_PRINT_OUTPUT", sheetPdf);
            ASSERT_TRUE(host->ClickInPanel(kBrowser, kPrint));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(std::filesystem::exists(sheetPdf));
            EXPECT_EQ(testsupport::CommandOutput("qpdf --show-npages '" + sheetPdf + "' 2>/dev/null"), "2\n");
            for (int page = 1; page <= 2; ++page) {
                const std::string n = std::to_string(page);
                const std::string printed = testsupport::CommandOutput("pdftotext -f " + n + " -l " + n + " '" +
                                                                       sheetPdf + "' - 2>/dev/null");
                EXPECT_NE(printed.find("zentavia VESK asset overview"), std::string::npos) << printed;
                // Newest first: swatches 8 to 4 on the first page, 3 and 2 on the second.
                for (int i = 2; i <= 8; ++i)
                    EXPECT_EQ(printed.find("ID: " + std::to_string(16100100 + i) + ", Version 2") != std::string::npos,
                              (i >= 4) == (page == 1))
                        << "swatch " << i << " on page " << page << ":\n"
                        << printed;
            }
            plugintest::FailOnAlerts(*host, "the printed contact sheet");
            // A click on a selected thumbnail keeps the selection: one outside it first.
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Swatch 10"));
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Swatch 6"));
            ASSERT_TRUE(
                hostsim::user::ClickDrawnText(host->Panel(kBrowser), kThumbnails, u"Swatch 2", 1, IEvent::kShift));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(text(kInfoLine), "5 of 11 objects selected");
        }
        constexpr WidgetID kProofPrint = 0xAD54C, kPagePopup = 0xAD521;
        IDataBase *front = host->FrontDocument();
        // The print dialog's preview: the chosen page with the grid's cells, grey for the five
        // images; turned to landscape the cells turn with the page. Portrait again, it is written
        // as a PNG for people to look at.
        const std::string previewPng = folder.Local("print-preview.png");
        std::vector<PMRect> portraitCells, landscapeCells;
        host->ScriptDo([&](IWindow *dialog) {
            constexpr WidgetID kPortrait = 0xAD526, kLandscape = 0xAD527;
            IPMUnknown *drawn = host->UseDialogWindow();
            ASSERT_NE(drawn, nullptr);
            const auto draw = [&] {
                dialog->GetDialogPanel()->Invalidate();
                host->RunUpdatePass();
                return host->TakeDrawing(drawn);
            };
            EXPECT_TRUE(hostsim::user::Choose(dialog, kPagePopup, 3));
            EXPECT_TRUE(hostsim::user::Click(dialog, kLandscape));
            GreyRects(draw(), landscapeCells);
            EXPECT_TRUE(hostsim::user::Click(dialog, kPortrait));
            const std::vector<hostsim::ui::DrawOp> ops = draw();
            GreyRects(ops, portraitCells);
            InterfacePtr<IControlView> frame(dialog, IControlView::kDefaultIID);
            const PMRect size = frame ? frame->GetFrame() : PMRect(0, 0, 600, 400);
            EXPECT_TRUE(hostsim::ui::WriteRecordingPNG(ops, int32_t(size.Width()), int32_t(size.Height()), previewPng));
            hostsim::user::Click(dialog, 0x602);
        });
        EXPECT_TRUE(host->ClickInPanel(kBrowser, kProofPrint));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the print dialog came";
        ASSERT_EQ(portraitCells.size(), 5u) << "a grey cell for each image";
        ASSERT_EQ(landscapeCells.size(), 5u);
        const auto aspect = [](const std::vector<PMRect> &cells) {
            double left = cells.front().Left(), top = cells.front().Top(), right = left, bottom = top;
            for (const PMRect &cell : cells) {
                left = std::min(left, cell.Left());
                top = std::min(top, cell.Top());
                right = std::max(right, cell.Right());
                bottom = std::max(bottom, cell.Bottom());
            }
            return (right - left) / (bottom - top);
        };
        EXPECT_LT(aspect(portraitCells), 1.0) << "three rows of two on a portrait page";
        EXPECT_GT(aspect(landscapeCells), aspect(portraitCells)) << "turned with the page";
        EXPECT_GT(std::filesystem::file_size(previewPng), 1000u);
        IDataBase *sheet = host->FrontDocument();
        ASSERT_NE(sheet, front) << "a new document";
        ASSERT_NE(sheet, nullptr);
        const std::vector<UID> spreads = host->Spreads(sheet);
        ASSERT_EQ(spreads.size(), 1u) << "five cells of six on one page";
        const std::vector<UID> pages = host->Pages(sheet, spreads[0]);
        ASSERT_EQ(pages.size(), 1u);
        const PMRect page = hostsim::HostLayout::GetPasteboardBounds(sheet, pages[0]);
        EXPECT_EQ(std::lround(page.Width()), 595);
        EXPECT_EQ(std::lround(page.Height()), 842);
        // Image cells in reading order, two to a row, each image inside its cell; each caption
        // below its image.
        std::vector<std::string> files, captions;
        std::vector<PMRect> cells;
        for (const UID item : hostsim::HostLayout::GetChildren(sheet, host->LayerOf(sheet))) {
            if (const UID story = host->StoryOf(sheet, item); story != kInvalidUID) {
                captions.push_back(psys::Utf16ToUtf8(host->StoryText(sheet, story)));
                continue;
            }
            const std::vector<UID> shown = hostsim::HostLayout::GetChildren(sheet, item);
            ASSERT_EQ(shown.size(), 1u) << "an image in cell " << cells.size();
            const PMRect cell = hostsim::HostLayout::GetPasteboardBounds(sheet, item),
                         image = hostsim::HostLayout::GetPasteboardBounds(sheet, shown[0]);
            EXPECT_TRUE(image.Left() >= cell.Left() - 0.01 && image.Right() <= cell.Right() + 0.01 &&
                        image.Top() >= cell.Top() - 0.01 && image.Bottom() <= cell.Bottom() + 0.01)
                << "cell " << cells.size();
            cells.push_back(cell);
            files.push_back(std::filesystem::path(hostsim::HostImages::GetLinkPath(sheet, shown[0])).filename());
        }
        ASSERT_EQ(cells.size(), 5u);
        EXPECT_EQ(files, (std::vector<std::string>{"fpo16100106v1.jpg", "fpo16100105v1.jpg", "fpo16100104v1.jpg",
                                                   "fpo16100103v1.jpg", "fpo16100102v1.jpg"}));
        EXPECT_EQ(captions, (std::vector<std::string>{"16100106, Swatch 6\r", "16100105, Swatch 5\r",
                                                      "16100104, Swatch 4\r", "16100103, Swatch 3\r",
                                                      "16100102, Swatch 2\r"}));
        EXPECT_DOUBLE_EQ(cells[0].Top(), cells[1].Top()) << "two cells to a row";
        EXPECT_LT(cells[0].Right(), cells[1].Left());
        EXPECT_DOUBLE_EQ(cells[4].Left(), cells[0].Left()) << "the fifth starts the third row";
        EXPECT_GT(cells[4].Top(), cells[2].Bottom());
        host->CloseDocument(sheet);
        // Opened again, the dialog shows the page chosen before and portrait; Cancel makes nothing.
        int32_t pageShown = -1;
        bool portraitShown = false;
        host->ScriptDo([&](IWindow *dialog) {
            InterfacePtr<IListSelection> chosen(hostsim::user::Find(dialog, kPagePopup), IListSelection::kDefaultIID);
            pageShown = chosen ? chosen->GetSelected() : -1;
            InterfacePtr<ITriStateControlData> portrait(hostsim::user::Find(dialog, 0xAD526),
                                                        ITriStateControlData::kDefaultIID);
            portraitShown = portrait && portrait->IsSelected();
            hostsim::user::Click(dialog, 0x603);
        });
        EXPECT_TRUE(host->ClickInPanel(kBrowser, kProofPrint));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the print dialog came again";
        EXPECT_EQ(pageShown, 3);
        EXPECT_TRUE(portraitShown);
        EXPECT_EQ(host->FrontDocument(), front) << "no sheet after Cancel";
        plugintest::FailOnAlerts(*host, "the print dialog reopened");
        // A sheet of Swatch 6 and Swatch 9, which has no file on the file server: the first cell
        // is made, the second fails, the layout stops there and the failure is shown.
        {
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Swatch 8"));
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Swatch 6"));
            ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kBrowser), kThumbnails, u"Swatch 9", 1,
                                                      IEvent::kControl));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(text(kInfoLine), "2 of 11 objects selected");
            host->ScriptChoose(kPagePopup, 3);
            host->ScriptClick(0x602);
            std::string failure;
            host->ScriptDo([&failure](IWindow *alert) {
                failure = plugintest::DialogTexts(alert);
                hostsim::user::Click(alert, 0x602);
            });
            EXPECT_TRUE(host->ClickInPanel(kBrowser, kProofPrint));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the print dialog and one alert came";
            EXPECT_NE(failure.find("VFS cannot find the file (4). File : fpo16100109v1"), std::string::npos) << failure;
            IDataBase *stopped = host->FrontDocument();
            ASSERT_NE(stopped, front) << "the new document stays";
            ASSERT_NE(stopped, nullptr);
            std::vector<std::string> shown;
            for (const UID item : hostsim::HostLayout::GetChildren(stopped, host->LayerOf(stopped)))
                for (const UID image : hostsim::HostLayout::GetChildren(stopped, item))
                    if (const std::string link = hostsim::HostImages::GetLinkPath(stopped, image); !link.empty())
                        shown.push_back(std::filesystem::path(link).filename());
            EXPECT_EQ(shown, std::vector<std::string>{"fpo16100106v1.jpg"}) << "only the cell before the failure";
            plugintest::FailOnAlerts(*host, "the stopped contact sheet");
            host->CloseDocument(stopped);
        }
        // Exported under their asset names: "../Outside" stays inside the folder, ".."
        // leaves no name and is listed as an error in the home folder. The folder the dialog
        // keeps was deleted by an earlier step: made again, it is offered again.
        {
            std::filesystem::create_directories(exported);
            testsupport::RunSql(m_database, "CREATE TEMP TABLE escaping AS SELECT * FROM bld WHERE bldkeyi = 16100001;"
                                            "UPDATE escaping SET bldkeyi = 16100120, bldbezc = '../Outside';"
                                            "INSERT INTO bld SELECT * FROM escaping;"
                                            "UPDATE escaping SET bldkeyi = 16100121, bldbezc = '..';"
                                            "INSERT INTO bld SELECT * FROM escaping;");
            for (const char *key : {"16100120", "16100121"})
                for (const char *kind : {"hires", "fpo", "prev"}) {
                    const std::string store = s_standin.Folder() + "/store/" + kind + "/";
                    swatchFiles.folders.push_back(store + key);
                    std::filesystem::copy(store + "16100001", swatchFiles.folders.back(),
                                          std::filesystem::copy_options::recursive);
                }
            search(kFind, u"..");
            EXPECT_EQ(text(kInfoLine), "0 of 2 objects selected");
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u".."));
            ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kBrowser), kThumbnails, u"../Outside", 1,
                                                      IEvent::kControl));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(text(kInfoLine), "2 of 2 objects selected");
            const std::vector<std::string> shown = exportAs(kNameAsset, 2);
            ASSERT_EQ(shown.size(), 2u) << ::testing::PrintToString(shown);
            EXPECT_EQ(shown[0].rfind("Some files could not be exported because an error occurrred.", 0), 0u)
                << shown[0];
            EXPECT_EQ(shown[1], "One file was exported.");
            EXPECT_TRUE(std::filesystem::exists(exported + "/Outside.jpg"));
            EXPECT_FALSE(std::filesystem::exists(folder.Local("Outside.jpg"))) << "nothing beside the folder";
            const std::vector<std::string> lists = homeLists();
            ASSERT_EQ(lists.size(), 1u) << ::testing::PrintToString(lists);
            EXPECT_TRUE(std::regex_match(lists[0], std::regex("Export_Error_[0-9]{8}_[0-9]{4}\\.txt"))) << lists[0];
            EXPECT_NE(shown[0].find(lists[0]), std::string::npos) << shown[0];
            plugintest::FailOnAlerts(*host, "the exports under asset names");
        }
        search(kFind, u"kettle");
    }
    // "Check out assets" for the red kettle, of the image editor's class: its original is copied
    // into the checkout folder as "C16100001.jpg" and the image editor (a stub the registry names)
    // is started with that path. Checked out again, the user is asked before the copy and its
    // edits are replaced: No keeps the copy and starts nothing, Yes replaces it and starts the
    // editor again.
    // A stub program: each start adds a line "<argument>" per argument to the file beside it, at
    // once; the lines are read once it has been started the given number of times.
    constexpr WidgetID kCheckOut = 0xAD542;
    const auto stub = [](const std::string &program) {
        std::filesystem::create_directories(std::filesystem::path(program).parent_path());
        std::ofstream(program) << "#!/bin/sh\n{ cat \"$0.out\" 2>/dev/null; for a in \"$@\"; do printf '<%s>\\n' "
                                  "\"$a\"; done; } > \"$0.out.part\"\nmv \"$0.out.part\" \"$0.out\"\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    };
    const auto started = [](const std::string &program, size_t starts) {
        std::string lines;
        for (int i = 0; i < 2000; ++i) {
            std::ifstream in(program + ".out");
            lines.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (size_t(std::count(lines.begin(), lines.end(), '\n')) >= starts)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return lines;
    };
    {
        constexpr WidgetID kNo = 0xAD518;
        const std::string editor = folder.Local("ps13/Photoshop.exe");
        stub(editor);
        std::u16string mapped;
        ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("ps13"), mapped));
        std::string windows;
        for (const char16_t c : mapped)
            windows += c == u'\\' ? std::string("\\\\") : std::string(1, static_cast<char>(c));
        std::ofstream(folder.Local("editors.reg")) << "[HKLM\\SOFTWARE\\Adobe\\Photoshop\\13.0]\n\"ApplicationPath\"=\""
                                                   << windows << "\\\\\"\n";
        testsupport::ScopedEnv registry("VESK_REGISTRY_FILE", folder.Local("editors.reg"));
        const std::string copy = folder.Local("checkout/C16100001.jpg");
        std::u16string copyShown;
        ASSERT_TRUE(psys::MapToWindowsPath(copy, copyShown));
        const std::string line = "<" + psys::Utf16ToUtf8(copyShown) + ">\n";
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(enabled(kCheckOut));
        EXPECT_TRUE(host->ClickInPanel(kBrowser, kCheckOut));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u);
        ASSERT_TRUE(std::filesystem::exists(copy));
        const uintmax_t originalSize = std::filesystem::file_size(copy);
        EXPECT_EQ(started(editor, 1), line);
        std::ofstream(copy, std::ios::app) << "edited";
        std::vector<std::string> asked;
        for (const WidgetID answer : {kNo, WidgetID(0x602)})
            host->ScriptDo([&asked, answer](IWindow *alert) {
                asked.push_back(PMString(hostsim::user::ShownText(alert, 0xAD516)).GetUTF8String());
                hostsim::user::Click(alert, answer);
            });
        EXPECT_TRUE(host->ClickInPanel(kBrowser, kCheckOut));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 1u) << "the question came";
        EXPECT_EQ(std::filesystem::file_size(copy), originalSize + 6) << "No keeps the edited copy";
        EXPECT_TRUE(host->ClickInPanel(kBrowser, kCheckOut));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the question came again";
        EXPECT_EQ(asked, std::vector<std::string>(
                             2, "C16100001.jpg is already checked out. Replace the checked-out copy and lose its changes?"));
        EXPECT_EQ(std::filesystem::file_size(copy), originalSize) << "Yes replaces it";
        EXPECT_EQ(started(editor, 2), line + line) << "started after the first and the third checkout only";
        EXPECT_TRUE(host->TakeAlerts().empty());
        // Both kettles: the plain kettle, of no editor's class, has an original (in the store for
        // this step only) whose first bytes name the image editor. The editor is started once
        // with both copies.
        std::filesystem::remove(copy);
        const std::string original = s_standin.Folder() + "/store/hires/4101";
        std::filesystem::create_directories(original);
        std::ofstream(original + "/v1", std::ios::binary)
            << std::string("8BPS\0\0 Adobe Photoshop", 22) << std::string(3000, 'x');
        struct StoredOnlyHere {
            std::string folder;
            ~StoredOnlyHere() {
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            }
        } storedOnlyHere{original};
        ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kBrowser), kThumbnails, u"Kettle", 1, IEvent::kShift));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(text(kInfoLine), "2 of 2 objects selected");
        EXPECT_TRUE(host->ClickInPanel(kBrowser, kCheckOut));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u);
        const std::string psd = folder.Local("checkout/C4101.psd");
        EXPECT_TRUE(std::filesystem::exists(psd)) << "the copy named by its detected type";
        std::u16string psdShown;
        ASSERT_TRUE(psys::MapToWindowsPath(psd, psdShown));
        const std::string both = started(editor, 4).substr(2 * line.size());
        const std::string psdLine = "<" + psys::Utf16ToUtf8(psdShown) + ">\n";
        EXPECT_TRUE(both == line + psdLine || both == psdLine + line) << both;
        EXPECT_TRUE(host->TakeAlerts().empty());
        // The next steps begin with nothing checked out.
        std::filesystem::remove(copy);
        std::filesystem::remove(psd);
        ASSERT_TRUE(
            hostsim::user::ClickDrawnText(host->Panel(kBrowser), kThumbnails, u"Red kettle", 1, IEvent::kControl));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(text(kInfoLine), "Kettle, 0 x 0 pixel, 0 dpi, 0 bit, , 3.0 KB, Typ: Product photo, Version: 1, (41010)") << "the kettle";
        // The red shelf, not shown before, of the drawing program's class for this step: its copy
        // goes to the drawing program (a stub the registry's file class names), not to the image
        // editor, nor to the desktop's opener.
        const std::string drawing = folder.Local("ai16/Illustrator.exe"), opener = folder.Local("opener/open.sh");
        stub(drawing);
        stub(opener);
        std::u16string drawingShown;
        ASSERT_TRUE(psys::MapToWindowsPath(drawing, drawingShown));
        std::string drawingWindows;
        for (const char16_t c : drawingShown)
            drawingWindows += c == u'\\' ? std::string("\\\\") : std::string(1, static_cast<char>(c));
        std::ofstream(folder.Local("drawing.reg"))
            << "[HKCR\\Adobe.Illustrator\\CurVer]\n@=\"Adobe.Illustrator.16\"\n"
            << "[HKCR\\Adobe.Illustrator.16\\shell\\open\\command]\n@=\"\\\"" << drawingWindows << "\\\" %1\"\n";
        testsupport::ScopedEnv drawingRegistry("VESK_REGISTRY_FILE", folder.Local("drawing.reg"));
        testsupport::ScopedEnv shellOpen("VESK_SHELL_OPEN", opener);
        testsupport::RunSql(m_database, "UPDATE bld SET bldcres = 5 WHERE bldkeyi = 16100005");
        search(kFind, u"shelf");
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red shelf"));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(enabled(kCheckOut));
        EXPECT_TRUE(host->ClickInPanel(kBrowser, kCheckOut));
        host->RunIdle(kIdleStep);
        const std::string shelf = folder.Local("checkout/C16100005.jpg");
        EXPECT_TRUE(std::filesystem::exists(shelf));
        std::u16string shelfShown;
        ASSERT_TRUE(psys::MapToWindowsPath(shelf, shelfShown));
        EXPECT_EQ(started(drawing, 1), "<" + psys::Utf16ToUtf8(shelfShown) + ">\n");
        EXPECT_EQ(started(editor, 4).substr(2 * line.size()), both) << "the image editor was not started again";
        EXPECT_FALSE(std::filesystem::exists(opener + ".out")) << "not handed to the opener";
        EXPECT_TRUE(host->TakeAlerts().empty());
        std::filesystem::remove(shelf);
        // The jug, of no class, with an original (in the store for this step) of no known type:
        // checked out under its asset's file name's type, it goes nowhere, not to the opener.
        const std::string jug = s_standin.Folder() + "/store/hires/16100003";
        std::filesystem::create_directories(jug);
        StoredOnlyHere jugOnlyHere{jug};
        std::ofstream(jug + "/v1", std::ios::binary) << "notes\n" << std::string(3000, '.');
        search(kFind, u"jug");
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Lost jug"));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(enabled(kCheckOut));
        EXPECT_TRUE(host->ClickInPanel(kBrowser, kCheckOut));
        host->RunIdle(kIdleStep);
        const std::string jugCopy = folder.Local("checkout/C16100003.jpg");
        EXPECT_TRUE(std::filesystem::exists(jugCopy)) << "checked out";
        EXPECT_TRUE(host->TakeAlerts().empty());
        EXPECT_FALSE(std::filesystem::exists(opener + ".out")) << "not handed to the opener";
        EXPECT_EQ(started(drawing, 1), "<" + psys::Utf16ToUtf8(shelfShown) + ">\n") << "nor to an editor";
        std::filesystem::remove(jugCopy);
        search(kFind, u"kettle");
    }
    // Check-in is offered for the red kettle once a file of it lies in the checkout folder. With
    // the asset server's process row older than 900 s the check-in says the server is not running;
    // with a fresh row the check-in dialog comes, and Cancel for one image tells nothing. The
    // edited file stays either way.
    {
        constexpr WidgetID kCheckIn = 0xAD543, kCancel = 0x603;
        EXPECT_FALSE(enabled(kCheckIn)) << "nothing checked out";
        const std::string edited = folder.Local("checkout/C16100001.png");
        std::filesystem::copy_file(folder.Local("image-browser.png"), edited);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Kettle"));
        host->RunIdle(kIdleStep);
        EXPECT_FALSE(enabled(kCheckIn)) << "the kettle is not checked out";
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(enabled(kCheckIn));
        const auto processRowAged = [&](int64_t seconds) {
            // The module ages the row by its wall clock in local time, whatever earlier tests left them at.
            const int64_t now = psys::SecondsSince1970();
            testsupport::RunSql(m_database, "DELETE FROM epr WHERE eprbezc = 'AssetServerMediaImportJobs';"
                                            "INSERT INTO epr (eprkeyi, epraidi, eprbezc, eprlgdd, eprupdd, eprrfgs, "
                                            "eprvf1c) VALUES (14990001, 0, 'AssetServerMediaImportJobs', datetime(" +
                                                std::to_string(now - seconds) + ", 'unixepoch', 'localtime'), datetime(" +
                                                std::to_string(now - seconds) + ", 'unixepoch', 'localtime'), 0, 'Update');");
        };
        processRowAged(1000);
        answerAlert();
        EXPECT_TRUE(host->ClickInPanel(kBrowser, kCheckIn));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the alert came";
        EXPECT_NE(told.find("The VESK Asset Server is not running."), std::string::npos) << told;
        processRowAged(60);
        std::string title;
        host->ScriptDo([&](IWindow *dialog) {
            InterfacePtr<IWindowTitle> shown(dialog, IWindowTitle::kDefaultIID);
            title = shown ? psys::Utf16ToUtf8(shown->GetTitle().GetUTF16()) : "(no title)";
            hostsim::user::Click(dialog, kCancel);
        });
        EXPECT_TRUE(host->ClickInPanel(kBrowser, kCheckIn));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the check-in dialog came";
        EXPECT_EQ(title, "Check-in asset");
        EXPECT_TRUE(host->TakeAlerts().empty());
        EXPECT_TRUE(std::filesystem::exists(edited));
        EXPECT_EQ(text(kInfoLine), kRedKettleInfo);

        // Files dropped from the desktop. The asset server works on the test's copy and works off
        // the jobs when the client's wait has moved the virtual clock on.
        // Afterwards the files the imports stored are taken out of the server's store again, which
        // later sessions share.
        struct AssetsOnCopy {
            servicestest::SuiteStandin &standin;
            std::vector<std::filesystem::path> before = Stored();
            std::vector<std::filesystem::path> Stored() const {
                std::vector<std::filesystem::path> paths;
                for (const auto &entry : std::filesystem::recursive_directory_iterator(standin.Folder() + "/store"))
                    paths.push_back(entry.path());
                std::sort(paths.begin(), paths.end());
                return paths;
            }
            ~AssetsOnCopy() {
                EXPECT_EQ(standin->Control("assets database="), "ok\n");
                EXPECT_EQ(standin->Control("assets clear"), "ok\n");
                std::vector<std::filesystem::path> added;
                const std::vector<std::filesystem::path> now = Stored();
                std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(added));
                std::error_code ignored;
                for (auto made = added.rbegin(); made != added.rend(); ++made)
                    std::filesystem::remove_all(*made, ignored);
            }
        } assetsOnCopy{s_standin};
        ASSERT_EQ(s_standin->Control("assets database=" + m_database), "ok\n");
        const auto runJobsWhileWaiting = [&] {
            hostsim::IdlePump::Get().RunLater(500, [&] { EXPECT_EQ(s_standin->Control("assets run"), "done 1\n"); });
        };
        std::filesystem::create_directories(folder.Local("desktop"));
        const std::string dropped = folder.Local("desktop/kettle-retouched.png"),
                          first = folder.Local("desktop/teapot-side.jpg"), second = folder.Local("desktop/teapot-top.png");
        std::filesystem::copy_file(folder.Local("image-browser.png"), dropped);
        std::filesystem::copy_file(s_standin.Folder() + "/store/hires/16100001/v1", first);
        std::filesystem::copy_file(folder.Local("image-browser.png"), second);
        std::ofstream(second, std::ios::app) << "second";
        SysPoint redKettle{}, kettle{};
        ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kThumbnails, u"Red kettle", redKettle));
        ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kThumbnails, u"Kettle", kettle));
        const std::string variantsSql = "SELECT COUNT(*) FROM bld WHERE bldbldkeyi = 16100001";
        ASSERT_EQ(testsupport::QueryText(m_database, variantsSql), "0");
        // The image key and the import job key of a frame's image slug.
        const auto slugKeys = [](IDataBase *db, UID frame) {
            std::pair<uint32_t, uint32_t> keys{0, 0};
            plugintest::ForEachItemRecord(db, frame, [&](const uint8_t *b, int32_t size) {
                if (size >= 16 && plugintest::RecordValue(std::vector<uint8_t>(b, b + size), 0, 4) == 1u) {
                    const std::vector<uint8_t> record(b, b + size);
                    keys = {plugintest::RecordValue(record, 4, 4), plugintest::RecordValue(record, size - 4, 4)};
                }
                return true;
            });
            return keys;
        };
        // The edited file checked in as a new variant: the server makes the variant from it, and
        // the file moves from the checkout folder into the cache as the variant's original. The
        // front document's frame that showed the original shows the variant; the page stays open
        // for the variant's replaced file below.
        IDataBase *checkinPage = nullptr;
        UID showsVariant = kInvalidUID;
        {
            constexpr WidgetID kCheckinVariant = 0xAD517;
            IDataBase *front = checkinPage = host->NewDocument("Check-in page");
            ASSERT_NE(front, nullptr);
            const UID shows = showsVariant = host->Frame(front, host->LayerOf(front), PMRect(0, 0, 300, 200));
            std::string why;
            ASSERT_NE(hostsim::HostImages::MakeContent(front, s_standin.Folder() + "/store/hires/16100001/v1", shows, why),
                      kInvalidUID)
                << why;
            plugintest::AddRecord(front, shows, plugintest::Record(1).Int(16100001).Short(2).Short(1));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(text(kInfoLine), kRedKettleInfo);
            ASSERT_TRUE(enabled(kCheckIn));
            host->ScriptDo([](IWindow *dialog) { EXPECT_TRUE(hostsim::user::Click(dialog, kCheckinVariant)); });
            host->ScriptClick(0x602);
            runJobsWhileWaiting();
            EXPECT_TRUE(host->ClickInPanel(kBrowser, kCheckIn));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the check-in dialog came";
            EXPECT_TRUE(host->TakeAlerts().empty());
            const std::string variant =
                testsupport::QueryText(m_database, "SELECT MAX(bldkeyi) FROM bld WHERE bldbldkeyi = 16100001");
            EXPECT_EQ(testsupport::QueryText(m_database, variantsSql), "1");
            EXPECT_FALSE(std::filesystem::exists(edited)) << "the checked-in file left the checkout folder";
            bool cached = false;
            for (const auto &entry : std::filesystem::recursive_directory_iterator(folder.Local("cache")))
                cached = cached || (entry.path().filename().string().find(variant) != std::string::npos &&
                                    entry.path().extension() == ".png");
            EXPECT_TRUE(cached) << "no cached original of " << variant;
            EXPECT_FALSE(enabled(kCheckIn)) << "nothing left to check in";
            EXPECT_EQ(std::to_string(slugKeys(front, shows).first), variant) << "the frame shows the variant";
            const std::vector<UID> content = hostsim::HostLayout::GetChildren(front, shows);
            ASSERT_EQ(content.size(), 1u);
            EXPECT_NE(hostsim::HostImages::GetLinkPath(front, content[0]).find(variant), std::string::npos)
                << hostsim::HostImages::GetLinkPath(front, content[0]);
            // The lists show the checked-in image and its new variant, selected, in place of the
            // kettles listed before; the kettles' search adds the kettle again.
            EXPECT_EQ(Joined(host->DrawnTextsInPanel(kBrowser, kThumbnails)), "Red kettle | Red kettle | ");
            EXPECT_EQ(testsupport::QueryText(m_database, "SELECT bldbezc FROM bld WHERE bldkeyi = " + variant),
                      "Red kettle");
            EXPECT_TRUE(host->TypeInPanel(kBrowser, kFirstRowValue, u"kettle"));
            EXPECT_TRUE(host->ClickInPanel(kBrowser, kFindAdditional));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(text(kInfoLine), "0 of 3 objects selected");
        }
        // One file with the control key held onto the kettle: the import image dialog comes, and
        // as a new variant the file becomes an asset of its own whose original is the kettle,
        // listed and selected beside it.
        {
            constexpr WidgetID kNewVariant = 0xAD516;
            std::string asked;
            host->ScriptDo([&asked](IWindow *dialog) {
                InterfacePtr<IWindowTitle> shown(dialog, IWindowTitle::kDefaultIID);
                asked = shown ? psys::Utf16ToUtf8(shown->GetTitle().GetUTF16()) : "(no title)";
                EXPECT_TRUE(hostsim::user::Click(dialog, kNewVariant));
                // "Update components" left off this time, to be read back by the next run.
                EXPECT_TRUE(hostsim::user::Click(dialog, 0xAD518));
            });
            host->ScriptClick(0x602);
            runJobsWhileWaiting();
            host->HoldModifierKeys(false, false, true);
            ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kThumbnails, u"Kettle", kettle));
            const hostsim::ui::DragOutcome outcome = host->DropFiles({dropped}, {redKettle, kettle});
            host->HoldModifierKeys(false, false, false);
            host->RunIdle(kIdleStep);
            EXPECT_TRUE(outcome.dropped);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the import image dialog came";
            EXPECT_EQ(asked, "Import asset");
            EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(variant.bldbezc || '/' || variant.bldfnmc) "
                                                         "FROM bld variant JOIN bld original ON original.bldkeyi = "
                                                         "variant.bldbldkeyi WHERE original.bldbezc = 'Kettle'"),
                      "Kettle/kettle#1.png")
                << "the original's name and file name made unique, with the dropped file's type";
            EXPECT_EQ(text(kInfoLine), "2 of 4 objects selected") << "the kettle and its new variant, listed last";
            EXPECT_TRUE(host->TakeAlerts().empty());
            // Both dialogs keep the variant choice made in them for the next time.
            std::ifstream ini(testsupport::TestProfile(folder.Local("profile")).IniFile());
            const std::string iniText((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
            for (const char *section : {"[DlgCheckinImage]", "[DlgImportImage]"}) {
                const size_t at = iniText.find(section);
                ASSERT_NE(at, std::string::npos) << section << "\n" << iniText;
                const std::string kept = iniText.substr(at, iniText.find("\n[", at + 1) - at);
                EXPECT_NE(kept.find("NewVar=y"), std::string::npos) << kept;
                EXPECT_EQ(kept.find("DelPlace="), std::string::npos) << "only asked when replacing\n" << kept;
                if (std::string(section) == "[DlgImportImage]")
                    EXPECT_NE(kept.find("UpdComp=n"), std::string::npos) << kept;
            }
        }
        // A file with the control key held onto the red kettle's checked-in variant, listed first
        // under the kettle's name, "Replace" chosen in the import image dialog: the server's update
        // job stores it as the variant's next version and no variant is made.
        {
            const std::string key =
                testsupport::QueryText(m_database, "SELECT MAX(bldkeyi) FROM bld WHERE bldbldkeyi = 16100001");
            constexpr WidgetID kReplace = 0xAD515;
            const std::string replacement = folder.Local("desktop/kettle-replaced.png");
            std::filesystem::copy_file(folder.Local("image-browser.png"), replacement);
            std::ofstream(replacement, std::ios::app) << "replaced";
            const std::string versionSql = "SELECT bldvnrs FROM bld WHERE bldkeyi = " + key;
            const int version = std::stoi(testsupport::QueryText(m_database, versionSql));
            const std::string variantsBefore = testsupport::QueryText(
                m_database, "SELECT COUNT(*) FROM bld WHERE bldbldkeyi IN (16100001, " + key + ")");
            std::string asked;
            bool variantKept = false, componentsKept = false;
            const auto isOn = [](IWindow *dialog, WidgetID id) {
                InterfacePtr<ITriStateControlData> box(hostsim::user::Find(dialog, id), ITriStateControlData::kDefaultIID);
                return box && box->IsSelected();
            };
            host->ScriptDo([&](IWindow *dialog) {
                InterfacePtr<IWindowTitle> shown(dialog, IWindowTitle::kDefaultIID);
                asked = shown ? psys::Utf16ToUtf8(shown->GetTitle().GetUTF16()) : "(no title)";
                // The variant and "Update components" choices of the last run come back.
                variantKept = isOn(dialog, 0xAD516);
                componentsKept = !isOn(dialog, 0xAD518);
                EXPECT_TRUE(hostsim::user::Click(dialog, kReplace));
                EXPECT_FALSE(isOn(dialog, 0xAD517)) << "the placeholder is kept by default";
                EXPECT_TRUE(hostsim::user::Click(dialog, 0xAD517));
                EXPECT_TRUE(hostsim::user::Click(dialog, 0x602));
            });
            runJobsWhileWaiting();
            host->HoldModifierKeys(false, false, true);
            ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kThumbnails, u"Red kettle", redKettle));
            const hostsim::ui::DragOutcome outcome = host->DropFiles({replacement}, {kettle, redKettle});
            host->HoldModifierKeys(false, false, false);
            host->RunIdle(kIdleStep);
            EXPECT_TRUE(outcome.dropped);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the import image dialog came";
            EXPECT_EQ(asked, "Import asset");
            EXPECT_TRUE(variantKept) << "\"NewVar\" read back";
            EXPECT_TRUE(componentsKept) << "\"UpdComp\" read back";
            EXPECT_TRUE(host->TakeAlerts().empty());
            EXPECT_EQ(testsupport::QueryText(m_database, versionSql), std::to_string(version + 1));
            EXPECT_EQ(testsupport::QueryText(m_database,
                                             "SELECT COUNT(*) FROM bld WHERE bldbldkeyi IN (16100001, " + key + ")"),
                      variantsBefore)
                << "no variant made";
            std::ifstream stored(s_standin.Folder() + "/store/hires/" + key + "/v" + std::to_string(version + 1),
                                 std::ios::binary);
            const std::string storedText((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
            EXPECT_TRUE(storedText.size() > 8 && storedText.substr(storedText.size() - 8) == "replaced")
                << "the dropped file is the new version";
            // The open page's frame that showed the variant gets it again, at its new version.
            EXPECT_EQ(std::to_string(slugKeys(checkinPage, showsVariant).first), key);
            const std::vector<UID> content = hostsim::HostLayout::GetChildren(checkinPage, showsVariant);
            ASSERT_EQ(content.size(), 1u);
            const std::string link = hostsim::HostImages::GetLinkPath(checkinPage, content[0]);
            EXPECT_NE(link.find(key + "v" + std::to_string(version + 1)), std::string::npos) << link;
            // Once more: "Replace" and the placeholder choice come back; Cancel stores nothing.
            bool replaceKept = false, placeholderKept = false;
            host->ScriptDo([&](IWindow *dialog) {
                replaceKept = isOn(dialog, kReplace);
                placeholderKept = isOn(dialog, 0xAD517);
                EXPECT_TRUE(hostsim::user::Click(dialog, 0x603));
            });
            host->HoldModifierKeys(false, false, true);
            ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kThumbnails, u"Red kettle", redKettle));
            EXPECT_TRUE(host->DropFiles({replacement}, {kettle, redKettle}).dropped);
            host->HoldModifierKeys(false, false, false);
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the import image dialog came";
            EXPECT_TRUE(replaceKept) << "\"NewVar\" read back as replace";
            EXPECT_TRUE(placeholderKept) << "\"DelPlace\" read back";
            EXPECT_TRUE(host->TakeAlerts().empty());
            EXPECT_EQ(testsupport::QueryText(m_database, versionSql), std::to_string(version + 1)) << "nothing stored";
        }
        // The check-in dialog reads back what it kept: the new variant chosen above comes with
        // "Update components" on. "Replace" with the placeholder deleted stores the edited file
        // as the variant's next version, and the next check-in opens with both choices; Cancel
        // there stores nothing and keeps the file.
        {
            constexpr WidgetID kCheckinReplace = 0xAD516, kCheckinVariant = 0xAD517, kCheckinPlaceholder = 0xAD518,
                               kCheckinComponents = 0xAD519;
            const std::string key =
                testsupport::QueryText(m_database, "SELECT MAX(bldkeyi) FROM bld WHERE bldbldkeyi = 16100001");
            const std::string versionSql = "SELECT bldvnrs FROM bld WHERE bldkeyi = " + key;
            const int version = std::stoi(testsupport::QueryText(m_database, versionSql));
            const std::string edited = folder.Local("checkout/C" + key + ".png");
            const auto checkedOut = [&](const char *mark) {
                std::filesystem::copy_file(folder.Local("image-browser.png"), edited,
                                           std::filesystem::copy_options::overwrite_existing);
                std::ofstream(edited, std::ios::app) << mark;
            };
            struct Shown {
                bool replace = false, variant = false, placeholder = false, placeholderEnabled = false,
                     components = false;
            };
            const auto read = [](IWindow *dialog) {
                const auto isOn = [dialog](WidgetID id) {
                    InterfacePtr<ITriStateControlData> box(hostsim::user::Find(dialog, id),
                                                           ITriStateControlData::kDefaultIID);
                    return box && box->IsSelected();
                };
                IControlView *placeholder = hostsim::user::Find(dialog, kCheckinPlaceholder);
                return Shown{isOn(kCheckinReplace), isOn(kCheckinVariant), isOn(kCheckinPlaceholder),
                             placeholder && placeholder->IsEnabled(), isOn(kCheckinComponents)};
            };
            checkedOut("checked in");
            // The import left both kettles selected, and the thumbnails show it: "Select all"
            // with Alt first, so that the click chooses the variant alone.
            host->HoldModifierKeys(false, true);
            ASSERT_TRUE(host->ClickInPanel(kBrowser, 0xAD531));
            host->HoldModifierKeys(false, false);
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(enabled(kCheckIn)) << "the variant is checked out";
            Shown first;
            host->ScriptDo([&](IWindow *dialog) {
                first = read(dialog);
                EXPECT_TRUE(hostsim::user::Click(dialog, kCheckinReplace));
                EXPECT_TRUE(hostsim::user::Click(dialog, kCheckinPlaceholder));
                EXPECT_TRUE(hostsim::user::Click(dialog, 0x602));
            });
            runJobsWhileWaiting();
            EXPECT_TRUE(host->ClickInPanel(kBrowser, kCheckIn));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the check-in dialog came";
            EXPECT_TRUE(host->TakeAlerts().empty());
            EXPECT_TRUE(first.variant && !first.replace) << "\"NewVar\" read back";
            EXPECT_TRUE(first.components) << "\"UpdComp\" read back";
            EXPECT_FALSE(first.placeholder || first.placeholderEnabled) << "only asked when replacing";
            EXPECT_EQ(testsupport::QueryText(m_database, versionSql), std::to_string(version + 1));
            EXPECT_FALSE(std::filesystem::exists(edited)) << "the checked-in file left the checkout folder";
            std::ifstream stored(s_standin.Folder() + "/store/hires/" + key + "/v" + std::to_string(version + 1),
                                 std::ios::binary);
            const std::string storedText((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
            EXPECT_TRUE(storedText.size() > 10 && storedText.substr(storedText.size() - 10) == "checked in")
                << "the edited file is the new version";
            // Another asset selected in between, so that the buttons are worked out again.
            checkedOut("kept");
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Kettle"));
            host->RunIdle(kIdleStep);
            ASSERT_FALSE(enabled(kCheckIn));
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(enabled(kCheckIn));
            Shown again;
            host->ScriptDo([&](IWindow *dialog) {
                again = read(dialog);
                EXPECT_TRUE(hostsim::user::Click(dialog, kCancel));
            });
            EXPECT_TRUE(host->ClickInPanel(kBrowser, kCheckIn));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the check-in dialog came again";
            EXPECT_TRUE(host->TakeAlerts().empty());
            EXPECT_TRUE(again.replace && !again.variant) << "\"NewVar\" read back as replace";
            EXPECT_TRUE(again.placeholder && again.placeholderEnabled) << "\"DelPlace\" read back";
            EXPECT_EQ(testsupport::QueryText(m_database, versionSql), std::to_string(version + 1)) << "nothing stored";
            EXPECT_TRUE(std::filesystem::exists(edited)) << "Cancel keeps the edited file";
            std::filesystem::remove(edited);
        }
        host->CloseDocument(checkinPage);
        // Two files onto the thumbnails. With the asset server's row 1000 s old nothing is
        // submitted and the user is told the server is not running.
        const std::string jobsSql = "SELECT COUNT(*) FROM tsj";
        const std::string jobsBefore = testsupport::QueryText(m_database, jobsSql);
        processRowAged(1000);
        answerAlert();
        answerAlert();
        EXPECT_TRUE(host->DropFiles({first, second}, {redKettle, kettle}).dropped);
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the two messages came";
        EXPECT_NE(told.find("0 import jobs have been submitted"), std::string::npos) << told;
        EXPECT_NE(told.find("The VESK Asset Server is not running. Asset import or update is not possible."),
                  std::string::npos)
            << told;
        EXPECT_EQ(testsupport::QueryText(m_database, jobsSql), jobsBefore);
        constexpr WidgetID kSynchronous = 0xAD5C7;
        processRowAged(60);
        // With a fresh row they are imported synchronously with the values of the first for the
        // second: one job per file, worked off while the client waits. The first job fails: the
        // failure list names its file with the server's text, and the light table shows the
        // other new asset.
        {
            ASSERT_EQ(s_standin->Control("assets fail The file is damaged"), "ok\n");
            // The asset types offered are those of the administrator's project types, by name.
            std::vector<std::string> offeredTypes;
            host->ScriptDo([&offeredTypes](IWindow *dialog) {
                constexpr WidgetID kAssetType = 0xAD559;
                InterfacePtr<IStringListControlData> types(hostsim::user::Find(dialog, kAssetType),
                                                           IStringListControlData::kDefaultIID);
                for (int32_t i = 0; types && i < types->Length(); ++i)
                    offeredTypes.push_back(psys::Utf16ToUtf8(types->GetString(i).GetUTF16()));
                EXPECT_TRUE(hostsim::user::Click(dialog, kSynchronous));
            });
            host->ScriptClick(0x602);
            answerAlert();
            std::string failures;
            host->ScriptDo([&failures](IWindow *dialog) {
                InterfacePtr<IWindowTitle> shown(dialog, IWindowTitle::kDefaultIID);
                failures = shown ? psys::Utf16ToUtf8(shown->GetTitle().GetUTF16()) + " | " : "(no title) | ";
                constexpr WidgetID kRows = 0xAD517;
                for (const std::u16string &drawn : hostsim::user::DrawnTexts(dialog, kRows))
                    failures += psys::Utf16ToUtf8(drawn) + " | ";
            });
            host->ScriptClick(0x602);
            hostsim::IdlePump::Get().RunLater(500, [&] { EXPECT_EQ(s_standin->Control("assets run"), "done 2\n"); });
            EXPECT_TRUE(host->DropFiles({first, second}, {redKettle, kettle}).dropped);
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the asset dialog, the submitted message and the failures came";
            EXPECT_NE(told.find("2 import jobs have been submitted to the VESK Asset Server."), std::string::npos)
                << told;
            EXPECT_EQ(std::stoi(testsupport::QueryText(m_database, jobsSql)) - std::stoi(jobsBefore), 2);
            EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(tsjstas || '/' || tsjerrc, ' ') FROM (SELECT "
                                                         "tsjstas, tsjerrc FROM tsj WHERE tsjstas = 4 AND tsjerrc = 'The "
                                                         "file is damaged')"),
                      "4/The file is damaged");
            EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(tsjtyps || '/' || tsjstas || '/' || bldfnmc, "
                                                         "' ') FROM tsj JOIN bld ON bldkeyi = tsjlf1i WHERE bldfnmc LIKE "
                                                         "'teapot-%'"),
                      "15/5/teapot-top.png");
            EXPECT_EQ(offeredTypes, (std::vector<std::string>{"Mood picture", "Product photo"}));
            EXPECT_NE(failures.find("Import failed | "), std::string::npos) << failures;
            EXPECT_NE(failures.find("teapot-side.jpg: The file is damaged"), std::string::npos) << failures;
            EXPECT_EQ(text(kInfoLine), "0 of 1 objects selected");
            EXPECT_TRUE(host->TakeAlerts().empty());
        }
        // A file with the control key onto the new asset, to replace its file: the server's
        // update job stores it as the asset's second version.
        {
            constexpr WidgetID kReplaceFile = 0xAD515;
            SysPoint top{};
            ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kThumbnails, u"teapot-top", top));
            const std::string versionSql = "SELECT bldvnrs FROM bld WHERE bldfnmc = 'teapot-top.png'";
            ASSERT_EQ(testsupport::QueryText(m_database, versionSql), "1");
            host->ScriptDo([](IWindow *dialog) { EXPECT_TRUE(hostsim::user::Click(dialog, kReplaceFile)); });
            host->ScriptClick(0x602);
            runJobsWhileWaiting();
            host->HoldModifierKeys(false, false, true);
            EXPECT_TRUE(host->DropFiles({dropped}, {top}).dropped);
            host->HoldModifierKeys(false, false, false);
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the import image dialog came";
            EXPECT_EQ(testsupport::QueryText(m_database, versionSql), "2");
            EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM bld WHERE bldbldkeyi IN (SELECT bldkeyi "
                                                         "FROM bld WHERE bldfnmc = 'teapot-top.png')"),
                      "0")
                << "no variant";
            // The dropped file is the palette's drawing: its size follows what the palette shows.
            char size[24];
            std::snprintf(size, sizeof size, "%.1f", double(std::filesystem::file_size(dropped)) / 1024.0);
            EXPECT_EQ(text(kInfoLine), std::string("teapot-top, 640 x 520 pixel, 225.8 x 183.4 mm, 72 dpi, 0 bit, , ") +
                                           size + " KB, Typ: Product photo, Version: 2, (196004108)");
            EXPECT_TRUE(host->TakeAlerts().empty());
        }
        // The new asset checked out: a PNG of no editor's class goes to the desktop's opener (a
        // stub), with the copy's local path.
        {
            const std::string opener = folder.Local("opener/open.sh");
            stub(opener);
            testsupport::ScopedEnv shellOpen("VESK_SHELL_OPEN", opener);
            const std::string key = testsupport::QueryText(m_database, "SELECT bldkeyi FROM bld WHERE bldfnmc = "
                                                                       "'teapot-top.png'");
            const std::string copy = folder.Local("checkout/C" + key + ".png");
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"teapot-top"));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(enabled(kCheckOut));
            EXPECT_TRUE(host->ClickInPanel(kBrowser, kCheckOut));
            host->RunIdle(kIdleStep);
            EXPECT_TRUE(std::filesystem::exists(copy)) << copy;
            EXPECT_EQ(started(opener, 1), "<" + copy + ">\n");
            EXPECT_TRUE(host->TakeAlerts().empty());
            std::filesystem::remove(copy);
        }
        // A database document saved with a component frame that shows a file from outside the
        // database: the file is imported on its own, without waiting, and until the server has
        // made the asset the frame's image slug holds only the job key.
        {
            const std::string outside = folder.Local("desktop/teapot-lid.png");
            std::filesystem::copy_file(folder.Local("image-browser.png"), outside);
            std::ofstream(outside, std::ios::app) << "lid";
            IDataBase *saved = host->NewDocument("Lid page");
            ASSERT_NE(saved, nullptr);
            plugintest::AddDocumentRecord(
                saved, plugintest::Record(20).Int(24000100).Int(24000200).Int(24000600).Int(24000011).Short(1));
            const UID lid = host->Frame(saved, host->LayerOf(saved), PMRect(0, 0, 200, 200));
            std::string why;
            ASSERT_NE(hostsim::HostImages::MakeContent(saved, outside, lid, why), kInvalidUID) << why;
            plugintest::AddRecord(saved, lid, plugintest::Record(21).Int(16500399).Int(16500101).Int(24000011).Int(0)
                                                  .Short(2).Short(1));
            const std::string path = folder.Local("lid-page.indd");
            ASSERT_TRUE(host->SaveACopy(saved, path));
            host->CloseDocument(saved);
            saved = host->Open(path, &why);
            ASSERT_NE(saved, nullptr) << why;
            host->RunIdle(kIdleStep);
            const std::string jobsBefore = testsupport::QueryText(m_database, jobsSql);
            const std::string keysSql = "SELECT ',' || group_concat(tsjkeyi, ',') || ',' FROM tsj";
            const std::string keysBefore = testsupport::QueryText(m_database, keysSql);
            std::string notInDatabase;
            host->ScriptDo([&notInDatabase](IWindow *alert) {
                notInDatabase = PMString(hostsim::user::ShownText(alert, 0xAD516)).GetUTF8String();
                hostsim::user::Click(alert, 0x602);
            });
            host->ScriptClick(0x602);
            answerAlert();
            // The file was opened from disk, not through the documents list, whose save of it
            // finds no document of the session and says so.
            host->ScriptClick(0x602);
            host->ScriptClick(0x602);
            ASSERT_TRUE(host->Save(saved));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the question, the asset dialog and the message came";
            EXPECT_NE(notInDatabase.find("teapot-lid.png"), std::string::npos) << notInDatabase;
            EXPECT_NE(told.find("1 import jobs have been submitted to the VESK Asset Server."), std::string::npos)
                << told;
            EXPECT_EQ(std::stoi(testsupport::QueryText(m_database, jobsSql)) - std::stoi(jobsBefore), 1);
            // The image slug: no image key, type or version, no names, and the job key last.
            const auto [imageKey, jobKey] = slugKeys(saved, lid);
            EXPECT_EQ(imageKey, 0u) << "no image key yet";
            ASSERT_NE(jobKey, 0u) << "the frame carries an image slug with the job key";
            // The job the save submitted: a row now, none before.
            const std::string job = std::to_string(jobKey);
            EXPECT_EQ(keysBefore.find("," + job + ","), std::string::npos) << job << " in " << keysBefore;
            EXPECT_NE(testsupport::QueryText(m_database, keysSql).find("," + job + ","), std::string::npos) << job;
            EXPECT_TRUE(host->TakeAlerts().empty());
            host->CloseDocument(saved);
            // The job is a real one: the server works it off, and the next steps count only their own.
            EXPECT_EQ(s_standin->Control("assets run"), "done 1\n");
            // Opened again, the loading road finds the finished job behind the slug: the frame
            // now carries the new asset's key and shows that asset's file.
            const std::string made =
                testsupport::QueryText(m_database, "SELECT tsjlf1i FROM tsj WHERE tsjkeyi = " + job + " AND tsjstas = 5");
            ASSERT_FALSE(made.empty()) << "the job did not finish";
            saved = host->Open(path, &why);
            ASSERT_NE(saved, nullptr) << why;
            host->RunIdle(kIdleStep);
            const auto [resolvedKey, resolvedJob] = slugKeys(saved, lid);
            EXPECT_EQ(std::to_string(resolvedKey), made);
            EXPECT_EQ(resolvedJob, 0u);
            const std::vector<UID> shown = hostsim::HostLayout::GetChildren(saved, lid);
            ASSERT_EQ(shown.size(), 1u);
            const std::string linked = hostsim::HostImages::GetLinkPath(saved, shown[0]);
            EXPECT_NE(linked.find(made), std::string::npos) << linked;
            EXPECT_TRUE(host->TakeAlerts().empty());
            host->CloseDocument(saved);
        }
        // A synchronous import cancelled in its wait: the client stops waiting at the first
        // progress step, shows no asset and no failure, and the two jobs go on; the server works
        // them off afterwards. Should the cancel not be heard, the server runs later and ends the
        // wait, which the job states below would show.
        {
            const std::string handle = folder.Local("desktop/teapot-handle.png"),
                              spout = folder.Local("desktop/teapot-spout.png");
            for (const std::string &file : {handle, spout}) {
                std::filesystem::copy_file(folder.Local("image-browser.png"), file);
                std::ofstream(file, std::ios::app) << file;
            }
            const std::string shownBefore = text(kInfoLine);
            const std::string keysBefore =
                testsupport::QueryText(m_database, "SELECT ',' || group_concat(tsjkeyi, ',') || ',' FROM tsj");
            host->ScriptDo([](IWindow *dialog) { EXPECT_TRUE(hostsim::user::Click(dialog, kSynchronous)); });
            host->ScriptClick(0x602);
            answerAlert();
            hostsim::HostAlerts &progress = hostsim::HostAlerts::Get();
            const size_t barsBefore = progress.Bars().size();
            progress.CancelOnTask("Import asset 0 of 2");
            const auto waiting = std::make_shared<bool>(true);
            hostsim::IdlePump::Get().RunLater(30000, [&, waiting] {
                if (*waiting)
                    EXPECT_EQ(s_standin->Control("assets run"), "done 2\n") << "the cancel was not heard";
            });
            EXPECT_TRUE(host->DropFiles({handle, spout}, {redKettle, kettle}).dropped);
            host->RunIdle(kIdleStep);
            *waiting = false;
            progress.CancelOnTask("");
            progress.SetCancelled(false);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the asset dialog and the submitted message came";
            EXPECT_NE(told.find("2 import jobs have been submitted to the VESK Asset Server."), std::string::npos)
                << told;
            std::string tasks;
            for (size_t i = barsBefore; i < progress.Bars().size(); ++i)
                for (const std::string &task : progress.Bars()[i].tasks)
                    tasks += task + " | ";
            EXPECT_NE(tasks.find("Import asset 0 of 2 | "), std::string::npos) << "the wait's progress: " << tasks;
            const std::string openJobs = "SELECT COUNT(*) || '/' || COALESCE(SUM(tsjstas = 5), 0) FROM tsj WHERE "
                                         "instr('" + keysBefore + "', ',' || tsjkeyi || ',') = 0";
            EXPECT_EQ(testsupport::QueryText(m_database, openJobs), "2/0") << "both jobs still waiting for the server";
            EXPECT_EQ(text(kInfoLine), shownBefore) << "nothing new on the light table";
            EXPECT_TRUE(host->TakeAlerts().empty());
            EXPECT_EQ(s_standin->Control("assets run"), "done 2\n");
            EXPECT_EQ(testsupport::QueryText(m_database, openJobs), "2/2");
        }
        // The import palette over a drive of the test's own: shown and written as a PNG, a folder
        // dragged from its file tree onto the light table brings the folder's image files and not
        // the file of no known kind; all selected and imported, they become assets through the
        // server, one job each.
        {
            constexpr WidgetID kImport = 0xAD4D9, kFileTree = 0xAD515, kLightTable = 0xAD516, kImportButton = 0xAD518,
                               kSelectAllFiles = 0xAD519, kUpdateTree = 0xAD51C, kArea = 0xAD003;
            std::filesystem::create_directories(folder.Local("drive/shots"));
            std::filesystem::copy_file(folder.Local("image-browser.png"), folder.Local("drive/shots/mug-front.png"));
            std::filesystem::copy_file(folder.Local("image-browser.png"), folder.Local("drive/shots/mug-back.png"));
            std::ofstream(folder.Local("drive/shots/mug-back.png"), std::ios::app) << "back";
            std::ofstream(folder.Local("drive/shots/mug.unknownkind")) << "not an image";
            const testsupport::ScopedEnv drives("VESK_DRIVES", "C:=/;T:=" + folder.Local("drive"));
            ASSERT_NE(host->Panel(kImport), nullptr) << host->DumpPanels();
            // Shown by the browser's "Import light table".
            constexpr WidgetID kImportLightTable = 0xAD536;
            host->HidePanel(kImport);
            host->RunIdle(kIdleStep);
            ASSERT_FALSE(host->IsPanelShown(kImport));
            ASSERT_TRUE(host->ClickInPanel(kBrowser, kImportLightTable));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(host->IsPanelShown(kImport));
            IControlView *panel = host->Panel(kImport);
            host->Drawing().AddWindow(panel);
            const auto importEnabled = [&](WidgetID id) {
                IControlView *view = host->PanelWidget(kImport, id);
                return view && view->IsEnabled();
            };
            const auto texts = [&](WidgetID id) { return Joined(host->DrawnTextsInPanel(kImport, id)); };
            // The tree was built at the palette's first showing, before the drive was there.
            ASSERT_TRUE(host->ClickInPanel(kImport, kUpdateTree));
            host->RunIdle(kIdleStep);
            std::u16string drive;
            for (const std::u16string &shown : host->DrawnTextsInPanel(kImport, kFileTree))
                if (shown.find(u"T:") != std::u16string::npos)
                    drive = shown;
            ASSERT_FALSE(drive.empty()) << texts(kFileTree);
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kImport, kFileTree, drive, 2));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kImport, kFileTree, u"shots"));
            host->RunIdle(kIdleStep);
            SysPoint from{};
            ASSERT_TRUE(host->DrawnTextPointInPanel(kImport, kFileTree, u"shots", from)) << texts(kFileTree);
            IControlView *table = host->PanelWidget(kImport, kLightTable);
            ASSERT_NE(table, nullptr);
            InterfacePtr<IControlView> window(hostsim::ui::HostDrawing::Get().WindowFor(table),
                                              IControlView::kDefaultIID);
            ASSERT_TRUE(window);
            const PMRect box = table->GetBBox(), frame = window->GetFrame();
            const SysPoint onto{int32_t(frame.Left() + (box.Left() + box.Right()) / 2),
                                int32_t(frame.Top() + (box.Top() + box.Bottom()) / 2)};
            InterfacePtr<IPanelControlData> parts(host->PanelWidget(kImport, kFileTree),
                                                  IPanelControlData::kDefaultIID);
            IControlView *treeArea = parts ? parts->FindWidget(kArea, 9999) : nullptr;
            ASSERT_NE(treeArea, nullptr) << "the file tree's drawing area";
            const hostsim::ui::DragOutcome collected = host->DragAndDrop(treeArea, from, {onto});
            host->RunIdle(kIdleStep);
            EXPECT_TRUE(collected.started);
            EXPECT_TRUE(collected.dropped);
            EXPECT_EQ(texts(kLightTable), "mug-back | mug-front | ")
                << "named without extension, no file of no known kind";
            EXPECT_FALSE(importEnabled(kImportButton)) << "nothing selected on the light table";
            {
                panel->Invalidate();
                host->RunUpdatePass();
                const std::string png = folder.Local("asset-import.png");
                EXPECT_TRUE(hostsim::ui::WriteRecordingPNG(host->TakeDrawing(panel), 420, 360, png));
                EXPECT_GT(std::filesystem::file_size(png), 1000u);
            }
            ASSERT_TRUE(host->ClickInPanel(kImport, kSelectAllFiles));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(importEnabled(kImportButton));
            processRowAged(60);
            host->ScriptDo([](IWindow *dialog) { EXPECT_TRUE(hostsim::user::Click(dialog, kSynchronous)); });
            host->ScriptClick(0x602);
            answerAlert();
            hostsim::IdlePump::Get().RunLater(500, [&] { EXPECT_EQ(s_standin->Control("assets run"), "done 2\n"); });
            const std::string importedJobs = testsupport::QueryText(m_database, jobsSql);
            EXPECT_TRUE(host->ClickInPanel(kImport, kImportButton));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the asset dialog and the submitted message came";
            EXPECT_NE(told.find("2 import jobs have been submitted to the VESK Asset Server."), std::string::npos)
                << told;
            EXPECT_EQ(std::stoi(testsupport::QueryText(m_database, jobsSql)) - std::stoi(importedJobs), 2);
            EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(bldfnmc, ' ') FROM (SELECT bldfnmc FROM "
                                                         "bld WHERE bldfnmc LIKE 'mug-%' ORDER BY bldfnmc)"),
                      "mug-back.png mug-front.png");
            // A folder of files the light table must not decode as they are: a 4000 x 10 strip
            // fitted to 100 pixels; a damaged PNG, an EPS and a 60 MiB file as the placeholder
            // (100 x 70). "Update tree" renumbers the tree; the entries keep their files.
            const auto write = [&](const std::string &name, const std::vector<uint8_t> &bytes) {
                std::ofstream out(folder.Local("drive/mixed/" + name), std::ios::binary);
                out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
            };
            std::filesystem::create_directories(folder.Local("drive/mixed"));
            write("strip.png", testsupport::OneColourPng(4000, 10));
            std::vector<uint8_t> damaged = testsupport::OneColourPng(50, 50);
            damaged.resize(damaged.size() / 2);
            write("damaged.png", damaged);
            const std::string eps = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 100\nshowpage\n";
            write("vector.eps", std::vector<uint8_t>(eps.begin(), eps.end()));
            write("huge.png", testsupport::OneColourPng(40, 40));
            std::filesystem::resize_file(folder.Local("drive/mixed/huge.png"), 60ull << 20);
            // A JPEG of 1200 x 800 and a TIFF of 640 x 480 from the store, fitted to 100 pixels.
            std::filesystem::copy_file(s_standin.Folder() + "/store/hires/16100001/v1", folder.Local("drive/mixed/kettle.jpg"));
            std::filesystem::copy_file(s_standin.Folder() + "/store/hires/16100002/v1", folder.Local("drive/mixed/teapot.tif"));
            ASSERT_TRUE(host->ClickInPanel(kImport, kUpdateTree));
            host->RunIdle(kIdleStep);
            for (const std::u16string &shown : host->DrawnTextsInPanel(kImport, kFileTree))
                if (shown.find(u"T:") != std::u16string::npos)
                    drive = shown;
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kImport, kFileTree, drive, 2));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kImport, kFileTree, u"mixed"));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(host->DrawnTextPointInPanel(kImport, kFileTree, u"mixed", from)) << texts(kFileTree);
            // The kernel tells which files are opened once the drag has collected them (the
            // tree's type test looks at each file's head): the strip is read for its thumbnail,
            // the 60 MiB file not at all.
            WatchedFiles watched;
            int stripWatch = -1, hugeWatch = -1;
            hostsim::ui::DragPlan plan;
            plan.source = treeArea;
            plan.from = from;
            plan.moves = {onto};
            plan.afterMove = [&](size_t) {
                stripWatch = watched.Add(folder.Local("drive/mixed/strip.png"));
                hugeWatch = watched.Add(folder.Local("drive/mixed/huge.png"));
            };
            const hostsim::ui::DragOutcome mixed = hostsim::ui::RunDrag(plan);
            ASSERT_GE(stripWatch, 0);
            ASSERT_GE(hugeWatch, 0);
            host->RunIdle(kIdleStep);
            EXPECT_TRUE(mixed.dropped);
            panel->Invalidate();
            host->RunUpdatePass();
            std::vector<std::string> images;
            const std::function<void(const std::vector<hostsim::ui::DrawOp> &)> collect =
                [&](const std::vector<hostsim::ui::DrawOp> &ops) {
                    for (const hostsim::ui::DrawOp &op : ops) {
                        if (op.name == "drawimage")
                            images.push_back(std::to_string(op.width) + "x" + std::to_string(op.height));
                        collect(op.nested);
                    }
                };
            collect(host->TakeDrawing(panel));
            EXPECT_EQ(texts(kLightTable), "mug-back | mug-front | damaged | huge | kettle | strip | teapot | vector | ")
                << "the earlier entries kept after the tree was renumbered";
            // The mugs' thumbnails, the placeholders of the damaged and the huge file, the JPEG's
            // and the TIFF's thumbnails and the EPS's placeholder; the strip's 100 x 1 is too thin
            // for its cell to draw.
            ASSERT_GE(images.size(), 7u) << ::testing::PrintToString(images);
            EXPECT_EQ(std::vector<std::string>(images.end() - 7, images.end()),
                      (std::vector<std::string>{"100x81", "100x81", "100x70", "100x70", "100x67", "100x75", "100x70"}))
                << ::testing::PrintToString(images);
            const std::set<int> opened = watched.Opened();
            EXPECT_EQ(opened.count(stripWatch), 1u) << "the strip is read for its thumbnail";
            EXPECT_EQ(opened.count(hugeWatch), 0u) << "the 60 MiB file shows the placeholder without being read";
            EXPECT_TRUE(host->TakeAlerts().empty());
            host->HidePanel(kImport);
            host->RunIdle(kIdleStep);
        }
        search(kFind, u"kettle");
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(text(kInfoLine), kRedKettleInfo);
    }
    // "Put asset into the selected box" with a graphic frame selected in the front document: the
    // frame shows the image and carries its slug. A filled frame asks first, and No keeps it as it
    // is; undo takes the image out.
    constexpr WidgetID kPlace = 0xAD539;
    EXPECT_FALSE(enabled(kPlace)) << "no document";
    IDataBase *db = host->NewDocument("Browser placing");
    ASSERT_NE(db, nullptr);
    const UID box = host->Frame(db, host->LayerOf(db), PMRect(0, 0, 100, 100));
    // The button follows the layout selection at once, without another click in the palette.
    ASSERT_TRUE(host->SelectItems(db, {box}));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(enabled(kPlace)) << "one graphic frame selected";
    const UID other = host->Frame(db, host->LayerOf(db), PMRect(200, 0, 300, 100));
    ASSERT_TRUE(host->SelectItems(db, {box, other}));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(enabled(kPlace)) << "two frames selected";
    // A frame whose content kind is not chosen yet counts only while the text tool is active.
    {
        constexpr ClassID kToolBox = 0x1D010, kSelectionTool = 0x1D010, kTextTool = 0x1D303;
        const UID open = host->Frame(db, host->LayerOf(db), PMRect(400, 0, 500, 100), hostsim::kUnassignedContent);
        ASSERT_TRUE(host->SelectItems(db, {open}));
        host->RunIdle(kIdleStep);
        EXPECT_FALSE(enabled(kPlace)) << "a frame of no content kind under the selection tool";
        (void)hostsim::ui::HostTools::Get().SetActiveTool(kToolBox, kTextTool);
        ASSERT_TRUE(host->SelectItems(db, {box, other}));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->SelectItems(db, {open}));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(enabled(kPlace)) << "a frame of no content kind under the text tool";
        (void)hostsim::ui::HostTools::Get().SetActiveTool(kToolBox, kSelectionTool);
        ASSERT_TRUE(host->Delete(db, {open}));
    }
    {
        InterfacePtr<ISelectionManager> selection(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        ASSERT_TRUE(selection);
        ASSERT_TRUE(host->SelectItems(db, {box}));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(enabled(kPlace));
        selection->DeselectAll();
        host->RunIdle(kIdleStep);
        EXPECT_FALSE(enabled(kPlace)) << "nothing selected";
    }
    ASSERT_TRUE(host->SelectItems(db, {box}));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(enabled(kPlace));
    const auto slugKeyOf = [&](UID item) {
        int32_t key = 0;
        plugintest::ForEachItemRecord(db, item, [&key](const uint8_t *b, int32_t size) {
            if (size >= 8 && b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 1)
                key = (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7];
            return key == 0;
        });
        return key;
    };
    const auto slugKey = [&] { return slugKeyOf(box); };
    EXPECT_TRUE(host->ClickInPanel(kBrowser, kPlace));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(slugKey(), 16100001);
    const std::vector<UID> content = hostsim::HostLayout::GetChildren(db, box);
    ASSERT_EQ(content.size(), 1u);
    EXPECT_NE(hostsim::HostImages::GetLinkPath(db, content[0]).find("16100001"), std::string::npos)
        << hostsim::HostImages::GetLinkPath(db, content[0]);
    answerAlert(0xAD518);
    EXPECT_TRUE(host->ClickInPanel(kBrowser, kPlace));
    host->RunIdle(kIdleStep);
    EXPECT_NE(told.find("Do you want to replace the old asset?"), std::string::npos) << told;
    EXPECT_EQ(hostsim::HostLayout::GetChildren(db, box), content) << "No keeps the frame as it was";
    ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(hostsim::HostLayout::GetChildren(db, box).empty()) << "undo takes the image out";
    // A PDF export of the document with the image placed again: with "PrintOriginals" the output
    // receiver links the frame to the image's high-resolution file instead of its FPO file before
    // the pages are written. That relink is a step of its own: undo takes it back, then the image.
    {
        ASSERT_TRUE(host->Redo(db));
        const auto link = [&] {
            const std::vector<UID> shown = hostsim::HostLayout::GetChildren(db, box);
            return shown.size() == 1 ? hostsim::HostImages::GetLinkPath(db, shown[0]) : std::string("(none)");
        };
        const std::string placedLink = link();
        EXPECT_NE(placedLink.find("/fpo/fpo16100001v1."), std::string::npos) << placedLink;
        // Without "UpdateImagesBeforeUI" choosing the host's export loads nothing before its dialog.
        {
            constexpr ActionID kExport = 113411;
            host->AddHostAction(kExport, 0x1D08D, 9);
            const int32_t steps = hostsim::CommandProcessor::Get().CountUndoSteps(db);
            ASSERT_TRUE(host->PerformAction(kExport));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(link(), placedLink);
            EXPECT_EQ(hostsim::CommandProcessor::Get().CountUndoSteps(db), steps);
        }
        const std::string pdf = folder.Local("placing.pdf");
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_2505));
        ASSERT_TRUE(command);
        if (InterfacePtr<ISysFileValue> file{command.get(), ISysFileValue::kDefaultIID})
            file->SetSysFile(IDFile(pdf));
        if (InterfacePtr<IExportInteractionFlag> interaction{command.get(), IExportInteractionFlag::kDefaultIID})
            interaction->Set(0);
        UIDList spreads(db);
        for (const UID spread : hostsim::HostLayout::GetSpreads(db))
            spreads.Append(spread);
        if (InterfacePtr<IExportOutputTargets> output{command.get(), IExportOutputTargets::kDefaultIID}) {
            output->SetOutputItems(spreads);
            output->SetOutputSpreads(1);
        }
        EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(std::filesystem::exists(pdf));
        const std::string outputLink = link();
        EXPECT_NE(outputLink.find("/hires/hires16100001v"), std::string::npos) << outputLink;
        EXPECT_TRUE(std::filesystem::exists(outputLink)) << outputLink;
        EXPECT_TRUE(host->TakeAlerts().empty());
        ASSERT_TRUE(host->Undo(db));
        EXPECT_EQ(link(), placedLink);
        ASSERT_TRUE(host->Undo(db));
        EXPECT_TRUE(hostsim::HostLayout::GetChildren(db, box).empty());
    }
    // The red shelf added to the list, and it and the red kettle dragged out of the thumbnails:
    // onto the browser itself the image keys are refused; onto the page they travel as one drag
    // of two keys and each lands in a box of its own, carrying its slug.
    search(kFindAdditional, u"Red shelf");
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red shelf"));
    ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kBrowser), kThumbnails, u"Red kettle", 1, IEvent::kControl));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(text(kInfoLine), "2 of 3 objects selected");
    {
        constexpr WidgetID kArea = 0xAD003;
        SysPoint from{}, onShelf{};
        ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kThumbnails, u"Red kettle", from));
        ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kThumbnails, u"Red shelf", onShelf));
        InterfacePtr<IPanelControlData> parts(host->PanelWidget(kBrowser, kThumbnails), IPanelControlData::kDefaultIID);
        IControlView *area = parts ? parts->FindWidget(kArea, 9999) : nullptr;
        ASSERT_NE(area, nullptr) << "the thumbnails' drawing area";
        const hostsim::ui::DragOutcome ontoItself = host->DragAndDrop(area, from, {onShelf});
        EXPECT_TRUE(ontoItself.started);
        EXPECT_FALSE(ontoItself.accepted) << "image keys are not the browser's drop";
        const UID layer = host->LayerOf(db);
        const std::vector<UID> before = hostsim::HostLayout::GetChildren(db, layer);
        IControlView *page = hostsim::ui::LayoutViewOf(hostsim::HostDocuments::Get().GetWindow(db, 0));
        ASSERT_NE(page, nullptr);
        InterfacePtr<IControlView> window(hostsim::ui::HostDrawing::Get().WindowFor(page), IControlView::kDefaultIID);
        ASSERT_TRUE(window);
        const PMRect frame = window->GetFrame(), bounds = page->GetBBox();
        const SysPoint onto{int32_t(frame.Left() + bounds.Right() - 40),
                            int32_t(frame.Top() + (bounds.Top() + bounds.Bottom()) / 2)};
        const hostsim::ui::DragOutcome placed = host->DragAndDrop(area, from, {onto});
        EXPECT_TRUE(placed.started && placed.accepted && placed.dropped)
            << placed.started << placed.accepted << placed.dropped;
        host->RunIdle(kIdleStep);
        std::vector<int32_t> carried;
        std::vector<PMPoint> corners;
        hostsim::ui::SyncLayoutWindowViews();
        const double droppedY = onto.v - hostsim::HostFrontView::GetOrigin().Y();
        for (const UID item : hostsim::HostLayout::GetChildren(db, layer))
            if (std::find(before.begin(), before.end(), item) == before.end()) {
                carried.push_back(slugKeyOf(item));
                // Each box has its image's size at 100 % (300 dpi) and its corner 50 pt up and left
                // of the drop point, where a box of the default size would be centred (the host
                // keeps a drop's point across within the spread's pages, so only its height is
                // the mouse's).
                const PMRect put = hostsim::HostLayout::GetPasteboardBounds(db, item);
                const bool shelf = carried.back() == 16100005;
                corners.emplace_back(put.Left(), put.Top());
                EXPECT_NEAR(put.Top(), droppedY - 50, 1e-6) << carried.back();
                EXPECT_NEAR(put.Width(), shelf ? 576 : 288, 1e-6) << carried.back();
                EXPECT_NEAR(put.Height(), shelf ? 384 : 192, 1e-6) << carried.back();
                EXPECT_EQ(hostsim::HostLayout::GetChildren(db, item).size(), 1u) << "its image placed";
            }
        ASSERT_EQ(corners.size(), 2u);
        EXPECT_EQ(corners[0].X(), corners[1].X()) << "both at the one drop point";
        std::sort(carried.begin(), carried.end());
        EXPECT_EQ(carried, (std::vector<int32_t>{16100001, 16100005})) << "a new box for each image, with its slug";
        std::string alerts;
        for (const hostsim::AlertRecord &alert : host->TakeAlerts())
            alerts += alert.text + " | ";
        EXPECT_EQ(alerts, "");

        // The red kettle alone travels as one key. Its row made to give no size, it gets the box
        // of the default 100 x 100 pt, centred on the same drop point.
        const auto newItems = [&](const std::vector<UID> &was) {
            std::vector<UID> added;
            for (const UID item : hostsim::HostLayout::GetChildren(db, layer))
                if (std::find(was.begin(), was.end(), item) == was.end())
                    added.push_back(item);
            return added;
        };
        const auto setSize = [&](int32_t key, int32_t width, int32_t height, int32_t dpi) {
            testsupport::RunSql(m_database, "UPDATE bld SET bldbrei = " + std::to_string(width) +
                                                ", bldhoei = " + std::to_string(height) + ", bldaufi = " +
                                                std::to_string(dpi) + " WHERE bldkeyi = " + std::to_string(key));
        };
        // The client keeps the asset rows it read; "Update assets" over a box with a slug reads
        // them again.
        const UID dropped = newItems(before).at(0);
        const auto rereadAssets = [&] {
            ASSERT_TRUE(host->SelectItems(db, {dropped}));
            host->RebuildMenus();
            ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Asset functions:Update assets"))
                << host->ListMenuBar();
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(host->DeselectAll());
        };
        struct RowSizesBack {
            std::function<void()> back;
            ~RowSizesBack() { back(); }
        } rowSizesBack{[&] {
            setSize(16100001, 1200, 800, 300);
            setSize(16100005, 2400, 1600, 300);
        }};
        {
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Kettle"));
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(text(kInfoLine), kRedKettleInfo);
            setSize(16100001, 0, 0, 300);
            rereadAssets();
            const std::vector<UID> beforeOne = hostsim::HostLayout::GetChildren(db, layer);
            const hostsim::ui::DragOutcome one = host->DragAndDrop(area, from, {onto});
            EXPECT_TRUE(one.started && one.accepted && one.dropped);
            host->RunIdle(kIdleStep);
            const std::vector<UID> added = newItems(beforeOne);
            ASSERT_EQ(added.size(), 1u);
            EXPECT_EQ(slugKeyOf(added[0]), 16100001);
            const PMRect put = hostsim::HostLayout::GetPasteboardBounds(db, added[0]);
            EXPECT_NEAR(put.Width(), 100, 1e-6);
            EXPECT_NEAR(put.Height(), 100, 1e-6);
            EXPECT_NEAR(put.Top(), droppedY - 50, 1e-6) << "centred on the drop point";
            EXPECT_NEAR(put.Left(), corners[0].X(), 1e-6) << "where the larger boxes of that point begin";
            const std::vector<UID> shown = hostsim::HostLayout::GetChildren(db, added[0]);
            ASSERT_EQ(shown.size(), 1u) << "with its image";
            EXPECT_NE(hostsim::HostImages::GetLinkPath(db, shown[0]).find("16100001"), std::string::npos);
            EXPECT_TRUE(host->TakeAlerts().empty());
            setSize(16100001, 1200, 800, 300);
            rereadAssets();
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red shelf"));
            ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kBrowser), kThumbnails, u"Red kettle", 1,
                                                      IEvent::kControl));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(text(kInfoLine), "2 of 3 objects selected");
        }

        // With the largest box size of 300 pt set in the settings dialog, the same drop gives the
        // shelf (576 x 384 pt) a box of 300 x 200 pt; the kettle
        // (288 x 192 pt) is under the limit and keeps its size.
        {
            constexpr WidgetID kOk = 0x602, kTabList = 0xAD591, kAssetTab = 0xAD4D5, kBoxMaxSizeSet = 0xAD51E,
                               kBoxMaxSize = 0xAD51F;
            host->ScriptDo([&](IWindow *window) {
                ASSERT_TRUE(hostsim::user::ClickDrawnText(window, kTabList, u"Asset"));
                // Another tab has a widget of the same id: the box of the asset tab.
                ASSERT_TRUE(hostsim::user::Click(hostsim::ui::FindInTree(window->GetDialogPanel(), kAssetTab),
                                                 kBoxMaxSizeSet));
                hostsim::user::Type(window, kBoxMaxSize, u"300");
                hostsim::user::Click(window, kOk);
            });
            host->RebuildMenus();
            ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Configuration..."))
                << host->ListMenuBar();
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u);
            const std::vector<UID> beforeLimited = hostsim::HostLayout::GetChildren(db, layer);
            const hostsim::ui::DragOutcome limited = host->DragAndDrop(area, from, {onto});
            EXPECT_TRUE(limited.started && limited.accepted && limited.dropped);
            host->RunIdle(kIdleStep);
            std::vector<int32_t> limitedKeys;
            for (const UID item : hostsim::HostLayout::GetChildren(db, layer))
                if (std::find(beforeLimited.begin(), beforeLimited.end(), item) == beforeLimited.end()) {
                    limitedKeys.push_back(slugKeyOf(item));
                    const bool shelf = limitedKeys.back() == 16100005;
                    const PMRect put = hostsim::HostLayout::GetPasteboardBounds(db, item);
                    EXPECT_NEAR(put.Width(), shelf ? 300 : 288, 1e-6) << limitedKeys.back();
                    EXPECT_NEAR(put.Height(), shelf ? 200 : 192, 1e-6) << limitedKeys.back();
                }
            std::sort(limitedKeys.begin(), limitedKeys.end());
            EXPECT_EQ(limitedKeys, (std::vector<int32_t>{16100001, 16100005}));
            EXPECT_TRUE(host->TakeAlerts().empty());
            // Rows saying 1000 x 500 pt for the kettle and 305 x 100 pt for the shelf (pixels at
            // 72 dpi): the kettle gets 300 x 150 pt; 300 / 305 is above 0.98, so the shelf keeps
            // its size. Each box shows its asset's file.
            setSize(16100001, 1000, 500, 72);
            setSize(16100005, 305, 100, 72);
            rereadAssets();
            const std::vector<UID> beforeRows = hostsim::HostLayout::GetChildren(db, layer);
            EXPECT_TRUE(host->DragAndDrop(area, from, {onto}).dropped);
            host->RunIdle(kIdleStep);
            std::vector<int32_t> rowKeys;
            for (const UID item : newItems(beforeRows)) {
                rowKeys.push_back(slugKeyOf(item));
                const bool shelf = rowKeys.back() == 16100005;
                const PMRect put = hostsim::HostLayout::GetPasteboardBounds(db, item);
                EXPECT_NEAR(put.Width(), shelf ? 305 : 300, 1e-6) << rowKeys.back();
                EXPECT_NEAR(put.Height(), shelf ? 100 : 150, 1e-6) << rowKeys.back();
                const std::vector<UID> shown = hostsim::HostLayout::GetChildren(db, item);
                ASSERT_EQ(shown.size(), 1u) << rowKeys.back();
                EXPECT_NE(hostsim::HostImages::GetLinkPath(db, shown[0]).find(std::to_string(rowKeys.back())),
                          std::string::npos);
                // The 1000 pt wide image scaled down to the box's width; the 305 pt one needs no
                // scaling and shows its file at 100 % (the store's file is larger than its row
                // says).
                EXPECT_NEAR(hostsim::HostLayout::GetPasteboardBounds(db, shown[0]).Width(), shelf ? 576 : 300, 0.5)
                    << rowKeys.back();
            }
            std::sort(rowKeys.begin(), rowKeys.end());
            EXPECT_EQ(rowKeys, (std::vector<int32_t>{16100001, 16100005}));
            rowSizesBack.back();
            rereadAssets();
            EXPECT_TRUE(host->TakeAlerts().empty());
        }

        // "Adjust asset size" with the demo's central configuration, which names no scaling:
        // no box needs a scaled copy, the user is told so and no media job is made.
        {
            std::string shown;
            host->ScriptDo([&](IWindow *dialog) {
                shown = plugintest::DialogTexts(dialog);
                hostsim::user::Click(dialog, 0x602);
            });
            host->RebuildMenus();
            ASSERT_TRUE(
                host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Asset functions:Adjust asset size"))
                << host->ListMenuBar();
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the alert came";
            EXPECT_NE(shown.find("No assets could be found to adjust size."), std::string::npos) << shown;
            EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM mjb WHERE mjbbldkeyi IN (16100001, "
                                                         "16100005)"),
                      "0");
            EXPECT_TRUE(host->TakeAlerts().empty());
        }

        // One image dragged with Alt held goes into what lies under the cursor: an empty frame
        // shows the red shelf with its slug, in a text frame it becomes an inline box at the start
        // of the frame's text, the text kept, and onto a frame with an image it replaces it.
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Kettle"));
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red shelf"));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(text(kInfoLine), "Red shelf, 2400 x 1600 pixel, 203.2 x 135.5 mm, 300 dpi, 24 bit, JPG, 44.2 KB, Typ: Kitchen photo, Version: 1, (161000056)");
        SysPoint shelf{};
        ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kThumbnails, u"Red shelf", shelf));
        // Above the boxes just dropped, beside the page's right edge, where no palette lies over
        // the page.
        const double left = bounds.Width() - 95;
        const UID target = host->Frame(db, layer, PMRect(left, 200, left + 90, 300));
        const UID words = host->TextFrame(db, layer, PMRect(left, 60, left + 90, 120));
        const UID story = host->StoryOf(db, words);
        ASSERT_TRUE(host->SetStoryText(db, story, u"Shelves"));
        const std::u16string typed = host->StoryText(db, story);
        hostsim::ui::SyncLayoutWindowViews();
        const PMPoint origin = hostsim::HostFrontView::GetOrigin();
        const SysPoint onBox{int32_t(std::lround(left + 45 + origin.X())), int32_t(std::lround(250 + origin.Y()))};
        SysPoint inWords{};
        ASSERT_TRUE(host->ScreenPointOfText(db, words, 3, inWords));
        host->HoldModifierKeys(false, true);
        const size_t itemsBefore = hostsim::HostLayout::GetChildren(db, layer).size();
        const hostsim::ui::DragOutcome intoFrame = host->DragAndDrop(area, shelf, {onBox});
        host->RunIdle(kIdleStep);
        const hostsim::ui::DragOutcome intoText = host->DragAndDrop(area, shelf, {inWords});
        host->RunIdle(kIdleStep);
        host->HoldModifierKeys(false, false);
        EXPECT_TRUE(intoFrame.dropped && intoText.dropped) << intoFrame.started << intoFrame.accepted
                                                           << intoFrame.dropped << intoText.started
                                                           << intoText.accepted << intoText.dropped;
        EXPECT_EQ(slugKeyOf(target), 16100005);
        ASSERT_EQ(hostsim::HostLayout::GetChildren(db, target).size(), 1u);
        EXPECT_NE(hostsim::HostImages::GetLinkPath(db, hostsim::HostLayout::GetChildren(db, target)[0]).find("16100005"),
                  std::string::npos);
        EXPECT_EQ(hostsim::HostLayout::GetChildren(db, layer).size(), itemsBefore) << "no new box on the page";
        const std::u16string after = host->StoryText(db, story);
        ASSERT_EQ(after.size(), typed.size() + 1) << "one anchor character";
        EXPECT_EQ(after.substr(1), typed) << "the box sits at the frame's text start, wherever the mouse points";
        EXPECT_EQ(slugKeyOf(words), 0) << "the text frame itself gets no slug";
        // Onto the frame that shows it, another image replaces the red shelf there.
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
        host->RunIdle(kIdleStep);
        SysPoint kettle{};
        ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kThumbnails, u"Red kettle", kettle));
        host->HoldModifierKeys(false, true);
        const hostsim::ui::DragOutcome replaced = host->DragAndDrop(area, kettle, {onBox});
        host->RunIdle(kIdleStep);
        host->HoldModifierKeys(false, false);
        EXPECT_TRUE(replaced.dropped);
        EXPECT_EQ(slugKeyOf(target), 16100001);
        ASSERT_EQ(hostsim::HostLayout::GetChildren(db, target).size(), 1u) << "the frame's image replaced";
        EXPECT_NE(hostsim::HostImages::GetLinkPath(db, hostsim::HostLayout::GetChildren(db, target)[0]).find("16100001"),
                  std::string::npos);
        EXPECT_EQ(hostsim::HostLayout::GetChildren(db, layer).size(), itemsBefore);
        alerts.clear();
        for (const hostsim::AlertRecord &alert : host->TakeAlerts())
            alerts += alert.text + " | ";
        EXPECT_EQ(alerts, "");

        // The red shelf made an archive asset in this copy, re-read through a box that shows it.
        // Dropped with Alt onto a template document's frame showing the red kettle, it is asked
        // about first: Cancel leaves the kettle there, "Use directly" puts the archive asset in.
        struct ShelfTypeBack {
            std::function<void()> back;
            ~ShelfTypeBack() { back(); }
        } shelfTypeBack{[&] {
            testsupport::RunSql(m_database, "UPDATE bld SET bldbtykeyi = 16100900 WHERE bldkeyi = 16100005");
        }};
        testsupport::RunSql(m_database, "UPDATE bld SET bldbtykeyi = 19600500 WHERE bldkeyi = 16100005");
        {
            UID showsShelf = kInvalidUID;
            for (const UID item : hostsim::HostLayout::GetChildren(db, layer))
                if (slugKeyOf(item) == 16100005)
                    showsShelf = item;
            ASSERT_NE(showsShelf, kInvalidUID);
            ASSERT_TRUE(host->SelectItems(db, {showsShelf}));
            host->RebuildMenus();
            ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Asset functions:Update assets"))
                << host->ListMenuBar();
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(host->DeselectAll());
        }
        // Saved and opened again, so that it opens as a template document.
        IDataBase *shelfTemplate = nullptr;
        {
            IDataBase *built = host->NewDocument("Shelf template");
            ASSERT_NE(built, nullptr);
            plugintest::AddDocumentRecord(built, plugintest::Record(22).Int(16500050).Short(1).Short(2));
            const std::string file = folder.Local("shelf-template.indd");
            ASSERT_TRUE(host->SaveACopy(built, file));
            host->CloseDocument(built);
            std::string error;
            shelfTemplate = host->Open(file, &error);
            ASSERT_NE(shelfTemplate, nullptr) << error;
            host->RunIdle(kIdleStep);
        }
        const UID templateFrame =
            host->Frame(shelfTemplate, host->LayerOf(shelfTemplate), PMRect(left, 200, left + 90, 300));
        {
            std::string why;
            ASSERT_NE(hostsim::HostImages::MakeContent(shelfTemplate, s_standin.Folder() + "/store/hires/16100001/v1",
                                                       templateFrame, why),
                      kInvalidUID)
                << why;
        }
        plugintest::AddRecord(shelfTemplate, templateFrame, plugintest::Record(1).Int(16100001).Short(2).Short(1));
        // A template document takes no dropped images while anything is selected in it.
        ASSERT_TRUE(host->DeselectAll());
        host->RunIdle(kIdleStep);
        const auto templateLink = [&] {
            const std::vector<UID> content = hostsim::HostLayout::GetChildren(shelfTemplate, templateFrame);
            return content.size() == 1 ? hostsim::HostImages::GetLinkPath(shelfTemplate, content[0]) : std::string();
        };
        const auto templateSlugKey = [&] {
            int32_t key = 0;
            plugintest::ForEachItemRecord(shelfTemplate, templateFrame, [&key](const uint8_t *b, int32_t size) {
                if (size >= 8 && b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 1)
                    key = (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7];
                return key == 0;
            });
            return key;
        };
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red shelf"));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(text(kInfoLine), "Red shelf, 2400 x 1600 pixel, 203.2 x 135.5 mm, 300 dpi, 24 bit, JPG, 44.2 KB, Typ: Tea photo, Version: 1, (161000056)");
        ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kThumbnails, u"Red shelf", shelf));
        hostsim::ui::SyncLayoutWindowViews();
        const PMPoint templateOrigin = hostsim::HostFrontView::GetOrigin();
        const SysPoint onTemplateBox{int32_t(std::lround(left + 45 + templateOrigin.X())),
                                     int32_t(std::lround(250 + templateOrigin.Y()))};
        for (const bool use : {false, true}) {
            std::string asked;
            bool twoChoices = false;
            host->ScriptDo([&asked, &twoChoices, use](IWindow *dialog) {
                asked = plugintest::DialogTexts(dialog);
                twoChoices = hostsim::user::Find(dialog, view_dlg_two_radio_buttons::kFirst) != nullptr &&
                             hostsim::user::Find(dialog, view_dlg_two_radio_buttons::kSecond) != nullptr;
                if (use)
                    hostsim::user::Click(dialog, view_dlg_two_radio_buttons::kSecond);
                hostsim::user::Click(dialog, use ? 0x602 : 0x603);
            });
            host->HoldModifierKeys(false, true);
            const hostsim::ui::DragOutcome archived = host->DragAndDrop(area, shelf, {onTemplateBox});
            host->RunIdle(kIdleStep);
            host->HoldModifierKeys(false, false);
            EXPECT_TRUE(archived.started && archived.accepted && archived.dropped)
                << use << archived.started << archived.accepted << archived.dropped;
            EXPECT_EQ(host->CountScriptSteps(), 0u) << use << ": the archive question came";
            for (const char *line : {"Copy to an ordinary asset", "Use directly"})
                EXPECT_NE(asked.find(line), std::string::npos) << line << " in " << asked;
            EXPECT_TRUE(twoChoices);
            const char *shown = use ? "16100005" : "16100001";
            EXPECT_EQ(templateSlugKey(), use ? 16100005 : 16100001) << use;
            EXPECT_NE(templateLink().find(shown), std::string::npos) << use << " " << templateLink();
            EXPECT_TRUE(host->TakeAlerts().empty()) << use;
        }
        host->CloseDocument(shelfTemplate);
    }
    host->CloseDocument(db);
    for (const WidgetID id : {kDetails, kUsage})
        EXPECT_FALSE(visible(id)) << id;
    // "Edit asset data" on the red kettle: the administrator may edit it, so the asset dialog
    // saves; its information lines come from the asset's row, its preview is fitted beside the
    // tabs. Cancel stores nothing; the name typed, another status on the Workflow tab and Save
    // store both, and the thumbnail's caption follows.
    {
        constexpr WidgetID kEditAsset = 0xAD532, kAssetName = 0xAD552, kCancel = 0x603;
        const std::string nameSql = "SELECT bldbezc FROM bld WHERE bldkeyi = 16100001";
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(enabled(kEditAsset));
        std::string shown;
        PMRect preview;
        const auto editName = [&](const char16_t *name, WidgetID button, bool otherStatus) {
            shown.clear();
            host->ScriptDo([&shown, &preview, name, otherStatus](IWindow *dialog) {
                for (IControlView *widget : hostsim::ui::TreeOf(dialog)) {
                    InterfacePtr<ITextControlData> data(widget, ITextControlData::kDefaultIID);
                    if (data && widget->IsVisible(0))
                        shown += data->GetString().GetUTF8String() + " | ";
                    if (widget->GetWidgetID() == 0xAD566)
                        preview = widget->GetFrame();
                }
                EXPECT_TRUE(hostsim::user::Type(dialog, kAssetName, name));
                if (otherStatus) {
                    // The Workflow tab: the plan's first status by number instead of the kept one.
                    constexpr WidgetID kTabs = 0xAD5BB, kStatusPopup = 0xAD5B0;
                    EXPECT_TRUE(hostsim::user::SelectTab(dialog, kTabs, 2));
                    EXPECT_TRUE(hostsim::user::Choose(dialog, kStatusPopup, 0));
                }
            });
            host->ScriptClick(button);
            EXPECT_TRUE(host->ClickInPanel(kBrowser, kEditAsset));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the asset dialog came";
        };
        editName(u"Kettle never stored", kCancel, false);
        EXPECT_EQ(testsupport::QueryText(m_database, nameSql), "Red kettle");
        for (const char *line : {"Save | ", "1200 x 800 pixels | ", "101.6 x 67.7 mm | ", "300 dpi, 24 bits | "})
            EXPECT_NE(shown.find(line), std::string::npos) << line << " in " << shown;
        EXPECT_EQ(preview, PMRect(568, 30, 688, 110)) << "the asset's 3 : 2 preview fitted beside the tabs";
        // The store's approval plan applies to the red kettle's asset type through the flyer's
        // project type.
        testsupport::RunSql(m_database, "INSERT INTO bkz (bkzbtykeyi, bkzktykeyi) VALUES (2, 24000001);"
                                        "UPDATE abp SET abpktykeyi = 24000001 WHERE abpkeyi = 16100500;");
        // And the kettle's own asset type to the flyer's project type, for the keywords dialog.
        testsupport::RunSql(m_database, "INSERT INTO bkz (bkzbtykeyi, bkzktykeyi) VALUES (16100900, 24000001);");
        const std::string statusSql = "SELECT wobstakeys FROM wob WHERE wobkeyi = 16100600";
        EXPECT_EQ(testsupport::QueryText(m_database, statusSql), "16102");
        // The keywords dialog opened from the General tab runs inside the asset dialog's step:
        // "Enamel" chosen there comes back into the tab's keywords and is stored with Save.
        std::vector<std::u16string> offered, chosen;
        std::vector<std::string> projectTypes;
        std::string keywordsShown;
        host->ScriptDo([&](IWindow *dialog) {
            constexpr WidgetID kEditKeywords = 0xAD57F, kKeywordsEdit = 0xAD55A;
            EXPECT_TRUE(hostsim::user::Click(dialog, kEditKeywords));
            keywordsShown = PMString(hostsim::user::ShownText(dialog, kKeywordsEdit)).GetUTF8String();
        });
        host->ScriptDo([&](IWindow *keywords) {
            constexpr WidgetID kOffered = 0xAD517, kChosen = 0xAD518, kChoose = 0xAD519, kProjectTypes = 0xAD516;
            offered = hostsim::user::DrawnTexts(keywords, kOffered);
            InterfacePtr<IStringListControlData> types(hostsim::user::Find(keywords, kProjectTypes),
                                                       IStringListControlData::kDefaultIID);
            for (int32_t i = 0; types && i < types->Length(); ++i)
                projectTypes.push_back(psys::Utf16ToUtf8(types->GetString(i).GetUTF16()));
            EXPECT_TRUE(hostsim::user::ClickDrawnText(keywords, kOffered, u"Enamel"));
            EXPECT_TRUE(hostsim::user::Click(keywords, kChoose));
            chosen = hostsim::user::DrawnTexts(keywords, kChosen);
            // Made larger, Cancel keeps its distance to the corner, the arrows stay centred
            // between the lists and the lists share the width.
            IControlView *arrow = hostsim::user::Find(keywords, kChoose);
            IControlView *cancel = hostsim::user::Find(keywords, 0x603);
            IControlView *right = hostsim::user::Find(keywords, kChosen);
            ASSERT_TRUE(arrow && cancel && right);
            const double oldRight = cancel->GetFrame().Right();
            EXPECT_TRUE(hostsim::user::Resize(keywords, 600, 400));
            const PMRect at = cancel->GetFrame();
            EXPECT_GT(at.Right(), oldRight + 90);
            const auto w = int32_t(at.Right()) + 15, h = int32_t(at.Bottom()) + 15;
            EXPECT_EQ(arrow->GetFrame(), PMRect(w / 2 - 25, (h - 120) / 2 + 50, w / 2 + 25, (h - 120) / 2 + 70));
            EXPECT_EQ(right->GetFrame(), PMRect(w / 2 + 32, 75, w - 15, h - 45));
            hostsim::user::Click(keywords, 0x602);
        });
        editName(u"Red pot", 0x602, true);
        EXPECT_EQ(keywordsShown, "Enamel");
        EXPECT_TRUE(Holds(offered, u"Enamel") && Holds(offered, u"Cast iron")) << Joined(offered);
        EXPECT_TRUE(Holds(chosen, u"Enamel")) << Joined(chosen);
        // The asset type's project type is offered after the common keywords.
        ASSERT_EQ(projectTypes.size(), 2u) << ::testing::PrintToString(projectTypes);
        EXPECT_EQ(projectTypes[1], "Palette type");
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(sbzslwkeyi) FROM sbz WHERE sbzbldkeyi = "
                                                     "16100001"),
                  "16100700");
        EXPECT_EQ(testsupport::QueryText(m_database, nameSql), "Red pot");
        EXPECT_EQ(testsupport::QueryText(m_database, statusSql), "16101") << "the workflow object got the status";
        const std::vector<std::u16string> renamed = host->DrawnTextsInPanel(kBrowser, kThumbnails);
        EXPECT_TRUE(Holds(renamed, u"Red pot")) << Joined(renamed);
        std::string editAlerts;
        for (const hostsim::AlertRecord &alert : host->TakeAlerts())
            editAlerts += alert.text + " | ";
        EXPECT_EQ(editAlerts, "");
        // The Additional tab's date field: a day the month lacks keeps the dialog open with the
        // date's error and the row as it was; a real date is stored in its standard form.
        constexpr WidgetID kTabs = 0xAD5BB, kDelivered = 0xAD58F, kDeliveredLabel = 0xAD585, kNotesButton = 0xAD5A4,
                           kFinishPopup = 0xAD59B, kSurfacePopup = 0xAD59C, kVisibleFor = 0xAD569;
        const std::string deliveredSql = "SELECT IFNULL(bldvf2c, '') FROM bld WHERE bldkeyi = 16100001";
        std::string label;
        std::string kept;
        // Each of the three tabs as the user sees it, written as PNG for people to look at.
        std::vector<std::string> tabPngs;
        host->ScriptDo([&label, &tabPngs, this](IWindow *dialog) {
            const char *names[3] = {"asset-general.png", "asset-additional.png", "asset-workflow.png"};
            for (int32_t tab = 0; tab < 3; ++tab) {
                EXPECT_TRUE(hostsim::user::SelectTab(dialog, kTabs, tab));
                IPMUnknown *drawn = host->UseDialogWindow();
                InterfacePtr<IControlView> frame(dialog, IControlView::kDefaultIID);
                if (!drawn || !frame || !dialog->GetDialogPanel())
                    continue;
                dialog->GetDialogPanel()->Invalidate();
                host->RunUpdatePass();
                const std::string png = folder.Local(names[tab]);
                if (hostsim::ui::WriteRecordingPNG(host->TakeDrawing(drawn), int32_t(frame->GetFrame().Width()),
                                                   int32_t(frame->GetFrame().Height()), png))
                    tabPngs.push_back(png);
            }
            EXPECT_TRUE(hostsim::user::SelectTab(dialog, kTabs, 1));
            label = PMString(hostsim::user::ShownText(dialog, kDeliveredLabel)).GetUTF8String();
            // The notes in their own dialog; the finish's "<Multiple values>..." entry opens the
            // multiple choice (both run nested, before the OK below).
            EXPECT_TRUE(hostsim::user::Click(dialog, kNotesButton));
            InterfacePtr<IStringListControlData> finishes(hostsim::user::Find(dialog, kFinishPopup),
                                                          IStringListControlData::kDefaultIID);
            ASSERT_TRUE(finishes);
            EXPECT_TRUE(hostsim::user::Choose(dialog, kFinishPopup, finishes->Length() - 1));
            // The surface's "<Custom value>..." asks for the text itself.
            InterfacePtr<IStringListControlData> surfaces(hostsim::user::Find(dialog, kSurfacePopup),
                                                          IStringListControlData::kDefaultIID);
            ASSERT_TRUE(surfaces);
            EXPECT_TRUE(hostsim::user::Choose(dialog, kSurfacePopup, surfaces->Length() - 1));
            // The glaze chosen from its list.
            constexpr WidgetID kGlazePopup = 0xAD59D;
            InterfacePtr<IStringListControlData> glazes(hostsim::user::Find(dialog, kGlazePopup),
                                                        IStringListControlData::kDefaultIID);
            ASSERT_TRUE(glazes);
            for (int32_t i = 0; i < glazes->Length(); ++i)
                if (glazes->GetString(i).GetUTF8String() == "Satin")
                    EXPECT_TRUE(hostsim::user::Choose(dialog, kGlazePopup, i));
            // "Visible for": the layout team chosen in the two lists.
            EXPECT_TRUE(hostsim::user::Click(dialog, kVisibleFor));
            EXPECT_TRUE(hostsim::user::Type(dialog, kDelivered, u"31.02.2024"));
            hostsim::user::Click(dialog, 0x602);
        });
        host->ScriptDo([](IWindow *notes) {
            EXPECT_TRUE(hostsim::user::Type(notes, 0xAD515, u"Enamel, slightly chipped at the lid"));
            hostsim::user::Click(notes, 0x602);
        });
        std::vector<std::u16string> finishOffered;
        host->ScriptDo([&finishOffered](IWindow *choice) {
            constexpr WidgetID kList = 0xAD517;
            IControlView *panel = choice ? choice->GetDialogPanel() : nullptr;
            finishOffered = hostsim::user::DrawnTexts(panel, kList);
            EXPECT_TRUE(hostsim::user::ClickDrawnText(panel, kList, u"Matt"));
            hostsim::user::Click(choice, 0x602);
        });
        host->ScriptDo([](IWindow *custom) {
            constexpr WidgetID kText = 0xAD515;
            EXPECT_TRUE(hostsim::user::Type(custom, kText, u"brushed"));
            hostsim::user::Click(custom, 0x602);
        });
        std::vector<std::u16string> groupsOffered;
        host->ScriptDo([&groupsOffered](IWindow *lists) {
            constexpr WidgetID kOffered = 0xAD515, kTake = 0xAD517;
            IControlView *panel = lists ? lists->GetDialogPanel() : nullptr;
            groupsOffered = hostsim::user::DrawnTexts(panel, kOffered);
            EXPECT_TRUE(hostsim::user::ClickDrawnText(panel, kOffered, u"Layout team"));
            EXPECT_TRUE(hostsim::user::Click(lists, kTake));
            hostsim::user::Click(lists, 0x602);
        });
        // The error over the asset dialog.
        std::string told;
        host->ScriptDo([&told](IWindow *alert) {
            for (IControlView *widget : hostsim::ui::TreeOf(alert)) {
                InterfacePtr<ITextControlData> data(widget, ITextControlData::kDefaultIID);
                if (data && widget->IsVisible(0))
                    told += data->GetString().GetUTF8String() + " | ";
            }
            hostsim::user::Click(alert, 0x602);
        });
        host->ScriptDo([&kept](IWindow *dialog) {
            kept = PMString(hostsim::user::ShownText(dialog, kDelivered)).GetUTF8String();
            EXPECT_TRUE(hostsim::user::Type(dialog, kDelivered, u"1.3.2024"));
            hostsim::user::Click(dialog, 0x602);
        });
        EXPECT_TRUE(host->ClickInPanel(kBrowser, kEditAsset));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u);
        EXPECT_EQ(label, "Delivered");
        ASSERT_EQ(tabPngs.size(), 3u);
        for (const std::string &png : tabPngs)
            EXPECT_GT(std::filesystem::file_size(png), 1000u) << png;
        EXPECT_EQ(kept, "31.02.2024") << "the refused date kept the dialog open";
        EXPECT_NE(told.find("Date and/or time invalid."), std::string::npos) << told;
        // The typed date is stored in the stored form of a date field.
        EXPECT_EQ(testsupport::QueryText(m_database, deliveredSql), "2024-03-01");
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT bldvf3c FROM bld WHERE bldkeyi = 16100001"),
                  "Enamel, slightly chipped at the lid");
        EXPECT_TRUE(Holds(finishOffered, u"Matt") && Holds(finishOffered, u"Gloss")) << Joined(finishOffered);
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT bldvf4c FROM bld WHERE bldkeyi = 16100001"),
                  "matt finish");
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT bldvf5c FROM bld WHERE bldkeyi = 16100001"), "brushed");
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT bldvf6c FROM bld WHERE bldkeyi = 16100001"),
                  "satin finish");
        EXPECT_TRUE(Holds(groupsOffered, u"Layout team")) << Joined(groupsOffered);
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT count(*) FROM obz WHERE obzobjkeyi = 16100001 AND "
                                                     "obzagrkeyi = 7"),
                  "1");
        // "Copy asset": the dialog to copy, and its OK makes a new asset with the name typed; the
        // lists then hold the original and the copy.
        constexpr WidgetID kCopyAsset = 0xAD535;
        ASSERT_TRUE(enabled(kCopyAsset));
        std::string copyShown;
        host->ScriptDo([&copyShown](IWindow *dialog) {
            for (IControlView *widget : hostsim::ui::TreeOf(dialog)) {
                InterfacePtr<ITextControlData> data(widget, ITextControlData::kDefaultIID);
                if (data && widget->IsVisible(0))
                    copyShown += data->GetString().GetUTF8String() + " | ";
            }
            EXPECT_TRUE(hostsim::user::Type(dialog, kAssetName, u"Red pot copy"));
            hostsim::user::Click(dialog, 0x602);
        });
        EXPECT_TRUE(host->ClickInPanel(kBrowser, kCopyAsset));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the asset dialog came";
        for (const char *line : {"As variant | ", "Check out | ", "Replace in frame | "})
            EXPECT_NE(copyShown.find(line), std::string::npos) << line << " in " << copyShown;
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT count(*) FROM bld WHERE bldbezc = 'Red pot copy'"), "1");
        EXPECT_EQ(testsupport::QueryText(m_database, nameSql), "Red pot") << "the source keeps its name";
        const std::vector<std::u16string> listed = host->DrawnTextsInPanel(kBrowser, kThumbnails);
        EXPECT_TRUE(Holds(listed, u"Red pot") && Holds(listed, u"Red pot copy")) << Joined(listed);
        std::string copyAlerts;
        for (const hostsim::AlertRecord &alert : host->TakeAlerts())
            copyAlerts += alert.text + " | ";
        EXPECT_EQ(copyAlerts, "");
    }
    host->HidePanel(kBrowser);
    EXPECT_FALSE(host->IsPanelShown(kBrowser));
    ASSERT_TRUE(host->Quit());
    std::ifstream file(testsupport::TestProfile(folder.Local("profile")).IniFile(), std::ios::binary);
    const std::string ini((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t section = ini.find("[PalImageBrowser]");
    ASSERT_NE(section, std::string::npos) << ini;
    const std::string kept = ini.substr(section, ini.find("\n[", section + 1) - section);
    // Without the image hierarchy the login's palette set leaves its two folder buttons out, so the
    // bar keeps to one line and the usage list its height; a row added or removed resizes the
    // palette instead.
    for (const char *line :
         {"ThumbView=y", "ImageUsage=n", "UsageListHeight=117", "VertSplitterX=210", "ShowMetaDataList=n",
          "QueryNames=Red ones;", "Red ones0=1;10;0;0;1;0;0;0;red"})
        EXPECT_NE(kept.find(line), std::string::npos) << line << "\n" << kept;
}

} // namespace documents_palette_host_test

namespace documents_palette_host_test {

// The image browser for the demo editor, who may not see hidden images, in a copy where editors
// also lose the right to delete images and the light table holds one asset: the hidden red shelf
// is in no search result and no folder, "Delete selected assets" stays off, and a search with one hit too many
// shows one and says so.
class ImageBrowserEditorHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
        testsupport::RunSql(
            m_database,
            "UPDATE bld SET bldhids = 1 WHERE bldkeyi = 16100005;"
            "UPDATE rol SET rolrc2i = 11 WHERE rolkeyi = 2;"
            "DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'Image' AND cnftagc = 'MaxLightTableEntries';"
            "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Image', 'MaxLightTableEntries', "
            "'1');"
            // The image hierarchy switched on, managed by the editor; asset names are the file
            // names of OPI.
            "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Images', 'NamesForOPI', '1');"
            "UPDATE rol SET rolrc3i = 16777216 WHERE rolkeyi = 2;"
            // The editor may copy assets too (besides the rights given above).
            "UPDATE rol SET rolrc2i = rolrc2i | 64 WHERE rolkeyi = 2;"
            "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Image', 'EnableHierarchy', '1'), "
            "('VESK', 'Image', 'EnableHierarchyManagement', '1');"
            // A folder that files the kettle and the hidden red shelf.
            "INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
            "(14100005, 0, 0, 'Kitchen', 0, 4, 15, 0);"
            "INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES "
            "(14100005, 0, 4101, 15, 1, 0), (14100005, 0, 16100005, 15, 2, 0);"
            // Root folders whose order shows the names compared without case, and a sub-folder
            // of the kitchen named after its kettle.
            "INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
            "(14100006, 0, 0, 'beta', 0, 4, 15, 0), (14100007, 0, 0, 'Alpha', 0, 4, 15, 0), "
            "(14100008, 0, 14100005, 'Zinc ware', 0, 4, 15, 0);"
            // Images shown below 95 % are output from copies scaled to their size.
            "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ImageScalings', 'Down', "
            "',,1,95,300');"
            // Clusters on, for this test alone.
            "UPDATE cnf SET cnfvalc = '1' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'UseCluster';"
            // The red kettle in two clusters, and its assigned user.
            "INSERT INTO ocz (oczcltkeyi, oczobjkeyi, ocztyps) VALUES (7100011, 16100001, 140), (7100012, 16100001, "
            "140);"
            "INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc) VALUES (16100001, 6, 0, 0, "
            "'ADMIN');"
            // The asset searches of this copy ignore case by the central policy.
            "UPDATE cnf SET cnfvalc = '2' WHERE cnfsecc = 'Admin' AND cnftagc = 'IgnoreCaseBySearch';");
        if (const std::string more = MoreSql(); !more.empty())
            testsupport::RunSql(m_database, more);
        host = plugintest::StartDeskHost(folder, m_env);
        std::filesystem::create_directories(folder.Local("checkout"));
        std::u16string checkout;
        ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("checkout"), checkout));
        plugintest::WriteDeskProfile(folder, m_database, s_standin, kEditor, kEditorPassword,
                                     [&] {
                                         std::vector<testsupport::ProfileIniValue> values = {
                                             {"Images", "CheckoutPath", psys::Utf16ToUtf8(checkout)},
                                             {"PalImageBrowser", "ThumbView", "y"},
                                             {"Images", "UpdateImagesBeforeUI", "y"},
                                             {"Images", "PrintOriginals", "y"},
                                             {"Images", "ScaleImages", "y"}};
                                         for (const testsupport::ProfileIniValue &value : MoreProfile())
                                             values.push_back(value);
                                         return values;
                                     }());
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        host->RunIdle(kIdleStep);
    }
    void TearDown() override {
        host.reset();
        m_env.clear();
        testsupport::CloseSqlFile();
    }
    // What a test's own copy of the database changes besides, before the login.
    virtual std::string MoreSql() const { return std::string(); }
    // What a test's own profile holds besides.
    virtual std::vector<testsupport::ProfileIniValue> MoreProfile() const { return {}; }

    static constexpr const char *kEditor = "EDITOR";
    static constexpr const char *kEditorPassword = "Editor-Pass2";
    testsupport::TempFolder folder{"vesk-image-browser-editor-host"};
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kEditor, kEditorPassword);
};

// Every criteria row the user adds pushes the tree and the image lists down, the criteria strip
// staying between the last row and the lists; with all eight rows none reaches into the lists,
// and removing a row or hiding the criteria brings the lists up again.
TEST_F(ImageBrowserEditorHostTest, TheListsBeginBelowTheLastCriteriaRowWithTheStripBetween) {
    constexpr WidgetID kBrowser = 0xAD4CF, kFirstRowField = 0xAD553, kStrip = 0xAD552, kTree = 0xAD54D,
                       kThumbnails = 0xAD529, kDetails = 0xAD52A;
    constexpr WidgetID kRowControls = 11, kAdd = 9, kRemove = 10;
    ASSERT_NE(host->Panel(kBrowser), nullptr) << host->DumpPanels();
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    const auto frame = [&](WidgetID id) {
        IControlView *view = host->PanelWidget(kBrowser, id);
        EXPECT_NE(view, nullptr) << id;
        return view ? view->GetFrame() : PMRect();
    };
    const auto shown = [&](WidgetID id) {
        IControlView *view = host->PanelWidget(kBrowser, id);
        return view && view->IsVisible(0);
    };
    const auto rowField = [&](int row) { return kFirstRowField + WidgetID(row) * kRowControls; };
    // The lists lie below the strip, the strip below the last row shown.
    const auto expectOrder = [&](int rows, const char *when) {
        const PMRect last = frame(rowField(rows - 1)), strip = frame(kStrip);
        EXPECT_TRUE(shown(rowField(rows - 1))) << when;
        EXPECT_LE(last.Bottom(), strip.Top()) << when;
        for (const WidgetID list : {kTree, kThumbnails, kDetails})
            EXPECT_LT(strip.Bottom(), frame(list).Top()) << when << " " << list;
        return frame(kTree).Top();
    };
    double treeTop = expectOrder(1, "one row");
    // The palette grows with the rows: the lists keep their heights.
    const double treeHeight = frame(kTree).Height(), listHeight = frame(kThumbnails).Height();
    for (int row = 0; row < 7; ++row) {
        ASSERT_TRUE(host->ClickInPanel(kBrowser, rowField(row) + kAdd)) << row;
        host->RunIdle(kIdleStep);
        const double now = expectOrder(row + 2, "rows added");
        EXPECT_GT(now, treeTop) << "row " << row + 2 << " moves the lists down";
        EXPECT_EQ(frame(kTree).Height(), treeHeight) << "row " << row + 2;
        EXPECT_EQ(frame(kThumbnails).Height(), listHeight) << "row " << row + 2;
        treeTop = now;
    }
    // The eighth row's controls too stay above the lists.
    EXPECT_LE(frame(rowField(7) + kRemove).Bottom(), frame(kThumbnails).Top());
    EXPECT_FALSE(shown(rowField(7) + kRowControls)) << "no ninth row";
    ASSERT_TRUE(host->ClickInPanel(kBrowser, rowField(7) + kRemove));
    host->RunIdle(kIdleStep);
    EXPECT_LT(expectOrder(7, "a row removed"), treeTop);
    treeTop = frame(kTree).Top();
    // Hidden criteria leave the lists right under the strip.
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kStrip));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(shown(rowField(0)));
    EXPECT_LT(frame(kTree).Top(), frame(rowField(1)).Top()) << "the lists took the rows' place";
    EXPECT_LT(frame(kStrip).Bottom(), frame(kTree).Top());
    EXPECT_EQ(frame(kTree).Height(), treeHeight) << "the palette shrank with the criteria";
}

// The usage and metadata buttons show their list below the image lists and make the palette, and
// the palette window holding it, taller by the list and its split bar, so that the image lists
// keep their height; hidden again, the palette shrinks back. At its greatest height the palette
// cannot grow and ends one unit lower, the lists sharing what there is.
TEST_F(ImageBrowserEditorHostTest, TheInformationListsResizeThePaletteAroundTheImageLists) {
    constexpr WidgetID kBrowser = 0xAD4CF, kThumbnails = 0xAD529, kTree = 0xAD54D, kUsageSplitter = 0xAD5B5,
                       kUsage = 0xAD5B6, kMetaDataSplitter = 0xAD5B7, kMetaData = 0xAD5B8, kUsageToggle = 0xAD5B9,
                       kMetaDataToggle = 0xAD5BA;
    ASSERT_NE(host->Panel(kBrowser), nullptr) << host->DumpPanels();
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    const auto frame = [&](WidgetID id) {
        IControlView *view = host->PanelWidget(kBrowser, id);
        EXPECT_NE(view, nullptr) << id;
        return view ? view->GetFrame() : PMRect();
    };
    const auto shown = [&](WidgetID id) {
        IControlView *view = host->PanelWidget(kBrowser, id);
        return view && view->IsVisible(0);
    };
    const auto paletteHeight = [&] { return host->Panel(kBrowser)->GetFrame().Height(); };
    const auto windowHeight = [&] {
        const hostsim::HostPanel *panel = host->Panels().FindPanel(kBrowser);
        InterfacePtr<IControlView> window(panel ? panel->window : nullptr, IControlView::kDefaultIID);
        return window ? window->GetFrame().Height() : -1.0;
    };
    const struct {
        WidgetID toggle, list, splitter, other;
    } lists[] = {{kUsageToggle, kUsage, kUsageSplitter, kMetaData},
                 {kMetaDataToggle, kMetaData, kMetaDataSplitter, kUsage}};
    for (const auto &entry : lists) {
        ASSERT_FALSE(shown(entry.list)) << entry.list;
        const double before = paletteHeight(), images = frame(kThumbnails).Height(), tree = frame(kTree).Height(),
                     list = frame(entry.list).Height();
        ASSERT_GE(list, 100) << "the list as the panel holds it";
        ASSERT_TRUE(host->ClickInPanel(kBrowser, entry.toggle));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(shown(entry.list) && shown(entry.splitter)) << entry.list;
        EXPECT_FALSE(shown(entry.other)) << entry.list;
        EXPECT_EQ(paletteHeight(), before + list + 6) << entry.list;
        EXPECT_EQ(windowHeight(), paletteHeight()) << "the palette window follows its panel";
        EXPECT_EQ(frame(kThumbnails).Height(), images) << entry.list;
        EXPECT_EQ(frame(kTree).Height(), tree) << entry.list;
        EXPECT_EQ(frame(entry.list).Height(), list) << entry.list;
        if (entry.list == kMetaData) {
            const std::vector<std::u16string> drawn = host->DrawnTextsInPanel(kBrowser, kMetaData);
            for (const char16_t *header : {u"Name", u"Value"})
                EXPECT_NE(std::find(drawn.begin(), drawn.end(), header), drawn.end())
                    << "the header " << PMString(std::u16string(header)).GetUTF8String();
        }
        EXPECT_LE(frame(kThumbnails).Bottom(), frame(entry.splitter).Top()) << entry.list;
        EXPECT_LE(frame(entry.list).Bottom(), paletteHeight()) << entry.list;
        ASSERT_TRUE(host->ClickInPanel(kBrowser, entry.toggle));
        host->RunIdle(kIdleStep);
        EXPECT_FALSE(shown(entry.list) || shown(entry.splitter)) << entry.list;
        EXPECT_EQ(paletteHeight(), before) << entry.list;
        EXPECT_EQ(windowHeight(), before) << entry.list;
        EXPECT_EQ(frame(kThumbnails).Height(), images) << entry.list;
    }
    // At the greatest height of 1000 the usage list makes the palette 999 high, and it fits.
    ASSERT_TRUE(host->ResizePanel(kBrowser, host->Panel(kBrowser)->GetFrame().Width(), 5000));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(paletteHeight(), 1000);
    const double images = frame(kThumbnails).Height();
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kUsageToggle));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(paletteHeight(), 999);
    EXPECT_EQ(windowHeight(), 999);
    EXPECT_TRUE(shown(kUsage));
    EXPECT_LT(frame(kThumbnails).Height(), images) << "the image lists gave the usage list room";
    EXPECT_LE(frame(kUsage).Bottom(), 999);
}

// The split bar between tree and lists gives the tree its width and the lists the rest; the
// split bar above the shown usage list moves the lists' ends 14 points above it and the usage
// list's top 6 below it, and the usage bar's drag range follows the tree.
TEST_F(ImageBrowserEditorHostTest, TheSplitBarsDivideThePaletteWhereTheyAreDragged) {
    constexpr WidgetID kBrowser = 0xAD4CF, kThumbnails = 0xAD529, kTree = 0xAD54D, kTreeSplitter = 0xAD54E,
                       kUsageSplitter = 0xAD5B5, kUsage = 0xAD5B6, kUsageToggle = 0xAD5B9, kInfoLine = 0xAD549;
    ASSERT_NE(host->Panel(kBrowser), nullptr) << host->DumpPanels();
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    const auto frame = [&](WidgetID id) {
        IControlView *view = host->PanelWidget(kBrowser, id);
        EXPECT_NE(view, nullptr) << id;
        return view ? view->GetFrame() : PMRect();
    };
    const double right = frame(kThumbnails).Right(), barTop = frame(kTreeSplitter).Top();
    ASSERT_TRUE(host->MoveSplitBarInPanel(kBrowser, kTreeSplitter, 260, barTop));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(frame(kTree).Width(), 260) << "the tree reaches to the bar";
    EXPECT_EQ(frame(kThumbnails).Left(), 260 + frame(kTreeSplitter).Width()) << "the lists start behind it";
    EXPECT_EQ(frame(kThumbnails).Right(), right);

    ASSERT_TRUE(host->ClickInPanel(kBrowser, kUsageToggle));
    host->RunIdle(kIdleStep);
    const auto range = [&] {
        InterfacePtr<ISplitterData> data(host->PanelWidget(kBrowser, kUsageSplitter), ISplitterData::kDefaultIID);
        return data ? data->GetPoint() : PMPoint(-1, -1);
    };
    EXPECT_EQ(range(), PMPoint(frame(kTree).Top() + 114, 106));
    const double usageBottom = frame(kUsage).Bottom(), dragged = frame(kUsageSplitter).Top() - 40;
    ASSERT_TRUE(host->MoveSplitBarInPanel(kBrowser, kUsageSplitter, 0, dragged));
    host->RunIdle(kIdleStep);
    for (const WidgetID id : {kTree, kThumbnails, kTreeSplitter})
        EXPECT_EQ(frame(id).Bottom(), dragged - 14) << id;
    EXPECT_EQ(frame(kInfoLine).Top(), dragged - 14);
    EXPECT_EQ(frame(kUsage).Top(), dragged + 6);
    EXPECT_EQ(frame(kUsage).Bottom(), usageBottom) << "the usage list keeps its bottom";
    EXPECT_EQ(range(), PMPoint(frame(kTree).Top() + 114, 106));
}

// An image node chosen in the hierarchy tree is dragged out alone onto a page, where it lands in
// a box of its own that carries its slug; a folder node starts no drag.
// The red kettle, whose files the store holds, filed in the kitchen too.
class ImageBrowserTreeDragHostTest : public ImageBrowserEditorHostTest {
protected:
    std::string MoreSql() const override {
        return "INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES "
               "(14100005, 0, 16100001, 15, 3, 0);";
    }
};

TEST_F(ImageBrowserTreeDragHostTest, AnImageNodeOfTheTreeIsDraggedOntoThePage) {
    constexpr WidgetID kBrowser = 0xAD4CF, kTree = 0xAD54D, kArea = 0xAD003;
    IDataBase *db = host->NewDocument("Tree drop");
    ASSERT_NE(db, nullptr);
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kTree, u"Kitchen"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickExpanderInPanel(kBrowser, kTree, u"Kitchen"));
    host->RunIdle(kIdleStep);
    InterfacePtr<IPanelControlData> parts(host->PanelWidget(kBrowser, kTree), IPanelControlData::kDefaultIID);
    IControlView *area = parts ? parts->FindWidget(kArea, 9999) : nullptr;
    ASSERT_NE(area, nullptr) << "the tree's drawing area";
    IControlView *page = hostsim::ui::LayoutViewOf(hostsim::HostDocuments::Get().GetWindow(db, 0));
    ASSERT_NE(page, nullptr);
    InterfacePtr<IControlView> window(hostsim::ui::HostDrawing::Get().WindowFor(page), IControlView::kDefaultIID);
    ASSERT_TRUE(window);
    const PMRect frame = window->GetFrame(), bounds = page->GetBBox();
    const SysPoint onto{int32_t(frame.Left() + bounds.Right() - 40),
                        int32_t(frame.Top() + (bounds.Top() + bounds.Bottom()) / 2)};
    const UID layer = host->LayerOf(db);
    const std::vector<UID> before = hostsim::HostLayout::GetChildren(db, layer);
    SysPoint folderAt{}, redKettleAt{};
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kTree, u"Red kettle"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kTree, u"Red kettle", redKettleAt));
    const hostsim::ui::DragOutcome placed = host->DragAndDrop(area, redKettleAt, {onto});
    EXPECT_TRUE(placed.started && placed.accepted && placed.dropped)
        << placed.started << placed.accepted << placed.dropped;
    host->RunIdle(kIdleStep);
    std::vector<int32_t> carried;
    for (const UID item : hostsim::HostLayout::GetChildren(db, layer))
        if (std::find(before.begin(), before.end(), item) == before.end()) {
            int32_t key = 0;
            plugintest::ForEachItemRecord(db, item, [&key](const uint8_t *b, int32_t size) {
                if (size >= 8 && b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 1)
                    key = (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7];
                return key == 0;
            });
            carried.push_back(key);
        }
    EXPECT_EQ(carried, std::vector<int32_t>{16100001}) << "the red kettle in a box of its own";
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kTree, u"Kitchen"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kTree, u"Kitchen", folderAt));
    EXPECT_FALSE(host->DragAndDrop(area, folderAt, {onto}).started) << "a folder is no image";
    plugintest::FailOnAlerts(*host, "the tree's drags");
}

// With "UpdateAssetDataAfterSearch" on, the files this machine keeps of every image the search
// shows are deleted, so that they are fetched anew; an image the search does not show keeps its
// files.
class ImageBrowserFreshFilesHostTest : public ImageBrowserEditorHostTest {
protected:
    std::string MoreSql() const override {
        return "DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'Image' AND cnftagc = "
               "'UpdateAssetDataAfterSearch';"
               "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Image', "
               "'UpdateAssetDataAfterSearch', '1');";
    }
};

TEST_F(ImageBrowserFreshFilesHostTest, ASearchDeletesTheKeptFilesOfTheImagesItShows) {
    constexpr WidgetID kBrowser = 0xAD4CF, kFind = 0xAD52B, kFirstRowValue = 0xAD553 + 6, kInfoLine = 0xAD549;
    ASSERT_NE(host->Panel(kBrowser), nullptr) << host->DumpPanels();
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    // Older versions of the red kettle's high resolution and placement files, and of the kettle's.
    const std::string found[] = {folder.Local("cache/files/hires/hires16100001v7.tif"),
                                 folder.Local("cache/files/fpo/fpo16100001v7.tif")},
                      other = folder.Local("cache/files/hires/hires4101v7.tif");
    for (const std::string &file : {found[0], found[1], other}) {
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file) << "kept";
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
    }
    EXPECT_TRUE(host->TypeInPanel(kBrowser, kFirstRowValue, u"Red kettle"));
    EXPECT_TRUE(host->ClickInPanel(kBrowser, kFind));
    host->RunIdle(kIdleStep);
    InterfacePtr<ITextControlData> line(host->PanelWidget(kBrowser, kInfoLine), ITextControlData::kDefaultIID);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetString().GetUTF8String(), "0 of 1 objects selected");
    for (const std::string &file : found)
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    EXPECT_TRUE(std::filesystem::exists(other));
}

// Keyword rows offer the words of the keyword language for their asset type (here the common
// keywords), sorted without regard to case. Rows read back at login as the kept "SearchCriteria"
// get the lists of their kind and show the value they were saved with.
class ImageBrowserKeywordRowsHostTest : public ImageBrowserEditorHostTest {
protected:
    std::string MoreSql() const override {
        return "INSERT INTO slw (slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc) VALUES "
               "(900001, 3, 0, 0, 'teapot'), (900002, 3, 0, 0, 'Kettle'), (900002, 2, 0, 0, 'Kessel'), "
               "(900003, 2, 0, 0, 'nur deutsch'), (900004, 3, 0, 31, 'studio shot');";
    }
    std::vector<testsupport::ProfileIniValue> MoreProfile() const override {
        return {{"Images", "KeywordLanguage", "3"},
                {"PalImageBrowser", "SearchCriteriaOpen", "y"},
                {"PalImageBrowser", "SearchCriteriaNumber", "2"},
                {"PalImageBrowser", "SearchCriteria0", "14;0;1;1;1;0;0;900001;teapot"},
                {"PalImageBrowser", "SearchCriteria1", "20;0;1;4;1;0;0;1;Yes"}};
    }
};

TEST_F(ImageBrowserKeywordRowsHostTest, KeptRowsComeBackWithTheirListsAndKeywordRowsOfferTheLanguagesWords) {
    constexpr WidgetID kBrowser = 0xAD4CF, kRow = 0xAD553, kRowControls = 11, kField = 0, kValuePopup = 7;
    ASSERT_NE(host->Panel(kBrowser), nullptr) << host->DumpPanels();
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    // The popup's entries, the chosen one in brackets.
    const auto entries = [&](int32_t row, WidgetID offset) {
        IControlView *popup = host->PanelWidget(kBrowser, kRow + WidgetID(row) * kRowControls + offset);
        InterfacePtr<IStringListControlData> items(popup, IStringListControlData::kDefaultIID);
        InterfacePtr<IListSelection> chosen(popup, IListSelection::kDefaultIID);
        std::string out;
        for (int32_t i = 0; items && i < items->Length(); ++i) {
            const std::string text = items->GetString(i).GetUTF8String();
            out += (chosen && chosen->GetSelected() == i ? "[" + text + "]" : text) + " ";
        }
        return out;
    };
    const auto shown = [&](int32_t row, WidgetID offset) {
        IControlView *view = host->PanelWidget(kBrowser, kRow + WidgetID(row) * kRowControls + offset);
        return view && view->IsVisible(0);
    };
    EXPECT_TRUE(shown(0, kValuePopup) && shown(1, kValuePopup));
    EXPECT_EQ(entries(0, kValuePopup), "Kettle [teapot] ");
    EXPECT_EQ(entries(1, kValuePopup), "No [Yes] ");
    // The second row turned into a keyword row offers the same words, the first chosen.
    InterfacePtr<IStringListControlData> fields(host->PanelWidget(kBrowser, kRow + kRowControls + kField),
                                                IStringListControlData::kDefaultIID);
    ASSERT_TRUE(fields);
    int32_t keywords = 0;
    while (keywords < fields->Length() && fields->GetString(keywords).GetUTF8String() != "Keywords")
        ++keywords;
    ASSERT_LT(keywords, fields->Length()) << entries(1, kField);
    ASSERT_TRUE(host->ChooseInPanel(kBrowser, kRow + kRowControls + kField, keywords));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(entries(1, kValuePopup), "[Kettle] teapot ");
    plugintest::FailOnAlerts(*host, "the keyword rows");
}

// A keyword row chooses whose keywords it offers: its item popup, captioned "Asset type", starts
// with the common keywords and goes on with the asset types; another type chosen there offers
// that type's keywords in the value popup, and the row names what it tests in place of a
// second list.
TEST_F(ImageBrowserEditorHostTest, AKeywordRowOffersTheKeywordsOfTheAssetTypeChosenInIt) {
    constexpr WidgetID kBrowser = 0xAD4CF, kField = 0xAD553, kItemLabel = 0xAD553 + 1, kItemPopup = 0xAD553 + 2,
                       kSubItemPopup = 0xAD553 + 3, kOtherLabel = 0xAD553 + 4, kValueEdit = 0xAD553 + 6,
                       kValuePopup = 0xAD553 + 7;
    testsupport::RunSql(m_database, "INSERT INTO slw (slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc) VALUES "
                                    "(16100702, 0, 0, 16100900, 'Copper');");
    ASSERT_NE(host->Panel(kBrowser), nullptr) << host->DumpPanels();
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    const auto entries = [&](WidgetID id) {
        std::vector<std::string> names;
        InterfacePtr<IStringListControlData> items(host->PanelWidget(kBrowser, id), IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            names.push_back(items->GetString(i).GetUTF8String());
        return names;
    };
    const auto shown = [&](WidgetID id) {
        IControlView *view = host->PanelWidget(kBrowser, id);
        return view && view->IsVisible(0);
    };
    const auto text = [&](WidgetID id) {
        InterfacePtr<ITextControlData> data(host->PanelWidget(kBrowser, id), ITextControlData::kDefaultIID);
        return data ? data->GetString().GetUTF8String() : std::string("?");
    };
    EXPECT_FALSE(shown(kItemPopup)) << "a name row has no item";
    EXPECT_FALSE(shown(kOtherLabel));
    const std::vector<std::string> fields = entries(kField);
    const auto keywords = std::find(fields.begin(), fields.end(), "Keywords");
    ASSERT_NE(keywords, fields.end()) << ::testing::PrintToString(fields);
    ASSERT_TRUE(host->ChooseInPanel(kBrowser, kField, int32_t(keywords - fields.begin())));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(shown(kItemLabel) && shown(kItemPopup) && shown(kOtherLabel));
    EXPECT_FALSE(shown(kSubItemPopup));
    EXPECT_FALSE(shown(kValueEdit));
    EXPECT_TRUE(shown(kValuePopup));
    EXPECT_EQ(text(kItemLabel), "Asset type");
    EXPECT_EQ(text(kOtherLabel), "Keywords");
    const std::vector<std::string> items = entries(kItemPopup);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front(), "<Common keywords>");
    const auto kitchen = std::find(items.begin(), items.end(), "Kitchen photo");
    ASSERT_NE(kitchen, items.end()) << ::testing::PrintToString(items);
    const auto offersCopper = [&] {
        const std::vector<std::string> values = entries(kValuePopup);
        return std::find(values.begin(), values.end(), "Copper") != values.end();
    };
    EXPECT_FALSE(offersCopper()) << "the kitchen photos' keyword is no common one";
    ASSERT_TRUE(host->ChooseInPanel(kBrowser, kItemPopup, int32_t(kitchen - items.begin())));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(entries(kValuePopup), (std::vector<std::string>{"Copper"}));
    // The popups filled again by the layout keep the chosen type.
    InterfacePtr<IListSelection> chosen(host->PanelWidget(kBrowser, kItemPopup), IListSelection::kDefaultIID);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->GetSelected(), int32_t(kitchen - items.begin()));
    ASSERT_TRUE(host->ChooseInPanel(kBrowser, kItemPopup, 0));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(offersCopper()) << ::testing::PrintToString(entries(kValuePopup));
    plugintest::FailOnAlerts(*host, "the keyword row");
}

// A metadata row chooses the tag it tests in its item popup, without captions: "Headline (XMP)"
// finds the asset whose headline holds the typed text, "Creator (XMP)" does not.
TEST_F(ImageBrowserEditorHostTest, AMetadataRowSearchesTheTagChosenInIt) {
    constexpr WidgetID kBrowser = 0xAD4CF, kField = 0xAD553, kItemLabel = 0xAD553 + 1, kItemPopup = 0xAD553 + 2,
                       kOtherLabel = 0xAD553 + 4, kValueEdit = 0xAD553 + 6, kFind = 0xAD52B, kThumbnails = 0xAD529;
    testsupport::RunSql(m_database, "INSERT INTO mmd (mmdbldkeyi, mmdtagc, mmdvalc) VALUES "
                                    "(16100001, 'Headline', 'Copper at dawn'), (4101, 'Creator', 'Copper works');");
    ASSERT_NE(host->Panel(kBrowser), nullptr) << host->DumpPanels();
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    const auto entries = [&](WidgetID id) {
        std::vector<std::string> names;
        InterfacePtr<IStringListControlData> items(host->PanelWidget(kBrowser, id), IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            names.push_back(items->GetString(i).GetUTF8String());
        return names;
    };
    const auto shown = [&](WidgetID id) {
        IControlView *view = host->PanelWidget(kBrowser, id);
        return view && view->IsVisible(0);
    };
    const std::vector<std::string> fields = entries(kField);
    const auto metadata = std::find(fields.begin(), fields.end(), "Metadata type");
    ASSERT_NE(metadata, fields.end()) << ::testing::PrintToString(fields);
    ASSERT_TRUE(host->ChooseInPanel(kBrowser, kField, int32_t(metadata - fields.begin())));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(shown(kItemPopup));
    EXPECT_FALSE(shown(kItemLabel) || shown(kOtherLabel));
    EXPECT_TRUE(shown(kValueEdit));
    const std::vector<std::string> tags = entries(kItemPopup);
    ASSERT_FALSE(tags.empty());
    EXPECT_EQ(tags.front(), "Creator (XMP)");
    const auto headline = std::find(tags.begin(), tags.end(), "Headline (XMP)");
    ASSERT_NE(headline, tags.end()) << ::testing::PrintToString(tags);
    const auto find = [&](int32_t tag) {
        EXPECT_TRUE(host->ChooseInPanel(kBrowser, kItemPopup, tag));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(host->TypeInPanel(kBrowser, kValueEdit, u"Copper at"));
        EXPECT_TRUE(host->ClickInPanel(kBrowser, kFind));
        host->RunIdle(kIdleStep);
        return host->DrawnTextsInPanel(kBrowser, kThumbnails);
    };
    const auto holds = [](const std::vector<std::u16string> &texts, const std::u16string &t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    const std::vector<std::u16string> byHeadline = find(int32_t(headline - tags.begin()));
    EXPECT_TRUE(holds(byHeadline, u"Red kettle"));
    EXPECT_FALSE(holds(byHeadline, u"Kettle"));
    const std::vector<std::u16string> byCreator = find(0);
    EXPECT_FALSE(holds(byCreator, u"Red kettle") || holds(byCreator, u"Kettle"));
    std::string alerts;
    for (const hostsim::AlertRecord &alert : host->TakeAlerts())
        alerts += alert.text + " | ";
    EXPECT_EQ(alerts.find("search criteria"), std::string::npos) << alerts;
}

// A user-field row chooses an asset type and then one of the fields that type uses: a field
// with a choice list offers its entries sorted by name, any other field takes a typed value.
class ImageBrowserUserFieldRowsHostTest : public ImageBrowserEditorHostTest {
protected:
    // The kitchen photos' fields: a date, a text and three of a choice list, the second and the
    // fourth field left unused.
    std::string MoreSql() const override {
        return "INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdflens, fdfflgi) "
               "VALUES (16100900, 3, 'bldvf1c', 0, 'Delivered', 4, 10, 4), "
               "(16100900, 3, 'bldvf3c', 0, 'Notes', 1, 200, 4), "
               "(16100900, 3, 'bldvf5c', 9101, 'Finish', 1, 40, 516), "
               "(16100900, 3, 'bldvf6c', 9101, 'Surface', 1, 40, 1028), "
               "(16100900, 3, 'bldvf7c', 9101, 'Glaze', 1, 40, 4);";
    }
};

TEST_F(ImageBrowserUserFieldRowsHostTest, AUserFieldRowOffersTheFieldsOfTheChosenAssetTypeAndTheirChoices) {
    constexpr WidgetID kBrowser = 0xAD4CF, kField = 0xAD553, kItemLabel = 0xAD553 + 1, kItemPopup = 0xAD553 + 2,
                       kSubItemPopup = 0xAD553 + 3, kOtherLabel = 0xAD553 + 4, kValueEdit = 0xAD553 + 6,
                       kValuePopup = 0xAD553 + 7;
    ASSERT_NE(host->Panel(kBrowser), nullptr) << host->DumpPanels();
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    const auto entries = [&](WidgetID id) {
        std::vector<std::string> names;
        InterfacePtr<IStringListControlData> items(host->PanelWidget(kBrowser, id), IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            names.push_back(items->GetString(i).GetUTF8String());
        return names;
    };
    const auto shown = [&](WidgetID id) {
        IControlView *view = host->PanelWidget(kBrowser, id);
        return view && view->IsVisible(0);
    };
    const auto at = [](const std::vector<std::string> &names, const char *name) {
        return int32_t(std::find(names.begin(), names.end(), name) - names.begin());
    };
    const auto enabled = [&](WidgetID id) {
        IControlView *view = host->PanelWidget(kBrowser, id);
        return view && view->IsEnabled();
    };
    // The red kettle found by its name and selected, for the failing search below.
    constexpr WidgetID kFind = 0xAD52B, kThumbnails = 0xAD529, kEditAsset = 0xAD532;
    ASSERT_TRUE(host->TypeInPanel(kBrowser, kValueEdit, u"Red kettle"));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(enabled(kEditAsset)) << "one image selected";
    const std::vector<std::string> fields = entries(kField);
    ASSERT_LT(at(fields, "User field"), int32_t(fields.size())) << ::testing::PrintToString(fields);
    ASSERT_TRUE(host->ChooseInPanel(kBrowser, kField, at(fields, "User field")));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(shown(kItemLabel) && shown(kItemPopup));
    EXPECT_FALSE(shown(kOtherLabel));
    const std::vector<std::string> types = entries(kItemPopup);
    ASSERT_LT(at(types, "Kitchen photo"), int32_t(types.size())) << ::testing::PrintToString(types);
    ASSERT_TRUE(host->ChooseInPanel(kBrowser, kItemPopup, at(types, "Kitchen photo")));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(shown(kSubItemPopup));
    const std::vector<std::string> userFields = entries(kSubItemPopup);
    EXPECT_EQ(userFields, (std::vector<std::string>{"Delivered", "Notes", "Finish", "Surface", "Glaze"}));
    // The first, a date, is typed.
    EXPECT_TRUE(shown(kValueEdit));
    EXPECT_FALSE(shown(kValuePopup));
    ASSERT_TRUE(host->ChooseInPanel(kBrowser, kSubItemPopup, at(userFields, "Glaze")));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(shown(kValuePopup));
    EXPECT_FALSE(shown(kValueEdit));
    EXPECT_EQ(entries(kValuePopup), (std::vector<std::string>{"Gloss", "Matt", "Raw", "Satin"}));
    ASSERT_TRUE(host->ChooseInPanel(kBrowser, kSubItemPopup, at(userFields, "Notes")));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(shown(kValueEdit));
    EXPECT_FALSE(shown(kValuePopup));
    plugintest::FailOnAlerts(*host, "the user-field row");
    // The date field searches by a date: a text that is none is refused before any search. The
    // search has let go of the remembered selection by then, but the lists still show the image
    // selected, and the buttons follow the shown list's selection, which is taken up again.
    ASSERT_TRUE(host->ChooseInPanel(kBrowser, kSubItemPopup, at(userFields, "Delivered")));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->TypeInPanel(kBrowser, kValueEdit, u"someday"));
    std::string told;
    host->ScriptDo([&told](IWindow *dialog) {
        for (IControlView *widget : hostsim::ui::TreeOf(dialog)) {
            InterfacePtr<ITextControlData> data(widget, ITextControlData::kDefaultIID);
            if (data && widget->IsVisible(0))
                told += data->GetString().GetUTF8String() + " | ";
        }
        hostsim::user::Click(dialog, 0x602);
    });
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the error came";
    EXPECT_NE(told.find("Date and/or time invalid."), std::string::npos) << told;
    const std::vector<std::u16string> listed = host->DrawnTextsInPanel(kBrowser, kThumbnails);
    EXPECT_NE(std::find(listed.begin(), listed.end(), u"Red kettle"), listed.end());
    EXPECT_TRUE(enabled(kEditAsset)) << "the shown list still selects one image";
}

// A criteria row follows the property chosen in its field popup: "Black/White" asks yes or no
// in the value popup with the two equality operators, the typed value gives way; back on "Name"
// the text operators and the value edit return.
TEST_F(ImageBrowserEditorHostTest, ACriteriaRowOffersTheOperatorsAndValuesOfItsChosenProperty) {
    constexpr WidgetID kBrowser = 0xAD4CF, kField = 0xAD553, kOperator = 0xAD553 + 5, kValueEdit = 0xAD553 + 6,
                       kValuePopup = 0xAD553 + 7, kIgnoreCase = 0xAD553 + 8;
    ASSERT_NE(host->Panel(kBrowser), nullptr) << host->DumpPanels();
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    const auto entries = [&](WidgetID id) {
        std::vector<std::string> names;
        InterfacePtr<IStringListControlData> items(host->PanelWidget(kBrowser, id), IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            names.push_back(items->GetString(i).GetUTF8String());
        return names;
    };
    const auto shown = [&](WidgetID id) {
        IControlView *view = host->PanelWidget(kBrowser, id);
        return view && view->IsVisible(0);
    };
    const std::vector<std::string> fields = entries(kField);
    ASSERT_GT(fields.size(), 10u) << "the field list";
    EXPECT_EQ(fields.front(), "Name");
    EXPECT_EQ(entries(kOperator).size(), 10u) << "the text operators of Name";
    EXPECT_TRUE(shown(kValueEdit));
    EXPECT_FALSE(shown(kValuePopup));
    ASSERT_TRUE(host->TypeInPanel(kBrowser, kValueEdit, u"red"));
    const auto black = std::find(fields.begin(), fields.end(), "Black/White");
    ASSERT_NE(black, fields.end()) << ::testing::PrintToString(fields);
    ASSERT_TRUE(host->ChooseInPanel(kBrowser, kField, int32_t(black - fields.begin())));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(entries(kOperator).size(), 2u) << ::testing::PrintToString(entries(kOperator));
    EXPECT_EQ(entries(kValuePopup), (std::vector<std::string>{"No", "Yes"}));
    EXPECT_TRUE(shown(kValuePopup));
    EXPECT_FALSE(shown(kValueEdit));
    EXPECT_FALSE(shown(kIgnoreCase)) << "no text to compare";
    ASSERT_TRUE(host->ChooseInPanel(kBrowser, kValuePopup, 1));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ChooseInPanel(kBrowser, kField, 0));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(entries(kOperator).size(), 10u);
    EXPECT_TRUE(shown(kValueEdit));
    EXPECT_FALSE(shown(kValuePopup));
    InterfacePtr<ITextControlData> typed(host->PanelWidget(kBrowser, kValueEdit), ITextControlData::kDefaultIID);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->GetString().GetUTF8String(), "") << "the value went with the other property";
    plugintest::FailOnAlerts(*host, "the rows");

    // The clusters (this copy uses them, "global" first), the working plans and the asset types
    // the editor may see are the value lists of their properties.
    const auto choose = [&](const char *name) {
        const auto at = std::find(fields.begin(), fields.end(), name);
        EXPECT_NE(at, fields.end()) << name;
        EXPECT_TRUE(host->ChooseInPanel(kBrowser, kField, int32_t(at - fields.begin())));
        host->RunIdle(kIdleStep);
        return entries(kValuePopup);
    };
    const std::vector<std::string> clusters = choose("Clusters");
    ASSERT_FALSE(clusters.empty());
    EXPECT_EQ(clusters.front(), "global");
    for (const char *cluster : {"North", "South"})
        EXPECT_NE(std::find(clusters.begin(), clusters.end(), cluster), clusters.end()) << cluster;
    EXPECT_EQ(entries(kOperator).size(), 4u) << "is exactly, is not exactly, contains, does not contain";
    const std::vector<std::string> plans = choose("Working plan");
    for (const char *plan : {"Flyer proofing", "Image retouching"})
        EXPECT_NE(std::find(plans.begin(), plans.end(), plan), plans.end()) << ::testing::PrintToString(plans);
    // "Status" chooses a working plan in its item popup and offers that plan's statuses by number.
    constexpr WidgetID kItemPopup = 0xAD553 + 2;
    const std::vector<std::string> statuses = choose("Status");
    const std::vector<std::string> offeredPlans = entries(kItemPopup);
    EXPECT_TRUE(shown(kItemPopup));
    const auto proofing = std::find(offeredPlans.begin(), offeredPlans.end(), "Flyer proofing");
    ASSERT_NE(proofing, offeredPlans.end()) << ::testing::PrintToString(offeredPlans);
    ASSERT_TRUE(host->ChooseInPanel(kBrowser, kItemPopup, int32_t(proofing - offeredPlans.begin())));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(entries(kValuePopup), (std::vector<std::string>{"In proof", "Approved"})) << ::testing::PrintToString(statuses);
    const std::vector<std::string> types = choose("Asset type");
    EXPECT_FALSE(shown(kItemPopup));
    EXPECT_FALSE(types.empty());
    EXPECT_EQ(std::find(types.begin(), types.end(), "-"), types.end()) << ::testing::PrintToString(types);

    // "Reset": one row again, "Name" "contains" with nothing typed.
    constexpr WidgetID kAdd = 0xAD553 + 9, kSecondField = 0xAD553 + 11, kReset = 0xAD5B1;
    ASSERT_TRUE(host->ChooseInPanel(kBrowser, kField, int32_t(black - fields.begin())));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kAdd));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(shown(kSecondField));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kReset));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(shown(kSecondField));
    EXPECT_TRUE(shown(kValueEdit));
    EXPECT_EQ(entries(kOperator).size(), 10u);
    plugintest::FailOnAlerts(*host, "the reset");
}

// The red kettle put into a document's selected frame from the browser, then copied with
// "Replace in frame" ticked in the asset dialog: the frame shows the copy from then on.
TEST_F(ImageBrowserEditorHostTest, ACopyWithReplaceInFrameTakesTheOriginalsPlaceInTheSelectedFrame) {
    constexpr WidgetID kBrowser = 0xAD4CF, kFind = 0xAD52B, kFirstRowValue = 0xAD553 + 6, kThumbnails = 0xAD529,
                       kPutIntoBox = 0xAD539, kCopyAsset = 0xAD535, kAssetName = 0xAD552, kReplaceInFrame = 0xAD5C6;
    constexpr int32_t kRedKettle = 16100001, kImageSlug = 1;
    ASSERT_NE(host->Panel(kBrowser), nullptr) << host->DumpPanels();
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    IDataBase *doc = host->NewDocument("Kettles");
    ASSERT_NE(doc, nullptr);
    const UID frame = host->Frame(doc, host->LayerOf(doc), PMRect(20, 20, 220, 220));
    ASSERT_TRUE(host->SelectItems(doc, {frame}));
    host->RunIdle(kIdleStep);
    const auto imageKey = [&] {
        int32_t key = 0;
        plugintest::ForEachItemRecord(doc, frame, [&](const uint8_t *bytes, int32_t size) {
            const std::vector<uint8_t> record(bytes, bytes + size);
            if (size >= 8 && plugintest::RecordValue(record, 0, 4) == kImageSlug)
                key = int32_t(plugintest::RecordValue(record, 4, 4));
            return true;
        });
        return key;
    };
    ASSERT_TRUE(host->TypeInPanel(kBrowser, kFirstRowValue, u"Red kettle"));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kPutIntoBox));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the kettle put into the frame");
    ASSERT_EQ(imageKey(), kRedKettle);
    host->ScriptDo([](IWindow *dialog) {
        EXPECT_TRUE(hostsim::user::Type(dialog, kAssetName, u"Kettle twin"));
        EXPECT_TRUE(hostsim::user::Click(dialog, kReplaceInFrame));
        hostsim::user::Click(dialog, 0x602);
    });
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kCopyAsset));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the asset dialog came";
    plugintest::FailOnAlerts(*host, "the copy");
    const std::string copy = testsupport::QueryText(m_database, "SELECT bldkeyi FROM bld WHERE bldbezc = 'Kettle twin'");
    ASSERT_FALSE(copy.empty()) << "no copy made";
    EXPECT_EQ(std::to_string(imageKey()), copy) << "the frame shows the copy";
    host->CloseDocument(doc);
}

// "Put asset into the selected box" over a filled frame of a section document replaces its
// asset without the question a plain document asks ("Do you want to replace the old asset?").
TEST_F(ImageBrowserEditorHostTest, ASectionDocumentsFilledFrameTakesTheAssetWithoutAQuestion) {
    constexpr WidgetID kBrowser = 0xAD4CF, kFind = 0xAD52B, kFirstRowValue = 0xAD553 + 6, kThumbnails = 0xAD529,
                       kPutIntoBox = 0xAD539;
    constexpr int32_t kSectionSlug = 41;
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    IDataBase *doc = host->NewDocument("Kettle section");
    ASSERT_NE(doc, nullptr);
    plugintest::AddDocumentRecord(doc, plugintest::Record(kSectionSlug).Short(1).Int(0).Int(0).Int(0).Int(0));
    const UID frame = host->Frame(doc, host->LayerOf(doc), PMRect(20, 20, 220, 220));
    ASSERT_TRUE(host->SelectItems(doc, {frame}));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->TypeInPanel(kBrowser, kFirstRowValue, u"Red kettle"));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
    host->RunIdle(kIdleStep);
    const int32_t before = hostsim::CommandProcessor::Get().CountUndoSteps(doc);
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kPutIntoBox));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, turn == 0 ? "the empty frame" : "the filled frame");
        EXPECT_EQ(host->CountScriptSteps(), 0u);
        EXPECT_EQ(hostsim::HostLayout::GetChildren(doc, frame).size(), 1u) << turn;
    }
    EXPECT_EQ(hostsim::CommandProcessor::Get().CountUndoSteps(doc), before + 2) << "placed, then replaced";
    host->CloseDocument(doc);
}

// The red kettle and the hidden red shelf are variants of the kettle. "Find original asset" from
// the red kettle lists the kettle with the variants the editor may see, the red kettle staying
// selected, and from the kettle says it is no variant; "Find asset variants" from the kettle lists
// the same; "Remove from light table" takes the kettle out of the lists only.
TEST_F(ImageBrowserEditorHostTest, VariantsOriginalAndRemovalFromTheLightTableFillTheLists) {
    constexpr WidgetID kBrowser = 0xAD4CF, kFind = 0xAD52B, kFirstRowValue = 0xAD553 + 6, kThumbnails = 0xAD529,
                       kInfoLine = 0xAD549, kFindVariants = 0xAD545, kFindOriginal = 0xAD546,
                       kRemoveFromLightTable = 0xAD52E, kShowCheckedOut = 0xAD544;
    testsupport::RunSql(m_database,
                        "UPDATE bld SET bldbldkeyi = 4101 WHERE bldkeyi IN (16100001, 16100005);"
                        "UPDATE cnf SET cnfvalc = '10' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Image' AND "
                        "cnftagc = 'MaxLightTableEntries';");
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    const auto listed = [&] {
        std::vector<std::string> names;
        for (const std::u16string &name : host->DrawnTextsInPanel(kBrowser, kThumbnails))
            names.push_back(psys::Utf16ToUtf8(name));
        return names;
    };
    const auto info = [&] {
        InterfacePtr<ITextControlData> data(host->PanelWidget(kBrowser, kInfoLine), ITextControlData::kDefaultIID);
        return data ? data->GetString().GetUTF8String() : std::string("(none)");
    };
    std::vector<std::string> told;
    const auto click = [&](WidgetID button, bool alert) {
        if (alert)
            host->ScriptDo([&told](IWindow *dialog) {
                told.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, 0xAD516)));
                hostsim::user::PressDefault(dialog);
            });
        ASSERT_TRUE(host->ClickInPanel(kBrowser, button)) << button;
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << button;
    };
    const auto pick = [&](const char16_t *name) {
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, name));
        host->RunIdle(kIdleStep);
    };
    ASSERT_TRUE(host->TypeInPanel(kBrowser, kFirstRowValue, u"Red kettle"));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(listed(), std::vector<std::string>{"Red kettle"});
    ASSERT_NO_FATAL_FAILURE(pick(u"Red kettle"));
    ASSERT_EQ(info(), kRedKettleInfo);
    ASSERT_NO_FATAL_FAILURE(click(kFindOriginal, false));
    plugintest::FailOnAlerts(*host, "the original");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Kettle", "Red kettle"})) << "the hidden shelf left out";
    EXPECT_EQ(info(), kRedKettleInfo);
    // The thumbnails highlight the cell the palette holds selected.
    EXPECT_EQ(host->HighlightedTextsInPanel(kBrowser, kThumbnails), std::vector<std::u16string>{u"Red kettle"});

    ASSERT_NO_FATAL_FAILURE(pick(u"Kettle"));
    ASSERT_NO_FATAL_FAILURE(click(kFindOriginal, true));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "The asset is not a variant of another asset.");
    ASSERT_NO_FATAL_FAILURE(click(kFindVariants, false));
    plugintest::FailOnAlerts(*host, "the variants");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Kettle", "Red kettle"}));
    EXPECT_EQ(info(), "Kettle, 0 x 0 pixel, 0 dpi, 0 bit, , 0.0 KB, Typ: Product photo, Version: 1, (41010)");

    // The kettle, still selected, leaves the lists.
    ASSERT_NO_FATAL_FAILURE(click(kRemoveFromLightTable, false));
    plugintest::FailOnAlerts(*host, "the removal");
    EXPECT_EQ(listed(), std::vector<std::string>{"Red kettle"});
    EXPECT_EQ(info(), "0 of 1 objects selected");
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT count(*) FROM bld WHERE bldkeyi = 4101"), "1")
        << "the asset stays in the database";

    // Nothing is checked out: the lists empty.
    if (host->PanelWidget(kBrowser, kShowCheckedOut)->IsEnabled()) {
        ASSERT_NO_FATAL_FAILURE(click(kShowCheckedOut, false));
        plugintest::FailOnAlerts(*host, "the checked-out assets");
        EXPECT_EQ(listed(), std::vector<std::string>{});
    }
}

// The kitchen folder chosen in the tree lists its images (the hidden red shelf left out), and
// the kettle chosen under it is selected in the thumbnails too. "Refresh thumbnails" reads the
// rows and the folder anew: a renamed kettle and an image filed since are listed, the kettle
// staying selected. "Find" then lists a search's hits and leaves no folder chosen in the tree.
TEST_F(ImageBrowserEditorHostTest, AFolderChosenInTheTreeListsItsImagesAndRefreshReadsThemAnew) {
    constexpr WidgetID kBrowser = 0xAD4CF, kTree = 0xAD54D, kThumbnails = 0xAD529, kInfoLine = 0xAD549,
                       kRefresh = 0xAD530, kFind = 0xAD52B, kFirstRowValue = 0xAD553 + 6;
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    const auto names = [](const std::vector<std::u16string> &texts) {
        std::vector<std::string> out;
        for (const std::u16string &t : texts)
            out.push_back(psys::Utf16ToUtf8(t));
        return out;
    };
    const auto listed = [&] { return names(host->DrawnTextsInPanel(kBrowser, kThumbnails)); };
    const auto info = [&] {
        InterfacePtr<ITextControlData> data(host->PanelWidget(kBrowser, kInfoLine), ITextControlData::kDefaultIID);
        return data ? data->GetString().GetUTF8String() : std::string("(none)");
    };
    const auto holds = [](const std::vector<std::string> &texts, const std::string &t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kTree, u"Kitchen"));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the folder chosen");
    EXPECT_EQ(listed(), std::vector<std::string>{"Kettle"}) << "the hidden red shelf left out";
    EXPECT_EQ(info(), "0 of 1 objects selected");
    // Opened, the folder shows the kettle; chosen there, it is the lists' selection.
    ASSERT_TRUE(host->ClickExpanderInPanel(kBrowser, kTree, u"Kitchen"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kTree, u"Kettle"));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the kettle chosen in the tree");
    EXPECT_EQ(info(), "Kettle, 0 x 0 pixel, 0 dpi, 0 bit, , 0.0 KB, Typ: Product photo, Version: 1, (41010)");
    EXPECT_EQ(names(host->HighlightedTextsInPanel(kBrowser, kThumbnails)), std::vector<std::string>{"Kettle"});

    // Renamed and a second image filed in the kitchen by someone else: the refresh shows both.
    testsupport::RunSql(m_database,
                        "UPDATE bld SET bldbezc = 'Old kettle' WHERE bldkeyi = 4101;"
                        "INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES "
                        "(14100005, 0, 16100001, 15, 3, 0);");
    ASSERT_TRUE(host->PanelWidget(kBrowser, kRefresh)->IsEnabled());
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kRefresh));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the refresh");
    const std::vector<std::string> refreshed = listed();
    EXPECT_TRUE(holds(refreshed, "Old kettle") && holds(refreshed, "Red kettle")) << ::testing::PrintToString(refreshed);
    EXPECT_FALSE(holds(refreshed, "Kettle")) << ::testing::PrintToString(refreshed);
    EXPECT_EQ(info(), "Old kettle, 0 x 0 pixel, 0 dpi, 0 bit, , 0.0 KB, Typ: Product photo, Version: 1, (41010)");
    EXPECT_EQ(names(host->HighlightedTextsInPanel(kBrowser, kThumbnails)), std::vector<std::string>{"Old kettle"});

    // A search lists its hit; the tree no longer shows a folder chosen.
    ASSERT_TRUE(host->TypeInPanel(kBrowser, kFirstRowValue, u"Red kettle"));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the search");
    EXPECT_EQ(listed(), std::vector<std::string>{"Red kettle"});
    EXPECT_EQ(host->HighlightedTextsInPanel(kBrowser, kTree), std::vector<std::u16string>{});
    // The hit chosen in the thumbnails is shown in the tree where it is filed.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->HighlightedTextsInPanel(kBrowser, kTree), std::vector<std::u16string>{u"Red kettle"});
    EXPECT_EQ(listed(), std::vector<std::string>{"Red kettle"}) << "the tree's choice lists no folder";
    // Chosen again, the same folder lists its images again.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kTree, u"Kitchen"));
    host->RunIdle(kIdleStep);
    const std::vector<std::string> again = listed();
    EXPECT_TRUE(holds(again, "Old kettle") && holds(again, "Red kettle")) << ::testing::PrintToString(again);
    if (!holds(names(host->DrawnTextsInPanel(kBrowser, kTree)), "Red kettle"))
        ASSERT_TRUE(host->ClickExpanderInPanel(kBrowser, kTree, u"Kitchen"));
    host->RunIdle(kIdleStep);
    // A double-click on the red kettle's node opens its data, on a folder's node asks its new name;
    // both cancelled.
    std::vector<std::string> opened;
    const auto doubleClick = [&](const char16_t *node) {
        host->ScriptDo([&opened](IWindow *dialog) {
            InterfacePtr<ITextControlData> title(dialog, ITextControlData::kDefaultIID);
            opened.push_back(title ? title->GetString().GetUTF8String() : std::string("(a dialog)"));
            hostsim::user::Click(dialog, 0x603);
        });
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kTree, node, 2));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "a dialog came for " << psys::Utf16ToUtf8(node);
    };
    ASSERT_NO_FATAL_FAILURE(doubleClick(u"Red kettle"));
    ASSERT_NO_FATAL_FAILURE(doubleClick(u"Alpha"));
    EXPECT_EQ(opened.size(), 2u);
    plugintest::FailOnAlerts(*host, "the double-clicks");
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT hirbezc FROM hir WHERE hirkeyi = 14100007"), "Alpha");
}

// "New asset folder" with the kitchen chosen in the tree asks the new folder's name, files it
// under the kitchen and chooses it in the tree; cancelled, it makes none.
// A new order of the detail list builds the tree again for it, keeping its state: the opened
// kitchen stays open and chosen, and its image shows the name it has now. The same order again,
// as the views change, leaves the tree as it is.
TEST_F(ImageBrowserEditorHostTest, ANewDetailOrderBuildsTheTreeAgainKeepingItsOpenAndChosenFolder) {
    constexpr WidgetID kBrowser = 0xAD4CF, kTree = 0xAD54D, kDetails = 0xAD52A, kToggleView = 0xAD53A;
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    const auto joined = [](const std::vector<std::u16string> &texts) {
        std::string out;
        for (const std::u16string &text : texts)
            out += psys::Utf16ToUtf8(text) + " | ";
        return out;
    };
    const auto tree = [&] { return joined(host->DrawnTextsInPanel(kBrowser, kTree)); };
    const auto chosen = [&] { return joined(host->HighlightedTextsInPanel(kBrowser, kTree)); };
    const auto rename = [&](const char *name) {
        testsupport::RunSql(m_database, std::string("UPDATE bld SET bldbezc = '") + name + "' WHERE bldkeyi = 4101;");
    };
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kTree, u"Kitchen"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickExpanderInPanel(kBrowser, kTree, u"Kitchen"));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(tree(), "Alpha | beta | Global | Kitchen | Zinc ware | Kettle | ");
    ASSERT_EQ(chosen(), "Kitchen | ");
    // The detail list shown in the order the tree was built for: nothing to build again.
    rename("Old kettle");
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kToggleView));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(tree(), "Alpha | beta | Global | Kitchen | Zinc ware | Kettle | ");
    // Sorted by its key, then the other way round: each new order builds the tree again.
    for (const char *name : {"Old kettle", "Copper kettle"}) {
        rename(name);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kDetails, u"Key"));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(tree(), std::string("Alpha | beta | Global | Kitchen | Zinc ware | ") + name + " | ") << name;
        EXPECT_EQ(chosen(), "Kitchen | ") << name;
    }
    plugintest::FailOnAlerts(*host, "the new orders");
}

TEST_F(ImageBrowserEditorHostTest, NewAssetFolderFilesTheNamedFolderUnderTheChosenOneAndChoosesIt) {
    constexpr WidgetID kBrowser = 0xAD4CF, kTree = 0xAD54D, kNewFolder = 0xAD54F, kFolderName = 0xAD515;
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kTree, u"Kitchen"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->PanelWidget(kBrowser, kNewFolder)->IsEnabled());
    const std::string countSql = "SELECT count(*) FROM hir WHERE hirdtys = 15";
    const std::string before = testsupport::QueryText(m_database, countSql);
    host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, 0x603); });
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kNewFolder));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the name was asked";
    EXPECT_EQ(testsupport::QueryText(m_database, countSql), before) << "cancelled: no folder";
    plugintest::FailOnAlerts(*host, "the cancelled folder");
    host->ScriptDo([](IWindow *dialog) {
        EXPECT_TRUE(hostsim::user::Type(dialog, kFolderName, u"Spoons"));
        hostsim::user::Click(dialog, 0x602);
    });
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kNewFolder));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the name was asked";
    plugintest::FailOnAlerts(*host, "the new folder");
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT hirhirkeyi FROM hir WHERE hirbezc = 'Spoons'"), "14100005");
    EXPECT_EQ(host->HighlightedTextsInPanel(kBrowser, kTree), std::vector<std::u16string>{u"Spoons"});
}

// A folder renamed through "Edit" stays chosen in the tree read anew under its new name.
TEST_F(ImageBrowserEditorHostTest, ARenamedFolderStaysChosenInTheTreeReadAnew) {
    constexpr WidgetID kBrowser = 0xAD4CF, kTree = 0xAD54D, kEdit = 0xAD532, kFolderName = 0xAD515;
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kTree, u"Kitchen"));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->HighlightedTextsInPanel(kBrowser, kTree), std::vector<std::u16string>{u"Kitchen"});
    host->ScriptDo([](IWindow *dialog) {
        EXPECT_TRUE(hostsim::user::Type(dialog, kFolderName, u"Galley"));
        hostsim::user::Click(dialog, 0x602);
    });
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kEdit));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the name was asked";
    plugintest::FailOnAlerts(*host, "the renamed folder");
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM hir WHERE hirbezc = 'Galley'"), "1");
    EXPECT_EQ(host->HighlightedTextsInPanel(kBrowser, kTree), std::vector<std::u16string>{u"Galley"});
}

// A double-click on the red kettle's thumbnail, and in the detail view on its row, opens its data
// in the asset dialog; cancelled, the lists stay as they were.
TEST_F(ImageBrowserEditorHostTest, ADoubleClickOnAThumbnailOrADetailRowOpensTheAssetsData) {
    constexpr WidgetID kBrowser = 0xAD4CF, kFind = 0xAD52B, kFirstRowValue = 0xAD553 + 6, kThumbnails = 0xAD529,
                       kDetails = 0xAD52A, kToggleView = 0xAD53A, kAssetName = 0xAD552;
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->TypeInPanel(kBrowser, kFirstRowValue, u"Red kettle"));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
    host->RunIdle(kIdleStep);
    std::vector<std::string> named;
    const auto open = [&](WidgetID list, const char16_t *text) {
        host->ScriptDo([&named](IWindow *dialog) {
            std::string name = "(no name field)";
            for (IControlView *widget : hostsim::ui::TreeOf(dialog))
                if (widget->GetWidgetID() == kAssetName)
                    if (InterfacePtr<ITextControlData> data(widget, ITextControlData::kDefaultIID); data)
                        name = data->GetString().GetUTF8String();
            named.push_back(name);
            hostsim::user::Click(dialog, 0x603);
        });
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, list, text, 2)) << list;
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the asset dialog came from " << list;
        plugintest::FailOnAlerts(*host, "the asset dialog");
    };
    ASSERT_NO_FATAL_FAILURE(open(kThumbnails, u"Red kettle"));
    EXPECT_EQ(host->DrawnTextsInPanel(kBrowser, kThumbnails), std::vector<std::u16string>{u"Red kettle"});
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kToggleView));
    host->RunIdle(kIdleStep);
    // The detail view highlights the kettle the thumbnails had selected.
    const std::vector<std::u16string> highlighted = host->HighlightedTextsInPanel(kBrowser, kDetails);
    EXPECT_NE(std::find(highlighted.begin(), highlighted.end(), u"1..."), highlighted.end());
    ASSERT_NO_FATAL_FAILURE(open(kDetails, u"1..."));
    EXPECT_EQ(named, (std::vector<std::string>{"Red kettle", "Red kettle"}));
}

TEST_F(ImageBrowserEditorHostTest, HiddenImagesStayAwayTheDeleteRightCountsAndTheLightTableIsCut) {
    constexpr WidgetID kBrowser = 0xAD4CF, kFind = 0xAD52B, kFirstRowValue = 0xAD553 + 6, kInfoLine = 0xAD549,
                       kThumbnails = 0xAD529, kDetails = 0xAD52A, kToggleView = 0xAD53A,
                       kPreview = 0xAD534, kDeleteAssets = 0xAD547;
    ASSERT_NE(host->Panel(kBrowser), nullptr) << host->DumpPanels();
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    const auto text = [&](WidgetID id) {
        InterfacePtr<ITextControlData> data(host->PanelWidget(kBrowser, id), ITextControlData::kDefaultIID);
        return data ? data->GetString().GetUTF8String() : std::string("?");
    };
    const auto enabled = [&](WidgetID id) {
        IControlView *view = host->PanelWidget(kBrowser, id);
        return view && view->IsEnabled();
    };
    const auto holds = [](const std::vector<std::u16string> &texts, const std::u16string &t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    const auto joined = [](const std::vector<std::u16string> &texts) {
        std::string out;
        for (const std::u16string &t : texts)
            out += PMString(t).GetUTF8String() + " | ";
        return out;
    };
    std::string told;
    // A search; with an alert expected it is read and answered with OK.
    const auto search = [&](const char16_t *typed, bool alert) {
        told.clear();
        if (alert) {
            host->ScriptDo([&told](IWindow *dialog) {
                for (IControlView *widget : hostsim::ui::TreeOf(dialog)) {
                    InterfacePtr<ITextControlData> data(widget, ITextControlData::kDefaultIID);
                    if (data && widget->IsVisible(0))
                        told += data->GetString().GetUTF8String() + " | ";
                }
            });
            host->ScriptClick(0x602);
        }
        EXPECT_TRUE(host->TypeInPanel(kBrowser, kFirstRowValue, typed));
        EXPECT_TRUE(host->ClickInPanel(kBrowser, kFind));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the alert came";
    };
    // The hidden red shelf the search service finds is not listed.
    search(u"shelf", false);
    EXPECT_EQ(text(kInfoLine), "0 of 0 objects selected");
    EXPECT_FALSE(holds(host->DrawnTextsInPanel(kBrowser, kThumbnails), u"Red shelf"));
    // Two kettles, one more than the light table holds: the search asks the service for the order
    // the detail list starts sorted in (its name column), in which the red kettle comes first; it
    // alone is listed and the user told.
    search(u"kettle", true);
    EXPECT_NE(told.find("Too many assets have been found."), std::string::npos) << told;
    EXPECT_EQ(text(kInfoLine), "0 of 1 objects selected");
    const std::vector<std::u16string> captions = host->DrawnTextsInPanel(kBrowser, kThumbnails);
    EXPECT_TRUE(holds(captions, u"Red kettle")) << joined(captions);
    EXPECT_FALSE(holds(captions, u"Kettle")) << joined(captions);
    // Selected, it may be previewed but not deleted.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(text(kInfoLine), "Red kettle, 1200 x 800 pixel, 101.6 x 67.7 mm, 300 dpi, 24 bit, JPG, 11.3 KB, Typ: "
                               "Kitchen photo, Version: 2, (161000014)");
    EXPECT_TRUE(enabled(kPreview));
    // Offered by the right to import; the deletion asks each image's own right to delete.
    EXPECT_TRUE(enabled(kDeleteAssets)) << "the editor may import images";
    // "Edit asset data" for an editor who may not edit the asset shows it: the dialog opens to
    // view, and its OK writes no row and calls no service.
    {
        constexpr WidgetID kEditAsset = 0xAD532;
        const std::string rowsSql =
            "SELECT (SELECT group_concat(bldbezc || '/' || IFNULL(bldvf2c, '') || '/' || bldhids) FROM bld WHERE "
            "bldkeyi IN (16100001, 4101)) || '#' || (SELECT count(*) || '/' || IFNULL(sum(wobstakeys), 0) FROM wob) "
            "|| '#' || (SELECT count(*) FROM obz) || '#' || (SELECT count(*) FROM sbz)";
        const std::string before = testsupport::QueryText(m_database, rowsSql);
        s_standin->TakeSoapCalls();
        std::string shown;
        host->ScriptDo([&shown](IWindow *dialog) {
            for (IControlView *widget : hostsim::ui::TreeOf(dialog)) {
                InterfacePtr<ITextControlData> data(widget, ITextControlData::kDefaultIID);
                if (data && widget->IsVisible(0))
                    shown += data->GetString().GetUTF8String() + " | ";
            }
            hostsim::user::Click(dialog, 0x602);
        });
        ASSERT_TRUE(enabled(kEditAsset));
        EXPECT_TRUE(host->ClickInPanel(kBrowser, kEditAsset));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the asset dialog came";
        // Viewing offers OK where editing offers Save.
        EXPECT_NE(shown.find("| OK | "), std::string::npos) << shown;
        EXPECT_EQ(shown.find("Save | "), std::string::npos) << shown;
        EXPECT_EQ(testsupport::QueryText(m_database, rowsSql), before);
        EXPECT_TRUE(s_standin->TakeSoapCalls().empty());
    }
    // The detail list lists the same one image: its narrow key column shows "1..." for the red
    // kettle's key, not "4..." for the kettle's.
    EXPECT_TRUE(host->ClickInPanel(kBrowser, kToggleView));
    host->RunIdle(kIdleStep);
    const std::vector<std::u16string> rows = host->DrawnTextsInPanel(kBrowser, kDetails);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), u"1..."), 1) << joined(rows);
    EXPECT_FALSE(holds(rows, u"4...")) << joined(rows);
    // The folder opened: the kettle, not the hidden red shelf.
    constexpr WidgetID kImageTree = 0xAD54D;
    const auto at = [](const std::vector<std::u16string> &texts, const std::u16string &t) {
        return std::find(texts.begin(), texts.end(), t) - texts.begin();
    };
    // The root folders by name without case: "beta" comes before "Global" and "Kitchen".
    const std::vector<std::u16string> roots = host->DrawnTextsInPanel(kBrowser, kImageTree);
    ASSERT_TRUE(holds(roots, u"Alpha") && holds(roots, u"beta") && holds(roots, u"Kitchen")) << joined(roots);
    EXPECT_LT(at(roots, u"Alpha"), at(roots, u"beta")) << joined(roots);
    EXPECT_LT(at(roots, u"beta"), at(roots, u"Global")) << joined(roots);
    EXPECT_LT(at(roots, u"Global"), at(roots, u"Kitchen")) << joined(roots);
    // The kettle chosen in the thumbnails may have opened its folder already.
    if (!holds(host->DrawnTextsInPanel(kBrowser, kImageTree), u"Zinc ware"))
        ASSERT_TRUE(host->ClickExpanderInPanel(kBrowser, kImageTree, u"Kitchen"));
    host->RunIdle(kIdleStep);
    const std::vector<std::u16string> nodes = host->DrawnTextsInPanel(kBrowser, kImageTree);
    EXPECT_TRUE(holds(nodes, u"Kettle")) << joined(nodes);
    // Its sub-folder before its images, though "Kettle" sorts first by name.
    EXPECT_LT(at(nodes, u"Zinc ware"), at(nodes, u"Kettle")) << joined(nodes);
    EXPECT_FALSE(holds(nodes, u"Red shelf")) << joined(nodes);
    std::string alerts;
    for (const hostsim::AlertRecord &alert : host->TakeAlerts())
        alerts += alert.text + " | ";
    EXPECT_EQ(alerts.find("asset"), std::string::npos) << alerts;
    // A plain document whose frames show the red kettle's old high-resolution file, saved, closed
    // and opened again: its opening brings the images up to date in one undo step. One of them is
    // then shown at 50 %. With "UpdateImagesBeforeUI" and "PrintOriginals" the host's export
    // loads the originals before its dialog, in one step of its own; with "ScaleImages" the
    // half-size one gets a copy scaled to its size by the image converter, which the output
    // shows, and after the output its placement file is back at its old scale.
#ifdef VESK_IMAGECONVERTER
    const std::string program = folder.Local("editor/13.0");
    std::filesystem::create_directories(program);
    std::filesystem::create_symlink(VESK_IMAGECONVERTER, program + "/Photoshp.exe");
    std::filesystem::create_directories(folder.Local("convert"));
    std::u16string mapped;
    ASSERT_TRUE(psys::MapToWindowsPath(program, mapped));
    std::string windows;
    for (const char16_t c : mapped)
        windows += c == u'\\' ? std::string("\\\\") : std::string(1, static_cast<char>(c));
    std::ofstream(folder.Local("registry.txt")) << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Adobe\\Photoshop\\13.0]\n"
                                                << "\"ApplicationPath\"=\"" << windows << "\\\\\"\n";
    testsupport::ScopedEnv dde("VESK_DDE_DIR", folder.Local("dde"));
    testsupport::ScopedEnv registry("VESK_REGISTRY_FILE", folder.Local("registry.txt"));
    testsupport::ScopedEnv work("VESK_IMAGECONVERTER_TEMP", folder.Local("convert"));
    testsupport::ScopedEnv idle("VESK_IMAGECONVERTER_IDLE_SECONDS", "120");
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
#endif
    {
        IDataBase *plain = host->NewDocument("Plain");
        ASSERT_NE(plain, nullptr);
        const UID frame = host->Frame(plain, host->LayerOf(plain), PMRect(0, 0, 300, 200));
        std::string why;
        ASSERT_NE(hostsim::HostImages::MakeContent(plain, s_standin.Folder() + "/store/hires/16100001/v1", frame, why),
                  kInvalidUID)
            << why;
        plugintest::AddRecord(plain, frame, plugintest::Record(1).Int(16100001).Short(2).Short(1));
        // A photo placed from outside the database, beside them.
        const std::string photo = folder.Local("photos/shelf_photo.jpg");
        std::filesystem::create_directories(folder.Local("photos"));
        std::filesystem::copy_file(s_standin.Folder() + "/store/hires/16100001/v1", photo);
        const UID outside = host->Frame(plain, host->LayerOf(plain), PMRect(320, 0, 620, 200));
        ASSERT_NE(hostsim::HostImages::MakeContent(plain, photo, outside, why), kInvalidUID) << why;
        const auto outsideLink = [&plain, outside] {
            const std::vector<UID> shown = hostsim::HostLayout::GetChildren(plain, outside);
            return shown.size() == 1 ? hostsim::HostImages::GetLinkPath(plain, shown[0]) : std::string("(none)");
        };
#ifdef VESK_IMAGECONVERTER
        const UID half = host->Frame(plain, host->LayerOf(plain), PMRect(0, 300, 300, 500));
        ASSERT_NE(hostsim::HostImages::MakeContent(plain, s_standin.Folder() + "/store/hires/16100001/v1", half, why),
                  kInvalidUID)
            << why;
        plugintest::AddRecord(plain, half, plugintest::Record(1).Int(16100001).Short(2).Short(1));
#endif
        const std::string path = folder.Local("plain.indd");
        ASSERT_TRUE(host->SaveAs(plain, path));
        host->CloseDocument(plain);
        plain = host->Open(path, &why);
        ASSERT_NE(plain, nullptr) << why;
        host->RunIdle(kIdleStep);
        const auto link = [plain, frame] {
            const std::vector<UID> shown = hostsim::HostLayout::GetChildren(plain, frame);
            return shown.size() == 1 ? hostsim::HostImages::GetLinkPath(plain, shown[0]) : std::string("(none)");
        };
        const std::string opened = link();
        EXPECT_EQ(std::filesystem::path(opened).filename(), "fpo16100001v1.jpg") << opened;
        EXPECT_EQ(outsideLink(), photo);
        EXPECT_EQ(psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(plain).GetUTF16()),
                  "Update all assets");
#ifdef VESK_IMAGECONVERTER
        // The second frame's image (the FPO file, 300 pt wide) is shown at 50 %.
        {
            const std::vector<UID> shown = hostsim::HostLayout::GetChildren(plain, half);
            ASSERT_EQ(shown.size(), 1u);
            InterfacePtr<ICommand> scale(CmdUtils::CreateCommand(hostid::kClass_2C27));
            ASSERT_TRUE(scale);
            InterfacePtr<IItemMatrixCmdData>(scale.get(), IItemMatrixCmdData::kDefaultIID)
                ->SetMatrices(PMMatrixList{PMMatrix(0.5, 0, 0, 0.5, 0, 0)});
            scale->SetItemList(UIDList(UIDRef(plain, shown[0])));
            ASSERT_EQ(CmdUtils::ProcessCommand(scale.get()), kSuccess);
            EXPECT_NEAR(hostsim::HostLayout::GetPasteboardBounds(plain, shown[0]).Width(), 150, 0.5);
        }
#endif
        constexpr ActionID kExport = 113411;
        host->AddHostAction(kExport, 0x1D08D, 9);
        ASSERT_TRUE(host->PerformAction(kExport));
        host->RunIdle(kIdleStep);
        const std::string exported = link();
        EXPECT_NE(exported.find("/hires/hires16100001v"), std::string::npos) << exported;
        EXPECT_TRUE(std::filesystem::exists(exported)) << exported;
        EXPECT_EQ(outsideLink(), photo) << "the photo from outside keeps its path";
#ifdef VESK_IMAGECONVERTER
        const auto halfShown = [plain, half](std::string &file) {
            const std::vector<UID> shown = hostsim::HostLayout::GetChildren(plain, half);
            file = shown.size() == 1 ? hostsim::HostImages::GetLinkPath(plain, shown[0]) : std::string("(none)");
            return shown.size() == 1 ? hostsim::HostLayout::GetPasteboardBounds(plain, shown[0]).Width() : 0.0;
        };
        std::string halfFile;
        // The copy is made at the shown size and placed at 100 %: half the original's 1200 pixels
        // at 300 dpi, 144 pt.
        EXPECT_NEAR(halfShown(halfFile), 144, 0.5);
        EXPECT_EQ(halfFile.find("/hires/"), std::string::npos) << "a scaled copy: " << halfFile;
        EXPECT_TRUE(std::filesystem::exists(halfFile)) << halfFile;
#endif
        // One undo takes both frames back to what the opening showed.
        ASSERT_TRUE(host->Undo(plain));
        EXPECT_EQ(link(), opened);
#ifdef VESK_IMAGECONVERTER
        EXPECT_NEAR(halfShown(halfFile), 150, 0.5);
        EXPECT_EQ(std::filesystem::path(halfFile).filename(), "fpo16100001v1.jpg") << halfFile;
        ASSERT_TRUE(host->Undo(plain)) << "the 50 %";
#endif
        ASSERT_TRUE(host->Undo(plain));
        EXPECT_EQ(std::filesystem::path(link()).filename(), "v1") << link();
        EXPECT_FALSE(host->CanUndo(plain));
#ifdef VESK_IMAGECONVERTER
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(host->Redo(plain)) << i;
        EXPECT_EQ(link(), exported);
        // The PDF export itself: loaded before the dialog already, nothing is loaded again; after
        // it the half-size frame shows its placement file at 50 % again.
        const std::string pdf = folder.Local("plain.pdf");
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_2505));
        ASSERT_TRUE(command);
        if (InterfacePtr<ISysFileValue> file{command.get(), ISysFileValue::kDefaultIID})
            file->SetSysFile(IDFile(pdf));
        if (InterfacePtr<IExportInteractionFlag> interaction{command.get(), IExportInteractionFlag::kDefaultIID})
            interaction->Set(0);
        UIDList spreads(plain);
        for (const UID spread : hostsim::HostLayout::GetSpreads(plain))
            spreads.Append(spread);
        if (InterfacePtr<IExportOutputTargets> output{command.get(), IExportOutputTargets::kDefaultIID}) {
            output->SetOutputItems(spreads);
            output->SetOutputSpreads(1);
        }
        EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(std::filesystem::exists(pdf));
        EXPECT_NEAR(halfShown(halfFile), 150, 0.5);
        EXPECT_EQ(std::filesystem::path(halfFile).filename(), "fpo16100001v1.jpg") << "the placement file again";
        EXPECT_EQ(link(), exported) << "the frame at 100 % was not scaled";
        EXPECT_EQ(outsideLink(), photo) << "nor the photo from outside";
        // "Adjust asset size" for the document: the half-size frame needs a copy at 50 %. The
        // output's scaling made its media job for the asset's current version, which is listed as
        // existing; a job of an older version is not looked at, so one is made for the current
        // version and listed as new.
        {
            const std::string jobSql = "SELECT COUNT(*) || '/' || group_concat(mjbstas || '/' || mjbbvns, ' ') FROM "
                                       "(SELECT mjbstas, mjbbvns FROM mjb WHERE mjbbldkeyi = 16100001 ORDER BY mjbkeyi)";
            const auto adjust = [&] {
                std::string seen;
                host->ScriptDo([&seen](IWindow *dialog) {
                    InterfacePtr<IWindowTitle> shown(dialog, IWindowTitle::kDefaultIID);
                    seen = shown ? psys::Utf16ToUtf8(shown->GetTitle().GetUTF16()) : "(no title)";
                    for (const std::u16string &row : hostsim::user::DrawnTexts(dialog, 0xAD517))
                        seen += " | " + psys::Utf16ToUtf8(row);
                    hostsim::user::PressDefault(dialog);
                });
                host->RebuildMenus();
                EXPECT_TRUE(host->ChooseMenuItem(
                    u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Asset functions:Adjust asset size"))
                    << host->ListMenuBar();
                host->RunIdle(kIdleStep);
                EXPECT_EQ(host->CountScriptSteps(), 0u) << "the job list came";
                return seen;
            };
            EXPECT_EQ(testsupport::QueryText(m_database, jobSql), "1/3/2") << "done, for version 2";
            EXPECT_EQ(adjust(), "Existing jobs \"Asset size\": | Red kettle_s500 | Asset name");
            EXPECT_EQ(testsupport::QueryText(m_database, jobSql), "1/3/2");
            testsupport::RunSql(m_database, "UPDATE mjb SET mjbbvns = 1 WHERE mjbbldkeyi = 16100001;");
            EXPECT_EQ(adjust(), "New jobs \"Asset size\": | Red kettle_s500 | Asset name");
            EXPECT_EQ(testsupport::QueryText(m_database, jobSql), "2/3/1 1/2") << "a waiting job for version 2";
            EXPECT_EQ(adjust(), "Existing jobs \"Asset size\": | Red kettle_s500 | Asset name");
            EXPECT_EQ(testsupport::QueryText(m_database, jobSql), "2/3/1 1/2");
            // The asset's row taken back to version 1 behind the client, which holds version 2: the
            // job of version 1 is the row's current one and is found, but it was made for another
            // version than the client's, so it is set back to waiting and listed as new.
            testsupport::RunSql(m_database, "UPDATE bld SET bldvnrs = 1 WHERE bldkeyi = 16100001;");
            EXPECT_EQ(adjust(), "New jobs \"Asset size\": | Red kettle_s500 | Asset name");
            testsupport::RunSql(m_database, "UPDATE bld SET bldvnrs = 2 WHERE bldkeyi = 16100001;");
            EXPECT_EQ(testsupport::QueryText(m_database, jobSql), "2/1/1 1/2") << "renewed, no job added";
            plugintest::FailOnAlerts(*host, "the scaling jobs");
        }
#endif
        // Sorted by the key column, the next search asks for the keys' order, in which the kettle
        // comes first and is listed alone.
        ASSERT_TRUE(host->ClickHeaderCellInPanel(kBrowser, kDetails, 0));
        host->RunIdle(kIdleStep);
        search(u"kettle", true);
        EXPECT_NE(told.find("Too many assets have been found."), std::string::npos) << told;
        // "Show assets of the document": the browser lists the red kettle its two frames show in
        // place of the kettle listed before.
        constexpr WidgetID kShowDocumentAssets = 0xAD52F;
        ASSERT_TRUE(enabled(kShowDocumentAssets));
        const std::vector<std::u16string> listedBefore = host->DrawnTextsInPanel(kBrowser, kDetails);
        ASSERT_TRUE(holds(listedBefore, u"4...")) << "the kettle listed before: " << joined(listedBefore);
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kShowDocumentAssets));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(text(kInfoLine), "0 of 1 objects selected") << text(kInfoLine);
        const std::vector<std::u16string> listed = host->DrawnTextsInPanel(kBrowser, kDetails);
        EXPECT_TRUE(holds(listed, u"1...") && !holds(listed, u"4...")) << "the red kettle's key: " << joined(listed);
        plugintest::FailOnAlerts(*host, "the document's assets");
        host->CloseDocument(plain);
    }
    // "Edit asset hierarchy" with the kitchen folder chosen: in the editor the kitchen goes into
    // "Alpha", saved at once; "Alpha" moved into the kitchen, its own sub-folder now, is refused
    // and changes nothing, by the button and by a drag. The kettle dragged from one tree onto a
    // folder of the other moves there. Close, and the browser's tree shows the kitchen under "Alpha".
    {
        constexpr WidgetID kEditHierarchy = 0xAD550;
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kImageTree, u"Kitchen"));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(enabled(kEditHierarchy));
        std::vector<std::u16string> leftRoots;
        std::string refusal;
        hostsim::ui::DragOutcome filed, intoItself;
        host->ScriptDo([&leftRoots, &filed, &intoItself](IWindow *dialog) {
            constexpr WidgetID kLeft = 0xAD516, kRight = 0xAD517, kMove = 0xAD518;
            leftRoots = hostsim::user::DrawnTexts(dialog, kLeft);
            EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kLeft, u"Kitchen"));
            EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kRight, u"Alpha"));
            EXPECT_TRUE(hostsim::user::Click(dialog, kMove));
            EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kLeft, u"Alpha"));
            EXPECT_TRUE(hostsim::user::ClickIconBeforeText(dialog, kRight, u"Alpha"));
            EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kRight, u"Kitchen"));
            EXPECT_TRUE(hostsim::user::Click(dialog, kMove));
            // The kettle dragged out of the kitchen in the right tree onto "Alpha" of the left is filed there.
            EXPECT_TRUE(hostsim::user::ClickIconBeforeText(dialog, kRight, u"Kitchen"));
            EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kRight, u"Kettle"));
            filed = hostsim::user::DragDrawnText(dialog, kRight, u"Kettle", kLeft, u"Alpha");
            // "Alpha" dragged onto the kitchen, its own sub-folder now, is refused as by the button.
            EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kLeft, u"Alpha"));
            intoItself = hostsim::user::DragDrawnText(dialog, kLeft, u"Alpha", kRight, u"Kitchen");
            // A new folder below "Alpha", named in its own dialog; "beta" deleted after the
            // question.
            constexpr WidgetID kNewFolder = 0xAD51F, kDeleteFolder = 0xAD520;
            EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kLeft, u"beta"));
            EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kLeft, u"Alpha"));
            EXPECT_TRUE(hostsim::user::Click(dialog, kNewFolder));
            EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kLeft, u"beta"));
            EXPECT_TRUE(hostsim::user::Click(dialog, kDeleteFolder));
            hostsim::user::Click(dialog, 0x602);
        });
        host->ScriptDo([&refusal](IWindow *alert) {
            for (IControlView *widget : hostsim::ui::TreeOf(alert)) {
                InterfacePtr<ITextControlData> data(widget, ITextControlData::kDefaultIID);
                if (data && widget->IsVisible(0))
                    refusal += data->GetString().GetUTF8String() + " | ";
            }
            hostsim::user::Click(alert, 0x602);
        });
        // The kettle chosen for its drag has no preview file in the store, as above: said once.
        std::string noPreview;
        host->ScriptDo([&noPreview](IWindow *alert) {
            for (IControlView *widget : hostsim::ui::TreeOf(alert)) {
                InterfacePtr<ITextControlData> data(widget, ITextControlData::kDefaultIID);
                if (data && widget->IsVisible(0))
                    noPreview += data->GetString().GetUTF8String() + " | ";
            }
            hostsim::user::Click(alert, 0x602);
        });
        std::string dragRefusal;
        host->ScriptDo([&dragRefusal](IWindow *alert) {
            for (IControlView *widget : hostsim::ui::TreeOf(alert)) {
                InterfacePtr<ITextControlData> data(widget, ITextControlData::kDefaultIID);
                if (data && widget->IsVisible(0))
                    dragRefusal += data->GetString().GetUTF8String() + " | ";
            }
            hostsim::user::Click(alert, 0x602);
        });
        host->ScriptDo([](IWindow *name) {
            EXPECT_TRUE(hostsim::user::Type(name, 0xAD515, u"Pans"));
            hostsim::user::Click(name, 0x602);
        });
        std::string question;
        host->ScriptDo([&question](IWindow *alert) {
            question = PMString(hostsim::user::ShownText(alert, 0xAD516)).GetUTF8String();
            hostsim::user::Click(alert, 0x602);
        });
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kEditHierarchy));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u);
        EXPECT_TRUE(holds(leftRoots, u"Alpha") && holds(leftRoots, u"Kitchen")) << joined(leftRoots);
        EXPECT_NE(refusal.find("An asset folder cannot be moved into itself."), std::string::npos) << refusal;
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT hirhirkeyi FROM hir WHERE hirkeyi = 14100005"),
                  "14100007");
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT hirhirkeyi FROM hir WHERE hirkeyi = 14100007"), "0");
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT count(*) FROM hir WHERE hirbezc = 'Pans' AND "
                                                     "hirhirkeyi = 14100007"),
                  "1");
        EXPECT_EQ(question, "Are you sure you want to delete the selected object(s)?");
        EXPECT_NE(noPreview.find("prev4101v0"), std::string::npos) << noPreview;
        EXPECT_TRUE(filed.started && filed.accepted && filed.dropped);
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(ohzhirkeyi) FROM ohz WHERE ohzobjkeyi = "
                                                     "4101 AND ohztyps = 15"),
                  "14100007")
            << "moved out of the kitchen";
        EXPECT_TRUE(intoItself.dropped);
        EXPECT_NE(dragRefusal.find("An asset folder cannot be moved into itself."), std::string::npos) << dragRefusal;
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT count(*) FROM hir WHERE hirkeyi = 14100006"), "0");
        const std::vector<std::u16string> after = host->DrawnTextsInPanel(kBrowser, kImageTree);
        EXPECT_TRUE(holds(after, u"Alpha")) << joined(after);
        // The deleted folder is gone from the browser's tree, where folders are chosen to list
        // their images.
        EXPECT_FALSE(holds(after, u"beta")) << joined(after);
        plugintest::FailOnAlerts(*host, "the hierarchy editor");
    }
    // Opened again on "Alpha": a new folder may not take a sibling's name ("Pans"), letter case
    // counting, and takes "Pots"; the kitchen deleted after the question hands its sub-folder and
    // its images up to "Alpha".
    {
        constexpr WidgetID kEditHierarchy = 0xAD550, kLeft = 0xAD516, kNewFolder = 0xAD51F, kDeleteFolder = 0xAD520;
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kImageTree, u"Alpha"));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(enabled(kEditHierarchy));
        host->ScriptDo([&](IWindow *dialog) {
            EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kLeft, u"Alpha"));
            EXPECT_TRUE(hostsim::user::Click(dialog, kNewFolder));
            if (!holds(hostsim::user::DrawnTexts(dialog, kLeft), u"Kitchen"))
                EXPECT_TRUE(hostsim::user::ClickIconBeforeText(dialog, kLeft, u"Alpha"));
            EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kLeft, u"Kitchen"))
                << joined(hostsim::user::DrawnTexts(dialog, kLeft));
            EXPECT_TRUE(hostsim::user::Click(dialog, kDeleteFolder));
            hostsim::user::Click(dialog, 0x602);
        });
        std::vector<std::pair<std::u16string, bool>> typed;
        host->ScriptDo([&typed](IWindow *name) {
            for (const char16_t *tried : {u"Pans", u"pans", u"Pots"}) {
                EXPECT_TRUE(hostsim::user::Type(name, 0xAD515, tried));
                IControlView *ok = hostsim::user::Find(name, 0x602);
                typed.emplace_back(tried, ok && ok->IsEnabled());
            }
            hostsim::user::Click(name, 0x602);
        });
        host->ScriptClick(0x602);
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kEditHierarchy));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the editor, the name and the question came";
        const std::vector<std::pair<std::u16string, bool>> expected{{u"Pans", false}, {u"pans", true}, {u"Pots", true}};
        EXPECT_EQ(typed, expected) << "OK is off for a sibling's name only";
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(hirbezc, ',') FROM (SELECT hirbezc FROM hir "
                                                     "WHERE hirhirkeyi = 14100007 ORDER BY hirbezc)"),
                  "Pans,Pots,Zinc ware")
            << "the kitchen gone, its sub-folder moved up";
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT count(*) FROM hir WHERE hirkeyi = 14100005"), "0");
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(ohzobjkeyi, ',') FROM (SELECT ohzobjkeyi FROM "
                                                     "ohz WHERE ohzhirkeyi = 14100007 AND ohztyps = 15 ORDER BY "
                                                     "ohzobjkeyi)"),
                  "4101,16100005")
            << "the kitchen's images moved up";
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT count(*) FROM ohz WHERE ohzhirkeyi = 14100005"), "0");
        plugintest::FailOnAlerts(*host, "the hierarchy editor again");

        // "Edit asset data" with the folder "Pots" chosen in the tree renames it: a sibling's
        // name is refused, "Lids" is stored and the tree shows it.
        constexpr WidgetID kEditAsset = 0xAD532;
        std::vector<std::u16string> nodes = host->DrawnTextsInPanel(kBrowser, kImageTree);
        if (!holds(nodes, u"Pots"))
            ASSERT_TRUE(host->ClickExpanderInPanel(kBrowser, kImageTree, u"Alpha")) << joined(nodes);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kImageTree, u"Pots"))
            << joined(host->DrawnTextsInPanel(kBrowser, kImageTree));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(enabled(kEditAsset)) << "a folder chosen, with the right to manage folders";
        std::vector<bool> okFor;
        std::u16string offered;
        host->ScriptDo([&](IWindow *name) {
            offered = PMString(hostsim::user::ShownText(name, 0xAD515)).GetUTF16();
            for (const char16_t *tried : {u"Pans", u"Lids"}) {
                EXPECT_TRUE(hostsim::user::Type(name, 0xAD515, tried));
                IControlView *ok = hostsim::user::Find(name, 0x602);
                okFor.push_back(ok && ok->IsEnabled());
            }
            hostsim::user::Click(name, 0x602);
        });
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kEditAsset));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the name was asked";
        EXPECT_EQ(psys::Utf16ToUtf8(offered), "Pots") << "the folder's own name offered";
        EXPECT_EQ(okFor, (std::vector<bool>{false, true}));
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(hirbezc, ',') FROM (SELECT hirbezc FROM hir "
                                                     "WHERE hirhirkeyi = 14100007 ORDER BY hirbezc)"),
                  "Lids,Pans,Zinc ware");
        // The tree is read again, opened down to the renamed folder, which stays chosen.
        nodes = host->DrawnTextsInPanel(kBrowser, kImageTree);
        EXPECT_TRUE(holds(nodes, u"Lids") && !holds(nodes, u"Pots")) << joined(nodes);
        EXPECT_EQ(host->HighlightedTextsInPanel(kBrowser, kImageTree), std::vector<std::u16string>{u"Lids"});
        plugintest::FailOnAlerts(*host, "the folder renamed");
    }
    // "Copy asset" of the red kettle: with OPI names a name with "/" is refused as it is typed,
    // and OK stays off until the name is one the file system takes; that name makes the copy.
    {
        constexpr WidgetID kCopyAsset = 0xAD535, kAssetName = 0xAD552;
        ASSERT_TRUE(host->TypeInPanel(kBrowser, kFirstRowValue, u"Red kettle"));
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kDetails, u"1..."))
            << joined(host->DrawnTextsInPanel(kBrowser, kDetails));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(enabled(kCopyAsset));
        std::string refused;
        bool okWhileRefused = true;
        host->ScriptDo([&okWhileRefused](IWindow *dialog) {
            EXPECT_TRUE(hostsim::user::Type(dialog, kAssetName, u"Kettle/copy"));
            IControlView *ok = hostsim::user::Find(dialog, 0x602);
            okWhileRefused = ok && ok->IsEnabled();
            EXPECT_TRUE(hostsim::user::Type(dialog, kAssetName, u"Kettle copy"));
            // The copy's clusters, chosen on the Additional tab: the kettle's two, less one.
            constexpr WidgetID kClusters = 0xAD583;
            EXPECT_TRUE(hostsim::user::SelectTab(dialog, 0xAD5BB, 1));
            EXPECT_TRUE(hostsim::user::Click(dialog, kClusters));
            // The copy's users, chosen on the Workflow tab: the editor joins the kettle's own.
            constexpr WidgetID kRider = 0xAD5BB, kAssignUsers = 0xAD5BA;
            EXPECT_TRUE(hostsim::user::SelectTab(dialog, kRider, 2));
            EXPECT_TRUE(hostsim::user::Click(dialog, kAssignUsers));
            hostsim::user::Click(dialog, 0x602);
        });
        host->ScriptDo([&refused](IWindow *alert) {
            for (IControlView *widget : hostsim::ui::TreeOf(alert)) {
                InterfacePtr<ITextControlData> data(widget, ITextControlData::kDefaultIID);
                if (data && widget->IsVisible(0))
                    refused += data->GetString().GetUTF8String() + " | ";
            }
            hostsim::user::PressDefault(alert);
        });
        std::vector<std::u16string> clustersChosen;
        host->ScriptDo([&clustersChosen](IWindow *clusters) {
            constexpr WidgetID kChosen = 0xAD516, kMoveLeft = 0xAD518;
            clustersChosen = hostsim::user::DrawnTexts(clusters, kChosen);
            EXPECT_TRUE(hostsim::user::ClickDrawnText(clusters, kChosen, u"South"));
            EXPECT_TRUE(hostsim::user::Click(clusters, kMoveLeft));
            hostsim::user::Click(clusters, 0x602);
        });
        std::vector<std::u16string> chosenBefore;
        host->ScriptDo([&chosenBefore](IWindow *users) {
            constexpr WidgetID kAvailable = 0xAD515, kChosen = 0xAD516, kMoveRight = 0xAD517;
            chosenBefore = hostsim::user::DrawnTexts(users, kChosen);
            EXPECT_TRUE(hostsim::user::ClickDrawnText(users, kAvailable, u"EDITOR"));
            EXPECT_TRUE(hostsim::user::Click(users, kMoveRight));
            hostsim::user::Click(users, 0x602);
        });
        s_standin->TakeSoapCalls();
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kCopyAsset));
        host->RunIdle(kIdleStep);
        const std::vector<std::string> copySoap = s_standin->TakeSoapCalls();
        EXPECT_EQ(host->CountScriptSteps(), 0u);
        EXPECT_FALSE(okWhileRefused) << "OK with a refused name";
        EXPECT_NE(refused.find("/"), std::string::npos) << "the characters refused: " << refused;
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT count(*) FROM bld WHERE bldbezc LIKE 'Kettle%copy'"),
                  "1");
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT count(*) FROM bld WHERE bldbezc = 'Kettle copy'"), "1");
        // The source keeps its clusters and users; the copy gets the ones chosen.
        EXPECT_TRUE(holds(clustersChosen, u"North") && holds(clustersChosen, u"South")) << joined(clustersChosen);
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(oczcltkeyi) FROM (SELECT oczcltkeyi FROM ocz "
                                                     "WHERE oczobjkeyi = 16100001 ORDER BY oczcltkeyi)"),
                  "7100011,7100012");
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(oczcltkeyi) FROM ocz, bld WHERE oczobjkeyi = "
                                                     "bldkeyi AND bldbezc = 'Kettle copy'"),
                  "7100011");
        EXPECT_TRUE(holds(chosenBefore, u"ADMIN")) << joined(chosenBefore);
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(obzbnunamc) FROM obz WHERE obzobjkeyi = "
                                                     "16100001 AND obztyps = 6"),
                  "ADMIN");
        EXPECT_EQ(testsupport::QueryText(m_database,
                                         "SELECT group_concat(obzbnunamc) FROM (SELECT obzbnunamc FROM obz, bld WHERE "
                                         "obzobjkeyi = bldkeyi AND bldbezc = 'Kettle copy' AND obztyps = 6 ORDER BY "
                                         "obzbnunamc)"),
                  "ADMIN,EDITOR");
        // The copy's workflow starts at the source's status and time plan, as its Workflow tab
        // showed them.
        const std::string copyKey =
            testsupport::QueryText(m_database, "SELECT bldkeyi FROM bld WHERE bldbezc = 'Kettle copy'");
        const std::string sourceWorkflow = testsupport::QueryText(
            m_database, "SELECT 'veskDbObjType=140,statusKey=' || wobstakeys || ',timeplanKey=' || wobzplkeyi FROM wob "
                        "WHERE wobobjkeyi = 16100001 AND wobtyps = 140");
        ASSERT_NE(sourceWorkflow, "");
        const std::string started = ",objectKeys=" + copyKey + ",objectKeys=0," + sourceWorkflow + ",";
        EXPECT_EQ(std::count_if(copySoap.begin(), copySoap.end(),
                                [&](const std::string &call) {
                                    return call.rfind("WorkflowExtService.initWorkflowGeneric(", 0) == 0 &&
                                           call.find(started) != std::string::npos;
                                }),
                  1)
            << started << " in " << ::testing::PrintToString(copySoap);
        plugintest::FailOnAlerts(*host, "the copy");
    }
    // Check-in of the red kettle, edited as a PNG and a JPEG, by the editor, who may neither
    // replace another creator's asset nor override the refusals: refused, and both copies stay in
    // the checkout folder.
    {
        constexpr WidgetID kCheckIn = 0xAD543, kReplace = 0xAD516;
        const int64_t now = psys::SecondsSince1970();
        testsupport::RunSql(m_database, "DELETE FROM epr WHERE eprbezc = 'AssetServerMediaImportJobs';"
                                        "INSERT INTO epr (eprkeyi, epraidi, eprbezc, eprlgdd, eprupdd, eprrfgs, "
                                        "eprvf1c) VALUES (14990001, 0, 'AssetServerMediaImportJobs', datetime(" +
                                            std::to_string(now - 60) + ", 'unixepoch', 'localtime'), datetime(" +
                                            std::to_string(now - 60) + ", 'unixepoch', 'localtime'), 0, 'Update');");
        const std::vector<std::string> edited{folder.Local("checkout/C16100001.png"),
                                              folder.Local("checkout/C16100001.jpg")};
        for (const std::string &file : edited)
            std::filesystem::copy_file(s_standin.Folder() + "/store/hires/16100001/v1", file);
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kDetails, u"1..."))
            << joined(host->DrawnTextsInPanel(kBrowser, kDetails));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(enabled(kCheckIn)) << "the red kettle lies in the checkout folder";
        bool replaceOffered = false;
        host->ScriptDo([&replaceOffered](IWindow *dialog) {
            IControlView *replace = hostsim::user::Find(dialog, kReplace);
            replaceOffered = replace && replace->IsEnabled();
            if (replaceOffered)
                EXPECT_TRUE(hostsim::user::Click(dialog, kReplace));
            hostsim::user::Click(dialog, 0x602);
        });
        std::string refusal;
        host->ScriptDo([&refusal](IWindow *alert) {
            for (IControlView *widget : hostsim::ui::TreeOf(alert)) {
                InterfacePtr<ITextControlData> data(widget, ITextControlData::kDefaultIID);
                if (data && widget->IsVisible(0))
                    refusal += data->GetString().GetUTF8String() + " | ";
            }
            hostsim::user::PressDefault(alert);
        });
        const std::string variantsSql = "SELECT COUNT(*) FROM bld WHERE bldbldkeyi = 16100001";
        const std::string variantsBefore = testsupport::QueryText(m_database, variantsSql);
        EXPECT_TRUE(host->ClickInPanel(kBrowser, kCheckIn));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the check-in dialog and the refusal came";
        EXPECT_TRUE(replaceOffered);
        EXPECT_NE(refusal.find("The asset could not be checked in, as you do not have enough rights."),
                  std::string::npos)
            << refusal;
        for (const std::string &file : edited)
            EXPECT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_EQ(testsupport::QueryText(m_database, variantsSql), variantsBefore);
        EXPECT_TRUE(enabled(kCheckIn)) << "still checked out";
        plugintest::FailOnAlerts(*host, "the refused check-in");
    }
    // "Proof print" of the selected red kettle: the print dialog's OK lays out a contact sheet in a
    // new document with its boxes.
    {
        constexpr WidgetID kProofPrint = 0xAD54C;
        IDataBase *before = host->FrontDocument();
        host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, 0x602); });
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kProofPrint));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the print dialog came";
        IDataBase *sheet = host->FrontDocument();
        ASSERT_NE(sheet, nullptr);
        EXPECT_NE(sheet, before) << "a new document";
        int32_t boxes = 0;
        plugintest::ForEachPageItem(sheet, [&](UID) { ++boxes; });
        EXPECT_GT(boxes, 0);
        plugintest::FailOnAlerts(*host, "the contact sheet");
    }
    // Logged out, with the kettle still selected: only the usage and metadata toggles act, and
    // the list is empty.
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Logout")) << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    for (const WidgetID id : {kFind, WidgetID(0xAD52C), kPreview, kDeleteAssets, WidgetID(0xAD5AF)})
        EXPECT_FALSE(enabled(id)) << id;
    for (const WidgetID id : {WidgetID(0xAD5B9), WidgetID(0xAD5BA)})
        EXPECT_TRUE(enabled(id)) << id;
    EXPECT_TRUE(host->DrawnTextsInPanel(kBrowser, kDetails).size() < rows.size()) << "the rows are gone";
}

} // namespace documents_palette_host_test

namespace documents_palette_host_test {

// The user works the palette through what it shows: the tree's projects, the chosen project's
// documents with their pages, status and folios, a document chosen in the list, another project
// chosen, and the palette hidden and shown again at the project the user chose.
TEST_F(DocumentsPaletteHostTest, TheUserPicksProjectsAndDocumentsWhereThePaletteShowsThem) {
    host->ShowPanel(kPalette);
    host->RunIdle(kIdleStep);
    const std::vector<std::u16string> tree = Shown(kTree);
    for (const char16_t *node : {u"Palette type", u"Autumn sale", u"Bare flyer", u"Palette flyer", u"winter sale"})
        EXPECT_TRUE(Holds(tree, node)) << PMString(node).GetUTF8String() << " in " << Joined(tree);
    const std::vector<std::u16string> documents = Shown(kList);
    for (const char16_t *cell : {u"Cover pages", u"Inside pages", u"Back pages", u"Palette check", u"S.12"})
        EXPECT_TRUE(Holds(documents, cell)) << PMString(cell).GetUTF8String() << " in " << Joined(documents);
    EXPECT_FALSE(Enabled(kDelete)) << "no document chosen";
    EXPECT_EQ(Line(), "0 document(s) / 0 layout variant(s) selected");

    EXPECT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, u"Inside pages"));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(Enabled(kDelete)) << "a document chosen, free and deletable by the administrator";
    EXPECT_EQ(Line(), "1 document(s) / 0 layout variant(s) selected") << "its layout variant is listed, not chosen";
    EXPECT_FALSE(Enabled(kOpen)) << "the inside pages have no layout variant file to open";

    // "Go" to a typed working page chooses the document that holds it: page 2 is on the cover
    // (pages 1 to 3), whose layout-variant file the list below shows; the inside pages have none.
    // Go is off for a text that is not a number.
    EXPECT_FALSE(Holds(Shown(kLayoutVariants), u"Cover main")) << Joined(Shown(kLayoutVariants));
    ASSERT_TRUE(host->TypeInPanel(kPalette, kPageEdit, u"2"));
    EXPECT_TRUE(host->ClickInPanel(kPalette, kGo));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Line(), "1 document(s) / 1 layout variant(s) selected") << "the cover's main layout variant";
    const std::vector<std::u16string> cover = Shown(kLayoutVariants);
    EXPECT_TRUE(Holds(cover, u"Cover main") && Holds(cover, u"Cover B")) << Joined(cover);
    // The buttons' tooltips and the list's count caption are the module's texts.
    InterfacePtr<IStringData> tip(host->PanelWidget(kPalette, kNewDocument), IStringData::kDefaultIID);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->GetString().GetUTF8String(), "New document");
    {
        constexpr WidgetID kCountLine = 0xAD00C;
        InterfacePtr<IPanelControlData> parts(host->PanelWidget(kPalette, kLayoutVariants),
                                              IPanelControlData::kDefaultIID);
        InterfacePtr<ITextControlData> count(parts ? parts->FindWidget(kCountLine, 9999) : nullptr,
                                             ITextControlData::kDefaultIID);
        ASSERT_TRUE(count) << "the layout variants' count line";
        EXPECT_EQ(count->GetString().GetUTF8String(), "2 layout variants");
    }

    // The layout variants' "Column configuration" from the list's context menu: rows 2 and 3 (Last
    // user and Last modified), chosen with Control held, move up past User together and stay
    // chosen; Template is hidden; OK gives the list that order without Template.
    {
        constexpr WidgetID kGrid = 0xAD5C0, kMoveUp = 0xAD5C1, kColumnVisible = 0xAD5C3, kOk = 0x602;
        std::vector<std::u16string> gridBefore, gridAfter, chosenAfter;
        bool upAtFirst = true, chosen = false;
        host->ScriptDo([&](IWindow *window) {
            IControlView *panel = window->GetDialogPanel();
            gridBefore = hostsim::user::DrawnTexts(window, kGrid);
            upAtFirst = hostsim::user::Find(window, kMoveUp)->IsEnabled();
            chosen = hostsim::user::ClickDrawnText(panel, kGrid, u"Last user") &&
                     hostsim::user::ClickDrawnText(panel, kGrid, u"Last modified", 1, IEvent::kControl);
            hostsim::user::Click(window, kMoveUp);
            gridAfter = hostsim::user::DrawnTexts(window, kGrid);
            chosenAfter = hostsim::user::HighlightedTexts(panel, kGrid);
            hostsim::user::ClickDrawnText(panel, kGrid, u"Template");
            hostsim::user::Click(window, kColumnVisible);
            hostsim::user::Click(window, kOk);
        });
        {
            // The first entry of the list's context menu.
            testsupport::ScopedEnv menuChoice("VESK_POPUP_MENU_CHOICE", "1");
            ASSERT_TRUE(hostsim::user::RightClickDrawnText(host->Panel(kPalette), kLayoutVariants, u"Cover B"));
        }
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the column configuration came";
        EXPECT_TRUE(chosen);
        // The column titles among the drawn cells, in their order.
        const auto titles = [](const std::vector<std::u16string> &texts) {
            std::vector<std::u16string> out;
            for (const std::u16string &text : texts)
                for (const char16_t *title : {u"Variant", u"User", u"Last user", u"Last modified", u"Template"})
                    if (text == title)
                        out.push_back(text);
            return out;
        };
        EXPECT_FALSE(upAtFirst) << "nothing chosen yet";
        EXPECT_EQ(titles(gridBefore),
                  (std::vector<std::u16string>{u"Variant", u"User", u"Last user", u"Last modified", u"Template"}))
            << Joined(gridBefore);
        EXPECT_EQ(titles(gridAfter),
                  (std::vector<std::u16string>{u"Variant", u"Last user", u"Last modified", u"User", u"Template"}))
            << Joined(gridAfter);
        EXPECT_EQ(titles(chosenAfter), (std::vector<std::u16string>{u"Last user", u"Last modified"}))
            << Joined(chosenAfter);
        const std::vector<std::u16string> variants = Shown(kLayoutVariants);
        EXPECT_EQ(titles(variants), (std::vector<std::u16string>{u"Variant", u"Last user", u"Last modified", u"User"}))
            << Joined(variants);
        EXPECT_FALSE(Holds(variants, u"Palette A4")) << "the hidden template column draws no cells";
        EXPECT_TRUE(Holds(variants, u"Cover B")) << Joined(variants);

        // Opened again: "Right" chosen in the alignment cell of Last user (past the title and
        // visibility columns; a click makes the cell current, a second opens its choice) puts the
        // list's title of that column to the right of where it stood.
        constexpr WidgetID kCellChoice = 0xAD007;
        constexpr int32_t kToAlignment = 215, kRight = 1;
        const double leftBefore = hostsim::user::DrawnTextLeft(host->Panel(kPalette), kLayoutVariants, u"Last user");
        std::vector<std::u16string> aligned;
        host->ScriptDo([&](IWindow *window) {
            for (int i = 0; i < 2; ++i)
                ASSERT_TRUE(hostsim::user::ClickRightOfDrawnText(window, kGrid, u"Last user", kToAlignment));
            ASSERT_TRUE(hostsim::user::Choose(window, kCellChoice, kRight));
            aligned = hostsim::user::DrawnTexts(window, kGrid);
            hostsim::user::Click(window, kOk);
        });
        {
            testsupport::ScopedEnv menuChoice("VESK_POPUP_MENU_CHOICE", "1");
            ASSERT_TRUE(hostsim::user::RightClickDrawnText(host->Panel(kPalette), kLayoutVariants, u"Cover B"));
        }
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the column configuration came again";
        const auto lastUser = std::find(aligned.begin(), aligned.end(), u"Last user");
        ASSERT_TRUE(lastUser != aligned.end() && aligned.end() - lastUser > 2) << Joined(aligned);
        EXPECT_EQ(*(lastUser + 2), u"Right") << Joined(aligned);
        const double leftAfter = hostsim::user::DrawnTextLeft(host->Panel(kPalette), kLayoutVariants, u"Last user");
        EXPECT_GT(leftAfter, leftBefore + 5) << "aligned right in its column";
    }
    ASSERT_TRUE(host->TypeInPanel(kPalette, kPageEdit, u"5a"));
    EXPECT_FALSE(Enabled(kGo));
    ASSERT_TRUE(host->TypeInPanel(kPalette, kPageEdit, u"5"));
    EXPECT_TRUE(host->ClickInPanel(kPalette, kGo));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Line(), "1 document(s) / 0 layout variant(s) selected");
    EXPECT_FALSE(Holds(Shown(kLayoutVariants), u"Cover main")) << "the inside pages are chosen again";

    EXPECT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Bare flyer"));
    host->RunIdle(kIdleStep);
    // Only the column headers are drawn, cut short but for "Document info", which its column holds
    // whole: the bare flyer has no documents.
    for (const std::u16string &text : Shown(kList))
        if (text != u"Document info")
            EXPECT_EQ(text.substr(text.size() < 3 ? 0 : text.size() - 3), u"...") << PMString(text).GetUTF8String();
    EXPECT_FALSE(Enabled(kNewDocument)) << "the bare flyer has no main variant";
    EXPECT_FALSE(Enabled(kDelete));

    EXPECT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Palette flyer"));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Shown(kList), documents);
    EXPECT_TRUE(Enabled(kNewDocument));

    // Showing rebuilds the tree; the project the user chose stays chosen.
    host->HidePanel(kPalette);
    host->RunIdle(kIdleStep);
    host->ShowPanel(kPalette);
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Shown(kList), documents) << "the palette came back at the project the user chose";
    EXPECT_TRUE(Enabled(kNewDocument));

    // Statistics of two documents chosen with Control held: the dialog shows seven rows, with a
    // column for each document headed by its working pages.
    constexpr WidgetID kStatistics = 709995, kStatisticList = 709911, kClose = 0x602;
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, u"Cover pages"));
    ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kPalette), kList, u"Back pages", 1, IEvent::kControl));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Line(), "2 document(s) / 0 layout variant(s) selected");
    ASSERT_TRUE(Enabled(kStatistics));
    std::vector<std::u16string> statistics;
    host->ScriptDo([&statistics](IWindow *dialog) {
        statistics = hostsim::user::DrawnTexts(dialog, kStatisticList);
        hostsim::user::Click(dialog, kClose);
    });
    EXPECT_TRUE(host->ClickInPanel(kPalette, kStatistics));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_TRUE(Holds(statistics, u"1-3") && Holds(statistics, u"10-12")) << Joined(statistics);
    EXPECT_TRUE(host->TakeAlerts().empty());

    // The thumbnail view shows the listed documents' previews, labelled with their pages and status.
    constexpr WidgetID kToggleView = 709998, kThumbnails = 710001;
    IControlView *previews = host->PanelWidget(kPalette, kThumbnails);
    ASSERT_NE(previews, nullptr);
    EXPECT_FALSE(previews->IsVisible(true)) << "the list view is shown";
    EXPECT_TRUE(host->ClickInPanel(kPalette, kToggleView));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(previews->IsVisible(true));
    EXPECT_FALSE(host->PanelWidget(kPalette, kList)->IsVisible(true));
    const std::vector<std::u16string> thumbnails = Shown(kThumbnails);
    EXPECT_TRUE(Holds(thumbnails, u"1 - 3 (Palette check)")) << Joined(thumbnails);
}

} // namespace documents_palette_host_test

namespace documents_palette_host_test {

// Open on a chosen document whose variant file is free and stored on the file server: the file
// opens in the host with the user's lock on it and heads the recent documents.
// The user's recent documents of this database are full: ten entries of other files.
class DocumentsPaletteRecentHostTest : public DocumentsPaletteHostTest {
protected:
    std::vector<testsupport::ProfileIniValue> MoreProfileValues() override {
        std::vector<testsupport::ProfileIniValue> out;
        for (int i = 0; i < 10; ++i)
            out.push_back({"RecentFilesCS1demo", "RecentFile" + std::to_string(i), OlderEntry(i)});
        return out;
    }
    static std::string OlderEntry(int i) {
        return "$(" + std::to_string(24000900 + i) + ")$(24000400)$(24000011)$(24000011)$(Older " + std::to_string(i) +
               ")";
    }
    // The recent entries in the profile's INI file, in order.
    std::vector<std::string> RecentEntries() {
        std::ifstream ini(testsupport::TestProfile(folder.Local("profile")).IniFile());
        std::string line;
        bool inSection = false;
        std::vector<std::string> out;
        while (std::getline(ini, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && line.front() == '[')
                inSection = line == "[RecentFilesCS1demo]";
            else if (inSection && line.rfind("RecentFile", 0) == 0)
                out.push_back(line);
        }
        return out;
    }
};

TEST_F(DocumentsPaletteRecentHostTest, OpenOnAChosenDocumentOpensItsFreeFileInTheHost) {
    ASSERT_NO_FATAL_FAILURE(StoreCover());
    ASSERT_TRUE(Enabled(kOpen)) << "the cover has a variant file";
    // The cover's status in the demo grants no local save: each open tells the user so.
    constexpr WidgetID kMessageText = 0xAD516;
    std::vector<std::string> notes;
    plugintest::AnswerDefault(*host, kMessageText, notes);
    plugintest::AnswerUnfinishedCorrections(*host, notes);
    const std::string alerts = OpenChosen();
    const std::vector<std::string> rightsNote{"You are not permitted to edit this document. Changes will not be saved.",
                                              plugintest::kUnfinishedCorrections};
    EXPECT_EQ(notes, rightsNote);
    IDataBase *opened = host->FrontDocument();
    ASSERT_NE(opened, nullptr) << "the cover did not open: " << alerts;
    EXPECT_EQ(alerts, "") << "nothing to tell the user";
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT dvfbenc FROM dvf WHERE dvfkeyi = 24000600"), kUser);
    // The open is the newest of the user's recent documents of this database.
    std::ifstream ini(testsupport::TestProfile(folder.Local("profile")).IniFile());
    std::string profile((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
    profile.erase(std::remove(profile.begin(), profile.end(), '\r'), profile.end());
    const std::string coverEntry =
        "RecentFile0=$(24000600)$(24000400)$(24000011)$(24000011)$(Palette flyer-Palette base WP 1-3 P S_12-S_14)";
    EXPECT_NE(profile.find("[RecentFilesCS1demo]\n" + coverEntry + "\n"), std::string::npos) << profile;
    ASSERT_EQ(RecentEntries().size(), 10u) << profile;
    EXPECT_EQ(RecentEntries().back(), "RecentFile9=" + OlderEntry(8)) << "the oldest of the ten is gone";
    // Chosen again, the open file is neither opened twice nor deleted.
    EXPECT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, u"Cover pages"));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(Enabled(kOpen)) << "the cover is open";
    EXPECT_FALSE(Enabled(kDelete)) << "a document open in this host is not deleted";
    // The user closes it as the host's close does, through its file handler.
    ASSERT_TRUE(host->Close(opened));
    host->RunIdle(kIdleStep);
    // Closed, the file is free again and the palette offers it for opening.
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM dvf WHERE dvfkeyi = 24000600 AND dvfbenc "
                                                 "IS NOT NULL"),
              "0");
    EXPECT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, u"Cover pages"));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(Enabled(kOpen)) << "the cover is closed";
    // The recent documents' list opens it again.
    host->RebuildMenus();
    const std::u16string recent = u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Recent documents...";
    notes.clear();
    plugintest::AnswerDefault(*host, kMessageText, notes);
    plugintest::AnswerUnfinishedCorrections(*host, notes);
    ASSERT_TRUE(host->ChooseMenuItem(recent + u":&1 Palette flyer-Palette base WP 1-3 P S_12-S_14"))
        << host->ListMenuBar();
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    std::string again;
    for (const hostsim::AlertRecord &alert : host->TakeAlerts())
        again += alert.text + " | ";
    IDataBase *reopened = host->FrontDocument();
    ASSERT_NE(reopened, nullptr) << "the recent cover did not open: " << again;
    EXPECT_EQ(again, "");
    EXPECT_EQ(notes, rightsNote);
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT dvfbenc FROM dvf WHERE dvfkeyi = 24000600"), kUser);
    EXPECT_TRUE(host->Close(reopened));
    // Ten entries kept, the cover newest and only once, the oldest of the ten before it gone.
    std::vector<std::string> expected{coverEntry};
    for (int i = 0; i < 9; ++i)
        expected.push_back("RecentFile" + std::to_string(i + 1) + "=" + OlderEntry(i));
    EXPECT_EQ(RecentEntries(), expected);
}

} // namespace documents_palette_host_test

namespace documents_palette_host_test {

// The selection of a template document in the "Box identification" palette: the user renames a
// frame through the palette's Edit button; a name another row shows is refused.
TEST_F(DocumentsPaletteHostTest, TheUserRenamesASelectedFrameInTheBoxIdentificationPalette) {
    constexpr WidgetID kBoxNames = 0xAD51C, kBoxList = 0xAD515, kEdit = 0xAD516, kNameEdit = 0xAD515;
    constexpr WidgetID kOk = 0x602, kCancel = 0x603;
    constexpr int32_t kTablewareTemplate = 16500050;
    IDataBase *opened = host->NewDocument("Tableware template");
    ASSERT_NE(opened, nullptr);
    const UID layer = host->LayerOf(opened, 0);
    const std::vector<UID> frames = {host->Frame(opened, layer, PMRect(36, 36, 236, 136), hostsim::kGraphicContent),
                                     host->TextFrame(opened, layer, PMRect(36, 200, 236, 300))};
    plugintest::AddDocumentRecord(opened, plugintest::Record(22).Int(kTablewareTemplate).Short(1).Short(0));
    host->RunIdle(kIdleStep);
    ASSERT_NE(host->Panel(kBoxNames), nullptr) << "the box-name module made its palette\n" << host->DumpPanels();

    // The user selects the frames; the palette, shown, lists them.
    const auto select = [&](std::initializer_list<UID> items) {
        InterfacePtr<ISelectionManager> selection(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        ASSERT_TRUE(selection);
        selection->DeselectAll();
        selection->Select(testsupport::HostDriver::List(opened, items), 0, 0);
        host->RunIdle(kIdleStep);
    };
    const auto boxes = [&] { return host->DrawnTextsInPanel(kBoxNames, kBoxList); };
    ASSERT_NO_FATAL_FAILURE(select({frames[0]}));
    host->ShowPanel(kBoxNames);
    host->RunIdle(kIdleStep);
    // The narrow type column cuts its texts.
    ASSERT_TRUE(Holds(boxes(), u"Pict...")) << Joined(boxes());
    EXPECT_FALSE(Holds(boxes(), u"Text...")) << Joined(boxes());
    EXPECT_FALSE(host->PanelWidget(kBoxNames, kEdit)->IsEnabled()) << "no row chosen";
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBoxNames, kBoxList, u"Pict..."));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->PanelWidget(kBoxNames, kEdit)->IsEnabled()) << "a row of a template document";
    host->ScriptDo([](IWindow *window) {
        hostsim::user::Type(window, kNameEdit, u"Price box");
        hostsim::user::Click(window, kOk);
    });
    EXPECT_TRUE(host->ClickInPanel(kBoxNames, kEdit));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the name was asked for";
    EXPECT_TRUE(Holds(boxes(), u"Price box")) << Joined(boxes());

    // Both frames: the text frame may not take the picture's name.
    ASSERT_NO_FATAL_FAILURE(select({frames[0], frames[1]}));
    ASSERT_TRUE(Holds(boxes(), u"Text...")) << Joined(boxes());
    EXPECT_TRUE(Holds(boxes(), u"Price box")) << "the name is on the frame: " << Joined(boxes());
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBoxNames, kBoxList, u"Text..."));
    host->RunIdle(kIdleStep);
    bool refused = false, takenOther = false;
    host->ScriptDo([&refused, &takenOther](IWindow *window) {
        hostsim::user::Type(window, kNameEdit, u"Price box");
        IControlView *ok = hostsim::user::Find(window, kOk);
        refused = ok && !ok->IsEnabled();
        hostsim::user::Type(window, kNameEdit, u"Headline box");
        takenOther = ok && ok->IsEnabled();
        hostsim::user::Click(window, kCancel);
    });
    EXPECT_TRUE(host->ClickInPanel(kBoxNames, kEdit));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_TRUE(refused) << "another row's name";
    EXPECT_TRUE(takenOther);
    EXPECT_FALSE(Holds(boxes(), u"Headline box")) << "Cancel names nothing";
    host->CloseDocument(opened);
}

} // namespace documents_palette_host_test

namespace documents_palette_host_test {

// The "Box identification" palette's list with the column layout the user left in the profile:
// the type column wide enough for its texts.
class DocumentsPaletteBoxLayoutHostTest : public DocumentsPaletteHostTest {
protected:
    std::vector<testsupport::ProfileIniValue> MoreProfileValues() override {
        return {{"PalBoxName", "PalBoxNameOrder1", "0"}, {"PalBoxName", "PalBoxNameWidth1", "220"}};
    }
};

// Threads show as one row, groups as their page items at every depth; an empty layout selection
// keeps the rows, a front document with nothing selected empties them. A plain document's row
// offers neither button, and a widened column is kept.
TEST_F(DocumentsPaletteBoxLayoutHostTest, TheBoxIdentificationListsThreadsOnceAndGroupsByTheirPageItems) {
    constexpr WidgetID kBoxNames = 0xAD51C, kBoxList = 0xAD515;
    constexpr int32_t kTablewareTemplate = 16500050;
    IDataBase *opened = host->NewDocument("Tableware template");
    ASSERT_NE(opened, nullptr);
    const UID layer = host->LayerOf(opened, 0);
    const UID head = host->TextFrame(opened, layer, PMRect(36, 36, 236, 86));
    const UID middle = host->TextFrame(opened, layer, PMRect(36, 100, 236, 150));
    const UID tail = host->TextFrame(opened, layer, PMRect(36, 164, 236, 214));
    ASSERT_TRUE(host->ThreadFrames(opened, head, middle));
    ASSERT_TRUE(host->ThreadFrames(opened, middle, tail));
    const UID single = host->TextFrame(opened, layer, PMRect(300, 36, 500, 86));
    const UID picture = host->Frame(opened, layer, PMRect(300, 100, 400, 200), hostsim::kGraphicContent);
    const UID empty = host->Frame(opened, layer, PMRect(300, 220, 400, 320), hostsim::kUnassignedContent);
    const UID loose = host->TextFrame(opened, layer, PMRect(420, 220, 520, 320));
    const UID inner = host->Group(opened, {picture, empty});
    ASSERT_NE(inner, kInvalidUID);
    const UID outer = host->Group(opened, {inner, loose});
    ASSERT_NE(outer, kInvalidUID);
    plugintest::AddDocumentRecord(opened, plugintest::Record(22).Int(kTablewareTemplate).Short(1).Short(0));
    host->RunIdle(kIdleStep);
    ASSERT_NE(host->Panel(kBoxNames), nullptr) << host->DumpPanels();

    const auto select = [&](std::initializer_list<UID> items) {
        InterfacePtr<ISelectionManager> selection(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        ASSERT_TRUE(selection);
        selection->DeselectAll();
        if (items.size() > 0)
            selection->Select(testsupport::HostDriver::List(opened, items), 0, 0);
        host->RunIdle(kIdleStep);
    };
    // The type texts of the rows, in row order.
    const auto types = [&] {
        std::vector<std::u16string> shown;
        for (const std::u16string &text : host->DrawnTextsInPanel(kBoxNames, kBoxList))
            if (text == u"Linked text boxes" || text == u"Text box" || text == u"Picture box" || text == u"Empty box")
                shown.push_back(text);
        return shown;
    };
    using Types = std::vector<std::u16string>;
    host->ShowPanel(kBoxNames);
    ASSERT_NO_FATAL_FAILURE(select({head, middle, tail, single}));
    EXPECT_EQ(types(), (Types{u"Linked text boxes", u"Text box"})) << Joined(host->DrawnTextsInPanel(kBoxNames, kBoxList));

    // A page item inside a group stands for every page item of its outermost group.
    ASSERT_NO_FATAL_FAILURE(select({empty}));
    const Types grouped = types();
    EXPECT_EQ(grouped.size(), 3u) << Joined(host->DrawnTextsInPanel(kBoxNames, kBoxList));
    for (const char16_t *type : {u"Picture box", u"Empty box", u"Text box"})
        EXPECT_EQ(std::count(grouped.begin(), grouped.end(), std::u16string(type)), 1) << Joined(grouped);

    // Nothing selected any more: the rows stay.
    ASSERT_NO_FATAL_FAILURE(select({}));
    EXPECT_EQ(types(), grouped);
    // Another document in front with nothing selected: the list empties.
    IDataBase *other = host->NewDocument("Plain sheet");
    ASSERT_NE(other, nullptr);
    host->FrontDocument(other);
    host->RunIdle(kIdleStep);
    EXPECT_EQ(types(), Types{});
    // A document that is neither a database nor a template document: its row may be neither
    // renamed nor selected from the palette.
    constexpr WidgetID kEdit = 0xAD516, kSelect = 0xAD517;
    const UID sheetPicture = host->Frame(other, host->LayerOf(other, 0), PMRect(36, 36, 136, 136));
    {
        InterfacePtr<ISelectionManager> selection(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        ASSERT_TRUE(selection);
        selection->Select(testsupport::HostDriver::List(other, {sheetPicture}), 0, 0);
        host->RunIdle(kIdleStep);
    }
    ASSERT_EQ(types(), Types{u"Picture box"});
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBoxNames, kBoxList, u"Picture box"));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(host->PanelWidget(kBoxNames, kEdit)->IsEnabled());
    EXPECT_FALSE(host->PanelWidget(kBoxNames, kSelect)->IsEnabled());
    host->CloseDocument(other);
    host->CloseDocument(opened);

    // The user widens the type column: the palette keeps the width in its section.
    EXPECT_TRUE(hostsim::user::DragHeaderBorder(host->Panel(kBoxNames), kBoxList, 0, 30));
    host->HidePanel(kBoxNames);
    ASSERT_TRUE(host->Quit());
    std::ifstream file(testsupport::TestProfile(folder.Local("profile")).IniFile(), std::ios::binary);
    const std::string ini((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t section = ini.find("[PalBoxName]");
    ASSERT_NE(section, std::string::npos) << ini;
    const std::string kept = ini.substr(section, ini.find("\n[", section + 1) - section);
    for (const char *line : {"PalBoxNameOrder1=0", "PalBoxNameWidth1=250", "PalBoxNameWidth2=150"})
        EXPECT_NE(kept.find(line), std::string::npos) << line << "\n" << kept;
}

} // namespace documents_palette_host_test

namespace documents_palette_host_test {

// The central settings show the out-of-date marks and switch document compression on, so the
// palette offers both buttons.
class DocumentsPaletteOutOfDateHostTest : public DocumentsPaletteHostTest {
protected:
    void PrepareDatabase() override {
        testsupport::RunSql(m_database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                                        "'DialogOptions', 'DocumentListShowOutOfDate', '1');"
                                        "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                                        "'Compressor', 'CompressionEnabled', 'Y');");
    }
};

// An element on the cover's pages changed after the cover's file was stored: the out-of-date
// button writes the report's line for the cover, and for no other document of the flyer. Then
// the compression of a chosen document.
TEST_F(DocumentsPaletteOutOfDateHostTest, OutOfDateReportsTheCoverWhoseElementChangedAndCompressTakesAFreeDocument) {
    constexpr WidgetID kOutOfDateButton = 710013;
    testsupport::RunSql(m_database,
                        "UPDATE dvf SET dvfdlad = '2026-01-01 00:00:00' WHERE dvfkeyi = 24000600;"
                        "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, provnrs, prosnei, prosnli, "
                        "proptys, prodlad) VALUES (24000900, 24000011, 24000010, 1, 1, 2, 2, 0, "
                        "'2026-02-01 00:00:00');");
    host->ShowPanel(kPalette);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Holds(Shown(kList), u"Cover pages")) << Joined(Shown(kList));
    ASSERT_TRUE(Enabled(kOutOfDateButton)) << "documents are listed";
    EXPECT_TRUE(host->ClickInPanel(kPalette, kOutOfDateButton));
    host->RunIdle(kIdleStep);
    std::ifstream file(testsupport::TestProfile(folder.Local("profile")).LogFile(), std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("Document (24000100,24000011) \"Palette flyer\", WP 1 - 3 is out of date because element "
                       "(24000900,24000011) has been modified."),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("Document (24000101,"), std::string::npos) << "the inside pages have no file to be behind";
    EXPECT_TRUE(host->TakeAlerts().empty());

    // Compress: off while a chosen document's file is held, on for the inside pages, whose
    // compression the server is asked for.
    constexpr WidgetID kCompress = 710014;
    IControlView *compress = host->PanelWidget(kPalette, kCompress);
    ASSERT_NE(compress, nullptr);
    EXPECT_TRUE(compress->IsVisible(true));
    EXPECT_FALSE(Enabled(kCompress)) << "nothing chosen";
    testsupport::RunSql(m_database, "UPDATE dvf SET dvfbenc = 'LAYOUT' WHERE dvfkeyi = 24000600;");
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, u"Cover pages"));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(Enabled(kCompress)) << "another user holds the cover's file";
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, u"Inside pages"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kCompress));
    ASSERT_EQ(s_standin->Control("soap clear"), "ok\n");
    EXPECT_TRUE(host->ClickInPanel(kPalette, kCompress));
    host->RunIdle(kIdleStep);
    std::string alerts;
    for (const hostsim::AlertRecord &alert : host->TakeAlerts())
        alerts += alert.text + " | ";
    EXPECT_EQ(alerts, "");
    const std::string calls = s_standin->Control("soap calls");
    EXPECT_NE(calls.find("CompressionAsyncService.compressDocument("), std::string::npos) << calls;
    EXPECT_NE(calls.find(",docKey=24000101)"), std::string::npos) << calls;
    EXPECT_EQ(calls.find("docKey=24000100"), std::string::npos) << calls;

    // Delete, answered Yes: refused while another user holds the cover's file, which keeps its
    // rows and its stored files; once the file is free, the rows go and the file server deletes
    // the stored files the user may change.
    const auto deletes = [this] {
        std::string out;
        std::istringstream in(s_standin->Control("vfs plain"));
        for (std::string line; std::getline(in, line);)
            if (line.find("cmd=Del") != std::string::npos)
                out += line.substr(line.find("cmd=Del")) + "\n";
        return out;
    };
    const auto coverRows = [this] {
        return testsupport::QueryText(m_database, "SELECT (SELECT count(*) FROM dok WHERE dokkeyi = 24000100) || ' ' || "
                                                  "(SELECT count(*) FROM dvf WHERE dvfkeyi = 24000600)");
    };
    constexpr WidgetID kMessageText = 0xAD516, kYes = 0x602;
    std::vector<std::string> messages;
    const auto answerYes = [&] {
        host->ScriptDo([&messages](IWindow *dialog) {
            messages.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
            hostsim::user::Click(dialog, kYes);
        });
    };
    const std::string before = deletes();
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, u"Cover pages"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kDelete));
    answerYes();
    plugintest::AnswerDefault(*host, kMessageText, messages);
    EXPECT_TRUE(host->ClickInPanel(kPalette, kDelete));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    ASSERT_EQ(messages.size(), 2u) << "the question, then the refusal";
    EXPECT_NE(messages[1], "");
    EXPECT_EQ(coverRows(), "2 1") << "the cover in both variants";
    EXPECT_EQ(deletes(), before);

    testsupport::RunSql(m_database, "UPDATE dvf SET dvfbenc = NULL WHERE dvfkeyi = 24000600;");
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, u"Cover pages"));
    host->RunIdle(kIdleStep);
    messages.clear();
    answerYes();
    EXPECT_TRUE(host->ClickInPanel(kPalette, kDelete));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(messages.size(), 1u) << "the question only";
    EXPECT_TRUE(host->TakeAlerts().empty());
    EXPECT_EQ(coverRows(), "0 0");
    // The north variant's files go from the file server; the base variant's status withholds
    // the layout right, so its stored files stay there.
    const std::string deleted = deletes().substr(before.size());
    EXPECT_NE(deleted.find("cmd=Del&type=doc&id=24000601&"), std::string::npos) << deleted;
    EXPECT_NE(deleted.find("cmd=Del&type=doc&id=24000603&"), std::string::npos) << deleted;
    EXPECT_FALSE(Holds(Shown(kList), u"Cover pages")) << Joined(Shown(kList));
}

// Update document variants on the chosen cover: the synchronisation dialog takes the north
// variant, "Update documents" and "Overwrite document files", saved as the configuration "Cover
// north" (its row holds the stored text byte for byte), then a start date typed; the synchroniser
// gets one request for the cover with one options row and the file-server login with its
// password, which the allowed loopback may carry, the statistics come up, and the INI section
// keeps the user's setting with its date.
TEST_F(DocumentsPaletteHostTest, UpdateDocumentVariantsSendsTheChosenDocumentToTheSynchroniser) {
    constexpr WidgetID kUpdateVariants = 709996, kRider = 0xAD50A, kChooseTargets = 0xAD55D, kTargetList = 0xAD517,
                       kUpdateDocuments = 0xAD523, kOverwriteFiles = 0xAD524, kOk = 0x602, kFirstCount = 0xAD50F,
                       kSaveConfiguration = 0xAD562, kNameEdit = 0xAD515, kStartDate = 0xAD54D;
    host->ShowPanel(kPalette);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, u"Cover pages"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kUpdateVariants));
    ASSERT_EQ(s_standin->Control("soap clear"), "ok\n");
    bool offered = false;
    std::vector<std::u16string> counts;
    host->ScriptDo([](IWindow *window) {
        hostsim::user::SelectTab(window, kRider, 0);
        hostsim::user::Click(window, kChooseTargets);
        hostsim::user::SelectTab(window, kRider, 1);
        hostsim::user::Click(window, kUpdateDocuments);
        hostsim::user::Click(window, kOverwriteFiles);
        hostsim::user::SelectTab(window, kRider, 0);
        hostsim::user::Click(window, kSaveConfiguration);
        hostsim::user::SelectTab(window, kRider, 2);
        hostsim::user::Type(window, kStartDate, u"05.03.2027");
        hostsim::user::Click(window, kOk);
    });
    host->ScriptDo([&offered](IWindow *window) {
        offered = hostsim::user::ClickDrawnText(window, kTargetList, u"Palette north");
        hostsim::user::Click(window, kOk);
    });
    host->ScriptDo([](IWindow *window) {
        hostsim::user::Type(window, kNameEdit, u"Cover north");
        hostsim::user::Click(window, kOk);
    });
    host->ScriptDo([&counts](IWindow *window) {
        for (WidgetID id = kFirstCount; id < kFirstCount + 13; ++id)
            counts.push_back(hostsim::user::ShownText(window, id));
        hostsim::user::Click(window, kOk);
    });
    EXPECT_TRUE(host->ClickInPanel(kPalette, kUpdateVariants));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_TRUE(offered);
    std::string alerts;
    for (const hostsim::AlertRecord &alert : host->TakeAlerts())
        alerts += alert.text + " | ";
    EXPECT_EQ(alerts, "");
    const std::string calls = s_standin->Control("soap calls");
    EXPECT_NE(calls.find("DocSynchronizerService.synchronize("), std::string::npos) << calls;
    EXPECT_NE(calls.find("{documents 1 variants 1 options 1 login "), std::string::npos) << calls;
    EXPECT_NE(calls.find(" with password users 0 groups 0}"), std::string::npos) << calls;
    ASSERT_EQ(counts.size(), 13u);
    std::string shown;
    for (const std::u16string &count : counts)
        shown += psys::Utf16ToUtf8(count) + " ";
    // The cover is in the north variant already: one document updated, and its layout file
    // copied with it.
    EXPECT_EQ(shown, "0 0 0 0 0 0 0 0 0 0 0 1 1 ");

    // The saved configuration: the administrator's row, its text byte for byte with one zero
    // byte after it, with the work plan the cover's palette row shares (a key past 16 bits);
    // the date came after the save.
    std::vector<std::string> values = synchconfigxml::AllOff();
    values[9] = values[11] = "true";
    values[19] = "7100104";
    std::string expected;
    for (const unsigned char c : synchconfigxml::Expected(values, "") + std::string(1, '\0')) {
        static const char digits[] = "0123456789ABCDEF";
        expected += digits[c >> 4];
        expected += digits[c & 15];
    }
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT hex(xcgxmlb) FROM xcg WHERE xcgbezc = 'Cover north' AND "
                                                 "xcgtypc = 'dialogConfig' AND xcgobjc = 'SynchronizeSettingsDialog' "
                                                 "AND xcgusrc = 'ADMIN'"),
              expected);
    std::ifstream in(testsupport::TestProfile(folder.Local("profile")).IniFile());
    const std::string ini((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t section = ini.find("[DlgDocSynch]");
    ASSERT_NE(section, std::string::npos) << ini;
    EXPECT_NE(ini.find("SelectedConfiguKey=0", section), std::string::npos) << ini;
    EXPECT_NE(ini.find(";9=1;10=0;11=1;", section), std::string::npos) << ini;
    EXPECT_NE(ini.find(";19=7100104;20=0;21=0;22=05.03.2027;23=;", section), std::string::npos) << ini;
}

// Two chosen documents into the north variant with a stored configuration's switches and
// assignments, then a due date typed on the workflow tab: one request per document, each with
// the options row, two users and the workgroup, and no file-server login while no file moves.
TEST_F(DocumentsPaletteHostTest, TwoChosenDocumentsAreSentOneByOneWithTheStoredAssignments) {
    constexpr WidgetID kUpdateVariants = 709996, kRider = 0xAD50A, kChooseTargets = 0xAD55D, kTargetList = 0xAD517,
                       kConfigurations = 0xAD55F, kAssignments = 0xAD551, kDue = 0xAD54F, kOk = 0x602;
    testsupport::RunSql(m_database,
                        "INSERT INTO agr (agrkeyi, agradrkeyi, agrcltkeyi, agrbezc, agrflgi) VALUES (17, 0, 0, 'Satz', 0);"
                        "INSERT INTO xcg (xcgkeyi, xcgtypc, xcgbezc, xcgusrc, xcgobjc, xcgxmlb) VALUES (24009101, "
                        "'dialogConfig', 'assigned', 'ADMIN', 'SynchronizeSettingsDialog', CAST('<?xml version=\"1.0\" "
                        "encoding=\"UTF-8\"?><propertyConfig><property><name><![CDATA[9=updateExistingDocuments]]>"
                        "</name><value><![CDATA[true]]></value></property><property><name><![CDATA["
                        "OBJ_USER_ASSIGNMENTS]]></name><value><![CDATA[0Ruzad;0Dive;17]]></value></property>"
                        "</propertyConfig>' AS BLOB) || x'00');");
    host->ShowPanel(kPalette);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, u"Cover pages"));
    ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kPalette), kList, u"Inside pages", 1, IEvent::kControl));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kUpdateVariants));
    ASSERT_EQ(s_standin->Control("soap clear"), "ok\n");
    std::u16string assignments;
    bool offered = false, statistics = false;
    host->ScriptDo([&assignments](IWindow *window) {
        hostsim::user::SelectTab(window, kRider, 0);
        hostsim::user::Click(window, kChooseTargets);
        // "User defined setting", "-", "assigned".
        hostsim::user::Choose(window, kConfigurations, 2);
        hostsim::user::SelectTab(window, kRider, 2);
        assignments = hostsim::user::ShownText(window, kAssignments);
        hostsim::user::Type(window, kDue, u"19.03.2027");
        hostsim::user::Click(window, kOk);
    });
    host->ScriptDo([&offered](IWindow *window) {
        offered = hostsim::user::ClickDrawnText(window, kTargetList, u"Palette north");
        hostsim::user::Click(window, kOk);
    });
    host->ScriptDo([&statistics](IWindow *window) {
        statistics = true;
        hostsim::user::Click(window, kOk);
    });
    EXPECT_TRUE(host->ClickInPanel(kPalette, kUpdateVariants));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_TRUE(offered);
    EXPECT_TRUE(statistics);
    EXPECT_EQ(assignments, u"Dive, Ruzad, Satz");
    std::string alerts;
    for (const hostsim::AlertRecord &alert : host->TakeAlerts())
        alerts += alert.text + " | ";
    EXPECT_EQ(alerts, "");
    const std::string calls = s_standin->Control("soap calls");
    size_t requests = 0;
    for (size_t at = calls.find("DocSynchronizerService.synchronize("); at != std::string::npos;
         at = calls.find("DocSynchronizerService.synchronize(", at + 1))
        ++requests;
    EXPECT_EQ(requests, 2u) << calls;
    // No document files move: the file server's login stays at home.
    size_t summaries = 0;
    for (size_t at = calls.find("{documents 1 variants 1 options 1 users 2 groups 1}"); at != std::string::npos;
         at = calls.find("{documents 1 variants 1 options 1 users 2 groups 1}", at + 1))
        ++summaries;
    EXPECT_EQ(summaries, 2u) << calls;
    EXPECT_EQ(calls.find("login"), std::string::npos) << calls;
}

// "Configuration..." of the menu runs the settings dialog over the settings of the session: it
// opens on General with the tab titles beside the tabs; a negative cycle and one under 60 seconds
// are refused with the dialog left open; then the thumbnail size, a box size typed in millimetres,
// a highlight colour from the colour chooser and the cache folder chosen through the host's chooser
// are written into the INI file. The Components tab offers its adapt types. Without the
// developer's switch there is no Configuration tab.
TEST_F(DocumentsPaletteHostTest, TheConfigurationItemRunsTheSettingsDialogAndOkWritesTheIni) {
    constexpr WidgetID kOk = 0x602, kTabList = 0xAD591, kCycle = 0xAD52B, kAutoRefresh = 0xAD529, kThumbSize = 0xAD516,
                       kChooseCache = 0xAD554, kCacheField = 0xAD553, kNoticeText = 0xAD516;
    // The tabs' panels and the widgets used on them.
    constexpr WidgetID kAssetTab = 0xAD4D5, kBoxMaxSizeSet = 0xAD51E, kBoxMaxSize = 0xAD51F, kBoxUnit = 0xAD520,
                       kHighlightTab = 0xAD4D6, kFieldsColour = 0xAD56A, kComponentsTab = 0xAD4D8,
                       kAdaptType = 0xAD58B, kChangesTab = 0xAD51E, kAvailableFields = 0xAD585,
                       kSelectedFields = 0xAD586, kAddField = 0xAD587, kRemoveField = 0xAD588,
                       kFileAccess = 0xAD552;
    std::filesystem::create_directories(folder.Local("new-cache"));
    testsupport::ScopedEnv colourChoice("VESK_COLOUR_DIALOG_CHOICE", "0,128,255");
    const auto tab = [](IWindow *window, WidgetID id) { return hostsim::ui::FindInTree(window->GetDialogPanel(), id); };
    const auto entries = [](IControlView *panel, WidgetID id) {
        std::vector<std::string> out;
        InterfacePtr<IStringListControlData> items(panel ? hostsim::ui::FindInTree(panel, id) : nullptr,
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            out.push_back(items->GetString(i).GetUTF8String());
        return out;
    };
    const auto choose = [&entries](IControlView *panel, WidgetID id, const std::string &entry) {
        const std::vector<std::string> all = entries(panel, id);
        const auto at = std::find(all.begin(), all.end(), entry);
        return at != all.end() && hostsim::user::Choose(panel, id, static_cast<int32_t>(at - all.begin()));
    };
    std::vector<std::u16string> titles, opensOn;
    std::u16string cacheShown;
    bool chooseEnabled = false;
    std::vector<std::u16string> notices;
    std::vector<std::string> adaptTypes;
    std::vector<std::u16string> fieldsLeft, fieldsChosen;
    std::vector<std::string> accesses;
    bool accessEnabled = false;
    for (const char16_t *cycle : {u"-5", u"30"}) {
        host->ScriptDo([&, cycle](IWindow *window) {
            if (titles.empty()) {
                titles = hostsim::user::DrawnTexts(window, kTabList);
                opensOn = hostsim::user::HighlightedTexts(window->GetDialogPanel(), kTabList);
                hostsim::user::Click(window, kAutoRefresh);
            }
            hostsim::user::Type(window, kCycle, cycle);
            hostsim::user::Click(window, kOk);
        });
        // The error dialog over the settings dialog, which stays open.
        host->ScriptDo([&](IWindow *window) {
            notices.push_back(hostsim::user::ShownText(window, kNoticeText));
            hostsim::user::Click(window, kOk);
        });
    }
    host->ScriptDo([&](IWindow *window) {
        hostsim::user::Type(window, kCycle, u"120");
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, kTabList, u"Asset"));
        hostsim::user::Type(window, kThumbSize, u"140");
        IControlView *asset = tab(window, kAssetTab);
        ASSERT_TRUE(hostsim::user::Click(asset, kBoxMaxSizeSet));
        ASSERT_TRUE(choose(asset, kBoxUnit, "mm"));
        ASSERT_TRUE(hostsim::user::Type(asset, kBoxMaxSize, u"10"));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, kTabList, u"Highlight"));
        ASSERT_TRUE(hostsim::user::Click(tab(window, kHighlightTab), kFieldsColour));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, kTabList, u"Components"));
        adaptTypes = entries(tab(window, kComponentsTab), kAdaptType);
        // The assignment and the price moved over to the user's own fields, the price back again.
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, kTabList, u"Change notification"));
        IControlView *changes = tab(window, kChangesTab);
        for (const auto &[list, field, button] : {std::tuple{kAvailableFields, u"Assigned", kAddField},
                                                  std::tuple{kAvailableFields, u"Price", kAddField},
                                                  std::tuple{kSelectedFields, u"Price", kRemoveField}}) {
            ASSERT_TRUE(hostsim::user::ClickDrawnText(changes, list, field));
            ASSERT_TRUE(hostsim::user::Click(changes, button));
        }
        fieldsLeft = hostsim::user::DrawnTexts(changes, kAvailableFields);
        fieldsChosen = hostsim::user::DrawnTexts(changes, kSelectedFields);
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, kTabList, u"Folder"));
        {
            IControlView *popup = hostsim::user::Find(window, kFileAccess);
            InterfacePtr<IListSelection> chosen(popup, IListSelection::kDefaultIID);
            accesses = entries(window->GetDialogPanel(), kFileAccess);
            const int32_t at = chosen ? chosen->GetSelected() : -1;
            if (at >= 0 && at < static_cast<int32_t>(accesses.size()))
                accesses[static_cast<size_t>(at)] = "[" + accesses[static_cast<size_t>(at)] + "]";
            accessEnabled = popup && popup->IsEnabled();
        }
        chooseEnabled = hostsim::user::Find(window, kChooseCache) && hostsim::user::Find(window, kChooseCache)->IsEnabled();
        host->AnswerFolderChooser(folder.Local("new-cache"));
        if (chooseEnabled)
            hostsim::user::Click(window, kChooseCache);
        cacheShown = hostsim::user::ShownText(window, kCacheField);
        hostsim::user::Click(window, kOk);
    });
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Configuration...")) << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    // The tab titles, then the list's column title.
    EXPECT_EQ(titles, (std::vector<std::u16string>{u"General", u"Folder", u"Asset", u"Highlight", u"Components",
                                                  u"Change notification", u"Configuration"}));
    EXPECT_EQ(opensOn, std::vector<std::u16string>{u"General"});
    const std::u16string refused = u"The time interval for automatic refreshing of the job list must be at least 60 seconds.";
    EXPECT_EQ(notices, (std::vector<std::u16string>{refused, refused}));
    // The adapt types 4, 5, 6, 1 and 7.
    EXPECT_EQ(adaptTypes, (std::vector<std::string>{"For alignment of position", "For alignment of geometry",
                                                    "For alignment of geometry and position", "For updating content",
                                                    "Adapt first paragraph style"}));

    std::ifstream in(testsupport::TestProfile(folder.Local("profile")).IniFile());
    const std::string ini((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(ini.find("ThumbSize=140"), std::string::npos) << ini;
    EXPECT_NE(ini.find("JobAutoRefresh=120"), std::string::npos) << ini;
    // 10 mm in points with three decimals; the chooser's colour for the fields' highlight.
    EXPECT_NE(ini.find("BoxMaxSize=28.346"), std::string::npos) << ini;
    EXPECT_NE(ini.find("[Fields]\r\nColorRed=0\r\nColorGreen=128\r\nColorBlue=255"), std::string::npos) << ini;
    // The chosen field replaces the central list for this user; the price is watched no more.
    EXPECT_TRUE(Holds(fieldsChosen, u"Assigned") && !Holds(fieldsChosen, u"Price")) << Joined(fieldsChosen);
    EXPECT_TRUE(Holds(fieldsLeft, u"Price") && Holds(fieldsLeft, u"Article") && !Holds(fieldsLeft, u"Assigned"))
        << Joined(fieldsLeft);
    EXPECT_NE(ini.find("[ChangeNotification]\r\nAllowLocalConfig=y"), std::string::npos) << ini;
    EXPECT_NE(ini.find("aezartkeyi=Assigned"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("prsprsc=Price"), std::string::npos) << ini;
    ASSERT_TRUE(chooseEnabled) << "the central configuration names a file access";
    // The central configuration's file accesses sorted without case, the connection's chosen.
    EXPECT_EQ(accesses, (std::vector<std::string>{"archive", "[files]", "Print"}));
    EXPECT_TRUE(accessEnabled) << "more than one to choose from, no database document open";
    std::u16string chosen;
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("new-cache"), chosen));
    EXPECT_EQ(cacheShown, chosen);
    EXPECT_NE(ini.find("CachePath=" + psys::Utf16ToUtf8(chosen)), std::string::npos) << ini;

    // The file manager was set up again from that folder: the next document opened from the
    // database is fetched into it, below the file access's own folder ("files").
    ASSERT_NO_FATAL_FAILURE(StoreCover());
    std::vector<std::string> notes;
    plugintest::AnswerDefault(*host, kNoticeText, notes);
    plugintest::AnswerUnfinishedCorrections(*host, notes);
    const std::string alerts = OpenChosen();
    IDataBase *opened = host->FrontDocument();
    ASSERT_NE(opened, nullptr) << alerts;
    EXPECT_TRUE(std::filesystem::exists(folder.Local("new-cache/files/doc/k24000600v2.dku")));
    EXPECT_FALSE(std::filesystem::exists(folder.Local("cache/files/doc/k24000600v2.dku"))) << "the login's cache";
    EXPECT_EQ(notes, (std::vector<std::string>{"You are not permitted to edit this document. Changes will not be saved.",
                                               plugintest::kUnfinishedCorrections}));
    host->CloseDocument(opened);
    host->RunIdle(kIdleStep);

    // Edits go into the dialog's working copy: a changed cycle cancelled leaves the record as OK
    // stored it, shown so when the dialog opens again.
    constexpr WidgetID kCancel = 0x603;
    std::u16string cycleAfterCancel;
    host->ScriptDo([&](IWindow *window) {
        hostsim::user::Type(window, kCycle, u"300");
        hostsim::user::Click(window, kCancel);
    });
    host->ScriptDo([&](IWindow *window) {
        cycleAfterCancel = hostsim::user::ShownText(window, kCycle);
        hostsim::user::Click(window, kCancel);
    });
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Configuration..."));
        host->RunIdle(kIdleStep);
    }
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(cycleAfterCancel, u"120");
    std::ifstream again(testsupport::TestProfile(folder.Local("profile")).IniFile());
    const std::string iniAfter((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_NE(iniAfter.find("JobAutoRefresh=120"), std::string::npos) << iniAfter;
    EXPECT_EQ(iniAfter.find("JobAutoRefresh=300"), std::string::npos) << iniAfter;
}

// "Configuration of perspectives..." of the menu lists the palette sets; New opens the editor, in
// which the documents palette is unticked. With no set in force the new one is put in force at
// once: the shown palette is hidden, the set is a row of its own and the palette-set file is
// written. Then duplicated, edited and deleted in the same dialog.
TEST_F(DocumentsPaletteHostTest, ANewPerspectiveWithThePaletteUntickedHidesItAtOnce) {
    constexpr WidgetID kOk = 0x602, kSets = 0xAD5C4, kNew = 0xAD5C5, kName = 0xAD5C9, kPalettes = 0xAD5CB,
                       kPaletteVisible = 0xAD5CC;
    // The palette-set file below the roaming folder, wherever the session's profile puts it.
    const auto paletteSetFile = [&] {
        std::string text;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(folder.Path()))
            if (entry.path().filename() == "Default_Palette_Set.xml") {
                std::ifstream in(entry.path(), std::ios::binary);
                text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        return text;
    };
    host->ShowPanel(kPalette);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->IsPanelShown(kPalette));
    std::vector<std::u16string> sets, setsAfter, palettes;
    host->ScriptDo([&](IWindow *window) {
        sets = hostsim::user::DrawnTexts(window, kSets);
        hostsim::user::Click(window, kNew);
        setsAfter = hostsim::user::DrawnTexts(window, kSets);
        hostsim::user::Click(window, kOk);
    });
    // OK as the editor offers it for a name: empty, 80 and 81 characters, a name already taken.
    std::vector<bool> okForName;
    host->ScriptDo([&](IWindow *window) {
        palettes = hostsim::user::DrawnTexts(window, kPalettes);
        for (const std::u16string &name :
             {std::u16string(), std::u16string(80, u'x'), std::u16string(81, u'x'), std::u16string(u"Layout palettes")}) {
            hostsim::user::Type(window, kName, name);
            okForName.push_back(hostsim::user::Find(window, kOk)->IsEnabled());
        }
        hostsim::user::Type(window, kName, u"Without documents");
        // The element palettes come first: folded, they leave the asset and documents palettes room
        // below them.
        ASSERT_TRUE(hostsim::user::ClickIconBeforeText(window, kPalettes, u"Element palettes"));
        hostsim::user::TurnWheel(window, kPalettes, u"Document palettes", -3);
        for (const std::u16string &row : hostsim::user::DrawnTexts(window, kPalettes))
            palettes.push_back(row);
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, kPalettes, u"Documents"));
        hostsim::user::Click(window, kPaletteVisible);
        hostsim::user::Click(window, kOk);
    });
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Configuration of perspectives..."))
        << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_TRUE(Holds(sets, u"Layout palettes"));
    EXPECT_FALSE(Holds(sets, u"Debug palettes")) << "a set of another type";
    EXPECT_TRUE(Holds(setsAfter, u"Without documents")) << "listed again after the insert";
    EXPECT_EQ(okForName, (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(Holds(palettes, u"Document palettes")) << "the palette below its menu group";
    EXPECT_TRUE(Holds(palettes, u"Documents"));
    EXPECT_TRUE(Holds(palettes, u"Asset palettes")) << "the image browser's group, listed by its number";
    EXPECT_TRUE(Holds(palettes, u"Asset light table"));
    // Stored with its blob and the server's date.
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM uic WHERE uictyps = 2001 AND uicbezc = "
                                                 "'Without documents' AND length(uicuicb) > 0 AND uicdlad LIKE '20%'"),
              "1");
    EXPECT_FALSE(host->IsPanelShown(kPalette)) << host->DumpPanels();
    EXPECT_NE(paletteSetFile().find("Without documents"), std::string::npos) << "the set in force written";

    // The new set duplicated (Yes to the question) under a name of its own, the copy renamed
    // through Edit, then deleted (Yes): each action writes `uic` at once, and the list keeps its
    // selection by key across the reloads.
    constexpr WidgetID kEdit = 0xAD5C6, kDuplicate = 0xAD5C7, kDelete = 0xAD5C8, kAlertText = 0xAD516,
                       kYes = 0x602;
    const auto rows = [&](const std::string &name) {
        return testsupport::QueryText(m_database,
                                      "SELECT COUNT(*) FROM uic WHERE uictyps = 2001 AND uicbezc = '" + name + "'");
    };
    std::vector<std::string> counts, asked;
    std::vector<std::u16string> afterDuplicate, selectedAfterDuplicate, selectedAfterEdit, afterDelete;
    std::vector<bool> okForCopy;
    host->ScriptDo([&](IWindow *window) {
        IControlView *panel = window->GetDialogPanel();
        ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, kSets, u"Without documents"));
        hostsim::user::Click(window, kDuplicate);
        afterDuplicate = hostsim::user::DrawnTexts(window, kSets);
        selectedAfterDuplicate = hostsim::user::HighlightedTexts(panel, kSets);
        counts.push_back(rows("Copy without documents"));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, kSets, u"Copy without documents"));
        hostsim::user::Click(window, kEdit);
        selectedAfterEdit = hostsim::user::HighlightedTexts(panel, kSets);
        counts.push_back(rows("Copy without documents") + "/" + rows("Renamed copy"));
        hostsim::user::Click(window, kDelete);
        afterDelete = hostsim::user::DrawnTexts(window, kSets);
        counts.push_back(rows("Renamed copy") + "/" + rows("Without documents"));
        hostsim::user::Click(window, kOk);
    });
    const auto answerYes = [&] {
        host->ScriptDo([&](IWindow *alert) {
            asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(alert, kAlertText)));
            hostsim::user::Click(alert, kYes);
        });
    };
    answerYes();
    host->ScriptDo([&](IWindow *window) {
        okForCopy.push_back(hostsim::user::Find(window, kOk)->IsEnabled());
        hostsim::user::Type(window, kName, u"Copy without documents");
        okForCopy.push_back(hostsim::user::Find(window, kOk)->IsEnabled());
        hostsim::user::Click(window, kOk);
    });
    host->ScriptDo([&](IWindow *window) {
        hostsim::user::Type(window, kName, u"Renamed copy");
        hostsim::user::Click(window, kOk);
    });
    answerYes();
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Configuration of perspectives..."));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(asked, (std::vector<std::string>{"Do you want to duplicate the palette group(s)?",
                                               "Do you want to delete the palette group(s)?"}));
    EXPECT_EQ(okForCopy, (std::vector<bool>{false, true})) << "the source's name is taken";
    EXPECT_TRUE(Holds(afterDuplicate, u"Copy without documents")) << Joined(afterDuplicate);
    EXPECT_TRUE(Holds(selectedAfterDuplicate, u"Without documents") &&
                !Holds(selectedAfterDuplicate, u"Copy without documents"))
        << Joined(selectedAfterDuplicate);
    EXPECT_TRUE(Holds(selectedAfterEdit, u"Renamed copy")) << Joined(selectedAfterEdit);
    EXPECT_FALSE(Holds(afterDelete, u"Renamed copy")) << Joined(afterDelete);
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "0/1", "0/1"}));
    EXPECT_FALSE(host->IsPanelShown(kPalette)) << "the set in force is left as it was";

    // Put in force because none was, the new set is recorded as the set in force: the INI names
    // it, the dialog opened again from the settings shows its dot, and an edit of it applies at
    // once (the documents palette ticked again is shown).
    const std::string inForce = testsupport::QueryText(
        m_database, "SELECT uickeyi FROM uic WHERE uictyps = 2001 AND uicbezc = 'Without documents'");
    std::string ini;
    {
        std::ifstream in(testsupport::TestProfile(folder.Local("profile")).IniFile());
        ini.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_NE(ini.find("\r\nPaletteSet=" + inForce + "\r\n"), std::string::npos) << ini;
    // The documents palette's visibility in the file of the set in force.
    const auto documentsVisible = [&] {
        const std::string text = paletteSetFile();
        std::smatch documents;
        return std::regex_search(text, documents,
                                 std::regex("<view id=\"\\d+\" name=\"Documents\" visible=\"(\\d)\""))
                   ? documents[1].str()
                   : "none in " + text.substr(0, 2000);
    };
    const std::string documentsBefore = documentsVisible();
    // The hidden buttons (actions) of the set in force.
    const auto hiddenActions = [&] {
        const std::string text = paletteSetFile();
        const std::regex hidden("<action id=\"\\d+\" name=\"[^\"]*\" visible=\"0\"");
        return std::distance(std::sregex_iterator(text.begin(), text.end(), hidden), std::sregex_iterator());
    };
    const auto hiddenActionsBefore = hiddenActions();
    constexpr WidgetID kControls = 0xAD5CD, kCellChoice = 0xAD007;
    std::vector<std::u16string> buttonsBefore, buttonRows;
    std::vector<std::u16string> marked;
    host->ScriptDo([&](IWindow *window) {
        marked = hostsim::user::DrawnTexts(window, kSets);
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window->GetDialogPanel(), kSets, u"Without documents"));
        hostsim::user::Click(window, kEdit);
        hostsim::user::Click(window, kOk);
    });
    host->ScriptDo([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::ClickIconBeforeText(window, kPalettes, u"Asset palettes"));
        ASSERT_TRUE(hostsim::user::ClickIconBeforeText(window, kPalettes, u"Element palettes"));
        hostsim::user::TurnWheel(window, kPalettes, u"Document palettes", -3);
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, kPalettes, u"Documents"));
        hostsim::user::Click(window, kPaletteVisible);
        // The palette's first button (its Visible cell the first "Yes") hidden in place: a click
        // makes the cell current, a second opens its choice ("No", "Yes").
        buttonsBefore = hostsim::user::DrawnTexts(window, kControls);
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(hostsim::user::ClickDrawnText(window, kControls, u"Yes"));
        ASSERT_TRUE(hostsim::user::Choose(window, kCellChoice, 0));
        buttonRows = hostsim::user::DrawnTexts(window, kControls);
        hostsim::user::Click(window, kOk);
    });
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Configuration of perspectives..."));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(std::count(buttonsBefore.begin(), buttonsBefore.end(), u"No"), 0) << Joined(buttonsBefore);
    EXPECT_EQ(std::count(buttonRows.begin(), buttonRows.end(), u"No"), 1) << Joined(buttonRows);
    EXPECT_EQ(std::count(buttonRows.begin(), buttonRows.end(), u"Yes"),
              std::count(buttonsBefore.begin(), buttonsBefore.end(), u"Yes") - 1);
    EXPECT_EQ(hiddenActions(), hiddenActionsBefore + 1) << "the button hidden in the set in force";
    const std::u16string dot(1, u'\u25CF');
    EXPECT_EQ(std::count(marked.begin(), marked.end(), dot), 1) << Joined(marked);
    const auto named = std::find(marked.begin(), marked.end(), u"Without documents");
    ASSERT_TRUE(named != marked.begin() && named != marked.end()) << Joined(marked);
    EXPECT_EQ(*(named - 1), dot) << "the dot in the row of the set in force";
    // The set in force as its file holds it: the documents palette, hidden by the new set, is
    // allowed again by the edit.
    EXPECT_EQ(documentsBefore, "0");
    EXPECT_EQ(documentsVisible(), "1") << "the edit of the set in force applied at once";
    EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
}

} // namespace documents_palette_host_test

namespace documents_palette_host_test {

// The cover's plan in this copy: "Palette draft" before its status "Palette check", "Palette
// printed" after it; its status and the later one let the administrator change the cover, so its
// page items can still be chosen once the status dialog has moved it on.
class DocumentsPaletteStatusHostTest : public DocumentsPaletteHostTest {
protected:
    // The developer's switch: the administrator, who holds the global right, gets the debug tools.
    // The editor's set (which configures only the components palette) is the one in force.
    std::vector<testsupport::ProfileIniValue> MoreProfileValues() override {
        return {{"PalDebug", "Active", "y"}, {"General", "PaletteSet", "7300604"}};
    }
    std::string DebugText(WidgetID id) {
        InterfacePtr<ITextControlData> data(host->PanelWidget(kDebugPalette, id), ITextControlData::kDefaultIID);
        return data ? data->GetString().GetUTF8String() : "";
    }
    static constexpr WidgetID kDebugPalette = 0xAD4E2, kDebugPut = 0xAD5F1, kDebugCategories = 0xAD5F4,
                              kDebugOutput = 0xAD5F7, kDebugStatus = 0xAD5F8, kDebugCopy = 0xAD5F3;
    // The categories' places in the first list: "Execute SQL", "Module information", "Supress UI".
    static constexpr int32_t kSqlCategory = 11, kHandlerCategory = 27, kSwitchCategory = 28;
    void PrepareDatabase() override {
        // The host's export style and print preset that the debug palette's export names.
        const std::string profile = folder.Local("host-profile");
        std::filesystem::create_directories(profile);
        std::ofstream(profile + "/pdf-export-styles.tsv")
            << "style\tHigh Quality\t8.5039370078740157\t8.5039370078740157\t8.5039370078740157\t"
            << "8.5039370078740157\t00000\t18\t6\ncurrent\tHigh Quality\n";
        std::ofstream(profile + "/print-presets.tsv") << "preset\tPS File\n";
        m_env.push_back(std::make_unique<testsupport::ScopedEnv>("VESK_HOSTSIM_PROFILE", profile));
        // The element and the component that the debug palette's "SaveComponent" saves.
        testsupport::RunSql(m_database,
                            "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, "
                            "proetykeyi, proptys) VALUES (24000901, 24000011, 24000010, 'Palette teapots', 10, 10, 1, "
                            "0, 0);"
                            "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                            "kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki) VALUES (24000900, 24000011, "
                            "24000901, 24000102, 'Palette headline', 2, 0, 0, 0, 0, 0, 0, 0);");
        testsupport::RunSql(m_database,
                            "INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (2398, "
                            "7100104, 0, 'Palette draft', 3);"
                            "INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (2401, "
                            "7100104, 0, 'Palette printed', 12);"
                            "UPDATE sta SET stareci = 256 WHERE stakeys IN (2400, 2401);");
        // The debug palette's test mail: the server's mail sink, and the administrator's own
        // address, which goes out as the sender.
        testsupport::RunSql(m_database,
                            "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'SMTP', 'Server', "
                            "'127.0.0.1');"
                            "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'SMTP', 'Port', '" +
                                std::to_string(s_standin.SmtpPort()) +
                                "');"
                                "UPDATE bnu SET bnuemac = 'admin@example.test' WHERE bnunamc = 'ADMIN';");
        // An element on page 10, the first of the back pages that the test opens, of a type of the
        // project's catalogue type that defines the name field, with a copy-text box and two copy
        // texts, whose stored texts are the strawberry copies'; the box is made by the debug steps.
        const std::string copy =
            "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komlf2i, komlf3i, komplas, komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki, komnums) "
            "SELECT @key, 24000011, 24000850, 0, kombezc, 2, komtyps, 0, 0, 0, 0, komordi, kompoxi, kompoyi, komsnrs, "
            "komwidi, komheii, komchki, @number FROM kom WHERE komkeyi = @from AND komkavkeyi = 19100200;"
            "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT @key, blotyps, 24000011, bloblob "
            "FROM blo WHERE bloobjkeyi = @from AND blotyps = 2 AND blokavkeyi = 19100200;";
        const auto copyComponent = [&copy](const char *key, const char *from, const char *number) {
            return std::regex_replace(
                std::regex_replace(std::regex_replace(copy, std::regex("@key"), key), std::regex("@from"), from),
                std::regex("@number"), number);
        };
        testsupport::RunSql(
            m_database,
            "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, "
            "proetykeyi, proptys, protyps) VALUES (24000850, 24000011, 24000010, 'Palette copies', 10, "
            "10, 1, 24000860, 0, 0);"
            "INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (24000860, 24000001, 'Palette stand');"
            "INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, "
            "fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (24000860, 2, 'probezc', 0, 'Stand name', 1, 48, "
            "200, 0, '', '', '');" +
                copyComponent("24000851", "19101003", "30") + copyComponent("24000852", "19101004", "20") +
                copyComponent("24000853", "19301001", "10"));
        // The debug palette's placeholder import: the stand's name may be written and the
        // placeholders of the context's element are taken back, so that only the cover's rights
        // keep a typed name out.
        testsupport::RunSql(m_database,
                            "UPDATE fdf SET fdfflgi = 176 WHERE fdfobjkeyi = 24000860 AND fdffldc = 'probezc';"
                            "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Export', "
                            "'TranslateContextPlaceholders', '1');"
                            // The plain apple logo in the project's variant type, which a placed
                            // logo's record is read in.
                            "INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvarakkeyi, lvabldkeyi, lvarkikeyi, "
                            "lvabezc, lvavnrs, lvaspes, lvaislc, lvaflgi) VALUES (14800201, 24000090, 14800102, 0, 0, "
                            "0, 'Apple plain', 1, 0, '', 0);"
                            "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT bloobjkeyi, blotyps, "
                            "24000090, bloblob FROM blo WHERE bloobjkeyi = 14800201 AND blotyps = 3 AND "
                            "blokavkeyi = 0;");
    }
};

// Stored layout objects read member by member, with the tag stream's generic records: the layout
// object's own classes are in the loaded module, not in the test. The members: the root item, an
// item's child items, its image item and content type (1: a graphic frame); the image item's
// version, which the pictures module keeps as the PDF-transparency flag.
namespace stored_layout {

constexpr int32_t kRootItem = 1, kChildItem = 7, kImageItem = 5, kContentType = 18, kGraphicFrame = 1,
                  kImageVersion = 15;

const _ZTStructValue *Member(const ZTStruct &record, int32_t id) {
    for (int32_t i = 0; i < record.GetMemberCount(); ++i)
        if (record.GetMember(i)->id == id)
            return record.GetMember(i);
    return nullptr;
}

// A whole-number member's value; -1 when there is none.
int32_t Number(const _ZTStructValue *member) {
    if (!member)
        return -1;
    switch (member->type) {
    case ZTTagType::Zero:
    case ZTTagType::Byte:
        return member->value.byteValue;
    case ZTTagType::Short:
        return member->value.shortValue;
    case ZTTagType::Long:
        return member->value.longValue;
    default:
        return -1;
    }
}

// The graphic frames among the root item's children.
std::vector<ZTStruct *> GraphicFrames(const ZTStruct &layout) {
    std::vector<ZTStruct *> frames;
    const _ZTStructValue *root = Member(layout, kRootItem);
    const ZTStruct *items = root ? root->GetStruct() : nullptr;
    for (int32_t i = 0; items && i < items->GetMemberCount(); ++i) {
        ZTStruct *item = items->GetMember(i)->id == kChildItem ? items->GetMember(i)->GetStruct() : nullptr;
        if (item && Number(Member(*item, kContentType)) == kGraphicFrame)
            frames.push_back(item);
    }
    return frames;
}

// The frame gets an image item holding only that version, read as the store would give it.
int32_t AddImageVersion(ZTStruct &frame, int16_t version) {
    uint8_t bytes[16];
    PtrWriter out(bytes, sizeof bytes);
    out.Open();
    ZTTagWriter tags(out);
    int32_t rc = tags.WriteStructTag(kImageItem);
    if (rc == 0)
        rc = tags.WriteShort(kImageVersion, version);
    if (rc == 0)
        rc = tags.WriteEnd();
    if (rc != 0)
        return rc;
    PtrReader in(bytes, out.GetWritten());
    in.Open();
    ZTTagReader read(in);
    int16_t id = 0;
    uint16_t length = 0;
    rc = read.ReadTag(id, length);
    return rc != 0 ? rc : frame.ReadMember(id, read);
}

// The image versions of the layout object's graphic frames; -1 for a frame without an image item.
std::vector<int32_t> ImageVersions(const ZTStruct &layout) {
    std::vector<int32_t> versions;
    for (const ZTStruct *frame : GraphicFrames(layout)) {
        const _ZTStructValue *image = Member(*frame, kImageItem);
        versions.push_back(image && image->GetStruct() ? Number(Member(*image->GetStruct(), kImageVersion)) : -1);
    }
    return versions;
}

std::string Hex(const ZTBinary &value) {
    std::string out;
    char pair[3];
    for (uint32_t i = 0; i < value.GetSize(); ++i) {
        std::snprintf(pair, sizeof pair, "%02X", value.GetData()[i]);
        out += pair;
    }
    return out;
}

// The stored layout object of the row's hex blob.
bool Read(const std::string &hex, ZTStruct &layout) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    ZTBinary value;
    return !bytes.empty() && value.SetData(bytes.data(), static_cast<uint32_t>(bytes.size())) == 0 &&
           ReadObjectFromBlob(value, layout) == 0;
}

} // namespace stored_layout

// The status dialog on the opened cover, which its user may change, offers the plan's statuses in
// order; the later one chosen is set with the note that the rights follow at the save, and the
// cover counts as changed. Before, with the developer's switch: the debug palette's status line, SQL
// console and switch list, the settings dialog's Configuration tab beside it, and the debug batch's
// chooser.
TEST_F(DocumentsPaletteStatusHostTest, TheStatusDialogMovesTheOpenCoverToALaterStatus) {
    // The debug palette, made at the login for the switch and the right: its status line names
    // the connection, the version and the user; the SQL console reads the status rows just made.
    ASSERT_NE(host->Panel(kDebugPalette), nullptr) << host->DumpPanels();
    host->ShowPanel(kDebugPalette);
    host->RunIdle(kIdleStep);
    const std::string status = DebugText(kDebugStatus);
    EXPECT_EQ(status.rfind("demo 4.13.1.226", 0), 0u) << status;
    EXPECT_NE(status.find(" - ADMIN - "), std::string::npos) << status;
    {
        // Resized, the palette lays out again: the lists share the width right of the button row
        // (which ends with the buttons' spacing after the delete button), keep their row and their
        // left edge; the output field starts below the row and reaches the right edge and 18
        // points above the bottom. The status line, refreshed with it, names the server's version
        // when the version service answers one; without it the line is as before.
        const auto frameOf = [&](WidgetID id) {
            IControlView *widget = host->PanelWidget(kDebugPalette, id);
            return widget ? widget->GetFrame() : PMRect();
        };
        constexpr WidgetID kDebugGet = 0xAD5F0, kDebugDelete = 0xAD5F2, kDebugOptions = 0xAD5F5, kDebugItems = 0xAD5F6;
        const PMRect before = host->Panel(kDebugPalette)->GetFrame();
        const int firstLeft = int(frameOf(kDebugCategories).Left());
        ASSERT_EQ(s_standin->Control("soap version-string=4.13.0.77"), "ok\n");
        ASSERT_TRUE(host->ResizePanel(kDebugPalette, 520, 360));
        host->RunIdle(kIdleStep);
        const PMRect get = frameOf(kDebugGet), del = frameOf(kDebugDelete), first = frameOf(kDebugCategories),
                     second = frameOf(kDebugOptions), third = frameOf(kDebugItems), out = frameOf(kDebugOutput);
        // The panel's resize hands the window one point more each way; the buttons' spacing is
        // the first button's distance from the left edge.
        const int width = 521, height = 361, rowRight = int(del.Right() + get.Left()), w = (width - rowRight - 20) / 3;
        EXPECT_EQ(int(first.Left()), firstLeft);
        EXPECT_EQ(int(first.Right()), firstLeft + w) << "row right " << rowRight;
        EXPECT_EQ(int(second.Left()), firstLeft + w + 5);
        EXPECT_EQ(int(second.Right()), firstLeft + 2 * w + 5);
        EXPECT_EQ(int(third.Left()), firstLeft + 2 * w + 10);
        EXPECT_EQ(int(third.Right()), width - 5);
        EXPECT_GE(first.Left(), del.Right()) << "the lists right of the buttons";
        EXPECT_EQ(out.Top(), del.Bottom() + get.Left()) << "the row's bottom with its spacing";
        EXPECT_EQ(out.Right(), width);
        EXPECT_EQ(out.Bottom(), height - 18);
        // The login's database text is empty in this profile.
        EXPECT_EQ(DebugText(kDebugStatus), "demo 4.13.1.226 (4.13.0.77) - ADMIN - ");
        ASSERT_EQ(s_standin->Control("soap version-string="), "ok\n");
        ASSERT_TRUE(host->ResizePanel(kDebugPalette, before.Width(), before.Height()));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(DebugText(kDebugStatus), status) << "no server version, no brackets";
        EXPECT_TRUE(host->TakeAlerts().empty());
    }
    // The copy button puts the line on the clipboard; a clipboard refusing it keeps what it had.
    psys::ResetClipboard();
    ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugCopy));
    EXPECT_EQ(psys::ClipboardText(), status);
    ASSERT_TRUE(psys::OpenClipboard() && psys::EmptyClipboard() && psys::SetClipboardText("kept"));
    psys::CloseClipboard();
    psys::FailNextClipboardSet();
    ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugCopy));
    EXPECT_EQ(psys::ClipboardText(), "kept");
    psys::ResetClipboard();
    {
        // "Component z-order" with no document open: the empty list replaces the field's text.
        constexpr int32_t kNoDocumentZOrder = 29;
        ASSERT_EQ(host->FrontDocument(), nullptr);
        ASSERT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput, u"old"));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kNoDocumentZOrder));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(DebugText(kDebugOutput), "");
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
    }
    ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kSqlCategory));
    ASSERT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput,
                                  u"SELECT stakeys, stabezc FROM sta WHERE stakeys IN (2398, 2401) ORDER BY stakeys"));
    ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
    host->RunIdle(kIdleStep);
    std::string rows = DebugText(kDebugOutput);
    EXPECT_NE(rows.find("STAKEYS\tSTABEZC\t"), std::string::npos) << rows;
    EXPECT_NE(rows.find("2398\tPalette draft\t"), std::string::npos) << rows;
    EXPECT_NE(rows.find("2401\tPalette printed\t"), std::string::npos) << rows;
    EXPECT_NE(rows.find("2 rows are selected"), std::string::npos) << rows;
    EXPECT_NE(rows.find("sec(1/60)"), std::string::npos) << rows;
    // The demo's value table: each column by its type, the zlib stream by its size, the raw blob
    // with the size zlib makes of it, both in the totals; an empty select; "DESC" describing the
    // table; in a batch, a failing statement ends the run with its code and no time; the script
    // console's result, or its error in the field only.
    {
        constexpr WidgetID kConsoleOptions = 0xAD5F5;
        constexpr int32_t kSingleStatement = 0, kBatchStatements = 1, kScriptCategory = 10, kScriptInput = 1,
                          kScriptOutput = 2;
        const auto console = [&](int32_t option, const std::u16string &text) {
            EXPECT_TRUE(host->ChooseInPanel(kDebugPalette, kConsoleOptions, option));
            EXPECT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput, text));
            EXPECT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            return DebugText(kDebugOutput);
        };
        std::string out = console(kSingleStatement, u"SELECT dbwkeyi, dbwprir, dbwbezc, dbwblob FROM dbw ORDER BY "
                                                    u"dbwkeyi;\r\nSELECT 1 FROM dual");
        EXPECT_EQ(out.rfind("SELECT dbwkeyi, dbwprir, dbwbezc, dbwblob FROM dbw ORDER BY dbwkeyi;\r\n\r\n"
                            "DBWKEYI\tDBWPRIR\tDBWBEZC\tDBWBLOB\t\r\n"
                            "1\t2.5\tPacked\tBlob size: 20\t\r\n"
                            "2\t3\tRaw\tBlob size: 6, compressed: 14\t\r\n"
                            "2 rows are selected\r\nTotal blob size: 26, compressed: 14\r\n",
                            0),
                  0u)
            << out;
        EXPECT_TRUE(std::regex_search(
            out, std::regex("compressed: 14\r\n[0-9]+\\([0-9]+\\) sec\\(1/60\\)\r\nSELECT 1 FROM dual$")))
            << "the rest stays in the field: " << out;
        out = console(kSingleStatement, u"SELECT dbwkeyi FROM dbw WHERE dbwkeyi = 0");
        EXPECT_EQ(out.rfind("SELECT dbwkeyi FROM dbw WHERE dbwkeyi = 0;\r\n\r\n0 rows are selected\r\n\r\n", 0), 0u)
            << "no row, so no column names: " << out;
        out = console(kSingleStatement, u"DESC dbw");
        EXPECT_EQ(out.rfind("DESC dbw;\r\n\r\nDBWKEYI\tNUMBER(10)\r\nDBWPRIR\tNUMBER(8,2)\r\nDBWBEZC\tCHAR(40)\r\n"
                            "DBWDATD\tDATATIME\r\nDBWBLOB\tBLOB\r\n\r\n",
                            0),
                  0u)
            << out;
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error so far";
        std::string shown;
        host->ScriptDo([&](IWindow *dialog) {
            shown = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, view_dlg_error::kMessageText));
            hostsim::user::Click(dialog, 0x602);
        });
        out = console(kBatchStatements,
                      u"UPDATE dbw SET dbwbezc = 'Seen' WHERE dbwkeyi = 2; SELECT nothing FROM nowhere; "
                      u"UPDATE dbw SET dbwbezc = 'Lost' WHERE dbwkeyi = 1;");
        EXPECT_TRUE(std::regex_match(out, std::regex("UPDATE dbw SET dbwbezc = 'Seen' WHERE dbwkeyi = 2;\r\n\r\n1 row "
                                                     "is updated\r\n\r\nSELECT nothing FROM nowhere;\r\n\r\n"
                                                     "Error: [1-9][0-9]*")))
            << "no time after the error: " << out;
        EXPECT_NE(shown.find("invalid SQL statement"), std::string::npos) << "the code is shown: " << shown;
        out = console(kSingleStatement, u"SELECT dbwbezc FROM dbw ORDER BY dbwkeyi");
        EXPECT_NE(out.find("DBWBEZC\t\r\nPacked\t\r\nSeen\t\r\n2 rows are selected"), std::string::npos)
            << "the run ended at the failing statement: " << out;
        out = console(kSingleStatement, u"UPDATE dbw SET dbwbezc = 'Raw' WHERE dbwkeyi = 2");
        EXPECT_NE(out.find("1 row is updated"), std::string::npos) << out;

        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kScriptCategory));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kConsoleOptions, kScriptOutput));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kConsoleOptions, kScriptInput));
        EXPECT_EQ(DebugText(kDebugOutput), "$(result)=0;") << "the stored script";
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput, u"$(result)=6*7;"));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        out = DebugText(kDebugOutput);
        EXPECT_EQ(out.rfind("$(result)=6*7;\r\n\r\n", 0), 0u) << out;
        EXPECT_EQ(out.substr(out.size() - 6), "\r\n\r\n42") << out;
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kConsoleOptions, kScriptInput));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput, u"$(other)=2;"));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        out = DebugText(kDebugOutput);
        EXPECT_NE(out.find("\r\nError: 458908"), std::string::npos) << out;
        EXPECT_TRUE(host->TakeAlerts().empty()) << "the script's error is in the field only";
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kConsoleOptions, kScriptInput));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput, u"$(result)=0;"));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
    }
    {
        // The script console's error: the code, then the detail that the error handler keeps for
        // it (here the executor's expression); the default script is stored again afterwards.
        constexpr WidgetID kConsoleOptions = 0xAD5F5;
        constexpr int32_t kScriptInput = 1;
        const auto run = [&](const std::u16string &script) {
            EXPECT_TRUE(host->ChooseInPanel(kDebugPalette, kConsoleOptions, kScriptInput));
            host->RunIdle(kIdleStep);
            EXPECT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput, script));
            EXPECT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            return DebugText(kDebugOutput);
        };
        const std::string out = run(u"$(result)=$(other);");
        const std::string tail = "\r\n\r\nError: 458908\r\nexpression 'other'";
        ASSERT_GE(out.size(), tail.size()) << out;
        EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << out;
        EXPECT_TRUE(host->TakeAlerts().empty()) << "in the field only";
        run(u"$(result)=0;");
    }
    // "Web services": the server's test service answers "getBoolean" (a failing call would be shown).
    constexpr int32_t kWebServicesCategory = 5;
    ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kWebServicesCategory));
    s_standin->TakeSoapCalls();
    ASSERT_TRUE(host->ClickInPanel(kDebugPalette, 0xAD5F0));
    host->RunIdle(kIdleStep);
    const std::vector<std::string> soap = s_standin->TakeSoapCalls();
    EXPECT_EQ(std::count_if(soap.begin(), soap.end(),
                            [](const std::string &call) { return call.rfind("TestService.getBoolean(", 0) == 0; }),
              1)
        << soap.size() << " calls";
    EXPECT_TRUE(host->TakeAlerts().empty()) << "the test service answered";
    {
        // "Send e-mail", put: the test mail to the chosen user reaches the server's sink with the
        // administrator's own address as sender and the output field as its text. A server that
        // refuses the session gives the palette's error box, not a mail reported sent.
        constexpr WidgetID kDebugOptions = 0xAD5F5, kErrorText = 0xAD516, kErrorOk = 0x602;
        constexpr int32_t kMailCategory = 13;
        ASSERT_GT(s_standin.SmtpPort(), 0);
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kMailCategory));
        // The users with an address, each shown with it.
        InterfacePtr<IStringListControlData> users(host->PanelWidget(kDebugPalette, kDebugOptions),
                                                   IStringListControlData::kDefaultIID);
        ASSERT_TRUE(users);
        int32_t recipient = 0;
        for (int32_t entry = 1; recipient == 0 && entry < users->Length(); ++entry)
            if (users->GetString(entry).GetUTF16() == u"RPDOE [jane.doe@example.test]")
                recipient = entry;
        ASSERT_GT(recipient, 0) << "the users with an address are offered";
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, recipient));
        const size_t before = s_standin.Mails().size();
        ASSERT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput, u"Sent from the debug palette."));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "no error box";
        const std::vector<std::string> mails = s_standin.Mails();
        ASSERT_EQ(mails.size(), before + 1);
        const std::string &mail = mails.back();
        EXPECT_NE(mail.find("Subject: PalDebug: test mail."), std::string::npos) << mail;
        EXPECT_NE(mail.find("jane.doe@example.test"), std::string::npos) << mail;
        EXPECT_NE(mail.find("Sent from the debug palette."), std::string::npos) << mail;
        const std::string transcript = s_standin->Control("smtp transcript");
        EXPECT_NE(transcript.rfind("C: MAIL FROM: <admin@example.test>"), std::string::npos) << transcript;
        EXPECT_NE(transcript.rfind("C: RCPT TO: <jane.doe@example.test>"), std::string::npos) << transcript;
        std::string shownError;
        host->ScriptDo([&shownError](IWindow *dialog) {
            shownError = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kErrorText));
            hostsim::user::Click(dialog, kErrorOk);
        });
        ASSERT_EQ(s_standin->Control("smtp set greeting=421"), "ok\n");
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the error box";
        EXPECT_NE(shownError.find("Cannot connect to the SMTP-server."), std::string::npos) << shownError;
        EXPECT_EQ(s_standin.Mails().size(), before + 1) << "nothing sent";
        ASSERT_EQ(s_standin->Control("smtp set greeting="), "ok\n");
        EXPECT_TRUE(host->TakeAlerts().empty());
    }
    {
        // "Execute unit test", put: the first run asks for the folder of the InsertAt test's story
        // files, here a copy of the shipped ones; on them every test succeeds. The folder is kept:
        // an expected story changed in it fails that comparison with its number.
        constexpr int32_t kUnitTestCategory = 12;
        const auto report = [](const char *insertAt) {
            std::string text;
            for (const char *test :
                 {"IxTabObjUnitCase::IxTabObjUnitCase_AddRow", "IxTabObjUnitCase::IxTabObjUnitCase_AddCol",
                  "IxStoryUnitCase::IxStoryUnitCase_IsEmpty", "IxStoryUnitCase::IxStoryUnitCase_GetLength",
                  "IxStoryUnitCase::IxStoryUnitCase_SetCharStyleName",
                  "IxStoryUnitCase::IxStoryUnitCase_SetParaStyleName", "IxStoryUnitCase::IxStoryUnitCase_InsertAt",
                  "IxStoryUnitCase::IxStoryUnitCase_SetMark", "IxStoryUnitCase::IxStoryUnitCase_ReplaceStory",
                  "IxStoryUnitCase::IxStoryUnitCase_InsertStory"})
                text += std::string(test) +
                        (std::string(test).find("_InsertAt") != std::string::npos ? insertAt : "::Success") + "\r\n";
            return text;
        };
        const std::string files = folder.Local("unit-test-files");
        std::filesystem::create_directories(files);
        for (const char *name :
             {"testfile01.xml", "testfile02.xml", "testfile03.xml", "testfile04.xml", "testfile05.xml"})
            std::filesystem::copy_file(std::string(VESK_SOURCE_DIR) + "/data/debug/" + name, files + "/" + name);
        host->AnswerFolderChooser(files);
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUnitTestCategory));
        ASSERT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput, u"replaced by the report"));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(DebugText(kDebugOutput), report("::Success"));
        // The text of testfile04's expected story stays; "XY" in the bold run is no longer the
        // inserted story's own style.
        std::string expected;
        {
            std::ifstream in(files + "/testfile04.xml", std::ios::binary);
            expected.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        const std::string own = "<aic:cstyle name=\"Em\"/>XY";
        const size_t at = expected.find(own);
        ASSERT_NE(at, std::string::npos) << expected;
        expected.replace(at, own.size(), "XY");
        std::ofstream(files + "/testfile04.xml", std::ios::binary | std::ios::trunc) << expected;
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(DebugText(kDebugOutput), report("::Failed::2")) << "not asked again: the folder is kept";
        EXPECT_TRUE(host->TakeAlerts().empty()) << "failures go into the report only";
    }
    // The permission switches listed with their states.
    ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kSwitchCategory));
    host->RunIdle(kIdleStep);
    rows = DebugText(kDebugOutput);
    EXPECT_EQ(rows.rfind("May select\tactive", 0), 0u) << rows;
    // The plug-in's handlers, every one active.
    ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kHandlerCategory));
    host->RunIdle(kIdleStep);
    rows = DebugText(kDebugOutput);
    EXPECT_FALSE(rows.empty());
    EXPECT_EQ(rows.find("disabled"), std::string::npos) << rows;
    EXPECT_EQ(rows.rfind("InActionComponent\tactive", 0), 0u) << rows;
    EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
    {
        // The put button toggles the chosen handler (the first after "<All>"): off, then on again,
        // so that every handler is active after this block.
        constexpr WidgetID kDebugOptions = 0xAD5F5;
        constexpr int32_t kFirstHandler = 1;
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kFirstHandler));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        std::string handlers = DebugText(kDebugOutput);
        EXPECT_EQ(handlers.rfind("InActionComponent\tdisabled\r\n", 0), 0u) << handlers;
        EXPECT_EQ(handlers.find("disabled", handlers.find("disabled") + 1), std::string::npos) << "that one only";
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        handlers = DebugText(kDebugOutput);
        EXPECT_EQ(handlers.rfind("InActionComponent\tactive\r\n", 0), 0u) << handlers;
        EXPECT_EQ(handlers.find("disabled"), std::string::npos) << handlers;
        EXPECT_TRUE(host->TakeAlerts().empty()) << "a service is switched without a question";
    }

    // Beside the debug palette the administrator's settings dialog has the Configuration tab.
    std::vector<std::u16string> titles;
    host->ScriptDo([&](IWindow *window) {
        titles = hostsim::user::DrawnTexts(window, 0xAD591);
        hostsim::user::Click(window, 0x603);
    });
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Configuration...")) << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(titles, (std::vector<std::u16string>{u"General", u"Folder", u"Asset", u"Highlight", u"Components",
                                                  u"Change notification", u"Configuration", u"Configuration"}))
        << "the list's column title, then the tabs";

    // Started with the editor's set in force, the perspectives dialog shows its dot. Cancel.
    std::vector<std::u16string> sets;
    host->ScriptDo([&](IWindow *window) {
        sets = hostsim::user::DrawnTexts(window, 0xAD5C4);
        hostsim::user::Click(window, 0x603);
    });
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Configuration of perspectives..."))
        << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u);
    const std::u16string dot(1, u'\u25CF');
    EXPECT_EQ(std::count(sets.begin(), sets.end(), dot), 1) << Joined(sets);
    const auto editorSet = std::find(sets.begin(), sets.end(), u"Editor palettes");
    ASSERT_TRUE(editorSet != sets.begin() && editorSet != sets.end()) << Joined(sets);
    EXPECT_EQ(*(editorSet - 1), dot) << "the dot in the row of the set in force";

    // "Debug batch process..." opens the batch chooser with its job settings; Cancel starts
    // nothing.
    bool chooser = false;
    host->ScriptDo([&](IWindow *window) {
        chooser = hostsim::user::Find(window, 0x602) && hostsim::user::Find(window, 709999);
        hostsim::user::Click(window, 0x603);
    });
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Debug batch process..."))
        << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the chooser was shown";
    EXPECT_TRUE(chooser);
    EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
    EXPECT_EQ(host->FrontDocument(), nullptr) << "nothing opened";

    ASSERT_NO_FATAL_FAILURE(StoreCover());
    // The debug batch on the flyer's three documents, their files on the file server. With the
    // translation import as job type each becomes a queue row, its translation file (kind 12)
    // first put on the file server from the document's file; with no job type they are opened,
    // saved and closed in turn, nothing while the host is busy.
    const std::string store = s_standin.Folder() + "/store/";
    // The store is the program's: the cover's versions that the batch saves go again at the end.
    struct StoredOnlyHere {
        std::string store, coverKept;
        explicit StoredOnlyHere(const std::string &storeFolder, const std::string &keptFolder)
            : store(storeFolder), coverKept(keptFolder) {
            std::filesystem::copy(store + "doc/24000600", coverKept, std::filesystem::copy_options::recursive);
        }
        ~StoredOnlyHere() {
            for (const char *file : {"doc/24000650", "doc/24000651", "tdoiex/24000600", "tdoiex/24000650",
                                     "tdoiex/24000651"})
                std::filesystem::remove_all(store + file);
            std::filesystem::remove_all(store + "doc/24000600");
            std::filesystem::rename(coverKept, store + "doc/24000600");
        }
    } storedOnlyHere{store, folder.Local("cover-kept")};
    // The inside and back pages with the cover's template, working plan and status, their workflow
    // objects known to the job server as well.
    testsupport::RunSql(m_database, std::string(palettedemo::kFlyerPageFiles) +
                                        "UPDATE dva SET dvavgbkeyi = 16500050 WHERE dvakeyi IN (24000201, 24000202);"
                                        "UPDATE wob SET wobstakeys = 2400 WHERE wobkeyi IN (24000300, 24000302);");
    const std::string serverDatabase = s_standin.Folder() + "/users.db";
    // The server's database is the suite's: an earlier test may have left the row there.
    struct ServerRowOnlyHere {
        std::string database;
        bool added = false;
        ~ServerRowOnlyHere() {
            if (added)
                testsupport::RunSql(database, "DELETE FROM wob WHERE wobkeyi = 24000302;");
        }
    } serverRowOnlyHere{serverDatabase};
    if (testsupport::QueryText(serverDatabase, "SELECT COUNT(*) FROM wob WHERE wobkeyi = 24000302") == "0") {
        testsupport::RunSql(serverDatabase,
                            "INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, "
                            "wobvarkeyi) VALUES (24000302, 7100104, 2400, 0, 24000102, 150, 24000011);");
        serverRowOnlyHere.added = true;
    }
    for (const auto &[name, document, layout, file] : {std::tuple{"Inside pages", 24000101, 24000201, 24000650},
                                                       std::tuple{"Back pages", 24000102, 24000202, 24000651}}) {
        IDataBase *built = host->NewDocument(name);
        ASSERT_NE(built, nullptr);
        plugintest::AddDocumentRecord(
            built, plugintest::Record(20).Int(document).Int(layout).Int(file).Int(24000011).Short(1));
        std::filesystem::create_directories(store + "doc/" + std::to_string(file));
        ASSERT_TRUE(host->SaveACopy(built, store + "doc/" + std::to_string(file) + "/v1"));
        host->CloseDocument(built);
    }
    constexpr WidgetID kBatchTabs = 710006, kBatchChosen = 709909, kJobType = 0xAD5E1;
    const auto runBatch = [&](int32_t jobType, std::vector<std::u16string> &chosen) {
        host->ScriptDo([&, jobType](IWindow *window) {
            const plugintest::FlyerDrag flyer = plugintest::DragFlyerOntoChosenList(window);
            chosen = hostsim::user::DrawnTexts(window->GetDialogPanel(), kBatchChosen);
            hostsim::user::SelectTab(window, kBatchTabs, 1);
            hostsim::user::Choose(window, kJobType, jobType);
            hostsim::user::Click(window, 0x602);
        });
        host->RebuildMenus();
        ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Debug batch process..."))
            << host->ListMenuBar();
    };
    std::vector<std::u16string> chosen;
    // "Import translation" is the eighth job type offered.
    ASSERT_NO_FATAL_FAILURE(runBatch(7, chosen));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    std::string batchAlerts;
    for (const hostsim::AlertRecord &alert : host->TakeAlerts())
        batchAlerts += alert.text + " | ";
    EXPECT_EQ(batchAlerts, "");
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT GROUP_CONCAT(aqujobs || '/' || aqulf1i || '/' || aqulf2i || "
                                                 "'/' || aqutf1c, ' ') FROM (SELECT * FROM aqu ORDER BY aqulf1i)"),
              "25/24000200/24000011/ADMIN 25/24000201/24000011/ADMIN 25/24000202/24000011/ADMIN")
        << Joined(chosen);
    for (const char *file : {"24000600", "24000650", "24000651"})
        EXPECT_TRUE(std::filesystem::exists(store + "tdoiex/" + file)) << file;
    EXPECT_EQ(host->FrontDocument(), nullptr) << "nothing opened";
    // No job type: while the host is busy the batch opens nothing; then each document is opened,
    // saved and closed in turn, the cover and the inside pages warning of their open corrections.
    const auto versions = [&] {
        return testsupport::QueryText(m_database, "SELECT GROUP_CONCAT(dvfkeyi || ':' || dvfvnrs, ' ') FROM (SELECT * "
                                                  "FROM dvf WHERE dvfkeyi IN (24000600, 24000650, 24000651) ORDER BY "
                                                  "dvfkeyi)");
    };
    const std::string versionsBefore = versions();
    plugintest::PostedMessageLog cycle;
    ASSERT_TRUE(cycle.Watching());
    const auto steps = [&] {
        std::vector<int32_t> out;
        for (int32_t id : cycle.Ids())
            if (id == 1099 || id == 1100 || id == 1101)
                out.push_back(id);
        return out;
    };
    auto &pump = hostsim::IdlePump::Get();
    const uint32_t flags = pump.GetApplicationFlags();
    ASSERT_NO_FATAL_FAILURE(runBatch(0, chosen));
    pump.SetApplicationFlags(flags | kAppFlagBusy);
    for (int i = 0; i < 3; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->FrontDocument(), nullptr) << "the busy host gets nothing opened";
    EXPECT_EQ(steps(), std::vector<int32_t>{1099}) << "only the first step asked for";
    std::vector<std::string> batchWarned;
    plugintest::AnswerUnfinishedCorrections(*host, batchWarned);
    plugintest::AnswerUnfinishedCorrections(*host, batchWarned);
    pump.SetApplicationFlags(flags);
    for (int i = 0; i < 20; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    batchAlerts.clear();
    for (const hostsim::AlertRecord &alert : host->TakeAlerts())
        batchAlerts += alert.text + " | ";
    EXPECT_EQ(batchAlerts, "");
    EXPECT_EQ(batchWarned, (std::vector<std::string>(2, plugintest::kUnfinishedCorrections)));
    EXPECT_EQ(steps(), (std::vector<int32_t>{1099, 1100, 1101, 1099, 1100, 1101, 1099, 1100, 1101}));
    EXPECT_EQ(host->FrontDocument(), nullptr) << "each closed again";
    EXPECT_EQ(versionsBefore, "24000600:2 24000650:1 24000651:1");
    EXPECT_EQ(versions(), "24000600:4 24000650:3 24000651:3") << "each saved back to the file server";

    std::vector<std::string> warned;
    plugintest::AnswerUnfinishedCorrections(*host, warned);
    const std::string alerts = OpenChosen();
    IDataBase *opened = host->FrontDocument();
    ASSERT_NE(opened, nullptr) << "the cover did not open: " << alerts;
    EXPECT_EQ(warned, std::vector<std::string>{plugintest::kUnfinishedCorrections});
    constexpr WidgetID kStatusPopup = 0xAD515;
    std::vector<std::u16string> offered;
    bool chose = false;
    host->ScriptDo([&](IWindow *window) {
        IControlView *panel = window->GetDialogPanel();
        InterfacePtr<IPanelControlData> controls(panel, IPanelControlData::kDefaultIID);
        InterfacePtr<IStringListControlData> items(controls ? controls->FindWidget(kStatusPopup, 9999) : nullptr,
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            offered.push_back(items->GetString(i).GetUTF16());
        chose = hostsim::user::Choose(window, kStatusPopup, 2);
        hostsim::user::PressDefault(window);
    });
    // The note that the rights follow at the save, with its OK.
    bool noted = false;
    host->ScriptDo([&noted](IWindow *window) {
        noted = true;
        hostsim::user::PressDefault(window);
    });
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Document status..."))
        << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the status dialog and its note";
    EXPECT_EQ(offered, (std::vector<std::u16string>{u"Palette draft", u"Palette check", u"Palette printed"}));
    EXPECT_TRUE(chose);
    EXPECT_TRUE(noted);
    EXPECT_TRUE(host->IsModified(opened)) << "the changed status is saved with the document";
    EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";

    // The debug palette's document utilities: "Save document" saves the cover, "Set dirty" marks
    // it modified again.
    constexpr WidgetID kDebugOptions = 0xAD5F5, kDebugItems = 0xAD5F6;
    constexpr int32_t kUtilityCategory = 8, kDocUtilities = 6, kSetDirty = 2, kSaveDocument = 3;
    ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
    ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kDocUtilities));
    ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kSaveDocument));
    ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(host->IsModified(opened)) << "saved";
    ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kSetDirty));
    ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(host->IsModified(opened)) << "marked modified";
    EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";

    // The right is asked again before each writing action. The roles lose the global right in
    // the database and the cover's save reloads the user's rights, as it always does: the SQL
    // console's update is then refused with its code and changes nothing, and so is a second
    // save. With the roles as they were, the host's save reloads the right and the console runs.
    {
        const std::string roleSql = "SELECT GROUP_CONCAT(rolkeyi || ':' || rolreci, ' ') FROM (SELECT * FROM rol "
                                    "ORDER BY rolkeyi)";
        const std::string roles = testsupport::QueryText(m_database, roleSql);
        ASSERT_FALSE(roles.empty());
        const std::string nameSql = "SELECT stabezc FROM sta WHERE stakeys = 2398";
        // The global right is bit 2 or 4 of the first rights word.
        testsupport::RunSql(m_database, "UPDATE rol SET rolreci = rolreci & ~6;");
        // The message box's text, and its OK.
        const auto shown = [&](std::string &text) {
            host->ScriptDo([&text](IWindow *dialog) {
                text = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, 0xAD516));
                hostsim::user::PressDefault(dialog);
            });
        };
        // The save notes the cover's changed status first, with its OK.
        std::string note;
        host->ScriptDo([&note](IWindow *dialog) {
            note = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, view_dlg_error::kMessageText));
            hostsim::user::PressDefault(dialog);
        });
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kSaveDocument));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the note";
        EXPECT_EQ(note, "The document status was changed while you worked with it. Your permissions may have changed.");
        EXPECT_FALSE(host->IsModified(opened)) << "saved while the right was held";
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        std::string refusal;
        const auto refused = [&](const std::string &what) {
            EXPECT_EQ(host->CountScriptSteps(), 0u) << what;
            EXPECT_EQ(refusal, "You do not have permission to carry out this function.") << what;
            refusal.clear();
        };
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kSqlCategory));
        const std::u16string update = u"UPDATE sta SET stabezc = 'Refused' WHERE stakeys = 2398";
        ASSERT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput, update));
        shown(refusal);
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        refused("the console");
        EXPECT_EQ(testsupport::QueryText(m_database, nameSql), "Palette draft") << "nothing written";
        EXPECT_EQ(DebugText(kDebugOutput), psys::Utf16ToUtf8(update)) << "the statement kept";
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kDocUtilities));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kSetDirty));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kSaveDocument));
        shown(refusal);
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        refused("the save");
        EXPECT_TRUE(host->IsModified(opened)) << "not saved";
        // The roles as they were; the host's own save reloads the rights.
        std::string restore;
        std::istringstream pairs(roles);
        for (std::string pair; pairs >> pair;)
            restore += "UPDATE rol SET rolreci = " + pair.substr(pair.find(':') + 1) +
                       " WHERE rolkeyi = " + pair.substr(0, pair.find(':')) + ";";
        testsupport::RunSql(m_database, restore);
        ASSERT_EQ(testsupport::QueryText(m_database, roleSql), roles);
        ASSERT_TRUE(host->Save(opened));
        host->RunIdle(kIdleStep);
        EXPECT_FALSE(host->IsModified(opened));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kSqlCategory));
        ASSERT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput, psys::Utf8ToUtf16(nameSql)));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        EXPECT_NE(DebugText(kDebugOutput).find("Palette draft\t"), std::string::npos) << DebugText(kDebugOutput);
        EXPECT_TRUE(host->TakeAlerts().empty()) << "the right back";
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kDocUtilities));
    }

    // The page utilities on the cover: its page range; two pages named after its last added as
    // a section of their own, the range read back; the current page's record.
    {
        constexpr WidgetID kDebugGet = 0xAD5F0;
        constexpr int32_t kPageUtilities = 2, kGetPageRange = 0, kAddPageRange = 2, kGetPageData = 3;
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kPageUtilities));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kGetPageRange));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
        host->RunIdle(kIdleStep);
        std::smatch range;
        const std::string before = DebugText(kDebugOutput);
        ASSERT_TRUE(std::regex_match(before, range, std::regex("Document start: (-?\\d+), end: (-?\\d+)"))) << before;
        const int first = std::stoi(range[1]), last = std::stoi(range[2]);
        const auto pageCount = [&] {
            size_t count = 0;
            for (const UID spread : host->Spreads(opened))
                count += host->Pages(opened, spread).size();
            return count;
        };
        const size_t pages = pageCount();
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kAddPageRange));
        ASSERT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput,
                                      u"start: " + psys::Utf8ToUtf16(std::to_string(last + 1)) + u", end: " +
                                          psys::Utf8ToUtf16(std::to_string(last + 2))));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(DebugText(kDebugOutput),
                  "Document start: " + std::to_string(first) + ", end: " + std::to_string(last + 2));
        EXPECT_EQ(pageCount(), pages + 2);
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kGetPageData));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
        host->RunIdle(kIdleStep);
        const std::string record = DebugText(kDebugOutput);
        EXPECT_TRUE(std::regex_match(record, std::regex("PagePos: \\d+, PageIndex: \\d+, PageNum: -?\\d+, "
                                                        "PageSectionNum: -?\\d+, SpreadIndex: \\d+")))
            << record;
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
    }

    // The dumps of the opened cover: its document slug, and the rights of its document and job
    // sections, which need the cover's database document.
    constexpr int32_t kSlugCategory = 21, kRightsCategory = 25;
    ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kSlugCategory));
    host->RunIdle(kIdleStep);
    rows = DebugText(kDebugOutput);
    EXPECT_EQ(rows.rfind("DokSlug slug found: DokKey=", 0), 0u) << rows;
    ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kRightsCategory));
    host->RunIdle(kIdleStep);
    rows = DebugText(kDebugOutput);
    // The whole text for the administrator, who holds every bit. The cover is in "Palette
    // printed": its word 0x100, and 0x78 that a status without roles of its own gets on top. So
    // no text or image content, no correction and no restricted placeholder update, while the
    // layout, element and document rights hold. The image section asks with every flag set,
    // the lock among them, which refuses check-in, check-out and delete. No current component,
    // correction or product: no lines of theirs.
    {
        const std::string images = "ImageRightsMgr::MayAdminImages() : Perm = Yes\r\n"
                                   "ImageRightsMgr::MayAddImageVariant() : Perm = Yes\r\n"
                                   "ImageRightsMgr::MayCheckinImage() : Perm = No\r\n"
                                   "ImageRightsMgr::MayCheckoutImage() : Perm = No\r\n"
                                   "ImageRightsMgr::MayCopyImage() : Perm = Yes\r\n"
                                   "ImageRightsMgr::MayDeleteImage() : Perm = No\r\n"
                                   "ImageRightsMgr::MayEditImage() : Perm = Yes\r\n"
                                   "ImageRightsMgr::MayEditImagePriv() : Perm = Yes\r\n"
                                   "ImageRightsMgr::MayExportImage() : Perm = Yes\r\n"
                                   "ImageRightsMgr::MayImportImage() : Perm = Yes\r\n"
                                   "ImageRightsMgr::MaySeeAllImages() : Perm = Yes\r\n"
                                   "ImageRightsMgr::MayUpdateImage() : Perm = Yes\r\n"
                                   "ImageRightsMgr::MayUseProtectedImageType() : Perm = Yes\r\n"
                                   "\r\n";
        EXPECT_EQ(rows, images +
                            "ICorrectionRightsMgr::MayCreateCorrection() : Perm = No, GlobalPerm = No\r\n"
                            "\r\n"
                            "IDocumentRightsMgr::MayAccessAllDocuments() : Perm = Yes, GlobalPerm = Yes\r\n"
                            "IDocumentRightsMgr::MayCreateDocument() : Perm = Yes\r\n"
                            "IDocumentRightsMgr::MayEditDocumentFields() : Perm = Yes, GlobalPerm = Yes\r\n"
                            "IDocumentRightsMgr::MayRestrictedUpdatePlaceHolders() : Perm = No, GlobalPerm = No\r\n"
                            "IDocumentRightsMgr::MayRestrictedUpdatePlaceHolders2() : Perm = No, GlobalPerm = No\r\n"
                            "IDocumentRightsMgr::MaySaveLocalDoc() : Perm = Yes, GlobalPerm = Yes\r\n"
                            "IDocumentRightsMgr::MaySaveDvaDocToServer() : Perm = Yes\r\n"
                            "IDocumentRightsMgr::MayUpdatePlaceHolders() : Perm = Yes, GlobalPerm = Yes\r\n"
                            "\r\n"
                            "IElementRightsMgr::MayCreateElement() : Perm = Yes, GlobalPerm = Yes\r\n"
                            "IElementRightsMgr::MayEditElement() : Priv = False, Perm = Yes, GlobalPerm = Yes\r\n"
                            "IElementRightsMgr::MayApplyEleLayout() : Perm = Yes, GlobalPerm = Yes\r\n"
                            "IElementRightsMgr::MayApplyEleLayout() : Perm = Yes\r\n"
                            "\r\n"
                            "IJobRightsMgr::MaySeeAllJobs() : Perm = Yes\r\n"
                            "IRightsMgr::MayEditAllJobs() : Perm = Yes\r\n"
                            "IJobRightsMgr::MayCreateWorkPlan() : Perm = Yes\r\n"
                            "IJobRightsMgr::MayChangeDocStatus() : Perm = Yes\r\n"
                            "\r\n"
                            "IRightsMgr::IsKatInWork() : Perm = Yes\r\n"
                            "IRightsMgr::IsKtyInWork() : Perm = Yes\r\n"
                            "IRightsMgr::MaySeeCatalogsInPlanning() : Perm = Yes\r\n"
                            "IRightsMgr::MaySeeDoneCatalogs() : Perm = Yes\r\n"
                            "IRightsMgr::MaySeeClosedCatalogs() : Perm = Yes\r\n"
                            "\r\n")
            << rows;
        // "Components": the component section, then the images.
        constexpr int32_t kComponentRights = 1;
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kComponentRights));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(DebugText(kDebugOutput),
                  "IComponentRightsMgr::MayModifyTextContent() : Perm = No, GlobalPerm = No\r\n"
                  "IComponentRightsMgr::MayModifyImageContent() : Perm = No, GlobalPerm = No\r\n"
                  "IComponentRightsMgr::MayModifyAnyContent() : Perm = No, GlobalPerm = No\r\n"
                  "IComponentRightsMgr::MayModifyCompLayout() : Perm = Yes, GlobalPerm = Yes\r\n"
                  "IComponentRightsMgr::MayModifyTextCompLayout() : Perm = Yes, GlobalPerm = Yes\r\n"
                  "IComponentRightsMgr::MaySaveCompLayout() : Perm = Yes, GlobalPerm = Yes\r\n"
                  "IComponentRightsMgr::MayUserModifyCompContentOnly() : Perm = No, GlobalPerm = No\r\n"
                  "IComponentRightsMgr::MayPlaceComponents() : Perm = Yes, GlobalPerm = Yes\r\n"
                  "IComponentRightsMgr::MayCreateComponent() : Perm = Yes, GlobalPerm = Yes\r\n"
                  "IComponentRightsMgr::MayModifyCompLayout() : Perm = Yes\r\n"
                  "IComponentRightsMgr::MayUserModifyCompContentOnly() : Perm = No\r\n"
                  "\r\n" +
                      images);
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, 0));
    }
    EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";

    // "Component z-order" on the cover: its database document's components in its variant files,
    // of which the demo's cover pages have none; the list replaces the field's text.
    constexpr int32_t kZOrderCategory = 29;
    ASSERT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput, u"old"));
    ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kZOrderCategory));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(DebugText(kDebugOutput), "");
    EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";

    // "Execute command" on the cover, which has its database document: the copy texts and then
    // all fields brought up to date by their commands, without an error.
    {
        constexpr int32_t kCommandCategory = 9, kUpdateCopyTexts = 10, kUpdateAllFields = 13;
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kCommandCategory));
        for (const int32_t option : {kUpdateCopyTexts, kUpdateAllFields}) {
            SCOPED_TRACE(option);
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, option));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u);
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
            EXPECT_EQ(host->FrontDocument(), opened);
        }
        // The save preparation runs on the cover and then tells the save's receivers at once.
        constexpr int32_t kSavePrepDoc = 1;
        plugintest::PostedMessageLog sent;
        ASSERT_TRUE(sent.Watching());
        ASSERT_GT(plugintest::PostedMessageLog::Subscribers(1005), 0);
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kSavePrepDoc));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(sent.CountSent(1005), 1);
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        EXPECT_EQ(host->FrontDocument(), opened);
    }

    // "SaveColorFields" on the opened document: a red placeholder of an article's name is its
    // document variant's one coloured placeholder, which replaces the rows there were.
    {
        constexpr int32_t kCommandCategory = 9, kSaveColorFields = 21, kArticle = 24000950;
        const std::string where = "FROM dpc WHERE dpcdvakeyi = 24000202 AND dpckavkeyi = 24000011";
        testsupport::RunSql(m_database, "INSERT INTO dpc (dpcdvakeyi, dpckavkeyi, dpcpltc, dpcplfc, dpcke1i, dpcke2i, "
                                        "dpcparc, dpccfgs) VALUES (24000202, 24000011, '9', 'A', 1, 2, '', 1)");
        const UID layer = host->LayerOf(opened);
        const UID frame = host->TextFrame(opened, layer, PMRect(60, 300, 260, 340));
        ASSERT_NE(frame, kInvalidUID);
        const UID story = host->StoryOf(opened, frame);
        ASSERT_TRUE(host->SetStoryText(opened, story, u"Name Teapot"));
        plugintest::MarkStory(opened, story, plugintest::Record(IxMarkType::PlhMark).Char('3').Char('A').Int(kArticle),
                              IxMarkType::PlhMark, 5, 6);
        const UID red = hostsim::Swatches::AddColor(opened, u"Palette red", 5, {1, 0, 0});
        ASSERT_NE(red, kInvalidUID);
        ASSERT_TRUE(host->ColourText(opened, story, 5, 11, red));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kCommandCategory));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kSaveColorFields));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(dpcpltc || dpcplfc || ':' || dpcke1i || ':' "
                                                     "|| dpcke2i || ':' || dpccfgs, ' ') " +
                                                         where),
                  "3A:24000950:0:1");
        EXPECT_TRUE(host->Delete(opened, {frame}));
        testsupport::RunSql(m_database, "DELETE " + where);
    }

    // "Execute command" on a copy-text box of the cover, made for this step, of the element the
    // database has on its first page: it shows the ripe copy's old text under a mark of
    // an older version, then the early copy, which the database numbers first.
    // "UpdateCompsOrderCmd" on the selected box puts the two into the database's order;
    // "UpdateCopyTextCompsCmd" brings the ripe copy's stored text in under its current version;
    // "UpdateAllFieldsCmd" fills a stale field of the element with what the database holds.
    {
        constexpr int32_t kCommandCategory = 9, kUpdateCopyTexts = 10, kUpdateCompsOrder = 11;
        constexpr int32_t kElement = 24000850, kBox = 24000851, kRipe = 24000852, kEarly = 24000853, kBase = 24000011;
        const std::u16string ripe = u"Sweet and ripe, picked this morning.",
                             early = u"Early harvest from the south slope.", stale = u"Stale ripe.";
        ASSERT_EQ(testsupport::QueryText(m_database, "SELECT count(*) FROM blo WHERE bloobjkeyi IN (24000852, "
                                                     "24000853) AND blotyps = 2 AND length(bloblob) > 0"),
                  "2");
        ASSERT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(komkeyi || ':' || komtyps, ' ') FROM kom "
                                                     "WHERE komprokeyi = 24000850 ORDER BY komkeyi"),
                  "24000851:4 24000852:1 24000853:1");
        const UID layer = host->LayerOf(opened);
        const UID frame = host->TextFrame(opened, layer, PMRect(300, 520, 500, 620));
        ASSERT_NE(frame, kInvalidUID);
        const UID story = host->StoryOf(opened, frame);
        ASSERT_TRUE(host->SetStoryText(opened, story, stale + early));
        plugintest::AddRecord(opened, frame,
                              plugintest::Record(21).Int(kBox).Int(kElement).Int(kBase).Int(0).Short(4).Short(1));
        plugintest::MarkStory(opened, story,
                              plugintest::Record(IxMarkType::KomMark).Int(kRipe).Int(kElement).Int(kBase).Short(1),
                              IxMarkType::KomMark, 0, int32_t(stale.size()));
        plugintest::MarkStory(opened, story,
                              plugintest::Record(IxMarkType::KomMark).Int(kEarly).Int(kElement).Int(kBase).Short(2),
                              IxMarkType::KomMark, int32_t(stale.size()), int32_t(early.size()));
        ASSERT_FALSE(HasFatalFailure());
        // Each mark's copy text and version, in the story's order.
        const auto marked = [&] {
            std::vector<std::pair<uint32_t, uint32_t>> out;
            for (const std::vector<uint8_t> &record : plugintest::StoryMarkRecords(opened, story, IxMarkType::KomMark))
                out.emplace_back(plugintest::RecordValue(record, 4, 4), plugintest::RecordValue(record, 16, 2));
            return out;
        };
        const auto text = [&] { return psys::Utf16ToUtf8(plugintest::StoryText(opened, story)); };
        const auto marks = [&] { return plugintest::StoryMarks(opened, story, IxMarkType::KomMark); };
        const auto ranges = [](const std::u16string &first, const std::u16string &second) {
            return std::vector<plugintest::Range>{{0, int32_t(first.size())},
                                                  {int32_t(first.size()), int32_t(first.size() + second.size())}};
        };
        ASSERT_TRUE(host->SelectItems(opened, {frame}));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kCommandCategory));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kUpdateCompsOrder));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        EXPECT_EQ(text(), psys::Utf16ToUtf8(early + stale));
        EXPECT_EQ(marks(), ranges(early, stale));
        EXPECT_EQ(marked(), (std::vector<std::pair<uint32_t, uint32_t>>{{kEarly, 2}, {kRipe, 1}}));

        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kUpdateCopyTexts));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        EXPECT_EQ(text(), psys::Utf16ToUtf8(early + ripe));
        EXPECT_EQ(marks(), ranges(early, ripe));
        EXPECT_EQ(marked(), (std::vector<std::pair<uint32_t, uint32_t>>{{kEarly, 2}, {kRipe, 2}}));
        EXPECT_EQ(host->FrontDocument(), opened);

        // "UpdateAllFieldsCmd": the element's name field in a frame of its ripe copy, over a stale
        // name before a full stop, gets the name the database holds.
        constexpr int32_t kUpdateAllFields = 13;
        const std::u16string label = u"Name: ", oldName = u"Old name";
        const UID named = host->TextFrame(opened, layer, PMRect(300, 640, 500, 680));
        ASSERT_NE(named, kInvalidUID);
        const UID nameStory = host->StoryOf(opened, named);
        ASSERT_TRUE(host->SetStoryText(opened, nameStory, label + oldName + u"."));
        plugintest::MarkStory(opened, nameStory,
                              plugintest::Record(IxMarkType::KomMark).Int(kRipe).Int(kElement).Int(kBase).Short(2),
                              IxMarkType::KomMark, 0, int32_t(label.size() + oldName.size()));
        plugintest::MarkStory(opened, nameStory, plugintest::Record(IxMarkType::PlhMark).Char('0').Char('C'),
                              IxMarkType::PlhMark, int32_t(label.size()), int32_t(oldName.size()));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(host->DeselectAll());
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kUpdateAllFields));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(opened, nameStory)), "Name: Palette copies.");
        EXPECT_EQ(plugintest::StoryMarks(opened, nameStory, IxMarkType::PlhMark),
                  (std::vector<plugintest::Range>{{6, 20}}));

        // The cover as it was: the frames go again.
        ASSERT_TRUE(host->Delete(opened, {frame, named}));
    }

    // "Execute command" on the cover with the element of the copy texts. "UpdateFieldsCmd" fills
    // the stale name field of the selected frame only; "ImportPlaceholders" leaves the element's
    // name as it is on the cover, whose translation the rights block. A selected frame carrying the
    // copy-text box makes it the one current component, which "UpdateCompCmd" updates and
    // "PutCompIntoDocCmd" places once more; a frame with the plain apple's logo record makes it
    // the one current logo variant, which "PutLogoIntoDocCmd" places. "LoadImageCmd" loads the
    // red kettle into a frame with its image record, as FPO or as the original; "LoadImagesCmd"
    // loads the document's images. The frames made go again.
    {
        constexpr WidgetID kCommandOptions = 0xAD5F5, kCommandItems = 0xAD5F6;
        constexpr int32_t kCommandCategory = 9, kPutCompIntoDoc = 3, kPutLogoIntoDoc = 4, kUpdateComp = 9,
                          kUpdateFields = 12, kLoadImages = 14, kLoadImage = 15, kImportPlaceholders = 24, kFpoItem = 1,
                          kOriginalItem = 2;
        constexpr int32_t kComponentSlug = 21, kLogoSlug = 25, kImageSlug = 1;
        constexpr int32_t kElement = 24000850, kBox = 24000851, kRipe = 24000852, kBase = 24000011;
        const UID layer = host->LayerOf(opened);
        (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kPageItemSelectionTool);
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kCommandCategory));
        const auto run = [&](int32_t option, std::initializer_list<UID> selected) {
            EXPECT_TRUE(selected.size() ? host->SelectItems(opened, selected) : host->DeselectAll());
            host->RunIdle(kIdleStep);
            EXPECT_TRUE(host->ChooseInPanel(kDebugPalette, kCommandOptions, option));
            EXPECT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            std::string alerts;
            for (const hostsim::AlertRecord &alert : host->TakeAlerts())
                alerts += alert.text + " | ";
            EXPECT_EQ(alerts, "") << option;
        };
        std::vector<UID> made;
        // A name field of the ripe copy in a new frame.
        const std::u16string label = u"Name: ";
        const auto nameFrame = [&](const std::u16string &name, double top) {
            const UID frame = host->TextFrame(opened, layer, PMRect(300, top, 500, top + 40));
            made.push_back(frame);
            const UID story = host->StoryOf(opened, frame);
            EXPECT_TRUE(host->SetStoryText(opened, story, label + name + u"."));
            plugintest::MarkStory(opened, story,
                                  plugintest::Record(IxMarkType::KomMark).Int(kRipe).Int(kElement).Int(kBase).Short(2),
                                  IxMarkType::KomMark, 0, int32_t(label.size() + name.size()));
            plugintest::MarkStory(opened, story, plugintest::Record(IxMarkType::PlhMark).Char('0').Char('C'),
                                  IxMarkType::PlhMark, int32_t(label.size()), int32_t(name.size()));
            return frame;
        };
        const auto text = [&](UID frame) {
            return psys::Utf16ToUtf8(host->StoryText(opened, host->StoryOf(opened, frame)));
        };
        const UID stale = nameFrame(u"Old name", 640), other = nameFrame(u"Other name", 700);
        ASSERT_FALSE(HasFatalFailure());
        run(kUpdateFields, {stale});
        EXPECT_EQ(text(stale), "Name: Palette copies.\r");
        EXPECT_EQ(text(other), "Name: Other name.\r") << "not selected";
        ASSERT_TRUE(host->Delete(opened, {stale, other}));
        made.clear();
        // "ImportPlaceholders" runs the fields module's import over the document's one name
        // field, which is writable with the context's placeholders taken back; the administrator
        // is not assigned the cover's catalogue variant, so its document rights block the
        // translation and the element keeps its name, which the field update shows again.
        {
            const UID typed = nameFrame(u"Imported name", 640);
            ASSERT_FALSE(HasFatalFailure());
            run(kImportPlaceholders, {});
            run(kUpdateFields, {typed});
            EXPECT_EQ(text(typed), "Name: Palette copies.\r");
            ASSERT_TRUE(host->Delete(opened, {typed}));
            made.clear();
        }

        // The page items carrying a record of the kind and key.
        const auto carrying = [&](int32_t kind, uint32_t key) {
            std::vector<UID> items;
            plugintest::ForEachPageItem(opened, [&](UID uid) {
                for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(opened, uid))
                    if (record.size() >= 8 && int32_t(plugintest::RecordValue(record, 0, 4)) == kind &&
                        plugintest::RecordValue(record, 4, 4) == key)
                        items.push_back(uid);
            });
            return items;
        };
        const UID boxed = host->TextFrame(opened, layer, PMRect(60, 400, 260, 460));
        made.push_back(boxed);
        plugintest::AddRecord(
            opened, boxed,
            plugintest::Record(kComponentSlug).Int(kBox).Int(kElement).Int(kBase).Int(0).Short(4).Short(1));
        ASSERT_EQ(carrying(kComponentSlug, kBox), std::vector<UID>{boxed});
        // The update puts the component's stored layout in place of the frame that showed it.
        run(kUpdateComp, {boxed});
        const std::vector<UID> updated = carrying(kComponentSlug, kBox);
        ASSERT_EQ(updated.size(), 1u);
        EXPECT_NE(updated[0], boxed);
        made.push_back(updated[0]);
        run(kPutCompIntoDoc, {updated[0]});
        const std::vector<UID> placed = carrying(kComponentSlug, kBox);
        EXPECT_EQ(placed.size(), 2u) << "placed once more";
        EXPECT_EQ(std::count(placed.begin(), placed.end(), updated[0]), 1);
        EXPECT_TRUE(host->Undo(opened));
        EXPECT_EQ(carrying(kComponentSlug, kBox), updated) << "one undo";

        const UID logo = host->TextFrame(opened, layer, PMRect(60, 480, 260, 540));
        made.push_back(logo);
        plugintest::AddRecord(opened, logo, plugintest::Record(kLogoSlug).Int(14800201).Int(14800102).Short(1));
        run(kPutLogoIntoDoc, {logo});
        EXPECT_EQ(carrying(kLogoSlug, 14800201).size(), 2u) << "the variant placed";
        EXPECT_TRUE(host->Undo(opened));
        EXPECT_EQ(carrying(kLogoSlug, 14800201), std::vector<UID>{logo}) << "one undo";

        const UID picture = host->Frame(opened, layer, PMRect(300, 400, 400, 460));
        made.push_back(picture);
        plugintest::AddRecord(opened, picture, plugintest::Record(kImageSlug).Int(16100001).Short(0).Short(2));
        const auto linked = [&] {
            const std::vector<UID> children = hostsim::HostLayout::GetChildren(opened, picture);
            return children.empty() ? std::string()
                                    : std::filesystem::path(hostsim::HostImages::GetLinkPath(opened, children.front()))
                                          .filename()
                                          .string();
        };
        ASSERT_EQ(linked(), "");
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kCommandOptions, kLoadImage));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kCommandItems, kFpoItem));
        run(kLoadImage, {picture});
        EXPECT_EQ(linked(), "fpo16100001v1.jpg");
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kCommandItems, kOriginalItem));
        run(kLoadImage, {picture});
        EXPECT_EQ(linked(), "hires16100001v2.jpg");
        // The whole document's images in the kind the frames ask for, the FPO.
        run(kLoadImages, {});
        EXPECT_EQ(linked(), "fpo16100001v1.jpg");
        for (const UID item : made)
            if (opened->IsValidUID(item))
                EXPECT_TRUE(host->Delete(opened, {item}));
    }

    // On the cover, whose database document the palette finds: "Geometry" shows the margins of
    // the frame's page (36 pt each in a new document); "Convert document placeholders" blanks a
    // test placeholder mark on a text frame; "OpenDocument" opens the inside pages by their keys.
    {
        constexpr WidgetID kDebugGet = 0xAD5F0, kDebugDelete = 0xAD5F2;
        constexpr int32_t kGeometryCategory = 6, kConvertPlaceholdersCategory = 2, kMarkCategory = 22,
                          kMarkUtilities = 5, kPlaceholderMarkItem = 1, kOpenDocumentCategory = 32;
        const UID layer = host->LayerOf(opened);
        const UID frame = host->TextFrame(opened, layer, PMRect(60, 80, 260, 140));
        ASSERT_NE(frame, kInvalidUID);
        const UID story = host->StoryOf(opened, frame);
        ASSERT_TRUE(host->SetStoryText(opened, story, u"Field text"));
        (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kPageItemSelectionTool);
        ASSERT_TRUE(host->SelectItems(opened, {frame}));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kGeometryCategory));
        host->RunIdle(kIdleStep);
        const std::string geometry = DebugText(kDebugOutput);
        const size_t margins = geometry.find("\r\n------- Page margin data: -------\r\nLeft:            \t");
        EXPECT_NE(margins, std::string::npos) << geometry;
        EXPECT_LT(margins, geometry.find("------- Box data: -------")) << geometry;
        EXPECT_NE(geometry.find("------- Page margin data: -------\r\nLeft:            \t36.000000\r\n"
                                "Top:         --->\t36.000000\r\nRight:           \t36.000000\r\n"
                                "Bottom:          \t36.000000\r\n\r\n------- Box data: -------"),
                  std::string::npos)
            << geometry;
        // The placeholder mark with its test values; the conversion leaves the text without it.
        const auto placeholders = [&] {
            (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kTool_1D303);
            EXPECT_TRUE(host->SelectItems(opened, {frame}));
            host->RunIdle(kIdleStep);
            EXPECT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kMarkCategory));
            const std::string dump = DebugText(kDebugOutput);
            (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kPageItemSelectionTool);
            const size_t at = dump.find("Placeholder mark found: \r\n");
            return at == std::string::npos ? std::string() : dump.substr(at, dump.find("\r\n", at + 26) - at);
        };
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kMarkUtilities));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kPlaceholderMarkItem));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        constexpr int32_t kPlaceholderStorage = 2;
        const std::vector<plugintest::Range> marked = plugintest::StoryMarks(opened, story, kPlaceholderStorage);
        ASSERT_EQ(marked.size(), 1u);
        const std::string range =
            "pos: " + std::to_string(marked[0].start) + ", length: " + std::to_string(marked[0].end - marked[0].start);
        EXPECT_EQ(placeholders(), "Placeholder mark found: \r\n" + range + ", FLDT_PEC");
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kConvertPlaceholdersCategory));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugDelete));
        host->RunIdle(kIdleStep);
        // The host takes an empty placeholder mark for none: the text no longer names a field.
        EXPECT_EQ(placeholders(), "") << "blanked";
        EXPECT_TRUE(plugintest::StoryMarks(opened, story, kPlaceholderStorage).empty());
        EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(opened, story)).substr(0, 10), "Field text");
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        // "OpenDocument": the inside pages by their document and variant keys, in their variant's
        // file; one key alone opens nothing.
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kOpenDocumentCategory));
        ASSERT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput, u"24000101"));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->FrontDocument(), opened) << "nothing opened";
        ASSERT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput, u"24000101/24000011"));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
        for (int i = 0; i < 6; ++i)
            host->RunIdle(kIdleStep);
        std::string openAlerts;
        for (const hostsim::AlertRecord &alert : host->TakeAlerts())
            openAlerts += alert.text + " | ";
        EXPECT_EQ(openAlerts, "");
        IDataBase *inside = nullptr;
        for (IDataBase *document : hostsim::HostDocuments::Get().GetDocuments())
            if (document != opened)
                inside = document;
        ASSERT_NE(inside, nullptr) << "the inside pages did not open";
        EXPECT_EQ(host->FrontDocument(), inside);
        EXPECT_NE(Slugs(inside).find("24000101 24000201 24000650 24000011 "), std::string::npos) << Slugs(inside);
        host->CloseDocument(inside);
        host->FrontDocument(opened);
        EXPECT_EQ(host->FrontDocument(), opened);
    }

    // "ShowHideLayres" on a plain document of three layers: "-(a,b)" hides the two named, a list
    // in brackets or without shows only its layers, a blank text changes nothing.
    {
        IDataBase *layered = host->NewDocument("Plain");
        ASSERT_NE(layered, nullptr);
        for (const char16_t *name : {u"Text", u"Pictures"})
            ASSERT_NE(hostsim::HostLayers::AddLayer(layered, name), kInvalidUID);
        ASSERT_EQ(host->FrontDocument(), layered);
        constexpr WidgetID kCommandOptions = 0xAD5F5;
        constexpr int32_t kCommandCategory = 9, kShowHideLayers = 22;
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kCommandCategory));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kCommandOptions, kShowHideLayers));
        using Names = std::vector<std::u16string>;
        const struct {
            const char16_t *text;
            Names shown;
        } cases[] = {
            {u" -(Text, Pictures) ", {u"Layer 1"}},
            {u"Pictures", {u"Pictures"}},
            {u"   ", {u"Pictures"}},
            {u"(Layer 1,Text)", {u"Layer 1", u"Text"}},
            {u"-(Pictures)", {u"Layer 1", u"Text"}},
            {u"Text,Pictures", {u"Text", u"Pictures"}},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(psys::Utf16ToUtf8(c.text));
            ASSERT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput, c.text));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(hostsim::HostLayers::GetShownNames(layered), c.shown);
        }
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        host->CloseDocument(layered);
        host->FrontDocument(opened);
        ASSERT_EQ(host->FrontDocument(), opened);
    }

    // The page utilities on a plain document of one page with a master spread: the range shown,
    // set from the numbers the field names (a text without "end: " changes nothing), a section
    // added on the first master; the current page's record shown and written back with another
    // spread. "Save document" on the document, which has no file yet, shows the save's code.
    {
        IDataBase *paged = host->NewDocument("Plain");
        ASSERT_NE(paged, nullptr);
        ASSERT_EQ(host->FrontDocument(), paged);
        const UID master = hostsim::HostViews::AddMasterSpread(paged, u"A-Master", 1);
        ASSERT_NE(master, kInvalidUID);
        constexpr WidgetID kDebugGet = 0xAD5F0;
        constexpr int32_t kUtilityCategory = 8, kPageUtilities = 2, kGetPageRange = 0, kSetPageRange = 1,
                          kAddPageRange = 2, kGetPageData = 3, kSetPageData = 4;
        const auto press = [&](int32_t item, WidgetID button, const char16_t *typed) {
            EXPECT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, item));
            if (typed)
                EXPECT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput, typed));
            EXPECT_TRUE(host->ClickInPanel(kDebugPalette, button));
            host->RunIdle(kIdleStep);
            return DebugText(kDebugOutput);
        };
        const auto pageCount = [&] {
            size_t count = 0;
            for (const UID spread : host->Spreads(paged))
                count += host->Pages(paged, spread).size();
            return count;
        };
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kPageUtilities));
        EXPECT_EQ(press(kGetPageRange, kDebugGet, nullptr), "Document start: 1, end: 1");
        EXPECT_EQ(press(kSetPageRange, kDebugPut, u"Document start: 3, end: 5"), "Document start: 3, end: 5");
        EXPECT_EQ(pageCount(), 3u);
        EXPECT_EQ(press(kSetPageRange, kDebugPut, u"start: 7"), "start: 7") << "the field keeps its text";
        EXPECT_EQ(press(kGetPageRange, kDebugGet, nullptr), "Document start: 3, end: 5") << "nothing set";
        // The section of pages 6 and 7 comes as a spread of its own at the end, its pages on the
        // document's master.
        EXPECT_EQ(press(kAddPageRange, kDebugPut, u"start: 6, end: 7"), "Document start: 3, end: 7");
        const std::vector<UID> spreads = host->Spreads(paged);
        ASSERT_EQ(spreads.size(), 2u);
        const std::vector<UID> added = host->Pages(paged, spreads[1]);
        ASSERT_EQ(added.size(), 2u);
        for (const UID page : added) {
            InterfacePtr<IAppliedMasterLink> applied(
                static_cast<IAppliedMasterLink *>(paged->Instantiate(page, IAppliedMasterLink::kDefaultIID)));
            ASSERT_TRUE(applied);
            EXPECT_EQ(applied->GetMasterUID(), master) << "page " << page;
        }
        // The current page, the first of the first spread and of the section numbered from 3,
        // written with the second spread's index: it moves there, before the section's pages,
        // and its record is read back as the document's third page.
        const UID current = host->Pages(paged, spreads[0])[0];
        EXPECT_EQ(press(kGetPageData, kDebugGet, nullptr),
                  "PagePos: 0, PageIndex: 0, PageNum: 1, PageSectionNum: 3, SpreadIndex: 0");
        EXPECT_EQ(
            press(kSetPageData, kDebugPut, u"PagePos: 0, PageIndex: 0, PageNum: 3, PageSectionNum: 1, SpreadIndex: 1"),
            "PagePos: 0, PageIndex: 0, PageNum: 3, PageSectionNum: 3, SpreadIndex: 1");
        EXPECT_EQ(host->Pages(paged, spreads[1]), (std::vector<UID>{current, added[0], added[1]}));
        EXPECT_EQ(pageCount(), 5u);
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        // The save the host refuses for a document without a file: its code is shown, and the
        // document stays modified.
        constexpr int32_t kDocUtilities = 6, kSaveDocument = 3;
        std::string shown;
        host->ScriptDo([&shown](IWindow *dialog) {
            shown = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, 0xAD516));
            hostsim::user::PressDefault(dialog);
        });
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kDocUtilities));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kSaveDocument));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the code shown";
        EXPECT_EQ(shown, "Command failed.");
        EXPECT_TRUE(host->IsModified(paged)) << "not saved";
        host->CloseDocument(paged);
        host->FrontDocument(opened);
        ASSERT_EQ(host->FrontDocument(), opened);
    }

    // "Execute command" on the frames of a plain document: "LinkTextBoxes" threads the overset one
    // of two frames into the other, "UnlinkTextBoxes" cuts the thread again, "EnlargeOversetBoxes"
    // grows the overset frame; "FitPictureBox" sizes a frame to its image; "SetColor2White"
    // records every item's colour states and takes a red fill off; "IxRemoveObjectsCmd" takes the
    // plug-in's records and marks out of the document; "CloseDocument" closes it.
    {
        constexpr WidgetID kCommandOptions = 0xAD5F5, kCommandItems = 0xAD5F6;
        constexpr int32_t kCommandCategory = 9, kRemoveObjects = 8, kLinkTextBoxes = 16, kUnlinkTextBoxes = 17,
                          kFitPictureBox = 18, kCloseDocument = 19, kSetColor2White = 20, kEnlargeOversetBoxes = 23,
                          kAdjustBoxToImage = 1, kColorSepSlug = 38, kComponentSlug = 21;
        IDataBase *boxes = host->NewDocument("Plain");
        ASSERT_NE(boxes, nullptr);
        ASSERT_EQ(host->FrontDocument(), boxes);
        const UID layer = host->LayerOf(boxes);
        const UID small = host->TextFrame(boxes, layer, PMRect(40, 40, 140, 60));
        const UID spare = host->TextFrame(boxes, layer, PMRect(40, 100, 140, 400));
        const UID story = host->StoryOf(boxes, small);
        ASSERT_TRUE(host->SetStoryText(boxes, story,
                                       u"Far more words than the one short line of this small frame "
                                       u"can ever hold, so that the rest is overset."));
        (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kPageItemSelectionTool);
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kCommandCategory));
        const auto run = [&](int32_t option, std::initializer_list<UID> selected) {
            EXPECT_TRUE(selected.size() ? host->SelectItems(boxes, selected) : host->DeselectAll());
            EXPECT_TRUE(host->ChooseInPanel(kDebugPalette, kCommandOptions, option));
            EXPECT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
        };
        const auto frames = [&] { return hostsim::HostText::GetStoryFrames(boxes, story).size(); };
        // The overset frame selected second is linked to the first selected all the same.
        run(kLinkTextBoxes, {spare, small});
        EXPECT_EQ(frames(), 2u);
        EXPECT_EQ(host->StoryOf(boxes, spare), story);
        run(kUnlinkTextBoxes, {small});
        EXPECT_EQ(frames(), 1u);
        EXPECT_NE(host->StoryOf(boxes, spare), story);
        const double before = hostsim::HostLayout::GetPasteboardBounds(boxes, small).Height();
        run(kEnlargeOversetBoxes, {small});
        EXPECT_GT(hostsim::HostLayout::GetPasteboardBounds(boxes, small).Height(), before + 10);
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";

        // A 50 x 30 image in a frame of 100 x 60: "Adjust box to image size" makes the frame the
        // image's size.
        const std::string png = folder.Local("fit-50x30.png");
        {
            const std::vector<uint8_t> bytes = testsupport::OneColourPng(50, 30);
            std::ofstream(png, std::ios::binary)
                .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
        }
        const UID picture = host->Frame(boxes, layer, PMRect(200, 40, 300, 100));
        std::string why;
        ASSERT_NE(hostsim::HostImages::MakeContent(boxes, png, picture, why), kInvalidUID) << why;
        ASSERT_TRUE(host->SelectItems(boxes, {picture}));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kCommandOptions, kFitPictureBox));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kCommandItems, kAdjustBoxToImage));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        const PMRect fitted = hostsim::HostLayout::GetPasteboardBounds(boxes, picture);
        EXPECT_NEAR(fitted.Width(), 50, 0.01);
        EXPECT_NEAR(fitted.Height(), 30, 0.01);
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";

        // "SetColor2White" in black-only mode, the one the palette offers: the red frame is
        // recorded as coloured and loses its fill, the text frames of black text are recorded as
        // they are.
        constexpr ClassID kFill = 0x6E68, kFillTint = 0x6E69;
        const UID red = hostsim::Swatches::AddColor(boxes, u"Palette red", 5, {1, 0, 0});
        const UID filled = host->Frame(boxes, layer, PMRect(200, 200, 240, 240));
        hostsim::GraphicValue colour, tint;
        colour.uid = red;
        tint.real = -1;
        ASSERT_TRUE(hostsim::SetGraphicValue(boxes, filled, kFill, colour));
        ASSERT_TRUE(hostsim::SetGraphicValue(boxes, filled, kFillTint, tint));
        const auto states = [&](UID item) {
            std::string found;
            for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(boxes, item))
                if (record.size() >= 12 && int32_t(plugintest::RecordValue(record, 0, 4)) == kColorSepSlug)
                    found += std::to_string(plugintest::RecordValue(record, 4, 4)) + "/" +
                             std::to_string(plugintest::RecordValue(record, 8, 4));
            return found;
        };
        // A red frame pasted into a frame, and a text frame showing a table whose first cell holds
        // another table: each item below the document is recorded, the pasted one whitened too.
        const UID holder = host->Frame(boxes, layer, PMRect(300, 200, 360, 260));
        const UID pasted = host->Frame(boxes, layer, PMRect(305, 205, 320, 220));
        ASSERT_TRUE(hostsim::SetGraphicValue(boxes, pasted, kFill, colour));
        ASSERT_TRUE(hostsim::SetGraphicValue(boxes, pasted, kFillTint, tint));
        ASSERT_TRUE(hostsim::HostLayout::Restructure(boxes, holder, testsupport::HostDriver::List(boxes, {pasted})));
        const UID tabled = host->TextFrame(boxes, layer, PMRect(40, 420, 240, 600));
        const UID tabledStory = host->StoryOf(boxes, tabled);
        ASSERT_TRUE(host->SetStoryText(boxes, tabledStory, u"ab"));
        hostsim::TableSpec grid;
        grid.rowHeights = {60};
        grid.colWidths = {80, 80};
        grid.cellTexts = {u"left", u"right"};
        const UID outerTable = hostsim::HostTables::CreateTable(boxes, tabledStory, 0, grid);
        ASSERT_NE(outerTable, kInvalidUID);
        const int32_t firstCell = hostsim::HostText::GetThreads(boxes, tabledStory)[1].first;
        hostsim::TableSpec small1;
        small1.rowHeights = {20};
        small1.colWidths = {30};
        small1.cellTexts = {u"in"};
        const UID innerTable = hostsim::HostTables::CreateTable(boxes, tabledStory, firstCell, small1);
        ASSERT_NE(innerTable, kInvalidUID);
        ASSERT_EQ(hostsim::HostTables::GetTableFrame(boxes, outerTable),
                  hostsim::HostLayout::GetParent(boxes, hostsim::HostTables::GetTableFrame(boxes, innerTable)));
        run(kSetColor2White, {});
        EXPECT_EQ(states(filled), "2/1");
        EXPECT_EQ(states(small), "1/1");
        EXPECT_EQ(states(holder), "1/1");
        EXPECT_EQ(states(pasted), "2/1");
        hostsim::GraphicValue pastedFill;
        ASSERT_TRUE(hostsim::ReadGraphicValue(boxes, pasted, kFill, pastedFill));
        EXPECT_EQ(pastedFill.uid, hostsim::Swatches::BuiltIn(boxes, u"None"));
        EXPECT_EQ(states(tabled), "1/1");
        EXPECT_EQ(states(outerTable), "1/1");
        EXPECT_EQ(states(innerTable), "1/1");
        hostsim::GraphicValue fill;
        ASSERT_TRUE(hostsim::ReadGraphicValue(boxes, filled, kFill, fill));
        EXPECT_EQ(fill.uid, hostsim::Swatches::BuiltIn(boxes, u"None"));
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";

        // "IxRemoveObjectsCmd": the colour records, a component record and a component mark go.
        plugintest::AddRecord(
            boxes, spare,
            plugintest::Record(kComponentSlug).Int(24000851).Int(24000850).Int(24000011).Int(0).Short(4).Short(1));
        plugintest::MarkStory(
            boxes, story, plugintest::Record(IxMarkType::KomMark).Int(24000852).Int(24000850).Int(24000011).Short(1),
            IxMarkType::KomMark, 0, 4);
        ASSERT_EQ(plugintest::StoryMarks(boxes, story, IxMarkType::KomMark).size(), 1u);
        run(kRemoveObjects, {});
        for (const UID item : {filled, small, spare, picture})
            EXPECT_TRUE(plugintest::ObjectRecords(boxes, item).empty()) << item;
        EXPECT_TRUE(plugintest::StoryMarks(boxes, story, IxMarkType::KomMark).empty());
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";

        // "CloseDocument": the front document closes, without a question, once the put is done.
        run(kCloseDocument, {});
        host->RunIdle(kIdleStep);
        EXPECT_FALSE(host->IsOpen(boxes));
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        host->FrontDocument(opened);
        ASSERT_EQ(host->FrontDocument(), opened);
    }

    // "Change Language": choosing it and each put switch between German and English, each a change
    // that the context module posts.
    constexpr int32_t kLanguageCategory = 19;
    plugintest::PostedMessageLog posted;
    ASSERT_TRUE(posted.Watching());
    ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kLanguageCategory));
    ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
    ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(posted.Count(1109), 3);
    EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";

    // The switches answer the framework's questions: in a plain document, with "May select" put
    // off its frame cannot be selected and with "May save" put off the host offers no save; put
    // on again, both are allowed.
    {
        IDataBase *plain = host->NewDocument("Plain");
        ASSERT_NE(plain, nullptr);
        constexpr int32_t kMaySelectOption = 1, kMaySaveOption = 14;
        struct Seen {
            bool selected, savable, listedOff;
        };
        std::vector<Seen> seen;
        // A new frame each time: a refused selection leaves the one before selected.
        const auto look = [&] {
            const UID box = host->Frame(plain, host->LayerOf(plain), PMRect(40, 40, 140, 140));
            ASSERT_NE(box, kInvalidUID);
            ASSERT_TRUE(host->SelectItems(plain, {box}));
            const std::string listed = DebugText(kDebugOutput);
            seen.push_back({host->SelectedItems(plain) == std::vector<UID>{box}, host->CanSave(plain),
                            listed.find("disabled") != std::string::npos});
        };
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kSwitchCategory));
        look();
        for (int32_t option : {kMaySelectOption, kMaySaveOption, kMaySelectOption, kMaySaveOption}) {
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, option));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            look();
        }
        // Selected, save offered, a switch listed as disabled.
        const std::vector<std::tuple<bool, bool, bool>> expected = {
            {true, true, false}, {false, true, true}, {false, false, true}, {true, false, true}, {true, true, false}};
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].selected, std::get<0>(expected[i])) << i;
            EXPECT_EQ(seen[i].savable, std::get<1>(expected[i])) << i;
            EXPECT_EQ(seen[i].listedOff, std::get<2>(expected[i])) << i;
        }
        // "May save as" put off refuses the save under a new name; put on again, it is written.
        constexpr int32_t kMaySaveAsOption = 15;
        std::vector<bool> savedAs;
        for (const char *name : {"plain-refused.vdoc", "plain-allowed.vdoc"}) {
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kMaySaveAsOption));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            (void)host->SaveAs(plain, folder.Local(name));
            savedAs.push_back(std::filesystem::exists(folder.Local(name)));
        }
        EXPECT_EQ(savedAs, (std::vector<bool>{false, true}));

        // The other switches that a host question reads, each put off and on again around the
        // host's own command or action state: typing, deleting text, threading two frames, the
        // frame action that needs "May put into the document" and "May modify image", and the
        // content conversion.
        const auto flip = [&](int32_t option) {
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, option));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
        };
        const UID first = host->TextFrame(plain, host->LayerOf(plain), PMRect(40, 200, 240, 260));
        const UID second = host->TextFrame(plain, host->LayerOf(plain), PMRect(40, 300, 240, 360));
        const UID story = host->StoryOf(plain, first);
        ASSERT_TRUE(host->SetStoryText(plain, story, u"Plain text"));
        const auto text = [&](ClassID kind, int32_t start, int32_t end, const char16_t *typed) {
            InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kind));
            command->SetItemList(UIDList(UIDRef(plain, story)));
            InterfacePtr<ITextSpanValue>(command.get(), ITextSpanValue::kDefaultIID)->Set(start, end, 0);
            if (typed)
                InterfacePtr<ITextInsertCmdData>(command.get(), ITextInsertCmdData::kDefaultIID)
                    ->SetText(WideStringConstPtr(new WideString(typed, -1)));
            (void)CmdUtils::ProcessCommand(command.get());
            return psys::Utf16ToUtf8(plugintest::StoryText(plain, story));
        };
        const auto link = [&] {
            InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_213));
            command->SetItemList(testsupport::HostDriver::List(plain, {first, second}));
            (void)CmdUtils::ProcessCommand(command.get());
            return std::string(host->StoryOf(plain, second) == story ? "linked" : "apart");
        };
        // The frame action, and the one that turns the frame into a graphic frame.
        constexpr ActionID kFrameAction = 0x1BB01, kToGraphicFrame = 0x2C1F;
        host->AddHostAction(kFrameAction, 0x1BB07, 0x85);
        host->AddHostAction(kToGraphicFrame, 0x1D093, 1);
        const auto actionOnFrame = [&](ActionID action) {
            EXPECT_TRUE(host->SelectItems(plain, {first}));
            host->UpdateActionStates();
            return std::string((host->ActionState(action) & 1) != 0 ? "enabled" : "disabled");
        };
        const auto frameAction = [&] { return actionOnFrame(kFrameAction); };
        constexpr int32_t kMayPutIntoDocumentOption = 4, kMayDeleteTextOption = 6, kMayModifyImageOption = 8,
                          kMayModifyTextContentOption = 11, kMayConvertContentOption = 12, kMayLinkBoxesOption = 13;
        const struct {
            int32_t option;
            std::function<std::string()> run;
            const char *off, *on;
        } switches[] = {
            {kMayModifyTextContentOption, [&] { return text(hostid::kClass_21A, 0, 0, u"New "); }, "Plain text",
             "New Plain text"},
            {kMayDeleteTextOption, [&] { return text(hostid::kClass_217, 0, 4, nullptr); }, "New Plain text",
             "Plain text"},
            {kMayLinkBoxesOption, link, "apart", "linked"},
            {kMayPutIntoDocumentOption, frameAction, "disabled", "enabled"},
            {kMayModifyImageOption, frameAction, "disabled", "enabled"},
            {kMayConvertContentOption, [&] { return actionOnFrame(kToGraphicFrame); }, "disabled", "enabled"},
        };
        for (const auto &entry : switches) {
            SCOPED_TRACE(entry.option);
            flip(entry.option);
            EXPECT_EQ(entry.run(), entry.off) << "switched off";
            flip(entry.option);
            EXPECT_EQ(entry.run(), entry.on) << "switched on again";
        }
        // The editing actions are asked about only while no layout window is the current object:
        // a document without a window in front. Paste with the frame selected asks "May paste";
        // copy in a text range with the text tool asks "May modify text".
        constexpr ActionID kCopy = 0x10F, kPaste = 0x112;
        constexpr ClassID kToolBox = 0x1D010, kSelectionTool = 0x1D010, kTextTool = 0x1D303;
        constexpr int32_t kMayPasteOption = 2, kMayModifyTextOption = 10;
        host->AddHostAction(kCopy, 0x10F, 0x181);
        host->AddHostAction(kPaste, 0x10F, 0x281);
        IDataBase *windowless = host->OpenDocument("windowless");
        ASSERT_NE(windowless, nullptr);
        host->FrontDocument(windowless);
        const auto editing = [&](ActionID action, ClassID tool) {
            (void)hostsim::ui::HostTools::Get().SetActiveTool(kToolBox, tool);
            if (tool == kTextTool)
                hostsim::ui::SelectText(UIDRef(plain, story), 0, 4);
            else
                EXPECT_TRUE(host->SelectItems(plain, {first}));
            // The owner enables the action each time; only the plug-in's answer disables it.
            hostsim::ui::HostOwnerActions::Get().SetState(action, kEnabledAction);
            host->UpdateActionStates();
            return std::string((host->ActionState(action) & 1) != 0 ? "enabled" : "disabled");
        };
        const struct {
            int32_t option;
            ActionID action;
            ClassID tool;
        } editingSwitches[] = {{kMayPasteOption, kPaste, kSelectionTool}, {kMayModifyTextOption, kCopy, kTextTool}};
        for (const auto &entry : editingSwitches) {
            SCOPED_TRACE(entry.option);
            EXPECT_EQ(editing(entry.action, entry.tool), "enabled");
            flip(entry.option);
            EXPECT_EQ(editing(entry.action, entry.tool), "disabled") << "switched off";
            flip(entry.option);
            EXPECT_EQ(editing(entry.action, entry.tool), "enabled") << "switched on again";
        }
        host->CloseDocument(windowless);
        host->FrontDocument(plain);
        // The paste and the place action ask again as they run: pasting into a text selection asks
        // "May paste text"; placing with the frame selected "May place image", and with nothing
        // selected "May import image into doc". Refused, the action never reaches its owner.
        constexpr ActionID kPlace = 0x1BB01;
        constexpr int32_t kMayPasteTextOption = 3, kMayPlaceImageOption = 7, kMayImportImageIntoDocOption = 9;
        const auto performed = [&](ActionID action, ClassID tool, bool frameSelected) {
            (void)hostsim::ui::HostTools::Get().SetActiveTool(kToolBox, tool);
            if (frameSelected) {
                EXPECT_TRUE(host->SelectItems(plain, {first}));
            } else {
                InterfacePtr<ISelectionManager> selection(hostsim::ui::ActiveSelection(),
                                                          ISelectionManager::kDefaultIID);
                EXPECT_TRUE(selection);
                if (selection)
                    selection->DeselectAll();
            }
            if (tool == kTextTool)
                hostsim::ui::SelectText(UIDRef(plain, story), 0, 4);
            (void)hostsim::ui::HostOwnerActions::Get().TakeCalls();
            EXPECT_TRUE(host->PerformAction(action));
            for (const hostsim::ui::OwnerCall &call : hostsim::ui::HostOwnerActions::Get().TakeCalls())
                if (call.perform && call.actions == std::vector<ActionID>{action})
                    return std::string("performed");
            return std::string("refused");
        };
        const struct {
            int32_t option;
            ActionID action;
            ClassID tool;
            bool frameSelected;
        } runningSwitches[] = {{kMayPasteTextOption, kPaste, kTextTool, true},
                               {kMayPlaceImageOption, kPlace, kSelectionTool, true},
                               {kMayImportImageIntoDocOption, kPlace, kSelectionTool, false}};
        for (const auto &entry : runningSwitches) {
            SCOPED_TRACE(entry.option);
            EXPECT_EQ(performed(entry.action, entry.tool, entry.frameSelected), "performed");
            flip(entry.option);
            EXPECT_EQ(performed(entry.action, entry.tool, entry.frameSelected), "refused") << "switched off";
            flip(entry.option);
            EXPECT_EQ(performed(entry.action, entry.tool, entry.frameSelected), "performed") << "switched on again";
        }
        (void)hostsim::ui::HostTools::Get().SetActiveTool(kToolBox, kSelectionTool);

        {
            // The layout-object utilities: a frame read through a compressed blob into the palette's
            // buffer, its page record, bounds and byte count shown; put, the buffer's command places
            // a copy at the frame's place, which one undo takes away.
            constexpr WidgetID kDebugGet = 0xAD5F0;
            constexpr int32_t kUtilityCategory = 8, kLayObjUtilities = 9, kFirstReadMode = 0;
            const UID layer = host->LayerOf(plain);
            const UID frame = host->Frame(plain, layer, PMRect(200, 220, 300, 260));
            ASSERT_NE(frame, kInvalidUID);
            ASSERT_TRUE(host->SelectItems(plain, {frame}));
            // The copies need the selection tool.
            (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kPageItemSelectionTool);
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kLayObjUtilities));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kFirstReadMode));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
            host->RunIdle(kIdleStep);
            const std::string read = DebugText(kDebugOutput);
            std::smatch bytes;
            EXPECT_TRUE(std::regex_search(read, bytes, std::regex("\r\n Bytes: (\\d+)\r\n$"))) << read;
            EXPECT_EQ(read.rfind("pagepos: ", 0), 0u) << read;
            EXPECT_NE(read.find("Width: 100.000000\r\nHeight: 40.000000\r\n"), std::string::npos) << read;
            const std::vector<UID> before = hostsim::HostLayout::GetChildren(plain, layer);
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            const std::vector<UID> after = hostsim::HostLayout::GetChildren(plain, layer);
            ASSERT_EQ(after.size(), before.size() + 1) << host->Dump(plain);
            const UID copy = after.back();
            const PMRect placed = hostsim::HostLayout::GetPasteboardBounds(plain, copy);
            const PMRect original = hostsim::HostLayout::GetPasteboardBounds(plain, frame);
            EXPECT_EQ(placed, original) << host->Dump(plain);
            EXPECT_TRUE(host->Undo(plain));
            EXPECT_EQ(hostsim::HostLayout::GetChildren(plain, layer).size(), before.size());
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";

            // The document defaults read into the palette and shown; pages resized afterwards take
            // the size of the defaults again when they are applied.
            constexpr int32_t kDocUtilities = 6, kReadDocTemplate = 0, kSnapShotUtilities = 14;
            const PMPoint pageSize = hostsim::HostLayout::GetPageSize(plain);
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kDocUtilities));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kReadDocTemplate));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
            host->RunIdle(kIdleStep);
            const std::string defaults = DebugText(kDebugOutput);
            char sizeLine[80];
            std::snprintf(sizeLine, sizeof sizeLine, "Page width: %f, height: %f\r\n", pageSize.X(), pageSize.Y());
            EXPECT_EQ(defaults.rfind(sizeLine, 0), 0u) << defaults;
            EXPECT_NE(defaults.find("\r\nLayers: "), std::string::npos) << defaults;
            ASSERT_TRUE(hostsim::HostLayout::SetPageSize(plain, pageSize.X() + 100, pageSize.Y()));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(hostsim::HostLayout::GetPageSize(plain), pageSize);
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";

            // The snapshot, from its button: the first spread as a JPEG file the chooser names.
            // Choosing the option leaves the chooser's answer for the button.
            const std::string snapshot = folder.Local("snapshot.jpg");
            std::ofstream(snapshot, std::ios::binary) << "old";
            host->AnswerOpenFile({snapshot});
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kSnapShotUtilities));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(hostsim::HostUI::Get().CountChooserAnswers(), 1u) << "no file asked for by the option";
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(hostsim::HostUI::Get().CountChooserAnswers(), 0u) << "the button asked for the file";
            std::string jpeg;
            {
                std::ifstream in(snapshot, std::ios::binary);
                jpeg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            EXPECT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF") << "a JPEG, not the old file";
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";

            // "InstallImage": the chosen file placed into the one selected graphic frame, nothing on
            // a cancel; "RemoveBoxes" takes the frame away.
            {
                constexpr int32_t kLayoutUtilities = 1, kInstallImage = 3, kRemoveBoxes = 6;
                const UID picture = host->Frame(plain, layer, PMRect(40, 560, 140, 620));
                const auto placed = [&] {
                    const std::vector<UID> children = hostsim::HostLayout::GetChildren(plain, picture);
                    return children.empty() ? std::string() : hostsim::HostImages::GetLinkPath(plain, children.front());
                };
                ASSERT_TRUE(host->SelectItems(plain, {picture}));
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kLayoutUtilities));
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kInstallImage));
                host->CancelChooser(hostsim::ChooserAnswer::kOpenFile);
                ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
                host->RunIdle(kIdleStep);
                EXPECT_EQ(placed(), "") << "cancelled";
                host->AnswerOpenFile({snapshot});
                ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
                host->RunIdle(kIdleStep);
                EXPECT_NE(placed().find("snapshot.jpg"), std::string::npos) << placed();
                EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
                // "LockBoxes" locks the selected frame, "SetVisible" hides the page items of the
                // current spread; one undo takes each back.
                constexpr int32_t kSetVisible = 4, kLockBoxes = 5;
                const auto shown = [&](UID item) { return hostsim::ItemShowLock::IsShown(plain, item); };
                const auto locked = [&](UID item) { return hostsim::ItemShowLock::IsLocked(plain, item); };
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kLockBoxes));
                ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
                host->RunIdle(kIdleStep);
                EXPECT_TRUE(locked(picture));
                EXPECT_FALSE(locked(frame)) << "not selected";
                EXPECT_TRUE(shown(picture));
                EXPECT_TRUE(host->Undo(plain));
                EXPECT_FALSE(locked(picture)) << "one undo";
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kSetVisible));
                ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
                host->RunIdle(kIdleStep);
                EXPECT_FALSE(shown(picture));
                EXPECT_FALSE(shown(frame)) << "the whole spread, not only the selection";
                EXPECT_FALSE(locked(picture));
                EXPECT_TRUE(host->Undo(plain));
                EXPECT_TRUE(shown(picture) && shown(frame)) << "one undo";
                EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kRemoveBoxes));
                ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
                host->RunIdle(kIdleStep);
                const std::vector<UID> left = hostsim::HostLayout::GetChildren(plain, layer);
                EXPECT_EQ(std::count(left.begin(), left.end(), picture), 0) << "removed";
                EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kSnapShotUtilities));
            }

            // "Geometry": the one frame's page record and its bounds on the pasteboard and on its
            // page; with a second frame the selection's count and bounds.
            constexpr int32_t kGeometryCategory = 6;
            ASSERT_TRUE(host->SelectItems(plain, {frame}));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kGeometryCategory));
            host->RunIdle(kIdleStep);
            const std::string one = DebugText(kDebugOutput);
            const double pageLeft =
                hostsim::HostLayout::GetPasteboardBounds(plain, host->Pages(plain, host->Spreads(plain)[0])[0]).Left();
            char box[400];
            std::snprintf(box, sizeof box,
                          "------- Box data: -------\r\nID:              \t%u\r\nLeft:            \t200.000000\r\n"
                          "Top:         --->\t220.000000\r\nRight:           \t300.000000\r\nBottom:          "
                          "\t260.000000\r\n\r\nRect To Page:\r\nLeft:            \t%f\r\n",
                          static_cast<unsigned>(frame), 200 - pageLeft);
            EXPECT_EQ(one.rfind("Page data:\r\nID:              \t", 0), 0u) << one;
            EXPECT_NE(one.find("\r\n_nPageNum:       \t1\r\n"), std::string::npos) << one;
            EXPECT_NE(one.find(box), std::string::npos) << one;
            EXPECT_EQ(one.find("Page margin data"), std::string::npos) << "no database document";
            const UID second = host->Frame(plain, layer, PMRect(320, 220, 360, 300));
            ASSERT_TRUE(host->SelectItems(plain, {frame, second}));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
            host->RunIdle(kIdleStep);
            const std::string two = DebugText(kDebugOutput);
            EXPECT_EQ(two.rfind("***************************\r\n------- Boxes data: -------\r\nCount:           \t2\r\n"
                                "nRelPage:\t\t\t1\r\n",
                                0),
                      0u)
                << two;
            std::snprintf(box, sizeof box, "------- RectToPage: -------\r\nLeft:            \t%f\r\n", 200 - pageLeft);
            EXPECT_NE(two.find(box), std::string::npos) << two;
            // Both dumps whole: the first page's handle, its record (the first page of the only
            // section, a right-hand page, which the host counts from 1), the frame's bounds and the
            // same moved by the page's corner; the two frames' union, on the page they start on.
            {
                const UID firstPage = host->Pages(plain, host->Spreads(plain)[0])[0];
                const PMRect page = hostsim::HostLayout::GetPasteboardBounds(plain, firstPage);
                const auto lines = [](double left, double top, double right, double bottom) {
                    char text[200];
                    std::snprintf(text, sizeof text,
                                  "Left:            \t%f\r\nTop:         --->\t%f\r\nRight:           \t%f\r\n"
                                  "Bottom:          \t%f\r\n",
                                  left, top, right, bottom);
                    return std::string(text);
                };
                char handle[80];
                std::snprintf(handle, sizeof handle, "DocRef: 0x%016" PRIxPTR ", ID: %u",
                              reinterpret_cast<uintptr_t>(plain), static_cast<unsigned>(firstPage));
                EXPECT_EQ(one,
                          "Page data:\r\nID:              \t" + std::string(handle) +
                              "\r\n_nPagePos:       \t1\r\n_nPageIndex:     \t0\r\n_nPageNum:       \t1\r\n"
                              "_nPageSectionNum:\t1\r\n\r\n"
                              "------- Box data: -------\r\nID:              \t" +
                              std::to_string(frame) + "\r\n" + lines(200, 220, 300, 260) + "\r\nRect To Page:\r\n" +
                              lines(200 - page.Left(), 220 - page.Top(), 300 - page.Left(), 260 - page.Top()) + "\r\n");
                EXPECT_EQ(two, "***************************\r\n------- Boxes data: -------\r\nCount:           \t2\r\n"
                               "nRelPage:\t\t\t1\r\n\r\n" +
                                   lines(200, 220, 360, 300) + "\r\n------- RectToPage: -------\r\n" +
                                   lines(200 - page.Left(), 220 - page.Top(), 360 - page.Left(), 300 - page.Top()) +
                                   "\r\n");
            }
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";

            // "Export doc as": the PDF into the file the save dialog names, its settings shown; the
            // SWF copy only when asked for, an existing one replaced only when confirmed; then the
            // PostScript file.
            constexpr int32_t kExportCategory = 14, kPdf = 1, kPostScript = 2;
            // The message box's Yes and No.
            constexpr WidgetID kYes = 0x602, kNo = 0xAD518, kQuestionText = 0xAD516;
            const auto exported = [&](const std::string &file, int32_t option, std::vector<WidgetID> answers) {
                host->AnswerSaveFile(file);
                std::vector<std::string> asked;
                for (const WidgetID answer : answers)
                    host->ScriptDo([&asked, answer](IWindow *dialog) {
                        asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kQuestionText)));
                        hostsim::user::Click(dialog, answer);
                    });
                EXPECT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, option));
                EXPECT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
                host->RunIdle(kIdleStep);
                EXPECT_EQ(host->CountScriptSteps(), 0u);
                EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
                return asked;
            };
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kExportCategory));
            const std::string pdf = folder.Local("plain-export.pdf"), swf = folder.Local("plain-export.swf");
            const std::string swfQuestion = "Export the document as SWF file as well?";
            EXPECT_EQ(exported(pdf, kPdf, {kNo}), std::vector<std::string>{swfQuestion});
            EXPECT_TRUE(std::filesystem::exists(pdf));
            EXPECT_FALSE(std::filesystem::exists(swf)) << "not asked for";
            EXPECT_EQ(DebugText(kDebugOutput).rfind("  Used PDF setting: High Quality", 0), 0u) << DebugText(kDebugOutput);
            EXPECT_NE(DebugText(kDebugOutput).find("\r\n  Used PDF bleed: Left="), std::string::npos);
            std::ofstream(swf, std::ios::binary) << "kept";
            EXPECT_EQ(exported(pdf, kPdf, {kYes, kNo}),
                      (std::vector<std::string>{swfQuestion, "The file \"plain-export.swf\" exists already. Do you want "
                                                             "to replace it?"}));
            EXPECT_EQ(std::filesystem::file_size(swf), 4u) << "the old file kept";
            EXPECT_EQ(exported(pdf, kPdf, {kYes, kYes}).size(), 2u);
            EXPECT_GT(std::filesystem::file_size(swf), 4u) << "replaced by the export";
            const std::string ps = folder.Local("plain-export.ps");
            EXPECT_EQ(exported(ps, kPostScript, {}), std::vector<std::string>{});
            EXPECT_TRUE(std::filesystem::exists(ps));
            EXPECT_EQ(DebugText(kDebugOutput), "  Used Postscript setting: PS File\r\n");
            {
                // A failing SWF copy is shown as its own error, once: the action answers the
                // PDF's result, so the palette has nothing more to report.
                std::filesystem::remove(pdf);
                std::filesystem::remove(swf);
                host->AnswerSaveFile(pdf);
                host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kYes); });
                // One error box; a second one (the palette reporting the action's code) would be
                // left open and fail the test.
                constexpr WidgetID kErrorOk = 0x602;
                std::string shown;
                host->ScriptDo([&shown](IWindow *dialog) {
                    shown = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, view_dlg_error::kMessageText));
                    hostsim::user::Click(dialog, kErrorOk);
                });
                hostsim::HostOutput::SwfFaults() = 1;
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kPdf));
                ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
                host->RunIdle(kIdleStep);
                EXPECT_EQ(host->CountScriptSteps(), 0u);
                EXPECT_EQ(hostsim::HostOutput::SwfFaults(), 0) << "the SWF export ran";
                EXPECT_NE(shown.find("the file could not be written[Command SwfExportCmd failed]"), std::string::npos)
                    << shown;
                EXPECT_TRUE(host->TakeAlerts().empty());
                EXPECT_TRUE(std::filesystem::exists(pdf));
                EXPECT_FALSE(std::filesystem::exists(swf));
                EXPECT_EQ(DebugText(kDebugOutput).rfind("  Used PDF setting: High Quality", 0), 0u)
                    << DebugText(kDebugOutput);
            }

            // Interchange XML: the frame with the test component slug written to the file the prompt
            // names (slugs as attributes), the frame deleted, and the file's frame placed back in its
            // own sequence at the same place with its slug; one undo takes the import away.
            constexpr int32_t kSlugUtilities = 4, kXmlLayObjUtilities = 12, kAttributesReadMode = 4;
            constexpr WidgetID kDebugDelete = 0xAD5F2, kPromptEdit = 0xAD515, kPromptOk = 0x602;
            const std::string xml = folder.Local("frame-aic.xml");
            std::u16string typed;
            ASSERT_TRUE(psys::MapToWindowsPath(xml, typed));
            const auto prompt = [&] {
                host->ScriptDo([&typed](IWindow *dialog) {
                    hostsim::user::Type(dialog, kPromptEdit, typed);
                    hostsim::user::Click(dialog, kPromptOk);
                });
            };
            ASSERT_TRUE(host->SelectItems(plain, {frame}));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kSlugUtilities));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kXmlLayObjUtilities));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kAttributesReadMode));
            prompt();
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u);
            std::string written;
            {
                std::ifstream in(xml, std::ios::binary);
                written.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            EXPECT_NE(written.find("aic"), std::string::npos) << written.substr(0, 400);
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugDelete));
            host->RunIdle(kIdleStep);
            const std::vector<UID> without = hostsim::HostLayout::GetChildren(plain, layer);
            EXPECT_EQ(std::count(without.begin(), without.end(), frame), 0) << "deleted";
            prompt();
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u);
            const std::vector<UID> with = hostsim::HostLayout::GetChildren(plain, layer);
            ASSERT_EQ(with.size(), without.size() + 1) << host->Dump(plain);
            const UID imported = with.back();
            EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(plain, imported), original);
            ASSERT_TRUE(host->SelectItems(plain, {imported}));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kSlugCategory));
            host->RunIdle(kIdleStep);
            EXPECT_NE(DebugText(kDebugOutput).find("KomSlug slug found"), std::string::npos) << DebugText(kDebugOutput);
            EXPECT_TRUE(host->Undo(plain));
            EXPECT_EQ(hostsim::HostLayout::GetChildren(plain, layer).size(), without.size()) << "one undo";
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";

            // "PutTemplateIntoDocCmd" on a template document of the tableware template, with its
            // "Price tag box" chosen in the component-template palette: the template module puts
            // the template's stored layout (a text frame of 100 x 50 pt) into the document, tied
            // to the template by its slug; one undo takes it away, and the document is closed.
            {
                constexpr WidgetID kTemplates = 0xAD4DE, kTemplateTree = 0xAD515;
                constexpr int32_t kCommands = 9, kPutTemplateCommand = 5, kTemplateSlug = 22, kTemplateKeySlug = 24,
                                  kPriceTagBox = 23400010;
                IDataBase *built = host->NewDocument("Tableware template");
                ASSERT_NE(built, nullptr);
                plugintest::AddDocumentRecord(built, plugintest::Record(kTemplateSlug).Int(16500050).Short(1).Short(2));
                const std::string file = folder.Local("tableware-template.indd");
                ASSERT_TRUE(host->SaveACopy(built, file));
                host->CloseDocument(built);
                std::string error;
                IDataBase *sheet = host->Open(file, &error);
                ASSERT_NE(sheet, nullptr) << error;
                host->RunIdle(kIdleStep);
                const auto tied = [&] {
                    std::vector<UID> items;
                    plugintest::ForEachPageItem(sheet, [&](UID uid) {
                        plugintest::ForEachItemRecord(sheet, uid, [&](const uint8_t *b, int32_t size) {
                            if (size >= 8 && b[3] == kTemplateKeySlug &&
                                ((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]) == kPriceTagBox)
                                items.push_back(uid);
                            return true;
                        });
                    });
                    return items;
                };
                ASSERT_TRUE(tied().empty());
                host->ShowPanel(kTemplates);
                host->RunIdle(kIdleStep);
                ASSERT_TRUE(host->ClickExpanderInPanel(kTemplates, kTemplateTree, u"Tableware boxes"))
                    << ::testing::PrintToString(host->DrawnTextsInPanel(kTemplates, kTemplateTree));
                ASSERT_TRUE(host->ClickDrawnTextInPanel(kTemplates, kTemplateTree, u"Price tag box"))
                    << ::testing::PrintToString(host->DrawnTextsInPanel(kTemplates, kTemplateTree));
                host->RunIdle(kIdleStep);
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kCommands));
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kPutTemplateCommand));
                ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
                host->RunIdle(kIdleStep);
                EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
                const std::vector<UID> placed = tied();
                ASSERT_EQ(placed.size(), 1u) << host->Dump(sheet);
                const PMRect bounds = hostsim::HostLayout::GetPasteboardBounds(sheet, placed[0]);
                EXPECT_NEAR(bounds.Width(), 100.0, 0.01);
                EXPECT_NEAR(bounds.Height(), 50.0, 0.01);
                EXPECT_TRUE(host->Undo(sheet));
                EXPECT_TRUE(tied().empty()) << "one undo";
                host->HidePanel(kTemplates);
                host->CloseDocument(sheet);
                host->RunIdle(kIdleStep);
                EXPECT_EQ(host->FrontDocument(), plain);
                EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
            }

            // "PutLayObjIntoDocCmd": the logo variant's stored layout named by its blob key, written
            // as XML with its raw blob beside it (the old ".bin" kept when the user says no), placed
            // into the document by its command; the key list becomes the sample.
            constexpr int32_t kCommandCategory = 9, kPutLayObjCommand = 6;
            const std::string bin = folder.Local("frame-aic.bin");
            std::ofstream(bin, std::ios::binary) << "old";
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kCommandCategory));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kPutLayObjCommand));
            EXPECT_EQ(DebugText(kDebugOutput).rfind("<DataModel><dataset classid=\"bloKeyObj\"", 0), 0u)
                << "the sample shown";
            const std::u16string logoKey = u"<DataModel><dataset classid=\"bloKeyObj\" tabname=\"blo\" "
                                           u"bloobjkeyi=\"14800201\" blotyps=\"3\" blokavkeyi=\"0\"/></DataModel>";
            ASSERT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput, logoKey));
            prompt();
            std::vector<std::string> replaced;
            host->ScriptDo([&replaced](IWindow *dialog) {
                replaced.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, 0xAD516)));
                hostsim::user::Click(dialog, 0xAD518);
            });
            const size_t itemsBefore = hostsim::HostLayout::GetChildren(plain, layer).size();
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u);
            EXPECT_EQ(replaced, std::vector<std::string>{"The file \"frame-aic.bin\" exists already. Do you want to "
                                                         "replace it?"});
            EXPECT_EQ(std::filesystem::file_size(bin), 3u) << "kept";
            EXPECT_GT(hostsim::HostLayout::GetChildren(plain, layer).size(), itemsBefore) << host->Dump(plain);
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, 0));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kPutLayObjCommand));
            EXPECT_EQ(DebugText(kDebugOutput), psys::Utf16ToUtf8(logoKey)) << "the key list kept as the sample";

            // Story interchange XML: a new text frame's story written to the file the prompt names
            // (the get button needs only the one text frame), then read into a second frame at its
            // caret in its own sequence, which one undo takes back.
            constexpr int32_t kXmlStoryUtilities = 11;
            const UID source = host->TextFrame(plain, layer, PMRect(40, 400, 240, 460));
            // Lower than a line, the second frame shows no text: its text range is a caret.
            const UID target = host->TextFrame(plain, layer, PMRect(260, 400, 460, 404));
            ASSERT_TRUE(host->SetStoryText(plain, host->StoryOf(plain, source), u"Round trip"));
            ASSERT_TRUE(host->SelectItems(plain, {source}));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kXmlStoryUtilities));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kAttributesReadMode));
            IControlView *get = host->PanelWidget(kDebugPalette, kDebugGet);
            EXPECT_TRUE(get && get->IsEnabled()) << "one text frame";
            const std::string storyXml = folder.Local("story-aic.xml");
            ASSERT_TRUE(psys::MapToWindowsPath(storyXml, typed));
            prompt();
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u);
            std::string storyWritten;
            {
                std::ifstream in(storyXml, std::ios::binary);
                storyWritten.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            EXPECT_NE(storyWritten.find("Round trip"), std::string::npos) << storyWritten.substr(0, 400);
            // The import needs the text tool.
            const UID targetStory = host->StoryOf(plain, target);
            ASSERT_TRUE(host->SelectItems(plain, {target}));
            (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kTool_1D303);
            // The buttons follow the new selection when a list is chosen again.
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kAttributesReadMode));
            prompt();
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u);
            EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(plain, targetStory)).substr(0, 10), "Round trip");
            EXPECT_TRUE(host->Undo(plain));
            EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(plain, targetStory)).find("Round trip"),
                      std::string::npos)
                << "one undo";
            (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kPageItemSelectionTool);
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";

            // The PDF-transparency flag of the picture frames of the layout objects a select
            // returns, after the preset select is shown. The demo component layout's picture frame
            // keeps no image of its own, so it has the flag on; a copy of it under another key
            // whose frame has the flag off is the one layout object the check counts, and the
            // repair writes only that row back, with the flag on.
            constexpr int32_t kBlobsSqlCategory = 17, kCheckFlag = 1, kRepairFlag = 2;
            const std::string demoBlob = "SELECT hex(bloblob) FROM blo WHERE blotyps = 2 AND bloobjkeyi = 19101001",
                              offBlob = "SELECT hex(bloblob) FROM blo WHERE blotyps = 2 AND bloobjkeyi = 19101901";
            const std::string demoBefore = testsupport::QueryText(m_database, demoBlob);
            {
                ZTStruct stored;
                ASSERT_TRUE(stored_layout::Read(demoBefore, stored));
                ASSERT_EQ(stored_layout::ImageVersions(stored), std::vector<int32_t>{-1}) << "one frame, no image";
                ASSERT_EQ(stored_layout::AddImageVersion(*stored_layout::GraphicFrames(stored).at(0), 0), 0);
                ZTBinary value;
                ASSERT_EQ(WriteObjectToBlobMode(stored, 0, value), 0);
                testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES "
                                                "(19101901, 2, 19100200, X'" +
                                                    stored_layout::Hex(value) + "');");
            }
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kBlobsSqlCategory));
            EXPECT_EQ(DebugText(kDebugOutput), "SELECT * FROM blo WHERE blotyps = 1");
            // The count is told in a message box with only OK; none when there is nothing to count.
            const auto flagRun = [&](int32_t option, bool told) {
                std::string shown;
                if (told)
                    host->ScriptDo([&shown](IWindow *dialog) {
                        shown = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kQuestionText));
                        hostsim::user::Click(dialog, kPromptOk);
                    });
                EXPECT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput,
                                              u"SELECT * FROM blo WHERE blotyps = 2 AND bloobjkeyi IN (19101001, "
                                              u"19101901)"));
                EXPECT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, option));
                EXPECT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
                host->RunIdle(kIdleStep);
                EXPECT_EQ(host->CountScriptSteps(), 0u) << "the count told";
                EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
                return shown;
            };
            const auto offVersions = [&] {
                ZTStruct stored;
                EXPECT_TRUE(stored_layout::Read(testsupport::QueryText(m_database, offBlob), stored));
                return stored_layout::ImageVersions(stored);
            };
            EXPECT_EQ(flagRun(kCheckFlag, true), "There are 1 layout object found to be converted.");
            EXPECT_EQ(offVersions(), std::vector<int32_t>{0}) << "the check writes nothing";
            EXPECT_EQ(flagRun(kRepairFlag, true), "There were 1 layout object converted.");
            EXPECT_EQ(offVersions(), std::vector<int32_t>{1}) << "written back with the flag on";
            EXPECT_EQ(testsupport::QueryText(m_database, demoBlob), demoBefore) << "the row with the flag on";
            EXPECT_EQ(flagRun(kCheckFlag, false), "") << "nothing left to convert";

            // "Object information" of every kind to the file the prompt names, with the binary
            // copy beside it; the field emptied; the file read back into the loaded objects.
            constexpr int32_t kObjectInformationCategory = 26;
            const std::string objects = folder.Local("objects.xml"), objectsBin = folder.Local("objects.bin");
            ASSERT_TRUE(psys::MapToWindowsPath(objects, typed));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kObjectInformationCategory));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, 0));
            prompt();
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u);
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
            EXPECT_EQ(DebugText(kDebugOutput), "");
            std::string objectsWritten;
            {
                std::ifstream in(objects, std::ios::binary);
                objectsWritten.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            EXPECT_EQ(objectsWritten.rfind("<?xml version=\"1.0\"", 0), 0u) << objectsWritten.substr(0, 200);
            EXPECT_NE(objectsWritten.find("<DataModel"), std::string::npos) << objectsWritten.substr(0, 200);
            ASSERT_TRUE(std::filesystem::exists(objectsBin));
            EXPECT_GT(std::filesystem::file_size(objectsBin), 0u);
            prompt();
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u);
            EXPECT_TRUE(host->TakeAlerts().empty()) << "the file's rows taken without an error";
            {
                // "Object information" of the documents: the loaded documents' rows go to the file
                // the prompt names, with the binary copy beside it. A value changed in the file
                // is in the loaded document after the put, as the next export shows; the first
                // file put back restores it.
                constexpr int32_t kDocuments = 7;
                const auto exportTo = [&](const std::string &file) {
                    std::u16string path;
                    EXPECT_TRUE(psys::MapToWindowsPath(file, path));
                    host->ScriptDo([path](IWindow *dialog) {
                        hostsim::user::Type(dialog, kPromptEdit, path);
                        hostsim::user::Click(dialog, kPromptOk);
                    });
                    EXPECT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
                    host->RunIdle(kIdleStep);
                    EXPECT_EQ(host->CountScriptSteps(), 0u);
                    std::ifstream in(file, std::ios::binary);
                    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                };
                const auto putFrom = [&](const std::string &file, const std::string &text) {
                    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
                    std::u16string path;
                    EXPECT_TRUE(psys::MapToWindowsPath(file, path));
                    host->ScriptDo([path](IWindow *dialog) {
                        hostsim::user::Type(dialog, kPromptEdit, path);
                        hostsim::user::Click(dialog, kPromptOk);
                    });
                    EXPECT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
                    host->RunIdle(kIdleStep);
                    EXPECT_EQ(host->CountScriptSteps(), 0u);
                };
                // The info text of the document row with the given key, as the file has it.
                const auto infoOf = [](const std::string &xml, const std::string &key) {
                    const size_t row = xml.find(key);
                    const size_t end = row == std::string::npos ? row : xml.find("/>", row);
                    const size_t info = row == std::string::npos ? row : xml.find(" dokinfc=\"", row);
                    if (info == std::string::npos || info > end)
                        return std::string("<no row>");
                    const size_t from = info + std::string(" dokinfc=\"").size();
                    return xml.substr(from, xml.find('"', from) - from);
                };
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kObjectInformationCategory));
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kDocuments));
                const std::string documents = folder.Local("documents.xml");
                const std::string exported = exportTo(documents);
                EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
                EXPECT_GT(std::filesystem::file_size(folder.Local("documents.bin")), 0u) << "the binary copy";
                const size_t row = exported.find("<dataset classid=\"3088\"");
                ASSERT_NE(row, std::string::npos) << exported.substr(0, 400);
                EXPECT_EQ(exported.find("classid=\"3048\""), std::string::npos) << "documents only";
                const size_t keyAt = exported.find(" dokkeyi=\"", row), kavAt = exported.find(" dokkavkeyi=\"", row);
                ASSERT_NE(keyAt, std::string::npos);
                ASSERT_NE(kavAt, std::string::npos);
                const std::string key = exported.substr(keyAt, exported.find('"', keyAt + 10) + 1 - keyAt);
                const std::string kav = exported.substr(kavAt, exported.find('"', kavAt + 13) + 1 - kavAt);
                const std::string shown = infoOf(exported, key + kav);
                ASSERT_NE(shown, "<no row>") << exported.substr(row, 600);
                std::string patched = exported;
                const size_t info = patched.find(" dokinfc=\"", row) + std::string(" dokinfc=\"").size();
                patched.replace(info, shown.size(), "Patched from the file");
                putFrom(folder.Local("documents-patched.xml"), patched);
                EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
                EXPECT_EQ(infoOf(exportTo(folder.Local("documents-after.xml")), key + kav), "Patched from the file");
                putFrom(documents, exported);
                EXPECT_EQ(infoOf(exportTo(folder.Local("documents-restored.xml")), key + kav), shown);
                EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
            }
            {
                // "Convert layout object blobs": the blob rows of a key list that names its classes
                // (a blob key and a component's key) go to the file the prompt names; the file,
                // edited, goes into table blo: the first row takes the other's bytes, the second,
                // under a key the table lacks, is inserted. The table is put back afterwards.
                constexpr int32_t kBlobsCategory = 16, kUpdateDatabase = 2;
                const std::string firstSql =
                                      "SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = 11100201 AND blotyps = 2 AND "
                                      "blokavkeyi = 0",
                                  secondSql =
                                      "SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = 11100203 AND blotyps = 2 AND "
                                      "blokavkeyi = 11100011",
                                  addedSql =
                                      "SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = 11100203 AND blotyps = 2 AND "
                                      "blokavkeyi = 11100099";
                const std::string firstHex = testsupport::QueryText(m_database, firstSql),
                                  secondHex = testsupport::QueryText(m_database, secondSql);
                ASSERT_FALSE(firstHex.empty());
                ASSERT_FALSE(secondHex.empty());
                ASSERT_NE(firstHex, secondHex);
                ASSERT_EQ(testsupport::QueryText(m_database, addedSql), "");
                // As the file writes a blob: lower-case pairs, one blank between.
                const auto spaced = [](const std::string &hex) {
                    std::string out;
                    for (size_t i = 0; i + 1 < hex.size(); i += 2)
                        out += (out.empty() ? "" : " ") + hex.substr(i, 2);
                    std::transform(out.begin(), out.end(), out.begin(),
                                   [](unsigned char c) { return std::tolower(c); });
                    return out;
                };
                const std::string blobs = folder.Local("blobs.xml");
                std::u16string path;
                ASSERT_TRUE(psys::MapToWindowsPath(blobs, path));
                const auto named = [&] {
                    host->ScriptDo([path](IWindow *dialog) {
                        hostsim::user::Type(dialog, kPromptEdit, path);
                        hostsim::user::Click(dialog, kPromptOk);
                    });
                };
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kBlobsCategory));
                EXPECT_EQ(DebugText(kDebugOutput).rfind("<DataModel><dataset classid=\"bloKeyObj\"", 0), 0u)
                    << "the sample shown";
                ASSERT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput,
                                              u"<DataModel><dataset classid=\"bloKeyObj\" tabname=\"blo\" "
                                              u"bloobjkeyi=\"11100201\" blotyps=\"2\" blokavkeyi=\"0\"/><dataset "
                                              u"classid=\"komKeyObj\" tabname=\"kom\" komkeyi=\"11100203\" "
                                              u"komkavkeyi=\"11100011\"/></DataModel>"));
                named();
                ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
                host->RunIdle(kIdleStep);
                EXPECT_EQ(host->CountScriptSteps(), 0u);
                EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
                std::string rows;
                {
                    std::ifstream in(blobs, std::ios::binary);
                    rows.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                }
                EXPECT_EQ(rows.rfind("<?xml version=\"1.0\"", 0), 0u) << rows.substr(0, 200);
                const size_t first = rows.find("bloobjkeyi=\"11100201\""),
                             second = rows.find("bloobjkeyi=\"11100203\"");
                ASSERT_NE(first, std::string::npos) << rows;
                ASSERT_NE(second, std::string::npos) << rows;
                EXPECT_NE(rows.find("bloblob=\"" + spaced(firstHex) + "\""), std::string::npos) << rows;
                EXPECT_NE(rows.find("bloblob=\"" + spaced(secondHex) + "\""), std::string::npos) << rows;
                const size_t firstBlob = rows.find("bloblob=\"" + spaced(firstHex) + "\"");
                rows.replace(firstBlob, spaced(firstHex).size() + 10, "bloblob=\"" + spaced(secondHex) + "\"");
                const size_t kav = rows.find("blokavkeyi=\"11100011\"");
                ASSERT_NE(kav, std::string::npos) << rows;
                rows.replace(kav, std::string("blokavkeyi=\"11100011\"").size(), "blokavkeyi=\"11100099\"");
                std::ofstream(blobs, std::ios::binary | std::ios::trunc) << rows;
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kUpdateDatabase));
                named();
                ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
                host->RunIdle(kIdleStep);
                EXPECT_EQ(host->CountScriptSteps(), 0u);
                EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
                EXPECT_EQ(testsupport::QueryText(m_database, firstSql), secondHex) << "updated";
                EXPECT_EQ(testsupport::QueryText(m_database, addedSql), secondHex) << "inserted";
                EXPECT_EQ(testsupport::QueryText(m_database, secondSql), secondHex);
                testsupport::RunSql(m_database, "UPDATE blo SET bloblob = X'" + firstHex +
                                                    "' WHERE bloobjkeyi = 11100201 AND blotyps = 2 AND blokavkeyi = 0;"
                                                    "DELETE FROM blo WHERE bloobjkeyi = 11100203 AND blotyps = 2 AND "
                                                    "blokavkeyi = 11100099;");
                ASSERT_EQ(testsupport::QueryText(m_database, firstSql), firstHex);
            }

            // "IxRepareObjectsCmd" on the plain document: its command runs on the host without an
            // error and leaves the page items.
            constexpr int32_t kRepairObjectsCommand = 7;
            const size_t itemsBeforeRepair = hostsim::HostLayout::GetChildren(plain, layer).size();
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kCommandCategory));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kRepairObjectsCommand));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
            EXPECT_NE(DebugText(kDebugOutput), "IxRepareObjectsCmd is not available.");
            EXPECT_EQ(hostsim::HostLayout::GetChildren(plain, layer).size(), itemsBeforeRepair);

            // "Change font size in styles": the stored 12 pt on 14 pt style of the demo changed
            // to 9.5 on 11 and back to 12 on 14, which gives the stored bytes again; a row without
            // a stored style stops with its error line and keeps no blob.
            constexpr int32_t kStyleSizesCategory = 18;
            const auto sizes = [&](const char16_t *keys, const char16_t *size, const char16_t *leading,
                                   std::function<void(IWindow *)> errorBox = nullptr) {
                EXPECT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput, keys));
                for (const char16_t *number : {size, leading})
                    host->ScriptDo([number](IWindow *dialog) {
                        hostsim::user::Type(dialog, kPromptEdit, number);
                        hostsim::user::Click(dialog, kPromptOk);
                    });
                if (errorBox)
                    host->ScriptDo(errorBox);
                EXPECT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
                host->RunIdle(kIdleStep);
                EXPECT_EQ(host->CountScriptSteps(), 0u);
            };
            const char16_t *sized = u"<DataModel><dataset classid=\"stlKeyObj\" tabname=\"stl\" stlkeyi=\"9000221\" "
                                    u"stlkvtkeyi=\"0\"/></DataModel>";
            const std::string styleSql = "SELECT hex(stlstlb) FROM stl WHERE stlkeyi = 9000221";
            const std::string stored = testsupport::QueryText(m_database, styleSql);
            ASSERT_FALSE(stored.empty());
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kStyleSizesCategory));
            sizes(sized, u"9.5 pt", u"11 pt");
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
            const std::string smaller = testsupport::QueryText(m_database, styleSql);
            EXPECT_NE(smaller, stored);
            EXPECT_FALSE(smaller.empty());
            sizes(sized, u"12 pt", u"14 pt");
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
            EXPECT_EQ(testsupport::QueryText(m_database, styleSql), stored) << "the sizes only";
            // The palette shows the code in the error box, after the two questions.
            std::string shownError;
            sizes(u"<DataModel><dataset classid=\"stlKeyObj\" tabname=\"stl\" stlkeyi=\"9000203\" "
                  u"stlkvtkeyi=\"9000212\"/></DataModel>",
                  u"8 pt", u"10 pt", [&shownError](IWindow *dialog) {
                      shownError = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, 0xAD516));
                      hostsim::user::Click(dialog, kPromptOk);
                  });
            EXPECT_EQ(DebugText(kDebugOutput), "Error = 917550 by update stlkeyi = 9000203, stlkvtkeyi = 9000212");
            EXPECT_NE(shownError.find("Style sheet could not be found"), std::string::npos) << shownError;
            EXPECT_EQ(testsupport::QueryText(m_database, "SELECT stlstlb IS NULL FROM stl WHERE stlkeyi = 9000203"),
                      "1");

            // Tables: a 2 x 2 table at the end of the first frame's story, its cells chosen under
            // the text tool. The table geometry dump shows it as templates; the table goes to the
            // file the prompt names and comes back as a second table at the other frame's caret
            // in its own sequence, which one undo takes back.
            constexpr int32_t kTableGeometryCategory = 4, kXmlTabObjUtilities = 13;
            hostsim::TableSpec spec;
            spec.rowHeights = {20, 20};
            spec.colWidths = {60, 60};
            spec.cellTexts = {u"ab", u"cd", u"ef", u"gh"};
            const UID sourceStory = host->StoryOf(plain, source);
            const UID table = hostsim::HostTables::CreateTable(plain, sourceStory, 10, spec);
            ASSERT_NE(table, kInvalidUID);
            (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kTool_1D303);
            const auto cells = [&] {
                ASSERT_TRUE(host->SelectItems(plain, {source}));
                hostsim::ui::SelectTableCells(UIDRef(plain, table), 0, 0, 2, 2);
                host->RunIdle(kIdleStep);
            };
            ASSERT_NO_FATAL_FAILURE(cells());
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kTableGeometryCategory));
            const std::string row = "<aic:row num=\"%R\"><aic:trwheight val=\"2.000000e+001\"/></aic:row>\r\n";
            const std::string col = "<aic:col num=\"%C\"><aic:tclwidth val=\"6.000000e+001\"/></aic:col>\r\n";
            EXPECT_EQ(
                DebugText(kDebugOutput),
                "TabObjDocData:\r\nRows: 2 Columns: 2 Headlines: 0 Footlines: 0\r\n"
                "TableTag: <aic:table cols=\"%C\" rows=\"%B\" heads=\"%T\" feet=\"%F\"><aic:tableattr/>\r\n"
                "RowFmt 0: " +
                    row + "RowFmt 1: " + row + "ColFmt 0: " + col + "ColFmt 1: " + col +
                    "Cell 0, 0\r\nHorJoin: 0 VerJoin: 0\r\nCellTag: <aic:td l=\"%C\" t=\"%R\" w=\"%H\" h=\"%V\">\r\n"
                    "String 0: <aic:pstyle name=\"\"/><aic:cstyle name=\"\"/>ab\r\nEndTag: </aic:td>"
                    "\r\n"
                    "Cell 0, 1\r\nHorJoin: 0 VerJoin: 0\r\nCellTag: <aic:td l=\"%C\" t=\"%R\" w=\"%H\" h=\"%V\">\r\n"
                    "String 0: <aic:pstyle name=\"\"/><aic:cstyle name=\"\"/>cd\r\nEndTag: </aic:td>"
                    "\r\n"
                    "Cell 1, 0\r\nHorJoin: 0 VerJoin: 0\r\nCellTag: <aic:td l=\"%C\" t=\"%R\" w=\"%H\" h=\"%V\">\r\n"
                    "String 0: <aic:pstyle name=\"\"/><aic:cstyle name=\"\"/>ef\r\nEndTag: </aic:td>"
                    "\r\n"
                    "Cell 1, 1\r\nHorJoin: 0 VerJoin: 0\r\nCellTag: <aic:td l=\"%C\" t=\"%R\" w=\"%H\" h=\"%V\">\r\n"
                    "String 0: <aic:pstyle name=\"\"/><aic:cstyle name=\"\"/>gh\r\nEndTag: </aic:td>");

            const std::string tableXml = folder.Local("table-aic.xml");
            ASSERT_TRUE(psys::MapToWindowsPath(tableXml, typed));
            // The test table slug goes onto the chosen table first, so that the file carries it.
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kSlugUtilities));
            ASSERT_NO_FATAL_FAILURE(cells());
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kXmlTabObjUtilities));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kAttributesReadMode));
            ASSERT_NO_FATAL_FAILURE(cells());
            prompt();
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u);
            std::string tableWritten;
            {
                std::ifstream in(tableXml, std::ios::binary);
                tableWritten.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            EXPECT_NE(tableWritten.find("gh"), std::string::npos) << tableWritten.substr(0, 400);
            const auto tablesIn = [&](UID story) { return hostsim::HostTables::GetTables(plain, story).size(); };
            EXPECT_EQ(tablesIn(targetStory), 0u);
            ASSERT_TRUE(host->SelectItems(plain, {target}));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kAttributesReadMode));
            prompt();
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u);
            EXPECT_EQ(tablesIn(targetStory), 1u) << "the file's table at the caret";
            if (tablesIn(targetStory) == 1u) {
                constexpr int32_t kSlugCategory = 21;
                hostsim::ui::SelectTableCells(UIDRef(plain, hostsim::HostTables::GetTables(plain, targetStory)[0]), 0,
                                              0, 2, 2);
                host->RunIdle(kIdleStep);
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kSlugCategory));
                EXPECT_NE(DebugText(kDebugOutput).find("TableSlug slug found: nSelFld: 1, nSelKey: 1, nTbmKey: 1"),
                          std::string::npos)
                    << "the slug came with the file: " << DebugText(kDebugOutput);
                ASSERT_TRUE(host->SelectItems(plain, {target}));
            }
            EXPECT_TRUE(host->Undo(plain));
            EXPECT_EQ(tablesIn(targetStory), 0u) << "one undo";

            // Under the selection tool the frame takes no table: the file's table comes as a new
            // frame of its own. The chosen table is then deleted by its host command.
            (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kPageItemSelectionTool);
            ASSERT_TRUE(host->SelectItems(plain, {target}));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kXmlTabObjUtilities));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kAttributesReadMode));
            const size_t framesBefore = hostsim::HostLayout::GetChildren(plain, layer).size();
            prompt();
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u);
            EXPECT_EQ(tablesIn(targetStory), 0u) << "not into the selected frame";
            const std::vector<UID> framesAfter = hostsim::HostLayout::GetChildren(plain, layer);
            ASSERT_EQ(framesAfter.size(), framesBefore + 1) << host->Dump(plain);
            EXPECT_EQ(tablesIn(host->StoryOf(plain, framesAfter.back())), 1u) << "a frame holding the table";
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
            (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kTool_1D303);
            ASSERT_NO_FATAL_FAILURE(cells());
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kAttributesReadMode));
            ASSERT_EQ(tablesIn(sourceStory), 1u);
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugDelete));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(tablesIn(sourceStory), 0u) << "deleted";
            EXPECT_TRUE(host->Undo(plain));
            EXPECT_EQ(tablesIn(sourceStory), 1u) << "one undo";
            (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kPageItemSelectionTool);
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        }
        // The test marks of all nine kinds on the selected text frame, over the text it shows;
        // each press joins the open sequence, so one undo takes all nine back.
        {
            constexpr int32_t kMarkUtilities = 5;
            const UID marked = host->TextFrame(plain, host->LayerOf(plain), PMRect(40, 480, 240, 540));
            const UID markedStory = host->StoryOf(plain, marked);
            // The round trip's target, lower than a line: its text range is a caret.
            const UID copy = host->TextFrame(plain, host->LayerOf(plain), PMRect(260, 480, 460, 484));
            const UID copyStory = host->StoryOf(plain, copy);
            ASSERT_TRUE(host->SetStoryText(plain, markedStory, u"Marked words"));
            ASSERT_TRUE(host->SelectItems(plain, {marked}));
            // Each mark kind's ranges, by storage type 1 to 9.
            const auto marks = [&] {
                std::vector<std::vector<plugintest::Range>> all;
                for (int32_t kind = 1; kind <= 9; ++kind)
                    all.push_back(plugintest::StoryMarks(plain, markedStory, kind));
                return all;
            };
            const std::vector<std::vector<plugintest::Range>> none(9);
            ASSERT_EQ(marks(), none);
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
            // The layout and text utilities' queries on the frame: its layer, its bounds, no
            // overflow for its two words, and the rectangle of the text it shows; two frames
            // chosen, the overflow query asks for one.
            {
                constexpr int32_t kLayoutUtilities = 1, kGetBoxLayer = 0, kGetBoundRect = 9, kHasOverflow = 10;
                constexpr int32_t kTextUtilities = 3, kGetTextRect = 2;
                constexpr WidgetID kDebugGet = 0xAD5F0;
                const auto getShows = [&](int32_t option, int32_t item) {
                    EXPECT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, option));
                    EXPECT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, item));
                    EXPECT_TRUE(host->TypeInPanel(kDebugPalette, kDebugOutput, u"old"));
                    EXPECT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
                    host->RunIdle(kIdleStep);
                    return DebugText(kDebugOutput);
                };
                const std::string layer = getShows(kLayoutUtilities, kGetBoxLayer);
                EXPECT_FALSE(layer.empty() || layer == "old") << layer;
                const std::string bounds = getShows(kLayoutUtilities, kGetBoundRect);
                EXPECT_TRUE(std::regex_match(bounds, std::regex("Bounding rectangle\\(l,t,r,b\\): -?[0-9.]+, -?[0-9.]+, "
                                                                "-?[0-9.]+, -?[0-9.]+\r\n Width: 200\\.000000\r\n "
                                                                "Height: 60\\.000000")))
                    << bounds;
                EXPECT_EQ(getShows(kLayoutUtilities, kHasOverflow), "No");
                const std::string rect = getShows(kTextUtilities, kGetTextRect);
                EXPECT_TRUE(std::regex_match(rect, std::regex("Text from 0 to 1[23] pasteboard rectangle \\(l,t,r,b\\): "
                                                              "[^\r]+\r\n spread rectangle \\(l,t,r,b\\): [^\r]+\r\n "
                                                              "Width: [1-9][0-9.]+\r\n Height: [1-9][0-9.]+\r\n")))
                    << rect;
                ASSERT_TRUE(host->SelectItems(plain, {marked, copy}));
                host->RunIdle(kIdleStep);
                EXPECT_EQ(getShows(kLayoutUtilities, kHasOverflow), "Please, select only one box!");
                ASSERT_TRUE(host->SelectItems(plain, {marked}));
                host->RunIdle(kIdleStep);
                EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
            }
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kMarkUtilities));
            ICommandSequence *outer = CmdUtils::BeginAbortableCmdSeq();
            for (int32_t kind = 0; kind < 9; ++kind) {
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kind));
                ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            }
            EXPECT_EQ(CmdUtils::EndCommandSequence(outer), kSuccess);
            host->RunIdle(kIdleStep);
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
            // Every kind once, over the frame's text.
            const std::vector<std::vector<plugintest::Range>> set = marks();
            for (size_t kind = 0; kind < set.size(); ++kind) {
                ASSERT_EQ(set[kind].size(), 1u) << "kind " << kind + 1;
                EXPECT_EQ(set[kind][0], set[0][0]) << "kind " << kind + 1;
            }
            EXPECT_EQ(set[0][0].start, 0);
            EXPECT_GE(set[0][0].end, 12) << set[0][0];
            // "Mark information" on the frame under the text tool lists the nine, each at the
            // start of the story with the length it was set over.
            {
                constexpr int32_t kMarkCategory = 22;
                (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kTool_1D303);
                ASSERT_TRUE(host->SelectItems(plain, {marked}));
                host->RunIdle(kIdleStep);
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kMarkCategory));
                const std::string dump = DebugText(kDebugOutput);
                EXPECT_EQ(dump.rfind("Total story start: ", 0), 0u) << dump;
                const std::string at = "pos: 0, length: " + std::to_string(set[0][0].end - set[0][0].start);
                for (const char *kind : {"Placeholder", "Component", "Table", "Strike", "Correction", "Internet",
                                         "Html", "Overset", "Spell"})
                    EXPECT_NE(dump.find(std::string(kind) + " mark found: \r\n" + at), std::string::npos)
                        << kind << ": " << dump;
                // The whole dump: the story line for the frame's range, then each kind's block
                // with the test values of its mark, the table mark's selection key -1 as its
                // record makes it.
                EXPECT_EQ(dump, "Total story start: 0 length: 13\r\n"
                                "Placeholder mark found: \r\npos: 0, length: 13, FLDT_PEC\r\n"
                                "Component mark found: \r\npos: 0, length: 13, komkeyi: 1, prokeyi: 1, kavkeyi: 1, "
                                "komvnrs: 0\r\n"
                                "Table mark found: \r\npos: 0, length: 13, nSelFld: 1, nSelKey: -1, nTbmKey: 1, "
                                "nTbfKey: 1, nWrapJoin: 1, nKvtKey: 0, aSelStr: \r\n"
                                "Strike mark found: \r\npos: 0, length: 13, Mode: 1, Color: , Shade: 1.000000, "
                                "Width: 1.000000, Offset top: 1.000000, Offset bottom: 1.000000\r\n"
                                "Correction mark found: \r\npos: 0, length: 13, Type: 1, Key: 1, Object key: 1, "
                                "Object type: DVA(160)\r\n"
                                "Internet mark found: \r\npos: 0, length: 13\r\n"
                                "Html mark found: \r\npos: 0, length: 13\r\n"
                                "Overset mark found: \r\npos: 0, length: 13\r\n"
                                "Spell mark found: \r\npos: 0, length: 13\r\n"
                                "\r\n");
                (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType,
                                                                  hostid::kPageItemSelectionTool);
            }
            // The marks of a frame's story as the dump lists them, the story's own line left out.
            const auto dumpedMarks = [&](UID frame) {
                constexpr int32_t kMarkCategory = 22;
                (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kTool_1D303);
                EXPECT_TRUE(host->SelectItems(plain, {frame}));
                host->RunIdle(kIdleStep);
                EXPECT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kMarkCategory));
                const std::string dump = DebugText(kDebugOutput);
                (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType,
                                                                  hostid::kPageItemSelectionTool);
                const size_t first = dump.find("\r\n");
                return first == std::string::npos ? std::string() : dump.substr(first + 2);
            };
            const std::string markedDump = dumpedMarks(marked);
            EXPECT_NE(markedDump.find("Placeholder mark found: \r\npos: 0, length: " + std::to_string(set[0][0].end) +
                                      ", FLDT_PEC\r\n"),
                      std::string::npos)
                << markedDump;
            EXPECT_NE(markedDump.find("komkeyi: 1, prokeyi: 1, kavkeyi: 1, komvnrs: 0"), std::string::npos)
                << markedDump;
            // The marked story through interchange XML with the marks as attributes: read into a
            // second frame at its caret, it has the same marks with the same values; one undo
            // takes the import out.
            {
                constexpr WidgetID kDebugGet = 0xAD5F0, kPromptEdit = 0xAD515, kPromptOk = 0x602;
                constexpr int32_t kXmlStoryUtilities = 11, kAttributesReadMode = 4;
                const std::string markedXml = folder.Local("marked-aic.xml");
                std::u16string typed;
                ASSERT_TRUE(psys::MapToWindowsPath(markedXml, typed));
                const auto prompt = [&] {
                    host->ScriptDo([&typed](IWindow *dialog) {
                        hostsim::user::Type(dialog, kPromptEdit, typed);
                        hostsim::user::Click(dialog, kPromptOk);
                    });
                };
                ASSERT_TRUE(host->SelectItems(plain, {marked}));
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kXmlStoryUtilities));
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kAttributesReadMode));
                prompt();
                ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
                host->RunIdle(kIdleStep);
                EXPECT_EQ(host->CountScriptSteps(), 0u);
                ASSERT_TRUE(host->SelectItems(plain, {copy}));
                (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kTool_1D303);
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kAttributesReadMode));
                prompt();
                ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
                host->RunIdle(kIdleStep);
                EXPECT_EQ(host->CountScriptSteps(), 0u);
                (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType,
                                                                  hostid::kPageItemSelectionTool);
                EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(plain, copyStory)).substr(0, 12), "Marked words");
                std::vector<std::vector<plugintest::Range>> copied;
                for (int32_t kind = 1; kind <= 9; ++kind)
                    copied.push_back(plugintest::StoryMarks(plain, copyStory, kind));
                // Over the text read, which leaves out the story's closing paragraph end.
                EXPECT_EQ(copied, std::vector<std::vector<plugintest::Range>>(9, {plugintest::Range{0, 12}}));
                // The same values, but for the table mark's extension: its attribute form carries
                // the five numbers only, and the extension comes back as its default.
                std::string expected = std::regex_replace(markedDump, std::regex("length: 13"), "length: 12");
                expected = std::regex_replace(expected, std::regex("nKvtKey: 0,"), "nKvtKey: -1,");
                EXPECT_EQ(dumpedMarks(copy), expected);
                EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
                EXPECT_TRUE(host->Undo(plain));
                EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(plain, copyStory)).find("Marked"), std::string::npos)
                    << "one undo";
            }
            // "DeleteMark" with "Overset" takes off only the overset mark at the frame's start, the
            // spell mark over the same text staying, in its own named step that one undo takes
            // back; the nine taken off in one open sequence come back with one undo.
            {
                constexpr WidgetID kDebugDelete = 0xAD5F2;
                constexpr int32_t kOversetItem = 7;
                auto &processor = hostsim::CommandProcessor::Get();
                (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType,
                                                                  hostid::kPageItemSelectionTool);
                ASSERT_TRUE(host->SelectItems(plain, {marked}));
                host->RunIdle(kIdleStep);
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kMarkUtilities));
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kOversetItem));
                const int32_t steps = processor.CountUndoSteps(plain);
                ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugDelete));
                host->RunIdle(kIdleStep);
                EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
                std::vector<std::vector<plugintest::Range>> withoutOverset = set;
                withoutOverset[IxMarkType::OversetMark - 1].clear();
                EXPECT_EQ(marks(), withoutOverset);
                EXPECT_EQ(processor.CountUndoSteps(plain), steps + 1);
                EXPECT_EQ(processor.GetUndoName(plain).GetUTF8String(), "PalDebug::DeleteMark()");
                EXPECT_TRUE(host->Undo(plain));
                EXPECT_EQ(marks(), set) << "one undo";
                ICommandSequence *all = CmdUtils::BeginAbortableCmdSeq();
                for (int32_t kind = 0; kind < 9; ++kind) {
                    ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kind));
                    ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugDelete));
                }
                EXPECT_EQ(CmdUtils::EndCommandSequence(all), kSuccess);
                host->RunIdle(kIdleStep);
                EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
                EXPECT_EQ(marks(), none);
                EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(plain, markedStory)).substr(0, 12), "Marked words");
                EXPECT_TRUE(host->Undo(plain));
                EXPECT_EQ(marks(), set) << "one undo";
            }
            EXPECT_TRUE(host->Undo(plain));
            EXPECT_EQ(marks(), none) << "one undo";
            EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(plain, markedStory)), "Marked words");
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        }
        // "ClearUndoHistory" drops the document's undo and redo steps.
        {
            constexpr int32_t kCommandCategory = 9, kClearUndoHistory = 25;
            auto &processor = hostsim::CommandProcessor::Get();
            ASSERT_GT(processor.CountUndoSteps(plain) + processor.CountRedoSteps(plain), 0);
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kCommandCategory));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kClearUndoHistory));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(processor.CountUndoSteps(plain), 0);
            EXPECT_EQ(processor.CountRedoSteps(plain), 0);
            EXPECT_FALSE(host->CanUndo(plain));
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        }
        // "GetStoryBoxes" under the text tool counts the frames anchored in the text the frame
        // shows: one frame anchored at 2; none in a frame without.
        {
            constexpr int32_t kLayoutUtilities = 1, kGetStoryBoxes = 8;
            const UID layer = host->LayerOf(plain);
            const UID holder = host->TextFrame(plain, layer, PMRect(40, 640, 240, 700));
            const UID plainText = host->TextFrame(plain, layer, PMRect(260, 640, 460, 700));
            const UID inlined = host->TextFrame(plain, layer, PMRect(400, 720, 420, 740));
            const UID holderStory = host->StoryOf(plain, holder);
            ASSERT_TRUE(host->SetStoryText(plain, holderStory, u"Anchor here"));
            ASSERT_TRUE(host->SetStoryText(plain, host->StoryOf(plain, plainText), u"No anchor"));
            const UID anchor = hostsim::HostText::AddOwnedItem(plain, holderStory, 2, hostsim::kInlineAnchorClass);
            ASSERT_TRUE(
                hostsim::HostLayout::Restructure(plain, anchor, testsupport::HostDriver::List(plain, {inlined})));
            (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kTool_1D303);
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kLayoutUtilities));
            std::vector<std::string> shown;
            for (const UID frame : {holder, plainText}) {
                ASSERT_TRUE(host->SelectItems(plain, {frame}));
                host->RunIdle(kIdleStep);
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kGetStoryBoxes));
                shown.push_back(DebugText(kDebugOutput));
            }
            EXPECT_EQ(shown, (std::vector<std::string>{"1 anchored boxes", "0 anchored boxes"}));
            (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kPageItemSelectionTool);
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        }
        // The writing actions with no sequence open: each makes its own, named after it, which one
        // undo takes back. Then the slug dump of a frame with the test component slug, as a whole.
        {
            constexpr WidgetID kDebugDelete = 0xAD5F2;
            constexpr int32_t kUtilityCategory = 8, kTextUtilities = 3, kSlugUtilities = 4, kMarkUtilities = 5,
                              kOversetItem = 7, kDeleteTextItem = 1, kSlugCategory = 21;
            auto &processor = hostsim::CommandProcessor::Get();
            const UID own = host->TextFrame(plain, host->LayerOf(plain), PMRect(40, 760, 240, 820));
            const UID ownStory = host->StoryOf(plain, own);
            ASSERT_TRUE(host->SetStoryText(plain, ownStory, u"Own step"));
            ASSERT_TRUE(host->SelectItems(plain, {own}));
            const auto markCount = [&] {
                size_t count = 0;
                for (int32_t kind = 1; kind <= 9; ++kind)
                    count += plugintest::StoryMarks(plain, ownStory, kind).size();
                return count;
            };
            const auto ownText = [&] { return psys::Utf16ToUtf8(plugintest::StoryText(plain, ownStory)); };
            ASSERT_EQ(markCount(), 0u);
            const int32_t steps = processor.CountUndoSteps(plain);
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kMarkUtilities));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kOversetItem));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(markCount(), 1u);
            EXPECT_EQ(processor.CountUndoSteps(plain), steps + 1);
            EXPECT_EQ(processor.GetUndoName(plain).GetUTF8String(), "PalDebug::SetMark()");
            EXPECT_TRUE(host->Undo(plain));
            EXPECT_EQ(markCount(), 0u) << "one undo";
            EXPECT_EQ(ownText(), "Own step");
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
            // "InsertText" at a caret frame's start: the buffer with the text put in goes in as one
            // step of its own name.
            constexpr int32_t kInsertTextItem = 0;
            const UID ownCaret = host->TextFrame(plain, host->LayerOf(plain), PMRect(260, 760, 460, 764));
            const UID caretStory = host->StoryOf(plain, ownCaret);
            ASSERT_TRUE(host->SelectItems(plain, {ownCaret}));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kTextUtilities));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kInsertTextItem));
            const int32_t insertSteps = processor.CountUndoSteps(plain);
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(processor.CountUndoSteps(plain), insertSteps + 1);
            EXPECT_NE(psys::Utf16ToUtf8(plugintest::StoryText(plain, caretStory)).find("<inserted text>"),
                      std::string::npos);
            EXPECT_EQ(processor.GetUndoName(plain).GetUTF8String(), "PalDebug::InsertText()");
            EXPECT_TRUE(host->Undo(plain));
            EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(plain, caretStory)), "") << "one undo";
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
            // The frame's text deleted in its own step.
            ASSERT_TRUE(host->SelectItems(plain, {own}));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kTextUtilities));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kDeleteTextItem));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugDelete));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(ownText(), "");
            EXPECT_EQ(processor.GetUndoName(plain).GetUTF8String(), "PalDebug::DeleteText()");
            EXPECT_TRUE(host->Undo(plain));
            EXPECT_EQ(ownText(), "Own step") << "one undo";
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
            // The test component slug on the frame, and the slug dump's whole text for it.
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kSlugUtilities));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kSlugCategory));
            host->RunIdle(kIdleStep);
            EXPECT_TRUE(std::regex_match(DebugText(kDebugOutput),
                                         std::regex("DocRef: 0x[0-9a-f]+, ID: " + std::to_string(own) +
                                                    "\r\nKomSlug slug found: KomKey=1, Type=Text, KavKey=1, "
                                                    "ProKey=1, KypKey=1, Version=1 \r\n\r\n")))
                << DebugText(kDebugOutput);
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
            // "DeleteSlug" takes the test slug off the frame again in its own named step, which
            // one undo takes back.
            {
                const std::string slugged = DebugText(kDebugOutput);
                const std::string bare = slugged.substr(0, slugged.find("\r\n") + 2) + "\r\n";
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kSlugUtilities));
                const int32_t slugSteps = processor.CountUndoSteps(plain);
                ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugDelete));
                host->RunIdle(kIdleStep);
                EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
                EXPECT_EQ(processor.CountUndoSteps(plain), slugSteps + 1);
                EXPECT_EQ(processor.GetUndoName(plain).GetUTF8String(), "PalDebug::DeleteSlug()");
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kSlugCategory));
                host->RunIdle(kIdleStep);
                EXPECT_EQ(DebugText(kDebugOutput), bare) << "the frame's line only";
                EXPECT_TRUE(host->Undo(plain));
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, 0));
                ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kSlugCategory));
                host->RunIdle(kIdleStep);
                EXPECT_EQ(DebugText(kDebugOutput), slugged) << "one undo";
                EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
            }
        }
        // The story buffer on a frame one line high, its other lines overset: read shows the text
        // the frame shows, put writes it at a caret frame's start, delete takes the range out of the
        // story, and "Set font to story" sets the range in "Arial".
        {
            constexpr WidgetID kDebugGet = 0xAD5F0, kDebugDelete = 0xAD5F2;
            constexpr int32_t kUtilityCategory = 8, kStoryUtilities = 10, kFirstReadMode = 0, kFontCategory = 1;
            auto &processor = hostsim::CommandProcessor::Get();
            const UID layer = host->LayerOf(plain);
            const UID shown = host->TextFrame(plain, layer, PMRect(40, 840, 240, 860));
            const UID caret = host->TextFrame(plain, layer, PMRect(260, 840, 460, 844));
            const UID shownStory = host->StoryOf(plain, shown), caretStory = host->StoryOf(plain, caret);
            const std::u16string full = u"Buffered words on the first line and more words beyond the frame";
            ASSERT_TRUE(host->SetStoryText(plain, shownStory, full));
            // Lower than a line, the caret frame shows none of its text: the put goes in before it.
            ASSERT_TRUE(host->SetStoryText(plain, caretStory, u"kept"));
            const auto textOf = [&](UID story) { return psys::Utf16ToUtf8(plugintest::StoryText(plain, story)); };
            ASSERT_TRUE(host->SelectItems(plain, {shown}));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kStoryUtilities));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kFirstReadMode));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugGet));
            host->RunIdle(kIdleStep);
            const std::string read = DebugText(kDebugOutput);
            ASSERT_LT(read.size(), full.size());
            EXPECT_EQ(read, psys::Utf16ToUtf8(full).substr(0, read.size())) << "the text the frame shows";
            // The put needs the text tool.
            (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kTool_1D303);
            ASSERT_TRUE(host->SelectItems(plain, {caret}));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kFirstReadMode));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(textOf(caretStory), read + "kept");
            EXPECT_EQ(processor.GetUndoName(plain).GetUTF8String(), "PalDebug::PutStoryIntoDoc()");
            (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kPageItemSelectionTool);
            ASSERT_TRUE(host->SelectItems(plain, {shown}));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kFirstReadMode));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugDelete));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(textOf(shownStory), psys::Utf16ToUtf8(full).substr(read.size()));
            EXPECT_EQ(processor.GetUndoName(plain).GetUTF8String(), "PalDebug::DeleteFromStory()");
            EXPECT_TRUE(host->Undo(plain));
            EXPECT_EQ(textOf(shownStory), psys::Utf16ToUtf8(full)) << "one undo";
            // The document knows the family, or the put reports it missing and leaves it out.
            {
                InterfacePtr<IFontFamilyRoster> families(static_cast<IFontFamilyRoster *>(
                    plain->Instantiate(plain->GetRootUID(), IFontFamilyRoster::kDefaultIID)));
                ASSERT_TRUE(families);
                ASSERT_NE(families->AddFamilyByName(PMString("Arial")), kInvalidUID);
            }
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kFontCategory));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(textOf(shownStory), psys::Utf16ToUtf8(full));
            EXPECT_EQ(plugintest::StoryFontFamily(plain, shownStory, 0), "Arial");
            EXPECT_EQ(plugintest::StoryFontFamily(plain, shownStory, int32_t(read.size()) - 1), "Arial");
            EXPECT_NE(plugintest::StoryFontFamily(plain, shownStory, int32_t(full.size()) - 1), "Arial")
                << "only the frame's range";
            EXPECT_EQ(processor.GetUndoName(plain).GetUTF8String(), "PalDebug::SetFontToStory()");
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        }
        // A step of a writing action that fails aborts its whole sequence: "DeleteFromStory" takes
        // the story's text out and puts the buffer back; with the host refusing the put, the story
        // keeps its text, no undo step is left, and the palette shows the code.
        {
            constexpr WidgetID kDebugDelete = 0xAD5F2;
            constexpr int32_t kUtilityCategory = 8, kStoryUtilities = 10, kFirstReadMode = 0;
            auto &processor = hostsim::CommandProcessor::Get();
            const UID frame = host->TextFrame(plain, host->LayerOf(plain), PMRect(40, 880, 240, 900));
            const UID story = host->StoryOf(plain, frame);
            const std::u16string full = u"Kept words on the first line and more words beyond the frame";
            ASSERT_TRUE(host->SetStoryText(plain, story, full));
            ASSERT_TRUE(host->SelectItems(plain, {frame}));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kStoryUtilities));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kFirstReadMode));
            const int32_t steps = processor.CountUndoSteps(plain);
            const std::string lastStep = processor.GetUndoName(plain).GetUTF8String();
            // The put's text insertion is the host command refused.
            processor.FailNextOfClass(hostid::kClass_21A, kFailure);
            std::string shown;
            host->ScriptDo([&shown](IWindow *dialog) {
                shown = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, 0xAD516));
                hostsim::user::PressDefault(dialog);
            });
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugDelete));
            host->RunIdle(kIdleStep);
            processor.FailNextOfClass(hostid::kClass_21A, kSuccess);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the code shown";
            EXPECT_EQ(shown.rfind("Command failed.", 0), 0u) << shown;
            EXPECT_NE(shown.find("[Command InsertTextCmd failed]"), std::string::npos) << shown;
            EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(plain, story)), psys::Utf16ToUtf8(full))
                << "the deletion rolled back";
            EXPECT_EQ(processor.CountUndoSteps(plain), steps) << "no step of the aborted sequence";
            EXPECT_EQ(processor.GetUndoName(plain).GetUTF8String(), lastStep);
        }
        // The table geometry of a frame that shows part of a table-marked run: the mark made over
        // the one line the frame shows, then a second line typed into it, which goes on into the
        // next frame of the thread. The dump gives the mark's two lines with their tab fields.
        {
            constexpr int32_t kUtilityCategory = 8, kMarkUtilities = 5, kTableMarkItem = 3, kTableGeometryCategory = 4,
                              kTableStorage = 4;
            const UID frame = host->TextFrame(plain, host->LayerOf(plain), PMRect(40, 920, 240, 940));
            const UID next = host->TextFrame(plain, host->LayerOf(plain), PMRect(260, 920, 460, 940));
            ASSERT_TRUE(hostsim::HostText::ThreadFrames(plain, frame, next));
            const UID story = host->StoryOf(plain, frame);
            ASSERT_EQ(host->StoryOf(plain, next), story);
            ASSERT_TRUE(host->SetStoryText(plain, story, u"ab\tcd"));
            ASSERT_TRUE(host->SelectItems(plain, {frame}));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kMarkUtilities));
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kTableMarkItem));
            ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
            host->RunIdle(kIdleStep);
            ASSERT_EQ(plugintest::StoryMarks(plain, story, kTableStorage), (std::vector<plugintest::Range>{{0, 6}}));
            InterfacePtr<ICommand> typing(CmdUtils::CreateCommand(hostid::kClass_21A));
            typing->SetItemList(UIDList(UIDRef(plain, story)));
            InterfacePtr<ITextSpanValue>(typing.get(), ITextSpanValue::kDefaultIID)->Set(5, 5, 0);
            InterfacePtr<ITextInsertCmdData>(typing.get(), ITextInsertCmdData::kDefaultIID)
                ->SetText(WideStringConstPtr(new WideString(u"\ref\tgh", -1)));
            ASSERT_EQ(CmdUtils::ProcessCommand(typing.get()), kSuccess);
            ASSERT_EQ(plugintest::StoryMarks(plain, story, kTableStorage), (std::vector<plugintest::Range>{{0, 12}}));
            (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kTool_1D303);
            ASSERT_TRUE(host->SelectItems(plain, {frame}));
            host->RunIdle(kIdleStep);
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kTableGeometryCategory));
            // Without stops of its own the host's plain composition sets every character, the tab
            // among them, 6 points wide: each line's second field starts at 18, after "ab" and the
            // tab; the second line's positions are counted from its own start in the next frame.
            EXPECT_EQ(DebugText(kDebugOutput),
                      "Document table:\r\n"
                      "Line 0: LeftIndent=0.00, RigthIndent=0.00\r\n"
                      "  Tabs: \r\n"
                      "  Text: CharPos=0, CharCount=2, XPos=0.00, AlignPos=0.00, Width=12.00\r\n"
                      "        CharPos=3, CharCount=2, XPos=18.00, AlignPos=0.00, Width=12.00\r\n"
                      "Line 1: LeftIndent=0.00, RigthIndent=0.00\r\n"
                      "  Tabs: \r\n"
                      "  Text: CharPos=6, CharCount=2, XPos=0.00, AlignPos=0.00, Width=12.00\r\n"
                      "        CharPos=9, CharCount=2, XPos=18.00, AlignPos=0.00, Width=12.00");
            (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kPageItemSelectionTool);
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
            // The frames go again with their story.
            EXPECT_TRUE(hostsim::HostLayout::Delete(testsupport::HostDriver::List(plain, {frame, next})));
        }
        // The guide dump: two vertical guides and one horizontal on the first spread.
        {
            constexpr int32_t kGuideCategory = 23;
            const UID spread = hostsim::HostLayout::GetSpreads(plain).front();
            for (const bool horizontal : {false, true, false}) {
                hostsim::GuideValues guide;
                guide.owner = spread;
                guide.horizontal = horizontal;
                guide.position = horizontal ? 300 : 120;
                ASSERT_NE(hostsim::HostLayout::NewGuide(plain, guide), kInvalidUID);
            }
            ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kGuideCategory));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(DebugText(kDebugOutput),
                      " Spread 0 has vertical 2 guides.\r\n Spread 0 has horizontal 1 guides.\r\n");
            EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        }
        host->CloseDocument(plain);
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
    }

    // With the switch and the global right the settings dialog has its Configuration tab: the
    // print spooler's rows show the password masked; "Save..." writes the central configuration
    // without it, and the file, its resolution changed outside, is loaded back. Cancel.
    {
        constexpr WidgetID kNames = 0xAD5B0, kSections = 0xAD5B1, kRows = 0xAD5B2, kLoad = 0xAD5B3,
                           kSave = 0xAD5B4, kCancel = 0x603;
        const auto choose = [](IWindow *window, WidgetID id, const std::string &entry) {
            InterfacePtr<IStringListControlData> items(hostsim::user::Find(window, id),
                                                       IStringListControlData::kDefaultIID);
            for (int32_t i = 0; items && i < items->Length(); ++i)
                if (items->GetString(i).GetUTF8String() == entry)
                    return hostsim::user::Choose(window, id, i);
            return false;
        };
        const std::string file = folder.Local("central.xml");
        std::vector<std::u16string> rows, loadedRows;
        std::string saved;
        host->ScriptDo([&](IWindow *window) {
            // The list's column is titled "Configuration" as well: the tab is chosen in the tabs.
            for (IControlView *view : hostsim::ui::TreeOf(window->GetDialogPanel())) {
                InterfacePtr<ITabSelection> tabs(view, ITabSelection::kDefaultIID);
                if (tabs && tabs->CountTabs() == 7)
                    tabs->Select(6, 1, 1);
            }
            ASSERT_TRUE(choose(window, kNames, "PRINT"));
            ASSERT_TRUE(choose(window, kSections, "Output"));
            rows = hostsim::user::DrawnTexts(window, kRows);
            host->AnswerSaveFile(file);
            ASSERT_TRUE(hostsim::user::Click(window, kSave));
            {
                std::ifstream in(file, std::ios::binary);
                saved.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            std::string edited = saved;
            const size_t at = edited.find("\"300\"");
            ASSERT_NE(at, std::string::npos) << saved.substr(0, 2000);
            edited.replace(at, 5, "\"600\"");
            std::ofstream(file, std::ios::binary | std::ios::trunc) << edited;
            host->AnswerOpenFile({file});
            ASSERT_TRUE(hostsim::user::Click(window, kLoad));
            // Shown again from the other name.
            ASSERT_TRUE(choose(window, kNames, "VESK"));
            ASSERT_TRUE(choose(window, kNames, "PRINT"));
            ASSERT_TRUE(choose(window, kSections, "Output"));
            loadedRows = hostsim::user::DrawnTexts(window, kRows);
            hostsim::user::Click(window, kCancel);
        });
        host->RebuildMenus();
        ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Configuration..."))
            << host->ListMenuBar();
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u);
        const auto holds = [](const std::vector<std::u16string> &texts, const char16_t *text) {
            return std::find(texts.begin(), texts.end(), text) != texts.end();
        };
        // The narrow key column cuts "SpoolPassword".
        EXPECT_TRUE(holds(rows, u"SpoolP...") && holds(rows, u"********")) << Joined(rows);
        EXPECT_FALSE(holds(rows, u"spool-demo-7")) << "no password in clear";
        EXPECT_TRUE(holds(rows, u"300")) << Joined(rows);
        EXPECT_EQ(saved.find("spool-demo-7"), std::string::npos) << "no password in the file";
        EXPECT_NE(saved.find("SpoolUser"), std::string::npos);
        EXPECT_TRUE(holds(loadedRows, u"600") && !holds(loadedRows, u"300")) << Joined(loadedRows);
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
    }

    // "SaveComponent" on the opened document, for a component of its project variant (found after
    // the global lookup fails) that the session read with the document. Only with a frame carrying
    // the component selected is it saved: the frame's component slug takes the row's type and
    // version, and the document's save then stores the component's place and size in 16.16 and
    // its layout blob.
    {
        host->FrontDocument(opened);
        ASSERT_EQ(host->FrontDocument(), opened);
        constexpr int32_t kCommandCategory = 9, kSaveComponent = 2, kComponent = 24000900, kElement = 24000901,
                          kBaseKav = 24000011, kComponentSlug = 21;
        const auto stored = [&] {
            return testsupport::QueryText(
                m_database, "SELECT kompoxi || ',' || kompoyi || ',' || komwidi || ',' || komheii || ',' || "
                            "(komchki <> 0) || ',' || (SELECT COUNT(*) FROM blo WHERE bloobjkeyi = 24000900 AND "
                            "blotyps = 2 AND blokavkeyi = 24000011) FROM kom WHERE komkeyi = 24000900");
        };
        // Type and version of the frame's component slug.
        const auto slug = [&](UID item) {
            std::string found;
            for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(opened, item))
                if (record.size() >= 24 && int32_t(plugintest::RecordValue(record, 0, 4)) == kComponentSlug)
                    found += std::to_string(plugintest::RecordValue(record, 20, 2)) + "/" +
                             std::to_string(plugintest::RecordValue(record, 22, 2));
            return found;
        };
        const UID layer = host->LayerOf(opened);
        const UID page = host->Pages(opened, host->Spreads(opened).at(0)).at(0);
        const PMRect corner = hostsim::HostLayout::GetPasteboardBounds(opened, page);
        const UID frame = host->TextFrame(
            opened, layer, PMRect(corner.Left() + 40, corner.Top() + 60, corner.Left() + 160, corner.Top() + 100));
        const UID other = host->TextFrame(
            opened, layer, PMRect(corner.Left() + 40, corner.Top() + 200, corner.Left() + 160, corner.Top() + 240));
        ASSERT_NE(frame, kInvalidUID);
        ASSERT_NE(other, kInvalidUID);
        ASSERT_TRUE(host->SetStoryText(opened, host->StoryOf(opened, frame), u"Headline"));
        plugintest::AddRecord(
            opened, frame,
            plugintest::Record(kComponentSlug).Int(kComponent).Int(kElement).Int(kBaseKav).Int(0).Short(1).Short(1));
        ASSERT_EQ(slug(frame), "1/1");
        (void)hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, hostid::kPageItemSelectionTool);
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kCommandCategory));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kSaveComponent));
        ASSERT_TRUE(host->SelectItems(opened, {other}));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        EXPECT_EQ(slug(frame), "1/1") << "no component selected, nothing saved";
        EXPECT_EQ(slug(other), "");

        // A frame of a component whose element and row were made after the document was opened:
        // the session has not read it, so nothing is found and nothing saved.
        testsupport::RunSql(m_database,
                            "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, "
                            "proetykeyi, proptys) VALUES (24000903, 24000011, 24000010, 'Palette kettles', 10, 10, 1, "
                            "0, 0);"
                            "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                            "kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki) VALUES (24000902, 24000011, "
                            "24000903, 24000102, 'Palette subline', 2, 0, 0, 0, 0, 0, 0, 0);");
        plugintest::AddRecord(
            opened, other,
            plugintest::Record(kComponentSlug).Int(24000902).Int(24000903).Int(kBaseKav).Int(0).Short(1).Short(1));
        ASSERT_TRUE(host->SelectItems(opened, {other}));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        EXPECT_EQ(slug(other), "1/1") << "a component the session has not read is not saved";

        ASSERT_TRUE(host->SelectItems(opened, {frame}));
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        std::string alerts;
        for (const hostsim::AlertRecord &alert : host->TakeAlerts())
            alerts += alert.text + " | ";
        EXPECT_EQ(alerts, "");
        EXPECT_EQ(slug(frame), "0/2") << "the slug of the saved component";
        EXPECT_EQ(stored(), "0,0,0,0,0,0") << "kept by the session until the document is saved";
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugCategories, kUtilityCategory));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugOptions, kDocUtilities));
        ASSERT_TRUE(host->ChooseInPanel(kDebugPalette, kDebugItems, kSaveDocument));
        // The cover's changed status was noted at the save of the rights check above.
        ASSERT_TRUE(host->ClickInPanel(kDebugPalette, kDebugPut));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u);
        EXPECT_TRUE(host->TakeAlerts().empty()) << "no error";
        EXPECT_EQ(stored(), std::to_string(40 * 65536) + "," + std::to_string(60 * 65536) + "," +
                                std::to_string(120 * 65536) + "," + std::to_string(40 * 65536) + ",1,1");
        EXPECT_TRUE(host->Delete(opened, {frame, other}));
    }
}

// "New document" on the flyer whose documents take pages 1 to 4 and 9 to 12: the dialog offers
// the free ranges, refuses a first page beyond the limit and makes the document on pages 5 to 8
// from the type's general template, fetched from the file server, opening it with its slug.
TEST_F(DocumentsPaletteHostTest, NewDocumentOffersTheFreeRangesAndOpensTheDocumentMadeOnOne) {
    constexpr WidgetID kRanges = 709922, kFirstPage = 709919, kLastPage = 709921, kOk = 0x602, kMessageText = 0xAD516;
    testsupport::RunSql(m_database, "UPDATE dok SET doksnli = 4 WHERE dokkeyi = 24000100;"
                                    "UPDATE dok SET doksnei = 9, doksnli = 9 WHERE dokkeyi = 24000101;");
    host->ShowPanel(kPalette);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kNewDocument));
    const auto gets = [this] {
        std::string out;
        std::istringstream in(s_standin->Control("vfs plain"));
        for (std::string line; std::getline(in, line);)
            if (line.find("cmd=Get&type=templ&id=24000700&") != std::string::npos)
                out += "templ ";
        return out;
    };
    const std::string fetchedBefore = gets();
    struct Seen {
        std::vector<std::u16string> ranges;
        std::u16string firstShown;
        bool okBeyondLimit = true, okOnFreeRange = false;
    } seen;
    // The server evaluates the new document's page placeholders from its own copy of the
    // database: the row the creation writes is put there too, and taken out at the end.
    const std::string next = testsupport::QueryText(m_database, "SELECT svwmkyi + 1 FROM svw WHERE svwtabc = 'dok'");
    const std::string serverDatabase = s_standin.Folder() + "/users.db";
    testsupport::RunSql(serverDatabase, "INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, doksnei, doksnli, dokvnrs, "
                                        "dokvgbkeyi) VALUES (" +
                                            next + ", 24000011, 24000010, 5, 8, 1, 24000700)");
    // The new document's workflow, started on the server, goes with it.
    struct Forget {
        std::string database, key;
        ~Forget() {
            testsupport::RunSql(database, "DELETE FROM auf WHERE aufwobkeyi IN (SELECT wobkeyi FROM wob WHERE "
                                          "wobtyps = 150 AND wobobjkeyi = " +
                                              key + "); DELETE FROM wob WHERE wobtyps = 150 AND wobobjkeyi = " + key +
                                              "; DELETE FROM dok WHERE dokkeyi = " + key);
        }
    } forget{serverDatabase, next};
    host->ScriptDo([&seen](IWindow *window) {
        const auto okOn = [window] {
            IControlView *ok = hostsim::user::Find(window, kOk);
            return ok && ok->IsEnabled();
        };
        seen.ranges = hostsim::user::DrawnTexts(window, kRanges);
        seen.firstShown = hostsim::user::ShownText(window, kFirstPage);
        hostsim::user::Type(window, kFirstPage, u"1000000");
        seen.okBeyondLimit = okOn();
        hostsim::user::Type(window, kFirstPage, u"5");
        hostsim::user::Type(window, kLastPage, u"8");
        seen.okOnFreeRange = okOn();
        hostsim::user::Click(window, kOk);
    });
    std::vector<std::string> messages;
    for (int i = 0; i < 3; ++i)
        plugintest::AnswerDefault(*host, kMessageText, messages);
    plugintest::PostedMessageLog posted;
    ASSERT_TRUE(posted.Watching());
    EXPECT_TRUE(host->ClickInPanel(kPalette, kNewDocument));
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    // The jobs module starts the document's workflow on the job server, which makes its first
    // job, and tells once that jobs changed.
    constexpr int32_t kJobsChanged = 1076;
    EXPECT_EQ(posted.Count(kJobsChanged), 1) << ::testing::PrintToString(posted.Ids());
    EXPECT_EQ(testsupport::QueryText(serverDatabase, "SELECT COUNT(*) FROM auf, wob WHERE aufwobkeyi = wobkeyi AND "
                                                     "wobtyps = 150 AND wobvarkeyi = 24000011 AND wobobjkeyi = " +
                                                         next),
              "1");
    EXPECT_TRUE(Holds(seen.ranges, u"WP 5 - 8")) << Joined(seen.ranges);
    EXPECT_TRUE(Holds(seen.ranges, u"WP 13 - 999999")) << Joined(seen.ranges);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(seen.firstShown, u"5") << "the first free page";
    EXPECT_FALSE(seen.okBeyondLimit);
    // The limit told while the first page is beyond it (the page's check runs twice on a change);
    // then the note that the new document's first status leaves it unchangeable for this user.
    ASSERT_EQ(messages.size(), 3u);
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(messages[i].find("must not exceed 999999"), std::string::npos) << messages[i];
    EXPECT_EQ(messages[2], "You are not permitted to edit this document. Changes will not be saved.");
    EXPECT_TRUE(seen.okOnFreeRange);
    std::string alerts;
    for (const hostsim::AlertRecord &alert : host->TakeAlerts())
        alerts += alert.text + " | ";
    const std::string made = testsupport::QueryText(
        m_database, "SELECT dokkeyi || ' ' || dvakeyi || ' ' || dvfkeyi || ' ' || dvavgbkeyi FROM dok, dva, dvf "
                    "WHERE dokkatkeyi = 24000010 AND doksnei = 5 AND doksnli = 8 AND dvadokkeyi = dokkeyi AND "
                    "dvfdvakeyi = dvakeyi AND dvfkavkeyi = dokkavkeyi AND dokkavkeyi = 24000011");
    ASSERT_NE(made, "") << "no document, layout variant and file rows; alerts: " << alerts;
    EXPECT_EQ(made.substr(0, made.find(' ')), next) << "the key the server's copy was given";
    EXPECT_EQ(made.substr(made.rfind(' ') + 1), "24000700");
    EXPECT_EQ(alerts, "");
    EXPECT_EQ(gets().substr(fetchedBefore.size()), "templ ") << "the template's file from the file server";
    IDataBase *opened = host->FrontDocument();
    ASSERT_NE(opened, nullptr) << "the new document did not open: " << alerts;
    EXPECT_EQ(Slugs(opened), made.substr(0, made.rfind(' ')) + " 24000011 ");

    // The deleted inside pages, with a file in their own variant too: the jobs module asks the
    // job server to delete the job of their own variant, found through its workflow object before
    // that goes with the document, and the job of their north variant, which the server does not
    // know: one "jobs changed" for the one deleted.
    constexpr const char *kOwnJob = "INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, "
                                    "auferlbnuc, aufendstas, aufbezc, aufstas, auftyps, aufcons) VALUES (24000992, "
                                    "0, 24000300, 51, 'ADMIN', '', 0, 'Check the inside', 1, 1, 0)";
    testsupport::RunSql(m_database, std::string(kOwnJob) +
                                        ";INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfdlad, "
                                        "dvfvnrs) VALUES (24000993, 24000201, 24000011, '', '', NULL, 1)");
    testsupport::RunSql(serverDatabase, kOwnJob);
    struct ForgetJob {
        std::string database;
        ~ForgetJob() { testsupport::RunSql(database, "DELETE FROM auf WHERE aufkeyi = 24000992"); }
    } forgetJob{serverDatabase};
    posted.Clear();
    std::vector<std::string> asked;
    // The job list reloads on the "jobs changed".
    const std::string jobCalls = DeleteInsidePages(asked);
    // Both jobs go to the server in one request, once the rows are deleted in the transaction.
    EXPECT_EQ(jobCalls.rfind("JobsExtService.deleteJobs JobsExtService.preloadJobs ", 0), 0u) << jobCalls;
    EXPECT_EQ(asked, std::vector<std::string>{"Are you sure you want to delete the document with all sub-structures?"});
    EXPECT_EQ(testsupport::QueryText(serverDatabase, "SELECT COUNT(*) FROM auf WHERE aufkeyi = 24000992"), "0");
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM wob WHERE wobkeyi = 24000300"), "0");
    EXPECT_EQ(posted.Count(kJobsChanged), 1) << ::testing::PrintToString(posted.Ids());
    plugintest::FailOnAlerts(*host, "the deletion");

    // Spare pages, deleted last, listed from the back pages' deletion on.
    constexpr const char *kSpareJob = "INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, "
                                      "auferlbnuc, aufendstas, aufbezc, aufstas, auftyps, aufcons) VALUES (24000997, "
                                      "0, 24000996, 51, 'ADMIN', '', 0, 'Check the spare', 1, 1, 0)";
    testsupport::RunSql(m_database,
                        std::string(kSpareJob) +
                            ";INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, "
                            "dokinfc, doklaic, dokvf1c, dokvgbkeyi, dokdvakeyi) VALUES (24000103, 24000011, 24000010, "
                            "'Spare', 13, 14, 1, 'Spare pages', 'A', '', 0, 24000204);"
                            "INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (24000204, "
                            "24000103, 24000011, 'Spare main', 0);"
                            "INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES "
                            "(24000103, 0, 24000400, 13, '', '');"
                            "INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfdlad, dvfvnrs) "
                            "VALUES (24000998, 24000204, 24000011, '', '', NULL, 1);"
                            "INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, "
                            "wobvarkeyi) VALUES (24000996, 5, 51, 0, 24000103, 150, 24000011);");
    // The back pages with a job that only this database knows: the job server deletes nothing,
    // so nothing tells that jobs changed and the job list is not reloaded.
    testsupport::RunSql(m_database, "INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, "
                                    "wobtyps, wobvarkeyi) VALUES (24000994, 5, 51, 0, 24000102, 150, 24000011);"
                                    "INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, "
                                    "auferlbnuc, aufendstas, aufbezc, aufstas, auftyps, aufcons) VALUES (24000995, 0, "
                                    "24000994, 51, 'ADMIN', '', 0, 'Check the back', 1, 1, 0)");
    posted.Clear();
    asked.clear();
    EXPECT_EQ(DeleteListed(u"Back pages", "24000102", asked), "JobsExtService.deleteJobs ");
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(posted.Count(kJobsChanged), 0) << ::testing::PrintToString(posted.Ids());
    plugintest::FailOnAlerts(*host, "the back pages' deletion");

    // Spare pages with a job the job server knows, while the server fails to delete jobs: the
    // deletion is all or nothing, so the document stays with its rows and its job, the failure is
    // shown once the rows are back, and nothing tells that jobs changed.
    testsupport::RunSql(serverDatabase, kSpareJob);
    struct ForgetSpareJob {
        servicestest::SuiteStandin &standin;
        std::string database;
        ~ForgetSpareJob() {
            standin->Control("soap refuse=");
            testsupport::RunSql(database, "DELETE FROM auf WHERE aufkeyi = 24000997");
        }
    } forgetSpareJob{s_standin, serverDatabase};
    ASSERT_EQ(s_standin->Control("soap refuse=JobsExtService.deleteJobs"), "ok\n");
    // The error dialog reports what the database held when it came up.
    std::string failure;
    std::string rowsWhenTold = "not told";
    const auto told = [&](IWindow *dialog) {
        failure = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, view_dlg_error::kMessageText));
        rowsWhenTold = testsupport::QueryText(m_database, "SELECT (SELECT COUNT(*) FROM dok WHERE dokkeyi = 24000103) "
                                                          "|| ' ' || (SELECT COUNT(*) FROM dva WHERE dvadokkeyi = "
                                                          "24000103)");
        hostsim::user::Click(dialog, 0x602);
    };
    posted.Clear();
    asked.clear();
    ASSERT_TRUE(Holds(Shown(kList), u"Spare pages")) << Joined(Shown(kList));
    EXPECT_EQ(DeleteListed(u"Spare pages", "24000103", asked, told, "1"), "JobsExtService.deleteJobs ");
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_NE(failure.find("deleteJobs failed on the server"), std::string::npos) << failure;
    EXPECT_EQ(rowsWhenTold, "1 1") << "the document's rows were not back when the failure was told";
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM dvf WHERE dvfkeyi = 24000998"), "1");
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM wob WHERE wobkeyi = 24000996"), "1");
    EXPECT_EQ(testsupport::QueryText(serverDatabase, "SELECT COUNT(*) FROM auf WHERE aufkeyi = 24000997"), "1")
        << "the job server deleted nothing";
    EXPECT_EQ(posted.Count(kJobsChanged), 0) << ::testing::PrintToString(posted.Ids());
    EXPECT_TRUE(Holds(Shown(kList), u"Spare pages")) << Joined(Shown(kList));
    plugintest::FailOnAlerts(*host, "the spare pages' deletion");
}

// With the workflow switched off centrally, a new document made on the free pages 5 to 8 opens
// without a workflow: the job server gets no call and keeps no workflow object of it, and no
// "jobs changed" is posted. Deleting the inside pages leaves their job alone, and the jobs
// palette offers nothing.
class DocumentsPaletteWorkflowOffHostTest : public DocumentsPaletteHostTest {
protected:
    void PrepareDatabase() override {
        testsupport::RunSql(m_database, "UPDATE cnf SET cnfvalc = '0' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Workflow' "
                                        "AND cnftagc = 'WorkflowEnabled';"
                                        "UPDATE dok SET doksnli = 4 WHERE dokkeyi = 24000100;"
                                        "UPDATE dok SET doksnei = 9, doksnli = 9 WHERE dokkeyi = 24000101;");
    }
};

TEST_F(DocumentsPaletteWorkflowOffHostTest, NoWorkflowStartsAndTheJobServerGetsNoCall) {
    constexpr WidgetID kFirstPage = 709919, kLastPage = 709921, kOk = 0x602, kMessageText = 0xAD516;
    constexpr int32_t kJobsChanged = 1076;
    host->ShowPanel(kPalette);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kNewDocument));
    // The server evaluates the new document's page placeholders from its own copy: the row the
    // creation writes goes there too, and out again at the end.
    const std::string next = testsupport::QueryText(m_database, "SELECT svwmkyi + 1 FROM svw WHERE svwtabc = 'dok'");
    const std::string serverDatabase = s_standin.Folder() + "/users.db";
    testsupport::RunSql(serverDatabase, "INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, doksnei, doksnli, dokvnrs, "
                                        "dokvgbkeyi) VALUES (" +
                                            next + ", 24000011, 24000010, 5, 8, 1, 24000700)");
    struct Forget {
        std::string database, key;
        ~Forget() {
            testsupport::RunSql(database, "DELETE FROM auf WHERE aufwobkeyi IN (SELECT wobkeyi FROM wob WHERE "
                                          "wobtyps = 150 AND wobobjkeyi = " +
                                              key + "); DELETE FROM wob WHERE wobtyps = 150 AND wobobjkeyi = " + key +
                                              "; DELETE FROM dok WHERE dokkeyi = " + key);
        }
    } forget{serverDatabase, next};
    host->ScriptDo([](IWindow *window) {
        hostsim::user::Type(window, kFirstPage, u"5");
        hostsim::user::Type(window, kLastPage, u"8");
        hostsim::user::Click(window, kOk);
    });
    // The note that the new document's first status leaves it unchangeable for this user.
    std::vector<std::string> messages;
    plugintest::AnswerDefault(*host, kMessageText, messages);
    plugintest::PostedMessageLog posted;
    ASSERT_TRUE(posted.Watching());
    ASSERT_EQ(s_standin->Control("soap clear"), "ok\n");
    EXPECT_TRUE(host->ClickInPanel(kPalette, kNewDocument));
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(messages, std::vector<std::string>{"You are not permitted to edit this document. Changes will not be "
                                                 "saved."});
    const std::string calls = s_standin->Control("soap calls");
    EXPECT_EQ(calls.find("JobsExtService."), std::string::npos) << calls;
    EXPECT_EQ(posted.Count(kJobsChanged), 0) << ::testing::PrintToString(posted.Ids());
    EXPECT_EQ(
        testsupport::QueryText(serverDatabase, "SELECT COUNT(*) FROM wob WHERE wobtyps = 150 AND wobobjkeyi = " + next),
        "0");
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM dok WHERE dokkeyi = " + next +
                                                     " AND dokkavkeyi = 24000011 AND doksnei = 5 AND doksnli = 8"),
              "1");
    ASSERT_NE(host->FrontDocument(), nullptr) << "the new document opened";
    plugintest::FailOnAlerts(*host, "the new document");

    std::vector<std::string> asked;
    EXPECT_EQ(DeleteInsidePages(asked), "") << "no job deleted";
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM wob WHERE wobkeyi = 24000991"), "1");
    EXPECT_EQ(posted.Count(kJobsChanged), 0) << ::testing::PrintToString(posted.Ids());
    plugintest::FailOnAlerts(*host, "the deletion");

    // The jobs palette: every button and the filter popup off, the export among them.
    constexpr WidgetID kJobs = 0xAD4E4, kJobFilter = 0xAD520;
    constexpr WidgetID kJobButtons[11] = {0xAD516, 0xAD517, 0xAD518, 0xAD519, 0xAD51A, 0xAD51B,
                                          0xAD51F, 0xAD51D, 0xAD51E, 0xAD522, 0xAD51C};
    host->ShowPanel(kJobs);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->IsPanelShown(kJobs)) << host->DumpPanels();
    std::string on;
    for (const WidgetID id : kJobButtons) {
        IControlView *view = host->PanelWidget(kJobs, id);
        on += view ? (view->IsEnabled() ? '1' : '0') : '-';
    }
    EXPECT_EQ(on, "00000000000");
    IControlView *filter = host->PanelWidget(kJobs, kJobFilter);
    ASSERT_NE(filter, nullptr);
    EXPECT_FALSE(filter->IsEnabled());
}

// "New layout variant" on the chosen back pages: the name of their layout variant is refused,
// the same name in other letters is another name; OK makes the variant's rows and opens its
// file, made from the template, with the new variant's slug.
TEST_F(DocumentsPaletteHostTest, NewLayoutVariantRefusesAUsedNameAndOpensTheNewVariant) {
    constexpr WidgetID kNewLayoutVariant = 709992, kName = 709912, kOk = 0x602;
    host->ShowPanel(kPalette);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, u"Back pages"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kNewLayoutVariant));
    struct Seen {
        bool usedName = true, otherCase = false, emptyName = true;
    } seen;
    host->ScriptDo([&seen](IWindow *window) {
        const auto okOn = [window] {
            IControlView *ok = hostsim::user::Find(window, kOk);
            return ok && ok->IsEnabled();
        };
        seen.emptyName = okOn();
        hostsim::user::Type(window, kName, u"Back main");
        seen.usedName = okOn();
        hostsim::user::Type(window, kName, u"back main");
        seen.otherCase = okOn();
        hostsim::user::Type(window, kName, u"Back narrow");
        hostsim::user::Click(window, kOk);
    });
    EXPECT_TRUE(host->ClickInPanel(kPalette, kNewLayoutVariant));
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_FALSE(seen.emptyName);
    EXPECT_FALSE(seen.usedName) << "the back pages' layout variant has that name";
    EXPECT_TRUE(seen.otherCase) << "names are compared exactly";
    std::string alerts;
    for (const hostsim::AlertRecord &alert : host->TakeAlerts())
        alerts += alert.text + " | ";
    EXPECT_EQ(alerts, "");
    const std::string made = testsupport::QueryText(
        m_database, "SELECT dvakeyi || ' ' || dvavgbkeyi || ' ' || (SELECT count(*) FROM dvf WHERE dvfdvakeyi = "
                    "dvakeyi) FROM dva WHERE dvadokkeyi = 24000102 AND dvabezc = 'Back narrow'");
    ASSERT_NE(made, "") << "no layout variant row";
    EXPECT_EQ(made.substr(made.find(' ') + 1), "24000700 1")
        << "the type's general template, one file for the one project variant";
    IDataBase *opened = host->FrontDocument();
    ASSERT_NE(opened, nullptr) << "the new variant's file did not open";
    // The document slug of the new layout variant's file, and no template slug left.
    const std::string file = testsupport::QueryText(m_database, "SELECT dvfkeyi FROM dvf WHERE dvfdvakeyi = " +
                                                                    made.substr(0, made.find(' ')));
    EXPECT_EQ(Slugs(opened), "24000102 " + made.substr(0, made.find(' ')) + " " + file + " 24000011 ");
    EXPECT_TRUE(Line().find("Back narrow") != std::string::npos || Holds(Shown(kLayoutVariants), u"Back narrow"))
        << Line() << " / " << Joined(Shown(kLayoutVariants));
}

// The palette type's first document field has labels in the interface languages, its second a
// field definition of the type only: the document list's column titles are the English label and
// the definition's name, the other fields keep their numbered titles.
class DocumentsPaletteFieldTitlesHostTest : public DocumentsPaletteHostTest {
protected:
    void PrepareDatabase() override {
        testsupport::RunSql(m_database,
                            "INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) "
                            "VALUES (3, 24000001, 900, 'dokvf1c', 'Season', '', ''), "
                            "(2, 24000001, 900, 'dokvf1c', 'Saison', '', '');"
                            "INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfbezc, fdftyps, fdflens, fdfflgi) VALUES "
                            "(24000001, 0, 'dokvf2c', 'Region', 1, 40, 4);");
    }
    // The field columns first and wide enough for their titles.
    std::vector<testsupport::ProfileIniValue> MoreProfileValues() override {
        return {
            {"PalDocument", "OpenDocListBoxDataOrder100", "0"},   {"PalDocument", "OpenDocListBoxDataOrder101", "1"},
            {"PalDocument", "OpenDocListBoxDataOrder102", "2"},   {"PalDocument", "OpenDocListBoxDataWidth100", "120"},
            {"PalDocument", "OpenDocListBoxDataWidth101", "120"}, {"PalDocument", "OpenDocListBoxDataWidth102", "120"}};
    }
};

TEST_F(DocumentsPaletteFieldTitlesHostTest, TheDocumentFieldColumnsAreTitledWithTheLabelsOfTheInterfaceLanguage) {
    host->ShowPanel(kPalette);
    host->RunIdle(kIdleStep);
    const std::vector<std::u16string> shown = host->DrawnTextsInPanel(kPalette, kList);
    EXPECT_TRUE(Holds(shown, u"Season")) << Joined(shown);
    EXPECT_FALSE(Holds(shown, u"Saison")) << "the German label is not the interface's";
    EXPECT_TRUE(Holds(shown, u"Region")) << Joined(shown);
    EXPECT_TRUE(Holds(shown, u"Document field 3")) << Joined(shown);
    EXPECT_FALSE(Holds(shown, u"Document field 1"));
}

// "New document" with its "..." buttons: the template chooser lists the catalogue type's
// templates and the General page shows the chosen one's name; the host's file dialog fills in the
// import file. Cancel makes nothing.
TEST_F(DocumentsPaletteHostTest, NewDocumentTakesTheTemplateAndTheImportFileFromTheirChoosers) {
    constexpr WidgetID kTemplateName = 709910, kChooseTemplate = 709911, kImportFile = 709926, kChooseImport = 709927,
                       kOk = 0x602, kCancelButton = 0x603, kTemplateTree = 0xAD515;
    host->ShowPanel(kPalette);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kNewDocument));
    const std::string import = folder.Local("import.vdoc");
    std::ofstream(import) << "a layout file to import";
    host->AnswerOpenFile({import});
    std::u16string chosenTemplate, chosenFile;
    const std::string documents = "SELECT COUNT(*) FROM dok";
    const std::string before = testsupport::QueryText(m_database, documents);
    host->ScriptDo([&](IWindow *window) {
        EXPECT_TRUE(hostsim::user::Click(window, kChooseTemplate));
        chosenTemplate = hostsim::user::ShownText(window, kTemplateName);
        EXPECT_TRUE(hostsim::user::Click(window, kChooseImport));
        chosenFile = hostsim::user::ShownText(window, kImportFile);
        hostsim::user::Click(window, kCancelButton);
    });
    host->ScriptDo([](IWindow *chooser) {
        EXPECT_TRUE(hostsim::user::ClickDrawnText(chooser, kTemplateTree, u"Palette A4"));
        hostsim::user::Click(chooser, kOk);
    });
    EXPECT_TRUE(host->ClickInPanel(kPalette, kNewDocument));
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the dialog and the template chooser";
    EXPECT_EQ(psys::Utf16ToUtf8(chosenTemplate), "Palette A4");
    // The system's own form of the path: a drive and backslashes.
    std::string shown = "C:" + import;
    std::replace(shown.begin(), shown.end(), '/', '\\');
    EXPECT_EQ(psys::Utf16ToUtf8(chosenFile), shown);
    ASSERT_EQ(host->ChooserRequests().size(), 1u) << "the host's file dialog was asked once";
    EXPECT_EQ(testsupport::QueryText(m_database, documents), before) << "Cancel makes no document";
    plugintest::FailOnAlerts(*host);
}

// "New layout variant" with another template chosen behind the dialog's "..." button: the
// template chooser lists the catalogue type's templates, the dialog shows the chosen one's name,
// and the variant's row names that template. Cancel in the chooser keeps the choice as it was.
TEST_F(DocumentsPaletteHostTest, NewLayoutVariantTakesTheTemplateChosenInTheTemplateChooser) {
    constexpr WidgetID kNewLayoutVariant = 709992, kName = 709912, kTemplateName = 709913, kChooseTemplate = 709914,
                       kOk = 0x602, kCancelButton = 0x603, kTemplateTree = 0xAD515;
    host->ShowPanel(kPalette);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, u"Back pages"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kNewLayoutVariant));
    std::u16string shownBefore, afterCancel, afterChoice;
    std::vector<std::u16string> offered;
    host->ScriptDo([&](IWindow *window) {
        shownBefore = hostsim::user::ShownText(window, kTemplateName);
        hostsim::user::Type(window, kName, u"Back A4");
        EXPECT_TRUE(hostsim::user::Click(window, kChooseTemplate));
        afterCancel = hostsim::user::ShownText(window, kTemplateName);
        EXPECT_TRUE(hostsim::user::Click(window, kChooseTemplate));
        afterChoice = hostsim::user::ShownText(window, kTemplateName);
        hostsim::user::Click(window, kOk);
    });
    host->ScriptDo([](IWindow *chooser) { hostsim::user::Click(chooser, kCancelButton); });
    host->ScriptDo([&](IWindow *chooser) {
        offered = hostsim::user::DrawnTexts(chooser, kTemplateTree);
        EXPECT_TRUE(hostsim::user::ClickDrawnText(chooser, kTemplateTree, u"Palette A4"));
        hostsim::user::Click(chooser, kOk);
    });
    EXPECT_TRUE(host->ClickInPanel(kPalette, kNewLayoutVariant));
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the dialog and both runs of the chooser";
    EXPECT_EQ(psys::Utf16ToUtf8(shownBefore), " <General Template>") << "the type's general template first";
    EXPECT_EQ(afterCancel, shownBefore) << "Cancel keeps the template";
    EXPECT_EQ(psys::Utf16ToUtf8(afterChoice), "Palette A4");
    EXPECT_TRUE(Holds(offered, u"Palette A4")) << Joined(offered);
    std::string alerts;
    for (const hostsim::AlertRecord &alert : host->TakeAlerts())
        alerts += alert.text + " | ";
    EXPECT_EQ(alerts, "");
    EXPECT_EQ(testsupport::QueryText(m_database,
                                     "SELECT dvavgbkeyi FROM dva WHERE dvadokkeyi = 24000102 AND dvabezc = 'Back A4'"),
              "24000701")
        << "the variant is made from the chosen template";
}

// With "DownloadHiResForNonVesk" on: an ordinary document whose frame holds a database image is
// saved; the question names it, Yes copies its linked file into "<name>_links" beside it, the
// frame's image slug goes and a later idle saves the document with its new links. A document
// without database images is not asked about. In a database document, the asset menu's replacing
// of local assets gives a local file the database asset chosen among those of a like name.
class ForeignDocumentAssetsHostTest : public DocumentsPaletteHostTest {
protected:
    void PrepareDatabase() override {
        testsupport::RunSql(m_database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                                        "'Document', 'DownloadHiResForNonVesk', '1'), ('VESK', 'Images', "
                                        "'ReplaceNonVeskImages', '1');");
        testsupport::RunSql(m_database, "INSERT OR REPLACE INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES "
                                        "('VESK', 'ZentPicCon', 'UniqueFileNames', '1');");
        // Local file names split at "_", a trailing "alt" left out.
        testsupport::RunSql(m_database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Images', "
                                        "'ReplaceNonVeskImages_Token', '\"_\"'), ('VESK', 'Images', "
                                        "'ReplaceNonVeskImages_IgnoreTrail', '\"alt\"');");
    }
};

TEST_F(ForeignDocumentAssetsHostTest, SavingAnOrdinaryDocumentWithADatabaseImageOffersTheLinksFolder) {
    constexpr WidgetID kMessageText = 0xAD516, kYes = 0x602;
    const auto imageSlugs = [](IDataBase *db, UID frame) {
        int32_t count = 0;
        plugintest::ForEachItemRecord(db, frame, [&count](const uint8_t *b, int32_t size) {
            if (size >= 8 && b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 1)
                ++count;
            return true;
        });
        return count;
    };
    std::vector<std::string> asked;
    const auto answer = [&] {
        host->ScriptDo([&asked](IWindow *dialog) {
            asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
            hostsim::user::Click(dialog, kYes);
        });
    };

    IDataBase *plain = host->NewDocument("Plain");
    ASSERT_NE(plain, nullptr);
    ASSERT_TRUE(host->SaveAs(plain, folder.Local("Plain.indd")));
    for (int i = 0; i < 3; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_TRUE(asked.empty()) << "no database image, no question";
    host->CloseDocument(plain);

    IDataBase *db = host->NewDocument("Catalog");
    ASSERT_NE(db, nullptr);
    const UID layer = host->LayerOf(db);
    const UID asset = host->Frame(db, layer, PMRect(0, 0, 50, 50));
    // The image slug of asset 4000: key, type, version, two empty names, no job.
    plugintest::AddRecord(db, asset, plugintest::Record(1).Int(4000).Short(0).Short(1).Int(0).Int(0).Int(0));
    const UID linked = host->Frame(db, layer, PMRect(100, 0, 150, 50));
    const std::string eps = folder.Local("box.eps");
    std::ofstream(eps) << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 40 40\n";
    std::string why;
    ASSERT_NE(hostsim::HostImages::MakeContent(db, eps, linked, why), kInvalidUID) << why;
    ASSERT_EQ(imageSlugs(db, asset), 1);
    answer();
    ASSERT_TRUE(host->SaveAs(db, folder.Local("Catalog.indd")));
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    ASSERT_EQ(asked.size(), 1u);
    // The name between the two texts with its own blank, as the question is put together.
    EXPECT_EQ(asked[0], "The document Catalog  has been saved. Do you want to download the assets and like to remove "
                        "the links to the VESK asset database?");
    EXPECT_TRUE(std::filesystem::exists(folder.Local("Catalog_links/box.eps")));
    EXPECT_EQ(imageSlugs(db, asset), 0) << "the frame no longer names a database image";
    EXPECT_FALSE(host->IsModified(db)) << "saved again on idle with its new links";
    std::string alerts;
    for (const hostsim::AlertRecord &alert : host->TakeAlerts())
        alerts += alert.text + " | ";
    EXPECT_EQ(alerts, "");

    // "Replace local assets with VESK assets" in a database document, the tableware price list
    // opened as the desktop opens it: a frame linking a local kettle file is offered the database
    // assets whose file names hold its name; the one chosen in the dialog takes the frame, and
    // the report names it.
    constexpr WidgetID kAssetList = 0xAD515;
    constexpr int32_t kPriceList = 16570100, kPriceListLayout = 16570200, kPriceListFile = 16570300, kBase = 16500011;
    IDataBase *built = host->NewDocument("Tableware prices");
    ASSERT_NE(built, nullptr);
    plugintest::AddDocumentRecord(
        built, plugintest::Record(20).Int(kPriceList).Int(kPriceListLayout).Int(kPriceListFile).Int(kBase).Short(1));
    // The demo's status grants the administrator no local save: the open says so, twice.
    std::vector<std::string> notes;
    for (int i = 0; i < 2; ++i)
        plugintest::AnswerDefault(*host, kMessageText, notes);
    ASSERT_NO_FATAL_FAILURE(
        plugintest::OpenFromDesktop(*host, folder, s_standin, built, kPriceListFile, kPriceListLayout, kBase, db));
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(notes.size(), 2u);
    const auto imageKey = [](IDataBase *db, UID frame) {
        int32_t key = 0;
        plugintest::ForEachItemRecord(db, frame, [&key](const uint8_t *b, int32_t size) {
            if (size >= 8 && b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 1)
                key = (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7];
            return key == 0;
        });
        return key;
    };
    const UID kettle = host->Frame(db, host->LayerOf(db), PMRect(200, 0, 250, 50));
    const std::string kettleFile = folder.Local("kettle.eps");
    std::ofstream(kettleFile) << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 40 40\n";
    ASSERT_NE(hostsim::HostImages::MakeContent(db, kettleFile, kettle, why), kInvalidUID) << why;
    // Two frames linking one local file matched by its name parts ("red", "kettle"): asked once,
    // the choice is used for both.
    const std::string altFile = folder.Local("red_kettle_alt.eps");
    std::ofstream(altFile) << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 40 40\n";
    const UID alt = host->Frame(db, host->LayerOf(db), PMRect(300, 0, 350, 50)),
              altAgain = host->Frame(db, host->LayerOf(db), PMRect(400, 0, 450, 50));
    for (const UID frame : {alt, altAgain})
        ASSERT_NE(hostsim::HostImages::MakeContent(db, altFile, frame, why), kInvalidUID) << why;
    std::vector<std::vector<std::string>> offers;
    for (int i = 0; i < 2; ++i)
        host->ScriptDo([&offers](IWindow *dialog) {
            // The list's rows, without its column title.
            offers.emplace_back();
            for (const std::u16string &text : hostsim::user::DrawnTexts(dialog, kAssetList))
                if (text.find(u'[') != std::u16string::npos)
                    offers.back().push_back(psys::Utf16ToUtf8(text));
            EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kAssetList, u"Red kettle (red-kettle.jpg) [16100001]"));
            hostsim::user::Click(dialog, kYes);
        });
    // A local file no database file name holds a part of: not replaced, and reported so.
    const std::string unknownFile = folder.Local("zqxw.eps");
    std::ofstream(unknownFile) << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 40 40\n";
    const UID unknown = host->Frame(db, host->LayerOf(db), PMRect(500, 0, 550, 50));
    ASSERT_NE(hostsim::HostImages::MakeContent(db, unknownFile, unknown, why), kInvalidUID) << why;
    // The report in the read-only text dialog: only OK to close it.
    constexpr WidgetID kReportText = 0xAD515, kReportCancel = 0x603;
    std::string report;
    bool cancelShown = true;
    host->ScriptDo([&](IWindow *dialog) {
        report = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kReportText));
        IControlView *cancel = hostsim::user::Find(dialog, kReportCancel);
        cancelShown = cancel && cancel->IsVisible(0);
        hostsim::user::PressDefault(dialog);
    });
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(
        u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Asset functions:Replace local assets with VESK assets"))
        << host->ListMenuBar();
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "two choices and the report";
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0], (std::vector<std::string>{"Kettle (kettle.jpg) [4101]", "Old kettle (kettle-old.jpg) [4102]",
                                                   "Red kettle (red-kettle.jpg) [16100001]"}));
    EXPECT_NE(std::find(offers[1].begin(), offers[1].end(), "Red kettle (red-kettle.jpg) [16100001]"), offers[1].end());
    for (const UID frame : {kettle, alt, altAgain}) {
        EXPECT_EQ(imageKey(db, frame), 16100001) << "the chosen asset";
        const std::vector<UID> shown = hostsim::HostLayout::GetChildren(db, frame);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(hostsim::HostImages::GetLinkPath(db, shown[0]).find("16100001"), std::string::npos)
            << hostsim::HostImages::GetLinkPath(db, shown[0]);
    }
    EXPECT_NE(report.find("\"kettle.eps\": replaced by \"Red kettle\" (16100001)"), std::string::npos) << report;
    // The text field shows each line feed as the host's line break.
    EXPECT_EQ(report, "\"kettle.eps\": replaced by \"Red kettle\" (16100001)\r\n"
                      "\"red_kettle_alt.eps\": replaced by \"Red kettle\" (16100001)\r\n"
                      "\"zqxw.eps\": not replaced\r\n")
        << "one line a file, sorted by file name";
    EXPECT_FALSE(cancelShown) << "the report is only read";
    for (const hostsim::AlertRecord &alert : host->TakeAlerts())
        ADD_FAILURE() << alert.text;
}

} // namespace documents_palette_host_test
