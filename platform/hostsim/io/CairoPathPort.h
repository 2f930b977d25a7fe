// A graphics port over a cairo_t: paths, the graphics state, colours and rectangles. Colours become
// the screen's RGB; an opacity below 1 blends; separations are not simulated. Images, text and fonts
// are left to the ports that draw them.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/hostsim/runtime/LocalGraphicsPort.h"

typedef struct _cairo cairo_t;

namespace hostsim {

class CairoPathPort : public LocalGraphicsPort {
public:
    explicit CairoPathPort(cairo_t *cr) : fCairo(cr) {}
    HOSTSIM_PATH_PORT_OVERRIDES
    void drawimage(const AGMImageRecord *, const PMMatrix &, int32_t) override {}
    void show(const double &, const double &, int32_t, const char16_t *, int32_t, int32_t, int32_t) override {}
    void selectfont(IPMFont *, const double &) override {}
    void setoverprintmode(int32_t) override {}
    void setoverprint(int32_t) override {}

protected:
    cairo_t *fCairo;

private:
    void SetSource(double r, double g, double b);

    // The opacity and colour of what is painted next, saved and restored with the graphics state.
    double fAlpha = 1.0;
    std::array<double, 3> fRGB{0, 0, 0};
    std::vector<std::pair<double, std::array<double, 3>>> fSaved;
};

} // namespace hostsim
