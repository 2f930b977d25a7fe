/*
 * Checks the translation of Windows error numbers and of C run-time errno values into the
 * program's own codes. The two functions have separate tables, because the same number can mean
 * different things in each. A number outside its table becomes SYSTEM_ERR, and the number itself
 * is left as the detail in the registered handler, if there is one.
 */
#include "base/core/string/ZTMapError.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_map_error_test {

// Needs nothing beyond the recorder; creating one puts a handler in place that receives the
// detail.
class DetailHandler : public testsupport::ErrorRecorder {};

// Must be asked with the code the mapping returned, since a different code would discard the
// detail.
std::string Detail(SubErrHand &h, int32_t code) {
    ZTString out;
    h.GetErrorText(code, out);
    return out.GetText();
}

struct MapCase {
    uint32_t system;
    int32_t code;
};

TEST(ZTMapWinError, KnownCodesMapToTheirTexts) {
    // 18 and 38 map to 0 just as 0 does, so a caller sees no error for them. Several numbers may
    // share one code, as 39 and 112 do.
    const MapCase cases[] = {
        {0, 0},
        {18, 0},
        {38, 0},
        {2, ZTErr::FILE_NOTFOUND},
        {3, ZTErr::FILE_DIRNOTF},
        {5, ZTErr::FILE_PERM},
        {15, ZTErr::FILE_NOSVOL},
        {19, ZTErr::FILE_WRPERM},
        {32, ZTErr::FILE_BUSY},
        {33, ZTErr::FILE_FILELOCK},
        {39, ZTErr::FILE_DISKFULL},
        {112, ZTErr::FILE_DISKFULL},
        {80, ZTErr::FILE_EXISTS},
        {183, ZTErr::FILE_EXISTS},
        {108, ZTErr::FILE_VOLLOCK},
        {110, ZTErr::FILE_NOOPEN},
        {111, ZTErr::FILE_INVALID},
        {123, ZTErr::FILE_INVALID},
        {206, ZTErr::FILE_INVALID},
        {267, ZTErr::FILE_INVALID},
        {8, ZTErr::ALLOCERR},
        {14, ZTErr::ALLOCERR},
        {4, ZTErr::FILE_TOMANY},
        {1127, ZTErr::FILE_IOERR},
        {1223, ZTErr::CMDCANC},
    };
    DetailHandler h;
    for (const MapCase &c : cases) {
        // Clears between the cases so that a detail left by one number cannot be blamed on the
        // next.
        h.ClearDetails();
        EXPECT_EQ(ZTMapWinError(c.system), c.code) << c.system;
        EXPECT_EQ(h.GetLastCode(), 0) << "known code " << c.system << " leaves no detail";
    }
}

TEST(ZTMapErrno, KnownNumbersMapToTheirTexts) {
    const MapCase cases[] = {
        {0, 0},
        {2, ZTErr::FILE_NOTFOUND},
        {13, ZTErr::FILE_PERM},
        {24, ZTErr::FILE_TOMANY},
        {28, ZTErr::FILE_DISKFULL},
        {17, ZTErr::FILE_EXISTS},
        {12, ZTErr::ALLOCERR},
    };
    for (const MapCase &c : cases)
        EXPECT_EQ(ZTMapErrno(static_cast<int32_t>(c.system)), c.code) << c.system;
}

TEST(ZTMapError, UnknownNumbersGiveSystemErrorWithTheNumberAsDetail) {
    DetailHandler h;
    // The handler must already exist at this point, because the number is handed to it during the
    // call.
    EXPECT_EQ(ZTMapWinError(87), ZTErr::SYSTEM_ERR);
    EXPECT_EQ(Detail(h, ZTErr::SYSTEM_ERR), "87");

    // The run-time table does not know Windows' numbers, and the other way round.
    EXPECT_EQ(ZTMapErrno(5), ZTErr::SYSTEM_ERR);
    EXPECT_EQ(Detail(h, ZTErr::SYSTEM_ERR), "5");
    // 13 is a permission error for errno but unknown as a Windows number, and 5 is the reverse.
    // Calling the wrong function therefore loses the meaning.
    EXPECT_EQ(ZTMapWinError(13), ZTErr::SYSTEM_ERR);
    EXPECT_EQ(Detail(h, ZTErr::SYSTEM_ERR), "13");
}

TEST(ZTMapError, UnknownNumberWithoutHandlerStillGivesSystemError) {
    // Asserted first, as a leftover handler would take the detail and the test would no longer
    // cover the path without one.
    ASSERT_EQ(SubErrHand::GetInstance(), nullptr);
    EXPECT_EQ(ZTMapWinError(0xFFFFFFFFu), ZTErr::SYSTEM_ERR);
    EXPECT_EQ(ZTMapErrno(-1), ZTErr::SYSTEM_ERR);
}

} // namespace zt_map_error_test
