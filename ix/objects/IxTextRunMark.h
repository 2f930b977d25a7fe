// Text marks over the closed range start .. end: one attribute per mark, an attribute buffer
// whose id is 0xAD1A0 plus the mark's storage type and whose bytes are its stored record.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxAttributeArr.h"

#include <cstdint>

class IxAttribute;
class ZTTagReader;
class ZTTagWriter;

class IxTextRunMark : public ZTStruct {
public:
    explicit IxTextRunMark(int32_t first = 0, int32_t last = 0) : start(first), end(last) {}
    // Clones every attribute; one that cannot be cloned is left out.
    IxTextRunMark(const IxTextRunMark &other);
    ~IxTextRunMark() override;
    IxTextRunMark &operator=(const IxTextRunMark &other);

    // Slot 1: deletes the marks; the range stays.
    [[nodiscard]] int32_t Clear() override;
    // Slot 2: no marks.
    bool IsEmpty() const override;
    // Tags 301 start, 302 end; 303 an attribute's type (made with id 0), 304 that attribute;
    // any other tag is 0x70035.
    [[nodiscard]] int32_t ReadValues(ZTTagReader &reader) override;
    [[nodiscard]] int32_t WriteValues(ZTTagWriter &writer) override;

    // Same range, same number of marks, marks pairwise equal by their Compare.
    bool IsEqual(const IxTextRunMark &other) const;
    bool operator==(const IxTextRunMark &other) const { return IsEqual(other); }
    bool operator!=(const IxTextRunMark &other) const { return !IsEqual(other); }

    int32_t GetAttributeCount() const { return attributes.GetCount(); }
    // No range check: 0 <= index < count.
    IxAttribute *GetAttribute(int32_t index) const { return attributes.GetAttribute(index); }
    // The first mark with the attribute id, and its index (-1 when none).
    IxAttribute *FindAttribute(int32_t id, int32_t *index = nullptr) const;
    // Takes the attribute on success only.
    [[nodiscard]] int32_t AddAttribute(IxAttribute *attribute);
    // Deletes the mark at the index; nothing outside the list.
    void RemoveAttribute(int32_t index);

    int32_t start;
    int32_t end;
    IxAttributeArr attributes;
};
