/*
 * Runs one folder scan in a fixed order: Begin, the platform's listing, the filters, OnEntry for
 * an entry that passes, then End. The first non-zero result stops the work and is handed to End,
 * which runs even when Begin or the listing failed and decides the final result. Names are
 * filtered first, then kinds, then the read-only and hidden attributes.
 */
#include "base/io/file/ZTFileScaner.h"

#include "base/core/string/ZTMapError.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/file/_ZTEntryName.h"
#include "platform/sys/FileSystem.h"

#include <string>
#include <vector>

namespace {

// Rejects "..a" as well as "." and "..", while ".a" passes because its second unit is not a point.
bool IsSkippedName(const std::u16string &name) {
    return name.empty() || (name[0] == u'.' && (name.size() == 1 || name[1] == u'.'));
}

} // namespace

int32_t ZTFileScaner::Scan(const ZTWPath &folder, int32_t flags) {
    int32_t result = Begin();
    if (result == 0) {
        const ZTWString text = folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
        std::vector<psys::FolderEntry> entries;
        const uint32_t err =
            psys::ListFolder(std::u16string(text.GetText(), static_cast<std::size_t>(text.GetLength())), entries);
        if (err != 0)
            result = ZTMapWinError(err);
        for (std::size_t i = 0; result == 0 && i < entries.size(); ++i) {
            const psys::FolderEntry &entry = entries[i];
            if (IsSkippedName(entry.name) || !_ZTIsEntryName(entry.name))
                continue;
            const psys::FileAttributes &attr = entry.attributes;
            int32_t kind = 0;
            if (attr.folder) {
                if (flags & SCAN_FOLDERS)
                    kind = KIND_FOLDER;
            } else if ((flags & SCAN_FILES) && !attr.readOnly) {
                kind = KIND_FILE; // this platform has no system or temporary attribute
            }
            if (kind == 0)
                continue;
            // Read-only files got no kind above and are already skipped, so the read-only test
            // matters for folders only.
            if ((attr.readOnly && !(flags & SCAN_READONLY)) || (attr.hidden && !(flags & SCAN_HIDDEN)))
                continue;
            const ZTWString name(entry.name.c_str(), static_cast<int32_t>(entry.name.size()));
            result = OnEntry(folder, name, kind);
        }
    }
    return End(result);
}
