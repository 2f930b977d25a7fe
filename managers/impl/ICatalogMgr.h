// The catalogue manager's interface: catalogues and catalogue variants once they are in
// memory. Only the operations that callers use so far are declared; the manager adds the
// others in its order.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class Catalog;
class CatalogVariant;
class katKeyObj;
class kavKeyObj;

class ICatalogMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4774;

    // Cache lookups only: borrowed, or null when not held.
    virtual Catalog *FindCatalog(const katKeyObj &key) = 0;
    virtual CatalogVariant *FindCatalogVariant(const kavKeyObj &key) = 0;
};
