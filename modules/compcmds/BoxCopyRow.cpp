/*
 * Builds the component row for pasted copies of a placed component, and later fills the copy's
 * rows in the other variants. PrepareBoxCopyRow loads the source, lets ChooseBoxCopyElement pick
 * the element, gathers the names taken there and hands all of it to MakeBoxCopyRow, which only
 * computes. CopyBoxCopyVariantRows needs the new component's rows to exist already, since it looks
 * them up and does not create them.
 */
#include "modules/compcmds/BoxCopyRow.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "modules/templates/UniqueName.h"

namespace box_copy_row {

constexpr int32_t kNameLimit = 80;

} // namespace box_copy_row

BoxCopyElement ChooseBoxCopyElement(int32_t slugElement, bool listedInVariantFile, int32_t currentElement) {
    // With slug element 7 listed in the variant file the copy stays on 7 and changed is false. If
    // 7 is not listed, or the slug holds 0, the current element is taken and changed is true, even
    // when both numbers are the same.
    if (slugElement != 0 && listedInVariantFile)
        return {slugElement, false};
    return {currentElement, true};
}

komData MakeBoxCopyRow(const komData &source, const BoxCopySlug &slug, int32_t documentKey, int32_t documentVariant,
                       int32_t element, const LBArray2 &taken, bool singleTextFrame) {
    komData row(source);
    // The row starts as a full copy of the source's, so a field not set below keeps the source's
    // value. The number must go back to 0, or the row would still name the source component.
    row.komkeyi = 0;
    row.komprokeyi = element;
    row.komdokkeyi = documentKey;
    // A global source stays global in every variant; a local one belongs to the pasting document's.
    row.komkavkeyi = slug.kavKey != 0 ? documentVariant : 0;
    row.komtyps = slug.type;
    row.komkypkeyi = slug.kypKey;
    ZTWString name;
    row.kombezc = MakeUniqueName(name, taken, source.kombezc, box_copy_row::kNameLimit);
    // Otherwise the value copied from the source stays; it is not cleared.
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
    // The slug's element counts as listed on the first match. With no elements loaded it stays
    // unlisted, and the current element is chosen.
    bool listed = false;
    for (int32_t i = 0; i < elements.GetCount() && !listed; ++i)
        listed = static_cast<const proKeyObj &>(*elements.GetAt(i)).prokeyi == slug.proKey;
    chosen = ChooseBoxCopyElement(slug.proKey, listed, currentElement);
    const int32_t variant = document.GetVariantKavKeyValue();
    // Element 0 is not looked up and ends in the same error as an element that is not found. By
    // then chosen is already set, while row is written only once every lookup has succeeded.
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

int32_t CopyBoxCopyVariantRows(DataModelFactory *factory, int32_t source, int32_t copy, int32_t ownVariant,
                               const ZTObjArr &variants) {
    ClientComponentMgr components(factory);
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        const int32_t variant = static_cast<const kavKeyObj &>(*variants.GetAt(i)).kavkeyi;
        if (variant == ownVariant)
            continue;
        LComponent *from = components.FindComponent(komKeyObj(source, variant), 0);
        LComponent *to = components.FindComponent(komKeyObj(copy, variant), 0);
        if (!from || !to)
            continue;
        ZTBinary layout;
        const int32_t loaded = from->LoadLayoutBinary(layout);
        // A source without a stored layout is no error: layout stays empty, and the size test
        // below leaves the copy's own layout alone.
        if (loaded && loaded != VESKNGERR_BLO_NOTFOUND)
            return loaded;
        if (layout.GetSize() > 0) {
            if (const int32_t rc = to->WriteLayoutBlob(layout, from->GetData().komchki, 1))
                return rc;
        }
        // A source row without thumbnail leaves the copy's as it is.
        ZTBitMapRef thumbnail;
        // Bound to the bitmap before it is loaded, so that it covers each way out of this pass,
        // the error returns included.
        const ReleasedBitmap releaseThumbnail{thumbnail};
        const int32_t shown = from->LoadThumbnail(thumbnail);
        if (shown && shown != VESKNGERR_THN_NOTFOUND && shown != VESKNGERR_THN_NOT_IN_DB)
            return shown;
        if (shown == 0 && !thumbnail.IsEmpty()) {
            if (const int32_t rc = to->WriteThumbnail(thumbnail))
                return rc;
        }
        // The two key lists are handed on even when they are empty, unlike the layout and the
        // thumbnail, which are written only when there is something to write.
        ZTKeyArr images, articles;
        if (const int32_t rc = from->GetImageKeys(images))
            return rc;
        if (const int32_t rc = to->SetImageKeys(images))
            return rc;
        if (const int32_t rc = from->GetArticleKeys(articles))
            return rc;
        if (const int32_t rc = to->SetArticleKeys(articles))
            return rc;
    }
    return 0;
}
