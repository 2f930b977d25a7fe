// Document presets read from one document and put into another: page setup with its setup values,
// margins, frame values, swatches, layers in order, stroke styles, style groups, text variables,
// table and cell styles, footnote options;
// the whole carried through a saved file. Presets without a page put nothing; an existing layer is
// left alone; an allocation failure is reported with what was read before it kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "base/io/file/DoubleArr.h"
#include "base/core/container/LBArray2.h"
#include "base/io/file/ZTWPath.h"
#include "host/core/InLayerUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/pages/InPageRefUtils.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/graphics/IxColorInImpl.h"
#include "host/values/layout/InDocumentLayer.h"
#include "host/values/layout/InStyleGroup.h"
#include "host/values/layout/InStyleGroupArr.h"
#include "host/values/layout/IxVorgabenInImpl.h"
#include "host/values/text/InCellStyle.h"
#include "host/values/text/InTableStyle.h"
#include "host/values/text/InTextVariable.h"
#include "ix/objects/IxColor.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxVorgaben.h"
#include "platform/hostsim/model/documents/DocumentMarginPrefs.h"
#include "platform/hostsim/model/documents/DocumentSetupValues.h"
#include "platform/hostsim/model/documents/FrameValues.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "platform/hostsim/model/documents/LayerColorFlags.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Memory.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

namespace in_doc_utils_presets_test {

// Builds documents in the headless host, reads their presets with InDocUtils::ReadPresets, puts
// them into a second document with PutPresets and reads that one again to compare. The fixture's
// Source makes a document with known contents, and the free helpers flatten layers, colours,
// styles and groups into plain vectors, so one comparison covers both names and order. Some tests
// change the presets in memory between the read and the put, or make host commands or allocations
// fail. A document can have layers, variables and table styles of its own, so checks on those look
// at the last entries or search by name.
struct Layer {
    std::u16string name;
    int16_t locked, shown;
    // The default is the colour read back for a layer that was given none, so expected values can
    // leave it out.
    std::u16string color = u"Light Blue";
    int16_t fourth = 0, fifth = 0;
    bool operator==(const Layer &) const = default;
};

std::vector<Layer> LayersOf(const IxVorgabenInImpl &presets) {
    std::vector<Layer> out;
    for (int32_t i = 0; i < presets.layers.GetCount(); ++i) {
        const InDocumentLayer *l = presets.layers.GetAt(i);
        // The fields come from flags 0, 1, 3 and 4; flag 2 is not part of the comparison.
        out.push_back({l->name.GetText(), l->flags[0], l->flags[1], l->colorName.GetText(), l->flags[3], l->flags[4]});
    }
    return out;
}

// The host's layer colour of the name in the document.
UID LayerColor(IDataBase *db, const char16_t *name) {
    InterfacePtr<IUIColorRoutines> colors(
        static_cast<IUIColorRoutines *>(UtilsBoss::QueryUtils(IUIColorRoutines::kDefaultIID)));
    // Without the colour interface the loop does not run and the result is kInvalidUID, the same
    // as for a name that is not in the list.
    for (int32_t i = 0; colors && i < colors->CountColors(); ++i) {
        PMString at;
        colors->GetColorName(at, i);
        if (at.GetUTF16() == name) {
            UIDRef ref;
            // The list index is turned into a reference for this database, because a UID has
            // meaning only within one document.
            colors->GetColorRef(ref, i, db);
            return ref.GetUID();
        }
    }
    return kInvalidUID;
}

// Works for any array whose elements have a name, here the cell and table styles, and keeps their
// order.
template <class Arr> std::vector<std::u16string> NamesOf(const Arr &styles) {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < styles.GetCount(); ++i)
        out.emplace_back(styles.GetAt(i)->name.GetText());
    return out;
}

// The names of the top-level groups and, after each, of its sub-groups.
std::vector<std::u16string> GroupNamesOf(const InStyleGroup &root) {
    // Walks depth first and leaves out the root's own name. A group Heads holding Small gives
    // Heads, Small, which is also what two neighbouring groups would give: the list shows order
    // but not depth.
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < root.subGroups.GetCount(); ++i) {
        const InStyleGroup *group = root.subGroups.GetAt(i);
        out.emplace_back(group->name.GetText());
        for (const std::u16string &name : GroupNamesOf(*group))
            out.push_back(name);
    }
    return out;
}

// The colours' names in order.
std::vector<std::u16string> ColorNamesOf(const IxVorgabenInImpl &presets) {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < presets.colors.GetCount(); ++i)
        out.emplace_back(presets.colors.GetAt(i)->GetName().GetText());
    return out;
}

class InDocUtilsPresetsTest : public testing::Test {
protected:
    // A document of the size and page count with setup values 2, 3, 4, 5 and two rectangles, margins 10, 20, 30,
    // 40 with flag 1, frame values 3, 12.5 and 1, the swatches Sky and Sea, layers Text (locked, red, flags 4 and 5
    // set to 1 and 2) and Images (hidden),
    // a dash style, a cell style in a group, a table style on it, a text variable and footnotes numbered from 5.
    IxUIDRef Source(double width, double height, int32_t pages) {
        IxUIDRef handle;
        // The checks here are EXPECT and not ASSERT because a fatal GoogleTest assertion can only
        // be used in a function returning void.
        EXPECT_EQ(InDocUtils::NewDocument(width, height, pages, handle), 0);
        const UIDRef doc = IxUIDRefToUIDRef(handle);
        IDataBase *db = doc.GetDataBase();
        // These come back as columnCount 3, columnGutter 12.5 and columnOption 1.
        EXPECT_TRUE(hostsim::FrameValues::Set(db, 3, 12.5, 1));
        hostsim::DocumentSetupValues setup;
        // Values a, b, c and d are read back as setupA, setupC, setupD and setupE. The name setupB
        // is taken by the page count, so the letters do not line up.
        setup.a = 2;
        setup.b = 3;
        setup.c = 4;
        setup.d = 5;
        // PMRect takes left, top, right, bottom, while the presets are compared as top, left,
        // bottom, right: 1, 2, 3, 4 is expected back as 2, 1, 4, 3.
        setup.first = PMRect(1, 2, 3, 4);
        setup.firstFlag = 1;
        setup.second = PMRect(5, 6, 7, 8);
        setup.secondFlag = 2;
        EXPECT_TRUE(hostsim::SetDocumentSetupValues(db, setup));
        EXPECT_TRUE(hostsim::DocumentMarginPrefs::Set(db, 10, 20, 30, 40, 1));
        EXPECT_NE(hostsim::Swatches::AddColor(db, u"Sky", 6, {0.5, 0.2, 0, 0}), kInvalidUID);
        EXPECT_NE(hostsim::Swatches::AddColor(db, u"Sea", 5, {0, 0.3, 0.9}), kInvalidUID);
        // Text is added before Images, and the tests expect the two at the end of the layer list
        // in this order.
        const UID text = hostsim::HostLayers::AddLayer(db, u"Text");
        EXPECT_NE(text, kInvalidUID);
        EXPECT_NE(hostsim::HostLayers::AddLayer(db, u"Images"), kInvalidUID);
        // The last two arguments come back as layer flags 3 and 4, the fourth and fifth fields of
        // Layer.
        EXPECT_TRUE(hostsim::LayerColorFlags::Set(db, text, LayerColor(db, u"Red"), 1, 2));
        // Locking and hiding find the layer by name, so both layers have to be there already.
        EXPECT_EQ(InLayerUtils::SetLayerLocked(handle, u"Text", 1), 0);
        EXPECT_EQ(InLayerUtils::SetLayerVisible(handle, u"Images", 0), 0);
        DoubleArr dashes;
        EXPECT_EQ(dashes.Add(2.0), 0);
        EXPECT_EQ(dashes.Add(3.0), 0);
        UID dots = kInvalidUID;
        EXPECT_EQ(InDocUtils::PutDashStrokeStyle(dots, u"Dots", hostid::kClass_5A43, dashes, 1, 2, doc, 0), 0);
        const UIDRef workspace(db, db->GetRootUID());
        InCellStyle cell;
        // The backslash separates the group from the style. Putting this style is what creates the
        // group Cells, which the first test finds among the cell style groups.
        cell.name = u"Cells\\Body";
        cell.baseStyleName = u"[None]";
        UIDRef made;
        EXPECT_EQ(InStyleUtils::PutCellStyle(workspace, cell, 0, nullptr, made), 0);
        InTableStyle table;
        table.name = u"Grid";
        table.baseStyleName = u"[Basic Table]";
        EXPECT_EQ(InStyleUtils::PutTableStyle(workspace, table, 0, nullptr, made), 0);
        InStyleGroupArr heads;
        InStyleGroup *group = psys::New<InStyleGroup>();
        group->name = u"Heads";
        InStyleGroup *sub = psys::New<InStyleGroup>();
        sub->name = u"Small";
        EXPECT_EQ(group->subGroups.Add(sub), 0);
        EXPECT_EQ(heads.Add(group), 0);
        // The argument 1 selects paragraph style groups and the 0 further down character style
        // groups. In the presets the order is the other way round: paragraph groups are
        // styleGroups[0] and character groups styleGroups[1].
        EXPECT_EQ(InStyleUtils::PutTextStyleGroupArr(workspace, 1, heads), 0);
        InStyleGroupArr marks;
        InStyleGroup *mark = psys::New<InStyleGroup>();
        mark->name = u"Marks";
        EXPECT_EQ(marks.Add(mark), 0);
        EXPECT_EQ(InStyleUtils::PutTextStyleGroupArr(workspace, 0, marks), 0);
        InTextVariable chapter;
        chapter.name = u"Chapter";
        chapter.contents = u"Part <n>";
        chapter.textBefore = u"(";
        chapter.scope = 3;
        EXPECT_EQ(InDocUtils::PutTextVariable(workspace, chapter), 0);
        InFootnoteSettings notes;
        // Only the start number and prefix differ from the defaults, enough to tell these options
        // from those of an untouched document.
        notes.startNumber = 5;
        notes.prefix = u"[";
        EXPECT_EQ(InDocUtils::PutFootnoteSettings(handle, notes), 0);
        return handle;
    }

    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    // The presets and colour families are set before a test body runs. IxVorgaben objects made in
    // the tests depend on this, since IxVorgabenInImpl::Of reaches into the host's implementation.
    testsupport::ScopedSlot<IxImplFamily<IIxVorgaben>> family{IxVorgabenHostSlot, IxVorgabenInImplFamily()};
    testsupport::ScopedSlot<IxImplFamily<IIxColor>> colors{IxColorHostSlot, IxColorInImplFamily()};
    testsupport::TempFolder folder{"presets"};
};

TEST_F(InDocUtilsPresetsTest, PresetsPutIntoANewDocumentComeBackFromItsSavedFile) {
    const IxUIDRef source = Source(595, 842, 3);
    IxVorgaben presets(1);
    ASSERT_EQ(InDocUtils::ReadPresets(source, presets), 0);
    // The reference points into presets, so presets has to outlive it; it is used until the end of
    // the test.
    const IxVorgabenInImpl &read = *IxVorgabenInImpl::Of(presets);
    // The page as top, left, bottom, right (every page of the headless host is 595 x 842); higher
    // than wide.
    EXPECT_EQ((std::vector<double>{read.page.top, read.page.left, read.page.bottom, read.page.right}),
              (std::vector<double>{0, 0, 842, 595}));
    EXPECT_EQ(read.landscape, 0);
    // setupB is the page count, here the three pages that Source was asked for.
    EXPECT_EQ(read.setupB, 3);
    // Setup values P1 to P4, the two rectangles (top, left, bottom, right) with their flags, and the margins as the
    // preferences give them (left, top, right, bottom).
    EXPECT_EQ((std::vector<int32_t>{read.setupA, read.setupC, read.setupD, read.setupE}),
              (std::vector<int32_t>{2, 3, 4, 5}));
    // The flag is appended as a fifth number, so a rectangle and its option are compared in one
    // step.
    const auto rect = [](const ZTRealRect &r, int16_t flag) {
        return std::vector<double>{r.top, r.left, r.bottom, r.right, static_cast<double>(flag)};
    };
    EXPECT_EQ(rect(read.secondRect, read.secondOption), (std::vector<double>{2, 1, 4, 3, 1}));
    EXPECT_EQ(rect(read.thirdRect, read.thirdOption), (std::vector<double>{6, 5, 8, 7, 2}));
    EXPECT_EQ((std::vector<double>{read.margins.left, read.margins.top, read.margins.right, read.margins.bottom,
                                   static_cast<double>(read.marginOption)}),
              (std::vector<double>{10, 20, 30, 40, 1}));
    ASSERT_GE(read.textVariables.GetCount(), 1);
    // The last variable is taken because the document may list others ahead of the one Source put.
    EXPECT_EQ(read.textVariables.GetAt(read.textVariables.GetCount() - 1)->contents, ZTWString(u"Part <n>"));
    EXPECT_EQ(read.columnCount, 3);
    EXPECT_EQ(read.columnGutter, 12.5);
    EXPECT_EQ(read.columnOption, 1);
    // None, Paper and Registration are not taken; Black is, by name.
    EXPECT_EQ(ColorNamesOf(read), (std::vector<std::u16string>{u"Black", u"Sky", u"Sea"}));
    const std::vector<Layer> layers = LayersOf(read);
    // Guards the end() - 2 below, which would be undefined with fewer than two layers.
    ASSERT_GE(layers.size(), 2u);
    // Text is locked, shown and red with flags 1 and 2; Images is unlocked and hidden, with the
    // default colour.
    EXPECT_EQ(std::vector<Layer>(layers.end() - 2, layers.end()),
              (std::vector<Layer>{{u"Text", 1, 1, u"Red", 1, 2}, {u"Images", 0, 0}}));
    ASSERT_EQ(read.GetAttributeCount(), 1);
    EXPECT_EQ(NamesOf(read.cellStyles), (std::vector<std::u16string>{u"Cells\\Body"}));
    const std::vector<std::u16string> tables = NamesOf(read.tableStyles);
    // Grid is searched for instead of comparing the whole list, because the document's own table
    // styles may be in it too.
    EXPECT_NE(std::find(tables.begin(), tables.end(), u"Grid"), tables.end());
    EXPECT_EQ(read.footnotes.startNumber, 5);
    // Paragraph, character and cell style groups.
    EXPECT_EQ(GroupNamesOf(read.styleGroups[0]), (std::vector<std::u16string>{u"Heads", u"Small"}));
    EXPECT_EQ(GroupNamesOf(read.styleGroups[1]), (std::vector<std::u16string>{u"Marks"}));
    // No cell style group was put directly; this one exists because of the style name Cells\Body.
    EXPECT_EQ(GroupNamesOf(read.styleGroups[4]), (std::vector<std::u16string>{u"Cells"}));

    // Into a document of ten pages, which keeps them.
    IxUIDRef target;
    // The page size and page count differ from the source's, so values of the target that survive
    // can be told from values that were put.
    ASSERT_EQ(InDocUtils::NewDocument(612, 792, 10, target), 0);
    ASSERT_EQ(InDocUtils::PutPresets(target, presets, nullptr), 0);
    EXPECT_EQ(InDocUtils::GetPageCount(target), 10);
    EXPECT_NE(InDocUtils::FindSwatchByName(IxUIDRefToUIDRef(target).GetDataBase(), u"Sky", 0), kInvalidUID);

    std::u16string text;
    // ZTWPath is built here from a path in Windows form, so the local path is converted first.
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("presets.indd"), text));
    const ZTWPath path(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
    ASSERT_EQ(InDocUtils::SaveDocumentAs(target, path), 0);
    // The document is closed before it is opened again, so the second read sees what the file
    // holds and not what was still in memory.
    ASSERT_EQ(InDocUtils::CloseDocument(target), 0);
    IxUIDRef reopened;
    ASSERT_EQ(InDocUtils::OpenDocument(path, reopened, 1), 0);

    // A second, empty object is used so that nothing from the first read can pass for a value from
    // the file.
    IxVorgaben again(1);
    ASSERT_EQ(InDocUtils::ReadPresets(reopened, again), 0);
    const IxVorgabenInImpl &back = *IxVorgabenInImpl::Of(again);
    // Ten is the target's own page count; the source's three pages were not carried over.
    EXPECT_EQ(back.setupB, 10);
    // P2 is not put: the target keeps its own.
    EXPECT_EQ((std::vector<int32_t>{back.setupA, back.setupC, back.setupD, back.setupE}),
              (std::vector<int32_t>{2, 0, 4, 5}));
    EXPECT_EQ(rect(back.secondRect, back.secondOption), rect(read.secondRect, read.secondOption));
    EXPECT_EQ(rect(back.thirdRect, back.thirdOption), rect(read.thirdRect, read.thirdOption));
    EXPECT_EQ(rect(back.margins, back.marginOption), rect(read.margins, read.marginOption));
    // Equal counts are required before the loop, which uses one index for both arrays. The colours
    // and styles below are guarded in the same way.
    ASSERT_EQ(back.textVariables.GetCount(), read.textVariables.GetCount());
    for (int32_t i = 0; i < read.textVariables.GetCount(); ++i)
        EXPECT_TRUE(back.textVariables.GetAt(i)->Equals(*read.textVariables.GetAt(i))) << i;
    EXPECT_EQ((std::tuple{back.columnCount, back.columnGutter, back.columnOption}),
              (std::tuple{read.columnCount, read.columnGutter, read.columnOption}));
    ASSERT_EQ(ColorNamesOf(back), ColorNamesOf(read));
    // Equal names are not enough: the colours behind them are compared as well, in the same order.
    for (int32_t i = 0; i < read.colors.GetCount(); ++i)
        EXPECT_FALSE(*back.colors.GetAt(i) != *read.colors.GetAt(i)) << i;
    // The layers in the presets' order, with their colours and flags.
    EXPECT_EQ(LayersOf(back), layers);
    UID uid = kInvalidUID;
    ClassID cls = kInvalidClass;
    // Only the result matters here: a value other than 0 means that the stroke style Dots was
    // found in the reopened document.
    EXPECT_NE(InDocUtils::GetStrokeType(IxUIDRefToUIDRef(reopened).GetDataBase(), u"Dots", uid, cls, 0), 0);
    EXPECT_EQ(back.GetAttributeCount(), 1);
    ASSERT_EQ(back.cellStyles.GetCount(), read.cellStyles.GetCount());
    for (int32_t i = 0; i < read.cellStyles.GetCount(); ++i)
        EXPECT_TRUE(back.cellStyles.GetAt(i)->Equals(*read.cellStyles.GetAt(i))) << i;
    ASSERT_EQ(back.tableStyles.GetCount(), read.tableStyles.GetCount());
    for (int32_t i = 0; i < read.tableStyles.GetCount(); ++i)
        EXPECT_TRUE(back.tableStyles.GetAt(i)->Equals(*read.tableStyles.GetAt(i))) << i;
    EXPECT_TRUE(back.footnotes == read.footnotes);
    // Goes through each kind of group, including those that Source put nothing into, so a group
    // that lands under the wrong kind is noticed.
    for (int32_t kind = 0; kind < IxVorgabenInImpl::kStyleGroupCount; ++kind)
        EXPECT_EQ(GroupNamesOf(back.styleGroups[kind]), GroupNamesOf(read.styleGroups[kind])) << kind;
}

TEST_F(InDocUtilsPresetsTest, NewLayersKeepThePresetsOrderAroundTheDocumentsOwn) {
    IxUIDRef source;
    ASSERT_EQ(InDocUtils::NewDocument(595, 842, 1, source), 0);
    IDataBase *sdb = IxUIDRefToUIDRef(source).GetDataBase();
    // Mid is the layer both documents will share, with two new layers before it and one after it.
    for (const char16_t *name : {u"A", u"B", u"Mid", u"C"})
        ASSERT_NE(hostsim::HostLayers::AddLayer(sdb, name), kInvalidUID);
    IxVorgaben presets(1);
    ASSERT_EQ(InDocUtils::ReadPresets(source, presets), 0);

    // The target has Mid first; A and B come before it, C after it.
    IxUIDRef target;
    ASSERT_EQ(InDocUtils::NewDocument(595, 842, 1, target), 0);
    IDataBase *tdb = IxUIDRefToUIDRef(target).GetDataBase();
    // Taken before Mid is added, so this list holds just the layers that NewDocument made.
    const std::vector<std::u16string> own = hostsim::HostLayers::GetNames(tdb);
    ASSERT_NE(hostsim::HostLayers::AddLayer(tdb, u"Mid"), kInvalidUID);
    ASSERT_EQ(InDocUtils::PutPresets(target, presets, nullptr), 0);
    // The target starts as its own layers and then Mid. A and B have to be inserted before Mid and
    // C after it; adding new layers at the end would give Mid, A, B, C. Layers that NewDocument
    // gives to both documents must not appear twice.
    std::vector<std::u16string> expected = own;
    for (const char16_t *name : {u"A", u"B", u"Mid", u"C"})
        expected.emplace_back(name);
    EXPECT_EQ(hostsim::HostLayers::GetNames(tdb), expected);
}

// A layer whose colour the host lacks is logged with both names and left out; the layers after it
// are still made, each after the one before it in the presets.
TEST_F(InDocUtilsPresetsTest, ALayerWhoseColourTheHostLacksIsLoggedAndLeftOut) {
    IxUIDRef source;
    ASSERT_EQ(InDocUtils::NewDocument(595, 842, 1, source), 0);
    IDataBase *sdb = IxUIDRefToUIDRef(source).GetDataBase();
    // The layer name contains a tag that reads like a slot for the colour name, and the colour set
    // below one that reads like a slot for the layer name. The logged line has to show both
    // unchanged, with neither replaced by the other.
    for (const char16_t *name : {u"A", u"B <COLORNAME>", u"C"})
        ASSERT_NE(hostsim::HostLayers::AddLayer(sdb, name), kInvalidUID);
    IxVorgaben presets(1);
    ASSERT_EQ(InDocUtils::ReadPresets(source, presets), 0);
    IxVorgabenInImpl &put = *IxVorgabenInImpl::Of(presets);
    for (int32_t i = 0; i < put.layers.GetCount(); ++i) {
        if (put.layers.GetAt(i)->name == ZTWString(u"B <COLORNAME>"))
            put.layers.GetAt(i)->colorName = u"Mauve <LAYERNAME>";
        // A colour of its own for the layer after the missing one shows that C gets Gray and is
        // not affected by the failed lookup before it.
        if (put.layers.GetAt(i)->name == ZTWString(u"C"))
            put.layers.GetAt(i)->colorName = u"Gray";
    }

    IxUIDRef target;
    ASSERT_EQ(InDocUtils::NewDocument(595, 842, 1, target), 0);
    IDataBase *tdb = IxUIDRefToUIDRef(target).GetDataBase();
    const std::vector<std::u16string> own = hostsim::HostLayers::GetNames(tdb);
    // The recorder has to exist before the put, or the message would be logged before anyone
    // listens.
    testsupport::ErrorRecorder log;
    // The put still returns 0: a layer that is left out is reported in the log and not through the
    // result.
    ASSERT_EQ(InDocUtils::PutPresets(target, presets, nullptr), 0);
    // The whole list is compared, so the message must appear exactly once.
    EXPECT_EQ(log.LinesWith("could not be found"),
              (std::vector<std::string>{"Layer \"B <COLORNAME>\" could not be put into the document because its "
                                        "color \"Mauve <LAYERNAME>\" could not be found."}))
        << log.All();
    std::vector<std::u16string> expected = own;
    expected.emplace_back(u"A");
    expected.emplace_back(u"C");
    EXPECT_EQ(hostsim::HostLayers::GetNames(tdb), expected);

    IxVorgaben back(1);
    ASSERT_EQ(InDocUtils::ReadPresets(target, back), 0);
    const std::vector<Layer> layers = LayersOf(*IxVorgabenInImpl::Of(back));
    ASSERT_GE(layers.size(), 2u);
    // A keeps the default colour and C has the Gray set in the presets; both are unlocked and
    // shown.
    EXPECT_EQ(std::vector<Layer>(layers.end() - 2, layers.end()),
              (std::vector<Layer>{{u"A", 0, 1}, {u"C", 0, 1, u"Gray"}}));
}

TEST_F(InDocUtilsPresetsTest, PresetsWithoutAPagePutNothingAndAnExistingLayerIsLeftAlone) {
    const IxUIDRef source = Source(595, 842, 1);
    IxVorgaben presets(1);
    ASSERT_EQ(InDocUtils::ReadPresets(source, presets), 0);
    IxVorgabenInImpl &put = *IxVorgabenInImpl::Of(presets);
    EXPECT_EQ(put.landscape, 0);

    // The target has an unlocked Text layer of its own.
    IxUIDRef target;
    ASSERT_EQ(InDocUtils::NewDocument(612, 792, 1, target), 0);
    // The presets hold a locked Text layer, so this unlocked one shows whether the put touches a
    // layer that is already there.
    ASSERT_NE(hostsim::HostLayers::AddLayer(IxUIDRefToUIDRef(target).GetDataBase(), u"Text"), kInvalidUID);

    const ZTRealRect page = put.page;
    // Equal left and right edges give a page of no width, which counts as presets without a page.
    // The real page was saved above so that it can be put back.
    put.page.right = put.page.left;
    // Having no page is not an error: the result is 0, and the checks below find the target
    // without the table style Grid.
    ASSERT_EQ(InDocUtils::PutPresets(target, presets, nullptr), 0);
    EXPECT_EQ(InLayerUtils::IsLayerVisible(target, u"Images"), 0);
    EXPECT_EQ(InLayerUtils::IsLayerLocked(target, u"Text"), 0);
    EXPECT_EQ(InStyleUtils::FindTableStyleInDatabase(IxUIDRefToUIDRef(target).GetDataBase(), u"Grid", 0), kInvalidUID);

    // With the page restored, the same presets go in, which shows that the page alone held the
    // first put back.
    put.page = page;
    ASSERT_EQ(InDocUtils::PutPresets(target, presets, nullptr), 0);
    LBArray2 names;
    ASSERT_EQ(InLayerUtils::GetLayerNames(target, names), 0);
    // Counts the layers by name, since a second Images layer would not be noticed by a simple
    // lookup.
    int32_t images = 0;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        images += *names.GetTextAt(i) == ZTWString(u"Images") ? 1 : 0;
    EXPECT_EQ(images, 1);
    // Text is still unlocked although the presets have it locked: an existing layer does not take
    // over the presets' flags.
    EXPECT_EQ(InLayerUtils::IsLayerLocked(target, u"Text"), 0);
    EXPECT_NE(InStyleUtils::FindTableStyleInDatabase(IxUIDRefToUIDRef(target).GetDataBase(), u"Grid", 0), kInvalidUID);
}

// The page setup and layer commands report nothing to the caller: with both failing the margins
// and table styles after them still arrive, and the layers whose command failed are passed over.
TEST_F(InDocUtilsPresetsTest, FailingSetupAndLayerCommandsAreNotReportedAndTheLaterStepsRun) {
    const IxUIDRef source = Source(595, 842, 1);
    IxVorgaben presets(1);
    ASSERT_EQ(InDocUtils::ReadPresets(source, presets), 0);
    IxUIDRef target;
    ASSERT_EQ(InDocUtils::NewDocument(612, 792, 1, target), 0);
    IDataBase *tdb = IxUIDRefToUIDRef(target).GetDataBase();
    const std::vector<std::u16string> own = hostsim::HostLayers::GetNames(tdb);
    // Read before the put, as the reference for what the target's setup was.
    IxVorgaben before(1);
    ASSERT_EQ(InDocUtils::ReadPresets(target, before), 0);

    host.SetCommandClassResult(hostid::kClass_512, kFailure);
    host.SetCommandClassResult(hostid::kCommand_304, kFailure);
    // The result is kept in a variable so that both commands can be set back to success before
    // anything is checked.
    const int32_t rc = InDocUtils::PutPresets(target, presets, nullptr);
    host.SetCommandClassResult(hostid::kClass_512, kSuccess);
    host.SetCommandClassResult(hostid::kCommand_304, kSuccess);
    EXPECT_EQ(rc, 0);
    // Neither Text nor Images was made, and the layers the target already had are unchanged.
    EXPECT_EQ(hostsim::HostLayers::GetNames(tdb), own);
    EXPECT_NE(InStyleUtils::FindTableStyleInDatabase(tdb, u"Grid", 0), kInvalidUID);

    IxVorgaben after(1);
    ASSERT_EQ(InDocUtils::ReadPresets(target, after), 0);
    const IxVorgabenInImpl &was = *IxVorgabenInImpl::Of(before);
    const IxVorgabenInImpl &now = *IxVorgabenInImpl::Of(after);
    // The setup stays the target's own; the margins are the presets'.
    EXPECT_EQ(now.setupA, was.setupA);
    // Being equal to the old value would prove nothing if the target had started with 2 as well,
    // the value in the presets.
    EXPECT_NE(now.setupA, 2);
    EXPECT_EQ((std::vector<double>{now.margins.left, now.margins.top, now.margins.right, now.margins.bottom,
                                   static_cast<double>(now.marginOption)}),
              (std::vector<double>{10, 20, 30, 40, 1}));
}

TEST_F(InDocUtilsPresetsTest, AnAllocationFailureIsReportedAndWhatWasReadBeforeItStays) {
    // The source is built before allocations are made to fail, because building it allocates
    // memory itself.
    const IxUIDRef source = Source(595, 842, 1);
    IxVorgaben presets(1);
    int32_t rc = 0;
    {
        // The failure lasts only to the end of this block, so the checks after it can allocate
        // again. That is why rc is declared outside.
        const psys::ScopedAllocFailure failure;
        rc = InDocUtils::ReadPresets(source, presets);
    }
    EXPECT_EQ(rc, 0x70019);
    const IxVorgabenInImpl &read = *IxVorgabenInImpl::Of(presets);
    // The page read before the error stays.
    EXPECT_EQ(read.page.right, 595);
    // The source does have colours, layers, cell styles and table styles, so empty arrays mean
    // that the read stopped before filling them.
    EXPECT_EQ(read.colors.GetCount(), 0);
    EXPECT_EQ(read.layers.GetCount(), 0);
    EXPECT_EQ(read.cellStyles.GetCount(), 0);
    EXPECT_EQ(read.tableStyles.GetCount(), 0);
}

} // namespace in_doc_utils_presets_test
