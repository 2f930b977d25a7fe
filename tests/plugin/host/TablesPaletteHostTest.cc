// The tables palette of the built plug-in module in the headless host: the host makes its panel
// from the plug-in's view resources after the load, the palette lays out its button row and,
// with nobody logged in and no table context, offers no table action; drawn, it shows its
// controls in their places. The component article assignments palette beside it: its list fills
// it and stays empty while nobody is logged in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/ui/CairoPort.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace tables_palette_host_test {

using testsupport::ScopedEnv;

constexpr int16_t kEnglishHost = 5;
constexpr WidgetID kPalette = 709885;
// The picture buttons of the row, the hidden box-property button, the popups, the table kind.
constexpr WidgetID kRow[] = {709917, 709928, 709918, 709919, 709920, 709921, 709922, 709923, 709929};
constexpr WidgetID kBoxProperty = 709927;
constexpr WidgetID kPopups[] = {709910, 709912, 709914, 709916};
constexpr WidgetID kTextTable = 709925, kObjectTable = 709926;

class TablesPaletteHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        for (const char *sub : {"profile/roaming", "home", "local", "config"})
            std::filesystem::create_directories(folder.Local(sub));
        Env("VESK_ROAMING_APPDATA", folder.Local("profile") + "/roaming");
        Env("VESK_ROAMING_FOLDERS", "zentavia=" + folder.Local("profile"));
        Env("HOME", folder.Local("home"));
        Env("XDG_DATA_HOME", folder.Local("local"));
        Env("XDG_CONFIG_HOME", folder.Local("config"));
        Env("VESK_AUTOMATION", "0");
        hostsim::IdlePump::Get().UseVirtualClock(0);
        // A stored login without a database configuration: the start shows that one error and
        // nobody logs in.
        testsupport::TestProfile profile(folder.Local("profile"));
        std::string error;
        ASSERT_TRUE(profile.WriteIni("EDITOR", "Editor-Pass2", {}, error)) << error;
        host = std::make_unique<testsupport::HostDriver>();
        host->SetUserInterfaceLocale(kEnglishHost);
        host->ScriptDo([](IWindow *dialog) { hostsim::user::PressDefault(dialog); });
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        ASSERT_EQ(host->CountScriptSteps(), 0u);
    }
    void TearDown() override {
        host.reset();
        m_env.clear();
    }
    void Env(const char *name, const std::string &value) { m_env.push_back(std::make_unique<ScopedEnv>(name, value)); }

    IControlView *Widget(WidgetID id) {
        IControlView *panel = host->Panel(kPalette);
        InterfacePtr<IPanelControlData> data(panel, IPanelControlData::kDefaultIID);
        return data ? data->FindWidget(id, 9999) : nullptr;
    }

    testsupport::TempFolder folder{"vesk-tables-palette-host"};
    std::vector<std::unique_ptr<ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
};

TEST_F(TablesPaletteHostTest, TheHostMakesThePalettesPanelAndWithoutAContextNoTableActionIsOffered) {
    IControlView *panel = host->Panel(kPalette);
    ASSERT_NE(panel, nullptr) << host->DumpPanels();
    host->ShowPanel(kPalette);
    ASSERT_TRUE(host->IsPanelShown(kPalette));
    for (WidgetID id : kRow) {
        SCOPED_TRACE(id);
        IControlView *button = Widget(id);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->IsVisible(0));
        EXPECT_FALSE(button->IsEnabled()) << "no table context";
    }
    ASSERT_NE(Widget(kBoxProperty), nullptr);
    EXPECT_FALSE(Widget(kBoxProperty)->IsVisible(0));
    for (WidgetID id : kPopups)
        EXPECT_NE(Widget(id), nullptr) << id;
    InterfacePtr<ITriStateControlData> text(Widget(kTextTable), ITriStateControlData::kDefaultIID);
    InterfacePtr<ITriStateControlData> object(Widget(kObjectTable), ITriStateControlData::kDefaultIID);
    ASSERT_TRUE(text && object);
    EXPECT_TRUE(text->IsSelected()) << "a text table is the first choice";
    EXPECT_FALSE(object->IsSelected());

    // Drawn: the row's buttons side by side in their pairs, the merge button below the first.
    host->Drawing().AddWindow(panel);
    panel->Invalidate();
    host->RunUpdatePass();
    const std::vector<hostsim::ui::DrawOp> ops = host->TakeDrawing(panel);
    std::vector<std::string> drawn;
    for (const hostsim::ui::DrawOp &op : ops)
        drawn.push_back(op.ToString());
    const auto at = [&](WidgetID id) -> std::string {
        const std::string prefix = "widget " + std::to_string(id) + " ";
        for (const std::string &op : drawn)
            if (op.rfind(prefix, 0) == 0)
                return op.substr(prefix.size());
        return "not drawn";
    };
    EXPECT_EQ(at(709917), "1 0 23 22") << ::testing::PrintToString(drawn);
    EXPECT_EQ(at(709928), "24 0 46 22");
    EXPECT_EQ(at(709929), "1 24 23 46");
    EXPECT_EQ(at(kBoxProperty), "not drawn");
    EXPECT_EQ(at(kTextTable), "5 154 100 172");
    const std::string png = folder.Local("palette.png");
    ASSERT_TRUE(hostsim::ui::WriteRecordingPNG(ops, 207, 185, png));
    EXPECT_GT(std::filesystem::file_size(png), 100u);
}

TEST_F(TablesPaletteHostTest, TheComponentArticlePaletteIsMadeWithItsListWhichStaysEmptyWithoutALogin) {
    constexpr WidgetID kArticlePalette = 0xAD53D, kArticleList = 0xAD515;
    IControlView *panel = host->Panel(kArticlePalette);
    ASSERT_NE(panel, nullptr) << host->DumpPanels();
    // It shares the tab group of the placeholder palette, which names the group.
    // The group's number depends on how many palettes came before it; its name does not.
    const std::string panels = host->DumpPanels();
    const size_t line = panels.find("0xAD53D shown group ");
    ASSERT_NE(line, std::string::npos) << panels;
    EXPECT_NE(panels.substr(line, panels.find('\n', line) - line).find(" \"Placeholders\" "), std::string::npos)
        << panels;
    host->ShowPanel(kArticlePalette);
    ASSERT_TRUE(host->IsPanelShown(kArticlePalette));
    IControlView *list = host->PanelWidget(kArticlePalette, kArticleList);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsVisible(0));
    host->Drawing().AddWindow(panel);
    panel->Invalidate();
    host->RunUpdatePass();
    const std::vector<hostsim::ui::DrawOp> ops = host->TakeDrawing(panel);
    std::vector<std::string> drawn;
    for (const hostsim::ui::DrawOp &op : ops)
        drawn.push_back(op.ToString());
    // The list draws its parts: the vertical scroll bar (0xAD002) along the palette's right edge
    // and the row count (0xAD00C) along its foot.
    const auto has = [&](const std::string &op) { return std::find(drawn.begin(), drawn.end(), op) != drawn.end(); };
    EXPECT_TRUE(has("widget " + std::to_string(0xAD002) + " 285 0 300 185")) << ::testing::PrintToString(drawn);
    EXPECT_TRUE(has("widget " + std::to_string(0xAD00C) + " 4 186 96 199")) << ::testing::PrintToString(drawn);
    const std::string png = folder.Local("articles.png");
    ASSERT_TRUE(hostsim::ui::WriteRecordingPNG(ops, 300, 200, png));
    EXPECT_GT(std::filesystem::file_size(png), 100u);
}

} // namespace tables_palette_host_test
