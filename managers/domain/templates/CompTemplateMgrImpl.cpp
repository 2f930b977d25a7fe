#include "managers/domain/templates/CompTemplateMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kypData.h"
#include "datamodel/tczData.h"
#include "datamodel/thiData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/CompTemplateSelector.h"
#include "managers/objects/CompTemplateTreeSelector.h"
#include "managers/objects/LImageUseSelector.h"
#include "managers/proxies/ClientThiMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/objects/LImageUse.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

#include <set>
#include <vector>

namespace comp_template_mgr_impl {

constexpr int32_t kAssignmentReadOnly = 4713;
constexpr int32_t kAssignmentEditing = 4714;
constexpr int32_t kImageUsages = 4701;
constexpr int16_t kTemplateAssignment = 320;

int32_t TemplateStore(int32_t edit) {
    return edit ? CompTemplate::kEditingCache : CompTemplate::kReadOnlyCache;
}

int32_t FolderStore(int32_t edit) {
    return edit ? CompTemplateTree::kEditingStore : CompTemplateTree::kReadOnlyStore;
}

CompTemplateSelector TemplatesIn(int32_t docTemplate, int32_t folder, int32_t exact, int32_t excludeDeleted) {
    CompTemplateSelector selector(docTemplate, folder, 0, 0);
    selector.SetExactFolder(exact);
    selector.SetIncludeDeleted(excludeDeleted ? 0 : 1);
    return selector;
}

CompTemplateTreeSelector FoldersIn(int32_t docTemplate, int32_t parent, int32_t excludeDeleted) {
    CompTemplateTreeSelector selector(docTemplate, parent, 0);
    selector.SetMatchParentAlways(1);
    selector.SetIncludeDeleted(excludeDeleted ? 0 : 1);
    return selector;
}

// The name and key of a listed object: a template's kypbezc and (kypkeyi, kypkvtkeyi), a
// folder's thibezc and thikeyi.
const ZTWString &NameOf(const CompTemplate &t) {
    return t.GetData().kypbezc;
}
const ZTWString &NameOf(const CompTemplateTree &f) {
    return f.GetData().thibezc;
}
int32_t NumberOf(const CompTemplate &t) {
    return t.GetKey().kypkeyi;
}
int32_t NumberOf(const CompTemplateTree &f) {
    return f.GetKey().thikeyi;
}
void Empty(LBObjArr &names) {
    names.DeleteAll();
}
void Empty(LBArray2 &names) {
    names.Clear();
}
int32_t AddEntry(LBObjArr &names, const ZTWString &name, const ZTDataSet2 &key, int32_t) {
    return names.Add(name, key);
}
int32_t AddEntry(LBArray2 &names, const ZTWString &name, const ZTDataSet2 &, int32_t number) {
    return names.Add(name, number);
}

// The name list, emptied first, of what the selector takes from the store, in the store's
// order. The result is the selection's, then that of the last add (the first failing add ends
// the list).
template <class Object, class Names>
int32_t ListNames(ZTUnknown *context, int32_t storeId, const ZTSelector2 &selector, Names &names) {
    Empty(names);
    ObjectMgr store(context, storeId);
    ZTObjArr keys;
    int32_t rc = store.Select(selector, keys, 0);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const auto *object = dynamic_cast<const Object *>(store.Find(*keys.GetAt(i))))
            rc = AddEntry(names, NameOf(*object), object->GetKey(), NumberOf(*object));
    return rc;
}

// The image usages of every variant row of the template (usage type 1).
int32_t SelectImageUsages(ZTUnknown *context, int32_t templateKey, int32_t includeDeleted, ZTObjArr &keys) {
    LImageUseSelector usages(kypKeyObj(templateKey, 0));
    usages.includeDeleted = includeDeleted;
    return ObjectMgr(context, kImageUsages).Select(usages, keys, 0);
}

// Marks (flag 1) or restores (flag 0) every image usage of the selection.
void MarkImageUsages(ZTUnknown *context, const ZTObjArr &keys, int32_t flag) {
    ObjectMgr store(context, kImageUsages);
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (auto *usage = dynamic_cast<LImageUse *>(store.Find(*keys.GetAt(i))))
            usage->SetDeleted(flag);
}

} // namespace comp_template_mgr_impl

using namespace comp_template_mgr_impl;

// --- Lookups

CompTemplate *CompTemplateMgrImpl::GetCompTemplate(const kypKeyObj &key, int32_t edit, int32_t includeDeleted) {
    auto *found = dynamic_cast<CompTemplate *>(ObjectMgr(Registry(), TemplateStore(edit)).Find(key));
    if (found && found->GetState() == 4 && !includeDeleted)
        return nullptr;
    return found;
}

CompTemplateTree *CompTemplateMgrImpl::GetTemplateTree(const thiKeyObj &folder, int32_t edit) {
    auto *found = dynamic_cast<CompTemplateTree *>(ObjectMgr(Registry(), FolderStore(edit)).Find(folder));
    return found && found->GetState() != 4 ? found : nullptr;
}

CompTemplateTree *CompTemplateMgrImpl::GetTemplateFolder(const thiKeyObj &folder, int32_t edit) {
    return GetTemplateTree(folder, edit);
}

// --- Templates

int32_t CompTemplateMgrImpl::MoveCompTemplateToFolder(const kypKeyObj &key, const thiKeyObj &folder) {
    int32_t target = 0;
    if (folder.thikeyi != 0) {
        // A folder marked deleted is still a valid target here.
        const auto *found =
            dynamic_cast<const CompTemplateTree *>(ObjectMgr(Registry(), CompTemplateTree::kEditingStore).Find(folder));
        if (!found)
            return VESKNGERR_THI_NOTFOUND;
        target = found->GetKey().thikeyi;
    }
    ObjectMgr store(Registry(), CompTemplate::kEditingCache);
    ZTObjArr variants;
    int32_t rc = store.Select(CompTemplateSelector(0, 0, key.kypkeyi, 0), variants, 0);
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        auto *variant = dynamic_cast<CompTemplate *>(store.Find(*variants.GetAt(i)));
        if (!variant)
            return VESKNGERR_KYP_NOTFOUND;
        kypData row = variant->GetData();
        if (row.kypthikeyi != target) {
            row.kypthikeyi = target;
            variant->SetData(row);
            variant->State().Change(2);
        }
    }
    return rc;
}

int32_t CompTemplateMgrImpl::DeleteCompTemplate(const kypKeyObj &key) {
    CompTemplate *found = GetCompTemplate(key, 1, 0);
    if (!found)
        return 0;
    found->SetDeleted(1);
    ZTObjArr usages;
    const int32_t rc = SelectImageUsages(Registry(), found->GetKey().kypkeyi, 0, usages);
    MarkImageUsages(Registry(), usages, 1);
    return rc;
}

int32_t CompTemplateMgrImpl::UndeleteCompTemplate(const kypKeyObj &key) {
    CompTemplate *found = GetCompTemplate(key, 1, 1);
    if (!found || found->GetState() != 4)
        return 0;
    found->SetDeleted(0);
    ZTObjArr usages;
    const int32_t rc = SelectImageUsages(Registry(), found->GetKey().kypkeyi, 1, usages);
    MarkImageUsages(Registry(), usages, 0);
    return rc;
}

int32_t CompTemplateMgrImpl::DeleteCompTemplates(const ZTObjArr &keys) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const kypKeyObj *>(keys.GetAt(i)))
            if (CompTemplate *found = GetCompTemplate(*key, 1, 0))
                found->SetDeleted(1);
    return 0;
}

// --- Key lists and name lists

int32_t CompTemplateMgrImpl::GetTemplatesOfFolder(const thiKeyObj &folder, int32_t edit, ZTObjArr &keys,
                                                  int32_t excludeDeleted) {
    return ObjectMgr(Registry(), TemplateStore(edit))
        .Select(TemplatesIn(0, folder.thikeyi, 1, excludeDeleted), keys, 0);
}

int32_t CompTemplateMgrImpl::GetTemplatesOfDocTemplate(const vgbKeyObj &docTemplate, int32_t edit, ZTObjArr &keys,
                                                       int32_t topLevel, int32_t excludeDeleted) {
    return ObjectMgr(Registry(), TemplateStore(edit))
        .Select(TemplatesIn(docTemplate.vgbkeyi, 0, topLevel, excludeDeleted), keys, 0);
}

int32_t CompTemplateMgrImpl::SelectCompTemplates(const ZTSelector2 &selector, ZTObjArr &keys, int32_t edit,
                                                 int32_t sort) {
    return ObjectMgr(Registry(), TemplateStore(edit)).Select(selector, keys, sort);
}

int32_t CompTemplateMgrImpl::GetAssignedTemplates(const ZTSelector2 &selector, ZTObjArr &keys, int32_t edit,
                                                  int32_t sort) {
    keys.Reset(0);
    ZTObjArr assignments;
    int32_t rc =
        ObjectMgr(Registry(), edit ? kAssignmentEditing : kAssignmentReadOnly).Select(selector, assignments, sort);
    ObjectMgr templates(Registry(), TemplateStore(edit));
    for (int32_t i = 0; rc == 0 && i < assignments.GetCount(); ++i) {
        const auto *assignment = dynamic_cast<const tczKeyObj *>(assignments.GetAt(i));
        if (!assignment || assignment->tcztyps != comp_template_mgr_impl::kTemplateAssignment)
            continue;
        // The target in the assignment's variant type, else its generic row.
        const ZTObject *target = templates.Find(kypKeyObj(assignment->tcztobkeyi, assignment->tczvarkeyi));
        if (!target)
            target = templates.Find(kypKeyObj(assignment->tcztobkeyi, 0));
        if (const auto *found = dynamic_cast<const CompTemplate *>(target))
            rc = keys.Add(found->GetKey());
    }
    return rc;
}

int32_t CompTemplateMgrImpl::ListFolderTemplates(const thiKeyObj &folder, int32_t edit, LBObjArr &names,
                                                 int32_t excludeDeleted) {
    return ListNames<CompTemplate>(Registry(), TemplateStore(edit), TemplatesIn(0, folder.thikeyi, 1, excludeDeleted),
                                   names);
}

int32_t CompTemplateMgrImpl::ListFolderTemplateKeys(const thiKeyObj &folder, int32_t edit, LBArray2 &names,
                                                    int32_t excludeDeleted) {
    return ListNames<CompTemplate>(Registry(), TemplateStore(edit), TemplatesIn(0, folder.thikeyi, 1, excludeDeleted),
                                   names);
}

int32_t CompTemplateMgrImpl::ListSelectedTemplates(const ZTSelector2 &selector, int32_t edit, LBObjArr &names) {
    return ListNames<CompTemplate>(Registry(), TemplateStore(edit), selector, names);
}

int32_t CompTemplateMgrImpl::ListDocTemplateTemplates(const vgbKeyObj &docTemplate, int32_t edit, LBObjArr &names,
                                                      int32_t topLevel, int32_t excludeDeleted) {
    return ListNames<CompTemplate>(Registry(), TemplateStore(edit),
                                   TemplatesIn(docTemplate.vgbkeyi, 0, topLevel, excludeDeleted), names);
}

int32_t CompTemplateMgrImpl::ListDocTemplateTemplateKeys(const vgbKeyObj &docTemplate, int32_t edit, LBArray2 &names,
                                                         int32_t topLevel, int32_t excludeDeleted) {
    return ListNames<CompTemplate>(Registry(), TemplateStore(edit),
                                   TemplatesIn(docTemplate.vgbkeyi, 0, topLevel, excludeDeleted), names);
}

int32_t CompTemplateMgrImpl::ListRootFolders(const vgbKeyObj &docTemplate, int32_t edit, LBObjArr &names,
                                             int32_t excludeDeleted) {
    return ListNames<CompTemplateTree>(Registry(), FolderStore(edit), FoldersIn(docTemplate.vgbkeyi, 0, excludeDeleted),
                                       names);
}

int32_t CompTemplateMgrImpl::ListSubfolders(const thiKeyObj &folder, int32_t edit, LBObjArr &names,
                                            int32_t excludeDeleted) {
    return ListNames<CompTemplateTree>(Registry(), FolderStore(edit), FoldersIn(0, folder.thikeyi, excludeDeleted),
                                       names);
}

int32_t CompTemplateMgrImpl::ListRootFolderKeys(const vgbKeyObj &docTemplate, int32_t edit, LBArray2 &names,
                                                int32_t excludeDeleted) {
    return ListNames<CompTemplateTree>(Registry(), FolderStore(edit), FoldersIn(docTemplate.vgbkeyi, 0, excludeDeleted),
                                       names);
}

int32_t CompTemplateMgrImpl::ListSubfolderKeys(const thiKeyObj &folder, int32_t edit, LBArray2 &names,
                                               int32_t excludeDeleted) {
    return ListNames<CompTemplateTree>(Registry(), FolderStore(edit), FoldersIn(0, folder.thikeyi, excludeDeleted),
                                       names);
}

// --- Folders

int32_t CompTemplateMgrImpl::CreateTemplateFolder(const thiData &row) {
    thiKeyObj key;
    int32_t rc = ClientThiMgr(Registry()).InsertReturningKey(row, key);
    if (rc)
        return rc;
    thiData stored(row);
    stored.thikeyi = key.thikeyi;
    return AddToStore(Registry(), CompTemplateTree::kEditingStore, key, new CompTemplateTree(Registry(), stored, 1), 0);
}

int32_t CompTemplateMgrImpl::DeleteTemplateFolder(const thiKeyObj &folder) {
    // Sub-folders first, depth first; the templates in them stay as they are.
    if (CompTemplateTree *found = GetTemplateFolder(folder, 1))
        found->DeleteSubtree();
    return 0;
}

int32_t CompTemplateMgrImpl::MoveTemplateFolder(const thiKeyObj &folder, const thiKeyObj &parent) {
    CompTemplateTree *moved = GetTemplateFolder(folder, 1);
    if (!moved)
        return VESKNGERR_THI_NOTFOUND;
    int32_t target = 0;
    if (parent.thikeyi != 0) {
        const CompTemplateTree *under = GetTemplateFolder(parent, 1);
        if (!under)
            return VESKNGERR_THI_NOTFOUND;
        // Under itself or a sub-folder the parent keys would form a loop, and every walk up the
        // tree (paths, ancestor tests, deleting a subtree) would never reach the top.
        if (IsFolderOrAncestor(moved->GetKey(), under->GetKey()))
            return VESKNGERR_THI_MOVE_INTO_ITSELF;
        target = under->GetKey().thikeyi;
    }
    thiData row = moved->GetData();
    row.thithikeyi = target;
    moved->SetData(row);
    moved->State().Change(2);
    return 0;
}

int32_t CompTemplateMgrImpl::IsFolderOrAncestor(const thiKeyObj &folderA, const thiKeyObj &folderB) {
    if (folderA.thikeyi == folderB.thikeyi)
        return 1;
    // Walked upwards without recursion; a loop in stored parent keys ends the walk with 0.
    std::set<int32_t> seen;
    int32_t current = folderB.thikeyi;
    while (current != 0 && seen.insert(current).second) {
        const CompTemplateTree *found = GetTemplateFolder(thiKeyObj(current), 1);
        if (!found)
            return 0;
        const int32_t parent = found->GetData().thithikeyi;
        if (parent == folderA.thikeyi)
            return 1;
        current = parent;
    }
    return 0;
}

int32_t CompTemplateMgrImpl::GetFolderPath(int32_t edit, const thiKeyObj &folder, ZTObjArr &keys) {
    // The chain from the folder up to the top, then appended top first; nothing is appended when
    // a folder of the chain is missing. A loop in stored parent keys ends the chain where it closes.
    std::vector<const CompTemplateTree *> chain;
    std::set<int32_t> seen;
    int32_t current = folder.thikeyi;
    for (;;) {
        const CompTemplateTree *found = GetTemplateFolder(thiKeyObj(current), edit);
        if (!found)
            return VESKNGERR_THI_NOTFOUND;
        chain.push_back(found);
        seen.insert(found->GetKey().thikeyi);
        current = found->GetData().thithikeyi;
        if (current == 0 || seen.count(current) != 0)
            break;
    }
    int32_t rc = 0;
    for (auto it = chain.rbegin(); rc == 0 && it != chain.rend(); ++it)
        rc = keys.Add((*it)->GetKey());
    return rc;
}

int32_t CompTemplateMgrImpl::GetTemplateFolderPath(int32_t edit, const kypKeyObj &key, ZTObjArr &keys) {
    keys.Reset(0);
    const CompTemplate *found = GetCompTemplate(key, edit, 0);
    if (!found)
        return VESKNGERR_KYP_NOTFOUND;
    int32_t rc = 0;
    if (found->GetData().kypthikeyi != 0)
        rc = GetFolderPath(edit, thiKeyObj(found->GetData().kypthikeyi), keys);
    if (rc == 0)
        rc = keys.Add(found->GetKey());
    return rc;
}

// --- Same-named template of another document template

int32_t CompTemplateMgrImpl::FindSameNamedTemplate(int32_t komkeyi, int32_t vgbkeyi) {
    SQLAccess *access = GetSessionSQLAccess();
    if (!access)
        return 0;
    ZTObjArr rows;
    const int32_t rc = SqlFetchAll(access, kypKeyObj(), ZTString(kSqlSameNamedComponentTemplate),
                                   {SqlBind::Int(1, komkeyi), SqlBind::Int(2, vgbkeyi)}, rows);
    if (rc != 0 || rows.GetCount() == 0)
        return 0;
    // The last row fetched wins when the name is taken more than once.
    return static_cast<const kypKeyObj *>(rows.GetAt(rows.GetCount() - 1))->kypkeyi;
}
