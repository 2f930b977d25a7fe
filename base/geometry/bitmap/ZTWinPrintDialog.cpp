/*
 * Turns the printer's settings into a dialog request, shows the dialog and writes the answer back
 * into the printer. On confirmation it also hands over a drawing surface and reads the paper
 * measures from it.
 */
#include "base/geometry/bitmap/ZTWinPrintDialog.h"

#include "base/geometry/bitmap/ZTWinPrinter.h"
#include "base/geometry/bitmap/CairoDrawingSurface.h"
#include "platform/sys/PrintDialog.h"

#include <new>
#include <utility>

ZTWinPrintDialog::ZTWinPrintDialog(void *ownerWindow) : m_ownerWindow(ownerWindow) {}

bool ZTWinPrintDialog::Run(ZTWinPrinter &printer) {
    (void)m_ownerWindow; // no window to stay in front of here
    psys::PrintDialogRequest request;
    request.flags = psys::kPrintReturnsSurface;
    // A newly made printer has minPage -1, so its dialog offers no page range.
    if (printer.m_minPage == -1) {
        request.flags |= psys::kPrintNoPageRange;
    } else {
        request.flags |= psys::kPrintPageRange;
        request.fromPage = static_cast<uint16_t>(printer.m_fromPage);
        request.toPage = static_cast<uint16_t>(printer.m_toPage);
        request.minPage = static_cast<uint16_t>(printer.m_minPage);
        request.maxPage = static_cast<uint16_t>(printer.m_maxPage);
    }
    request.flags |= printer.m_selection ? psys::kPrintSelection : psys::kPrintNoSelection;
    request.copies = static_cast<uint16_t>(printer.m_copies);

    psys::PrintDialogAnswer answer;
    // Nothing has been written to the printer yet, so cancelling keeps its settings.
    if (!psys::ShowPrintDialog(request, answer))
        return false;

    if (answer.flags & psys::kPrintSelection) {
        printer.m_selection = 1;
    } else {
        // Without a chosen range the whole span is taken: with limits 1 and 9, from becomes 1 and
        // to becomes 9. For a selection, the page numbers stay as they were.
        if (answer.flags & psys::kPrintPageRange) {
            printer.m_fromPage = answer.fromPage;
            printer.m_toPage = answer.toPage;
        } else {
            printer.m_fromPage = printer.m_minPage;
            printer.m_toPage = printer.m_maxPage;
        }
        printer.m_selection = 0;
    }
    printer.m_copies = answer.copies;
    // Ownership leaves the answer here and passes to the printer in AttachSurface. If the dialog
    // gave no surface, one with the default printer settings is made; that allocation may give
    // null, hence the check before the measures are read.
    psys::DrawingSurface *dc = answer.surface.release();
    if (!dc)
        dc = new (std::nothrow) psys::CairoDrawingSurface(psys::DefaultPrinterSettings());
    printer.AttachSurface(dc);
    if (dc) {
        printer.m_paperSize =
            ZTPair(dc->GetCap(psys::SurfaceCap::PaperWidth), dc->GetCap(psys::SurfaceCap::PaperHeight));
        int32_t left = dc->GetCap(psys::SurfaceCap::PrintableOffsetX);
        int32_t top = dc->GetCap(psys::SurfaceCap::PrintableOffsetY);
        printer.m_printableRect = ZTRectangle(left, top, left, top);
        printer.m_printableRect.SetSize(ZTPair(dc->GetCap(psys::SurfaceCap::PrintableWidth) - left,
                                               dc->GetCap(psys::SurfaceCap::PrintableHeight) - top));
    }
    return true;
}
