// A mark on a story: a range (first and last character, both included) and attributes. Stored
// data travels as a byte-buffer attribute whose id is StorageIdBase plus the data's type; one
// mark may carry the data of several types. The stored form writes per attribute its type and
// then its values as a nested structure.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxAttributeArr.h"

#include <cstdint>

class IxAttribute;
class ZTTagReader;
class ZTTagWriter;

class IxTextRunMark : public ZTStruct {
public:
    static constexpr int32_t StorageIdBase = 0xAD1A0;

    IxTextRunMark(int32_t first = 0, int32_t last = -1);
    // Attributes are cloned; one that cannot be cloned is left out.
    IxTextRunMark(const IxTextRunMark &other);
    IxTextRunMark &operator=(const IxTextRunMark &other);
    ~IxTextRunMark() override;

    // Same range, same number of attributes, each equal to the one at its index.
    int32_t IsEqual(const IxTextRunMark &other) const;
    bool operator==(const IxTextRunMark &other) const { return IsEqual(other) != 0; }

    // Slot 1: deletes the attributes; the range stays.
    int32_t Clear() override;
    // Slot 2: no attributes.
    virtual int32_t IsDefault() const;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    int32_t GetLength() const { return last - first + 1; }
    int32_t GetAttributeCount() const { return attributes.GetCount(); }
    // Null outside the list.
    IxAttribute *GetAttribute(int32_t index) const;
    // Deletes it; nothing outside the list.
    void RemoveAttribute(int32_t index);
    // Takes the attribute over; 0x70019 when the list cannot grow (the attribute is deleted).
    [[nodiscard]] int32_t AddAttribute(IxAttribute *attribute);

    int32_t first;
    int32_t last;
    IxAttributeArr attributes;
};
