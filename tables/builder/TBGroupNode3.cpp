/*
 * Allocates and frees a node's record lists and children; deleting the children array runs their
 * destructors, so a whole subtree goes with its root.
 */
#include "tables/builder/TBGroupNode3.h"

#include "base/core/object/ZTErrors.h"

#include <new>

TBGroupNode3::~TBGroupNode3() {
    DeleteChildren();
    delete[] Lists;
}

// Pointers from an earlier GetList are invalid after this call.
int32_t TBGroupNode3::MakeLists(int32_t n) {
    delete[] Lists;
    ListCount = 0;
    Lists = new (std::nothrow) ZTKeyArr[n > 0 ? n : 1];
    if (!Lists)
        return ZTErr::ALLOCERR;
    ListCount = n > 0 ? n : 1;
    return 0;
}

int32_t TBGroupNode3::MakeChildren(int32_t n, uint16_t level) {
    DeleteChildren();
    if (n <= 0)
        return 0;
    Children = new (std::nothrow) TBGroupNode3[n];
    if (!Children)
        return ZTErr::ALLOCERR;
    ChildCount = n;
    // Array new builds the children at level 0, so the level is set here.
    for (int32_t i = 0; i < n; ++i)
        Children[i].Level = level;
    return 0;
}

void TBGroupNode3::DeleteChildren() {
    delete[] Children;
    Children = nullptr;
    ChildCount = 0;
}
