#include "app/core/CopyElementDialog.h"

constinit ZTHookSlot<CopyElementDialog> CopyElementDialogSlot("CopyElementDialogSlot");
