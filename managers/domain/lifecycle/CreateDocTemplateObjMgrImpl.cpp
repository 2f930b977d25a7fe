#include "managers/domain/lifecycle/CreateDocTemplateObjMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/bloData.h"
#include "datamodel/cltData.h"
#include "datamodel/hirData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/ohzData.h"
#include "datamodel/plfData.h"
#include "datamodel/pvgData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "datamodel/stlData.h"
#include "datamodel/tczData.h"
#include "datamodel/thiData.h"
#include "datamodel/tvdData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/common/DocTemplateCaches.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/DocTemplateDefinition.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/LStyle.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/PlhFormat.h"
#include "managers/objects/PlhTemplate.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/values/PlacementRuleAssignment.h"
#include "managers/values/RasterComponentRelation.h"

namespace create_doc_template_obj_mgr_impl {

using namespace doctemplatecaches;

// The blob types that belong to a template graph: the template's own (0) and the category
// assignments' (8).
bool IsGraphBlob(int16_t type) {
    return type == 0 || type == 8;
}

struct Run {
    ZTUnknown *context;
    int32_t edit;

    // Makes the row's object and hands it to its cache under key; references uses counted on
    // it once it is held. false when the row is of another kind.
    template <class Object, class Row, class Key>
    bool Make(const ZTObject *row, const doctemplatecaches::CachePair &caches, int32_t references, Key key,
              int32_t &rc) const {
        const auto *data = dynamic_cast<const Row *>(row);
        if (!data)
            return false;
        rc = AddToStore(context, caches.Of(edit), key(*data), new Object(context, *data, edit), references);
        return true;
    }

    int32_t CreateTemplate(const vgbData &row) const {
        // A failing lookup leaves the template without default variant type; it is not an error.
        ZTObjArr variantTypes;
        ClientCatalogTypeMgr catalogTypes(context);
        if (row.vgbcltkeyi != 0)
            catalogTypes.GetVariantTypeKeysOfCluster(cltKeyObj(row.vgbcltkeyi), variantTypes);
        else
            catalogTypes.GetVariantTypeKeys(ktyKeyObj(row.vgbktykeyi), variantTypes);
        auto *made = new DocTemplate(context, row, edit);
        if (const int32_t rc =
                AddToStore(context, doctemplatecaches::kTemplates.Of(edit), vgbKeyObj(row.vgbkeyi), made, 1))
            return rc;
        if (const auto *first =
                variantTypes.GetCount() > 0 ? dynamic_cast<const kvtKeyObj *>(variantTypes.GetAt(0)) : nullptr)
            made->SetVariantType(*first);
        return 0;
    }

    int32_t CreateOther(const ZTObject *row) const {
        int32_t rc = 0;
        if (const auto *blob = dynamic_cast<const bloData *>(row); blob && !IsGraphBlob(blob->blotyps))
            return 0;
        if (const auto *assignment = dynamic_cast<const ohzData *>(row)) {
            // An assignment whose hierarchy is not held has nothing to hang on.
            const hirKeyObj tree(assignment->ohzhirkeyi, assignment->ohzvarkeyi);
            if (!ObjectMgr(context, doctemplatecaches::kHierarchies.Of(edit)).Find(tree))
                return 0;
        }
        ZTDiscard(
            Make<LBlob, bloData>(
                row, doctemplatecaches::kBlobs, 1,
                [](const bloData &r) { return bloKeyObj(r.bloobjkeyi, r.blotyps, r.blokavkeyi); }, rc) ||
                Make<HierarchyTree, hirData>(
                    row, doctemplatecaches::kHierarchies, 0,
                    [](const hirData &r) { return hirKeyObj(r.hirkeyi, r.hirvarkeyi); }, rc) ||
                Make<CompTemplate, kypData>(
                    row, doctemplatecaches::kCompTemplates, 0,
                    [](const kypData &r) { return kypKeyObj(r.kypkeyi, r.kypkvtkeyi); }, rc) ||
                Make<HierarchyAssignment, ohzData>(
                    row, doctemplatecaches::kHierarchyAssignments, 0,
                    [](const ohzData &r) { return ohzKeyObj(r.ohzhirkeyi, r.ohzvarkeyi, r.ohzobjkeyi, r.ohztyps); },
                    rc) ||
                Make<PlhFormat, plfData>(
                    row, doctemplatecaches::kPlhFormats, 0,
                    [](const plfData &r) { return plfKeyObj(r.plfmtys, r.plfmaskeyi, r.plftyps, r.plfftykeyi); }, rc) ||
                Make<PlhTemplate, pvgData>(
                    row, doctemplatecaches::kPlhTemplates, 0,
                    [](const pvgData &r) { return pvgKeyObj(r.pvgvgbkeyi, r.pvgkvtkeyi, r.pvgfldc); }, rc) ||
                Make<RasterElement, rafData>(
                    row, doctemplatecaches::kRasterElements, 0, [](const rafData &r) { return rafKeyObj(r.rafkeyi); },
                    rc) ||
                Make<LRasterPage, rasData>(
                    row, kRasterPages, 0, [](const rasData &r) { return rasKeyObj(r.raskeyi); }, rc) ||
                Make<LRasterPageField, rfpData>(
                    row, kRasterPageFields, 0, [](const rfpData &r) { return rfpKeyObj(r.rfpraskeyi, r.rfprfns); },
                    rc) ||
                Make<RasterComponent, rkpData>(
                    row, doctemplatecaches::kRasterComponents, 0, [](const rkpData &r) { return rkpKeyObj(r.rkpkeyi); },
                    rc) ||
                Make<RasterComponentRelation, rkrData>(
                    row, doctemplatecaches::kRelations, 0,
                    [](const rkrData &r) { return rkrKeyObj(r.rkrrkpkeyi, r.rkrtyps); }, rc) ||
                Make<PlacementRuleAssignment, rozData>(
                    row, doctemplatecaches::kRuleAssignments, 0,
                    [](const rozData &r) {
                        return rozKeyObj(r.rozmaskeyi, r.rozmtys, r.rozprukeyi, r.rozobjkeyi, r.rozvarkeyi);
                    },
                    rc) ||
                Make<LStyle, stlData>(
                    row, doctemplatecaches::kStyles, 0,
                    [](const stlData &r) { return stlKeyObj(r.stlkeyi, r.stlkvtkeyi); }, rc) ||
                Make<ComponentAssignment, tczData>(
                    row, doctemplatecaches::kCompAssignments, 0,
                    [](const tczData &r) { return tczKeyObj(r.tczcobkeyi, r.tcztyps, r.tczvarkeyi, r.tcztobkeyi); },
                    rc) ||
                Make<CompTemplateTree, thiData>(
                    row, doctemplatecaches::kFolders, 0, [](const thiData &r) { return thiKeyObj(r.thikeyi); }, rc) ||
                Make<DocTemplateDefinition, tvdData>(
                    row, doctemplatecaches::kDefinitions, 0,
                    [](const tvdData &r) { return tvdKeyObj(r.tvdvgbkeyi, r.tvdkvtkeyi); }, rc),
            "whether a kind matched; rc holds the result");
        return rc;
    }
};

} // namespace create_doc_template_obj_mgr_impl

using namespace create_doc_template_obj_mgr_impl;

int32_t CreateDocTemplateObjMgrImpl::CreateObjects(const ZTObjArr &rows, int32_t option) {
    const create_doc_template_obj_mgr_impl::Run run{Registry(), option != 0 ? 1 : 0};
    int32_t rc = 0;
    // The templates first: what follows belongs to them.
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const vgbData *>(rows.GetAt(i)))
            rc = run.CreateTemplate(*row);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        if (!dynamic_cast<const vgbData *>(rows.GetAt(i)))
            rc = run.CreateOther(rows.GetAt(i));
    return rc;
}
