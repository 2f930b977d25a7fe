// The host side of an image view: the picture (given or by resource id), the mode, the regions
// with their proportions and keys, the current region, zoom, rotation and mirror flags kept with a
// pending flag each until the widget's provider (0xAD004) takes them (at once while attached, else
// at Init); the provider's change messages become the window's events 1 to 4.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "host/ui/controls/IxControlImpl.h"

class IInImageViewDataProvider;
class IxImageView;

class IxImageViewImpl : public IxControlImpl {
public:
    explicit IxImageViewImpl(IxImageView *owner) : m_owner(owner) {}
    ~IxImageViewImpl() override;

    int32_t Attach() override;
    void Init() override;
    int32_t HandleChange(const IxDispatchParam &param) override;
    IxControl *GetControl() const override;

    void SetImageId(int32_t resourceId);
    // The picture resource last set; 0 for none.
    int32_t GetImageId() const { return m_resourceId; }
    void SetImage(const ZTBitMapRef &bitmap);
    void SetMode(int16_t mode);
    void AddRegion(const ZTRealRect &rect, const ZTRealPoint &proportions, int32_t key);
    ZTRealRect GetRegionRect(int32_t index) const;
    // What is given as null stays; proportions with both values non-zero fit the rectangle.
    void SetRegion(int32_t index, const ZTRealRect *rect, const ZTRealPoint *proportions, int32_t key);
    void RemoveRegion(int32_t index);
    int32_t GetRegionCount() const { return static_cast<int32_t>(m_rects.size()); }
    int32_t GetCurrentRegion() const { return m_current; }
    void SetCurrentRegion(int32_t index);
    double GetZoom() const { return m_zoom; }
    void SetZoom(double percent);
    double GetRotation() const { return m_rotation; }
    void SetRotation(double degrees);
    int16_t GetMirror() const { return m_mirror; }
    void SetMirror(int16_t flags);
    // Not kept: the provider's frame flag when the widget exists, else lost.
    void SetFrameVisible(int32_t visible);

    // Pushing: the picture loads its resource first; a failed load keeps it pending.
    void ApplyImage();

private:
    // The widget's provider, counted; null without widget or interface.
    InterfacePtr<IInImageViewDataProvider> Provider() const;
    // The provider when the value may go to it now.
    InterfacePtr<IInImageViewDataProvider> Live() const;
    // The regions go to the provider again, and the current region after them (the provider
    // forgets it when it gets new regions).
    void MarkRegions();
    void ApplyRegions();
    void ApplyCurrent();

    IxImageView *m_owner;
    int32_t m_resourceId = 0;
    ZTBitMapRef m_picture;
    int32_t m_picturePending = 0;
    int16_t m_mode = 0;
    int32_t m_modePending = 0;
    std::vector<ZTRealRect> m_rects;
    std::vector<ZTRealPoint> m_proportions;
    std::vector<int32_t> m_keys;
    int32_t m_regionsPending = 0;
    int32_t m_current = -1;
    int32_t m_currentPending = 0;
    double m_zoom = 0;
    int32_t m_zoomPending = 0;
    double m_rotation = 0;
    int32_t m_rotationPending = 0;
    int16_t m_mirror = 0;
    int32_t m_mirrorPending = 0;
};
