// The project-type, variant-type and variant managers in a real registry over the recording
// cursor: each is found under its interface id and runs its class's methods on the session
// cursor (seen by the statement sent); the key-name lists come back as the class reads them.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bnuData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "datamodel/vgbData.h"
#include "managers/impl/IKavMgr.h"
#include "managers/impl/IKtyMgr.h"
#include "managers/impl/IKvtMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "datamodel/KeyNameData.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/FakeSession.h"
#include "tests/managers/support/RecordingCursor.h"

#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace catalogue_type_mgrs_test {

using mgrtest::FakeSession;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;

class CatalogueTypeMgrsTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        if (HasFatalFailure())
            return;
        kty = Manager<IKtyMgr>();
        kvt = Manager<IKvtMgr>();
        kav = Manager<IKavMgr>();
        ASSERT_NE(kty, nullptr);
        ASSERT_NE(kvt, nullptr);
        ASSERT_NE(kav, nullptr);
    }

    IKtyMgr *kty = nullptr;
    IKvtMgr *kvt = nullptr;
    IKavMgr *kav = nullptr;
};

TEST_F(CatalogueTypeMgrsTest, OperationsRunTheirClassMethods) {
    const bnuKeyObj user(ZTWString(u"anna"));
    ZTObjArr out;
    ktyData ktyRow;
    kvtData kvtRow;
    kavData kavRow;
    struct Case {
        const char *name;
        std::function<int32_t()> run;
        std::string start; // of the first statement
        int32_t rc = 0;
    };
    const std::vector<Case> cases = {
        {"kty LoadKeysByUser", [&] { return kty->LoadKeysByUser(user, out); }, "SELECT kty.ktykeyi"},
        {"kty LoadAll", [&] { return kty->LoadAll(out); }, "SELECT kty.ktykeyi"},
        {"kty LoadByUserDocuments", [&] { return kty->LoadByUserDocuments(user, out); }, "SELECT kty.ktykeyi"},
        {"kty LoadKeyNamesByUser", [&] { return kty->LoadKeyNamesByUser(user, lanKeyObj(2), out); },
         "SELECT ktykeyi, ktybezc FROM kty, obz"},
        {"kty LoadByKey", [&] { return kty->LoadByKey(ktyKeyObj(3), ktyRow); }, "SELECT kty.ktykeyi",
         VESKNGERR_KTY_NOT_IN_DB},
        {"kty SetGeneralVgb", [&] { return kty->SetGeneralVgb(ktyKeyObj(3), vgbKeyObj(7)); }, "SELECT kty.ktykeyi",
         VESKNGERR_KTY_NOT_IN_DB},
        {"kvt LoadByKtyForUser", [&] { return kvt->LoadByKtyForUser(ktyKeyObj(3), user, out); }, "SELECT kvt.kvtkeyi"},
        {"kvt LoadKeysByClt", [&] { return kvt->LoadKeysByClt(cltKeyObj(4), out); },
         "SELECT /*+ INDEX(kvt kvtcltkeyi_FK) */"},
        {"kvt LoadByKey", [&] { return kvt->LoadByKey(kvtKeyObj(3), kvtRow); }, "SELECT kvt.kvtkeyi",
         VESKNGERR_KVT_NOT_IN_DB},
        {"kav LoadByKty", [&] { return kav->LoadByKty(ktyKeyObj(3), out); }, "SELECT kav.kavkeyi"},
        {"kav LoadByKey", [&] { return kav->LoadByKey(kavKeyObj(3), kavRow); }, "SELECT kav.kavkeyi",
         VESKNGERR_KAV_NOT_IN_DB},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cursor.statements.clear();
        EXPECT_EQ(c.run(), c.rc);
        ASSERT_FALSE(cursor.statements.empty());
        EXPECT_EQ(cursor.statements[0].sql.rfind(c.start, 0), 0u) << cursor.statements[0].sql;
    }
}

// The names of the list are the stored ones, with their keys.
TEST_F(CatalogueTypeMgrsTest, KeyNameListsCarryKeysAndNames) {
    cursor.Queue(Reply{{Row{int64_t{3}, std::string("Spring")}, Row{int64_t{4}, std::string("Autumn")}}});
    ZTObjArr names;
    ASSERT_EQ(kty->LoadAllKeyNames(lanKeyObj(2), names), 0);
    ASSERT_EQ(names.GetCount(), 2);
    const auto *first = static_cast<KeyNameData *>(names.GetAt(0));
    EXPECT_EQ(first->_nKey, 3);
    EXPECT_EQ(std::u16string(first->_aName.GetText(), size_t(first->_aName.GetLength())), u"Spring");
}

} // namespace catalogue_type_mgrs_test
