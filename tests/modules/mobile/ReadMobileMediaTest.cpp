/*
 * Checks how ReadMobileMedia turns a media file into an array of descriptors, what it refuses and
 * what it leaves alone on failure. A media file has one root element, so a successful read here
 * gives one descriptor. Most tests wrap a fragment with MediaOf, read it, and walk down from First
 * through sections and pages to the assets or coords. Those steps use unchecked casts, so counts
 * are asserted on the way. The failure tests fill two arrays alike with Previous, hand one to the
 * reader and compare it with the other.
 */
#include "modules/mobile/ReadMobileFiles.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"
#include "datamodel/mobile/VeskMobileModel.h"
#include "tests/modules/mobile/MobileModelText.h"
#include "tests/modules/mobile/MobilePublicationSample.h"
#include "tests/modules/mobile/MobileReadSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace read_mobile_media_test {

using mobileread::MobileFiles;
using mobiletext::Trees;

class ReadMobileMediaTest : public MobileFiles {
protected:
    // The descriptors a failed read must leave as they are.
    static void Previous(ZTObjArr &list) {
        // The array is emptied first, so that it ends up with just the one descriptor that the
        // comparisons expect.
        list.Reset(0);
        VeskMobileDescriptor d;
        d.katkeyi = 99;
        d.katbezc = testsupport::W("previous");
        EXPECT_EQ(list.Add(d), 0);
    }

    // A media file whose one descriptor holds `content`.
    static std::string MediaOf(const std::string &content) {
        // The content is inserted unescaped and must be well formed, or a test meets a parse error
        // in place of the outcome it is after.
        return std::string(mobilesample::kDeclaration) + "<media id=\"7\">" + content + "</media>";
    }

    // Needs a list with at least one descriptor, as neither the index nor the type is checked. The
    // reference points into the list.
    static const VeskMobileDescriptor &First(const ZTObjArr &list) {
        return *static_cast<const VeskMobileDescriptor *>(list.GetAt(0));
    }
};

TEST_F(ReadMobileMediaTest, TheWrittenTextReadsBackAndReplacesTheDescriptors) {
    ZTObjArr list;
    Previous(list);
    ASSERT_EQ(ReadMobileMedia(File("media.xml", mobilesample::MediaText()), list), 0);
    // One descriptor is expected, so the old one with key 99 would show if the read had appended.
    ZTObjArr expected;
    ASSERT_EQ(expected.Add(mobilesample::Descriptor()), 0);
    EXPECT_EQ(Trees(list), Trees(expected));
}

TEST_F(ReadMobileMediaTest, AFileThatFailsLeavesTheDescriptorsAsTheyWere) {
    struct Case {
        const char *what;
        std::string text;
        int32_t code;
    };
    const std::string head = mobilesample::kDeclaration;
    // In the first row a complete descriptor has been read before the second root breaks the file,
    // so results must be held back until the end of the parse. The third row shows that element
    // names are compared with their case.
    std::vector<Case> cases = {
        {"two top-level media elements", head + "<media id=\"1\"/><media id=\"2\"/>", ZTErr::XML_FATALERROR},
        {"another root", head + "<media_list date=\"01/01/1900 00:00:00\"/>", ZTErr::XML_TAGUNKNOWN},
        {"a root whose case differs", head + "<Media id=\"1\"/>", ZTErr::XML_TAGUNKNOWN},
        {"a processing instruction in a section", MediaOf("<section id=\"1\"><?x y?></section>"),
         ZTErr::XML_PROCINSTUNEXP},
    };
    // Leaves refuse every child; the parse stops there.
    const char *leaves[] = {
        "<background color=\"#fff\" alpha=\"1\">%</background>",
        "<font name=\"Sans\">%</font>",
        "<properties><property name=\"n\" value=\"v\">%</property></properties>",
        "<section id=\"1\"><asset id=\"1\" url=\"u\">%</asset></section>",
        "<section id=\"1\"><page id=\"1-1\"><coord points=\"1\">%</coord></page></section>",
        "<section id=\"1\"><page id=\"1-1\"><asset id=\"1\" url=\"u\">%</asset></page></section>",
        "<element_list><element id=\"1-1\"><asset id=\"1\" url=\"u\">%</asset></element></element_list>",
        "<variants><variant id=\"1\"><properties><property name=\"n\">%</property></properties></variant></variants>",
    };
    // The % marks where the refused child goes. That child is a section, an element the reader
    // knows in other places, so the rows show that a leaf refuses even known names. A new leaf
    // must contain a %: without one, find returns npos and replace throws.
    for (const char *leaf : leaves) {
        std::string content = leaf;
        content.replace(content.find('%'), 1, "<section id=\"2\"/>");
        // The leaf serves as the label too; only its pointer is kept, and the literal it points to
        // outlives the cases.
        cases.push_back({leaf, MediaOf(content), ZTErr::XML_TAGUNKNOWN});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The arrays are filled anew for each case, so one row's outcome cannot hide or cause
        // another's.
        ZTObjArr list;
        Previous(list);
        ZTObjArr before;
        Previous(before);
        EXPECT_EQ(ReadMobileMedia(File("media.xml", c.text), list), c.code);
        EXPECT_EQ(Trees(list), Trees(before));
    }
}

TEST_F(ReadMobileMediaTest, ElementsInsideUnknownOnesBelongToTheEnclosingKnownElement) {
    ZTObjArr list;
    ASSERT_EQ(ReadMobileMedia(File("media.xml", MediaOf("<wrapper><properties><property name=\"a\" value=\"1\"/>"
                                                        "</properties></wrapper><section id=\"4\"><group>"
                                                        "<page id=\"5-6\"/></group></section>")),
                              list),
              0);
    ASSERT_EQ(list.GetCount(), 1);
    // The wrapper and the group leave no trace: the property lands in the descriptor and the page
    // in section 4, as if they stood there directly.
    const VeskMobileDescriptor &d = First(list);
    ASSERT_EQ(d.properties.GetCount(), 1);
    EXPECT_EQ(testsupport::U(static_cast<const VeskMobileProperty *>(d.properties.GetAt(0))->name), u"a");
    ASSERT_EQ(d.sections.GetCount(), 1);
    const auto &section = *static_cast<const VeskMobileSection *>(d.sections.GetAt(0));
    ASSERT_EQ(section.pages.GetCount(), 1);
    const auto &page = *static_cast<const VeskMobilePage *>(section.pages.GetAt(0));
    // A page id is two numbers joined by a dash: "5-6" gives 5 and 6.
    EXPECT_EQ(page.dvfkeyi, 5);
    EXPECT_EQ(page.dokkvtkeyi, 6);
}

TEST_F(ReadMobileMediaTest, AssetTypesArePlaceBound) {
    // Sections know thumbnails and backgrounds, pages and elements thumbnails only; the type is
    // compared exactly.
    ZTObjArr list;
    ASSERT_EQ(ReadMobileMedia(File("media.xml",
                                   MediaOf("<section id=\"1\"><asset id=\"1\" url=\"a\" type=\"background\"/>"
                                           "<asset id=\"2\" url=\"b\" type=\"Thumbnail\"/>"
                                           "<page id=\"1-1\"><asset id=\"3\" url=\"c\" type=\"background\"/>"
                                           "<asset id=\"4\" url=\"d\" type=\"thumbnail\"/></page></section>"
                                           "<element_list><element id=\"1-1\">"
                                           "<asset id=\"5\" url=\"e\" type=\"background\"/></element></element_list>")),
                              list),
              0);
    ASSERT_EQ(list.GetCount(), 1);
    const VeskMobileDescriptor &d = First(list);
    ASSERT_EQ(d.sections.GetCount(), 1);
    const auto &section = *static_cast<const VeskMobileSection *>(d.sections.GetAt(0));
    ASSERT_EQ(section.pages.GetCount(), 1);
    const auto &page = *static_cast<const VeskMobilePage *>(section.pages.GetAt(0));
    ASSERT_EQ(d.elements.GetCount(), 1);
    const auto &element = *static_cast<const VeskMobileElement *>(d.elements.GetAt(0));
    struct Case {
        const ZTObjArr *assets;
        int32_t index;
        int32_t id;
        int32_t thumbnail;
        int32_t background;
    };
    // A type that does not fit its place is no error: the asset is kept with both flags 0. Asset 2
    // misses by its capital T, asset 3 because a page has no backgrounds, asset 5 because an
    // element has none either; asset 4 has a type that its page accepts.
    const Case cases[] = {
        {&section.assets, 0, 1, 0, 1}, {&section.assets, 1, 2, 0, 0}, {&page.assets, 0, 3, 0, 0},
        {&page.assets, 1, 4, 1, 0},    {&element.assets, 0, 5, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // Stops before GetAt if an asset was dropped, since the cast below would use whatever came
        // back.
        ASSERT_LT(c.index, c.assets->GetCount());
        const auto &a = *static_cast<const VeskMobileAsset *>(c.assets->GetAt(c.index));
        EXPECT_EQ(a.nUID, c.id);
        // The single id attribute fills both key fields.
        EXPECT_EQ(a.bldkeyi, c.id);
        EXPECT_EQ(a.bThumbnail, c.thumbnail);
        EXPECT_EQ(a.bBackground, c.background);
    }
}

TEST_F(ReadMobileMediaTest, PointsAreSplitAtEveryComma) {
    // n commas give n + 1 numbers, and an empty or unreadable piece counts as 0, so the later
    // numbers keep their positions: "10,20,,30" gives 10, 20, 0, 30. The empty text is the
    // exception and gives no number, not a single 0.
    const std::pair<const char *, std::vector<int32_t>> cases[] = {
        {"10,20,,30", {10, 20, 0, 30}}, {"", {}}, {"7", {7}}, {",", {0, 0}}, {"-3, 4,x", {-3, 4, 0}},
    };
    std::string coords;
    // The element_id is the same in all rows and splits at its dash like a page id, into the 1 and
    // 2 expected below.
    for (const auto &c : cases)
        coords += "<coord element_id=\"1-2\" points=\"" + std::string(c.first) + "\"/>";
    ZTObjArr list;
    ASSERT_EQ(
        ReadMobileMedia(
            File("media.xml", MediaOf("<section id=\"1\"><page id=\"1-1\">" + coords + "</page></section>")), list),
        0);
    ASSERT_EQ(list.GetCount(), 1);
    const auto &section = *static_cast<const VeskMobileSection *>(First(list).sections.GetAt(0));
    const auto &page = *static_cast<const VeskMobilePage *>(section.pages.GetAt(0));
    // The row with empty points still has its coord, only without numbers; without it the later
    // rows would be compared with the wrong entries.
    ASSERT_EQ(page.coords.GetCount(), static_cast<int32_t>(std::size(cases)));
    for (int32_t i = 0; i < page.coords.GetCount(); ++i) {
        const auto &c = *static_cast<const VeskMobilePageCoords *>(page.coords.GetAt(i));
        // Copied into a vector so that one comparison covers both the length and the values.
        std::vector<int32_t> points;
        for (int32_t k = 0; k < c.points.GetCount(); ++k)
            points.push_back(c.points.GetAt(k));
        EXPECT_EQ(points, cases[i].second) << cases[i].first;
        EXPECT_EQ(c.prokeyi, 1);
        EXPECT_EQ(c.prokvtkeyi, 2);
    }
}

// Whichever allocation fails, a read that reports it leaves the caller's descriptors as they were.
TEST_F(ReadMobileMediaTest, ARunOutOfMemoryLeavesTheDescriptorsAsTheyWere) {
    // Written up front, because the file helper allocates too and must not meet the failures meant
    // for the reader.
    const ZTWPath path = File("media.xml", mobilesample::MediaText());
    ZTObjArr before;
    Previous(before);
    // Any value but 0 would do; it lets the loop start.
    int32_t rc = ZTErr::ALLOCERR;
    int32_t failures = 0;
    for (long ok = 0; rc != 0 && ok < 100000; ++ok) {
        ZTObjArr list;
        Previous(list);
        {
            // Lets ok allocations through, then fails. The scope closes before Trees builds its
            // texts, which would otherwise run short of memory as well.
            psys::ScopedAllocFailure failure(ok);
            rc = ReadMobileMedia(path, list);
        }
        if (rc != 0) {
            ++failures;
            EXPECT_EQ(Trees(list), Trees(before)) << "after " << ok << " allocations: 0x" << std::hex << rc;
        }
    }
    // Together these show that the loop ended with a read that succeeded and that at least one
    // earlier read reported a failure; otherwise the comparison in the loop might never have run.
    EXPECT_EQ(rc, 0);
    EXPECT_GT(failures, 0);
}

} // namespace read_mobile_media_test
