// Registered managers that live above the registry: an entry without a maker of its own takes
// the installed maker of its implementation's name, at login and for an edition; its own maker
// always wins, and clearing the installed makers leaves such entries out again. Each library
// that installs makers keeps a list of its own.
#include "base/core/object/ZTErrors.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/registry/RegistrationList.h"
#include "platform/sys/Memory.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <vector>

namespace upper_makers_test {

// A manager that tells which maker made it.
class MadeMgr : public ZTUnknown {
public:
    MadeMgr(int32_t id, int32_t maker) : m_id(id), m_maker(maker) {}
    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }
    int32_t GetClassId() const override { return m_id; }
    ZTObject *Clone() const override { return nullptr; }
    int32_t HashValue() const override { return m_id; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    int32_t Maker() const { return m_maker; }

private:
    int32_t m_id;
    int32_t m_maker;
};

template <int32_t Id, int32_t Maker> ZTUnknown *Make(ZTUnknown *, ZTObjHashTable *) {
    return new MadeMgr(Id, Maker);
}

class UpperMakersTest : public ::testing::Test {
protected:
    testsupport::ScopedSlot<UpperManagerMakerList> objectMakers{ObjectManagerMakersSlot};
    testsupport::ScopedSlot<UpperManagerMakerList> domainMakers{DomainManagerMakersSlot};

    // Which maker made the manager under the id; 0 when none is registered.
    int32_t MadeBy(DataModelFactory &factory, int32_t id) {
        ZTUnknown *found = factory.GetManager(id);
        if (!found)
            return 0;
        found->Release();
        return static_cast<MadeMgr *>(found)->Maker();
    }
};

TEST_F(UpperMakersTest, EntriesWithoutMakerTakeTheInstalledOne) {
    static const UpperManagerMaker installed[] = {
        {"UpperMgrImpl", &Make<4829, 2>},
        {"OwnMgrImpl", &Make<4804, 2>},
        {"EditionMgrImpl", &Make<4828, 2>},
    };
    const RegistrationEntry list[] = {
        {"UpperMgrImpl", 4829, RegistrationKind::Model, nullptr},
        {"OwnMgrImpl", 4804, RegistrationKind::Factory, &Make<4804, 1>},
        {"MissingMgrImpl", 4842, RegistrationKind::Model, nullptr},
        {"EditionMgrImpl", 4828, RegistrationKind::Model, nullptr, 4},
    };
    objectMakers.Fill(UpperManagerMakerList{installed, 3});
    DataModelFactory factory;
    ASSERT_EQ(factory.CreateManagersFrom(list, 3), 0);
    EXPECT_EQ(MadeBy(factory, 4829), 2) << "the installed maker";
    EXPECT_EQ(MadeBy(factory, 4804), 1) << "the entry's own maker wins";
    EXPECT_EQ(MadeBy(factory, 4842), 0) << "nothing installed under its name";
    ASSERT_EQ(factory.CreateEditionManagersFrom(list + 3, 1, 4), 0);
    EXPECT_EQ(MadeBy(factory, 4828), 2) << "an edition's entry too";
}

TEST_F(UpperMakersTest, ClearedMakersLeaveTheEntriesOut) {
    static const UpperManagerMaker installed[] = {{"UpperMgrImpl", &Make<4829, 2>}};
    const RegistrationEntry list[] = {{"UpperMgrImpl", 4829, RegistrationKind::Model, nullptr}};
    objectMakers.Fill(UpperManagerMakerList{installed, 1});
    objectMakers.Clear();
    DataModelFactory factory;
    ASSERT_EQ(factory.CreateManagersFrom(list, 1), 0);
    EXPECT_EQ(MadeBy(factory, 4829), 0);

    // A count of 0 is an empty list, whatever the list.
    objectMakers.Fill(UpperManagerMakerList{installed, 0});
    const RegistrationEntry entry{"UpperMgrImpl", 4829, RegistrationKind::Model, nullptr};
    EXPECT_EQ(MakerOf(entry), nullptr);
    objectMakers.Fill(UpperManagerMakerList{installed, 1});
    EXPECT_EQ(MakerOf(entry), (&Make<4829, 2>));
}

TEST_F(UpperMakersTest, EachLibraryKeepsItsOwnList) {
    static const UpperManagerMaker objects[] = {{"UpperMgrImpl", &Make<4829, 2>}};
    static const UpperManagerMaker domain[] = {{"DomainMgrImpl", &Make<4800, 3>}};
    const RegistrationEntry upper{"UpperMgrImpl", 4829, RegistrationKind::Model, nullptr};
    const RegistrationEntry lower{"DomainMgrImpl", 4800, RegistrationKind::Model, nullptr};
    objectMakers.Fill(UpperManagerMakerList{objects, 1});
    domainMakers.Fill(UpperManagerMakerList{domain, 1});
    EXPECT_EQ(MakerOf(upper), (&Make<4829, 2>));
    EXPECT_EQ(MakerOf(lower), (&Make<4800, 3>)) << "filling the second slot kept the first";
    domainMakers.Clear();
    EXPECT_EQ(MakerOf(lower), nullptr);
    EXPECT_EQ(MakerOf(upper), (&Make<4829, 2>)) << "clearing one library's slot leaves the other";
}

} // namespace upper_makers_test
