// Text limits on the host: the scope in which the plug-in's own text changes ignore them, and the
// host actions the text-limit action filter takes over.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/PMTypes.h"

class InLimitUtils {
public:
    // Sets nothing by itself: an active scope remembers the session's ignore flag and puts it back
    // when it closes, so that nested scopes each restore what they found. Without the session's
    // text-limit service everything is silent and the flag reads 0.
    class IgnoreTextLimit {
    public:
        explicit IgnoreTextLimit(int32_t active);
        virtual ~IgnoreTextLimit();
        IgnoreTextLimit(const IgnoreTextLimit &) = delete;
        IgnoreTextLimit &operator=(const IgnoreTextLimit &) = delete;

        // The flag as the service keeps it (16 bits, sign-extended); 0 without the service.
        static int32_t GetIgnore();
        // Stores the low 16 bits when the service exists.
        static void SetIgnore(int32_t value);

    private:
        int32_t m_active;
        int32_t m_saved;
    };

    // 1 in the low 16 bits with the component class that normally handles the action and the
    // enabling flags it has there; 0 with (kInvalidClass, 0) for an action not listed.
    static int32_t LookupLimitedAction(ActionID action, ClassID &componentClass, uint16_t &enablingFlags);
};
