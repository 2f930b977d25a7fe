/*
 * Checks bitmap handles that own their pixels, and the registry that hands out module images by
 * id. Handles are created, copied and described through free functions, and each one obtained must
 * be given back with FreeBitmapHandle. Registered images stay available until one call removes
 * them all.
 */
#include "platform/sys/BitmapHandle.h"
#include "platform/sys/ModuleImageResources.h"

#include <gtest/gtest.h>

#include <cstring>

namespace bitmap_handle_test {

TEST(BitmapHandle, CreateCopyDescribeAndFree) {
    // Two pixels of four bytes each, although the depth given is 24: the depth is only reported,
    // and the pixels keep four bytes.
    const uint8_t bgra[] = {1, 2, 3, 4, 5, 6, 7, 8};
    psys::BitmapHandle *handle = psys::CreateBitmapHandle(2, 1, 24, bgra);
    ASSERT_NE(handle, nullptr);
    psys::BitmapHandle *copy = psys::CopyBitmapHandle(handle);
    // The original is freed before the copy is read, so the copy must hold pixels of its own.
    psys::FreeBitmapHandle(handle);
    ASSERT_NE(copy, nullptr);
    psys::BitmapInfo info;
    ASSERT_TRUE(psys::GetBitmapInfo(copy, info));
    EXPECT_EQ(info.width, 2);
    EXPECT_EQ(info.height, 1);
    EXPECT_EQ(info.planes, 1);
    EXPECT_EQ(info.bitsPerPixel, 24);
    uint8_t pixels[8] = {};
    ASSERT_TRUE(psys::CopyBitmapPixels(copy, pixels));
    EXPECT_EQ(std::memcmp(pixels, bgra, 8), 0);
    psys::FreeBitmapHandle(copy);
}

TEST(BitmapHandle, WithoutPixelsTheHandleIsBlackAndOpaque) {
    psys::BitmapHandle *handle = psys::CreateBitmapHandle(1, 1, 32, nullptr);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->pixels, (std::vector<uint8_t>{0, 0, 0, 255}));
    psys::FreeBitmapHandle(handle);
}

TEST(BitmapHandle, RefusesSizesWithoutPixelsAndMalformedHandles) {
    EXPECT_EQ(psys::CreateBitmapHandle(0, 5, 32, nullptr), nullptr);
    EXPECT_EQ(psys::CreateBitmapHandle(5, -1, 32, nullptr), nullptr);
    // This would be 4.9 thousand million pixels, more than 32 bits can count, and must be refused
    // rather than wrap to a small size.
    EXPECT_EQ(psys::CreateBitmapHandle(70000, 70000, 32, nullptr), nullptr);
    psys::BitmapHandle malformed;
    malformed.width = 4;
    malformed.height = 4;
    // A 4 by 4 bitmap needs 64 bytes; with only 3 present each function has to refuse the handle
    // instead of reading past them.
    malformed.pixels.resize(3);
    psys::BitmapInfo info;
    EXPECT_FALSE(psys::GetBitmapInfo(&malformed, info));
    EXPECT_FALSE(psys::GetBitmapInfo(nullptr, info));
    uint8_t pixels[64];
    EXPECT_FALSE(psys::CopyBitmapPixels(&malformed, pixels));
    EXPECT_EQ(psys::CopyBitmapHandle(&malformed), nullptr);
}

TEST(ModuleImageResources, BitmapsAndTypedResourcesByIdUntilRemoved) {
    const uint8_t bgra[] = {9, 9, 9, 255};
    // Only the low 16 bits count, so 0x10007 is found again as 7. The PNG below takes the same id
    // without a clash, as typed resources are looked up by type and id.
    psys::RegisterModuleBitmap(0x10007, 1, 1, 32, bgra); // ids are 16-bit
    const unsigned char png[] = {0x89, 'P', 'N', 'G'};
    psys::RegisterModuleTypedResource(psys::kResourceTypePng, 7, png, sizeof png);

    psys::BitmapHandle *handle = psys::LoadModuleBitmap(7);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->pixels[0], 9);
    psys::FreeBitmapHandle(handle);
    const psys::ModuleTypedResource *found = psys::FindModuleTypedResource(psys::kResourceTypePng, 7);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->size, sizeof png);
    EXPECT_EQ(std::memcmp(found->bytes, png, sizeof png), 0);
    EXPECT_EQ(psys::FindModuleTypedResource(10, 7), nullptr) << "another type";

    psys::RemoveRegisteredModuleImageResources();
    EXPECT_EQ(psys::LoadModuleBitmap(7), nullptr);
    EXPECT_EQ(psys::FindModuleTypedResource(psys::kResourceTypePng, 7), nullptr);
}

} // namespace bitmap_handle_test
