/*
 * Turns each text into a key in which numbers line up digit by digit, and remembers it. Compare
 * gets both entries from Prepare, which looks in m_cache and calls BuildKey on a miss; BuildKey
 * scans the text with a small state machine and interns the key in m_pool. Keys depend on m_mode,
 * so a mode change has to drop them. Compare is const but fills the mutable cache.
 */
#include "base/core/container/ZTWStringCompare.h"

#include "base/core/container/ZTItemArg.h"
#include "platform/sys/Memory.h"

#include <cstdio>
#include <string>

void *_PreparedStr::operator new(std::size_t size, const std::nothrow_t &) noexcept {
    return psys::Alloc(size);
}

void _PreparedStr::operator delete(void *block) noexcept {
    psys::Free(block);
}

void _PreparedStr::operator delete(void *block, const std::nothrow_t &) noexcept {
    psys::Free(block);
}

int32_t ZTWStringCompare::Compare(const ZTObject *a, const ZTObject *b) const {
    const ZTWString &x = *ZTItemOf<ZTWString>(a);
    const ZTWString &y = *ZTItemOf<ZTWString>(b);
    if (x.IsEmpty() || y.IsEmpty())
        return x.Compare(y);
    const _PreparedStr *px = Prepare(x);
    const _PreparedStr *py = Prepare(y);
    // Equal texts get the same cached entry, so equal pointers need no key comparison.
    if (px && py && px != py)
        return px->GetKey().Compare(py->GetKey());
    return 0;
}

void ZTWStringCompare::SetMode(int32_t mode) {
    if (mode == m_mode)
        return;
    // Keys built under the old mode treat points and slashes differently and cannot be compared
    // with new ones.
    Reset();
    m_mode = mode;
}

void ZTWStringCompare::Reset() {
    // Entries handed out by Prepare earlier must not be used after this.
    m_cache.Clear(0);
    m_pool.Clear();
}

_PreparedStr *ZTWStringCompare::Prepare(const ZTWString &text) const {
    const int32_t hash = ZTWStringHash(text);
    for (ZTHashObj *obj = m_cache.FindFirst(hash); obj; obj = m_cache.FindNext(hash)) {
        auto *entry = static_cast<_PreparedStr *>(obj);
        if (ZTWStringEqual(entry->GetText(), text))
            return entry;
    }
    auto *entry = new (std::nothrow) _PreparedStr(text, BuildKey(text));
    if (!entry)
        return nullptr;
    // Without a place in the cache nobody would own the entry; Compare takes the null result as 0.
    if (m_cache.Insert(entry) != 0) {
        delete entry;
        return nullptr;
    }
    return entry;
}

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Key width of the integer part of every number.
constexpr size_t kWidth = 20;

} // namespace

// States: 0 text, 1 integer digits, 2 after a point, 3 after a slash, 4 decimals, 5 denominator.
// In each round the first switch picks the next state, a finished number is written to the key,
// and the second switch stores c under the new state. "Item 9" becomes "Item ", 19 zeros and "9";
// "Item 10" gets 18 zeros and "10", so it sorts later.
ZTWString ZTWStringCompare::BuildKey(const ZTWString &text) const {
    const int32_t length = text.GetLength();
    std::u16string key;
    std::u16string number;
    std::u16string denominator;
    int32_t state = 0;
    size_t d = 0;
    bool fractionPending = false;

    for (int32_t pos = 0; pos <= length; ++pos) {
        // The extra round at pos == length supplies a zero unit, which ends a number standing at
        // the end of the text.
        const char16_t c = pos < length ? text.GetAt(pos) : u'\0';
        const bool digit = IsDigit(c);
        bool numberEnds = false;
        switch (state) {
        case 0:
            if (digit)
                state = 1;
            break;
        case 1:
            if (!digit) {
                // d is the length of the integer part; padding and the stripping of zeros depend
                // on it.
                d = number.size();
                if (c == u'.' && (m_mode == 1 || m_mode == 2)) {
                    state = 2;
                } else if (c == u'/' && m_mode == 2 && number.size() <= 2) {
                    // At most two numerator digits: "123/4" is read as a number, a slash and
                    // another number.
                    state = 3;
                } else {
                    state = 0;
                    numberEnds = true;
                }
            }
            break;
        case 2:
            number += u'.';
            if (digit) {
                state = 4;
            } else {
                state = 0;
                numberEnds = true;
            }
            break;
        case 3:
            if (digit) {
                fractionPending = true;
                state = 5;
            } else {
                number += u'/';
                state = 0;
                numberEnds = true;
            }
            break;
        default: // 4 decimal digits, 5 denominator digits
            if (!digit) {
                state = 0;
                numberEnds = true;
            }
            break;
        }

        if (numberEnds) {
            bool blankAllowed = true;
            bool rescan = false;
            if (fractionPending) {
                fractionPending = false;
                uint32_t divisor = 0;
                // A denominator of more than three digits leaves divisor at 0, just as a zero
                // denominator does, and both mean no fraction.
                if (denominator.size() <= 3)
                    for (char16_t u : denominator)
                        divisor = divisor * 10 + uint32_t(u - u'0');
                if (divisor > 0) {
                    uint32_t numerator = 0;
                    for (char16_t u : number)
                        numerator = numerator * 10 + uint32_t(u - u'0');
                    char formatted[64];
                    std::snprintf(formatted, sizeof(formatted), "%.7f", double(numerator) / double(divisor));
                    number.assign(formatted, formatted + std::char_traits<char>::length(formatted));
                    // The quotient replaces the numerator, so d is measured again: "1/2" becomes
                    // "0.5000000" with d = 1, and is stripped to "0.5" below.
                    d = number.find(u'.');
                    if (d == std::u16string::npos)
                        d = number.size();
                } else {
                    // Not a fraction after all: the denominator is read again as a number.
                    number += u'/';
                    blankAllowed = false;
                    rescan = true;
                    // In "5/2024" pos is 6 here and goes back to 2, the first digit of 2024; "5/"
                    // is written now and 2024 gets its own padding.
                    pos -= static_cast<int32_t>(denominator.size());
                }
                denominator.clear();
            }
            // Only numbers with something after the integer part are stripped, so "10" keeps its
            // zero. Zeros go before the point: "10.0" becomes "10." and then "10".
            if (number.size() > d) {
                while (!number.empty() && number.back() == u'0')
                    number.pop_back();
                while (!number.empty() && number.back() == u'.')
                    number.pop_back();
            }
            // Leading zeros in the text count towards the width, so "007" and "7" give the same
            // key. Integer parts of 20 or more digits get no padding.
            if (d < kWidth)
                key.append(kWidth - d, u'0');
            key += number;
            if (blankAllowed && number.size() > (d > kWidth ? d : kWidth) + 1)
                key += u' ';
            number.clear();
            if (rescan) {
                --pos; // the loop's step lands on the denominator's first digit
                // Skips the second switch, since c is the unit after the denominator and will be
                // reached again.
                continue;
            }
        }

        switch (state) {
        case 0:
            if (c != u'\0')
                key += c;
            break;
        case 5:
            denominator += c;
            break;
        case 1:
        case 4:
            number += c;
            break;
        default:
            break;
        }
    }

    ZTWString result(key.c_str(), static_cast<int32_t>(key.size()));
    // Different texts with the same key then share one buffer.
    ZTStringPool::Intern(m_pool, result);
    return result;
}
