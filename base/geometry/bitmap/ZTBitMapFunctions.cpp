// The flat bitmap functions: how the rest of the system loads, scales, saves and draws bitmaps
// through counted references without touching the image object.

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/BitmapSupport.h"
#include "base/geometry/bitmap/IMBmp.h"
#include "base/geometry/bitmap/ImageFileInfo.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTDrawableBitmap.h"
#include "base/geometry/bitmap/ZTDrawableBitmapWin.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/BitmapHandle.h"
#include "platform/sys/ModuleImageResources.h"

#include <algorithm>

namespace {

bool g_graphicsStarted = false;

// The image object of a valid reference, else null.
IMBmp *ValidImage(ZTBitMapRef *ref) {
    if (!ref)
        return nullptr;
    auto *image = dynamic_cast<IMBmp *>(ref->GetImage());
    return image && image->IsValid() ? image : nullptr;
}

IMBmp *AnyImage(ZTBitMapRef *ref) {
    return ref ? dynamic_cast<IMBmp *>(ref->GetImage()) : nullptr;
}

// A new bitmap ends with count 1, held by the output reference alone.
void HandOver(ZTBitMapRef &local, ZTBitMapRef *out) {
    if (out != &local) {
        out->Release();
        out->Attach(local.GetBitMap());
    }
    local.Release();
}

ZTString Utf8Path(const ZTWPath &path) {
    return ZTWStringToUTF8(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
}

} // namespace

int32_t BitmapStartGraphics() {
    if (!g_graphicsStarted) {
        BitmapMagickStart();
        g_graphicsStarted = true;
    }
    return 0;
}

int32_t BitmapStopGraphics() {
    g_graphicsStarted = false;
    return 0;
}

IZentBitmap *BitmapCreateImage() {
    return new IMBmp;
}

int32_t BitmapCopyFromRef(ZTBitMapRef *ref, ZTBitMap *bitmap) {
    if (!ref || ref->IsEmpty() || !bitmap)
        return 0;
    bitmap->CopyImage(ref->GetImage());
    return 1;
}

IZentBitmap *BitmapGetImage(ZTBitMapRef *ref) {
    return !ref || ref->IsEmpty() ? nullptr : ref->GetImage();
}

int32_t BitmapLoadFile(const ZTWPath &path, ZTBitMapRef *ref) {
    auto *bitmap = new ZTBitMap;
    if (!bitmap || !ref) {
        delete bitmap;
        return ZTErr::ALLOCERR;
    }
    ZTBitMapRef local;
    local.Attach(bitmap);
    // An unreadable file leaves an empty bitmap: callers test the reference.
    bitmap->LoadFile(path, 0, 0);
    HandOver(local, ref);
    return 0;
}

int32_t BitmapLoadResource(int32_t id, ZTBitMapRef *ref) {
    if (!ref)
        return ZTErr::ALLOCERR;
    if (psys::BitmapHandle *handle = psys::LoadModuleBitmap(id)) {
        const int32_t result = BitmapFromHBITMAP(handle, 0, ref);
        psys::FreeBitmapHandle(handle);
        return result;
    }
    const psys::ModuleTypedResource *png = psys::FindModuleTypedResource(psys::kResourceTypePng, id);
    if (!png || png->size > static_cast<std::size_t>(INT32_MAX))
        return ZTErr::ALLOCERR;
    auto *bitmap = new ZTBitMap;
    if (!bitmap)
        return ZTErr::ALLOCERR;
    ZTBitMapRef local;
    local.Attach(bitmap);
    const int32_t result = BitmapLoadMemory(png->bytes, static_cast<int32_t>(png->size), &local);
    HandOver(local, ref);
    return result;
}

int32_t BitmapLoadMemory(const void *bytes, int32_t length, ZTBitMapRef *ref) {
    IZentBitmap *image = ref ? ref->GetImage() : nullptr;
    return image ? image->LoadMemory(bytes, length) : ZTErr::ALLOCERR;
}

int32_t BitmapFromHBITMAP(const psys::BitmapHandle *handle, int32_t /*unused*/, ZTBitMapRef *ref) {
    IMBmp converted;
    if (converted.FromHBITMAP(handle) != 0)
        return ZTErr::ALLOCERR;
    if (!converted.IsValid())
        return ZTErr::ZENTBITMAP_FN_NOT_FOUND;
    auto *bitmap = new ZTBitMap;
    if (!bitmap || !ref) {
        delete bitmap;
        return ZTErr::ALLOCERR;
    }
    const int32_t result = bitmap->CopyImage(&converted);
    if (result != 0) {
        delete bitmap;
        return result;
    }
    ZTBitMapRef local;
    local.Attach(bitmap);
    HandOver(local, ref);
    return 0;
}

int32_t BitmapSaveFile(const ZTWPath &path, ZTBitMapRef *ref, int32_t format, int32_t quality) {
    IMBmp *image = AnyImage(ref);
    if (!image)
        return ZTErr::ZENTBITMAP_FN_NOT_FOUND;
    int32_t x = 0, y = 0;
    image->GetResolution(x, y);
    if (format == ZENTBITMAP_FORMAT_JPEG) {
        int16_t current = 100;
        image->GetQuality(current);
        if (quality != current)
            image->SetQuality(static_cast<int16_t>(quality));
    }
    return image->SaveFile(Utf8Path(path).GetText(), format, x);
}

int32_t BitmapHasClippingPath(ZTBitMapRef *ref) {
    IMBmp *image = AnyImage(ref);
    return image && image->HasClippingPath() ? 1 : 0;
}

int32_t BitmapClipWhite(ZTBitMapRef *ref) {
    IMBmp *image = AnyImage(ref);
    return image ? image->ClipWithColor(255, 255, 255) : 0;
}

int32_t BitmapScaleToFit(ZTBitMapRef *ref, int32_t size) {
    IMBmp *image = ValidImage(ref);
    if (!image)
        return 0;
    int32_t w = 0, h = 0;
    if (int32_t rc = image->GetSize(w, h); rc != 0 || w == 0)
        return rc;
    const double ratio = static_cast<double>(h) / w;
    auto whole = [](double v) {
        // Whole pixels, at least one, never beyond the 32-bit range.
        return static_cast<int32_t>(std::clamp(v, 1.0, static_cast<double>(INT32_MAX)));
    };
    int32_t newWidth = 0, newHeight = 0;
    if (h < w) {
        newWidth = std::max(size, 1);
        newHeight = whole(static_cast<double>(size) * ratio + 0.5);
    } else {
        newHeight = std::max(size, 1);
        newWidth = whole(static_cast<double>(size) / ratio + 0.5);
    }
    if (newWidth == w)
        return 0;
    return image->Resize(newWidth, newHeight);
}

int32_t BitmapResize(ZTBitMapRef *ref, int32_t width, int32_t height) {
    IMBmp *image = ValidImage(ref);
    return image ? image->Resize(width, height) : 0;
}

int32_t BitmapRotate(ZTBitMapRef *ref, int32_t angle, int32_t /*unused*/) {
    IMBmp *image = ValidImage(ref);
    return image ? image->Rotate(static_cast<int16_t>(angle)) : 0;
}

int32_t BitmapMirror(ZTBitMapRef *ref, int32_t flag) {
    IMBmp *image = ValidImage(ref);
    return image ? image->Mirror(flag) : 0;
}

int32_t BitmapCrop(ZTBitMapRef *ref, int32_t x, int32_t y, int32_t width, int32_t height) {
    IMBmp *image = ValidImage(ref);
    return image ? image->Crop(x, y, width, height) : 0;
}

int32_t BitmapGetSize(ZTBitMapRef *ref, int32_t &width, int32_t &height) {
    width = 0;
    height = 0;
    if (IMBmp *image = ValidImage(ref))
        image->GetSize(width, height);
    return 0;
}

int32_t BitmapGetResolution(ZTBitMapRef *ref, int32_t &x, int32_t &y) {
    IMBmp *image = ValidImage(ref);
    return image ? image->GetResolution(x, y) : 0;
}

int32_t BitmapSetResolution(ZTBitMapRef *ref, int32_t x, int32_t y) {
    IMBmp *image = ValidImage(ref);
    return image ? image->SetResolution(x, y) : 0;
}

void BitmapGetCreator(ZTWString &out, ZTBitMapRef *ref) {
    IMBmp *image = ValidImage(ref);
    if (image)
        out = image->GetCreator();
    else
        out.Empty();
}

int32_t BitmapMakeTransparent(ZTBitMapRef *ref, int32_t red, int32_t green, int32_t blue) {
    IMBmp *image = ValidImage(ref);
    const auto r = static_cast<uint16_t>(red), g = static_cast<uint16_t>(green), b = static_cast<uint16_t>(blue);
    if (!image || (r == 0 && g == 0 && b == 0))
        return 0;
    return image->MakeTransparent(r, g, b);
}

int32_t BitmapGetFileInfo(const ZTWPath &path, int32_t &width, int32_t &height, int32_t &resolutionX,
                          int32_t &resolutionY, int16_t &bitsPerPixel, double &widthMM, double &heightMM,
                          int32_t allowPhotoshop, int32_t skipPdf) {
    return GetImageFileInfo(Utf8Path(path).GetText(), width, height, resolutionX, resolutionY, bitsPerPixel, widthMM,
                            heightMM, allowPhotoshop, skipPdf);
}

bool BitmapIsPostScriptFile(const ZTWPath &path) {
    return IsPostScriptFile(Utf8Path(path).GetText());
}

int32_t BitmapDraw(ZTBitMapRef *ref, const ZTRectangle &rect, psys::DrawingSurface *dc, int32_t mode) {
    if (!ref || ref->IsEmpty() || !dc)
        return 0;
    IMBmp *image = AnyImage(ref);
    ZTDrawableBitmapWin *drawable = image ? image->GetDrawable() : nullptr;
    return drawable ? drawable->Draw(rect, dc, mode) : 0;
}
