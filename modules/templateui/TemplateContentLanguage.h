// The content language the template dialogs and palettes read names in: the context's content
// language, or an empty key when no context is loaded.
#pragma once

#include "datamodel/lanData.h"

[[nodiscard]] lanKeyObj TemplateContentLanguage();
