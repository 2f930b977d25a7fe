// Rights on elements and components through the rights core: the element's own status, then
// the statuses of the documents it stands on, the whole-catalogue answer over the other
// variants, and the variants in which a component's right is denied.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/proFieldKeyObj.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/objects/UserRights.h"
#include "tests/managers/domain/RightsSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace element_rights_test {

using namespace rightstest;

// Rows of data/demo/98_document_rights.sql.
constexpr int32_t kBase = 12401000, kRegion = 12401001;
constexpr int32_t kTulips = 12406000, kRoses = 12406001;
constexpr int32_t kTulipPicture = 12407000, kRosePicture = 12407001;

class ElementRightsTest : public RightsSession {
protected:
    std::pair<int32_t, int32_t> Element(RightsPredicate pred, int32_t element, int32_t variant) {
        int32_t whole = -1;
        const int32_t result = ClientRightsMgr(model).CheckElementRight(proKeyObj(element, variant), 1, pred, &whole,
                                                                        nullptr);
        return {result, whole};
    }
    std::pair<int32_t, int32_t> Component(RightsPredicate pred, int32_t component, int32_t variant) {
        int32_t whole = -1;
        const int32_t result = ClientRightsMgr(model).CheckComponentRight(kavKeyObj(variant), komKeyObj(component, 0),
                                                                          1, pred, &whole, nullptr);
        return {result, whole};
    }
    // The denied variants, or {-1} when the answer does not match the list.
    std::set<int32_t> Denied(RightsPredicate pred, int32_t component) {
        ZTObjArr denied;
        const int32_t answer =
            ClientRightsMgr(model).GetComponentDeniedVariants(komKeyObj(component, 0), 1, pred, denied, nullptr);
        std::set<int32_t> variants;
        for (int32_t i = 0; i < denied.GetCount(); ++i)
            variants.insert(static_cast<const kavKeyObj *>(denied.GetAt(i))->kavkeyi);
        if (answer != (variants.empty() ? 1 : 0))
            return {-1};
        return variants;
    }
};

TEST_F(ElementRightsTest, TheElementStatusThenItsDocumentsDecide) {
    struct Case {
        const char *user;
        RightsPredicate pred;
        int32_t element;
        std::pair<int32_t, int32_t> expected;
        const char *why;
    };
    const std::vector<Case> cases = {
        // In review (text only) in the base variant; the brochure is in layout there and locked
        // in the region, which refuses the whole catalogue.
        {"DOCRIGHTS_FULL", PermModifyTextContent, kTulips, {1, 0}, "text in review and in layout"},
        {"DOCRIGHTS_FULL", PermModifyCompLayout, kTulips, {0, 0}, "no layout in review"},
        {"DOCRIGHTS_TEXT", PermModifyTextContent, kTulips, {1, 0}, "his role works in review"},
        {"DOCRIGHTS_BASE", PermModifyTextContent, kTulips, {0, 0}, "no text bit"},
        // No status and no document: the record of no status, the whole catalogue his.
        {"DOCRIGHTS_FULL", PermModifyCompLayout, kRoses, {1, 1}, "no status"},
        {"DOCRIGHTS_BASE", PermModifyCompLayout, kRoses, {1, 0}, "the region type is not his"},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(Login(c.user), 0);
        EXPECT_EQ(Element(c.pred, c.element, kBase), c.expected) << c.user << ": " << c.why;
        // A component is judged through its element in the variant asked.
        const int32_t component = c.element == kTulips ? kTulipPicture : kRosePicture;
        EXPECT_EQ(Component(c.pred, component, kBase), c.expected) << c.user << " component: " << c.why;
    }
    ASSERT_EQ(Login("DOCRIGHTS_FULL"), 0);
    EXPECT_EQ(Component(PermModifyTextContent, 12409999, kBase), std::make_pair(0, 0));
    // The element in the region has no status of its own: the locked brochure decides there.
    EXPECT_EQ(Element(PermModifyTextContent, kTulips, kRegion), std::make_pair(0, 0));
}

TEST_F(ElementRightsTest, DeniedVariantsOfAComponent) {
    struct Case {
        const char *user;
        RightsPredicate pred;
        int32_t component;
        std::set<int32_t> expected;
    };
    const std::vector<Case> cases = {
        {"DOCRIGHTS_FULL", PermModifyTextContent, kTulipPicture, {kRegion}},
        {"DOCRIGHTS_BASE", PermModifyCompLayout, kTulipPicture, {kBase, kRegion}},
        // Without any status the variants of the element and of its documents are the candidates.
        {"DOCRIGHTS_FULL", PermModifyCompLayout, kRosePicture, {}},
        {"DOCRIGHTS_TEXT", PermModifyImageContent, kRosePicture, {kBase}},
        {"DOCRIGHTS_FULL", PermModifyCompLayout, 12409999, {-1}},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(Login(c.user), 0);
        EXPECT_EQ(Denied(c.pred, c.component), c.expected) << c.user << " " << c.component;
    }
}

// Through the documents the components stand on: a global component stands on the document in
// every variant, a component on no document is judged like an object without status.
TEST_F(ElementRightsTest, RightsThroughTheDocumentsOfTheComponents) {
    ClientRightsMgr proxy(model);
    struct Case {
        const char *user;
        RightsPredicate pred;
        int32_t component;
        int32_t variant;
        std::pair<int32_t, int32_t> expected;
        std::set<int32_t> denied;
    };
    const std::vector<Case> cases = {
        {"DOCRIGHTS_FULL", PermModifyCompLayout, kTulipPicture, kBase, {1, 0}, {kRegion}},
        {"DOCRIGHTS_FULL", PermModifyCompLayout, kTulipPicture, kRegion, {0, 0}, {kRegion}},
        {"DOCRIGHTS_FULL", PermModifyCompLayout, kRosePicture, kBase, {1, 1}, {}},
        // No document status at all: nothing is denied (the variants are not tried one by one).
        {"DOCRIGHTS_TEXT", PermModifyImageContent, kRosePicture, kBase, {0, 0}, {}},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(Login(c.user), 0);
        const int32_t element = c.component == kTulipPicture ? kTulips : kRoses;
        int32_t whole = -1;
        EXPECT_EQ(proxy.CheckComponentDocumentRight(kavKeyObj(c.variant), komKeyObj(c.component, 0), 1, c.pred, &whole,
                                                    nullptr),
                  c.expected.first)
            << c.user << " " << c.component << " " << c.variant;
        EXPECT_EQ(whole, c.expected.second);
        whole = -1;
        EXPECT_EQ(proxy.CheckElementDocumentRight(proKeyObj(element, c.variant), 1, c.pred, &whole, nullptr),
                  c.expected.first);
        EXPECT_EQ(whole, c.expected.second);
        ZTObjArr denied;
        const int32_t answer =
            proxy.GetComponentDeniedDocumentVariants(komKeyObj(c.component, 0), 1, c.pred, denied, nullptr);
        std::set<int32_t> variants;
        for (int32_t i = 0; i < denied.GetCount(); ++i)
            variants.insert(static_cast<const kavKeyObj *>(denied.GetAt(i))->kavkeyi);
        EXPECT_EQ(variants, c.denied);
        EXPECT_EQ(answer, c.denied.empty() ? 1 : 0);
    }
}

// A workflow that cannot be read denies, and no list is kept for the next check.
TEST_F(ElementRightsTest, UnreadableWorkflowDeniesAndKeepsNothing) {
    ASSERT_EQ(Login("DOCRIGHTS_FULL"), 0);
    Sql("ALTER TABLE wob RENAME TO wob_away;");
    EXPECT_EQ(Element(PermModifyCompLayout, kRoses, kBase), std::make_pair(0, 0));
    EXPECT_FALSE(Holds(rights::kProField2ProWob, proFieldKeyObj(kRoses, 0, 2)));
    EXPECT_EQ(Denied(PermModifyCompLayout, kRosePicture), std::set<int32_t>{-1});
    Sql("ALTER TABLE wob_away RENAME TO wob;");
    EXPECT_EQ(Element(PermModifyCompLayout, kRoses, kBase), std::make_pair(1, 1));
    EXPECT_TRUE(Holds(rights::kProField2ProWob, proFieldKeyObj(kRoses, 0, 2)));
}

} // namespace element_rights_test
