// The pdfmark subset the host reads: marks with their operands, PostScript strings with their
// escapes, nested values, and text outside the subset refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hostsim/io/PdfmarkReader.h"

namespace pdfmark_reader_test {

using hostsim::Pdfmark;
using hostsim::PdfmarkReader;
using hostsim::PdfmarkValue;
using Kind = PdfmarkValue::Kind;

// The value in a short notation of its own: names with "/", strings in quotes, arrays in [],
// dictionaries in <<>>, named objects in {}.
std::string Show(const PdfmarkValue &v) {
    switch (v.kind) {
    case Kind::kNull:
        return "null";
    case Kind::kBool:
        return v.boolean ? "true" : "false";
    case Kind::kInteger:
        return std::to_string(v.integer);
    case Kind::kReal:
        return "r" + std::to_string(v.real).substr(0, 5);
    case Kind::kName:
        return "/" + v.text;
    case Kind::kString:
        return "\"" + v.text + "\"";
    case Kind::kNamedObject:
        return "{" + v.text + "}";
    case Kind::kArray:
    case Kind::kDict: {
        std::string out = v.kind == Kind::kArray ? "[" : "<<";
        for (size_t i = 0; i < v.items.size(); ++i)
            out += (i ? " " : "") + Show(v.items[i]);
        return out + (v.kind == Kind::kArray ? "]" : ">>");
    }
    }
    return "?";
}

std::vector<std::string> Read(const std::string &text) {
    std::vector<Pdfmark> marks;
    std::string error;
    EXPECT_TRUE(PdfmarkReader::Read(text, marks, error)) << error;
    std::vector<std::string> out;
    for (const Pdfmark &m : marks) {
        std::string line = m.kind + ":";
        for (const PdfmarkValue &v : m.operands)
            line += " " + Show(v);
        out.push_back(line);
    }
    return out;
}

TEST(PdfmarkReaderTest, MarksComeWithTheirOperandsInOrder) {
    struct Case {
        const char *text;
        std::vector<std::string> marks;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"% only a comment\n\n", {}},
        {"[ /_objdef {aform} /type /dict /OBJ pdfmark", {"OBJ: /_objdef {aform} /type /dict"}},
        {"[ {Catalog} << /AcroForm {aform} /N true /X null >> /PUT pdfmark",
         {"PUT: {Catalog} <</AcroForm {aform} /N true /X null>>"}},
        // Numbers with and without a point, negative ones, marks side by side without blanks.
        {"[/Rect [0 -10 10.5 .25]/SrcPg 1/F 2/ANN pdfmark[/A 1/B pdfmark",
         {"ANN: /Rect [0 -10 r10.50 r0.250] /SrcPg 1 /F 2", "B: /A 1"}},
        // Escapes, balanced parentheses, octal bytes, a continued line, hex.
        {"[ /V (a\\(b\\)c (d) \\\\ \\101\\n\\\nx) /H <48 6 9> /X pdfmark", {"X: /V \"a(b)c (d) \\ A\nx\" /H \"Hi\""}},
        {"[ /MK << /BG [ 1 1 1 ] /BC [0 0 1] >> /T (L1) /ANN pdfmark  % the end\n",
         {"ANN: /MK <</BG [1 1 1] /BC [0 0 1]>> /T \"L1\""}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Read(c.text), c.marks) << c.text;
}

TEST(PdfmarkReaderTest, TextOutsideTheSubsetIsRefusedAndGivesNoMarks) {
    const char *const cases[] = {
        "[ /A 1 /ANN",                   // unfinished
        "/A 1 /ANN pdfmark",             // no mark
        "[ /A 1 ] pdfmark",              // the kind inside an array
        "[ pdfmark",                     // no kind
        "[ /A (open /ANN pdfmark",       // a string without its end
        "[ /A <4G> /ANN pdfmark",        // no hex
        "[ /A << /B >> /ANN pdfmark",    // a key without a value
        "[ /A << 1 2 >> /ANN pdfmark",   // a key that is no name
        "[ /A [ 1 >> /ANN pdfmark",      // mismatched
        "[ /A { 1 2 add } /ANN pdfmark", // a procedure
        "[ /A 1 /ANN pdfmark showpage",  // an operator
        "[ /A 1x /ANN pdfmark",          // no number
        "[ /A 1 /ANN pdfmark )",         // stray
    };
    for (const char *text : cases) {
        std::vector<Pdfmark> marks{Pdfmark{"KEPT", {}}};
        std::string error;
        EXPECT_FALSE(PdfmarkReader::Read(text, marks, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(marks.size(), 1u) << text;
    }
    // Nesting has a bound.
    std::vector<Pdfmark> marks;
    std::string error;
    EXPECT_FALSE(PdfmarkReader::Read(std::string(10000, '['), marks, error));
    EXPECT_NE(error.find("too deep"), std::string::npos);
}

} // namespace pdfmark_reader_test
