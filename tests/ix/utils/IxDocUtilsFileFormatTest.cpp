// Document files are classified by their header bytes: host documents by the version byte that
// byte 24 points at, "XPR3" files by the version letter that their byte order points at.
#include "base/io/file/ZTWPath.h"
#include "ix/utils/IxDocUtils.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ix_doc_utils_file_format_test {

// A 33-byte header of zeros with the given bytes set.
std::string Header(const std::vector<std::pair<int, int>> &bytes, std::size_t size = 33) {
    std::string header(size, '\0');
    for (const auto &[index, value] : bytes)
        header[static_cast<std::size_t>(index)] = static_cast<char>(value);
    return header;
}

std::string HostDocument(int selector, int version) {
    return Header({{0, 6}, {1, 6}, {24, selector}, {selector == 1 ? 29 : 32, version}});
}

std::string LayoutDocument(char order, int letter) {
    const int at = order == 'I' ? 8 : 9;
    return Header({{2, order}, {3, order}, {4, 'X'}, {5, 'P'}, {6, 'R'}, {7, '3'}, {at, letter}});
}

struct Case {
    const char *what;
    std::string bytes;
    int32_t version;
};

TEST(IxDocUtilsFileFormat, ClassifiesTheHeader) {
    const std::vector<Case> cases = {
        {"host, byte 29, version byte 3", HostDocument(1, 3), 1},
        {"host, byte 29, version byte 8 (no 6)", HostDocument(1, 8), 7},
        {"host, byte 32, version byte 7", HostDocument(2, 7), 5},
        {"host, byte 32, version byte 11", HostDocument(2, 11), 10},
        {"host, version byte 2", HostDocument(1, 2), 0},
        {"host, version byte 12", HostDocument(2, 12), 0},
        {"host, byte 24 neither 1 nor 2", HostDocument(3, 8), 0},
        {"host, byte 29 set but byte 24 asks for 32", Header({{0, 6}, {1, 6}, {24, 2}, {29, 8}}), 0},
        {"only byte 0 is 6", Header({{0, 6}, {24, 1}, {29, 8}}), 0},
        {"XPR3 little-endian A", LayoutDocument('I', 'A'), 11},
        {"XPR3 big-endian E", LayoutDocument('M', 'E'), 15},
        {"XPR3 big-endian C", LayoutDocument('M', 'C'), 13},
        {"XPR3 letter F", LayoutDocument('I', 'F'), 0},
        {"XPR3 lower-case a", LayoutDocument('M', 'a'), 0},
        {"XPR3 mixed byte order", Header({{2, 'I'}, {3, 'M'}, {4, 'X'}, {5, 'P'}, {6, 'R'}, {7, '3'}, {8, 'A'}}), 0},
        {"signature XPR4", Header({{2, 'I'}, {3, 'I'}, {4, 'X'}, {5, 'P'}, {6, 'R'}, {7, '4'}, {8, 'A'}}), 0},
        {"plain text", std::string("%PDF-1.4 and some more text to fill 33 bytes"), 0},
        {"empty file", std::string(), 0},
        // A short file reads as zeros beyond its end: byte 29 is missing, so the version is 0.
        {"host header cut after byte 24", HostDocument(1, 8).substr(0, 25), 0},
        // The version letter is the last byte that is there.
        {"XPR3 header cut after byte 8", LayoutDocument('I', 'B').substr(0, 9), 12},
    };
    testsupport::TempFolder folder("file-format");
    ASSERT_TRUE(folder.Ok());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string local = folder.Write("doc" + std::to_string(i) + ".bin", cases[i].bytes);
        EXPECT_EQ(IxDocUtils::GetFileFormatVersion(testsupport::PathOf(local)), cases[i].version) << cases[i].what;
    }
}

TEST(IxDocUtilsFileFormat, AFileThatCannotBeReadIsNoDocument) {
    testsupport::TempFolder folder("file-format");
    ASSERT_TRUE(folder.Ok());
    EXPECT_EQ(IxDocUtils::GetFileFormatVersion(testsupport::PathOf(folder.Local("missing.bin"))), 0);
    // A folder is not a file, whatever its name.
    EXPECT_EQ(IxDocUtils::GetFileFormatVersion(testsupport::PathOf(folder.Path())), 0);
}

} // namespace ix_doc_utils_file_format_test
