// The name lists of the catalogue-type manager: (name, key) of the objects of one kind that a
// held owner carries, or of the owner's table rows when it is not held; sorted by name without
// case on success, left empty after a failure.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/atyData.h"
#include "datamodel/cltData.h"
#include "datamodel/etyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "managers/domain/catalogues/CatalogTypeMgrImpl.h"
#include "managers/domain/catalogues/CatalogTypeStores.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/CatalogVariantType.h"
#include "managers/objects/RasterCategorySelector.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/Grid.h"
#include "managers/objects/RasterCategory.h"
#include "managers/values/ArticleTypeSelector.h"
#include "managers/values/AttributeTypeSelector.h"
#include "managers/values/CatalogTypeSelector.h"
#include "managers/values/CatalogVariantTypeSelector.h"
#include "managers/values/Cluster.h"
#include "managers/values/ClusterSelector.h"
#include "managers/values/ElementTypeSelector.h"
#include "managers/values/GridSelector.h"
#include "managers/values/RasterSize.h"
#include "managers/values/RasterSizeSelector.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace catalog_type_names {

using namespace catalogtypestores;

// A translation falls back on the stored name when no language manager gives one.
ZTWString OrStored(const ZTWString &translated, const ZTWString &stored) {
    // Only the length counts: an empty translation of "Bolt" gives "Bolt", while a translation
    // made of blanks would be kept as it is.
    return translated.GetLength() > 0 ? translated : stored;
}

// Serves held variant types as well as temporary ones built from a table row, so both paths fall
// back on the same stored name.
ZTWString TranslatedName(const CatalogVariantType &type, int32_t language) {
    return OrStored(type.GetTranslatedName(language), type.GetData().kvtbezc);
}

// Adds (name, key value) of each object of the store the selector accepts, in the selection's
// order (sorted by the selector when asked); the first failure stops.
template <class Object, class Name>
int32_t AddHeldNames(ZTUnknown *context, int32_t store, const ZTSelector2 &selector, int32_t sort, Name name,
                     LBArray2 &names) {
    // The selection gives keys only, and each one is looked up again in the same store to reach
    // the object that the name callback needs.
    ObjectMgr objects(context, store);
    ZTObjArr keys;
    int32_t rc = objects.Select(selector, keys, sort);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto &key = static_cast<const ZTDataSet2 &>(*keys.GetAt(i));
        // The cast gives null both for a key the store no longer finds and for an object of
        // another class; such an entry is left out without an error. The list keeps one integer
        // per name, hence the first key value only.
        if (const auto *object = dynamic_cast<const Object *>(objects.Find(key)))
            rc = names.Add(name(*object), FirstKeyValue(key));
    }
    return rc;
}

// Sorted by name without case on success; emptied after a failure.
int32_t Finish(int32_t rc, LBArray2 &names, bool sort = true) {
    // Takes the code of the gathering step, so a failure there skips the sort, and a failed sort
    // empties the list in the same way. Callers that pass false for sort have already put the list
    // in its final order.
    if (rc == 0 && sort)
        rc = names.SortByText(1);
    if (rc)
        names.Clear();
    return rc;
}

// The variant types of a type from the table: each row read by its key.
template <class Name>
int32_t AddVariantTypeRows(ZTUnknown *context, const ktyKeyObj &catalogType, const ZTKeyArr *clusters, Name name,
                           LBArray2 &names) {
    ClientKvtMgr table(context);
    ZTObjArr keys;
    int32_t rc = table.LoadKeysByKty(catalogType, keys);
    // Only keys are listed at first and each row is read on its own, so ten variant types cost
    // eleven table calls. A single row that cannot be read ends the whole list with its code.
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        kvtData row;
        rc = table.LoadByKey(static_cast<const kvtKeyObj &>(*keys.GetAt(i)), row);
        // A null or an empty array means no restriction. With clusters 4 and 9, a row whose
        // kvtcltkeyi is 9 is added and one with 5 is passed over, as Find then gives a negative
        // index.
        if (rc == 0 && (!clusters || clusters->GetCount() == 0 || clusters->Find(row.kvtcltkeyi) >= 0))
            rc = names.Add(name(row), row.kvtkeyi);
    }
    return rc;
}

// The user's clusters within the type, each once; none means no restriction.
int32_t UserClusters(ZTUnknown *context, const ktyKeyObj &catalogType, ZTKeyArr &clusters) {
    // Keys 7, 7 and 9 end up as 7 and 9, and an entry that is not a cluster key is skipped. On a
    // failure the array may be empty or partly filled, so callers must look at the code before
    // they use it.
    ZTObjArr keys;
    int32_t rc = ClientRightsMgr(context).GetUserClusters(catalogType, keys);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const cltKeyObj *>(keys.GetAt(i)))
            rc = clusters.AddUnique(key->cltkeyi);
    return rc;
}

// Digit strings by their value, of any length: fewer significant digits is smaller.
int32_t CompareNumbers(const ZTWString &a, const ZTWString &b) {
    // Compares the text and never converts it to an integer, so a long code cannot overflow.
    std::u16string x(a.GetText()), y(b.GetText());
    // Strips leading zeros: "007" becomes "7" and so equals "7". For "000" nothing but zeros is
    // found, the min turns the npos into the full length, and the empty rest compares as the
    // smallest number.
    x.erase(0, std::min(x.find_first_not_of(u'0'), x.size()));
    y.erase(0, std::min(y.find_first_not_of(u'0'), y.size()));
    // Length decides before content, because plain text order would put "10" ahead of "9". Once
    // the lengths are equal, text order and number order agree for digits.
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    return x.compare(y) < 0 ? -1 : (x == y ? 0 : 1);
}

// Holds its own copy of the text and key, because the list is cleared before it is filled again
// from these entries.
struct CodedEntry {
    ZTWString text;
    int32_t key;
    ZTWString code;
};

// Reorders a name list whose every entry has a code: by number when all codes are digits,
// else by code text without case.
int32_t OrderByCode(LBArray2 &names, const std::map<int32_t, ZTWString> &codes) {
    // The list is not touched until every entry has been matched with a code, so the early return
    // leaves it exactly as it came in. An empty list passes through unchanged.
    std::vector<CodedEntry> entries;
    bool numeric = true;
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        const auto found = codes.find(names.GetKeyAt(i));
        if (found == codes.end())
            return 0; // an uncoded type keeps the order by name
        // One code with a non-digit switches the whole list to text order. "2" and "10" come out
        // as 2, 10, but together with "A1" they become "10", "2", "A1".
        numeric = numeric && found->second.IsDigits();
        entries.push_back({*names.GetTextAt(i), names.GetKeyAt(i), found->second});
    }
    // Stable on purpose: entries whose codes compare equal, such as "07" and "7", keep the order
    // by name that the caller gave the list.
    std::stable_sort(entries.begin(), entries.end(), [numeric](const CodedEntry &a, const CodedEntry &b) {
        return numeric ? CompareNumbers(a.code, b.code) < 0 : a.code.CompareNoCase(b.code) < 0;
    });
    names.Clear();
    int32_t rc = 0;
    // After a failed Add the remaining entries are skipped and the list is incomplete; the caller
    // passes the code to Finish, which empties it.
    for (const CodedEntry &entry : entries)
        if (rc == 0)
            rc = names.Add(entry.text, entry.key);
    return rc;
}

// The translated names of the held type's objects of one kind; none for a type not held.
template <class Object, class Row>
int32_t TranslatedTypeNames(ZTUnknown *context, bool held, int32_t store, const ZTSelector2 &selector,
                            ZTWString Row::*stored, int32_t language, LBArray2 &names) {
    // Cleared ahead of the held test, so a type that is not held gives an empty list and success
    // and not what the caller had in it before.
    names.Clear();
    if (!held)
        return 0;
    // The pointer to member names the column used as the fallback, which lets one function serve
    // element types and article types.
    const int32_t rc = AddHeldNames<Object>(
        context, store, selector, 0,
        [&](const Object &type) { return OrStored(type.GetTranslatedName(language), type.GetData().*stored); }, names);
    return Finish(rc, names);
}

} // namespace catalog_type_names

using namespace catalog_type_names;

int32_t CatalogTypeMgrImpl::GetCatalogTypeNames(const lanKeyObj &language, LBArray2 &names) {
    names.Clear();
    // There is no table branch, so only types that are held at the moment can appear, and the list
    // changes with loads and releases.
    const int32_t rc = AddHeldNames<CatalogType>(
        Registry(), kCatalogTypes, CatalogTypeSelector(), 0,
        [&](const CatalogType &type) {
            return OrStored(type.GetTranslatedName(language.lankeyi), type.GetData().ktybezc);
        },
        names);
    return Finish(rc, names);
}

int32_t CatalogTypeMgrImpl::GetClusterNames(const ktyKeyObj &catalogType, LBArray2 &names) {
    names.Clear();
    int32_t rc = 0;
    // Neither branch translates: cluster names come straight from cltbezc, which is why no
    // language is taken. The table branch gets whole rows in one call and needs no read per key.
    if (FindCatalogType(catalogType)) {
        rc = AddHeldNames<Cluster>(
            Registry(), kClusters, ClusterSelector(catalogType.ktykeyi), 0,
            [](const Cluster &cluster) { return cluster.GetRow().cltbezc; }, names);
    } else {
        ZTObjArr rows;
        rc = ClientCluMgr(Registry()).LoadByKty(catalogType, rows);
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            const auto &row = static_cast<const cltData &>(*rows.GetAt(i));
            rc = names.Add(row.cltbezc, row.cltkeyi);
        }
    }
    return Finish(rc, names);
}

int32_t CatalogTypeMgrImpl::GetVariantTypeNamesOfCluster(const cltKeyObj &cluster, const lanKeyObj &language,
                                                         LBArray2 &names) {
    names.Clear();
    int32_t rc = 0;
    // What decides between store and table is whether the cluster itself is held, not its
    // catalogue type.
    if (FindCluster(cluster)) {
        rc = AddHeldNames<CatalogVariantType>(
            Registry(), kVariantTypes, CatalogVariantTypeSelector(0, cluster.cltkeyi), 0,
            [&](const CatalogVariantType &type) { return TranslatedName(type, language.lankeyi); }, names);
    } else {
        ZTObjArr rows;
        rc = ClientKvtMgr(Registry()).LoadByClt(cluster, rows);
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            // A temporary object is built from the row just to use its translation lookup. It is
            // not put in a store here and ends with each turn of the loop.
            const CatalogVariantType type(Registry(), static_cast<const kvtData &>(*rows.GetAt(i)));
            rc = names.Add(TranslatedName(type, language.lankeyi), type.GetKey().kvtkeyi);
        }
    }
    return Finish(rc, names);
}

int32_t CatalogTypeMgrImpl::GetVariantTypeNames(const ktyKeyObj &catalogType, LBArray2 &names) {
    names.Clear();
    int32_t rc = 0;
    // Gives the stored names without translation. The null passed to the table branch stands for
    // no restriction by cluster.
    if (FindCatalogType(catalogType))
        rc = AddHeldNames<CatalogVariantType>(
            Registry(), kVariantTypes, CatalogVariantTypeSelector(catalogType.ktykeyi), 0,
            [](const CatalogVariantType &type) { return type.GetData().kvtbezc; }, names);
    else
        rc = AddVariantTypeRows(
            Registry(), catalogType, nullptr, [](const kvtData &row) { return row.kvtbezc; }, names);
    return Finish(rc, names);
}

int32_t CatalogTypeMgrImpl::GetVariantTypeNamesTranslated(const ktyKeyObj &catalogType, const lanKeyObj &language,
                                                          LBArray2 &names, int32_t rights) {
    names.Clear();
    // Its clusterKeys are filled in place and then serve both branches, as part of the store
    // selection and as the filter for the table rows. Without rights they are left as constructed.
    CatalogVariantTypeSelector selector(catalogType.ktykeyi);
    // The same restriction whether the type is held or read from the table.
    int32_t rc = rights ? UserClusters(Registry(), catalogType, selector.clusterKeys) : 0;
    // The code is tested for both branches because an empty cluster list means all variant types:
    // going on after a failed rights lookup would list types the user was to be kept from.
    if (rc == 0 && FindCatalogType(catalogType))
        rc = AddHeldNames<CatalogVariantType>(
            Registry(), kVariantTypes, selector, 0,
            [&](const CatalogVariantType &type) { return TranslatedName(type, language.lankeyi); }, names);
    else if (rc == 0)
        rc = AddVariantTypeRows(
            Registry(), catalogType, &selector.clusterKeys,
            [&](const kvtData &row) { return TranslatedName(CatalogVariantType(Registry(), row), language.lankeyi); },
            names);
    return Finish(rc, names);
}

int32_t CatalogTypeMgrImpl::GetElementTypeNames(const ktyKeyObj &catalogType, const lanKeyObj &language,
                                                LBArray2 &names) {
    // Nothing is read from the table here; etybezc of the held object is the fallback when there
    // is no translation.
    return TranslatedTypeNames<ElementType>(Registry(), FindCatalogType(catalogType) != nullptr, kElementTypes,
                                            ElementTypeSelector(catalogType.ktykeyi), &etyData::etybezc,
                                            language.lankeyi, names);
}

int32_t CatalogTypeMgrImpl::GetElementPropertyNames(const ktyKeyObj &catalogType, const lanKeyObj &language,
                                                    LBArray2 &names) {
    names.Clear();
    if (!FindCatalogType(catalogType))
        return 0;
    ObjectMgr types(Registry(), kElementTypes);
    ZTObjArr keys;
    // Walks the element types and merges the property types of each into one list. The order of
    // this selection does not matter, since Finish sorts the merged list by name.
    int32_t rc = types.Select(ElementTypeSelector(catalogType.ktykeyi), keys, 0);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto *type = dynamic_cast<const ElementType *>(types.Find(*keys.GetAt(i)));
        // A key without a matching element type is passed over and does not fail the list.
        if (!type)
            continue;
        // Those of the type's property types that the catalogue type holds, translated.
        LBArray2 own;
        rc = type->GetPropertyTypeList(own, language.lankeyi, 0);
        // Property types can be shared. If two element types both list key 12, the first adds it
        // and the second finds it by key and skips it, so each property type shows once.
        for (int32_t j = 0; rc == 0 && j < own.GetCount(); ++j)
            if (names.FindKey(own.GetKeyAt(j)) < 0)
                rc = names.Add(*own.GetTextAt(j), own.GetKeyAt(j));
    }
    return Finish(rc, names);
}

int32_t CatalogTypeMgrImpl::GetArticleTypeNamesOfParent(const ktyKeyObj &catalogType, const atyKeyObj &parent,
                                                        const lanKeyObj &language, LBArray2 &names, int32_t withCodes) {
    names.Clear();
    if (!FindCatalogType(catalogType))
        return 0;
    // Filled by the name callback below as a side effect, so OrderByCode may only run after the
    // names were gathered. Without withCodes it stays empty.
    std::map<int32_t, ZTWString> codes;
    int32_t rc = AddHeldNames<ArticleType>(
        Registry(), kArticleTypes, ArticleTypeSelector(catalogType.ktykeyi, parent.atykeyi), 0,
        [&](const ArticleType &type) {
            // Name "Screw" with code "12" gives "Screw (12)". A type without a code gets no
            // brackets and no entry in codes, and that one gap makes OrderByCode leave the whole
            // list in order by name. The map uses atykeyi because it is looked up later by the
            // keys in the list.
            ZTWString name = OrStored(type.GetTranslatedName(language.lankeyi), type.GetData().atybezc);
            const ZTWString &code = type.GetData().atyinac;
            if (withCodes && code.GetLength() > 0) {
                name += u" (";
                name += code;
                name += u")";
                codes[type.GetData().atykeyi] = code;
            }
            return name;
        },
        names);
    // This sort has to come before OrderByCode: it is the final order when a code is missing, and
    // it settles the order among equal codes.
    if (rc == 0)
        rc = names.SortByText(1);
    if (rc == 0 && withCodes)
        rc = OrderByCode(names, codes);
    // Passes false because another sort by name would undo the order by code. It still empties the
    // list after a failure.
    return Finish(rc, names, false);
}

int32_t CatalogTypeMgrImpl::GetArticleTypeNames(const ktyKeyObj &catalogType, const lanKeyObj &language,
                                                LBArray2 &names) {
    // Lists the type's article types without narrowing to a parent and without codes, so plain
    // order by translated name is enough.
    return TranslatedTypeNames<ArticleType>(Registry(), FindCatalogType(catalogType) != nullptr, kArticleTypes,
                                            ArticleTypeSelector(catalogType.ktykeyi), &atyData::atybezc,
                                            language.lankeyi, names);
}

int32_t CatalogTypeMgrImpl::GetAttributeTypeNames(const ktyKeyObj &catalogType, const lanKeyObj &language,
                                                  LBArray2 &names) {
    names.Clear();
    if (!FindCatalogType(catalogType))
        return 0;
    AttributeTypeSelector selector(catalogType.ktykeyi);
    // Has an effect only together with the sort flag 1 in the call below; the selection then gives
    // the keys by stored name, and the names are added in that order.
    selector.orderColumn = AttributeTypeSelector::kOrderByName;
    const int32_t rc = AddHeldNames<AttributeType>(
        Registry(), kAttributeTypes, selector, 1,
        [&](const AttributeType &type) {
            // The translation is asked for the column ftybezc, located by name in the row, and not
            // through GetTranslatedName as for the other kinds.
            return OrStored(
                TranslatedColumn(Registry(), type.GetData(), type.GetData().FindColumn("ftybezc"), language.lankeyi),
                type.GetData().ftybezc);
        },
        names);
    // No sort here, since sorting the translated texts would replace the order taken from the
    // stored names.
    return Finish(rc, names, false);
}

int32_t CatalogTypeMgrImpl::GetRasterCategoryNames(const ktyKeyObj &catalogType, LBArray2 &names) {
    names.Clear();
    // The store is asked without testing whether the type is held. Once a release has evicted the
    // type its categories are gone too, so the list is then empty with success.
    const int32_t rc = AddHeldNames<RasterCategory>(
        Registry(), kRasterCategories, RasterCategorySelector(catalogType.ktykeyi), 0,
        [](const RasterCategory &category) { return category.GetData().rakbezc; }, names);
    return Finish(rc, names);
}

int32_t CatalogTypeMgrImpl::GetRasterSizeNames(const ktyKeyObj &catalogType, LBArray2 &names) {
    names.Clear();
    // Unlike grids and categories, raster sizes stay in their store when the type is released, so
    // this list can still give names for a type that is no longer held.
    const int32_t rc = AddHeldNames<RasterSize>(
        Registry(), kRasterSizes, RasterSizeSelector(catalogType.ktykeyi), 0,
        [](const RasterSize &size) { return size.GetRow().rszbezc; }, names);
    return Finish(rc, names);
}

int32_t CatalogTypeMgrImpl::GetGridNames(const ktyKeyObj &catalogType, LBArray2 &names) {
    names.Clear();
    // Like GetGridKeys, it does not ask for deleted grids and has no table to fall back on. The
    // names are the stored ones, sorted by Finish.
    const int32_t rc = AddHeldNames<Grid>(
        Registry(), kGrids, GridSelector(catalogType.ktykeyi), 0,
        [](const Grid &grid) { return grid.GetData().grdbezc; }, names);
    return Finish(rc, names);
}
