// The port on cairo, for pixels, and the replay of a recording into it or into a PNG.
#pragma once

#include <string>
#include <vector>

#include "platform/hostsim/io/CairoPathPort.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/RecordingPort.h"

typedef struct _cairo_surface cairo_surface_t;

namespace hostsim::ui {

// A port on a cairo image surface (ARGB, white at first), for pixels.
class CairoPort final : public CairoPathPort {
public:
    CairoPort(int32_t width, int32_t height);
    ~CairoPort();
    CairoPort(const CairoPort &) = delete;
    CairoPort &operator=(const CairoPort &) = delete;
    void drawimage(const AGMImageRecord *image, const PMMatrix &matrix, int32_t flags) override;
    void show(const double &x, const double &y, int32_t count, const char16_t *text, int32_t a, int32_t b,
              int32_t c) override;
    void selectfont(IPMFont *font, const double &size) override;

    // A veil of white of that opacity (the disabled look).
    void Dim(const PMRect &rect, double amount);
    // The pixel's red, green, blue (0 to 255) and alpha, packed 0xAARRGGBB.
    uint32_t GetPixel(int32_t x, int32_t y);
    bool WritePNG(const std::string &path);

private:
    cairo_surface_t *fSurface;
};

// Replays recorded operations into a port (a blit replays what it holds); images without their
// pixels are drawn as grey boxes.
void Replay(const std::vector<DrawOp> &ops, IGraphicsPort &port);
// Replays a recording into a PNG of that size, for people to look at.
bool WriteRecordingPNG(const std::vector<DrawOp> &ops, int32_t width, int32_t height, const std::string &path);

} // namespace hostsim::ui
