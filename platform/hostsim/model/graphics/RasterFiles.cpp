#include "platform/hostsim/model/graphics/RasterFiles.h"

#include <algorithm>
#include <mutex>

namespace hostsim {

namespace raster_files {

// The decoder's words ("program: words `file' @ place") without the program and the place.
std::string Reason(const std::string &what) {
    std::string text = what;
    if (const size_t at = text.find(": "); at != std::string::npos && text.find(' ') == at + 1)
        text = text.substr(at + 2);
    const size_t cut = std::min(text.find(" `"), text.find(" @ "));
    return cut == std::string::npos ? text : text.substr(0, cut);
}

std::string Damaged(const std::string &path, const std::string &what) {
    return "The image file " + path + " is damaged: " + Reason(what);
}

} // namespace raster_files

RasterFiles::Outcome RasterFiles::Read(const std::string &path, Magick::Image &image, std::string &why) {
    static std::once_flag once;
    std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
    try {
        // Not quiet: the decoder's warnings are how it tells a cut or corrupt file.
        image.quiet(false);
        image.read(path);
    } catch (const Magick::WarningCorruptImage &w) {
        why = raster_files::Damaged(path, w.what());
        return Outcome::kDamaged;
    } catch (const Magick::ErrorCorruptImage &e) {
        why = raster_files::Damaged(path, e.what());
        return Outcome::kDamaged;
    } catch (const Magick::Warning &w) {
        // A warning with nothing decoded: the file holds no image the decoder could find.
        if (image.columns() == 0 || image.rows() == 0) {
            why = raster_files::Damaged(path, w.what());
            return Outcome::kDamaged;
        }
    } catch (const std::exception &e) {
        why = e.what();
        return Outcome::kUnreadable;
    }
    return Outcome::kRead;
}

} // namespace hostsim
