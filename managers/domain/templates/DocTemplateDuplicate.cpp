// Copying a document template under a new name: its rows are duplicated in the database, the copy
// is opened for editing (which takes its edit lock) and, when asked, its generic component
// templates are split into one row per variant type.
#include "managers/domain/templates/DocTemplateMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/templates/DocTemplateDataSetCopy.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/objects/DocTemplate.h"

int32_t DocTemplateMgrImpl::CopyTemplate(const vgbKeyObj &source, const ZTWString &name, const cltKeyObj &cluster,
                                         int32_t split, DocTemplate **copy, ZTKeyValueMap &templateKeys,
                                         ZTObjArr *unmapped, ZTNotify *notifier) {
    if (copy)
        *copy = nullptr;
    vgbKeyObj made;
    int32_t rc = 0;
    {
        DocTemplateDataSetCopy copier(Registry());
        rc = copier.DuplicateTemplate(source, name, cluster, templateKeys, notifier, made, unmapped);
    }
    if (rc)
        return rc;

    DocTemplate *loaded = nullptr;
    if ((rc = LoadTemplate(made, 1, notifier, &loaded)) != 0)
        return rc;

    if (split) {
        const vgbData &row = loaded->GetData();
        ClientCatalogTypeMgr catalogTypes(Registry());
        ZTObjArr variantTypes;
        rc = row.vgbcltkeyi != 0 ? catalogTypes.GetVariantTypeKeysOfCluster(cltKeyObj(row.vgbcltkeyi), variantTypes)
                                 : catalogTypes.GetVariantTypeKeys(ktyKeyObj(row.vgbktykeyi), variantTypes);
        if (rc == 0 && variantTypes.GetCount() > 0)
            rc = ClientCompTemplateMgr(Registry()).SplitGenericTemplates(made, variantTypes);
    }
    if (rc) {
        // The caller gets neither the template nor its key, so nobody else could give back the
        // reference and the edit lock this load took.
        ZTDiscard(ReleaseTemplate(made, 1), "clean-up of a failed duplicate: the duplicate's own result stands");
        return rc;
    }
    if (copy)
        *copy = loaded;
    return 0;
}
