// The document-template creator: every row kind of a template graph into the editing or the
// read-only cache of its kind, templates first with their use count and default variant type;
// blobs of other types and assignments of hierarchies not held skipped; an object already held
// ends the creation.
#include "base/core/container/ZTObjArr.h"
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
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/lifecycle/CreateDocTemplateObjMgrImpl.h"
#include "managers/impl/ICatalogTypeMgr.h"
#include "managers/proxies/CreateObjectMgr.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/ObjectMgr.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace create_doc_template_objects_test {

// These keys tie the rows of GraphRows() to the lookups in Kinds() and the expectations, so a
// value changed in one place must match in the others.
constexpr int32_t kTemplate = 14600101;
constexpr int32_t kCatalogType = 14600102;
constexpr int32_t kCluster = 14600103;
constexpr int32_t kTree = 14600111;

// Variant types 7 and 5 for the catalogue type, 9 for the cluster; records what was asked.
class CatalogTypes : public domaindoubles::Double<ICatalogTypeMgr> {
public:
    using Double::Double;
    // The question is recorded before the answer is built, so a test can check which of the two
    // lookups was made as well as what came of it.
    int32_t GetVariantTypeKeysOfCluster(const cltKeyObj &cluster, ZTObjArr &keys) override {
        asked.push_back("cluster " + std::to_string(cluster.cltkeyi));
        keys.Reset(0);
        return keys.Add(kvtKeyObj(9));
    }
    int32_t GetVariantTypeKeys(const ktyKeyObj &type, ZTObjArr &keys) override {
        asked.push_back("type " + std::to_string(type.ktykeyi));
        keys.Reset(0);
        // The call is already recorded and the output already emptied here, so the caller sees an
        // error code together with no keys.
        if (failing)
            return 0x7002A;
        // The order matters: 7 is added before 5, and the template is expected to take the first
        // key, not the smallest.
        keys.Add(kvtKeyObj(7));
        return keys.Add(kvtKeyObj(5));
    }
    std::vector<std::string> asked;
    bool failing = false;
};

// One row of every kind, the template row last; with its blob, a blob of another type and an
// assignment whose hierarchy is not among the rows.
void GraphRows(ZTObjArr &rows, int32_t cluster = 0) {
    vgbData docTemplate;
    docTemplate.vgbkeyi = kTemplate;
    docTemplate.vgbktykeyi = kCatalogType;
    // With the default 0 the template has no cluster and its variant types come from the catalogue
    // type; any other value sends the lookup to the cluster instead.
    docTemplate.vgbcltkeyi = cluster;
    // Three blobs: own keeps its default type and belongs to the template, other differs from it
    // only by type 2 and is to be skipped, and layout has type 8 and the key of the raster
    // component.
    bloData own, other, layout;
    own.bloobjkeyi = kTemplate;
    other.bloobjkeyi = kTemplate;
    other.blotyps = 2;
    layout.bloobjkeyi = 14600141;
    layout.blotyps = 8;
    tvdData definition;
    definition.tvdvgbkeyi = kTemplate;
    definition.tvdkvtkeyi = 7;
    thiData folder;
    folder.thikeyi = 14600121;
    kypData compTemplate;
    compTemplate.kypkeyi = 14600131;
    // The group assignment names the component template 14600131 as its first object, so the two
    // rows belong together.
    tczData group;
    group.tczcobkeyi = 14600131;
    group.tcztyps = 320;
    group.tcztobkeyi = 14600132;
    pvgData placeholder;
    placeholder.pvgvgbkeyi = kTemplate;
    placeholder.pvgfldc = ZTWString(u"PRICE");
    rafData layoutRow;
    layoutRow.rafkeyi = 14600140;
    // The raster component key 14600141 is shared by the layout blob, the relation and the
    // placement rule, which makes them one connected part of the graph.
    rkpData assignment;
    assignment.rkpkeyi = 14600141;
    rkrData relation;
    relation.rkrrkpkeyi = 14600141;
    relation.rkrtyps = 1;
    rozData rule;
    rule.rozmaskeyi = 14600141;
    rule.rozmtys = 410;
    rule.rozprukeyi = 3;
    hirData tree;
    tree.hirkeyi = kTree;
    // The two assignments differ only in their hierarchy: kTree has a row of its own, 14600112 has
    // none, so just the first can be made.
    ohzData held, orphan;
    held.ohzhirkeyi = kTree;
    held.ohzobjkeyi = 1;
    orphan.ohzhirkeyi = 14600112;
    orphan.ohzobjkeyi = 1;
    stlData style;
    style.stlkeyi = 14600151;
    style.stlkvtkeyi = 7;
    rasData page;
    page.raskeyi = 14600161;
    rfpData field;
    field.rfpraskeyi = 14600161;
    field.rfprfns = 1;
    plfData format;
    format.plfmtys = 1;
    format.plfmaskeyi = kTemplate;
    // The order is chosen against the creation order: the orphan assignment stands before the
    // hierarchy, the valid one after it, and the template last. A creator that simply worked
    // through the rows would make the template at the end.
    for (const ZTObject *row : std::initializer_list<const ZTObject *>{
             &own,         &other,     &layout,     &definition, &folder, &compTemplate, &group,
             &placeholder, &layoutRow, &assignment, &relation,   &rule,   &orphan,       &tree,
             &held,        &style,     &page,       &field,      &format, &docTemplate})
        rows.Add(*row);
}

// Per kind: its two caches (read-only, editing) and the key of the one object of the graph.
struct Kind {
    // Serves as the label in failure messages only; the caches and the key decide what is looked
    // up.
    const char *name;
    int32_t readOnly, editing;
    // The keys are of different classes behind one base pointer. Shared ownership lets a Kind be
    // copied from the initializer list into the vector.
    std::shared_ptr<ZTObject> key;
};

// Each key repeats the values set in GraphRows(), with 0 for the parts left unset there. The two
// blob entries name the same pair of caches, so clearing or counting by kind touches that pair
// twice.
std::vector<Kind> Kinds() {
    return {
        {"template", 4645, 4646, std::make_shared<vgbKeyObj>(kTemplate)},
        {"blob", 4654, 4655, std::make_shared<bloKeyObj>(kTemplate, 0, 0)},
        {"layout blob", 4654, 4655, std::make_shared<bloKeyObj>(14600141, 8, 0)},
        {"hierarchy", 4658, 4659, std::make_shared<hirKeyObj>(kTree, 0)},
        {"component template", 4647, 4648, std::make_shared<kypKeyObj>(14600131, 0)},
        {"hierarchy assignment", 4670, 4671, std::make_shared<ohzKeyObj>(kTree, 0, 1, 0)},
        {"placeholder format", 4674, 4675, std::make_shared<plfKeyObj>(1, kTemplate, 0, 0)},
        {"placeholder template", 4676, 4677, std::make_shared<pvgKeyObj>(kTemplate, 0, ZTWString(u"PRICE"))},
        {"element layout", 4662, 4663, std::make_shared<rafKeyObj>(14600140)},
        {"raster page", 4666, 4667, std::make_shared<rasKeyObj>(14600161)},
        {"raster page field", 4668, 4669, std::make_shared<rfpKeyObj>(14600161, 1)},
        {"raster component", 4664, 4665, std::make_shared<rkpKeyObj>(14600141)},
        {"relation", 4718, 4719, std::make_shared<rkrKeyObj>(14600141, 1)},
        {"placement rule", 4716, 4717, std::make_shared<rozKeyObj>(14600141, 410, 3, 0, 0)},
        {"style", 4672, 4673, std::make_shared<stlKeyObj>(14600151, 7)},
        {"group assignment", 4713, 4714, std::make_shared<tczKeyObj>(14600131, 320, 0, 14600132)},
        {"folder", 4649, 4650, std::make_shared<thiKeyObj>(14600121)},
        {"definition", 4678, 4679, std::make_shared<tvdKeyObj>(kTemplate, 7)},
    };
}

class CreateDocTemplateObjectsTest : public demosession::EditorSession {
protected:
    // The double has to replace the catalogue type manager before the first Create(), so that the
    // template's variant type is asked from it. The raw pointer is kept to read the questions and
    // to switch the failure on.
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        catalogTypes = new CatalogTypes(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICatalogTypeMgr::kInterfaceId, catalogTypes), 0);
    }

    // The option picks the target: 0 fills the read-only caches, and the other values used here
    // fill the editing ones.
    int32_t Create(const ZTObjArr &rows, int32_t option) {
        return CreateObjectMgr(model, objectlifecycle::kCreateDocTemplate).CreateObjects(rows, option);
    }
    bool Held(int32_t store, const ZTObject &key) { return ObjectMgr(model, store).Find(key) != nullptr; }
    // Gives null both when the template is not held and when the store holds an object of another
    // class under its key.
    DocTemplate *Template(int32_t store) {
        return dynamic_cast<DocTemplate *>(ObjectMgr(model, store).Find(vgbKeyObj(kTemplate)));
    }

    ZTUnknown *model = nullptr;
    CatalogTypes *catalogTypes = nullptr;
};

TEST_F(CreateDocTemplateObjectsTest, EveryKindGoesToTheCacheOfTheModeAsked) {
    ASSERT_NE(MadeManager<CreateDocTemplateObjMgrImpl>(objectlifecycle::kCreateDocTemplate), nullptr);
    // 1 and 5 must behave alike, so editing does not hang on the exact value 1.
    for (const int32_t option : {0, 1, 5}) {
        SCOPED_TRACE("option " + std::to_string(option));
        const bool editing = option != 0;
        // Both caches of every kind are emptied before each round. Options 1 and 5 fill the same
        // editing caches, and an object left from the round before would end the creation.
        for (const Kind &kind : Kinds()) {
            ObjectMgr(model, kind.editing).RemoveAll();
            ObjectMgr(model, kind.readOnly).RemoveAll();
        }
        ZTObjArr rows;
        GraphRows(rows);
        ASSERT_EQ(Create(rows, option), 0) << log.All();
        // Each object must be in the cache of the mode and missing from its counterpart, so one
        // put into both would fail as well.
        for (const Kind &kind : Kinds()) {
            EXPECT_TRUE(Held(editing ? kind.editing : kind.readOnly, *kind.key)) << kind.name;
            EXPECT_FALSE(Held(editing ? kind.readOnly : kind.editing, *kind.key)) << kind.name;
            if (option == 0) {
                // Counting shows what was skipped: three blob rows leave 2 objects in cache 4654,
                // and two assignment rows leave 1 in cache 4670.
                EXPECT_EQ(ObjectMgr(model, kind.readOnly).GetCount(), kind.readOnly == 4654 ? 2 : 1) << kind.name;
            }
        }
        DocTemplate *made = Template(editing ? 4646 : 4645);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetCount(), 1) << "one use";
        EXPECT_EQ(made->GetKvtKey().kvtkeyi, 7) << "the first variant type of its catalogue type";
        EXPECT_EQ(made->GetData().vgbkeyi, kTemplate);
    }
    // Skipped: the blob of another type, the assignment of a hierarchy not held.
    EXPECT_FALSE(Held(4654, bloKeyObj(kTemplate, 2, 0)));
    EXPECT_FALSE(Held(4670, ohzKeyObj(14600112, 0, 1, 0)));
}

TEST_F(CreateDocTemplateObjectsTest, VariantTypesOfTheClusterWhenItHasOneAndAFailedLookupIsNoError) {
    ZTObjArr rows;
    GraphRows(rows, kCluster);
    ASSERT_EQ(Create(rows, 1), 0) << log.All();
    ASSERT_NE(Template(4646), nullptr);
    EXPECT_EQ(Template(4646)->GetKvtKey().kvtkeyi, 9);
    // The list has exactly one entry: with a cluster set, the catalogue type is not asked at all,
    // not even as a second choice.
    EXPECT_EQ(catalogTypes->asked, (std::vector<std::string>{"cluster 14600103"}));

    catalogTypes->failing = true;
    ZTObjArr plain;
    GraphRows(plain);
    // This run uses option 0 because the editing caches still hold the graph of the first run and
    // would end the creation; the read-only ones are still empty.
    ASSERT_EQ(Create(plain, 0), 0) << log.All();
    ASSERT_NE(Template(4645), nullptr);
    // The lookup gave an error, yet the creation returned 0 and the template was made; it just
    // keeps variant type key 0.
    EXPECT_EQ(Template(4645)->GetKvtKey().kvtkeyi, 0) << "no default variant type";
}

TEST_F(CreateDocTemplateObjectsTest, AnObjectAlreadyHeldEndsTheCreation) {
    ZTObjArr rows;
    GraphRows(rows);
    ASSERT_EQ(Create(rows, 1), 0) << log.All();
    // The template row comes last yet is made first: held already, nothing else is tried.
    ObjectMgr(model, 4673).RemoveAll();
    // The emptied style cache works as a probe: had the second run gone on past the template, the
    // style would be back in it.
    EXPECT_EQ(Create(rows, 1), 0x70020);
    EXPECT_FALSE(Held(4673, stlKeyObj(14600151, 7)));
    EXPECT_EQ(Template(4646)->GetCount(), 1) << "the held template gains no use";

    // With the template gone, the first object of the graph still held stops the rest.
    ObjectMgr(model, 4646).RemoveAll();
    // Only the template and the style are missing now. The template is made again, then another
    // object still held ends the run with the same code before the style is reached.
    EXPECT_EQ(Create(rows, 1), 0x70020);
    // Nothing is rolled back on failure, so a caller that gets this code may find part of the
    // graph in the caches.
    ASSERT_NE(Template(4646), nullptr) << "made before the failure, it stays";
    EXPECT_FALSE(Held(4673, stlKeyObj(14600151, 7)));
}

} // namespace create_doc_template_objects_test
