#include "managers/proxies/DataModelAccess.h"

#include "managers/registry/DataModelFactory.h"

DataModelFactory *GetDataModelFactory() {
    return DataModelFactory::GetCurrent();
}
