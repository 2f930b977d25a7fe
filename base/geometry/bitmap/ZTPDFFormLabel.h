/*
 * Fills in the two steps that ZTPDFFormField leaves pure virtual, so a label can be written as
 * part of a form.
 */
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTPDFFormField.h"
#include "base/geometry/bitmap/ZTPDFRect.h"
#include "base/geometry/bitmap/ZTPDFTextStyle.h"

#include <cstdint>

// A read-only text field.
class ZTPDFFormLabel : public ZTPDFFormField {
public:
    int32_t WriteType(ZTWString &out) override;
    int32_t WriteAppearance(ZTWString &out) override;
    // Labels are always read-only.
    void SetFlags(int32_t flags) override;

    // Hides the base Set, which is not virtual: a call through a ZTPDFFormField pointer runs the
    // base version.
    void Set(int32_t page, const ZTPDFRect &rect, int32_t background, const ZTWString &name, const ZTWString &value,
             const ZTPDFTextStyle &textStyle, int32_t quadding, int32_t flags);
};
