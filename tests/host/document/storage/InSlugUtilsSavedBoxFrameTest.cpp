// Saved box frames dropped from a whole document, directly and through the framework's call.
#include <gtest/gtest.h>

#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "ix/storage/IxSavedBoxFrameSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxStorageType.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ScopedSlot.h"

namespace in_slug_utils_saved_box_frame_test {

using namespace storagetest;

// One frame on the layer with a saved record and a record of another type, one with none, and one
// saved frame inside a group, so a removal has to reach into groups and leave other types alone.
class InSlugUtilsSavedBoxFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = host.driver.NewDocument("Saved frames");
        ASSERT_NE(doc, nullptr);
        const UID layer = host.driver.LayerOf(doc);
        loose = host.driver.Frame(doc, layer, PMRect(0, 0, 50, 50));
        plain = host.driver.Frame(doc, layer, PMRect(0, 60, 50, 110));
        member = host.driver.Frame(doc, layer, PMRect(60, 0, 110, 50));
        const UID other = host.driver.Frame(doc, layer, PMRect(120, 0, 170, 50));
        ASSERT_NE(host.driver.Group(doc, {member, other}), kInvalidUID);
        // A saved frame's record is found by its type alone; any content will do.
        for (UID on : {loose, member}) {
            KeySlug saved(IxStorageType::SavedBoxFrameSlug, 77);
            ASSERT_EQ(InSlugUtils::WriteSlug(Handle(on), saved), 0);
        }
        KeySlug kept(902, 5);
        ASSERT_EQ(InSlugUtils::WriteSlug(Handle(loose), kept), 0);
    }
    IxUIDRef Handle(UID uid) const { return StorageHost::Handle(doc, uid); }
    bool HasSaved(UID uid) const {
        return InSlugUtils::FindSlugIndex(Handle(uid), IxStorageType::SavedBoxFrameSlug) >= 0;
    }

    StorageHost host;
    IDataBase *doc = nullptr;
    UID loose = kInvalidUID, plain = kInvalidUID, member = kInvalidUID;
};

TEST_F(InSlugUtilsSavedBoxFrameTest, EverySavedFrameGoesGroupMembersTooAndOtherRecordsStay) {
    // Without these checks the missing records below could mean that they had never been written.
    ASSERT_TRUE(HasSaved(loose));
    ASSERT_TRUE(HasSaved(member));
    // IxSlugUtils reaches the host's routines through this slot; with the slot empty, as in the
    // next test, the same call answers 0x70019.
    testsupport::ScopedSlot<IxSlugUtilsHost> slot(IxSlugUtilsHostSlot, InSlugUtilsRoutines);
    // The document is named by the handle of its root object, not by a list of items.
    ASSERT_EQ(IxSlugUtils::RemoveSavedBoxFrameSlugs(Handle(doc->GetRootUID())), 0);
    for (UID uid : {loose, plain, member})
        EXPECT_FALSE(HasSaved(uid)) << uid;
    KeySlug kept(902);
    // The result 1 means a record was read; kept is made without a key, so the 5 comes from the
    // stored record.
    ASSERT_EQ(InSlugUtils::ReadSlug(Handle(loose), kept), 1);
    EXPECT_EQ(kept.key, 5);
}

TEST_F(InSlugUtilsSavedBoxFrameTest, WithoutDocumentOrHostNothingChanges) {
    // A null handle names no document, and that counts as nothing to do, not as an error: the
    // answer is 0.
    EXPECT_EQ(InSlugUtils::RemoveSavedBoxFrameSlugs(IxUIDRef()), 0);
    testsupport::ScopedSlot<IxSlugUtilsHost> none(IxSlugUtilsHostSlot);
    EXPECT_EQ(IxSlugUtils::RemoveSavedBoxFrameSlugs(Handle(doc->GetRootUID())), 0x70019);
    EXPECT_TRUE(HasSaved(loose));
    EXPECT_TRUE(HasSaved(member));
}

} // namespace in_slug_utils_saved_box_frame_test
