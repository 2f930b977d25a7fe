// The plug-in's caret suite lives with the text utilities that hand the caret to it.
#pragma once

#include "host/core/InCustomDropSuite.h"
