// The pinboard mark an element row carries in a column of pro that the central configuration
// names, and the split marks of cached elements that have partners in other catalogue variants.
// The database answers first; the cached elements then correct it, as they may hold changes not
// yet saved.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "datamodel/shoData.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/values/ValueSelectors.h"
#include "managers/sql/SqlIdioms.h"

namespace {

// The "VESK" section in the group asked for; a detached store gives none and 0.
int32_t ReadSection(ZTUnknown *context, const char *group, ZTWConfig *&section) {
    // SetSectionA selects the group that the callers' later GetString and GetBool calls read from,
    // so it must run before the section is handed back.
    const int32_t rc = ClientCentralConfigMgr(context).GetSection("VESK", section, 0);
    if (rc == 0 && section)
        section->SetSectionA(group, 0);
    return rc;
}

// The pro column of the pinboard mark and its name; column -1 while the feature is off (no name,
// one without "pro", or no column of that name).
int32_t ReadPinboardColumn(ZTUnknown *context, int32_t &column, ZTWString &name) {
    // Both outputs are reset first, so every early return leaves the feature off. A missing
    // section does so with result 0, which callers must tell apart from an error by the column.
    column = -1;
    name = ZTWString();
    ZTWConfig *section = nullptr;
    const int32_t rc = ReadSection(context, "VeskMobile", section);
    if (rc || !section)
        return rc;
    section->GetString("ElementPinboardField", name, u"");
    ZTString narrow;
    // The configured name later goes into the database query as well, so it must first resolve to
    // a column of proData.
    if (name.Find(u"pro") >= 0 && SqlColumnName(proData(), name, false, narrow))
        column = proData().FindColumn(narrow.GetText());
    return 0;
}

bool OnPinboard(const proData &row, int32_t column) {
    if (column < 0)
        return false;
    // Only the first character counts, in either case: "yes" and "J" are marks, "no" and "1" are
    // not.
    const char16_t first = row.GetWText(column).Upper().GetAt(0);
    return first == u'Y' || first == u'J';
}

// Takes the first key value of each entry, the form ElementSelector expects; entries of another
// type are skipped.
ZTKeyArr VariantKeyArray(const ZTObjArr &variants) {
    ZTKeyArr keys;
    for (int32_t i = 0; i < variants.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const ZTDataSet2 *>(variants.GetAt(i)))
            keys.Add(FirstKeyValue(*key));
    return keys;
}

int32_t IndexOfKey(const ZTObjArr &keys, const proKeyObj &key) {
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *held = dynamic_cast<const proKeyObj *>(keys.GetAt(i));
        if (held && held->prokeyi == key.prokeyi && held->prokavkeyi == key.prokavkeyi)
            return i;
    }
    return -1;
}

} // namespace

// A configuration that cannot be read gives 0, the same answer as an element without the mark.
int ElementMgrImpl::IsPinboardElement(const proData &row) {
    int32_t column = -1;
    ZTWString name;
    if (ReadPinboardColumn(Registry(), column, name) != 0)
        return 0;
    return OnPinboard(row, column) ? 1 : 0;
}

// elements comes in with the database's answer and is corrected both ways: a cached element with
// the mark is added if absent, one without it is removed if present. Rows that are not cached stay
// as the database gave them.
int32_t ElementMgrImpl::CorrectPinboardByCache(const ElementSelector &selector, int32_t column, ZTObjArr &elements) {
    ZTObjArr cached;
    int32_t rc = SelectElements(selector, cached, 0);
    for (int32_t i = 0; rc == 0 && i < cached.GetCount(); ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(cached.GetAt(i));
        const Element *element = key ? FindElement(*key, 0) : nullptr;
        if (!element)
            continue;
        // Searched anew for each element, because the additions and removals below shift the
        // positions.
        const int32_t at = IndexOfKey(elements, *key);
        if (OnPinboard(element->GetData(), column)) {
            if (at < 0)
                rc = elements.Add(*key);
        } else if (at >= 0) {
            elements.DeleteAt(at);
        }
    }
    return rc;
}

int32_t ElementMgrImpl::SelectPinboardElements(const katKeyObj &catalog, const ZTObjArr &variants, ZTObjArr &elements) {
    elements.Reset(0);
    if (catalog.katkeyi == 0)
        return 0;
    int32_t column = -1;
    ZTWString field;
    int32_t rc = ReadPinboardColumn(Registry(), column, field);
    // With the feature off the result is an empty list and 0, and the database is not asked.
    if (rc || column < 0)
        return rc;
    rc = ClientProMgr(Registry()).LoadPinboardByKat(catalog, variants, field, elements);
    if (rc == 0)
        rc =
            CorrectPinboardByCache(ElementSelector(catalog.katkeyi, 0, 0, VariantKeyArray(variants)), column, elements);
    // Drops a partly corrected list, so that a failure never looks like a short result.
    if (rc)
        elements.Reset(0);
    return rc;
}

// Follows the same steps as SelectPinboardElements, but both the query and the selector start from
// the shop entry instead of the catalogue.
int32_t ElementMgrImpl::SelectShopPinboardElements(int32_t shokeyi, const ZTObjArr &variants, ZTObjArr &elements) {
    elements.Reset(0);
    if (shokeyi == 0)
        return 0;
    int32_t column = -1;
    ZTWString field;
    int32_t rc = ReadPinboardColumn(Registry(), column, field);
    if (rc || column < 0)
        return rc;
    const shoKeyObj entry(shokeyi, 0);
    rc = ClientProMgr(Registry()).LoadPinboardBySho(entry, variants, field, elements);
    // The cached members of the entry: elements of kind 3 whose master key is the entry.
    if (rc == 0)
        rc = CorrectPinboardByCache(ElementSelector(entry, VariantKeyArray(variants)), column, elements);
    if (rc)
        elements.Reset(0);
    return rc;
}

int32_t ElementMgrImpl::MarkSplitElements(const katKeyObj &catalog, int32_t firstPage, int32_t lastPage,
                                          const ZTObjArr &variants) {
    // Equal page numbers are valid and mean a single page; only a reversed range is refused.
    if (catalog.katkeyi == 0 || lastPage < firstPage)
        return 0;
    ZTWConfig *section = nullptr;
    int32_t rc = ReadSection(Registry(), "Elements", section);
    if (rc || !section)
        return rc;
    int32_t enabled = 0;
    section->GetBool("ElementSplitEnabled", enabled, 0);
    // While the feature is off, the marks that cached elements already carry are left as they are.
    if (!enabled)
        return 0;
    ZTWString field;
    section->GetString("ElementSplitPrimaryKeyFieldName", field, u"");

    ClientProMgr stored(Registry());
    ZTKeyArr split;
    // An empty field name picks the query that works without one. The partner query further down
    // must make the same choice, or ids and partners would follow different rules.
    rc = field.IsEmpty() ? stored.LoadSplitIdsByPages(catalog, firstPage, lastPage, split)
                         : stored.LoadSplitIds(catalog, firstPage, lastPage, field, split);
    ZTObjArr cached;
    if (rc == 0)
        rc =
            SelectElements(ElementSelector(catalog.katkeyi, firstPage, lastPage, VariantKeyArray(variants)), cached, 0);
    for (int32_t i = 0; rc == 0 && i < cached.GetCount(); ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(cached.GetAt(i));
        Element *element = key ? FindElement(*key, 0) : nullptr;
        if (!element)
            continue;
        // Elements no longer among the split ids lose a mark from an earlier run, so the method
        // can be repeated after changes.
        if (split.Find(key->prokeyi) < 0) {
            element->SetSplitInfo(0, ZTWString());
            continue;
        }
        ZTWString names;
        ZTObjArr partners;
        // Runs one query for each split element in the cache; the first failure ends the loop, and
        // that element keeps its former mark.
        rc = field.IsEmpty() ? stored.LoadSplitPartnerVariants(*key, names, partners)
                             : stored.LoadSplitVariants(*key, field, names, partners);
        if (rc == 0)
            element->SetSplitInfo(1, names);
    }
    return rc;
}
