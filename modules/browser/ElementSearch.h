// The element browser's criteria search up to the rows it shows: the criteria checked, the
// search parameters handed to the element search, the variant types the user may not use left
// out, and the found keys post-processed like every other result source; the user told when
// nothing or too much was found.
#pragma once

#include <cstdint>

class DataModelFactory;
class IModElement;
class ISortingProMgr;
class ZTObjArr;
class ZTKeyArr;

namespace element_criteria {
class ElementCriteria;
}

namespace element_search {

// A row counts when its text or its list key is set.
int32_t CountUsableRows(const element_criteria::ElementCriteria &criteria);

enum Outcome : int32_t {
    kNoCriteria = 0, // "Please define the search criteria." shown, nothing searched
    kInvalid = 1,    // the translation refused a row and told the user
    kSearched = 2,   // rows hold the result (empty: nothing found, and the user was told)
};

// Runs the search with the rows; catalogType is the catalogue context's project type (0: none).
// The rows are proData, at most the browser's limit.
[[nodiscard]] int32_t FindElements(DataModelFactory &factory, ISortingProMgr &manager, IModElement &elements,
                                   element_criteria::ElementCriteria &criteria, int32_t catalogType, ZTObjArr &rows,
                                   int32_t &outcome);

// Every element of the project (each with its lowest variant), post-processed with the loaded
// project type (0: none) like a search's result.
[[nodiscard]] int32_t LoadProjectElements(DataModelFactory &factory, IModElement &elements, int32_t project,
                                          int32_t catalogType, ZTObjArr &rows);

// The variant types of the project type the user may use; restricted says whether any was left
// out (only then is the search restricted to them).
[[nodiscard]] int32_t UsableVariantTypes(DataModelFactory &factory, int32_t catalogType, ZTKeyArr &types,
                                         int32_t &restricted);

// After a post-processing: the alert for no row, or for rows cut to the limit.
void TellResultSize(int32_t rows, int32_t limited);

} // namespace element_search
