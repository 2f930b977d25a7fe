/*
 * Builds a file-system tree one level at a time, as nodes are expanded. LoadChildren sends the
 * root to LoadDrives and other nodes to LoadFolder; both create nodes through AddNode, which
 * numbers them, registers a group in the object table and records folder and file paths by id for
 * GetNodePath. Children are gathered in a local list and handed to the group only after every step
 * has succeeded. ReleaseGroup takes registered groups out of the table again, from the bottom up.
 * Loading the drives restarts the ids, so an id has a meaning only until the next drive load.
 */
#include "base/io/file/ZTFileTreeLoader.h"

#include "base/core/container/ZTObjHashTable.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/LBObjArr.h"
#include "base/io/file/ZTDirFileNameScaner.h"
#include "base/io/file/ZTFileScaner.h"
#include "base/io/file/ZTMediaFileType.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/FileSystem.h"

#include <new>

namespace zt_file_tree_loader {

constexpr int32_t kInternalPathType = 0;
// Folders and plain files, read-only folders included, nothing hidden.
constexpr int32_t kScanFlags = ZTFileScaner::SCAN_FILES | ZTFileScaner::SCAN_READONLY | ZTFileScaner::SCAN_FOLDERS;

const ZTNodeDataSet *NodeOf(const ZTObjGroup &group) {
    return dynamic_cast<const ZTNodeDataSet *>(group.GetKey());
}

// The drive's root between the first "(" and the following ")" of its display text.
ZTWString DriveRoot(const ZTWString &display) {
    const int32_t open = display.FindChar(u'(');
    if (open < 0)
        return display;
    const int32_t close = display.FindChar(u')', open + 1);
    // For "Data (D:\)" the brackets are at 5 and 9, so three units from position 6 are taken,
    // giving "D:\".
    return display.Mid(open + 1, close < 0 ? -1 : close - open - 1);
}

} // namespace zt_file_tree_loader

ZTFileTreeLoader::ZTFileTreeLoader(ZTObjHashTable *objects) : m_objects(objects) {}

ZTFileTreeLoader::~ZTFileTreeLoader() {
    // The table is emptied although it is not owned, so it must outlive the loader.
    if (m_objects)
        m_objects->Clear();
}

int32_t ZTFileTreeLoader::AddNode(LBObjArr &children, const ZTWString &name, const ZTWString &keyText, int32_t kind) {
    ZTNodeDataSet node(m_counter + 1, keyText, kind);
    // The id is used up even when a later step fails, so no number is given out twice until the
    // drives are loaded again.
    ++m_counter;
    if (m_objects) {
        auto *group = new (std::nothrow) ZTObjGroup(node);
        // A group without a key counts as a failed allocation too; deleting a null pointer does
        // nothing, so one branch serves both cases.
        if (!group || !group->GetKey()) {
            delete group;
            return ZTErr::ALLOCERR;
        }
        const int32_t rc = m_objects->Add(node, group);
        // After a successful Add the table holds the pointer; otherwise the group is still this
        // method's to delete.
        if (rc != 0) {
            delete group;
            // The same node loaded again (same id, text and kind) keeps the group it has.
            if (rc != ZTErr::HSH_DUPKEY)
                return rc;
        }
    }
    if (kind == KIND_FOLDER || kind == KIND_FILE)
        if (const int32_t rc = m_paths.Add(keyText, node.nNodekey))
            return rc;
    return children.Add(name, node);
}

int32_t ZTFileTreeLoader::LoadDrives(ZTObjGroup &group) {
    // Paths and counter are reset together: the new nodes take ids from 1 again, and old entries
    // would answer for them.
    m_paths.Clear();
    m_counter = 0;
    const uint32_t mask = psys::LogicalDriveMask();
    LBObjArr children;
    int32_t rc = 0;
    // Bit 0 of the mask stands for A, so a mask of 12 (bits 2 and 3) lists C and D. The loop
    // starts at B, so A is never listed.
    for (char16_t letter = u'B'; letter <= u'Z' && rc == 0; ++letter) {
        if (!(mask & (1u << (letter - u'A'))))
            continue;
        const char16_t rootUnits[] = {letter, u':', u'\\', 0};
        const ZTWString root(rootUnits);
        ZTWString display(u"(");
        display += root;
        display += u")";
        if (letter >= u'C') {
            ZTWString name =
                ZTWPath(root, ZTWPath::PLATFORM_PATH_TYPE).GetPathText(zt_file_tree_loader::kInternalPathType);
            // Only text longer than a bare root such as "C:\" is put in front of the bracketed
            // root: "\Data\" becomes "Data (C:\)".
            if (name.GetLength() > 3) {
                name.TrimLeft(u'\\');
                name.TrimRight(u'\\');
                name += u" ";
                name += display;
                display = name;
            }
        }
        // The display text is also the key text, which is why LoadFolder must cut the root back
        // out of it with DriveRoot.
        rc = AddNode(children, display, display, KIND_DRIVE);
    }
    if (rc != 0) {
        group.Clear();
        return rc;
    }
    return group.AdoptChildren(children);
}

int32_t ZTFileTreeLoader::LoadFolder(ZTObjGroup &group) {
    // A group that already has children is left as it is, so no disk access happens and no new ids
    // are given out.
    if (group.GetChildren().GetCount() > 0)
        return 0;
    const ZTNodeDataSet *node = zt_file_tree_loader::NodeOf(group);
    if (!node)
        return 0;
    // The framework loads into a fresh group; the tree's group keeps what was loaded before.
    if (m_objects)
        if (auto *stored = static_cast<ZTObjGroup *>(m_objects->Find(*node));
            stored && stored != &group && stored->GetChildren().GetCount() > 0)
            return group.CopyChildren(stored->GetChildren());

    const ZTWString folderText =
        node->GetClassId() == KIND_DRIVE ? zt_file_tree_loader::DriveRoot(node->aName) : node->aName;
    const ZTWPath folder(folderText, ZTWPath::PLATFORM_PATH_TYPE);
    if (const int32_t rc = folder.GetError())
        return rc;
    ZTWStrArr folders, files;
    ZTDirFileNameScaner scaner(folders, files, 1);
    if (const int32_t rc = scaner.Scan(folder, zt_file_tree_loader::kScanFlags))
        return rc;

    LBObjArr children;
    int32_t rc = 0;
    // The two arrays are sorted separately; pass 0 adds the folders and pass 1 the files, which
    // keeps all folders in front.
    for (int32_t pass = 0; pass < 2 && rc == 0; ++pass) {
        const ZTWStrArr &names = pass == 0 ? folders : files;
        for (int32_t i = 0; i < names.GetCount() && rc == 0; ++i) {
            ZTWPath child(folder);
            child.InsertPart(names.GetAt(i), INT32_MAX);
            // Only files are tested for their type, and an unrecognised one is left out before it
            // can use up an id.
            if (pass == 1 && ZTMediaFileType(child) < 0)
                continue;
            rc = AddNode(children, child.GetName(), child.GetPathText(ZTWPath::PLATFORM_PATH_TYPE),
                         pass == 0 ? KIND_FOLDER : KIND_FILE);
        }
    }
    if (rc != 0)
        return rc;
    return group.AdoptChildren(children);
}

int32_t ZTFileTreeLoader::LoadChildren(ZTObjGroup &group) {
    const int32_t rc = group.GetClassId() == KIND_ROOT ? LoadDrives(group) : LoadFolder(group);
    if (rc != 0)
        group.Clear();
    return rc;
}

int32_t ZTFileTreeLoader::ReleaseGroup(ZTObjGroup &group) {
    // The walk uses a list of its own, so it does not depend on the group's list while groups
    // leave the table.
    LBObjArr copy;
    if (const int32_t rc = copy.AdoptFrom(group.GetChildren()))
        return rc;
    int32_t rc = 0;
    for (int32_t i = 0; i < copy.GetCount() && rc == 0; ++i) {
        const ZTDataSet2 *key = copy.GetDataSet(i);
        if (!key || !m_objects)
            continue;
        if (auto *child = static_cast<ZTObjGroup *>(m_objects->Find(*key))) {
            // Descendants go first, because they are found through the child's group, which Find
            // no longer returns after Remove. The child is removed even when the recursion failed;
            // the error then ends the loop.
            rc = ReleaseGroup(*child);
            m_objects->Remove(*key);
        }
    }
    copy.DeleteAll();
    group.Clear();
    return rc;
}

// Answers without listing the folder, so a node reported as having children can still turn out
// empty when it is loaded.
int32_t ZTFileTreeLoader::HasChildren(ZTObjGroup &group) {
    if (group.GetClassId() == KIND_ROOT)
        return 1;
    const ZTNodeDataSet *node = zt_file_tree_loader::NodeOf(group);
    if (!node)
        return 0;
    if (node->GetClassId() == KIND_DRIVE)
        return 1;
    ZTWPath path(node->aName, ZTWPath::PLATFORM_PATH_TYPE);
    if (path.GetError() != 0)
        return 0;
    return path.GetKind() == ZTWPath::KIND_FOLDER || path.GetPartCount() <= 2 ? 1 : 0;
}

int32_t ZTFileTreeLoader::GetNodePath(int32_t nodeId, ZTWString &path) const {
    // Drive ids are not found here, since AddNode records only folders and files. An unknown id
    // overwrites the caller's string instead of leaving its old text.
    const int32_t i = m_paths.FindKey(nodeId);
    path = i >= 0 ? *m_paths.GetTextAt(i) : ZTWString();
    return path.IsEmpty() ? 0 : 1;
}
