// A translation run holds documents of one catalogue type: the chosen documents of another type
// are found from their catalogue variant's catalogue.
#pragma once

#include <cstdint>
#include <vector>

class DataModelFactory;

struct ExportChosenDocument {
    int32_t file = 0;
    int32_t variant = 0;
};

// The positions of the documents whose catalogue type is not the given one; the first failing
// read's code (nothing is then reported as of another type).
[[nodiscard]] int32_t ExportDocumentsOfOtherType(DataModelFactory *factory,
                                                 const std::vector<ExportChosenDocument> &documents,
                                                 int32_t catalogType, std::vector<size_t> &others);
