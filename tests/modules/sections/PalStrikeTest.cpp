// The strikes palette in the headless host: the value texts of its edits, its settings in the
// user's INI with a point as the decimal mark, and the colour popup filled from the front
// document's swatches without [None] and [Registration], the bracketed black and paper kept
// under their own names.
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTString.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/records/StrikeMark.h"
#include "app/contracts/LanguageContext.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxTableUtils.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "modules/sections/strike/CmdPutStrikeIntoDoc.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/window/IxPalleteUtils.h"
#include "modules/sections/strike/ModStrikeUI.h"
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
    // Whether the strike and remove buttons show after the palette updates them.
    std::vector<bool> StrikeButtonsShown() {
        palette->UpdateButtons();
        std::vector<bool> out;
        for (WidgetID id : {view_pal_strike::kImagebutton, view_pal_strike::kRemoveStrike}) {
            IControlView *button = ui.host.PanelWidget(P::kWindowId, id);
            out.push_back(button && button->IsVisible(0));
        }
        return out;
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
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> tools{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> selection{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxProcessCommandFn> process{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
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
    EXPECT_EQ(Shown(view_pal_strike::kShadeEdit), u"100%");
    EXPECT_EQ(Shown(view_pal_strike::kWidthEdit), u"1 pt");
    EXPECT_EQ(Shown(view_pal_strike::kOffsetTopEdit), u"0pt");
    EXPECT_EQ(palette->GetDirections().GetCount(), 3);

    palette->SelectDirection(4);
    palette->SetShade(0.25);
    palette->SetWidth(0.5);
    palette->SetOffsetAbove(2);
    palette->SetOffsetBelow(1.5);
    EXPECT_EQ(Shown(view_pal_strike::kShadeEdit), u"25%");
    EXPECT_EQ(Shown(view_pal_strike::kWidthEdit), u"0.5 pt");
    EXPECT_EQ(Shown(view_pal_strike::kOffsetTopEdit), u"2pt");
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
    ASSERT_TRUE(hostsim::user::Type(ui.host.Panel(P::kWindowId), view_pal_strike::kShadeEdit, u"150"));
    palette->OnControlEvent(view_pal_strike::kShadeEdit, 0);
    EXPECT_DOUBLE_EQ(palette->GetShade(), 1);
    palette->SetShade(palette->GetShade());
    EXPECT_EQ(Shown(view_pal_strike::kShadeEdit), u"100%");
    ASSERT_TRUE(hostsim::user::Type(ui.host.Panel(P::kWindowId), view_pal_strike::kWidthEdit, u"0.75"));
    palette->OnControlEvent(view_pal_strike::kWidthEdit, 0);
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

TEST_F(PalStrikeTest, TheButtonsFollowTheTextSelectionAndStrikeWithThePalettesValues) {
    static constexpr ClassID kToolKind = 0x1D010, kTextTool = 0x1D303;
    document = ui.host.NewDocument("Strikes");
    ASSERT_NE(document, nullptr);
    const UID frame = ui.host.TextFrame(document, ui.host.LayerOf(document), PMRect(0, 0, 300, 100));
    const UID storyUid = ui.host.StoryOf(document, frame);
    ASSERT_TRUE(ui.host.SetStoryText(document, storyUid, u"0123456789abcdefghij"));
    const IxUIDRef story = UIDRefToIxUIDRef(UIDRef(document, storyUid));
    const IxUIDRef doc = UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID()));
    ASSERT_EQ(palette->Refresh(), 0);
    const auto select = [&](int32_t start, int32_t end) {
        ASSERT_EQ(IxTextUtils::SetTextSelection(story, start, end), 0);
    };

    // Outside the text tool neither button, and a strike does nothing.
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, 0);
    ASSERT_NO_FATAL_FAILURE(select(2, 6));
    EXPECT_EQ(StrikeButtonsShown(), (std::vector<bool>{false, false}));
    EXPECT_EQ(palette->ApplyStrike(), 0);
    StrikeMark found;
    int32_t b = 0, e = 0;
    EXPECT_FALSE(IxMarkTextUtils::GetNextMark(story, 0, b, e, found) && e > b);

    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    // Switching the tool drops the selection, as on real hosts.
    ASSERT_NO_FATAL_FAILURE(select(2, 6));
    EXPECT_EQ(StrikeButtonsShown(), (std::vector<bool>{true, false}));
    // An insertion point outside every strike: neither.
    ASSERT_NO_FATAL_FAILURE(select(3, 3));
    EXPECT_EQ(StrikeButtonsShown(), (std::vector<bool>{false, false}));

    // The strike takes the palette's values, the bracketed paper stored as "Paper".
    palette->SelectColor(ZTWString(u"Paper"));
    palette->SelectDirection(4);
    palette->SetShade(0.5);
    palette->SetWidth(2);
    palette->SetOffsetAbove(1);
    ASSERT_NO_FATAL_FAILURE(select(2, 6));
    // Strike and Remove Strike each refresh the selection's document once.
    int32_t refreshes = 0;
    hostsim::HostViews::DocumentUtilityWatcher() = [&](IDataBase *db) { refreshes += db == document; };
    ASSERT_EQ(palette->ApplyStrike(), 0);
    EXPECT_EQ(refreshes, 1);
    ASSERT_TRUE(IxMarkTextUtils::GetNextMark(story, 0, b, e, found));
    EXPECT_EQ(std::vector<int32_t>({b, e}), std::vector<int32_t>({2, 6}));
    EXPECT_EQ(found.direction, 4);
    EXPECT_EQ(Text(found.color), u"Paper");
    EXPECT_DOUBLE_EQ(found.shade, 0.5);
    EXPECT_DOUBLE_EQ(found.width, 2);
    EXPECT_DOUBLE_EQ(found.offsetAbove, 1);

    // Inside the strike, also as an insertion point: Remove Strike only.
    ASSERT_NO_FATAL_FAILURE(select(4, 4));
    EXPECT_EQ(StrikeButtonsShown(), (std::vector<bool>{false, true}));

    // A selection starting in another strike takes that strike's values over.
    auto *other = new CmdPutStrikeIntoDoc;
    other->SetRange(story, 10, 5);
    other->SetMark(StrikeMark(3, ZTWString(u"Black"), 0.25, 0.5, 0, 2));
    ASSERT_EQ(IxCmdUtils::ProcessCommand(doc, other, 1), 0);
    ASSERT_NO_FATAL_FAILURE(select(11, 13));
    ASSERT_EQ(palette->UpdateFromSelection(), 0);
    EXPECT_EQ(palette->GetDirection(), 3);
    EXPECT_EQ(Text(palette->GetColor()), u"[Black]");
    EXPECT_EQ(Text(palette->GetColorName()), u"Black");
    EXPECT_DOUBLE_EQ(palette->GetShade(), 0.25);
    EXPECT_DOUBLE_EQ(palette->GetOffsetBelow(), 2);
    EXPECT_EQ(Shown(view_pal_strike::kShadeEdit), u"25%");
    EXPECT_EQ(StrikeButtonsShown(), (std::vector<bool>{false, true}));

    // Removing over a range that cuts into the first strike takes it out whole, the other stays.
    ASSERT_NO_FATAL_FAILURE(select(5, 8));
    ASSERT_EQ(palette->RemoveStrike(), 0);
    EXPECT_EQ(refreshes, 2);
    hostsim::HostViews::DocumentUtilityWatcher() = nullptr;
    ASSERT_TRUE(IxMarkTextUtils::GetNextMark(story, 0, b, e, found));
    EXPECT_EQ(std::vector<int32_t>({b, e}), std::vector<int32_t>({10, 15}));
    ASSERT_NO_FATAL_FAILURE(select(2, 6));
    EXPECT_EQ(StrikeButtonsShown(), (std::vector<bool>{true, false}));
}

// Selected table cells: Strike while no selected cell with text lies in a strike, each such cell
// then struck over its whole text; Remove Strike once one does; a selection of empty cells
// offers neither.
TEST_F(PalStrikeTest, TheButtonsFollowSelectedTableCellsAndStrikeEachCellWithText) {
    static constexpr ClassID kToolKind = 0x1D010, kTextTool = 0x1D303;
    document = ui.host.NewDocument("Strike cells");
    ASSERT_NE(document, nullptr);
    const UID frame = ui.host.TextFrame(document, ui.host.LayerOf(document), PMRect(0, 0, 300, 200));
    const UID storyUid = ui.host.StoryOf(document, frame);
    ASSERT_TRUE(ui.host.SetStoryText(document, storyUid, u"Prices "));
    hostsim::TableSpec spec;
    spec.rowHeights = {12, 12};
    spec.colWidths = {60, 60};
    spec.cellTexts = {u"ab", u"", u"cde", u""};
    const UID table = hostsim::HostTables::CreateTable(document, storyUid, 7, spec);
    ASSERT_NE(table, kInvalidUID);
    const IxUIDRef tableRef = UIDRefToIxUIDRef(UIDRef(document, table));
    ASSERT_EQ(palette->Refresh(), 0);
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    // The empty second column alone: nothing to strike.
    hostsim::ui::SelectTableCells(UIDRef(document, table), 0, 1, 2, 2);
    EXPECT_EQ(StrikeButtonsShown(), (std::vector<bool>{false, false}));
    // All four cells: the two with text are struck, each over its text.
    hostsim::ui::SelectTableCells(UIDRef(document, table), 0, 0, 2, 2);
    EXPECT_EQ(StrikeButtonsShown(), (std::vector<bool>{true, false}));
    // After all cells, the document of the cells' story is refreshed once.
    int32_t refreshes = 0;
    hostsim::HostViews::DocumentUtilityWatcher() = [&](IDataBase *db) { refreshes += db == document; };
    ASSERT_EQ(palette->ApplyStrike(), 0);
    hostsim::HostViews::DocumentUtilityWatcher() = nullptr;
    EXPECT_EQ(refreshes, 1);
    for (int32_t row = 0; row < 2; ++row) {
        IxUIDRef cell;
        int32_t first = 0, last = 0, length = 0;
        ASSERT_EQ(IxTableUtils::GetCellInfo(tableRef, row, 0, cell, first, last, length), 0);
        StrikeMark found;
        int32_t b = -1, e = -1;
        ASSERT_TRUE(IxMarkTextUtils::GetNextMark(cell, first, b, e, found)) << "row " << row;
        EXPECT_EQ(std::vector<int32_t>({b, e}), std::vector<int32_t>({first, first + length})) << "row " << row;
    }
    hostsim::ui::SelectTableCells(UIDRef(document, table), 0, 0, 2, 2);
    EXPECT_EQ(StrikeButtonsShown(), (std::vector<bool>{false, true}));
}

TEST_F(PalStrikeTest, TheModuleMakesThePaletteOutsideAutomationModeOnly) {
    ModStrikeUI automated;
    automated.SetApp(&ui.app);
    ZTDiscard(ui.app.SetAutomationMode(1), "the mode is read back");
    ASSERT_EQ(ui.app.GetAutomationMode(), 1);
    EXPECT_EQ(automated.Init(), 0);
    EXPECT_EQ(automated.CreatePalettes(), 0);
    EXPECT_EQ(automated.GetPalette(), nullptr);
    ZTDiscard(ui.app.SetAutomationMode(0), "the mode is read back");
    ASSERT_EQ(ui.app.GetAutomationMode(), 0);
    palette.reset();
    ModStrikeUI module;
    module.SetApp(&ui.app);
    ASSERT_EQ(module.Init(), 0);
    ASSERT_EQ(module.CreatePalettes(), 0);
    PalStrike *made = module.GetPalette();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetClassName(), ZTWString(u"PalStrike"));
    // Made once.
    ASSERT_EQ(module.CreatePalettes(), 0);
    EXPECT_EQ(module.GetPalette(), made);
    // The headless host's window manager does not delete its palettes; the test does, and the
    // module then no longer hands it out.
    delete made;
    EXPECT_EQ(module.GetPalette(), nullptr);
}

// The button bar comes from the palette configuration, and the two popups run from 5 right of
// the direction label to 5 before the palette's right edge, each keeping its top and height.
TEST_F(PalStrikeTest, TheLayoutStretchesBothPopupsFromTheDirectionLabelToTheRightEdge) {
    const auto frame = [this](WidgetID id) {
        const PMRect r = ui.host.PanelWidget(P::kWindowId, id)->GetFrame();
        return std::vector<double>{r.Left(), r.Top(), r.Right(), r.Bottom()};
    };
    const std::vector<double> label = frame(view_pal_strike::kDirectionLabel),
                              direction = frame(view_pal_strike::kDirectionPopup),
                              colour = frame(view_pal_strike::kColorPopup);
    IxPaletteConfig config;
    for (int32_t width : {400, 300}) {
        SCOPED_TRACE(width);
        palette->ApplyPaletteConfig(width, 200, config);
        EXPECT_EQ(frame(view_pal_strike::kDirectionPopup),
                  (std::vector<double>{label[2] + 5, direction[1], width - 5.0, direction[3]}));
        EXPECT_EQ(frame(view_pal_strike::kColorPopup),
                  (std::vector<double>{label[2] + 5, colour[1], width - 5.0, colour[3]}));
    }
}

// A user-interface language as the context switches it before it posts 1109: the first
// direction's name in English and German.
class TwoLanguageTexts : public ZTTextHandler {
public:
    TwoLanguageTexts() {
        ZTDiscard(SetLanguage(3), "the handler's own language");
        ZTSetApplicationTextHandler(this);
    }
    ~TwoLanguageTexts() override { ZTSetApplicationTextHandler(nullptr); }
    int32_t GetText(int32_t key, ZTWString &out) override {
        out = key != 0x606AE ? ZTWString() : GetLanguage() == 2 ? ZTWString(u"von links unten nach rechts oben")
                                                                 : ZTWString(u"bottom left to top right");
        return 0;
    }
};

// A new user-interface language (1109) refills the direction names in it, keeping the choice.
TEST_F(PalStrikeTest, ANewLanguageRefillsTheListsInIt) {
    TwoLanguageTexts texts;
    palette.reset();
    ModStrikeUI module;
    module.SetApp(&ui.app);
    ASSERT_EQ(module.Init(), 0);
    ASSERT_EQ(module.CreatePalettes(), 0);
    PalStrike *made = module.GetPalette();
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->GetImpl(), nullptr);
    made->GetImpl()->CreateControls();
    made->GetImpl()->InitControls();
    made->SelectDirection(3);
    EXPECT_EQ(std::u16string(made->GetDirections().GetTextAt(0)->GetText()), u"bottom left to top right");
    ZTDiscard(texts.SetLanguage(2), "the handler's own language");
    LanguageContext german;
    german.m_languageCode = 2;
    ASSERT_EQ(IxMsgUtils::SendDataMessage(1109, german, nullptr, ZTWString()), 0);
    EXPECT_EQ(std::u16string(made->GetDirections().GetTextAt(0)->GetText()), u"von links unten nach rechts oben");
    EXPECT_EQ(made->GetDirection(), 3);
    delete made;
}

} // namespace pal_strike_test
