/*
 * Derives an export run's page-range names, cleaned names, box classes and server paths from the
 * values passed in; no function keeps state. The box functions build on each other:
 * GetExportBoxClasses adjusts the classes first, and the two ExportNeeds tests are then asked
 * about its result.
 */
#include "modules/export/ExportNames.h"

#include "app/contracts/BatchProp.h"
#include "base/core/misc/ZTTextCodes.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTSafeFileName.h"

namespace export_names {

// The name's word for folio pages and for the document's own pages.
constexpr int32_t kTextFolioName = (6 << 16) | 2667;
constexpr int32_t kTextPagesName = (6 << 16) | 2668;

} // namespace export_names

using namespace export_names;

ZTWString ExportPageFileName(int32_t useFolio, int32_t folioPage, int32_t first, int32_t last) {
    ZTWString name;
    int32_t from = 0, to = 0;
    // With folioPage 5, first 10 and last 12 the range becomes 5 to 5 + 12 - 10 = 7, so the name
    // ends in " 5-7". A folioPage of 0 leaves both ends 0.
    if (useFolio) {
        name = GetTextById(kTextFolioName);
        if (folioPage != 0) {
            from = folioPage;
            to = folioPage + last - first;
        }
    }
    // Also reached when useFolio is set but gave no range; the folio word is then replaced too, so
    // word and numbers stay of one kind.
    if (from == 0 || to == 0) {
        name = GetTextById(kTextPagesName);
        from = first;
        to = last;
    }
    ZTWString pages;
    if (from == to)
        pages.Format(u" %lu", static_cast<unsigned long>(from));
    else
        pages.Format(u" %lu-%lu", static_cast<unsigned long>(from), static_cast<unsigned long>(to));
    name += pages;
    return name;
}

ZTWString ExportCleanName(const ZTWString &text, int32_t shorten, bool fileName) {
    // Portable first for folder names; a file name gets its special characters replaced first,
    // so that the portable step keeps its extension intact.
    ZTWString clean = fileName ? ZTSafeFileNameW(MakeFileNameSafe(text)) : MakeFileNameSafe(ZTSafeFileNameW(text));
    // The cut comes last, because spelling out accented letters can lengthen the text.
    if (shorten && clean.GetLength() > 20)
        clean = clean.Mid(0, 20);
    return clean;
}

ZTWString ExportBoxClassFolder(int32_t visibleBoxes) {
    const bool black = (visibleBoxes & BatchProp::kBlackBoxes) != 0;
    const bool coloured = (visibleBoxes & BatchProp::kColouredBoxes) != 0;
    if (black && coloured)
        return ZTWString(u"Complete");
    if (black)
        return ZTWString(u"Black");
    if (coloured)
        return ZTWString(u"Color");
    return ZTWString();
}

int32_t GetExportBoxClasses(int32_t visibleBoxes, int32_t hideNonComponents) {
    constexpr int32_t kAllComponentBits =
        BatchProp::kLocalComponents | BatchProp::kGlobalComponents | BatchProp::kNoComponents;
    if ((visibleBoxes & kAllComponentBits) == kAllComponentBits && hideNonComponents == 0)
        return visibleBoxes;
    // Classes 3 with flag 0 become 7. Classes 7 with the flag set become 3, for which
    // ExportNeedsShowHide then answers true.
    if (hideNonComponents == 0)
        return visibleBoxes | BatchProp::kNoComponents;
    return visibleBoxes & ~BatchProp::kNoComponents;
}

bool ExportNeedsShowHide(int32_t visibleBoxes) {
    constexpr int32_t kAll = BatchProp::kLocalComponents | BatchProp::kGlobalComponents | BatchProp::kNoComponents;
    return (visibleBoxes & kAll) != kAll;
}

bool ExportNeedsSetWhite(int32_t visibleBoxes) {
    constexpr int32_t kAll = BatchProp::kBlackBoxes | BatchProp::kColouredBoxes;
    return (visibleBoxes & kAll) != kAll;
}

ZTWString ExportServerPath(const ZTWString &localPath, const ZTWString &localBase, const ZTWString &vfsFolder) {
    ZTWString path = localPath;
    if (vfsFolder.GetLength() == 0)
        return path;
    const char16_t separator = vfsFolder.GetText()[vfsFolder.GetLength() - 1];
    const ZTWString serverBase = vfsFolder.Mid(0, vfsFolder.GetLength() - 1);
    // The base goes first, while the path still has the backslashes it is matched by. With the
    // folder "srv/out/" and the base "C:\exp", "C:\exp\a\b.tif" becomes "srv/out\a\b.tif" here and
    // "srv/out/a/b.tif" below.
    if (localBase.GetLength() > 0)
        path.Replace(localBase, serverBase, 0);
    if (separator != u'\\') {
        const char16_t from[] = {u'\\', 0};
        const char16_t to[] = {separator, 0};
        path.Replace(from, to, 1);
    }
    return path;
}
