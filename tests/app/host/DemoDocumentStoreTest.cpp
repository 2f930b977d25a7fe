// The demo's stored documents: their descriptions read (and refused) line by line, a description
// built in the headless host and reopened from its saved file with its masters, frames and slugs,
// and the autumn flyer the build stored fetched from the stand-in's file server and opened.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <string>
#include <vector>

#include "base/io/file/ZTWPath.h"
#include "host/core/InPageUtils.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/storage/IxBldSlug.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "services/vfs/FileManager.h"
#include "services/vfs/VeskVfsHttpAccess.h"
#include "tests/services/StandinServer.h"
#include "tests/support/FileText.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"
#include "platform/hostsim/model/common/HostText.h"
#include "tools/demodocs/DemoDocumentBuilder.h"
#include "tools/demodocs/DemoDocumentDescription.h"

namespace demo_document_store_test {

// What a reopened document shows: pages per spread, the master name of every page, the frames of
// every spread (text or graphic) and its slugs.
struct Shown {
    // The lists follow the order in which Show walks the document, so tests can compare them whole
    // against literal vectors.
    std::vector<int32_t> pagesPerSpread;
    // One flat list over all spreads, not one list per spread: spreads of 2, 1 and 3 pages give
    // six entries. An empty string is a page without a master.
    std::vector<std::string> pageMasters;
    std::vector<int32_t> framesPerSpread;
    // Slugs are gathered without the frame they came from; a test can tell them apart only by
    // their order and their own keys.
    std::vector<KomSlug> componentSlugs;
    std::vector<IxBldSlug> imageSlugs;
    DokSlug document;
    VgbSlug templateSlug;
    // The raw results of InSlugUtils::ReadSlug, where 1 means the slug was read. They say whether
    // the two slug members above hold something read or just their defaults.
    int32_t hasDocumentSlug = 0, hasTemplateSlug = 0;
};

// Walks an open document once, spread by spread: first the pages with their masters, then the
// children of every spread layer, and last the slugs on the document's root. It asserts nothing
// itself, so each test decides what has to be there.
Shown Show(IDataBase *db) {
    using Layout = hostsim::HostLayout;
    Shown shown;
    for (const UID spread : Layout::GetSpreads(db)) {
        const std::vector<UID> pages = Layout::GetPages(db, spread);
        shown.pagesPerSpread.push_back(static_cast<int32_t>(pages.size()));
        for (const UID page : pages) {
            IxUIDRef master;
            InPageUtils::GetMasterOfPage(master, UIDRefToIxUIDRef(UIDRef(db, page)));
            std::string name;
            if (master.IsValid()) {
                InterfacePtr<IMasterSpreadName> named(static_cast<IMasterSpreadName *>(
                    db->Instantiate(IxUIDRefToUIDRef(master).GetUID(), IMasterSpreadName::kDefaultIID)));
                // A master that does not offer its name shows as "?", which keeps it apart from
                // the empty name of a page that has no master at all.
                name = named ? named->GetName().GetUTF8String() : "?";
            }
            shown.pageMasters.push_back(name);
        }
        // Frames are counted per spread over all its layers, not per page, so two frames on
        // different pages of one spread count as 2.
        int32_t frames = 0;
        for (const UID layer : Layout::GetSpreadLayers(db, spread))
            for (const UID item : Layout::GetChildren(db, layer)) {
                // Counted before any slug is looked for, so frames without a slug are in the
                // number too.
                ++frames;
                KomSlug slug;
                // Both kinds of slug are tried on every item, independently of each other. A frame
                // that carries neither adds to the count only.
                if (InSlugUtils::ReadSlug(UIDRefToIxUIDRef(UIDRef(db, item)), slug) == 1)
                    shown.componentSlugs.push_back(slug);
                IxBldSlug image;
                if (InSlugUtils::ReadSlug(UIDRefToIxUIDRef(UIDRef(db, item)), image) == 1)
                    shown.imageSlugs.push_back(image);
            }
        shown.framesPerSpread.push_back(frames);
    }
    // The document slug and the template slug belong to the document as a whole and are read from
    // its root object, not from a frame.
    const IxUIDRef root = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
    shown.hasDocumentSlug = InSlugUtils::ReadSlug(root, shown.document);
    shown.hasTemplateSlug = InSlugUtils::ReadSlug(root, shown.templateSlug);
    return shown;
}

TEST(DemoDocumentDescriptionTest, ADescriptionReadsWholeWithCommentsAndBlankLines) {
    // Covers a comment on a line of its own, a comment behind a statement and a blank line, none
    // of which may disturb the reading. The frame on page 3 lands on the second page of the second
    // spread, since the first spread has one page.
    const std::string text = "# a template\n"
                             "file templ 700 3\n"
                             "\n"
                             "master A-Master 2   # facing\n"
                             "spread 1 A-Master\n"
                             "spread 2\n"
                             "template-slug 55 4 2\n"
                             "frame 3 graphic 10 20.5 110 220\n"
                             "component-slug 3000 2000 100 0 1 7\n";
    DemoDocumentDescription d;
    std::string error;
    ASSERT_TRUE(d.Read(text, error)) << error;
    EXPECT_EQ(d.fileType, "templ");
    EXPECT_EQ(d.fileKey, 700);
    EXPECT_EQ(d.fileVersion, 3);
    ASSERT_EQ(d.masters.size(), 1u);
    EXPECT_EQ(d.masters[0].name, "A-Master");
    EXPECT_EQ(d.masters[0].pages, 2);
    ASSERT_EQ(d.spreads.size(), 2u);
    EXPECT_EQ(d.spreads[0].master, "A-Master");
    // A spread statement may leave out its master; the name is then empty.
    EXPECT_EQ(d.spreads[1].master, "");
    // Pages are summed over the spreads, 1 + 2 = 3. The two pages of A-Master do not count.
    EXPECT_EQ(d.PageCount(), 3);
    EXPECT_TRUE(d.hasTemplateSlug);
    EXPECT_FALSE(d.hasDocumentSlug);
    EXPECT_EQ(d.vgb, 55);
    EXPECT_EQ(d.templateVersion, 4);
    EXPECT_EQ(d.templateGeneration, 2);
    ASSERT_EQ(d.frames.size(), 1u);
    // Frames name their page by its number in the whole document, counted from 1 across the
    // spreads.
    EXPECT_EQ(d.frames[0].page, 3);
    EXPECT_FALSE(d.frames[0].text);
    // The four numbers of a frame are left, top, right and bottom, and fractions are kept: in 10
    // 20.5 110 220 the top is 20.5.
    EXPECT_DOUBLE_EQ(d.frames[0].top, 20.5);
    // The component slug has no frame number of its own; it belongs to the frame statement above
    // it.
    ASSERT_TRUE(d.frames[0].hasComponent);
    EXPECT_EQ(d.frames[0].component.kom, 3000);
    EXPECT_EQ(d.frames[0].component.type, 1);
    EXPECT_EQ(d.frames[0].component.version, 7);
    // The path inside a store is made of the file type, the key and the version with a v before
    // it, so templ 700 3 becomes templ/700/v3.
    EXPECT_EQ(DemoDocumentBuilder::StorePath("/s", d), "/s/templ/700/v3");
}

TEST(DemoDocumentDescriptionTest, AFaultyDescriptionIsRefusedWithItsLineAndLeavesTheOldOneAsItWas) {
    struct Case {
        const char *text;
        const char *error; // the start of the message
    };
    // Each text breaks one rule, and the message must name the line. Statements may refer only to
    // what stands above them, as with a spread's master or a frame's page. Numbers must be whole
    // tokens within range, so 610x, a key of 0 and a version of 40000 are refused. A frame from 10
    // to 10 across has no width and counts as empty.
    const std::vector<Case> cases = {
        {"spread 1\n", "line 1: no file statement"},
        {"file doc 610 1\n", "line 1: no spread"},
        {"file lay 610 1\nspread 1\n", "line 1: file <doc|templ>"},
        {"file doc 0 1\nspread 1\n", "line 1: file <doc|templ>"},
        {"file doc 610 40000\nspread 1\n", "line 1: file <doc|templ>"},
        {"file doc 610x 1\nspread 1\n", "line 1: file <doc|templ>"},
        {"file doc 610 1\nfile doc 611 1\n", "line 2: a second file statement"},
        {"file doc 610 1\nspread 1 B-Main\n", "line 2: no master B-Main above"},
        {"file doc 610 1\nmaster A 1\nmaster A 2\n", "line 3: master A twice"},
        {"file doc 610 1\nspread 0\n", "line 2: spread <pages"},
        {"file doc 610 1\nspread 1\nframe 2 text 0 0 10 10\n", "line 3: page 2 is not on a spread above"},
        {"file doc 610 1\nspread 1\nframe 1 text 10 0 10 10\n", "line 3: an empty frame"},
        {"file doc 610 1\nspread 1\nframe 1 picture 0 0 10 10\n", "line 3: frame <page>"},
        {"file doc 610 1\nspread 1\nframe 1 text 0 0 1e9 10\n", "line 3: frame <page>"},
        {"file doc 610 1\nspread 1\ncomponent-slug 1 2 3 0 1 1\n", "line 3: a component slug without a frame"},
        {"file doc 610 1\nspread 1\nframe 1 text 0 0 9 9\ncomponent-slug 1 2 3 0 1 1\ncomponent-slug 1 2 3 0 1 1\n",
         "line 5: a second component slug"},
        {"file doc 610 1\nspread 1\nimage-slug 5 0 1\n", "line 3: an image slug without a graphic frame"},
        {"file doc 610 1\nspread 1\nframe 1 text 0 0 9 9\nimage-slug 5 0 1\n",
         "line 4: an image slug without a graphic frame"},
        {"file doc 610 1\nspread 1\nframe 1 graphic 0 0 9 9\nimage-slug 5 0 1\nimage-slug 6 0 1\n",
         "line 5: a second image slug"},
        {"file doc 610 1\nspread 1\nframe 1 graphic 0 0 9 9\nimage-slug 0 0 1\n", "line 4: image-slug <bld>"},
        {"file doc 610 1\nspread 1\nframe 1 graphic 0 0 9 9\nimage-slug 5 0\n", "line 4: image-slug <bld>"},
        {"file doc 610 1\nspread 1\nimage-file a.jpg\n", "line 3: an image file without a graphic frame with an image"},
        {"file doc 610 1\nspread 1\nframe 1 graphic 0 0 9 9\nimage-file a.jpg\n",
         "line 4: an image file without a graphic frame with an image"},
        {"file doc 610 1\nspread 1\nframe 1 graphic 0 0 9 9\nimage-slug 5 0 1\nimage-file a.jpg\nimage-file b.jpg\n",
         "line 6: a second image file"},
        {"file doc 610 1\nspread 1\nframe 1 graphic 0 0 9 9\nimage-slug 5 0 1\nimage-file\n",
         "line 5: image-file <path inside the store>"},
        {"file doc 610 1\nspread 1\nframe 1 graphic 0 0 9 9\nimage-slug 5 0 1\nimage-file a b\n",
         "line 5: image-file <path inside the store>"},
        {"file doc 610 1\nspread 1\ndocument-slug 1100 63 610 110\n", "line 3: document-slug"},
        {"file doc 610 1\nspread 1\ndocument-slug 1100 63 610 110 1\ntemplate-slug 5 1 0\n",
         "line 4: a document slug and a template slug"},
        {"file doc 610 1\nspread 1\npages 4\n", "line 3: unknown statement pages"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        DemoDocumentDescription d;
        std::string error;
        // A good description is read first, with key 5 and 3 pages, so there is something that the
        // refused text could wrongly overwrite.
        ASSERT_TRUE(d.Read("file doc 5 2\nspread 3\n", error)) << error;
        EXPECT_FALSE(d.Read(c.text, error));
        // rfind with position 0 finds the text only at the very start, so this is a test for a
        // prefix; the rest of the message is free to change.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        // Many of the cases hold a valid file statement with key 610 before their fault. Key 5 and
        // 3 pages afterwards show that a reading takes effect as a whole or not at all.
        EXPECT_EQ(d.fileKey, 5);
        EXPECT_EQ(d.PageCount(), 3);
    }
}

// An image file is named inside the store the description is built for: no path leaves it.
TEST(DemoDocumentDescriptionTest, AnImageFileOutsideTheStoreIsRefused) {
    const std::string head = "file doc 610 1\nspread 1\nframe 1 graphic 0 0 9 9\nimage-slug 5 0 1\nimage-file ";
    // Besides absolute paths and steps upwards, this refuses empty segments, single dots and a
    // trailing slash, even where the path would still end up inside the store.
    for (const char *path :
         {"/etc/passwd", "../demo.db", "hires/../../demo.db", "hires//5/v1", "hires/./5/v1", "hires/5/", ".", ".."}) {
        SCOPED_TRACE(path);
        DemoDocumentDescription d;
        std::string error;
        EXPECT_FALSE(d.Read(head + path + "\n", error));
        EXPECT_EQ(error, "line 5: image-file <path inside the store>");
    }
    // Segments are judged whole: a..b is an ordinary name although it contains two dots, and a
    // path of one segment will do.
    for (const char *path : {"hires/16100001/v2", "v1", "a..b/c"}) {
        SCOPED_TRACE(path);
        DemoDocumentDescription d;
        std::string error;
        ASSERT_TRUE(d.Read(head + path + "\n", error)) << error;
        ASSERT_EQ(d.frames.size(), 1u);
        // Read keeps the path as it was written, relative to a store it does not know yet. Only
        // PutImageFilesInStore ties it to one.
        EXPECT_EQ(d.frames[0].imageFile, path);
        // In the store it is built for, the file is that store's, named absolutely.
        DemoDocumentBuilder::PutImageFilesInStore(d, "/srv/store");
        EXPECT_EQ(d.frames[0].imageFile, std::string("/srv/store/") + path);
    }
}

TEST(DemoDocumentDescriptionTest, ATextFrameTakesRunsInAFamilyAndSizeOfTheirOwn) {
    DemoDocumentDescription d;
    std::string error;
    // Statements are split at blanks, so a family name of two words is written with an underscore,
    // which becomes a blank on reading. Everything after the family is the run's text.
    ASSERT_TRUE(d.Read("file doc 610 1\nspread 1\nframe 1 text 0 0 90 90\n"
                       "text 28 DejaVu_Serif Winter   market\ntext 9.5 DejaVu_Sans Open daily\n",
                       error))
        << error;
    ASSERT_EQ(d.frames.size(), 1u);
    ASSERT_EQ(d.frames[0].runs.size(), 2u);
    EXPECT_DOUBLE_EQ(d.frames[0].runs[0].size, 28);
    EXPECT_EQ(d.frames[0].runs[0].family, "DejaVu Serif");
    EXPECT_EQ(d.frames[0].runs[0].text, "Winter market") << "words joined by one blank";
    EXPECT_DOUBLE_EQ(d.frames[0].runs[1].size, 9.5);
    EXPECT_EQ(d.frames[0].runs[1].family, "DejaVu Sans");
    // A text needs a text frame above it, a size above 0 and at least one word.
    const std::vector<std::pair<const char *, const char *>> refused = {
        {"file doc 610 1\nspread 1\ntext 10 DejaVu_Sans no frame\n", "line 3: a text without a text frame"},
        {"file doc 610 1\nspread 1\nframe 1 graphic 0 0 9 9\ntext 10 DejaVu_Sans x\n",
         "line 4: a text without a text frame"},
        {"file doc 610 1\nspread 1\nframe 1 text 0 0 9 9\ntext 0 DejaVu_Sans x\n", "line 4: text <size"},
        {"file doc 610 1\nspread 1\nframe 1 text 0 0 9 9\ntext 10 DejaVu_Sans\n", "line 4: text <size"},
    };
    // The same description is used for all cases, so its two runs have to survive every refused
    // reading in turn.
    for (const auto &[text, said] : refused) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(d.Read(text, error));
        EXPECT_EQ(error.rfind(said, 0), 0u) << error;
        EXPECT_EQ(d.frames[0].runs.size(), 2u) << "the description read before stays";
    }
}

TEST(DemoDocumentDescriptionTest, APlaceholderMarksTheTextRunJustAboveIt) {
    DemoDocumentDescription d;
    std::string error;
    // The placeholder follows two text runs and must mark the second only.
    ASSERT_TRUE(d.Read("file doc 610 1\nspread 1\nframe 1 text 0 0 90 90\n"
                       "text 12 DejaVu_Sans Plain\ntext 12 DejaVu_Sans Old name\nplaceholder 7 C\n",
                       error))
        << error;
    ASSERT_EQ(d.frames[0].runs.size(), 2u);
    // A run without a placeholder has the number 0 here, not the character '0', which is a kind of
    // its own that a description may use.
    EXPECT_EQ(d.frames[0].runs[0].placeholderKind, 0);
    EXPECT_EQ(d.frames[0].runs[1].placeholderKind, '7');
    EXPECT_EQ(d.frames[0].runs[1].placeholderField, 'C');
    // Kind and field are exactly one character each and stand apart, so both 7C and 7 CD are
    // refused. A run takes one placeholder at most.
    const std::vector<std::pair<const char *, const char *>> refused = {
        {"file doc 610 1\nspread 1\nframe 1 text 0 0 9 9\nplaceholder 7 C\n", "line 4: a placeholder without a text"},
        {"file doc 610 1\nspread 1\nplaceholder 7 C\n", "line 3: a placeholder without a text"},
        {"file doc 610 1\nspread 1\nframe 1 text 0 0 9 9\ntext 9 DejaVu_Sans x\nplaceholder 7 C\nplaceholder 0 C\n",
         "line 6: a second placeholder on one text"},
        {"file doc 610 1\nspread 1\nframe 1 text 0 0 9 9\ntext 9 DejaVu_Sans x\nplaceholder 7C\n",
         "line 5: placeholder <kind> <field>"},
        {"file doc 610 1\nspread 1\nframe 1 text 0 0 9 9\ntext 9 DejaVu_Sans x\nplaceholder 7 CD\n",
         "line 5: placeholder <kind> <field>"},
    };
    for (const auto &[text, said] : refused) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(d.Read(text, error));
        EXPECT_EQ(error.rfind(said, 0), 0u) << error;
        EXPECT_EQ(d.frames[0].runs[1].placeholderKind, '7') << "the description read before stays";
    }
}

TEST(DemoDocumentDescriptionTest, AComponentMarkGoesOnATextFrameThatHasText) {
    DemoDocumentDescription d;
    std::string error;
    // The mark stands before the frame's text here, so whether the frame has text cannot be
    // decided when the mark is read.
    ASSERT_TRUE(d.Read("file doc 610 1\nspread 1\nframe 1 text 0 0 90 90\ncomponent-mark 5 6 7 2\n"
                       "text 12 DejaVu_Sans Stall\n",
                       error))
        << error;
    ASSERT_TRUE(d.frames[0].hasComponentMark);
    EXPECT_EQ(d.frames[0].componentMark.kom, 5);
    EXPECT_EQ(d.frames[0].componentMark.pro, 6);
    EXPECT_EQ(d.frames[0].componentMark.kav, 7);
    EXPECT_EQ(d.frames[0].componentMark.version, 2);
    const std::vector<std::pair<const char *, const char *>> refused = {
        {"file doc 610 1\nspread 1\ncomponent-mark 5 6 7 1\n", "line 3: a component mark without a text frame"},
        {"file doc 610 1\nspread 1\nframe 1 graphic 0 0 9 9\ncomponent-mark 5 6 7 1\n",
         "line 4: a component mark without a text frame"},
        {"file doc 610 1\nspread 1\nframe 1 text 0 0 9 9\ncomponent-mark 5 6 7 1\ncomponent-mark 5 6 7 1\n",
         "line 5: a second component mark"},
        {"file doc 610 1\nspread 1\nframe 1 text 0 0 9 9\ncomponent-mark 0 6 7 1\n", "line 4: component-mark <kom>"},
        {"file doc 610 1\nspread 1\nframe 1 text 0 0 9 9\ncomponent-mark 5 6 7\n", "line 4: component-mark <kom>"},
        {"file doc 610 1\nspread 1\nframe 1 text 0 0 9 9\ncomponent-mark 5 6 7 1\nframe 1 text 0 0 9 9\n"
         "text 9 DejaVu_Sans x\n",
         "line 6: a component mark over a frame without text"},
    };
    for (const auto &[text, said] : refused) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(d.Read(text, error));
        EXPECT_EQ(error.rfind(said, 0), 0u) << error;
        EXPECT_EQ(d.frames[0].componentMark.kom, 5) << "the description read before stays";
    }
}

TEST(DemoDocumentBuilderTest, APlaceholderCoversItsRunOnlyAndIsReadBackFromTheSavedFile) {
    testsupport::HostDriver host;
    testsupport::TempFolder folder("vesk-demodocs-placeholders");
    ASSERT_TRUE(folder.Ok());
    std::string error;
    // The host has to be prepared before the first document is built or opened in it.
    ASSERT_TRUE(DemoDocumentBuilder::PrepareHost(error)) << error;
    DemoDocumentDescription d;
    // The placeholder sits on the middle of three runs, so a range too long on either side would
    // take in Headline or Tail. The second frame has a run that is covered completely and holds
    // letters outside ASCII.
    ASSERT_TRUE(d.Read("file doc 611 1\nspread 2\n"
                       "frame 1 text 10 10 300 300\ntext 18 DejaVu_Serif Headline\n"
                       "text 10 DejaVu_Sans Old variant\nplaceholder 7 C\ntext 10 DejaVu_Sans Tail\n"
                       "component-mark 3000 2000 100 4\n"
                       "frame 2 text 10 10 300 300\ntext 10 DejaVu_Sans Grüße\nplaceholder 0 K\n",
                       error))
        << error;
    IDataBase *built = DemoDocumentBuilder::Build(d, error);
    ASSERT_NE(built, nullptr) << error;
    const std::string path = DemoDocumentBuilder::StorePath(folder.Path() + "/store", d);
    ASSERT_TRUE(DemoDocumentBuilder::Save(built, path, error)) << error;
    // Closed before the path is opened again, so that what is checked below comes from the saved
    // file and not from the document just built.
    host.CloseDocument(built);

    IDataBase *db = host.Open(path, &error);
    ASSERT_NE(db, nullptr) << error;
    std::vector<std::string> found;
    for (const DemoDocumentBuilder::Placeholder &p : DemoDocumentBuilder::Placeholders(db))
        found.push_back(std::string{p.kind, p.field, ' '} + p.text);
    // Sorted, so the test does not depend on the order in which the placeholders are found.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"0K Grüße", "7C Old variant"}));
    // The component mark spans its frame's whole text, the placeholder inside it.
    const std::vector<DemoDocumentBuilder::Component> components = DemoDocumentBuilder::ComponentMarks(db);
    ASSERT_EQ(components.size(), 1u);
    EXPECT_EQ(components[0].keys.kom, 3000);
    EXPECT_EQ(components[0].keys.pro, 2000);
    EXPECT_EQ(components[0].keys.kav, 100);
    EXPECT_EQ(components[0].keys.version, 4);
    // The runs are paragraphs of one text with a carriage return between them. None is reported
    // after the last.
    EXPECT_EQ(components[0].text, "Headline\rOld variant\rTail");
    host.CloseDocument(db);
}

TEST(DemoDocumentBuilderTest, ABuiltDocumentReopensFromItsFileWithItsMastersFramesAndSlugs) {
    testsupport::HostDriver host;
    testsupport::TempFolder folder("vesk-demodocs-build");
    ASSERT_TRUE(folder.Ok());
    std::string error;
    ASSERT_TRUE(DemoDocumentBuilder::PrepareHost(error)) << error;
    DemoDocumentDescription d;
    // The spreads hold 2, 1 and 3 pages, so pages 1 and 2 are on the first, 3 on the second and 4
    // to 6 on the third. The frame for page 6 is described before the one for page 4, as frames
    // need not come in page order.
    ASSERT_TRUE(d.Read("file templ 700 3\n"
                       "master A-Master 2\nmaster B-Main 1\n"
                       "spread 2 B-Main\nspread 1 A-Master\nspread 3\n"
                       "template-slug 55 4 2\n"
                       "frame 1 text 10 10 100 100\n"
                       "frame 2 text 10 10 200 200\ntext 18 DejaVu_Serif Winter market\ntext 9 DejaVu_Sans Open\n"
                       "frame 3 graphic 10 10 100 100\ncomponent-slug 3000 2000 100 0 1 7\n"
                       "frame 6 graphic 20 20 80 80\ncomponent-slug 3001 2001 100 9 0 2\n"
                       "frame 4 graphic 20 20 80 80\nimage-slug 16100001 3 2\n",
                       error))
        << error;
    IDataBase *built = DemoDocumentBuilder::Build(d, error);
    ASSERT_NE(built, nullptr) << error;
    const std::string path = DemoDocumentBuilder::StorePath(folder.Path() + "/store", d);
    ASSERT_TRUE(DemoDocumentBuilder::Save(built, path, error)) << error;
    // Once Save has succeeded, nothing may remain under the target's name with .part added.
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    host.CloseDocument(built);

    IDataBase *db = host.Open(path, &error);
    ASSERT_NE(db, nullptr) << error;
    const Shown shown = Show(db);
    EXPECT_EQ(shown.pagesPerSpread, (std::vector<int32_t>{2, 1, 3}));
    // Every page of a spread gets the spread's master, even where the page counts differ: B-Main
    // has one page, yet both pages of the first spread show it. The third spread names no master,
    // so its three pages have none.
    EXPECT_EQ(shown.pageMasters, (std::vector<std::string>{"B-Main", "B-Main", "A-Master", "", "", ""}));
    // Pages 1 and 2 have a frame each, page 3 has one, and pages 4 and 6 share the last spread: 2,
    // 1 and 2.
    EXPECT_EQ(shown.framesPerSpread, (std::vector<int32_t>{2, 1, 2}));
    ASSERT_EQ(shown.imageSlugs.size(), 1u);
    EXPECT_EQ(shown.imageSlugs[0].GetImageKey(), 16100001);
    EXPECT_EQ(shown.imageSlugs[0].GetImageType(), 3);
    EXPECT_EQ(shown.imageSlugs[0].GetVersion(), 2);
    // As the demo document tool reports it: the slug, its frame still empty.
    const std::vector<DemoDocumentBuilder::Image> images = DemoDocumentBuilder::Images(db);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].slug.bld, 16100001);
    EXPECT_EQ(images[0].slug.type, 3);
    EXPECT_EQ(images[0].slug.version, 2);
    EXPECT_FALSE(images[0].placed);
    // The text frame's runs, a paragraph each.
    std::vector<std::u16string> texts;
    // All stories are collected and searched, since the test does not rely on the position of this
    // frame's story among them.
    for (const UID story : hostsim::HostText::GetStories(db))
        texts.push_back(hostsim::HostText::GetText(db, story));
    // Only the beginning is compared, so whatever closes the story after the last run does not
    // matter.
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const std::u16string &t) { return t.rfind(u"Winter market\rOpen", 0) == 0; }),
              texts.end());
    EXPECT_EQ(shown.hasDocumentSlug, 0);
    ASSERT_EQ(shown.hasTemplateSlug, 1);
    EXPECT_TRUE(shown.templateSlug == VgbSlug(55, 4, 2));
    // The slugs come in the order of the spreads: page 3 is on the second spread, page 6 on the
    // third.
    ASSERT_EQ(shown.componentSlugs.size(), 2u);
    EXPECT_TRUE(shown.componentSlugs[0] == KomSlug(3000, 2000, 100, 0, 1, 7));
    EXPECT_TRUE(shown.componentSlugs[1] == KomSlug(3001, 2001, 100, 9, 0, 2));
    host.CloseDocument(db);
}

// A frame's image file placed as the pictures module places an asset's file: the frame holds the
// picture and links the store's file, through a save and a reopen; a frame with a slug only stays
// empty, and a file that is not there fails the build and leaves no document open.
TEST(DemoDocumentBuilderTest, AnImageFileIsPlacedIntoItsFrameAndLinkedThroughASave) {
    testsupport::HostDriver host;
    testsupport::TempFolder folder("vesk-demodocs-image");
    ASSERT_TRUE(folder.Ok());
    std::string error;
    ASSERT_TRUE(DemoDocumentBuilder::PrepareHost(error)) << error;
    // The demo store lies in the folder of the demo database.
    const std::string store = (std::filesystem::path(VESK_DEMO_DB).parent_path() / "store").string();
    const std::string kettle = store + "/hires/16100001/v2";
    // Checked first, so a store without this file is reported as such and not as a failure to
    // place a picture.
    ASSERT_TRUE(std::filesystem::is_regular_file(kettle)) << "the demo store holds the red kettle";
    DemoDocumentDescription d;
    ASSERT_TRUE(d.Read("file doc 9 1\nspread 2\n"
                       "frame 1 graphic 20 20 300 220\nimage-slug 16100001 0 0\nimage-file hires/16100001/v2\n"
                       "frame 2 graphic 20 20 300 220\nimage-slug 16100002 0 0\n",
                       error))
        << error;
    // Has to come between Read and Build: Read takes only a path relative to the store, while
    // Build needs the name under which the file can be opened.
    DemoDocumentBuilder::PutImageFilesInStore(d, store);
    IDataBase *built = DemoDocumentBuilder::Build(d, error);
    ASSERT_NE(built, nullptr) << error;
    // The document is saved to a store in the temporary folder; the demo store is only read from.
    const std::string path = DemoDocumentBuilder::StorePath(folder.Path() + "/store", d);
    ASSERT_TRUE(DemoDocumentBuilder::Save(built, path, error)) << error;
    host.CloseDocument(built);

    IDataBase *db = host.Open(path, &error);
    ASSERT_NE(db, nullptr) << error;
    const std::vector<DemoDocumentBuilder::Image> images = DemoDocumentBuilder::Images(db);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].slug.bld, 16100001);
    EXPECT_TRUE(images[0].placed);
    // The link has to name the file in the demo store itself. Both sides are compared as paths,
    // the expected one made absolute.
    EXPECT_EQ(std::filesystem::path(images[0].link), std::filesystem::absolute(kettle));
    EXPECT_EQ(images[1].slug.bld, 16100002);
    EXPECT_FALSE(images[1].placed);
    EXPECT_EQ(images[1].link, "");
    host.CloseDocument(db);

    // Taken after the document above was closed, as the number to which the failed build has to
    // return.
    const size_t open = hostsim::HostDocuments::Get().GetDocuments().size();
    DemoDocumentDescription missing;
    // Read accepts this description because it checks only the form of the path. That there is no
    // v9 comes out in Build.
    ASSERT_TRUE(missing.Read("file doc 9 1\nspread 1\nframe 1 graphic 20 20 300 220\nimage-slug 16100001 0 0\n"
                             "image-file hires/16100001/v9\n",
                             error))
        << error;
    DemoDocumentBuilder::PutImageFilesInStore(missing, store);
    EXPECT_EQ(DemoDocumentBuilder::Build(missing, error), nullptr);
    // The message names the file with its store; what follows the name is left open.
    EXPECT_EQ(error.rfind("cannot place the image file " + store + "/hires/16100001/v9", 0), 0u) << error;
    EXPECT_EQ(hostsim::HostDocuments::Get().GetDocuments().size(), open);
}

// The main job's winter flyer as the build stored it: its page 2 frame holds the red kettle's
// current high-resolution file of the demo store, under the asset's slug.
TEST(DemoDocumentBuilderTest, TheWinterFlyerIsStoredWithItsPictureInItsImageFrame) {
    testsupport::HostDriver host;
    std::string error;
    ASSERT_TRUE(DemoDocumentBuilder::PrepareHost(error)) << error;
    const std::filesystem::path store = std::filesystem::path(VESK_DEMO_DB).parent_path() / "store";
    // Opened straight from the demo store and closed again without a Save, as other tests read the
    // same store.
    IDataBase *db = host.Open((store / "doc/88030301/v1").string(), &error);
    ASSERT_NE(db, nullptr) << error;
    const std::vector<DemoDocumentBuilder::Image> images = DemoDocumentBuilder::Images(db);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].slug.bld, 16100001);
    EXPECT_TRUE(images[0].placed);
    EXPECT_EQ(std::filesystem::path(images[0].link), std::filesystem::absolute(store / "hires/16100001/v2"));
    host.CloseDocument(db);
}

// The stored documents come with the demo store that every server on the demo database copies.
class DemoDocumentStoreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(s_standin.Start("vesk-demodocs-standin", "EDITOR", "Editor-Pass2")); }
    static void TearDownTestSuite() { s_standin.Stop(); }

    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        std::string error;
        ASSERT_TRUE(DemoDocumentBuilder::PrepareHost(error)) << error;
        FileManagerParam param;
        // The cache lies in this test's own temporary folder, so it starts empty and the first Get
        // has to go to the server.
        param.cachePath = testsupport::PathOf(folder.Local("cache"));
        param.userName = ZTString("EDITOR");
        param.password = ZTString("Editor-Pass2");
        param.hostUrl = ZTString((s_standin->Here() + "/servlet/vfs").c_str());
        param.cacheEntries = 20;
        param.numberOfFileVersions = 1;
        param.timeout = 10;
        param.tryLater = 0;
        ASSERT_EQ(files.Initialize(param, nullptr, nullptr), 0);
    }

    static servicestest::SuiteStandin s_standin;
    // Members are destroyed in reverse order: the host goes first, then the file manager, and last
    // this folder with the cache that both have used.
    testsupport::TempFolder folder{"vesk-demodocs"};
    FileManager files;
    testsupport::HostDriver host;
};

servicestest::SuiteStandin DemoDocumentStoreTest::s_standin;

TEST_F(DemoDocumentStoreTest, TheAutumnFlyerComesFromTheFileServerAndOpensWithItsSlugAndPages) {
    ZTWPath local;
    int32_t downloaded = 0;
    // Asks for file 610, and 0 means success. The count of 1 below shows that the file really came
    // from the server and not from the cache.
    ASSERT_EQ(files.Get(610, 0, local, 1, 0, 0, &downloaded), 0);
    EXPECT_EQ(downloaded, 1);
    std::string error;
    IDataBase *db = host.Open(VfsLocalPath(local), &error);
    ASSERT_NE(db, nullptr) << error;
    const Shown shown = Show(db);
    ASSERT_EQ(shown.hasDocumentSlug, 1);
    // Document, layout variant, variant file, project variant, version: the demo's rows.
    EXPECT_TRUE(shown.document == DokSlug(1100, 63, 610, 110, 1));
    EXPECT_EQ(shown.hasTemplateSlug, 0);
    EXPECT_EQ(shown.pagesPerSpread, (std::vector<int32_t>{1, 2, 1}));
    // Four pages, 1 + 2 + 1, and so four names; both pages of the middle spread show B-Main.
    EXPECT_EQ(shown.pageMasters, (std::vector<std::string>{"A-Master", "B-Main", "B-Main", "A-Master"}));
    EXPECT_EQ(shown.framesPerSpread, (std::vector<int32_t>{2, 2, 1}));
    EXPECT_TRUE(shown.componentSlugs.empty());
    EXPECT_TRUE(shown.imageSlugs.empty());
    host.CloseDocument(db);

    // Byte for byte the file the build stored.
    const std::filesystem::path stored = std::filesystem::path(VESK_DEMO_DB).parent_path() / "store/doc/610/v1";
    // Without this check, two files that both read as empty would pass the comparison below.
    ASSERT_FALSE(testsupport::FileBytes(stored.string()).empty());
    // Compared after the document was opened and closed, so this also shows that looking at it
    // left the local file unchanged.
    EXPECT_EQ(testsupport::FileBytes(VfsLocalPath(local)), testsupport::FileBytes(stored.string()));
}

} // namespace demo_document_store_test
