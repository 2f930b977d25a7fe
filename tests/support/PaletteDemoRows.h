// Rows the documents palette's and the chooser's tests add to their own copy of the demo
// database; each string is one or more whole statements, to be run in the order given.
#pragma once

namespace palettedemo {

// The two palette project types in work for the administrator, with the asset types their
// projects use: the flyer takes product photos and mood pictures, the weekly one product photos.
inline constexpr const char kTypesInWork[] =
    "INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES "
    "(24000001, 0, 0, 0, 'ADMIN', 0, 0), (24000002, 0, 0, 0, 'ADMIN', 0, 0);"
    "INSERT INTO bkz (bkzbtykeyi, bkzktykeyi) VALUES (31, 24000001), (32, 24000001), (31, 24000002);";

// The flyer's variants of a variant type, through which the rights grant documents of a variant.
inline constexpr const char kVariantType[] =
    "INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (24000090, 24000001, 0, 0, "
    "'Palette variants');"
    "UPDATE kav SET kavkvtkeyi = 24000090 WHERE kavkatkeyi = 24000010;";

// Files for the flyer's inside and back pages, each layout variant in the base variant only (a drop
// then asks nothing), and the cover's working plan for all three.
inline constexpr const char kFlyerPageFiles[] =
    "DELETE FROM dvf WHERE dvfkeyi = 24000601;"
    "INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfvnrs) VALUES (24000650, 24000201, 24000011, 1), "
    "(24000651, 24000202, 24000011, 1);"
    "UPDATE wob SET wobabpkeyi = 7100104 WHERE wobkeyi = 24000300;"
    "INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES "
    "(24000302, 7100104, 2400, 0, 24000102, 150, 24000011);";

} // namespace palettedemo
