/*
 * Places raster images, PDF and EPS files into a document database as content objects, keeps the
 * link from each to its file, and reads the clipping paths held in Photoshop resource blocks. An
 * import runs through a command to HostImages::MakeContent, which has ReadGraphicFile measure the
 * file and then fills the stored parts of the new object. Links compare a saved modification time
 * with the one on disk. Session options, counters and prepared imports share one ImagesState.
 * RegisterImageImplementations must run before any of this: it starts Magick++ and puts the
 * classes into the table.
 */
#include "platform/hostsim/model/graphics/HostImages.h"

#include <Magick++.h>

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/graphics/HostTextWrapContour.h"
#include "platform/hostsim/model/graphics/HostVectorGraphics.h"
#include "platform/hostsim/model/graphics/RasterFiles.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/FileUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMPathPoint.h"
#include "platform/hostsim/sdk/PSEmbeddedPaths.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/runtime/HostRuntime.h"

namespace hostsim {

namespace images {

// Image attribute tags the import writes.
constexpr int32_t kTagWidth = 100, kTagHeight = 101, kTagColorModel = 103, kTagChannels = 106, kTagPalette = 111;
// kTagResources holds the whole 8BIM block of the file, written when the content is made. The clip
// path tags hold one path picked out of such a block, and WritePathTags writes those three
// together.
constexpr int32_t kTagClipPath = 117, kTagClipWidth = 118, kTagClipHeight = 119, kTagResources = 128;

// State for the whole process, not for one document. linkUpdates counts links that took a new path
// or a new stamp, and lastImportPage keeps the PDF page preference seen by the latest
// ImportCommand. Nothing removes single entries from prepared, so a reference stays good until
// Reset.
struct ImagesState {
    int32_t linkUpdates = 0;
    int32_t lastImportPage = 0;
    // The import option "apply the file's clipping path" that each new placed image takes.
    bool applyClippingPath = true;
    // Prepared imports of the import service, by database; a reference is a position + 1.
    std::map<IDataBase *, std::vector<std::string>> prepared;
};

// The state is built on the first call and lives to the end of the process. Reset assigns over it
// and does not replace it, so a reference to one of its plain fields stays bound, but a reference
// to a list inside the map does not.
ImagesState &Images() {
    static ImagesState state;
    return state;
}

// Declared ahead of its body because Fail, just below, needs it.
std::u16string FromUTF8(const std::string &text);

// Puts the reason into the global error state and returns normally, so the caller still has to
// leave on its own. why must not be null, since it is turned into a std::string.
void Fail(const char *why) {
    // The reason may name a file in UTF-8.
    PMString text(FromUTF8(why).c_str(), PMString::kNoTranslate);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &text);
}

// Decodes by the lead byte: it gives the number of continuation bytes, and each of those adds six
// bits. Code points from 0x10000 become a surrogate pair. For example F0 9F 98 80 gives 0x1F600;
// less 0x10000 that is 0xF600, which splits into D83D and DE00. Nothing is rejected: a stray
// continuation byte passes through as its own value, and a sequence cut off by the end of the text
// yields what was gathered so far.
std::u16string FromUTF8(const std::string &text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        uint32_t cp = c;
        // Shifting 0x3F by the number of extra bytes leaves just the payload bits of the lead
        // byte: 0x1F for one extra byte, 0x0F for two, 0x07 for three.
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra)
            cp = c & (0x3F >> extra);
        ++i;
        for (; extra > 0 && i < text.size(); --extra, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// The file's modification time in nanoseconds; -1 when there is no file.
int64_t FileStamp(const std::string &path) {
    struct stat st {};
    // A folder or a device also answers -1, because only regular files count. That lets callers
    // use a stamp of 0 or more as the test that a readable kind of file is there.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    // Seconds are widened to 64 bits before the multiplication, which would overflow 32 bits.
    // 1700000000 s and 500 ns give 1700000000000000500.
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// ---- The stored parts of a placed graphic ----

class ImageAttributes final : public CPMUnknown<IImageTagStore> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetTagSize(int32_t tag) const override {
        auto it = fTags.find(tag);
        return it == fTags.end() ? 0 : static_cast<int32_t>(it->second.size());
    }
    // Copies the smaller of the buffer and the stored value and still answers 1, so a short value
    // leaves the tail of the buffer as it was. Ask GetTagSize first when the length matters, as
    // GetClipPathRecords does.
    bool16 ReadTag(int32_t tag, void *data, int32_t size) const override {
        auto it = fTags.find(tag);
        if (it == fTags.end() || !data || size < 0)
            return 0;
        std::memcpy(data, it->second.data(), std::min<size_t>(static_cast<size_t>(size), it->second.size()));
        return 1;
    }
    // Replaces the whole value of the tag. Null data or a size of zero or less stores an empty
    // value: HasTag then answers 1 while GetTagSize answers 0, the same size as for a tag that was
    // never written. As in the other stored parts here, PreDirty comes before the change.
    int32_t WriteTag(int32_t tag, int32_t size, const void *data, int32_t) override {
        PreDirty();
        const auto *bytes = static_cast<const uint8_t *>(data);
        fTags[tag].assign(bytes, bytes + (data && size > 0 ? size : 0));
        return 0;
    }
    bool16 HasTag(int32_t tag) const override { return fTags.count(tag) ? 1 : 0; }
    // Stores the four bytes in the machine's own byte order, so a reader has to take them back as
    // an int32_t and not as a big-endian field like those in the Photoshop resources.
    void WriteValue(int32_t tag, int32_t value) { WriteTag(tag, 4, &value, 0); }
    void ClearTags() {
        PreDirty();
        fTags.clear();
    }
    // Serves both directions, so the order must stay the same in each: the count, then for each
    // entry the tag, the size and the bytes. The map walks in ascending tag order, which makes the
    // saved form independent of the order in which the tags were written.
    void ReadWrite(IPMStream &s, ImplementationID) {
        int32_t count = static_cast<int32_t>(fTags.size());
        s.XferCount(count, 8); // each a tag and a size
        if (s.IsReading()) {
            fTags.clear();
            // The stream state is tested on each round so that a stream that ends early stops the
            // loop instead of adding entries up to the count it announced.
            for (int32_t i = 0; i < count && s.GetStreamState() == IXferBytes::kStreamStateGood; ++i) {
                int32_t tag = 0, size = 0;
                s.XferInt32(tag);
                s.XferCount(size, 1);
                std::vector<uint8_t> &bytes = fTags[tag];
                bytes.resize(static_cast<size_t>(size));
                for (uint8_t &b : bytes)
                    s.XferByte(b);
            }
            return;
        }
        for (auto &[tag, bytes] : fTags) {
            int32_t t = tag, size = static_cast<int32_t>(bytes.size());
            s.XferInt32(t);
            s.XferInt32(size);
            for (uint8_t &b : bytes)
                s.XferByte(b);
        }
    }

private:
    std::map<int32_t, std::vector<uint8_t>> fTags;
};

// Keeps the bounds the file had when it was placed, apart from the geometry part, which holds the
// same rectangle together with the transform into the frame.
class ContentBounds final : public CPMUnknown<IContentBoundsSource> {
public:
    using CPMUnknown::CPMUnknown;
    void GetContentBounds(PMRect &bounds) const override { bounds = fBounds; }
    void Set(const PMRect &bounds) {
        PreDirty();
        fBounds = bounds;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        // The rectangle goes through four locals because the stream fills doubles by reference.
        // When writing, the assignment at the end just puts the same values back.
        double l = fBounds.Left(), t = fBounds.Top(), r = fBounds.Right(), b = fBounds.Bottom();
        s.XferReal(l);
        s.XferReal(t);
        s.XferReal(r);
        s.XferReal(b);
        fBounds = PMRect(l, t, r, b);
    }

private:
    PMRect fBounds;
};

// How a placed image is clipped. The five byte settings sit in fFlags in the order threshold,
// invert, high resolution, holes, restrict to frame. The getters, SetClip and the saved form rely
// on that order, and ClipCommandData uses it too, so a new setting must not shift the others.
class ClipSettings final : public CPMUnknown<IImageClipSettings> {
public:
    using CPMUnknown::CPMUnknown;
    int16_t GetClipType() const override { return fType; }
    double GetTolerance() const override { return fTolerance; }
    double GetInset() const override { return fInset; }
    uint8_t GetThreshold() const override { return fFlags[0]; }
    bool16 GetInvert() const override { return fFlags[1]; }
    bool16 GetHighResolution() const override { return fFlags[2]; }
    bool16 GetAllowHoles() const override { return fFlags[3]; }
    bool16 GetRestrictToFrame() const override { return fFlags[4]; }
    int16_t GetAlphaIndex() const override { return fAlpha; }
    int16_t GetEmbeddedPathIndex() const override { return fPath; }
    void SetClip(int16_t type, int16_t index, double tolerance, double inset, uint8_t threshold, uint8_t invert,
                 uint8_t highResolution, uint8_t allowHoles, uint8_t restrictToFrame) override {
        PreDirty();
        fType = type;
        // One index argument serves two fields. Type 2 stores it as the alpha index and every
        // other type as the embedded path index, while the field not chosen keeps its earlier
        // value. SetClip with type 3 and index 1 leaves fAlpha alone and sets fPath to 1.
        if (type == 2)
            fAlpha = index;
        else
            fPath = index;
        fTolerance = tolerance;
        fInset = inset;
        const uint8_t flags[5] = {threshold, invert, highResolution, allowHoles, restrictToFrame};
        std::copy(std::begin(flags), std::end(flags), fFlags);
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt16(fType);
        s.XferInt16(fAlpha);
        s.XferInt16(fPath);
        s.XferReal(fTolerance);
        s.XferReal(fInset);
        for (uint8_t &f : fFlags)
            s.XferByte(f);
    }

private:
    int16_t fType = 0;
    int16_t fAlpha = -1;
    // A negative path index means that no path was picked by position; GetClipPathRecords then
    // looks for the one the file itself names as its clipping path.
    int16_t fPath = -1;
    double fTolerance = 0;
    double fInset = 0;
    uint8_t fFlags[5] = {};
};

// Layer visibility of one placed graphic. fValues and fNames run in parallel and must have the
// same length, since Has checks just fValues before fNames is indexed; Resize is the place that
// keeps them level.
class GraphicLayers final : public CPMUnknown<IPlacedGraphicLayers> {
public:
    using CPMUnknown::CPMUnknown;
    int16_t GetState() const override { return fState; }
    // Takes over values and names but not fState, so copying settings to an item does not change
    // whether it was taken over. The cast is not checked at run time: other must be the
    // IPlacedGraphicLayers face of a GraphicLayers object.
    void CopyFrom(const IPMUnknown *other) override {
        if (!other)
            return;
        PreDirty();
        const auto *from = static_cast<const GraphicLayers *>(static_cast<const IPlacedGraphicLayers *>(other));
        fValues = from->fValues;
        fNames = from->fNames;
    }
    // Writing past the end grows the list. With two layers, position 4 makes five: the new ones
    // are named "Layer 3" to "Layer 5", indexes 2 and 3 are shown (2), and index 4 takes the value
    // given. A negative position is ignored.
    void SetLayerValue(int32_t position, int16_t value) override {
        if (position < 0)
            return;
        PreDirty();
        if (static_cast<size_t>(position) >= fValues.size())
            Resize(static_cast<size_t>(position) + 1);
        fValues[static_cast<size_t>(position)] = value;
    }
    // A position outside the list answers 2, the value of a shown layer, so a caller can ask about
    // layers that were never listed.
    int16_t GetLayerValue(int32_t position) const override {
        return position >= 0 && static_cast<size_t>(position) < fValues.size() ? fValues[position] : 2;
    }
    int32_t GetLayerCount() const override { return static_cast<int32_t>(fValues.size()); }
    PMString GetLayerName(int32_t index) const override { return Has(index) ? fNames[index] : PMString(); }
    // A layered file numbers its layers from 1 and shows each (2) until told otherwise.
    int32_t GetLayerId(int32_t index) const override { return Has(index) ? index + 1 : -1; }
    int16_t GetLayerVisibility(int32_t index) const override { return GetLayerValue(index); }
    int32_t GetLayerFileVisibility(int32_t index) const override { return Has(index) ? 2 : -1; }
    // A layer counts as overridden when its value differs from 2, the visibility the file is taken
    // to have. Setting a layer back to 2 therefore ends the override.
    int32_t GetLayerOverridden(int32_t index) const override { return Has(index) && fValues[index] != 2 ? 1 : 0; }
    void SetState(int16_t state) {
        PreDirty();
        fState = state;
    }
    // Clears both lists before resizing, so no earlier override or name survives even when the
    // count stays the same. A negative count gives an empty list.
    void SetCount(int32_t count) {
        PreDirty();
        fValues.clear();
        fNames.clear();
        Resize(static_cast<size_t>(std::max(0, count)));
    }
    const std::vector<int16_t> &Values() const { return fValues; }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt16(fState);
        int32_t count = static_cast<int32_t>(fValues.size());
        s.XferCount(count, 6); // each a state and a name
        // When reading, the lists are first built at the saved length with default names and
        // values, and the loop below then overwrites each entry. When writing, the same loop runs
        // over the lists as they stand.
        if (s.IsReading()) {
            fValues.clear();
            fNames.clear();
            Resize(static_cast<size_t>(count));
        }
        for (size_t i = 0; i < fValues.size(); ++i) {
            s.XferInt16(fValues[i]);
            s.XferString(fNames[i]);
        }
    }

private:
    bool Has(int32_t index) const { return index >= 0 && static_cast<size_t>(index) < fValues.size(); }
    // New layers are shown and named by their place, as a layered file names untitled layers.
    void Resize(size_t count) {
        for (size_t i = fNames.size(); i < count; ++i)
            fNames.emplace_back(("Layer " + std::to_string(i + 1)).c_str());
        fNames.resize(count);
        fValues.resize(count, 2);
    }

    int16_t fState = 0;
    std::vector<int16_t> fValues;
    std::vector<PMString> fNames;
};

// PDF place options, read through the same interface in three places: on the session workspace, on
// the command that changes them, and on a placed graphic, which keeps the copy made when it was
// placed.
class PDFPlacePrefs final : public CPMUnknown<IPlacedPdfOptions> {
public:
    using CPMUnknown::CPMUnknown;
    void SetPageNumber(int32_t value) override { Set(fPage, value); }
    int32_t GetPageNumber() const override { return fPage; }
    void SetCropTo(int16_t value) override { Set(fCrop, value); }
    int16_t GetCropTo() const override { return fCrop; }
    void SetTransparentBackground(bool16 value) override { Set(fTransparent, value); }
    bool16 GetTransparentBackground() const override { return fTransparent; }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt32(fPage);
        s.XferInt16(fCrop);
        s.XferInt16(fTransparent);
    }

private:
    template <class T> void Set(T &field, T value) {
        PreDirty();
        field = value;
    }
    int32_t fPage = 1;
    int16_t fCrop = 0;
    bool16 fTransparent = 1;
};

// The link of a placed graphic to its file: the path and the modification time the file had when
// the link was last set. The content itself is not stored here.
class GraphicLink final : public CPMUnknown<IGraphicFileLink> {
public:
    using CPMUnknown::CPMUnknown;
    PMString GetLinkPath() const override { return fPath; }
    int64_t GetLinkStamp() const override { return fStamp; }
    // Looks at the disk on each call. Any stamp other than the saved one counts as out of date, an
    // older one too, as when a backup is copied over the file. The missing case comes first, so
    // the initial fStamp of -1 can never match a missing file and pass as current.
    int32_t GetStatus() const override {
        const int64_t stamp = FileStamp(fPath.GetUTF8String());
        return stamp < 0         ? HostImages::kLinkMissing
               : stamp == fStamp ? HostImages::kLinkCurrent
                                 : HostImages::kLinkOutOfDate;
    }
    URI GetURI() const override { return URI(fPath.GetUTF8String()); }
    // Takes the file's current state; false when there is no file, or when the file changed into
    // one the host cannot read (a cut or corrupt image): a relink reads the file anew.
    bool Refresh();
    void SetLink(const PMString &path, int64_t stamp) override {
        PreDirty();
        fPath = path;
        fStamp = stamp;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferString(fPath);
        s.XferInt64(fStamp);
    }

private:
    PMString fPath;
    int64_t fStamp = -1;
};

// ---- Reading files ----

struct GraphicFile {
    ClassID cls = 0;
    PMRect bounds;
    // Raster images only.
    int32_t width = 0, height = 0, colorModel = 0, channels = 0, palette = 0;
    std::vector<uint8_t> resources;
};

// Just text is lowered, so end must be given in lower case: "PHOTO.PDF" matches ".pdf", but
// nothing matches ".PDF".
bool EndsWithNoCase(const std::string &text, const char *end) {
    const size_t n = std::strlen(end);
    if (text.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(text[text.size() - n + i])) != end[i])
            return false;
    }
    return true;
}

// The four numbers after the key in the file's text, as a PDF's MediaBox or an EPS's BoundingBox.
bool ReadBox(const std::string &path, const char *key, PMRect &box) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = text.find(key);
    if (at == std::string::npos)
        return false;
    std::string rest = text.substr(at + std::strlen(key), 200);
    for (char &c : rest) {
        if (c == '[' || c == ']' || c == ':')
            c = ' ';
    }
    std::istringstream numbers(rest);
    double v[4];
    for (double &x : v) {
        if (!(numbers >> x))
            return false;
    }
    box = PMRect(v[0], v[1], v[2], v[3]);
    return v[2] > v[0] && v[3] > v[1];
}

// Chooses by file extension: PDF and AI files need a MediaBox, EPS files a BoundingBox, and
// everything else goes to the raster reader. Exceptions from the raster branch are caught and
// turned into why and false. file may be partly filled after a failure, so use it only on true.
bool ReadGraphicFile(const std::string &path, GraphicFile &file, std::string &why) {
    if (FileStamp(path) < 0) {
        why = "no file at " + path;
        return false;
    }
    if (EndsWithNoCase(path, ".pdf") || EndsWithNoCase(path, ".ai")) {
        file.cls = hostid::kClass_2501;
        if (!ReadBox(path, "/MediaBox", file.bounds)) {
            why = "no page box in " + path;
            return false;
        }
        return true;
    }
    if (EndsWithNoCase(path, ".eps")) {
        file.cls = hostid::kClass_660F;
        if (!ReadBox(path, "%%BoundingBox", file.bounds)) {
            why = "no bounding box in " + path;
            return false;
        }
        return true;
    }
    try {
        Magick::Image image;
        if (RasterFiles::Read(path, image, why) != RasterFiles::Outcome::kRead)
            return false;
        file.cls = hostid::kClass_1702;
        file.width = static_cast<int32_t>(image.columns());
        file.height = static_cast<int32_t>(image.rows());
        double xres = image.xResolution(), yres = image.yResolution();
        // Resolutions per centimetre become per inch before the size in points is worked out. 100
        // pixels per centimetre is 254 per inch, so an image 508 pixels wide measures 508 * 72 /
        // 254 = 144 points.
        if (image.resolutionUnits() == Magick::PixelsPerCentimeterResolution) {
            xres *= 2.54;
            yres *= 2.54;
        }
        // An image without a resolution counts as 72 pixels per inch.
        if (xres <= 0)
            xres = 72;
        if (yres <= 0)
            yres = 72;
        file.bounds = PMRect(0, 0, file.width * 72.0 / xres, file.height * 72.0 / yres);
        // Three colour channels is the starting value for RGB and Lab; grey and CMYK set their own
        // number, and a palette image counts one, its index. An alpha channel adds one more, so
        // CMYK with alpha gives 5 and a plain palette image 1.
        int32_t colours = 3;
        switch (image.colorSpace()) {
        case Magick::GRAYColorspace:
        case Magick::Rec601LumaColorspace:
        case Magick::Rec709LumaColorspace:
            file.colorModel = 1;
            colours = 1;
            break;
        case Magick::CMYKColorspace:
            file.colorModel = 4;
            colours = 4;
            break;
        case Magick::LabColorspace:
            file.colorModel = 8;
            break;
        default:
            file.colorModel = 2;
            break;
        }
        if (image.type() == Magick::PaletteType || image.type() == Magick::PaletteMatteType) {
            file.palette = 1;
            colours = 1;
        }
        file.channels = colours + (image.matte() ? 1 : 0);
        // The bytes are copied into the vector because the blob is a local and ends with this
        // block. An image without the profile leaves resources empty, and then WriteAttributes
        // writes no resource tag.
        const Magick::Blob resources = image.profile("8BIM");
        const auto *bytes = static_cast<const uint8_t *>(resources.data());
        if (bytes && resources.length() > 0)
            file.resources.assign(bytes, bytes + resources.length());
        return true;
    } catch (const std::exception &e) {
        why = e.what();
        return false;
    }
}

// An unchanged file answers true at once, without being read and without counting as an update.
// For a changed one the read is a test: its result is dropped and the link takes the new stamp. If
// the read fails the old stamp stays, so the link still shows as out of date, and the global error
// is set. A missing file answers false without setting an error.
bool GraphicLink::Refresh() {
    // The stamp is taken before the file is read. If the file changes again in between, the saved
    // stamp differs from the one on disk and the link shows as out of date at the next look.
    const int64_t stamp = FileStamp(fPath.GetUTF8String());
    if (stamp < 0)
        return false;
    if (stamp != fStamp) {
        GraphicFile file;
        std::string why;
        if (!ReadGraphicFile(fPath.GetUTF8String(), file, why)) {
            Fail(why.c_str());
            return false;
        }
        SetLink(fPath, stamp);
        ++Images().linkUpdates;
    }
    return true;
}

// Gets the host's own implementation behind an interface of a database object, for the setters the
// interface does not offer. Callers test the result for null, because not every content class
// carries each part.
template <class Impl> Impl *Part(IDataBase *db, UID uid, PMIID iid) {
    return ImplAt<Impl>(db, uid, iid);
}

// Clears first because the palette and resource tags are written only when the file has them; a
// leftover from earlier content would otherwise describe the wrong image. HasTag(kTagPalette) is
// thus the sign of a palette image.
void WriteAttributes(IDataBase *db, UID content, const GraphicFile &file) {
    if (ImageAttributes *a = Part<ImageAttributes>(db, content, IImageTagStore::kDefaultIID)) {
        a->ClearTags();
        a->WriteValue(kTagWidth, file.width);
        a->WriteValue(kTagHeight, file.height);
        a->WriteValue(kTagColorModel, file.colorModel);
        a->WriteValue(kTagChannels, file.channels);
        if (file.palette)
            a->WriteValue(kTagPalette, 1);
        if (!file.resources.empty())
            a->WriteTag(kTagResources, static_cast<int32_t>(file.resources.size()), file.resources.data(), 0);
    }
}

// ---- Photoshop resources ----

uint32_t BE(const uint8_t *p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | p[i];
    return v;
}

// One block of a resource list. data points into the buffer that was parsed and is not owned, so a
// PSResource must not outlive that buffer.
struct PSResource {
    int32_t id = 0;
    PMString name;
    const uint8_t *data = nullptr;
    int32_t size = 0;
};

// Walks the blocks in order: "8BIM", a 2-byte id, a name with a length byte, a 4-byte size and the
// data, with name and data each padded to an even length. A block that does not fit ends the walk,
// and the blocks before it are returned. With the name "Path A" and 52 data bytes, the name field
// takes 7 bytes plus 1 of padding, so the header has 4 + 2 + 8 + 4 = 18 bytes and the next block
// starts at 70.
std::vector<PSResource> ReadResources(const uint8_t *data, int32_t length) {
    std::vector<PSResource> out;
    int64_t at = 0;
    // 12 is the smallest possible header: signature 4, id 2, empty name with its padding 2, size
    // 4. Positions are 64-bit so that adding a size read from the data cannot wrap past the length
    // check.
    while (data && at + 12 <= length && std::memcmp(data + at, "8BIM", 4) == 0) {
        PSResource r;
        r.id = static_cast<int32_t>(BE(data + at + 4, 2));
        int64_t p = at + 6;
        const int32_t nameLength = data[p];
        if (p + 1 + nameLength > length)
            break;
        std::string latin(reinterpret_cast<const char *>(data + p + 1), static_cast<size_t>(nameLength));
        r.name = PMString(latin.c_str(), PMString::kNoTranslate);
        p += 1 + nameLength;
        if ((1 + nameLength) % 2)
            ++p;
        if (p + 4 > length)
            break;
        r.size = static_cast<int32_t>(BE(data + p, 4));
        p += 4;
        // A size with its top bit set turns negative in the cast and has to be refused separately,
        // since it would pass the length check.
        if (r.size < 0 || p + r.size > length)
            break;
        r.data = data + p;
        out.push_back(r);
        at = p + r.size + (r.size % 2);
    }
    return out;
}

// Keeps the saved paths, ids 2000 to 2997, in file order; the path indexes used elsewhere in the
// code are positions in this list, not resource ids. Block 2999 holds the name of the clipping
// path behind a length byte, which is checked against the block size before the name is read.
// clipName may be null, and is left alone when there is no such block.
std::vector<PSResource> PathResources(const uint8_t *data, int32_t length, PMString *clipName) {
    std::vector<PSResource> paths;
    for (const PSResource &r : ReadResources(data, length)) {
        if (r.id >= 2000 && r.id <= 2997)
            paths.push_back(r);
        else if (r.id == 2999 && clipName && r.size > 0 && 1 + r.data[0] <= r.size)
            *clipName = PMString(std::string(reinterpret_cast<const char *>(r.data + 1), r.data[0]).c_str(),
                                 PMString::kNoTranslate);
    }
    return paths;
}

// The import option a placed image was placed with: whether it is clipped by the clipping path
// its file names (the session's option at the time of the import).
class ClipPathOption final : public CPMUnknown<IClipPathImportOption> {
public:
    using CPMUnknown::CPMUnknown;
    bool16 AppliesClippingPath() const override { return fApply; }
    void Set(bool16 apply) {
        PreDirty();
        fApply = apply ? 1 : 0;
    }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferInt16(fApply); }

private:
    bool16 fApply = 1;
};

// Writes one path as the clipping path of the image and answers 1; a missing store or an empty
// path writes nothing and answers 0. The path bytes are copied by the store, so the resource
// buffer may go afterwards.
bool16 WritePathTags(const PSResource &path, IImageTagStore *attributes) {
    if (!attributes || path.size <= 0)
        return 0;
    // The tag list keeps every tag it is given and answers 0.
    (void)attributes->WriteTag(kTagClipPath, path.size, path.data, 0);
    // Photoshop path coordinates are fixed-point numbers with 24 fraction bits, so 1 << 24 is 1.0,
    // the full width or height of the image. The records can then be kept as they are, without
    // scaling them to pixels.
    const int32_t reference = 1 << 24;
    (void)attributes->WriteTag(kTagClipWidth, 4, &reference, 0);
    (void)attributes->WriteTag(kTagClipHeight, 4, &reference, 0);
    return 1;
}

// ---- Commands ----

class ClipCommandData final : public CPMUnknown<IClipPathCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void SetItem(IDataBase *db, UID uid) override {
        fDB = db;
        fItem = uid;
    }
    void SetValues(int16_t type, int16_t index, double tolerance, double inset, uint8_t threshold, uint8_t invert,
                   uint8_t highResolution, uint8_t allowHoles, uint8_t restrictToFrame) override {
        fType = type;
        fIndex = index;
        fTolerance = tolerance;
        fInset = inset;
        const uint8_t flags[5] = {threshold, invert, highResolution, allowHoles, restrictToFrame};
        std::copy(std::begin(flags), std::end(flags), fFlags);
    }
    IDataBase *fDB = nullptr;
    UID fItem = kInvalidUID;
    int16_t fType = 0, fIndex = -1;
    double fTolerance = 0, fInset = 0;
    uint8_t fFlags[5] = {};
};

class ClipCommand final : public Command {
public:
    using Command::Command;
    void SetUpTarget() override {
        if (ClipCommandData *d = Data())
            SetTarget(d->fDB);
    }
    // Passes the values on in the order SetClip expects. An item without clip settings sets the
    // global error and nothing is changed.
    void Do() override {
        ClipCommandData *d = Data();
        ClipSettings *clip = d ? Part<ClipSettings>(d->fDB, d->fItem, IImageClipSettings::kDefaultIID) : nullptr;
        if (!clip) {
            Fail("the item has no clip settings");
            return;
        }
        clip->SetClip(d->fType, d->fIndex, d->fTolerance, d->fInset, d->fFlags[0], d->fFlags[1], d->fFlags[2],
                      d->fFlags[3], d->fFlags[4]);
    }

private:
    // The cast relies on the command's boss carrying this implementation for the interface. The
    // pointer returned is not held by an InterfacePtr, so use it only while the boss keeps its
    // data.
    ClipCommandData *Data() const {
        InterfacePtr<IClipPathCmdData> data(GetBoss(), IClipPathCmdData::kDefaultIID);
        return static_cast<ClipCommandData *>(data.get());
    }
};

class ImportCommandData final : public CPMUnknown<ILinkSourceCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    // Keeps the database, the file and the target frame; the four numbers in between are not used.
    void Set(IDataBase *db, const URI &uri, int32_t, int32_t, int32_t, int32_t, UID target) override {
        fDB = db;
        fURI = uri;
        fTarget = target;
    }
    IDataBase *fDB = nullptr;
    URI fURI;
    UID fTarget = kInvalidUID;
};

class ImportCommand final : public Command {
public:
    using Command::Command;
    void SetUpTarget() override {
        if (ImportCommandData *d = Data())
            SetTarget(d->fDB);
    }
    // Makes the content and leaves its UID in the command's item list, which is where a caller
    // picks up the result. With an invalid fTarget the content is made without a parent.
    void Do() override {
        ImportCommandData *d = Data();
        if (!d || !d->fDB) {
            Fail("nothing to import");
            return;
        }
        InterfacePtr<ISessionAppAccess> session(GetExecutionContextSession(), ISessionAppAccess::kDefaultIID);
        InterfacePtr<IPMUnknown> workspace(session ? session->QueryWorkspace() : nullptr);
        InterfacePtr<IPlacedPdfOptions> prefs(workspace.get(), IPlacedPdfOptions::kDefaultIID);
        // Recorded before the import is tried, so LastImportPageNumber reports the page asked for
        // even when the import fails. It is 0 when the workspace has no PDF preferences.
        Images().lastImportPage = prefs ? prefs->GetPageNumber() : 0;
        std::string why;
        const UID content = HostImages::MakeContent(d->fDB, d->fURI.GetPath(), d->fTarget, why);
        if (content == kInvalidUID) {
            Fail(why.c_str());
            return;
        }
        UIDList made(d->fDB);
        made.Append(content);
        SetItemList(made);
    }

private:
    ImportCommandData *Data() const {
        InterfacePtr<ILinkSourceCmdData> data(GetBoss(), ILinkSourceCmdData::kDefaultIID);
        return static_cast<ImportCommandData *>(data.get());
    }
};

// One implementation for more than one command class. kClass_1770 sets the state of each item to 1
// and leaves its layers alone; any other class copies the layers held on the command itself. An
// item without layers ends the run, and items before it keep their change.
class GraphicLayerCommand final : public Command {
public:
    using Command::Command;
    void Do() override {
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        const bool takeOver = ::GetClass(GetBoss()) == hostid::kClass_1770;
        InterfacePtr<IPlacedGraphicLayers> mine(GetBoss(), IPlacedGraphicLayers::kDefaultIID);
        for (int32_t i = 0; i < items.Length(); ++i) {
            GraphicLayers *layers = Part<GraphicLayers>(db, items.At(i), IPlacedGraphicLayers::kDefaultIID);
            if (!layers) {
                Fail("the item has no graphic layers");
                return;
            }
            if (takeOver)
                layers->SetState(1);
            else if (mine)
                layers->CopyFrom(mine.get());
        }
    }
};

// Copies the options on the command to the session workspace. They reach a graphic when
// MakeContent copies them at placing, so graphics already placed are not affected.
class PDFPlacePrefsCommand final : public Command {
public:
    using Command::Command;
    void Do() override {
        InterfacePtr<IPlacedPdfOptions> mine(GetBoss(), IPlacedPdfOptions::kDefaultIID);
        InterfacePtr<ISessionAppAccess> session(GetExecutionContextSession(), ISessionAppAccess::kDefaultIID);
        InterfacePtr<IPMUnknown> workspace(session ? session->QueryWorkspace() : nullptr);
        InterfacePtr<IPlacedPdfOptions> prefs(workspace.get(), IPlacedPdfOptions::kDefaultIID);
        if (!mine || !prefs) {
            Fail("no PDF place preferences");
            return;
        }
        prefs->SetPageNumber(mine->GetPageNumber());
        prefs->SetCropTo(mine->GetCropTo());
        prefs->SetTransparentBackground(mine->GetTransparentBackground());
    }
};

// One integer behind any of the wrap value interfaces, told apart by I. fValue is public because
// ValueOf reads it through the concrete class.
template <class I> class WrapValueData final : public CPMUnknown<I> {
public:
    using CPMUnknown<I>::CPMUnknown;
    void Set(int32_t value) override { fValue = value; }
    int32_t fValue = 0;
};

class WrapOffsetsData final : public CPMUnknown<IWrapOffsetsCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(double top, double left, double bottom, double right) override {
        fTop = top;
        fLeft = left;
        fBottom = bottom;
        fRight = right;
    }
    double fTop = 0, fLeft = 0, fBottom = 0, fRight = 0;
};

class ContourWrapData final : public CPMUnknown<IContourWrapCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(int16_t type, int16_t index, double value, uint8_t flag1, uint8_t flag2) override {
        fType = type;
        fIndex = index;
        fValue = value;
        fFlag1 = flag1;
        fFlag2 = flag2;
    }
    int16_t fType = 0, fIndex = -1;
    double fValue = 0;
    uint8_t fFlag1 = 0, fFlag2 = 0;
};

// Answers 0 when the command has no such data, so the command then sets 0 and does not fail. The
// interface must be backed by WrapValueData<I>, as the registration does it.
template <class I> int32_t ValueOf(IPMUnknown *boss) {
    InterfacePtr<I> data(boss, I::kDefaultIID);
    return data ? static_cast<WrapValueData<I> *>(data.get())->fValue : 0;
}

// The text-wrap commands, one class each, set the wrap (0x3703) or contour (0x370F) of their items.
class StandOffCommand final : public Command {
public:
    using Command::Command;
    void Do() override {
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        const ClassID cls = ::GetClass(GetBoss());
        for (int32_t i = 0; i < items.Length(); ++i) {
            // The contour command works on a different interface from the others, so it is handled
            // first and skips the text wrap lookup below: an item needs a contour part here, not a
            // wrap part.
            if (cls == hostid::kClass_3721) {
                InterfacePtr<IContourWrapOptions> contour(
                    static_cast<IContourWrapOptions *>(db->Instantiate(items.At(i), IContourWrapOptions::kDefaultIID)));
                InterfacePtr<IContourWrapCmdData> data(GetBoss(), IContourWrapCmdData::kDefaultIID);
                if (!contour || !data) {
                    Fail("the item has no contour wrap");
                    return;
                }
                const auto *d = static_cast<ContourWrapData *>(data.get());
                contour->SetContourType(d->fType);
                contour->SetContourValue(d->fValue);
                contour->SetContourInsideEdges(d->fFlag1);
                contour->SetContourFrameLimit(d->fFlag2);
                // The single index means an embedded path for type 3 and an alpha channel for any
                // other type; the index not concerned keeps its value.
                if (d->fType == 3)
                    contour->SetContourPathIndex(d->fIndex);
                else
                    contour->SetContourAlphaIndex(d->fIndex);
                continue;
            }
            InterfacePtr<IItemTextWrap> wrap(
                static_cast<IItemTextWrap *>(db->Instantiate(items.At(i), IItemTextWrap::kDefaultIID)));
            if (!wrap) {
                Fail("the item has no text wrap");
                return;
            }
            if (cls == hostid::kClass_3704) {
                wrap->SetWrapMode(static_cast<int16_t>(ValueOf<IWrapModeCmdData>(GetBoss())), 0);
            } else if (cls == hostid::kClass_3705) {
                wrap->SetWrapForm(static_cast<int16_t>(ValueOf<IWrapFormCmdData>(GetBoss())));
            } else if (cls == hostid::kClass_372D) {
                wrap->SetWrapSide(static_cast<int16_t>(ValueOf<IWrapSideCmdData>(GetBoss())));
            } else if (cls == hostid::kClass_372C) {
                InterfacePtr<IBooleanValue> data(GetBoss(), IBooleanValue::kDefaultIID);
                wrap->SetWrapInverted(data ? data->Get() : 0);
            } else if (cls == hostid::kClass_3706) {
                InterfacePtr<IWrapOffsetsCmdData> data(GetBoss(), IWrapOffsetsCmdData::kDefaultIID);
                if (!data)
                    continue;
                const auto *d = static_cast<WrapOffsetsData *>(data.get());
                // The data holds top, left, bottom, right, but the margins are numbered left 0,
                // top 1, right 2, bottom 3. Set(1, 2, 3, 4) therefore gives margins 0 to 3 the
                // values 2, 1, 4, 3.
                wrap->SetWrapMargin(0, d->fLeft);
                wrap->SetWrapMargin(1, d->fTop);
                wrap->SetWrapMargin(2, d->fRight);
                wrap->SetWrapMargin(3, d->fBottom);
            }
        }
    }
};

// Used both on the command, as the options to apply, and on the frame that keeps them. Set
// replaces the four values together, so a caller that wants to change one has to pass the others
// again.
class FittingOptions final : public CPMUnknown<IFrameFitOptions> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(int16_t kind, const PMRect &crop, int32_t value, int16_t flag) override {
        PreDirty();
        fKind = kind;
        fCrop = crop;
        fValue = value;
        fFlag = flag;
    }
    int16_t GetKind() const override { return fKind; }
    PMRect GetCrop() const override { return fCrop; }
    int32_t GetValue() const override { return fValue; }
    int16_t GetFlag() const override { return fFlag; }
    void ReadWrite(IPMStream &s, ImplementationID) {
        double l = fCrop.Left(), t = fCrop.Top(), r = fCrop.Right(), b = fCrop.Bottom();
        s.XferInt16(fKind);
        s.XferReal(l);
        s.XferReal(t);
        s.XferReal(r);
        s.XferReal(b);
        s.XferInt32(fValue);
        s.XferInt16(fFlag);
        fCrop = PMRect(l, t, r, b);
    }

private:
    int16_t fKind = 0;
    PMRect fCrop;
    int32_t fValue = 0;
    int16_t fFlag = 0;
};

// Keeps the fitting options on each frame; fitting the content itself is the fitting utility's.
class FittingCommand final : public Command {
public:
    using Command::Command;
    // Reads the options from the command's own boss and writes them to each listed frame. The
    // first frame without the part ends the run with an error, and frames before it keep the new
    // options.
    void Do() override {
        InterfacePtr<IFrameFitOptions> mine(GetBoss(), IFrameFitOptions::kDefaultIID);
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        for (int32_t i = 0; i < items.Length(); ++i) {
            FittingOptions *options = Part<FittingOptions>(db, items.At(i), IFrameFitOptions::kDefaultIID);
            if (!options || !mine) {
                Fail("the item keeps no fitting options");
                return;
            }
            options->Set(mine->GetKind(), mine->GetCrop(), mine->GetValue(), mine->GetFlag());
        }
    }
};

class AppliedObjectStyle final : public CPMUnknown<IAppliedObjectStyle> {
public:
    using CPMUnknown::CPMUnknown;
    UID GetAppliedStyle() const override { return fStyle; }
    void SetAppliedStyle(UID style) override {
        PreDirty();
        fStyle = style;
    }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferReference(fStyle); }

private:
    UID fStyle = kInvalidUID;
};

// Photoshop path records (26 bytes each) into paths: a length record opens a subpath of that many
// knots, each knot its preceding direction, anchor and leaving direction, y before x.
class PathConverter final : public CPMUnknown<IPathResourceConverter> {
public:
    using CPMUnknown::CPMUnknown;
    // Answers 0 for success and 1 for bad input: null data, no geometry, or a size that is not a
    // whole number of records. That check comes before the geometry is touched. A size of 0
    // succeeds and adds no paths.
    int32_t ConvertPath(const void *data, int32_t size, IItemPathPoints *geometry, double scaleX, double scaleY,
                        const PMPoint &offset) const override {
        const auto *bytes = static_cast<const uint8_t *>(data);
        if (!bytes || !geometry || size < 0 || size % 26 != 0)
            return 1;
        int32_t path = -1, left = 0;
        bool open = false;
        // Takes 8 bytes, y before x, as signed numbers so that points left of or above the image
        // work. The fixed-point scale is not removed here; it has to be part of scaleX and scaleY.
        // A raw x of 8388608 with a scaleX of 200 / 16777216 and an offset of 10 gives 110.
        auto point = [&](const uint8_t *p) {
            const auto y = static_cast<int32_t>(BE(p, 4)), x = static_cast<int32_t>(BE(p + 4, 4));
            return PMPoint(x * scaleX + offset.X(), y * scaleY + offset.Y());
        };
        // Finishes the current subpath, open or closed as its length record said, and marks that
        // none is running. With path at -1 it does nothing, so it can be called again without
        // harm.
        auto end = [&] {
            if (path >= 0)
                open ? geometry->EndPath(path) : geometry->EndClosedPath(path);
            path = -1;
        };
        for (int32_t at = 0; at < size; at += 26) {
            const uint8_t *r = bytes + at;
            const uint32_t selector = BE(r, 2);
            if (selector == 0 || selector == 3) {
                // The running subpath is ended before open takes its new value, because end reads
                // open to choose between EndPath and EndClosedPath. Selector 0 starts a closed
                // subpath and 3 an open one.
                end();
                left = static_cast<int32_t>(BE(r + 2, 2));
                open = selector == 3;
                path = geometry->NewPath(8);
            } else if ((selector == 1 || selector == 2 || selector == 4 || selector == 5) && path >= 0 && left > 0) {
                PMPathPoint knot(point(r + 10));
                knot.SetLeftDirPoint(point(r + 2));
                knot.SetRightDirPoint(point(r + 18));
                knot.ModifyAnchorType(selector == 1 || selector == 4 ? PMPathPoint::kSmooth : PMPathPoint::kCorner);
                geometry->AddPoint(path, knot);
                if (--left == 0)
                    end();
            }
        }
        // Closes a subpath that has fewer knots than its length record promised.
        end();
        return 0;
    }
};

// Placing, updating and deleting placed graphics, told to the document's subject as the layout
// commands tell theirs: before the work (state 0) and after it (state 2).
class ImageCommand final : public Command {
public:
    using Command::Command;
    // The base class sets the target first; the database in the import data is the fallback when
    // that left none. Notify needs the target to find the document's subject.
    void SetUpTarget() override {
        Command::SetUpTarget();
        if (!GetTarget()) {
            if (ImportCommandData *d = Data())
                SetTarget(d->fDB);
        }
    }
    // For the placing class the listed items are the frames to fill; for any other class they are
    // the graphics to delete. Placing tells observers only after the work, deleting both before
    // and after. The command state is set before each notice so that an observer can tell which
    // one it gets. A failed placement returns early, without kDone and without the closing notice.
    void Do() override {
        const ClassID cls = ::GetClass(GetBoss());
        const bool placing = cls == hostid::kClass_2C42;
        SetCommandState(kNotDone);
        if (!placing)
            Notify(hostid::kChangeClass_F03);
        SetCommandState(kDoing);
        const UIDList items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        for (int32_t i = 0; db && i < items.Length(); ++i) {
            const UID uid = items.At(i);
            if (placing) {
                ImportCommandData *d = Data();
                std::string why;
                if (!d || HostImages::MakeContent(db, d->fURI.GetPath(), uid, why) == kInvalidUID) {
                    Fail(why.empty() ? "nothing to place" : why.c_str());
                    return;
                }
            } else {
                // The graphic is taken out of its parent's child list before its UID is deleted,
                // so the parent is not left holding the UID of an object that no longer exists. A
                // graphic without a parent is simply deleted.
                Hierarchy *h = Part<Hierarchy>(db, uid, IPageItemTree::kDefaultIID);
                if (h && h->GetParentUID() != kInvalidUID) {
                    if (Hierarchy *p = Part<Hierarchy>(db, h->GetParentUID(), IPageItemTree::kDefaultIID))
                        p->RemoveChild(uid);
                    h->SetParent(kInvalidUID);
                }
                db->DeleteUID(uid);
            }
        }
        SetCommandState(kDone);
        Notify(placing ? hostid::kChangeClass_2C19 : hostid::kChangeClass_F03);
    }

private:
    ImportCommandData *Data() const {
        InterfacePtr<ILinkSourceCmdData> data(GetBoss(), ILinkSourceCmdData::kDefaultIID);
        return static_cast<ImportCommandData *>(data.get());
    }
    // Sends the change under both protocols, so an observer attached to either one hears it.
    // Without a target database or a subject at its root nothing is sent, and the command goes on.
    void Notify(ClassID change) {
        IDataBase *db = GetTarget();
        InterfacePtr<ISubject> subject(
            db ? static_cast<ISubject *>(db->Instantiate(db->GetRootUID(), ISubject::kDefaultIID)) : nullptr);
        if (!subject)
            return;
        subject->Change(change, hostid::kProtocol_2C2A, static_cast<ICommand *>(this));
        subject->Change(change, hostid::kProtocol_2C04, static_cast<ICommand *>(this));
    }
};

// ---- Utilities ----

class FileURIUtility final : public CPMUnknown<IFileUriRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    // Answers 1 for an empty file and leaves uri alone. In these utilities an int32_t result of 0
    // mostly means success, the reverse of the bool16 answers.
    int32_t FileToURI(const IDFile &file, URI &uri) const override {
        if (file.IsEmpty())
            return 1;
        uri = URI(file.GetPath());
        return 0;
    }
};

class ImportRegistry final : public CPMUnknown<ILinkSourceRegistry> {
public:
    using CPMUnknown::CPMUnknown;
    bool16 NeedsCheck() const override { return 0; }
    // Checks a reference from PrepareImport: the value comes back unchanged if this object's
    // database has that many prepared imports, else 0. With two prepared, 2 gives 2 and 3 gives 0.
    int32_t GetReference(int32_t value) const override {
        auto &prepared = Images().prepared;
        auto it = prepared.find(DataBaseOf());
        return it != prepared.end() && value > 0 && static_cast<size_t>(value) <= it->second.size() ? value : 0;
    }

private:
    IDataBase *DataBaseOf() const {
        // Every object the host makes is a HostObject with its database.
        return static_cast<HostObject *>(GetBoss())->GetDataBase();
    }
};

class ImportService final : public CPMUnknown<IImportRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t CheckImport(IPMUnknown *, int32_t) const override { return 0; }
    // Reads the file once to learn whether it can be placed and of which kind, but keeps just the
    // path; placing reads it again. References count from 1, so 0 can mean none, and preparing the
    // same file twice gives two references. A failure sets the global error and leaves format and
    // reference as they were.
    int32_t PrepareImport(const URI &uri, IDataBase *db, int32_t, int32_t, int32_t, int32_t, int16_t &format,
                          int32_t &reference) override {
        GraphicFile file;
        std::string why;
        if (!db || !ReadGraphicFile(uri.GetPath(), file, why)) {
            Fail(why.empty() ? "nothing to import" : why.c_str());
            return 1;
        }
        auto &list = Images().prepared[db];
        list.push_back(uri.GetPath());
        reference = static_cast<int32_t>(list.size());
        format = file.cls == hostid::kClass_1702 ? 1 : 2;
        return 0;
    }
    // Turns the reference back into a path and runs the import command on the frame. The reference
    // is not used up, so the same one can be placed again. items is written only on success, from
    // the command's item list.
    int32_t PlaceImport(IDataBase *db, UID frame, int32_t reference, int16_t, UIDList &items) override {
        auto &prepared = Images().prepared[db];
        if (reference <= 0 || static_cast<size_t>(reference) > prepared.size())
            return 1;
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_7304));
        InterfacePtr<ILinkSourceCmdData> data(cmd.get(), ILinkSourceCmdData::kDefaultIID);
        if (!cmd || !data)
            return 1;
        data->Set(db, URI(prepared[static_cast<size_t>(reference) - 1]), 1, 0, 0, 0, frame);
        if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess)
            return 1;
        items = cmd->GetItemListReference(0);
        return 0;
    }
};

class LinkUtility final : public CPMUnknown<ILinkUpdateRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    // Works in two ways. A folder moves links: with "/new/" a link to "/old/a.png" goes to
    // "/new/a.png" if that file exists. A file refreshes the links whose path is exactly the same
    // text. The result is 1 only without a database or when the path is neither a folder nor a
    // file; finding no link to change still answers 0.
    int32_t UpdateLinksByURI(IDataBase *db, int32_t, const URI &uri, int32_t, int32_t, int32_t,
                             int32_t &updated) override {
        updated = 0;
        struct stat folder {};
        // A folder: every link to a file elsewhere whose name the folder holds is moved to it.
        if (db && stat(uri.GetPath().c_str(), &folder) == 0 && S_ISDIR(folder.st_mode)) {
            std::string base = uri.GetPath();
            // Trailing slashes go so that the joined path has a single one and can be compared
            // with the link's present path.
            while (base.size() > 1 && base.back() == '/')
                base.pop_back();
            for (UID uid = db->NextUID(kInvalidUID); uid != kInvalidUID; uid = db->NextUID(uid)) {
                GraphicLink *link = Part<GraphicLink>(db, uid, IGraphicFileLink::kDefaultIID);
                if (!link)
                    continue;
                const std::string path = link->GetLinkPath().GetUTF8String();
                const size_t cut = path.find_last_of('/');
                const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
                const std::string there = base + "/" + name;
                const int64_t stamp = FileStamp(there);
                // Skips links that already point into the folder and those whose file name is not
                // found there, so they keep their path and stamp.
                if (name.empty() || path == there || stamp < 0)
                    continue;
                link->SetLink(PMString(there.c_str()), stamp);
                ++Images().linkUpdates;
                ++updated;
            }
            return 0;
        }
        if (!db || FileStamp(uri.GetPath()) < 0)
            return 1;
        for (UID uid = db->NextUID(kInvalidUID); uid != kInvalidUID; uid = db->NextUID(uid)) {
            GraphicLink *link = Part<GraphicLink>(db, uid, IGraphicFileLink::kDefaultIID);
            if (!link || link->GetLinkPath().GetUTF8String() != uri.GetPath())
                continue;
            link->Refresh();
            // Counts the links to this file, also those whose stamp was already right, while
            // linkUpdates in the shared state rises only when a stamp is replaced.
            ++updated;
        }
        return 0;
    }
    // A missing file counts as out of date too, whereas CanUpdateLink answers no for it; the two
    // together tell a changed file from a lost one. An object without a link answers 0.
    bool16 IsLinkOutOfDate(const UIDRef &link, bool16) const override {
        const GraphicLink *graphic =
            Part<GraphicLink>(link.GetDataBase(), link.GetUID(), IGraphicFileLink::kDefaultIID);
        return graphic && graphic->GetStatus() != HostImages::kLinkCurrent;
    }
    bool16 CanUpdateLink(const UIDRef &link, bool16) const override {
        const GraphicLink *graphic =
            Part<GraphicLink>(link.GetDataBase(), link.GetUID(), IGraphicFileLink::kDefaultIID);
        return graphic && graphic->GetStatus() != HostImages::kLinkMissing;
    }
    // The link is refreshed in place, so on success newLink is the UID that was passed in; on
    // failure it is invalid.
    int32_t UpdateLink(const UIDRef &link, bool16, int32_t, UID &newLink) override {
        newLink = kInvalidUID;
        GraphicLink *graphic = Part<GraphicLink>(link.GetDataBase(), link.GetUID(), IGraphicFileLink::kDefaultIID);
        if (!graphic || !graphic->Refresh())
            return 1;
        newLink = link.GetUID();
        return 0;
    }
    // Goes on after a failure so that one lost file does not hold up the rest. A result of 1 means
    // that at least one link was not refreshed.
    int32_t UpdateLinks(const UIDList &links, int32_t, int32_t, int32_t, int32_t) override {
        int32_t result = 0;
        for (int32_t i = 0; i < links.Length(); ++i) {
            GraphicLink *link = Part<GraphicLink>(links.GetDataBase(), links.At(i), IGraphicFileLink::kDefaultIID);
            if (!link || !link->Refresh())
                result = 1;
        }
        return result;
    }
};

// Every placed graphic of the document is a link resource of its own, with itself as its link.
class LinkManager final : public CPMUnknown<IDocLinkSources> {
public:
    using CPMUnknown::CPMUnknown;
    // Ignores the query and lists each object of the database that carries a GraphicLink, found by
    // walking all UIDs. The cost therefore grows with the size of the document, not with the
    // number of images.
    int32_t QueryResources(const LinkResourceQuery &, int32_t, UIDList &resources) const override {
        IDataBase *db = DataBase();
        resources = UIDList(db);
        for (UID uid = db ? db->NextUID(kInvalidUID) : kInvalidUID; uid != kInvalidUID; uid = db->NextUID(uid)) {
            if (Part<GraphicLink>(db, uid, IGraphicFileLink::kDefaultIID))
                resources.Append(uid);
        }
        return resources.Length();
    }
    IGraphicFileLink *QueryResourceByUID(UID resource) const override {
        IDataBase *db = DataBase();
        return db ? static_cast<IGraphicFileLink *>(db->Instantiate(resource, IGraphicFileLink::kDefaultIID)) : nullptr;
    }
    int32_t GetLinks(UID resource, UIDList &links, int32_t) const override {
        IDataBase *db = DataBase();
        links = UIDList(db);
        if (db && Part<GraphicLink>(db, resource, IGraphicFileLink::kDefaultIID))
            links.Append(resource);
        return links.Length();
    }
    void RecheckResource(UID, int32_t) override {}

private:
    IDataBase *DataBase() const { return static_cast<HostObject *>(GetBoss())->GetDataBase(); }
};

class LinkFileUtility final : public CPMUnknown<ILinkFileRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetLinkedFile(const UIDRef &content, IDFile &file) const override {
        GraphicLink *link = Part<GraphicLink>(content.GetDataBase(), content.GetUID(), IGraphicFileLink::kDefaultIID);
        if (!link)
            return 1;
        file = IDFile(link->GetLinkPath().GetUTF8String());
        return 0;
    }
    // Accepts the graphic or its frame. For a frame only the first child is looked at, which fits
    // MakeContent, where a placement replaces the earlier children.
    UID GetLinkUID(const UIDRef &item) const override {
        IDataBase *db = item.GetDataBase();
        if (!db || item.GetUID() == kInvalidUID)
            return kInvalidUID;
        if (Part<GraphicLink>(db, item.GetUID(), IGraphicFileLink::kDefaultIID))
            return item.GetUID();
        // A frame answers the link of its placed graphic.
        const auto children = HostLayout::GetChildren(db, item.GetUID());
        if (!children.empty() && Part<GraphicLink>(db, children.front(), IGraphicFileLink::kDefaultIID))
            return children.front();
        return kInvalidUID;
    }
};

} // namespace images

using namespace images;

// Makes the content object for a file and, given a parent, puts it in place of what the frame
// held. The file is read before anything is created, so an unreadable one leaves the document as
// it was. Parts the class lacks are skipped, which lets one path serve raster, PDF and EPS.
// Returns kInvalidUID on failure with the reason in why, except that a null db leaves why empty.
UID HostImages::MakeContent(IDataBase *db, const std::string &path, UID parent, std::string &why) {
    GraphicFile file;
    if (!db || !ReadGraphicFile(path, file, why))
        return kInvalidUID;
    const UID content = db->NewUID(file.cls);
    if (content == kInvalidUID) {
        why = "the graphic cannot be made";
        return kInvalidUID;
    }
    // A frame that showed a linked image keeps its content transform (scale and offset) for the
    // new file, as a host keeps it when it relinks the frame or brings its image up to date.
    PMMatrix toFrame;
    if (parent != kInvalidUID)
        for (const UID old : HostLayout::GetChildren(db, parent))
            if (Part<GraphicLink>(db, old, IGraphicFileLink::kDefaultIID)) {
                if (const Geometry *was = Part<Geometry>(db, old, IItemBoundsSpace::kDefaultIID))
                    toFrame = was->ToParent();
                break;
            }
    if (Geometry *g = Part<Geometry>(db, content, IItemBoundsSpace::kDefaultIID))
        g->Set(file.bounds, toFrame);
    if (ContentBounds *b = Part<ContentBounds>(db, content, IContentBoundsSource::kDefaultIID))
        b->Set(file.bounds);
    WriteAttributes(db, content, file);
    HostVectorGraphics::SetVectorData(db, content, path, file.bounds);
    // The option is copied into the object, so changing the session setting later affects only
    // graphics placed after that.
    if (ClipPathOption *option = Part<ClipPathOption>(db, content, IClipPathImportOption::kDefaultIID))
        option->Set(Images().applyClippingPath ? 1 : 0);
    // A placed PDF keeps the place preferences it was placed with.
    if (PDFPlacePrefs *placed = Part<PDFPlacePrefs>(db, content, IPlacedPdfOptions::kDefaultIID)) {
        InterfacePtr<ISessionAppAccess> session(GetExecutionContextSession(), ISessionAppAccess::kDefaultIID);
        InterfacePtr<IPMUnknown> workspace(session ? session->QueryWorkspace() : nullptr);
        if (InterfacePtr<IPlacedPdfOptions> prefs{workspace.get(), IPlacedPdfOptions::kDefaultIID}) {
            placed->SetPageNumber(prefs->GetPageNumber());
            placed->SetCropTo(prefs->GetCropTo());
            placed->SetTransparentBackground(prefs->GetTransparentBackground());
        }
    }
    if (GraphicLink *link = Part<GraphicLink>(db, content, IGraphicFileLink::kDefaultIID))
        link->SetLink(PMString(FromUTF8(path), PMString::kNoTranslate), FileStamp(path));
    if (parent != kInvalidUID) {
        Hierarchy *h = Part<Hierarchy>(db, content, IPageItemTree::kDefaultIID);
        Hierarchy *p = Part<Hierarchy>(db, parent, IPageItemTree::kDefaultIID);
        // Both tree parts are needed before anything is removed. If one is missing, the old
        // content stays and the new object is returned without being attached.
        if (h && p) {
            // Placing into a frame replaces what it showed.
            for (const UID old : HostLayout::GetChildren(db, parent)) {
                // Unlinked from both sides before deletion, so neither the parent's child list nor
                // the old object's parent field refers to a pair that is about to end.
                p->RemoveChild(old);
                if (Hierarchy *o = Part<Hierarchy>(db, old, IPageItemTree::kDefaultIID))
                    o->SetParent(kInvalidUID);
                db->DeleteUID(old);
            }
            h->SetParent(parent);
            p->InsertChild(content, -1);
        }
    }
    return content;
}

HostImages::LinkStatus HostImages::GetLinkStatus(IDataBase *db, UID content) {
    GraphicLink *link = Part<GraphicLink>(db, content, IGraphicFileLink::kDefaultIID);
    return link ? static_cast<LinkStatus>(link->GetStatus()) : kLinkMissing;
}

std::string HostImages::GetLinkPath(IDataBase *db, UID content) {
    GraphicLink *link = Part<GraphicLink>(db, content, IGraphicFileLink::kDefaultIID);
    return link ? link->GetLinkPath().GetUTF8String() : std::string();
}

// Finds the raw path records that clip the image. It needs clip type 3, an embedded path, and the
// stored resource block. An index of 0 or more picks by position among the saved paths; a negative
// one picks the path the file names for clipping. With paths "A" and "B" and the clip name "B",
// index 0 gives A and index -1 gives B. records is written only when the answer is true.
bool HostImages::GetClipPathRecords(IDataBase *db, UID content, std::vector<uint8_t> &records) {
    InterfacePtr<IImageClipSettings> clip(
        db ? static_cast<IImageClipSettings *>(db->Instantiate(content, IImageClipSettings::kDefaultIID)) : nullptr);
    InterfacePtr<IImageTagStore> tags(
        db ? static_cast<IImageTagStore *>(db->Instantiate(content, IImageTagStore::kDefaultIID)) : nullptr);
    if (!clip || clip->GetClipType() != 3 || !tags || !tags->HasTag(kTagResources))
        return false;
    const int32_t size = tags->GetTagSize(kTagResources);
    if (size <= 0)
        return false;
    std::vector<uint8_t> resources(static_cast<size_t>(size));
    if (!tags->ReadTag(kTagResources, resources.data(), size))
        return false;
    PMString clipName;
    const std::vector<PSResource> paths = PathResources(resources.data(), size, &clipName);
    const int32_t index = clip->GetEmbeddedPathIndex();
    for (size_t i = 0; i < paths.size(); ++i) {
        if (index >= 0 ? static_cast<int32_t>(i) == index : !clipName.IsEmpty() && paths[i].name == clipName) {
            // Copied out because the path data points into the local resources buffer, which ends
            // with this call.
            records.assign(paths[i].data, paths[i].data + paths[i].size);
            return true;
        }
    }
    return false;
}

void HostImages::SetGraphicLayerCount(IDataBase *db, UID content, int32_t count) {
    if (GraphicLayers *layers = Part<GraphicLayers>(db, content, IPlacedGraphicLayers::kDefaultIID))
        layers->SetCount(count);
}

std::vector<int16_t> HostImages::GetGraphicLayerValues(IDataBase *db, UID content) {
    GraphicLayers *layers = Part<GraphicLayers>(db, content, IPlacedGraphicLayers::kDefaultIID);
    return layers ? layers->Values() : std::vector<int16_t>();
}

int32_t HostImages::LastImportPageNumber() {
    return Images().lastImportPage;
}

// Hands out the setting itself, so a caller reads or assigns it through the reference. Each
// MakeContent call looks at the value as it is at that moment.
bool &HostImages::AppliesClippingPathOnImport() {
    return Images().applyClippingPath;
}

int32_t &HostImages::LinkUpdates() {
    return Images().linkUpdates;
}

// Puts options and counters back to their defaults and forgets the prepared imports, so references
// handed out before are refused by GetReference and PlaceImport until new ones are made.
void HostImages::Reset() {
    Images() = ImagesState();
}

// Ties each implementation id to its class and the interface it answers. The casts from interface
// to concrete class in this code depend on these pairs, so an interface given another
// implementation here needs its casts changed as well. Reset is hooked to every start so that no
// state carries over from one run to the next.
void RegisterImageImplementations(ImplementationTable &table) {
    HostRuntime::ResetAtEveryStart(&HostImages::Reset);
    Magick::InitializeMagick(nullptr);
    table.Add(MakeFactoryRecord<ImageAttributes, IImageTagStore>(hostid::kImpl_7F1140, "ImageAttributes"), 0);
    table.Add(MakeFactoryRecord<ContentBounds, IContentBoundsSource>(hostid::kImpl_7F1141, "ContentBounds"), 0);
    table.Add(MakeFactoryRecord<ClipSettings, IImageClipSettings>(hostid::kImpl_7F1142, "ClipSettings"), 0);
    table.Add(MakeFactoryRecord<ClipCommand, ICommand>(hostid::kImpl_7F1143, "ClipCommand"), 0);
    table.Add(MakeFactoryRecord<ClipCommandData, IClipPathCmdData>(hostid::kImpl_7F1144, "ClipCommandData"), 0);
    table.Add(MakeFactoryRecord<ImportCommand, ICommand>(hostid::kImpl_7F1145, "ImportCommand"), 0);
    table.Add(MakeFactoryRecord<ImportCommandData, ILinkSourceCmdData>(hostid::kImpl_7F1146, "ImportCommandData"), 0);
    table.Add(MakeFactoryRecord<FileURIUtility, IFileUriRoutines>(hostid::kImpl_7F1147, "FileURIUtility"), 0);
    table.Add(MakeFactoryRecord<ImportService, IImportRoutines>(hostid::kImpl_7F1148, "ImportService"), 0);
    table.Add(MakeFactoryRecord<ImportRegistry, ILinkSourceRegistry>(hostid::kImpl_7F1149, "ImportRegistry"), 0);
    table.Add(MakeFactoryRecord<GraphicLayers, IPlacedGraphicLayers>(hostid::kImpl_7F114A, "GraphicLayers"), 0);
    table.Add(MakeFactoryRecord<GraphicLayerCommand, ICommand>(hostid::kImpl_7F114B, "GraphicLayerCommand"), 0);
    table.Add(MakeFactoryRecord<PDFPlacePrefs, IPlacedPdfOptions>(hostid::kImpl_7F114C, "PDFPlacePrefs"), 0);
    table.Add(MakeFactoryRecord<PDFPlacePrefsCommand, ICommand>(hostid::kImpl_7F114D, "PDFPlacePrefsCommand"), 0);
    table.Add(MakeFactoryRecord<StandOffCommand, ICommand>(hostid::kImpl_7F114E, "StandOffCommand"), 0);
    table.Add(
        MakeFactoryRecord<WrapValueData<IWrapModeCmdData>, IWrapModeCmdData>(hostid::kImpl_7F114F, "WrapModeData"), 0);
    table.Add(
        MakeFactoryRecord<WrapValueData<IWrapFormCmdData>, IWrapFormCmdData>(hostid::kImpl_7F1150, "WrapFormData"), 0);
    table.Add(
        MakeFactoryRecord<WrapValueData<IWrapSideCmdData>, IWrapSideCmdData>(hostid::kImpl_7F1151, "WrapOption3Data"),
        0);
    table.Add(MakeFactoryRecord<WrapOffsetsData, IWrapOffsetsCmdData>(hostid::kImpl_7F1152, "WrapOffsetsData"), 0);
    table.Add(MakeFactoryRecord<ContourWrapData, IContourWrapCmdData>(hostid::kImpl_7F1153, "ContourWrapData"), 0);
    table.Add(MakeFactoryRecord<LinkUtility, ILinkUpdateRoutines>(hostid::kImpl_7F1154, "LinkUtility"), 0);
    table.Add(MakeFactoryRecord<GraphicLink, IGraphicFileLink>(hostid::kImpl_7F1156, "GraphicLink"), 0);
    table.Add(MakeFactoryRecord<ClipPathOption, IClipPathImportOption>(hostid::kImpl_7F115E, "ClipPathOption"), 0);
    table.Add(MakeFactoryRecord<FittingCommand, ICommand>(hostid::kImpl_7F1157, "FittingCommand"), 0);
    table.Add(MakeFactoryRecord<FittingOptions, IFrameFitOptions>(hostid::kImpl_7F1158, "FittingOptions"), 0);
    table.Add(MakeFactoryRecord<AppliedObjectStyle, IAppliedObjectStyle>(hostid::kImpl_7F1159, "AppliedObjectStyle"),
              0);
    table.Add(MakeFactoryRecord<PathConverter, IPathResourceConverter>(hostid::kImpl_7F115A, "PathConverter"), 0);
    table.Add(MakeFactoryRecord<LinkManager, IDocLinkSources>(hostid::kImpl_7F115B, "LinkManager"), 0);
    table.Add(MakeFactoryRecord<LinkFileUtility, ILinkFileRoutines>(hostid::kImpl_7F115C, "LinkFileUtility"), 0);
    table.Add(MakeFactoryRecord<ImageCommand, ICommand>(hostid::kImpl_7F115D, "ImageCommand"), 0);
    RegisterVectorGraphicImplementations(table);
    RegisterTextWrapContourImplementations(table);
}

} // namespace hostsim

// ---- The host's free functions ----

bool16 FileUtils::PMStringToSysFile(IDFile *file, const PMString &path) {
    if (!file)
        return 0;
    // Windows path text names the local file as the platform layer maps it: backslashes become
    // slashes and a drive letter the root.
    std::string text = path.GetUTF8String();
    if (text.find('\\') != std::string::npos) {
        if (text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0])))
            text.erase(0, 2);
        for (char &c : text) {
            if (c == '\\')
                c = '/';
        }
    }
    file->SetPath(text);
    return path.IsEmpty() ? 0 : 1;
}

// Answers 0 for a folder, since FileStamp accepts only regular files.
bool16 FileUtils::DoesFileExist(const IDFile &file) {
    return !file.IsEmpty() && hostsim::images::FileStamp(file.GetPath()) >= 0 ? 1 : 0;
}

// The clip name is cleared first, so it comes back empty when the block names none. names may be
// null when just the count is wanted; otherwise its old contents are replaced. The order matches
// the index GetPSEmbeddedPathName takes.
int32_t GetPSEmbeddedPathNames(const uint8_t *data, int32_t length, std::vector<PMString> *names,
                               PMString &clipPathName) {
    clipPathName.clear();
    const auto paths = hostsim::images::PathResources(data, length, &clipPathName);
    if (names) {
        names->clear();
        for (const auto &p : paths)
            names->push_back(p.name);
    }
    return static_cast<int32_t>(paths.size());
}

PMString GetPSEmbeddedPathName(const uint8_t *data, int32_t length, int32_t index) {
    const auto paths = hostsim::images::PathResources(data, length, nullptr);
    return index >= 0 && static_cast<size_t>(index) < paths.size() ? paths[static_cast<size_t>(index)].name
                                                                   : PMString();
}

// Writes the path the file itself names for clipping, the first one if several share the name.
// Without a clip name, or when no path bears it, the answer is 0 and attributes is left alone.
bool16 ConvertPSResourcesToPMTags(const uint8_t *data, int32_t length, IImageTagStore *attributes) {
    PMString clipName;
    const auto paths = hostsim::images::PathResources(data, length, &clipName);
    if (clipName.IsEmpty())
        return 0;
    for (const auto &p : paths) {
        if (p.name == clipName)
            return hostsim::images::WritePathTags(p, attributes);
    }
    return 0;
}

// Picks the path by name when one is given, and pathNumber is then ignored. Otherwise pathNumber
// counts positions from 2000, so 2001 takes the second path found.
bool16 ConvertPSResourcesToPMTags(const uint8_t *data, int32_t length, IImageTagStore *attributes, const PMString *name,
                                  int32_t pathNumber) {
    const auto paths = hostsim::images::PathResources(data, length, nullptr);
    for (size_t i = 0; i < paths.size(); ++i) {
        if (name ? paths[i].name == *name : static_cast<int64_t>(i) + 2000 == pathNumber)
            return hostsim::images::WritePathTags(paths[i], attributes);
    }
    return 0;
}
