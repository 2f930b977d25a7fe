// The attribute selection's tree, loaded when a node is opened: the catalogue type's attribute
// categories (hierarchies of data kind 7) with their sub-categories and assigned field types, then
// "No category" with the field types filed nowhere. Field types the user may not see, the
// article holds already or its article type does not offer are left out. A field type under two
// categories keeps the group of its first node.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTNodeTableLoader.h"
#include "datamodel/atyData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"

#include <cstdint>

class DataModelFactory;
class LBObjArr;
class ZTDataSet2;
class ZTObjGroup;
class ZTObjHashTable;
class ZTWString;
class ftyKeyObj;
class hirKeyObj;

class AttributeTreeCtrlLoader : public ZTNodeTableLoader {
public:
    // Node kinds by the class id of the node's key.
    static constexpr int32_t kRootClass = 2;
    static constexpr int32_t kCategoryClass = 3140;
    static constexpr int32_t kNoCategoryClass = 9044;
    static constexpr int32_t kAttributeClass = 3128;
    // Attribute categories: hierarchies of the catalogue type of this data kind.
    static constexpr int16_t kAttributeCategories = 7;

    // The node table is the controller's, not owned.
    explicit AttributeTreeCtrlLoader(ZTObjHashTable *nodes) : ZTNodeTableLoader(nodes) {}

    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;

    void SetFactory(DataModelFactory *factory) { m_factory = factory; }
    void SetContext(const lanKeyObj &language, const ktyKeyObj &catalogType, const atyKeyObj &articleType);
    // The field types (ftyKeyObj) to leave out: the article's present attributes.
    [[nodiscard]] int32_t SetExclusions(const ZTObjArr &fieldTypes) { return m_exclusions.CopyFrom(fieldTypes); }

private:
    [[nodiscard]] int32_t LoadRoot(LBObjArr &children);
    [[nodiscard]] int32_t LoadCategory(const hirKeyObj &category, LBObjArr &children);
    [[nodiscard]] int32_t LoadUncategorised(LBObjArr &children);
    // The field type's name when it may be offered, else empty with offered 0.
    [[nodiscard]] int32_t Offered(const ftyKeyObj &fieldType, ZTWString &name);

    DataModelFactory *m_factory = nullptr;
    ktyKeyObj m_catalogType;
    atyKeyObj m_articleType;
    ZTObjArr m_exclusions;
    lanKeyObj m_language;
};
