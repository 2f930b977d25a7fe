// A statement text split at its numbered placeholders (:1, :2 ...): the normalised text and the
// segments between the placeholders, each with the number of the placeholder that follows it.
// The Sybase cursor builds its statements from the segments with the values written in; the
// remote cursor learns from it which placeholders a statement really uses.
#pragma once

#include "base/core/container/ZTDynArr.h"
#include "base/core/string/ZTWString.h"
#include "db/SQBindInf.h"

#include <cstdint>

class ZTDb;

class SQBindText {
public:
    SQBindText() = default;
    SQBindText(const SQBindText &) = delete;
    SQBindText &operator=(const SQBindText &) = delete;

    // Replaces text and segments by the parse of `text`. A failed parse leaves both empty.
    int32_t Parse(ZTWString text);
    // Null clears and gives 0. With a connection the text first passes its outgoing value
    // conversion (forced); it is read as code page 0. 0x70019, with nothing changed, when the
    // text is longer than an 8-bit string holds.
    int32_t ParseText(const char *text, ZTDb *connection);
    void Clear();

    // The largest placeholder number, 0 without segments.
    int32_t MaxNumber() const;
    // Segment i (unchecked: i below GetCount()).
    ZTWString SegmentText(int32_t i) const;
    int32_t NumberAt(int32_t i) const;
    // How many different numbers above 0 occur.
    int32_t DistinctCount() const;
    // 1 when some segment has number n (0 finds the trailing segment).
    int32_t HasNumber(int32_t n) const;

    int32_t GetCount() const { return m_segments.GetCount(); }
    const ZTWString &GetText() const { return m_text; }
    const SQBindInf &GetSegments() const { return m_segments; }

private:
    ZTWString m_text;
    SQBindInf m_segments;
};
