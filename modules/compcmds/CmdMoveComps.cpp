/*
 * Moves components with their variant rows to another element and brings the placed page items
 * into line with the new owner. CmdMoveComps runs one nested CmdMoveComp per component; each of
 * these changes the rows in MoveComponent, lays a changed layout out again and relabels the items.
 * MoveComponent leaves the element it came from in m_element and the previous numbers in
 * m_numbers, so MoveBack can use the same method for the way home. Rows without a counterpart on
 * the new element are marked deleted and remembered in m_deleted.
 */
#include "modules/compcmds/CmdMoveComps.h"
#include "ix/utils/IxDocUtils.h"
#include "modules/compcmds/PlacedFieldsUpdate.h"

#include "app/contracts/IModComp.h"
#include "app/core/ModCompPtr.h"
#include "app/contracts/DocComponent.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/kavData.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdUpdateCompsOrder.h"
#include "modules/compcmds/ComponentLayoutStore.h"

#include <new>

namespace cmd_move_comps {

// Title text 54 of the command block, as the duplicate's.
constexpr int32_t kTextId = 54;
constexpr int32_t kNumber = 25;

const komKeyObj &KeyAt(const ZTObjArr &keys, int32_t i) {
    return *static_cast<const komKeyObj *>(keys.GetAt(i));
}

// The kinds whose stored layout holds article placeholders: text, layout object, logo.
bool HoldsArticleTexts(int16_t type) {
    return type == 1 || type == 2 || type == 5;
}

// The stored layout's article placeholders pointed at the new element's articles; written back
// only when a story changed.
int32_t MapStoredArticles(DataModelFactory *factory, IModComp &module, LComponent &row, const ZTKeyValueMap &map,
                          int32_t &changed) {
    // Cleared first so that a failed read does not leave the caller with an old value.
    changed = 0;
    ComponentLayoutStore store(factory);
    IxLayObj layout;
    if (const int32_t rc = ComponentLayoutStore::ReadStored(row, layout))
        return rc;
    if (const int32_t rc = module.ReplaceArticleKeysInStories(layout, &map, changed))
        return rc;
    if (!changed)
        return 0;
    ZTBinary bytes;
    int32_t checksum = 0;
    if (const int32_t rc = store.Serialise(layout, bytes, checksum))
        return rc;
    return row.WriteLayoutBlob(bytes, checksum, 1);
}

} // namespace cmd_move_comps

CmdMoveComp::CmdMoveComp(IModuleApp *app) : CompCommand(app, cmd_move_comps::kTextId, cmd_move_comps::kNumber) {}

// The rows are moved first, because the layout update and the relabelling read the component's new
// data. A missing element key, document or component ends the run with 0.
int32_t CmdMoveComp::Do() {
    if (m_element.prokeyi == 0 || !m_document)
        return 0;
    LComponent *component = ClientComponentMgr(GetFactory()).FindComponent(m_component, 0);
    if (!component)
        return 0;
    // The source element is read from the row itself, combined with the variant of the target
    // element, so the caller sets just the target.
    const proKeyObj from(component->GetData().komprokeyi, m_element.prokavkeyi);
    int32_t layoutChanged = 0;
    if (const int32_t rc = MoveComponent(from, m_element, m_component, layoutChanged))
        return rc;
    // A stored layout the move pointed at the new element's articles is laid out again where the
    // document shows it; the host takes the page items back with the move.
    const kavKeyObj variant = m_document->GetVariantKavKey();
    // Page items are laid out again only if a stored layout really changed and the document shows
    // the component in its current variant.
    if (layoutChanged && m_document->FindInVariantFiles(m_component, &variant) == 1) {
        ModCompPtr components;
        if (components)
            if (const int32_t rc = components->UpdateComponentInDoc(GetTarget(), m_document, m_component))
                return rc;
    }
    return RelabelPlacedItems(1);
}

// Without the module, a target or the component there is nothing to relabel and the result is 0.
// sortBoxes matters for copy texts alone: 1 on the move, 0 on the move back.
int32_t CmdMoveComp::RelabelPlacedItems(int32_t sortBoxes) {
    ModCompPtr components;
    const IxUIDRef target = GetTarget();
    const LComponent *moved = ClientComponentMgr(GetFactory()).FindComponent(m_component, 0);
    if (!components || target.IsNull() || !moved)
        return 0;
    // A copy text carries a mark, not a slug: its range is marked for the new element, and its
    // box is put into the database's order again.
    if (moved->IsKindOneUnlinked())
        return RemarkCopyText(*components.Get(), *moved, sortBoxes);
    DocComponent placed(IxUIDRef(), m_component, 0);
    if (!components->FindDocComponent(target, m_component, placed, 1))
        return 0;
    const komData &row = moved->GetData();
    // The slug is built from the row after the move, so komprokeyi already names the new element.
    // Calling this before MoveComponent would write the old one again.
    KomSlug slug(row.komkeyi, row.komprokeyi, row.komkavkeyi, row.komkypkeyi, row.komtyps, row.komvnrs);
    if (const int32_t rc = IxSlugUtils::SetSlugOnList(placed.PageItems, slug))
        return rc;
    return UpdateFields(placed.PageItems);
}

int32_t CmdMoveComp::UpdateFields(const IxUIDRefList &items) {
    // The placeholders name the new element's data now.
    if (const int32_t rc = PlacedFieldsUpdate::Run(GetTarget(), m_document, items))
        return rc;
    return items.GetCount() > 0 ? IxDocUtils::RefreshDocumentOfItems(items) : 0;
}

// Finds the text range of the component in the target, puts a mark with the new element's key on
// the same start and length, refreshes the fields, and then has the boxes sorted if asked. A range
// that is not found exactly once by the lookup's result, or that has no story, is passed over with
// 0.
int32_t CmdMoveComp::RemarkCopyText(IModComp &components, const LComponent &moved, int32_t sortBoxes) {
    const IxUIDRef target = GetTarget();
    DocComponent marked;
    if (components.FindDocTextComponent(target, m_component, marked) != 1 || marked.Story.IsNull())
        return 0;
    const komData &row = moved.GetData();
    KomMark mark(row.komkeyi, row.komprokeyi, row.komkavkeyi, row.komvnrs);
    if (const int32_t rc = IxMarkTextUtils::CreateMark(marked.Story, marked.TextStart, marked.TextLength, mark))
        return rc;
    if (const int32_t rc = UpdateFields(marked.PageItems))
        return rc;
    if (!sortBoxes)
        return 0;
    // The sort command belongs to this method until RunNested, which is why both the failed AddBox
    // and the empty list delete it.
    auto *sort = new (std::nothrow) CmdUpdateCompsOrder(GetApp());
    if (!sort)
        return ZTErr::ALLOCERR;
    sort->SetDocument(m_document);
    // Just the text frames among the page items are given to the sort; without one there is no box
    // to order.
    for (int32_t i = 0; i < marked.PageItems.GetCount(); ++i)
        if (IxLayObjUtils::IsTextFrame(*marked.PageItems.GetAt(i)))
            if (const int32_t rc = sort->AddBox(*marked.PageItems.GetAt(i))) {
                delete sort;
                return rc;
            }
    if (sort->GetBoxes().GetCount() == 0) {
        delete sort;
        return 0;
    }
    return RunNested(target, sort);
}

// Reverses the last move. m_element holds the origin at this point, so passing it as the new
// element sends the rows home, and MoveComponent then swaps it again for a further move.
int32_t CmdMoveComp::MoveBack() {
    if (m_element.prokeyi == 0 || !m_document)
        return 0;
    ClientComponentMgr components(GetFactory());
    // The rows the last move marked deleted come back first: they never left the element.
    for (int32_t i = 0; i < m_deleted.GetCount(); ++i) {
        // This has to run before MoveComponent, which resets m_deleted and would lose the keys. A
        // failure returns with the list still filled.
        if (const int32_t rc = components.UndeleteComponent(cmd_move_comps::KeyAt(m_deleted, i)))
            return rc;
    }
    m_deleted.Reset(0);
    LComponent *component = components.FindComponent(m_component, 0);
    if (!component)
        return 0;
    const proKeyObj from(component->GetData().komprokeyi, m_element.prokavkeyi);
    int32_t layoutChanged = 0;
    if (const int32_t rc = MoveComponent(from, m_element, m_component, layoutChanged))
        return rc;
    // The host gives the boxes their old order back itself.
    return RelabelPlacedItems(0);
}

// Gives the number after the highest one on the element: numbers 3 and 7 give 8, and an element
// without components gives 0. Rows that cannot be loaded or belong to a different element do not
// count.
int32_t CmdMoveComp::NextNumber(const proKeyObj &element, int16_t &number) {
    number = 0;
    ClientComponentMgr components(GetFactory());
    ZTObjArr keys;
    if (const int32_t rc = components.SelectElementComponents(element, keys))
        return rc;
    bool any = false;
    int16_t highest = 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const LComponent *other = components.FindComponent(cmd_move_comps::KeyAt(keys, i), 0);
        if (!other || other->GetData().komprokeyi != element.prokeyi)
            continue;
        // The any flag lets the first row set the maximum whatever its value, so the starting 0
        // does not pass for a real number.
        if (!any || other->GetData().komnums > highest)
            highest = other->GetData().komnums;
        any = true;
    }
    number = any ? static_cast<int16_t>(highest + 1) : 0;
    return 0;
}

// Moves every variant row of the component, not just the one in the key. The first move numbers
// the rows afresh and saves their old numbers; later moves swap the saved and current numbers. An
// error returns at once with the rows handled so far already changed and m_element not yet
// swapped.
int32_t CmdMoveComp::MoveComponent(const proKeyObj &oldElement, const proKeyObj &newElement, const komKeyObj &component,
                                   int32_t &layoutChanged) {
    layoutChanged = 0;
    if (oldElement.prokeyi == 0 || newElement.prokeyi == 0)
        return 0;
    DataModelFactory *factory = GetFactory();
    // The old element's articles paired with the new one's on the match field, computed for
    // every move so that the move back maps them home.
    ModCompPtr module;
    ZTKeyValueMap articles;
    if (const int32_t rc = ClientElementMgr(factory).MatchArticlesByField(
            oldElement, newElement, module ? module->GetMatchField() : ZTWString(), articles))
        return rc;
    ClientComponentMgr components(factory);
    ZTObjArr rows;
    if (const int32_t rc = components.GetComponentVariants(component.komkeyi, rows))
        return rc;
    // An empty m_variants shows that no numbers are saved yet. Later moves take theirs from
    // m_numbers, so the new element is not searched again.
    const bool firstMove = m_variants.GetCount() == 0;
    int16_t newNumber = 0;
    if (firstMove) {
        // Computed once before the loop, so that the variant rows share one number and rows
        // already moved are not counted.
        if (const int32_t rc = NextNumber(newElement, newNumber))
            return rc;
    }
    ClientElementMgr elements(factory);
    ClientKomMgr stored(factory);
    m_deleted.Reset(0);
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const komKeyObj &key = cmd_move_comps::KeyAt(rows, i);
        LComponent *row = components.FindComponent(key, 0);
        // A row restored by the move back is on that element already.
        if (!row || row->GetData().komprokeyi == newElement.prokeyi)
            continue;
        // If the new element exists for variant 3 but not for 5, the rows with variants 0 and 3
        // move and the row with variant 5 is marked deleted. Variant 0 needs no such counterpart.
        if (key.komkavkeyi != 0 && !elements.FindElement(proKeyObj(newElement.prokeyi, key.komkavkeyi), 0)) {
            // Marked deleted only: the move back brings the row with its layout again.
            if (const int32_t rc = components.DeleteComponent(key, 0))
                return rc;
            if (const int32_t rc = m_deleted.Add(key))
                return rc;
            continue;
        }
        row->SetElementKey(newElement.prokeyi);
        // m_variants and m_numbers run in parallel: the position of a variant is also the position
        // of its saved number, so both have to grow together.
        const int32_t at = m_variants.Find(key.komkavkeyi);
        if (at < 0) {
            if (const int32_t rc = m_variants.Add(key.komkavkeyi))
                return rc;
            // The old number has to be saved before SetNumber overwrites it.
            if (const int32_t rc = m_numbers.Add(row->GetData().komnums))
                return rc;
            row->SetNumber(newNumber);
        } else {
            // A row with number 3 that moved to number 8 has 3 saved. The move back sets 3 and
            // saves 8, and a repeated move sets 8 and saves 3 again.
            const int16_t saved = static_cast<int16_t>(m_numbers.GetAt(at));
            m_numbers.SetAt(at, row->GetData().komnums);
            row->SetNumber(saved);
        }
        // Element and number are both set by now, so one update stores them together.
        if (const int32_t rc = stored.Update(key, row->GetData()))
            return rc;
        // Layouts are read only when article pairs exist and the kind can hold placeholders; one
        // changed layout among the variants is enough to set layoutChanged.
        if (module && articles.GetCount() > 0 && cmd_move_comps::HoldsArticleTexts(row->GetData().komtyps)) {
            int32_t changed = 0;
            if (const int32_t rc = cmd_move_comps::MapStoredArticles(factory, *module.Get(), *row, articles, changed))
                return rc;
            if (changed)
                layoutChanged = 1;
        }
    }
    // The swap comes last, after all rows went through, and is what makes the next call run in the
    // opposite direction.
    m_element = oldElement;
    return 0;
}

CmdMoveComps::CmdMoveComps(IModuleApp *app) : CompCommand(app, cmd_move_comps::kTextId, cmd_move_comps::kNumber) {}

// The components move one after another, each as its own nested command. The first error stops the
// loop and is returned without the change message, which otherwise goes out once for the whole
// list.
int32_t CmdMoveComps::Do() {
    const IxUIDRef target = GetTarget();
    for (int32_t i = 0; i < m_components.GetCount(); ++i) {
        auto *move = new (std::nothrow) CmdMoveComp(GetApp());
        if (move) {
            move->SetDocument(m_document);
            move->SetElement(m_element);
            move->SetComponent(cmd_move_comps::KeyAt(m_components, i));
        }
        if (const int32_t rc = RunNested(target, move))
            return rc;
    }
    return PostComponentsChanged();
}
