/*
 * Finds a file's type number from its first bytes, or from its extension when no signature fits,
 * and translates between type numbers, extensions and names. FileTypeDetect reads the head and
 * runs the signature tests before the extension rules, so contents win over a misleading file
 * name. The translations all search one constant table and share no other state.
 */
#include "base/geometry/bitmap/FileType.h"

#include <cstring>
#include <string>

#include "base/io/file/ZTWPath.h"
#include "platform/sys/FileStream.h"

namespace {

struct FileTypeEntry {
    int32_t id;
    const char16_t *extension;
    const char16_t *name;
};

// The numbers have gaps, so an entry is found by search and not by index. Name and extension can
// differ, as with "jpg" and "JPEG", and must not be swapped.
constexpr FileTypeEntry kFileTypes[] = {
    {1, u"att", u"ATT"},   {2, u"bmp", u"BMP"},      {3, u"brk", u"BRK"},      {4, u"cal", u"CAL"},
    {5, u"clp", u"CLP"},   {7, u"cut", u"CUT"},      {8, u"dcx", u"DCX"},      {9, u"dib", u"DIB"},
    {10, u"eps", u"EPS"},  {11, u"g3", u"CCITT-G3"}, {12, u"g4", u"CCITT-G4"}, {13, u"img", u"GEM"},
    {14, u"gif", u"GIF"},  {16, u"ica", u"ICA"},     {17, u"ico", u"ICO"},     {18, u"iff", u"IFF"},
    {20, u"imt", u"IMT"},  {21, u"jpg", u"JPEG"},    {22, u"kfx", u"KFX"},     {23, u"lv", u"LV"},
    {24, u"mac", u"MAC"},  {25, u"msp", u"MSP"},     {26, u"mod", u"MOD"},     {27, u"ncr", u"NCR"},
    {28, u"pbm", u"PBM"},  {29, u"pcd", u"PCD"},     {30, u"pct", u"PCT"},     {31, u"pcx", u"PCX"},
    {32, u"pgm", u"PGM"},  {33, u"png", u"PNG"},     {34, u"pnm", u"PNM"},     {35, u"ppm", u"PPM"},
    {36, u"psd", u"PSD"},  {37, u"ras", u"RAS"},     {38, u"sgi", u"SGI"},     {39, u"tga", u"TGA"},
    {40, u"tif", u"TIFF"}, {42, u"wpg", u"WPG"},     {43, u"xbm", u"XBM"},     {44, u"wmf", u"WMF"},
    {45, u"xpm", u"XPM"},  {46, u"xrx", u"XRX"},     {47, u"xwd", u"XWD"},     {48, u"dcm", u"DCM"},
    {49, u"afx", u"AFX"},  {52, u"avi", u"AVI"},     {56, u"pdf", u"PDF"},     {78, u"ai", u"AI"},
    {200, u"mov", u"MOV"}, {201, u"mpg", u"MPG"},    {202, u"rm", u"RM"},      {203, u"wmv", u"WMV"},
    {204, u"m4v", u"M4V"}, {205, u"midi", u"MIDI"},  {206, u"waw", u"WAW"},    {207, u"mp3", u"MP3"},
    {208, u"wma", u"WMA"}, {209, u"swf", u"SWF"},    {220, u"doc", u"DOC"},    {221, u"docx", u"DOCX"},
    {222, u"xls", u"XLS"}, {223, u"xlsx", u"XLSX"},  {224, u"ppt", u"PPT"},    {225, u"pptx", u"PPTX"},
    {226, u"txt", u"TXT"}, {230, u"zip", u"ZIP"},
};

// Extensions that decide when no signature matched, in the order they are tried.
struct ExtensionRule {
    const char16_t *extension;
    int32_t id;
};
// Only types without a signature test are listed. A file called "a.png" whose head does not match
// is therefore unknown, while "a.zip" is typed by its name alone.
constexpr ExtensionRule kExtensionRules[] = {
    {u"zip", 230},  {u"txt", 226},  {u"mov", 200},  {u"avi", 52},  {u"mpg", 201},  {u"rm", 202},  {u"wmv", 203},
    {u"m4v", 204},  {u"midi", 205}, {u"waw", 206},  {u"mp3", 207}, {u"wma", 208},  {u"swf", 209}, {u"doc", 220},
    {u"docx", 221}, {u"xls", 222},  {u"xlsx", 223}, {u"ppt", 224}, {u"pptx", 225},
};

const FileTypeEntry *FindEntry(int32_t id) {
    for (const FileTypeEntry &entry : kFileTypes)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

// Compares raw bytes with an explicit length because some signatures, such as the two for TIFF,
// contain a zero byte. The length must stay within the 16 bytes that FileTypeDetect supplies.
bool StartsWith(const uint8_t *head, const char *text, size_t n) {
    return std::memcmp(head, text, n) == 0;
}

int32_t DetectBySignature(const uint8_t *h, const ZTWString &extension) {
    if (h[0] == 0x42 && h[1] == 0x4D)
        return FILETYPE_BMP;
    if (StartsWith(h, "%!PS-Adobe", 10))
        return FILETYPE_EPS;
    if (h[0] == 0xC5 && h[1] == 0xD0 && h[2] == 0xD3 && h[3] == 0xC6)
        return FILETYPE_EPS;
    if (StartsWith(h, "GIF87a", 6) || StartsWith(h, "GIF89a", 6))
        return FILETYPE_GIF;
    // The first three bytes are not enough; the fourth must be E0 or E1.
    if (h[0] == 0xFF && h[1] == 0xD8 && h[2] == 0xFF && (h[3] == 0xE0 || h[3] == 0xE1))
        return FILETYPE_JPEG;
    if (StartsWith(h, "\x89PNG\r\n\x1A\n", 8))
        return FILETYPE_PNG;
    if (StartsWith(h, "8BPS", 4))
        return FILETYPE_PSD;
    if (StartsWith(h, "II*\0", 4) || StartsWith(h, "MM\0*", 4))
        return FILETYPE_TIFF;
    // Both types can begin with the same bytes, so here the extension decides within a matched
    // signature.
    if (StartsWith(h, "%PDF", 4))
        return extension.EqualsText(u"ai") ? FILETYPE_AI : FILETYPE_PDF;
    return FILETYPE_UNKNOWN;
}

} // namespace

int32_t FileTypeDetect(const ZTWPath &path) {
    // Lower case matters, since the rules and the "ai" test compare with lower-case literals that
    // have no dot.
    const ZTWString extension = path.GetExtension().Lower();
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);

    psys::LocalFile file;
    // A file that cannot be opened is unknown even if its extension has a rule.
    if (file.Open(std::u16string(text.GetText(), static_cast<size_t>(text.GetLength())), "rb") != 0)
        return FILETYPE_UNKNOWN;
    // Zeros stand in for the missing bytes of a file shorter than 16, so the tests never look at
    // undefined memory.
    uint8_t head[16] = {};
    file.Read(head, sizeof head);
    file.Close();

    const int32_t id = DetectBySignature(head, extension);
    if (id != FILETYPE_UNKNOWN)
        return id;
    for (const ExtensionRule &rule : kExtensionRules)
        if (extension.EqualsText(rule.extension))
            return rule.id;
    return FILETYPE_UNKNOWN;
}

// An unknown number empties out, so the caller cannot mistake earlier text for a result.
void FileTypeExtension(int32_t id, ZTWString &out) {
    const FileTypeEntry *entry = FindEntry(id);
    if (entry)
        out = entry->extension;
    else
        out.Empty();
}

ZTWString &FileTypeName(ZTWString &out, int32_t id) {
    const FileTypeEntry *entry = FindEntry(id);
    if (entry)
        out = entry->name;
    else
        out.Empty();
    return out;
}

// Looks for the display name, not the extension: "TIFF" gives 40, while "tif" is no name in the
// table.
int32_t FileTypeFromName(const ZTWString &name) {
    for (const FileTypeEntry &entry : kFileTypes)
        if (name.EqualsText(entry.name))
            return entry.id;
    return FILETYPE_UNKNOWN;
}
