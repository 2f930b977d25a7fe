// The values of the text attributes that are more than a number: tab stops and their table, and
// the entries of a nested-style list.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/TextTypes.h"

class TabStop {
public:
    // The alignment character a new tab stop of this thread starts with.
    static inline thread_local int32_t tl_DefaultAlignChar = '.';

    int32_t GetAlignment() const { return fAlignment; }
    void SetAlignment(int32_t alignment) { fAlignment = alignment; }
    int32_t GetAlignToChar() const { return fAlignChar; }
    void SetAlignToChar(int32_t c) { fAlignChar = c; }
    int16_t GetField() const { return fField; }
    void SetField(int16_t value) { fField = value; }
    const WideString &GetLeader() const { return fLeader; }
    void SetLeader(const WideString &leader) { fLeader = leader; }
    double GetPosition() const { return fPosition; }
    void SetPosition(double position) { fPosition = position; }

private:
    int32_t fAlignment = 0;
    int32_t fAlignChar = tl_DefaultAlignChar;
    int16_t fField = 0;
    WideString fLeader;
    double fPosition = 0.0;
};

// Tab stops in the order they were inserted.
class TabStopTable {
public:
    void Insert(const TabStop &stop) { fStops.push_back(stop); }
    int32_t size() const { return static_cast<int32_t>(fStops.size()); }
    const TabStop &operator[](int32_t i) const { return fStops[static_cast<size_t>(i)]; }

private:
    std::vector<TabStop> fStops;
};

// One entry of a nested-style list: the text that ends the range, the character style it gets.
struct NestedStyleEntry {
    WideString text;
    UID style = kInvalidUID;
};
using NestedStyleEntryList = std::vector<NestedStyleEntry>;
