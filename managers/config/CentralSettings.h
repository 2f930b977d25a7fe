// The reader of a catalogue of typed configuration keys: one row per key with its section, type,
// value before the first load, value when the configuration does not set it and range rule. The
// rows come from the data (a generated table); reading them is the same for every key.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTWConfig;

class CentralSettings {
public:
    // Flag: a switch text ('1', 'J', 'Y' / '0', 'N'); Number: a whole number; Text and WideText:
    // the text as it is; Choice: a text looked up in the key's choices.
    enum class Type : int32_t { Flag, Number, Text, WideText, Choice };
    // Clamp: into low..high; AtLeast/AtMost: one end; Else: outside low..high it is outside.
    enum class Range : int32_t { None, Clamp, AtLeast, AtMost, Else };

    struct Choice {
        const char *text;
        int32_t value;
    };

    struct Def {
        const char *section;
        const char *key;
        Type type;
        int32_t initial;
        int32_t fallback;
        const char *text;     // the text when the key is not set (Text, Choice)
        const char16_t *wide; // the same text (WideText)
        Range range;
        int32_t low;
        int32_t high;
        int32_t outside;
        int32_t when;          // the row of the flag that must be set for the key to be read, or -1
        const Choice *choices; // Choice: the texts, compared exactly or ignoring case
        int32_t choiceCount;
        bool noCase;
        int32_t other; // Choice: the value of a text that is none of them, or kKeep
    };
    // A choice's other value: a text that is none of the choices leaves the number as it was.
    static constexpr int32_t kKeep = INT32_MIN;

    struct Value {
        int32_t number = 0;
        ZTString text;
        ZTWString wide;
    };

    // Every value to its key's value before the first load (texts empty).
    static void Reset(const Def *defs, int32_t count, Value *values);
    // Every key in row order, each section opened as its first key comes; a key whose flag is
    // not set keeps its value, and so does a choice of kKeep whose text matches none.
    static void Read(ZTWConfig &c, const Def *defs, int32_t count, Value *values);
};
