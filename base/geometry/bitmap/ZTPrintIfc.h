// ZTPrintIfc: the printing interface of lists, palettes and the pictures browser: choose a
// printer, start a document, draw pages of text, lines and bitmaps, finish. Positions, sizes and
// font sizes are in points once a document has started.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/geometry/ZTPair.h"
#include "base/geometry/ZTRectangle.h"
#include "base/geometry/bitmap/ZTPrintIfcImpl.h"
#include "base/geometry/bitmap/_DrawDevice.h"

class ZTBitMapRef;
class ZTWinPrinter;

class ZTPrintIfc {
public:
    ZTPrintIfc();
    virtual ~ZTPrintIfc();
    ZTPrintIfc(const ZTPrintIfc &) = delete;
    ZTPrintIfc &operator=(const ZTPrintIfc &) = delete;

    // Runs the print dialog on a new printer; true when the user confirmed. The argument is
    // not used.
    bool SelectPrinter(int32_t ignored = 0);
    bool HasPrinter() const;
    bool StartDoc();
    bool StartPage();
    void EndPage();
    void Finish();
    void EndDoc();
    // Points after StartDoc, device pixels before; empty without printer.
    void GetPrintableRect(ZTRectangle &rect);
    int16_t GetTextWidth(const ZTString &text);
    // previous := the current font; the printer takes the font only inside an open document.
    void SetFont(PrintFont &previous, const PrintFont &font);
    void GetFont(PrintFont &font) const;
    void SetTextColorType(int32_t type);
    void GetTextColorType(int32_t &type);
    void DrawLine(const ZTPair &from, const ZTPair &to);
    void DrawText(const ZTPair &position, const ZTString &text);
    void DrawBitmap(ZTBitMapRef &bitmap, const ZTRectangle &rect);

    ZTPrintIfcImpl *GetImpl() const { return m_impl; }

private:
    ZTPrintIfcImpl *m_impl;
};
