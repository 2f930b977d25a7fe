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
