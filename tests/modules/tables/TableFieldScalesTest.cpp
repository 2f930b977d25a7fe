// The fields of a text table line narrowed by a horizontal scale: a field with a minimum font
// scale takes the factor that keeps it inside its column, one that would need less than its
// minimum is not scaled, and every line starts afresh.
#include "modules/tables/TableFieldScales.h"
#include "tables/creator/TCTxtRow3.h"
#include "tables/data/_ScaleParamArr.h"
#include "tables/document/DocTabLine.h"
#include "tables/document/TDTxtRow3.h"
#include "tables/format/TabTxtFldFormat3.h"
#include "tables/format/TabTxtLineFormat3.h"

#include <gtest/gtest.h>

#include <vector>

namespace table_field_scales_test {

constexpr double kFrame = 300;
constexpr double kGap = 1;

// Three fields at the left indent and at left tab stops 100 and 200 of a 300 point frame.
struct Line {
    explicit Line(const std::vector<double> &widths) {
        const double starts[] = {0, 100, 200};
        for (double tab : {100.0, 200.0}) {
            IxTextTabulator stop;
            stop.position = tab;
            EXPECT_EQ(composed.AddTab(stop), 0);
        }
        for (int32_t c = 0; c < static_cast<int32_t>(widths.size()); ++c) {
            DocTabFld field;
            field.CharPos = c * 10;
            field.CharCount = 5;
            field.XPos = starts[c];
            field.Width = widths[c];
            EXPECT_EQ(composed.AddField(field), 0);
            TDTxtEle3 element;
            element.TabColumn = c;
            EXPECT_EQ(row.Fields.Add(element), 0);
            TCTxtFld3 made;
            made.FieldId = c + 1;
            made.LineId = 0;
            EXPECT_EQ(created.Fields.Add(made), 0);
        }
    }
    DocTabLine composed;
    TDTxtRow3 row;
    TCTxtRow3 created;
};

// Field 1 is never scaled, field 2 down to half, field 3 down to 0.9.
void AddFormats(TabTxtLineFormat3 &format) {
    const double minimums[] = {0, 0.5, 0.9};
    for (int32_t id = 1; id <= 3; ++id) {
        auto *field = new TabTxtFldFormat3;
        field->FieldId = id;
        field->LineId = 0;
        field->MinFontScale = minimums[id - 1];
        ASSERT_EQ(format.AddField(field), 0);
    }
}

TEST(TableFieldScalesTest, NarrowsTheFieldsThatDoNotFitDownToTheirMinimum) {
    TabTxtLineFormat3 format;
    AddFormats(format);
    _ScaleParamArr entries;

    Line wide({50, 149, 250});
    ASSERT_EQ(TableFieldScales::Compute(wide.created, wide.row, wide.composed, &format, kFrame, kGap, entries), 0);
    ASSERT_EQ(entries.GetCount(), 2) << "a field without a minimum gets no entry";
    EXPECT_EQ(TableFieldScales::Find(entries, 1), -1);
    const _ScaleParam &second = entries[TableFieldScales::Find(entries, 2)];
    EXPECT_EQ(second.Scalable, 1);
    EXPECT_NEAR(second.Factor, 99.0 / 149.0, 1e-9) << "the column's 100 points less the gap";
    const _ScaleParam &third = entries[TableFieldScales::Find(entries, 3)];
    EXPECT_EQ(third.Scalable, 0) << "it would need less than its minimum";
    EXPECT_NEAR(third.Factor, 99.0 / 250.0, 1e-9) << "up to the frame's edge";

    // The next line starts afresh: what fits is not scaled by the earlier line's factor.
    Line narrow({50, 60, 80});
    ASSERT_EQ(TableFieldScales::Compute(narrow.created, narrow.row, narrow.composed, &format, kFrame, kGap, entries),
              0);
    ASSERT_EQ(entries.GetCount(), 2);
    for (int32_t i = 0; i < entries.GetCount(); ++i) {
        EXPECT_EQ(entries[i].Scalable, 1);
        EXPECT_DOUBLE_EQ(entries[i].Factor, 1.0);
    }
}

TEST(TableFieldScalesTest, WithoutALineFormatNothingIsScaled) {
    Line wide({50, 149, 250});
    _ScaleParamArr entries;
    ASSERT_EQ(entries.Add(_ScaleParam{2, 1, 0.5}), 0);
    EXPECT_EQ(TableFieldScales::Compute(wide.created, wide.row, wide.composed, nullptr, kFrame, kGap, entries), 0);
    EXPECT_EQ(entries.GetCount(), 0);
}

} // namespace table_field_scales_test
