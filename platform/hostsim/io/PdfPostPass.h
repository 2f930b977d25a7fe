// What the PDF file cairo wrote still lacks, added in one pass over it: each page's boxes (media,
// bleed, trim, crop) and the pdfmarks of the output (PdfmarkReader's subset) as real PDF objects:
//   ANN     an annotation on its page (/SrcPg, else the first), its /Rect taken from the page's
//           coordinates (origin at the trim box's lower left) to the sheet's; a widget with field
//           keys (/FT, /T) is also a field of the document's form (/AcroForm /Fields), whose
//           default resources get the standard fonts the fields' appearances name;
//   OBJ     a named dictionary or array (/_objdef {name} /type /dict or /array);
//   PUT     keys into a named dictionary ({Catalog}, {DocInfo}, {ThisPage}, {PageN} or an own one),
//           or an item into a named array at an index;
//   APPEND  an item at the end of a named array.
// Other kinds are left out, as a distiller leaves out what it does not know.
#pragma once

#include <string>
#include <vector>

namespace hostsim {

// A box in PDF points, y upwards from the sheet's lower left corner.
struct PdfBox {
    double left = 0, bottom = 0, right = 0, top = 0;
};

struct PdfPageBoxes {
    PdfBox media, bleed, trim, crop;
};

class PdfPostPass {
public:
    // Rewrites the file with the boxes (one entry a page, in page order) and the marks; false with
    // the reason when the file cannot be read or written, the pages do not match, or the marks are
    // outside the subset or name what does not exist (the file is then as cairo wrote it).
    static bool Apply(const std::string &path, const std::vector<PdfPageBoxes> &pages, const std::string &pdfmarks,
                      std::string &error);
};

} // namespace hostsim
