// The table dialogs behind the table user interface's actions.
#pragma once

#include "modules/tables/ModTableUI.h"

// The insert-table, matrix and text-format dialogs, each answering 0 on OK and the cancel code
// otherwise, as the module's actions expect.
ModTableUI::Dialogs MakeTableUIDialogs();
