// Reading an element layout out of a document before the editor opens: the briefing question's
// facts, the components kept by briefing kind, and a component's row measured from the layout.
#include "base/core/misc/ZTRealRect.h"
#include "datamodel/rkpData.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/raster/commands/RasterElementRead.h"
#include "modules/raster/model/DocRasterCategory.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace raster_element_read_test {

using RasterElementRead::Briefing;
constexpr Briefing M = Briefing::Missing, N = Briefing::No, Y = Briefing::Yes;

TEST(RasterElementReadTest, TheFirstFoundTemplateSetsTheKindAndALaterOtherKindMixesThem) {
    struct Case {
        std::vector<Briefing> kinds;
        bool found, reference, mixed;
    };
    const Case cases[] = {
        {{}, false, false, false},      {{M, M}, false, false, false}, {{N, N}, true, false, false},
        {{M, Y, Y}, true, true, false}, {{Y, M, N}, true, true, true}, {{N, Y, N}, true, false, true},
    };
    for (const Case &c : cases) {
        const RasterElementRead::BriefingCheck check = RasterElementRead::CheckBriefing(c.kinds);
        EXPECT_EQ(check.found, c.found);
        EXPECT_EQ(check.reference, c.reference);
        EXPECT_EQ(check.mixed, c.mixed);
    }
}

TEST(RasterElementReadTest, OnlyTheReferenceKindStaysInOrderAndAMissingTemplateKeepsNothing) {
    std::vector<int32_t> kept;
    ASSERT_EQ(RasterElementRead::KeepBriefingKind({Y, N, Y, N}, true, kept), 0);
    EXPECT_EQ(kept, (std::vector<int32_t>{0, 2}));
    ASSERT_EQ(RasterElementRead::KeepBriefingKind({Y, N, Y, N}, false, kept), 0);
    EXPECT_EQ(kept, (std::vector<int32_t>{1, 3}));
    // Known before the filter ran: the missing template is an error whichever kind is kept.
    EXPECT_EQ(RasterElementRead::KeepBriefingKind({Y, M, Y}, true, kept), VESKNGERR_KYP_NOTFOUND);
    EXPECT_TRUE(kept.empty());
}

TEST(RasterElementReadTest, TheRowTakesTheScanWhereTheStoredComponentHasNoValueAndIsMeasuredFromTheLayout) {
    DocRasterCategory component;
    component.m_categoryKey = 7;
    component.m_templateValue = 31;
    component.m_zPosition = 4;
    const ZTRealRect layout(100.0, 50.0, 400.0, 300.0);   // left, top, right, bottom
    const ZTRealRect bounds(110.25, 80.0, 210.25, 130.5); // 100 wide, 50.5 high

    rkpData fresh;
    RasterElementRead::FillComponentRow(fresh, component, 2, bounds, layout);
    EXPECT_EQ(fresh.rkprakkeyi, 7);
    EXPECT_EQ(fresh.rkpkypkeyi, 31);
    EXPECT_EQ(fresh.rkpnums, 2);
    EXPECT_EQ(fresh.rkppoxi, int32_t(10.25 * 65536));
    EXPECT_EQ(fresh.rkppoyi, 30 * 65536);
    EXPECT_EQ(fresh.rkpbrei, 100 * 65536);
    EXPECT_EQ(fresh.rkphoei, int32_t(50.5 * 65536));
    EXPECT_EQ(fresh.rkpordi, 4);

    // A stored component keeps its own category, template value and other columns.
    rkpData stored;
    stored.rkpkeyi = 900;
    stored.rkprakkeyi = 3;
    stored.rkpkypkeyi = 12;
    stored.rkpflgi = 5;
    RasterElementRead::FillComponentRow(stored, component, 1, layout, layout);
    EXPECT_EQ(stored.rkpkeyi, 900);
    EXPECT_EQ(stored.rkprakkeyi, 3);
    EXPECT_EQ(stored.rkpkypkeyi, 12);
    EXPECT_EQ(stored.rkpflgi, 5);
    EXPECT_EQ(stored.rkppoxi, 0);
    EXPECT_EQ(stored.rkppoyi, 0);
    EXPECT_EQ(stored.rkpbrei, 300 * 65536);
    EXPECT_EQ(stored.rkphoei, 250 * 65536);
}

} // namespace raster_element_read_test
