// The standard connector's PNG previews, made by its Java preview bridge.
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "managers/sql/VeskNGErrors.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/geometry/bitmap/ConversionRequest.h"
#include "base/geometry/bitmap/IZentBitmap.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/bldData.h"
#include "datamodel/btyData.h"
#include "managers/objects/ImageType.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPicIfc.h"
#include "modules/pictures/connectors/ZentPict2.h"
#include "modules/pictures/connectors/ZentPictJni.h"
#include "platform/sys/FileSystem.h"
#include "services/vfs/FileManager.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zent_pict_preview {

// A plain PostScript file: an EPS that carries no TIFF preview header in front of it.
bool IsPlainPostScript(const ZTWPath &file) {
    static constexpr char kSignature[] = "%!PS-Adobe-";
    char head[sizeof kSignature - 1] = {};
    const ZTWString text = file.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    if (psys::MapToLocalPath(std::u16string(text.GetText() ? text.GetText() : u"", text.GetLength()), local) != 0)
        return false;
    std::ifstream in(local, std::ios::binary);
    return in.read(head, sizeof head) && std::memcmp(head, kSignature, sizeof head) == 0;
}

} // namespace zent_pict_preview

int32_t ZentPictCon2::CreatePngPreview(const ZTWPath &file, unsigned char *&data, int32_t &size) {
    data = nullptr;
    size = 0;
    if (m_rejectEpsWithoutTiffPreview && zent_pict_preview::IsPlainPostScript(file))
        return ZTErr::DATA_FORMUNSUPP;
    return m_jni ? m_jni->CreatePngPreview(file, data, size) : 0;
}

namespace zent_pict_preview {

void Trace(ZTPicIfc *pictures, const ZTString &line) {
    if (!pictures || !pictures->IsTraceOn())
        return;
    if (SubErrHand *log = pictures->GetErrorHandler())
        ZTDiscard(log->WriteLogA(line), "a lost trace line does not end the work");
}

ZTString PathText(const ZTWPath &path) {
    return ZTWideToString(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 0);
}

ZTString Line(const char *text, const ZTWPath &path) {
    ZTString line(text);
    line += PathText(path);
    return line;
}

bool StartsWith(const ZTWPath &file, const char *signature, size_t length) {
    const ZTWString text = file.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    if (psys::MapToLocalPath(std::u16string(text.GetText() ? text.GetText() : u"", text.GetLength()), local) != 0)
        return false;
    std::string head(length, '\0');
    std::ifstream in(local, std::ios::binary);
    return in.read(head.data(), static_cast<std::streamsize>(length)) && std::memcmp(head.data(), signature, length) == 0;
}

// Releases the bitmap on every way out of a maker.
struct BitmapHolder {
    ZTBitMapRef ref;
    ~BitmapHolder() {
        ref.Release();
        ref.Detach();
    }
};

// The file's cache path with another extension.
ZTWPath TargetIn(const ZTWPath &folder, const ZTWString &cacheName, const ZTWString &extension) {
    ZTWPath target(folder);
    target.InsertPart(cacheName, INT_MAX);
    target.SetExtension(extension);
    return target;
}

} // namespace zent_pict_preview

int32_t ZentPictCon2::PreviewSide(int32_t width, int32_t height, int32_t minPixel, int32_t maxPixel) {
    int32_t side = width > height ? width : height;
    if (side > maxPixel)
        side = maxPixel;
    else if (side < minPixel)
        side = minPixel;
    return side;
}

void ZentPictCon2::FlatFpoSize(int32_t width, int32_t height, int32_t resolutionX, int32_t resolutionY,
                               int32_t fpoResolution, int32_t &newWidth, int32_t &newHeight, int32_t &newResolution) {
    const int32_t x = resolutionX == 0 ? 72 : resolutionX;
    const int32_t y = resolutionY == 0 ? 72 : resolutionY;
    // A type without an FPO resolution keeps the source's: never an image of no pixels.
    int32_t r = fpoResolution > 0 ? fpoResolution : (x > y ? x : y);
    if (x < r)
        r = x;
    if (y < r)
        r = y;
    newWidth = static_cast<int32_t>(static_cast<double>(width) * r / x + 0.5);
    newHeight = static_cast<int32_t>(static_cast<double>(height) * r / y + 0.5);
    newResolution = r;
}

int16_t ZentPictCon2::CreatorCodeOf(const ZTWString &creator) {
    const ZTWString upper = creator.Upper();
    if (upper.Find(u"PHOTOSHOP CS2") >= 0)
        return 3;
    if (upper.Find(u"PHOTOSHOP CS") >= 0)
        return 2;
    if (upper.Find(u"PHOTOSHOP") >= 0)
        return 1;
    if (upper.Find(u"FREEHAND") >= 0)
        return 4;
    if (upper.Find(u"ILLUSTRATOR") >= 0)
        return 5;
    return 0;
}

int32_t ZentPictCon2::LoadBitmap(const ZTWPath &path, ZTBitMapRef &bitmap) {
    // The loader leaves an empty bitmap for a file it cannot read: that is no image to make
    // files from.
    if (!path.Exists())
        return ZTErr::FILE_NOTFOUND;
    const int32_t rc = BitmapLoadFile(path, &bitmap);
    return rc ? rc : (bitmap.IsEmpty() ? ZTErr::DATA_FORMUNSUPP : 0);
}

int32_t ZentPictCon2::CreatePreview(bldData &row, const ZTWPath &source) {
    using namespace zent_pict_preview;
    FileManager *files = GetFileManager();
    if (!files || !m_factory)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    const ZTWPath folder = files->GetCacheFolder(kPreviewFileType);
    if (!folder.Exists())
        return PictErr::NO_PREVIEW_VOLUME;
    const bool png = m_previewQuality == 100;
    ZTWPath target = TargetIn(folder, files->GetCacheFileNameW(row.bldkeyi, kPreviewFileType, row.bldpvni),
                              ZTWString(png ? u"png" : u"jpg"));
    Trace(GetPicIfc(), Line("Loading ", source));
    BitmapHolder bitmap;
    int32_t rc = LoadBitmap(source, bitmap.ref);
    int32_t w = 0, h = 0;
    if (!rc)
        rc = BitmapGetSize(&bitmap.ref, w, h);
    if (!rc)
        rc = BitmapScaleToFit(&bitmap.ref, PreviewSide(w, h, m_previewMinPixel, m_previewMaxPixel));
    if (!rc) {
        Trace(GetPicIfc(), Line("Creating preview ", target));
        rc = BitmapSaveFile(target, &bitmap.ref, png ? ZENTBITMAP_FORMAT_PNG : ZENTBITMAP_FORMAT_JPEG,
                            png ? 100 : m_previewQuality);
    }
    if (!rc) {
        row.bldpths = BitmapHasClippingPath(&bitmap.ref) ? 1 : -1;
        rc = DataBaseMgr(m_factory).GetServerDateTime(row.bldpvwd);
    }
    if (!rc)
        rc = ClientBldMgr(m_factory).Update(0, row);
    if (!rc)
        if (ZentPict2 *record = FindRecord(row.bldkeyi)) {
            bldData cached(record->GetRow());
            cached.bldpvni = row.bldpvni;
            cached.bldpvwd = row.bldpvwd;
            cached.bldpths = row.bldpths;
            record->SetRow(cached);
        }
    if (!rc)
        rc = files->Put(row.bldkeyi, kPreviewFileType, target, row.bldpvni, 1, 0, 0);
    return rc;
}

int32_t ZentPictCon2::CreateFpo(bldData &row, const ZTWPath &source) {
    using namespace zent_pict_preview;
    FileManager *files = GetFileManager();
    if (!files || !m_factory)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    ImageType *type = nullptr;
    int32_t rc = ImageTypeMgr(m_factory).GetImageType(row.bldbtykeyi, type);
    if (!rc && !type)
        rc = ZTErr::RES_NOTFOUND;
    if (rc)
        return rc;
    const btyData assetType(type->GetData());
    const ZTWPath folder = files->GetCacheFolder(kFpoFileType);
    if (!folder.Exists())
        return PictErr::NO_FPO_VOLUME;
    Trace(GetPicIfc(), Line("Loading ", source));
    BitmapHolder bitmap;
    rc = LoadBitmap(source, bitmap.ref);
    ZTWPath target = TargetIn(folder, files->GetCacheFileNameW(row.bldkeyi, kFpoFileType, row.bldfvni),
                              ZTWString());
    if (!rc && assetType.btyffhs == 1) {
        target.SetExtension(source.GetExtension());
        ConversionRequest request;
        request.res = assetType.btyfprs;
        request.timeoutMinutes = GetPhotoshopTimeout();
        ZTString line("Create FPO ");
        line += PathText(target);
        line += " like highres (res = ";
        ZTString number;
        number.Format("%ld", static_cast<long>(assetType.btyfprs));
        line += number;
        line += " %";
        Trace(GetPicIfc(), line);
        ZTWPath made;
        rc = request.CreateFPO(source, target, made, request.timeoutMinutes);
        if (!rc && made.GetPartCount() > 0)
            target = made;
        if (!rc && !target.Exists())
            rc = AdoptConverterTarget(target, GetPicIfc());
    } else if (!rc) {
        const int32_t q = assetType.btyquas;
        target.SetExtension(ZTWString(q == 100 ? u"png" : u"jpg"));
        int32_t w = 0, h = 0, x = 0, y = 0;
        rc = BitmapGetSize(&bitmap.ref, w, h);
        if (!rc)
            rc = BitmapGetResolution(&bitmap.ref, x, y);
        int32_t nw = 0, nh = 0, r = 0;
        FlatFpoSize(w, h, x, y, assetType.btyfprs, nw, nh, r);
        if (!rc)
            rc = BitmapResize(&bitmap.ref, nw, nh);
        if (!rc)
            rc = BitmapSetResolution(&bitmap.ref, r, r);
        if (!rc) {
            Trace(GetPicIfc(), Line("Creating flat FPO ", target));
            rc = BitmapSaveFile(target, &bitmap.ref, q == 100 ? ZENTBITMAP_FORMAT_PNG : ZENTBITMAP_FORMAT_JPEG, q);
        }
    }
    if (!rc) {
        ZTWString creatorText;
        BitmapGetCreator(creatorText, &bitmap.ref);
        const int16_t creator = CreatorCodeOf(creatorText);
        const bool pdf = StartsWith(source, "%PDF-", 5);
        rc = DataBaseMgr(m_factory).GetServerDateTime(row.bldfpod);
        row.bldcres = creator;
        row.bldldhs = (assetType.btyldhs == 1 || row.blddeps <= 8 || creator == 4 || creator == 5 || pdf) ? 1 : 0;
    }
    if (!rc)
        rc = ClientBldMgr(m_factory).Update(0, row);
    if (!rc)
        if (ZentPict2 *record = FindRecord(row.bldkeyi)) {
            bldData cached(record->GetRow());
            cached.bldfvni = row.bldfvni;
            cached.bldfpod = row.bldfpod;
            record->SetRow(cached);
        }
    if (!rc)
        rc = files->Put(row.bldkeyi, kFpoFileType, target, row.bldfvni, 1, 0, 0);
    return rc;
}

int32_t ZentPictCon2::AdoptConverterTarget(ZTWPath &target, ZTPicIfc *trace) {
    // The converter may write its file under another extension: the first file of the folder
    // with the target's name and any extension is the FPO.
    const ZTWString stem = target.GetPartText(INT_MAX, 0);
    const ZTWString text = target.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    if (psys::MapToLocalPath(std::u16string(text.GetText() ? text.GetText() : u"", text.GetLength()), local) != 0)
        return ZTErr::FILE_NOTFOUND;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(local).parent_path();
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error))
            names.push_back(entry.path().filename().string());
    if (error)
        return ZTErr::FILE_NOTFOUND;
    std::sort(names.begin(), names.end());
    const std::string wanted = ZTWStringToUTF8(stem).GetText();
    for (const std::string &name : names) {
        const size_t point = name.rfind('.');
        if ((point == std::string::npos ? name : name.substr(0, point)) != wanted)
            continue;
        target.SetPartText(ZTWStringFromUTF8(ZTString(name.c_str())), INT_MAX, 1);
        ZTString line("Rename to ");
        line += zent_pict_preview::PathText(target);
        zent_pict_preview::Trace(trace, line);
        return 0;
    }
    return ZTErr::FILE_NOTFOUND;
}
