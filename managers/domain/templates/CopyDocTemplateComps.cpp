// A component template copied between document templates: its rows of every variant type with
// their thumbnails, blobs, image usages and placeholder formats. A variant-independent source
// may be spread over the target's variant types; copied onto an existing target template, the
// rows it overwrites are updated and what the copy replaces is deleted.
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "managers/domain/templates/CopyDocTemplateMgrImpl.h"
#include "managers/domain/templates/CopyDocTemplateRows.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/plfData.h"
#include "datamodel/thnData.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientThnMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/proxies/PlhFormatMgr.h"

#include <algorithm>
#include <vector>

namespace copy_doc_template_comps {

using templatecopy::CopyScope;

constexpr int16_t kThumbnail = 4;
constexpr int16_t kContentBlob = 1;
constexpr int16_t kSecondBlobs[] = {6, 9};
constexpr int16_t kCompTemplateUsage = 1;

// The rows of one selected template and where they go.
struct Copy {
    CopyScope &scope;
    int32_t source; // kypkeyi
    int32_t n;      // the target's kypkeyi, negative for a new template
    ZTObjArr &inserts;
    ZTObjArr &updates;
    ZTObjArr &deletes;

    bool IsNew() const { return n < 0; }
};

// A key that replaced rows leave once, however many variant types ask for it.
int32_t DeleteOnce(ZTObjArr &deletes, const ZTObject &key) {
    ZTDataSetKeyComparator keys;
    return deletes.FindWith(key, &keys) >= 0 ? 0 : deletes.Add(key);
}

std::vector<int32_t> KeysOf(const ZTObjArr *variantTypes) {
    std::vector<int32_t> out;
    for (int32_t i = 0; variantTypes && i < variantTypes->GetCount(); ++i)
        out.push_back(static_cast<const kvtKeyObj *>(variantTypes->GetAt(i))->kvtkeyi);
    return out;
}

// The source row of a key among the loaded thumbnails or blobs, or null.
template <class Row> const Row *FindLoaded(const ZTObjArr &rows, const ZTDataSet2 &key) {
    ZTDataSetKeyComparator keys;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (keys.Compare(rows.GetAt(i), &key) == 0)
            return dynamic_cast<const Row *>(rows.GetAt(i));
    return nullptr;
}

CompTemplate *Target(const Copy &copy, int32_t variantType, int32_t edit) {
    return ClientCompTemplateMgr(copy.scope.context).GetCompTemplate(kypKeyObj(copy.n, variantType), edit, 0);
}

// The target variant types a source row of variant type w is written for.
std::vector<int32_t> ChosenTypes(const Copy &copy, int32_t w) {
    if (w != 0)
        return {w};
    if (copy.scope.spreadOverVariantTypes)
        return KeysOf(copy.scope.targetVariantTypes);
    if (copy.IsNew() || Target(copy, 0, 1))
        return {0};
    return {copy.scope.targetVariantType};
}

// Where the source's folder lands: the root without the folder copy.
int32_t FolderOf(const Copy &copy, int32_t folder, int32_t &landed) {
    landed = 0;
    if (!copy.scope.copyFolders)
        return 0;
    ZTKeyValueMap *map = nullptr;
    if (const int32_t rc = copy.scope.keyMap ? copy.scope.keyMap(templatecopy::kThiKeys, map) : 0)
        return rc;
    if (!map || !map->Lookup(folder, landed))
        landed = -folder;
    return 0;
}

int32_t CopyTemplateRows(const Copy &copy, const CompTemplate &source, int32_t w, const std::vector<int32_t> &types) {
    const bool spreading = w == 0 && copy.scope.spreadOverVariantTypes;
    int32_t rc = 0;
    for (int32_t t : types) {
        kypData row = source.GetData();
        row.kypkeyi = copy.n;
        row.kypkvtkeyi = t;
        row.kypvgbkeyi = copy.scope.target;
        if (copy.IsNew()) {
            row.kypvnrs = 0;
            if ((rc = FolderOf(copy, source.GetData().kypthikeyi, row.kypthikeyi)) == 0)
                rc = copy.inserts.Add(row);
        } else {
            const CompTemplate *held = Target(copy, t, 1);
            if (!held && spreading && t != 0)
                held = Target(copy, t, 0);
            row.kypthikeyi = held ? held->GetData().kypthikeyi : 0;
            row.kypvnrs = held ? held->GetData().kypvnrs : 0;
            if (!spreading) {
                rc = copy.updates.Add(row);
            } else {
                // The variant rows take the place of the target's variant-independent row.
                rc = held && held->GetData().kypkvtkeyi != 0 ? copy.updates.Add(row) : copy.inserts.Add(row);
                if (rc == 0)
                    rc = DeleteOnce(copy.deletes, kypKeyObj(copy.n, 0));
            }
        }
        if (rc != 0)
            break;
    }
    return rc;
}

// A thumbnail or a content blob per chosen variant type; replaced is the target's
// variant-independent key that spreading deletes.
template <class Row>
int32_t CopyPerType(const Copy &copy, const Row &source, int32_t w, const std::vector<int32_t> &types,
                    int32_t Row::*object, int32_t Row::*variant, const ZTObject &replaced) {
    const bool spreading = w == 0 && copy.scope.spreadOverVariantTypes;
    int32_t rc = 0;
    for (int32_t t : types) {
        Row row = source;
        row.*object = copy.n;
        row.*variant = t;
        if (copy.IsNew() || !spreading) {
            rc = copy.IsNew() ? copy.inserts.Add(row) : copy.updates.Add(row);
        } else {
            rc = Target(copy, t, 1) ? copy.updates.Add(row) : copy.inserts.Add(row);
            if (rc == 0)
                rc = DeleteOnce(copy.deletes, replaced);
        }
        if (rc != 0)
            break;
    }
    return rc;
}

// The second contents (types 6 and 9): an existing target is updated where it holds the blob.
int32_t CopySecondBlob(const Copy &copy, const bloData &source, int32_t w, const std::vector<int32_t> &types) {
    ClientBlobMgr blobs(copy.scope.context);
    int32_t rc = 0;
    for (int32_t t : types) {
        bloData row = source;
        row.bloobjkeyi = copy.n;
        row.blokavkeyi = t;
        if (copy.IsNew())
            rc = copy.inserts.Add(row);
        else
            rc = blobs.GetBlobObject(bloKeyObj(copy.n, source.blotyps, t), 1) ? copy.updates.Add(row)
                                                                              : copy.inserts.Add(row);
        // A new template has no variant-independent blob to make way.
        if (rc == 0 && !copy.IsNew() && w == 0 && copy.scope.spreadOverVariantTypes)
            rc = DeleteOnce(copy.deletes, bloKeyObj(copy.n, source.blotyps, 0));
        if (rc != 0)
            break;
    }
    return rc;
}

int32_t CopyImageUsages(const Copy &copy, CompTemplate &source, const std::vector<int32_t> &types) {
    ZTKeyArr images;
    int32_t rc = source.GetImageKeys(images);
    for (int32_t t : types)
        for (int32_t i = 0; i < images.GetCount() && rc == 0; ++i) {
            bvwData row;
            row.bvwobjkeyi = copy.n;
            row.bvwtyps = kCompTemplateUsage;
            row.bvwkavkeyi = t;
            row.bvwbldkeyi = images.GetAt(i);
            rc = copy.inserts.Add(row);
        }
    return rc;
}

int32_t CopyPlhFormats(const Copy &copy, const kypKeyObj &source) {
    ZTObjArr rows;
    int32_t rc = PlhFormatMgr(copy.scope.context).GetPlhFormatRowsOfComponentTemplate(source, 0, rows);
    for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i) {
        plfData row = *static_cast<const plfData *>(rows.GetAt(i));
        row.plfmaskeyi = copy.n;
        rc = copy.inserts.Add(row);
    }
    return rc;
}

// What an existing target template keeps of its own and the copy brings anew: its image usages
// and placeholder formats. Spreading deletes the target's variant-independent row, so its usages
// and formats go as well: left behind, they would point at a template that is gone and block the
// copy's formats of the same keys.
int32_t DropReplaced(const Copy &copy, int32_t w, std::vector<int32_t> types) {
    if (w == 0 && copy.scope.spreadOverVariantTypes && std::find(types.begin(), types.end(), 0) == types.end())
        types.push_back(0);
    int32_t rc = 0;
    for (int32_t t : types) {
        CompTemplate *held = Target(copy, t, 1);
        if (!held)
            continue;
        ZTKeyArr images;
        rc = held->GetImageKeys(images);
        // The usages are keyed by the target row's own variant type, the one the copy writes.
        for (int32_t i = 0; i < images.GetCount() && rc == 0; ++i)
            rc = DeleteOnce(copy.deletes, bvwKeyObj(copy.n, kCompTemplateUsage, t, images.GetAt(i)));
        ZTObjArr formats;
        if (rc == 0)
            rc = PlhFormatMgr(copy.scope.context).GetPlhFormatRowsOfComponentTemplate(held->GetKey(), 1, formats);
        for (int32_t i = 0; i < formats.GetCount() && rc == 0; ++i) {
            const auto &format = *static_cast<const plfData *>(formats.GetAt(i));
            rc = DeleteOnce(copy.deletes,
                            plfKeyObj(format.plfmtys, format.plfmaskeyi, format.plftyps, format.plfftykeyi));
        }
        if (rc != 0)
            break;
    }
    return rc;
}

} // namespace copy_doc_template_comps

using namespace copy_doc_template_comps;

namespace templatecopy {

int32_t CopyComponentTemplate(CopyScope &scope, const kypKeyObj &key, int32_t n, ZTObjArr &inserts, ZTObjArr &updates,
                              ZTObjArr &deletes) {
    const Copy copy{scope, key.kypkeyi, n, inserts, updates, deletes};
    const std::vector<int32_t> sourceTypes =
        key.kypkvtkeyi != 0 ? KeysOf(scope.sourceVariantTypes) : std::vector<int32_t>{0};

    ZTKeyArr objects;
    ZTKeyArr variants;
    int32_t rc = objects.Add(key.kypkeyi);
    for (size_t i = 0; i < sourceTypes.size() && rc == 0; ++i)
        rc = variants.Add(sourceTypes[i]);
    ZTObjArr thumbnails;
    ZTObjArr contents;
    ZTObjArr secondBlobs[2];
    if (rc == 0)
        rc = ClientThnMgr(scope.context)
                 .LoadByTypeObjsKavs(copy_doc_template_comps::kThumbnail, objects, variants, thumbnails);
    ClientBloMgr blobRows(scope.context);
    if (rc == 0)
        rc = blobRows.LoadByObjectsAndVariants(kContentBlob, objects, variants, contents);
    for (int32_t b = 0; b < 2 && rc == 0; ++b)
        rc = blobRows.LoadByObjectsAndVariants(kSecondBlobs[b], objects, variants, secondBlobs[b]);

    ClientCompTemplateMgr templates(scope.context);
    bool formatsCopied = false;
    for (size_t i = 0; i < sourceTypes.size() && rc == 0; ++i) {
        const int32_t w = sourceTypes[i];
        CompTemplate *source = templates.GetCompTemplate(kypKeyObj(key.kypkeyi, w), 0, 0);
        if (!source)
            continue;
        const std::vector<int32_t> types = ChosenTypes(copy, w);
        rc = CopyTemplateRows(copy, *source, w, types);
        if (rc == 0)
            if (const auto *thumbnail =
                    FindLoaded<thnData>(thumbnails, thnKeyObj(key.kypkeyi, copy_doc_template_comps::kThumbnail, w)))
                rc = CopyPerType(copy, *thumbnail, w, types, &thnData::thnobjkeyi, &thnData::thnkavkeyi,
                                 thnKeyObj(n, copy_doc_template_comps::kThumbnail, 0));
        if (rc == 0)
            if (const auto *content = FindLoaded<bloData>(contents, bloKeyObj(key.kypkeyi, kContentBlob, w)))
                rc = CopyPerType(copy, *content, w, types, &bloData::bloobjkeyi, &bloData::blokavkeyi,
                                 bloKeyObj(n, kContentBlob, 0));
        for (int32_t b = 0; b < 2 && rc == 0; ++b)
            if (const auto *blob = FindLoaded<bloData>(secondBlobs[b], bloKeyObj(key.kypkeyi, kSecondBlobs[b], w)))
                rc = CopySecondBlob(copy, *blob, w, types);
        if (rc == 0)
            rc = CopyImageUsages(copy, *source, types);
        // The formats belong to the template key, not to a variant type: they come once.
        if (rc == 0 && !formatsCopied) {
            formatsCopied = true;
            rc = CopyPlhFormats(copy, source->GetKey());
        }
        if (rc == 0 && n > 0)
            rc = DropReplaced(copy, w, types);
    }
    return rc;
}

} // namespace templatecopy

int32_t CopyDocTemplateMgrImpl::CopyComponentTemplate(const kypKeyObj &key, int32_t targetKey, ZTObjArr &inserts,
                                                      ZTObjArr &updates, ZTObjArr &deletes) {
    templatecopy::CopyScope scope = Scope();
    return templatecopy::CopyComponentTemplate(scope, key, targetKey, inserts, updates, deletes);
}
