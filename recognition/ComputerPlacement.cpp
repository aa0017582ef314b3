// Placeholder until computer placement lands.
#include "recognition/ComputerPlacement.h"

void Button5Click() {}
void Button6Click() {}
std::string WrongChoiceMessage(int, int, int, float, int, int) { return {}; }
