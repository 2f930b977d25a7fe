// The documents service's answer carries every row class of a document change set: overlay
// links, media links and element values (rows and keys) read back whole with the documents'
// factory, where the bare class registry refuses them.
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/VeskNGDataSet2Factory.h"
#include "datamodel/lovData.h"
#include "datamodel/mlkData.h"
#include "datamodel/pflData.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "managers/domain/common/RowSetAttachment.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace row_set_attachment_test {

// One change set to send: the name labels a failure, and the function puts the rows in, so a
// further row class needs only another entry in the table.
struct Case {
    const char *name;
    // Returns void because the ASSERT macros in the lambdas leave the function with a plain
    // return.
    std::function<void(ZTDataSet2ArrStruct &)> fill;
};

TEST(RowSetAttachment, ChangeSetRowsReadBackWithTheDocumentsFactory) {
    const Case cases[] = {
        {"overlay link", [](ZTDataSet2ArrStruct &s) {
             lovData row;
             row.lovkeyi = 11700701;
             row.lovprokeyi = 11700500;
             ASSERT_EQ(s.list1.Add(row), 0);
             // The key carries 11700702, not the row's 11700701, so the two entries of the set
             // stay distinguishable after reading.
             ASSERT_EQ(s.list3.Add(lovKeyObj(11700702)), 0);
         }},
        {"media link", [](ZTDataSet2ArrStruct &s) {
             mlkData row;
             row.mlkprokeyi = 11700500;
             row.mlkbldkeyi = 11700801;
             ASSERT_EQ(s.list2.Add(row), 0);
             ASSERT_EQ(s.list3.Add(mlkKeyObj(11700500, 9700001, 11700802, 1)), 0);
         }},
        {"element value", [](ZTDataSet2ArrStruct &s) {
             pflData row;
             row.pflobjkeyi = 11700501;
             row.pfltyps = 170;
             row.pflptykeyi = 11700050;
             row.pflfldc = ZTWString(u"ripe");
             ASSERT_EQ(s.list2.Add(row), 0);
             ASSERT_EQ(s.list3.Add(pflKeyObj(11700501, 170, 9700001, 0, 11700051)), 0);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VeskNGDataSet2Factory documents;
        // Extends this one factory object; the bare one below is built without the call, and that
        // is the only difference between the two reads.
        rowsetattachment::AddDocumentRowClasses(documents);
        ZTDataSet2ArrStruct sent(&documents);
        c.fill(sent);
        ZTBinary blob;
        ASSERT_EQ(WriteObjectToBlob(sent, blob), 0);

        VeskNGDataSet2Factory bare;
        ZTDataSet2ArrStruct refused(&bare);
        // An EXPECT, so that the read with the registered classes still runs if this one fails.
        EXPECT_EQ(ReadObjectFromBlob(blob, refused), ZTErr::WEBSERVICE_DATA_ERR);

        ZTDataSet2ArrStruct read(&documents);
        // Reads the same blob a second time, so the refused read must have left it usable.
        ASSERT_EQ(ReadObjectFromBlob(blob, read), 0);
        // A return of 0 alone would not show a lost row or field, hence the comparison with the
        // set sent.
        EXPECT_TRUE(read.IsEqual(sent));
    }
}

} // namespace row_set_attachment_test
