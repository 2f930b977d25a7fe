#include "host/document/commands/InCMBufferData.h"
