/*
 * Checks the paragraph styles of a simulated document, first in memory and then after saving and
 * reopening. The tests reach each object through the database by its UID and one interface,
 * starting from the root object, which holds the style tables. New styles are made by Create
 * through the host's own text style routines, then read back through the catalogue and each
 * style's description. After a reopen, styles are found again by name and their links followed
 * from there.
 */
#include <gtest/gtest.h>

#include "platform/hostsim/model/styles/ParagraphStyles.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace ParagraphStylesTest {

using testsupport::HostDriver;
using Paragraphs = hostsim::ParagraphStyles;

// The one type parameter picks both the interface asked for and the type of the cast, so the two
// cannot disagree. The result can be empty; NameOf and Create test for that.
template <class Face> InterfacePtr<Face> At(IDataBase *db, UID uid) {
    return InterfacePtr<Face>(static_cast<Face *>(db->Instantiate(uid, Face::kDefaultIID)));
}

// An object without a name interface gives an empty string, so a wrong UID shows up as a failed
// comparison.
std::u16string NameOf(IDataBase *db, UID uid) {
    PMString name;
    if (auto named = At<IStyleGroupName>(db, uid))
        named->GetName(name, 0);
    return name.GetUTF16();
}

// Makes a style with no attributes and with the fixed shortcut 'P' and modifiers 3, which the
// first test reads back. A missing interface and a nonzero result both come out as kInvalidUID, so
// a caller needs a single check.
UID Create(IDataBase *db, const std::u16string &name, UID basedOn, UID next, UID group) {
    InterfacePtr<ITextStyleRoutines> maker(static_cast<ITextStyleRoutines *>(UtilsBoss::QueryUtils(0xCA15)));
    auto workspace = At<IStyleTablesHolder>(db, db->GetRootUID());
    if (!maker || !workspace)
        return kInvalidUID;
    const AttributeBossList none;
    UID made = kInvalidUID;
    if (maker->CreateParagraphStyle(&none, workspace.get(), PMString(name), basedOn, next, 0, 0, 'P', 3, group, made,
                                    -1) != 0)
        return kInvalidUID;
    return made;
}

TEST(ParagraphStylesTest, TheWorkspaceHoldsTheRootAndBasicStylesAndMakesNewOnes) {
    HostDriver host;
    IDataBase *db = host.OpenDocument("Paragraphs");
    auto table = At<IParagraphStyleCatalog>(db, db->GetRootUID());
    ASSERT_TRUE(table);
    const UID root = table->GetRootStyleUID();
    EXPECT_EQ(NameOf(db, root), u"[No paragraph style]");
    EXPECT_EQ(At<ITextStyleDescription>(db, root)->GetBasedOnUID(), kInvalidUID);
    // The kind tells the two tables apart: 1 for a paragraph style, 0 for the character root style
    // checked below.
    EXPECT_EQ(At<ITextStyleDescription>(db, root)->GetStyleKind(), 1);
    const UID basic = table->FindByName(PMString(std::u16string(u"NormalParagraphStyle")), 0);
    EXPECT_EQ(basic, Paragraphs::BasicStyle(db));
    EXPECT_EQ(At<ITextStyleDescription>(db, basic)->GetBasedOnUID(), root);
    // The character table has its root style only, of the other kind.
    auto characters = At<ICharacterStyleCatalog>(db, db->GetRootUID());
    ASSERT_TRUE(characters);
    EXPECT_EQ(NameOf(db, characters->GetRootStyleUID()), u"[No character style]");
    EXPECT_EQ(At<ITextStyleDescription>(db, characters->GetRootStyleUID())->GetStyleKind(), 0);

    const UID body = Create(db, u"Body", basic, kInvalidUID, kInvalidUID);
    ASSERT_NE(body, kInvalidUID);
    EXPECT_EQ(table->FindByName(PMString(std::u16string(u"Body")), 0), body);
    EXPECT_EQ(table->FindByName(PMString(std::u16string(u"body")), 0), kInvalidUID); // unit for unit
    auto info = At<ITextStyleDescription>(db, body);
    EXPECT_EQ(info->GetBasedOnUID(), basic);
    // A missing next style stays missing, unlike a missing base, which the root style replaces, as
    // the style "Loose" shows.
    EXPECT_EQ(info->GetNextStyleUID(), kInvalidUID);
    VirtualKey key;
    int16_t modifiers = 0;
    info->GetShortcut(key, modifiers);
    EXPECT_EQ(key.GetKeyCode(), 'P');
    EXPECT_EQ(modifiers, 3);
    EXPECT_EQ(At<ITextStyleAttributeSet>(db, body)->GetAttributeList().CountBosses(), 0);
    // Without a base a new style stands on the root style; a style is no group to make one in.
    const UID loose = Create(db, u"Loose", kInvalidUID, body, kInvalidUID);
    EXPECT_EQ(At<ITextStyleDescription>(db, loose)->GetBasedOnUID(), root);
    EXPECT_EQ(At<ITextStyleDescription>(db, loose)->GetNextStyleUID(), body);
    EXPECT_EQ(Create(db, u"Under", kInvalidUID, kInvalidUID, body), kInvalidUID);
    // An empty name is refused too. Neither refused call may leave a style behind, which the count
    // below confirms.
    EXPECT_EQ(Create(db, u"", kInvalidUID, kInvalidUID, kInvalidUID), kInvalidUID);

    InterfacePtr<IStyleGroupTree> node(table->QueryRootNode());
    ASSERT_TRUE(node);
    UIDList all(db);
    node->CollectDescendants(all, ITextStyleDescription::kDefaultIID);
    // The root style, the basic style, "Body" and "Loose", in the order they were made; the root
    // style is itself listed under the root node.
    ASSERT_EQ(all.Length(), 4);
    EXPECT_EQ(all[0], root);
    EXPECT_EQ(all[3], loose);
}

TEST(ParagraphStylesTest, StylesAndAnObjectStylesParagraphStyleComeBackFromTheSavedDocument) {
    HostDriver host;
    testsupport::TempFolder folder("hostparagraphs");
    IDataBase *db = host.NewDocument("Paragraphs");
    const UID body = Create(db, u"Body", Paragraphs::BasicStyle(db), kInvalidUID, kInvalidUID);
    // "Head" uses "Body" both as its base and as its next style, so two separate links to one
    // style have to survive the save.
    const UID head = Create(db, u"Head", body, body, kInvalidUID);
    ASSERT_NE(head, kInvalidUID);
    const UID frame = hostsim::ObjectStyles::AddStyle(db, hostsim::ObjectStyles::RootGroup(db), u"Frame");
    // Adds a link from an object style to a paragraph style, so that a reference between the two
    // tables is saved as well.
    At<IStyleParagraphLink>(db, frame)->SetParagraphStyleUID(head);
    const std::string path = folder.Local("paragraphs.vdoc");
    ASSERT_TRUE(host.SaveAs(db, path));
    ASSERT_TRUE(host.Close(db));

    std::string error;
    IDataBase *back = host.Open(path, &error);
    ASSERT_TRUE(back) << error;
    auto table = At<IParagraphStyleCatalog>(back, back->GetRootUID());
    // Looked up by name in the reopened document; the UIDs from before the save are not used
    // again.
    const UID found = table->FindByName(PMString(std::u16string(u"Head")), 0);
    ASSERT_NE(found, kInvalidUID);
    auto info = At<ITextStyleDescription>(back, found);
    // The links are followed from "Head" to "Body" and on to the basic style, and each must land
    // on the reopened document's own object.
    const UID base = info->GetBasedOnUID();
    EXPECT_EQ(NameOf(back, base), u"Body");
    EXPECT_EQ(info->GetNextStyleUID(), base);
    EXPECT_EQ(At<ITextStyleDescription>(back, base)->GetBasedOnUID(), Paragraphs::BasicStyle(back));
    EXPECT_EQ(NameOf(back, table->GetRootStyleUID()), u"[No paragraph style]");
    UID frameBack = kInvalidUID;
    At<IObjectStyleCatalog>(back, back->GetRootUID())->FindByPath(frameBack, PMString(std::u16string(u"Frame")), 0);
    EXPECT_EQ(At<IStyleParagraphLink>(back, frameBack)->GetParagraphStyleUID(), found);
    InterfacePtr<IStyleGroupTree> node(table->QueryRootNode());
    // The root style, the basic style, "Body" and "Head" make four.
    EXPECT_EQ(node->GetChildCount(), 4); // no second set of built-in styles
}

} // namespace ParagraphStylesTest
