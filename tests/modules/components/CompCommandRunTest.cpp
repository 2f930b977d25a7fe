// The component operations that run a component command: the command the commands' library makes
// gets the caller's keys and values and runs on the target through the command path, its result
// is the operation's; without the commands' makers the operation answers 0x70019.
#include "app/core/CompCommandSeam.h"
#include "app/core/FrontDocumentSeam.h"
#include "managers/registry/DataModelFactory.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxCommand.h"
#include "managers/objects/Document.h"
#include "modules/components/ModComp.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace comp_command_run_test {

using storagetest::StorageHost;

// What the maker was handed, and the result the command's Do answers.
struct Made {
    Document *document = nullptr;
    int32_t component = 0;
    int32_t placed = 0;
    // Both values start at -1 because the tests pass only 0, 1 or 2 for them, so a value that no
    // maker wrote cannot pass for one that was handed on.
    int32_t valueA = -1;
    int32_t valueB = -1;
    int32_t result = 0;
    int32_t runs = 0;
};
// Shared by the makers, which write the arguments, and the commands, which read the result and
// count runs. A test sets the result before it calls the operation, since Do reads it while the
// operation is running.
Made g_made;

// Stands in for several commands: the update-all, place-element and placed-record makers return it
// too. Its title and number therefore say nothing about which maker ran; the recorded arguments
// do.
class DeleteRecorder : public IxCommand {
public:
    DeleteRecorder() : IxCommand(ZTWString(u"Remove component from document"), 14) {}
    int32_t Do() override {
        ++g_made.runs;
        return g_made.result;
    }
    // Undo and Redo leave the run count alone, so a count of 1 means exactly one Do.
    int32_t Undo() override { return 0; }
    int32_t Redo() override { return 0; }
};

IxCommand *MakeDelete(IModuleApp *, Document &document, const komKeyObj &component, const komKeyObj &placed,
                      int32_t valueA, int32_t valueB) {
    g_made.document = &document;
    // Only the first number of each key is kept: komKeyObj(5, 6) is recorded as 5.
    g_made.component = component.komkeyi;
    g_made.placed = placed.komkeyi;
    g_made.valueA = valueA;
    g_made.valueB = valueB;
    return new DeleteRecorder;
}

// The element update's command writes its count where the maker was told, as the real one does
// after its run.
int32_t *g_count = nullptr;
class CountingRecorder : public IxCommand {
public:
    CountingRecorder() : IxCommand(ZTWString(u"Place component"), 37) {}
    int32_t Do() override {
        ++g_made.runs;
        // The pointer is null when the maker was asked for no count. The 4 is written whatever the
        // result is, so a cancelled run also leaves a count behind for the operation to withhold.
        if (g_count)
            *g_count = 4;
        return g_made.result;
    }
    int32_t Undo() override { return 0; }
    int32_t Redo() override { return 0; }
};

IxCommand *MakeUpdateElem(IModuleApp *, Document &document, const proKeyObj &element, int32_t assetFilter,
                          int32_t noOrderCheck, int32_t *count) {
    g_made.document = &document;
    // An element key fills both key fields: proKeyObj(8, 9) gives component 8 and placed 9.
    g_made.component = element.prokeyi;
    g_made.placed = element.prokavkeyi;
    g_made.valueA = assetFilter;
    g_made.valueB = noOrderCheck;
    // Kept for Do, which runs after the maker has returned, so the counter behind it has to live
    // until the command has run.
    g_count = count;
    return new CountingRecorder;
}

// Leaves component, placed and valueB at their defaults, as this command has no key and a single
// option.
IxCommand *MakeUpdateAll(IModuleApp *, Document &document, int32_t anyVariant) {
    g_made.document = &document;
    g_made.valueA = anyVariant;
    return new DeleteRecorder;
}

PlaceElemFields g_placeFields;
IxCommand *MakePlaceElem(IModuleApp *, Document &document, const proKeyObj &element, const PlaceElemFields &fields) {
    g_made.document = &document;
    g_made.component = element.prokeyi;
    g_made.placed = element.prokavkeyi;
    // The whole struct is copied because the reference need not outlive this call, while the test
    // compares the fields after the operation has returned.
    g_placeFields = fields;
    return new DeleteRecorder;
}

// The keys, state and flags the placed-record command was made with.
std::vector<int32_t> g_marked;
// These stand outside Made, so assigning a fresh Made does not reset them; they hold what the
// latest placed-record command was made with.
int32_t g_markedState = -1, g_keepGlobal = -1, g_keepAssignments = -1;
// Unlike the other makers, this one takes no module application.
IxCommand *MakePlaceComp(Document &document, const ZTObjArr &components, int32_t placed, int32_t keepGlobalRows,
                         int32_t keepAssignments) {
    g_made.document = &document;
    // Without the clear, the keys of an earlier command would stay in front: the second call in
    // the test would give 5, 7, 9 instead of 9.
    g_marked.clear();
    // The numbers are copied out, so the check does not depend on the caller's array. The cast is
    // unchecked: the list must hold komKeyObj entries and nothing else.
    for (int32_t i = 0; i < components.GetCount(); ++i)
        g_marked.push_back(static_cast<const komKeyObj *>(components.GetAt(i))->komkeyi);
    g_markedState = placed;
    g_keepGlobal = keepGlobalRows;
    g_keepAssignments = keepAssignments;
    return new DeleteRecorder;
}

// Points at a fixture's document only while a test needs the lookup to succeed; otherwise null.
Document *g_known = nullptr;
// Ignores the factory and the handle, so any handle resolves to the same document.
Document *KnownDocument(DataModelFactory *, const IxUIDRef &) {
    return g_known;
}

// The central configuration's keys of one section at a time, in memory.
class MemoryCentral : public ZTWConfig {
public:
    int32_t GetSections(ZTWStrArr &) override { return 0; }
    int32_t GetEntries(const ZTWString &, ZTWStrArr &, ZTWStrArr &) override { return 0; }
    int32_t GetKeys(const ZTWString &, ZTWStrArr &) override { return 0; }
    using ZTWConfig::GetString;
    // Looks up section and key joined by a bar, such as "Elements|PlacePreviouslyPlacedCompsOnly".
    // The return value tells whether the key was stored: a missing key answers 0 even though the
    // fallback has been put into out.
    int32_t GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) override {
        const auto found = values.find(std::u16string(m_section.GetText()) + u"|" + key.GetText());
        // The inner choice keeps a null fallback from reaching the string's constructor.
        out = ZTWString(found != values.end() ? found->second.c_str() : fallback ? fallback : u"");
        return found != values.end() ? 1 : 0;
    }
    // Builds the same joined key as GetString, so the section must be chosen before writing. A
    // second write to a key replaces the first, and 0 means success.
    int32_t SetString(const ZTWString &key, const ZTWString &value) override {
        values[std::u16string(m_section.GetText()) + u"|" + key.GetText()] = value.GetText();
        return 0;
    }
    std::map<std::u16string, std::u16string> values;
};

class CompCommandRunTest : public testing::Test {
protected:
    void SetUp() override {
        g_made = Made();
        doc = host.driver.NewDocument("commands");
        // Doc() dereferences this pointer, so a test must not go on without it.
        ASSERT_NE(doc, nullptr);
    }
    IxUIDRef Doc() const { return StorageHost::Handle(doc, doc->GetRootUID()); }

    // Declared first and so destroyed last: the host outlives the other members, including the
    // database pointer obtained from it.
    StorageHost host;
    ModComp components;
    // Separate from the host's database document. The tests compare its address with what the
    // maker received, which shows that the caller's own object is handed on.
    Document document{nullptr, vgbKeyObj(0), proKeyObj(19100800, 19100200)};
    IDataBase *doc = nullptr;
};

TEST_F(CompCommandRunTest, WithoutTheCommandsTheOperationsAnswerThatNoCommandCouldBeMade) {
    testsupport::ScopedSlot<CompCommandMakers> none{CompCommandMakersSlot};
    EXPECT_EQ(components.RemoveComponentFromDoc(Doc(), document, komKeyObj(5, 6), komKeyObj(5, 6), 0, 0, 0),
              ZTErr::ALLOCERR);
    EXPECT_EQ(components.UpdateComponentInDoc(Doc(), &document, komKeyObj(5, 6)), ZTErr::ALLOCERR);
    EXPECT_EQ(components.UpdateAllComponents(Doc(), document, 1), ZTErr::ALLOCERR);
    EXPECT_EQ(components.PlaceElement(Doc(), &document, proKeyObj(8, 9), 0, 0, 1), ZTErr::ALLOCERR);
    int32_t count = -1;
    EXPECT_EQ(components.UpdateElementComponents(Doc(), document, proKeyObj(8, 9), 0, 0, &count), ZTErr::ALLOCERR);
    // The caller's count stays untouched when no command could be made.
    EXPECT_EQ(count, -1);
}

TEST_F(CompCommandRunTest, RemovingRunsTheDeleteCommandWithTheCallersKeysAndValuesAndAnswersItsResult) {
    // The braces leave the other makers null, so the one filled in next is the only one an
    // operation can reach.
    CompCommandMakers makers{};
    makers.deleteCompFromDoc = &MakeDelete;
    testsupport::ScopedSlot<CompCommandMakers> filled{CompCommandMakersSlot, makers};
    // One success and one cancellation, so an operation that always answered 0 would fail the
    // second round.
    for (int32_t result : {0, static_cast<int32_t>(ZTErr::CMDCANC)}) {
        g_made.result = result;
        g_made.runs = 0;
        // The two keys differ in their first number, 5 and 7, so swapping them would show. The 99
        // is not among the values the maker receives; the 1 and 2 after it are.
        EXPECT_EQ(components.RemoveComponentFromDoc(Doc(), document, komKeyObj(5, 6), komKeyObj(7, 6), 99, 1, 2),
                  result);
        EXPECT_EQ(g_made.runs, 1);
        EXPECT_EQ(g_made.document, &document);
        EXPECT_EQ(g_made.component, 5);
        EXPECT_EQ(g_made.placed, 7);
        EXPECT_EQ(g_made.valueA, 1);
        EXPECT_EQ(g_made.valueB, 2);
    }
}

TEST_F(CompCommandRunTest, UpdatingAllRunsTheUpdateCommandForTheDocumentAndAnswersItsResult) {
    CompCommandMakers makers{};
    makers.updateAllComps = &MakeUpdateAll;
    testsupport::ScopedSlot<CompCommandMakers> filled{CompCommandMakersSlot, makers};
    const struct { int32_t anyVariant, result; } cases[] = {{1, 0}, {0, static_cast<int32_t>(ZTErr::CMDCANC)}};
    for (const auto &c : cases) {
        // The reset comes before the result is set, as it would otherwise wipe the result back to
        // 0.
        g_made = Made();
        g_made.result = c.result;
        EXPECT_EQ(components.UpdateAllComponents(Doc(), document, c.anyVariant), c.result);
        EXPECT_EQ(g_made.runs, 1);
        EXPECT_EQ(g_made.document, &document);
        EXPECT_EQ(g_made.valueA, c.anyVariant);
    }
}

// The element update hands its element and options on; the count reaches the caller only when the
// update succeeded, and without a count the command is not asked to count.
TEST_F(CompCommandRunTest, UpdatingAnElementRunsItsUpdateAndTakesTheCountOnlyOnSuccess) {
    CompCommandMakers makers{};
    makers.updateElemComps = &MakeUpdateElem;
    testsupport::ScopedSlot<CompCommandMakers> filled{CompCommandMakersSlot, makers};
    const struct {
        int32_t result;
        bool counted;
        int32_t expected;
    } cases[] = {{0, true, 4}, {static_cast<int32_t>(ZTErr::CMDCANC), true, -1}, {0, false, -1}};
    for (const auto &c : cases) {
        g_made = Made();
        g_made.result = c.result;
        int32_t count = -1;
        EXPECT_EQ(
            components.UpdateElementComponents(Doc(), document, proKeyObj(8, 9), 1, 2, c.counted ? &count : nullptr),
            c.result);
        EXPECT_EQ(g_made.runs, 1);
        EXPECT_EQ(g_made.document, &document);
        EXPECT_EQ(g_made.component, 8);
        EXPECT_EQ(g_made.placed, 9);
        EXPECT_EQ(g_made.valueA, 1);
        EXPECT_EQ(g_made.valueB, 2);
        EXPECT_EQ(count, c.expected);
        EXPECT_EQ(g_count != nullptr, c.counted);
    }
}

// The element's placement gets the caller's element and options and the login's setting for
// components taken out before; without a document no command is made.
TEST_F(CompCommandRunTest, PlacingAnElementRunsThePlaceCommandWithTheOptionsAndTheSetting) {
    CompCommandMakers makers{};
    makers.placeElem = &MakePlaceElem;
    testsupport::ScopedSlot<CompCommandMakers> filled{CompCommandMakersSlot, makers};
    // A null document counts as nothing to do: the answer is 0, not an error, even though the
    // maker is available.
    EXPECT_EQ(components.PlaceElement(Doc(), nullptr, proKeyObj(8, 9), 1, 0, 1), 0);
    EXPECT_EQ(g_made.runs, 0);

    const struct {
        const char16_t *setting;
        int32_t updateTables, placedOnly, keepInPage, result, previouslyPlacedOnly;
    } cases[] = {{u"n", 1, 0, 1, 0, 0}, {u"y", 0, 1, 0, static_cast<int32_t>(ZTErr::CMDCANC), 1}};
    for (const auto &c : cases) {
        MemoryCentral central;
        // The section comes first because the key written next is built from it.
        ASSERT_EQ(central.SetSectionA("Elements", 0), 0);
        ASSERT_EQ(central.SetString(ZTWString(u"PlacePreviouslyPlacedCompsOnly"), ZTWString(c.setting)), 0);
        ASSERT_EQ(components.ReadSettings(central), 0);
        // Checked before the operation runs, so a setting that was misread is told apart from one
        // that was not handed on.
        ASSERT_EQ(components.IsPlacePreviouslyPlacedCompsOnly(), c.previouslyPlacedOnly);
        g_made = Made();
        g_placeFields = PlaceElemFields();
        g_made.result = c.result;
        EXPECT_EQ(
            components.PlaceElement(Doc(), &document, proKeyObj(8, 9), c.updateTables, c.placedOnly, c.keepInPage),
            c.result);
        EXPECT_EQ(g_made.runs, 1);
        EXPECT_EQ(g_made.document, &document);
        EXPECT_EQ(g_made.component, 8);
        EXPECT_EQ(g_made.placed, 9);
        EXPECT_EQ(g_placeFields.updateTables, c.updateTables);
        EXPECT_EQ(g_placeFields.placedOnly, c.placedOnly);
        EXPECT_EQ(g_placeFields.keepInPage, c.keepInPage);
        EXPECT_EQ(g_placeFields.previouslyPlacedOnly, c.previouslyPlacedOnly);
    }
}

// Placed records change as one undo step of the command path: the list or the one key with the
// state and the two flags; a component's text that left the document is recorded so as well.
TEST_F(CompCommandRunTest, MarkingComponentsPlacedRunsThePlaceCommandAsOneUndoStep) {
    {
        // The inner block ends this guard before the filled one below takes over the same slot.
        testsupport::ScopedSlot<CompCommandMakers> none{CompCommandMakersSlot};
        EXPECT_EQ(components.MarkComponentPlaced(Doc(), document, komKeyObj(5, 6), 1, 0, 0), ZTErr::ALLOCERR);
    }
    CompCommandMakers makers{};
    makers.placeComp = &MakePlaceComp;
    testsupport::ScopedSlot<CompCommandMakers> filled{CompCommandMakersSlot, makers};
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(komKeyObj(5, 6)), 0);
    ASSERT_EQ(keys.Add(komKeyObj(7, 0)), 0);
    g_made.result = static_cast<int32_t>(ZTErr::CMDCANC);
    EXPECT_EQ(components.MarkComponentsPlaced(Doc(), document, keys, 1, 1, 0), ZTErr::CMDCANC);
    EXPECT_EQ(g_made.runs, 1);
    EXPECT_EQ(g_made.document, &document);
    EXPECT_EQ(g_marked, (std::vector<int32_t>{5, 7}));
    EXPECT_EQ(g_markedState, 1);
    EXPECT_EQ(g_keepGlobal, 1);
    EXPECT_EQ(g_keepAssignments, 0);
    // Also puts the result back to 0, which the next call is expected to answer.
    g_made = Made();
    // A single key reaches the same maker as a list of one, and the flags are the reverse of the
    // call before.
    EXPECT_EQ(components.MarkComponentPlaced(Doc(), document, komKeyObj(9, 6), 0, 0, 1), 0);
    EXPECT_EQ(g_made.runs, 1);
    EXPECT_EQ(g_marked, std::vector<int32_t>{9});
    EXPECT_EQ(g_markedState, 0);
    EXPECT_EQ(g_keepAssignments, 1);

    // The element document records its component placed; leaving the document unrecords it
    // through the command, which the host's undo runs again.
    DataModelFactory factory;
    // Built on the factory above, which has to outlive it.
    ModComp known(&factory);
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = &KnownDocument;
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, routines};
    g_known = &document;
    // Recorded directly on the document, without a command, so there is a placed record for the
    // next call to take back.
    ASSERT_EQ(document.SetComponentPlaced(komKeyObj(11, 6), kavKeyObj(6), 1, 0, 0, 0), 0);
    g_made = Made();
    // The call names no document; it is found from the handle through the routine installed above.
    EXPECT_EQ(known.ComponentLeftDocument(Doc(), komKeyObj(11, 6)), 0);
    EXPECT_EQ(g_made.runs, 1);
    EXPECT_EQ(g_marked, std::vector<int32_t>{11});
    EXPECT_EQ(g_markedState, 0);
    // The recorder changes nothing in the document, so the record must still be there; if it were
    // gone, the operation would have altered it outside the command.
    EXPECT_EQ(document.FindInVariantFiles(komKeyObj(11, 6), nullptr), 1) << "only the command records";
    // The document belongs to the fixture and ends with this test, so the global must not keep its
    // address.
    g_known = nullptr;
}

} // namespace comp_command_run_test
