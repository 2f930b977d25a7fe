#pragma once

#include "base/core/string/ZTWString.h"
#include "datamodel/hirData.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/values/HashOrderedSelector.h"

#include <cstdint>

class katKeyObj;
class ktyKeyObj;
class vgbKeyObj;

class HierarchySelector : public HashOrderedSelector {
public:
    static constexpr int16_t kCatalogMaster = 1;
    static constexpr int16_t kTemplateMaster = 2;
    static constexpr int16_t kCatalogTypeMaster = 3;

    // The children of a node.
    explicit HierarchySelector(const hirKeyObj &parent);
    // The hierarchies of a document template, a catalogue type or a catalogue; without any
    // level only their top nodes.
    HierarchySelector(const vgbKeyObj &docTemplate, int16_t detailType, int32_t anyLevel);
    HierarchySelector(const ktyKeyObj &catalogType, int16_t detailType, int32_t anyLevel);
    HierarchySelector(const katKeyObj &catalog, int16_t detailType, int32_t anyLevel);
    // Every master of the type (0: any).
    HierarchySelector(int16_t masterType, int16_t detailType, int32_t anyLevel);
    HierarchySelector(int32_t masterKey, int16_t masterType, int16_t detailType, int32_t anyLevel);

    int32_t Match(const ZTObject *obj) const override;

    // Nodes owned by another user are left out; shared nodes (without owner) always pass.
    void SetUserName(const ZTWString &user) { m_userName = user; }
    void SetIncludeDeleted(int32_t flag) { m_includeDeleted = flag; }

private:
    int32_t m_masterKey = 0;
    int16_t m_masterType = 0;
    int16_t m_detailType = 0;
    int32_t m_parent = 0;
    int32_t m_includeDeleted = 0;
    int32_t m_anyLevel = 0;
    ZTWString m_userName;
};
