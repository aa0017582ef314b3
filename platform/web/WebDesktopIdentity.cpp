#include "platform/desktop/DesktopIdentity.h"

// In the browser the page's web app manifest names the program and gives its
// icon; there is nothing to set while it runs.
void SetDesktopIdentity(const std::string&) {}
