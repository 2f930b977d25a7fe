// The typed value of a selection criterion of the business objects, or a chain of values
// that the criterion accepts one after another.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"

#include <cstddef>
#include <cstdint>
#include <new>

class ZTCritValue {
public:
    enum : int32_t {
        TypeDouble = 0,
        TypeInt = 1,
        TypeShort = 2, // a 16-bit value kept as 32 bits
        TypeText = 3,
        TypeDate = 4,
    };

    // A double 0.
    ZTCritValue() = default;
    explicit ZTCritValue(const ZTString &text) { SetText(text); }
    explicit ZTCritValue(int32_t value) { SetInt(value); }
    explicit ZTCritValue(int16_t value) { SetShort(value); }
    explicit ZTCritValue(const ZTDatum &date) { SetDatum(date); }
    ~ZTCritValue() { Destroy(); }

    ZTCritValue(const ZTCritValue &) = delete;
    ZTCritValue &operator=(const ZTCritValue &) = delete;

    // Each clears the other members and the chain.
    void SetText(const ZTString &text);
    void SetInt(int32_t value);
    // Sign-extended.
    void SetShort(int16_t value);
    void SetDatum(const ZTDatum &date);

    // Deep: the whole chain is copied. 0x70019 when a link cannot be made; the chain then
    // ends before it.
    int32_t Copy(const ZTCritValue &other);
    // Deletes the chain behind this value.
    void Destroy();

    // Types first (the greater type is greater), then the values, then the chains: a chain
    // that continues is greater than one that ends.
    int32_t Compare(const ZTCritValue &other) const;
    bool IsEqual(const ZTCritValue &other) const { return Compare(other) == 0; }

    // The next value of the chain, owned; SetNext deletes the chain it replaces.
    ZTCritValue *GetNext() const { return m_next; }
    void SetNext(ZTCritValue *next);

    int32_t GetType() const { return m_type; }
    double GetDouble() const { return m_double; }
    const ZTString &GetText() const { return m_text; }
    const ZTDatum &GetDatum() const { return m_date; }
    int32_t GetInt() const { return m_int; }

    static void *operator new(std::size_t size, const std::nothrow_t &) noexcept;
    static void operator delete(void *block) noexcept;
    static void operator delete(void *block, const std::nothrow_t &) noexcept;

private:
    void Reset(int32_t type);
    // This link's value alone; the chain is left as it is.
    void AssignValue(const ZTCritValue &other);
    int32_t CompareOne(const ZTCritValue &other) const;

    int32_t m_type = TypeDouble;
    double m_double = 0.0;
    ZTString m_text;
    ZTDatum m_date;
    int32_t m_int = 0;
    ZTCritValue *m_next = nullptr;
};
