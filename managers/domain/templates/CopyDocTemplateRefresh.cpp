// The editing caches after a template copy was committed: the objects the copy deleted leave
// them, cached objects take the rows the copy overwrote, and the new rows become objects. Only
// the editing caches are touched; the read-only ones belong to the open documents.
#include "managers/domain/templates/CopyDocTemplateMgrImpl.h"
#include "managers/domain/templates/CopyDocTemplateRows.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "datamodel/hirData.h"
#include "datamodel/kypData.h"
#include "datamodel/ohzData.h"
#include "datamodel/plfData.h"
#include "datamodel/pvgData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rozData.h"
#include "datamodel/stlData.h"
#include "datamodel/tbfData.h"
#include "datamodel/thiData.h"
#include "datamodel/thnData.h"
#include "datamodel/tvdData.h"
#include "datamodel/vgbData.h"
#include "managers/impl/ITableFormatMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/objects/DocTemplateDefinition.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LImageUse.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/objects/LStyle.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/PlhFormat.h"
#include "managers/objects/PlhTemplate.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/values/PlacementRuleAssignment.h"

#include <memory>

namespace copy_doc_template_refresh {

// The editing caches of the copied kinds.
constexpr int32_t kBlobs = 4655;
constexpr int32_t kImageUses = 4701;
constexpr int32_t kStyles = 4673;
constexpr int32_t kThumbnails = 4657;

constexpr int32_t kUnchanged = 1;

struct KeyDeleter {
    void operator()(ZTDataSet2 *key) const { delete key; }
};

// The object cached under the row's key, or null.
ZTObject *CachedOf(ZTUnknown *context, int32_t store, const ZTDataSet2 &row) {
    std::unique_ptr<ZTDataSet2, KeyDeleter> key(row.NewKeyObj());
    return key ? ObjectMgr(context, store).Find(*key) : nullptr;
}

// A cached object of the row's key takes the row as saved and is unchanged again; one that is
// not cached stays so. False when the row is of another kind.
template <class Object, class Row> bool TakeUpdate(ZTUnknown *context, int32_t store, const ZTObject &object) {
    const auto *row = dynamic_cast<const Row *>(&object);
    if (!row)
        return false;
    if (auto *cached = dynamic_cast<Object *>(CachedOf(context, store, *row))) {
        cached->SetData(*row);
        cached->State().Change(kUnchanged);
    }
    return true;
}

// A new object of the row joins the cache as stored; when the cache keeps an object under the
// key already, that one stays and the new one is dropped.
template <class Row, class Make>
bool TakeInsert(ZTUnknown *context, int32_t store, const ZTObject &object, Make make, int32_t &rc) {
    const auto *row = dynamic_cast<const Row *>(&object);
    if (!row)
        return false;
    auto *made = make(*row);
    if (!made) {
        rc = ZTErr::ALLOCERR;
        return true;
    }
    if (ObjectMgr(context, store).Add(made->GetKey(), made) != 0)
        delete made;
    return true;
}

template <class Key> bool Removes(ZTUnknown *context, int32_t store, const ZTObject &key) {
    if (!dynamic_cast<const Key *>(&key))
        return false;
    ObjectMgr(context, store).Remove(key);
    return true;
}

void RemoveDeleted(ZTUnknown *context, const ZTObject &key) {
    Removes<bloKeyObj>(context, kBlobs, key) || Removes<bvwKeyObj>(context, kImageUses, key) ||
        Removes<kypKeyObj>(context, CompTemplate::kEditingCache, key) ||
        Removes<plfKeyObj>(context, PlhFormat::kEditingCache, key) ||
        Removes<rfpKeyObj>(context, LRasterPageField::kEditingStore, key) ||
        Removes<rkpKeyObj>(context, RasterComponent::kEditingStore, key) ||
        Removes<rozKeyObj>(context, PlacementRuleAssignment::kEditingStore, key) ||
        Removes<thnKeyObj>(context, kThumbnails, key);
}

// A format copied onto one of the target's keeps the target format's name and takes the row's
// format data and variant scope into the table-format cache.
int32_t TakeFormat(ITableFormatMgr &formats, int32_t target, const tbfData &row) {
    const tbfKeyObj key(row.tbfkeyi, row.tbfkvtkeyi);
    ZTWString name;
    int32_t rc = formats.GetFormatName(vgbKeyObj(target), key, name);
    ZTBinary data(row.tbftbfb);
    if (rc == 0)
        rc = formats.UpdateFormat(key, name, data, row.tbfkvtkeyi == 0 ? 1 : 0);
    return rc;
}

int32_t TakeUpdated(ZTUnknown *context, int32_t target, ITableFormatMgr *formats, const ZTObject &row) {
    if (const auto *thumbnail = dynamic_cast<const thnData *>(&row)) {
        // A cached thumbnail holds its picture, not the row: it is read again when asked for.
        ObjectMgr(context, kThumbnails)
            .Remove(thnKeyObj(thumbnail->thnobjkeyi, thumbnail->thntyps, thumbnail->thnkavkeyi));
        return 0;
    }
    if (const auto *format = dynamic_cast<const tbfData *>(&row))
        return formats ? TakeFormat(*formats, target, *format) : 0;
    TakeUpdate<LStyle, stlData>(context, kStyles, row) ||
        TakeUpdate<DocTemplateDefinition, tvdData>(context, DocTemplateDefinition::kEditingCache, row) ||
        TakeUpdate<LRasterPage, rasData>(context, LRasterPage::kEditingStore, row) ||
        TakeUpdate<LBlob, bloData>(context, kBlobs, row) ||
        TakeUpdate<CompTemplate, kypData>(context, CompTemplate::kEditingCache, row) ||
        TakeUpdate<PlhTemplate, pvgData>(context, PlhTemplate::kEditingCache, row) ||
        TakeUpdate<RasterElement, rafData>(context, RasterElement::kEditingStore, row);
    return 0;
}

int32_t TakeInserted(ZTUnknown *c, const ZTObject &row) {
    int32_t rc = 0;
    // Every kind is made for the editing set (1).
    TakeInsert<thiData>(
        c, CompTemplateTree::kEditingStore, row, [c](const thiData &r) { return new CompTemplateTree(c, r, 1); }, rc) ||
        TakeInsert<tvdData>(
            c, DocTemplateDefinition::kEditingCache, row,
            [c](const tvdData &r) { return new DocTemplateDefinition(c, r, 1); }, rc) ||
        TakeInsert<stlData>(
            c, kStyles, row, [c](const stlData &r) { return new LStyle(c, r, 1); }, rc) ||
        TakeInsert<bloData>(
            c, kBlobs, row, [c](const bloData &r) { return new LBlob(c, r, 1); }, rc) ||
        TakeInsert<bvwData>(
            c, kImageUses, row, [c](const bvwData &r) { return new LImageUse(c, r); }, rc) ||
        TakeInsert<hirData>(
            c, HierarchyTree::kEditingNodeStore, row, [c](const hirData &r) { return new HierarchyTree(c, r, 1); },
            rc) ||
        TakeInsert<kypData>(
            c, CompTemplate::kEditingCache, row, [c](const kypData &r) { return new CompTemplate(c, r, 1); }, rc) ||
        TakeInsert<ohzData>(
            c, HierarchyAssignment::kEditingStore, row,
            [c](const ohzData &r) { return new HierarchyAssignment(c, r, 1); }, rc) ||
        TakeInsert<plfData>(
            c, PlhFormat::kEditingCache, row, [c](const plfData &r) { return new PlhFormat(c, r, 1); }, rc) ||
        TakeInsert<pvgData>(
            c, PlhTemplate::kEditingCache, row, [c](const pvgData &r) { return new PlhTemplate(c, r, 1); }, rc) ||
        TakeInsert<rafData>(
            c, RasterElement::kEditingStore, row, [c](const rafData &r) { return new RasterElement(c, r, 1); }, rc) ||
        TakeInsert<rasData>(
            c, LRasterPage::kEditingStore, row, [c](const rasData &r) { return new LRasterPage(c, r, 1); }, rc) ||
        TakeInsert<rfpData>(
            c, LRasterPageField::kEditingStore, row, [c](const rfpData &r) { return new LRasterPageField(c, r, 1); },
            rc) ||
        TakeInsert<rkpData>(
            c, RasterComponent::kEditingStore, row, [c](const rkpData &r) { return new RasterComponent(c, r, 1); },
            rc) ||
        TakeInsert<rozData>(
            c, PlacementRuleAssignment::kEditingStore, row,
            [c](const rozData &r) { return new PlacementRuleAssignment(c, r, 1); }, rc);
    return rc;
}

} // namespace copy_doc_template_refresh

using namespace copy_doc_template_refresh;

namespace templatecopy {

int32_t RefreshCaches(ZTUnknown *context, int32_t target, ITableFormatMgr *formats, const ZTObjArr &inserts,
                      const ZTObjArr &updates, const ZTObjArr &deletes) {
    for (int32_t i = 0; i < deletes.GetCount(); ++i)
        RemoveDeleted(context, *deletes.GetAt(i));

    // The target's formats are held while the copy's rows are looked at, so that the cache of
    // an open target is the one refreshed.
    if (formats) {
        if (const int32_t rc = formats->OpenTemplate(vgbKeyObj(target)))
            return rc;
    }
    int32_t rc = 0;
    for (int32_t i = 0; i < updates.GetCount() && rc == 0; ++i)
        rc = TakeUpdated(context, target, formats, *updates.GetAt(i));

    for (int32_t i = 0; i < inserts.GetCount() && rc == 0; ++i)
        rc = TakeInserted(context, *inserts.GetAt(i));

    if (formats)
        ZTDiscard(formats->CloseTemplate(vgbKeyObj(target)), "clean-up: the refresh's own result stands");
    return rc;
}

} // namespace templatecopy

int32_t CopyDocTemplateMgrImpl::RefreshCaches(ZTObjArr &inserts, ZTObjArr &updates, ZTObjArr &deletes) {
    return templatecopy::RefreshCaches(Registry(), m_targetKey.vgbkeyi, m_tableFormats, inserts, updates, deletes);
}
