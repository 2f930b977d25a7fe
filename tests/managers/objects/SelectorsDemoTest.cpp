// The element, article and catalogue-document selectors on the elements and documents of the
// demo database, and the document's master-element keys and workflow status that rest on them.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/artData.h"
#include "datamodel/dokData.h"
#include "datamodel/proData.h"
#include "datamodel/wobData.h"
#include "db/LongKeyObj.h"
#include "managers/impl/IWorkflowObjectMgr.h"
#include "managers/objects/Article.h"
#include "managers/selectors/ArticleSelector.h"
#include "managers/selectors/CatalogDocumentSelector.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/values/ValueObject.h"
#include "managers/values/WorkflowObject.h"
#include "tests/managers/objects/DocumentModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace selectors_demo_test {

// The projects and catalogue variants of this file's demo rows.
constexpr int32_t kProject = 8100010, kSecondProject = 8100011;
constexpr int32_t kBase = 8100100, kNorth = 8100101, kLeaflet = 8100110;

// The elements of this file's demo rows, as (prokeyi, prokavkeyi).
const std::vector<std::pair<int32_t, int32_t>> kElements = {
    {8100001, 8100101}, {8100001, 8100100}, {8100002, 8100100}, {8100003, 8100100},
    {8100004, 8100101}, {8100005, 8100100}, {8100006, 8100110},
};

std::string Name(int32_t key, int32_t variant) {
    return std::to_string(key - 8100000) + "/" + std::to_string(variant - 8100000);
}

// The workflow objects of catalogue documents, read from the wob rows through the real table
// manager when first asked; the workflow-object manager itself comes with a later module.
class WobWorkflowMgr : public domaindoubles::Double<IWorkflowObjectMgr> {
public:
    using Double::Double;

    WorkflowObject *FindWorkflowObject(int32_t object, int32_t variant, int16_t type) override {
        const auto id = std::make_pair(object, variant);
        auto found = held.find(id);
        if (found == held.end()) {
            ClientWobMgr rows(context);
            wobData row;
            if (rows.LoadByObject(object, variant, type, row) != 0 || row.wobkeyi == 0)
                return nullptr;
            found = held.emplace(id, std::make_unique<WorkflowObject>(context, row)).first;
        }
        return found->second.get();
    }
    int16_t GetStatusKey(int32_t object, int32_t variant, int16_t type) override {
        const WorkflowObject *object_ = FindWorkflowObject(object, variant, type);
        return object_ ? object_->GetStatus() : int16_t(0);
    }
    staKeyObj GetStatusKeyObj(int32_t object, int32_t variant, int16_t type) override {
        staKeyObj status;
        status.stakeys = GetStatusKey(object, variant, type);
        return status;
    }

    std::map<std::pair<int32_t, int32_t>, std::unique_ptr<WorkflowObject>> held;
};

class SelectorsDemoTest : public documentmodel::DocumentModel {
protected:
    void SetUp() override {
        DocumentModel::SetUp();
        LoadDocumentRows(8100050);
        workflow = new WobWorkflowMgr(model);
        ASSERT_EQ(factory->RegisterManager(IWorkflowObjectMgr::kInterfaceId, workflow), 0);
        for (const auto &[key, variant] : kElements) {
            Element *element = doubles->elements->FindElement(proKeyObj(key, variant), 1);
            ASSERT_NE(element, nullptr) << Name(key, variant);
            elements.push_back(element);
        }
    }

    // The names of this file's elements the selector accepts, in row order.
    std::vector<std::string> Matching(const ElementSelector &selector) const {
        std::vector<std::string> out;
        for (const Element *element : elements)
            if (selector.Match(element))
                out.push_back(Name(element->GetData().prokeyi, element->GetData().prokavkeyi));
        return out;
    }

    Element *Of(int32_t key, int32_t variant) { return doubles->elements->FindElement(proKeyObj(key, variant), 1); }

    std::vector<Element *> elements;
    WobWorkflowMgr *workflow = nullptr;
};

ZTKeyArr Keys(std::initializer_list<int32_t> values) {
    ZTKeyArr out;
    for (int32_t value : values)
        out.Add(value);
    return out;
}

TEST_F(SelectorsDemoTest, ElementSelectorFormsAndCriteria) {
    const ZTKeyArr none;
    const ZTKeyArr base = Keys({kBase});
    const ZTKeyArr both = Keys({kBase, kNorth});
    struct Case {
        const char *what;
        ElementSelector selector;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Page 0 on either side applies no page test; the deleted element stays out.
        {"project 10, pages 0 to 10, any variant",
         ElementSelector(kProject, 0, 10, 0, 0),
         {"1/101", "1/100", "2/100", "4/101", "5/100"}},
        {"project 10, pages 6 to 12, base", ElementSelector(kProject, 6, 12, kBase, 0), {"2/100", "5/100"}},
        // Overlap at either end counts.
        {"pages 8 to 8", ElementSelector(kProject, 8, 8, 0, 0), {"2/100"}},
        {"pages 2 to 5", ElementSelector(kProject, 2, 5, 0, 0), {"1/101", "1/100", "2/100"}},
        {"pages 13 to 19", ElementSelector(kProject, 13, 19, 0, 0), {}},
        // Masters also in the variant for masters, others only in the list.
        // A master of another variant fails the variant test of masters.
        {"variant 100, masters in 101",
         ElementSelector(kProject, 0, 0, kBase, kNorth),
         {"1/101", "2/100", "4/101", "5/100"}},
        {"list of two variants", ElementSelector(0, 0, 0, both), {"1/101", "1/100", "2/100", "4/101", "5/100"}},
        {"list of base variant", ElementSelector(kProject, 1, 2, base), {"1/100"}},
        {"one element, every variant", ElementSelector(8100001, 0), {"1/101", "1/100"}},
        {"one element, one variant", ElementSelector(8100001, kBase), {"1/100"}},
        {"the deleted one is not given", ElementSelector(8100003, 0), {}},
        // The master of a catalogue document in the document's variant.
        {"document 8100050/101", ElementSelector(dokKeyObj(8100050, kNorth)), {"1/101"}},
        {"document 8100050/100", ElementSelector(dokKeyObj(8100050, kBase)), {"1/100"}},
        {"document without master", ElementSelector(dokKeyObj(1000, 101)), {}},
        // The members of a group: kind 3 under the master key.
        {"group of 8100001", ElementSelector(proKeyObj(8100001, kNorth), none), {"4/101"}},
        {"group of 8100001 in base", ElementSelector(proKeyObj(8100001, kNorth), base), {}},
        {"project 11", ElementSelector(kSecondProject, 0, 0, 0, 0), {"6/110"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Matching(c.selector), c.expected) << c.what;
}

TEST_F(SelectorsDemoTest, ElementSelectorDeletedActiveAndFlagged) {
    ElementSelector selector(kProject, 5, 12, kBase, 0);
    EXPECT_EQ(Matching(selector), (std::vector<std::string>{"2/100", "5/100"}));
    selector.SetIncludeDeleted(1);
    EXPECT_EQ(Matching(selector), (std::vector<std::string>{"2/100", "3/100", "5/100"}));
    // Only the deleted ones: deleted in the row, or marked deleted in the cache.
    selector.SetIncludeActive(0);
    EXPECT_EQ(Matching(selector), (std::vector<std::string>{"3/100"}));
    Element *pages = Of(8100002, kBase);
    ASSERT_NE(pages, nullptr);
    pages->SetDeleted(1);
    EXPECT_EQ(Matching(selector), (std::vector<std::string>{"2/100", "3/100"}));
    selector.SetIncludeDeleted(0);
    EXPECT_TRUE(Matching(selector).empty());
    pages->SetDeleted(0);

    ElementSelector unflagged(kProject, 5, 12, kBase, 0);
    unflagged.SetExcludeFlagged(1);
    EXPECT_EQ(Matching(unflagged), (std::vector<std::string>{"2/100"}));
}

TEST_F(SelectorsDemoTest, ElementSelectorOrdersMastersFirstThenByNumberAndKey) {
    const ElementSelector selector(10, 0, 0, 0, 0);
    struct Case {
        std::pair<int32_t, int32_t> a, b;
        int32_t expected;
    };
    const Case cases[] = {
        // Two copies of one master: by number, then key; one order whichever is asked first.
        {{8100001, kNorth}, {8100001, kBase}, 0},
        {{8100001, kBase}, {8100001, kNorth}, 0},
        {{8100001, kBase}, {8100002, kBase}, -1},
        {{8100002, kBase}, {8100001, kBase}, 1},
        // Numbers 3 and 2; equal numbers by key.
        {{8100002, kBase}, {8100005, kBase}, 1},
        {{8100005, kBase}, {8100002, kBase}, -1},
        {{8100002, kBase}, {8100003, kBase}, -1},
        {{8100003, kBase}, {8100002, kBase}, 1},
        {{8100002, kBase}, {8100002, kBase}, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(selector.Compare(Of(c.a.first, c.a.second), Of(c.b.first, c.b.second)), c.expected)
            << Name(c.a.first, c.a.second) << " against " << Name(c.b.first, c.b.second);
        EXPECT_EQ(selector.Compare(Of(c.b.first, c.b.second), Of(c.a.first, c.a.second)), -c.expected)
            << Name(c.b.first, c.b.second) << " against " << Name(c.a.first, c.a.second);
    }

    // The element manager selects with it.
    ZTObjArr keys;
    ASSERT_EQ(ClientElementMgr(model).SelectElements(ElementSelector(dokKeyObj(8100050, kBase)), keys, 1), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<const proKeyObj *>(keys.GetAt(0))->prokavkeyi, kBase);
}

TEST_F(SelectorsDemoTest, ArticleSelectorTakesOnlyArticles) {
    artData first;
    first.artkeyi = 8100301;
    first.artktykeyi = 1;
    artData second;
    second.artkeyi = 8100302;
    second.artktykeyi = 2;
    Article north(model, first), south(model, second);
    // A plain key with the article's number is no article.
    const LongKeyObj plain(8100301);
    struct Case {
        int32_t article, type;
        const ZTObject *object;
        int32_t expected;
    };
    const Case cases[] = {
        {0, 0, &north, 1}, {0, 0, &south, 1},       {8100301, 0, &north, 1}, {8100301, 0, &south, 0}, {0, 2, &south, 1},
        {0, 2, &north, 0}, {8100302, 2, &south, 1}, {8100302, 1, &south, 0}, {8100301, 0, &plain, 0}, {0, 0, &plain, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ArticleSelector(c.article, c.type).Match(c.object), c.expected)
            << c.article << " " << c.type << " " << c.object->GetClassId();
    const ArticleSelector any;
    EXPECT_EQ(any.Compare(&north, &south), -1);
    EXPECT_EQ(any.Compare(&south, &north), 1);
    EXPECT_EQ(any.Compare(&north, &north), 0);
}

TEST_F(SelectorsDemoTest, CatalogDocumentSelectorOnTheDocumentStore) {
    IObjectMgr *store = documentmodel::StoreOf(model, 4642);
    ASSERT_NE(store, nullptr);
    struct Case {
        int32_t document, variant;
        std::vector<int32_t> variants;
    };
    const Case cases[] = {
        {8100050, 0, {kBase, kNorth}},
        {8100050, kNorth, {kNorth}},
        {8100050, kLeaflet, {}},
    };
    for (const Case &c : cases) {
        ZTObjArr keys;
        ASSERT_EQ(store->Select(CatalogDocumentSelector(c.document, c.variant), keys, 0), 0);
        std::vector<int32_t> variants;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            variants.push_back(static_cast<const dokKeyObj *>(keys.GetAt(i))->dokkavkeyi);
        std::sort(variants.begin(), variants.end());
        EXPECT_EQ(variants, c.variants) << c.document << "/" << c.variant;
    }
    // Any variant of any document: this file's two are among them; nothing else matches.
    EXPECT_EQ(CatalogDocumentSelector().Match(Catalogue(8100050, kBase)), 1);
    EXPECT_EQ(CatalogDocumentSelector(8100050).Match(Of(8100001, kBase)), 0);
    EXPECT_EQ(CatalogDocumentSelector().Compare(Catalogue(1000, 101), Catalogue(8100050, kBase)), -1);
}

TEST_F(SelectorsDemoTest, DocumentMasterElementKeys) {
    Document north(model, dvfKeyObj(8100070), kavKeyObj(kNorth), kavKeyObj(kNorth));
    EXPECT_EQ(north.GetElementKey().prokeyi, 8100001);
    EXPECT_EQ(north.GetElementKey().prokavkeyi, kNorth);
    // The document's own element is the one registered for its document key.
    EXPECT_EQ(north.GetOwnElementKey().prokeyi, 8100001);
    EXPECT_EQ(north.GetOwnElementKey().prokavkeyi, kNorth);
    Document unmastered(model, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(101));
    EXPECT_EQ(unmastered.GetOwnElementKey().prokeyi, 0);
    // Another variant file of the same document, in the other variant.
    const proKeyObj base = north.GetVariantFileElementKey(dvfKeyObj(8100071));
    EXPECT_EQ(base.prokeyi, 8100001);
    EXPECT_EQ(base.prokavkeyi, kBase);
    // A file not held, and a document without a master: empty, not some element.
    EXPECT_EQ(north.GetVariantFileElementKey(dvfKeyObj(8199999)).prokeyi, 0);
    EXPECT_EQ(north.GetVariantFileElementKey(dvfKeyObj(600)).prokeyi, 0);
    // An element document names its own element.
    Document single(model, vgbKeyObj(7), proKeyObj(8100002, kBase));
    EXPECT_EQ(single.GetElementKey().prokeyi, 8100002);
    EXPECT_EQ(single.GetOwnElementKey().prokeyi, 8100002);
    EXPECT_EQ(single.GetVariantFileElementKey(dvfKeyObj(8100071)).prokavkeyi, kBase);
}

TEST_F(SelectorsDemoTest, DocumentWorkflowStatusThroughTheCatalogueDocument) {
    Document north(model, dvfKeyObj(8100070), kavKeyObj(kNorth), kavKeyObj(kNorth));
    EXPECT_EQ(north.GetStatus(), 8102);
    EXPECT_EQ(north.GetWorkflowValue(), 8100201);
    WorkflowObject *object = workflow->FindWorkflowObject(8100050, kNorth, 150);
    ASSERT_NE(object, nullptr);
    // The same status leaves the object unchanged; another one marks it modified.
    north.SetStatus(8102);
    EXPECT_EQ(object->GetState().GetState(), 1);
    north.SetStatus(8103);
    EXPECT_EQ(north.GetStatus(), 8103);
    EXPECT_EQ(object->GetState().GetState(), 2);

    // The base variant has no workflow object; an element document no catalogue document.
    Document base(model, dvfKeyObj(8100071), kavKeyObj(kBase), kavKeyObj(kBase));
    EXPECT_EQ(base.GetStatus(), 0);
    EXPECT_EQ(base.GetWorkflowValue(), 0);
    base.SetStatus(8101);
    EXPECT_EQ(base.GetStatus(), 0);
    Document single(model, vgbKeyObj(7), proKeyObj(8100002, kBase));
    single.SetStatus(8101);
    EXPECT_EQ(single.GetStatus(), 0);
    EXPECT_EQ(single.GetWorkflowValue(), 0);
    EXPECT_EQ(object->GetStatus(), 8103);
}

} // namespace selectors_demo_test
