/*
 * Computes sizes, positions, names and editor choices from the arguments, with no state kept
 * between calls. For a contact sheet, MakeContactSheetGrid must fill the grid first and CellOf
 * then places each image in it. For checked-out files, CheckoutFileName builds the name from which
 * CheckedOutKey and CheckoutFolderKey read the key back through KeyOfBase. LiesInFolder and
 * EditorOfFile also consult the file system, after FsPath has mapped the path to a local one.
 */
#include "modules/picturesui/PictUIRules.h"

#include "modules/pictures/AssetFileName.h"

#include "base/core/misc/ZTTextCodes.h"
#include "base/core/string/ZTUtf8.h"
#include "base/geometry/bitmap/FileType.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/FileSystem.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace pict_ui_rules {

// A page in portrait orientation, in points; MakeContactSheetGrid swaps the two sides for
// landscape.
struct PageSize {
    double width;
    double height;
};

constexpr PageSize kA4{595.276, 841.89};

PageSize PageOfSize(int32_t pageSize) {
    switch (pageSize) {
    case 1:
        return {612, 792};
    case 2:
        return {612, 1008};
    case 3:
        return {792, 1224};
    case 5:
        return {841.89, 1190.551};
    // Any number not listed, 4 included, means A4.
    default:
        return kA4;
    }
}

// Columns by rows in portrait orientation, for the grids 1 to 6.
constexpr int32_t kGrids[6][2] = {{2, 3}, {3, 4}, {3, 6}, {4, 6}, {5, 7}, {6, 8}};

// The local file of a path; empty when the text maps to none.
std::filesystem::path FsPath(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    // A failed mapping gives an empty path, which callers must test for before they use it.
    if (psys::MapToLocalPath(std::u16string(text.GetText(), static_cast<size_t>(text.GetLength())), local) != 0)
        return {};
    return std::filesystem::path(local);
}

} // namespace pict_ui_rules

namespace pict_ui {

// Only the longer side is compared with the limit, and the other follows from the aspect ratio:
// 600 by 400 with a limit of 300 gives scale 0.5 and a box of 300 by 200.
NewBoxFit FitNewBox(double w, double h, bool limited, double maxSize) {
    NewBoxFit fit;
    fit.width = w;
    fit.height = h;
    // Without a usable limit the box keeps the image's size at scale 1. The test also keeps zero
    // sides out of the divisions below.
    if (!limited || w <= 0 || h <= 0 || maxSize <= 0)
        return fit;
    if (w >= h && w > maxSize) {
        fit.scale = maxSize / w;
        // A width of 305 with a limit of 300 gives about 0.984, so the box stays 305 wide; a width
        // of 400 gives 0.75 and is reduced.
        if (fit.scale > 0.98) {
            fit.scale = 1;
        } else {
            fit.width = maxSize;
            fit.height = maxSize / (w / h);
        }
    } else if (h > w && h > maxSize) {
        fit.scale = maxSize / h;
        if (fit.scale > 0.98) {
            fit.scale = 1;
        } else {
            fit.height = maxSize;
            fit.width = maxSize * (w / h);
        }
    }
    // A box made smaller than the image always scales it down, at exactly 98 % as well.
    fit.scaleDown = fit.scale < 1;
    return fit;
}

double ParseBoxMaxSize(const ZTWString &text) {
    const ZTString utf8 = ZTWStringToUTF8(text);
    const std::string narrow(utf8.GetText(), utf8.GetLength());
    char *end = nullptr;
    const double value = std::strtod(narrow.c_str(), &end);
    // strtod stops at the first character that does not fit, so "250pt" counts as 250. It also
    // accepts "inf" and "nan" and returns infinity on overflow, hence the test for a finite value.
    if (end == narrow.c_str() || !std::isfinite(value) || value <= 0)
        return kMaxBoxDefault;
    return value;
}

bool MakeContactSheetGrid(int32_t grid, int32_t pageSize, bool portrait, int32_t n, double marginLeft,
                          double marginTop, ContactSheetGrid &out) {
    // Keeps grid - 1 inside the table of six; out is left untouched on false.
    if (grid < 1 || grid > 6)
        return false;
    const pict_ui_rules::PageSize page = pict_ui_rules::PageOfSize(pageSize);
    out = ContactSheetGrid();
    out.pageWidth = portrait ? page.width : page.height;
    out.pageHeight = portrait ? page.height : page.width;
    out.columns = portrait ? pict_ui_rules::kGrids[grid - 1][0] : pict_ui_rules::kGrids[grid - 1][1];
    out.rows = portrait ? pict_ui_rules::kGrids[grid - 1][1] : pict_ui_rules::kGrids[grid - 1][0];
    const int32_t cells = out.columns * out.rows;
    // Rounds up, so a partly filled page counts: 13 images at 6 cells a page give (13 + 5) / 6 = 3
    // pages.
    out.pages = n <= 0 ? 0 : (n + cells - 1) / cells;
    out.marginLeft = marginLeft;
    out.marginTop = marginTop;
    // The margin is taken off both sides and a gutter lies only between cells. Portrait A4 with 2
    // columns and a margin of 20 gives (595.276 - 40 - 10) / 2 = 272.638.
    out.cellWidth = (out.pageWidth - 2 * marginLeft - (out.columns - 1) * kCellGutter) / out.columns;
    out.cellHeight = (out.pageHeight - 2 * marginTop - (out.rows - 1) * kCellGutter) / out.rows;
    return true;
}

ContactSheetCell CellOf(const ContactSheetGrid &grid, int32_t f) {
    ContactSheetCell cell;
    const int32_t perPage = grid.columns * grid.rows;
    // An unfilled grid would mean a division by zero; it gets the default cell, as does a negative
    // index.
    if (perPage <= 0 || f < 0)
        return cell;
    // With 2 columns and 3 rows, index 9 is on page 1 as cell 3, which is row 1, column 1, all
    // counted from 0.
    cell.page = f / perPage;
    const int32_t onPage = f % perPage;
    const int32_t row = onPage / grid.columns, column = onPage % grid.columns;
    cell.x = grid.marginLeft + column * (grid.cellWidth + kCellGutter);
    cell.y = grid.marginTop + row * (grid.cellHeight + kCellGutter);
    return cell;
}

ZTWString CaptionText(int32_t key, const ZTWString &name) {
    ZTWString text = ZTWStringFromLong(key);
    if (!text.IsEmpty())
        text += u", ";
    text += name;
    return text;
}

bool ExportFileName(int32_t mode, const ZTWString &fileName, const ZTWString &imageName, int32_t key,
                    ZTWString &name) {
    // Cleared first, so an unknown mode leaves an empty name and not the caller's old text.
    name.Empty();
    const ZTWString keyText = ZTWStringFromLong(key) + CheckDigitWText(key);
    switch (mode) {
    case 0:
        return AssetFileName::ToLocalName(fileName, name);
    case 1: {
        // The key follows the name, so a leading dot (".hidden") may stay; separators and ".." may not.
        ZTWString base;
        for (int32_t i = 0; i < fileName.GetLength(); ++i) {
            const char16_t unit = fileName.GetAt(i);
            if (unit != u'/' && unit != u'\\' && unit != u':')
                base.AppendChar(unit < 0x20 || unit == 0x7F ? u'_' : unit);
        }
        // This must follow the removal of separators, which can itself create a "..": "./." has
        // become ".." by now. The search starts over after each deletion until no pair is left.
        for (int32_t at = base.Find(u".."); at >= 0; at = base.Find(u".."))
            base.Delete(at, 2);
        const int32_t dot = base.FindLastChar(u'.');
        // A dot at position 0 is not taken for the start of an extension, so "flower.tif" becomes
        // "flower" while ".hidden" stays whole.
        if (dot > 0)
            base = base.Mid(0, dot);
        name = base + ZTWString(u"_i-") + keyText;
        return true;
    }
    case 2:
        name = ZTWString(u"i-") + keyText;
        return true;
    case 3:
        return AssetFileName::ToLocalName(imageName, name);
    default:
        return false;
    }
}

ZTWString ExportListStamp(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute) {
    ZTWString stamp;
    stamp.Format(u"_%ld%02u%02u_%02u%02u.txt", static_cast<long>(year), static_cast<unsigned>(month),
                 static_cast<unsigned>(day), static_cast<unsigned>(hour), static_cast<unsigned>(minute));
    return stamp;
}

// Any path that cannot be mapped or resolved counts as outside. A file in a subfolder is outside
// too, because its direct parent must equal the folder.
bool LiesInFolder(const ZTWPath &folder, const ZTWPath &target) {
    std::error_code error;
    const std::filesystem::path local = pict_ui_rules::FsPath(folder);
    if (local.empty())
        return false;
    const std::filesystem::path root = std::filesystem::weakly_canonical(local, error);
    if (error)
        return false;
    const std::filesystem::path localTarget = pict_ui_rules::FsPath(target);
    if (localTarget.empty())
        return false;
    // weakly_canonical resolves the part of the path that exists and normalises the rest, so the
    // target need not exist yet.
    const std::filesystem::path file = std::filesystem::weakly_canonical(localTarget, error);
    if (error || !file.has_filename())
        return false;
    return file.parent_path() == root;
}

ZTWString CheckoutFileName(int32_t key, const ZTWString &extension) {
    ZTWString name(u"C");
    name += ZTWStringFromLong(key);
    name += u".";
    name += extension;
    return name;
}

namespace {

// Returns 0 for "no key", so "C0" is refused as well. At most ten digits are let through, which
// fits the 64-bit sum; the range check at the end then rejects "C2147483648".
int32_t KeyOfBase(const ZTWString &base) {
    if (base.GetLength() < 2 || base.GetLength() > 11 || base.GetAt(0) != u'C')
        return 0;
    int64_t key = 0;
    for (int32_t i = 1; i < base.GetLength(); ++i) {
        const char16_t unit = base.GetAt(i);
        if (unit < u'0' || unit > u'9')
            return 0;
        key = key * 10 + (unit - u'0');
    }
    return key > 0 && key <= INT32_MAX ? static_cast<int32_t>(key) : 0;
}

} // namespace

// Cuts at the first dot, so "C4711.a.tif" still gives 4711.
int32_t CheckedOutKey(const ZTWString &fileName) {
    const int32_t dot = fileName.FindChar(u'.');
    return KeyOfBase(dot < 0 ? fileName : fileName.Mid(0, dot));
}

// Cuts at the last dot, unlike CheckedOutKey: "C4711.a.tif" leaves "C4711.a", whose dot is no
// digit, and the result is 0.
int32_t CheckoutFolderKey(const ZTWString &entryName) {
    int32_t dot = -1;
    for (int32_t i = 0; i < entryName.GetLength(); ++i)
        if (entryName.GetAt(i) == u'.')
            dot = i;
    return KeyOfBase(dot < 0 ? entryName : entryName.Mid(0, dot));
}

// Splits at the same dot as CheckedOutKey, so "C4711.a.tif" gives "a.tif".
ZTWString CheckedOutExtension(const ZTWString &fileName) {
    const int32_t dot = fileName.FindChar(u'.');
    return dot < 0 ? ZTWString() : fileName.Mid(dot + 1);
}

ZTWString CheckoutExtension(const ZTWString &detected, const ZTWString &fileType, const ZTWString &assetFileName) {
    ZTWString extension = detected.IsEmpty() ? fileType.Lower() : detected;
    // Tested after the fallback, so it applies to a detected "pdf" and to one from the file type
    // alike. The ".ai" may stand anywhere in the name, as in "flower.ai.pdf".
    if (extension.EqualsText(u"pdf") && assetFileName.GetLength() > 3 && assetFileName.Find(u".ai") >= 0)
        extension = u"ai";
    return extension;
}

ImageEditor EditorOfClass(int32_t editorClass) {
    switch (editorClass) {
    case 1:
    case 2:
    case 3:
        return ImageEditor::Photoshop;
    case 4:
        return ImageEditor::Freehand;
    case 5:
        return ImageEditor::Illustrator;
    default:
        return ImageEditor::None;
    }
}

// The names are tried in a fixed order, so a head containing both Photoshop and Illustrator goes
// to Photoshop.
ImageEditor EditorOfHead(const std::string &head) {
    std::string text = head.substr(0, kSniffBytes);
    // Upper case makes the search independent of the file's spelling. The cast to unsigned char is
    // needed because toupper is undefined for negative char values.
    for (char &c : text)
        c = c == '\0' ? '\1' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The last byte read ends the text, as it always did.
    if (!text.empty())
        text.back() = '\0';
    if (text.find("PHOTOSHOP") != std::string::npos)
        return ImageEditor::Photoshop;
    if (text.find("ILLUSTRATOR") != std::string::npos)
        return ImageEditor::Illustrator;
    if (text.find("FREEHAND") != std::string::npos)
        return ImageEditor::Freehand;
    return ImageEditor::None;
}

// The class takes precedence; the file is opened only when the class names no editor.
ImageEditor EditorOfFile(int32_t editorClass, const ZTWPath &path) {
    const ImageEditor byClass = EditorOfClass(editorClass);
    if (byClass != ImageEditor::None)
        return byClass;
    const std::filesystem::path file = pict_ui_rules::FsPath(path);
    if (file.empty())
        return ImageEditor::None;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // Being longer than the sniffed part guarantees that the read below can fill the whole buffer.
    if (error || size <= static_cast<std::uintmax_t>(kSniffBytes))
        return ImageEditor::None;
    std::ifstream in(file, std::ios::binary);
    std::string head(kSniffBytes, '\0');
    if (!in.read(head.data(), kSniffBytes))
        return ImageEditor::None;
    return EditorOfHead(head);
}

bool MayOpenWithOpener(const ZTWPath &path) {
    // Checked before detection, so a file with this extension is refused whatever type its content
    // suggests.
    if (path.GetExtension().CompareNoCase(u"desktop") == 0)
        return false;
    const int32_t type = FileTypeDetect(path);
    // Images, PDF and drawings only: video, sound, office documents, text, archives and anything
    // unrecognised (a program or a launcher among them) are not handed to the opener.
    return type > 0 && type < 200;
}

bool IsAssetServerRowAlive(int16_t refreshFlags, const ZTWString &state, int64_t updated, int64_t now) {
    constexpr int64_t kMaxAge = 900;
    // An age of exactly 900 seconds still counts as alive, and so does a time later than now,
    // whose difference is negative.
    return refreshFlags == 0 && (state.EqualsText(u"Login") || state.EqualsText(u"Update")) && now - updated <= kMaxAge;
}

} // namespace pict_ui
