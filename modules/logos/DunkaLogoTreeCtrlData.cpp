/*
 * Keeps a logo tree in step with a project type and a list of found logos, both of which it passes
 * to the loader before rebuilding. SetContext and SetSearchResults skip the rebuild when nothing
 * has changed. ExpandSearchResults and ShowLogo ask the loader for the paths to logos and open the
 * tree along them, so they belong after the rebuild. The loader may be null, and the methods test
 * for that.
 */
#include "modules/logos/DunkaLogoTreeCtrlData.h"

#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "managers/objects/DunkaLogoKeyObj.h"
#include "modules/logos/DunkaLogoTreeLoader.h"
#include "modules/logos/LogoTreeShared.h"

#include <vector>

DunkaLogoTreeCtrlData::DunkaLogoTreeCtrlData(ZTObjHashTable *nodes, DunkaLogoTreeLoader *loader)
    : LogoTreeCtrlBase(nodes, loader), m_loader(loader) {}

DunkaLogoTreeCtrlData::~DunkaLogoTreeCtrlData() = default;

// The loader is set to type 0 first, which drops its nodes and results, so that the rebuild finds
// nothing to show.
void DunkaLogoTreeCtrlData::Reset() {
    if (m_loader)
        m_loader->SetCatalogType(ktyKeyObj(0));
    m_catalogType.ktykeyi = 0;
    ZTDiscard(Rebuild(0, 1), "an empty tree is what is left either way");
}

// force rebuilds for an unchanged type, and only then is the selection carried over; after a
// change of type the old selection is not looked for.
int32_t DunkaLogoTreeCtrlData::SetContext(const ktyKeyObj &catalogType, int32_t force) {
    const bool typeChanged = catalogType.ktykeyi != m_catalogType.ktykeyi;
    if (!typeChanged && !force)
        return 0;
    if (m_loader)
        m_loader->SetCatalogType(catalogType);
    m_catalogType.ktykeyi = catalogType.ktykeyi;
    Selection selection;
    bool wasExpanded = false;
    if (!typeChanged) {
        // Has to happen before the rebuild, while the old items can still be asked for their
        // selection and expansion.
        RememberSelection(selection);
        if (selection.haveLogo && GetTree())
            wasExpanded = GetTree()->IsExpanded(SingleSelected()) != 0;
    }
    if (const int32_t rc = Rebuild(0, 0); rc != 0) {
        // Forgetting the type lets the next call try again: had type 3 been kept after a failure,
        // SetContext(3, 0) would take it as unchanged and return early.
        m_catalogType.ktykeyi = 0;
        return rc;
    }
    if (!GetTree() || !(selection.haveLogo || selection.haveVariant))
        return 0;
    ReselectBelow(selection, 0, wasExpanded);
    return 0;
}

// Converts the caller's lgoKeyObj keys into the loader's own key class; entries of another class
// are skipped. The loader is touched only after the whole list is converted.
int32_t DunkaLogoTreeCtrlData::SetSearchResults(const ZTObjArr &logos) {
    if (!m_loader)
        return 0;
    ZTObjArr keys;
    for (int32_t i = 0; i < logos.GetCount(); ++i)
        if (const auto *logo = dynamic_cast<const lgoKeyObj *>(logos.GetAt(i)))
            if (const int32_t rc = keys.Add(DunkaLogoKeyObj(logo->lgokeyi)))
                return rc;
    // An equal result keeps the tree as it is, with its expanded branches and its selection.
    if (m_loader->HasSameSearchResults(keys))
        return 0;
    if (const int32_t rc = m_loader->SetSearchResults(keys))
        return rc;
    return Rebuild(0, 0);
}

// Each logo is searched from the item found before it. For the path 4, 9, 15 with 9 not shown,
// item 4 is expanded and returned; if 4 is not found either, the result is -1.
int32_t DunkaLogoTreeCtrlData::WalkPath(const std::vector<int32_t> &path, int32_t start) {
    int32_t item = start, last = -1;
    for (int32_t logo : path) {
        ZTKeyArr items;
        FindLogoItems(lgoKeyObj(logo), items, item, 0);
        if (items.GetCount() == 0)
            break;
        last = item = items.GetAt(0);
        Expand(item);
    }
    return last;
}

int32_t DunkaLogoTreeCtrlData::ExpandSearchResults() {
    ZTObjArr found;
    // Without results, or when they cannot be read, nothing is expanded and that is no error.
    if (!m_loader || !GetTree() || m_loader->GetSearchResults(found) != 0 || found.GetCount() == 0)
        return 0;
    std::vector<std::vector<int32_t>> paths;
    if (const int32_t rc = m_loader->GetPaths(found, paths))
        return rc;
    // The path keys are the node keys: the framework walks each, selecting its last item found.
    for (const auto &path : paths) {
        ZTObjArr keys;
        for (int32_t logo : path)
            if (const int32_t rc = keys.Add(DunkaLogoKeyObj(logo)))
                return rc;
        ZTKeyArr items;
        ZTDiscard(SelectPath(keys, &items), "a path the tree does not show ends where it is left");
        if (items.GetCount() > 0)
            Expand(items.GetAt(items.GetCount() - 1));
    }
    return 0;
}

// The old selection is cleared even if the variant is not in the tree, which then has no
// selection. Of several items showing the variant the first is taken.
void DunkaLogoTreeCtrlData::SelectVariant(const lvaKeyObj &variant) {
    ZTTreeLB2 *tree = GetTree();
    if (!tree)
        return;
    ZTKeyArr items;
    FindVariantItems(variant, items, 0, 1);
    tree->DeselectAll();
    if (items.GetCount() > 0)
        tree->SetNodeSelected(items.GetAt(0), 1);
}

// Opens the way to the logo and selects it only on request. If no item is reached, the present
// selection stays.
void DunkaLogoTreeCtrlData::ShowLogo(const lgoKeyObj &logo, int32_t select) {
    ZTTreeLB2 *tree = GetTree();
    if (!tree || !m_loader || logo.lgokeyi == 0)
        return;
    ZTObjArr one;
    std::vector<std::vector<int32_t>> paths;
    if (one.Add(DunkaLogoKeyObj(logo.lgokeyi)) != 0 || m_loader->GetPaths(one, paths) != 0)
        return;
    // A second path goes on from where the first ended: the hierarchy has one per logo.
    int32_t item = 0, last = -1;
    for (const auto &path : paths)
        if (const int32_t reached = WalkPath(path, item); reached > 0)
            item = last = reached;
    if (select && last > 0) {
        tree->DeselectAll();
        tree->SetNodeSelected(last, 1);
    }
}
