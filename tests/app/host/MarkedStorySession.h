// A field host session with one text frame of its own: a new document whose story is made of
// segments, each segment with a placeholder mark over it, inside a component mark; and the runs
// of marks the story holds afterwards.
#pragma once

#include "host/core/InUIDRefConvert.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/PlhMark.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "tests/app/host/FieldHostSession.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace hosttest {

class MarkedStorySession : public FieldHostSession {
protected:
    // A segment whose mark has no kind stays plain text; the component mark covers the first
    // componentLength characters, the whole text when it is negative.
    void MakeMarkedStory(const std::vector<std::pair<std::u16string, PlhMark>> &segments, const KomMark &component,
                         int32_t componentLength) {
        db = marks.host.driver.NewDocument("flyer");
        ASSERT_NE(db, nullptr);
        frame = marks.host.driver.TextFrame(db, marks.host.driver.LayerOf(db), PMRect(0, 0, 600, 600));
        story = marks.host.driver.StoryOf(db, frame);
        std::u16string text;
        std::vector<std::pair<int32_t, int32_t>> ranges;
        for (const auto &segment : segments) {
            ranges.push_back({static_cast<int32_t>(text.size()), static_cast<int32_t>(segment.first.size())});
            text += segment.first;
        }
        ASSERT_TRUE(marks.host.driver.SetStoryText(db, story, text));
        KomMark componentMark(component);
        ASSERT_EQ(IxMarkTextUtils::CreateMark(
                      Story(), 0, componentLength < 0 ? static_cast<int32_t>(text.size()) : componentLength,
                      componentMark),
                  0);
        for (size_t i = 0; i < segments.size(); ++i) {
            if (segments[i].second.plhtype == 0)
                continue;
            PlhMark mark = segments[i].second;
            ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), ranges[i].first, ranges[i].second, mark), 0);
        }
    }
    IxUIDRef Story() const { return UIDRefToIxUIDRef(UIDRef(db, story)); }
    IxUIDRef Frame() const { return UIDRefToIxUIDRef(UIDRef(db, frame)); }
    IxUIDRef Doc() const { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    std::string Text() {
        std::u16string text = markhost::MarkHost::Text(db, story);
        if (!text.empty() && text.back() == u'\r')
            text.pop_back();
        return demosession::S(ZTWString(text.c_str()));
    }
    // Every placeholder of the story in text order: the text it covers and its mark.
    std::vector<std::pair<std::string, PlhMark>> MarkedRuns() {
        std::vector<std::pair<std::string, PlhMark>> out;
        const std::string text = Text();
        int32_t position = 0;
        for (;;) {
            PlhMark mark;
            int32_t start = 0, end = 0, error = 0;
            if (!IxMarkTextUtils::FindNextMark(Story(), position, start, end, mark, error) || start < position)
                break;
            out.push_back({text.substr(start, end - start), mark});
            position = end > start ? end : start + 1;
        }
        return out;
    }

    IDataBase *db = nullptr;
    UID frame = kInvalidUID;
    UID story = kInvalidUID;
};

} // namespace hosttest
