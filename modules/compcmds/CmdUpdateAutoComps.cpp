/*
 * Takes the automatic components of a document off the page and marks them deleted, provided three
 * checks pass in turn: the document is an automatic one, automatic components are selected for it,
 * and the target holds an image placed by hand. The image check walks the page items and so comes
 * last. The first failing step ends the loop with its code, and components handled before it stay
 * removed.
 */
#include "modules/compcmds/CmdUpdateAutoComps.h"

#include "base/core/container/ZTObjArr.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "modules/compcmds/AutomaticComponents.h"
#include "modules/compcmds/CmdDeleteCompFromDoc.h"

#include <new>

namespace cmd_update_auto_comps {

constexpr int32_t kTitle = 0x4D;
constexpr int32_t kNumber = 44;

} // namespace cmd_update_auto_comps

CmdUpdateAutoComps::CmdUpdateAutoComps(IModuleApp *app)
    : CompCommand(app, cmd_update_auto_comps::kTitle, cmd_update_auto_comps::kNumber) {}

int32_t CmdUpdateAutoComps::HasHandMadeImage(const IxUIDRef &target) {
    IxUIDRefList images;
    // Any result but 1 counts as no hand-made image, and Do then changes nothing.
    if (IxLayObjUtils::GetImageItems(target, images) != 1)
        return 0;
    for (int32_t i = 0; i < images.GetCount(); ++i) {
        const IxUIDRef &item = *images.GetAt(i);
        if (automatic_components::CarriesDatabaseSlug(item))
            continue;
        const IxUIDRef parent = IxLayObjUtils::GetParentGroup(item);
        KomSlug table;
        if (!parent.IsNull() && IxLayObjUtils::IsTable(parent) && IxSlugUtils::GetTableSlug(parent, table) == 1)
            continue;
        // One such image is enough, so the walk ends here.
        return 1;
    }
    return 0;
}

int32_t CmdUpdateAutoComps::Do() {
    const IxUIDRef &target = GetTarget();
    if (!automatic_components::IsAutomaticDocument(target, m_document))
        return 0;
    DataModelFactory *factory = GetFactory();
    ZTObjArr keys;
    if (const int32_t rc = automatic_components::SelectAutomaticComponents(factory, *m_document, keys))
        return rc;
    if (keys.GetCount() == 0 || !HasHandMadeImage(target))
        return 0;
    ClientComponentMgr components(factory);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        // Copied, because the key is needed again after the nested removal has run.
        const komKeyObj key = *static_cast<const komKeyObj *>(keys.GetAt(i));
        auto *remove = new (std::nothrow) CmdDeleteCompFromDoc(GetApp());
        if (remove) {
            remove->SetDocument(m_document);
            remove->SetKeys(key, key);
        }
        if (const int32_t rc = RunNested(target, remove))
            return rc;
        // Marked deleted, not erased: the save reads the component anew from the page items.
        if (const int32_t rc = components.DeleteComponent(key, 0))
            return rc;
    }
    return 0;
}
