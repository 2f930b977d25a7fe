// The content tree of the mobile palette for one element: what the apps get of it, by category
// (its main text components, main asset, gallery assets and overlay links, and for pinboard
// elements the assets for pad and phone), loaded on demand below the root.
#pragma once

#include "base/core/list/ZTNodeTableLoader.h"
#include "datamodel/proData.h"

#include <cstdint>

class DataModelFactory;
class LBObjArr;
class ZTObjHashTable;

namespace mobile_tree {

// The categories in their order in the tree; a category node's key is a LongKeyObj whose value
// and class id both hold the category's text id. -1: no media type (components, overlay links).
struct Category {
    int32_t id;
    int16_t mediaType;
    bool pinboardOnly;
};
constexpr int32_t kMainText = 0x1090006, kMainAsset = 0x1090007, kGallery = 0x1090008, kOverlays = 0x1090009;
// The pad and phone categories by id; "Asset for pad (all)" (0x1090011) lies outside.
constexpr int32_t kFirstDevice = 0x109000D, kLastDevice = 0x1090010;
constexpr Category kCategories[] = {
    {kMainText, -1, false}, {kMainAsset, 1, false}, {kGallery, 0, false},  {kOverlays, -1, false},
    {0x109000D, 2, true},   {0x109000E, 3, true},   {0x1090011, 6, true},  {0x109000F, 4, true},
    {0x1090010, 5, true},
};
// The media type of a category, -1 for none or another id.
int16_t MediaTypeOf(int32_t category);
// Class ids of the child nodes.
constexpr int32_t kComponentNode = 3176, kMultimediaNode = 3213, kOverlayNode = 3207;

} // namespace mobile_tree

class MobileTreeCtrlLoader : public ZTNodeTableLoader {
public:
    // The node table is not owned.
    explicit MobileTreeCtrlLoader(ZTObjHashTable *nodes) : ZTNodeTableLoader(nodes) {}

    void SetFactory(DataModelFactory *factory) { m_factory = factory; }
    void SetElement(const proKeyObj &element, int32_t pinboard) {
        m_element = element;
        m_pinboard = pinboard;
    }
    const proKeyObj &GetElement() const { return m_element; }

    // Errors of the component and asset loads leave their category empty; that of the overlay
    // links is returned, as is a failed image name, which ends the category there.
    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;

private:
    [[nodiscard]] int32_t LoadAssets(LBObjArr &children, int16_t mediaType, bool numbered);
    [[nodiscard]] int32_t LoadMainTexts(LBObjArr &children);
    [[nodiscard]] int32_t LoadOverlays(LBObjArr &children);

    DataModelFactory *m_factory = nullptr;
    proKeyObj m_element;
    int32_t m_pinboard = 0;
};
