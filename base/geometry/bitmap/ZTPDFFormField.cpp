#include "base/geometry/bitmap/ZTPDFFormField.h"

#include "base/geometry/bitmap/ZTPDFBorder.h"
#include "base/geometry/bitmap/ZTPDFFormEdit.h"
#include "base/geometry/bitmap/ZTPDFFormLabel.h"

#include <cstdarg>

namespace {

const char16_t *const kFontNames[] = {u"TiRo", u"TiBo", u"TiIt", u"TiBI", u"Helv", u"HeBo", u"HeOb",
                                      u"HeBO", u"Cour", u"CoBo", u"CoOb", u"CoBO", u"Symb", u"ZaDb"};
const char16_t *const kFontSizes[] = {u"0", u"6", u"8", u"9", u"10", u"12", u"14", u"18"};
const char16_t *const kQuaddings[] = {u"0", u"1", u"2"};
const char16_t *const kColours[] = {u"0 0 0",          u"0 0 1",      u"0 1 0",      u"0 1 1",
                                    u"1 0 0",          u"0.5 0 0.5",  u"0.5 0.25 0", u"0.5 0.5 0.5",
                                    u"0.75 0.75 0.75", u"0.0 0.75 1", u"0.5 1 0.5",  u"0.75 1 1",
                                    u"1 0.5 0.5",      u"1 0.5 1",    u"1 1 0",      u"1 1 1"};

template <std::size_t N> const char16_t *Lookup(const char16_t *const (&table)[N], int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : table[0];
}

// A PostScript string literal's content: backslash and both parentheses get a backslash.
void AppendEscaped(ZTWString &out, const ZTWString &text) {
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        char16_t c = text.GetAt(i);
        if (c == u'\\' || c == u'(' || c == u')')
            out.AppendChar(u'\\');
        out.AppendChar(c);
    }
}

void AppendFormat(ZTWString &out, const char16_t *format, ...) {
    ZTWString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    out.Append(text);
}

// Labels and edits are both text fields.
int32_t WriteTextFieldType(ZTWString &out) {
    out.Append(u"/FT /Tx\n");
    return 0;
}

} // namespace

const char16_t *ZTPDFFormField::GetFontName(int32_t index) {
    return Lookup(kFontNames, index);
}

const char16_t *ZTPDFFormField::GetFontSize(int32_t index) {
    return Lookup(kFontSizes, index);
}

const char16_t *ZTPDFFormField::GetQuaddingText(int32_t index) {
    return Lookup(kQuaddings, index);
}

const char16_t *ZTPDFFormField::GetColourText(int32_t index) {
    return Lookup(kColours, index);
}

ZTPDFFormField::ZTPDFFormField() = default;

ZTPDFFormField::~ZTPDFFormField() = default;

const ZTWString &ZTPDFFormField::SetValue(const ZTWString &value) {
    m_value = value;
    return m_value;
}

void ZTPDFFormField::SetFlags(int32_t flags) {
    m_flags = flags;
}

void ZTPDFFormField::Set(int32_t page, const ZTPDFRect &rect, int32_t background, const ZTWString &name,
                         const ZTWString &value, const ZTPDFTextStyle &textStyle, int32_t quadding, int32_t flags) {
    m_page = page;
    m_rect = rect;
    m_background = background;
    m_name = name;
    m_value = value;
    m_textStyle = textStyle;
    m_quadding = quadding;
    m_flags = flags;
}

int32_t ZTPDFFormField::Write(ZTWString &out) {
    out.Append(u"[ /Subtype /Widget\n");
    AppendFormat(out, u"/SrcPg %d\n", m_page);
    AppendFormat(out, u"/Rect [%d %d %d %d]\n", m_rect.x1, m_rect.y1, m_rect.x2, m_rect.y2);
    out.Append(u"/F 4\n");
    out.Append(u"/T (");
    AppendEscaped(out, m_name);
    out.Append(u")\n/V (");
    AppendEscaped(out, m_value);
    out.Append(u")\n");
    AppendFormat(out, u"/Q %s\n", GetQuaddingText(m_quadding));
    AppendFormat(out, u"/DA (/%s %s Tf %s rg)\n", GetFontName(m_textStyle.font), GetFontSize(m_textStyle.size),
                 GetColourText(m_textStyle.colour));
    AppendFormat(out, u"/Ff %i\n", m_flags);
    int32_t rc = WriteType(out);
    if (rc == 0)
        rc = WriteAppearance(out);
    if (rc == 0)
        out.Append(u"/ANN pdfmark\n\n");
    return rc;
}

int32_t ZTPDFFormLabel::WriteType(ZTWString &out) {
    return WriteTextFieldType(out);
}

int32_t ZTPDFFormLabel::WriteAppearance(ZTWString &out) {
    AppendFormat(out, u"/MK << /BG [ %s ] >>\n", GetColourText(m_background));
    return 0;
}

void ZTPDFFormLabel::SetFlags(int32_t flags) {
    m_flags = flags | PDFFIELD_READONLY;
}

void ZTPDFFormLabel::Set(int32_t page, const ZTPDFRect &rect, int32_t background, const ZTWString &name,
                         const ZTWString &value, const ZTPDFTextStyle &textStyle, int32_t quadding, int32_t flags) {
    ZTPDFFormField::Set(page, rect, background, name, value, textStyle, quadding, flags);
    SetFlags(flags);
}

int32_t ZTPDFFormEdit::WriteType(ZTWString &out) {
    return WriteTextFieldType(out);
}

int32_t ZTPDFFormEdit::WriteAppearance(ZTWString &out) {
    AppendFormat(out, u"/MK << /BG [ %s ] ", GetColourText(m_background));
    if (m_border.show)
        AppendFormat(out, u"/BC [ %s ] ", GetColourText(m_border.colour));
    out.Append(u">>\n");
    return 0;
}

void ZTPDFFormEdit::Set(int32_t page, const ZTPDFRect &rect, int32_t background, const ZTWString &name,
                        const ZTWString &value, const ZTPDFTextStyle &textStyle, int32_t quadding, int32_t flags,
                        const ZTPDFBorder &border) {
    ZTPDFFormField::Set(page, rect, background, name, value, textStyle, quadding, flags);
    m_border = border;
}

void WritePdfmarkStart(ZTWString &out) {
    out.Append(u"\n\n%% Start Zent pdfmarks ---------------------------------");
    out.Append(u"\n\n[ /_objdef {aform} /type /dict /OBJ pdfmark\n");
    out.Append(u"[ /_objdef {afields} /type /array /OBJ pdfmark\n");
    out.Append(u"[ {aform}\n");
    out.Append(u"<<\n");
    out.Append(u"/Fields {afields}\n");
    out.Append(u"/NeedAppearances true\n");
    out.Append(u">>\n");
    out.Append(u"/PUT pdfmark\n\n");
    out.Append(u"[ {Catalog} << /AcroForm {aform} >> /PUT pdfmark\n\n");
}

void WritePdfmarkFinish(ZTWString &out) {
    out.Append(u"\n%% Finish Zent pdfmarks ---------------------------------\n\n");
}

int32_t BuildPdfmarkForm(ZTWString &out, const ZTPDFFormFieldPtrArr &fields) {
    out.Empty();
    WritePdfmarkStart(out);
    int32_t result = 0;
    for (int32_t i = 0; i < fields.GetCount(); ++i) {
        ZTPDFFormField *field = fields.GetField(i);
        if (!field)
            continue;
        int32_t rc = field->Write(out);
        if (rc != 0 && result == 0)
            result = rc;
    }
    WritePdfmarkFinish(out);
    return result;
}

void BuildCorrDocIdMark(ZTWString &out, int32_t variantKey, int32_t catalogVariantKey, uint16_t pageIndex) {
    out.Empty();
    out.Append(u"\n[ /Rect [0 0 10 10]\n");
    // The subtype must be a name literal: a bare word would be executed inside the mark.
    out.Append(u"/Subtype /ZENT_CorrDocID\n");
    AppendFormat(out, u"/SrcPg %d", static_cast<int32_t>(pageIndex) + 1);
    AppendFormat(out, u"/F %d", 2);
    AppendFormat(out, u"/dvakeyi %ld", variantKey);
    AppendFormat(out, u"/kavkeyi %ld", catalogVariantKey);
    AppendFormat(out, u"/spns %u", static_cast<unsigned>(pageIndex));
    out.Append(u"/ANN pdfmark\n\n");
}
