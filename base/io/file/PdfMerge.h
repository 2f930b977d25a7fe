// Entry points through which the automation merges PDF files: the first file is copied to the
// target, which is opened; every further file is appended (page -2); the target is saved when
// nothing failed, and all documents are closed in every case.
#pragma once

#include <cstdint>

class ZTWPath;

int32_t PdfMergeOpen(const ZTWPath &document);
int32_t PdfMergeInsertPages(const ZTWPath &source, int32_t page, int32_t unused);
int32_t PdfMergeSave();
int32_t PdfMergeCloseAll();
