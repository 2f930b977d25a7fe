#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "platform/sys/BitmapHandle.h"
#include "platform/sys/ModuleImageResources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace module_pictures_test {

// The pictures the module brings: PNG pictures (the common dialogs' logo, "About" picture and
// error-dialog icons among them) and one bitmap, drawn at build time.
TEST(ModulePicturesTest, TheModulesOwnPicturesLoadAndARegisteredOneStandsInFront) {
    const struct {
        int32_t id;
        bool png;
        int32_t width, height;
    } cases[] = {{20000, true, 32, 32},  {20025, true, 16, 16},  {20040, true, 16, 16},   {23135, true, 24, 16},
                 {23500, true, 10, 10},  {23510, true, 10, 10},  {24003, true, 200, 150}, {24000, false, 100, 70},
                 {29991, true, 200, 40}, {29992, true, 120, 60}, {29995, true, 32, 32},   {29996, true, 32, 32},
                 {29997, true, 32, 32},  {29998, true, 32, 32},
                 // The element list's tree nodes: elements, layouts, assignments, prices; the
                 // element and article marks (23115, 23185) are the thumbnails' badges too, at 24.
                 {23115, true, 24, 24},  {23285, true, 16, 16},  {23185, true, 24, 24},   {20375, true, 16, 16}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const psys::ModuleTypedResource *png = psys::FindModuleTypedResource(psys::kResourceTypePng, c.id);
        psys::BitmapHandle *bitmap = psys::LoadModuleBitmap(c.id);
        if (c.png) {
            ASSERT_NE(png, nullptr);
            ASSERT_GT(png->size, 8u);
            EXPECT_EQ(std::memcmp(png->bytes, "\x89PNG\r\n\x1a\n", 8), 0);
            EXPECT_EQ(bitmap, nullptr);
        } else {
            EXPECT_EQ(png, nullptr);
            ASSERT_NE(bitmap, nullptr);
            psys::FreeBitmapHandle(bitmap);
        }
        ZTBitMapRef ref;
        ASSERT_EQ(BitmapLoadResource(c.id, &ref), 0);
        int32_t w = 0, h = 0;
        ref.GetSize(w, h);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        ref.Release();
    }
    // Only those: a neighbouring id has nothing.
    ZTBitMapRef none;
    EXPECT_EQ(BitmapLoadResource(20001, &none), ZTErr::ALLOCERR);

    const uint8_t bgra[] = {0, 0, 255, 255, 0, 255, 0, 255};
    psys::RegisterModuleBitmap(24000, 2, 1, 32, bgra);
    ZTBitMapRef replaced;
    ASSERT_EQ(BitmapLoadResource(24000, &replaced), 0);
    int32_t w = 0, h = 0;
    replaced.GetSize(w, h);
    EXPECT_EQ(w, 2);
    replaced.Release();
    psys::RemoveRegisteredModuleImageResources();
    ZTBitMapRef own;
    ASSERT_EQ(BitmapLoadResource(24000, &own), 0);
    own.GetSize(w, h);
    EXPECT_EQ(w, 100) << "the module's own is back";
    own.Release();
}

} // namespace module_pictures_test
