/*
 * Fills the nodes of a layout tree from a document template's folders and layouts, and answers
 * what is selected in it. A controller's SetTemplate hands template and edit flag to the loader
 * and rebuilds the tree. LoadChildren then describes its layout kind in a table of functions and
 * LoadLayoutChildren does the reading for both kinds. The class id of a node's key serves as its
 * kind: it decides what is loaded below the node, which picture it has and how a selection is
 * read. Loader and controller each keep their own template and flag, so these must change through
 * SetTemplate.
 */
#include "modules/raster/palettes/RasterLayoutTrees.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/ohzData.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/HierarchyAssignSelector.h"
#include "ix/window/BmpStore.h"

namespace raster_trees {

using namespace RasterTreeKinds;

// Compares the object number alone, not the assignment type, so the list passed in must already be
// limited to one type. Entries of another class are passed over.
bool HasObject(const ZTObjArr &objects, int32_t key) {
    for (int32_t i = 0; i < objects.GetCount(); ++i)
        if (const auto *assignment = dynamic_cast<const ohzKeyObj *>(objects.GetAt(i)))
            if (assignment->ohzobjkeyi == key)
                return true;
    return false;
}

// Missing and deleted layouts both come back as null, so callers need one test to leave either out
// of the tree.
const RasterElement *LiveElementLayout(RasterMgr &layouts, int32_t key, int32_t edit) {
    const RasterElement *found = layouts.GetRasterElement(rafKeyObj(key), edit);
    return found && found->GetState() != kDeletedState ? found : nullptr;
}

const LRasterPage *LivePageLayout(RasterMgr &layouts, int32_t key, int32_t edit) {
    const LRasterPage *found = layouts.GetRasterPage(rasKeyObj(key), edit);
    return found && found->GetState() != kDeletedState ? found : nullptr;
}

} // namespace raster_trees

ElementLayoutsTreeLoader::ElementLayoutsTreeLoader(DataModelFactory *factory, ZTObjHashTable *nodes)
    : ZTNodeTableLoader(nodes), m_factory(factory) {}

// The folders are sorted before they become nodes, since AddNodes receives them in the order they
// are to be shown. A failed read is returned without adding a node.
int32_t ElementLayoutsTreeLoader::AddRootFolders(int16_t folderType, LBObjArr &children) {
    LBObjArr folders;
    int32_t rc = HierarchyMgr(m_factory).GetType2RootEntries(m_template.vgbkeyi, m_edit, folderType, folders, 1);
    folders.SortByName(1);
    return rc != 0 ? rc : AddNodes(children, folders);
}

// A folder that cannot be found counts as one without children and gives 0, not an error. The same
// holds one level down: a child key that leads to no folder is skipped and the rest still load.
int32_t ElementLayoutsTreeLoader::AddChildFolders(const hirKeyObj &folder, LBObjArr &children) {
    HierarchyMgr hierarchies(m_factory);
    const HierarchyTree *node = hierarchies.FindHierarchy(folder, m_edit);
    if (!node)
        return 0;
    // GetChildren yields keys only, so each child is looked up for its name (hirbezc) before the
    // list can be sorted.
    ZTObjArr keys;
    int32_t rc = node->GetChildren(keys);
    LBObjArr named;
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i)
        if (const auto *key = dynamic_cast<const hirKeyObj *>(keys.GetAt(i)))
            if (const HierarchyTree *child = hierarchies.FindHierarchy(*key, m_edit))
                rc = named.Add(child->GetData().hirbezc, *key);
    named.SortByName(1);
    return rc != 0 ? rc : AddNodes(children, named);
}

// The list is emptied first, so an unknown folder gives 0 with no objects. Only ohzKeyObj entries
// are added, and LoadLayoutChildren relies on that when it casts them.
int32_t ElementLayoutsTreeLoader::FiledObjects(const hirKeyObj &folder, int16_t type, ZTObjArr &objects) {
    objects.Reset(0);
    const HierarchyTree *node = HierarchyMgr(m_factory).FindHierarchy(folder, m_edit);
    if (!node)
        return 0;
    ZTObjArr assignments;
    int32_t rc = node->GetAssignments(assignments);
    for (int32_t i = 0; i < assignments.GetCount() && rc == 0; ++i)
        if (const auto *key = dynamic_cast<const ohzKeyObj *>(assignments.GetAt(i)))
            if (key->ohztyps == type)
                rc = objects.Add(*key);
    return rc;
}

// Reads the assignments of the type once and keeps the keys that appear in none of them, in their
// given order. With layouts 5, 7 and 9 and an assignment for 7, unfiled ends up holding 5 and 9.
int32_t ElementLayoutsTreeLoader::UnfiledObjects(int16_t type, const ZTObjArr &all, ZTObjArr &unfiled) {
    unfiled.Reset(0);
    ZTObjArr assignments;
    int32_t rc = HierarchyMgr(m_factory).SelectAssignments(HierarchyAssignSelector(type), m_edit, assignments);
    for (int32_t i = 0; i < all.GetCount() && rc == 0; ++i) {
        const ZTObject *key = all.GetAt(i);
        const auto *element = dynamic_cast<const rafKeyObj *>(key);
        const auto *page = dynamic_cast<const rasKeyObj *>(key);
        // Both layout kinds pass through here, so the number is taken from whichever key class
        // fits. 0 means neither did, and such a key is dropped, as is one whose own number is 0.
        const int32_t object = element ? element->rafkeyi : (page ? page->raskeyi : 0);
        if (object != 0 && !raster_trees::HasObject(assignments, object))
            rc = unfiled.Add(*key);
    }
    return rc;
}

// Collects in two lists: children receives the finished nodes, folders first, while named gathers
// the layouts until they can be sorted. A node that is neither root nor folder ends with no
// children. Each step runs only while rc is 0, so the first error is the one handed on.
int32_t ElementLayoutsTreeLoader::LoadLayoutChildren(ZTObjGroup &group, const LayoutRows &rows) {
    using namespace RasterTreeKinds;
    const ZTDataSet2 *key = group.GetKey();
    // Without a key or a session factory nothing can be read; the group is left as it is and 0 is
    // returned.
    if (!key || !m_factory)
        return 0;
    RasterMgr layouts(m_factory);
    LBObjArr children;
    LBObjArr named;
    ZTObjArr objects;
    int32_t rc = 0;
    const bool root = key->GetClassId() == kRoot;
    if (root) {
        rc = AddRootFolders(rows.folderType, children);
        ZTObjArr all;
        if (rc == 0)
            rc = rows.selectAll(layouts, m_template, all, m_edit);
        // Layouts at the top level are found by elimination: all of the template's layouts less
        // those that have an assignment.
        if (rc == 0)
            rc = UnfiledObjects(rows.assignment, all, objects);
        for (int32_t i = 0; i < objects.GetCount() && rc == 0; ++i)
            rc = rows.nameUnfiled(layouts, *objects.GetAt(i), m_edit, named);
    } else if (const auto *folder = key->GetClassId() == kFolder ? dynamic_cast<const hirKeyObj *>(key) : nullptr) {
        rc = AddChildFolders(*folder, children);
        if (rc == 0)
            rc = FiledObjects(*folder, rows.assignment, objects);
        // The cast goes unchecked because FiledObjects puts nothing but ohzKeyObj into the list.
        for (int32_t i = 0; i < objects.GetCount() && rc == 0; ++i)
            rc = rows.nameFiled(layouts, static_cast<const ohzKeyObj *>(objects.GetAt(i))->ohzobjkeyi, m_edit, named);
    }
    // Sorted apart from the folders, which are already in children, so that names never mix the
    // two groups.
    named.SortByName(1);
    // The entry with key 0 goes in after the folders and before the layouts. With two folders and
    // three page layouts it is the third of six nodes; with neither folders nor layouts it is left
    // out and the tree stays empty.
    if (rc == 0 && root && rows.noLayoutEntry && (named.GetCount() > 0 || children.GetCount() > 0))
        rc = AddNode(children, GetTextById(kNoPageLayoutText), rasKeyObj(0));
    if (rc == 0)
        rc = AddNodes(children, named);
    // Reached after an error too: rc goes along with whatever was collected.
    return TakeChildren(group, children, rc);
}

int32_t ElementLayoutsTreeLoader::LoadChildren(ZTObjGroup &group) {
    // The lambdas capture nothing, so they convert to the plain function pointers of LayoutRows
    // and the table can be a constant. Both naming functions return 0 for a layout that is gone or
    // deleted; any other value would stop the loading loop.
    static constexpr LayoutRows kRows = {
        RasterTreeKinds::kElementLayoutFolders,
        HierarchyAssignSelector::kElementLayoutAssignment,
        [](RasterMgr &layouts, const vgbKeyObj &docTemplate, ZTObjArr &all, int32_t edit) {
            return layouts.SelectRasterElements(docTemplate, all, edit);
        },
        [](RasterMgr &layouts, const ZTObject &object, int32_t edit, LBObjArr &named) {
            const auto &layout = static_cast<const rafKeyObj &>(object);
            const RasterElement *found = raster_trees::LiveElementLayout(layouts, layout.rafkeyi, edit);
            return found ? named.Add(found->GetData().rafbezc, layout) : 0;
        },
        [](RasterMgr &layouts, int32_t object, int32_t edit, LBObjArr &named) {
            const RasterElement *found = raster_trees::LiveElementLayout(layouts, object, edit);
            return found ? named.Add(found->GetData().rafbezc, rafKeyObj(object)) : 0;
        },
        false,
    };
    return LoadLayoutChildren(group, kRows);
}

// Answers without loading any child nodes. The root gives 1 unread, even for a template that turns
// out to be empty; a layout gives 0 because its key is not a folder's.
int32_t ElementLayoutsTreeLoader::HasChildren(ZTObjGroup &group) {
    using namespace RasterTreeKinds;
    const ZTDataSet2 *key = group.GetKey();
    if (!key)
        return 0;
    if (key->GetClassId() == kRoot)
        return 1;
    const auto *folder = key->GetClassId() == kFolder ? dynamic_cast<const hirKeyObj *>(key) : nullptr;
    if (!folder || !m_factory)
        return 0;
    HierarchyMgr hierarchies(m_factory);
    const HierarchyTree *node = hierarchies.FindHierarchy(*folder, m_edit);
    if (!node)
        return 0;
    return hierarchies.HasChildren(*folder, m_edit) != 0 || node->CountAssignments() != 0 ? 1 : 0;
}

// Type 1 with the title "Letter" gives "<R>, Letter"; type 7 gives "Letter". The nodes are sorted
// by this label, not by the bare title, so the prefix decides the order before the title does.
ZTWString RasterPagesTreeLoader::Label(const rasData &row) {
    const char16_t *prefix = nullptr;
    switch (row.rastyps) {
    case 0:
        prefix = u"<L>, ";
        break;
    case 1:
        prefix = u"<R>, ";
        break;
    case 2:
        prefix = u"<D>, ";
        break;
    case 3:
        prefix = u"<A>, ";
        break;
    default:
        return row.rasbezc;
    }
    ZTWString label(prefix);
    label += row.rasbezc;
    return label;
}

// The cast to rasKeyObj in the unfiled function holds because the keys come from
// SelectPagesOfTemplate, so the entries of this table must stay matched to one layout kind.
int32_t RasterPagesTreeLoader::LoadChildren(ZTObjGroup &group) {
    static constexpr LayoutRows kRows = {
        RasterTreeKinds::kPageLayoutFolders,
        HierarchyAssignSelector::kPageLayoutAssignment,
        [](RasterMgr &layouts, const vgbKeyObj &docTemplate, ZTObjArr &all, int32_t edit) {
            return layouts.SelectPagesOfTemplate(docTemplate, all, edit);
        },
        [](RasterMgr &layouts, const ZTObject &object, int32_t edit, LBObjArr &named) {
            const auto &layout = static_cast<const rasKeyObj &>(object);
            const LRasterPage *found = layouts.GetRasterPage(layout, edit);
            return found ? named.Add(Label(found->GetData()), layout) : 0;
        },
        [](RasterMgr &layouts, int32_t object, int32_t edit, LBObjArr &named) {
            const LRasterPage *found = raster_trees::LivePageLayout(layouts, object, edit);
            return found ? named.Add(Label(found->GetData()), rasKeyObj(object)) : 0;
        },
        true,
    };
    return LoadLayoutChildren(group, kRows);
}

// --- controllers

ElementLayoutsTreeCtrlData::ElementLayoutsTreeCtrlData(DataModelFactory *factory, ZTObjHashTable *nodes,
                                                       ElementLayoutsTreeLoader *loader)
    : ZTObjTreeCtrl(nodes, loader), m_factory(factory), m_loader(loader) {}

// Only the member m_pictures has something to give back here; this class itself deletes neither
// the loader nor the factory.
ElementLayoutsTreeCtrlData::~ElementLayoutsTreeCtrlData() = default;

// Ties each node kind to its picture. The first failure is returned and the later kind is then not
// registered.
int32_t ElementLayoutsTreeCtrlData::RegisterIcons() {
    using namespace RasterTreeKinds;
    if (const int32_t rc = AddNodeIcon(kFolder, kFolderPicture))
        return rc;
    return AddNodeIcon(kElementLayout, kElementLayoutPicture);
}

// Replaces the base version instead of extending it, so the folder picture has to be registered
// here again.
int32_t RasterPagesTreeCtrlData::RegisterIcons() {
    using namespace RasterTreeKinds;
    if (const int32_t rc = AddNodeIcon(kFolder, kFolderPicture))
        return rc;
    return AddNodeIcon(kPageLayout, kPageLayoutPicture);
}

const ZTBitMapRef *ElementLayoutsTreeCtrlData::LoadIcon(int32_t resourceNumber) {
    return m_pictures.Get(resourceNumber);
}

int32_t ElementLayoutsTreeCtrlData::SetTemplate(const vgbKeyObj &key, int32_t edit, int32_t force) {
    if (key.vgbkeyi == m_template.vgbkeyi && edit == m_edit && !force)
        return 0;
    // The loader must learn the new template before Rebuild, which would otherwise read the
    // children of the previous one.
    if (m_loader)
        m_loader->SetTemplate(key, edit);
    m_template = key;
    m_edit = edit;
    const int32_t rc = Rebuild(0, 1);
    // Forgetting the template keeps the early return above from taking a failed tree for a shown
    // one. If template 12 fails, m_template becomes 0, and the next call for 12 differs from it
    // and rebuilds without force.
    if (rc != 0) {
        m_template = vgbKeyObj(0);
        m_edit = 0;
    }
    return rc;
}

namespace raster_tree_keys {

// The key when it is of the node kind and of the key class, else null.
template <class Key> const Key *OfKind(const ZTDataSet2 *key, int32_t kind) {
    // Accepts a null key, so the result of a selection query can be passed in directly. Kind and
    // class must both fit.
    return key && key->GetClassId() == kind ? dynamic_cast<const Key *>(key) : nullptr;
}

} // namespace raster_tree_keys

using raster_tree_keys::OfKind;

// The key is reset first, so it never keeps an older value when the answer is false. Test the
// result and not the key: the "no page layout" entry gives true with key 0.
template <class Key> bool ElementLayoutsTreeCtrlData::SelectedLayout(int32_t kind, Key &key) {
    key = Key(0);
    const Key *layout = OfKind<Key>(SingleSelectedKey(), kind);
    if (!layout)
        return false;
    key = *layout;
    return true;
}

// True means a layout or a folder is selected. A selected folder leaves key at 0, a layout at the
// top level leaves folder at (0, 0), and a filed layout fills both.
template <class Key>
bool ElementLayoutsTreeCtrlData::SelectedLayoutAndFolder(int32_t kind, hirKeyObj &folder, Key &key) {
    folder = hirKeyObj(0, 0);
    key = Key(0);
    int32_t item = -1;
    const ZTDataSet2 *looked = SingleSelectedKey(&item);
    if (!looked)
        return false;
    bool taken = false;
    if (const Key *layout = OfKind<Key>(looked, kind)) {
        key = *layout;
        taken = true;
        // From here on looked is the parent's key, so the folder test below serves a selected
        // folder and the folder around a selected layout alike.
        looked = GetItemKey(GetTree()->GetParent(item));
    }
    if (const hirKeyObj *found = OfKind<hirKeyObj>(looked, RasterTreeKinds::kFolder)) {
        folder = *found;
        return true;
    }
    // A layout whose parent is no folder still counts as found; a selected root does not.
    return taken;
}

bool ElementLayoutsTreeCtrlData::GetSelectedElementLayout(rafKeyObj &key) {
    return SelectedLayout(RasterTreeKinds::kElementLayout, key);
}

bool ElementLayoutsTreeCtrlData::GetSelectedElementLayoutAndFolder(hirKeyObj &folder, rafKeyObj &key) {
    return SelectedLayoutAndFolder(RasterTreeKinds::kElementLayout, folder, key);
}

bool ElementLayoutsTreeCtrlData::GetSelectedFolder(hirKeyObj &folder) {
    folder = hirKeyObj(0, 0);
    const hirKeyObj *found = OfKind<hirKeyObj>(SingleSelectedKey(), RasterTreeKinds::kFolder);
    if (!found)
        return false;
    folder = *found;
    return true;
}

// An item of -1 stands for no item and gives false, as does a controller that has no tree yet. The
// folder is then (0, 0).
bool ElementLayoutsTreeCtrlData::GetFolderOfItem(int32_t item, hirKeyObj &folder) {
    folder = hirKeyObj(0, 0);
    if (!GetTree() || item == -1)
        return false;
    const hirKeyObj *found = OfKind<hirKeyObj>(GetItemKey(item), RasterTreeKinds::kFolder);
    if (!found)
        return false;
    folder = *found;
    return true;
}

// Takes the result of the path lookup as rc, so that both layout kinds share what follows from it.
// Any error other than "not found" selects nothing.
bool ElementLayoutsTreeCtrlData::SelectByPath(int32_t rc, const ZTObjArr &path, const ZTDataSet2 &key) {
    if (rc == 0) {
        // The manager ends the folder path with the object's number; the tree keys the layout.
        ZTObjArr keys;
        // The last path entry is left out and the layout's key takes its place: folders 3 and 8
        // with object 51 become 3, 8 and the key of layout 51. Writing i + 1 also copes with an
        // empty path, which adds no folder.
        for (int32_t i = 0; i + 1 < path.GetCount(); ++i)
            if (keys.Add(*path.GetAt(i)) != 0)
                return false;
        return keys.Add(key) == 0 && SelectPath(keys, nullptr) == 1;
    }
    // "Not found" is the ordinary answer for a layout filed in no folder, so its key is looked for
    // alone, without a path.
    if (rc == VESKNGERR_OHZ_NOTFOUND) {
        ZTObjArr keys;
        return keys.Add(key) == 0 && SelectKeys(keys) == 1;
    }
    return false;
}

bool ElementLayoutsTreeCtrlData::SelectElementLayout(const rafKeyObj &key) {
    ZTObjArr path;
    // The lookup uses the template and flag last set by SetTemplate, so the tree has to show the
    // layout's template first. Without a factory there is no lookup and -1 is passed on as its
    // failure.
    const int32_t rc =
        m_factory ? HierarchyMgr(m_factory).GetObjectPathOfType4(m_edit, m_template.vgbkeyi, key.rafkeyi, path) : -1;
    return SelectByPath(rc, path, key);
}

bool RasterPagesTreeCtrlData::GetSelectedPageLayout(rasKeyObj &key) {
    return SelectedLayout(RasterTreeKinds::kPageLayout, key);
}

bool RasterPagesTreeCtrlData::GetSelectedPageLayoutAndFolder(hirKeyObj &folder, rasKeyObj &key) {
    return SelectedLayoutAndFolder(RasterTreeKinds::kPageLayout, folder, key);
}

// Differs from SelectElementLayout only in the manager call, which looks up the path for page
// layouts; object numbers of the two kinds must not be exchanged between them.
bool RasterPagesTreeCtrlData::SelectPageLayout(const rasKeyObj &key) {
    ZTObjArr path;
    const int32_t rc =
        m_factory ? HierarchyMgr(m_factory).GetObjectPathOfType10(m_edit, m_template.vgbkeyi, key.raskeyi, path) : -1;
    return SelectByPath(rc, path, key);
}
