/*
 * Orders and hashes variant-type nodes by their place in the tree, with the node number leading in
 * both. Copying, assignment and Clone carry the node numbers along with the base key, so a copy
 * compares equal to its source.
 */
#include "datamodel/VariantTreeKvtKey.h"

namespace {

// The sign of theirs - mine without the subtraction, which wraps for values far apart.
int32_t Reversed(int32_t mine, int32_t theirs) {
    // Mine 2 against theirs 9 gives 1, so larger numbers sort first.
    return theirs > mine ? 1 : (theirs < mine ? -1 : 0);
}

} // namespace

VariantTreeKvtKey::VariantTreeKvtKey() : kvtKeyObj(0), nodeNumber(0), parentNumber(0) {}

VariantTreeKvtKey::VariantTreeKvtKey(const VariantTreeKvtKey &other)
    : kvtKeyObj(other), nodeNumber(other.nodeNumber), parentNumber(other.parentNumber) {}

VariantTreeKvtKey::~VariantTreeKvtKey() = default;

int32_t VariantTreeKvtKey::operator=(const VariantTreeKvtKey &other) {
    kvtKeyObj::operator=(other);
    nodeNumber = other.nodeNumber;
    parentNumber = other.parentNumber;
    return 0;
}

int32_t VariantTreeKvtKey::GetClassId() const {
    return kClassId;
}

int32_t VariantTreeKvtKey::Compare(const ZTObject &other) const {
    int32_t rc = Reversed(GetClassId(), other.GetClassId());
    if (rc != 0)
        return rc;
    // Without this type there are no node numbers to compare, and the base order applies.
    auto *node = dynamic_cast<const VariantTreeKvtKey *>(&other);
    if (!node)
        return kvtKeyObj::Compare(other);
    rc = Reversed(nodeNumber, node->nodeNumber);
    if (rc == 0)
        rc = Reversed(parentNumber, node->parentNumber);
    // Reached only when node and parent number both agree.
    if (rc == 0)
        rc = Reversed(kvtkeyi, node->kvtkeyi);
    return rc;
}

VariantTreeKvtKey *VariantTreeKvtKey::Clone() const {
    // kvtKeyObj's allocator never throws: null here means memory is exhausted.
    return new VariantTreeKvtKey(*this);
}

int32_t VariantTreeKvtKey::HashValue() const {
    return nodeNumber;
}
