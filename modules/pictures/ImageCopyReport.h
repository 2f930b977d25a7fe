// The report of a document's image copy: the database images' file names, the relinked linked
// files and the assigned images, each group sorted without regard to case. It lies in the
// target folder under the folder's own name with the extension "txt", as UTF-8 text with a
// byte-order mark and CR LF line ends.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <vector>

class ZTWPath;

class ImageCopyReport {
public:
    // The database names, an empty line, the linked names; then, only when there are assigned
    // names, an empty line, the assigned title and those names.
    static std::vector<ZTWString> Lines(const LBArray2 &databaseNames, const LBArray2 &linkedNames,
                                        const LBArray2 &assignedNames, const ZTWString &assignedTitle);
    // folder\<folder's name>.txt
    static ZTWPath PathIn(const ZTWPath &folder);
    // The lines written over any earlier report; 0x7000A when the file cannot be opened, 0x70009 when it cannot be written.
    [[nodiscard]] static int32_t Write(const ZTWPath &folder, const std::vector<ZTWString> &lines);
};
