// The later document operations through the client proxy over a demo session: the field-wise
// update under the version guard, deleting rows, the role list, dropping cached documents, changes after the file date, the page before the
// next document and the page range of every variant.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/proData.h"
#include "datamodel/stringData.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/config/ScopeFields.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace document_checks_test {

using demosession::BackEnd;
using demosession::S;

// Tests act through ClientDokMgr but arrange and check rows with direct SQL, so a result is
// compared with the database and not only with what the manager reports. The configuration is
// added first because the login names it.
class DocumentChecksTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }
    // Reads through the manager, so the name may come from its cache; the DropCached test depends
    // on that. A failed load is reported, and the test goes on with the name of the unfilled row.
    std::string Name(ClientDokMgr &documents, int32_t key, int32_t variant) {
        dokData row;
        EXPECT_EQ(documents.LoadByKey(dokKeyObj(key, variant), row, 0), 0);
        return S(row.dokbenc);
    }
};

TEST_F(DocumentChecksTest, PageBeforeTheNextDocumentAndThePageRangeOfEveryVariant) {
    ClientDokMgr documents(factory);
    int32_t page = 0;
    // The answer is the start page of the following document minus one: 3 - 1 = 2 here and 12 - 1
    // = 11 for the next. Without a following document it is -1, still with return code 0.
    ASSERT_EQ(documents.PageBeforeNextDocument(dokKeyObj(1000, 100), page), 0) << log.All();
    EXPECT_EQ(page, 2); // Inside starts on page 3
    EXPECT_EQ(documents.PageBeforeNextDocument(dokKeyObj(1001, 100), page), 0);
    EXPECT_EQ(page, 11); // Back starts on page 12
    EXPECT_EQ(documents.PageBeforeNextDocument(dokKeyObj(1002, 100), page), 0);
    EXPECT_EQ(page, -1); // the last document of the project

    // Document key 0 is refused with the same code that LoadByKey gives for a deleted row in the
    // last test.
    EXPECT_EQ(documents.SetPageRange(0, 9, 10), 0xE000F);
    ASSERT_EQ(documents.SetPageRange(1000, 20, 21), 0) << log.All();
    // SetPageRange takes no variant key, so both variant rows of document 1000 must carry the new
    // range.
    EXPECT_EQ(Text("SELECT count(*) FROM dok WHERE dokkeyi = 1000 AND doksnei = 20 AND doksnli = 21"), "2");
    EXPECT_EQ(documents.PageBeforeNextDocument(dokKeyObj(1002, 100), page), 0);
    // Document 1000 now starts on page 20 and so follows 1002, which was last before: 20 - 1 = 19.
    // The order comes from the start pages, not from the keys.
    EXPECT_EQ(page, 19);
}

TEST_F(DocumentChecksTest, DropCachedForgetsTheListedDocumentsOrAll) {
    ClientDokMgr documents(factory);
    ASSERT_EQ(Name(documents, 1000, 100), "Cover");
    ASSERT_EQ(Name(documents, 1001, 100), "Inside");
    // Direct SQL bypasses the manager, so names it has already read stay as they were until they
    // are dropped.
    Sql("UPDATE dok SET dokbenc = dokbenc || ' new'");
    EXPECT_EQ(Name(documents, 1000, 100), "Cover"); // cached

    ZTKeyArr listed;
    ASSERT_EQ(listed.Add(1000), 0);
    // Only 1000 is listed. 1001 must still give its old name afterwards, which shows that its
    // cached row was left alone.
    EXPECT_EQ(documents.DropCached(&listed), 0);
    EXPECT_EQ(Name(documents, 1000, 100), "Cover new");
    EXPECT_EQ(Name(documents, 1001, 100), "Inside");
    // A null list means all documents, not none.
    EXPECT_EQ(documents.DropCached(nullptr), 0);
    EXPECT_EQ(Name(documents, 1001, 100), "Inside new");
}

TEST_F(DocumentChecksTest, RolesOfTheUsersHoldingRightsOnADocument) {
    // Only the rights of this test count.
    Sql("DELETE FROM obz WHERE obztyps = 150");
    // The right is for variant 100 of document 1000 and has the type 150 that was just cleared, so
    // these two rows are the only ones of that type.
    Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) "
        "VALUES (1000, 150, 100, 0, 'EDITOR', 0, 0)");
    Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) "
        "VALUES (1000, 150, 100, 0, 'LAYOUT', 0, 0)");
    ClientDokMgr documents(factory);
    ZTObjArr roles;
    ASSERT_EQ(documents.UserRoles(dokKeyObj(1000, 100), roles), 0) << log.All();
    std::vector<std::string> texts;
    // Each text is the role name, a semicolon and the user name. Two users give three texts
    // because a user appears once for each role held, and the comparison checks the order as well.
    for (int32_t i = 0; i < roles.GetCount(); ++i)
        texts.push_back(S(static_cast<const stringData *>(roles.GetAt(i))->value));
    // The demo editor holds two roles: its own component layout role and the shared one.
    EXPECT_EQ(texts, (std::vector<std::string>{"Component layout;EDITOR", "Editor;EDITOR", "Layouter;LAYOUT"}));
    // The array still holds the texts of the first call, so a count of 0 afterwards shows that the
    // call empties it even when it finds nothing.
    EXPECT_EQ(documents.UserRoles(dokKeyObj(1002, 100), roles), 0); // no rights on the back page
    EXPECT_EQ(roles.GetCount(), 0);
}

TEST_F(DocumentChecksTest, ChangedContentPairsDocumentsWithTheirChangedElements) {
    // Links document 1000 to document variant 60, to which the file inserted next belongs.
    // Document 1001 gets no such link.
    Sql("UPDATE dok SET dokdvakeyi = 60 WHERE dokkeyi = 1000");
    Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs, dvfdlad) "
        "VALUES (70, 60, 100, 'cover.vdoc', '', 1, '2024-05-01 00:00:00')");
    // The element changes on 1 June, after the file date of 1 May, and that makes document 1000
    // outdated.
    Sql("UPDATE pro SET prodlad = '2024-06-01 00:00:00' WHERE prokeyi = 2000");
    ClientDokMgr documents(factory);
    ZTObjArr keys, outdated, objects;
    ASSERT_EQ(keys.Add(dokKeyObj(1000, 100)), 0);
    ASSERT_EQ(keys.Add(dokKeyObj(1001, 100)), 0);
    ASSERT_EQ(documents.ChangedContent(keys, outdated, objects), 0) << log.All();
    // Both keys were asked for but only 1000 comes back. The document and its changed element are
    // read at the same index of the two lists.
    ASSERT_EQ(outdated.GetCount(), 1);
    EXPECT_EQ(static_cast<const dokKeyObj *>(outdated.GetAt(0))->dokkeyi, 1000);
    ASSERT_EQ(objects.GetCount(), 1);
    EXPECT_EQ(static_cast<const proKeyObj *>(objects.GetAt(0))->prokeyi, 2000);
}

TEST_F(DocumentChecksTest, UpdateFieldsWritesTheRowUnderItsVersion) {
    ClientDokMgr documents(factory);
    dokData row;
    // The row has to be read first, because the update compares the version it carries with the
    // one in the table.
    ASSERT_EQ(documents.LoadByKey(dokKeyObj(1000, 100), row, 0), 0);
    row.dokbenc = demosession::W("Front");
    // The scope names the columns to write; with column 10 alone, only the name is updated.
    ScopeFields own(0);
    ASSERT_EQ(own.AddColumn(10), 0); // dokbenc
    ZTObjArr scopes;
    ASSERT_EQ(scopes.Add(own), 0);
    // Starts at -1 so that the 1 expected below must have been set by the call.
    int32_t count = -1;
    ASSERT_EQ(documents.UpdateFields(row, scopes, 0, count), 0) << log.All();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Text("SELECT dokbenc FROM dok WHERE dokkeyi = 1000 AND dokkavkeyi = 100"), "Front");
    // The row key is document and variant together, so the same document in variant 101 keeps its
    // name.
    EXPECT_EQ(Text("SELECT dokbenc FROM dok WHERE dokkeyi = 1000 AND dokkavkeyi = 101"), "Cover");
    // The row read before is outdated now: the version guard refuses it unless forced.
    EXPECT_EQ(documents.UpdateFields(row, scopes, 0, count), 0xF005E);
    // A refused update also sets the count, here from 1 back to 0.
    EXPECT_EQ(count, 0);
    // The third argument 1 forces the write with the same outdated row that was refused just
    // before.
    EXPECT_EQ(documents.UpdateFields(row, scopes, 1, count), 0) << log.All();
    EXPECT_EQ(count, 1);
}

TEST_F(DocumentChecksTest, DeleteManyRemovesTheListedRows) {
    ClientDokMgr documents(factory);
    ZTObjArr keys;
    // Only variant 101 is listed, so one of the two rows of document 1000 must remain.
    ASSERT_EQ(keys.Add(dokKeyObj(1000, 101)), 0);
    ASSERT_EQ(documents.DeleteMany(keys), 0) << log.All();
    EXPECT_EQ(Text("SELECT count(*) FROM dok WHERE dokkeyi = 1000"), "1");
    dokData row;
    EXPECT_EQ(documents.LoadByKey(dokKeyObj(1000, 101), row, 0), 0xE000F);
}

} // namespace document_checks_test
