// The tree of placeholder field groups of a template's settings: fixed groups (document, page,
// project and so on), the element types of the catalogue type under "Element" and the article
// types, level by level, under "Article". A node's kind tells the group, its node key the type.
#pragma once

#include "base/core/list/ZTNodeTableLoader.h"
#include "base/core/list/ZTObjTreeCtrl.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"

#include <cstdint>

class LBArray2;
class ZTNodeDataSet;
class ZTObjGroup;
class ZTObjHashTable;
class ZTUnknown;

namespace placeholdersetkinds {
constexpr int32_t kRoot = 2, kDocument = 9014, kPage = 9015, kProject = 9016, kProjectVariant = 9017,
                  kVariantType = 9018, kElement = 9019, kArticle = 9020, kArticleAttributes = 9024,
                  kPriceAssignments = 9026, kElementType = 9030, kArticleType = 9031;
// The group of the i-th fixed group (from 1) has the node key kTopKey - i.
constexpr int32_t kTopKey = 2147483647;
} // namespace placeholdersetkinds

class PlaceHolderSetTreeLoader : public ZTNodeTableLoader {
public:
    // Neither is owned.
    PlaceHolderSetTreeLoader(ZTUnknown *factory, ZTObjHashTable *nodes);
    void SetContext(const lanKeyObj &language, const ktyKeyObj &catalogType, int32_t enabled);
    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;
    // The number of fixed groups: nine in the Dunka edition, else eight.
    [[nodiscard]] int32_t GroupCount() const;

private:
    [[nodiscard]] bool HasCatalogType() const;
    [[nodiscard]] int32_t AddTypes(const LBArray2 &names, int32_t kind, ZTObjGroup &group, int32_t previous);

    ZTUnknown *m_factory;
    lanKeyObj m_language;
    ktyKeyObj m_catalogType;
    int32_t m_enabled = 0;
};

class PlaceHolderSetTreeCtrlData : public ZTObjTreeCtrl {
public:
    PlaceHolderSetTreeCtrlData(ZTObjHashTable *nodes, PlaceHolderSetTreeLoader *loader)
        : ZTObjTreeCtrl(nodes, loader), m_treeLoader(loader) {}
    // Rebuilds for a new context or with force; a failed rebuild makes the next call try again.
    [[nodiscard]] int32_t SetContext(const lanKeyObj &language, const ktyKeyObj &catalogType, int32_t enabled,
                                     int32_t force);
    // The key of the one selected node (its kind is its class id), else null.
    [[nodiscard]] const ZTNodeDataSet *GetSelectedNode();

private:
    PlaceHolderSetTreeLoader *m_treeLoader;
    lanKeyObj m_language;
    ktyKeyObj m_catalogType;
    int32_t m_enabled = 0;
};
