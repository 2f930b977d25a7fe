// Loading an IMBmp: ImageMagick first, then the system's own fallbacks (the preview embedded in
// a DOS EPS file, a conversion through Photoshop), and after a fallback the header readers,
// which take resolution, clipping paths and the creating application from the file itself.

#include "base/geometry/bitmap/IMBmp.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/geometry/bitmap/BitmapFileCloser.h"
#include "base/geometry/bitmap/BitmapSupport.h"
#include "base/geometry/bitmap/ByteStream.h"
#include "base/geometry/bitmap/EpsImageInfo.h"
#include "base/geometry/bitmap/IMBmpImages.h"
#include "base/geometry/bitmap/PhotoshopConvert.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Memory.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Frees a psys block when the operation ends.
struct BlockFreer {
    uint8_t *block;
    ~BlockFreer() { psys::Free(block); }
};

// Nesting of LoadMemory through previews embedded in previews; a file whose preview points at
// itself would otherwise never end.
constexpr int32_t kMaxLoadDepth = 4;

// Holds a reference to the member counter, so that LoadMemory's early returns and exceptions alike
// bring the depth back down.
struct DepthGuard {
    int32_t &depth;
    explicit DepthGuard(int32_t &d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

// A null text is taken as empty, which lets ConvertWithPhotoshop build its source path without a
// test of its own.
ZTWString WideFromUtf8(const char *text) {
    return ZTWStringFromUTF8(ZTString(text ? text : ""));
}

} // namespace

// The header chain after a load that needed a fallback; its results are ignored.
static void RunHeaderChain(IMBmp &bitmap, ByteStream &stream, bool testIllustrator, const char *path) {
    stream.Seek(0);
    // FILE_NOOPEN from a reader means that the stream is not its format and the next one may try.
    // Any other result, an error included, ends the chain. Each reader starts from byte 0, because
    // the one before it has moved the stream.
    if (bitmap.ReadTiffInfo(stream, true, true) != ZTErr::FILE_NOOPEN)
        return;
    stream.Seek(0);
    if (bitmap.ReadJpegInfo(stream) != ZTErr::FILE_NOOPEN)
        return;
    stream.Seek(0);
    if (bitmap.ReadEpsCreator(stream) != ZTErr::FILE_NOOPEN)
        return;
    stream.Seek(0);
    if (bitmap.ReadPsdCreator(stream) != ZTErr::FILE_NOOPEN)
        return;
    stream.Seek(0);
    // A PDF whose name ends in ".ai" has its creator set to Illustrator: "LOGO.AI" gives ".AI",
    // lowered to ".ai". The length test keeps the pointer from starting before the text.
    // LoadMemory has no path and passes null, so this step is left out there.
    if (bitmap.ReadPdfCreator(stream) == 0 && testIllustrator && path) {
        const std::size_t n = std::strlen(path);
        if (n >= 3) {
            std::string last(path + n - 3);
            for (char &c : last)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (last == ".ai")
                bitmap.SetCreator(ZTWString(u"Illustrator"));
        }
    }
}

// A direct decode ends the load at once. Otherwise the result says why it failed, and either the
// embedded preview or Photoshop is tried, depending on allowPhotoshop. A file that does not open
// gives 0, so 0 alone does not promise pixels.
int32_t IMBmp::LoadFile(const char *path, bool allowPhotoshop) {
    ResetAll(true);
    if (!m_images)
        return ZTErr::ALLOCERR;
    BitmapFileCloser file{BitmapOpenFile(path, "rb")};
    if (!file.file)
        return 0;
    ByteStream stream(file.file);

    // This value stays in place when the decode works but the image is refused below, and it then
    // leads into the fallbacks like a failed decode.
    int32_t result = ZTErr::DATA_FORMUNSUPP;
    bool direct = false;
    try {
        uint8_t *bytes = nullptr;
        int32_t length = 0;
        const int32_t rc = BitmapReadOpenFile(file.file, bytes, length);
        BlockFreer freer{bytes};
        if (rc == ZTErr::ALLOCERR)
            result = rc;
        else if (rc != 0 || !BitmapDecode(m_images->image, bytes, static_cast<std::size_t>(length)))
            result = ZTErr::FILE_NOOPEN;
        else {
            // Formats whose ImageMagick name starts with 'E' are not taken directly: "TIFF" sets
            // direct, while "EPS" leaves it false with DATA_FORMUNSUPP, so the fallbacks decide.
            const std::string format = m_images->image.magick();
            if (format.empty())
                result = ZTErr::FILE_NOOPEN;
            else
                direct = IsValid() && format[0] != 'E';
        }
    } catch (...) {
        // Magick++ reports errors by throwing. They end here as a result code, so that a damaged
        // file can still reach the fallbacks.
        result = ZTErr::FILE_NOOPEN;
    }
    if (direct) {
        TakeLoadedImage();
        return 0;
    }
    // What a failed or refused decode left behind must not show through once a fallback fills the
    // bitmap or gives up.
    MakeEmptyImage();

    // While a conversion is active this call is loading the converter's own output, and a second
    // fallback from there would recurse. Running out of memory is reported as it is, since a
    // fallback would need memory too.
    if (m_conversionActive == 0 && result != 0 && result != ZTErr::ALLOCERR) {
        if (!allowPhotoshop) {
            ByteStream preview(file.file);
            preview.Seek(0);
            result = ReadDosEpsPreview(preview);
            if (result == 0) {
                // The preview reader has moved the stream, and the resources are read from the
                // start of the same file.
                preview.Seek(0);
                result = ReadEpsResources(preview);
            }
            return result;
        }
        // The conversion loads its result into this same object, and that nested LoadFile resets
        // it, so the creator is carried across by hand.
        const ZTWString creator = m_creator;
        result = ConvertWithPhotoshop(path);
        m_creator = creator;
    }
    if (result == 0) {
        // The stream is still the source file, not the converted one: pixels come from the
        // conversion, the header data from the original.
        RunHeaderChain(*this, stream, true, path);
        // Only a resolution known on both axes is applied; a pair such as 300 and 0 is left alone.
        if (m_resolutionX != 0 && m_resolutionY != 0)
            SetResolution(m_resolutionX, m_resolutionY);
    }
    return result;
}

// Null or empty input clears the bitmap and counts as success. Unlike LoadFile, this accepts a
// decoded image of any format, EPS included, and never asks Photoshop.
int32_t IMBmp::LoadMemory(const void *bytes, int32_t length) {
    int32_t result = Clear();
    if (result != 0 || !bytes || length <= 0)
        return result;
    if (!m_images)
        return ZTErr::ALLOCERR;
    // The outermost load sees depth 0 and the fourth sees 3; a fifth nested one sees 4 and is
    // refused.
    if (m_loadDepth >= kMaxLoadDepth)
        return ZTErr::DATA_FORMUNSUPP;
    DepthGuard depth(m_loadDepth);

    result = ZTErr::DATA_FORMUNSUPP;
    try {
        if (BitmapDecode(m_images->image, bytes, static_cast<std::size_t>(length)) && IsValid()) {
            TakeLoadedImage();
            return 0;
        }
    } catch (...) {
        result = ZTErr::FILE_NOOPEN;
    }
    MakeEmptyImage();

    ByteStream stream(static_cast<const void *>(bytes), length);
    // A readable EPS header is enough for success here; only without one is the DOS EPS preview
    // tried, from the start again.
    result = ReadEpsHeader(stream, nullptr);
    if (result != 0) {
        stream.Seek(0);
        result = ReadDosEpsPreview(stream);
        if (result != 0)
            return result;
    }
    RunHeaderChain(*this, stream, false, nullptr);
    if (m_resolutionX != 0 && m_resolutionY != 0)
        SetResolution(m_resolutionX, m_resolutionY);
    return 0;
}

int32_t IMBmp::LoadPath(const ZTWPath &path, bool allowPhotoshop) {
    // The text stays in a local because LoadFile works on a bare pointer into it for the whole
    // load.
    const ZTString text = ZTWStringToUTF8(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
    return LoadFile(text.GetText(), allowPhotoshop);
}

int32_t IMBmp::ConvertWithPhotoshop(const char *path) {
    BitmapLog(ZTWString(u"Start Photoshop conversion"));
    // One conversion at a time per object: the flag is set while the converted file is being
    // loaded.
    if (m_conversionActive)
        return ZTErr::DATA_FORMUNSUPP;

    ZTWPath temp;
    temp.SetTempFolder();
    const ZTWPath source(WideFromUtf8(path), ZTWPath::PLATFORM_PATH_TYPE);
    int32_t r = ZTErr::PHOTOSHOP_WRITE_ERROR;

    // The converter writes its result into a folder of our own, never by a fixed name into the
    // shared temporary folder, where another user could have put a link in its place.
    std::string tempLocal;
    const ZTWString tempText = temp.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string privateFolder;
    if (temp.GetPartCount() > 0 && temp.Exists() &&
        psys::MapToLocalPath(std::u16string(tempText.GetText(), static_cast<std::size_t>(tempText.GetLength())),
                             tempLocal) == psys::fserr::kNone) {
        // mkdtemp replaces the six X in place, so it needs a writable buffer. The folder name is
        // taken over only on success, and an empty privateFolder means failure from here on.
        std::string pattern = tempLocal + (tempLocal.empty() || tempLocal.back() != '/' ? "/" : "") + "vesk-XXXXXX";
        if (mkdtemp(pattern.data()))
            privateFolder = pattern;
    }

    std::u16string folderText;
    if (!privateFolder.empty() && psys::MapToWindowsPath(privateFolder, folderText)) {
        ZTWPath target(ZTWString(folderText.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
        target.InsertPart(ZTWString(u"KOBDA.TIF"), INT_MAX);
        BitmapLog(source.GetPathText(ZTWPath::PLATFORM_PATH_TYPE) + ZTWString(u" --> ") +
                  target.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));

        r = PhotoshopConvertFile(source, target, 5);
        if (r == 0) {
            BitmapLog(ZTWString(u"...successful, read result"));
            // The flag must surround the load: it stops LoadFile from starting fallbacks on a
            // result that it cannot decode.
            m_conversionActive = 1;
            r = LoadPath(target, false);
            m_conversionActive = 0;
            if (r == 0) {
                // The bit depth of the source, as far as its EPS header tells it.
                BitmapFileCloser again{BitmapOpenFile(path, "rb")};
                if (again.file) {
                    ByteStream stream(again.file);
                    EpsImageInfo info{};
                    // The header is read into a separate bitmap so that the image just loaded
                    // keeps its pixels and fields; only the bit depth is taken over.
                    IMBmp scratch;
                    if (scratch.ReadEpsHeader(stream, &info) == 0)
                        m_bitsPerPixel = info.bitsPerPixel;
                }
                BitmapLog(ZTWString(u"...successful"));
            }
        }
        if (r != 0) {
            ZTString message;
            if (SubErrHand *handler = SubErrHand::GetInstance())
                handler->GetMessage(r, message, nullptr);
            BitmapLog(ZTWString(u"...ERROR! (") + ZTStringToWide(message, 0) + ZTWString(u")"));
        }
        const std::string targetLocal = privateFolder + "/KOBDA.TIF";
        // Removed after failure as well, since rmdir below takes away only an empty folder.
        std::remove(targetLocal.c_str());
    } else {
        BitmapLog(ZTWString(u"ERROR! Could not find temporary directory for Photoshop cobnversion."));
        r = ZTErr::PHOTOSHOP_WRITE_ERROR;
    }
    // Outside the branch above, because the folder may exist although its Windows path could not
    // be formed.
    if (!privateFolder.empty())
        rmdir(privateFolder.c_str());
    BitmapLog(ZTWString(u"End Photoshop conversion"));
    return r;
}
