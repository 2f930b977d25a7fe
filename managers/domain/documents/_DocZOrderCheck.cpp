/*
 * Brings the z-order of components in a document's catalogue variants into line with that of the
 * document's own variant. Check loads one list per variant into m_orders, merges them into a
 * reference order kept there under key 0, and rearranges the other variants' lists to follow it.
 * Components missing from the own variant are placed in the reference by a vote among the variants
 * that show them. The components themselves stay untouched until WriteBack sets the new orders on
 * them, also for equivalent variants, so it belongs after a Check that returned 0.
 */
#include "managers/domain/documents/_DocZOrderCheck.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/domain/documents/_PrevNextInfo.h"
#include "managers/domain/documents/_VarZOrder.h"
#include "managers/domain/documents/_ZOrderInfo.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/selectors/CatalogDocumentSelector.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/objects/LComponent.h"
#include "managers/sql/VeskNGErrors.h"

#include <new>

namespace doc_zorder_check {

// The first neighbour of key in the list, walking back (or forward), that the reference holds.
// A marked component or the end of the list stops the walk without a neighbour (0).
int32_t VotedNeighbour(_VarZOrder &list, _VarZOrder &reference, int32_t key, bool forward) {
    // In a list 7, 4, 9, 2, walking back from 9 with 4 unknown to the reference skips 4 and yields
    // 7. If 4 were marked, the walk would end there with 0.
    int32_t k = forward ? list.GetNext(key) : list.GetPrevious(key);
    while (k != 0) {
        if (list.IsMarked(k))
            return 0;
        if (reference.Contains(k))
            return k;
        k = forward ? list.GetNext(k) : list.GetPrevious(k);
    }
    return 0;
}

// The record of a candidate neighbour in its table, made on first sight; null without memory.
_PrevNextInfo *RecordOf(ZTHashTable &table, _VarZOrder &reference, int32_t candidate, bool &made) {
    made = false;
    if (auto *found = static_cast<_PrevNextInfo *>(table.Find(candidate)))
        return found;
    auto *record = new (std::nothrow) _PrevNextInfo(candidate, reference.GetZOrder(candidate));
    if (!record)
        return nullptr;
    // A record the table did not accept is freed here; the caller sees null and reports it as an
    // allocation error.
    if (table.Insert(record) != 0) {
        delete record;
        return nullptr;
    }
    made = true;
    return record;
}

// The candidate with the highest (or lowest) z-order that the opposite table does not outvote;
// among equal z-orders the one met first in the table's walk.
_PrevNextInfo *Choose(ZTHashTable &table, const ZTHashTable &opposite, bool highest) {
    _PrevNextInfo *chosen = nullptr;
    for (auto *record = static_cast<_PrevNextInfo *>(table.First()); record;
         record = static_cast<_PrevNextInfo *>(table.Next())) {
        if (chosen && (highest ? record->zOrder <= chosen->zOrder : record->zOrder >= chosen->zOrder))
            continue;
        const auto *against = static_cast<const _PrevNextInfo *>(opposite.Find(record->key));
        // A tie drops the candidate on both sides. A component that 2 variants place before the
        // missing one and 2 after it is chosen by neither; at 3 to 2 it remains as predecessor
        // only.
        if (against && against->GetVoteCount() >= record->GetVoteCount())
            continue;
        chosen = record;
    }
    return chosen;
}

} // namespace doc_zorder_check

using namespace doc_zorder_check;

_DocZOrderCheck::_DocZOrderCheck(ZTUnknown *context, int32_t inherit)
    : m_context(context), m_inherit(inherit), m_orders(101) {
    m_orders.SetUnique(1);
}

_DocZOrderCheck::~_DocZOrderCheck() = default;

_VarZOrder *_DocZOrderCheck::FindList(int32_t variant) const {
    return static_cast<_VarZOrder *>(m_orders.Find(variant));
}

// Makes the object reusable for another document, and thereby discards orders of an earlier Check
// that were not written back.
void _DocZOrderCheck::Reset() {
    m_document = 0;
    m_ownVariant = 0;
    m_catalog = 0;
    m_firstPage = 0;
    m_lastPage = 0;
    m_variants.FreeBlock();
    m_orders.Clear(0);
}

// A nonzero variant limits the work to that variant and the document's own one; 0 takes the
// variants of all its catalogue documents that can be found.
int32_t _DocZOrderCheck::Check(const dvfKeyObj &dvfKey, int32_t variant) {
    Reset();
    DocumentMgr documents(m_context);
    Document *document = documents.FindDocument(dvfKey);
    if (!document)
        return VESKNGERR_DOK_NOTFOUND;
    m_document = document->GetDokKey().dokkeyi;
    m_ownVariant = document->GetVariantKavKeyValue();
    m_catalog = document->GetKatKey().katkeyi;
    document->GetPageRange(m_firstPage, m_lastPage);
    if (variant != 0) {
        // Both branches set the sorting themselves, so the array does not depend on which kind of
        // call came before.
        m_variants.SetSorted(0);
        if (int32_t rc = m_variants.Add(variant))
            return rc;
        // Asked for the own variant itself, the list holds it once.
        if (int32_t rc = m_variants.AddUnique(m_ownVariant))
            return rc;
    } else if (int32_t rc = CollectVariants()) {
        return rc;
    }
    if (int32_t rc = Load(m_document))
        return rc;
    const _VarZOrder *own = FindList(m_ownVariant);
    // With fewer than two components the own variant has no order to hand on, so the other lists
    // stay as loaded and the result is 0.
    if (!own || own->GetCount() < 2)
        return 0;
    if (int32_t rc = BuildReference())
        return rc;
    return AlignVariants();
}

int32_t _DocZOrderCheck::CollectVariants() {
    m_variants.SetSorted(1);
    DocumentMgr documents(m_context);
    ZTObjArr keys;
    if (int32_t rc = documents.SelectCatalogDocuments(CatalogDocumentSelector(m_document), keys, 0))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = static_cast<const dokKeyObj *>(keys.GetAt(i));
        const CatalogDocument *found = documents.FindCatalogDocument(*key);
        // A catalogue document that cannot be found is passed over without an error, and its
        // variant takes no part.
        if (!found)
            continue;
        if (int32_t rc = m_variants.AddUnique(found->GetKavKeyValue()))
            return rc;
    }
    return 0;
}

// A list comes into being with the first component accepted for its variant. Load relies on that:
// a variant without a list has nothing to order and is dropped. Null means the list could not be
// made or inserted.
_VarZOrder *_DocZOrderCheck::ListOf(int32_t variant) {
    if (_VarZOrder *found = FindList(variant))
        return found;
    auto *list = new (std::nothrow) _VarZOrder(variant);
    if (!list)
        return nullptr;
    if (m_orders.Insert(list) != 0) {
        delete list;
        return nullptr;
    }
    return list;
}

int32_t _DocZOrderCheck::Load(int32_t document) {
    ZTObjArr elementKeys;
    if (int32_t rc = ClientElementMgr(m_context).SelectCatalogElements(katKeyObj(m_catalog), m_firstPage, m_lastPage,
                                                                       elementKeys))
        return rc;
    ZTKeyArr seen;
    seen.SetSorted(1);
    // The own variant must be complete before the others are read, because the second pass checks
    // their components against the keys collected in seen. The elements may arrive in any order,
    // hence two walks over the same keys.
    for (int32_t pass = 0; pass < 2; ++pass)
        if (int32_t rc = LoadPass(pass, document, elementKeys, seen))
            return rc;
    // Walked from the end, because RemoveAt moves the later entries down and a forward walk would
    // skip one.
    for (int32_t i = m_variants.GetCount() - 1; i >= 0; --i) {
        const int32_t variant = m_variants.GetAt(i);
        _VarZOrder *list = FindList(variant);
        if (!list)
            m_variants.RemoveAt(i);
        else if (variant != m_ownVariant)
            list->Normalize();
    }
    return 0;
}

int32_t _DocZOrderCheck::LoadPass(int32_t pass, int32_t document, const ZTObjArr &elementKeys, ZTKeyArr &seen) {
    ClientComponentMgr components(m_context);
    for (int32_t i = 0; i < elementKeys.GetCount(); ++i) {
        const auto *element = static_cast<const proKeyObj *>(elementKeys.GetAt(i));
        const int32_t variant = element->prokavkeyi;
        // The first pass takes the elements of the own variant alone, the second those of the
        // other variants being checked.
        if (pass == 0 ? variant != m_ownVariant : variant == m_ownVariant || m_variants.Find(variant) < 0)
            continue;
        ZTObjArr componentKeys;
        if (int32_t rc = components.SelectElementComponents(*element, componentKeys))
            return rc;
        for (int32_t c = 0; c < componentKeys.GetCount(); ++c) {
            const auto *key = static_cast<const komKeyObj *>(componentKeys.GetAt(c));
            const LComponent *component = components.FindComponent(*key, 0);
            if (!component)
                continue;
            // Placed in the document: bound to it; else it must be one the own variant shows.
            const bool placed = component->GetPlacementState() == 1;
            bool marked = false;
            if (pass == 0) {
                if (!placed || component->GetData().komdokkeyi != document)
                    continue;
                if (int32_t rc = seen.AddUnique(key->komkeyi))
                    return rc;
            } else {
                if (placed ? component->GetData().komdokkeyi != document : seen.Find(key->komkeyi) < 0)
                    continue;
                // A variant's own component that left inheritance keeps its own place there.
                marked = m_inherit != 0 && key->komkavkeyi != 0 && !component->IsFlagBit2Clear();
            }
            // Asked for the element's variant, since one component can have a different order in
            // each variant.
            const int32_t zOrder = component->GetOrder(variant);
            _VarZOrder *list = ListOf(variant);
            if (!list)
                return ZTErr::ALLOCERR;
            if (int32_t rc = list->Add(key->komkeyi, zOrder))
                return rc;
            // Marked entries stay out of the reference and have no vote; AlignVariants later puts
            // them back behind their predecessor.
            if (marked)
                if (int32_t rc = list->Mark(key->komkeyi))
                    return rc;
        }
    }
    return 0;
}

// Starts as a copy of the own variant's order and then takes in each unmarked component that only
// other variants show. Once inserted, the reference belongs to m_orders like the variant lists.
// Check has already made sure that the own list exists.
int32_t _DocZOrderCheck::BuildReference() {
    auto *reference = new (std::nothrow) _VarZOrder(0);
    if (!reference)
        return ZTErr::ALLOCERR;
    if (m_orders.Insert(reference) != 0) {
        delete reference;
        return ZTErr::ALLOCERR;
    }
    _VarZOrder *own = FindList(m_ownVariant);
    for (int32_t i = 0; i < own->GetCount(); ++i) {
        const int32_t key = own->GetAt(i)->key;
        if (int32_t rc = reference->Add(key, own->GetZOrder(key)))
            return rc;
    }
    // PlaceMissing compares positions in the reference, so they must be current before the first
    // component is placed.
    reference->UpdateIndices();

    ZTKeyArr missing;
    // Sorted and without repeats, so a component shown by several variants is placed once, and the
    // sequence of placing follows the keys, not the variants.
    missing.SetSorted(1);
    for (int32_t v = 0; v < m_variants.GetCount(); ++v) {
        if (m_variants.GetAt(v) == m_ownVariant)
            continue;
        const _VarZOrder *list = FindList(m_variants.GetAt(v));
        for (int32_t i = 0; list && i < list->GetCount(); ++i) {
            const int32_t key = list->GetAt(i)->key;
            if (!list->IsMarked(key) && !reference->Contains(key))
                if (int32_t rc = missing.AddUnique(key))
                    return rc;
        }
    }
    // Placed one by one, as each can serve as neighbour for the next. Own order 1, 2 and a variant
    // with 1, 8, 9, 2: first 8 goes behind 1, then 9 finds 8 as its predecessor, giving 1, 8, 9,
    // 2.
    for (int32_t i = 0; i < missing.GetCount(); ++i)
        if (int32_t rc = PlaceMissing(*reference, missing.GetAt(i)))
            return rc;
    return 0;
}

int32_t _DocZOrderCheck::PlaceMissing(_VarZOrder &reference, int32_t missing) {
    ZTHashTable previous(101);
    ZTHashTable next(101);
    int32_t maxPrevious = -1;
    int32_t minNext = reference.GetCount();
    for (int32_t v = 0; v < m_variants.GetCount(); ++v) {
        const int32_t variant = m_variants.GetAt(v);
        _VarZOrder *list = variant == m_ownVariant ? nullptr : FindList(variant);
        // Only variants that show the component unmarked have a say in its place.
        if (!list || !list->Contains(missing) || list->IsMarked(missing))
            continue;
        for (int32_t forward = 0; forward < 2; ++forward) {
            const int32_t candidate = VotedNeighbour(*list, reference, missing, forward != 0);
            if (candidate == 0)
                continue;
            bool made = false;
            _PrevNextInfo *record = RecordOf(forward ? next : previous, reference, candidate, made);
            if (!record)
                return ZTErr::ALLOCERR;
            // The reference does not change during the vote, so a candidate's position needs to be
            // looked at once, when its record is made.
            if (made) {
                const int32_t index = reference.IndexOf(candidate);
                if (forward && index < minNext)
                    minNext = index;
                if (!forward && index > maxPrevious)
                    maxPrevious = index;
            }
            if (int32_t rc = record->AddVariant(variant))
                return rc;
        }
    }
    // The variants contradict each other when a predecessor stands at or behind a successor, for
    // example at index 5 against index 3. That is logged and the vote still decides. The start
    // values -1 and the entry count keep a side without candidates from triggering the message.
    if (maxPrevious >= minNext)
        if (SubErrHand *handler = SubErrHand::GetInstance()) {
            ZTString line("Inconsistent component z-order for komkeyi = ");
            line.Append(ZTStringFromLong(missing));
            handler->WriteLogA(line);
        }
    _PrevNextInfo *before = Choose(previous, next, true);
    _PrevNextInfo *after = Choose(next, previous, false);
    // If other entries lie between the two, the side with more votes wins and a tie goes to the
    // predecessor. With the predecessor at index 2 on 1 vote and the successor at index 6 on 3
    // votes, the component goes behind the entry at index 5, directly before the successor.
    if (before && after && reference.IndexOf(before->key) + 1 != reference.IndexOf(after->key) &&
        after->GetVoteCount() > before->GetVoteCount())
        before = nullptr;
    // 0 stands for no predecessor, which is what remains when neither side offers a neighbour.
    int32_t predecessor = before ? before->key : 0;
    if (!before && after)
        predecessor = reference.GetPrevious(after->key);
    return reference.InsertAfter(missing, predecessor);
}

int32_t _DocZOrderCheck::AlignVariants() {
    _VarZOrder *reference = FindList(0);
    _VarZOrder scratch(0);
    ZTKeyArr aside;
    ZTKeyArr target;
    for (int32_t v = 0; v < m_variants.GetCount(); ++v) {
        const int32_t variant = m_variants.GetAt(v);
        _VarZOrder *list = variant == m_ownVariant ? nullptr : FindList(variant);
        if (!list)
            continue;
        // The target: the unmarked components in the reference's order, each marked one right
        // after its predecessor in this variant.
        aside.FreeBlock();
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            const int32_t key = list->GetAt(i)->key;
            // Each unmarked key has a position in the reference by now, because BuildReference
            // added those that the own variant lacks.
            const int32_t rc = list->IsMarked(key) ? aside.Add(key) : scratch.Add(key, reference->IndexOf(key));
            if (rc)
                return rc;
        }
        // Runs after the unmarked ones are in, and in the variant's own sequence, so that
        // neighbouring marked entries find each other. In 1, 7, 8, 2 with 7 and 8 marked, 7 goes
        // behind 1 and then 8 behind 7.
        for (int32_t i = 0; i < aside.GetCount(); ++i)
            if (int32_t rc = scratch.InsertAfter(aside.GetAt(i), list->GetPrevious(aside.GetAt(i))))
                return rc;
        if (int32_t rc = scratch.CollectKeys(target))
            return rc;
        // Aligned from both ends; the middle entry falls into place by itself.
        const int32_t n = target.GetCount();
        const int32_t h = n / 2;
        // With 5 entries, j = 0 settles positions 0 and 4, j = 1 settles 1 and 3, and 2 is left.
        // With 4 entries, j = 1 settles position 1 alone, since the back condition 1 + 2 + 1 < 4
        // fails, and 2 is left.
        for (int32_t j = 0; j < h; ++j) {
            if (list->GetAt(j)->key != target.GetAt(j))
                list->Swap(target.GetAt(j), list->GetAt(j)->key);
            const int32_t back = n - 1 - j;
            if (j + h + 1 < n && list->GetAt(back)->key != target.GetAt(back))
                list->Swap(target.GetAt(back), list->GetAt(back)->key);
        }
        list->RestoreLoaded();
        // The same scratch list serves the next variant, which would otherwise inherit these
        // components.
        scratch.Clear();
    }
    return 0;
}

// Sets the orders of one list on the components, for the variant itself and for its equivalents.
// The own variant is the source and is skipped as a target.
int32_t _DocZOrderCheck::WriteVariant(int32_t variant, _VarZOrder &list, int32_t &count) {
    ZTKeyArr targets;
    if (const CatalogDocument *linked = DocumentMgr(m_context).FindCatalogDocument(dokKeyObj(m_document, variant)))
        if (int32_t rc = linked->GetEquivalentVariantKeys(targets))
            return rc;
    if (targets.Find(variant) < 0)
        if (int32_t rc = targets.Add(variant))
            return rc;
    // Without equivalents the own variant would be its only target, so there is nothing to write.
    if (variant == m_ownVariant && targets.GetCount() < 2)
        return 0;
    ClientComponentMgr components(m_context);
    ClientElementMgr elements(m_context);
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const _ZOrderInfo *entry = list.GetAt(i);
        // The own list is not rearranged, yet its equivalents may hold other orders, so all its
        // entries are written. For other variants the changed entries suffice.
        if (variant != m_ownVariant && !entry->IsChanged())
            continue;
        LComponent *component = nullptr;
        for (int32_t t = 0; t < targets.GetCount(); ++t) {
            const int32_t target = targets.GetAt(t);
            if (target == m_ownVariant)
                continue;
            // A global component, once found, serves every target variant.
            if (!component || component->GetKey().komkavkeyi != 0) {
                // The target's own component comes before the global one, which has 0 as its
                // variant. One found for an earlier target and bound to that variant cannot be
                // reused, so the lookup runs again.
                component = components.FindComponent(komKeyObj(entry->key, target), 0);
                if (!component)
                    component = components.FindComponent(komKeyObj(entry->key, 0), 0);
            }
            if (!component)
                continue;
            // A global component gets an order for a target only if its element exists in that
            // variant.
            if (component->GetKey().komkavkeyi == 0 &&
                !elements.FindElement(proKeyObj(component->GetData().komprokeyi, target), 0))
                continue;
            if (int32_t rc = component->SetOrder(target, entry->zOrder))
                return rc;
            // Counts settings, not components: one entry written for 3 target variants adds 3.
            ++count;
        }
    }
    return 0;
}

// Stops at the first failure. Orders set before it stay on their components, and the count, if
// asked for, is delivered in that case too.
int32_t _DocZOrderCheck::WriteBack(int32_t *countOut) {
    int32_t count = 0;
    int32_t rc = 0;
    for (int32_t i = 0; i < m_variants.GetCount() && rc == 0; ++i) {
        const int32_t variant = m_variants.GetAt(i);
        if (_VarZOrder *list = FindList(variant))
            rc = WriteVariant(variant, *list, count);
    }
    if (countOut)
        *countOut = count;
    return rc;
}
