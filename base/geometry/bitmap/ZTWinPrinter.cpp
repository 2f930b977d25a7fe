/*
 * Runs a print job on the surface it owns. StartDoc opens the document and its first page, and
 * EndDoc closes the last page and the document, so EndPage and StartPage are needed just between
 * pages.
 */
#include "base/geometry/bitmap/ZTWinPrinter.h"

#include "base/geometry/bitmap/CairoDrawingSurface.h"
#include "platform/sys/PrintDialog.h"

#include <new>
#include <utility>

ZTWinPrinter::ZTWinPrinter() = default;

ZTWinPrinter::~ZTWinPrinter() {
    AttachSurface(nullptr);
}

void ZTWinPrinter::AttachSurface(psys::DrawingSurface *dc) {
    psys::DrawingSurface *old = GetSurface();
    // Attaching the surface already held must not reach the delete below.
    if (old == dc)
        return;
    SetSurface(dc);
    // Another surface has other measures.
    m_state.pageSizePixels = ZTPair();
    // A zero size makes EnsurePageSize measure the new surface at the next conversion.
    m_state.pageSizeMM = ZTPair();
    delete old;
}

void ZTWinPrinter::SetPageRange(int32_t fromPage, int32_t toPage, int32_t minPage, int32_t maxPage) {
    m_fromPage = fromPage;
    m_toPage = toPage;
    m_minPage = minPage;
    m_maxPage = maxPage;
}

void ZTWinPrinter::StartDoc() {
    // Runs even without a surface, so that the End in EndDoc has its partner.
    Begin();
    if (psys::DrawingSurface *dc = GetSurface()) {
        dc->StartDocument("Print Job");
        dc->StartPage();
    }
}

void ZTWinPrinter::StartPage() {
    if (psys::DrawingSurface *dc = GetSurface())
        dc->StartPage();
}

void ZTWinPrinter::EndPage() {
    if (psys::DrawingSurface *dc = GetSurface())
        dc->EndPage();
}

void ZTWinPrinter::EndDoc() {
    if (psys::DrawingSurface *dc = GetSurface()) {
        dc->EndPage();
        dc->EndDocument();
    }
    End();
}
