/*
 * Writes records as XML with ZTDataSetXmlWriter, reads them back with ZTDataSetXmlReader and
 * compares the text and the records. A record becomes one dataset element whose classid attribute
 * tells the reader which registered object the factory has to supply, and whose other attributes
 * hold the column values. The fixture registers one such object, so the tests can go from records
 * to text or a file and back. Further tests cover failing output, the choice of the root element,
 * values that cannot be parsed and truncated documents.
 */
#include "db/ZTDataSetXmlReader.h"
#include "db/ZTDataSetXmlWriter.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "base/io/xml/ZTUTF8XMLFileWriter.h"
#include "base/io/xml/ZTUTF8XMLStringWriter.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "db/SQLAccess.h"
#include "db/ZTObjectFactory.h"
#include "db/ZTStmtTemplate.h"
#include "platform/sys/FileSystem.h"
#include "tests/db/TestRow.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zt_data_set_xml_test {

using dbtest::TestRow;

// The same number is written as 8201 in the expected elements and the hand-made documents below;
// they have to change together.
constexpr int32_t kClassId = 8201;

using testsupport::S;

std::string Utf8(const ZTWString &text) {
    return S(ZTWStringToUTF8(text));
}

// Covers six bind types so that one round trip exercises their text forms. The caller takes over
// the new object and passes it on to AddOwned or Register.
TestRow *Record(int32_t key, const char *text, std::initializer_list<uint8_t> bytes, const char16_t *wide) {
    auto *row = new TestRow(kClassId, "xds",
                            {{ZTCOL_KEY, SQL_BIND_INT, "xdskeyi"},
                             {0, SQL_BIND_STRING, "xdstxtc"},
                             {0, SQL_BIND_DATE, "xdsdatd"},
                             {0, SQL_BIND_BLOB, "xdsbinb"},
                             {0, SQL_BIND_WSTRING, "xdswtxc"},
                             {0, SQL_BIND_DOUBLE, "xdsreal"}});
    row->At(0).i = key;
    row->At(1).str = text;
    // Counted as in struct tm, with years from 1900 and months from 0, this is 29 February 2024, a
    // leap day.
    row->At(2).date.SetFromTm(124, 1, 29, 0, 0, 0);
    const std::vector<uint8_t> data(bytes);
    row->At(3).bin.SetData(data.data(), static_cast<uint32_t>(data.size()));
    row->At(4).wstr = wide;
    // 2.5 has an exact binary form, so it can be compared for equality after going through text.
    row->At(5).d = 2.5;
    return row;
}

// The dataset element the writer gives for a Record.
std::string Element(const TestRow &row, const std::string &text, const std::string &hex) {
    // The text and hex arguments must be given as they appear in the XML, already escaped. Date,
    // wide text and number are taken from the row's own GetWText, so their format is not fixed by
    // this test.
    return "<dataset classid=\"8201\" tabname=\"xds\" xdskeyi=\"" + std::to_string(row.At(0).i) + "\" xdstxtc=\"" +
           text + "\" xdsdatd=\"" + Utf8(row.GetWText(2)) + "\" xdsbinb=\"" + hex + "\" xdswtxc=\"" +
           Utf8(row.GetWText(4)) + "\" xdsreal=\"" + Utf8(row.GetWText(5)) + "\"/>\n";
}

std::string WriteToText(const ZTObjArr &records, const char *root, int32_t expected = 0) {
    ZTString text;
    ZTUTF8XMLStringWriter output(text);
    ZTDataSetXmlWriter writer(ZTString(root), false);
    // A failed expectation does not stop here, and the caller gets whatever was written so far.
    EXPECT_EQ(writer.Write(records, &output), expected);
    return S(text);
}

class DataSetXml : public ::testing::Test {
protected:
    // The registered object is an empty sample of the class; without it the reader would find no
    // match for classid 8201.
    void SetUp() override { ASSERT_EQ(factory.Register(Record(0, "", {}, u"")), 0); }

    ZTObjectFactory factory;
};

TEST_F(DataSetXml, EachRecordIsOneEmptyElementWithItsColumnsAsAttributes) {
    ZTObjArr records;
    ASSERT_EQ(records.AddOwned(Record(1, "A & B <\x01>", {1, 2, 255}, u"\u20ac")), 0);
    ASSERT_EQ(records.AddOwned(Record(2, "", {}, u"")), 0);
    const TestRow &first = *static_cast<TestRow *>(records.GetAt(0));
    const TestRow &second = *static_cast<TestRow *>(records.GetAt(1));
    // The control character 1 comes out as a question mark, since XML 1.0 has no way to represent
    // it. Bytes are written as two lower-case hex digits with blanks between them, and an empty
    // column still gets its attribute.
    EXPECT_EQ(WriteToText(records, "opendoclistboxdata"), "<opendoclistboxdata>" +
                                                              Element(first, "A &amp; B &lt;?&gt;", "01 02 ff") +
                                                              Element(second, "", "") + "</opendoclistboxdata>");

    ZTObjArr none;
    // No records give a single empty root element instead of an opening and a closing tag.
    EXPECT_EQ(WriteToText(none, "opendoclistboxdata"), "<opendoclistboxdata/>");

    ZTString declared;
    ZTUTF8XMLStringWriter output(declared);
    ZTDataSetXmlWriter writer(ZTString("list"), true);
    EXPECT_EQ(writer.Write(none, &output), 0);
    EXPECT_EQ(S(declared), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<list/>");
}

// Fails every write from the given call on.
class FailingOutput : public ZTXMLWriterOutputStream {
public:
    // okCalls is the number of writes that succeed before the first failure.
    explicit FailingOutput(int32_t okCalls) : m_ok(okCalls) {}
    ZTString GetEncoding() override { return ZTString("UTF-8"); }
    int32_t WriteWString(const ZTWString &) override { return Next(); }
    int32_t WriteString(const ZTString &) override { return Next(); }
    int32_t WriteChar(char) override { return Next(); }
    int32_t WriteStringCP(const ZTString &, int32_t) override { return Next(); }
    int32_t Close() override { return 0; }

    int32_t calls = 0;

private:
    // Counts first and compares afterwards: with m_ok = 0 the very first write fails, with 3 the
    // fourth. The four write methods share the count; Close and GetEncoding are not part of it.
    int32_t Next() { return ++calls > m_ok ? ZTErr::ALLOCERR : 0; }
    int32_t m_ok;
};

TEST_F(DataSetXml, TheFirstFailingWriteEndsTheDocument) {
    ZTObjArr records;
    ASSERT_EQ(records.AddOwned(Record(1, "x", {1}, u"y")), 0);
    int32_t total = 0;
    {
        // A limit far above the number of writes needed, so this run fails nowhere and its call
        // count gives the range for the loop below.
        FailingOutput counting(1000000);
        ZTDataSetXmlWriter writer(ZTString("root"), true);
        ASSERT_EQ(writer.Write(records, &counting), 0);
        total = counting.calls;
    }
    // Whichever write fails first, the document ends with the error; the writer goes no further
    // than the next write it looks at (the classid and tabname results are not looked at).
    for (int32_t ok = 0; ok < total; ++ok) {
        FailingOutput output(ok);
        ZTDataSetXmlWriter writer(ZTString("root"), true);
        EXPECT_EQ(writer.Write(records, &output), ZTErr::ALLOCERR) << ok;
        EXPECT_LE(output.calls, total) << ok;
    }
    // A null output is answered with an error code before anything is written.
    EXPECT_EQ(ZTDataSetXmlWriter(ZTString("root"), false).Write(records, nullptr), ZTErr::ERR_SUBSYS);
}

TEST_F(DataSetXml, RecordsComeBackFromTheirText) {
    ZTObjArr records;
    ASSERT_EQ(records.AddOwned(Record(1, "A & B \"q\" 'a'", {1, 2, 255}, u"\u20ac \u4e2d")), 0);
    ASSERT_EQ(records.AddOwned(Record(2, "", {}, u"")), 0);
    const std::string text = WriteToText(records, "root");

    ZTObjArr read;
    // Put there to show that a read replaces the contents of the array: only the two records from
    // the text are counted afterwards.
    ASSERT_EQ(read.AddOwned(Record(99, "stale", {}, u"")), 0);
    ZTDataSetXmlReader reader(ZTString("root"));
    ASSERT_EQ(reader.ReadText(ZTString(text.c_str()), &factory, &read), 0);
    ASSERT_EQ(read.GetCount(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        const auto *sent = static_cast<TestRow *>(records.GetAt(i));
        const auto *got = dynamic_cast<TestRow *>(read.GetAt(i));
        ASSERT_NE(got, nullptr);
        // Compares column by column first, so that a failure names the column; IsEqual then
        // compares the records as a whole.
        for (int32_t c = 0; c < sent->ColumnCount(); ++c)
            EXPECT_EQ(Utf8(got->GetWText(c)), Utf8(sent->GetWText(c))) << i << " " << S(sent->ColumnName(c));
        EXPECT_TRUE(got->IsEqual(*sent)) << i;
    }
    const auto *binary = static_cast<TestRow *>(read.GetAt(0));
    ASSERT_EQ(binary->At(3).bin.GetSize(), 3u);
    // The value 255 would come back as -1 if the bytes were handled as signed.
    EXPECT_EQ(binary->At(3).bin.GetData()[2], 255);
}

TEST_F(DataSetXml, TextIsParsedInMemoryNotThroughATemporaryFile) {
    const testsupport::TempFolder tmp("vesk-dsxml");
    ASSERT_TRUE(tmp.Ok());
    const std::string folder = tmp.Path();
    const char *saved = getenv("TMP");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv.
    const std::string savedTmp = saved ? saved : "";
    setenv("TMP", folder.c_str(), 1);
    ZTObjArr records;
    ASSERT_EQ(records.AddOwned(Record(1, "x", {}, u"")), 0);
    ZTObjArr read;
    ZTDataSetXmlReader reader(ZTString("root"));
    EXPECT_EQ(reader.ReadText(ZTString(WriteToText(records, "root").c_str()), &factory, &read), 0);
    EXPECT_EQ(read.GetCount(), 1);
    // TMP points to this fresh folder during the read, so a temporary file left there would be
    // found.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // An unset variable is not the same as an empty one, so it is removed again if it was not set
    // before.
    if (saved)
        setenv("TMP", savedTmp.c_str(), 1);
    else
        unsetenv("TMP");
}

TEST_F(DataSetXml, FilesAreReadByTheirWindowsPath) {
    const testsupport::TempFolder tmp("vesk-dsxml");
    ASSERT_TRUE(tmp.Ok());
    const std::string folder = tmp.Path();
    const std::string local = folder + "/records.xml";
    std::u16string windows;
    // The file lives under a local path, but reader and writer take the Windows form of it, so the
    // path is mapped first.
    ASSERT_TRUE(psys::MapToWindowsPath(local, windows));
    const ZTWString path(windows.c_str(), static_cast<int32_t>(windows.size()));

    ZTObjArr records;
    ASSERT_EQ(records.AddOwned(Record(5, "five", {0, 16}, u"\u00fc")), 0);
    {
        ZTUTF8XMLFileWriter output(path, true);
        ZTDataSetXmlWriter writer(ZTString("saved"), true);
        ASSERT_EQ(writer.Write(records, &output), 0);
        // Closed before the file is read, and checked, so that errors on closing are noticed as
        // well.
        ASSERT_EQ(output.Close(), 0);
    }
    ZTObjArr read;
    ZTDataSetXmlReader reader(ZTString("saved"));
    ASSERT_EQ(reader.ReadFile(path, &factory, &read), 0);
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_TRUE(static_cast<TestRow *>(read.GetAt(0))->IsEqual(*static_cast<TestRow *>(records.GetAt(0))));

    std::filesystem::remove(local);
    EXPECT_NE(reader.ReadFile(path, &factory, &read), 0);
    // The record from the successful read is gone: a failed read does not leave old contents in
    // the array.
    EXPECT_EQ(read.GetCount(), 0);
}

TEST_F(DataSetXml, OnlyDatasetsInsideTheRootAreReadUnlessTheRootNameIsEmpty) {
    const std::string text = "<doc>"
                             "<dataset classid=\"8201\" xdskeyi=\"1\"/>"
                             "<root><other><dataset classid=\"8201\" xdskeyi=\"2\"/></other>"
                             "<dataset classid=\"8201\" xdskeyi=\"3\" xdstxtc=\"t\"/>"
                             "<dataset classid=\"4711\" xdskeyi=\"4\"/>"
                             "<dataset xdskeyi=\"5\"/>"
                             "</root>"
                             "<dataset classid=\"8201\" xdskeyi=\"6\"/>"
                             "</doc>";
    // Key 2 counts although it sits inside another element, so any depth below the root will do.
    // Key 4 has a class the factory does not know and key 5 has no classid; both are passed over
    // without an error. The empty name takes the whole document, which here equals naming its
    // outer element, and a root that does not occur gives no records but still the result 0.
    struct Case {
        const char *root;
        std::vector<int32_t> keys;
    } cases[] = {{"root", {2, 3}}, {"", {1, 2, 3, 6}}, {"doc", {1, 2, 3, 6}}, {"none", {}}};
    for (const Case &c : cases) {
        ZTObjArr read;
        ZTDataSetXmlReader reader(ZTString(c.root));
        ASSERT_EQ(reader.ReadText(ZTString(text.c_str()), &factory, &read), 0) << c.root;
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < read.GetCount(); ++i)
            keys.push_back(static_cast<TestRow *>(read.GetAt(i))->At(0).i);
        EXPECT_EQ(keys, c.keys) << c.root;
    }
    // Columns without an attribute are set from the empty text.
    ZTObjArr read;
    ASSERT_EQ(ZTDataSetXmlReader(ZTString("root")).ReadText(ZTString(text.c_str()), &factory, &read), 0);
    // This is key 2, whose element has the key as its sole column attribute.
    const auto *bare = static_cast<TestRow *>(read.GetAt(0));
    EXPECT_TRUE(bare->At(1).str.IsEmpty());
    EXPECT_TRUE(bare->At(2).date.IsNull());
    EXPECT_EQ(bare->At(3).bin.GetSize(), 0u);
}

TEST_F(DataSetXml, AMalformedValueStopsTheReadAfterTheRecordsBeforeIt) {
    struct Case {
        const char *what;
        const char *second;
        int32_t error;
    } cases[] = {
        {"hex with capitals and no blanks", "xdsbinb=\"0102\"", ZTErr::FLT_SYNTAX},
        {"hex with a stray letter", "xdsbinb=\"01 0g\"", ZTErr::FLT_SYNTAX},
    };
    for (const Case &c : cases) {
        // The first record shows what is accepted, capital and small hex digits separated by a
        // blank. The third is well formed, so its absence afterwards shows that reading stopped at
        // the second.
        const std::string text = std::string("<root>") + "<dataset classid=\"8201\" xdskeyi=\"1\" xdsbinb=\"AB cd\"/>" +
                                 "<dataset classid=\"8201\" xdskeyi=\"2\" " + c.second + "/>" +
                                 "<dataset classid=\"8201\" xdskeyi=\"3\"/></root>";
        ZTObjArr read;
        ZTDataSetXmlReader reader(ZTString("root"));
        EXPECT_EQ(reader.ReadText(ZTString(text.c_str()), &factory, &read), c.error) << c.what;
        // The record with the malformed value is not added itself; the one before it stays.
        ASSERT_EQ(read.GetCount(), 1) << c.what;
        const auto *first = static_cast<TestRow *>(read.GetAt(0));
        ASSERT_EQ(first->At(3).bin.GetSize(), 2u);
        EXPECT_EQ(first->At(3).bin.GetData()[0], 0xAB);
    }
    ZTObjArr read;
    // The document breaks off inside a tag, before any record is complete, so there is an error
    // and the array stays empty.
    EXPECT_NE(ZTDataSetXmlReader(ZTString("root")).ReadText(ZTString("<root><dataset"), &factory, &read), 0);
    EXPECT_EQ(read.GetCount(), 0);
}

} // namespace zt_data_set_xml_test
