// The element search palette's component buttons: the assets of the selected components gathered,
// and the components previewed.
#include "modules/browser/PalElementBrowser.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/PalPreview.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bvwData.h"
#include "datamodel/komData.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace element_browser_component_actions {

// komtyps of an image component, whose first link field names its asset.
constexpr int16_t kImageComponent = 3;

// Searches before it adds, so an asset reached through both a usage row and a link field, or
// through several components, enters the list once. A key already present answers 0, just like a
// successful add.
int32_t AddOnce(ZTKeyArr &keys, int32_t key) {
    return keys.Find(key) >= 0 ? 0 : keys.Add(key);
}

} // namespace element_browser_component_actions

namespace ebca = element_browser_component_actions;

// The list is emptied first, so without a selection the answer is 0 and an empty list. A failing
// read returns its code at once and leaves the keys gathered so far in place; the light-table
// button still shows those.
int32_t PalElementBrowser::CollectComponentAssetKeys(ZTKeyArr &keys) {
    keys.FreeBlock();
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    ZTObjArr selected;
    if (const int32_t rc = GetSelectedComponentKeys(selected))
        return rc;
    if (!factory || selected.GetCount() == 0)
        return 0;
    ZTObjArr usages;
    if (const int32_t rc = ClientBvwMgr(factory).LoadByComponentPairs(selected, usages))
        return rc;
    for (int32_t i = 0; i < usages.GetCount(); ++i)
        if (const int32_t rc = ebca::AddOnce(keys, static_cast<const bvwData *>(usages.GetAt(i))->bvwbldkeyi))
            return rc;
    ClientKomMgr components(factory);
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        komData row;
        if (const int32_t rc = components.LoadByKey(static_cast<const komKeyObj &>(*selected.GetAt(i)), row, 0))
            return rc;
        // A link field of 0 names no asset; without the test the key 0 would enter the list.
        if (row.komtyps == ebca::kImageComponent && row.komlf1i != 0)
            if (const int32_t rc = ebca::AddOnce(keys, row.komlf1i))
                return rc;
    }
    return 0;
}

// At most kCount selected components are handled, counted by their place in the key list, so those
// already on show use up places too. The first palette that fails ends the loop and its code is
// returned.
int32_t PalElementBrowser::PreviewSelectedComponents() {
    if (!m_componentData)
        return 0;
    ZTObjArr keys;
    if (const int32_t rc = GetSelectedComponentKeys(keys))
        return rc;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount() && i < PalPreview::kCount; ++i) {
        const auto &key = static_cast<const komKeyObj &>(*keys.GetAt(i));
        // A component already on show has its palette brought up again; only a negative number
        // takes a further palette.
        int32_t number = FindPreviewShowing(key.komkeyi, key.komkavkeyi, PalPreview::kComponent);
        if (number >= 0) {
            if (PalPreview *shown = FindPreview(number))
                shown->ShowPanel();
            continue;
        }
        number = NextPreviewNumber();
        if (PalPreview *palette = FindPreview(number))
            rc = palette->ShowElementComponent(m_currentElement, key);
    }
    return rc;
}
