/*
 * Derives the values export steps need from plain inputs: file names, picture sizes and pixel
 * areas, price, currency and department texts, the title document, and columns named by settings.
 * The functions keep no state between calls, so their order is free. Results come back as return
 * values or through reference parameters; several functions report unusable input by false, null
 * or -1, which the caller has to check before using the outputs.
 */
#include "modules/mobile/export/MobileExportRules.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/depData.h"
#include "datamodel/fdfData.h"
#include "datamodel/dokData.h"
#include "managers/objects/NumberTexts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

ZTString MobileFileName(const char *pattern, int32_t key, int32_t version) {
    std::string out;
    const int32_t values[] = {key, version};
    int used = 0;
    for (const char *p = pattern ? pattern : ""; *p; ++p) {
        // With key 7 and version 3, "a%ld_%d_%d" becomes "a7_3_%d": the third conversion has no
        // value left and is copied. There is no escape for a percent sign, so "%%d" becomes "%7".
        if (*p == '%' && used < 2) {
            const char *conversion = p + 1;
            if (*conversion == 'l')
                ++conversion;
            if (*conversion == 'd') {
                out += std::to_string(values[used++]);
                p = conversion;
                continue;
            }
        }
        out += *p;
    }
    return ZTString(out.c_str());
}

bool MobileImageScale(int32_t width, int32_t height, int32_t size, uint32_t &scaledWidth, uint32_t &scaledHeight) {
    scaledWidth = scaledHeight = 0;
    if (width <= 0 || height <= 0)
        return false;
    const auto w = static_cast<uint32_t>(width);
    const auto h = static_cast<uint32_t>(height);
    const auto s = static_cast<uint32_t>(size);
    // Multiplying before dividing keeps the ratio in whole numbers: 4000 × 3000 at size 1024 gives
    // 1024 × 768, as 3000 * 1024 / 4000 = 768. A square takes the second branch and gets the size
    // on both sides.
    if (w > h) {
        scaledWidth = s;
        scaledHeight = h * s / w;
    } else {
        scaledWidth = w * s / h;
        scaledHeight = s;
    }
    return true;
}

void MobileExportPageOutputs(const ZTWString &text, int32_t &exportJpg, int32_t &exportPdf) {
    if (text.GetLength() == 0) {
        exportJpg = 1;
        exportPdf = 0;
        return;
    }
    // Raising ASCII letters is enough, as both words searched for are ASCII. They may stand
    // anywhere: "jpg+pdf" switches both outputs on, and a text with neither word switches both
    // off.
    std::u16string upper(text.GetText(), static_cast<size_t>(text.GetLength()));
    for (char16_t &c : upper)
        if (c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - u'a' + u'A');
    exportJpg = upper.find(u"JPG") != std::u16string::npos ? 1 : 0;
    exportPdf = upper.find(u"PDF") != std::u16string::npos ? 1 : 0;
}

int32_t MobilePagePictureSize(int32_t exportPdf, int32_t previewScale, double width, double height) {
    // For PDF a page of 595.3 × 841.9 points gives 841; otherwise the page size plays no part, and
    // a preview scale of 2 gives 2048.
    if (exportPdf)
        return std::max(static_cast<int32_t>(width), static_cast<int32_t>(height));
    return previewScale * 1024;
}

bool MobilePagePixels(int32_t size, double pageWidth, double pageHeight, double x, double y, double width,
                      double height, int32_t (&pixels)[4]) {
    const double larger = pageWidth > pageHeight ? pageWidth : pageHeight;
    // Written as a negation so that a larger side that is not a number is refused as well.
    if (!(larger > 0))
        return false;
    // The picture's points (72 per inch) per page point, then 96 pixels per 72 points.
    const double points = static_cast<double>(size * 72 / 96);
    // For size 1024 and a page 800 points high, points is 768, and a value of 400 becomes 400 *
    // 768 / 800 * 96 / 72 = 512. The whole-number division above drops fractions: size 841 gives
    // 630 points, so the full side maps to 840.
    const auto pixel = [&](double v) { return v * points / larger * 96 / 72; };
    const double left = pixel(x);
    const double top = pixel(y);
    pixels[0] = static_cast<int32_t>(std::trunc(left));
    pixels[1] = static_cast<int32_t>(std::trunc(top));
    // The sum is truncated, not its parts: left 10.6 and width 5.6 in pixels end at 16, where
    // truncating each first would give 15.
    pixels[2] = static_cast<int32_t>(std::trunc(left + pixel(width)));
    pixels[3] = static_cast<int32_t>(std::trunc(top + pixel(height)));
    return true;
}

bool MobilePinboardArea(double width, double height, int32_t (&pixels)[4]) {
    const double larger = std::max(width, height);
    if (!(larger > 0))
        return false;
    pixels[0] = 0;
    pixels[1] = 0;
    // The conversion of MobilePagePixels for size 1024, where 1024 * 72 / 96 = 768: a picture of
    // 400 × 300 points gives 0, 0, 1024, 768.
    pixels[2] = static_cast<int32_t>(std::trunc(width * 768 / larger * 96 / 72));
    pixels[3] = static_cast<int32_t>(std::trunc(height * 768 / larger * 96 / 72));
    return true;
}

bool MobileCurrencySymbol(const ZTString &field, const ZTDataSet2 &catalog, const ZTDataSet2 &variant,
                          const ZTDataSet2 &variantType, ZTWString &symbol) {
    const std::string name(field.GetText(), field.GetLength());
    const struct {
        const char *table;
        const ZTDataSet2 &row;
    } rows[] = {{"kat", catalog}, {"kav", variant}, {"kvt", variantType}};
    // Having the column decides, not its content, so an empty value also ends the search. A name
    // that holds a table's letters but is no column of that row moves on to the next table.
    for (const auto &r : rows) {
        if (name.find(r.table) == std::string::npos)
            continue;
        const int32_t column = r.row.FindColumn(name.c_str());
        if (column < 0)
            continue;
        symbol = r.row.GetWText(column);
        return true;
    }
    return false;
}

int32_t MobileDepartmentText(const ZTObjArr &departments, ZTWString &text) {
    text = ZTWString();
    LBArray2 list;
    // The first row of a key supplies its text. Departments with different keys but equal texts
    // both appear. The result is joined only after sorting, so it is still empty when an error is
    // returned.
    for (int32_t i = 0; i < departments.GetCount(); ++i) {
        const auto *row = dynamic_cast<const depData *>(departments.GetAt(i));
        if (!row || list.FindKey(row->depkeyi) >= 0)
            continue;
        if (const int32_t rc = list.Add(row->depinac.GetLength() > 0 ? row->depinac : row->depbezc, row->depkeyi);
            rc != 0)
            return rc;
    }
    if (const int32_t rc = list.SortByText(1); rc != 0)
        return rc;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        if (i > 0)
            text += ZTWString(u" ");
        text += *list.GetTextAt(i);
    }
    return 0;
}

ZTWString MobileAmountText(const ZTWString &hundredths) {
    return HundredthsToDecimalText(hundredths, ZTString("."));
}

ZTWString MobileRecommendedPriceText(const ZTWString &hundredths) {
    const ZTWString amount = MobileAmountText(hundredths);
    std::u16string units(amount.GetText(), static_cast<size_t>(amount.GetLength()));
    // The decimal separator requested in MobileAmountText is ".", so dropping commas leaves the
    // decimals in place.
    std::erase(units, u',');
    return ZTWString(units.c_str());
}

int32_t MobileTitleDocument(const ZTObjArr &documents, const ZTWString &titlePageText, int32_t &titlePage) {
    titlePage = 0;
    int32_t first = 0;
    bool any = false;
    for (int32_t i = 0; i < documents.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const dokData *>(documents.GetAt(i))) {
            // A separate flag marks the first row, because 0 could itself be a page number and
            // cannot mean "none yet".
            first = any ? std::min(first, row->doksnei) : row->doksnei;
            any = true;
        }
    if (!any)
        return -1;
    const auto covering = [&](int32_t page) {
        for (int32_t i = 0; i < documents.GetCount(); ++i)
            if (const auto *row = dynamic_cast<const dokData *>(documents.GetAt(i));
                row && row->doksnei <= page && page <= row->doksnli)
                return i;
        return int32_t(-1);
    };
    // With documents of pages 1 to 8 and 9 to 16, "12" gives title page 12 and index 1; "40" is
    // covered by neither, so the title page becomes 1 and the index 0.
    titlePage = ReadDecimalLong(ZTWideToString(titlePageText, 0));
    if (titlePage == 0 || covering(titlePage) < 0)
        titlePage = first;
    return covering(titlePage);
}

// The returned pointer refers to a row inside `definitions` and must not be used after that row is
// gone.
const fdfData *MobileExportedField(const ZTObjArr &definitions, const std::string &column) {
    constexpr int32_t kMobileFlag = 0x40;
    const ZTWString name = ZTStringToWide(ZTString(column.c_str()), 0);
    for (int32_t i = 0; i < definitions.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const fdfData *>(definitions.GetAt(i)); row && row->fdffldc == name)
            return row->fdfflgi & kMobileFlag ? row : nullptr;
    return nullptr;
}

bool MobileConfiguredColumn(const ZTString &field, const char *prefix, const ZTDataSet2 &row, ZTWString &text) {
    const std::string name(field.GetText(), field.GetLength());
    // The prefix may stand anywhere in the name, not just at its start. On false the text keeps
    // what the caller had in it.
    if (name.find(prefix) == std::string::npos)
        return false;
    const int32_t column = row.FindColumn(name.c_str());
    if (column < 0)
        return false;
    text = row.GetWText(column);
    return true;
}
