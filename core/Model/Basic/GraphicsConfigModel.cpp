#include "core/Model/Basic/GraphicsConfigModel.h"

// Every constant is defined in the header; this unit keeps the class's pair of files complete.
