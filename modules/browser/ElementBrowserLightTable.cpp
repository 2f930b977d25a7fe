// The element search palette's two light-table buttons: the assets of the selected elements and
// those of the selected components, handed to the pictures user-interface module.
#include "modules/browser/PalElementBrowser.h"

#include "app/contracts/IModPictUI.h"
#include "app/core/ModPictUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjPtrArr.h"
#include "datamodel/artData.h"
#include "datamodel/bozData.h"
#include "datamodel/bvwData.h"
#include "datamodel/gozData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/proxies/ClientArtMgr.h"
#include "managers/proxies/ClientBozMgr.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/proxies/ClientGozMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/browser/EleListBoxData.h"

namespace element_browser_light_table {

// komtyps of an image component.
constexpr int16_t kImageComponent = 3;

// An element's assignments (its own and those of its articles in its variant), then per article
// the objects sharing one of its tags.
int32_t AddAssignedAndTagged(DataModelFactory *factory, const proKeyObj &element, ZTKeyArr &keys) {
    // The list serves two reads: first the assignments, whose keys are taken out straight away,
    // then the tagged objects of one article after another. No pointer into it may be kept across
    // a read.
    ZTObjArr rows;
    if (const int32_t rc = ClientBozMgr(factory).LoadByElement(element, rows))
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const int32_t rc = keys.AddUnique(static_cast<const bozData *>(rows.GetAt(i))->bozbldkeyi))
            return rc;
    // The article read takes a list of element keys and one variant for all of them, so it is
    // called for a single element here; elements of different variants cannot share a call.
    ZTKeyArr one;
    if (const int32_t rc = one.Add(element.prokeyi))
        return rc;
    ZTObjArr articles;
    if (const int32_t rc = ClientArtMgr(factory).LoadByElements(one, element.prokavkeyi, articles))
        return rc;
    ClientGozMgr tags(factory);
    for (int32_t a = 0; a < articles.GetCount(); ++a) {
        const auto *article = static_cast<const artData *>(articles.GetAt(a));
        if (const int32_t rc = tags.KeysSharingTag(artKeyObj(article->artkeyi, article->artkavkeyi), rows))
            return rc;
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            if (const auto *tagged = dynamic_cast<const gozKeyObj *>(rows.GetAt(i)))
                if (const int32_t rc = keys.AddUnique(tagged->gozobjkeyi))
                    return rc;
    }
    return 0;
}

} // namespace element_browser_light_table

namespace eblt = element_browser_light_table;

// Gathers from three sources in turn: the usage rows of the elements, the link fields of their
// image components, and the assignments and tags of each element. The list is emptied first, and a
// selection that is empty or cannot be read answers 0 with no keys. A later failure returns its
// code and keeps what was gathered.
int32_t PalElementBrowser::CollectElementAssetKeys(ZTKeyArr &keys) {
    keys.FreeBlock();
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    ZTObjPtrArr selected;
    if (!factory || !m_resultData || m_resultData->GetSelectedElements(selected) != 0 || selected.GetCount() == 0)
        return 0;
    // The selection holds pointers to rows of the list; the reads want element keys with their
    // variant, so these are built once and shared by all three sources.
    ZTObjArr elements;
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        const auto *row = static_cast<const proData *>(selected.GetAt(i));
        if (const int32_t rc = elements.Add(proKeyObj(row->prokeyi, row->prokavkeyi)))
            return rc;
    }
    ZTObjArr rows;
    if (const int32_t rc = ClientBvwMgr(factory).LoadByElements(elements, rows))
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const int32_t rc = keys.AddUnique(static_cast<const bvwData *>(rows.GetAt(i))->bvwbldkeyi))
            return rc;
    // The usage rows are finished with by now, and the same list takes the components. The cast
    // below relies on it holding nothing but komData after this call.
    if (const int32_t rc = ClientKomMgr(factory).LoadByProKeys(elements, rows))
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *component = static_cast<const komData *>(rows.GetAt(i));
        // Only image components name an asset in this link field; a value of 0 means none is set.
        // An image component with 812 adds 812, a text component with 812 adds nothing.
        if (component->komtyps == eblt::kImageComponent && component->komlf1i != 0)
            if (const int32_t rc = keys.AddUnique(component->komlf1i))
                return rc;
    }
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const auto &element = static_cast<const proKeyObj &>(*elements.GetAt(i));
        // An element key of 0 is left out of the search for assignments and tags, which runs once
        // per element.
        if (element.prokeyi != 0)
            if (const int32_t rc = eblt::AddAssignedAndTagged(factory, element, keys))
                return rc;
    }
    return 0;
}

int32_t PalElementBrowser::ShowElementAssetsOnLightTable() {
    ZTKeyArr keys;
    // What was collected before a failed read is shown all the same; the failure is answered.
    const int32_t rc = CollectElementAssetKeys(keys);
    ModPictUIPtr pictures;
    // Without the pictures module nothing is shown and the answer is 0, unless the collecting
    // failed.
    const int32_t shown = pictures ? pictures->ShowAssetsOnLightTable(keys, 1) : 0;
    // The failure of the read comes before that of the display, since it explains an incomplete
    // light table.
    return rc ? rc : shown;
}

int32_t PalElementBrowser::ShowComponentAssetsOnLightTable() {
    ZTKeyArr keys;
    // This list is filled by the component button's own collector, which starts from the selected
    // components and not from the selected elements.
    const int32_t rc = CollectComponentAssetKeys(keys);
    ModPictUIPtr pictures;
    // No component selected: the light table is emptied.
    const int32_t shown = pictures ? pictures->ShowAssetsOnLightTable(keys, 1) : 0;
    return rc ? rc : shown;
}
