// A graphics port over a cairo_t the caller owns: what draw handlers and snapshot callers paint
// through when the host renders (PDF, PostScript, snapshots). Images and text are not drawn.
#pragma once

#include "platform/hostsim/io/CairoPathPort.h"

namespace hostsim {

class CairoGraphicsPort final : public CairoPathPort {
public:
    using CairoPathPort::CairoPathPort;
};

} // namespace hostsim
