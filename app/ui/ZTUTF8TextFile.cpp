#include "app/ui/ZTUTF8TextFile.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTMapError.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "platform/sys/Utf8.h"

#include <cerrno>
#include <climits>
#include <string>
#include <string_view>

namespace ztutf8_text_file {

constexpr char kMark[] = "\xEF\xBB\xBF";
constexpr char16_t kMarkUnit = 0xFEFF;

std::u16string LineUnits(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

bool FolderExists(const ZTWPath &path) {
    ZTWPath folder(path.GetPathType());
    path.CopyParentTo(folder, INT_MAX);
    return folder.GetPartCount() > 0 && folder.GetKind() == ZTWPath::KIND_FOLDER;
}

// Text already there: appending must not put a second mark into the middle of the file.
bool HasContent(const ZTWPath &path) {
    ZTWPath probe(path);
    int32_t size = 0;
    return probe.GetSize(size) == 0 && size > 0;
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

} // namespace ztutf8_text_file

using namespace ztutf8_text_file;

ZTUTF8TextFile::ZTUTF8TextFile() : ZTWPath(ZTWPath::PLATFORM_PATH_TYPE), m_separator(u" ") {}

ZTUTF8TextFile::~ZTUTF8TextFile() {
    Close();
}

int32_t ZTUTF8TextFile::Open(const ZTWPath &path, const char *mode, bool markFirst) {
    Close();
    if (!FolderExists(path))
        return ZTErr::FILE_DIRNOTF;
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    const int err = m_file.Open(LineUnits(text), mode);
    if (err != 0) {
        const int32_t code = ZTMapErrno(err);
        if (code != 0) {
            if (SubErrHand *handler = SubErrHand::GetInstance())
                handler->SetErrorText(ZTWideToString(text, ZTCodePageWestern), code);
            return code;
        }
    }
    if (markFirst && (m_file.Write(kMark, 3) != 3 || m_file.Flush() != 0)) {
        const int32_t code = ZTMapErrno(m_file.GetErrorNumber() != 0 ? m_file.GetErrorNumber() : EIO);
        ZTDiscard(m_file.Close(), "the file failed already; its first error is the one reported");
        return code;
    }
    Assign(path);
    return 0;
}

int32_t ZTUTF8TextFile::OpenForWriting(const ZTWPath &path, int32_t truncate) {
    // Checked before opening: opening for appending creates the file.
    const bool markFirst = truncate != 0 || !HasContent(path);
    return Open(path, truncate ? "wb" : "ab", markFirst);
}

int32_t ZTUTF8TextFile::OpenForReading(const ZTWPath &path) {
    return Open(path, "rb", false);
}

void ZTUTF8TextFile::WriteLine(const ZTWString &text, int32_t stamp) {
    if (!IsOpen())
        return;
    std::u16string line;
    if (stamp) {
        ZTDatum now;
        now.SetNow();
        ZTString when;
        ZTDiscard(now.Format(when, "%x %X"), "formatting always succeeds");
        line = LineUnits(ZTStringToWide(when, ZTCodePageWestern));
        line += LineUnits(m_separator);
    }
    line += LineUnits(text);
    // Every line feed ends a line on disk with CR LF, those inside the text as well.
    std::u16string ended;
    ended.reserve(line.size() + 2);
    for (char16_t unit : line) {
        if (unit == u'\n')
            ended.push_back(u'\r');
        ended.push_back(unit);
    }
    ended += u"\r\n";
    const std::string bytes = psys::Utf16ToUtf8(ended);
    ZTDiscard(m_file.Write(bytes.data(), bytes.size()), "a log line that cannot be written has no one to report to");
    ZTDiscard(m_file.Flush(), "a log line that cannot be written has no one to report to");
}

void ZTUTF8TextFile::WriteLineA(const ZTString &text, int32_t stamp) {
    WriteLine(ZTStringToWide(text, ZTCodePageWestern), stamp);
}

int32_t ZTUTF8TextFile::ReadLines(LBArray2 &lines, int32_t first, int32_t last) {
    if (!IsOpen())
        return 0;
    std::string bytes;
    char chunk[4096];
    for (size_t got; (got = m_file.Read(chunk, sizeof chunk)) > 0;)
        bytes.append(chunk, got);
    std::u16string units = psys::Utf8ToUtf16(bytes);
    size_t at = 0;
    if (!units.empty() && units[0] == kMarkUnit)
        at = 1;
    int32_t number = 0;
    while (at < units.size()) {
        // One piece as the line reader of the run-time's text mode delivers it: CR LF read as
        // LF, up to and with the line feed, at most kPieceUnits units.
        std::u16string piece;
        while (at < units.size() && piece.size() < static_cast<size_t>(kPieceUnits)) {
            char16_t unit = units[at];
            if (unit == u'\r' && at + 1 < units.size() && units[at + 1] == u'\n') {
                ++at;
                unit = u'\n';
            }
            // A character of two units stays whole: it goes into the next piece.
            if (IsHighSurrogate(unit) && piece.size() + 1 == static_cast<size_t>(kPieceUnits) && !piece.empty())
                break;
            piece.push_back(unit);
            ++at;
            if (unit == u'\n')
                break;
        }
        ++number;
        while (!piece.empty() && (piece.back() == u'\n' || piece.back() == u'\r'))
            piece.pop_back();
        if (piece.size() < 2)
            continue;
        if ((first != -1 && number < first) || (last != -1 && number > last))
            continue;
        const ZTWString text(piece.c_str(), static_cast<int32_t>(piece.size()));
        if (const int32_t rc = lines.Add(text, number))
            return rc;
    }
    return 0;
}

void ZTUTF8TextFile::Close() {
    if (IsOpen())
        ZTDiscard(m_file.Close(), "every line was flushed when it was written");
}

int32_t ZTUTF8TextFile::Delete() {
    if (!IsOpen()) {
        if (const int32_t rc = Remove())
            return rc;
    }
    ZTWPath::Clear();
    return 0;
}
