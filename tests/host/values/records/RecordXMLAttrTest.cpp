/*
 * Takes slug and mark records through their XML attribute form and back. A record is written to
 * its stored bytes, a converter turns these into the attributes of one element, and reading that
 * element must give stored bytes again, which are compared as hex. SlugElement and ReadSlug do
 * this for the slugs, MarkElement and ReadMark for the marks, each with a fresh converter. The
 * remaining tests fix the edges: which kinds a family handles, what missing or malformed
 * attributes turn into, and when a converter fails or quietly does nothing.
 */
#include "RecordTestSupport.h"

#include "base/core/object/ZTErrors.h"
#include "host/values/records/BriefingSlug.h"
#include "host/values/records/CorrectionMark.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/ImageKeySlug.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KorSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/LvaSlug.h"
#include "host/values/records/OfflineSlug.h"
#include "host/values/records/PlhFormatSlug.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/RafSlug.h"
#include "host/values/records/RfpSlug.h"
#include "host/values/records/RkpSlug.h"
#include "host/values/records/TableMark.h"
#include "host/values/records/TableSlug.h"
#include "host/values/records/TempDocSlug.h"
#include "host/values/records/VeskMarksXMLAttrReader.h"
#include "host/values/records/VeskMarksXMLAttrWriter.h"
#include "host/values/records/VeskSlugsXMLAttrReader.h"
#include "host/values/records/VeskSlugsXMLAttrWriter.h"
#include "host/values/records/VgbSlug.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxMarkType.h"
#include "ix/storage/IxNameSlug.h"
#include "ix/storage/IxOverflowSlug.h"
#include "ix/storage/IxStorageType.h"
#include "managers/sql/VeskNGErrors.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace record_xml_attr_test {

using namespace recordtest;

// The record's stored bytes, as the format hands them to the writer.
ZTBuffer Stored(IxStorageData &record) {
    // Write has to come first, because the buffer returned below is what it fills.
    EXPECT_EQ(record.Write(), 0);
    return record.GetBuffer();
}

std::string SlugElement(IxStorageData &record, int32_t *rc = nullptr) {
    VeskSlugsXMLAttrWriter writer;
    // The stored bytes are a temporary that WriteElement reads through a pointer. It lives until
    // the call is over, which is long enough because the result is a string of its own.
    return WriteElement(writer, record.GetType(), Stored(record), rc);
}

// The kind comes from the argument and not from the element, so a document may leave out its type
// attribute, as several below do.
int32_t ReadSlug(int32_t type, const std::string &xml, ZTBuffer &stored) {
    VeskSlugsXMLAttrReader reader;
    return ReadElement(reader, type, xml, stored);
}

TEST(RecordXMLAttr, TheFamiliesHandleTheirKindsOnly) {
    // The two families number their kinds separately: 2, 3 and 4 appear in both and mean different
    // records.
    const std::set<int32_t> slugs = {1, 2, 3, 4, 20, 21, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 34, 35, 36};
    const std::set<int32_t> marks = {2, 3, 4};
    VeskSlugsXMLAttrWriter slugWriter;
    VeskSlugsXMLAttrReader slugReader;
    VeskMarksXMLAttrWriter markWriter;
    VeskMarksXMLAttrReader markReader;
    // The range goes past both ends and over the gaps, such as 0, 5 to 19, 23 and 33. Reader and
    // writer must agree on each number, and a kind that is not handled has an empty name.
    for (int32_t type = -2; type <= 50; ++type) {
        EXPECT_EQ(slugWriter.IsHandled(type), slugs.count(type) == 1) << type;
        EXPECT_EQ(slugReader.IsHandled(type), slugs.count(type) == 1) << type;
        EXPECT_EQ(markWriter.IsHandled(type), marks.count(type) == 1) << type;
        EXPECT_EQ(markReader.IsHandled(type), marks.count(type) == 1) << type;
        EXPECT_EQ(slugWriter.GetName(type).GetLength() > 0, slugs.count(type) == 1) << type;
        EXPECT_EQ(markReader.GetName(type).GetLength() > 0, marks.count(type) == 1) << type;
    }
}

TEST(RecordXMLAttr, KindsAreNamedAsTheFormatsNameThem) {
    const std::vector<std::pair<int32_t, const char *>> slugNames = {
        {1, "bldslug"},        {2, "nameslug"},   {3, "overflowslug"}, {4, "boxnameslug"},   {20, "dokslug"},
        {21, "komslug"},       {22, "vgbslug"},   {24, "kypslug"},     {25, "lvaslug"},      {26, "korslug"},
        {27, "laoinstslug"},   {28, "rkpslug"},   {29, "rafslug"},     {30, "imagekeyslug"}, {31, "rafinstslug"},
        {32, "plhformatslug"}, {34, "tableslug"}, {35, "tempdocslug"}, {36, "briefingslug"}};
    VeskSlugsXMLAttrReader slugs;
    for (const auto &[type, name] : slugNames)
        EXPECT_EQ(S(slugs.GetName(type)), name) << type;
    VeskMarksXMLAttrWriter marks;
    EXPECT_EQ(S(marks.GetName(2)), "plhmark");
    EXPECT_EQ(S(marks.GetName(3)), "kormark");
    EXPECT_EQ(S(marks.GetName(4)), "tablemark");
    // Kind 1 is a slug but no mark, so the marks have no name for it.
    EXPECT_EQ(S(marks.GetName(1)), "");
}

TEST(RecordXMLAttr, AttributesFollowTheFormatsTypeInMemberOrder) {
    struct Case {
        const char *name;
        std::unique_ptr<IxStorageData> record;
        const char *xml;
    };
    // The attributes follow the order of the members. For the table, the 9 and the text given to
    // the constructor do not show up in the element, and the overflow marker has no members, so
    // its element carries the type alone. The size always has three exponent digits, whatever the
    // C library prints.
    Case cases[] = {
        {"component", std::make_unique<KomSlug>(7, 8, 9, 10, 2, 3),
         "<e type=\"21\" komkey=\"7\" prokey=\"8\" kavkey=\"9\" kypkey=\"10\" komtype=\"2\" version=\"3\"/>"},
        {"table, selection key -1", std::make_unique<TableSlug>(0, -1, 5, 6, 1, 9, W("left out")),
         "<e type=\"34\" selfld=\"0\" selkey=\"-1\" tbmkeyi=\"5\" tbfkeyi=\"6\" wrapjoin=\"1\"/>"},
        {"correction, without its version", std::make_unique<KorSlug>(1, 2, 3, 4),
         "<e type=\"26\" kortype=\"1\" korkey=\"2\" objkey=\"3\" objtype=\"4\"/>"},
        {"briefing, the size in %e", std::make_unique<BriefingSlug>(1, W("F"), 12.0, W("B"), 2, 0, W("Red")),
         "<e type=\"36\" version=\"1\" font=\"F\" size=\"1.200000e+001\" face=\"B\" align=\"2\" transparent=\"0\""
         " color=\"Red\"/>"},
        {"element layout instance", std::make_unique<InstSlug>(IxStorageType::RafInstSlug, 5),
         "<e type=\"31\" key=\"5\"/>"},
        {"overflow marker", std::make_unique<IxOverflowSlug>(1), "<e type=\"3\"/>"},
    };
    for (Case &c : cases) {
        // Starts at -1, so the 0 expected below shows that the converter really returned success.
        int32_t rc = -1;
        EXPECT_EQ(SlugElement(*c.record, &rc), c.xml) << c.name;
        EXPECT_EQ(rc, 0) << c.name;
    }
}

TEST(RecordXMLAttr, EveryHandledSlugTravelsThroughItsElement) {
    // Characters that mean something in XML, with quotes and a backslash among them. They come
    // back unchanged only if writing escapes them and parsing undoes it.
    const ZTWString image = W("a&b<c\"d.tif"), file = W("C:\\x&<\">.tif");
    std::vector<std::unique_ptr<IxStorageData>> records;
    // One record for each of the 19 handled kinds. A kind that is added to the converters needs an
    // entry here, since nothing else in this test would notice that it is missing.
    records.push_back(std::make_unique<IxBldSlug>(1, 2, 3, &image, &file, 4));
    records.push_back(std::make_unique<IxNameSlug>(W("name & more")));
    records.push_back(std::make_unique<IxOverflowSlug>(1));
    records.push_back(std::make_unique<IxBoxNameSlug>(W("<box>"), 3));
    records.push_back(std::make_unique<DokSlug>(1, 2, 3, 4, 5));
    records.push_back(std::make_unique<KomSlug>(7, 8, 9, 10, 2, 3));
    records.push_back(std::make_unique<VgbSlug>(1, -2, 3));
    records.push_back(std::make_unique<KypSlug>(1, 2));
    records.push_back(std::make_unique<LvaSlug>(1, 2, 3));
    records.push_back(std::make_unique<KorSlug>(1, 2, 3, 4));
    records.push_back(std::make_unique<InstSlug>(5));
    records.push_back(std::make_unique<RkpSlug>(1, 2, 3, 4));
    records.push_back(std::make_unique<RafSlug>(1, 2));
    records.push_back(std::make_unique<InstSlug>(IxStorageType::RafInstSlug, 6));
    records.push_back(std::make_unique<ImageKeySlug>(-7));
    records.push_back(std::make_unique<PlhFormatSlug>(4));
    // Built without the trailing number and text, because the element does not carry them and the
    // bytes could not match afterwards.
    records.push_back(std::make_unique<TableSlug>(3, 44, 5, 6, 1));
    records.push_back(std::make_unique<TempDocSlug>(1, 2, 3, 4));
    records.push_back(std::make_unique<BriefingSlug>(1, W("Font"), 12.5, W("Bold"), 1, 1, W("Paper")));
    for (auto &record : records) {
        const int32_t type = record->GetType();
        // Bytes are compared instead of objects, so one loop serves records of different classes
        // through their base.
        const ZTBuffer stored = Stored(*record);
        int32_t rc = -1;
        const std::string xml = SlugElement(*record, &rc);
        ASSERT_EQ(rc, 0) << type;
        ZTBuffer back;
        ASSERT_EQ(ReadSlug(type, xml, back), 0) << xml;
        EXPECT_EQ(Hex(back), Hex(stored)) << xml;
    }
}

TEST(RecordXMLAttr, MissingAndMalformedAttributesReadForgivingly) {
    ZTBuffer stored;
    // There is no prokey, komtype or version here. The record is stored all the same, with 0 for
    // prokey and the constructor's defaults for the other two.
    ASSERT_EQ(ReadSlug(21, "<e type=\"21\" komkey=\"7\" kavkey=\"9\"/>", stored), 0);
    KomSlug kom;
    ASSERT_EQ(IxStorageReader(&stored).Read(kom), 0);
    EXPECT_EQ(kom, KomSlug(7, 0, 9));

    // The number ends at the first character that is no digit: "12abc" gives 12 and no error.
    ASSERT_EQ(ReadSlug(30, "<e type=\"30\" bldkey=\"12abc\"/>", stored), 0);
    ImageKeySlug image;
    ASSERT_EQ(IxStorageReader(&stored).Read(image), 0);
    EXPECT_EQ(image.bldkey, 12);

    // The C library prints two or three exponent digits; either reads back.
    for (const char *size : {"1.200000e+01", "1.200000e+001"}) {
        ASSERT_EQ(ReadSlug(36, std::string("<e version=\"1\" size=\"") + size + "\"/>", stored), 0);
        BriefingSlug briefing;
        ASSERT_EQ(IxStorageReader(&stored).Read(briefing), 0);
        // An exact comparison is fine here, since 12 has an exact form as a double.
        EXPECT_EQ(briefing.size, 12.0) << size;
    }
}

TEST(RecordXMLAttr, ARafInstSlugKeepsItsStorageType) {
    InstSlug slug(IxStorageType::RafInstSlug, 8);
    ZTBuffer stored;
    ASSERT_EQ(ReadSlug(IxStorageType::RafInstSlug, SlugElement(slug), stored), 0);
    // The storage type is part of the stored bytes and can be asked for before the record is read.
    // Each reader here is a new one and so starts at the beginning.
    EXPECT_EQ(IxStorageReader(&stored).GetType(), IxStorageType::RafInstSlug);
    // The slug is built with the same storage type because Read compares it with the stored one.
    // The default one below is a layout instance and fails on the same bytes.
    InstSlug back(IxStorageType::RafInstSlug, 0);
    ASSERT_EQ(IxStorageReader(&stored).Read(back), 0);
    EXPECT_EQ(back.key, 8);
    // Read again as a layout instance it is refused.
    InstSlug lao;
    EXPECT_EQ(IxStorageReader(&stored).Read(lao), ZTErr::SQL_BLSTRUCT);
}

TEST(RecordXMLAttr, AStoredRecordOfAnotherTypeIsRefused) {
    DokSlug dok(1, 2, 3, 4, 5);
    VeskSlugsXMLAttrWriter writer;
    int32_t rc = 0;
    // The bytes are those of a DokSlug, but the call asks for a component. The type attribute is
    // there because WriteElement adds it before the converter runs; the converter then fails
    // without adding any.
    EXPECT_EQ(WriteElement(writer, IxStorageType::KomSlug, Stored(dok), &rc), "<e type=\"21\"/>");
    EXPECT_EQ(rc, ZTErr::SQL_BLSTRUCT);
}

TEST(RecordXMLAttr, TheOfflineSlugHasNoAttributeForm) {
    // The converter writes and reads nothing for it: the formats carry its bytes.
    OfflineSlug offline;
    // Given a value, so that an attribute would show up in the element if the converter wrote one.
    offline.offpassword = W("secret");
    VeskSlugsXMLAttrWriter writer;
    int32_t rc = -1;
    const std::string xml = WriteElement(writer, IxStorageType::OfflineSlug, Stored(offline), &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(xml, "<e type=\"39\"/>");
    EXPECT_FALSE(writer.IsHandled(IxStorageType::OfflineSlug));
    ZTBuffer stored;
    // The result is 0 although nothing is stored, so a caller has to ask IsHandled, or look at the
    // buffer, to know whether a record came out.
    EXPECT_EQ(ReadSlug(IxStorageType::OfflineSlug, "<e type=\"39\" offpassword=\"x\"/>", stored), 0);
    EXPECT_TRUE(stored.IsEmpty());
}

TEST(RecordXMLAttr, UnhandledKindsWriteAndReadNothing) {
    RfpSlug rfp(1, 2);
    int32_t rc = -1;
    // An unhandled kind is no error on either side: the element keeps its type and gets no
    // members, and reading leaves the buffer empty.
    EXPECT_EQ(SlugElement(rfp, &rc), "<e type=\"37\"/>");
    EXPECT_EQ(rc, 0);
    ZTBuffer stored;
    EXPECT_EQ(ReadSlug(IxStorageType::RfpSlug, "<e raskey=\"1\"/>", stored), 0);
    EXPECT_TRUE(stored.IsEmpty());
}

std::string MarkElement(IxStorageData &record, int32_t *rc = nullptr) {
    VeskMarksXMLAttrWriter writer;
    // MarkElement writes the record on the way, so its buffer holds the stored bytes afterwards.
    // The tests below compare with that buffer.
    return WriteElement(writer, record.GetType(), Stored(record), rc);
}

// As with the slugs, the kind is the caller's and the type attribute is not needed.
int32_t ReadMark(int32_t type, const std::string &xml, ZTBuffer &stored) {
    VeskMarksXMLAttrReader reader;
    return ReadElement(reader, type, xml, stored);
}

TEST(RecordXMLAttr, MarksTravelThroughTheirElements) {
    PlhMark plh('t', 'K');
    // These three members are what the 't' layout stores; the '<' in tblpar has to be escaped in
    // the element.
    plh.tbfkeyi = 3;
    plh.tblsel = 4;
    plh.tblpar = W("a<b");
    CorrectionMark correction(1, 2, 3, 4);
    const ZTWString text = W("left out");
    TableMark table(0, 5, 6, 1, -1, &text);
    struct Case {
        IxStorageData *record;
        const char *xml;
        // The bytes expected after reading, or null when they are the same as those the record was
        // written from.
        const char *backHex;
    };
    const Case cases[] = {
        {&plh, "<e type=\"2\" plhtype=\"t\" plhfield=\"K\" tbfkeyi=\"3\" tblsel=\"4\" tblpar=\"a&lt;b\"/>", nullptr},
        {&correction, "<e type=\"3\" kortype=\"1\" korkey=\"2\" objkey=\"3\" objtype=\"4\"/>", nullptr},
        // The text is left out of the XML: the mark comes back without it.
        {&table, "<e type=\"4\" selfld=\"0\" selkey=\"-1\" tbmkeyi=\"5\" tbfkeyi=\"6\" wrapjoin=\"1\"/>",
         "00 00 00 04 00 00 00 00 ff ff ff ff 00 00 00 05 00 00 00 06 00 00 00 01 ff ff ff ff"},
    };
    // The table mark is the one case with bytes of its own: type 4, then 0, -1, 5, 6, 1 and -1 in
    // four bytes each, and no text behind them.
    for (const Case &c : cases) {
        int32_t rc = -1;
        const std::string xml = MarkElement(*c.record, &rc);
        EXPECT_EQ(xml, c.xml);
        EXPECT_EQ(rc, 0) << c.xml;
        ZTBuffer back;
        ASSERT_EQ(ReadMark(c.record->GetType(), xml, back), 0) << c.xml;
        EXPECT_EQ(Hex(back), c.backHex ? std::string(c.backHex) : Hex(c.record->GetBuffer())) << c.xml;
    }
}

TEST(RecordXMLAttr, EveryPlaceholderLayoutWritesItsOwnMembersAndReadsThemBack) {
    struct Case {
        char type;
        void (*set)(PlhMark &);
        const char *members;
    };
    // Every member is set where the layout has none of its own, to show that only the layout's
    // members are written.
    auto all = [](PlhMark &m) {
        // Each value is different, so a member written under the wrong name would show.
        m.dokkeyi = 1, m.artkeyi = 2, m.prsnums = 3, m.prsgrp = 4, m.ftykeyi = 5, m.pagsnrs = 6, m.tbfkeyi = 7,
        m.tblsel = 8, m.tblpar = W("p"), m.progrp = 9;
    };
    // The order is that of the layout and not of the assignments above: for 'B' ftykeyi comes
    // before artkeyi, and for '#' no member follows the two characters.
    const Case cases[] = {
        {'#', all, ""},
        {'+', all, " progrp=\"9\""},
        {'3', all, " artkeyi=\"2\""},
        {'4', all, " artkeyi=\"2\" prsnums=\"3\""},
        {'6', all, " dokkeyi=\"1\" pagsnrs=\"6\""},
        {'8', all, " prsnums=\"3\""},
        {'9', all, " artkeyi=\"2\" prsgrp=\"4\""},
        {'A', all, " ftykeyi=\"5\""},
        {'B', all, " ftykeyi=\"5\" artkeyi=\"2\""},
        {'T', all, " tbfkeyi=\"7\""},
        {'t', all, " tbfkeyi=\"7\" tblsel=\"8\" tblpar=\"p\""},
    };
    for (const Case &c : cases) {
        PlhMark plh(c.type, 'K');
        c.set(plh);
        int32_t rc = -1;
        const std::string xml = MarkElement(plh, &rc);
        EXPECT_EQ(xml, std::string("<e type=\"2\" plhtype=\"") + c.type + "\" plhfield=\"K\"" + c.members + "/>");
        EXPECT_EQ(rc, 0) << c.type;
        ZTBuffer back;
        ASSERT_EQ(ReadMark(IxMarkType::PlhMark, xml, back), 0) << xml;
        // The element carried just the members of the layout, and they are enough to rebuild the
        // stored bytes in full.
        EXPECT_EQ(Hex(back), Hex(plh.GetBuffer())) << xml;
    }
}

TEST(RecordXMLAttr, PlaceholderTypesOutsideTheXMLFormFail) {
    const int32_t unknown = VESKNGERR_PLH_STRUCT;
    // Known to the stream, not to the XML form: the two characters are written, then it fails.
    PlhMark ikey('i', 'K');
    // The stream stores this member for type 'i', so Write succeeds and the failure below comes
    // from the converter.
    ikey.ikey = 5;
    int32_t rc = 0;
    EXPECT_EQ(MarkElement(ikey, &rc), "<e type=\"2\" plhtype=\"i\" plhfield=\"K\"/>");
    EXPECT_EQ(rc, unknown);
    // ':' is the table variant of type '0'. Variants such as this one have no XML form either.
    PlhMark variant(':', 'K');
    (void)MarkElement(variant, &rc);
    EXPECT_EQ(rc, unknown);

    // In turn: two characters where one is expected, no type at all, a letter that is no known
    // type, and the table variant of 'A'. Although '3' alone would be accepted, "34" is not cut
    // down to it.
    for (const char *xml :
         {"<e plhtype=\"34\" plhfield=\"K\"/>", "<e plhfield=\"K\"/>", "<e plhtype=\"L\"/>", "<e plhtype=\"a\"/>"}) {
        ZTBuffer stored;
        EXPECT_EQ(ReadMark(IxMarkType::PlhMark, xml, stored), unknown) << xml;
        // Reading stores nothing when it fails, unlike writing, which has already put out the two
        // characters by then.
        EXPECT_TRUE(stored.IsEmpty()) << xml;
    }
    ZTBuffer stored;
    // The counterpart that succeeds: with the single character '4' the element gives a full
    // record, 34 4b for the two characters, then 12 as 00 00 00 0c and 3 as 00 00 00 03.
    ASSERT_EQ(ReadMark(IxMarkType::PlhMark, "<e plhtype=\"4\" plhfield=\"K\" artkeyi=\"12\" prsnums=\"3\"/>", stored),
              0);
    EXPECT_EQ(Hex(stored), "00 00 00 02 34 4b 00 00 00 0c 00 00 00 03");
}

} // namespace record_xml_attr_test
