// Image usages on the demo database (data/demo/B7_images.sql, keys 14900000 on), logged in as
// the editor: components with catalogue, element and page texts, placed components, logo
// variants and templates, usage counts and the workflow states of the users of an image.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/staData.h"
#include "managers/domain/image/ImageUsageMgrImpl.h"
#include "managers/objects/ImageUsage.h"
#include "managers/objects/ImageUsageArr.h"
#include "managers/objects/LImageUse.h"
#include "managers/proxies/ClientImageUsageMgr.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace image_usage_mgr_test {

using demosession::S;

constexpr int32_t kPlacedImage = 14900801, kLooseImage = 14900802, kSharedImage = 14900803, kArchiveImage = 14900804,
                  kLogoImage = 14900805, kHiddenImage = 14900806, kUnnumberedImage = 14900811;

ZTKeyArr Keys(std::initializer_list<int32_t> keys) {
    ZTKeyArr out;
    for (int32_t key : keys)
        out.Add(key);
    return out;
}

// The usage for the component, or null.
const ImageUsage *ByComponent(const ImageUsageArr &usages, int32_t component) {
    for (int32_t i = 0; i < usages.GetCount(); ++i)
        if (usages[i].componentKey == component)
            return &usages[i];
    return nullptr;
}

// The usages only read, and the manager keeps nothing between calls: one login serves the suite.
class ImageUsageMgrTest : public demosession::SharedEditorSession {
protected:
    ImageUsageMgrImpl *Manager() { return MadeManager<ImageUsageMgrImpl>(ImageUsageMgrImpl::kInterfaceId); }
};

// Renames a table, so it takes a database of its own.
class ImageUsageMgrBrokenTest : public demosession::EditorSession {
protected:
    ImageUsageMgrImpl *Manager() { return MadeManager<ImageUsageMgrImpl>(ImageUsageMgrImpl::kInterfaceId); }
};

TEST_F(ImageUsageMgrTest, CatalogUsagesMarkSpecialCatalogsAndFindThePageOfOneDocument) {
    ASSERT_NE(Manager(), nullptr);
    ImageUsageArr usages;
    ASSERT_EQ(ClientImageUsageMgr(factory).GetCatalogUsages(
                  Keys({kPlacedImage, kLooseImage, kSharedImage, kArchiveImage, kUnnumberedImage}), usages),
              0);
    ASSERT_EQ(usages.GetCount(), 5);

    struct Expected {
        int32_t component;
        int32_t image;
        const char *catalog;
        const char *element;
        const char *page;
    };
    const Expected expected[] = {
        // Start page 12 + component page 2 + pagpags 1 - document start 10.
        {14900701, kPlacedImage, "[Image flyer]", "Page twelve", "S.5a"},
        // Pages 18-22 lie in two documents: no page text.
        {14900702, kLooseImage, "[Image flyer]", "Spans 18-22", ""},
        // A variant of a master element shows no name; unplaced, so no component page.
        {14900703, kSharedImage, "[Image flyer]", "", "S.3a"},
        // Catalogue state 2 in parentheses; the catalogue has no pagination.
        {14900711, kArchiveImage, "(Image archive)", "Archived", ""},
        // The one document holds the page, but its pagination leaves it unnumbered.
        {14900704, kUnnumberedImage, "[Image flyer]", "Page 22", ""},
    };
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.component);
        const ImageUsage *u = ByComponent(usages, e.component);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->kind, 0);
        EXPECT_EQ(u->imageKey, e.image);
        EXPECT_EQ(S(u->catalogName), e.catalog);
        EXPECT_EQ(S(u->elementName), e.element);
        EXPECT_EQ(S(u->pageLabel), e.page);
    }
    const ImageUsage *placed = ByComponent(usages, 14900701);
    EXPECT_EQ(S(placed->imageName), "Placed image");
    EXPECT_EQ(placed->catalogKey, 14900000);
    EXPECT_EQ(placed->catalogSpecial, 1);
    EXPECT_EQ(placed->catalogVariantKey, 14900001);
    EXPECT_EQ(S(placed->variantName), "Image main");
    EXPECT_EQ(placed->elementKey, 14900601);
    EXPECT_EQ(placed->elementType, 4);
    EXPECT_EQ(placed->firstPage, 12);
    EXPECT_EQ(placed->lastPage, 12);
    EXPECT_EQ(placed->pageNumber, 3);
    EXPECT_EQ(placed->placed, 1);
    EXPECT_EQ(placed->componentNumber, 2);
    EXPECT_EQ(placed->documentKey, 14900100);
    EXPECT_EQ(S(placed->componentName), "Placed picture");
    EXPECT_EQ(ByComponent(usages, 14900702)->elementDeleted, 1);
}

TEST_F(ImageUsageMgrTest, CatalogUsagesFillThePageTextOfEveryRecordOfTheList) {
    // A record the caller holds already: the placed component on page 12 of the flyer's variant.
    ImageUsage held;
    held.catalogVariantKey = 14900001;
    held.firstPage = 12;
    held.lastPage = 12;
    held.placed = 1;
    held.componentNumber = 2;
    ImageUsageArr usages;
    ASSERT_EQ(usages.Add(held), 0);
    ASSERT_EQ(ClientImageUsageMgr(factory).GetCatalogUsages(Keys({kLooseImage}), usages), 0);
    ASSERT_EQ(usages.GetCount(), 2);
    EXPECT_EQ(S(usages[0].pageLabel), "S.5a");
    EXPECT_EQ(usages[1].componentKey, 14900702);
    EXPECT_EQ(S(usages[1].pageLabel), "") << "its pages lie in two documents";
    // No keys: nothing is read, the held records stay as they are.
    usages[0].pageLabel = ZTWString(u"kept");
    EXPECT_EQ(ClientImageUsageMgr(factory).GetCatalogUsages(ZTKeyArr(), usages), 0);
    EXPECT_EQ(usages.GetCount(), 2);
    EXPECT_EQ(S(usages[0].pageLabel), "kept");
}

TEST_F(ImageUsageMgrTest, EmptyKeyListAddsNothingAndRecordsAreAppended) {
    ImageUsageMgrImpl *mgr = Manager();
    ASSERT_NE(mgr, nullptr);
    ImageUsageArr usages;
    const ZTKeyArr none;
    ASSERT_EQ(mgr->GetComponentUsages(Keys({kPlacedImage}), usages), 0);
    ASSERT_EQ(usages.GetCount(), 1);
    EXPECT_EQ(mgr->GetComponentUsages(none, usages), 0);
    EXPECT_EQ(mgr->GetCatalogUsages(none, usages), 0);
    EXPECT_EQ(mgr->GetPagedUsages(none, usages), 0);
    EXPECT_EQ(mgr->GetLogoVariantUsages(none, usages), 0);
    EXPECT_EQ(mgr->GetComponentTemplateUsages(none, usages), 0);
    EXPECT_EQ(mgr->GetDocumentTemplateUsages(none, usages), 0);
    EXPECT_EQ(usages.GetCount(), 1);
    // A second query keeps the records of the first.
    ASSERT_EQ(mgr->GetComponentUsages(Keys({kLooseImage, kHiddenImage}), usages), 0);
    ASSERT_EQ(usages.GetCount(), 2);
    EXPECT_EQ(usages[0].imageKey, kPlacedImage);
    EXPECT_EQ(usages[1].imageKey, kLooseImage);
    const ImageUsage &u = usages[0];
    EXPECT_EQ(u.componentKey, 14900701);
    EXPECT_EQ(u.documentKey, 14900100);
    EXPECT_EQ(u.catalogVariantKey, 14900001);
    EXPECT_EQ(u.componentType, 3);
    EXPECT_EQ(u.placed, 1);
    EXPECT_EQ(u.componentNumber, 2);
}

TEST_F(ImageUsageMgrTest, PagedUsagesNumberPlacedComponentsFromTheirDocument) {
    ImageUsageMgrImpl *mgr = Manager();
    ASSERT_NE(mgr, nullptr);
    ImageUsageArr usages;
    // Only placed components come back, each once per pagination entry of its own document:
    // the second document's appendix entry does not number the first document's component.
    ASSERT_EQ(mgr->GetPagedUsages(Keys({kPlacedImage, kLooseImage}), usages), 0);
    ASSERT_EQ(usages.GetCount(), 1);
    EXPECT_EQ(usages[0].imageKey, kPlacedImage);
    EXPECT_EQ(S(usages[0].catalogName), "Image flyer");
    EXPECT_EQ(usages[0].firstPage, 12);
    EXPECT_EQ(S(usages[0].pageLabel), "S.5a");
    // The component of the second document: the folio leaves it unnumbered, the appendix gives
    // start page 22 + appendix page 3 - document start 20.
    ImageUsageArr second;
    ASSERT_EQ(mgr->GetPagedUsages(Keys({kUnnumberedImage}), second), 0);
    ASSERT_EQ(second.GetCount(), 2);
    std::vector<std::string> labels{S(second[0].pageLabel), S(second[1].pageLabel)};
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"", "A-5b"}));
}

TEST_F(ImageUsageMgrTest, PageFormula) {
    struct Case {
        int32_t start;
        int16_t component;
        int32_t placed;
        int16_t pagpags;
        int32_t docStart;
        const char *text;
    };
    const Case cases[] = {
        {12, 2, 1, 1, 10, "p5s"}, // the component page counts on a placed component
        {12, 2, 0, 1, 10, "p3s"}, // not on an unplaced one
        {12, 2, 1, 0, 10, ""},    // an unnumbered pagination
        {10, 0, 1, 1, 11, ""},    // number 0 gives no text
        {10, 0, 1, 5, 11, "p4s"},
    };
    for (const Case &c : cases) {
        ImageUsage u;
        u.firstPage = c.start;
        u.componentNumber = c.component;
        u.placed = c.placed;
        u.pageLabel = ZTWString(u"old");
        ImageUsageMgrImpl::FormatPageText(u, c.pagpags, ZTWString(u"p"), ZTWString(u"s"), c.docStart);
        EXPECT_EQ(S(u.pageLabel), c.text) << c.start << " " << c.component << " " << c.pagpags;
    }
}

TEST_F(ImageUsageMgrTest, KeyClauseJoinsKeysWithoutBlanks) {
    ZTWString sql(u"x ");
    ImageUsageMgrImpl::AppendKeyClause(sql, u"AND bvwbldkeyi in ( ", Keys({12, 345}));
    EXPECT_EQ(S(sql), "x AND bvwbldkeyi in ( 12,345 )");
}

TEST_F(ImageUsageMgrTest, LogoVariantAndTemplateUsagesAndCounts) {
    ImageUsageMgrImpl *mgr = Manager();
    ASSERT_NE(mgr, nullptr);
    ImageUsageArr usages;
    ASSERT_EQ(mgr->GetLogoVariantUsages(Keys({kLogoImage, kPlacedImage}), usages), 0);
    ASSERT_EQ(mgr->GetComponentTemplateUsages(Keys({kLogoImage}), usages), 0);
    ASSERT_EQ(mgr->GetDocumentTemplateUsages(Keys({kLogoImage}), usages), 0);
    ASSERT_EQ(usages.GetCount(), 3);
    EXPECT_EQ(usages[0].kind, 1);
    EXPECT_EQ(usages[0].logoKey, 14900200);
    EXPECT_EQ(S(usages[0].logoName), "Image logo");
    EXPECT_EQ(usages[0].logoVariantKey, 14900210);
    EXPECT_EQ(S(usages[0].logoVariantName), "Image logo variant");
    EXPECT_EQ(S(usages[0].imageName), "Logo image");
    EXPECT_EQ(usages[1].kind, 2);
    EXPECT_EQ(usages[1].templateKey, 14900300);
    EXPECT_EQ(S(usages[1].templateName), "Image component template");
    EXPECT_EQ(usages[1].docTemplateKey, 14900310);
    EXPECT_EQ(usages[2].kind, 3);
    EXPECT_EQ(usages[2].docTemplateKey, 14900310);
    EXPECT_EQ(S(usages[2].docTemplateName), "Image document template");

    int32_t count = -1;
    ASSERT_EQ(mgr->CountImageUsages(kLogoImage, count), 0);
    EXPECT_EQ(count, 3);
    int32_t used = -1;
    ASSERT_EQ(mgr->IsImageUsed(kLogoImage, used), 0);
    EXPECT_EQ(used, 1);
    ASSERT_EQ(mgr->IsImageUsed(kHiddenImage, used), 0);
    EXPECT_EQ(used, 0);
}

std::vector<int16_t> States(const ZTObjArr &states) {
    std::vector<int16_t> out;
    for (int32_t i = 0; i < states.GetCount(); ++i)
        out.push_back(static_cast<const staKeyObj *>(states.GetAt(i))->stakeys);
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(ImageUsageMgrTest, WorkflowStatesOfDocumentsBeforeThoseOfElements) {
    ImageUsageMgrImpl *mgr = Manager();
    ASSERT_NE(mgr, nullptr);
    struct Case {
        int32_t image;
        std::vector<int16_t> states;
    };
    const Case cases[] = {
        // Placed in a document: the document's state, not that of its element (8).
        {kPlacedImage, {7}},
        // Unplaced: the element's state.
        {kLooseImage, {9}},
        {kLogoImage, {}},
        {0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.image);
        ZTObjArr states;
        ASSERT_EQ(mgr->GetUsageWorkflowStates(c.image, states), 0);
        EXPECT_EQ(States(states), c.states);
    }
}

TEST_F(ImageUsageMgrBrokenTest, AFailingPageQueryKeepsTheRecordsRead) {
    ImageUsageMgrImpl *mgr = Manager();
    ASSERT_NE(mgr, nullptr);
    Sql("ALTER TABLE pag RENAME TO pag_gone");
    ImageUsageArr usages;
    EXPECT_NE(mgr->GetCatalogUsages(Keys({kPlacedImage}), usages), 0);
    ASSERT_EQ(usages.GetCount(), 1);
    EXPECT_EQ(usages[0].componentKey, 14900701);
    EXPECT_EQ(S(usages[0].pageLabel), "");
    ImageUsageArr paged;
    EXPECT_NE(mgr->GetPagedUsages(Keys({kPlacedImage}), paged), 0);
    EXPECT_EQ(paged.GetCount(), 0);
}

} // namespace image_usage_mgr_test
