#include "modules/pictures/PictFunctions.h"

#include "app/contracts/IModAutomatOld.h"
#include "app/core/AppErrHand.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/file/ZTWPath.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxImageBoxScan.h"
#include "ix/utils/IxImageInstallSettings.h"
#include "modules/pictures/ModPict.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"
#include "services/vfs/FileManager.h"

#include <climits>
#include <memory>

namespace pict_functions {

using PictHolder = std::unique_ptr<ZTPict2>;

bool IsDigits(const ZTWString &text) {
    return !text.IsEmpty() && text.IsDigits();
}

// Digit runs that do not fit 32 bits name no image.
bool ToKey(const ZTWString &digits, int32_t &value) {
    int64_t number = 0;
    for (int32_t i = 0; i < digits.GetLength(); ++i) {
        number = number * 10 + (digits.GetAt(i) - u'0');
        if (number > INT32_MAX)
            return false;
    }
    value = static_cast<int32_t>(number);
    return true;
}

int32_t ScanScope(IxImageBoxScan &scan, const IxUIDRef &scope) {
    return IxBoxScaner::Scan(scan, scope);
}

} // namespace pict_functions

using namespace pict_functions;

int32_t PictOpenImage(int32_t key, ZTPict2 *&image) {
    ModPictPtr pictures;
    return pictures ? pictures->OpenImage(key, image) : 0;
}

int32_t PictGetPlacementFile(int32_t key, int16_t &version, ZTWString &path, int16_t &kind) {
    version = 0;
    kind = 0;
    path.Empty();
    ModPictPtr pictures;
    if (!pictures)
        return 0;
    ZTPict2 *opened = nullptr;
    if (const int32_t rc = PictOpenImage(key, opened)) {
        delete opened;
        return rc;
    }
    PictHolder image(opened);
    if (!image)
        return 0;
    ZTWPath local;
    int32_t rc = 0;
    if (pictures->UseFpoFile(image.get())) {
        version = image->GetFpoVersion();
        kind = ZTPict2::kKindFpo;
        rc = image->GetAccessPath(ZTPict2::kKindFpo, local);
    } else {
        version = image->GetVersion();
        kind = ZTPict2::kKindHighRes;
        rc = image->GetAccessPath(ZTPict2::kKindHighRes, local);
    }
    if (rc == 0 && local.GetPartCount() > 0)
        path = local.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    return rc;
}

int32_t PictGetPlacementFileAndName(int32_t key, ZTWString &path, ZTWString &name) {
    name.Empty();
    int16_t version = 0, kind = 0;
    const int32_t rc = PictGetPlacementFile(key, version, path, kind);
    if (rc != 0)
        return rc;
    return PictGetImageNames(key, name, nullptr);
}

int32_t PictGetImageNames(int32_t key, ZTWString &name, ZTWString *fileName) {
    name.Empty();
    if (fileName)
        fileName->Empty();
    ZTPict2 *opened = nullptr;
    const int32_t rc = PictOpenImage(key, opened);
    PictHolder image(opened);
    if (rc == 0 && image) {
        image->GetName(name);
        if (fileName)
            ZTDiscard(image->GetFileName(*fileName), "an asset without a file name has an empty one");
    }
    return rc;
}

int32_t PictGetThumbnail(ZTPict2 *image, ZTBitMapRef &bitmap, int32_t size) {
    ModPictPtr pictures;
    if (!pictures || !image)
        return 0;
    int32_t rc = image->GetBitmap(ZTPict2::kKindThumbnail, bitmap);
    if (rc == 0 && !bitmap.IsEmpty() && size > 0) {
        rc = BitmapScaleToFit(&bitmap, size);
        ZTDiscard(BitmapClipWhite(&bitmap), "an unclipped thumbnail is still the asset's");
    }
    return rc;
}

int32_t PictGetImageSize(int32_t key, ZTRealPoint &size) {
    size = ZTRealPoint();
    ModPictPtr pictures;
    return pictures ? pictures->GetImageSize(key, size.x, size.y) : 0;
}

int32_t PictGetPixelSizeAndResolution(int32_t key, int32_t &width, int32_t &height, int32_t &xResolution,
                                      int32_t &yResolution) {
    width = height = xResolution = yResolution = 0;
    ModPictPtr pictures;
    return pictures ? pictures->GetPixelSizeAndResolution(key, width, height, xResolution, yResolution) : 0;
}

bool PictGetImageBoxes(const IxUIDRef &scope, IxUIDRefList &boxes, const int32_t *key) {
    if (ModPictPtr pictures; !pictures)
        return false;
    IxImageBoxScan scan(key ? *key : 0);
    if (ScanScope(scan, scope) != 0 || scan.GetImageFrames(boxes) != 0)
        return false;
    return boxes.GetCount() > 0;
}

bool PictGetNestedImageBoxes(const IxUIDRef &scope, IxUIDRefList &boxes) {
    // The traversal visits the items nested in groups below each spread already.
    return PictGetImageBoxes(scope, boxes, nullptr);
}

bool PictScanImageBoxes(const IxUIDRef &scope, IxUIDRefList &withSlug, IxUIDRefList &withoutSlug) {
    if (ModPictPtr pictures; !pictures)
        return false;
    IxImageBoxScan scan;
    if (ScanScope(scan, scope) != 0 || scan.GetImageFrames(withSlug) != 0 ||
        scan.GetFramesWithoutSlug(withoutSlug) != 0)
        return false;
    return withSlug.GetCount() > 0 || withoutSlug.GetCount() > 0;
}

bool PictScanImageBoxesOf(const IxUIDRefList &items, IxUIDRefList &withSlug, IxUIDRefList &withoutSlug) {
    if (ModPictPtr pictures; !pictures)
        return false;
    IxImageBoxScan scan;
    if (IxBoxScaner::ScanList(scan, items, 0, 1) != 0 || scan.GetImageFrames(withSlug) != 0 ||
        scan.GetFramesWithoutSlug(withoutSlug) != 0)
        return false;
    return withSlug.GetCount() > 0 || withoutSlug.GetCount() > 0;
}

bool PictGetImageKeys(const IxUIDRef &scope, ZTKeyArr &keys, int32_t) {
    if (ModPictPtr pictures; !pictures)
        return false;
    IxImageBoxScan scan;
    if (ScanScope(scan, scope) != 0 || scan.GetImageKeys(keys) != 0)
        return false;
    return keys.GetCount() > 0;
}

int32_t PictInstallImage(const IxUIDRef &box, const ZTWPath &file, int32_t key, int32_t option,
                         int32_t clippingBehaviour) {
    ModPictPtr pictures;
    return pictures ? pictures->InstallImage(box, file, key, option, clippingBehaviour) : 0;
}

int32_t PictPlaceFileByPath(const IxUIDRef &box, const ZTWString &path) {
    if (ModPictPtr pictures; !pictures)
        return 0;
    return IxLayObjUtils::PlaceFileByPath(box, path);
}

bool PictIsImageExpired(int32_t key) {
    ModPictPtr pictures;
    ZTPictCon2 *connector = pictures ? pictures->GetPictCon() : nullptr;
    return connector && connector->IsPictureExpired(key);
}

int32_t PictParseImageFileName(const ZTWString &path, int32_t &key, int16_t &version, int32_t &kind) {
    key = 0;
    version = 0;
    kind = -1;
    ModPictPtr pictures;
    if (!pictures || path.GetLength() == 0)
        return 0;
    const ZTWPath file(path, ZTWPath::GuessPathType(path, 0));
    ZTWString name = file.GetPartText(INT_MAX, 1);
    static constexpr struct {
        const char16_t *prefix;
        int32_t kind;
    } kPrefixes[] = {{u"fpo", ZTPict2::kKindFpo}, {u"hires", ZTPict2::kKindHighRes}, {u"prev", ZTPict2::kKindPreview}};
    int32_t fileKind = -1;
    for (const auto &entry : kPrefixes) {
        if (name.Find(entry.prefix) == 0) {
            fileKind = entry.kind;
            name = name.Mid(ZTWString(entry.prefix).GetLength(), -1);
            break;
        }
    }
    if (fileKind < 0)
        return 0;
    const int32_t v = name.Find(u"v");
    if (v <= 0)
        return 0;
    const ZTWString keyText = name.Mid(0, v);
    ZTWString rest = name.Mid(v + 1, -1);
    const int32_t point = rest.Find(u".");
    const ZTWString versionText = point >= 0 ? rest.Mid(0, point) : rest;
    int32_t imageKey = 0, fileVersion = 0;
    if (!IsDigits(keyText) || !IsDigits(versionText) || !ToKey(keyText, imageKey) || !ToKey(versionText, fileVersion))
        return 0;
    key = imageKey;
    ZTPict2 *opened = nullptr;
    const int32_t rc = PictOpenImage(imageKey, opened);
    PictHolder image(opened);
    if (rc == 0 && image) {
        kind = fileKind;
        const int16_t current = fileKind == ZTPict2::kKindFpo       ? image->GetFpoVersion()
                                : fileKind == ZTPict2::kKindHighRes ? image->GetVersion()
                                                                    : image->GetPreviewVersion();
        if (current == fileVersion)
            version = current;
    }
    return rc;
}

int32_t PictGetPictureNames(const ZTKeyArr &keys, LBArray2 &names, int32_t sort) {
    ModPictPtr pictures;
    ZTPictCon2 *connector = pictures ? pictures->GetPictCon() : nullptr;
    return connector ? connector->GetPictureNames(keys, names, sort) : 0;
}

void PictGetMetadataLabels(LBArray2 &labels, int32_t withSuffix) {
    if (ModPictPtr pictures; !pictures)
        return;
    static constexpr struct {
        int32_t id;
        const char16_t *label;
        const char16_t *suffix;
    } kLabels[] = {
        {1, u"Creator", u" (XMP)"},
        {2, u"Headline", u" (XMP)"},
        {3, u"Description", u" (XMP)"},
        {4, u"Keywords", u" (XMP)"},
        {5, u"Genre", u" (XMP)"},
        {6, u"Scene Code", u" (XMP)"},
        {7, u"Subject Code", u" (XMP)"},
        {8, u"Provider", u" (XMP)"},
        {9, u"Importance", u" (XMP)"},
        {10, u"MIME Type", u" (XMP)"},
        {11, u"Camera", u" (EXIF)"},
        {12, u"Date/Time", u" (EXIF)"},
        {13, u"ISO Speed", u" (EXIF)"},
        {14, u"Color Space", u" (XMP)"},
        {15, u"ICC Profile", u" (XMP)"},
        {16, u"Document Title", u" (XMP)"},
        {17, u"Copyright Status", u" (XMP)"},
        {18, u"Copyright Notice", u" (XMP)"},
        {19, u"Copyright URL", u" (XMP)"},
        {20, u"zentavia article number", u" (XMP)"},
        {21, u"zentavia element id", u" (XMP)"},
        {22, u"zentavia article properties", u" (XMP)"},
    };
    labels.Clear();
    for (const auto &entry : kLabels) {
        ZTWString text(entry.label);
        if (withSuffix)
            text += entry.suffix;
        if (const int32_t rc = labels.Add(text, entry.id)) {
            IxErrorAlert(rc);
            labels.Clear();
            return;
        }
    }
}
