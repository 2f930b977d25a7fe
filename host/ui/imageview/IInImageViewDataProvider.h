// The image view's provider interface (0xAD004): the custom control grid of every custom control,
// then the picture's, mode's, frames' and view's own operations in their fixed order.
#pragma once

#include <cstdint>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/geometry/ZTRealPointArr.h"
#include "base/geometry/ZTRealRectArr.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "host/ui/custom/IInCustomCtrlDataProvider.h"

class IInImageViewDataProvider : public IInCustomCtrlDataProvider {
public:
    enum : PMIID { kDefaultIID = 0xAD004 };

    // Back to an empty fitted view; with onlyWhenEmpty nothing changes while a picture is shown.
    // Picture, frames and current frame stay either way.
    virtual void Reset(bool onlyWhenEmpty) = 0;
    // Counts out as a further reference to the displayed bitmap; the caller releases it.
    virtual ZTBitMapRef &GetDisplayedBitmap(ZTBitMapRef &out) = 0;
    virtual void SetImage(const ZTBitMapRef &bitmap) = 0;
    virtual void SetMode(int16_t mode) = 0;
    virtual int16_t GetMode() const = 0;
    virtual ZTRealRect GetCurrentFrame() = 0;
    [[nodiscard]] virtual int32_t GetFrames(ZTRealRectArr &out) = 0;
    // The three arrays run in parallel; of unequal lengths they are refused (DAT_INVAL) and the
    // frames kept.
    [[nodiscard]] virtual int32_t SetFrames(const ZTRealRectArr &frames, const ZTRealPointArr &proportions,
                                            const ZTKeyArr &keys) = 0;
    virtual int32_t GetSelectedFrame() = 0;
    // -1 deselects; an index outside the frames changes nothing.
    virtual void SelectFrame(int32_t index) = 0;
    virtual double GetZoom() = 0;
    virtual void SetZoom(double percent) = 0;
    virtual double GetRotation() = 0;
    virtual void SetRotation(double degrees) = 0;
    virtual int16_t GetMirror() = 0;
    virtual void SetMirror(int16_t flags) = 0;

protected:
    IInImageViewDataProvider() = default;
};
