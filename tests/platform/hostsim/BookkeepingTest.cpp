/*
 * Checks the records the simulated host keeps about its documents: the plug-ins a document depends
 * on, the owner of a class, the modified state, object references, and the stored form of UID
 * lists. Each test builds its own HostDriver and then works through the interfaces reached from
 * it. Interfaces that belong to a whole document are taken from its root object through RootFace.
 * The stream tests write to a memory byte store, rewind it, and read it back through a second
 * stream, so the write and read sides are checked against each other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/StreamUtil.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/ICommandSequence.h"
#include "tests/platform/hostsim/HostDocsSupport.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace BookkeepingTest {

using testsupport::HostDriver;

// Asks the root object for the interface by its own default IID, so the cast matches the interface
// requested. A null answer gives an empty pointer, which callers can test.
template <class I> InterfacePtr<I> RootFace(IDataBase *doc) {
    return InterfacePtr<I>(static_cast<I *>(doc->Instantiate(doc->GetRootUID(), I::kDefaultIID)));
}

TEST(HostBookkeeping, ThePlugInListRecordsIgnoredPlugInsOnceUndoablyAndPersistently) {
    testsupport::TempFolder folder("hostdocs");
    const std::string path = folder.Local("doc.vdoc");
    {
        // This driver lives in its own block so that it is gone before the second one opens the
        // saved file. What the second reads then comes from the file, not from a document still in
        // memory.
        HostDriver host;
        IDataBase *doc = host.NewDocument();
        {
            auto list = RootFace<IDocPlugInDependencies>(doc);
            ASSERT_TRUE(list);
            EXPECT_EQ(list->CountPlugIns(), 0);
            EXPECT_EQ(list->IsIgnoredWhenMissing(0xAD200), 0);
        }
        // Inside a command, as the plug-in's command does it.
        ICommandSequence *seq = CmdUtils::BeginAbortableCmdSeq();
        {
            auto list = RootFace<IDocPlugInDependencies>(doc);
            list->SetIgnoredWhenMissing(0xAD200);
            // The repeated call must add no second entry. The count below is 1, which also shows
            // that AddImplementation does not raise it.
            list->SetIgnoredWhenMissing(0xAD200);
            list->AddImplementation(0xAD068, 0xE01);
        }
        ASSERT_TRUE(host.Delete(doc, {})); // gives the step its document
        EXPECT_EQ(CmdUtils::EndCommandSequence(seq), kSuccess);
        {
            auto list = RootFace<IDocPlugInDependencies>(doc);
            EXPECT_EQ(list->CountPlugIns(), 1);
            EXPECT_EQ(list->GetNthPlugIn(0), 0xAD200u);
            EXPECT_EQ(list->IsIgnoredWhenMissing(0xAD200), 1);
        }
        // Undo takes the count from 1 to 0. The redo has to bring the entry back before SaveAs,
        // because the reopened file is expected to hold it.
        ASSERT_TRUE(host.Undo(doc));
        EXPECT_EQ(RootFace<IDocPlugInDependencies>(doc)->CountPlugIns(), 0);
        ASSERT_TRUE(host.Redo(doc));
        ASSERT_TRUE(host.SaveAs(doc, path));
    }
    HostDriver host;
    IDataBase *doc = host.Open(path);
    ASSERT_NE(doc, nullptr);
    auto list = RootFace<IDocPlugInDependencies>(doc);
    EXPECT_EQ(list->CountPlugIns(), 1);
    EXPECT_EQ(list->IsIgnoredWhenMissing(0xAD200), 1);
}

TEST(HostBookkeeping, TheClassOwnerIsThePlugInWhoseResourceMadeTheClass) {
    HostDriver host;
    // The last argument of Apply is the plug-in credited with the class; GetOwner returns this
    // same number below.
    host.Host().Classes().Apply({false, 0xAD02F, "Storage", {}}, 0xAD200);
    InterfacePtr<IClassOwnerLookup> owners(
        static_cast<IClassOwnerLookup *>(host.Session()->QueryInterface(IClassOwnerLookup::kDefaultIID)));
    ASSERT_TRUE(owners);
    EXPECT_EQ(owners->GetOwner(0xAD02F), 0xAD200u);
    // A class of the host and an id that is not registered both answer 0, so 0 alone does not tell
    // the two apart.
    EXPECT_EQ(owners->GetOwner(hostsim::kFrameClass), 0u);
    EXPECT_EQ(owners->GetOwner(0x12345), 0u);
}

// The plug-in's data goes into a document with an object of a class its resource made: from then
// on the document lists the plug-in as one it depends on, once; the host's own objects list none,
// and a database without a plug-in list takes the object all the same.
TEST(HostBookkeeping, AnObjectOfAPlugInsClassListsThePlugInInTheDocument) {
    HostDriver host;
    host.Host().Classes().Apply({false, 0xAD02F, "Storage", {}}, 0xAD200);
    IDataBase *doc = host.NewDocument();
    host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 5, 5));
    EXPECT_EQ(RootFace<IDocPlugInDependencies>(doc)->CountPlugIns(), 0) << "the host's own objects";
    // Two objects of one class must still give one entry, since the list counts plug-ins and not
    // objects.
    ASSERT_NE(doc->NewUID(0xAD02F), kInvalidUID);
    ASSERT_NE(doc->NewUID(0xAD02F), kInvalidUID);
    auto list = RootFace<IDocPlugInDependencies>(doc);
    ASSERT_EQ(list->CountPlugIns(), 1);
    EXPECT_EQ(list->GetNthPlugIn(0), 0xAD200u);
    PlugInEntryRecord entry;
    // The entry is looked up by plug-in id, not by its position in the list.
    ASSERT_TRUE(list->GetPlugInEntry(0xAD200, entry));
    EXPECT_EQ(entry.fourth, 1) << "the document depends on it";
    hostsim::HostDataBase plain("plain");
    EXPECT_NE(plain.NewUID(0xAD02F), kInvalidUID);
}

TEST(HostBookkeeping, TheDocumentDataSetsTheModifiedStateAndObjectsNameTheirReference) {
    HostDriver host;
    IDataBase *doc = host.NewDocument();
    const UID frame = host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 5, 5));
    ASSERT_TRUE(host.IsModified(doc));
    // Making the frame left the document modified. Clearing the state through the root object must
    // be visible to the driver.
    RootFace<IDocumentState>(doc)->SetModified(0);
    EXPECT_FALSE(host.IsModified(doc));
    // The boss, as a CPMUnknown's GetBoss answers it.
    IPMUnknown *boss = static_cast<hostsim::HostDataBase *>(doc)->GetObject(frame);
    EXPECT_EQ(GetUIDRef(boss), UIDRef(doc, frame));
    EXPECT_EQ(GetDataBase(boss), doc);
    EXPECT_EQ(GetUID(boss), frame);
    // The session is no database object, so it answers a default reference and an invalid UID.
    EXPECT_EQ(GetUIDRef(host.Session()), UIDRef());
    EXPECT_EQ(GetUID(host.Session()), kInvalidUID);
}

TEST(HostBookkeeping, AUIDListTransfersAsCountAndReferences) {
    HostDriver host;
    std::unique_ptr<IXferBytes> bytes(StreamUtil::CreateMemoryBytes());
    UIDList list(nullptr);
    list.Append(7);
    list.Append(9);
    // Inserting at index 1 turns 7, 9 into 7, 8, 9, which moves 9 from index 1 to index 2.
    list.Insert(8, 1);
    EXPECT_EQ(list.Location(9), 2);
    {
        InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite(bytes.get()));
        list.ReadWriteXferObject(*out);
    }
    uint8_t raw[16] = {};
    bytes->Seek(0, IXferBytes::kSeekFromStart);
    ASSERT_EQ(bytes->Read(raw, sizeof raw), 16u);
    // The count comes first, then the UIDs in list order, each as four bytes with the highest byte
    // first: 4 + 3 * 4 = 16.
    const uint8_t expected[16] = {0, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 9};
    EXPECT_EQ(std::vector<uint8_t>(raw, raw + 16), std::vector<uint8_t>(expected, expected + 16));
    bytes->Seek(0, IXferBytes::kSeekFromStart);
    UIDList back(nullptr);
    // This leftover entry shows that reading replaces the contents: the list must end as 7, 8, 9
    // and not 1, 7, 8, 9.
    back.Append(1);
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(bytes.get()));
    back.ReadWriteXferObject(*in);
    EXPECT_EQ(back, list);
    back.Remove(0);
    // Removing index 0 leaves 8 and 9. Index 5 is past the end and changes nothing, so the length
    // stays 2.
    back.Remove(5);
    EXPECT_EQ(back.Location(7), -1);
    EXPECT_EQ(back.Length(), 2);
}

TEST(HostBookkeeping, AReadingStreamTellsHowManyBytesAreLeft) {
    HostDriver host;
    std::unique_ptr<IXferBytes> bytes(StreamUtil::CreateMemoryBytes());
    {
        InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite(bytes.get()));
        int32_t v = 5;
        out->XferInt32(v);
        out->XferInt32(v);
        int16_t s = 1;
        out->XferInt16(s);
        EXPECT_EQ(out->GetBytesLeft(), 0);
    }
    bytes->Seek(0, IXferBytes::kSeekFromStart);
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(bytes.get()));
    // Two 32-bit values and one 16-bit value make 4 + 4 + 2 = 10 bytes; the first read leaves 6.
    EXPECT_EQ(in->GetBytesLeft(), 10);
    int32_t v = 0;
    in->XferInt32(v);
    EXPECT_EQ(in->GetBytesLeft(), 6);
    in->XferInt32(v);
    EXPECT_EQ(v, 5); // asking did not move the stream
    int16_t s = 0;
    in->XferInt16(s);
    EXPECT_EQ(in->GetBytesLeft(), 0);
    EXPECT_EQ(in->GetStreamState(), IXferBytes::kStreamStateGood);
    // Reading past the end keeps the count at 0 instead of taking it below.
    in->XferInt16(s);
    EXPECT_EQ(in->GetBytesLeft(), 0);
}

} // namespace BookkeepingTest
