/*
 * Walks the declared parameters and the sent ones side by side, with one cursor into the sent
 * list. A plain declaration takes exactly one entry, a 'k' takes the run of entries under its
 * name. A name that does not match, a malformed value or a leftover entry ends the call with a
 * reason.
 */
#include "platform/server/standin/StandinParams.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace pstand {

// Appends to out without clearing it, so the caller passes an empty one; after a refusal it holds
// the values read so far.
bool Parse(const std::vector<std::pair<std::string, std::string>> &params,
           const std::vector<std::pair<const char *, char>> &declared, Declared &out, std::string &error) {
    size_t at = 0;
    for (const auto &[name, kind] : declared) {
        if (kind == 'k')
            out.lists.emplace_back();
        // Declared a 'i', l 'k', b 'b' and sent a=5, l=1, l=2, b=true give numbers {5, 1} and
        // lists {{1, 2}}. Without any l the list stays, empty, so later lists keep their position.
        do {
            if (at >= params.size() || params[at].first != name) {
                if (kind == 'k')
                    break;
                error = std::string("parameter ") + name + " missing or out of order";
                return false;
            }
            const std::string &text = params[at].second;
            if (kind == 's') {
                out.texts.push_back(text);
            } else if (kind == 'b') {
                if (text != "true" && text != "false") {
                    error = std::string(name) + " is neither true nor false";
                    return false;
                }
                out.numbers.push_back(text == "true" ? 1 : 0);
            } else {
                char *end = nullptr;
                errno = 0;
                const long value = std::strtol(text.c_str(), &end, 10);
                // For an empty text strtol also stops at the terminator and yields 0, hence the
                // separate test. A long may be wider than 32 bits, hence the range check.
                if (text.empty() || *end != '\0' || errno != 0 || value < INT32_MIN || value > INT32_MAX) {
                    error = std::string(name) + " is no 32-bit number";
                    return false;
                }
                if (kind == 'k')
                    out.lists.back().push_back(static_cast<int32_t>(value));
                else
                    out.numbers.push_back(static_cast<int32_t>(value));
            }
            ++at;
        } while (kind == 'k');
    }
    if (at != params.size()) {
        error = "unexpected parameter " + params[at].first;
        return false;
    }
    return true;
}

} // namespace pstand
