#include "host/core/InPageUtils.h"
#include "host/document/documents/common/InPageDocUtils.h"

#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/pages/InPageRefUtils.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_page_utils_document_pages {

// The margins of the page inside the document's page size.
int32_t LiveArea(const UIDRef &doc, const UIDRef &page, ZTRealRect &area) {
    area = ZTRealRect();
    IDataBase *db = page.GetDataBase();
    InterfacePtr<IPageMarginValues> margins(
        db && page.GetUID() != kInvalidUID
            ? static_cast<IPageMarginValues *>(db->Instantiate(page.GetUID(), IPageMarginValues::kDefaultIID))
            : nullptr);
    if (!margins)
        return InErr::UNKNOWN_ERROR;
    PMRect widths;
    margins->GetMargins(widths, 0);
    area.top = widths.Top();
    area.left = widths.Left();
    area.bottom = InPageRefUtils::GetPageHeight(doc) - widths.Bottom();
    area.right = InPageRefUtils::GetPageWidth(doc) - widths.Right();
    return 0;
}

} // namespace in_page_utils_document_pages

int32_t InPageDocUtils::GetPageCount(const IxUIDRef &document) {
    return InPageRefUtils::GetPageCount(IxUIDRefToUIDRef(document));
}

int32_t InPageDocUtils::GetFirstPageNumber(const IxUIDRef &document, int32_t &number) {
    return InPageRefUtils::GetFirstPageNumber(IxUIDRefToUIDRef(document), number);
}

int32_t InPageDocUtils::SetFirstPageNumber(const IxUIDRef &document, int32_t number) {
    return InPageRefUtils::SetFirstPageNumber(IxUIDRefToUIDRef(document), number);
}

int32_t InPageDocUtils::GetPageNumberRange(const IxUIDRef &document, int32_t &first, int32_t &last) {
    last = 0;
    const int32_t code = GetFirstPageNumber(document, first);
    if (code == 0)
        last = first + GetPageCount(document) - 1;
    return code;
}

int32_t InPageDocUtils::SetPageRange(const IxUIDRef &document, int32_t first, int32_t last, const IxUIDRef &master) {
    return InPageRefUtils::SetPageRange(IxUIDRefToUIDRef(document), first, last, IxUIDRefToUIDRef(master));
}

int32_t InPageDocUtils::AddSectionPages(const IxUIDRef &document, int32_t first, int32_t last, const IxUIDRef &master) {
    return InPageRefUtils::AppendSection(IxUIDRefToUIDRef(document), first, last, IxUIDRefToUIDRef(master));
}

int32_t InPageDocUtils::DeletePages(const IxUIDRef &document, int32_t first, int32_t last) {
    const UIDRef doc = IxUIDRefToUIDRef(document);
    // From the back, so that the indexes still to go keep their pages.
    for (int32_t index = last; index >= first; --index) {
        const int32_t result = InPageRefUtils::DeletePage(doc, index);
        if (result != 0)
            return result;
    }
    return 0;
}

void InPageDocUtils::GetPage(IxUIDRef &page, const IxUIDRef &document, int32_t index) {
    page = UIDRefToIxUIDRef(InPageRefUtils::GetPageAt(IxUIDRefToUIDRef(document), index));
}

int32_t InPageDocUtils::GetPageIndex(const IxUIDRef &document, const IxUIDRef &page) {
    return InPageRefUtils::GetPageIndex(IxUIDRefToUIDRef(document), IxUIDRefToUIDRef(page));
}

double InPageDocUtils::GetPageHeight(const IxUIDRef &document) {
    return InPageRefUtils::GetPageHeight(IxUIDRefToUIDRef(document));
}

double InPageDocUtils::GetPageWidth(const IxUIDRef &document) {
    return InPageRefUtils::GetPageWidth(IxUIDRefToUIDRef(document));
}

int32_t InPageDocUtils::GetPagePositionAt(const IxUIDRef &document, int32_t index, IxLayObjInfo &info) {
    const UIDRef doc = IxUIDRefToUIDRef(document);
    if (index < 0 || index >= InPageRefUtils::GetPageCount(doc))
        return InErr::UNKNOWN_ERROR;
    return GetPagePosition(UIDRefToIxUIDRef(InPageRefUtils::GetPageAt(doc, index)), info);
}

int32_t InPageDocUtils::GetPageMargins(const IxUIDRef &page, ZTRealRect &margins) {
    const UIDRef ref = IxUIDRefToUIDRef(page);
    IDataBase *db = ref.GetDataBase();
    InterfacePtr<IPageMarginValues> host(
        db && ref.GetUID() != kInvalidUID
            ? static_cast<IPageMarginValues *>(db->Instantiate(ref.GetUID(), IPageMarginValues::kDefaultIID))
            : nullptr);
    if (!host)
        return 0;
    PMRect widths;
    host->GetMargins(widths, 0);
    margins.top = widths.Top();
    margins.left = widths.Left();
    margins.bottom = widths.Bottom();
    margins.right = widths.Right();
    return 0;
}

int32_t InPageDocUtils::GetFirstPageLiveArea(const IxUIDRef &document, ZTRealRect &area) {
    const UIDRef doc = IxUIDRefToUIDRef(document);
    return in_page_utils_document_pages::LiveArea(doc, InPageRefUtils::GetPageAt(doc, 0), area);
}

int32_t InPageDocUtils::GetPageLiveArea(const IxUIDRef &page, ZTRealRect &area) {
    const UIDRef ref = IxUIDRefToUIDRef(page);
    IDataBase *db = ref.GetDataBase();
    const UIDRef doc = db ? UIDRef(db, db->GetRootUID()) : UIDRef();
    return in_page_utils_document_pages::LiveArea(doc, ref, area);
}
