// The text limits module (id 1042) as the application core calls it.
#pragma once

#include <cstdint>

class LimitTextDefinition;
class kypKeyObj;

class IModLimit {
public:
    virtual ~IModLimit() = default;

    // The switch "UseLimitText" ("VESK" / "LimitText").
    virtual int32_t GetUseLimitText() const = 0;
    // The text-limit definition of a component template in a catalogue-variant type; lookup and
    // allowFallback as the module's own callers pass them.
    [[nodiscard]] virtual int32_t ReadLimitDefinition(const kypKeyObj &componentTemplate, int32_t kvtKey,
                                                      int32_t lookup, LimitTextDefinition &definition,
                                                      int32_t allowFallback) = 0;
};
