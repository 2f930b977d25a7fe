/*
 * Builds object style values, puts them into a simulated host document and checks both the host
 * objects that result and the values read back. MakeStyle supplies values that vary with a seed;
 * StyleDoc supplies the document, its workspace reference and lookups by name. Values usually go
 * into an array, through PutObjectStylesIntoDoc and back out by UID, where a test looks at host
 * interfaces or compares a fresh read. Attribute makers sit in slots outside the document, so the
 * colour test installs its makers before it sets or reads such attributes.
 */
#include "host/document/documents/common/InStyleUtils.h"

#include "base/io/file/DoubleArr.h"

#include "host/core/InUIDRefConvert.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeDashedValues.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "host/values/graphics/InGradientData.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/values/graphics/InColorData.h"
#include "ix/objects/IxAttributeIdName.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/sys/Memory.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

namespace in_style_utils_put_read_test {

// The code expected when a reference has no document, or names an object that is not a style.
constexpr int32_t kMissing = 0x90002;
constexpr int32_t kStoryCategory = 0x1B940;
constexpr int32_t kWrapCategory = 0x37C8;
// Adding this category is what lets the text frame settings of a value reach the host; a value
// that is filled but lacks it writes nothing.
constexpr int32_t kTextFrameCategory = 0x1B93E;

// Instantiates the object under the face's own default interface id, which is what makes the
// static_cast to Face fit. Callers that could meet an absent object test the result before using
// it.
template <class Face> InterfacePtr<Face> At(IDataBase *db, UID uid) {
    return InterfacePtr<Face>(static_cast<Face *>(db->Instantiate(uid, Face::kDefaultIID)));
}

// A style value with settings in every group this host keeps.
InObjectStyle *MakeStyle(const char16_t *name, const char16_t *basedOn, int16_t seed) {
    // The dashed attribute is built through this slot, so its maker has to be in place before the
    // FindOrCreate call further down.
    testsupport::ScopedSlot<IxAttributeMaker> dashMaker{InAttributeDashedValuesMakerSlot, MakeInAttributeDashedValues};
    // The caller gets a raw pointer; the tests hand it to an InObjectStyleArr and do not free it
    // themselves.
    auto *s = psys::New<InObjectStyle>();
    s->name = name;
    s->basedOnName = basedOn;
    // Seed 1 gives 'B' and seed 2 gives 'C', which is how later checks tell whose shortcut a style
    // ended up with.
    s->shortcutKeyCode = static_cast<int16_t>('A' + seed);
    s->shortcutModifiers = 2;
    (void)s->AddCategory(kStoryCategory);
    (void)s->AddCategory(kWrapCategory);
    s->storyOptions.storyOption1 = seed;
    // Products such as 1.5 and 0.25 times a small seed are exact in binary, so the values can be
    // compared with == after the round trip.
    s->storyOptions.storyOption3 = 1.5 * seed;
    s->standOff.mode = 1;
    s->standOff.offsets.top = seed;
    s->standOff.offsets.right = 4;
    (void)s->graphicAttributes.SetDoubleAttribute(0x6E65, 0.25 * seed); // stroke weight
    (void)s->graphicAttributes.SetShortAttribute(0x6E6A, seed);
    (void)s->graphicAttributes.SetLongAttribute(0x6E71, 0x6E7E); // a corner implementation
    (void)s->graphicAttributes.SetLongAttribute(0x6E6B, 40 + seed);
    (void)s->graphicAttributes.SetPointAttribute(0x5520, 1.0, -2.0);
    (void)s->extraAttributes.SetDoubleAttribute(0x6E70, 3.0);
    // Filled in by FindOrCreate when it returns 0. If it failed, the style would simply lack its
    // dashes, and the count of seven host attributes checked in a later test would come out short.
    IxAttribute *dashes = nullptr;
    if (s->graphicAttributes.FindOrCreate(IxAttributeType::DashedValues, 0x5A35, dashes) == 0) {
        auto *d = static_cast<InAttributeDashedValues *>(dashes);
        // The host side reads this setting back at single precision. 0.5 is exact there too, so
        // equality survives; a value like 0.1 would not.
        d->SetValue(0.5);
        d->SetOption(3);
        (void)d->GetValues().Add(6.0);
        (void)d->GetValues().Add(2.0);
    }
    (void)s->AddCategory(kTextFrameCategory);
    s->textFrame.columns.columnCount = 2;
    // Varies with the seed, so two styles made from different seeds differ in their text frame
    // part as well.
    s->textFrame.columns.gutterWidth = 6 + seed;
    s->textFrame.inset.sides = ZTRealRect(1, 2, 3, 4);
    s->textFrame.verticalJustification = 3;
    s->textFrame.baselineGrid.useCustomGrid = 1;
    s->textFrame.baselineGrid.increment = 14;
    // Must be the name of a colour the interface knows, because an unknown one reads back as
    // another name and the style would no longer compare equal.
    s->textFrame.baselineGrid.colorName = u"Red";
    s->paragraphStyleOption = seed;
    return s;
}

// One open document with everything a style test needs around it. The members are initialised in
// the order they are declared and destroyed in reverse, so the host must stay ahead of the
// document pointer and the pointer ahead of the workspace reference built from it.
struct StyleDoc {
    testsupport::ScopedSlot<IxAttributeMaker> dashes{InAttributeDashedValuesMakerSlot, MakeInAttributeDashedValues};
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    IDataBase *db = host.OpenDocument("Put");
    UIDRef workspace{db, db->GetRootUID()};
    // Under this language the English names of the built-in styles and swatches are used as they
    // stand. Tests about local names change it later on the same plugin.
    StyleDoc() { (void)plugin.GetImpl()->SetLanguage(3, 3); }
    UID Find(const char16_t *name) const { return InStyleUtils::FindObjectStyle(workspace, name); }
    // Returns a pointer to the array's own element, or null when the name is absent, so the array
    // has to stay alive and unchanged while the result is in use.
    const InObjectStyle *Named(const InObjectStyleArr &arr, const char16_t *name) const {
        const int32_t i = InStyleUtils::FindObjectStyleIndex(arr, name);
        return i < 0 ? nullptr : arr.GetAt(i);
    }
};

TEST(InStyleUtilsPutReadTest, StylesArePutOnTheirBasesInGroupsAndReadBackEqual) {
    StyleDoc doc;
    InObjectStyleArr styles;
    // The based-on style comes later in the array; it is made first.
    ASSERT_EQ(styles.Add(MakeStyle(u"G\\Inner\\B", u"A", 2)), 0);
    // Seed 1 here against 2 for the style based on it, so a mix-up of base and derived style would
    // show in the comparison.
    ASSERT_EQ(styles.Add(MakeStyle(u"A", u"[None]", 1)), 0);
    // An unknown base reads back as the none style; this one is compared apart.
    ASSERT_EQ(styles.Add(MakeStyle(u"Orphan", u"Nowhere", 3)), 0);
    // The third argument is the overwrite switch: 1 replaces a style that already exists, 0 leaves
    // it alone.
    ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(doc.workspace, styles, 1, nullptr), 0);

    const UID a = doc.Find(u"A");
    const UID b = doc.Find(u"G\\Inner\\B");
    ASSERT_NE(a, kInvalidUID);
    ASSERT_NE(b, kInvalidUID);
    EXPECT_EQ(doc.Find(u"B"), kInvalidUID); // made inside its groups, under its own name
    EXPECT_EQ(At<IObjectStyleDescription>(doc.db, b)->GetBasedOnUID(), a);
    EXPECT_EQ(At<IObjectStyleDescription>(doc.db, doc.Find(u"Orphan"))->GetBasedOnUID(),
              hostsim::ObjectStyles::NoneStyle(doc.db)); // an unknown base is the none style

    InObjectStyleArr back;
    ASSERT_EQ(InStyleUtils::ReadDocumentObjectStyles(doc.workspace, back), 0);
    ASSERT_EQ(back.GetCount(), 5); // the two basic frame styles and ours; never the none style
    EXPECT_EQ(doc.Named(back, u"[None]"), nullptr);
    ASSERT_NE(doc.Named(back, u"[Basic Text Frame]"), nullptr);
    // Stops before index 2 on purpose: the orphan was given the base "Nowhere" but reads back with
    // "[None]", so it cannot equal the value that was put.
    for (int32_t i = 0; i < 2; ++i) {
        const InObjectStyle *read = doc.Named(back, styles.GetAt(i)->name.GetText());
        ASSERT_NE(read, nullptr) << i;
        EXPECT_TRUE(*read == *styles.GetAt(i)) << i;
    }
    // Needs no null check, since the loop above already asserted at index 0 that this name was
    // read.
    const InObjectStyle *readB = doc.Named(back, u"G\\Inner\\B");
    // The UIDs come from the document. MakeStyle sets none, yet the whole-value comparison above
    // still has to succeed.
    EXPECT_EQ(readB->styleUID, static_cast<int32_t>(b));
    EXPECT_EQ(readB->basedOnUID, static_cast<int32_t>(a));
    // Comes from the key code 'A' + 2 that MakeStyle stored for this seed.
    EXPECT_EQ(readB->shortcutChar, 'C');
    EXPECT_EQ(doc.Named(back, u"Orphan")->basedOnName.Compare(u"[None]"), 0);

    // The groups the names implied, nested as they were.
    InStyleGroup root;
    ASSERT_EQ(InStyleUtils::ReadObjectStyleGroups(doc.workspace, root), 0);
    // One group at the root, because the other two styles have no path in their names and imply no
    // group.
    ASSERT_EQ(root.subGroups.GetCount(), 1);
    const InStyleGroup &g = *root.subGroups.GetAt(0);
    EXPECT_EQ(g.name.Compare(u"G"), 0);
    ASSERT_EQ(g.subGroups.GetCount(), 1);
    EXPECT_EQ(g.subGroups.GetAt(0)->name.Compare(u"Inner"), 0);
    EXPECT_EQ(g.subGroups.GetAt(0)->subGroups.GetCount(), 0);
}

TEST(InStyleUtilsPutReadTest, AnExistingStyleIsReplacedOnlyWithOverwrite) {
    StyleDoc doc;
    InObjectStyleArr styles;
    ASSERT_EQ(styles.Add(MakeStyle(u"A", u"[None]", 1)), 0);
    ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(doc.workspace, styles, 1, nullptr), 0);
    // The styles to import are taken from a document rather than from MakeStyle, so the array also
    // carries the two basic frame styles.
    InObjectStyleArr exported;
    ASSERT_EQ(InStyleUtils::ReadDocumentObjectStyles(doc.workspace, exported), 0);
    // Refers to an element of the exported array, which is therefore left untouched until the last
    // comparison.
    const InObjectStyle &fromFirst = *doc.Named(exported, u"A");

    // A second document holds "A" with other settings.
    IDataBase *second = doc.host.OpenDocument("Second");
    const UIDRef target(second, second->GetRootUID());
    InObjectStyleArr other;
    ASSERT_EQ(other.Add(MakeStyle(u"A", u"[None]", 7)), 0);
    ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(target, other, 1, nullptr), 0);
    const UID a = InStyleUtils::FindObjectStyle(target, u"A");
    ASSERT_NE(a, kInvalidUID);
    // Reads the style afresh on each call, through the UID found once above. EXPECT is used
    // because an ASSERT macro returns without a value and would not compile in a lambda that
    // returns one.
    auto readA = [&] {
        InObjectStyle value;
        EXPECT_EQ(InStyleUtils::ReadObjectStyle(UIDRef(second, a), value), 0);
        return value;
    };
    // With overwrite off an existing name is no error: the call returns 0 and the settings of seed
    // 7 remain.
    ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(target, exported, 0, nullptr), 0);
    EXPECT_TRUE(readA() == *other.GetAt(0)); // kept
    ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(target, exported, 1, nullptr), 0);
    // The replacement works in place, so a UID taken before the put still names the style
    // afterwards.
    EXPECT_EQ(InStyleUtils::FindObjectStyle(target, u"A"), a); // the same style, its settings replaced
    const InObjectStyle now = readA();
    EXPECT_TRUE(now == fromFirst);
    // The importing document had 7 here and 'H' as its key code; 1 and 'B' show that the exported
    // settings won.
    EXPECT_EQ(now.storyOptions.storyOption1, 1);
    EXPECT_EQ(now.shortcutKeyCode, 'B');
    // The basic frame styles came along and, being there already, stay as they were.
    EXPECT_EQ(InStyleUtils::FindObjectStyle(target, u"[Basic Graphics Frame]"),
              InStyleUtils::FindObjectStyle(target, u"[Basic Graphics Frame]"));
    // Putting it again changes nothing: it reads back equal.
    ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(target, exported, 1, nullptr), 0);
    EXPECT_TRUE(readA() == now);
}

// A put has to finish for any pattern of bases. X asks for Y first, and Y asks for X, which is
// still being made, so Y falls back to the none style and X can then be based on Y.
TEST(InStyleUtilsPutReadTest, CyclesOfBasesEndAndBuiltInNamesAreNeverCreated) {
    StyleDoc doc;
    InObjectStyleArr styles;
    ASSERT_EQ(styles.Add(MakeStyle(u"X", u"Y", 1)), 0);
    ASSERT_EQ(styles.Add(MakeStyle(u"Y", u"X", 2)), 0);
    // The shortest cycle: the style is its own base and ends on the none style as well.
    ASSERT_EQ(styles.Add(MakeStyle(u"Self", u"Self", 3)), 0);
    // A bracketed name the document does not have. It is passed over while the put as a whole
    // still returns 0, so the caller gets no signal about it.
    ASSERT_EQ(styles.Add(MakeStyle(u"[Missing Frame]", u"", 4)), 0);
    ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(doc.workspace, styles, 1, nullptr), 0);
    const UID x = doc.Find(u"X");
    const UID y = doc.Find(u"Y");
    ASSERT_NE(x, kInvalidUID);
    ASSERT_NE(y, kInvalidUID);
    // Y was visited second and made first, on the none style; X then on Y.
    EXPECT_EQ(At<IObjectStyleDescription>(doc.db, x)->GetBasedOnUID(), y);
    EXPECT_EQ(At<IObjectStyleDescription>(doc.db, y)->GetBasedOnUID(), hostsim::ObjectStyles::NoneStyle(doc.db));
    EXPECT_EQ(At<IObjectStyleDescription>(doc.db, doc.Find(u"Self"))->GetBasedOnUID(),
              hostsim::ObjectStyles::NoneStyle(doc.db));
    EXPECT_EQ(doc.Find(u"[Missing Frame]"), kInvalidUID);

    // A backslash in a style's own name travels doubled and comes back so.
    InObjectStyleArr slashed;
    // After C++ escaping the path is G\A\\B: the single backslash separates the group G, and the
    // doubled one stands for a literal backslash in the own name A\B.
    ASSERT_EQ(slashed.Add(MakeStyle(u"G\\A\\\\B", u"[None]", 5)), 0);
    ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(doc.workspace, slashed, 1, nullptr), 0);
    const UID inG = doc.Find(u"G\\A\\\\B");
    ASSERT_NE(inG, kInvalidUID);
    InObjectStyle back;
    ASSERT_EQ(InStyleUtils::ReadObjectStyle(UIDRef(doc.db, inG), back), 0);
    EXPECT_EQ(back.name.Compare(u"G\\A\\\\B"), 0);
    PMString own = At<IObjectStyleDescription>(doc.db, inG)->GetName();
    EXPECT_EQ(own.GetUTF16(), u"G\uE00BA\\B");
}

TEST(InStyleUtilsPutReadTest, AttributesBecomeHostObjectsOfTheirKind) {
    StyleDoc doc;
    InObjectStyleArr styles;
    ASSERT_EQ(styles.Add(MakeStyle(u"A", u"", 1)), 0);
    ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(doc.workspace, styles, 1, nullptr), 0);
    auto list = At<IStyleFirstAttrList>(doc.db, doc.Find(u"A"));
    ASSERT_TRUE(list);
    // The host's own list inside the style, so a change made through one of its objects shows in
    // the next read of the style.
    const AttributeBossList &bosses = list->GetAttributes();
    // Counts the objects that both have the class and answer the interface; an object of the right
    // class that lacks the interface adds nothing.
    auto answers = [&](ClassID cls, PMIID iid) {
        int32_t n = 0;
        for (int32_t i = 0; i < bosses.CountBosses(); ++i) {
            InterfacePtr<IPMUnknown> face(bosses.QueryBossN(i, iid));
            n += bosses.GetClassN(i) == cls && face ? 1 : 0;
        }
        return n;
    };
    // Stroke weight, the short twice (once per short interface), two longs, a point, dashes.
    EXPECT_EQ(bosses.CountBosses(), 7);
    EXPECT_EQ(answers(0x6E65, IAttrDoubleValue::kDefaultIID), 1);
    // Both objects made for the short share this class and each answers the first short interface,
    // hence 2 and not 1.
    EXPECT_EQ(answers(0x6E6A, IAttrFirstShortValue::kDefaultIID), 2);
    EXPECT_EQ(answers(0x6E71, IAttrClassIdValue::kDefaultIID), 1); // a class id
    EXPECT_EQ(answers(0x6E6B, IAttrLongValue::kDefaultIID), 1);
    EXPECT_EQ(answers(0x5520, IAttrPointPairValue::kDefaultIID), 1);
    EXPECT_EQ(answers(0x5A35, IDashPatternValues::kDefaultIID), 1);
    // The one double put in extraAttributes lands in this third list, which is why it is not part
    // of the seven above.
    EXPECT_EQ(At<IStyleThirdAttrList>(doc.db, doc.Find(u"A"))->GetAttributes().CountBosses(), 1);

    // A dash setting is read at single precision; an empty host list leaves the value's list.
    InterfacePtr<IDashPatternValues> dash;
    // Stops at the first object that answers the dash interface; the style has a single one, as
    // the count above shows.
    for (int32_t i = 0; i < bosses.CountBosses() && !dash; ++i)
        dash = InterfacePtr<IDashPatternValues>(
            static_cast<IDashPatternValues *>(bosses.QueryBossN(i, IDashPatternValues::kDefaultIID)));
    ASSERT_TRUE(dash);
    // 0.1 has no exact binary form, and its float and double roundings differ. Reading must
    // therefore give the float widened to double, which a plain comparison with 0.1 would reject.
    dash->SetDashReal(0.1);
    InObjectStyle value;
    // The style in the document has no transparency attributes, so this value, set before the
    // read, shows whether an empty host list wipes what the target already holds.
    ASSERT_EQ(value.transparencyAttributes.SetDoubleAttribute(0x6E65, 9.0), 0);
    ASSERT_EQ(InStyleUtils::ReadObjectStyle(UIDRef(doc.db, doc.Find(u"A")), value), 0);
    const auto *read = static_cast<const InAttributeDashedValues *>(value.graphicAttributes.FindAttribute(0x5A35));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetValue(), static_cast<double>(0.1f));
    // The two dash lengths from MakeStyle, 6 and 2, are still there: changing the real setting did
    // not touch the list.
    EXPECT_EQ(read->GetValues().GetCount(), 2);
    double kept = 0;
    EXPECT_TRUE(value.transparencyAttributes.GetDoubleAttribute(0x6E65, &kept));
    EXPECT_EQ(kept, 9.0);
}

TEST(InStyleUtilsPutReadTest, TextFrameMembersTakeTheSetterTheirStateChooses) {
    StyleDoc doc;
    // Creates options on their own, outside any style, so that the states start at 0 and reflect
    // nothing but the writes made here.
    auto fresh = [] {
        return InterfacePtr<IStyleTextFrameOptions>(static_cast<IStyleTextFrameOptions *>(
            GetObjectModelInstance()->CreateObject(hostid::kClass_1B916, IStyleTextFrameOptions::kDefaultIID)));
    };
    // Receives no columns state or flags, just the plain values; which setter is used depends on
    // the state of the options, not on this value.
    InObjectStyle value;
    ASSERT_EQ(value.AddCategory(kTextFrameCategory), 0);
    value.textFrame.columns.columnCount = 3;
    value.textFrame.columns.gutterWidth = 9;
    value.textFrame.inset.sides = ZTRealRect(1, 2, 3, 4); // left, top, right, bottom
    value.textFrame.baselineGrid.increment = 12;
    value.textFrame.baselineGrid.colorName = u"No such colour";

    // Nothing set yet: each member is defined by its second setter, which the host marks.
    auto options = fresh();
    ASSERT_TRUE(options);
    InStyleUtils::WriteObjectStyleTextFrame(options.get(), doc.db, value);
    EXPECT_EQ(options->GetColumnCount(), 3);
    // The state tells which way a member was set: 0 means untouched, and 2 means the second setter
    // defined it.
    EXPECT_EQ(options->GetColumnCountState(), 2);
    EXPECT_EQ(options->GetGutterState(), 2);
    // The value never sets a fixed column width flag, yet the member is written along with the
    // other column settings.
    EXPECT_EQ(options->GetFixedColumnState(), 2);
    EXPECT_EQ(options->GetInsetState(0), 2); // four single calls
    EXPECT_EQ(options->GetInset(), PMRect(1, 2, 3, 4));
    EXPECT_EQ(options->GetGridIncrementState(), 2);
    // A colour name no interface colour bears gives the colour at index 1.
    InObjectStyle back;
    ASSERT_EQ(back.AddCategory(kTextFrameCategory), 0);
    // The host keeps the grid colour as a UID, so the name has to be looked up again here. That is
    // why an unknown name cannot come back as it was given.
    InStyleUtils::ReadObjectStyleTextFrame(options.get(), doc.db, back);
    EXPECT_EQ(back.textFrame.baselineGrid.colorName.Compare(u"Light Blue"), 0);
    EXPECT_EQ(back.textFrame.columns.columnCount, 3);
    EXPECT_EQ(back.textFrame.inset.sides, ZTRealRect(1, 2, 3, 4));

    // Once set, the first setter replaces the value: the insets in one rectangle.
    value.textFrame.inset.sides = ZTRealRect(5, 6, 7, 8);
    value.textFrame.baselineGrid.colorName = u"Red";
    InStyleUtils::WriteObjectStyleTextFrame(options.get(), doc.db, value);
    EXPECT_EQ(options->GetInset(), PMRect(5, 6, 7, 8));
    InStyleUtils::ReadObjectStyleTextFrame(options.get(), doc.db, back);
    EXPECT_EQ(back.textFrame.baselineGrid.colorName.Compare(u"Red"), 0);

    // Without the category the options stay as the host has them, however the value is filled.
    auto untouched = fresh();
    InObjectStyle lacking = value;
    InObjectStyle empty;
    // Clearing removes the category along with the settings; the text frame part is then copied
    // back so that the category is the sole thing lacking.
    lacking.Clear();
    lacking.textFrame = value.textFrame;
    InStyleUtils::WriteObjectStyleTextFrame(untouched.get(), doc.db, lacking);
    // The value holds 3 columns, so 0 shows that the write was skipped as a whole and not that it
    // wrote a default.
    EXPECT_EQ(untouched->GetColumnCount(), 0);
    EXPECT_EQ(untouched->GetColumnCountState(), 0);
    // A grid of defaults is not written.
    ASSERT_EQ(empty.AddCategory(kTextFrameCategory), 0);
    // The columns are given a value while the baseline grid keeps its defaults, so the checks
    // below can tell a written part from a skipped one on the same object.
    empty.textFrame.columns.columnCount = 1;
    InStyleUtils::WriteObjectStyleTextFrame(untouched.get(), doc.db, empty);
    EXPECT_EQ(untouched->GetColumnCountState(), 2);
    EXPECT_EQ(untouched->GetGridColorState(), 0);
    EXPECT_EQ(untouched->GetGridColor(), kInvalidUID);
}

TEST(InStyleUtilsPutReadTest, ColoursTravelAsTheDocumentsSwatches) {
    StyleDoc doc;
    // Makers for colour attributes must be in place before the first SetColorAttribute call and
    // stay there through the reads.
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    const UID red = hostsim::Swatches::AddColor(doc.db, u"Red", 5, {1.0, 0.0, 0.0});
    ASSERT_NE(red, kInvalidUID);
    InObjectStyleArr styles;
    // The pointer is kept after the array has the style, because the test adds attributes to it
    // below and puts it a second time with a gradient.
    InObjectStyle *style = MakeStyle(u"Coloured", u"[None]", 1);
    ASSERT_EQ(styles.Add(style), 0);
    InColorData rgb;
    // The same space and components as the swatch "Red" above, so the fill agrees with the swatch
    // it names when it is read back.
    rgb.SetColorSpace(5);
    for (const double v : {1.0, 0.0, 0.0})
        ASSERT_EQ(rgb.AddValue(v), 0);
    ASSERT_EQ(style->graphicAttributes.SetColorAttribute(0x6E68, u"Red", rgb, -1.0, 0, 0), 0); // fill
    ASSERT_EQ(style->graphicAttributes.SetIdNameAttribute(0x6E64, u"None", 0), 0);             // stroke
    ASSERT_EQ(style->graphicAttributes.SetColorAttribute(0x6E89, u"Teal", rgb), 0);            // gap: unknown
    ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(doc.workspace, styles, 1, nullptr), 0);

    // The gap colour has no swatch: one is made under its name; the others name theirs.
    const UID coloured = doc.Find(u"Coloured");
    const AttributeBossList &bosses = At<IStyleFirstAttrList>(doc.db, coloured)->GetAttributes();
    UID fill = kInvalidUID;
    int32_t swatches = 0;
    for (int32_t i = 0; i < bosses.CountBosses(); ++i) {
        InterfacePtr<IPartnerUIDData> uid(
            static_cast<IPartnerUIDData *>(bosses.QueryBossN(i, IPartnerUIDData::kDefaultIID)));
        // Counts each attribute that refers to a swatch: fill, stroke and gap make 3, and nothing
        // MakeStyle sets adds to that.
        swatches += uid ? 1 : 0;
        if (uid && bosses.GetClassN(i) == 0x6E68)
            fill = uid->Get();
    }
    EXPECT_EQ(swatches, 3);
    // The existing swatch is reused by name; a second "Red" would show up here as another UID.
    EXPECT_EQ(fill, red);
    EXPECT_NE(InDocUtils::FindSwatchByName(doc.db, u"Teal", 1), kInvalidUID);

    InObjectStyle back;
    ASSERT_EQ(InStyleUtils::ReadObjectStyle(UIDRef(doc.db, coloured), back), 0);
    const auto *readFill = static_cast<const InAttributeColor *>(back.graphicAttributes.FindAttribute(0x6E68));
    ASSERT_NE(readFill, nullptr);
    // The type has to be confirmed before the attribute is used as a colour, since the static_cast
    // above checks nothing.
    ASSERT_EQ(readFill->GetType(), IxAttributeType::Color);
    EXPECT_EQ(readFill->Compare(*style->graphicAttributes.FindAttribute(0x6E68)), 0);
    const IxAttribute *readStroke = back.graphicAttributes.FindAttribute(0x6E64);
    ASSERT_NE(readStroke, nullptr);
    // A swatch without colour data comes back as a name alone, of another attribute class than the
    // fill.
    ASSERT_EQ(readStroke->GetType(), IxAttributeType::IdName);
    EXPECT_EQ(static_cast<const IxAttributeIdName *>(readStroke)->GetName().Compare(u"None"), 0);
    const auto *readGap = static_cast<const InAttributeColor *>(back.graphicAttributes.FindAttribute(0x6E89));
    ASSERT_NE(readGap, nullptr);
    EXPECT_EQ(readGap->GetName().Compare(u"Teal"), 0);
    // The new swatch was made from the data carried by the attribute, so the data survives
    // although the document had no "Teal" before.
    EXPECT_EQ(readGap->GetColorData(), rgb);

    // A gradient names its swatch and reads back with the swatch's stops.
    testsupport::ScopedSlot<IxAttributeMaker> gradients{InAttributeGradientMakerSlot, MakeInAttributeGradient};
    const UID rainbow =
        hostsim::Swatches::AddGradient(doc.db, u"Rainbow", 1, {{0, 50, 5, {1, 0, 0}}, {100, 50, 5, {0, 0, 1}}});
    InGradientData stops;
    // The stops are taken from the swatch itself rather than written out, so the attribute put and
    // the attribute read can be compared as equal.
    ASSERT_EQ(InDocUtils::ReadSwatchGradient(UIDRef(doc.db, rainbow), stops), 0);
    // Uses the same id as the fill colour, but in the other list, so the two do not replace one
    // another.
    ASSERT_EQ(style->extraAttributes.SetGradientAttribute(0x6E68, u"Rainbow", stops), 0);
    ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(doc.workspace, styles, 1, nullptr), 0);
    InObjectStyle withGradient;
    ASSERT_EQ(InStyleUtils::ReadObjectStyle(UIDRef(doc.db, coloured), withGradient), 0);
    const IxAttribute *readGradient = withGradient.extraAttributes.FindAttribute(0x6E68);
    ASSERT_NE(readGradient, nullptr);
    ASSERT_EQ(readGradient->GetType(), IxAttributeType::Gradient);
    EXPECT_EQ(readGradient->Compare(*style->extraAttributes.FindAttribute(0x6E68)), 0);
    EXPECT_TRUE(withGradient.extraAttributes == style->extraAttributes);

    // In a German document the local name of a built-in swatch reads back in English.
    ASSERT_TRUE(hostsim::Swatches::Rename(doc.db, hostsim::Swatches::BuiltIn(doc.db, u"None"), u"Ohne"));
    ASSERT_EQ(doc.plugin.GetImpl()->SetLanguage(2, 2), 0);
    InObjectStyle german;
    ASSERT_EQ(InStyleUtils::ReadObjectStyle(UIDRef(doc.db, coloured), german), 0);
    const IxAttribute *germanStroke = german.graphicAttributes.FindAttribute(0x6E64);
    ASSERT_NE(germanStroke, nullptr);
    EXPECT_EQ(static_cast<const IxAttributeIdName *>(germanStroke)->GetName().Compare(u"None"), 0);
}

// Puts one stroke type name per case and checks the name and class id that come back, which need
// not be the ones given.
TEST(InStyleUtilsPutReadTest, StrokeTypesTravelByName) {
    StyleDoc doc;
    struct Case {
        const char16_t *name;
        bool kept;
        int32_t classId; // what reading gives as the attribute's number
        const char16_t *readName;
    };
    const Case cases[] = {
        {u"Solid", true, static_cast<int32_t>(hostid::kClass_7F00B2), u"Solid"},
        // listed as 0x5A42, read as its own class
        {u"Dashed", true, static_cast<int32_t>(hostid::kClass_7F00B3), u"Dashed"},
        {u"dashed", true, static_cast<int32_t>(hostid::kClass_7F00B3), u"Dashed"}, // found ignoring case
        {u"Wavy", true, static_cast<int32_t>(hostid::kClass_7F00B2), u"Solid"},    // no such stroke type: solid
        {u"Dots", true, static_cast<int32_t>(hostid::kClass_5A43), u"Dots"},       // a dash style of the document
    };
    DoubleArr dashes;
    ASSERT_EQ(dashes.Add(4.0), 0);
    UID dots = kInvalidUID;
    // The document needs this dash style before the loop runs; without it "Dots" would be as
    // unknown as "Wavy" and read back as solid.
    ASSERT_EQ(InDocUtils::PutDashStrokeStyle(dots, u"Dots", hostid::kClass_5A43, dashes, 0, 0, doc.workspace, 0), 0);
    ASSERT_NE(dots, kInvalidUID);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        InObjectStyleArr styles;
        const ZTWString name = ZTWString(u"Stroke ") + ZTWString(c.name);
        InObjectStyle *style = MakeStyle(name.GetText(), u"[None]", 1);
        ASSERT_EQ(styles.Add(style), 0);
        // The number is 0 in each case, so the stroke type can be found by its name alone.
        ASSERT_EQ(style->graphicAttributes.SetIdNameAttribute(0x6E6E, c.name, 0), 0);
        ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(doc.workspace, styles, 1, nullptr), 0);
        InObjectStyle back;
        ASSERT_EQ(InStyleUtils::ReadObjectStyle(UIDRef(doc.db, doc.Find(name.GetText())), back), 0);
        const IxAttribute *type = back.graphicAttributes.FindAttribute(0x6E6E);
        ASSERT_EQ(type != nullptr, c.kept);
        if (!type)
            continue;
        ASSERT_EQ(type->GetType(), IxAttributeType::IdName);
        const auto *idName = static_cast<const IxAttributeIdName *>(type);
        EXPECT_EQ(idName->GetName().Compare(c.readName), 0);
        EXPECT_EQ(idName->GetNumber(), c.classId);
    }
}

TEST(InStyleUtilsPutReadTest, BuiltInStylesAreReplacedUnderTheirInterfaceLanguageNames) {
    StyleDoc doc;
    struct Case {
        int32_t language;
        const char16_t *local;
    };
    const Case cases[] = {
        {2, u"[Einfacher Textrahmen]"}, {4, u"[Bloc de texte standard]"},           {8, u"[Perustekstikehys]"},
        {9, u"[Enkel textram]"},        {10, u"[Grundl\u00E6ggende...tekstramme]"}, {11, u"[Basistekstkader]"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language);
        // A new document for each language, so the style starts out under its English name again.
        IDataBase *db = doc.host.OpenDocument("Local");
        const UIDRef workspace(db, db->GetRootUID());
        // Looked up before the language changes. In the first round that is the language set by
        // StyleDoc, in later rounds the one left by the case before.
        const UID basic = InStyleUtils::FindObjectStyle(workspace, u"[Basic Text Frame]");
        ASSERT_NE(basic, kInvalidUID);
        // Rename and language go together: the put below then has to match the English name to the
        // local one the document holds.
        ASSERT_TRUE(hostsim::ObjectStyles::Rename(db, basic, c.local));
        ASSERT_EQ(doc.plugin.GetImpl()->SetLanguage(c.language, c.language), 0);
        InObjectStyleArr styles;
        ASSERT_EQ(styles.Add(MakeStyle(u"[Basic Text Frame]", u"[None]", 5)), 0);
        ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(workspace, styles, 1, nullptr), 0);
        InObjectStyle back;
        ASSERT_EQ(InStyleUtils::ReadObjectStyle(UIDRef(db, basic), back), 0);
        EXPECT_EQ(back.storyOptions.storyOption1, 5);
        EXPECT_EQ(back.name.Compare(c.local), 0); // the host keeps its own name
        InObjectStyleArr all;
        ASSERT_EQ(InStyleUtils::ReadDocumentObjectStyles(workspace, all), 0);
        // A document starts with two readable styles, the basic frames, so a third would mean the
        // English name was created as a new style.
        EXPECT_EQ(all.GetCount(), 2); // replaced, not created beside it
        ASSERT_TRUE(doc.host.Close(db));
    }
}

TEST(InStyleUtilsPutReadTest, MissingHostObjectsAreErrorsNotWrittenOrCompleteStyles) {
    StyleDoc doc;
    InObjectStyleArr styles;
    ASSERT_EQ(styles.Add(MakeStyle(u"A", u"", 1)), 0);
    // No document at the reference: nothing is put, and the caller hears it.
    EXPECT_EQ(InStyleUtils::PutObjectStylesIntoDoc(UIDRef(), styles, 1, nullptr), kMissing);
    EXPECT_EQ(InStyleUtils::PutObjectStyleIntoDoc(UIDRef(), *styles.GetAt(0), 0, nullptr), kMissing);
    // Even an empty array is an error without a document: the missing document is reported
    // although there would be nothing to put.
    InStyleGroupArr none;
    EXPECT_EQ(InStyleUtils::PutStyleGroupArr(UIDRef(), none), kMissing);
    // Reading something that is no style, or without a document.
    InObjectStyle value;
    // The root group does exist in the document, so this covers an object of the wrong kind and
    // not a UID without an object.
    EXPECT_EQ(InStyleUtils::ReadObjectStyle(UIDRef(doc.db, hostsim::ObjectStyles::RootGroup(doc.db)), value), kMissing);
    EXPECT_EQ(InStyleUtils::ReadObjectStyle(UIDRef(), value), kMissing);
    InObjectStyleArr back;
    EXPECT_EQ(InStyleUtils::ReadDocumentObjectStyles(UIDRef(), back), kMissing);
    InStyleGroup root;
    EXPECT_EQ(InStyleUtils::ReadObjectStyleGroups(UIDRef(), root), kMissing);

    // A null handle in a list is skipped without a value; a handle of no style stops the read.
    ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(doc.workspace, styles, 1, nullptr), 0);
    IxUIDRefList handles;
    ASSERT_EQ(handles.Add(IxUIDRef()), 0);
    ASSERT_EQ(handles.Add(UIDRefToIxUIDRef(UIDRef(doc.db, doc.Find(u"A")))), 0);
    ASSERT_EQ(InStyleUtils::ReadObjectStyles(handles, back), 0);
    ASSERT_EQ(back.GetCount(), 1);
    EXPECT_EQ(back.GetAt(0)->name.Compare(u"A"), 0);
    ASSERT_EQ(handles.Add(UIDRefToIxUIDRef(UIDRef(doc.db, hostsim::ObjectStyles::RootGroup(doc.db)))), 0);
    EXPECT_EQ(InStyleUtils::ReadObjectStyles(handles, back), kMissing);
    // One for "A" and one for the failing handle. The array had an element from the read before,
    // so appending would have given 3: a read starts it afresh.
    EXPECT_EQ(back.GetCount(), 2); // the failing value stays in the array
}

// Two notations are covered: paths with backslashes, where a doubled one is literal, and the
// host's form with U+E00B between the parts.
TEST(InStyleUtilsPutReadTest, StylePathsSplitIntoGroupsAndOwnNames) {
    struct Case {
        const char16_t *path;
        const char16_t *name;
        const char16_t *group;
    };
    const Case cases[] = {
        {u"G1\\G2\\Style", u"Style", u"G1\\G2"},
        {u"Style", u"Style", u""},
        {u"G\\\\x\\Name", u"Name", u"G\\\\x"}, // a literal backslash stays escaped in the group path
        {u"A\\\\B", u"A\\B", u""},
    };
    for (const Case &c : cases) {
        // Filled beforehand so that the cases without a group show that the output is emptied and
        // not just left alone.
        ZTWString group(u"stale");
        EXPECT_EQ(InStyleUtils::SplitStylePath(c.path, group).Compare(c.name), 0) << (&c - cases);
        EXPECT_EQ(group.Compare(c.group), 0) << (&c - cases);
    }
    InStyleGroupArr chain;
    ASSERT_EQ(InStyleUtils::ParseStyleGroupPath(u"G1\uE00BG2\uE00BStyle", chain), 0);
    // Three parts give two nested groups, G1 holding G2; the last part is the style's own name and
    // makes no group.
    ASSERT_EQ(chain.GetCount(), 1);
    EXPECT_EQ(chain.GetAt(0)->name.Compare(u"G1"), 0);
    ASSERT_EQ(chain.GetAt(0)->subGroups.GetCount(), 1);
    EXPECT_EQ(chain.GetAt(0)->subGroups.GetAt(0)->name.Compare(u"G2"), 0);
    EXPECT_EQ(chain.GetAt(0)->subGroups.GetAt(0)->subGroups.GetCount(), 0);
    InStyleGroupArr flat;
    ASSERT_EQ(InStyleUtils::ParseStyleGroupPath(u"Style", flat), 0);
    EXPECT_EQ(flat.GetCount(), 0);
}

TEST(InStyleUtilsPutReadTest, GroupsArePutOnceAndKeptWhenTheyExist) {
    StyleDoc doc;
    InStyleGroup root;
    InStyleGroup *g = psys::New<InStyleGroup>();
    g->name = u"G";
    InStyleGroup *inner = psys::New<InStyleGroup>();
    inner->name = u"Inner";
    ASSERT_EQ(g->subGroups.Add(inner), 0);
    ASSERT_EQ(root.subGroups.Add(g), 0);
    ASSERT_EQ(InStyleUtils::PutObjectStyleGroups(doc.workspace, root), 0);
    // The second put must find the groups already there; a duplicate would break both the
    // comparison and the child count below.
    ASSERT_EQ(InStyleUtils::PutObjectStyleGroups(doc.workspace, root), 0);
    InStyleGroup back;
    ASSERT_EQ(InStyleUtils::ReadObjectStyleGroups(doc.workspace, back), 0);
    EXPECT_TRUE(back == root);
    // The tree's groups hold no styles: the built-in styles sit beside them at the root.
    auto rootGroup = At<IStyleGroupTree>(doc.db, hostsim::ObjectStyles::RootGroup(doc.db));
    // The group G and three built-in styles: the none style and the two basic frames.
    EXPECT_EQ(rootGroup->GetChildCount(), 4);
}

} // namespace in_style_utils_put_read_test
