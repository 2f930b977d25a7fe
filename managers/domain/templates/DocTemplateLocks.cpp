// The edit lock of a document template (the holder's name in vgbbenc, taken and given back by a
// conditional update) and the template's definitions per variant type in the definition caches.
#include "managers/domain/templates/DocTemplateMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/tvdData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/objects/DocTemplateDefinition.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/DocTemplateDefSelector.h"

int32_t DocTemplateMgrImpl::GetTemplateLockUser(const vgbKeyObj &key, ZTWString &user) {
    user = ZTWString();
    return ClientVgbMgr(Registry()).GetLockUser(key, user);
}

int32_t DocTemplateMgrImpl::LockTemplate(const vgbKeyObj &key, int32_t lock, int32_t &changed) {
    changed = 0;
    return ClientVgbMgr(Registry()).SetLock(key, lock, changed);
}

int32_t DocTemplateMgrImpl::GetTemplateDefinitions(const vgbKeyObj &key, int32_t edit, ZTObjArr &keys) {
    ObjectMgr cache(Registry(), edit ? DocTemplateDefinition::kEditingCache : DocTemplateDefinition::kReadOnlyCache);
    return cache.Select(DocTemplateDefSelector(key.vgbkeyi, 0), keys, 0);
}

DocTemplateDefinition *DocTemplateMgrImpl::FindTemplateDefinition(const tvdKeyObj &key, int32_t edit) {
    ObjectMgr cache(Registry(), edit ? DocTemplateDefinition::kEditingCache : DocTemplateDefinition::kReadOnlyCache);
    auto *found = dynamic_cast<DocTemplateDefinition *>(cache.Find(key));
    return found && found->GetState() != 4 ? found : nullptr;
}

int32_t DocTemplateMgrImpl::SetTemplateDefinition(const tvdData &row) {
    const tvdKeyObj key(row.tvdvgbkeyi, row.tvdkvtkeyi);
    if (DocTemplateDefinition *found = FindTemplateDefinition(key, 1)) {
        found->SetData(row);
        return 0;
    }
    // The business objects allocate without throwing: null when memory runs out.
    auto *made = new DocTemplateDefinition(Registry(), row, 1);
    if (!made)
        return ZTErr::ALLOCERR;
    // A definition marked deleted still holds the key: the insertion fails and it stays as it is.
    if (const int32_t rc = ObjectMgr(Registry(), DocTemplateDefinition::kEditingCache).Add(key, made)) {
        delete made;
        return rc;
    }
    made->State().SetState(3);
    return 0;
}

int32_t DocTemplateMgrImpl::RemoveTemplateDefinition(const tvdKeyObj &key) {
    if (DocTemplateDefinition *found = FindTemplateDefinition(key, 1))
        found->SetDeleted(1);
    return 0;
}
