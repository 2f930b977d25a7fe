// A node of a hierarchy (a thr row: its parent node, name and hierarchy), held in store 4711;
// its hash is the node key.
#pragma once

#include "datamodel/thrData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueObjectOf.h"

class ThreadingTree : public ValueObjectOf<ThreadingTree, 4591, thrKeyObj, thrData> {
public:
    static constexpr int32_t kStoreId = 4711;

    // From a row read: state 1.
    ThreadingTree(ZTUnknown *context, const thrData &row) : ValueObjectOf(context, row) {}
    ThreadingTree(const ThreadingTree &other) : ValueObjectOf(other) {}

    int32_t GetParentKey() const { return GetRow().thrthrkeyi; }
    int32_t GetHierarchyKey() const { return GetRow().thrhirkeyi; }
};
