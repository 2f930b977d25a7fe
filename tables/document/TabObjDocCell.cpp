/*
 * Tells whether a position lies under another cell's span, and prints a cell in story order.
 */
#include "tables/document/TabObjDocCell.h"

bool TabObjDocCell::IsJoined(int32_t &anchorRow, int32_t &anchorColumn) const {
    anchorRow = AnchorRow;
    anchorColumn = AnchorColumn;
    return AnchorRow >= 0 && AnchorColumn >= 0;
}

ZTWString TabObjDocCell::Dump() const {
    ZTWString out(u"Cell ");
    out += ZTWStringFromInt(Row);
    out += u", ";
    out += ZTWStringFromInt(Column);
    out += u"\nHorJoin: ";
    out += ZTWStringFromInt(HorJoin);
    out += u" VerJoin: ";
    out += ZTWStringFromInt(VerJoin);
    out += u"\nCellTag: ";
    out += CellTag;
    for (int32_t i = 0; i < Texts.GetCount(); ++i) {
        out += u"\nString ";
        out += ZTWStringFromInt(i);
        out += u": ";
        out += Texts[i];
        if (i < Placeholders.GetCount()) {
            out += u"\nPlaceholder: ";
            // The cast through unsigned char keeps the low eight bits only, so a negative char
            // such as -28 prints as 0xE4 and not as 0xFFE4.
            out.AppendChar(char16_t(static_cast<unsigned char>(Placeholders[i].plhtype)));
            out.AppendChar(char16_t(static_cast<unsigned char>(Placeholders[i].plhfield)));
        }
    }
    out += u"\nEndTag: ";
    out += EndTag;
    return out;
}
