/*
 * Checks how MobileExporter::InsertOverlayLink turns an element, a place and a size into a stored
 * overlay link. A recording double replaces the registered links manager, so the exporter's
 * look-up of names and its insertions land in vectors that the test reads afterwards. The double
 * feeds inserted names back into later look-ups, which is how the second insertion meets the name
 * of the first.
 */
#include "modules/mobile/export/MobileExporter.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTRealPoint.h"
#include "datamodel/lovData.h"
#include "datamodel/proData.h"
#include "managers/impl/IMultyMediaLinkMgr.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace mobileoverlaylinktest {

// The links manager as far as the export's insertion asks it: the names the element's overlay
// links have, and the rows inserted.
class RecordingLinks : public domaindoubles::Double<IMultyMediaLinkMgr> {
public:
    using Double::Double;
    int32_t ListOverlayLinkNames(const proKeyObj &element, LBArray2 &out) override {
        // Recorded before the list is filled, so a look-up counts even if it goes on to fail.
        asked.push_back(element.prokeyi);
        out.Clear();
        for (size_t i = 0; i < names.size(); ++i)
            if (const int32_t rc = out.Add(testsupport::W(names[i]), static_cast<int32_t>(i + 1)); rc != 0)
                return rc;
        // The list is filled even when an error is set, so the caller has to go by the code and
        // not by an empty list.
        return namesError;
    }
    int32_t CreateOverlayLink(const lovData &row, lovKeyObj *key) override {
        rows.push_back(row);
        // Without this the second insertion would see the same names as the first and take "_1"
        // again.
        names.push_back(testsupport::Narrow(row.lovbezc));
        // Counted after the push, so the first key is 901.
        if (key)
            key->lovkeyi = 900 + static_cast<int32_t>(rows.size());
        return 0;
    }
    std::vector<std::string> names{"Video", "Element overlay"};
    std::vector<int32_t> asked;
    std::vector<lovData> rows;
    int32_t namesError = 0;
};

using MobileOverlayLinkTest = demosession::EditorSession;

TEST_F(MobileOverlayLinkTest, ElementOverlaysAreNamedUniquelyAndKeptInFixedPoint) {
    testsupport::GlobalTextApp app(factory);
    auto *links = new RecordingLinks(ObjectModel()); // the registry owns it
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IMultyMediaLinkMgr::kInterfaceId, links), 0);
    MobileExporter exporter(&app);
    const proKeyObj kayak(7800200, 7800100);
    lovKeyObj first, second;
    ASSERT_EQ(exporter.InsertOverlayLink(kayak, ZTRealPoint(10.5, 20), 100, 50.25, 1, first), 0) << log.All();
    ASSERT_EQ(exporter.InsertOverlayLink(kayak, ZTRealPoint(0, 0), 30, 30, 0, second), 0) << log.All();
    EXPECT_EQ(first.lovkeyi, 901);
    EXPECT_EQ(second.lovkeyi, 902);
    ASSERT_EQ(links->rows.size(), 2u);
    const lovData &row = links->rows[0];
    // Places and sizes are held times 65536: 10.5 gives 688128, 20 gives 1310720, 100 gives
    // 6553600 and 50.25 gives 3293184.
    EXPECT_EQ(std::to_string(row.lovkeyi) + " " + std::to_string(row.lovprokeyi) + " " +
                  std::to_string(row.lovkavkeyi) + " " + std::to_string(row.lovkomkeyi) + " " +
                  std::to_string(row.lovtyps) + " " + std::to_string(row.lovobjkeyi) + " " +
                  testsupport::Narrow(row.lovbezc) + " " + std::to_string(row.lovsnrs) + " " +
                  std::to_string(row.lovpoxi) + " " + std::to_string(row.lovpoyi) + " " + std::to_string(row.lovwidi) +
                  " " + std::to_string(row.lovheii),
              "0 7800200 7800100 0 170 7800200 Element overlay_1 1 688128 1310720 6553600 3293184");
    EXPECT_EQ(testsupport::Narrow(links->rows[1].lovbezc), "Element overlay_2");

    // No element or no extent: nothing is asked or inserted, and the key is cleared.
    for (const auto &[element, width, height] :
         {std::tuple{proKeyObj(0, 7800100), 10.0, 10.0}, std::tuple{kayak, 0.0, 10.0}, std::tuple{kayak, 10.0, -1.0}}) {
        // Starts at 901, so the 0 expected below shows that the call itself cleared the key.
        lovKeyObj key = first;
        EXPECT_EQ(exporter.InsertOverlayLink(element, ZTRealPoint(1, 1), width, height, 0, key), 0);
        EXPECT_EQ(key.lovkeyi, 0);
    }
    // Still the two look-ups of the successful insertions: element and extent are checked before
    // the manager is asked.
    EXPECT_EQ(links->asked.size(), 2u);
    EXPECT_EQ(links->rows.size(), 2u);
    // A failing look-up of the names inserts nothing.
    links->namesError = 0xE0051;
    lovKeyObj refused;
    EXPECT_EQ(exporter.InsertOverlayLink(kayak, ZTRealPoint(0, 0), 5, 5, 0, refused), 0xE0051);
    EXPECT_EQ(links->rows.size(), 2u);
}

} // namespace mobileoverlaylinktest
