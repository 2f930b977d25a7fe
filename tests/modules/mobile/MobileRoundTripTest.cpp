// Each export rewrites the files of the previous one after reading them back: a publication
// written and read again must come back as it was, and be written as the same bytes.
#include "datamodel/mobile/VeskMobileModel.h"
#include "modules/mobile/MobileMediaWriters.h"
#include "modules/mobile/MobileNewsWriter.h"
#include "modules/mobile/MobileShopWriters.h"
#include "modules/mobile/ReadMobileFiles.h"
#include "tests/modules/mobile/MobileModelText.h"
#include "tests/modules/mobile/MobilePublicationSample.h"
#include "tests/modules/mobile/MobileWriterTestSupport.h"
#include "tests/support/PinnedTimeZone.h"

#include <gtest/gtest.h>

#include <string>

namespace mobile_round_trip_test {

using mobiletext::Tree;
using mobiletext::Trees;

class MobileRoundTripTest : public ::testing::Test {
protected:
    mobiletest::BerlinTime zone;
    mobiletest::OutputFile file;
};

TEST_F(MobileRoundTripTest, TheMediaListIsWrittenAsItsTextAndReadBackWhole) {
    const VeskMobileMediaList list = mobilesample::MediaList();
    ASSERT_EQ(WriteMobileMediaList(list, file.Path()), 0);
    EXPECT_EQ(file.Bytes(), mobilesample::MediaListText());
    VeskMobileMediaList back;
    ASSERT_EQ(ReadMobileMediaList(file.Path(), back), 0);
    EXPECT_EQ(Tree(back), Tree(list));
    // What was read writes the same bytes again.
    ASSERT_EQ(WriteMobileMediaList(back, file.Path()), 0);
    EXPECT_EQ(file.Bytes(), mobilesample::MediaListText());
}

TEST_F(MobileRoundTripTest, TheMediaFileIsWrittenAsItsTextAndReadBackWhole) {
    ZTObjArr descriptors;
    ASSERT_EQ(descriptors.Add(mobilesample::Descriptor()), 0);
    ASSERT_EQ(WriteMobileMedia(descriptors, file.Path()), 0);
    EXPECT_EQ(file.Bytes(), mobilesample::MediaText());
    ZTObjArr back;
    ASSERT_EQ(ReadMobileMedia(file.Path(), back), 0);
    EXPECT_EQ(Trees(back), Trees(descriptors));
    ASSERT_EQ(WriteMobileMedia(back, file.Path()), 0);
    EXPECT_EQ(file.Bytes(), mobilesample::MediaText());
}

// West of UTC too: an article's validity day read back is the day written, so that the export
// rewriting what it read moves no validity date a day back.
TEST_F(MobileRoundTripTest, ArticleValidityDaysSurviveEveryRewriteInAnyZone) {
    for (const char *where : {"America/New_York", "Asia/Tokyo"}) {
        SCOPED_TRACE(where);
        testsupport::PinnedTimeZone here(where);
        ZTObjArr descriptors;
        ASSERT_EQ(descriptors.Add(mobilesample::Descriptor()), 0);
        ASSERT_EQ(WriteMobileMedia(descriptors, file.Path()), 0);
        const std::string written = file.Bytes();
        ASSERT_NE(written.find("valid_from=\"31/12/2013\""), std::string::npos) << written;
        for (int round = 0; round < 2; ++round) {
            ZTObjArr back;
            ASSERT_EQ(ReadMobileMedia(file.Path(), back), 0);
            EXPECT_EQ(Trees(back), Trees(descriptors));
            ASSERT_EQ(WriteMobileMedia(back, file.Path()), 0);
            EXPECT_EQ(file.Bytes(), written);
        }
    }
}

TEST_F(MobileRoundTripTest, TheShopFileIsWrittenAsItsTextAndReadBackWhole) {
    const VeskMobileShop shop = mobilesample::Shop();
    ASSERT_EQ(WriteMobileShop(shop, file.Path()), 0);
    EXPECT_EQ(file.Bytes(), mobilesample::ShopText());
    VeskMobileShop back;
    ASSERT_EQ(ReadMobileShop(file.Path(), back), 0);
    EXPECT_EQ(Tree(back), Tree(shop));
    ASSERT_EQ(WriteMobileShop(back, file.Path()), 0);
    EXPECT_EQ(file.Bytes(), mobilesample::ShopText());
}

TEST_F(MobileRoundTripTest, TheNewsFileIsWrittenAsItsTextAndReadBackWhole) {
    const VeskMobileNews news = mobilesample::News();
    ASSERT_EQ(WriteMobileNews(news, file.Path()), 0);
    EXPECT_EQ(file.Bytes(), mobilesample::NewsText());
    VeskMobileNews back;
    ASSERT_EQ(ReadMobileNews(file.Path(), back), 0);
    EXPECT_EQ(Tree(back), Tree(news));
    ASSERT_EQ(WriteMobileNews(back, file.Path()), 0);
    EXPECT_EQ(file.Bytes(), mobilesample::NewsText());
}

} // namespace mobile_round_trip_test
