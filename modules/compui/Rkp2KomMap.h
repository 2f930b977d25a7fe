// One match of an element's component with a raster component of its element layout, and the
// owning array of them that a layout run keeps per element.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "datamodel/komData.h"
#include "datamodel/rkpData.h"

#include <cstdint>

class Rkp2KomMap {
public:
    Rkp2KomMap() = default;
    Rkp2KomMap(const rkpData &raster, const komData &component) : Raster(raster), Component(component) {}
    Rkp2KomMap(const Rkp2KomMap &other) : Raster(other.Raster), Component(other.Component) {
        Overset = other.Overset;
        Fitted = other.Fitted;
    }
    Rkp2KomMap &operator=(const Rkp2KomMap &other) {
        if (this != &other) {
            Raster = other.Raster;
            Component = other.Component;
            Overset = other.Overset;
            Fitted = other.Fitted;
        }
        return *this;
    }
    ~Rkp2KomMap() = default;

    rkpData Raster;
    komData Component;
    // 1 when the component's text frame was overset after the last fitting pass.
    int32_t Overset = 0;
    // 1 when it was not.
    int32_t Fitted = 0;
};

class Rkp2KomMapArr : public ZTDynArr2Of<Rkp2KomMap> {};
