#pragma once

// The tests and the trials measure what a step costs with one piece.
#include "cost/cost.h"
