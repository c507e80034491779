<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Free to use and to pass on, as it is, without any warranty.</source>
        <translation>Libre d’utilisation et de diffusion, tel quel, sans aucune garantie.</translation>
    </message>
    <message>
        <source>Distributed as part of the Roamsuite project</source>
        <translation>Distribué dans le cadre du projet Roamsuite</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>courriel :</translation>
    </message>
    <message>
        <source>web:</source>
        <translation>web :</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;ok</translation>
    </message>
</context>
<context>
    <name>AccessibleName</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>Volets</translation>
    </message>
    <message>
        <source>More display modes</source>
        <translation>Autres modes d’affichage</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Help on the temperature view</source>
        <translation>Aide sur la vue des températures</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Elements charted</source>
        <translation>Éléments représentés</translation>
    </message>
    <message>
        <source>First element</source>
        <translation>Premier élément</translation>
    </message>
    <message>
        <source>Second element</source>
        <translation>Deuxième élément</translation>
    </message>
    <message>
        <source>Kind of radius</source>
        <translation>Type de rayon</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Element of the atom</source>
        <translation>Élément de l’atome</translation>
    </message>
    <message>
        <source>Plotted against</source>
        <translation>Tracé en fonction de</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Find a nuclide</source>
        <translation>Chercher un nucléide</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Carte des nucléides</translation>
    </message>
</context>
<context>
    <name>BarChart</name>
    <message>
        <source>Save chart as PNG...</source>
        <translation>Enregistrer le graphique en PNG...</translation>
    </message>
    <message>
        <source>Save points as CSV...</source>
        <translation>Enregistrer les points en CSV...</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>Save points</source>
        <translation>Enregistrer les points</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not save the chart to “%1”: %2</source>
        <translation>Impossible d’enregistrer le graphique dans « %1 » : %2</translation>
    </message>
    <message>
        <source>Could not save the points to “%1”: %2</source>
        <translation>Impossible d’enregistrer les points dans « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>CrystalStructure</name>
    <message>
        <source>not known</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>body-centred cubic</source>
        <translation>cubique centré</translation>
    </message>
    <message>
        <source>bcc</source>
        <translation>cc</translation>
    </message>
    <message>
        <source>face-centred cubic</source>
        <translation>cubique à faces centrées</translation>
    </message>
    <message>
        <source>fcc</source>
        <translation>cfc</translation>
    </message>
    <message>
        <source>hexagonal</source>
        <translation>hexagonale</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>hex</translation>
    </message>
    <message>
        <source>rhombohedral</source>
        <translation>rhomboédrique</translation>
    </message>
    <message>
        <source>rhomb</source>
        <translation>rhomb</translation>
    </message>
    <message>
        <source>orthorhombic</source>
        <translation>orthorhombique</translation>
    </message>
    <message>
        <source>orth</source>
        <translation>orth</translation>
    </message>
    <message>
        <source>tetragonal</source>
        <translation>quadratique</translation>
    </message>
    <message>
        <source>tetr</source>
        <translation>quad</translation>
    </message>
    <message>
        <source>monoclinic</source>
        <translation>monoclinique</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>diamond cubic</source>
        <translation>diamant</translation>
    </message>
    <message>
        <source>diam</source>
        <translation>diam</translation>
    </message>
    <message>
        <source>simple cubic</source>
        <translation>cubique simple</translation>
    </message>
    <message>
        <source>sc</source>
        <translation>cs</translation>
    </message>
    <message>
        <source>other cubic</source>
        <translation>autre cubique</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cub</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>The file "%1" is larger than %2 and is not read.</source>
        <translation>Le fichier « %1 » dépasse %2 et n’est pas lu.</translation>
    </message>
    <message>
        <source>The file "%1" gives nothing to read.</source>
        <translation>Le fichier « %1 » ne donne rien à lire.</translation>
    </message>
    <message>
        <source>Cannot read the file "%1": %2</source>
        <translation>Impossible de lire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>« %1 » n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>« %1 » n’est pas un nombre décimal valide</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Impossible de lire le fichier : %1</translation>
    </message>
</context>
<context>
    <name>ExportActions</name>
    <message>
        <source>Save table as picture</source>
        <translation>Enregistrer le tableau comme image</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Imprimer le tableau</translation>
    </message>
    <message>
        <source>&amp;Save table as picture…</source>
        <translation>&amp;Enregistrer le tableau comme image…</translation>
    </message>
    <message>
        <source>Save the table as it is shown, with its legend, as a PNG or SVG picture or a PDF document</source>
        <translation>Enregistrer le tableau tel qu’il est affiché, avec sa légende, comme image PNG ou SVG ou comme document PDF</translation>
    </message>
    <message>
        <source>&amp;Print table…</source>
        <translation>&amp;Imprimer le tableau…</translation>
    </message>
    <message>
        <source>Print the table as it is shown, with its legend</source>
        <translation>Imprimer le tableau tel qu’il est affiché, avec sa légende</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Tableau périodique</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>it is not a file but a folder, a device or a pipe</source>
        <translation>ce n’est pas un fichier mais un dossier, un périphérique ou un tube</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>No atomic weight is known for %1 (position %2).</source>
        <translation>Aucune masse atomique connue pour %1 (position %2).</translation>
    </message>
    <message>
        <source>The formula is empty.</source>
        <translation>La formule est vide.</translation>
    </message>
    <message>
        <source>The formula ends too early, after position %1.</source>
        <translation>La formule se termine trop tôt, après la position %1.</translation>
    </message>
    <message>
        <source>Unexpected '%1' at position %2.</source>
        <translation>'%1' inattendu à la position %2.</translation>
    </message>
    <message>
        <source>The number at position %1 is too large.</source>
        <translation>Le nombre à la position %1 est trop grand.</translation>
    </message>
    <message>
        <source>A count of 0 at position %1.</source>
        <translation>Indice 0 à la position %1.</translation>
    </message>
    <message>
        <source>Unbalanced bracket at position %1.</source>
        <translation>Parenthèse non appariée à la position %1.</translation>
    </message>
    <message>
        <source>Empty brackets at position %1.</source>
        <translation>Parenthèses vides à la position %1.</translation>
    </message>
    <message>
        <source>Unknown element symbol '%1' at position %2.</source>
        <translation>Symbole d’élément '%1' inconnu à la position %2.</translation>
    </message>
    <message>
        <source>A number at position %1 follows nothing it could count.</source>
        <translation>Le nombre à la position %1 ne suit rien qu’il puisse compter.</translation>
    </message>
    <message>
        <source>The formula holds too many atoms.</source>
        <translation>La formule contient trop d’atomes.</translation>
    </message>
</context>
<context>
    <name>GraphPane</name>
    <message>
        <source>Electronegativity (Pauling scale)</source>
        <translation>Électronégativité (échelle de Pauling)</translation>
    </message>
    <message>
        <source>Electron Affinity (kJ/mol)</source>
        <translation>Affinité électronique (kJ/mol)</translation>
    </message>
    <message>
        <source>First Ionisation Energy (kJ/mol)</source>
        <translation>Énergie de première ionisation (kJ/mol)</translation>
    </message>
    <message>
        <source>Atomic Weight (u)</source>
        <translation>Masse atomique (u)</translation>
    </message>
    <message>
        <source>below 0 (no stable negative ion)</source>
        <translation>en dessous de 0 (pas d’ion négatif stable)</translation>
    </message>
    <message>
        <source>(mass number of the longest-lived isotope)</source>
        <translation>(nombre de masse de l’isotope à la plus longue durée de vie)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Électronégativité</translation>
    </message>
    <message>
        <source>Electron Affinity</source>
        <translation>Affinité électronique</translation>
    </message>
    <message>
        <source>First Ionisation Energy</source>
        <translation>Énergie de première ionisation</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <translation>Masse atomique</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>estimation</translation>
    </message>
    <message>
        <source>Element - Atomic Number [Symbol]</source>
        <translation>Élément - numéro atomique [symbole]</translation>
    </message>
    <message>
        <source>Melting Point ('C)</source>
        <translation>Point de fusion ('C)</translation>
    </message>
    <message>
        <source>Melting Point (K)</source>
        <translation>Point de fusion (K)</translation>
    </message>
    <message>
        <source>Boiling Point ('C)</source>
        <translation>Point d’ébullition ('C)</translation>
    </message>
    <message>
        <source>Boiling Point (K)</source>
        <translation>Point d’ébullition (K)</translation>
    </message>
    <message>
        <source>Atomic Radius (pm)</source>
        <translation>Rayon atomique (pm)</translation>
    </message>
    <message>
        <source>Density is charted over "All (up to 103)" only.</source>
        <translation>La masse volumique n’est tracée que pour « Tous (jusqu’à 103) ».</translation>
    </message>
    <message>
        <source>The enthalpies are not charted.</source>
        <translation>Les enthalpies ne sont pas tracées.</translation>
    </message>
    <message>
        <source>Ionisation Energy (kJ/mol)</source>
        <translation>Énergie d’ionisation (kJ/mol)</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>No ionisation energies are known for element %1.</source>
        <translation>Aucune énergie d’ionisation n’est connue pour l’élément %1.</translation>
    </message>
    <message>
        <source>All (up to 103)</source>
        <translation>Tous (jusqu’à 103)</translation>
    </message>
    <message>
        <source>Transition Metals</source>
        <translation>Métaux de transition</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Alcalino-terreux</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogènes</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>Non-métaux</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Métalloïdes</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Gaz nobles</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Métaux alcalins</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Métaux</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthanides</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinides</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Période 1</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Période 2</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Période 3</translation>
    </message>
    <message>
        <source>Period 4</source>
        <translation>Période 4</translation>
    </message>
    <message>
        <source>Period 5</source>
        <translation>Période 5</translation>
    </message>
    <message>
        <source>Period 6</source>
        <translation>Période 6</translation>
    </message>
    <message>
        <source>Period 7</source>
        <translation>Période 7</translation>
    </message>
    <message>
        <source>s-block</source>
        <translation>bloc s</translation>
    </message>
    <message>
        <source>p-block</source>
        <translation>bloc p</translation>
    </message>
    <message>
        <source>d-block</source>
        <translation>bloc d</translation>
    </message>
    <message>
        <source>f-block</source>
        <translation>bloc f</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Point de fusion</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Point d’ébullition</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Rayon atomique</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Enthalpy of Fusion</source>
        <translation>Enthalpie de fusion</translation>
    </message>
    <message>
        <source>Enthalpy of Vaporisation</source>
        <translation>Enthalpie de vaporisation</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>X-Axis label</source>
        <translation>Axe des X</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>N° atomique</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>No element of this range has both values.</source>
        <translation>Aucun élément de cette série n'a les deux valeurs.</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>Axe X</translation>
    </message>
    <message>
        <source>Plot the property against another</source>
        <translation>Tracer la propriété en fonction d'une autre</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Tracé</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 en fonction de %2</translation>
    </message>
    <message>
        <source>Save chart as SVG...</source>
        <translation>Enregistrer le graphique en SVG...</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dessins SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>help on the temperature view</source>
        <translation>aide sur la vue des températures</translation>
    </message>
    <message>
        <source>Help on this tool</source>
        <translation>Aide sur cet outil</translation>
    </message>
</context>
<context>
    <name>HtmlView</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Text to find on the page (Enter: next, Shift+Enter: previous, Esc: close)</source>
        <translation>Texte à rechercher dans la page (Entrée : suivant, Maj+Entrée : précédent, Échap : fermer)</translation>
    </message>
    <message>
        <source>Find on page</source>
        <translation>Rechercher dans la page</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Occurrence précédente (Maj+F3)</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Occurrence précédente</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Occurrence suivante (F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Occurrence suivante</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Fermer la barre de recherche (Esc)</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Fermer la recherche</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucune occurrence</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 occurrence(s)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>The page cannot be displayed</source>
        <translation>La page ne peut pas être affichée</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>Le fichier &lt;b&gt;%1&lt;/b&gt; est introuvable.</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; is not one of the program's pages.</source>
        <translation>Le fichier &lt;b&gt;%1&lt;/b&gt; n’est pas une page du programme.</translation>
    </message>
    <message>
        <source>The page &lt;b&gt;%1&lt;/b&gt; nests its tables more than %2 levels deep.</source>
        <translation>La page &lt;b&gt;%1&lt;/b&gt; imbrique ses tableaux sur plus de %2 niveaux.</translation>
    </message>
    <message>
        <source>Parts of this page are nested too deeply: they are shown without that nesting.</source>
        <translation>Certaines parties de cette page sont imbriquées trop profondément : elles sont affichées sans cette imbrication.</translation>
    </message>
    <message>
        <source>This page is longer than the view can lay out: the rest of it is not shown.</source>
        <translation>Cette page est plus longue que ce que la vue peut mettre en page : la suite n’est pas affichée.</translation>
    </message>
</context>
<context>
    <name>LinkCommand</name>
    <message>
        <source>The link command "%1" needs %2 from %3 to %4, not %5.</source>
        <translation>La commande de lien « %1 » attend %2 de %3 à %4, pas %5.</translation>
    </message>
    <message>
        <source>an atomic number</source>
        <translation>un numéro atomique</translation>
    </message>
    <message>
        <source>a property number</source>
        <translation>un numéro de propriété</translation>
    </message>
    <message>
        <source>a group number</source>
        <translation>un numéro de groupe</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>◀ back</source>
        <translation>◀ retour</translation>
    </message>
    <message>
        <source>forward ▶</source>
        <translation>suivant ▶</translation>
    </message>
    <message>
        <source>Cannot find language file!</source>
        <translation>Fichier de langue introuvable !</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <translation>Ca&amp;lcul</translation>
    </message>
    <message>
        <source>Molar mass, balancing equations, concentrations and gases</source>
        <translation>Masse molaire, équilibrage des équations, concentrations et gaz</translation>
    </message>
    <message>
        <source>&amp;Isotopes</source>
        <translation>&amp;Isotopes</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Carte des nucléides</translation>
    </message>
</context>
<context>
    <name>MessageBoxReporter</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>MolarMassPane</name>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Formule :</translation>
    </message>
    <message>
        <source>for example CuSO4·5H2O</source>
        <translation>p. ex. CuSO4·5H2O</translation>
    </message>
    <message>
        <source>A chemical formula: element symbols with their counts, groups in ( ) or [ ], hydrates after ·, * or . (Enter calculates)</source>
        <translation>Une formule chimique : symboles des éléments avec leur nombre, groupes entre ( ) ou [ ], hydrates après ·, * ou . (Entrée calcule)</translation>
    </message>
    <message>
        <source>Chemical formula</source>
        <translation>Formule chimique</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Calculate the molar mass of the formula</source>
        <translation>Calculer la masse molaire de la formule</translation>
    </message>
    <message>
        <source>Calculate molar mass</source>
        <translation>Calculer la masse molaire</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>The molar mass from the standard atomic weights</source>
        <translation>La masse molaire d’après les masses atomiques standard</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Masse molaire</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Masse (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>% massique</translation>
    </message>
    <message>
        <source>The elements of the formula; click a name, or press Enter, to open its page</source>
        <translation>Les éléments de la formule ; cliquez sur un nom ou appuyez sur Entrée pour ouvrir sa page</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Examples: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O or CuSO4*5H2O</source>
        <translation>Exemples : H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O ou CuSO4*5H2O</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Ouvrir la page de l’élément %1</translation>
    </message>
</context>
<context>
    <name>RadiusPane</name>
    <message>
        <source>Atomic Radius</source>
        <translation>Rayon atomique</translation>
    </message>
    <message>
        <source>Atomic Radius (Bohr)</source>
        <translation>Rayon (Bohr)</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Rayon covalent</translation>
    </message>
    <message>
        <source>Van De Waals</source>
        <translation>Van der Waals</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>“%1” is a device or a pipe, not a file. Choose a file or a new name.</source>
        <translation>« %1 » est un périphérique ou un tube, pas un fichier. Choisissez un fichier ou un nouveau nom.</translation>
    </message>
</context>
<context>
    <name>SearchPane</name>
    <message>
        <source>&amp;word forms</source>
        <translation>&amp;formes des mots</translation>
    </message>
    <message>
        <source>Also find plurals and the common English endings of each word (metal: metals, metallic is not one). End a word with * to find every word that begins so.</source>
        <translation>Trouver aussi les pluriels et les terminaisons anglaises courantes de chaque mot (metal : metals, mais pas metallic). Terminez un mot par * pour trouver tous les mots qui commencent ainsi.</translation>
    </message>
    <message>
        <source>Match word forms</source>
        <translation>Inclure les formes des mots</translation>
    </message>
    <message>
        <source>Similar words</source>
        <translation>Mots semblables</translation>
    </message>
    <message>
        <source>Nothing was found for "%1". Double-click or press Enter to search for "%2".</source>
        <translation>Rien n’a été trouvé pour « %1 ». Double-cliquez ou appuyez sur Entrée pour rechercher « %2 ».</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Searching over 92000 words!</source>
        <translation>Recherche parmi plus de 92000 mots !</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Tout déplier</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Tout replier</translation>
    </message>
    <message>
        <source>No matches found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message>
        <source>Found %1 matching items.</source>
        <translation>Résultats trouvés : %1.</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Progression de la recherche</translation>
    </message>
</context>
<context>
    <name>StateList</name>
    <message>
        <source>elements liquid, gas or near melting or boiling</source>
        <translation>éléments liquides, gazeux ou proches de la fusion ou de l’ébullition</translation>
    </message>
    <message>
        <source>within 50 K of melting or boiling</source>
        <translation>à 50 K au plus de la fusion ou de l’ébullition</translation>
    </message>
    <message>
        <source>melting point %1 K</source>
        <translation>point de fusion %1 K</translation>
    </message>
    <message>
        <source>boiling point %1 K</source>
        <translation>point d’ébullition %1 K</translation>
    </message>
</context>
<context>
    <name>StructurePane</name>
    <message>
        <source>shell structure</source>
        <translation>structure en couches</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>The electrons circling on their shells</source>
        <translation>Les électrons qui tournent sur leurs couches</translation>
    </message>
    <message>
        <source>Orbitals</source>
        <translation>Orbitales</translation>
    </message>
    <message>
        <source>The orbital box diagram: the subshells in filling order with their electrons</source>
        <translation>Le diagramme des cases quantiques : les sous-couches dans l'ordre de remplissage avec leurs électrons</translation>
    </message>
    <message>
        <source>Write out the noble-gas core</source>
        <translation>Écrire le cœur de gaz noble</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Could not save the table to “%1”: %2</source>
        <translation>Impossible d’enregistrer le tableau dans « %1 » : %2</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Tableau périodique</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>l’image n’a pas pu être encodée</translation>
    </message>
    <message>
        <source>the drawing could not be started</source>
        <translation>le dessin n’a pas pu être commencé</translation>
    </message>
    <message>
        <source>the document could not be started</source>
        <translation>le document n’a pas pu être commencé</translation>
    </message>
    <message>
        <source>the name must end in .png, .svg or .pdf</source>
        <translation>le nom doit se terminer par .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>Could not print the table: the printer could not be started.</source>
        <translation>Impossible d’imprimer le tableau : l’imprimante n’a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>Could not print the table: the printer reported an error.</source>
        <translation>Impossible d’imprimer le tableau : l’imprimante a signalé une erreur.</translation>
    </message>
</context>
<context>
    <name>TablePane</name>
    <message>
        <source>electronegativity (Pauling)</source>
        <translation>électronégativité (Pauling)</translation>
    </message>
    <message>
        <source>first ionisation energy, kJ/mol</source>
        <translation>énergie de première ionisation, kJ/mol</translation>
    </message>
    <message>
        <source>electron affinity, kJ/mol</source>
        <translation>affinité électronique, kJ/mol</translation>
    </message>
    <message>
        <source>atomic weight, u</source>
        <translation>masse atomique, u</translation>
    </message>
    <message>
        <source>melting and boiling points estimated</source>
        <translation>points de fusion et d’ébullition estimés</translation>
    </message>
    <message>
        <source>melting point estimated</source>
        <translation>point de fusion estimé</translation>
    </message>
    <message>
        <source>boiling point estimated</source>
        <translation>point d’ébullition estimé</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Électronégativité</translation>
    </message>
    <message>
        <source>Ionisation energy</source>
        <translation>Énergie d’ionisation</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Affinité électronique</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Masse atomique</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>choisir...</translation>
    </message>
    <message>
        <source>colour the table by a further property</source>
        <translation>colorer le tableau selon une autre propriété</translation>
    </message>
    <message>
        <source>Discovery timeline</source>
        <translation>Chronologie des découvertes</translation>
    </message>
    <message>
        <source>show which elements were known in a year</source>
        <translation>montrer quels éléments étaient connus en une année donnée</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>picometres</source>
        <translation>picomètres</translation>
    </message>
    <message>
        <source>neutrons in the nucleus</source>
        <translation>neutrons du noyau</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Point d’ébullition</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Rayon atomique</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Point de fusion</translation>
    </message>
    <message>
        <source>Neutron #</source>
        <translation>Neutrons</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>solide</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>liquide</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gazeux</translation>
    </message>
    <message>
        <source>synthetic</source>
        <translation>synthétique</translation>
    </message>
    <message>
        <source>standard refers to a temperature of 298K at 1 atmosphere pressure</source>
        <translation>standard désigne une température de 298K sous une pression de 1 atmosphère</translation>
    </message>
    <message>
        <source>open the whole table in your web browser</source>
        <translation>ouvrir tout le tableau dans votre navigateur web</translation>
    </message>
    <message>
        <source>Crystal structure</source>
        <translation>Structure cristalline</translation>
    </message>
    <message>
        <source>Show values</source>
        <translation>Afficher les valeurs</translation>
    </message>
    <message>
        <source>print each element's value on its tile when the tiles are large enough</source>
        <translation>inscrire la valeur de chaque élément sur sa case quand les cases sont assez grandes</translation>
    </message>
</context>
<context>
    <name>TemperaturePanel</name>
    <message>
        <source>Type a temperature such as 310, 310 K, 37 °C or 98.6 F and press Enter.
Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Saisissez une température, par exemple 310, 310 K, 37 °C ou 98,6 F, puis appuyez sur Entrée.
Maj avec les flèches déplace le curseur de 1 K.</translation>
    </message>
    <message>
        <source>exact temperature</source>
        <translation>température exacte</translation>
    </message>
    <message>
        <source>Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Maj avec les flèches déplace le curseur de 1 K.</translation>
    </message>
    <message>
        <source>drag this slider to see how the state of the elements changes with temperature</source>
        <translation>faites glisser ce curseur pour voir comment l’état des éléments change avec la température</translation>
    </message>
</context>
<context>
    <name>TemperatureText</name>
    <message>
        <source>%1 is below absolute zero (0 K).</source>
        <translation>%1 est en dessous du zéro absolu (0 K).</translation>
    </message>
    <message>
        <source>%1 is above 6000 K, the highest temperature of the scale.</source>
        <translation>%1 est au-dessus de 6000 K, la plus haute température de l’échelle.</translation>
    </message>
    <message>
        <source>Type a temperature such as 310, 310 K, 37 °C or 98.6 F.</source>
        <translation>Saisissez une température, par exemple 310, 310 K, 37 °C ou 98,6 F.</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3: write the number without the comma, or with a decimal point.</source>
        <translation>%1 peut signifier %2 ou %3 : écrivez le nombre sans la virgule, ou avec un point décimal.</translation>
    </message>
</context>
<context>
    <name>TileGrid</name>
    <message>
        <source>transition metal</source>
        <translation>métal de transition</translation>
    </message>
    <message>
        <source>alkaline earth metal</source>
        <translation>métal alcalino-terreux</translation>
    </message>
    <message>
        <source>halogen</source>
        <translation>halogène</translation>
    </message>
    <message>
        <source>non-metal</source>
        <translation>non-métal</translation>
    </message>
    <message>
        <source>metalloid</source>
        <translation>métalloïde</translation>
    </message>
    <message>
        <source>noble gas</source>
        <translation>gaz noble</translation>
    </message>
    <message>
        <source>alkali metal</source>
        <translation>métal alcalin</translation>
    </message>
    <message>
        <source>post-transition metal</source>
        <translation>métal post-transition</translation>
    </message>
    <message>
        <source>lanthanide</source>
        <translation>lanthanide</translation>
    </message>
    <message>
        <source>actinide</source>
        <translation>actinide</translation>
    </message>
    <message>
        <source>transactinide</source>
        <translation>transactinide</translation>
    </message>
    <message>
        <source>synthetic</source>
        <translation>synthétique</translation>
    </message>
    <message>
        <source>Lanthanide Series</source>
        <translation>Lanthanides</translation>
    </message>
    <message>
        <source>Actinide Series</source>
        <translation>Actinides</translation>
    </message>
    <message>
        <source>Element Name:</source>
        <translation>Élément :</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>what the colours of the tiles mean</source>
        <translation>ce que signifient les couleurs des cases</translation>
    </message>
</context>
<context>
    <name>TileValue</name>
    <message>
        <source>density</source>
        <translation>masse volumique</translation>
    </message>
    <message>
        <source>atomic weight</source>
        <translation>masse atomique</translation>
    </message>
    <message>
        <source>mass number of the longest-lived isotope</source>
        <translation>nombre de masse de l’isotope le plus stable</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>électronégativité</translation>
    </message>
    <message>
        <source>(Pauling)</source>
        <translation>(Pauling)</translation>
    </message>
    <message>
        <source>first ionisation energy</source>
        <translation>première énergie d’ionisation</translation>
    </message>
    <message>
        <source>electron affinity</source>
        <translation>affinité électronique</translation>
    </message>
    <message>
        <source>the negative ion is not stable</source>
        <translation>l’ion négatif n’est pas stable</translation>
    </message>
    <message>
        <source>melting point</source>
        <translation>point de fusion</translation>
    </message>
    <message>
        <source>boiling point</source>
        <translation>point d’ébullition</translation>
    </message>
    <message>
        <source>atomic radius</source>
        <translation>rayon atomique</translation>
    </message>
    <message>
        <source>neutron count</source>
        <translation>nombre de neutrons</translation>
    </message>
    <message>
        <source>%1 neutrons in the nucleus</source>
        <translation>%1 neutrons dans le noyau</translation>
    </message>
    <message>
        <source>crystal structure</source>
        <translation>structure cristalline</translation>
    </message>
    <message>
        <source>%1 unknown</source>
        <translation>%1 : valeur inconnue</translation>
    </message>
</context>
<context>
    <name>TimelinePanel</name>
    <message>
        <source>Antiquity</source>
        <translation>Antiquité</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <translation>%1 — connu depuis l’Antiquité</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <translation>%1 — découvert en %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <translation>%1 — découvert en %2 par %3</translation>
    </message>
    <message>
        <source>%1 of %2 known</source>
        <translation>%1 sur %2 connus</translation>
    </message>
    <message>
        <source>drag this slider to see which elements were known in a year</source>
        <translation>faites glisser ce curseur pour voir quels éléments étaient connus en une année</translation>
    </message>
    <message>
        <source>discovery year</source>
        <translation>année de découverte</translation>
    </message>
    <message>
        <source>known by then</source>
        <translation>déjà connu</translation>
    </message>
    <message>
        <source>not yet discovered</source>
        <translation>pas encore découvert</translation>
    </message>
    <message>
        <source>leave the timeline for the display mode shown before</source>
        <translation>quitter la chronologie pour le mode d’affichage précédent</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <comment>feminine name</comment>
        <translation>%1 — connu depuis l’Antiquité</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <comment>neuter name</comment>
        <translation>%1 — connu depuis l’Antiquité</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <comment>feminine name</comment>
        <translation>%1 — découvert en %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <comment>neuter name</comment>
        <translation>%1 — découvert en %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <comment>feminine name</comment>
        <translation>%1 — découvert en %2 par %3</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <comment>neuter name</comment>
        <translation>%1 — découvert en %2 par %3</translation>
    </message>
</context>
<context>
    <name>VersionCheckWindow</name>
    <message>
        <source>No update server has been set up. To check for new versions, set UpdateServerHost in the [Main] section of %1.</source>
        <translation>Aucun serveur de mise à jour n’est configuré. Pour rechercher de nouvelles versions, définissez UpdateServerHost dans la section [Main] de %1.</translation>
    </message>
    <message>
        <source>Waiting for the update server %1…</source>
        <translation>Attente du serveur de mise à jour %1…</translation>
    </message>
    <message>
        <source>Waiting for the version history…</source>
        <translation>Attente de l’historique des versions…</translation>
    </message>
    <message>
        <source>New version check</source>
        <translation>Recherche de nouvelle version</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Version installée</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Dernière version</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Historique &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Historique &gt;&gt;</translation>
    </message>
    <message>
        <source>No new version is available!</source>
        <translation>Aucune nouvelle version n’est disponible !</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Une nouvelle version est disponible !</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <translation>Impossible de se connecter à %1 !</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Historique &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>WordSearch</name>
    <message>
        <source>Glossary</source>
        <translation>Glossaire</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biographie</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotopes</translation>
    </message>
    <message>
        <source>Allotrope</source>
        <translation>Allotropie</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>%1: 1 page</source>
        <translation>%1 : 1 page</translation>
    </message>
    <message>
        <source>%1: %2 pages</source>
        <translation>%1 : %2 pages</translation>
    </message>
</context>
<context>
    <name>OrbitalDiagram</name>
    <message>
        <source>The filling order would give %1.</source>
        <translation>L'ordre de remplissage donnerait %1.</translation>
    </message>
    <message>
        <source>The subshells %1 lie close in energy, and the ground state fills them otherwise.</source>
        <translation>Les sous-couches %1 sont proches en énergie, et l'état fondamental les remplit autrement.</translation>
    </message>
    <message>
        <source>One %1 electron moves to %2.</source>
        <translation>Un électron %1 passe en %2.</translation>
    </message>
    <message>
        <source>%1 electrons move from %2 to %3.</source>
        <translation>%1 électrons passent de %2 en %3.</translation>
    </message>
    <message>
        <source>A half-filled %1 subshell is more stable.</source>
        <translation>Une sous-couche %1 à moitié remplie est plus stable.</translation>
    </message>
    <message>
        <source>A filled %1 subshell is more stable.</source>
        <translation>Une sous-couche %1 pleine est plus stable.</translation>
    </message>
    <message>
        <source>This leaves %1 half-filled, which is more stable.</source>
        <translation>%1 reste ainsi à moitié remplie, ce qui est plus stable.</translation>
    </message>
    <message>
        <source>The two subshells lie so close in energy that the ground state departs from the filling order.</source>
        <translation>Les deux sous-couches sont si proches en énergie que l'état fondamental s'écarte de l'ordre de remplissage.</translation>
    </message>
</context>
<context>
    <name>OrbitalDiagramView</name>
    <message>
        <source>predicted</source>
        <translation>prédite</translation>
    </message>
    <message>
        <source>Orbital diagram</source>
        <translation>Diagramme des orbitales</translation>
    </message>
</context>
<context>
    <name>BalancePane</name>
    <message>
        <source>&amp;Equation:</source>
        <translation>&amp;Équation :</translation>
    </message>
    <message>
        <source>for example Fe + O2 -&gt; Fe2O3</source>
        <translation>par exemple Fe + O2 -&gt; Fe2O3</translation>
    </message>
    <message>
        <source>Species joined by +, an arrow -&gt;, → or =, ions as Fe3+, MnO4-, SO4^2-, e-, states (s), (l), (g), (aq) (Enter balances)</source>
        <translation>Espèces reliées par +, une flèche -&gt;, → ou =, ions comme Fe3+, MnO4-, SO4^2-, e-, états (s), (l), (g), (aq) (Entrée équilibre)</translation>
    </message>
    <message>
        <source>Chemical equation</source>
        <translation>Équation chimique</translation>
    </message>
    <message>
        <source>&amp;Balance</source>
        <translation>É&amp;quilibrer</translation>
    </message>
    <message>
        <source>Find the smallest whole-number coefficients</source>
        <translation>Trouver les plus petits coefficients entiers</translation>
    </message>
    <message>
        <source>Balance the equation</source>
        <translation>Équilibrer l'équation</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Balanced equation</source>
        <translation>Équation équilibrée</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Côté</translation>
    </message>
    <message>
        <source>Molar mass (g/mol)</source>
        <translation>Masse molaire (g/mol)</translation>
    </message>
    <message>
        <source>Species of the equation</source>
        <translation>Espèces de l'équation</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Reactants</source>
        <translation>Réactifs</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Atoms and charge on each side</source>
        <translation>Atomes et charge de chaque côté</translation>
    </message>
    <message>
        <source>Examples: C3H8 + O2 -&gt; CO2 + H2O, MnO4- + Fe2+ + H+ = Mn2+ + Fe3+ + H2O, CuSO4·5H2O -&gt; CuSO4 + H2O</source>
        <translation>Exemples : C3H8 + O2 -&gt; CO2 + H2O, MnO4- + Fe2+ + H+ = Mn2+ + Fe3+ + H2O, CuSO4·5H2O -&gt; CuSO4 + H2O</translation>
    </message>
    <message>
        <source>product</source>
        <translation>produit</translation>
    </message>
    <message>
        <source>reactant</source>
        <translation>réactif</translation>
    </message>
    <message>
        <source>electron</source>
        <translation>électron</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
</context>
<context>
    <name>CalculatePane</name>
    <message>
        <source>Molar mass</source>
        <translation>Masse molaire</translation>
    </message>
    <message>
        <source>Balance an equation</source>
        <translation>Équilibrer une équation</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Gas law</source>
        <translation>Loi des gaz</translation>
    </message>
    <message>
        <source>Calculation tool</source>
        <translation>Outil de calcul</translation>
    </message>
    <message>
        <source>Choose what to calculate; each tool keeps its entries</source>
        <translation>Choisissez quoi calculer ; chaque outil garde ses saisies</translation>
    </message>
</context>
<context>
    <name>ConcentrationPane</name>
    <message>
        <source>Solute &amp;formula:</source>
        <translation>&amp;Formule du soluté :</translation>
    </message>
    <message>
        <source>for example NaCl</source>
        <translation>par exemple NaCl</translation>
    </message>
    <message>
        <source>Formula of the solute</source>
        <translation>Formule du soluté</translation>
    </message>
    <message>
        <source>The molar mass of the solute</source>
        <translation>La masse molaire du soluté</translation>
    </message>
    <message>
        <source>&amp;Mass:</source>
        <translation>&amp;Masse :</translation>
    </message>
    <message>
        <source>&amp;Amount of substance:</source>
        <translation>&amp;Quantité de matière :</translation>
    </message>
    <message>
        <source>&amp;Volume of solution:</source>
        <translation>&amp;Volume de solution :</translation>
    </message>
    <message>
        <source>C&amp;oncentration:</source>
        <translation>C&amp;oncentration :</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Quantité de matière</translation>
    </message>
    <message>
        <source>Volume of solution</source>
        <translation>Volume de la solution</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Calculate the solution</source>
        <translation>Calculer la solution</translation>
    </message>
    <message>
        <source>Dilution: c₁V₁ = c₂V₂</source>
        <translation>Dilution : c₁V₁ = c₂V₂</translation>
    </message>
    <message>
        <source>c₁, before:</source>
        <translation>c₁, avant :</translation>
    </message>
    <message>
        <source>V₁, before:</source>
        <translation>V₁, avant :</translation>
    </message>
    <message>
        <source>c₂, after:</source>
        <translation>c₂, après :</translation>
    </message>
    <message>
        <source>V₂, after:</source>
        <translation>V₂, après :</translation>
    </message>
    <message>
        <source>Concentration before dilution</source>
        <translation>Concentration avant dilution</translation>
    </message>
    <message>
        <source>Volume before dilution</source>
        <translation>Volume avant dilution</translation>
    </message>
    <message>
        <source>Concentration after dilution</source>
        <translation>Concentration après dilution</translation>
    </message>
    <message>
        <source>Volume after dilution</source>
        <translation>Volume après dilution</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>C&amp;alculer</translation>
    </message>
    <message>
        <source>Calculate the dilution</source>
        <translation>Calculer la dilution</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unité de %1</translation>
    </message>
    <message>
        <source>Fill in what you know and leave empty what is to be calculated; Enter calculates. The formula gives the molar mass that turns a mass into an amount.</source>
        <translation>Saisissez ce que vous savez et laissez vide ce qu'il faut calculer ; Entrée calcule. La formule donne la masse molaire qui change une masse en quantité de matière.</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
</context>
<context>
    <name>Equation</name>
    <message>
        <source>The equation is too long: at most %1 characters.</source>
        <translation>L'équation est trop longue : %1 caractères au plus.</translation>
    </message>
    <message>
        <source>The equation is empty.</source>
        <translation>L'équation est vide.</translation>
    </message>
    <message>
        <source>The numbers grow too large to balance this equation.</source>
        <translation>Les nombres deviennent trop grands pour équilibrer cette équation.</translation>
    </message>
    <message>
        <source>A second arrow at position %1: an equation has one.</source>
        <translation>Une seconde flèche à la position %1 : une équation en a une.</translation>
    </message>
    <message>
        <source>There is no arrow: write the reactants, then -&gt;, → or =, then the products.</source>
        <translation>Il n'y a pas de flèche : écrivez les réactifs, puis -&gt;, → ou =, puis les produits.</translation>
    </message>
    <message>
        <source>The charge at position %1 is too large.</source>
        <translation>La charge à la position %1 est trop grande.</translation>
    </message>
    <message>
        <source>The charge at position %1 cannot be read: write it as ^2- or ^3+.</source>
        <translation>La charge à la position %1 est illisible : écrivez-la ^2- ou ^3+.</translation>
    </message>
    <message>
        <source>A product is missing at position %1.</source>
        <translation>Il manque un produit à la position %1.</translation>
    </message>
    <message>
        <source>A reactant is missing at position %1.</source>
        <translation>Il manque un réactif à la position %1.</translation>
    </message>
    <message>
        <source>The coefficient at position %1 is too large.</source>
        <translation>Le coefficient à la position %1 est trop grand.</translation>
    </message>
    <message>
        <source>A coefficient of 0 at position %1.</source>
        <translation>Un coefficient 0 à la position %1.</translation>
    </message>
    <message>
        <source>A coefficient at position %1 counts nothing.</source>
        <translation>Un coefficient à la position %1 ne compte rien.</translation>
    </message>
    <message>
        <source>A state symbol at position %1 belongs to no formula.</source>
        <translation>Un symbole d'état à la position %1 n'appartient à aucune formule.</translation>
    </message>
    <message>
        <source>The electron at position %1 is written e-.</source>
        <translation>L'électron à la position %1 s'écrit e-.</translation>
    </message>
    <message>
        <source>'%1' is not a formula: %2</source>
        <translation>'%1' n'est pas une formule : %2</translation>
    </message>
    <message>
        <source>%1 is written twice on the same side (positions %2 and %3): write it once.</source>
        <translation>%1 est écrit deux fois du même côté (positions %2 et %3) : écrivez-le une fois.</translation>
    </message>
    <message>
        <source>%1 stands on both sides in the same form, so it cancels out and takes no part in the reaction: take it off both sides.</source>
        <translation>%1 figure des deux côtés sous la même forme : il s'annule et ne prend pas part à la réaction ; retirez-le des deux côtés.</translation>
    </message>
    <message>
        <source>%1 appears only among the reactants: no coefficients can balance it.</source>
        <translation>%1 n'apparaît que parmi les réactifs : aucun coefficient ne peut l'équilibrer.</translation>
    </message>
    <message>
        <source>%1 appears only among the products: no coefficients can balance it.</source>
        <translation>%1 n'apparaît que parmi les produits : aucun coefficient ne peut l'équilibrer.</translation>
    </message>
    <message>
        <source>The coefficients you gave do not balance the equation; these do.</source>
        <translation>Les coefficients donnés n'équilibrent pas l'équation ; ceux-ci l'équilibrent.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation.</source>
        <translation>Les coefficients donnés équilibrent l'équation.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation, but they are not the smallest whole numbers.</source>
        <translation>Les coefficients donnés équilibrent l'équation, mais ce ne sont pas les plus petits entiers.</translation>
    </message>
    <message>
        <source>The equation cannot be balanced: no whole numbers give the same atoms and charge on both sides. Check the formulas and charges.</source>
        <translation>L'équation ne peut pas être équilibrée : aucun entier ne donne les mêmes atomes et la même charge des deux côtés. Vérifiez les formules et les charges.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation; other coefficients would too, since it combines more than one reaction.</source>
        <translation>Les coefficients donnés équilibrent l'équation ; d'autres le feraient aussi, car elle combine plusieurs réactions.</translation>
    </message>
    <message>
        <source>The equation balances in more than one way: it is a combination of %1 independent reactions. Balance them one at a time, or give every coefficient to have them checked:</source>
        <translation>L'équation s'équilibre de plusieurs façons : elle combine %1 réactions indépendantes. Équilibrez-les une à une, ou donnez tous les coefficients pour les faire vérifier :</translation>
    </message>
    <message>
        <source>The equation cannot be balanced with %1 in it: the other species balance without it.</source>
        <translation>L'équation ne peut pas être équilibrée avec %1 : les autres espèces s'équilibrent sans.</translation>
    </message>
    <message>
        <source>The equation cannot be balanced as written: %1 would have to stand on the other side.</source>
        <translation>L'équation ne peut pas être équilibrée telle quelle : %1 devrait être de l'autre côté.</translation>
    </message>
</context>
<context>
    <name>GasLawPane</name>
    <message>
        <source>&amp;Pressure p:</source>
        <translation>&amp;Pression p :</translation>
    </message>
    <message>
        <source>&amp;Volume V:</source>
        <translation>&amp;Volume V :</translation>
    </message>
    <message>
        <source>&amp;Amount n:</source>
        <translation>&amp;Quantité n :</translation>
    </message>
    <message>
        <source>&amp;Temperature T:</source>
        <translation>&amp;Température T :</translation>
    </message>
    <message>
        <source>Gas &amp;formula (for n):</source>
        <translation>&amp;Formule du gaz (pour n) :</translation>
    </message>
    <message>
        <source>&amp;Mass (for n):</source>
        <translation>&amp;Masse (pour n) :</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Quantité de matière</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>A number in the unit chosen, or with its own unit: 25 C, 77 F, 298 K</source>
        <translation>Un nombre dans l'unité choisie, ou avec sa propre unité : 25 C, 77 F, 298 K</translation>
    </message>
    <message>
        <source>Formula of the gas</source>
        <translation>Formule du gaz</translation>
    </message>
    <message>
        <source>for example CO2</source>
        <translation>par exemple CO2</translation>
    </message>
    <message>
        <source>Mass of the gas</source>
        <translation>Masse du gaz</translation>
    </message>
    <message>
        <source>The molar mass of the gas</source>
        <translation>La masse molaire du gaz</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unité de %1</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Calculate with the gas law</source>
        <translation>Calculer avec la loi des gaz</translation>
    </message>
    <message>
        <source>p V = n R T with R = 8.314462618 J/(mol·K). Fill in three of p, V, n and T and leave the fourth empty; a formula and a mass may stand for n. Enter calculates.</source>
        <translation>p V = n R T avec R = 8,314462618 J/(mol·K). Saisissez trois de p, V, n et T et laissez le quatrième vide ; une formule et une masse peuvent remplacer n. Entrée calcule.</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
</context>
<context>
    <name>Quantities</name>
    <message>
        <source>'%1' is not a number.</source>
        <translation>'%1' n'est pas un nombre.</translation>
    </message>
    <message>
        <source>A temperature must lie above absolute zero (0 K, -273.15 °C, -459.67 °F).</source>
        <translation>Une température doit être au-dessus du zéro absolu (0 K, -273,15 °C, -459,67 °F).</translation>
    </message>
    <message>
        <source>Mass, amount, volume and concentration are above zero.</source>
        <translation>Masse, quantité de matière, volume et concentration sont supérieurs à zéro.</translation>
    </message>
    <message>
        <source>The values given do not agree with each other: empty the one to calculate.</source>
        <translation>Les valeurs saisies ne concordent pas : videz celle à calculer.</translation>
    </message>
    <message>
        <source>the mass</source>
        <translation>la masse</translation>
    </message>
    <message>
        <source>the mass (give the formula)</source>
        <translation>la masse (donnez la formule)</translation>
    </message>
    <message>
        <source>the amount</source>
        <translation>la quantité de matière</translation>
    </message>
    <message>
        <source>the volume</source>
        <translation>le volume</translation>
    </message>
    <message>
        <source>the concentration</source>
        <translation>la concentration</translation>
    </message>
    <message>
        <source>Not enough values to work out %1: give two of mass (with the formula), amount, volume and concentration.</source>
        <translation>Pas assez de valeurs pour calculer %1 : donnez deux valeurs parmi masse (avec la formule), quantité de matière, volume et concentration.</translation>
    </message>
    <message>
        <source>Fill in three of c₁, V₁, c₂ and V₂ and leave the one to calculate empty.</source>
        <translation>Saisissez trois de c₁, V₁, c₂ et V₂ et laissez vide celle à calculer.</translation>
    </message>
    <message>
        <source>Concentrations and volumes are above zero.</source>
        <translation>Les concentrations et les volumes sont supérieurs à zéro.</translation>
    </message>
    <message>
        <source>Pressure, volume, amount, mass and temperature are above zero.</source>
        <translation>Pression, volume, quantité de matière, masse et température sont supérieurs à zéro.</translation>
    </message>
    <message>
        <source>A mass stands for the amount only with the gas's formula.</source>
        <translation>Une masse ne remplace la quantité de matière qu'avec la formule du gaz.</translation>
    </message>
    <message>
        <source>The mass and the amount do not agree with the molar mass: empty one of them.</source>
        <translation>La masse et la quantité de matière ne concordent pas avec la masse molaire : videz l'une d'elles.</translation>
    </message>
    <message>
        <source>Every value is given: empty the one to calculate.</source>
        <translation>Toutes les valeurs sont saisies : videz celle à calculer.</translation>
    </message>
    <message>
        <source>Fill in three of pressure, volume, amount (or mass and formula) and temperature, and leave the one to calculate empty.</source>
        <translation>Saisissez trois de pression, volume, quantité de matière (ou masse et formule) et température, et laissez vide celle à calculer.</translation>
    </message>
    <message>
        <source>A mass gives the amount only with the formula of the solute.</source>
        <translation>Une masse ne donne la quantité de matière qu'avec la formule du soluté.</translation>
    </message>
</context>
<context>
    <name>QuantityField</name>
    <message>
        <source>Worked out from the other values; type here to give it yourself</source>
        <translation>Calculé à partir des autres valeurs ; écrivez ici pour le donner vous-même</translation>
    </message>
</context>
<context>
    <name>NuclideChart</name>
    <message>
        <source>y</source>
        <translation>a</translation>
    </message>
    <message>
        <source>d</source>
        <translation>j</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>fission</source>
        <translation>fission</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>demi-vie inconnue</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>désintégration inconnue</translation>
    </message>
</context>
<context>
    <name>NuclidePane</name>
    <message>
        <source>No known nuclide is called "%1". Type an element and a mass number, such as C-14, 14C or carbon 14.</source>
        <translation>Aucun nucléide connu ne s'appelle « %1 ». Tapez un élément et un nombre de masse, comme C-14, 14C ou carbone 14.</translation>
    </message>
    <message>
        <source>Point at a nuclide or move to one with the arrow keys; click it or press Enter to open its page.</source>
        <translation>Pointez un nucléide ou allez-y avec les flèches ; cliquez dessus ou appuyez sur Entrée pour ouvrir sa page.</translation>
    </message>
    <message>
        <source>Half-life:</source>
        <translation>Demi-vie :</translation>
    </message>
    <message>
        <source>Main decay:</source>
        <translation>Désintégration principale :</translation>
    </message>
    <message>
        <source>Dashed lines: the magic numbers %1 of protons (Z) and neutrons (N).</source>
        <translation>Lignes pointillées : les nombres magiques %1 de protons (Z) et de neutrons (N).</translation>
    </message>
    <message>
        <source>Colour by:</source>
        <translation>Couleur selon :</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Demi-vie</translation>
    </message>
    <message>
        <source>Decay mode</source>
        <translation>Mode de désintégration</translation>
    </message>
    <message>
        <source>Find: C-14, 14C, carbon 14</source>
        <translation>Chercher : C-14, 14C, carbone 14</translation>
    </message>
    <message>
        <source>The chart of the nuclides cannot be shown: %1</source>
        <translation>La carte des nucléides ne peut pas être affichée : %1</translation>
    </message>
</context>
</TS>
