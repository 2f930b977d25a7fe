// A folder of styles as the host groups them: its name and its sub-groups, in the host's order.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/layout/InStyleGroupArr.h"

class ZTTagReader;
class ZTTagWriter;

class InStyleGroup : public ZTStruct {
public:
    InStyleGroup();
    // A copy that could not copy every sub-group keeps those it could.
    InStyleGroup(const InStyleGroup &other);
    ~InStyleGroup() override;
    InStyleGroup &operator=(const InStyleGroup &other);
    // The name and deep copies of the other's sub-groups, the old ones deleted first; 0x70019 when a
    // copy cannot be made (the copies made so far stay).
    [[nodiscard]] int32_t Copy(const InStyleGroup &other);

    int32_t Clear() override;
    // No name and no sub-groups.
    bool IsEmpty() const override;
    bool IsDefault() const { return IsEmpty(); }
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Names and sub-groups, in order.
    bool operator==(const InStyleGroup &other) const;
    bool operator!=(const InStyleGroup &other) const { return !(*this == other); }

    ZTWString name;
    InStyleGroupArr subGroups;
};
