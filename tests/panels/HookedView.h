#pragma once

#include "Catalogue.h"
#include "LatticeView.h"
#include "PropertiesSheet.h"

// A view with the catalogue's entries and the Properties sheet hooked in, as the
// main window installs them: a bare view leaves both to its hooks.
class CHookedView : public CLatticeView {
public:
    CHookedView() {
        SetEntryHook(RunCatalogueEntry);
        SetPropertiesHook(ShowPropertiesSheet);
    }
};
