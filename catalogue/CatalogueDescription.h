#pragma once

#include "Catalogue.h"
#include "Description.h"

// The description a catalogue row hands to SetLattice, as the model takes it;
// for tools and tests that build the structures without a view.
LatticeDescription DescriptionOf(const CatalogueRow& row);
