// Measurement units on the headless host through the framework's calls: the units offered, the
// ruler units of the front document or of the application, conversions, names and abbreviations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/TextResources.h"
#include "host/core/InUnitsFacadeRoutines.h"
#include "ix/objects/IxUnitsFacadeSlot.h"
#include "ix/objects/IxUnitUtils.h"
#include "platform/hostsim/model/documents/HostUnits.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

namespace in_unit_utils_test {

// The result for a class id that is no unit, such as 0x4711, and also the answer of the calls that
// return a code when the facade slot is empty.
constexpr int32_t kNoUnit = 0x70019;
// The order matters as well as the content: ruler unit indexes count into this list from 0, so
// index 4 is 0x1205 and index 7, the last, is 0x1351E.
const std::vector<int32_t> kBuiltIn = {0x1201, 0x1202, 0x1203, 0x1204, 0x1205, 0x1206, 0x1207, 0x1351E};

// The framework's shipped texts (block 2) in English as the application's text handler.
class Texts : public ZTTextHandler {
public:
    // Loads the texts, selects the language and only then becomes the application's handler, so no
    // lookup can arrive before there is something to answer it. A constructor cannot return the
    // load result, so it is kept in loaded for SetUp to check.
    Texts() {
        LBArray2 languages;
        ZTSetDefaultTextLanguages(languages);
        loaded = ZTLoadTextResource(m_provider, languages, 30001);
        SetLanguage(3);
        ZTSetApplicationTextHandler(this);
    }
    // Steps down as handler while m_provider still exists; otherwise a later lookup would reach a
    // destroyed object.
    ~Texts() override { ZTSetApplicationTextHandler(nullptr); }
    // The language is read at each lookup, so a change of it takes effect without loading the
    // texts again.
    int32_t GetText(int32_t key, ZTWString &out) override { return m_provider.GetText(GetLanguage(), key, out); }
    int32_t loaded = -1;

private:
    ZTTextProvider m_provider;
};

// Copies by length, so the comparison covers the whole text and does not stop at a terminator.
std::u16string Str(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

// A plain vector lets one EXPECT_EQ compare the number of units, their ids and their order.
std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// x and y are indexes into the list of units, not class ids. The ASSERT leaves only this helper:
// the test is marked as failed, but the caller goes on.
void SetRulers(IPMUnknown *object, int32_t x, int32_t y) {
    InterfacePtr<IRulerUnitPreferences> prefs(object, IRulerUnitPreferences::kDefaultIID);
    ASSERT_TRUE(prefs);
    prefs->SetRulerUnitIndexes(x, y);
}

class InUnitUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        (void)driver.Host();
        // Built-in units have empty names without the texts, so a failed load ends the test here
        // instead of showing up as wrong names.
        ASSERT_EQ(texts.loaded, 0);
    }
    // Units added by a test are kept by the host model, not by the fixture; without the reset they
    // would still be there for the next test.
    void TearDown() override { hostsim::HostUnits::Reset(); }

    // Members are destroyed in reverse order: the texts go first, then the slot, and the host
    // driver last.
    testsupport::HostDriver driver;
    // Connects IxUnitUtils with the host's routines; with this slot empty the calls give only
    // their fallback answers.
    testsupport::ScopedSlot<IxUnitsFacadeHost> slot{IxUnitsFacadeSlot, InUnitsFacadeRoutines};
    Texts texts;
};

TEST_F(InUnitUtilsTest, OnlyListedUnitsThatAreNotUserMadeAreOffered) {
    ZTKeyArr units;
    // A key put in beforehand must be gone afterwards: the call replaces the content of the array
    // and does not append to it.
    ASSERT_EQ(units.Add(0x4711), 0);
    ASSERT_EQ(IxUnitUtils::GetUnitClasses(units), 0);
    EXPECT_EQ(Keys(units), kBuiltIn);

    const ClassID custom = hostsim::HostUnits::AddUnit(u"Custom 1", 3.0, 1);
    const ClassID hidden = hostsim::HostUnits::AddUnit(u"Agates", 5.14, 0);
    const ClassID shown = hostsim::HostUnits::AddUnit(u"Lines", 6.0, 3);
    // A class id of 0 would mean that the unit was not added, and its absence from the list would
    // then prove nothing.
    ASSERT_NE(custom, 0u);
    ASSERT_NE(hidden, 0u);
    ASSERT_NE(shown, 0u);
    ASSERT_EQ(IxUnitUtils::GetUnitClasses(units), 0);
    std::vector<int32_t> expected = kBuiltIn;
    // Of the units added with 1, 0 and 3 as last argument only the one with 3 is offered, and it
    // comes after the built-in ones.
    expected.push_back(static_cast<int32_t>(shown));
    EXPECT_EQ(Keys(units), expected);
}

TEST_F(InUnitUtilsTest, ConversionsGoThroughTheUnitOfTheClass) {
    struct Case {
        int32_t unit;
        double points;
        double value;
    } cases[] = {
        {0x1201, 36.0, 36.0}, {0x1202, 36.0, 3.0},  {0x1203, 36.0, 0.5},    {0x1204, 144.0, 2.0},
        {0x1205, 72.0, 25.4}, {0x1206, 72.0, 2.54}, {0x1351E, 72.0, 101.6}, {0x4711, 72.0, 0.0},
    };
    // Each row is checked in both directions. For 0x1203, 36 points are 36 / 72 = 0.5; for
    // 0x1351E, 72 points are 25.4 mm or 101.6 units, so one unit is a quarter of a millimeter. The
    // unknown 0x4711 gives 0 both ways, not the number passed in.
    for (const Case &c : cases) {
        EXPECT_NEAR(IxUnitUtils::PointsToUnits(c.points, c.unit), c.value, 1e-9) << std::hex << c.unit;
        EXPECT_NEAR(IxUnitUtils::UnitsToPoints(c.value, c.unit), c.unit == 0x4711 ? 0.0 : c.points, 1e-9)
            << std::hex << c.unit;
    }
    // A cicero is twelve Didot points, a little more than a pica.
    EXPECT_NEAR(IxUnitUtils::UnitsToPoints(1.0, 0x1207), 12.79, 0.01);
}

TEST_F(InUnitUtilsTest, NamesComeFromTheTextsForBuiltInUnitsAndFromTheHostOtherwise) {
    const ClassID lines = hostsim::HostUnits::AddUnit(u"Lines", 6.0, 1);
    // The two added units differ in size: the one of 1.0 point is abbreviated "pt", while the one
    // of 6.0 points has an empty abbreviation and still answers 0.
    const ClassID points2 = hostsim::HostUnits::AddUnit(u"Pointe", 1.0, 1);
    struct Case {
        int32_t unit;
        int32_t rc;
        const char16_t *name;
        const char16_t *abbreviation;
    } cases[] = {
        {0x1201, 0, u"Points", u"pt"},
        {0x1202, 0, u"Picas", u"p"},
        {0x1203, 0, u"Inches", u"in"},
        {0x1204, 0, u"Inches Decimal", u"in"},
        {0x1205, 0, u"Millimeters", u"mm"},
        {0x1206, 0, u"Centimeters", u"cm"},
        {0x1207, 0, u"Ciceros", u"c"},
        {0x1351E, 0, u"Cubits", u"Di"},
        {static_cast<int32_t>(lines), 0, u"Lines", u""},
        {static_cast<int32_t>(points2), 0, u"Pointe", u"pt"},
        {0x4711, kNoUnit, u"", u""},
    };
    for (const Case &c : cases) {
        // Starting from "old" shows that the output is overwritten even on failure: for 0x4711
        // both texts come back empty beside kNoUnit.
        ZTWString name(u"old"), abbreviation(u"old");
        EXPECT_EQ(IxUnitUtils::GetUnitName(c.unit, name), c.rc) << std::hex << c.unit;
        EXPECT_EQ(Str(name), c.name) << std::hex << c.unit;
        EXPECT_EQ(IxUnitUtils::GetUnitAbbreviation(c.unit, abbreviation), c.rc) << std::hex << c.unit;
        EXPECT_EQ(Str(abbreviation), c.abbreviation) << std::hex << c.unit;
    }
}

TEST_F(InUnitUtilsTest, TheBuiltInNamesAreTheUsersTextsNotTheHostsNames) {
    // Without texts a built-in unit has an empty name while an added one keeps the host's.
    ZTSetApplicationTextHandler(nullptr);
    const ClassID lines = hostsim::HostUnits::AddUnit(u"Lines", 6.0, 1);
    ZTWString name;
    // A missing text is no error: the unit is known, so the result is 0 and only the name is
    // empty.
    EXPECT_EQ(IxUnitUtils::GetUnitName(0x1205, name), 0);
    EXPECT_EQ(Str(name), u"");
    EXPECT_EQ(IxUnitUtils::GetUnitName(static_cast<int32_t>(lines), name), 0);
    EXPECT_EQ(Str(name), u"Lines");
    ZTSetApplicationTextHandler(&texts);
}

TEST_F(InUnitUtilsTest, TheRulerUnitIsTheFrontDocumentsOrTheApplicationsWithoutOne) {
    // Index 5 for the first axis and 1 for the second give 0x1206 and 0x1202. Axis 7 below, and -1
    // further down, answer like axis 0: only 1 selects the second ruler.
    SetRulers(GetExecutionContextSession(), 5, 1);
    struct Case {
        int32_t axis;
        int32_t unit;
    } application[] = {{0, 0x1206}, {1, 0x1202}, {7, 0x1206}};
    for (const Case &c : application)
        EXPECT_EQ(IxUnitUtils::GetRulerUnit(c.axis), c.unit) << c.axis;

    IDataBase *document = driver.OpenDocument();
    ASSERT_TRUE(document);
    driver.FrontDocument(document);
    InterfacePtr<IRulerUnitPreferences> prefs(static_cast<IRulerUnitPreferences *>(
        document->Instantiate(document->GetRootUID(), IRulerUnitPreferences::kDefaultIID)));
    ASSERT_TRUE(prefs);
    // The document has rulers of its own, at index 0 here, so the session's index 5 no longer
    // counts once it is in front.
    EXPECT_EQ(IxUnitUtils::GetRulerUnit(0), 0x1201);
    prefs->SetRulerUnitIndexes(4, 7);
    const Case front[] = {{0, 0x1205}, {1, 0x1351E}, {-1, 0x1205}};
    for (const Case &c : front)
        EXPECT_EQ(IxUnitUtils::GetRulerUnit(c.axis), c.unit) << c.axis;

    // An index outside the unit list gives no unit.
    prefs->SetRulerUnitIndexes(8, 42);
    // The built-in units have the indexes 0 to 7, so 8 is the first one outside. The answer is 0
    // and not kNoUnit, because this call returns the unit itself and has no separate result code.
    EXPECT_EQ(IxUnitUtils::GetRulerUnit(0), 0);
    EXPECT_EQ(IxUnitUtils::GetRulerUnit(1), 0);
}

TEST(InUnitUtilsNoHostTest, WithoutTheHostThereAreNoUnits) {
    // A plain TEST without the fixture, which would fill the slot; given no routines, the slot
    // stays empty for the test.
    testsupport::ScopedSlot<IxUnitsFacadeHost> slot{IxUnitsFacadeSlot};
    ZTKeyArr units;
    ZTWString text;
    // Calls with a result code answer kNoUnit, those that return a value answer 0. A caller of the
    // conversions therefore cannot tell a missing host from a true zero.
    EXPECT_EQ(IxUnitUtils::GetUnitClasses(units), kNoUnit);
    EXPECT_EQ(IxUnitUtils::GetRulerUnit(0), 0);
    EXPECT_EQ(IxUnitUtils::PointsToUnits(72.0, 0x1203), 0.0);
    EXPECT_EQ(IxUnitUtils::UnitsToPoints(1.0, 0x1203), 0.0);
    EXPECT_EQ(IxUnitUtils::GetUnitName(0x1201, text), kNoUnit);
    EXPECT_EQ(IxUnitUtils::GetUnitAbbreviation(0x1201, text), kNoUnit);
}

} // namespace in_unit_utils_test
