// The implementation interface behind a text-style handle. The host model and the XPress-style
// model each implement it on their own style value.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTStruct;

class IIxStyle {
public:
    // Slot 0.
    virtual ~IIxStyle() = default;
    // Slots 1-4.
    [[nodiscard]] virtual int32_t Clear() = 0;
    virtual int32_t IsEmpty() const = 0;
    virtual int32_t GetLibType() const = 0;
    virtual ZTStruct *GetData() = 0;
    // Slot 5.
    virtual ZTWString GetName() = 0;
    // Slot 6: the style's kind stays as it was.
    virtual void SetName(const ZTWString &name) = 0;
    // Slots 7-8.
    virtual void SetFontSize(double size) = 0;
    virtual void SetLeading(double leading) = 0;
    // Slot 9.
    virtual ZTWString GetSecondName() = 0;
    // Slots 10-12: 0 when the style holds none.
    virtual double GetFontSize() = 0;
    virtual double GetHScale() = 0;
    virtual double GetTracking() = 0;
};
