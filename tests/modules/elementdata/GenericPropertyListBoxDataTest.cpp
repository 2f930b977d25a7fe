// The generic property list over the autumn cover with the test's own property types: two for
// the element type "Boxed fruit" (one with a value on the first element only) and one for the
// article type "Trays".
#include "modules/elementdata/GenericPropertyListBoxData.h"

#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace generic_property_list_test {

// Fills one property list in turn with two elements and a price, and checks captions, cell texts
// and row keys after each step. The fixture puts its own types, links and values into the demo
// database and then loads the catalog type and the document, so the list can reach them through
// the app's factory. A cell is addressed by its row key, which is the key of the property type,
// not by its position. The steps share one list and depend on their order, since filling with the
// same key again keeps what was read before unless it is forced.
constexpr int32_t kBase = 110;
constexpr int32_t kApples = 21319411, kQuinces = 21319412, kTray = 21319501;
constexpr int32_t kOrigin = 21319601, kGrade = 21319602, kCoating = 21319603;

using L = GenericPropertyListBoxData;

// A null text becomes an empty string here, because constructing a std::u16string from a null
// pointer is undefined.
std::u16string S(const ZTWString &text) {
    return text.GetText() ? std::u16string(text.GetText()) : std::u16string();
}

class GenericPropertyListBoxDataTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        // A fatal failure inside the base SetUp only returns from that function, so it has to be
        // asked for before the inserts run on a session that did not come up.
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // The poz rows tie property types to their owners: 230 links the element type to origin
        // and Grade, 220 links the article type to Coating. The pfl rows hold the values, 170 for
        // an element and 211 for a price. Only Apples has a value, and only for Grade. The stored
        // numbers put origin (1) before Grade (2), the reverse of the caption order the test
        // expects.
        Sql(R"(
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (21319401, 1, 'Boxed fruit');
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (21319402, 1, 0, 'Trays', 0, '', 1);
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (21319601, 1, 0, 0, 0, 'origin', 170, 1, 0, 0, 0, '', 0, '', 1);
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (21319602, 1, 0, 0, 0, 'Grade', 170, 1, 0, 0, 0, '', 0, '', 2);
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (21319603, 1, 0, 0, 0, 'Coating', 211, 1, 0, 0, 0, '', 0, '', 3);
INSERT INTO poz (pozobjkeyi, pozmtys, pozptykeyi, poznums) VALUES (21319401, 230, 21319601, 1);
INSERT INTO poz (pozobjkeyi, pozmtys, pozptykeyi, poznums) VALUES (21319401, 230, 21319602, 2);
INSERT INTO poz (pozobjkeyi, pozmtys, pozptykeyi, poznums) VALUES (21319402, 220, 21319603, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps) VALUES (21319411, 110, 11, 'Apples', 1, 1, 1, 21319401, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps) VALUES (21319412, 110, 11, 'Quinces', 1, 1, 1, 21319401, 0, 0);
INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES (21319411, 170, 110, 0, 21319602, 'first class');
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artdels) VALUES (21319501, 110, 1, 21319402, 1, 'Tray of apples', 0);
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c) VALUES (21319501, 110, 1, 0, '300', 'tray');
INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES (21319501, 211, 110, 1, 21319603, 'waxed');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc, aezdlad) VALUES (21319411, 110, 21319501, 0, 1, NULL, NULL, NULL, NULL);
)");
        // Both loads come after the inserts, so that the loaded model can contain the new rows.
        ASSERT_EQ(ClientCatalogTypeMgr(factory).LoadCatalogType(ktyKeyObj(1), 0), 0) << log.All();
        ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(610)), 0) << log.All();
        app = std::make_unique<testsupport::GlobalTextApp>(factory);
    }
    void TearDown() override {
        // The app was built on the session's factory, so it goes before the base class takes the
        // session down.
        app.reset();
        EditorSession::TearDown();
    }
    // Goes from position to row key to text, so the returned order is the list's row order and one
    // comparison checks both sorting and content.
    std::vector<std::u16string> Column(L &list, int32_t column) {
        std::vector<std::u16string> texts;
        for (int32_t i = 0; i < list.GetRowCount(); ++i)
            texts.push_back(S(list.GetCellText(column, list.GetRowKey(i))));
        return texts;
    }

    std::unique_ptr<testsupport::GlobalTextApp> app;
};

TEST_F(GenericPropertyListBoxDataTest, AnElementListsItsTypesPropertiesSortedWithItsValuesOrEmpty) {
    L list(app.get());
    ASSERT_EQ(list.DefineColumns(), 0);
    EXPECT_EQ(S(GetTextById(list.GetColumnTitleId(L::kNameColumn))), u"Name");
    EXPECT_EQ(S(GetTextById(list.GetColumnTitleId(L::kValueColumn))), u"Value");
    EXPECT_EQ(list.GetColumnWidth(L::kValueColumn), 40);
    // The palette set's entries for the two columns; no feature key, so a set keeps them shown.
    EXPECT_EQ(list.GetColumnPaletteId(L::kNameColumn), 21362);
    EXPECT_EQ(list.GetColumnPaletteId(L::kValueColumn), 21363);
    EXPECT_EQ(list.HasColumnPaletteKeys(L::kNameColumn), 0);
    EXPECT_EQ(list.HasColumnPaletteKeys(L::kValueColumn), 0);

    const proKeyObj apples(kApples, kBase);
    ASSERT_EQ(list.Fill(&apples, 0), 0) << log.All();
    EXPECT_EQ(Column(list, L::kNameColumn), (std::vector<std::u16string>{u"Grade", u"origin"}))
        << "sorted by caption ignoring case";
    // Grade is row 0 and has the stored value; origin has no pfl row, yet keeps its row with an
    // empty text.
    EXPECT_EQ(Column(list, L::kValueColumn), (std::vector<std::u16string>{u"first class", u""}));
    EXPECT_EQ(list.GetRowKey(0), kGrade);
    EXPECT_EQ(list.GetRowKey(1), kOrigin);
    EXPECT_TRUE(list.GetCellText(3, kGrade).IsEmpty()) << "a column outside the two";
    EXPECT_TRUE(list.GetCellText(L::kValueColumn, 12345).IsEmpty()) << "a row key not listed";

    // Another element of the same type: new values, the same property types.
    const LBArray2 *types = &list.PropertyTypes();
    const proKeyObj quinces(kQuinces, kBase);
    ASSERT_EQ(list.Fill(&quinces, 0), 0);
    // Compares addresses: the reference still names the same array object after the change of
    // element. Its content is checked through the captions that follow.
    EXPECT_EQ(&list.PropertyTypes(), types);
    EXPECT_EQ(Column(list, L::kNameColumn), (std::vector<std::u16string>{u"Grade", u"origin"}));
    EXPECT_EQ(Column(list, L::kValueColumn), (std::vector<std::u16string>{u"", u""}));

    // The same element again reads nothing unless forced.
    Element *cached = ClientElementMgr(factory).FindElement(quinces, 0);
    ASSERT_NE(cached, nullptr);
    pflData late;
    // Cleared first so that the fields not assigned below, such as pflosckeyi, do not hold
    // leftovers.
    late.Clear();
    late.pflobjkeyi = kQuinces;
    late.pfltyps = 170;
    late.pflvarkeyi = kBase;
    late.pflptykeyi = kOrigin;
    late.pflfldc = u"late harvest";
    // The value goes into the manager's element behind the list's back and not into the database,
    // so whether it shows up tells if the list has read the element again.
    ASSERT_EQ(cached->SetProperty(late), 0);
    ASSERT_EQ(list.Fill(&quinces, 0), 0);
    EXPECT_EQ(Column(list, L::kValueColumn), (std::vector<std::u16string>{u"", u""}));
    ASSERT_EQ(list.Fill(&quinces, 1), 0);
    EXPECT_EQ(Column(list, L::kValueColumn), (std::vector<std::u16string>{u"", u"late harvest"}));

    // A price: the article type's property types with the price's own values.
    const prsKeyObj tray(kTray, kBase, 1);
    ASSERT_EQ(list.Fill(&tray, 0), 0) << log.All();
    // The type comes from the article's artatykeyi, as the price row itself carries no type.
    EXPECT_EQ(list.TypeNumber(), 21319402);
    EXPECT_EQ(Column(list, L::kNameColumn), (std::vector<std::u16string>{u"Coating"}));
    EXPECT_EQ(Column(list, L::kValueColumn), (std::vector<std::u16string>{u"waxed"}));
    EXPECT_EQ(list.GetRowKey(0), kCoating);

    // No key empties everything; an element that does not exist leaves the list empty.
    ASSERT_EQ(list.Fill(nullptr, 0), 0);
    EXPECT_EQ(list.GetRowCount(), 0);
    EXPECT_EQ(list.PropertyTypes().GetCount(), 0);
    const proKeyObj missing(21319499, kBase);
    // A key without an element is not an error: the call returns 0, and the list has no rows and
    // type number 0.
    ASSERT_EQ(list.Fill(&missing, 0), 0);
    EXPECT_EQ(list.GetRowCount(), 0);
    EXPECT_EQ(list.TypeNumber(), 0);
}

} // namespace generic_property_list_test
