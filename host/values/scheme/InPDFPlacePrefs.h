// The PDF place preferences under which an image file is placed: which page, which box it is
// cropped to and whether the background stays transparent.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InPDFPlacePrefs : public ZTStruct {
public:
    InPDFPlacePrefs();
    InPDFPlacePrefs(const InPDFPlacePrefs &other);
    ~InPDFPlacePrefs() override;
    InPDFPlacePrefs &operator=(const InPDFPlacePrefs &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InPDFPlacePrefs &other) const;
    bool operator!=(const InPDFPlacePrefs &other) const { return !(*this == other); }

    // The page of the PDF file to place.
    int32_t pageNumber = 1;
    // The host's crop-box code.
    int16_t cropTo = 0;
    // Flag.
    int16_t transparentBackground = 1;
};
