// The area calculation: the reference area of each page of a range by mode, the absolute and
// relative areas of the elements (per page or against the mean page), the log of every step, and
// the save that writes areas, shares and element areas in one transaction, and the recalculation
// from the cached areas.
#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTWriter.h"
#include "managers/domain/components/AreaPageRange.h"
#include "managers/domain/components/ElementArea.h"
#include "managers/objects/Element.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/ComponentAreaSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace component_area_calculation_test {

using namespace componentareasession;

// Keeps what is written to it as text.
class LogRecorder : public ZTWriter {
public:
    // The count alone decides how much is taken, since the source need not be terminated.
    // Successive calls append, so a message written in pieces reads as one text.
    int32_t Write(const void *src, uint16_t count) override {
        text.append(static_cast<const char *>(src), count);
        return 0;
    }
    // Grows until a test clears it, which matters when one recorder serves two calculations.
    std::string text;
};

// Builds an area of the variant kBase. The area key srfkeyi is not set here, so the row stands for
// an area that has not been stored yet.
srfData AreaRow(int32_t component, int32_t first, int32_t last, double area, int32_t flags = 0) {
    srfData row;
    row.srfkomkeyi = component;
    row.srfkavkeyi = kBase;
    row.srfsnei = first;
    row.srfsnli = last;
    row.srfaref = area;
    row.srfflgi = flags;
    return row;
}

// The list takes ownership of the new area. A failing assertion leaves only this helper, not the
// test that called it.
void AddArea(ZTObjArr &areas, const srfData &row) {
    ASSERT_EQ(areas.AddOwned(new ComponentArea(nullptr, row)), 0);
}

// The row has no area key yet. Component and page range are passed beside it, and they are what
// ties the share to an area of the same list until a save fills in the stored key.
void AddShare(ZTObjArr &shares, int32_t element, int32_t component, int32_t first, int32_t last, double weight) {
    spzData row;
    row.spzprokeyi = element;
    row.spzkavkeyi = kBase;
    row.spzwgtf = weight;
    ASSERT_EQ(shares.AddOwned(new ComponentAreaShare(nullptr, row, component, first, last)), 0);
}

// Kettle's area on page 1 (300) and Toaster's on page 2 (400); Kettle has all of its area,
// Toaster a quarter of Kettle's and half of its own.
void AddKettleAndToaster(ZTObjArr &areas, ZTObjArr &shares) {
    AddArea(areas, AreaRow(kKettlePicture, 1, 1, 300));
    AddArea(areas, AreaRow(kToasterPicture, 2, 2, 400));
    AddShare(shares, kKettle, kKettlePicture, 1, 1, 1.0);
    // Toaster draws on both areas: 0.25 × 300 + 0.5 × 400 = 75 + 200 = 275, the absolute area
    // several tests expect.
    AddShare(shares, kToaster, kKettlePicture, 1, 1, 0.25);
    AddShare(shares, kToaster, kToasterPicture, 2, 2, 0.5);
}

// The reference factors used by mode 2 are left as the range constructs them; a test that needs
// others sets them on the result.
AreaPageRange Range(int32_t first, int32_t last, int32_t mode, int32_t pageBased = 0, int32_t fromComponents = 0) {
    AreaPageRange range;
    range.firstPage = first;
    range.lastPage = last;
    range.mode = mode;
    range.pageBased = pageBased;
    range.pagesFromComponents = fromComponents;
    return range;
}

// Entry 0 belongs to firstPage, so pages 10 to 12 need 12 - 10 + 1 = 3 entries, and lastPage must
// not lie before firstPage. The -1 filling shows up any page the calculation fails to write,
// because an untouched page would otherwise look like a reference of 0.
std::vector<double> Reference(const ZTObjArr &areas, const AreaPageRange &range, LogRecorder *log = nullptr) {
    std::vector<double> table(size_t(range.lastPage - range.firstPage + 1), -1.0);
    // EXPECT is needed here because a fatal ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_EQ(ComponentAreaMgrImpl::CalculateReferenceAreas(areas, range, table.data(), log), 0);
    return table;
}

// Compares with a tolerance of 1e-6, as the ratios are quotients such as 300 / 350. The map
// comparison uses this operator for the values, while the element keys must match exactly.
struct Sums {
    double absolute;
    double relative;
    bool operator==(const Sums &o) const {
        return std::fabs(absolute - o.absolute) < 1e-6 && std::fabs(relative - o.relative) < 1e-6;
    }
};
// Lets a failed comparison print both numbers instead of raw bytes.
std::ostream &operator<<(std::ostream &out, const Sums &s) {
    return out << "{" << s.absolute << ", " << s.relative << "}";
}

// Copies the records into an ordered map, so the expectations do not depend on the order in which
// the hash table yields them. Every entry must be an ElementArea, as the cast does not check.
std::map<int32_t, Sums> Records(ZTHashTable &table) {
    std::map<int32_t, Sums> out;
    for (ZTHashObj *obj = table.First(); obj; obj = table.Next()) {
        const auto *record = static_cast<const ElementArea *>(obj);
        out[record->elementKey] = {record->absoluteArea, record->relativeArea};
    }
    return out;
}

TEST(ComponentAreaReference, AreasAreSpreadOverTheirPagesWithinTheRange) {
    ZTObjArr areas;
    // The area runs from page 11 to 14 but is clipped to the range first, leaving pages 11 and 12.
    // The full 300 is split over these two, so each gets 150, not the 75 that four pages would
    // give.
    AddArea(areas, AreaRow(7, 11, 14, 300));
    LogRecorder log;
    EXPECT_EQ(Reference(areas, Range(10, 12, 0), &log), (std::vector<double>{0, 150, 150}));
    // The text is compared in full, so wording, tabs and number format all count. The last page
    // logged is the clipped 12, not the 14 of the row.
    EXPECT_EQ(log.text, "Calculating reference areas: nFirstPage = 10, nLastPage = 12, nCount = 3\n"
                        " iSrf = 0: nKomKey = 7, area = 300.000000, nAreaFirst = 11, nAreaLast = 12\n"
                        "\tadding one part of 2 to ref area for page 11\n"
                        "\tadding one part of 2 to ref area for page 12\n");
}

TEST(ComponentAreaReference, ModesDecideWhatCounts) {
    ZTObjArr areas;
    AddArea(areas, AreaRow(7, 1, 1, 100));
    // Excluded areas count in mode 1 but not in mode 0. Spread over pages 2 and 3, the 400 shows
    // as 200 on each.
    AddArea(areas, AreaRow(8, 2, 3, 400, ComponentArea::kExcludedFlag));
    AddArea(areas, AreaRow(9, 5, 6, 999)); // off the range
    struct Case {
        int32_t mode;
        std::vector<double> expected;
    };
    // Modes -1 and 3 are no error for this function: it returns 0 and writes a reference of 0 for
    // every page.
    for (const Case &c : {Case{0, {100, 0, 0}}, Case{1, {100, 200, 200}}, Case{-1, {0, 0, 0}}, Case{3, {0, 0, 0}}})
        EXPECT_EQ(Reference(areas, Range(1, 3, c.mode)), c.expected) << "mode " << c.mode;
    // Mode 2 ignores the areas and gives each page the product of the two factors, here 20 × 30 =
    // 600.
    AreaPageRange fixed = Range(1, 3, 2);
    fixed.referenceFactor1 = 20;
    fixed.referenceFactor2 = 30;
    EXPECT_EQ(Reference(areas, fixed), (std::vector<double>{600, 600, 600}));
    // A missing result table is reported as ALLOCERR instead of being written to.
    EXPECT_EQ(ComponentAreaMgrImpl::CalculateReferenceAreas(areas, fixed, nullptr, nullptr), ZTErr::ALLOCERR);
}

class ComponentAreaCalculationTest : public ComponentAreaSession {
protected:
    // Runs the two steps in the order they depend on each other: the reference areas per page,
    // then the element areas measured against them. Both get the same range, since the table is
    // indexed from its first page. Each call starts with a new table, so records do not carry
    // over.
    std::map<int32_t, Sums> Calculate(const ZTObjArr &areaList, const ZTObjArr &shareList, const AreaPageRange &range,
                                      LogRecorder *log = nullptr) {
        // The log is not passed on here, so a recorder given to Calculate holds only the element
        // steps.
        std::vector<double> reference = Reference(areaList, range);
        ZTHashTable table;
        table.SetUnique(1);
        EXPECT_EQ(
            areas->CalculateElementAreas(areaList, shareList, kavKeyObj(kBase), range, reference.data(), table, log),
            0);
        return Records(table);
    }
    // The result of FindElement is used unchecked, so the element must have been cached before.
    int32_t ElementState(int32_t element) { return elements->FindElement(proKeyObj(element, kBase), 1)->GetState(); }
};

TEST_F(ComponentAreaCalculationTest, SharesAddTheirWeightedAreasAndCountAgainstTheMeanPage) {
    ZTObjArr areaList, shareList;
    AddKettleAndToaster(areaList, shareList);
    AddShare(shareList, kMixer, kToasterPicture, -1, -1, 1.0); // no pages: no area
    AddShare(shareList, kBlender, kMixerText, 1, 2, 1.0);      // no area of the component
    LogRecorder steps;
    const auto records = Calculate(areaList, shareList, Range(1, 2, 1), &steps);
    // The mean page is (300 + 400) / 2 = 350. Mixer and Blender must be absent altogether, not
    // present with an area of 0.
    EXPECT_EQ(records, (std::map<int32_t, Sums>{{kKettle, {300, 300.0 / 350}}, {kToaster, {275, 275.0 / 350}}}));
    // The share index counts from 0, so iSpz = 2 is Toaster's second share: 0.5 × 400 = 200 on top
    // of the 75 from Kettle's picture.
    EXPECT_NE(steps.text.find("iSpz = 2: komkeyi = " + N(kToasterPicture) + ", area = 200.000000 added to element " +
                              N(kToaster) + ", total element area = 275.000000\n"),
              std::string::npos)
        << steps.text;
    EXPECT_NE(steps.text.find("bDoPageBasedRelArea = 0\nreference area per page = 350.000000, nPageCount = 2\n"),
              std::string::npos)
        << steps.text;
    // The log rounds to six decimals: 300 / 350 is written as 0.857143.
    EXPECT_NE(steps.text.find("Element " + N(kKettle) +
                              ": abs. area = 300.000000, reference area = 350.000000, rel. area = 0.857143\n"),
              std::string::npos)
        << steps.text;
}

TEST_F(ComponentAreaCalculationTest, ElementsOnOnePageEachCountAgainstTheirPage) {
    ZTObjArr areaList, shareList;
    AddArea(areaList, AreaRow(kKettlePicture, 1, 1, 300));
    AddArea(areaList, AreaRow(kToasterPicture, 2, 2, 400));
    // Spread over pages 2 and 3 this adds 300 to each, although no share refers to it yet. It
    // raises the reference of page 2 to 700, so Toaster gets 200 / 700.
    AddArea(areaList, AreaRow(kMixerText, 2, 3, 600));
    AddShare(shareList, kKettle, kKettlePicture, 1, 1, 1.0);
    AddShare(shareList, kToaster, kToasterPicture, 2, 2, 0.5);
    // Page 1: 300, page 2: 400 + 300, page 3: 300.
    EXPECT_EQ(Calculate(areaList, shareList, Range(1, 3, 0, 1)),
              (std::map<int32_t, Sums>{{kKettle, {300, 1.0}}, {kToaster, {200, 200.0 / 700}}}));
    // One element on two pages: everyone against the mean page (1300 / 3).
    AddShare(shareList, kMixer, kMixerText, 2, 3, 1.0);
    // The pages hold 300, 700 and 300, so the mean is about 433.3. Kettle drops from 1.0 to about
    // 0.69 without any change to its own area or page.
    const double mean = 1300.0 / 3;
    EXPECT_EQ(Calculate(areaList, shareList, Range(1, 3, 0, 1)),
              (std::map<int32_t, Sums>{
                  {kKettle, {300, 300 / mean}}, {kToaster, {200, 200 / mean}}, {kMixer, {600, 600 / mean}}}));
}

TEST_F(ComponentAreaCalculationTest, PagesFromTheElementCacheShareTheirPageAmongItsElements) {
    // With pagesFromComponents set, the calculation depends on the cached elements, so all three
    // must be in the cache before the first run.
    for (int32_t element : {kKettle, kToaster, kOldKettle})
        CacheElement(element, kBase);
    ZTObjArr areaList, shareList;
    AddArea(areaList, AreaRow(kKettlePicture, 1, 1, 300));
    AddArea(areaList, AreaRow(kToasterPicture, 2, 2, 400));
    AddShare(shareList, kKettle, kKettlePicture, 1, 1, 1.0);
    AddShare(shareList, kOldKettle, kKettlePicture, 1, 1, 0.1);
    AddShare(shareList, kToaster, kToasterPicture, 2, 2, 0.5);
    // Here the denominator is the sum of the element areas on the page, not the component area: on
    // page 1 it is 300 + 0.1 × 300 = 330. Toaster is alone on page 2 and gets 200 / 200 = 1.0.
    EXPECT_EQ(Calculate(areaList, shareList, Range(1, 2, 0, 1, 1)),
              (std::map<int32_t, Sums>{
                  {kKettle, {300, 300.0 / 330}}, {kOldKettle, {30, 30.0 / 330}}, {kToaster, {200, 1.0}}}));
    // An element that is not cached switches everyone to the mean page (350).
    AddShare(shareList, kBlender, kToasterPicture, 2, 2, 0.25);
    // Blender adds 0.25 × 400 = 100 but was never cached here. The fallback applies to all
    // elements, not just to Blender, and uses the component areas again: (300 + 400) / 2 = 350.
    EXPECT_EQ(Calculate(areaList, shareList, Range(1, 2, 0, 1, 1)),
              (std::map<int32_t, Sums>{{kKettle, {300, 300.0 / 350}},
                                       {kOldKettle, {30, 30.0 / 350}},
                                       {kToaster, {200, 200.0 / 350}},
                                       {kBlender, {100, 100.0 / 350}}}));
}

TEST_F(ComponentAreaCalculationTest, AnEmptyReferenceGivesNoRatioAndExcludedElementsNone) {
    ZTObjArr areaList, shareList;
    AddArea(areaList, AreaRow(kToasterPicture, 2, 2, 400));
    AddArea(areaList, AreaRow(kMixerText, 2, 2, 600, ComponentArea::kExcludedFlag));
    AddShare(shareList, kToaster, kToasterPicture, 2, 2, 0.5);
    AddShare(shareList, kMixer, kMixerText, 2, 2, 1.0);
    // Mode 2 with a fixed reference of 0.
    LogRecorder steps;
    const auto records = Calculate(areaList, shareList, Range(2, 2, 2), &steps);
    // The absolute areas are still calculated, 0.5 × 400 = 200 and 600. Only the ratio becomes 0,
    // where dividing by the reference would not give a finite number.
    EXPECT_EQ(records, (std::map<int32_t, Sums>{{kToaster, {200, 0}}, {kMixer, {600, 0}}}));
    // Mode 0: the excluded element gets no relative area and its log line ends after its key.
    steps.text.clear();
    // Only Toaster's 400 counts as reference on page 2, so its ratio is 200 / 400 = 0.5. Mixer
    // keeps its absolute 600 because exclusion affects the ratio alone.
    EXPECT_EQ(Calculate(areaList, shareList, Range(2, 2, 0), &steps),
              (std::map<int32_t, Sums>{{kToaster, {200, 0.5}}, {kMixer, {600, 0}}}));
    EXPECT_NE(steps.text.find("Element " + N(kMixer) + ": \n"), std::string::npos) << steps.text;
}

TEST_F(ComponentAreaCalculationTest, SavingWritesAreasSharesAndElementAreasTogether) {
    CacheElement(kKettle, kBase);
    ZTObjArr areaList, shareList;
    AddKettleAndToaster(areaList, shareList);
    AddShare(shareList, kBlender, kMixerText, 2, 3, 1.0); // its component has no saved area
    // The demo database already holds areas and shares, so the test checks the increase rather
    // than a total.
    const int areasBefore = Count("srf"), sharesBefore = Count("spz");
    LogRecorder steps;
    ASSERT_EQ(areas->SaveComponentAreas(kavKeyObj(kBase), areaList, shareList, Range(1, 2, 1), &steps), 0) << log.All();

    EXPECT_EQ(Count("srf"), areasBefore + 2);
    EXPECT_EQ(Count("spz"), sharesBefore + 3);
    const std::string kettleArea =
        Text("SELECT srfkeyi FROM srf WHERE srfkomkeyi = " + N(kKettlePicture) + " AND srfkeyi <> " + N(kKettleArea));
    // Stops the test before std::stoi, which throws on an empty text.
    ASSERT_FALSE(kettleArea.empty());
    EXPECT_EQ(Text("SELECT srfaref || '/' || srfsnei FROM srf WHERE srfkeyi = " + kettleArea), "300.0/1");
    // The part after the slash is the share's flag. It is 0 for a saved share and becomes 1 when
    // SetAreaShareWeight changes the weight by hand.
    EXPECT_EQ(StoredShare(kToaster, kBase, std::stoi(kettleArea)), "0.25/0");
    EXPECT_EQ(Count("spz WHERE spzprokeyi = " + N(kBlender)), 0);
    // The caller's areas keep their rows; the shares name the stored areas.
    EXPECT_EQ(static_cast<const ComponentArea *>(areaList.GetAt(0))->GetKey().srfkeyi, 0);
    // The save writes the new area key into the caller's own share objects. Entry 1 is Toaster's
    // share of Kettle's picture, so it must name the same area as entry 0 does.
    EXPECT_EQ(static_cast<const ComponentAreaShare *>(shareList.GetAt(1))->GetKey().spzsrfkeyi, std::stoi(kettleArea));

    // The expected ratio is calculated by the database as well, so both sides are turned into text
    // in the same way and can be compared as strings.
    EXPECT_EQ(StoredAreas(kKettle, kBase), "300.0/" + Text("SELECT 300.0 / 350"));
    EXPECT_EQ(StoredAreas(kToaster, kBase), "275.0/" + Text("SELECT 275.0 / 350"));
    const Element *kettle = elements->FindElement(proKeyObj(kKettle, kBase), 0);
    EXPECT_NEAR(kettle->GetArr(), 300.0 / 350, 1e-9);
    // The save updates the cached values directly, and state 1 shows that this does not count as
    // an edit.
    EXPECT_EQ(ElementState(kKettle), 1) << "the cached element takes the areas over unchanged";

    // Searching backwards from position 0 can match only at the start, so this checks that the log
    // begins with these lines.
    EXPECT_EQ(steps.text.rfind("\nComponentAreaMgr::SaveComponentAreas(): nFirstPage = 1, nLastPage = 2\n"
                               "Calculating reference areas: nFirstPage = 1, nLastPage = 2, nCount = 2\n",
                               0),
              0u)
        << steps.text;
    EXPECT_NE(steps.text.find("Reference areas per page:\nPage 1: 300.000000\nPage 2: 400.000000\n"
                              "Total reference ares: 700.000000\n\nCalculating absolute element areas:\n"),
              std::string::npos)
        << steps.text;
}

TEST_F(ComponentAreaCalculationTest, AFailingSaveWritesNothing) {
    CacheElement(kKettle, kBase);
    ZTObjArr areaList, shareList;
    AddArea(areaList, AreaRow(kKettlePicture, 1, 1, 300));
    // The bad area comes second on purpose: the first one is valid, so the unchanged counts show
    // that it does not stay behind when the second fails.
    AddArea(areaList, AreaRow(0, 2, 2, 400)); // no component
    AddShare(shareList, kKettle, kKettlePicture, 1, 1, 1.0);
    const int areasBefore = Count("srf"), sharesBefore = Count("spz");
    EXPECT_EQ(areas->SaveComponentAreas(kavKeyObj(kBase), areaList, shareList, Range(1, 2, 1), nullptr),
              VESKNGERR_KOM_NOT_IN_DB);
    EXPECT_EQ(Count("srf"), areasBefore);
    EXPECT_EQ(Count("spz"), sharesBefore);
    // These are the values from the demo database, and the cached element checked next must agree
    // with them.
    EXPECT_EQ(StoredAreas(kKettle, kBase), "300.0/0.5");
    EXPECT_EQ(elements->FindElement(proKeyObj(kKettle, kBase), 0)->GetArr(), 0.5);

    // Nothing to save: no variant, a backward range, no areas, an unknown mode.
    ZTObjArr none;
    // The list is rebuilt with a valid area only. Each call below then has a single reason to do
    // nothing, and a save that went ahead by mistake would raise the count of areas.
    areaList.Reset(0);
    AddArea(areaList, AreaRow(kKettlePicture, 1, 1, 300));
    EXPECT_EQ(areas->SaveComponentAreas(kavKeyObj(0), areaList, shareList, Range(1, 2, 1), nullptr), 0);
    EXPECT_EQ(areas->SaveComponentAreas(kavKeyObj(kBase), areaList, shareList, Range(2, 1, 1), nullptr), 0);
    EXPECT_EQ(areas->SaveComponentAreas(kavKeyObj(kBase), none, shareList, Range(1, 2, 1), nullptr), 0);
    EXPECT_EQ(areas->SaveComponentAreas(kavKeyObj(kBase), areaList, shareList, Range(1, 2, 3), nullptr), 0);
    EXPECT_EQ(Count("srf"), areasBefore);
}

TEST_F(ComponentAreaCalculationTest, AnEmptyReferenceIsStoredAsNoRatio) {
    ZTObjArr areaList, shareList;
    AddArea(areaList, AreaRow(kToasterPicture, 2, 2, 400));
    AddShare(shareList, kToaster, kToasterPicture, 2, 2, 0.5);
    ASSERT_EQ(areas->SaveComponentAreas(kavKeyObj(kBase), areaList, shareList, Range(2, 2, 2), nullptr), 0)
        << log.All();
    // The absolute area of 0.5 × 400 = 200 is stored all the same, and the missing ratio is
    // written as 0.0.
    EXPECT_EQ(StoredAreas(kToaster, kBase), "200.0/0.0");
}

TEST_F(ComponentAreaCalculationTest, RecalculationWorksOnTheCachedAreasAndSharesOnly) {
    CacheElement(kToaster, kBase);
    // Nothing cached: nothing written.
    ASSERT_EQ(areas->RecalculateElementAreas(kavKeyObj(kBase), Range(1, 3, 0)), 0);
    // Toaster itself is cached, but no areas or shares are. The call succeeds and leaves the
    // stored values alone instead of resetting them to 0.
    EXPECT_EQ(StoredAreas(kToaster, kBase), "275.0/0.75");

    ZTObjArr keys;
    // Fills the area and share caches that the recalculation reads, which the weight change and
    // the second run below rely on.
    ASSERT_EQ(areas->LoadComponentAreas(kavKeyObj(kBase), 1, 4, keys), 0) << log.All();
    ASSERT_EQ(areas->SetAreaShareWeight(srfKeyObj(kToasterArea), proKeyObj(kToaster, kBase), 1.0), 0);
    // Pages 1: 300, 2: 400, 3: 0 (Mixer's area is excluded); Toaster 0.25 × 300 + 400.
    ASSERT_EQ(areas->RecalculateElementAreas(kavKeyObj(kBase), Range(1, 3, 0)), 0) << log.All();
    // Page 3 counts as a page although its reference is 0, so the mean is 700 / 3, about 233.3.
    // The brackets are needed because the text is placed after a division sign in the query.
    const std::string mean = "(700.0 / 3)";
    EXPECT_EQ(StoredAreas(kKettle, kBase), "300.0/" + Text("SELECT 300.0 / " + mean));
    // The ratio is about 2.04, so a relative area is not limited to 1 when an element is larger
    // than the mean page.
    EXPECT_EQ(StoredAreas(kToaster, kBase), "475.0/" + Text("SELECT 475.0 / " + mean));
    // Mixer's area is excluded in mode 0, so its absolute area is stored with a ratio of 0.
    EXPECT_EQ(StoredAreas(kMixer, kBase), "600.0/0.0");
    // The cached element is left as it was.
    EXPECT_EQ(elements->FindElement(proKeyObj(kToaster, kBase), 0)->GetAra(), 275.0);
}

} // namespace component_area_calculation_test
