// An owning list of attributes: emptying or destroying it deletes them. The list helpers
// below work on any such list.
#pragma once

#include "base/core/container/ZTPtrArr.h"

#include <cstdint>

class IxAttribute;
class ZTKeyArr;
class ZTTagWriter;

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
[[nodiscard]] int32_t CompareAttributeLists(const IxAttributeArr &list, const IxAttributeArr &other);
// Appends a clone of every attribute of source; 0x70019 when one cannot be made (what was
// appended stays).
[[nodiscard]] int32_t CloneAttributeList(const IxAttributeArr &source, IxAttributeArr &target);
// The same for the attributes whose id is one of ids.
[[nodiscard]] int32_t CloneAttributesWithIds(const IxAttributeArr &source, const ZTKeyArr &ids, IxAttributeArr &target);
// The first attribute with the id and type, or null.
IxAttribute *FindAttribute(const IxAttributeArr &list, int32_t id, int32_t type);
// The first attribute with the id, or null; index, when given, gets its place or -1.
IxAttribute *FindAttributeById(const IxAttributeArr &list, int32_t id, int32_t *index = nullptr);
// Appends a clone of every attribute of source; one that cannot be made is left out.
void AppendAttributeClones(const IxAttributeArr &source, IxAttributeArr &target);
// Same count, and each attribute compares equal with the one at its place in other.
bool SameAttributesInOrder(const IxAttributeArr &list, const IxAttributeArr &other);
// Deletes the attribute at index; an index out of range does nothing.
void DeleteAttributeAt(IxAttributeArr &list, int32_t index);
// Each attribute as its type (a long under typeId), then its data under dataId; the first
// failure stops it. 0, or that failure.
[[nodiscard]] int32_t WriteAttributeList(ZTTagWriter &writer, uint16_t typeId, uint16_t dataId,
                                         const IxAttributeArr &list);
