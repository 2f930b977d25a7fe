// Reading an element layout out of a document before the editor opens: the briefing question's
// facts, the components' templates and those kept by briefing kind, and a component's row measured
// from the layout.
#include "base/core/misc/ZTRealRect.h"
#include "datamodel/rkpData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/raster/commands/RasterElementRead.h"
#include "modules/raster/model/DocRasterCategory.h"
#include "tests/support/DemoSession.h"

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

// The demo's component templates: 8400100 (no variant) and 8400101 (variant 8400002) are not
// briefing, 8400102 (variant 8400003) is.
class RasterElementReadDemoTest : public demosession::EditorSession {};

TEST_F(RasterElementReadDemoTest, TheTemplateIsFoundThroughTheStoredComponentFirstAndElseByTheRecordedKey) {
    Sql("INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES "
        "(14799001, 14700201, 14700011, 8400100, 1, 0, 0), (14799002, 14700201, 14700011, 8400102, 2, 0, 0)");
    // Read-only, as a document's load takes them: the templates' document template and the raster one.
    for (const int32_t docTemplate : {8400010, 14700100})
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(docTemplate), 0, nullptr, nullptr), 0) << log.All();
    struct Case {
        int32_t component, templateKey, templateVariant, variantType;
        Briefing kind;
    };
    const Case cases[] = {
        {0, 8400102, 8400003, 0, Y},
        {0, 8400101, 8400002, 0, N},
        {0, 8400102, 0, 8400003, M},  // the recorded key is looked up as it stands
        {14799001, 0, 0, 8400002, N}, // not under the variant type: without it
        {14799002, 0, 0, 8400003, Y},
        {14799002, 0, 0, 8400002, M},
        {14799002, 8400101, 8400002, 8400003, Y}, // the stored component wins over the recorded key
        {14799999, 8400101, 8400002, 0, N},       // a raster component no longer stored
    };
    for (const Case &c : cases) {
        DocRasterCategory component;
        component.m_componentKey = rkpKeyObj(c.component);
        component.m_templateKey = kypKeyObj(c.templateKey, c.templateVariant);
        EXPECT_EQ(RasterElementRead::TemplateKind(factory, component, c.variantType, 0), c.kind)
            << c.component << " " << c.templateKey << " " << c.variantType;
    }
}

} // namespace raster_element_read_test
