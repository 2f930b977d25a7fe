#pragma once

#include "base/core/object/ZTSelector2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/thiData.h"
#include "managers/objects/TrackedObject.h"

#include <set>
#include <cstdint>

class CompTemplateTreeSelector : public ZTSelector2 {
public:
    // A template or node key of 0 takes any; a parent key of 0 takes any parent unless the
    // parent is always to be matched, when it takes the top folders.
    CompTemplateTreeSelector(int32_t templateKey, int32_t parentKey, int32_t nodeKey)
        : m_template(templateKey), m_parent(parentKey), m_node(nodeKey) {}

    void SetIncludeDeleted(int32_t flag) { m_includeDeleted = flag; }
    void SetMatchParentAlways(int32_t flag) { m_matchParentAlways = flag; }

    int32_t Match(const ZTObject *obj) const override;
    // Ascending folder key.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_template;
    int32_t m_parent;
    int32_t m_node;
    int32_t m_includeDeleted = 0;
    int32_t m_matchParentAlways = 0;
};
