// The argument records of the host's transform utilities: a rotation or translation, and the
// reference point a transformation is done about.
#pragma once

#include "platform/hostsim/sdk/PMMatrix.h"
#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/TransformArgs.h"

class InTransformArg {
public:
    // The identity rotated by the negated angle (degrees).
    static PMTransformArg Rotation(double angle);
    static PMTransformArg Translation(double dx, double dy);
    // About a pasteboard point.
    static PMReferencePointArg ReferencePoint(const PMPoint &point);
    // About a point in the space the matrix maps to the pasteboard.
    static PMReferencePointArg ReferencePoint(const PMPoint &point, const PMMatrix &space);
};
