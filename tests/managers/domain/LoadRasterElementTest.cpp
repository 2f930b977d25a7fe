// The element-layout loader on the caches of a login: an element layout with its category
// assignments and their blobs; elements with their components, stacking entries, blobs and
// component templates; shared rows delivered once; a missing blob failing the whole load.
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/bloData.h"
#include "datamodel/gkoData.h"
#include "datamodel/katData.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "datamodel/proData.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/lifecycle/LoadRasterElementMgrImpl.h"
#include "managers/impl/IBlobMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/proxies/LoadObjectMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/ComponentSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace load_raster_element_test {

// Fills the object caches of a login with a small set of layouts, elements, components and
// templates, runs the element-layout loader on them and compares the delivered rows as text.
// CacheLayouts and CacheElements put the rows in place and store one blob for each assignment,
// component and template variant in the blob manager double, which SetUp must have installed
// first. Tests then provoke failures by erasing single entries from the stored blobs. Described
// turns each row into a string of its table and keys, so a whole result can be compared in one go,
// order included.
constexpr int32_t kLayout = 14600001;
constexpr int32_t kOtherLayout = 14600002;
constexpr int32_t kFirstAssignment = 14600011;
constexpr int32_t kSecondAssignment = 14600012;
constexpr int32_t kFirstElement = 14600021;
constexpr int32_t kSecondElement = 14600022;
constexpr int32_t kGlobalComponent = 14600031; // variant 0, two stacking entries
constexpr int32_t kLocalComponent = 14600032;  // variant 100
constexpr int32_t kBareElement = 14600023;
constexpr int32_t kBareComponent = 14600033; // no template
constexpr int32_t kSharedTemplate = 14600041;
constexpr int32_t kVariant = 100;
constexpr int32_t kOtherVariant = 101;
constexpr int32_t kVariantType = 14600051;

// "table:first key column" of each row, in row order.
std::vector<std::string> Described(const ZTObjArr &rows) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const ZTObject *row = rows.GetAt(i);
        // Blob rows show their whole key: the blob of component 14600031 with type 2 and variant 0
        // becomes "blo:14600031/2/0". A row of an unexpected kind becomes "?", so it still counts
        // and breaks the comparison instead of vanishing.
        std::string text;
        if (auto *r = dynamic_cast<const rafData *>(row))
            text = "raf:" + std::to_string(r->rafkeyi);
        else if (auto *r = dynamic_cast<const rkpData *>(row))
            text = "rkp:" + std::to_string(r->rkpkeyi);
        else if (auto *r = dynamic_cast<const bloData *>(row))
            text = "blo:" + std::to_string(r->bloobjkeyi) + "/" + std::to_string(r->blotyps) + "/" +
                   std::to_string(r->blokavkeyi);
        else if (auto *r = dynamic_cast<const proData *>(row))
            text = "pro:" + std::to_string(r->prokeyi) + "/" + std::to_string(r->prokavkeyi);
        else if (auto *r = dynamic_cast<const komData *>(row))
            text = "kom:" + std::to_string(r->komkeyi) + "/" + std::to_string(r->komkavkeyi);
        else if (auto *r = dynamic_cast<const gkoData *>(row))
            text = "gko:" + std::to_string(r->gkokomkeyi) + "/" + std::to_string(r->gkokavkeyi);
        else if (auto *r = dynamic_cast<const kypData *>(row))
            text = "kyp:" + std::to_string(r->kypkeyi) + "/" + std::to_string(r->kypkvtkeyi);
        else
            text = "?";
        out.push_back(text);
    }
    return out;
}

class LoadRasterElementTest : public componentsession::ComponentSession {
protected:
    void SetUp() override {
        ComponentSession::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so it has to be
        // checked here before model and factory are used.
        if (HasFatalFailure())
            return;
        // The pointer is kept besides being registered, since the tests add and erase entries in
        // stored directly.
        blobs = new domaindoubles::BlobMgr(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, blobs), 0);
    }

    // The blob key is owner, type and variant together. The bytes are the same for each owner
    // because the tests compare only keys, never contents. ASSERT needs a void function, and a
    // failure here ends only this helper, not the calling test.
    void StoreBlob(int32_t owner, int16_t type, int32_t variant) {
        ZTBinary bytes;
        const char content[] = "layout";
        ASSERT_EQ(bytes.SetData(content, sizeof content), 0);
        blobs->stored[{owner, type, variant}] = bytes;
    }

    // A layout of a template with two category assignments, each with its blob; a second layout
    // with an assignment of its own.
    void CacheLayouts() {
        for (int32_t layout : {kLayout, kOtherLayout}) {
            rafData row;
            row.rafkeyi = layout;
            row.rafvgbkeyi = 14600099;
            ASSERT_EQ(ObjectMgr(model, RasterElement::kReadOnlyStore)
                          .Add(rafKeyObj(layout), new RasterElement(model, row, 0)),
                      0);
        }
        // The first two assignments belong to kLayout and the third to kOtherLayout, so a load of
        // one layout must pick by rkprafkeyi and not take all the cached assignments.
        for (auto [assignment, layout] :
             {std::pair{kFirstAssignment, kLayout}, {kSecondAssignment, kLayout}, {14600013, kOtherLayout}}) {
            rkpData row;
            row.rkpkeyi = assignment;
            row.rkprafkeyi = layout;
            // Gives 1, 2 and 3 for the assignments 14600011, 14600012 and 14600013.
            row.rkpnums = int16_t(assignment - kFirstAssignment + 1);
            ASSERT_EQ(ObjectMgr(model, RasterComponent::kReadOnlyStore)
                          .Add(rkpKeyObj(assignment), new RasterComponent(model, row, 0)),
                      0);
            // Assignment blobs use type 8 and variant 0; the loaded rows show the same triple, as
            // in "blo:14600011/8/0".
            StoreBlob(assignment, 8, 0);
        }
    }

    // Two elements in variant 100 (the first also in 101): the first with a global component
    // stacked in two variants, the second with a local one; both components use one template
    // held in two variant types.
    void CacheElements() {
        // An element row is identified by element and variant together, so the first element is
        // registered twice and can be asked for in each variant separately.
        for (auto [element, variant] : {std::pair{kFirstElement, kVariant},
                                        {kFirstElement, kOtherVariant},
                                        {kSecondElement, kVariant},
                                        {kBareElement, kVariant}}) {
            proData row;
            row.prokeyi = element;
            row.prokavkeyi = variant;
            ASSERT_EQ(elements->RegisterElement(row), 0);
        }
        // The global component is registered under variant 0, while the elements are in 100 and
        // 101. The loader therefore has to find it for both variants of the first element.
        for (auto [component, variant, element] : {std::tuple{kGlobalComponent, 0, kFirstElement},
                                                   {kLocalComponent, kVariant, kSecondElement},
                                                   {kBareComponent, kVariant, kBareElement}}) {
            komData row;
            row.komkeyi = component;
            row.komkavkeyi = variant;
            row.komprokeyi = element;
            // A template key of 0 stands for no template; the loader must then deliver the
            // component without template rows and without failing.
            row.komkypkeyi = component == kBareComponent ? 0 : kSharedTemplate;
            ASSERT_EQ(components->RegisterComponent(row), 0);
            // Component blobs have type 2 and the component's own variant, so the global
            // component's blob is stored under 0 and not under 100 or 101.
            StoreBlob(component, 2, variant);
        }
        // Only the global component gets stacking entries, one for each variant its element is in;
        // the local components have none, and their results show no gko row.
        for (int32_t variant : {kVariant, kOtherVariant}) {
            gkoData order;
            order.gkokomkeyi = kGlobalComponent;
            order.gkokavkeyi = variant;
            order.gkoordi = variant;
            ASSERT_EQ(components->RegisterComponentZOrder(order), 0);
        }
        // The same template key is cached under variant type 0 and under kVariantType, each with
        // its own blob of type 1. A component that names the template brings both rows with it.
        for (int32_t variantType : {0, kVariantType}) {
            kypData row;
            row.kypkeyi = kSharedTemplate;
            row.kypkvtkeyi = variantType;
            ASSERT_EQ(ObjectMgr(model, CompTemplate::kReadOnlyCache)
                          .Add(kypKeyObj(kSharedTemplate, variantType), new CompTemplate(model, row, 0)),
                      0);
            StoreBlob(kSharedTemplate, 1, variantType);
        }
    }

    int32_t Load(const ZTObjArr &keys, ZTObjArr &rows) {
        return LoadObjectMgr(model, objectlifecycle::kLoadRasterElement).LoadObjects(keys, rows);
    }

    // Set in SetUp, after the login; the double registered as the session's blob manager.
    domaindoubles::BlobMgr *blobs = nullptr;
};

TEST_F(LoadRasterElementTest, LayoutWithItsAssignmentsAndTheirBlobsOtherKeysSkipped) {
    ASSERT_NE(MadeManager<LoadRasterElementMgrImpl>(objectlifecycle::kLoadRasterElement), nullptr);
    CacheLayouts();
    ZTObjArr keys, rows;
    // A key of another kind. It must be passed over without an error and without a row.
    ASSERT_EQ(keys.Add(katKeyObj(1)), 0);
    ASSERT_EQ(keys.Add(rafKeyObj(kLayout)), 0);
    ASSERT_EQ(keys.Add(rafKeyObj(kLayout)), 0); // asked twice, delivered once
    // A leftover entry; it would appear as "?" at the front of the result if the load did not
    // clear the list.
    ASSERT_EQ(rows.Add(katKeyObj(2)), 0);
    ASSERT_EQ(Load(keys, rows), 0) << log.All();
    // The layout comes first, then each assignment followed at once by its blob. The assignment of
    // kOtherLayout does not appear, although it is cached too.
    EXPECT_EQ(Described(rows), (std::vector<std::string>{"raf:14600001", "rkp:14600011", "blo:14600011/8/0",
                                                         "rkp:14600012", "blo:14600012/8/0"}));

    ZTObjArr only;
    ASSERT_EQ(only.Add(katKeyObj(1)), 0);
    // A list with only foreign keys is a success with no rows. rows still holds the five rows of
    // the load before, so the count of 0 also shows that they were cleared.
    EXPECT_EQ(Load(only, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
}

TEST_F(LoadRasterElementTest, AnAssignmentWithoutBlobFailsTheWholeLoad) {
    CacheLayouts();
    // Leaves the assignment itself in the cache and takes away only its blob.
    blobs->stored.erase({kSecondAssignment, 8, 0});
    ZTObjArr keys, rows;
    // The intact layout is asked for first, so its rows are already collected when the second
    // layout fails.
    ASSERT_EQ(keys.Add(rafKeyObj(kOtherLayout)), 0);
    ASSERT_EQ(keys.Add(rafKeyObj(kLayout)), 0);
    // The missing blob is reported with the code of the assignment it belongs to, not with a code
    // for blobs.
    EXPECT_EQ(Load(keys, rows), VESKNGERR_RKP_NOTFOUND);
    EXPECT_EQ(rows.GetCount(), 0) << "the rows of the first layout are not delivered";
}

TEST_F(LoadRasterElementTest, ElementsWithComponentsStackingEntriesAndSharedTemplatesOnce) {
    CacheElements();
    ZTObjArr keys, rows;
    ASSERT_EQ(keys.Add(proKeyObj(kFirstElement, kVariant)), 0);
    ASSERT_EQ(keys.Add(proKeyObj(kSecondElement, kVariant)), 0);
    // The first element once more, in its other variant: a new element row, but the same global
    // component, already delivered by the first key.
    ASSERT_EQ(keys.Add(proKeyObj(kFirstElement, kOtherVariant)), 0);
    ASSERT_EQ(keys.Add(proKeyObj(kBareElement, kVariant)), 0);
    ASSERT_EQ(Load(keys, rows), 0) << log.All();
    // Within a component the stacking entries and the template variants come in cache order.
    std::vector<std::string> found = Described(rows);
    // 18 rows are 9 for the first element, then 3 for each of the other three keys. This has to be
    // an ASSERT, since the sorting below addresses fixed positions in the list.
    ASSERT_EQ(found.size(), 18u) << ::testing::PrintToString(found);
    // Sorts count groups of step rows each, starting at from, and leaves the order inside a group
    // alone. With (5, 2, 2) the groups are rows 5 and 6 and rows 7 and 8, so a template may swap
    // places with the other one, but its blob must still follow it directly. The groups are
    // copies, so writing back into found cannot disturb them.
    auto sortRun = [&](size_t from, size_t count, size_t step) {
        std::vector<std::vector<std::string>> groups;
        for (size_t g = 0; g < count; ++g)
            groups.emplace_back(found.begin() + from + g * step, found.begin() + from + (g + 1) * step);
        std::sort(groups.begin(), groups.end());
        for (size_t g = 0; g < count; ++g)
            std::copy(groups[g].begin(), groups[g].end(), found.begin() + from + g * step);
    };
    sortRun(2, 2, 1);  // the first element's stacking entries
    sortRun(5, 2, 2);  // its template rows, each with its blob
    sortRun(13, 2, 1); // the same stacking entries again
    // The local component uses the shared template as well, yet no kyp row follows its blob,
    // because both template variants were already delivered with the first element.
    EXPECT_EQ(found,
              (std::vector<std::string>{"pro:14600021/100", "kom:14600031/0", "gko:14600031/100", "gko:14600031/101",
                                        "blo:14600031/2/0", "kyp:14600041/0", "blo:14600041/1/0",
                                        "kyp:14600041/14600051", "blo:14600041/1/14600051", "pro:14600022/100",
                                        "kom:14600032/100", "blo:14600032/2/100", "pro:14600021/101",
                                        // the global component again: its stacking entries repeat, nothing else does
                                        "gko:14600031/100", "gko:14600031/101",
                                        // a component without template brings no template rows
                                        "pro:14600023/100", "kom:14600033/100", "blo:14600033/2/100"}));
}

TEST_F(LoadRasterElementTest, AMissingComponentOrTemplateBlobFailsWithItsOwnCode) {
    CacheElements();
    ZTObjArr keys, rows;
    ASSERT_EQ(keys.Add(proKeyObj(kSecondElement, kVariant)), 0);

    // The template's blob for variant type 0 stays, so one missing variant is enough to fail the
    // load, even though the component's own blob is there.
    blobs->stored.erase({kSharedTemplate, 1, kVariantType});
    EXPECT_EQ(Load(keys, rows), VESKNGERR_KYP_NOTFOUND);
    EXPECT_EQ(rows.GetCount(), 0);

    // The template blob erased above is still gone, so two blobs are missing now. The component's
    // code wins, which shows that its blob is fetched before those of its template.
    blobs->stored.erase({kLocalComponent, 2, kVariant});
    EXPECT_EQ(Load(keys, rows), VESKNGERR_KOM_NOTFOUND);
    EXPECT_EQ(rows.GetCount(), 0);
}

} // namespace load_raster_element_test
