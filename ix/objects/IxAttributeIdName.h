#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxAttribute.h"

#include <cstdint>

// An attribute holding a name and a number (a style, a language, a colour by name): the number
// under tag 101, the name under tag 102, each only when set. Ordered by the name.
class IxAttributeIdName : public IxAttribute {
public:
    explicit IxAttributeIdName(int32_t id = 0);
    ~IxAttributeIdName() override;

    [[nodiscard]] int32_t Clear() override;
    bool IsEmpty() const override;
    // Unknown tags are skipped.
    [[nodiscard]] int32_t ReadValues(ZTTagReader &reader) override;
    [[nodiscard]] int32_t WriteValues(ZTTagWriter &writer) override;
    IxAttribute *Clone() const override;
    int32_t Compare(const IxAttribute &other) const override;

    const ZTWString &GetName() const { return m_name; }
    void SetName(const ZTWString &name) { m_name = name; }
    int32_t GetNumber() const { return m_number; }
    void SetNumber(int32_t number) { m_number = number; }

private:
    ZTWString m_name;
    int32_t m_number = 0;
};
