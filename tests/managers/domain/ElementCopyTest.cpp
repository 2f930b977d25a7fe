// Copying an element of the "Copy source" catalogue (variants A and B) into the "Copy target"
// catalogue (variants X, Y, Z) at page 10: the element rows with one new key, the article
// assignments whose article exists in the target variant, the components with blob, thumbnail,
// kept articles and group membership, and the image assignments; a failing step leaves nothing.
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bozData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/objects/ArticleAssignment.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ObjectMgr.h"
#include "tests/managers/domain/ComponentSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace element_copy_test {

// The source element lies in the source catalogue in variants kA and kB. The copies go to the
// target catalogue, whose variants kX, kY and kZ differ in the articles they have.
constexpr int32_t kSource = 13650600, kSourceCatalog = 13650000;
constexpr int32_t kA = 13650001, kB = 13650002;
constexpr int32_t kTargetCatalog = 13660000, kTargetDocument = 13660100, kTargetFile = 13660301;
constexpr int32_t kX = 13660001, kY = 13660002, kZ = 13660003;
constexpr int32_t kCushion = 13650700, kBlanket = 13650701;
// The four components cover different paths of the copy: a text box with a row per variant, a box
// without a variant, and a group with its member.
constexpr int32_t kText = 13650610, kGlobal = 13650611, kGroup = 13650612, kMember = 13650613;
// The template in the target document to which the copied text box must point; it is found by the
// name of the source's template.
constexpr int32_t kTargetTemplate = 13660400;

// The copy calls write to the database and to several caches. Rows and CopyOf read the database
// side, and the managers of the session are asked for the cached side.
class ElementCopy : public componentsession::ComponentSession {
protected:
    void SetUp() override {
        ComponentSession::SetUp();
        if (HasFatalFailure())
            return;
        // The copy needs an open target document: its variant decides the variant of the returned
        // key, and it lists the components created for it.
        document = Open(kTargetFile);
        ASSERT_NE(document, nullptr);
    }

    // Makes one string of each row, the values joined by a blank, such as "13660001 AA01". The
    // order of the rows counts in the comparison, so queries that expect several rows sort them.
    std::vector<std::string> Rows(const std::string &sql) {
        std::vector<std::string> out;
        for (const auto &values : demosession::QueryRows(m_file, sql)) {
            std::string text;
            for (const auto &value : values)
                text += (text.empty() ? "" : " ") + value;
            out.push_back(text);
        }
        return out;
    }
    std::string Key(int32_t value) { return std::to_string(value); }
    // The new key of the copy of a source component.
    int32_t CopyOf(int32_t source) {
        const auto rows =
            demosession::QueryRows(m_file, "SELECT DISTINCT komkeyi FROM kom WHERE komkopi = " + Key(source) +
                                               " AND komprokeyi <> " + Key(kSource));
        return rows.size() == 1 ? std::stoi(rows[0][0]) : 0;
    }

    Document *document = nullptr;
};

// The list form: every target variant is filled from A.
TEST_F(ElementCopy, CopyIntoVariantsFillsEachFromTheSourceVariant) {
    ZTObjArr targets;
    // The order matters for the group check below, which expects the membership in the first
    // variant of this list.
    for (int32_t variant : {kX, kY, kZ})
        ASSERT_EQ(targets.Add(kavKeyObj(variant)), 0);
    // Filled by the call; the queries below are built on it, so a key of 0 has to end the test
    // first.
    proKeyObj key;
    ASSERT_EQ(elements->CopyElementToVariants(*document, 0, katKeyObj(kTargetCatalog), 10, 0, proKeyObj(kSource, kA),
                                              targets, key),
              0)
        << log.All();
    ASSERT_NE(key.prokeyi, 0);
    ASSERT_NE(key.prokeyi, kSource);
    EXPECT_EQ(key.prokavkeyi, kX) << "the document's variant";
    const std::string copy = Key(key.prokeyi);

    // One new key in all three variants; pages 4..5 become 10..11.
    EXPECT_EQ(
        Rows("SELECT prokavkeyi, prokatkeyi, prosnei, prosnli, prokopi, probezc FROM pro WHERE prokeyi = " + copy +
             " ORDER BY prokavkeyi"),
        (std::vector<std::string>{Key(kX) + " " + Key(kTargetCatalog) + " 10 11 " + Key(kSource) + " Copy sofa",
                                  Key(kY) + " " + Key(kTargetCatalog) + " 10 11 " + Key(kSource) + " Copy sofa",
                                  Key(kZ) + " " + Key(kTargetCatalog) + " 10 11 " + Key(kSource) + " Copy sofa"}));
    // The rows alone are not enough: the copy must also be cached in each variant, and the lines
    // below call methods on what is found here.
    for (int32_t variant : {kX, kY, kZ})
        EXPECT_NE(elements->FindElement(proKeyObj(key.prokeyi, variant), 0), nullptr) << variant;

    // An article missing from a target variant loses its assignment there.
    EXPECT_EQ(Rows("SELECT aezkavkeyi, aezartkeyi, aeznums FROM aez WHERE aezprokeyi = " + copy +
                   " ORDER BY aezkavkeyi, aezartkeyi"),
              (std::vector<std::string>{Key(kX) + " " + Key(kCushion) + " 1", Key(kX) + " " + Key(kBlanket) + " 2",
                                        Key(kY) + " " + Key(kCushion) + " 1"}));
    // The cached assignments must match the rows: Y has the cushion but not the blanket, Z not
    // even the cushion.
    EXPECT_NE(elements->FindElement(proKeyObj(key.prokeyi, kY), 0)->FindArticleAssignment(kCushion), nullptr);
    EXPECT_EQ(elements->FindElement(proKeyObj(key.prokeyi, kY), 0)->FindArticleAssignment(kBlanket), nullptr);
    EXPECT_EQ(elements->FindElement(proKeyObj(key.prokeyi, kZ), 0)->FindArticleAssignment(kCushion), nullptr);

    // The text box in every target variant with A's blob and thumbnail, the target document's
    // same-named template and the articles that were copied; the variant-free box once.
    const int32_t text = CopyOf(kText);
    // Stops here if the text box has no copy or several keys, since the following queries would
    // then compare the rows of key 0.
    ASSERT_NE(text, 0);
    // The third value is the source variant. It is kA in all three rows, because the list form
    // fills each target from the one variant given.
    EXPECT_EQ(Rows("SELECT komkavkeyi, komprokeyi, komkaci, komkypkeyi, komdokkeyi FROM kom WHERE komkeyi = " +
                   Key(text) + " ORDER BY komkavkeyi"),
              (std::vector<std::string>{
                  Key(kX) + " " + copy + " " + Key(kA) + " " + Key(kTargetTemplate) + " " + Key(kTargetDocument),
                  Key(kY) + " " + copy + " " + Key(kA) + " " + Key(kTargetTemplate) + " " + Key(kTargetDocument),
                  Key(kZ) + " " + copy + " " + Key(kA) + " " + Key(kTargetTemplate) + " " + Key(kTargetDocument)}));
    // AA01 is the blob of variant A. The blob of B is BB02, as the map test shows, so a mix-up of
    // the source variants would be seen here.
    EXPECT_EQ(Rows("SELECT blokavkeyi, hex(bloblob) FROM blo WHERE blotyps = 2 AND bloobjkeyi = " + Key(text) +
                   " ORDER BY blokavkeyi"),
              (std::vector<std::string>{Key(kX) + " AA01", Key(kY) + " AA01", Key(kZ) + " AA01"}));
    EXPECT_EQ(Rows("SELECT thnkavkeyi, hex(thnthnb) FROM thn WHERE thntyps = 5 AND thnobjkeyi = " + Key(text) +
                   " ORDER BY thnkavkeyi"),
              (std::vector<std::string>{Key(kX) + " 0A0B0C", Key(kY) + " 0A0B0C", Key(kZ) + " 0A0B0C"}));
    // These rows carry no variant. Both articles stay, although Y lacks the blanket and Z lacks
    // both, because X has them.
    EXPECT_EQ(Rows("SELECT kazartkeyi FROM kaz WHERE kazkomkeyi = " + Key(text) + " ORDER BY kazartkeyi"),
              (std::vector<std::string>{Key(kCushion), Key(kBlanket)}));
    const int32_t global = CopyOf(kGlobal);
    // A single row with variant 0: three targets must not lead to three copies of a component that
    // belongs to no variant.
    EXPECT_EQ(Rows("SELECT komkavkeyi FROM kom WHERE komkeyi = " + Key(global)), (std::vector<std::string>{"0"}));
    EXPECT_EQ(Rows("SELECT hex(bloblob) FROM blo WHERE blotyps = 2 AND bloobjkeyi = " + Key(global)),
              (std::vector<std::string>{"CC03"}));
    for (int32_t variant : {kX, kY, kZ})
        EXPECT_NE(components->FindComponent(komKeyObj(text, variant), 0), nullptr) << variant;
    // The document has to know the component as created in it; the failure test checks the
    // reverse, that a failed copy leaves no such entry.
    EXPECT_EQ(document->IsCreatedComponent(komKeyObj(text, kX)), 1);

    // The group holds the copied member in the first target variant.
    const int32_t group = CopyOf(kGroup), member = CopyOf(kMember);
    ASSERT_NE(group, 0);
    ASSERT_NE(member, 0);
    // Group and member both appear with their new keys, so the membership was translated and does
    // not point back to the source's components.
    EXPECT_EQ(Rows("SELECT tczcobkeyi, tczvarkeyi, tcztobkeyi FROM tcz WHERE tczcobkeyi = " + Key(group)),
              (std::vector<std::string>{Key(group) + " " + Key(kX) + " " + Key(member)}));
    // The cast gives null for an object that is missing and for one of another type, so the
    // assertion below catches both.
    const auto *assignment =
        dynamic_cast<const ComponentAssignment *>(ObjectMgr(model, 4712).Find(tczKeyObj(group, 180, kX, member)));
    ASSERT_NE(assignment, nullptr);
    const LComponent *groupRow = components->FindCachedComponent(group, kX);
    ASSERT_NE(groupRow, nullptr);
    // Equal counts show that the new assignment is tied to the group that is cached, and not to a
    // count of its own.
    EXPECT_EQ(assignment->GetCount(), groupRow->GetCount()) << "it holds the group's references";

    // The image assignments go to the copy and into its cache.
    EXPECT_EQ(
        Rows("SELECT bozbldkeyi, boznums FROM boz WHERE boztyps = 1 AND bozobjkeyi = " + copy + " ORDER BY bozbldkeyi"),
        (std::vector<std::string>{"13650800 1", "13650801 2"}));
    ZTObjArr images;
    ASSERT_EQ(elements->GetImageAssignments(key, images, 1), 0);
    ASSERT_EQ(images.GetCount(), 2);
    // The images keep their keys: the copy gets new assignments to the same images, not copies of
    // them.
    EXPECT_EQ(static_cast<const bozKeyObj *>(images.GetAt(0))->bozbldkeyi, 13650800);
    EXPECT_EQ(static_cast<const bozKeyObj *>(images.GetAt(1))->bozbldkeyi, 13650801);

    // The source is untouched.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM kom WHERE komprokeyi = " + Key(kSource)), (std::vector<std::string>{"5"}));
    EXPECT_EQ(
        Rows("SELECT COUNT(*) FROM pro WHERE prokeyi = " + Key(kSource) + " AND prokatkeyi = " + Key(kSourceCatalog)),
        (std::vector<std::string>{"2"}));
}

// The map form: X is filled from A and Y from B, a component met again in B keeps its new key.
TEST_F(ElementCopy, CopyByVariantMapFillsEachTargetFromItsSource) {
    // Each entry leads from a source variant to its target variant. Z is not named, so no row may
    // appear for it.
    ZTKeyValueMap map;
    ASSERT_EQ(map.Set(kA, kX), 0);
    ASSERT_EQ(map.Set(kB, kY), 0);
    proKeyObj key;
    // The key still names variant A, and the map decides which variant fills which target. From
    // page 12 the two pages of the source become 12 and 13.
    ASSERT_EQ(
        elements->CopyElementMapped(*document, 0, katKeyObj(kTargetCatalog), 12, 0, proKeyObj(kSource, kA), map, key),
        0)
        << log.All();
    const std::string copy = Key(key.prokeyi);
    // The name tells the source: "Copy sofa B" in Y can come from B's row only, while pages and
    // key are the same in both rows.
    EXPECT_EQ(
        Rows("SELECT prokavkeyi, prosnei, prosnli, probezc FROM pro WHERE prokeyi = " + copy + " ORDER BY prokavkeyi"),
        (std::vector<std::string>{Key(kX) + " 12 13 Copy sofa", Key(kY) + " 12 13 Copy sofa B"}));
    // The assignments come from A's rows in both targets.
    EXPECT_EQ(
        Rows("SELECT aezkavkeyi, aezartkeyi FROM aez WHERE aezprokeyi = " + copy + " ORDER BY aezkavkeyi, aezartkeyi"),
        (std::vector<std::string>{Key(kX) + " " + Key(kCushion), Key(kX) + " " + Key(kBlanket),
                                  Key(kY) + " " + Key(kCushion)}));
    const int32_t text = CopyOf(kText);
    // Also proves that the text box kept one key over both passes, as two different keys would
    // give 0.
    ASSERT_NE(text, 0);
    // The join puts the blob beside the component row of the same variant, so each line shows
    // target, source variant and blob together: X with A's AA01, Y with B's BB02.
    EXPECT_EQ(Rows("SELECT k.komkavkeyi, k.komkaci, hex(b.bloblob) FROM kom k, blo b WHERE b.bloobjkeyi = k.komkeyi "
                   "AND b.blokavkeyi = k.komkavkeyi AND b.blotyps = 2 AND k.komkeyi = " +
                   Key(text) + " ORDER BY k.komkavkeyi"),
              (std::vector<std::string>{Key(kX) + " " + Key(kA) + " AA01", Key(kY) + " " + Key(kB) + " BB02"}));
    EXPECT_EQ(Rows("SELECT kazartkeyi FROM kaz WHERE kazkomkeyi = " + Key(text) + " ORDER BY kazartkeyi"),
              (std::vector<std::string>{Key(kCushion), Key(kBlanket)}))
        << "a component met again keeps its articles once";
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM kom WHERE komkeyi = " + Key(CopyOf(kGlobal))), (std::vector<std::string>{"1"}))
        << "a variant-free component is copied once";
    // The group is copied for both variants, but its membership is recorded once, in the first
    // target.
    EXPECT_EQ(Rows("SELECT tczvarkeyi FROM tcz WHERE tczcobkeyi = " + Key(CopyOf(kGroup))),
              (std::vector<std::string>{Key(kX)}));
}

// A step failing late (the image rows) leaves no row and no cached object of the copy behind.
TEST_F(ElementCopy, AFailedCopyLeavesNothingBehind) {
    // The number in the trigger is the source element, whose own image rows stay writable. The
    // refused insert is that of the copy, at a point where element, article and component rows
    // have already been written.
    Sql("CREATE TRIGGER copy_refuse BEFORE INSERT ON boz WHEN NEW.bozobjkeyi <> 13650600 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    ZTObjArr targets;
    for (int32_t variant : {kX, kY})
        ASSERT_EQ(targets.Add(kavKeyObj(variant)), 0);
    // A recognisable value in both parts, so that a key written before the failure would be seen.
    proKeyObj key(7, 7);
    // The component cache and the document's list may hold entries already, so both are counted
    // before the call and compared afterwards instead of being expected empty.
    const int32_t componentsBefore = components->CountCachedComponents();
    const int32_t createdBefore = document->GetCreatedComponentKeys().GetCount();
    EXPECT_NE(elements->CopyElementToVariants(*document, 0, katKeyObj(kTargetCatalog), 10, 0, proKeyObj(kSource, kA),
                                              targets, key),
              0);
    EXPECT_EQ(key.prokeyi, 7) << "the out key is left as it was";
    EXPECT_EQ(key.prokavkeyi, 7);
    // Found by the recorded source key, because the new key is not known after a failed copy.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM pro WHERE prokopi = " + Key(kSource)), (std::vector<std::string>{"0"}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM kom WHERE komkopi IN (" + Key(kText) + ", " + Key(kGlobal) + ", " +
                   Key(kGroup) + ", " + Key(kMember) + ")"),
              (std::vector<std::string>{"0"}));
    // The target variants have no article assignments of their own, so a count of 0 covers
    // whatever the copy wrote.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM aez WHERE aezkavkeyi IN (" + Key(kX) + ", " + Key(kY) + ")"),
              (std::vector<std::string>{"0"}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tcz WHERE tczvarkeyi = " + Key(kX)), (std::vector<std::string>{"0"}));
    ZTObjArr cached;
    // Asks the element cache for the target catalogue: a rollback in the database does not remove
    // objects, so the copy has to take them out itself.
    ASSERT_EQ(elements->SelectCatalogElements(katKeyObj(kTargetCatalog), 0, 0, cached), 0);
    EXPECT_EQ(cached.GetCount(), 0);
    EXPECT_EQ(components->CountCachedComponents(), componentsBefore);
    // An entry left here would name a component that has neither a row nor a cached object.
    EXPECT_EQ(document->GetCreatedComponentKeys().GetCount(), createdBefore)
        << "the document does not list components that are gone";
}

} // namespace element_copy_test
