// The strikes palette in the headless host: the value texts of its edits, its settings in the
// user's INI with a point as the decimal mark, and the colour popup filled from the front
// document's swatches without [None] and [Registration], the bracketed black and paper kept
// under their own names.
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/string/ZTString.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/window/IxPalleteUtils.h"
#include "modules/sections/strike/PalStrike.h"
#include "modules/sections/strike/StrikeViews.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace pal_strike_test {

using P = PalStrike;

std::u16string Text(const ZTWString &text) {
    return text.GetText();
}

class PalStrikeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, StrikeViewResources());
        palette = std::make_unique<P>(ui.app);
        ASSERT_NE(palette->GetImpl(), nullptr);
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ASSERT_NE(ui.host.Panel(P::kWindowId), nullptr) << ui.host.DumpPanels();
        ui.host.ShowPanel(P::kWindowId);
        ini.m_section = ZTString("PalStrike");
    }
    void TearDown() override {
        palette.reset();
        if (document)
            ui.host.CloseDocument(document);
    }
    std::u16string Shown(WidgetID id) {
        InterfacePtr<ITextControlData> data(ui.host.PanelWidget(P::kWindowId, id), ITextControlData::kDefaultIID);
        if (!data)
            return {};
        PMString text = data->GetString();
        text.Translate();
        return text.GetUTF16();
    }
    std::vector<std::u16string> Colors() const {
        std::vector<std::u16string> out;
        const LBArray2 &list = palette->GetShownColors();
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.emplace_back(list.GetTextAt(i)->GetText());
        return out;
    }
    std::string Stored(const char *key) {
        ZTString value;
        ini.GetString(key, value, "");
        return value.GetText();
    }

    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::TempFolder folder{"vesk-strike-palette"};
    ConfigW ini{(folder.Path() + "/ZI6.ini").c_str()};
    UiIniConfig settings{ini};
    std::unique_ptr<P> palette;
    IDataBase *document = nullptr;
};

TEST(PalStrikeTexts, ValuesShowWithoutTrailingZerosAndTheirUnits) {
    struct Case {
        double value;
        const char16_t *unit, *shown;
    } cases[] = {
        {25, u"%", u"25%"},        {100, u"%", u"100%"},      {0.5, u" pt", u"0.5 pt"},
        {2, u"pt", u"2pt"},        {0, u"pt", u"0pt"},        {1.125, u" pt", u"1.125 pt"},
        {0.0000004, u"pt", u"0pt"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Text(P::ValueText(c.value, c.unit)), c.shown) << c.value;
    EXPECT_DOUBLE_EQ(P::ParseDecimal(ZTWString(u"0.25")), 0.25);
    EXPECT_DOUBLE_EQ(P::ParseDecimal(ZTWString(u"150")), 150);
    EXPECT_DOUBLE_EQ(P::ParseDecimal(ZTWString(u"pt")), 0);
    // The standard swatches are stored under their own names, whatever the popup shows.
    EXPECT_EQ(Text(P::StoredColorName(ZTWString(u"[Black]"))), u"Black");
    EXPECT_EQ(Text(P::StoredColorName(ZTWString(u"[Paper]"))), u"Paper");
    EXPECT_EQ(Text(P::StoredColorName(ZTWString(u"Spot red"))), u"Spot red");
    EXPECT_EQ(Text(P::StoredColorName(ZTWString())), u"");
}

TEST_F(PalStrikeTest, SettingsDefaultAndComeBackWithAPointAsDecimalMark) {
    // No section "PalStrike" yet: the defaults, shown in the edits.
    palette->LoadSettings(settings);
    EXPECT_EQ(palette->GetDirection(), 2);
    EXPECT_DOUBLE_EQ(palette->GetShade(), 1);
    EXPECT_DOUBLE_EQ(palette->GetWidth(), 1);
    EXPECT_DOUBLE_EQ(palette->GetOffsetAbove(), 0);
    EXPECT_DOUBLE_EQ(palette->GetOffsetBelow(), 0);
    EXPECT_EQ(Shown(P::kShade), u"100%");
    EXPECT_EQ(Shown(P::kWidth), u"1 pt");
    EXPECT_EQ(Shown(P::kOffsetAbove), u"0pt");
    EXPECT_EQ(palette->GetDirections().GetCount(), 3);

    palette->SelectDirection(4);
    palette->SetShade(0.25);
    palette->SetWidth(0.5);
    palette->SetOffsetAbove(2);
    palette->SetOffsetBelow(1.5);
    EXPECT_EQ(Shown(P::kShade), u"25%");
    EXPECT_EQ(Shown(P::kWidth), u"0.5 pt");
    EXPECT_EQ(Shown(P::kOffsetAbove), u"2pt");
    palette->SaveSettings(settings);
    EXPECT_EQ(Stored("Direction"), "4");
    EXPECT_EQ(Stored("Shade"), "0.250000");
    EXPECT_EQ(Stored("Width"), "0.500000");
    EXPECT_EQ(Stored("OffsetAbove"), "2.000000");
    EXPECT_EQ(Stored("OffsetBelow"), "1.500000");

    // An unknown direction falls back to the first one.
    ASSERT_NE(ini.SetString("Direction", "9"), 0);
    palette->LoadSettings(settings);
    EXPECT_EQ(palette->GetDirection(), 2);
    EXPECT_DOUBLE_EQ(palette->GetShade(), 0.25);
    EXPECT_DOUBLE_EQ(palette->GetOffsetBelow(), 1.5);

    // A shade typed as 150 is kept as full, and shows as 100% again.
    ASSERT_TRUE(hostsim::user::Type(ui.host.Panel(P::kWindowId), P::kShade, u"150"));
    palette->OnControlEvent(P::kShade, 0);
    EXPECT_DOUBLE_EQ(palette->GetShade(), 1);
    palette->SetShade(palette->GetShade());
    EXPECT_EQ(Shown(P::kShade), u"100%");
    ASSERT_TRUE(hostsim::user::Type(ui.host.Panel(P::kWindowId), P::kWidth, u"0.75"));
    palette->OnControlEvent(P::kWidth, 0);
    EXPECT_DOUBLE_EQ(palette->GetWidth(), 0.75);
}

TEST_F(PalStrikeTest, TheColoursAreTheFrontDocumentsPickableSwatches) {
    // Without a document the popup is empty, and so is the colour.
    ASSERT_EQ(palette->FillColors(ZTWString(u"Paper")), 0);
    EXPECT_TRUE(Colors().empty());
    EXPECT_EQ(Text(palette->GetColor()), u"");

    document = ui.host.OpenDocument("Strikes");
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(palette->FillColors(ZTWString(u"Paper")), 0);
    const std::vector<std::u16string> colors = Colors();
    ASSERT_FALSE(colors.empty());
    for (const char16_t *hidden : {u"[None]", u"[Registration]", u"Cyan", u"Magenta", u"Yellow"})
        EXPECT_EQ(std::count(colors.begin(), colors.end(), std::u16string(hidden)), 0) << std::string(hidden, hidden + 5);
    EXPECT_EQ(std::count(colors.begin(), colors.end(), std::u16string(u"[Black]")), 1);
    // "Paper" selects the bracketed entry and keeps the swatch's own name.
    EXPECT_EQ(Text(palette->GetColor()), u"[Paper]");
    EXPECT_EQ(Text(palette->GetColorName()), u"Paper");
    palette->SelectColor(ZTWString(u"Black"));
    EXPECT_EQ(Text(palette->GetColor()), u"[Black]");
    EXPECT_EQ(Text(palette->GetColorName()), u"Black");
    // A name the document lacks takes the first swatch.
    palette->SelectColor(ZTWString(u"Spot red"));
    EXPECT_EQ(Text(palette->GetColor()), colors.front());
}

} // namespace pal_strike_test
