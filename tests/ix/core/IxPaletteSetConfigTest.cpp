// The palette-set configuration: equality, copies, look-ups, the walk that writes the file and
// the handler that reads it into entries built beforehand.
#include "ix/core/IxPaletteSetConfig.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferReader.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/string/ZTString.h"
#include "base/io/xml/ZTUTF8XMLStringWriter.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "ix/core/IIxPaletteSetConfigDriver.h"
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfigReadDriver.h"
#include "ix/core/IxPaletteSetConfigXMLHandler.h"
#include "ix/core/IxPaletteSetConfigXMLWriteDriver.h"
#include "ix/core/IxViewConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ix_palette_set_config_test {

// A set as the windows would build it: palette 10 with list view 30 (action 31) and its own
// action 20; palette 11 unavailable; palette 12 with action 21.
IxPaletteSetConfig BuiltSet() {
    // The set keeps the objects it is given, not copies: views and controls are added to a palette
    // after the palette itself was added, and they still turn up in the set.
    IxPaletteSetConfig set;
    auto *first = new IxPaletteConfig(ZTWString(u"Components"), 0, 10, 1, 1);
    EXPECT_EQ(set.AddPalette(first), 0);
    auto *view = new IxViewConfig(ZTWString(), 30, 1, 1);
    EXPECT_EQ(first->AddView(view), 0);
    EXPECT_EQ(view->GetActions().Add(new IxControlConfig(ZTWString(u"Place"), -1, 31, 1, 1)), 0);
    EXPECT_EQ(first->GetControls().Add(new IxControlConfig(ZTWString(u"New"), 5, 20, 1, 1)), 0);
    EXPECT_EQ(set.AddPalette(new IxPaletteConfig(ZTWString(u"Hidden"), 0, 11, 0, 0)), 0);
    auto *third = new IxPaletteConfig(ZTWString(u"Pictures"), 0, 12, 1, 1);
    EXPECT_EQ(set.AddPalette(third), 0);
    EXPECT_EQ(third->GetControls().Add(new IxControlConfig(ZTWString(u"Show"), 0, 21, 1, 1)), 0);
    return set;
}

// The visible flags of palettes, views and actions in walk order, as "id=visible".
std::string Flags(const IxPaletteSetConfig &set) {
    // For BuiltSet() this gives "10=1 30=1 31=1 20=1 11=0 12=1 21=1 ", with a space after the last
    // entry too. Unavailable palettes are included here, although the written file leaves them
    // out.
    std::string out;
    for (int32_t p = 0; p < set.GetPalettes().GetCount(); ++p) {
        const IxPaletteConfig *palette = set.GetPalettes().Get(p);
        out += std::to_string(palette->GetId()) + "=" + std::to_string(palette->GetVisible()) + " ";
        for (int32_t v = 0; v < palette->GetViews().GetCount(); ++v) {
            const IxViewConfig *view = palette->GetViews().Get(v);
            out += std::to_string(view->GetId()) + "=" + std::to_string(view->GetVisible()) + " ";
            for (int32_t a = 0; a < view->GetActions().GetCount(); ++a)
                out += std::to_string(view->GetActions().Get(a)->GetId()) + "=" +
                       std::to_string(view->GetActions().Get(a)->GetVisible()) + " ";
        }
        for (int32_t c = 0; c < palette->GetControls().GetCount(); ++c)
            out += std::to_string(palette->GetControls().Get(c)->GetId()) + "=" +
                   std::to_string(palette->GetControls().Get(c)->GetVisible()) + " ";
    }
    return out;
}

// The walk calls the XML driver for each entry, the driver passes it to the XML writer, and that
// fills text. Each object holds a pointer or reference to the one before it, which is why they are
// made in this order. The 1 given to Run() asks for the features as well.
std::string Write(const IxPaletteSetConfig &set) {
    ZTString text;
    ZTUTF8XMLStringWriter output(text);
    ZTXMLWriter writer(&output);
    IxPaletteSetConfigXMLWriteDriver xml(&writer);
    IxPaletteSetConfigReadDriver walk(&xml);
    EXPECT_EQ(walk.Run(set, 1), 0);
    return std::string(text.GetText(), text.GetLength());
}

TEST(IxPaletteSetConfigTest, CopiesAreEqualOwnTheirEntriesAndPointAtTheirNewParents) {
    IxPaletteSetConfig set = BuiltSet();
    (void)set.GetFeatures().Add(ZTWString(u"B"), 9);
    (void)set.GetFeatures().Add(ZTWString(u"A"), 3);
    IxPaletteSetConfig copy(set);
    EXPECT_EQ(copy.Equals(set), 1);
    EXPECT_EQ(copy.Differs(set), 0);
    ASSERT_EQ(copy.GetPalettes().GetCount(), 3);
    EXPECT_NE(copy.GetPalettes().Get(0), set.GetPalettes().Get(0));
    // An owner copied as it is would still point into set, and would dangle once set is gone while
    // the copy lives on.
    EXPECT_EQ(copy.GetPalettes().Get(0)->GetOwner(), &copy);
    EXPECT_EQ(copy.GetPalettes().Get(0)->GetViews().Get(0)->GetOwner(), copy.GetPalettes().Get(0));
    // The copy's features are sorted by key (sort kind 2: highest key first) and still found.
    ASSERT_EQ(copy.GetFeatures().GetCount(), 2);
    EXPECT_EQ(copy.GetFeatures().GetKeyAt(0), 9);
    EXPECT_EQ(copy.GetFeatures().GetKeyAt(1), 3);
    EXPECT_EQ(copy.GetFeatures().FindKey(3), 1);

    // Every compared field of every level makes the sets differ; features do not.
    copy.GetPalettes().Get(0)->GetViews().Get(0)->GetActions().Get(0)->SetVisible(0);
    EXPECT_EQ(copy.Differs(set), 1);
    // Assigning anew undoes the last change, so each of the following checks differs from set in
    // one respect only.
    copy = set;
    copy.GetPalettes().Get(2)->SetAvailable(0);
    EXPECT_EQ(copy.Differs(set), 1);
    copy = set;
    copy.SetName(ZTWString(u"components"));
    EXPECT_EQ(copy.Differs(set), 1);
    copy = set;
    // Two sets that differ in nothing but their features count as equal, so Equals() cannot tell
    // whether the features changed.
    copy.GetFeatures().Clear();
    EXPECT_EQ(copy.Equals(set), 1);

    EXPECT_EQ(set.IsDefault(), 0);
    EXPECT_EQ(0, set.Clear());
    EXPECT_EQ(set.IsDefault(), 1);
    EXPECT_EQ(set.GetFeatures().GetCount(), 0);
}

TEST(IxPaletteSetConfigTest, LookUpsAnswerVisibleForUnknownIdsAndSettersMakeMissingEntries) {
    IxPaletteSetConfig set = BuiltSet();
    EXPECT_EQ(set.IsPaletteVisible(11), 0);
    // An id without an entry counts as visible, so a configuration has to name only what it hides.
    // The same holds for controls and actions.
    EXPECT_EQ(set.IsPaletteVisible(99), 1);
    EXPECT_EQ(set.FindPalette(10)->IsControlVisible(20), 1);
    EXPECT_EQ(set.FindPalette(10)->IsControlVisible(77), 1);
    EXPECT_EQ(set.FindPalette(10)->FindView(30)->IsActionVisible(31), 1);

    // Hiding an unknown palette has to make an entry. Without one the look-up would go on
    // answering visible and the call would have no effect.
    ASSERT_EQ(set.SetPaletteVisible(99, 0), 0);
    ASSERT_NE(set.FindPalette(99), nullptr);
    EXPECT_EQ(set.IsPaletteVisible(99), 0);
    EXPECT_EQ(set.FindPalette(99)->GetOwner(), &set);
    IxViewConfig *view = set.FindPalette(10)->FindView(30);
    ASSERT_EQ(view->SetActionVisible(40, 0), 0);
    ASSERT_NE(view->FindAction(40), nullptr);
    // An entry made this way has the value -1, where the caller gave nothing but an id and a flag.
    EXPECT_EQ(view->FindAction(40)->GetValue(), -1);
    EXPECT_EQ(view->IsActionVisible(40), 0);

    // Features: the palette asks its set; a palette without set answers 0.
    (void)set.GetFeatures().Add(ZTWString(u"Layout"), 7);
    ZTKeyArr ids;
    (void)ids.Add(5);
    // The set knows only feature 7. The list {5} matches nothing; with 7 added one match is
    // enough. An empty list matches nothing either, so it does not mean "no condition".
    EXPECT_EQ(set.IsAnyFeatureEnabled(ids), 0);
    (void)ids.Add(7);
    EXPECT_EQ(set.IsAnyFeatureEnabled(ids), 1);
    EXPECT_EQ(set.FindPalette(10)->IsAnyFeatureEnabled(ids), 1);
    EXPECT_EQ(IxPaletteConfig().IsAnyFeatureEnabled(ids), 0);
    EXPECT_EQ(set.IsAnyFeatureEnabled(ZTKeyArr()), 0);
}

TEST(IxPaletteSetConfigTest, TheWalkWritesFeaturesThenAvailablePalettesWithViewsBeforeTheirOwnActions) {
    IxPaletteSetConfig set = BuiltSet();
    set.SetId(3);
    set.SetName(ZTWString(u"Mine & \"yours\""));
    (void)set.GetFeatures().Add(ZTWString(u"Layout"), 7);
    (void)set.GetFeatures().Add(ZTWString(), 8);
    // Palette 11 is missing because it is unavailable. Quotes and the ampersand in the name are
    // escaped. An empty name is treated in two ways: feature 8 loses the attribute, while view 30
    // keeps it as an empty one. In palette 10 the view 30 comes before the palette's own action
    // 20.
    EXPECT_EQ(Write(set),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<uiconfig id=\"3\" name=\"Mine &amp; &quot;yours&quot;\">"
              "<feature id=\"7\" name=\"Layout\"/><feature id=\"8\"/>"
              "<controls>"
              "<view id=\"10\" name=\"Components\" visible=\"1\">"
              "<view id=\"30\" name=\"\" visible=\"1\"><action id=\"31\" name=\"Place\" visible=\"1\"/></view>"
              "<action id=\"20\" name=\"New\" visible=\"1\"/></view>"
              "<view id=\"12\" name=\"Pictures\" visible=\"1\"><action id=\"21\" name=\"Show\" visible=\"1\"/>"
              "</view></controls></uiconfig>");
}

// Records the calls and fails the one it is told to.
class Recorder : public IIxPaletteSetConfigDriver {
public:
    // The text to fail at is one that Note() gets, such as "a31" or "/doc". An empty text fails
    // nothing, since no call is recorded as empty.
    explicit Recorder(std::string failAt) : m_failAt(std::move(failAt)) {}
    int32_t BeginDocument() override { return Note("doc"); }
    int32_t EndDocument() override { return Note("/doc"); }
    int32_t BeginConfig(int32_t, const ZTWString &) override { return Note("config"); }
    int32_t EndConfig() override { return Note("/config"); }
    int32_t Feature(int32_t id, const ZTWString &) override { return Note("f" + std::to_string(id)); }
    int32_t BeginControls() override { return Note("controls"); }
    int32_t EndControls() override { return Note("/controls"); }
    int32_t BeginView(int32_t id, const ZTWString &, int32_t) override { return Note("v" + std::to_string(id)); }
    int32_t EndView() override { return Note("/v"); }
    int32_t Action(int32_t id, const ZTWString &, int32_t) override { return Note("a" + std::to_string(id)); }
    std::vector<std::string> calls;

private:
    int32_t Note(const std::string &what) {
        // Recorded before the answer is decided, so the failing call is itself part of the list.
        calls.push_back(what);
        return what == m_failAt ? 0x70019 : 0;
    }
    std::string m_failAt;
};

TEST(IxPaletteSetConfigTest, TheWalkStopsAtTheFirstErrorAndAlwaysEndsTheDocument) {
    IxPaletteSetConfig set = BuiltSet();
    (void)set.GetFeatures().Add(ZTWString(), 8);
    struct Case {
        std::string failAt;
        // Goes to Run() as its second argument. With 0 the feature 8 of the set is not reported,
        // with 1 it appears as "f8".
        int32_t withFeatures;
        std::vector<std::string> calls;
        int32_t result;
    };
    // After the error at "a31" the open views, controls and configuration are not closed; only the
    // end of the document follows. That end comes even when the beginning failed. If the end
    // itself is the call that fails, a walk that went well until then returns its error.
    const std::vector<Case> cases = {
        {"",
         0,
         {"doc", "config", "controls", "v10", "v30", "a31", "/v", "a20", "/v", "v12", "a21", "/v", "/controls",
          "/config", "/doc"},
         0},
        {"a31", 1, {"doc", "config", "f8", "controls", "v10", "v30", "a31", "/doc"}, 0x70019},
        {"doc", 1, {"doc", "/doc"}, 0x70019},
        {"/doc",
         0,
         {"doc", "config", "controls", "v10", "v30", "a31", "/v", "a20", "/v", "v12", "a21", "/v", "/controls",
          "/config", "/doc"},
         0x70019},
    };
    for (const Case &c : cases) {
        Recorder recorder(c.failAt);
        IxPaletteSetConfigReadDriver walk(&recorder);
        EXPECT_EQ(walk.Run(set, c.withFeatures), c.result) << c.failAt;
        EXPECT_EQ(recorder.calls, c.calls) << c.failAt;
    }
    // Without a target every call goes on.
    IxPaletteSetConfigReadDriver alone(nullptr);
    // A null driver stands for a target that accepts everything, so the walk ends with 0. The XML
    // driver treats a missing writer the same way.
    EXPECT_EQ(alone.Run(set, 1), 0);
    IxPaletteSetConfigXMLWriteDriver unwritten(nullptr);
    EXPECT_EQ(unwritten.Feature(1, ZTWString()), 0);
}

TEST(IxPaletteSetConfigTest, TheFileOnlyAdjustsBuiltEntriesAndOnlyAvailableOnes) {
    struct Case {
        const char16_t *file;
        std::string flags;
    };
    // Each file is read into a fresh BuiltSet(), whose flags are "10=1 30=1 31=1 20=1 11=0 12=1
    // 21=1 ". A digit that differs from these was changed by the file; an entry the file does not
    // mention keeps its flag.
    const std::vector<Case> cases = {
        // Everything hidden that the file may hide; the unavailable palette keeps its flag.
        {u"<uiconfig><controls><view id=\"10\" visible=\"0\"><view id=\"30\" visible=\"0\">"
         u"<action id=\"31\" visible=\"0\"/></view><action id=\"20\" visible=\"0\"/></view>"
         u"<view id=\"11\" visible=\"1\"/><view id=\"12\" visible=\"0\"><action id=\"21\" visible=\"0\"/></view>"
         u"</controls></uiconfig>",
         "10=0 30=0 31=0 20=0 11=0 12=0 21=0 "},
        // A palette view without "visible" hides the palette; unknown ids change nothing, nor do
        // actions inside an unknown view.
        {u"<uiconfig><controls><view id=\"10\"><view id=\"99\"><action id=\"31\" visible=\"0\"/></view>"
         u"<action id=\"77\" visible=\"0\"/></view><view id=\"98\"><action id=\"21\" visible=\"0\"/></view>"
         u"</controls></uiconfig>",
         "10=0 30=1 31=1 20=1 11=0 12=1 21=1 "},
        // An action of a list view is not one of the palette's own, and the reverse.
        {u"<uiconfig><controls><view id=\"10\" visible=\"1\"><action id=\"31\" visible=\"0\"/>"
         u"<view id=\"30\" visible=\"1\"><action id=\"20\" visible=\"0\"/></view></view></controls></uiconfig>",
         "10=1 30=1 31=1 20=1 11=0 12=1 21=1 "},
        // Known elements under unknown ones, or under another root, are not read.
        {u"<uiconfig><other><controls><view id=\"10\" visible=\"0\"/></controls></other>"
         u"<controls><wrap><view id=\"12\" visible=\"0\"/></wrap></controls></uiconfig>",
         "10=1 30=1 31=1 20=1 11=0 12=1 21=1 "},
        {u"<config><controls><view id=\"10\" visible=\"0\"/></controls></config>",
         "10=1 30=1 31=1 20=1 11=0 12=1 21=1 "},
        // Leading digits count; anything else reads as 0.
        {u"<uiconfig><controls><view id=\"10abc\" visible=\"x\"/><view id=\"12\" "
         u"visible=\"1z\"/></controls></uiconfig>",
         "10=0 30=1 31=1 20=1 11=0 12=1 21=1 "},
    };
    for (const Case &c : cases) {
        IxPaletteSetConfig set = BuiltSet();
        IxPaletteSetConfigXMLHandler handler(set);
        // Unknown ids, elements and even a foreign root are passed over without an error, so the
        // result code does not tell whether the file changed anything.
        EXPECT_EQ(handler.ParseText(ZTWString(c.file)), 0) << c.flags;
        // In the last case "10abc" is read as id 10 and "x" as 0, which hides palette 10, while
        // "1z" is read as 1 and leaves palette 12 visible.
        EXPECT_EQ(Flags(set), c.flags);
        // The file never makes entries.
        EXPECT_EQ(set.GetPalettes().GetCount(), 3);
    }
}

TEST(IxPaletteSetConfigTest, TheRootGivesIdAndNameAndEachFeatureKeyIsAddedOnce) {
    IxPaletteSetConfig set;
    (void)set.GetFeatures().Add(ZTWString(u"Mine"), 7);
    IxPaletteSetConfigXMLHandler handler(set);
    EXPECT_EQ(handler.ParseText(ZTWString(u"<uiconfig id=\"5\" name=\"Set &amp; more\"><feature id=\"7\" name=\"X\"/>"
                                          u"<feature id=\"12\" name=\"A\"/><feature id=\"12\"/><feature/></uiconfig>")),
              0);
    EXPECT_EQ(set.GetId(), 5);
    EXPECT_EQ(set.GetName(), ZTWString(u"Set & more"));
    // The set starts with 7, and the file adds 12 and 0. Its 7 and its second 12 are repeats and
    // change nothing, so three remain, in the order they were added.
    ASSERT_EQ(set.GetFeatures().GetCount(), 3);
    EXPECT_EQ(*set.GetFeatures().GetTextAt(0), ZTWString(u"Mine"));
    EXPECT_EQ(set.GetFeatures().GetKeyAt(1), 12);
    EXPECT_EQ(*set.GetFeatures().GetTextAt(1), ZTWString(u"A"));
    // A feature without id is feature 0.
    EXPECT_EQ(set.GetFeatures().GetKeyAt(2), 0);

    IxPaletteSetConfig broken;
    IxPaletteSetConfigXMLHandler again(broken);
    // The text breaks off inside a tag, and the handler must report that instead of taking the
    // part before it as a complete file.
    EXPECT_NE(again.ParseText(ZTWString(u"<uiconfig id=\"5\"><feature id=")), 0);
}

TEST(IxPaletteSetConfigTest, TheTaggedFormCarriesIdsAndVisibilityButNoNamesOrAvailability) {
    IxPaletteSetConfig set = BuiltSet();
    set.SetId(6);
    set.SetName(ZTWString(u"Mine"));
    // Hides action 31, two levels below the set, so that the comparison of the flags also covers a
    // nested entry that differs from the usual 1.
    set.FindPalette(10)->FindView(30)->GetActions().Get(0)->SetVisible(0);
    ZTBuffer buffer;
    ZTBufferWriter writer(buffer);
    ASSERT_EQ(set.Write(writer), 0);

    IxPaletteSetConfig read;
    (void)read.GetFeatures().Add(ZTWString(u"Layout"), 7);
    ZTBufferReader reader(buffer);
    ASSERT_EQ(reader.Open(), 0);
    // Unlike the XML handler, this builds the entries itself: read holds no palettes before the
    // call and three after it.
    ASSERT_EQ(read.Read(reader), 0);
    EXPECT_EQ(read.GetId(), 6);
    EXPECT_EQ(read.GetName(), ZTWString(u"Mine"));
    EXPECT_EQ(Flags(read), Flags(set));
    ASSERT_EQ(read.GetPalettes().GetCount(), 3);
    // The unavailable palette reads back as available and without its name; features stay.
    EXPECT_EQ(read.FindPalette(11)->GetAvailable(), 1);
    EXPECT_EQ(read.FindPalette(10)->GetName().GetLength(), 0);
    EXPECT_EQ(read.FindPalette(10)->GetViews().Get(0)->GetOwner(), read.FindPalette(10));
    EXPECT_EQ(read.GetFeatures().GetCount(), 1);

    // A cut value is an error and leaves the set cleared.
    ZTBuffer cut = buffer;
    // Takes six bytes off the end, so the reading starts well and fails only on the way.
    ASSERT_EQ(cut.SetSize(buffer.GetSize() - 6), 0);
    ZTBufferReader cutReader(cut);
    ASSERT_EQ(cutReader.Open(), 0);
    // The set still holds the three palettes of the first reading. After the failure neither these
    // nor any half-read ones remain, so a caller who wants to keep the old state must save it
    // before reading.
    EXPECT_NE(read.Read(cutReader), 0);
    EXPECT_EQ(read.IsDefault(), 1);
    EXPECT_EQ(read.IsEmpty(), true);
}

} // namespace ix_palette_set_config_test
