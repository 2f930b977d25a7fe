// The pdfmark subset the host's output understands, read from pdfmark text as PostScript gives it:
// each "[ operands /KIND pdfmark" becomes one mark with its operands. Operands are numbers, strings
// ("(...)" with their escapes, "<hex>"), names, booleans, null, arrays, dictionaries and named
// objects ("{name}"); comments are skipped. Any other PostScript (procedures, operators) is refused:
// the text is data from plug-ins, not a program the host runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hostsim {

struct PdfmarkValue {
    enum class Kind { kNull, kBool, kInteger, kReal, kName, kString, kArray, kDict, kNamedObject };
    Kind kind = Kind::kNull;
    bool boolean = false;
    int64_t integer = 0;
    double real = 0;
    // A name without its slash, a string's bytes, a named object's name without its braces.
    std::string text;
    // An array's items; a dictionary's keys (names) and values in turn.
    std::vector<PdfmarkValue> items;

    bool IsNumber() const { return kind == Kind::kInteger || kind == Kind::kReal; }
    double Number() const { return kind == Kind::kInteger ? static_cast<double>(integer) : real; }
    bool IsName(const char *name) const { return kind == Kind::kName && text == name; }
};

struct Pdfmark {
    std::string kind; // "ANN", "OBJ", "PUT", ... without the slash
    std::vector<PdfmarkValue> operands;
};

class PdfmarkReader {
public:
    // The marks of the text in order; false with the reason (and no marks) for text outside the
    // subset or left unfinished.
    static bool Read(const std::string &text, std::vector<Pdfmark> &marks, std::string &error);
};

} // namespace hostsim
