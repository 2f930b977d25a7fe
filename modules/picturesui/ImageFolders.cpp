/*
 * Edits the tree of image folders and their image assignments through Source, which holds the data
 * and the dialogs. Each operation checks its keys first, changes the tree and then saves, handing
 * back the first non-zero code. Deleting is built from moving and reassigning, so it saves several
 * times on its way.
 */
#include "modules/picturesui/ImageFolders.h"

#include <set>

int32_t ImageFolders::CreateImageFolder(const Key &parent, Key &created) {
    created = Key();
    LBArray2 siblings;
    if (const int32_t rc = m_source.SiblingNames(parent, siblings))
        return rc;
    bool confirmed = false;
    ZTWString name;
    if (const int32_t rc = m_source.AskName(kTextNewFolder, ZTWString(), siblings, confirmed, name))
        return rc;
    if (!confirmed)
        return 0;
    // Kept apart from the caller's key, which stays 0 after a cancel, a failed creation or a
    // failed save.
    Key made;
    if (const int32_t rc = m_source.CreateFolder(parent, name, made))
        return rc;
    if (const int32_t rc = m_source.Save())
        return rc;
    created = made;
    return 0;
}

int32_t ImageFolders::RenameImageFolder(const Key &folder, int32_t &changed) {
    changed = 0;
    Folder found;
    if (folder.key == 0 || !m_source.FindFolder(folder, found))
        return 0;
    LBArray2 siblings;
    if (const int32_t rc = m_source.SiblingNames(found.parent, siblings))
        return rc;
    bool confirmed = false;
    ZTWString name;
    if (const int32_t rc = m_source.AskName(kTextEditFolder, found.name, siblings, confirmed, name))
        return rc;
    if (!confirmed)
        return 0;
    if (const int32_t rc = m_source.SetName(folder, name))
        return rc;
    if (const int32_t rc = m_source.Save())
        return rc;
    changed = 1;
    return 0;
}

// A folder of a tree that loops counts as below: it is no safe place to move to.
bool ImageFolders::IsWithin(const Key &target, const Key &folder) {
    // Remembers the folders passed on the way up. With 5 under 6 and 6 under 5, the second visit
    // to 5 ends the walk with true instead of running forever.
    std::set<int32_t> seen;
    for (Key at = target; at.key != 0;) {
        if (at.key == folder.key || !seen.insert(at.key).second)
            return true;
        Folder up;
        // An ancestor that is not found ends the walk as not within.
        if (!m_source.FindFolder(at, up))
            return false;
        at = {up.parent.key, folder.variant};
    }
    return false;
}

int32_t ImageFolders::MoveImageFolder(const Key &folder, const Key &parent) {
    Folder found;
    if (folder.key == 0 || !m_source.FindFolder(folder, found))
        return 0;
    // Comes before SetParent, so a refusal leaves the tree untouched. Parent key 0 is never within
    // a folder, so a move to the root passes.
    if (IsWithin(parent, folder))
        return kIntoItself;
    if (const int32_t rc = m_source.SetParent(folder, parent.key))
        return rc;
    return m_source.Save();
}

int32_t ImageFolders::DeleteImageFolder(const Key &folder) {
    Folder found;
    if (folder.key == 0 || !m_source.FindFolder(folder, found))
        return 0;
    const Key parent{found.parent.key, folder.variant};
    // Works on the copy in found, so the moves do not disturb the loop. A failure returns at once;
    // the moves already saved remain.
    for (const Key &child : found.children)
        if (const int32_t rc = MoveImageFolder(child, parent))
            return rc;
    // The image is assigned to the parent before it leaves this folder, so it is not without a
    // folder in between. Under the root it just loses this assignment.
    for (int32_t image : found.images) {
        if (parent.key != 0)
            if (const int32_t rc = AssignImageToFolder(image, parent))
                return rc;
        if (const int32_t rc = RemoveImageFromFolder(image, folder))
            return rc;
    }
    if (const int32_t rc = m_source.DeleteFolder(folder))
        return rc;
    return m_source.Save();
}

int32_t ImageFolders::AssignImageToFolder(int32_t image, const Key &folder) {
    // An existing assignment counts as done: no duplicate is added and nothing is saved.
    if (image == 0 || folder.key == 0 || m_source.HasAssignment(folder, image))
        return 0;
    if (const int32_t rc = m_source.AddAssignment(folder, image))
        return rc;
    return m_source.Save();
}

int32_t ImageFolders::RemoveImageFromFolder(int32_t image, const Key &folder) {
    if (image == 0 || folder.key == 0 || !m_source.HasAssignment(folder, image))
        return 0;
    if (const int32_t rc = m_source.DeleteAssignment(folder, image))
        return rc;
    return m_source.Save();
}
