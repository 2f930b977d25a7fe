/*
 * Scans the text from left to right for three "$(...)" groups and fills the outputs only once all
 * of them have passed, so a refused text leaves zeros and an empty string.
 */
#include "app/core/ParseDollarTriple.h"

#include "app/core/ReadLong32.h"

#include <string>

int32_t ParseDollarTriple(const ZTString &text, int32_t &first, int32_t &second, ZTString &out) {
    first = 0;
    second = 0;
    out = ZTString();
    const std::string all(text.GetText() ? text.GetText() : "", static_cast<size_t>(text.GetLength()));
    std::string groups[3];
    size_t at = 0;
    for (std::string &group : groups) {
        // Characters before '$' and between '$' and '(' are skipped, and the first ')' ends a
        // group: "$(1)$(2)$(a(b)c)" gives the text "a(b".
        const size_t dollar = all.find('$', at);
        const size_t open = dollar == std::string::npos ? dollar : all.find('(', dollar);
        const size_t close = open == std::string::npos ? open : all.find(')', open);
        if (close == std::string::npos || close == open + 1)
            return 0;
        group = all.substr(open + 1, close - open - 1);
        at = close + 1;
    }
    for (int32_t i = 0; i < 2; ++i)
        if (groups[i].find_first_not_of("0123456789") != std::string::npos)
            return 0;
    first = ReadLong32(groups[0].c_str());
    second = ReadLong32(groups[1].c_str());
    out = ZTString(groups[2].c_str());
    return 1;
}
