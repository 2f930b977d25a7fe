// The placement order through the managers on a copy of the demo database: the numbers reach the
// element rows and the cached elements, a page element gets its fixed number, an element without
// an extent loses its number, and an unchanged number is not written.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTRealRect.h"
#include "managers/objects/Element.h"
#include "modules/sections/zereder/ElePlacementMgrElements.h"
#include "modules/sections/zereder/ElePlacementOrder.h"
#include "tests/managers/domain/ComponentAreaSession.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace ele_placement_mgr_elements_test {

using namespace componentareasession;

class ElePlacementMgrElementsTest : public ComponentAreaSession {
protected:
    // "number/version" of the stored element row of the base variant.
    std::string Stored(int32_t element) {
        return Text("SELECT proapns || '/' || provnrs FROM pro WHERE prokeyi = " + N(element) +
                    " AND prokavkeyi = " + N(kBase));
    }
    int32_t CachedNumber(int32_t element) {
        const Element *cached = elements->FindElement(proKeyObj(element, kBase), 0);
        return cached ? cached->GetData().proapns : -1;
    }
};

TEST_F(ElePlacementMgrElementsTest, TheNumbersReachTheElementRowsAndTheCache) {
    // Mixer is a page element; Toaster keeps its number 2 unchanged once it is numbered.
    Sql("UPDATE pro SET protyps = 2 WHERE prokeyi = " + N(kMixer));
    Sql("UPDATE pro SET proapns = 2 WHERE prokeyi = " + N(kToaster) + " AND prokavkeyi = " + N(kBase));
    for (int32_t element : {kKettle, kToaster, kMixer, kBlender})
        CacheElement(element, kBase);
    ZTKeyArr keys;
    for (int32_t element : {kKettle, kToaster, kMixer, kBlender})
        ASSERT_EQ(keys.Add(element), 0);
    const std::map<int32_t, ZTRealRect> extents = {{kKettle, {50, 100, 150, 200}}, {kToaster, {300, 100, 400, 150}}};
    ElePlacementMgrElements source(factory, kBase, keys, [&](int32_t element, ZTRealRect &extent) {
        auto it = extents.find(element);
        if (it != extents.end())
            extent = it->second;
        return 0;
    });
    ElePlacementOrder order(source, kBase, 3, 500, 25, 42);
    ASSERT_EQ(order.Run(), 0) << log.All();
    EXPECT_EQ(Stored(kKettle), "1/2");
    EXPECT_EQ(Stored(kToaster), "2/1") << "an unchanged number is not written";
    EXPECT_EQ(Stored(kMixer), "42/1") << "a page element keeps its version";
    EXPECT_EQ(Stored(kBlender), "0/2") << "no extent: the number goes";
    EXPECT_EQ(CachedNumber(kKettle), 1);
    EXPECT_EQ(CachedNumber(kMixer), 42);
    EXPECT_EQ(CachedNumber(kBlender), 0);
}

} // namespace ele_placement_mgr_elements_test
