// An owning list of attributes: emptying or destroying it deletes them. The list helpers
// below work on any such list.
#pragma once

#include "base/core/container/ZTPtrArr.h"

#include <cstdint>

class IxAttribute;
class ZTKeyArr;

class IxAttributeArr : public ZTPtrArr {
public:
    IxAttributeArr() = default;
    ~IxAttributeArr() override;

    // Deletes every attribute, then resizes the block.
    void SetSize(int32_t n) override;

    // No range check: callers pass 0 <= i < count.
    IxAttribute *GetAttribute(int32_t i) const { return static_cast<IxAttribute *>(GetAt(i)); }

private:
    void DeleteAttributes();
};

// For each attribute of other in order, the attribute of list with the same id and type is
// compared with it (its Compare); a missing one gives -1. The first non-zero result ends it.
int32_t CompareAttributeLists(const IxAttributeArr &list, const IxAttributeArr &other);
// Appends a clone of every attribute of source; 0x70019 when one cannot be made (what was
// appended stays).
[[nodiscard]] int32_t CloneAttributeList(const IxAttributeArr &source, IxAttributeArr &target);
// The same for the attributes whose id is one of ids.
[[nodiscard]] int32_t CloneAttributesWithIds(const IxAttributeArr &source, const ZTKeyArr &ids, IxAttributeArr &target);
// The first attribute with the id and type, or null.
IxAttribute *FindAttribute(const IxAttributeArr &list, int32_t id, int32_t type);
// The first attribute with the id, or null.
IxAttribute *FindAttributeById(const IxAttributeArr &list, int32_t id);
