// Styles put again after the document's font list renewed a family: the styles of the asked kind
// that name a renewed family take up the family the list now holds; the others keep theirs.
#include "host/document/documents/common/InStyleUtils.h"

#include <gtest/gtest.h>

#include "host/values/text/InTextStyle.h"
#include "ix/objects/IxAttributeIdName.h"
#include "platform/hostsim/model/text/HostFonts.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "tests/support/HostDriver.h"

namespace in_style_utils_refresh_fonts_test {

// Names a font family by its name when a style is put, and carries the family's UID as its number
// when the style is read.
constexpr int32_t kFamilyAttribute = 0x1B2B;

// A document with two font families, and helpers that put a style naming one, read back which
// family a style refers to, and renew a family in the list. The members declared at the end are
// initialised before the constructor body runs, so the body can already use db.
struct RefreshDoc {
    RefreshDoc() {
        hostsim::ui::HostDrawing::Get().AddFont(u"Minion");
        hostsim::ui::HostDrawing::Get().SetFontStatus(u"Minion", 0x1);
        hostsim::ui::HostDrawing::Get().AddFont(u"Courier");
        hostsim::ui::HostDrawing::Get().SetFontStatus(u"Courier", 0x1);
        // These UIDs are kept because a renewed family has the same name, so only the UID tells
        // old from new.
        minion = hostsim::HostFonts::AddFamily(db, u"Minion", 0x0);
        courier = hostsim::HostFonts::AddFamily(db, u"Courier", 0x0);
    }
    // A style of the kind naming the family; its UID.
    UID Put(const char16_t *name, int32_t paragraph, const char16_t *family) {
        InTextStyle style;
        style.name = name;
        style.isParagraphStyle = static_cast<int16_t>(paragraph);
        // The two kinds have different root styles, so the base has to follow the kind.
        style.baseStyleName = paragraph ? u"[Basic Paragraph]" : u"[No character style]";
        IxAttributeIdName font(kFamilyAttribute);
        font.SetName(family);
        // The local attribute ends with this function, so the list is given a clone of it.
        EXPECT_EQ(style.charAttributes.Add(font.Clone()), 0);
        UIDRef out(db, kInvalidUID);
        // The UID of the style comes back through the last argument, which starts out invalid so
        // that a put that sets nothing is noticed.
        EXPECT_EQ(InStyleUtils::PutTextStyle(document, style, paragraph, 0, nullptr, out), 0);
        EXPECT_NE(out.GetUID(), kInvalidUID);
        return out.GetUID();
    }
    // The family UID the style's family attribute names.
    UID FamilyOf(UID style) const {
        InTextStyle read;
        EXPECT_EQ(InStyleUtils::ReadTextStyleAttributes(UIDRef(db, style), read), 0);
        const IxAttribute *font = read.FindAttribute(kFamilyAttribute);
        // The type is checked before the cast; a style without a family attribute gives the
        // invalid UID.
        if (!font || font->GetType() != IxAttributeType::IdName)
            return kInvalidUID;
        return static_cast<UID>(static_cast<const IxAttributeIdName *>(font)->GetNumber());
    }
    // What the document's font refresh does to its list: the family goes out and comes back by name.
    UID Renew(UID family, const char16_t *name) {
        InterfacePtr<IFontFamilyRoster> list(
            static_cast<IFontFamilyRoster *>(db->Instantiate(db->GetRootUID(), IFontFamilyRoster::kDefaultIID)));
        EXPECT_TRUE(list);
        if (!list)
            return kInvalidUID;
        // The old entry goes first, so that adding the same name makes a new family; the first
        // test asserts that its UID differs.
        list->RemoveFamily(family);
        return list->AddFamilyByName(PMString(name));
    }

    testsupport::HostDriver host;
    IDataBase *db = host.NewDocument("RefreshStyles");
    UIDRef document{db, db->GetRootUID()};
    UID minion = kInvalidUID;
    UID courier = kInvalidUID;
};

TEST(InStyleUtilsRefreshFontsTest, StylesOfTheKindWithARenewedFamilyTakeUpTheListsNewFamily) {
    RefreshDoc d;
    const UID body = d.Put(u"Body", 1, u"Minion");
    // Names the family that is not renewed, and so shows that a refresh leaves unrelated styles of
    // the same kind alone.
    const UID plain = d.Put(u"Plain", 1, u"Courier");
    const UID emphasis = d.Put(u"Emphasis", 0, u"Minion");
    ASSERT_EQ(d.FamilyOf(body), d.minion);
    ASSERT_EQ(d.FamilyOf(plain), d.courier);
    ASSERT_EQ(d.FamilyOf(emphasis), d.minion);

    const UID renewed = d.Renew(d.minion, u"Minion");
    ASSERT_NE(renewed, kInvalidUID);
    ASSERT_NE(renewed, d.minion);

    // Paragraph styles only: the character style still names the old family.
    ASSERT_EQ(InStyleUtils::RefreshFontStyles(d.document, IParagraphStyleCatalog::kDefaultIID), 0);
    EXPECT_EQ(d.FamilyOf(body), renewed);
    EXPECT_EQ(d.FamilyOf(plain), d.courier);
    EXPECT_EQ(d.FamilyOf(emphasis), d.minion);

    // The second pass handles the other kind and must not disturb the paragraph styles refreshed
    // before.
    ASSERT_EQ(InStyleUtils::RefreshFontStyles(d.document, ICharacterStyleCatalog::kDefaultIID), 0);
    EXPECT_EQ(d.FamilyOf(emphasis), renewed);
    EXPECT_EQ(d.FamilyOf(body), renewed);
    EXPECT_EQ(d.FamilyOf(plain), d.courier);
}

// Both kinds are refreshed with nothing renewed, and also without a document, which counts as
// success here: the result is 0 and the styles keep their families.
TEST(InStyleUtilsRefreshFontsTest, WithoutARenewedFamilyOrADocumentNothingChanges) {
    RefreshDoc d;
    const UID body = d.Put(u"Body", 1, u"Minion");
    const UID emphasis = d.Put(u"Emphasis", 0, u"Courier");
    for (const PMIID table : {PMIID(IParagraphStyleCatalog::kDefaultIID), PMIID(ICharacterStyleCatalog::kDefaultIID)}) {
        EXPECT_EQ(InStyleUtils::RefreshFontStyles(d.document, table), 0);
        EXPECT_EQ(InStyleUtils::RefreshFontStyles(UIDRef(), table), 0);
    }
    EXPECT_EQ(d.FamilyOf(body), d.minion);
    EXPECT_EQ(d.FamilyOf(emphasis), d.courier);
}

} // namespace in_style_utils_refresh_fonts_test
