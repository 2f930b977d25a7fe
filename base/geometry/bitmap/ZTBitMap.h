// ZTBitMap: the one bitmap value of the class library. A structure value that owns one image
// object, streams it as encoded bytes (member 777, JPEG or PNG) inside the tagged value stream
// and carries a reference count for the counted references (ZTBitMapRef) through which the rest
// of the system holds bitmaps. Beside them stands the flat function layer over references.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/core/object/ZTSessionSettings.h"
#include "base/core/value/ZTStruct.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"

class IZentBitmap;
class ZTPtrArr;
class ZTRectangle;
class ZTWPath;
class ZTWString;

namespace psys {
struct BitmapHandle;
class DrawingSurface;
} // namespace psys

// How bitmaps stream (JPEG or PNG, the quality's upper bound) is a setting of the session:
// ZTSessionSettings::bitmapJpegOnly and bitmapMaxQuality.

// The member id of the encoded image in the stream.
constexpr uint16_t ZTBITMAP_IMAGE_MEMBER = 777;

class ZTBitMap : public ZTStruct {
public:
    ZTBitMap();
    ~ZTBitMap() override;

    // Bitmaps come from the library's allocator: `new` gives null when memory runs out.
    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t Clear() override;
    // True unless the image is valid with a width and a height.
    bool IsEmpty() const override;
    // The stream length as the image object estimates it.
    int32_t GetLength() override;
    // Without encoding the image where the stream format is lossless.
    int32_t GetWriteCapacity() override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;
    // The second argument is not used. wholeFile: the file is read into memory first.
    virtual int32_t LoadFile(const ZTWPath &path, int32_t unused, int32_t wholeFile);
    virtual int32_t LoadMemory(const void *bytes, int32_t length);
    virtual int32_t GetStreamFormat();
    virtual int32_t GetImageFormat(int32_t &format);
    virtual int32_t SetImageFormat(int32_t format);

    int32_t CopyImage(IZentBitmap *source);
    int32_t GetSize(int32_t &width, int32_t &height) const;

    IZentBitmap *GetImage() const { return m_image; }
    int32_t GetRefCount() const { return m_refCount; }

    // The stream format by ZTSessionSettings::bitmapJpegOnly.
    static int32_t DefaultStreamFormat();

private:
    friend class ZTBitMapRef;

    IZentBitmap *m_image; // owned; null only when it could not be made
    int32_t m_refCount;
    int32_t m_streamFormat;
};

// Releases, clears and deletes one reference made with new (null: nothing).
void ReleaseBitMapRef(ZTBitMapRef *ref);
// Releases, clears and deletes every reference of the array (made with new), then sets its size.
void ReleaseBitMapRefs(ZTPtrArr &refs, int32_t newSize);

// --- The flat bitmap functions ---
// "Valid" means the reference has an image object whose IsValid is true; a null reference
// counts as one without a bitmap.

int32_t BitmapStartGraphics();
int32_t BitmapStopGraphics();
// A new image object; null when memory is short.
IZentBitmap *BitmapCreateImage();
// 0 when the reference is empty; else the image is copied into the bitmap and the result is 1.
int32_t BitmapCopyFromRef(ZTBitMapRef *ref, ZTBitMap *bitmap);
IZentBitmap *BitmapGetImage(ZTBitMapRef *ref);
// A new bitmap loaded from the file into the reference; 0 also for an unreadable file (the
// reference then holds an empty bitmap), ALLOCERR when no bitmap can be made.
int32_t BitmapLoadFile(const ZTWPath &path, ZTBitMapRef *ref);
// A bitmap resource of the module, else its PNG resource (type 578) of that id.
int32_t BitmapLoadResource(int32_t id, ZTBitMapRef *ref);
int32_t BitmapLoadMemory(const void *bytes, int32_t length, ZTBitMapRef *ref);
// The second argument is not used.
int32_t BitmapFromHBITMAP(const psys::BitmapHandle *handle, int32_t unused, ZTBitMapRef *ref);
int32_t BitmapSaveFile(const ZTWPath &path, ZTBitMapRef *ref, int32_t format, int32_t quality);
int32_t BitmapHasClippingPath(ZTBitMapRef *ref);
int32_t BitmapClipWhite(ZTBitMapRef *ref);
// Scales the longer side to size pixels.
int32_t BitmapScaleToFit(ZTBitMapRef *ref, int32_t size);
int32_t BitmapResize(ZTBitMapRef *ref, int32_t width, int32_t height);
// Degrees; the third argument is not used.
int32_t BitmapRotate(ZTBitMapRef *ref, int32_t angle, int32_t unused);
int32_t BitmapMirror(ZTBitMapRef *ref, int32_t flag);
int32_t BitmapCrop(ZTBitMapRef *ref, int32_t x, int32_t y, int32_t width, int32_t height);
int32_t BitmapGetSize(ZTBitMapRef *ref, int32_t &width, int32_t &height);
int32_t BitmapGetResolution(ZTBitMapRef *ref, int32_t &x, int32_t &y);
int32_t BitmapSetResolution(ZTBitMapRef *ref, int32_t x, int32_t y);
// The application that made the file; empty when not valid or unknown.
void BitmapGetCreator(ZTWString &out, ZTBitMapRef *ref);
// Components as 16-bit quantum values; all three 0 does nothing.
int32_t BitmapMakeTransparent(ZTBitMapRef *ref, int32_t red, int32_t green, int32_t blue);
int32_t BitmapGetFileInfo(const ZTWPath &path, int32_t &width, int32_t &height, int32_t &resolutionX,
                          int32_t &resolutionY, int16_t &bitsPerPixel, double &widthMM, double &heightMM,
                          int32_t allowPhotoshop, int32_t skipPdf);
bool BitmapIsPostScriptFile(const ZTWPath &path);
int32_t BitmapDraw(ZTBitMapRef *ref, const ZTRectangle &rect, psys::DrawingSurface *dc, int32_t mode);
