/*
 * Runs the reader for an image, a graphic or a text frame, picked by kind 0, 1 or 2, discards the
 * values it fills and passes on its result; another kind gives UNKNOWN_ERROR.
 */
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"

#include "host/values/graphics/InImageItem.h"
#include "host/values/graphics/InPathGeometry.h"
#include "host/values/layout/InTextFrame.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxUIDRef.h"

int32_t InLayObjDocUtils::ReadItem(const IxUIDRef &item, int32_t kind) {
    switch (kind) {
    case 0: {
        InImageItem image;
        return ReadImageItem(item, image, 0, nullptr);
    }
    case 1: {
        InPathGeometry geometry;
        return ReadGraphicItem(item, geometry, 1, 0);
    }
    case 2: {
        InTextFrame frame;
        return ReadTextFrame(item, frame, 0);
    }
    default:
        return InErr::UNKNOWN_ERROR;
    }
}
