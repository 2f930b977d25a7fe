/*
 * Drives the member reader with hand-written byte strings and with a small struct that holds a
 * matrix. The reader hands a member id to a callback, which either reads the member or reports the
 * id as unknown so that its value is skipped. The tests fix what a fresh value writes, how unknown
 * and repeated ids are treated, and that a failed read returns SQL_BLSTRUCT and leaves the
 * defaults.
 */
#include "host/values/scheme/InValueReader.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InBaselineFrameGridData.h"
#include "host/values/scheme/InClipSettings.h"
#include "host/values/scheme/InFrameFittingOptions.h"
#include "host/values/scheme/InMatrix.h"
#include "host/values/scheme/InObjectStylesStoryOptions.h"
#include "host/values/scheme/InPDFPlacePrefs.h"
#include "host/values/scheme/InStandOffContourWrapSettings.h"
#include "host/values/scheme/InTextColumnSizer.h"
#include "host/values/scheme/InTextInset.h"
#include "host/values/scheme/InValueWriter.h"
#include "tests/host/values/ValueBytes.h"

#include <gtest/gtest.h>

namespace in_value_reader_test {

using valuebytes::ReadHex;
using valuebytes::WriteHex;

// A value that holds a matrix as a nested member, as the image item does.
class Holder : public ZTStruct {
public:
    int32_t Clear() override {
        matrix.Clear();
        count = 0;
        return 0;
    }
    int32_t ReadValues(ZTTagReader &reader) override {
        // The callback returns the result of the read itself, so a failure inside the nested
        // matrix travels out and fails the holder too.
        return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
            if (id == 10)
                return reader.ReadStruct(matrix);
            if (id == 11)
                return reader.ReadLong(count);
            return InValueReader::kUnknownMember;
        });
    }
    int32_t WriteValues(ZTTagWriter &writer) override {
        InValueWriter out(writer);
        out.Struct(10, matrix);
        out.Long(11, count, count != 0);
        return m_error = out.GetResult();
    }
    InMatrix matrix;
    int32_t count = 0;
};

// Every simple value: written fresh it is the end marker alone, and it is empty.
template <class Value> void ExpectDefaultWritesNothing(const char *name) {
    Value value;
    EXPECT_TRUE(value.IsEmpty()) << name;
    EXPECT_EQ(WriteHex(value), "6f ff") << name;
    // The two bytes are the end marker 6f ff, which even an empty value writes.
    EXPECT_EQ(value.GetLength(), 2) << name;
}

TEST(InValueReaderTest, FreshValuesWriteOnlyTheEndMarkerAndAreEmpty) {
    ExpectDefaultWritesNothing<InMatrix>("InMatrix");
    ExpectDefaultWritesNothing<InPDFPlacePrefs>("InPDFPlacePrefs");
    ExpectDefaultWritesNothing<InStandOffContourWrapSettings>("InStandOffContourWrapSettings");
    ExpectDefaultWritesNothing<InFrameFittingOptions>("InFrameFittingOptions");
    ExpectDefaultWritesNothing<InClipSettings>("InClipSettings");
    ExpectDefaultWritesNothing<InTextColumnSizer>("InTextColumnSizer");
    ExpectDefaultWritesNothing<InTextInset>("InTextInset");
    ExpectDefaultWritesNothing<InBaselineFrameGridData>("InBaselineFrameGridData");
    ExpectDefaultWritesNothing<InObjectStylesStoryOptions>("InObjectStylesStoryOptions");
}

TEST(InValueReaderTest, UnknownMembersAreSkippedAndARepeatedMemberKeepsTheLastValue) {
    InMatrix m;
    // id 77 as a long, a nested value of id 78 with a member in it, then x scale 2 and 3.
    EXPECT_EQ(ReadHex(m, "30 4d 00 00 00 05 60 4e 40 01 00 02 39 2e 6f ff 40 03 00 02 32 2e 40 03 00 02 33 2e 6f ff"),
              0);
    // The skip has to run to the nested value's own 6f ff. Were that taken for the end of the
    // matrix, both x scales would be lost, and the 9 stored inside the nested value must not reach
    // the matrix either.
    EXPECT_EQ(m.GetXScale(), 3.0);
    EXPECT_EQ(m.GetRotationAngle(), 0.0);
    EXPECT_EQ(m.GetError(), 0);
}

TEST(InValueReaderTest, MalformedDataIsRefusedAndLeavesTheDefaultValue) {
    struct Case {
        const char *what;
        const char *hex;
    } cases[] = {
        {"cut inside a member", "40 01 00 02 39 2e 40 03 00 02 32"},
        {"cut inside a tag", "40 01 00 02 39 2e 40"},
        {"a text where a real belongs", "40 01 00 02 39 2e 50 03 00 01 41 6f ff"},
        {"an unknown value type", "40 01 00 02 39 2e 80 03 6f ff"},
    };
    for (const Case &c : cases) {
        InMatrix m;
        // An old y scale of 7, and the sound member that opens every case, must both be gone after
        // the failure: the value ends up empty, not half read.
        m.SetYScale(7.0);
        EXPECT_EQ(ReadHex(m, c.hex), ZTErr::SQL_BLSTRUCT) << c.what;
        EXPECT_EQ(m.GetError(), ZTErr::SQL_BLSTRUCT) << c.what;
        EXPECT_TRUE(m.IsEmpty()) << c.what;
    }
}

TEST(InValueReaderTest, ANestedValueCutBeforeItsEndMarkerFailsTheWholeValue) {
    Holder h;
    EXPECT_EQ(ReadHex(h, "30 0b 00 00 00 04 60 0a 40 03 00 02 32 2e"), ZTErr::SQL_BLSTRUCT);
    // The count of 4 was read before the cut was met, yet it is dropped with the rest.
    EXPECT_EQ(h.count, 0);
    EXPECT_TRUE(h.matrix.IsEmpty());

    // The same with its end marker reads whole.
    EXPECT_EQ(ReadHex(h, "30 0b 00 00 00 04 60 0a 40 03 00 02 32 2e 6f ff"), 0);
    // The single 6f ff closes the matrix. The holder itself then ends with the data, between two
    // members, and that reads as complete.
    EXPECT_EQ(h.count, 4);
    EXPECT_EQ(h.matrix.GetXScale(), 2.0);
}

TEST(InValueReaderTest, NestedValuesAreWrittenOnlyWhenNotEmptyAndReadBack) {
    Holder h;
    h.count = 1;
    EXPECT_EQ(WriteHex(h), "30 0b 00 00 00 01 6f ff");
    h.matrix.SetYTranslation(-2.0);
    // The matrix comes first because WriteValues writes id 10 before 11. Its own 6f ff closes it,
    // and the last one closes the holder. -2.0 is the three bytes "-2.".
    EXPECT_EQ(WriteHex(h), "60 0a 40 06 00 03 2d 32 2e 6f ff 30 0b 00 00 00 01 6f ff");
    Holder back;
    EXPECT_EQ(ReadHex(back, WriteHex(h)), 0);
    EXPECT_EQ(back.matrix, h.matrix);
    EXPECT_EQ(back.count, 1);
}

} // namespace in_value_reader_test
