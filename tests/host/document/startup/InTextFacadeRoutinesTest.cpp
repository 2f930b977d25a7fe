// The framework's text facades on the headless host: each call through IxTextUtils gives what
// its host routine gives for the same arguments on the same document, and without the host the
// facade clears its outputs and answers its no-host result. A story threaded through two frames
// (overset), a group, a table anchored in the story and a text selection in the first frame.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InTableUtils.h"
#include "host/document/documents/common/InTableDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/text/InStory.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextRange.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/model/text/HostFonts.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/sys/Memory.h"
#include "tests/host/document/DocEventSession.h"
#include "tests/host/ui/dialogs/DialogHost.h"
#include "tests/support/ScopedSlot.h"

namespace in_text_facade_routines_test {

// One value per output, joined, so that a whole call compares at once.
struct Out {
    Out &operator<<(const IxUIDRef &h) {
        text << "ref(" << h.GetDatabase() << ":" << h.GetId() << ") ";
        return *this;
    }
    Out &operator<<(const ZTWString &s) {
        text << "\"";
        for (int32_t i = 0; i < s.GetLength(); ++i)
            text << (s.GetText()[i] < 128 ? static_cast<char>(s.GetText()[i]) : '?');
        text << "\" ";
        return *this;
    }
    Out &operator<<(const ZTRealRect &r) {
        text << "rect(" << r.top << "," << r.left << "," << r.bottom << "," << r.right << ") ";
        return *this;
    }
    Out &operator<<(const IxUIDRefList &list) {
        text << "[";
        for (int32_t i = 0; i < list.GetCount(); ++i)
            *this << *list.GetAt(i);
        text << "] ";
        return *this;
    }
    template <class T> Out &operator<<(const T &value) {
        text << +value << " ";
        return *this;
    }
    std::ostringstream text;
};

template <class... T> std::string Show(const T &...values) {
    Out out;
    (out << ... << values);
    return out.text.str();
}

// A facade call, the same call on its routine, and the facade's answer without the host.
struct Case {
    const char *name;
    std::function<std::string()> facade;
    std::function<std::string()> routine;
    std::string nohost;
    // False where the document's answer is the empty one (checked elsewhere).
    bool finds = true;
};

class InTextFacadeRoutinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = host.host.NewDocument("text-facades");
        ASSERT_NE(doc, nullptr);
        const UID layer = host.host.LayerOf(doc, 0);
        first = host.host.TextFrame(doc, layer, PMRect(0, 100, 120, 130));
        second = host.host.TextFrame(doc, layer, PMRect(0, 200, 120, 230));
        ASSERT_TRUE(host.host.ThreadFrames(doc, first, second));
        story = host.host.StoryOf(doc, first);
        std::u16string text = u"Alpha beta\ngamma\u00ADdelta. ";
        for (int i = 0; i < 20; ++i)
            text += u"More words that do not fit. ";
        ASSERT_TRUE(host.host.SetStoryText(doc, story, text));
        const UID a = host.host.Frame(doc, layer, PMRect(300, 0, 350, 50));
        const UID b = host.host.Frame(doc, layer, PMRect(300, 60, 350, 110));
        group = host.host.Group(doc, {a, b});
        hostsim::TableSpec spec;
        spec.rowHeights = {12, 24};
        spec.colWidths = {20, 30, 40};
        spec.merged = {GridArea(0, 1, 2, 3)};
        spec.cellTexts = {u"a", u"wide", u"b"};
        table = hostsim::HostTables::CreateTable(doc, story, 30, spec);
        ASSERT_NE(table, kInvalidUID);
        Family(hostsim::HostFonts::AddFamily(doc, u"Minion"));
        hostsim::ui::SelectText(UIDRef(doc, story), 2, 7);
    }
    void TearDown() override {
        InterfacePtr<ISelectionManager>(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID)->DeselectAll();
    }
    // The font family, size and horizontal scale over the story's first ten characters, right
    // alignment (host value 6) over its paragraphs there.
    void Family(UID family) {
        AttributeBossList characters, paragraphs;
        InterfacePtr<IAttrResourceUIDValue> font(static_cast<IAttrResourceUIDValue *>(
            GetObjectModelInstance()->CreateObject(0x1B2B, IAttrResourceUIDValue::kDefaultIID)));
        ASSERT_TRUE(font);
        font->SetUIDValue(family);
        characters.ApplyAttribute(font.get(), 0x1B2B);
        for (auto [cls, value] : {std::pair<ClassID, double>{0x1B03, 14}, {0x1B06, 1.5}}) {
            InterfacePtr<IAttrRealValue> real(static_cast<IAttrRealValue *>(
                GetObjectModelInstance()->CreateObject(cls, IAttrRealValue::kDefaultIID)));
            ASSERT_TRUE(real);
            real->SetRealValue(value);
            characters.ApplyAttribute(real.get(), cls);
        }
        InterfacePtr<IAttrAlignmentValue> align(static_cast<IAttrAlignmentValue *>(
            GetObjectModelInstance()->CreateObject(0x1B7E, IAttrAlignmentValue::kDefaultIID)));
        ASSERT_TRUE(align);
        align->SetLongValue(6);
        paragraphs.ApplyAttribute(align.get(), 0x1B7E);
        InterfacePtr<ITextCommandMaker> commands(
            static_cast<ITextCommandMaker *>(doc->Instantiate(story, ITextCommandMaker::kDefaultIID)));
        for (auto [list, strand] :
             {std::pair<AttributeBossList *, ClassID>{&characters, 0x235}, {&paragraphs, 0x236}}) {
            InterfacePtr<ICommand> apply(commands->CreateApplyAttributesCommand(RangeData(0, 10), *list, strand));
            ASSERT_EQ(CmdUtils::ProcessCommand(apply.get()), kSuccess);
        }
    }
    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }

    // Every read, the way a module calls it; outputs start dirty so that a clear shows.
    std::vector<Case> Reads() {
        const IxUIDRef s = H(story), f = H(first), g = H(group), t = H(table);
        using F = IxTextUtils;
        using R = InTextDocUtils; // the core members through its base
        auto storyOfFrame = [](auto call, const IxUIDRef &frame) {
            IxUIDRef found(1, 9);
            int32_t start = -5, end = -5, count = -5;
            const int32_t rc = call(frame, found, start, end, count);
            return Show(rc, found, start, end, count);
        };
        auto twoInts = [](auto call) {
            int32_t a = -5, b = -5;
            const int32_t rc = call(a, b);
            return Show(rc, a, b);
        };
        auto real = [](auto call) {
            double value = -5;
            const int32_t rc = call(value);
            return Show(rc, value);
        };
        auto text = [](auto call) {
            ZTWString value = u"stale";
            const int32_t rc = call(value);
            return Show(rc, value);
        };
        auto cells = [](auto call) {
            IxUIDRef found(1, 9);
            int32_t c1 = -5, r1 = -5, c2 = -5, r2 = -5;
            const int32_t rc = call(&found, &c1, &r1, &c2, &r2);
            return Show(rc, found, c1, r1, c2, r2);
        };
        auto usage = [s](auto call) {
            LBArray2 names;
            EXPECT_EQ(names.Add(ZTWString(u"Black"), 1), 0);
            int32_t level = -5;
            const int32_t rc = call(s, names, level);
            return Show(rc, level);
        };
        return {
            // The story's text has no colour of its own: the empty answer.
            {"GetStoryColorUsage", [=] { return usage(F::GetStoryColorUsage); },
             [=] { return usage(R::GetStoryColorUsage); }, Show(0, 0), false},
            {"GetStoryOfFrame", [=] { return storyOfFrame(F::GetStoryOfFrame, f); },
             [=] { return storyOfFrame(R::GetStoryOfFrame, f); }, Show(0, IxUIDRef(), 0, 0, 0)},
            {"GetStoryOfFrameEx", [=] { return storyOfFrame(F::GetStoryOfFrameEx, f); },
             [=] { return storyOfFrame(R::GetStoryOfFrameEx, f); }, Show(0, IxUIDRef(), 0, 0, 0), false},
            {"GetStoryText", [=] { return text([&](ZTWString &v) { return F::GetStoryText(s, 6, 9, v); }); },
             [=] { return text([&](ZTWString &v) { return R::GetStoryText(s, 6, 9, v); }); }, Show(0, ZTWString())},
            {"GetNextPosition",
             [=] { return twoInts([&](int32_t &a, int32_t &b) { return F::GetNextPosition(s, 3, a, b); }); },
             [=] { return twoInts([&](int32_t &a, int32_t &b) { return R::GetNextPosition(s, 3, a, b); }); },
             Show(0, 0, 0)},
            {"NormalizeRange",
             [=] { return twoInts([&](int32_t &a, int32_t &b) { return F::NormalizeRange(s, 3, 4, a, b); }); },
             [=] { return twoInts([&](int32_t &a, int32_t &b) { return R::AdjustTextRange(s, 3, 4, a, b); }); },
             Show(0, 0, 0)},
            {"GetRangeAt", [=] { return twoInts([&](int32_t &a, int32_t &b) { return F::GetRangeAt(s, 12, a, b); }); },
             [=] { return twoInts([&](int32_t &a, int32_t &b) { return R::GetRangeAtPosition(s, 12, a, b); }); },
             Show(0, 0, 0)},
            {"GetStrandRange",
             [=] { return twoInts([&](int32_t &a, int32_t &b) { return F::GetStrandRange(s, 3, a, b); }); },
             [=] { return twoInts([&](int32_t &a, int32_t &b) { return R::GetStrandRange(s, 3, a, b); }); },
             Show(0x90002, 0, 0)},
            {"GetRunEnd",
             [=] {
                 int32_t end = -5;
                 F::GetRunEnd(s, 12, end);
                 return Show(end);
             },
             [=] {
                 int32_t end = -5;
                 R::GetRunEnd(s, 12, end);
                 return Show(end);
             },
             Show(-1)},
            {"GetStoryLength", [=] { return Show(F::GetStoryLength(f, s)); },
             [=] { return Show(R::GetStoryLength(f, s)); }, Show(0)},
            {"GetChildItems",
             [=] {
                 IxUIDRefList list;
                 (void)list.Add(f);
                 F::GetChildItems(g, list);
                 return Show(list);
             },
             [=] {
                 IxUIDRefList list;
                 InLayObjUtils::GetChildItems(g, list);
                 return Show(list);
             },
             Show(IxUIDRefList())},
            {"GetFirstChildItem of a group",
             [=] {
                 IxUIDRef child = f;
                 F::GetFirstChildItem(g, child);
                 return Show(child);
             },
             [=] {
                 IxUIDRef child;
                 InLayObjUtils::GetFirstChildItem(g, child);
                 return Show(child);
             },
             Show(IxUIDRef())},
            {"GetFirstChildItem of a story",
             [=] {
                 IxUIDRef child = g;
                 F::GetFirstChildItem(s, child);
                 return Show(child);
             },
             [=] {
                 IxUIDRef child;
                 InLayObjUtils::GetFirstChildItem(s, child);
                 return Show(child);
             },
             Show(IxUIDRef())},
            {"GetTextBounds",
             [=] {
                 ZTRealRect r(1, 1, 1, 1);
                 const int32_t rc = F::GetTextBounds(s, 0, 5, r);
                 return Show(rc, r);
             },
             [=] {
                 ZTRealRect r;
                 const int32_t rc = R::GetTextBounds(s, 0, 5, r);
                 return Show(rc, r);
             },
             Show(0, ZTRealRect())},
            {"GetCharAttribute", [=] { return real([&](double &v) { return F::GetCharAttribute(s, 3, v); }); },
             [=] { return real([&](double &v) { return R::GetFontSize(s, 3, v); }); }, Show(0, 0.0)},
            {"GetCharAttributeB", [=] { return real([&](double &v) { return F::GetCharAttributeB(s, 3, v, 1); }); },
             [=] { return real([&](double &v) { return R::GetCharScale(s, 3, v, 1); }); }, Show(0, 0.0)},
            {"GetCharAttributeFlag",
             [=] {
                 int16_t v = -5;
                 const int32_t rc = F::GetCharAttributeFlag(s, 3, v);
                 return Show(rc, v);
             },
             [=] {
                 int16_t v = -5;
                 const int32_t rc = R::GetParagraphAlignment(s, 3, v);
                 return Show(rc, v);
             },
             Show(0, int16_t(0))},
            {"GetFontName", [=] { return text([&](ZTWString &v) { return F::GetFontName(s, 4, v); }); },
             [=] {
                 return text([&](ZTWString &v) {
                     int16_t flags = 0;
                     return R::GetFontStyle(s, 4, v, flags);
                 });
             },
             Show(0, ZTWString())},
            {"GetFrameTextCount", [=] { return Show(F::GetFrameTextCount(f)); },
             [=] { return Show(R::CountAttributeRuns(f)); }, Show(0)},
            {"GetFrameAttribute",
             [=] { return twoInts([&](int32_t &a, int32_t &b) { return F::GetFrameAttribute(f, 0, a, b); }); },
             [=] { return twoInts([&](int32_t &a, int32_t &b) { return R::GetAttributeRunRange(f, 0, a, b); }); },
             Show(-1, -5, -5)},
            {"GetOverflowState",
             [=] {
                 int32_t first = -5;
                 const int32_t rc = F::GetOverflowState(f, &first);
                 return Show(rc, first);
             },
             [=] {
                 int32_t first = -5;
                 const int32_t rc = R::GetOverflowState(f, &first);
                 return Show(rc, first);
             },
             Show(0, -1)},
            {"GetSelectedStory",
             [=] {
                 IxUIDRef found = g;
                 const int32_t rc = F::GetSelectedStory(found);
                 return Show(rc, found);
             },
             [=] {
                 IxUIDRef found;
                 const int32_t rc = R::GetSelectedStory(found);
                 return Show(rc, found);
             },
             Show(0, IxUIDRef())},
            {"IsSelectionInText", [] { return Show(F::IsSelectionInText()); },
             [] { return Show(R::IsSelectionInText()); }, Show(0)},
            {"HasTextSelection",
             [=] {
                 IxUIDRef found = g;
                 int32_t at = -5;
                 const int32_t rc = F::HasTextSelection(f, found, at);
                 return Show(rc, found, at);
             },
             [=] {
                 IxUIDRef found;
                 int32_t at = 0;
                 const int32_t rc = R::HasTextSelection(f, found, at);
                 return Show(rc, found, at);
             },
             Show(0, IxUIDRef(), -1)},
            {"GetSelectedTableCells", [=] { return cells(F::GetSelectedTableCells); },
             [=] { return cells(R::GetSelectedCells); }, Show(0, IxUIDRef(), -1, -1, -1, -1), false},
            {"GetCellArea",
             [=] { return twoInts([&](int32_t &a, int32_t &b) { return F::GetCellArea(t, 0, 1, a, b); }); },
             [=] {
                 return twoInts([&](int32_t &a, int32_t &b) { return InTableDocUtils::GetCellArea(t, 0, 1, a, b); });
             },
             Show(0x90002, 0, 0)},
            {"ReadCellStory",
             [=] {
                 InStory value;
                 const int32_t rc = F::ReadCellStory(t, 0, 1, value, 0);
                 return Show(rc, value.GetThread().GetText());
             },
             [=] {
                 InStory value;
                 const int32_t rc = InTableDocUtils::ReadCellStory(t, 0, 1, value, 0);
                 return Show(rc, value.GetThread().GetText());
             },
             Show(0x90002, ZTWString())},
        };
    }

    dialoghost::DialogHost host;
    doctest_support::DocEventSession session;
    IDataBase *doc = nullptr;
    UID first = kInvalidUID, second = kInvalidUID, story = kInvalidUID, group = kInvalidUID, table = kInvalidUID;
};

TEST_F(InTextFacadeRoutinesTest, EachReadGivesItsRoutinesResultAndOutputs) {
    testsupport::ScopedSlot<IxTextFacadeHost> slot{IxTextFacadeSlot, InTextFacadeRoutines};
    for (const Case &c : Reads()) {
        const std::string got = c.facade();
        EXPECT_EQ(got, c.routine()) << c.name;
        // The document is set up so that the reads find something.
        if (c.finds) {
            EXPECT_NE(got, c.nohost) << c.name;
        }
    }
}

TEST_F(InTextFacadeRoutinesTest, WithoutTheHostEachReadClearsItsOutputsAndAnswersItsNoHostResult) {
    testsupport::ScopedSlot<IxTextFacadeHost> none{IxTextFacadeSlot};
    for (const Case &c : Reads())
        EXPECT_EQ(c.facade(), c.nohost) << c.name;
}

TEST_F(InTextFacadeRoutinesTest, TheWritersChangeTheTextAsTheirRoutinesDoAndNothingWithoutTheHost) {
    const UID layer = host.host.LayerOf(doc, 0);
    // Two stories of the same text: the facade writes into one, the routine into the other.
    auto fresh = [&] {
        const UID frame = host.host.TextFrame(doc, layer, PMRect(400, 0, 600, 100));
        const UID made = host.host.StoryOf(doc, frame);
        EXPECT_TRUE(host.host.SetStoryText(doc, made, u"abcdefgh"));
        return H(made);
    };
    auto state = [&](const IxUIDRef &s) {
        double size = 0, scale = 0, tracking = 0;
        (void)InTextDocUtils::GetFontSize(s, 2, size);
        (void)InTextDocUtils::GetCharScale(s, 2, scale, 1);
        (void)InTextDocUtils::GetTracking(s, 2, 0, tracking);
        const std::u16string text = host.host.StoryText(doc, IxUIDRefToUIDRef(s).GetUID());
        return Show(ZTWString(text.c_str()), size, scale, tracking);
    };
    struct Writer {
        const char *name;
        std::function<int32_t(const IxUIDRef &)> facade, routine;
        std::string after;
    };
    const Writer writers[] = {
        {"InsertText", [](const IxUIDRef &s) { return IxTextUtils::InsertText(s, 2, u"XY"); },
         [](const IxUIDRef &s) { return InTextUtils::InsertText(s, 2, u"XY"); }, "abXYcdefgh"},
        {"DeleteText",
         [](const IxUIDRef &s) {
             int32_t n = -5;
             const int32_t rc = IxTextUtils::DeleteText(s, 1, 3, &n);
             return rc == 0 ? n : -1;
         },
         [](const IxUIDRef &s) {
             int32_t n = -5;
             const int32_t rc = InTextUtils::DeleteText(s, 1, 3, &n);
             return rc == 0 ? n : -1;
         },
         "aefgh"},
        {"ApplyRunCommand", [](const IxUIDRef &s) { return IxTextUtils::ApplyRunCommand(s, nullptr, 0); },
         [](const IxUIDRef &s) { return InTextUtils::ClearStoryText(s, nullptr, 0); }, ""},
        {"SetCharAttribute", [](const IxUIDRef &s) { return IxTextUtils::SetCharAttribute(s, 0, 4, 17); },
         [](const IxUIDRef &s) { return InTextDocUtils::SetFontSize(s, 0, 4, 17); }, "abcdefgh"},
        {"SetCharAttributeB", [](const IxUIDRef &s) { return IxTextUtils::SetCharAttributeB(s, 0, 4, 1.25, 1); },
         [](const IxUIDRef &s) { return InTextDocUtils::SetCharScale(s, 0, 4, 1.25, 1); }, "abcdefgh"},
        {"SetCharAttributeC", [](const IxUIDRef &s) { return IxTextUtils::SetCharAttributeC(s, 0, 4, 40); },
         [](const IxUIDRef &s) { return InTextDocUtils::SetTracking(s, 0, 4, 40); }, "abcdefgh"},
    };
    for (const Writer &w : writers) {
        const IxUIDRef viaFacade = fresh(), viaRoutine = fresh(), untouched = fresh();
        const std::string before = state(untouched);
        {
            testsupport::ScopedSlot<IxTextFacadeHost> slot{IxTextFacadeSlot, InTextFacadeRoutines};
            EXPECT_EQ(w.facade(viaFacade), w.routine(viaRoutine)) << w.name;
        }
        EXPECT_EQ(state(viaFacade), state(viaRoutine)) << w.name;
        EXPECT_NE(state(viaFacade), before) << w.name << ": the write changed nothing";
        EXPECT_EQ(state(viaFacade).rfind(std::string("\"") + w.after, 0), 0u) << w.name << " " << state(viaFacade);

        testsupport::ScopedSlot<IxTextFacadeHost> none{IxTextFacadeSlot};
        EXPECT_EQ(w.facade(untouched), w.name == std::string("DeleteText") ? -1 : 0x70019) << w.name;
        EXPECT_EQ(state(untouched), before) << w.name;
    }
    const IxUIDRef document = H(doc->GetRootUID());
    {
        testsupport::ScopedSlot<IxTextFacadeHost> slot{IxTextFacadeSlot, InTextFacadeRoutines};
        EXPECT_EQ(IxTextUtils::ApplyRangeAttribute(document), InTextUtils::RunDocumentTextUpdate(document));
    }
    // Without the host a deleted count is 0, not left as it was.
    testsupport::ScopedSlot<IxTextFacadeHost> none{IxTextFacadeSlot};
    EXPECT_EQ(IxTextUtils::ApplyRangeAttribute(document), 0x70019);
    int32_t deleted = 7;
    EXPECT_EQ(IxTextUtils::DeleteText(fresh(), 0, 2, &deleted), 0x70019);
    EXPECT_EQ(deleted, 0);
}

TEST_F(InTextFacadeRoutinesTest, TheFirstChildFontNameAndCellSelectionAreWhatTheyName) {
    testsupport::ScopedSlot<IxTextFacadeHost> slot{IxTextFacadeSlot, InTextFacadeRoutines};
    IxUIDRef child;
    IxTextUtils::GetFirstChildItem(H(story), child);
    EXPECT_EQ(child, H(first)) << "a story's first frame";
    IxUIDRefList members;
    IxTextUtils::GetChildItems(H(group), members);
    ASSERT_EQ(members.GetCount(), 2);
    IxTextUtils::GetFirstChildItem(H(group), child);
    EXPECT_EQ(child, *members.GetAt(0));
    IxTextUtils::GetFirstChildItem(*members.GetAt(1), child);
    EXPECT_TRUE(child.IsNull()) << "an empty graphic frame has none";

    ZTWString name;
    EXPECT_EQ(IxTextUtils::GetFontName(H(story), 4, name), 0);
    EXPECT_EQ(name, ZTWString(u"Minion"));
    EXPECT_EQ(IxTextUtils::GetFontName(H(story), 12, name), 0);
    EXPECT_EQ(name, ZTWString()) << "no family applied there";

    // Cells selected: the text questions say no, the cell question gives the cells.
    hostsim::ui::SelectTableCells(UIDRef(doc, table), 0, 0, 2, 3);
    IxUIDRef found;
    int32_t c1 = -5, r1 = -5, c2 = -5, r2 = -5, at = -5;
    EXPECT_EQ(IxTextUtils::GetSelectedTableCells(&found, &c1, &r1, &c2, &r2), 1);
    EXPECT_EQ(found, H(table));
    IxUIDRef direct;
    int32_t d1 = -5, e1 = -5, d2 = -5, e2 = -5;
    EXPECT_EQ(InTextUtils::GetSelectedCells(&direct, &d1, &e1, &d2, &e2), 1);
    EXPECT_EQ(std::vector<int32_t>({c1, r1, c2, r2}), std::vector<int32_t>({d1, e1, d2, e2}));
    EXPECT_EQ(IxTextUtils::HasTextSelection(IxUIDRef(), found, at),
              InTextUtils::HasTextSelection(IxUIDRef(), direct, at));
    EXPECT_EQ(IxTextUtils::IsSelectionInText(), InTextUtils::IsSelectionInText());

    // The text selection shown in the other frame is not the first frame's.
    hostsim::ui::SelectText(UIDRef(doc, story), 2, 7);
    EXPECT_EQ(IxTextUtils::HasTextSelection(H(second), found, at), 0);
    EXPECT_TRUE(found.IsNull());
    EXPECT_EQ(at, -1);
    EXPECT_EQ(IxTextUtils::HasTextSelection(IxUIDRef(), found, at), 1);
    EXPECT_EQ(found, H(story));
    EXPECT_EQ(at, 2);
}

TEST_F(InTextFacadeRoutinesTest, ANullHandleGetsTheRoutinesCodeForAMissingInterface) {
    testsupport::ScopedSlot<IxTextFacadeHost> slot{IxTextFacadeSlot, InTextFacadeRoutines};
    const IxUIDRef none;
    InStory value;
    int32_t a = -5, b = -5, deleted = -5;
    IxUIDRef found = H(story);
    struct Case {
        const char *name;
        int32_t got, expected;
    } cases[] = {
        {"GetStrandRange", IxTextUtils::GetStrandRange(none, 0, a, b), 0x90002},
        {"GetCellArea", IxTextUtils::GetCellArea(none, 0, 0, a, b), 0x90002},
        {"GetCellArea of a story", IxTextUtils::GetCellArea(H(story), 0, 0, a, b), 0x90002},
        {"ReadCellStory", IxTextUtils::ReadCellStory(none, 0, 0, value, 0), 0x90002},
        {"ReadCellStory of a merged cell's other address", IxTextUtils::ReadCellStory(H(table), 1, 2, value, 0),
         0x90002},
        {"GetStoryOfFrame", IxTextUtils::GetStoryOfFrame(none, found, a, b, deleted), 0},
        // A text change without a story changes nothing and is no failure.
        {"InsertText", IxTextUtils::InsertText(none, 0, u"x"), 0},
        {"DeleteText", IxTextUtils::DeleteText(none, 0, 2, &deleted), 0},
        {"GetFrameAttribute", IxTextUtils::GetFrameAttribute(none, 0, a, b), -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.expected) << c.name;
    EXPECT_TRUE(found.IsNull());
    EXPECT_EQ(deleted, 0);
}

TEST_F(InTextFacadeRoutinesTest, ARunEndIsTheEndOfTheAttributeRunHoldingThePosition) {
    // The first ten characters are set in 14 points: a position in them ends at the first run's
    // end, a later one at the end of the run after it; none outside the text.
    testsupport::ScopedSlot<IxTextFacadeHost> slot{IxTextFacadeSlot, InTextFacadeRoutines};
    int32_t start = -1, firstEnd = -1, secondEnd = -1;
    ASSERT_EQ(IxTextUtils::GetFrameAttribute(H(first), 0, start, firstEnd), 0);
    ASSERT_EQ(IxTextUtils::GetFrameAttribute(H(first), 1, start, secondEnd), 0);
    ASSERT_EQ(firstEnd, 10);
    const struct {
        int32_t position, end;
    } cases[] = {{0, firstEnd}, {9, firstEnd}, {10, secondEnd}, {-1, -1}, {1 << 20, -1}};
    for (const auto &c : cases) {
        int32_t end = -5;
        IxTextUtils::GetRunEnd(H(story), c.position, end);
        EXPECT_EQ(end, c.end) << c.position;
    }
    int32_t end = -5;
    IxTextUtils::GetRunEnd(IxUIDRef(), 0, end);
    EXPECT_EQ(end, -1);
}

TEST_F(InTextFacadeRoutinesTest, ARangeGetsItsAttributesByCommandAsTheRoutineGivesThem) {
    IxAttributeArr attributes;
    auto *size = psys::New<IxAttributeDouble>(0x1B03);
    ASSERT_NE(size, nullptr);
    size->SetValue(20);
    ASSERT_EQ(attributes.Add(size), 0);
    auto range = [](int32_t first, int32_t last) {
        IxTextRange r;
        r.SetPending(first, last);
        return r;
    };
    auto sizeAt = [&](int32_t position) {
        double value = -1;
        (void)InTextDocUtils::GetFontSize(H(story), position, value);
        return value;
    };
    const double before = sizeAt(40);
    {
        testsupport::ScopedSlot<IxTextFacadeHost> slot{IxTextFacadeSlot, InTextFacadeRoutines};
        EXPECT_EQ(IxTextUtils::ProcessRange(H(story), range(12, 16), attributes), 0);
    }
    EXPECT_EQ(InTextDocUtils::ProcessRange(H(story), range(30, 34), attributes), 0);
    // The range's characters only: what lies before and after keeps its size.
    const struct {
        int32_t position;
        double size;
    } cases[] = {{12, 20}, {15, 20}, {30, 20}, {33, 20}, {16, before}, {34, before}, {2, 14}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(sizeAt(c.position), c.size) << c.position;
    // An empty range, one outside the text, no story, no host.
    testsupport::ScopedSlot<IxTextFacadeHost> slot{IxTextFacadeSlot, InTextFacadeRoutines};
    EXPECT_EQ(IxTextUtils::ProcessRange(H(story), IxTextRange(), attributes), 0);
    EXPECT_EQ(IxTextUtils::ProcessRange(H(story), range(5, 1 << 20), attributes), 0x90002);
    EXPECT_EQ(IxTextUtils::ProcessRange(IxUIDRef(), range(0, 2), attributes),
              InTextDocUtils::ProcessRange(IxUIDRef(), range(0, 2), attributes));
    EXPECT_DOUBLE_EQ(sizeAt(5), 14);
    testsupport::ScopedSlot<IxTextFacadeHost> none{IxTextFacadeSlot};
    EXPECT_EQ(IxTextUtils::ProcessRange(H(story), range(40, 44), attributes), 0x70019);
    EXPECT_DOUBLE_EQ(sizeAt(40), before);
}

TEST_F(InTextFacadeRoutinesTest, BreakCharactersAreTheForcedLineBreakAndTheSoftHyphen) {
    testsupport::ScopedSlot<IxTextFacadeHost> slot{IxTextFacadeSlot, InTextFacadeRoutines};
    struct Case {
        char16_t c;
        int32_t isBreak;
    } cases[] = {{10, 1}, {173, 1}, {13, 0}, {u'a', 0}, {0x2028, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(IxTextUtils::IsBreakChar(H(story), c.c), c.isBreak) << int(c.c);
    slot.Clear();
    EXPECT_EQ(IxTextUtils::IsBreakChar(H(story), 10), 0);
}

TEST_F(InTextFacadeRoutinesTest, TheReservedOperationAlwaysAnswersZero) {
    testsupport::ScopedSlot<IxTextFacadeHost> slot{IxTextFacadeSlot, InTextFacadeRoutines};
    EXPECT_EQ(IxTextUtils::Reserved(H(story), 5), 0);
    slot.Clear();
    EXPECT_EQ(IxTextUtils::Reserved(H(story), 5), 0);
}

} // namespace in_text_facade_routines_test
