#pragma once

#include "base/core/object/ZTObject.h"
#include "managers/values/HashOrderedSelector.h"
#include "managers/values/ValueSelectors.h"

#include <cstdint>

class hirKeyObj;
class thrKeyObj;

// Nodes (thr) of a hierarchy, or the children of a node; without all levels only the direct
// children of the given parent (of none: the top nodes).
class ThreadingTreeSelector : public HashOrderedSelector {
public:
    static constexpr int32_t kThreadingTreeClassId = 4591;

    ThreadingTreeSelector(const hirKeyObj &hierarchy, int32_t allLevels);
    ThreadingTreeSelector(const thrKeyObj &parent, int32_t allLevels);
    int32_t Match(const ZTObject *obj) const override;

private:
    int32_t m_hierarchyKey = 0;
    int32_t m_parentKey = 0;
    int32_t m_allLevels;
};
