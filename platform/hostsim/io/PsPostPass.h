// What the PostScript file cairo wrote still lacks, added in one pass over its document structure:
// the sheet of each page as its bounding box (%%BoundingBox and %%HiResBoundingBox for the largest
// sheet, %%PageBoundingBox and %%PageHiResBoundingBox a page) and as its exact page device size,
// each page's trim, bleed and crop boxes as a pdfmark of its set-up, and the output's pdfmark text,
// as it is, in the document set-up (behind the usual definition of pdfmark for a printer that has
// none).
#pragma once

#include <string>
#include <vector>

#include "platform/hostsim/io/PdfPostPass.h"

namespace hostsim {

class PsPostPass {
public:
    // Rewrites the file; false with the reason when it cannot be read or written, or its pages
    // are not the boxes' (the file is then as cairo wrote it).
    static bool Apply(const std::string &path, const std::vector<PdfPageBoxes> &pages, const std::string &pdfmarks,
                      std::string &error);
};

} // namespace hostsim
