// Host document defaults: the whole set through its stored form, the older tags, colours of a
// kind that cannot stand behind a colour handle, layers through the handle, and the merging of
// table and cell styles with their base chains.
#include "host/values/layout/IxVorgabenInImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "host/values/graphics/IxColorInImpl.h"
#include "host/values/scheme/InValueReader.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxColor.h"
#include "ix/objects/IxVorgaben.h"
#include "platform/sys/Memory.h"
#include "tests/host/values/ValueBytes.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace ix_vorgaben_in_impl_test {

using valuebytes::ReadHex;
using valuebytes::WriteHex;

// The tests set up document defaults through the IxVorgaben handle or straight through the
// implementation behind it, then look at the result from the other side. The fixture fills the
// slots for the defaults, the colour handle and the two colour value kinds, which is what lets
// IxVorgabenInImpl::Of and IxColorInImpl::Of find a host implementation. Small helpers build
// colours and styles, and two ZTStruct doubles write a stored form by hand or record its tag
// order. Stored forms travel between objects as hex text, written by WriteHex and read into a
// second object by ReadHex.
class IxVorgabenInImplTest : public ::testing::Test {
protected:
    // The slots are fixture members, so they are filled before a test body makes its first handle
    // and are still there when the handles local to that body are destroyed.
    testsupport::ScopedSlot<IxImplFamily<IIxVorgaben>> m_family{IxVorgabenHostSlot, IxVorgabenInImplFamily()};
    testsupport::ScopedSlot<IxImplFamily<IIxColor>> m_colors{IxColorHostSlot, IxColorInImplFamily()};
    // A stored colour gives its kind before its value, and these two makers cover the kinds that
    // the tests expect to read back.
    testsupport::ScopedSlot<IxAttributeMaker> m_color{InAttributeColorMakerSlot, &MakeInAttributeColor};
    testsupport::ScopedSlot<IxAttributeMaker> m_gradient{InAttributeGradientMakerSlot, &MakeInAttributeGradient};
};

// Wraps a bare attribute in a colour handle. Callers keep neither pointer for freeing: the value
// goes to the handle and the handle goes into a colour list. A null value is never passed here; a
// colour without one is made directly in the test.
IxColor *Colour(IxAttribute *value) {
    auto *color = psys::New<IxColor>(1);
    IxColorInImpl::Of(*color)->SetValue(value);
    return color;
}

// The tint is a percentage, so 40 on "Red" is displayed as "Red (40%)". Pass
// InAttributeColor::kNoTint for a colour that has none.
InAttributeColor *NamedColour(const char16_t *name, double tint) {
    auto *attribute = new (std::nothrow) InAttributeColor(0x1C01);
    attribute->SetName(ZTWString(name));
    attribute->SetTint(tint);
    return attribute;
}

// The base id is derived from the style id, so id 4 carries base id 104. It is never zero for the
// ids used here, which means that a zero found after a merge was put there by the merge.
template <class Style> Style *MakeStyle(const char16_t *name, const char16_t *base, uint32_t id) {
    auto *style = psys::New<Style>();
    style->name = name;
    style->baseStyleName = base;
    style->styleId = id;
    style->baseStyleId = id + 100;
    return style;
}

// Keeps the list order, so comparing the result with an expected vector checks the order and the
// count as well as the names.
std::vector<std::u16string> Names(const InTableStyleArr &list) {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetAt(i)->name.GetText(), list.GetAt(i)->name.GetLength());
    return out;
}

std::vector<std::u16string> Names(const InCellStyleArr &list) {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetAt(i)->name.GetText(), list.GetAt(i)->name.GetLength());
    return out;
}

// A stored form written tag by tag, for forms the defaults no longer write.
class Written : public ZTStruct {
public:
    // Takes a plain function pointer, so only a lambda without captures fits. Whatever the lambda
    // writes has to be created inside it.
    explicit Written(void (*write)(ZTTagWriter &)) : m_write(write) {}
    int32_t Clear() override { return 0; }
    bool IsEmpty() const override { return false; }
    // This class is for writing only, so an attempt to read into it reports failure with a
    // non-zero result.
    int32_t ReadValues(ZTTagReader &) override { return 1; }
    int32_t WriteValues(ZTTagWriter &writer) override {
        m_write(writer);
        return 0;
    }

private:
    void (*m_write)(ZTTagWriter &);
};

// Reads a stored form and keeps only the order of its top-level tags.
class TagOrder : public ZTStruct {
public:
    int32_t Clear() override { return 0; }
    bool IsEmpty() const override { return false; }
    // Clears the earlier tags first, so one object can be used for several reads without mixing
    // their results.
    int32_t ReadValues(ZTTagReader &reader) override {
        tags.clear();
        return InValueReader::Loop(reader, [&](int16_t id) -> int32_t {
            tags.push_back(id);
            // Calling each member unknown leaves its content uninterpreted and lets the loop move
            // on to the next one, so tags nested inside a struct do not enter the list.
            return InValueReader::kUnknownMember;
        });
    }
    int32_t WriteValues(ZTTagWriter &) override { return 0; }
    std::vector<int> tags;
};

// Fills the set, writes it, reads it into a second set and compares the two as a whole. The single
// checks after that guard against a comparison that might overlook a member.
TEST_F(IxVorgabenInImplTest, EveryMemberComesBackFromTheStoredForm) {
    IxVorgaben defaults(1);
    IxVorgabenInImpl *d = IxVorgabenInImpl::Of(defaults);
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(1, defaults.IsEmpty());
    // The edges are left, top, right and bottom, so the page width checked below is 595 - 0 and
    // the height is 842 - 0.
    d->page = ZTRealRect(0, 0, 595, 842);
    d->landscape = 1;
    d->setupA = 4;
    // Zero is set on purpose: it has to come back as zero and not be lost as if the value had
    // never been given.
    d->setupB = 0;
    d->setupC = 2;
    d->setupD = 7;
    d->setupE = 3;
    d->secondRect = ZTRealRect(1, 2, 3, 4);
    d->secondOption = 1;
    d->thirdRect = ZTRealRect(5, 0, 7, 8);
    d->thirdOption = 2;
    d->margins = ZTRealRect(10, 12, 14, 16);
    d->marginOption = 1;
    d->columnCount = 3;
    d->columnGutter = 12.5;
    d->columnOption = 1;
    ASSERT_EQ(0, d->colors.Add(Colour(NamedColour(u"Red", 40))));
    // A second kind of colour value shows that the kind is stored for each colour and not once for
    // the list.
    auto *gradient = new (std::nothrow) InAttributeGradient(0x1C02);
    gradient->SetName(ZTWString(u"Dawn"));
    ASSERT_EQ(0, d->colors.Add(Colour(gradient)));
    // A colour without a value is not stored.
    ASSERT_EQ(0, d->colors.Add(psys::New<IxColor>(1)));
    auto *layer = psys::New<InDocumentLayer>();
    layer->name = u"Text";
    layer->colorName = u"Blue";
    layer->flags[0] = 1;
    layer->flags[1] = 0;
    layer->flags[4] = 2;
    ASSERT_EQ(0, defaults.AddLayer(layer));
    // A layer that is all defaults is a member of the list all the same.
    ASSERT_EQ(0, defaults.AddLayer(psys::New<InDocumentLayer>()));
    ASSERT_EQ(0, d->AddAttribute(NamedColour(u"Paper", InAttributeColor::kNoTint)));
    // Only the first and fifth groups are named. After reading, the fifth must still be at index 4
    // and index 1 must be default, so the gap between them may not close up.
    d->styleGroups[0].name = u"Group one";
    d->styleGroups[4].name = u"Group five";
    auto *objectStyle = psys::New<InObjectStyle>();
    objectStyle->name = u"Frame";
    ASSERT_EQ(0, d->objectStyles.Add(objectStyle));
    auto *variable = psys::New<InTextVariable>();
    variable->name = u"Chapter";
    variable->formatterId = 5;
    variable->textAfter = u"after";
    variable->scope = 0;
    variable->includeExtension = 1;
    ASSERT_EQ(0, d->textVariables.Add(variable));
    d->footnotes.prefix = u"[";
    d->footnotes.startNumber = 3;
    ASSERT_EQ(0, d->tableStyles.Add(MakeStyle<InTableStyle>(u"Grid", u"[No Table Style]", 7)));
    auto *cell = MakeStyle<InCellStyle>(u"Head", u"[None]", 9);
    cell->shortcutKey = 2;
    ASSERT_EQ(0, cell->attributes.Add(NamedColour(u"Fill", 20)));
    ASSERT_EQ(0, d->cellStyles.Add(cell));
    EXPECT_EQ(0, defaults.IsEmpty());

    const std::string hex = WriteHex(*defaults.GetData());
    // Hex digits cannot spell this word, as o and r are not among them, so a match can only be a
    // message in place of bytes.
    ASSERT_EQ(std::string::npos, hex.find("error"));
    // The host marker leads.
    EXPECT_NE(std::string::npos, hex.find("49 4e 44 45 53 49 47 4e"));

    IxVorgaben back(1);
    ASSERT_EQ(0, ReadHex(*back.GetData(), hex));
    // Everything but the colour without a value comes back.
    d->colors.DeleteAt(2);
    // The comparison returns an integer, with 0 for equal. It can hold only because the third
    // colour was just deleted from the source: three were added, but two were stored.
    EXPECT_EQ(0, back != defaults);
    IxVorgabenInImpl *b = IxVorgabenInImpl::Of(back);
    EXPECT_DOUBLE_EQ(595.0, back.GetPageWidth());
    EXPECT_DOUBLE_EQ(842.0, back.GetPageHeight());
    EXPECT_EQ(0, b->setupB);
    EXPECT_DOUBLE_EQ(5.0, b->thirdRect.left);
    EXPECT_DOUBLE_EQ(12.5, b->columnGutter);
    ASSERT_EQ(2, b->colors.GetCount());
    EXPECT_EQ(0, IxColorInImpl::Of(*b->colors.GetAt(0))->GetDisplayName().Compare(u"Red (40%)"));
    EXPECT_EQ(0, b->colors.GetAt(1)->GetImpl()->GetName().Compare(u"Dawn"));
    ASSERT_EQ(2, back.GetLayerCount());
    EXPECT_EQ(0, b->GetLayerAt(0)->flags[1]);
    EXPECT_EQ(2, b->GetLayerAt(0)->flags[4]);
    // The default layer keeps its place at index 1. Leaving it out of the stored form would shift
    // the layers behind it.
    EXPECT_TRUE(b->GetLayerAt(1)->IsDefault());
    ASSERT_EQ(1, b->GetAttributeCount());
    EXPECT_EQ(IxAttributeType::Color, b->GetAttributeAt(0)->GetType());
    EXPECT_EQ(0, b->styleGroups[4].name.Compare(u"Group five"));
    EXPECT_TRUE(b->styleGroups[1].IsDefault());
    ASSERT_EQ(1, b->textVariables.GetCount());
    // The variable still belongs to the list in the source set, so the pointer is valid as long as
    // that set lives and the list keeps it.
    EXPECT_TRUE(b->textVariables.GetAt(0)->Equals(*variable));
    EXPECT_EQ(3, b->footnotes.startNumber);
    ASSERT_EQ(1, b->cellStyles.GetCount());
    EXPECT_EQ(1, b->cellStyles.GetAt(0)->attributes.GetCount());

    // A copy through the handle is equal and independent; Clear empties it.
    IxVorgaben copy(defaults);
    EXPECT_EQ(0, copy != defaults);
    // If the two sets shared layer objects, this would rename the source's layer too, and the
    // check for "Text" below would fail.
    IxVorgabenInImpl::Of(copy)->GetLayerAt(0)->name = u"Other";
    EXPECT_NE(0, copy != defaults);
    EXPECT_EQ(0, d->GetLayerAt(0)->name.Compare(u"Text"));
    EXPECT_EQ(0, copy.Clear());
    EXPECT_EQ(1, copy.IsEmpty());
}

// Puts one entry in each list, so that a tag turns up once and the whole sequence can be compared.
TEST_F(IxVorgabenInImplTest, MembersAreWrittenInTheirStoredOrder) {
    IxVorgaben defaults(1);
    IxVorgabenInImpl *d = IxVorgabenInImpl::Of(defaults);
    d->page = ZTRealRect(1, 2, 3, 4);
    d->margins = ZTRealRect(5, 6, 7, 8);
    d->columnCount = 2;
    ASSERT_EQ(0, d->colors.Add(Colour(NamedColour(u"Red", 10))));
    ASSERT_EQ(0, d->layers.Add(psys::New<InDocumentLayer>()));
    ASSERT_EQ(0, d->AddAttribute(NamedColour(u"Paper", 5)));
    // A group left at its default writes no tag, as the empty set at the end shows, so all of them
    // get a name here.
    for (InStyleGroup &group : d->styleGroups)
        group.name = u"G";
    auto *objectStyle = psys::New<InObjectStyle>();
    objectStyle->name = u"O";
    ASSERT_EQ(0, d->objectStyles.Add(objectStyle));
    ASSERT_EQ(0, d->textVariables.Add(psys::New<InTextVariable>()));
    ASSERT_EQ(0, d->tableStyles.Add(MakeStyle<InTableStyle>(u"T", u"", 1)));
    ASSERT_EQ(0, d->cellStyles.Add(MakeStyle<InCellStyle>(u"C", u"", 2)));
    TagOrder order;
    ASSERT_EQ(0, ReadHex(order, WriteHex(*defaults.GetData())));
    // The order is not ascending: 14 comes before 13, and 52 and 54 come before 49. Sorting the
    // writes by tag would therefore break this test. The older tags 1 to 10 are not written at
    // all.
    const std::vector<int> expected{4094, 11, 12, 14, 13, 31, 32, 33, 34, 37, 41, 42, 43,
                                    44,   45, 46, 47, 48, 52, 54, 49, 50, 51, 53, 55};
    EXPECT_EQ(expected, order.tags);

    // An empty set writes the marker and the footnote settings only.
    IxVorgaben empty(1);
    ASSERT_EQ(0, ReadHex(order, WriteHex(*empty.GetData())));
    EXPECT_EQ((std::vector<int>{4094, 51}), order.tags);
}

TEST_F(IxVorgabenInImplTest, OlderTagsAndUnknownColourKindsAreRead) {
    // Page 1-4 (left, top, right, bottom), margins 5-8, the margin option as a byte, setup B as
    // 10; a colour of a kind that cannot be made and one of a plain number kind are dropped with
    // their values, and reading goes on.
    Written old([](ZTTagWriter &w) {
        (void)w.WriteChars(4094, "INDESIGN", 0);
        (void)w.WriteDouble(1, 2.0);
        (void)w.WriteDouble(2, 3.0);
        (void)w.WriteDouble(3, 400.0);
        (void)w.WriteDouble(4, 600.0);
        (void)w.WriteDouble(5, 11.0);
        (void)w.WriteDouble(6, 12.0);
        (void)w.WriteDouble(7, 13.0);
        (void)w.WriteDouble(8, 14.0);
        (void)w.WriteByte(9, 1);
        (void)w.WriteLong(10, 6);
        (void)w.WriteLong(41, 999);
        // The kind 999 has no maker, so this value has no object to go into. It must be skipped as
        // a whole for the next tag 41 to be found.
        InAttributeColor lost(0x1C01);
        (void)w.WriteStruct(42, lost);
        (void)w.WriteLong(41, IxAttributeType::Long);
        // This value is well formed, but a plain number cannot stand behind a colour handle, so
        // the kind is what rules it out.
        IxAttributeLong number(5);
        (void)w.WriteStruct(42, number);
        (void)w.WriteLong(41, IxAttributeType::Color);
        InAttributeColor kept(0x1C01);
        kept.SetName(ZTWString(u"Kept"));
        (void)w.WriteStruct(42, kept);
        // Comes after all the colours, so finding this layer proves that the dropped values did
        // not end the reading early.
        InDocumentLayer layer;
        layer.name = u"After";
        (void)w.WriteStruct(43, layer);
    });
    IxVorgaben defaults(1);
    // Dropping two colours does not count as a failure; the read still returns 0.
    ASSERT_EQ(0, ReadHex(*defaults.GetData(), WriteHex(old)));
    IxVorgabenInImpl *d = IxVorgabenInImpl::Of(defaults);
    EXPECT_DOUBLE_EQ(2.0, d->page.left);
    EXPECT_DOUBLE_EQ(3.0, d->page.top);
    EXPECT_DOUBLE_EQ(400.0, d->page.right);
    EXPECT_DOUBLE_EQ(600.0, d->page.bottom);
    ZTRealRect margins;
    int32_t option = 0;
    // Both results come back through the arguments. The option starts at 0, so the 1 expected
    // below can only come from the byte in tag 9.
    defaults.GetGuideRect(margins, option);
    EXPECT_DOUBLE_EQ(11.0, margins.left);
    EXPECT_DOUBLE_EQ(12.0, margins.top);
    EXPECT_DOUBLE_EQ(13.0, margins.right);
    EXPECT_DOUBLE_EQ(14.0, margins.bottom);
    EXPECT_EQ(1, option);
    EXPECT_EQ(6, d->setupB);
    // Three kinds were written and two were dropped, which leaves the one named "Kept".
    ASSERT_EQ(1, d->colors.GetCount());
    EXPECT_EQ(0, d->colors.GetAt(0)->GetImpl()->GetName().Compare(u"Kept"));
    ASSERT_EQ(1, d->GetLayerCount());
    EXPECT_EQ(0, d->GetLayerAt(0)->name.Compare(u"After"));
}

// Checks how index-based calls behave when the list shrinks, and which key goes with each name in
// the name lists.
TEST_F(IxVorgabenInImplTest, LayersAndStyleNamesThroughTheHandle) {
    IxVorgaben defaults(1);
    IxVorgabenInImpl *d = IxVorgabenInImpl::Of(defaults);
    for (const char16_t *name : {u"A", u"B", u"C"}) {
        auto *layer = psys::New<InDocumentLayer>();
        layer->name = name;
        ASSERT_EQ(0, defaults.AddLayer(layer));
    }
    // Only a document layer is taken; anything else is deleted and refused.
    EXPECT_EQ(0x70005, defaults.AddLayer(psys::New<InTextVariable>()));
    // Takes out "B", so "C" moves from index 2 to index 1.
    EXPECT_EQ(0, defaults.RemoveLayer(1));
    // An index past the end is not an error: the call returns 0 and the two remaining layers stay.
    EXPECT_EQ(0, defaults.RemoveLayer(5));
    EXPECT_EQ(nullptr, defaults.GetLayer(2));
    LBArray2 names;
    ASSERT_EQ(0, defaults.GetLayerNames(names));
    ASSERT_EQ(2, names.GetCount());
    EXPECT_EQ(0, names.GetTextAt(1)->Compare(u"C"));
    // For layers the key is the position in the list, so "C" has key 1 after the removal.
    EXPECT_EQ(1, names.GetKeyAt(1));

    ASSERT_EQ(0, d->tableStyles.Add(MakeStyle<InTableStyle>(u"T", u"", 31)));
    ASSERT_EQ(0, d->cellStyles.Add(MakeStyle<InCellStyle>(u"C", u"", 41)));
    // The same array is used again. The count of 1 below shows that the call replaces the two
    // layer names instead of adding to them.
    ASSERT_EQ(0, defaults.GetTableStyleNames(names));
    ASSERT_EQ(1, names.GetCount());
    // For styles the key is the style id, not the position: the only style sits at index 0 but has
    // key 31.
    EXPECT_EQ(31, names.GetKeyAt(0));
    ASSERT_EQ(0, defaults.GetCellStyleNames(names));
    EXPECT_EQ(41, names.GetKeyAt(0));
}

// A base has to be in the target before the style that names it, so each requested style is
// preceded by those of its bases that are not there yet.
TEST_F(IxVorgabenInImplTest, MergingTableStylesBringsTheirBaseChainsDeepestFirst) {
    IxVorgaben source(1);
    InTableStyleArr &from = IxVorgabenInImpl::Of(source)->tableStyles;
    // The source lists the derived style before its bases, so copying in source order would not
    // give the expected result.
    ASSERT_EQ(0, from.Add(MakeStyle<InTableStyle>(u"Top", u"Mid", 1)));
    ASSERT_EQ(0, from.Add(MakeStyle<InTableStyle>(u"Mid", u"Root", 2)));
    // No style of this base name exists in the source, so the chain ends at "Root".
    ASSERT_EQ(0, from.Add(MakeStyle<InTableStyle>(u"Root", u"[No table style]", 3)));
    auto *shared = MakeStyle<InTableStyle>(u"Shared", u"Root", 4);
    shared->shortcutKey = 5;
    shared->shortcutModifiers = 6;
    ASSERT_EQ(0, shared->attributes.Add(NamedColour(u"Ink", 10)));
    ASSERT_EQ(0, from.Add(shared));
    // A circle of bases ends where it repeats.
    ASSERT_EQ(0, from.Add(MakeStyle<InTableStyle>(u"Ring1", u"Ring2", 5)));
    ASSERT_EQ(0, from.Add(MakeStyle<InTableStyle>(u"Ring2", u"Ring1", 6)));

    IxVorgaben target(1);
    InTableStyleArr &own = IxVorgabenInImpl::Of(target)->tableStyles;
    // This style has the same name as one in the source but its own id, 70, and no base. The
    // pointer is kept because the merge is expected to update this very object, not to replace it.
    auto *existing = MakeStyle<InTableStyle>(u"Shared", u"", 70);
    ASSERT_EQ(0, existing->attributes.Add(NamedColour(u"Old", 1)));
    ASSERT_EQ(0, own.Add(existing));

    LBArray2 names;
    // "Missing" is in neither set and is passed over without an error. The keys are all 0, which
    // is no style's id, so the lookup has to go by name.
    for (const char16_t *name : {u"Top", u"Missing", u"Shared", u"Ring1"})
        ASSERT_EQ(0, names.Add(ZTWString(name), 0));
    ASSERT_EQ(0, target.MergeTableStyles(source, names));
    // "Shared" was there first. "Top" brings "Root", "Mid" and itself. "Shared" is then updated in
    // place and finds "Root" already present. "Ring1" brings "Ring2", whose base is "Ring1" again,
    // so the walk stops and adds the two in that order.
    const std::vector<std::u16string> expected{u"Shared", u"Root", u"Mid", u"Top", u"Ring2", u"Ring1"};
    EXPECT_EQ(expected, Names(own));
    // The style already there keeps its name and id and takes over the rest.
    EXPECT_EQ(70u, existing->styleId);
    EXPECT_EQ(0, existing->baseStyleName.Compare(u"Root"));
    // The base id is neither the old 170 nor the source's 104. It is reset, and the link to the
    // base is held by name alone.
    EXPECT_EQ(0u, existing->baseStyleId);
    EXPECT_EQ(5, existing->shortcutKey);
    EXPECT_EQ(6, existing->shortcutModifiers);
    // The attributes are replaced, not joined: one is left, and it is "Ink" instead of "Old".
    ASSERT_EQ(1, existing->attributes.GetCount());
    EXPECT_EQ(0, static_cast<InAttributeColor *>(existing->attributes.GetAttribute(0))->GetName().Compare(u"Ink"));
    // Table styles keep their ids when appended.
    EXPECT_EQ(3u, own.GetAt(1)->styleId);

    // Nothing to merge: no names, or other defaults of another kind.
    LBArray2 none;
    // An empty name list means that nothing is merged, not that everything is: the call succeeds
    // and the six styles stay.
    EXPECT_EQ(0, target.MergeTableStyles(source, none));
    EXPECT_EQ(6, own.GetCount());
}

// Cell styles follow their bases as table styles do, but the appended copies do not keep their
// ids.
TEST_F(IxVorgabenInImplTest, MergedCellStylesLoseTheirIdsAndStopAtNone) {
    IxVorgaben source(1);
    InCellStyleArr &from = IxVorgabenInImpl::Of(source)->cellStyles;
    ASSERT_EQ(0, from.Add(MakeStyle<InCellStyle>(u"Body", u"Base", 11)));
    ASSERT_EQ(0, from.Add(MakeStyle<InCellStyle>(u"Base", u"[None]", 12)));
    // The source really holds a style called "[None]", so its absence from the result shows that
    // the walk stops at that name and not because the lookup failed.
    ASSERT_EQ(0, from.Add(MakeStyle<InCellStyle>(u"[None]", u"", 13)));
    IxVorgaben target(1);
    LBArray2 names;
    ASSERT_EQ(0, names.Add(ZTWString(u"Body"), 0));
    ASSERT_EQ(0, target.MergeCellStyles(source, names));
    InCellStyleArr &own = IxVorgabenInImpl::Of(target)->cellStyles;
    const std::vector<std::u16string> expected{u"Base", u"Body"};
    EXPECT_EQ(expected, Names(own));
    for (int32_t i = 0; i < own.GetCount(); ++i) {
        // The source ids 11 and 12, with base ids 111 and 112, all become 0. An appended table
        // style, by contrast, keeps its style id.
        EXPECT_EQ(0u, own.GetAt(i)->styleId);
        EXPECT_EQ(0u, own.GetAt(i)->baseStyleId);
    }
    // With both ids gone, the base name is what still ties "Body" to "Base".
    EXPECT_EQ(0, own.GetAt(1)->baseStyleName.Compare(u"Base"));
    // The source is left as it was.
    EXPECT_EQ(11u, from.GetAt(0)->styleId);
}

} // namespace ix_vorgaben_in_impl_test
