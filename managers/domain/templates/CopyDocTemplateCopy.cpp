// The two copies of the template copy manager: the objects a user selected from one template
// into another, and everything that depends on a template into a new one. Both read first and
// write last: new keys, re-keying and the save run in one transaction, and the caches follow
// only what was saved.
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/templates/CopyDocTemplateMgrImpl.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "datamodel/ktyData.h"
#include "datamodel/thnData.h"
#include "managers/domain/templates/ClassComparator.h"
#include "managers/proxies/TableFormatMgr.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientThnMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/LoadObjectMgr.h"
#include "managers/proxies/SaveObjectMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/VeskNGErrors.h"

#include <memory>

namespace copy_doc_template_copy {

using copy_doc_template_progress::ClassComparator;

constexpr int32_t kCopyTitle = 0x50128;
constexpr int32_t kSavingCopied = 0x5012C;
constexpr int32_t kSavingFormats = 0x5012D;

// The caller's notifier for the whole of one copy: one level begun with the first text, ended
// on every way out. Texts are the title, or the title with a step's text after it.
class CopyProgress {
public:
    CopyProgress(ZTNotify *notifier, int32_t titleId) : m_notifier(notifier) {
        if (titleId)
            GetTextByIdA(m_title, titleId);
    }
    ~CopyProgress() { Finish(); }
    CopyProgress(const CopyProgress &) = delete;
    CopyProgress &operator=(const CopyProgress &) = delete;

    // The copy's bar runs in mode 0, begun without delay.
    void Start() {
        if (m_notifier && !m_begun) {
            m_notifier->SetHostBarFlag(0);
            m_notifier->Begin(0);
            m_begun = true;
        }
    }
    void Finish() {
        if (m_begun)
            m_notifier->End();
        m_begun = false;
    }
    void Title(int32_t percent) { Show(m_title, percent); }
    void TitleWith(int32_t textId, int32_t percent) {
        if (!m_notifier)
            return;
        ZTString step;
        GetTextByIdA(step, textId);
        ZTString text(m_title);
        text.Append(step);
        Show(text, percent);
    }
    void Show(const ZTString &text, int32_t percent) {
        if (m_notifier)
            m_notifier->Update(text.GetText(), static_cast<int16_t>(percent));
    }

private:
    ZTNotify *m_notifier;
    ZTString m_title;
    bool m_begun = false;
};

// Appends the rows read (moved, not copied) when the read went well.
int32_t TakeRows(int32_t rc, ZTObjArr &read, ZTObjArr &into) {
    if (rc == 0)
        rc = into.TakeAll(read);
    read.Reset(0);
    return rc;
}

} // namespace copy_doc_template_copy

using namespace copy_doc_template_copy;

int32_t CopyDocTemplateMgrImpl::CopyObjects(const vgbKeyObj *source, const vgbKeyObj *target, ZTObjArr *objects,
                                            int32_t *saved, int32_t *stylesCopied, ZTObjArr *notCopied,
                                            ZTNotify *notifier) {
    int32_t rc = 0;
    // Every copy ends with its maps released, also one refused for its arguments.
    if (!source || !target || !objects || !saved || !notCopied) {
        ReleaseKeyMaps();
        return ZTErr::ZTOP_MISSING_ARGUMENT;
    }

    // 1, 2: proxies, lists and the per-copy state.
    DocTemplateMgr templates(Registry());
    DataBaseMgr database(Registry());
    SaveObjectMgr saver(Registry(), objectlifecycle::kSaveObjects);
    ZTObjArr inserts, updates, third, deletes, tableFormats;
    ClassComparator byClass;
    CopyProgress progress(notifier, kCopyTitle);
    m_stylesCopied = 0;
    m_notCopied = notCopied;
    m_notifier = notifier;
    m_sourceKey = *source;
    m_targetKey = *target;

    // 3: the table-format manager of the login, held for the copy.
    m_tableFormats = new TableFormatMgr(Registry());
    if (!m_tableFormats || !m_tableFormats->IsAttached())
        rc = ZTErr::ALLOCERR;

    // 4
    if (rc == 0) {
        progress.Start();
        progress.Title(0);
    }

    // 5, 6: the source read-only with its variant types and table formats.
    DocTemplate *sourceTemplate = nullptr;
    bool sourceLoaded = false, formatsOpened = false;
    if (rc == 0 && (rc = templates.LoadTemplate(*source, 0, notifier, &sourceTemplate)) == 0) {
        sourceLoaded = true;
        rc = sourceTemplate ? sourceTemplate->GetVariantTypeKeys(m_sourceVariantTypes) : VESKNGERR_VGB_NOTFOUND;
    }
    if (rc == 0 && (rc = m_tableFormats->OpenTemplate(*source)) == 0)
        formatsOpened = true;

    // 7: the target as the template editor holds it, its pending deletions written.
    if (rc == 0) {
        m_targetTemplate = templates.FindTemplate(*target, 1);
        if (!m_targetTemplate)
            rc = VESKNGERR_VGB_NOTFOUND;
    }
    if (rc == 0)
        rc = m_targetTemplate->GetVariantTypeKeys(m_targetVariantTypes);
    if (rc == 0)
        rc = templates.SaveTemplateDeletions(*target);

    // 8 to 11: the rows to copy; folders and hierarchies first, so that their maps say where
    // the objects filed in them land.
    if (rc == 0)
        rc = TakeTemplateBlob(*objects, inserts, updates);
    if (rc == 0 && m_copyFolders)
        rc = CopyFolders(*objects, inserts);
    if (rc == 0) {
        progress.Title(2);
        if (m_copyElementHierarchies)
            rc = CopyHierarchies(*objects, 4, inserts);
        if (rc == 0 && m_copyPageHierarchies)
            rc = CopyHierarchies(*objects, 10, inserts);
        if (rc == 0)
            progress.Title(5);
    }
    if (rc == 0 && (rc = CollectRows(*objects, inserts, updates, deletes, tableFormats)) == 0)
        progress.Title(50);

    // 12 to 20: one transaction from the first key drawn to the last row written.
    std::unique_ptr<DBTransaction> guard;
    if (rc == 0) {
        guard.reset(database.NewTransaction());
        rc = guard ? guard->Begin() : ZTErr::ALLOCERR;
    }
    if (rc == 0 && (rc = AssignNewKeys(inserts)) == 0)
        progress.Title(60);
    if (rc == 0 && (rc = RekeyRows(inserts)) == 0)
        progress.Title(70);
    if (rc == 0) {
        progress.TitleWith(kSavingCopied, 75);
        inserts.Sort(&byClass);
        updates.Sort(&byClass);
        deletes.Sort(&byClass);
    }
    const bool anything = inserts.GetCount() > 0 || updates.GetCount() > 0 || tableFormats.GetCount() > 0;
    if (rc == 0 && anything) {
        if (inserts.GetCount() > 0 || updates.GetCount() > 0) {
            if (!saver.IsAttached())
                rc = VESKNGERR_MGR_NOT_AVAILABLE;
            else {
                saver.SetNotify(notifier);
                rc = saver.SaveObjectsChecked(inserts, updates, third, nullptr, deletes);
                saver.SetNotify(nullptr);
            }
        }
        if (rc == 0 && tableFormats.GetCount() > 0) {
            progress.TitleWith(kSavingFormats, 95);
            rc = m_tableFormats->CopyFormatsToTemplate(tableFormats, *target);
        }
        if (rc == 0)
            *saved = 1;
    }
    if (guard) {
        const int32_t ended = guard->End(rc != 0);
        if (rc == 0)
            rc = ended;
        if (ended != 0)
            *saved = 0;
    }

    // 21: the caches follow what was saved.
    if (rc == 0 && *saved == 1)
        rc = RefreshCaches(inserts, updates, deletes);

    // Clean-up, always.
    if (sourceLoaded)
        templates.ReleaseTemplate(*source, 0);
    m_sourceVariantTypes.Reset(0);
    m_targetVariantTypes.Reset(0);
    m_targetTemplate = nullptr;
    if (m_tableFormats) {
        if (formatsOpened)
            ZTDiscard(m_tableFormats->CloseTemplate(*source), "clean-up: the copy's own result stands");
        delete m_tableFormats;
        m_tableFormats = nullptr;
    }
    ReleaseKeyMaps();
    m_notCopied = nullptr;
    progress.Finish();
    m_notifier = nullptr;
    if (rc == 0 && stylesCopied)
        *stylesCopied = m_stylesCopied;
    return rc;
}

int32_t CopyDocTemplateMgrImpl::CopyTemplateData(const vgbKeyObj *source, const vgbKeyObj *target, ZTObjArr *notCopied,
                                                 ZTNotify *notifier) {
    int32_t rc = 0;
    if (!source || !target || !notCopied) {
        ReleaseKeyMaps();
        return ZTErr::ZTOP_MISSING_ARGUMENT;
    }

    // 1
    DataBaseMgr database(Registry());
    LoadObjectMgr loader(Registry(), objectlifecycle::kLoadDocTemplate);
    SaveObjectMgr saver(Registry(), objectlifecycle::kSaveObjects);
    ClientBloMgr blobs(Registry());
    ClientThnMgr thumbnails(Registry());
    ClientBvwMgr usages(Registry());
    ZTObjArr collected, read, updates, third, deletes;
    ClassComparator byClass;
    ZTDataSetKeyComparator byKey;
    CopyProgress progress(notifier, 0);
    m_notCopied = notCopied;
    m_notifier = notifier;
    m_sourceKey = *source;
    m_targetKey = *target;
    // Without the graph loader or the saver the copy would quietly copy nothing.
    if (!loader.IsAttached() || !saver.IsAttached())
        rc = VESKNGERR_MGR_NOT_AVAILABLE;

    // 2
    if (rc == 0) {
        progress.Start();
        progress.Show(ZTString("Loading data to copy"), 1);
    }

    // 3, 4: the template row, the variant types of its catalogue type, its object graph.
    vgbData templateRow;
    if (rc == 0)
        rc = ClientVgbMgr(Registry()).LoadByKey(*source, templateRow);
    if (rc == 0)
        rc = ClientKvtMgr(Registry()).LoadKeysByKty(ktyKeyObj(templateRow.vgbktykeyi), m_sourceVariantTypes);
    if (rc == 0) {
        const ZTObjArr keys(*source);
        rc = loader.LoadObjects(keys, collected);
    }

    // 5, 6: blobs, thumbnails and asset usages, which the graph does not carry.
    if (rc == 0) {
        progress.Show(ZTString("Loading blob data"), 10);
        rc = TakeRows(blobs.LoadByDocTemplate(*source, read), read, collected);
    }
    if (rc == 0)
        rc = TakeRows(blobs.LoadLayoutBlobsByDocTemplate(*source, read), read, collected);
    if (rc == 0) {
        progress.Show(ZTString("Loading thumbnail data"), 40);
        rc = TakeRows(thumbnails.LoadKypThumbsByVgb(*source, read), read, collected);
    }
    if (rc == 0)
        rc = TakeRows(thumbnails.LoadRkpThumbsByVgb(*source, read), read, collected);
    if (rc == 0)
        rc = TakeRows(usages.LoadByTemplate(*source, read), read, collected);
    if (rc == 0)
        rc = TakeRows(usages.LoadTemplateUsagesByDocTemplate(*source, read), read, collected);

    // 7, 8: the target has its own template row; the rest become copy rows.
    if (rc == 0) {
        const int32_t own = collected.FindWith(*source, &byKey);
        if (own >= 0)
            collected.DeleteAt(own);
        rc = PrepareLoadedRows(collected);
    }

    // 9 to 11
    std::unique_ptr<DBTransaction> guard;
    if (rc == 0) {
        guard.reset(database.NewTransaction());
        rc = guard ? guard->Begin() : ZTErr::ALLOCERR;
    }
    if (rc == 0)
        rc = AssignNewKeys(collected);
    if (rc == 0)
        rc = RekeyRows(collected);
    if (rc == 0) {
        progress.Show(ZTString("Saving copied data"), 75);
        collected.Sort(&byClass);
        if (collected.GetCount() > 0)
            rc = saver.SaveObjectsChecked(collected, updates, third, nullptr, deletes);
    }
    bool saved = false;
    if (guard) {
        const int32_t ended = guard->End(rc != 0);
        if (rc == 0)
            rc = ended;
        saved = rc == 0;
    }
    if (saved)
        rc = RefreshCaches(collected, updates, deletes);

    // Clean-up
    m_sourceVariantTypes.Reset(0);
    ReleaseKeyMaps();
    m_notCopied = nullptr;
    progress.Finish();
    m_notifier = nullptr;
    return rc;
}
