// What the spell-check palette knows of one checked story: the text sent to the spell service,
// the findings it answered and the finding shown. The palette keeps one per story the user left
// after a check, so that coming back to a frame brings its findings back.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class SpellResults;

// The findings, owned.
class SpellResultsArr : public ZTPtrArr {
public:
    SpellResultsArr() = default;
    ~SpellResultsArr() override;
    SpellResultsArr(const SpellResultsArr &) = delete;
    SpellResultsArr &operator=(const SpellResultsArr &) = delete;

    SpellResults *At(int32_t i) const { return static_cast<SpellResults *>(GetAt(i)); }
    void Clear();
    // Replaces the findings by copies of the other's; 0 or 0x70019 with the findings emptied.
    [[nodiscard]] int32_t CopyFrom(const SpellResultsArr &other);
    // Deletes the finding at i and closes the gap.
    void RemoveFinding(int32_t i);
};

class SpellcheckContext {
public:
    static constexpr int32_t kClassId = 4861;

    SpellcheckContext() { Reset(); }
    SpellcheckContext(const SpellcheckContext &) = delete;
    SpellcheckContext &operator=(const SpellcheckContext &) = delete;
    virtual ~SpellcheckContext() = default;
    virtual int32_t GetClassId() const { return kClassId; }

    void Reset();
    // Every field, the findings as copies; 0 or 0x70019 (the findings then empty).
    [[nodiscard]] int32_t CopyFrom(const SpellcheckContext &other);

    // The finding shown, null when there is none.
    SpellResults *Current() const;

    ZTWString language;
    ZTWString text;
    ZTWString word;
    int32_t checked = 0;
    int32_t textLength = 0;
    int32_t komkeyi = 0;
    int32_t komkavkeyi = 0;
    int32_t findingCount = 0;
    int32_t currentFinding = 0;
    IxUIDRef document;
    IxUIDRef textFrame;
    IxUIDRef story;
    IxStory storyCopy;
    SpellResultsArr findings;
};

// The remembered contexts, owned.
class SpellcheckContextArr : public ZTPtrArr {
public:
    SpellcheckContextArr() = default;
    ~SpellcheckContextArr() override;
    SpellcheckContextArr(const SpellcheckContextArr &) = delete;
    SpellcheckContextArr &operator=(const SpellcheckContextArr &) = delete;

    SpellcheckContext *At(int32_t i) const { return static_cast<SpellcheckContext *>(GetAt(i)); }
    void Clear();
    // The index of the context of the story, -1 when none.
    int32_t FindStory(const IxUIDRef &story) const;
};
