/*
 * Keeps one jse row with its key and attached objects, and gives the numbered free columns by
 * index. The placeholder mode and colour are not stored apart: each call parses them from the row
 * through the job text functions.
 */
#include "managers/objects/AutomatJobSetting.h"

#include "managers/objects/AutomatJobTexts.h"
#include "managers/values/SelectableObject.h"
#include "platform/sys/Memory.h"

AutomatJobSetting::AutomatJobSetting(ZTUnknown *factory, const jseData &row) : m_factory(factory), m_data(row) {
    // The key is taken from the held row, and as neither is changed afterwards, the hash value and
    // the row stay in agreement.
    m_key.jsekeyi = m_data.jsekeyi;
}

AutomatJobSetting::AutomatJobSetting(const AutomatJobSetting &other)
    : ZTUnknown(other), SelectableObject(other), m_factory(other.m_factory), m_key(other.m_key), m_data(other.m_data) {
    // The attached list starts empty in the copy, so the other's objects have to be brought over
    // here; the initialisers above cover only the row, key and factory.
    m_attached.AddCopies(other.m_attached);
}

AutomatJobSetting::~AutomatJobSetting() = default;

void *AutomatJobSetting::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void AutomatJobSetting::operator delete(void *block) noexcept {
    psys::Free(block);
}

ZTObject *AutomatJobSetting::Clone() const {
    return new AutomatJobSetting(*this);
}

int32_t AutomatJobSetting::GetFreeNumber(int32_t index) const {
    switch (index) {
    case 0:
        return m_data.jself1i;
    case 1:
        return m_data.jself2i;
    case 2:
        return m_data.jself3i;
    case 3:
        return m_data.jself4i;
    default:
        return 0;
    }
}

ZTWString AutomatJobSetting::GetFreeText(int32_t index) const {
    switch (index) {
    case 0:
        return m_data.jsetf1c;
    case 1:
        return m_data.jsetf2c;
    case 2:
        return m_data.jsetf3c;
    case 3:
        return m_data.jsetf4c;
    default:
        return ZTWString();
    }
}

int16_t AutomatJobSetting::GetPlaceholderMode() const {
    return GetJobSettingPlaceholderMode(m_data);
}

void AutomatJobSetting::GetPlaceholderColour(int16_t &red, int16_t &green, int16_t &blue) const {
    GetJobSettingPlaceholderColour(m_data, red, green, blue);
}
