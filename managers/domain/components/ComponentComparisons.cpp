// Comparisons of component sets: the elements of a document whose placed components differ
// between the document's catalogue variants, and the components of matching elements in
// another catalogue that the source elements lack or hold in an outdated form.
#include "managers/domain/components/ComponentMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"

#include <set>
#include <vector>

namespace component_comparisons {

constexpr int16_t kLinkedComponent = 1;
constexpr int16_t kDocumentElement = 2;
constexpr int16_t kSynchronisingCustomer = 5;

// Placed in the document, and not a kind-one component without its link.
bool IsPlacedIn(const komData &row, int32_t document) {
    const bool unlinked = row.komtyps == kLinkedComponent && row.komlf1i == 0;
    return !unlinked && row.komplas != 0 && row.komdokkeyi == document;
}

} // namespace component_comparisons

using namespace component_comparisons;

// Compares the components placed in the given document variant with those of each other variant of
// the document. The result holds elements of the given variant, in the order of the candidates,
// and is empty after an error. Each pair of vectors below runs in parallel: the same index names a
// component and its element.
int32_t ComponentMgrImpl::SelectVariantDifferingElements(const dokKeyObj &document, ZTObjArr &elements) {
    elements.Reset(0);
    if (document.dokkeyi == 0)
        return 0;
    ClientDokMgr documents(Registry());
    ZTObjArr rows;
    dokData checked;
    int32_t rc = documents.LoadByDocumentKey(document.dokkeyi, rows);
    if (rc == 0)
        rc = documents.LoadByKey(document, checked, 0);
    ZTObjArr variants, candidates;
    if (rc == 0)
        rc = variants.Add(kavKeyObj(document.dokkavkeyi));
    // Candidates are the elements of this variant within the catalogue and page range of the
    // document; the final selection is drawn from them alone.
    if (rc == 0)
        rc = ClientProMgr(Registry())
                 .LoadKeysByKatPages(katKeyObj(checked.dokkatkeyi), variants, checked.doksnei, checked.doksnli,
                                     candidates);

    // A and B: the placed components of the checked variant and their elements, side by side.
    std::vector<int32_t> placedA, elementsB;
    for (int32_t i = 0; rc == 0 && i < candidates.GetCount(); ++i) {
        const auto &element = static_cast<const proKeyObj &>(*candidates.GetAt(i));
        ZTObjArr own;
        rc = SelectElementComponents(element, own);
        for (int32_t c = 0; rc == 0 && c < own.GetCount(); ++c) {
            const LComponent *component = FindComponent(static_cast<const komKeyObj &>(*own.GetAt(c)), 0);
            if (component && IsPlacedIn(component->GetData(), document.dokkeyi)) {
                // Both vectors grow together. An element with two placed components appears twice,
                // which the set of differing elements evens out later.
                placedA.push_back(component->GetKey().komkeyi);
                elementsB.push_back(element.prokeyi);
            }
        }
    }
    ZTObjArr placedKeys, placedElements;
    if (rc == 0)
        rc = ClientKomMgr(Registry()).LoadPlacedKeysByDok(document, placedKeys, placedElements);
    if (rc) {
        elements.Reset(0);
        return rc;
    }

    std::set<int32_t> differing;
    const std::set<int32_t> inA(placedA.begin(), placedA.end());
    // If nothing is recorded as placed for the document, no variant is compared and the result
    // stays empty.
    for (int32_t d = 0; placedKeys.GetCount() > 0 && d < rows.GetCount(); ++d) {
        const int32_t other = static_cast<const dokData &>(*rows.GetAt(d)).dokkavkeyi;
        if (other == document.dokkavkeyi)
            continue;
        // G and H: what the other variant has placed, and the elements it belongs to.
        std::vector<int32_t> placedG, elementsH;
        // The two lists belong together by index, so the loop stops at the shorter one.
        for (int32_t i = 0; i < placedKeys.GetCount() && i < placedElements.GetCount(); ++i) {
            const auto &element = static_cast<const proKeyObj &>(*placedElements.GetAt(i));
            if (element.prokavkeyi != other)
                continue;
            placedG.push_back(static_cast<const komKeyObj &>(*placedKeys.GetAt(i)).komkeyi);
            elementsH.push_back(element.prokeyi);
        }
        const std::set<int32_t> inG(placedG.begin(), placedG.end());
        bool shared = false;
        for (int32_t key : placedA)
            shared = shared || inG.count(key) > 0;
        // Variants without a placed component in common are not comparable.
        if (!shared)
            continue;
        // The difference is taken in both directions. With 10 and 11 placed here and 11 and 12
        // there, 11 makes the variants comparable, and the elements of 10 and 12 are marked. With
        // only 20 placed there, the variant would have been skipped.
        for (size_t i = 0; i < placedA.size(); ++i)
            if (!inG.count(placedA[i]))
                differing.insert(elementsB[i]);
        for (size_t i = 0; i < placedG.size(); ++i)
            if (!inA.count(placedG[i]))
                differing.insert(elementsH[i]);
    }
    for (int32_t i = 0; i < candidates.GetCount(); ++i) {
        const auto &element = static_cast<const proKeyObj &>(*candidates.GetAt(i));
        // An element marked through another variant is returned only if this variant has a
        // candidate with the same prokeyi, and then under this variant's key.
        if (differing.count(element.prokeyi) && (rc = elements.Add(element)) != 0) {
            elements.Reset(0);
            return rc;
        }
    }
    return 0;
}

// Looks up a counterpart in the catalogue for each element and sorts the counterpart's linked-type
// components into missing and outdated ones; those up to date appear nowhere. The lists are
// parallel: missingElements with missingComponents, and outdatedElements with outdatedTargets and
// outdatedSources. An element occurs once for each component reported.
int32_t ComponentMgrImpl::FindComponentsToSynchronise(const ZTObjArr &elements, const katKeyObj &catalog,
                                                      ZTObjArr &missingElements, ZTObjArr &missingComponents,
                                                      ZTObjArr &outdatedElements, ZTObjArr &outdatedTargets,
                                                      ZTObjArr &outdatedSources) {
    ZTObjArr *lists[] = {&missingElements, &missingComponents, &outdatedElements, &outdatedTargets, &outdatedSources};
    for (ZTObjArr *list : lists)
        list->Reset(0);
    // For any other customer, no elements or no catalogue the call succeeds with empty lists.
    if (!CentralConfig(Registry()).IsCustomer(kSynchronisingCustomer) || elements.GetCount() == 0 ||
        catalog.katkeyi == 0)
        return 0;
    ClientElementMgr elementMgr(Registry());
    ClientProMgr proMgr(Registry());
    ClientKomMgr komMgr(Registry());
    int32_t rc = 0;
    for (int32_t e = 0; rc == 0 && e < elements.GetCount(); ++e) {
        const auto *key = dynamic_cast<const proKeyObj *>(elements.GetAt(e));
        const Element *element = key ? elementMgr.FindElement(*key, 0) : nullptr;
        if (!element || element->GetData().protyps == kDocumentElement)
            continue;
        const proData &source = element->GetData();
        ZTObjArr matches;
        // Elements of the catalogue in a variant of the same type, with the same reference fields.
        rc = proMgr.LoadByVf4(source.provf4c, source.provf3c, kavKeyObj(source.prokavkeyi), catalog, matches);
        // An element without a counterpart is passed over; an error ends the outer loop through
        // its condition.
        if (rc != 0 || matches.GetCount() == 0)
            continue;
        // Only the first match is compared, even if several elements share the reference fields.
        const auto &target = static_cast<const proData &>(*matches.GetAt(0));

        ZTObjArr elementKeys, sources, targetRows;
        ZTKeyArr targetElement;
        rc = elementKeys.Add(*key);
        ComponentSelector selector(Registry(), elementKeys);
        selector.SetType(component_comparisons::kLinkedComponent);
        if (rc == 0)
            rc = SelectComponents(selector, sources, 1, 0);
        if (rc == 0)
            rc = targetElement.Add(target.prokeyi);
        if (rc == 0)
            rc = komMgr.LoadByProList(targetElement, target.prokavkeyi, targetRows);

        for (int32_t t = 0; rc == 0 && t < targetRows.GetCount(); ++t) {
            const auto &row = static_cast<const komData &>(*targetRows.GetAt(t));
            // Without a komrakkeyi or a name a row could not be matched reliably, so it is not
            // reported as missing either.
            if (row.komtyps != component_comparisons::kLinkedComponent || row.komrakkeyi == 0 || row.kombezc.IsEmpty())
                continue;
            const bool rowUnlinked = row.komlf1i == 0;
            const LComponent *match = nullptr;
            for (int32_t s = 0; !match && s < sources.GetCount(); ++s) {
                const LComponent *candidate = FindComponent(static_cast<const komKeyObj &>(*sources.GetAt(s)), 0);
                // Category, name and link state must all agree. An unlinked source with the right
                // name is no match for a linked row, which then counts as missing.
                if (candidate && candidate->GetData().komrakkeyi == row.komrakkeyi &&
                    candidate->GetData().kombezc == row.kombezc && candidate->IsKindOneUnlinked() == rowUnlinked)
                    match = candidate;
            }
            const komKeyObj rowKey(row.komkeyi, row.komkavkeyi);
            if (!match) {
                rc = missingElements.Add(*key);
                if (rc == 0)
                    rc = missingComponents.Add(rowKey);
                continue;
            }
            const komData &found = match->GetData();
            // Current means that the source points to this row and holds its checksum: kompoli 50
            // and komkcki 777 fit a row with key 50 and komchki 777. A komkcki of 0 counts as
            // outdated even if komchki is 0 too.
            const bool upToDate = found.kompoli == row.komkeyi && found.komkcki != 0 && found.komkcki == row.komchki;
            if (upToDate)
                continue;
            rc = outdatedElements.Add(*key);
            if (rc == 0)
                rc = outdatedTargets.Add(rowKey);
            if (rc == 0)
                rc = outdatedSources.Add(match->GetKey());
        }
    }
    // Partly filled lists would no longer match by index, so an error empties all of them.
    if (rc)
        for (ZTObjArr *list : lists)
            list->Reset(0);
    return rc;
}
