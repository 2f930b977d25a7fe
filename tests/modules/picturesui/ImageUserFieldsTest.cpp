// The Additional tab's user fields and clusters without the window: how each kind of field shows
// in each mode, a list field's popup with its placeholder entries, what OK stores (a refused
// typed value is an error, not a silently kept old value), the multiple choice and the clusters.
#include "modules/picturesui/dialogs/ImageUserFields.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "db/UserFld2.h"
#include "modules/picturesui/dialogs/ImageDataRules.h"
#include "tests/base/core/value/ZTDatumTestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace image_user_fields_test {

using namespace vesk::modPict;

// Goes through UTF-8, so a case table can hold plain char literals; U is the way back for
// comparing results.
ZTWString W(const char *text) {
    return ZTWStringFromUTF8(ZTString(text));
}
// Returns a std::string of its own, so EXPECT_EQ against a const char * from a case table compares
// the characters, not the addresses.
std::string U(const ZTWString &text) {
    return ZTWStringToUTF8(text).GetText();
}

// In the cases below type 0 is an unused field, menuKey 0 a typed field and menuKey 3 a list
// field. The length only plays a part for typed fields, hence its default.
UserFld2 Field(int16_t type, int16_t menuKey, int32_t flags, int16_t length = 0) {
    UserFld2 field;
    field.type = type;
    field.menuKey = menuKey;
    field.flags = flags;
    field.length = length;
    return field;
}

// Given by position: the empty entry, the custom value, the multiple values. The expected popup
// strings below repeat these texts literally.
const UserFieldTexts kTexts{W("<empty>"), W("<Custom value>..."), W("<Multiple values>...")};

// The list of a colour field, given out of key order.
std::vector<UserFieldEntry> Colours() {
    // Each entry is key, shown text, stored text; the last two differ in case, so mixing them up
    // fails a test. In this order blue, red and green have the indices 0, 1 and 2; sorted by key
    // behind the empty entry, red, green and blue stand at 1, 2 and 3.
    return {{7, W("Blue"), W("blue")}, {2, W("Red"), W("red")}, {4, W("Green"), W("green")}};
}

// Puts keys, shown texts and their order into one string, such as "-1:<empty>|2:Red", so a single
// comparison covers them all. The stored texts are not part of it.
std::string Displays(const UserFieldPopup &popup) {
    std::string out;
    for (const UserFieldEntry &entry : popup.entries)
        out += (out.empty() ? "" : "|") + std::to_string(entry.key) + ":" + U(entry.display);
    return out;
}

// Among these cases the button needs free text, an editable field, a mode other than viewing and
// enough length: 80 gets it, 20 does not, nor does a number of length 40. A list field gets the
// narrowed popup with an edit beside it only in edit mode and with the custom or multiple flag,
// even when it is read-only; the same custom field copied or viewed shows the popup alone.
TEST(ImageUserFieldsTest, EachKindOfFieldShowsItsControlsByMode) {
    constexpr int32_t E = kUserFieldEditable, C = kUserFieldCustomValue, M = kUserFieldMultipleValues;
    struct Case {
        const char *what;
        UserFld2 field;
        int32_t mode;
        // Compared as a whole. Members that a case leaves out at the end keep their defaults, so
        // {} expects an untouched look for the unused field.
        UserFieldLook look;
    };
    // label, popup, popupEnabled, edit, editEnabled, editEditable, button, maxLength, narrowed
    const Case cases[] = {
        {"unused", Field(0, 3, E), kModeEdit, {}},
        {"free text, long", Field(1, 0, E, 80), kModeEdit, {true, false, false, true, true, true, true, 80, false}},
        {"free text, short", Field(1, 0, E, 20), kModeEdit, {true, false, false, true, true, true, false, 20, false}},
        {"free text, long, viewed", Field(1, 0, E, 80), kModeView, {true, false, false, true, true, false, false, 80}},
        {"free text, read-only", Field(1, 0, 0, 80), kModeEdit, {true, false, false, true, true, false, false, 80}},
        {"number, long", Field(2, 0, E, 40), kModeImport, {true, false, false, true, true, true, false, 40, false}},
        {"list", Field(1, 3, E), kModeEdit, {true, true, true, false, false, false, false, 0, false}},
        {"list, viewed", Field(1, 3, E), kModeView, {true, true, false, false, false, false, false, 0, false}},
        {"list, read-only", Field(1, 3, 0), kModeCopy, {true, true, false}},
        {"custom list, edited", Field(1, 3, E | C), kModeEdit, {true, true, true, true, false, false, false, 0, true}},
        {"multiple list, read-only", Field(1, 3, M), kModeEdit, {true, true, false, true, false, false, false, 0, true}},
        {"custom list, copied", Field(1, 3, E | C), kModeCopy, {true, true, true, false, false, false, false, 0, false}},
        {"custom list, viewed", Field(1, 3, E | C), kModeView, {true, true, false, false, false, false, false, 0, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LookOfUserField(c.field, c.mode), c.look);
    }

    // Both controls start on the same span and are changed in place. The popup keeps its left edge
    // and covers 100 to 167; the edit follows after a gap of 21, from 188 to 255, which is the old
    // right edge (67 + 21 + 67 = 155).
    UserFieldSpan popup{100, 155}, edit{100, 155};
    NarrowUserField(popup, edit);
    EXPECT_EQ(popup, (UserFieldSpan{100, 67}));
    EXPECT_EQ(edit, (UserFieldSpan{188, 67}));
}

TEST(ImageUserFieldsTest, AListFieldsPopupOffersItsEntriesAndChoosesTheStoredValue) {
    constexpr int32_t E = kUserFieldEditable, C = kUserFieldCustomValue, M = kUserFieldMultipleValues;
    struct Case {
        const char *what;
        std::vector<UserFieldEntry> list;
        // -1 means no default, and is also the key of the empty entry. The default counts only
        // while no value is stored: key 7 selects position 3 for "", but "teal" with default 2
        // selects the empty entry, not Red.
        int32_t defaultKey;
        UserFld2 field;
        int32_t mode;
        const char *value;
        // The special entry's key is one above the highest key, counted from 0: 7 gives 8, while
        // an empty list or a lone -5 gives 1. With both flags only the custom entry is added, and
        // viewing adds none.
        const char *entries;
        // A position in the popup, not a key: green has key 4 but stands at 2. A stored text that
        // matches no single entry, such as "teal" or "red, blue", selects the special entry if
        // there is one, otherwise the empty entry at 0.
        int32_t selected;
    };
    const Case cases[] = {
        {"the stored value", Colours(), -1, Field(1, 3, E), kModeEdit, "green", "-1:<empty>|2:Red|4:Green|7:Blue", 2},
        {"no value: the default", Colours(), 7, Field(1, 3, E), kModeEdit, "", "-1:<empty>|2:Red|4:Green|7:Blue", 3},
        {"no value, no default", Colours(), -1, Field(1, 3, E), kModeEdit, "", "-1:<empty>|2:Red|4:Green|7:Blue", 0},
        {"a value not in the list", Colours(), 2, Field(1, 3, E), kModeEdit, "teal", "-1:<empty>|2:Red|4:Green|7:Blue",
         0},
        {"custom value", Colours(), -1, Field(1, 3, E | C), kModeEdit, "teal",
         "-1:<empty>|2:Red|4:Green|7:Blue|8:<Custom value>...", 4},
        {"custom field, listed value", Colours(), -1, Field(1, 3, E | C), kModeEdit, "red",
         "-1:<empty>|2:Red|4:Green|7:Blue|8:<Custom value>...", 1},
        {"multiple values", Colours(), -1, Field(1, 3, M), kModeEdit, "red, blue",
         "-1:<empty>|2:Red|4:Green|7:Blue|8:<Multiple values>...", 4},
        {"both flags: custom", Colours(), -1, Field(1, 3, C | M), kModeEdit, "",
         "-1:<empty>|2:Red|4:Green|7:Blue|8:<Custom value>...", 0},
        {"custom value, viewed", Colours(), -1, Field(1, 3, E | C), kModeView, "teal",
         "-1:<empty>|2:Red|4:Green|7:Blue", 0},
        {"an empty list's special entry", {}, -1, Field(1, 3, C), kModeEdit, "x", "-1:<empty>|1:<Custom value>...", 1},
        {"keys not above 0", {{-5, W("Odd"), W("odd")}}, -1, Field(1, 3, C), kModeEdit, "",
         "-1:<empty>|-5:Odd|1:<Custom value>...", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const UserFieldPopup popup = MakeUserFieldPopup(c.list, c.defaultKey, c.field, c.mode, W(c.value), kTexts);
        EXPECT_EQ(Displays(popup), c.entries);
        EXPECT_EQ(popup.selected, c.selected);
    }
}

TEST(ImageUserFieldsTest, OkStoresTheChosenOrTypedValueAndRefusesOneThatFailsItsType) {
    // Lives until the test ends, since the typed dates and decimal commas are read while it is in
    // force.
    datumtest::DatumEnv env("none", "Europe/Berlin");
    constexpr int32_t E = kUserFieldEditable, C = kUserFieldCustomValue;
    const UserFld2 custom = Field(1, 3, E | C), list = Field(1, 3, E);
    // "teal" is not listed, so the special entry is selected and OK takes the edit's text. In the
    // next popup "red" is a listed entry, so the edit's "ignored" must not be stored.
    UserFieldPopup customPopup = MakeUserFieldPopup(Colours(), -1, custom, kModeEdit, W("teal"), kTexts);
    UserFieldPopup listPopup = MakeUserFieldPopup(Colours(), -1, list, kModeEdit, W("red"), kTexts);
    // A copy, so listPopup keeps Red selected. Nothing selected (-1) and the empty entry (0) are
    // different states, yet both store an empty value.
    UserFieldPopup nothingChosen = listPopup;
    nothingChosen.selected = -1;
    UserFieldPopup emptyChosen = listPopup;
    emptyChosen.selected = 0;
    struct Case {
        const char *what;
        UserFld2 field;
        // Null has two meanings, told apart by the field's menuKey: a typed field has no popup and
        // stores its edit, whereas a list field whose list could not be read keeps its old value
        // and still returns 0.
        const UserFieldPopup *popup;
        const char *edit;
        int32_t rc;
        // Accepted input is stored in a uniform form: "2,5" as "2.5" and "1.3.2024" as
        // "01.03.2024". Type 6 takes "9,99" but refuses the three decimals of "1,234".
        const char *stored;
    };
    const Case cases[] = {
        {"unused", Field(0, 0, E), nullptr, "typed", 0, ""},
        {"custom value kept", custom, &customPopup, "teal", 0, "teal"},
        {"listed entry", list, &listPopup, "ignored", 0, "red"},
        {"<empty> chosen", list, &emptyChosen, "", 0, ""},
        {"nothing chosen", list, &nothingChosen, "", 0, ""},
        {"unreadable list", list, nullptr, "", 0, "before"},
        {"free text", Field(1, 0, E), nullptr, "any text", 0, "any text"},
        {"emptied", Field(2, 0, E), nullptr, "", 0, ""},
        {"number", Field(3, 0, E), nullptr, "2,5", 0, "2.5"},
        {"decimal", Field(6, 0, E), nullptr, "9,99", 0, "9.99"},
        {"date", Field(4, 0, E), nullptr, "1.3.2024", 0, "01.03.2024"},
        {"letters in a number", Field(2, 0, E), nullptr, "twelve", ZTErr::NUM_TYPMIS, "before"},
        {"three decimals", Field(6, 0, E), nullptr, "1,234", ZTErr::NUM_TYPMIS, "before"},
        {"no such date", Field(5, 0, E), nullptr, "31.02.2024", ZTErr::DAT_INVAL, "before"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each case and unlike any typed text, so a value left alone can be told from
        // one stored as empty.
        ZTWString value = W("before");
        EXPECT_EQ(StoreUserFieldValue(c.field, c.popup, W(c.edit), value), c.rc);
        EXPECT_EQ(U(value), c.stored);
    }
}

TEST(ImageUserFieldsTest, TheMultipleChoiceStartsFromTheStoredValuesAndJoinsTheChosenOnes) {
    const std::vector<UserFieldEntry> list = Colours();
    // The results are indices into the list as passed, not keys, and follow the order of the
    // stored text: red is 1, blue is 0.
    EXPECT_EQ(PreselectMultipleValues(list, W("red, blue")), (std::vector<int32_t>{1, 0}));
    // Blanks around a value are ignored, the unknown "teal" is dropped and the repeated green
    // counts once.
    EXPECT_EQ(PreselectMultipleValues(list, W("green,teal,  green")), (std::vector<int32_t>{2}));
    EXPECT_TRUE(PreselectMultipleValues(list, W("")).empty());
    // Joins the stored texts in the order of the indices, without sorting: 2, 0, 1 gives green,
    // blue, red. The comma form is the one PreselectMultipleValues takes apart again.
    EXPECT_EQ(U(JoinChosenValues(list, {2, 0, 1})), "green, blue, red");
    EXPECT_EQ(U(JoinChosenValues(list, {})), "");
}

TEST(ImageUserFieldsTest, ClustersFollowTheUsersOwnClusters) {
    using Keys = std::vector<int32_t>;
    // The last argument is the number of clusters there are. A user without any own cluster counts
    // as having all of them, just like one who has all 4.
    EXPECT_TRUE(UserHasAllClusters({}, 4));
    EXPECT_TRUE(UserHasAllClusters({1, 2, 3, 4}, 4));
    EXPECT_FALSE(UserHasAllClusters({1, 2}, 4));

    // A new asset: the user's one cluster, or all own ones for a limited user, added to the defaults.
    EXPECT_EQ(NewAssetClusters({5}, {3}, 4), (Keys{5, 3}));
    // A cluster that is already among the defaults is not added twice.
    EXPECT_EQ(NewAssetClusters({3}, {3}, 4), (Keys{3}));
    EXPECT_EQ(NewAssetClusters({5}, {1, 2}, 4), (Keys{5, 1, 2}));
    // A user with every cluster, by an empty or a full list, adds nothing to the defaults.
    EXPECT_EQ(NewAssetClusters({5}, {}, 4), (Keys{5}));
    EXPECT_EQ(NewAssetClusters({5}, {1, 2, 3, 4}, 4), (Keys{5}));

    // Choosing none keeps a limited user's first cluster; a user with every cluster may choose none.
    EXPECT_EQ(ChosenClusters({}, {2, 1}, 4), (Keys{2}));
    EXPECT_EQ(ChosenClusters({}, {}, 4), (Keys{}));
    // An explicit choice is returned as it is, even though 4 is not among the user's own clusters
    // here.
    EXPECT_EQ(ChosenClusters({4}, {2, 1}, 4), (Keys{4}));

    // A first argument of 0 rules the button out, and so does viewing, even with a last argument
    // of 1. For the same single cluster 3, importing offers the button without the last argument,
    // editing only with it.
    EXPECT_FALSE(ClustersButtonOffered(0, kModeImport, {}, 1));
    EXPECT_TRUE(ClustersButtonOffered(1, kModeImport, {3}, 0));
    EXPECT_FALSE(ClustersButtonOffered(1, kModeEdit, {3}, 0));
    EXPECT_TRUE(ClustersButtonOffered(1, kModeEdit, {3}, 1));
    EXPECT_TRUE(ClustersButtonOffered(1, kModeArchiveCopy, {1, 2}, 0));
    EXPECT_FALSE(ClustersButtonOffered(1, kModeView, {1, 2}, 1));

    // Order does not matter; an added key or an emptied list is a change.
    EXPECT_FALSE(AssignmentChanged({1, 2, 3}, {3, 1, 2}));
    EXPECT_TRUE(AssignmentChanged({1, 2}, {1, 2, 3}));
    EXPECT_TRUE(AssignmentChanged({1, 2}, {}));
    EXPECT_FALSE(AssignmentChanged({}, {}));
}

} // namespace image_user_fields_test
