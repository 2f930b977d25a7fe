#include "ix/utils/IxDocUtils.h"

#include "ix/core/IxExportUtils.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/InErrors.h"
#include "ix/utils/IxDocHostRoutines.h"

namespace ix_doc_utils_print {

int32_t batchPrinting = 0;

ZTWPath &PrintFilePath() {
    static ZTWPath path(ZTWPath::PLATFORM_PATH_TYPE);
    return path;
}

} // namespace ix_doc_utils_print

int32_t IxDocUtils::IsBatchPrinting() {
    return ix_doc_utils_print::batchPrinting;
}

void IxDocUtils::SetBatchPrinting(int32_t printing) {
    ix_doc_utils_print::batchPrinting = printing;
}

const ZTWPath &IxDocUtils::GetPrintFilePath() {
    return ix_doc_utils_print::PrintFilePath();
}

void IxDocUtils::SetPrintFilePath(const ZTWPath &path) {
    ix_doc_utils_print::PrintFilePath() = path;
}

void IxDocUtils::ClearPrintFilePath() {
    ix_doc_utils_print::PrintFilePath().Clear();
}

int32_t IxDocUtils::PrintWithDocumentSettings(const IxUIDRef &doc, int16_t *out) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    if (host.printWithDocumentSettings)
        return host.printWithDocumentSettings(doc, out);
    if (out)
        *out = 0; // nothing printed
    return InErr::UNKNOWN_ERROR;
}

int32_t IxDocUtils::PrintWithServiceSettings(const IxUIDRef &doc) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.printWithServiceSettings ? host.printWithServiceSettings(doc) : InErr::UNKNOWN_ERROR;
}

int32_t IxDocUtils::IsPrinting(const IxUIDRef &doc) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.isPrinting ? host.isPrinting(doc) : 0;
}

int32_t IxDocUtils::WritePostScriptFile(const IxUIDRef &doc, const IxPsExportSettings &settings) {
    IxExportUtils::SetLastPsExportSettings(settings);
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.writePostScriptFile ? host.writePostScriptFile(doc, settings) : IxErr::POSTSCRIPT_CREATE;
}
