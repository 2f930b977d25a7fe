// The variant and folio-version entries of the documents palette. A variant entry whose text
// begins with two blanks belongs to the group of the nearest entry above it that does not; the
// entry ":-" with key 0 divides the variants of the selected documents from the catalogue's
// others. The document list shows the group head's documents, actions carry the entry itself.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <initializer_list>

class DataModelFactory;
class DocParam;
class ZTObjArr;

namespace paldocumentvariants {

// The index of the group head of entry `index`, walking upwards (index 0 ends the walk); -1 for
// an index outside the entries.
[[nodiscard]] int32_t GroupHeadIndex(const LBArray2 &entries, int32_t index);

struct VariantSelection {
    int32_t topKey = 0;
    int32_t selectedKey = 0;
    // The key itself, or every key of the entries when the entry has none (the top keys then
    // skip 0); each key once.
    ZTKeyArr topKeys;
    ZTKeyArr selectedKeys;
};

// Reads the selection of entry `selected` (-1: none selected, everything empty).
[[nodiscard]] int32_t ReadVariantSelection(const LBArray2 &entries, int32_t selected, VariantSelection &out);

// The entry a popup selects after it was filled: that of the first key given (0 skipped) that is
// among the entries, else the first entry; -1 for no entries.
[[nodiscard]] int32_t ChooseEntry(const LBArray2 &entries, std::initializer_list<int32_t> keys);

// Appends the catalogue's variants not yet among the entries, ordered by name without case, after
// the separator when entries were there before.
[[nodiscard]] int32_t AppendFurtherVariants(LBArray2 &entries, const LBArray2 &catalogueVariants);

// Inserts the members of the group of entry `head` directly after it, ordered by name without
// case and indented by two blanks; a member with the head's own key is left out. `inserted`
// answers how many entries were inserted, so the caller's walk continues after them.
[[nodiscard]] int32_t InsertGroupMembers(LBArray2 &entries, int32_t head, const LBArray2 &members, int32_t &inserted);

// A variant group's member rows (dveData) shown for the selected documents: those of the first
// document that one of each further document's rows equals by its whole key. A further document
// without rows leaves none; rows of two documents differ in their document key, so a selection of
// several documents shows no members.
void KeepCommonGroupRows(ZTObjArr &rows, const ZTObjArr &further);
// The member variants (dvekvekeyi) of the rows, without the group head `headKey`, each once.
[[nodiscard]] int32_t GroupMemberKeys(const ZTObjArr &rows, int32_t headKey, ZTKeyArr &keys);

// The variant entries for documents (dokKeyObj) of the catalogue: the variants they exist in,
// group heads and variants outside a group, by name without case, each head followed by the
// members every document shares; then the catalogue's others after the separator. The first
// database error ends the walk. Names are in the language, else as stored.
[[nodiscard]] int32_t FillVariantList(DataModelFactory *factory, int32_t catalogueKey, int32_t language,
                                      const ZTObjArr &documents, LBArray2 &entries);

// The folio-version entries of a catalogue (`pavbezc`, `pavkeyi`) in the order read; none for
// catalogue 0 or without a login. The first read error ends the list.
[[nodiscard]] int32_t FillPaginationEntries(DataModelFactory *factory, int32_t catalogueKey, LBArray2 &entries);

// The catalogue's variants (`kavbezc`, `kavkeyi`) as read, for AppendFurtherVariants; none for
// catalogue 0 or without a login.
[[nodiscard]] int32_t LoadCatalogueVariants(DataModelFactory *factory, int32_t catalogueKey, LBArray2 &variants);

// The catalogue and project type of the document the parameters name: the parameters' own keys,
// or those of the document's and the catalogue's rows where the parameters leave them 0.
[[nodiscard]] int32_t ReadDocumentCatalogue(DataModelFactory &factory, const DocParam &param, int32_t &catalogue,
                                            int32_t &type);

// The palette's selection line: every "<NUMDOK>" and "<NUMDVA>" of the pattern replaced.
ZTWString SelectionText(const ZTWString &pattern, int32_t documents, int32_t layoutVariants);

} // namespace paldocumentvariants
