// The correction manager on open demo documents (the document manager's document variant with its
// two correction marks): the corrections of a loaded document and the done ones, name lists,
// creating a correction with its row and references, changing and deleting cached corrections.
#include "base/core/container/LBArray2.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dvfData.h"
#include "datamodel/korData.h"
#include "managers/domain/documents/CorrectionMgrImpl.h"
#include "managers/objects/Correction.h"
#include "managers/proxies/CorrectionMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/OpenDocuments.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace correction_mgr_test {

using namespace opendocuments;
using demosession::S;

// Both marks are cached as soon as kNorthFile is open. Every lookup pairs one of these keys with a
// second key part of 0.
constexpr int32_t kAllVariants = 9700700, kNorthOnly = 9700701;
// New marks made with this value as korobjkeyi are shown by both demo files once these are open,
// which is where the two extra references in the creation test come from.
constexpr int32_t kDocumentVariant = kMainVariant;

// The demo's own marks among the keys (other rows of the variant are not this test's).
std::set<int32_t> OwnKeys(const ZTObjArr &keys) {
    // A set makes the comparisons independent of the order of the keys and of how often one
    // appears.
    std::set<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        // The cast is not checked at run time, so an array passed here must hold korKeyObj
        // elements and nothing else.
        const int32_t key = static_cast<const korKeyObj *>(keys.GetAt(i))->korkeyi;
        if (key == kAllVariants || key == kNorthOnly)
            out.insert(key);
    }
    return out;
}

// The fixture reaches corrections in two ways: through the registered manager, and straight from
// the object cache with Cached(), which shows what is held without going through the manager's own
// lookup.
class CorrectionMgrTest : public OpenDocumentSession {
protected:
    // A failed ASSERT in the base SetUp returns only from that function, so HasFatalFailure() has
    // to stop this one before it uses a session that was not built.
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        // The cast gives null when nothing, or another class, is registered under the interface
        // id; the assertion then ends the test before any body uses the pointer.
        corrections = dynamic_cast<CorrectionMgrImpl *>(Registered(ICorrectionMgr::kInterfaceId));
        ASSERT_NE(corrections, nullptr);
    }

    // Gives null when the key is not cached, so the document showing the mark has to be opened
    // first.
    Correction *Cached(int32_t key) {
        return dynamic_cast<Correction *>(ObjectMgr(model, Correction::kStoreId).Find(korKeyObj(key, 0)));
    }

    // Only the shown document variant and the name differ between the callers. The row carries no
    // key of its own: creation hands the new key back through its output argument.
    korData MarkRow(int32_t object, const char16_t *name) {
        korData row;
        row.korobjkeyi = object;
        row.kortyps = Correction::kPageMark;
        row.korvarkeyi = 0;
        row.korsnrs = 2;
        row.korbezc = ZTWString(name);
        return row;
    }

    CorrectionMgrImpl *corrections = nullptr;
};

TEST_F(CorrectionMgrTest, CorrectionsOfALoadedDocument) {
    ASSERT_NE(Open(kNorthFile), nullptr);
    // This is a copy of the cached row, so setting the flag on it leaves the cached mark as it is
    // until UpdateCorrection is called.
    korData done = Cached(kNorthOnly)->GetData();
    done.korflfs = 1;
    // One mark is now done and the other still open; without this difference the done lists and
    // the full lists could not be told apart.
    ASSERT_EQ(corrections->UpdateCorrection(korKeyObj(kNorthOnly, 0), done), 0);

    ZTObjArr keys;
    ASSERT_EQ(corrections->GetDocumentCorrections(dvfKeyObj(kNorthFile), keys), 0);
    EXPECT_EQ(OwnKeys(keys), (std::set<int32_t>{kAllVariants, kNorthOnly}));
    ASSERT_EQ(corrections->GetLoadedDocumentCorrections(dvfKeyObj(kNorthFile), keys), 0);
    EXPECT_EQ(OwnKeys(keys), (std::set<int32_t>{kAllVariants, kNorthOnly}));
    // Only the done one, through the proxy as the palette asks.
    ASSERT_EQ(CorrectionMgr(factory).GetDocumentDoneCorrections(dvfKeyObj(kNorthFile), keys), 0);
    // The array still held both marks from the call before, so this also proves that the query
    // replaces its output: keys merely appended would leave kAllVariants in the set.
    EXPECT_EQ(OwnKeys(keys), (std::set<int32_t>{kNorthOnly}));
    ASSERT_EQ(corrections->GetLoadedDocumentDoneCorrections(dvfKeyObj(kNorthFile), keys), 0);
    EXPECT_EQ(OwnKeys(keys), (std::set<int32_t>{kNorthOnly}));

    // Names of every cached correction, done or not.
    LBObjArr names;
    ASSERT_EQ(corrections->ListDocumentCorrections(dvfKeyObj(kNorthFile), names), 0);
    std::set<std::string> texts;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        texts.insert(S(names.GetName(i)));
    // Only the presence of the two names is asked for, because the variant may have further marks
    // with names of their own.
    EXPECT_TRUE(texts.count("Lookup typo") && texts.count("Lookup price"));
    LBArray2 keyNames;
    ASSERT_EQ(corrections->ListLoadedDocumentCorrectionKeys(dvfKeyObj(kNorthFile), keyNames), 0);
    std::set<int32_t> numbers;
    for (int32_t i = 0; i < keyNames.GetCount(); ++i)
        numbers.insert(keyNames.GetKeyAt(i));
    EXPECT_TRUE(numbers.count(kAllVariants) && numbers.count(kNorthOnly));
    ASSERT_EQ(corrections->ListDocumentCorrectionKeys(dvfKeyObj(kNorthFile), keyNames), 0);
    // A lower bound, since other marks of the variant may be listed beside the two known ones.
    EXPECT_GE(keyNames.GetCount(), 2);
}

// Every output is filled with a stale entry before its call. An output left untouched would
// therefore still count 1, and only one that is really emptied passes together with the error
// code.
TEST_F(CorrectionMgrTest, ADocumentThatIsNotLoadedGivesAnEmptyOutput) {
    ASSERT_NE(Open(kNorthFile), nullptr);
    // The south file exists in the demo but is not opened in this test, so its key is a real one
    // without a loaded document behind it.
    const dvfKeyObj closed(kSouthFile);
    using KeysOp = std::function<int32_t(ZTObjArr &)>;
    // The four key queries share one signature and one expectation, so they run through the same
    // loop; the label names the failing one in the trace.
    const std::pair<const char *, KeysOp> keyOps[] = {
        {"loaded", [&](ZTObjArr &k) { return corrections->GetLoadedDocumentCorrections(closed, k); }},
        {"document", [&](ZTObjArr &k) { return corrections->GetDocumentCorrections(closed, k); }},
        {"loaded done", [&](ZTObjArr &k) { return corrections->GetLoadedDocumentDoneCorrections(closed, k); }},
        {"document done", [&](ZTObjArr &k) { return corrections->GetDocumentDoneCorrections(closed, k); }},
    };
    for (const auto &[name, op] : keyOps) {
        SCOPED_TRACE(name);
        ZTObjArr keys;
        ASSERT_EQ(keys.Add(korKeyObj(1, 0)), 0);
        EXPECT_EQ(op(keys), VESKNGERR_DVF_NOTFOUND);
        EXPECT_EQ(keys.GetCount(), 0);
    }
    LBObjArr names;
    ASSERT_EQ(names.Add(ZTWString(u"stale"), korKeyObj(1, 0)), 0);
    EXPECT_EQ(corrections->ListDocumentCorrections(closed, names), VESKNGERR_DVF_NOTFOUND);
    EXPECT_EQ(names.GetCount(), 0);
    LBArray2 keyNames;
    ASSERT_EQ(keyNames.Add(ZTWString(u"stale"), 1), 0);
    EXPECT_EQ(corrections->ListLoadedDocumentCorrectionKeys(closed, keyNames), VESKNGERR_DVF_NOTFOUND);
    EXPECT_EQ(keyNames.GetCount(), 0);
    // The call before emptied the array, so the stale entry has to be put back or the next check
    // would pass without proving anything.
    ASSERT_EQ(keyNames.Add(ZTWString(u"stale"), 1), 0);
    EXPECT_EQ(corrections->ListDocumentCorrectionKeys(closed, keyNames), VESKNGERR_DVF_NOTFOUND);
    EXPECT_EQ(keyNames.GetCount(), 0);
}

TEST_F(CorrectionMgrTest, CreatingWritesTheRowAndTakesAReferencePerShowingDocument) {
    ASSERT_NE(Open(kNorthFile), nullptr);
    // Both files must be open before the mark is created, because the references counted below are
    // taken for documents open at that moment.
    ASSERT_NE(Open(kSouthFile), nullptr);

    // Shown by both open variant files of the document variant.
    korKeyObj shown;
    // The new key comes back in the second argument, and the cached object and the database row
    // are then found by it.
    ASSERT_EQ(corrections->CreateCorrection(MarkRow(kDocumentVariant, u"New remark"), &shown), 0) << log.All();
    ASSERT_NE(shown.korkeyi, 0);
    Correction *made = corrections->GetCorrection(shown);
    ASSERT_NE(made, nullptr);
    // Shown by no open document.
    korKeyObj unseen;
    ASSERT_EQ(corrections->CreateCorrection(MarkRow(12700200, u"Elsewhere"), &unseen), 0) << log.All();
    Correction *alone = corrections->GetCorrection(unseen);
    ASSERT_NE(alone, nullptr);
    // The mark that no document shows gives the base count, whatever creation itself holds. Two
    // open documents add one each, so a base of 1 would mean 3 here.
    EXPECT_EQ(made->GetCount(), alone->GetCount() + 2);
    // A freshly created mark stands in state 1, as does a loaded and unchanged one; the next test
    // sees 2 after a change and 4 after a deletion.
    EXPECT_EQ(made->GetState(), 1);

    // The row is in the database with the creator and the server's time, and numbered.
    const auto rows = demosession::QueryRows(
        m_file, "SELECT korbezc, korbnac, kordatd IS NOT NULL, korshas, korsdskeyi FROM kor WHERE korkeyi = " +
                    std::to_string(shown.korkeyi));
    // This has to be a fatal check, since the lines below index rows[0].
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "New remark");
    // The stored creator is compared with the cached one and then required to be non-empty;
    // otherwise two empty values would agree and pass.
    EXPECT_EQ(rows[0][1], S(made->GetData().korbnac));
    EXPECT_FALSE(rows[0][1].empty());
    EXPECT_EQ(rows[0][2], "1");
    // MarkRow does not set korshas, so the number looked for here is the one given during
    // creation.
    EXPECT_NE(rows[0][3], "0");
    EXPECT_EQ(rows[0][4], "0");

    // Without a document variant the row manager refuses and nothing is cached.
    korKeyObj none(0, 0);
    // The output key starts at 0 and must still be 0 after the refusal, and the count by name
    // shows that no row was written either.
    EXPECT_EQ(corrections->CreateCorrection(MarkRow(0, u"Nowhere"), &none), VESKNGERR_DVA_NOT_IN_DB);
    EXPECT_EQ(none.korkeyi, 0);
    EXPECT_EQ(demosession::QueryText(m_file, "SELECT count(*) FROM kor WHERE korbezc = 'Nowhere'"), "0");
}

// The steps build on one another: the same cached mark goes from unchanged to done, back to open
// and then to deleted, so their order cannot be changed freely.
TEST_F(CorrectionMgrTest, UpdatingStampsTheDoneFlagAndDeletingHidesTheCorrection) {
    ASSERT_NE(Open(kNorthFile), nullptr);
    const korKeyObj key(kAllVariants, 0);
    Correction *mark = corrections->GetCorrection(key);
    ASSERT_NE(mark, nullptr);
    // The mark has to start as not done, or setting the flag below would be no change and would
    // stamp nothing.
    ASSERT_EQ(mark->GetData().korflfs, 0);

    // A row equal to the current one changes nothing, not even the change time.
    const korData before = mark->GetData();
    ASSERT_EQ(corrections->UpdateCorrection(key, before), 0);
    EXPECT_EQ(mark->GetState(), 1);
    EXPECT_TRUE(mark->GetData().kordted.IsNull());

    korData done = before;
    done.korflfs = 1;
    // Only the flag differs from the current row. The change moves the state to 2, and the done
    // time, the done user and the change time are then all set on the cached mark.
    ASSERT_EQ(corrections->UpdateCorrection(key, done), 0);
    EXPECT_EQ(mark->GetState(), 2);
    EXPECT_FALSE(mark->GetData().kordfsd.IsNull());
    EXPECT_FALSE(mark->GetData().korbnec.IsEmpty());
    EXPECT_FALSE(mark->GetData().kordted.IsNull());

    // Copied after the mark was done, so this row still carries the done time and user. Taking
    // back the flag alone must clear both.
    korData open = mark->GetData();
    open.korflfs = 0;
    ASSERT_EQ(corrections->UpdateCorrection(key, open), 0);
    EXPECT_TRUE(mark->GetData().kordfsd.IsNull());
    EXPECT_TRUE(mark->GetData().korbnec.IsEmpty());

    ASSERT_EQ(corrections->DeleteCorrection(key), 0);
    // The object outlives its deletion in the cache: the pointer fetched earlier still reads state
    // 4, while GetCorrection no longer hands it out.
    EXPECT_EQ(mark->GetState(), 4);
    EXPECT_EQ(corrections->GetCorrection(key), nullptr);
    // Hidden once deleted, so a second deletion or a change finds nothing.
    EXPECT_EQ(corrections->DeleteCorrection(key), VESKNGERR_KOR_NOTFOUND);
    EXPECT_EQ(corrections->UpdateCorrection(key, done), VESKNGERR_KOR_NOTFOUND);
    // A key that belongs to no cached mark gives the same code as one that was deleted, so callers
    // cannot tell the two cases apart by it.
    EXPECT_EQ(corrections->UpdateCorrection(korKeyObj(12700999, 0), done), VESKNGERR_KOR_NOTFOUND);
    // The name lists still show it: they list every cached correction of the document.
    LBArray2 keyNames;
    ASSERT_EQ(corrections->ListDocumentCorrectionKeys(dvfKeyObj(kNorthFile), keyNames), 0);
    bool listed = false;
    for (int32_t i = 0; i < keyNames.GetCount(); ++i)
        listed = listed || keyNames.GetKeyAt(i) == kAllVariants;
    EXPECT_TRUE(listed);
}

} // namespace correction_mgr_test
