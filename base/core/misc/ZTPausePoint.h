// A named point of a long operation at which a supervising test may hold the process: with
// VESK_PAUSE_AT naming the point and VESK_PAUSE_FILE a file, the process writes the point's name
// into that file when it gets there and waits until the file is gone. The supervisor can stop
// the process meanwhile, or remove the file to let it go on. Without both settings it does nothing.
#pragma once

namespace ZTPausePoint {

void Reach(const char *name);

} // namespace ZTPausePoint
