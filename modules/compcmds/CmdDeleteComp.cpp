/*
 * Deletes a list of components in two stages per key. A nested command first takes the placed
 * frames or the marked text out of the document, then the component manager marks the component
 * deleted in the database. Undo and Redo walk the same key list but change only the database side
 * and post the change message; they run no nested command themselves.
 */
#include "modules/compcmds/CmdDeleteComp.h"

#include "datamodel/komData.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdDeleteCompFromDoc.h"
#include "modules/compcmds/CmdDeleteTextCompFromDoc.h"
#include "modules/compcmds/CompressionMark.h"

#include <new>

namespace cmd_delete_comp {

constexpr int32_t kTextId = 7;
constexpr int32_t kNumber = 13;

// The cast is unchecked; it holds because AddComponent, the one place that fills the list, adds
// nothing but komKeyObj entries.
const komKeyObj &KeyAt(const ZTObjArr &keys, int32_t i) {
    return *static_cast<const komKeyObj *>(keys.GetAt(i));
}

} // namespace cmd_delete_comp

CmdDeleteComp::CmdDeleteComp(IModuleApp *app) : CompCommand(app, cmd_delete_comp::kTextId, cmd_delete_comp::kNumber) {}

int32_t CmdDeleteComp::AddComponent(const komKeyObj &key) {
    return m_components.Add(key);
}

int32_t CmdDeleteComp::Do() {
    const IxUIDRef target = GetTarget();
    for (int32_t i = 0; i < m_components.GetCount(); ++i) {
        if (const int32_t rc = DeleteOne(target, cmd_delete_comp::KeyAt(m_components, i)))
            return rc;
    }
    IxDocUtils::SetModified(target, 1);
    return PostComponentsChanged();
}

int32_t CmdDeleteComp::DeleteOne(const IxUIDRef &target, const komKeyObj &key) {
    if (!m_document)
        return 0;
    ClientComponentMgr components(GetFactory());
    LComponent *component = components.FindComponent(key, 0);
    // An unknown key counts as done, so the loop in Do goes on with the next one.
    if (!component)
        return 0;
    const kavKeyObj variant = m_document->GetVariantKavKey();
    // A key with variant 0 passes for a document of whatever variant. A key of variant 7 in a
    // document of variant 5 skips the removal and is deleted in the database only.
    if ((key.komkavkeyi == 0 || key.komkavkeyi == variant.kavkeyi) &&
        m_document->FindInVariantFiles(key, &variant) == 1) {
        CompCommand *removal = nullptr;
        if (component->IsKindOneUnlinked()) {
            auto *text = new (std::nothrow) CmdDeleteTextCompFromDoc(m_document);
            if (text)
                text->SetKey(key);
            removal = text;
        } else {
            auto *layout = new (std::nothrow) CmdDeleteCompFromDoc(GetApp());
            if (layout) {
                layout->SetDocument(m_document);
                // The one key serves as placed key and as database key; the nested command tries
                // the document's variant and variant 0 by itself.
                layout->SetKeys(key, key);
            }
            removal = layout;
        }
        if (const int32_t rc = RunNested(target, removal))
            return rc;
    }
    // Comes after the removal, whose error has already returned above.
    if (const int32_t rc = components.DeleteComponent(key, 0))
        return rc;
    CompressionMark::Set(*m_document, key.komkavkeyi != 0 ? 1 : 0);
    return 0;
}

int32_t CmdDeleteComp::Undo() {
    ClientComponentMgr components(GetFactory());
    for (int32_t i = 0; i < m_components.GetCount(); ++i) {
        if (const int32_t rc = components.UndeleteComponent(cmd_delete_comp::KeyAt(m_components, i)))
            return rc;
    }
    return PostComponentsChanged();
}

int32_t CmdDeleteComp::Redo() {
    ClientComponentMgr components(GetFactory());
    for (int32_t i = 0; i < m_components.GetCount(); ++i) {
        if (const int32_t rc = components.DeleteComponent(cmd_delete_comp::KeyAt(m_components, i), 0))
            return rc;
    }
    return PostComponentsChanged();
}
