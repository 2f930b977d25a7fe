// Putting a document template of the demo database into the read-only or the editing caches the
// way its load leaves them, one business object per stored row, and reading keys and states back
// out; with the raster manager as far as raster components ask it, so that the category
// assignments of one template can be told from another's.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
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
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "datamodel/stlData.h"
#include "datamodel/tczData.h"
#include "datamodel/thiData.h"
#include "datamodel/thnData.h"
#include "datamodel/tvdData.h"
#include "datamodel/vgbData.h"
#include "db/SQLAccess.h"
#include "managers/impl/IRasterMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/DocTemplate.h"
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
#include "managers/search/LThumbnail.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/values/PlacementRuleAssignment.h"
#include "managers/values/RasterComponentRelation.h"
#include "managers/values/ValueObject.h"
#include "managers/sql/SqlIdioms.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace templatecaches {

// The caches of one kind of template object: read-only, editing.
struct CachePair {
    int32_t readOnly;
    int32_t editing;
    int32_t Of(int32_t set) const { return set ? editing : readOnly; }
};

constexpr CachePair kTemplates{4645, 4646}, kCompTemplates{4647, 4648}, kFolders{4649, 4650}, kBlobs{4654, 4655},
    kThumbnails{4656, 4657}, kHierarchies{4658, 4659}, kElementLayouts{4662, 4663}, kRasterComponents{4664, 4665},
    kPages{4666, 4667}, kPageFields{4668, 4669}, kHierarchyAssignments{4670, 4671}, kStyles{4672, 4673},
    kFormats{4674, 4675}, kPlhTemplates{4676, 4677}, kDefinitions{4678, 4679}, kAssignments{4713, 4714},
    kRules{4716, 4717}, kRelations{4718, 4719};
// Image usages have one cache for both sets.
constexpr CachePair kImageUsages{4701, 4701};

// The raster manager as far as raster components ask it: their element layout in the cache of
// their set.
class RasterLayouts : public domaindoubles::Double<IRasterMgr> {
public:
    using Double::Double;
    RasterElement *GetRasterElement(const rafKeyObj &key, int32_t editing) override {
        return dynamic_cast<RasterElement *>(ObjectMgr(context, kElementLayouts.Of(editing)).Find(key));
    }
};

// Rows of the demo database put into the caches as business objects.
class TemplateCaches {
public:
    TemplateCaches(ZTUnknown *model, SQLAccess *cursor) : m_model(model), m_cursor(cursor) {}

    // The stored rows of the condition, read past the row caches.
    template <class Row> std::vector<Row> Rows(const std::string &where) {
        ZTObjArr rows;
        EXPECT_EQ(SqlFetchAll(m_cursor, Row(), ZTString(("SELECT %A FROM %T WHERE " + where).c_str()), {}, rows), 0);
        std::vector<Row> out;
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            out.push_back(*static_cast<const Row *>(rows.GetAt(i)));
        return out;
    }

    // An object of each row in the cache of the set, under the row's key.
    template <class T, class Key, class Row> void Put(const CachePair &caches, int32_t set, const std::string &where) {
        ObjectMgr cache(m_model, caches.Of(set));
        for (const Row &row : Rows<Row>(where)) {
            Key key;
            ValueObjectKeyFromRow(key, row);
            ASSERT_EQ(cache.Add(key, Make<T>(row, set)), 0) << where;
        }
    }

    // Every row of the template as its load leaves them in the caches of the set.
    void Load(int32_t tpl, int32_t set) {
        const std::string t = std::to_string(tpl);
        const std::string comps = "(SELECT kypkeyi FROM kyp WHERE kypvgbkeyi = " + t + ")";
        const std::string layouts = "(SELECT rafkeyi FROM raf WHERE rafvgbkeyi = " + t + ")";
        const std::string assigned = "(SELECT rkpkeyi FROM rkp WHERE rkprafkeyi IN " + layouts + ")";
        const std::string nodes = "(SELECT hirkeyi FROM hir WHERE hirmaskeyi = " + t + " AND hirmtys = 2)";
        Put<DocTemplate, vgbKeyObj, vgbData>(kTemplates, set, "vgbkeyi = " + t);
        Put<LBlob, bloKeyObj, bloData>(kBlobs, set,
                                       "(bloobjkeyi = " + t +
                                           " AND blotyps = 0) OR (blotyps IN (1, 6, 9) AND "
                                           "bloobjkeyi IN " +
                                           comps + ") OR (blotyps = 8 AND bloobjkeyi IN " + assigned + ")");
        Put<LThumbnail, thnKeyObj, thnData>(kThumbnails, set,
                                            "(thntyps = 4 AND thnobjkeyi IN " + comps +
                                                ") OR (thntyps = 7 AND "
                                                "thnobjkeyi IN " +
                                                assigned + ")");
        Put<CompTemplateTree, thiKeyObj, thiData>(kFolders, set, "thivgbkeyi = " + t);
        Put<PlhFormat, plfKeyObj, plfData>(
            kFormats, set, "(plfmtys = 1 AND plfmaskeyi = " + t + ") OR (plfmtys = 3 AND plfmaskeyi IN " + comps + ")");
        Put<CompTemplate, kypKeyObj, kypData>(kCompTemplates, set, "kypvgbkeyi = " + t);
        Put<ComponentAssignment, tczKeyObj, tczData>(kAssignments, set, "tcztyps = 320 AND tczcobkeyi IN " + comps);
        Put<HierarchyTree, hirKeyObj, hirData>(kHierarchies, set, "hirmaskeyi = " + t + " AND hirmtys = 2");
        Put<HierarchyAssignment, ohzKeyObj, ohzData>(kHierarchyAssignments, set, "ohzhirkeyi IN " + nodes);
        Put<RasterElement, rafKeyObj, rafData>(kElementLayouts, set, "rafvgbkeyi = " + t);
        Put<RasterComponent, rkpKeyObj, rkpData>(kRasterComponents, set, "rkprafkeyi IN " + layouts);
        Put<PlacementRuleAssignment, rozKeyObj, rozData>(kRules, set, "rozmaskeyi IN " + assigned);
        Put<RasterComponentRelation, rkrKeyObj, rkrData>(kRelations, set, "rkrrkpkeyi IN " + assigned);
        Put<LStyle, stlKeyObj, stlData>(kStyles, set, "stlvgbkeyi = " + t);
        Put<LRasterPage, rasKeyObj, rasData>(kPages, set, "rasvgbkeyi = " + t);
        Put<LRasterPageField, rfpKeyObj, rfpData>(
            kPageFields, set, "rfpraskeyi IN (SELECT raskeyi FROM ras WHERE rasvgbkeyi = " + t + ")");
        Put<PlhTemplate, pvgKeyObj, pvgData>(kPlhTemplates, set, "pvgvgbkeyi = " + t);
        Put<DocTemplateDefinition, tvdKeyObj, tvdData>(kDefinitions, set, "tvdvgbkeyi = " + t);
    }

    ZTObject *Find(int32_t cacheId, const ZTObject &key) { return ObjectMgr(m_model, cacheId).Find(key); }

private:
    template <class T, class Row> T *Make(const Row &row, int32_t set) {
        if constexpr (std::is_same_v<T, LThumbnail>)
            return new T(m_model, row, row.thntyps);
        else
            return new T(m_model, row, set);
    }

    ZTUnknown *m_model;
    SQLAccess *m_cursor;
};

// A stored object's change state: the tracked objects keep it as State(), the value objects as
// GetState(), the raster relations behind SetState.
template <class T> void SetStateOf(ZTObject *object, int32_t state) {
    auto *typed = dynamic_cast<T *>(object);
    ASSERT_NE(typed, nullptr);
    if constexpr (requires { typed->State(); })
        typed->State().SetState(state);
    else if constexpr (requires { typed->SetState(state); })
        typed->SetState(state);
    else
        typed->GetState().SetState(state);
}

} // namespace templatecaches
