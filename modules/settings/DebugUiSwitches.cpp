/*
 * Keeps one value per switch in an array indexed by id minus 1; the constructor resets them all to
 * 1.
 */
#include "modules/settings/DebugUiSwitches.h"

void DebugUiSwitches::Reset() {
    for (int32_t &value : m_values)
        value = 1;
}

int32_t DebugUiSwitches::Get(int32_t id) const {
    // Id 15 reads slot 14; ids 0 and 16 are out of range and give 0, which denies.
    return id >= 1 && id <= kCount ? m_values[id - 1] : 0;
}

void DebugUiSwitches::Set(int32_t id, int32_t value) {
    if (id >= 1 && id <= kCount)
        m_values[id - 1] = value;
}

int32_t DebugUiSwitches::FillList(LBArray2 &list) {
    // The order must follow Id, because an entry's id is its index plus 1: "May paste text" at
    // index 2 gets 3, kMayPasteText.
    static const char16_t *const kLabels[kCount] = {
        u"May select",        u"May paste",         u"May paste text",          u"May put into the document",
        u"May put text",      u"May delete text",   u"May place image",         u"May modify image",
        u"May import image into doc", u"May modify text", u"May modify text content", u"May convert content",
        u"May link boxes",    u"May save",          u"May save as"};
    list.Clear();
    for (int32_t i = 0; i < kCount; ++i)
        if (const int32_t rc = list.Add(ZTWString(kLabels[i]), i + 1))
            return rc;
    return 0;
}
