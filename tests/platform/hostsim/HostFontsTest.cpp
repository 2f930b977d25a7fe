/*
 * Checks the font families of a document and the fonts that the document and the session answer
 * for a name. Families are added through HostFonts and read back through the interfaces on the
 * document's root, before and after a save and reopen. Session fonts come from HostDrawing
 * instead, and the same name is used on both sides to show that the two sets stay apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/hostsim/model/text/HostFonts.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace HostFontsTest {

using testsupport::HostDriver;

// Asks for the interface by Face's own default IID, which is what makes the cast from IPMUnknown
// right. A null answer becomes an empty pointer for the caller to check.
template <class Face> InterfacePtr<Face> At(IDataBase *db, UID uid) {
    return InterfacePtr<Face>(static_cast<Face *>(db->Instantiate(uid, Face::kDefaultIID)));
}

// An unknown UID gives an empty name instead of a crash, so a comparison with a real name simply
// fails.
std::u16string FamilyName(IDataBase *db, UID family) {
    auto face = At<IFontFamilyDescription>(db, family);
    PMString name;
    if (face)
        face->GetFamilyName(name);
    return name.GetUTF16();
}

TEST(HostFontsTest, TheFontListFindsExactlyOrIgnoringCaseInListOrderAndComesBackSaved) {
    HostDriver host;
    testsupport::TempFolder folder("hostfonts");
    IDataBase *db = host.NewDocument("Fonts");
    // Added before the exact spelling on purpose: the search that ignores case must stop at this
    // earlier entry.
    const UID upper = hostsim::HostFonts::AddFamily(db, u"MINION");
    const UID exact = hostsim::HostFonts::AddFamily(db, u"Minion", 0x2);
    const UID other = hostsim::HostFonts::AddFamily(db, u"Courier");
    ASSERT_NE(upper, kInvalidUID);
    ASSERT_NE(exact, kInvalidUID);
    {
        // The block lets go of the list before the document is closed, since a database that
        // closes with references out reports a fault.
        auto list = At<IFontFamilyRoster>(db, db->GetRootUID());
        ASSERT_TRUE(list);
        EXPECT_EQ(list->CountFamilies(), 3);
        EXPECT_EQ(list->GetFamilyUID(1), exact);
        EXPECT_EQ(list->GetFamilyUID(3), kInvalidUID);
        // Indexes outside 0 to 2 answer kInvalidUID at both ends.
        EXPECT_EQ(list->GetFamilyUID(-1), kInvalidUID);
        struct Case {
            const char16_t *name;
            int32_t inexact;
            UID found;
        } cases[] = {{u"Minion", 0, exact},
                     {u"Minion", 1, upper},
                     {u"minion", 0, kInvalidUID},
                     {u"courier", 1, other},
                     {u"Helvetica", 1, kInvalidUID}};
        // With inexact 0, "Minion" passes over "MINION" at index 0 and finds index 1. With inexact
        // 1 the first match in list order wins, so the same name gives index 0 although an exact
        // match follows.
        for (const Case &c : cases)
            EXPECT_EQ(list->FindFamily(PMString(c.name), PMString(), c.inexact), c.found) << c.inexact;
    }
    EXPECT_FALSE(hostsim::HostFonts::SetFamilyStatus(db, db->GetRootUID(), 1)); // not a family

    const std::string path = folder.Local("fonts.vdoc");
    ASSERT_TRUE(host.SaveAs(db, path));
    ASSERT_TRUE(host.Close(db));
    std::string error;
    IDataBase *back = host.Open(path, &error);
    ASSERT_TRUE(back) << error;
    auto again = At<IFontFamilyRoster>(back, back->GetRootUID());
    ASSERT_TRUE(again);
    ASSERT_EQ(again->CountFamilies(), 3);
    EXPECT_EQ(FamilyName(back, again->GetFamilyUID(0)), u"MINION");
    EXPECT_EQ(FamilyName(back, again->GetFamilyUID(1)), u"Minion");
    // The status is kept with the family.
    auto fonts = At<IFontMgr>(back, back->GetRootUID());
    // The status 0x2 was given to AddFamily before the save, so finding it here shows that it went
    // through the file.
    InterfacePtr<IPMFont> font(fonts->QueryFontScaled(PMString(u"Minion"), 2.0, 0.7, 0));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GetFontStatus(), 0x2);
}

TEST(HostFontsTest, DocumentAndSessionFontsAnswerWithTheirStatusWords) {
    HostDriver host;
    IDataBase *db = host.NewDocument("Fonts");
    const UID family = hostsim::HostFonts::AddFamily(db, u"Minion");
    auto documentFonts = At<IFontMgr>(db, db->GetRootUID());
    ASSERT_TRUE(documentFonts);
    {
        InterfacePtr<IPMFont> font(documentFonts->QueryFontStyled(PMString(u"Minion"), 2.0, 2, 0));
        ASSERT_TRUE(font);
        EXPECT_EQ(font->GetFontName().GetUTF16(), u"Minion");
        EXPECT_EQ(font->GetStyle(), 2);
        // AddFamily was called without a status, and the font then reports 0.
        EXPECT_EQ(font->GetFontStatus(), 0);
    }
    // Only a family of exactly the name has a document font; the session's fonts are not the document's.
    EXPECT_FALSE(InterfacePtr<IPMFont>(documentFonts->QueryFontScaled(PMString(u"minion"), 2.0, 0.7, 0)));
    EXPECT_FALSE(InterfacePtr<IPMFont>(documentFonts->QueryFontScaled(PMString(u"Tahoma"), 2.0, 0.7, 0)));
    // The status belongs to the family, so a font queried after the change reports 0x10 where the
    // one above reported 0.
    ASSERT_TRUE(hostsim::HostFonts::SetFamilyStatus(db, family, 0x10));
    EXPECT_EQ(InterfacePtr<IPMFont>(documentFonts->QueryFontScaled(PMString(u"Minion"), 2.0, 0.7, 0))->GetFontStatus(),
              0x10);

    InterfacePtr<IFontMgr> sessionFonts(host.Session(), IFontMgr::kDefaultIID);
    ASSERT_TRUE(sessionFonts);
    // The document has a family of this name, but the session answers nothing until HostDrawing
    // gets the font below.
    EXPECT_FALSE(InterfacePtr<IPMFont>(sessionFonts->QueryFontStyled(PMString(u"Minion"), 2.0, 2, 0)));
    hostsim::ui::HostDrawing::Get().AddFont(u"Minion");
    InterfacePtr<IPMFont> session(sessionFonts->QueryFontStyled(PMString(u"Minion"), 2.0, 2, 0));
    ASSERT_TRUE(session);
    EXPECT_EQ(session->GetFontStatus(), 0x1); // usable until told otherwise
    // Replaces the initial 0x1; the query that follows sees the new word without the font being
    // added again.
    hostsim::ui::HostDrawing::Get().SetFontStatus(u"Minion", 0x4);
    EXPECT_EQ(InterfacePtr<IPMFont>(sessionFonts->QueryFontScaled(PMString(u"Minion"), 2.0, 0.7, 0))->GetFontStatus(),
              0x4);
}

} // namespace HostFontsTest
