/*
 * Checks that BmpStore loads a bitmap resource once per id and then shares it by reference count,
 * and that IxLoadDataResource replaces the content of a memo with the raw bytes of a resource. The
 * fixture registers made-up resources with the module and removes them after each test. Nothing
 * here empties the store itself, so each test uses resource ids of its own; a reused id could
 * return a bitmap cached by an earlier test.
 */
#include "ix/window/BmpStore.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTMemo.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "ix/window/IxLoadDataResource.h"
#include "platform/sys/ModuleImageResources.h"
#include "platform/sys/ModuleResources.h"

#include <gtest/gtest.h>

#include <string>

namespace bmp_store_test {

class BmpStoreTest : public ::testing::Test {
protected:
    void TearDown() override {
        psys::RemoveRegisteredModuleImageResources();
        psys::RemoveRegisteredModuleResources();
    }

    // Every pixel takes four bytes at 32 bits, so a 4 x 2 bitmap needs 32 bytes, all 0x7F. The
    // tests tell bitmaps apart by size, not by content.
    static void RegisterBitmap(int32_t id, int32_t width, int32_t height) {
        const std::string bgra(size_t(width * height * 4), '\x7F');
        psys::RegisterModuleBitmap(id, width, height, 32, reinterpret_cast<const uint8_t *>(bgra.data()));
    }
};

// Presets -1 so that a GetSize that writes nothing cannot leave an earlier size standing.
void Size(const ZTBitMapRef &ref, int32_t &w, int32_t &h) {
    w = h = -1;
    ref.GetSize(w, h);
}

TEST_F(BmpStoreTest, SecondRegisterSharesTheCachedBitmapWithoutReloading) {
    RegisterBitmap(3101, 4, 2);
    ZTBitMapRef first, second;
    ASSERT_EQ(BmpStore::Register(3101, first), 0);
    ASSERT_NE(first.GetBitMap(), nullptr);
    // A changed resource is not read again: the store keeps what it loaded.
    RegisterBitmap(3101, 9, 9);
    ASSERT_EQ(BmpStore::Register(3101, second), 0);
    EXPECT_EQ(second.GetBitMap(), first.GetBitMap());
    int32_t w, h;
    Size(second, w, h);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 2);
    // The store and the two references count it.
    EXPECT_EQ(first.GetBitMap()->GetRefCount(), 3);
    // Registering into a reference that already shares it does not count it twice.
    ASSERT_EQ(BmpStore::Register(3101, second), 0);
    // Still the store, first and second: 1 + 1 + 1 = 3.
    EXPECT_EQ(first.GetBitMap()->GetRefCount(), 3);
    second.Release();
    second.Detach();
    first.Release();
    first.Detach();
}

TEST_F(BmpStoreTest, RegisterReleasesWhatTheReferenceHeld) {
    RegisterBitmap(3102, 1, 1);
    RegisterBitmap(3103, 2, 1);
    ZTBitMapRef ref;
    ASSERT_EQ(BmpStore::Register(3102, ref), 0);
    // The raw pointer stays usable after ref moves on, because the store still counts the bitmap.
    ZTBitMap *old = ref.GetBitMap();
    ASSERT_EQ(BmpStore::Register(3103, ref), 0);
    EXPECT_NE(ref.GetBitMap(), old);
    // Only the store's own count is left on the old bitmap, while the new one has two: the store
    // and ref.
    EXPECT_EQ(old->GetRefCount(), 1);
    EXPECT_EQ(ref.GetBitMap()->GetRefCount(), 2);
    ref.Release();
    ref.Detach();
}

TEST_F(BmpStoreTest, FailureLeavesTheReferenceAndCachesNothing) {
    RegisterBitmap(3104, 3, 3);
    ZTBitMapRef ref;
    ASSERT_EQ(BmpStore::Register(3104, ref), 0);
    ZTBitMap *held = ref.GetBitMap();
    // 3105 is not registered yet, so loading fails and ref must still hold the bitmap of 3104.
    EXPECT_EQ(BmpStore::Register(3105, ref), ZTErr::ALLOCERR);
    EXPECT_EQ(ref.GetBitMap(), held);
    // The next call tries the resource again.
    RegisterBitmap(3105, 5, 1);
    ASSERT_EQ(BmpStore::Register(3105, ref), 0);
    int32_t w, h;
    Size(ref, w, h);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 1);
    ref.Release();
    ref.Detach();
}

TEST_F(BmpStoreTest, LoadDataResourceReadsTheRawBytesOrEmptiesTheMemo) {
    const std::string xml = "<texts><t id=\"1\">Placeholder</t></texts>";
    psys::RegisterModuleResource(0x7B01, xml.data(), xml.size());
    ZTMemo memo;
    // Old text goes in first, so that one piece after the load means replaced, not appended.
    memo.AppendText("old");
    ASSERT_EQ(IxLoadDataResource(0x7B01, memo), 1);
    ASSERT_EQ(memo.GetCount(), 1);
    EXPECT_EQ(std::string(memo.GetPieceText(0), memo.GetPiece(0).GetLength()), xml);

    // The return value is 1 for success and 0 for failure, unlike Register, where 0 is success. A
    // failed load also clears what the memo held.
    EXPECT_EQ(IxLoadDataResource(0x7B02, memo), 0);
    EXPECT_EQ(memo.GetCount(), 0);
}

} // namespace bmp_store_test
