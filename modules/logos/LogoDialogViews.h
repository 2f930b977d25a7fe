// The view resources of the logo library's dialogs, in the host's view-resource form.
#pragma once

const char *LogoDialogViewResources();
