/*
 * Gathers the names of copied images into lines of text and writes them as one file into the
 * target folder. The caller passes the result of Lines to Write, which gets the file's path from
 * PathIn and replaces an earlier report.
 */
#include "modules/pictures/ImageCopyReport.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"

#include <climits>
#include <fstream>
#include <string>

namespace image_copy_report {

// The literal stands in for a null text pointer, from which a string must not be built.
std::u16string Units(const ZTWString &text) {
    return std::u16string(text.GetText() ? text.GetText() : u"", static_cast<size_t>(text.GetLength()));
}

// The list's texts in case-blind order; the list itself is left as the caller built it.
void AppendSorted(const LBArray2 &names, std::vector<ZTWString> &lines) {
    LBArray2 sorted;
    // When the copy cannot be made or sorted, the names go out in the caller's order: the report
    // loses its sorting but no name.
    if (sorted.CopyFrom(names) != 0 || sorted.SortByText(1) != 0) {
        for (int32_t i = 0; i < names.GetCount(); ++i)
            lines.push_back(*names.GetTextAt(i));
        return;
    }
    for (int32_t i = 0; i < sorted.GetCount(); ++i)
        lines.push_back(*sorted.GetTextAt(i));
}

} // namespace image_copy_report

std::vector<ZTWString> ImageCopyReport::Lines(const LBArray2 &databaseNames, const LBArray2 &linkedNames,
                                              const LBArray2 &assignedNames, const ZTWString &assignedTitle) {
    std::vector<ZTWString> lines;
    image_copy_report::AppendSorted(databaseNames, lines);
    // Added even when there are no database names, so the linked names come after the first empty
    // line in either case.
    lines.emplace_back();
    image_copy_report::AppendSorted(linkedNames, lines);
    if (assignedNames.GetCount() > 0) {
        lines.emplace_back();
        lines.push_back(assignedTitle);
        image_copy_report::AppendSorted(assignedNames, lines);
    }
    return lines;
}

ZTWPath ImageCopyReport::PathIn(const ZTWPath &folder) {
    ZTWPath report(folder);
    report.InsertPart(folder.GetName(), INT_MAX);
    report.SetExtension(u"txt");
    return report;
}

int32_t ImageCopyReport::Write(const ZTWPath &folder, const std::vector<ZTWString> &lines) {
    std::string local;
    if (psys::MapToLocalPath(image_copy_report::Units(PathIn(folder).GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
                             local) != 0)
        return ZTErr::FILE_NOOPEN;
    // Binary mode keeps the CR LF below as written; in text mode Windows would turn it into CR CR
    // LF.
    std::ofstream out(local, std::ios::binary | std::ios::trunc);
    if (!out)
        return ZTErr::FILE_NOOPEN;
    out << "\xEF\xBB\xBF";
    for (const ZTWString &line : lines)
        out << psys::Utf16ToUtf8(image_copy_report::Units(line)) << "\r\n";
    // Brings a late write error into the stream's state before it is tested; left to the
    // destructor, it would go unnoticed.
    out.flush();
    return out ? 0 : ZTErr::FILE_IOERR;
}
