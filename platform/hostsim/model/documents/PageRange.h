// The page-range text of printing: the pages' positions in the document counted from 1, a run of
// neighbours as "3-5", runs joined by "," ("1,3-5").
#pragma once

#include <string>
#include <vector>

#include "platform/hostsim/sdk/UIDList.h"

namespace hostsim {

class PageRange {
public:
    // The text of the listed pages; pages not among the document's are left out.
    static std::u16string Text(const std::vector<UID> &documentPages, const UIDList &pages);
    // The document's pages the text names, in document order, each once; empty when the text is not
    // a range text or names a position outside the document.
    static std::vector<UID> Pages(const std::vector<UID> &documentPages, const std::u16string &text);
};

} // namespace hostsim
