// Splitting and trimming of the comma and semicolon lists of the document checks.
#pragma once

#include <string>
#include <vector>

namespace doccheck_text {

// Every field, the empty ones too.
template <class Char> std::vector<std::basic_string<Char>> Split(const std::basic_string<Char> &text, Char separator) {
    std::vector<std::basic_string<Char>> out;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        out.push_back(text.substr(start, at == std::basic_string<Char>::npos ? at : at - start));
        if (at == std::basic_string<Char>::npos)
            return out;
        start = at + 1;
    }
}

// Without blanks at both ends.
inline std::u16string Trim(const std::u16string &text) {
    const size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string::npos)
        return std::u16string();
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

} // namespace doccheck_text
