#include "modules/pictures/ZTPict2.h"

#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTTextCodes.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/file/ZTWPath.h"
#include "modules/pictures/PictErrors.h"

ZTWString &ZTPict2::GetName(ZTWString &out) {
    out.Empty();
    return out;
}

ZTWString &ZTPict2::GetInfo(ZTWString &out) {
    out.Empty();
    return out;
}

ZTWString &ZTPict2::GetDescription(ZTWString &out) {
    out.Empty();
    return out;
}

int16_t ZTPict2::GetVersion() {
    return 0;
}
int16_t ZTPict2::GetPreviewVersion() {
    return GetVersion();
}
int16_t ZTPict2::GetFpoVersion() {
    return GetVersion();
}
int16_t ZTPict2::GetPathFlag() {
    return 0;
}
int16_t ZTPict2::GetColorDepth() {
    return 0;
}

int32_t ZTPict2::GetSizeInPoints(double *width, double *height, int32_t) {
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    return 0;
}

int32_t ZTPict2::GetPixelSize(int32_t *width, int32_t *height) {
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    return 0;
}

int32_t ZTPict2::GetResolution(int32_t *x, int32_t *y) {
    if (x)
        *x = 0;
    if (y)
        *y = 0;
    return 0;
}

bool ZTPict2::IsHighResForLayout() {
    return false;
}

int32_t ZTPict2::GetInfoLines(int32_t, int32_t, ZTWStrArr &lines) {
    lines.SetSize(0);
    int32_t rc = lines.Add(ZTWStringFromLong(Hash()));
    // The name's append decides, as the key's line is only its prefix.
    ZTWString text;
    rc = lines.Add(GetName(text));
    if (rc == 0) {
        ZTWString version(u"Version: ");
        version += ZTWStringFromLong(GetVersion());
        rc = lines.Add(version);
    }
    if (rc == 0)
        rc = lines.Add(GetInfo(text));
    return rc;
}

bool ZTPict2::IsUsable() {
    return true;
}

int32_t ZTPict2::GetBitmap(int32_t, ZTBitMapRef &bitmap) {
    bitmap.Release();
    bitmap.Detach();
    return 0;
}

int32_t ZTPict2::GetFileSize() {
    return 0;
}
int32_t ZTPict2::GetFileName(ZTWString &) {
    return PictErr::NO_FILE_NAME;
}

int32_t ZTPict2::GetInfoList(ZTWStrArr &labels, ZTWStrArr &values, int32_t) {
    labels.SetSize(0);
    values.SetSize(0);
    int32_t rc = 0;
    auto add = [&](const char16_t *label, const ZTWString &value) {
        if (rc == 0)
            rc = labels.Add(ZTWString(label));
        if (rc == 0)
            rc = values.Add(value);
    };
    ZTWString text;
    add(u"Id", ImageKeyWithCheckDigit(Hash()));
    add(u"Name", GetName(text));
    add(u"Version", ZTWStringFromLong(GetVersion()));
    add(u"Info", GetInfo(text));
    add(u"Color depth", ZTWStringFromLong(GetColorDepth()));
    add(u"File size", ZTWStringFromLong(GetFileSize()));
    if (rc == 0) {
        rc = GetFileName(text);
        if (rc == 0)
            add(u"File name", text);
    }
    return rc;
}

int32_t ZTPict2::GetAccessPath(int32_t, ZTWPath &path) {
    path.Clear();
    return 0;
}

int32_t ZTPict2::GetState() {
    return kNoState;
}
bool ZTPict2::IsDeleted() {
    return false;
}
bool ZTPict2::MatchesCriterion(const ZTWString &, const ZTWString &) {
    return false;
}
int32_t ZTPict2::Transfer(int32_t, const ZTWPath &, int32_t) {
    return 0;
}
int32_t ZTPict2::Reload() {
    return 0;
}
bool ZTPict2::IsBlackAndWhite() {
    return false;
}
int32_t ZTPict2::GetAssetType() {
    return kAssetUnknown;
}

ZTWString ImageKeyWithCheckDigit(int32_t key) {
    ZTWString text = ZTWStringFromLong(key);
    text += CheckDigitWText(key);
    return text;
}
