/*
 * Declares the working half of the printing interface, which holds the chosen printer and the
 * current font. SelectPrinter creates the printer that the other calls act on.
 */
#pragma once

#include "base/core/string/ZTString.h"
#include "base/geometry/ZTPair.h"
#include "base/geometry/ZTRectangle.h"
#include "base/geometry/bitmap/_DrawDevice.h"

#include <cstdint>

class ZTBitMapRef;
class ZTWinPrinter;

class ZTPrintIfcImpl {
public:
    ZTPrintIfcImpl();
    virtual ~ZTPrintIfcImpl();
    // Copying is barred because two copies would delete the same printer.
    ZTPrintIfcImpl(const ZTPrintIfcImpl &) = delete;
    ZTPrintIfcImpl &operator=(const ZTPrintIfcImpl &) = delete;

    bool SelectPrinter(int32_t ignored);
    bool HasPrinter() const;
    bool StartDoc();
    bool StartPage();
    void EndPage();
    // Does nothing; the job is closed by EndDoc.
    void Finish();
    void EndDoc();
    void GetPrintableRect(ZTRectangle &rect);
    int16_t GetTextWidth(const ZTString &text);
    void SetFont(PrintFont &previous, const PrintFont &font);
    void GetFont(PrintFont &font) const;
    void SetTextColorType(int32_t type);
    void GetTextColorType(int32_t &type);
    void DrawLine(const ZTPair &from, const ZTPair &to);
    void DrawText(const ZTPair &position, const ZTString &text);
    void DrawBitmap(ZTBitMapRef &bitmap, const ZTRectangle &rect);

    // The printer held (null until SelectPrinter).
    ZTWinPrinter *GetPrinter() const { return m_printer; }

private:
    // Owned: replaced by SelectPrinter and deleted in the destructor.
    ZTWinPrinter *m_printer = nullptr;
    // Changes even when no printer takes the font.
    PrintFont m_font;
};
