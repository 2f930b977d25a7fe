/*
 * Checks the host's object model: creating objects by class and interface, their shared reference
 * count, the faults raised for wrong releases, and the table of classes behind it all. Tests that
 * need the runtime start it with a HostDriver of their own, while the tests of resource text work
 * on plain values. Where a fault is wanted, ExpectFaults comes before the wrong step, and
 * TakeFaults collects the messages while the driver still exists.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/hostsim/runtime/ClassTable.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/support/HostDriver.h"

namespace ObjectModelTest {

using testsupport::HostDriver;

TEST(HostObjectModel, CreateObjectAnswersTheClassInterfacesSharingOneCount) {
    HostDriver host;
    IPMUnknown *made = CreateObject(hostsim::kSessionClass, hostid::kInterface_10E);
    ASSERT_NE(made, nullptr);
    // Takes over the reference CreateObject gave, whereas the pointers made below from another
    // interface type query the object and add a reference each.
    InterfacePtr<IPlugInDirectory> manager(static_cast<IPlugInDirectory *>(made));
    // Another interface of the same object, and back again: one object, one count.
    InterfacePtr<IPlugInFactoryRegistry> registry(manager.get());
    ASSERT_TRUE(registry);
    InterfacePtr<IPlugInDirectory> again(registry.get());
    EXPECT_EQ(again.get(), manager.get());
    // An interface the class lacks gives null and adds no reference, so there is nothing to
    // release.
    EXPECT_EQ(manager->QueryInterface(0xAD008), nullptr);
    // The three references go; the object of no database dies with the last (ASan sees it).
}

TEST(HostObjectModel, UnknownClassOrMissingInterfaceGivesNull) {
    HostDriver host;
    // Two different misses: here the class is unknown, on the next line the class is known but has
    // no such interface.
    EXPECT_EQ(CreateObject(0xAD00F, hostid::kInterface_AD021), nullptr);
    EXPECT_EQ(CreateObject(hostsim::kSessionClass, 0xAD021), nullptr);
    IObjectModel *model = GetObjectModelInstance();
    EXPECT_TRUE(model->IsClassKnown(hostsim::kSessionClass));
    EXPECT_FALSE(model->IsClassKnown(0xAD00F));
    EXPECT_EQ(model->GetClassName(hostsim::kSessionClass).GetUTF8String(), "Session");
    // An unknown class has an empty name and raises no fault, so callers can ask about any number.
    EXPECT_TRUE(model->GetClassName(0x12345).IsEmpty());
    EXPECT_TRUE(model->ClassHasInterface(hostsim::kSessionClass, hostid::kInterface_7514));
    EXPECT_FALSE(model->ClassHasInterface(hostsim::kSessionClass, hostid::kInterface_AD008));
}

TEST(HostObjectModel, ReleaseBelowZeroIsAFaultOfTheCaller) {
    HostDriver host;
    host.ExpectFaults();
    IPMUnknown *session = host.Session();
    InterfacePtr<IPlugInDirectory> manager(session, hostid::kInterface_10E);
    ASSERT_TRUE(manager);
    // Gives back by hand the one reference the pointer holds. That is still correct, so no fault
    // is reported; the next Release is the one too many.
    manager->Release();
    EXPECT_TRUE(host.TakeFaults().empty());
    manager->Release();
    auto faults = host.TakeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("release below zero"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("0x7F0001"), std::string::npos) << faults[0];
    // The reference is already gone. Without forget() the pointer's destructor would release once
    // more and raise another fault.
    manager.forget();
}

TEST(HostObjectModel, SessionHeldAtShutDownIsAFault) {
    // Declared outside the block, so the messages can be checked after the driver is gone.
    std::vector<std::string> faults;
    {
        HostDriver host;
        host.ExpectFaults();
        // The returned pointer is dropped, so this reference can no longer be given back; it is
        // the "1 time" in the message.
        host.Session()->QueryInterface(hostid::kInterface_104); // never released
        // Shuts the runtime down while the driver is still alive, so that TakeFaults can read what
        // the shutdown reported.
        hostsim::HostRuntime::Reset();
        faults = host.TakeFaults();
    }
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("session is still referenced 1 time"), std::string::npos) << faults[0];
}

TEST(HostObjectModel, SessionAnswersTheSessionDataBase) {
    HostDriver host;
    InterfacePtr<ISessionDatabaseSource> service(host.Session(), hostid::kInterface_7514);
    ASSERT_TRUE(service);
    IDataBase *db = service->GetDataBase();
    ASSERT_NE(db, nullptr);
    // The session's interface and the runtime must lead to the same database, not to two equal
    // ones.
    EXPECT_EQ(db, host.Host().SessionDataBase());
    EXPECT_EQ(db->GetClass(db->GetRootUID()), hostsim::kDataBaseRootClass);
}

// A resource text and whether it can be read. The error is a piece of the expected message, looked
// at only when ok is false and left empty otherwise.
struct ResourceCase {
    const char *text;
    bool ok;
    const char *error;
};

class ClassResourceText : public ::testing::TestWithParam<ResourceCase> {};

TEST_P(ClassResourceText, IsReadOrRefusedNamingTheLine) {
    std::vector<hostsim::ClassEdit> edits;
    std::string error;
    EXPECT_EQ(hostsim::ParseClassResource(GetParam().text, edits, error), GetParam().ok);
    if (!GetParam().ok) {
        EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    }
}

// Lines count from 1 and a # starts a comment. Refused are an interface before any class, a class
// ID without 0x, the ID 0, an interface repeated within one class (the third line of its text),
// the non-hex digit in 0x1G, and 0x1FFFFFFFF, which needs 33 bits.
INSTANTIATE_TEST_SUITE_P(
    HostClassTable, ClassResourceText,
    ::testing::Values(ResourceCase{"class 0xAD00F A\n  interface 0xAD021 implementation 0xAD059 # note\n", true, ""},
                      ResourceCase{"\n# nothing\n", true, ""},
                      ResourceCase{"interface 0xAD021 implementation 0xAD059\n", false, "line 1: an interface before"},
                      ResourceCase{"class 0xAD00F A\nclass AD010 B\n", false, "line 2: cannot read"},
                      ResourceCase{"class 0x0 A\n", false, "line 1"},
                      ResourceCase{"class 0xAD00F A\n interface 0xAD021 implementation 0xAD059\n"
                                   " interface 0xAD021 implementation 0xAD043\n",
                                   false, "line 3: interface given twice"},
                      ResourceCase{"addin 0x7F0001\n interface 0xAD008 implementation 0x1G\n", false, "line 2"},
                      ResourceCase{"class 0x1FFFFFFFF A\n", false, "line 1"}));

TEST(HostClassTable, ParsedEditsKeepOrderAndKind) {
    std::vector<hostsim::ClassEdit> edits;
    std::string error;
    ASSERT_TRUE(hostsim::ParseClassResource("addin 0x7F0001\n interface 0xAD008 implementation 0xAD043\n"
                                            "class 0xAD00F Thing\n interface 0xAD021 implementation 0xAD059\n"
                                            " interface 0xAD008 implementation 0xAD043\n",
                                            edits, error))
        << error;
    ASSERT_EQ(edits.size(), 2u);
    // An addin line extends a class defined elsewhere and carries no name; a class line defines
    // one and names it. Both kinds stay in one list, in the order of the text.
    EXPECT_TRUE(edits[0].addIn);
    EXPECT_EQ(edits[0].cls, 0x7F0001u);
    EXPECT_FALSE(edits[1].addIn);
    EXPECT_EQ(edits[1].name, "Thing");
    ASSERT_EQ(edits[1].interfaces.size(), 2u);
    // Each pair holds the interface first and its implementation second, in the order the lines
    // were given.
    EXPECT_EQ(edits[1].interfaces[1], std::make_pair(PMIID{0xAD008}, ImplementationID{0xAD043}));
}

// Later starts share the classes the first start made: what one session adds to or drops from a
// host class is its own, and the next start sees the class as the host made it.
TEST(HostClassTable, EditsOverASharedTableLeaveItAndTheNextStartAsTheyWere) {
    auto shared = std::make_shared<hostsim::ClassTable>();
    shared->Apply({false, 0xAD00F, "Thing", {{0xAD021, 0xAD059}}}, 0);
    shared->Apply({false, 0xAD010, "Other", {{0xAD021, 0xAD059}}}, 0);
    hostsim::ClassTable table;
    // The table now answers with the shared classes, but edits made through it must not reach the
    // shared one, which the first start and later ones have in common.
    table.StartFrom(shared);
    table.Apply({true, 0xAD00F, "", {{0xAD008, 0xAD043}}}, 0);
    EXPECT_TRUE(table.DropInterface(0xAD010, 0xAD021));
    // The interface went with the first call, so the second finds nothing to drop and returns
    // false.
    EXPECT_FALSE(table.DropInterface(0xAD010, 0xAD021));
    table.Apply({false, 0xAD011, "Mine", {}}, 7);
    // One interface from the shared class plus the added one makes 2, while the shared table still
    // counts 1 further down.
    EXPECT_EQ(table.Find(0xAD00F)->interfaces.size(), 2u);
    EXPECT_TRUE(table.Find(0xAD010)->interfaces.empty());
    // Shared classes come first in their own order, and editing one does not move it; a new class
    // goes to the end.
    EXPECT_EQ(table.InOrder(), (std::vector<ClassID>{0xAD00F, 0xAD010, 0xAD011}));
    // Only the class applied with owner 7 is listed; the edits made with owner 0 are not.
    EXPECT_EQ(table.ClassesOf(7), std::vector<ClassID>{0xAD011});
    EXPECT_EQ(shared->Find(0xAD00F)->interfaces.size(), 1u);
    EXPECT_EQ(shared->Find(0xAD010)->interfaces.size(), 1u);
    EXPECT_FALSE(shared->Contains(0xAD011));

    {
        // The same rule with real starts: this driver's edits end with the block, and the driver
        // after it begins again from the host's own classes.
        HostDriver host;
        hostsim::ClassTable &classes = hostsim::HostRuntime::Get().Classes();
        ASSERT_TRUE(classes.DropInterface(hostsim::kSessionClass, hostid::kInterface_7514));
        classes.Apply({true, hostsim::kSessionClass, "", {{0xAD008, 0xAD043}}}, 0);
    }
    HostDriver again;
    IObjectModel *model = GetObjectModelInstance();
    EXPECT_TRUE(model->ClassHasInterface(hostsim::kSessionClass, hostid::kInterface_7514));
    EXPECT_FALSE(model->ClassHasInterface(hostsim::kSessionClass, 0xAD008));
}

} // namespace ObjectModelTest
