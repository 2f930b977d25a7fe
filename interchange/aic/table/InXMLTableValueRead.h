// Values of the table readers beyond those of the story.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/io/xml/ZTXmlAttributes.h"

// A gradient geometry "x;y;a;b;c;d" from "val": fields read as reals into the point and the four
// values (missing ones stay as given); true only when at least four fields are there.
bool InXMLReadGradientGeometry(ZTXmlAttributes &attributes, ZTRealPoint &start, double values[4]);
