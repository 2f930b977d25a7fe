// The spell checker behind the stand-in's spell-check services: a word list that the services
// grow and shrink, misspellings found by word and suggestions by edit distance, and the row set
// the binary service sends back as its attachment.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace pstand {

struct Misspelling {
    int32_t begin = 0;                    // in UTF-16 units of the checked text, as the client counts
    int32_t length = 0;                   // in UTF-16 units
    std::vector<std::string> suggestions; // UTF-8, at most ten, closest first
};

class SpellChecker {
public:
    // Words are compared without case; the list keeps them in lower case.
    void AddWord(const std::string &utf8);
    void RemoveWord(const std::string &utf8);
    std::vector<Misspelling> Check(const std::string &utf8) const;

private:
    std::set<std::u32string> words_;
};

// The row-set attachment: one "SpellcheckImprovementsData" row per misspelling in the first
// list, in the tagged value stream (suggestions as wide texts of at most 50 units).
std::string SpellRowSet(const std::vector<Misspelling> &found);

} // namespace pstand
