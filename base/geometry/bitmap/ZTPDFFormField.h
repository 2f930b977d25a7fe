// pdfmark text for PostScript output: interactive form fields (labels and edit boxes) as one
// AcroForm block, and the hidden annotation that ties a page to its document variant and
// catalogue variant. The caller places the text into the PostScript stream.
#pragma once

#include <cstdint>

#include "base/core/container/ZTPtrArr.h"
#include "base/core/string/ZTWString.h"

// Field rectangle in PDF user space (points, y upward).
struct ZTPDFRect {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
};

// Indexes into the font, size and colour tables.
struct ZTPDFTextStyle {
    int32_t font = 4; // "Helv"
    int32_t size = 0; // automatic
    int32_t colour = 0;
};

struct ZTPDFBorder {
    int32_t colour = 0;
    int32_t show = 1;
};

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

// A read-only text field.
class ZTPDFFormLabel : public ZTPDFFormField {
public:
    int32_t WriteType(ZTWString &out) override;
    int32_t WriteAppearance(ZTWString &out) override;
    // Labels are always read-only.
    void SetFlags(int32_t flags) override;

    void Set(int32_t page, const ZTPDFRect &rect, int32_t background, const ZTWString &name, const ZTWString &value,
             const ZTPDFTextStyle &textStyle, int32_t quadding, int32_t flags);
};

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

// The fields of one document; it does not delete them, its owner does.
class ZTPDFFormFieldPtrArr : public ZTPtrArr {
public:
    ZTPDFFormField *GetField(int32_t i) const { return static_cast<ZTPDFFormField *>(GetAt(i)); }
};

void WritePdfmarkStart(ZTWString &out);
void WritePdfmarkFinish(ZTWString &out);
// out := the opening block, every field in array order, the closing block. 0 or the first
// non-zero result of a field's Write.
int32_t BuildPdfmarkForm(ZTWString &out, const ZTPDFFormFieldPtrArr &fields);
// out := the hidden page annotation of a document variant and catalogue variant.
void BuildCorrDocIdMark(ZTWString &out, int32_t variantKey, int32_t catalogVariantKey, uint16_t pageIndex);
