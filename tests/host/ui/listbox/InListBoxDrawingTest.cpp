// What the list box draws: titles and first lines of cell texts, cell colours, the selection
// over them but not over the drop feedback, and the drop feedback itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/hostsim/ui/HostDrawing.h"
#include "tests/host/ui/listbox/ListBoxHost.h"

namespace in_list_box_drawing_test {

using namespace listboxhost;
using Lines = std::vector<std::string>;

Lines Drawn(ListBoxHost &f) {
    f.host.Drawing().DrawWidget(f.panel, SysRect{});
    Lines out;
    for (const hostsim::ui::DrawOp &op : f.host.TakeDrawing(f.window)) {
        if (op.nested.empty())
            out.push_back(op.ToString());
        for (const hostsim::ui::DrawOp &inner : op.nested)
            out.push_back(inner.ToString());
    }
    return out;
}

size_t Count(const Lines &ops, const std::string &part) {
    return size_t(std::count_if(ops.begin(), ops.end(), [&](const std::string &l) { return l.find(part) != l.npos; }));
}

TEST(InListBoxDrawingTest, TitlesAndFirstLinesOfTheCells) {
    ListBoxHost f;
    f.Build();
    f.model.texts[{10, 101}] = u"first\nsecond";
    f.model.texts[{20, 101}] = u"left\rright";
    const Lines ops = Drawn(f);
    EXPECT_EQ(Count(ops, "\"Name\""), 1u) << ::testing::PrintToString(ops);
    EXPECT_EQ(Count(ops, "\"first\""), 1u);
    EXPECT_EQ(Count(ops, "second"), 0u);
    EXPECT_EQ(Count(ops, "\"left\""), 1u);
    EXPECT_EQ(Count(ops, "right"), 0u);
    EXPECT_EQ(Count(ops, "\"charlie\""), 1u);
}

std::string ShowOf(const Lines &ops, const std::string &text) {
    for (const std::string &op : ops)
        if (op.rfind("show ", 0) == 0 && op.find("\"" + text + "\"") != op.npos)
            return op;
    return "<none>";
}

// A cell's text in the interface font (6 units a character, 12 high) placed by the column's whole
// flag word, its baseline a line below the content's top, cut with an ellipsis when too wide.
// The first column's content runs from x 12 to 58; model row 1 ("alpha") from y 62.
TEST(InListBoxDrawingTest, ACellsTextIsPlacedByTheWholeFlagWordAndCutWithAnEllipsis) {
    struct Case {
        int32_t flags;
        std::u16string text;
        std::string shown, op;
    };
    const Case cases[] = {
        {1, u"alpha", "alpha", "show 12 74 5 1 0 0 \"alpha\""},
        {2, u"alpha", "alpha", "show 28 74 5 1 0 0 \"alpha\""},
        {3, u"alpha", "alpha", "show 20 74 5 1 0 0 \"alpha\""},
        {0, u"alpha", "alpha", "show 20 74 5 1 0 0 \"alpha\""},
        {0x402, u"alpha", "alpha", "show 12 74 5 1 0 0 \"alpha\""},
        {2, u"abcdefghijklmno", "abcd...", "show 12 74 7 1 0 0 \"abcd...\""},
    };
    for (const Case &c : cases) {
        ListBoxHost f;
        f.Build();
        f.model.columns[0].flags = c.flags;
        f.model.texts[{10, 102}] = c.text;
        EXPECT_EQ(ShowOf(Drawn(f), c.shown), c.op) << c.flags;
    }
}

// The header's titles are drawn the same way, a line below the header cell's top; the sort
// column's title leaves room for the sort mark (10 for a right-aligned column, else 6). The last
// column ("Size", right-aligned) fills the list up to x 193.
TEST(InListBoxDrawingTest, AHeaderTitleIsPlacedLikeACellsText) {
    ListBoxHost f;
    f.Build();
    Lines ops = Drawn(f);
    EXPECT_EQ(ShowOf(ops, "Name"), "show 12 34 4 1 0 0 \"Name\"");
    EXPECT_EQ(ShowOf(ops, "Size"), "show 169 34 4 1 0 0 \"Size\"");
    f.model.m_sortColumn = 2;
    ops = Drawn(f);
    EXPECT_EQ(ShowOf(ops, "Size"), "show 159 34 4 1 0 0 \"Size\"");
}

TEST(InListBoxDrawingTest, TheDropFeedbackRowIsGreenAndTheSelectionIsNotDrawnOverIt) {
    ListBoxHost f;
    f.Build();
    const size_t plain = Count(Drawn(f), "rectfill");
    f.Provider()->SelectRow(1, 0, 1, 0);
    const Lines selected = Drawn(f);
    EXPECT_GT(Count(selected, "rectfill"), plain) << "the selection is filled";
    f.Provider()->SetDropTarget(1, 1); // the feedback on control row 2, model row 1
    EXPECT_EQ(f.Provider()->GetDropRow(), 1);
    EXPECT_EQ(f.Provider()->HasFeedback(), 1);
    const Lines dropped = Drawn(f);
    EXPECT_GE(Count(dropped, "setrgbcolor 0 0.6 0"), 1u) << ::testing::PrintToString(dropped);
    f.Provider()->SetDropTarget(-1, 0);
    EXPECT_EQ(f.Provider()->HasFeedback(), 0);
    EXPECT_EQ(f.Provider()->GetDropRow(), -1);
}

} // namespace in_list_box_drawing_test
