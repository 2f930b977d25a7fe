#include "modules/mobile/export/MobileExportMerge.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/mlkData.h"
#include "datamodel/mobile/VeskMobileModel.h"
#include "modules/mobile/MobileMediaWriters.h"
#include "modules/mobile/ReadMobileFiles.h"
#include "modules/mobile/export/MobileExporter.h"
#include "tests/modules/mobile/MobileModelText.h"
#include "tests/modules/mobile/MobilePublicationSample.h"
#include "tests/modules/mobile/MobileWriterTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace mobileexportmergetest {

using mobiletest::Asset;
using mobiletest::Property;
using testsupport::W;

VeskMobileMedia Media(int32_t key, const char *name) {
    VeskMobileMedia m;
    m.katkeyi = key;
    m.katbezc = W(name);
    m.katinac = W(name);
    return m;
}

std::string Keys(const VeskMobileMediaList &list) {
    std::string out;
    for (int32_t i = 0; i < list.medias.GetCount(); ++i) {
        const auto &m = *static_cast<const VeskMobileMedia *>(list.medias.GetAt(i));
        out += (out.empty() ? "" : " ") + std::to_string(m.katkeyi) + ":" + testsupport::Narrow(m.katbezc);
    }
    return out;
}

TEST(MergeMobileMedia, NewCatalogueGoesFirstAKnownOneKeepsItsPlace) {
    VeskMobileMediaList list;
    ASSERT_EQ(MergeMobileMedia(list, Media(12, "spring")), 0);
    ASSERT_EQ(MergeMobileMedia(list, Media(13, "autumn")), 0);
    EXPECT_EQ(Keys(list), "13:autumn 12:spring");
    // A changed entry takes the new values in its place; an equal one stays as it is.
    VeskMobileMedia changed = Media(12, "spring two");
    ASSERT_EQ(changed.assets.Add(Asset(1, u"media-12-900-2-thumb.jpg", 1, 0)), 0);
    ASSERT_EQ(MergeMobileMedia(list, changed), 0);
    EXPECT_EQ(Keys(list), "13:autumn 12:spring two");
    EXPECT_EQ(static_cast<const VeskMobileMedia *>(list.medias.GetAt(1))->assets.GetCount(), 1);
    ASSERT_EQ(MergeMobileMedia(list, Media(13, "autumn")), 0);
    EXPECT_EQ(Keys(list), "13:autumn 12:spring two");
}

// What one export run builds for a document: the catalogue, its section and its page.
struct ExportRun {
    VeskMobileDescriptor descriptor;
    VeskMobileSection section;
    VeskMobilePage page;

    ExportRun(const char *name, int32_t sectionKey, int32_t pageKey, int32_t firstPage, int32_t variantType) {
        descriptor.katkeyi = 7;
        descriptor.katbezc = W(name);
        descriptor.katinac = W("garden2014");
        EXPECT_EQ(descriptor.properties.Add(Property(u"run", W(name).GetText())), 0);
        section.strkeyi = sectionKey;
        section.strbezc = W("Section " + std::to_string(sectionKey));
        section.strnums = static_cast<int16_t>(sectionKey);
        const std::string thumb = "page-" + std::to_string(pageKey) + "-1-thumb.jpg";
        EXPECT_EQ(section.assets.Add(Asset(0, W(thumb).GetText(), 1, 0)), 0);
        page.dvfkeyi = pageKey;
        page.doksnei = firstPage;
        page.dokkvtkeyi = variantType;
        page.dokbezc = W(name);
        EXPECT_EQ(page.assets.Add(Asset(0, W("page-" + std::to_string(pageKey) + "-1.jpg").GetText(), 0, 0)), 0);
        EXPECT_EQ(page.assets.Add(Asset(0, W(thumb).GetText(), 1, 0)), 0);
    }
    void AddElement(int32_t key, const char *title) {
        VeskMobileElement e;
        e.prokeyi = key;
        e.prokvtkeyi = 3;
        e.protitc = W(title);
        EXPECT_EQ(e.assets.Add(Asset(0, W("pro-" + std::to_string(key) + "-1.jpg").GetText(), 0, 0)), 0);
        EXPECT_EQ(descriptor.elements.Add(e), 0);
    }
    // Numbering and merge, as the export's steps 24 and 25 run them.
    int32_t Into(ZTObjArr &stored, const std::vector<int32_t> &drop = {}) {
        MobileExporter(nullptr).NumberAssets(stored, descriptor, section, page);
        ZTKeyArr dropKeys;
        for (int32_t k : drop)
            EXPECT_EQ(dropKeys.Add(k), 0);
        return MergeMobileDescriptor(stored, descriptor, section, page, dropKeys, page.doksnei);
    }
};

const VeskMobileDescriptor &Only(const ZTObjArr &stored) {
    EXPECT_EQ(stored.GetCount(), 1);
    return *static_cast<const VeskMobileDescriptor *>(stored.GetAt(0));
}

const VeskMobileSection &SectionAt(const VeskMobileDescriptor &d, int32_t i) {
    return *static_cast<const VeskMobileSection *>(d.sections.GetAt(i));
}

std::string AssetIds(const ZTObjArr &assets) {
    std::string out;
    for (int32_t i = 0; i < assets.GetCount(); ++i)
        out += (out.empty() ? "" : ",") + std::to_string(static_cast<const VeskMobileAsset *>(assets.GetAt(i))->nUID);
    return out;
}

// Three runs into one media file, each read back from the file the previous one wrote.
TEST(MergeMobileDescriptor, RunsAccumulateInTheMediaFile) {
    testsupport::TempFolder folder("mobile-merge");
    const ZTWPath file = testsupport::PathOf(folder.Local("media.xml"));
    ZTObjArr stored;

    // First run: the catalogue with its section, page and elements, ids from 1.
    ExportRun first("first", 40, 900, 2, 3);
    first.AddElement(55, "Spade");
    ASSERT_EQ(first.Into(stored), 0);
    {
        const VeskMobileDescriptor &d = Only(stored);
        ASSERT_EQ(d.sections.GetCount(), 1);
        const VeskMobileSection &s = SectionAt(d, 0);
        EXPECT_EQ(AssetIds(s.assets), "1");
        ASSERT_EQ(s.pages.GetCount(), 1);
        EXPECT_EQ(AssetIds(static_cast<const VeskMobilePage *>(s.pages.GetAt(0))->assets), "2,3");
        EXPECT_EQ(AssetIds(static_cast<const VeskMobileElement *>(d.elements.GetAt(0))->assets), "4");
    }
    ASSERT_EQ(WriteMobileMedia(stored, file), 0);
    ZTObjArr read;
    ASSERT_EQ(ReadMobileMedia(file, read), 0);
    // The reader gives an asset the image key of its id, which a page file does not carry.
    const std::regex imageKey("bldkeyi=\\[[0-9]+\\] ");
    EXPECT_EQ(std::regex_replace(mobiletext::Trees(read), imageKey, ""),
              std::regex_replace(mobiletext::Trees(stored), imageKey, ""));

    // Second run, another document in a new section: the header is the new one, the stored
    // properties stay, the section is added, a known element is replaced and a new one added.
    ExportRun second("second", 41, 901, 4, 3);
    second.AddElement(55, "Spade new");
    second.AddElement(56, "Fork");
    ASSERT_EQ(second.Into(read), 0);
    {
        const VeskMobileDescriptor &d = Only(read);
        EXPECT_EQ(testsupport::Narrow(d.katbezc), "second");
        ASSERT_EQ(d.properties.GetCount(), 1);
        EXPECT_EQ(testsupport::Narrow(static_cast<const VeskMobileProperty *>(d.properties.GetAt(0))->value), "first");
        ASSERT_EQ(d.sections.GetCount(), 2);
        EXPECT_EQ(SectionAt(d, 1).strkeyi, 41);
        EXPECT_EQ(AssetIds(SectionAt(d, 1).assets), "5");
        ASSERT_EQ(d.elements.GetCount(), 2);
        EXPECT_EQ(testsupport::Narrow(static_cast<const VeskMobileElement *>(d.elements.GetAt(0))->protitc),
                  "Spade new");
        EXPECT_EQ(AssetIds(static_cast<const VeskMobileElement *>(d.elements.GetAt(1))->assets), "9");
    }
    ASSERT_EQ(WriteMobileMedia(read, file), 0);
    ZTObjArr again;
    ASSERT_EQ(ReadMobileMedia(file, again), 0);

    // Third run, the first document again: its page is replaced in place with ids above the
    // others (its stored ids not counted), its section keeps its place and gains no second copy
    // of the thumbnail whose file it knows.
    ExportRun third("third", 40, 900, 2, 3);
    ASSERT_EQ(third.Into(again), 0);
    const VeskMobileDescriptor &d = Only(again);
    ASSERT_EQ(d.sections.GetCount(), 2);
    const VeskMobileSection &s = SectionAt(d, 0);
    EXPECT_EQ(s.strkeyi, 40);
    EXPECT_EQ(AssetIds(s.assets), "1");
    ASSERT_EQ(s.pages.GetCount(), 1);
    const auto &page = *static_cast<const VeskMobilePage *>(s.pages.GetAt(0));
    EXPECT_EQ(testsupport::Narrow(page.dokbezc), "third");
    EXPECT_EQ(AssetIds(page.assets), "11,12");
}

// A document that now serves other variant types: the stored pages at its first page in the
// variant types the page builder named go; other pages stay.
TEST(MergeMobileDescriptor, PagesOfDroppedVariantTypesAtTheDocumentsPlaceGo) {
    ZTObjArr stored;
    ExportRun first("first", 40, 900, 2, 3);
    ASSERT_EQ(first.Into(stored), 0);
    for (const auto &[key, firstPage, type] : {std::tuple{905, 2, 4}, std::tuple{906, 8, 3}}) {
        ExportRun other("other", 40, key, firstPage, type);
        ASSERT_EQ(other.Into(stored), 0);
    }
    const auto pages = [&] {
        std::string out;
        const VeskMobileSection &s = SectionAt(Only(stored), 0);
        for (int32_t i = 0; i < s.pages.GetCount(); ++i)
            out += std::to_string(static_cast<const VeskMobilePage *>(s.pages.GetAt(i))->dvfkeyi) + " ";
        return out;
    };
    ExportRun moved("moved", 40, 910, 2, 5);
    ASSERT_EQ(moved.Into(stored, {3, 7}), 0);
    EXPECT_EQ(pages(), "905 906 910 ");
    // Exported again while another of its variants has its own variant type: its page stays.
    ExportRun again("again", 40, 910, 2, 5);
    ASSERT_EQ(again.Into(stored, {5}), 0);
    EXPECT_EQ(pages(), "905 906 910 ");
}

TEST(MobileExporterNumbering, ShopAssetsAreNumberedInListOrder) {
    VeskMobileShop shop;
    for (int32_t count : {3, 2}) {
        VeskMobileElement e;
        e.prokeyi = count;
        for (int32_t i = 0; i < count; ++i)
            ASSERT_EQ(e.assets.Add(Asset(70 + i, u"pro.jpg", 0, 0)), 0);
        ASSERT_EQ(shop.elements.Add(e), 0);
    }
    MobileExporter(nullptr).NumberShopAssets(shop);
    EXPECT_EQ(AssetIds(static_cast<const VeskMobileElement *>(shop.elements.GetAt(0))->assets), "1,2,3");
    EXPECT_EQ(AssetIds(static_cast<const VeskMobileElement *>(shop.elements.GetAt(1))->assets), "4,5");
}

VeskMobileShopLevel Level(int32_t key, const char *name) {
    VeskMobileShopLevel level;
    level.shokeyi = key;
    level.shobezc = W(name);
    return level;
}

TEST(MergeMobileShopLevel, AnotherShopIsAppendedTheSameShopReplaced) {
    VeskMobileShop shop;
    ASSERT_EQ(MergeMobileShopLevel(shop, Level(12, "Garden")), 0);
    ASSERT_EQ(MergeMobileShopLevel(shop, Level(31, "Tools")), 0);
    VeskMobileShopLevel changed = Level(12, "Garden and more");
    ASSERT_EQ(changed.levels.Add(Level(57, "Spades")), 0);
    ASSERT_EQ(MergeMobileShopLevel(shop, changed), 0);
    ASSERT_EQ(shop.levels.GetCount(), 2);
    const auto &first = *static_cast<const VeskMobileShopLevel *>(shop.levels.GetAt(0));
    EXPECT_EQ(testsupport::Narrow(first.shobezc), "Garden and more");
    EXPECT_EQ(first.levels.GetCount(), 1);
}

VeskMobilePinboardPage PinboardPage(int32_t image, int32_t element) {
    VeskMobilePinboardPage page;
    page.nID = image;
    EXPECT_EQ(page.asset.CopyFrom(Asset(image, W("pinboard-" + std::to_string(image) + "-1.jpg").GetText(), 0, 0)), 0);
    VeskMobilePinboardCoords coords;
    coords._nProKey = element;
    EXPECT_EQ(page.coords.Add(coords), 0);
    return page;
}

// Pages are found by their image: the same image linked by a later element replaces the earlier
// element's record; another image adds a page; another type a pinboard.
TEST(MergeMobilePinboardPage, PagesOfOneImageAreOne) {
    VeskMobileNews news;
    ASSERT_EQ(MergeMobilePinboardPage(news, 2, PinboardPage(512, 55)), 0);
    ASSERT_EQ(MergeMobilePinboardPage(news, 2, PinboardPage(512, 56)), 0);
    ASSERT_EQ(MergeMobilePinboardPage(news, 2, PinboardPage(513, 56)), 0);
    ASSERT_EQ(MergeMobilePinboardPage(news, 4, PinboardPage(512, 56)), 0);
    ASSERT_EQ(news.pinboards.GetCount(), 2);
    const auto &pad = *static_cast<const VeskMobilePinboard *>(news.pinboards.GetAt(0));
    EXPECT_EQ(pad.nID, 2);
    ASSERT_EQ(pad.pages.GetCount(), 2);
    const auto &page = *static_cast<const VeskMobilePinboardPage *>(pad.pages.GetAt(0));
    ASSERT_EQ(page.coords.GetCount(), 1);
    EXPECT_EQ(static_cast<const VeskMobilePinboardCoords *>(page.coords.GetAt(0))->_nProKey, 56);
}

TEST(DropSuppressedPinboardLinks, PadAllSuppressesThePadOrientations) {
    const auto types = [](std::vector<int16_t> in) {
        ZTObjArr links;
        for (int16_t type : in) {
            mlkData link;
            link.mlktyps = type;
            EXPECT_EQ(links.Add(link), 0);
        }
        DropSuppressedPinboardLinks(links);
        std::string out;
        for (int32_t i = 0; i < links.GetCount(); ++i)
            out += std::to_string(static_cast<const mlkData *>(links.GetAt(i))->mlktyps);
        return out;
    };
    EXPECT_EQ(types({2, 3, 6}), "6");
    EXPECT_EQ(types({2, 4, 3, 6, 5}), "465");
    EXPECT_EQ(types({2, 4}), "24");
}

} // namespace mobileexportmergetest
