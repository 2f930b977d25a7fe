// Entries of the registration list whose manager lives above the registry: made by the maker its
// library handed in under the entry's interface id, skipped while none was handed in; an entry's
// own maker always comes first.
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/registry/RegistrationList.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace upper_managers_test {

class Plain : public ZTUnknown {
public:
    explicit Plain(int32_t id) : m_id(id) {}
    int32_t GetClassId() const override { return m_id; }
    ZTObject *Clone() const override { return nullptr; }
    int32_t HashValue() const override { return m_id; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }

private:
    int32_t m_id;
};

ZTUnknown *MakeOwn(ZTUnknown *, ZTObjHashTable *) {
    return new Plain(9101);
}
ZTUnknown *MakeUpper(ZTUnknown *, ZTObjHashTable *) {
    return new Plain(9102);
}
ZTUnknown *MakeShadow(ZTUnknown *, ZTObjHashTable *) {
    return new Plain(9999);
}

const RegistrationEntry kList[] = {
    {"OwnMgrImpl", 9101, RegistrationKind::Factory, &MakeOwn},
    {"UpperMgrImpl", 9102, RegistrationKind::Model, nullptr},
    {"MissingMgrImpl", 9103, RegistrationKind::Model, nullptr},
};
// The upper library's makers; one also names an id whose entry has a maker of its own.
const RegistrationEntry kUpper[] = {
    {"UpperMgrImpl", 9102, RegistrationKind::Model, &MakeUpper},
    {"OwnMgrImpl", 9101, RegistrationKind::Model, &MakeShadow},
};

// The class id each id's registered manager answers, 0 when none is registered.
int32_t Made(DataModelFactory &factory, int32_t id) {
    ZTUnknown *m = factory.GetManager(id);
    if (!m)
        return 0;
    const int32_t classId = m->GetClassId();
    m->Release();
    return classId;
}

TEST(UpperManagersTest, HandedInMakersFillTheEntriesWithoutOne) {
    InstallUpperManagers(nullptr, 0);
    {
        DataModelFactory factory;
        ASSERT_EQ(factory.CreateManagersFrom(kList, 3, ZTWString()), 0);
        EXPECT_EQ(Made(factory, 9101), 9101);
        EXPECT_EQ(Made(factory, 9102), 0) << "nothing handed in yet";
    }
    InstallUpperManagers(kUpper, 2);
    {
        DataModelFactory factory;
        ASSERT_EQ(factory.CreateManagersFrom(kList, 3, ZTWString()), 0);
        EXPECT_EQ(Made(factory, 9101), 9101) << "the entry's own maker comes first";
        EXPECT_EQ(Made(factory, 9102), 9102);
        EXPECT_EQ(Made(factory, 9103), 0);
    }
    EXPECT_EQ(FindUpperManager(9103), nullptr);
    InstallUpperManagers(nullptr, 0);
}

} // namespace upper_managers_test
