// The per-kind rights managers over a recording rights core: which check each right asks, with
// which predicate, flags and user data, how the read-only answers invert, the correction author
// and all-variants rules on the demo corrections, the element-creation preconditions, the
// workflow job rule and the two list rights.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/abpData.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/prsData.h"
#include "db/cnfData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/etyData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/proData.h"
#include "managers/domain/rights/ArticleRightsMgrImpl.h"
#include "managers/domain/rights/ComponentRightsMgrImpl.h"
#include "managers/domain/rights/CorrectionRightsMgrImpl.h"
#include "managers/domain/rights/ElementRightsMgrImpl.h"
#include "managers/domain/rights/JobRightsMgrImpl.h"
#include "managers/domain/rights/PriceRightsMgrImpl.h"
#include "managers/impl/IAufMgr.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "managers/proxies/ArticleRightsMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/objects/ElementTypeScope.h"
#include "managers/proxies/JobRightsMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/proxies/PriceRightsMgr.h"
#include "managers/objects/UserRights.h"
#include "tests/managers/domain/RightsSupport.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kind_rights_mgr_test {

using namespace rightstest;

// Rows of data/demo/99_kind_rights.sql.
constexpr int32_t kBusyPlan = 12900001, kIdlePlan = 12900002;
// The keys have to match the seeded correction rows: the tests build korKeyObj from them with 0 as
// the second key part, and the author and all-variants answers come from the row that is found.
constexpr int32_t kEditorAllVariants = 12900201, kEditorOneVariant = 12900202, kOtherAuthor = 12900203;

// One recorded question to the core. The defaults describe a check that carried nothing: flag and
// data stay at -1 and not 0, because 0 is a value a caller can really pass, as the
// MayEditAttributes case does.
struct Call {
    std::string check;
    RightsPredicate pred = nullptr;
    // Stays -1 for the global checks, whose interface takes no flag.
    int32_t flag = -1;
    int32_t data = -1; // -1: no user data
    // The object asked about. Global checks record 0, document, element and component checks their
    // own key, and the field checks a number built from article key and field.
    int32_t key = 0;
};

// The rights core as the managers see it: every check is recorded and answers as set per check
// (1 by default); the whole-catalogue answer goes to out.
class RecordingRights : public domaindoubles::Double<IRightsMgr> {
public:
    using Double::Double;

    // Kept in the order asked, so a test can tell which check came first. Nothing clears it
    // between cases; each loop does that itself before counting.
    std::vector<Call> calls;
    // Keyed by the check name passed to Answer, not by predicate: two rights that ask the same
    // check get the same answer.
    std::map<std::string, int32_t> answers;
    // Looked up before answers, and with whatever key the check recorded, so an entry here
    // overrides the answer by name for that object alone.
    std::map<int32_t, int32_t> answersByKey; // for the document checks, by dokkeyi
    // Shared by every check that has an out parameter; it does not depend on the answer, which
    // lets a test pair a refused right with a whole-catalogue 1 and the reverse.
    int32_t whole = 0;
    std::vector<int32_t> denied; // variants the denied-variants checks name

    // The common end of every override. It records the call first and then chooses the answer, so
    // refused checks are counted as well. With no answer set for the key or the name the right is
    // granted, and a test has to name just what it wants refused.
    int32_t Answer(const std::string &check, RightsPredicate pred, int32_t flag, const int32_t *data, int32_t key,
                   int32_t *out = nullptr) {
        // The user data is copied out of the pointer here because it may point at a local of the
        // calling manager, which is gone by the time the test looks.
        calls.push_back({check, pred, flag, data ? *data : -1, key});
        // Written whether the right is granted or refused; callers without an out parameter leave
        // it null.
        if (out)
            *out = whole;
        // The key goes before the name: with answersByKey {12900502: 0}, document 12900502 is
        // refused while document 12900501 still takes the answer set for "Document", or 1.
        auto byKey = answersByKey.find(key);
        if (byKey != answersByKey.end())
            return byKey->second;
        // find and not operator[], which would insert a 0 for an unset check and turn the default
        // grant into a refusal.
        auto found = answers.find(check);
        return found == answers.end() ? 1 : found->second;
    }

    // Without an object there is no key and no whole-catalogue answer, hence key 0 and no out.
    int32_t CheckGlobalRight(RightsPredicate pred, const int32_t *data) override {
        return Answer("Global", pred, -1, data, 0);
    }
    // The last argument is not recorded, so no test here can depend on it.
    int32_t CheckDocumentRight(const dokKeyObj &d, int32_t flag, RightsPredicate pred, int32_t *out,
                               const int32_t *data, int32_t) override {
        return Answer("Document", pred, flag, data, d.dokkeyi, out);
    }
    // Recorded under a name of its own so that a right asked on a file is told apart from the same
    // predicate asked on a document, as with PermCreateCorrection on file and element.
    int32_t CheckDocumentFileRight(const dvfKeyObj &f, int32_t flag, RightsPredicate pred, int32_t *out,
                                   const int32_t *data, int32_t) override {
        return Answer("DocumentFile", pred, flag, data, f.dvfkeyi, out);
    }
    int32_t CheckElementRight(const proKeyObj &e, int32_t flag, RightsPredicate pred, int32_t *out,
                              const int32_t *data) override {
        return Answer("Element", pred, flag, data, e.prokeyi, out);
    }
    // The check over the documents an element stands on. It records the same key as the plain
    // element check, so the two differ by check name and predicate.
    int32_t CheckElementDocumentRight(const proKeyObj &e, int32_t flag, RightsPredicate pred, int32_t *out,
                                      const int32_t *data) override {
        return Answer("ElementDocument", pred, flag, data, e.prokeyi, out);
    }
    // The variant key is ignored and the component key alone is recorded; a test cannot see from
    // the call which variant was asked.
    int32_t CheckComponentRight(const kavKeyObj &, const komKeyObj &c, int32_t flag, RightsPredicate pred, int32_t *out,
                                const int32_t *data) override {
        return Answer("Component", pred, flag, data, c.komkeyi, out);
    }
    int32_t CheckComponentDocumentRight(const kavKeyObj &, const komKeyObj &c, int32_t flag, RightsPredicate pred,
                                        int32_t *out, const int32_t *data) override {
        return Answer("ComponentDocument", pred, flag, data, c.komkeyi, out);
    }
    // Serves both denied-variants checks. The list is filled only on a refusal, matching an answer
    // of 0 with the variants that caused it; on 1 it is left as it came. Entries are added to out,
    // never cleared first.
    int32_t Denied(const std::string &check, const komKeyObj &c, int32_t flag, RightsPredicate pred, ZTObjArr &out,
                   const int32_t *data) {
        // There is no out for a whole-catalogue answer here, so whole plays no part in these two
        // checks.
        const int32_t answer = Answer(check, pred, flag, data, c.komkeyi);
        if (!answer)
            for (int32_t variant : denied)
                out.Add(kavKeyObj(variant));
        return answer;
    }
    int32_t GetComponentDeniedVariants(const komKeyObj &c, int32_t flag, RightsPredicate pred, ZTObjArr &out,
                                       const int32_t *data) override {
        return Denied("DeniedVariants", c, flag, pred, out, data);
    }
    int32_t GetComponentDeniedDocumentVariants(const komKeyObj &c, int32_t flag, RightsPredicate pred, ZTObjArr &out,
                                               const int32_t *data) override {
        return Denied("DeniedDocumentVariants", c, flag, pred, out, data);
    }
    // Article and field are packed into one key so that a single comparison covers both: article
    // 129 and field 4 give 129 * 100 + 4 = 12904. This stays unambiguous while the field number is
    // below 100.
    int32_t CheckArticleFieldRight(const artKeyObj &a, int32_t field, int32_t flag, RightsPredicate pred,
                                   const int32_t *data) override {
        return Answer("ArticleField", pred, flag, data, a.artkeyi * 100 + field);
    }
    int32_t CheckArticleFieldDocumentRight(const artKeyObj &a, int32_t field, int32_t flag, RightsPredicate pred,
                                           const int32_t *data) override {
        return Answer("ArticleFieldDocument", pred, flag, data, a.artkeyi * 100 + field);
    }
    // Packed like the article key, from the article part of the price key: article 129 and field 5
    // give 12905. The other parts of the price key are not recorded.
    int32_t CheckPriceFieldRight(const prsKeyObj &p, int32_t field, int32_t flag, RightsPredicate pred,
                                 const int32_t *data) override {
        return Answer("PriceField", pred, flag, data, p.prsartkeyi * 100 + field);
    }
    int32_t CheckPriceFieldDocumentRight(const prsKeyObj &p, int32_t field, int32_t flag, RightsPredicate pred,
                                         const int32_t *data) override {
        return Answer("PriceFieldDocument", pred, flag, data, p.prsartkeyi * 100 + field);
    }
    // For attributes the column is packed with the article as well: article 129 and field 7 give
    // 12907. The attribute's own number, 9 in the read-only test, does not show in the key.
    int32_t CheckAttributeRight(const aflKeyObj &a, int32_t field, int32_t flag, RightsPredicate pred,
                                const int32_t *data) override {
        return Answer("Attribute", pred, flag, data, a.aflartkeyi * 100 + field);
    }
    int32_t CheckAttributeDocumentRight(const aflKeyObj &a, int32_t field, int32_t flag, RightsPredicate pred,
                                        const int32_t *data) override {
        return Answer("AttributeDocument", pred, flag, data, a.aflartkeyi * 100 + field);
    }
};

// Holds the six managers under test as their implementation classes, so tests call them directly
// and not through the proxies. They start on the real rights core; a test that wants to see the
// checks calls Record() first, one that wants real answers leaves it out.
class KindRightsMgrTest : public RightsSession {
protected:
    // The base set-up has to run first, since MadeManager works on the session it builds.
    void SetUp() override {
        RightsSession::SetUp();
        // A failed ASSERT in the base class leaves only the base's SetUp, not this one, so the
        // failure has to be asked for before the session is used.
        if (HasFatalFailure())
            return;
        articles = MadeManager<ArticleRightsMgrImpl>(IArticleRightsMgr::kInterfaceId);
        prices = MadeManager<PriceRightsMgrImpl>(IPriceRightsMgr::kInterfaceId);
        jobs = MadeManager<JobRightsMgrImpl>(IJobRightsMgr::kInterfaceId);
        elements = MadeManager<ElementRightsMgrImpl>(IElementRightsMgr::kInterfaceId);
        corrections = MadeManager<CorrectionRightsMgrImpl>(ICorrectionRightsMgr::kInterfaceId);
        components = MadeManager<ComponentRightsMgrImpl>(IComponentRightsMgr::kInterfaceId);
        // One assertion for all six, so that the tests can use the pointers without checking them.
        // As a fatal failure in SetUp it keeps the test body from running.
        ASSERT_TRUE(articles && prices && jobs && elements && corrections && components);
    }

    // Swaps the real rights core for the recording one.
    RecordingRights *Record() { return Register(IRightsMgr::kInterfaceId, new RecordingRights(model)); }

    // Loads a configuration that consists of this single row, then lets the proxy load. It returns
    // void because the ASSERT macros need that; a failure in here ends the helper and is reported,
    // but does not by itself end the calling test.
    void SetWorkflows(const char16_t *enabled) {
        cnfData row;
        row.cnfnamc = ZTWString(u"VESK");
        row.cnfsecc = ZTWString(u"Workflow");
        row.cnftagc = ZTWString(u"WorkflowEnabled");
        // Held as text, like the other configuration values: u"1" is on and u"0" is off in the
        // workflow test.
        row.cnfvalc = enabled;
        ZTObjArr rows;
        ASSERT_EQ(rows.Add(row), 0);
        ZTUnknown *found = factory->GetManager(ICentralConfigMgr::kInterfaceId);
        ASSERT_NE(found, nullptr);
        found->Release();
        // The row goes into the manager before the proxy's Load below, so that Load already meets
        // the new switch.
        ASSERT_EQ(static_cast<ICentralConfigMgr *>(found)->LoadFromRows(rows), 0);
        ASSERT_EQ(CentralConfig(factory).Load(), 0);
    }

    // Null until SetUp has asked for the managers; every test starts with fresh ones, because the
    // framework builds a new fixture per test.
    ArticleRightsMgrImpl *articles = nullptr;
    PriceRightsMgrImpl *prices = nullptr;
    JobRightsMgrImpl *jobs = nullptr;
    ElementRightsMgrImpl *elements = nullptr;
    CorrectionRightsMgrImpl *corrections = nullptr;
    ComponentRightsMgrImpl *components = nullptr;
};

// The numbers are written out here and not taken from kInterfaceId, so a changed id is noticed
// even if the constant changes with it.
TEST_F(KindRightsMgrTest, TheLoginMakesEveryManagerUnderItsId) {
    const struct {
        ZTObject *made;
        int32_t id;
    } cases[] = {{articles, 4767}, {prices, 4832},      {jobs, 4808},
                 {elements, 4801}, {corrections, 4782}, {components, 4779}};
    for (const auto &c : cases) {
        EXPECT_EQ(c.made->GetClassId(), c.id);
        // The clone belongs to the caller, so the unique_ptr deletes it at the end of each round.
        // Its id must survive cloning too.
        std::unique_ptr<ZTObject> clone(c.made->Clone());
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->GetClassId(), c.id);
    }
}

// Each plain right asks one check with its predicate, in-work flag 1 and the caller's flag as
// user data where it takes one; the answer and the whole-catalogue answer come back unchanged.
TEST_F(KindRightsMgrTest, PlainRightsAskOneCheckWithTheirPredicate) {
    // From here on the checks land in the recording core. It is registered before the first right
    // is asked, so the real core answers none of the cases.
    RecordingRights *core = Record();
    const dokKeyObj document(12900500, 12900900);
    const dvfKeyObj file(12900600);
    const proKeyObj element(12900700, 12900900);
    // Declared before the table because the lambdas capture it by reference; they all write to
    // this one variable, which the loop resets before each call.
    int32_t out = -1;
    // A row names the right, the call, and what the core must then have recorded; -1 in flag or
    // data means that nothing was passed. Several rights share a predicate: MayRecordCopyText asks
    // PermPlaceComponents, and MayRecordCopyTextInVariant and MayModifyFlaggedTextContent both ask
    // PermModifyTextContent. MayEditAttributes passes 0 to show that a zero flag still arrives as
    // user data instead of being dropped.
    const struct {
        const char *name;
        std::function<int32_t()> call;
        const char *check;
        RightsPredicate pred;
        int32_t flag, data;
    } cases[] = {
        {"MaySeeAllJobs", [&] { return jobs->MaySeeAllJobs(); }, "Global", PermSeeAllJobs, -1, -1},
        {"MaySeeDocumentJobs", [&] { return jobs->MaySeeDocumentJobs(); }, "Global", PermJobOp2, -1, -1},
        {"MaySeeSymbolOrderJobs", [&] { return jobs->MaySeeSymbolOrderJobs(); }, "Global", PermJobOp3, -1, -1},
        {"MayEditAllJobs", [&] { return jobs->MayEditAllJobs(); }, "Global", PermEditAllJobs, -1, -1},
        {"MayCreateWorkPlan", [&] { return jobs->MayCreateWorkPlan(); }, "Global", PermCreateWorkPlan, -1, -1},
        {"MayEditWorkPlan", [&] { return jobs->MayEditWorkPlan(); }, "Global", PermJobOp6, -1, -1},
        {"MayEditAutomatJobs", [&] { return jobs->MayEditAutomatJobs(); }, "Global", PermJobOp8, -1, -1},
        {"MayEditJobs", [&] { return jobs->MayEditJobs(); }, "Global", PermJobOp9, -1, -1},
        {"MayEditWorkflowJobs", [&] { return jobs->MayEditWorkflowJobs(); }, "Global", PermJobOp10, -1, -1},
        {"MayEditArticle", [&] { return articles->MayEditArticle(document, 7, &out); }, "Document", PermArticleOp2, 1,
         7},
        {"MayEditAttributes", [&] { return articles->MayEditAttributes(document, 0, &out); }, "Document",
         PermArticleOp4, 1, 0},
        {"MayEditPrice", [&] { return prices->MayEditPrice(document, 1, &out); }, "Document", PermPriceOp2, 1, 1},
        {"MayEditElement", [&] { return elements->MayEditElement(file, 1, &out); }, "DocumentFile", PermEditElement, 1,
         1},
        {"MayEditElementData", [&] { return elements->MayEditElementData(element, &out); }, "Element", PermElementOp4,
         1, -1},
        {"MayApplyEleLayout", [&] { return elements->MayApplyEleLayout(); }, "Global", PermApplyEleLayout, -1, -1},
        {"MayApplyEleLayout(file)", [&] { return elements->MayApplyEleLayout(file, &out); }, "DocumentFile",
         PermApplyEleLayout, 1, -1},
        {"MayCreateCorrection(element)", [&] { return corrections->MayCreateCorrection(element, &out); }, "Element",
         PermCreateCorrection, 1, -1},
        {"MayCreateCorrection(file)", [&] { return corrections->MayCreateCorrection(file, &out); }, "DocumentFile",
         PermCreateCorrection, 1, -1},
        {"MayModifyAnyLimits", [&] { return components->MayModifyAnyLimits(); }, "Global", PermComponentOp1, -1, -1},
        {"MayModifyCompLayout", [&] { return components->MayModifyCompLayout(); }, "Global", PermModifyCompLayout, -1,
         -1},
        {"MayUserModifyCompContentOnly", [&] { return components->MayUserModifyCompContentOnly(); }, "Global",
         PermUserModifyCompContentOnly, -1, -1},
        {"MayModifyTextContent", [&] { return components->MayModifyTextContent(document, &out); }, "Document",
         PermModifyTextContent, 1, -1},
        {"MayModifyImageContent", [&] { return components->MayModifyImageContent(document, &out); }, "Document",
         PermModifyImageContent, 1, -1},
        {"MayModifyAnyContent", [&] { return components->MayModifyAnyContent(document, &out); }, "Document",
         PermModifyAnyContent, 1, -1},
        {"MayModifyCompLayout(doc)", [&] { return components->MayModifyCompLayout(document, &out); }, "Document",
         PermModifyCompLayout, 1, -1},
        {"MayModifyTextCompLayout", [&] { return components->MayModifyTextCompLayout(document, &out); }, "Document",
         PermModifyTextCompLayout, 1, -1},
        {"MaySaveCompLayout", [&] { return components->MaySaveCompLayout(document, &out); }, "Document",
         PermSaveCompLayout, 1, -1},
        {"MayUserModifyCompContentOnly(doc)", [&] { return components->MayUserModifyCompContentOnly(document, &out); },
         "Document", PermUserModifyCompContentOnly, 1, -1},
        {"MayModifyTextLimits", [&] { return components->MayModifyTextLimits(document, &out); }, "Document",
         PermComponentOp12, 1, -1},
        {"MayModifyImageLimits", [&] { return components->MayModifyImageLimits(document, &out); }, "Document",
         PermComponentOp13, 1, -1},
        {"MayModifyAnyLimits(doc)", [&] { return components->MayModifyAnyLimits(document, &out); }, "Document",
         PermComponentOp14, 1, -1},
        {"MayPlaceComponents", [&] { return components->MayPlaceComponents(document, &out); }, "Document",
         PermPlaceComponents, 1, -1},
        {"MayCreateComponent", [&] { return components->MayCreateComponent(document, &out); }, "Document",
         PermCreateComponent, 1, -1},
        {"MayRecordCopyText", [&] { return components->MayRecordCopyText(document, &out); }, "Document",
         PermPlaceComponents, 1, -1},
        {"MayRecordCopyTextInVariant", [&] { return components->MayRecordCopyTextInVariant(document, &out); },
         "Document", PermModifyTextContent, 1, -1},
        {"MayModifyFlaggedTextContent", [&] { return components->MayModifyFlaggedTextContent(document, &out); },
         "Document", PermModifyTextContent, 1, -1},
        {"MayModifyFlaggedImageContent", [&] { return components->MayModifyFlaggedImageContent(document, &out); },
         "Document", PermModifyImageContent, 1, -1},
        {"MayModifyInternetAnyContent", [&] { return components->MayModifyInternetAnyContent(document, &out); },
         "Document", PermModifyAnyContent, 1, -1},
    };
    // Both answers are run, since a manager that returned a constant 1 would pass with the grants
    // alone.
    for (int32_t answer : {1, 0}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " answer " + std::to_string(answer));
            core->calls.clear();
            // Answers set for other checks in earlier rows stay in the map, which does no harm:
            // each row sets the one check it asks.
            core->answers[c.check] = answer;
            core->whole = answer ? 1 : 0;
            // Neither 0 nor 1, so an out that was never written cannot pass for an answer.
            out = -1;
            EXPECT_EQ(c.call(), answer);
            // Fatal, because the lines below read calls[0]. The exact count also catches a right
            // that asks a second check.
            ASSERT_EQ(core->calls.size(), 1u);
            EXPECT_EQ(core->calls[0].check, c.check);
            EXPECT_EQ(core->calls[0].pred, c.pred);
            EXPECT_EQ(core->calls[0].flag, c.flag);
            EXPECT_EQ(core->calls[0].data, c.data);
            // Compared as strings because two const char pointers would compare by address. Global
            // rights have no out, so for them there is nothing to look at.
            if (std::string(c.check) != "Global") {
                EXPECT_EQ(out, core->whole);
            }
        }
    }
}

// The flag that makes a new copy-text box global is the create right's answer for the document's
// global components, whatever the local answer; asking always succeeds.
TEST_F(KindRightsMgrTest, TheCopyTextBoxGlobalFlagIsTheCreateRightForGlobalComponents) {
    RecordingRights *core = Record();
    const dokKeyObj document(12900500, 12900900);
    // The rows {1, 0, 0} and {0, 1, 1} carry the test: with the right held locally but not over
    // the catalogue the flag is 0, and with the local right refused but the whole-catalogue answer
    // 1 it is 1.
    const struct { int32_t local, whole, flag; } cases[] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 1}, {0, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.local) + " " + std::to_string(c.whole));
        core->calls.clear();
        core->answers["Document"] = c.local;
        core->whole = c.whole;
        int32_t flag = -1;
        // The 0 is the success code and not the flag, which comes back through the second
        // argument.
        EXPECT_EQ(components->GetCopyTextBoxGlobalFlag(document, flag), 0);
        EXPECT_EQ(flag, c.flag);
        ASSERT_EQ(core->calls.size(), 1u);
        EXPECT_EQ(core->calls[0].check, "Document");
        EXPECT_EQ(core->calls[0].pred, PermCreateComponent);
    }
}

// Laying out every project variant needs the layout right on the document held over the whole
// catalogue; the answer comes as the result and through out.
TEST_F(KindRightsMgrTest, LayingOutAllVariantsNeedsTheLayoutRightOverTheWholeCatalogue) {
    RecordingRights *core = Record();
    const dokKeyObj document(12900500, 12900900);
    // Both answers must be 1. The row {0, 1, 0} is where this differs from the copy-text box flag,
    // which would be 1 for the same answers.
    const struct { int32_t local, whole, all; } cases[] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.local) + " " + std::to_string(c.whole));
        core->calls.clear();
        core->answers["Document"] = c.local;
        core->whole = c.whole;
        int32_t out = -1;
        EXPECT_EQ(components->MayLayoutAllVariants(document, &out), c.all);
        // Out carries the combined answer and not the core's: with local 0 and whole 1 the core
        // writes 1, yet the caller must read 0.
        EXPECT_EQ(out, c.all);
        ASSERT_EQ(core->calls.size(), 1u);
        EXPECT_EQ(core->calls[0].check, "Document");
        EXPECT_EQ(core->calls[0].pred, PermModifyCompLayout);
    }
}

// 1 means read-only: editable only when the field right and then the document right hold; a
// refused field right asks no more.
TEST_F(KindRightsMgrTest, FieldReadOnlyAnswersInvertTheTwoChecks) {
    RecordingRights *core = Record();
    // The key column is the article key times 100 plus the field, as the recording core packs it,
    // so it proves that both reached the check. All three use article 129 and differ in the field:
    // 4, 7 and 5.
    const struct {
        const char *name;
        std::function<int32_t()> call;
        const char *first, *second;
        RightsPredicate firstPred, secondPred;
        int32_t key;
    } cases[] = {
        {"article", [&] { return articles->IsArticleFieldReadOnly(artKeyObj(129, 12900900), 4); }, "ArticleField",
         "ArticleFieldDocument", PermArticleOp1, PermArticleOp2, 12904},
        {"attribute", [&] { return articles->IsAttributeReadOnly(aflKeyObj(129, 12900900, 9), 7); }, "Attribute",
         "AttributeDocument", PermArticleOp3, PermArticleOp4, 12907},
        {"price", [&] { return prices->IsPriceFieldReadOnly(prsKeyObj(129, 12900900, 1), 5); }, "PriceField",
         "PriceFieldDocument", PermPriceOp1, PermPriceOp2, 12905},
    };
    // The call count shows the short cut: {0, 1, 1, 1} is read-only after one call although the
    // document right would have been granted, while {1, 0, 1, 2} needs the second call to find the
    // refusal.
    const struct {
        int32_t field, document, readOnly;
        size_t calls;
    } answers[] = {{1, 1, 0, 2}, {1, 0, 1, 2}, {0, 1, 1, 1}, {0, 0, 1, 1}};
    for (const auto &c : cases) {
        for (const auto &a : answers) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(a.field) + std::to_string(a.document));
            core->calls.clear();
            core->answers[c.first] = a.field;
            core->answers[c.second] = a.document;
            EXPECT_EQ(c.call(), a.readOnly);
            ASSERT_EQ(core->calls.size(), a.calls);
            EXPECT_EQ(core->calls[0].check, c.first);
            EXPECT_EQ(core->calls[0].pred, c.firstPred);
            EXPECT_EQ(core->calls[0].flag, 1);
            // These rights take no flag from the caller, so no user data may reach the predicate.
            EXPECT_EQ(core->calls[0].data, -1);
            EXPECT_EQ(core->calls[0].key, c.key);
            // The second entry exists only when the field right was granted; reading calls[1]
            // otherwise would go past the end of the vector.
            if (a.calls == 2) {
                EXPECT_EQ(core->calls[1].check, c.second);
                EXPECT_EQ(core->calls[1].pred, c.secondPred);
            }
        }
    }
}

// A proxy without its manager refuses: read-only 1, may 0.
TEST_F(KindRightsMgrTest, DetachedProxiesRefuse) {
    // The managers are taken out of the registry before the proxies are made, so that the proxies
    // find none to forward to.
    factory->GetRegistry()->Remove(ClassKeyObj(IArticleRightsMgr::kInterfaceId));
    factory->GetRegistry()->Remove(ClassKeyObj(IPriceRightsMgr::kInterfaceId));
    ArticleRightsMgr article(model);
    PriceRightsMgr price(model);
    // The refusing value depends on the question: for a read-only question it is 1, for the may
    // questions below it is 0. A plain 0 for all would leave the fields editable.
    EXPECT_EQ(article.IsArticleFieldReadOnly(artKeyObj(1, 1), 0), 1);
    EXPECT_EQ(article.IsAttributeReadOnly(aflKeyObj(1, 1, 1), 3), 1);
    EXPECT_EQ(price.IsPriceFieldReadOnly(prsKeyObj(1, 1, 1), 0), 1);
    // A null out has to be accepted on this path too.
    EXPECT_EQ(article.MayEditArticle(dokKeyObj(1, 1), 0, nullptr), 0);
    EXPECT_EQ(article.MayEditAttributes(dokKeyObj(1, 1), 0, nullptr), 0);
    EXPECT_EQ(price.MayEditPrice(dokKeyObj(1, 1), 0, nullptr), 0);
}

// The layout right over the element's documents is a precondition: refused, it ends the question;
// granted, the delete right on the element itself decides.
TEST_F(KindRightsMgrTest, DeletingAnElementAsksTheLayoutOnItsDocumentsFirst) {
    RecordingRights *core = Record();
    const proKeyObj element(12900700, 12900900);
    // In {1, 0, 0, 2} the layout is granted and the element refused after both calls; in {0, 1, 0,
    // 1} the refused layout ends it after one call, though the element itself would be granted.
    const struct {
        int32_t documents, element, result;
        size_t calls;
    } cases[] = {{1, 1, 1, 2}, {1, 0, 0, 2}, {0, 1, 0, 1}};
    for (const auto &c : cases) {
        core->calls.clear();
        core->answers["ElementDocument"] = c.documents;
        core->answers["Element"] = c.element;
        // Fixed at 1 for all rows, so that a value in out can be told from the -1 it starts with.
        core->whole = 1;
        int32_t out = -1;
        EXPECT_EQ(elements->MayDeleteElementLogically(element, &out), c.result);
        ASSERT_EQ(core->calls.size(), c.calls);
        EXPECT_EQ(core->calls[0].pred, PermDeleteElementLogicallyLayout);
        if (c.calls == 2) {
            EXPECT_EQ(core->calls[1].pred, PermDeleteElementLogically);
            EXPECT_EQ(out, 1); // the element check's whole-catalogue answer
        } else {
            // The documents check does not hand its whole-catalogue answer to the caller, so after
            // its refusal out is still untouched.
            EXPECT_EQ(out, -1);
        }
    }
}

// The editor wrote 12900201 (all variants) and 12900202 (one variant); 12900203 is another
// user's (the name differs in case only). The author flag reaches the predicate as user data;
// an all-variants correction needs the whole-catalogue answer too.
TEST_F(KindRightsMgrTest, CorrectionRightsKnowTheAuthorAndAllVariantCorrections) {
    RecordingRights *core = Record();
    const proKeyObj element(12900700, 12900900);
    const dvfKeyObj file(12900600);
    // The core grants every check here, so the one 0 in the result column comes from the manager
    // itself: an all-variants correction with a whole-catalogue answer of 0. The same answer does
    // not hurt a one-variant correction. Another author's correction still gives 1, because the
    // manager only reports the authorship and leaves the decision to the predicate.
    const struct {
        int32_t correction, whole, author, result;
    } cases[] = {
        {kEditorAllVariants, 0, 1, 0},
        {kEditorAllVariants, 1, 1, 1},
        {kEditorOneVariant, 0, 1, 1},
        {kOtherAuthor, 0, 0, 1},
    };
    for (const auto &c : cases) {
        // Key and whole in one number for the failure message: 12900201 with whole 1 shows as
        // 129002011.
        SCOPED_TRACE(c.correction * 10 + c.whole);
        const korKeyObj correction(c.correction, 0);
        core->whole = c.whole;
        core->calls.clear();
        int32_t out = -1;
        EXPECT_EQ(corrections->MayModifyCorrection(element, correction, &out), c.result);
        // Here out is the core's own whole-catalogue answer, also when the result is 0.
        EXPECT_EQ(out, c.whole);
        EXPECT_EQ(corrections->MayModifyCorrection(file, correction, &out), c.result);
        // The process rights have no out, but the all-variants rule must hold for them all the
        // same; the manager has to fetch the whole-catalogue answer for itself.
        EXPECT_EQ(corrections->MayProcessCorrection(element, correction), c.result);
        EXPECT_EQ(corrections->MayProcessCorrection(file, correction), c.result);
        // One check for each of the four calls above, in the same order as the arrays below.
        ASSERT_EQ(core->calls.size(), 4u);
        const char *checks[] = {"Element", "DocumentFile", "Element", "DocumentFile"};
        const RightsPredicate preds[] = {PermModifyCorrection, PermModifyCorrection, PermCorrectionOp5,
                                         PermCorrectionOp5};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(core->calls[i].check, checks[i]);
            EXPECT_EQ(core->calls[i].pred, preds[i]);
            EXPECT_EQ(core->calls[i].data, c.author);
        }
    }
    // A correction that cannot be found is refused without a check, 0 through out.
    core->calls.clear();
    // A new variable, since the one in the loop ended with its block. It starts at -1 so that the
    // 0 expected below must have been written by the manager.
    int32_t out = -1;
    // The missing correction is refused although the core would grant everything, so the row has
    // to be read before any right is asked.
    EXPECT_EQ(corrections->MayModifyCorrection(element, korKeyObj(12900299, 0), &out), 0);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(corrections->MayProcessCorrection(file, korKeyObj(12900299, 0)), 0);
    EXPECT_TRUE(core->calls.empty());
}

// Runs through one session in order: the switch on, then the job manager removed, then the switch
// off. The removal is not undone, so the later steps rely on it and new cases that need jobs
// belong before it.
TEST_F(KindRightsMgrTest, ChangingADocumentStatusWaitsForTheWorkflowsJobs) {
    SetWorkflows(u"1");
    // The core is not replaced here; the answer depends on the switch and the plan's jobs.
    EXPECT_EQ(jobs->MayChangeDocStatus(abpKeyObj(kBusyPlan)), 0);
    EXPECT_EQ(jobs->MayChangeDocStatus(abpKeyObj(kIdlePlan)), 1); // its only job is of type 2
    EXPECT_EQ(jobs->MayChangeDocStatus(abpKeyObj(12900099)), 1);
    // Jobs that cannot be read (no job manager) may be waiting.
    factory->GetRegistry()->Remove(ClassKeyObj(IAufMgr::kInterfaceId));
    // The same plan was allowed a moment ago, so the missing job manager alone turns the answer to
    // 0: not knowing counts as waiting.
    EXPECT_EQ(jobs->MayChangeDocStatus(abpKeyObj(kIdlePlan)), 0);
    SetWorkflows(u"0");
    // The busy plan is allowed although the jobs still cannot be read. With workflows switched
    // off, neither waiting jobs nor a missing job manager hold the change back.
    EXPECT_EQ(jobs->MayChangeDocStatus(abpKeyObj(kBusyPlan)), 1);
}

} // namespace kind_rights_mgr_test

namespace kind_rights_mgr_test {

// Creation needs the file, its variant and catalogue, and at least one element type.
TEST_F(KindRightsMgrTest, CreatingAnElementNeedsTheFileChainAndAnElementType) {
    RecordingRights *core = Record();
    // Works on the element types by their store key, the same place the creation right looks, so
    // adding and removing entries here changes what the manager finds.
    ObjectMgr types(model, ElementTypeScope::kElementTypeStore);
    // At least one type must be there for the first case to reach the rights check. Types that
    // were already loaded are left alone.
    if (types.GetCount() == 0) {
        ASSERT_EQ(types.Add(etyKeyObj(12900001), new etyKeyObj(12900001)), 0);
    }
    int32_t out = -1;
    core->whole = 1;
    // The one complete case: file, variant, catalogue and type are present, so exactly one check
    // is asked and its whole-catalogue answer comes back through out.
    EXPECT_EQ(elements->MayCreateElement(dvfKeyObj(12900600), &out), 1);
    EXPECT_EQ(out, 1);
    ASSERT_EQ(core->calls.size(), 1u);
    EXPECT_EQ(core->calls[0].pred, PermCreateElement);
    core->calls.clear();
    EXPECT_EQ(elements->MayCreateElement(dvfKeyObj(12900601), &out), 0); // catalogue missing
    EXPECT_EQ(elements->MayCreateElement(dvfKeyObj(12900699), &out), 0); // file missing
    // The core grants by default, so both refusals must come from the preconditions, before a
    // right is asked.
    EXPECT_TRUE(core->calls.empty());
    // Without element types nothing may be created, whatever the rights.
    types.RemoveAll();
    EXPECT_EQ(elements->MayCreateElement(dvfKeyObj(12900600), &out), 0);
    EXPECT_TRUE(core->calls.empty());
}

// The first document's whole-catalogue answer lets the other documents of its catalogue pass
// unchecked; documents of another catalogue are still checked one by one.
TEST_F(KindRightsMgrTest, LayoutOfDocumentsTrustsTheWholeCatalogueOnlyInsideIt) {
    RecordingRights *core = Record();
    // The second key part is the variant. 12900900 and 12900901 belong to one catalogue and
    // 12900910 to another, which is what the shortcut has to find out from the variant.
    const dokKeyObj first(12900501, 12900900), sameCatalog(12900502, 12900901), otherCatalog(12900503, 12900910);
    ZTObjArr input;
    for (const auto *d : {&first, &sameCatalog, &otherCatalog})
        ASSERT_EQ(input.Add(*d), 0);
    // With whole 1 there are two calls, for the first document and for the one in the other
    // catalogue; 12900502 passes although its own answer is set to 0. With whole 0 all three are
    // asked and 12900502 is refused.
    const struct {
        int32_t whole, otherAnswer;
        std::vector<int32_t> allowed;
        size_t calls;
    } cases[] = {
        {1, 0, {12900501, 12900502}, 2},
        {1, 1, {12900501, 12900502, 12900503}, 2},
        {0, 0, {12900501}, 3},
    };
    for (const auto &c : cases) {
        core->calls.clear();
        core->whole = c.whole;
        // The first document has no entry and so takes the default answer 1. The map is replaced
        // in each round, so no answer is left from the round before.
        core->answersByKey = {{12900502, 0}, {12900503, c.otherAnswer}};
        ZTObjArr allowed;
        ASSERT_EQ(allowed.Add(dokKeyObj(12900599, 12900900)), 0); // dropped only by the shortcut
        // The result is 1 in every row, even when documents are refused; which ones may be changed
        // is read from the list alone.
        EXPECT_EQ(components->MayModifyCompLayoutOfDocs(input, allowed), 1);
        std::vector<int32_t> got;
        for (int32_t i = 0; i < allowed.GetCount(); ++i)
            got.push_back(static_cast<const dokKeyObj *>(allowed.GetAt(i))->dokkeyi);
        std::vector<int32_t> want = c.allowed;
        // Without the shortcut the allowed documents are appended to what the caller had in the
        // list, so the entry put in beforehand stays at the front.
        if (!c.whole)
            want.insert(want.begin(), 12900599);
        // Compares the order as well as the members: the allowed documents come in the order of
        // the input.
        EXPECT_EQ(got, want);
        ASSERT_EQ(core->calls.size(), c.calls);
        for (const auto &call : core->calls)
            EXPECT_EQ(call.pred, PermModifyCompLayout);
    }
}

// Covers the list form, which filters its input, and the single form, which gives a plain yes or
// no.
TEST_F(KindRightsMgrTest, DeletingComponentsTakesOutTheDeniedVariants) {
    RecordingRights *core = Record();
    // One component in two variants and a global one; the core denies variant 12900901.
    ZTObjArr input;
    // Three entries but two component numbers. The 0 as second key part marks the global
    // component, which has no variant of its own.
    for (const komKeyObj &k : {komKeyObj(12900301, 12900900), komKeyObj(12900301, 12900901), komKeyObj(12900302, 0)})
        ASSERT_EQ(input.Add(k), 0);
    // Takes effect only in the rows that set one of the two answers to 0.
    core->denied = {12900901};
    // Two numbers times two checks make four calls in every row, so a refused layout does not save
    // the delete check. A denial of variant 12900901 takes out the component in that variant and
    // also the global component 12900302, since the latter reaches into the denied variant;
    // 12900301 in variant 12900900 stays. Which of the two checks denied it makes no difference.
    const struct {
        int32_t documentAnswer, deleteAnswer, result;
        std::vector<std::pair<int32_t, int32_t>> left;
        size_t calls;
    } cases[] = {
        {1, 1, 1, {{12900301, 12900900}, {12900301, 12900901}, {12900302, 0}}, 4},
        {0, 1, 1, {{12900301, 12900900}}, 4},
        {1, 0, 1, {{12900301, 12900900}}, 4},
    };
    for (const auto &c : cases) {
        core->calls.clear();
        core->answers["DeniedDocumentVariants"] = c.documentAnswer;
        core->answers["DeniedVariants"] = c.deleteAnswer;
        ZTObjArr deletable;
        ASSERT_EQ(deletable.Add(komKeyObj(12900399, 0)), 0); // replaced
        // The answer stays 1 as long as something may be deleted. The list that was passed in is
        // replaced and not extended, unlike the list of allowed documents in the layout test.
        EXPECT_EQ(components->MayDeleteComponents(0, input, deletable), c.result);
        std::vector<std::pair<int32_t, int32_t>> left;
        for (int32_t i = 0; i < deletable.GetCount(); ++i) {
            const auto *k = static_cast<const komKeyObj *>(deletable.GetAt(i));
            left.emplace_back(k->komkeyi, k->komkavkeyi);
        }
        EXPECT_EQ(left, c.left);
        // Each component number is asked once per check.
        ASSERT_EQ(core->calls.size(), c.calls);
        // The delete check comes second, so the layout checks of both component numbers are not
        // all asked before it.
        EXPECT_EQ(core->calls[0].pred, PermModifyCompLayout);
        EXPECT_EQ(core->calls[1].pred, PermDeleteComponent);
    }
    // A single component: the layout on its documents first, then the delete right.
    const struct {
        int32_t documents, component, result;
        size_t calls;
    } single[] = {{1, 1, 1, 2}, {1, 0, 0, 2}, {0, 1, 0, 1}};
    for (const auto &c : single) {
        core->calls.clear();
        core->answers["ComponentDocument"] = c.documents;
        core->answers["Component"] = c.component;
        EXPECT_EQ(components->MayDeleteComponent(dokKeyObj(12900501, 12900900), komKeyObj(12900301, 12900900)),
                  c.result);
        ASSERT_EQ(core->calls.size(), c.calls);
        // Asks the layout predicate in both forms; there is no separate predicate for laying out
        // before a deletion, as there is for elements.
        EXPECT_EQ(core->calls[0].pred, PermModifyCompLayout);
    }
}

// The demo editor works on the component placement document "Strawberry week": the real rights
// core grants the component layout, place, text and create rights there.
TEST_F(KindRightsMgrTest, TheDemoEditorHoldsTheComponentRightsOnThePlacementDocuments) {
    // Logs in before any right is asked and does not call Record(), so the answers come from the
    // real core and the rights seeded for this user.
    ASSERT_EQ(Login("EDITOR"), 0);
    EXPECT_EQ(components->MayModifyCompLayout(), 1);
    // A list of one; further placement documents can be added without touching the checks.
    for (const dokKeyObj &document : {dokKeyObj(19100400, 19100200)}) {
        SCOPED_TRACE(document.dokkeyi);
        // Passed on because the document rights take it; its value is not part of what is tested
        // here.
        int32_t out = -1;
        EXPECT_EQ(components->MayModifyCompLayout(document, &out), 1);
        EXPECT_EQ(components->MayPlaceComponents(document, &out), 1);
        EXPECT_EQ(components->MayModifyTextContent(document, &out), 1);
        EXPECT_EQ(components->MayCreateComponent(document, &out), 1);
        EXPECT_EQ(components->MayRecordCopyTextInVariant(document, &out), 1);
    }
}

} // namespace kind_rights_mgr_test
