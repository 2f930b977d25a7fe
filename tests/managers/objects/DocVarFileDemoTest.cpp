// Variant files of a document variant read from the demo database (keys 9200400 on) in their
// store: the selector, the resequenced word, the version of an untracked change and the copy of
// a file with its component marks.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/komData.h"
#include "managers/objects/DocVarFileSelector.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/objects/DocVarFile.h"
#include "managers/proxies/ObjectMgr.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <vector>

namespace doc_var_file_demo_test {

constexpr int32_t kStore = 4640;
constexpr int32_t kDocVariant = 9200400, kOtherDocVariant = 9200401;

// Each test starts with a filled store: SetUp loads the rows of both document variants through
// ClientDvfMgr and adds a DocVarFile for each. File and Select build an ObjectMgr of their own on
// the same model, so a change made to an object found by one lookup shows in the next.
class DocVarFileDemoTest : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // code below would go on with a session that is half set up.
        if (HasFatalFailure())
            return;
        model = doubles->model;
        ClientDvfMgr files(factory);
        ObjectMgr store(model, kStore);
        ASSERT_TRUE(store.IsAttached());
        for (int32_t docVariant : {kDocVariant, kOtherDocVariant}) {
            ZTObjArr rows;
            ASSERT_EQ(files.LoadByDocVariant(dvaKeyObj(docVariant), 0, rows), 0);
            for (int32_t i = 0; i < rows.GetCount(); ++i) {
                const auto &row = *static_cast<const dvfData *>(rows.GetAt(i));
                // dvfkeyi is the store key, and File looks objects up by the same key.
                ASSERT_EQ(store.Add(dvfKeyObj(row.dvfkeyi), new DocVarFile(model, row)), 0);
            }
        }
    }

    DocVarFile *File(int32_t key) {
        ObjectMgr store(model, kStore);
        // Null means either no object under the key or one of another type, so tests check the
        // result before using it.
        return dynamic_cast<DocVarFile *>(store.Find(dvfKeyObj(key)));
    }

    std::vector<int32_t> Select(int32_t docVariant, int32_t variant) {
        ObjectMgr store(model, kStore);
        ZTObjArr keys;
        // EXPECT because gtest's ASSERT macros need a function returning void. On failure the keys
        // collected so far are still returned.
        EXPECT_EQ(store.Select(DocVarFileSelector(docVariant, variant), keys, 1), 0);
        std::vector<int32_t> out;
        // Keys outside 9200000 to 9299999 are skipped, so other files in the store cannot disturb
        // the comparison. The store's order is kept, which makes the expected lists check order
        // too.
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (int32_t key = static_cast<const dvfKeyObj *>(keys.GetAt(i))->dvfkeyi; key >= 9200000 && key < 9300000)
                out.push_back(key);
        return out;
    }

    ZTUnknown *model = nullptr;
};

TEST_F(DocVarFileDemoTest, TheSelectorTakesDocumentAndCatalogueVariantsDeletedIncluded) {
    ASSERT_NE(File(9200412), nullptr);
    // 9200412 stays in the expected lists below although its state is now 4, so the selector does
    // not filter by state.
    File(9200412)->GetState().SetState(4);
    struct Case {
        int32_t docVariant, variant;
        std::vector<int32_t> expected;
    };
    // A 0 leaves that criterion open: 0, 0 gives all four files, kDocVariant drops 9200413, and
    // adding 9200301 leaves only 9200411. The last pair matches nothing and gives an empty list,
    // not an error.
    for (const Case &c : std::vector<Case>{
             {0, 0, {9200410, 9200411, 9200412, 9200413}},
             {kDocVariant, 0, {9200410, 9200411, 9200412}},
             {kDocVariant, 9200301, {9200411}},
             {0, 9200300, {9200410, 9200413}},
             {kOtherDocVariant, 9200301, {}},
         })
        EXPECT_EQ(Select(c.docVariant, c.variant), c.expected) << c.docVariant << " " << c.variant;
}

TEST_F(DocVarFileDemoTest, OnlyTheExactWordMarksAResequencedFile) {
    struct Case {
        int32_t key, resequenced;
    };
    for (const Case &c : std::vector<Case>{{9200410, 0}, {9200411, 1}, {9200412, 0}, {9200413, 0}}) {
        ASSERT_NE(File(c.key), nullptr);
        EXPECT_EQ(File(c.key)->IsResequenced(), c.resequenced) << c.key;
        EXPECT_EQ(File(c.key)->GetState().GetState(), 0);
    }
}

TEST_F(DocVarFileDemoTest, AnUntrackedChangeTakesTheVersionAndACopyItsOwnMarks) {
    DocVarFile *file = File(9200411);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetLoadedVersion(), 4);
    // With tracking off, SetData takes version 7 from the row as the loaded version and the state
    // stays 0.
    file->SetTracking(0);
    dvfData row = file->GetData();
    row.dvfvnrs = 7;
    row.dvfbenc = u"EDITOR";
    file->SetData(row);
    EXPECT_EQ(file->GetLoadedVersion(), 7);
    EXPECT_EQ(file->GetState().GetState(), 0);

    ASSERT_EQ(file->SetComponentMark(komKeyObj(9200100, 9200301), 1), 0);
    // The target starts with a key, a state and a mark that differ from the source, so the checks
    // after Assign can tell what was replaced from what was kept.
    DocVarFile other(*File(9200410));
    other.GetState().SetState(2);
    ASSERT_EQ(other.SetComponentMark(komKeyObj(9200101, 9200300), 1), 0);
    other.Assign(*file);
    EXPECT_EQ(other.HashValue(), 9200411);
    EXPECT_EQ(other.GetLoadedVersion(), 7);
    EXPECT_EQ(other.GetState().GetState(), 2); // the state stays the object's own
    EXPECT_EQ(other.HasComponentMark(komKeyObj(9200100, 9200301)), 1);
    EXPECT_EQ(other.HasComponentMark(komKeyObj(9200101, 9200300)), 0);
    // The marks are copies: unmarking the original leaves the copy's.
    EXPECT_EQ(file->SetComponentMark(komKeyObj(9200100, 9200301), 0), 0);
    EXPECT_EQ(file->HasComponentMark(komKeyObj(9200100, 9200301)), 0);
    EXPECT_EQ(other.HasComponentMark(komKeyObj(9200100, 9200301)), 1);
}

} // namespace doc_var_file_demo_test
