// ZTWinPrinter: the drawing device of a printer chosen in the print dialog (ZTWinPrintDialog),
// with the document and page calls of a print job.
#pragma once

#include <cstdint>

#include "base/geometry/ZTPair.h"
#include "base/geometry/ZTRectangle.h"
#include "base/geometry/bitmap/_DrawDevice.h"

class ZTWinPrinter : public _DrawDevice {
public:
    ZTWinPrinter();
    // Deletes the printer's surface, then the device part.
    ~ZTWinPrinter() override;

    void OnBegin() override {}
    void OnEnd() override {}

    // Begin, then the job's document and its first page.
    void StartDoc();
    void StartPage();
    void EndPage();
    // The last page and the document, then End.
    void EndDoc();
    // Device pixels.
    ZTRectangle GetPrintableRect() const { return m_printableRect; }

    int32_t GetFromPage() const { return m_fromPage; }
    int32_t GetToPage() const { return m_toPage; }
    int32_t GetMinPage() const { return m_minPage; }
    int32_t GetMaxPage() const { return m_maxPage; }
    // minPage -1 offers no page numbers.
    void SetPageRange(int32_t fromPage, int32_t toPage, int32_t minPage, int32_t maxPage);
    int32_t GetCopies() const { return m_copies; }
    void SetCopies(int32_t copies) { m_copies = copies; }
    int32_t GetSelection() const { return m_selection; }
    void SetSelection(int32_t selection) { m_selection = selection; }
    ZTPair GetPaperSize() const { return m_paperSize; }
    bool HasSurface() const { return GetSurface() != nullptr; }

private:
    friend class ZTWinPrintDialog;
    // Takes ownership of the surface (deleting one held before).
    void AttachSurface(psys::DrawingSurface *dc);

    int32_t m_fromPage = -1;
    int32_t m_toPage = -1;
    int32_t m_minPage = -1;
    int32_t m_maxPage = -1;
    int32_t m_copies = 1;
    ZTPair m_paperSize;
    ZTRectangle m_printableRect;
    int32_t m_selection = 0;
};
