// "Put into doc." of the placeholder palette (and the tree's double click): each selected tree
// entry, in selection order, goes in at the caret through the field UI module, with the keys its
// kind takes; consecutive puts follow one another. A table-format entry becomes a table
// placeholder of its format in a template document and is skipped in a database document; the
// entries the palette does not put (a kind "6" other than the page entry, a context entry without
// article, a page entry whose page was not chosen) are skipped.
#pragma once

#include "modules/fieldsui/PlaceholderPaletteRules.h"

#include <cstdint>
#include <functional>

class IModFieldUI;
class IxUIDRef;
class PlaceHolderTreeLoader;
class ZTObjArr;

// The working page for a page entry (the page dialog); false when the user cancelled.
using AskWorkingPage = std::function<bool(int32_t &page)>;

// nodes: the selected leaves' node data (PlaceHolderTreeCtrlData::GetSelectedNodes). 0 or the
// first error; what was put stays.
[[nodiscard]] int32_t PutSelectedEntries(IModFieldUI &fieldUI, const IxUIDRef &document, const ZTObjArr &nodes,
                                         const PlaceHolderTreeLoader &loader,
                                         const placeholder_palette::PutContext &context, const AskWorkingPage &askPage,
                                         int32_t &put);
