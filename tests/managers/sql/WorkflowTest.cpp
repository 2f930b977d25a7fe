// The workflow classes on the recording cursor: statement texts and binds, and the lists of 200
// pairs, jobs or images a statement.
#include "base/core/value/ZTDatumArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/aufData.h"
#include "datamodel/dokData.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "managers/sql/SimpleWfsMgr.h"
#include "managers/sql/SimpleWobMgr.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"
#include "tests/managers/support/StatementCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace workflow_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using Strings = std::vector<std::string>;

// Each case names a call and gives the statements it must send, with one list of binds for each
// statement. The cursor has no scripted rows, so the calls are judged by what they send and not by
// what they load.
TEST(WorkflowTest, StatementTextsAndBinds) {
    using Case = mgrtest::StatementCase;
    // The column names are taken from the data class, so the expected texts follow the model and
    // the test pins down what stands around them.
    const std::string wob = ColumnList(wobData(), "wob");
    ZTObjArr out;
    wobData row;
    ZTDatumArr earlier;
    ZTDatumArr current;
    const std::vector<Case> cases = {
        {"LoadForObject", [&](RecordingCursor &c) { return SimpleWobMgr(&c, nullptr).LoadForObject(5, 7, 170, row); },
         {"SELECT /*+ INDEX(wob wob_i2) */ " + wob +
          " FROM WOB WHERE wobobjkeyi = :1 AND wobvarkeyi = :2 AND wobtyps = :3 "},
         {{"int 5", "int 7", "short 170"}}},
        {"LoadByObjectAndType",
         [&](RecordingCursor &c) { return SimpleWobMgr(&c, nullptr).LoadByObjectAndType(5, 140, out); },
         {"SELECT /*+ INDEX(wob wob_i2) */ " + wob + " FROM WOB WHERE wobobjkeyi = :1 AND wobtyps = :2 "},
         {{"int 5", "short 140"}}},
        {"LoadForImages", [&](RecordingCursor &c) {
             // Images have no variant, so each key is paired with 0. The pairs stand in the text
             // itself, and only the type is bound.
             ZTKeyArr images;
             images.Add(7);
             images.Add(9);
             return SimpleWobMgr(&c, nullptr).LoadForImages(images, out);
         },
         {"SELECT " + wob + " FROM wob WHERE wobtyps = :1 AND ( wobobjkeyi, wobvarkeyi ) IN ( (7,0),(9,0) )"},
         {{"short 140"}}},
        {"LoadForDocuments", [&](RecordingCursor &c) {
             // A document key brings its own variant, which gives the pair ( 50, 7 ) in place of a
             // 0.
             ZTObjArr documents;
             documents.Add(dokKeyObj(50, 7));
             return SimpleWobMgr(&c, nullptr).LoadForDocuments(documents, out);
         },
         {"SELECT " + wob + " FROM wob WHERE wobtyps = :1 AND ( wobobjkeyi, wobvarkeyi ) IN ( ( 50, 7 ) )"},
         {{"short 150"}}},
        {"LoadForJobs", [&](RecordingCursor &c) {
             // Jobs reach their workflow object through aufwobkeyi, so no type is asked for. The
             // one empty list of binds means one statement without binds, unlike the empty braces
             // of a case that sends nothing.
             ZTObjArr jobs;
             jobs.Add(aufKeyObj(3));
             jobs.Add(aufKeyObj(4));
             return SimpleWobMgr(&c, nullptr).LoadForJobs(jobs, out);
         },
         {"SELECT " + wob + " FROM wob, auf WHERE aufwobkeyi = wobkeyi AND aufkeyi IN (3,4)"}, {Strings{}}},
        {"LoadByWorkflowObject",
         [&](RecordingCursor &c) { return SimpleWfsMgr(&c, nullptr).LoadByWorkflowObject(wobKeyObj(11), out); },
         {"SELECT /*+ INDEX(wfs PK_WFS) */ " + ColumnList(wfsData(), nullptr) + " FROM wfs WHERE wfswobkeyi = :1"},
         {{"int 11"}}},
        {"LoadByWorkflowObject of key 0 runs nothing",
         [&](RecordingCursor &c) { return SimpleWfsMgr(&c, nullptr).LoadByWorkflowObject(wobKeyObj(0), out); }, {},
         {}},
        {"LoadStateDates", [&](RecordingCursor &c) {
             // The table sta is joined twice, S1 for the status of the entry and S2 for the
             // current status of the object. The comparison of stanums leaves out entries beyond
             // the current status: for an object at number 2, an entry at number 3 is not read.
             ZTObjArr objects;
             objects.Add(wobKeyObj(11));
             objects.Add(wobKeyObj(12));
             return SimpleWfsMgr(&c, nullptr).LoadStateDates(objects, earlier, current);
         },
         {"SELECT wfswobkeyi, wfsstakeys, wobstakeys, wfsetsd, wfsetid FROM wfs, wob, sta S1, sta S2 WHERE wfswobkeyi = "
          "wobkeyi AND wfsstakeys = S1.stakeys AND wobstakeys = S2.stakeys AND S1.staabpkeyi = wobabpkeyi AND "
          "S2.staabpkeyi = wobabpkeyi AND S1.stanums <= S2.stanums AND wobkeyi IN ( 11, 12 )"},
         {Strings{}}},
    };
    mgrtest::ExpectStatements(cases);
}

// 450 element keys make statements of 200, 200 and 50 pairs; 201 jobs make two statements.
TEST(WorkflowTest, ListsAreCutAtTwoHundred) {
    // No reply is scripted, so the statements give no rows and only their number and texts matter.
    RecordingCursor cursor;
    SimpleWobMgr mgr(&cursor, nullptr);
    ZTObjArr elements;
    for (int32_t i = 1; i <= 450; ++i)
        elements.Add(wobKeyObj(i)); // any key object: first column object, second variant (0 here)
    ZTObjArr out;
    ASSERT_EQ(mgr.LoadForObjectKeys(elements, 170, out), 0);
    ASSERT_EQ(cursor.statements.size(), 3u);
    const std::vector<size_t> pairs = {200, 200, 50};
    for (size_t s = 0; s < 3; ++s) {
        const std::string &sql = cursor.statements[s].sql;
        // Each pair opens one parenthesis, and two more belong to the column pair and to the list
        // after IN. A full statement therefore has 202 of them, and 202 - 2 gives 200.
        EXPECT_EQ(static_cast<size_t>(std::count(sql.begin(), sql.end(), '(')) - 2, pairs[s]);
    }
    // The three statements of the elements must go first, or the count for the jobs would start at
    // 3.
    cursor.statements.clear();
    ZTObjArr jobs;
    for (int32_t i = 1; i <= 201; ++i)
        jobs.Add(aufKeyObj(i));
    ASSERT_EQ(mgr.LoadForJobs(jobs, out), 0);
    ASSERT_EQ(cursor.statements.size(), 2u);
    // The closing parenthesis right after 201 shows that the second statement holds the one
    // left-over job and repeats none of the first 200.
    EXPECT_NE(cursor.statements[1].sql.find("aufkeyi IN (201)"), std::string::npos);
}

// Pairs of (object, variant) stand for documents and elements only: for another type nothing
// matches, and no statement with an empty list goes to the database.
TEST(WorkflowTest, ObjectKeyPairsAreForDocumentsAndElements) {
    ZTObjArr keys;
    // This key has a single column, so the variant of the pair becomes 0 and the text below reads
    // (7,0),(9,0).
    keys.Add(wobKeyObj(7));
    keys.Add(wobKeyObj(9));
    for (const int16_t type : {int16_t{150}, int16_t{170}, int16_t{140}, int16_t{0}}) {
        SCOPED_TRACE(type);
        // A new cursor for each type, so that statement 0 belongs to the type being tried.
        RecordingCursor cursor;
        ZTObjArr out;
        out.Add(wobKeyObj(1)); // emptied first whatever the type
        ASSERT_EQ(SimpleWobMgr(&cursor, nullptr).LoadForObjectKeys(keys, type, out), 0);
        EXPECT_EQ(out.GetCount(), 0);
        if (type == 150 || type == 170) {
            ASSERT_EQ(cursor.statements.size(), 1u);
            EXPECT_NE(cursor.statements[0].sql.find("( wobobjkeyi, wobvarkeyi ) IN ( (7,0),(9,0) )"), std::string::npos)
                << cursor.statements[0].sql;
            // The type is the only bind; the pairs are written into the text.
            EXPECT_EQ(cursor.statements[0].binds, Strings{"short " + std::to_string(type)});
        } else {
            // The call still answers 0: a type without such pairs is an empty result, not an
            // error.
            EXPECT_TRUE(cursor.statements.empty());
        }
    }
}

} // namespace workflow_test
