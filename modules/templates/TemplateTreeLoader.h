// What the loaders of the template trees share beside the node table: the factory they read
// through.
#pragma once

#include "base/core/list/ZTNodeTableLoader.h"

class DataModelFactory;

class TemplateTreeLoader : public ZTNodeTableLoader {
protected:
    // Neither is owned.
    TemplateTreeLoader(DataModelFactory *factory, ZTObjHashTable *nodes)
        : ZTNodeTableLoader(nodes), m_factory(factory) {}

    DataModelFactory *m_factory;
};
