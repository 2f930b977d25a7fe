// The texts of the element list, the element search and the asset light table with the built
// plug-in in the headless host, the administrator logged in to a copy of the demo database: every
// picture button of a palette tells what it does when the pointer rests on it, and every label
// and button the palette's view gives a text shows a text, in the English host.
// Only what the host holds is looked at: the palette's view and the widgets made from it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/HostUI.h"
#include "platform/hostsim/ui/ViewResource.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace palette_texts_host_test {

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;
constexpr PluginID kPlugIn = 0xAD200;

// A palette: its panel and the view resource the host makes it from.
struct Palette {
    const char *name;
    WidgetID panel;
    RsrcID view;
};
constexpr Palette kPalettes[] = {
    {"element list", 0xAD4C9, 30001}, {"element search", 0xAD4E5, 30029}, {"asset light table", 0xAD4CF, 30007}};

std::string Hex(int32_t id) {
    char text[16];
    snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(id));
    return text;
}

class PaletteTextsHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_database = folder.Local("demo.db");
        ASSERT_NO_FATAL_FAILURE(plugintest::StartDeskWithPlugIn(folder, s_standin, m_database, kUser, kPassword,
                                                                VESK_PLUGIN_MODULE, m_env, host));
        for (int i = 0; i < 4; ++i)
            host->RunIdle(kIdleStep);
    }
    void TearDown() override { plugintest::EndDeskSession(host, nullptr, m_env); }

    // "palette: widget (kind) <what is missing>" for each widget of the view without its text:
    // a picture button without a tip, a label or button with a text in the view and none shown.
    std::vector<std::string> Missing(const Palette &palette, int &checked) {
        std::vector<std::string> out;
        std::string error;
        const hostsim::ViewResource *view = hostsim::HostUI::Get().FindView(kPlugIn, palette.view, 5, error);
        if (!view) {
            out.push_back(std::string(palette.name) + ": " + error);
            return out;
        }
        const std::function<void(const hostsim::ViewWidget &)> walk = [&](const hostsim::ViewWidget &w) {
            for (const hostsim::ViewWidget &child : w.children)
                walk(child);
            const bool picture = w.kind == "imagebutton";
            if (!picture && !w.hasText)
                return;
            ++checked;
            const std::string where = std::string(palette.name) + ": " + Hex(w.id) + " (" + w.kind + ")";
            IControlView *widget = host->PanelWidget(palette.panel, w.id);
            if (!widget) {
                out.push_back(where + " not made");
                return;
            }
            if (picture) {
                InterfacePtr<IStringData> tip(widget, IStringData::kDefaultIID);
                if (!tip || tip->GetString().IsEmpty())
                    out.push_back(where + " without a tip");
                return;
            }
            InterfacePtr<ITextControlData> text(widget, ITextControlData::kDefaultIID);
            if (text && text->GetString().IsEmpty())
                out.push_back(where + " with an empty text");
        };
        walk(view->root);
        return out;
    }

    testsupport::TempFolder folder{"vesk-palette-texts-host"};
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
};

// Each palette opened as the user opens it: its buttons' tips and its labels come from the
// plug-in's texts, none of them empty.
TEST_F(PaletteTextsHostTest, EveryButtonAndLabelOfTheThreePalettesShowsItsText) {
    for (const Palette &palette : kPalettes) {
        host->ShowPanel(palette.panel);
        host->RunIdle(kIdleStep);
        host->RunIdle(kIdleStep);
        ASSERT_NE(host->Panel(palette.panel), nullptr) << palette.name << " is there";
        int checked = 0;
        const std::vector<std::string> missing = Missing(palette, checked);
        EXPECT_GE(checked, 20) << palette.name << ": its buttons and labels are looked at";
        std::string listed;
        for (const std::string &line : missing)
            listed += "\n  " + line;
        EXPECT_TRUE(missing.empty()) << missing.size() << " without their text:" << listed;
    }
}

} // namespace palette_texts_host_test
