/*
 * Checks the object styles of a document: the tree of groups and styles, the values a style keeps,
 * and their return after saving and reopening. Trees are built through the ObjectStyles helpers,
 * which give back UIDs; At() then turns a UID into the interface under test. Reopening gives a new
 * database, so those tests look their style up again by path through the catalog on the document's
 * root object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace ObjectStylesTest {

using testsupport::HostDriver;
using Styles = hostsim::ObjectStyles;

// Gives the requested interface of an object, or null when the object has none, which the tests
// use to tell groups from styles. The pointer owns its reference; used as a temporary, it lets go
// at the end of the statement.
template <class Face> InterfacePtr<Face> At(IDataBase *db, UID uid) {
    return InterfacePtr<Face>(static_cast<Face *>(db->Instantiate(uid, Face::kDefaultIID)));
}

// Gives an empty string for an object without a name interface, so a wrong UID shows up as a
// failed comparison.
std::u16string NameOf(IDataBase *db, UID uid) {
    PMString name;
    if (auto named = At<IStyleGroupName>(db, uid))
        named->GetName(name, 0);
    return name.GetUTF16();
}

TEST(ObjectStylesTest, TheWorkspaceTableHoldsATreeOfGroupsAndStyles) {
    HostDriver host;
    IDataBase *db = host.OpenDocument("Styles");
    auto table = At<IObjectStyleCatalog>(db, db->GetRootUID());
    ASSERT_TRUE(table);
    EXPECT_TRUE(At<IStyleTablesHolder>(db, db->GetRootUID()));
    // The document names itself as its workspace.
    EXPECT_EQ(At<IDocumentState>(db, db->GetRootUID())->GetDocumentRef(), UIDRef(db, db->GetRootUID()));

    InterfacePtr<IStyleGroupTree> root(table->QueryRootGroup());
    ASSERT_TRUE(root);
    ASSERT_EQ(root->GetChildCount(), 3); // the none style and the two basic frame styles
    EXPECT_EQ(root->GetChildUID(0), table->GetNoneStyleUID());
    EXPECT_EQ(NameOf(db, root->GetChildUID(0)), u"[None]");
    EXPECT_EQ(NameOf(db, root->GetChildUID(1)), u"[Basic Graphics Frame]");
    EXPECT_EQ(NameOf(db, root->GetChildUID(2)), u"[Basic Text Frame]");
    // Valid indexes are 0 to 2 here; one past the end and a negative one both give kInvalidUID.
    EXPECT_EQ(root->GetChildUID(3), kInvalidUID);
    EXPECT_EQ(root->GetChildUID(-1), kInvalidUID);

    const UID rootUID = Styles::RootGroup(db);
    const UID g = Styles::AddGroup(db, rootUID, u"G");
    const UID s = Styles::AddStyle(db, g, u"S");
    const UID inner = Styles::AddGroup(db, g, u"H");
    const UID t = Styles::AddStyle(db, inner, u"T");
    // Only a group can be a parent: adding below a style makes nothing and gives kInvalidUID.
    EXPECT_EQ(Styles::AddStyle(db, s, u"under a style"), kInvalidUID);
    // A name is the full path from below the root group, its parts joined by U+E00B. T lies in H,
    // which lies in G, so it reads G, H, T; G lies directly under the root and has no prefix.
    EXPECT_EQ(NameOf(db, t), u"G\uE00BH\uE00BT");
    EXPECT_EQ(NameOf(db, g), u"G");
    EXPECT_EQ(At<IObjectStyleDescription>(db, t)->GetName().GetUTF16(), u"G\uE00BH\uE00BT");
    EXPECT_FALSE(At<IObjectStyleDescription>(db, g)); // a group is no style

    struct Case {
        std::u16string path;
        UID expected;
    };
    // A path has to match from the top down to its last part. S alone is not found because it lies
    // in G, and neither is a path with a trailing separator, an empty one, or one with the unknown
    // group X in the middle.
    const Case cases[] = {
        {u"G\uE00BH\uE00BT", t}, {u"G\uE00BS", s},          {u"G", g},          {u"G\uE00BH", inner},
        {u"S", kInvalidUID},     {u"G\uE00B", kInvalidUID}, {u"", kInvalidUID}, {u"G\uE00BX\uE00BT", kInvalidUID},
    };
    for (const Case &c : cases) {
        // Starts with a number that is no expected result, so a failed search passes only if
        // FindByPath itself writes kInvalidUID.
        UID found = 12345;
        table->FindByPath(found, PMString(c.path), 0);
        EXPECT_EQ(found, c.expected) << (&c - cases);
    }

    // Depth first, in child order; only the objects with the interface asked for.
    UIDList styles(db);
    // G and H lack the interface, so they are left out but still descended into. S comes before T
    // because it was added to G ahead of the group H.
    root->CollectDescendants(styles, IObjectStyleDescription::kDefaultIID);
    std::vector<UID> got;
    for (int32_t i = 0; i < styles.Length(); ++i)
        got.push_back(styles[i]);
    EXPECT_EQ(got, (std::vector<UID>{root->GetChildUID(0), root->GetChildUID(1), root->GetChildUID(2), s, t}));
}

TEST(ObjectStylesTest, StylesKeepBasedOnShortcutSettingAndCategories) {
    HostDriver host;
    IDataBase *db = host.OpenDocument("Styles");
    const UID a = Styles::AddStyle(db, Styles::RootGroup(db), u"A");
    auto style = At<IObjectStyleDescription>(db, a);
    ASSERT_TRUE(style);
    EXPECT_EQ(style->GetBasedOnUID(), kInvalidUID);
    style->SetBasedOnUID(Styles::NoneStyle(db));
    EXPECT_EQ(style->GetBasedOnUID(), Styles::NoneStyle(db));
    style->SetShortcut('K', 3);
    VirtualKey key;
    int16_t modifiers = 0;
    style->GetShortcut(key, modifiers);
    EXPECT_EQ(key.GetKeyCode(), 'K');
    EXPECT_EQ(key.GetChar(), u'K');
    EXPECT_EQ(modifiers, 3);

    // The workspace's setting and each style's are their own.
    auto workspaceSetting = At<IStyleNewSetting>(db, db->GetRootUID());
    auto styleSetting = At<IStyleNewSetting>(db, a);
    ASSERT_TRUE(workspaceSetting && styleSetting);
    workspaceSetting->SetNewStyleSetting(7);
    EXPECT_EQ(workspaceSetting->GetNewStyleSetting(), 7);
    // Still 0 after the workspace's value became 7: the same interface on the two objects keeps
    // separate values.
    EXPECT_EQ(styleSetting->GetNewStyleSetting(), 0);

    auto categories = At<IStyleCategorySet>(db, a);
    ASSERT_TRUE(categories);
    categories->EnableCategory(0x10);
    categories->EnableCategory(0x30);
    categories->EnableCategory(0x10); // once only
    categories->EnableCategory(0x20);
    categories->DisableCategory(0x30);
    categories->DisableCategory(0x99); // not enabled: nothing
    // The list goes 10, then 10 30, unchanged by the repeated 10, then 10 30 20; dropping 30
    // leaves 10 20, in the order they were enabled.
    EXPECT_EQ(categories->GetEnabledCategories(), (std::vector<ClassID>{0x10, 0x20}));
    EXPECT_TRUE(categories->IsCategoryEnabled(0x20));
    EXPECT_FALSE(categories->IsCategoryEnabled(0x30));
}

TEST(ObjectStylesTest, StylesComeBackFromTheSavedDocument) {
    HostDriver host;
    testsupport::TempFolder folder("hoststyles");
    IDataBase *db = host.NewDocument("Styles");
    const UID g = Styles::AddGroup(db, Styles::RootGroup(db), u"G");
    const UID s = Styles::AddStyle(db, g, u"S");
    // Each interface is fetched for one statement only, so nothing still refers to the document
    // when it is closed below.
    At<IObjectStyleDescription>(db, s)->SetBasedOnUID(Styles::NoneStyle(db));
    At<IObjectStyleDescription>(db, s)->SetShortcut('Q', 5);
    // Negative on purpose, so that a sign lost in the file would be noticed.
    At<IStyleNewSetting>(db, s)->SetNewStyleSetting(-2);
    At<IStyleCategorySet>(db, s)->EnableCategory(0x1B93E);
    const std::string path = folder.Local("styles.vdoc");
    ASSERT_TRUE(host.SaveAs(db, path));
    ASSERT_TRUE(host.Close(db));

    std::string error;
    IDataBase *back = host.Open(path, &error);
    ASSERT_TRUE(back) << error;
    auto table = At<IObjectStyleCatalog>(back, back->GetRootUID());
    UID found = kInvalidUID;
    // The UIDs g and s belong to the closed database, so the style is found by its path in the new
    // one.
    table->FindByPath(found, PMString(std::u16string(u"G\uE00BS")), 0);
    ASSERT_NE(found, kInvalidUID);
    EXPECT_EQ(NameOf(back, found), u"G\uE00BS");
    auto style = At<IObjectStyleDescription>(back, found);
    // The based-on reference has to point at the none style of the reopened document, so it is
    // compared with that document's own table.
    EXPECT_EQ(style->GetBasedOnUID(), table->GetNoneStyleUID());
    EXPECT_EQ(NameOf(back, table->GetNoneStyleUID()), u"[None]");
    VirtualKey key;
    int16_t modifiers = 0;
    style->GetShortcut(key, modifiers);
    EXPECT_EQ(key.GetKeyCode(), 'Q');
    EXPECT_EQ(modifiers, 5);
    EXPECT_EQ(At<IStyleNewSetting>(back, found)->GetNewStyleSetting(), -2);
    EXPECT_EQ(At<IStyleCategorySet>(back, found)->GetEnabledCategories(), (std::vector<ClassID>{0x1B93E}));
    InterfacePtr<IStyleGroupTree> root(table->QueryRootGroup());
    // The three built-in styles and G. A second set made on opening would give more.
    EXPECT_EQ(root->GetChildCount(), 4); // no second set of built-in styles
}

TEST(ObjectStylesTest, AttributeListsAndTextFrameOptionsComeBackFromTheSavedDocument) {
    HostDriver host;
    testsupport::TempFolder folder("hoststyleattrs");
    IDataBase *db = host.NewDocument("Attrs");
    const UID s = Styles::AddStyle(db, Styles::RootGroup(db), u"S");
    {
        // The block ends the references to the list and the attribute objects before the document
        // is saved and closed.
        auto list = At<IStyleFirstAttrList>(db, s);
        ASSERT_TRUE(list);
        InterfacePtr<IAttrDoubleValue> weight(static_cast<IAttrDoubleValue *>(
            GetObjectModelInstance()->CreateObject(0x6E65, IAttrDoubleValue::kDefaultIID)));
        ASSERT_TRUE(weight);
        weight->SetReal(2.5);
        list->AddAttribute(weight.get(), 0x6E65);
        InterfacePtr<IDashPatternValues> dashes(static_cast<IDashPatternValues *>(
            GetObjectModelInstance()->CreateObject(0x5A35, IDashPatternValues::kDefaultIID)));
        ASSERT_TRUE(dashes);
        // The dash number is a value of its own and not the count of dashes: after reopening it
        // reads 4 while two dashes are listed.
        dashes->SetDashNumber(4);
        dashes->AppendDash(3.0);
        dashes->AppendDash(1.0);
        list->AddAttribute(dashes.get(), 0x5A35);
    }
    // A class the host has no attribute of is made by nobody.
    EXPECT_EQ(GetObjectModelInstance()->CreateObject(0x6E65, IAttrLongValue::kDefaultIID), nullptr);
    At<IStyleTextFrameOptions>(db, s)->DefineGutter(7.5);
    const std::string path = folder.Local("attrs.vdoc");
    ASSERT_TRUE(host.SaveAs(db, path));
    ASSERT_TRUE(host.Close(db));

    std::string error;
    IDataBase *back = host.Open(path, &error);
    ASSERT_TRUE(back) << error;
    UID found = kInvalidUID;
    At<IObjectStyleCatalog>(back, back->GetRootUID())->FindByPath(found, PMString(std::u16string(u"S")), 0);
    ASSERT_NE(found, kInvalidUID);
    const AttributeBossList &bosses = At<IStyleFirstAttrList>(back, found)->GetAttributes();
    ASSERT_EQ(bosses.CountBosses(), 2);
    // Attributes come back in the order they were added, with their class IDs: the weight at 0 and
    // the dashes at 1.
    EXPECT_EQ(bosses.GetClassN(0), 0x6E65u);
    InterfacePtr<IAttrDoubleValue> weight(
        static_cast<IAttrDoubleValue *>(bosses.QueryBossN(0, IAttrDoubleValue::kDefaultIID)));
    ASSERT_TRUE(weight);
    EXPECT_EQ(weight->GetReal(), 2.5);
    InterfacePtr<IDashPatternValues> dashes(
        static_cast<IDashPatternValues *>(bosses.QueryBossN(1, IDashPatternValues::kDefaultIID)));
    ASSERT_TRUE(dashes);
    EXPECT_EQ(dashes->GetDashNumber(), 4);
    ASSERT_EQ(dashes->CountDashes(), 2);
    EXPECT_EQ(dashes->GetDash(1), 1.0);
    // Reading past the last dash gives 0.0, and a boss index past the end gives null on the next
    // line; neither is an error.
    EXPECT_EQ(dashes->GetDash(2), 0.0);
    EXPECT_EQ(bosses.QueryBossN(2, IAttrDoubleValue::kDefaultIID), nullptr);
    double gutter = 0;
    At<IStyleTextFrameOptions>(back, found)->GetGutter(gutter);
    EXPECT_EQ(gutter, 7.5);
    // Whether an option is set is kept apart from its value: the defined gutter reads state 2,
    // while the column count, which was not defined, reads 0.
    EXPECT_EQ(At<IStyleTextFrameOptions>(back, found)->GetGutterState(), 2);
    EXPECT_EQ(At<IStyleTextFrameOptions>(back, found)->GetColumnCountState(), 0);
}

} // namespace ObjectStylesTest
