#pragma once

#include "host/values/graphics/InGraphicLayer.h"
#include "host/values/graphics/InValueArr.h"

// Owning list of the layers of a placed graphic.
class InGraphicLayerArr : public InValueArr<InGraphicLayer> {};
