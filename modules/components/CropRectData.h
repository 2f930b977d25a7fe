// One row of the image-crop dialog's crop list, which also serves as a named crop format; the
// mapping between a component's stored crop ("Rarea" fractions with flips and rotation) and the
// rectangle the dialog shows; and the crop text written back into the component.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/komData.h"

#include <cstdint>

class CropRectData {
public:
    static constexpr int32_t kNewRow = 1;
    static constexpr int32_t kFixedSize = 1;
    static constexpr int32_t kAspectRatio = 0;

    // A crop of a component; flips and rotation 0 until the caller sets them.
    CropRectData(const komData &component, const ZTRealRect &rect, double formatWidth, double formatHeight,
                 int32_t formatMode);
    // A crop format: only the name (kombezc), the size and the mode count.
    CropRectData(const ZTWString &name, double formatWidth, double formatHeight, int32_t formatMode);
    // A labelled row such as "<New>".
    CropRectData(const ZTWString &name, int32_t kind);
    CropRectData(const CropRectData &other) = default;
    CropRectData &operator=(const CropRectData &other) = default;
    virtual ~CropRectData() = default;

    bool IsRectEmpty() const { return rect.right == rect.left && rect.bottom == rect.top; }

    int32_t kind = 0;
    komData component;
    ZTRealRect rect;
    int32_t flipHorizontal = 0;
    int32_t flipVertical = 0;
    double rotation = 0.0;
    double formatWidth = 0.0;
    double formatHeight = 0.0;
    int32_t formatMode = 0;
};

// Owns its rows: deleted when refilled and on destruction.
class CropRectDataArr {
public:
    CropRectDataArr() = default;
    ~CropRectDataArr() { DeleteAll(); }
    CropRectDataArr(const CropRectDataArr &) = delete;
    CropRectDataArr &operator=(const CropRectDataArr &) = delete;

    int32_t GetCount() const { return m_rows.GetCount(); }
    CropRectData *GetAt(int32_t i) const { return static_cast<CropRectData *>(m_rows.GetAt(i)); }
    // Appends a copy; 0x70019 when none can be made; the copy goes again when the append fails.
    [[nodiscard]] int32_t AddCopy(const CropRectData &row);
    void DeleteAt(int32_t i);
    void DeleteAll();

private:
    ZTPtrArr m_rows;
};

// What the dialog knows of the image: its size as stored, the size it is shown at once flipped
// and rotated, and those flips and that rotation (degrees, clockwise).
struct CropView {
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    int32_t shownWidth = 0;
    int32_t shownHeight = 0;
    int32_t flipHorizontal = 0;
    int32_t flipVertical = 0;
    double rotation = 0.0;
};

// The rectangle's centre turned clockwise by angle degrees about ref and carried to place;
// width and height stay. Angle 0 leaves the rectangle where it is.
ZTRealRect RotateCropCentre(const ZTRealRect &rect, double angle, double placeX, double placeY, double refX,
                            double refY);

// The dialog's rectangle of a stored area (fractions left, top, right, bottom of the shown image).
ZTRealRect CropAreaToRect(const CropView &view, const ZTRealRect &area);
// The stored area of a dialog rectangle: the exact inverse of CropAreaToRect, then kept inside
// the shown image, so that saving what was loaded gives back the same fractions also when a
// rotation changes the image's width and height.
ZTRealRect CropRectToArea(const CropView &view, const ZTRealRect &rect);

// A crop as the image reference of a component's komtf1c keeps it: area, flips, rotation and
// format. ReadCropText gives the fields the reference holds.
struct CropText {
    ZTRealRect area;
    int32_t flipHorizontal = 0;
    int32_t flipVertical = 0;
    int32_t rotation = 0;
    int32_t fixed = 0;
    int32_t ratioX = 0;
    int32_t ratioY = 0;
};
CropText ReadCropText(const ZTWString &text);
// A fresh reference with only these items off their defaults.
ZTWString WriteCropText(const CropText &crop);

// The name the crop-format editor proposes: "%d x %d %ls" with width, height and the mode's text.
ZTWString ProposeCropFormatName(int32_t width, int32_t height, int32_t formatMode);
