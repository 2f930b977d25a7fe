/*
 * Turns pdfmark text into a list of marks, each with a kind and its operands, without running any
 * PostScript. A scanner walks the text once, while a single stack holds the open brackets and the
 * values read since. A closing token takes the values above its bracket off the stack and pushes
 * them back as one array or dictionary; the word pdfmark instead emits a finished mark. Scanning
 * stops at the first error, and the caller's list is replaced only when the whole text was read.
 */
#include "platform/hostsim/io/PdfmarkReader.h"

#include <cctype>
#include <cstdlib>

namespace hostsim {

namespace pdfmark_reader {

// Deeper nesting than any mark needs is refused before it costs the host's stack anything.
constexpr size_t kMaxOpenMarks = 64;

enum class Open { kNone, kArray, kDict };

// Marks and values share one stack, which keeps the nesting: the content of a container is what
// lies between its mark and the top.
struct Entry {
    Open open = Open::kNone; // a mark, or a value
    PdfmarkValue value;
};

bool IsDelimiter(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '(' || c == ')' || c == '<' || c == '>' || c == '[' ||
           c == ']' || c == '{' || c == '}' || c == '/' || c == '%';
}

class Reader {
public:
    Reader(const std::string &text, std::vector<Pdfmark> &marks, std::string &error)
        : fText(text), fMarks(marks), fError(error) {}

    // A Token call that succeeds has consumed at least one character, so the loop ends.
    bool Run() {
        while (true) {
            SkipSpaceAndComments();
            if (fAt >= fText.size())
                break;
            if (!Token())
                return false;
        }
        // Values cannot enter an empty stack, so leftovers mean a bracket that was not closed.
        if (!fStack.empty())
            return Fail("pdfmark text ends inside a mark");
        return true;
    }

private:
    bool Fail(const std::string &why) {
        // The offset is where scanning stood, which is often past the offending token and not at
        // its start.
        fError = why + " (at byte " + std::to_string(fAt) + ")";
        return false;
    }

    void SkipSpaceAndComments() {
        while (fAt < fText.size()) {
            const char c = fText[fAt];
            if (c == '%') {
                while (fAt < fText.size() && fText[fAt] != '\n' && fText[fAt] != '\r')
                    ++fAt;
            } else if (std::isspace(static_cast<unsigned char>(c)) || c == '\0') {
                ++fAt;
            } else {
                break;
            }
        }
    }

    bool Push(PdfmarkValue value) {
        // Keeps the rule that the lowest stack entry is a mark. It refuses "1 2" at the top level,
        // and also a closed "[1 2]" with no mark around it.
        if (fStack.empty())
            return Fail("an operand outside a mark");
        fStack.push_back(Entry{Open::kNone, std::move(value)});
        return true;
    }

    bool OpenMark(Open kind) {
        // Counts marks and not values, so a long flat list is accepted. With 64 open the next is
        // refused; the bracket that starts a pdfmark is one of the 64.
        size_t open = 0;
        for (const Entry &e : fStack)
            open += e.open != Open::kNone;
        if (open >= kMaxOpenMarks)
            return Fail("marks nested too deep");
        fStack.push_back(Entry{kind, {}});
        return true;
    }

    // The values above the nearest mark, which must be of the kind; the mark is taken off.
    bool CloseMark(Open kind, std::vector<PdfmarkValue> &values) {
        // Walks down past the values to the nearest mark. In "[ /A << /B 1 >>" the closing ">>"
        // stops at "<<" and takes /B and 1, while /A stays for the outer bracket.
        size_t at = fStack.size();
        while (at > 0 && fStack[at - 1].open == Open::kNone)
            --at;
        if (at == 0 || fStack[at - 1].open != kind)
            return Fail(kind == Open::kDict ? "\">>\" without its \"<<\"" : "\"]\" without its \"[\"");
        for (size_t i = at; i < fStack.size(); ++i)
            values.push_back(std::move(fStack[i].value));
        fStack.resize(at - 1);
        return true;
    }

    bool Token() {
        const char c = fText[fAt];
        if (c == '[') {
            ++fAt;
            return OpenMark(Open::kArray);
        }
        if (c == ']') {
            ++fAt;
            PdfmarkValue array;
            array.kind = PdfmarkValue::Kind::kArray;
            return CloseMark(Open::kArray, array.items) && Push(std::move(array));
        }
        // Has to be tested before the single "<", or a dictionary would be read as a hex string.
        if (c == '<' && fAt + 1 < fText.size() && fText[fAt + 1] == '<') {
            fAt += 2;
            return OpenMark(Open::kDict);
        }
        if (c == '>' && fAt + 1 < fText.size() && fText[fAt + 1] == '>') {
            fAt += 2;
            PdfmarkValue dict;
            dict.kind = PdfmarkValue::Kind::kDict;
            if (!CloseMark(Open::kDict, dict.items))
                return false;
            // Checked here so that users of the value can rely on pairs of name and value.
            if (dict.items.size() % 2 != 0)
                return Fail("a dictionary with a key and no value");
            for (size_t i = 0; i < dict.items.size(); i += 2)
                if (dict.items[i].kind != PdfmarkValue::Kind::kName)
                    return Fail("a dictionary key that is no name");
            return Push(std::move(dict));
        }
        if (c == '(')
            return LiteralString();
        if (c == '<')
            return HexString();
        if (c == '{')
            return NamedObject();
        if (c == '/') {
            ++fAt;
            PdfmarkValue name;
            name.kind = PdfmarkValue::Kind::kName;
            name.text = Word();
            return Push(std::move(name));
        }
        if (c == ')' || c == '>' || c == '}')
            return Fail(std::string("a stray \"") + c + "\"");
        return Bare(Word());
    }

    std::string Word() {
        const size_t from = fAt;
        // The delimiter is left unread, so "/A/B" gives two names.
        while (fAt < fText.size() && !IsDelimiter(fText[fAt]))
            ++fAt;
        return fText.substr(from, fAt - from);
    }

    // A number, a boolean, null, or the pdfmark operator itself.
    bool Bare(const std::string &word) {
        if (word.empty())
            return Fail("an unreadable character");
        if (word == "pdfmark")
            return EndMark();
        PdfmarkValue value;
        if (word == "true" || word == "false") {
            value.kind = PdfmarkValue::Kind::kBool;
            value.boolean = word == "true";
            return Push(std::move(value));
        }
        if (word == "null")
            return Push(std::move(value));
        const char *begin = word.c_str();
        char *end = nullptr;
        // A point or an exponent makes a real: 12 stays an integer, while 12.0 and 1e3 go to
        // strtod.
        const bool real = word.find_first_of(".eE") != std::string::npos;
        if (real) {
            value.kind = PdfmarkValue::Kind::kReal;
            value.real = std::strtod(begin, &end);
        } else {
            value.kind = PdfmarkValue::Kind::kInteger;
            value.integer = std::strtoll(begin, &end, 10);
        }
        // The number must reach to the end of the word, so "12pt" and an operator such as "def"
        // are refused and not cut short.
        if (end != begin + word.size() || !(std::isdigit(static_cast<unsigned char>(word.back())) || real))
            return Fail("\"" + word + "\" is not part of the pdfmark text the host reads");
        return Push(std::move(value));
    }

    // The operator closes the "[" of its mark. The last value is the kind and those before it are
    // the operands: "[ /Title (x) /DOCINFO pdfmark" yields DOCINFO with a name and a string.
    bool EndMark() {
        std::vector<PdfmarkValue> operands;
        if (!CloseMark(Open::kArray, operands))
            return false;
        if (operands.empty() || operands.back().kind != PdfmarkValue::Kind::kName)
            return Fail("a pdfmark without its kind");
        Pdfmark mark;
        mark.kind = operands.back().text;
        operands.pop_back();
        mark.operands = std::move(operands);
        // A mark has to stand outermost: "[ [ /A pdfmark" leaves a bracket on the stack and ends
        // here.
        if (!fStack.empty())
            return Fail("a pdfmark inside another value");
        fMarks.push_back(std::move(mark));
        return true;
    }

    // Copies up to the balancing parenthesis. Inner pairs are counted and kept, so "(a(b)c)" gives
    // a(b)c; escaped parentheses never reach the count.
    bool LiteralString() {
        ++fAt;
        PdfmarkValue value;
        value.kind = PdfmarkValue::Kind::kString;
        int depth = 1;
        while (fAt < fText.size()) {
            char c = fText[fAt++];
            if (c == '\\') {
                if (fAt >= fText.size())
                    break;
                c = fText[fAt++];
                switch (c) {
                case 'n':
                    value.text += '\n';
                    break;
                case 'r':
                    value.text += '\r';
                    break;
                case 't':
                    value.text += '\t';
                    break;
                case 'b':
                    value.text += '\b';
                    break;
                case 'f':
                    value.text += '\f';
                    break;
                case '\r':
                    // A backslash before CR LF drops both characters, so no break enters the text.
                    if (fAt < fText.size() && fText[fAt] == '\n')
                        ++fAt;
                    break; // a line continued
                case '\n':
                    break;
                default:
                    if (c >= '0' && c <= '7') {
                        int code = c - '0';
                        // Takes one to three octal digits: \101 goes 1, then 8, then 65, the
                        // letter A. A fourth digit is plain text.
                        for (int n = 0; n < 2 && fAt < fText.size() && fText[fAt] >= '0' && fText[fAt] <= '7'; ++n)
                            code = code * 8 + (fText[fAt++] - '0');
                        value.text += static_cast<char>(code & 0xFF);
                    } else {
                        value.text += c; // \\, \(, \) and any other character stand for themselves
                    }
                }
                continue;
            }
            if (c == '(')
                ++depth;
            if (c == ')' && --depth == 0)
                return Push(std::move(value));
            value.text += c;
        }
        return Fail("a string without its end");
    }

    bool HexString() {
        ++fAt;
        PdfmarkValue value;
        value.kind = PdfmarkValue::Kind::kString;
        std::string digits;
        while (fAt < fText.size() && fText[fAt] != '>') {
            const char c = fText[fAt++];
            if (std::isxdigit(static_cast<unsigned char>(c)))
                digits += c;
            else if (!std::isspace(static_cast<unsigned char>(c)))
                return Fail("a hex string with a character that is no hex digit");
        }
        if (fAt >= fText.size())
            return Fail("a hex string without its end");
        ++fAt;
        // An odd last digit counts as if a zero followed: <486> gives the bytes 48 and 60 in hex.
        if (digits.size() % 2)
            digits += '0';
        for (size_t i = 0; i < digits.size(); i += 2)
            value.text += static_cast<char>(std::strtol(digits.substr(i, 2).c_str(), nullptr, 16));
        return Push(std::move(value));
    }

    // "{name}": one word between braces names an object; anything else would be a procedure.
    bool NamedObject() {
        ++fAt;
        SkipSpaceAndComments();
        PdfmarkValue value;
        value.kind = PdfmarkValue::Kind::kNamedObject;
        value.text = Word();
        SkipSpaceAndComments();
        // {Catalog} and { Catalog } pass. {} fails for its empty word, and {a b} because b stands
        // where the brace is expected.
        if (value.text.empty() || fAt >= fText.size() || fText[fAt] != '}')
            return Fail("a procedure where a named object was expected");
        ++fAt;
        return Push(std::move(value));
    }

    const std::string &fText;
    std::vector<Pdfmark> &fMarks;
    std::string &fError;
    size_t fAt = 0;
    std::vector<Entry> fStack;
};

} // namespace pdfmark_reader

bool PdfmarkReader::Read(const std::string &text, std::vector<Pdfmark> &marks, std::string &error) {
    // A local list takes the marks until the text is read to its end, so after a failure the
    // caller's list still has its old content.
    std::vector<Pdfmark> read;
    if (!pdfmark_reader::Reader(text, read, error).Run())
        return false;
    marks = std::move(read);
    return true;
}

} // namespace hostsim
