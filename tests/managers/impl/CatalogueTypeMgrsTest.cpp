// The project-type, variant-type and variant managers in a real registry over the recording
// cursor: each is found under its interface id and runs its class's methods on the session
// cursor (seen by the statement sent); the key-name lists come back as the class reads them.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bnuData.h"
#include "datamodel/fdfData.h"
#include "db/ClassKeyObj.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "datamodel/vgbData.h"
#include "managers/impl/IFdfMgr.h"
#include "managers/impl/IKavMgr.h"
#include "managers/impl/ILanguageMgr.h"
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

// A language manager with a name of its own for each project type in language 2, and the rows it
// was asked about.
class TypeNames : public ILanguageMgr {
public:
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    ZTWString GetRecordTranslation(const ktyData &row, int32_t column, const ZTObject &language) override {
        asked.push_back(row.ktykeyi);
        columns.push_back(column);
        const std::u16string name(row.ktybezc.GetText(), size_t(row.ktybezc.GetLength()));
        if (static_cast<const lanKeyObj &>(language).lankeyi != 2)
            return ZTWString();
        return ZTWString((name + u" (de)").c_str());
    }
    std::vector<int32_t> asked;
    std::vector<int32_t> columns;
};

// Both key-name lists hand each stored name to the language manager for the language asked and
// keep its answer with the type's key; an empty list asks nothing.
TEST_F(CatalogueTypeMgrsTest, KeyNameListsTakeTheLanguageManagersNames) {
    auto *names = new TypeNames;
    if (factory.GetRegistry())
        factory.GetRegistry()->Remove(ClassKeyObj(ILanguageMgr::kInterfaceId));
    ASSERT_EQ(factory.RegisterManager(ILanguageMgr::kInterfaceId, names), 0);
    const std::function<int32_t(ZTObjArr &)> loads[] = {
        [&](ZTObjArr &out) { return kty->LoadAllKeyNames(lanKeyObj(2), out); },
        [&](ZTObjArr &out) { return kty->LoadKeyNamesByUser(bnuKeyObj(ZTWString(u"anna")), lanKeyObj(2), out); },
    };
    for (const auto &load : loads) {
        names->asked.clear();
        cursor.Queue(Reply{{Row{int64_t{3}, std::string("Spring")}, Row{int64_t{4}, std::string("Autumn")}}});
        ZTObjArr out;
        ASSERT_EQ(load(out), 0);
        ASSERT_EQ(out.GetCount(), 2);
        const auto *second = static_cast<KeyNameData *>(out.GetAt(1));
        EXPECT_EQ(second->_nKey, 4);
        EXPECT_EQ(std::u16string(second->_aName.GetText(), size_t(second->_aName.GetLength())), u"Autumn (de)");
        EXPECT_EQ(names->asked, (std::vector<int32_t>{3, 4}));
        EXPECT_EQ(names->columns.back(), 5);

        names->asked.clear();
        cursor.Queue(Reply{});
        ASSERT_EQ(load(out), 0);
        EXPECT_EQ(out.GetCount(), 0);
        EXPECT_TRUE(names->asked.empty());
    }
    // A language without its own names gives what the language manager gives.
    cursor.Queue(Reply{{Row{int64_t{3}, std::string("Spring")}}});
    ZTObjArr out;
    ASSERT_EQ(kty->LoadAllKeyNames(lanKeyObj(1), out), 0);
    ASSERT_EQ(out.GetCount(), 1);
    EXPECT_EQ(static_cast<KeyNameData *>(out.GetAt(0))->_aName.GetLength(), 0);
}

// The field definitions of a project type's menu hold only what the call read: rows the caller
// had in the array are gone, also when the menu type has no form and nothing is read.
TEST_F(CatalogueTypeMgrsTest, FieldDefinitionsOfAProjectTypeReplaceTheArraysRows) {
    IFdfMgr *fdf = Manager<IFdfMgr>();
    ASSERT_NE(fdf, nullptr);
    for (const int16_t menu : {int16_t{1}, int16_t{3}}) {
        SCOPED_TRACE(menu);
        ZTObjArr rows;
        rows.Add(fdfData());
        rows.Add(fdfData());
        cursor.statements.clear();
        if (menu == 1)
            cursor.Queue(Reply{{Row(size_t(fdfData().ColumnCount()), int64_t{61})}});
        ASSERT_EQ(fdf->LoadByProjectType(ktyKeyObj(4), menu, rows), 0);
        EXPECT_EQ(rows.GetCount(), menu == 1 ? 1 : 0);
        EXPECT_EQ(cursor.statements.size(), menu == 1 ? 1u : 0u);
    }
}

} // namespace catalogue_type_mgrs_test
