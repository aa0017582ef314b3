#pragma once
// Qt's own texts, such as the edit field's context menu, in the program's
// language, from the translations installed with Qt (qt6-translations-l10n).

#include <string>

// Puts Qt's translations of the language in place of those used before.
// Returns false when Qt has none for it: its texts are then its English ones.
// Needs the application (Application->Initialize).
bool UseToolkitLanguage(const std::string& language);
