// Long text of memo columns: a list of 8-bit string pieces with a running total length.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/value/ZTBindMark.h"

#include <cstdint>

class ZTMemo {
public:
    ZTMemo() = default;
    ZTMemo(const ZTMemo &other);
    ZTMemo &operator=(const ZTMemo &other);
    virtual ~ZTMemo();

    int32_t Assign(const ZTMemo &other);
    void Clear();

    // Empty texts are ignored: no piece is ever empty.
    int32_t Append(const ZTString &text);
    int32_t AppendText(const char *text);
    int32_t Insert(uint16_t index, const ZTString &text);
    int32_t Remove(uint16_t index);

    // An index at or beyond the count gives an empty piece.
    const ZTString &GetPiece(uint16_t index) const;
    const char *GetPieceText(uint16_t index) const;

    // Order of memo columns: the texts compared character by character across pieces.
    int32_t Compare(const ZTMemo &other) const;
    bool IsEqual(const ZTMemo &other) const;

    // Every CR, LF, CR LF and LF CR becomes one copy of text.
    int32_t ReplaceLineBreaks(const char *text);

    int32_t GetError() const { return m_error; }
    uint32_t GetTotalLength() const { return m_total; }
    uint16_t GetCount() const { return m_count; }
    uint16_t GetCapacity() const { return m_capacity; }
    // Set while a cursor holds the memo for its statement.
    ZTBindMark &BindMark() { return m_bindMark; }

private:
    int32_t Grow();
    int32_t Store(int32_t error) { return m_error = error; }

    int32_t m_error = 0;
    uint32_t m_total = 0;
    uint16_t m_count = 0;
    uint16_t m_capacity = 0;
    ZTString *m_pieces = nullptr;
    ZTBindMark m_bindMark;
};
