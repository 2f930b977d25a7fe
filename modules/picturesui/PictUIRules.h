// The arithmetic and the names of the pictures user interface that need neither host nor
// database: the size of a new image box, the cells of a contact sheet, the names of exported
// and checked-out files and the editor a checked-out file goes to.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <string>

class ZTWPath;

// A new image box for an image of w by h points: the box size, the scale of the image in it and
// whether the box must be told to scale the image down.
struct NewBoxFit {
    double width = 0;
    double height = 0;
    double scale = 1;
    bool scaleDown = false;
};

// The pages and cells of a contact sheet. Columns and rows, page width and height are those of
// the orientation chosen (landscape swaps both pairs).
struct ContactSheetGrid {
    double pageWidth = 0;
    double pageHeight = 0;
    int32_t columns = 0;
    int32_t rows = 0;
    int32_t pages = 0;
    double cellWidth = 0;
    double cellHeight = 0;
    double marginLeft = 0;
    double marginTop = 0;
};

struct ContactSheetCell {
    int32_t page = 0; // from 0
    double x = 0;
    double y = 0;
};

enum class ImageEditor { None, Photoshop, Illustrator, Freehand };

namespace pict_ui {

constexpr double kMaxBoxDefault = 300.0;
constexpr double kCellGutter = 10.0;
constexpr double kCaptionHeight = 20.0;
constexpr int32_t kSniffBytes = 2048;

// The box of a new image: limited to maxSize points on its longer side when limited is set, kept
// at the image's size when the limit would shrink it by less than 2 %.
NewBoxFit FitNewBox(double w, double h, bool limited, double maxSize);
// The decimal number of "BoxMaxSize"; the default 300 when the text holds no positive number.
double ParseBoxMaxSize(const ZTWString &text);

// The grid for the dialog's grid (1 to 6), page size and orientation, n images and the first
// page's left and top margins; false for a grid outside 1 to 6.
bool MakeContactSheetGrid(int32_t grid, int32_t pageSize, bool portrait, int32_t n, double marginLeft,
                          double marginTop, ContactSheetGrid &out);
// The page and top-left corner of cell index f (page by page, row by row, column by column).
ContactSheetCell CellOf(const ContactSheetGrid &grid, int32_t f);
// "4711, flower": the key, ", " and the image name.
ZTWString CaptionText(int32_t key, const ZTWString &name);

// The last component of an exported file for the naming mode (0 file name, 1 file name with
// key, 2 key only, 3 asset name), without its extension for modes 1 to 3. Database names are
// reduced to one path component; false when nothing usable is left or the mode is unknown.
bool ExportFileName(int32_t mode, const ZTWString &fileName, const ZTWString &imageName, int32_t key,
                    ZTWString &name);
// "_20261215_1810.txt": the date stamp of the two export list files.
ZTWString ExportListStamp(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute);
// True when the target path names a file directly inside the folder, links and ".." resolved.
bool LiesInFolder(const ZTWPath &folder, const ZTWPath &target);

// "C4711.tif": the name of a checked-out file.
ZTWString CheckoutFileName(int32_t key, const ZTWString &extension);
// The key of a checked-out file's name ("C" and decimal digits up to the first "."); 0 for any
// other name.
[[nodiscard]] int32_t CheckedOutKey(const ZTWString &fileName);
// The key of an entry of the checkout folder: its name without what follows the last ".",
// "C" and decimal digits; 0 for any other name.
[[nodiscard]] int32_t CheckoutFolderKey(const ZTWString &entryName);
// The extension of a checked-out file after the first "." of its name; empty without one.
ZTWString CheckedOutExtension(const ZTWString &fileName);
// The extension a checked-out copy gets: the detected one, else the asset's file type in lower
// case; a PDF whose asset file name contains ".ai" is an Illustrator file.
ZTWString CheckoutExtension(const ZTWString &detected, const ZTWString &fileType, const ZTWString &assetFileName);

// The editor of an asset's editor class (1 to 3 image editor, 4 Freehand, 5 Illustrator).
ImageEditor EditorOfClass(int32_t editorClass);
// The editor named in the first bytes of a file (at most 2048 of them, the last one not looked at).
ImageEditor EditorOfHead(const std::string &head);
// The editor a file of that class goes to: by class, else by its content when it is longer than
// 2048 bytes.
ImageEditor EditorOfFile(int32_t editorClass, const ZTWPath &path);
// Whether the opener may be given the file: image types only (the opener takes no documents),
// never a program, a launcher or an archive.
bool MayOpenWithOpener(const ZTWPath &path);

// Whether one process row of the asset server says it is alive: not flagged, logged in or
// updating, and refreshed no more than 900 seconds before now (both as seconds since 1970).
bool IsAssetServerRowAlive(int16_t refreshFlags, const ZTWString &state, int64_t updated, int64_t now);

} // namespace pict_ui
