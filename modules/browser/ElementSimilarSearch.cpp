// The element module's search for the elements that resemble one: the server's answer shown as
// the element browser's result list; and the project's elements listed there.
#include "modules/browser/ModElement.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/browser/PalElementBrowser.h"
#include "modules/browser/SimilarElements.h"

namespace element_similar_search {

// "No similar elements found."
constexpr int32_t kNothingFoundText = (6 << 16) | 2491;

} // namespace element_similar_search

int32_t ModElement::SearchSimilarElements(const proKeyObj &element) {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ZTObjArr keys;
    if (const int32_t rc = similar_elements::FetchSimilarElements(*factory, element, keys))
        return rc;
    if (keys.GetCount() == 0) {
        ZTDiscard(IxModalAlert(GetTextById(element_similar_search::kNothingFoundText), IxAlertOk, 0, IxAlertOk),
                  "OK is the only answer");
        return 0;
    }
    // The browser palette shows them; without it the answer has nowhere to go.
    auto *palette = dynamic_cast<PalElementBrowser *>(m_browser);
    if (!palette)
        return 0;
    ZTObjArr rows;
    ClientProMgr elements(factory);
    // A row that cannot be loaded is left out; the palette shows what there is.
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        proData row;
        if (elements.LoadByKey(static_cast<const proKeyObj &>(*keys.GetAt(i)), row) == 0)
            if (const int32_t rc = rows.Add(row))
                return rc;
    }
    if (const int32_t rc = palette->SetResultElements(rows))
        return rc;
    if (!palette->IsShown())
        palette->ShowPanel();
    return palette->RefreshComponentDetails(1);
}

int32_t ModElement::ShowProjectElements() {
    auto *palette = dynamic_cast<PalElementBrowser *>(m_browser);
    if (!palette)
        return 0;
    if (!palette->IsShown())
        palette->ShowPanel();
    return palette->ShowProjectElements();
}
