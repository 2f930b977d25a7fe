// What the raster field lists read from the central configuration ("VESK": the page element's
// field number, whether departments are used) and the department names they offer.
#pragma once

#include <cstdint>
#include <memory>

class DataModelFactory;
class IxPrimitiveOval;
class IxPrimitiveRender;
class LBArray2;
class ktyKeyObj;

namespace RasterFieldConfig {
// Whether the section is there; the values stay as they are when it is not.
bool Read(DataModelFactory *factory, int32_t &pageElement, int32_t &useDepartments);
// " " (key 0) for no department, then the catalogue type's departments by name ignoring case.
[[nodiscard]] int32_t LoadDepartmentNames(DataModelFactory *factory, const ktyKeyObj &type, LBArray2 &names);
// The page element's black dot of 5 x 5, made unless it is there; 0 or 0x70019.
[[nodiscard]] int32_t MakePageElementMarker(std::unique_ptr<IxPrimitiveOval> &oval,
                                            std::unique_ptr<IxPrimitiveRender> &marker);
} // namespace RasterFieldConfig
