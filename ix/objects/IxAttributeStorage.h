// An owned list of attributes stored as one structure: the version (tag 102, 16-bit, 1), then
// for every attribute its type (tag 100) and its own tagged values as a nested structure (tag
// 101). The base of the layout models' graphic-attribute lists.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxAttributeArr.h"

#include <cstdint>

class IxAttribute;
class ZTTagReader;
class ZTTagWriter;
class ZTWString;

class IxAttributeStorage : public ZTStruct {
public:
    static constexpr int16_t kVersion = 1;

    IxAttributeStorage();
    ~IxAttributeStorage() override;

    // Empties the list.
    [[nodiscard]] int32_t Clear() override;
    // 1 for an empty list.
    bool IsEmpty() const override;
    // Each type (tag 100) makes an attribute of that type with id 0 through the factory, which
    // the next nested structure (tag 101) is read into. The version is read and not checked;
    // other tags are skipped. A failure empties the list and is returned.
    [[nodiscard]] int32_t ReadValues(ZTTagReader &reader) override;
    [[nodiscard]] int32_t WriteValues(ZTTagWriter &writer) override;

    IxAttributeArr &GetList() { return m_list; }
    const IxAttributeArr &GetList() const { return m_list; }

    // The first attribute with the id, or null.
    IxAttribute *Find(int32_t id) const;
    // Find, and Create when there is none.
    [[nodiscard]] int32_t FindOrCreate(int32_t type, int32_t id, IxAttribute *&out);
    // A new attribute of the type with the id, appended. 0x70019 (out null) when it cannot be
    // made or appended.
    [[nodiscard]] int32_t Create(int32_t type, int32_t id, IxAttribute *&out);

    // Sets the value of the attribute with the id, made when there is none; an attribute of
    // the id with another type is left alone. Always 0.
    [[nodiscard]] int32_t SetShort(int32_t id, int16_t value);
    [[nodiscard]] int32_t SetLong(int32_t id, int32_t value);
    [[nodiscard]] int32_t SetDouble(int32_t id, double value);
    [[nodiscard]] int32_t SetPoint(int32_t id, double x, double y);
    // The name, with the number 0.
    [[nodiscard]] int32_t SetIdName(int32_t id, const ZTWString &name);
    // The value of the double attribute with the id, else 0.0; 1 when there is one.
    [[nodiscard]] int32_t GetDouble(int32_t id, double &value) const;

private:
    template <class Attribute> Attribute *FindOrCreateAs(int32_t type, int32_t id);

    IxAttributeArr m_list;
};
