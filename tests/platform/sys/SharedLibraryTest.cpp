/*
 * Checks how psys turns a library name into an open module and finds functions in it. The math
 * library already loaded in the process serves as a known target: tests link or map other names to
 * its file and then call cos through the opened module, where cos(0) = 1 proves that the right
 * file was reached. Further tests cover built-in modules, whose functions come from a table of
 * addresses. Settings and that table are shared by the process, so the fixture resets them after
 * each test.
 */
#include "platform/sys/SharedLibrary.h"

#include "platform/sys/FileSystem.h"
#include "platform/sys/Settings.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

#include <cmath>
#include <dlfcn.h>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace shared_library_test {

// The file of the C math library that this process uses.
std::string MathLibraryFile() {
    // Asks the loader for cos in its default search order, then asks which loaded file holds that
    // address. If either step fails the result is empty, and SetUp stops the test.
    Dl_info info{};
    void *fn = dlsym(RTLD_DEFAULT, "cos");
    if (!fn || !dladdr(fn, &info) || !info.dli_fname)
        return std::string();
    return info.dli_fname;
}

using CosFunction = double (*)(double);

// A function with an easily recognised result, to be registered in a built-in module of the test's
// own.
int32_t Seven() {
    return 7;
}

class SharedLibraryTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    void SetUp() override {
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-lib");
        ASSERT_TRUE(m_tempFolder->Ok());
        root = m_tempFolder->Path();
        mathFile = MathLibraryFile();
        ASSERT_FALSE(mathFile.empty());
    }
    // GoogleTest calls this even after a fatal failure in SetUp, so the settings and built-in
    // modules are reset in that case too.
    void TearDown() override {
        psys::ClearSettingOverride("LIBRARY_MAP");
        psys::ClearSettingOverride("LIBRARY_PATH");
        psys::ClearSettingOverride("DRIVES");
        psys::RestoreBuiltinLibraries();
        m_tempFolder.reset();
    }
    // Opens a name and calls its cos; NaN when it cannot.
    double CosThrough(const std::string &name) {
        // NaN is unequal to every number, itself included, so a failed open or lookup cannot pass
        // a comparison with 1.0.
        psys::SharedLibrary *lib = psys::OpenSharedLibrary(name);
        if (!lib)
            return NAN;
        auto fn = reinterpret_cast<CosFunction>(psys::FindLibraryFunction(lib, "cos"));
        // The call comes before the close, since the function's address may no longer be valid
        // once the library is unloaded.
        const double r = fn ? fn(0.0) : NAN;
        psys::CloseSharedLibrary(lib);
        return r;
    }
    std::string root;
    std::string mathFile;
};

TEST_F(SharedLibraryTest, NamesAreFoundThroughMapFoldersAndSystem) {
    // Two links to one file, named so that "foo" can match only as lib<name>.so and "bar" only as
    // <name>.so.
    ASSERT_EQ(symlink(mathFile.c_str(), (root + "/libfoo.so").c_str()), 0);
    ASSERT_EQ(symlink(mathFile.c_str(), (root + "/bar.so").c_str()), 0);
    // Entries are name=path, separated by semicolons. "other" leads to a file that does not exist,
    // so its open must fail.
    psys::SetSettingOverride("LIBRARY_MAP", "MathLib=" + mathFile + ";other=/nonexistent.so");
    // The first folder is absent; the search has to go on to the second.
    psys::SetSettingOverride("LIBRARY_PATH", "/nonexistent-folder:" + root);
    psys::SetSettingOverride("DRIVES", "C:=/;T:=" + root);
    const std::string found[] = {
        "mathlib",     // name map, without regard to case
        "MATHLIB.DLL", // ".dll" dropped
        "foo",         // search folder: lib<name>.so
        "foo.dll",
        "bar",           // search folder: <name>.so
        "libfoo.so",     // search folder: the name itself
        mathFile,        // a local path
        "T:\\libfoo.so", // Windows text through the drive map
        "libm.so.6",     // the system's own search
    };
    for (const std::string &name : found)
        EXPECT_EQ(CosThrough(name), 1.0) << name;

    // Covers a mapped file that is absent, an unknown name, an empty name, a drive without a
    // mapping, and a mapped drive without the file. A failed open has to leave an error text as
    // well as return null.
    const std::string missing[] = {"other", "nosuchlibrary", "", "Q:\\x.so", "T:\\missing.so"};
    for (const std::string &name : missing) {
        EXPECT_EQ(psys::OpenSharedLibrary(name), nullptr) << name;
        EXPECT_FALSE(psys::LastSharedLibraryError().empty()) << name;
    }
}

// The link would match "planted" by the lib<name>.so form if the current folder took part in the
// search.
TEST_F(SharedLibraryTest, TheCurrentFolderIsNotSearched) {
    ASSERT_EQ(symlink(mathFile.c_str(), (root + "/libplanted.so").c_str()), 0);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(root.c_str()), 0);
    // A non-fatal check, so that the next line still runs on failure and puts the process-wide
    // working folder back.
    EXPECT_EQ(psys::OpenSharedLibrary("planted"), nullptr);
    EXPECT_EQ(chdir(cwd), 0);
}

TEST_F(SharedLibraryTest, MissingFunctionsGiveNull) {
    psys::SetSettingOverride("LIBRARY_MAP", "m=" + mathFile);
    psys::SharedLibrary *lib = psys::OpenSharedLibrary("m");
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(psys::FindLibraryFunction(lib, "no_such_function_here"), nullptr);
    // A null name or a null module gives null instead of a crash, and closing null is accepted
    // too.
    EXPECT_EQ(psys::FindLibraryFunction(lib, nullptr), nullptr);
    EXPECT_EQ(psys::FindLibraryFunction(nullptr, "cos"), nullptr);
    psys::CloseSharedLibrary(lib);
    psys::CloseSharedLibrary(nullptr);
}

// Compares addresses without calling the functions. The last row asks mpr for a function that
// shell32 has: a lookup stays within the module it was given and does not fall through to another.
TEST_F(SharedLibraryTest, BuiltinModulesServeTheFileLayer) {
    const struct {
        const char *library;
        const char *function;
        void *address;
    } cases[] = {
        {"Shell32", "SHGetKnownFolderPath", reinterpret_cast<void *>(&psys::KnownFolderExport)},
        {"shell32.dll", "SHGetFolderPathW", reinterpret_cast<void *>(&psys::FolderPathExport)},
        {"MPR", "WNetGetUniversalNameW", reinterpret_cast<void *>(&psys::UniversalNameExport)},
        {"mpr", "SHGetFolderPathW", nullptr},
    };
    for (const auto &c : cases) {
        psys::SharedLibrary *lib = psys::OpenSharedLibrary(c.library);
        ASSERT_NE(lib, nullptr) << c.library;
        EXPECT_EQ(psys::FindLibraryFunction(lib, c.function), c.address) << c.function;
        psys::CloseSharedLibrary(lib);
    }
}

TEST_F(SharedLibraryTest, BuiltinModulesCanBeReplacedAndRestored) {
    // Registered with ".dll" and a capital letter, then opened and removed as "custom": the ending
    // and the case do not matter.
    psys::RegisterBuiltinLibrary("Custom.dll", {{"Seven", reinterpret_cast<void *>(&Seven)}});
    psys::SharedLibrary *lib = psys::OpenSharedLibrary("custom");
    ASSERT_NE(lib, nullptr);
    // Removal affects later opens only. The module opened above still finds and runs Seven, while
    // a new open of the same name fails.
    psys::RemoveBuiltinLibrary("custom");
    auto fn = reinterpret_cast<int32_t (*)()>(psys::FindLibraryFunction(lib, "Seven"));
    ASSERT_NE(fn, nullptr) << "an open module keeps its functions";
    EXPECT_EQ(fn(), 7);
    psys::CloseSharedLibrary(lib);
    EXPECT_EQ(psys::OpenSharedLibrary("custom"), nullptr);

    psys::RemoveBuiltinLibrary("Shell32");
    EXPECT_EQ(psys::OpenSharedLibrary("Shell32"), nullptr);
    // Brings a removed standard module back without registering it again.
    psys::RestoreBuiltinLibraries();
    lib = psys::OpenSharedLibrary("Shell32");
    EXPECT_NE(lib, nullptr);
    psys::CloseSharedLibrary(lib);
}

} // namespace shared_library_test
