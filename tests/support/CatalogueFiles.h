#pragma once
// Catalogues made by a test, as a translator makes them: a Qt Linguist file
// written out and compiled by the same lrelease the build uses.

#include <string>
#include <vector>

struct CatalogueEntry {
    std::string context;
    std::string source;
    std::string translation;
};

// Writes quelvara_<language>.ts into the folder and compiles it into
// quelvara_<language>.qm beside it. Returns whether lrelease succeeded.
bool MakeCatalogue(const std::string& directory, const std::string& language,
                   const std::vector<CatalogueEntry>& entries);

// The folder the build compiles translations/ into, beside the built game.
std::string BuiltCatalogueDirectory();
