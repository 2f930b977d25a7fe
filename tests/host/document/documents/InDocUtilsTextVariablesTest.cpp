// A document's text variables through the host: every field read and put in its own place, from
// one document into another and kept across saving; an existing name updated rather than added;
// styles resolved by name; a table-less object and a style reference to no style.
#include "host/document/documents/common/InDocUtils.h"

#include "host/values/text/InTextVariable.h"
#include "host/values/text/InTextVariableArr.h"
#include "platform/hostsim/model/common/HostOwnedItems.h"
#include "platform/hostsim/model/styles/ParagraphStyles.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace in_doc_utils_text_variables_test {

UIDRef Workspace(IDataBase *db) {
    return UIDRef(db, db->GetRootUID());
}

InterfacePtr<IDocTextVariableTable> Table(IDataBase *db) {
    return InterfacePtr<IDocTextVariableTable>(
        static_cast<IDocTextVariableTable *>(db->Instantiate(db->GetRootUID(), IDocTextVariableTable::kDefaultIID)));
}

InterfacePtr<ITextVariableItem> VariableAt(IDataBase *db, int32_t index) {
    return InterfacePtr<ITextVariableItem>(Table(db)->QueryVariable(index));
}

// Every field differs from its default and from the others; the two path flags differ.
InTextVariable Full(const char16_t *name, const char16_t *style) {
    InTextVariable v;
    v.name = name;
    v.contents = u"Chapter <n>";
    v.baseTypeId = 0x1234;
    v.formatterId = 0x5678;
    v.styleName = style;
    v.textBefore = u"(";
    v.textAfter = u")";
    v.scope = 3;
    v.use = -7;
    v.deleteEndPunctuation = 1;
    v.includePath = 1;
    v.includeExtension = 0;
    v.emperorDate = 1;
    return v;
}

struct TwoDocs {
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    IDataBase *source = host.NewDocument("Source");
    IDataBase *target = host.NewDocument("Target");
};

TEST(InDocUtilsTextVariablesTest, VariablesGoFromOneDocumentIntoAnotherAndSurviveSaving) {
    TwoDocs d;
    for (IDataBase *db : {d.source, d.target})
        hostsim::ParagraphStyles::AddStyle(db, hostsim::ParagraphStyles::RootNode(db), u"Head");
    ASSERT_TRUE(hostsim::HostOwnedItems::DefineTextVariable(d.source, u"Page", u"7"));
    InTextVariable second = Full(u"Chapter", u"Head");
    ASSERT_EQ(0, InDocUtils::PutTextVariable(Workspace(d.source), second));

    InTextVariableArr read;
    ASSERT_EQ(0, InDocUtils::ReadTextVariables(Workspace(d.source), read));
    ASSERT_EQ(2, read.GetCount());
    EXPECT_EQ(ZTWString(u"Page"), read.GetAt(0)->name);
    EXPECT_EQ(ZTWString(u"7"), read.GetAt(0)->contents);
    EXPECT_TRUE(read.GetAt(0)->styleName.IsEmpty());
    EXPECT_TRUE(read.GetAt(1)->Equals(second));

    ASSERT_EQ(0, InDocUtils::PutTextVariables(Workspace(d.target), read));
    // The style is the target's own style of that name.
    InterfacePtr<ITextVariableItem> chapter = VariableAt(d.target, 1);
    ASSERT_NE(nullptr, chapter.get());
    EXPECT_EQ(2, Table(d.target)->GetVariableCount());
    EXPECT_NE(kInvalidUID, chapter->GetStyleUID());
    EXPECT_EQ(1, chapter->GetIncludePath());
    EXPECT_EQ(0, chapter->GetIncludeExtension());

    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/variables.doc";
    ASSERT_TRUE(d.host.SaveAs(d.target, path));
    chapter.reset();
    ASSERT_TRUE(d.host.Close(d.target));
    std::string error;
    IDataBase *opened = d.host.Open(path, &error);
    ASSERT_NE(nullptr, opened) << error;
    InTextVariableArr back;
    ASSERT_EQ(0, InDocUtils::ReadTextVariables(Workspace(opened), back));
    ASSERT_EQ(read.GetCount(), back.GetCount());
    for (int32_t i = 0; i < back.GetCount(); ++i)
        EXPECT_TRUE(back.GetAt(i)->Equals(*read.GetAt(i))) << i;
}

TEST(InDocUtilsTextVariablesTest, AnExistingNameIsUpdatedInPlaceAndAnEmptyStyleRemovesItsReference) {
    TwoDocs d;
    hostsim::ParagraphStyles::AddStyle(d.source, hostsim::ParagraphStyles::RootNode(d.source), u"Head");
    ASSERT_TRUE(hostsim::HostOwnedItems::DefineTextVariable(d.source, u"First", u"a"));
    ASSERT_EQ(0, InDocUtils::PutTextVariable(Workspace(d.source), Full(u"Chapter", u"Head")));
    ASSERT_NE(kInvalidUID, VariableAt(d.source, 1)->GetStyleUID());

    InTextVariable update = Full(u"Chapter", u"");
    update.contents = u"new";
    update.includePath = 0;
    update.includeExtension = 1;
    ASSERT_EQ(0, InDocUtils::PutTextVariable(Workspace(d.source), update));
    EXPECT_EQ(2, Table(d.source)->GetVariableCount());
    InterfacePtr<ITextVariableItem> chapter = VariableAt(d.source, 1);
    EXPECT_EQ(u"Chapter", chapter->GetName().GetUTF16());
    EXPECT_EQ(u"new", chapter->GetContents().GetUTF16());
    EXPECT_EQ(kInvalidUID, chapter->GetStyleUID());
    EXPECT_EQ(0, chapter->GetIncludePath());
    EXPECT_EQ(1, chapter->GetIncludeExtension());
    // The table's finding by name still gives the place, and the other variable is untouched.
    EXPECT_EQ(static_cast<UID>(2), Table(d.source)->FindVariable(PMString(u"Chapter")));
    EXPECT_EQ(u"a", VariableAt(d.source, 0)->GetContents().GetUTF16());
    // A second variable of a name already there is refused by the host.
    AddVariableInfo taken;
    taken.SetName(PMString(u"First"));
    EXPECT_NE(0, Table(d.source)->AddVariable(taken));
    EXPECT_EQ(nullptr, Table(d.source)->QueryVariable(2));
}

TEST(InDocUtilsTextVariablesTest, StyleNamesResolveCharacterStylesFirst) {
    TwoDocs d;
    IDataBase *db = d.source;
    const UID charBoth =
        hostsim::ParagraphStyles::AddStyle(db, hostsim::ParagraphStyles::CharacterRootNode(db), u"Both");
    hostsim::ParagraphStyles::AddStyle(db, hostsim::ParagraphStyles::RootNode(db), u"Both");
    const UID paraOnly = hostsim::ParagraphStyles::AddStyle(db, hostsim::ParagraphStyles::RootNode(db), u"Para");
    struct Case {
        const char16_t *name;
        const char16_t *style;
        UID expected;
    };
    const Case cases[] = {
        {u"A", u"Both", charBoth},
        {u"B", u"Para", paraOnly},
        {u"C", u"Missing", kInvalidUID},
        {u"D", u"", kInvalidUID},
    };
    for (int32_t i = 0; i < 4; ++i) {
        ASSERT_EQ(0, InDocUtils::PutTextVariable(Workspace(db), Full(cases[i].name, cases[i].style)));
        EXPECT_EQ(cases[i].expected, VariableAt(db, i)->GetStyleUID()) << i;
    }
    InTextVariableArr read;
    ASSERT_EQ(0, InDocUtils::ReadTextVariables(Workspace(db), read));
    ASSERT_EQ(4, read.GetCount());
    EXPECT_EQ(ZTWString(u"Both"), read.GetAt(0)->styleName);
    EXPECT_EQ(ZTWString(u"Para"), read.GetAt(1)->styleName);
    EXPECT_TRUE(read.GetAt(2)->styleName.IsEmpty());
}

TEST(InDocUtilsTextVariablesTest, AFreshValueCarriesMinusOneAndFlagsAreOneOrZero) {
    TwoDocs d;
    InTextVariable fresh;
    fresh.name = u"Fresh";
    fresh.emperorDate = 5;
    ASSERT_EQ(0, InDocUtils::PutTextVariable(Workspace(d.source), fresh));
    InterfacePtr<ITextVariableItem> v = VariableAt(d.source, 0);
    EXPECT_EQ(static_cast<ClassID>(0xFFFFFFFFu), v->GetBaseTypeID());
    EXPECT_EQ(static_cast<ClassID>(0xFFFFFFFFu), v->GetFormatterID());
    EXPECT_EQ(-1, v->GetScope());
    EXPECT_EQ(-1, v->GetUse());
    EXPECT_EQ(1, v->GetEmperorDate());
    v->SetDeleteEndPunctuation(9);
    InTextVariableArr read;
    ASSERT_EQ(0, InDocUtils::ReadTextVariables(Workspace(d.source), read));
    ASSERT_EQ(1, read.GetCount());
    EXPECT_EQ(-1, read.GetAt(0)->baseTypeId);
    EXPECT_EQ(-1, read.GetAt(0)->formatterId);
    EXPECT_EQ(-1, read.GetAt(0)->scope);
    EXPECT_EQ(-1, read.GetAt(0)->use);
    EXPECT_EQ(1, read.GetAt(0)->deleteEndPunctuation);
}

TEST(InDocUtilsTextVariablesTest, NoTableReadsAndPutsNothingAndAReferenceToNoStyleEndsTheReading) {
    TwoDocs d;
    IDataBase *db = d.source;
    const UID style = hostsim::ParagraphStyles::AddStyle(db, hostsim::ParagraphStyles::RootNode(db), u"Head");
    InTextVariableArr read;
    ASSERT_EQ(0, read.AddCopy(Full(u"Old", u"")));
    // A style has no variable table: the array is emptied and nothing is put.
    EXPECT_EQ(0, InDocUtils::ReadTextVariables(UIDRef(db, style), read));
    EXPECT_EQ(0, read.GetCount());
    EXPECT_EQ(0, InDocUtils::PutTextVariable(UIDRef(db, style), Full(u"X", u"")));
    EXPECT_EQ(0, Table(db)->GetVariableCount());

    ASSERT_EQ(0, InDocUtils::PutTextVariable(Workspace(db), Full(u"Odd", u"")));
    InterfacePtr<ITextVariableItem> v = VariableAt(db, 0);
    v->SetStyleUID(db->GetRootUID());
    v->SetTextBefore(PMString(u"not read"));
    InTextVariable value;
    value.textBefore = u"kept";
    EXPECT_EQ(0, InDocUtils::ReadTextVariable(Workspace(db), v.get(), value));
    EXPECT_EQ(ZTWString(u"Odd"), value.name);
    EXPECT_EQ(0x1234, value.baseTypeId);
    EXPECT_EQ(ZTWString(u"kept"), value.textBefore);
    EXPECT_TRUE(value.styleName.IsEmpty());
}

} // namespace in_doc_utils_text_variables_test
