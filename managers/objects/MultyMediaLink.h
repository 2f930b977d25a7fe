// A multimedia link (table mlk): an image attached to an element in a catalogue variant (0:
// all), with a link type and a number that orders the links of one element. Held in the
// multimedia-link store (4697) by the multimedia-link manager; the save managers write it back
// by its state.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTUnknown.h"
#include "datamodel/mlkData.h"
#include "managers/objects/LinkObject.h"

#include <cstdint>

class MultyMediaLink : public LinkObject<MultyMediaLink, mlkData, 4574> {
public:
    // From a row: unchanged, with a kept state of 1.
    MultyMediaLink(ZTUnknown *context, const mlkData &row) : LinkObject(context, row) {}
    MultyMediaLink(const MultyMediaLink &other) : LinkObject(other) {}
    MultyMediaLink &operator=(const MultyMediaLink &other) {
        Assign(other);
        return *this;
    }
    // Row and both state values.
    void Assign(const MultyMediaLink &other) {
        if (&other != this)
            AssignFrom(other);
    }

    // A different number is stored and marks the link modified.
    void SetNumber(int16_t number);
};
