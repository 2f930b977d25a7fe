// The verification service of the stand-in: "getVerificationDokEncoded" lists the checks it
// offers (entries separated by ";", fields by ",", with the service's escapes in label and
// description), and "verifyDok" runs the named ones on a catalogue, its variants and a page
// range in the database and answers one finding line per finding, "category;object part;;;message"
// (the object part "n,table,key values...,object text"), with these messages:
//   PageRange           "Page range <first>-<last> is invalid." when first > last or first < 0
//   VariantInCatalogue  "Catalogue variant <k> does not exist." /
//                       "Catalogue variant <k> does not belong to catalogue <c>."
//   DocumentOverlap     when more than one document of the catalogue and variant covers part of
//                       the range, per document: "Document <d> (pages <a>-<b>) overlaps pages <first>-<last>."
//   10103               the element layout conflicts: the test sets how many the server answers
//                       (see "soap layout-conflicts="), each "Element layout conflict <i> of <n>
//                       in catalogue <c>."
// Names it does not offer are ignored (compared ignoring case). "soap verify-line=" queues lines
// that the next "verifyDok" answers instead, whatever it is asked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pstand {

class VerificationChecks {
public:
    explicit VerificationChecks(std::string database);

    static std::string EncodedEntries();
    // A finding line; the texts carry no separators of their own.
    static std::string Line(const std::string &category, const std::string &object, const std::string &message);

    // The findings in UTF-8, or false with the reason when the database cannot be read.
    bool Verify(const std::string &whatToCheck, int32_t catalogue, const std::vector<int32_t> &variants,
                const std::vector<int32_t> &pageRange, std::vector<std::string> &findings, std::string &error,
                int32_t layoutConflicts = 0) const;

private:
    std::string file_;
};

// Every integer in the values (the texts of one repeated or nested array parameter).
std::vector<int32_t> IntegersOf(const std::vector<std::string> &values);

} // namespace pstand
