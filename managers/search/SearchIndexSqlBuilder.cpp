/*
 * Turns search words into one SQL row source that finds elements through the word index, plus the
 * list of words to bind to it. BuildSources drives the work: it normalises the words, then for
 * each kind has BuildIndexQuery write the join over isw and ioz and BuildKindSource wrap it so
 * that it yields element and variant keys. Text and binds belong together, since a marker's number
 * follows from the word's position in binds. The class keeps no state, so the services at the end
 * can expose it through plain functions, next to two questions about rights.
 */
#include "managers/search/SearchIndexCharEntry.h"
#include "managers/search/SearchIndexSqlBuilder.h"

#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/bldData.h"
#include "datamodel/komData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/impl/ElementSearchServices.h"
#include "managers/impl/IDocumentRightsMgr.h"
#include "managers/impl/IRightsMgr.h"

#include <cstddef>

namespace {

// Holds lower-case letters only, so a text must be lowered before it goes through this table.
const SearchIndexCharEntry kUmlauts[] = {
    {u'\u00E4', u"ae"},
    {u'\u00F6', u"oe"},
    {u'\u00FC', u"ue"},
    {u'\u00DF', u"ss"},
};
const SearchIndexCharEntry kPunctuation[] = {
    {u',', u""}, {u'.', u""}, {u'-', u""}, {u'_', u""}, {u'!', u""}, {u'?', u""},
};
const SearchIndexCharEntry kWildcard[] = {
    {u'%', u""},
};

template <std::size_t N> ZTWString ReplaceBy(const ZTWString &text, const SearchIndexCharEntry (&table)[N]) {
    return SearchIndexSqlBuilder::ReplaceChars(text, table, static_cast<int32_t>(N));
}

ZTWString Number(int32_t value) {
    return ZTWStringFromLong(value);
}

int32_t CountOf(const ZTWString &text, char16_t unit) {
    int32_t n = 0;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        if (text.GetAt(i) == unit)
            ++n;
    return n;
}

bool HasMapping(int16_t indexType) {
    return indexType == 170 || indexType == 180 || indexType == 210 || indexType == 211 || indexType == 390;
}

ZTWString Normalize(const ZTWString &word, int32_t wildcards) {
    return SearchIndexSqlBuilder::NormaliseTerm(word, wildcards);
}

// Takes what BuildSources takes, in the different order of the service slot; the call puts the
// arguments back in place.
ZTWString WordSources(const lanKeyObj &language, const ZTObjArr &kinds, const LBArray2 &words,
                      const kvtKeyObj &variantType, int32_t firstMarker, ZTWStrArr &binds) {
    return SearchIndexSqlBuilder().BuildSources(variantType, words, kinds, language, firstMarker, binds);
}

} // namespace

int16_t SearchIndexSqlBuilder::IndexTypeOf(const ZTObject &kind) {
    switch (kind.GetClassId()) {
    case proKeyObj::kClassId:
        return 170;
    case komKeyObj::kClassId:
        return 180;
    case artKeyObj::kClassId:
        return 210;
    case prsKeyObj::kClassId:
        return 211;
    case aflKeyObj::kClassId:
        return 390;
    case bldKeyObj::kClassId:
        return 140;
    default:
        return 0;
    }
}

ZTWString SearchIndexSqlBuilder::BuildSources(const kvtKeyObj &variantType, const LBArray2 &terms,
                                              const ZTObjArr &kinds, const lanKeyObj &language, int32_t firstMarker,
                                              ZTWStrArr &binds) const {
    binds.SetSize(0);
    for (int32_t i = 0; i < terms.GetCount(); ++i) {
        // The 1 keeps "%" in the word, which later makes BuildIndexQuery compare with LIKE. Words
        // that normalise to nothing are skipped and use up no marker: with firstMarker 5, the
        // input "Tisch", "!", "rot" gives the binds "tisch" and "rot" under :5 and :6.
        const ZTWString word = NormaliseTerm(*terms.GetTextAt(i), 1);
        if (!word.IsEmpty() && binds.Add(word) != 0) {
            // A word that cannot be kept would silently widen the search.
            binds.SetSize(0);
            return ZTWString();
        }
    }
    // With no word left, BuildIndexQuery would have no table aliases to put into its FROM clause.
    if (binds.GetCount() == 0)
        return ZTWString();

    ZTWString unionText;
    for (int32_t k = 0; k < kinds.GetCount(); ++k) {
        const ZTObject *kind = kinds.GetAt(k);
        const int16_t indexType = kind ? IndexTypeOf(*kind) : 0;
        if (!unionText.IsEmpty())
            unionText += u"\nUNION\n";
        // The query of each kind names the same markers again, so binds holds one entry per word
        // however many kinds are joined.
        const ZTWString query = BuildIndexQuery(variantType, language, binds, indexType, 0, firstMarker);
        unionText += u" (\n";
        unionText += BuildKindSource(indexType, query, 0);
        unionText += u") ";
        // Entries of type 180 stored under a variant and those stored under variant 0 lead to the
        // element's variant by different SQL, so this kind adds a second branch to the union.
        if (indexType == 180) {
            const ZTWString shared = BuildIndexQuery(variantType, language, binds, indexType, 1, firstMarker);
            unionText += u"\nUNION\n";
            unionText += u"(\n";
            unionText += BuildKindSource(indexType, shared, 1);
            unionText += u")";
        }
    }
    ZTWString result(u" (\n#SOURCES_SQL# \n)");
    result.Replace(u"#SOURCES_SQL#", unionText.GetText(), 1);
    return result;
}

ZTWString SearchIndexSqlBuilder::BuildIndexQuery(const kvtKeyObj &variantType, const lanKeyObj &language,
                                                 const ZTWStrArr &terms, int16_t indexType, int32_t variantIndependent,
                                                 int32_t firstMarker) const {
    ZTWString text(u"SELECT ");
    text += IndexSelectList(indexType);
    text += u"\n FROM #TABLE_ALIASES_IOZ#, #TABLE_ALIASES_ISW#\n";
    text += u" WHERE 1=1\n";
    ZTWString occurrences;
    ZTWString words;
    // Word n gets its own pair of aliases. The table lists grow along with the conditions, which
    // is why FROM holds placeholders until the loop has ended. For "tisch" and "rot%" with
    // firstMarker 5 the lists become "ioz i0, ioz i1" and "isw w0, isw w1", and the comparisons
    // w0.iswworc = :5 and w1.iswworc LIKE :6.
    for (int32_t n = 0; n < terms.GetCount(); ++n) {
        const ZTWString i = u"i" + Number(n);
        const ZTWString w = u"w" + Number(n);
        text += u" AND ";
        if (!words.IsEmpty()) {
            words += u", ";
            occurrences += u", ";
        }
        words += u"isw " + w;
        occurrences += u"ioz " + i;
        // Language key 0 means no single language: the word may then be in one of the languages
        // that kvt lists for the variant type.
        if (language.lankeyi != 0) {
            text += w + u".iswlankeyi = " + Number(language.lankeyi);
        } else {
            text += w + u".iswlankeyi IN ( SELECT kvtlankeyi FROM kvt WHERE kvtkeyi = " + Number(variantType.kvtkeyi) +
                    u" )";
        }
        if (indexType == 180)
            text += u" AND " + i + (variantIndependent ? u".iozvarkeyi = 0" : u".iozvarkeyi <> 0");
        // Every further word must occur in the same object as the first, in its variant or in
        // all variants; without this the words of different objects would combine.
        if (n > 0)
            text += u" AND " + i + u".iozobjkeyi = i0.iozobjkeyi AND (" + i + u".iozvarkeyi = i0.iozvarkeyi OR " + i +
                    u".iozvarkeyi = 0)";
        text += u" AND " + i + u".ioztyps = " + Number(indexType) + u" AND " + i + u".ioziswkeyi = " + w +
                u".iswkeyi AND " + w + u".iswworc ";
        text += terms.GetAt(n).Find(u"%") >= 0 ? u"LIKE" : u"=";
        // The word itself is bound, never written: quotes or SQL in it stay data.
        text += u" :" + Number(firstMarker + n) + u"\n";
    }
    text.Replace(u"#TABLE_ALIASES_IOZ#", occurrences.GetText(), 1);
    text.Replace(u"#TABLE_ALIASES_ISW#", words.GetText(), 1);
    return text;
}

ZTWString SearchIndexSqlBuilder::IndexSelectList(int16_t indexType) {
    ZTWString list(u"i0.iozobjkeyi");
    if (HasMapping(indexType))
        list += u", i0.iozvarkeyi";
    return list;
}

ZTWString SearchIndexSqlBuilder::BuildKindSource(int16_t indexType, const ZTWString &indexQuery,
                                                 int32_t variantIndependent) const {
    switch (indexType) {
    case 170:
        return indexQuery;
    case 180:
        // The index rows selected here carry variant 0, so komkavkeyi is 0 in the matching kom
        // rows and says nothing about the element's variant; the join with pro supplies prokavkeyi
        // instead.
        if (variantIndependent)
            return u"SELECT prokeyi, prokavkeyi FROM kom, pro WHERE komprokeyi = prokeyi AND (komkeyi, komkavkeyi) "
                   u"IN (\n " +
                   indexQuery + u")\n";
        return u"SELECT komprokeyi, komkavkeyi FROM kom WHERE (komkeyi, komkavkeyi) IN (\n " + indexQuery + u")\n";
    // These types share the assignment table aez; only the ioztyps condition inside indexQuery
    // tells them apart.
    case 210:
    case 211:
    case 390:
        return u"SELECT aezprokeyi, aezkavkeyi FROM aez WHERE (aezartkeyi, aezkavkeyi) IN (\n " + indexQuery + u")\n";
    default:
        return ZTWString();
    }
}

// The order matters: lowering comes before the umlaut table, and the wildcard rule comes last
// because it counts the characters that remain. " Grün-Weiß " becomes "grün-weiß", then
// "gruen-weiss", then "gruenweiss".
ZTWString SearchIndexSqlBuilder::NormaliseTerm(const ZTWString &term, int32_t wildcardsAllowed) {
    ZTWString text;
    if (!term.IsEmpty()) {
        text = term;
        text.TrimLeft();
        text.TrimRight();
        text.MakeLower();
        text = ReplaceBy(text, kUmlauts);
    }
    if (!text.IsEmpty())
        text = StripPunctuation(text);
    return ApplyWildcardRule(wildcardsAllowed, text);
}

// Dropping "_" also keeps it from acting as the one-character wildcard of LIKE.
ZTWString SearchIndexSqlBuilder::StripPunctuation(const ZTWString &text) {
    return ReplaceBy(text, kPunctuation);
}

ZTWString SearchIndexSqlBuilder::ApplyWildcardRule(int32_t wildcardsAllowed, const ZTWString &text) {
    if (!wildcardsAllowed)
        return ReplaceBy(text, kWildcard);
    // "%a%" has 2 percent signs in 3 characters and is dropped; "ab%" has 1 in 3 and stays. The
    // test for more than 0 spares a plain one-letter word such as "a", where 0 would equal 1 - 1.
    const int32_t percents = CountOf(text, u'%');
    // One character with wildcards around it would match too much of the index to be useful.
    if (percents > 0 && percents == text.GetLength() - 1)
        return ZTWString();
    return text;
}

// Each character is looked up once and the first matching entry wins. Its replacement goes
// straight to the output and is not looked up again; an empty replacement deletes the character.
ZTWString SearchIndexSqlBuilder::ReplaceChars(const ZTWString &text, const SearchIndexCharEntry *table, int32_t count) {
    ZTWString out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        int32_t e = 0;
        while (e < count && table[e].character != c)
            ++e;
        if (e < count)
            out += table[e].replacement;
        else
            out.AppendChar(c);
    }
    return out;
}

namespace {

// The login user's rights through the registry's rights managers; no manager answers 0.
template <class Rights> int32_t AskRights(ZTUnknown *registry, int32_t (Rights::*ask)()) {
    // QueryInterface hands over a reference, so the answer is stored before Release gives it back.
    auto *rights = registry ? static_cast<Rights *>(registry->QueryInterface(Rights::kInterfaceId)) : nullptr;
    if (!rights)
        return 0;
    const int32_t answer = (rights->*ask)();
    rights->Release();
    return answer;
}

int32_t SearchMaySeeCatalogsInPlanning(ZTUnknown *registry) {
    return AskRights<IRightsMgr>(registry, &IRightsMgr::MaySeeCatalogsInPlanning);
}

int32_t SearchMayAccessAllDocuments(ZTUnknown *registry) {
    return AskRights<IDocumentRightsMgr>(registry,
                                         static_cast<int32_t (IDocumentRightsMgr::*)()>(
                                             &IDocumentRightsMgr::MayAccessAllDocuments));
}

} // namespace

ElementSearchServices SearchIndexElementSearchServices() {
    ElementSearchServices services;
    // Without them the search would hide from every user the elements of documents not assigned
    // to him and the projects in planning, whatever his rights.
    services.maySeeCatalogsInPlanning = &SearchMaySeeCatalogsInPlanning;
    services.mayAccessAllDocumentsGlobal = &SearchMayAccessAllDocuments;
    services.normalizeIndexWord = &Normalize;
    services.buildWordIndexQuery = &WordSources;
    return services;
}
