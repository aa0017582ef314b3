#pragma once
// The decimal separator of the user's locale ("," in Turkish, "." in
// English), as the platform knows it. Internal to the layer.

#include <string>

std::string UserDecimalSeparator();
