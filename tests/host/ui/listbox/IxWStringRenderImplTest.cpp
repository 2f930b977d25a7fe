// A list cell's text drawn by the string renderer: one line aligned and cut with an ellipsis in
// a draw pass, or lines wrapped at blanks with only the first one bold.
#include "host/ui/listbox/IxWStringRenderImpl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/custom/InCustomGraphicsPort.h"
#include "platform/hostsim/sdk/AGMGraphicsContextWith.h"
#include "tests/support/HostDriver.h"

namespace ix_wstring_render_impl_test {

// The interface font measures 6 units a character, 7 in bold, 12 high.
struct Case {
    const char16_t *text;
    int32_t left, top, width, height;
    int16_t horizontal, style, vertical;
    std::vector<std::string> ops;
};

class IxWStringRenderImplTest : public ::testing::Test {
protected:
    std::vector<std::string> Draw(const Case &c, int16_t wrap, bool inPass) {
        InCustomGraphicsPort port;
        port.m_port = &recording;
        if (inPass) {
            port.m_context = &context;
            port.m_parent = host.Session();
        }
        IxWStringRenderImpl renderer(ZTWString(c.text), c.horizontal, c.style, c.vertical, wrap);
        // Through the cell renderer's slot, as the list models hand it out.
        static_cast<ZTCellRenderer2 &>(renderer).Draw(c.left, c.top, c.width, c.height, port);
        std::vector<std::string> out;
        for (const auto &op : recording.TakeOps())
            out.push_back(op.ToString());
        return out;
    }

    testsupport::HostDriver host;
    hostsim::ui::RecordingPort recording;
    AGMGraphicsContextWith context{nullptr, nullptr, nullptr};
};

const std::string kRegular = "selectfont 0 10 \"Tahoma\"";
const std::string kBold = "selectfont 2 10 \"Tahoma\"";

TEST_F(IxWStringRenderImplTest, OneLineIsAlignedPlacedAndCutFromTheLeftEdge) {
    const Case cases[] = {
        {u"abcd", 10, 0, 100, 20, 0, 0, 3, {kRegular, "show 48 12 4 1 0 0 \"abcd\""}},
        {u"abcd", 10, 0, 100, 20, 2, 0, 1, {kRegular, "show 86 14 4 1 0 0 \"abcd\""}},
        {u"abcd", 10, 0, 100, 20, 1, 0, 2, {kRegular, "show 10 20 4 1 0 0 \"abcd\""}},
        {u"abcd", 10, 0, 100, 20, 3, 1, 0, {kBold, "show 46 12 4 1 0 0 \"abcd\"", kRegular}},
        // Too wide: cut, and drawn from the left edge whatever the alignment.
        {u"abcdefghij", 0, 0, 40, 20, 2, 0, 3, {kRegular, "show 0 12 6 1 0 0 \"abc...\""}},
        {u"abcdefghij", 0, 0, 40, 20, 3, 0, 3, {kRegular, "show 0 12 6 1 0 0 \"abc...\""}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Draw(c, 0, true), c.ops) << c.ops.back();
    // Outside a draw pass the text is not cut.
    EXPECT_EQ(Draw({u"abcdefghij", 0, 0, 40, 20, 2, 0, 3, {}}, 0, false),
              (std::vector<std::string>{kRegular, "show -20 12 10 1 0 0 \"abcdefghij\""}));
}

TEST_F(IxWStringRenderImplTest, WrappedLinesBreakAtBlanksAndOnlyTheFirstIsBold) {
    const Case cases[] = {
        // Alignment 0 is left when wrapped.
        {u"aaaa bbbb cccc dddd",
         0,
         0,
         100,
         100,
         0,
         0,
         1,
         {kRegular, "show 0 12 14 1 0 0 \"aaaa bbbb cccc\"", "show 0 24 5 1 0 0 \"dddd \""}},
        {u"aaaa bbbb cccc dddd",
         0,
         0,
         100,
         100,
         3,
         0,
         3,
         {kRegular, "show 8 12 14 1 0 0 \"aaaa bbbb cccc\"", "show 35 24 5 1 0 0 \"dddd \""}},
        // Other vertical values start a line further down.
        {u"aaaa bbbb cccc dddd",
         0,
         0,
         100,
         100,
         1,
         0,
         2,
         {kRegular, "show 0 24 14 1 0 0 \"aaaa bbbb cccc\"", "show 0 36 5 1 0 0 \"dddd \""}},
        // The bold first line is measured bold: 98 of 100.
        {u"aaaa bbbb cccc dddd",
         0,
         0,
         100,
         100,
         2,
         1,
         1,
         {kBold, "show 2 12 14 1 0 0 \"aaaa bbbb cccc\"", kRegular, "show 70 24 5 1 0 0 \"dddd \""}},
        // A word longer than the cell is a line of its own, cut.
        {u"abcdefghijkl mn",
         0,
         0,
         50,
         100,
         0,
         0,
         1,
         {kRegular, "show 0 12 8 1 0 0 \"abcde...\"", "show 0 24 3 1 0 0 \"mn \""}},
        // A line below the bottom is dropped, the earlier one stays.
        {u"aaaa bbbb cccc dddd", 0, 0, 100, 24, 0, 0, 1, {kRegular, "show 0 12 14 1 0 0 \"aaaa bbbb cccc\""}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Draw(c, 1, true), c.ops) << c.ops[1];
}

TEST_F(IxWStringRenderImplTest, NoPortOrNoTextDrawsNothing) {
    IxWStringRenderImpl empty(ZTWString(), 0, 1, 3, 1);
    InCustomGraphicsPort port;
    port.m_port = &recording;
    empty.Render(0, 0, 100, 20, &port);
    IxWStringRenderImpl text(ZTWString(u"abc"), 0, 0, 3, 0);
    text.Render(0, 0, 100, 20, nullptr);
    EXPECT_TRUE(recording.GetOps().empty());
}

} // namespace ix_wstring_render_impl_test
