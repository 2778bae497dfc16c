#!/usr/bin/python3
"""Writes every element and compound with `orbilite NAME --export-structure FILE`,
without a display, and reads the files back with the readers of other crystal
programs: gemmi and ASE for the CIF, ASE for extended XYZ and POSCAR, spglib for
the space group. Usage: read_back.py ORBILITE."""

import os
import subprocess
import sys
import tempfile

try:
    import ase.io
    import gemmi
    import numpy
    import spglib
except ImportError as missing:
    sys.exit(f"read_back.py: {missing}; install python3-gemmi python3-spglib python3-ase")

# Each row as Orbilite's model shows it: the cell (a, and c where it differs),
# the atoms of one cell, and the space group of that cell as a crystal.
ROWS = [
    ("Aluminum", 4.0862, None, {"Al": 4}, "Fm-3m", 225),
    ("Carbon", 3.567, None, {"C": 8}, "Fd-3m", 227),
    ("Copper", 3.615, None, {"Cu": 4}, "Fm-3m", 225),
    ("Gold", 4.0786, None, {"Au": 4}, "Fm-3m", 225),
    ("Iron", 2.8664, None, {"Fe": 2}, "Im-3m", 229),
    ("Magnesium", 3.2094, 5.2105, {"Mg": 2}, "P6_3/mmc", 194),
    ("Platinum", 3.9231, None, {"Pt": 4}, "Fm-3m", 225),
    ("Silicon", 5.4305, None, {"Si": 8}, "Fd-3m", 227),
    ("Sodium", 4.2906, None, {"Na": 2}, "Im-3m", 229),
    ("Tungsten", 3.1647, None, {"W": 2}, "Im-3m", 229),
    ("Barium chloride", 7.34, None, {"Ba": 4, "Cl": 8}, "Fm-3m", 225),
    ("Beryllium oxide", 2.698, 4.38, {"Be": 1, "O": 2}, "P3m1", 156),
    ("Cadmium chloride", 5.6278, None, {"Cd": 3, "Cl": 4}, "Pm-3m", 221),
    ("Cadmium iodide", 4.24, 6.84, {"Cd": 1, "I": 2}, "P-3m1", 164),
    ("Cadmium selenide", 6.077, None, {"Cd": 4, "Se": 4}, "F-43m", 216),
    ("Calcium fluoride", 5.463, None, {"Ca": 4, "F": 8}, "Fm-3m", 225),
    ("Cesium chloride", 4.123, None, {"Cs": 1, "Cl": 1}, "Pm-3m", 221),
    ("Cesium iodide", 4.5667, None, {"Cs": 1, "I": 1}, "Pm-3m", 221),
    ("Cobalt selenide", 3.6294, 5.3006, {"Co": 2, "Se": 2}, "P6_3/mmc", 194),
    ("Lithium oxide", 4.619, None, {"Li": 8, "O": 4}, "Fm-3m", 225),
    ("Magnesium chloride", 5.6278, None, {"Mg": 3, "Cl": 4}, "Pm-3m", 221),
    ("Nickel arsenide", 3.602, 5.009, {"Ni": 2, "As": 2}, "P6_3/mmc", 194),
    ("Potassium bromide", 6.6, None, {"K": 4, "Br": 4}, "Fm-3m", 225),
    ("Potassium sulfide", 7.391, None, {"K": 8, "S": 4}, "Fm-3m", 225),
    ("Sodium chloride", 5.6278, None, {"Na": 4, "Cl": 4}, "Fm-3m", 225),
    ("Vanadium bromide", 3.768, 6.18, {"V": 1, "Br": 2}, "P-3m1", 164),
    ("Zinc sulfide I", 5.4093, None, {"Zn": 4, "S": 4}, "F-43m", 216),
    ("Zinc sulfide II", 3.823, 6.2565, {"Zn": 1, "S": 2}, "P3m1", 156),
]
# The rows whose model is not the real crystal, with the real crystal's group:
# the wurtzite rows leave out the cation at (0, 0, 5/8); the cadmium chloride
# rows fill three of the cubic cell's four octahedral holes as a repeated cell.
DEPARTING = {
    "Beryllium oxide": "P6_3mc (186)",
    "Zinc sulfide II": "P6_3mc (186)",
    "Cadmium chloride": "R-3m (166)",
    "Magnesium chloride": "R-3m (166)",
}
# The other formats, read back for a few rows: cubic, hexagonal, and departing.
OTHER_FORMAT_ROWS = ["Sodium chloride", "Magnesium", "Zinc sulfide II", "Cadmium chloride"]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def without_display():
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(name, None)
    return env


def run(program, *arguments):
    return subprocess.run([program, *arguments], capture_output=True, text=True,
                          env=without_display(), timeout=30)


def export(program, name, path):
    result = run(program, name, "--export-structure", path)
    return check(result.returncode == 0 and result.stdout == "" and result.stderr == "",
                 f"{name} -> {path}: exit {result.returncode}, {result.stderr.strip()}")


def cell_parameters(a, c, hexagonal):
    return (a, a, c or a, 90.0, 90.0, 120.0 if hexagonal else 90.0)


def counts_of(symbols):
    counts = {}
    for symbol in symbols:
        counts[symbol] = counts.get(symbol, 0) + 1
    return counts


def closest_pair(atoms):
    distances = atoms.get_all_distances(mic=True)
    return min(distances[i][j] for i in range(len(atoms)) for j in range(i))


def check_cif(program, folder, row):
    name, a, c, composition, symbol, number = row
    path = os.path.join(folder, name.replace(" ", "-") + ".cif")
    if not export(program, name, path):
        return
    block = gemmi.cif.read(path).sole_block()
    small = gemmi.make_small_structure_from_block(block)
    expected_cell = cell_parameters(a, c, c is not None)
    got_cell = (small.cell.a, small.cell.b, small.cell.c,
                small.cell.alpha, small.cell.beta, small.cell.gamma)
    check(numpy.allclose(got_cell, expected_cell, atol=1e-6),
          f"{name}: gemmi reads the cell {got_cell}, not {expected_cell}")
    labels = [site.label for site in small.sites]
    check(len(set(labels)) == len(labels), f"{name}: labels repeat: {labels}")
    check(all(0 <= f < 1 for site in small.sites for f in (site.fract.x, site.fract.y,
                                                          site.fract.z)),
          f"{name}: a fraction outside [0, 1)")
    check(all(site.element.atomic_number > 0 for site in small.sites),
          f"{name}: a type symbol that is no element")
    got = counts_of(site.element.name for site in small.sites)
    check(got == composition, f"{name}: gemmi counts {got}, not {composition}")
    # The formula written is the atoms written, per formula unit.
    units = int(block.find_value("_cell_formula_units_Z"))
    formula = gemmi.cif.as_string(block.find_value("_chemical_formula_sum")).split()
    summed = {}
    for part in formula:
        element = part.rstrip("0123456789")
        summed[element] = units * int(part[len(element):] or 1)
    check(summed == composition, f"{name}: the formula {formula} x {units} is {summed}")

    atoms = ase.io.read(path)  # ASE's own CIF reader
    check(counts_of(atoms.get_chemical_symbols()) == composition,
          f"{name}: ASE counts {atoms.get_chemical_formula()}")
    check(numpy.allclose(atoms.cell.cellpar(), expected_cell, atol=1e-6),
          f"{name}: ASE reads the cell {atoms.cell.cellpar()}")
    check(closest_pair(atoms) > 0.5, f"{name}: two atoms {closest_pair(atoms):.3f} A apart")

    lattice = numpy.array(small.cell.orth.mat.tolist()).T
    positions = [[site.fract.x, site.fract.y, site.fract.z] for site in small.sites]
    numbers = [site.element.atomic_number for site in small.sites]
    group = spglib.get_spacegroup((lattice, positions, numbers), symprec=1e-3)
    check(group == f"{symbol} ({number})", f"{name}: spglib finds {group}, not {symbol} ({number})")
    print(f"{name:20s} {''.join(f'{e}{n}' for e, n in sorted(composition.items())):10s} {group}"
          + (f"   (real crystal: {DEPARTING[name]})" if name in DEPARTING else ""))
    return atoms


def check_other_formats(program, folder, name, from_cif):
    """The XYZ and POSCAR files hold the same cell and atoms as the CIF."""
    poscar_folder = os.path.join(folder, name.replace(" ", "-"))
    os.mkdir(poscar_folder)
    files = [(os.path.join(folder, name.replace(" ", "-") + ".xyz"), "extxyz"),
             (os.path.join(folder, name.replace(" ", "-") + ".vasp"), "vasp"),
             (os.path.join(poscar_folder, "POSCAR"), "vasp")]
    for path, form in files:
        if not export(program, name, path):
            continue
        atoms = ase.io.read(path, format=form)
        where = f"{name} {os.path.basename(path)}"
        check(all(atoms.pbc), f"{where}: not periodic in all three directions")
        check(numpy.allclose(atoms.cell.cellpar(), from_cif.cell.cellpar(), atol=1e-6),
              f"{where}: the cell {atoms.cell.cellpar()} is not the CIF's")
        check(sorted(atoms.get_chemical_symbols()) == sorted(from_cif.get_chemical_symbols()),
              f"{where}: atoms {atoms.get_chemical_formula()}, the CIF's "
              f"{from_cif.get_chemical_formula()}")
        # Every atom at a place where the CIF has one of the same element.
        theirs = list(zip(from_cif.get_chemical_symbols(), from_cif.get_scaled_positions()))
        for symbol, fract in zip(atoms.get_chemical_symbols(), atoms.get_scaled_positions()):
            near = [s for s, f in theirs if s == symbol and
                    numpy.allclose((fract - f + 0.5) % 1 - 0.5, 0, atol=1e-5)]
            check(len(near) == 1, f"{where}: {symbol} at {fract} is not in the CIF once")
        with open(path, encoding="ascii") as text:
            written = text.read()
        check("the model that Orbilite" in written, f"{where}: no model comment")
        check(("departs from the real crystal" in written) == (name in DEPARTING),
              f"{where}: the departure comment is wrong")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    listed = run(program, "--list")
    names = listed.stdout.splitlines()
    check(listed.returncode == 0 and len(names) == 44, f"--list: {listed.returncode}, {names}")
    check(all(row[0] in names for row in ROWS), "--list lacks a row of the table")
    with tempfile.TemporaryDirectory(prefix="orbilite-read-back-") as folder:
        read = {row[0]: check_cif(program, folder, row) for row in ROWS}
        for name in OTHER_FORMAT_ROWS:
            if read[name] is not None:
                check_other_formats(program, folder, name, read[name])
        # The bare lattices and the close packings name no element: nothing is written.
        for name in names:
            if name in read:
                continue
            path = os.path.join(folder, "lattice.cif")
            result = run(program, name, "--export-structure", path)
            check(result.returncode == 2 and "has no elements to write" in result.stderr and
                  not os.path.exists(path), f"{name}: exit {result.returncode}, {result.stderr}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
