// The free width of a text table's frame spread over its flexible fields: where the tab stops
// right of each flexible field move, and by how much, for each alignment of its tab stop.
#include "ix/objects/IxTextTabArr.h"
#include "modules/tables/TableTabSpread.h"
#include "tables/creator/TCTxtRow3.h"
#include "tables/document/TDTxtRow3.h"
#include "tables/document/TabAdjustArr.h"
#include "tables/format/TabTxtFldFormat3.h"
#include "tables/format/TabTxtLineFormat3.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace table_tab_spread_test {

// Describes a table line as plain data and compares the resulting moves as pairs of position and
// shift. Spread builds the three inputs Compute works on: the row with its tab stops, the created
// line with the field ids, and the format that says which fields are flexible. Distances add up
// from the left edge to positions, and the free width is divided equally among the flexible
// fields.
struct Tab {
    double distance;
    uint16_t alignment;
};

// One field of the line: its id, whether its format is flexible, and the tab stops behind it.
struct Field {
    int32_t id;
    bool flexible;
    std::vector<Tab> tabs;
};

// The position member receives a distance from the preceding tab stop, not a place in the frame;
// the expected positions are sums of these distances.
IxTextTabulator MakeTab(const Tab &tab) {
    IxTextTabulator made;
    made.position = tab.distance;
    made.alignment = tab.alignment;
    return made;
}

std::vector<std::pair<double, double>> Spread(double freeWidth, const std::vector<Tab> &leading,
                                              const std::vector<Field> &fields, int32_t *rc = nullptr) {
    TDTxtRow3 row;
    TCTxtRow3 line;
    TabTxtLineFormat3 format;
    for (const Tab &tab : leading)
        EXPECT_EQ(row.LeadingTabs.Add(MakeTab(tab)), 0);
    // Row and created line are filled in the same order, so a field has the same index in both.
    // Its format carries the same field id and line id 0, which is how the two can be matched.
    for (const Field &field : fields) {
        TDTxtEle3 element;
        for (const Tab &tab : field.tabs)
            EXPECT_EQ(element.SepTabs.Add(MakeTab(tab)), 0);
        EXPECT_EQ(row.Fields.Add(element), 0);
        TCTxtFld3 created;
        created.FieldId = field.id;
        created.LineId = 0;
        EXPECT_EQ(line.Fields.Add(created), 0);
        auto *fieldFormat = new TabTxtFldFormat3;
        fieldFormat->FieldId = field.id;
        fieldFormat->LineId = 0;
        fieldFormat->FlexibleWidth = field.flexible ? 1 : 0;
        EXPECT_EQ(format.AddField(fieldFormat), 0);
    }
    TabAdjustArr shifts;
    // The result is kept apart from the shifts, so a caller that passes rc can check both; the
    // others get only the pairs.
    const int32_t result = TableTabSpread::Compute(freeWidth, row, line, &format, shifts);
    if (rc)
        *rc = result;
    std::vector<std::pair<double, double>> out;
    for (int32_t i = 0; i < shifts.GetCount(); ++i)
        out.emplace_back(shifts[i].Position, shifts[i].Shift);
    return out;
}

using Shifts = std::vector<std::pair<double, double>>;
constexpr uint16_t L = 0, C = 1, R = 2, D = 3;

TEST(TableTabSpreadTest, SpreadsTheFreeWidthByTheAlignmentOfTheFlexibleFieldsTabStop) {
    struct Case {
        std::string name;
        double freeWidth;
        std::vector<Tab> leading;
        std::vector<Field> fields;
        Shifts expected;
    };
    // In the second case two flexible fields get 30 each. Field 2 starts at the left stop at 100,
    // and the next stop is at 180, so the move is recorded at 140. Field 3 starts at the centred
    // stop at 180 and splits its 30: 15 at 140, before it, and 15 at 205, halfway to the stop at
    // 230. In the third case the right stop lies at 20 + 100, and the move is recorded at 120
    // itself.
    const std::vector<Case> cases = {
        {"left: after the field, halfway to the next tab stop",
         60,
         {},
         {{1, false, {{100, L}}}, {2, true, {{80, L}}}, {3, false, {}}},
         {{140, 60}}},
        {"two flexible fields share it, a centred one splits its share",
         60,
         {},
         {{1, false, {{100, L}}}, {2, true, {{80, C}}}, {3, true, {{50, R}}}, {4, false, {}}},
         {{140, 30}, {140, 15}, {205, 15}}},
        {"right and on-character: before the field",
         40,
         {{20, L}},
         {{1, false, {{100, R}}}, {2, true, {{30, D}}}, {3, false, {}}},
         {{120, 40}}},
        {"leading tab stops count into the positions",
         10,
         {{25, L}, {25, L}},
         {{1, true, {{70, L}}}, {2, false, {}}},
         {{85, 10}}},
        {"a left tab stop with none after it moves nothing", 60, {}, {{1, false, {{100, L}}}, {2, true, {}}}, {}},
        {"no flexible field", 60, {}, {{1, false, {{100, L}}}, {2, false, {{80, L}}}}, {}},
        {"no free width", 0, {}, {{1, false, {{100, L}}}, {2, true, {{80, L}}}}, {}},
        {"a frame too narrow", -5, {}, {{1, false, {{100, L}}}, {2, true, {{80, L}}}}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at -1 so that the 0 expected below can only come from Compute.
        int32_t rc = -1;
        // The pairs are compared exactly, which works because the inputs give whole numbers such
        // as 30, 15 and 205, with no rounding.
        EXPECT_EQ(Spread(c.freeWidth, c.leading, c.fields, &rc), c.expected);
        EXPECT_EQ(rc, 0);
    }
}

TEST(TableTabSpreadTest, WithoutAFormatNothingMoves) {
    TDTxtRow3 row;
    TCTxtRow3 line;
    TabAdjustArr shifts;
    // Puts an entry in beforehand; Compute has to empty the list even when it has no format to
    // work with.
    ASSERT_EQ(shifts.Add(TabAdjust{1, 2}), 0);
    EXPECT_EQ(TableTabSpread::Compute(50, row, line, nullptr, shifts), 0);
    EXPECT_EQ(shifts.GetCount(), 0) << "an earlier table's shifts do not stay";
}

} // namespace table_tab_spread_test
