// Layout tools on the headless host through the framework's calls: the kinds of the active tool
// and switching to the selection tool (kind 1) or the text tool (kind 2).
#include <gtest/gtest.h>

#include "host/core/InLayoutFacadeRoutines.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxLayoutUtils.h"
#include "platform/hostsim/ui/HostTextSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

namespace in_layout_utils_tools_test {

// The tool box and the selection tool share the number 0x1D010. The calls take them as separate
// arguments, so one is a tool box type and the other a tool class.
constexpr ClassID kToolBox = 0x1D010;
constexpr ClassID kSelectionTool = 0x1D010;
constexpr ClassID kTextTool = 0x1D303;
constexpr ClassID kFrameTool = 0x901;

// One instance is one running host with the layout routines in place. The helpers are static and
// go to the HostTools singleton, so a test has to keep a Tools alive around them. Pick sets the
// tool directly, without the SwitchTool call under test.
struct Tools {
    Tools() { (void)driver.Host(); } // the session and its tool manager
    static hostsim::ui::HostTools &host() { return hostsim::ui::HostTools::Get(); }
    static void Pick(ClassID tool) { (void)host().SetActiveTool(kToolBox, tool); }
    static ClassID Active() { return host().GetActiveTool(kToolBox); }

    testsupport::HostDriver driver;
    // Declared after the driver, so it is filled once the driver exists and released before the
    // driver goes away.
    testsupport::ScopedSlot<IxLayoutFacadeHost> slot{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
};

TEST(InLayoutUtilsToolsTest, SwitchToolMakesTheWantedKindActiveAndAnswersTheKindsBefore) {
    Tools t;
    // The wanted value is a set of bits: 1 for selection, 2 for text, 3 for either. With 3 the
    // selection tool is picked even when the text tool is active: {kTextTool, 3} answers 2 and
    // ends at kSelectionTool. With 0 the active tool stays.
    struct Case {
        ClassID active;
        int16_t wanted;
        int16_t prior;
        ClassID after;
    } cases[] = {
        {kSelectionTool, 1, 1, kSelectionTool}, {kSelectionTool, 2, 1, kTextTool}, {kTextTool, 1, 2, kSelectionTool},
        {kTextTool, 2, 2, kTextTool},           {kFrameTool, 2, 0, kTextTool},     {kFrameTool, 3, 0, kSelectionTool},
        {kFrameTool, 0, 0, kFrameTool},         {kTextTool, 3, 2, kSelectionTool},
    };
    for (const Case &c : cases) {
        Tools::Pick(c.active);
        // Asked before the switch, since SwitchTool has to answer these same kinds after it has
        // already changed the tool.
        EXPECT_EQ(IxLayoutUtils::GetActiveToolKinds(), c.prior) << c.active;
        EXPECT_EQ(IxLayoutUtils::SwitchTool(c.wanted), c.prior) << c.active << " " << c.wanted;
        EXPECT_EQ(Tools::Active(), c.after) << c.active << " " << c.wanted;
        // The frame tool remains active only in the row that wants 0, so each row with a non-zero
        // wanted value expects 1 here.
        EXPECT_EQ(IxLayoutUtils::IsToolActive(c.wanted), c.wanted != 0 && c.after != kFrameTool ? 1 : 0);
    }
}

// Tools a plug-in registered under the selection or the text tool in the tool box.
constexpr ClassID kUnderSelection = 0xAD5F1;
constexpr ClassID kUnderText = 0xAD5F2;
constexpr ClassID kUnderFrame = 0xAD5F3;

// The parent is what gives the new tool its kind; the entry's type puts it in the same tool box
// that Pick and Active use.
void RegisterUnder(ClassID tool, ClassID parent) {
    hostsim::ui::ToolBoxEntry entry;
    entry.cls = tool;
    entry.type = kToolBox;
    entry.parent = parent;
    Tools::host().AddToToolBox(entry);
}

TEST(InLayoutUtilsToolsTest, AToolRegisteredUnderASelectionOrTextToolIsOfItsKind) {
    Tools t;
    RegisterUnder(kUnderSelection, kSelectionTool);
    RegisterUnder(kUnderText, kTextTool);
    RegisterUnder(kUnderFrame, kFrameTool);
    // A tool whose parent has the wanted kind is kept and not replaced by that parent:
    // {kUnderSelection, 1} stays at kUnderSelection, while {kUnderText, 1} moves to
    // kSelectionTool. A tool under the frame tool has kinds 0.
    struct Case {
        ClassID active;
        int16_t wanted;
        int16_t kinds;
        ClassID after;
    } cases[] = {
        {kUnderSelection, 1, 1, kUnderSelection}, {kUnderSelection, 2, 1, kTextTool},  {kUnderText, 2, 2, kUnderText},
        {kUnderText, 1, 2, kSelectionTool},       {kUnderFrame, 1, 0, kSelectionTool}, {kUnderFrame, 0, 0, kUnderFrame},
    };
    for (const Case &c : cases) {
        Tools::Pick(c.active);
        EXPECT_EQ(IxLayoutUtils::GetActiveToolKinds(), c.kinds) << c.active;
        // The answer is 1 or 0, not the matching bits: kUnderText has kinds 2 and still gives 1.
        EXPECT_EQ(IxLayoutUtils::IsToolActive(3), c.kinds != 0 ? 1 : 0) << c.active;
        EXPECT_EQ(IxLayoutUtils::SwitchTool(c.wanted), c.kinds) << c.active << " " << c.wanted;
        EXPECT_EQ(Tools::Active(), c.after) << c.active << " " << c.wanted;
    }
}

TEST(InLayoutUtilsToolsTest, TheSelectionIsPreparedOnlyWhenTheTextToolTakesOver) {
    Tools t;
    // Asking for text while the text tool is active prepares nothing, and neither does 3 from the
    // frame tool, because that ends at the selection tool.
    struct Case {
        ClassID active;
        int16_t wanted;
        int32_t prepared;
    } cases[] = {
        {kSelectionTool, 2, 1}, {kFrameTool, 2, 1}, {kTextTool, 2, 0}, {kFrameTool, 3, 0}, {kSelectionTool, 1, 0},
    };
    for (const Case &c : cases) {
        Tools::Pick(c.active);
        // The count runs on across the cases, so it is read after Pick and only the difference
        // made by SwitchTool is compared.
        const int32_t before = hostsim::ui::ContextPrepareCount();
        (void)IxLayoutUtils::SwitchTool(c.wanted);
        EXPECT_EQ(hostsim::ui::ContextPrepareCount() - before, c.prepared) << c.active << " " << c.wanted;
    }
}

TEST(InLayoutUtilsToolsTest, SwitchToolUnlessPicksTheTextToolOnlyForAZeroFlag) {
    Tools t;
    // Any non-zero flag counts as set, -1 included: the frame tool stays active there.
    struct Case {
        ClassID active;
        int32_t flag;
        ClassID after;
    } cases[] = {
        {kSelectionTool, 0, kTextTool},      {kFrameTool, 0, kTextTool},   {kTextTool, 0, kTextTool},
        {kSelectionTool, 1, kSelectionTool}, {kFrameTool, -1, kFrameTool},
    };
    for (const Case &c : cases) {
        Tools::Pick(c.active);
        IxLayoutUtils::SwitchToolUnless(c.flag);
        EXPECT_EQ(Tools::Active(), c.after) << c.active << " " << c.flag;
    }
}

TEST(InLayoutUtilsToolsTest, WithoutAnActiveToolOrWithoutTheHostNothingChanges) {
    {
        // This block ends the first host before the second is built. Nothing has been picked here,
        // so there is no active tool to switch from.
        Tools t;
        ASSERT_EQ(Tools::Active(), kInvalidClass);
        EXPECT_EQ(IxLayoutUtils::SwitchTool(2), 0);
        IxLayoutUtils::SwitchToolUnless(0);
        EXPECT_EQ(Tools::Active(), kInvalidClass);
    }
    Tools t;
    Tools::Pick(kFrameTool);
    // Leaves the slot empty over the one in t. Being declared later, it is destroyed first, while
    // t's own slot object still exists.
    testsupport::ScopedSlot<IxLayoutFacadeHost> none(IxLayoutFacadeSlot);
    EXPECT_EQ(IxLayoutUtils::SwitchTool(1), 0);
    IxLayoutUtils::SwitchToolUnless(0);
    EXPECT_EQ(IxLayoutUtils::IsToolActive(3), 0);
    EXPECT_EQ(Tools::Active(), kFrameTool);
}

} // namespace in_layout_utils_tools_test
