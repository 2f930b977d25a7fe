// The merge of single PDF files into one through the Java merge component, which runs in the
// virtual machine inside this process.
#include "modules/automation/ModAutomatOld.h"

#include "app/core/AppErrHand.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/io/file/ZTWPathArr.h"
#include "modules/automation/AutomatPdfMerger.h"
#include "platform/sys/FileSystem.h"
#include "services/java/PDFCreatorJNI.h"

#include <memory>
#include <string>
#include <vector>

namespace automat_merge {

// The merge's own failure without a code of its own.
constexpr int32_t kErrMergeFailed = 0x100008;

// The path as the caller wrote it.
ZTWString FullText(const ZTWPath &path) {
    return path.GetPathText(path.GetPathType());
}

// The Java side opens its files by their local names, which are UTF-8; a name in the 8-bit code
// page would not survive a letter outside ASCII. A path the file system cannot map goes as its
// UTF-8 text, so that the merge reports it missing.
std::string LocalPath(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    if (psys::MapToLocalPath(
            std::u16string(text.GetText() ? text.GetText() : u"", static_cast<size_t>(text.GetLength())), local) == 0)
        return local;
    const ZTString bytes = ZTWStringToUTF8(FullText(path));
    return std::string(bytes.GetText() ? bytes.GetText() : "", static_cast<size_t>(bytes.GetLength()));
}

ZTWString Line(const char16_t *head, const ZTWString &text, const char16_t *tail = u"") {
    ZTWString line(head);
    line += text;
    line += tail;
    return line;
}

} // namespace automat_merge

using namespace automat_merge;

mgrHost::IPDFCreator *ModAutomatOld::MakePdfMerger() {
    return CreatePdfMergeComponent(ZTWString(kPdfMergeVersion)).release();
}

int32_t ModAutomatOld::MergePdfFiles(const ZTWPathArr &files, const ZTKeyArr & /*pageCounts*/, const ZTWPath &target,
                                     int32_t log) {
    std::unique_ptr<mgrHost::IPDFCreator> merger(MakePdfMerger());
    if (!merger)
        return ZTErr::ALLOCERR;
    std::vector<std::string> inputs;
    inputs.reserve(static_cast<size_t>(files.GetCount()));
    for (int32_t i = 0; i < files.GetCount(); ++i)
        inputs.push_back(LocalPath(files.GetAt(i)));
    const ZTWString targetText = FullText(target);
    if (log == 1)
        LogText(Line(u"    Merging PDFs into single PDF file ", targetText), 2, 0);
    std::string error;
    int32_t rc = merger->executeMergePdfFiles(inputs, LocalPath(target), error);
    // The error text comes back as UTF-8, as the names went.
    const ZTWString errorText = ZTWStringFromUTF8(ZTString(error.c_str()));
    if (log == 1) {
        ZTWString line;
        line.Format(u"    Merging PDFs returned error code %ld, error message: ", static_cast<long>(rc));
        line += errorText;
        LogText(line, 2, 0);
    }
    if (rc == 0 && error.empty()) {
        if (log == 1)
            Log("    Merging successful", 2, 0);
        return 0;
    }
    if (rc == 0)
        rc = kErrMergeFailed;
    IModuleApp *app = GetApp();
    if (AppErrHand *errors = app ? app->GetErrorHandler() : nullptr)
        errors->SetErrorText(ZTWideToString(errorText, 0), rc);
    if (log == 1) {
        LogText(Line(u"    Merging failed. Error: ", errorText), 2, 0);
        Log("    Checking single PDF files again:", 2, 0);
        for (int32_t i = 0; i < files.GetCount(); ++i)
            LogText(Line(u"    PDF file ", FullText(files.GetAt(i)),
                         files.GetAt(i).Exists() ? u" exists." : u" does not exist."),
                    2, 0);
    }
    return rc;
}
