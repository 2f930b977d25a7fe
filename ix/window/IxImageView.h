// One picture with zoom, rotation, mirroring and editable rectangular regions (the crop frames of
// a component). Regions are numbered from 0 in insertion order; each has a rectangle in picture
// coordinates, proportions (0 and 0: free) and the caller's key.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "ix/window/IxControl.h"

class ZTBitMapRef;
class ZTKeyArr;
class ZTRealPointArr;
class ZTRealRectArr;

class IxImageView : public IxControl {
public:
    IxImageView(IxWindow *window, int32_t widgetId);
    ~IxImageView() override;

    IxControlImpl *GetImpl() const override { return m_impl; }
    int32_t GetControlType() const override { return kIxImageView; }

    void SetImageId(int32_t resourceId);
    void SetImage(const ZTBitMapRef &bitmap);
    // 0 picture only; 1 and 2 edit the current region's rectangle; 3 the rotation handle.
    void SetMode(int16_t mode);
    void AddRegion(const ZTRealRect &rect);
    void AddRegionEx(const ZTRealRect &rect, const ZTRealPoint &proportions, int32_t key);
    ZTRealRect GetRegionRect(int32_t index) const;
    void SetRegionRect(int32_t index, const ZTRealRect &rect);
    void SetRegionAspect(int32_t index, const ZTRealPoint &proportions, int32_t key);
    void RemoveRegion(int32_t index);
    // The three arrays are parallel; the current region is cleared.
    void SetRegions(const ZTRealRectArr &rects, const ZTRealPointArr &proportions, const ZTKeyArr &keys);
    int32_t GetCurrentRegion() const;
    // Ignored for the current region and for an index not below the region count.
    void SetCurrentRegion(int32_t index);
    double GetZoom() const;
    void SetZoom(double percent);
    double GetRotation() const;
    void SetRotation(double degrees);
    // 0x1 mirrors left and right, 0x2 top and bottom.
    int16_t GetMirror() const;
    void SetMirror(int16_t flags);
    void SetFrameVisible(int32_t visible);

    // Fits the rectangle to the proportions when both are non-zero; the top left corner stays.
    static void FitToProportions(ZTRealRect &rect, const ZTRealPoint &proportions);

private:
    IxControlImpl *m_impl;
};
