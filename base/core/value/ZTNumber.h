// Exact decimal number kept as text in a normal form, with the precision and scale of the
// database column it belongs to. No binary rounding enters between the database and the page.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"

class ZTWString;

class ZTNumber {
public:
    // Empty text, precision 0 and scale -1 (both not yet known).
    ZTNumber() = default;

    void Assign(const ZTNumber &other) { *this = other; }
    // Back to the state of a new number.
    void Clear();

    // Parses, checks against precision and scale, rounds and stores the text. 0, or
    // ZTErr::NUM_TYPMIS when the text had to be repaired; the repaired value is stored anyway.
    // Unknown precision and scale are learned from the first text read. ZTErr::ALLOCERR, with
    // the text emptied, when a very long text finds no scratch memory.
    int32_t SetText(const ZTString &text);
    int32_t SetTextA(const char *text);
    int32_t SetWText(const ZTWString &text);
    ZTWString GetWText() const;

    // Digits with an implied decimal point: 12345 at scale 2 is 123.45. Precision 0 takes
    // the number of digits.
    int32_t SetScaled(const ZTString &digits, uint16_t scale, int16_t precision);
    // Stores both and parses the own text again under them when either changed.
    int32_t SetPrecisionScale(int16_t precision, int16_t scale);

    // "%f" of the value (six fraction digits) parsed as text.
    int32_t SetDouble(double value);
    int32_t SetLong(int32_t value);
    // Exact: the 64-bit value is written in full, not through a double.
    int32_t SetInt64(int64_t value);
    // The two's complement 64-bit value high * 2^32 + low.
    int32_t SetInt64Parts(int32_t high, uint32_t low);

    // ZTErr::NUM_TYPMIS for a fraction (out is the integer part) or a value outside the
    // range (out is the nearest bound).
    int32_t GetLong(int32_t &out) const;
    int32_t GetInt64(int64_t &out) const;
    // Always 0.
    int32_t GetDouble(double &out) const;

    // Fixed-width digits with an implied decimal point: 12.5 at precision 5, scale 2 gives 01250.
    ZTString GetFixedDigits() const;

    // Numeric order: negative, 0 or positive.
    int32_t Compare(const ZTNumber &other) const;
    // Equality of number columns: precision, scale or text differ.
    bool Differs(const ZTNumber &other) const;

    const ZTString &GetText() const { return m_text; }
    int16_t GetPrecision() const { return m_precision; }
    int16_t GetScale() const { return m_scale; }
    bool IsEmpty() const { return m_text.IsEmpty(); }

private:
    int32_t SetBytes(const char *text, uint32_t length);

    ZTString m_text;
    int16_t m_precision = 0;
    int16_t m_scale = -1;
};
