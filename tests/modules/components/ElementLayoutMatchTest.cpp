// Matching an element's components with the raster components of an element layout, on a copy
// of the demo database: the strawberries of the component placement project get categories and
// templates, and a layout of the flyer template has five raster components.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dvfData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "modules/compui/ModCompUI.h"
#include "modules/compui/Rkp2KomMap.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace element_layout_match_test {

constexpr int32_t kFile = 19100600, kVariant = 19100200, kElement = 19100800, kTemplate = 7700001;
constexpr int32_t kLayout = 19510001;
// The raster components: two of category 1 / template 10 at (0, 100) and (200, 0), two of
// category 2 / template 20 both at (0, 0), and one of a category no component has.
constexpr int32_t kA = 19510011, kB = 19510012, kC = 19510013, kD = 19510014, kE = 19510015;

class ElementLayoutMatchTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, "
            "rafbfls) VALUES (19510001, 7700001, 0, 'Strawberry layout', 1, 13107200, 13107200, 0, 0, 0)");
        const struct {
            int32_t key, category, tmpl, x, y, number;
        } cells[] = {{kA, 1, 10, 0, 100, 1}, {kB, 1, 10, 200, 0, 2}, {kC, 2, 20, 0, 0, 3},
                     {kD, 2, 20, 0, 0, 4},   {kE, 3, 30, 50, 50, 5}};
        for (const auto &c : cells)
            Sql("INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi, rkpordi, "
                "rkpbrei, rkphoei) VALUES (" +
                std::to_string(c.key) + ", 19510001, " + std::to_string(c.category) + ", " + std::to_string(c.tmpl) +
                ", " + std::to_string(c.number) + ", " + std::to_string(c.x * 65536) + ", " +
                std::to_string(c.y * 65536) + ", " + std::to_string(c.number) + ", 65536, 65536)");
        Sql("UPDATE pro SET prorafkeyi = 19510001 WHERE prokeyi = 19100800 AND prokavkeyi = 19100200");
        // The layout, the box and the story take category 1; the two copies category 2; the
        // teapot one of its own.
        Sql("UPDATE kom SET komrakkeyi = 1, komkypkeyi = 10 WHERE komkavkeyi = 19100200 AND komkeyi IN (19101001, "
            "19101003)");
        Sql("UPDATE kom SET komrakkeyi = 2, komkypkeyi = 20 WHERE komkavkeyi = 19100200 AND komkeyi IN (19101004, "
            "19101006)");
        Sql("UPDATE kom SET komrakkeyi = 9, komkypkeyi = 10 WHERE komkavkeyi = 19100200 AND komkeyi = 19101002");
        DocTemplate *docTemplate = nullptr;
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 0, nullptr, &docTemplate), 0)
            << log.All();
        ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kFile)), 0) << log.All();
    }
};

// Each component takes the first raster component of its category and template that no earlier
// component took, leaving an entry for every taken one it passed; the order lists the taken
// raster components by line from the top and, on a line, from the left, one at the very position
// of a listed one before it. A component of no raster component's kind and a raster component of
// no component's kind take no part.
TEST_F(ElementLayoutMatchTest, ComponentsTakeTheFreeRasterComponentsOfTheirKindInReadingOrder) {
    ModCompUI module(factory);
    Rkp2KomMapArr matches;
    ZTObjArr order;
    ASSERT_EQ(matches.Add(Rkp2KomMap()), 0);
    ASSERT_EQ(order.Add(rkpKeyObj(1)), 0);
    ASSERT_EQ(module.MapComponentsToRaster(proKeyObj(kElement, kVariant), rafKeyObj(kLayout), matches, order), 0)
        << log.All();
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (int32_t i = 0; i < matches.GetCount(); ++i) {
        const Rkp2KomMap &m = matches.GetAt(i);
        EXPECT_EQ(m.Overset, 0);
        EXPECT_EQ(m.Fitted, 0);
        EXPECT_EQ(m.Raster.rkprakkeyi, m.Component.komrakkeyi);
        pairs.emplace_back(m.Raster.rkpkeyi, m.Component.komkeyi);
    }
    // The components in the element's order.
    EXPECT_EQ(pairs, (std::vector<std::pair<int32_t, int32_t>>{{kA, 19101001},
                                                              {kA, 19101003},
                                                              {kB, 19101003},
                                                              {kC, 19101004},
                                                              {kC, 19101006},
                                                              {kD, 19101006}}));
    std::vector<int32_t> read;
    for (int32_t i = 0; i < order.GetCount(); ++i)
        read.push_back(static_cast<const rkpKeyObj &>(*order.GetAt(i)).rkpkeyi);
    EXPECT_EQ(read, (std::vector<int32_t>{kD, kC, kB, kA}));

    // A layout without raster components matches nothing and empties what the lists held.
    ASSERT_EQ(module.MapComponentsToRaster(proKeyObj(kElement, kVariant), rafKeyObj(19519999), matches, order), 0);
    EXPECT_EQ(matches.GetCount(), 0);
    EXPECT_EQ(order.GetCount(), 0);
}

} // namespace element_layout_match_test
