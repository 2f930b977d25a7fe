// The common body of the attributes that hold one number under tag 3 (character, short, long,
// double): written only when it is not zero, read from tag 3, tag 2 skipped, any other tag
// refused as a damaged structure.
#pragma once

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "ix/objects/IxAttribute.h"

#include <cstdint>
#include <new>
#include <type_traits>

// Supplies the attribute behaviour for one number, with the storage calls chosen by T at compile
// time. A class derives from it by passing itself as Derived, which must have a constructor taking
// the id, since Clone creates that class. Reading goes from ReadTags to ReadValue, and writing
// from the base's id to WriteValue; the two helpers must agree on the format for each T. Zero is
// never written and comes back through the clearing at the start of ReadTags.
template <class Derived, class T, int32_t kType> class IxAttributeScalar : public IxAttribute {
public:
    using Value = T;

    [[nodiscard]] int32_t Clear() override {
        m_value = T();
        return m_error = 0;
    }
    bool IsEmpty() const override { return m_value == T(); }

    [[nodiscard]] int32_t ReadValues(ZTTagReader &reader) override {
        return ReadTags(reader, [this](int16_t tag, ZTTagReader &tags) -> int32_t {
            if (tag == 3)
                return ReadValue(tags);
            if (tag == 2)
                return tags.SkipValue();
            ZTDiscard(tags.SkipValue(), "the record is refused as malformed whatever the skip gives");
            return ZTErr::SQL_BLSTRUCT;
        });
    }

    [[nodiscard]] int32_t WriteValues(ZTTagWriter &writer) override {
        int32_t rc = IxAttribute::WriteValues(writer);
        // A short of 0 writes just the id; a short of 7 also writes 7 under tag 3.
        if (rc == 0 && m_value != T())
            rc = WriteValue(writer);
        return rc;
    }

    IxAttribute *Clone() const override {
        auto *copy = new (std::nothrow) Derived(m_id);
        if (copy)
            copy->SetValue(m_value);
        return copy;
    }

    int32_t Compare(const IxAttribute &other) const override {
        if (int32_t head = CompareHead(other))
            return head;
        const T theirs = static_cast<const IxAttributeScalar &>(other).m_value;
        // Doubles give only a sign, because a difference such as 0.25 would become 0 as an
        // int32_t; a NaN on either side also gives 0.
        if constexpr (std::is_floating_point_v<T>)
            return m_value < theirs ? -1 : (m_value > theirs ? 1 : 0);
        else
            return static_cast<int32_t>(m_value) - static_cast<int32_t>(theirs);
    }

    T GetValue() const { return m_value; }
    void SetValue(T value) { m_value = value; }

protected:
    // Passing kType here ties the type code to the class, which the cast in Compare relies on once
    // CompareHead has found the types equal.
    explicit IxAttributeScalar(int32_t id) : IxAttribute(kType, id) {}

private:
    [[nodiscard]] int32_t ReadValue(ZTTagReader &reader) {
        // The reader's methods differ by value type, so only the branch for T is compiled; a type
        // not listed falls to the double branch.
        if constexpr (std::is_same_v<T, uint8_t>)
            return reader.ReadByteValue(m_value);
        else if constexpr (std::is_same_v<T, int16_t>)
            return reader.ReadShort(m_value);
        else if constexpr (std::is_same_v<T, int32_t>)
            return reader.ReadLong(m_value);
        else
            return reader.ReadDouble(m_value);
    }
    [[nodiscard]] int32_t WriteValue(ZTTagWriter &writer) {
        if constexpr (std::is_same_v<T, uint8_t>)
            return writer.WriteByte(3, m_value);
        else if constexpr (std::is_same_v<T, int16_t>)
            return writer.WriteShort(3, m_value);
        else if constexpr (std::is_same_v<T, int32_t>)
            return writer.WriteLong(3, m_value);
        else
            return writer.WriteDouble(3, m_value);
    }

    T m_value = T();
};
