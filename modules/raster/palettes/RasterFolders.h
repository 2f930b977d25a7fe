// New folders of the raster palettes' trees: the name asked for with the names of the future
// siblings refused, then the hierarchy node made in the template's working data.
#pragma once

#include <cstdint>

class DataModelFactory;
class hirKeyObj;
class vgbKeyObj;

namespace RasterFolders {

constexpr int32_t kNewFolderTitle = 0x602BE;

// A folder of the node type (4 element layouts, 10 page layouts) below parent, or at the top for
// a parent key 0; the top level's names are those of the template's top folders of that type.
// made gets the new key; 0 and made 0 when the user cancels.
[[nodiscard]] int32_t NewFolder(DataModelFactory *factory, const vgbKeyObj &docTemplate, int32_t edit,
                                int16_t nodeType, const hirKeyObj &parent, hirKeyObj &made);

constexpr int32_t kEditFolderTitle = 0x602BF;

// The folder renamed in the working data under a name none of its siblings has (its own name
// stays offered); 0xE0044 when the folder is not held. renamed is set only on OK.
[[nodiscard]] int32_t RenameFolder(DataModelFactory *factory, const vgbKeyObj &docTemplate, int32_t edit,
                                   int16_t nodeType, const hirKeyObj &folder, bool &renamed);

} // namespace RasterFolders
