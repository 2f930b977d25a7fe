// The controller of the mobile palette's content tree: rebuilt whole for one element, it answers
// which categories, components, assets and overlay links are selected and selects them.
#pragma once

#include "base/core/list/ZTObjTreeCtrl.h"
#include "ix/window/BmpStore.h"
#include "datamodel/proData.h"

#include <cstdint>

class DataModelFactory;
class MobileTreeCtrlLoader;
class ZTObjArr;
class ZTObjHashTable;

class MobileTreeCtrlData : public ZTObjTreeCtrl {
public:
    // Neither is owned.
    MobileTreeCtrlData(ZTObjHashTable *nodes, MobileTreeCtrlLoader *loader);

    void SetFactory(DataModelFactory *factory) { m_factory = factory; }
    // A different element (or force) rebuilds the tree; on an error the tree has no element.
    [[nodiscard]] int32_t SetElement(const proKeyObj &element, int32_t force);
    proKeyObj GetElementKey() const { return m_element; }

    // Copies of the keys of the selected nodes of the class; 1 when any.
    [[nodiscard]] int32_t GetSelectedOfClass(ZTObjArr &out, int32_t classId);
    [[nodiscard]] int32_t GetSelectedOverlayLinks(ZTObjArr &out);
    [[nodiscard]] int32_t GetSelectedMultimediaLinks(ZTObjArr &out);
    [[nodiscard]] int32_t GetSelectedComponents(ZTObjArr &out);
    // As GetSelectedOfClass; each match's parent node key also goes into parents, once per key,
    // in the order first met. A category's parent is the root, which has no key.
    [[nodiscard]] int32_t GetSelectedOfClassWithParents(ZTObjArr &parents, ZTObjArr &out, int32_t classId);
    [[nodiscard]] int32_t GetSelectedWithParents(ZTObjArr &parents, ZTObjArr &out);
    // A selected category's media type ("Main asset" first), else that of the first selected
    // asset's category, else -1.
    int16_t GetSelectedMediaType();
    // The category of the first selected node with a parent, else the first selected node's; -1.
    int32_t GetSelectedCategory();
    int16_t GetMediaTypeOfRow(int32_t row);
    int32_t GetCategoryOfRow(int32_t row);
    // The category expanded, then exactly the nodes of the keys selected; 1 when any was found.
    [[nodiscard]] int32_t SelectComponents(const ZTObjArr &keys);
    [[nodiscard]] int32_t SelectOverlayLinks(const ZTObjArr &keys);
    [[nodiscard]] int32_t SelectMultimediaLinks(int16_t mediaType, const ZTObjArr &keys);
    // Exactly the category's node selected; 1 when the tree shows it.
    [[nodiscard]] int32_t SelectCategory(int32_t category);
    // The node icons of the categories and of the keys below them; the first error ends it.
    [[nodiscard]] int32_t RegisterNodeIcons();

protected:
    const ZTBitMapRef *LoadIcon(int32_t resourceNumber) override;

private:
    // classId -1 takes every selected node.
    [[nodiscard]] int32_t CollectSelected(ZTObjArr *parents, ZTObjArr &out, int32_t classId);
    [[nodiscard]] int32_t SelectIn(int32_t category, const ZTObjArr &keys);
    // The class id of the row's key; -1 without one.
    [[nodiscard]] int32_t ClassOfRow(int32_t row);

    MobileTreeCtrlLoader *m_loader;
    DataModelFactory *m_factory = nullptr;
    proKeyObj m_element;
    BorrowedBitmaps m_pictures;
};
