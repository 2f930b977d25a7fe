// The table module's records without a host: the table context in its stored bytes, the keys a
// placed table's mark or slug hands to a build, and which placeholder kinds a table reader takes.
#include "app/contracts/TableContext.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/TableMark.h"
#include "host/values/records/TableSlug.h"
#include "modules/tables/LayTabPlhHandler.h"
#include "modules/tables/TableParams.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace table_records_test {

// Written serializes a context and returns its bytes, ReadInto parses bytes into a context, and
// the context tests check layout, round trip and refusal through these two helpers. Sample gives
// them a context that differs from a default one in most members, so a lost or swapped value
// shows. The parameter test fills one object from a mark, a slug and another mark in turn, which
// exposes values left over from the step before. The filter test runs a list of placeholder kinds
// with catalogue fields switched on and off.
std::vector<uint8_t> Bytes(const IxStorageData &record) {
    const ZTBuffer &buffer = record.GetBuffer();
    return std::vector<uint8_t>(buffer.GetData(), buffer.GetData() + buffer.GetSize());
}

// Takes the context by value because Write fills the record's own buffer; the caller's object
// stays as it was.
std::vector<uint8_t> Written(TableContext context) {
    EXPECT_EQ(context.Write(), 0);
    return Bytes(context);
}

// Only the filling of the buffer is expected here. The result of Read goes back to the caller,
// since some tests want 0 and others the error 0x70035.
int32_t ReadInto(TableContext &context, const std::vector<uint8_t> &bytes) {
    EXPECT_EQ(context.GetBuffer().SetData(bytes.data(), static_cast<int32_t>(bytes.size())), 0);
    return context.Read();
}

// The -1 values show how negative numbers are stored, the accented letter needs a code unit above
// 0x7F, and the two flags set end up as the first and last of the four, so a changed flag order
// alters the bytes.
TableContext Sample() {
    TableContext context;
    context.ProductKey = proKeyObj(0x01020304, 7);
    context.SelField = 412;
    context.SelValue = -1;
    context.SelText = ZTWString(u"R\u00e9d");
    context.MatrixKey = 5;
    context.FormatKey = -1;
    context.IsPlacedTable = 1;
    context.IsObjectTable = 1;
    return context;
}

TEST(TableContextTest, IsWrittenInTheStoredLayoutByteForByte) {
    const std::vector<uint8_t> empty = {0x00, 0x00, 0x04, 0x32, // storage type 1074
                                        0,    0,    0,    0,    0, 0, 0, 0,
                                        0,    0,    0,    0,    0, 0, 0, 0,  // element, variant, field, value
                                        0,    0,    0,    0,                 // no text
                                        0,    0,    0,    0,    0, 0, 0, 0,  // matrix, format
                                        0,    0,    0,    0,    0, 0, 0, 0}; // four flags
    EXPECT_EQ(Written(TableContext()), empty);
    // Checks the literal above: 4 bytes of type, 16 for four numbers, 4 for the text length, 8 for
    // two keys and 4 flags of 2 bytes make 40.
    EXPECT_EQ(empty.size(), 40u);

    // Numbers are stored high byte first, so 412 is 00 00 01 9C. The text is its length in
    // characters, 3, then two bytes per character with no terminator.
    const std::vector<uint8_t> sample = {
        0x00, 0x00, 0x04, 0x32, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x01, 0x9C,
        0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x03, 0x00, 0x52, 0x00, 0xE9, 0x00, 0x64, // "Réd"
        0x00, 0x00, 0x00, 0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
    EXPECT_EQ(Written(Sample()), sample);
    EXPECT_EQ(sample.size(), 40u + 2 * 3);
}

TEST(TableContextTest, ReadsBackWhatItWrote) {
    TableContext read;
    ASSERT_EQ(ReadInto(read, Written(Sample())), 0);
    EXPECT_EQ(read, Sample());
    // Reading an empty record into a filled context must overwrite the old text, keys and flags
    // too, not just leave them where the record holds zeros.
    TableContext fresh = Sample();
    ASSERT_EQ(ReadInto(fresh, Written(TableContext())), 0);
    EXPECT_EQ(fresh, TableContext());
}

TEST(TableContextTest, ACutRecordFailsAndLeavesTheContextAsItWas) {
    const std::vector<uint8_t> full = Written(Sample());
    // Differs from the sample in its key, text, matrix and flags, so a single value taken from a
    // cut record breaks the equality below.
    TableContext other;
    other.ProductKey = proKeyObj(11, 12);
    other.SelText = ZTWString(u"kept");
    other.MatrixKey = 9;
    other.IsTextInsertPoint = 1;
    // 26 bytes end inside the text; 30 right after it; one short of the last flag.
    for (size_t size : {size_t{26}, size_t{30}, full.size() - 1}) {
        SCOPED_TRACE(size);
        TableContext context = other;
        EXPECT_EQ(ReadInto(context, std::vector<uint8_t>(full.begin(), full.begin() + size)), 0x70035);
        EXPECT_EQ(context, other);
        // The text starts at byte 24 and ends at 30, so the two longer cuts contain the complete
        // new text and it still must not replace the old one.
        EXPECT_EQ(context.SelText, ZTWString(u"kept"));
    }
}

TEST(TableContextTest, ARecordOfAnotherKindIsRefused) {
    std::vector<uint8_t> bytes = Written(Sample());
    // The type is stored high byte first, so byte 3 is its lowest. The rest of the record stays
    // valid, which leaves the type as the only reason to refuse it.
    bytes[3] = 0x33; // storage type 1075
    TableContext context;
    EXPECT_EQ(ReadInto(context, bytes), 0x70035);
    EXPECT_EQ(context, TableContext());
}

TEST(TableContextTest, EqualityLooksAtTheMembersOnly) {
    TableContext written = Sample();
    // Only this object has been written, so its buffer differs from that of a new sample.
    ASSERT_EQ(written.Write(), 0);
    EXPECT_EQ(written, Sample()) << "the stored buffer is no member";
    TableContext upper = Sample();
    // Differs from the sample only in the case of the accented letter: the text comparison is
    // case-sensitive.
    upper.SelText = ZTWString(u"R\u00c9d");
    EXPECT_NE(upper, Sample());
    TableContext variant = Sample();
    variant.ProductKey.prokavkeyi = 8;
    EXPECT_NE(variant, Sample());
    TableContext copy;
    copy = Sample();
    EXPECT_EQ(copy, Sample());
    EXPECT_EQ(copy.GetType(), 1074);
}

TEST(TableParamsTest, TakesTheKeysOfAMarkOrASlug) {
    const ZTWString text(u"Blue");
    TableMark mark(412, 6, 8, 0x10000000, 3, &text);
    TableParams params;
    // Set beforehand so that the 0 expected below proves FromMark clears it.
    params.isObject = 1;
    params.FromMark(mark);
    EXPECT_EQ(params.selField, 412);
    EXPECT_EQ(params.selValue, -1) << "a mark always asks for the value by its text";
    EXPECT_EQ(params.matrixKey, 6);
    EXPECT_EQ(params.formatKey, 8);
    EXPECT_EQ(params.formatLayout, 0x10000000);
    EXPECT_EQ(params.formatVariant, 3);
    EXPECT_EQ(params.selText, text);
    EXPECT_EQ(params.isObject, 0);

    TableSlug slug(20, -1, 2, 0, 4, 0, ZTWString(u"x"));
    // Reuses the filled object: matrix 6, format 8 and variant 3 from the mark must give way to 2,
    // 0 and 0.
    params.FromSlug(slug);
    EXPECT_EQ(params.selField, 20);
    EXPECT_EQ(params.matrixKey, 2);
    EXPECT_EQ(params.formatKey, 0);
    EXPECT_EQ(params.formatLayout, 4);
    EXPECT_EQ(params.formatVariant, 0);
    EXPECT_EQ(params.selText, ZTWString(u"x"));
    EXPECT_EQ(params.isObject, 1);

    // A direct table's mark carries its matrix and -1 as its format.
    TableMark direct(0, -1, 8);
    params.FromMark(direct);
    EXPECT_EQ(params.matrixKey, -1);
    EXPECT_EQ(params.formatKey, -1);

    // The variant falls back to -1 rather than 0, because 0 is a value a slug can hand over, as
    // above.
    params.Reset();
    EXPECT_EQ(params.selField, 0);
    EXPECT_EQ(params.formatVariant, -1);
    EXPECT_EQ(params.selText.GetLength(), 0);
    EXPECT_EQ(params.isObject, 0);
}

TEST(LayTabPlhHandlerTest, TakesThePlaceholderKindsOfATable) {
    struct Case {
        char kind;
        int32_t withCatalogFields;
        int32_t withoutCatalogFields;
    };
    const Case cases[] = {
        {'7', 0, 0}, {':', 0, 0}, {';', 0, 0}, {'<', 0, 0}, {'@', 0, 0}, {'D', 0, 0}, {'F', 0, 0},
        {'a', 0, 0}, {'c', 0, 0}, {'d', 0, 0}, {'f', 0, 0}, {'g', 0, 0}, {'C', 1, 0}, {'Z', 1, 1},
        {'A', 1, 1}, {'P', 1, 1}, {'T', 1, 1}, {'8', 1, 1}, {'=', 1, 1}, {'b', 1, 1},
    };
    LayTabPlhHandler filter;
    EXPECT_EQ(filter.GetCatalogFields(), 1) << "a new filter takes catalogue fields";
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(1, c.kind));
        const PlhMark mark(c.kind, 'x');
        // The filter is shared by all cases and keeps its setting, so each case sets the switch
        // explicitly both times. Only 'C' gives a different answer.
        filter.SetCatalogFields(1);
        EXPECT_EQ(filter.TakePlaceholder(mark), c.withCatalogFields);
        filter.SetCatalogFields(0);
        EXPECT_EQ(filter.TakePlaceholder(mark), c.withoutCatalogFields);
    }
}

} // namespace table_records_test
