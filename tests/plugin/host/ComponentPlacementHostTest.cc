// Components of the dinner set put into the tableware price list from the element list palette of
// the built plug-in in the headless host, with the administrator logged in: a raw text goes into
// the raw-text placeholder of the template the user assigns it in the component dialog; a logo
// component without a variant gets the variant the user picks in "Select logo variant". Only what
// the host shows and the database holds afterwards is looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "ix/storage/IxMarkType.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/documents/HostFrontView.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/hostsim/ui/LayoutWindowViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/DialogTexts.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/StoryMarkReader.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"

namespace component_placement_host_test {

using plugintest::Record;

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;

// The element list palette: its tree, its component list and its "Put into document".
constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557, kPutIntoDocument = 0xAD544;
// The dialogs' OK and Cancel; the image-list dialog's list and message.
constexpr WidgetID kOk = 0x602, kCancel = 0x603, kImageList = 0xAD517, kImageListInfo = 0xAD518;

// The tableware price list in its base variant; the dinner set.
constexpr int32_t kPriceList = 16570100, kPriceListLayout = 16570200, kPriceListFile = 16570300, kBase = 16500011;
// The components this test adds to the dinner set, and the template of raw texts whose layout
// (the demo's) holds a raw-text placeholder in "Fresh: ... Today".
constexpr int32_t kRawText = 16500396, kLogoComponent = 16500397, kRawTextTemplate = 23400097;
// The two variants of the tableware's logo, of the price list's variant type.
constexpr int32_t kLogoRed = 14800290, kLogoBlue = 14800291;

std::string Title(IWindow *window) {
    InterfacePtr<IWindowTitle> titled{window, IWindowTitle::kDefaultIID};
    if (!titled)
        return std::string();
    PMString title = titled->GetTitle();
    title.Translate();
    return title.GetUTF8String();
}

class ComponentPlacementHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_database = folder.Local("demo.db");
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        s_standin->CopyDemoDatabase(m_database);
        // A template of raw texts (a text with its box) of the tableware template.
        Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, "
            "kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, "
            "kypovrc) VALUES (23400097, 0, 16500050, 0, 23400001, 'Fresh today', 1, 1, 0, 0, '', 1, 0, 6553600, "
            "3276800, 0, 0, 0, '', '')");
        // The dinner set's raw text: the strawberry story as its stored layout, its template chosen.
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi, "
            "komplas, komlf1i, komlf2i, komkypkeyi) VALUES (16500396, 16500011, 16500101, 0, 'Rawtext', 1, 1, 0, 0, "
            "0, 1, 23400097)");
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 16500396, 2, 16500011, bloblob FROM "
            "blo WHERE bloobjkeyi = 19101006 AND blotyps = 2 AND blokavkeyi = 19100200");
        // A logo of the tableware's project type with two variants of the price list's variant
        // type, each with the demo's stored logo layout; the dinner set's logo component names
        // the logo and no variant, and has no stored layout.
        Sql("INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (14800190, 16500001, 0, 'Tableware "
            "seal')");
        for (const auto &[key, name] : {std::pair{kLogoRed, "Seal red"}, std::pair{kLogoBlue, "Seal blue"}}) {
            Sql("INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvarakkeyi, lvabldkeyi, lvarkikeyi, lvabezc, "
                "lvavnrs, lvaspes, lvaislc, lvaflgi) VALUES (" +
                std::to_string(key) + ", 16500031, 14800190, 0, 0, 0, '" + name + "', 1, 0, '', 0)");
            Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT " + std::to_string(key) +
                ", 3, 16500031, bloblob FROM blo WHERE bloobjkeyi = 14800220 AND blotyps = 3 AND blokavkeyi = "
                "14800031");
        }
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi, "
            "komplas, komlf1i, komlf2i) VALUES (16500397, 16500011, 16500101, 0, 'Seallogo', 1, 5, 0, 0, 0, 14800190)");
        BeforeLogin();
        host = plugintest::StartDeskHost(folder, m_env);
        plugintest::WriteDeskProfile(folder, m_database, s_standin, kUser, kPassword);
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        host->RunIdle(kIdleStep);
        if (!OpensPriceList())
            return;
        IDataBase *built = host->NewDocument("Tableware prices");
        ASSERT_NE(built, nullptr);
        plugintest::AddDocumentRecord(
            built, Record(20).Int(kPriceList).Int(kPriceListLayout).Int(kPriceListFile).Int(kBase).Short(1));
        ASSERT_NO_FATAL_FAILURE(
            plugintest::OpenFromDesktop(*host, folder, s_standin, built, kPriceListFile, kPriceListLayout, kBase, db));
        ASSERT_NE(db, nullptr) << "the price list did not open";
        host->ShowPanel(kElementList);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"))
            << ::testing::PrintToString(Drawn(kElementTree));
        host->RunIdle(kIdleStep);
    }
    void TearDown() override {
        // The shared server evaluates placeholders from its own database again.
        EXPECT_EQ(s_standin->Control("soap placeholders-database="), "ok\n");
        for (IDataBase *other : m_others)
            if (host && host->IsOpen(other))
                host->CloseDocument(other);
        plugintest::EndDeskSession(host, db, m_env);
    }
    // What a test's own copy needs before the plug-in logs in.
    virtual void BeforeLogin() {}
    // Whether the price list is opened and the dinner set chosen in the element list.
    virtual bool OpensPriceList() const { return true; }

    void Sql(const std::string &sql) { testsupport::RunSql(m_database, sql); }
    std::string Query(const std::string &sql) { return testsupport::QueryText(m_database, sql); }
    std::vector<std::string> Drawn(WidgetID id) {
        std::vector<std::string> texts;
        for (const std::u16string &text : host->DrawnTextsInPanel(kElementList, id))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    }
    void NoAlerts() {
        for (const hostsim::AlertRecord &alert : host->TakeAlerts())
            ADD_FAILURE() << "alert: " << alert.text;
    }
    // The component chosen in the element list and put into the document.
    void PutIntoDocument(const char16_t *name) {
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, name))
            << ::testing::PrintToString(Drawn(kCompList));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
        host->RunIdle(kIdleStep);
    }
    // The page items carrying the component's slug.
    std::vector<UID> ItemsOf(int32_t component) {
        constexpr int32_t kComponentSlug = 21;
        std::vector<UID> items;
        plugintest::ForEachPageItem(db, [&](UID uid) {
            plugintest::ForEachItemRecord(db, uid, [&](const uint8_t *b, int32_t size) {
                if (size < 8 || b[3] != kComponentSlug)
                    return true;
                if (((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]) == component)
                    items.push_back(uid);
                return false;
            });
        });
        return items;
    }

    testsupport::TempFolder folder{"vesk-component-placement-host"};
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
    IDataBase *db = nullptr;
    std::vector<IDataBase *> m_others;
};

// The raw text put into the document: the component dialog asks for its template under "Assign
// component template to raw text"; after OK the frame of the template shows the component's own
// story where the template's raw-text placeholder was. Cancelled, nothing is placed.
TEST_F(ComponentPlacementHostTest, ARawTextGoesIntoTheRawTextPlaceholderOfItsTemplate) {
    std::string title, error;
    host->ScriptDo([&](IWindow *dialog) {
        title = Title(dialog);
        hostsim::user::Click(dialog, kCancel);
    });
    host->ScriptDo([&](IWindow *dialog) {
        error = plugintest::DialogTexts(dialog);
        hostsim::user::PressDefault(dialog);
    });
    ASSERT_NO_FATAL_FAILURE(PutIntoDocument(u"Rawtext"));
    NoAlerts();
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the dialog and the end of the run came";
    EXPECT_EQ(title, "Assign component template to raw text");
    EXPECT_NE(error.find("Operation has been cancelled by user."), std::string::npos) << error;
    EXPECT_TRUE(ItemsOf(kRawText).empty()) << "a cancelled dialog places nothing";

    host->ScriptDo([&](IWindow *dialog) { hostsim::user::Click(dialog, kOk); });
    ASSERT_NO_FATAL_FAILURE(PutIntoDocument(u"Rawtext"));
    NoAlerts();
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the dialog came";
    const std::vector<UID> items = ItemsOf(kRawText);
    ASSERT_EQ(items.size(), 1u) << host->Dump(db);
    const UID story = host->StoryOf(db, items.front());
    ASSERT_NE(story, kInvalidUID) << host->Dump(db);
    EXPECT_EQ(psys::Utf16ToUtf8(host->StoryText(db, story)),
              "Fresh: Our strawberries grow in the open field and are picked by hand every morning, so they reach "
              "the shop ripe, sweet and full of flavour. Today\r");
    ASSERT_TRUE(host->Save(db));
    NoAlerts();
    EXPECT_EQ(Query("SELECT komkypkeyi || ' ' || komplas FROM kom WHERE komkeyi = 16500396"),
              std::to_string(kRawTextTemplate) + " 1");
}

// One template put from the template palette onto one selected text frame while the element
// list shows the raw text: the raw text goes into the frame's story instead of the template, and
// the caret stands right behind it.
class RawTextIntoFrameHostTest : public ComponentPlacementHostTest {
protected:
    // Going into text, the raw text takes a copy-text template of raw texts.
    void BeforeLogin() override {
        Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, "
            "kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, "
            "kypovrc) VALUES (23400098, 0, 16500050, 0, 23400001, 'Fresh note', 1, 0, 0, 0, '', 1, 0, 0, 0, 0, 0, "
            "0, '', '')");
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 23400098, blotyps, blokavkeyi, "
            "bloblob FROM blo WHERE bloobjkeyi = 23400097");
        Sql("UPDATE kom SET komkypkeyi = 23400098 WHERE komkeyi = 16500396");
    }
};

TEST_F(RawTextIntoFrameHostTest, OneTemplatePutOntoOneFrameWhileARawTextIsCurrentPutsTheRawTextThere) {
    constexpr WidgetID kTemplates = 0xAD4DE, kTemplateTree = 0xAD515, kPutTemplate = 0xAD517;
    constexpr ClassID kToolKind = 0x1D010, kTextTool = 0x1D303;
    const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(300, 300, 500, 400));
    ASSERT_NE(frame, kInvalidUID);
    const UID story = host->StoryOf(db, frame);
    ASSERT_TRUE(host->SelectItems(db, {frame}));
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    hostsim::ui::SelectText(UIDRef(db, story), 0, 0);
    host->RunIdle(kIdleStep);
    // The selection took the element list to what it holds: the dinner set is chosen again.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Rawtext"))
        << ::testing::PrintToString(Drawn(kCompList));
    host->RunIdle(kIdleStep);
    host->ShowPanel(kTemplates);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kTemplates, kTemplateTree, u"Tableware boxes", 2));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kTemplates, kTemplateTree, u"Price tag box"))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kTemplates, kTemplateTree));
    host->RunIdle(kIdleStep);
    IControlView *put = host->PanelWidget(kTemplates, kPutTemplate);
    ASSERT_TRUE(put && put->IsEnabled());
    const std::string fromTemplate = "SELECT count(*) FROM kom JOIN kyp ON komkypkeyi = kypkeyi WHERE kypbezc = "
                                     "'Price tag box'";
    const std::string before = Query(fromTemplate);
    // The raw text's component dialog, asking for its template.
    host->ScriptDo([&](IWindow *dialog) { hostsim::user::Click(dialog, kOk); });
    ASSERT_TRUE(host->ClickInPanel(kTemplates, kPutTemplate));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(Query(fromTemplate), before) << "no component made of the template";
    const std::vector<plugintest::Range> marks = plugintest::StoryMarks(db, story, IxMarkType::KomMark);
    ASSERT_EQ(marks.size(), 1u) << psys::Utf16ToUtf8(host->StoryText(db, story));
    EXPECT_EQ(marks[0].start, 0);
    const std::string text = psys::Utf16ToUtf8(host->StoryText(db, story));
    EXPECT_NE(text.find("Our strawberries grow in the open field"), std::string::npos) << text;
    // What the user types next follows the raw text.
    ASSERT_TRUE(hostsim::ui::TypeAtTextFocus(u"#"));
    const std::u16string typed = host->StoryText(db, story);
    EXPECT_EQ(typed.find(u'#'), static_cast<size_t>(marks[0].end)) << psys::Utf16ToUtf8(typed);
}

// The logo component dragged from the element list onto the page: before the drop is placed the
// user picks its variant, whose layout becomes the component's stored layout and whose key its
// first link, and the logo lands centred on the drop point.
TEST_F(ComponentPlacementHostTest, ALogoComponentDroppedWithoutVariantTakesTheVariantTheUserPicks) {
    constexpr WidgetID kListArea = 0xAD003;
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Seallogo"))
        << ::testing::PrintToString(Drawn(kCompList));
    host->RunIdle(kIdleStep);
    SysPoint from{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kElementList, kCompList, u"Seallogo", from));
    InterfacePtr<IPanelControlData> parts(host->PanelWidget(kElementList, kCompList), IPanelControlData::kDefaultIID);
    IControlView *area = parts ? parts->FindWidget(kListArea, 9999) : nullptr;
    ASSERT_NE(area, nullptr);
    IControlView *page = hostsim::ui::LayoutViewOf(hostsim::HostDocuments::Get().GetWindow(db, 0));
    ASSERT_NE(page, nullptr);
    InterfacePtr<IControlView> window(hostsim::ui::HostDrawing::Get().WindowFor(page), IControlView::kDefaultIID);
    ASSERT_TRUE(window);
    const PMRect frame = window->GetFrame(), box = page->GetBBox();
    const SysPoint onto{int32_t(frame.Left() + (box.Left() + box.Right()) / 2),
                        int32_t(frame.Top() + (box.Top() + box.Bottom()) / 2)};
    std::string title;
    host->ScriptDo([&](IWindow *dialog) {
        title = Title(dialog);
        for (const std::u16string &text : hostsim::user::DrawnTexts(dialog, kImageList))
            if (psys::Utf16ToUtf8(text).find("Seal red") != std::string::npos)
                hostsim::user::ClickDrawnText(dialog, kImageList, text);
        hostsim::user::Click(dialog, kOk);
    });
    const hostsim::ui::DragOutcome done = host->DragAndDrop(area, from, {onto});
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_TRUE(done.started && done.accepted && done.dropped) << done.started << done.accepted << done.dropped;
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the variant was asked for";
    EXPECT_EQ(title, "Select logo variant");
    const std::vector<UID> items = ItemsOf(kLogoComponent);
    ASSERT_FALSE(items.empty()) << host->Dump(db);
    // Centred in height on the drop point (the host keeps a drop's point across within the
    // spread's pages, so only its height is the mouse's).
    hostsim::ui::SyncLayoutWindowViews();
    const double droppedY = onto.v - hostsim::HostFrontView::GetOrigin().Y();
    PMRect placed = hostsim::HostLayout::GetPasteboardBounds(db, items.front());
    for (UID item : items) {
        const PMRect bounds = hostsim::HostLayout::GetPasteboardBounds(db, item);
        placed = PMRect(std::min(placed.Left(), bounds.Left()), std::min(placed.Top(), bounds.Top()),
                        std::max(placed.Right(), bounds.Right()), std::max(placed.Bottom(), bounds.Bottom()));
    }
    EXPECT_NEAR((placed.Top() + placed.Bottom()) / 2, droppedY, 1.0) << host->Dump(db);
    ASSERT_TRUE(host->Save(db));
    NoAlerts();
    EXPECT_EQ(Query("SELECT komlf1i FROM kom WHERE komkeyi = 16500397"), std::to_string(kLogoRed));
    EXPECT_EQ(Query("SELECT count(*) FROM blo WHERE bloobjkeyi = 16500397 AND blotyps = 2 AND length(bloblob) > 0"),
              "1")
        << "the variant's layout stored as the component's";
}

// The logo component without a variant put into the document: "Select logo variant" lists the
// logo's two variants of the document's variant type and names the component; the one picked
// is laid out at the component's place and becomes its variant (its first link). Cancelled,
// there is no layout to place: nothing is placed and the component keeps no variant.
TEST_F(ComponentPlacementHostTest, ALogoComponentWithoutVariantTakesTheVariantTheUserPicks) {
    std::string title, message;
    std::vector<std::string> offered;
    host->ScriptDo([&](IWindow *dialog) {
        title = Title(dialog);
        message = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kImageListInfo));
        for (const std::u16string &text : hostsim::user::DrawnTexts(dialog, kImageList))
            offered.push_back(psys::Utf16ToUtf8(text));
        hostsim::user::Click(dialog, kCancel);
    });
    // Without a variant there is no layout to place.
    std::string error;
    host->ScriptDo([&](IWindow *dialog) {
        error = plugintest::DialogTexts(dialog);
        hostsim::user::PressDefault(dialog);
    });
    ASSERT_NO_FATAL_FAILURE(PutIntoDocument(u"Seallogo"));
    NoAlerts();
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the dialog and the end of the run came";
    EXPECT_NE(error.find("Blob object could not be found."), std::string::npos) << error;
    EXPECT_EQ(title, "Select logo variant");
    EXPECT_EQ(message, "No logo variant has been assigned to the logo component \"Seallogo\" yet. Please select it "
                       "now!");
    EXPECT_NE(std::find_if(offered.begin(), offered.end(),
                           [](const std::string &text) { return text.find("Seal blue") != std::string::npos; }),
              offered.end())
        << ::testing::PrintToString(offered);
    EXPECT_TRUE(ItemsOf(kLogoComponent).empty());
    EXPECT_EQ(Query("SELECT komlf1i FROM kom WHERE komkeyi = 16500397"), "0");

    host->ScriptDo([&](IWindow *dialog) {
        for (const std::u16string &text : hostsim::user::DrawnTexts(dialog, kImageList))
            if (psys::Utf16ToUtf8(text).find("Seal blue") != std::string::npos)
                hostsim::user::ClickDrawnText(dialog, kImageList, text);
        hostsim::user::Click(dialog, kOk);
    });
    ASSERT_NO_FATAL_FAILURE(PutIntoDocument(u"Seallogo"));
    NoAlerts();
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the dialog came";
    EXPECT_FALSE(ItemsOf(kLogoComponent).empty()) << host->Dump(db);
    ASSERT_TRUE(host->Save(db));
    NoAlerts();
    EXPECT_EQ(Query("SELECT komlf1i FROM kom WHERE komkeyi = 16500397"), std::to_string(kLogoBlue));
}

// Text frames linked by the host's link command in the price list: two frames of one component
// with a frame of another component stacked between them are refused with the system's message
// and stay apart; with a frame of no component between them, or to an overflow frame, the link
// is made.
TEST_F(ComponentPlacementHostTest, FramesOfAComponentLinkOnlyWithoutAnotherComponentBetweenThem) {
    const UID layer = host->LayerOf(db);
    // Bottom to top: the first frame, the one between, the second frame.
    const auto frame = [&](double left, int32_t component) {
        const UID made = host->TextFrame(db, layer, PMRect(left, 400, left + 100, 450));
        if (component != 0)
            plugintest::AddRecord(db, made,
                                  Record(21).Int(component).Int(16500101).Int(16500011).Int(0).Short(2).Short(1));
        return made;
    };
    const auto link = [&](UID first, UID second) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_213));
        UIDList items(db);
        items.Append(first);
        items.Append(second);
        command->SetItemList(items);
        return CmdUtils::ProcessCommand(command.get());
    };
    const UID first = frame(20, 16570301), between = frame(140, 16500300), second = frame(260, 16570301);
    ASSERT_TRUE(host->SetStoryText(db, host->StoryOf(db, first), u"Linked text"));
    std::string error;
    host->ScriptDo([&](IWindow *dialog) {
        error = plugintest::DialogTexts(dialog);
        hostsim::user::PressDefault(dialog);
    });
    EXPECT_NE(link(first, second), kSuccess);
    NoAlerts();
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the message came";
    EXPECT_NE(error.find("Linking is only possible if the frames are arranged directly above each other without "
                         "gaps, e.g. by bringing all frames to the foreground."),
              std::string::npos)
        << error;
    EXPECT_NE(host->StoryOf(db, first), host->StoryOf(db, second)) << "the link is taken back";
    (void)between;

    const UID loose = frame(380, 0), last = frame(500, 16570301);
    EXPECT_EQ(link(second, last), kSuccess);
    NoAlerts();
    EXPECT_EQ(host->StoryOf(db, second), host->StoryOf(db, last)) << "only a frame of no component lies between";
    (void)loose;

    // An overflow frame (the marker alone) is linked whatever lies between.
    const UID other = frame(620, 16500300), overflow = frame(740, 16570301);
    plugintest::AddRecord(db, overflow, Record(3));
    EXPECT_EQ(link(last, overflow), kSuccess);
    NoAlerts();
    EXPECT_EQ(host->StoryOf(db, last), host->StoryOf(db, overflow));
    (void)other;
}

// The price list in a second variant, north, whose file holds the dinner set's layout component
// as placed there before: its row and its layout of north ("Early harvest ..."), version 1.
class ClonedComponentHostTest : public ComponentPlacementHostTest {
protected:
    static constexpr int32_t kNorth = 16500012, kNorthFile = 16570310, kLayoutComponent = 16500395;
    void BeforeLogin() override {
        Sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (16500012, "
            "16500010, 16500031, 16500011, 'Tableware north', 0)");
        Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, "
            "dokvgbkeyi, dokdvakeyi) SELECT dokkeyi, 16500012, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, "
            "dokinfc, dokvgbkeyi, dokdvakeyi FROM dok WHERE dokkeyi = 16570100 AND dokkavkeyi = 16500011");
        Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (16570310, 16570200, "
            "16500012, NULL, '', 1)");
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, "
            "propnrs, proptys, pronums, protyps) SELECT prokeyi, 16500012, prokatkeyi, proetykeyi, probezc, provnrs, "
            "prosnei, prosnli, propnrs, proptys, pronums, protyps FROM pro WHERE prokeyi = 16500101 AND prokavkeyi = "
            "16500011");
        for (const auto &[variant, stored] : {std::pair{16500011, 19101004}, std::pair{16500012, 19301001}}) {
            Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi, "
                "komplas) VALUES (16500395, " +
                std::to_string(variant) + ", 16500101, " +
                (variant == kNorth ? std::string("16570100, 'Harvest', 1, 2, 0, 1)") : "0, 'Harvest', 1, 2, 0, 0)"));
            Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 16500395, 2, " +
                std::to_string(variant) + ", bloblob FROM blo WHERE bloobjkeyi = " + std::to_string(stored) +
                " AND blotyps = 2 AND blokavkeyi = 19100200");
        }
    }
    // The texts of the component's frames in the document.
    std::vector<std::string> TextsOf(IDataBase *document, int32_t component) {
        std::swap(db, document);
        std::vector<std::string> texts;
        for (UID item : ItemsOf(component))
            if (const UID story = host->StoryOf(db, item); story != kInvalidUID)
                texts.push_back(psys::Utf16ToUtf8(host->StoryText(db, story)));
        std::swap(db, document);
        return texts;
    }
};

// The dinner set cloned from the base variant into north while north's file is not open: the
// copy in north takes the base layout under its own version. Opened afterwards, the file's
// placed copy is laid out from the new layout although its version has not changed.
TEST_F(ClonedComponentHostTest, ACloneReplacingALayoutForcesItsPlacedCopiesToUpdate) {
    constexpr WidgetID kClone = 0xAD54A, kCloneTo = 710014, kCloneSource = 710016, kCloneAdd = 710019,
                       kAlertNo = 0xAD518;
    std::string to;
    // The test's document is built unsaved: the question whether to save it first is answered No.
    if (host->IsModified(db))
        host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kAlertNo); });
    host->ScriptDo([&](IWindow *dialog) {
        to = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kCloneTo));
        for (const std::u16string &row : hostsim::user::DrawnTexts(dialog, kCloneSource))
            if (psys::Utf16ToUtf8(row).find("Dinner set") != std::string::npos)
                hostsim::user::ClickDrawnText(dialog, kCloneSource, row);
        hostsim::user::Click(dialog, kCloneAdd);
        hostsim::user::Click(dialog, kOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kClone));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the clone dialog came";
    EXPECT_EQ(to, "Tableware north");
    EXPECT_EQ(Query("SELECT komvnrs FROM kom WHERE komkeyi = 16500395 AND komkavkeyi = 16500012"), "1");

    // North's file as stored before: the component's frame with its north text, version 1. The
    // placeholders evaluated at the opening are those of this copy, which knows the variant.
    ASSERT_EQ(s_standin->Control("soap placeholders-database=" + m_database), "ok\n");
    IDataBase *built = host->NewDocument("Tableware north");
    ASSERT_NE(built, nullptr);
    const UID frame = host->TextFrame(built, host->LayerOf(built), PMRect(36, 36, 236, 86));
    ASSERT_TRUE(host->SetStoryText(built, host->StoryOf(built, frame), u"Early harvest from the south slope."));
    plugintest::AddRecord(built, frame,
                          Record(21).Int(kLayoutComponent).Int(16500101).Int(kNorth).Int(0).Short(2).Short(1));
    plugintest::AddDocumentRecord(
        built, Record(20).Int(kPriceList).Int(kPriceListLayout).Int(kNorthFile).Int(kNorth).Short(1));
    IDataBase *north = nullptr;
    ASSERT_NO_FATAL_FAILURE(
        plugintest::OpenFromDesktop(*host, folder, s_standin, built, kNorthFile, kPriceListLayout, kNorth, north));
    ASSERT_NE(north, nullptr);
    ASSERT_NE(north, db);
    m_others.push_back(north);
    NoAlerts();
    EXPECT_EQ(TextsOf(north, kLayoutComponent), std::vector<std::string>{"Sweet and ripe, picked this morning.\r"})
        << host->Dump(north);
}

// Document compression on in the central settings, for the clones.
class ClonedCompressionHostTest : public ClonedComponentHostTest {
protected:
    void BeforeLogin() override {
        ClonedComponentHostTest::BeforeLogin();
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Compressor', 'CompressionEnabled', "
            "'Y')");
    }
};

// The dinner set cloned from the base variant into north: its base components north lacks are
// made there, and the price list they came from is compressed when it is closed.
TEST_F(ClonedCompressionHostTest, ComponentsMadeByACloneHaveTheSourceDocumentCompressedAtClose) {
    constexpr WidgetID kClone = 0xAD54A, kCloneSource = 710016, kCloneAdd = 710019, kAlertNo = 0xAD518;
    const std::string madeInNorth = "SELECT count(*) FROM kom WHERE komprokeyi = 16500101 AND komkavkeyi = " +
                                    std::to_string(kNorth) + " AND komkeyi <> " + std::to_string(kLayoutComponent);
    ASSERT_EQ(Query(madeInNorth), "0");
    // The test's document is built unsaved: the question whether to save it first is answered No.
    if (host->IsModified(db))
        host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kAlertNo); });
    host->ScriptDo([&](IWindow *dialog) {
        for (const std::u16string &row : hostsim::user::DrawnTexts(dialog, kCloneSource))
            if (psys::Utf16ToUtf8(row).find("Dinner set") != std::string::npos)
                hostsim::user::ClickDrawnText(dialog, kCloneSource, row);
        hostsim::user::Click(dialog, kCloneAdd);
        hostsim::user::Click(dialog, kOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kClone));
    host->RunIdle(kIdleStep);
    NoAlerts();
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the clone dialog came";
    EXPECT_NE(Query(madeInNorth), "0") << "the base components made in north";

    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    NoAlerts();
    ASSERT_EQ(s_standin->Control("soap clear"), "ok\n");
    // The variant information of a compressed document follows its compression.
    host->ScriptClick(kOk);
    ASSERT_TRUE(host->Close(db));
    db = nullptr;
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the variant information came";
    const std::string compress = "CompressionAsyncService.compressDocument(", calls = s_standin->Control("soap calls");
    size_t found = 0;
    for (size_t at = calls.find(compress); at != std::string::npos; at = calls.find(compress, at + 1))
        ++found;
    EXPECT_EQ(found, 1u) << calls;
    EXPECT_NE(calls.find(",docKey=" + std::to_string(kPriceList) + ")"), std::string::npos) << calls;
}

// A copy text box of the dinner set with its copy text assigned, placed in the price list: the
// stored file's mark of the copy text names another element than the database does.
class CopyTextBoxHostTest : public ComponentPlacementHostTest {
protected:
    static constexpr int32_t kBox = 16500394, kCopyText = 16500393;
    bool OpensPriceList() const override { return false; }
    void BeforeLogin() override {
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi, "
            "komplas, komlf1i) VALUES (16500394, 16500011, 16500101, 16570100, 'Plate box', 1, 4, 0, 1, 0), "
            "(16500393, 16500011, 16500101, 16570100, 'Plate text', 3, 1, 0, 1, 0)");
        Sql("INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES "
            "(16500394, 180, 16500011, 16500393, '', '', 0, 0)");
    }
};

// Opened, the price list's update gives the copy text's mark the element and variant of the
// database.
TEST_F(CopyTextBoxHostTest, TheDocumentUpdateRewritesACopyTextMarkThatNamesAnotherElement) {
    IDataBase *built = host->NewDocument("Tableware prices");
    ASSERT_NE(built, nullptr);
    const UID frame = host->TextFrame(built, host->LayerOf(built), PMRect(36, 36, 236, 86));
    const UID story = host->StoryOf(built, frame);
    ASSERT_TRUE(host->SetStoryText(built, story, u"Plate text"));
    plugintest::AddRecord(built, frame, Record(21).Int(kBox).Int(16500101).Int(kBase).Int(0).Short(4).Short(1));
    ASSERT_NO_FATAL_FAILURE(plugintest::MarkStory(
        built, story, Record(IxMarkType::KomMark).Int(kCopyText).Int(16500999).Int(kBase).Short(3), IxMarkType::KomMark,
        0, 10));
    plugintest::AddDocumentRecord(
        built, Record(20).Int(kPriceList).Int(kPriceListLayout).Int(kPriceListFile).Int(kBase).Short(1));
    ASSERT_NO_FATAL_FAILURE(
        plugintest::OpenFromDesktop(*host, folder, s_standin, built, kPriceListFile, kPriceListLayout, kBase, db));
    ASSERT_NE(db, nullptr);
    NoAlerts();
    const std::vector<UID> boxes = ItemsOf(kBox);
    ASSERT_EQ(boxes.size(), 1u) << host->Dump(db);
    const std::vector<std::vector<uint8_t>> marks =
        plugintest::StoryMarkRecords(db, host->StoryOf(db, boxes.front()), IxMarkType::KomMark);
    ASSERT_EQ(marks.size(), 1u) << host->Dump(db);
    const auto intAt = [&](size_t at) {
        const std::vector<uint8_t> &b = marks.front();
        return b.size() >= at + 4 ? (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3] : -1;
    };
    EXPECT_EQ(intAt(4), kCopyText);
    EXPECT_EQ(intAt(8), 16500101) << "the element of the database";
    EXPECT_EQ(intAt(12), kBase);
}

// The dinner set's picture of the store's red kettle, for cropping, which the configuration
// switches on.
class CropDialogHostTest : public ComponentPlacementHostTest {
protected:
    void BeforeLogin() override {
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi, "
            "komplas, komlf1i, komtf1c) VALUES (16500392, 16500011, 16500101, 0, 'Kettle', 1, 3, 0, 0, 16100001, "
            "'Rarea=0.2500,0.1000,0.7500,0.6000;')");
        Sql("INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (16500392, 0, 16500011, 16100001)");
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Cropping', 'CroppingEnabled', 'Y')");
    }
};

// The crop dialog opened from the element list for the kettle: its labels, the zoom popup from
// "Fit size" to 400 % with the current zoom last, and the three tools of which the current one is
// not offered.
TEST_F(CropDialogHostTest, TheZoomPopupAndTheToolsOfTheCropDialog) {
    constexpr WidgetID kCropImages = 0xAD54E, kZoomLabel = 709909, kZoom = 709910, kFormatLabel = 709911,
                       kSelectArea = 709913, kRotate = 709914, kZoomTool = 709915;
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Kettle"))
        << ::testing::PrintToString(Drawn(kCompList));
    host->RunIdle(kIdleStep);
    std::vector<std::string> labels, entries, enabled;
    const auto tools = [&](IWindow *dialog) {
        std::string state;
        for (const WidgetID tool : {kSelectArea, kRotate, kZoomTool}) {
            IControlView *button = hostsim::user::Find(dialog, tool);
            state += button && button->IsEnabled() ? "1" : "0";
        }
        return state;
    };
    host->ScriptDo([&](IWindow *dialog) {
        for (const WidgetID label : {kZoomLabel, kFormatLabel})
            labels.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, label)));
        InterfacePtr<IStringListControlData> list(hostsim::user::Find(dialog, kZoom),
                                                  IStringListControlData::kDefaultIID);
        InterfacePtr<IListSelection> selection(hostsim::user::Find(dialog, kZoom), IListSelection::kDefaultIID);
        for (int32_t i = 0; list && selection && i < list->Length(); ++i) {
            const std::string text = psys::Utf16ToUtf8(list->GetString(i).GetUTF16());
            entries.push_back(i == selection->GetSelected() ? "[" + text + "]" : text);
        }
        enabled.push_back(tools(dialog));
        hostsim::user::Click(dialog, kZoomTool);
        enabled.push_back(tools(dialog));
        hostsim::user::Click(dialog, kRotate);
        enabled.push_back(tools(dialog));
        hostsim::user::Click(dialog, kSelectArea);
        enabled.push_back(tools(dialog));
        hostsim::user::Click(dialog, kCancel);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kCropImages));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the crop dialog came";
    EXPECT_EQ(labels, (std::vector<std::string>{"Zoom", "Crop rectangle"}));
    // The host draws a separator as a line.
    std::string line;
    for (int i = 0; i < 12; ++i)
        line += "\xE2\x94\x80";
    EXPECT_EQ(entries, (std::vector<std::string>{"Fit size", line, "10 %", "25 %", "50 %", "75 %", "100 %", "125 %",
                                                 "150 %", "200 %", "300 %", "400 %", line, "[100 %]"}));
    EXPECT_EQ(enabled, (std::vector<std::string>{"011", "110", "101", "011"}));
}

// Document compression on in the central settings, for the kettle's crops.
class CropCompressionHostTest : public CropDialogHostTest {
protected:
    void BeforeLogin() override {
        CropDialogHostTest::BeforeLogin();
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Compressor', 'CompressionEnabled', "
            "'Y')");
    }
    // The crop dialog opened for the kettle, its crop duplicated in it when asked, and OK; then the
    // price list saved and closed: the compression requests its close sent.
    size_t CropsSavedThenClosed(bool duplicate) {
        constexpr WidgetID kCropImages = 0xAD54E, kCropList = 709923, kDuplicate = 709920,
                           kEditComponentDialog = 0xAD309, kComponentName = 0xAD51F;
        EXPECT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Kettle"))
            << ::testing::PrintToString(Drawn(kCompList));
        host->RunIdle(kIdleStep);
        std::vector<std::u16string> rows;
        host->ScriptDo([&](IWindow *dialog) {
            if (duplicate) {
                EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kCropList, u"Kettle"));
                EXPECT_TRUE(hostsim::user::Click(dialog, kDuplicate));
            }
            rows = hostsim::user::DrawnTexts(dialog, kCropList);
            hostsim::user::Click(dialog, kOk);
        });
        // The duplicate is asked for in the component dialog, which offers a new asset component no
        // name: it is named there and confirmed.
        WidgetID edited = 0;
        if (duplicate)
            host->ScriptDo([&](IWindow *dialog) {
                edited = dialog->GetDialogPanel()->GetWidgetID();
                hostsim::user::Type(dialog, kComponentName, u"Kettle_1");
                hostsim::user::Click(dialog, kOk);
            });
        EXPECT_TRUE(host->ClickInPanel(kElementList, kCropImages));
        host->RunIdle(kIdleStep);
        NoAlerts();
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the crop dialog came";
        EXPECT_EQ(edited, duplicate ? WidgetID(kEditComponentDialog) : WidgetID(0));
        EXPECT_EQ(std::count(rows.begin(), rows.end(), u"Kettle_1"), duplicate ? 1 : 0) << ::testing::PrintToString(rows);
        // The new crop is a local picture of the dinner set, not for print.
        EXPECT_EQ(Query("SELECT count(*) || ',' || ifnull(min(komkavkeyi), 0) || ',' || ifnull(min(kompfls), 0) FROM "
                        "kom WHERE komprokeyi = 16500101 AND kombezc = 'Kettle_1'"),
                  duplicate ? "1,16500011,1" : "0,0,0");
        EXPECT_TRUE(host->Save(db));
        host->RunIdle(kIdleStep);
        NoAlerts();
        EXPECT_EQ(s_standin->Control("soap clear"), "ok\n");
        // The variant information of a compressed document follows its compression.
        if (duplicate)
            host->ScriptClick(kOk);
        EXPECT_TRUE(host->Close(db));
        db = nullptr;
        for (int i = 0; i < 2; ++i)
            host->RunIdle(kIdleStep);
        NoAlerts();
        EXPECT_EQ(host->CountScriptSteps(), 0u);
        const std::string compress = "CompressionAsyncService.compressDocument(",
                          calls = s_standin->Control("soap calls");
        size_t found = 0;
        for (size_t at = calls.find(compress); at != std::string::npos; at = calls.find(compress, at + 1))
            ++found;
        if (found)
            EXPECT_NE(calls.find(",docKey=" + std::to_string(kPriceList) + ")"), std::string::npos) << calls;
        return found;
    }
};

// A crop duplicated in the dialog becomes a new local picture component: the price list is
// compressed when it is closed.
TEST_F(CropCompressionHostTest, ANewLocalCropHasThePriceListCompressedAtClose) {
    EXPECT_EQ(CropsSavedThenClosed(true), 1u);
}

// OK with only the kettle's own crop updates that component and makes none: the price list is
// closed without compression.
TEST_F(CropCompressionHostTest, CropsSavedWithoutANewOneLeaveThePriceListUncompressed) {
    EXPECT_EQ(CropsSavedThenClosed(false), 0u);
}

} // namespace component_placement_host_test
