#include "host/document/observers/InTextLinkServiceProvider.h"
