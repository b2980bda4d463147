#pragma once
// Forbidden on purpose: the layer check must reject the platform reaching up into the shell.
#include "shell/bus/Observer.h"
