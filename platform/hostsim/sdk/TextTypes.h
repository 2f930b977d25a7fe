// The host's text values: a wide string handed to the insert command, a text range, a chunk of a
// story's characters and the key of a composed line's parcel.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/UIDRef.h"

// UTF-16 text the host copies; the count -1 takes the units up to the first 0.
class WideString {
public:
    WideString() = default;
    WideString(const char16_t *units, int32_t count, int32_t /*flags*/ = -1) {
        if (!units)
            return;
        if (count < 0)
            fText = std::u16string(units);
        else
            fText.assign(units, static_cast<size_t>(count));
    }
    const std::u16string &GetUTF16() const { return fText; }
    int32_t Length() const { return static_cast<int32_t>(fText.size()); }

private:
    std::u16string fText;
};

using WideStringConstPtr = boost::shared_ptr<WideString>;

// A range of text positions: start, and end one past the last.
class RangeData {
public:
    enum Lean : int32_t { kLeanForward = 0, kLeanBack = 1 };
    RangeData() = default;
    RangeData(int32_t start, int32_t end, int32_t lean = kLeanForward) : fStart(start), fEnd(end), fLean(lean) {}
    int32_t Start(void * = nullptr) const { return fStart; }
    int32_t End() const { return fEnd; }
    int32_t Length() const { return fEnd - fStart; }
    int32_t GetLean() const { return fLean; }

private:
    int32_t fStart = 0;
    int32_t fEnd = 0;
    int32_t fLean = kLeanForward;
};

// The code-unit offset of a character offset in UTF-16 units (a surrogate pair is one character).
[[nodiscard]] inline int32_t CharOffsetToUTF16Offset(const char16_t *units, int32_t unitCount, int32_t charOffset) {
    int32_t u = 0;
    for (int32_t c = 0; c < charOffset && u < unitCount; ++c) {
        const bool high = units[u] >= 0xD800 && units[u] <= 0xDBFF;
        u += (high && u + 1 < unitCount && units[u + 1] >= 0xDC00 && units[u + 1] <= 0xDFFF) ? 2 : 1;
    }
    return u;
}

// The host buffer behind a chunk: its units, how many characters and units it holds, and the
// release of the reference a chunk holds (operation 6).
class ITextBuffer : public IPMUnknown {
public:
    virtual const char16_t *GetUnits() const = 0; // slot 3
    virtual int32_t CountChars() const = 0;       // slot 4
    virtual int32_t CountUnits() const = 0;       // slot 5
    virtual void ReleaseBuffer() const = 0;       // slot 6

protected:
    ~ITextBuffer() = default;
};

// A chunk of a story's characters as the chunk reader fills it: a counted buffer and the offset of
// the chunk in it, in characters. Destroying the holder releases the buffer.
class TextChunk {
public:
    TextChunk() = default;
    TextChunk(const TextChunk &) = delete;
    TextChunk &operator=(const TextChunk &) = delete;
    ~TextChunk() { Reset(); }
    // Takes over the buffer's reference.
    void Set(const ITextBuffer *buffer, int32_t charOffset) {
        Reset();
        fBuffer = buffer;
        fOffset = charOffset;
    }
    void Reset() {
        if (fBuffer)
            fBuffer->ReleaseBuffer();
        fBuffer = nullptr;
        fOffset = 0;
    }
    const ITextBuffer *GetBuffer() const { return fBuffer; }
    int32_t GetCharOffset() const { return fOffset; }

private:
    const ITextBuffer *fBuffer = nullptr;
    int32_t fOffset = 0;
};

// Where a composed line lies: its frame (column) and a valid mark.
class ParcelKey {
public:
    ParcelKey() = default;
    explicit ParcelKey(uint32_t column) : fColumn(column) {}
    bool IsValid() const { return fColumn != 0; }
    uint32_t GetColumn() const { return fColumn; }

private:
    uint32_t fColumn = 0;
};

// An object owned by a story's text: its position, UID and class.
struct OwnedItemInfo {
    int32_t position = 0;
    UID uid = kInvalidUID;
    ClassID cls = kInvalidClass;
};
using OwnedItemList = std::vector<OwnedItemInfo>;

// The source range of a copy of text, as the host hands it to the owned items' mementos.
struct PasteData {
    int32_t start = 0;
    int32_t length = 0;
};

// What a copy of owned items writes into: the destination (its database receives the copies) and
// the (old UID, new UID) pairs; kInvalidUID as the new UID says the item has no copy.
class OwnedItemCopyContext {
public:
    explicit OwnedItemCopyContext(const UIDRef &destination) : fDestination(destination) {}
    const UIDRef &GetDestination() const { return fDestination; }
    void Record(UID oldUID, UID newUID) { fPairs.emplace_back(oldUID, newUID); }
    const std::vector<std::pair<UID, UID>> &GetPairs() const { return fPairs; }

private:
    UIDRef fDestination;
    std::vector<std::pair<UID, UID>> fPairs;
};

// Commands handed back to the host, each counted once for the list; the host processes and
// releases them.
class ICommand;
using CommandList = std::vector<ICommand *>;
