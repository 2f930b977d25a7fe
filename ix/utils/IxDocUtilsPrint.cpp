#include "ix/utils/IxDocUtils.h"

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
