// Pages on the host: where a page stands in its spread and in the document.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTRealRect.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxUIDRef.h"

class IxUIDRefList;
class IxVorgaben;
class IxVorgabenInImpl;

class InPageUtils {
public:
    // Fills spread, page, the page's index within its spread, its page number (document index + 1),
    // the first section's first page number and the position code (index within the spread + 1;
    // the host keeps no page sides). 0x90002 without hierarchy, spread, document page list or a
    // section, record unchanged.
    [[nodiscard]] static int32_t GetPagePosition(const IxUIDRef &page, IxLayObjInfo &info);
    // GetPagePosition of the spread's page at the index.
    [[nodiscard]] static int32_t GetSpreadPageInfo(const IxUIDRef &spread, int32_t index, IxLayObjInfo &info);
    // The master spread applied to the page; a null handle for none.
    static void GetMasterOfPage(IxUIDRef &master, const IxUIDRef &page);
    // Applies the master spread to every page of the document by command; the command's result.
    [[nodiscard]] static int32_t ApplyMasterToPages(const IxUIDRef &document, const IxUIDRef &master);

    // Where an item lies and its page numbers (InPageUtilsPageNumbers.cpp).
    // The page under the top-left corner of the item's bounds (outermost: of its outermost group);
    // lookup 1 falls back to the nearest page. 0 and the record untouched without a document.
    [[nodiscard]] static int32_t GetItemPageInfo(const IxUIDRef &item, int32_t outermost, IxLayObjInfo &info,
                                                 int32_t lookup);
    // Document page indexes of the spread's first and last page; 0x90002 without them.
    [[nodiscard]] static int32_t GetSpreadPageRange(const IxUIDRef &spread, int32_t &first, int32_t &last);
    // The item's page number; 0 on any error.
    static int32_t GetPageNumber(const IxUIDRef &item);
    // The item's page number; with the thread flag, of a text frame the lowest of its thread's.
    static int32_t GetFirstPageNumber(const IxUIDRef &item, int32_t thread);
};
