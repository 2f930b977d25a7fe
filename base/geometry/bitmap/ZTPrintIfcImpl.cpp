/*
 * Owns the printer and passes document, page and drawing calls on to it, converting its measures
 * from device pixels to user units. SelectPrinter must come first: without a printer the calls
 * return false or 0, or do nothing. The current font is also recorded here, so it can be read back
 * with no printer.
 */
#include "base/geometry/bitmap/ZTPrintIfcImpl.h"

#include "base/geometry/bitmap/ZTWinPrintDialog.h"
#include "base/geometry/bitmap/ZTWinPrinter.h"
#include "platform/sys/Memory.h"

ZTPrintIfcImpl::ZTPrintIfcImpl() = default;

ZTPrintIfcImpl::~ZTPrintIfcImpl() {
    psys::Delete(m_printer);
}

bool ZTPrintIfcImpl::SelectPrinter(int32_t) {
    // The old printer goes first, together with its surface, so a cancelled dialog does not bring
    // it back. The new object stays after a cancel too; callers go by the result of this method,
    // not by HasPrinter.
    psys::Delete(m_printer);
    m_printer = psys::New<ZTWinPrinter>();
    if (!m_printer)
        return false;
    ZTWinPrintDialog dialog(nullptr);
    return dialog.Run(*m_printer);
}

bool ZTPrintIfcImpl::HasPrinter() const {
    return m_printer != nullptr;
}

bool ZTPrintIfcImpl::StartDoc() {
    if (!m_printer)
        return false;
    // The mode is set before StartDoc because Begin, called there, converts the font size with it.
    m_printer->SetUnitMode(DRAWDEVICE_UNIT_POINTS);
    m_printer->StartDoc();
    return true;
}

bool ZTPrintIfcImpl::StartPage() {
    if (!m_printer)
        return false;
    m_printer->StartPage();
    return true;
}

void ZTPrintIfcImpl::EndPage() {
    if (m_printer)
        m_printer->EndPage();
}

void ZTPrintIfcImpl::Finish() {}

void ZTPrintIfcImpl::EndDoc() {
    if (m_printer)
        m_printer->EndDoc();
}

void ZTPrintIfcImpl::GetPrintableRect(ZTRectangle &rect) {
    rect = m_printer ? m_printer->RectToUser(m_printer->GetPrintableRect()) : ZTRectangle();
}

int16_t ZTPrintIfcImpl::GetTextWidth(const ZTString &text) {
    if (!m_printer)
        return 0;
    // MeasureText answers 0 outside an open document, and so does this.
    return static_cast<int16_t>(m_printer->SizeToUser(m_printer->MeasureText(text)).x);
}

void ZTPrintIfcImpl::SetFont(PrintFont &previous, const PrintFont &font) {
    // Written before font is read, so previous and font must be different objects.
    previous = m_font;
    m_font = font;
    if (m_printer)
        m_printer->SetFont(font);
}

void ZTPrintIfcImpl::GetFont(PrintFont &font) const {
    font = m_font;
}

void ZTPrintIfcImpl::SetTextColorType(int32_t type) {
    if (m_printer)
        m_printer->SetTextColorType(type);
}

void ZTPrintIfcImpl::GetTextColorType(int32_t &type) {
    type = 0;
    if (m_printer)
        m_printer->GetTextColorType(type);
}

void ZTPrintIfcImpl::DrawLine(const ZTPair &from, const ZTPair &to) {
    if (m_printer)
        m_printer->DrawLine(from, to);
}

void ZTPrintIfcImpl::DrawText(const ZTPair &position, const ZTString &text) {
    if (m_printer)
        m_printer->DrawText(text, position);
}

void ZTPrintIfcImpl::DrawBitmap(ZTBitMapRef &bitmap, const ZTRectangle &rect) {
    if (m_printer)
        m_printer->DrawBitmap(bitmap, rect);
}
