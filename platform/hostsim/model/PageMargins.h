// The margins of a page (interface 0x513 of the page): four widths, kept with the document.
#pragma once

#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/PMRect.h"

namespace hostsim {

class ImplementationTable;

class PageMargins {
public:
    // Sets the page's margins as a rectangle of widths (left, top, right, bottom); false when the
    // object is no page.
    static bool Set(IDataBase *db, UID page, const PMRect &margins);
    static void Register(ImplementationTable &table);
};

} // namespace hostsim
