#include "host/ui/draw/InLimitDrawHandlerProvider.h"
