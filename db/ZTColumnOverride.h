#pragma once

// A column of the select replaced by an SQL expression; a list ends with a null name. A null
// or empty expression selects NULL.
struct ZTColumnOverride {
    const char *name;
    const char *expression;
};
