// A graphics port over a cairo_t the caller owns: what draw handlers and snapshot callers paint
// through when the host renders (PDF, PostScript, snapshots). Colours become the screen's RGB; an
// opacity below 1 blends; separations are not simulated.
#pragma once

#include <array>
#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"

typedef struct _cairo cairo_t;

namespace hostsim {

class CairoGraphicsPort final : public IGraphicsPort {
public:
    explicit CairoGraphicsPort(cairo_t *cr) : fCairo(cr) {}
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
    void newpath() override;
    void moveto(const double &x, const double &y) override;
    void lineto(const double &x, const double &y) override;
    void curveto(const double &x1, const double &y1, const double &x2, const double &y2, const double &x3,
                 const double &y3) override;
    void closepath() override;
    void gsave() override;
    void grestore() override;
    void setlinewidth(const double &width) override;
    void setdash(int32_t count, const float *lengths, float phase) override;
    void setrgbcolor(const double &red, const double &green, const double &blue) override;
    void fill() override;
    void stroke() override;
    void drawimage(const AGMImageRecord *, const PMMatrix &, int32_t) override {}
    void show(const double &, const double &, int32_t, const char16_t *, int32_t, int32_t, int32_t) override {}
    void selectfont(IPMFont *, const double &) override {}
    void rectfill(const PMRect &rect) override;
    void rectstroke(const PMRect &rect) override;
    void setopacity(const double &opacity, bool16 knockout) override;
    void setoverprintmode(int32_t) override {}
    void setoverprint(int32_t) override {}
    void setcmykcolor(const double &cyan, const double &magenta, const double &yellow, const double &black) override;
    void setlabcolor(const double &l, const double &a, const double &b) override;

private:
    void SetSource(double r, double g, double b);

    cairo_t *fCairo;
    double fAlpha = 1.0;
    std::array<double, 3> fRGB{0, 0, 0};
    std::vector<std::pair<double, std::array<double, 3>>> fSaved;
};

} // namespace hostsim
