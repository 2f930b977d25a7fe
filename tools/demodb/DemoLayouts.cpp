/*
 * Turns the text files under the data folder's "layouts" and "styles" into the blobs that the demo
 * database keeps. The file name gives the database keys and the content the object; each object is
 * built in memory, written to a blob and bound to an SQL statement. Store takes the limit
 * definitions first and then the layouts, adding a thumbnail or a checksum for some types, while
 * StoreStyles fills style rows that must already exist. Files are handled in sorted order, and the
 * first one that fails ends the run with its name on stderr.
 */
#include "tools/demodb/DemoLayouts.h"

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTStruct.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "base/core/container/ZTWStrArr.h"
#include "host/values/records/LimitTextDefinition.h"
#include "host/values/records/VeskSlugsXMLAttrReader.h"
#include "host/values/text/InTextStyle.h"
#include "host/values/text/IxStyleInImpl.h"
#include "ix/objects/IxAttributeDouble.h"
#include "platform/sys/Memory.h"
#include "interchange/aic/layobj/InXMLLayObjReadDriver.h"
#include "interchange/drivers/InLayObjWriteDriver.h"

#include <Magick++.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace demo_layouts {

constexpr int kComponentLayout = 2;

// "<key>_<type>_<variant>.xml": false for any other name.
bool ParseName(const std::string &name, int &key, int &type, int &variant) {
    // The scan alone would accept too much: it reports three numbers even when the text after them
    // differs. Putting the name together again and comparing it refuses endings such as ".xml.bak"
    // and leading zeros, so "007_2_1.xml" fails because it would have to be "7_2_1.xml". The
    // numbers may have been changed even when the result is false.
    return std::sscanf(name.c_str(), "%d_%d_%d.xml", &key, &type, &variant) == 3 &&
           name == std::to_string(key) + "_" + std::to_string(type) + "_" + std::to_string(variant) + ".xml";
}

// The demo's Admin/BlobCompression; 0 when it is not set.
int Compression(sqlite3 *db) {
    sqlite3_stmt *st = nullptr;
    int on = 0;
    // A statement that cannot be prepared and a missing row both leave the value at 0; finalizing
    // a null statement does nothing.
    if (sqlite3_prepare_v2(db,
                           "SELECT cnfvalc FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND "
                           "cnftagc = 'BlobCompression'",
                           -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char *text = sqlite3_column_text(st, 0);
        // Only the first letter counts, and only in upper case; a null or empty value means off.
        on = text && (text[0] == '1' || text[0] == 'J' || text[0] == 'Y') ? 1 : 0;
    }
    sqlite3_finalize(st);
    return on;
}

// The text as UTF-16 (the files are UTF-8 without a byte-order mark).
ZTWString Wide(const std::string &utf8) {
    std::u16string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t code = c;
        // A byte that starts no complete sequence is taken as a character of its own, so a
        // sequence cut off at the end of the text neither reads past the end nor stalls the loop.
        size_t n = 1;
        if (c >= 0xF0 && i + 3 < utf8.size()) {
            // The mask keeps the low six bits of each following byte and also removes the sign
            // that a plain char may carry. With three bytes, E2 82 AC gives 0x2000 + 0x80 + 0x2C =
            // 0x20AC.
            code =
                ((c & 0x07) << 18) | ((utf8[i + 1] & 0x3F) << 12) | ((utf8[i + 2] & 0x3F) << 6) | (utf8[i + 3] & 0x3F);
            n = 4;
        } else if (c >= 0xE0 && i + 2 < utf8.size()) {
            code = ((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < utf8.size()) {
            code = ((c & 0x1F) << 6) | (utf8[i + 1] & 0x3F);
            n = 2;
        }
        // Characters beyond 16 bits become a surrogate pair. For U+1F600 the rest is 0xF600; its
        // upper ten bits give 0xD83D and its lower ten 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i += n;
    }
    return ZTWString(out.c_str(), static_cast<int32_t>(out.size()));
}

// Runs one statement without result rows. A blob is always bound as ?1 with the integers following
// from ?2; without a blob the integers start at ?1, so the SQL has to number its parameters to
// match. The text in `where` only introduces the message. Success means that the statement ran,
// not that it changed a row.
bool Bind(sqlite3 *db, const char *sql, const std::vector<int> &ints, const ZTBinary *blob, const std::string &where) {
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", where.c_str(), sqlite3_errmsg(db));
        return false;
    }
    int i = 1;
    if (blob)
        sqlite3_bind_blob(st, i++, blob->GetData(), static_cast<int>(blob->GetSize()), SQLITE_TRANSIENT);
    for (int v : ints)
        sqlite3_bind_int(st, i++, v);
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    // The message can still be fetched after finalizing, as finalizing a statement whose last step
    // failed reports that same error again.
    if (rc != SQLITE_DONE)
        std::fprintf(stderr, "%s: %s\n", where.c_str(), sqlite3_errmsg(db));
    return rc == SQLITE_DONE;
}

constexpr int kLogoLayout = 3;
constexpr double kThumbSide = 96;

// Whether the demo keeps a thumbnail row of the logo variant (thn, type 0); only its bytes are
// drawn here.
bool HasThumbnailRow(sqlite3 *db, int key, int variant) {
    // A query that fails counts as no row, so the caller then simply draws nothing.
    sqlite3_stmt *st = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM thn WHERE thnobjkeyi = ?1 AND thntyps = 0 AND thnkavkeyi = ?2", -1, &st,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_int(st, 1, key);
        sqlite3_bind_int(st, 2, variant);
        found = sqlite3_step(st) == SQLITE_ROW;
    }
    sqlite3_finalize(st);
    return found;
}

// The variant's thumbnail: its page items' bounds drawn to scale into a picture at most 96
// pixels on its longer side, text frames grey with lines, the other items in the colour of
// the variant type; stored as the bitmap class writes it.
bool DrawThumbnail(IxLayObjInImpl &layout, int variant, ZTBinary &blob) {
    ZTRealRect all;
    layout.GetBounds(all, nullptr);
    const double width = all.right - all.left, height = all.bottom - all.top;
    // Without any extent there is nothing to scale, and the division below needs a side greater
    // than 0.
    if (width <= 0 || height <= 0)
        return false;
    // The longer side becomes 96 pixels and the other follows: bounds of 200 x 100 give a scale of
    // 0.48 and a picture of 96 x 48. Adding 0.5 rounds to the nearest pixel, and the minimum of 1
    // keeps a very thin layout from getting a side of 0.
    const double scale = kThumbSide / std::max(width, height);
    const int w = std::max(1, static_cast<int>(width * scale + 0.5)),
              h = std::max(1, static_cast<int>(height * scale + 0.5));
    static const char *const kColours[] = {"#2e7d32", "#c62828", "#1565c0", "#f9a825"};
    try {
        Magick::Image image(Magick::Geometry(w, h), Magick::Color("white"));
        image.type(Magick::TrueColorType);
        image.depth(8);
        image.strokeColor(Magick::Color("#333333"));
        image.strokeWidth(1);
        for (int32_t i = 0; i < layout.pageItems.GetCount(); ++i) {
            const InPageItem *item = layout.pageItems.GetAt(i);
            ZTRealRect r;
            // An empty entry or an item that cannot give its bounds is left out; the rest of the
            // picture is still drawn.
            if (!item || item->GetBounds(r, false) != 0)
                continue;
            // Subtracting the left and top of the whole puts the layout's corner at pixel 0,
            // wherever it lies on the page.
            const double l = (r.left - all.left) * scale, t = (r.top - all.top) * scale;
            // One pixel less, because the last pixel of a picture 96 wide is number 95; an item
            // over the full width would otherwise lose its right border.
            const double rr = (r.right - all.left) * scale - 1, bb = (r.bottom - all.top) * scale - 1;
            const bool text = item->IsTextFrame();
            // The conversion to unsigned keeps the index within the table for a negative number
            // too; variant 5 takes the second colour.
            image.fillColor(Magick::Color(text ? "#e0e0e0" : kColours[static_cast<unsigned>(variant) % 4]));
            // For an item less than a pixel wide or high the reduced edge could fall before the
            // first one; the maximum keeps the rectangle the right way round.
            image.draw(Magick::DrawableRectangle(l, t, std::max(l, rr), std::max(t, bb)));
            // A line every four pixels, beginning four below the top and stopping short of the
            // bottom border: a frame from 0 to 47 gets lines at 4, 8 and so on up to 44. For items
            // other than text frames the condition is false at once.
            for (double y = t + 4; text && y < bb - 2; y += 4)
                image.draw(Magick::DrawableLine(l + 3, y, std::max(l + 3, rr - 3), y));
        }
        image.magick("JPEG");
        image.quality(90);
        image.strip();
        Magick::Blob jpeg;
        image.write(&jpeg);
        ZTBitMap bitmap;
        return bitmap.LoadMemory(jpeg.data(), static_cast<int32_t>(jpeg.length())) == 0 &&
               WriteObjectToBlobMode(bitmap, 0, blob) == 0 && blob.GetSize() > 0;
    } catch (const std::exception &) {
        return false;
    }
}

// A limit definition as text, one statement a line, the words separated by tabs, "#" lines
// comments:
//   paragraph <name> [<character style>...]   an allowed paragraph style with its character styles
//   character <name>                           a character style allowed with every paragraph style
//   editing <0|1>                              whether the frame may be edited
// False with the line on stderr when a line is none of these.
bool ReadLimits(const std::filesystem::path &file, LimitTextDefinition &definition) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    // Counts blank lines and comments as well, so that the number in the message is the one an
    // editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        // The file is read in binary mode, so the carriage return of a Windows line end is still
        // there and would become part of the last word.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> words;
        // Splitting at tabs only lets style names contain spaces. The last word has no tab after
        // it, which is what ends the loop. "paragraph", tab, "Body Text", tab, "Bold" gives three
        // words.
        for (size_t from = 0;;) {
            const size_t tab = line.find('\t', from);
            words.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
            if (tab == std::string::npos)
                break;
            from = tab + 1;
        }
        bool ok = words.size() >= 2 && !words[1].empty();
        if (ok && words[0] == "paragraph") {
            ZTWStrArr characters;
            // Stops at the first name that cannot be added, and the paragraph style is then not
            // added either.
            for (size_t i = 2; ok && i < words.size(); ++i)
                ok = characters.Add(Wide(words[i])) == 0;
            ok = ok && definition.AddParaStyle(Wide(words[1]), &characters) == 0;
        } else if (ok && words[0] == "character" && words.size() == 2) {
            // These go into the list on the definition itself instead of to one paragraph style. A
            // further word on the line makes it fall through to the error.
            ok = definition.globalCharStyles.Add(Wide(words[1])) == 0;
        } else if (ok && words[0] == "editing" && words.size() == 2 && (words[1] == "0" || words[1] == "1")) {
            // With several such lines the last one holds.
            definition.textersMayLayout = words[1] == "1" ? 1 : 0;
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "%s:%d: not a paragraph, character or editing line\n", file.string().c_str(), number);
            return false;
        }
    }
    return true;
}

// The limit definitions (blob type 6) of <data>/layouts/<template key>_6_<variant type>.limits,
// stored as the blob manager writes them.
bool StoreLimits(sqlite3 *db, const std::filesystem::path &folder, int compress) {
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".limits")
            files.push_back(entry.path());
    // The order in which a directory lists its files is not defined; sorting makes the rows go in
    // the same order each time.
    std::sort(files.begin(), files.end());
    for (const auto &file : files) {
        const std::string where = file.string();
        const std::string name = file.filename().string();
        int key = 0, type = 0, variantType = 0;
        // The same check as for the layouts, with the middle number fixed: "12_6_3.limits" is
        // taken, "12_2_3.limits" is not.
        if (std::sscanf(name.c_str(), "%d_%d_%d.limits", &key, &type, &variantType) != 3 || type != 6 ||
            name != std::to_string(key) + "_6_" + std::to_string(variantType) + ".limits") {
            std::fprintf(stderr, "%s:1: the name is not <template key>_6_<variant type>.limits\n", where.c_str());
            return false;
        }
        LimitTextDefinition definition;
        if (!ReadLimits(file, definition))
            return false;
        ZTBinary blob;
        if (WriteObjectToBlobMode(definition, compress, blob) != 0) {
            std::fprintf(stderr, "%s:1: the limit definition cannot be stored\n", where.c_str());
            return false;
        }
        // The values in braces fill ?2 to ?4 in this order, after the blob as ?1.
        if (!Bind(db, "INSERT INTO blo (bloblob, bloobjkeyi, blotyps, blokavkeyi) VALUES (?1, ?2, ?3, ?4)",
                  {key, type, variantType}, &blob, where))
            return false;
    }
    return true;
}

} // namespace demo_layouts

using namespace demo_layouts;

bool DemoLayouts::Store(sqlite3 *db, const std::string &dataFolder) {
    const std::filesystem::path folder = std::filesystem::path(dataFolder) / "layouts";
    std::error_code ignored;
    // Data without such a folder is allowed; there is simply nothing to store, and that counts as
    // success.
    if (!std::filesystem::is_directory(folder, ignored))
        return true;
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".xml")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    const int compress = Compression(db);
    // Comes before the layouts, so a faulty limit file ends the run before any layout row is
    // written.
    if (!StoreLimits(db, folder, compress))
        return false;
    for (const auto &file : files) {
        const std::string where = file.string();
        int key = 0, type = 0, variant = 0;
        if (!ParseName(file.filename().string(), key, type, variant)) {
            std::fprintf(stderr, "%s:1: the name is not <object key>_<blob type>_<project variant>.xml\n",
                         where.c_str());
            return false;
        }
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        IxLayObjInImpl layout;
        InLayObjWriteDriver build;
        // The reader passes what it finds in the text to the write driver, which builds up the
        // layout. The layout is declared first and so outlives both drivers that work on it.
        build.SetTarget(&layout);
        VeskSlugsXMLAttrReader slugs;
        InXMLLayObjReadDriver reader(&build, &slugs);
        if (const int32_t rc = reader.ReadText(Wide(text.str())); rc != 0) {
            std::fprintf(stderr, "%s:1: the layout object does not read (0x%X)\n", where.c_str(),
                         static_cast<unsigned>(rc));
            return false;
        }
        ZTBinary blob;
        // The data written here is also what the thumbnail and the checksum below are taken from,
        // so all three describe the same layout.
        if (WriteObjectToBlobMode(*layout.GetData(), compress, blob) != 0) {
            std::fprintf(stderr, "%s:1: the layout object cannot be stored\n", where.c_str());
            return false;
        }
        if (!Bind(db, "INSERT INTO blo (bloblob, bloobjkeyi, blotyps, blokavkeyi) VALUES (?1, ?2, ?3, ?4)",
                  {key, type, variant}, &blob, where))
            return false;
        // Only existing rows are filled: without a thumbnail row for this variant the logo is
        // stored without a picture, and that is no error.
        if (type == kLogoLayout && HasThumbnailRow(db, key, variant)) {
            ZTBinary picture;
            if (!DrawThumbnail(layout, variant, picture)) {
                std::fprintf(stderr, "%s:1: the variant's thumbnail cannot be drawn\n", where.c_str());
                return false;
            }
            if (!Bind(db, "UPDATE thn SET thnthnb = ?1 WHERE thnobjkeyi = ?2 AND thntyps = 0 AND thnkavkeyi = ?3",
                      {key, variant}, &picture, where))
                return false;
        }
        if (type == kComponentLayout) {
            // Kept as an int because Bind takes its values so. It has to be worked out again
            // whenever the stored layout changes, since the kom row would otherwise carry the
            // checksum of another one.
            const int checksum = static_cast<int>(layout.GetData()->GetChecksum());
            if (!Bind(db, "UPDATE kom SET komchki = ?1 WHERE komkeyi = ?2 AND komkavkeyi = ?3",
                      {checksum, key, variant}, nullptr, where))
                return false;
        }
    }
    return true;
}

bool DemoLayouts::StoreStyles(sqlite3 *db, const std::string &dataFolder) {
    // The paragraph attributes of the point size and the leading.
    constexpr int32_t kPointSize = 0x1B03, kLeading = 0x1B1B;
    const std::filesystem::path folder = std::filesystem::path(dataFolder) / "styles";
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored))
        return true;
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".style")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    const int compress = Compression(db);
    for (const auto &file : files) {
        const std::string where = file.string(), name = file.filename().string();
        int key = 0, variantType = 0;
        double size = 0, leading = 0;
        std::string line;
        {
            // Only the first line is read. A file that cannot be opened leaves it empty and ends
            // in the format message below.
            std::ifstream in(file);
            std::getline(in, line);
        }
        std::istringstream fields(line);
        std::string styleName;
        const bool named = std::sscanf(name.c_str(), "%d_%d.style", &key, &variantType) == 2 &&
                           name == std::to_string(key) + "_" + std::to_string(variantType) + ".style";
        // Numbers first, then the rest of the line as the name, so the name may contain spaces:
        // "9.5 11 Body Text" gives size 9.5, leading 11 and the name "Body Text". Skipping the
        // blanks before the name keeps them out of it, and a line with no name is refused.
        if (!named || !(fields >> size >> leading) || !std::getline(fields >> std::ws, styleName) ||
            styleName.empty()) {
            std::fprintf(stderr, "%s:1: not \"<font size> <leading> <name>\" in <stlkeyi>_<stlkvtkeyi>.style\n",
                         where.c_str());
            return false;
        }
        IxStyleInImpl style;
        InTextStyle &text = style.GetStyle();
        text.name = Wide(styleName);
        text.isParagraphStyle = 1;
        // Both values go into the paragraph attributes by the same steps, the size before the
        // leading.
        for (const auto &[id, value] : {std::pair{kPointSize, size}, std::pair{kLeading, leading}}) {
            auto *attribute = psys::New<IxAttributeDouble>(id);
            if (!attribute) {
                std::fprintf(stderr, "%s: out of memory\n", where.c_str());
                return false;
            }
            attribute->SetValue(value);
            if (text.paraAttributes.Add(attribute) != 0) {
                std::fprintf(stderr, "%s: the attribute is not taken\n", where.c_str());
                return false;
            }
        }
        ZTBinary blob;
        if (WriteObjectToBlobMode(*style.GetData(), compress, blob) != 0) {
            std::fprintf(stderr, "%s: the style does not write\n", where.c_str());
            return false;
        }
        // The row must be there already, as this only fills in its blob; the keys come from the
        // file name, style first and variant type second.
        if (!Bind(db, "UPDATE stl SET stlstlb = ?1 WHERE stlkeyi = ?2 AND stlkvtkeyi = ?3", {key, variantType}, &blob,
                  where))
            return false;
        // An update that finds no row still succeeds in SQLite, so the number of changed rows is
        // what shows that a style file has no row to go with it.
        if (sqlite3_changes(db) != 1) {
            std::fprintf(stderr, "%s: no stl row %d, %d\n", where.c_str(), key, variantType);
            return false;
        }
    }
    return true;
}
