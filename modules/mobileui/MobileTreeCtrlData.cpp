/*
 * Feeds a tree of categories with components, overlay links and multimedia links below them, and
 * translates between its selection and the keys callers work with. SetElement hands the element to
 * the loader and rebuilds the tree. The selection getters go through CollectSelected, except that
 * GetSelectedMediaType first checks the selected rows itself; the selecting methods end in
 * SelectKeys, most of them by way of SelectIn, which opens the category first. Keys are told apart
 * by their class id, and a category's class id is the category's own id.
 */
#include "modules/mobileui/MobileTreeCtrlData.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "db/LongKeyObj.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/mobileui/MobileTreeCtrlLoader.h"

namespace mobile_tree_data {

bool IsCategory(int32_t id) {
    for (const mobile_tree::Category &c : mobile_tree::kCategories)
        if (c.id == id)
            return true;
    return false;
}

} // namespace mobile_tree_data

// The loader goes to the base class and is also kept here, so that SetElement can tell it which
// element to load; it may be null.
MobileTreeCtrlData::MobileTreeCtrlData(ZTObjHashTable *nodes, MobileTreeCtrlLoader *loader)
    : ZTObjTreeCtrl(nodes, loader), m_loader(loader) {}

int32_t MobileTreeCtrlData::SetElement(const proKeyObj &element, int32_t force) {
    // Both the element and its variant must match for the rebuild to be skipped; force rebuilds
    // even then.
    if (!force && element.prokeyi == m_element.prokeyi && element.prokavkeyi == m_element.prokavkeyi)
        return 0;
    ClientElementMgr elements(m_factory);
    const Element *found = element.prokeyi != 0 ? elements.FindElement(element, 0) : nullptr;
    // An element key of 0 or an element that is not found counts as not being a pinboard.
    const int32_t pinboard = found && elements.IsPinboardElement(found->GetData()) ? 1 : 0;
    // The loader must know the new element before Rebuild runs, or the tree would be filled for
    // the previous one.
    if (m_loader)
        m_loader->SetElement(element, pinboard);
    m_element = element;
    if (const int32_t rc = Rebuild(0, 1)) {
        // Forgetting the element in both places keeps a retry for it from being skipped as
        // unchanged.
        m_element = proKeyObj();
        if (m_loader)
            m_loader->SetElement(m_element, 0);
        return rc;
    }
    return 0;
}

// Collects the selected keys of one class, or of all classes for -1, and returns 1 if there are
// any. Parents are added once each, so the two arrays do not run in parallel: three links selected
// under two categories give three keys and two parents. A failed add ends the loop, and what was
// collected until then stays in the arrays.
int32_t MobileTreeCtrlData::CollectSelected(ZTObjArr *parents, ZTObjArr &out, int32_t classId) {
    out.Reset(0);
    if (parents)
        parents->Reset(0);
    ZTTreeLB2 *tree = GetTree();
    const ZTDataSetKeyComparator byKey;
    for (int32_t i = 0; tree && i < tree->GetSelectedNodeCount(); ++i) {
        const int32_t node = tree->GetSelectedNode(i);
        const ZTDataSet2 *key = GetItemKey(node);
        if (!key || (classId != -1 && key->GetClassId() != classId))
            continue;
        if (out.Add(*key) != 0)
            break;
        // A parent of 0 or less means there is none to add, as when the caller passed no parents
        // array.
        const int32_t parent = parents ? tree->GetParent(node) : 0;
        if (const ZTDataSet2 *above = parent > 0 ? GetItemKey(parent) : nullptr)
            if (parents->AddIfMissing(*above, &byKey) != 0)
                break;
    }
    return out.GetCount() > 0 ? 1 : 0;
}

int32_t MobileTreeCtrlData::GetSelectedOfClass(ZTObjArr &out, int32_t classId) {
    return CollectSelected(nullptr, out, classId);
}

int32_t MobileTreeCtrlData::GetSelectedOfClassWithParents(ZTObjArr &parents, ZTObjArr &out, int32_t classId) {
    return CollectSelected(&parents, out, classId);
}

int32_t MobileTreeCtrlData::GetSelectedWithParents(ZTObjArr &parents, ZTObjArr &out) {
    return CollectSelected(&parents, out, -1);
}

int32_t MobileTreeCtrlData::GetSelectedOverlayLinks(ZTObjArr &out) {
    return GetSelectedOfClass(out, mobile_tree::kOverlayNode);
}

int32_t MobileTreeCtrlData::GetSelectedMultimediaLinks(ZTObjArr &out) {
    return GetSelectedOfClass(out, mobile_tree::kMultimediaNode);
}

int32_t MobileTreeCtrlData::GetSelectedComponents(ZTObjArr &out) {
    return GetSelectedOfClass(out, mobile_tree::kComponentNode);
}

int16_t MobileTreeCtrlData::GetSelectedMediaType() {
    ZTTreeLB2 *tree = GetTree();
    if (!tree)
        return -1;
    // "Main asset" before "Gallery assets", then pad and phone.
    for (const int32_t category : {0x1090007, 0x1090008, 0x109000D, 0x109000E, 0x1090011, 0x109000F, 0x1090010})
        for (int32_t i = 0; i < tree->GetSelectedNodeCount(); ++i)
            if (ClassOfRow(tree->GetSelectedNode(i)) == category)
                return mobile_tree::MediaTypeOf(category);
    // With no such category selected, a multimedia link takes the media type of the category above
    // it; for links from several categories the first parent counts.
    ZTObjArr parents, links;
    if (GetSelectedOfClassWithParents(parents, links, mobile_tree::kMultimediaNode) && parents.GetCount() > 0)
        return mobile_tree::MediaTypeOf(parents.GetAt(0)->GetClassId());
    return -1;
}

int32_t MobileTreeCtrlData::GetSelectedCategory() {
    ZTObjArr parents, nodes;
    if (!GetSelectedWithParents(parents, nodes))
        return -1;
    // Without parents the first selected node is taken as the category itself. That node exists,
    // since a nonzero answer above means at least one key was collected.
    return (parents.GetCount() > 0 ? parents.GetAt(0) : nodes.GetAt(0))->GetClassId();
}

int32_t MobileTreeCtrlData::ClassOfRow(int32_t row) {
    // Rows count from 1; a row of 0 or less, a missing tree or a row without a key gives -1.
    const ZTDataSet2 *key = GetTree() && row > 0 ? GetItemKey(row) : nullptr;
    return key ? key->GetClassId() : -1;
}

int16_t MobileTreeCtrlData::GetMediaTypeOfRow(int32_t row) {
    return mobile_tree::MediaTypeOf(ClassOfRow(row));
}

int32_t MobileTreeCtrlData::GetCategoryOfRow(int32_t row) {
    const int32_t id = ClassOfRow(row);
    // Rows that hold links or components are not in the category table and give -1.
    return mobile_tree_data::IsCategory(id) ? id : -1;
}

// Selects the keys after making sure their category is open. It does not check that they belong to
// the category; 0 is returned when the path cannot be built.
int32_t MobileTreeCtrlData::SelectIn(int32_t category, const ZTObjArr &keys) {
    ZTObjArr path;
    if (path.Add(LongKeyObj(category, category)) != 0)
        return 0;
    ZTObjArr expanded;
    GetExpandedKeys(expanded);
    bool open = false;
    for (int32_t i = 0; !open && i < expanded.GetCount(); ++i)
        open = expanded.GetAt(i)->GetClassId() == category;
    // Expanded only when it is closed, so an open category is left as it is.
    if (!open)
        ExpandKeys(path, 0);
    return SelectKeys(keys);
}

int32_t MobileTreeCtrlData::SelectComponents(const ZTObjArr &keys) {
    return SelectIn(mobile_tree::kMainText, keys);
}

int32_t MobileTreeCtrlData::SelectOverlayLinks(const ZTObjArr &keys) {
    return SelectIn(mobile_tree::kOverlays, keys);
}

int32_t MobileTreeCtrlData::SelectMultimediaLinks(int16_t mediaType, const ZTObjArr &keys) {
    // The first category with the media type is used. Negative types are refused because -1 is
    // what GetSelectedMediaType returns for none.
    for (const mobile_tree::Category &c : mobile_tree::kCategories)
        if (c.mediaType == mediaType && mediaType >= 0)
            return SelectIn(c.id, keys);
    return 0;
}

int32_t MobileTreeCtrlData::SelectCategory(int32_t category) {
    ZTObjArr keys;
    // An id outside the category table selects nothing and gives 0.
    if (!mobile_tree_data::IsCategory(category) || keys.Add(LongKeyObj(category, category)) != 0)
        return 0;
    return SelectKeys(keys);
}

int32_t MobileTreeCtrlData::RegisterNodeIcons() {
    constexpr int32_t kTextIcon = 23660, kAssetIcon = 23665, kGalleryIcon = 23670, kOverlayIcon = 23675;
    constexpr int32_t kImageNode = 3526;
    // Pairs node classes with pictures; several classes share one, so four pictures serve all
    // thirteen entries.
    const struct {
        int32_t classId, picture;
    } icons[] = {{mobile_tree::kMainText, kTextIcon},
                 {mobile_tree::kMainAsset, kAssetIcon},
                 {mobile_tree::kGallery, kGalleryIcon},
                 {mobile_tree::kOverlays, kOverlayIcon},
                 {0x109000D, kAssetIcon},
                 {0x109000E, kAssetIcon},
                 {0x1090011, kAssetIcon},
                 {0x109000F, kAssetIcon},
                 {0x1090010, kAssetIcon},
                 {mobile_tree::kComponentNode, kTextIcon},
                 {kImageNode, kAssetIcon},
                 {mobile_tree::kMultimediaNode, kGalleryIcon},
                 {mobile_tree::kOverlayNode, kOverlayIcon}};
    // The first failure ends the registration, leaving the entries after it without an icon.
    for (const auto &icon : icons)
        if (const int32_t rc = AddNodeIcon(icon.classId, icon.picture))
            return rc;
    return 0;
}

const ZTBitMapRef *MobileTreeCtrlData::LoadIcon(int32_t resourceNumber) {
    return m_pictures.Get(resourceNumber);
}
