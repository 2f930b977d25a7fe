#include "base/io/file/PdfMerge.h"

#include "base/io/file/Acrobat.h"

int32_t PdfMergeOpen(const ZTWPath &document) {
    return AcrobatDocOpen(document);
}

int32_t PdfMergeInsertPages(const ZTWPath &source, int32_t page, int32_t) {
    return AcrobatDocInsertPages(source, page);
}

int32_t PdfMergeSave() {
    return AcrobatDocSave();
}

int32_t PdfMergeCloseAll() {
    return AcrobatCloseAllDocs();
}
