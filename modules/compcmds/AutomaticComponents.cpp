/*
 * Decides whether a document takes automatic components, selects those of its first element, and
 * tells page items that belong to the database from others. The three functions keep no state
 * between them. The selection runs through a ComponentSelector that is given the element and the
 * automatic filter.
 */
#include "modules/compcmds/AutomaticComponents.h"

#include "host/values/records/ImageKeySlug.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KorSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace automatic_components {

// ComponentSelector::SetAutomaticFilter: komspes value 4.
constexpr int32_t kAutomatic = 2;

bool IsAutomaticDocument(const IxUIDRef &target, const Document *document) {
    return !target.IsNull() && document && document->GetDokKeyValue() != 0 && document->VariantMatchesTemplate();
}

int32_t SelectAutomaticComponents(DataModelFactory *factory, const Document &document, ZTObjArr &keys) {
    // Reset before the first return, so that a document without an element does not leave keys of
    // an earlier call in the list.
    keys.Reset(0);
    proKeyObj element;
    if (const int32_t rc = document.GetFirstElementKey(element))
        return rc;
    if (element.prokeyi == 0 || !factory)
        return 0;
    ZTObjArr elements;
    if (const int32_t rc = elements.Add(proKeyObj(element.prokeyi, 0)))
        return rc;
    ComponentSelector selector(factory, elements);
    selector.SetAutomaticFilter(kAutomatic);
    return ClientComponentMgr(factory).SelectComponents(selector, keys, 1, 0);
}

bool CarriesDatabaseSlug(const IxUIDRef &item) {
    // Inline items are answered first, without reading a slug. After that one slug of the three is
    // enough.
    if (IxLayObjUtils::IsInline(item))
        return true;
    KomSlug component;
    if (IxSlugUtils::GetSlug(item, component) == 1)
        return true;
    KorSlug correction;
    if (IxSlugUtils::GetSlug(item, correction) == 1)
        return true;
    ImageKeySlug image;
    return IxSlugUtils::GetSlug(item, image) == 1;
}

} // namespace automatic_components
