#include "platform/server/standin/StandinSpell.h"

#include "platform/server/standin/RowSetWriter.h"
#include "platform/server/standin/StandinRowSet.h"
#include "platform/sys/Utf8.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace pstand {

namespace {

constexpr size_t kMaxSuggestions = 10;
constexpr size_t kMaxText = 50;
constexpr size_t kMaxDistance = 2;

// Latin letters of ASCII and Latin-1 lose their case; other letters are compared as they are.
char32_t Lower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    return c;
}

bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

std::u32string LowerWord(const std::string &utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();)
        out += Lower(psys::NextUtf8(utf8, i));
    return out;
}

std::string ToUtf8(const std::u32string &word) {
    std::string out;
    for (char32_t c : word)
        psys::AppendUtf8(out, c);
    return out;
}

size_t Distance(const std::u32string &a, const std::u32string &b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

void SpellChecker::AddWord(const std::string &utf8) {
    if (!utf8.empty())
        words_.insert(LowerWord(utf8));
}

void SpellChecker::RemoveWord(const std::string &utf8) {
    words_.erase(LowerWord(utf8));
}

std::vector<Misspelling> SpellChecker::Check(const std::string &utf8) const {
    std::vector<Misspelling> found;
    std::u32string word;
    int32_t begin = 0, units = 0, at = 0;
    auto finish = [&]() {
        if (!word.empty() && !words_.count(word)) {
            Misspelling m;
            m.begin = begin;
            m.length = units;
            std::vector<std::pair<size_t, std::u32string>> near;
            for (const std::u32string &known : words_) {
                // The distance is at least the difference of the lengths: a long word costs no
                // comparison with every short one.
                const size_t longer = std::max(word.size(), known.size());
                if (longer - std::min(word.size(), known.size()) > kMaxDistance)
                    continue;
                const size_t d = Distance(word, known);
                if (d <= kMaxDistance)
                    near.emplace_back(d, known);
            }
            std::sort(near.begin(), near.end());
            for (size_t k = 0; k < near.size() && k < kMaxSuggestions; ++k)
                m.suggestions.push_back(ToUtf8(near[k].second));
            found.push_back(std::move(m));
        }
        word.clear();
        units = 0;
    };
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = psys::NextUtf8(utf8, i);
        const int32_t width = c > 0xFFFF ? 2 : 1;
        if (IsLetter(c)) {
            if (word.empty())
                begin = at;
            word += Lower(c);
            units += width;
        } else {
            finish();
        }
        at += width;
    }
    finish();
    return found;
}

std::string SpellRowSet(const std::vector<Misspelling> &found) {
    RowSetWriter rows;
    for (const Misspelling &m : found) {
        rows.BeginRow(1, "SpellcheckImprovementsData");
        rows.Int("beginIndex", m.begin);
        rows.Int("length", m.length);
        for (size_t k = 0; k < m.suggestions.size(); ++k) {
            std::u16string text = psys::Utf8ToUtf16(m.suggestions[k]);
            if (text.size() > kMaxText)
                text.resize(kMaxText);
            rows.WideText("improvement" + std::to_string(k + 1), text);
        }
    }
    return rows.Finish();
}

} // namespace pstand
