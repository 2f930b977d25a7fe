// The stored bytes of the simple values, member by member, and their way back.
#include "base/core/object/ZTErrors.h"
#include "host/values/scheme/InBaselineFrameGridData.h"
#include "host/values/scheme/InFrameFittingOptions.h"
#include "host/values/scheme/InObjectStylesStoryOptions.h"
#include "host/values/scheme/InPDFPlacePrefs.h"
#include "host/values/scheme/InStandOffContourWrapSettings.h"
#include "host/values/scheme/InTextInset.h"
#include "tests/host/values/ValueBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace simple_value_bytes_test {

using valuebytes::CompactMode;
using valuebytes::ReadHex;
using valuebytes::RoundTrip;
using valuebytes::WriteHex;

// One row of the table. The work sits in a function without arguments, so rows for different value
// classes fit into the same array and run only when the loop calls them.
struct Case {
    const char *what;
    // Fills a value, checks that it writes `hex` and reads back equal; the bytes it wrote.
    std::function<std::string()> bytes;
    const char *hex;
};

// Builds the check for one value class: the returned function fills a fresh value with `set`,
// takes it through a round trip and returns its hex. On a failure it returns a phrase instead,
// which can't equal the expected hex, so the reason shows up in the test's own message.
template <class Value> std::function<std::string()> Make(std::function<void(Value &)> set) {
    return [set]() {
        Value value;
        set(value);
        // Starts as an error, so a round trip that doesn't report success counts as failed.
        int32_t rc = -1;
        Value back = RoundTrip(value, &rc);
        if (rc != 0)
            return "read error " + std::to_string(rc);
        if (back != value)
            return std::string("read back differs");
        // The rows below set at least one member away from its default, so a value that calls
        // itself empty here has overlooked that member.
        if (value.IsEmpty())
            return std::string("empty");
        return WriteHex(value);
    };
}

TEST(SimpleValueBytesTest, EachMemberWritesItsTagAndValue) {
    // The first two bytes of a member are its tag: the high four bits give the value type, the low
    // twelve the id. 35 15 is a long (3) with id 0x515, 25 16 a short (2) with id 0x516, 45 7a a
    // real (4) with id 0x57a.
    const Case cases[] = {
        {"pdf page", Make<InPDFPlacePrefs>([](auto &v) { v.pageNumber = 3; }), "35 15 00 00 00 03 6f ff"},
        {"pdf crop and opaque background", Make<InPDFPlacePrefs>([](auto &v) {
             v.cropTo = 2;
             // The default is 1, so the zero has to be written; left out, it would read back as 1.
             v.transparentBackground = 0;
         }),
         "25 16 00 02 25 17 00 00 6f ff"},
        {"contour", Make<InStandOffContourWrapSettings>([](auto &v) {
             v.contourType = 4;
             v.contourValue = 1.5;
             v.contourOption2 = 1;
             v.alphaIndex = 0;
         }),
         "25 79 00 04 45 7a 00 03 31 2e 35 25 7c 00 01 25 7d 00 00 6f ff"},
        {"contour path", Make<InStandOffContourWrapSettings>([](auto &v) {
             v.contourOption1 = 1;
             v.pathIndex = 2;
         }),
         "25 7b 00 01 25 7e 00 02 6f ff"},
        {"fitting", Make<InFrameFittingOptions>([](auto &v) {
             v.fittingType = 1;
             // The rectangle takes left, top, right and bottom, and each side is a member of its
             // own. The two zero sides leave no bytes: 1 goes out under id 5de, 2 under 5e1.
             v.crop = ZTRealRect(1.0, 0.0, 0.0, 2.0);
             v.fittingOption2 = 7;
         }),
         "25 dd 00 01 45 de 00 02 31 2e 45 e1 00 02 32 2e 25 e3 00 07 6f ff"},
        {"fitting crop top and right", Make<InFrameFittingOptions>([](auto &v) {
             v.crop = ZTRealRect(0.0, 3.0, 4.0, 0.0);
             v.fittingOption1 = 1;
         }),
         "45 df 00 02 33 2e 45 e0 00 02 34 2e 25 e2 00 01 6f ff"},
        {"inset", Make<InTextInset>([](auto &v) {
             v.inset = 4.0;
             v.sides.top = 1.5;
             v.sides.bottom = 2.0;
         }),
         "40 01 00 02 34 2e 40 03 00 03 31 2e 35 40 05 00 02 32 2e 6f ff"},
        {"inset sides", Make<InTextInset>([](auto &v) { v.sides = ZTRealRect(1.0, 0.0, 3.0, 0.0); }),
         "40 02 00 02 31 2e 40 04 00 02 33 2e 6f ff"},
        {"grid", Make<InBaselineFrameGridData>([](auto &v) {
             v.useCustomGrid = 1;
             v.startOffset = 6.0;
             v.offsetReference = 2;
             // 12.0 becomes "1.2e1", five bytes. The name that follows has a four-byte count of
             // its units, 3, and then two bytes for each unit, high byte first.
             v.increment = 12.0;
             v.colorName = u"Red";
         }),
         "20 01 00 01 40 02 00 02 36 2e 20 03 00 02 40 04 00 05 31 2e 32 65 31 "
         "90 05 00 00 00 03 00 52 00 65 00 64 6f ff"},
        {"story options", Make<InObjectStylesStoryOptions>([](auto &v) {
             // -2 is ff fe as a 16-bit short, 70000 is 00 01 11 70 as a long, and -0.5 is the six
             // bytes "-5.e-1".
             v.storyOption1 = -2;
             v.storyOption2 = 70000;
             v.storyOption3 = -0.5;
             v.storyOption4 = 1;
         }),
         "20 65 ff fe 30 66 00 01 11 70 40 67 00 06 2d 35 2e 65 2d 31 20 68 00 01 6f ff"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.bytes(), c.hex) << c.what;
}

TEST(SimpleValueBytesTest, AnOpaqueBackgroundIsWrittenAsZeroAndReadBackAsZero) {
    InPDFPlacePrefs p;
    p.transparentBackground = 1;
    EXPECT_EQ(WriteHex(p), "6f ff");
    p.transparentBackground = 0;
    {
        // Compact writing lasts for this block only. A short of zero then shrinks to a bare tag,
        // d5 17, with no value bytes; the reads below take both this and the full form with the
        // mode off.
        CompactMode compact;
        EXPECT_EQ(WriteHex(p), "d5 17 6f ff");
    }
    InPDFPlacePrefs back;
    EXPECT_EQ(ReadHex(back, "d5 17 6f ff"), 0);
    EXPECT_EQ(back.transparentBackground, 0);
    EXPECT_EQ(ReadHex(back, "25 17 00 00 6f ff"), 0);
    EXPECT_EQ(back.transparentBackground, 0);
    // `back` still holds 0 from the read before. The bare end marker brings it to 1, so a read
    // starts from the defaults and not from what the value held.
    EXPECT_EQ(ReadHex(back, "6f ff"), 0);
    EXPECT_EQ(back.transparentBackground, 1);
    EXPECT_EQ(back.pageNumber, 1);
}

TEST(SimpleValueBytesTest, CompactFormsReadBackToTheSameValues) {
    InBaselineFrameGridData grid;
    grid.startOffset = 0.25;
    grid.colorName = u"Gr\u00fcn";
    InObjectStylesStoryOptions options;
    options.storyOption2 = 70000;
    options.storyOption1 = 3;
    std::string gridHex, optionsHex;
    {
        CompactMode compact;
        gridHex = WriteHex(grid);
        optionsHex = WriteHex(options);
    }
    // A short as a byte, a long as a long, a text as UTF-8.
    EXPECT_EQ(optionsHex, "10 65 03 30 66 00 01 11 70 6f ff");
    // Eleven bytes make 32 characters: 22 digits and ten spaces. The four letters take five bytes
    // in UTF-8, since the third is c3 bc, and the stored length counts those bytes.
    EXPECT_EQ(gridHex.substr(gridHex.size() - 32), "a0 05 00 05 47 72 c3 bc 6e 6f ff");
    InBaselineFrameGridData gridBack;
    InObjectStylesStoryOptions optionsBack;
    EXPECT_EQ(ReadHex(gridBack, gridHex), 0);
    EXPECT_EQ(ReadHex(optionsBack, optionsHex), 0);
    EXPECT_EQ(gridBack, grid);
    EXPECT_EQ(optionsBack, options);
}

TEST(SimpleValueBytesTest, NamesCompareByTheirUnits) {
    InBaselineFrameGridData a, b;
    // There is no case folding: the first units, 0x52 and 0x72, are enough to make the two differ.
    a.colorName = u"Red";
    b.colorName = u"red";
    EXPECT_NE(a, b);
    b.colorName = u"Red";
    EXPECT_EQ(a, b);
    InBaselineFrameGridData c(a);
    EXPECT_EQ(c, a);
    // Clear has to reach the name as well as the numbers, or the value would not count as empty.
    c.Clear();
    EXPECT_TRUE(c.IsEmpty());
    EXPECT_TRUE(c.colorName.IsEmpty());
}

} // namespace simple_value_bytes_test
