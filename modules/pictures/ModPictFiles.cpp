// The pictures module's names of copied and scaled image files, and the extension a file's
// content calls for.
#include "modules/pictures/ModPict.h"

#include "base/core/misc/ZTTextCodes.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/FileType.h"
#include "base/io/file/ZTWPath.h"
#include "modules/pictures/AssetFileName.h"
#include "modules/pictures/FetchedFile.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPict2.h"
#include "platform/sys/FileSystem.h"

#include <climits>
#include <cmath>
#include <string>

namespace mod_pict_files {

constexpr int32_t kNamesAssetName = 1;
constexpr int32_t kNamesKey = 3;
constexpr int32_t kNamesKeyAndAssetName = 4;
// Free names tried beside a taken one before giving up.
constexpr int32_t kMaxFreeNames = 1000;

} // namespace mod_pict_files

// The name is written only on success; a null image gives 0 and leaves it as it was. m_namesForOpi
// picks the pattern, and a value without a case of its own uses the image's file name.
int32_t ModPict::MakeImageFileName(ZTPict2 *image, ZTWString &name) {
    if (!image)
        return 0;
    ZTWString raw;
    switch (m_namesForOpi) {
    case mod_pict_files::kNamesAssetName:
        image->GetName(raw);
        break;
    case mod_pict_files::kNamesKey:
        raw = u"i-";
        raw += ImageKeyWithCheckDigit(image->Hash());
        break;
    case mod_pict_files::kNamesKeyAndAssetName: {
        ZTWString assetName;
        image->GetName(assetName);
        // The key goes before the asset name, so two assets with the same name still get different
        // file names.
        raw = u"I-";
        raw += ImageKeyWithCheckDigit(image->Hash());
        raw += u"_";
        raw += assetName;
        break;
    }
    default:
        if (const int32_t rc = image->GetFileName(raw))
            return rc;
        break;
    }
    // Names come from the database: one plain component, never a way out of the target folder.
    ZTWString local;
    if (!AssetFileName::ToLocalName(raw, local))
        return PictErr::NO_FILE_NAME;
    name = local;
    return 0;
}

ZTWString ModPict::MakeScaledFileName(const ZTWString &name, double factor, int32_t version) {
    ZTWString suffix;
    suffix.Format(u"_s%dv%d", static_cast<int>(std::lround(std::fabs(factor) * 1000.0)), static_cast<int>(version));
    // The last dot counts, so "a.b.tif" becomes "a.b_s500v3.tif"; a name without a dot gets the
    // suffix at its end.
    const int32_t dot = name.FindLastChar(u'.');
    if (dot < 0) {
        ZTWString scaled(name);
        scaled += suffix;
        return scaled;
    }
    ZTWString scaled = name.Mid(0, dot);
    scaled += suffix;
    scaled += name.Mid(dot);
    return scaled;
}

// Leaves the file alone and returns 0 when the content's type is unknown, has no usual extension,
// or already matches apart from upper and lower case.
int32_t ModPict::CorrectFileExtension(ZTWPath &path) {
    const int32_t type = FileTypeDetect(path);
    if (type == FILETYPE_UNKNOWN)
        return 0;
    ZTWString usual;
    FileTypeExtension(type, usual);
    if (usual.IsEmpty() || usual.Lower() == path.GetExtension().Lower())
        return 0;
    ZTWPath other(path);
    other.SetExtension(usual);
    if (other.Exists()) {
        // With equal content one file is enough: the fresh one is removed and the path moves to
        // the one already there. The path changes after the removal, so on a failed removal it
        // still names the fresh file.
        if (fetched_file::SameContent(path, other)) {
            if (const int32_t rc = path.Remove())
                return rc;
            path = other;
            return 0;
        }
        // Another file holds the usual name: the fresh one keeps its content under a free name.
        const ZTWString base = path.GetPartText(INT_MAX, 0);
        bool found = false;
        // For a base name "photo" this tries photo_1, photo_2 and so on up to photo_1000. The
        // extension is set again for each candidate because the name part has just been replaced.
        for (int32_t n = 1; n <= mod_pict_files::kMaxFreeNames && !found; ++n) {
            ZTWString candidate;
            candidate.Format(u"%s_%d", base.GetText(), static_cast<int>(n));
            other.SetPartText(candidate, INT_MAX, 1);
            other.SetExtension(usual);
            found = !other.Exists();
        }
        // With no free name the file stays under its old extension, and that is not an error.
        if (!found)
            return 0;
    }
    const ZTWString newName = other.GetName();
    if (const int32_t rc = fetched_file::RenameTo(path, newName))
        return rc;
    ZTWString line(u"Correct file extension: ");
    line += newName;
    ReportExportError(line, 0);
    return 0;
}
