// The documents module's empty-box rule over a headless host document: empty text and graphic
// frames of the weekly flyer are filed, frames with characters or an image, and groups, are not;
// an empty frame of a component names it and its element; the host's link information and content
// measure, and what they decide for an item neither story nor graphic shows.
#include "app/core/FrontDocumentSeam.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/crmData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "db/LongKeyObj.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KorSlug.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtilsHost.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/LogMgr.h"
#include "modules/components/ComponentCheckEntry.h"
#include "modules/documents/ModDoku.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/CachedWeeklyFlyer.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace mod_doku_check_host_test {

using storagetest::StorageHost;

// The three keys tie the fixture together: SetUp inserts component kTag for element kFruitStand in
// kVariant, loads that element's document by the same pair, and the tagged frame's slug repeats
// all three.
constexpr int32_t kVariant = 18900200, kFruitStand = 18901000, kTag = 18907103;

// Read on each call of TheFlyer, so changing the pointer takes effect although the slot was filled
// earlier. SetUp sets it once the flyer is open, and a test may null it to leave the host document
// without a database document.
Document *g_flyer = nullptr;
Document *TheFlyer(DataModelFactory *, const IxUIDRef &) {
    return g_flyer;
}
// Value-initialised, so every routine other than getDocDbContext stays zero.
FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = TheFlyer;
    return routines;
}

// Casts each character to one byte, so it suits only text whose characters fit into a char, such
// as the ASCII strings expected here.
std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out.push_back(static_cast<char>(text.GetAt(i)));
    return out;
}

// What a filed entry says; page items by their uid.
struct Finding {
    // 0 when the entry carries no page item.
    UID item;
    std::string object;
    int32_t component, element;
    bool operator==(const Finding &) const = default;
};
std::ostream &operator<<(std::ostream &out, const Finding &f) {
    return out << "{item " << f.item << ", '" << f.object << "', " << f.component << ", " << f.element << "}";
}

// Member order matters here. Members are destroyed in reverse, so the module goes before the app
// whose raw pointer it was given, and the slots go before the temporary folder and the host
// declared ahead of them.
class ModDokuCheckHostTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // inserts and loads below would run on a session that failed to start.
        if (HasFatalFailure())
            return;
        // The row has to exist before the documents and components are loaded below. Its text
        // 'Apple tag' is what the finding for the tagged frame is later expected to show.
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komordi, kompoxi, kompoyi, komwidi, komheii, komsnrs, kompfls, kombfls) VALUES (" +
            std::to_string(kTag) + ", " + std::to_string(kVariant) + ", " + std::to_string(kFruitStand) +
            ", 18900400, 'Apple tag', 2, 2, 0, 3, 0, 0, 3276800, 3276800, 0, 0, 0);");
        // Fills stand, which doubles as the mark that TearDown has an element document to unload.
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(demosession::WeeklyFlyerKeys::kTemplate),
                                                           proKeyObj(kFruitStand, kVariant), nullptr, &stand, 2, 63),
                  0)
            << log.All();
        ASSERT_NO_FATAL_FAILURE(demosession::OpenCachedWeeklyFlyer(ObjectModel(), factory, nullptr, flyer));
        g_flyer = flyer;
        ZTObjArr loaded;
        ASSERT_EQ(ClientComponentMgr(factory).SelectDocumentComponents(flyer->GetDvfKey(), loaded), 0) << log.All();
        doc = host.driver.NewDocument("flyer");
        ASSERT_NE(doc, nullptr);
        layer = host.driver.LayerOf(doc);
        app = std::make_unique<modtest::FactoryApp>(factory);
        module.SetApp(app.get());
    }
    void TearDown() override {
        // The pointer is global and would otherwise outlast this test's session and reach the next
        // test.
        g_flyer = nullptr;
        // TearDown also runs when SetUp stopped early, and stand is then still null. The unload
        // needs the factory, so it comes before the base TearDown.
        if (stand)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(proKeyObj(kFruitStand, kVariant)),
                      "the session ends next");
        EditorSession::TearDown();
    }

    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    // Frames are 50 wide and stand at height 0 to 50, text frames at 100 to 150. Tests step left
    // by 100, so Frame(0) and Frame(100) cover 0 to 50 and 100 to 150 and do not overlap.
    UID Frame(double left) { return host.driver.Frame(doc, layer, PMRect(left, 0, left + 50, 50)); }
    // Returns the uid of the frame, not of its story. With an empty text the new story is left
    // untouched.
    UID TextFrame(double left, const std::u16string &text) {
        const UID frame = host.driver.TextFrame(doc, layer, PMRect(left, 100, left + 50, 150));
        if (!text.empty())
            EXPECT_TRUE(host.driver.SetStoryText(doc, host.driver.StoryOf(doc, frame), text));
        return frame;
    }
    // An EPS placed into the frame: the host's graphic content.
    void Picture(UID frame) {
        const std::string file = folder.Local("box.eps");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before MakeContent reads it. The name is fixed: a second call in the same test
        // would overwrite the first picture's file.
        std::ofstream(file) << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 40 40\n";
        std::string why;
        EXPECT_NE(hostsim::HostImages::MakeContent(doc, file, frame, why), kInvalidUID) << why;
    }
    // Runs the module over the whole document with the given rule keys, then looks up each
    // returned key in the log and turns the entry into a Finding. What all empty-box entries share
    // is asserted here, so callers compare only what differs. The walk starts at index 0, so pass
    // a fresh results list for each call.
    std::vector<Finding> Check(const std::vector<int32_t> &rules, ZTObjArr &results) {
        ZTObjArr keys;
        for (int32_t rule : rules)
            EXPECT_EQ(keys.Add(crmKeyObj(rule)), 0);
        EXPECT_EQ(module.CheckDocument(H(doc->GetRootUID()), keys, results), 0);
        std::vector<Finding> out;
        for (int32_t i = 0; i < results.GetCount(); ++i) {
            auto *entry = dynamic_cast<ComponentCheckEntry *>(LogMgr(factory).FindLogEntry(*results.GetAt(i)));
            EXPECT_NE(entry, nullptr) << "entry " << i;
            // The failure is already recorded. Skipping the entry keeps the loop from reading
            // through null and leaves the returned list one shorter than results.
            if (!entry)
                continue;
            EXPECT_EQ(entry->GetKind(), ComponentCheckEntry::kPageItem);
            EXPECT_EQ(entry->GetFile(), demosession::WeeklyFlyerKeys::kDvf);
            EXPECT_EQ(entry->GetTemplate(), demosession::WeeklyFlyerKeys::kTemplate);
            EXPECT_EQ(Narrow(entry->GetCategory()), "Empty box");
            EXPECT_EQ(Narrow(entry->GetFinding()), "Found an empty/invisible box.");
            // Read as the log palette reads every entry.
            const ::Log &plain = *entry;
            const IxUIDRef item = plain.GetPageItem();
            // A null page item is mapped to 0 first, so no null reference is converted.
            out.push_back({item.IsNull() ? UID(0) : IxUIDRefToUIDRef(item).GetUID(), Narrow(plain.GetObjectText()),
                           plain.GetComponentKey().komkeyi, plain.GetElementKey().prokeyi});
        }
        return out;
    }

    StorageHost host;
    testsupport::TempFolder folder;
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, Routines()};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> facades{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> stories{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    Document *flyer = nullptr;
    Document *stand = nullptr;
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID;
    std::unique_ptr<modtest::FactoryApp> app;
    ModDoku module;
};

TEST_F(ModDokuCheckHostTest, EmptyFramesAreFiledAndFramesShowingSomethingAreNot) {
    // Seven frames and one group are made in this test, and four frames should be filed: the empty
    // text frame, the empty picture frame, the tagged frame and the grouped empty one.
    const UID emptyText = TextFrame(0, u""), fullText = TextFrame(100, u"x");
    const UID emptyPicture = Frame(0), picture = Frame(100), tagged = Frame(200);
    Picture(picture);
    // Grouped: the group shows its member, the empty member is filed on its own.
    const UID lone = Frame(300);
    const UID group = host.driver.Group(doc, {lone, fullText});
    ASSERT_NE(group, kInvalidUID);
    // The slug links the frame to the inserted component. The frame is as empty as the others, so
    // it is still filed, but its entry now carries the component and element keys.
    KomSlug slug(kTag, kFruitStand, kVariant, 0, 2, 2);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(tagged), slug), 0);
    // A correction's mark box is the system's drawing, never an empty box of the layout.
    const UID mark = Frame(400);
    KorSlug correction(1, 7, kVariant, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(mark), correction), 0);

    ZTObjArr none;
    EXPECT_TRUE(Check({202, 206}, none).empty()) << "without the rule nothing is filed";
    EXPECT_EQ(none.GetCount(), 0);

    ZTObjArr results;
    // Rule 800 is the one that files empty boxes: 202 was also in the run above, which filed
    // nothing, and it adds nothing to the four entries here.
    const std::vector<Finding> found = Check({202, 800}, results);
    EXPECT_EQ(results.GetCount(), 4);
    std::vector<UID> items;
    for (const Finding &f : found)
        items.push_back(f.item);
    // Both lists are sorted, so the test does not depend on the order in which the module walks
    // the items.
    std::sort(items.begin(), items.end());
    std::vector<UID> expected{emptyText, emptyPicture, tagged, lone};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(items, expected) << "neither the frame with a character nor the picture nor the group nor the mark";
    for (const Finding &f : found) {
        if (f.item == tagged)
            EXPECT_EQ(f, (Finding{tagged, "Apple tag (Element 'Fruit stand' )", kTag, kFruitStand}));
        else
            EXPECT_EQ(f, (Finding{f.item, "-", 0, 0}));
    }
}

// What the host's link information answers for an item, through the facade as from its routine.
struct Link {
    int32_t rc;
    std::string name;
    int32_t status, number;
    bool operator==(const Link &) const = default;
};
std::ostream &operator<<(std::ostream &out, const Link &l) {
    return out << "{" << l.rc << ", '" << l.name << "', " << l.status << ", " << l.number << "}";
}
// Asks the facade and the host routine the same question and requires equal answers. The outputs
// start from different numbers, 9 and 8, so a number neither call writes shows up as a mismatch,
// also when the call fails. A name left at "stale" is caught by the caller's comparison.
Link ReadLink(const IxUIDRef &item, int32_t option) {
    ZTWString name(u"stale");
    int32_t status = 9, number = 9;
    const int32_t rc = IxLayObjUtils::GetLinkInfo(item, option, name, status, number);
    ZTWString direct(u"stale");
    int32_t directStatus = 8, directNumber = 8;
    EXPECT_EQ(InLayObjDocUtils::GetLinkInfo(item, option, direct, directStatus, directNumber), rc);
    EXPECT_EQ(Narrow(direct), Narrow(name));
    EXPECT_EQ(directStatus, status);
    EXPECT_EQ(directNumber, number);
    return {rc, Narrow(name), status, number};
}

// The answers a double of the facades gives for an item that is neither a text nor a graphic frame.
struct Answers {
    int32_t rc = 0;
    const char16_t *name = u"";
    int32_t status = 0, number = 0, measure = 0;
};
// The facade doubles below capture nothing and read this at call time, so a case is switched by
// assigning it, without refilling the slot.
Answers g_answers;

TEST_F(ModDokuCheckHostTest, LinksAndContentMeasuresComeFromTheHostAndDecideForOtherItems) {
    const UID picture = Frame(0), empty = Frame(100), text = TextFrame(0, u"");
    Picture(picture);
    const UID inner = host.driver.Group(doc, {Frame(200), Frame(300)});
    ASSERT_NE(inner, kInvalidUID);
    // The placed graphic is the frame's only child. Its uid is the number the link answers are
    // expected to carry.
    const std::vector<UID> members = hostsim::HostLayout::GetChildren(doc, picture);
    ASSERT_EQ(members.size(), 1u);
    const int32_t graphic = static_cast<int32_t>(members.front());

    // Option 1 steps from a frame to the graphic inside it, while option 0 looks at the given item
    // itself. The same picture frame therefore answers with a link for 1 and with empty values for
    // 0, and the graphic answers for 0.
    EXPECT_EQ(ReadLink(H(picture), 1), (Link{0, "box.eps", 0, graphic})) << "a frame answers its graphic's link";
    EXPECT_EQ(ReadLink(H(picture), 0), (Link{0, "", 0, 0})) << "the frame itself is no link";
    EXPECT_EQ(ReadLink(H(graphic), 0), (Link{0, "box.eps", 0, graphic}));
    EXPECT_EQ(ReadLink(H(empty), 1), (Link{0, "", 0, 0}));
    EXPECT_EQ(ReadLink(H(text), 1), (Link{0, "", 0, 0}));
    EXPECT_NE(ReadLink(IxUIDRef(), 1).rc, 0) << "a handle of no document";
    // Deleting the file changes only the link's status; name and number stay. The document keeps
    // its graphic, which the visibility check further down relies on.
    ASSERT_EQ(std::remove(folder.Local("box.eps").c_str()), 0);
    EXPECT_EQ(ReadLink(H(picture), 1), (Link{0, "box.eps", hostsim::HostImages::kLinkMissing, graphic}));

    const struct {
        UID item;
        // Measure and content are separate answers: the group of two frames measures 2 without
        // frame content, and the picture frame has content but measures 0.
        int32_t measure, content;
    } items[] = {{inner, 2, 0}, {empty, 0, 0}, {text, 0, 0}, {picture, 0, 1}};
    for (const auto &c : items) {
        EXPECT_EQ(IxLayObjUtils::GetContentMeasure(H(c.item)), c.measure) << c.item;
        EXPECT_EQ(InLayObjUtils::GetContentMeasure(H(c.item)), c.measure) << c.item;
        EXPECT_EQ(IxLayObjUtils::HasFrameContent(H(c.item)), c.content) << c.item;
    }
    int32_t visible = 0;
    EXPECT_EQ(ModDoku::HasVisibleContent(H(picture), visible), 0);
    EXPECT_EQ(visible, 1) << "the placed graphic shows, whatever its file";

    // Steps after the frame kinds, over an empty frame the double makes neither kind.
    IxLayObjFacadeHost facades = InLayObjFacadeRoutines();
    // Only the link and measure routines are replaced; the rest of the copied table stays the
    // host's. The name is given for option 1 alone, so a caller asking with another option would
    // see no link.
    facades.IxLayObjUtils_GetLinkInfo = [](const IxUIDRef &, int32_t option, ZTWString &name, int32_t &status,
                                           int32_t &number) {
        name = option == 1 ? ZTWString(g_answers.name) : ZTWString();
        status = g_answers.status;
        number = g_answers.number;
        return g_answers.rc;
    };
    facades.IxLayObjUtils_GetContentMeasure = [](const IxUIDRef &) { return g_answers.measure; };
    // The lambda refers to the local table, which must outlive this slot; being declared earlier,
    // it does. The fixture's own slot content is covered until the test ends.
    testsupport::ScopedSlot<IxLayObjFacadeHost> doubled{IxLayObjFacadeSlot, [&] { return facades; }};
    IxLayObjUtilsHost plain = InLayObjUtilsRoutines();
    // The frame used below is not a text frame either, so HasVisibleContent gets past both frame
    // kinds and has to decide by link and measure.
    plain.isGraphicFrame = [](const IxUIDRef &) { return 0; };
    testsupport::ScopedSlot<IxLayObjUtilsHost> noKinds{IxLayObjUtilsHostSlot, [&] { return plain; }};
    // An item shows when its link has a name, status 0 and a number other than 0, or when its
    // measure is above 0. So "a.eps" with status 0 and number 5 shows, with status 1 it does not,
    // and with status 2 but measure 1 it shows again. In the last case the failing link call wins
    // over measure 3: its code is returned and visible is 0.
    const struct {
        Answers answers;
        int32_t rc, visible;
    } cases[] = {
        {{0, u"a.eps", 0, 5, 0}, 0, 1},  {{0, u"a.eps", 1, 5, 0}, 0, 0}, {{0, u"a.eps", 0, 0, 0}, 0, 0},
        {{0, u"", 0, 5, 0}, 0, 0},       {{0, u"", 0, 0, 3}, 0, 1},      {{0, u"a.eps", 2, 5, 1}, 0, 1},
        {{0x9000F, u"", 0, 0, 3}, 0x9000F, 0},
    };
    for (const auto &c : cases) {
        g_answers = c.answers;
        // 7 is no valid answer, so a call that leaves visible unwritten fails the comparison, on
        // the error path as well.
        visible = 7;
        EXPECT_EQ(ModDoku::HasVisibleContent(H(empty), visible), c.rc) << Narrow(ZTWString(c.answers.name));
        EXPECT_EQ(visible, c.visible) << Narrow(ZTWString(c.answers.name)) << " status " << c.answers.status
                                      << " number " << c.answers.number << " measure " << c.answers.measure;
    }
}

// A document that is no database document is not checked.
TEST_F(ModDokuCheckHostTest, ADocumentWithoutVariantFileIsNotChecked) {
    // An empty frame that rule 800 would file if the document had its database document, so the
    // empty result comes from the missing document and not from an empty page.
    Frame(0);
    // SetUp has already set the flyer, so it is taken away here. Check still expects CheckDocument
    // to return 0: skipping the document is not an error.
    g_flyer = nullptr;
    ZTObjArr results;
    EXPECT_TRUE(Check({800}, results).empty());
}

} // namespace mod_doku_check_host_test
