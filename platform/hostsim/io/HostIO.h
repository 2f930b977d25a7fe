// The host's saved documents and output on top of its model: the life of documents through their
// file handlers, the new and open commands, printing and PDF export. The model knows nothing of
// them; the host's user interface brings them in.
#pragma once

namespace hostsim {

// From here on every start of the host has the implementations of the model and of this folder.
void UseHostIO();

} // namespace hostsim
