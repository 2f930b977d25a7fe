#include "host/values/records/TranslateComponent.h"

#include <new>

TranslateComponent::TranslateComponent(int32_t komkey, int32_t kavkey, int16_t komkind, int32_t relkey,
                                       const ZTWString &name, const ZTWString &title)
    : komkey(komkey), kavkey(kavkey), komkind(komkind), relkey(relkey), name(name), title(title) {}

TranslateComponent::TranslateComponent(const TranslateComponent &other)
    : ZTObject(other), komkey(other.komkey), kavkey(other.kavkey), komkind(other.komkind), relkey(other.relkey),
      name(other.name), title(other.title) {
    (void)frameNames.CopyFrom(other.frameNames);
    (void)frameTexts.CopyFrom(other.frameTexts);
}

TranslateComponent::~TranslateComponent() = default;

int32_t TranslateComponent::AddPair(const ZTWString &frameName, const ZTWString &frameText) {
    int32_t rc = frameNames.Add(frameName);
    if (rc != 0)
        return rc;
    rc = frameTexts.Add(frameText);
    if (rc != 0)
        frameNames.RemoveAt(frameNames.GetCount() - 1);
    return rc;
}

bool TranslateComponent::operator==(const TranslateComponent &other) const {
    if (komkey != other.komkey || kavkey != other.kavkey || komkind != other.komkind || relkey != other.relkey ||
        !(name == other.name) || !(title == other.title) || frameNames.GetCount() != other.frameNames.GetCount() ||
        frameTexts.GetCount() != other.frameTexts.GetCount())
        return false;
    for (int32_t i = 0; i < frameNames.GetCount(); ++i)
        if (!(frameNames.GetAt(i) == other.frameNames.GetAt(i)))
            return false;
    for (int32_t i = 0; i < frameTexts.GetCount(); ++i)
        if (!(frameTexts.GetAt(i) == other.frameTexts.GetAt(i)))
            return false;
    return true;
}

bool TranslateComponent::IsEqual(const ZTObject &other) const {
    return other.GetClassId() == kClassId && *this == static_cast<const TranslateComponent &>(other);
}

ZTObject *TranslateComponent::Clone() const {
    return new (std::nothrow) TranslateComponent(*this);
}
