// A document's footnote options through the host: every field and both rules in their own
// places, styles and rule colours by name, a reset rule switched off, names the document lacks,
// and the options kept when the document is saved and opened again.
#include "host/document/documents/common/InDocUtils.h"

#include "host/core/InUIDRefConvert.h"
#include "host/values/text/InFootnoteSettings.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/model/styles/ParagraphStyles.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace in_doc_utils_footnotes_test {

// Puts an InFootnoteSettings into a document with InDocUtils::PutFootnoteSettings, reads it back
// with ReadFootnoteSettings and compares the two as whole values. FootnoteDoc supplies a new
// document, a handle to its root and the host's own options interface, so a result can also be
// checked from the host's side. Rule and Full build the filled settings the tests start from. The
// styles named there have to be in the document before the put, because a name that is not found
// leaves the old value standing.
struct FootnoteDoc {
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    // Members are built in declaration order, so the host and its slots exist before this
    // initialiser asks for a document.
    IDataBase *db = host.NewDocument("Footnotes");
    IxUIDRef Handle() const { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    InterfacePtr<IFootnoteNumberingOptions> Options() const {
        return InterfacePtr<IFootnoteNumberingOptions>(static_cast<IFootnoteNumberingOptions *>(
            db->Instantiate(db->GetRootUID(), IFootnoteNumberingOptions::kDefaultIID)));
    }
};

// The measures count up from first: Rule(1, ...) holds 1 to 4 and Rule(20, ...) holds 20 to 23.
// The two rules share no measure, so a swapped place or a swapped rule shows up in the comparison.
InFootnoteRuleSettings Rule(double first, const char16_t *colour, const char16_t *gapColour) {
    InFootnoteRuleSettings rule;
    rule.measures[0] = first;
    rule.measures[1] = first + 1;
    rule.measures[2] = first + 2;
    rule.measures[3] = first + 3;
    rule.ruleType = 7;
    rule.ruleMode = 2;
    rule.colorName = colour;
    rule.tint = 40;
    rule.overprint = 1;
    rule.gapColorName = gapColour;
    rule.gapTint = 60;
    rule.gapOverprint = 1;
    return rule;
}

InFootnoteSettings Full() {
    InFootnoteSettings f;
    f.numberingStyle = 3;
    f.startNumber = 5;
    f.restart = 2;
    f.prefix = u"[";
    f.suffix = u"]";
    f.position = 1;
    f.showPrefixSuffix = 2;
    f.charStyleName = u"Ref";
    f.paraStyleName = u"Note";
    f.separator = u" - ";
    f.spaceBefore = 6;
    f.spaceBetween = 3;
    f.firstBaseline = 4;
    f.minFirstBaseline = 9;
    f.placeEnd = 1;
    f.allowSplit = 0;
    f.firstRule = Rule(1, u"Red", u"Gray");
    // The empty gap colour covers a rule that is on but names no colour for its gaps.
    f.continuedRule = Rule(20, u"Blue", u"");
    return f;
}

TEST(InDocUtilsFootnotesTest, EveryFieldAndBothRulesComeBackInTheirPlaces) {
    FootnoteDoc doc;
    // Both styles must exist before the put, each under its own root, or their names would not be
    // found.
    hostsim::ParagraphStyles::AddStyle(doc.db, hostsim::ParagraphStyles::CharacterRootNode(doc.db), u"Ref");
    hostsim::ParagraphStyles::AddStyle(doc.db, hostsim::ParagraphStyles::RootNode(doc.db), u"Note");
    const InFootnoteSettings put = Full();
    ASSERT_EQ(0, InDocUtils::PutFootnoteSettings(doc.Handle(), put));
    {
        InterfacePtr<IFootnoteNumberingOptions> options = doc.Options();
        ASSERT_TRUE(options);
        EXPECT_NE(0, options->IsRuleOn(0));
        EXPECT_NE(0, options->IsRuleOn(1));
        EXPECT_NE(kInvalidUID, options->GetCharStyleUID());
        // Different UIDs show that the character and paragraph styles were not stored in each
        // other's place.
        EXPECT_NE(options->GetCharStyleUID(), options->GetParaStyleUID());
    }

    InFootnoteSettings back;
    // A leftover value in the output shows that the read replaces what the caller's object held:
    // "stale" has to become "[".
    back.prefix = u"stale";
    ASSERT_EQ(0, InDocUtils::ReadFootnoteSettings(doc.Handle(), back));
    EXPECT_TRUE(back == put);
    EXPECT_EQ(0, back.continuedRule.colorName.Compare(u"Blue"));
    EXPECT_TRUE(back.continuedRule.gapColorName.IsEmpty());
    EXPECT_DOUBLE_EQ(23.0, back.continuedRule.measures[3]);

    // Saved and opened again, the options are as they were.
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/footnotes.doc";
    ASSERT_TRUE(doc.host.SaveAs(doc.db, path));
    // Closing first makes the next read come from the file. The handle is then built from the
    // newly opened database, as doc.db belongs to the closed one.
    ASSERT_TRUE(doc.host.Close(doc.db));
    std::string error;
    IDataBase *opened = doc.host.Open(path, &error);
    ASSERT_NE(nullptr, opened) << error;
    InFootnoteSettings reopened;
    ASSERT_EQ(0, InDocUtils::ReadFootnoteSettings(UIDRefToIxUIDRef(UIDRef(opened, opened->GetRootUID())), reopened));
    EXPECT_TRUE(reopened == put);
}

TEST(InDocUtilsFootnotesTest, AResetRuleIsSwitchedOffAndUnknownNamesChangeNothing) {
    FootnoteDoc doc;
    hostsim::ParagraphStyles::AddStyle(doc.db, hostsim::ParagraphStyles::CharacterRootNode(doc.db), u"Ref");
    hostsim::ParagraphStyles::AddStyle(doc.db, hostsim::ParagraphStyles::RootNode(doc.db), u"Note");
    ASSERT_EQ(0, InDocUtils::PutFootnoteSettings(doc.Handle(), Full()));
    InterfacePtr<IFootnoteNumberingOptions> options = doc.Options();
    const UID charStyle = options->GetCharStyleUID();
    const UID colour = options->GetRuleColor(0);

    InFootnoteSettings second = Full();
    // A default rule stands for no rule, so this put has to switch rule 0 off while rule 1 stays
    // on.
    second.firstRule = InFootnoteRuleSettings();
    second.charStyleName = u"Missing";
    second.paraStyleName = u"";
    second.continuedRule.colorName = u"No such colour";
    ASSERT_EQ(0, InDocUtils::PutFootnoteSettings(doc.Handle(), second));
    EXPECT_EQ(0, options->IsRuleOn(0));
    EXPECT_NE(0, options->IsRuleOn(1));
    EXPECT_EQ(charStyle, options->GetCharStyleUID());
    // Switching the rule off leaves its colour in the host's options; only the on state changes.
    EXPECT_EQ(colour, options->GetRuleColor(0));

    InFootnoteSettings back;
    ASSERT_EQ(0, InDocUtils::ReadFootnoteSettings(doc.Handle(), back));
    // A rule that is off reads as no rule; the names the document lacks kept what it had.
    EXPECT_TRUE(back.firstRule == InFootnoteRuleSettings());
    EXPECT_EQ(0, back.charStyleName.Compare(u"Ref"));
    // The second put gave an empty paragraph style name, which like an unknown one leaves the
    // style as it was.
    EXPECT_EQ(0, back.paraStyleName.Compare(u"Note"));
    EXPECT_EQ(0, back.continuedRule.colorName.Compare(u"Blue"));
}

TEST(InDocUtilsFootnotesTest, WithoutADocumentNothingIsReadOrPut) {
    testsupport::HostDriver host;
    // Starting from filled settings proves that the read resets them to defaults even though there
    // is no document, and still returns 0.
    InFootnoteSettings f = Full();
    EXPECT_EQ(0, InDocUtils::ReadFootnoteSettings(IxUIDRef(), f));
    EXPECT_TRUE(f == InFootnoteSettings());
    EXPECT_EQ(0, InDocUtils::PutFootnoteSettings(IxUIDRef(), Full()));
    EXPECT_EQ(0, InDocUtils::ReadFootnoteRuleSettings(IxUIDRef(), nullptr, 1, f.firstRule));
}

} // namespace in_doc_utils_footnotes_test
