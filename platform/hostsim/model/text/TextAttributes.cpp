/*
 * Implements attribute values: a class lookup in a table, and the streaming of values with
 * variable length. The ReadWrite methods share one pattern: the element count goes first through
 * XferCount, storage is made to fit when reading, and then the elements pass in order.
 */
#include "platform/hostsim/model/text/TextAttributes.h"

#include <algorithm>
#include <iterator>

#include "platform/hostsim/model/TextAttributeRows.h"
#include "platform/hostsim/sdk/GetClass.h"

namespace hostsim::text_attributes {

// Binary search, so kTextAttributeRows must stay sorted by cls in ascending order. Gives -1 for a
// class that has no row.
int32_t KindOfClass(ClassID cls) {
    const auto *end = std::end(kTextAttributeRows);
    const auto *row = std::lower_bound(std::begin(kTextAttributeRows), end, cls,
                                       [](const TextAttributeRow &r, ClassID c) { return r.cls < c; });
    return row != end && row->cls == cls ? row->kind : -1;
}

// The flag is derived from the boss's class and not stored; a class missing from the table gives
// 0.
int16_t ParagraphFlagValue::GetParagraphFlag() const {
    return KindOfClass(GetClass(GetBoss())) == 1 ? 1 : 0;
}

// Copies the numbers; a null pointer or a count of zero or less empties the list.
void FontFaceValue::SetFaceNumbers(int32_t count, const int32_t *numbers) {
    if (count <= 0 || !numbers)
        fNumbers.clear();
    else
        fNumbers.assign(numbers, numbers + count);
}

// Writes the given count, or replaces it with the one from the stream when reading; callers must
// go on with the returned number.
int32_t XferCount(IPMStream &s, size_t count, int32_t bytesEach) {
    auto n = static_cast<int32_t>(count);
    s.XferCount(n, bytesEach);
    return n;
}

void FontFaceValue::ReadWrite(IPMStream &s, ImplementationID) {
    s.XferString(fName);
    const int32_t n = XferCount(s, fNumbers.size(), 4);
    // Sizes the vector before the loop, which then fills the elements in place.
    if (s.IsReading())
        fNumbers.assign(static_cast<size_t>(n), 0);
    for (int32_t &v : fNumbers)
        s.XferInt32(v);
    s.XferInt16(fShort);
}

void TabStopsValue::ReadWrite(IPMStream &s, ImplementationID) {
    const int32_t n = XferCount(s, static_cast<size_t>(fTable.size()), 22);
    TabStopTable read;
    for (int32_t i = 0; i < n; ++i) {
        // When writing, n equals the table's size, so the index stays in range; when reading, the
        // stop starts from defaults and the stream fills it.
        TabStop stop = s.IsReading() ? TabStop() : fTable[i];
        int32_t alignment = stop.GetAlignment(), alignChar = stop.GetAlignToChar();
        int16_t field = stop.GetField();
        double position = stop.GetPosition();
        WideString leader = stop.GetLeader();
        s.XferInt32(alignment);
        s.XferInt32(alignChar);
        s.XferInt16(field);
        s.XferReal(position);
        Xfer(s, leader);
        stop.SetAlignment(alignment);
        stop.SetAlignToChar(alignChar);
        stop.SetField(field);
        stop.SetPosition(position);
        stop.SetLeader(leader);
        read.Insert(stop);
    }
    // The rebuilt table is kept only after reading; a write discards it and leaves fTable alone.
    if (s.IsReading())
        fTable = read;
}

void CStringValue::ReadWrite(IPMStream &s, ImplementationID) {
    const int32_t n = XferCount(s, fText.size(), 1);
    if (s.IsReading())
        fText.assign(static_cast<size_t>(n), '\0');
    for (char &c : fText) {
        // The byte takes a detour through an unsigned local, and copying it back changes nothing
        // when writing. As the length comes from the count, zero characters inside the text
        // survive.
        auto byte = static_cast<uint8_t>(c);
        s.XferByte(byte);
        c = static_cast<char>(byte);
    }
    s.XferInt32(fNumber);
}

} // namespace hostsim::text_attributes
