// Sub-elements of a planter set cached in two variants: the kept lists and their filtering, a
// new order in the caches (positions from 0), the stored order (positions from 1) written in
// one transaction with the caches following only a commit, and the states of assignments that
// are removed and added again.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/ppzData.h"
#include "datamodel/proData.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientPpzMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ElementAssignment.h"
#include "managers/values/ValueObject.h"
#include "tests/managers/domain/ElementMgrSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace element_sub_elements_test {

// The stored rows put kPlanter at position 1 and kSaucer at 2 under kSet in both variants. kSoil
// has an element row but no assignment, so the tests use it as the newcomer.
constexpr int32_t kSet = 13400101, kPlanter = 13400102, kSaucer = 13400103, kSoil = 13400104;
constexpr int32_t kBase = 13400011, kNorth = 13400012;

// Each test starts with the same cache in both variants: four registered elements and the set's
// two stored assignments. A change made through one variant can therefore be checked in the other.
class ElementSubElementsTest : public elementmgrsession::ElementMgrSession {
protected:
    void SetUp() override {
        ElementMgrSession::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so it has to be
        // asked for here before impl is used.
        if (HasFatalFailure())
            return;
        for (int32_t variant : {kBase, kNorth}) {
            for (int32_t element : {kSet, kPlanter, kSaucer, kSoil}) {
                proData row;
                ASSERT_EQ(ClientProMgr(ObjectModel()).LoadByKey(proKeyObj(element, variant), row), 0) << log.All();
                ASSERT_EQ(impl->RegisterElement(row), 0);
            }
            // The stored assignments, as a document load caches them.
            ZTObjArr rows;
            ASSERT_EQ(ClientPpzMgr(ObjectModel()).LoadByPro(proKeyObj(kSet, variant), rows), 0) << log.All();
            for (int32_t i = 0; i < rows.GetCount(); ++i) {
                auto *assignment = new ElementAssignment(ObjectModel(), *static_cast<const ppzData *>(rows.GetAt(i)));
                // Stored under the key the assignment gives itself; Assignment() looks it up again
                // by parent, sub-element and variant.
                ASSERT_EQ(Assignments().Add(assignment->GetKey(), assignment), 0);
            }
        }
    }

    ObjectMgr Assignments() { return ObjectMgr(ObjectModel(), ElementAssignment::kStore); }
    // Gives nullptr when nothing is cached under the key. A removed assignment can still be found
    // here, so tests tell "marked as removed" (state 4) from "gone" (nullptr).
    const ElementAssignment *Assignment(int32_t sub, int32_t variant) {
        return dynamic_cast<const ElementAssignment *>(Assignments().Find(ppzKeyObj(kSet, sub, variant)));
    }
    // The sub-element keys of the set in the variant, by element key.
    std::vector<int32_t> Subs(int32_t variant, int32_t includeDeleted) {
        ZTObjArr keys;
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void and
        // this one returns the list.
        EXPECT_EQ(impl->GetSubElements(proKeyObj(kSet, variant), includeDeleted, keys), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto &key = static_cast<const proKeyObj &>(*keys.GetAt(i));
            EXPECT_EQ(key.prokavkeyi, variant);
            out.push_back(key.prokeyi);
        }
        return out;
    }
    // (sub-element, position) of the stored rows of the set in the variant.
    std::vector<std::vector<std::string>> Stored(int32_t variant) {
        // Reads the database file and not the caches, so a test can tell what was written from
        // what is merely held in memory. The values come back as text, ordered by position.
        return demosession::QueryRows(m_file, "SELECT ppzsubkeyi, ppzeidi FROM ppz WHERE ppzprokeyi = " +
                                                  std::to_string(kSet) + " AND ppzkavkeyi = " +
                                                  std::to_string(variant) + " ORDER BY ppzeidi");
    }
    static ZTObjArr Keys(const std::vector<int32_t> &elements, int32_t variant) {
        ZTObjArr out;
        for (int32_t element : elements)
            out.Add(proKeyObj(element, variant));
        return out;
    }
};

TEST_F(ElementSubElementsTest, DeletedSubElementsAreFilteredButKept) {
    ASSERT_EQ(impl->DeleteElement(proKeyObj(kSaucer, kBase), 1), 0);
    struct Case {
        int32_t includeDeleted;
        std::vector<int32_t> subs;
        int indexOfSaucer;
    };
    // The unfiltered list is asked for between two filtered ones: the third case must answer like
    // the first, so neither call may alter the list that is kept.
    for (const Case &c : {Case{0, {kPlanter}, -1}, Case{1, {kPlanter, kSaucer}, 1}, Case{0, {kPlanter}, -1}}) {
        SCOPED_TRACE(c.includeDeleted);
        EXPECT_EQ(Subs(kBase, c.includeDeleted), c.subs);
        // The index counts within the list filtered the same way: with deleted ones included
        // kSaucer follows kPlanter at 1, without them it is not found.
        EXPECT_EQ(impl->IndexOfSubElement(proKeyObj(kSet, kBase), c.includeDeleted, proKeyObj(kSaucer, kBase)),
                  c.indexOfSaucer);
    }
    EXPECT_EQ(ClientElementMgr(factory).IndexOfSubElement(proKeyObj(kSet, kBase), 0, proKeyObj(kPlanter, kBase)), 0);
    // The variant is part of the comparison: kPlanter is at index 0 in kBase, but its key in
    // kNorth is not found in the kBase list.
    EXPECT_EQ(ClientElementMgr(factory).IndexOfSubElement(proKeyObj(kSet, kBase), 0, proKeyObj(kPlanter, kNorth)),
              -1);
}

TEST_F(ElementSubElementsTest, SetSubElementsOrdersEveryVariantFromZero) {
    // The keys name kBase alone, yet the loop below expects the same order in kNorth.
    ASSERT_EQ(ClientElementMgr(factory).SetSubElements(proKeyObj(kSet, kBase), Keys({kPlanter, kSoil}, kBase)), 0);
    for (int32_t variant : {kBase, kNorth}) {
        SCOPED_TRACE(variant);
        // Although deleted ones are asked for, kSaucer is not listed: the flag concerns deleted
        // elements, whereas here the assignment was removed and the element itself was not.
        EXPECT_EQ(Subs(variant, 1), (std::vector<int32_t>{kPlanter, kSoil}));
        struct Expected {
            int32_t sub;
            int32_t state;
            int32_t position; // -1: not looked at
        };
        // kPlanter moves from stored position 1 to 0 and counts as changed (2), kSoil had no
        // assignment and is new (3) at 1, kSaucer is missing from the new order and stays cached
        // as removed (4).
        for (const Expected &e : {Expected{kPlanter, 2, 0}, Expected{kSoil, 3, 1}, Expected{kSaucer, 4, -1}}) {
            const ElementAssignment *assignment = Assignment(e.sub, variant);
            ASSERT_NE(assignment, nullptr) << e.sub;
            EXPECT_EQ(assignment->GetState().GetState(), e.state) << e.sub;
            if (e.position >= 0) {
                EXPECT_EQ(assignment->GetRow().ppzeidi, e.position) << e.sub;
            }
        }
    }
    // Nothing is written before a save.
    EXPECT_EQ(Stored(kBase), (std::vector<std::vector<std::string>>{{"13400102", "1"}, {"13400103", "2"}}));
}

// A sub-element that only the other variant holds takes its new place there too.
TEST_F(ElementSubElementsTest, SetSubElementsOrdersWhatOnlyAnotherVariantHolds) {
    // ppzprokeyi is left unset in this row; the parent is named by the key passed with it.
    ppzData soil;
    soil.ppzsubkeyi = kSoil;
    soil.ppzkavkeyi = kNorth;
    soil.ppzeidi = 3;
    ASSERT_EQ(impl->AddSubElementAssignment(proKeyObj(kSet, kNorth), soil), 0);
    ASSERT_EQ(Subs(kNorth, 1), (std::vector<int32_t>{kPlanter, kSaucer, kSoil}));

    ASSERT_EQ(impl->SetSubElements(proKeyObj(kSet, kBase), Keys({kPlanter, kSoil}, kBase)), 0);
    for (int32_t variant : {kBase, kNorth}) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(Subs(variant, 1), (std::vector<int32_t>{kPlanter, kSoil}));
        ASSERT_NE(Assignment(kSoil, variant), nullptr);
        // In kNorth the existing assignment moves from 3 to 1; in kBase a new one is made at 1.
        // Both end on the index in the given order.
        EXPECT_EQ(Assignment(kSoil, variant)->GetRow().ppzeidi, 1);
    }
}

TEST_F(ElementSubElementsTest, StoreSubElementsWritesFromOneAndCachesUnchanged) {
    ZTKeyArr subs;
    subs.Add(kSoil);
    subs.Add(kSaucer);
    // The sub-elements are plain element keys without a variant, and both variants get the same
    // rows.
    ASSERT_EQ(ClientElementMgr(factory).StoreSubElements(proKeyObj(kSet, kBase), subs), 0) << log.All();
    for (int32_t variant : {kBase, kNorth}) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(Stored(variant), (std::vector<std::vector<std::string>>{{"13400104", "1"}, {"13400103", "2"}}));
        EXPECT_EQ(Subs(variant, 1), (std::vector<int32_t>{kSoil, kSaucer}));
        // Unlike after SetSubElements, the dropped assignment is gone from the cache and not held
        // in state 4, since its row is already deleted.
        EXPECT_EQ(Assignment(kPlanter, variant), nullptr);
        for (int32_t sub : {kSoil, kSaucer}) {
            ASSERT_NE(Assignment(sub, variant), nullptr);
            // State 1 means unchanged: the rows are already written, so the cached assignments
            // must not look as if they still need saving.
            EXPECT_EQ(Assignment(sub, variant)->GetState().GetState(), 1);
        }
        EXPECT_EQ(Assignment(kSoil, variant)->GetRow().ppzeidi, 1);
    }
}

TEST_F(ElementSubElementsTest, AFailedStoreChangesNeitherRowsNorCaches) {
    // The variant written second refuses its rows: the first one's writes roll back with it.
    ZTObjArr variants;
    ASSERT_EQ(impl->GetElementVariants(kSet, variants), 0);
    ASSERT_EQ(variants.GetCount(), 2);
    // The trigger is tied to the second variant in this list, so that the first one's rows have
    // been written when the refusal comes.
    const int32_t second = static_cast<const kavKeyObj &>(*variants.GetAt(1)).kavkeyi;
    struct Case {
        const char *what;
        std::vector<int32_t> subs;
        std::string trigger;
        int32_t expected; // 0: any failure
    };
    // The case without a trigger comes first, because a trigger once created stays for the rest of
    // the test. RAISE(ABORT) undoes just the failing statement, so the first variant's rows return
    // only if the store rolls back its whole transaction.
    const Case cases[] = {
        {"a row without sub-element", {kSoil, 0}, "", VESKNGERR_PRO_NOT_IN_DB},
        {"the second variant refused", {kSoil, kSaucer},
         "CREATE TRIGGER refuse_ppz BEFORE INSERT ON ppz WHEN NEW.ppzkavkeyi = " + std::to_string(second) +
             " BEGIN SELECT RAISE(ABORT, 'refused'); END;",
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.trigger.empty())
            Sql(c.trigger);
        ZTKeyArr subs;
        for (int32_t sub : c.subs)
            subs.Add(sub);
        const int32_t rc = ClientElementMgr(factory).StoreSubElements(proKeyObj(kSet, kBase), subs);
        if (c.expected)
            EXPECT_EQ(rc, c.expected);
        else
            EXPECT_NE(rc, 0);
        // Both variants must look as they did after SetUp, in rows, lists and states; kSoil, the
        // first key in both cases, must leave no assignment behind.
        for (int32_t variant : {kBase, kNorth}) {
            SCOPED_TRACE(variant);
            EXPECT_EQ(Stored(variant),
                      (std::vector<std::vector<std::string>>{{"13400102", "1"}, {"13400103", "2"}}));
            EXPECT_EQ(Subs(variant, 1), (std::vector<int32_t>{kPlanter, kSaucer}));
            EXPECT_EQ(Assignment(kSoil, variant), nullptr);
            ASSERT_NE(Assignment(kPlanter, variant), nullptr);
            EXPECT_EQ(Assignment(kPlanter, variant)->GetState().GetState(), 1);
        }
    }
}

TEST_F(ElementSubElementsTest, RemovedAssignmentsComeBackInTheirFormerState) {
    ClientElementMgr elements(factory);
    const proKeyObj set(kSet, kBase);
    ppzData soil;
    soil.ppzprokeyi = kSet;
    soil.ppzsubkeyi = kSoil;
    soil.ppzkavkeyi = kBase;
    soil.ppzeidi = 3;
    ASSERT_EQ(elements.AddSubElementAssignment(set, soil), 0);
    EXPECT_EQ(Assignment(kSoil, kBase)->GetState().GetState(), 3);
    EXPECT_EQ(Subs(kBase, 1), (std::vector<int32_t>{kPlanter, kSaucer, kSoil}));

    // The two removals differ by origin: kSoil was added in memory just above, kPlanter came from
    // a stored row. Both leave the list, but only kPlanter keeps a state that leads to a delete.
    elements.RemoveSubElements(set, Keys({kSoil, kPlanter}, kBase));
    EXPECT_EQ(Assignment(kSoil, kBase)->GetState().GetState(), 0); // never saved: nothing to delete
    EXPECT_EQ(Assignment(kPlanter, kBase)->GetState().GetState(), 4);
    EXPECT_EQ(Subs(kBase, 1), (std::vector<int32_t>{kSaucer}));

    // Added again: the new one is new again (so a save inserts it), the stored one unchanged
    // until its row differs.
    struct Case {
        int32_t sub;
        int32_t position;
        int32_t state;
    };
    // The cases build on each other. kPlanter at 1 equals its stored row and is unchanged again
    // (1); put at 7 it differs and becomes changed (2).
    for (const Case &c : {Case{kSoil, 3, 3}, Case{kPlanter, 1, 1}, Case{kPlanter, 7, 2}}) {
        // Folds both values into one number for the trace: kPlanter at 7 gives 1340010207, which
        // still fits int32_t.
        SCOPED_TRACE(c.sub * 100 + c.position);
        ppzData row;
        row.ppzprokeyi = kSet;
        row.ppzsubkeyi = c.sub;
        row.ppzkavkeyi = kBase;
        row.ppzeidi = c.position;
        ASSERT_EQ(elements.AddSubElementAssignment(set, row), 0);
        EXPECT_EQ(Assignment(c.sub, kBase)->GetState().GetState(), c.state);
        EXPECT_EQ(Assignment(c.sub, kBase)->GetRow().ppzeidi, c.position);
    }
    // kPlanter was added twice but is listed once, and the order agrees with the positions 2, 3
    // and 7.
    EXPECT_EQ(Subs(kBase, 1), (std::vector<int32_t>{kSaucer, kSoil, kPlanter}));
}

TEST_F(ElementSubElementsTest, AnUncachedParentWithoutListIsRefusedAfterTheAssignment) {
    // SetUp registers no element under this key, so the parent is neither cached nor has a list of
    // sub-elements.
    const proKeyObj stranger(13400199, kBase);
    ppzData row;
    row.ppzprokeyi = stranger.prokeyi;
    row.ppzsubkeyi = kSoil;
    row.ppzkavkeyi = kBase;
    EXPECT_EQ(ClientElementMgr(factory).AddSubElementAssignment(stranger, row), VESKNGERR_PRO_NOTFOUND);
    const auto *assignment =
        dynamic_cast<const ElementAssignment *>(Assignments().Find(ppzKeyObj(stranger.prokeyi, kSoil, kBase)));
    // The error does not mean that nothing happened: the assignment was cached as new (3) before
    // the parent was looked for, and it stays there after the refusal.
    ASSERT_NE(assignment, nullptr);
    EXPECT_EQ(assignment->GetState().GetState(), 3);
}

} // namespace element_sub_elements_test
