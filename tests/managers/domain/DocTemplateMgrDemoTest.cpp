// The document template manager on the demo database through its proxy, logged in as the
// editor who works in the harbour cluster of the template workshop: template keys of a
// catalogue, type and cluster, the name lists of the template dialogs and new templates.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/cltData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "db/ClassKeyObj.h"
#include "managers/impl/ICatalogTypeMgr.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/domain/templates/DocTemplateMgrImpl.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace doc_template_mgr_demo_test {

using demosession::BackEnd;
using demosession::W;

constexpr int32_t kWorkshop = 9600001;   // project type with clusters and a general template
constexpr int32_t kEmptyType = 9600002;  // no templates
constexpr int32_t kUnclustered = 9600003; // no clusters
constexpr int32_t kHarbour = 9600011;
constexpr int32_t kInland = 9600012;
constexpr int32_t kBrochure = 9600201;
constexpr int32_t kGeneral = 9600101;
const std::u16string kGeneralLabel = u" <General Template>";

// The catalogue type manager as far as templates ask it: the general template is the type's
// row unless one was set here.
class CatalogTypes : public MgrImplBase<ICatalogTypeMgr> {
public:
    explicit CatalogTypes(ZTUnknown *registry) : MgrImplBase(registry) {}
    ZTObject *Clone() const override { return nullptr; }
    void GetGeneralTemplate(const ktyKeyObj &catalogType, vgbKeyObj &docTemplate) override {
        if (auto it = set.find(catalogType.ktykeyi); it != set.end()) {
            docTemplate = vgbKeyObj(it->second);
            return;
        }
        ktyData row;
        if (ClientKtyMgr(Registry()).LoadByKey(catalogType, row) == 0)
            docTemplate = vgbKeyObj(row.ktyvgbkeyi);
    }
    int32_t SetGeneralTemplate(const ktyKeyObj &catalogType, const vgbKeyObj &docTemplate) override {
        set[catalogType.ktykeyi] = docTemplate.vgbkeyi;
        return 0;
    }

    std::map<int32_t, int32_t> set;
};

// The real manager with loading answered here, for creating and loading in one step.
class LoadingTemplates : public DocTemplateMgrImpl {
public:
    LoadingTemplates(ZTUnknown *context, DocTemplate *loaded) : DocTemplateMgrImpl(context), m_loaded(loaded) {}
    int32_t LoadTemplate(const vgbKeyObj &key, int32_t edit, ZTNotify *, DocTemplate **out) override {
        loads.emplace_back(key.vgbkeyi, edit);
        *out = m_loaded;
        return 0;
    }

    std::vector<std::pair<int32_t, int32_t>> loads;

private:
    DocTemplate *m_loaded; // not owned
};

using shippedtexts::Entries;
using shippedtexts::Read;

std::vector<int32_t> Keys(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(static_cast<const vgbKeyObj *>(keys.GetAt(i))->vgbkeyi);
    std::sort(out.begin(), out.end());
    return out;
}

class DocTemplateMgrDemoTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('EDITOR', " + std::to_string(kHarbour) + ")");
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        ASSERT_EQ(texts.loaded, 0);
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        types = new CatalogTypes(factory);
        factory->GetRegistry()->Remove(ClassKeyObj(ICatalogTypeMgr::kInterfaceId));
        ASSERT_EQ(factory->RegisterManager(ICatalogTypeMgr::kInterfaceId, types), 0);
    }

    shippedtexts::ShippedMessages texts{3}; // English
    ZTUnknown *model = nullptr;
    CatalogTypes *types = nullptr; // owned by the registry
};

// The login made the real manager; each key query replaces what the array held.
TEST_F(DocTemplateMgrDemoTest, KeysOfCatalogueTypeAndCluster) {
    ZTUnknown *made = factory->GetManager(IDocTemplateMgr::kInterfaceId);
    ASSERT_NE(dynamic_cast<DocTemplateMgrImpl *>(made), nullptr);
    made->Release();

    DocTemplateMgr templates(factory);
    const struct {
        const char *what;
        std::function<int32_t(ZTObjArr &)> query;
        std::vector<int32_t> keys;
    } cases[] = {
        {"catalogue", [&](ZTObjArr &k) { return templates.GetCatalogTemplateKeys(katKeyObj(kBrochure), k); },
         {9600101, 9600102}},
        {"catalogue type",
         [&](ZTObjArr &k) { return templates.GetCatalogTypeTemplateKeys(ktyKeyObj(kWorkshop), k); },
         {9600101, 9600102, 9600103, 9600104, 9600105, 9600106}},
        {"type without templates",
         [&](ZTObjArr &k) { return templates.GetCatalogTypeTemplateKeys(ktyKeyObj(kEmptyType), k); }, {}},
        {"cluster",
         [&](ZTObjArr &k) { return templates.GetClusterTemplateKeys(ktyKeyObj(kWorkshop), cltKeyObj(kHarbour), k); },
         {9600102, 9600103}},
        {"no cluster: 0 and empty",
         [&](ZTObjArr &k) { return templates.GetClusterTemplateKeys(ktyKeyObj(kWorkshop), cltKeyObj(0), k); },
         {9600101, 9600105, 9600106}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ZTObjArr keys;
        ASSERT_EQ(keys.Add(vgbKeyObj(1)), 0);
        ASSERT_EQ(c.query(keys), 0) << log.All();
        EXPECT_EQ(Keys(keys), c.keys);
    }
}

// Names sorted ignoring case, the type's own template under the general label, special
// templates left out on request but still reported, the user's clusters only.
TEST_F(DocTemplateMgrDemoTest, NameListsOfTheTemplateDialogs) {
    DocTemplateMgr templates(factory);
    const Entries harbourAndFree = {{kGeneral, kGeneralLabel},
                                    {9600103, u"Alpha harbour"},
                                    {9600102, u"beta harbour"},
                                    {9600105, u"cluster-free layout"},
                                    {9600106, u"Zeta special"}};
    const struct {
        const char *what;
        std::function<int32_t(LBArray2 &, ZTObjArr *)> list;
        Entries names;
        std::vector<int32_t> special;
    } cases[] = {
        {"type, inland cluster not the user's",
         [&](LBArray2 &n, ZTObjArr *s) { return templates.ListCatalogTypeTemplates(ktyKeyObj(kWorkshop), n, 0, s); },
         harbourAndFree, {9600103, 9600106}},
        {"type without special",
         [&](LBArray2 &n, ZTObjArr *s) { return templates.ListCatalogTypeTemplates(ktyKeyObj(kWorkshop), n, 1, s); },
         {{kGeneral, kGeneralLabel}, {9600102, u"beta harbour"}, {9600105, u"cluster-free layout"}},
         {9600103, 9600106}},
        {"type without clusters shows every template",
         [&](LBArray2 &n, ZTObjArr *s) { return templates.ListCatalogTypeTemplates(ktyKeyObj(kUnclustered), n, 0, s); },
         {{9600107, u"Stray cluster layout"}}, {}},
        {"type without templates",
         [&](LBArray2 &n, ZTObjArr *s) { return templates.ListCatalogTypeTemplates(ktyKeyObj(kEmptyType), n, 0, s); },
         {}, {}},
        {"cluster without special",
         [&](LBArray2 &n, ZTObjArr *s) {
             return templates.ListClusterTemplates(ktyKeyObj(kWorkshop), cltKeyObj(kHarbour), n, 1, s);
         },
         {{9600102, u"beta harbour"}}, {9600103}},
        {"another user's cluster is listed by cluster",
         [&](LBArray2 &n, ZTObjArr *s) {
             return templates.ListClusterTemplates(ktyKeyObj(kWorkshop), cltKeyObj(kInland), n, 0, s);
         },
         {{9600104, u"Inland layout"}}, {}},
        {"no cluster",
         [&](LBArray2 &n, ZTObjArr *s) {
             return templates.ListClusterTemplates(ktyKeyObj(kWorkshop), cltKeyObj(0), n, 0, s);
         },
         {{kGeneral, kGeneralLabel}, {9600105, u"cluster-free layout"}, {9600106, u"Zeta special"}},
         {9600106}},
        {"catalogue", [&](LBArray2 &n, ZTObjArr *) { return templates.ListCatalogTemplates(katKeyObj(kBrochure), n); },
         {{kGeneral, kGeneralLabel}, {9600102, u"beta harbour"}}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LBArray2 names;
        ASSERT_EQ(names.Add(ZTWString(u"stale"), 1), 0);
        ZTObjArr special;
        ASSERT_EQ(special.Add(vgbKeyObj(1)), 0);
        ASSERT_EQ(c.list(names, &special), 0) << log.All();
        EXPECT_EQ(Read(names), c.names);
        if (std::string(c.what) != "catalogue") {
            EXPECT_EQ(Keys(special), c.special);
        }
    }
    // Without a key array the lists are the same.
    LBArray2 names;
    ASSERT_EQ(templates.ListCatalogTypeTemplates(ktyKeyObj(kWorkshop), names, 0, nullptr), 0);
    EXPECT_EQ(Read(names), harbourAndFree);
}

// A failing read leaves the list empty and passes the code on.
TEST_F(DocTemplateMgrDemoTest, FailedListsAreEmpty) {
    DocTemplateMgr templates(factory);
    LBArray2 names;
    ASSERT_EQ(names.Add(ZTWString(u"stale"), 1), 0);
    EXPECT_EQ(templates.ListCatalogTemplates(katKeyObj(9699999), names), VESKNGERR_KAT_NOT_IN_DB);
    EXPECT_EQ(names.GetCount(), 0);
}

// A template loaded read-only is found in its store and listed with the row held there.
TEST_F(DocTemplateMgrDemoTest, LoadedTemplatesAreFoundAndListedFromTheStore) {
    vgbData row;
    ASSERT_EQ(ClientVgbMgr(factory).LoadByKey(vgbKeyObj(9600102), row), 0);
    row.vgbbezc = W("Aft harbour");
    auto *loaded = new DocTemplate(model, row, 0);
    ObjectMgr store(model, DocTemplate::kReadOnlyCache);
    ASSERT_EQ(store.Add(vgbKeyObj(9600102), loaded), 0);

    DocTemplateMgr templates(factory);
    EXPECT_EQ(templates.FindTemplate(vgbKeyObj(9600102), 0), loaded);
    EXPECT_EQ(templates.FindTemplate(vgbKeyObj(9600102), 1), nullptr);
    EXPECT_EQ(templates.FindTemplate(vgbKeyObj(9600103), 0), nullptr);

    LBArray2 names;
    ASSERT_EQ(templates.ListClusterTemplates(ktyKeyObj(kWorkshop), cltKeyObj(kHarbour), names, 0, nullptr), 0);
    EXPECT_EQ(Read(names), (Entries{{9600102, u"Aft harbour"}, {9600103, u"Alpha harbour"}}));
}

// New templates: the row with name, type and cluster; the general template replaced on
// request; a missing type refused with the key left alone.
TEST_F(DocTemplateMgrDemoTest, CreatingTemplates) {
    DocTemplateMgr templates(factory);
    vgbKeyObj key;
    ASSERT_EQ(templates.CreateTemplate(ktyKeyObj(kWorkshop), cltKeyObj(kHarbour), W("Quay 'north'"), 0, key), 0)
        << log.All();
    ASSERT_NE(key.vgbkeyi, 0);
    const std::string made = std::to_string(key.vgbkeyi);
    EXPECT_EQ(Text("SELECT vgbbezc || '|' || vgbktykeyi || '|' || vgbcltkeyi FROM vgb WHERE vgbkeyi = " + made),
              "Quay 'north'|9600001|9600011");
    EXPECT_TRUE(types->set.empty());

    vgbKeyObj general;
    ASSERT_EQ(templates.CreateTemplate(ktyKeyObj(kWorkshop), cltKeyObj(0), W("New general"), 1, general), 0);
    ASSERT_NE(general.vgbkeyi, 0);
    EXPECT_EQ(types->set, (std::map<int32_t, int32_t>{{kWorkshop, general.vgbkeyi}}));
    LBArray2 names;
    ASSERT_EQ(templates.ListClusterTemplates(ktyKeyObj(kWorkshop), cltKeyObj(0), names, 1, nullptr), 0);
    EXPECT_EQ(Read(names), (Entries{{general.vgbkeyi, kGeneralLabel},
                                    {9600105, u"cluster-free layout"},
                                    {kGeneral, u"Main layout"}}));

    vgbKeyObj untouched(9600999);
    EXPECT_EQ(templates.CreateTemplate(ktyKeyObj(0), cltKeyObj(0), W("Orphan"), 1, untouched),
              VESKNGERR_KTY_NOT_IN_DB);
    EXPECT_EQ(untouched.vgbkeyi, 9600999);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM vgb WHERE vgbbezc = 'Orphan'"), "0");
}

// Creating and loading hands over the template loaded for editing; a failed creation loads
// nothing and clears the out pointer.
TEST_F(DocTemplateMgrDemoTest, CreatingAndLoadingInOneStep) {
    vgbData row;
    row.vgbkeyi = 9600199;
    DocTemplate loaded(model, row, 1);
    auto *manager = new LoadingTemplates(model, &loaded);
    factory->GetRegistry()->Remove(ClassKeyObj(IDocTemplateMgr::kInterfaceId));
    ASSERT_EQ(factory->RegisterManager(IDocTemplateMgr::kInterfaceId, manager), 0);

    DocTemplateMgr templates(factory);
    DocTemplate *out = nullptr;
    ASSERT_EQ(templates.CreateAndLoadTemplate(ktyKeyObj(kWorkshop), cltKeyObj(kInland), W("Dock"), 0, &out), 0);
    EXPECT_EQ(out, &loaded);
    ASSERT_EQ(manager->loads.size(), 1u);
    EXPECT_EQ(manager->loads[0].second, 1);
    EXPECT_EQ(Text("SELECT vgbbezc FROM vgb WHERE vgbkeyi = " + std::to_string(manager->loads[0].first)), "Dock");

    out = &loaded;
    EXPECT_EQ(templates.CreateAndLoadTemplate(ktyKeyObj(0), cltKeyObj(0), W("Nowhere"), 0, &out),
              VESKNGERR_KTY_NOT_IN_DB);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(manager->loads.size(), 1u);
}

} // namespace doc_template_mgr_demo_test
