// The documents module's list of open database documents as the desk shows it: with the central
// switch "SingleVariantOpen" on, the documents palette offers no Open for another file of a
// document variant the list holds, and offers it again once the close took the document out of
// the list. The administrator is logged in to a copy of the demo database.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/io/HostPrint.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/CairoPort.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/ui/TrackerDriver.h"
#include "platform/hostsim/ui/HostTrackerMaker.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/model/documents/HostTransforms.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "ix/storage/IxMarkType.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/DialogTexts.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/services/StandinServer.h"
#include "tests/support/PdfTools.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace documents_open_list_host_test {

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;

// The documents palette and the widgets used here.
// The login dialog's account fields, the choice dialog's list and the dialogs' buttons.
constexpr WidgetID kUserName = 0xAD515, kPasswordEdit = 0xAD516, kConfigurations = 0xAD517, kRecoveredList = 0xAD517, kOkButton = 0x602,
                   kCancel = 0x603;
constexpr WidgetID kPalette = 709968, kOpen = 709990, kList = 710000, kSelectionLine = 710012,
                   kVariantPopup = 710002, kLayoutVariants = 710007;

class DocumentsOpenListHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
        // In this copy only: the palette flyer's types in work for the administrator, its variants
        // of a variant type the rights grant, the cover's main file freed with its template, and
        // a document variant open in one file at a time; the cover's status lets the administrator
        // keep changes of it and change its texts (so its numbering).
        testsupport::RunSql(m_database,
                            "INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, "
                            "obzflgi) VALUES (24000001, 0, 0, 0, 'ADMIN', 0, 0), (24000002, 0, 0, 0, 'ADMIN', 0, 0);"
                            "INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES "
                            "(24000090, 24000001, 0, 0, 'Palette variants');"
                            "UPDATE kav SET kavkvtkeyi = 24000090 WHERE kavkatkeyi = 24000010;"
                            "UPDATE dvf SET dvfbenc = NULL WHERE dvfkeyi = 24000600;"
                            "UPDATE dva SET dvavgbkeyi = 16500050 WHERE dvakeyi = 24000200;"
                            "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Document', "
                            "'SingleVariantOpen', '1');"
                            "UPDATE sta SET stareci = 768 WHERE stakeys = 2400;"
                            // Page layouts of the cover's template for right and for left pages.
                            "INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps, rasflgi) "
                            "VALUES (24000801, 16500050, 'Right sale', 1, 1, 1, 0), "
                            "(24000802, 16500050, 'Left sale', 1, 1, 0, 0);"
                            // The check on demand runs the empty-box rule.
                            "INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (800, 'Empty boxes', 0, '');"
                            "INSERT INTO crc (crckeyi, crcktykeyi, crcbezc) VALUES (24000950, 24000001, 'Box rules');"
                            "INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (24000950, 800, 1);"
                            "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'DocumentCheck', "
                            "'DocumentCheckModeOnDemand', 'Box rules');"
                            // The job list without its correction columns.
                            "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'DialogOptions', "
                            "'JobListShowCorrectionCounts', '0');");
        host = plugintest::StartDeskHost(folder, m_env);
        plugintest::WriteDeskProfile(
            folder, m_database, s_standin, kUser, kPassword,
            {{"PalDocument", "opendoctreectrldata",
              "<opendoctreectrldata><dataset classid=\"3183\" tabname=\"kty\" ktykeyi=\"24000001\"/><dataset "
              "classid=\"3305\" tabname=\"sai\" saikeyi=\"24000021\"/><dataset classid=\"3162\" tabname=\"kat\" "
              "katkeyi=\"24000010\"/></opendoctreectrldata>"},
             // The pages palette's page column wide enough for its marks, its layout column beside it.
             {"PalDocPageList", "Order1", "0"},
             {"PalDocPageList", "Width1", "120"},
             {"PalDocPageList", "Order3", "1"},
             {"PalDocPageList", "Width3", "120"},
             // The jobs palette reloads itself every hour while it is shown.
             {"General", "JobAutoRefresh", "3600"}});
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        host->RunIdle(kIdleStep);
    }
    void TearDown() override {
        host.reset();
        m_env.clear();
        testsupport::CloseSqlFile();
    }

    // The cover's main file in the base variant, stored on the file server with the cover's
    // document slug.
    void StoreCoverFile() {
        constexpr int32_t kCover = 24000100, kCoverLayout = 24000200, kCoverFile = 24000600, kBase = 24000011;
        IDataBase *built = host->NewDocument("Cover pages");
        ASSERT_NE(built, nullptr);
        plugintest::AddDocumentRecord(
            built, plugintest::Record(20).Int(kCover).Int(kCoverLayout).Int(kCoverFile).Int(kBase).Short(1));
        const std::string files = s_standin.Folder() + "/store/doc/" + std::to_string(kCoverFile);
        std::filesystem::create_directories(files);
        ASSERT_TRUE(host->SaveACopy(built, files + "/v2"));
        host->CloseDocument(built);
        ASSERT_EQ(host->FrontDocument(), nullptr);
    }
    // Chooses the project variant of that name in the palette's popup.
    bool ChooseVariant(const std::string &name) {
        InterfacePtr<IStringListControlData> items(host->PanelWidget(kPalette, kVariantPopup),
                                                   IStringListControlData::kDefaultIID);
        if (!items)
            return false;
        for (int32_t i = 0; i < items->Length(); ++i)
            if (psys::Utf16ToUtf8(items->GetString(i).GetUTF16()) == name) {
                const bool chosen = host->ChooseInPanel(kPalette, kVariantPopup, i);
                host->RunIdle(kIdleStep);
                return chosen;
            }
        return false;
    }
    bool Click(WidgetID id, const std::u16string &text) {
        const bool clicked = host->ClickDrawnTextInPanel(kPalette, id, text);
        host->RunIdle(kIdleStep);
        return clicked;
    }
    bool Enabled(WidgetID id) {
        IControlView *view = host->PanelWidget(kPalette, id);
        return view && view->IsEnabled();
    }
    // "Save variant as..." chosen from the menu once the question before it is scripted: the new
    // layout variant named in its dialog and OK; every scripted step is used.
    void SaveVariantAsNamed(const std::u16string &name) {
        constexpr WidgetID kNewVariantName = 709912;
        host->ScriptDo([name](IWindow *window) {
            hostsim::user::Type(window, kNewVariantName, name);
            hostsim::user::Click(window, kOkButton);
        });
        host->RebuildMenus();
        ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Save variant as..."))
            << host->ListMenuBar();
        for (int i = 0; i < 8; ++i)
            host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the question and the dialog";
    }
    // The cover chosen in the shown palette and opened with its Open button, as the front
    // document; with `whenFree`, Open is checked enabled first: the cover's main file is free.
    void OpenCoverFromPalette(IDataBase *&opened, bool whenFree = false) {
        host->ShowPanel(kPalette);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(Click(kList, u"Cover pages")) << Shown(kList);
        if (whenFree) {
            ASSERT_TRUE(Enabled(kOpen)) << "the cover's main file is free";
        }
        // The cover's open corrections are pointed out after the open.
        std::vector<std::string> warned;
        plugintest::AnswerUnfinishedCorrections(*host, warned);
        EXPECT_TRUE(host->ClickInPanel(kPalette, kOpen));
        for (int i = 0; i < 6; ++i)
            host->RunIdle(kIdleStep);
        EXPECT_EQ(warned, std::vector<std::string>{plugintest::kUnfinishedCorrections});
        opened = host->FrontDocument();
        ASSERT_NE(opened, nullptr) << "the cover did not open";
    }
    std::string Line() {
        InterfacePtr<ITextControlData> data(host->PanelWidget(kPalette, kSelectionLine), ITextControlData::kDefaultIID);
        return data ? data->GetString().GetUTF8String() : "";
    }
    std::string Shown(WidgetID id) {
        std::string out;
        for (const std::u16string &t : host->DrawnTextsInPanel(kPalette, id))
            out += PMString(t).GetUTF8String() + " | ";
        return out;
    }

    // The cover opened from the palette, edited and saved, then as a crash leaves it: its local
    // copy (local) in the cache and its lock held. The host starts again and reopens the copy
    // from its recovery data; the restored window closes again, its work saved into that copy.
    void CrashWithTheCoverOpen(std::string &local) {
        ASSERT_NO_FATAL_FAILURE(StoreCoverFile());
        IDataBase *opened = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenCoverFromPalette(opened));
        local = host->FileOf(opened);
        ASSERT_FALSE(local.empty());
        EXPECT_EQ(local.rfind(folder.Local("cache"), 0), 0u) << local << ": the local copy is in the cache";
        host->TextFrame(opened, host->LayerOf(opened), PMRect(36, 36, 200, 120));
        ASSERT_TRUE(host->Save(opened));
        const std::string kept = folder.Local("recovery.vdoc");
        std::filesystem::copy_file(local, kept, std::filesystem::copy_options::overwrite_existing);
        // The crash: the host is gone; what it leaves is the copy in the cache and the lock. The host
        // starts again and logs in.
        host.reset();
        std::filesystem::create_directories(std::filesystem::path(local).parent_path());
        std::filesystem::copy_file(kept, local, std::filesystem::copy_options::overwrite_existing);
        testsupport::RunSql(m_database, "UPDATE dvf SET dvfbenc = 'ADMIN' WHERE dvfkeyi = 24000600");
        host = plugintest::StartDeskHost(folder, m_env);
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        host->RunIdle(kIdleStep);

        std::string error;
        IDataBase *recovered = host->OpenRecovered(local, &error);
        ASSERT_NE(recovered, nullptr) << error;
        for (int i = 0; i < 4; ++i)
            host->RunIdle(kIdleStep);
        std::string log = Log();
        EXPECT_NE(log.find("Found a recovered document."), std::string::npos) << log;
        EXPECT_TRUE(host->TakeAlerts().empty());

        // This session never loaded the cover: the restored window closes again, its work saved into
        // the local copy the record names.
        EXPECT_FALSE(host->IsOpen(recovered));
    }

    // Logs out and in again through the menu, the login dialog answered with the stored account;
    // the next dialog, the recovered documents' choice, is the step. False when a dialog the test
    // meant did not come.
    bool Relogin(std::function<void(IWindow *)> choice) {
        const std::u16string root = u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:";
        host->RebuildMenus();
        if (!host->ChooseMenuItem(root + u"Logout")) {
            ADD_FAILURE() << "no logout: " << host->ListMenuBar();
            return false;
        }
        host->RunIdle(kIdleStep);
        host->RebuildMenus();
        host->ScriptDo([this](IWindow *window) {
            // The profile's one database configuration.
            hostsim::user::Choose(window, kConfigurations, 0);
            hostsim::user::Type(window, kUserName, u"ADMIN");
            hostsim::user::Type(window, kPasswordEdit, u"Admin-Pass1");
            hostsim::user::Click(window, kOkButton);
            // A perspective the server changed is confirmed with a second OK.
            if (host->FrontDialog() == window)
                hostsim::user::Click(window, kOkButton);
        });
        host->ScriptDo(std::move(choice));
        if (!host->ChooseMenuItem(root + u"Login...")) {
            ADD_FAILURE() << "no login: " << host->ListMenuBar();
            return false;
        }
        for (int i = 0; i < 4 && host->CountScriptSteps() > 0; ++i)
            host->RunIdle(kIdleStep);
        host->RebuildMenus();
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "a dialog did not come";
        return host->CountScriptSteps() == 0;
    }
    // The page items carrying a correction slug, by correction key.
    static std::map<int32_t, std::vector<UID>> MarksIn(IDataBase *document) {
        std::map<int32_t, std::vector<UID>> out;
        plugintest::ForEachPageItem(document, [&](UID uid) {
            for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(document, uid))
                if (record.size() >= 18 && plugintest::RecordValue(record, 0, 4) == 26)
                    out[int32_t(plugintest::RecordValue(record, 8, 4))].push_back(uid);
        });
        return out;
    }
    static UID FillOf(IDataBase *db, UID item) {
        hostsim::GraphicValue value;
        return hostsim::ReadGraphicValue(db, item, 0x6E68, value) ? value.uid : kInvalidUID;
    }
    static UID SwatchNamed(IDataBase *db, const char16_t *name) {
        InterfacePtr<IDocSwatchRoster> list(
            static_cast<IDocSwatchRoster *>(db->Instantiate(db->GetRootUID(), IDocSwatchRoster::kDefaultIID)));
        return list ? list->FindSwatch(PMString(std::u16string(name))) : kInvalidUID;
    }
    // The cover's marks with the plug-in loaded, through the corrections palette: drawn at the open
    // in their places and colours, hidden and shown again once, a moved one saved into its row on
    // hiding, and a rectangle drawn with the rectangle tool made a correction of its own.
    void ShowHideMoveAndDrawMarks(IDataBase *opened) {
        constexpr WidgetID kCorrections = 0xAD508, kHide = 0xAD527, kTitle = 0xAD516;
        constexpr int32_t kTypo = 24000500, kPrice = 24000501, kEditorCircle = 24000491;
        const std::vector<UID> spreads = hostsim::HostLayout::GetSpreads(opened);
        ASSERT_FALSE(spreads.empty());
        const std::vector<UID> pages = hostsim::HostLayout::GetPages(opened, spreads[0]);
        ASSERT_EQ(pages.size(), 3u);
        // The mark box of a correction: its frame without a story, the number box is the other.
        const auto box = [&](int32_t key) {
            const auto marks = MarksIn(opened);
            const auto found = marks.find(key);
            for (UID uid : found != marks.end() ? found->second : std::vector<UID>())
                if (host->StoryOf(opened, uid) == kInvalidUID)
                    return uid;
            return kInvalidUID;
        };
        const auto counts = [&] {
            std::map<int32_t, size_t> out;
            for (const auto &[key, items] : MarksIn(opened))
                out[key] = items.size();
            return out;
        };
        host->ShowPanel(kCorrections);
        host->RunIdle(kIdleStep);
        const std::map<int32_t, size_t> once{{kTypo, 2}, {kPrice, 2}, {kEditorCircle, 2}};
        // Drawn at the open, each a mark box and its number box: the typo's at the corner of the
        // page it names is pulled onto the page and turns yellow; the administrator's own price
        // mark lies at its place 7 pt up and left of its centre, magenta, numbered "07". The text
        // correction without a text and the one of no known symbol draw nothing.
        ASSERT_EQ(counts(), once) << host->Dump(opened);
        const PMRect page1 = hostsim::HostLayout::GetPasteboardBounds(opened, pages[1]),
                     page2 = hostsim::HostLayout::GetPasteboardBounds(opened, pages[2]);
        EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(opened, box(kTypo)),
                  PMRect(page1.Left(), page1.Top(), page1.Left() + 14, page1.Top() + 14));
        EXPECT_EQ(FillOf(opened, box(kTypo)), SwatchNamed(opened, u"C=0 M=0 Y=100 K=0"));
        const PMRect price = hostsim::HostLayout::GetPasteboardBounds(opened, box(kPrice));
        EXPECT_EQ(price, PMRect(page2.Left() + 193, page2.Top() + 293, page2.Left() + 207, page2.Top() + 307));
        EXPECT_EQ(FillOf(opened, box(kPrice)), SwatchNamed(opened, u"C=0 M=100 Y=0 K=0"));
        EXPECT_NE(host->Dump(opened).find("text \"07\\r\""), std::string::npos) << "the number box";
        // Another user's circle in cyan.
        const PMRect page0 = hostsim::HostLayout::GetPasteboardBounds(opened, pages[0]);
        EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(opened, box(kEditorCircle)),
                  PMRect(page0.Left() + 293, page0.Top() + 193, page0.Left() + 307, page0.Top() + 207));
        EXPECT_EQ(FillOf(opened, box(kEditorCircle)), SwatchNamed(opened, u"C=100 M=0 Y=0 K=0"));

        const auto hide = [&] {
            ASSERT_TRUE(host->ClickInPanel(kCorrections, kHide));
            host->RunIdle(kIdleStep);
        };
        constexpr WidgetID kShowNumbers = 0xAD52A, kHighlight = 0xAD521, kStrike = 0xAD522;
        const auto on = [&](WidgetID id) {
            IControlView *view = host->PanelWidget(kCorrections, id);
            return view && view->IsEnabled();
        };
        // The price mark moved by hand 20.4 pt right and 10.6 down; hiding saves it into its
        // correction and takes every mark and number box away.
        UIDList moved(opened);
        moved.Append(box(kPrice));
        ASSERT_EQ(hostsim::ResizeItemsToBounds(moved,
                                               PMRect(price.Left() + 20.4, price.Top() + 10.6, price.Right() + 20.4,
                                                      price.Bottom() + 10.6),
                                               PMMatrix()),
                  kSuccess);
        // Every page item but the marks, their number boxes, what they hold and the group of both.
        const auto others = [&] {
            std::set<UID> marked;
            std::function<void(UID)> take = [&](UID uid) {
                marked.insert(uid);
                for (UID child : hostsim::HostLayout::GetChildren(opened, uid))
                    take(child);
            };
            for (const auto &[key, items] : MarksIn(opened))
                for (UID uid : items)
                    take(uid);
            std::vector<UID> out;
            plugintest::ForEachPageItem(opened, [&](UID uid) {
                const std::vector<UID> children = hostsim::HostLayout::GetChildren(opened, uid);
                const bool markGroup = !children.empty() && std::all_of(children.begin(), children.end(),
                                                                        [&](UID c) { return marked.count(c) > 0; });
                if (!marked.count(uid) && !markGroup)
                    out.push_back(uid);
            });
            return out;
        };
        // A frame of the cover's own beside the marks stays.
        const UID own = host->TextFrame(opened, host->LayerOf(opened), PMRect(300, 500, 400, 540));
        ASSERT_TRUE(host->SetStoryText(opened, host->StoryOf(opened, own), u"Ripe strawberries and cream"));
        const std::vector<UID> othersBefore = others();
        ASSERT_NE(std::find(othersBefore.begin(), othersBefore.end(), own), othersBefore.end());
        EXPECT_TRUE(on(kShowNumbers));
        ASSERT_NO_FATAL_FAILURE(hide());
        EXPECT_TRUE(MarksIn(opened).empty()) << host->Dump(opened);
        EXPECT_EQ(others(), othersBefore) << "nothing but the marks went";
        EXPECT_FALSE(on(kShowNumbers)) << "no numbers to switch while hidden";
        // Shown again: drawn once, the price mark at its saved place.
        ASSERT_NO_FATAL_FAILURE(hide());
        EXPECT_EQ(counts(), once);
        EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(opened, box(kPrice)).Left(), page2.Left() + 213);
        EXPECT_TRUE(on(kShowNumbers));

        // The layer the marks are drawn on: of the document's layers from the last, the first shown
        // one that is not locked. "Back" is hidden and "Top" locked, so "Notes" takes them; with
        // "Notes" hidden as well, the cover's own layer does.
        {
            const size_t had = hostsim::HostLayout::GetSpreadLayers(opened, spreads[0]).size();
            const UID notes = hostsim::HostLayers::AddLayer(opened, u"Notes"),
                      top = hostsim::HostLayers::AddLayer(opened, u"Top"),
                      back = hostsim::HostLayers::AddLayer(opened, u"Back");
            ASSERT_TRUE(notes != kInvalidUID && top != kInvalidUID && back != kInvalidUID);
            ASSERT_TRUE(hostsim::HostLayers::SetFlag(opened, top, hostsim::kLayerLocked, true));
            ASSERT_TRUE(hostsim::HostViews::SetLayerShown(opened, back, false));
            const std::vector<UID> layers = hostsim::HostLayout::GetSpreadLayers(opened, spreads[0]);
            ASSERT_EQ(layers.size(), had + 3);
            const auto layersOfMarks = [&] {
                std::set<size_t> out;
                for (const auto &[key, items] : MarksIn(opened))
                    for (UID uid = items.front(); uid != kInvalidUID; uid = hostsim::HostLayout::GetParent(opened, uid))
                        if (const auto at = std::find(layers.begin(), layers.end(), uid); at != layers.end()) {
                            out.insert(size_t(at - layers.begin()));
                            break;
                        }
                return out;
            };
            const size_t own = size_t(std::find(layers.begin(), layers.end(), host->LayerOf(opened)) - layers.begin());
            ASSERT_LT(own, had);
            EXPECT_EQ(layersOfMarks(), std::set<size_t>{own}) << "drawn at the open";
            ASSERT_NO_FATAL_FAILURE(hide());
            ASSERT_NO_FATAL_FAILURE(hide());
            EXPECT_EQ(counts(), once);
            EXPECT_EQ(layersOfMarks(), std::set<size_t>{had});
            // Hidden while the marks are (the items of a hidden layer are not scanned).
            ASSERT_NO_FATAL_FAILURE(hide());
            ASSERT_TRUE(hostsim::HostViews::SetLayerShown(opened, notes, false));
            ASSERT_NO_FATAL_FAILURE(hide());
            EXPECT_EQ(counts(), once);
            EXPECT_EQ(layersOfMarks(), std::set<size_t>{own});
        }

        // The rectangle tool drawn over 60 x 30 pt of the first page, the proposed title replaced
        // in the dialog: a new rectangle correction of that place, drawn as its mark.
        constexpr ClassID kRectangleTool = 0xB1D1D + 7;
        hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, kRectangleTool);
        InterfacePtr<ITracker> tracker = hostsim::ui::MakeTracker(
            0x1D003, kRectangleTool, UIDRef(opened, host->LayerOf(opened)),
            hostsim::HostLayout::GetPasteboardBounds(opened, spreads[0]));
        ASSERT_TRUE(tracker) << "the correction tools are registered";
        std::u16string proposed;
        host->ScriptDo([&proposed](IWindow *window) {
            proposed = hostsim::user::ShownText(window, kTitle);
            hostsim::user::Type(window, kTitle, u"Shelf sign");
            hostsim::user::Click(window, kOkButton);
        });
        {
            hostsim::ui::TrackerDriver drag(*tracker->GetTracker(), PMPoint(0, 0));
            ASSERT_TRUE(drag.MouseDown(PMPoint(page0.Left() + 100, page0.Top() + 400)));
            drag.MoveTo(PMPoint(page0.Left() + 130, page0.Top() + 415));
            drag.MoveTo(PMPoint(page0.Left() + 160, page0.Top() + 430));
            ASSERT_TRUE(drag.MouseUp(PMPoint(page0.Left() + 160, page0.Top() + 430)));
        }
        for (int i = 0; i < 2 && host->CountScriptSteps() > 0; ++i)
            host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the correction dialog came";
        EXPECT_EQ(proposed, u"Correction mark");
        const std::string made = testsupport::QueryText(
            m_database, "SELECT korkeyi || ',' || korsyms || ',' || korsnrs || ',' || korpoxi || ',' || korpoyi || "
                        "',' || korwidi || ',' || korheii || ',' || korbnac FROM kor WHERE korbezc = 'Shelf sign'");
        ASSERT_NE(made.find(','), std::string::npos) << "no row made";
        EXPECT_EQ(made.substr(made.find(',') + 1), "6,0,100,400,60,30,ADMIN");
        const int32_t key = std::stoi(made.substr(0, made.find(',')));
        const UID drawn = box(key);
        ASSERT_NE(drawn, kInvalidUID) << host->Dump(opened);
        EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(opened, drawn),
                  PMRect(page0.Left() + 100, page0.Top() + 400, page0.Left() + 160, page0.Top() + 430));
        EXPECT_TRUE(host->TakeAlerts().empty());

        // The other five tools, each dragged over 60 x 30 pt of the first page with the proposed
        // title kept: the row takes the tool's symbol; the point marks, placed where the mouse is
        // let go, their own 14 pt size (the text mark 17 high); the oval and the arrow the dragged
        // place.
        struct Drawn {
            int32_t kind;
            double left, top;
            const char *row; // symbol, page, x, y, width, height
        };
        const Drawn tools[] = {
            {1, 200, 100, "0,0,260,130,14,14"}, {2, 300, 100, "1,0,360,130,14,14"},
            {3, 400, 100, "2,0,459,128,14,17"}, {8, 100, 500, "7,0,100,500,60,30"},
            {9, 200, 500, "8,0,200,500,60,30"},
        };
        std::set<std::string> titles{"Shelf sign"};
        const std::u16string longTitle(79, u'T'), longDescription = u"a\tb" + std::u16string(1996, u'd');
        for (const Drawn &tool : tools) {
            SCOPED_TRACE(tool.kind);
            const ClassID toolClass = 0xB1D1D + static_cast<ClassID>(tool.kind);
            hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, toolClass);
            InterfacePtr<ITracker> drawing =
                hostsim::ui::MakeTracker(0x1D003, toolClass, UIDRef(opened, host->LayerOf(opened)),
                                         hostsim::HostLayout::GetPasteboardBounds(opened, spreads[0]));
            ASSERT_TRUE(drawing);
            // The first tool's dialog also shows its limits: OK stays off for an empty title, one
            // of 80 characters or a description of 2000; at 79 and 1999 it is on, and the tab
            // of the description is stored as a blank.
            std::vector<std::string> okStates;
            const bool limits = tool.kind == 1;
            host->ScriptDo([&, limits](IWindow *window) {
                const auto ok = [&] {
                    IControlView *button = hostsim::user::Find(window, kOkButton);
                    okStates.push_back(button && button->IsEnabled() ? "on" : "off");
                };
                if (limits) {
                    constexpr WidgetID kDescription = 0xAD518;
                    hostsim::user::Type(window, kTitle, u"");
                    ok();
                    hostsim::user::Type(window, kTitle, longTitle + u"T");
                    ok();
                    hostsim::user::Type(window, kTitle, longTitle);
                    ok();
                    hostsim::user::Type(window, kDescription, longDescription + u"d");
                    ok();
                    hostsim::user::Type(window, kDescription, longDescription);
                    ok();
                }
                hostsim::user::Click(window, kOkButton);
            });
            {
                hostsim::ui::TrackerDriver drag(*drawing->GetTracker(), PMPoint(0, 0));
                ASSERT_TRUE(drag.MouseDown(PMPoint(page0.Left() + tool.left, page0.Top() + tool.top)));
                drag.MoveTo(PMPoint(page0.Left() + tool.left + 30, page0.Top() + tool.top + 15));
                ASSERT_TRUE(drag.MouseUp(PMPoint(page0.Left() + tool.left + 60, page0.Top() + tool.top + 30)));
            }
            for (int i = 0; i < 2 && host->CountScriptSteps() > 0; ++i)
                host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the correction dialog came";
            const std::string newest = testsupport::QueryText(
                m_database, "SELECT korbezc || '|' || korsyms || ',' || korsnrs || ',' || korpoxi || ',' || korpoyi "
                            "|| ',' || korwidi || ',' || korheii || '|' || length(IFNULL(korinfc, '')) || '|' || "
                            "instr(IFNULL(korinfc, ''), char(9)) FROM kor ORDER BY korkeyi DESC LIMIT 1");
            const size_t bar = newest.find('|'), bar2 = newest.find('|', bar + 1);
            ASSERT_NE(bar2, std::string::npos) << newest;
            EXPECT_EQ(newest.substr(bar + 1, bar2 - bar - 1), tool.row);
            EXPECT_TRUE(titles.insert(newest.substr(0, bar)).second) << "a title of its own: " << newest;
            if (limits) {
                EXPECT_EQ(okStates, (std::vector<std::string>{"off", "off", "on", "off", "on"}));
                EXPECT_EQ(newest.substr(0, bar), PMString(longTitle).GetUTF8String());
                EXPECT_EQ(newest.substr(bar2 + 1), "1999|0") << "kept whole, the tab a blank";
            }
            EXPECT_TRUE(host->TakeAlerts().empty());
        }

        // "pe str" of the cover's own frame chosen with the text tool and highlighted from the
        // palette: the correction takes both whole words, as text and as description.
        {
            const UID story = host->StoryOf(opened, own);
            const ClassID wasActive = hostsim::ui::HostTools::Get().GetActiveTool(0x1D010);
            EXPECT_FALSE(on(kHighlight) || on(kStrike)) << "no text chosen";
            hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303);
            hostsim::ui::SelectText(UIDRef(opened, story), 2, 8);
            host->RunIdle(kIdleStep);
            EXPECT_TRUE(on(kHighlight) && on(kStrike)) << "a text range of a database document";
            host->ScriptDo([](IWindow *window) { hostsim::user::Click(window, kOkButton); });
            ASSERT_TRUE(host->ClickInPanel(kCorrections, kHighlight));
            for (int i = 0; i < 2 && host->CountScriptSteps() > 0; ++i)
                host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the correction dialog came";
            EXPECT_EQ(testsupport::QueryText(m_database, "SELECT korsyms || '|' || kortxtc || '|' || korinfc FROM kor "
                                                         "ORDER BY korkeyi DESC LIMIT 1"),
                      "4|Ripestrawberries|Ripe strawberries");
            EXPECT_TRUE(host->TakeAlerts().empty());
            // The same range again lies in the mark just made: no second correction over it.
            hostsim::ui::SelectText(UIDRef(opened, story), 2, 8);
            host->RunIdle(kIdleStep);
            EXPECT_FALSE(on(kHighlight) || on(kStrike)) << "the range overlaps a correction mark";

            // A selection of more than 2000 characters, most of them blanks: its description is
            // proposed with the column's 2000 characters, which the dialog takes only once the
            // user shortens it below 2000.
            const std::u16string blanks(2100, u' ');
            ASSERT_TRUE(hostsim::HostText::InsertText(opened, story, 27, blanks + u" Sugar on top"));
            // From "and", past the words the text correction above marks.
            hostsim::ui::SelectText(UIDRef(opened, story), 18, 27 + 2100 + 6);
            host->RunIdle(kIdleStep);
            size_t proposed = 0;
            bool okWhileLong = true;
            host->ScriptDo([&](IWindow *window) {
                constexpr WidgetID kDescription = 0xAD518;
                const std::u16string description = hostsim::user::ShownText(window, kDescription);
                proposed = description.size();
                IControlView *button = hostsim::user::Find(window, kOkButton);
                okWhileLong = button && button->IsEnabled();
                hostsim::user::Type(window, kDescription, description.substr(0, 1999));
                hostsim::user::Click(window, kOkButton);
            });
            ASSERT_TRUE(host->ClickInPanel(kCorrections, kHighlight));
            for (int i = 0; i < 2 && host->CountScriptSteps() > 0; ++i)
                host->RunIdle(kIdleStep);
            EXPECT_EQ(host->CountScriptSteps(), 0u) << "the correction dialog came";
            EXPECT_EQ(proposed, 2000u) << "cut to the column, not to 20 characters";
            EXPECT_FALSE(okWhileLong);
            EXPECT_EQ(testsupport::QueryText(m_database, "SELECT kortxtc || '|' || length(korinfc) || '|' || "
                                                         "substr(korinfc, 1, 9) FROM kor ORDER BY korkeyi DESC LIMIT 1"),
                      "andcreamSugar|1999|and cream");
            EXPECT_TRUE(host->TakeAlerts().empty());
            hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, wasActive);
        }
        // The palette made large enough to show every row made here and all twelve columns: the
        // correction limited to the cover's variant is listed, the one limited to another not.
        IControlView *palette = host->Panel(kCorrections);
        ASSERT_NE(palette, nullptr);
        const double width = palette->GetFrame().Width(), height = palette->GetFrame().Height();
        ASSERT_TRUE(host->ResizePanel(kCorrections, 1000, height * 2));
        host->RunIdle(kIdleStep);
        constexpr WidgetID kMarks = 0xAD51F;
        const std::vector<std::u16string> rows = host->DrawnTextsInPanel(kCorrections, kMarks);
        std::string listed;
        for (const std::u16string &t : rows)
            listed += psys::Utf16ToUtf8(t) + " | ";
        EXPECT_NE(listed.find("Base only"), std::string::npos) << listed;
        // The remark on the whole document is listed under its kind; a diamond is never one of
        // the document's corrections.
        EXPECT_NE(listed.find("6 | Cover as ... | No | Document ..."), std::string::npos) << listed;
        EXPECT_EQ(listed.find("Cover diamond"), std::string::npos) << listed;
        EXPECT_EQ(listed.find("North only"), std::string::npos) << listed;
        // Sorted by number: the new ones' 0 first, though made last, the price's 7 after the typo's 1.
        EXPECT_LT(listed.find("Shelf sign"), listed.find("Cover typo")) << listed;
        EXPECT_LT(listed.find("Cover typo"), listed.find("Cover price")) << listed;
        ASSERT_GE(rows.size(), 12u) << listed;
        const std::vector<std::u16string> headers(rows.end() - 12, rows.end());
        EXPECT_EQ(headers, (std::vector<std::u16string>{u"Correc...", u"Title", u"Global", u"Done", u"Create...",
                                                        u"Create...", u"Modifi...", u"Description", u"Done by",
                                                        u"Done on", u"Corr. type", u"Located in doc."}))
            << listed;
        ASSERT_TRUE(host->ResizePanel(kCorrections, width, height * 2));
        host->RunIdle(kIdleStep);
        // The cover's text correction of "pears", whose area lies over the second of the two in a
        // frame of the first page made now, marks that one once the marks are drawn again. Hiding takes every correction
        // mark of the cover away, text marks too, but leaves the mark of a component's correction
        // and everything else; showing again draws each text mark once.
        {
            constexpr int32_t kComponentCorrection = 777;
            const UID fruit = host->TextFrame(
                opened, host->LayerOf(opened),
                PMRect(page0.Left() + 40, page0.Top() + 700, page0.Left() + 560, page0.Top() + 724));
            const UID fruitStory = host->StoryOf(opened, fruit), ownStory = host->StoryOf(opened, own);
            ASSERT_TRUE(host->SetStoryText(opened, fruitStory, u"pears and apples, ripe pears"));
            const UID foreign = host->Frame(
                opened, host->LayerOf(opened),
                PMRect(page0.Left() + 300, page0.Top() + 40, page0.Left() + 314, page0.Top() + 54));
            plugintest::AddRecord(opened, foreign,
                                  plugintest::Record(26).Short(1).Short(1).Int(kComponentCorrection).Int(24000300).Short(
                                      180));
            const auto marks = [&](UID story) {
                return plugintest::StoryMarks(opened, story, IxMarkType::CorrectionMark);
            };
            const std::vector<plugintest::Range> ownMarks = marks(ownStory);
            ASSERT_EQ(ownMarks.size(), 2u) << "the two text corrections made above";
            const std::vector<UID> othersBefore = others();
            ASSERT_NO_FATAL_FAILURE(hide());
            EXPECT_TRUE(marks(ownStory).empty());
            EXPECT_TRUE(marks(fruitStory).empty());
            const auto left = MarksIn(opened);
            EXPECT_EQ(left, (std::map<int32_t, std::vector<UID>>{{kComponentCorrection, {foreign}}}));
            EXPECT_EQ(others(), othersBefore) << "nothing but the marks went";
            ASSERT_NO_FATAL_FAILURE(hide());
            // The cover's strike correction of "apples" marks that word too.
            EXPECT_EQ(marks(fruitStory), (std::vector<plugintest::Range>{{10, 16}, {23, 28}})) << "the nearer pears";
            // Each text mark's record, read from its end: symbol, correction, object, type.
            std::vector<std::string> marked;
            for (const std::vector<uint8_t> &r :
                 plugintest::StoryMarkRecords(opened, fruitStory, IxMarkType::CorrectionMark)) {
                if (r.size() < 12) {
                    marked.push_back("short record");
                    continue;
                }
                const auto at = [&r](size_t from, size_t n) {
                    int64_t v = 0;
                    for (size_t i = 0; i < n; ++i)
                        v = (v << 8) | r[r.size() - from + i];
                    return v;
                };
                marked.push_back(std::to_string(at(12, 2)) + " " + std::to_string(at(10, 4)));
            }
            EXPECT_EQ(marked, (std::vector<std::string>{"5 24000509", "4 24000490"})) << "strike, then highlight";
            // The diamond and the remark on the whole document are listed but have no mark of their own.
            const auto drawn = MarksIn(opened);
            EXPECT_EQ(drawn.count(24000508), 0u);
            EXPECT_EQ(drawn.count(24000510), 0u);
            const std::vector<plugintest::Range> ownAgain = marks(ownStory);
            EXPECT_EQ(std::count(ownAgain.begin(), ownAgain.end(), ownMarks.front()), 1);
            EXPECT_EQ(MarksIn(opened)[kComponentCorrection], std::vector<UID>{foreign});
            EXPECT_TRUE(host->TakeAlerts().empty());
        }
        // Drawn again from their rows, each symbol's mark has its own outline in the host: circles
        // and ovals four curved points, boxes four corners, the triangle three with its tip up in the
        // middle (its base widened by the host's triangle shape), the arrow an open line of two
        // points with an arrowhead at its end.
        {
            const auto outline = [&](int32_t k) {
                const UID mark = box(k);
                const std::vector<testsupport::HostDriver::ItemPath> paths = host->PathsOf(opened, mark);
                if (paths.size() != 1 || paths[0].points.empty())
                    return std::string("paths: ") + std::to_string(paths.size());
                const std::vector<PMPathPoint> &points = paths[0].points;
                double left = points[0].GetAnchorPoint().X(), right = left, top = points[0].GetAnchorPoint().Y(),
                       bottom = top;
                bool curved = false;
                for (const PMPathPoint &p : points) {
                    const PMPoint a = p.GetAnchorPoint();
                    left = std::min(left, a.X()), right = std::max(right, a.X());
                    top = std::min(top, a.Y()), bottom = std::max(bottom, a.Y());
                    curved = curved || p.GetLeftDirPoint() != a || p.GetRightDirPoint() != a;
                }
                char text[96];
                std::snprintf(text, sizeof text, "%s %zu %s %.2fx%.2f", paths[0].open ? "open" : "closed",
                              points.size(), curved ? "curved" : "straight", right - left, bottom - top);
                std::string out = text;
                if (points.size() == 3) {
                    const auto tip = std::min_element(points.begin(), points.end(), [](const auto &a, const auto &b) {
                        return a.GetAnchorPoint().Y() < b.GetAnchorPoint().Y();
                    });
                    out += std::abs(tip->GetAnchorPoint().X() - (left + right) / 2) < 0.01 ? " tip up" : " tip aside";
                }
                if (paths[0].open) {
                    hostsim::GraphicValue end;
                    out += hostsim::ReadGraphicValue(opened, mark, 0x6E72, end) && end.number == 0x5A08
                               ? " arrowhead"
                               : " no arrowhead";
                }
                return out;
            };
            const auto made = [&](int symbol) {
                const std::string found = testsupport::QueryText(
                    m_database, "SELECT korkeyi FROM kor WHERE korsyms = " + std::to_string(symbol) +
                                    " AND korkeyi >= " + std::to_string(key) + " ORDER BY korkeyi LIMIT 1");
                return found.empty() ? 0 : std::stoi(found);
            };
            const struct {
                int32_t correction;
                const char *outline;
            } shapes[] = {
                {kTypo, "closed 4 curved 14.00x14.00"},
                {kEditorCircle, "closed 4 curved 14.00x14.00"},
                {made(1), "closed 4 straight 14.00x14.00"},
                {made(2), "closed 3 straight 16.18x17.32 tip up"},
                {key, "closed 4 straight 60.00x30.00"},
                {made(7), "closed 4 curved 60.00x30.00"},
                {made(8), "open 2 straight 60.00x30.00 arrowhead"},
            };
            for (const auto &shape : shapes) {
                SCOPED_TRACE(shape.correction);
                EXPECT_EQ(outline(shape.correction), shape.outline);
            }
        }
        // Two marks chosen in the layout, the shelf sign's done and the oval's open: the palette
        // takes both rows, so Edit is off while Delete and Done are on, and Done marks the open one
        // done and leaves the done one done. Done ones stay drawn while "Show completed" is on.
        {
            constexpr WidgetID kShowCompleted = 0xAD526, kEditMark = 0xAD520, kDeleteMark = 0xAD525,
                               kMarkDone = 0xAD524;
            const std::string ovalKey = testsupport::QueryText(
                m_database, "SELECT korkeyi FROM kor WHERE korsyms = 7 AND korkeyi > " + std::to_string(key) +
                                " ORDER BY korkeyi LIMIT 1");
            ASSERT_FALSE(ovalKey.empty());
            const int32_t oval = std::stoi(ovalKey);
            // Both are outlined marks: a done one's outline is drawn at a 30 % tint, an open one's full.
            const auto done = [&](int32_t k) {
                hostsim::GraphicValue tint;
                const UID mark = box(k);
                if (mark == kInvalidUID || !hostsim::ReadGraphicValue(opened, mark, 0x6E66, tint))
                    return std::string("not drawn");
                return std::string(tint.real == 30.0 ? "1" : tint.real == 100.0 ? "0" : "tint ") +
                       (tint.real == 30.0 || tint.real == 100.0 ? "" : std::to_string(tint.real));
            };
            const auto choose = [&](std::initializer_list<UID> items) {
                ASSERT_TRUE(host->SelectItems(opened, items));
                host->RunIdle(kIdleStep);
            };
            ASSERT_TRUE(host->ClickInPanel(kCorrections, kShowCompleted));
            host->RunIdle(kIdleStep);
            ASSERT_NO_FATAL_FAILURE(choose({box(key)}));
            EXPECT_TRUE(on(kEditMark) && on(kDeleteMark) && on(kMarkDone)) << "one open row of the user's own";
            ASSERT_TRUE(host->ClickInPanel(kCorrections, kMarkDone));
            host->RunIdle(kIdleStep);
            ASSERT_EQ(done(key), "1") << "drawn while the done ones are shown";
            ASSERT_EQ(done(oval), "0");
            ASSERT_NO_FATAL_FAILURE(choose({box(key), box(oval)}));
            EXPECT_FALSE(on(kEditMark)) << "two rows chosen";
            EXPECT_TRUE(on(kDeleteMark) && on(kMarkDone));
            ASSERT_TRUE(host->ClickInPanel(kCorrections, kMarkDone));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(done(key), "1") << "the done one stays done";
            EXPECT_EQ(done(oval), "1");
            ASSERT_NO_FATAL_FAILURE(choose({box(key)}));
            EXPECT_FALSE(on(kMarkDone)) << "nothing open among the chosen";
            EXPECT_TRUE(on(kEditMark) && on(kDeleteMark));
            ASSERT_NO_FATAL_FAILURE(choose({own}));
            ASSERT_TRUE(host->ClickInPanel(kCorrections, kShowCompleted));
            host->RunIdle(kIdleStep);
            EXPECT_EQ(box(key), kInvalidUID) << "done ones not drawn without Show completed";
            EXPECT_EQ(box(oval), kInvalidUID);
            EXPECT_TRUE(host->TakeAlerts().empty());
        }
    }
    std::string Log() const {
        std::ifstream file(folder.Local("profile") + "/CS/ZI6.log", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }

    testsupport::TempFolder folder{"vesk-documents-open-list-host"};
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
};

// The cover opened from the palette in the base variant is in the list: the cover's other layout
// variant is offered for opening, while its main layout variant's file of the north variant is
// not. The close takes the cover out of the list, and the north file is offered.
TEST_F(DocumentsOpenListHostTest, AnOpenDocumentVariantBarsItsOtherFilesUntilItsClose) {
    // Done corrections of the cover with long descriptions, listed only with "Show completed".
    constexpr int kDone = 3;
    testsupport::RunSql(m_database,
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                            std::to_string(kDone) +
                            ") INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, "
                            "korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnac, korbnec, korinfc) SELECT "
                            "24000520 + i, 0, 24000200, 160, 0, printf('Done %02d', i), 0, 0, 0, 10 + i, 9, 1, "
                            "'EDITOR', 'EDITOR', substr(replace(hex(zeroblob(400)), '0', 'word '), 1, 1989) FROM n;");
    ASSERT_NO_FATAL_FAILURE(StoreCoverFile());
    IDataBase *opened = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenCoverFromPalette(opened, true));
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT dvfbenc FROM dvf WHERE dvfkeyi = 24000600"), kUser);

    // The corrections palette, shown, lists the cover's corrections; printing is on and, once a row
    // is chosen, marking it done; this user's rights do not let it change a correction that
    // another wrote, so editing and deleting stay off.
    {
        constexpr WidgetID kCorrections = 0xAD508, kMarks = 0xAD51F, kEditMark = 0xAD520, kPrintMarks = 0xAD528,
                           kDeleteMark = 0xAD525, kMarkDone = 0xAD524;
        const auto on = [&](WidgetID id) {
            IControlView *view = host->PanelWidget(kCorrections, id);
            return view && view->IsEnabled();
        };
        host->ShowPanel(kCorrections);
        host->RunIdle(kIdleStep);
        std::string listed;
        for (const std::u16string &t : host->DrawnTextsInPanel(kCorrections, kMarks))
            listed += PMString(t).GetUTF8String() + " | ";
        for (const char *title : {"Cover typo", "Cover price", "Cover mark"})
            EXPECT_NE(listed.find(title), std::string::npos) << listed;
        EXPECT_TRUE(on(kPrintMarks));
        EXPECT_FALSE(on(kEditMark) || on(kDeleteMark) || on(kMarkDone)) << "no row chosen";
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kCorrections, kMarks, u"Cover typo")) << listed;
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(on(kMarkDone));
        EXPECT_FALSE(on(kEditMark) || on(kDeleteMark)) << "not this user's to change";

        // Print: the list is made on the project type's "Corrections" template fetched from the file
        // server (three pages, where a plain new document has one and the general template two),
        // printed once the print dialog is answered into the spool folder, and closed; the cover's
        // cached file is left as it was.
        const std::string cover = host->FileOf(opened);
        // The template's name is compared without letter case.
        testsupport::RunSql(m_database, "UPDATE vgb SET vgbbezc = 'CORRECTIONS' WHERE vgbkeyi = 24000702");
        const auto bytes = [](const std::string &path) {
            std::ifstream in(path, std::ios::binary);
            return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        };
        const std::string coverBefore = bytes(cover);
        ASSERT_FALSE(coverBefore.empty()) << cover;
        const std::string spool = folder.Local("spool");
        std::filesystem::create_directories(spool);
        hostsim::HostPrint::SetSpoolFolder(spool);
        hostsim::HostPrint::QueuePrintDialogAnswer(true);
        const size_t dialogs = hostsim::HostPrint::PrintDialogsShown();
        ASSERT_TRUE(host->ClickInPanel(kCorrections, kPrintMarks));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(hostsim::HostPrint::PrintDialogsShown(), dialogs + 1);
        const std::string pdf = spool + "/print-1.pdf";
        ASSERT_TRUE(std::filesystem::exists(pdf)) << host->TakeAlerts().size();
        const std::string text = testsupport::CommandOutput("pdftotext -enc UTF-8 '" + pdf + "' - 2>/dev/null");
        const auto count = [&text](const std::string &part) {
            size_t n = 0;
            for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
                ++n;
            return n;
        };
        EXPECT_EQ(count("Correction mark list of a document Palette flyer"), 1u) << text;
        for (const char *title : {"Global: Cover typo.", "Global: Cover price.", "Global: Cover mark.",
                                  "Global: Unknown kind.", "Strike text correction mark, Global: Cover apples.",
                                  "06, <none>, Global: Cover as a whole."})
            EXPECT_EQ(count(title), 1u) << title << "\n" << text;
        // A diamond correction is no correction of the document's: neither listed nor printed.
        EXPECT_EQ(count("Cover diamond"), 0u) << text;
        EXPECT_EQ(listed.find("Cover diamond"), std::string::npos) << listed;
        EXPECT_EQ(count("Creator: "), 6u) << text;
        EXPECT_EQ(count("Description: "), 6u) << text;
        EXPECT_EQ(count("\f"), 3u) << "the template's three pages\n" << text;
        EXPECT_TRUE(std::filesystem::exists(folder.Local("cache/files/templ/v24000702v1.vgb")))
            << "the template fetched from the file server";
        EXPECT_EQ(host->FrontDocument(), opened) << "the list document is closed";
        EXPECT_EQ(bytes(cover), coverBefore);

        // With "Show completed" the done ones are printed too: the story runs over the first page,
        // and a page is added after the template's and threaded to while it is overset. Each
        // entry comes once; the last description runs on onto the added page and ends there.
        constexpr WidgetID kShowCompleted = 0xAD526;
        ASSERT_TRUE(host->ClickInPanel(kCorrections, kShowCompleted));
        host->RunIdle(kIdleStep);
        hostsim::HostPrint::QueuePrintDialogAnswer(true);
        ASSERT_TRUE(host->ClickInPanel(kCorrections, kPrintMarks));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(host->TakeAlerts().empty());
        const std::string longer = spool + "/print-2.pdf";
        ASSERT_TRUE(std::filesystem::exists(longer));
        const std::string all = testsupport::CommandOutput("pdftotext -enc UTF-8 '" + longer + "' - 2>/dev/null");
        const auto occurrences = [&all](const std::string &part) {
            size_t n = 0;
            for (size_t at = all.find(part); at != std::string::npos; at = all.find(part, at + 1))
                ++n;
            return n;
        };
        std::vector<std::string> pages{""};
        for (char c : all)
            c == '\f' ? pages.push_back("") : void(pages.back() += c);
        ASSERT_GT(pages.size(), 4u) << "more pages than the template's three\n" << all;
        for (const char *title : {"Global: Done 01.", "Global: Done 02.", "Global: Done 03.", "Global: Cover typo."})
            EXPECT_EQ(occurrences(title), 1u) << title << "\n" << all;
        EXPECT_EQ(occurrences("Description: "), 6u + kDone) << all;
        EXPECT_NE(pages[0].find("Global: Done 02."), std::string::npos) << all;
        EXPECT_NE(pages[3].find("Global: Done 03."), std::string::npos) << all;
        EXPECT_TRUE(pages[1].find_first_not_of(" \n") == std::string::npos &&
                    pages[2].find_first_not_of(" \n") == std::string::npos)
            << "the template's other pages stay empty\n" << all;
        EXPECT_NE(pages[3].find("word word"), std::string::npos) << all;
        EXPECT_NE(pages[pages.size() - 2].find("word."), std::string::npos) << all;
        EXPECT_EQ(host->FrontDocument(), opened);
        EXPECT_EQ(bytes(cover), coverBefore);
        hostsim::HostPrint::SetSpoolFolder({});
    }

    // The server's database is the suite's: the job made below goes again at the end.
    const std::string serverDatabase = s_standin.Folder() + "/users.db";
    struct ServerJobOnlyHere {
        const std::string &database;
        ~ServerJobOnlyHere() {
            testsupport::RunSql(database, "DELETE FROM aat WHERE aataufkeyi = 504; DELETE FROM afn WHERE afnaufkeyi "
                                          "IN (499, 504); DELETE FROM auf WHERE aufkeyi IN (499, 504); DELETE FROM wob WHERE "
                                          "wobkeyi = 24000970; DELETE FROM aat WHERE aataufkeyi BETWEEN 33009201 "
                                          "AND 33009203; DELETE FROM auf WHERE aufkeyi BETWEEN 33009201 AND "
                                          "33009203; DELETE FROM dok WHERE dokkeyi IN (33009211, 33009212);"
                                          "UPDATE auf SET aufinfm = NULL WHERE aufkeyi = 501;");
        }
    } serverJobOnlyHere{serverDatabase};
    // The jobs palette on the same login: "My jobs" lists the stand-in's jobs, the first one's
    // "Edit job" opens the job dialog on it (Cancel stores nothing), and the list is exported
    // into the file the save dialog gives, CR LF line ends and a TAB after every cell.
    {
        constexpr WidgetID kJobs = 0xAD4E4, kJobList = 0xAD515, kJobFilter = 0xAD520, kNewJob = 0xAD516,
                           kEditJob = 0xAD518, kExportJobs = 0xAD522, kJobTitle = 0xAD547, kCancel = 0x603,
                           kJobState = 0xAD550, kJobInWorkBy = 0xAD549, kJobTabs = 0xAD53F,
                           kJobDescription = 0xAD545, kDocumentJobs = 0xAD524, kDoneJob = 0xAD51B,
                           kDeleteJob = 0xAD51C, kAlertText = 0xAD516, kAlertYes = 0x602;
        const auto on = [&](WidgetID id) {
            IControlView *view = host->PanelWidget(kJobs, id);
            return view && view->IsEnabled();
        };
        // In this copy and the server's: a new job sent to this user for the cover, whose
        // workflow object it is.
        for (const std::string &database : {m_database, serverDatabase})
            testsupport::RunSql(database,
                                "INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, "
                                "wobvarkeyi) VALUES (24000970, 5, 51, 0, 24000100, 150, 24000011);"
                                "INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, "
                                "aufendstas, aufbezc, aufstas, auftyps, aufcons) VALUES (504, 0, 24000970, 51, "
                                "'EDITOR', '', 0, 'Flyer cover proof', 1, 1, 0);"
                                "INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) "
                                "VALUES (504, 0, 0, 'ADMIN', 0, 0);"
                                "INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES "
                                "(504, 150, 24000100, 24000011, 'Flyer cover');"
                                // A description stored with an LF and a CR break.
                                "UPDATE auf SET aufinfm = 'Stored' || char(10) || 'with LF' || char(13) || 'and CR' "
                                "WHERE aufkeyi = 501;");
        host->ShowPanel(kJobs);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->IsPanelShown(kJobs)) << host->DumpPanels();
        // The administrator sees all jobs: the filter popup holds the six "all" entries too.
        {
            std::vector<std::string> filters;
            InterfacePtr<IStringListControlData> items(host->PanelWidget(kJobs, kJobFilter),
                                                       IStringListControlData::kDefaultIID);
            for (int32_t i = 0; items && i < items->Length(); ++i)
                filters.push_back(items->GetString(i).GetUTF8String());
            EXPECT_EQ(filters,
                      (std::vector<std::string>{
                          "My jobs", "My current open jobs", "My jobs due today", "My overdue jobs",
                          "My jobs of the selected objects", "My jobs of the selected objects (with attachments)",
                          "Jobs submitted by me", "All jobs", "All current open jobs", "All jobs due today",
                          "All overdue jobs", "All jobs of the selected objects",
                          "All jobs of the selected objects (with attachments)", "User defined filter"}));
        }
        ASSERT_TRUE(host->ChooseInPanel(kJobs, kJobFilter, 0));
        host->RunIdle(kIdleStep);
        const std::vector<std::u16string> cells = host->DrawnTextsInPanel(kJobs, kJobList);
        std::string listed;
        for (const std::u16string &t : cells)
            listed += PMString(t).GetUTF8String() + " | ";
        EXPECT_NE(listed.find("Check the prices"), std::string::npos) << listed;
        EXPECT_TRUE(on(kNewJob));
        EXPECT_TRUE(on(kExportJobs));
        EXPECT_FALSE(on(kEditJob)) << "no job chosen";
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, u"Check the prices")) << listed;
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(on(kEditJob));
        std::u16string shownTitle;
        bool okBeforeChange = true, okAfterChange = false;
        std::vector<std::string> inWorkBy;
        std::string description, storedDescription;
        host->ScriptDo([&](IWindow *window) {
            shownTitle = hostsim::user::ShownText(window, kJobTitle);
            InterfacePtr<IControlView> ok(hostsim::ui::FindInTree(window->GetDialogPanel(), kOkButton),
                                          IControlView::kDefaultIID);
            okBeforeChange = ok && ok->IsEnabled();
            // The state moves "In work by": the user takes a new job in work, New clears it.
            for (const int32_t state : {1, 0}) {
                ASSERT_TRUE(hostsim::user::Choose(window, kJobState, state));
                inWorkBy.push_back(PMString(hostsim::user::ShownText(window, kJobInWorkBy)).GetUTF8String());
            }
            okAfterChange = ok && ok->IsEnabled();
            // The description shows its stored breaks as CR LF and keeps CR LF typed in the
            // host's field.
            ASSERT_TRUE(hostsim::user::SelectTab(window, kJobTabs, 2));
            storedDescription = PMString(hostsim::user::ShownText(window, kJobDescription)).GetUTF8String();
            ASSERT_TRUE(hostsim::user::Type(window, kJobDescription, u"First\r\nsecond"));
            description = PMString(hostsim::user::ShownText(window, kJobDescription)).GetUTF8String();
        });
        host->ScriptClick(kCancel);
        ASSERT_TRUE(host->ClickInPanel(kJobs, kEditJob));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the job dialog ran its script";
        EXPECT_EQ(PMString(shownTitle).GetUTF8String(), "Check the prices");
        EXPECT_FALSE(okBeforeChange) << "nothing changed yet";
        EXPECT_EQ(inWorkBy, (std::vector<std::string>{"ADMIN", ""}));
        EXPECT_FALSE(okAfterChange) << "changed, but its one recipient is a role: no user or group to send to";
        EXPECT_EQ(storedDescription, "Stored\r\nwith LF\r\nand CR");
        EXPECT_EQ(description, "First\r\nsecond");

        // The cover's job: while the cover is open its state follows the document, so the job
        // dialog's status popup is off.
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, u"Flyer cover proof")) << listed;
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(on(kEditJob));
        EXPECT_FALSE(on(kDoneJob)) << "its document is open";
        // Its document is attached, so the due date may follow a status of the cover's working
        // plan: by status number, the lowest left out (two statuses of higher numbers and lower
        // keys given to the plan here). Without the document that choice goes.
        constexpr WidgetID kByStatus = 0xAD563, kDueStatus = 0xAD565, kDueDate = 0xAD562, kDuration = 0xAD568,
                           kAttachTree = 0xAD543, kRemoveAttachment = 0xAD542;
        testsupport::RunSql(m_database, "INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES "
                                        "(2398, 7100104, 0, 'Palette sign-off', 20), "
                                        "(2399, 7100104, 0, 'Palette proof', 10)");
        bool stateRead = false, stateOn = true;
        std::vector<bool> byStatusOn;
        std::vector<std::string> dueStatuses;
        bool dueDateOn = true;
        std::string duration;
        std::vector<std::u16string> attachedBefore, attachedAfter;
        const auto enabled = [](IWindow *window, WidgetID id) {
            IControlView *view = hostsim::user::Find(window, id);
            return view && view->IsEnabled();
        };
        host->ScriptDo([&](IWindow *window) {
            InterfacePtr<IControlView> state(hostsim::ui::FindInTree(window->GetDialogPanel(), kJobState),
                                             IControlView::kDefaultIID);
            stateRead = static_cast<bool>(state);
            stateOn = state && state->IsEnabled();
            ASSERT_TRUE(hostsim::user::SelectTab(window, kJobTabs, 1));
            byStatusOn.push_back(enabled(window, kByStatus));
            duration = psys::Utf16ToUtf8(hostsim::user::ShownText(window, kDuration));
            ASSERT_TRUE(hostsim::user::Click(window, kByStatus));
            dueDateOn = enabled(window, kDueDate);
            InterfacePtr<IStringListControlData> statuses(hostsim::user::Find(window, kDueStatus),
                                                          IStringListControlData::kDefaultIID);
            ASSERT_TRUE(statuses);
            for (int32_t i = 0; i < statuses->Length(); ++i)
                dueStatuses.push_back(statuses->GetString(i).GetUTF8String());
            ASSERT_TRUE(hostsim::user::SelectTab(window, kJobTabs, 4));
            attachedBefore = hostsim::user::DrawnTexts(window, kAttachTree);
            ASSERT_FALSE(attachedBefore.empty());
            ASSERT_TRUE(hostsim::user::ClickDrawnText(window, kAttachTree, attachedBefore.front()));
            ASSERT_TRUE(hostsim::user::Click(window, kRemoveAttachment));
            attachedAfter = hostsim::user::DrawnTexts(window, kAttachTree);
            ASSERT_TRUE(hostsim::user::SelectTab(window, kJobTabs, 1));
            byStatusOn.push_back(enabled(window, kByStatus));
        });
        host->ScriptClick(kCancel);
        ASSERT_TRUE(host->ClickInPanel(kJobs, kEditJob));
        host->RunIdle(kIdleStep);
        testsupport::RunSql(m_database, "DELETE FROM sta WHERE stakeys IN (2398, 2399)");
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the cover job's dialog ran its script";
        EXPECT_TRUE(stateRead);
        EXPECT_FALSE(stateOn) << "the job's document is open";
        EXPECT_EQ(byStatusOn, (std::vector<bool>{true, false})) << "with the cover attached, then removed";
        EXPECT_FALSE(dueDateOn) << "due by status";
        EXPECT_EQ(dueStatuses, (std::vector<std::string>{"Palette proof", "Palette sign-off"}));
        EXPECT_EQ(duration, "15") << "no duration stored";
        EXPECT_EQ(attachedBefore, std::vector<std::u16string>{u"Palette flyer [Palette base] Page 1-3"});
        EXPECT_TRUE(attachedAfter.empty()) << ::testing::PrintToString(attachedAfter.size());

        // A click on "Title" while not every job is loaded has the server sort: the rows come
        // back in title order, page by page as they are drawn.
        ASSERT_TRUE(host->ClickHeaderCellInPanel(kJobs, kJobList, 1));
        host->RunIdle(kIdleStep);
        std::vector<std::string> drawn;
        for (const std::u16string &t : host->DrawnTextsInPanel(kJobs, kJobList))
            drawn.push_back(PMString(t).GetUTF8String());
        const auto at = [&](const char *title) {
            return std::find(drawn.begin(), drawn.end(), title) - drawn.begin();
        };
        EXPECT_EQ(at("Approve the inside..."), 1) << "the first row's title";
        EXPECT_LT(at("Check the prices"), at("Crop the chairs")) << ::testing::PrintToString(drawn);
        EXPECT_LT(at("Crop the chairs"), at("Kind busy job")) << ::testing::PrintToString(drawn);
        EXPECT_LT(at("Kind busy job"), static_cast<long>(drawn.size())) << ::testing::PrintToString(drawn);

        // "Create new job" opens the dialog in its new-job mode on an empty job: OK waits for a
        // title and a recipient. The recipients dialog lists users and groups on the left; a
        // group chosen once cannot be added again.
        constexpr WidgetID kJobRecipients = 0xAD54F, kJobTo = 0xAD548, kLeftTree = 0xAD571, kRightTree = 0xAD570,
                           kAddRecipient = 0xAD56E;
        std::u16string newTitle = u"unread";
        std::vector<std::pair<std::string, bool>> okForNew;
        std::vector<std::u16string> leftFolders, rightAfterAdd;
        bool addAgain = true, newByStatusOn = true;
        std::string to;
        std::vector<std::string> optionSteps;
        std::string comment;
        std::vector<std::u16string> chooserListed, attachedNew;
        constexpr WidgetID kAttachDocument = 0xAD540;
        constexpr WidgetID kCopy = 0xAD552, kCombine = 0xAD553, kOnce = 0xAD554, kEmail = 0xAD551, kEarliest = 0xAD55C,
                           kWorkingDays = 0xAD55D, kJobComment = 0xAD544;
        host->ScriptDo([&](IWindow *window) {
            newTitle = hostsim::user::ShownText(window, kJobTitle);
            InterfacePtr<IControlView> ok(hostsim::ui::FindInTree(window->GetDialogPanel(), kOkButton),
                                          IControlView::kDefaultIID);
            okForNew.emplace_back("empty", ok && ok->IsEnabled());
            ASSERT_TRUE(hostsim::user::Type(window, kJobTitle, u"Check the autumn prices"));
            okForNew.emplace_back("a title", ok && ok->IsEnabled());
            ASSERT_TRUE(hostsim::user::Click(window, kJobRecipients));
            to = psys::Utf16ToUtf8(hostsim::user::ShownText(window, kJobTo));
            okForNew.emplace_back("and a group", ok && ok->IsEnabled());
            // The copy options hang on each other: combining needs copies, once needs combining;
            // taking copies off clears and disables both.
            const auto boxes = [&] {
                std::string shown;
                for (const WidgetID id : {kCopy, kCombine, kOnce}) {
                    IControlView *box = hostsim::user::Find(window, id);
                    InterfacePtr<ITriStateControlData> ticked(box, ITriStateControlData::kDefaultIID);
                    shown += box && box->IsEnabled() ? (ticked && ticked->IsSelected() ? 'x' : 'o') : '-';
                }
                optionSteps.push_back(shown);
            };
            boxes();
            for (const WidgetID id : {kCopy, kCombine, kOnce, kCopy, kCopy, kCombine}) {
                ASSERT_TRUE(hostsim::user::Click(window, id));
                boxes();
            }
            ASSERT_TRUE(hostsim::user::Click(window, kEmail));
            // A new job has no document: its due date is set by hand.
            ASSERT_TRUE(hostsim::user::SelectTab(window, kJobTabs, 1));
            IControlView *byStatus = hostsim::user::Find(window, kByStatus);
            newByStatusOn = byStatus && byStatus->IsEnabled();
            ASSERT_TRUE(hostsim::user::Type(window, kDueDate, u"1.3.2027"));
            ASSERT_TRUE(hostsim::user::Type(window, kDuration, u"40"));
            ASSERT_TRUE(hostsim::user::Click(window, kEarliest));
            ASSERT_TRUE(hostsim::user::Type(window, kWorkingDays, u"2"));
            ASSERT_TRUE(hostsim::user::SelectTab(window, kJobTabs, 2));
            ASSERT_TRUE(hostsim::user::Type(window, kJobDescription, u"Prices\r\nof the autumn"));
            ASSERT_TRUE(hostsim::user::SelectTab(window, kJobTabs, 3));
            ASSERT_TRUE(hostsim::user::Type(window, kJobComment, u"Soon\r\nplease"));
            comment = psys::Utf16ToUtf8(hostsim::user::ShownText(window, kJobComment));
            // A document attached through the document chooser.
            ASSERT_TRUE(hostsim::user::SelectTab(window, kJobTabs, 4));
            ASSERT_TRUE(hostsim::user::Click(window, kAttachDocument));
            attachedNew = hostsim::user::DrawnTexts(window, kAttachTree);
        });
        host->ScriptDo([&](IWindow *dialog) {
            leftFolders = hostsim::user::DrawnTexts(dialog, kLeftTree);
            ASSERT_TRUE(hostsim::user::ClickIconBeforeText(dialog, kLeftTree, u"Groups"));
            ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kLeftTree, u"Layout team"));
            ASSERT_TRUE(hostsim::user::Click(dialog, kAddRecipient));
            rightAfterAdd = hostsim::user::DrawnTexts(dialog, kRightTree);
            ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kLeftTree, u"Layout team"));
            IControlView *add = hostsim::user::Find(dialog, kAddRecipient);
            addAgain = add && add->IsEnabled();
            hostsim::user::Click(dialog, kOkButton);
        });
        host->ScriptDo([&](IWindow *chooser) {
            constexpr WidgetID kChooserTree = 709999, kChooserList = 710000;
            ASSERT_TRUE(hostsim::user::ClickDrawnText(chooser->GetDialogPanel(), kChooserTree, u"Palette type", 2));
            ASSERT_TRUE(hostsim::user::ClickDrawnText(chooser->GetDialogPanel(), kChooserTree, u"Autumn sale", 2));
            ASSERT_TRUE(hostsim::user::ClickDrawnText(chooser->GetDialogPanel(), kChooserTree, u"Palette flyer"));
            chooserListed = hostsim::user::DrawnTexts(chooser, kChooserList);
            ASSERT_TRUE(hostsim::user::ClickDrawnText(chooser, kChooserList, u"Cover pages"));
            hostsim::user::Click(chooser, kOkButton);
        });
        host->ScriptClick(kOkButton);
        ASSERT_TRUE(host->ClickInPanel(kJobs, kNewJob));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the new job's dialog ran its script";
        // OK sends the job with its group, its document and what the tabs set to the server, which
        // stores it.
        const std::vector<std::vector<std::string>> stored = testsupport::QueryRows(
            serverDatabase, "SELECT aufkeyi, aufstas, aufflgi, aufduri, aufvivi, aufbisd, aufinfm, aufkomm FROM auf "
                            "WHERE aufbezc = 'Check the autumn prices'");
        ASSERT_EQ(stored.size(), 1u) << "the new job is stored once";
        const std::string newJob = stored.front().front();
        const std::vector<std::vector<std::string>> sentTo = testsupport::QueryRows(
            serverDatabase, "SELECT afnagrkeyi, afnbnunamc, afnrolkeyi FROM afn WHERE afnaufkeyi = " + newJob);
        const std::vector<std::vector<std::string>> newAttached = testsupport::QueryRows(
            serverDatabase, "SELECT aattyps, aatobjkeyi, aatvarkeyi FROM aat WHERE aataufkeyi = " + newJob);
        testsupport::RunSql(serverDatabase, "DELETE FROM aat WHERE aataufkeyi = " + newJob +
                                                "; DELETE FROM afn WHERE afnaufkeyi = " + newJob +
                                                "; DELETE FROM auf WHERE aufkeyi = " + newJob);
        EXPECT_EQ(std::vector<std::string>(stored.front().begin() + 1, stored.front().begin() + 5),
                  (std::vector<std::string>{"1", "21", "40", "2"}))
            << "new; copies combined and mail (0x15); 40 minutes; two days before";
        // The server keeps the due time in UTC; the day typed is the user's local day.
        std::tm dueUtc{};
        ASSERT_NE(strptime(stored.front()[5].c_str(), "%Y-%m-%d %H:%M:%S", &dueUtc), nullptr) << stored.front()[5];
        const std::time_t due = timegm(&dueUtc);
        std::tm dueLocal{};
        ASSERT_NE(localtime_r(&due, &dueLocal), nullptr);
        char dueDay[16] = {};
        ASSERT_GT(std::strftime(dueDay, sizeof dueDay, "%Y-%m-%d", &dueLocal), 0u);
        EXPECT_EQ(std::string(dueDay), "2027-03-01") << stored.front()[5];
        // The fields keep CR LF; they give their text with the host's CR breaks, which is stored.
        EXPECT_EQ(comment, "Soon\r\nplease");
        EXPECT_EQ(stored.front()[6], "Prices\rof the autumn");
        EXPECT_EQ(stored.front()[7], "Soon\rplease");
        EXPECT_EQ(sentTo, (std::vector<std::vector<std::string>>{{"7", "0", "0"}})) << "the Layout team only";
        EXPECT_EQ(optionSteps, (std::vector<std::string>{"o--", "xo-", "xxo", "xxx", "o--", "xo-", "xxo"}));
        EXPECT_FALSE(newByStatusOn) << "no document attached";
        EXPECT_EQ(attachedNew, std::vector<std::u16string>{u"Palette flyer [Palette base] Page 1-3"})
            << "the cover chosen";
        EXPECT_EQ(newAttached, (std::vector<std::vector<std::string>>{{"150", "24000100", "24000011"}}));
        EXPECT_TRUE(newTitle.empty()) << PMString(newTitle).GetUTF8String();
        EXPECT_EQ(okForNew, (std::vector<std::pair<std::string, bool>>{
                                {"empty", false}, {"a title", false}, {"and a group", true}}));
        EXPECT_EQ(leftFolders, (std::vector<std::u16string>{u"User", u"Groups"}));
        EXPECT_EQ(rightAfterAdd, std::vector<std::u16string>{u"Layout team"});
        EXPECT_FALSE(addAgain) << "already a recipient";
        EXPECT_EQ(to, "Layout team");

        // "Duplicate job" starts from the cover job's title and recipient, and OK once the title
        // changed sends the copy with the stored recipient and document complete.
        constexpr WidgetID kDuplicateJob = 0xAD517;
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, u"Flyer cover proof"));
        host->RunIdle(kIdleStep);
        std::string duplicateTitle, duplicateTo;
        bool duplicateOkFirst = true;
        host->ScriptDo([&](IWindow *window) {
            duplicateTitle = psys::Utf16ToUtf8(hostsim::user::ShownText(window, kJobTitle));
            duplicateTo = psys::Utf16ToUtf8(hostsim::user::ShownText(window, kJobTo));
            IControlView *ok = hostsim::user::Find(window, kOkButton);
            duplicateOkFirst = ok && ok->IsEnabled();
            ASSERT_TRUE(hostsim::user::Type(window, kJobTitle, u"Flyer cover second proof"));
        });
        host->ScriptClick(kOkButton);
        ASSERT_TRUE(host->ClickInPanel(kJobs, kDuplicateJob));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the duplicate's dialog ran its script";
        const std::string duplicate = testsupport::QueryText(
            serverDatabase, "SELECT aufkeyi FROM auf WHERE aufbezc = 'Flyer cover second proof'");
        ASSERT_FALSE(duplicate.empty()) << "the duplicate is stored";
        const auto duplicateRows = [&](const std::string &sql) {
            return testsupport::QueryRows(serverDatabase, sql + duplicate);
        };
        const auto duplicateSentTo = duplicateRows("SELECT afnbnunamc, afnagrkeyi FROM afn WHERE afnaufkeyi = ");
        const auto duplicateAttached =
            duplicateRows("SELECT aattyps, aatobjkeyi, aatvarkeyi FROM aat WHERE aataufkeyi = ");
        testsupport::RunSql(serverDatabase, "DELETE FROM aat WHERE aataufkeyi = " + duplicate +
                                                "; DELETE FROM afn WHERE afnaufkeyi = " + duplicate +
                                                "; DELETE FROM auf WHERE aufkeyi = " + duplicate);
        EXPECT_NE(duplicate, "504");
        EXPECT_EQ(duplicateTitle, "Flyer cover proof");
        EXPECT_EQ(duplicateTo, "ADMIN");
        EXPECT_FALSE(duplicateOkFirst) << "nothing changed yet";
        EXPECT_EQ(duplicateSentTo, (std::vector<std::vector<std::string>>{{"ADMIN", "0"}}));
        EXPECT_EQ(duplicateAttached, (std::vector<std::vector<std::string>>{{"150", "24000100", "24000011"}}));

        // "Edit job" on the cover's job with a group and a user added and the stored user removed
        // in the recipients dialog, due by a status of its plan: OK sends the new two, the
        // status's key and the document as it was.
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, u"Flyer cover proof"));
        host->RunIdle(kIdleStep);
        std::vector<std::u16string> editRightBefore, editRightSorted, editRightAfterRemove;
        std::string editTo, dueByStatus = "unread";
        testsupport::RunSql(m_database, "INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES "
                                        "(2398, 7100104, 0, 'Palette sign-off', 20), "
                                        "(2399, 7100104, 0, 'Palette proof', 10)");
        host->ScriptDo([&](IWindow *window) {
            ASSERT_TRUE(hostsim::user::Click(window, kJobRecipients));
            editTo = psys::Utf16ToUtf8(hostsim::user::ShownText(window, kJobTo));
            // Due by the last status the popup offers.
            constexpr WidgetID kByStatus = 0xAD563, kDueStatus = 0xAD565;
            ASSERT_TRUE(hostsim::user::SelectTab(window, kJobTabs, 1));
            ASSERT_TRUE(hostsim::user::Click(window, kByStatus));
            InterfacePtr<IStringListControlData> statuses(hostsim::user::Find(window, kDueStatus),
                                                          IStringListControlData::kDefaultIID);
            ASSERT_TRUE(statuses && statuses->Length() > 0);
            ASSERT_TRUE(hostsim::user::Choose(window, kDueStatus, statuses->Length() - 1));
            dueByStatus = statuses->GetString(statuses->Length() - 1).GetUTF8String();
        });
        host->ScriptDo([&](IWindow *dialog) {
            editRightBefore = hostsim::user::DrawnTexts(dialog, kRightTree);
            ASSERT_TRUE(hostsim::user::ClickIconBeforeText(dialog, kLeftTree, u"Groups"));
            ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kLeftTree, u"Layout team"));
            ASSERT_TRUE(hostsim::user::Click(dialog, kAddRecipient));
            // A user joins the one list, sorted without regard to case, and "<<" takes the stored
            // one out.
            constexpr WidgetID kRemoveRecipient = 0xAD56F;
            ASSERT_TRUE(hostsim::user::ClickIconBeforeText(dialog, kLeftTree, u"User"));
            ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kLeftTree, u"bexun"));
            ASSERT_TRUE(hostsim::user::Click(dialog, kAddRecipient));
            editRightSorted = hostsim::user::DrawnTexts(dialog, kRightTree);
            ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kRightTree, u"ADMIN"));
            ASSERT_TRUE(hostsim::user::Click(dialog, kRemoveRecipient));
            editRightAfterRemove = hostsim::user::DrawnTexts(dialog, kRightTree);
            hostsim::user::Click(dialog, kOkButton);
        });
        host->ScriptClick(kOkButton);
        ASSERT_TRUE(host->ClickInPanel(kJobs, kEditJob));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the edit and its recipients ran";
        const auto editedTo = testsupport::QueryRows(
            serverDatabase, "SELECT afnbnunamc, afnagrkeyi FROM afn WHERE afnaufkeyi = 504 ORDER BY afnagrkeyi");
        const auto editedAttached = testsupport::QueryRows(
            serverDatabase, "SELECT aattyps, aatobjkeyi, aatvarkeyi FROM aat WHERE aataufkeyi = 504");
        const std::string storedDueStatus =
            testsupport::QueryText(serverDatabase, "SELECT aufendstas FROM auf WHERE aufkeyi = 504");
        testsupport::RunSql(m_database, "DELETE FROM sta WHERE stakeys IN (2398, 2399)");
        EXPECT_EQ(dueByStatus, "Palette sign-off");
        EXPECT_EQ(storedDueStatus, "2398") << "its key";
        // The later steps take the job as it was sent to this user alone, due by no status.
        testsupport::RunSql(serverDatabase, "DELETE FROM afn WHERE afnaufkeyi = 504; INSERT INTO afn (afnaufkeyi, "
                                            "afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (504, 0, 0, "
                                            "'ADMIN', 0, 0); UPDATE auf SET aufendstas = 0 WHERE aufkeyi = 504;");
        EXPECT_EQ(editRightBefore, std::vector<std::u16string>{u"ADMIN"}) << "the stored recipient";
        EXPECT_EQ(editRightSorted, (std::vector<std::u16string>{u"ADMIN", u"bexun", u"Layout team"}));
        EXPECT_EQ(editRightAfterRemove, (std::vector<std::u16string>{u"bexun", u"Layout team"}));
        EXPECT_EQ(editTo, "bexun,Layout team");
        EXPECT_EQ(editedTo, (std::vector<std::vector<std::string>>{{"bexun", "0"}, {"0", "7"}}));
        EXPECT_EQ(editedAttached, (std::vector<std::vector<std::string>>{{"150", "24000100", "24000011"}}));

        // The flyer type names its third document field: the header titles the field as the
        // catalogue type of the first exported job does.
        for (const std::string &database : {m_database, serverDatabase})
            testsupport::RunSql(database, "INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, "
                                          "fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES "
                                          "(1, 0, 'dokvf3c', 0, 'Proof round', 1, 0, 40, 3, '', '', '')");
        const std::string exported = folder.Local("JobExport.txt");
        host->AnswerSaveFile(exported);
        const size_t choosersBefore = host->ChooserRequests().size();
        ASSERT_TRUE(host->ClickInPanel(kJobs, kExportJobs));
        host->RunIdle(kIdleStep);
        ASSERT_EQ(host->ChooserRequests().size(), choosersBefore + 1);
        EXPECT_EQ(host->ChooserRequests().back().kind, hostsim::ChooserAnswer::kSaveFile);
        EXPECT_EQ(host->ChooserRequests().back().title, u"Export jobs");
        EXPECT_EQ(host->ChooserRequests().back().proposedName, u"JobExport.txt");
        std::ifstream in(exported, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty()) << exported;
        const std::string header = text.substr(0, text.find("\r\n"));
        EXPECT_NE(header.find("\tDocument field 2\tProof round\tDocument field 4\t"), std::string::npos) << header;
        EXPECT_EQ(text.substr(text.size() - 3), "\t\r\n");
        EXPECT_NE(text.find("\tCheck the prices\t"), std::string::npos) << text.substr(0, 400);
        // The 37 columns and none of the hidden correction columns, on the header and every job's
        // line; the description's LF and CR move no cell.
        size_t lines = 0;
        for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2, ++lines) {
            const std::string line = text.substr(at, end - at);
            EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 37) << line;
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        }
        EXPECT_GT(lines, 2u);
        // A first job on no object has no catalogue type; with several types in the database
        // the header keeps the numbered titles, whatever the later jobs' type names.
        testsupport::RunSql(serverDatabase,
                            "INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, "
                            "aufendstas, aufbezc, aufstas, auftyps, aufcons) VALUES (499, 0, 0, 51, 'EDITOR', '', 0, "
                            "'Early note', 1, 1, 0); INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, "
                            "afnbnunamc, afnpros, afnflgi) VALUES (499, 0, 0, 'ADMIN', 0, 0);");
        const std::string exportedAgain = folder.Local("JobExportAgain.txt");
        host->AnswerSaveFile(exportedAgain);
        ASSERT_TRUE(host->ClickInPanel(kJobs, kExportJobs));
        host->RunIdle(kIdleStep);
        testsupport::RunSql(serverDatabase, "DELETE FROM afn WHERE afnaufkeyi = 499; DELETE FROM auf WHERE aufkeyi = 499");
        for (const std::string &database : {m_database, serverDatabase})
            testsupport::RunSql(database, "DELETE FROM fdf WHERE fdfobjkeyi = 1 AND fdffldc = 'dokvf3c'");
        {
            std::ifstream again(exportedAgain, std::ios::binary);
            const std::string textAgain((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
            const size_t headerEnd = textAgain.find("\r\n");
            ASSERT_NE(headerEnd, std::string::npos) << textAgain;
            EXPECT_EQ(textAgain.substr(headerEnd + 2, 4), "499\t") << "ascending job keys";
            EXPECT_NE(textAgain.substr(0, headerEnd).find("\tDocument field 2\tDocument field 3\tDocument field 4\t"),
                      std::string::npos)
                << textAgain.substr(0, headerEnd);
            EXPECT_NE(textAgain.find("\tCheck the prices\t"), std::string::npos);
        }

        // The kind boxes narrow the rows on the client: without documents the document job goes.
        const auto drawnTitle = [&](const char *title) {
            for (const std::u16string &t : host->DrawnTextsInPanel(kJobs, kJobList))
                if (PMString(t).GetUTF8String() == title)
                    return true;
            return false;
        };
        ASSERT_TRUE(drawnTitle("Check the prices"));
        ASSERT_TRUE(host->ClickInPanel(kJobs, kDocumentJobs));
        host->RunIdle(kIdleStep);
        EXPECT_FALSE(drawnTitle("Check the prices")) << "a document job";
        ASSERT_TRUE(host->ClickInPanel(kJobs, kDocumentJobs));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(drawnTitle("Check the prices"));

        // The user's job in work set to done and the user's own job deleted, each after its
        // question; both leave the open jobs.
        std::vector<std::string> asked;
        const auto answerYes = [&] {
            host->ScriptDo([&asked](IWindow *dialog) {
                asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText)));
                hostsim::user::Click(dialog, kAlertYes);
            });
        };
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, u"Approve the inside..."));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(on(kDoneJob));
        answerYes();
        ASSERT_TRUE(host->ClickInPanel(kJobs, kDoneJob));
        host->RunIdle(kIdleStep);
        EXPECT_FALSE(drawnTitle("Approve the inside...")) << "done";
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, u"Crop the chairs"));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(on(kDeleteJob));
        answerYes();
        ASSERT_TRUE(host->ClickInPanel(kJobs, kDeleteJob));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u);
        EXPECT_FALSE(drawnTitle("Crop the chairs")) << "deleted";
        EXPECT_EQ(asked, (std::vector<std::string>{"Do you want to set the job to done?",
                                                   "Are you sure you want to delete the job?"}));
        // "Jobs submitted by me": the server lists the user's own submissions only.
        ASSERT_TRUE(host->ChooseInPanel(kJobs, kJobFilter, 6));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(drawnTitle("Check the bathroom")) << "submitted by this user";
        EXPECT_FALSE(drawnTitle("Check the prices")) << "submitted by another";

        // The user's interval is an hour: the shown list reloads itself once the hour is over and
        // not before, also when the host's millisecond counter wraps in between. The session's
        // clock is taken to half an hour before the wrap, its wall clock to 15 January 2027, 08:00
        // UTC; that long after the last reload, the next idle reloads at once.
        auto &pump = hostsim::IdlePump::Get();
        const auto reloads = [&] {
            size_t n = 0;
            for (const std::string &call : s_standin->TakeSoapCalls())
                n += call.rfind("JobsExtService.preloadJobs(", 0) == 0 ? 1 : 0;
            return n;
        };
        constexpr uint64_t kMinute = 60 * 1000;
        constexpr int64_t wallSeconds = 1800000000;
        pump.UseVirtualClock((uint64_t{1} << 32) - 30 * kMinute);
        pump.SetVirtualWallClock(wallSeconds);
        reloads();
        host->RunIdle(kIdleStep);
        EXPECT_EQ(reloads(), 1u) << "long after the last reload";
        host->RunIdle(45 * kMinute);
        EXPECT_EQ(reloads(), 0u) << "across the wrap, 45 minutes on";
        host->RunIdle(15 * kMinute);
        EXPECT_EQ(reloads(), 1u) << "an hour on";
        host->HidePanel(kJobs);
        host->RunIdle(3 * 60 * kMinute);
        EXPECT_EQ(reloads(), 0u) << "hidden";
        host->ShowPanel(kJobs);
        host->RunIdle(kIdleStep);
        EXPECT_GE(reloads(), 1u) << "shown again after long";

        // The date filters are the server's, on the session's clock (now 15 January, about noon): the
        // cover's job is due at six this evening, the demo's "Check garden" (another user's, not
        // done) five days ago.
        struct ServerClock {
            servicestest::SuiteStandin &standin;
            ~ServerClock() { standin->Control("soap jobs-clock=0"); }
        } serverClock{s_standin};
        testsupport::RunSql(serverDatabase, "UPDATE auf SET aufbisd = '2027-01-15 18:00:00' WHERE aufkeyi = 504");
        const auto chooseFilter = [&](const std::string &name) {
            InterfacePtr<IStringListControlData> items(host->PanelWidget(kJobs, kJobFilter),
                                                       IStringListControlData::kDefaultIID);
            for (int32_t i = 0; items && i < items->Length(); ++i)
                if (items->GetString(i).GetUTF8String() == name) {
                    EXPECT_EQ(s_standin->Control("soap jobs-clock=" +
                                                 std::to_string(pump.VirtualWallMilliseconds() / 1000)),
                              "ok\n");
                    const bool chosen = host->ChooseInPanel(kJobs, kJobFilter, i);
                    host->RunIdle(kIdleStep);
                    return chosen;
                }
            return false;
        };
        const struct {
            const char *filter;
            bool cover, garden;
        } dated[] = {
            {"My jobs due today", true, false},
            {"My overdue jobs", false, false},
            {"All jobs due today", true, false},
            {"All overdue jobs", false, true},
        };
        for (const auto &c : dated) {
            ASSERT_TRUE(chooseFilter(c.filter)) << c.filter;
            EXPECT_EQ(drawnTitle("Flyer cover proof"), c.cover) << c.filter;
            EXPECT_EQ(drawnTitle("Check garden"), c.garden) << c.filter;
        }
        // A day on the cover's job is overdue.
        host->RunIdle(24 * 60 * kMinute);
        ASSERT_TRUE(chooseFilter("My overdue jobs"));
        EXPECT_TRUE(drawnTitle("Flyer cover proof"));
        EXPECT_FALSE(drawnTitle("Check garden")) << "not this user's";
        EXPECT_TRUE(host->TakeAlerts().empty());

        // The last entry, the user's own filter, opens the job search: with the job demo type and
        // its autumn catalogue chosen, the variants' "..." offers that catalogue's project
        // variants by their own names, and the one chosen shows as its variant type. The server
        // holds three of the user's jobs on autumn documents: the online one from page 3 is
        // found, the paper one and the one on pages 1 to 2 are not.
        testsupport::RunSql(
            serverDatabase,
            "INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doknlbc, doksnei, doksnli, dokvnrs, dokinfc, "
            "dokvgbkeyi) VALUES (33009211, 15380022, 15380002, 'Autumn web', '', 3, 4, 1, '', 0), (33009211, "
            "15380021, 15380002, 'Autumn web', '', 3, 4, 1, '', 0), (33009212, 15380022, 15380002, 'Autumn cover', "
            "'', 1, 2, 1, '', 0);"
            "INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, "
            "aufbezc, aufstas, auftyps, aufcons) VALUES (33009201, 0, 0, 0, 'ADMIN', '', 0, 'Autumn web pages', 1, 1, "
            "0), (33009202, 0, 0, 0, 'ADMIN', '', 0, 'Autumn paper', 1, 1, 0), (33009203, 0, 0, 0, 'ADMIN', '', "
            "0, 'Autumn web cover', 1, 1, 0);"
            "INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES (33009201, 150, 33009211, "
            "15380022, ''), (33009202, 150, 33009211, 15380021, ''), (33009203, 150, 33009212, 15380022, '');");
        constexpr WidgetID kSearchTabs = 0xAD567, kProjectType = 0xAD56D, kChooseProjects = 0xAD570,
                           kVariantsShown = 0xAD568, kChooseVariants = 0xAD571, kSelectList = 0xAD517,
                           kFirstPage = 0xAD574, kChooseSubmitters = 0xAD58B, kSubmittersShown = 0xAD58A,
                           kCampaign = 0xAD58D;
        std::vector<std::vector<std::string>> campaignsOffered;
        std::string submittersShown = "unread";
        std::vector<std::string> projectsOffered, variantsOffered;
        std::vector<bool> okForPage;
        std::string variantShown = "unread";
        const auto offered = [](IWindow *dialog, std::vector<std::string> &rows) {
            for (const std::u16string &t : hostsim::user::DrawnTexts(dialog, kSelectList))
                rows.push_back(psys::Utf16ToUtf8(t));
        };
        host->ScriptDo([&](IWindow *dialog) {
            ASSERT_TRUE(hostsim::user::SelectTab(dialog, kSearchTabs, 1));
            InterfacePtr<IStringListControlData> types(hostsim::user::Find(dialog, kProjectType),
                                                       IStringListControlData::kDefaultIID);
            ASSERT_TRUE(types);
            int32_t demoType = -1, paletteType = -1;
            for (int32_t i = 0; i < types->Length(); ++i) {
                if (types->GetString(i).GetUTF8String() == "Job demo catalogue")
                    demoType = i;
                if (types->GetString(i).GetUTF8String() == "Palette type")
                    paletteType = i;
            }
            ASSERT_GT(demoType, 0);
            ASSERT_GT(paletteType, 0);
            // The campaigns follow the project type: the palette type's, then none but "<all>".
            const auto campaigns = [&] {
                std::vector<std::string> names;
                InterfacePtr<IStringListControlData> items(hostsim::user::Find(dialog, kCampaign),
                                                           IStringListControlData::kDefaultIID);
                for (int32_t i = 0; items && i < items->Length(); ++i)
                    names.push_back(items->GetString(i).GetUTF8String());
                return names;
            };
            ASSERT_TRUE(hostsim::user::Choose(dialog, kProjectType, paletteType));
            campaignsOffered.push_back(campaigns());
            ASSERT_TRUE(hostsim::user::Choose(dialog, kCampaign, 1));
            ASSERT_TRUE(hostsim::user::Choose(dialog, kProjectType, demoType));
            campaignsOffered.push_back(campaigns());
            ASSERT_TRUE(hostsim::user::Click(dialog, kChooseProjects));
            ASSERT_TRUE(hostsim::user::Click(dialog, kChooseVariants));
            variantShown = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kVariantsShown));
            ASSERT_TRUE(hostsim::user::Click(dialog, kChooseSubmitters));
            submittersShown = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kSubmittersShown));
            // A working page that is no number keeps OK off until it is one again.
            ASSERT_TRUE(hostsim::user::SelectTab(dialog, kSearchTabs, 2));
            for (const char16_t *page : {u"12a", u"", u"3"}) {
                ASSERT_TRUE(hostsim::user::Type(dialog, kFirstPage, page));
                IControlView *ok = hostsim::user::Find(dialog, kOkButton);
                okForPage.push_back(ok && ok->IsEnabled());
            }
            hostsim::user::Click(dialog, kOkButton);
        });
        host->ScriptDo([&](IWindow *dialog) {
            offered(dialog, projectsOffered);
            ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kSelectList, u"Autumn catalogue"));
            hostsim::user::Click(dialog, kOkButton);
        });
        host->ScriptDo([&](IWindow *dialog) {
            offered(dialog, variantsOffered);
            ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kSelectList, u"Autumn online"));
            hostsim::user::Click(dialog, kOkButton);
        });
        host->ScriptDo([&](IWindow *dialog) {
            ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kSelectList, u"ADMIN"));
            hostsim::user::Click(dialog, kOkButton);
        });
        InterfacePtr<IStringListControlData> filters(host->PanelWidget(kJobs, kJobFilter),
                                                     IStringListControlData::kDefaultIID);
        ASSERT_TRUE(filters);
        ASSERT_TRUE(host->ChooseInPanel(kJobs, kJobFilter, filters->Length() - 1));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the search and its three choices ran";
        EXPECT_NE(std::find(projectsOffered.begin(), projectsOffered.end(), "Autumn catalogue"), projectsOffered.end())
            << ::testing::PrintToString(projectsOffered);
        // The list draws its column title with its rows.
        const auto title = std::find(variantsOffered.begin(), variantsOffered.end(), "Project variant");
        ASSERT_NE(title, variantsOffered.end()) << ::testing::PrintToString(variantsOffered);
        variantsOffered.erase(title);
        EXPECT_EQ(variantsOffered, (std::vector<std::string>{"<all>", "Autumn online", "Autumn paper"}));
        EXPECT_EQ(variantShown, "Web shop");
        EXPECT_EQ(campaignsOffered, (std::vector<std::vector<std::string>>{
                                        {"<all>", "Autumn sale", "Empty sale", "winter sale"}, {"<all>"}}));
        EXPECT_EQ(okForPage, (std::vector<bool>{false, true, true})) << "\"12a\", then empty, then 3";
        // The server searched by the criteria made from the filter: of the jobs ADMIN submitted
        // the one on an online autumn document from page 3.
        EXPECT_EQ(submittersShown, "ADMIN");
        EXPECT_TRUE(drawnTitle("Autumn web pages"));
        EXPECT_FALSE(drawnTitle("Autumn paper")) << "another variant type";
        EXPECT_FALSE(drawnTitle("Autumn web cover")) << "pages 1 to 2";
        EXPECT_FALSE(drawnTitle("Order red sun")) << "on no document";
        EXPECT_FALSE(drawnTitle("Check the prices")) << "submitted by EDITOR";
        EXPECT_FALSE(drawnTitle("Flyer cover proof")) << "submitted by EDITOR";
        // The filter is kept in the dialog's own section.
        std::ifstream ini(testsupport::TestProfile(folder.Local("profile")).IniFile());
        const std::string iniText((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
        const size_t section = iniText.find("[DlgSearchJob]");
        ASSERT_NE(section, std::string::npos) << iniText;
        const std::string kept = iniText.substr(section, iniText.find("\n[", section + 1) - section);
        for (const char *line : {"JobFilterKtyKey=8600090", "JobFilterKatKeys=15380002", "JobFilterKvtKeys=15380161",
                                 "JobFilterSubmitters=ADMIN", "JobFilterFirstWP=3"})
            EXPECT_NE(kept.find(line), std::string::npos) << line << "\n" << kept;
        EXPECT_TRUE(host->TakeAlerts().empty());
        // Hidden, the palette keeps its filter, kinds and column layout in its own section.
        host->HidePanel(kJobs);
        std::ifstream palIni(testsupport::TestProfile(folder.Local("profile")).IniFile());
        const std::string palText((std::istreambuf_iterator<char>(palIni)), std::istreambuf_iterator<char>());
        const size_t palSection = palText.find("[PalJobList]");
        ASSERT_NE(palSection, std::string::npos) << palText;
        const std::string palKept = palText.substr(palSection, palText.find("\n[", palSection + 1) - palSection);
        for (const char *line :
             {"CurrentFilter=13", "ShowDocumentJobs=", "JobListBoxDataOrder2=", "JobListBoxDataWidth2="})
            EXPECT_NE(palKept.find(line), std::string::npos) << line << "\n" << palKept;
    }

    // The cover's other layout variant is another document variant: offered.
    ASSERT_TRUE(Click(kLayoutVariants, u"Cover B")) << Shown(kLayoutVariants);
    EXPECT_EQ(Line(), "1 document(s) / 1 layout variant(s) selected");
    EXPECT_TRUE(Enabled(kOpen)) << "another document variant";

    // The north variant: the cover's main layout variant has a file of its own there, free and
    // not open in the host, of the same document variant as the open one.
    ASSERT_TRUE(ChooseVariant("Palette north"));
    // The narrow column cuts the north cover's name.
    ASSERT_TRUE(Click(kList, u"Cover pages...")) << Shown(kList);
    ASSERT_TRUE(Click(kLayoutVariants, u"Cover main")) << Shown(kLayoutVariants);
    ASSERT_EQ(Line(), "1 document(s) / 1 layout variant(s) selected") << Shown(kLayoutVariants);
    EXPECT_FALSE(Enabled(kOpen)) << "the cover's document variant is open in the base file";

    host->CloseDocument(opened);
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->FrontDocument(), nullptr);
    // Chosen anew, so that the palette reads its buttons again.
    ASSERT_TRUE(Click(kLayoutVariants, u"Cover B")) << Shown(kLayoutVariants);
    ASSERT_TRUE(Click(kLayoutVariants, u"Cover main")) << Shown(kLayoutVariants);
    EXPECT_EQ(Line(), "1 document(s) / 1 layout variant(s) selected");
    EXPECT_TRUE(Enabled(kOpen)) << "the close took the cover out of the list of open documents";
    EXPECT_TRUE(host->TakeAlerts().empty());

    // The cover's job opened from the jobs palette: its document has several files, so the open
    // form asks for the folio version and layout variant; that file opens for writing, and the
    // user, a direct recipient of the new job, is asked to accept it: Yes puts it in work.
    {
        constexpr WidgetID kJobs = 0xAD4E4, kJobList = 0xAD515, kJobFilter = 0xAD520, kOpenJob = 0xAD519,
                           kDoneJob = 0xAD51B, kFolios = 0xAD578, kLayouts = 0xAD57B, kAttachments = 0xAD57E;
        host->ShowPanel(kJobs);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ChooseInPanel(kJobs, kJobFilter, 0));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, u"Flyer cover proof"));
        host->RunIdle(kIdleStep);
        IControlView *openJob = host->PanelWidget(kJobs, kOpenJob), *doneJob = host->PanelWidget(kJobs, kDoneJob);
        ASSERT_TRUE(openJob && openJob->IsEnabled()) << "the job has an attachment";
        EXPECT_TRUE(doneJob && doneJob->IsEnabled()) << "its document is closed";
        std::vector<std::u16string> attachments;
        std::vector<std::string> layouts;
        bool folioOffered = true;
        bool okBeforeChoice = true, okAfterChoice = false;
        host->ScriptDo([&](IWindow *window) {
            InterfacePtr<IControlView> ok(hostsim::ui::FindInTree(window->GetDialogPanel(), kOkButton),
                                          IControlView::kDefaultIID);
            okBeforeChoice = ok && ok->IsEnabled();
            attachments = hostsim::user::DrawnTexts(window, kAttachments);
            // The only attachment is chosen already.
            IControlView *folios = hostsim::user::Find(window, kFolios);
            folioOffered = folios && folios->IsEnabled();
            if (folioOffered)
                ASSERT_TRUE(hostsim::user::Choose(window, kFolios, 1));
            InterfacePtr<IStringListControlData> items(hostsim::user::Find(window, kLayouts),
                                                       IStringListControlData::kDefaultIID);
            for (int32_t i = 0; items && i < items->Length(); ++i)
                layouts.push_back(items->GetString(i).GetUTF8String());
            // "Cover B".
            ASSERT_TRUE(hostsim::user::Choose(window, kLayouts, 1));
            okAfterChoice = ok && ok->IsEnabled();
            hostsim::user::Click(window, kOkButton);
        });
        std::vector<std::string> asked;
        plugintest::AnswerDefault(*host, 0xAD516, asked);
        testsupport::RunSql(m_database, "UPDATE dvf SET dvfbenc = NULL WHERE dvfkeyi BETWEEN 24000600 AND 24000603");
        ASSERT_TRUE(host->ClickInPanel(kJobs, kOpenJob));
        for (int i = 0; i < 6; ++i)
            host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << ::testing::PrintToString(asked);
        EXPECT_FALSE(okBeforeChoice) << "nothing chosen yet";
        EXPECT_TRUE(okAfterChoice);
        ASSERT_EQ(attachments.size(), 1u);
        EXPECT_EQ(psys::Utf16ToUtf8(attachments.front()), "Palette flyer [Palette base] Page 1-3");
        EXPECT_FALSE(folioOffered) << "the flyer's one folio version is taken, nothing to choose";
        EXPECT_EQ(layouts, (std::vector<std::string>{"Select...", "Cover B", "Cover main \u2022"}))
            << "by name, the standard variant with its bullet";
        EXPECT_EQ(asked, std::vector<std::string>{"Do you accept the job?"});
        IDataBase *reopened = host->FrontDocument();
        ASSERT_NE(reopened, nullptr) << "the job's document did not open";
        EXPECT_NE(host->FileOf(reopened).find("k24000602v1"), std::string::npos) << host->FileOf(reopened);
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(dvfkeyi || ':' || IFNULL(dvfbenc, '-')) "
                                                     "FROM dvf WHERE dvfkeyi BETWEEN 24000600 AND 24000603"),
                  "24000600:-,24000601:-,24000602:ADMIN,24000603:-")
            << "opened for writing: its file is locked for the user";
        EXPECT_EQ(testsupport::QueryText(m_database,
                                         "SELECT aufstas || ' ' || auferlbnuc FROM auf WHERE aufkeyi = 504"),
                  "2 ADMIN")
            << "accepted: in work by the user";
        // The open form keeps its choice under its own name, its keys in their order (the settings
        // file drops a key written empty: no default names were typed).
        std::ifstream ini(testsupport::TestProfile(folder.Local("profile")).IniFile());
        const std::string iniText((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
        const size_t section = iniText.find("[PalJobAttachmentOpen]");
        ASSERT_NE(section, std::string::npos) << iniText;
        std::istringstream kept(iniText.substr(section, iniText.find("\n[", section + 1) - section));
        std::vector<std::string> keys;
        for (std::string line; std::getline(kept, line);)
            if (const size_t equals = line.find('='); equals != std::string::npos)
                keys.push_back(line.rfind("Dokkeyi", 0) == 0 || line.rfind("Kavkeyi", 0) == 0
                                   ? line.substr(0, line.find_last_not_of('\r') + 1)
                                   : line.substr(0, equals));
        EXPECT_EQ(keys, (std::vector<std::string>{"Pagvar", "Katvar", "Docvar", "Objtyp", "PavChBox", "DvaChBox",
                                                  "Dokkeyi=24000100", "Kavkeyi=24000011", "Pickeyi"}));
        EXPECT_TRUE(host->TakeAlerts().empty());
        host->HidePanel(kJobs);
        host->CloseDocument(reopened);
        host->RunIdle(kIdleStep);
    }
}

// The cover edited and saved at the desk, then as a crash leaves it: its local copy in the cache and
// its lock held. The host starts again and reopens the copy from its recovery data: the documents
// module records it, the next login offers it, and choosing it reopens it from its local copy,
// locked for the user.
TEST_F(DocumentsOpenListHostTest, ADocumentReopenedAfterACrashIsOfferedAtTheNextLoginAndReopened) {
    std::string local;
    ASSERT_NO_FATAL_FAILURE(CrashWithTheCoverOpen(local));

    // The next login offers it; chosen, it opens at its recorded version.
    std::vector<std::u16string> offered;
    std::vector<std::string> warned;
    ASSERT_TRUE(Relogin([&](IWindow *window) {
        offered = hostsim::user::DrawnTexts(window, kRecoveredList);
        EXPECT_TRUE(!offered.empty() && hostsim::user::ClickDrawnText(window, kRecoveredList, offered[0]));
        plugintest::AnswerUnfinishedCorrections(*host, warned);
        hostsim::user::Click(window, kOkButton);
    }));
    // The caption and the one row; the column cuts the project's name.
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(psys::Utf16ToUtf8(offered[0]).rfind("WP: 1 - 3 of project variant \"Palette base\" in project", 0), 0u)
        << psys::Utf16ToUtf8(offered[0]);
    for (int i = 0; i < 6; ++i)
        host->RunIdle(kIdleStep);
    IDataBase *reopened = host->FrontDocument();
    ASSERT_NE(reopened, nullptr) << "the chosen document did not open";
    EXPECT_EQ(host->FileOf(reopened), local) << "opened from its local copy at the recorded version";
    EXPECT_EQ(warned, std::vector<std::string>{plugintest::kUnfinishedCorrections});
    // Beside the correction marks drawn at the open: items with a record of type 26, or groups of
    // them.
    const std::function<bool(UID)> isMark = [&](UID uid) {
        for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(reopened, uid))
            if (record.size() >= 4 && plugintest::RecordValue(record, 0, 4) == 26)
                return true;
        const std::vector<UID> children = hostsim::HostLayout::GetChildren(reopened, uid);
        return !children.empty() && std::all_of(children.begin(), children.end(), isMark);
    };
    size_t layout = 0;
    for (const UID child : hostsim::HostLayout::GetChildren(reopened, host->LayerOf(reopened)))
        layout += isMark(child) ? 0 : 1;
    EXPECT_EQ(layout, 1u) << "the frame added before the crash is there" << host->Dump(reopened);
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT dvfbenc FROM dvf WHERE dvfkeyi = 24000600"), kUser);
    // Opened at its recorded version, the document update takes it as recovered: none of its
    // placed components is older than the database's, so they stay as they are.
    const std::string log = Log();
    EXPECT_NE(log.find("Recovered document: Preserve components in document"), std::string::npos)
        << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    EXPECT_TRUE(host->TakeAlerts().empty());
}

// Cancel in the next login's choice discards the recovered cover: its local copy is deleted and
// nothing opens.
TEST_F(DocumentsOpenListHostTest, ARecoveredDocumentCancelledAtTheNextLoginIsDiscardedWithItsLocalCopy) {
    std::string local;
    ASSERT_NO_FATAL_FAILURE(CrashWithTheCoverOpen(local));
    ASSERT_TRUE(std::filesystem::exists(local)) << local;
    std::vector<std::u16string> offered;
    ASSERT_TRUE(Relogin([&](IWindow *window) {
        offered = hostsim::user::DrawnTexts(window, kRecoveredList);
        hostsim::user::Click(window, kCancel);
    }));
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(local)) << local << ": the local copy is deleted";
    EXPECT_EQ(host->FrontDocument(), nullptr) << "nothing opens";
}

// The frames of a document's layout.
size_t FramesOf(IDataBase *document) {
    const std::string layout = hostsim::HostLayout::Dump(document);
    size_t count = 0;
    for (size_t at = layout.find("Frame #"); at != std::string::npos; at = layout.find("Frame #", at + 1))
        ++count;
    return count;
}

// "Save variant as..." on the edited cover: the question answered with its preset Yes saves the
// cover, the new layout variant is named in its dialog and made in the database, the cover closes
// and its stored file opens as the new variant's first version, locked for the user, with the
// frame the user added.
TEST_F(DocumentsOpenListHostTest, SaveVariantAsMakesTheLayoutVariantAndOpensItFromTheSavedCover) {
    ASSERT_NO_FATAL_FAILURE(StoreCoverFile());
    IDataBase *opened = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenCoverFromPalette(opened));
    // The correction marks drawn at the open are not saved with the file.
    size_t marks = 0;
    for (const auto &[key, items] : MarksIn(opened))
        marks += items.size();
    ASSERT_GT(marks, 0u);
    const size_t before = FramesOf(opened) - marks;
    host->TextFrame(opened, host->LayerOf(opened), PMRect(36, 36, 200, 120));
    ASSERT_TRUE(host->IsModified(opened));

    bool asked = false;
    host->ScriptDo([&asked](IWindow *window) {
        asked = true;
        hostsim::user::PressDefault(window);
    });
    const std::string coverFile = host->FileOf(opened);
    ASSERT_NO_FATAL_FAILURE(SaveVariantAsNamed(u"Cover C"));
    EXPECT_TRUE(asked);
    const std::string made = testsupport::QueryText(
        m_database, "SELECT dvfkeyi FROM dvf, dva WHERE dvfdvakeyi = dvakeyi AND dvabezc = 'Cover C'");
    ASSERT_FALSE(made.empty()) << "the layout variant is in the database";
    ASSERT_FALSE(coverFile.empty());
    EXPECT_FALSE(host->IsFileOpen(coverFile)) << "the cover was closed";
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT IFNULL(dvfbenc, '') FROM dvf WHERE dvfkeyi = 24000600"), "");
    IDataBase *front = host->FrontDocument();
    ASSERT_NE(front, nullptr) << "the new variant did not open";
    const std::string file = host->FileOf(front);
    EXPECT_NE(file.find("k" + made + "v0"), std::string::npos) << file << ": version 0 of the new file";
    EXPECT_EQ(file.rfind(folder.Local("cache"), 0), 0u) << file;
    EXPECT_EQ(FramesOf(front), before + 1) << "the saved frame";
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT dvfbenc FROM dvf WHERE dvfkeyi = " + made), kUser);
    plugintest::FailOnAlerts(*host);
}

// The same with No: the cover is not saved, its unsaved state goes into "Temp<key>.dku" beside the
// new file's local copy and becomes the new variant's first version; the cover keeps its stored
// version.
TEST_F(DocumentsOpenListHostTest, SaveVariantAsWithNoTakesTheCoversUnsavedStateIntoTheNewVariant) {
    ASSERT_NO_FATAL_FAILURE(StoreCoverFile());
    IDataBase *opened = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenCoverFromPalette(opened));
    const std::string version = "SELECT dvfvnrs FROM dvf WHERE dvfkeyi = 24000600";
    const std::string stored = testsupport::QueryText(m_database, version);
    // The stand-in's store is the whole suite's: the cover opens as an earlier test left it.
    const size_t before = FramesOf(opened);
    host->TextFrame(opened, host->LayerOf(opened), PMRect(36, 36, 200, 120));
    host->TextFrame(opened, host->LayerOf(opened), PMRect(36, 200, 200, 280));

    constexpr WidgetID kAlertNo = 0xAD518;
    host->ScriptDo([](IWindow *window) { hostsim::user::Click(window, kAlertNo); });
    const std::string coverFile = host->FileOf(opened);
    ASSERT_NO_FATAL_FAILURE(SaveVariantAsNamed(u"Cover D"));
    const std::string made = testsupport::QueryText(
        m_database, "SELECT dvfkeyi FROM dvf, dva WHERE dvfdvakeyi = dvakeyi AND dvabezc = 'Cover D'");
    ASSERT_FALSE(made.empty()) << "the layout variant is in the database";
    ASSERT_FALSE(coverFile.empty());
    EXPECT_FALSE(host->IsFileOpen(coverFile)) << "the cover was closed";
    EXPECT_EQ(testsupport::QueryText(m_database, version), stored) << "the cover was not saved";
    IDataBase *front = host->FrontDocument();
    ASSERT_NE(front, nullptr) << "the new variant did not open";
    const std::filesystem::path file = host->FileOf(front);
    EXPECT_NE(file.filename().string().find("k" + made + "v0"), std::string::npos) << file;
    EXPECT_FALSE(std::filesystem::exists(file.parent_path() / ("Temp" + made + ".dku"))) << "the copy was taken";
    EXPECT_EQ(FramesOf(front), before + 2) << "the two unsaved frames came with the copy";
    plugintest::FailOnAlerts(*host);
}

// The pages palette with the cover in front: one row per page record of the cover, its offset
// marked "  (left)" or "  (right)" by the page's place on its spread; a double click on a row shows
// that page of the layout; a page layout dragged onto a row goes onto that page when its kind fits.
// The document check then lists the cover's empty frames in its palette.
TEST_F(DocumentsOpenListHostTest, ThePagesPaletteShowsTheCoversPagesAndTakesPageLayoutsThatFitThem) {
    constexpr int32_t kCover = 24000100, kCoverLayout = 24000200, kCoverFile = 24000600, kBase = 24000011;
    constexpr WidgetID kPages = 709899, kPageRows = 709910;
    // The cover as a first page alone and a spread of two: its three page records.
    IDataBase *built = host->NewDocument("Cover pages");
    ASSERT_NE(built, nullptr);
    ASSERT_NE(host->AddSpread(built, 2), kInvalidUID);
    plugintest::AddDocumentRecord(
        built, plugintest::Record(20).Int(kCover).Int(kCoverLayout).Int(kCoverFile).Int(kBase).Short(1));
    // The suite's store may hold later versions saved by other tests: this cover is the only one.
    const std::string files = s_standin.Folder() + "/store/doc/" + std::to_string(kCoverFile);
    std::filesystem::remove_all(files);
    std::filesystem::create_directories(files);
    ASSERT_TRUE(host->SaveACopy(built, files + "/v2"));
    host->CloseDocument(built);

    IDataBase *opened = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenCoverFromPalette(opened));
    const std::vector<UID> spreads = host->Spreads(opened);
    ASSERT_GE(spreads.size(), 2u) << hostsim::HostLayout::Dump(opened);
    const std::vector<UID> first = host->Pages(opened, spreads[0]), second = host->Pages(opened, spreads[1]);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 2u);

    host->ShowPanel(kPages);
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->IsPanelShown(kPages)) << host->DumpPanels();
    const auto rows = [&] {
        std::string out;
        for (const std::u16string &t : host->DrawnTextsInPanel(kPages, kPageRows))
            out += psys::Utf16ToUtf8(t) + " | ";
        return out;
    };
    const std::string listed = rows();
    // The records' places: the first page alone at the right, the spread's left and right pages.
    for (const char *row : {"0  (right) | ", "1  (left) | ", "2  (right) | "})
        EXPECT_NE(listed.find(row), std::string::npos) << row << " in " << listed;

    const struct {
        const char16_t *row;
        UID spread, page;
    } shows[] = {{u"2  (right)", spreads[1], second[1]}, {u"0  (right)", spreads[0], first[0]},
                 {u"1  (left)", spreads[1], second[0]}};
    for (const auto &show : shows) {
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kPages, kPageRows, show.row, 2)) << listed;
        host->RunIdle(kIdleStep);
        UID spread = kInvalidUID, page = kInvalidUID;
        ASSERT_TRUE(hostsim::HostViews::GetShown(opened, spread, page));
        EXPECT_EQ(spread, show.spread) << psys::Utf16ToUtf8(show.row);
        EXPECT_EQ(page, show.page) << psys::Utf16ToUtf8(show.row);
    }

    // Page layouts of the cover's template, for right and for left pages, dragged from the page
    // layouts palette onto the page rows: each goes onto a page of its kind after the question for
    // all project variants; a left page's layout is refused on a right page.
    constexpr WidgetID kPageLayouts = 0xAD505, kPageTree = 0xAD53B, kTreeArea = 0xAD003;
    host->ShowPanel(kPageLayouts);
    host->RunIdle(kIdleStep);
    // The pages palette a drawn window right of the page layouts palette, the documents palette
    // out of the way.
    host->HidePanel(kPalette);
    IPMUnknown *pagesTop = host->Panel(kPages);
    ASSERT_NE(pagesTop, nullptr);
    while (IPMUnknown *parent = hostsim::ui::ParentOf(pagesTop))
        pagesTop = parent;
    InterfacePtr<IControlView> pagesWindow(pagesTop, IControlView::kDefaultIID);
    ASSERT_TRUE(pagesWindow);
    pagesWindow->MoveTo(PMPoint(400, 0), 0);
    host->Drawing().AddWindow(pagesTop);
    const auto drag = [&](const std::u16string &layout, const std::u16string &row) {
        SysPoint from{}, onto{};
        std::string tree;
        for (const std::u16string &t : host->DrawnTextsInPanel(kPageLayouts, kPageTree))
            tree += psys::Utf16ToUtf8(t) + " | ";
        // The palette drags the layout selected in its tree.
        EXPECT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, layout)) << tree;
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(host->DrawnTextPointInPanel(kPageLayouts, kPageTree, layout, from))
            << psys::Utf16ToUtf8(layout) << " in " << tree;
        EXPECT_TRUE(host->DrawnTextPointInPanel(kPages, kPageRows, row, onto)) << rows();
        InterfacePtr<IPanelControlData> parts(host->PanelWidget(kPageLayouts, kPageTree),
                                              IPanelControlData::kDefaultIID);
        IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
        EXPECT_NE(area, nullptr) << "the tree's drawing area";
        const hostsim::ui::DragOutcome outcome =
            area ? host->DragAndDrop(area, from, {onto}) : hostsim::ui::DragOutcome{};
        host->RunIdle(kIdleStep);
        return outcome;
    };
    // Each drop in turn: the layout, the row, whether it fits (the question comes and the row
    // names the layout after it) and the rows' texts afterwards.
    // The list's column titles come after its rows.
    const struct {
        const char16_t *layout, *row;
        bool fits;
        const char *after;
    } drops[] = {
        {u"<R>, Right sale", u"2  (right)", true,
         "0  (right) | 1  (left) | 2  (right) | Right sale | Offset | Raster page | Grid | "},
        {u"<L>, Left sale", u"2  (right)", false,
         "0  (right) | 1  (left) | 2  (right) | Right sale | Offset | Raster page | Grid | "},
        {u"<L>, Left sale", u"1  (left)", true,
         "0  (right) | 1  (left) | Left sale | 2  (right) | Right sale | Offset | Raster page | Grid | "},
    };
    for (const auto &drop : drops) {
        bool asked = false;
        // A layout that does not fit asks nothing: an unanswered question would fail the test.
        if (drop.fits)
            host->ScriptDo([&asked](IWindow *window) {
                asked = true;
                hostsim::user::PressDefault(window);
            });
        const hostsim::ui::DragOutcome outcome = drag(drop.layout, drop.row);
        const std::string what = psys::Utf16ToUtf8(drop.layout) + " onto " + psys::Utf16ToUtf8(drop.row);
        EXPECT_TRUE(outcome.started && outcome.accepted) << what;
        EXPECT_EQ(asked, drop.fits) << what << ": the question for all project variants";
        EXPECT_EQ(host->CountScriptSteps(), 0u) << what;
        EXPECT_EQ(rows(), drop.after) << what;
    }
    host->Drawing().RemoveWindow(pagesTop);

    // The document check on demand: an empty text frame and an empty graphic frame of the cover
    // are listed in the check's palette, which comes forward; frames showing something are not.
    constexpr WidgetID kCheckLog = 0xAD4E1, kCheckRows = 0xAD517;
    const UID layer = host->LayerOf(opened);
    const UID emptyText = host->TextFrame(opened, layer, PMRect(10, 10, 60, 60));
    const UID full = host->TextFrame(opened, layer, PMRect(70, 10, 120, 60));
    ASSERT_TRUE(host->SetStoryText(opened, host->StoryOf(opened, full), u"x"));
    const UID emptyGraphic = host->Frame(opened, layer, PMRect(130, 10, 180, 60));
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Document check"))
        << host->ListMenuBar();
    for (int i = 0; i < 3; ++i)
        host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->IsPanelShown(kCheckLog)) << host->DumpPanels();
    std::string found;
    int32_t empty = 0;
    for (const std::u16string &t : host->DrawnTextsInPanel(kCheckLog, kCheckRows)) {
        found += psys::Utf16ToUtf8(t) + " | ";
        empty += t == u"Empty box" ? 1 : 0;
    }
    // The category and object columns of each row; the message column lies beyond the panel.
    EXPECT_EQ(empty, 2) << found;
    EXPECT_EQ(found.find("Empty box | - | Empty box | - | "), 0u) << found;
    // Its print button prints the list, titled with the document's name and headed by the user,
    // through the print dialog.
    constexpr WidgetID kCheckPrint = 0xAD51B;
    const std::string printed = folder.Local("check-log.pdf");
    m_env.push_back(std::make_unique<testsupport::ScopedEnv>("VESK_PRINT_DIALOG", "ok"));
    m_env.push_back(std::make_unique<testsupport::ScopedEnv>("VESK_PRINT_OUTPUT", printed));
    ASSERT_TRUE(host->ClickInPanel(kCheckLog, kCheckPrint));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(std::filesystem::exists(printed)) << "the list went to no PDF";
    const std::string page = testsupport::CommandOutput("pdftotext -layout '" + printed + "' - 2>/dev/null");
    for (const char *part : {"Document check Palette flyer-Palette base WP 1-3 P S_12-S_14", "ADMIN", "Empty box",
                             "Found an empty/invisible box."})
        EXPECT_NE(page.find(part), std::string::npos) << part << " in:\n" << page;
    // The document's title text, not the window's name with the variant's mark after it.
    EXPECT_EQ(page.find("S_14_"), std::string::npos) << page;

    // Configure shows the check configuration "Default" with the server's checks, each "Yes" or
    // "No"; the first check set to "Yes" in its cell's drop-down is stored by OK.
    constexpr WidgetID kCheckConfigure = 0xAD519, kCheckGrid = 0xAD515, kDialogOk = 0x602, kCellChoice = 0xAD007;
    ASSERT_TRUE(host->PanelWidget(kCheckLog, kCheckConfigure)->IsEnabled());
    std::string configureTexts;
    std::vector<std::u16string> checks, chosen;
    host->ScriptDo([&](IWindow *dialog) {
        configureTexts = plugintest::DialogTexts(dialog);
        checks = hostsim::user::DrawnTexts(dialog, kCheckGrid);
        // A click makes the cell current, a second opens its editor.
        for (int i = 0; i < 2; ++i)
            hostsim::user::ClickDrawnText(dialog, kCheckGrid, u"No");
        hostsim::user::Choose(dialog, kCellChoice, 0);
        chosen = hostsim::user::DrawnTexts(dialog, kCheckGrid);
        hostsim::user::Click(dialog, kDialogOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kCheckLog, kCheckConfigure));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the configuration dialog was not shown";
    EXPECT_NE(configureTexts.find("Configuration"), std::string::npos) << configureTexts;
    std::string grid;
    for (const std::u16string &t : checks)
        grid += psys::Utf16ToUtf8(t) + " | ";
    EXPECT_NE(grid.find("Document check | "), std::string::npos) << grid;
    EXPECT_TRUE(grid.find(" | Yes | ") != std::string::npos || grid.find(" | No | ") != std::string::npos) << grid;

    // A double click on a finding selects its frame alone in the layout.
    host->SelectItems(opened, {full});
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kCheckLog, kCheckRows, u"Empty box", 2));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the finding's selection");
    const auto selectedItems = [&] {
        std::vector<UID> items;
        InterfacePtr<IConcreteSuiteSource> source(hostsim::ui::ActiveSelection(), IConcreteSuiteSource::kDefaultIID);
        std::vector<IPMUnknown *> parts;
        if (source)
            source->GetConcreteSuites(ILayoutSelectionItems::kDefaultIID, parts);
        for (IPMUnknown *part : parts) {
            InterfacePtr<ILayoutSelectionItems> layout(part, ILayoutSelectionItems::kDefaultIID);
            UIDList list(opened);
            if (layout)
                layout->GetSelectedItems(list, 1, 0);
            for (int32_t i = 0; i < list.Length(); ++i)
                items.push_back(list.At(i));
        }
        return items;
    };
    const std::vector<UID> selected = selectedItems();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_TRUE(selected[0] == emptyText || selected[0] == emptyGraphic) << selected[0];

    // The check on demand now runs the chosen server check too: a finding line of the server is
    // listed with its category and its object text unescaped.
    std::string after;
    for (const std::u16string &t : chosen)
        after += psys::Utf16ToUtf8(t) + " | ";
    ASSERT_NE(after.find(" | Yes | "), std::string::npos) << after;
    // A second line counts nine key columns where the component key has two: the finding is
    // still made. The printed list shows the messages with their escapes undone.
    ASSERT_EQ(s_standin->Control("soap verify-line=Art;2,art,17,3,Shirt\\c blue;;;Price\\s \\/s missing"), "ok\n");
    ASSERT_EQ(s_standin->Control("soap verify-line=Ele;9,kom,501,12,13,14,15,16,17,18,19,Box;x;y;Overflow"), "ok\n");
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Document check"));
    for (int i = 0; i < 3; ++i)
        host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the server check");
    std::string rerun;
    for (const std::u16string &t : host->DrawnTextsInPanel(kCheckLog, kCheckRows))
        rerun += psys::Utf16ToUtf8(t) + " | ";
    EXPECT_NE(rerun.find("Article | Shirt, blue | "), std::string::npos) << rerun;
    EXPECT_NE(rerun.find("Element | Box | "), std::string::npos) << rerun;
    EXPECT_NE(rerun.find("Empty box | - | "), std::string::npos) << rerun;
    std::filesystem::remove(printed);
    ASSERT_TRUE(host->ClickInPanel(kCheckLog, kCheckPrint));
    host->RunIdle(kIdleStep);
    const std::string reprinted = testsupport::CommandOutput("pdftotext -layout '" + printed + "' - 2>/dev/null");
    for (const char *part : {"Price; \\s missing", "Overflow"})
        EXPECT_NE(reprinted.find(part), std::string::npos) << part << " in:\n" << reprinted;

    // A box showing the red kettle's FPO version 1; the store then gets a version 2. "Update assets"
    // places it and lists "The asset has been updated." in the check log, and a double click on
    // that finding selects the box that shows the asset (it belongs to no component).
    const std::string fpo = s_standin.Folder() + "/store/fpo/16100001";
    struct NewerFpoBack {
        std::function<void()> back;
        ~NewerFpoBack() { back(); }
    } newerFpoBack{[&] {
        std::error_code ignored;
        std::filesystem::remove(fpo + "/v2", ignored);
        testsupport::RunSql(m_database, "UPDATE bld SET bldfvni = 1 WHERE bldkeyi = 16100001");
    }};
    const UID assetBox = host->Frame(opened, layer, PMRect(190, 10, 240, 60));
    {
        std::string why;
        ASSERT_NE(hostsim::HostImages::MakeContent(opened, fpo + "/v1", assetBox, why), kInvalidUID) << why;
    }
    plugintest::AddRecord(opened, assetBox, plugintest::Record(1).Int(16100001).Short(3).Short(1));
    std::filesystem::copy_file(fpo + "/v1", fpo + "/v2", std::filesystem::copy_options::overwrite_existing);
    testsupport::RunSql(m_database, "UPDATE bld SET bldfvni = 2 WHERE bldkeyi = 16100001");
    ASSERT_TRUE(host->SelectItems(opened, {assetBox}));
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Asset functions:Update assets"))
        << host->ListMenuBar();
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the asset update");
    {
        const std::vector<UID> shown = hostsim::HostLayout::GetChildren(opened, assetBox);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(hostsim::HostImages::GetLinkPath(opened, shown[0]).find("v2"), std::string::npos)
            << hostsim::HostImages::GetLinkPath(opened, shown[0]);
    }
    // The list shows it once it is loaded again, here by choosing "<all>" in its category filter.
    constexpr WidgetID kCheckCategory = 0xAD516;
    ASSERT_TRUE(host->ChooseInPanel(kCheckLog, kCheckCategory, 0));
    host->RunIdle(kIdleStep);
    std::string updated;
    for (const std::u16string &t : host->DrawnTextsInPanel(kCheckLog, kCheckRows))
        updated += psys::Utf16ToUtf8(t) + " | ";
    ASSERT_NE(updated.find("Asset | Red kettle | "), std::string::npos) << updated;
    ASSERT_TRUE(host->SelectItems(opened, {full}));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kCheckLog, kCheckRows, u"Red kettle", 2));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the asset finding's selection");
    EXPECT_EQ(selectedItems(), std::vector<UID>{assetBox});
    plugintest::FailOnAlerts(*host);
}

// "Document settings..." with another numbering chosen for the cover: the components are
// renumbered as a step of the host's command history, under its own name; the same numbering
// again adds no such step. The document row keeps the numbering once the cover is saved.
TEST_F(DocumentsOpenListHostTest, AnotherNumberingInTheDocumentSettingsRenumbersTheComponents) {
    constexpr WidgetID kNumbering = 0xAD575;
    // The cover's price correction is the administrator's own, on its page; the cover's status
    // lets corrections be made.
    testsupport::RunSql(m_database, "UPDATE kor SET korbnac = 'ADMIN', korpoxi = 200, korpoyi = 300, korshas = 7 "
                                    "WHERE korkeyi = 24000501;"
                                    "UPDATE sta SET stareci = stareci | 4096 WHERE stakeys = 2400;"
                                    // Two corrections of no drawn symbol, each limited to a variant.
                                    "INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, "
                                    "korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs) VALUES "
                                    "(24000506, 0, 24000200, 160, 24000011, 'Base only', 3, 0, 0, 1, 9, 0), "
                                    "(24000507, 0, 24000200, 160, 24000012, 'North only', 3, 0, 0, 1, 9, 0);"
                                    // Another user's circle on the first page.
                                    "INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, "
                                    "korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnac) VALUES (24000491, "
                                    "0, 24000200, 160, 0, 'Editor circle', 0, 300, 200, 4, 0, 0, 'EDITOR');"
                                    // A text correction of "pears" on the first page, 178 pt in.
                                    "INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, "
                                    "korsnrs, korpoxi, korpoyi, korwidi, korheii, korshas, korsyms, korflfs, kortxtc, "
                                    "korbnac) VALUES (24000490, 0, 24000200, 160, 0, 'Pears twice', 0, 178, 700, 30, "
                                    "12, 3, 4, 0, 'pears', 'ADMIN');"
                                    // The check on demand also runs the corrections' rule.
                                    "INSERT OR IGNORE INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (100, "
                                    "'Open corrections', 0, '');"
                                    "INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (24000950, 100, 2);");
    ASSERT_NO_FATAL_FAILURE(StoreCoverFile());
    IDataBase *opened = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenCoverFromPalette(opened));
    ASSERT_NO_FATAL_FAILURE(ShowHideMoveAndDrawMarks(opened));
    const std::string stored = "SELECT IFNULL(dokpods, 0) FROM dok WHERE dokkeyi = 24000100 AND dokkavkeyi = 24000011";
    ASSERT_EQ(testsupport::QueryText(m_database, stored), "0");
    const auto settings = [&](int32_t numbering) {
        const int32_t steps = hostsim::CommandProcessor::Get().CountUndoSteps(opened);
        host->ScriptDo([numbering](IWindow *window) {
            EXPECT_TRUE(hostsim::user::Choose(window, kNumbering, numbering));
            hostsim::user::PressDefault(window);
        });
        host->RebuildMenus();
        EXPECT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Document settings..."))
            << host->ListMenuBar();
        for (int i = 0; i < 2; ++i)
            host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the settings dialog came";
        plugintest::FailOnAlerts(*host);
        // The steps the settings added to the history, by name, the latest first.
        std::vector<std::string> names;
        const int32_t added = hostsim::CommandProcessor::Get().CountUndoSteps(opened) - steps;
        for (int32_t i = 0; i < added; ++i) {
            names.push_back(hostsim::CommandProcessor::Get().GetUndoName(opened).GetUTF8String());
            EXPECT_TRUE(host->Undo(opened));
        }
        for (int32_t i = 0; i < added; ++i)
            EXPECT_TRUE(hostsim::CommandProcessor::Get().Redo(opened));
        return names;
    };
    const auto renumbered = [](const std::vector<std::string> &names) {
        return std::count(names.begin(), names.end(), "Renumber text components");
    };
    EXPECT_EQ(renumbered(settings(0)), 0) << "the same numbering renumbers nothing";
    EXPECT_EQ(renumbered(settings(1)), 1);
    // The price mark moved by hand once more, 10.3 pt right and 4.6 down, while the marks are shown.
    const auto priceBox = [&] {
        const std::vector<UID> items = MarksIn(opened)[24000501];
        for (UID uid : items)
            if (host->StoryOf(opened, uid) == kInvalidUID)
                return uid;
        return kInvalidUID;
    };
    const PMRect priceBefore = hostsim::HostLayout::GetPasteboardBounds(opened, priceBox());
    {
        UIDList moved(opened);
        moved.Append(priceBox());
        ASSERT_EQ(hostsim::ResizeItemsToBounds(moved,
                                               PMRect(priceBefore.Left() + 10.3, priceBefore.Top() + 4.6,
                                                      priceBefore.Right() + 10.3, priceBefore.Bottom() + 4.6),
                                               PMMatrix()),
                  kSuccess);
    }
    ASSERT_TRUE(host->Save(opened));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(testsupport::QueryText(m_database, stored), "1");
    // The moved price mark's place, saved into its row with the document, rounded to whole points
    // (the hand moves 20.4, 10.6 and 10.3, 4.6 from 200, 300), and drawn again from the row after
    // the save.
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT korsnrs || ',' || korpoxi || ',' || korpoyi || ',' || "
                                                 "korwidi || ',' || korheii FROM kor WHERE korkeyi = 24000501"),
              "2,230,316,14,14");
    ASSERT_NE(priceBox(), kInvalidUID);
    EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(opened, priceBox()).Left(), priceBefore.Left() + 10);
    plugintest::FailOnAlerts(*host);

    // The document check on demand lists the cover's open corrections under "Correction mark".
    {
        constexpr WidgetID kCheckLog = 0xAD4E1, kCheckRows = 0xAD517;
        host->RebuildMenus();
        ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Document check"))
            << host->ListMenuBar();
        for (int i = 0; i < 3; ++i)
            host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->IsPanelShown(kCheckLog)) << host->DumpPanels();
        std::string found;
        for (const std::u16string &t : host->DrawnTextsInPanel(kCheckLog, kCheckRows))
            found += psys::Utf16ToUtf8(t) + " | ";
        // The findings below the shown ones, scrolled to row by row and back.
        int scrolled = 0;
        for (; scrolled < 6 && found.find("| Correction mark_5 |") == std::string::npos; ++scrolled) {
            ASSERT_TRUE(host->TurnWheelInPanel(kCheckLog, kCheckRows, u"Palette base", -5));
            host->RunIdle(kIdleStep);
            for (const std::u16string &t : host->DrawnTextsInPanel(kCheckLog, kCheckRows))
                found += psys::Utf16ToUtf8(t) + " | ";
        }
        for (int i = 0; i < scrolled; ++i) {
            ASSERT_TRUE(host->TurnWheelInPanel(kCheckLog, kCheckRows, u"Palette base", 5));
            host->RunIdle(kIdleStep);
        }
        SysPoint top;
        ASSERT_TRUE(host->DrawnTextPointInPanel(kCheckLog, kCheckRows, u"Cover typo", top)) << "scrolled back";
        EXPECT_NE(found.find("Correction mark | Correction mark_5 | "), std::string::npos) << "all seen: " << found;
        EXPECT_NE(found.find("Correction mark | Cover typo | "), std::string::npos) << found;
        EXPECT_NE(found.find("Correction mark | Cover price | "), std::string::npos) << found;
        // The shelf sign and the oval drawn with the tools were marked done: no entries of theirs,
        // while the circle drawn with the first tool, still open, has one (its long title cut).
        EXPECT_EQ(testsupport::QueryText(m_database,
                                         "SELECT group_concat(korflfs) FROM (SELECT korflfs FROM kor "
                                         "WHERE korobjkeyi = 24000200 AND (korbezc = 'Shelf sign' OR korsyms = 7) "
                                         "ORDER BY korkeyi)"),
                  "1,1");
        const std::string oval =
            testsupport::QueryText(m_database, "SELECT korbezc FROM kor WHERE korobjkeyi = 24000200 AND korsyms = 7");
        ASSERT_FALSE(oval.empty());
        EXPECT_EQ(found.find("Correction mark | Shelf sign | "), std::string::npos) << found;
        EXPECT_EQ(found.find("Correction mark | " + oval + " | "), std::string::npos) << found;
        EXPECT_NE(found.find("Correction mark | " + std::string(29, 'T') + "... | "), std::string::npos) << found;
        plugintest::FailOnAlerts(*host, "the document check");

        // A double click on the typo's finding selects its mark.
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kCheckLog, kCheckRows, u"Cover typo", 2));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "the correction finding's selection");
        std::vector<UID> selected;
        InterfacePtr<IConcreteSuiteSource> source(hostsim::ui::ActiveSelection(), IConcreteSuiteSource::kDefaultIID);
        std::vector<IPMUnknown *> parts;
        if (source)
            source->GetConcreteSuites(ILayoutSelectionItems::kDefaultIID, parts);
        for (IPMUnknown *part : parts) {
            InterfacePtr<ILayoutSelectionItems> layout(part, ILayoutSelectionItems::kDefaultIID);
            UIDList items(opened);
            if (layout)
                layout->GetSelectedItems(items, 1, 0);
            for (int32_t i = 0; i < items.Length(); ++i)
                selected.push_back(items.At(i));
        }
        const std::vector<UID> typo = MarksIn(opened)[24000500];
        ASSERT_FALSE(selected.empty());
        for (UID uid : selected) {
            std::vector<UID> held = hostsim::HostLayout::GetChildren(opened, uid);
            held.push_back(uid);
            EXPECT_TRUE(std::any_of(held.begin(), held.end(), [&](UID u) {
                return std::find(typo.begin(), typo.end(), u) != typo.end();
            })) << uid << " is no part of the typo's mark";
        }
    }

    // The administrator's own price correction deleted from the corrections palette after the
    // question: its row and its two mark boxes gone, the typo's kept.
    {
        constexpr WidgetID kCorrections = 0xAD508, kMarks = 0xAD51F, kDeleteMark = 0xAD525;
        constexpr int32_t kTypo = 24000500, kPrice = 24000501;
        host->ShowPanel(kCorrections);
        host->RunIdle(kIdleStep);
        // The palette as drawn, written as PNG for people to look at: its list with the rows.
        {
            IControlView *panel = host->Panel(kCorrections);
            ASSERT_NE(panel, nullptr);
            host->Drawing().AddWindow(panel);
            panel->Invalidate();
            host->RunUpdatePass();
            const std::string png = folder.Local("corrections-palette.png");
            EXPECT_TRUE(hostsim::ui::WriteRecordingPNG(host->TakeDrawing(panel), int32_t(panel->GetFrame().Width()),
                                                       int32_t(panel->GetFrame().Height()), png));
            EXPECT_GT(std::filesystem::file_size(png), 2000u) << "more than an empty panel";
            host->Drawing().RemoveWindow(panel);
        }
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kCorrections, kMarks, u"Cover price"));
        host->RunIdle(kIdleStep);
        IControlView *remove = host->PanelWidget(kCorrections, kDeleteMark);
        ASSERT_TRUE(remove && remove->IsEnabled()) << "the administrator's own correction";
        constexpr WidgetID kEditMark = 0xAD520, kMarkDone = 0xAD524, kShowCompleted = 0xAD526;
        const auto on = [&](WidgetID id) {
            IControlView *view = host->PanelWidget(kCorrections, id);
            return view && view->IsEnabled();
        };
        EXPECT_TRUE(on(kEditMark) && on(kMarkDone)) << "one open correction of its own chosen";
        std::vector<std::string> asked;
        ASSERT_NO_FATAL_FAILURE(
            plugintest::ClickAnsweringDefault(*host, kCorrections, kDeleteMark, 0xAD516, asked, kIdleStep));
        EXPECT_EQ(asked, std::vector<std::string>{"Are you sure you want to delete the correction mark?"});
        const auto marks = MarksIn(opened);
        EXPECT_EQ(marks.count(kPrice), 0u);
        EXPECT_EQ(marks.count(kTypo), 1u);
        std::string listed;
        for (const std::u16string &t : host->DrawnTextsInPanel(kCorrections, kMarks))
            listed += PMString(t).GetUTF8String() + " | ";
        EXPECT_EQ(listed.find("Cover price"), std::string::npos) << listed;
        EXPECT_NE(listed.find("Cover typo"), std::string::npos) << listed;
        // The row goes with the document's save.
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT count(*) FROM kor WHERE korkeyi = 24000501"), "1");
        ASSERT_TRUE(host->Save(opened));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT count(*) FROM kor WHERE korkeyi = 24000501"), "0");
        plugintest::FailOnAlerts(*host, "deleting a correction");

        // The typo marked done: with done ones hidden its mark goes; shown again, its mark comes
        // back in another colour than the open one's yellow.
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kCorrections, kMarks, u"Cover typo"));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickInPanel(kCorrections, kMarkDone));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(MarksIn(opened).count(kTypo), 0u) << "done ones are not shown";
        ASSERT_TRUE(host->ClickInPanel(kCorrections, kShowCompleted));
        host->RunIdle(kIdleStep);
        const auto shownMarks = MarksIn(opened);
        ASSERT_EQ(shownMarks.count(kTypo), 1u) << host->Dump(opened);
        UID typoBox = kInvalidUID;
        for (UID uid : shownMarks.at(kTypo))
            if (host->StoryOf(opened, uid) == kInvalidUID)
                typoBox = uid;
        ASSERT_NE(typoBox, kInvalidUID);
        EXPECT_NE(FillOf(opened, typoBox), kInvalidUID) << "filled";
        EXPECT_NE(FillOf(opened, typoBox), SwatchNamed(opened, u"C=0 M=0 Y=100 K=0")) << "no longer the open yellow";
        // Chosen again, done already: nothing to mark done.
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kCorrections, kMarks, u"Cover typo"));
        host->RunIdle(kIdleStep);
        const std::vector<std::u16string> chosen = host->HighlightedTextsInPanel(kCorrections, kMarks);
        EXPECT_NE(std::find(chosen.begin(), chosen.end(), u"Cover typo"), chosen.end());
        EXPECT_FALSE(on(kMarkDone)) << "only done corrections chosen";
        plugintest::FailOnAlerts(*host, "marking a correction done");
    }

    // Overflow frames: "ShowBoxes" ticked in the configuration dialog; a component frame of the
    // cover whose text runs over shows an overflow frame of its size 5 pt to its right while its
    // text is selected, and a PDF export of the cover takes it away before the file is written.
    constexpr WidgetID kShowBoxes = 0xAD527, kOk = 0x602;
    host->ScriptDo([](IWindow *window) {
        hostsim::user::Click(window, kShowBoxes);
        hostsim::user::Click(window, kOk);
    });
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Configuration..."))
        << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the configuration dialog came";
    const UID layer = host->LayerOf(opened);
    const UID component = host->TextFrame(opened, layer, PMRect(40, 100, 240, 112));
    plugintest::AddRecord(opened, component,
                          plugintest::Record(21).Int(24000300).Int(24000100).Int(24000011).Int(0).Short(1).Short(1));
    ASSERT_TRUE(host->SetStoryText(opened, host->StoryOf(opened, component),
                                   u"Our strawberries grow in the open field and are picked by hand every morning, so "
                                   u"they reach the shop ripe, sweet and full of flavour."));
    // The text frames on the layer (their own text items left out).
    const auto textFrames = [&] {
        std::vector<UID> out;
        for (UID uid : hostsim::HostLayout::GetChildren(opened, layer))
            if (host->StoryOf(opened, uid) != kInvalidUID)
                out.push_back(uid);
        return out;
    };
    const std::vector<UID> before = textFrames();
    // Selected as a page item the frame passes the host's selection test: no overflow frame.
    ASSERT_TRUE(host->SelectItems(opened, {component}));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(textFrames(), before) << "no overflow frame for a page-item selection";
    // The caret in its text.
    hostsim::ui::SelectText(UIDRef(opened, host->StoryOf(opened, component)), 0, 0);
    host->RunIdle(kIdleStep);
    const std::vector<UID> shown = textFrames();
    ASSERT_EQ(shown.size(), before.size() + 1) << "the overflow frame";
    UID overflow = kInvalidUID;
    for (UID uid : shown)
        if (std::find(before.begin(), before.end(), uid) == before.end())
            overflow = uid;
    const PMRect from = hostsim::HostLayout::GetPasteboardBounds(opened, component);
    const PMRect at = hostsim::HostLayout::GetPasteboardBounds(opened, overflow);
    EXPECT_DOUBLE_EQ(at.Left(), from.Right() + 5);
    EXPECT_DOUBLE_EQ(at.Top(), from.Top());
    EXPECT_DOUBLE_EQ(at.Width(), from.Width());
    EXPECT_DOUBLE_EQ(at.Height(), from.Height());
    plugintest::FailOnAlerts(*host, "showing the overflow frame");

    InterfacePtr<ICommand> exported(CmdUtils::CreateCommand(hostid::kClass_2505));
    ASSERT_TRUE(exported);
    const std::string pdf = folder.Local("cover-export.pdf");
    InterfacePtr<ISysFileValue>(exported.get(), ISysFileValue::kDefaultIID)->SetSysFile(IDFile(pdf));
    UIDList spreads(opened);
    for (UID spread : hostsim::HostLayout::GetSpreads(opened))
        spreads.Append(spread);
    InterfacePtr<IExportOutputTargets> output(exported.get(), IExportOutputTargets::kDefaultIID);
    output->SetOutputItems(spreads);
    output->SetOutputSpreads(1);
    output->SetOutputFileName(PMString("cover", PMString::kNoTranslate));
    EXPECT_EQ(CmdUtils::ProcessCommand(exported.get()), kSuccess);
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(textFrames(), before) << "the export removed the overflow frame";
    // The host's warning of the text that still runs over.
    host->TakeAlerts();
    // The text-limit palette was made with the others; text limits are off in this database.
    constexpr WidgetID kLimitText = 0xAD52F;
    EXPECT_NE(host->Panel(kLimitText), nullptr) << host->DumpPanels();
    host->ShowPanel(kLimitText);
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(host->IsPanelShown(kLimitText)) << host->DumpPanels();
    EXPECT_NE(host->PanelWidget(kLimitText, 0xAD52E), nullptr) << "the X edit";
    EXPECT_EQ(hostsim::user::ShownText(host->Panel(kLimitText), 0xAD540), u"P Style") << "the first label";
}

} // namespace documents_open_list_host_test
