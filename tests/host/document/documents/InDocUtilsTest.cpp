/*
 * Finds, reads, makes and updates swatches and stroke styles through the document utilities, and
 * checks the outcome by reading it back from a simulated document. SwatchDoc gives each test a
 * document with four built-in swatches and one named Red. Its own Resolve passes no style target
 * and can only find a swatch, while the free Resolve passes one, so that a missing swatch can be
 * made. The interface language is set through the plug-in and decides under which names built-in
 * swatches are looked up. Failures are forced per command class and stay until the test sets the
 * class back to kSuccess.
 */
#include "host/document/documents/common/InDocUtils.h"

#include <initializer_list>
#include <memory>
#include <tuple>
#include <vector>
#include <utility>

#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeDashStroke.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/graphics/InColorDataArr.h"
#include "host/values/graphics/InGradientData.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/core/IxLayObjReplaceHandler.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/sys/Memory.h"
#include "ix/objects/IxAttributeIdName.h"
#include "base/io/file/DoubleArr.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace in_doc_utils_test {

using Swatches = hostsim::Swatches;

// Member order matters: db is opened through host, and the swatch UIDs below it are read from db.
// The built-in swatches and Red give the tests known UIDs to compare with.
struct SwatchDoc {
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    IDataBase *db = host.OpenDocument("Swatches");
    UID none = Swatches::BuiltIn(db, u"None");
    UID black = Swatches::BuiltIn(db, u"Black");
    UID paper = Swatches::BuiltIn(db, u"Paper");
    UID registration = Swatches::BuiltIn(db, u"Registration");
    UID red = Swatches::AddColor(db, u"Red", 5, {1.0, 0.0, 0.0});
    void Language(int32_t id) { ASSERT_EQ(plugin.GetImpl()->SetLanguage(id, id), 0); }
    UID Color(const char16_t *name, double tint = InAttributeColor::kNoTint, IxLayObjReplaceHandler *names = nullptr) {
        InAttributeColor c(0x6E68);
        c.SetName(name);
        c.SetTint(tint);
        return Resolve(c, names);
    }
    UID Named(const char16_t *name) {
        IxAttributeIdName a(0x6E64);
        a.SetName(name);
        return Resolve(a);
    }
    // There is no style target here, so a missing colour cannot be made. out starts at 12345 so
    // that the comparison also shows that a failed lookup writes kInvalidUID into it.
    UID Resolve(const IxAttribute &a, IxLayObjReplaceHandler *names = nullptr) {
        UID out = 12345;
        const UID result = InDocUtils::GetSwatchAttribute(out, a, db, nullptr, 0, 0, names, nullptr);
        EXPECT_EQ(out, result);
        return result;
    }
};

TEST(InDocUtilsTest, BuiltInSwatchNamesTranslateInTheInterfaceLanguageIgnoringCase) {
    SwatchDoc doc;
    struct Case {
        int32_t language;
        const char16_t *name;
        int32_t toEnglish;
        const char16_t *result;
    };
    // toEnglish picks the direction: in language 2 a 1 turns "schwarz" into "Black" and a 0 turns
    // "Paper" into "Papier". A name that is not a built-in one, such as "Red", comes back
    // unchanged, as do the names in the rows for languages 3 and 11.
    const Case cases[] = {
        {2, u"schwarz", 1, u"Black"},
        {3, u"Schwarz", 1, u"Schwarz"},
        {2, u"Paper", 0, u"Papier"},
        {4, u"REP\u00C9RAGE", 1, u"Registration"},
        {8, u"None", 0, u"[Ei mit\u00E4\u00E4n]"},
        {9, u"Passm\u00E4rke", 1, u"Registration"},
        {2, u"Red", 1, u"Red"},
        {11, u"Zwart", 0, u"Zwart"},
    };
    for (const Case &c : cases) {
        doc.Language(c.language);
        EXPECT_EQ(InDocUtils::TranslateSwatchName(c.name, c.toEnglish).Compare(c.result), 0) << (&c - cases);
    }
}

TEST(InDocUtilsTest, AttributesResolveToTheDocumentsSwatchesByName) {
    SwatchDoc doc;
    doc.Language(3);
    // Without this check an invalid red would let the comparisons below pass on two invalid UIDs.
    ASSERT_NE(doc.red, kInvalidUID);
    EXPECT_EQ(doc.Color(u"Red"), doc.red);
    EXPECT_EQ(doc.Color(u"None", 40), doc.none); // None whatever the tint
    EXPECT_EQ(doc.Color(u"Black"), doc.black);
    EXPECT_EQ(doc.Color(u"Paper"), doc.paper);
    EXPECT_EQ(doc.Color(u"Registration"), doc.registration);
    // Without a target a colour the document lacks cannot be made; names match exactly.
    EXPECT_EQ(doc.Color(u"Teal"), kInvalidUID);
    EXPECT_EQ(doc.Color(u"red"), kInvalidUID);
    // A name-only attribute that the document lacks is the None swatch, never a new one.
    EXPECT_EQ(doc.Named(u"Teal"), doc.none);
    EXPECT_EQ(doc.Named(u"Red"), doc.red);
    InAttributeGradient gradient(0x6E68);
    // Red is a colour swatch, yet the gradient attribute finds it: the lookup goes by name and not
    // by the kind of swatch.
    gradient.SetName(u"Red");
    EXPECT_EQ(doc.Resolve(gradient), doc.red);
    // The replacement handler's name is looked up.
    IxLayObjReplaceHandler names;
    // The document has no "Crimson", so only the mapping to "Red" can lead to a swatch.
    ASSERT_EQ(names.AddReplacement(IxLayObjReplaceHandler::ColorKind, u"Crimson", u"Red"), 0);
    EXPECT_EQ(doc.Color(u"Crimson", InAttributeColor::kNoTint, &names), doc.red);
    // A document whose built-in swatches carry German names is searched under them.
    ASSERT_TRUE(Swatches::Rename(doc.db, doc.black, u"Schwarz"));
    doc.Language(2);
    EXPECT_EQ(doc.Named(u"Black"), doc.black);
    UID out = 1;
    InAttributeColor red(0x6E68);
    red.SetName(u"Red");
    EXPECT_EQ(InDocUtils::GetSwatchAttribute(out, red, nullptr, nullptr, 0, 0, nullptr, nullptr), kInvalidUID);
}

TEST(InDocUtilsTest, AColourSwatchReadsItsSpaceComponentsTintAndModel) {
    SwatchDoc doc;
    InColorData data;
    // The starting values differ from the expected ones, so each check shows that the call wrote
    // that value.
    double tint = 0;
    int32_t property = 9;
    int16_t model = 9;
    ASSERT_EQ(InDocUtils::ReadSwatchColor(UIDRef(doc.db, doc.red), data, tint, property, model), 0);
    EXPECT_EQ(data.GetColorSpace(), 5);
    ASSERT_EQ(data.GetValueCount(), 3);
    EXPECT_EQ(data.GetValue(0), 1.0);
    EXPECT_EQ(data.GetValue(1), 0.0);
    EXPECT_EQ(tint, -1.0);
    EXPECT_EQ(property, 0);
    EXPECT_EQ(model, 0);
    // No swatch: the data is cleared and nothing else set.
    tint = 7;
    // The root is no swatch, yet the call returns 0, so a caller has to look at the value count to
    // tell the two cases apart.
    ASSERT_EQ(InDocUtils::ReadSwatchColor(UIDRef(doc.db, doc.db->GetRootUID()), data, tint, property, model), 0);
    EXPECT_EQ(data.GetValueCount(), 0);
    EXPECT_EQ(tint, 7);
}

TEST(InDocUtilsTest, AGradientSwatchReadsItsTypeStopsAndStopColours) {
    SwatchDoc doc;
    // Each stop is given as location, midpoint, colour space and components: the second is at 100
    // with midpoint 40 and four components in space 6, as read back below.
    const UID rainbow =
        Swatches::AddGradient(doc.db, u"Rainbow", 2, {{0, 50, 5, {1, 0, 0}}, {100, 40, 6, {0, 0, 1, 0}}});
    InGradientData data;
    // If this location were kept, the count below would be 3 instead of 2.
    ASSERT_EQ(data.GetLocations().Add(9.0), 0); // cleared first
    ASSERT_EQ(InDocUtils::ReadSwatchGradient(UIDRef(doc.db, rainbow), data), 0);
    EXPECT_EQ(data.GetGradientType(), 2);
    ASSERT_EQ(data.GetLocations().GetCount(), 2);
    EXPECT_EQ(data.GetLocations().GetAt(1), 100.0);
    EXPECT_EQ(data.GetMidpoints().GetAt(1), 40.0);
    ASSERT_EQ(data.GetColors().GetCount(), 2);
    EXPECT_EQ(data.GetColors().GetAt(1)->GetColorSpace(), 6);
    EXPECT_EQ(data.GetColors().GetAt(1)->GetValueCount(), 4);
    // A colour swatch has no gradient: the data stays empty.
    ASSERT_EQ(InDocUtils::ReadSwatchGradient(UIDRef(doc.db, doc.red), data), 0);
    EXPECT_TRUE(data.IsEmpty());
    // A gradient attribute finds its swatch by name.
    InAttributeGradient gradient(0x6E68);
    gradient.SetName(u"Rainbow");
    EXPECT_EQ(doc.Resolve(gradient), rainbow);
}

TEST(InDocUtilsTest, StrokeTypesAreFoundByName) {
    SwatchDoc doc;
    UID uid = 77;
    ClassID cls = 88;
    // Non-zero means that a type was found, unlike the swatch readers above, which return 0 for
    // success. uid and cls start with values that are no answer, so the checks show that both were
    // written.
    ASSERT_NE(InDocUtils::GetStrokeType(doc.db, u"Solid", uid, cls, 0), 0);
    EXPECT_EQ(cls, hostid::kClass_7F00B2);
    EXPECT_NE(uid, kInvalidUID);
    ASSERT_NE(InDocUtils::GetStrokeType(doc.db, u"Dashed", uid, cls, 0), 0);
    EXPECT_EQ(cls, 0x5A42u); // a stroke type the document defines
    const UID dashed = uid;
    // An exact name first, then one that differs in case; the fallback finds "Solid".
    ASSERT_NE(InDocUtils::GetStrokeType(doc.db, u"dASHED", uid, cls, 0), 0);
    EXPECT_EQ(uid, dashed);
    uid = 77;
    cls = 88;
    EXPECT_EQ(InDocUtils::GetStrokeType(doc.db, u"Wavy", uid, cls, 0), 0);
    EXPECT_EQ(uid, kInvalidUID);
    EXPECT_EQ(cls, kInvalidClass);
    // The last argument turns the fallback on: "Wavy" is still unknown, but the call now answers
    // with the class of "Solid".
    ASSERT_NE(InDocUtils::GetStrokeType(doc.db, u"Wavy", uid, cls, 1), 0);
    EXPECT_EQ(cls, hostid::kClass_7F00B2);
    uid = 77;
    EXPECT_EQ(InDocUtils::GetStrokeType(nullptr, u"Solid", uid, cls, 1), 0);
    EXPECT_EQ(uid, kInvalidUID);
}

// Builds colour data in the given space, which need not be 5: the tests also use 6 with four
// values and 8 with one. A value that cannot be added is reported but does not stop the test.
InColorData Rgb(int32_t space, std::initializer_list<double> values) {
    InColorData data;
    data.SetColorSpace(space);
    for (const double v : values)
        EXPECT_EQ(data.AddValue(v), 0);
    return data;
}

IStyleTablesHolder *Target(IDataBase *db) {
    // The document keeps it alive; the test only passes it on.
    InterfacePtr<IStyleTablesHolder> target(
        static_cast<IStyleTablesHolder *>(db->Instantiate(db->GetRootUID(), IStyleTablesHolder::kDefaultIID)));
    return target.get();
}

// The target lets a missing swatch be made. An update of 0 leaves a found swatch as it is, and
// without an error handler a missing colour is made and not replaced.
UID Resolve(SwatchDoc &doc, const IxAttribute &a, int32_t update = 0, IxLayObjErrHandler *errors = nullptr,
            IxLayObjReplaceHandler *names = nullptr) {
    UID out = 1;
    return InDocUtils::GetSwatchAttribute(out, a, doc.db, Target(doc.db), 0, update, names, errors);
}

TEST(InDocUtilsTest, SwatchesReadIntoAttributesUnderTheirEnglishNames) {
    SwatchDoc doc;
    // The document carries German names while the language is 2, so the reads below have to turn
    // "Papier" and "Schwarz" back into the English names.
    doc.Language(2);
    ASSERT_TRUE(Swatches::Rename(doc.db, doc.paper, u"Papier"));
    ASSERT_TRUE(Swatches::Rename(doc.db, doc.black, u"Schwarz"));
    IxAttribute *read = nullptr;
    ASSERT_EQ(InDocUtils::ReadSwatch(UIDRef(doc.db, doc.paper), read, 0x6E68), 0);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->GetType(), IxAttributeType::Color);
    auto *paper = static_cast<InAttributeColor *>(read);
    EXPECT_EQ(paper->GetName().Compare(u"Paper"), 0);
    EXPECT_EQ(paper->GetColorData(), Rgb(5, {1, 1, 1}));
    // ReadSwatch hands out an attribute that the caller frees with psys::Delete. The pointer
    // dangles until the next read sets it.
    psys::Delete(read);
    ASSERT_EQ(InDocUtils::ReadSwatch(UIDRef(doc.db, doc.black), read, 0x6E68), 0);
    ASSERT_NE(read, nullptr);
    auto *black = static_cast<InAttributeColor *>(read);
    EXPECT_EQ(black->GetName().Compare(u"Black"), 0);
    // Unlike Paper, Black comes back by name alone, without colour data, tint or colour index.
    EXPECT_TRUE(black->GetColorData().IsEmpty());
    EXPECT_EQ(black->GetTint(), InAttributeColor::kNoTint);
    EXPECT_EQ(black->GetColorIndex(), -1);
    psys::Delete(read);
    // A tint reads its base's colour and its own tint.
    InAttributeColor tinted(0x6E68);
    tinted.SetName(u"Red");
    tinted.SetTint(40);
    // Red exists but has no tint of 40 yet, so this makes a second swatch based on it.
    const UID tint = Resolve(doc, tinted);
    ASSERT_NE(tint, kInvalidUID);
    ASSERT_NE(tint, doc.red);
    ASSERT_EQ(InDocUtils::ReadSwatch(UIDRef(doc.db, tint), read, 0x6E64), 0);
    auto *back = static_cast<InAttributeColor *>(read);
    EXPECT_EQ(back->GetName().Compare(u"Red"), 0);
    EXPECT_EQ(back->GetTint(), 40);
    // This is the full colour of Red; the 40 is kept apart in the tint and not mixed in.
    EXPECT_EQ(back->GetColorData(), Rgb(5, {1, 0, 0}));
    psys::Delete(read);
    EXPECT_EQ(Resolve(doc, tinted), tint); // found, not made again
    const UID rainbow = Swatches::AddGradient(doc.db, u"Rainbow", 2, {{0, 50, 5, {1, 0, 0}}, {100, 40, 5, {0, 0, 1}}});
    ASSERT_EQ(InDocUtils::ReadSwatch(UIDRef(doc.db, rainbow), read, 0x6E68), 0);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->GetType(), IxAttributeType::Gradient);
    EXPECT_EQ(static_cast<InAttributeGradient *>(read)->GetGradientData().GetColors().GetCount(), 2);
    psys::Delete(read);
    // read still holds the deleted pointer, so a caller that tests it for null relies on this call
    // to clear it.
    ASSERT_EQ(InDocUtils::ReadSwatch(UIDRef(doc.db, kInvalidUID), read, 0x6E68), 0);
    EXPECT_EQ(read, nullptr);
}

TEST(InDocUtilsTest, MissingSwatchesAreMadeOrReplacedAsThePolicySays) {
    SwatchDoc doc;
    doc.Language(3);
    InAttributeColor teal(0x6E68);
    teal.SetName(u"Teal");
    teal.SetColorData(Rgb(6, {1, 0, 0.5, 0}));
    teal.SetColorIndex(1);
    IxLayObjErrHandler errors(0);
    // Policy 0 puts None in place of the missing colour, 1 puts Black, and 2 gives no swatch. None
    // of the three makes Teal, as the lookup after the loop confirms.
    const struct {
        int32_t policy;
        UID expected;
    } cases[] = {{0, doc.none}, {1, doc.black}, {2, kInvalidUID}};
    for (const auto &c : cases) {
        errors.SetMissingSwatchPolicy(c.policy);
        EXPECT_EQ(Resolve(doc, teal, 0, &errors), c.expected) << c.policy;
    }
    EXPECT_EQ(InDocUtils::FindSwatchByName(doc.db, u"Teal", 0), kInvalidUID);
    // Made under its own name even when the replacement handler maps it to a name the document lacks.
    IxLayObjReplaceHandler names;
    ASSERT_EQ(names.AddReplacement(IxLayObjReplaceHandler::ColorKind, u"Teal", u"Petrol"), 0);
    // With -1 nothing takes the place of the missing colour and the swatch is made.
    errors.SetMissingSwatchPolicy(-1);
    const UID made = Resolve(doc, teal, 0, &errors, &names);
    ASSERT_NE(made, kInvalidUID);
    EXPECT_EQ(InDocUtils::FindSwatchByName(doc.db, u"Teal", 1), made);
    InColorData data;
    double tint = 0;
    int32_t property = 1;
    int16_t model = -1;
    ASSERT_EQ(InDocUtils::ReadSwatchColor(UIDRef(doc.db, made), data, tint, property, model), 0);
    EXPECT_EQ(data, teal.GetColorData());
    // The attribute's colour index of 1 became the colour model of the swatch.
    EXPECT_EQ(model, 1);
    EXPECT_EQ(tint, -1);
    // A tint of a colour the document lacks makes the colour and then its tint.
    InAttributeColor olive(0x6E68);
    olive.SetName(u"Olive");
    olive.SetColorData(Rgb(5, {0.5, 0.5, 0}));
    olive.SetTint(25);
    // One call makes two swatches, "Olive" and its tint of 25. The result is the tint, so the base
    // has to be looked up by name.
    const UID oliveTint = Resolve(doc, olive);
    const UID oliveBase = InDocUtils::FindSwatchByName(doc.db, u"Olive", 0);
    ASSERT_NE(oliveBase, kInvalidUID);
    EXPECT_NE(oliveTint, oliveBase);
    EXPECT_EQ(InDocUtils::FindColorSwatch(doc.db, u"Olive", 25, 0), oliveTint);
    // "Black" with a tint is the tint of the swatch found under that name.
    InAttributeColor black(0x6E68);
    black.SetName(u"Black");
    black.SetTint(40);
    // The attribute carries no colour data; this works because the base swatch already exists and
    // supplies the colour.
    const UID blackTint = Resolve(doc, black);
    EXPECT_NE(blackTint, doc.black);
    EXPECT_EQ(InDocUtils::FindColorSwatch(doc.db, u"Black", 40, 0), blackTint);
}

TEST(InDocUtilsTest, ColourSwatchesAreMadeForTheSupportedSpacesAndModels) {
    SwatchDoc doc;
    IStyleTablesHolder *target = Target(doc.db);
    // Spaces 5, 6 and 7 can be made; 8 and 9 cannot, nor can model 2 even in space 5. A model of
    // -1 ends up as 0.
    const struct {
        InColorData data;
        int16_t model;
        bool made;
        int16_t expectedModel;
    } cases[] = {
        {Rgb(7, {50, 10, -20}), 1, true, 1}, {Rgb(6, {0, 1, 1, 0}), -1, true, 0}, {Rgb(5, {0, 1, 0}), 0, true, 0},
        {Rgb(8, {1}), 0, false, 0},          {Rgb(9, {1, 1}), 0, false, 0},       {Rgb(5, {0, 1, 0}), 2, false, 0},
    };
    for (const auto &c : cases) {
        // The rows share one name and one document, so the data read back shows that each call
        // gave a swatch with its own colour and not one made before.
        const UID uid = InDocUtils::CreateColorSwatch(target, u"Made", c.data, c.model);
        ASSERT_EQ(uid != kInvalidUID, c.made) << (&c - cases);
        if (!c.made)
            continue;
        InColorData data;
        double tint = 0;
        int32_t property = 0;
        int16_t model = -1;
        ASSERT_EQ(InDocUtils::ReadSwatchColor(UIDRef(doc.db, uid), data, tint, property, model), 0);
        EXPECT_EQ(data, c.data) << (&c - cases);
        EXPECT_EQ(model, c.expectedModel) << (&c - cases);
    }
    // Creation never changes an existing swatch of that name.
    InAttributeColor red(0x6E68);
    red.SetName(u"Red");
    red.SetColorData(Rgb(5, {0, 0, 1}));
    // Another colour is asked for under the name "Red". The existing swatch is returned unchanged,
    // so the UID does not tell whether its colour matches the attribute.
    EXPECT_EQ(InDocUtils::CreateColorSwatchFor(target, doc.db, red), doc.red);
    InColorData data;
    double tint = 0;
    int32_t property = 0;
    int16_t model = -1;
    ASSERT_EQ(InDocUtils::ReadSwatchColor(UIDRef(doc.db, doc.red), data, tint, property, model), 0);
    EXPECT_EQ(data, Rgb(5, {1, 0, 0}));
}

// The attribute comes from psys::New, so it has to go back through psys::Delete. As a plain
// function this fits the deleter type of GradientPtr.
void Free(InAttributeGradient *g) {
    psys::Delete(g);
}
using GradientPtr = std::unique_ptr<InAttributeGradient, void (*)(InAttributeGradient *)>;

// Places the stops 100 apart, starting at 0, each with a midpoint of 50, so two stops lie at 0 and
// 100.
GradientPtr Gradient(const char16_t *name, std::initializer_list<InColorData> stops) {
    GradientPtr g(psys::New<InAttributeGradient>(0x6E68), &Free);
    g->SetName(name);
    InGradientData data;
    data.SetGradientType(2);
    double at = 0;
    for (const InColorData &stop : stops) {
        EXPECT_EQ(data.GetLocations().Add(at), 0);
        EXPECT_EQ(data.GetMidpoints().Add(50), 0);
        // The list holds pointers, so each stop needs its own heap copy; the address of stop would
        // dangle once the caller's initializer list is gone.
        EXPECT_EQ(data.GetColors().Add(psys::New<InColorData>(stop)), 0);
        at += 100;
    }
    g->SetGradientData(data);
    return g;
}

TEST(InDocUtilsTest, GradientSwatchesAreMadeWithASwatchPerStop) {
    SwatchDoc doc;
    const auto fade = Gradient(u"Fade", {Rgb(5, {1, 0, 0}), Rgb(5, {0, 0.5, 1})});
    const UID made = Resolve(doc, *fade);
    ASSERT_NE(made, kInvalidUID);
    EXPECT_EQ(InDocUtils::FindSwatchByName(doc.db, u"Fade", 1), made);
    InGradientData back;
    ASSERT_EQ(InDocUtils::ReadSwatchGradient(UIDRef(doc.db, made), back), 0);
    EXPECT_EQ(back, fade->GetGradientData());
    // The red stop took the Red swatch; the other colour was made unnamed.
    InterfacePtr<IDocSwatchRoster> list(
        static_cast<IDocSwatchRoster *>(doc.db->Instantiate(doc.db->GetRootUID(), IDocSwatchRoster::kDefaultIID)));
    EXPECT_EQ(list->FindColorSwatch(5, {1, 0, 0}), doc.red);
    const UID unnamed = list->FindColorSwatch(5, {0, 0.5, 1});
    ASSERT_NE(unnamed, kInvalidUID);
    EXPECT_EQ(InDocUtils::FindSwatchByName(doc.db, u"", 0), unnamed);
    // A gradient without stops is not made. In the next one the second stop uses space 8, which
    // cannot become a swatch, and that refuses the whole gradient instead of dropping the stop.
    EXPECT_EQ(Resolve(doc, *Gradient(u"Empty", {})), kInvalidUID);
    EXPECT_EQ(Resolve(doc, *Gradient(u"Odd", {Rgb(5, {1, 0, 0}), Rgb(8, {1})})), kInvalidUID);
    EXPECT_EQ(InDocUtils::FindSwatchByName(doc.db, u"Odd", 0), kInvalidUID);
}

TEST(InDocUtilsTest, FoundSwatchesAreUpdatedOnlyWhenAskedAndAllowed) {
    SwatchDoc doc;
    InterfacePtr<ISwatchColorModel> model(
        static_cast<ISwatchColorModel *>(doc.db->Instantiate(doc.red, ISwatchColorModel::kDefaultIID)));
    // The model of Red is 0 until here. Setting it to 1 lets the check after the update tell a
    // model left alone from one reset to 0.
    model->SetColorModel(1);
    InAttributeColor red(0x6E68);
    red.SetName(u"Red");
    red.SetColorData(Rgb(5, {0.8, 0, 0}));
    red.SetColorIndex(-1);
    // Reads the swatch from the document at each call; first is its colour and second its model.
    const auto current = [&doc](UID uid) {
        InColorData data;
        double tint = 0;
        int32_t property = 0;
        int16_t m = -1;
        EXPECT_EQ(InDocUtils::ReadSwatchColor(UIDRef(doc.db, uid), data, tint, property, m), 0);
        return std::pair{data, m};
    };
    EXPECT_EQ(Resolve(doc, red, 0), doc.red);
    EXPECT_EQ(current(doc.red).first, Rgb(5, {1, 0, 0}));
    EXPECT_EQ(Resolve(doc, red, 1), doc.red);
    EXPECT_EQ(current(doc.red).first, Rgb(5, {0.8, 0, 0}));
    EXPECT_EQ(current(doc.red).second, 1); // a model of -1 leaves the model
    red.SetColorIndex(0);
    EXPECT_EQ(InDocUtils::UpdateColorSwatch(UIDRef(doc.db, doc.red), red), 0);
    EXPECT_EQ(current(doc.red).second, 0);
    // A swatch that differs only in its tint and tint property takes them.
    red.SetTint(60);
    red.SetColorReference(7);
    EXPECT_EQ(InDocUtils::UpdateColorSwatch(UIDRef(doc.db, doc.red), red), 0);
    InColorData data;
    double tint = 0;
    int32_t property = 0;
    int16_t m = -1;
    ASSERT_EQ(InDocUtils::ReadSwatchColor(UIDRef(doc.db, doc.red), data, tint, property, m), 0);
    EXPECT_EQ(tint, 60);
    EXPECT_EQ(property, 7);
    EXPECT_EQ(data, red.GetColorData());
    // A refused change is returned.
    red.SetTint(70);
    doc.host.SetCommandClassResult(hostid::kClass_1F0E, kFailure);
    EXPECT_NE(InDocUtils::UpdateColorSwatch(UIDRef(doc.db, doc.red), red), 0);
    doc.host.SetCommandClassResult(hostid::kClass_1F0E, kSuccess);
    // The host does not let the built-in swatches change.
    InAttributeColor paper(0x6E68);
    paper.SetName(u"Paper");
    paper.SetColorData(Rgb(5, {0.9, 0.9, 0.9}));
    // The call still returns the Paper swatch although its colour stays, so the UID alone does not
    // show whether an update took place.
    EXPECT_EQ(Resolve(doc, paper, 1), doc.paper);
    EXPECT_EQ(current(doc.paper).first, Rgb(5, {1, 1, 1}));
}

TEST(InDocUtilsTest, AGradientUpdateWithAStopColourItCannotHaveChangesNothing) {
    SwatchDoc doc;
    const UID fade = Resolve(doc, *Gradient(u"Fade", {Rgb(5, {1, 0, 0}), Rgb(5, {0, 0, 1})}));
    ASSERT_NE(fade, kInvalidUID);
    const auto changed = Gradient(u"Fade", {Rgb(5, {0, 1, 0}), Rgb(5, {1, 1, 0})});
    EXPECT_EQ(Resolve(doc, *changed, 1), fade);
    InGradientData back;
    ASSERT_EQ(InDocUtils::ReadSwatchGradient(UIDRef(doc.db, fade), back), 0);
    EXPECT_EQ(back, changed->GetGradientData());
    // The first stop is valid and the second is not. The read afterwards shows that the first stop
    // was not written on its own.
    const auto broken = Gradient(u"Fade", {Rgb(5, {0, 0, 0}), Rgb(8, {1})});
    EXPECT_NE(InDocUtils::UpdateGradientSwatch(UIDRef(doc.db, fade), Target(doc.db), *broken), 0);
    ASSERT_EQ(InDocUtils::ReadSwatchGradient(UIDRef(doc.db, fade), back), 0);
    EXPECT_EQ(back, changed->GetGradientData());
}

// A list of reals written in place where a DoubleArr is asked for.
struct Values {
    Values(std::initializer_list<double> values) {
        for (const double v : values)
            EXPECT_EQ(array.Add(v), 0);
    }
    // The conversion lets Values({1, 2}) bind to a const DoubleArr & parameter. The temporary
    // lives until the end of the full call.
    operator const DoubleArr &() const { return array; }
    DoubleArr array;
};

// A document comes with stroke types of its own, so the tests compare this count with an earlier
// one and not with a fixed number. -1 stands for a document without the list.
int32_t CountStrokeTypes(IDataBase *db) {
    InterfacePtr<IStrokeKindRoutinesEntry> list(static_cast<IStrokeKindRoutinesEntry *>(
        db->Instantiate(db->GetRootUID(), IStrokeKindRoutinesEntry::kDefaultIID)));
    return list ? list->CountStrokeTypes() : -1;
}

TEST(InDocUtilsTest, DashStylesAreMadeOnceAndChangedOnlyInTheirPattern) {
    SwatchDoc doc;
    const UIDRef document(doc.db, doc.db->GetRootUID());
    const int32_t before = CountStrokeTypes(doc.db);
    UID made = kInvalidUID;
    ASSERT_EQ(InDocUtils::PutDashStrokeStyle(made, u"Dots", hostid::kClass_5A43, Values({1, 2}), 3, 4, document, 1), 0);
    ASSERT_NE(made, kInvalidUID);
    EXPECT_EQ(CountStrokeTypes(doc.db), before + 1);
    UID uid = kInvalidUID;
    ClassID cls = kInvalidClass;
    ASSERT_NE(InDocUtils::GetStrokeType(doc.db, u"Dots", uid, cls, 0), 0);
    EXPECT_EQ(uid, made);
    EXPECT_EQ(cls, hostid::kClass_5A43);
    // made is captured by value, so the lambda has to come after the style was made. Each call
    // also checks that name and class are unchanged and returns the pattern and the two numbers.
    const auto read = [&doc, made] {
        ZTWString name;
        ClassID c = kInvalidClass;
        DoubleArr dashes;
        int16_t s16 = 0;
        int32_t s32 = 0;
        EXPECT_EQ(InDocUtils::ReadDashStrokeStyle(UIDRef(doc.db, made), name, c, dashes, s16, s32), 0);
        EXPECT_EQ(name.Compare(u"Dots"), 0);
        EXPECT_EQ(c, hostid::kClass_5A43);
        std::vector<double> values;
        for (int32_t i = 0; i < dashes.GetCount(); ++i)
            values.push_back(dashes.GetAt(i));
        return std::tuple{values, s16, s32};
    };
    EXPECT_EQ(read(), (std::tuple{std::vector<double>{1, 2}, int16_t{3}, int32_t{4}}));

    // The same style again with update runs no command.
    const int32_t steps = hostsim::CommandProcessor::Get().CountUndoSteps(doc.db);
    UID again = kInvalidUID;
    ASSERT_EQ(InDocUtils::PutDashStrokeStyle(again, u"Dots", hostid::kClass_5A43, Values({1, 2}), 3, 4, document, 1),
              0);
    EXPECT_EQ(again, made);
    EXPECT_EQ(hostsim::CommandProcessor::Get().CountUndoSteps(doc.db), steps);
    // Without update nothing changes; with it only the pattern does.
    ASSERT_EQ(InDocUtils::PutDashStrokeStyle(again, u"Dots", hostid::kClass_5A43, Values({5}), 7, 8, document, 0), 0);
    EXPECT_EQ(read(), (std::tuple{std::vector<double>{1, 2}, int16_t{3}, int32_t{4}}));
    // The pattern {5} is taken but 7 and 8 are not: the read below still gives 3 and 4.
    ASSERT_EQ(InDocUtils::PutDashStrokeStyle(again, u"Dots", hostid::kClass_5A43, Values({5}), 7, 8, document, 1), 0);
    EXPECT_EQ(again, made);
    EXPECT_EQ(read(), (std::tuple{std::vector<double>{5}, int16_t{3}, int32_t{4}}));

    // The attribute reads the style back and puts it through the same road.
    IxAttribute *attribute = nullptr;
    ASSERT_EQ(InDocUtils::ReadStrokeStyleAttribute(UIDRef(doc.db, made), attribute), 0);
    ASSERT_NE(attribute, nullptr);
    ASSERT_EQ(attribute->GetType(), IxAttributeType::DashStroke);
    EXPECT_EQ(static_cast<InAttributeDashStroke *>(attribute)->GetNumber(), static_cast<int32_t>(hostid::kClass_5A43));
    // Name and class match the existing style, so this finds it and does not make a second one.
    ASSERT_EQ(InDocUtils::PutStrokeStyle(again, *attribute, document, 1), 0);
    EXPECT_EQ(again, made);
    psys::Delete(attribute);
    // Built-in stroke types and no style read as no attribute.
    ASSERT_NE(InDocUtils::GetStrokeType(doc.db, u"Solid", uid, cls, 0), 0);
    for (const UID style : {uid, kInvalidUID}) {
        ASSERT_EQ(InDocUtils::ReadStrokeStyleAttribute(UIDRef(doc.db, style), attribute), 0);
        EXPECT_EQ(attribute, nullptr);
    }

    // A name of another class, or a class that is no dash, gives nothing and makes nothing.
    EXPECT_EQ(InDocUtils::PutDashStrokeStyle(again, u"Solid", hostid::kClass_5A43, Values({1}), 0, 0, document, 1), 0);
    EXPECT_EQ(again, kInvalidUID);
    EXPECT_EQ(InDocUtils::PutDashStrokeStyle(again, u"Other", hostid::kClass_B016, Values({1}), 0, 0, document, 1), 0);
    EXPECT_EQ(again, kInvalidUID);
    EXPECT_EQ(CountStrokeTypes(doc.db), before + 1);
}

TEST(InDocUtilsTest, StripeStylesTakeAsManyStripesAsTheFirstListHas) {
    SwatchDoc doc;
    const UIDRef document(doc.db, doc.db->GetRootUID());
    UID made = kInvalidUID;
    // The three values of the first list set the number of stripes. The second list is one short
    // and is filled up with 0: {20, 60} reads back as {20, 60, 0}.
    ASSERT_EQ(InDocUtils::PutStripeStrokeStyle(made, u"Rails", hostid::kClass_B016, Values({0, 40, 80}),
                                               Values({20, 60}), document, 1),
              0);
    ASSERT_NE(made, kInvalidUID);
    ZTWString name;
    ClassID cls = kInvalidClass;
    DoubleArr first, second;
    ASSERT_EQ(InDocUtils::ReadStripeStrokeStyle(UIDRef(doc.db, made), name, cls, first, second), 0);
    EXPECT_EQ(name.Compare(u"Rails"), 0);
    EXPECT_EQ(cls, hostid::kClass_B016);
    ASSERT_EQ(first.GetCount(), 3);
    ASSERT_EQ(second.GetCount(), 3);
    EXPECT_EQ(first.GetAt(2), 80);
    EXPECT_EQ(second.GetAt(1), 60);
    EXPECT_EQ(second.GetAt(2), 0);
    // Changed by update; a dash read of it stays empty.
    UID again = kInvalidUID;
    ASSERT_EQ(
        InDocUtils::PutStripeStrokeStyle(again, u"Rails", hostid::kClass_B016, Values({10}), Values({90}), document, 1),
        0);
    EXPECT_EQ(again, made);
    ASSERT_EQ(InDocUtils::ReadStripeStrokeStyle(UIDRef(doc.db, made), name, cls, first, second), 0);
    ASSERT_EQ(first.GetCount(), 1);
    EXPECT_EQ(second.GetAt(0), 90);
    int16_t s16 = 1;
    int32_t s32 = 1;
    // Reading a style of the other kind still returns 0; the invalid class is the sign that this
    // is not a dash style.
    ASSERT_EQ(InDocUtils::ReadDashStrokeStyle(UIDRef(doc.db, made), name, cls, first, s16, s32), 0);
    EXPECT_EQ(cls, kInvalidClass);
    EXPECT_EQ(first.GetCount(), 0);
}

TEST(InDocUtilsTest, AStrokeStyleThatCannotBeNamedOrChangedIsReported) {
    SwatchDoc doc;
    const UIDRef document(doc.db, doc.db->GetRootUID());
    const int32_t before = CountStrokeTypes(doc.db);
    // The host refuses an empty name: the new style is cleaned up and not handed back.
    UID made = 5;
    EXPECT_NE(InDocUtils::PutDashStrokeStyle(made, u"", hostid::kClass_5A43, Values({1}), 0, 0, document, 1), 0);
    EXPECT_EQ(made, kInvalidUID);
    EXPECT_EQ(CountStrokeTypes(doc.db), before);
    // A step after the naming that fails cleans up too.
    doc.host.SetCommandClassResult(hostid::kClass_5A44, kFailure);
    EXPECT_NE(InDocUtils::PutDashStrokeStyle(made, u"Dots", hostid::kClass_5A43, Values({1}), 0, 0, document, 1), 0);
    EXPECT_EQ(made, kInvalidUID);
    EXPECT_EQ(CountStrokeTypes(doc.db), before);
    doc.host.SetCommandClassResult(hostid::kClass_5A44, kSuccess);
    ASSERT_EQ(InDocUtils::PutDashStrokeStyle(made, u"Dots", hostid::kClass_5A43, Values({1}), 0, 0, document, 1), 0);
    ASSERT_NE(made, kInvalidUID);
    // A change the host refuses is the caller's to see; the found style is still handed back.
    doc.host.SetCommandClassResult(hostid::kClass_5A47, kFailure);
    UID again = kInvalidUID;
    // The pattern {2} differs from the stored {1}; an equal one would run no command, and nothing
    // could fail.
    EXPECT_NE(InDocUtils::PutDashStrokeStyle(again, u"Dots", hostid::kClass_5A43, Values({2}), 0, 0, document, 1), 0);
    EXPECT_EQ(again, made);
    doc.host.SetCommandClassResult(hostid::kClass_5A47, kSuccess);
}

} // namespace in_doc_utils_test
