// Loading a document template into the read-only or the editing caches: the object graph comes
// from the database through the template loader and creator, the template's catalogue type and
// table formats are held while it is loaded, and an editing load prepares the component
// templates for every variant type and takes the edit lock.
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/templates/DocTemplateMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTString.h"
#include "datamodel/cltData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/ProgressLevel.h"
#include "managers/proxies/TableFormatMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/CreateObjectMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/LoadObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"

namespace doc_template_load {

// The progress texts of a load, by step.
enum Step : int32_t {
    kStart,
    kCopy,
    kCopiedTypeData,
    kFromDatabase,
    kCreateModel,
    kTypeData,
    kFormats,
    kLock,
    kComplete,
};
constexpr int32_t kStepTexts[] = {0x50117, 0x50119, 0x500FD, 0x5010E, 0x500FF, 0x500FD, 0x500FE, 0x50108, 0x50118};

// Begun without delay, in mode 0, for the whole load and ended on every way out. Each step shows
// its own text, so a load that skips the copy or the database read does not name a step it never
// runs.
class Progress {
public:
    explicit Progress(ZTNotify *notifier) : m_level(notifier) {
        if (notifier)
            notifier->SetHostBarFlag(0);
    }

    void Show(Step step) { m_level.Show(kStepTexts[step], (step + 1) * 100 / 10); }

private:
    ProgressLevel m_level;
};

} // namespace doc_template_load

using namespace doc_template_load;

int32_t DocTemplateMgrImpl::LoadTemplate(const vgbKeyObj &key, int32_t edit, ZTNotify *notifier, DocTemplate **loaded) {
    const int32_t editing = edit ? 1 : 0;
    doc_template_load::Progress progress(notifier);
    DocTemplate *found = FindTemplate(key, editing);
    progress.Show(kStart);

    int32_t rc = 0;
    uint32_t taken = 0;
    if (editing) {
        // Without the row nothing is taken yet, so nothing is given back either.
        vgbData row;
        if ((rc = ClientVgbMgr(Registry()).LoadByKey(key, row)) != 0)
            return rc;
        // A read-only copy of the stored version is copied rather than read again.
        const DocTemplate *readOnly = found ? nullptr : FindTemplate(key, 0);
        if (readOnly && readOnly->GetData().vgbvnrs == row.vgbvnrs) {
            progress.Show(kCopy);
            rc = CopyTemplateObjects(key, 1);
            progress.Show(kCopiedTypeData);
            if (rc == 0)
                rc = CompleteCompTemplateVariants(key);
            if (rc == 0)
                rc = DropGenericCompTemplates(key);
            if (rc == 0 && (found = FindTemplate(key, 1)) == nullptr)
                rc = VESKNGERR_VGB_NOTFOUND;
            if (rc == 0) {
                rc = ClientCatalogTypeMgr(Registry()).LoadCatalogType(ktyKeyObj(found->GetData().vgbktykeyi), 0);
                if (rc == 0)
                    taken |= kTookCatalogType;
            }
        }
    }

    // A failed copy goes straight to the give-back at the end, which takes out what it inserted.
    if (rc == 0 && found) {
        found->AddRef();
    } else if (rc == 0) {
        progress.Show(kFromDatabase);
        ZTObjArr keys;
        ZTObjArr rows;
        rc = keys.Add(key);
        if (rc == 0)
            rc = LoadObjectMgr(Registry(), objectlifecycle::kLoadDocTemplate).LoadObjects(keys, rows);
        progress.Show(kCreateModel);
        if (rc == 0)
            rc = CreateObjectMgr(Registry(), objectlifecycle::kCreateDocTemplate).CreateObjects(rows, editing);
        if (rc == 0 && editing)
            rc = CompleteCompTemplateVariants(key);
        if (rc == 0 && editing)
            rc = DropGenericCompTemplates(key);
        progress.Show(kTypeData);
        if (rc == 0) {
            found = FindTemplate(key, editing);
            // A creator that built no template leaves nothing to hold.
            if (!found)
                rc = VESKNGERR_VGB_NOTFOUND;
        }
        if (rc == 0) {
            rc = ClientCatalogTypeMgr(Registry()).LoadCatalogType(ktyKeyObj(found->GetData().vgbktykeyi), 0);
            if (rc == 0)
                taken |= kTookCatalogType;
        }
    }

    if (rc == 0) {
        progress.Show(kFormats);
        if (TableFormatMgr formats(Registry()); formats.IsAttached()) {
            // A failed opening may leave the template registered there: closing it is right then too.
            taken |= kTookFormats;
            rc = formats.OpenTemplate(key);
        }
    }

    if (rc == 0 && found->GetKvtKey().kvtkeyi == 0) {
        ZTObjArr variantTypes;
        rc = found->GetVariantTypeKeys(variantTypes);
        if (rc == 0 && variantTypes.GetCount() > 0)
            found->SetVariantType(*static_cast<const kvtKeyObj *>(variantTypes.GetAt(0)));
    }

    if (rc == 0) {
        progress.Show(kLock);
        if (editing) {
            int32_t changed = 0;
            rc = LockTemplate(key, 1, changed);
            if (rc == 0 && changed)
                taken |= kTookLock;
            // Two users must not edit one template: the lock of another user fails the load.
            if (rc == 0 && !changed) {
                ZTWString holder;
                ZTWString user;
                rc = GetTemplateLockUser(key, holder);
                DataBaseMgr(Registry()).GetUserName(user);
                if (rc == 0 && holder.GetLength() > 0 && holder.Compare(user) != 0)
                    rc = VESKNGERR_VGB_LOCKED;
            }
        } else if (key.vgbkeyi != m_currentReadOnly) {
            if (m_currentReadOnly != 0)
                ZTDiscard(ReleaseTemplate(vgbKeyObj(m_currentReadOnly), 0),
                          "the previous read-only template is given back; the new one is what counts");
            m_currentReadOnly = key.vgbkeyi;
            found->AddRef();
        }
    }

    if (rc == 0) {
        progress.Show(kComplete);
        if (loaded)
            *loaded = found;
        return 0;
    }
    // The reference this load took, or the graph it created, goes again; what it did not take
    // (catalogue type, formats, lock) stays with its other holders.
    ZTDiscard(GiveBack(key, editing, taken), "clean-up of a failed load: the load's own result stands");
    return rc;
}

int32_t DocTemplateMgrImpl::CompleteCompTemplateVariants(const vgbKeyObj &key) {
    for (int32_t i = 0; i < m_synchronised.GetCount(); ++i)
        if (static_cast<const vgbKeyObj *>(m_synchronised.GetAt(i))->vgbkeyi == key.vgbkeyi)
            return 0;

    int32_t catalogType = 0;
    int32_t cluster = 0;
    if (const DocTemplate *editing = FindTemplate(key, 1)) {
        catalogType = editing->GetData().vgbktykeyi;
        cluster = editing->GetData().vgbcltkeyi;
    } else {
        vgbData row;
        if (const int32_t rc = ClientVgbMgr(Registry()).LoadByKey(key, row))
            return rc;
        catalogType = row.vgbktykeyi;
        cluster = row.vgbcltkeyi;
    }
    if (catalogType == 0)
        return VESKNGERR_KTY_NOT_IN_DB;

    ClientCatalogTypeMgr types(Registry());
    ZTObjArr variantTypes;
    kvtKeyObj preferred;
    if (ClientCluMgr(Registry()).CountByKty(ktyKeyObj(catalogType)) <= 0) {
        if (const int32_t rc = types.GetVariantTypeKeys(ktyKeyObj(catalogType), variantTypes))
            return rc;
        types.GetDefaultVariantType(ktyKeyObj(catalogType), preferred);
    } else if (cluster != 0) {
        if (const int32_t rc = types.GetVariantTypeKeysOfCluster(cltKeyObj(cluster), variantTypes))
            return rc;
        types.GetClusterVariantType(cltKeyObj(cluster), preferred);
    }

    int32_t rc = 0;
    if (variantTypes.GetCount() > 0)
        rc = ClientCompTemplateMgr(Registry()).CompleteVariantTypes(key, variantTypes, preferred.kvtkeyi);
    // Once per manager, also when completing failed: the next load does not try again.
    if (const int32_t added = m_synchronised.Add(key); rc == 0)
        rc = added;
    return rc;
}

int32_t DocTemplateMgrImpl::DropGenericCompTemplates(const vgbKeyObj &key) {
    ZTObjArr generic;
    int32_t rc = ClientKypMgr(Registry()).LoadKeysWithVariantRows(key, generic);
    ClientCompTemplateMgr templates(Registry());
    for (int32_t i = 0; i < generic.GetCount() && rc == 0; ++i)
        rc = templates.DeleteCompTemplate(*static_cast<const kypKeyObj *>(generic.GetAt(i)));
    return rc;
}
