#pragma once

#include "host/values/graphics/InValueArr.h"
#include "host/values/layout/InDocumentLayer.h"

// Owning list of the layers of document defaults.
class InDocumentLayerArr : public InValueArr<InDocumentLayer> {};
