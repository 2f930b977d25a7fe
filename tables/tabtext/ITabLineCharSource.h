// Where the rule-line builder reads the one character whose formatting it follows.
#pragma once

#include <cstdint>

class InStoryThread;
class IxUIDRef;

class ITabLineCharSource {
public:
    virtual ~ITabLineCharSource() = default;
    virtual int32_t GetStoryLength(const IxUIDRef &story) = 0;
    // The character at the position with its runs and its effective attributes; its text starts
    // at the thread's start.
    [[nodiscard]] virtual int32_t ReadCharacter(const IxUIDRef &story, int32_t position, InStoryThread &character) = 0;
};
