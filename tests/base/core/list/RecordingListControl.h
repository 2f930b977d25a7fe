// A list control that records what a list model tells it, and a configuration of sections and
// keys in memory, for the list model tests.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace listtest {

// The copy into a vector lets a test compare the keys, and print them on failure, in one
// expectation.
inline std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// Inserting at the current count appends, so the given order is kept, which the removal and
// reorder tests rely on.
inline ZTKeyArr Arr(const std::vector<int32_t> &keys) {
    ZTKeyArr out;
    for (int32_t k : keys)
        EXPECT_EQ(out.InsertAt(out.GetCount(), k), 0);
    return out;
}

// The selection is a list of row indexes; every call lands in the log.
class RecordingListControl : public MCListBas2 {
public:
    int32_t GetSelectedCount() override { return int32_t(selection.size()); }
    int32_t GetSelection(ZTKeyArr &indexes) override {
        indexes.FreeBlock();
        for (int32_t i : selection)
            (void)indexes.InsertAt(indexes.GetCount(), i);
        return 0;
    }
    // None selected answers -1, one answers its index, and several answer -2.
    int32_t GetSingleSelection() override { return selection.empty() ? -1 : selection.size() == 1 ? selection[0] : -2; }
    // The log entry leaves out the indexes, so tests read the new selection from the member.
    int32_t SetSelection(const ZTKeyArr &indexes) override {
        selection = Keys(indexes);
        log.push_back("select");
        return 0;
    }
    void SelectRow(int32_t index) override {
        // A negative index clears the selection; any other replaces it with that one row.
        selection = index < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{index};
        log.push_back("select row " + std::to_string(index));
    }
    // The indexes are logged in the order received, for example "removed 3 1".
    void RowsRemoved(const ZTKeyArr &indexes) override {
        std::string s = "removed";
        for (int32_t i : Keys(indexes))
            s += " " + std::to_string(i);
        log.push_back(s);
    }
    // The entry looks the same as a RowsRemoved call with one index, so the log does not tell the
    // two apart.
    void RowRemoved(int32_t index) override { log.push_back("removed " + std::to_string(index)); }
    void RowAdded(int32_t index) override { log.push_back("added " + std::to_string(index)); }
    void RowChanged(int32_t index) override { log.push_back("changed " + std::to_string(index)); }
    void RowsReordered() override { log.push_back("reordered"); }
    void Reload() override { log.push_back("reload"); }
    void Redraw() override { log.push_back("redraw"); }

    // The log since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        // The swap empties the log, so a test can drop the entries of its setup by taking them
        // first.
        out.swap(log);
        return out;
    }

    // Tests also set this directly, which adds no log entry.
    std::vector<int32_t> selection;
    std::vector<std::string> log;
};

// Keys by section; a key written without a value goes.
class MemConfig : public ZTConfig {
public:
    int32_t GetString(const char *key, ZTString &out, const char *fallback) override {
        // The section is looked up at each call, so changing m_section redirects later reads and
        // writes. Looking up an unknown section creates it empty.
        auto &section = sections[m_section.GetText()];
        auto it = section.find(key);
        out = ZTString(it != section.end() ? it->second.c_str() : fallback ? fallback : "");
        return it != section.end() ? static_cast<int32_t>(it->second.size()) : 0;
    }
    int32_t SetString(const char *key, const char *value) override {
        auto &section = sections[m_section.GetText()];
        if (!value || !*value)
            section.erase(key);
        else
            section[key] = value;
        // Removing a key is counted as well.
        ++writes;
        return 1;
    }
    int32_t Save() override { return 0; }

    std::map<std::string, std::map<std::string, std::string>> sections;
    int32_t writes = 0;
};

} // namespace listtest
