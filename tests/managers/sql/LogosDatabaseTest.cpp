// The logo classes run for real on the stand-in Oracle client: the folder search ignoring case
// through the back end's upper function with wildcards taken literally, variants under one key,
// and the links of a catalogue type's folders.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/kvtData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lgoData.h"
#include "datamodel/llzData.h"
#include "datamodel/lvaData.h"
#include "managers/sql/SimpleLgoMgr.h"
#include "managers/sql/SimpleLlzMgr.h"
#include "managers/sql/SimpleLvaMgr.h"
#include "managers/sql/TextSearchSpec.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

namespace logos_database_test {

// Builds logo folders with variants and links, then searches and deletes them through the logo
// managers. A folder has to exist before its variants and links, because Folder returns the key
// that Insert wrote into the row and the other rows refer to it. The search compares variant names
// but returns folders, limited to one catalogue type. Links join a parent folder to a subfolder,
// and a link without a parent is a top-level one.
class LogosDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    int32_t Folder(int32_t kty) {
        lgoData folder;
        folder.lgoktykeyi = kty;
        folder.lgobezc = ZTWString(u"Folder");
        EXPECT_EQ(SimpleLgoMgr(cursor.get(), nullptr).Insert(folder), 0) << m_log.All();
        return folder.lgokeyi;
    }
    void Variant(int32_t folder, int32_t type, const char16_t *name) {
        lvaData row;
        row.lvalgokeyi = folder;
        row.lvakvtkeyi = type;
        row.lvabezc = ZTWString(name);
        ZTObjArr keys;
        EXPECT_EQ(SimpleLvaMgr(cursor.get(), nullptr).Insert(row, keys), 0) << m_log.All();
    }
};

TEST_F(LogosDatabaseTest, FindLogosByVariantName) {
    const int32_t first = Folder(3);
    const int32_t second = Folder(3);
    const int32_t other = Folder(4);
    // Both variants of the first folder begin with the same text, so a search that matches both
    // must still return the folder once. The folder of type 4 also matches by name and must be
    // left out by its type.
    Variant(first, 1, u"größe 50% rot");
    Variant(first, 2, u"größe 50% blau");
    Variant(second, 1, u"größe 500 rot");
    Variant(other, 1, u"größe 50% grün");
    SimpleLvaMgr mgr(cursor.get(), nullptr);
    struct Case {
        int32_t mode;
        const char16_t *text;
        int32_t found;
    };
    // With the percent sign taken literally, "0%" occurs in the first folder alone; as a wildcard
    // it would also match "500 rot" and give 2. The word größe meets GRÖSSE only when its ß is
    // raised to SS.
    const Case cases[] = {
        {TextSearchSpec::StartsWith, u"GRÖSSE 50%", 1},
        {TextSearchSpec::StartsWith, u"GRÖSSE 50", 2},
        {TextSearchSpec::Contains, u"0%", 1},
        {TextSearchSpec::EndsWith, u"ROT", 2},
        {TextSearchSpec::Equals, u"GRÖSSE 500 ROT", 1},
    };
    for (const Case &c : cases) {
        TextSearchSpec search;
        search.mode = c.mode;
        search.text = ZTWString(c.text);
        search.ignoreCase = 1;
        search.active = 1;
        ZTObjArr keys;
        // An empty cluster list leaves the search open to folders of any cluster.
        ASSERT_EQ(mgr.FindLogos(ktyKeyObj(3), ZTObjArr(), search, keys), 0) << m_log.All();
        EXPECT_EQ(keys.GetCount(), c.found) << c.mode;
    }
}

TEST_F(LogosDatabaseTest, VariantsUnderOneKeyAndFolderLinks) {
    const int32_t folder = Folder(3);
    const int32_t sub = Folder(3);
    SimpleLvaMgr variants(cursor.get(), nullptr);
    lvaData row;
    row.lvabezc = ZTWString(u"Logo");
    ZTObjArr types;
    for (int32_t t : {1, 2, 5})
        types.Add(kvtKeyObj(t));
    ZTObjArr keys;
    // The row names no folder yet, so the insert is refused.
    EXPECT_EQ(variants.InsertForTypes(row, types, keys), VESKNGERR_LGO_NOT_IN_DB);
    row.lvalgokeyi = folder;
    ASSERT_EQ(variants.InsertForTypes(row, types, keys), 0) << m_log.All();
    // One variant per type is stored, and the three share a single lvakeyi. They are told apart by
    // lvakvtkeyi, and the returned keys follow the order of the types, so index 2 holds type 5.
    ASSERT_EQ(keys.GetCount(), 3);
    const int32_t key = static_cast<lvaKeyObj *>(keys.GetAt(0))->lvakeyi;
    EXPECT_NE(key, 0);
    EXPECT_EQ(static_cast<lvaKeyObj *>(keys.GetAt(2))->lvakeyi, key);
    EXPECT_EQ(static_cast<lvaKeyObj *>(keys.GetAt(2))->lvakvtkeyi, 5);
    // The subfolder has no variants; deleting nothing is still a success.
    EXPECT_EQ(variants.DeleteByLogo(lgoKeyObj(sub)), 0);
    ASSERT_EQ(variants.DeleteByLogo(lgoKeyObj(folder)), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM lva"), 0);

    SimpleLlzMgr links(cursor.get(), nullptr);
    // No parent is set, so llzlgokeyi stays 0 and the link is a top-level one.
    llzData top;
    top.llzsubkeyi = folder;
    ASSERT_EQ(links.Insert(top), 0) << m_log.All();
    llzData below;
    below.llzlgokeyi = folder;
    below.llzsubkeyi = sub;
    ASSERT_EQ(links.Insert(below), 0);
    ZTObjArr rows;
    ASSERT_EQ(links.LoadByCatalogType(ktyKeyObj(3), rows), 0) << m_log.All();
    // Both links lead to a subfolder of type 3, whether or not they have a parent.
    EXPECT_EQ(rows.GetCount(), 2);
    // Removes the link without a parent; the one from folder to subfolder remains, as the two
    // counts below show.
    ASSERT_EQ(links.DeleteTopLevelByCatalogType(ktyKeyObj(3)), 0) << m_log.All();
    ASSERT_EQ(links.LoadByParent(lgoKeyObj(folder), rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM llz"), 1);
}

} // namespace logos_database_test
