// The last release of a document template takes every kind of object of its graph out of the
// caches of its set: component templates with their assignments, blobs, thumbnail, placeholder
// formats and image usages, folders, category assignments with their placement rules, relations,
// blob and thumbnail, element layouts, hierarchies with their assignments, styles, page layouts
// with their fields, placeholder templates and definitions. Objects someone else still holds and
// objects of other templates stay.
#include "datamodel/bvwData.h"
#include "datamodel/hirData.h"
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
#include "datamodel/thnData.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/objects/LImageUse.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/LStyle.h"
#include "managers/objects/PlhFormat.h"
#include "managers/objects/PlhTemplate.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/search/LThumbnail.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/values/PlacementRuleAssignment.h"
#include "managers/values/RasterComponentRelation.h"
#include "tests/managers/domain/DocTemplateLoadSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace doc_template_release_test {

using demosession::W;
using namespace templateloading;

constexpr int32_t kGroup = 10000032, kStyle = 10000040, kSharedStyle = 10000041, kOtherStyle = 10000042;
constexpr int32_t kHierarchy = 10000050, kElementLayout = 10000060, kCategory = 10000070, kRule = 10000080;
constexpr int32_t kPage = 10000090;

// One cached object: its cache pair and key.
struct Held {
    const char *what;
    int32_t caches[2];
    std::shared_ptr<ZTObject> key;
};

class DocTemplateReleaseTest : public LoadingSession {
protected:
    // Builds the object of the row in the cache of the set and remembers where it is.
    template <class Object, class Row, class Key, class... Extra>
    Object *Put(const char *what, const int32_t (&caches)[2], const Key &key, const Row &row, int32_t edit,
                std::vector<Held> &held, Extra... extra) {
        auto *made = new Object(model, row, extra...);
        if (ObjectMgr(model, caches[edit]).Add(key, made) != 0) {
            ADD_FAILURE() << what;
            delete made;
            return nullptr;
        }
        held.push_back({what, {caches[0], caches[1]}, std::make_shared<Key>(key)});
        return made;
    }

    // The graph of the flyer beyond what loading brings, in the caches of the set.
    void PutGraph(int32_t edit, std::vector<Held> &graph, std::vector<Held> &staying) {
        kypData group;
        group.kypkeyi = kGroup;
        group.kypvgbkeyi = kFlyer;
        group.kyptyps = 4;
        group.kypbezc = W("Group");
        Put<CompTemplate>("group template", kCompTemplates, kypKeyObj(kGroup, 0), group, edit, graph, edit);
        tczData assignment;
        assignment.tczcobkeyi = kGroup;
        assignment.tcztyps = 320;
        assignment.tcztobkeyi = kHeadline;
        Put<ComponentAssignment>("group assignment", {4713, 4714}, tczKeyObj(kGroup, 320, 0, kHeadline), assignment,
                                 edit, graph, edit);
        for (int16_t type : {1, 6}) {
            bloData blob;
            blob.bloobjkeyi = kGroup;
            blob.blotyps = type;
            Put<LBlob>("group blob", kBlobs, bloKeyObj(kGroup, type, 0), blob, edit, graph, edit);
        }
        thnData thumbnail;
        thumbnail.thnobjkeyi = kGroup;
        thumbnail.thntyps = 4;
        Put<LThumbnail>("group thumbnail", {4656, 4657}, thnKeyObj(kGroup, 4, 0), thumbnail, edit, graph, 0);
        plfData groupFormat;
        groupFormat.plfmtys = 3;
        groupFormat.plfmaskeyi = kGroup;
        groupFormat.plftyps = 1;
        Put<PlhFormat>("group placeholder format", {4674, 4675}, plfKeyObj(3, kGroup, 1, 0), groupFormat, edit, graph,
                       edit);
        plfData format = groupFormat;
        format.plfmtys = 1;
        format.plfmaskeyi = kFlyer;
        Put<PlhFormat>("template placeholder format", {4674, 4675}, plfKeyObj(1, kFlyer, 1, 0), format, edit, graph,
                       edit);
        bvwData usage;
        usage.bvwobjkeyi = kGroup;
        usage.bvwtyps = 1;
        usage.bvwbldkeyi = 1;
        if (edit) // one image-usage cache for both sets
            Put<LImageUse>("group image usage", {4701, 4701}, bvwKeyObj(kGroup, 1, 0, 1), usage, edit, graph);

        stlData style;
        style.stlkeyi = kStyle;
        style.stlvgbkeyi = kFlyer;
        Put<LStyle>("style", {4672, 4673}, stlKeyObj(kStyle, 0), style, edit, graph, edit);
        style.stlkeyi = kSharedStyle;
        // One reference for the template, one for another holder.
        LStyle *shared =
            Put<LStyle>("style held elsewhere", {4672, 4673}, stlKeyObj(kSharedStyle, 0), style, edit, staying, edit);
        shared->AddRef();
        shared->AddRef();
        style.stlkeyi = kOtherStyle;
        style.stlvgbkeyi = kSecond;
        Put<LStyle>("style of another template", {4672, 4673}, stlKeyObj(kOtherStyle, 0), style, edit, staying, edit);

        hirData hierarchy;
        hierarchy.hirkeyi = kHierarchy;
        hierarchy.hirmaskeyi = kFlyer;
        hierarchy.hirmtys = 2;
        hierarchy.hirdtys = 10;
        Put<HierarchyTree>("hierarchy", {4658, 4659}, hirKeyObj(kHierarchy, 0), hierarchy, edit, graph, edit);
        ohzData placed;
        placed.ohzhirkeyi = kHierarchy;
        placed.ohzobjkeyi = kPage;
        placed.ohztyps = 10;
        Put<HierarchyAssignment>("hierarchy assignment", {4670, 4671}, ohzKeyObj(kHierarchy, 0, kPage, 10), placed,
                                 edit, graph, edit);

        rafData layout;
        layout.rafkeyi = kElementLayout;
        layout.rafvgbkeyi = kFlyer;
        Put<RasterElement>("element layout", {4662, 4663}, rafKeyObj(kElementLayout), layout, edit, graph, edit);
        rkpData category;
        category.rkpkeyi = kCategory;
        category.rkprafkeyi = kElementLayout;
        Put<RasterComponent>("category assignment", {4664, 4665}, rkpKeyObj(kCategory), category, edit, graph, edit);
        rozData rule;
        rule.rozmaskeyi = kCategory;
        rule.rozmtys = 410;
        rule.rozprukeyi = kRule;
        Put<PlacementRuleAssignment>("placement rule", {4716, 4717}, rozKeyObj(kCategory, 410, kRule, 0, 0), rule, edit,
                                     graph, edit);
        rkrData relation;
        relation.rkrrkpkeyi = kCategory;
        relation.rkrtyps = 1;
        Put<RasterComponentRelation>("category relation", {4718, 4719}, rkrKeyObj(kCategory, 1), relation, edit, graph,
                                     edit);
        bloData categoryBlob;
        categoryBlob.bloobjkeyi = kCategory;
        categoryBlob.blotyps = 8;
        Put<LBlob>("category blob", kBlobs, bloKeyObj(kCategory, 8, 0), categoryBlob, edit, graph, edit);
        thnData categoryThumbnail;
        categoryThumbnail.thnobjkeyi = kCategory;
        categoryThumbnail.thntyps = 7;
        Put<LThumbnail>("category thumbnail", {4656, 4657}, thnKeyObj(kCategory, 7, 0), categoryThumbnail, edit, graph,
                        0);

        rasData page;
        page.raskeyi = kPage;
        page.rasvgbkeyi = kFlyer;
        Put<LRasterPage>("page layout", {4666, 4667}, rasKeyObj(kPage), page, edit, graph, edit);
        rfpData field;
        field.rfpraskeyi = kPage;
        field.rfprfns = 1;
        field.rfprafkeyi = kElementLayout;
        Put<LRasterPageField>("page layout field", {4668, 4669}, rfpKeyObj(kPage, 1), field, edit, graph, edit);

        pvgData placeholder;
        placeholder.pvgvgbkeyi = kFlyer;
        placeholder.pvgfldc = W("A1");
        Put<PlhTemplate>("placeholder template", {4676, 4677}, pvgKeyObj(kFlyer, 0, W("A1")), placeholder, edit, graph,
                         edit);
    }
};

// Per set: the flyer's whole graph leaves with its last release; what is held elsewhere or
// belongs to another template stays.
TEST_F(DocTemplateReleaseTest, LastReleaseEmptiesEveryCacheOfTheGraph) {
    DocTemplateMgr proxy(factory);
    for (int32_t edit : {1, 0}) {
        SCOPED_TRACE(edit ? "editing" : "read-only");
        ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kFlyer), edit, nullptr, nullptr), 0) << log.All();
        // The manager gives its own reference back when another template becomes current.
        if (!edit) {
            ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kSecond), 0, nullptr, nullptr), 0) << log.All();
        }
        std::vector<Held> graph;
        std::vector<Held> staying;
        PutGraph(edit, graph, staying);
        graph.push_back({"definition", {4678, 4679}, std::make_shared<tvdKeyObj>(kFlyer, kNorth)});
        graph.push_back({"folder", {4649, 4650}, std::make_shared<thiKeyObj>(kFolder)});
        graph.push_back({"component template", {4647, 4648}, std::make_shared<kypKeyObj>(kPriceBox, kNorth)});
        graph.push_back({"own blob", {4654, 4655}, std::make_shared<bloKeyObj>(kFlyer, 0, 0)});
        for (const Held &h : graph)
            ASSERT_NE(FindIn(h.caches[edit], *h.key), nullptr) << h.what;

        ASSERT_EQ(proxy.ReleaseTemplate(vgbKeyObj(kFlyer), edit), 0);
        EXPECT_EQ(FindIn(kTemplates[edit], vgbKeyObj(kFlyer)), nullptr);
        for (const Held &h : graph)
            EXPECT_EQ(FindIn(h.caches[edit], *h.key), nullptr) << h.what;
        const ZTObject *shared = FindIn(staying[0].caches[edit], *staying[0].key);
        ASSERT_NE(shared, nullptr);
        EXPECT_EQ(shared->GetCount(), 1);
        EXPECT_NE(FindIn(staying[1].caches[edit], *staying[1].key), nullptr);
        EXPECT_EQ(types->loads[kLoadingType], types->releases[kLoadingType] + (edit ? 0 : 1));
    }
}

} // namespace doc_template_release_test
