// The port on cairo, for pixels, and the replay of a recording into it or into a PNG.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/RecordingPort.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace hostsim::ui {

// A port on a cairo image surface (ARGB, white at first), for pixels.
class CairoPort final : public IGraphicsPort {
public:
    CairoPort(int32_t width, int32_t height);
    ~CairoPort();
    CairoPort(const CairoPort &) = delete;
    CairoPort &operator=(const CairoPort &) = delete;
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
    void drawimage(const AGMImageRecord *image, const PMMatrix &matrix, int32_t flags) override;
    void show(const double &x, const double &y, int32_t count, const char16_t *text, int32_t a, int32_t b,
              int32_t c) override;
    void selectfont(IPMFont *font, const double &size) override;
    void rectfill(const PMRect &rect) override;
    void rectstroke(const PMRect &rect) override;
    void setopacity(const double &opacity, bool16 knockout) override;
    void setoverprintmode(int32_t mode) override;
    void setoverprint(int32_t overprint) override;
    void setcmykcolor(const double &cyan, const double &magenta, const double &yellow, const double &black) override;
    void setlabcolor(const double &l, const double &a, const double &b) override;

    // A veil of white of that opacity (the disabled look).
    void Dim(const PMRect &rect, double amount);
    // The pixel's red, green, blue (0 to 255) and alpha, packed 0xAARRGGBB.
    uint32_t GetPixel(int32_t x, int32_t y);
    bool WritePNG(const std::string &path);

private:
    void SetSource(double red, double green, double blue);

    cairo_surface_t *fSurface;
    cairo_t *fCairo;
    // The opacity of what is painted next, saved and restored with the graphics state.
    double fAlpha = 1.0;
    std::vector<double> fSavedAlpha;
    double fRGB[3] = {0, 0, 0};
    std::vector<std::array<double, 3>> fSavedRGB;
};

// Replays recorded operations into a port (a blit replays what it holds); images without their
// pixels are drawn as grey boxes.
void Replay(const std::vector<DrawOp> &ops, IGraphicsPort &port);
// Replays a recording into a PNG of that size, for people to look at.
bool WriteRecordingPNG(const std::vector<DrawOp> &ops, int32_t width, int32_t height, const std::string &path);

} // namespace hostsim::ui
