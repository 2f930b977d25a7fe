// The element manager as the login registers it, on the demo garden and tool catalogues: the
// element cache by variant and element key, lookups that load nothing, ordered selections by
// catalogue, variant, page range and open document, deletion and undeletion, marks and marker
// keys, unloading one variant of an element, and the statistics counts.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aezData.h"
#include "datamodel/bozData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/lovData.h"
#include "datamodel/mlkData.h"
#include "datamodel/proData.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/objects/ElementSelector.h"
#include "managers/objects/MultyMediaLink.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/OverlayLink.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ImageAssignment.h"
#include "managers/values/ValueObject.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DocumentModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace element_mgr_cache_test {

using Keys = std::vector<std::pair<int32_t, int32_t>>;

constexpr int32_t kBase = 9400011;
constexpr int32_t kSouth = 9400012;
constexpr int32_t kTools = 9400021;

// Every demo row of the garden and tool catalogues, as (element, variant).
const Keys kDemoRows = {{9400101, kBase}, {9400101, kSouth}, {9400102, kBase}, {9400103, kBase},
                        {9400104, kBase}, {9400105, kBase},  {9400106, kSouth}, {9400201, kTools}};

Keys KeysOf(const ZTObjArr &keys) {
    Keys out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(keys.GetAt(i));
        out.emplace_back(key ? key->prokeyi : -1, key ? key->prokavkeyi : -1);
    }
    return out;
}

Keys Sorted(Keys keys) {
    std::sort(keys.begin(), keys.end());
    return keys;
}

class ElementMgrCacheTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        ZTUnknown *registered = factory->GetManager(IElementMgr::kInterfaceId);
        ASSERT_NE(registered, nullptr);
        registered->Release();
        impl = dynamic_cast<ElementMgrImpl *>(registered);
        ASSERT_NE(impl, nullptr);
    }

    // The stored row, cached as the document loader does.
    void Register(int32_t element, int32_t variant) {
        proData row;
        ASSERT_EQ(ClientProMgr(model).LoadByKey(proKeyObj(element, variant), row), 0) << log.All();
        ASSERT_EQ(row.prokeyi, element);
        ASSERT_EQ(impl->RegisterElement(row), 0);
    }
    void RegisterAll() {
        for (const auto &[element, variant] : kDemoRows)
            Register(element, variant);
    }
    Element *Cached(int32_t element, int32_t variant) {
        return ClientElementMgr(factory).FindElement(proKeyObj(element, variant), 1);
    }
    static ZTObjArr List(const Keys &keys) {
        ZTObjArr out;
        for (const auto &[element, variant] : keys)
            out.Add(proKeyObj(element, variant));
        return out;
    }

    ZTUnknown *model = nullptr;
    ElementMgrImpl *impl = nullptr;
};

TEST_F(ElementMgrCacheTest, RegisterCachesOnceAndFindLoadsNothing) {
    ClientElementMgr elements(factory);
    ASSERT_TRUE(elements.IsAttached());
    // A stored row that was never registered is not loaded by a lookup.
    EXPECT_EQ(elements.FindElement(proKeyObj(9400101, kBase), 1), nullptr);
    EXPECT_EQ(impl->IsElementCached(9400101), 0);

    Register(9400101, kBase);
    Element *first = elements.FindElement(proKeyObj(9400101, kBase), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetCount(), 1);
    EXPECT_EQ(first->GetState(), 1);
    EXPECT_EQ(first->GetData().prokatkeyi, 9400001);
    // The same row again keeps the cached object and its count.
    first->SetNum(7);
    Register(9400101, kBase);
    EXPECT_EQ(elements.FindElement(proKeyObj(9400101, kBase), 0), first);
    EXPECT_EQ(first->GetCount(), 1);
    EXPECT_EQ(first->GetNum(), 7);
    // Another variant of the element is a second object.
    EXPECT_EQ(elements.FindElement(proKeyObj(9400101, kSouth), 1), nullptr);
    Register(9400101, kSouth);
    Element *south = elements.FindElement(proKeyObj(9400101, kSouth), 0);
    ASSERT_NE(south, nullptr);
    EXPECT_NE(south, first);
    EXPECT_EQ(impl->IsElementCached(9400101), 1);
    EXPECT_EQ(impl->CountElementVariants(9400101), 2);
    EXPECT_EQ(impl->CountElements(), 2);

    // A clone starts with an empty cache.
    ZTObject *clone = impl->Clone();
    auto *other = dynamic_cast<ElementMgrImpl *>(clone);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->FindElement(proKeyObj(9400101, kBase), 1), nullptr);
    EXPECT_EQ(other->CountElements(), 0);
    delete clone;
}

TEST_F(ElementMgrCacheTest, SelectionsFollowTheSelectorOrder) {
    RegisterAll();
    ClientElementMgr elements(factory);
    ZTObjArr keys;
    struct Case {
        const char *what;
        int32_t variant;
        int32_t first, last;
        Keys expected;
    };
    // Kind 2 first, then by number and key; the logically deleted element is left out.
    const Case cases[] = {
        {"base, page 1", kBase, 1, 1, {{9400103, kBase}, {9400105, kBase}, {9400101, kBase}}},
        {"base, any page", kBase, 0, 0, {{9400103, kBase}, {9400102, kBase}, {9400105, kBase}, {9400101, kBase}}},
        {"base, pages 3 to 5", kBase, 3, 5, {{9400102, kBase}}},
        {"south, any page", kSouth, 0, 0, {{9400106, kSouth}, {9400101, kSouth}}},
        {"every variant, page 4", 0, 4, 4, {{9400106, kSouth}}},
        {"variant not cached", 9400999, 0, 0, {}},
    };
    for (const Case &c : cases) {
        keys.Add(proKeyObj(1, 1)); // emptied first
        EXPECT_EQ(elements.SelectVariantElements(kavKeyObj(c.variant), c.first, c.last, keys), 0) << c.what;
        EXPECT_EQ(KeysOf(keys), c.expected) << c.what;
    }

    ASSERT_EQ(elements.SelectCatalogElements(katKeyObj(9400002), 0, 0, keys), 0);
    EXPECT_EQ(KeysOf(keys), (Keys{{9400201, kTools}}));
    ASSERT_EQ(elements.SelectCatalogElements(katKeyObj(9400001), 2, 2, keys), 0);
    EXPECT_EQ(KeysOf(keys), (Keys{{9400102, kBase}, {9400105, kBase}}));

    // One element in every variant, unordered; deleted ones on request.
    ASSERT_EQ(elements.SelectElements(ElementSelector(9400101, 0), keys, 0), 0);
    EXPECT_EQ(Sorted(KeysOf(keys)), (Keys{{9400101, kBase}, {9400101, kSouth}}));
    ElementSelector withDeleted(9400001, 5, 5, kBase, kBase);
    withDeleted.SetIncludeDeleted(1);
    ASSERT_EQ(elements.SelectElements(withDeleted, keys, 1), 0);
    EXPECT_EQ(KeysOf(keys), (Keys{{9400104, kBase}}));

    ZTObjArr variants;
    ASSERT_EQ(elements.GetElementVariants(9400101, variants), 0);
    std::vector<int32_t> found;
    for (int32_t i = 0; i < variants.GetCount(); ++i)
        found.push_back(dynamic_cast<const kavKeyObj &>(*variants.GetAt(i)).kavkeyi);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<int32_t>{kBase, kSouth}));
    ASSERT_EQ(elements.GetElementVariants(9400999, variants), 0);
    EXPECT_EQ(variants.GetCount(), 0);
}

TEST_F(ElementMgrCacheTest, DocumentThatIsNotOpenHasNoElements) {
    RegisterAll();
    ClientElementMgr elements(factory);
    ZTObjArr keys = List({{9400101, kBase}});
    EXPECT_EQ(elements.SelectDocumentElements(dvfKeyObj(9400999), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    keys.Add(proKeyObj(9400101, kBase));
    EXPECT_EQ(elements.SelectDocumentElementsInVariant(dvfKeyObj(9400999), kavKeyObj(kBase), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

TEST_F(ElementMgrCacheTest, DeletionMovesTheStateAndFindHidesDeleted) {
    RegisterAll();
    ClientElementMgr elements(factory);
    struct Case {
        const char *what;
        int32_t before;     // state before the deletion
        int32_t deleted;    // after it
        bool visible;       // found without deleted ones
        int32_t undeleted;  // after undeleting
    };
    const Case cases[] = {
        {"unchanged", 1, 4, false, 1},
        {"modified", 2, 5, false, 2},
        {"new", 3, 0, true, 0},
    };
    for (const Case &c : cases) {
        const proKeyObj key(9400102, kBase);
        Element *element = Cached(9400102, kBase);
        ASSERT_NE(element, nullptr);
        element->State().SetState(c.before);
        ASSERT_EQ(elements.DeleteElement(key, 1), 0) << c.what;
        EXPECT_EQ(element->GetState(), c.deleted) << c.what;
        EXPECT_EQ(elements.FindElement(key, 0) != nullptr, c.visible) << c.what;
        EXPECT_EQ(elements.FindElement(key, 1), element) << c.what;
        EXPECT_EQ(element->GetDelFlag(), 0) << c.what;
        ASSERT_EQ(elements.UndeleteElement(key), 0) << c.what;
        EXPECT_EQ(element->GetState(), c.undeleted) << c.what;
    }

    // Logical deletion sets the flag as a change; a flag already set changes nothing.
    Element *spades = Cached(9400102, kBase);
    spades->State().SetState(1);
    ASSERT_EQ(elements.DeleteElements(List({{9400102, kBase}, {9400104, kBase}}), 0), 0);
    EXPECT_EQ(spades->GetDelFlag(), 1);
    EXPECT_EQ(spades->GetState(), 2);
    Element *rakes = Cached(9400104, kBase);
    EXPECT_EQ(rakes->GetState(), 1);
    // Undeleting a logically deleted element clears the flag.
    ASSERT_EQ(elements.UndeleteElement(proKeyObj(9400104, kBase)), 0);
    EXPECT_EQ(rakes->GetDelFlag(), 0);
    EXPECT_EQ(rakes->GetState(), 2);

    // Keys that are not cached are no error and change nothing.
    EXPECT_EQ(elements.DeleteElement(proKeyObj(9400999, kBase), 1), 0);
    EXPECT_EQ(elements.UndeleteElement(proKeyObj(9400101, kTools)), 0);
}

TEST_F(ElementMgrCacheTest, ToggleMarkTakesTheFirstElementsValue) {
    RegisterAll();
    ClientElementMgr elements(factory);
    // Set, clear, set: the first decides, so all three end clear.
    ASSERT_EQ(elements.ToggleElementMark(List({{9400105, kBase}, {9400102, kBase}, {9400106, kSouth}})), 0);
    EXPECT_EQ(Cached(9400105, kBase)->GetFlag20(), 0);
    EXPECT_EQ(Cached(9400102, kBase)->GetFlag20(), 0);
    EXPECT_EQ(Cached(9400102, kBase)->GetState(), 1) << "already clear: unchanged";
    EXPECT_EQ(Cached(9400106, kSouth)->GetFlag20(), 0);
    EXPECT_EQ(Cached(9400106, kSouth)->GetState(), 2);

    // An uncached key stops the run after the elements before it were changed.
    EXPECT_EQ(elements.ToggleElementMark(List({{9400102, kBase}, {9400999, kBase}, {9400101, kBase}})),
              VESKNGERR_PRO_NOTFOUND);
    EXPECT_EQ(Cached(9400102, kBase)->GetFlag20(), 1);
    EXPECT_EQ(Cached(9400101, kBase)->GetFlag20(), 0);
    // A deleted element counts as not cached.
    ASSERT_EQ(elements.DeleteElement(proKeyObj(9400101, kBase), 1), 0);
    EXPECT_EQ(elements.ToggleElementMark(List({{9400101, kBase}})), VESKNGERR_PRO_NOTFOUND);
}

TEST_F(ElementMgrCacheTest, MarkerKeysAreKeptOnce) {
    RegisterAll();
    ClientElementMgr elements(factory);
    const proKeyObj gloves(9400105, kBase);
    EXPECT_EQ(elements.AddElementKey(gloves, 40), 0);
    EXPECT_EQ(elements.AddElementKey(gloves, 41), 0);
    EXPECT_EQ(elements.AddElementKey(gloves, 40), 0);
    ZTKeyArr markers;
    ZTDiscard(Cached(9400105, kBase)->GetMarkerKeys(markers),
              "the test reads the markers; the answer is not what it checks");
    ASSERT_EQ(markers.GetCount(), 2);
    EXPECT_EQ(markers.GetAt(0), 40);
    EXPECT_EQ(markers.GetAt(1), 41);
    EXPECT_EQ(elements.AddElementKey(proKeyObj(9400999, kBase), 40), 0);
}

TEST_F(ElementMgrCacheTest, UnloadDropsOneVariant) {
    RegisterAll();
    ClientElementMgr elements(factory);
    const int32_t before = impl->CountElements();
    ASSERT_EQ(impl->UnloadElement(proKeyObj(9400101, kBase)), 0);
    EXPECT_EQ(elements.FindElement(proKeyObj(9400101, kBase), 1), nullptr);
    EXPECT_NE(elements.FindElement(proKeyObj(9400101, kSouth), 1), nullptr);
    EXPECT_EQ(impl->CountElementVariants(9400101), 1);
    EXPECT_EQ(impl->CountElements(), before - 1);
    ASSERT_EQ(impl->UnloadElement(proKeyObj(9400101, kSouth)), 0);
    EXPECT_EQ(impl->IsElementCached(9400101), 0);
    // The element can be loaded again afterwards.
    Register(9400101, kBase);
    EXPECT_NE(elements.FindElement(proKeyObj(9400101, kBase), 0), nullptr);
    // Unloading what is not cached is no error.
    EXPECT_EQ(impl->UnloadElement(proKeyObj(9400999, kBase)), 0);
}

TEST_F(ElementMgrCacheTest, ReservedOperationsAndRolesOfAnotherCustomerDoNothing) {
    Register(9400101, kBase);
    ClientElementMgr elements(factory);
    EXPECT_EQ(elements.SetReferenceRole(proKeyObj(9400101, kBase), 4, 0), 0);
    EXPECT_EQ(elements.FindElement(proKeyObj(9400101, kBase), 0)->GetState(), 1);
    EXPECT_EQ(elements.Reserved1(), 0);
}

TEST_F(ElementMgrCacheTest, UnloadKeepsVariantFreeLinksAndImagesUntilTheLastVariant) {
    Register(9400101, kBase);
    Register(9400101, kSouth);
    ObjectMgr overlays(model, 4702);
    ObjectMgr media(model, 4697);
    for (const auto &[lovkeyi, variant] : std::vector<std::pair<int32_t, int32_t>>{{9400801, 0}, {9400802, kBase}}) {
        lovData row;
        row.lovkeyi = lovkeyi;
        row.lovprokeyi = 9400101;
        row.lovkavkeyi = variant;
        ASSERT_EQ(overlays.Add(lovKeyObj(lovkeyi), new OverlayLink(model, row)), 0);
    }
    for (int32_t variant : {0, kSouth}) {
        mlkData row;
        row.mlkprokeyi = 9400101;
        row.mlkkavkeyi = variant;
        row.mlkbldkeyi = 9400901;
        row.mlktyps = 1;
        ASSERT_EQ(media.Add(mlkKeyObj(9400101, variant, 9400901, 1), new MultyMediaLink(model, row)), 0);
    }
    // Image assignments of the element (one marked deleted) and of another element.
    ObjectMgr images(model, ImageAssignment::kStore);
    for (const auto &[image, element] : std::vector<std::pair<int32_t, int32_t>>{
             {9400901, 9400101}, {9400902, 9400101}, {9400903, 9400102}}) {
        bozData row;
        row.bozbldkeyi = image;
        row.bozobjkeyi = element;
        row.boztyps = ImageAssignment::kElementObject;
        auto *assignment = new ImageAssignment(model, row);
        if (image == 9400902)
            assignment->GetState().SetState(4);
        ASSERT_EQ(images.Add(bozKeyObj(image, element, 1), assignment), 0);
    }
    auto imagesHeld = [&] {
        std::vector<bool> out;
        for (const auto &[image, element] : std::vector<std::pair<int32_t, int32_t>>{
                 {9400901, 9400101}, {9400902, 9400101}, {9400903, 9400102}})
            out.push_back(images.Find(bozKeyObj(image, element, 1)) != nullptr);
        return out;
    };
    // A link of another element stays throughout.
    lovData other;
    other.lovkeyi = 9400803;
    other.lovprokeyi = 9400102;
    ASSERT_EQ(overlays.Add(lovKeyObj(9400803), new OverlayLink(model, other)), 0);

    struct Held {
        bool freeOverlay, baseOverlay, freeMedia, southMedia;
        bool operator==(const Held &) const = default;
    };
    auto held = [&] {
        return Held{overlays.Find(lovKeyObj(9400801)) != nullptr, overlays.Find(lovKeyObj(9400802)) != nullptr,
                    media.Find(mlkKeyObj(9400101, 0, 9400901, 1)) != nullptr,
                    media.Find(mlkKeyObj(9400101, kSouth, 9400901, 1)) != nullptr};
    };
    ASSERT_EQ(impl->UnloadElement(proKeyObj(9400101, kBase)), 0);
    EXPECT_TRUE((held() == Held{true, false, true, true}));
    EXPECT_EQ(imagesHeld(), (std::vector<bool>{true, true, true}));
    ASSERT_EQ(impl->UnloadElement(proKeyObj(9400101, kSouth)), 0);
    EXPECT_TRUE((held() == Held{false, false, false, false}));
    EXPECT_EQ(imagesHeld(), (std::vector<bool>{false, false, true}));
    EXPECT_NE(overlays.Find(lovKeyObj(9400803)), nullptr);
}

// The data model's statistics report counts the cached elements and their article assignments.
TEST_F(ElementMgrCacheTest, StatisticsCountTheCache) {
    auto report = [&] {
        ZTWString text;
        EXPECT_EQ(factory->GetStatisticsText(3, text), 0);
        return std::string(text.GetText(), text.GetText() + text.GetLength());
    };
    // Counts of 0 get no line.
    EXPECT_EQ(report().find("element:"), std::string::npos) << report();
    Register(9400101, kBase);
    Register(9400101, kSouth);
    Register(9400102, kBase);
    for (int32_t article : {9400501, 9400502}) {
        aezData row;
        row.aezprokeyi = 9400101;
        row.aezkavkeyi = kSouth;
        row.aezartkeyi = article;
        ASSERT_EQ(Cached(9400101, kSouth)->AddArticleAssignment(row), 0);
    }
    EXPECT_NE(report().find("element: 3\r\narticle assignments(AEZ): 2\r\n"), std::string::npos) << report();
}

// The manager under test is made on the object model beside the registered stand-in, with a
// cache of its own.
class ElementMgrDocumentTest : public documentmodel::DocumentModel {
protected:
    void SetUp() override {
        DocumentModel::SetUp();
        catalogs->Load(9400001);
        LoadDocumentRows(9400300);
        elements.reset(new ElementMgrImpl(model));
        const Keys rows = {{9400101, kBase}, {9400101, kSouth}, {9400102, kBase}, {9400103, kBase},
                           {9400104, kBase}, {9400105, kBase},  {9400106, kSouth}};
        for (const auto &[element, variant] : rows) {
            proData row;
            ASSERT_EQ(ClientProMgr(model).LoadByKey(proKeyObj(element, variant), row), 0) << log.All();
            ASSERT_EQ(elements->RegisterElement(row), 0);
        }
    }

    std::unique_ptr<ElementMgrImpl> elements;
};

TEST_F(ElementMgrDocumentTest, ElementsOfTheOpenDocumentsPages) {
    ZTObjArr keys;
    // Not open yet: nothing.
    ASSERT_EQ(elements->SelectDocumentElements(dvfKeyObj(9400321), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);

    Register(new Document(model, dvfKeyObj(9400321), kavKeyObj(kBase), kavKeyObj(kBase)));
    ASSERT_EQ(elements->SelectDocumentElements(dvfKeyObj(9400321), keys), 0);
    // Pages 1 and 2 of the base variant; the element on pages 2 to 3 overlaps, the deleted one
    // on page 5 and the south elements stay out.
    EXPECT_EQ(KeysOf(keys), (Keys{{9400103, kBase}, {9400102, kBase}, {9400105, kBase}, {9400101, kBase}}));

    // In the south variant the base variant's kind-2 element no longer belongs.
    ASSERT_EQ(elements->SelectDocumentElementsInVariant(dvfKeyObj(9400321), kavKeyObj(kSouth), keys), 0);
    EXPECT_EQ(KeysOf(keys), (Keys{{9400101, kSouth}}));
}

} // namespace element_mgr_cache_test
