// Table and cell styles put into a document's workspace and read back: based-on order, groups,
// updates, built-in names in the interface language.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/core/container/ZTPtrArr.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/text/InCellStyle.h"
#include "host/values/text/InTableStyle.h"
#include "ix/objects/IxAttributeDouble.h"
#include "platform/hostsim/model/styles/TableStyles.h"
#include "platform/hostsim/model/styles/TextStyleNames.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/sys/Memory.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace in_style_utils_table_styles_test {

constexpr ClassID kLeftInset = 0xB62B, kTopInset = 0xB62C;

struct StyleDoc {
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    IDataBase *db = host.OpenDocument("TableStyles");
    UIDRef workspace{db, db->GetRootUID()};
    StyleDoc() { Language(3); }
    ~StyleDoc() { hostsim::TextStyleNames::SetInterfaceLanguage(3); }
    void Language(int32_t language) {
        (void)plugin.GetImpl()->SetLanguage(language, language);
        hostsim::TextStyleNames::SetInterfaceLanguage(language);
    }
    // The UID of the style of that escaped name, with no fallback.
    UID Cell(const char16_t *name) const { return InStyleUtils::FindCellStyleInDatabase(db, name, 0); }
    UID Table(const char16_t *name) const { return InStyleUtils::FindTableStyleInDatabase(db, name, 0); }
    UID BasedOn(UID style) const {
        InterfacePtr<ITextStyleDescription> info(
            static_cast<ITextStyleDescription *>(db->Instantiate(style, ITextStyleDescription::kDefaultIID)));
        return info ? info->GetBasedOnUID() : kInvalidUID;
    }
};

template <class Style>
Style *Make(const char16_t *name, const char16_t *basedOn, std::vector<std::pair<ClassID, double>> attributes = {}) {
    auto *style = psys::New<Style>();
    style->name = name;
    style->baseStyleName = basedOn;
    for (auto [cls, value] : attributes) {
        auto *a = psys::New<IxAttributeDouble>(static_cast<int32_t>(cls));
        a->SetValue(value);
        EXPECT_EQ(style->attributes.Add(a), 0);
    }
    return style;
}

struct PsysDelete {
    template <class T> void operator()(T *p) const { psys::Delete(p); }
};
template <class T> using Owned = std::unique_ptr<T, PsysDelete>;

// Owns the styles it holds.
template <class Style> struct Styles {
    ZTPtrArr list;
    ~Styles() {
        while (list.GetCount() > 0)
            psys::Delete(static_cast<Style *>(list.RemoveAt(list.GetCount() - 1)));
    }
    Style &At(int32_t i) const { return *static_cast<Style *>(list.GetAt(i)); }
    void Add(Style *style) { EXPECT_EQ(list.Add(style), 0); }
};

TEST(InStyleUtilsTableStylesTest, CellStylesArePutBaseFirstIntoTheirGroupsAndReadBackEqual) {
    StyleDoc d;
    Styles<InCellStyle> put;
    // C on B on A, given C, B, A; A in the groups G1 and G2 (U+E00B escaped as a backslash).
    put.Add(Make<InCellStyle>(u"C", u"B", {{kTopInset, 2}}));
    put.Add(Make<InCellStyle>(u"B", u"G1\\G2\\A", {{kLeftInset, 3}, {kTopInset, 1.5}}));
    put.Add(Make<InCellStyle>(u"G1\\G2\\A", u"[None]", {})); // a style reads back based on the root
    put.At(1).shortcutKey = 65;
    put.At(1).shortcutModifiers = 2;
    ASSERT_EQ(InStyleUtils::PutCellStyles(d.workspace, put.list, 0, nullptr), 0);
    const UID a = d.Cell(u"G1\\G2\\A"), b = d.Cell(u"B"), c = d.Cell(u"C");
    ASSERT_NE(a, kInvalidUID);
    ASSERT_NE(b, kInvalidUID);
    ASSERT_NE(c, kInvalidUID);
    // Made in the order A, B, C, each on its base; A, based on nothing in the array, on the root.
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_EQ(d.BasedOn(c), b);
    EXPECT_EQ(d.BasedOn(b), a);
    EXPECT_EQ(d.BasedOn(a), hostsim::TableStyles::RootStyle(d.db, true));

    Styles<InCellStyle> read;
    ASSERT_EQ(InStyleUtils::ReadCellStyles(d.workspace, read.list), 0);
    ASSERT_EQ(read.list.GetCount(), 3); // the root style "[None]" is never read
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t at = InStyleUtils::FindStyleIndex(put.list, read.At(i).name);
        ASSERT_GE(at, 0);
        EXPECT_TRUE(read.At(i).Equals(put.At(at))) << i;
        EXPECT_EQ(read.At(i).styleId, d.Cell(read.At(i).name.GetText()));
        EXPECT_TRUE(InStyleUtils::IsCellStyleUnchanged(put.At(at), UIDRef(d.db, read.At(i).styleId)));
    }
    InStyleGroup groups;
    ASSERT_EQ(InStyleUtils::ReadCellStyleGroups(d.workspace, groups), 0);
    ASSERT_EQ(groups.subGroups.GetCount(), 1);
    EXPECT_EQ(groups.subGroups.GetAt(0)->name.Compare(u"G1"), 0);
    ASSERT_EQ(groups.subGroups.GetAt(0)->subGroups.GetCount(), 1);
    EXPECT_EQ(groups.subGroups.GetAt(0)->subGroups.GetAt(0)->name.Compare(u"G2"), 0);
    // Putting the same styles again makes nothing new.
    ASSERT_EQ(InStyleUtils::PutCellStyles(d.workspace, put.list, 1, nullptr), 0);
    ASSERT_EQ(InStyleUtils::ReadCellStyles(d.workspace, read.list), 0);
    EXPECT_EQ(read.list.GetCount(), 3);
}

TEST(InStyleUtilsTableStylesTest, TableStylesFindTheirBaseOrTheRootAndBuiltInsAreNeverMade) {
    StyleDoc d;
    struct Case {
        const char16_t *name, *basedOn;
        UID expectedBase; // kInvalidUID: the root style
    };
    const UID basic = hostsim::TableStyles::BasicTableStyle(d.db);
    for (const Case &c : {Case{u"On basic", u"[Basic Table]", basic}, Case{u"Lost", u"Nowhere", kInvalidUID},
                          Case{u"Self", u"Self", kInvalidUID}, Case{u"Back\\\\slash", u"", kInvalidUID}}) {
        Owned<InTableStyle> style(Make<InTableStyle>(c.name, c.basedOn, {{kLeftInset, 4}}));
        UIDRef out(d.db, 77);
        ASSERT_EQ(InStyleUtils::PutTableStyle(d.workspace, *style, 0, nullptr, out), 0);
        ASSERT_NE(out.GetUID(), kInvalidUID);
        EXPECT_EQ(out.GetUID(), d.Table(c.name));
        EXPECT_EQ(d.BasedOn(out.GetUID()),
                  c.expectedBase != kInvalidUID ? c.expectedBase : hostsim::TableStyles::RootStyle(d.db, false));
    }
    // An escaped backslash is part of the own name, no group separator.
    EXPECT_EQ(InStyleUtils::GetStyleName(UIDRef(d.db, d.Table(u"Back\\\\slash")), 0).Compare(u"Back\\slash"), 0);
    InStyleGroup groups;
    ASSERT_EQ(InStyleUtils::ReadTableStyleGroups(d.workspace, groups), 0);
    EXPECT_EQ(groups.subGroups.GetCount(), 0);
    // A bracketed name the workspace lacks is the host's to make: nothing, and no UID.
    Owned<InTableStyle> builtIn(Make<InTableStyle>(u"[Fancy Table]", u""));
    UIDRef out(d.db, 77);
    EXPECT_EQ(InStyleUtils::PutTableStyle(d.workspace, *builtIn, 0, nullptr, out), 0);
    EXPECT_EQ(out.GetUID(), kInvalidUID);
    EXPECT_EQ(d.Table(u"[Fancy Table]"), kInvalidUID);
    Styles<InTableStyle> read;
    ASSERT_EQ(InStyleUtils::ReadTableStyles(d.workspace, read.list), 0);
    EXPECT_EQ(read.list.GetCount(), 5); // "[Basic Table]" and the four made, not the root style
}

TEST(InStyleUtilsTableStylesTest, AnExistingStyleChangesOnlyWithTheUpdateFlagAndARefusalHasItsKindsCode) {
    StyleDoc d;
    Owned<InCellStyle> cell(Make<InCellStyle>(u"Body", u"[None]", {{kLeftInset, 1}}));
    UIDRef out(d.db, kInvalidUID);
    ASSERT_EQ(InStyleUtils::PutCellStyle(d.workspace, *cell, 0, nullptr, out), 0);
    const UID body = out.GetUID();
    Owned<InCellStyle> changed(Make<InCellStyle>(u"Body", u"[None]", {{kLeftInset, 9}}));
    changed->shortcutKey = 66;
    ASSERT_EQ(InStyleUtils::PutCellStyle(d.workspace, *changed, 0, nullptr, out), 0);
    EXPECT_EQ(out.GetUID(), body);
    EXPECT_TRUE(InStyleUtils::IsCellStyleUnchanged(*cell, UIDRef(d.db, body)));
    ASSERT_EQ(InStyleUtils::PutCellStyle(d.workspace, *changed, 1, nullptr, out), 0);
    EXPECT_EQ(out.GetUID(), body);
    EXPECT_TRUE(InStyleUtils::IsCellStyleUnchanged(*changed, UIDRef(d.db, body)));
    InCellStyle value;
    ASSERT_EQ(InStyleUtils::ReadCellStyle(UIDRef(d.db, body), value), 0);
    ASSERT_EQ(value.attributes.GetCount(), 1);
    EXPECT_DOUBLE_EQ(static_cast<IxAttributeDouble *>(value.FindAttribute(kLeftInset))->GetValue(), 9);
    EXPECT_EQ(value.shortcutKey, 66);

    // The host changes no root style: the update is refused, table styles with their own code.
    Owned<InCellStyle> none(Make<InCellStyle>(u"[None]", u"", {{kLeftInset, 2}}));
    EXPECT_EQ(InStyleUtils::PutCellStyle(d.workspace, *none, 1, nullptr, out), 0x90011);
    EXPECT_EQ(out.GetUID(), kInvalidUID);
    Owned<InTableStyle> noTable(Make<InTableStyle>(u"[No Table Style]", u"", {{kLeftInset, 2}}));
    EXPECT_EQ(InStyleUtils::PutTableStyle(d.workspace, *noTable, 1, nullptr, out), 0x90010);
    EXPECT_EQ(out.GetUID(), kInvalidUID);
    // Without the flag the existing root style is simply found.
    EXPECT_EQ(InStyleUtils::PutTableStyle(d.workspace, *noTable, 0, nullptr, out), 0);
    EXPECT_EQ(out.GetUID(), hostsim::TableStyles::RootStyle(d.db, false));
}

TEST(InStyleUtilsTableStylesTest, StylesAndTheirGroupsAreSavedWithTheDocument) {
    testsupport::TempFolder folder;
    Styles<InTableStyle> put;
    put.Add(Make<InTableStyle>(u"Outer\\Ruled", u"[Basic Table]", {{kLeftInset, 2.5}}));
    put.At(0).shortcutKey = 70;
    {
        StyleDoc d;
        ASSERT_EQ(InStyleUtils::PutTableStyles(d.workspace, put.list, 0, nullptr), 0);
        ASSERT_TRUE(d.host.SaveAs(d.db, folder.Local("styles.vdoc")));
    }
    StyleDoc d;
    IDataBase *db = d.host.Open(folder.Local("styles.vdoc"));
    ASSERT_NE(db, nullptr);
    Styles<InTableStyle> read;
    ASSERT_EQ(InStyleUtils::ReadTableStyles(UIDRef(db, db->GetRootUID()), read.list), 0);
    const int32_t at = InStyleUtils::FindStyleIndex(read.list, u"Outer\\Ruled");
    ASSERT_GE(at, 0);
    EXPECT_TRUE(read.At(at).Equals(put.At(0)));
    EXPECT_EQ(read.At(at).baseStyleId, hostsim::TableStyles::BasicTableStyle(db));
    InStyleGroup groups;
    ASSERT_EQ(InStyleUtils::ReadTableStyleGroups(UIDRef(db, db->GetRootUID()), groups), 0);
    ASSERT_EQ(groups.subGroups.GetCount(), 1);
    EXPECT_EQ(groups.subGroups.GetAt(0)->name.Compare(u"Outer"), 0);
}

TEST(InStyleUtilsTableStylesTest, AStyleTheHostCannotCreateIsAnErrorOfItsKind) {
    struct Case {
        ClassID command;
        bool cell;
        int32_t code;
    };
    for (const Case &c : {Case{0xB60F, false, 0x90010}, Case{0x2021C, true, 0x90011}}) {
        StyleDoc d;
        // Create commands without their placement data.
        d.host.DropInterface(c.command, IStyleGroupPlacement::kDefaultIID);
        Owned<InCellStyle> style(Make<InCellStyle>(u"Fresh", u"", {{kLeftInset, 1}}));
        UIDRef out(d.db, 77);
        const int32_t rc = c.cell ? InStyleUtils::PutCellStyle(d.workspace, *style, 0, nullptr, out)
                                  : InStyleUtils::PutTableStyle(d.workspace, InTableStyle(*style), 0, nullptr, out);
        EXPECT_EQ(rc, c.code);
        EXPECT_EQ(out.GetUID(), kInvalidUID);
        EXPECT_EQ(c.cell ? d.Cell(u"Fresh") : d.Table(u"Fresh"), kInvalidUID);
    }
}

TEST(InStyleUtilsTableStylesTest, BuiltInStylesAreShownAndFoundUnderTheirLocalNames) {
    StyleDoc d;
    const UID basic = hostsim::TableStyles::BasicTableStyle(d.db);
    const UID tableRoot = hostsim::TableStyles::RootStyle(d.db, false);
    const UID cellRoot = hostsim::TableStyles::RootStyle(d.db, true);
    struct Case {
        int32_t language;
        UID style;
        const char16_t *shown;
        bool found; // a bracketed name is also looked for among the names shown
    };
    for (const Case &c :
         {Case{2, basic, u"[Einfache Tabelle]", true}, Case{4, tableRoot, u"[Aucun style  de tableau]", true},
          Case{9, cellRoot, u"Inget", false}, Case{3, basic, u"[Basic Table]", true}}) {
        d.Language(c.language);
        EXPECT_EQ(InStyleUtils::GetStyleName(UIDRef(d.db, c.style), 1).Compare(c.shown), 0) << c.language;
        EXPECT_EQ(d.Table(c.shown) == c.style || d.Cell(c.shown) == c.style, c.found) << c.language;
    }
    d.Language(2);
    EXPECT_EQ(d.Table(u"[No Table Style]"), tableRoot);
    EXPECT_EQ(d.Cell(u"[None]"), cellRoot);
    EXPECT_EQ(d.Cell(u"[Missing]"), kInvalidUID);
    EXPECT_EQ(InStyleUtils::FindCellStyleInDatabase(d.db, u"[Missing]", 1), cellRoot);
}

} // namespace in_style_utils_table_styles_test
