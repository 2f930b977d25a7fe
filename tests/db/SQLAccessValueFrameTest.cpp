// The parts of the typed getters that the back ends share: the frame around a column read and
// the narrowing of numbers into the getter's type.
#include "base/core/object/ZTErrors.h"
#include "db/SQLAccess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sqlaccess_value_frame_test {

// Only to reach the shared helpers; never instantiated.
struct Helpers : SQLAccess {
    using SQLAccess::NarrowWhole;
    using SQLAccess::ReadColumnValue;
    using SQLAccess::WholeFromDouble;
};

// What the begin step finds and passes on to the read step.
struct Column {
    bool isNull = false;
    int32_t value = 0;
};

TEST(SQLAccessValueFrameTest, OutputIsResetUnlessAValueIsRead) {
    struct Case {
        int32_t beginResult;
        bool isNull;
        int32_t readResult;
        int32_t expectedResult;
        int32_t expectedOut;
        // How often the read step must run: once if begin succeeds and the column is not NULL,
        // otherwise not at all.
        int reads;
    };
    const Case cases[] = {
        {0, false, 0, 0, 42, 1},                                      // a value
        {0, true, 0, 0, -1, 0},                                       // NULL: reset, read not called
        {ZTErr::SQL_OUTIDX, false, 0, ZTErr::SQL_OUTIDX, -1, 0},      // no such column
        {0, false, ZTErr::SQL_TYPMIS, ZTErr::SQL_TYPMIS, -1, 1},      // a failed read leaves no half value
        {ZTErr::SQL_TRUNCATED, true, 0, ZTErr::SQL_TRUNCATED, -1, 0}, // a failed begin wins over NULL
    };
    for (const Case &c : cases) {
        Column column{c.isNull, 42};
        // Three distinct numbers tell the outcomes apart: 7 means out was not touched, -1 that it
        // was reset, 42 that the column was read.
        int32_t out = 7;
        int reads = 0;
        const int32_t rc = Helpers::ReadColumnValue(
            [&](Column *&found, bool &isNull) {
                found = &column;
                // Set even when begin reports an error, so that the last row can show the error
                // being returned although the column is also NULL.
                isNull = c.isNull;
                return c.beginResult;
            },
            [&](Column &found) {
                ++reads;
                // Written before the error code is returned. In the SQL_TYPMIS row out is 42 for a
                // moment and must end as -1, so the reset has to run after a failed read.
                out = found.value;
                return c.readResult;
            },
            [&] { out = -1; });
        EXPECT_EQ(rc, c.expectedResult) << c.beginResult << "/" << c.isNull << "/" << c.readResult;
        EXPECT_EQ(out, c.expectedOut) << c.beginResult << "/" << c.isNull << "/" << c.readResult;
        EXPECT_EQ(reads, c.reads);
    }
}

TEST(SQLAccessValueFrameTest, WholeNumbersNarrowOnlyWhenTheyFit) {
    // The limits of both types and the first number beyond each: 32768 fails for int16_t and fits
    // int32_t, 2147483648 fails for both.
    const struct {
        int64_t value;
        bool fitsShort;
        bool fitsInt;
    } cases[] = {
        {0, true, true},
        {32767, true, true},
        {-32768, true, true},
        {32768, false, true},
        {-32769, false, true},
        {2147483647, false, true},
        {-2147483648LL, false, true},
        {2147483648LL, false, false},
        {-2147483649LL, false, false},
    };
    for (const auto &c : cases) {
        int16_t s = 5;
        int32_t i = 5;
        // The type of the output variable decides the range that applies.
        EXPECT_EQ(Helpers::NarrowWhole(c.value, s), c.fitsShort ? 0 : ZTErr::SQL_TYPMIS) << c.value;
        EXPECT_EQ(Helpers::NarrowWhole(c.value, i), c.fitsInt ? 0 : ZTErr::SQL_TYPMIS) << c.value;
        // On a misfit the output keeps its 5 and gets no cut-off bits; clearing it is left to the
        // caller, as in the reset step above.
        EXPECT_EQ(s, c.fitsShort ? c.value : 5) << c.value;
        EXPECT_EQ(i, c.fitsInt ? c.value : 5) << c.value;
    }
}

TEST(SQLAccessValueFrameTest, DoublesBecomeWholeNumbersOnlyWhenExact) {
    const double inf = std::numeric_limits<double>::infinity();
    // Fractions are refused, not rounded: -0.5 does not become 0. Infinity, NaN and numbers beyond
    // int32_t must be caught before any cast, because converting them is undefined in C++.
    const struct {
        double value;
        int32_t result;
        int32_t out;
    } cases[] = {
        {3.0, 0, 3},
        {-0.0, 0, 0},
        {2147483647.0, 0, 2147483647},
        {-2147483648.0, 0, INT32_MIN},
        {12.5, ZTErr::SQL_TYPMIS, 9},
        {-0.5, ZTErr::SQL_TYPMIS, 9},
        {2147483648.0, ZTErr::SQL_TYPMIS, 9},
        {-2147483649.0, ZTErr::SQL_TYPMIS, 9},
        {inf, ZTErr::SQL_TYPMIS, 9},
        {-inf, ZTErr::SQL_TYPMIS, 9},
        {std::nan(""), ZTErr::SQL_TYPMIS, 9},
    };
    for (const auto &c : cases) {
        // The 9 has to survive each refused conversion.
        int32_t out = 9;
        EXPECT_EQ(Helpers::WholeFromDouble(c.value, out), c.result) << c.value;
        EXPECT_EQ(out, c.out) << c.value;
    }
}

} // namespace sqlaccess_value_frame_test
