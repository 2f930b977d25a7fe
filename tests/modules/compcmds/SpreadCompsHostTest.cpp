// A placed local component carried into its other project variant's row by adapt type: position,
// geometry, both, content, and the types that carry nothing; a row never placed is left alone
// unless asked for, and a variant that fails is listed while the command still succeeds.
#include "base/core/misc/ZTRealRect.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/impl/ILanguageMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "datamodel/kavData.h"
#include "datamodel/tczData.h"
#include "managers/objects/ComponentAssignment.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/TwoNumbersArr.h"
#include "managers/sql/VeskNGErrors.h"
#include "host/core/InSlugUtils.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "modules/compcmds/CmdSaveTextComp.h"
#include "modules/compcmds/CmdSpreadComps.h"
#include "modules/compcmds/CmdSpreadGlobalComp.h"
#include "modules/compcmds/CmdUpdateComp.h"
#include "managers/proxies/ClientKomMgr.h"
#include "modules/compcmds/ComponentCommandMakers.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "tests/modules/compcmds/PlacedComponentHost.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace spread_comps_host_test {

using placedcomponenthost::kComponent;
using placedcomponenthost::kNorth;
constexpr int32_t kBase = 100; // the cover's other variant, where 3003 has a row of its own
constexpr int32_t kWriteFailure = 0x70002;

// Blobs kept as serialised layout objects, so that a stored layout reads back as one.
class StoredLayouts : public domaindoubles::BlobMgr {
public:
    using BlobMgr::BlobMgr;
    int32_t WriteObject(ZTBlob &object, ZTBinary &target) override { return WriteObjectToBlobMode(object, 0, target); }
    int32_t WriteBlob(const bloKeyObj &key, const ZTBinary &bytes, int32_t exists) override {
        const int32_t rc = BlobMgr::WriteBlob(key, bytes, exists);
        return failFor != 0 && key.bloobjkeyi == failFor ? kWriteFailure : rc;
    }
    // The one component whose layout cannot be written, when not 0.
    int32_t failFor = 0;
    int32_t ReadBlobObject(const bloKeyObj &key, int32_t, ZTBlob &target) override {
        auto found = loaded.find(Of(key));
        return found == loaded.end() ? VESKNGERR_BLO_NOTFOUND : ReadObjectFromBlob(found->second, target);
    }
};

// A translation is the column's text with the language's number.
class TranslationMgr : public domaindoubles::Double<ILanguageMgr> {
public:
    using Double::Double;
    ZTWString GetRecordTranslationAlt(const ZTDataSet2 &record, int32_t column, int32_t language, int32_t) override {
        ZTWString text = record.GetWText(column);
        text += testsupport::Widen((" @" + std::to_string(language)).c_str());
        return text;
    }
};

class SpreadCompsHostTest : public placedcomponenthost::PlacedComponentHost {
protected:
    void SetUp() override {
        PlacedComponentHost::SetUp();
        if (HasFatalFailure())
            return;
        blobs = new StoredLayouts(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, blobs), 0);
        StoreBaseLayout();
        Placed(Base(), 1);
        item = Place(40);
        ASSERT_FALSE(item.IsNull());
        komData north = North().GetData();
        north.komwidi = 30 * 65536;
        north.komheii = 30 * 65536;
        ASSERT_EQ(North().SetData(north, 1), 0);
    }
    // The base variant's own layout: a frame of 50 by 20 points, stored under its checksum.
    void StoreBaseLayout() { StoreFrameLayout(Base()); }
    void StoreFrameLayout(LComponent &component) {
        IxLayObj own{1};
        ASSERT_EQ(static_cast<IxLayObjInImpl *>(own.GetImpl())
                      ->pageItems.AddCopy(pageitemfixtures::Frame(1, 0, 0, 50, 20)),
                  0);
        ZTBinary bytes;
        int32_t checksum = 0;
        ASSERT_EQ(ComponentLayoutStore(factory).Serialise(own, bytes, checksum), 0);
        ASSERT_EQ(component.WriteLayoutBlob(bytes, checksum, 0), 0);
    }
    LComponent &Base() { return *doubles->components->FindComponent(komKeyObj(kComponent, kBase), 1); }
    static void Placed(LComponent &component, int16_t placement) {
        komData row = component.GetData();
        row.komplas = placement;
        ASSERT_EQ(component.SetData(row, 1), 0);
    }
    // The base row's stored layout's size and its position, "w x h @ x,y page".
    std::string BaseState() {
        IxLayObj stored{1};
        EXPECT_EQ(ComponentLayoutStore::ReadStored(Base(), stored), 0);
        ZTRealRect bounds;
        stored.GetBounds(bounds);
        double x = 0, y = 0;
        int16_t page = 0;
        Base().GetPosition(x, y, page);
        return std::to_string(static_cast<int>(bounds.right - bounds.left)) + "x" +
               std::to_string(static_cast<int>(bounds.bottom - bounds.top)) + " @ " +
               std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) + " " +
               std::to_string(page);
    }
    int32_t Spread(int16_t type, int16_t flags, CmdSpreadLocalComp *out = nullptr) {
        CmdSpreadLocalComp local(app.get());
        CmdSpreadLocalComp &command = out ? *out : local;
        command.SetDocument(cover.get());
        command.SetComponent(komKeyObj(kComponent, kNorth));
        command.SetAdapt(flags, type);
        command.SetTarget(Target());
        return command.Do();
    }

    StoredLayouts *blobs = nullptr;
    IxUIDRef item;
};

// Each adapt type on the base variant's row: the position comes from the placed frame (40, 60
// from the page's corner), the geometry is this variant's frame with the base's own content, and
// the types that carry nothing, or a text into a component that is not a text, change nothing.
// Laying the placed north component out again with a larger layout stores that layout for it;
// undo gives the stored layout it replaced back, redo the larger one again.
TEST_F(SpreadCompsHostTest, UpdatingThePlacedComponentStoresItsNewLayoutAndUndoExchangesIt) {
    StoreFrameLayout(North());
    const auto stored = [&] {
        IxLayObj read{1};
        EXPECT_EQ(ComponentLayoutStore::ReadStored(North(), read), 0);
        ZTRealRect bounds;
        read.GetBounds(bounds);
        return std::to_string(static_cast<int>(bounds.right - bounds.left)) + "x" +
               std::to_string(static_cast<int>(bounds.bottom - bounds.top));
    };
    ASSERT_EQ(stored(), "50x20");
    IxLayObj larger{1};
    ASSERT_EQ(
        static_cast<IxLayObjInImpl *>(larger.GetImpl())->pageItems.AddCopy(pageitemfixtures::Frame(1, 0, 0, 70, 40)),
        0);
    CmdUpdateComp update(app.get());
    update.SetComponent(komKeyObj(kComponent, kNorth));
    ASSERT_EQ(update.SetLayout(larger), 0);
    update.SetTarget(Target());
    ASSERT_EQ(update.Do(), 0);
    ASSERT_EQ(update.GetNewItems().GetCount(), 1) << "the placed item replaced";
    EXPECT_EQ(stored(), "70x40");
    ASSERT_EQ(update.Undo(), 0);
    EXPECT_EQ(stored(), "50x20");
    ASSERT_EQ(update.Redo(), 0);
    EXPECT_EQ(stored(), "70x40");
}

TEST_F(SpreadCompsHostTest, EachAdaptTypeCarriesItsPartIntoTheOtherVariantsRow) {
    // The page as the save stores it: the frame's page counted from the element's first page.
    Element *element = ClientElementMgr(factory).FindElement(proKeyObj(placedcomponenthost::kElement, kNorth), 0);
    ASSERT_NE(element, nullptr);
    int32_t elementStart = 0;
    (void)cover->GetElementPageIndex(element, elementStart); // as the save reads it
    const std::string page = " " + std::to_string(1 - elementStart); // the frame is on page number 1
    const std::string untouched = BaseState();
    ASSERT_EQ(untouched.substr(0, 5), "50x20");
    const struct {
        int16_t type;
        std::string expected;
        int32_t width; // komwidi in points afterwards
    } cases[] = {
        {adapt_type::Position, "50x20 @ 40,60" + page, 0},
        {adapt_type::Geometry, "30x30" + untouched.substr(5), 0},
        {adapt_type::PositionAndGeometry, "30x30 @ 40,60" + page, 30},
        {adapt_type::Content, untouched, 0},
        {2, untouched, 0},
        {3, untouched, 0},
        {adapt_type::Text, untouched, 0},
    };
    const komData before = Base().GetData();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        CmdSpreadLocalComp command(app.get());
        ASSERT_EQ(Spread(c.type, 0, &command), 0);
        EXPECT_EQ(command.GetVariantErrors().GetCount(), 0);
        EXPECT_EQ(BaseState(), c.expected);
        EXPECT_EQ(Base().GetData().komwidi, c.width * 65536);
        EXPECT_EQ(North().GetData().kompoxi, 0) << "the placed variant's own row is not written";
        // Back to the base row as the database holds it, with its own layout.
        ASSERT_EQ(Base().SetData(before, 1), 0);
        StoreBaseLayout();
    }
}


// A text component in a frame of its own: its placed text takes the place of the first text run of
// the base variant's stored story and the runs after it stay; a first run that holds only the
// no-style placeholder gives way to the whole text, and a story without characters is left alone.
TEST_F(SpreadCompsHostTest, ATextReplacesTheFirstTextRunOfTheOtherVariantsStory) {
    komData row = North().GetData();
    row.komtyps = 1;
    row.komlf1i = 1; // a text with its own box, not a copy text
    ASSERT_EQ(North().SetData(row, 1), 0);
    ASSERT_TRUE(marks.host.driver.Delete(db, {static_cast<UID>(item.GetId())}));
    const UID frame = marks.host.driver.TextFrame(db, marks.host.driver.LayerOf(db),
                                                  PMRect(origin.x + 40, origin.y + 60, origin.x + 200, origin.y + 90));
    ASSERT_TRUE(marks.host.driver.SetStoryText(db, marks.host.driver.StoryOf(db, frame), u"Tulips 2,99"));
    KomSlug slug(kComponent, placedcomponenthost::kElement, kNorth, 0, 1, row.komvnrs);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(UIDRefToIxUIDRef(UIDRef(db, frame)), slug), 0);

    // The base variant's stored text frame with a story of the given runs.
    const auto storeRuns = [&](std::initializer_list<const char16_t *> runs) {
        IxLayObj own{1};
        InStory story = pageitemfixtures::Story(u"", {2});
        // Each run in a size of its own.
        double size = 9;
        for (const char16_t *run : runs) {
            const int32_t at = story.GetThread().length;
            ASSERT_EQ(story.GetThread().AppendText(ZTWString(run)), 0);
            ASSERT_EQ(story.GetThread().SetPointSize(at, story.GetThread().length - at, size++), 0);
        }
        ASSERT_EQ(static_cast<IxLayObjInImpl *>(own.GetImpl())
                      ->AddItemWithStory(pageitemfixtures::TextFrame(1, 2, 0, 0, 160, 30), story),
                  0);
        ZTBinary bytes;
        int32_t checksum = 0;
        ASSERT_EQ(ComponentLayoutStore(factory).Serialise(own, bytes, checksum), 0);
        ASSERT_EQ(Base().WriteLayoutBlob(bytes, checksum, 0), 0);
    };
    const auto storedText = [&] {
        IxLayObj stored{1};
        EXPECT_EQ(ComponentLayoutStore::ReadStored(Base(), stored), 0);
        IxStory first;
        return stored.GetStoryCount() > 0 && stored.GetStory(0, first) == 0 ? testsupport::Narrow(first.GetText())
                                                                             : std::string("<none>");
    };
    const struct {
        std::initializer_list<const char16_t *> runs;
        std::string expected;
    } cases[] = {
        {{u"Roses 3,49", u" from the valley"}, "Tulips 2,99 from the valley"},
        {{u"Roses 3,49"}, "Tulips 2,99"},
        {{u"[No paragraph style]", u" from the valley"}, "Tulips 2,99"},
        {{}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        ASSERT_NO_FATAL_FAILURE(storeRuns(c.runs));
        const int32_t checksum = Base().GetData().komchki;
        CmdSpreadLocalComp command(app.get());
        ASSERT_EQ(Spread(adapt_type::Text, 0, &command), 0);
        EXPECT_EQ(command.GetVariantErrors().GetCount(), 0);
        EXPECT_EQ(storedText(), c.expected);
        if (c.runs.size() == 0)
            EXPECT_EQ(Base().GetData().komchki, checksum) << "nothing written";
    }
}

// A row never placed (komplas 0) is skipped unless adapt flag 4 asks for it; a removed one (2) is
// adapted as a placed one is.
TEST_F(SpreadCompsHostTest, ARowNeverPlacedIsAdaptedOnlyWhenAskedFor) {
    const struct {
        int16_t placement, flags;
        bool adapted;
    } cases[] = {{0, 0, false}, {0, AdaptNeverPlaced, true}, {2, 0, true}, {1, 0, true}};
    const komData before = Base().GetData();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.placement) + "/" + std::to_string(c.flags));
        ASSERT_EQ(Base().SetData(before, 1), 0);
        Placed(Base(), c.placement);
        ASSERT_EQ(Spread(adapt_type::Position, c.flags), 0);
        EXPECT_EQ(Base().GetData().kompoxi, c.adapted ? 40 * 65536 : before.kompoxi);
    }
}

// The base variant's layout cannot be written: the error is recorded under its variant and listed
// with the variant's name, the row keeps its checksum, place and size, and the command itself
// succeeds.
TEST_F(SpreadCompsHostTest, AVariantThatFailsIsListedAndTheCommandSucceeds) {
    blobs->writeError = kWriteFailure;
    const komData before = Base().GetData();
    for (const int16_t type : {adapt_type::Geometry, adapt_type::PositionAndGeometry}) {
        SCOPED_TRACE(type);
        CmdSpreadLocalComp failed(app.get());
        ASSERT_EQ(Spread(type, 0, &failed), 0);
        ASSERT_EQ(failed.GetVariantErrors().GetCount(), 1);
        EXPECT_EQ(failed.GetVariantErrors().PairAt(0).first, kBase);
        EXPECT_EQ(failed.GetVariantErrors().PairAt(0).second, kWriteFailure);
        const komData after = Base().GetData();
        EXPECT_EQ(after.komchki, before.komchki) << "a failed write keeps the stored checksum";
        EXPECT_EQ(std::make_pair(after.kompoxi, after.kompoyi), std::make_pair(before.kompoxi, before.kompoyi));
        EXPECT_EQ(std::make_pair(after.komwidi, after.komheii), std::make_pair(before.komwidi, before.komheii));
        EXPECT_EQ(after.komsnrs, before.komsnrs);
    }
    CmdSpreadLocalComp command(app.get());
    ASSERT_EQ(Spread(adapt_type::Geometry, 0, &command), 0);
    ASSERT_EQ(command.GetVariantErrors().GetCount(), 1);

    // The variant is named as the document names its project variants in the language asked for.
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, ILanguageMgr::kInterfaceId, new TranslationMgr(model)), 0);
    LBArray2 rows;
    ASSERT_EQ(BuildVariantErrorRows(cover.get(), 7, command.GetVariantErrors(), command.GetVariantDetails(), rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    const std::string row = testsupport::Narrow(*rows.GetTextAt(0));
    kavData variant;
    ASSERT_EQ(ClientKavMgr(factory).LoadByKey(kavKeyObj(kBase), variant), 0);
    ASSERT_GT(variant.kavbezc.GetLength(), 0);
    const std::string label = testsupport::Narrow(GetTextById((6 << 16) | 0x43));
    EXPECT_EQ(row, label + " " + testsupport::Narrow(variant.kavbezc) + " @7: " + std::to_string(kWriteFailure));

    // A variant that is none of the document's, though the database knows it, and any variant
    // without a document, are named by their keys; the rows keep the order of recording.
    TwoNumbersArr unknown;
    ASSERT_EQ(unknown.AddPair(987654, kWriteFailure), 0);
    ASSERT_EQ(unknown.AddPair(kBase, 0x70019), 0);
    ASSERT_EQ(BuildVariantErrorRows(cover.get(), 7, unknown, LBArray2(), rows), 0);
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(testsupport::Narrow(*rows.GetTextAt(0)), label + " 987654: " + std::to_string(kWriteFailure));
    EXPECT_EQ(testsupport::Narrow(*rows.GetTextAt(1)).substr(0, label.size() + 1 + variant.kavbezc.GetLength()),
              label + " " + testsupport::Narrow(variant.kavbezc));
    ASSERT_EQ(BuildVariantErrorRows(nullptr, 7, unknown, LBArray2(), rows), 0);
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(testsupport::Narrow(*rows.GetTextAt(1)).substr(0, label.size() + 5), label + " " + std::to_string(kBase) + ":");
}

// The cover's variant files as loaded: its own and one that no host document shows.
class LoadedFiles : public documentmodel::ModelDocumentMgr {
public:
    using ModelDocumentMgr::ModelDocumentMgr;
    int32_t GetLoadedDocumentsOfDocument(int32_t, ZTObjArr &files) override {
        files.Reset(0);
        for (int32_t file : {placedcomponenthost::kFile, 601})
            if (const int32_t rc = files.Add(dvfKeyObj(file)))
                return rc;
        return 0;
    }
};

// The parent command runs one adaptation per component and posts one "placed components changed";
// with no other variant's document open the update step has nothing to do.
TEST_F(SpreadCompsHostTest, TheParentRunsEachComponentAndPostsTheChange) {
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId, new LoadedFiles(model)), 0);
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(komKeyObj(kComponent, kNorth)), 0);
    CmdSpreadComps spread(app.get());
    spread.SetDocument(cover.get());
    ASSERT_EQ(spread.SetComponents(keys), 0);
    spread.SetAdapt(0, adapt_type::Position);
    spread.SetTarget(Target());
    (void)Changed();
    ASSERT_EQ(spread.Do(), 0);
    EXPECT_EQ(Base().GetData().kompoxi, 40 * 65536);
    EXPECT_EQ(Changed(), 1);
    ASSERT_EQ(spread.Undo(), 0);
    EXPECT_EQ(Base().GetData().kompoxi, 40 * 65536) << "the database change is not the host's to undo";
    EXPECT_EQ(Changed(), 1);
}


// A copy text marked in a story: its range is stored first, then the base variant's stored story
// takes its text (adapt type text or content); a type that carries frames does nothing to it.
TEST_F(SpreadCompsHostTest, ACopyTextsMarkedTextReachesTheOtherVariantsStory) {
    constexpr int32_t kCopyText = 3950;
    for (int32_t variant : {kNorth, kBase}) {
        komData row;
        row.komkeyi = kCopyText;
        row.komkavkeyi = variant;
        row.komprokeyi = placedcomponenthost::kElement;
        row.komtyps = 1;
        row.komvnrs = 2;
        row.komplas = 1;
        doubles->components->components.emplace(std::make_pair(kCopyText, variant), new LComponent(model, row));
    }
    // Each text in a frame of its own, marked once.
    const UID layer = marks.host.driver.LayerOf(db);
    double top = 100;
    auto framed = [&](const std::u16string &text, IxUIDRef &frame, IxUIDRef &story) {
        const UID frameUid =
            marks.host.driver.TextFrame(db, layer, PMRect(origin.x + 50, origin.y + top, origin.x + 250, origin.y + top + 30));
        top += 40;
        const UID storyUid = marks.host.driver.StoryOf(db, frameUid);
        ASSERT_TRUE(marks.host.driver.SetStoryText(db, storyUid, text));
        frame = UIDRefToIxUIDRef(UIDRef(db, frameUid));
        story = UIDRefToIxUIDRef(UIDRef(db, storyUid));
    };
    IxUIDRef frame, story;
    framed(u"Tulips in spring", frame, story);
    // The base variant's text as its own save stored it.
    KomMark baseMark(kCopyText, placedcomponenthost::kElement, kBase, 2);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(story, 0, 16, baseMark), 0);
    CmdSaveTextComp save(app.get());
    save.SetDocument(cover.get());
    save.SetComponent(komKeyObj(kCopyText, kBase));
    save.SetRange(frame, story, 0, 16);
    save.SetTarget(Target());
    ASSERT_EQ(save.Do(), 0);
    LComponent &base = *doubles->components->FindComponent(komKeyObj(kCopyText, kBase), 1);
    LComponent &north = *doubles->components->FindComponent(komKeyObj(kCopyText, kNorth), 1);
    auto storedText = [](LComponent &component) {
        IxLayObj stored{1};
        EXPECT_EQ(ComponentLayoutStore::ReadStored(component, stored), 0);
        IxStory first;
        return stored.GetStoryCount() > 0 && stored.GetStory(0, first) == 0 ? testsupport::Narrow(first.GetText())
                                                                             : std::string("<none>");
    };
    ASSERT_EQ(storedText(base), "Tulips in spring");

    const struct {
        int16_t type;
        std::u16string text;
        std::string northAfter, baseAfter;
    } cases[] = {
        {adapt_type::Position, u"Roses", "", "Tulips in spring"},
        {adapt_type::Text, u"Roses", "Roses", "Roses"},
        {adapt_type::Content, u"Lilies", "Lilies", "Lilies"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        IxUIDRef northFrame, northStory;
        framed(c.text, northFrame, northStory);
        KomMark northMark(kCopyText, placedcomponenthost::kElement, kNorth, 2);
        ASSERT_EQ(IxMarkTextUtils::CreateMark(northStory, 0, static_cast<int32_t>(c.text.size()), northMark), 0);
        CmdSpreadLocalComp command(app.get());
        command.SetDocument(cover.get());
        command.SetComponent(komKeyObj(kCopyText, kNorth));
        command.SetAdapt(0, c.type);
        command.SetTarget(Target());
        ASSERT_EQ(command.Do(), 0);
        EXPECT_EQ(command.GetVariantErrors().GetCount(), 0);
        EXPECT_EQ(storedText(base), c.baseAfter);
        if (c.type != adapt_type::Position)
            EXPECT_EQ(storedText(north), c.northAfter) << "the marked range was stored first";
        // The next case's text is the only one marked for the north variant.
        ASSERT_TRUE(marks.host.driver.Delete(db, {IxUIDRefToUIDRef(northFrame).GetUID()}));
    }
}


// A story whose text was replaced under an older mark, then marked again: saving the new range
// clears the component marks of what it stores and ends; the older mark, left without characters,
// cannot be cleared and is passed over instead of being searched for ever.
TEST_F(SpreadCompsHostTest, SavingARangeOverAnOlderMarkEnds) {
    constexpr int32_t kCopyText = 3950;
    komData row;
    row.komkeyi = kCopyText;
    row.komkavkeyi = kNorth;
    row.komprokeyi = placedcomponenthost::kElement;
    row.komtyps = 1;
    row.komvnrs = 2;
    doubles->components->components.emplace(std::make_pair(kCopyText, kNorth), new LComponent(model, row));
    const UID layer = marks.host.driver.LayerOf(db);
    const UID frameUid =
        marks.host.driver.TextFrame(db, layer, PMRect(origin.x + 50, origin.y + 100, origin.x + 250, origin.y + 130));
    const UID storyUid = marks.host.driver.StoryOf(db, frameUid);
    const IxUIDRef frame = UIDRefToIxUIDRef(UIDRef(db, frameUid));
    const IxUIDRef story = UIDRefToIxUIDRef(UIDRef(db, storyUid));
    ASSERT_TRUE(marks.host.driver.SetStoryText(db, storyUid, u"Tulips in spring"));
    KomMark older(kCopyText, placedcomponenthost::kElement, kBase, 2);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(story, 0, 16, older), 0);
    ASSERT_TRUE(marks.host.driver.SetStoryText(db, storyUid, u"Roses"));
    KomMark mark(kCopyText, placedcomponenthost::kElement, kNorth, 2);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(story, 0, 5, mark), 0);

    CmdSaveTextComp save(app.get());
    save.SetDocument(cover.get());
    save.SetComponent(komKeyObj(kCopyText, kNorth));
    save.SetRange(frame, story, 0, 5);
    save.SetTarget(Target());
    ASSERT_EQ(save.Do(), 0);
    IxLayObj stored{1};
    ASSERT_EQ(ComponentLayoutStore::ReadStored(*doubles->components->FindComponent(komKeyObj(kCopyText, kNorth), 1),
                                               stored),
              0);
    IxStory first;
    ASSERT_EQ(stored.GetStory(0, first), 0);
    EXPECT_EQ(testsupport::Narrow(first.GetText()), "Roses");
    int32_t start = 0, length = 0;
    KomMark left;
    // Only the older mark, left without characters, may remain: no stored character carries a mark.
    for (int32_t from = 0; first.FindNextMark(from, start, length, left) == 1; from = start + 1)
        EXPECT_EQ(length, 0) << start << " " << left.komkey << "/" << left.kavkey;
}


// A global copy text marked in the document carries its text into a counterpart's stored story;
// the counterpart is written with a raised version and listed. A counterpart never placed is
// left alone without adapt flag 4, and a type that carries frames does nothing.
TEST_F(SpreadCompsHostTest, AGlobalCopyTextsTextReachesItsCounterpart) {
    constexpr int32_t kGlobalText = 3002, kCounterpart = 11100202;
    const UID layer = marks.host.driver.LayerOf(db);
    auto marked = [&](const std::u16string &text, int32_t component, double top) {
        const UID frameUid =
            marks.host.driver.TextFrame(db, layer, PMRect(origin.x + 50, origin.y + top, origin.x + 250, origin.y + top + 30));
        const UID storyUid = marks.host.driver.StoryOf(db, frameUid);
        EXPECT_TRUE(marks.host.driver.SetStoryText(db, storyUid, text));
        const IxUIDRef story = UIDRefToIxUIDRef(UIDRef(db, storyUid));
        KomMark mark(component, placedcomponenthost::kElement, 0, 2);
        EXPECT_EQ(IxMarkTextUtils::CreateMark(story, 0, static_cast<int32_t>(text.size()), mark), 0);
        return std::make_pair(frameUid, story);
    };
    // The counterpart's own text, as its save stored it; then its frame goes.
    const auto own = marked(u"Pears all year", kCounterpart, 100);
    CmdSaveTextComp save(app.get());
    save.SetDocument(cover.get());
    save.SetComponent(komKeyObj(kCounterpart, 0));
    save.SetRange(UIDRefToIxUIDRef(UIDRef(db, own.first)), own.second, 0, 14);
    save.SetTarget(Target());
    ASSERT_EQ(save.Do(), 0);
    ASSERT_TRUE(marks.host.driver.Delete(db, {own.first}));
    (void)marked(u"Roses", kGlobalText, 150);

    LComponent &counterpart = *doubles->components->FindComponent(komKeyObj(kCounterpart, 0), 1);
    auto storedText = [](LComponent &component) {
        IxLayObj stored{1};
        EXPECT_EQ(ComponentLayoutStore::ReadStored(component, stored), 0);
        IxStory first;
        return stored.GetStoryCount() > 0 && stored.GetStory(0, first) == 0 ? testsupport::Narrow(first.GetText())
                                                                             : std::string("<none>");
    };
    auto version = [&] {
        komData row;
        EXPECT_EQ(ClientKomMgr(factory).LoadByKey(komKeyObj(kCounterpart, 0), row, 1), 0);
        return row.komvnrs;
    };
    ASSERT_EQ(storedText(counterpart), "Pears all year");
    ASSERT_EQ(counterpart.GetData().komplas, 0);
    const int16_t before = version();
    ZTObjArr counterparts;
    ASSERT_EQ(counterparts.Add(counterpart.GetData()), 0);
    const komData global = doubles->components->FindComponent(komKeyObj(kGlobalText, 0), 1)->GetData();
    const IxUIDRef target = Target();
    const struct {
        int16_t flags, type;
        std::string text;
        int32_t written;
    } cases[] = {
        {0, adapt_type::Text, "Pears all year", 0},
        {AdaptNeverPlaced, adapt_type::Position, "Pears all year", 0},
        {AdaptNeverPlaced, adapt_type::Text, "Roses", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.flags) + "/" + std::to_string(c.type));
        CmdSpreadGlobalComp spread(factory);
        spread.SetRun(app.get(), cover.get(), &target, c.flags, c.type);
        TwoNumbersArr errors;
        LBArray2 details;
        ASSERT_EQ(spread.SpreadTextComponent(global, counterparts, errors, details), 0);
        EXPECT_EQ(errors.GetCount(), 0);
        EXPECT_EQ(storedText(counterpart), c.text);
        EXPECT_EQ(spread.GetWrittenCounterparts().GetCount(), c.written);
        EXPECT_EQ(version(), before + c.written) << "the written counterpart's version is raised";
    }
}

} // namespace spread_comps_host_test

namespace spread_comps_host_test {

// The alerts of a run, as their texts.
std::vector<std::string> &GlobalAlerts() {
    static std::vector<std::string> texts;
    return texts;
}
int32_t RecordGlobalAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t defaultButton) {
    GlobalAlerts().push_back(testsupport::Narrow(text));
    return defaultButton;
}

// The global tag's element has a split partner in the south variant, whose global copy of the
// tag lies on the cover's second page; the tag itself becomes a frame component.
class GlobalSpreadHostTest : public SpreadCompsHostTest {
protected:
    static constexpr int32_t kGlobal = 3002, kCounterpart = 2903;
    void BeforeLogin() override {
        Sql("UPDATE kom SET komtyps = 2 WHERE komkeyi = 3002");
        Sql("UPDATE pro SET prospli = 77 WHERE prokeyi = 2001");
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
            "proptys, prospli) VALUES (2901, 100, 10, 'Rose south', 1, 2, 1, 0, 0, 77)");
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komplas, komkopi, komsnrs) VALUES (2903, 0, 2901, 0, 'Rose price tag south', 4, 2, 0, 1, 3002, 1)");
    }
    int32_t SpreadGlobal(int16_t type, const char *splitField) {
        ZTObjArr keys;
        EXPECT_EQ(keys.Add(komKeyObj(kGlobal, 0)), 0);
        CmdSpreadComps spread(app.get());
        spread.SetDocument(cover.get());
        EXPECT_EQ(spread.SetComponents(keys), 0);
        spread.SetAdapt(0, type);
        spread.SetGlobal(1, ZTString(splitField));
        spread.SetTarget(Target());
        const int32_t rc = spread.Do();
        written = spread.GetWrittenCounterparts().GetCount();
        return rc;
    }
    komData Counterpart() {
        komData row;
        EXPECT_EQ(ClientKomMgr(factory).LoadByKey(komKeyObj(kCounterpart, 0), row, 1), 0);
        return row;
    }
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordGlobalAlert};
    int32_t written = 0;
};

// Adapting the position reaches the split partner's copy, raises its version and posts the change;
// a split key that matches no partner writes nothing and says so, without the change message.
TEST_F(GlobalSpreadHostTest, AGlobalComponentsPositionReachesItsSplitCounterpart) {
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId, new LoadedFiles(model)), 0);
    ASSERT_FALSE(Place(komKeyObj(kGlobal, 0), 70).IsNull());
    GlobalAlerts().clear();
    (void)Changed();

    ASSERT_EQ(SpreadGlobal(adapt_type::Position, "provf8c"), 0);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(GlobalAlerts(), (std::vector<std::string>{testsupport::Narrow(GetTextById(0x60780))}));
    EXPECT_EQ(Changed(), 0);
    EXPECT_EQ(Counterpart().komvnrs, 4);

    GlobalAlerts().clear();
    ASSERT_EQ(SpreadGlobal(adapt_type::Position, ""), 0);
    EXPECT_EQ(written, 1);
    EXPECT_TRUE(GlobalAlerts().empty());
    EXPECT_EQ(Changed(), 1);
    const komData row = Counterpart();
    EXPECT_EQ(row.komvnrs, 5);
    EXPECT_EQ(row.kompoxi, 70 * 65536);
    EXPECT_EQ(row.kompoyi, 60 * 65536);
    EXPECT_NE(row.komsnrs, 1) << "the page offset is the tag's own";
    // The partner's copy put back on the cover's pages for the next runs.
    Sql("UPDATE kom SET komsnrs = 1 WHERE komkeyi = 2903");

    // Position and geometry: the tag's size and the placed frames' layout go along. Without a
    // stored layout of the tag's structure the counterpart is listed and left as it was.
    ASSERT_EQ(SpreadGlobal(adapt_type::PositionAndGeometry, ""), 0);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(Counterpart().komvnrs, 5);
    ASSERT_NO_FATAL_FAILURE(StoreFrameLayout(*doubles->components->FindComponent(komKeyObj(kGlobal, 0), 1)));
    const komData tag = doubles->components->FindComponent(komKeyObj(kGlobal, 0), 1)->GetData();
    ASSERT_EQ(SpreadGlobal(adapt_type::PositionAndGeometry, ""), 0);
    const komData sized = Counterpart();
    EXPECT_EQ(sized.komvnrs, 6);
    EXPECT_EQ(sized.komwidi, tag.komwidi);
    EXPECT_EQ(sized.komheii, tag.komheii);
    LComponent &counterpart = *doubles->components->FindComponent(komKeyObj(kCounterpart, 0), 1);
    IxLayObj stored{1};
    ASSERT_EQ(ComponentLayoutStore::ReadStored(counterpart, stored), 0);
    ZTRealRect bounds;
    stored.GetBounds(bounds);
    EXPECT_EQ(static_cast<int>(bounds.right - bounds.left), 30) << "the placed frame's layout";

    // The partner's layout cannot be written: it is listed and keeps its place and size.
    Sql("UPDATE kom SET komsnrs = 1 WHERE komkeyi = 2903");
    ASSERT_NO_FATAL_FAILURE(StoreFrameLayout(*doubles->components->FindComponent(komKeyObj(kGlobal, 0), 1)));
    komData moved = counterpart.GetData();
    moved.kompoxi = 5 * 65536;
    moved.komwidi = 9 * 65536;
    moved.komchki = 0; // so that its layout is written again
    ASSERT_EQ(counterpart.SetData(moved, 1), 0);
    blobs->failFor = kCounterpart;
    ASSERT_EQ(SpreadGlobal(adapt_type::PositionAndGeometry, ""), 0);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(counterpart.GetData().kompoxi, 5 * 65536);
    EXPECT_EQ(counterpart.GetData().komwidi, 9 * 65536);
}

// The south variant's file of the cover open beside the north one, its copy of the tag placed on
// it: adapting the tag's position writes the copy's row, and the update step places the copy
// anew in the open south document where the north tag stands.
class OpenSouthHostTest : public GlobalSpreadHostTest {
protected:
    // The south file's document variant made from the document's own template, so that its
    // update examines the components it holds.
    void BeforeLogin() override {
        GlobalSpreadHostTest::BeforeLogin();
        Sql("UPDATE dva SET dvavgbkeyi = (SELECT dokvgbkeyi FROM dok WHERE dok.dokkeyi = dva.dvadokkeyi AND "
            "dok.dokkavkeyi = dva.dvakavkeyi) WHERE dvakeyi = (SELECT dvfdvakeyi FROM dvf WHERE dvfkeyi = 601)");
    }
};

TEST_F(OpenSouthHostTest, TheOtherVariantsOpenDocumentShowsTheAdaptedCounterpart) {
    constexpr int32_t kSouthFile = 601, kSouth = 100;
    // The host's open documents, where the update step looks for the other variant's file.
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    // The component module's removal runs the component commands.
    testsupport::ScopedSlot<CompCommandMakers> makers{CompCommandMakersSlot, ComponentCommandMakers};
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId, new LoadedFiles(model)), 0);
    DokSlug own(1001, 60, placedcomponenthost::kFile, kNorth, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(Target(), own), 0);
    UID story = kInvalidUID;
    IDataBase *southDb = marks.Document(u"South", &story);
    const IxUIDRef south = UIDRefToIxUIDRef(UIDRef(southDb, southDb->GetRootUID()));
    DokSlug southSlug(1001, 60, kSouthFile, kSouth, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(south, southSlug), 0);
    Document *southDocument =
        Register(new Document(model, dvfKeyObj(kSouthFile), kavKeyObj(kSouth), kavKeyObj(kSouth)));
    ZTRealPoint southOrigin;
    ASSERT_EQ(InLayoutUtils::GetPageOrigin(UIDRefToIxUIDRef(UIDRef(
                                               southDb, marks.host.driver.Pages(southDb, marks.host.driver.Spreads(southDb)[0])[0])),
                                           southOrigin),
              0);
    LComponent &counterpart = *doubles->components->FindComponent(komKeyObj(kCounterpart, 0), 1);
    ASSERT_NO_FATAL_FAILURE(StoreFrameLayout(counterpart));
    komData onFirstPage = counterpart.GetData();
    onFirstPage.komsnrs = 0; // the south document has one page
    ASSERT_EQ(counterpart.SetData(onFirstPage, 1), 0);
    CmdPutCompIntoDoc put(app.get());
    put.SetDocument(southDocument);
    put.SetComponent(komKeyObj(kCounterpart, 0));
    ASSERT_EQ(put.SetLayout(layout), 0);
    put.SetPosition(ZTRealPoint(southOrigin.x + 10, southOrigin.y + 60));
    put.SetWriteBack(0);
    put.SetTarget(south);
    ASSERT_EQ(put.Do(), 0);
    ASSERT_EQ(put.GetNewItems().GetCount(), 1);
    ASSERT_FALSE(Place(komKeyObj(kGlobal, 0), 70).IsNull());
    const auto southX = [&] {
        DocComponent found;
        if (components.FindDocComponent(south, komKeyObj(kCounterpart, 0), found, 0) != 1)
            return -1.0;
        ZTRealRect bounds;
        EXPECT_EQ(InLayoutUtils::GetItemBounds(*found.PageItems.GetAt(0), bounds), 0);
        EXPECT_EQ(found.PageItems.GetCount(), 1) << "one placement, the old one gone";
        return bounds.left - southOrigin.x;
    };
    ASSERT_DOUBLE_EQ(southX(), 10);

    ASSERT_EQ(SpreadGlobal(adapt_type::Position, ""), 0);
    EXPECT_EQ(written, 1);
    EXPECT_EQ(Counterpart().kompoxi, 70 * 65536);
    EXPECT_DOUBLE_EQ(southX(), 70) << "the open south document updated";
}

} // namespace spread_comps_host_test

namespace spread_comps_host_test {

// The global tag as a copy-text box holding the global copy text "Rose copy"; the split partner
// in the south variant has a copy of each, the copy text's with its own stored story.
class CopyTextBoxSpreadHostTest : public SpreadCompsHostTest {
protected:
    static constexpr int32_t kBox = 3002, kBoxCopy = 2903, kText = 3201, kTextCopy = 2911;
    void BeforeLogin() override {
        Sql("UPDATE kom SET komtyps = 4 WHERE komkeyi = 3002");
        Sql("UPDATE pro SET prospli = 77 WHERE prokeyi = 2001");
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
            "proptys, prospli) VALUES (2901, 100, 10, 'Rose south', 1, 2, 1, 0, 0, 77)");
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komplas, komkopi, komsnrs) VALUES (2903, 0, 2901, 0, 'Rose box south', 4, 4, 0, 1, 3002, 1), "
            "(3201, 0, 2001, 0, 'Rose copy', 1, 1, 0, 1, 0, 0), "
            "(2911, 0, 2901, 0, 'Rose copy south', 2, 1, 0, 1, 3201, 1)");
    }
    int16_t Version(int32_t key) {
        komData row;
        EXPECT_EQ(ClientKomMgr(factory).LoadByKey(komKeyObj(key, 0), row, 1), 0);
        return row.komvnrs;
    }
    // A text frame whose whole story is marked as the component's.
    std::pair<UID, IxUIDRef> Marked(const std::u16string &text, int32_t component, double top) {
        const UID frame = marks.host.driver.TextFrame(db, marks.host.driver.LayerOf(db),
                                                      PMRect(origin.x + 50, origin.y + top, origin.x + 250, origin.y + top + 30));
        const UID storyUid = marks.host.driver.StoryOf(db, frame);
        EXPECT_TRUE(marks.host.driver.SetStoryText(db, storyUid, text));
        const IxUIDRef story = UIDRefToIxUIDRef(UIDRef(db, storyUid));
        KomMark mark(component, placedcomponenthost::kElement, 0, 2);
        EXPECT_EQ(IxMarkTextUtils::CreateMark(story, 0, static_cast<int32_t>(text.size()), mark), 0);
        return std::make_pair(frame, story);
    }
    std::string StoredText(int32_t key) {
        IxLayObj stored{1};
        EXPECT_EQ(ComponentLayoutStore::ReadStored(*doubles->components->FindComponent(komKeyObj(key, 0), 1), stored),
                  0);
        IxStory first;
        return stored.GetStoryCount() > 0 && stored.GetStory(0, first) == 0 ? testsupport::Narrow(first.GetText())
                                                                             : std::string("<none>");
    }
};

// Adapting a copy-text box's content carries the text of its copy text, as the document shows it,
// into the copy text's counterpart, and saves the box's counterpart; both versions rise once.
TEST_F(CopyTextBoxSpreadHostTest, ACopyTextBoxsContentIsItsCopyTextsText) {
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId, new LoadedFiles(model)), 0);
    // The south copy's own story, as its save stored it; then its frame goes.
    const auto own = Marked(u"Pears all year", kTextCopy, 100);
    CmdSaveTextComp save(app.get());
    save.SetDocument(cover.get());
    save.SetComponent(komKeyObj(kTextCopy, 0));
    save.SetRange(UIDRefToIxUIDRef(UIDRef(db, own.first)), own.second, 0, 14);
    save.SetTarget(Target());
    ASSERT_EQ(save.Do(), 0);
    ASSERT_TRUE(marks.host.driver.Delete(db, {own.first}));
    ASSERT_EQ(StoredText(kTextCopy), "Pears all year");

    tczData assigned;
    assigned.tczcobkeyi = kBox;
    assigned.tcztyps = 180;
    assigned.tczvarkeyi = 0;
    assigned.tcztobkeyi = kText;
    doubles->components->assignments.push_back(std::make_unique<ComponentAssignment>(model, assigned, 0));
    ASSERT_FALSE(Place(komKeyObj(kBox, 0), 70).IsNull());
    (void)Marked(u"Roses", kText, 150);
    const int16_t boxBefore = Version(kBoxCopy), textBefore = Version(kTextCopy);

    ZTObjArr keys;
    ASSERT_EQ(keys.Add(komKeyObj(kBox, 0)), 0);
    CmdSpreadComps spread(app.get());
    spread.SetDocument(cover.get());
    ASSERT_EQ(spread.SetComponents(keys), 0);
    spread.SetAdapt(0, adapt_type::Content);
    spread.SetGlobal(1, ZTString(""));
    spread.SetTarget(Target());
    ASSERT_EQ(spread.Do(), 0);

    EXPECT_EQ(StoredText(kTextCopy), "Roses");
    EXPECT_EQ(Version(kTextCopy), textBefore + 1);
    EXPECT_EQ(Version(kBoxCopy), boxBefore + 1);
    std::vector<int32_t> written;
    for (int32_t i = 0; i < spread.GetWrittenCounterparts().GetCount(); ++i)
        written.push_back(static_cast<const komKeyObj *>(spread.GetWrittenCounterparts().GetAt(i))->komkeyi);
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<int32_t>{kBoxCopy, kTextCopy}));

    // The other variant's document updates the box copy, once, for the copy text it holds too; a
    // copy text that no box holds has nothing to be updated by.
    auto updated = [&] {
        ZTObjArr update;
        EXPECT_EQ(spread.CollectUpdateKeys(*cover, update), 0);
        std::vector<std::pair<int32_t, int32_t>> out;
        for (int32_t i = 0; i < update.GetCount(); ++i) {
            const auto *key = static_cast<const komKeyObj *>(update.GetAt(i));
            out.emplace_back(key->komkeyi, key->komkavkeyi);
        }
        return out;
    };
    using Keys = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(updated(), (Keys{{kBoxCopy, 0}}));
    tczData held;
    held.tczcobkeyi = kBoxCopy;
    held.tcztyps = 180;
    held.tczvarkeyi = 0;
    held.tcztobkeyi = kTextCopy;
    doubles->components->assignments.push_back(std::make_unique<ComponentAssignment>(model, held, 0));
    EXPECT_EQ(updated(), (Keys{{kBoxCopy, 0}}));
    held.tczcobkeyi = 2999; // a box that is gone
    doubles->components->assignments.back() = std::make_unique<ComponentAssignment>(model, held, 0);
    EXPECT_EQ(updated(), (Keys{{kBoxCopy, 0}}));
}

} // namespace spread_comps_host_test
