// The base of the host's own graphics ports: no host object, so it answers no interface and its
// life is its owner's.
#pragma once

#include "platform/hostsim/sdk/HostInterfaces.h"

// The path, graphics-state, colour and rectangle operations that every port of the host's own
// draws or records, declared once for them all; images, text, fonts and overprint each port
// declares for itself.
#define HOSTSIM_PATH_PORT_OVERRIDES                                                                                    \
    void newpath() override;                                                                                           \
    void moveto(const double &x, const double &y) override;                                                            \
    void lineto(const double &x, const double &y) override;                                                            \
    void curveto(const double &x1, const double &y1, const double &x2, const double &y2, const double &x3,             \
                 const double &y3) override;                                                                           \
    void closepath() override;                                                                                         \
    void gsave() override;                                                                                             \
    void grestore() override;                                                                                          \
    void setlinewidth(const double &width) override;                                                                   \
    void setdash(int32_t count, const float *lengths, float phase) override;                                           \
    void setrgbcolor(const double &red, const double &green, const double &blue) override;                             \
    void fill() override;                                                                                              \
    void stroke() override;                                                                                            \
    void rectfill(const PMRect &rect) override;                                                                        \
    void rectstroke(const PMRect &rect) override;                                                                      \
    void setopacity(const double &opacity, bool16 knockout) override;                                                  \
    void setcmykcolor(const double &cyan, const double &magenta, const double &yellow, const double &black) override;  \
    void setlabcolor(const double &l, const double &a, const double &b) override;

namespace hostsim {

class LocalGraphicsPort : public IGraphicsPort {
public:
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
};

} // namespace hostsim
