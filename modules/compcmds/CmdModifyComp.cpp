/*
 * Replaces a component's row and carries out what the change implies: removal from the document,
 * placing, or a change between global and local. Do, Undo and Redo share ModifyComp, which leaves
 * the replaced row in m_row and the current key in m_key, so that the next call reverses the last
 * one. Page item changes are made through nested commands and only when apply is set; the scope
 * change runs as a nested command in either direction.
 */
#include "modules/compcmds/CmdModifyComp.h"

#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/kavData.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdDeleteCompFromDoc.h"
#include "modules/compcmds/CmdDeleteTextCompFromDoc.h"
#include "modules/compcmds/CmdGlobalizeComps.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "modules/compcmds/CmdPutCompIntoDoc.h"

#include <new>

namespace cmd_modify_comp {

constexpr int32_t kTextId = 62;
constexpr int32_t kNumber = 24;

} // namespace cmd_modify_comp

CmdModifyComp::CmdModifyComp(IModuleApp *app) : CompCommand(app, cmd_modify_comp::kTextId, cmd_modify_comp::kNumber) {}

int32_t CmdModifyComp::ModifyComp(const IxUIDRef &target, int32_t apply) {
    ClientComponentMgr components(GetFactory());
    LComponent *component = m_document ? components.FindComponent(m_key, 0) : nullptr;
    // A component that cannot be found is not an error: nothing is written, but the change message
    // still goes out.
    if (!component)
        return PostComponentsChanged();
    // A copy is needed because the row is about to be overwritten, and the copy becomes the data
    // for the reverse run.
    const komData old = component->GetData();
    komData row(m_row);
    const bool unlinked = component->IsKindOneUnlinked();
    const kavKeyObj variant = m_document->GetVariantKavKey();
    const bool inDocument = m_document->FindInVariantFiles(m_key, &variant) == 1;
    const bool placementChanged = old.komplas != row.komplas;
    // Such a component is not placed by this command, so the requested placement state is reset
    // rather than written.
    if (placementChanged && !inDocument && unlinked) {
        row.komplas = 0;
        row.komdokkeyi = 0;
    }
    // Going from variant 3 to 0 makes the component global, going from 0 to 3 makes it local.
    // Going from 3 to 5 also takes the local branch.
    const bool variantChanged = old.komkavkeyi != row.komkavkeyi;
    const bool madeGlobal = variantChanged && row.komkavkeyi == 0;
    const bool madeLocal = variantChanged && row.komkavkeyi != 0;
    const bool place = placementChanged && !inDocument && !unlinked;
    if (placementChanged && inDocument) {
        if (apply) {
            if (const int32_t rc = UnplaceComp(target, m_document, m_key, unlinked ? 1 : 0))
                return rc;
        }
        // This stands outside the apply test so that a run with apply 0 writes the same cleared
        // placement state, although it leaves the page items alone.
        row.komplas = 0;
        row.komdokkeyi = 0;
    }
    // The scope changes below through its own commands, so the row is written in its present one.
    komData written(row);
    // With key variant 3 and requested variant 0 the row is written with 3; the scope command
    // below then finds it under m_key, which still says 3.
    written.komkavkeyi = m_key.komkavkeyi;
    if (const int32_t rc = components.ModifyComponent(m_key, written, nullptr, 0, ZTBitMapRef(), 0,
                                                      m_furtherKeys.GetCount() > 0 ? &m_furtherKeys : nullptr, 1))
        return rc;
    // The lookups and nested commands that follow use m_key, so it has to take the key found in
    // the written row.
    m_key.komkeyi = written.komkeyi;
    if (place && apply && components.FindComponent(m_key, 0)) {
        if (const int32_t rc = PlaceComp(target, m_document, m_key))
            return rc;
    }
    if (madeGlobal || madeLocal) {
        CompScopeChanges *scope = nullptr;
        if (madeGlobal)
            scope = new (std::nothrow) CmdGlobalizeComps(GetApp());
        else
            scope = new (std::nothrow) CmdLocalizeComps(GetApp());
        if (scope) {
            scope->SetDocument(m_document);
            if (const int32_t rc = scope->AddComponent(m_key)) {
                delete scope;
                return rc;
            }
        }
        if (const int32_t rc = RunNested(target, scope))
            return rc;
    }
    // Both members change only after every step has succeeded. In the 3 to 0 example m_key now
    // says 0 and m_row holds the old 3, so the next run sees a change from 0 to 3 and makes the
    // component local again.
    m_key.komkavkeyi = row.komkavkeyi;
    m_row = old;
    return PostComponentsChanged();
}

int32_t CmdModifyComp::UnplaceComp(const IxUIDRef &target, Document *document, const komKeyObj &key,
                                   int32_t textComponent) {
    if (textComponent) {
        auto *removal = new (std::nothrow) CmdDeleteTextCompFromDoc(document);
        if (removal)
            removal->SetKey(key);
        return RunNested(target, removal);
    }
    auto *removal = new (std::nothrow) CmdDeleteCompFromDoc(GetApp());
    if (removal) {
        removal->SetDocument(document);
        removal->SetKeys(key, key);
    }
    return RunNested(target, removal);
}

int32_t CmdModifyComp::PlaceComp(const IxUIDRef &target, Document *document, const komKeyObj &key) {
    auto *put = new (std::nothrow) CmdPutCompIntoDoc(GetApp());
    // The nested command fills this list through a pointer, so it has to outlive RunNested.
    IxUIDRefList placed;
    if (put) {
        put->SetDocument(document);
        put->SetComponent(key);
        put->SetNewItemsOut(&placed);
    }
    if (const int32_t rc = RunNested(target, put))
        return rc;
    // With nothing placed the user's selection stays as it was.
    if (placed.GetCount() == 0)
        return 0;
    // The user sees what the modification placed.
    if (const int32_t rc = IxLayoutUtils::SetSelection(placed))
        return rc;
    return IxDocUtils::RefreshDocumentOfItems(placed);
}
