// The weekly flyer of the placeholder project built with the plug-in loaded in the automaton's
// host: four pages, its document slug, and on page 1 a text frame whose story holds the stand's
// component mark and placeholder marks over stale texts, all put by the plug-in's own record and
// mark commands; stored on the suite's file server as version 1 of its variant file, and opened
// again by the automaton's jobs, whose open brings the placeholders up to date.
#pragma once

#include "tests/plugin/host/AutomationHostFixture.h"

#include "host/core/IInSingleStorageData.h"
#include "ix/storage/IxMarkType.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/StoryMarkReader.h"

namespace weeklyflyerhost {

using plugintest::Range;
using plugintest::Record;

// The weekly flyer: document variant, variant file, catalogue variant, document; the fruit stand,
// its component and its flash-price article.
constexpr int32_t kFlyerVariant = 18900500;
constexpr int32_t kFlyerFile = 18900600;
constexpr int32_t kVariant = 18900200;
constexpr int32_t kFlyer = 18900400;
constexpr int32_t kFruitStand = 18901000;
constexpr int32_t kComponent = 18905001;
constexpr int32_t kPears = 18902002;
// A variant type of the flyer's catalogue type (the component placement's demo rows).
constexpr int32_t kMarketNorth = 19100010;

// A run of the story: its stale text, the placeholder over it (none for plain text), and what the
// update leaves there at the demo rows' prices 299 and then 349 (the same for plain text).
struct Segment {
    std::u16string text;
    char type = 0, field = 0;
    std::u16string at299, at349;
    bool keepsMark = true;
    // The marks of their own that parts of the new text get (ranges in it), as a list's entries.
    std::vector<Range> entries = {};
    // The mark record's members after its two characters: the 16-bit ones, then the 32-bit ones.
    std::vector<int16_t> shorts = {};
    std::vector<int32_t> longs = {};
    // Kinds whose record holds its 32-bit members first (a page reference: document, offset).
    bool longsFirst = false;
};

// Segments [first, end) under the component mark of another element of the flyer's variant.
struct ComponentRun {
    int32_t component = 0, element = 0;
    size_t first = 0, end = 0;
};

inline Segment Plain(const std::u16string &text) {
    return {text, 0, 0, text, text, false};
}

// The story as built, and the ranges of all its placeholders.
inline std::pair<std::u16string, std::vector<Range>> Stale(const std::vector<Segment> &segments) {
    std::u16string text;
    std::vector<Range> marks;
    for (const Segment &segment : segments) {
        if (segment.type)
            marks.push_back({int32_t(text.size()), int32_t(text.size() + segment.text.size())});
        text += segment.text;
    }
    return {text, marks};
}

// The story after the update at one of the two prices, and its placeholders' ranges.
inline std::pair<std::u16string, std::vector<Range>> Updated(const std::vector<Segment> &segments, bool at349) {
    std::u16string text;
    std::vector<Range> marks;
    for (const Segment &segment : segments) {
        const std::u16string &now = !segment.type ? segment.text : at349 ? segment.at349 : segment.at299;
        if (segment.type && segment.keepsMark)
            marks.push_back({int32_t(text.size()), int32_t(text.size() + now.size())});
        for (const Range &entry : segment.entries)
            marks.push_back({int32_t(text.size()) + entry.start, int32_t(text.size()) + entry.end});
        text += now;
    }
    return {text, marks};
}

class WeeklyFlyerHostFixture : public automationhost::AutomationHostFixture {
protected:
    // "Weekly flyer" of four pages with its document slug and the stale story of the segments on
    // page 1, the first `componentEnd` segments inside the stand's component mark and the runs of
    // `others` inside theirs; stored as version 1 of its variant file on the file server and closed.
    void StoreStaleFlyer(const std::vector<Segment> &segments, size_t componentEnd,
                         const std::vector<ComponentRun> &others = {}) {
        IDataBase *db = host->NewDocument("Weekly flyer");
        ASSERT_NE(db, nullptr);
        const std::vector<UID> spreads = host->Spreads(db);
        ASSERT_FALSE(spreads.empty());
        ASSERT_TRUE(host->AddPages(db, spreads[0], 1, 3));
        plugintest::AddDocumentRecord(
            db, Record(kDocumentSlug).Int(kFlyer).Int(kFlyerVariant).Int(kFlyerFile).Int(kVariant).Short(1));
        const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(0, 0, 600, 600));
        m_story = host->StoryOf(db, frame);
        std::u16string text;
        std::vector<Range> ranges;
        int32_t componentLength = 0;
        for (size_t i = 0; i < segments.size(); ++i) {
            const Segment &segment = segments[i];
            ranges.push_back({int32_t(text.size()), int32_t(text.size() + segment.text.size())});
            text += segment.text;
            if (i + 1 == componentEnd)
                componentLength = int32_t(text.size());
        }
        ASSERT_TRUE(host->SetStoryText(db, m_story, text));
        plugintest::MarkStory(db, m_story,
                              Record(IxMarkType::KomMark).Int(kComponent).Int(kFruitStand).Int(kVariant).Short(1),
                              IxMarkType::KomMark, 0, componentLength);
        for (const ComponentRun &run : others) {
            ASSERT_LT(run.first, run.end);
            ASSERT_LE(run.end, ranges.size());
            plugintest::MarkStory(db, m_story,
                                  Record(IxMarkType::KomMark).Int(run.component).Int(run.element).Int(kVariant).Short(1),
                                  IxMarkType::KomMark, ranges[run.first].start,
                                  ranges[run.end - 1].end - ranges[run.first].start);
        }
        for (size_t i = 0; i < segments.size(); ++i)
            if (segments[i].type) {
                Record mark = Record(IxMarkType::PlhMark).Char(segments[i].type).Char(segments[i].field);
                if (segments[i].longsFirst)
                    for (const int32_t value : segments[i].longs)
                        mark.Int(value);
                for (const int16_t value : segments[i].shorts)
                    mark.Short(value);
                if (!segments[i].longsFirst)
                    for (const int32_t value : segments[i].longs)
                        mark.Int(value);
                plugintest::MarkStory(db, m_story, mark, IxMarkType::PlhMark, ranges[i].start,
                                      ranges[i].end - ranges[i].start);
            }
        ASSERT_FALSE(HasFatalFailure());
        // The suite's file server is shared: versions an earlier test stored are not this one's.
        std::error_code ignored;
        std::filesystem::remove_all(FileFolder(), ignored);
        std::filesystem::create_directories(FileFolder());
        ASSERT_TRUE(host->SaveACopy(db, FileFolder() + "/v1"));
        host->CloseDocument(db);
    }
    static std::string FileFolder() { return Store() + "/doc/" + std::to_string(kFlyerFile); }

    // A job on the flyer's variant, up to its update step: the flyer is then open in the host,
    // held for the job delay; pagination: the one the job names (0: none). Answers the open
    // document, or null.
    IDataBase *OpenThroughJob(int32_t key, int16_t type = 10, int32_t setting = 0, int32_t pagination = 0) {
        Queue({.key = key, .type = type, .dva = kFlyerVariant, .kav = kVariant, .pav = pagination, .setting = setting});
        m_from = Log().size();
        for (int i = 0; i < 40 && Log().find(" Update document\r\n", m_from) == std::string::npos; ++i)
            Idle();
        EXPECT_NE(Log().find(" Update document\r\n", m_from), std::string::npos) << Log().substr(m_from);
        return host->FrontDocument();
    }
    // The rest of the job: executed, closed with the file's lock released, its row deleted.
    void FinishJob(int32_t key) {
        for (int i = 0; i < 100 && Log().find("jobs executed", m_from) == std::string::npos; ++i)
            Idle();
        // The count is the session's: each test's job is one more.
        EXPECT_NE(Log().find(" Close document\r\n", m_from), std::string::npos) << Log().substr(m_from);
        EXPECT_NE(Log().find(" jobs executed\r\n", m_from), std::string::npos) << Log().substr(m_from);
        EXPECT_EQ(Row(key, "aqukeyi"), "");
        EXPECT_EQ(host->FrontDocument(), nullptr);
        EXPECT_EQ(Text("SELECT COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = " + std::to_string(kFlyerFile)), "");
    }
    std::u16string StoryText(IDataBase *db) const { return plugintest::StoryText(db, m_story); }
    std::vector<Range> Marks(IDataBase *db, int32_t kind) const { return plugintest::StoryMarks(db, m_story, kind); }
    std::vector<std::vector<uint8_t>> MarkRecords(IDataBase *db, int32_t kind) const {
        return plugintest::StoryMarkRecords(db, m_story, kind);
    }

    size_t m_from = 0;
    UID m_story = kInvalidUID;
};

} // namespace weeklyflyerhost
