/*
 * Switches components between one global row and rows per variant, and exchanges what stands in
 * the document accordingly. CompScopeChange::Do saves the placed content under the old key, keeps
 * the rows, changes the scope, clears the old keys from the variant files and last replaces the
 * placement. Throughout, m_component remains the old key, while ChangeScope sets m_newKey and
 * KeepRows fills m_kept for Undo. Undo and Redo work on the rows alone and leave placements
 * untouched. CompScopeChanges runs one such change per listed component and posts the change once
 * at the end.
 */
#include "modules/compcmds/CmdGlobalizeComps.h"

#include "app/contracts/DocComponent.h"
#include "app/core/ModCompPtr.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "datamodel/kavData.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdDeleteCompFromDoc.h"
#include "modules/compcmds/CmdDeleteTextCompFromDoc.h"
#include "modules/compcmds/CmdPutCompIntoDoc.h"
#include "modules/compcmds/CmdPutTextCompIntoDoc.h"
#include "modules/compcmds/CmdSaveComp.h"
#include "modules/compcmds/CmdSaveTextComp.h"
#include "modules/compcmds/CompressionMark.h"

#include <new>

namespace cmd_globalize_comps {

// Both constructors pick from these pairs by the same flag, so the single and the list command of
// one direction share text id and number.
constexpr int32_t kGlobalTextId = 57, kLocalTextId = 58;
constexpr int32_t kGlobalNumber = 20, kLocalNumber = 21;

int32_t TextId(int32_t toGlobal) {
    return toGlobal ? kGlobalTextId : kLocalTextId;
}
int32_t Number(int32_t toGlobal) {
    return toGlobal ? kGlobalNumber : kLocalNumber;
}

// The cast is unchecked: the array must hold komKeyObj entries and i must be in range. The result
// refers to the array's entry, so copy the key if it has to outlive the array.
const komKeyObj &KeyAt(const ZTObjArr &keys, int32_t i) {
    return *static_cast<const komKeyObj *>(keys.GetAt(i));
}

// Whether the leaf item is one of the items or inside one of them.
bool IsOneOf(const IxUIDRef &leaf, const IxUIDRefList &items) {
    if (items.Find(leaf) >= 0)
        return true;
    // The list may name a group instead of its members: with only group G listed, an item inside G
    // is not found directly but matches through its enclosing groups.
    IxUIDRefList groups;
    IxLayObjUtils::GetEnclosingGroups(leaf, groups);
    for (int32_t i = 0; i < groups.GetCount(); ++i)
        if (items.Find(*groups.GetAt(i)) >= 0)
            return true;
    return false;
}

// The stacking anchors of placed items: on each spread the first foreign item above the backmost
// of them, so that a new placement behind it keeps their stacking position (also inside groups).
int32_t StackingAnchors(const IxUIDRefList &items, IxUIDRefList &anchors) {
    anchors.SetSize(0);
    IxUIDRefList backmost;
    if (const int32_t rc = IxLayObjUtils::GetBackmostPerSpread(items, backmost))
        return rc;
    for (int32_t i = 0; i < backmost.GetCount(); ++i) {
        IxUIDRef current = *backmost.GetAt(i);
        // Climbs from the backmost item until it meets one that is not being replaced. With A and
        // B from the list and a foreign C above them, the walk goes A, B, C and C becomes the
        // anchor. If nothing foreign lies above, current ends null and that spread gets no anchor.
        while (!current.IsNull() && IsOneOf(current, items)) {
            IxUIDRef next;
            IxLayObjUtils::GetNextInStack(next, current);
            current = next;
        }
        if (!current.IsNull())
            if (const int32_t rc = anchors.Add(current))
                return rc;
    }
    return 0;
}

} // namespace cmd_globalize_comps

CompScopeChange::CompScopeChange(IModuleApp *app, int32_t toGlobal)
    : CompCommand(app, cmd_globalize_comps::TextId(toGlobal), cmd_globalize_comps::Number(toGlobal)),
      m_toGlobal(toGlobal) {
    m_component.komkeyi = 0;
    m_component.komkavkeyi = 0;
}

// Without a document only the rows change: nothing is saved, no variant file is touched and no
// placement is replaced.
int32_t CompScopeChange::Do() {
    // The items about to be replaced must not stay selected.
    {
        const IxUIDRefList none;
        if (const int32_t rc = IxLayoutUtils::SetSelection(none))
            return rc;
    }
    ClientComponentMgr components(GetFactory());
    // Looked up before anything is saved or changed, so an unknown key ends here with just the
    // selection cleared.
    LComponent *component = components.FindComponent(m_component, 0);
    if (!component)
        return VESKNGERR_KOM_NOTFOUND;
    const IxUIDRef target = GetTarget();
    // A component placed as marked text is saved from its range and put in again as text; one
    // whose marked text is gone may still stand as frames when it is made global.
    bool frames = !component->IsKindOneUnlinked();
    bool placed = false;
    if (m_document) {
        const kavKeyObj variant = m_document->GetVariantKavKey();
        // Only a component listed in the files of the document's own variant is searched for in
        // the layout; otherwise placed stays false and the document's items are left alone.
        if (m_document->FindInVariantFiles(m_component, &variant) == 1) {
            // Both save methods answer in three ways: 0 for not found, 1 for found and saved,
            // anything else an error. The 1 is turned into placed and reset to 0 below, so that it
            // is not returned as a failure.
            int32_t rc = frames ? SavePlacedLayout(target, m_component) : SavePlacedText(target, m_component);
            // Setting frames here also decides the end of Do: the component is then replaced by
            // ReplacePlacement, not as text.
            if (rc == 0 && !frames && m_toGlobal) {
                frames = true;
                rc = SavePlacedLayout(target, m_component);
            }
            if (rc == 1) {
                placed = true;
                rc = 0;
            }
            if (rc)
                return rc;
        }
    }
    // Has to stand between saving and changing: after the save, the kept layouts include what was
    // just stored from the document; after ChangeScope, the old rows would no longer be there to
    // read.
    if (const int32_t rc = KeepRows())
        return rc;
    if (const int32_t rc = ChangeScope(m_component, m_toGlobal))
        return rc;
    if (m_document) {
        // The rows of every variant changed: the document is compressed after either change.
        CompressionMark::Set(*m_document, 1);
        if (const int32_t rc = TakeOutOfVariantFiles())
            return rc;
    }
    // The old key still finds the placed content in the layout, although the variant files no
    // longer list it; the new content is put in under m_newKey.
    if (placed)
        return frames ? ReplacePlacement(target, m_component) : ReplaceTextPlacement(target, m_component);
    return 0;
}

int32_t CompScopeChange::KeepRows() {
    m_kept.clear();
    ClientComponentMgr components(GetFactory());
    ZTObjArr rows;
    if (const int32_t rc = components.GetComponentVariants(m_component.komkeyi, rows))
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        LComponent *row = components.FindComponent(cmd_globalize_comps::KeyAt(rows, i), 0);
        if (!row)
            continue;
        KeptRow kept;
        kept.row = row->GetData();
        if (const int32_t rc = row->LoadLayoutBinary(kept.layout))
            return rc;
        // A row without a stored layout is kept with its data only, and Undo then writes no layout
        // for it.
        kept.hasLayout = kept.layout.GetSize() > 0;
        m_kept.push_back(kept);
    }
    return 0;
}

int32_t CompScopeChange::ChangeScope(const komKeyObj &key, int32_t toGlobal) {
    ClientComponentMgr components(GetFactory());
    const int32_t rc = toGlobal ? components.GlobalizeComponent(key) : components.LocalizeComponent(key);
    if (rc)
        return rc;
    // Undo passes m_newKey itself as key, so this assignment also sets the variant in key to 0.
    // Below this line only key.komkeyi may be relied on, which is why the manager's call comes
    // first.
    m_newKey = komKeyObj(key.komkeyi, 0);
    if (toGlobal)
        return 0;
    // The document's own variant takes the placement; without a document any row serves Undo.
    ZTObjArr rows;
    if (const int32_t listed = components.GetComponentVariants(key.komkeyi, rows))
        return listed;
    const int32_t own = m_document ? m_document->GetVariantKavKeyValue() : 0;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const komKeyObj &row = cmd_globalize_comps::KeyAt(rows, i);
        // The first row is the fallback and the document's own variant overrides it. With rows for
        // variants 3, 5 and 7 and own variant 5, the key goes from 3 to 5 and stays; with own
        // variant 9 it remains 3. With no rows at all it keeps variant 0.
        if (i == 0 || row.komkavkeyi == own)
            m_newKey = row;
    }
    return 0;
}

// 1 when the component's frames were found in the document and saved.
int32_t CompScopeChange::SavePlacedLayout(const IxUIDRef &target, const komKeyObj &placedKey) {
    ModCompPtr module;
    if (!module)
        return 0;
    DocComponent found;
    if (module->FindDocComponent(target, placedKey, found, 1) != 1)
        return 0;
    auto *save = new (std::nothrow) CmdSaveComp(GetApp());
    if (save) {
        save->SetDocument(m_document);
        save->SetComponent(placedKey);
        save->SetSwitches(1, 1, 1);
        // The command has not been handed to RunNested yet, so this error path must delete it.
        if (const int32_t rc = save->SetItems(found.PageItems)) {
            delete save;
            return rc;
        }
    }
    const int32_t rc = RunNested(target, save);
    return rc ? rc : 1;
}

// 1 when the component's marked text was found in the document and saved.
int32_t CompScopeChange::SavePlacedText(const IxUIDRef &target, const komKeyObj &placedKey) {
    ModCompPtr module;
    DocComponent marked;
    // The count is checked here because the first page item is used below as the frame of the
    // range.
    if (!module || module->FindDocTextComponent(target, placedKey, marked) != 1 || marked.PageItems.GetCount() == 0)
        return 0;
    auto *save = new (std::nothrow) CmdSaveTextComp(GetApp());
    if (save) {
        save->SetDocument(m_document);
        save->SetComponent(placedKey);
        save->SetRange(*marked.PageItems.GetAt(0), marked.Story, marked.TextStart, marked.TextLength);
    }
    const int32_t rc = RunNested(target, save);
    return rc ? rc : 1;
}

// If the marked text can no longer be found, nothing is removed or put in and the result is 0.
int32_t CompScopeChange::ReplaceTextPlacement(const IxUIDRef &target, const komKeyObj &placedKey) {
    // Where the text stands, read again before it goes.
    ModCompPtr module;
    DocComponent marked;
    if (!module || module->FindDocTextComponent(target, placedKey, marked) != 1 || marked.PageItems.GetCount() == 0)
        return 0;
    const IxUIDRef frame = *marked.PageItems.GetAt(0);
    auto *removal = new (std::nothrow) CmdDeleteTextCompFromDoc(m_document);
    if (removal)
        removal->SetKey(placedKey);
    if (const int32_t rc = RunNested(target, removal))
        return rc;
    auto *put = new (std::nothrow) CmdPutTextCompIntoDoc(GetApp(), 0);
    if (put) {
        put->SetDocument(m_document);
        put->SetComponent(m_newKey);
        put->SetFrame(frame);
        // The start read before the removal is still right, because only text from that point on
        // was taken out: a text at 40 with length 12 goes, and the new one is put in at 40.
        put->SetTextPosition(marked.TextStart);
        put->SetUpdateFields(1);
    }
    if (const int32_t rc = RunNested(target, put))
        return rc;
    ZTDiscard(IxDocUtils::RefreshDocumentOfItems(IxUIDRefList(frame)),
              "the text is in; a late redraw is all that a failed refresh costs");
    return 0;
}

int32_t CompScopeChange::TakeOutOfVariantFiles() {
    ZTObjArr variants;
    if (const int32_t rc = m_document->GetKavKeys(variants))
        return rc;
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        const auto &variant = static_cast<const kavKeyObj &>(*variants.GetAt(i));
        // Globalizing replaces a separate row per variant, so each variant is asked for its own
        // key: component 12 with variants 3 and 5 gives 12/3 and 12/5. Localizing replaces the one
        // global row, so the same key is looked up in every variant.
        const komKeyObj replaced = m_toGlobal ? komKeyObj(m_component.komkeyi, variant.kavkeyi) : m_component;
        if (m_document->FindInVariantFiles(replaced, &variant) != 1)
            continue;
        if (const int32_t rc = m_document->SetComponentPlaced(replaced, variant, 0, 0, 0, -1))
            return rc;
    }
    return 0;
}

int32_t CompScopeChange::ReplacePlacement(const IxUIDRef &target, const komKeyObj &placedKey) {
    // The placed frames read again for their stacking anchors before they go.
    IxUIDRefList anchors;
    ModCompPtr module;
    DocComponent found;
    // Frames that are not found leave the anchors empty, but the removal and the new placement
    // still run.
    if (module && module->FindDocComponent(target, placedKey, found, 1) == 1)
        if (const int32_t rc = cmd_globalize_comps::StackingAnchors(found.PageItems, anchors))
            return rc;
    auto *removal = new (std::nothrow) CmdDeleteCompFromDoc(GetApp());
    if (removal) {
        removal->SetDocument(m_document);
        removal->SetKeys(placedKey, placedKey);
        removal->SetFlags(0, 1);
    }
    if (const int32_t rc = RunNested(target, removal))
        return rc;
    // The put command fills this list through the pointer it is given, so the list has to outlive
    // the nested run; the refresh below needs the new items.
    IxUIDRefList placed;
    auto *put = new (std::nothrow) CmdPutCompIntoDoc(GetApp());
    if (put) {
        put->SetDocument(m_document);
        put->SetComponent(m_newKey);
        put->SetUpdateFields(1);
        put->SetNewItemsOut(&placed);
        if (const int32_t rc = put->SetBehind(anchors)) {
            delete put;
            return rc;
        }
    }
    if (const int32_t rc = RunNested(target, put))
        return rc;
    return placed.GetCount() > 0 ? IxDocUtils::RefreshDocumentOfItems(placed) : 0;
}

int32_t CompScopeChange::Undo() {
    // Turning the scope back also moves m_newKey to the row now standing. Redo sets it again
    // through ChangeScope, so Undo and Redo can alternate.
    if (const int32_t rc = ChangeScope(m_newKey, m_toGlobal ? 0 : 1))
        return rc;
    ClientComponentMgr components(GetFactory());
    ZTObjArr rows;
    if (const int32_t rc = components.GetComponentVariants(m_component.komkeyi, rows))
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const komKeyObj &key = cmd_globalize_comps::KeyAt(rows, i);
        const KeptRow *kept = nullptr;
        // Rows are matched by variant alone, since the component id is the same for all. If
        // variants 3 and 5 were kept and the change back yields 3, 5 and 7, then 3 and 5 get their
        // old data and 7 is deleted.
        for (const KeptRow &candidate : m_kept)
            if (candidate.row.komkavkeyi == key.komkavkeyi)
                kept = &candidate;
        if (!kept) {
            if (const int32_t rc = components.DeleteComponent(key, 1))
                return rc;
            continue;
        }
        // The row itself, not the manager's modify: that one would give every variant the same
        // name, and skip the layout whose checksum the copied row already carries.
        LComponent *row = components.FindComponent(key, 0);
        if (!row)
            return VESKNGERR_KOM_NOTFOUND;
        if (const int32_t rc = row->SetData(kept->row, 0))
            return rc;
        if (kept->hasLayout) {
            if (const int32_t rc = row->WriteLayoutBlob(kept->layout, kept->row.komchki, 0))
                return rc;
        }
    }
    return 0;
}

// Repeats the row change from the original key. The rows are not kept anew: m_kept still holds
// those from Do, and the next Undo restores from them.
int32_t CompScopeChange::Redo() {
    return ChangeScope(m_component, m_toGlobal);
}

CompScopeChanges::CompScopeChanges(IModuleApp *app, int32_t toGlobal)
    : CompCommand(app, cmd_globalize_comps::TextId(toGlobal), cmd_globalize_comps::Number(toGlobal)),
      m_toGlobal(toGlobal) {}

int32_t CompScopeChanges::Do() {
    const IxUIDRef target = GetTarget();
    for (int32_t i = 0; i < m_components.GetCount(); ++i) {
        CompScopeChange *single = nullptr;
        if (m_toGlobal)
            single = new (std::nothrow) CmdGlobalizeComp(GetApp());
        else
            single = new (std::nothrow) CmdLocalizeComp(GetApp());
        if (single) {
            single->SetDocument(m_document);
            single->SetComponent(cmd_globalize_comps::KeyAt(m_components, i));
            single->SetProgress(m_progress);
        }
        // The first failure ends the loop and also skips the notification below, and the remaining
        // components are not tried.
        if (const int32_t rc = RunNested(target, single))
            return rc;
    }
    return PostComponentsChanged();
}
