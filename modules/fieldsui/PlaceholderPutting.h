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
class ZTKey64Arr;
class ZTObjArr;

// The working page for a page entry (the page dialog); false when the user cancelled.
using AskWorkingPage = std::function<bool(int32_t &page)>;

// nodes: the selected leaves' node data (PlaceHolderTreeCtrlData::GetSelectedNodes). 0 or the
// first error; what was put stays.
[[nodiscard]] int32_t PutSelectedEntries(IModFieldUI &fieldUI, const IxUIDRef &document, const ZTObjArr &nodes,
                                         const PlaceHolderTreeLoader &loader,
                                         const placeholder_palette::PutContext &context, const AskWorkingPage &askPage,
                                         int32_t &put);

// "<all>" of an attribute group: each of the group's attribute entries (field "A" with a feature
// type) whose feature type the article has, in group order, put with the article and price
// number; separator() goes in at the caret between two puts, none before the first or after the
// last. 0 or the first error; what was put stays.
using HasFeatureType = std::function<bool(int32_t featureType)>;
using InsertSeparator = std::function<int32_t()>;
[[nodiscard]] int32_t PutAllAttributes(IModFieldUI &fieldUI, const IxUIDRef &document, const ZTKey64Arr &groupCodes,
                                       const HasFeatureType &articleHas, int32_t article, int32_t priceNumber,
                                       const InsertSeparator &separator, int32_t &put);
