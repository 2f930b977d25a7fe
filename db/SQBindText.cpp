#include "db/SQBindText.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "db/ZTDb.h"

#include <cstring>

namespace {

enum class State { Normal, InSingle, InDouble, AfterColon, Escaped };

bool IsLineChar(char16_t c) {
    return c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

int32_t SQBindText::Parse(ZTWString input) {
    const int32_t length = input.GetLength();
    m_text.Empty();
    m_text.Reserve(length);
    m_segments.SetSize(0);

    ZTWString quoted; // a single-quoted literal, moved into the text when it closes
    State state = State::Normal;
    int32_t pendingStart = 0;
    int32_t pendingLength = 0;
    uint32_t number = 0;
    int32_t rc = 0;

    auto addSegment = [&](int32_t start, int32_t len, int32_t n) {
        SQBindSeg seg;
        seg.start = start;
        seg.length = len;
        seg.number = n;
        rc = m_segments.Add(&seg);
    };

    for (int32_t i = 0; i <= length && rc == 0; ++i) {
        char16_t c = i < length ? input.GetAt(i) : u'\0';
        // A backslash only shields a colon from starting a placeholder. Everywhere else it is an
        // ordinary character: the server knows no backslash escapes, and the quotes seen here
        // must be the quotes the server sees, or a written value could leave its literal.
        if (c == u'\\' && state == State::Normal && i + 1 < length && input.GetAt(i + 1) == u':') {
            state = State::Escaped;
            continue;
        }
        bool examineQuote = false;
        switch (state) {
        case State::Normal:
            examineQuote = true;
            break;
        case State::InSingle:
            if (c == u'\'') {
                state = State::Normal;
                m_text.Append(quoted);
                quoted.Empty();
            }
            break;
        case State::InDouble:
            if (c == u'"')
                state = State::Normal;
            break;
        case State::AfterColon:
            if (c >= u'0' && c <= u'9') {
                number = number * 10u + static_cast<uint32_t>(c - u'0');
                break;
            }
            state = State::Normal;
            if (static_cast<int32_t>(number) > 0) {
                addSegment(pendingStart, pendingLength, static_cast<int32_t>(number));
                pendingStart = m_text.GetLength();
                if (IsLineChar(c))
                    c = u' ';
            }
            // A quote right behind a placeholder still opens a literal; a colon stays text.
            examineQuote = c == u'\'' || c == u'"';
            break;
        case State::Escaped:
            state = State::Normal;
            break;
        }
        if (examineQuote) {
            if (IsLineChar(c)) {
                c = u' ';
            } else if (c == u'"') {
                state = State::InDouble;
            } else if (c == u'\'') {
                state = State::InSingle;
                quoted.Empty();
            } else if (c == u':') {
                state = State::AfterColon;
                number = 0;
                pendingLength = m_text.GetLength() - pendingStart;
            }
        }
        if (c != u'\0') {
            if (state == State::InSingle)
                quoted.AppendChar(c);
            else
                m_text.AppendChar(c);
        }
    }
    // An unterminated literal is kept: the server, not this parse, reports it.
    if (rc == 0 && state == State::InSingle)
        m_text.Append(quoted);
    if (rc == 0 && pendingStart != m_text.GetLength())
        addSegment(pendingStart, m_text.GetLength() - pendingStart, 0);
    if (rc) {
        m_text.Empty();
        m_segments.SetSize(0);
    }
    return rc;
}

int32_t SQBindText::ParseText(const char *text, ZTDb *connection) {
    if (!text) {
        Clear();
        return 0;
    }
    const size_t bytes = std::strlen(text);
    if (bytes > ZTStringMaxLength)
        return ZTErr::ALLOCERR;
    ZTString copy(text, static_cast<uint16_t>(bytes));
    if (copy.GetLength() != bytes)
        return ZTErr::ALLOCERR;
    if (connection) {
        ZTString converted;
        connection->ConvertToDb(converted, copy, 1);
        copy = converted;
    }
    return Parse(ZTStringToWide(copy, ZTCodePageWestern));
}

void SQBindText::Clear() {
    m_text.Empty();
    m_segments.SetSize(0);
}

int32_t SQBindText::MaxNumber() const {
    int32_t max = 0;
    for (int32_t i = 0; i < m_segments.GetCount(); ++i)
        if (m_segments.Seg(i).number > max)
            max = m_segments.Seg(i).number;
    return max;
}

ZTWString SQBindText::SegmentText(int32_t i) const {
    const SQBindSeg &seg = m_segments.Seg(i);
    return m_text.Mid(seg.start, seg.length);
}

int32_t SQBindText::NumberAt(int32_t i) const {
    return m_segments.Seg(i).number;
}

int32_t SQBindText::DistinctCount() const {
    ZTKeyArr numbers;
    numbers.SetSorted(1);
    for (int32_t i = 0; i < m_segments.GetCount(); ++i)
        if (m_segments.Seg(i).number > 0)
            numbers.AddUnique(m_segments.Seg(i).number);
    return numbers.GetCount();
}

int32_t SQBindText::HasNumber(int32_t n) const {
    for (int32_t i = 0; i < m_segments.GetCount(); ++i)
        if (m_segments.Seg(i).number == n)
            return 1;
    return 0;
}
