// The size of an asset-key info box fitted to its text: a box whose text is overset is widened at
// most twice by half its width, then grown 3 pt at a time up to five times its height; a box that
// fits is narrowed; then its width is bisected until it lies within 30 pt of the narrowest
// width that still fits.
#pragma once

#include <cstdint>

class InfoBoxFit {
public:
    // The text frame being fitted; lengths in points.
    class Frame {
    public:
        virtual ~Frame() = default;
        [[nodiscard]] virtual int32_t Resize(double width, double height) = 0;
        [[nodiscard]] virtual int32_t IsOverset(bool &overset) = 0;
    };

    // Below this width a box that still fits is not narrowed further.
    static constexpr double kNarrowest = 1.0;

    // From the frame's width and height; the first failing call's code ends the fit.
    [[nodiscard]] static int32_t Fit(double width, double height, Frame &frame);
};
