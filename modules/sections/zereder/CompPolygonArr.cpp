#include "modules/sections/zereder/CompPolygonArr.h"

CompPolygonArr::~CompPolygonArr() {
    Clear();
}

int32_t CompPolygonArr::AddPolygon(CompPolygon *polygon) {
    const int32_t rc = Add(polygon);
    if (rc != 0)
        delete polygon;
    return rc;
}

void CompPolygonArr::DeletePolygon(int32_t i) {
    delete static_cast<CompPolygon *>(RemoveAt(i));
}

void CompPolygonArr::Clear() {
    for (int32_t i = 0; i < GetCount(); ++i)
        delete Get(i);
    SetSize(0);
}
