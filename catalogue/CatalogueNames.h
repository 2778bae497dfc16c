#pragma once

#include "Catalogue.h"

#include <string>

// The row a user names on the command line, by its menu name ("Sodium chloride")
// or its entry ("LoadSodiumChloride", "SodiumChloride"), whatever the case and
// with or without spaces, hyphens and underscores; null when none matches.
const CatalogueRow* FindCatalogueRowByName(const std::string& name);
