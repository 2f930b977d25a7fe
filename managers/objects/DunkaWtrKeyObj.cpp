/*
 * Builds and compares the two-part key of a catalogue group and describes its columns: index 0 is
 * ktykeyi, index 1 is wtrbezc, and other indexes get an empty answer.
 */
#include "managers/objects/DunkaWtrKeyObj.h"

DunkaWtrKeyObj::DunkaWtrKeyObj(const ZTDataSet2 &typeKey, const ZTWString &text) : wtrbezc(text) {
    // The tests come before the cast because the address is untyped: without an int32 first
    // column, or with a null address, ktykeyi stays 0.
    if (typeKey.ColumnCount() > 0 && typeKey.ColumnType(0) == ZTColumnType::Int32)
        if (const void *first = typeKey.ColumnAddress(0))
            ktykeyi = *static_cast<const int32_t *>(first);
}

DunkaWtrKeyObj::~DunkaWtrKeyObj() = default;

bool DunkaWtrKeyObj::Equals(const DunkaWtrKeyObj &other) const {
    // Equal lengths are settled first, so the loop below can index both texts.
    if (ktykeyi != other.ktykeyi || wtrbezc.GetLength() != other.wtrbezc.GetLength())
        return false;
    for (int32_t i = 0; i < wtrbezc.GetLength(); ++i)
        if (wtrbezc.GetAt(i) != other.wtrbezc.GetAt(i))
            return false;
    return true;
}

int32_t DunkaWtrKeyObj::ColumnType(int32_t i) const {
    return i == 0 ? ZTColumnType::Int32 : i == 1 ? ZTColumnType::Text : 0;
}

ZTString DunkaWtrKeyObj::ColumnName(int32_t i) const {
    return i == 0 ? ZTString("ktykeyi") : i == 1 ? ZTString("wtrbezc") : ZTString();
}

int16_t DunkaWtrKeyObj::ColumnFlags(int32_t i) const {
    return i == 0 || i == 1 ? ZTColumnFlags::Key : int16_t(0);
}

void *DunkaWtrKeyObj::ColumnAddress(int32_t i) const {
    return i == 0 ? MemberAddress(&ktykeyi) : i == 1 ? MemberAddress(&wtrbezc) : nullptr;
}
