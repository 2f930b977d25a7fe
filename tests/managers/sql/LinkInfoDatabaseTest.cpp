// Where an element is placed, run for real on the stand-in Oracle client: a document with a
// folio in the pagination moves the page into the folio numbering, one without keeps it, and an
// element placed nowhere gives page 0.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/LinkInfoData.h"
#include "datamodel/dokData.h"
#include "datamodel/komData.h"
#include "datamodel/pagData.h"
#include "datamodel/proData.h"
#include "managers/sql/SimpleLnkMgr.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

namespace link_info_database_test {

// Stores elements with or without a placement and reads back their page number and folio flag
// through SimpleLnkMgr. Placed writes the rows and PageOf loads them again by element key, so
// Placed has to run first for each element. Both use variant 3, and the 7 in the pagination row is
// the same 7 that PageOf passes to the load.
class LinkInfoDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void Placed(int32_t element, int32_t component, int32_t document, int32_t start, int16_t folio) {
        proData pro;
        pro.prokeyi = element;
        pro.prokavkeyi = 3;
        pro.prosnei = 5;
        pro.probezc = ZTWString(u"Shirt");
        Put(pro);
        if (document == 0)
            return;
        dokData dok;
        dok.dokkeyi = document;
        dok.dokkavkeyi = 3;
        dok.doksnei = start;
        Put(dok);
        komData kom;
        kom.komkeyi = component;
        kom.komkavkeyi = 3;
        kom.komprokeyi = element;
        kom.komdokkeyi = document;
        kom.komplas = 1;
        Put(kom);
        // Without a pagination row the document stays stored and linked, which is the case of a
        // placed element whose page is not corrected.
        if (folio == 0)
            return;
        pagData pag;
        pag.pagdokkeyi = document;
        pag.pagkavkeyi = 0;
        pag.pagpavkeyi = 7;
        pag.pagpags = folio;
        Put(pag);
    }
    int32_t PageOf(int32_t element, int16_t &flag) {
        ZTObjArr infos;
        EXPECT_EQ(SimpleLnkMgr(cursor.get(), nullptr).LoadLinkInfoForElement(7, proKeyObj(element, 3), infos), 0)
            << m_log.All();
        EXPECT_EQ(infos.GetCount(), 1);
        // A function that returns a value cannot use ASSERT, so this check keeps GetAt(0) from
        // running on an empty array; -1 matches no expected page.
        if (infos.GetCount() != 1)
            return -1;
        const auto *info = static_cast<const LinkInfoData *>(infos.GetAt(0));
        flag = info->pagflag;
        return info->pagenum;
    }
};

TEST_F(LinkInfoDatabaseTest, PagesWithAndWithoutFolioAndNowhere) {
    Placed(5, 50, 500, 1, 101);
    Placed(6, 60, 600, 1, 0);
    Placed(8, 0, 0, 0, 0);
    int16_t flag = -1;
    // The element is on page 5 of a document that starts at 1 and has folio 101, so the page is
    // 101 + (5 - 1) = 105.
    EXPECT_EQ(PageOf(5, flag), 105);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(PageOf(6, flag), 5);
    EXPECT_EQ(flag, 0);
    // Element 8 also carries 5 in prosnei, but with no component row pointing to it the page is 0.
    EXPECT_EQ(PageOf(8, flag), 0);
    EXPECT_EQ(flag, 0);
}

} // namespace link_info_database_test
