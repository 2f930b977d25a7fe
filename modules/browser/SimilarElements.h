// The server's search for the elements that resemble one element: the address of its service
// in the central configuration, the request and the answer read as (element, variant) pairs.
#pragma once

#include <cstdint>

class DataModelFactory;
class ZTKeyArr;
class ZTObjArr;
class ZTString;
class proKeyObj;

namespace similar_elements {

// "VESK | ServicesRegistry | ServicesURL" followed by "/EleSearchService"; empty when the key
// is. The code of a section that cannot be opened.
[[nodiscard]] int32_t ServiceAddress(DataModelFactory &factory, ZTString &address);
// The keys of the answer's pairs in order, without the element asked about (an equal pair) and
// without repeats; an unpaired last value is left out.
[[nodiscard]] int32_t CollectSimilarKeys(const ZTKeyArr &values, const proKeyObj &element, ZTObjArr &keys);
// Asks the service; without its address nothing is sent and the result is
// VESKNGERR_WS_ELESEARCH_CONFIG.
[[nodiscard]] int32_t FetchSimilarElements(DataModelFactory &factory, const proKeyObj &element, ZTObjArr &keys);

} // namespace similar_elements
