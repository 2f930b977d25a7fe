// The placeholder-template and layout-format classes run for real on the stand-in Oracle client:
// rows per variant type, appending loads, a delete that keeps the object cache true, and the
// formats of a template with or without its component templates.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/plfData.h"
#include "datamodel/pvgData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/SimplePlfMgr.h"
#include "managers/sql/SimplePvgMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace field_formats_database_test {

class FieldFormatsDatabaseTest : public sqlclasses_db::SqlClassesDatabase {};

TEST_F(FieldFormatsDatabaseTest, PlaceholderTemplatesPerVariantType) {
    ZTObjHashTable cache;
    SimplePvgMgr mgr(cursor.get(), &cache);
    pvgData row;
    row.pvgvgbkeyi = 3;
    row.pvgfldc = ZTWString(u"price");
    row.pvgprec = ZTWString(u"EUR ");
    ZTObjArr types;
    for (int32_t t : {1, 2, 4})
        types.Add(kvtKeyObj(t));
    ZTObjArr keys;
    ASSERT_EQ(mgr.InsertForVariantTypes(row, types, keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 3);
    EXPECT_EQ(static_cast<pvgKeyObj *>(keys.GetAt(2))->pvgkvtkeyi, 4);
    EXPECT_EQ(Count("SELECT count(*) FROM pvg WHERE pvgvgbkeyi = 3 AND pvgfldc = 'price'"), 3);

    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByTemplate(vgbKeyObj(3), rows), 0);
    ASSERT_EQ(mgr.LoadByTemplate(vgbKeyObj(3), rows), 0);
    EXPECT_EQ(rows.GetCount(), 6);

    // The rows are cached; after the delete they are gone from the cache as well.
    pvgData loaded;
    ASSERT_EQ(mgr.LoadByKey(pvgKeyObj(3, 1, ZTWString(u"price")), loaded), 0);
    ASSERT_EQ(mgr.DeleteByTemplate(vgbKeyObj(3)), 0) << m_log.All();
    EXPECT_EQ(mgr.LoadByKey(pvgKeyObj(3, 1, ZTWString(u"price")), loaded), VESKNGERR_PVG_NOT_IN_DB);
}

TEST_F(FieldFormatsDatabaseTest, FormatsOfATemplateAndItsComponentTemplates) {
    kypData kyp;
    kyp.kypkeyi = 4;
    kyp.kypkvtkeyi = 1;
    kyp.kypvgbkeyi = 3;
    Put(kyp);
    SimplePlfMgr mgr(cursor.get(), nullptr);
    for (const auto &[type, master] : {std::pair<int16_t, int32_t>{1, 3}, {3, 4}, {3, 9}}) {
        plfData format;
        format.plfmtys = type;
        format.plfmaskeyi = master;
        format.plfftykeyi = 1;
        ASSERT_EQ(mgr.Insert(format), 0) << m_log.All();
    }
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByTemplate(vgbKeyObj(3), rows, 1), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(static_cast<plfData *>(rows.GetAt(0))->plfmtys, 3);
    EXPECT_EQ(static_cast<plfData *>(rows.GetAt(1))->plfmtys, 1);
    rows.Reset(0);
    ASSERT_EQ(mgr.LoadByTemplate(vgbKeyObj(3), rows, 0), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<plfData *>(rows.GetAt(0))->plfmtys, 1);
}

} // namespace field_formats_database_test
