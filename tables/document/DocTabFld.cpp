/*
 * Formats a tab field's positions and widths as one diagnostic line.
 */
#include "tables/document/DocTabFld.h"

ZTWString DocTabFld::Dump() const {
    ZTWString out;
    out.Format(u"CharPos=%d, CharCount=%d, XPos=%.2f, AlignPos=%.2f, Width=%.2f", CharPos, CharCount, XPos, AlignPos,
               Width);
    return out;
}
