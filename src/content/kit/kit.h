#pragma once

// All that a screen is composed from. A builder file starts with `using namespace kit;`, which brings in the theme.

#include "content/kit/controls.h"
#include "content/kit/labels.h"
#include "content/kit/surfaces.h"

namespace kv::kit {
using namespace theme;
}
