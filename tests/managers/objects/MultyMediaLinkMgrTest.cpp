// The multimedia and overlay link manager as the login registers it, on the demo database: new
// links with their rows and reference counts, a link that cannot be stored taking its row back,
// changes and deletion marks in the stores, overlay-link names, and the main-text components
// of an element by the configured raster category.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "datamodel/lovData.h"
#include "datamodel/mlkData.h"
#include "datamodel/proData.h"
#include "datamodel/rakData.h"
#include "managers/objects/MultyMediaLinkSelector.h"
#include "managers/objects/OverlayLinkSelector.h"
#include "managers/proxies/ClientLovMgr.h"
#include "managers/proxies/ClientMlkMgr.h"
#include "managers/proxies/ClientRakMgr.h"
#include "managers/objects/MultyMediaLink.h"
#include "managers/proxies/MultyMediaLinkMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/OverlayLink.h"
#include "managers/objects/RasterCategory.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/DocumentModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace multy_media_link_mgr_test {

using demosession::S;

// Session with a prepared object model: the catalog manager is replaced by a test double and the
// elements are test objects. Each test loads the elements it needs, because links can only be made
// for loaded elements.
class MultyMediaLinkMgrTest : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        model = doubles->model;
        catalogs = new documentmodel::CatalogMgr(model);
        // The double has to be registered before the catalog is loaded and before a test builds
        // its MultyMediaLinkMgr, so that lookups of the catalog manager find this one.
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICatalogMgr::kInterfaceId, catalogs), 0);
        catalogs->Load(7800010);
    }

    // The element objects as the element manager holds them, with their reference counts.
    void LoadElement(int32_t element, int32_t variant, int32_t references) {
        // FindElement brings the element into the element manager, so calling this with 0
        // references still matters: it makes the element count as loaded.
        Element *found = doubles->elements->FindElement(proKeyObj(element, variant), 0);
        ASSERT_NE(found, nullptr);
        // The references are added to stand for users of the element; new links are expected to
        // take over the sum of these counts.
        for (int32_t i = 0; i < references; ++i)
            found->AddRef();
    }
    // The stored overlay links of the demo rows.
    OverlayLink *StoreOverlay(int32_t lovkeyi) {
        // Reads the row from the database and puts a link object for it into store 4702, the one
        // the link manager searches for overlay links. The returned pointer is for looking at and
        // marking only; tests do not delete it.
        ClientLovMgr rows(model);
        lovData row;
        EXPECT_EQ(rows.LoadByKey(lovKeyObj(lovkeyi), row), 0) << log.All();
        auto *link = new OverlayLink(model, row);
        EXPECT_EQ(ObjectMgr(model, 4702).Add(lovKeyObj(lovkeyi), link), 0);
        return link;
    }
    // The count comes back as text, so it is compared with "1" or "0" and not with a number.
    std::string Count(const std::string &table, const std::string &where) {
        return Text("SELECT count(*) FROM " + table + " WHERE " + where);
    }
    // The first four values, element, variant, image and type, form the key of a link; the number
    // is plain data. Two rows that differ only in number therefore collide. Variant 0 stands for a
    // link that holds for every variant of the element.
    static mlkData Media(int32_t element, int32_t variant, int32_t image, int16_t type, int16_t number) {
        mlkData row;
        row.mlkprokeyi = element;
        row.mlkkavkeyi = variant;
        row.mlkbldkeyi = image;
        row.mlktyps = type;
        row.mlknums = number;
        return row;
    }

    ZTUnknown *model = nullptr;
    documentmodel::CatalogMgr *catalogs = nullptr;
};

TEST_F(MultyMediaLinkMgrTest, RegisteredAtLoginOverTheObjectModel) {
    MultyMediaLinkMgr links(factory);
    ASSERT_TRUE(links.IsAttached());
    ZTUnknown *impl = factory->GetManager(4829);
    ASSERT_NE(impl, nullptr);
    impl->Release(); // the registry keeps it
    // The clone belongs to the test and is a separate object, whereas the manager found by the
    // lookup had only its extra reference given back.
    std::unique_ptr<ZTObject> copy(impl->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), impl);
    EXPECT_EQ(copy->GetClassId(), 4829);
}

TEST_F(MultyMediaLinkMgrTest, NewLinksAreReferencedLikeTheirElements) {
    // The counts 2 and 3 differ so that a link's own count tells which element objects it was
    // taken from.
    LoadElement(7800200, 7800100, 2);
    LoadElement(7800200, 7800101, 3);
    MultyMediaLinkMgr links(factory);
    // The key starts with ones, so the checks below prove that CreateLink wrote the new link's key
    // into it.
    mlkKeyObj key(1, 1, 1, 1);
    ASSERT_EQ(links.CreateLink(Media(7800200, 0, 7800701, 3, 4), &key), 0) << log.All();
    EXPECT_EQ(key.mlkprokeyi, 7800200);
    EXPECT_EQ(key.mlkbldkeyi, 7800701);
    EXPECT_EQ(key.mlktyps, 3);
    MultyMediaLink *link = links.GetLink(key);
    ASSERT_NE(link, nullptr);
    // Variant 0 covers both loaded element objects, so their references add up: 2 + 3 = 5. The
    // link of variant 7800101 further down gets only 3.
    EXPECT_EQ(link->GetCount(), 5);
    // State 1 is what a freshly created link has; the other tests show it going to 2 after a
    // change and to 4 after a deletion mark.
    EXPECT_EQ(link->GetState(), 1);
    EXPECT_EQ(Count("mlk", "mlkprokeyi = 7800200 AND mlkbldkeyi = 7800701 AND mlktyps = 3 AND mlknums = 4"), "1");

    // A link of one variant is referenced by that variant's element object only.
    ASSERT_EQ(links.CreateLink(Media(7800200, 7800101, 7800700, 4, 1), nullptr), 0);
    EXPECT_EQ(links.GetLink(mlkKeyObj(7800200, 7800101, 7800700, 4))->GetCount(), 3);

    // An overlay link receives its drawn key.
    lovData overlay;
    overlay.lovprokeyi = 7800200;
    overlay.lovkavkeyi = 7800100;
    overlay.lovbezc = demosession::W("Sound");
    overlay.lovwidi = 65536;
    lovKeyObj drawn;
    ASSERT_EQ(links.CreateOverlayLink(overlay, &drawn), 0) << log.All();
    // The row was passed without a key. The one drawn lies above 7800650 and is written both into
    // the caller's key and into the stored link's data.
    EXPECT_GT(drawn.lovkeyi, 7800650);
    OverlayLink *stored = links.GetOverlayLink(drawn);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetData().lovkeyi, drawn.lovkeyi);
    // The overlay link is bound to variant 7800100, whose element object was given 2 references.
    EXPECT_EQ(stored->GetCount(), 2);
    EXPECT_EQ(Count("lov", "lovkeyi = " + std::to_string(drawn.lovkeyi) + " AND lovbezc = 'Sound'"), "1");
}

TEST_F(MultyMediaLinkMgrTest, RefusedLinksLeaveNoRow) {
    MultyMediaLinkMgr links(factory);
    struct Case {
        const char *what;
        mlkData row;
        int32_t expected;
    };
    // Only variant 7800100 of this element is loaded, which makes the second case fail on the
    // variant and not on the element.
    LoadElement(7800201, 7800100, 0);
    const Case cases[] = {
        // The element 7800200 is not loaded in any variant.
        {"element not loaded", Media(7800200, 0, 7800701, 5, 1), VESKNGERR_PRO_NOTFOUND},
        {"not in that variant", Media(7800201, 7800101, 7800701, 5, 1), VESKNGERR_PRO_NOTFOUND},
    };
    for (const Case &c : cases) {
        // The nines would survive if a refusal left the key alone. It is cleared instead, so a
        // caller cannot go on with an old key.
        mlkKeyObj key(9, 9, 9, 9);
        EXPECT_EQ(links.CreateLink(c.row, &key), c.expected) << c.what;
        EXPECT_EQ(key.mlkprokeyi, 0) << c.what << ": the key is cleared";
        EXPECT_EQ(Count("mlk", "mlktyps = 5"), "0") << c.what;
    }

    // A link already stored under the key (without a row) cannot be stored again: the row
    // inserted for it goes back with the refusal.
    auto *held = new MultyMediaLink(model, Media(7800201, 0, 7800700, 6, 1));
    // The object is put into store 4697 directly, so the database has no row for it. CreateLink's
    // insert can then succeed, and the refusal comes only when the new object is added to the
    // store.
    ASSERT_EQ(ObjectMgr(model, 4697).Add(mlkKeyObj(7800201, 0, 7800700, 6), held), 0);
    EXPECT_EQ(links.CreateLink(Media(7800201, 0, 7800700, 6, 2), nullptr), 0x70020);
    EXPECT_EQ(Count("mlk", "mlkprokeyi = 7800201 AND mlktyps = 6"), "0");
    EXPECT_EQ(links.GetLink(mlkKeyObj(7800201, 0, 7800700, 6)), held);
    // The refused link had number 2. The held one still has 1, so it was neither replaced nor
    // updated.
    EXPECT_EQ(held->GetData().mlknums, 1);

    // An overlay link without an element (key 0 selects any loaded one) is refused by the
    // table's insert before any row is written.
    lovData orphan;
    EXPECT_EQ(links.CreateOverlayLink(orphan, nullptr), VESKNGERR_PRO_NOT_IN_DB);
    EXPECT_EQ(Count("lov", "lovprokeyi = 0"), "0");
}

TEST_F(MultyMediaLinkMgrTest, ChangesAndDeletionMarksStayInTheStores) {
    LoadElement(7800200, 7800100, 0);
    MultyMediaLinkMgr links(factory);
    ASSERT_EQ(links.CreateLink(Media(7800200, 0, 7800701, 3, 4), nullptr), 0) << log.All();
    const mlkKeyObj key(7800200, 0, 7800701, 3);
    // UpdateLink compares the rows first: equal data leaves the state at 1, while the changed
    // number, 4 to 8, moves it to 2.
    EXPECT_EQ(links.UpdateLink(key, Media(7800200, 0, 7800701, 3, 4)), 0);
    EXPECT_EQ(links.GetLink(key)->GetState(), 1) << "an equal row";
    EXPECT_EQ(links.UpdateLink(key, Media(7800200, 0, 7800701, 3, 8)), 0);
    EXPECT_EQ(links.GetLink(key)->GetState(), 2);
    EXPECT_EQ(links.UpdateLink(mlkKeyObj(1, 2, 3, 4), Media(1, 2, 3, 4, 5)), 0) << "no such link";

    ZTObjArr keys;
    // The unknown key comes first on purpose: it is passed over without an error and does not keep
    // the link after it from being marked.
    keys.Add(mlkKeyObj(1, 2, 3, 4));
    keys.Add(key);
    EXPECT_EQ(links.MarkLinksDeleted(keys), 0);
    EXPECT_EQ(links.GetLink(key)->GetState(), 4);
    // Nothing reached the database but the insert.
    EXPECT_EQ(Count("mlk", "mlkprokeyi = 7800200 AND mlkbldkeyi = 7800701 AND mlknums = 4"), "1");

    OverlayLink *video = StoreOverlay(7800600);
    // A copy of the row is changed, not the link's own data, so UpdateOverlayLink has a difference
    // to find.
    lovData moved = video->GetData();
    moved.lovpoxi = 0;
    EXPECT_EQ(links.UpdateOverlayLink(lovKeyObj(7800600), moved), 0);
    EXPECT_EQ(video->GetState(), 2);
    ZTObjArr overlays;
    overlays.Add(lovKeyObj(7800600));
    // No link is stored under 7800698; as with the multimedia links, an unknown key is ignored and
    // the result stays 0.
    overlays.Add(lovKeyObj(7800698));
    EXPECT_EQ(links.MarkOverlayLinksDeleted(overlays), 0);
    EXPECT_EQ(video->GetState(), 4);
}

TEST_F(MultyMediaLinkMgrTest, SelectionsAndOverlayNames) {
    LoadElement(7800200, 7800100, 0);
    LoadElement(7800200, 7800101, 0);
    MultyMediaLinkMgr links(factory);
    // The three links are made in the order of numbers 9, 2, 5, so the sorted result cannot come
    // from the order of creation.
    ASSERT_EQ(links.CreateLink(Media(7800200, 0, 7800701, 3, 9), nullptr), 0);
    ASSERT_EQ(links.CreateLink(Media(7800200, 0, 7800700, 3, 2), nullptr), 0);
    ASSERT_EQ(links.CreateLink(Media(7800200, 7800101, 7800701, 1, 5), nullptr), 0);
    ZTObjArr elements;
    elements.Add(proKeyObj(7800200, 7800101));
    ZTObjArr keys;
    // Asked for variant 7800101, the selection gives the link of that variant and also the two of
    // variant 0.
    ASSERT_EQ(links.SelectLinks(MultyMediaLinkSelector(elements), keys, 1), 0);
    std::vector<std::pair<int32_t, int32_t>> order; // (type, number)
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        // The selection gives keys only; each row is read through GetLink to see its type and
        // number.
        const mlkData &row = links.GetLink(*static_cast<const mlkKeyObj *>(keys.GetAt(i)))->GetData();
        order.emplace_back(row.mlktyps, row.mlknums);
    }
    // Sorted by type first and by number within a type: 1/5 comes before 3/2 although 5 is greater
    // than 2.
    EXPECT_EQ(order, (std::vector<std::pair<int32_t, int32_t>>{{1, 5}, {3, 2}, {3, 9}}));

    StoreOverlay(7800600);                // every variant
    StoreOverlay(7800601)->SetDeleted(1); // the coast variant, marked deleted
    StoreOverlay(7800602);                // the other element
    struct Case {
        proKeyObj element;
        std::vector<std::pair<int32_t, std::string>> expected;
    };
    // The names include a link marked deleted: "Coast map" is listed for variant 7800101, though
    // SelectOverlayLinks below leaves it out. Variant 7800100 gets only the link of every variant,
    // and an unknown element gives an empty list with result 0.
    const Case cases[] = {
        {proKeyObj(7800200, 7800100), {{7800600, "Video"}}},
        {proKeyObj(7800200, 7800101), {{7800600, "Video"}, {7800601, "Coast map"}}},
        {proKeyObj(7800201, 7800100), {{7800602, "Paddle clip"}}},
        {proKeyObj(7800299, 0), {}},
    };
    for (const Case &c : cases) {
        LBArray2 names;
        names.Add(demosession::W("stale"), 1);
        ASSERT_EQ(links.ListOverlayLinkNames(c.element, names), 0);
        std::vector<std::pair<int32_t, std::string>> got;
        for (int32_t i = 0; i < names.GetCount(); ++i)
            got.emplace_back(names.GetKeyAt(i), S(*names.GetTextAt(i)));
        // Sorted here so that the test does not depend on the order in which the names are listed.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.expected) << c.element.prokeyi << "/" << c.element.prokavkeyi;
    }
    ZTObjArr overlayKeys;
    // The selector is built from the same elements list, so it asks for variant 7800101, where two
    // overlay links match and only the unmarked one is returned.
    OverlayLinkSelector byVariant(elements);
    ASSERT_EQ(links.SelectOverlayLinks(byVariant, overlayKeys, 1), 0);
    ASSERT_EQ(overlayKeys.GetCount(), 1) << "the deleted one is left out";
    EXPECT_EQ(static_cast<const lovKeyObj *>(overlayKeys.GetAt(0))->lovkeyi, 7800600);
}

// The main-text category as the central configuration names it.
struct MainTextCase {
    const char *mainText;       // "MainTextCategory", null: no row
    const char *multimediaText; // "MultimediaMainTextCategory", null: no row
    // The expected component keys in ascending order, since the test sorts what it gets before
    // comparing.
    std::vector<int32_t> components;
};

// Runs the main-text test once per configuration. The settings go in through BeforeLogin, and
// SetUp then fills the stores that the component search goes through.
class MainTextComponentsTest : public MultyMediaLinkMgrTest, public ::testing::WithParamInterface<MainTextCase> {
protected:
    void BeforeLogin() override {
        const MainTextCase &c = GetParam();
        // A null value writes no row at all, which is a different case from a row that is there
        // with some value.
        for (const auto &[tag, value] :
             {std::pair{"MainTextCategory", c.mainText}, std::pair{"MultimediaMainTextCategory", c.multimediaText}})
            if (value)
                Sql(std::string(
                        "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'VeskMobile', '") +
                    tag + "', '" + value + "')");
    }
    void SetUp() override {
        // The base SetUp comes first, since it sets model and the doubles that the lines below
        // use.
        MultyMediaLinkMgrTest::SetUp();
        LoadElement(7800200, 7800100, 0);
        // All four components are loaded, also those a configuration does not select, so the
        // result depends on the category alone.
        for (int32_t component : {7800400, 7800401, 7800402, 7800403})
            ASSERT_NE(doubles->components->FindComponent(komKeyObj(component, 7800100), 0), nullptr);
        // The raster categories as the raster manager stores them.
        ClientRakMgr rows(model);
        ZTObjArr found;
        ASSERT_EQ(rows.LoadByKty(ktyKeyObj(7800000), found), 0);
        for (int32_t i = 0; i < found.GetCount(); ++i) {
            // Each row becomes a RasterCategory in store 4661 under its own key.
            auto *category = new RasterCategory(model, *static_cast<const rakData *>(found.GetAt(i)));
            ASSERT_EQ(ObjectMgr(model, 4661).Add(category->GetKey(), category), 0);
        }
    }
};

TEST_P(MainTextComponentsTest, ComponentsOfTheConfiguredCategory) {
    MultyMediaLinkMgr links(factory);
    ZTObjArr components;
    // A leftover key that must disappear; the configurations that expect no components would fail
    // if the array were only added to.
    components.Add(komKeyObj(1, 1));
    ASSERT_EQ(links.LoadMainTextComponents(proKeyObj(7800200, 7800100), components), 0) << log.All();
    std::vector<int32_t> got;
    for (int32_t i = 0; i < components.GetCount(); ++i)
        got.push_back(static_cast<const komKeyObj *>(components.GetAt(i))->komkeyi);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, GetParam().components);

    // An element the element manager does not hold has none.
    ASSERT_EQ(links.LoadMainTextComponents(proKeyObj(7800201, 7800101), components), 0);
    // The array still held the components of the first call, so an element that is not loaded
    // empties it and gives 0, not an error.
    EXPECT_EQ(components.GetCount(), 0);
}

// "Story" wins over "Teaser" when both are set and gives 7800400. Without a row for the first
// setting the second one counts, giving 7800402. A category without components, or "story" in
// another case than the stored name, yields nothing and is no error.
INSTANTIATE_TEST_SUITE_P(Configurations, MainTextComponentsTest,
                         ::testing::Values(MainTextCase{"Story", "Teaser", {7800400}},
                                           MainTextCase{"", "Teaser", {7800402}},
                                           MainTextCase{nullptr, "Teaser", {7800402}}, MainTextCase{"", "", {}},
                                           MainTextCase{nullptr, nullptr, {}}, MainTextCase{"Headline", nullptr, {}},
                                           MainTextCase{"story", nullptr, {}}));

} // namespace multy_media_link_mgr_test
