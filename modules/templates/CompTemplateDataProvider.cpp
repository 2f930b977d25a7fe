/*
 * Keeps the tree, the thumbnail strip and the context module in step with one stored context.
 * ApplyContext saves the selection, stores the context, rebuilds the tree, reloads the strip and
 * selects again, in that order. Selections travel as keys, never as item numbers, because a
 * rebuild makes new items. SelectTemplates turns keys into tree paths, and GetTreeSelection turns
 * selected nodes back into keys. The loader, the factory and the strip may each be absent, and the
 * methods that use the loader or the strip check for that.
 */
#include "modules/templates/CompTemplateDataProvider.h"

#include "app/contracts/IModContext.h"
#include "app/contracts/IModLogo.h"
#include "app/core/ModLogoPtr.h"
#include "app/core/ModContextPtr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTImageList.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/LBObjArr.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/thnData.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "modules/templates/CompTemplateImageListData.h"
#include "datamodel/kypData.h"
#include "datamodel/thiData.h"
#include "managers/objects/CompTemplate.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/CompTemplateKinds.h"
#include "modules/templates/CompTemplateTreeLoader.h"
#include "modules/templates/KypTreeKeyObj.h"

#include <new>
#include <vector>

namespace comp_template_data_provider {

// A component template's thumbnail (thn type).
constexpr int16_t kThumbnailType = 4;

// The class ids are compared first, so that IsEqual is asked only between keys of the same class.
bool Holds(const ZTObjArr &list, const ZTObject &key) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (list.GetAt(i) && list.GetAt(i)->GetClassId() == key.GetClassId() && list.GetAt(i)->IsEqual(key))
            return true;
    return false;
}

// The same keys, in any order.
bool SameKeys(const ZTObjArr &a, const ZTObjArr &b) {
    // With equal counts, searching in one direction is enough as long as the first list holds no
    // key twice.
    if (a.GetCount() != b.GetCount())
        return false;
    for (int32_t i = 0; i < a.GetCount(); ++i)
        if (!a.GetAt(i) || !Holds(b, *a.GetAt(i)))
            return false;
    return true;
}

// 9002 and 9004 to 9009 pass. 9003 lies between them but is only a filter value, so no node counts
// as a template through it.
bool IsTemplateKind(int32_t kind) {
    return kind == comptemplatekinds::kLayoutObject || (kind >= comptemplatekinds::kCopyText &&
                                                         kind <= comptemplatekinds::kTable);
}

} // namespace comp_template_data_provider

using namespace comp_template_data_provider;

// The loader goes to the base class and is also kept under its own type, because SetContext,
// SetFactory and VisibleKind are called on it here.
CompTemplateDataProvider::CompTemplateDataProvider(DataModelFactory *factory, ZTObjHashTable *nodes,
                                                   CompTemplateTreeLoader *loader)
    : ZTObjTreeCtrl(nodes, loader), m_factory(factory), m_treeLoader(loader) {}

void CompTemplateDataProvider::SetFactory(DataModelFactory *factory) {
    m_factory = factory;
    if (m_treeLoader)
        m_treeLoader->SetFactory(factory);
}

// Defined here because the unique_ptr needs the complete strip class to delete it, and the header
// only declares that class.
CompTemplateDataProvider::~CompTemplateDataProvider() = default;

// Stores the context without rebuilding the tree; ApplyContext is the call that also rebuilds and
// restores the selection.
int32_t CompTemplateDataProvider::SetContext(const CompTemplateContext &context, int32_t reload) {
    if (m_treeLoader)
        m_treeLoader->SetContext(context);
    m_context.Assign(context);
    return reload ? LoadThumbnails() : 0;
}

int32_t CompTemplateDataProvider::CreateThumbnailData() {
    // The old strip goes before the new one is made, so after a failed allocation m_strip is null
    // and the other methods treat the strip as absent.
    m_strip.reset();
    m_context.Reset();
    m_strip.reset(new (std::nothrow) CompTemplateImageListData);
    return m_strip ? 0 : ZTErr::ALLOCERR;
}

void CompTemplateDataProvider::SetThumbnailSize(int16_t size) {
    if (m_strip)
        m_strip->SetThumbnailSize(size);
}

void CompTemplateDataProvider::GetThumbnailSelection(ZTObjArr &keys) {
    keys.Reset(0);
    if (m_strip)
        m_strip->GetSelectedKeys(keys);
}

int32_t CompTemplateDataProvider::LoadThumbnails() {
    if (!m_strip || !m_factory || m_context.vgbKey.vgbkeyi == 0)
        return 0;
    ClientCompTemplateMgr manager(m_factory);
    const int32_t edit = m_context.editMode;
    LBObjArr listed;
    // A context with a group lists that group's templates; without one the templates of the whole
    // template document are listed.
    int32_t rc = m_context.thiKey.thikeyi != 0 ? manager.ListFolderTemplates(m_context.thiKey, edit, listed, 1)
                                                : manager.ListDocTemplateTemplates(m_context.vgbKey, edit, listed, 1, 1);
    listed.SortByName(1);
    // The three lists grow together: entry i of names, keys and thumbnails belongs to the same
    // template, and the bitmaps are later filled by that index too.
    std::vector<ZTWString> names;
    ZTObjArr keys;
    ZTObjArr thumbnails;
    for (int32_t i = 0; rc == 0 && i < listed.GetCount(); ++i) {
        const auto *key = dynamic_cast<const kypKeyObj *>(listed.GetDataSet(i));
        const CompTemplate *found = key ? manager.GetCompTemplate(*key, edit, 0) : nullptr;
        if (!found || !IsCompTemplateShown(found->GetData(), m_context, true))
            continue;
        // A template of the current variant type carries that variant type's name, as in the tree.
        ZTWString name = listed.GetName(i);
        // The suffix is added after the sort, so the order follows the plain names.
        const int32_t variant = found->GetData().kypkvtkeyi;
        if (variant != 0 && variant == m_context.kvtKey.kvtkeyi)
            if (ModLogoPtr logos; logos)
                name += logos->GetVariantTypeSuffix(variant);
        names.push_back(name);
        rc = keys.Add(*key);
        if (rc == 0)
            rc = thumbnails.Add(thnKeyObj(key->kypkeyi, kThumbnailType, key->kypkvtkeyi));
    }
    ThumbnailMgr store(m_factory);
    if (rc == 0 && thumbnails.GetCount() > 0)
        rc = store.LoadThumbnails(thumbnails, 0);
    // One slot per name, so a template without a thumbnail keeps an empty bitmap in its place and
    // the later entries do not shift.
    std::vector<ZTBitMapRef> bitmaps(names.size());
    // A template without a stored thumbnail shows its name alone.
    for (int32_t i = 0; rc == 0 && i < thumbnails.GetCount(); ++i)
        if (rc = store.GetThumbnailBitmap(*static_cast<const thnKeyObj *>(thumbnails.GetAt(i)), 0, bitmaps[size_t(i)], 0);
            rc == VESKNGERR_THN_NOT_IN_DB)
            rc = 0;
    // Reached by a failure in any step above, listing included. The bitmaps fetched so far were
    // not handed to the strip, so they are let go here.
    if (rc != 0) {
        for (ZTBitMapRef &bitmap : bitmaps) {
            bitmap.Release();
            bitmap.Detach();
        }
        m_strip->Empty();
        if (ZTImageList *view = m_strip->GetView())
            view->Refresh();
        return rc;
    }
    return m_strip->SetEntries(names, keys, bitmaps);
}

int32_t CompTemplateDataProvider::ApplyContext(const CompTemplateContext &context, int32_t force) {
    if (!force && !context.IsDifferent(m_context))
        return 0;
    if (m_treeLoader)
        m_treeLoader->SetContext(context);
    ZTObjArr templates;
    ZTObjArr groups;
    // Has to be worked out before m_context takes the new value; afterwards both sides would be
    // equal and the selection would be kept across documents.
    const bool keep = context.vgbKey.vgbkeyi == m_context.vgbKey.vgbkeyi;
    if (keep)
        ZTDiscard(GetTreeSelection(&templates, &groups, nullptr, nullptr), "an empty selection keeps nothing");
    m_context.Assign(context);
    if (ZTTreeLB2 *tree = GetTree())
        tree->DeselectAll();
    // After a failure the context is reset, so the next ApplyContext compares with an empty
    // context and does not take the failed one as already shown.
    if (const int32_t rc = Rebuild(0, 1)) {
        m_context.Reset();
        return rc;
    }
    // A thumbnail error is held back until the selection has been restored, since the tree itself
    // was rebuilt successfully.
    const int32_t loaded = LoadThumbnails();
    // A template selected as variant type 3 is looked for as variant type 5 when the new context
    // has 5. A key with variant type 0 belongs to no variant type and stays as it is.
    if (keep && (templates.GetCount() > 0 || groups.GetCount() > 0)) {
        for (int32_t i = 0; i < templates.GetCount(); ++i)
            if (auto *key = dynamic_cast<kypKeyObj *>(templates.GetAt(i)); key && key->kypkvtkeyi != 0)
                key->kypkvtkeyi = m_context.kvtKey.kvtkeyi;
        ZTDiscard(SelectTemplates(templates, groups), "what the new context does not show stays unselected");
    }
    return loaded;
}

// Each selected node adds to its key list and its parent list in the same pass, so equal indexes
// belong together as long as no Add fails. Nodes without a key, or of a kind that is neither
// template nor group, are passed over and do not count as a selection.
int32_t CompTemplateDataProvider::GetTreeSelection(ZTObjArr *templates, ZTObjArr *groups, ZTObjArr *templateParents,
                                                   ZTObjArr *groupParents) {
    for (ZTObjArr *list : {templates, groups, templateParents, groupParents})
        if (list)
            list->Reset(0);
    ZTTreeLB2 *tree = GetTree();
    if (!tree)
        return 0;
    int32_t any = 0;
    for (int32_t i = 0; i < tree->GetSelectedNodeCount(); ++i) {
        const int32_t item = tree->GetSelectedNode(i);
        const ZTDataSet2 *key = GetItemKey(item);
        if (!key)
            continue;
        thiKeyObj parent;
        ZTDiscard(GetGroupKeyAt(tree->GetParent(item), parent), "the top level has a cleared parent");
        if (const auto *node = dynamic_cast<const KypTreeKeyObj *>(key); node && IsTemplateKind(node->GetKind())) {
            any = 1;
            if (templates)
                ZTDiscard(templates->Add(node->GetKey()), "a short list answers what it holds");
            if (templateParents)
                ZTDiscard(templateParents->Add(parent), "a short list answers what it holds");
        } else if (const auto *group = dynamic_cast<const thiKeyObj *>(key)) {
            any = 1;
            if (groups)
                ZTDiscard(groups->Add(*group), "a short list answers what it holds");
            if (groupParents)
                ZTDiscard(groupParents->Add(parent), "a short list answers what it holds");
        }
    }
    return any;
}

int32_t CompTemplateDataProvider::GetGroupKeyAt(int32_t item, thiKeyObj &out) {
    // Cleared first, so callers that ignore the result still get key 0 for a non-group, which
    // GetTreeSelection relies on for top-level nodes.
    out.thikeyi = 0;
    const auto *group = dynamic_cast<const thiKeyObj *>(GetItemKey(item));
    if (!group)
        return 0;
    out.thikeyi = group->thikeyi;
    return 1;
}

void CompTemplateDataProvider::GetExpandedGroups(ZTKeyArr &keys) {
    keys.FreeBlock();
    ZTObjArr expanded;
    ZTDiscard(GetExpandedKeys(expanded), "the count is the list's");
    for (int32_t i = 0; i < expanded.GetCount(); ++i)
        if (const auto *group = dynamic_cast<const thiKeyObj *>(expanded.GetAt(i)))
            ZTDiscard(keys.AddUnique(group->thikeyi), "a short list answers what it holds");
}

// A listed group below an unlisted one is not reached: if only B inside A is listed, A stays as it
// is and B is not visited.
void CompTemplateDataProvider::ExpandBelow(int32_t item, const ZTKeyArr &keys) {
    ZTTreeLB2 *tree = GetTree();
    for (int32_t i = 0; tree && i < tree->GetChildCount(item); ++i) {
        const int32_t child = tree->GetChild(item, i);
        const auto *group = dynamic_cast<const thiKeyObj *>(GetItemKey(child));
        if (!group || keys.Find(group->thikeyi) < 0)
            continue;
        // The child is opened before the descent, so the recursion counts the children it has once
        // expanded.
        if (!tree->IsExpanded(child))
            tree->ExpandNode(child);
        ExpandBelow(child, keys);
    }
}

void CompTemplateDataProvider::SetExpandedGroups(const ZTKeyArr &keys) {
    // Item 0 is where the walk starts, so its children are the first groups tried.
    ExpandBelow(0, keys);
}

// The loader decides the kind, so the key built here matches the visibility rules of the tree.
// Add's error code is turned round: its 0 for success becomes 1.
int32_t CompTemplateDataProvider::AppendTemplateNode(const kypKeyObj &key, ZTObjArr &path) {
    const CompTemplate *found = ClientCompTemplateMgr(m_factory).GetCompTemplate(key, m_context.editMode, 0);
    const int32_t kind = found && m_treeLoader ? m_treeLoader->VisibleKind(found->GetData()) : 0;
    if (kind == 0)
        return 0;
    return path.Add(KypTreeKeyObj(key, kind)) == 0 ? 1 : 0;
}

int32_t CompTemplateDataProvider::SelectTemplates(const ZTObjArr &templates, const ZTObjArr &groups) {
    ClientCompTemplateMgr manager(m_factory);
    ZTObjArr wanted;
    int32_t revealed = 0;
    // One index runs over both lists, groups first: with two groups and three templates, i = 2 is
    // templates entry 0.
    for (int32_t i = 0; i < groups.GetCount() + templates.GetCount(); ++i) {
        const bool isGroup = i < groups.GetCount();
        const ZTObject *entry = isGroup ? groups.GetAt(i) : templates.GetAt(i - groups.GetCount());
        ZTObjArr path;
        bool complete = false;
        if (const auto *group = isGroup ? dynamic_cast<const thiKeyObj *>(entry) : nullptr) {
            complete = manager.GetFolderPath(m_context.editMode, *group, path) == 0 && path.GetCount() > 0;
        } else if (const auto *key = dynamic_cast<const kypKeyObj *>(entry)) {
            // The manager's path ends in the template's own key, which the tree keys by kind.
            if (manager.GetTemplateFolderPath(m_context.editMode, *key, path) == 0 && path.GetCount() > 0) {
                // The plain key at the end is replaced by a KypTreeKeyObj, which carries the kind;
                // a path still ending in the plain key would not name a tree node.
                path.DeleteAt(path.GetCount() - 1);
                complete = AppendTemplateNode(*key, path) != 0;
            }
        }
        if (!complete)
            continue;
        if (SelectPath(path, nullptr)) {
            revealed = 1;
            ZTDiscard(wanted.Add(*path.GetAt(path.GetCount() - 1)), "a short list answers what it holds");
        }
    }
    // SelectPath is called for one path at a time; the keys found are gathered and selected
    // together at the end, so the final selection covers all of them.
    ZTDiscard(SelectKeys(wanted), "an empty list selects nothing");
    // Read back from the tree, so that the strip and the context module get what is really
    // selected and not what was asked for.
    ZTObjArr selected;
    ZTDiscard(GetTreeSelection(&selected, nullptr, nullptr, nullptr), "the selection may be empty");
    if (m_strip)
        m_strip->SelectKeys(selected);
    // Only templates are compared; a group that could not be selected is not reported.
    if (!SameKeys(selected, templates))
        if (ModContextPtr context; context)
            context->SetCompTemplates(selected);
    return revealed;
}
