<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AtomRole</name>
    <message>
        <source>cubic site</source>
        <translation>Würfellücke</translation>
    </message>
    <message>
        <source>C</source>
        <translation>W</translation>
    </message>
    <message>
        <source>octahedral site</source>
        <translation>Oktaederlücke</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>tetrahedral site</source>
        <translation>Tetraederlücke</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>cation</source>
        <translation>Kation</translation>
    </message>
    <message>
        <source>anion</source>
        <translation>Anion</translation>
    </message>
    <message>
        <source>lattice point</source>
        <translation>Gitterpunkt</translation>
    </message>
    <message>
        <source>L</source>
        <translation>G</translation>
    </message>
    <message>
        <source>site</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>S</source>
        <translation>L</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orbilite</source>
        <translation>Über Orbilite</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Please send questions, comments, and suggestions to:</source>
        <translation>Fragen, Anmerkungen und Vorschläge bitte an:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Send e-mail to %1</source>
        <translation>E-Mail an %1 senden</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:</source>
        <translation>Es konnte kein E-Mail-Programm gestartet werden. Bitte schreiben Sie an:</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>Adresse &amp;kopieren</translation>
    </message>
    <message>
        <source>Orbilite icon</source>
        <translation>Orbilite-Symbol</translation>
    </message>
</context>
<context>
    <name>CColorDisplayCtrl</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CControlView</name>
    <message>
        <source>Plane %1 layer down</source>
        <translation>Ebene %1: Schicht tiefer</translation>
    </message>
    <message>
        <source>Plane %1 layer up</source>
        <translation>Ebene %1: Schicht höher</translation>
    </message>
    <message>
        <source>Plane %1 colour</source>
        <translation>Farbe der Ebene %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Angles:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>Axes:</source>
        <translation>Achsen:</translation>
    </message>
    <message>
        <source>Lattice options</source>
        <translation>Gitteroptionen</translation>
    </message>
    <message>
        <source>Show multiple cells</source>
        <translation>Mehrere Zellen zeigen</translation>
    </message>
    <message>
        <source>Show large atoms</source>
        <translation>Große Atome zeigen</translation>
    </message>
    <message>
        <source>Show highlight</source>
        <translation>Hervorhebung zeigen</translation>
    </message>
    <message>
        <source>Show rods</source>
        <translation>Stäbe zeigen</translation>
    </message>
    <message>
        <source>Choose one of the items on the Close-packed menu to enable the options below.</source>
        <translation>Die Optionen unten gelten für die Einträge des Menüs „Dichteste Packungen“.</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Zeigen:</translation>
    </message>
    <message>
        <source>Lattice pla&amp;nes</source>
        <translation>Gitterebe&amp;nen</translation>
    </message>
    <message>
        <source>&amp;Interstitial sites</source>
        <translation>&amp;Zwischengitterplätze</translation>
    </message>
    <message>
        <source>Plane 1</source>
        <translation>Ebene 1</translation>
    </message>
    <message>
        <source>Plane 2</source>
        <translation>Ebene 2</translation>
    </message>
    <message>
        <source>Plane 3</source>
        <translation>Ebene 3</translation>
    </message>
    <message>
        <source>Plane 4</source>
        <translation>Ebene 4</translation>
    </message>
    <message>
        <source>Interstitial sites:</source>
        <translation>Zwischengitterplätze:</translation>
    </message>
    <message>
        <source>&amp;Tetrahedral</source>
        <translation>&amp;Tetraederlücken</translation>
    </message>
    <message>
        <source>&amp;Octahedral</source>
        <translation>&amp;Oktaederlücken</translation>
    </message>
    <message>
        <source>Show half I</source>
        <translation>Hälfte I zeigen</translation>
    </message>
    <message>
        <source>Show half II</source>
        <translation>Hälfte II zeigen</translation>
    </message>
    <message>
        <source>Show axes</source>
        <translation>Achsen zeigen</translation>
    </message>
    <message>
        <source>Show edges</source>
        <translation>Kanten zeigen</translation>
    </message>
    <message>
        <source>&amp;Miller planes...</source>
        <translation>&amp;Miller-Ebenen...</translation>
    </message>
</context>
<context>
    <name>CFixedToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Orbilite Help</source>
        <translation>Orbilite-Hilfe</translation>
    </message>
    <message>
        <source>The help document was not found at %1.</source>
        <translation>Das Hilfedokument wurde unter %1 nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>CLatticeView</name>
    <message>
        <source>block of eight cells</source>
        <translation>Block aus acht Zellen</translation>
    </message>
    <message>
        <source>one cell</source>
        <translation>eine Zelle</translation>
    </message>
    <message numerus="yes">
        <source>3D view: %1, %2, %n atoms</source>
        <translation>
            <numerusform>3D-Ansicht: %1, %2, %n Atom</numerusform>
            <numerusform>3D-Ansicht: %1, %2, %n Atome</numerusform>
        </translation>
    </message>
    <message>
        <source>; spinning</source>
        <translation>; dreht sich</translation>
    </message>
    <message>
        <source>The arrow keys, Insert and Delete turn the structure; Enter starts the spin and Esc stops it; the keypad&apos;s + and - zoom.</source>
        <translation>Die Pfeiltasten, Einfg und Entf drehen die Struktur; die Eingabetaste startet die Drehung und Esc hält sie an; + und - des Ziffernblocks zoomen.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>For Help, press F1.</source>
        <translation>Drücken Sie F1, um Hilfe zu erhalten.</translation>
    </message>
</context>
<context>
    <name>CMillerPlaneDlg</name>
    <message>
        <source>Miller Planes</source>
        <translation>Miller-Ebenen</translation>
    </message>
    <message>
        <source>&amp;Show Miller plane</source>
        <translation>Miller-Ebene &amp;zeigen</translation>
    </message>
    <message>
        <source>i = −(h + k), the third index of the four-index form</source>
        <translation>i = −(h + k), der dritte Index der vierstelligen Schreibweise</translation>
    </message>
    <message>
        <source>&amp;h</source>
        <translation>&amp;h</translation>
    </message>
    <message>
        <source>&amp;k</source>
        <translation>&amp;k</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>&amp;l</source>
        <translation>&amp;l</translation>
    </message>
    <message>
        <source>Indices:</source>
        <translation>Indizes:</translation>
    </message>
    <message>
        <source>Miller plane colour</source>
        <translation>Farbe der Miller-Ebene</translation>
    </message>
    <message>
        <source>Miller plane layer down</source>
        <translation>Miller-Ebene: Schicht tiefer</translation>
    </message>
    <message>
        <source>Miller plane layer up</source>
        <translation>Miller-Ebene: Schicht höher</translation>
    </message>
    <message>
        <source>Layer:</source>
        <translation>Schicht:</translation>
    </message>
    <message>
        <source>View along the &amp;normal</source>
        <translation>Blick entlang der &amp;Normalen</translation>
    </message>
    <message>
        <source>Turn the model so that the plane faces you.</source>
        <translation>Dreht das Modell so, dass die Ebene Ihnen zugewandt ist.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No planes: the cell has no volume.</source>
        <translation>Keine Ebenen: Die Zelle hat kein Volumen.</translation>
    </message>
    <message>
        <source>d = %1, layers %2 apart</source>
        <translation>d = %1, Schichten im Abstand %2</translation>
    </message>
    <message>
        <source>d = %1</source>
        <translation>d = %1</translation>
    </message>
    <message>
        <source>Layer %1: %2 lattice point</source>
        <translation>Schicht %1: %2 Gitterpunkt</translation>
    </message>
    <message>
        <source>Layer %1: %2 lattice points</source>
        <translation>Schicht %1: %2 Gitterpunkte</translation>
    </message>
    <message>
        <source>Miller index h</source>
        <translation>Miller-Index h</translation>
    </message>
    <message>
        <source>Miller index k</source>
        <translation>Miller-Index k</translation>
    </message>
    <message>
        <source>Miller index i, minus the sum of h and k</source>
        <translation>Miller-Index i, die negative Summe von h und k</translation>
    </message>
    <message>
        <source>Miller index l</source>
        <translation>Miller-Index l</translation>
    </message>
</context>
<context>
    <name>CPictureBox</name>
    <message>
        <source>No image available</source>
        <translation>Kein Bild vorhanden</translation>
    </message>
</context>
<context>
    <name>CPreferencesDlg</name>
    <message>
        <source>&amp;Orange and green (billiard balls)</source>
        <translation>&amp;Orange und Grün (Billardkugeln)</translation>
    </message>
    <message>
        <source>&amp;Turquoise and ruby (gemstones)</source>
        <translation>&amp;Türkis und Rubin (Edelsteine)</translation>
    </message>
    <message>
        <source>&amp;Brass and chrome (metals)</source>
        <translation>&amp;Messing und Chrom (Metalle)</translation>
    </message>
    <message>
        <source>&amp;Copper and gold (metals)</source>
        <translation>&amp;Kupfer und Gold (Metalle)</translation>
    </message>
    <message>
        <source>Cyan and red (&amp;plastic balls)</source>
        <translation>Cyan und Rot (&amp;Plastikkugeln)</translation>
    </message>
    <message>
        <source>Cyan and red (&amp;rubber balls)</source>
        <translation>Cyan und Rot (&amp;Gummibälle)</translation>
    </message>
    <message>
        <source>Color-blind &amp;safe (Okabe and Ito)</source>
        <translation>Für &amp;Farbfehlsichtige (Okabe und Ito)</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Weiß</translation>
    </message>
    <message>
        <source>Blac&amp;k</source>
        <translation>&amp;Schwarz</translation>
    </message>
    <message>
        <source>Color schemes:</source>
        <translation>Farbschemata:</translation>
    </message>
    <message>
        <source>Presentation background:</source>
        <translation>Hintergrund der Präsentation:</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Schlechteste</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Schnellste</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Langsamste</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Rendering &amp;quality:</source>
        <translation>Darstellungs&amp;qualität:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CPropsGeneralPage</name>
    <message>
        <source>Identification</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Lattice:</source>
        <translation>Gitter:</translation>
    </message>
    <message>
        <source>Sites:</source>
        <translation>Lücken:</translation>
    </message>
    <message>
        <source>Structure:</source>
        <translation>Struktur:</translation>
    </message>
    <message>
        <source>Mineral:</source>
        <translation>Mineral:</translation>
    </message>
    <message>
        <source>Atoms</source>
        <translation>Atome</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Lücke:</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Achsen</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Winkel</translation>
    </message>
</context>
<context>
    <name>CPropsPicturePage</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>CSavePictureDlg</name>
    <message>
        <source>Custom</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>The view&apos;s size (%1)</source>
        <translation>Größe der Ansicht (%1)</translation>
    </message>
    <message>
        <source>%1 times the view (%2)</source>
        <translation>%1-fache Ansicht (%2)</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>×</translation>
    </message>
    <message>
        <source>&amp;Width and height:</source>
        <translation>&amp;Breite und Höhe:</translation>
    </message>
    <message>
        <source>&amp;Transparent background (PNG only)</source>
        <translation>&amp;Transparenter Hintergrund (nur PNG)</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Auflösung:</translation>
    </message>
    <message>
        <source>Picture width</source>
        <translation>Bildbreite</translation>
    </message>
    <message>
        <source>Picture height</source>
        <translation>Bildhöhe</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Primitive cubic</source>
        <translation>Kubisch primitiv</translation>
    </message>
    <message>
        <source>Body-centered cubic</source>
        <translation>Kubisch raumzentriert</translation>
    </message>
    <message>
        <source>Face-centered cubic</source>
        <translation>Kubisch flächenzentriert</translation>
    </message>
    <message>
        <source>Primitive tetragonal</source>
        <translation>Tetragonal primitiv</translation>
    </message>
    <message>
        <source>Body-centered tetragonal</source>
        <translation>Tetragonal raumzentriert</translation>
    </message>
    <message>
        <source>Primitive orthorhombic</source>
        <translation>Orthorhombisch primitiv</translation>
    </message>
    <message>
        <source>Body-centered orthorhombic</source>
        <translation>Orthorhombisch raumzentriert</translation>
    </message>
    <message>
        <source>End-centered orthorhombic</source>
        <translation>Orthorhombisch basiszentriert</translation>
    </message>
    <message>
        <source>Face-centered orthorhombic</source>
        <translation>Orthorhombisch flächenzentriert</translation>
    </message>
    <message>
        <source>Primitive hexagonal</source>
        <translation>Hexagonal primitiv</translation>
    </message>
    <message>
        <source>Primitive trigonal</source>
        <translation>Trigonal primitiv</translation>
    </message>
    <message>
        <source>Primitive monoclinic</source>
        <translation>Monoklin primitiv</translation>
    </message>
    <message>
        <source>End-centered monoclinic</source>
        <translation>Monoklin basiszentriert</translation>
    </message>
    <message>
        <source>Primitive triclinic</source>
        <translation>Triklin primitiv</translation>
    </message>
    <message>
        <source>Close-packed cubic</source>
        <translation>Kubisch dichteste Packung</translation>
    </message>
    <message>
        <source>Close-packed hexagonal</source>
        <translation>Hexagonal dichteste Packung</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Kohlenstoff</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesium</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Platin</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Silicium</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Natrium</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Wolfram</translation>
    </message>
    <message>
        <source>Barium chloride</source>
        <translation>Bariumchlorid</translation>
    </message>
    <message>
        <source>Beryllium oxide</source>
        <translation>Berylliumoxid</translation>
    </message>
    <message>
        <source>Cadmium chloride</source>
        <translation>Cadmiumchlorid</translation>
    </message>
    <message>
        <source>Cadmium iodide</source>
        <translation>Cadmiumiodid</translation>
    </message>
    <message>
        <source>Cadmium selenide</source>
        <translation>Cadmiumselenid</translation>
    </message>
    <message>
        <source>Calcium fluoride</source>
        <translation>Calciumfluorid</translation>
    </message>
    <message>
        <source>Cesium chloride</source>
        <translation>Caesiumchlorid</translation>
    </message>
    <message>
        <source>Cesium iodide</source>
        <translation>Caesiumiodid</translation>
    </message>
    <message>
        <source>Cobalt selenide</source>
        <translation>Cobaltselenid</translation>
    </message>
    <message>
        <source>Lithium oxide</source>
        <translation>Lithiumoxid</translation>
    </message>
    <message>
        <source>Magnesium chloride</source>
        <translation>Magnesiumchlorid</translation>
    </message>
    <message>
        <source>Nickel arsenide</source>
        <translation>Nickelarsenid</translation>
    </message>
    <message>
        <source>Potassium bromide</source>
        <translation>Kaliumbromid</translation>
    </message>
    <message>
        <source>Potassium sulfide</source>
        <translation>Kaliumsulfid</translation>
    </message>
    <message>
        <source>Sodium chloride</source>
        <translation>Natriumchlorid</translation>
    </message>
    <message>
        <source>Vanadium bromide</source>
        <translation>Vanadiumbromid</translation>
    </message>
    <message>
        <source>Zinc sulfide I</source>
        <translation>Zinksulfid I</translation>
    </message>
    <message>
        <source>Zinc sulfide II</source>
        <translation>Zinksulfid II</translation>
    </message>
    <message>
        <source>Lattice</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>Cation</source>
        <translation>Kation</translation>
    </message>
    <message>
        <source>Anion</source>
        <translation>Anion</translation>
    </message>
    <message>
        <source>Contained in pyrite</source>
        <translation>Enthalten in Pyrit</translation>
    </message>
    <message>
        <source>Contained in talc</source>
        <translation>Enthalten in Talk</translation>
    </message>
    <message>
        <source>Contained in huebnerite</source>
        <translation>Enthalten in Hübnerit</translation>
    </message>
    <message>
        <source>Fluorite</source>
        <translation>Fluorit</translation>
    </message>
    <message>
        <source>Niccolite</source>
        <translation>Nickelin</translation>
    </message>
    <message>
        <source>Halite</source>
        <translation>Halit</translation>
    </message>
    <message>
        <source>Sphalerite</source>
        <translation>Sphalerit</translation>
    </message>
    <message>
        <source>Wurtzite</source>
        <translation>Wurtzit</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Zinc blende</source>
        <translation>Zinkblende</translation>
    </message>
    <message>
        <source>Antifluorite</source>
        <translation>Antifluorit</translation>
    </message>
    <message>
        <source>Pyrite</source>
        <translation>Pyrit</translation>
    </message>
    <message>
        <source>Talc</source>
        <translation>Talk</translation>
    </message>
    <message>
        <source>Huebnerite</source>
        <translation>Hübnerit</translation>
    </message>
    <message>
        <source>Nickel Arsenide</source>
        <translation>Nickelarsenid</translation>
    </message>
    <message>
        <source>Red Sphalerite</source>
        <translation>Roter Sphalerit</translation>
    </message>
    <message>
        <source>Zinc Sulfide</source>
        <translation>Zinksulfid</translation>
    </message>
</context>
<context>
    <name>Classification</name>
    <message>
        <source>Primitive cubic</source>
        <translation>Kubisch primitiv</translation>
    </message>
    <message>
        <source>Body-centered cubic</source>
        <translation>Kubisch raumzentriert</translation>
    </message>
    <message>
        <source>Face-centered cubic</source>
        <translation>Kubisch flächenzentriert</translation>
    </message>
    <message>
        <source>Primitive tetragonal</source>
        <translation>Tetragonal primitiv</translation>
    </message>
    <message>
        <source>Body-centered tetragonal</source>
        <translation>Tetragonal raumzentriert</translation>
    </message>
    <message>
        <source>Primitive orthorhombic</source>
        <translation>Orthorhombisch primitiv</translation>
    </message>
    <message>
        <source>Body-centered orthorhombic</source>
        <translation>Orthorhombisch raumzentriert</translation>
    </message>
    <message>
        <source>End-centered orthorhombic</source>
        <translation>Orthorhombisch basiszentriert</translation>
    </message>
    <message>
        <source>Face-centered orthorhombic</source>
        <translation>Orthorhombisch flächenzentriert</translation>
    </message>
    <message>
        <source>Primitive hexagonal</source>
        <translation>Hexagonal primitiv</translation>
    </message>
    <message>
        <source>Hexagonal close-packed</source>
        <translation>Hexagonal dichteste Packung</translation>
    </message>
    <message>
        <source>Primitive trigonal</source>
        <translation>Trigonal primitiv</translation>
    </message>
    <message>
        <source>Primitive monoclinic</source>
        <translation>Monoklin primitiv</translation>
    </message>
    <message>
        <source>End-centered monoclinic</source>
        <translation>Monoklin basiszentriert</translation>
    </message>
    <message>
        <source>Primitive triclinic</source>
        <translation>Triklin primitiv</translation>
    </message>
    <message>
        <source>One cubic</source>
        <translation>Eine Würfellücke</translation>
    </message>
    <message>
        <source>One octahedral</source>
        <translation>Eine Oktaederlücke</translation>
    </message>
    <message>
        <source>One tetrahedral</source>
        <translation>Eine Tetraederlücke</translation>
    </message>
    <message>
        <source>Half cubic</source>
        <translation>Hälfte der Würfellücken</translation>
    </message>
    <message>
        <source>Half octahedral</source>
        <translation>Hälfte der Oktaederlücken</translation>
    </message>
    <message>
        <source>Half tetrahedral</source>
        <translation>Hälfte der Tetraederlücken</translation>
    </message>
    <message>
        <source>All cubic</source>
        <translation>Alle Würfellücken</translation>
    </message>
    <message>
        <source>All octahedral</source>
        <translation>Alle Oktaederlücken</translation>
    </message>
    <message>
        <source>All tetrahedral</source>
        <translation>Alle Tetraederlücken</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>hellgrau</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>dunkelrot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>dunkelgrün</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blaugrün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>dunkelblau</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>hellblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>P&amp;roperties	Alt+Enter</source>
        <translation>&amp;Eigenschaften	Alt+Eingabe</translation>
    </message>
    <message>
        <source>Display the lattice’s identification, structure, and classification.</source>
        <translation>Zeigt Bezeichnung, Struktur und Klassifikation des Gitters.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Export Structure...	Ctrl+Shift+E</source>
        <translation>Struktur e&amp;xportieren...	Strg+Umschalt+E</translation>
    </message>
    <message>
        <source>Write the structure on show to a file for other crystal programs: CIF, XYZ or POSCAR.</source>
        <translation>Schreibt die gezeigte Struktur in eine Datei für andere Kristallprogramme: CIF, XYZ oder POSCAR.</translation>
    </message>
    <message>
        <source>Export structure</source>
        <translation>Struktur exportieren</translation>
    </message>
    <message>
        <source>Save &amp;Picture...	Ctrl+Shift+S</source>
        <translation>Bild &amp;speichern...	Strg+Umschalt+S</translation>
    </message>
    <message>
        <source>Save the 3D view as a PNG or JPEG picture, at a size of your choice.</source>
        <translation>Speichert die 3D-Ansicht als PNG- oder JPEG-Bild in einer Größe Ihrer Wahl.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>&amp;Copy Picture	Ctrl+C</source>
        <translation>Bild &amp;kopieren	Strg+C</translation>
    </message>
    <message>
        <source>Copy the 3D view to the clipboard as a picture.</source>
        <translation>Kopiert die 3D-Ansicht als Bild in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Close the program’s window and quit the program.</source>
        <translation>Schließt das Programmfenster und beendet das Programm.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Zoom &amp;in	Num +</source>
        <translation>&amp;Vergrößern	Num +</translation>
    </message>
    <message>
        <source>Show a closer view of the lattice.</source>
        <translation>Zeigt das Gitter aus größerer Nähe.</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;out	Num -</source>
        <translation>Ver&amp;kleinern	Num -</translation>
    </message>
    <message>
        <source>Show the lattice from farther away.</source>
        <translation>Zeigt das Gitter aus größerer Entfernung.</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>&amp;Preferences...	Ctrl+P</source>
        <translation>&amp;Einstellungen...	Strg+P</translation>
    </message>
    <message>
        <source>Set the lattice color scheme and rendering quality.</source>
        <translation>Legt das Farbschema des Gitters und die Darstellungsqualität fest.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Toolbar	Ctrl+T</source>
        <translation>&amp;Werkzeugleiste	Strg+T</translation>
    </message>
    <message>
        <source>Show the toolbar.</source>
        <translation>Zeigt die Werkzeugleiste.</translation>
    </message>
    <message>
        <source>Show toolbar</source>
        <translation>Werkzeugleiste zeigen</translation>
    </message>
    <message>
        <source>&amp;Status bar	Ctrl+S</source>
        <translation>&amp;Statusleiste	Strg+S</translation>
    </message>
    <message>
        <source>Show the status bar.</source>
        <translation>Zeigt die Statusleiste.</translation>
    </message>
    <message>
        <source>Show status bar</source>
        <translation>Statusleiste zeigen</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Legende</translation>
    </message>
    <message>
        <source>Show a key to the colours of the 3D view: the atoms, the sites and the planes.</source>
        <translation>Zeigt eine Legende zu den Farben der 3D-Ansicht: Atome, Lücken und Ebenen.</translation>
    </message>
    <message>
        <source>Show legend</source>
        <translation>Legende zeigen</translation>
    </message>
    <message>
        <source>&amp;Axes</source>
        <translation>&amp;Achsen</translation>
    </message>
    <message>
        <source>Show the directions of the cell axes a, b and c in a corner of the 3D view.</source>
        <translation>Zeigt die Richtungen der Zellachsen a, b und c in einer Ecke der 3D-Ansicht.</translation>
    </message>
    <message>
        <source>Show cell axes</source>
        <translation>Zellachsen zeigen</translation>
    </message>
    <message>
        <source>Atom la&amp;bels</source>
        <translation>Atom&amp;beschriftungen</translation>
    </message>
    <message>
        <source>Show the element symbol on each atom in view.</source>
        <translation>Zeigt das Elementsymbol auf jedem sichtbaren Atom.</translation>
    </message>
    <message>
        <source>Show atom labels</source>
        <translation>Atombeschriftungen zeigen</translation>
    </message>
    <message>
        <source>Presentation &amp;mode	F11</source>
        <translation>&amp;Präsentationsmodus	F11</translation>
    </message>
    <message>
        <source>Show the window full screen for a projector: a white or black background, thicker rods and larger text.</source>
        <translation>Zeigt das Fenster bildschirmfüllend für einen Projektor: weißer oder schwarzer Hintergrund, dickere Stäbe und größere Schrift.</translation>
    </message>
    <message>
        <source>Presentation mode</source>
        <translation>Präsentationsmodus</translation>
    </message>
    <message>
        <source>&amp;Copy Measurements	Ctrl+Shift+C</source>
        <translation>&amp;Messwerte kopieren	Strg+Umschalt+C</translation>
    </message>
    <message>
        <source>Copy the picked atoms and their distances and angle to the clipboard as text.</source>
        <translation>Kopiert die gewählten Atome mit ihren Abständen und dem Winkel als Text in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Copy measurements</source>
        <translation>Messwerte kopieren</translation>
    </message>
    <message>
        <source>&amp;Start animation	Enter</source>
        <translation>Animation &amp;starten	Eingabe</translation>
    </message>
    <message>
        <source>Start animation.</source>
        <translation>Startet die Animation.</translation>
    </message>
    <message>
        <source>Start animation</source>
        <translation>Animation starten</translation>
    </message>
    <message>
        <source>Sto&amp;p animation	Esc</source>
        <translation>Animation &amp;anhalten	Esc</translation>
    </message>
    <message>
        <source>Stop animation.</source>
        <translation>Hält die Animation an.</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>Animation anhalten</translation>
    </message>
    <message>
        <source>&amp;Home	Home</source>
        <translation>&amp;Grundstellung	Pos1</translation>
    </message>
    <message>
        <source>Show the lattice in its home orientation.</source>
        <translation>Zeigt das Gitter in seiner Grundstellung.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Grundstellung</translation>
    </message>
    <message>
        <source>&amp;Vertex	Ctrl+V</source>
        <translation>&amp;Ecke	Strg+V</translation>
    </message>
    <message>
        <source>Show the lattice looking toward a vertex.</source>
        <translation>Zeigt das Gitter mit Blick auf eine Ecke.</translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation>Ecke</translation>
    </message>
    <message>
        <source>Vertex &amp;forward	Ctrl+F</source>
        <translation>Ecke &amp;vorn	Strg+F</translation>
    </message>
    <message>
        <source>Show the lattice looking forward toward a vertex.</source>
        <translation>Zeigt das Gitter mit Blick nach vorn auf eine Ecke.</translation>
    </message>
    <message>
        <source>Vertex forward</source>
        <translation>Ecke vorn</translation>
    </message>
    <message>
        <source>&amp;Edge	Ctrl+E</source>
        <translation>&amp;Kante	Strg+E</translation>
    </message>
    <message>
        <source>Show the lattice looking along an edge.</source>
        <translation>Zeigt das Gitter mit Blick entlang einer Kante.</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Kante</translation>
    </message>
    <message>
        <source>&amp;Primitive</source>
        <translation>&amp;Primitiv</translation>
    </message>
    <message>
        <source>Display a primitive cubic lattice.</source>
        <translation>Zeigt ein kubisch primitives Gitter.</translation>
    </message>
    <message>
        <source>&amp;Body-centered</source>
        <translation>&amp;Raumzentriert</translation>
    </message>
    <message>
        <source>Display a body-centered cubic lattice.</source>
        <translation>Zeigt ein kubisch raumzentriertes Gitter.</translation>
    </message>
    <message>
        <source>&amp;Face-centered</source>
        <translation>&amp;Flächenzentriert</translation>
    </message>
    <message>
        <source>Display a face-centered cubic lattice.</source>
        <translation>Zeigt ein kubisch flächenzentriertes Gitter.</translation>
    </message>
    <message>
        <source>Display a primitive tetragonal lattice.</source>
        <translation>Zeigt ein tetragonal primitives Gitter.</translation>
    </message>
    <message>
        <source>Display a body-centered tetragonal lattice.</source>
        <translation>Zeigt ein tetragonal raumzentriertes Gitter.</translation>
    </message>
    <message>
        <source>Display a primitive orthorhombic lattice.</source>
        <translation>Zeigt ein orthorhombisch primitives Gitter.</translation>
    </message>
    <message>
        <source>Display a body-centered orthorhombic lattice.</source>
        <translation>Zeigt ein orthorhombisch raumzentriertes Gitter.</translation>
    </message>
    <message>
        <source>&amp;End-centered</source>
        <translation>&amp;Basiszentriert</translation>
    </message>
    <message>
        <source>Display an end-centered orthorhombic lattice.</source>
        <translation>Zeigt ein orthorhombisch basiszentriertes Gitter.</translation>
    </message>
    <message>
        <source>Display a face-centered orthorhombic lattice.</source>
        <translation>Zeigt ein orthorhombisch flächenzentriertes Gitter.</translation>
    </message>
    <message>
        <source>&amp;Hexagonal</source>
        <translation>&amp;Hexagonal</translation>
    </message>
    <message>
        <source>Display a hexagonal lattice.</source>
        <translation>Zeigt ein hexagonales Gitter.</translation>
    </message>
    <message>
        <source>T&amp;rigonal</source>
        <translation>T&amp;rigonal</translation>
    </message>
    <message>
        <source>Display a trigonal lattice.</source>
        <translation>Zeigt ein trigonales Gitter.</translation>
    </message>
    <message>
        <source>Display a primitive monoclinic lattice.</source>
        <translation>Zeigt ein monoklin primitives Gitter.</translation>
    </message>
    <message>
        <source>Display an end-centered monoclinic lattice.</source>
        <translation>Zeigt ein monoklin basiszentriertes Gitter.</translation>
    </message>
    <message>
        <source>Tricli&amp;nic</source>
        <translation>Trikli&amp;n</translation>
    </message>
    <message>
        <source>Display a triclinic lattice.</source>
        <translation>Zeigt ein triklines Gitter.</translation>
    </message>
    <message>
        <source>&amp;Cubic</source>
        <translation>&amp;Kubisch</translation>
    </message>
    <message>
        <source>Display a close packed cubic lattice.</source>
        <translation>Zeigt eine kubisch dichteste Kugelpackung.</translation>
    </message>
    <message>
        <source>Display a close packed hexagonal lattice.</source>
        <translation>Zeigt eine hexagonal dichteste Kugelpackung.</translation>
    </message>
    <message>
        <source>&amp;Aluminum</source>
        <translation>&amp;Aluminium</translation>
    </message>
    <message>
        <source>Display an aluminum lattice.</source>
        <translation>Zeigt das Gitter von Aluminium.</translation>
    </message>
    <message>
        <source>&amp;Carbon</source>
        <translation>&amp;Kohlenstoff</translation>
    </message>
    <message>
        <source>Display a carbon lattice.</source>
        <translation>Zeigt das Gitter von Kohlenstoff.</translation>
    </message>
    <message>
        <source>C&amp;opper</source>
        <translation>K&amp;upfer</translation>
    </message>
    <message>
        <source>Display a copper lattice.</source>
        <translation>Zeigt das Gitter von Kupfer.</translation>
    </message>
    <message>
        <source>&amp;Gold</source>
        <translation>&amp;Gold</translation>
    </message>
    <message>
        <source>Display a gold lattice.</source>
        <translation>Zeigt das Gitter von Gold.</translation>
    </message>
    <message>
        <source>&amp;Iron</source>
        <translation>&amp;Eisen</translation>
    </message>
    <message>
        <source>Display an iron lattice.</source>
        <translation>Zeigt das Gitter von Eisen.</translation>
    </message>
    <message>
        <source>&amp;Magnesium</source>
        <translation>&amp;Magnesium</translation>
    </message>
    <message>
        <source>Display a magnesium lattice.</source>
        <translation>Zeigt das Gitter von Magnesium.</translation>
    </message>
    <message>
        <source>&amp;Platinum</source>
        <translation>&amp;Platin</translation>
    </message>
    <message>
        <source>Display a platinum lattice.</source>
        <translation>Zeigt das Gitter von Platin.</translation>
    </message>
    <message>
        <source>&amp;Silicon</source>
        <translation>&amp;Silicium</translation>
    </message>
    <message>
        <source>Display a silicon lattice.</source>
        <translation>Zeigt das Gitter von Silicium.</translation>
    </message>
    <message>
        <source>So&amp;dium</source>
        <translation>&amp;Natrium</translation>
    </message>
    <message>
        <source>Display a sodium lattice.</source>
        <translation>Zeigt das Gitter von Natrium.</translation>
    </message>
    <message>
        <source>&amp;Tungsten</source>
        <translation>&amp;Wolfram</translation>
    </message>
    <message>
        <source>Display a tungsten lattice.</source>
        <translation>Zeigt das Gitter von Wolfram.</translation>
    </message>
    <message>
        <source>&amp;Barium chloride</source>
        <translation>&amp;Bariumchlorid</translation>
    </message>
    <message>
        <source>Display a barium chloride lattice.</source>
        <translation>Zeigt das Gitter von Bariumchlorid.</translation>
    </message>
    <message>
        <source>Beryllium o&amp;xide</source>
        <translation>Berylliumo&amp;xid</translation>
    </message>
    <message>
        <source>Display a beryllium oxide lattice.</source>
        <translation>Zeigt das Gitter von Berylliumoxid.</translation>
    </message>
    <message>
        <source>&amp;Cadmium chloride</source>
        <translation>&amp;Cadmiumchlorid</translation>
    </message>
    <message>
        <source>Display a cadmium chloride lattice.</source>
        <translation>Zeigt das Gitter von Cadmiumchlorid.</translation>
    </message>
    <message>
        <source>Cadmium &amp;iodide</source>
        <translation>Cadmiumio&amp;did</translation>
    </message>
    <message>
        <source>Display a cadmium iodide lattice.</source>
        <translation>Zeigt das Gitter von Cadmiumiodid.</translation>
    </message>
    <message>
        <source>Cadmium &amp;selenide</source>
        <translation>Cadmium&amp;selenid</translation>
    </message>
    <message>
        <source>Display a cadmium selenide lattice.</source>
        <translation>Zeigt das Gitter von Cadmiumselenid.</translation>
    </message>
    <message>
        <source>Calcium &amp;fluoride</source>
        <translation>Calcium&amp;fluorid</translation>
    </message>
    <message>
        <source>Display a calcium fluoride lattice.</source>
        <translation>Zeigt das Gitter von Calciumfluorid.</translation>
    </message>
    <message>
        <source>Cesium c&amp;hloride</source>
        <translation>Caesiumc&amp;hlorid</translation>
    </message>
    <message>
        <source>Display a cesium chloride lattice.</source>
        <translation>Zeigt das Gitter von Caesiumchlorid.</translation>
    </message>
    <message>
        <source>Cesium i&amp;odide</source>
        <translation>Caesiumi&amp;odid</translation>
    </message>
    <message>
        <source>Display a cesium iodide lattice.</source>
        <translation>Zeigt das Gitter von Caesiumiodid.</translation>
    </message>
    <message>
        <source>Cobalt s&amp;elenide</source>
        <translation>Cobalts&amp;elenid</translation>
    </message>
    <message>
        <source>Display a cobalt selenide lattice.</source>
        <translation>Zeigt das Gitter von Cobaltselenid.</translation>
    </message>
    <message>
        <source>&amp;Lithium oxide</source>
        <translation>&amp;Lithiumoxid</translation>
    </message>
    <message>
        <source>Display a lithium oxide lattice.</source>
        <translation>Zeigt das Gitter von Lithiumoxid.</translation>
    </message>
    <message>
        <source>&amp;Magnesium chloride</source>
        <translation>&amp;Magnesiumchlorid</translation>
    </message>
    <message>
        <source>Display a magnesium chloride lattice.</source>
        <translation>Zeigt das Gitter von Magnesiumchlorid.</translation>
    </message>
    <message>
        <source>Nic&amp;kel arsenide</source>
        <translation>Nic&amp;kelarsenid</translation>
    </message>
    <message>
        <source>Display a nickel arsenide lattice.</source>
        <translation>Zeigt das Gitter von Nickelarsenid.</translation>
    </message>
    <message>
        <source>Potassium b&amp;romide</source>
        <translation>Kaliumb&amp;romid</translation>
    </message>
    <message>
        <source>Display a potassium bromide lattice.</source>
        <translation>Zeigt das Gitter von Kaliumbromid.</translation>
    </message>
    <message>
        <source>Potassium s&amp;ulfide</source>
        <translation>Kaliums&amp;ulfid</translation>
    </message>
    <message>
        <source>Display a potassium sulfide lattice.</source>
        <translation>Zeigt das Gitter von Kaliumsulfid.</translation>
    </message>
    <message>
        <source>So&amp;dium chloride</source>
        <translation>&amp;Natriumchlorid</translation>
    </message>
    <message>
        <source>Display a sodium chloride lattice.</source>
        <translation>Zeigt das Gitter von Natriumchlorid.</translation>
    </message>
    <message>
        <source>&amp;Vanadium bromide</source>
        <translation>&amp;Vanadiumbromid</translation>
    </message>
    <message>
        <source>Display a vanadium bromide lattice.</source>
        <translation>Zeigt das Gitter von Vanadiumbromid.</translation>
    </message>
    <message>
        <source>&amp;Zinc sulfide I</source>
        <translation>&amp;Zinksulfid I</translation>
    </message>
    <message>
        <source>Display a zinc sulfide I lattice.</source>
        <translation>Zeigt das Gitter von Zinksulfid I.</translation>
    </message>
    <message>
        <source>Zi&amp;nc sulfide II</source>
        <translation>Zinksulfid &amp;II</translation>
    </message>
    <message>
        <source>Display a zinc sulfide II lattice.</source>
        <translation>Zeigt das Gitter von Zinksulfid II.</translation>
    </message>
    <message>
        <source>Help &amp;topics	F1</source>
        <translation>&amp;Hilfethemen	F1</translation>
    </message>
    <message>
        <source>Display the program’s Help topics.</source>
        <translation>Zeigt die Hilfethemen des Programms.</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About Orbilite</source>
        <translation>&amp;Über Orbilite</translation>
    </message>
    <message>
        <source>Display the program’s version number and copyright notice.</source>
        <translation>Zeigt die Versionsnummer und den Urheberrechtshinweis des Programms.</translation>
    </message>
    <message>
        <source>About Orbilite</source>
        <translation>Über Orbilite</translation>
    </message>
    <message>
        <source>Mill&amp;er planes...</source>
        <translation>M&amp;iller-Ebenen...</translation>
    </message>
    <message>
        <source>Show any lattice plane (hkl), layer by layer, with its spacing, on every structure.</source>
        <translation>Zeigt jede Gitterebene (hkl) Schicht für Schicht mit ihrem Abstand, in jeder Struktur.</translation>
    </message>
    <message>
        <source>Miller planes</source>
        <translation>Miller-Ebenen</translation>
    </message>
    <message>
        <source>View along plane &amp;normal	Ctrl+N</source>
        <translation>Blick entlang der Ebenen&amp;normalen	Strg+N</translation>
    </message>
    <message>
        <source>Turn the model so that the Miller plane on show faces you.</source>
        <translation>Dreht das Modell so, dass die gezeigte Miller-Ebene Ihnen zugewandt ist.</translation>
    </message>
    <message>
        <source>View along plane normal</source>
        <translation>Blick entlang der Ebenennormalen</translation>
    </message>
</context>
<context>
    <name>DriverRequirements</name>
    <message>
        <source>no GLSL version it can name</source>
        <translation>keine GLSL-Version, die er nennen kann</translation>
    </message>
    <message>
        <source>wglCreateContext() failed.
The graphics driver offers OpenGL %1 with %2, and Orbilite needs GLSL 1.20: update the driver, or start Orbilite with LIBGL_ALWAYS_SOFTWARE=1.</source>
        <translation>wglCreateContext() ist fehlgeschlagen.
Der Grafiktreiber bietet OpenGL %1 mit %2, Orbilite braucht aber GLSL 1.20: Aktualisieren Sie den Treiber, oder starten Sie Orbilite mit LIBGL_ALWAYS_SOFTWARE=1.</translation>
    </message>
</context>
<context>
    <name>LegendOverlay</name>
    <message>
        <source>plane %1 (layer %2)</source>
        <translation>Ebene %1 (Schicht %2)</translation>
    </message>
    <message>
        <source>on two or more planes</source>
        <translation>auf zwei oder mehr Ebenen</translation>
    </message>
    <message>
        <source>highlight (origin corner)</source>
        <translation>Hervorhebung (Ursprungsecke)</translation>
    </message>
    <message>
        <source>octahedron edges</source>
        <translation>Oktaederkanten</translation>
    </message>
    <message>
        <source>tetrahedron edges</source>
        <translation>Tetraederkanten</translation>
    </message>
    <message>
        <source>site axes</source>
        <translation>Achsen der Lücken</translation>
    </message>
    <message>
        <source>%1 plane, layer %2</source>
        <translation>Ebene %1, Schicht %2</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Rotation</source>
        <translation>D&amp;rehung</translation>
    </message>
    <message>
        <source>&amp;Lattices</source>
        <translation>&amp;Gitter</translation>
    </message>
    <message>
        <source>&amp;Cubic</source>
        <translation>&amp;Kubisch</translation>
    </message>
    <message>
        <source>&amp;Tetragonal</source>
        <translation>&amp;Tetragonal</translation>
    </message>
    <message>
        <source>&amp;Orthorhombic</source>
        <translation>&amp;Orthorhombisch</translation>
    </message>
    <message>
        <source>&amp;Monoclinic</source>
        <translation>&amp;Monoklin</translation>
    </message>
    <message>
        <source>Close-&amp;packed</source>
        <translation>Dichteste &amp;Packungen</translation>
    </message>
    <message>
        <source>&amp;Elements</source>
        <translation>&amp;Elemente</translation>
    </message>
    <message>
        <source>&amp;Compounds</source>
        <translation>&amp;Verbindungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>OpenGLSupport</name>
    <message>
        <source>wglCreateContext() failed.
OpenGL could not be started on this display: try a local session, or start Orbilite with LIBGL_ALWAYS_SOFTWARE=1.</source>
        <translation>wglCreateContext() ist fehlgeschlagen.
OpenGL ließ sich auf diesem Bildschirm nicht starten: Versuchen Sie eine lokale Sitzung, oder starten Sie Orbilite mit LIBGL_ALWAYS_SOFTWARE=1.</translation>
    </message>
    <message>
        <source>ChoosePixelFormat() failed.</source>
        <translation>ChoosePixelFormat() ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>InitPixelFormat() failed.</source>
        <translation>InitPixelFormat() ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>wglMakeCurrent() failed.</source>
        <translation>wglMakeCurrent() ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>PickMeasurements</name>
    <message>
        <source>%1 at %2, %3, %4</source>
        <translation>%1 bei %2; %3; %4</translation>
    </message>
    <message>
        <source>%1, radius %2</source>
        <translation>%1, Radius %2</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <translation>Von %1 bis %2: %3</translation>
    </message>
    <message>
        <source>Angle at %1 between %2 and %3: %4</source>
        <translation>Winkel bei %1 zwischen %2 und %3: %4</translation>
    </message>
    <message>
        <source>%1, %2; fractions of the first cell, positions in %3</source>
        <translation>%1, %2; Koordinaten in Bruchteilen der ersten Zelle, Positionen in %3</translation>
    </message>
    <message>
        <source>block of 2 x 2 x 2 cells</source>
        <translation>Block aus 2 × 2 × 2 Zellen</translation>
    </message>
    <message>
        <source>one cell</source>
        <translation>eine Zelle</translation>
    </message>
    <message>
        <source>ångström</source>
        <translation>Ångström</translation>
    </message>
    <message>
        <source>units of a</source>
        <translation>Einheiten von a</translation>
    </message>
    <message>
        <source>Atom %1: %2 (%3, %4, %5 %6), radius %7 %6</source>
        <translation>Atom %1: %2 (%3; %4; %5 %6), Radius %7 %6</translation>
    </message>
    <message>
        <source>Distance %1-%2: %3</source>
        <translation>Abstand %1–%2: %3</translation>
    </message>
    <message>
        <source>Angle 1-2-3 (at atom 2): %1</source>
        <translation>Winkel 1–2–3 (bei Atom 2): %1</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;JPEG picture (*.jpg *.jpeg)</source>
        <translation>PNG-Bild (*.png);;JPEG-Bild (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>The picture was not saved.

%1</source>
        <translation>Das Bild wurde nicht gespeichert.

%1</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>The picture was not copied.

%1</source>
        <translation>Das Bild wurde nicht kopiert.

%1</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>%1: a picture file name ends in .png, .jpg or .jpeg</source>
        <translation>%1: Der Name einer Bilddatei endet auf .png, .jpg oder .jpeg</translation>
    </message>
</context>
<context>
    <name>PictureRender</name>
    <message>
        <source>The graphics driver cannot draw a picture of %1 x %2 pixels. Choose a smaller size.</source>
        <translation>Der Grafiktreiber kann kein Bild von %1 × %2 Pixeln zeichnen. Wählen Sie eine kleinere Größe.</translation>
    </message>
    <message>
        <source>A picture is from 1 to %1 pixels wide and high, not %2 x %3.</source>
        <translation>Ein Bild ist 1 bis %1 Pixel breit und hoch, nicht %2 × %3.</translation>
    </message>
    <message>
        <source>OpenGL could not be started to draw the picture.</source>
        <translation>OpenGL ließ sich zum Zeichnen des Bildes nicht starten.</translation>
    </message>
</context>
<context>
    <name>PropertiesSheet</name>
    <message>
        <source>%1 Properties</source>
        <translation>Eigenschaften von %1</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Unit cell axes and angles</source>
        <translation>Achsen und Winkel der Elementarzelle</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>StructureExportCommand</name>
    <message>
        <source>Export Structure</source>
        <translation>Struktur exportieren</translation>
    </message>
    <message>
        <source>%1 has no elements to write. Only the elements and compounds can be exported.</source>
        <translation>%1 enthält keine Elemente, die sich schreiben ließen. Nur die Elemente und Verbindungen lassen sich exportieren.</translation>
    </message>
    <message>
        <source>Orbilite could not write %1: %2.</source>
        <translation>Orbilite konnte %1 nicht schreiben: %2.</translation>
    </message>
</context>
</TS>
