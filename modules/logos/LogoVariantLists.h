// The lists the logo variant dialog is given: the names the logo's other variants have, and the
// logo categories of a project type with "<none>".
#pragma once

#include <cstdint>

class DataModelFactory;
class LBArray2;
class ktyKeyObj;
class lgoKeyObj;

namespace logovariantlists {

// The names of the logo's variants without those of the variant key skip (0: all).
[[nodiscard]] int32_t NamesInUse(DataModelFactory *factory, const lgoKeyObj &logo, int32_t skip, LBArray2 &names);
// The raster categories of logos (type 5) of the project type by name, without regard to case,
// and "<none>" with key 0: at the top, or sorted among them.
[[nodiscard]] int32_t LogoCategories(DataModelFactory *factory, const ktyKeyObj &catalogType, bool noneOnTop,
                                     LBArray2 &categories);

} // namespace logovariantlists
