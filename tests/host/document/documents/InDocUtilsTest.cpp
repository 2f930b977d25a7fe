#include "host/document/documents/InDocUtils.h"

#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/graphics/InColorDataArr.h"
#include "host/values/graphics/InGradientData.h"
#include "ix/core/IxLayObjReplaceHandler.h"
#include "ix/objects/IxAttributeIdName.h"
#include "platform/hostsim/model/Swatches.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace in_doc_utils_test {

using Swatches = hostsim::Swatches;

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
    ASSERT_NE(doc.red, kInvalidUID);
    EXPECT_EQ(doc.Color(u"Red"), doc.red);
    EXPECT_EQ(doc.Color(u"None", 40), doc.none); // None whatever the tint
    EXPECT_EQ(doc.Color(u"Black"), doc.black);
    EXPECT_EQ(doc.Color(u"Paper"), doc.paper);
    EXPECT_EQ(doc.Color(u"Registration"), doc.registration);
    // A tint is a swatch of its own, which the document lacks; so is a colour it does not have.
    EXPECT_EQ(doc.Color(u"Black", 40), kInvalidUID);
    EXPECT_EQ(doc.Color(u"Teal"), kInvalidUID);
    EXPECT_EQ(doc.Color(u"red"), kInvalidUID); // names match exactly
    // A name-only attribute that the document lacks is the None swatch, never a new one.
    EXPECT_EQ(doc.Named(u"Teal"), doc.none);
    EXPECT_EQ(doc.Named(u"Red"), doc.red);
    InAttributeGradient gradient(0x6E68);
    gradient.SetName(u"Red");
    EXPECT_EQ(doc.Resolve(gradient), doc.red);
    // The replacement handler's name is looked up.
    IxLayObjReplaceHandler names;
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
    ASSERT_EQ(InDocUtils::ReadSwatchColor(UIDRef(doc.db, doc.db->GetRootUID()), data, tint, property, model), 0);
    EXPECT_EQ(data.GetValueCount(), 0);
    EXPECT_EQ(tint, 7);
}

TEST(InDocUtilsTest, AGradientSwatchReadsItsTypeStopsAndStopColours) {
    SwatchDoc doc;
    const UID rainbow =
        Swatches::AddGradient(doc.db, u"Rainbow", 2, {{0, 50, 5, {1, 0, 0}}, {100, 40, 6, {0, 0, 1, 0}}});
    InGradientData data;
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
    ASSERT_NE(InDocUtils::GetStrokeType(doc.db, u"Solid", uid, cls, 0), 0);
    EXPECT_EQ(cls, hostid::kClass_7F00B2);
    EXPECT_NE(uid, kInvalidUID);
    ASSERT_NE(InDocUtils::GetStrokeType(doc.db, u"Dashed", uid, cls, 0), 0);
    EXPECT_EQ(cls, 0x5A42u); // a stroke type the document defines
    uid = 77;
    cls = 88;
    EXPECT_EQ(InDocUtils::GetStrokeType(doc.db, u"solid", uid, cls, 0), 0);
    EXPECT_EQ(InDocUtils::GetStrokeType(nullptr, u"Solid", uid, cls, 0), 0);
    EXPECT_EQ(uid, 77u);
    EXPECT_EQ(cls, 88u);
}

} // namespace in_doc_utils_test
