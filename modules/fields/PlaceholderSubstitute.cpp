/*
 * Gathers what is known about one document into a table indexed by token number, then builds the
 * name from the pattern in one pass. SetText has to come first: SubstituteFor clears the table,
 * refills it from the clock, the catalog, its variants, the page range and the structure, and
 * writes the result of Expand into the caller's text. Substitute just finds the Document and hands
 * over to it. Ordinary tokens read m_values and m_set, while the four page tokens read m_pages,
 * which counts once m_pagesSet is true. ReplacePageNumber is static and uses none of this state.
 */
#include "modules/fields/PlaceholderSubstitute.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTTextCodes.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/value/ZTDatum.h"
#include "app/core/FrontDocumentSeam.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/dokData.h"
#include "ix/core/IxPlugin.h"
#include "datamodel/dveData.h"
#include "datamodel/dvfData.h"
#include "datamodel/vdzData.h"
#include "datamodel/strData.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/ClientVdzMgr.h"
#include "managers/proxies/ClientStrMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DataModelAccess.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>
#include <cstdio>

namespace placeholder_substitute {

// Widens unit by unit without decoding, so the text must be plain ASCII ending in a null.
ZTWString Ascii(const char *text) {
    ZTWString out;
    for (; *text; ++text)
        out.AppendChar(char16_t(*text));
    return out;
}

// The width is a minimum: Padded(7, 3) adds two zeros and gives "007", Padded(1234, 3) adds none.
ZTWString Padded(int32_t number, int32_t width) {
    ZTWString digits = ZTWStringFromLong(number);
    ZTWString out;
    for (int32_t i = digits.GetLength(); i < width; ++i)
        out.AppendChar(u'0');
    out.Append(digits);
    return out;
}

int32_t HashRun(const ZTWString &text, int32_t start) {
    int32_t n = 0;
    while (start + n < text.GetLength() && text.GetAt(start + n) == u'#')
        ++n;
    return n;
}

// Relies on the page tokens having the consecutive numbers 1 to 4, which also keeps the indexes
// into m_pages and pageStopped, both of size 5, in bounds.
bool IsPageToken(int32_t token) {
    return token >= PlaceholderSubstitute::kWPFrom && token <= PlaceholderSubstitute::kPPTo;
}

// Numbered("CatFld", 3) gives "$(CatFld3)". A stem too long for the buffer would be cut by
// snprintf and no longer match its token.
ZTWString Numbered(const char *stem, int32_t number) {
    char text[48];
    std::snprintf(text, sizeof text, "$(%s%d)", stem, int(number));
    return Ascii(text);
}

// The class id is compared before the cast because a ZTUnknown can be another kind of object; such
// an object, like null, leads to the global factory. SubstituteFor still tests the result for
// null.
DataModelFactory *FactoryOf(ZTUnknown *object) {
    if (object && object->GetClassId() == DataModelFactory::kClassId)
        return static_cast<DataModelFactory *>(object);
    return GetDataModelFactory();
}

// The customer number for which SubstituteFor also fills "$(PageFolio)" and "$(PageName)"; for
// others it leaves both unset.
constexpr int16_t kAmbrisk = 17;
// The page-side words of "$(LeftRightPage)".
constexpr int32_t kTextLeftPage = (4 << 16) | 65;
constexpr int32_t kTextRightPage = (4 << 16) | 66;

} // namespace placeholder_substitute

using namespace placeholder_substitute;

PlaceholderSubstitute::PlaceholderSubstitute(ZTUnknown *application) : m_application(application) {
    // SetValue and ClearValues index this array directly, so it needs a slot for each token number
    // from the start.
    m_values.SetSize(kTokenCount);
}

void PlaceholderSubstitute::SetText(const ZTWString &pattern) {
    m_pattern = pattern;
}

// Results of FindToken come here unchecked, so the range test also drops a negative number. A text
// stored for a page token has no effect, because Expand takes those from SetPageNumbers.
void PlaceholderSubstitute::SetValue(int32_t token, const ZTWString &value) {
    if (token < 0 || token >= kTokenCount)
        return;
    m_values[token] = value;
    // The flag, not the text, tells Expand that a value exists: a set but empty value removes its
    // token, an unset one leaves it as typed.
    m_set[token] = true;
}

void PlaceholderSubstitute::ClearValues() {
    for (int32_t i = 0; i < kTokenCount; ++i) {
        m_values[i].Empty();
        m_set[i] = false;
    }
    // The numbers, prefix and suffix keep their old contents; Expand does not read them while this
    // flag is down.
    m_pagesSet = false;
}

void PlaceholderSubstitute::SetDateTime(int32_t year, int32_t month, int32_t day, int32_t hours, int32_t minutes) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", year);
    SetValue(FindToken(Ascii("$(Year)")), Ascii(text));
    std::snprintf(text, sizeof text, "%u", unsigned(month));
    SetValue(FindToken(Ascii("$(Month)")), Ascii(text));
    std::snprintf(text, sizeof text, "%u", unsigned(day));
    SetValue(FindToken(Ascii("$(Day)")), Ascii(text));
    // Both halves are padded to two digits, so 9:05 gives "0905".
    std::snprintf(text, sizeof text, "%02u%02u", unsigned(hours), unsigned(minutes));
    SetValue(FindToken(Ascii("$(Time)")), Ascii(text));
}

void PlaceholderSubstitute::SetPageNumbers(int32_t wpFrom, int32_t wpTo, int32_t ppFrom, int32_t ppTo,
                                           const ZTWString &prefix, const ZTWString &suffix) {
    m_pages[kWPFrom] = wpFrom;
    m_pages[kWPTo] = wpTo;
    m_pages[kPPFrom] = ppFrom;
    m_pages[kPPTo] = ppTo;
    m_prefix = prefix;
    m_suffix = suffix;
    m_pagesSet = true;
}

ZTWString PlaceholderSubstitute::Expand(int32_t mode) const {
    // Applied to stored values, prefix and suffix but not to the pattern's own text, so path
    // separators typed there survive.
    const auto safe = [mode](const ZTWString &value) {
        return mode == kAsPathComponent ? MakeFileNameSafe(value) : value;
    };
    ZTWStrArr parts;
    ZTKeyArr numbers;
    // The two arrays run in parallel: a negative number marks plain text, another one names the
    // token in the part at the same index. "A_$(Year)" gives "A_" with a negative number and
    // "$(Year)" with its token number.
    Split(m_pattern, parts, numbers);
    // A page token stops being replaced after its first occurrence without a "#" run.
    bool pageStopped[5] = {};
    ZTWString out;
    for (int32_t i = 0; i < parts.GetCount(); ++i) {
        const int32_t token = numbers.GetAt(i);
        if (token < 0) {
            out.Append(parts[i]);
            continue;
        }
        if (!IsPageToken(token)) {
            out.Append(m_set[token] ? safe(m_values[token]) : parts[i]);
            continue;
        }
        if (!m_pagesSet || pageStopped[token]) {
            out.Append(parts[i]);
            continue;
        }
        int32_t run = 0;
        // A run counts when plain text follows directly; at the pattern's end or before another
        // token the width stays 0.
        if (i + 1 < parts.GetCount() && numbers.GetAt(i + 1) < 0)
            run = HashRun(parts[i + 1], 0);
        // Numbers 3 and 4 are the pagination tokens. Prefix and suffix stay outside the padding:
        // "A-", 7 and "###" give "A-007".
        if (token >= kPPFrom)
            out.Append(safe(m_prefix));
        // The width is capped but the whole run is consumed, so twelve "#" give ten digits and no
        // leftover "#".
        out.Append(Padded(m_pages[token], std::min(run, 10)));
        if (token >= kPPFrom)
            out.Append(safe(m_suffix));
        if (run > 0) {
            // The run is part of the token's form, not of the text.
            out.Append(parts[i + 1].Mid(run));
            // Skips the text part whose remainder was just written; otherwise it would come out
            // again, "#" run included.
            ++i;
        } else {
            // Stops this token alone. With 7, "$(WPFrom)-$(WPFrom)" becomes "7-$(WPFrom)".
            pageStopped[token] = true;
        }
    }
    return out;
}

// Follows the same repeat rule as Expand in separate code, so a change of the rule belongs in
// both. With 7, "a$(WPFrom)##b$(WPFrom)" first becomes "a07b$(WPFrom)"; the search resumes at 3,
// and the second occurrence has no run, so "a07b7" is returned.
ZTWString PlaceholderSubstitute::ReplacePageNumber(const ZTWString &text, int32_t index, int32_t number,
                                                   const ZTWString *prefix, const ZTWString *suffix) {
    const ZTWString token = GetToken(index);
    ZTWString result = text;
    if (token.IsEmpty())
        return result;
    int32_t from = 0;
    for (;;) {
        const int32_t at = result.Find(token, from);
        if (at < 0)
            return result;
        const int32_t after = at + token.GetLength();
        const int32_t hash = result.Find(u"#", at);
        const bool repeat = hash == after;
        const int32_t run = repeat ? HashRun(result, hash) : 0;
        // The run lies behind the token, so deleting it first leaves the position in at valid for
        // the token.
        if (repeat)
            result.Delete(hash, run);
        ZTWString value;
        if (prefix)
            value.Append(*prefix);
        value.Append(Padded(number, std::min(run, 10)));
        if (suffix)
            value.Append(*suffix);
        result.Delete(at, token.GetLength());
        result.Insert(value, at);
        if (!repeat)
            return result;
        // The next occurrence is searched behind the value, so a prefix holding the token is left.
        from = at + value.GetLength();
    }
}

namespace placeholder_substitute {

// The print-run row's printing plant of the variant's first print-run row; 0 without one.
int32_t PrintingPlantOf(DataModelFactory *factory, int32_t variant) {
    ZTObjArr rows;
    if (!variant || ClientVdzMgr(factory).LoadByKav(kavKeyObj(variant), rows) != 0 || rows.GetCount() == 0)
        return 0;
    return static_cast<const vdzData &>(*rows.GetAt(0)).vdzkdrkeyi;
}

} // namespace placeholder_substitute

// The caller must pass levelOne and levelThree as null: a failed lookup leaves levelThree
// untouched, and the null tests at the end then supply the fallback.
int32_t PlaceholderSubstitute::ResolveVariants(Document &document, Catalog &catalog, DataModelFactory *factory,
                                               CatalogVariant *&variant, CatalogVariant *&levelOne,
                                               CatalogVariant *&levelThree) {
    const int32_t fileVariant = document.GetVariantKavKeyValue();
    const int32_t own = document.GetKavKeyValue();
    const int32_t second = document.GetSecondKavKey().kavkeyi;
    if (!factory || !CentralConfig(factory).GetPrintingPlantPlanningEnabled()) {
        variant = levelOne = levelThree = catalog.GetVariant(kavKeyObj(own));
        return 0;
    }
    const int32_t documentKey = document.GetDokKeyValue();
    // The second variant wins when it exists and differs from the document's own.
    variant = catalog.GetVariant(kavKeyObj(second && second != own ? second : own));
    ClientVdzMgr printRuns(factory);
    kavKeyObj found;
    int32_t rc = printRuns.GetMinEquivalentVariant(dokKeyObj(documentKey, second), 2, found);
    if (rc == 0)
        levelThree = catalog.GetVariant(found);
    const int32_t secondPlant = PrintingPlantOf(factory, second);
    // A variant without print-run rows counts as plant 0, so two such variants compare as equal
    // and the file's variant is taken.
    if (PrintingPlantOf(factory, fileVariant) == secondPlant) {
        levelOne = catalog.GetVariant(kavKeyObj(fileVariant));
    } else {
        // The first-order equivalents printed at the same plant as the second variant.
        ZTObjArr rows;
        ZTKeyArr candidates;
        // Sorting makes the entry taken below depend on the keys, not on the order in which the
        // rows were loaded.
        candidates.SetSorted(1);
        if (ClientDveMgr(factory).LoadByDocumentLevel(dokKeyObj(documentKey, own), 1, rows) == 0)
            for (int32_t i = 0; i < rows.GetCount(); ++i) {
                const int32_t equivalent = static_cast<const dveData &>(*rows.GetAt(i)).dvekvekeyi;
                ZTObjArr runs;
                if (ClientVdzMgr(factory).LoadByKav(kavKeyObj(equivalent), runs) != 0 || runs.GetCount() == 0)
                    continue;
                const auto &run = static_cast<const vdzData &>(*runs.GetAt(0));
                // A nonzero result of AddUnique ends the collecting, but the candidates gathered
                // so far still count.
                if (run.vdzkdrkeyi == secondPlant && candidates.AddUnique(run.vdzkavkeyi) != 0)
                    break;
            }
        if (candidates.GetCount() > 0) {
            levelOne = catalog.GetVariant(kavKeyObj(candidates.GetAt(0)));
        } else {
            // Overwrites the code of the level 2 lookup above, so this lookup's code is the one
            // returned.
            rc = printRuns.GetMinEquivalentVariant(dokKeyObj(documentKey, own), 1, found);
            levelOne = rc == 0 ? catalog.GetVariant(found) : nullptr;
        }
    }
    // The order matters: levelThree falls back to levelOne, which must have had its own fallback
    // first.
    if (!levelOne)
        levelOne = variant;
    if (!levelThree)
        levelThree = levelOne;
    return rc;
}

// When the routine is not installed or finds nothing, the null Document still gives an expansion
// with date, time and user.
int32_t PlaceholderSubstitute::Substitute(const IxUIDRef &document, ZTWString &text, const int32_t *page, int32_t side,
                                          int32_t mode) {
    DataModelFactory *factory = FactoryOf(m_application);
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    Document *found =
        factory && routines.getDocDbContextByDokSlug ? routines.getDocDbContextByDokSlug(factory, document) : nullptr;
    return SubstituteFor(found, text, page, side, mode);
}

// The text is output alone; the pattern comes from SetText. Values set by the caller beforehand
// are lost, since the table is cleared first.
int32_t PlaceholderSubstitute::SubstituteFor(Document *document, ZTWString &text, const int32_t *page, int32_t side,
                                             int32_t mode) {
    ClearValues();
    DataModelFactory *factory = FactoryOf(document ? document->GetFactory() : m_application);
    ZTDatum now;
    now.SetNow();
    // SetDateTime prints the month as it gets it, so the shift by one happens here.
    SetDateTime(now.GetYear(), now.GetMonth() + 1, now.GetDay(), now.GetHour(), now.GetMinute());
    if (factory) {
        ZTWString user;
        DataBaseMgr(factory).GetUserName(user);
        SetValue(FindToken(Ascii("$(User)")), user);
    }
    // These three are empty when their objects are missing.
    SetValue(FindToken(Ascii("$(LeftRightPage)")), ZTWString());
    SetValue(FindToken(Ascii("$(DocVarGroup)")), ZTWString());
    SetValue(FindToken(Ascii("$(DocSection)")), ZTWString());
    Catalog *catalog = document ? document->GetCatalog() : nullptr;
    if (catalog) {
        SetValue(FindToken(Ascii("$(Catalog)")), catalog->GetData().katbezc);
        SetValue(FindToken(Ascii("$(CatImportKey)")), catalog->GetData().katinac);
        const int32_t count = catalog->GetUsedCatalogFieldCount();
        // Field indexes start at 0 and token names at 1, so field 0 fills "$(CatFld1)"; fields
        // past the tenth are ignored.
        for (int32_t i = 0; i < count && i < 10; ++i)
            SetValue(FindToken(Numbered("CatFld", i + 1)), catalog->GetFreeFieldText(i));
    }
    CatalogVariant *variant = nullptr, *levelOne = nullptr, *levelThree = nullptr;
    // A catalog implies a document here. Without a variant key the three pointers stay null and
    // their tokens unset.
    const int32_t rc = catalog && document->GetVariantKavKeyValue() != 0
                           ? ResolveVariants(*document, *catalog, factory, variant, levelOne, levelThree)
                           : 0;
    if (levelThree)
        SetValue(FindToken(Ascii("$(CatalogVarLevel3)")), levelThree->GetData().kavbezc);
    if (variant) {
        if (levelOne)
            SetValue(FindToken(Ascii("$(CatalogVarLevel1)")), levelOne->GetData().kavbezc);
        SetValue(FindToken(Ascii("$(PrintingPlant)")), variant->GetPrintingPlantText());
        const int32_t count = variant->GetUsedVariantFieldCount();
        for (int32_t i = 0; i < count && i < 10; ++i)
            SetValue(FindToken(Numbered("CatVarFld", i + 1)), variant->GetFreeFieldText(i));
    }
    if (document && document->IsVariantFileDocument()) {
        dvfData file;
        if (document->GetVariantFileRow(document->GetDvfKey(), file) == 0)
            SetValue(FindToken(Ascii("$(LastUser)")), file.dvfnlbc);
        int32_t first = 0, last = 0;
        document->GetPageRange(first, last);
        ZTWString prefix, suffix, unused;
        int32_t wpFrom = first, wpTo = last, ppFrom = 0, ppTo = 0;
        if (page) {
            wpFrom = wpTo = *page;
            // Pagination takes an offset from the first page: with pages 5 to 8, page 7 asks for
            // offset 2.
            ppFrom = ppTo = document->GetPaginationPageValue(*page - first, &prefix, &suffix);
        } else {
            ppFrom = document->GetPaginationPageValue(0, &prefix, &suffix);
            // The last page's prefix and suffix are discarded, because the first page's go around
            // both numbers.
            ppTo = document->GetPaginationPageValue(last - first, &unused, &unused);
        }
        SetPageNumbers(wpFrom, wpTo, ppFrom, ppTo, prefix, suffix);
        ZTWString sideText;
        // The side counts for a two-page range without a given page, since a given page makes both
        // ends equal. Otherwise a page of a longer range decides: in 4 to 7, page 4 is left and 5,
        // 6 and 7 are right. A single page gives an empty text.
        if (wpTo - wpFrom == 1 && side > 0)
            sideText = GetTextById(side == 1 ? kTextLeftPage : kTextRightPage);
        else if (page && last > first)
            sideText = GetTextById(*page == first ? kTextLeftPage : kTextRightPage);
        SetValue(FindToken(Ascii("$(LeftRightPage)")), sideText);
        if (factory && CentralConfig(factory).IsCustomer(kAmbrisk)) {
            const int32_t k = page ? *page - first : 0;
            SetValue(FindToken(Ascii("$(PageFolio)")), document->GetPageText2(k));
            // In this edition the document's first per-page list holds the page names.
            SetValue(FindToken(Ascii("$(PageName)")), document->GetPageText1(k));
        }
        // This inner variant is the document's and hides the catalog variant of the same name.
        if (const DocumentVariant *variant = document->GetVariant())
            SetValue(FindToken(Ascii("$(DocVar)")), variant->GetData().dvabezc);
        // Level two comes straight from the second key, independent of ResolveVariants and its
        // planning switch.
        if (document->GetSecondKavKey().kavkeyi != 0 && factory) {
            if (const CatalogVariant *second =
                    ClientCatalogMgr(factory).FindCatalogVariant(document->GetSecondKavKey()))
                SetValue(FindToken(Ascii("$(CatalogVarLevel2)")), second->GetData().kavbezc);
        }
    }
    // Asked of the server only for a pattern that shows it: the expansion replaces the pattern's
    // own tokens only.
    ZTKeyArr tokens;
    CollectTokens(m_pattern, tokens);
    const int32_t group = FindToken(Ascii("$(DocVarGroup)"));
    if (document && factory && document->GetDokKeyValue() != 0 && tokens.Find(group) >= 0) {
        // The variant group comes from the server's advertising-circle service; without it the
        // token stays empty.
        ZTObjArr keys;
        ZTWStrArr groups;
        if (keys.Add(document->GetDokKey()) == 0 &&
            DocumentMgr(factory).GetBestFitTexts(keys, IxPlugin::GetHostType(), groups) == 0 && groups.GetCount() > 0)
            SetValue(FindToken(Ascii("$(DocVarGroup)")), groups.GetAt(0));
    }
    if (const CatalogDocument *catalogDocument = document ? document->GetCatalogDocument() : nullptr) {
        strData section;
        if (factory && catalogDocument->GetStructureKey().strkeyi != 0 &&
            ClientStrMgr(factory).LoadByKey(catalogDocument->GetStructureKey(), section) == 0)
            SetValue(FindToken(Ascii("$(DocSection)")), section.strbezc);
        const int32_t count = catalogDocument->GetUserFieldCount();
        for (int32_t i = 0; i < count && i < 10; ++i)
            SetValue(FindToken(Numbered("DocFld", i + 1)), catalogDocument->GetUserFieldText(i));
    }
    // Expansion comes last, when the table is complete, and runs even if rc reports a failed
    // variant lookup.
    text = Expand(mode);
    return rc;
}
