// The field descriptors of the element browser's criteria on a copy of the demo database: the
// default labels, an element type with a gap in its fields and a menu field whose entries repeat
// and differ in case, and the position-to-field mapping the criteria rows look values up by.
#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/MenuInfoMgr.h"
#include "modules/browser/BrowserFieldInfo.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Both keys are repeated as literals in the SQL of SetUp, so a change here has to be made there as
// well.
constexpr int32_t kGapType = 13490080, kOtherType = 13490081;

using FieldApp = testsupport::TextApp;

std::vector<std::pair<int32_t, std::string>> Entries(const LBArray2 &list) {
    std::vector<std::pair<int32_t, std::string>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetKeyAt(i), testsupport::Narrow(*list.GetTextAt(i)));
    return out;
}

std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

class BrowserFieldInfoTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        // An ASSERT in the base SetUp leaves that function alone, not this one; without the check
        // the inserts and the login would run on a session that was not set up.
        if (HasFatalFailure())
            return;
        // Fields 2 and 5 in use, the fifth with a menu; the second has neither label nor name.
        Sql(R"(
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (13490080, 1, 'Gapped');
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (13490081, 1, 'Plain');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (13490080, 2, 'provf2c', 0, '', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (13490080, 2, 'provf5c', 3491, 'Colour', 2, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (13490081, 2, 'provf1c', 0, 'Height', 3, 0, 40, 0, '', '', '');
INSERT INTO mnu (mnukeys, mnuktykeyi, mnutyps, mnubezc) VALUES (3491, 1, 1, 'Bloom colours');
INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) VALUES (13490091, 0, 3491, 0, 1, 'red', 'red', 0, NULL);
INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) VALUES (13490092, 0, 3491, 0, 2, 'Blue', 'blue', 0, NULL);
INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) VALUES (13490093, 0, 3491, 0, 3, 'red', 'red', 0, NULL);
INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) VALUES (13490094, 0, 3491, 0, 4, 'Red', 'red', 0, NULL);
)");
        // The inserts above precede the login and both loads, so whatever these read already
        // contains the new types, fields and menu.
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        // What the catalogue context has loaded once the project type is chosen.
        ASSERT_EQ(ClientCatalogTypeMgr(factory).LoadCatalogType(ktyKeyObj(1), 0), 0) << log.All();
        ASSERT_EQ(MenuInfoMgr(factory).LoadMenus(kvtKeyObj(0)), 0) << log.All();
        app = std::make_unique<FieldApp>(factory);
    }
    void TearDown() override {
        // The app was built on the session's factory, so it goes before the base class takes the
        // session down.
        app.reset();
        DemoSession::TearDown();
    }

    std::unique_ptr<FieldApp> app;
};

TEST_F(BrowserFieldInfoTest, WithoutATypeEveryFieldHasItsDefaultLabel) {
    // Keys 0 and -1 both stand for no type here: the elements are loaded with one, the prices with
    // the other, and both get default labels.
    ElementFieldInfo elements(*app);
    PriceFieldInfo prices(*app);
    ASSERT_EQ(elements.LoadFields(0), 0);
    ASSERT_EQ(prices.LoadFields(-1), 0);
    LBArray2 labels;
    ZTKeyArr types;
    ASSERT_EQ(elements.GetFieldLabels(labels), 0);
    ASSERT_EQ(labels.GetCount(), 10);
    // Keys count from 0 and labels from 1: key 0 carries field 1, key 9 field 10.
    EXPECT_EQ(Entries(labels).front(), (std::pair<int32_t, std::string>{0, "Element field 1"}));
    EXPECT_EQ(Entries(labels).back(), (std::pair<int32_t, std::string>{9, "Element field 10"}));
    ASSERT_EQ(elements.GetFieldTypes(types), 0);
    EXPECT_EQ(Keys(types), std::vector<int32_t>(10, 1));
    ASSERT_EQ(prices.GetFieldLabels(labels), 0);
    // The list still held the ten element labels; 20 and not 30 shows that the call replaces its
    // content.
    ASSERT_EQ(labels.GetCount(), 20);
    EXPECT_EQ(Entries(labels).back(), (std::pair<int32_t, std::string>{19, "Price field  20"}));
    for (int32_t i = 0; i < 20; ++i)
        EXPECT_EQ(prices.HasFieldMenu(i), 0) << i;
}

TEST_F(BrowserFieldInfoTest, ATypesFieldsInUseAreListedByTheirIndexWithTheirMenusEntries) {
    ElementFieldInfo elements(*app);
    ASSERT_EQ(elements.LoadTypes(1), 0);
    LBArray2 types;
    ASSERT_EQ(elements.GetTypes(types), 0);
    // The two inserted types and the "<all>" entry make three; a lower bound leaves room for types
    // the demo database has itself.
    ASSERT_GE(types.GetCount(), 3);
    EXPECT_EQ(Entries(types).front(), (std::pair<int32_t, std::string>{0, "<all>"}));
    EXPECT_GE(types.FindKey(kGapType), 0);

    ASSERT_EQ(elements.LoadFields(kGapType), 0);
    LBArray2 labels;
    ASSERT_EQ(elements.GetFieldLabels(labels), 0);
    // provf2c becomes index 1 and provf5c index 4, so unused fields leave a gap instead of moving
    // the later ones up. The empty name of the second field gives way to the default label with
    // its number; the two spaces in it are part of the compared text.
    EXPECT_EQ(Entries(labels),
              (std::vector<std::pair<int32_t, std::string>>{{1, "Element field  2"}, {4, "Colour"}}));
    ZTKeyArr fieldTypes;
    ASSERT_EQ(elements.GetFieldTypes(fieldTypes), 0);
    EXPECT_EQ(Keys(fieldTypes), (std::vector<int32_t>{1, 2}));
    // The second popup entry is field 5: its menu, not the one of the field at index 1.
    EXPECT_EQ(elements.FieldIndexAt(1), 4);
    // Two fields are listed, so position 2 is already past the end and gives -1.
    EXPECT_EQ(elements.FieldIndexAt(2), -1);
    EXPECT_EQ(elements.HasFieldMenu(elements.FieldIndexAt(1)), 1);
    // The argument is a field index, not a popup position: index 1 is provf2c, whose menu key is
    // 0.
    EXPECT_EQ(elements.HasFieldMenu(1), 0);
    LBArray2 values;
    // Four menu rows, red, Blue, red and Red, become three values. Their keys are the new
    // positions 0 to 2, not the mni keys, and Blue leads although it was stored second.
    ASSERT_EQ(elements.GetFieldValues(values, 4), 0);
    const auto entries = Entries(values);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], (std::pair<int32_t, std::string>{0, "Blue"}));
    // "red" once; "Red" stays beside it.
    EXPECT_EQ(entries[1].first, 1);
    EXPECT_EQ(entries[2].first, 2);
    EXPECT_NE(entries[1].second, entries[2].second);

    // Another type replaces everything.
    ASSERT_EQ(elements.LoadFields(kOtherType), 0);
    ASSERT_EQ(elements.GetFieldLabels(labels), 0);
    EXPECT_EQ(Entries(labels), (std::vector<std::pair<int32_t, std::string>>{{0, "Height"}}));
    // Index 4 had a menu under the previous type, so a leftover would show here.
    EXPECT_EQ(elements.HasFieldMenu(4), 0);
    // A field without a menu is no error: the call returns 0 and empties the list, which still
    // held three values.
    ASSERT_EQ(elements.GetFieldValues(values, 4), 0);
    EXPECT_EQ(values.GetCount(), 0);

    // A project type without element types lists "<all>" alone.
    ASSERT_EQ(elements.LoadTypes(7200001), 0);
    ASSERT_EQ(elements.GetTypes(types), 0);
    EXPECT_EQ(Entries(types), (std::vector<std::pair<int32_t, std::string>>{{0, "<all>"}}));
}

} // namespace
