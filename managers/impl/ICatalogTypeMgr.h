// The catalogue type manager's interface: catalogue types and what they carry, once in
// memory. Only the operations that callers use so far are declared; the manager adds the
// others in its order.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class ArticleType;
class AttributeType;
class CatalogType;
class Cluster;
class CatalogVariantType;
class ElementType;
class atyKeyObj;
class cltKeyObj;
class etyKeyObj;
class ftyKeyObj;
class ktyKeyObj;
class kvtKeyObj;

class ICatalogTypeMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4773;

    // Cache lookups only: borrowed, or null when not held.
    virtual CatalogType *FindCatalogType(const ktyKeyObj &key) = 0;
    virtual Cluster *FindCluster(const cltKeyObj &key) = 0;
    virtual CatalogVariantType *FindCatalogVariantType(const kvtKeyObj &key) = 0;
    virtual ElementType *FindElementType(const etyKeyObj &key) = 0;
    virtual ArticleType *FindArticleType(const atyKeyObj &key) = 0;
    virtual AttributeType *FindAttributeType(const ftyKeyObj &key) = 0;
};
