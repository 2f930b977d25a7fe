// The view resources of the automation jobs module's dialogs and of the automation palettes.
#pragma once

const char *AutomatJobViewResources();
