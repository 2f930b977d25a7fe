// The scan for the asset-key info boxes in a host document: boxes grouped by the key of their
// image-key slug, the filter, frames without that slug left out, a second scan starting afresh
// and a failed walk leaving the table empty.
#include "modules/pictures/ImageKeyScaner.h"

#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/bldData.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/values/records/ImageKeySlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "modules/pictures/DocImageKey.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace image_key_scaner_host_test {

using storagetest::StorageHost;

// Info boxes of images 18, 17 and 17, a frame showing image 17 without an info box, and a
// text frame.
class ImageKeyScanerHostTest : public testing::Test {
protected:
    // Google Test skips the test body when an ASSERT in here fails, so the tests can rely on a
    // complete document.
    void SetUp() override {
        doc = host.driver.NewDocument("keys");
        ASSERT_NE(doc, nullptr);
        const UID layer = host.driver.LayerOf(doc);
        double top = 0;
        // The tests name the boxes by their place in this list: boxes[0] has key 18, boxes[1] and
        // boxes[2] have key 17.
        for (int32_t key : {18, 17, 17}) {
            const UID box = host.driver.TextFrame(doc, layer, PMRect(0, top, 80, top + 20));
            ImageKeySlug slug(key);
            ASSERT_EQ(InSlugUtils::WriteSlug(H(box), slug), 0);
            boxes.push_back(box);
            // The tops are 0, 30 and 60 for boxes 20 high, so no two of them overlap.
            top += 30;
        }
        image = host.driver.Frame(doc, layer, PMRect(100, 0, 150, 50));
        // Same key as two of the boxes, but in another kind of slug. A scan that looked at the key
        // alone would list this frame under 17 as well.
        IxBldSlug shown(17);
        ASSERT_EQ(InSlugUtils::WriteSlug(H(image), shown), 0);
        host.driver.TextFrame(doc, layer, PMRect(200, 0, 260, 24));
    }
    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    // Each key of the table with its boxes.
    std::map<int32_t, std::vector<UID>> Entries(ZTObjHashTable &table) const {
        // An ordered map makes the comparison independent of the hash table's own order. The order
        // of the boxes within a key still counts, as they are kept in a vector.
        std::map<int32_t, std::vector<UID>> out;
        ZTObject *key = nullptr;
        for (ZTObject *entry = table.FirstEntry(&key); entry; entry = table.NextEntry(&key)) {
            // This local hides the fixture's member of the same name, which is a UID.
            auto *image = dynamic_cast<DocImageKey *>(entry);
            // The ASSERT macros need a void function, so a wrong entry type is reported here and
            // the entry then skipped.
            EXPECT_NE(image, nullptr);
            if (!image)
                continue;
            // The key an entry is filed under has to agree with the key the entry itself holds.
            EXPECT_EQ(static_cast<bldKeyObj *>(key)->bldkeyi, image->GetImageKey());
            // The list is created even for an entry without boxes, so such an entry would show up
            // in the comparison.
            std::vector<UID> &list = out[image->GetImageKey()];
            for (int32_t i = 0; i < image->GetBoxes().GetCount(); ++i)
                list.push_back(IxUIDRefToUIDRef(*image->GetBoxes().GetAt(i)).GetUID());
        }
        return out;
    }

    // Declared before the slots and therefore destroyed after them.
    StorageHost host;
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    IDataBase *doc = nullptr;
    std::vector<UID> boxes;
    UID image = kInvalidUID;
};

TEST_F(ImageKeyScanerHostTest, InfoBoxesAreGroupedByTheirImageKeyAndTheFilterKeepsOne) {
    ZTObjHashTable table;
    // If the second run added to the first, key 17 would hold four boxes instead of two.
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(ScanImageKeyBoxes(Doc(), table), 0);
    const std::map<int32_t, std::vector<UID>> all = {{17, {boxes[1], boxes[2]}}, {18, {boxes[0]}}};
    EXPECT_EQ(Entries(table), all) << "a second scan starts afresh; the image frame is no info box";

    // The table still holds both keys from the scans above, so finding 17 alone also shows that
    // entry 18 was dropped.
    ImageKeyScaner only17(table, 17);
    ASSERT_EQ(IxBoxScaner::Scan(only17, Doc()), 0);
    EXPECT_EQ(Entries(table), (std::map<int32_t, std::vector<UID>>{{17, {boxes[1], boxes[2]}}}));
    ImageKeyScaner none(table, 99);
    // A filter that matches no box is no error: the scan returns 0 and leaves an empty table.
    ASSERT_EQ(IxBoxScaner::Scan(none, Doc()), 0);
    EXPECT_EQ(table.GetCount(), 0);
}

TEST_F(ImageKeyScanerHostTest, AFailedWalkLeavesTheTableEmptyAndAnEntryClonesWithItsBoxes) {
    ZTObjHashTable table;
    ASSERT_EQ(ScanImageKeyBoxes(Doc(), table), 0);
    // The table has to be filled first, otherwise the count of 0 at the end would prove nothing
    // about clearing.
    ASSERT_EQ(table.GetCount(), 2);
    auto *entry = dynamic_cast<DocImageKey *>(table.Find(bldKeyObj(17)));
    ASSERT_NE(entry, nullptr);
    // The unique_ptr owns the clone; the cast below only gives a typed view of it.
    std::unique_ptr<ZTObject> copy(entry->Clone());
    auto *clone = dynamic_cast<DocImageKey *>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetImageKey(), 17);
    EXPECT_EQ(clone->GetBoxes().GetCount(), 2);
    EXPECT_EQ(clone->GetClassId(), 9039);
    EXPECT_EQ(clone->Hash(), 17);

    // With this slot cleared the walk fails, and the two entries of the earlier scan must not
    // survive the error.
    walk.Clear();
    EXPECT_EQ(ScanImageKeyBoxes(Doc(), table), 0x70019);
    EXPECT_EQ(table.GetCount(), 0);
}

} // namespace image_key_scaner_host_test
