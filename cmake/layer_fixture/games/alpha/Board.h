#pragma once
// Allowed: a game's own files and the layers below it.
#include "games/alpha/Piece.h"
#include "platform/core/Log.h"
// Forbidden on purpose: one game including another.
#include "games/beta/Board.h"
