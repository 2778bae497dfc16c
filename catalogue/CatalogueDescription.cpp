/*
 * Copies a catalogue row field by field into a LatticeDescription, leaving out the command, entry,
 * kind and the two control-panel texts.
 */
#include "CatalogueDescription.h"

LatticeDescription DescriptionOf(const CatalogueRow& row) {
    LatticeDescription d;
    d.name = row.name;
    d.formula = row.formula;
    d.latticeLabel = row.latticeLabel;
    d.siteLabel = row.siteLabel;
    d.mineral = row.mineral;
    d.structure = row.structure;
    d.imageFile = row.imageFile;
    d.caption = row.caption;
    d.system = row.system;
    d.centering = row.centering;
    d.siteType = row.siteType;
    d.siteFill = row.siteFill;
    // Both radii are 0 for the two close-packed rows; RunClosePackedEntry computes those and
    // bypasses this function.
    d.latticeRadius = row.latticeRadius;
    d.siteRadius = row.siteRadius;
    d.a = row.a;
    d.b = row.b;
    d.c = row.c;
    d.alpha = row.alpha;
    d.beta = row.beta;
    d.gamma = row.gamma;
    return d;
}
