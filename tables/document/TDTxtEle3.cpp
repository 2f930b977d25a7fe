/*
 * Copies a read-back text field and resets it to its defaults.
 */
#include "tables/document/TDTxtEle3.h"

int32_t TDTxtEle3::Assign(const TDTxtEle3 &other) {
    if (&other == this)
        return 0;
    Position = other.Position;
    TabColumn = other.TabColumn;
    Mark = other.Mark;
    SepText = other.SepText;
    SepTabCount = other.SepTabCount;
    // Copied last, as its result is returned; on failure the other members are already taken over.
    return SepTabs.CopyFrom(other.SepTabs);
}

void TDTxtEle3::Clear() {
    Position = -1;
    TabColumn = 0;
    Mark.Reset();
    Mark.ClearBuffer();
    SepText = ZTWString();
    SepTabCount = 0;
    SepTabs.SetSize(0);
}
