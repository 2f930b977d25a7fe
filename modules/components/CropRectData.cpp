#include "modules/components/CropRectData.h"

#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "modules/pictures/ZTThumbOptions.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace crop_rect_data {

constexpr int32_t kTextFixedSize = 0x60275;
constexpr int32_t kTextAspectRatio = 0x60276;
constexpr double kPi = 3.141592653589793;

// Turned clockwise (y grows downwards) about the origin.
void Turn(double angle, double &x, double &y) {
    const double rad = angle * kPi / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    const double tx = x * c - y * s;
    const double ty = x * s + y * c;
    x = tx;
    y = ty;
}

ZTRealRect MirrorHorizontally(const ZTRealRect &r, double width) {
    return ZTRealRect(width - r.right, r.top, width - r.left, r.bottom);
}
ZTRealRect MirrorVertically(const ZTRealRect &r, double height) {
    return ZTRealRect(r.left, height - r.bottom, r.right, height - r.top);
}

} // namespace crop_rect_data

CropRectData::CropRectData(const komData &row, const ZTRealRect &r, double width, double height, int32_t mode)
    : component(row), rect(r), formatWidth(width), formatHeight(height), formatMode(mode) {}

CropRectData::CropRectData(const ZTWString &name, double width, double height, int32_t mode)
    : formatWidth(width), formatHeight(height), formatMode(mode) {
    component.kombezc = name;
}

CropRectData::CropRectData(const ZTWString &name, int32_t rowKind) : kind(rowKind) {
    component.kombezc = name;
}

int32_t CropRectDataArr::AddCopy(const CropRectData &row) {
    auto *copy = new (std::nothrow) CropRectData(row);
    if (!copy)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = m_rows.Add(copy)) {
        delete copy;
        return rc;
    }
    return 0;
}

void CropRectDataArr::DeleteAt(int32_t i) {
    delete static_cast<CropRectData *>(m_rows.RemoveAt(i));
}

void CropRectDataArr::DeleteAll() {
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        delete static_cast<CropRectData *>(m_rows.GetAt(i));
    m_rows.SetSize(0);
}

ZTRealRect RotateCropCentre(const ZTRealRect &rect, double angle, double placeX, double placeY, double refX,
                            double refY) {
    if (angle == 0.0)
        return rect;
    const double w = rect.right - rect.left;
    const double h = rect.bottom - rect.top;
    double x = rect.left + w / 2 - refX;
    double y = rect.top + h / 2 - refY;
    crop_rect_data::Turn(angle, x, y);
    x += placeX;
    y += placeY;
    return ZTRealRect(x - w / 2, y - h / 2, x + w / 2, y + h / 2);
}

ZTRealRect CropAreaToRect(const CropView &view, const ZTRealRect &area) {
    using namespace crop_rect_data;
    const double w = view.shownWidth, h = view.shownHeight;
    ZTRealRect r(area.left * w, area.top * h, area.right * w, area.bottom * h);
    // Back from the shown image onto the stored one: the turn undone about the shown centre,
    // carried to the image's centre, then the mirrors about the image's size.
    r = RotateCropCentre(r, -view.rotation, view.imageWidth / 2, view.imageHeight / 2, view.shownWidth / 2,
                         view.shownHeight / 2);
    if (view.flipHorizontal)
        r = MirrorHorizontally(r, view.imageWidth);
    if (view.flipVertical)
        r = MirrorVertically(r, view.imageHeight);
    return r;
}

ZTRealRect CropRectToArea(const CropView &view, const ZTRealRect &rect) {
    using namespace crop_rect_data;
    const double w = view.shownWidth, h = view.shownHeight;
    if (w <= 0 || h <= 0)
        return ZTRealRect();
    // The steps of CropAreaToRect undone in reverse order, each about the same sizes and
    // centres: mirroring about the shown size instead drifts the area of a turned image.
    ZTRealRect r = rect;
    if (view.flipVertical)
        r = MirrorVertically(r, view.imageHeight);
    if (view.flipHorizontal)
        r = MirrorHorizontally(r, view.imageWidth);
    r = RotateCropCentre(r, view.rotation, view.shownWidth / 2, view.shownHeight / 2, view.imageWidth / 2,
                         view.imageHeight / 2);
    r.left = std::max(r.left, 0.0);
    r.top = std::max(r.top, 0.0);
    r.right = std::min(r.right, w);
    r.bottom = std::min(r.bottom, h);
    return ZTRealRect(r.left / w, r.top / h, r.right / w, r.bottom / h);
}

CropText ReadCropText(const ZTWString &text) {
    ZTThumbOptions options;
    options.Parse(ZTWideToString(text, ZTCodePageWestern));
    CropText crop;
    crop.area = ZTRealRect(options.relLeft, options.relTop, options.relRight, options.relBottom);
    crop.flipHorizontal = options.hflip;
    crop.flipVertical = options.vflip;
    crop.rotation = options.rot;
    crop.fixed = options.fixed;
    crop.ratioX = options.ratioX;
    crop.ratioY = options.ratioY;
    return crop;
}

ZTWString WriteCropText(const CropText &crop) {
    ZTThumbOptions options;
    options.relLeft = crop.area.left;
    options.relTop = crop.area.top;
    options.relRight = crop.area.right;
    options.relBottom = crop.area.bottom;
    options.hflip = crop.flipHorizontal ? 1 : 0;
    options.vflip = crop.flipVertical ? 1 : 0;
    options.rot = static_cast<int16_t>(crop.rotation);
    options.fixed = crop.fixed ? 1 : 0;
    options.ratioX = static_cast<int16_t>(crop.ratioX);
    options.ratioY = static_cast<int16_t>(crop.ratioY);
    return ZTStringToWide(options.Format(), ZTCodePageWestern);
}

ZTWString ProposeCropFormatName(int32_t width, int32_t height, int32_t formatMode) {
    const ZTWString kind = GetTextById(formatMode == CropRectData::kFixedSize ? crop_rect_data::kTextFixedSize
                                                                              : crop_rect_data::kTextAspectRatio);
    ZTWString name;
    name.Format(u"%d x %d %ls", width, height, kind.GetText());
    return name;
}
