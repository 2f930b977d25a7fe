// Documents whose file is older than a change on their pages: the five stages on the stand-in
// database (each document reported by the first stage that finds it), and on the recording
// cursor the narrowing of the later stages to the documents not yet reported.
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/aezData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/sql/SimpleDokMgr.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace outdated_documents_test {

using mgrtest::RecordingCursor;
using mgrtest::Reply;
using Strings = std::vector<std::string>;

// "dok 1/7 -> pro 100/7" per reported pair.
Strings Pairs(const ZTObjArr &documents, const ZTObjArr &objects) {
    // The result ends with the shorter of the two lists, so surplus entries in either one do not
    // show up here; a caller that needs equal lengths has to compare the counts itself.
    Strings out;
    for (int32_t i = 0; i < documents.GetCount() && i < objects.GetCount(); ++i) {
        // Entry i of the first list belongs to entry i of the second. The casts are unchecked: the
        // first list has to hold document keys, while the second may mix key classes, because only
        // their common base ZTDataSet2 is used to describe them.
        const auto *document = static_cast<const dokKeyObj *>(documents.GetAt(i));
        const ZTDataSet2 *object = static_cast<const ZTDataSet2 *>(objects.GetAt(i));
        const ZTString key = object->DescribeKey();
        out.push_back("dok " + std::to_string(document->dokkeyi) + "/" + std::to_string(document->dokkavkeyi) + " -> " +
                      std::string(key.GetText(), size_t(key.GetLength())));
    }
    return out;
}

// Month numbers as the broken-down time counts them; only their order matters here.
ZTDatum Date(int32_t month) {
    // Day and time are the same in each call, so two dates compare exactly as their month
    // arguments do.
    ZTDatum date;
    date.SetFromTm(124, month, 1, 12, 0, 0);
    return date;
}

// The order kBefore < kFileDate < kAfter carries the tests: a row stamped kBefore must leave a
// document alone, a row stamped kAfter must get it reported. Changing one month means keeping that
// order.
const ZTDatum kBefore = Date(1);
const ZTDatum kFileDate = Date(5);
const ZTDatum kAfter = Date(6);

// Builds the linked rows that the stages join. Document, file and element share variant 7,
// document and element share catalog key 4, and an element belongs to a document through its page.
// An article hangs on its element through an aez row.
class OutdatedDocumentsTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // A document of variant 7 on the pages first..last with its file written before kAfter.
    void Document(int32_t key, int32_t first, int32_t last) {
        // The keys are derived so that the rows find each other: document 3 gets dokdvakeyi 13,
        // and its file has the key 23 and the same 13 in dvfdvakeyi. With document keys 1 to 6 the
        // two derived ranges, 11 to 16 and 21 to 26, do not overlap.
        dokData dok;
        dok.dokkeyi = key;
        dok.dokkavkeyi = 7;
        dok.dokkatkeyi = 4;
        dok.dokdvakeyi = 10 + key;
        dok.doksnei = first;
        dok.doksnli = last;
        Put(dok);
        dvfData file;
        file.dvfkeyi = 20 + key;
        file.dvfdvakeyi = 10 + key;
        file.dvfkavkeyi = 7;
        // This is the date that changes are measured against; the document row itself gets none
        // here.
        file.dvfdlad = kFileDate;
        Put(file);
    }
    void Element(int32_t key, int32_t page, const ZTDatum &changed) {
        // First and last page are equal, so the element sits on a single page and falls to the one
        // document whose range covers it: element 200 on page 3 belongs to document 2 with pages 3
        // to 4.
        proData pro;
        pro.prokeyi = key;
        pro.prokavkeyi = 7;
        pro.prokatkeyi = 4;
        pro.prosnei = page;
        pro.prosnli = page;
        pro.prodlad = changed;
        Put(pro);
    }
    void Article(int32_t element, int32_t article, const ZTDatum &changed) {
        // Two rows are needed: aez ties the article to the element, and art carries the change
        // date. The aez row gets no date, so only the article's own date can make the document
        // outdated.
        aezData aez;
        aez.aezprokeyi = element;
        aez.aezkavkeyi = 7;
        aez.aezartkeyi = article;
        Put(aez);
        artData art;
        art.artkeyi = article;
        art.artkavkeyi = 7;
        art.artdlad = changed;
        Put(art);
    }
};

// The page ranges are disjoint (1-2, 3-4, 5-6, 7-8, 9, 11), so a change reaches exactly one
// document. Within each block everything an earlier stage looks at is dated kBefore, which leaves
// the document to the stage under test.
TEST_F(OutdatedDocumentsTest, EachDocumentIsReportedByTheFirstStageThatFindsIt) {
    // 1: its element changed (and its article too, which the element stage hides).
    Document(1, 1, 2);
    Element(100, 1, kAfter);
    Article(100, 400, kAfter);
    // 2: a component of a variantless row changed.
    Document(2, 3, 4);
    Element(200, 3, kBefore);
    // komkavkeyi stays unset, and the expected key is therefore 300 with variant 0. The row must
    // still count for element 200 of variant 7.
    komData kom;
    kom.komkeyi = 300;
    kom.komprokeyi = 200;
    kom.komdlad = kAfter;
    Put(kom);
    // 3: an article changed; 4: a price; 5: an article field.
    Document(3, 5, 6);
    Element(201, 5, kBefore);
    Article(201, 401, kAfter);
    Document(4, 7, 8);
    Element(202, 7, kBefore);
    Article(202, 402, kBefore);
    // Element and article of document 4 are both old, so the price row is the one thing newer than
    // the file. Its key has three parts (402, 7, 3), and all of them must come back in the
    // reported object.
    prsData prs;
    prs.prsartkeyi = 402;
    prs.prskavkeyi = 7;
    prs.prsnums = 3;
    prs.prsdlad = kAfter;
    Put(prs);
    Document(5, 9, 9);
    Element(203, 9, kBefore);
    Article(203, 403, kBefore);
    aflData afl;
    afl.aflartkeyi = 403;
    afl.aflkavkeyi = 7;
    afl.aflftykeyi = 9;
    afl.afldlad = kAfter;
    Put(afl);
    // 6: everything on its pages is older than its file.
    Document(6, 11, 11);
    Element(204, 11, kBefore);

    // Documents are added in the order of the stages expected to find them, so the order of the
    // result also shows the order of the stages.
    ZTObjArr documents;
    for (int32_t key : {1, 2, 3, 4, 5, 6})
        documents.Add(dokKeyObj(key, 7));
    documents.Add(kavKeyObj(7)); // not a document key: ignored
    SimpleDokMgr mgr(cursor.get(), nullptr);
    ZTObjArr outdated, objects;
    ASSERT_EQ(mgr.FindOutdatedDocuments(documents, outdated, objects), 0) << m_log.All();
    // Document 1 appears once, with element 100 and not with article 400, and document 6 is
    // absent. The expected texts come from DescribeKey as well, so the test does not depend on how
    // a key is worded.
    EXPECT_EQ(Pairs(outdated, objects),
              (Strings{"dok 1/7 -> " + std::string(proKeyObj(100, 7).DescribeKey().GetText()),
                       "dok 2/7 -> " + std::string(komKeyObj(300, 0).DescribeKey().GetText()),
                       "dok 3/7 -> " + std::string(artKeyObj(401, 7).DescribeKey().GetText()),
                       "dok 4/7 -> " + std::string(prsKeyObj(402, 7, 3).DescribeKey().GetText()),
                       "dok 5/7 -> " + std::string(aflKeyObj(403, 7, 9).DescribeKey().GetText())}));
    // Needed beside the comparison above, because Pairs would not show a surplus entry in one of
    // the lists.
    EXPECT_EQ(outdated.GetCount(), objects.GetCount());
    // Price and article field are the fourth and fifth stage, hence the indexes 3 and 4. The class
    // id is checked because callers have to know the key class before they cast an entry.
    EXPECT_EQ(objects.GetAt(3)->GetClassId(), prsKeyObj::kClassId);
    EXPECT_EQ(objects.GetAt(4)->GetClassId(), aflKeyObj::kClassId);
}

TEST(OutdatedDocumentsRecordingTest, LaterStagesAskOnlyForDocumentsNotYetReported) {
    RecordingCursor recording;
    // The four values follow the select list of the first statement: document 1/7 and element
    // 100/7. Nothing is queued for the other four stages, and the call must still succeed.
    recording.Queue(Reply{{{int64_t{1}, int64_t{7}, int64_t{100}, int64_t{7}}}});
    SimpleDokMgr mgr(&recording, nullptr);
    ZTObjArr documents;
    documents.Add(dokKeyObj(1, 7));
    documents.Add(dokKeyObj(2, 7));
    ZTObjArr outdated, objects;
    ASSERT_EQ(mgr.FindOutdatedDocuments(documents, outdated, objects), 0);
    ASSERT_EQ(recording.statements.size(), 5u);
    // The first stage asks for both documents. After document 1 has been reported, the later
    // stages may name only 2/7.
    const std::string tail0 = "(dokkeyi, dokkavkeyi) IN ( ( 1, 7 ), ( 2, 7 ) )";
    const std::string tail1 = "(dokkeyi, dokkavkeyi) IN ( ( 2, 7 ) )";
    const std::string &first = recording.statements[0].sql;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The line after it compares the end of the statement, where the document list has to stand.
    EXPECT_EQ(first.rfind("SELECT dokkeyi, dokkavkeyi, prokeyi, prokavkeyi FROM dok, dvf, pro WHERE", 0), 0u);
    EXPECT_EQ(first.substr(first.size() - tail0.size()), tail0);
    // Entry i - 1 belongs to statement i: component, article, price, article field. Changing the
    // order of the stages means changing this list too.
    const Strings heads = {"komkeyi, komkavkeyi FROM dok, dvf, pro, kom",
                           "artkeyi, artkavkeyi FROM dok, dvf, pro, aez, art", "prsartkeyi, prskavkeyi, prsnums FROM",
                           "aflartkeyi, aflkavkeyi, aflftykeyi FROM"};
    for (size_t i = 1; i < 5; ++i) {
        const std::string &sql = recording.statements[i].sql;
        EXPECT_NE(sql.find(heads[i - 1]), std::string::npos) << sql;
        EXPECT_EQ(sql.substr(sql.size() - tail1.size()), tail1) << sql;
    }
    // The component stage has an extra variant condition in parentheses. The text is matched
    // exactly, including the missing blank before AND.
    EXPECT_NE(recording.statements[1].sql.find("komkavkeyi = prokavkeyi ) )AND komdlad"), std::string::npos);
    ASSERT_EQ(outdated.GetCount(), 1);
    EXPECT_EQ(static_cast<const proKeyObj *>(objects.GetAt(0))->prokeyi, 100);

    // Once every document is reported no further stage runs.
    recording.statements.clear();
    recording.Queue(Reply{{{int64_t{1}, int64_t{7}, int64_t{100}, int64_t{7}}}});
    ZTObjArr one;
    one.Add(dokKeyObj(1, 7));
    ASSERT_EQ(mgr.FindOutdatedDocuments(one, outdated, objects), 0);
    EXPECT_EQ(recording.statements.size(), 1u);
}

TEST(OutdatedDocumentsRecordingTest, AFailingStageLeavesBothListsEmpty) {
    RecordingCursor recording;
    // The first stage succeeds and finds document 1, so there is a result to throw away when the
    // second stage fails.
    recording.Queue(Reply{{{int64_t{1}, int64_t{7}, int64_t{100}, int64_t{7}}}});
    Reply failing{{{int64_t{2}, int64_t{7}, int64_t{300}, int64_t{0}}}};
    failing.failAtFetch = 0;
    failing.fetchError = ZTErr::DB_ORAERR;
    recording.Queue(failing);
    SimpleDokMgr mgr(&recording, nullptr);
    ZTObjArr documents;
    documents.Add(dokKeyObj(1, 7));
    documents.Add(dokKeyObj(2, 7));
    ZTObjArr outdated, objects;
    EXPECT_EQ(mgr.FindOutdatedDocuments(documents, outdated, objects), ZTErr::DB_ORAERR);
    EXPECT_EQ(outdated.GetCount(), 0);
    EXPECT_EQ(objects.GetCount(), 0);
    // The failure ends the search: the three remaining stages send nothing.
    EXPECT_EQ(recording.statements.size(), 2u);

    SimpleDokMgr offline(nullptr, nullptr);
    // The entry 9/9 is put in beforehand to show that the output list is emptied even when there
    // is no cursor to ask. That call returns 0, not an error.
    outdated.Add(dokKeyObj(9, 9));
    EXPECT_EQ(offline.FindOutdatedDocuments(documents, outdated, objects), 0);
    EXPECT_EQ(outdated.GetCount(), 0);
}

} // namespace outdated_documents_test
