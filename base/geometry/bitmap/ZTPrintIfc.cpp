/*
 * Forwards printing calls to a ZTPrintIfcImpl that the constructor allocates and the destructor
 * deletes. When the allocation gave null, queries answer false or 0, output arguments get default
 * values and drawing does nothing, so callers need no check of their own. The usual order is
 * SelectPrinter, StartDoc, drawing, EndDoc.
 */
#include "base/geometry/bitmap/ZTPrintIfc.h"

#include "base/geometry/bitmap/ZTWinPrinter.h"
#include "platform/sys/Memory.h"

ZTPrintIfc::ZTPrintIfc() : m_impl(psys::New<ZTPrintIfcImpl>()) {}

ZTPrintIfc::~ZTPrintIfc() {
    psys::Delete(m_impl);
}

bool ZTPrintIfc::SelectPrinter(int32_t ignored) {
    return m_impl && m_impl->SelectPrinter(ignored);
}

bool ZTPrintIfc::HasPrinter() const {
    return m_impl && m_impl->HasPrinter();
}

bool ZTPrintIfc::StartDoc() {
    return m_impl && m_impl->StartDoc();
}

bool ZTPrintIfc::StartPage() {
    return m_impl && m_impl->StartPage();
}

void ZTPrintIfc::EndPage() {
    if (m_impl)
        m_impl->EndPage();
}

void ZTPrintIfc::Finish() {
    if (m_impl)
        m_impl->Finish();
}

void ZTPrintIfc::EndDoc() {
    if (m_impl)
        m_impl->EndDoc();
}

// The output is written in both branches, so a caller never reads a stale rectangle.
void ZTPrintIfc::GetPrintableRect(ZTRectangle &rect) {
    if (m_impl)
        m_impl->GetPrintableRect(rect);
    else
        rect = ZTRectangle();
}

int16_t ZTPrintIfc::GetTextWidth(const ZTString &text) {
    return m_impl ? m_impl->GetTextWidth(text) : 0;
}

void ZTPrintIfc::SetFont(PrintFont &previous, const PrintFont &font) {
    if (m_impl)
        m_impl->SetFont(previous, font);
    else
        previous = PrintFont();
}

void ZTPrintIfc::GetFont(PrintFont &font) const {
    if (m_impl)
        m_impl->GetFont(font);
    else
        font = PrintFont();
}

void ZTPrintIfc::SetTextColorType(int32_t type) {
    if (m_impl)
        m_impl->SetTextColorType(type);
}

// Gives 0 without an implementation; with a printer, -1 is also possible, for a colour that is
// none of types 1 to 3.
void ZTPrintIfc::GetTextColorType(int32_t &type) {
    if (m_impl)
        m_impl->GetTextColorType(type);
    else
        type = 0;
}

void ZTPrintIfc::DrawLine(const ZTPair &from, const ZTPair &to) {
    if (m_impl)
        m_impl->DrawLine(from, to);
}

void ZTPrintIfc::DrawText(const ZTPair &position, const ZTString &text) {
    if (m_impl)
        m_impl->DrawText(position, text);
}

void ZTPrintIfc::DrawBitmap(ZTBitMapRef &bitmap, const ZTRectangle &rect) {
    if (m_impl)
        m_impl->DrawBitmap(bitmap, rect);
}
