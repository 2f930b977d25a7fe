// Field definitions through their client proxy: by menu type restricted to live objects of
// the type's kind, over a project type, and of one object.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/fdfData.h"
#include "datamodel/ktyData.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace field_definitions_test {

using demosession::BackEnd;
using demosession::S;
using demosession::W;

class FieldDefinitionsTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        Sql("INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (801, 1, 'Banner')");
        Sql("INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) "
            "VALUES (2, 0, 0, 0, 0, 'Poster', '')");
        Sql("INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (802, 2, 'Strip')");
        // Definitions of project type 1, element types 801 and 802, and of a gone element type.
        Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc) VALUES "
            "(1, 0, 'kf1', 0, 'Season'), (801, 2, 'ef1', 0, 'Width'), (801, 2, 'ef2', 0, 'Height'), "
            "(802, 2, 'ef1', 0, 'Length'), (999, 2, 'ef1', 0, 'Orphan')");
    }

    // The names of the definitions of this test's objects; other demo rows are not looked at.
    static std::set<std::string> Names(const ZTObjArr &rows) {
        const std::set<int32_t> own = {1, 2, 801, 802, 999};
        std::set<std::string> out;
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const auto *row = static_cast<const fdfData *>(rows.GetAt(i));
            if (own.count(row->fdfobjkeyi))
                out.insert(S(row->fdfbezc));
        }
        return out;
    }
};

TEST_F(FieldDefinitionsTest, ByKindOnlyDefinitionsOfLiveObjects) {
    ClientFdfMgr definitions(factory);
    ZTObjArr rows;
    ASSERT_EQ(definitions.LoadByKind(2, rows), 0) << log.All();
    EXPECT_EQ(Names(rows), (std::set<std::string>{"Width", "Height", "Length"}));
    EXPECT_EQ(definitions.LoadByKind(0, rows), 0);
    EXPECT_EQ(Names(rows), (std::set<std::string>{"Season"}));
    // A menu type of no known kind is not narrowed.
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc) VALUES (999, 7, 'x', 0, 'Loose')");
    EXPECT_EQ(definitions.LoadByKind(7, rows), 0);
    EXPECT_EQ(Names(rows), (std::set<std::string>{"Loose"}));
}

// The manager empties the array before the class appends what it reads.
TEST_F(FieldDefinitionsTest, OverAProjectTypeEachCallHoldsOnlyItsOwnRows) {
    ClientFdfMgr definitions(factory);
    ZTObjArr rows;
    ASSERT_EQ(definitions.LoadByProjectType(ktyKeyObj(1), 0, rows), 0) << log.All();
    EXPECT_EQ(Names(rows), (std::set<std::string>{"Season"}));
    ASSERT_EQ(definitions.LoadByProjectType(ktyKeyObj(1), 2, rows), 0);
    EXPECT_EQ(Names(rows), (std::set<std::string>{"Width", "Height"}));
    // Menu types without a form over a project type read nothing and leave the array empty.
    for (int16_t type : {int16_t(3), int16_t(9)}) {
        EXPECT_EQ(definitions.LoadByProjectType(ktyKeyObj(1), type, rows), 0) << type;
        EXPECT_EQ(rows.GetCount(), 0) << type;
    }
    ZTObjArr poster;
    EXPECT_EQ(definitions.LoadByProjectType(ktyKeyObj(2), 2, poster), 0);
    EXPECT_EQ(Names(poster), (std::set<std::string>{"Length"}));
}

TEST_F(FieldDefinitionsTest, OfOneObjectAndByKey) {
    ClientFdfMgr definitions(factory);
    ZTObjArr rows;
    ASSERT_EQ(definitions.LoadByObject(801, 2, rows), 0) << log.All();
    EXPECT_EQ(Names(rows), (std::set<std::string>{"Width", "Height"}));
    EXPECT_EQ(definitions.LoadByObject(801, 0, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);

    fdfData row;
    fdfKeyObj key(801, 2, W("ef2"));
    ASSERT_EQ(definitions.LoadByKey(key, row), 0);
    EXPECT_EQ(S(row.fdfbezc), "Height");
    key.fdffldc = W("none");
    EXPECT_EQ(definitions.LoadByKey(key, row), 0);
    EXPECT_EQ(S(row.fdfbezc), "");
}

} // namespace field_definitions_test
