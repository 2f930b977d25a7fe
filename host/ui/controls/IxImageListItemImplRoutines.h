// The host routines behind IxImageListItem: its drawing primitive is an IxImageListItemImpl.
#pragma once

#include "ix/window/IxImageListItemHost.h"

IxImageListItemHost IxImageListItemImplRoutines();
