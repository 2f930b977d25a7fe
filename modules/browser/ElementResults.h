// What every element result of the browser goes through before it is shown, whatever found it
// (a search, the elements of the current project, the similar-element search): its rows loaded,
// the elements of foreign clusters and of projects the user may not use dropped, at most 1000
// kept.
#pragma once

#include <cstdint>

class DataModelFactory;
class IModElement;
class ZTObjArr;

namespace element_results {

constexpr int32_t kMaxElements = 1000;

// The rows (proData) of the element keys, filtered by the module's cluster and project-right
// filters (the latter only with a project type), cut to kMaxElements; limited says whether rows
// were cut. The first error; on an error no row is kept.
[[nodiscard]] int32_t PostProcessKeys(DataModelFactory &factory, IModElement &elements, int32_t catalogType,
                                      const ZTObjArr &keys, ZTObjArr &rows, int32_t &limited);

// The element keys (proKeyObj) of the rows whose project the user may access within the project
// type. Without a project type every row is kept; a type without an accessible project keeps
// none.
[[nodiscard]] int32_t KeepAccessibleProjects(DataModelFactory &factory, int32_t catalogType, const ZTObjArr &rows,
                                             ZTObjArr &keys);

} // namespace element_results
