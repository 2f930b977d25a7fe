// The components of the browser's current element behind the component list and thumbnails.
#include "modules/browser/PalElementBrowser.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/browser/EleDetailsCompListBoxData.h"
#include "modules/browser/EleDetailsCompThumbsData.h"

namespace pal_element_browser_details {

// Components read automatically from the document are not offered.
constexpr int16_t kReadAutomatically = 2;

} // namespace pal_element_browser_details

// Empties the component rows, their template names and the selected keys together, since the keys
// point into the rows. m_componentsLoaded is left alone; the caller decides whether the lists
// count as loaded.
void PalElementBrowser::ClearComponentDetails() {
    m_selectedComponents.FreeBlock();
    m_components.Reset(0);
    m_templateNames.Clear();
}

// Fills the lists for m_currentElement. Without an element key or a factory they stay empty and
// the answer is 0. A read error ends the loop and keeps the rows added so far.
int32_t PalElementBrowser::LoadComponentDetails() {
    ClearComponentDetails();
    int32_t rc = 0;
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    if (m_currentElement.prokeyi != 0 && factory) {
        ZTObjArr elements, keys;
        rc = elements.Add(m_currentElement);
        if (rc == 0)
            rc = ClientKomMgr(factory).LoadKeysByProKeys(elements, keys);
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
            const auto &key = *static_cast<const komKeyObj *>(keys.GetAt(i));
            if (key.komkeyi == 0)
                continue;
            komData row;
            if ((rc = ClientKomMgr(factory).LoadByKey(key, row, 0)) != 0)
                break;
            // The second test is a bit test: a komspes of 6 contains 2 and is skipped, a komspes
            // of 4 is kept.
            if (row.kombfls != 0 || (row.komspes & pal_element_browser_details::kReadAutomatically))
                continue;
            if ((rc = m_components.Add(row)) != 0)
                break;
            kavData variant;
            if (row.komkavkeyi != 0)
                ZTDiscard(ClientKavMgr(factory).LoadByKey(kavKeyObj(row.komkavkeyi), variant),
                                "a missing variant reads the template of no variant type");
            if (row.komkypkeyi != 0) {
                kypData kyp;
                // The name for the variant's own type comes first, and the template of type 0 is
                // tried when that one is not in the database. The name is filed under the template
                // key, so a component without a template adds no entry and the names do not run
                // parallel to m_components.
                if (ClientKypMgr(factory).LoadByKey(kypKeyObj(row.komkypkeyi, variant.kavkvtkeyi), kyp) ==
                    VESKNGERR_KYP_NOT_IN_DB)
                    ZTDiscard(ClientKypMgr(factory).LoadByKey(kypKeyObj(row.komkypkeyi, 0), kyp),
                                    "a template missing twice is listed without a name");
                if ((rc = m_templateNames.Add(kyp.kypbezc, row.komkypkeyi)) != 0)
                    break;
            }
            // The first component offered becomes the default selection.
            if (m_selectedComponents.GetCount() == 0 && (rc = m_selectedComponents.Add(row.komkeyi)) != 0)
                break;
        }
    }
    // Set after a failure too, so LoadIfNeeded does not repeat the read until the flag is cleared,
    // as the find event does.
    m_componentsLoaded = 1;
    return rc;
}

int32_t PalElementBrowser::CopySelectedComponentKeys(ZTKeyArr &keys) const {
    return keys.CopyFrom(m_selectedComponents);
}

int32_t PalElementBrowser::LoadIfNeeded() {
    if (m_componentsLoaded)
        return 0;
    return LoadComponentDetails();
}

// While both detail areas are hidden nothing is read and the flag stays clear, which puts the load
// off until an area is shown.
int32_t PalElementBrowser::RefreshComponentDetails(int32_t rebuild) {
    int32_t rc = 0;
    if (!m_componentsLoaded && (m_componentListShown || m_thumbnailsShown))
        rc = LoadComponentDetails();
    // A failed load still shows what it read.
    if (m_componentListShown && m_componentData)
        rc = m_componentData->SetComponents(m_components, m_templateNames, m_selectedComponents, rebuild);
    if (rc == 0 && m_thumbnailsShown && m_thumbData)
        rc = m_thumbData->SetComponents(m_components, m_selectedComponents, rebuild);
    return rc;
}

// Does not ask whether the list is shown; ToggleDetail calls it while the list is being opened. A
// failed load returns before the list is touched.
int32_t PalElementBrowser::RefreshComponentList(int32_t rebuild) {
    if (const int32_t rc = LoadIfNeeded())
        return rc;
    return m_componentData ? m_componentData->SetComponents(m_components, m_templateNames, m_selectedComponents, rebuild)
                           : 0;
}

int32_t PalElementBrowser::RefreshThumbnails(int32_t rebuild) {
    if (const int32_t rc = LoadIfNeeded())
        return rc;
    return m_thumbData ? m_thumbData->SetComponents(m_components, m_selectedComponents, rebuild) : 0;
}
