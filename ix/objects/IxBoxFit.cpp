#include "ix/objects/IxBoxFit.h"

#include "ix/objects/IIxBox.h"

#include <algorithm>
#include <cmath>

double IxBoxFit::NormalizeAngle(double angle) {
    // fmod in place of the repeated steps of 360, so a huge angle cannot keep the loop going.
    if (!std::isfinite(angle))
        return 0.0;
    double a = std::fmod(angle, 360.0);
    if (a < 0.0)
        a += 360.0;
    if (a >= 360.0)
        a -= 360.0;
    return a;
}

int16_t IxBoxFit::IsFlippedVertical(double angle, double verticalScale) {
    const double a = NormalizeAngle(angle);
    return a != 0.0 && verticalScale < 0.0 && a >= 180.0 && a < 270.0 ? 1 : 0;
}

int16_t IxBoxFit::IsFlippedHorizontal(double angle, double verticalScale) {
    const double a = NormalizeAngle(angle);
    return a != 0.0 && verticalScale < 0.0 && a > 0.0 && a < 90.0 ? 1 : 0;
}

void IxBoxFit::PickImageSize(double ownWidth, double ownHeight, double givenWidth, double givenHeight, double &width,
                             double &height) {
    if (ownWidth > 0.0 && ownHeight > 0.0) {
        width = ownWidth;
        height = ownHeight;
    } else if (givenWidth > 0.0 && givenHeight > 0.0) {
        width = givenWidth;
        height = givenHeight;
    } else {
        width = 100.0;
        height = 100.0;
    }
}

bool IxBoxFit::Place(uint32_t mode, const ZTRealRect &frame, double width, double height, Placement &placement) {
    if (!(width > 0.0) || !(height > 0.0))
        return false;
    const double frameWidth = frame.right - frame.left;
    const double frameHeight = frame.bottom - frame.top;
    const double rx = frameWidth / width;
    const double ry = frameHeight / height;
    Placement p;
    switch (mode) {
    case IxFitMode::Stretch:
        p.scaleX = rx;
        p.scaleY = ry;
        p.x = frame.left;
        p.y = frame.top;
        break;
    case IxFitMode::Proportional:
    case IxFitMode::Proportional2: {
        const double s = std::min(rx, ry);
        p.scaleX = p.scaleY = s;
        p.x = frame.left + (frameWidth - width * s) / 2.0;
        p.y = frame.top + (frameHeight - height * s) / 2.0;
        break;
    }
    case IxFitMode::Fill: {
        const double s = std::max(rx, ry);
        p.scaleX = p.scaleY = s;
        p.x = frame.left;
        p.y = frame.top;
        break;
    }
    case IxFitMode::CenterNatural:
        p.x = frame.left + (frameWidth - width) / 2.0;
        p.y = frame.top + (frameHeight - height) / 2.0;
        break;
    case IxFitMode::TopLeftNatural:
        p.x = frame.left;
        p.y = frame.top;
        break;
    default:
        return false;
    }
    placement = p;
    return true;
}
