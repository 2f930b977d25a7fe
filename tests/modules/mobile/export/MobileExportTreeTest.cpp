#include "modules/mobile/export/MobileExportTree.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/mobile/VeskMobileModel.h"
#include "modules/mobile/MobileMediaWriters.h"
#include "modules/mobile/export/MobileExportMerge.h"
#include "tests/modules/mobile/MobileModelText.h"
#include "tests/modules/mobile/MobileWriterTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace mobileexporttreetest {

namespace fs = std::filesystem;
using testsupport::W;

struct TreeTest : ::testing::Test {
    testsupport::TempFolder folder{"mobile-tree"};
    MobileExportTree tree{testsupport::PathOf(folder.Local("export"))};

    bool Has(const std::string &rel) const { return fs::exists(folder.Local("export/" + rel)); }
};

// A run into an empty root makes the tree and writes the index files; the next run reads them
// back, merges its entry in and writes them again.
TEST_F(TreeTest, RunsReadWhatTheRunBeforeWrote) {
    for (int run = 1; run <= 2; ++run) {
        VeskMobileNews news;
        VeskMobileMediaList list;
        ZTObjArr descriptors;
        ASSERT_EQ(tree.ReadNews(news), 0);
        ASSERT_EQ(tree.ReadMediaList(list), 0);
        ASSERT_EQ(tree.ReadCatalog(W("garden2014  "), descriptors), 0);
        ASSERT_EQ(tree.MakeCatalogFolders(W("garden2014")), 0);
        EXPECT_EQ(list.medias.GetCount(), run - 1);
        EXPECT_EQ(descriptors.GetCount(), run - 1);
        EXPECT_EQ(testsupport::Narrow(news._aCurrency), run == 1 ? "" : "EUR");
        news._aCurrency = W("EUR");
        news._aExportDate = mobiletest::Local(2026, 5, run, 10);
        VeskMobileMedia media;
        media.katkeyi = 7;
        media.katinac = W("garden2014");
        media.katbezc = W(run == 1 ? "Garden" : "Garden, again");
        ASSERT_EQ(MergeMobileMedia(list, media), 0);
        ASSERT_EQ(tree.WriteNewsAndMediaList(news, list), 0);
        VeskMobileDescriptor descriptor;
        descriptor.katkeyi = 7;
        descriptor.katinac = W("garden2014");
        if (descriptors.GetCount() == 0)
            ASSERT_EQ(descriptors.Add(descriptor), 0);
        ASSERT_EQ(WriteMobileMediaInFolder(descriptors, testsupport::PathOf(folder.Local("export"))), 0);
    }
    for (const char *rel : {"News/news.xml", "Medias/media_list.xml", "Medias/garden2014/media.xml",
                            "Medias/garden2014/Navigation", "Medias/garden2014/Elements"})
        EXPECT_TRUE(Has(rel)) << rel;
    VeskMobileMediaList list;
    ASSERT_EQ(tree.ReadMediaList(list), 0);
    ASSERT_EQ(list.medias.GetCount(), 1);
    EXPECT_EQ(testsupport::Narrow(static_cast<const VeskMobileMedia *>(list.medias.GetAt(0))->katbezc),
              "Garden, again");
}

// An import name that would reach outside the catalogue's own folder is refused before anything
// is made or read for that catalogue.
TEST_F(TreeTest, ImportNamesThatNameAnotherPlaceAreRefused) {
    for (const char16_t *name : {u"..", u"../outside", u"a/b", u"a\\b", u"C:x", u"tab\there", u""}) {
        ZTObjArr descriptors;
        EXPECT_EQ(tree.ReadCatalog(ZTWString(name), descriptors), ZTErr::FILE_INVALID) << testsupport::Narrow(name);
        EXPECT_EQ(tree.MakeCatalogFolders(ZTWString(name)), ZTErr::FILE_INVALID) << testsupport::Narrow(name);
    }
    EXPECT_FALSE(Has("Medias"));
    EXPECT_FALSE(fs::exists(folder.Local("outside")));
}

// A file that exists but is no mobile file ends the run with the reader's code, and is left as
// it is.
TEST_F(TreeTest, AFileThatCannotBeReadIsReported) {
    fs::create_directories(folder.Local("export/News"));
    folder.Write("export/News/news.xml", "<news");
    VeskMobileNews news;
    EXPECT_NE(tree.ReadNews(news), 0);
    EXPECT_EQ(folder.Read("export/News/news.xml"), "<news");
}

} // namespace mobileexporttreetest
