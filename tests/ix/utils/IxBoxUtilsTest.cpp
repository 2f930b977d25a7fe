// The box facade hands aic text to the routines of the box's kind and their result back; a kind
// without routines answers that nothing was built.
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxBox.h"
#include "ix/utils/IxBoxAicRoutines.h"
#include "ix/utils/IxBoxUtils.h"
#include "tests/ix/objects/BoxDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ix_box_utils_test {

using testsupport::U;

// The routines of both kinds append here, so one comparison checks which routine ran, with which
// box, and in what order.
std::vector<std::string> g_calls;

// Each UTF-16 unit is cut down to one char, which is exact only for ASCII such as the one-letter
// texts used here.
std::string Narrow(const ZTWString &text) {
    const std::u16string wide = U(text);
    return std::string(wide.begin(), wide.end());
}

// The kind is a template parameter, so the lambdas can name it without capturing anything. Each
// entry holds both this kind and the lib type of the box received; the two differ if the facade
// picks the wrong set of routines.
template <int32_t Kind> IxBoxAicRoutines Recording() {
    IxBoxAicRoutines routines{};
    routines.storyFromAicText = [](const ZTWString &text, IxBox &box, int32_t wrap) {
        g_calls.push_back("story " + std::to_string(Kind) + " box " + std::to_string(box.GetLibType()) + " wrap " +
                          std::to_string(wrap) + " " + Narrow(text));
        // Kind 2 fails on purpose: 0x70035 coming out of the facade shows that the result of the
        // routine is handed back, not replaced by 0.
        return int32_t{Kind == 1 ? 0 : 0x70035};
    };
    routines.tableFromAicText = [](const ZTWString &text, IxBox &box) {
        g_calls.push_back("table " + std::to_string(Kind) + " box " + std::to_string(box.GetLibType()) + " " +
                          Narrow(text));
        return int32_t{0};
    };
    return routines;
}

TEST(IxBoxUtils, TextGoesToTheRoutinesOfTheBoxKind) {
    // The box doubles are in their slots before the two boxes are built, and because they are
    // declared first they are destroyed after them.
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> hostBoxes(IxBoxHostSlot, boxdouble::BoxFamily<1>);
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> xpressBoxes(IxBoxXPressSlot, boxdouble::BoxFamily<2>);
    testsupport::ScopedSlot<IxBoxAicRoutines> host(IxBoxAicHostSlot);
    testsupport::ScopedSlot<IxBoxAicRoutines> xpress(IxBoxAicXPressSlot);
    // Both kinds start without routines, so the first two calls must answer ERR_SUBSYS.
    host.Clear();
    xpress.Clear();
    IxBox hostBox(1);
    IxBox xpressBox(2);
    ASSERT_EQ(xpressBox.GetLibType(), 2);
    EXPECT_EQ(IxBoxUtils::StoryFromAicText(u"s", hostBox, 0), ZTErr::ERR_SUBSYS);
    EXPECT_EQ(IxBoxUtils::TableFromAicText(u"t", xpressBox), ZTErr::ERR_SUBSYS);

    g_calls.clear();
    host.Fill(Recording<1>);
    EXPECT_EQ(IxBoxUtils::StoryFromAicText(u"a", hostBox, 1), 0);
    // The other kind still has none.
    EXPECT_EQ(IxBoxUtils::StoryFromAicText(u"b", xpressBox, 0), ZTErr::ERR_SUBSYS);
    xpress.Fill(Recording<2>);
    EXPECT_EQ(IxBoxUtils::StoryFromAicText(u"c", xpressBox, 0), 0x70035);
    EXPECT_EQ(IxBoxUtils::TableFromAicText(u"d", xpressBox), 0);
    EXPECT_EQ(IxBoxUtils::TableFromAicText(u"e", hostBox), 0);
    // Five calls leave four entries, because the text "b" was refused while kind 2 had no
    // routines.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"story 1 box 1 wrap 1 a", "story 2 box 2 wrap 0 c", "table 2 box 2 d",
                                                 "table 1 box 1 e"}));
}

} // namespace ix_box_utils_test
