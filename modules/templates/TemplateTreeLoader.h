// What the loaders of the template trees share: the factory they read through and the tree
// controller's node table every new node is registered in.
#pragma once

#include "base/core/list/ZTObjGroupLoader.h"

#include <cstdint>

class DataModelFactory;
class LBObjArr;
class ZTDataSet2;
class ZTObjHashTable;
class ZTWString;

class TemplateTreeLoader : public ZTObjGroupLoader {
public:
    [[nodiscard]] int32_t ReleaseGroup(ZTObjGroup &group) override;

protected:
    // Neither is owned.
    TemplateTreeLoader(DataModelFactory *factory, ZTObjHashTable *nodes) : m_factory(factory), m_nodes(nodes) {}

    // A child node of the name and key, registered in the node table.
    [[nodiscard]] int32_t AddNode(LBObjArr &children, const ZTWString &name, const ZTDataSet2 &key);

    DataModelFactory *m_factory;

private:
    ZTObjHashTable *m_nodes;
};
