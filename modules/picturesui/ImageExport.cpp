/*
 * Copies database images one after another into a chosen folder and then reports the outcome. Run
 * hands the keys to ExportOne, which settles the target name, refuses a path outside the folder
 * and either transfers the file or notes that the name is taken. Errors of single images and taken
 * names gather in two member lists, successes in a counter. Report reads these afterwards, has
 * WriteList turn the lists into dated files and shows the closing messages. Lists and counter are
 * not reset between calls, so they add up over the object's life.
 */
#include "modules/picturesui/ImageExport.h"

#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/picturesui/PictUIRules.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTMapError.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/geometry/bitmap/FileType.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace image_export {

std::u16string Units(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

// The extension of a file name: the text after its last ".", none for a leading dot only.
ZTWString ExtensionOfName(const ZTWString &name) {
    // "photo.tar.gz" has its last dot at 9 and gives "gz"; ".profile" has it at 0 and gives an
    // empty text.
    const int32_t dot = name.FindLastChar(u'.');
    return dot > 0 ? name.Mid(dot + 1) : ZTWString();
}

bool IsFolder(const ZTWPath &path) {
    std::string local;
    if (psys::MapToLocalPath(Units(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)), local) != 0)
        return false;
    std::error_code error;
    // The error_code overload reports a failed query as false instead of throwing, so an
    // unreadable path counts as no folder.
    return std::filesystem::is_directory(local, error);
}

// True for a folder of that name too. A path that cannot be mapped or queried counts as absent,
// which leaves the verdict to the transfer.
bool FileExists(const ZTWPath &path) {
    std::string local;
    if (psys::MapToLocalPath(Units(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)), local) != 0)
        return false;
    std::error_code error;
    return std::filesystem::exists(local, error);
}

} // namespace image_export

int32_t ImageExport::Run(const ZTKeyArr &keys, const ImageExportOptions &options, int32_t listMode) {
    int32_t result = 0;
    if (!image_export::IsFolder(options.folder)) {
        result = ZTErr::FILE_DIRNOTF;
    } else {
        const int32_t n = keys.GetCount();
        m_source.BeginProgress();
        for (int32_t j = 0; j < n; ++j) {
            ZTWString text;
            text.Format(m_source.Text(kTextProgress).GetText(), static_cast<unsigned long>(j + 1),
                        static_cast<unsigned long>(n));
            // The product is formed in 64 bits so that a long key list cannot overflow it: image 3
            // of 8 gives 300 / 8 = 37. The loop body runs with n above 0, so the division is
            // defined.
            m_source.Progress(text, static_cast<int16_t>(int64_t(j + 1) * 100 / n));
            ZTWString lastComponent;
            const int32_t key = keys.GetAt(j);
            const int32_t rc = ExportOne(key, options, lastComponent);
            if (rc < 0) {
                // The image reference could not be opened: the export ends.
                result = -rc;
                break;
            }
            // A positive code belongs to this image alone: it becomes a line "name: error text"
            // and the loop goes on.
            if (rc != 0) {
                ZTWString entry = lastComponent;
                entry += u": ";
                entry += m_source.ErrorText(rc);
                ZTDiscard(m_errors.Add(entry, key), "a list entry that cannot be kept is only not reported");
            }
            // Asked after the image is done, so a cancel never leaves the current image without
            // its list entry or count.
            if (m_source.Cancelled()) {
                result = ZTErr::CMDCANC;
                break;
            }
        }
        m_source.EndProgress();
    }
    // Runs after a missing folder, a cancel or a failed open as well, so what was done until then
    // is still told. The code that ended the copying wins over the report's own.
    const int32_t reported = Report(listMode);
    return result != 0 ? result : reported;
}

// 0, the image's own error, or the negated code of an image that cannot be opened.
int32_t ImageExport::ExportOne(int32_t key, const ImageExportOptions &options, ZTWString &lastComponent) {
    // Until the target name is known, an error line can name no more than the folder.
    lastComponent = options.folder.GetName();
    ZTPict2 *opened = nullptr;
    const int32_t open = m_source.OpenImage(key, opened);
    // Ownership is taken before the code is checked, so an object handed out along with an error
    // is released too.
    std::unique_ptr<ZTPict2> image(opened);
    if (open != 0)
        return -open;
    if (!image)
        return -ZTErr::ALLOCERR;
    if (const int32_t refused = m_source.MayExportImage(key))
        return refused;
    // Must come before GetAccessPath, so that the path and the type detected from it belong to the
    // fresh copy.
    m_source.DropCachedOriginal(key);
    ZTWPath access;
    if (const int32_t rc = image->GetAccessPath(options.kind, access))
        return rc;
    ZTWString fileName, imageName;
    // Naming 0 and 1 cannot do without the stored file name; for higher modes a failure here is
    // passed over.
    if (const int32_t rc = image->GetFileName(fileName); rc != 0 && options.naming <= 1)
        return rc;
    image->GetName(imageName);
    ZTWString extension;
    // Naming 0 keeps the extension of the stored name. The other modes take it from the type
    // detected in the accessed file, which can differ from the stored name when another kind is
    // exported.
    if (options.naming == 0)
        extension = image_export::ExtensionOfName(fileName);
    else
        FileTypeExtension(FileTypeDetect(access), extension);
    ZTWString name;
    // A database name that leaves nothing as one path component has no file to write.
    if (!pict_ui::ExportFileName(options.naming, fileName, imageName, key, name))
        return PictErr::NO_FILE_NAME;
    ZTWPath target(options.folder);
    if (options.naming == 1 || options.naming == 2) {
        // The name ends in the key: it has no extension of its own to replace.
        if (!extension.IsEmpty()) {
            // Appending keeps dots inside the name: "v1.2 77" with "tif" becomes "v1.2 77.tif",
            // where replacing an extension would cut at the dot.
            name += u".";
            name += extension;
        }
        target.InsertPart(name, INT_MAX);
    } else {
        target.InsertPart(name, INT_MAX);
        if (!extension.IsEmpty())
            target.SetExtension(extension);
    }
    lastComponent = target.GetName();
    // Checked on the finished path, extension included, and before the first look at or write to
    // the target.
    if (!pict_ui::LiesInFolder(options.folder, target))
        return PictErr::NO_FILE_NAME;
    if (image_export::FileExists(target)) {
        // A taken name is no error: the full path goes to its own list, 0 is returned and the
        // counter stays as it is.
        ZTDiscard(m_notExported.Add(target.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), key),
                  "a list entry that cannot be kept is only not reported");
        return 0;
    }
    if (const int32_t rc = image->Transfer(options.kind, target, 0))
        return rc;
    ++m_exported;
    return 0;
}

int32_t ImageExport::Report(int32_t listMode) {
    // Both paths are emptied first, so that they name files of this report and not of an earlier
    // one.
    m_errorList.Clear();
    m_notExportedList.Clear();
    ZTWPath home;
    // Without a home folder no list is written, but the user still learns what was exported.
    int32_t result = m_source.HomeFolder(home);
    if (result == 0 && (m_errors.GetCount() > 0 || m_notExported.GetCount() > 0)) {
        // The time is read once so that both list files carry the same stamp.
        const std::tm now = m_source.Now();
        // tm_year counts from 1900 and tm_mon from 0: 124 and 0 stand for January 2024.
        const ZTWString stamp =
            pict_ui::ExportListStamp(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min);
        if (m_errors.GetCount() > 0) {
            result = WriteList(home, u"Export_Error", stamp, m_errors, listMode, m_errorList);
            if (result == 0) {
                ZTWString text;
                text.Format(m_source.Text(kTextErrorsListed).GetText(),
                            m_errorList.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).GetText());
                m_source.Alert(text);
            }
        }
        if (m_notExported.GetCount() > 0) {
            // Tried even if the error list failed; the first failure is the one returned.
            const int32_t rc = WriteList(home, u"Not_Exported", stamp, m_notExported, listMode, m_notExportedList);
            if (rc == 0) {
                ZTWString text;
                text.Format(m_source.Text(kTextNamesExist).GetText(),
                            m_notExportedList.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).GetText());
                m_source.Alert(text);
            } else if (result == 0) {
                result = rc;
            }
        }
    }
    // Told whatever became of the lists. With no file exported there is no closing message.
    if (m_exported == 1) {
        m_source.Alert(m_source.Text(kTextOneFile));
    } else if (m_exported > 1) {
        ZTWString text;
        text.Format(m_source.Text(kTextFilesCount).GetText(), static_cast<unsigned long>(m_exported));
        m_source.Alert(text);
    }
    return result;
}

int32_t ImageExport::WriteList(const ZTWPath &home, const char16_t *base, const ZTWString &stamp,
                               const LBArray2 &entries, int32_t listMode, ZTWPath &written) {
    if (!image_export::IsFolder(home))
        return ZTErr::FILE_DIRNOTF;
    ZTWString name(base);
    name += stamp;
    ZTWPath path(home);
    path.InsertPart(name, INT_MAX);
    std::string local;
    if (psys::MapToLocalPath(image_export::Units(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)), local) != 0)
        return ZTErr::FILE_NOOPEN;
    std::error_code error;
    // Must be settled before the stream is opened, because opening creates or empties the file.
    // Appending to a list that has content must not put a second byte order mark in its middle.
    const bool fresh =
        listMode != 0 || !std::filesystem::exists(local, error) || std::filesystem::file_size(local, error) == 0;
    // Cleared so that a value left by an earlier call is not taken for the reason; if the open
    // sets none, EIO stands in.
    errno = 0;
    std::ofstream out(local, std::ios::binary | (listMode != 0 ? std::ios::trunc : std::ios::app));
    if (!out) {
        // The system's reason, and which list file could not be written.
        const int32_t code = ZTMapErrno(errno != 0 ? errno : EIO);
        if (SubErrHand *log = SubErrHand::GetInstance())
            log->SetErrorText(ZTWideToString(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 0), code);
        return code;
    }
    if (fresh)
        out << "\xEF\xBB\xBF";
    for (int32_t i = 0; i < entries.GetCount(); ++i) {
        out << psys::Utf16ToUtf8(image_export::Units(*entries.GetTextAt(i))) << "\r\n";
        out.flush();
    }
    // A failed write stays in the stream's state, so one check after the loop covers all lines.
    if (!out)
        return ZTErr::FILE_IOERR;
    // Set on success alone: after a failure the caller's path stays empty.
    written = path;
    return 0;
}
