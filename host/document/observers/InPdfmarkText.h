// Text a document receiver gives before an output: pdfmark text for the file, or (for printing) a
// file name. Text is pdfmark text when it uses the operator as a mark does: a kind name ("/ANN",
// "/PUT", ...) and then the word pdfmark.
#pragma once

#include "base/core/string/ZTWString.h"

class InPdfmarkText {
public:
    static bool Holds(const ZTWString &text);
};
