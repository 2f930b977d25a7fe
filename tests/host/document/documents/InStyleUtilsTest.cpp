#include "host/document/documents/common/InStyleUtils.h"

#include <initializer_list>
#include <vector>

#include "base/core/misc/ZTRealRect.h"
#include "host/core/IxPluginImpl.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace in_style_utils_test {

struct MapCase {
    int32_t language;
    const char16_t *name;
    int32_t toInterfaceLanguage;
    const char16_t *result;
    int32_t matched;
};

TEST(InStyleUtilsTest, BuiltInObjectStyleNamesMapBetweenEnglishAndTheInterfaceLanguage) {
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    const MapCase cases[] = {
        {2, u"[none]", 1, u"[Ohne]", 1}, // any case of the English name
        {3, u"[none]", 1, u"[none]", 0}, // English has no rows
        {4, u"[Sans]", 0, u"[None]", 1}, // back to English
        {2, u"[Sans]", 0, u"[Sans]", 0}, // another language's name
        {2, u"[Basic Text Frame]", 1, u"[Einfacher Textrahmen]", 1},
        {2, u"[EINFACHER GRAFIKRAHMEN]", 0, u"[Basic Graphics Frame]", 1},
        {8, u"[None]", 1, u"[Ei mit\u00E4\u00E4n]", 1},
        {10, u"[Basic Graphics Frame]", 1, u"[Grundl\u00E6ggende...grafik ramme]", 1}, // three full stops
        {11, u"[Basistekstkader]", 0, u"[Basic Text Frame]", 1},
        {9, u"[Basic Text Frame]", 1, u"[Enkel textram]", 1},
        {4, u"[Bloc de texte standard]", 1, u"[Bloc de texte standard]", 0}, // already local
        {2, u"Frames", 1, u"Frames", 0},
        {5, u"[None]", 1, u"[None]", 0},
    };
    for (const MapCase &c : cases) {
        ASSERT_EQ(plugin.GetImpl()->SetLanguage(c.language, c.language), 0);
        ZTWString result(u"stale");
        SCOPED_TRACE(testing::Message() << "language " << c.language << " case " << (&c - cases));
        EXPECT_EQ(InStyleUtils::MapBuiltInObjectStyleName(ZTWString(c.name), c.toInterfaceLanguage, result), c.matched);
        EXPECT_EQ(result.Compare(c.result), 0);
    }
}

// A document with the host's built-in styles, a group "G" holding "S" and "G2" (holding "T"), and a
// top-level style whose own name holds a backslash.
struct StyleDocument {
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    IDataBase *db = host.OpenDocument("Styles");
    UID root = hostsim::ObjectStyles::RootGroup(db);
    UID none = hostsim::ObjectStyles::NoneStyle(db);
    UID group = hostsim::ObjectStyles::AddGroup(db, root, u"G");
    UID inGroup = hostsim::ObjectStyles::AddStyle(db, group, u"S");
    UID inner = hostsim::ObjectStyles::AddGroup(db, group, u"G2");
    UID deep = hostsim::ObjectStyles::AddStyle(db, inner, u"T");
    UID slashed = hostsim::ObjectStyles::AddStyle(db, root, u"A\\B");
    UID Find(const char16_t *name) const { return InStyleUtils::FindObjectStyle(UIDRef(db, db->GetRootUID()), name); }
    ZTWString Name(UID uid) const {
        ZTWString name(u"stale");
        InStyleUtils::GetObjectStyleName(name, UIDRef(db, uid));
        return name;
    }
};

TEST(InStyleUtilsTest, ObjectStylesAreFoundByTheirEscapedPath) {
    StyleDocument doc;
    ASSERT_NE(doc.deep, kInvalidUID);
    ASSERT_EQ(doc.plugin.GetImpl()->SetLanguage(3, 3), 0);
    struct Case {
        const char16_t *name;
        UID expected;
    };
    const Case cases[] = {
        {u"[None]", doc.none},     {u"[nONE]", doc.none}, // the none style ignores case
        {u"G\\S", doc.inGroup},                           // one backslash: a group part
        {u"G\\G2\\T", doc.deep},                          // nested groups
        {u"A\\\\B", doc.slashed},                         // two backslashes: one in the name
        {u"A\\B", kInvalidUID},                           // group "A" does not exist
        {u"S", kInvalidUID},                              // a grouped style is not found by its own name
        {u"g\\s", kInvalidUID},                           // paths match unit for unit
        {u"Missing", kInvalidUID}, {u"[Missing]", kInvalidUID}, {u"", kInvalidUID},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        EXPECT_EQ(doc.Find(c.name), c.expected);
    }
    // Any object of the document names it; an object without a document finds nothing.
    EXPECT_EQ(InStyleUtils::FindObjectStyle(UIDRef(doc.db, doc.inGroup), u"G\\S"), doc.inGroup);
    EXPECT_EQ(InStyleUtils::FindObjectStyle(UIDRef(), u"[None]"), kInvalidUID);
}

TEST(InStyleUtilsTest, BuiltInStylesAreFoundByTheirInterfaceLanguageName) {
    StyleDocument doc;
    const UID basicText = doc.Find(u"[Basic Text Frame]");
    ASSERT_NE(basicText, kInvalidUID);
    // The document's built-in style carries its German name.
    ASSERT_TRUE(hostsim::ObjectStyles::Rename(doc.db, basicText, u"[Einfacher Textrahmen]"));
    ASSERT_EQ(doc.plugin.GetImpl()->SetLanguage(2, 2), 0);
    EXPECT_EQ(doc.Find(u"[Basic Text Frame]"), basicText);
    EXPECT_EQ(doc.Find(u"[basic text frame]"), basicText); // the map ignores case
    EXPECT_EQ(doc.Find(u"[Einfacher Textrahmen]"), basicText);
    // In French the English name maps elsewhere; without a row, nothing maps at all.
    ASSERT_EQ(doc.plugin.GetImpl()->SetLanguage(4, 4), 0);
    EXPECT_EQ(doc.Find(u"[Basic Text Frame]"), kInvalidUID);
    ASSERT_EQ(doc.plugin.GetImpl()->SetLanguage(3, 3), 0);
    EXPECT_EQ(doc.Find(u"[Basic Text Frame]"), kInvalidUID);
    // An exact host name wins over a mapped one, wherever it stands in the list.
    ASSERT_EQ(doc.plugin.GetImpl()->SetLanguage(2, 2), 0);
    const UID english = hostsim::ObjectStyles::AddStyle(doc.db, doc.group, u"[Basic Text Frame]");
    EXPECT_EQ(doc.Find(u"[Basic Text Frame]"), basicText); // the top-level one is not this path
    EXPECT_EQ(doc.Find(u"G\\[Basic Text Frame]"), english);
}

TEST(InStyleUtilsTest, ObjectStyleNamesAreHostPaths) {
    StyleDocument doc;
    for (int32_t language : {2, 3, 4, 8, 9, 10, 11}) {
        ASSERT_EQ(doc.plugin.GetImpl()->SetLanguage(language, language), 0);
        EXPECT_EQ(doc.Name(doc.none).Compare(u"[None]"), 0) << "language " << language;
    }
    EXPECT_EQ(doc.Name(doc.inGroup).Compare(u"G\uE00BS"), 0);
    EXPECT_EQ(doc.Name(doc.deep).Compare(u"G\uE00BG2\uE00BT"), 0);
    EXPECT_EQ(doc.Name(doc.slashed).Compare(u"A\\B"), 0);
    EXPECT_TRUE(doc.Name(kInvalidUID).IsEmpty());
    // An object that bears no name, and a database that is no document, give the empty name.
    EXPECT_TRUE(doc.Name(doc.db->GetRootUID()).IsEmpty());
    ZTWString name(u"stale");
    InStyleUtils::GetObjectStyleName(name, UIDRef(nullptr, doc.inGroup));
    EXPECT_TRUE(name.IsEmpty());
}

// The enabled categories of a style as the host lists them.
std::vector<ClassID> Enabled(IDataBase *db, UID style) {
    InterfacePtr<IStyleCategorySet> categories(
        static_cast<IStyleCategorySet *>(db->Instantiate(style, IStyleCategorySet::kDefaultIID)));
    return categories ? categories->GetEnabledCategories() : std::vector<ClassID>{0xBAD};
}

void Enable(IDataBase *db, UID style, std::initializer_list<ClassID> ids) {
    InterfacePtr<IStyleCategorySet> categories(
        static_cast<IStyleCategorySet *>(db->Instantiate(style, IStyleCategorySet::kDefaultIID)));
    ASSERT_TRUE(categories);
    for (ClassID id : ids)
        categories->EnableCategory(id);
}

TEST(InStyleUtilsTest, WritingCategoriesDisablesWhatTheValueLacksAndEnablesWhatTheHostLacks) {
    StyleDocument doc;
    struct Case {
        std::initializer_list<ClassID> host;
        std::initializer_list<int32_t> value;
        std::vector<ClassID> after;
    };
    const Case cases[] = {
        {{0x37C8, 0x1B93E}, {0x1B93E, 0x1B940}, {0x1B93E, 0x1B940}},       // one kept, one gone, one new
        {{0x1B940, 0xCA2F, 0x37C8}, {0x37C8, 0x1B940}, {0x1B940, 0x37C8}}, // kept ones keep their place
        {{0xCA2F}, {}, {}},
        {{}, {0x37C9, 0x1B93F}, {0x37C9, 0x1B93F}}, // enabled in the value's order
        {{0x37C9, 0x1B93F}, {0x1B93F, 0x37C9}, {0x37C9, 0x1B93F}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        const UID style = hostsim::ObjectStyles::AddStyle(doc.db, doc.root, u"Cat");
        Enable(doc.db, style, c.host);
        InObjectStyle value;
        for (int32_t id : c.value)
            ASSERT_EQ(value.AddCategory(id), 0);
        InterfacePtr<IPMUnknown> object(doc.db->Instantiate(style, IObjectStyleDescription::kDefaultIID));
        ASSERT_TRUE(object);
        InStyleUtils::WriteObjectStyleCategories(object.get(), value);
        EXPECT_EQ(Enabled(doc.db, style), c.after);
    }
}

TEST(InStyleUtilsTest, CategoriesReadBackInTheHostsOrderAfterWhatTheValueHeld) {
    StyleDocument doc;
    Enable(doc.db, doc.inGroup, {0x1B940, 0x37C8, 0x1B93E});
    InterfacePtr<IPMUnknown> object(doc.db->Instantiate(doc.inGroup, IObjectStyleDescription::kDefaultIID));
    ASSERT_TRUE(object);
    InObjectStyle value;
    ASSERT_EQ(value.AddCategory(0xCA2F), 0);
    ASSERT_EQ(InStyleUtils::ReadObjectStyleCategories(object.get(), value), 0);
    ASSERT_EQ(value.GetCategoryCount(), 4);
    const int32_t expected[] = {0xCA2F, 0x1B940, 0x37C8, 0x1B93E};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(value.GetCategoryAt(i), expected[i]) << i;

    // Written into another style and read again, the set survives.
    const UID copy = hostsim::ObjectStyles::AddStyle(doc.db, doc.root, u"Copy");
    Enable(doc.db, copy, {0x37C9});
    InterfacePtr<IPMUnknown> target(doc.db->Instantiate(copy, IObjectStyleDescription::kDefaultIID));
    ASSERT_TRUE(target);
    InStyleUtils::WriteObjectStyleCategories(target.get(), value);
    InObjectStyle again;
    ASSERT_EQ(InStyleUtils::ReadObjectStyleCategories(target.get(), again), 0);
    ASSERT_EQ(again.GetCategoryCount(), 4);
    for (int32_t id : expected)
        EXPECT_TRUE(again.HasCategory(id)) << id;
}

TEST(InStyleUtilsTest, CategoriesOfAnObjectWithoutCategoryListAreAnErrorNotAnEmptySet) {
    StyleDocument doc;
    // A style group bears no categories of its own.
    InterfacePtr<IPMUnknown> group(doc.db->Instantiate(doc.group, IStyleGroupName::kDefaultIID));
    ASSERT_TRUE(group);
    InObjectStyle value;
    ASSERT_EQ(value.AddCategory(0x37C8), 0);
    EXPECT_EQ(InStyleUtils::ReadObjectStyleCategories(group.get(), value), 0x90002);
    EXPECT_EQ(InStyleUtils::ReadObjectStyleCategories(nullptr, value), 0x90002);
    EXPECT_EQ(value.GetCategoryCount(), 1);
    InStyleUtils::WriteObjectStyleCategories(group.get(), value); // nothing to write into, no harm
    InStyleUtils::WriteObjectStyleCategories(nullptr, value);
    InterfacePtr<IStyleCategorySet> none(
        static_cast<IStyleCategorySet *>(doc.db->Instantiate(doc.group, IStyleCategorySet::kDefaultIID)));
    EXPECT_FALSE(none);
}

InObjectStylesStoryOptions StoryOptionsOf(IDataBase *db, UID style) {
    InObjectStylesStoryOptions got;
    InterfacePtr<IStyleStoryOptions> options(
        static_cast<IStyleStoryOptions *>(db->Instantiate(style, IStyleStoryOptions::kDefaultIID)));
    if (!options) {
        got.storyOption1 = -1;
        return got;
    }
    got.storyOption1 = options->GetStoryMarginAlign();
    options->GetStoryDirection(got.storyOption2);
    options->GetStoryMarginSize(got.storyOption3);
    got.storyOption4 = options->GetStoryMarginIgnore();
    return got;
}

TEST(InStyleUtilsTest, StoryOptionsTravelOnlyWhenTheirCategoryIsEnabled) {
    StyleDocument doc;
    InObjectStyle value;
    value.storyOptions.storyOption1 = 2;
    value.storyOptions.storyOption2 = 0x12345678;
    value.storyOptions.storyOption3 = 12.75;
    value.storyOptions.storyOption4 = -3;
    InterfacePtr<IPMUnknown> object(doc.db->Instantiate(doc.inGroup, IObjectStyleDescription::kDefaultIID));
    ASSERT_TRUE(object);

    // Filled options without their category leave the style's as they were.
    InStyleUtils::WriteObjectStyleStoryOptions(object.get(), value);
    EXPECT_EQ(StoryOptionsOf(doc.db, doc.inGroup), InObjectStylesStoryOptions());

    ASSERT_EQ(value.AddCategory(0x1B940), 0);
    InStyleUtils::WriteObjectStyleStoryOptions(object.get(), value);
    EXPECT_EQ(StoryOptionsOf(doc.db, doc.inGroup), value.storyOptions);

    // Options at their defaults are not written over what the style holds.
    InObjectStyle defaults;
    ASSERT_EQ(defaults.AddCategory(0x1B940), 0);
    InStyleUtils::WriteObjectStyleStoryOptions(object.get(), defaults);
    EXPECT_EQ(StoryOptionsOf(doc.db, doc.inGroup), value.storyOptions);

    // Reading fills the value only when its categories name the group.
    InObjectStyle read;
    InStyleUtils::ReadObjectStyleStoryOptions(object.get(), read);
    EXPECT_TRUE(read.storyOptions.IsEmpty());
    ASSERT_EQ(InStyleUtils::ReadObjectStyleCategories(object.get(), read), 0);
    EXPECT_FALSE(read.HasCategory(0x1B940)); // the style's own categories were never written here
    ASSERT_EQ(read.AddCategory(0x1B940), 0);
    InStyleUtils::ReadObjectStyleStoryOptions(object.get(), read);
    EXPECT_EQ(read.storyOptions, value.storyOptions);

    // A group has no story options: nothing is written or read, and nothing breaks.
    InterfacePtr<IPMUnknown> group(doc.db->Instantiate(doc.group, IStyleGroupName::kDefaultIID));
    ASSERT_TRUE(group);
    InStyleUtils::WriteObjectStyleStoryOptions(group.get(), value);
    InObjectStyle fromGroup;
    ASSERT_EQ(fromGroup.AddCategory(0x1B940), 0);
    InStyleUtils::ReadObjectStyleStoryOptions(group.get(), fromGroup);
    EXPECT_TRUE(fromGroup.storyOptions.IsEmpty());
    EXPECT_EQ(StoryOptionsOf(doc.db, doc.group).storyOption1, -1);
}

// Fills every member of the two groups with values other than their defaults.
InObjectStyle FilledAnchoredAndContour() {
    InObjectStyle value;
    for (int32_t i = 0; i < InAnchoredObjectData::kSettingCount; ++i)
        value.anchoredObject.settings[i] = static_cast<int16_t>(10 + i);
    value.anchoredObject.offsetX = 1.5;
    value.anchoredObject.offsetY = -2.25;
    value.anchoredObject.realSetting = 7.125;
    value.anchoredObject.lastSettings[0] = 31;
    value.anchoredObject.lastSettings[1] = -32;
    value.contourWrap.contourType = 3;
    value.contourWrap.contourValue = 4.5;
    value.contourWrap.contourOption1 = 1;
    value.contourWrap.contourOption2 = 1;
    value.contourWrap.alphaIndex = 2;
    value.contourWrap.pathIndex = 0;
    return value;
}

InObjectStyle ReadBoth(IPMUnknown *style) {
    InObjectStyle read;
    EXPECT_EQ(read.AddCategory(0xCA2F), 0);
    EXPECT_EQ(read.AddCategory(0x37C9), 0);
    InStyleUtils::ReadObjectStyleAnchoredOptions(style, read);
    InStyleUtils::ReadObjectStyleContourOptions(style, read);
    return read;
}

TEST(InStyleUtilsTest, AnchoredAndContourOptionsTravelMemberForMemberUnderTheirCategories) {
    StyleDocument doc;
    InterfacePtr<IPMUnknown> object(doc.db->Instantiate(doc.inGroup, IObjectStyleDescription::kDefaultIID));
    ASSERT_TRUE(object);
    InObjectStyle value = FilledAnchoredAndContour();

    // A new style reads back defaults; without the categories nothing is written.
    EXPECT_TRUE(ReadBoth(object.get()).anchoredObject.IsEmpty());
    EXPECT_TRUE(ReadBoth(object.get()).contourWrap.IsEmpty());
    InStyleUtils::WriteObjectStyleAnchoredOptions(object.get(), value);
    InStyleUtils::WriteObjectStyleContourOptions(object.get(), value);
    EXPECT_TRUE(ReadBoth(object.get()).anchoredObject.IsEmpty());

    // Each group follows its own category.
    ASSERT_EQ(value.AddCategory(0x37C9), 0);
    InStyleUtils::WriteObjectStyleAnchoredOptions(object.get(), value);
    InStyleUtils::WriteObjectStyleContourOptions(object.get(), value);
    InObjectStyle read = ReadBoth(object.get());
    EXPECT_TRUE(read.anchoredObject.IsEmpty());
    EXPECT_EQ(read.contourWrap, value.contourWrap);

    ASSERT_EQ(value.AddCategory(0xCA2F), 0);
    InStyleUtils::WriteObjectStyleAnchoredOptions(object.get(), value);
    read = ReadBoth(object.get());
    EXPECT_EQ(read.anchoredObject, value.anchoredObject);
    EXPECT_EQ(read.contourWrap, value.contourWrap);

    // Defaults leave what the style holds; reading without the categories leaves the value.
    InObjectStyle defaults;
    ASSERT_EQ(defaults.AddCategory(0xCA2F), 0);
    ASSERT_EQ(defaults.AddCategory(0x37C9), 0);
    InStyleUtils::WriteObjectStyleAnchoredOptions(object.get(), defaults);
    InStyleUtils::WriteObjectStyleContourOptions(object.get(), defaults);
    EXPECT_EQ(ReadBoth(object.get()).anchoredObject, value.anchoredObject);
    InObjectStyle untouched;
    InStyleUtils::ReadObjectStyleAnchoredOptions(object.get(), untouched);
    InStyleUtils::ReadObjectStyleContourOptions(object.get(), untouched);
    EXPECT_TRUE(untouched.anchoredObject.IsEmpty());
    EXPECT_TRUE(untouched.contourWrap.IsEmpty());

    // A group bears neither: nothing is read from it.
    InterfacePtr<IPMUnknown> group(doc.db->Instantiate(doc.group, IStyleGroupName::kDefaultIID));
    ASSERT_TRUE(group);
    InStyleUtils::WriteObjectStyleContourOptions(group.get(), value);
    EXPECT_TRUE(ReadBoth(group.get()).contourWrap.IsEmpty());
    EXPECT_TRUE(ReadBoth(nullptr).anchoredObject.IsEmpty());
}

TEST(InStyleUtilsTest, TextWrapMarginsTravelInTheHostsSideOrder) {
    StyleDocument doc;
    InterfacePtr<IPMUnknown> object(doc.db->Instantiate(doc.inGroup, IObjectStyleDescription::kDefaultIID));
    ASSERT_TRUE(object);
    InObjectStyle value;
    value.standOff.mode = 2;
    value.standOff.form = 1;
    value.standOff.wrapOption1 = 5;
    value.standOff.wrapOption2 = 6;
    value.standOff.offsets = ZTRealRect(1.0, 2.0, 3.0, 4.0);     // left, top, right, bottom
    InStyleUtils::WriteObjectStyleTextWrap(object.get(), value); // no category: nothing
    InterfacePtr<IItemTextWrap> wrap(
        static_cast<IItemTextWrap *>(doc.db->Instantiate(doc.inGroup, IItemTextWrap::kDefaultIID)));
    ASSERT_TRUE(wrap);
    EXPECT_EQ(wrap->GetWrapMode(), 0);

    ASSERT_EQ(value.AddCategory(0x37C8), 0);
    InStyleUtils::WriteObjectStyleTextWrap(object.get(), value);
    EXPECT_EQ(wrap->GetWrapMode(), 2);
    EXPECT_EQ(wrap->GetWrapForm(), 1);
    EXPECT_EQ(wrap->GetWrapSide(), 5); // slot 12 carries the third option
    EXPECT_EQ(wrap->GetWrapInverted(), 6);
    const double hostSides[4] = {1.0, 2.0, 3.0, 4.0}; // the host's left, top, right, bottom
    for (int32_t i = 0; i < 4; ++i) {
        double margin = -1.0;
        wrap->GetWrapMargin(margin, i, 0);
        EXPECT_EQ(margin, hostSides[i]) << i;
    }

    InObjectStyle read;
    ASSERT_EQ(read.AddCategory(0x37C8), 0);
    InStyleUtils::ReadObjectStyleTextWrap(object.get(), read);
    EXPECT_EQ(read.standOff, value.standOff);
    EXPECT_EQ(read.standOff.offsets.top, 2.0);
    EXPECT_EQ(read.standOff.offsets.left, 1.0);

    // A wrap that is not set is not written over the style's.
    InObjectStyle unset;
    ASSERT_EQ(unset.AddCategory(0x37C8), 0);
    ASSERT_TRUE(unset.standOff.IsEmpty());
    InStyleUtils::WriteObjectStyleTextWrap(object.get(), unset);
    EXPECT_EQ(wrap->GetWrapMode(), 2);
}

} // namespace in_style_utils_test
