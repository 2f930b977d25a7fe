#include "modules/compcmds/BoxCopyRow.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/proData.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/UniqueName.h"

namespace box_copy_row {

constexpr int32_t kNameLimit = 80;

} // namespace box_copy_row

BoxCopyElement ChooseBoxCopyElement(int32_t slugElement, bool listedInVariantFile, int32_t currentElement) {
    if (slugElement != 0 && listedInVariantFile)
        return {slugElement, false};
    return {currentElement, true};
}

komData MakeBoxCopyRow(const komData &source, const BoxCopySlug &slug, int32_t documentKey, int32_t documentVariant,
                       int32_t element, const LBArray2 &taken, bool singleTextFrame) {
    komData row(source);
    row.komkeyi = 0;
    row.komprokeyi = element;
    row.komdokkeyi = documentKey;
    // A global source stays global in every variant; a local one belongs to the pasting document's.
    row.komkavkeyi = slug.kavKey != 0 ? documentVariant : 0;
    row.komtyps = slug.type;
    row.komkypkeyi = slug.kypKey;
    ZTWString name;
    row.kombezc = MakeUniqueName(name, taken, source.kombezc, box_copy_row::kNameLimit);
    if (singleTextFrame)
        row.komlf1i = 1;
    return row;
}

int32_t PrepareBoxCopyRow(DataModelFactory *factory, const Document &document, const BoxCopySlug &slug,
                          int32_t currentElement, bool singleTextFrame, komData &row, BoxCopyElement &chosen) {
    LComponent *source = ClientComponentMgr(factory).FindComponent(komKeyObj(slug.komKey, slug.kavKey), 0);
    if (!source)
        return VESKNGERR_KOM_NOTFOUND;
    ZTObjArr elements;
    if (const int32_t rc = document.LoadElements(elements))
        return rc;
    bool listed = false;
    for (int32_t i = 0; i < elements.GetCount() && !listed; ++i)
        listed = static_cast<const proKeyObj &>(*elements.GetAt(i)).prokeyi == slug.proKey;
    chosen = ChooseBoxCopyElement(slug.proKey, listed, currentElement);
    const int32_t variant = document.GetVariantKavKeyValue();
    const Element *element = chosen.element != 0
                                 ? ClientElementMgr(factory).FindElement(proKeyObj(chosen.element, variant), 0)
                                 : nullptr;
    if (!element)
        return VESKNGERR_PRO_NOTFOUND;
    LBArray2 taken;
    if (const int32_t rc = element->ListComponentNames(taken))
        return rc;
    row = MakeBoxCopyRow(source->GetData(), slug, document.GetDokKeyValue(), variant, chosen.element, taken,
                         singleTextFrame);
    return 0;
}
