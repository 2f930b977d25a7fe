/*
 * Checks that a library loader finds functions, reports failures and lets go of its library when
 * it loads another or is destroyed. Most failures are read back from a recording handler, and one
 * test runs with no handler at all. Freeing is observed from outside the loader, by asking the
 * dynamic linker whether a spare library is still in the process.
 */
#include "base/io/file/WinSharedLib.h"

#include "platform/sys/SharedLibrary.h"
#include "tests/base/io/file/PathTestSupport.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace win_shared_lib_test {

// A system library this test program does not load by itself, so that its unloading shows.
constexpr const char *kSpareLibrary = "libsqlite3.so.0";

bool SpareLibraryLoaded() {
    // RTLD_NOLOAD yields a handle only if the library is already loaded. That handle counts as one
    // more reference, so it must be closed or the probe itself would keep the library in the
    // process.
    void *h = dlopen(kSpareLibrary, RTLD_NOW | RTLD_NOLOAD);
    if (h)
        dlclose(h);
    return h != nullptr;
}

TEST(WinSharedLib, LoadsAndFindsFunctions) {
    pathtest::RecordingHandler handler;
    WinSharedLib lib;
    EXPECT_FALSE(lib.IsLoaded());
    ASSERT_EQ(lib.Load("Shell32"), 0);
    EXPECT_TRUE(lib.IsLoaded());
    EXPECT_STREQ(lib.GetLibraryName().GetText(), "Shell32");
    EXPECT_NE(lib.GetFunction("SHGetKnownFolderPath"), nullptr);

    EXPECT_EQ(lib.GetFunction("NoSuchFunction"), nullptr);
    EXPECT_EQ(handler.Detail(ZTErr::SHLIB_FUNCNOTFOUND), "Shell32 NoSuchFunction");
    EXPECT_EQ(handler.GetLastCode(), ZTErr::SHLIB_FUNCNOTFOUND);
}

TEST(WinSharedLib, FailedLoadLeavesNothingToCall) {
    pathtest::RecordingHandler handler;
    WinSharedLib lib;
    ASSERT_EQ(lib.Load("Shell32"), 0);
    EXPECT_EQ(lib.Load("no-such-library-here"), ZTErr::SHLIB_OPENERR);
    EXPECT_EQ(handler.Detail(ZTErr::SHLIB_OPENERR), "no-such-library-here");
    EXPECT_FALSE(lib.IsLoaded()) << "the earlier library is freed";
    EXPECT_EQ(lib.GetFunction("SHGetKnownFolderPath"), nullptr);
    // The detail names the library of the failed load, so the loader takes over the new name even
    // when opening fails.
    EXPECT_EQ(handler.Detail(ZTErr::SHLIB_FUNCNOTFOUND), "no-such-library-here SHGetKnownFolderPath");
    lib.Free();
    lib.Free();
    EXPECT_FALSE(lib.IsLoaded());
}

TEST(WinSharedLib, WorksWithoutAnErrorHandler) {
    ASSERT_EQ(SubErrHand::GetInstance(), nullptr);
    WinSharedLib lib;
    EXPECT_EQ(lib.Load("no-such-library-here"), ZTErr::SHLIB_OPENERR);
    EXPECT_EQ(lib.GetFunction("x"), nullptr);
}

TEST(WinSharedLib, LoadingAgainOrDestroyingFreesTheLibrary) {
    // If something else held the library, it would stay loaded after the loader freed it and the
    // checks below would fail.
    if (SpareLibraryLoaded())
        GTEST_SKIP() << kSpareLibrary << " is already part of the process";
    {
        WinSharedLib lib;
        if (lib.Load(kSpareLibrary) != 0)
            GTEST_SKIP() << kSpareLibrary << " is not installed";
        EXPECT_TRUE(SpareLibraryLoaded());
        EXPECT_NE(lib.GetFunction("sqlite3_libversion"), nullptr);
        ASSERT_EQ(lib.Load("Shell32"), 0);
        EXPECT_FALSE(SpareLibraryLoaded()) << "a second load frees the first library";
        ASSERT_EQ(lib.Load(kSpareLibrary), 0);
        EXPECT_TRUE(SpareLibraryLoaded());
    }
    EXPECT_FALSE(SpareLibraryLoaded()) << "destroying the loader frees its library";
}

} // namespace win_shared_lib_test
