// The component commands as the components module builds them: each maker answers a new command
// with the fields set, or null when memory is short. The text-component and save makers come with
// their commands.
#pragma once

#include "app/core/CompCommandSeam.h"

CompCommandMakers ComponentCommandMakers();
