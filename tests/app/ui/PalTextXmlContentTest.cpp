// The text-XML palette in the headless host with the whole start-up: the selected range of a
// story, or with a caret the story from its start, shown as the host's interchange XML; nothing
// read without a text selection or without a front document.
#include "app/core/ModVeskLayoutAppUIHost.h"
#include "app/ui/PalTextXmlContent.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxHostKind.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/window/IxPalleteUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "plugin/VeskStartup.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/ScopedSetting.h"

#include <gtest/gtest.h>

#include <string>

namespace pal_text_xml_content_test {

// The tool class and the selection tool are the same value, 0x1D010. SetActiveTool takes the class
// as its first argument and the tool to activate as its second, so the constants have to stay in
// these places even though two of them could be swapped unnoticed.
constexpr ClassID kToolKind = 0x1D010, kSelectionTool = 0x1D010, kTextTool = 0x1D303;

// Copies the text by its stated length, so the result stays valid and unchanged after a later
// ShowXml fills the field again. The first test relies on this when it compares the field with the
// text it kept before.
std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

class PalTextXmlContentTest : public ::testing::Test {
protected:
    // Declared as the first member, so VeskStartup runs before the dialog host and the setting are
    // built, and VeskShutdown runs after both are gone.
    struct Boot {
        Boot() { VeskStartup(); }
        ~Boot() { VeskShutdown(); }
    } boot;
    uidialoghost::AppDialogHost ui;
    // Built last and destroyed first, so the host kind is overridden only while the started
    // plug-in and the dialog host exist.
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
};

TEST_F(PalTextXmlContentTest, TheSelectedRangeOrTheWholeStoryAtACaretIsShownAsXml) {
    EXPECT_EQ(ModVeskLayoutAppUIPalettesSlot.Get().createTextXmlContent, &CreateTextXmlContentPalette)
        << "the application's palette step makes it";
    PalTextXmlContent palette(ui.app);
    ASSERT_NE(palette.GetImpl(), nullptr);
    // The controls have to exist before InitControls can set them up. This test registers no panel
    // and calls ShowXml directly.
    palette.GetImpl()->CreateControls();
    palette.GetImpl()->InitControls();

    // No document: nothing is read.
    EXPECT_EQ(palette.ShowXml(), 0);
    // ShowXml also returns 0 when it reads nothing, so only the field's text tells the two
    // outcomes apart.
    EXPECT_EQ(U(palette.GetXmlText()), u"");

    IDataBase *doc = ui.host.NewDocument("xml-text");
    ASSERT_NE(doc, nullptr);
    const UID frame = ui.host.TextFrame(doc, ui.host.LayerOf(doc, 0), PMRect(0, 0, 300, 100));
    const UID story = ui.host.StoryOf(doc, frame);
    ASSERT_TRUE(ui.host.SetStoryText(doc, story, u"Apples and pears"));
    // With a document and the text tool in place, the missing text selection is the only reason
    // left for reading nothing.
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);

    // No text selection: the field stays as it was.
    EXPECT_EQ(palette.ShowXml(), 0);
    EXPECT_EQ(U(palette.GetXmlText()), u"");

    // The end is exclusive: 0 to 6 covers the six letters of "Apples" and stops before the blank,
    // while "pears" begins at 11.
    hostsim::ui::SelectText(UIDRef(doc, story), 0, 6);
    ASSERT_EQ(palette.ShowXml(), 0);
    const std::u16string range = U(palette.GetXmlText());
    EXPECT_NE(range.find(u"aic:"), std::u16string::npos) << std::string(range.begin(), range.end());
    EXPECT_NE(range.find(u"Apples"), std::u16string::npos);
    EXPECT_EQ(range.find(u"pears"), std::u16string::npos) << "only the selected range";

    // Equal start and end make a caret. It stands in the middle of the story, at 8 inside "and",
    // so finding the full text shows that reading begins at the story's start and not at the
    // caret.
    hostsim::ui::SelectText(UIDRef(doc, story), 8, 8);
    ASSERT_EQ(palette.ShowXml(), 0);
    const std::u16string whole = U(palette.GetXmlText());
    EXPECT_NE(whole.find(u"Apples and pears"), std::u16string::npos) << std::string(whole.begin(), whole.end());

    // Under the selection tool the text is not read.
    hostsim::ui::SelectText(UIDRef(doc, story), 0, 6);
    // The range 0 to 6 is selected at this point, so a read would leave just "Apples" in the
    // field. Finding the whole story still there shows that the tool was checked first.
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kSelectionTool);
    ASSERT_EQ(palette.ShowXml(), 0);
    EXPECT_EQ(U(palette.GetXmlText()), whole);
}

// On the shown palette, sized within its limits, the button is offered only for one text frame of the front document
// under the text tool; the user's press shows the selected text's XML in the field.
TEST_F(PalTextXmlContentTest, TheButtonIsOfferedForOneTextFrameUnderTheTextToolAndItsPressShowsTheXml) {
    PalTextXmlContent palette(ui.app);
    ASSERT_NE(palette.GetImpl(), nullptr);
    palette.GetImpl()->CreateControls();
    palette.GetImpl()->InitControls();
    IxPaletteSetConfig set;
    ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
    ASSERT_NE(ui.host.Panel(PalTextXmlContent::kWindowId), nullptr) << ui.host.DumpPanels();
    ui.host.ShowPanel(PalTextXmlContent::kWindowId);
    IControlView *button =
        ui.host.PanelWidget(PalTextXmlContent::kWindowId, view_pal_text_xml_content::kNewFromDocument);
    ASSERT_NE(button, nullptr);
    // The user sizes the palette within its limits.
    IControlView *panel = ui.host.Panel(PalTextXmlContent::kWindowId);
    // The resize succeeds although the size asked for is too small: 100 x 50 is raised to the
    // lower limit of 207 x 112. In the same way 3000 x 1200 is cut to 2500 x 1000 below, and a
    // width of 400 lies between the limits and is kept.
    ASSERT_TRUE(ui.host.ResizePanel(PalTextXmlContent::kWindowId, 100, 50)) << "a palette that can be sized";
    EXPECT_EQ(panel->GetFrame().Width(), 207);
    EXPECT_EQ(panel->GetFrame().Height(), 112);
    ASSERT_TRUE(ui.host.ResizePanel(PalTextXmlContent::kWindowId, 3000, 1200));
    EXPECT_EQ(panel->GetFrame().Width(), 2500);
    EXPECT_EQ(panel->GetFrame().Height(), 1000);
    ASSERT_TRUE(ui.host.ResizePanel(PalTextXmlContent::kWindowId, 400, 300));
    EXPECT_EQ(panel->GetFrame().Width(), 400);

    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    // The state of the button is worked out in UpdateControls, so each change of tool, document or
    // selection is followed by a call before the button is looked at.
    palette.UpdateControls();
    EXPECT_FALSE(button->IsEnabled()) << "no front document";

    IDataBase *doc = ui.host.NewDocument("xml-button");
    ASSERT_NE(doc, nullptr);
    const UID layer = ui.host.LayerOf(doc, 0);
    const UID frame = ui.host.TextFrame(doc, layer, PMRect(0, 0, 300, 100));
    // Serves only to make a selection of two items; its story stays without text.
    const UID other = ui.host.TextFrame(doc, layer, PMRect(0, 200, 300, 300));
    ASSERT_TRUE(ui.host.SetStoryText(doc, ui.host.StoryOf(doc, frame), u"Fresh bread daily"));

    ASSERT_TRUE(ui.host.SelectItems(doc, {frame, other}));
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    palette.UpdateControls();
    EXPECT_FALSE(button->IsEnabled()) << "two page items";

    hostsim::ui::SelectText(UIDRef(doc, ui.host.StoryOf(doc, frame)), 0, 5);
    // The selected text would satisfy the button, so the tool alone keeps it off. Switching back
    // to the text tool below, with nothing else changed, turns it on.
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kSelectionTool);
    palette.UpdateControls();
    EXPECT_FALSE(button->IsEnabled()) << "the selection tool";

    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    palette.UpdateControls();
    ASSERT_TRUE(button->IsEnabled()) << "one text frame under the text tool";
    // The press goes through the panel's widget, which also proves that the button is connected to
    // the reading of the text. The range 0 to 5 is "Fresh".
    ASSERT_TRUE(ui.host.ClickInPanel(PalTextXmlContent::kWindowId, view_pal_text_xml_content::kNewFromDocument));
    const std::u16string xml = U(palette.GetXmlText());
    EXPECT_NE(xml.find(u"Fresh"), std::u16string::npos) << std::string(xml.begin(), xml.end());
    EXPECT_EQ(xml.find(u"bread"), std::u16string::npos) << "only the selected range";
}

} // namespace pal_text_xml_content_test
