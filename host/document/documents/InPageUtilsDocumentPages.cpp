/*
 * Translates page calls made with interchange references into calls on host references and
 * converts the results back. Most functions only convert and forward, so their return codes and
 * range checks are those of InPageRefUtils. Deleting a range and finding a position by index add
 * steps of their own.
 */
#include "host/core/InPageUtils.h"

#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/InPageRefUtils.h"

namespace in_page_utils_document_pages {

// "Unknown Error."
constexpr int32_t kUnknownError = 0x90002;

} // namespace in_page_utils_document_pages

int32_t InPageUtils::GetPageCount(const IxUIDRef &document) {
    return InPageRefUtils::GetPageCount(IxUIDRefToUIDRef(document));
}

int32_t InPageUtils::SetFirstPageNumber(const IxUIDRef &document, int32_t number) {
    return InPageRefUtils::SetFirstPageNumber(IxUIDRefToUIDRef(document), number);
}

int32_t InPageUtils::GetPageNumberRange(const IxUIDRef &document, int32_t &first, int32_t &last) {
    return InPageRefUtils::GetPageNumberRange(IxUIDRefToUIDRef(document), first, last);
}

int32_t InPageUtils::SetPageRange(const IxUIDRef &document, int32_t first, int32_t last, const IxUIDRef &master) {
    return InPageRefUtils::SetPageRange(IxUIDRefToUIDRef(document), first, last, IxUIDRefToUIDRef(master));
}

// Both ends are included: first 2 and last 4 delete the pages 4, 3 and 2. If last is below first,
// nothing is deleted and the result is 0.
int32_t InPageUtils::DeletePages(const IxUIDRef &document, int32_t first, int32_t last) {
    const UIDRef doc = IxUIDRefToUIDRef(document);
    // From the back, so that the indexes still to go keep their pages.
    for (int32_t index = last; index >= first; --index) {
        const int32_t result = InPageRefUtils::DeletePage(doc, index);
        // Stops at the first failure. The pages behind this index are already gone, and those
        // before it are still there.
        if (result != 0)
            return result;
    }
    return 0;
}

// The index goes on untested; a caller that needs a range check has to make it, as
// GetPagePositionAt does.
void InPageUtils::GetPage(IxUIDRef &page, const IxUIDRef &document, int32_t index) {
    page = UIDRefToIxUIDRef(InPageRefUtils::GetPageAt(IxUIDRefToUIDRef(document), index));
}

int32_t InPageUtils::GetPageIndex(const IxUIDRef &document, const IxUIDRef &page) {
    return InPageRefUtils::GetPageIndex(IxUIDRefToUIDRef(document), IxUIDRefToUIDRef(page));
}

double InPageUtils::GetPageHeight(const IxUIDRef &document) {
    return InPageRefUtils::GetPageHeight(IxUIDRefToUIDRef(document));
}

double InPageUtils::GetPageWidth(const IxUIDRef &document) {
    return InPageRefUtils::GetPageWidth(IxUIDRefToUIDRef(document));
}

int32_t InPageUtils::GetPagePositionAt(const IxUIDRef &document, int32_t index, IxLayObjInfo &info) {
    const UIDRef doc = IxUIDRefToUIDRef(document);
    // Checked before the page is fetched, so only an index from 0 to count minus 1 reaches
    // GetPageAt. With no pages each index is refused, and info stays untouched.
    if (index < 0 || index >= InPageRefUtils::GetPageCount(doc))
        return in_page_utils_document_pages::kUnknownError;
    return GetPagePosition(UIDRefToIxUIDRef(InPageRefUtils::GetPageAt(doc, index)), info);
}
