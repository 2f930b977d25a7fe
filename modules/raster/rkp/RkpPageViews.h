// The view resources of the element-layout editor's pages built here.
#pragma once

const char *RkpPageViewResources();
