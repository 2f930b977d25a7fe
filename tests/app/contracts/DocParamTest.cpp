// The document job record: its defaults, what a reset keeps, copies that share nothing with their
// source, and a list that leaves its records to their owner.
#include "app/contracts/DocParam.h"
#include "app/contracts/DocParamArr.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace doc_param_test {

using testsupport::Narrow;
using testsupport::W;

// The two flags that start at 1 are checked apart from the fields that start at 0. The object is
// const, so the values can only come from its construction.
TEST(DocParamTest, ANewRecordOpensForEditingAndLoadsTheDocumentAndHoldsNothingElse) {
    const DocParam param;
    EXPECT_EQ(param._nLockVariant, 1);
    EXPECT_EQ(param._nLoadDocument, 1);
    // A new integer field with a zero default has to be added here by hand. _nVersion is not in
    // the list; the reset test below covers how it behaves.
    const int32_t others[] = {param._nAction,        param._nKtyKey,
                              param._nKatKey,        param._nStrKey,
                              param._nDokKey,        param._nKavKey,
                              param._nContentKavKey, param._nAquKavKey,
                              param._nDvaKey,        param._nDvfKey,
                              param._nVgbKey,        param._nAbpKey,
                              param._nWorkflowState, param._nPavKey,
                              param._nCltKey,        param._nFirstPage,
                              param._nLastPage,      param._nUseVersion,
                              param._nNewDocument,   param._nSilentOpen,
                              param._nKeepLock,      param._nNoVersionQuestion,
                              param._nFileKind,      param._nOpenFileKind,
                              param._nSaiKey,        param._nSinglePages,
                              param._nPosNrContext,  param._nJobType};
    for (int32_t value : others)
        EXPECT_EQ(value, 0);
    EXPECT_TRUE(param._aName.IsEmpty());
    EXPECT_EQ(param._aPath.GetPartCount(), 0);
    EXPECT_EQ(param._aPath.GetPathType(), ZTWPath::PLATFORM_PATH_TYPE);
    EXPECT_EQ(param._aDokKeys.GetCount(), 0);
    EXPECT_EQ(param._aFieldValues.GetCount(), 0);
}

// Each field is first moved away from its default, so a reset that skipped it would show.
TEST(DocParamTest, AResetClearsEverythingButTheFileVersion) {
    DocParam param;
    param._nDvfKey = 600;
    // These two go to 0 because their default is 1: a reset that merely zeroed the record would
    // fail below.
    param._nLockVariant = 0;
    param._nLoadDocument = 0;
    param._nUseVersion = 1;
    param._nVersion = 7;
    param._aName = W("Spring");
    // Asserted, because a path or list that failed to fill would be empty anyway and the checks
    // after the reset would prove nothing.
    ASSERT_EQ(param._aPath.SetPath(W("C:\\jobs\\out.pdf"), ZTWPath::PLATFORM_PATH_TYPE), 0);
    ASSERT_EQ(param._aDokKeys.Add(1000), 0);
    ASSERT_EQ(param._aFieldValues.Add(W("field")), 0);
    param.Reset();
    EXPECT_EQ(param._nDvfKey, 0);
    EXPECT_EQ(param._nLockVariant, 1);
    EXPECT_EQ(param._nLoadDocument, 1);
    EXPECT_EQ(param._nUseVersion, 0);
    // The one value that survives: 7 stays, while _nUseVersion beside it returns to 0.
    EXPECT_EQ(param._nVersion, 7);
    EXPECT_TRUE(param._aName.IsEmpty());
    EXPECT_EQ(param._aPath.GetPartCount(), 0);
    EXPECT_EQ(param._aDokKeys.GetCount(), 0);
    EXPECT_EQ(param._aFieldValues.GetCount(), 0);
}

// Covers the copy constructor and Assign with the same expectations, then changes one copy to see
// whether the source moves with it.
TEST(DocParamTest, ACopyTakesEveryFieldAndSharesNothingWithItsSource) {
    DocParam source;
    source._nDvaKey = 60;
    source._nKavKey = 101;
    source._nDvfKey = 600;
    source._nPavKey = 7;
    // Differs from the default of 1, so a copy that left this field at its initial value is
    // noticed.
    source._nLockVariant = 0;
    source._nJobType = 21;
    source._nVersion = 3;
    source._aName = W("Spring");
    ASSERT_EQ(source._aPath.SetPath(W("C:\\jobs\\out.pdf"), ZTWPath::PLATFORM_PATH_TYPE), 0);
    ASSERT_EQ(source._aDokKeys.Add(1000), 0);
    ASSERT_EQ(source._aFieldValues.Add(W("field")), 0);
    DocParam copy(source);
    DocParam assigned;
    assigned.Assign(source);
    for (DocParam *p : {&copy, &assigned}) {
        EXPECT_EQ(p->_nDvaKey, 60);
        EXPECT_EQ(p->_nKavKey, 101);
        EXPECT_EQ(p->_nDvfKey, 600);
        EXPECT_EQ(p->_nPavKey, 7);
        EXPECT_EQ(p->_nLockVariant, 0);
        EXPECT_EQ(p->_nJobType, 21);
        EXPECT_EQ(p->_nVersion, 3);
        EXPECT_EQ(Narrow(p->_aName), "Spring");
        EXPECT_TRUE(p->_aPath.IsEqual(source._aPath));
        // Asserted before the element is read, so a list that was not copied stops the test
        // instead of being read out of range.
        ASSERT_EQ(p->_aDokKeys.GetCount(), 1);
        EXPECT_EQ(p->_aDokKeys.GetAt(0), 1000);
        ASSERT_EQ(p->_aFieldValues.GetCount(), 1);
    }
    // Changes one path, one list and one string in the copy. If any of them shared storage with
    // the source, "out.pdf", 1000 or "Spring" would no longer be found there.
    copy._aPath.SetPartText(W("other.pdf"), INT_MAX, 1);
    copy._aDokKeys.SetAt(0, 2000);
    copy._aName = W("Autumn");
    EXPECT_EQ(Narrow(source._aPath.GetName()), "out.pdf");
    EXPECT_EQ(source._aDokKeys.GetAt(0), 1000);
    EXPECT_EQ(Narrow(source._aName), "Spring");
}

// The list is given a raw pointer while the unique_ptr keeps ownership, so a list that deleted its
// records would cause a second delete at the end of the test.
TEST(DocParamTest, DiscardingTheListLeavesItsRecordsToTheirOwner) {
    auto record = std::make_unique<DocParam>();
    record->_nDvfKey = 600;
    {
        // The inner block ends the list's life before the record's, which is what lets the last
        // check read the record afterwards.
        DocParamArr list;
        ASSERT_EQ(list.Add(record.get()), 0);
        ASSERT_EQ(list.GetCount(), 1);
        EXPECT_EQ(list.At(0)->_nDvfKey, 600);
    }
    // Still there to be read (the sanitizer would report a record the list had deleted).
    EXPECT_EQ(record->_nDvfKey, 600);
}

} // namespace doc_param_test
