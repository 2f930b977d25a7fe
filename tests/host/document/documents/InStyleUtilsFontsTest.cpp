#include "host/document/documents/common/InStyleUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/values/text/InTextStyle.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeShort.h"
#include "platform/hostsim/model/text/HostFonts.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "tests/support/HostDriver.h"

namespace in_style_utils_fonts_test {

struct FontDoc {
    testsupport::HostDriver host;
    IDataBase *db = host.OpenDocument("Fonts");
    UIDRef document{db, db->GetRootUID()};
    InterfacePtr<IStyleTablesHolder> prefs{
        static_cast<IStyleTablesHolder *>(db->Instantiate(db->GetRootUID(), IStyleTablesHolder::kDefaultIID))};
};

// A style holding one font-family attribute of the class, naming the family by its UID.
InTextStyle WithFamily(int32_t cls, UID family, bool paragraphList = false) {
    InTextStyle style;
    style.name = u"Body";
    style.isParagraphStyle = 1;
    IxAttributeIdName attribute(cls);
    attribute.SetNumber(static_cast<int32_t>(family));
    attribute.SetName(u"whatever the value says");
    EXPECT_EQ((paragraphList ? style.paraAttributes : style.charAttributes).Add(attribute.Clone()), 0);
    return style;
}

TEST(InStyleUtilsFontsTest, AFamilyIsRefreshedOnlyWhenTheDocumentFontIsRenewedAndTheSessionFontUsable) {
    struct Case {
        int32_t documentStatus;
        int32_t sessionStatus;
        bool refresh;
    } cases[] = {{0x2, 0x1, true},  {0x10, 0x1, true}, {0x12, 0x3, true},  {0x0, 0x1, false},
                 {0x4, 0x1, false}, {0x2, 0x0, false}, {0x10, 0x2, false}, {0x1, 0x1, false}};
    for (const Case &c : cases) {
        FontDoc doc;
        hostsim::ui::HostDrawing::Get().AddFont(u"Minion");
        hostsim::ui::HostDrawing::Get().SetFontStatus(u"Minion", c.sessionStatus);
        const UID family = hostsim::HostFonts::AddFamily(doc.db, u"Minion", c.documentStatus);
        ASSERT_NE(family, kInvalidUID);
        EXPECT_EQ(InStyleUtils::HasFontToRefresh(WithFamily(0x1B2B, family), doc.document), c.refresh)
            << c.documentStatus << " " << c.sessionStatus;
    }
}

TEST(InStyleUtilsFontsTest, EveryFontFamilyClassCountsAndWhatCannotBeAskedIsPassedOver) {
    FontDoc doc;
    hostsim::ui::HostDrawing::Get().AddFont(u"Minion");
    const UID renewed = hostsim::HostFonts::AddFamily(doc.db, u"Minion", 0x2);
    const UID sound = hostsim::HostFonts::AddFamily(doc.db, u"Minion Sound", 0x0);
    hostsim::ui::HostDrawing::Get().AddFont(u"Minion Sound");
    // A renewed family the session has no font of.
    const UID unknown = hostsim::HostFonts::AddFamily(doc.db, u"Nowhere", 0x2);
    for (const int32_t cls : {0x1B2B, 0x424A, 0x4233, 0x1A413, 0x1A415}) {
        EXPECT_TRUE(InStyleUtils::HasFontToRefresh(WithFamily(cls, renewed), doc.document)) << cls;
        EXPECT_TRUE(InStyleUtils::HasFontToRefresh(WithFamily(cls, renewed, true), doc.document)) << cls;
        EXPECT_FALSE(InStyleUtils::HasFontToRefresh(WithFamily(cls, sound), doc.document)) << cls;
    }
    EXPECT_FALSE(InStyleUtils::HasFontToRefresh(WithFamily(0x1B2B, unknown), doc.document));
    // Not a family object, no object, another class, and another attribute type of a family class.
    EXPECT_FALSE(InStyleUtils::HasFontToRefresh(WithFamily(0x1B2B, doc.db->GetRootUID()), doc.document));
    EXPECT_FALSE(InStyleUtils::HasFontToRefresh(WithFamily(0x1B2B, 9999), doc.document));
    EXPECT_FALSE(InStyleUtils::HasFontToRefresh(WithFamily(0x1B2C, renewed), doc.document));
    InTextStyle shortValue;
    IxAttributeShort number(0x1B2B);
    number.SetValue(static_cast<int16_t>(renewed));
    ASSERT_EQ(shortValue.charAttributes.Add(number.Clone()), 0);
    EXPECT_FALSE(InStyleUtils::HasFontToRefresh(shortValue, doc.document));
    // A sound family first does not stop the search: a later class may still need refreshing.
    InTextStyle both = WithFamily(0x1B2B, sound);
    IxAttributeIdName later(0x1A415);
    later.SetNumber(static_cast<int32_t>(renewed));
    ASSERT_EQ(both.paraAttributes.Add(later.Clone()), 0);
    EXPECT_TRUE(InStyleUtils::HasFontToRefresh(both, doc.document));
    EXPECT_FALSE(InStyleUtils::HasFontToRefresh(WithFamily(0x1B2B, renewed), UIDRef(nullptr, renewed)));
}

TEST(InStyleUtilsFontsTest, FindFontFamilyPrefersTheExactNameOverTheListsOwnLookup) {
    FontDoc doc;
    const UID upper = hostsim::HostFonts::AddFamily(doc.db, u"MINION");
    const UID exact = hostsim::HostFonts::AddFamily(doc.db, u"Minion");
    const UID courier = hostsim::HostFonts::AddFamily(doc.db, u"Courier");
    const UID lower = hostsim::HostFonts::AddFamily(doc.db, u"garamond");
    struct Case {
        const char16_t *name;
        int32_t found;
        UID family;
    } cases[] = {
        {u"Minion", 1, exact}, // the list's lookup answers "MINION"; the walk finds the exact one
        {u"MINION", 1, upper}, // found exactly by the list's lookup
        {u"Courier", 1, courier},       {u"GARAMOND", 1, lower}, // no exact name: the list's own answer stays
        {u"Helvetica", 0, kInvalidUID}, {u"", 0, kInvalidUID},
    };
    for (const Case &c : cases) {
        UID family = 12345;
        EXPECT_EQ(InTextDocUtils::FindFontFamily(doc.db, doc.prefs.get(), c.name, family) != 0, c.found != 0)
            << std::u16string(c.name).size();
        EXPECT_EQ(family, c.family);
    }
    UID family = 12345;
    EXPECT_EQ(InTextDocUtils::FindFontFamily(doc.db, nullptr, u"Minion", family), 0);
    EXPECT_EQ(family, kInvalidUID);
}

} // namespace in_style_utils_fonts_test

namespace in_style_utils_fonts_test {

// The family goes into a style by name, comes back from the style as its UID, and that read decides.
TEST(InStyleUtilsFontsTest, AStylePutWithAFamilyReadsBackWithItAndIsRefreshedByItsStatus) {
    struct Case {
        int32_t documentStatus;
        bool refresh;
    } cases[] = {{0x2, true}, {0x10, true}, {0x0, false}, {0x4, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "document status " << c.documentStatus);
        FontDoc doc;
        hostsim::ui::HostDrawing::Get().AddFont(u"Minion");
        hostsim::ui::HostDrawing::Get().SetFontStatus(u"Minion", 0x1);
        const UID family = hostsim::HostFonts::AddFamily(doc.db, u"Minion", c.documentStatus);
        InTextStyle body;
        body.name = u"Body";
        body.isParagraphStyle = 1;
        body.baseStyleName = u"[Basic Paragraph]";
        IxAttributeIdName font(0x1B2B);
        font.SetName(u"Minion");
        ASSERT_EQ(body.charAttributes.Add(font.Clone()), 0);
        UIDRef out(doc.db, kInvalidUID);
        ASSERT_EQ(InStyleUtils::PutTextStyle(doc.document, body, 1, 0, nullptr, out), 0);
        ASSERT_NE(out.GetUID(), kInvalidUID);
        InTextStyle read;
        ASSERT_EQ(InStyleUtils::ReadTextStyleAttributes(out, read), 0);
        const IxAttribute *back = read.FindAttribute(0x1B2B);
        ASSERT_TRUE(back);
        ASSERT_EQ(back->GetType(), IxAttributeType::IdName);
        EXPECT_EQ(static_cast<const IxAttributeIdName *>(back)->GetName(), ZTWString(u"Minion"));
        EXPECT_EQ(static_cast<const IxAttributeIdName *>(back)->GetNumber(), static_cast<int32_t>(family));
        EXPECT_EQ(InStyleUtils::HasFontToRefresh(read, doc.document), c.refresh);
        // The same read, compared with the style: a family to refresh counts as a change.
        ASSERT_EQ(InStyleUtils::ReadTextStyleHeader(out, read), 0);
        EXPECT_EQ(InStyleUtils::IsTextStyleUnchanged(read, out), !c.refresh);
    }
}

} // namespace in_style_utils_fonts_test
