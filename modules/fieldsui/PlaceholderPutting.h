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
class LBArray2;
class ZTKey64Arr;
class ZTWString;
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

// "Insert table with selection": each selected entry, in selection order; a placeholder entry goes
// in with no keys, a table-format entry as the selection table placeholder ("t" "T") of its format
// with the selection entry the user chooses (key as second value, its text as table text) from
// the entries listed for the format, largest key first. No entries or no choice puts nothing for
// it. 0 or the first error; what was put stays.
using ListSelections = std::function<int32_t(int32_t tableFormat, LBArray2 &entries)>;
using ChooseSelection = std::function<bool(const LBArray2 &entries, int32_t &key, ZTWString &text)>;
[[nodiscard]] int32_t PutEntriesWithSelection(IModFieldUI &fieldUI, const IxUIDRef &document, const ZTObjArr &nodes,
                                              const PlaceHolderTreeLoader &loader, const ListSelections &list,
                                              const ChooseSelection &choose, int32_t &put);
