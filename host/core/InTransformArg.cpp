#include "host/core/InTransformArg.h"

PMTransformArg InTransformArg::Rotation(double angle) {
    PMTransformArg arg;
    arg.matrix = PMMatrix::Rotation(-angle);
    return arg;
}

PMTransformArg InTransformArg::Translation(double dx, double dy) {
    PMTransformArg arg;
    arg.matrix = PMMatrix(1, 0, 0, 1, dx, dy);
    return arg;
}

PMReferencePointArg InTransformArg::ReferencePoint(const PMPoint &point) {
    PMReferencePointArg arg;
    arg.point = point;
    return arg;
}

PMReferencePointArg InTransformArg::ReferencePoint(const PMPoint &point, const PMMatrix &space) {
    PMReferencePointArg arg;
    arg.space = 2;
    arg.spaceMatrix = space;
    arg.point = point;
    arg.flag = 1;
    return arg;
}
