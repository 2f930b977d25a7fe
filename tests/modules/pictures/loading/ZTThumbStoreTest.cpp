// The thumbnail store's folder and index on real files in a temporary folder.
#include "modules/pictures/ZTThumbStore.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A path that cannot be mapped is reported here and the test goes on with the text as it stands.
std::u16string WindowsPath(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return text;
}

ZTWPath PathOf(const std::string &local) {
    return ZTWPath(ZTWString(WindowsPath(local).c_str()), ZTWPath::PLATFORM_PATH_TYPE);
}

std::u16string Units(const ZTWString &text) {
    return std::u16string(text.GetText() ? text.GetText() : u"", static_cast<size_t>(text.GetLength()));
}

// One thumbnail as the index holds it: three strings in a row, in this order. A line of the file
// has another order, with the name first, then key and options.
struct Entry {
    std::u16string key, options, path;
    bool operator==(const Entry &) const = default;
};

// Google Test finds this by its name and prints entries with it when a comparison fails. Narrowing
// loses characters beyond one byte, which only affects the message.
void PrintTo(const Entry &e, std::ostream *os) {
    auto narrow = [](const std::u16string &s) { return std::string(s.begin(), s.end()); };
    *os << "{" << narrow(e.key) << " | " << narrow(e.options) << " | " << narrow(e.path) << "}";
}

std::vector<Entry> Entries(const ZTThumbStore &store) {
    std::vector<Entry> out;
    const ZTWStrArr &index = store.GetIndex();
    // The bound i + 2 keeps the loop from reading past the end of an incomplete group of three.
    for (int32_t i = 0; i + 2 < index.GetCount(); i += 3)
        out.push_back({Units(index[i]), Units(index[i + 1]), Units(index[i + 2])});
    // Catches what the loop passes over: 10 strings would give three entries and a remainder of 1.
    EXPECT_EQ(index.GetCount() % 3, 0);
    return out;
}

class ThumbStore : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.Ok()); }

    // The store on the base folder, with the index file written as given.
    void WriteIndex(const std::string &bytes) {
        // The tests write the index before SetFolder runs, so the folder has to be made here.
        // Making it again is no error, which lets a loop call this repeatedly.
        std::filesystem::create_directories(folder.Local("base/ZTThumbs"));
        folder.Write("base/ZTThumbs/ZTThumbs.dir", bytes);
    }
    std::u16string ThumbPath(const std::string &name) { return WindowsPath(folder.Local("base/ZTThumbs/" + name)); }

    testsupport::TempFolder folder{"vesk-thumbs"};
    ZTThumbStore store;
};

TEST_F(ThumbStore, SetFolderMakesTheStoreFolderWithItsParents) {
    // Neither "a" nor "a/b" exists yet, so three levels have to be made, the last being the
    // store's own folder.
    ASSERT_EQ(store.SetFolder(PathOf(folder.Local("a/b"))), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Local("a/b/ZTThumbs")));
    // A missing index file reads as an empty store.
    ASSERT_EQ(store.ReadIndex(), 0);
    EXPECT_EQ(store.GetIndex().GetCount(), 0);
    EXPECT_EQ(store.GetThumbCounter(), 0);
}

TEST_F(ThumbStore, AFolderThatCannotBeMadeIsReportedAndKept) {
    // A plain file where a parent folder is needed makes it impossible to create the folder below
    // it.
    folder.Write("file", "not a folder");
    EXPECT_NE(store.SetFolder(PathOf(folder.Local("file/base"))), 0);
    // The path that comes back is the base folder as given, without the store's own subfolder.
    EXPECT_EQ(Units(store.GetFolder().GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
              WindowsPath(folder.Local("file/base")));
}

TEST_F(ThumbStore, TheIndexGivesKeyOptionsAndPathPerLineAndTheCounterFromTheThirdLine) {
    // The counter is the number that starts the third line. Both line ends occur, and the second
    // entry ends in a comma, which gives it empty options.
    WriteIndex("ZTThumbs index\r\nversion 1\r\n42 thumbs\r\n"
               "t1.png,101,rot=90;Rarea=0.1000,0.2000,0.9000,1.0000;\r\n"
               "t2.jpg,102,\n"
               "t3.png,103,size=10,20;fill=0:128:255;\n");
    ASSERT_EQ(store.SetFolder(PathOf(folder.Local("base"))), 0);
    ASSERT_EQ(store.ReadIndex(), 0);
    EXPECT_EQ(store.GetThumbCounter(), 42);
    // Only the first two commas separate: the option string keeps its own.
    EXPECT_EQ(Entries(store), (std::vector<Entry>{
                                  {u"101", u"rot=90;Rarea=0.1000,0.2000,0.9000,1.0000;", ThumbPath("t1.png")},
                                  {u"102", u"", ThumbPath("t2.jpg")},
                                  {u"103", u"size=10,20;fill=0:128:255;", ThumbPath("t3.png")},
                              }));
    // Reading again gives the same index, not twice the entries.
    ASSERT_EQ(store.ReadIndex(), 0);
    // Three entries of three strings each.
    EXPECT_EQ(store.GetIndex().GetCount(), 9);
}

TEST_F(ThumbStore, HeaderLinesAloneOrAnEmptyCounterLineGiveNoEntriesAndCounterZero) {
    // The third line is missing, empty or without a number, and each case counts as 0.
    for (const char *bytes : {"one\r\ntwo\r\n", "one\r\ntwo\r\n\r\n", "one\ntwo\nnone\n"}) {
        SCOPED_TRACE(bytes);
        WriteIndex(bytes);
        ASSERT_EQ(store.SetFolder(PathOf(folder.Local("base"))), 0);
        ASSERT_EQ(store.ReadIndex(), 0);
        EXPECT_EQ(store.GetIndex().GetCount(), 0);
        EXPECT_EQ(store.GetThumbCounter(), 0);
    }
}

TEST_F(ThumbStore, ALongLineIsOneEntryWithItsCharactersWhole) {
    // Far beyond 254 bytes, with multi-byte characters across every old cut.
    std::string name, options;
    std::u16string wideName, wideOptions;
    // Each round adds 2 bytes to the name and 11 to the options, so the line has 780 bytes from
    // this loop alone. The wide strings are the same text in UTF-16, to compare with.
    for (int i = 0; i < 60; ++i) {
        name += "\xC3\xA4"; // ä
        wideName += u'\u00E4';
        options += "prefix=\xE2\x82\xAC;"; // €
        wideOptions += u"prefix=\u20AC;";
    }
    name += ".png";
    wideName += u".png";
    // The short line after the long one shows that reading goes on at the right place.
    WriteIndex("h1\nh2\n3\n" + name + ",77," + options + "\r\nlast.png,78,clip=1;\n");
    ASSERT_EQ(store.SetFolder(PathOf(folder.Local("base"))), 0);
    ASSERT_EQ(store.ReadIndex(), 0);
    const std::vector<Entry> entries = Entries(store);
    // An ASSERT, because the lines below index into the entries.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, u"77");
    EXPECT_EQ(entries[0].options, wideOptions);
    EXPECT_EQ(entries[0].path, WindowsPath(folder.Local("base/ZTThumbs")) + u"\\" + wideName);
    EXPECT_EQ(entries[1], (Entry{u"78", u"clip=1;", ThumbPath("last.png")}));
}

TEST_F(ThumbStore, ANameThatLeavesTheStoreFolderIsLeftOutAndALineWithoutCommasIsANameAlone) {
    // Three of the five lines are dropped: the one going up, the one naming a subfolder and the
    // bare "..". A dropped line doesn't end the reading, as "ok.png" after them is still found.
    WriteIndex("h1\nh2\n5\n../outside.png,1,\nsub/inner.png,2,\n..,3,\nno commas\nok.png,4,\n");
    ASSERT_EQ(store.SetFolder(PathOf(folder.Local("base"))), 0);
    ASSERT_EQ(store.ReadIndex(), 0);
    // A line without commas names its file alone.
    EXPECT_EQ(Entries(store),
              (std::vector<Entry>{{u"", u"", ThumbPath("no commas")}, {u"4", u"", ThumbPath("ok.png")}}));
}

} // namespace
