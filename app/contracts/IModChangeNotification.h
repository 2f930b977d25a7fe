// The contract of ModChangeNotification: what other subsystems call on it.
#pragma once

#include <cstdint>

// Change notification: the element and article lists.
class ZTObjArr;
class ZTObject;
class ZTWString;

class IModChangeNotification {
public:
    virtual ~IModChangeNotification() = default;
    // The elements (proKeyObj) the user has taken note of: their change information is switched
    // off and they wait for the save of their document; the first error.
    [[nodiscard]] virtual int32_t AcknowledgeChanges(const ZTObjArr &elements) = 0;
    // Appends the change description of one list row (kinds 3 and 4 elements, 5 and 6
    // articles, 8 prices) to text; "-" when nothing is to be told.
    [[nodiscard]] virtual int32_t GetChangeText(int32_t kind, const ZTObject &key, int32_t withDependents,
                                                ZTWString &text) = 0;
};
