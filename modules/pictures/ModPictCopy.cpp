// The file of one database image copied into an export folder, by the copy option of its asset
// type, under the name the naming mode gives it; and a linked file copied beside it.
#include "modules/pictures/ModPict.h"

#include "app/core/AppErrHand.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/FileType.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/bldData.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

#include <climits>

namespace mod_pict_copy {

// Copies image files into an export folder, the copy option deciding whether a file is copied and,
// for database images, which file and under what name. CopyImageFile handles an image of the
// database and reports the resulting path through target. CopyLinkedImage handles a file that a
// box links to, and installs the copy in that box. Both leave a file already in the folder as it
// is and use it, and both can have the extension corrected after copying.
constexpr int32_t kCopy = 0;
constexpr int32_t kCopyThenDelete = 1;
constexpr int32_t kCopyUnlessTiff = 2;
constexpr int32_t kCopyUnlessTiffOrEps = 3;
constexpr int32_t kCopyPlacedFpo = 4;
constexpr int32_t kCopyFpoUnderKey = 5;

} // namespace mod_pict_copy

// The result is told by two values: the return code for failure, and target for the file to use.
// Target is cleared first and filled only when the file already existed or was copied without
// error, so 0 with an empty target means that there was no image or that the option left it out.
int32_t ModPict::CopyImageFile(ZTPict2 *image, int32_t option, bool correctExtensions, const ZTWPath &folder,
                               ZTWPath &target, LBArray2 *names) {
    using namespace mod_pict_copy;
    target.Clear();
    if (!image)
        return 0;
    const int32_t key = image->Hash();
    ZTWString name;
    if (const int32_t rc = MakeImageFileName(image, name))
        return rc;
    // The report lists the name the naming mode gives, before an option changes it.
    if (names)
        if (const int32_t rc = names->Add(name, key))
            return rc;
    if (m_trace)
        WriteLogLine(name);
    // The options below may change the name; the trace of a skipped image still shows the one from
    // the naming mode.
    const ZTWString plainName = name;
    int32_t kind = ZTPict2::kKindHighRes;
    bool copy = option == kCopy || option == kCopyThenDelete;
    if (option == kCopyUnlessTiff || option == kCopyUnlessTiffOrEps) {
        ZTWPath original;
        if (const int32_t rc = GetImageFile(key, ZTPict2::kKindHighRes, original))
            return rc;
        // The type is detected from the high-resolution file, not taken from the name. An EPS file
        // is copied under option 2 but not under option 3; a TIFF file is copied under neither.
        const int32_t type = FileTypeDetect(original);
        copy = type != FILETYPE_TIFF && !(option == kCopyUnlessTiffOrEps && type == FILETYPE_EPS);
    } else if (option == kCopyPlacedFpo) {
        copy = true;
        // Without an FPO file to use, the high-resolution file is copied under its unchanged name.
        if (UseFpoFile(image)) {
            kind = ZTPict2::kKindFpo;
            ZTWPath fpo;
            if (const int32_t rc = image->GetAccessPath(ZTPict2::kKindFpo, fpo))
                return rc;
            ZTWPath named;
            // The name takes the extension of the file really copied: "house.tif" with an FPO file
            // ending in jpg becomes "house.jpg".
            named.SetPath(name, ZTWPath::PLATFORM_PATH_TYPE);
            named.SetExtension(fpo.GetExtension());
            name = named.GetName();
        }
    } else if (option == kCopyFpoUnderKey) {
        bldData row;
        auto *standard = dynamic_cast<ZentPictCon2 *>(m_standardConnector);
        // All three conditions must hold, otherwise copy stays false. The cast gives null when the
        // standard connector is of another class, and the row is needed for the format.
        if (UseFpoFile(image) && standard && standard->GetRecordRow(key, row)) {
            copy = true;
            kind = ZTPict2::kKindFpo;
            ZTWString extension;
            // A format the type table does not name (such as "JPG") is its own extension.
            if (const int32_t type = FileTypeFromName(row.bldftyc); type != FILETYPE_UNKNOWN)
                FileTypeExtension(type, extension);
            else
                extension = row.bldftyc.Lower();
            name = u"i-";
            name += ImageKeyWithCheckDigit(key);
            if (!extension.IsEmpty()) {
                name += u".";
                name += extension;
            }
        }
    }
    // The path is built only now, because the test for an existing file must use the final name.
    ZTWPath path(folder);
    path.InsertPart(name, INT_MAX);
    // This comes before the copy flag is looked at, so an existing file is returned even under an
    // option that would not copy it.
    if (path.Exists()) {
        target = path;
        if (m_trace)
            WriteLogLine(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE) + ZTWString(u" already exists"));
        return 0;
    }
    if (!copy) {
        if (m_trace)
            WriteLogLine(ZTWString(u" Do not copy ") + plainName);
        return 0;
    }
    int32_t rc = image->Transfer(kind, path, 1);
    // The key is looked up first so that an image copied again does not get a second entry. Files
    // of this option skip the extension correction.
    if (rc == 0 && option == kCopyFpoUnderKey) {
        if (m_copiedImages.FindKey(key) < 0)
            rc = m_copiedImages.Add(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), key);
    } else if (rc == 0 && correctExtensions) {
        rc = CorrectFileExtension(path);
    }
    if (m_trace) {
        ZTWPath source;
        ZTDiscard(image->GetAccessPath(kind, source), "an unknown source is traced empty");
        WriteLogLine(ZTWString(u" Copy ") + source.GetPathText(ZTWPath::PLATFORM_PATH_TYPE) + ZTWString(u" to ") +
                     path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
    }
    // Target is set after the extension step, and stays empty if the transfer or a later step
    // failed.
    if (rc == 0)
        target = path;
    return rc;
}

int32_t ModPict::CopyLinkedImage(int32_t option, bool correctExtensions, const ZTWPath &folder, const IxUIDRef &box,
                                 LBArray2 &errors, LBArray2 *linkedNames) {
    using namespace mod_pict_copy;
    if (!IxLayObjUtils::HasGraphicContent(box))
        return 0;
    ZTWString link;
    ZTWPath source, target;
    int32_t rc = IxLayObjUtils::GetImagePath(box, link);
    // The order matters: the link must be set as a path before its existence is tested. An empty
    // link, an unusable path and a missing file all end as the same error.
    if (rc == 0 && (link.IsEmpty() || source.SetPath(link, ZTWPath::GuessPathType(link, 0)) != 0 || !source.Exists()))
        rc = ZTErr::FILE_NOTFOUND;
    if (rc == 0) {
        target = folder;
        target.InsertPart(source.GetName(), INT_MAX);
        if (!target.Exists()) {
            const int32_t type = FileTypeDetect(source);
            // Option 2 copies an EPS file and option 3 does not. Options 1, 4 and 5 copy no linked
            // file, so the box can then only get a file already in the folder.
            const bool copy = option == kCopy || (option == kCopyUnlessTiff && type != FILETYPE_TIFF) ||
                              (option == kCopyUnlessTiffOrEps && type != FILETYPE_TIFF && type != FILETYPE_EPS);
            if (copy) {
                ReportExportError(source.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 0);
                rc = source.CopyFile(target, 0);
                if (rc == 0 && correctExtensions)
                    rc = CorrectFileExtension(target);
            }
            if (m_trace)
                WriteLogLine(copy ? ZTWString(u" Copy ") + source.GetPathText(ZTWPath::PLATFORM_PATH_TYPE) +
                                        ZTWString(u" to ") + target.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)
                                  : ZTWString(u" Do not copy ") + source.GetName());
        }
    }
    // If nothing was copied and no such file is there, the box keeps its link and the method
    // returns 0.
    if (rc == 0 && target.GetPartCount() > 0 && target.Exists()) {
        rc = PictInstallImage(box, target, 0, 1, m_clippingBehaviour);
        // Linked files are listed with -1 in the place where CopyImageFile puts the image key.
        if (rc == 0 && linkedNames)
            rc = linkedNames->Add(source.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), -1);
    }
    // A full disk is returned to the caller, unlike other errors, which are added to the list and
    // answered with 0.
    if (rc == 0 || rc == ZTErr::FILE_DISKFULL)
        return rc;
    // One linked file's failure is listed with the file it concerns; the copy goes on.
    IModuleApp *app = GetApp();
    if (AppErrHand *handler = app ? app->GetErrorHandler() : nullptr) {
        // Target is still empty when the source could not be found, so the error then names the
        // source.
        const ZTWPath &named = target.GetPartCount() > 0 ? target : source;
        handler->SetErrorText(ZTWStringToUTF8(named.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)), rc);
    }
    AddError(errors, rc);
    return 0;
}
