/*
 * Builds a file name by splitting the pattern into fixed pieces and placeholder pieces and joining
 * them again with the values cut to a common limit. The split is finished before a value is put
 * in, so placeholder text inside a value is not expanded. Lengths are counted in UTF-16 units
 * before the final replacement, which swaps one unit for one and so cannot change them.
 */
#include "base/core/string/ZTFillNamePattern.h"

#include "base/core/object/ZTErrors.h"

#include <algorithm>
#include <string>

namespace {

constexpr size_t kMaxName = 255;

std::u16string Text(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

bool IsReplaced(char16_t c) {
    static const std::u16string kReplaced = u"!\"$%&/()=?\\@*+<>|#';:,.^ ";
    return kReplaced.find(c) != std::u16string::npos;
}

// The pattern as fixed text and the placeholders met, in order (index -1 for fixed text).
struct Piece {
    int32_t placeholder = -1;
    std::u16string text;
};

std::vector<Piece> Split(const std::u16string &pattern, const std::vector<std::u16string> &names) {
    std::vector<Piece> pieces;
    std::u16string fixed;
    for (size_t at = 0; at < pattern.size();) {
        int32_t found = -1;
        // Names are tried in list order and the first match wins, so "<A" listed before "<A>"
        // leaves ">" as fixed text. An empty name is skipped because it would match everywhere
        // without advancing.
        for (size_t i = 0; i < names.size() && found < 0; ++i)
            if (!names[i].empty() && pattern.compare(at, names[i].size(), names[i]) == 0)
                found = static_cast<int32_t>(i);
        if (found < 0) {
            fixed.push_back(pattern[at++]);
            continue;
        }
        if (!fixed.empty())
            pieces.push_back({-1, fixed});
        fixed.clear();
        pieces.push_back({found, std::u16string()});
        at += names[static_cast<size_t>(found)].size();
    }
    if (!fixed.empty())
        pieces.push_back({-1, fixed});
    return pieces;
}

} // namespace

int32_t ZTFillNamePattern(const ZTWString &pattern, const std::vector<ZTWString> &placeholders,
                          const std::vector<ZTWString> &values, ZTWString &out) {
    out = ZTWString();
    std::vector<std::u16string> names, texts;
    for (const ZTWString &p : placeholders)
        names.push_back(Text(p));
    // A placeholder without a value gets an empty text, which keeps both lists the same length for
    // the indexing below.
    for (size_t i = 0; i < names.size(); ++i)
        texts.push_back(i < values.size() ? Text(values[i]) : std::u16string());
    const std::vector<Piece> pieces = Split(Text(pattern), names);
    size_t fixed = 0, met = 0, longest = 0;
    for (const Piece &piece : pieces) {
        if (piece.placeholder < 0) {
            fixed += piece.text.size();
        } else {
            ++met;
            longest = std::max(longest, texts[static_cast<size_t>(piece.placeholder)].size());
        }
    }
    // Ensures that the loop below can reach a fitting name: at limit 1 the total is at most fixed
    // + met.
    if (fixed + met > kMaxName)
        return ZTErr::FILE_INVALID;
    // The longest common length at which every value fits.
    const auto length = [&](size_t limit) {
        size_t total = fixed;
        for (const Piece &piece : pieces)
            if (piece.placeholder >= 0)
                total += std::min(limit, texts[static_cast<size_t>(piece.placeholder)].size());
        return total;
    };
    size_t limit = longest;
    // With 5 fixed characters and values of 200 and 100, the total starts at 305 and the limit
    // falls to 150, where 5 + 150 + 100 makes 255.
    while (limit > 1 && length(limit) > kMaxName)
        --limit;
    std::u16string name;
    for (const Piece &piece : pieces)
        name += piece.placeholder < 0 ? piece.text : texts[static_cast<size_t>(piece.placeholder)].substr(0, limit);
    // Covers the pattern's own text too, so a point in the pattern becomes "_" and an extension
    // has to be added by the caller.
    for (char16_t &c : name)
        if (IsReplaced(c))
            c = u'_';
    out = ZTWString(name.c_str(), static_cast<int32_t>(name.size()));
    return 0;
}
