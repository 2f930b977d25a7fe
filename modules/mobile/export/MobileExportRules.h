// The small rules of the mobile export that several builders share: file names from patterns,
// the pixel sizes and areas of the pictures the apps show, and the fields and columns the
// settings choose.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>
#include <string>

class fdfData;
class ZTDataSet2;
class ZTObjArr;
class ZTWString;

// Media kinds of an image, as the pictures module reports them.
constexpr int32_t kMobileMediaUnknown = 0;
constexpr int32_t kMobileMediaPicture = 1;
constexpr int32_t kMobileMediaVideo = 2;
constexpr int32_t kMobileMediaSound = 3;

// The pattern with its first two integer conversions ("%d" or "%ld") filled with the key and
// the version; any other "%" stays as written, so that a pattern cannot read past its values.
ZTString MobileFileName(const char *pattern, int32_t key, int32_t version);

// The size of a picture of w × h pixels scaled so that its longer side is `size` pixels (in
// unsigned 32-bit arithmetic, quotients truncated; smaller pictures are enlarged). False, and no
// size, when w or h is not above 0: the picture keeps its size.
bool MobileImageScale(int32_t width, int32_t height, int32_t size, uint32_t &scaledWidth, uint32_t &scaledHeight);

// Page outputs from the job setting's third text: empty gives JPEG only; otherwise each of the
// words "JPG" and "PDF", in any case, switches its output on.
void MobileExportPageOutputs(const ZTWString &text, int32_t &exportJpg, int32_t &exportPdf);

// The longer side in pixels of the exported page picture: the page's longer side in whole points
// for PDF output, else previewScale × 1024.
[[nodiscard]] int32_t MobilePagePictureSize(int32_t exportPdf, int32_t previewScale, double width, double height);

// An area of the page in points (relative to its top left corner) in pixels of the page picture
// whose longer side is `size` pixels: left, top, right, bottom, truncated toward zero. False for
// a page without extent.
bool MobilePagePixels(int32_t size, double pageWidth, double pageHeight, double x, double y, double width,
                      double height, int32_t (&pixels)[4]);

// The area of a whole pinboard picture of w × h points in its 1024-pixel space: left, top, right,
// bottom. False for a picture without extent (no image object), which has no area.
bool MobilePinboardArea(double width, double height, int32_t (&pixels)[4]);

// The currency symbol of the news: the column named by `field` when the name holds "kat" and the
// catalogue row has that column, else the same test with "kav" on the catalogue-variant row, then
// with "kvt" on the variant-type row. False, and the symbol unchanged, when no test succeeds.
bool MobileCurrencySymbol(const ZTString &field, const ZTDataSet2 &catalog, const ZTDataSet2 &variant,
                          const ZTDataSet2 &variantType, ZTWString &symbol);

// The departments of an element as the apps show them: each department once (by key), its import
// name or else its name, sorted by the locale without regard to case, one blank between two.
// 0 or the code of a failing addition.
[[nodiscard]] int32_t MobileDepartmentText(const ZTObjArr &departments, ZTWString &text);

// A stored amount in hundredths as the apps show it: "1999" as "19.99", "5" as "0.05", a text
// that already holds "." formatted again without it.
ZTWString MobileAmountText(const ZTWString &hundredths);
// The recommended price: the amount with every "," then removed.
ZTWString MobileRecommendedPriceText(const ZTWString &hundredths);

// The title page of a catalogue among its documents (dok rows) and the first document, in load
// order, that covers it: the page number read from `titlePageText` (leading digits), or the
// catalogue's first page when that gives 0 or a page no document covers. -1 when there are no
// documents.
[[nodiscard]] int32_t MobileTitleDocument(const ZTObjArr &documents, const ZTWString &titlePageText,
                                          int32_t &titlePage);

// The first field definition (fdfData) of the column, when it is marked for the mobile apps
// (flag 0x40); null without one or when the first one is not marked.
const fdfData *MobileExportedField(const ZTObjArr &definitions, const std::string &column);

// The text of the row's column that a setting names, when the name holds the table's prefix
// ("pro", "kat") and the row has the column.
bool MobileConfiguredColumn(const ZTString &field, const char *prefix, const ZTDataSet2 &row, ZTWString &text);
