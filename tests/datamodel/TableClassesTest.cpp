// Facts of single tables and records, taken one by one from their descriptions, and the
// behaviour of the typed members, key-value constructors and hash columns of chosen classes.
#include "datamodel/JobListRowData.h"
#include "datamodel/brzData.h"
#include "datamodel/dbvData.h"
#include "datamodel/dfzData.h"
#include "datamodel/gozData.h"
#include "datamodel/mctData.h"
#include "datamodel/pafData.h"
#include "datamodel/pfmData.h"
#include "datamodel/plfData.h"
#include "datamodel/pvgData.h"
#include "datamodel/rolData.h"
#include "datamodel/sctData.h"
#include "datamodel/sjzData.h"
#include "datamodel/synchronizeData.h"
#include "datamodel/thrData.h"
#include "datamodel/wdcData.h"
#include "datamodel/wfsData.h"
#include "datamodel/xcgData.h"
#include "tests/datamodel/GeneratedCatalog.h"
#include "tests/datamodel/RecordValues.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace table_classes_test {

using Record = std::unique_ptr<ZTDataSet2>;

// Exact, case-sensitive search by class name. The result points into the static catalog and must
// not be deleted; it is null for an unknown name, which the tests below check before using it.
const dmtest::GeneratedClass *FindClass(const char *name) {
    for (int32_t n = 0; n < dmtest::kGeneratedClassCount; ++n)
        if (std::strcmp(dmtest::kGeneratedClasses[n].name, name) == 0)
            return &dmtest::kGeneratedClasses[n];
    return nullptr;
}

// One expected description per row class. Where key is null, keyId and keyColumns are just filled
// with 0 and are not read.
struct ClassFacts {
    const char *row;
    int32_t rowId;
    const char *table;
    int32_t columns;
    // A table can have a hash column without having a key class: obz hashes on column 3 but makes
    // no key object.
    int32_t hashColumn; // -1: none
    const char *key;    // null: the table has no key class
    int32_t keyId;
    int32_t keyColumns;
};

// Ids, names, column counts and hash columns as the tables and records are described.
const ClassFacts kFacts[] = {
    {"rolData", 3294, "rol", 6, 0, "rolKeyObj", 3295, 1},
    {"brzData", 3053, "brz", 2, 1, "brzKeyObj", 3054, 2},
    {"obzData", 3218, "obz", 7, 3, nullptr, 0, 0},
    {"pgfData", 3239, "pgf", 12, 0, "pgfKeyObj", 3240, 1},
    {"fadData", 3113, "fad", 3, 1, "fadKeyObj", 3114, 2},
    {"dbvData", 3080, "dbv", 3, -1, nullptr, 0, 0},
    {"mniData", 3214, "mni", 9, 0, "mniKeyObj", 3215, 2},
    {"ptyData", 3269, "pty", 16, 0, "ptyKeyObj", 3270, 1},
    {"gozData", 3132, "goz", 4, 0, "gozKeyObj", 3131, 4},
    {"icfData", 3143, "icf", 6, 0, "icfKeyObj", 3144, 1},
    {"llzData", 3198, "llz", 2, 0, nullptr, 0, 0},
    {"dpcData", 3091, "dpc", 8, 0, nullptr, 0, 0},
    {"sctData", 3310, "sct", 5, 0, "sctKeyObj", 3311, 2},
    {"wfsData", 3084, "wfs", 6, 0, "wfsKeyObj", 3085, 2},
    {"sdsData", 3312, "sds", 10, 0, "sdsKeyObj", 3313, 1},
    {"aufData", 3030, "auf", 25, 0, "aufKeyObj", 3031, 1},
    {"afnData", 3017, "afn", 6, 0, nullptr, 0, 0},
    {"aatData", 3001, "aat", 5, 0, nullptr, 0, 0},
    {"JobUserCriteriumData", 4023, "JobUserCriterium", 14, -1, nullptr, 0, 0},
    {"JobPreloadData", 4022, "JobPreload", 3, -1, nullptr, 0, 0},
    {"JobListRowData", 4021, "JobListRow", 50, 0, "JobListRowKeyObj", 4020, 1},
    {"KeyNameData", 4002, "KeyName", 2, 0, "KeyNameKeyObj", 4001, 1},
    {"stringData", 4010, "string", 1, -1, nullptr, 0, 0},
    {"stringstringData", 4030, "stringstring", 2, -1, nullptr, 0, 0},
    {"searchItem2Data", 4013, "searchItem2", 6, -1, nullptr, 0, 0},
    {"synchronizeData", 4018, "synchronize", 29, -1, nullptr, 0, 0},
    {"ProSearchInfoData", 4032, "ProSearchInfo", 7, 0, "ProSearchInfoKeyObj", 4031, 2},
    {"SpellcheckImprovementsData", 4035, "SpellcheckImprovements", 12, -1, nullptr, 0, 0},
    {"plfData", 3245, "plf", 18, 0, "plfKeyObj", 3246, 4},
    {"pvgData", 3271, "pvg", 7, 0, "pvgKeyObj", 3272, 3},
    {"grdData", 3133, "grd", 16, 0, "grdKeyObj", 3134, 1},
    {"rkrData", 3292, "rkr", 4, 1, "rkrKeyObj", 3293, 2},
    {"rozData", 3296, "roz", 6, 0, "rozKeyObj", 3297, 5},
    {"srfData", 3323, "srf", 16, 0, "srfKeyObj", 3324, 1},
    {"fntData", 3121, "fnt", 8, 0, "fntKeyObj", 3122, 1},
    {"szfData", 3337, "szf", 4, 0, "szfKeyObj", 3338, 2},
    {"pfmData", 3235, "pfm", 4, 1, "pfmKeyObj", 3236, 3},
    {"btyData", 3531, "bty", 17, 0, "btyKeyObj", 3532, 1},
    {"bfmData", 3521, "bfm", 2, 0, nullptr, 0, 0},
    {"vfsloginData", 3513, "vfslogin", 3, -1, nullptr, 0, 0},
    {"pafData", 3913, "paf", 6, 0, "pafKeyObj", 3914, 1},
    {"vdzData", 3915, "vdz", 5, 0, "vdzKeyObj", 3916, 1},
    {"evlData", 3109, "evl", 15, -1, nullptr, 0, 0},
    {"chlData", 3061, "chl", 3, -1, nullptr, 0, 0},
    {"iorData", 3151, "ior", 35, 0, "iorKeyObj", 3152, 1},
    {"reqData", 3281, "req", 3, 0, "reqKeyObj", 3282, 2},
    {"untData", 3373, "unt", 39, 0, "untKeyObj", 3374, 1},
    {"unkData", 3371, "unk", 5, 1, "unkKeyObj", 3372, 2},
    {"ucnData", 3365, "ucn", 4, 0, "ucnKeyObj", 3366, 3},
    {"mvlData", 3659, "mvl", 21, 0, "mvlKeyObj", 3660, 1},
    {"pjoData", 3661, "pjo", 24, 0, "pjoKeyObj", 3662, 1},
    {"pnzData", 3663, "pnz", 3, 1, "pnzKeyObj", 3664, 2},
    {"favData", 3601, "fav", 4, 0, "favKeyObj", 3602, 4},
    {"micData", 3647, "mic", 16, 0, "micKeyObj", 3648, 1},
    {"mftData", 3645, "mft", 2, 0, "mftKeyObj", 3646, 2},
    {"wdcData", 3665, "wdc", 4, 0, "wdcKeyObj", 3666, 1},
    {"wdsData", 3667, "wds", 9, 0, "wdsKeyObj", 3668, 1},
    {"wisData", 3671, "wis", 13, 0, "wisKeyObj", 3672, 3},
    {"wjcData", 3673, "wjc", 6, 1, "wjcKeyObj", 3674, 2},
    {"wjvData", 3677, "wjv", 3, 1, "wjvKeyObj", 3678, 3},
};

// Goes through the facts row by row and makes a fresh object for each. The fatal checks end the
// whole test at the first class that is missing from the catalog, while the others let the loop go
// on.
TEST(TableClasses, IdsNamesColumnsAndHashColumnsAreThoseDescribed) {
    for (const ClassFacts &f : kFacts) {
        SCOPED_TRACE(f.row);
        const dmtest::GeneratedClass *rowClass = FindClass(f.row);
        ASSERT_NE(rowClass, nullptr);
        Record row(rowClass->make());
        EXPECT_EQ(row->GetClassId(), f.rowId);
        EXPECT_STREQ(row->TableName(), f.table);
        EXPECT_EQ(row->ColumnCount(), f.columns);
        EXPECT_EQ(row->HashColumn(), f.hashColumn);
        // The caller owns the key object, hence the smart pointer. Null is the regular answer of a
        // class without a key.
        Record key(row->NewKeyObj());
        if (!f.key) {
            EXPECT_FALSE(key);
            continue;
        }
        ASSERT_TRUE(key);
        // The key class is reached in two ways, from the row and through the catalog, and both
        // have to give the same id.
        const dmtest::GeneratedClass *keyClass = FindClass(f.key);
        ASSERT_NE(keyClass, nullptr);
        EXPECT_EQ(key->GetClassId(), f.keyId);
        EXPECT_EQ(Record(keyClass->make())->GetClassId(), f.keyId);
        EXPECT_EQ(key->ColumnCount(), f.keyColumns);
        // Row and key use the same column index for hashing, so the hash column has to sit at the
        // same place in both. For brz that is index 1, the second of the two key columns.
        EXPECT_EQ(key->HashColumn(), f.hashColumn);
    }
}

// Tests both sides of the limit: mvlData has 21 columns, so index 20 has an address and index 21
// gives null. ReadColumns depends on this null to recognise ids that the record does not have.
TEST(TableClasses, ColumnAddressEndsAtTheColumnCount) {
    const struct {
        const char *name;
        int32_t firstOutside;
    } cases[] = {
        {"mvlData", 21},  {"mvlKeyObj", 1}, {"pjoData", 24},  {"micData", 16},
        {"micKeyObj", 1}, {"wisData", 13},  {"wisKeyObj", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const dmtest::GeneratedClass *found = FindClass(c.name);
        ASSERT_NE(found, nullptr);
        Record r(found->make());
        EXPECT_NE(r->ColumnAddress(c.firstOutside - 1), nullptr);
        EXPECT_EQ(r->ColumnAddress(c.firstOutside), nullptr);
    }
}

TEST(TableClasses, TypedMembersAreTheColumns) {
    rolData row;
    EXPECT_EQ(row.rolkeyi, 0);
    EXPECT_EQ(row.rolbezc.GetLength(), 0);
    row.rolkeyi = 42;
    row.rolbezc = u"Editors";
    row.rolrc3i = 0x4000;
    // The generic address is that of the member itself, so a value written through the column
    // interface shows up in the typed member and the other way round.
    EXPECT_EQ(row.ColumnAddress(0), &row.rolkeyi);
    EXPECT_EQ(row.ColumnAddress(4), &row.rolrc3i);
    EXPECT_EQ(row.GetText(0), ZTString("42"));
    // The downcast is valid only because a rol row makes a rolKeyObj; the class id is checked
    // right after.
    std::unique_ptr<rolKeyObj> key(static_cast<rolKeyObj *>(row.NewKeyObj()));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->rolkeyi, 42);
    EXPECT_EQ(key->GetClassId(), rolKeyObj::kClassId);
    // A row orders before its key object by class id (3294 against 3295).
    EXPECT_LT(row.Compare(*key), 0);
    // The cast selects the comparison that takes a general ZTObject. A key built from the bare
    // value 42 must equal the one taken from the row.
    EXPECT_TRUE(key->IsEqual(static_cast<const ZTObject &>(rolKeyObj(42))));

    // The key of goz is one below its row: the row orders after its key object.
    gozData goz;
    std::unique_ptr<ZTDataSet2> gozKey(goz.NewKeyObj());
    EXPECT_GT(goz.Compare(*gozKey), 0);
}

TEST(TableClasses, AssignmentCopiesEveryColumnAndSelfAssignmentChangesNothing) {
    xcgData a;
    a.xcgkeyi = 7;
    a.xcgbezc = u"Settings";
    // The trailing zero byte belongs to the content, so the size has to come back as 5.
    const uint8_t xml[] = {'<', 'a', '/', '>', 0};
    ASSERT_EQ(a.xcgxmlb.SetData(xml, sizeof xml), 0);
    xcgData b;
    // Assignment returns a result code and not a reference, so it can be checked directly but not
    // chained in the usual way.
    EXPECT_EQ(b = a, 0);
    EXPECT_EQ(b.xcgkeyi, 7);
    EXPECT_EQ(b.xcgxmlb.GetSize(), sizeof xml);
    EXPECT_EQ(b.xcgxmlb.GetData(), a.xcgxmlb.GetData()) << "the blob is shared, not copied";
    EXPECT_EQ(a = a, 0);
    // Has to come before the clearing below, which makes the two rows differ.
    EXPECT_TRUE(a.IsEqual(static_cast<const ZTObject &>(b)));
    // Clearing empties the XML blob and the texts and sets the key to 0.
    a.Clear();
    EXPECT_EQ(a.xcgkeyi, 0);
    EXPECT_EQ(a.xcgxmlb.GetSize(), 0u);
    EXPECT_EQ(a.xcgbezc.GetLength(), 0);
    // The two rows shared one buffer until now. Clearing a must only let go of its share, leaving
    // all 5 bytes to b.
    EXPECT_EQ(b.xcgxmlb.GetSize(), sizeof xml);
}

TEST(TableClasses, ClearedValuesOfRealsDatesAndFixedPointColumns) {
    pafData paf;
    paf.pafwidf = 2.5;
    paf.Clear();
    // The 2.5 set before gives Clear something to reset; a fresh row would pass without it.
    EXPECT_EQ(paf.pafwidf, 0.0);
    dfzData dfz;
    // An unset date is a null date of its own kind, tested by its own query and not by comparing
    // with a number.
    EXPECT_TRUE(dfz.dfzdrdd.IsNullDateTime());
    EXPECT_EQ(dfz.dfzstas, 0);
    // The not-set value of the fixed-point columns is not a default: a cleared row holds 0.
    plfData plf;
    EXPECT_EQ(plf.plfsgri, 0);
    EXPECT_EQ(plf.plfatrs, 0);
}

// The hash is the column value widened to 32 bits: -2 must stay -2 and not become 65534.
TEST(TableClasses, SixteenBitHashColumnsWidenWithTheirSign) {
    sjzData sjz;
    sjz.sjzstakeys = -2;
    EXPECT_EQ(sjz.HashValue(), -2);
    plfData plf;
    plf.plfmtys = -1;
    // This equals the value that classes without a hash column return, so -1 alone does not tell
    // whether a class has one. HashColumn does.
    EXPECT_EQ(plf.HashValue(), -1);
    pfmData pfm;
    pfm.pfmposs = -5;
    EXPECT_EQ(pfm.HashValue(), -5);
    EXPECT_EQ(pfm.HashColumn(), 1);
}

// Only one column feeds the hash, so keys that differ just in another column share a hash value.
// Code that looks up by hash still has to compare the whole key.
TEST(TableClasses, TextKeysOutsideTheHashColumnDoNotChangeTheHash) {
    pvgData pvg;
    pvg.pvgvgbkeyi = 11;
    pvg.pvgfldc = u"price";
    int32_t before = pvg.HashValue();
    pvg.pvgfldc = u"name";
    EXPECT_EQ(pvg.HashValue(), before);
    // An integer hash column is used as it is, without mixing: 11 hashes to 11.
    EXPECT_EQ(before, 11);

    mctData mct;
    mct.mctvgbkeyi = 3;
    mct.mctchrc = u"a";
    before = mct.HashValue();
    mct.mctchrc = u"b";
    EXPECT_EQ(mct.HashValue(), before);

    pfmData pfm;
    pfm.pfmposs = 4;
    pfm.pfmfntc = u"Serif";
    before = pfm.HashValue();
    pfm.pfmfntc = u"Sans";
    EXPECT_EQ(pfm.HashValue(), before);
}

TEST(TableClasses, ComputedHashOfTextKeysAndOfRecordsWithoutKey) {
    wdcData wdc;
    wdc.wdcbezc = u"north";
    EXPECT_EQ(wdc.HashColumn(), 0);
    // A text column is hashed by its content through ZTWStringHash, since the text itself cannot
    // serve as the number.
    EXPECT_EQ(wdc.HashValue(), ZTWStringHash(wdc.wdcbezc));
    wdcData other;
    other.wdcbezc = u"north";
    other.wdcpivs = 3;
    // Equal texts in separate objects give equal hashes, and the differing wdcpivs has no
    // influence.
    EXPECT_EQ(other.HashValue(), wdc.HashValue());
    std::unique_ptr<ZTDataSet2> key(wdc.NewKeyObj());
    // Row and key object must agree here, or a key could not find its row in a hashed container.
    EXPECT_EQ(key->HashValue(), wdc.HashValue());

    dbvData dbv;
    dbv.dbvmavi = 5;
    EXPECT_EQ(dbv.HashColumn(), -1);
    // The 5 stored above changes nothing: without a hash column the result is fixed at -1.
    EXPECT_EQ(dbv.HashValue(), -1);
    synchronizeData sync;
    EXPECT_EQ(sync.HashValue(), -1);
}

TEST(TableClasses, KeyValueConstructorsSetTheKeyAndShareTexts) {
    // The arguments follow the order of the key columns.
    wfsKeyObj wfs(17, int16_t(-3));
    EXPECT_EQ(wfs.wfswobkeyi, 17);
    EXPECT_EQ(wfs.wfsstakeys, -3);
    ZTWString field(u"prefix");
    pvgKeyObj pvg(1, 2, field);
    // Compares the two pointers and not the characters, which is what proves the sharing.
    EXPECT_EQ(pvg.pvgfldc.GetText(), field.GetText()) << "the text shares its buffer";
    brzKeyObj brz(ZTWString(u"anna"), 9);
    brzData row;
    row.brzbnunamc = u"anna";
    row.brzrolkeyi = 9;
    std::unique_ptr<ZTDataSet2> made(row.NewKeyObj());
    // The two texts were built separately, so the keys can only be equal by content.
    EXPECT_TRUE(made->IsEqual(static_cast<const ZTObject &>(brz)));
}

TEST(TableClasses, KeyObjectKeepsItsTextWhenTheRowChanges) {
    sctData row;
    row.sctsakkeyi = 1;
    row.sctclac = u"A1";
    std::unique_ptr<sctKeyObj> key(static_cast<sctKeyObj *>(row.NewKeyObj()));
    // The row's new text must not reach the key made earlier, so a key stays usable after its row
    // has been edited.
    row.sctclac = u"B2";
    EXPECT_TRUE(ZTWStringEqual(key->sctclac, ZTWString(u"A1")));
    key->Clear();
    EXPECT_EQ(key->sctclac.GetLength(), 0);
    EXPECT_EQ(key->sctsakkeyi, 0);
}

TEST(TableClasses, ColumnOrderThatProtocolsAndStoredFormatsRelyOn) {
    JobListRowData job;
    EXPECT_EQ(job.ColumnName(0), ZTString("jobKey"));
    EXPECT_EQ(job.ColumnName(1), ZTString("jobTitle"));
    // The last of 50 columns. Checking both ends notices a column inserted or dropped in between,
    // as that would shift this index.
    EXPECT_EQ(job.ColumnName(49), ZTString("advertisingCircleInfo"));
    synchronizeData sync;
    EXPECT_EQ(sync.ColumnName(0), ZTString("addMissingElements"));
    EXPECT_EQ(sync.ColumnName(28), ZTString("pickupAllComponents"));
    // Flags as described, not as the names suggest.
    thrData thr;
    // Column 1 carries three flag bits at once, 14 = 8 + 4 + 2, and column 3 carries none.
    EXPECT_EQ(thr.ColumnFlags(1), 14);
    EXPECT_EQ(thr.ColumnFlags(3), 0);
}

} // namespace table_classes_test
