// The document template manager: finds the templates loaded in the read (4645) and editing
// (4646) template stores, lists the templates of a catalogue, catalogue type or cluster for the
// template dialogs, creates new templates, loads a template's object graph into the read-only or
// the editing caches and gives it back, keeps the edit lock of a template and its per-variant-type
// definitions. It works on the object model over the factory it is made with; its clone is a new
// manager over the same factory with nothing of its own state.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "managers/impl/IDocTemplateMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class CompTemplate;
class kypKeyObj;
class vgbData;

class DocTemplateMgrImpl : public MgrImplBase<IDocTemplateMgr> {
public:
    explicit DocTemplateMgrImpl(ZTUnknown *context);
    // Releases no template: the factory empties the stores at logout.
    ~DocTemplateMgrImpl() override = default;

    ZTObject *Clone() const override { return new DocTemplateMgrImpl(Registry()); }

    DocTemplate *FindTemplate(const vgbKeyObj &key, int32_t edit) override;
    [[nodiscard]] int32_t GetCatalogTemplateKeys(const katKeyObj &catalog, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetClusterTemplateKeys(const ktyKeyObj &catalogType, const cltKeyObj &cluster,
                                                 ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetCatalogTypeTemplateKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) override;
    [[nodiscard]] int32_t ListCatalogTemplates(const katKeyObj &catalog, LBArray2 &names) override;
    [[nodiscard]] int32_t ListClusterTemplates(const ktyKeyObj &catalogType, const cltKeyObj &cluster, LBArray2 &names,
                                               int32_t excludeSpecial, ZTObjArr *special) override;
    [[nodiscard]] int32_t ListCatalogTypeTemplates(const ktyKeyObj &catalogType, LBArray2 &names,
                                                   int32_t excludeSpecial, ZTObjArr *special) override;
    [[nodiscard]] int32_t CreateTemplate(const ktyKeyObj &catalogType, const cltKeyObj &cluster, const ZTWString &name,
                                         int32_t makeDefault, vgbKeyObj &key) override;
    [[nodiscard]] int32_t CreateAndLoadTemplate(const ktyKeyObj &catalogType, const cltKeyObj &cluster,
                                                const ZTWString &name, int32_t makeDefault,
                                                DocTemplate **loaded) override;

    // Counted: every successful load takes one reference on the template, which a release gives
    // back. An editing load takes the template's edit lock and fails while another user holds it.
    [[nodiscard]] int32_t LoadTemplate(const vgbKeyObj &key, int32_t edit, ZTNotify *notifier,
                                       DocTemplate **loaded) override;
    [[nodiscard]] int32_t ReleaseTemplate(const vgbKeyObj &key, int32_t edit) override;
    [[nodiscard]] int32_t GetTemplateLockUser(const vgbKeyObj &key, ZTWString &user) override;
    [[nodiscard]] int32_t LockTemplate(const vgbKeyObj &key, int32_t lock, int32_t &changed) override;
    int32_t GetEditedTemplateCount() override;
    [[nodiscard]] int32_t GetTemplateDefinitions(const vgbKeyObj &key, int32_t edit, ZTObjArr &keys) override;
    DocTemplateDefinition *FindTemplateDefinition(const tvdKeyObj &key, int32_t edit) override;
    [[nodiscard]] int32_t SetTemplateDefinition(const tvdData &row) override;
    [[nodiscard]] int32_t RemoveTemplateDefinition(const tvdKeyObj &key) override;

    // Completes the component templates of a template for every variant type, once per manager;
    // only an editing load calls it.
    [[nodiscard]] virtual int32_t CompleteCompTemplateVariants(const vgbKeyObj &key);
    // Marks the generic component templates that have variant rows beside them deleted in the
    // editing caches; the next save removes them.
    [[nodiscard]] int32_t DropGenericCompTemplates(const vgbKeyObj &key);

    int32_t GetCurrentReadOnlyTemplate() const { return m_currentReadOnly; }
    const ZTObjArr &GetSynchronisedTemplates() const { return m_synchronised; }

private:
    // What a load took besides the template's own reference; a failed load gives back only that.
    enum Taken : uint32_t { kTookCatalogType = 1, kTookFormats = 2, kTookLock = 4, kTookAll = 7 };
    // Gives back one reference of the template; the last one empties its caches and gives back
    // what is marked taken.
    [[nodiscard]] int32_t GiveBack(const vgbKeyObj &key, int32_t edit, uint32_t taken);

    // The row of a listed template: the read store's copy when the template is loaded there,
    // else the database's.
    [[nodiscard]] int32_t ReadRow(int32_t key, vgbData &row);
    // The entries of the templates of the keys, in order; general: the catalogue type's own.
    [[nodiscard]] int32_t ListTemplates(const ZTObjArr &keys, int32_t general, LBArray2 &names, int32_t excludeSpecial,
                                        ZTObjArr *special);

    ZTObjArr m_synchronised;       // vgbKeyObj of the templates completed for all variant types
    int32_t m_currentReadOnly = 0; // the template held loaded read-only, 0 for none

    // --- Copying a template between the read-only and the editing caches (DocTemplateCacheCopy.cpp)
public:
    // Every object of the template from one set of caches into the other: direction 1 from the
    // read-only into the editing caches, 0 the other way; each copy carries the direction as its
    // editing flag. 0 or the code of the first failing step; nothing inserted is taken back.
    [[nodiscard]] int32_t CopyTemplateObjects(const vgbKeyObj &key, int32_t direction);

private:
    // The steps in the order CopyTemplateObjects runs them; each 0 or its code.
    [[nodiscard]] int32_t CopyDocTemplate(const vgbKeyObj &key, int32_t direction);
    [[nodiscard]] int32_t CopyTemplateBlob(const vgbKeyObj &key, int32_t direction);
    [[nodiscard]] int32_t CopyCompTemplateTrees(const vgbKeyObj &key, int32_t direction);
    [[nodiscard]] int32_t CopyTemplatePlhFormats(const vgbKeyObj &key, int32_t direction);
    [[nodiscard]] int32_t CopyCompTemplates(const vgbKeyObj &key, int32_t direction);
    [[nodiscard]] int32_t CopyCompTemplatePlhFormats(int32_t direction, const kypKeyObj &key);
    [[nodiscard]] int32_t CopyCompTemplateAssignments(int32_t direction, const kypKeyObj &key,
                                                      const CompTemplate &source);
    [[nodiscard]] int32_t CopyHierarchies(const vgbKeyObj &key, int32_t direction);
    [[nodiscard]] int32_t CopyRasterComponents(const vgbKeyObj &key, int32_t direction);
    [[nodiscard]] int32_t CopyRasterElements(const vgbKeyObj &key, int32_t direction);
    [[nodiscard]] int32_t CopyStyles(const vgbKeyObj &key, int32_t direction);
    [[nodiscard]] int32_t CopyRasterPages(const vgbKeyObj &key, int32_t direction);
    [[nodiscard]] int32_t CopyRasterPageFields(const vgbKeyObj &key, int32_t direction);
    [[nodiscard]] int32_t CopyPlhTemplates(const vgbKeyObj &key, int32_t direction);
    [[nodiscard]] int32_t CopyDocTemplateDefinitions(const vgbKeyObj &key, int32_t direction);

    // --- Deleting a template (DocTemplateDelete.cpp) --------------------------------------------------
public:
    // The template and every row that hangs off it, in one transaction; the caches are not
    // touched. Refused while another user holds its edit lock (VESKNGERR_VGB_LOCKED) or documents
    // use it (VESKNGERR_VGB_IN_USE); the first failing statement rolls everything back.
    [[nodiscard]] int32_t DeleteTemplate(const vgbKeyObj &key) override;

    // --- Saving a template (DocTemplateSave.cpp, DocTemplateChanges.cpp, DocTemplateApply.cpp) ------
public:
    // Every pending change of the editing caches in one transaction, then the caches settled.
    // Refused with VESKNGERR_VGB_LOCKED while another user holds the template's edit lock.
    [[nodiscard]] int32_t SaveTemplate(const vgbKeyObj &key) override;
    // As SaveTemplate, the pending deletions only (removed element layouts without their
    // dependent rows); the other changes stay pending.
    [[nodiscard]] int32_t SaveTemplateDeletions(const vgbKeyObj &key) override;
    // Appends the new rows, changed rows and keys of deleted objects of the template's editing
    // caches to the three lists; reads the caches only. 0 (also for a template not held for
    // editing) or the code of the first failing step.
    [[nodiscard]] int32_t CollectChanges(const vgbKeyObj &key, ZTObjArr &inserts, ZTObjArr &updates, ZTObjArr &deletes);
    // After the lists were saved: the saved editing objects become unchanged, and a template also
    // held read-only gets the new rows, the changed rows and the removals there too. 0 or the
    // code of the creator of the read-only objects.
    [[nodiscard]] int32_t ApplySavedChanges(const vgbKeyObj &key, const ZTObjArr &inserts, const ZTObjArr &updates,
                                            const ZTObjArr &deletes);

private:
    // 0 when the template is free or held by the session user; VESKNGERR_VGB_LOCKED otherwise.
    [[nodiscard]] int32_t CheckSaveLock(const vgbKeyObj &key);
    // Writes the lists in one transaction; element layouts in the delete list lose their
    // dependent rows first when withDependents is set.
    [[nodiscard]] int32_t WriteChanges(const vgbKeyObj &key, ZTObjArr &inserts, ZTObjArr &updates, ZTObjArr &deletes,
                                       bool withDependents);
    // --- Copying a template under a new name (DocTemplateDuplicate.cpp) -------------------------------
public:
    // Duplicates the template's rows under the name in the cluster (all or nothing), opens the
    // copy for editing and, with split set, splits its generic component templates over the
    // variant types of its cluster or catalogue type. A load or split that fails after the copy
    // gives back what the load took; the copy stays in the database and *copy stays null.
    [[nodiscard]] int32_t CopyTemplate(const vgbKeyObj &source, const ZTWString &name, const cltKeyObj &cluster,
                                       int32_t split, DocTemplate **copy, ZTKeyValueMap &templateKeys,
                                       ZTObjArr *unmapped, ZTNotify *notifier) override;
};
