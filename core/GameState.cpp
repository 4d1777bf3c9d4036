#include "GameState.h"

namespace bramur {

GameState gameState;

} // namespace bramur
