// The advertising-circle service of the stand-in: "getBestFitText" gets, as its attachment, a
// row set whose first list holds catalogue-variant keys, one group per document (its variant,
// then the variants equivalent to it) with a key -1 between groups, and answers one text per
// group. What the server computes is ours to choose; the stand-in names the group's catalogue
// variants from the database in the order sent, joined as a list in the asked language:
//   EN: "North", "North and South", "North, South and East"
//   DE: "North", "North und South", "North, South und East"
// A variant twice in a group is named once. An empty group, a variant not in the database and
// a locale other than "DE" and "EN" are refused.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pstand {

// The keys of list 1 of a row set (zlib-compressed or not), which must all be catalogue-variant
// keys; false with the reason on anything else.
bool DecodeVariantKeys(const std::string &attachment, std::vector<int32_t> &keys, std::string &error);

class SharedReader;

class AdvertisingCircles {
public:
    // database: the database file (a relative name inside SQLENGINE_DIR, as the database
    // stand-ins resolve it).
    explicit AdvertisingCircles(std::string database);
    ~AdvertisingCircles();

    // One text (UTF-8) per group of keys, or false with the reason.
    bool BestFitTexts(const std::vector<int32_t> &keys, const std::string &locale, std::vector<std::string> &texts,
                      std::string &error) const;

private:
    std::unique_ptr<SharedReader> reader_;
};

} // namespace pstand
