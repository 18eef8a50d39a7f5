#include "combat/Tool/AnimatedWheel.h"
