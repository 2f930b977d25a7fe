// Unloading elements with the element and component managers the login registers, on the demo
// balcony catalogue: one variant of an element takes its own components and the objects of its
// variant along and leaves what the other variant still shows; the last variant takes the
// rest, with the element's article uses, sub-element assignments and links. Also the
// sub-element lists the unloading reads, the components of an open document and the skip flag
// of the component selection.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/bvwData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/gkoData.h"
#include "datamodel/kazData.h"
#include "datamodel/lovData.h"
#include "datamodel/komData.h"
#include "datamodel/ppzData.h"
#include "datamodel/proData.h"
#include "datamodel/tczData.h"
#include "db/ClassKeyObj.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/impl/ILinkMgr.h"
#include "managers/objects/Article.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientGkoMgr.h"
#include "managers/proxies/ClientKazMgr.h"
#include "managers/proxies/ClientPpzMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientTczMgr.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/CompArtAssignment.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/objects/LImageUse.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/OverlayLink.h"
#include "managers/values/ElementAssignment.h"
#include "managers/values/ObjArrObject.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace element_unload_test {

using Keys = std::vector<std::pair<int32_t, int32_t>>;

constexpr int32_t kBase = 10400011;
constexpr int32_t kSouth = 10400012;
constexpr int32_t kPlanters = 10400101; // in both variants
constexpr int32_t kSet = 10400102;      // made of the saucers
constexpr int32_t kSaucers = 10400103;
constexpr int32_t kTrellis = 10400104; // off the document's pages
constexpr int32_t kFrame = 10400201;   // global component of the planters
constexpr int32_t kText = 10400202;    // the planters' own in the base variant
constexpr int32_t kTextSouth = 10400203;
constexpr int32_t kPrice = 10400207;   // rows in both variants
constexpr int32_t kBlank = 10400204;   // image component without an image
constexpr int32_t kPicture = 10400205; // image component with its image
constexpr int32_t kTrellisFrame = 10400206;
constexpr int32_t kFile = 10400321; // variant file of the document in the base variant
constexpr int16_t kMember = 180;

Keys KeysOf(const ZTObjArr &keys) {
    Keys out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const ZTObject *key = keys.GetAt(i);
        if (const auto *component = dynamic_cast<const komKeyObj *>(key))
            out.emplace_back(component->komkeyi, component->komkavkeyi);
        else if (const auto *element = dynamic_cast<const proKeyObj *>(key))
            out.emplace_back(element->prokeyi, element->prokavkeyi);
        else
            out.emplace_back(-1, -1);
    }
    return out;
}

Keys Sorted(Keys keys) {
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The links the link manager was told to forget.
struct LinkCalls {
    std::vector<int32_t> forgotten;
};

class LinkMgr : public domaindoubles::Double<ILinkMgr> {
public:
    LinkMgr(ZTUnknown *context, LinkCalls *calls) : Double(context), m_calls(calls) {}
    int32_t ForgetLinks(int32_t source) override {
        m_calls->forgotten.push_back(source);
        return 0;
    }

private:
    LinkCalls *m_calls;
};

// Articles the test makes, with the elements that use them.
class ArticleMgr : public domaindoubles::Double<IArticleMgr> {
public:
    using Double::Double;
    ~ArticleMgr() override {
        for (auto &[key, article] : articles)
            delete article;
    }
    Article *FindArticle(const artKeyObj &key, int32_t) override {
        auto found = articles.find({key.artkeyi, key.artkavkeyi});
        return found == articles.end() ? nullptr : found->second;
    }
    Article *Add(int32_t artkeyi, int32_t variant, const std::vector<int32_t> &users) {
        artData row;
        row.artkeyi = artkeyi;
        row.artkavkeyi = variant;
        auto *article = new Article(context, row);
        for (int32_t element : users) {
            aezData use;
            use.aezartkeyi = artkeyi;
            use.aezkavkeyi = variant;
            use.aezprokeyi = element;
            EXPECT_EQ(article->AddElement(use), 0);
        }
        articles[{artkeyi, variant}] = article;
        return article;
    }

    std::map<std::pair<int32_t, int32_t>, Article *> articles;
};

// The real element, component and document managers of the login; articles and links are
// stand-ins.
class ElementUnloadTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        elements = dynamic_cast<ElementMgrImpl *>(Registered(IElementMgr::kInterfaceId));
        components = dynamic_cast<ComponentMgrImpl *>(Registered(IComponentMgr::kInterfaceId));
        ASSERT_NE(elements, nullptr);
        ASSERT_NE(components, nullptr);
        articles = new ArticleMgr(model);
        Replace(IArticleMgr::kInterfaceId, articles);
        Replace(ILinkMgr::kInterfaceId, new LinkMgr(model, &links));
    }

    ZTUnknown *Registered(int32_t id) {
        ZTUnknown *found = factory->GetManager(id);
        if (found)
            found->Release();
        return found;
    }
    void Replace(int32_t id, ZTUnknown *manager) {
        factory->GetRegistry()->Remove(ClassKeyObj(id));
        ASSERT_EQ(factory->RegisterManager(id, manager), 0);
    }

    // The stored element row, cached as the document loader does.
    void LoadElement(int32_t element, int32_t variant) {
        proData row;
        ASSERT_EQ(ClientProMgr(model).LoadByKey(proKeyObj(element, variant), row), 0) << log.All();
        ASSERT_EQ(elements->RegisterElement(row), 0);
    }
    // A stored component row with its image uses and article assignments, its stacking orders
    // and its group members.
    void LoadComponent(int32_t component, int32_t variant) {
        const komKeyObj key(component, variant);
        ZTObjArr entries;
        ASSERT_EQ(entries.Add(key), 0);
        ZTObjArr rows;
        ASSERT_EQ(ClientBvwMgr(model).LoadByComponent(key, rows), 0) << log.All();
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            if (static_cast<const bvwData *>(rows.GetAt(i))->bvwkavkeyi == variant) {
                ASSERT_EQ(entries.Add(*rows.GetAt(i)), 0);
            }
        }
        ASSERT_EQ(ClientKazMgr(model).LoadByKom(key, rows), 0) << log.All();
        ASSERT_EQ(entries.AddCopies(rows), 0);
        ASSERT_EQ(ClientComponentMgr(factory).RegisterComponentObjects(entries), 0) << log.All();
        for (int32_t orderVariant : {kBase, kSouth}) {
            gkoData order;
            if (ClientGkoMgr(model).LoadByKey(gkoKeyObj(component, orderVariant), order) == 0 &&
                order.gkokomkeyi == component && (variant == 0 || variant == orderVariant)) {
                ASSERT_EQ(components->AddComponentZOrder(order), 0);
            }
        }
    }
    void LoadMember(int32_t container, int32_t variant, int32_t member) {
        tczData row;
        ASSERT_EQ(ClientTczMgr(model).LoadByKey(tczKeyObj(container, kMember, variant, member), row), 0) << log.All();
        auto *assignment = new ComponentAssignment(model, row, 0);
        ASSERT_EQ(ObjectMgr(model, 4712).Add(assignment->GetKey(), assignment), 0);
    }
    void LoadSubElements(int32_t parent, int32_t variant) {
        ZTObjArr rows;
        ASSERT_EQ(ClientPpzMgr(model).LoadByPro(proKeyObj(parent, variant), rows), 0) << log.All();
        ASSERT_GT(rows.GetCount(), 0);
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            auto *assignment = new ElementAssignment(model, *static_cast<const ppzData *>(rows.GetAt(i)));
            ASSERT_EQ(ObjectMgr(model, ElementAssignment::kStore).Add(assignment->GetKey(), assignment), 0);
        }
    }

    // The planters in both variants with every component row and what hangs on them.
    void LoadPlanters() {
        LoadElement(kPlanters, kBase);
        LoadElement(kPlanters, kSouth);
        LoadComponent(kFrame, 0);
        LoadComponent(kText, kBase);
        LoadComponent(kTextSouth, kSouth);
        LoadComponent(kPrice, kBase);
        LoadComponent(kPrice, kSouth);
        LoadMember(kFrame, kBase, kText);
        LoadMember(kFrame, kSouth, kTextSouth);
        LoadMember(kText, kBase, kPrice);
    }

    bool Cached(int32_t component, int32_t variant) {
        return components->FindCachedComponent(component, variant) != nullptr;
    }
    bool Ordered(int32_t component, int32_t variant) {
        return components->FindComponentZOrder(component, variant) != nullptr;
    }
    bool Member(int32_t container, int32_t variant, int32_t member) {
        return ObjectMgr(model, 4712).Find(tczKeyObj(container, kMember, variant, member)) != nullptr;
    }
    bool ImageUse(int32_t component, int32_t variant) {
        return ObjectMgr(model, 4701).Find(bvwKeyObj(component, 0, variant, 10400901)) != nullptr;
    }
    bool ArticleAssignment(int32_t component, int32_t article) {
        return ObjectMgr(model, 4709).Find(kazKeyObj(component, article, 0)) != nullptr;
    }

    ZTUnknown *model = nullptr;
    ElementMgrImpl *elements = nullptr;
    ComponentMgrImpl *components = nullptr;
    ArticleMgr *articles = nullptr;
    LinkCalls links; // outlives the registry, which deletes the link stand-in
};

// What one row of the cache still holds after each unloading step.
struct Held {
    const char *what;
    bool afterBase;  // after the base variant of the planters was unloaded
    bool afterSouth; // after the south variant, the element's last, followed
};

TEST_F(ElementUnloadTest, OneVariantLeavesWhatTheOtherShowsAndTheLastTakesTheRest) {
    LoadPlanters();
    struct Probe {
        Held held;
        std::function<bool()> now;
    };
    const std::vector<Probe> probes = {
        {{"global frame row", true, false}, [&] { return Cached(kFrame, 0); }},
        {{"frame order in base", false, false}, [&] { return Ordered(kFrame, kBase); }},
        {{"frame order in south", true, false}, [&] { return Ordered(kFrame, kSouth); }},
        {{"frame member in base", false, false}, [&] { return Member(kFrame, kBase, kText); }},
        {{"frame member in south", true, false}, [&] { return Member(kFrame, kSouth, kTextSouth); }},
        {{"frame article assignment", true, false}, [&] { return ArticleAssignment(kFrame, 10400501); }},
        {{"base text row", false, false}, [&] { return Cached(kText, kBase); }},
        {{"base text order", false, false}, [&] { return Ordered(kText, kBase); }},
        {{"base text member", false, false}, [&] { return Member(kText, kBase, kPrice); }},
        {{"base text image use", false, false}, [&] { return ImageUse(kText, kBase); }},
        {{"south text row", true, false}, [&] { return Cached(kTextSouth, kSouth); }},
        {{"south text image use", true, false}, [&] { return ImageUse(kTextSouth, kSouth); }},
        {{"price row in base", false, false}, [&] { return Cached(kPrice, kBase); }},
        {{"price row in south", true, false}, [&] { return Cached(kPrice, kSouth); }},
        {{"price order in base", false, false}, [&] { return Ordered(kPrice, kBase); }},
        {{"price order in south", true, false}, [&] { return Ordered(kPrice, kSouth); }},
        {{"price article assignment", true, false}, [&] { return ArticleAssignment(kPrice, 10400502); }},
    };
    for (const Probe &probe : probes)
        ASSERT_TRUE(probe.now()) << "loaded: " << probe.held.what;

    ASSERT_EQ(elements->UnloadElement(proKeyObj(kPlanters, kBase)), 0);
    for (const Probe &probe : probes)
        EXPECT_EQ(probe.now(), probe.held.afterBase) << "after the base variant: " << probe.held.what;
    EXPECT_EQ(elements->CountElementVariants(kPlanters), 1);
    EXPECT_TRUE(links.forgotten.empty());

    ASSERT_EQ(elements->UnloadElement(proKeyObj(kPlanters, kSouth)), 0);
    for (const Probe &probe : probes)
        EXPECT_EQ(probe.now(), probe.held.afterSouth) << "after the last variant: " << probe.held.what;
    EXPECT_EQ(elements->IsElementCached(kPlanters), 0);
    EXPECT_EQ(components->CountComponentVariants(kFrame), 0);
    // The element's links are dropped once, with its last variant.
    EXPECT_EQ(links.forgotten, std::vector<int32_t>{kPlanters});
}

// Unloading a variant a second time (or one never loaded) must not take what the variant still
// cached shares: the element's variant-free links, its global components and its links.
TEST_F(ElementUnloadTest, VariantThatIsNotCachedIsNotTheLast) {
    LoadPlanters();
    lovData overlay;
    overlay.lovkeyi = 10400801;
    overlay.lovprokeyi = kPlanters;
    overlay.lovkavkeyi = 0;
    ASSERT_EQ(ObjectMgr(model, 4702).Add(lovKeyObj(10400801), new OverlayLink(model, overlay)), 0);

    ASSERT_EQ(elements->UnloadElement(proKeyObj(kPlanters, kBase)), 0);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_EQ(elements->UnloadElement(proKeyObj(kPlanters, kBase)), 0);
        EXPECT_TRUE(Cached(kFrame, 0));
        EXPECT_TRUE(ArticleAssignment(kFrame, 10400501));
        EXPECT_TRUE(Ordered(kFrame, kSouth));
        EXPECT_TRUE(Cached(kPrice, kSouth));
        EXPECT_NE(ObjectMgr(model, 4702).Find(lovKeyObj(10400801)), nullptr);
        EXPECT_TRUE(links.forgotten.empty());
        EXPECT_NE(elements->FindElement(proKeyObj(kPlanters, kSouth), 0), nullptr);
    }
    // The same for a component row that is no longer cached beside one that is.
    ASSERT_EQ(components->UnloadComponent(komKeyObj(kPrice, kBase)), 0);
    EXPECT_TRUE(ArticleAssignment(kPrice, 10400502));
    EXPECT_TRUE(Ordered(kPrice, kSouth));

    // The last cached variant takes them.
    ASSERT_EQ(elements->UnloadElement(proKeyObj(kPlanters, kSouth)), 0);
    EXPECT_FALSE(Cached(kFrame, 0));
    EXPECT_EQ(ObjectMgr(model, 4702).Find(lovKeyObj(10400801)), nullptr);
    EXPECT_EQ(links.forgotten, std::vector<int32_t>{kPlanters});
}

// The data model's statistics report counts the cached components and stacking orders.
TEST_F(ElementUnloadTest, StatisticsCountComponentsAndStackingOrders) {
    auto report = [&] {
        ZTWString text;
        EXPECT_EQ(factory->GetStatisticsText(3, text), 0);
        return std::string(text.GetText(), text.GetText() + text.GetLength());
    };
    EXPECT_EQ(report().find("component:"), std::string::npos) << report();
    LoadPlanters();
    EXPECT_NE(report().find("component: 5\r\ncomponent z-order: 5\r\n"), std::string::npos) << report();
    ASSERT_EQ(elements->UnloadElement(proKeyObj(kPlanters, kBase)), 0);
    EXPECT_NE(report().find("component: 3\r\ncomponent z-order: 2\r\n"), std::string::npos) << report();
}

TEST_F(ElementUnloadTest, ArticlesForgetTheUnloadedElementOnly) {
    LoadPlanters();
    LoadElement(kTrellis, kBase);
    // Two articles of the base planters; the second is also used by the trellis.
    Article *pots = articles->Add(10400501, kBase, {kPlanters});
    Article *soil = articles->Add(10400502, kBase, {kPlanters, kTrellis});
    Article *south = articles->Add(10400501, kSouth, {kPlanters});
    for (int32_t article : {10400501, 10400502}) {
        aezData row;
        row.aezprokeyi = kPlanters;
        row.aezkavkeyi = kBase;
        row.aezartkeyi = article;
        ASSERT_EQ(elements->FindElement(proKeyObj(kPlanters, kBase), 1)->AddArticleAssignment(row), 0);
    }
    aezData southRow;
    southRow.aezprokeyi = kPlanters;
    southRow.aezkavkeyi = kSouth;
    southRow.aezartkeyi = 10400501;
    ASSERT_EQ(elements->FindElement(proKeyObj(kPlanters, kSouth), 1)->AddArticleAssignment(southRow), 0);

    ASSERT_EQ(elements->UnloadElement(proKeyObj(kPlanters, kBase)), 0);
    ZTObjArr users;
    ASSERT_EQ(pots->GetElementKeys(users), 0);
    EXPECT_EQ(KeysOf(users), Keys{});
    ASSERT_EQ(soil->GetElementKeys(users), 0);
    EXPECT_EQ(KeysOf(users), (Keys{{kTrellis, kBase}}));
    // The south article belongs to the variant that stays.
    ASSERT_EQ(south->GetElementKeys(users), 0);
    EXPECT_EQ(KeysOf(users), (Keys{{kPlanters, kSouth}}));
}

TEST_F(ElementUnloadTest, SubElementListsAndTheirAssignments) {
    LoadElement(kSet, kBase);
    LoadElement(kSaucers, kBase);
    LoadSubElements(kSet, kBase);
    const proKeyObj set(kSet, kBase);
    const proKeyObj saucers(kSaucers, kBase);
    ClientElementMgr proxy(factory);

    ZTObjArr keys;
    ASSERT_EQ(proxy.GetSubElements(set, 0, keys), 0);
    EXPECT_EQ(KeysOf(keys), (Keys{{kSaucers, kBase}}));
    // The list is kept per parent from then on.
    EXPECT_NE(ObjectMgr(model, 4744).Find(set), nullptr);
    ASSERT_EQ(proxy.GetParentElements(saucers, keys), 0);
    EXPECT_EQ(KeysOf(keys), (Keys{{kSet, kBase}}));

    // A deleted sub-element is left out unless asked for; the kept list holds it still.
    ASSERT_EQ(proxy.DeleteElement(saucers, 1), 0);
    ASSERT_EQ(proxy.GetSubElements(set, 0, keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    ASSERT_EQ(proxy.GetSubElements(set, 1, keys), 0);
    EXPECT_EQ(KeysOf(keys), (Keys{{kSaucers, kBase}}));
    ASSERT_EQ(proxy.UndeleteElement(saucers), 0);

    // Unloading the sub-element drops its assignment and the kept list lets go of it.
    ASSERT_EQ(elements->UnloadElement(saucers), 0);
    EXPECT_EQ(ObjectMgr(model, ElementAssignment::kStore).Find(ppzKeyObj(kSet, kSaucers, kBase)), nullptr);
    ASSERT_EQ(proxy.GetSubElements(set, 1, keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    auto *kept = dynamic_cast<ObjArrObject *>(ObjectMgr(model, 4744).Find(set));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetObjects()->GetCount(), 0);

    // A parent that is not cached and has no kept list is refused.
    EXPECT_EQ(proxy.GetSubElements(proKeyObj(kTrellis, kBase), 1, keys), VESKNGERR_PRO_NOTFOUND);
    EXPECT_EQ(keys.GetCount(), 0);
}

TEST_F(ElementUnloadTest, UnloadingTheParentDropsItsAssignmentsAndList) {
    LoadElement(kSet, kBase);
    LoadElement(kSaucers, kBase);
    LoadSubElements(kSet, kBase);
    ZTObjArr keys;
    ASSERT_EQ(ClientElementMgr(factory).GetSubElements(proKeyObj(kSet, kBase), 0, keys), 0);
    ASSERT_EQ(elements->UnloadElement(proKeyObj(kSet, kBase)), 0);
    EXPECT_EQ(ObjectMgr(model, ElementAssignment::kStore).Find(ppzKeyObj(kSet, kSaucers, kBase)), nullptr);
    EXPECT_EQ(ObjectMgr(model, 4744).Find(proKeyObj(kSet, kBase)), nullptr);
    EXPECT_NE(elements->FindElement(proKeyObj(kSaucers, kBase), 0), nullptr);
}

// The document on pages 1 and 2 of the base variant, its objects in the caches as a load leaves
// them.
class DocumentComponentsTest : public ElementUnloadTest {
protected:
    void OpenDocument() {
        ZTObjArr rows;
        ASSERT_EQ(ClientDokMgr(model).LoadByDocumentKey(10400300, rows), 0) << log.All();
        ASSERT_EQ(rows.GetCount(), 1);
        auto *document = new CatalogDocument(model, *static_cast<const dokData *>(rows.GetAt(0)));
        ASSERT_EQ(ObjectMgr(model, 4642).Add(document->GetKey(), document), 0);
        dvaData variantRow;
        ASSERT_EQ(ClientDvaMgr(model).LoadByKey(dvaKeyObj(10400310), variantRow), 0) << log.All();
        auto *variant = new DocumentVariant(model, variantRow);
        ASSERT_EQ(ObjectMgr(model, 4641).Add(variant->GetKey(), variant), 0);
        ASSERT_EQ(ClientDvfMgr(model).LoadByDocVariant(dvaKeyObj(10400310), 0, rows), 0) << log.All();
        ASSERT_EQ(rows.GetCount(), 1);
        auto *file = new DocVarFile(model, *static_cast<const dvfData *>(rows.GetAt(0)));
        ASSERT_EQ(ObjectMgr(model, 4640).Add(file->GetKey(), file), 0);
        auto *open = new Document(model, dvfKeyObj(kFile), kavKeyObj(kBase), kavKeyObj(kBase));
        ASSERT_EQ(ObjectMgr(model, 4636).Add(dvfKeyObj(kFile), open), 0);
    }
    void LoadBalcony() {
        LoadPlanters();
        for (int32_t element : {kSet, kSaucers, kTrellis})
            LoadElement(element, kBase);
        for (int32_t component : {kBlank, kPicture, kTrellisFrame})
            LoadComponent(component, kBase);
    }
};

TEST_F(DocumentComponentsTest, ComponentsOfTheOpenDocumentsElementsInElementOrder) {
    LoadBalcony();
    ClientComponentMgr proxy(factory);
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(komKeyObj(1, 1)), 0);
    // Not open: nothing, and no error.
    ASSERT_EQ(proxy.SelectDocumentComponents(dvfKeyObj(kFile), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);

    OpenDocument();
    ASSERT_EQ(proxy.SelectDocumentComponents(dvfKeyObj(kFile), keys), 0);
    const Keys found = KeysOf(keys);
    ASSERT_EQ(found.size(), 5u) << ::testing::PrintToString(found);
    // The planters (page 1, number 1) with the global and their base rows, the set (no
    // components), then the saucers; the south rows and the trellis off the pages stay out.
    EXPECT_EQ(Sorted(Keys(found.begin(), found.begin() + 3)), (Keys{{kFrame, 0}, {kText, kBase}, {kPrice, kBase}}));
    EXPECT_EQ(Sorted(Keys(found.begin() + 3, found.end())), (Keys{{kBlank, kBase}, {kPicture, kBase}}));

    // A deleted element of the document contributes nothing.
    ASSERT_EQ(ClientElementMgr(factory).DeleteElement(proKeyObj(kSaucers, kBase), 1), 0);
    ASSERT_EQ(proxy.SelectDocumentComponents(dvfKeyObj(kFile), keys), 0);
    EXPECT_EQ(Sorted(KeysOf(keys)), (Keys{{kFrame, 0}, {kText, kBase}, {kPrice, kBase}}));
}

TEST_F(DocumentComponentsTest, SkipFlagLeavesImageComponentsWithoutImage) {
    LoadBalcony();
    ClientComponentMgr proxy(factory);
    struct Case {
        const char *what;
        int32_t element;
        int32_t skip;
        Keys expected;
    };
    const Case cases[] = {
        {"saucers, all", kSaucers, 0, {{kBlank, kBase}, {kPicture, kBase}}},
        {"saucers, skipping", kSaucers, 1, {{kPicture, kBase}}},
        {"planters, skipping", kPlanters, 1, {{kFrame, 0}, {kText, kBase}, {kPrice, kBase}}},
    };
    for (const Case &c : cases) {
        ZTObjArr elementKeys;
        ASSERT_EQ(elementKeys.Add(proKeyObj(c.element, kBase)), 0);
        ZTObjArr keys;
        ASSERT_EQ(proxy.SelectComponents(ComponentSelector(model, elementKeys), keys, 1, c.skip), 0) << c.what;
        EXPECT_EQ(Sorted(KeysOf(keys)), c.expected) << c.what;
    }
}

} // namespace element_unload_test
