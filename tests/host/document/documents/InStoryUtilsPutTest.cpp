// Interchange story threads put into a host story at a position: the text, styles found and made,
// attributes of the value families, swatches and fonts, undo, and a host that leaves characters out.
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/core/container/ZTKeyArr.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/document/marks/InMarkTextUtils.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/text/InAttributeFont.h"
#include "host/values/text/InAttributeTabs.h"
#include "host/values/text/InStory.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTabStopArr.h"
#include "host/values/text/InTextRunStyle.h"
#include "host/values/text/InTextStyle.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/core/IxLayObjReplaceHandler.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributePoint.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxTextRunString.h"
#include "platform/hostsim/model/text/HostFonts.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/styles/ParagraphStyles.h"
#include "platform/hostsim/model/text/TextInsertDrops.h"
#include "platform/hostsim/model/styles/TextStyleNames.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/sys/Memory.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/TextDocFixture.h"
#include "tests/host/document/documents/TextAttributeMakers.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/support/ErrorRecorder.h"

namespace in_story_utils_put_test {

using namespace textattributemakers;

using Owned = std::unique_ptr<IxAttribute>;
// Class ids handed to QueryStrand by way of StyleAt and ReadBack: one names the strand that
// carries paragraph styles and overrides, the other the strand for character ones.
constexpr ClassID kParaStrand = 0x236, kCharStrand = 0x235;
constexpr char kCutLine[] = "Error with run length corrected";

// Keeps what the put reports as missing and still passes the report on to the base handler, so
// recording does not replace the handler's normal behaviour.
class RecordingErrors final : public IxLayObjErrHandler {
public:
    RecordingErrors() : IxLayObjErrHandler(0) {}
    void ReportMissing(int32_t kind, const ZTWString &name) override {
        reports.emplace_back(kind, name);
        IxLayObjErrHandler::ReportMissing(kind, name);
    }
    std::vector<std::pair<int32_t, ZTWString>> reports;
};

// Leaves the insert command's dropped characters empty again, whatever the test did.
struct Drops {
    // The dropped characters sit behind a static accessor, not in a document, so they would
    // outlast the test that set them. The destructor clears them on an early return from a failed
    // assertion too, which keeps later tests from losing characters.
    explicit Drops(const std::u16string &characters) { hostsim::TextInsertDrops::Characters() = characters; }
    ~Drops() { hostsim::TextInsertDrops::Characters().clear(); }
};

// The character and paragraph attributes put, one of each family the conversion knows.
std::vector<std::function<IxAttribute *()>> CharacterAttributes() {
    // The entries are factories because a test needs separate objects: one goes into a run, and
    // another made by the same entry is held in an Owned and compared with what is read back. The
    // negative values would expose a sign lost on the way.
    return {
        [] { return Scalar<IxAttributeDouble>(0x1B03, 14.5); },
        [] { return Scalar<IxAttributeShort>(0x1B08, int16_t{3}); },
        [] { return Scalar<IxAttributeShort>(0x1B73, int16_t{-2}); },
        [] { return Scalar<IxAttributeLong>(0x1B95, -9); },
        [] { return Point(0.5, -2.0); },
        [] {
            return Face(u"Bold", {2, 0, 700});
        },
        [] { return IdName(0x422E, u"\u00e9t\u00e9", 0); },
        [] { return IdName(0x1B5E, u"gr\u00fcn", 42); },
    };
}
std::vector<std::function<IxAttribute *()>> ParagraphAttributes() {
    // The value 70001 does not fit in 16 bits, so a narrowing somewhere in the conversion would
    // change it and fail the comparison after reading back.
    return {
        [] { return Scalar<IxAttributeDouble>(0x1B16, 6.25); },
        [] { return Scalar<IxAttributeLong>(0x1B1F, 70001); },
        [] { return Tabs(54.0, 2, ','); },
        [] { return IdName(0x1A423, u"a\u2022b", 0); },
    };
}

// Both ends are inclusive: NewRun(0, 3) covers the four characters of "word". This differs from
// the start and length pairs used for marks and by the story handles.
InTextRunStyle *NewRun(int32_t start, int32_t end) {
    return psys::New<InTextRunStyle>(start, end);
}

// A thread of the text with one string run.
void SetText(InStoryThread &thread, const std::u16string &text) {
    // The run's end is inclusive, hence size minus one. An empty text would give an end of -1, so
    // the tests for an empty thread leave it as constructed and do not call this.
    auto *run = psys::New<IxTextRunString>(0, static_cast<int32_t>(text.size()) - 1);
    run->SetText(ZTWString(text.data(), static_cast<int32_t>(text.size())));
    ASSERT_EQ(thread.AddStringRun(run), 0);
    // The length is set here by hand, next to the string run, and must agree with the text.
    thread.length = static_cast<int32_t>(text.size());
}

// Gives the attribute a style run of its own. The range is not checked against the text, which the
// test with left-out characters uses to add runs that reach or lie past the end.
void AddCharAttribute(InStoryThread &thread, int32_t start, int32_t end, IxAttribute *attribute) {
    InTextRunStyle *run = NewRun(start, end);
    ASSERT_EQ(run->AddCharAttribute(attribute), 0);
    ASSERT_EQ(thread.AddStyleRun(InStoryThread::kCharAttr, run), 0);
}

// A host document with one story and the helpers to put a thread into it and look at the result.
// Members are initialised in the order of their declaration, and that order matters: db is read
// from t, and prefs is instantiated through db, so neither may move above what it depends on.
struct PutDoc {
    hosttest::TextDoc t;
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    testsupport::ErrorRecorder log;
    IDataBase *db = t.doc;
    InterfacePtr<IStyleTablesHolder> prefs{
        static_cast<IStyleTablesHolder *>(db->Instantiate(db->GetRootUID(), IStyleTablesHolder::kDefaultIID))};

    // The default text reads back as "Head\rTail\r", with a closing return. "Head" is at 0 to 3,
    // its return at 4, and position 5 is the start of "Tail", which is why many tests put at 5.
    explicit PutDoc(const std::u16string &text = u"Head\rTail") {
        (void)plugin.GetImpl()->SetLanguage(3, 3);
        hostsim::TextStyleNames::SetInterfaceLanguage(3);
        EXPECT_TRUE(hostsim::HostText::SetPrimaryText(db, t.story, text));
        // Cleared after the primary text is set, so that the list describes the inserts of the
        // test's own put and nothing from the setup.
        hostsim::HostText::InsertPreferences().clear();
    }
    UIDRef Story() const { return UIDRef(db, t.story); }
    std::u16string Text() { return t.Text(); }
    // The order of the arguments differs from PutIntoDoc: the inserted length comes before the two
    // optional handlers here, so that the tests without handlers can leave them out.
    int32_t Put(const InStoryThread &thread, int32_t position, int32_t *inserted, IxLayObjErrHandler *errors = nullptr,
                IxLayObjReplaceHandler *names = nullptr) {
        return InStoryDocUtils::PutIntoDoc(thread, Story(), position, errors, inserted, names);
    }
    UID StyleAt(ClassID strand, int32_t position) {
        InterfacePtr<IStoryStyleRuns> s = Strand(strand);
        int32_t length = 0;
        // A strand that cannot be reached gives kInvalidUID, so a comparison with a real style
        // fails without a null pointer being used. The run length that comes back is not needed.
        return s ? s->GetStyleAt(position, length) : kInvalidUID;
    }
    // The interchange attribute of the class read back from the overrides at the position; null
    // when there is none.
    Owned ReadBack(ClassID strand, int32_t position, ClassID cls) {
        InterfacePtr<IStoryStyleRuns> s = Strand(strand);
        int32_t length = 0;
        const AttributeBossList *overrides = s ? s->GetOverridesAt(position, length) : nullptr;
        // No override list means no local attributes at the position, which is an ordinary answer
        // here and not a failure.
        if (!overrides)
            return nullptr;
        IxAttribute *out = nullptr;
        int32_t paragraph = -1;
        // Reading must succeed even when the list lacks the class. In that case out is expected to
        // stay null, and the callers test the returned pointer to tell "no such override" from a
        // value.
        EXPECT_EQ(InTextDocUtils::ReadTextAttributes(cls, *overrides, db, out, paragraph, nullptr), 0);
        // The caller becomes the owner of the attribute that was read.
        return Owned(out);
    }
    // Makes a style in the document ahead of a put, so that the put has something to find. The
    // paragraph argument is 1 or 0 and decides the base style, the style's own flag and the kind
    // passed to PutTextStyle, which must agree.
    UID PutStyle(const char16_t *name, int32_t paragraph) {
        InTextStyle style;
        style.name = name;
        style.baseStyleName =
            paragraph ? InStyleUtils::GetNoParagraphStyleName() : InStyleUtils::GetNoCharacterStyleName();
        style.isParagraphStyle = static_cast<int16_t>(paragraph);
        UIDRef out(db, kInvalidUID);
        EXPECT_EQ(InStyleUtils::PutTextStyle(UIDRef(db, db->GetRootUID()), style, paragraph, 0, nullptr, out), 0);
        return out.GetUID();
    }

private:
    InterfacePtr<IStoryStyleRuns> Strand(ClassID strand) {
        InterfacePtr<IStoryTextStore> text(
            static_cast<IStoryTextStore *>(db->Instantiate(t.story, IStoryTextStore::kDefaultIID)));
        // Without a text store the result is an empty pointer, and StyleAt and ReadBack check for
        // that.
        return InterfacePtr<IStoryStyleRuns>(
            text ? static_cast<IStoryStyleRuns *>(text->QueryStrand(strand, IStoryStyleRuns::kDefaultIID)) : nullptr);
    }
};

// "Alpha beta\rGamma": a new grouped paragraph style on the first paragraph, "[Basic Paragraph]"
// on the second, an existing character style on "beta", local character attributes on "Alpha",
// local paragraph attributes on the second paragraph, and a font family nobody has.
void BuildStyledThread(InStoryThread &thread) {
    // Positions in the thread: "Alpha" 0 to 4, the space 5, "beta" 6 to 9, the return 10, "Gamma"
    // 11 to 15. The first paragraph's run therefore ends at 10, taking its return with it, and the
    // text has 16 characters.
    SetText(thread, u"Alpha beta\rGamma");
    InTextRunStyle *aside = NewRun(0, 10);
    aside->paraStyle.name = u"Notes\\Aside";
    // The base style gives the put something to make the new style from. A style that has just a
    // name and is not in the document ends as the no-style style, as a later test shows.
    aside->paraStyle.baseStyleName = u"[No paragraph style]";
    aside->paraStyle.isParagraphStyle = 1;
    ASSERT_EQ(thread.AddStyleRun(InStoryThread::kParaStyle, aside), 0);
    InTextRunStyle *basic = NewRun(11, 15);
    basic->paraStyle.name = u"[Basic Paragraph]";
    basic->paraStyle.isParagraphStyle = 1;
    ASSERT_EQ(thread.AddStyleRun(InStoryThread::kParaStyle, basic), 0);
    InTextRunStyle *emphasis = NewRun(6, 9);
    emphasis->charStyle.name = u"Emphasis";
    ASSERT_EQ(thread.AddStyleRun(InStoryThread::kCharStyle, emphasis), 0);
    InTextRunStyle *chars = NewRun(0, 4);
    for (const auto &make : CharacterAttributes())
        ASSERT_EQ(chars->AddCharAttribute(make()), 0);
    ASSERT_EQ(chars->AddCharAttribute(Colour(u"Teal", {1.0, 0.0, 0.5, 0.0})), 0);
    // Names a font family the document lacks. The put must report it and leave the attribute out
    // while the other attributes of the same run still arrive.
    ASSERT_EQ(chars->AddCharAttribute(IdName(0x1B2B, u"Nowhere Sans", 0)), 0);
    ASSERT_EQ(thread.AddStyleRun(InStoryThread::kCharAttr, chars), 0);
    InTextRunStyle *paras = NewRun(11, 15);
    for (const auto &make : ParagraphAttributes())
        ASSERT_EQ(paras->AddParaAttribute(make()), 0);
    ASSERT_EQ(thread.AddStyleRun(InStoryThread::kParaAttr, paras), 0);
}

// The expected values fit a walk over the dropped positions in ascending order that compares each
// with the position as already lowered. For {3, 4} and 4: 3 is not above 4, so the position
// becomes 3; 4 is above 3, so it stays 3. For 5 both count: 5, 4, 3. A dropped first character
// takes position 0 to -1.
TEST(InStoryUtilsPutTest, DroppedPositionsShiftLaterPositionsBack) {
    struct Case {
        std::vector<int32_t> dropped;
        int32_t position, expected;
    } cases[] = {
        {{3, 4}, 2, 2}, {{3, 4}, 3, 2}, {{3, 4}, 4, 3}, {{3, 4}, 5, 3},
        {{}, 7, 7},     {{0}, 0, -1},   {{1, 5}, 9, 7}, {{1, 2}, 2, 1},
    };
    for (const Case &c : cases) {
        ZTKeyArr dropped;
        for (int32_t d : c.dropped)
            ASSERT_EQ(dropped.Add(d), 0);
        EXPECT_EQ(InStoryDocUtils::SkipDroppedChars(dropped, c.position), c.expected) << c.position;
    }
}

// ClampRunEnd remembers the value it last cut to, across calls. Ends 12 and 15 cut to 9 log one
// line together, as the result is the same. A cut to 7 logs again, and so does the return to 9.
// The call with 9 and 9 cuts nothing and clears the memory, so the next cut to 9 logs a fourth
// line.
TEST(InStoryUtilsPutTest, RunEndsAreCutToTheLastPositionAndEachNewCutIsLoggedOnce) {
    testsupport::ErrorRecorder log;
    // The memory may hold a value from an earlier test in the same process. If that were 9, the
    // first row's cut would go unlogged and the counts would be off by one.
    EXPECT_EQ(InStoryDocUtils::ClampRunEnd(4, 9), 4); // no cut: the remembered value starts over
    struct Case {
        int32_t end, last, expected, lines;
    } cases[] = {
        {12, 9, 9, 1}, {15, 9, 9, 1}, {15, 7, 7, 2}, {15, 9, 9, 3}, {9, 9, 9, 3}, {12, 9, 9, 4},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(InStoryDocUtils::ClampRunEnd(c.end, c.last), c.expected) << c.end << " " << c.last;
        EXPECT_EQ(log.Count(kCutLine), c.lines) << c.end << " " << c.last;
    }
}

TEST(InStoryUtilsPutTest, TheTextGoesInAtThePositionAndBothSeparatorsGoAgain) {
    struct Case {
        const char *what;
        int32_t position;
        std::u16string text, expected;
    } cases[] = {
        {"at the start", 0, u"New\rText", u"New\rTextHead\rTail\r"},
        {"after a return, the text holding one", 5, u"One\rTwo", u"Head\rOne\rTwoTail\r"},
        {"after a return, the text holding none", 5, u"One", u"Head\rOneTail\r"},
        {"inside a word", 2, u"xy", u"Hexyad\rTail\r"},
    };
    // A fresh document for each row, because a put changes the story and adds to the recorded
    // insert preferences.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PutDoc doc;
        InStoryThread thread;
        SetText(thread, c.text);
        int32_t inserted = -1;
        ASSERT_EQ(doc.Put(thread, c.position, &inserted), 0);
        // A separator left behind would show up as an extra character beside the inserted text,
        // and one removed too many would take a character of "Head" or "Tail".
        EXPECT_EQ(doc.Text(), c.expected);
        // Three inserts run, yet the length reported is that of the thread's text alone; the
        // separators do not count.
        EXPECT_EQ(inserted, static_cast<int32_t>(c.text.size()));
        // Every insert ran with the text preference off; it is on again, the editing flag as before.
        EXPECT_EQ(hostsim::HostText::InsertPreferences(), (std::vector<bool>{false, false, false}));
        InterfacePtr<ITextPreferenceFlag> preference(static_cast<ITextPreferenceFlag *>(
            doc.db->Instantiate(doc.db->GetRootUID(), ITextPreferenceFlag::kDefaultIID)));
        EXPECT_TRUE(preference->GetPreference());
        EXPECT_EQ(doc.t.PreProcessing(), 0);
    }
}

TEST(InStoryUtilsPutTest, NothingToPutOrNowhereToPutItChangesNothingAndReportsNoLength) {
    PutDoc doc;
    InStoryThread empty;
    // Starting from -1 shows that the put writes the length itself, also when it has nothing to
    // do.
    int32_t inserted = -1;
    EXPECT_EQ(doc.Put(empty, 3, &inserted), 0);
    EXPECT_EQ(inserted, 0);
    EXPECT_EQ(doc.Text(), u"Head\rTail\r");
    // An empty list means that not even a separator was inserted and removed again.
    EXPECT_TRUE(hostsim::HostText::InsertPreferences().empty());
    InStoryThread thread;
    SetText(thread, u"abc");
    inserted = -1;
    // PutIntoDoc is called directly, since Put would fill in the document's own database. A null
    // database gives the result 0 with length 0, not an error.
    EXPECT_EQ(InStoryDocUtils::PutIntoDoc(thread, UIDRef(nullptr, doc.t.story), 0, nullptr, &inserted, nullptr), 0);
    EXPECT_EQ(inserted, 0);
    EXPECT_EQ(doc.Text(), u"Head\rTail\r");
}

TEST(InStoryUtilsPutTest, AFailingCommandIsTheResultWithNoLengthAndTheFlagsComeBack) {
    PutDoc doc;
    doc.t.SetPreProcessing(0);
    // Commands of this class now report failure when processed, which makes the put stop with an
    // error. The next test differs: there the command object cannot be made at all.
    doc.t.driver.SetCommandClassResult(hostid::kClass_217, kFailure);
    InStoryThread thread;
    SetText(thread, u"abc");
    int32_t inserted = -1;
    // Any nonzero result will do. The length must be overwritten with 0, so that a caller does not
    // take -1 or a partial count for inserted text.
    EXPECT_NE(doc.Put(thread, 0, &inserted), 0);
    EXPECT_EQ(inserted, 0);
    EXPECT_EQ(doc.t.PreProcessing(), 0);
    InterfacePtr<ITextPreferenceFlag> preference(static_cast<ITextPreferenceFlag *>(
        doc.db->Instantiate(doc.db->GetRootUID(), ITextPreferenceFlag::kDefaultIID)));
    // The preference is switched off for the inserts, so the failing path has to switch it on
    // again just as the successful one does.
    EXPECT_TRUE(preference->GetPreference());
}

TEST(InStoryUtilsPutTest, AnInsertCommandTheHostCannotMakeSkipsTheTextAndTakesNoSeparatorOut) {
    PutDoc doc;
    // Takes the command interface away from the class, so that creating the insert command yields
    // nothing to process.
    ASSERT_TRUE(doc.t.driver.Host().Classes().DropInterface(hostid::kClass_21A, ICommand::kDefaultIID));
    InStoryThread thread;
    SetText(thread, u"abc");
    int32_t inserted = -1;
    // Unlike a command that fails, one that cannot be made is passed over: the result is 0, and
    // the inserted length alone tells that no text went in.
    EXPECT_EQ(doc.Put(thread, 5, &inserted), 0);
    EXPECT_EQ(inserted, 0);
    // No separator went in, so none comes out: the story's own characters around the position stay.
    EXPECT_EQ(doc.Text(), u"Head\rTail\r");
}

TEST(InStoryUtilsPutTest, StylesAreFoundOrMadeAndAttributesOfEveryFamilyReachTheirCharacters) {
    PutDoc doc;
    // Made before the put so that the character style in the thread has to be found. The two
    // assertions below make sure of the opposite for the paragraph style and the swatch, which the
    // put must make.
    const UID emphasis = doc.PutStyle(u"Emphasis", 0);
    ASSERT_NE(emphasis, kInvalidUID);
    ASSERT_EQ(InStyleUtils::FindTextStyle(doc.db, u"Notes\\Aside", 1, 0), kInvalidUID);
    ASSERT_EQ(InDocUtils::FindSwatchByName(doc.db, u"Teal", 0), kInvalidUID);
    InStoryThread thread;
    BuildStyledThread(thread);
    RecordingErrors errors;
    int32_t inserted = -1;
    ASSERT_EQ(doc.Put(thread, 5, &inserted, &errors), 0);
    EXPECT_EQ(doc.Text(), u"Head\rAlpha beta\rGammaTail\r");
    // The put at 5 moves thread positions by 5: "Alpha" is now at 5 to 9, the space at 10, "beta"
    // at 11 to 14, the return at 15 and "Gamma" at 16 to 20.
    EXPECT_EQ(inserted, 16);

    const UID aside = InStyleUtils::FindTextStyle(doc.db, u"Notes\\Aside", 1, 0);
    ASSERT_NE(aside, kInvalidUID);
    EXPECT_EQ(doc.StyleAt(kParaStrand, 5), aside);
    // The return at 15 belongs to the first paragraph's run, and 16 is the first character of the
    // second.
    EXPECT_EQ(doc.StyleAt(kParaStrand, 15), aside);
    EXPECT_EQ(doc.StyleAt(kParaStrand, 16), hostsim::ParagraphStyles::BasicStyle(doc.db));
    EXPECT_EQ(doc.StyleAt(kCharStrand, 11), emphasis);
    EXPECT_EQ(doc.StyleAt(kCharStrand, 14), emphasis);
    // The characters on both sides of "beta", at 10 and 15, must not have the style; an end taken
    // as exclusive or a shift by one would show here.
    EXPECT_NE(doc.StyleAt(kCharStrand, 10), emphasis);
    EXPECT_NE(doc.StyleAt(kCharStrand, 15), emphasis);
    // "Emphasis" was found, not made again.
    EXPECT_EQ(InStyleUtils::FindTextStyle(doc.db, u"Emphasis", 0, 0), emphasis);

    for (const auto &make : CharacterAttributes()) {
        const Owned put(make());
        SCOPED_TRACE(put->GetId());
        // The first and last characters of "Alpha". The space behind it, at 10, must have no such
        // override.
        for (int32_t position : {5, 9}) {
            // The interchange attribute's id is used directly as the class id of the host
            // attribute to look for.
            const Owned back = doc.ReadBack(kCharStrand, position, static_cast<ClassID>(put->GetId()));
            ASSERT_TRUE(back) << position;
            EXPECT_EQ(back->Compare(*put), 0) << position;
        }
        EXPECT_FALSE(doc.ReadBack(kCharStrand, 10, static_cast<ClassID>(put->GetId())));
    }
    for (const auto &make : ParagraphAttributes()) {
        const Owned put(make());
        SCOPED_TRACE(put->GetId());
        // Position 18 lies inside "Gamma". Position 6, in the first paragraph, shows that the
        // paragraph attributes did not spread.
        const Owned back = doc.ReadBack(kParaStrand, 18, static_cast<ClassID>(put->GetId()));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Compare(*put), 0);
        EXPECT_FALSE(doc.ReadBack(kParaStrand, 6, static_cast<ClassID>(put->GetId())));
    }
    // The colour was made and names the characters; the font family the document lacks was
    // reported as a font and left out.
    EXPECT_NE(InDocUtils::FindSwatchByName(doc.db, u"Teal", 0), kInvalidUID);
    const Owned colour = doc.ReadBack(kCharStrand, 7, 0x1B01);
    ASSERT_TRUE(colour);
    ASSERT_EQ(colour->GetType(), IxAttributeType::Color);
    EXPECT_EQ(static_cast<InAttributeColor &>(*colour).GetName(), ZTWString(u"Teal"));
    // Exactly one report: the swatch and the paragraph style were also absent, but as they could
    // be made they do not count as missing.
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_EQ(errors.reports[0].first, 1);
    EXPECT_EQ(errors.reports[0].second, ZTWString(u"Nowhere Sans"));
    EXPECT_FALSE(doc.ReadBack(kCharStrand, 5, 0x1B2B));
}

TEST(InStoryUtilsPutTest, AStyleThatCanNeitherBeFoundNorMadeGivesTheNoStyleStyle) {
    PutDoc doc;
    InStoryThread thread;
    SetText(thread, u"word");
    // Only a name: nothing to make it from.
    InTextRunStyle *para = NewRun(0, 3);
    para->paraStyle.name = u"Unknown Para";
    para->paraStyle.isParagraphStyle = 1;
    ASSERT_EQ(thread.AddStyleRun(InStoryThread::kParaStyle, para), 0);
    InTextRunStyle *chars = NewRun(1, 2);
    chars->charStyle.name = u"Unknown Char";
    ASSERT_EQ(thread.AddStyleRun(InStoryThread::kCharStyle, chars), 0);
    // The text goes in before "Head" and would take its styles otherwise.
    ASSERT_NE(doc.StyleAt(kParaStrand, 0), hostsim::ParagraphStyles::RootStyle(doc.db));
    // Position 1 is where the character run starts, as the text goes in at 0. Without these two
    // checks the test would also pass if the put applied no style at all.
    ASSERT_NE(doc.StyleAt(kCharStrand, 1), hostsim::ParagraphStyles::CharacterRootStyle(doc.db));
    int32_t inserted = -1;
    ASSERT_EQ(doc.Put(thread, 0, &inserted), 0);
    // The fallback must not leave a half-made style of that name in the document.
    EXPECT_EQ(InStyleUtils::FindTextStyle(doc.db, u"Unknown Para", 1, 0), kInvalidUID);
    EXPECT_EQ(doc.StyleAt(kParaStrand, 0), hostsim::ParagraphStyles::RootStyle(doc.db));
    EXPECT_EQ(doc.StyleAt(kCharStrand, 1), hostsim::ParagraphStyles::CharacterRootStyle(doc.db));
}

TEST(InStoryUtilsPutTest, OneUndoOfThePutsSequenceRestoresTheStory) {
    PutDoc doc;
    (void)doc.PutStyle(u"Emphasis", 0);
    // The styles of the "T" of "Tail", which is at 5 before the put and must be there again after
    // the undo.
    const UID paraBefore = doc.StyleAt(kParaStrand, 5);
    const UID charBefore = doc.StyleAt(kCharStrand, 5);
    InStoryThread thread;
    BuildStyledThread(thread);
    // The put runs several commands; the sequence makes them one step, so a single Undo takes back
    // text, styles and attributes together. It has to be ended before Undo is called. "Emphasis"
    // was made before it and is not part of that step.
    ICommandSequence *sequence = CmdUtils::BeginAbortableCmdSeq();
    ASSERT_TRUE(sequence);
    int32_t inserted = -1;
    ASSERT_EQ(doc.Put(thread, 5, &inserted), 0);
    ASSERT_EQ(CmdUtils::EndCommandSequence(sequence), kSuccess);
    ASSERT_EQ(doc.Text(), u"Head\rAlpha beta\rGammaTail\r");
    ASSERT_TRUE(doc.t.driver.Undo(doc.db));
    EXPECT_EQ(doc.Text(), u"Head\rTail\r");
    EXPECT_EQ(doc.StyleAt(kParaStrand, 5), paraBefore);
    EXPECT_EQ(doc.StyleAt(kCharStrand, 5), charBefore);
    // 0x1B03 stands for all the local attributes of "Alpha" here: gone after the undo, back after
    // the redo.
    EXPECT_FALSE(doc.ReadBack(kCharStrand, 5, 0x1B03));
    ASSERT_TRUE(doc.t.driver.Redo(doc.db));
    EXPECT_EQ(doc.Text(), u"Head\rAlpha beta\rGammaTail\r");
    EXPECT_TRUE(doc.ReadBack(kCharStrand, 5, 0x1B03));
}

TEST(InStoryUtilsPutTest, WithAReplacementHandlerAStylesOwnAttributesBecomeLocalOnes) {
    for (bool withHandler : {false, true}) {
        SCOPED_TRACE(withHandler);
        PutDoc doc;
        InTextStyle spaced;
        spaced.name = u"Spaced";
        spaced.isParagraphStyle = 1;
        // The value belongs to the style itself, so without a replacement handler it must not
        // appear among the overrides.
        ASSERT_EQ(spaced.paraAttributes.Add(Scalar<IxAttributeDouble>(0x1B16, 9.0)), 0);
        UIDRef made(doc.db, kInvalidUID);
        ASSERT_EQ(InStyleUtils::PutTextStyle(UIDRef(doc.db, doc.db->GetRootUID()), spaced, 1, 0, nullptr, made), 0);
        InStoryThread thread;
        SetText(thread, u"Para");
        InTextRunStyle *run = NewRun(0, 3);
        // The run carries the style's name and none of its attributes, so a local 9.0 can have
        // come from the document's style alone.
        run->paraStyle.name = u"Spaced";
        run->paraStyle.isParagraphStyle = 1;
        ASSERT_EQ(thread.AddStyleRun(InStoryThread::kParaStyle, run), 0);
        IxLayObjReplaceHandler names;
        int32_t inserted = -1;
        ASSERT_EQ(doc.Put(thread, 0, &inserted, nullptr, withHandler ? &names : nullptr), 0);
        // The style is applied in both passes; the handler adds local copies of its attributes and
        // does not replace the style.
        EXPECT_EQ(doc.StyleAt(kParaStrand, 1), made.GetUID());
        const Owned local = doc.ReadBack(kParaStrand, 1, 0x1B16);
        ASSERT_EQ(static_cast<bool>(local), withHandler);
        if (local) {
            EXPECT_EQ(static_cast<IxAttributeDouble &>(*local).GetValue(), 9.0);
        }
    }
}

TEST(InStoryUtilsPutTest, CharactersTheHostLeavesOutShiftTheLaterRunsAndCutTheLongOnes) {
    PutDoc doc(u"Start");
    InStoryThread thread;
    // Interchange positions: a0 b1 ~2 c3 d4 ~5 e6 f7; the host keeps "abcdef".
    SetText(thread, u"ab~cd~ef");
    // The two characters left out are at 2 and 5. Thread positions 3 and 4 become 2 and 3, so with
    // the put at 5 this size lands on "cd" at 7 and 8. Positions 6 and 7 become 4 and 5, which is
    // "ef" at 9 and 10.
    AddCharAttribute(thread, 3, 4, Scalar<IxAttributeDouble>(0x1B03, 20.0));
    AddCharAttribute(thread, 6, 9, Scalar<IxAttributeDouble>(0x1B03, 30.0));   // reaches past the text
    AddCharAttribute(thread, 11, 12, Scalar<IxAttributeDouble>(0x1B03, 40.0)); // wholly past it
    Drops drops(u"~");
    (void)InStoryDocUtils::ClampRunEnd(0, 0); // the remembered cut value starts over
    // Drops the lines logged so far, so that the count at the end covers the put alone.
    doc.log.ClearLines();
    int32_t inserted = -1;
    ASSERT_EQ(doc.Put(thread, 5, &inserted), 0);
    EXPECT_EQ(doc.Text(), u"Startabcdef\r");
    // The length counts what the host kept: eight characters given, two left out.
    EXPECT_EQ(inserted, 6);
    struct Case {
        int32_t position;
        double size; // -1: no local size
    } cases[] = {{5, -1}, {6, -1}, {7, 20.0}, {8, 20.0}, {9, 30.0}, {10, 30.0}, {11, -1}};
    for (const Case &c : cases) {
        const Owned back = doc.ReadBack(kCharStrand, c.position, 0x1B03);
        if (c.size < 0) {
            EXPECT_FALSE(back) << c.position;
        } else {
            ASSERT_TRUE(back) << c.position;
            EXPECT_EQ(static_cast<IxAttributeDouble &>(*back).GetValue(), c.size) << c.position;
        }
    }
    // Two runs reach beyond the text, yet one line is logged for the whole put.
    EXPECT_EQ(doc.log.Count(kCutLine), 1) << doc.log.All();
}

TEST(InStoryUtilsPutTest, MarksLandOnTheirTextAlsoWhenTheHostLeavesCharactersOutAndOneUndoTakesThemBack) {
    using storagetest::KeySlug;
    struct Mark {
        int32_t type, key, start, length; // where the mark ends up in the host story
    };
    struct Case {
        const char *what;
        std::u16string drops, text;
        // The second row has the two left-out characters ahead of both marks, so its positions are
        // two higher. Both rows must end at the same host places: 6 + 4 = 10 for "two" and 6 + 8 =
        // 14 for "three".
        int32_t twoAt, threeAt; // interchange positions of "two" and "three"
    } cases[] = {
        {"all characters taken", u"", u"one two three", 4, 8},
        {"two characters left out before the marks", u"~", u"o~ne~ two three", 6, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        markhost::MarkHost host;
        UID story = kInvalidUID;
        IDataBase *db = host.Document(u"alpha beta", &story);
        // GetMarkAt takes the interchange form of the story reference, the put takes the host's.
        const IxUIDRef handle = UIDRefToIxUIDRef(UIDRef(db, story));
        InStoryThread thread;
        SetText(thread, c.text);
        KeySlug two(1, 11), three(4, 22);
        ASSERT_EQ(thread.SetMark(c.twoAt, 3, two), 0);
        ASSERT_EQ(thread.SetMark(c.threeAt, 5, three), 0);
        Drops drops(c.drops);
        ICommandSequence *sequence = CmdUtils::BeginAbortableCmdSeq();
        int32_t inserted = -1;
        ASSERT_EQ(InStoryDocUtils::PutIntoDoc(thread, UIDRef(db, story), 6, nullptr, &inserted, nullptr), 0);
        ASSERT_EQ(CmdUtils::EndCommandSequence(sequence), kSuccess);
        // The mark items take characters of their own in the host text.
        EXPECT_EQ(inserted, 13);
        const Mark expected[] = {{1, 11, 10, 3}, {4, 22, 14, 5}};
        for (const Mark &m : expected) {
            KeySlug read(m.type);
            int32_t start = -1, length = -1, error = -1;
            // Asks one character inside the mark, so the answer does not depend on how a position
            // at its edge is treated. The start and length that come back are then compared with
            // the whole mark.
            ASSERT_TRUE(InMarkTextUtils::GetMarkAt(handle, m.start + 1, start, length, read, &error)) << m.type;
            EXPECT_EQ(start, m.start) << m.type;
            EXPECT_EQ(length, m.length) << m.type;
            EXPECT_EQ(read.key, m.key) << m.type;
        }
        // The two marks account for four owned objects in the story; after the undo none may be
        // left behind.
        EXPECT_EQ(markhost::MarkHost::Owned(db, story).size(), 4u);
        ASSERT_TRUE(host.host.driver.Undo(db));
        EXPECT_EQ(markhost::MarkHost::Text(db, story), u"alpha beta\r");
        EXPECT_TRUE(markhost::MarkHost::Owned(db, story).empty());
    }
}

} // namespace in_story_utils_put_test
