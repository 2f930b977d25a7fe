/*
 * Builds the palette's variant and pagination popups and reads a popup choice back into keys.
 * FillVariantList sorts the heads first, inserts each head's shared members under it, and lets
 * AppendFurtherVariants add the catalogue's remaining variants. The grouping lives only in the
 * order and the indent of the entry texts, which GroupHeadIndex and ReadVariantSelection later
 * rely on. Errors are passed up at once, so a list may be left partly filled.
 */
#include "modules/docpalette/PalDocumentVariants.h"

#include "app/contracts/DocParam.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/dokData.h"
#include "datamodel/dveData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/pavData.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientPavMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <vector>

namespace paldocumentvariants {

namespace {

// Both the display and the mark of a member: InsertGroupMembers writes it and IsGroupMember tests
// for it, so the two must keep using the same text.
constexpr char16_t kGroupIndent[] = u"  ";
constexpr char16_t kSeparator[] = u":-";

bool IsGroupMember(const LBArray2 &entries, int32_t i) {
    const ZTWString *text = entries.GetTextAt(i);
    return text && text->GetLength() >= 2 && text->Find(kGroupIndent) == 0;
}

// With skipZero the separator's key 0 is left out; without it the 0 is collected like any other
// key.
int32_t AllKeys(const LBArray2 &entries, int32_t skipZero, ZTKeyArr &keys) {
    for (int32_t i = 0; i < entries.GetCount(); ++i) {
        const int32_t key = entries.GetKeyAt(i);
        if (skipZero && key == 0)
            continue;
        if (int32_t rc = keys.AddUnique(key); rc != 0)
            return rc;
    }
    return 0;
}

void Empty(ZTKeyArr &keys) {
    while (keys.GetCount() > 0)
        keys.RemoveAt(keys.GetCount() - 1);
}

} // namespace

// For the entries A, indented B, indented C, D, index 2 leads back to 0 and index 3 stays 3. The
// walk ends at index 0 at the latest, and an index outside the list gives -1.
int32_t GroupHeadIndex(const LBArray2 &entries, int32_t index) {
    if (index < 0 || index >= entries.GetCount())
        return -1;
    while (index > 0 && IsGroupMember(entries, index))
        --index;
    return index;
}

// The outputs are emptied first, so an invalid index leaves zeros and empty lists and still
// returns 0.
int32_t ReadVariantSelection(const LBArray2 &entries, int32_t selected, VariantSelection &out) {
    Empty(out.topKeys);
    Empty(out.selectedKeys);
    out.topKey = 0;
    out.selectedKey = 0;
    const int32_t head = GroupHeadIndex(entries, selected);
    if (head < 0)
        return 0;
    out.selectedKey = entries.GetKeyAt(selected);
    // An entry with key 0, such as the separator, stands for the whole list: the selected keys
    // then take every key including 0, the top keys below only the non-zero ones.
    int32_t rc = out.selectedKey != 0 ? out.selectedKeys.Add(out.selectedKey) : AllKeys(entries, 0, out.selectedKeys);
    if (rc != 0)
        return rc;
    out.topKey = entries.GetKeyAt(head);
    rc = out.topKey != 0 ? out.topKeys.Add(out.topKey) : AllKeys(entries, 1, out.topKeys);
    return rc;
}

// The order of `keys` is the order of preference. With entries 7 and 9, the keys {0, 12, 9} skip
// 0, miss 12 and give index 1; if none matches, the first entry is chosen, and an empty list gives
// -1.
int32_t ChooseEntry(const LBArray2 &entries, std::initializer_list<int32_t> keys) {
    if (entries.GetCount() == 0)
        return -1;
    for (int32_t key : keys) {
        if (key == 0)
            continue;
        if (int32_t i = entries.FindKey(key); i >= 0)
            return i;
    }
    return 0;
}

int32_t AppendFurtherVariants(LBArray2 &entries, const LBArray2 &catalogueVariants) {
    LBArray2 further;
    for (int32_t i = 0; i < catalogueVariants.GetCount(); ++i) {
        const int32_t key = catalogueVariants.GetKeyAt(i);
        // Checking both lists keeps a variant from appearing twice, whether it is already in the
        // popup or repeated in the catalogue's rows.
        if (entries.FindKey(key) >= 0 || further.FindKey(key) >= 0)
            continue;
        if (int32_t rc = further.Add(*catalogueVariants.GetTextAt(i), key); rc != 0)
            return rc;
    }
    if (further.GetCount() == 0)
        return 0;
    if (int32_t rc = further.SortByText(1); rc != 0)
        return rc;
    // The separator is added only between two non-empty parts, so a list without entries before it
    // starts directly with the sorted variants.
    if (entries.GetCount() > 0) {
        if (int32_t rc = entries.Add(ZTWString(kSeparator), 0); rc != 0)
            return rc;
    }
    for (int32_t i = 0; i < further.GetCount(); ++i) {
        if (int32_t rc = entries.Add(*further.GetTextAt(i), further.GetKeyAt(i)); rc != 0)
            return rc;
    }
    return 0;
}

// `inserted` tells the caller how many rows now follow the head, so that its own index can step
// over them. A head outside the list inserts nothing and returns 0.
int32_t InsertGroupMembers(LBArray2 &entries, int32_t head, const LBArray2 &members, int32_t &inserted) {
    inserted = 0;
    if (head < 0 || head >= entries.GetCount())
        return 0;
    const int32_t headKey = entries.GetKeyAt(head);
    LBArray2 sorted;
    for (int32_t i = 0; i < members.GetCount(); ++i) {
        if (members.GetKeyAt(i) == headKey)
            continue;
        if (int32_t rc = sorted.Add(*members.GetTextAt(i), members.GetKeyAt(i)); rc != 0)
            return rc;
    }
    // Sorted in a list of their own, since sorting `entries` itself would pull members away from
    // their heads.
    if (int32_t rc = sorted.SortByText(1); rc != 0)
        return rc;
    for (int32_t i = 0; i < sorted.GetCount(); ++i) {
        ZTWString text(kGroupIndent);
        text += *sorted.GetTextAt(i);
        // The offset keeps the sorted order: under head 2 the members land at 3, 4 and so on, and
        // the following heads move down.
        if (int32_t rc = entries.InsertAt(head + 1 + i, text, sorted.GetKeyAt(i)); rc != 0)
            return rc;
        ++inserted;
    }
    return 0;
}

void KeepCommonGroupRows(ZTObjArr &rows, const ZTObjArr &further) {
    const ZTDataSetKeyComparator byKey;
    // Runs backwards because a deletion shifts the rows behind it; going forwards would skip the
    // row after each deleted one.
    for (int32_t i = rows.GetCount() - 1; i >= 0; --i) {
        if (further.GetCount() == 0 || further.FindWith(*rows.GetAt(i), &byKey) < 0)
            rows.DeleteAt(i);
    }
}

// The head's own row is passed over, as it already stands in the popup, and several rows of one
// variant give a single key.
int32_t GroupMemberKeys(const ZTObjArr &rows, int32_t headKey, ZTKeyArr &keys) {
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const dveData *>(rows.GetAt(i));
        if (row->dvekvekeyi == headKey)
            continue;
        if (int32_t rc = keys.AddUnique(row->dvekvekeyi); rc != 0)
            return rc;
    }
    return 0;
}

// The list is cleared before the checks, so a null factory or catalogue 0 empties the popup
// instead of keeping old entries.
int32_t FillPaginationEntries(DataModelFactory *factory, int32_t catalogueKey, LBArray2 &entries) {
    entries.Clear();
    if (!factory || catalogueKey == 0)
        return 0;
    ZTObjArr rows;
    if (int32_t rc = ClientPavMgr(factory).LoadByKat(katKeyObj(catalogueKey), rows); rc != 0)
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const pavData *>(rows.GetAt(i));
        if (int32_t rc = entries.Add(row->pavbezc, row->pavkeyi); rc != 0)
            return rc;
    }
    return 0;
}

// Keys already in the parameters win, and the database is read only for those that are 0. The
// catalogue has to be settled first because a missing type is read from its row.
int32_t ReadDocumentCatalogue(DataModelFactory &factory, const DocParam &param, int32_t &catalogue, int32_t &type) {
    catalogue = param._nKatKey;
    if (catalogue == 0) {
        dokData row;
        if (const int32_t rc = ClientDokMgr(&factory).LoadByKey(dokKeyObj(param._nDokKey, param._nKavKey), row, 0))
            return rc;
        catalogue = row.dokkatkeyi;
    }
    type = param._nKtyKey;
    if (type == 0) {
        katData row;
        if (const int32_t rc = ClientKatMgr(&factory).LoadByKey(katKeyObj(catalogue), row, 0))
            return rc;
        type = row.katktykeyi;
    }
    return 0;
}

int32_t LoadCatalogueVariants(DataModelFactory *factory, int32_t catalogueKey, LBArray2 &variants) {
    variants.Clear();
    if (!factory || catalogueKey == 0)
        return 0;
    ZTObjArr rows;
    if (int32_t rc = ClientKavMgr(factory).LoadByKat(katKeyObj(catalogueKey), rows); rc != 0)
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const kavData *>(rows.GetAt(i));
        if (int32_t rc = variants.Add(row->kavbezc, row->kavkeyi); rc != 0)
            return rc;
    }
    return 0;
}

ZTWString SelectionText(const ZTWString &pattern, int32_t documents, int32_t layoutVariants) {
    ZTWString text(pattern);
    text.Replace(u"<NUMDOK>", ZTWStringFromInt(documents).GetText(), 1);
    text.Replace(u"<NUMDVA>", ZTWStringFromInt(layoutVariants).GetText(), 1);
    return text;
}

// The variant's name in the language; the stored name where the language has none.
static ZTWString VariantName(DataModelFactory *factory, const kavData &variant, int32_t language) {
    // The translation is looked up by column number, so this must change along with the position
    // of kavbezc in the record.
    constexpr int32_t kNameColumn = 7; // kavbezc
    ZTWString name = LanguageMgr(factory).GetRecordTranslationAlt(variant, kNameColumn, language, 0);
    return name.IsEmpty() ? ZTWString(variant.kavbezc) : name;
}

// `entries` is not cleared here, so rows already in it take part in the duplicate test and the
// sort. Without documents of this catalogue the group steps are skipped and only the catalogue's
// variants are appended.
int32_t FillVariantList(DataModelFactory *factory, int32_t catalogueKey, int32_t language, const ZTObjArr &documents,
                        LBArray2 &entries) {
    if (!factory)
        return 0;
    ClientKavMgr variants(factory);
    ClientDveMgr groups(factory);
    // The variants the selected documents of the catalogue exist in: group heads, then those
    // outside any group.
    std::vector<int32_t> counted;
    for (int32_t i = 0; i < documents.GetCount(); ++i) {
        const auto *key = static_cast<const dokKeyObj *>(documents.GetAt(i));
        dokData row;
        if (const int32_t rc = ClientDokMgr(factory).LoadByKey(*key, row, 0))
            return rc;
        // Documents of other catalogues must not be counted, as they would shrink the members
        // shared by all.
        if (row.dokkatkeyi != catalogueKey)
            continue;
        counted.push_back(key->dokkeyi);
        ZTObjArr without, heads;
        if (const int32_t rc = groups.VariantsWithAndWithout(key->dokkeyi, without, heads))
            return rc;
        for (const ZTObjArr *list : {&heads, &without})
            for (int32_t v = 0; v < list->GetCount(); ++v) {
                const int32_t variantKey = static_cast<const kavKeyObj *>(list->GetAt(v))->kavkeyi;
                // Several documents can exist in the same variant, and a head for one may be
                // ungrouped for another; the first find adds it.
                if (entries.FindKey(variantKey) >= 0)
                    continue;
                kavData variant;
                if (const int32_t rc = variants.LoadByKey(kavKeyObj(variantKey), variant))
                    return rc;
                if (const int32_t rc = entries.Add(VariantName(factory, variant, language), variant.kavkeyi))
                    return rc;
            }
    }
    // Has to come before members are inserted: a later sort would order the indented rows by text,
    // away from their heads.
    if (const int32_t rc = entries.SortByText(1))
        return rc;
    // Each variant's group members that every counted document shares, indented under it.
    for (int32_t i = 0; !counted.empty() && i < entries.GetCount(); ++i) {
        const int32_t head = entries.GetKeyAt(i);
        ZTObjArr rows;
        if (const int32_t rc = groups.LoadByDocumentLevel(dokKeyObj(counted[0], head), 0, rows))
            return rc;
        // Starts from the first document's rows and drops what another document lacks: members {2,
        // 3} and {3, 4} leave 3. Once nothing is left, the remaining documents need no query.
        for (size_t d = 1; d < counted.size() && rows.GetCount() > 0; ++d) {
            ZTObjArr theirs;
            if (const int32_t rc = groups.LoadByDocumentLevel(dokKeyObj(counted[d], head), 0, theirs))
                return rc;
            KeepCommonGroupRows(rows, theirs);
        }
        ZTKeyArr memberKeys;
        if (const int32_t rc = GroupMemberKeys(rows, head, memberKeys))
            return rc;
        LBArray2 members;
        for (int32_t m = 0; m < memberKeys.GetCount(); ++m) {
            kavData variant;
            if (const int32_t rc = variants.LoadByKey(kavKeyObj(memberKeys.GetAt(m)), variant))
                return rc;
            if (const int32_t rc = members.Add(VariantName(factory, variant, language), variant.kavkeyi))
                return rc;
        }
        int32_t inserted = 0;
        if (const int32_t rc = InsertGroupMembers(entries, i, members, inserted))
            return rc;
        // Steps over the new members, which would otherwise be treated as heads themselves. With
        // two inserted under entry 0, i becomes 2 and the loop goes on at 3.
        i += inserted;
    }
    LBArray2 further;
    if (const int32_t rc = LoadCatalogueVariants(factory, catalogueKey, further))
        return rc;
    // Runs last so that heads and members are both known and only variants missing from the list
    // follow the separator.
    return AppendFurtherVariants(entries, further);
}

} // namespace paldocumentvariants
