// IMBmp: the image object over ImageMagick. Besides the image it keeps an untouched copy of
// the loaded image (every rescale starts from it, so scaling never accumulates losses), caches
// of format, resolution, quality, bit depth and encoded length, the Photoshop path resources of
// the loaded file (so that they survive a save as JPEG), the creating application, two pixel
// blocks for the host side's drawing and a drawable for device contexts.
//
// The operations are spread over several files: the image operations (IMBmp.cpp), loading
// with its fallbacks (IMBmpLoad.cpp), and, with the header readers, the EPS readers, the TIFF,
// JPEG, PSD and PDF readers, the JPEG resource splice and the clipping polygons.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/IZentBitmap.h"

struct ByteStream;
struct EpsImageInfo;
class IRBList;
class PolygonArr;
class ZTDrawableBitmapWin;
class ZTWPath;
struct IMBmpImages;

namespace psys {
struct BitmapHandle;
}

class IMBmp : public IZentBitmap {
public:
    IMBmp();
    // A copy of the source (CopyFrom); the drawable's display copy.
    explicit IMBmp(IZentBitmap *source);
    // A canvas filled with one colour; components are 16-bit quantum values (0 to 65535).
    IMBmp(int32_t width, int32_t height, int32_t red, int32_t green, int32_t blue);
    ~IMBmp() override;

    // --- IZentBitmap ---
    int32_t GetSize(int32_t &width, int32_t &height) override;
    int32_t Resize(int32_t width, int32_t height) override;
    int32_t GetSizeMM(double &width, double &height) override;
    int32_t Clear() override;
    bool IsValid() override;
    int32_t CopyFrom(IZentBitmap *source) override;
    int32_t LoadMemory(const void *bytes, int32_t length) override;
    int32_t GetDataLength() override;
    int32_t GetEncodedSize(int32_t &length, int32_t format, int32_t resolution, int32_t quality) override;
    int32_t Encode(void *buffer, int32_t capacity, int32_t format, int32_t &written, int32_t resolution) override;
    int32_t GetPixels(ZTBinary &out, bool withAlpha) override;
    bool HasAlpha() override;
    int32_t LoadFile(const char *path, bool allowPhotoshop) override;
    int32_t GetBitsPerPixel(int16_t &bitsPerPixel) override;
    int32_t GetFormat(int32_t &format) override;
    int32_t SetFormat(int32_t format) override;
    int32_t GetResolution(int32_t &x, int32_t &y) override;
    int32_t SetResolution(int32_t x, int32_t y) override;
    int32_t GetQuality(int16_t &quality) override;
    int32_t SetQuality(int16_t quality) override;

    // The image encoded in its current format (emptied first).
    virtual int32_t EncodeToBinary(ZTBinary &out);
    virtual int32_t LoadBinary(const ZTBinary &in);

    // --- Image operations (IMBmp.cpp) ---

    // Writes the image to the UTF-8 path in the format; resolution 0 means 72.
    int32_t SaveFile(const char *path, int32_t format, int32_t resolution);
    // Degrees, clockwise; the low 16 bits count, with their sign.
    int32_t Rotate(int32_t angle);
    // Non-zero flips top to bottom, zero mirrors left to right.
    int32_t Mirror(int32_t flag);
    int32_t Crop(int32_t x, int32_t y, int32_t width, int32_t height);
    // Every pixel of the colour (16-bit quantum values) becomes transparent.
    int32_t MakeTransparent(int32_t red, int32_t green, int32_t blue);
    int32_t FromHBITMAP(const psys::BitmapHandle *handle);
    // Replaced only by a longer text.
    void SetCreator(const ZTWString &creator);
    const ZTWString &GetCreator() const { return m_creator; }
    // Created on first use; deleted by Clear and every load.
    ZTDrawableBitmapWin *GetDrawable();
    // Every load and copy ends here: caches from the image, the loaded copy taken. A copy is
    // measured when its length is asked for: most copies are encoded in another format first.
    void TakeLoadedImage(bool measure = true);
    void ReleaseResources();
    const IRBList *GetResources() const { return m_resources; }
    // Changed since the encoded length was last taken.
    bool IsModified() const { return m_modified != 0; }
    // True while a Photoshop conversion loads its own result.
    bool IsConversionActive() const { return m_conversionActive != 0; }

    // --- Loading (IMBmpLoad.cpp) ---

    // LoadFile with the path's full text as UTF-8.
    int32_t LoadPath(const ZTWPath &path, bool allowPhotoshop);
    // Converts the file through Photoshop into a temporary TIFF file and loads that.
    int32_t ConvertWithPhotoshop(const char *path);

    // --- EPS header reading ---

    int32_t ReadEpsHeader(ByteStream &stream, EpsImageInfo *info);
    int32_t ReadEpsResources(ByteStream &stream);
    int32_t ReadDosEpsPreview(ByteStream &stream);
    int32_t ReadEpsCreator(ByteStream &stream);

    // --- TIFF, JPEG, PSD and PDF header reading ---

    int32_t ReadTiffInfo(ByteStream &stream, bool readResources, bool readResolution);
    int32_t ReadJpegInfo(ByteStream &stream);
    int32_t ReadPsdCreator(ByteStream &stream);
    int32_t ReadPdfCreator(ByteStream &stream);

    // --- Photoshop resources in JPEG output ---

    // Copies a JPEG from source to target with the resources inserted as APP13 segments.
    int32_t InsertPhotoshopResources(ByteStream &source, ByteStream &target);
    // The file form: the JPEG just written to the UTF-8 path gets the resources.
    int32_t InsertPhotoshopResourcesInFile(const char *path);

    // --- Clipping path ---

    bool HasClippingPath();
    void GetClippingPolygons(PolygonArr &out);
    int32_t ClipWithColor(int32_t red, int32_t green, int32_t blue);

private:
    void InitFields();
    // The current image becomes empty (the loaded image stays).
    void MakeEmptyImage();
    // Pixel blocks, drawable, images and caches back to empty.
    void ResetAll(bool keepConversionFlag);
    // The Magick++ name of a format id.
    static const char *FormatName(int32_t format);
    // The image takes the format's name and, when given (non-zero), the resolution on both
    // axes; either change marks it modified. Image-library exceptions pass to the caller.
    int32_t TakeFormatAndResolution(int32_t format, int32_t resolution);
    int32_t EncodeJpegWithResources(void *buffer, int32_t capacity, int32_t resolution, int32_t &written);
    // Pixel blocks of the old content must not be handed out again; the encoded length is stale.
    void MarkChanged();
    // Runs a change on a valid image (nothing otherwise) and marks it changed; an image-library
    // error gives 0x70019. Defined where the image operations are.
    template <typename Change> int32_t ChangeImage(Change &&change);

    // Photoshop resources 2000 to 2999 of the loaded file, or null; the list is made with
    // psys::New, and ReleaseResources deletes its records and the list.
    IRBList *m_resources;
    ZTString m_format;     // ImageMagick's format name
    int32_t m_resolutionX; // dots per inch; 0 when unknown
    int32_t m_resolutionY;
    int16_t m_quality;
    int16_t m_bitsPerPixel;
    int32_t m_conversionActive;
    ZTWString m_creator;
    int32_t m_modified;    // changed since the encoded length was taken
    int32_t m_dataLength;  // cached encoded length
    IMBmpImages *m_images; // the image and the loaded image; null only when memory ran out
    ZTDrawableBitmapWin *m_drawable;
    ZTBinary m_rgbPixels;
    ZTBinary m_argbPixels;
    int32_t m_loadDepth; // nesting of LoadMemory through embedded previews
};
