// The row source of the full-text element search: the (element key, variant key) pairs of the
// elements in which every search word occurs, written over the search index (isw words, ioz
// occurrences) and the assignment tables kom and aez. Numbers are written into the text; the
// words never are: each word is a bind marker, and the caller binds the words the builder
// returns under the markers it was told to start at.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "managers/impl/ElementSearchServices.h"
#include "managers/search/SearchIndexCharEntry.h"

#include <cstdint>

class kvtKeyObj;
class lanKeyObj;

class SearchIndexSqlBuilder {
public:
    SearchIndexSqlBuilder() = default;

    // The parenthesised union of the sources of the kinds (empty key objects of pro, kom, art,
    // prs or afl), or the empty text when no term survives normalisation. Term n of the
    // surviving terms is compared with marker ":<firstMarker + n>"; binds receives the
    // surviving terms in that order (emptied first).
    ZTWString BuildSources(const kvtKeyObj &variantType, const LBArray2 &terms, const ZTObjArr &kinds,
                           const lanKeyObj &language, int32_t firstMarker, ZTWStrArr &binds) const;

    // Trimmed, lower case, umlauts spelt out, punctuation dropped, then the wildcard rule.
    static ZTWString NormaliseTerm(const ZTWString &term, int32_t wildcardsAllowed);

    // The index object type of a kind's key class (0 for a class without one).
    static int16_t IndexTypeOf(const ZTObject &kind);

    ZTWString BuildIndexQuery(const kvtKeyObj &variantType, const lanKeyObj &language, const ZTWStrArr &terms,
                              int16_t indexType, int32_t variantIndependent, int32_t firstMarker) const;
    ZTWString BuildKindSource(int16_t indexType, const ZTWString &indexQuery, int32_t variantIndependent) const;
    static ZTWString IndexSelectList(int16_t indexType);
    static ZTWString StripPunctuation(const ZTWString &text);
    static ZTWString ApplyWildcardRule(int32_t wildcardsAllowed, const ZTWString &text);
    static ZTWString ReplaceChars(const ZTWString &text, const SearchIndexCharEntry *table, int32_t count);
};

// The element search's word-index entries (normalising and the row source) of this builder and
// its two rights, asked of the registry's rights managers; start-up puts them in
// ElementSearchServicesSlot.
ElementSearchServices SearchIndexElementSearchServices();
