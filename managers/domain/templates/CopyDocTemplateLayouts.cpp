// Element layouts and page layouts copied between templates. A layout refers to component
// templates (its category assignments and placement rules) or element layouts (a page layout's
// fields); such a reference lands on the object copied along, else on the target's object of
// the same name. What finds neither is left out and reported, the layout itself is copied.
#include "managers/domain/templates/CopyDocTemplateMgrImpl.h"
#include "managers/domain/templates/CopyDocTemplateRows.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/bloData.h"
#include "datamodel/kypData.h"
#include "datamodel/ohzData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rozData.h"
#include "datamodel/thnData.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LRasterPage.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "managers/search/LThumbnail.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/PlacementRuleAssignment.h"
#include "managers/values/RuleAssignmentSelector.h"
#include "managers/values/ValueObject.h"

namespace copy_doc_template_layouts {

using templatecopy::CopyScope;

// Turns one source layout and the rows below it into entries for three lists the caller passes in:
// inserts, updates and deletes. The target key n steers everything: a negative n is the
// placeholder of a new layout, a positive n an existing target layout that is overwritten and
// whose old child rows go into deletes. Both public functions first add the layout's own row, then
// walk its children, re-keying each and resolving its reference, and collect the target's old
// children last. References are looked up among the rows already in inserts, so component
// templates have to be collected before element layouts, and those before page layouts.
constexpr int16_t kCategoryBlob = 8;
constexpr int16_t kCategoryThumbnail = 7;

// CopyRules and DropCategoryAssignments share this test. If they used different sets, overwriting
// a layout would delete rules that are not copied anew, or keep old ones beside the new.
bool IsCopiedRule(int16_t masterType) {
    return masterType == 410 || masterType == 411 || masterType == 412;
}

// A reference already known to the map of its key class.
int32_t Mapped(CopyScope &scope, int32_t keyClass, int32_t key, int32_t &landed, bool &found) {
    ZTKeyValueMap *map = nullptr;
    found = false;
    // A scope without a keyMap callback, or a class without a map, counts as "not found" and not
    // as an error.
    if (const int32_t rc = scope.keyMap ? scope.keyMap(keyClass, map) : 0)
        return rc;
    found = map && map->Lookup(key, landed);
    return 0;
}

// Whether the inserts hold the new row of the source key (its own key negated).
template <class Row> bool CopiedAlong(const ZTObjArr &inserts, int32_t key, int32_t Row::*own) {
    // A row of another class is skipped by the cast, so an equal negative key in a different table
    // does not match. For key 57 the scan looks for a Row whose own key is -57.
    for (int32_t i = 0; i < inserts.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const Row *>(inserts.GetAt(i)); row && row->*own == -key)
            return true;
    return false;
}

// Gives the target's key for a name. 0 stands for "no such name", which the resolvers pass on as
// "lands nowhere".
int32_t ByName(const LBArray2 &names, const ZTWString &name) {
    const int32_t at = names.FindText(name);
    return at >= 0 ? names.GetKeyAt(at) : 0;
}

// Where the component template k of the source lands: 0 when nowhere.
int32_t ResolveCompTemplate(CopyScope &scope, int32_t k, const LBArray2 &names, const ZTObjArr &inserts,
                            int32_t &resolved) {
    resolved = 0;
    bool found = false;
    // The order of the three attempts matters: an explicit mapping wins over a row copied along,
    // and that wins over an equal name in the target. An entry that maps to 0 also ends the
    // search, and the caller then treats the reference as unresolved.
    if (const int32_t rc = Mapped(scope, templatecopy::kKypKeys, k, resolved, found); rc != 0 || found)
        return rc;
    if (CopiedAlong<kypData>(inserts, k, &kypData::kypkeyi)) {
        // The new key is not known yet, so the placeholder goes in. Source key 57 becomes -57, the
        // same value the copied row carries as its own key.
        resolved = -k;
        return 0;
    }
    ClientCompTemplateMgr templates(scope.context);
    // The name is read from the source object, first under variant type 0 and then under the
    // target's variant type. If neither exists, resolved stays 0.
    const CompTemplate *source = templates.GetCompTemplate(kypKeyObj(k, 0), 0, 0);
    if (!source)
        source = templates.GetCompTemplate(kypKeyObj(k, scope.targetVariantType), 0, 0);
    if (source)
        resolved = ByName(names, source->GetData().kypbezc);
    return 0;
}

// Where the element layout r of the source lands: 0 when nowhere.
int32_t ResolveElementLayout(CopyScope &scope, int32_t r, const LBArray2 &names, const ZTObjArr &inserts,
                             int32_t &resolved) {
    resolved = 0;
    bool found = false;
    if (const int32_t rc = Mapped(scope, templatecopy::kRafKeys, r, resolved, found); rc != 0 || found)
        return rc;
    // Works when the element layouts of the same copy were added to inserts earlier; otherwise the
    // search falls through to the name.
    if (CopiedAlong<rafData>(inserts, r, &rafData::rafkeyi)) {
        resolved = -r;
        return 0;
    }
    if (const RasterElement *source = RasterMgr(scope.context).GetRasterElement(rafKeyObj(r), 0))
        resolved = ByName(names, source->GetData().rafbezc);
    return 0;
}

// The hierarchy assignment of a new layout: it lands on the node the hierarchy copy chose for
// the source's node, else on that node's own copy.
int32_t CopyHierarchyAssignment(CopyScope &scope, const HierarchyAssignment *source, int32_t n, ZTObjArr &inserts) {
    // A source layout without a place in the hierarchy gives a copy without one.
    if (!source)
        return 0;
    ohzData row = source->GetRow();
    int32_t node = 0;
    bool found = false;
    if (const int32_t rc = Mapped(scope, templatecopy::kHirKeys, row.ohzhirkeyi, node, found))
        return rc;
    // With source node 15 mapped to 90 the row points to 90. Without a mapping it points to -15,
    // the placeholder of that node's copy.
    row.ohzhirkeyi = found ? node : -row.ohzhirkeyi;
    row.ohzobjkeyi = n;
    return inserts.Add(row);
}

// The layout's own row: onto the existing target layout (n >= 0) with that layout's version, or
// as a new one with version 0 and, when hierarchies are copied, its place in the hierarchy.
template <class Row, class FindHeld, class FindPlacement>
int32_t CopyLayoutRow(CopyScope &scope, Row row, int32_t n, int32_t Row::*own, int32_t Row::*docTemplate,
                      int16_t Row::*version, FindHeld held, int32_t withPlacement, FindPlacement placement,
                      ZTObjArr &inserts, ZTObjArr &updates) {
    // The row came in by value, so these changes do not touch the object it was read from.
    row.*own = n;
    row.*docTemplate = scope.target;
    if (n >= 0) {
        const auto *target = held();
        // The version must be that of the row being overwritten, not the one read from the source.
        // held is called just on this path and placement just on the other, so neither lookup runs
        // needlessly.
        row.*version = target ? target->GetData().*version : 0;
        return updates.Add(row);
    }
    // A new layout, say n = -12, goes in under key -12. An existing layout gets no new hierarchy
    // row, so its place in the target stays as it was.
    row.*version = 0;
    int32_t rc = inserts.Add(row);
    if (rc == 0 && withPlacement)
        rc = CopyHierarchyAssignment(scope, placement(), n, inserts);
    return rc;
}

// The category picture of a raster component as a thumbnail row of the new component; none
// when the source has no picture.
int32_t CopyCategoryThumbnail(CopyScope &scope, int32_t component, ZTObjArr &inserts) {
    ZTBitMapRef bitmap;
    int32_t rc =
        ThumbnailMgr(scope.context).GetThumbnailBitmap(thnKeyObj(component, kCategoryThumbnail, 0), 0, bitmap, 0);
    // A failed read is dropped, but a failure to write the bitmap into the row's blob is returned
    // and stops the copy.
    if (rc == 0 && !bitmap.IsEmpty()) {
        thnData row;
        row.thnobjkeyi = -component;
        row.thntyps = kCategoryThumbnail;
        row.thnkavkeyi = 0;
        rc = WriteObjectToBlob(*bitmap.GetBitMap(), row.thnthnb);
        if (rc == 0)
            rc = inserts.Add(row);
    } else {
        // A missing or unreadable picture only means that the copy has none.
        rc = 0;
    }
    // Both branches come down to here, so the bitmap reference is let go whatever rc says. An
    // early return above would skip this.
    RebindBitMapRef(bitmap, nullptr);
    return rc;
}

// The placement rules of a raster component that come along with it.
int32_t CopyRules(CopyScope &scope, int32_t component, const LBArray2 &names, ZTObjArr &inserts) {
    ObjectMgr rules(scope.context, PlacementRuleAssignment::kReadOnlyStore);
    ZTObjArr keys;
    int32_t rc = rules.Select(RuleAssignmentSelector(rkpKeyObj(component), 0), keys, 1);
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i) {
        const auto *rule = dynamic_cast<const PlacementRuleAssignment *>(rules.Find(*keys.GetAt(i)));
        // Rules of other types are passed over without a report.
        if (!rule || !IsCopiedRule(rule->GetRow().rozmtys))
            continue;
        rozData row = rule->GetRow();
        row.rozmaskeyi = -component;
        // A rule with key 0 here refers to no object and is copied with the 0 unchanged.
        if (row.rozobjkeyi != 0) {
            int32_t resolved = 0;
            if ((rc = ResolveCompTemplate(scope, row.rozobjkeyi, names, inserts, resolved)) != 0)
                break;
            // One unresolved rule does not stop the others: it is reported under its source key
            // and the loop goes on, unless reporting itself returns an error.
            if (resolved == 0) {
                rc = templatecopy::ReportNotCopied(scope, *keys.GetAt(i));
                continue;
            }
            row.rozobjkeyi = resolved;
        }
        rc = inserts.Add(row);
    }
    return rc;
}

// One category assignment of the source layout, with its blob, picture and rules.
int32_t CopyCategoryAssignment(CopyScope &scope, const rkpKeyObj &key, int32_t n, const LBArray2 &names,
                               ZTObjArr &inserts) {
    const RasterComponent *source = RasterMgr(scope.context).GetRasterComponent(key, 0);
    if (!source)
        return VESKNGERR_RKP_NOTFOUND;
    rkpData row = source->GetData();
    // Kept before the row's key is negated, because the blob, picture and rules are still looked
    // up under the source key.
    const int32_t component = row.rkpkeyi;
    row.rkpkeyi = -component;
    row.rkprafkeyi = n;
    int32_t resolved = 0;
    if (const int32_t rc = ResolveCompTemplate(scope, row.rkpkypkeyi, names, inserts, resolved))
        return rc;
    // Leaving here, before anything is added, keeps the blob, picture and rules out too; they
    // would otherwise hang off a placeholder without a row.
    if (resolved == 0)
        return templatecopy::ReportNotCopied(scope, rkpKeyObj(component));
    row.rkpkypkeyi = resolved;
    int32_t rc = inserts.Add(row);

    if (rc == 0) {
        // A missing blob is no error. The copy is attached to -component, the key the new
        // assignment carries.
        if (const LBlob *blob = ClientBlobMgr(scope.context).GetBlobObject(bloKeyObj(component, kCategoryBlob, 0), 0)) {
            bloData copy = blob->GetData();
            copy.bloobjkeyi = -component;
            rc = inserts.Add(copy);
        }
    }
    if (rc == 0)
        rc = CopyCategoryThumbnail(scope, component, inserts);
    if (rc == 0)
        rc = CopyRules(scope, component, names, inserts);
    return rc;
}

// A layout copied onto an existing one loses its old category assignments with what hangs off
// them.
int32_t DropCategoryAssignments(CopyScope &scope, int32_t n, ZTObjArr &deletes) {
    RasterMgr rasters(scope.context);
    ObjectMgr rules(scope.context, PlacementRuleAssignment::kEditingStore);
    ZTObjArr keys;
    int32_t rc = rasters.SelectComponentsOfElement(rafKeyObj(n), keys, 1);
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i) {
        const int32_t component = static_cast<const rkpKeyObj *>(keys.GetAt(i))->rkpkeyi;
        // The blob and thumbnail keys are added without checking that such rows exist.
        rc = deletes.Add(rkpKeyObj(component));
        if (rc == 0)
            rc = deletes.Add(bloKeyObj(component, kCategoryBlob, 0));
        if (rc == 0)
            rc = deletes.Add(thnKeyObj(component, kCategoryThumbnail, 0));
        ZTObjArr held;
        if (rc == 0)
            rc = rules.Select(RuleAssignmentSelector(rkpKeyObj(component), 0), held, 1);
        for (int32_t j = 0; j < held.GetCount() && rc == 0; ++j) {
            const auto *rule = dynamic_cast<const PlacementRuleAssignment *>(rules.Find(*held.GetAt(j)));
            // Rules of types other than the three stay out of deletes.
            if (rule && IsCopiedRule(rule->GetRow().rozmtys))
                rc = deletes.Add(*held.GetAt(j));
        }
    }
    return rc;
}

} // namespace copy_doc_template_layouts

using namespace copy_doc_template_layouts;

namespace templatecopy {

// Copies one element layout with its category assignments. The names must be the target's
// component templates. A nonzero result can leave rows already added in the lists, so the caller
// must not save them after an error.
int32_t CopyElementLayout(CopyScope &scope, const rafKeyObj &key, int32_t n, const LBArray2 &names, ZTObjArr &inserts,
                          ZTObjArr &updates, ZTObjArr &deletes) {
    RasterMgr rasters(scope.context);
    const RasterElement *source = rasters.GetRasterElement(key, 0);
    if (!source)
        return VESKNGERR_RAF_NOTFOUND;
    // In the RasterMgr reads of this function the last argument is 0 for the source and 1 for the
    // target layout.
    int32_t rc = CopyLayoutRow(
        scope, source->GetData(), n, &rafData::rafkeyi, &rafData::rafvgbkeyi, &rafData::rafvnrs,
        [&] { return rasters.GetRasterElement(rafKeyObj(n), 1); }, scope.copyElementLayoutHierarchies,
        [&] { return HierarchyMgr(scope.context).FindObjectAssignmentOfType4(scope.source, key.rafkeyi, 0); }, inserts,
        updates);

    ZTObjArr components;
    if (rc == 0)
        rc = rasters.SelectComponentsOfElement(key, components, 0);
    for (int32_t i = 0; i < components.GetCount() && rc == 0; ++i)
        rc = CopyCategoryAssignment(scope, *static_cast<const rkpKeyObj *>(components.GetAt(i)), n, names, inserts);

    // A new layout has a negative n and no old assignments. The new ones carry placeholder keys,
    // so they cannot be confused with the old keys collected here.
    if (rc == 0 && n > 0)
        rc = DropCategoryAssignments(scope, n, deletes);
    return rc;
}

// Copies one page layout with its fields. The names here must be the target's element layouts; the
// type is the same as for component template names, so a mix-up compiles and would yield keys of
// the wrong class.
int32_t CopyPageLayout(CopyScope &scope, const rasKeyObj &key, int32_t n, const LBArray2 &names, ZTObjArr &inserts,
                       ZTObjArr &updates, ZTObjArr &deletes) {
    RasterMgr rasters(scope.context);
    const LRasterPage *source = rasters.GetRasterPage(key, 0);
    if (!source)
        return VESKNGERR_RAS_NOTFOUND;
    int32_t rc = CopyLayoutRow(
        scope, source->GetData(), n, &rasData::raskeyi, &rasData::rasvgbkeyi, &rasData::rasvnrs,
        [&] { return rasters.GetRasterPage(rasKeyObj(n), 1); }, scope.copyPageLayoutHierarchies,
        [&] { return HierarchyMgr(scope.context).FindObjectAssignmentOfType10(scope.source, key.raskeyi, 0); }, inserts,
        updates);

    ZTObjArr fields;
    if (rc == 0)
        rc = rasters.SelectFieldsOfPage(key, fields, 0, 1);
    for (int32_t i = 0; i < fields.GetCount() && rc == 0; ++i) {
        const auto &fieldKey = *static_cast<const rfpKeyObj *>(fields.GetAt(i));
        const LRasterPageField *field = rasters.GetRasterPageField(fieldKey, 0);
        if (!field) {
            rc = VESKNGERR_RKP_NOTFOUND;
            break;
        }
        rfpData copy = field->GetData();
        // Only the page part of the field's key changes, rfprfns is kept: field (30, 2) of source
        // page 30 becomes (80, 2) on target page 80.
        copy.rfpraskeyi = n;
        int32_t resolved = 0;
        if ((rc = ResolveElementLayout(scope, copy.rfprafkeyi, names, inserts, resolved)) != 0)
            break;
        if (resolved == 0) {
            // The key is built from key.raskeyi because the copy already carries n, and the report
            // should name the source's field.
            rc = templatecopy::ReportNotCopied(scope, rfpKeyObj(key.raskeyi, copy.rfprfns));
            continue;
        }
        copy.rfprafkeyi = resolved;
        rc = inserts.Add(copy);
    }

    // Old and new fields can share a key: with target page 80, (80, 2) may stand in both deletes
    // and inserts. Whoever writes the lists has to delete first.
    if (rc == 0 && n > 0) {
        ZTObjArr held;
        rc = rasters.SelectFieldsOfPage(rasKeyObj(n), held, 1, 1);
        // held ends with this block, so deletes gets copies of the keys.
        if (rc == 0)
            rc = deletes.AddCopies(held);
    }
    return rc;
}

} // namespace templatecopy

int32_t CopyDocTemplateMgrImpl::CopyElementLayout(const rafKeyObj &key, int32_t targetKey,
                                                  const LBArray2 &compTemplateNames, ZTObjArr &inserts,
                                                  ZTObjArr &updates, ZTObjArr &deletes) {
    // The scope is built anew for each call from the manager's current copy state, so PrepareCopy
    // and the source and target keys must be set beforehand.
    templatecopy::CopyScope scope = Scope();
    return templatecopy::CopyElementLayout(scope, key, targetKey, compTemplateNames, inserts, updates, deletes);
}

int32_t CopyDocTemplateMgrImpl::CopyPageLayout(const rasKeyObj &key, int32_t targetKey,
                                               const LBArray2 &elementLayoutNames, ZTObjArr &inserts, ZTObjArr &updates,
                                               ZTObjArr &deletes) {
    templatecopy::CopyScope scope = Scope();
    return templatecopy::CopyPageLayout(scope, key, targetKey, elementLayoutNames, inserts, updates, deletes);
}
