// The XML configurations a user may choose from, on the stand-in Oracle client and with the
// shipped message texts: the user's own, shared ones and those of users that are gone, the
// names of all but the own ones marked in the interface language.
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/TextResources.h"
#include "managers/sql/SimpleXcgMgr.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace xcg_names_database_test {

using shippedtexts::Entries;
using shippedtexts::Read;
using shippedtexts::ShippedMessages;

class XcgNamesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void SetUp() override {
        SqlClassesDatabase::SetUp();
        if (HasFatalFailure())
            return;
        Sql("INSERT INTO bnu (bnunamc, bnukeyi) VALUES ('anna', 1)");
        Sql("INSERT INTO bnu (bnunamc, bnukeyi) VALUES ('ben', 2)");
        Config(1, "Mine", "'anna'");
        Config(2, "Shared", "''");
        Config(3, "Shared too", "NULL");
        Config(4, "Ben", "'ben'");
        Config(5, "Left behind", "'gone'");
        Sql("INSERT INTO xcg (xcgkeyi, xcgtypc, xcgbezc, xcgusrc, xcgobjc) VALUES (6, 'dialogConfig', 'Other "
            "dialog', 'anna', 'PrintDialog')");
    }
    void Config(int32_t key, const std::string &name, const std::string &user) {
        Sql("INSERT INTO xcg (xcgkeyi, xcgtypc, xcgbezc, xcgusrc, xcgobjc) VALUES (" + std::to_string(key) +
            ", 'dialogConfig', '" + name + "', " + user + ", 'SynchronizeSettingsDialog')");
    }
    Entries Names(const char16_t *user, LBArray2 &names) {
        EXPECT_EQ(
            SimpleXcgMgr(cursor.get(), nullptr)
                .LoadNames(ZTWString(u"dialogConfig"), ZTWString(u"SynchronizeSettingsDialog"), ZTWString(user), names),
            0)
            << m_log.All();
        Entries entries = Read(names);
        std::sort(entries.begin(), entries.end());
        return entries;
    }
};

TEST_F(XcgNamesDatabaseTest, ForAUserOthersConfigurationsAreMarked) {
    const struct {
        int32_t language;
        std::u16string mark;
    } cases[] = {{3, u" (all users)"}, {2, u" (alle Benutzer)"}, {4, u" (tous les utilisateurs)"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        ShippedMessages texts(c.language);
        ASSERT_EQ(texts.loaded, 0);
        LBArray2 names;
        EXPECT_EQ(
            Names(u"anna", names),
            (Entries{
                {1, u"Mine"}, {2, u"Shared" + c.mark}, {3, u"Shared too" + c.mark}, {5, u"Left behind" + c.mark}}));
    }
}

// Without a user every configuration of the type and object is listed, none marked; the list
// is added to, not replaced.
TEST_F(XcgNamesDatabaseTest, WithoutAUserAllAreListedUnmarked) {
    ShippedMessages texts(3);
    LBArray2 names;
    ASSERT_EQ(names.Add(ZTWString(u"kept"), 0), 0);
    EXPECT_EQ(
        Names(u"", names),
        (Entries{{0, u"kept"}, {1, u"Mine"}, {2, u"Shared"}, {3, u"Shared too"}, {4, u"Ben"}, {5, u"Left behind"}}));
}

} // namespace xcg_names_database_test
