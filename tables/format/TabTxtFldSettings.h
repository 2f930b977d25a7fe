// The fitting settings of one field as the table characteristics edit them; not stored.
#pragma once

#include <cstdint>

struct TabTxtFldSettings {
    int32_t FlexibleWidth = 0;
    double MinFontScale = 0.0;
};
