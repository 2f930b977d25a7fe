// Pages and layers made from document defaults: the page count, setup values, margins and colours
// of the defaults arrive in the document; defaults without a page change nothing; a failing command
// is reported. Layers missing from the document are made in the defaults' order, a layer whose
// colour the host lacks is logged with both names and left out, and the list names the document's
// layers for the defaults' ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/object/ZTErrors.h"
#include "host/core/InPageUtils.h"
#include "host/document/documents/common/InPageDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/values/graphics/IxColorInImpl.h"
#include "host/values/layout/InDocumentLayer.h"
#include "host/values/layout/IxVorgabenInImpl.h"
#include "ix/objects/IxColor.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/objects/IxVorgaben.h"
#include "platform/hostsim/model/documents/DocumentMarginPrefs.h"
#include "platform/hostsim/model/documents/DocumentSetupValues.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/sys/Memory.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

namespace in_page_utils_defaults_test {

// Fills a document from a set of defaults and reads the result back to compare. Defaults come
// either from ReadDefaults, which prepares a source document and reads its presets, or from
// AddLayer, which builds layers by hand. CreatePages or PutLayersIntoDoc then applies them to a
// fresh one-page document. The outcome is checked through the simulated host's own model or by a
// second ReadPresets. The fixture's slots have to be filled before a test makes its first defaults
// value, and the last test works on the defaults handle without a target document.
struct Margins {
    double left = 0, top = 0, right = 0, bottom = 0;
    int16_t flag = 0;
    bool operator==(const Margins &) const = default;
};

// The margins hang on the database's root object. If that object lacks the interface, the result
// stays all zero with flag 0, so a missing interface reads the same as zero margins.
Margins MarginsOf(IDataBase *db) {
    Margins out;
    InterfacePtr<IMarginPreferenceValues> prefs(static_cast<IMarginPreferenceValues *>(
        db->Instantiate(db->GetRootUID(), IMarginPreferenceValues::kDefaultIID)));
    if (prefs) {
        prefs->GetMargins(out.left, out.top, out.right, out.bottom);
        out.flag = prefs->GetMarginFlag();
    }
    return out;
}

// Names come out in list order, so a comparison with an expected vector checks the order as well
// as the content.
std::vector<std::u16string> ColorNamesOf(const IxVorgabenInImpl &presets) {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < presets.colors.GetCount(); ++i)
        out.emplace_back(presets.colors.GetAt(i)->GetName().GetText());
    return out;
}

// An entry that is no layer of db gives "?" instead of being skipped, so the result keeps one name
// per entry and a leftover reference shows up as a mismatch.
std::vector<std::u16string> NamesOf(IDataBase *db, const IxUIDRefList &layers) {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < layers.GetCount(); ++i) {
        const UIDRef ref = IxUIDRefToUIDRef(*layers.GetAt(i));
        // The database is compared before anything is instantiated, and the call goes through db
        // itself, so a foreign reference's database pointer is never followed.
        InterfacePtr<IDocLayerState> layer(ref.GetDataBase() == db ? static_cast<IDocLayerState *>(db->Instantiate(
                                                                         ref.GetUID(), IDocLayerState::kDefaultIID))
                                                                   : nullptr);
        out.push_back(layer ? layer->GetName().GetUTF16() : u"?");
    }
    return out;
}

class InPageUtilsDefaultsTest : public testing::Test {
protected:
    static IDataBase *Db(const IxUIDRef &doc) { return IxUIDRefToUIDRef(doc).GetDataBase(); }

    // Defaults read from a document of three pages with setup values, margins 10, 20, 30, 40 (flag
    // 1) and the swatches Sky and Sea.
    void ReadDefaults(IxVorgaben &defaults) {
        // The ASSERT macros need a function returning void, which is why the defaults leave
        // through the parameter. A failed one ends this helper but not the test that called it.
        IxUIDRef source;
        ASSERT_EQ(InDocUtils::NewDocument(612, 792, 3, source), 0);
        IDataBase *db = Db(source);
        hostsim::DocumentSetupValues setup;
        // The values differ from one another so that swapped fields would be noticed: a, c and d
        // come back from ReadPresets as setupA, setupD and setupE.
        setup.a = 2;
        setup.c = 4;
        setup.d = 5;
        setup.first = PMRect(1, 2, 3, 4);
        setup.firstFlag = 1;
        ASSERT_TRUE(hostsim::SetDocumentSetupValues(db, setup));
        ASSERT_TRUE(hostsim::DocumentMarginPrefs::Set(db, 10, 20, 30, 40, 1));
        // A new document already has Black, so the presets read below hold Black, Sky and Sea at
        // indexes 0, 1 and 2. Later tests rely on these positions.
        ASSERT_NE(hostsim::Swatches::AddColor(db, u"Sky", 6, {0.5, 0.2, 0, 0}), kInvalidUID);
        ASSERT_NE(hostsim::Swatches::AddColor(db, u"Sea", 5, {0, 0.3, 0.9}), kInvalidUID);
        ASSERT_EQ(InDocUtils::ReadPresets(source, defaults), 0);
    }

    // The colour is kept as a name and is not looked up here: a layer with an unknown colour is
    // still accepted and fails to resolve only when the layers are put into a document.
    void AddLayer(IxVorgaben &defaults, const char16_t *name, const char16_t *color, int16_t locked = 0) {
        auto *layer = psys::New<InDocumentLayer>();
        ASSERT_NE(layer, nullptr);
        layer->name = name;
        layer->colorName = color;
        layer->flags[0] = locked;
        ASSERT_EQ(IxVorgabenInImpl::Of(defaults)->AddLayer(layer), 0);
    }

    // Members are destroyed in reverse order, so the host outlives the slots declared after it.
    // Defaults and colours made inside a test body are gone before the slots are.
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    testsupport::ScopedSlot<IxImplFamily<IIxVorgaben>> family{IxVorgabenHostSlot, IxVorgabenInImplFamily()};
    testsupport::ScopedSlot<IxImplFamily<IIxColor>> colors{IxColorHostSlot, IxColorInImplFamily()};
};

TEST_F(InPageUtilsDefaultsTest, TheDefaultsPagesMarginsAndColoursArriveInTheDocument) {
    IxVorgaben defaults(1);
    ReadDefaults(defaults);
    IxUIDRef target;
    ASSERT_EQ(InDocUtils::NewDocument(612, 792, 1, target), 0);
    IDataBase *db = Db(target);
    ASSERT_EQ(InPageDocUtils::CreatePages(target, defaults), 0);

    EXPECT_EQ(InPageDocUtils::GetPageCount(target), 3);
    EXPECT_EQ(MarginsOf(db), (Margins{10, 20, 30, 40, 1}));
    IxVorgaben back(1);
    ASSERT_EQ(InDocUtils::ReadPresets(target, back), 0);
    const IxVorgabenInImpl &read = *IxVorgabenInImpl::Of(back);
    EXPECT_EQ(read.setupA, 2);
    EXPECT_EQ(read.setupD, 4);
    EXPECT_EQ(read.setupE, 5);
    EXPECT_EQ(read.secondOption, 1);
    // Source and target both start with their own Black, yet it appears once: a colour the
    // document already has is not added a second time.
    EXPECT_EQ(ColorNamesOf(read), (std::vector<std::u16string>{u"Black", u"Sky", u"Sea"}));

    // Fewer pages in the defaults take the document's last pages away.
    IxVorgabenInImpl::Of(defaults)->setupB = 2;
    // CreatePages takes its page count from setupB. It was 3 when read from the source and is now
    // 2, so the same call shrinks the document.
    ASSERT_EQ(InPageDocUtils::CreatePages(target, defaults), 0);
    EXPECT_EQ(InPageDocUtils::GetPageCount(target), 2);
}

TEST_F(InPageUtilsDefaultsTest, WithoutAPageNothingChangesAndAFailingCommandIsReported) {
    IxVorgaben defaults(1);
    ReadDefaults(defaults);
    IxUIDRef target;
    ASSERT_EQ(InDocUtils::NewDocument(612, 792, 1, target), 0);
    IDataBase *db = Db(target);
    const Margins before = MarginsOf(db);

    IxVorgaben empty(1);
    // Defaults that were never filled count as nothing to do, not as an error, hence the result 0.
    EXPECT_EQ(InPageDocUtils::CreatePages(target, empty), 0);
    EXPECT_EQ(InPageDocUtils::GetPageCount(target), 1);
    EXPECT_EQ(MarginsOf(db), before);

    // The setup fails: its code, and the margins are not reached.
    host.SetCommandClassResult(hostid::kClass_512, kFailure);
    EXPECT_EQ(InPageDocUtils::CreatePages(target, defaults), 0x90005);
    // A forced result stays in force until it is set back, so it is restored before the next step
    // is tried.
    host.SetCommandClassResult(hostid::kClass_512, kSuccess);
    EXPECT_EQ(MarginsOf(db), before);
    host.SetCommandClassResult(hostid::kClass_51C, kFailure);
    EXPECT_EQ(InPageDocUtils::CreatePages(target, defaults), 0x90005);
    host.SetCommandClassResult(hostid::kClass_51C, kSuccess);
    // The second failure comes later in the sequence: the page count has already gone from 1 to 3
    // while the margins are untouched. Steps done before a failing command are not undone.
    EXPECT_EQ(InPageDocUtils::GetPageCount(target), 3);
    EXPECT_EQ(MarginsOf(db), before);

    EXPECT_EQ(InPageDocUtils::CreatePages(IxUIDRef(), defaults), 0x90002);
}

TEST_F(InPageUtilsDefaultsTest, MissingLayersAreMadeInOrderAndOneWithoutItsColourIsLogged) {
    IxUIDRef target;
    ASSERT_EQ(InDocUtils::NewDocument(612, 792, 1, target), 0);
    IDataBase *db = Db(target);
    // Taken before Mid is added, so that the expected list can place Mid between the new layers.
    const std::vector<std::u16string> own = hostsim::HostLayers::GetNames(db);
    ASSERT_NE(hostsim::HostLayers::AddLayer(db, u"Mid"), kInvalidUID);

    IxVorgaben defaults(1);
    AddLayer(defaults, u"A", u"Light Blue", 1);
    // Both names contain text that looks like a placeholder of the message. The logged line must
    // show them unchanged, so an inserted name must not be searched for further placeholders.
    AddLayer(defaults, u"B <COLORNAME>", u"Mauve <LAYERNAME>");
    AddLayer(defaults, u"Mid", u"Gray");
    AddLayer(defaults, u"C", u"Gray");
    IxUIDRefList layers;
    (void)layers.Add(IxUIDRef(9, 9));
    testsupport::ErrorRecorder log;
    // A layer left out for its colour does not fail the call; the log is the sign of it.
    ASSERT_EQ(InPageDocUtils::PutLayersIntoDoc(target, defaults, layers), 0);

    EXPECT_EQ(log.LinesWith("could not be found"),
              (std::vector<std::string>{"Layer \"B <COLORNAME>\" could not be put into the document because its "
                                        "color \"Mauve <LAYERNAME>\" could not be found."}))
        << log.All();
    // The document starts as its own layers plus Mid. A goes in ahead of Mid and C after it, so
    // new layers take their place around an existing one in the defaults' order.
    std::vector<std::u16string> expected = own;
    for (const char16_t *name : {u"A", u"Mid", u"C"})
        expected.emplace_back(name);
    EXPECT_EQ(hostsim::HostLayers::GetNames(db), expected);
    // Four layers in the defaults give three entries, because B has none. Positions in this list
    // therefore don't match positions in the defaults.
    EXPECT_EQ(NamesOf(db, layers), (std::vector<std::u16string>{u"A", u"Mid", u"C"}));

    // The made layer carries the defaults' colour and flags.
    IxVorgaben back(1);
    ASSERT_EQ(InDocUtils::ReadPresets(target, back), 0);
    const IxVorgabenInImpl &read = *IxVorgabenInImpl::Of(back);
    // Without this flag the loop would pass silently if no layer A came back.
    bool found = false;
    for (int32_t i = 0; i < read.layers.GetCount(); ++i) {
        const InDocumentLayer *layer = read.layers.GetAt(i);
        if (layer->name == ZTWString(u"A")) {
            found = true;
            EXPECT_EQ(layer->colorName, ZTWString(u"Light Blue"));
            EXPECT_EQ(layer->flags[0], 1);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(InPageUtilsDefaultsTest, AFailingLayerCommandEndsTheWalkWithItsCode) {
    IxUIDRef target;
    ASSERT_EQ(InDocUtils::NewDocument(612, 792, 1, target), 0);
    IDataBase *db = Db(target);
    const std::vector<std::u16string> own = hostsim::HostLayers::GetNames(db);
    IxVorgaben defaults(1);
    AddLayer(defaults, u"A", u"Gray");
    AddLayer(defaults, u"B", u"Gray");
    IxUIDRefList layers;
    // The command fails for A, so the walk stops there: B is not made either, and the list stays
    // empty.
    host.SetCommandClassResult(hostid::kCommand_304, kFailure);
    EXPECT_EQ(InPageDocUtils::PutLayersIntoDoc(target, defaults, layers), 0x90005);
    host.SetCommandClassResult(hostid::kCommand_304, kSuccess);
    EXPECT_EQ(hostsim::HostLayers::GetNames(db), own);
    EXPECT_EQ(layers.GetCount(), 0);

    (void)layers.Add(IxUIDRef(9, 9));
    EXPECT_EQ(InPageDocUtils::PutLayersIntoDoc(IxUIDRef(), defaults, layers), 0x90002);
    // The old entry is dropped even when the document is refused, so a caller never finds stale
    // references after an error.
    EXPECT_EQ(layers.GetCount(), 0);
}

// The handle's colour operations work on the host model's colour list, and a copy of that list
// travels with the defaults; an XPress-style defaults value has no colours at all.
TEST_F(InPageUtilsDefaultsTest, TheDefaultsColoursAreCountedReadAppendedAndRemovedThroughTheHandle) {
    IxVorgaben defaults(1);
    ReadDefaults(defaults);
    ASSERT_EQ(defaults.GetColorCount(), 3);
    ASSERT_NE(defaults.GetColor(1), nullptr);
    EXPECT_EQ(defaults.GetColor(1)->GetName().GetText(), std::u16string(u"Sky"));
    EXPECT_EQ(defaults.GetColor(3), nullptr);
    EXPECT_EQ(defaults.GetColor(-1), nullptr);

    // A separate object is appended, so removing the original leaves it intact. The list goes from
    // Black, Sky, Sea to Black, Sky, Sea, Sky, and removing index 1 leaves Black, Sea, Sky.
    auto *copy = psys::New<IxColor>(*defaults.GetColor(1));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(defaults.AddColor(copy), 0);
    ASSERT_EQ(defaults.RemoveColor(1), 0);
    EXPECT_EQ(ColorNamesOf(*IxVorgabenInImpl::Of(defaults)), (std::vector<std::u16string>{u"Black", u"Sea", u"Sky"}))
        << "the moved colour stands at the end";
    // With three colours the valid indexes are 0 to 2, so 3 is the first one refused.
    EXPECT_EQ(defaults.RemoveColor(3), ZTErr::SYSTEM_ERR);
    EXPECT_EQ(defaults.GetColorCount(), 3) << "a bad index removes nothing";

    IxVorgaben copied(defaults);
    EXPECT_EQ(copied.GetColorCount(), 3);
    ASSERT_EQ(copied.RemoveColor(0), 0);
    EXPECT_EQ(defaults.GetColorCount(), 3) << "the copy has a list of its own";

    IxVorgaben xpress(2);
    EXPECT_EQ(xpress.GetColorCount(), 0);
    EXPECT_EQ(xpress.GetColor(0), nullptr);
    EXPECT_EQ(xpress.AddColor(psys::New<IxColor>(*defaults.GetColor(0))), ZTErr::SYSTEM_ERR);
    EXPECT_EQ(xpress.RemoveColor(0), ZTErr::SYSTEM_ERR);
}

} // namespace in_page_utils_defaults_test
