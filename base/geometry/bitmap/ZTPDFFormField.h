// pdfmark text for PostScript output: interactive form fields (labels and edit boxes) as one
// AcroForm block, and the hidden annotation that ties a page to its document variant and
// catalogue variant. The caller places the text into the PostScript stream.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTPDFFormFieldPtrArr.h"
#include "base/geometry/bitmap/ZTPDFRect.h"
#include "base/geometry/bitmap/ZTPDFTextStyle.h"

// Flag bits of a field (/Ff).
constexpr int32_t PDFFIELD_READONLY = 1;
constexpr int32_t PDFFIELD_MULTILINE = 4096;

class ZTPDFFormField {
public:
    ZTPDFFormField();
    ZTPDFFormField(const ZTPDFFormField &) = delete;
    ZTPDFFormField &operator=(const ZTPDFFormField &) = delete;

    virtual int32_t WriteType(ZTWString &out) = 0;
    virtual int32_t WriteAppearance(ZTWString &out) = 0;
    virtual ~ZTPDFFormField();
    virtual const ZTWString &SetValue(const ZTWString &value);
    virtual void SetFlags(int32_t flags);

    void Set(int32_t page, const ZTPDFRect &rect, int32_t background, const ZTWString &name, const ZTWString &value,
             const ZTPDFTextStyle &textStyle, int32_t quadding, int32_t flags);
    // Appends the field's pdfmark; 0 or the first non-zero result of WriteType and
    // WriteAppearance.
    int32_t Write(ZTWString &out);

    int32_t GetBackground() const { return m_background; }
    int32_t GetPage() const { return m_page; }
    const ZTPDFRect &GetRect() const { return m_rect; }
    const ZTWString &GetName() const { return m_name; }
    const ZTWString &GetValue() const { return m_value; }
    const ZTPDFTextStyle &GetTextStyle() const { return m_textStyle; }
    int32_t GetQuadding() const { return m_quadding; }
    int32_t GetFlags() const { return m_flags; }

    // Table entries; an index outside a table gives its first entry.
    static const char16_t *GetFontName(int32_t index);
    static const char16_t *GetFontSize(int32_t index);
    static const char16_t *GetQuaddingText(int32_t index);
    static const char16_t *GetColourText(int32_t index);

protected:
    int32_t m_page = 1;
    ZTPDFRect m_rect;
    int32_t m_background = 0;
    ZTWString m_name;
    ZTWString m_value;
    ZTPDFTextStyle m_textStyle;
    int32_t m_quadding = 0;
    int32_t m_flags = 0;
};

void WritePdfmarkStart(ZTWString &out);
void WritePdfmarkFinish(ZTWString &out);
// out := the opening block, every field in array order, the closing block. 0 or the first
// non-zero result of a field's Write.
int32_t BuildPdfmarkForm(ZTWString &out, const ZTPDFFormFieldPtrArr &fields);
// out := the hidden page annotation of a document variant and catalogue variant.
void BuildCorrDocIdMark(ZTWString &out, int32_t variantKey, int32_t catalogVariantKey, uint16_t pageIndex);
