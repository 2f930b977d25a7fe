#include "tables/document/_TDTxtRowArr3.h"

#include "tables/data/PlhMarkArr.h"

void _TDTxtRowArr3::FixLastLineEnd() {
    const int32_t n = GetCount();
    if (n == 0 || GetLine(n - 1)->LineEndChar != 0)
        return;
    if (n == 1) {
        GetLine(0)->LineEndChar = 13;
        return;
    }
    const char16_t common = GetLine(0)->LineEndChar;
    for (int32_t i = 1; i < n - 1; ++i)
        if (GetLine(i)->LineEndChar != common)
            return;
    GetLine(n - 1)->LineEndChar = common;
}

int32_t _TDTxtRowArr3::FindMarks(const PlhMarkArr &marks, int32_t from) const {
    if (marks.GetCount() == 0)
        return -1;
    for (int32_t i = from < 0 ? 0 : from; i < GetCount(); ++i)
        if (GetLine(i)->HasSameMarks(marks))
            return i;
    return -1;
}

int32_t _TDTxtRowArr3::FirstLineWithFields() const {
    for (int32_t i = 0; i < GetCount(); ++i)
        if (GetLine(i)->GetFieldCount() > 0)
            return i;
    return GetCount();
}
