// Maps the font names of the XPress-style model to a host family and a face per variant; the
// XPress-style reader asks it while it converts text runs.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IxFontFaceArr;
class IxFontFaceCompare;

class IxFontFaceConverter {
public:
    // Variants of a text run: the XPress-style font flags masked with 3.
    enum Variant : int32_t { Plain = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

    IxFontFaceConverter();
    virtual ~IxFontFaceConverter();
    IxFontFaceConverter(const IxFontFaceConverter &) = delete;
    IxFontFaceConverter &operator=(const IxFontFaceConverter &) = delete;

    // Empties the list, making it (and its order) when there is none; 0x70019 without memory.
    [[nodiscard]] int32_t Init();
    // Adds the record unless its key is known already: the first record of a key stays.
    [[nodiscard]] int32_t AddFace(const ZTWString &key, const ZTWString &family, const ZTWString &plainFace,
                                  const ZTWString &boldFace, const ZTWString &italicFace,
                                  const ZTWString &boldItalicFace);
    // 1 with the record's family and the face of the variant (any value other than 1 to 3 is
    // plain); 0 for an unknown key, with the key as family and an empty face.
    [[nodiscard]] int32_t ConvertFace(const ZTWString &key, int32_t variant, ZTWString &family, ZTWString &face) const;

    int32_t GetCount() const;

private:
    IxFontFaceArr *m_faces = nullptr;
    IxFontFaceCompare *m_compare = nullptr;
};
