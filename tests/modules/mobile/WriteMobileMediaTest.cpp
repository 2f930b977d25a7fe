/*
 * Writes a complete VeskMobileDescriptor as a media file and compares it byte for byte with an
 * expected text. FillCatalogue builds the model that kCatalogue describes, so the two must be
 * changed together; the full catalogue test and the import name test both use the pair. Further
 * tests cover the bare catalogue, the demand for exactly one descriptor, and the comparators for
 * the layout order of sections and pages. The rest deals with the way from import name to folder:
 * IsMobileFolderName judges the name, GetMobileMediaPath builds the path, and
 * WriteMobileMediaInFolder writes there.
 */
#include "modules/mobile/MobileMediaWriters.h"

#include "base/core/object/ZTErrors.h"
#include "datamodel/mobile/VeskMobileArticle.h"
#include "datamodel/mobile/VeskMobileDescriptor.h"
#include "datamodel/mobile/VeskMobileElement.h"
#include "datamodel/mobile/VeskMobilePage.h"
#include "datamodel/mobile/VeskMobilePageCoords.h"
#include "datamodel/mobile/VeskMobileSection.h"
#include "datamodel/mobile/VeskMobileVariant.h"
#include "modules/mobile/VeskMobilePageComparator.h"
#include "modules/mobile/VeskMobileSectionComparator.h"
#include "tests/modules/mobile/MobileWriterTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace writemobilemediatest {

using namespace mobiletest;

// The name fills two attributes of the written section, display_name and source.
VeskMobileSection Section(int32_t key, const char16_t *name, int16_t order) {
    VeskMobileSection s;
    s.strkeyi = key;
    s.strbezc = name;
    s.strnums = order;
    return s;
}

// The variant key is fixed at 5 and becomes the second half of the page id, so key 101 is written
// as 101-5.
VeskMobilePage Page(int32_t key, int32_t order, const char16_t *name, const char16_t *folio, const char16_t *variants) {
    VeskMobilePage p;
    p.dvfkeyi = key;
    p.doksnei = order;
    p.dokbezc = name;
    p.dokkvtkeyi = 5;
    p.dokpagc = folio;
    p.dokkvtlistc = variants;
    return p;
}

// A catalogue with everything the media file carries; its sections and pages are added out of
// their layout order.
void FillCatalogue(VeskMobileDescriptor &d) {
    d.katkeyi = 17;
    // Converted to UTC in the file: 14:07:09 in July becomes 12:07:09. The validity dates below
    // stay in local time, and unlike those in the media list they are written with their time of
    // day.
    d.katexpd = Local(2013, 7, 5, 14, 7, 9);
    d.katvfrd = Local(2013, 3, 1);
    d.katvtod = Local(2013, 12, 31, 23, 59, 59);
    d.katbezc = u"Herbst & Winter";
    d.katinac = u"herbst2013";
    d.ktybezc = u"Katalog";
    d.background._aColor = u"#FFFFFF";
    d.background._nAlpha = 80;
    d.font._aName = u"Arial";
    d.font._nSize = 12;
    d.font._aColor = u"#000000";
    d.font._nAlpha = 100;
    // A failing ASSERT in this helper leaves only the helper. The calling test goes on with a
    // half-filled catalogue, and the text comparison then fails as well.
    ASSERT_EQ(d.properties.Add(Property(u"lang", u"de")), 0);

    VeskMobileVariant standard;
    standard.kvtkeyi = 5;
    standard.kvtbezc = u"Standard";
    standard.kvtinac = u"std";
    standard.stolist = u"1,2";
    ASSERT_EQ(standard.properties.Add(Property(u"region", u"nord")), 0);
    ASSERT_EQ(d.variants.Add(standard), 0);
    // No stores and no properties: a variant still gets an empty stores attribute and an empty
    // properties element.
    VeskMobileVariant special;
    special.kvtkeyi = 6;
    special.kvtbezc = u"Sonder";
    special.kvtinac = u"spc";
    ASSERT_EQ(d.variants.Add(special), 0);

    // Sections go in with the orders 3, 1, 2 and the pages of the first one with 2, 1, so writing
    // them as they were added cannot give the expected text.
    ASSERT_EQ(d.sections.Add(Section(30, u"Drei", 3)), 0);
    VeskMobileSection first = Section(10, u"Eins", 1);
    ASSERT_EQ(first.assets.Add(Asset(1, u"s1.jpg", 1, 0)), 0);
    ASSERT_EQ(first.assets.Add(Asset(2, u"s1bg.jpg", 0, 1)), 0);
    VeskMobilePage second = Page(102, 2, u"Seite 2", u"2", u"5");
    VeskMobilePageCoords unlinked; // no element, no points
    // A variant key alone makes no reference: with prokeyi at 0 the element_id is written empty,
    // not as 0-9. The shop attribute is dropped because there is no shop name.
    unlinked.prokvtkeyi = 9;
    ASSERT_EQ(second.coords.Add(unlinked), 0);
    ASSERT_EQ(first.pages.Add(second), 0);
    VeskMobilePage one = Page(101, 1, u"Seite 1", u"1", u"5,6");
    ASSERT_EQ(one.properties.Add(Property(u"color", u"red")), 0);
    ASSERT_EQ(one.assets.Add(Asset(3, u"p1.jpg", 1, 0)), 0);
    ASSERT_EQ(one.assets.Add(Asset(4, u"p1bg.jpg", 0, 1)), 0); // pages know no background
    VeskMobilePageCoords linked;
    // These two keys give element_id 700-5, the same id that the element added further down gets
    // in the element list.
    linked.prokeyi = 700;
    linked.prokvtkeyi = 5;
    linked._aShopName = u"Shop/Jacken";
    // The points are joined with commas in the order added, and a negative value keeps its sign.
    for (int32_t v : {10, 20, 110, -220})
        ASSERT_EQ(linked.points.Add(v), 0);
    ASSERT_EQ(one.coords.Add(linked), 0);
    ASSERT_EQ(first.pages.Add(one), 0);
    ASSERT_EQ(d.sections.Add(first), 0);
    ASSERT_EQ(d.sections.Add(Section(20, u"Zwei", 2)), 0);

    VeskMobileElement element;
    element.prokeyi = 700;
    element.prokvtkeyi = 5;
    element.protitc = u"Jacke";
    element.prosutc = u"Winter";
    element.protxtc = u"Warm\nund leicht";
    // Written as it stands into flasharticle. It has the same form as an article id and here
    // equals that of the red article, built from 7001, 3 and 1.
    element.proartc = u"7001-3-1";
    element.prodepc = u"1;2";
    // Properties of elements and articles are written directly below their tag, whereas the
    // catalogue, its variants and its pages wrap them in a properties element.
    ASSERT_EQ(element.properties.Add(Property(u"material", u"Wolle")), 0);
    VeskMobileArticle red;
    red.artkeyi = 7001;
    red.artkavkeyi = 3;
    red.artprsnums = 1;
    // Has no counterpart in the expected text, so the value must not turn up in the file.
    red.nUID = 700101;
    red.artbezc = u"Jacke rot";
    red.artprsc = u"99,00";
    red.artrecprsc = u"129,00";
    red.artvfrd = Local(2013, 3, 1);  // local midnight: the same calendar day in the file
    red.artvtod = Local(2013, 7, 31); // in summer time too
    ASSERT_EQ(red.properties.Add(Property(u"size", u"M")), 0);
    ASSERT_EQ(element.articles.Add(red), 0);
    // The second key is left at its default, which gives the id 7002-0-2. The missing recommended
    // price is still written, as an empty rrp, while the null validity dates drop their
    // attributes.
    VeskMobileArticle blue; // null validity dates
    blue.artkeyi = 7002;
    blue.artprsnums = 2;
    blue.nUID = 700202;
    blue.artbezc = u"Jacke blau";
    blue.artprsc = u"89,00";
    ASSERT_EQ(element.articles.Add(blue), 0);
    ASSERT_EQ(element.assets.Add(Asset(5, u"jacke.jpg", 1, 0)), 0);
    ASSERT_EQ(element.assets.Add(Asset(6, u"bg.jpg", 0, 1)), 0); // elements know no background
    ASSERT_EQ(d.elements.Add(element), 0);
}

// The expected file without the XML declaration, as one unbroken line, since the writer adds no
// line breaks or indentation. Sections come before the element list, and a section without content
// closes itself, with no empty properties element as a page would have.
const std::string kCatalogue =
    "<media id=\"17\" date=\"05/07/2013 12:07:09\" valid_from=\"01/03/2013 00:00:00\" valid_to=\"31/12/2013 23:59:59\""
    " name=\"Herbst &amp; Winter\" import_name=\"herbst2013\" media_type=\"Katalog\">"
    "<background color=\"#FFFFFF\" alpha=\"80\"/>"
    "<font name=\"Arial\" size=\"12\" color=\"#000000\" alpha=\"100\"/>"
    "<properties><property name=\"lang\" value=\"de\"/></properties>"
    "<variants>"
    "<variant name=\"Standard\" id=\"5\" import_name=\"std\" stores=\"1,2\">"
    "<properties><property name=\"region\" value=\"nord\"/></properties></variant>"
    "<variant name=\"Sonder\" id=\"6\" import_name=\"spc\" stores=\"\"><properties/></variant>"
    "</variants>"
    "<section id=\"10\" display_name=\"Eins\" layout_order=\"1\" source=\"Eins\">"
    "<asset id=\"1\" url=\"s1.jpg\" type=\"thumbnail\"/><asset id=\"2\" url=\"s1bg.jpg\" type=\"background\"/>"
    "<page id=\"101-5\" layout_order=\"1\" display_name=\"Seite 1\" working_page=\"1\" folio=\"1\" variant_ids=\"5,6\">"
    "<properties><property name=\"color\" value=\"red\"/></properties>"
    "<asset id=\"3\" url=\"p1.jpg\" type=\"thumbnail\"/><asset id=\"4\" url=\"p1bg.jpg\"/>"
    "<coord shop=\"Shop/Jacken\" element_id=\"700-5\" points=\"10,20,110,-220\"/>"
    "</page>"
    "<page id=\"102-5\" layout_order=\"2\" display_name=\"Seite 2\" working_page=\"2\" folio=\"2\" variant_ids=\"5\">"
    "<properties/><coord element_id=\"\" points=\"\"/>"
    "</page>"
    "</section>"
    "<section id=\"20\" display_name=\"Zwei\" layout_order=\"2\" source=\"Zwei\"/>"
    "<section id=\"30\" display_name=\"Drei\" layout_order=\"3\" source=\"Drei\"/>"
    "<element_list>"
    "<element id=\"700-5\" title=\"Jacke\" subtitle=\"Winter\" details-string=\"Warm&#10;und leicht\""
    " flasharticle=\"7001-3-1\" department_ids=\"1;2\">"
    "<property name=\"material\" value=\"Wolle\"/>"
    "<article id=\"7001-3-1\" title=\"Jacke rot\" rp=\"99,00\" rrp=\"129,00\" valid_from=\"01/03/2013\""
    " valid_to=\"31/07/2013\"><property name=\"size\" value=\"M\"/></article>"
    "<article id=\"7002-0-2\" title=\"Jacke blau\" rp=\"89,00\" rrp=\"\"/>"
    "<asset id=\"5\" url=\"jacke.jpg\" type=\"thumbnail\"/><asset id=\"6\" url=\"bg.jpg\"/>"
    "</element>"
    "</element_list>"
    "</media>";

TEST(WriteMobileMedia, CatalogueInFullWithSectionsAndPagesInLayoutOrder) {
    BerlinTime berlin;
    ZTObjArr descriptors;
    auto *d = new VeskMobileDescriptor;
    ASSERT_EQ(descriptors.AddOwned(d), 0);
    // The array already holds the descriptor; the pointer is kept to fill it now and to inspect it
    // after the write.
    FillCatalogue(*d);

    OutputFile file;
    ASSERT_EQ(WriteMobileMedia(descriptors, file.Path()), 0);
    EXPECT_EQ(file.Bytes(), kDeclaration + kCatalogue);

    // The model is left in the written order.
    std::vector<int> sections, pages;
    for (int32_t i = 0; i < d->sections.GetCount(); ++i)
        sections.push_back(static_cast<VeskMobileSection *>(d->sections.GetAt(i))->strnums);
    // Before the write the section at index 0 was the one with order 3, which has no pages. The
    // page check below therefore also depends on the sections having been sorted in place.
    const auto *first = static_cast<VeskMobileSection *>(d->sections.GetAt(0));
    for (int32_t i = 0; i < first->pages.GetCount(); ++i)
        pages.push_back(static_cast<VeskMobilePage *>(first->pages.GetAt(i))->doksnei);
    EXPECT_EQ(sections, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pages, (std::vector<int>{1, 2}));
}

// What a catalogue without look, properties and content gives: null validity dates written as
// dates, no background and no font without colour or name, empty containers self-closing.
TEST(WriteMobileMedia, BareCatalogue) {
    BerlinTime berlin;
    ZTObjArr descriptors;
    auto *d = new VeskMobileDescriptor;
    ASSERT_EQ(descriptors.AddOwned(d), 0);
    // With the null export date the conversion to UTC must be skipped, otherwise the hour taken
    // off would give a time on 31 December 1899.
    d->katkeyi = 3;
    d->katinac = u"k";
    d->background._nAlpha = 50; // no colour: no background
    d->font._nSize = 10;        // no name: no font
    d->font._aColor = u"#FF0000";
    // An element with nothing set still gets its full tag with the id 0-0, and so the element list
    // is not empty.
    VeskMobileElement empty;
    ASSERT_EQ(d->elements.Add(empty), 0);

    OutputFile file;
    ASSERT_EQ(WriteMobileMedia(descriptors, file.Path()), 0);
    EXPECT_EQ(file.Bytes(), kDeclaration +
                                "<media id=\"3\" date=\"01/01/1900 00:00:00\" valid_from=\"01/01/1900 00:00:00\""
                                " valid_to=\"01/01/1900 00:00:00\" name=\"\" import_name=\"k\" media_type=\"\">"
                                "<properties/><variants/>"
                                "<element_list><element id=\"0-0\" title=\"\" subtitle=\"\" details-string=\"\""
                                " flasharticle=\"\" department_ids=\"\"/></element_list>"
                                "</media>");
}

// No enclosing element: only one catalogue makes a document that can be read back.
TEST(WriteMobileMedia, RefusesAnythingButOneCatalogue) {
    BerlinTime berlin;
    // Zero catalogues would leave the document without a root element, and two would give it two
    // roots.
    for (int count : {0, 2}) {
        ZTObjArr descriptors;
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(descriptors.AddOwned(new VeskMobileDescriptor), 0);
        OutputFile file;
        EXPECT_EQ(WriteMobileMedia(descriptors, file.Path()), ZTErr::ERR_SUBSYS) << count;
        // The count has to be checked before the output is opened, or an empty file would be left
        // behind.
        EXPECT_FALSE(std::filesystem::exists(file.folder.Local(file.name))) << count;
        testsupport::TempFolder exportFolder;
        // These descriptors have an empty import name, which on its own gives FILE_INVALID.
        // Getting ERR_SUBSYS shows that the count is judged before the name, and the folder must
        // still be empty afterwards.
        EXPECT_EQ(WriteMobileMediaInFolder(descriptors, testsupport::PathOf(exportFolder.Path())), ZTErr::ERR_SUBSYS);
        EXPECT_TRUE(std::filesystem::is_empty(exportFolder.Path())) << count;
    }
}

TEST(WriteMobileMedia, ComparatorsOrderByLayoutOrder) {
    VeskMobileSection low = Section(1, u"a", -3), high = Section(2, u"b", 7);
    const VeskMobileSectionComparator sections;
    // The comparator returns the difference itself, not just its sign: -3 minus 7 is -10. Section
    // orders are 16 bits wide, so their difference cannot overflow an int32_t.
    EXPECT_EQ(sections.Compare(&low, &high), -10);
    EXPECT_EQ(sections.Compare(&high, &low), 10);
    EXPECT_EQ(sections.Compare(&low, &low), 0);

    const VeskMobilePageComparator pages;
    // Page orders are 32 bits wide and their difference may not fit. INT32_MAX minus -1 would be
    // 2147483648, one too many, so the result is held at INT32_MAX; INT32_MIN minus 1 is held at
    // INT32_MIN in the same way. A wrapped result would have the opposite sign and break the sort.
    const struct {
        int32_t a, b;
        int32_t expected;
    } cases[] = {
        {5, 2, 3},
        {2, 5, -3},
        {4, 4, 0},
        // Differences beyond 32 bits keep their sign.
        {INT32_MAX, -1, INT32_MAX},
        {INT32_MIN, 1, INT32_MIN},
        {INT32_MAX, INT32_MIN, INT32_MAX},
    };
    for (const auto &c : cases) {
        VeskMobilePage a = Page(1, c.a, u"", u"", u""), b = Page(2, c.b, u"", u"", u"");
        EXPECT_EQ(pages.Compare(&a, &b), c.expected) << c.a << " " << c.b;
    }
}

// The media file goes below the export folder into the folder that the catalogue's import name
// names; a name that could lead anywhere else is refused before anything is made.
TEST(WriteMobileMedia, ImportNameNamesTheFolder) {
    BerlinTime berlin;
    ZTObjArr descriptors;
    auto *d = new VeskMobileDescriptor;
    ASSERT_EQ(descriptors.AddOwned(d), 0);
    FillCatalogue(*d);
    d->katinac = u"Herbst 2013  "; // trailing blanks are not part of a folder name

    testsupport::TempFolder exportFolder;
    ASSERT_EQ(WriteMobileMediaInFolder(descriptors, testsupport::PathOf(exportFolder.Path())), 0);
    std::string expected = kCatalogue;
    // The 24 characters replaced are the whole attribute: 12 for import_name=, 10 for the name and
    // 2 quotes. The attribute keeps the two trailing blanks that the folder name loses.
    expected.replace(expected.find("import_name=\"herbst2013\""), 24, "import_name=\"Herbst 2013  \"");
    EXPECT_EQ(exportFolder.Read("Medias/Herbst 2013/media.xml"), kDeclaration + expected);
    // Once more into the existing folders.
    ASSERT_EQ(WriteMobileMediaInFolder(descriptors, testsupport::PathOf(exportFolder.Path())), 0);
    // The second run has to accept the folders that exist and replace the file rather than add to
    // it. The model was already sorted by the first run, and the text must stay the same.
    EXPECT_EQ(exportFolder.Read("Medias/Herbst 2013/media.xml"), kDeclaration + expected);
}

TEST(WriteMobileMedia, RefusesImportNamesThatLeaveTheFolder) {
    BerlinTime berlin;
    // Refused are names that are empty or blank, names that end in a dot, and names holding a
    // slash, a backslash, a colon or a control character, DEL included. A separator is enough for
    // refusal even where the path would stay inside, as in a/b.
    const std::u16string names[] = {
        u"",    u"   ",  u".",    u"..",   u"../x",   u"a/../../b", u"a/b", u"/abs", u"a\\b", u"\\\\server\\share",
        u"C:x", u"ab..", u"x\ty", u"x\ny", u"x\x1Fy", u"x\x7Fy",
    };
    for (const std::u16string &name : names) {
        ZTObjArr descriptors;
        auto *d = new VeskMobileDescriptor;
        ASSERT_EQ(descriptors.AddOwned(d), 0);
        d->katinac = ZTWString(name.c_str(), static_cast<int32_t>(name.size()));
        testsupport::TempFolder exportFolder;
        const ZTWPath folder = testsupport::PathOf(exportFolder.Path());
        EXPECT_FALSE(IsMobileFolderName(d->katinac)) << testing::PrintToString(name);
        // Starts out as a copy of the folder, so the comparison after the call shows that a
        // refused name leaves the output path unchanged.
        ZTWPath path(folder);
        EXPECT_EQ(GetMobileMediaPath(folder, d->katinac, path), ZTErr::FILE_INVALID);
        EXPECT_TRUE(path.IsEqual(folder));
        // The writer must refuse the same names as the two functions above, and do so before it
        // creates the Medias folder, as the next check shows.
        EXPECT_EQ(WriteMobileMediaInFolder(descriptors, folder), ZTErr::FILE_INVALID);
        EXPECT_TRUE(std::filesystem::is_empty(exportFolder.Path())) << testing::PrintToString(name);
    }
    // Dots are fine in front or in the middle, as are inner blanks and letters beyond ASCII, so
    // the rule is not a plain list of ASCII letters and digits.
    for (const char16_t *name : {u"herbst2013", u"Herbst 2013", u"a.b", u"x-y_z", u"\u00C4pfel", u".hidden"})
        EXPECT_TRUE(IsMobileFolderName(name)) << testing::PrintToString(std::u16string(name));
}

TEST(WriteMobileMedia, PathOfTheMediaFile) {
    testsupport::TempFolder exportFolder;
    const ZTWPath folder = testsupport::PathOf(exportFolder.Path());
    ZTWPath path;
    // The blank at the end of the name is cut before the path is put together, as it is when the
    // file is written.
    ASSERT_EQ(GetMobileMediaPath(folder, u"herbst2013 ", path), 0);
    EXPECT_TRUE(path.IsEqual(testsupport::PathOf(exportFolder.Local("Medias/herbst2013/media.xml"))));
}

} // namespace writemobilemediatest
