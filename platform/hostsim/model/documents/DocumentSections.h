// The numbered sections of a document (0x4C02 on the document: the list; on a section: its first
// page and first page number) with the new-section and change-section commands 0x4C02 and 0x4C04
// (data 0x4C03), the delete-page command 0x509, the new-spread command 0x505 (data 0x516) and the
// section notifier 0x3E02 that brings the sections in step with the pages.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/PMTypes.h"

namespace hostsim {

class DocumentSections {
public:
    // A new document's one section: numbering from 1 at its first page.
    static void SetUp(IDataBase *document);
    // The document index of a page, -1 when it is no page of the document.
    static int32_t PageIndex(IDataBase *document, UID page);
};

} // namespace hostsim
