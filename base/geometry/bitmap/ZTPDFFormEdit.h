#pragma once

#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTPDFBorder.h"
#include "base/geometry/bitmap/ZTPDFFormField.h"
#include "base/geometry/bitmap/ZTPDFRect.h"
#include "base/geometry/bitmap/ZTPDFTextStyle.h"

#include <cstdint>

// A text field the reader fills in, with an optional border.
class ZTPDFFormEdit : public ZTPDFFormField {
public:
    int32_t WriteType(ZTWString &out) override;
    int32_t WriteAppearance(ZTWString &out) override;

    void Set(int32_t page, const ZTPDFRect &rect, int32_t background, const ZTWString &name, const ZTWString &value,
             const ZTPDFTextStyle &textStyle, int32_t quadding, int32_t flags, const ZTPDFBorder &border);
    const ZTPDFBorder &GetBorder() const { return m_border; }

private:
    ZTPDFBorder m_border;
};
