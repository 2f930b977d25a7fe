#include "host/document/commands/InCommandObserver.h"
