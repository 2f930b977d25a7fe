// The port that records every operation with its arguments, what tests assert on.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/hostsim/runtime/LocalGraphicsPort.h"

namespace hostsim::ui {

// One operation on a port, with its arguments: the port's own operation names (newpath, moveto, ...)
// and the host's records "transform", "drawflag", "erase", "dim", "blit" and "widget".
struct DrawOp {
    // Every field has a default: an operation lists only the fields it has ({"newpath"}).
    std::string name{};
    std::vector<double> values{};
    std::u16string text{};        // show: the characters; selectfont: the font's name; widget: its text
    std::vector<DrawOp> nested{}; // blit: what the offscreen recording held
    // drawimage: the image record's width, height, bytes per pixel and colour space (values holds
    // the matrix a b c d tx ty)
    int32_t width = 0, height = 0, bytesPerPixel = 0, colorSpace = 0;
    // drawimage: the image's rows, width * bytesPerPixel bytes each (empty without pixels), so
    // that a replay shows the picture itself
    std::vector<uint8_t> pixels{};
    // The text form tests compare: "moveto 10 20", "show 4 5 \"ab\"", "blit [...]".
    std::string ToString() const;
};

// A port that records every operation; not a host object (its device handle is itself).
class RecordingPort final : public LocalGraphicsPort {
public:
    HOSTSIM_PATH_PORT_OVERRIDES
    void drawimage(const AGMImageRecord *image, const PMMatrix &matrix, int32_t flags) override;
    void show(const double &x, const double &y, int32_t count, const char16_t *text, int32_t a, int32_t b,
              int32_t c) override;
    void selectfont(IPMFont *font, const double &size) override;
    void setoverprintmode(int32_t mode) override;
    void setoverprint(int32_t overprint) override;

    void Add(DrawOp op) { fOps.push_back(std::move(op)); }
    const std::vector<DrawOp> &GetOps() const { return fOps; }
    std::vector<DrawOp> TakeOps() { return std::exchange(fOps, {}); }
    void Clear() { fOps.clear(); }
    // One line per operation.
    std::string ToText() const;

private:
    std::vector<DrawOp> fOps;
};

} // namespace hostsim::ui
