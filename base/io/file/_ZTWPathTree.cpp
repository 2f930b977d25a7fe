// Deleting and copying whole folder trees. A walk never leaves its tree: a symbolic link met
// on the way is removed or skipped as the link it is, never followed, and only names that
// address their own entry are appended.
#include "base/io/file/_ZTWPathTree.h"

#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTFileNameScaner.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/file/_ZTEntryName.h"
#include "platform/sys/FolderScan.h"

#include <climits>
#include <string>

namespace {

std::u16string Units(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<std::size_t>(text.GetLength()));
}

std::u16string WindowsUnits(const ZTWPath &path) {
    return Units(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
}

// Everything a tree walk takes from a folder: plain files and folders, hidden ones and
// read-only folders included; read-only files are left alone.
constexpr int32_t kTreeScanFlags = 15;

int32_t ListEntries(const ZTWPath &folder, ZTWStrArr &names) {
    ZTFileNameScaner scaner(names);
    return scaner.Scan(folder, kTreeScanFlags);
}

// The entry of `folder` named `name`; 0x70016 when the name would address anything else.
int32_t EntryPath(const ZTWPath &folder, const ZTWString &name, ZTWPath &entry) {
    if (!_ZTIsEntryName(name.GetText(), static_cast<std::size_t>(name.GetLength())))
        return ZTErr::FILE_INVALID;
    entry.Assign(folder);
    entry.InsertPart(name, INT_MAX);
    return entry.GetPartCount() == folder.GetPartCount() + 1 ? 0 : ZTErr::FILE_INVALID;
}

} // namespace

int32_t _ZTDeleteTree(ZTWPath &path, int32_t &error) {
    // A link goes as the link itself: what it points at lies outside this tree.
    if (psys::IsSymbolicLink(WindowsUnits(path))) {
        error = path.Remove();
        return error;
    }
    const int32_t kind = path.GetKind();
    if (kind == ZTWPath::KIND_FOLDER) {
        ZTWStrArr names;
        int32_t rc = ListEntries(path, names);
        for (int32_t i = 0; rc == 0 && i < names.GetCount(); ++i) {
            ZTWPath entry;
            rc = EntryPath(path, names.GetAt(i), entry);
            int32_t entryError = 0;
            if (rc == 0)
                rc = _ZTDeleteTree(entry, entryError);
        }
        if (rc == 0)
            rc = path.Remove();
        error = rc;
    } else if (kind == ZTWPath::KIND_FILE) {
        error = path.Remove();
    }
    return error;
}

int32_t _ZTCopyTree(ZTWPath &path, const ZTWPath &target, int32_t overwriteFiles, int32_t replaceFolders,
                    int32_t &error) {
    int32_t rc = 0;
    ZTWPath to(target);
    if (!path.Exists()) {
        rc = path.GetKind() == ZTWPath::KIND_FOLDER ? ZTErr::FILE_DIRNOTF : ZTErr::FILE_NOTFOUND;
    } else if (path.GetKind() != ZTWPath::KIND_FOLDER) {
        if (to.GetKind() == ZTWPath::KIND_FOLDER)
            to.InsertPart(path.GetName(), INT_MAX);
        rc = path.CopyFile(to, overwriteFiles);
    } else if (to.GetKind() == ZTWPath::KIND_FILE) {
        rc = ZTErr::FILE_INVALID;
    } else {
        ZTWPath destination(to);
        destination.InsertPart(path.GetName(), INT_MAX);
        // A destination inside the source would copy the copy again without end, and replacing
        // the source itself would delete what is to be copied.
        if (psys::IsSameOrInside(WindowsUnits(destination), WindowsUnits(path)))
            rc = ZTErr::FILE_INVALID;
        int32_t destinationError = 0;
        if (rc == 0 && replaceFolders && destination.Exists())
            rc = _ZTDeleteTree(destination, destinationError);
        if (rc == 0 && !destination.Exists())
            rc = destination.CreateFolders();
        ZTWStrArr names;
        if (rc == 0)
            rc = ListEntries(path, names);
        for (int32_t i = 0; rc == 0 && i < names.GetCount(); ++i) {
            ZTWPath entry;
            rc = EntryPath(path, names.GetAt(i), entry);
            // A link inside the tree is not copied: its contents belong to another place.
            int32_t entryError = 0;
            if (rc == 0 && !psys::IsSymbolicLink(WindowsUnits(entry)))
                rc = _ZTCopyTree(entry, destination, overwriteFiles, replaceFolders, entryError);
        }
    }
    error = rc;
    return rc;
}
