<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Commands</name>
    <message>
        <source>&amp;About Tonalis...</source>
        <translation>À &amp;propos de Tonalis...</translation>
    </message>
    <message>
        <source>&amp;Alto Clef</source>
        <translation>Clé d&apos;&amp;ut 3e</translation>
    </message>
    <message>
        <source>&amp;Bass Clef</source>
        <translation>Clé de &amp;fa</translation>
    </message>
    <message>
        <source>&amp;Bass Guitar-To-Note</source>
        <translation>&amp;Basse vers note</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Drill</source>
        <translation>E&amp;xercices</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Fluency test</source>
        <translation>Test de &amp;fluidité</translation>
    </message>
    <message>
        <source>&amp;Grand Staff</source>
        <translation>&amp;Grande portée</translation>
    </message>
    <message>
        <source>&amp;Guitar-to-Note</source>
        <translation>G&amp;uitare vers note</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Individual Scores...</source>
        <translation>&amp;Résultats personnels...</translation>
    </message>
    <message>
        <source>&amp;Keyboard-to-Note</source>
        <translation>&amp;Clavier vers note</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Note-to-Keyboard</source>
        <translation>&amp;Note vers clavier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progrès</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>&amp;Tenor Clef</source>
        <translation>Clé d&apos;ut &amp;4e</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barre d&apos;&amp;outils</translation>
    </message>
    <message>
        <source>&amp;Treble Clef</source>
        <translation>Clé de &amp;sol</translation>
    </message>
    <message>
        <source>&amp;Using Help...</source>
        <translation>&amp;Utiliser l&apos;aide...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;ffichage</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Key Signature</source>
        <translation>&amp;Armure</translation>
    </message>
    <message>
        <source>Note-To-Bass Guitar</source>
        <translation>Note vers bass&amp;e</translation>
    </message>
    <message>
        <source>Note-to-Guitar</source>
        <translation>Note vers gui&amp;tare</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Top 10 Scores &amp;&amp;Times...</source>
        <translation>&amp;Meilleurs scores et temps...</translation>
    </message>
    <message>
        <source>&amp;Mezzo-Soprano Clef</source>
        <translation>Clé d&apos;ut &amp;2e</translation>
    </message>
    <message>
        <source>&amp;Soprano Clef</source>
        <translation>Clé d&apos;ut &amp;1re</translation>
    </message>
    <message>
        <source>&amp;Ukulele-to-Note</source>
        <translation>&amp;Ukulélé vers note</translation>
    </message>
    <message>
        <source>Ba&amp;ritone Clef</source>
        <translation>Clé d&apos;ut &amp;5e</translation>
    </message>
    <message>
        <source>Class &amp;Report...</source>
        <translation>&amp;Rapport de classe...</translation>
    </message>
    <message>
        <source>More Drills</source>
        <translation>Autres exercices</translation>
    </message>
    <message>
        <source>N&amp;ote-to-Ukulele</source>
        <translation>N&amp;ote vers ukulélé</translation>
    </message>
    <message>
        <source>Open Ass&amp;ignment...</source>
        <translation>Ouvrir un &amp;devoir...</translation>
    </message>
    <message>
        <source>Save Assignm&amp;ent...</source>
        <translation>Enregistrer comme de&amp;voir...</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>Staff</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>Grand staff</source>
        <translation>Grande portée</translation>
    </message>
    <message>
        <source>Fretboard, left-handed</source>
        <translation>Manche, pour gaucher</translation>
    </message>
    <message>
        <source>Fretboard</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>%1 sharp</source>
        <translation>%1 dièse</translation>
    </message>
    <message>
        <source>%1 flat</source>
        <translation>%1 bémol</translation>
    </message>
    <message>
        <source>staff</source>
        <translation>portée</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>As in &quot;the first leger line above the staff&quot;.</extracomment>
        <translation>première</translation>
    </message>
    <message>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>Whole note on line %1 of the %2</source>
        <translation>Ronde sur la ligne %1 de la %2</translation>
    </message>
    <message>
        <source>Whole note in space %1 of the %2</source>
        <translation>Ronde dans l&apos;interligne %1 de la %2</translation>
    </message>
    <message>
        <source>Whole note in the space above the %1</source>
        <translation>Ronde dans l&apos;interligne au-dessus de la %1</translation>
    </message>
    <message>
        <source>Whole note in the space below the %1</source>
        <translation>Ronde dans l&apos;interligne au-dessous de la %1</translation>
    </message>
    <message>
        <source>Whole note high above the %1</source>
        <translation>Ronde très au-dessus de la %1</translation>
    </message>
    <message>
        <source>Whole note far below the %1</source>
        <translation>Ronde très au-dessous de la %1</translation>
    </message>
    <message>
        <source>Whole note on the %1 leger line above the %2</source>
        <translation>Ronde sur la %1 ligne supplémentaire au-dessus de la %2</translation>
    </message>
    <message>
        <source>Whole note on the %1 leger line below the %2</source>
        <translation>Ronde sur la %1 ligne supplémentaire au-dessous de la %2</translation>
    </message>
    <message>
        <source>Whole note above the %1 leger line above the %2</source>
        <translation>Ronde au-dessus de la %1 ligne supplémentaire au-dessus de la %2</translation>
    </message>
    <message>
        <source>Whole note below the %1 leger line below the %2</source>
        <translation>Ronde au-dessous de la %1 ligne supplémentaire au-dessous de la %2</translation>
    </message>
    <message>
        <source>treble staff</source>
        <translation>portée en clé de sol</translation>
    </message>
    <message>
        <source>bass staff</source>
        <translation>portée en clé de fa</translation>
    </message>
    <message>
        <source>Fingering chart, left-handed</source>
        <translation>Tableau des doigtés, pour gaucher</translation>
    </message>
    <message>
        <source>Fingering chart</source>
        <translation>Tableau des doigtés</translation>
    </message>
    <message>
        <source>treble clef</source>
        <translation>clé de sol</translation>
    </message>
    <message>
        <source>bass clef</source>
        <translation>clé de fa</translation>
    </message>
    <message>
        <source>alto clef</source>
        <translation>clé d&apos;ut 3e ligne</translation>
    </message>
    <message>
        <source>tenor clef</source>
        <translation>clé d&apos;ut 4e ligne</translation>
    </message>
    <message>
        <source>Key signature without sharps or flats, %1</source>
        <translation>Armure sans dièse ni bémol, %1</translation>
    </message>
    <message>
        <source>Key signature of one sharp, %1</source>
        <translation>Armure d&apos;un dièse, %1</translation>
    </message>
    <message>
        <source>Key signature of one flat, %1</source>
        <translation>Armure d&apos;un bémol, %1</translation>
    </message>
    <message>
        <source>two</source>
        <extracomment>The number of sharps or flats, as in &quot;Key signature of two sharps&quot;.</extracomment>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>Key signature of %1 sharps, %2</source>
        <translation>Armure de %1 dièses, %2</translation>
    </message>
    <message>
        <source>Key signature of %1 flats, %2</source>
        <translation>Armure de %1 bémols, %2</translation>
    </message>
    <message>
        <source>Red dot on %1</source>
        <translation>Point rouge sur la %1</translation>
    </message>
    <message>
        <source>string %1, open</source>
        <translation>corde %1, à vide</translation>
    </message>
    <message>
        <source>string %1, fret %2</source>
        <translation>corde %1, case %2</translation>
    </message>
    <message>
        <source>white key %1 of %2, counted from the left</source>
        <translation>touche blanche %1 sur %2, en partant de la gauche</translation>
    </message>
    <message>
        <source>black key %1 of %2, counted from the left</source>
        <translation>touche noire %1 sur %2, en partant de la gauche</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Alto Clef</source>
        <translation>Clé d&apos;ut 3e</translation>
    </message>
    <message>
        <source>Alto clef note drill
Alto Clef</source>
        <translation>Exercice de notes en clé d&apos;ut 3e ligne
Clé d&apos;ut 3e</translation>
    </message>
    <message>
        <source>Bass Clef</source>
        <translation>Clé de fa</translation>
    </message>
    <message>
        <source>Bass Guitar to note drill
Bass Guitar to Note</source>
        <translation>Exercice de la basse vers la note
Basse vers note</translation>
    </message>
    <message>
        <source>Bass Guitar-to-Note</source>
        <translation>Basse vers note</translation>
    </message>
    <message>
        <source>Bass clef note drill
Bass Clef</source>
        <translation>Exercice de notes en clé de fa
Clé de fa</translation>
    </message>
    <message>
        <source>Grand Staff</source>
        <translation>Grande portée</translation>
    </message>
    <message>
        <source>Grand staff note drill
Grand Staff</source>
        <translation>Exercice de notes sur la grande portée
Grande portée</translation>
    </message>
    <message>
        <source>Guitar to note drill
Guitar to Note</source>
        <translation>Exercice de la guitare vers la note
Guitare vers note</translation>
    </message>
    <message>
        <source>Guitar-to-Note</source>
        <translation>Guitare vers note</translation>
    </message>
    <message>
        <source>Key Signature</source>
        <translation>Armure</translation>
    </message>
    <message>
        <source>Key signature drill
Key Signature</source>
        <translation>Exercice d&apos;armures
Armure</translation>
    </message>
    <message>
        <source>Keyboard to note drill
Keyboard to Note</source>
        <translation>Exercice du clavier vers la note
Clavier vers note</translation>
    </message>
    <message>
        <source>Keyboard-to-Note</source>
        <translation>Clavier vers note</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tonalités</translation>
    </message>
    <message>
        <source>Note to bass guitar drill
Note to Bass Guitar</source>
        <translation>Exercice de la note vers la basse
Note vers basse</translation>
    </message>
    <message>
        <source>Note to guitar drill
Note to Guitar</source>
        <translation>Exercice de la note vers la guitare
Note vers guitare</translation>
    </message>
    <message>
        <source>Note to keyboard drill
Note to Keyboard</source>
        <translation>Exercice de la note vers le clavier
Note vers clavier</translation>
    </message>
    <message>
        <source>Note-to-Bass Guitar</source>
        <translation>Note vers basse</translation>
    </message>
    <message>
        <source>Note-to-Guitar</source>
        <translation>Note vers guitare</translation>
    </message>
    <message>
        <source>Note-to-Keyboard</source>
        <translation>Note vers clavier</translation>
    </message>
    <message>
        <source>Reading notes on a staff</source>
        <translation>Lire les notes sur une portée</translation>
    </message>
    <message>
        <source>Tenor Clef</source>
        <translation>Clé d&apos;ut 4e</translation>
    </message>
    <message>
        <source>Tenor clef note drill
Tenor Clef</source>
        <translation>Exercice de notes en clé d&apos;ut 4e ligne
Clé d&apos;ut 4e</translation>
    </message>
    <message>
        <source>The bass guitar</source>
        <translation>La basse</translation>
    </message>
    <message>
        <source>The guitar</source>
        <translation>La guitare</translation>
    </message>
    <message>
        <source>The piano keyboard</source>
        <translation>Le clavier du piano</translation>
    </message>
    <message>
        <source>Treble Clef</source>
        <translation>Clé de sol</translation>
    </message>
    <message>
        <source>Treble clef note drill
Treble Clef</source>
        <translation>Exercice de notes en clé de sol
Clé de sol</translation>
    </message>
    <message>
        <source>Baritone Clef</source>
        <translation>Clé d&apos;ut 5e</translation>
    </message>
    <message>
        <source>Baritone clef note drill
Baritone Clef</source>
        <translation>Exercice de notes en clé d&apos;ut 5e ligne
Clé d&apos;ut 5e</translation>
    </message>
    <message>
        <source>Mezzo-Soprano Clef</source>
        <translation>Clé d&apos;ut 2e</translation>
    </message>
    <message>
        <source>Mezzo-soprano clef note drill
Mezzo-Soprano Clef</source>
        <translation>Exercice de notes en clé d&apos;ut 2e ligne
Clé d&apos;ut 2e</translation>
    </message>
    <message>
        <source>Note to ukulele drill
Note to Ukulele</source>
        <translation>Exercice de la note vers le ukulélé
Note vers ukulélé</translation>
    </message>
    <message>
        <source>Note-to-Ukulele</source>
        <translation>Note vers ukulélé</translation>
    </message>
    <message>
        <source>Soprano Clef</source>
        <translation>Clé d&apos;ut 1re</translation>
    </message>
    <message>
        <source>Soprano clef note drill
Soprano Clef</source>
        <translation>Exercice de notes en clé d&apos;ut 1re ligne
Clé d&apos;ut 1re</translation>
    </message>
    <message>
        <source>The ukulele</source>
        <translation>Le ukulélé</translation>
    </message>
    <message>
        <source>Ukulele to note drill
Ukulele to Note</source>
        <translation>Exercice du ukulélé vers la note
Ukulélé vers note</translation>
    </message>
    <message>
        <source>Ukulele-to-Note</source>
        <translation>Ukulélé vers note</translation>
    </message>
</context>
<context>
    <name>Layouts</name>
    <message>
        <source>Tonalis Options</source>
        <translation>Options de Tonalis</translation>
    </message>
    <message>
        <source>&amp;Answer from a MIDI keyboard</source>
        <translation>&amp;Répondre avec un clavier MIDI</translation>
    </message>
    <message>
        <source>&amp;Both</source>
        <translation>&amp;Les deux</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>En &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Confirm Exit</source>
        <translation>&amp;Confirmer avant de quitter</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Périphérique</translation>
    </message>
    <message>
        <source>&amp;Display Notes</source>
        <translation>&amp;Afficher les notes</translation>
    </message>
    <message>
        <source>&amp;Enable Options Security</source>
        <translation>&amp;Protéger les options</translation>
    </message>
    <message>
        <source>&amp;Flats</source>
        <translation>&amp;Bémols</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>À &amp;gauche</translation>
    </message>
    <message>
        <source>&amp;Listen for played or sung notes</source>
        <translation>É&amp;couter les notes jouées ou chantées</translation>
    </message>
    <message>
        <source>&amp;MIDI</source>
        <translation>&amp;MIDI</translation>
    </message>
    <message>
        <source>&amp;Measure the room</source>
        <translation>&amp;Mesurer la pièce</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <source>&amp;Play the keys I press</source>
        <translation>&amp;Jouer les touches enfoncées</translation>
    </message>
    <message>
        <source>&amp;Re-enter:</source>
        <translation>&amp;Confirmer :</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>À &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Sensitivity</source>
        <translation>&amp;Sensibilité</translation>
    </message>
    <message>
        <source>&amp;Set Time Limit</source>
        <translation>&amp;Limiter le temps</translation>
    </message>
    <message>
        <source>&amp;Sharps</source>
        <translation>&amp;Dièses</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Source</translation>
    </message>
    <message>
        <source>&amp;Stretch BMP Image</source>
        <translation>É&amp;tirer l&apos;image BMP</translation>
    </message>
    <message>
        <source>&amp;Test Mode</source>
        <translation>Mode &amp;test</translation>
    </message>
    <message>
        <source>&amp;Time Drills</source>
        <translation>&amp;Chronométrer</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>En &amp;haut</translation>
    </message>
    <message>
        <source>&amp;WAVE</source>
        <translation>&amp;WAVE</translation>
    </message>
    <message>
        <source>All connected devices</source>
        <translation>Tous les périphériques branchés</translation>
    </message>
    <message>
        <source>Allow Keyboard Input</source>
        <translation>Saisie au clavier</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Ut 3e</translation>
    </message>
    <message>
        <source>Alto Clef</source>
        <translation>Clé d&apos;ut 3e</translation>
    </message>
    <message>
        <source>Alto Clef:</source>
        <translation>Clé d&apos;ut 3e :</translation>
    </message>
    <message>
        <source>Answer Pause Time</source>
        <translation>Pause après réponse</translation>
    </message>
    <message>
        <source>BMP File</source>
        <translation>Fichier BMP</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>Bass Clef</source>
        <translation>Clé de fa</translation>
    </message>
    <message>
        <source>Bass Clef:</source>
        <translation>Clé de fa :</translation>
    </message>
    <message>
        <source>Bass Guitar</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Bass Guitar Fingering</source>
        <translation>Doigtés de basse</translation>
    </message>
    <message>
        <source>Bass Guitar-To-Note:</source>
        <translation>Basse vers note :</translation>
    </message>
    <message>
        <source>Best Score
 (by percent)</source>
        <translation>Meilleur score
 (en pourcentage)</translation>
    </message>
    <message>
        <source>Best Time
(for 100% score)</source>
        <translation>Meilleur temps
(à 100 %)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Tout effacer</translation>
    </message>
    <message>
        <source>Clef</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Clef Drill Range</source>
        <translation>Étendue des exercices de clés</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Daily &amp;goal (min.):</source>
        <translation>&amp;Objectif (min/j) :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Default device</source>
        <translation>Périphérique par défaut</translation>
    </message>
    <message>
        <source>Disable Stop Button</source>
        <translation>Désactiver le bouton Arrêt</translation>
    </message>
    <message>
        <source>Do, Re, Mi</source>
        <translation>Do, Ré, Mi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Drill Items</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>E&amp;xact octave</source>
        <translation>Octave e&amp;xacte</translation>
    </message>
    <message>
        <source>Error Pause Time</source>
        <translation>Pause après erreur</translation>
    </message>
    <message>
        <source>Fanfares</source>
        <translation>Fanfares</translation>
    </message>
    <message>
        <source>Flash Card Item Time</source>
        <translation>Temps par carte éclair</translation>
    </message>
    <message>
        <source>Full Range - leger lines</source>
        <translation>Étendue complète</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Grand Staff</source>
        <translation>Grande portée</translation>
    </message>
    <message>
        <source>Grand Staff:</source>
        <translation>Grande portée :</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Guitar Fingering</source>
        <translation>Doigtés de guitare</translation>
    </message>
    <message>
        <source>Guitar Tablature</source>
        <translation>Tablature de guitare</translation>
    </message>
    <message>
        <source>Guitar-To-Note:</source>
        <translation>Guitare vers note :</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Aigu</translation>
    </message>
    <message>
        <source>I use &amp;headphones</source>
        <translation>J&apos;utilise un &amp;casque</translation>
    </message>
    <message>
        <source>In Staff - no leger lines</source>
        <translation>Portée seule</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Individual Score Statistics</source>
        <translation>Résultats personnels</translation>
    </message>
    <message>
        <source>Key Signature</source>
        <translation>Armure</translation>
    </message>
    <message>
        <source>Key Signature:</source>
        <translation>Armure :</translation>
    </message>
    <message>
        <source>Keyboard-To-Note:</source>
        <translation>Clavier vers note :</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Large &amp;Key Letters</source>
        <translation>&amp;Grandes lettres</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Grave</translation>
    </message>
    <message>
        <source>MIDI Bonk Sound</source>
        <translation>Son d&apos;erreur MIDI</translation>
    </message>
    <message>
        <source>MIDI Input</source>
        <translation>Entrée MIDI</translation>
    </message>
    <message>
        <source>MIDI Volume</source>
        <translation>Volume MIDI</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Maj.</translation>
    </message>
    <message>
        <source>Major Key</source>
        <translation>Ton majeur</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Medium Loud</source>
        <translation>Mezzo forte</translation>
    </message>
    <message>
        <source>Medium Soft</source>
        <translation>Mezzo piano</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>No BMP File Assigned</source>
        <translation>Aucun fichier BMP choisi</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Note Names</source>
        <translation>Noms des notes</translation>
    </message>
    <message>
        <source>Note-To-Bass Guitar:</source>
        <translation>Note vers basse :</translation>
    </message>
    <message>
        <source>Note-To-Guitar:</source>
        <translation>Note vers guitare :</translation>
    </message>
    <message>
        <source>Note-To-Keyboard:</source>
        <translation>Note vers clavier :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Options Password</source>
        <translation>Mot de passe des options</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Piano Keyboard</source>
        <translation>Clavier de piano</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>Jouer les &amp;sons</translation>
    </message>
    <message>
        <source>Please enter your security password:
(alpha only - maximum 32 characters)</source>
        <translation>Veuillez saisir votre mot de passe :
(lettres seulement - 32 caractères au plus)</translation>
    </message>
    <message>
        <source>Range Count</source>
        <translation>Nombre d&apos;armures</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Restant</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Select the note naming system of your choice or edit the label names individually.</source>
        <translation>Choisissez un système de noms de notes ou modifiez les noms un par un.</translation>
    </message>
    <message>
        <source>Show &amp;Progress Bar</source>
        <translation>Barre de &amp;progression</translation>
    </message>
    <message>
        <source>Show Note Letter</source>
        <translation>Afficher le nom de la note</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sound Type</source>
        <translation>Type de son</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Ut 4e</translation>
    </message>
    <message>
        <source>Tenor Clef</source>
        <translation>Clé d&apos;ut 4e</translation>
    </message>
    <message>
        <source>Tenor Clef:</source>
        <translation>Clé d&apos;ut 4e :</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Chrono</translation>
    </message>
    <message>
        <source>Tonalis Logo</source>
        <translation>Logo Tonalis</translation>
    </message>
    <message>
        <source>Tonalis Logo (neg.)</source>
        <translation>Logo Tonalis (nég.)</translation>
    </message>
    <message>
        <source>Toolbar Alignment</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Treble Clef</source>
        <translation>Clé de sol</translation>
    </message>
    <message>
        <source>Treble Clef:</source>
        <translation>Clé de sol :</translation>
    </message>
    <message>
        <source>Wallpaper Background</source>
        <translation>Fond d&apos;écran</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Top Ten Scores</source>
        <translation>Dix meilleurs scores</translation>
    </message>
    <message>
        <source>German: H for B</source>
        <translation>Allemand : H = si</translation>
    </message>
    <message>
        <source>&amp;Left-handed fretboards</source>
        <translation>Manches pour &amp;gauchers</translation>
    </message>
    <message>
        <source>&amp;Strings</source>
        <translation>&amp;Cordes</translation>
    </message>
    <message>
        <source>&amp;Tuning</source>
        <translation>&amp;Accordage</translation>
    </message>
    <message>
        <source>5 (low B)</source>
        <translation>5 (si grave)</translation>
    </message>
    <message>
        <source>Baritone Clef</source>
        <translation>Clé d&apos;ut 5e</translation>
    </message>
    <message>
        <source>DADGAD (D A D G A D)</source>
        <translation>DADGAD (ré la ré sol la ré)</translation>
    </message>
    <message>
        <source>Drop D (D A D G B E)</source>
        <translation>Drop D (ré la ré sol si mi)</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
    <message>
        <source>Guitar &amp;clef (treble with 8 below)</source>
        <translation>Clé de sol &amp;octaviée (8 en dessous)</translation>
    </message>
    <message>
        <source>Half a step down (Eb Ab Db Gb Bb Eb)</source>
        <translation>Demi-ton plus bas (mib lab réb solb sib mib)</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Instruments</translation>
    </message>
    <message>
        <source>Mezzo-Soprano Clef</source>
        <translation>Clé d&apos;ut 2e</translation>
    </message>
    <message>
        <source>Open D (D A D F# A D)</source>
        <translation>Open D (ré la ré fa# la ré)</translation>
    </message>
    <message>
        <source>Open G (D G D G B D)</source>
        <translation>Open G (ré sol ré sol si ré)</translation>
    </message>
    <message>
        <source>Soprano Clef</source>
        <translation>Clé d&apos;ut 1re</translation>
    </message>
    <message>
        <source>Standard (E A D G B E)</source>
        <translation>Standard (mi la ré sol si mi)</translation>
    </message>
    <message>
        <source>Ukulele</source>
        <translation>Ukulélé</translation>
    </message>
    <message>
        <source>Ukulele Fingering</source>
        <translation>Doigtés de ukulélé</translation>
    </message>
    <message>
        <source>Upper staff</source>
        <translation>Portée supérieure</translation>
    </message>
    <message>
        <source>%1 of %2 notes chosen</source>
        <translation>%1 notes choisies sur %2</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Toutes</translation>
    </message>
    <message>
        <source>&amp;Choose notes…</source>
        <translation>&amp;Choisir les notes…</translation>
    </message>
    <message>
        <source>&amp;Highest</source>
        <translation>Plus a&amp;igu</translation>
    </message>
    <message>
        <source>&amp;Key</source>
        <translation>&amp;Tonalité</translation>
    </message>
    <message>
        <source>&amp;Lines only</source>
        <translation>&amp;Lignes</translation>
    </message>
    <message>
        <source>&amp;Lowest</source>
        <translation>Plus &amp;grave</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucune</translation>
    </message>
    <message>
        <source>&amp;Sharps and flats</source>
        <translation>&amp;Altérations</translation>
    </message>
    <message>
        <source>&amp;Spaces only</source>
        <translation>&amp;Interlignes</translation>
    </message>
    <message>
        <source>&amp;Weak notes</source>
        <translation>Notes &amp;faibles</translation>
    </message>
    <message>
        <source>A major (3 sharps)</source>
        <translation>La majeur (3 dièses)</translation>
    </message>
    <message>
        <source>Ab major (4 flats)</source>
        <translation>Lab majeur (4 bémols)</translation>
    </message>
    <message>
        <source>B major (5 sharps)</source>
        <translation>Si majeur (5 dièses)</translation>
    </message>
    <message>
        <source>Bb major (2 flats)</source>
        <translation>Sib majeur (2 bémols)</translation>
    </message>
    <message>
        <source>C# major (7 sharps)</source>
        <translation>Do# majeur (7 dièses)</translation>
    </message>
    <message>
        <source>C&amp;ustom range</source>
        <translation>Tessit&amp;ure personnalisée</translation>
    </message>
    <message>
        <source>Cb major (7 flats)</source>
        <translation>Dob majeur (7 bémols)</translation>
    </message>
    <message>
        <source>Choose Notes</source>
        <translation>Choisir les notes</translation>
    </message>
    <message>
        <source>Click a note to take it in or out of the drill.</source>
        <translation>Cliquez sur une note pour la choisir ou la retirer.</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>D major (2 sharps)</source>
        <translation>Ré majeur (2 dièses)</translation>
    </message>
    <message>
        <source>D&amp;rill</source>
        <translation>E&amp;xercice</translation>
    </message>
    <message>
        <source>Db major (5 flats)</source>
        <translation>Réb majeur (5 bémols)</translation>
    </message>
    <message>
        <source>E major (4 sharps)</source>
        <translation>Mi majeur (4 dièses)</translation>
    </message>
    <message>
        <source>Eb major (3 flats)</source>
        <translation>Mib majeur (3 bémols)</translation>
    </message>
    <message>
        <source>F major (1 flat)</source>
        <translation>Fa majeur (1 bémol)</translation>
    </message>
    <message>
        <source>F# major (6 sharps)</source>
        <translation>Fa# majeur (6 dièses)</translation>
    </message>
    <message>
        <source>G major (1 sharp)</source>
        <translation>Sol majeur (1 dièse)</translation>
    </message>
    <message>
        <source>Gb major (6 flats)</source>
        <translation>Solb majeur (6 bémols)</translation>
    </message>
    <message>
        <source>L&amp;eger lines only</source>
        <translation>Lignes &amp;suppl.</translation>
    </message>
    <message>
        <source>Lower staff</source>
        <translation>Portée inférieure</translation>
    </message>
    <message>
        <source>Flats</source>
        <comment>which sharps and flats</comment>
        <translation>Bémols</translation>
    </message>
    <message>
        <source>None</source>
        <comment>daily goal</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>None</source>
        <comment>which sharps and flats</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Sharps</source>
        <comment>which sharps and flats</comment>
        <translation>Dièses</translation>
    </message>
    <message>
        <source>Sharps and flats</source>
        <comment>which sharps and flats</comment>
        <translation>Dièses et bémols</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Fluency test</source>
        <translation>Test de fluidité</translation>
    </message>
    <message>
        <source>No microphone was found, so nothing is heard.</source>
        <translation>Aucun micro n&apos;a été trouvé : rien n&apos;est entendu.</translation>
    </message>
    <message>
        <source>The microphone stopped (unplugged or failed), so nothing is heard.</source>
        <translation>Le micro s&apos;est arrêté (débranché ou en panne) : rien n&apos;est entendu.</translation>
    </message>
    <message>
        <source>The microphone could not be opened, so nothing is heard: </source>
        <translation>Le micro n&apos;a pas pu être ouvert, rien n&apos;est entendu : </translation>
    </message>
    <message>
        <source>The microphone has not answered yet, so nothing is heard.</source>
        <translation>Le micro n&apos;a pas encore répondu : rien n&apos;est entendu.</translation>
    </message>
    <message>
        <source>YOUR TIME IS UP</source>
        <translation>LE TEMPS EST ÉCOULÉ</translation>
    </message>
    <message>
        <source>Better luck next time!</source>
        <translation>Ce sera mieux la prochaine fois !</translation>
    </message>
    <message>
        <source>Today&apos;s goal of %1 minutes is reached.</source>
        <translation>L&apos;objectif du jour de %1 minutes est atteint.</translation>
    </message>
    <message>
        <source>No MIDI input was found.</source>
        <translation>Aucune entrée MIDI n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>Do you want to save your scores?</source>
        <translation>Voulez-vous enregistrer vos résultats ?</translation>
    </message>
    <message>
        <source>Exit Tonalis?</source>
        <translation>Quitter Tonalis ?</translation>
    </message>
    <message>
        <source>The number of drill items must be a whole number from 1 to 999.

Please choose a drill length on the Drill page of the options.</source>
        <translation>Le nombre de questions doit être un nombre entier de 1 à 999.

Choisissez une longueur d&apos;exercice sur la page Exercice des options.</translation>
    </message>
    <message>
        <source>Practice history is not being saved: </source>
        <translation>L&apos;historique n&apos;est pas enregistré : </translation>
    </message>
    <message>
        <source>The practice history file was damaged. It was set aside as %1 and a new one begun.</source>
        <translation>Le fichier de l&apos;historique était endommagé. Il a été mis de côté sous le nom %1 et un nouveau a été commencé.</translation>
    </message>
    <message>
        <source>%1 is not a practice history. It was set aside as %2 and a new one begun.</source>
        <translation>%1 n&apos;est pas un historique. Il a été mis de côté sous le nom %2 et un nouveau a été commencé.</translation>
    </message>
    <message>
        <source>Practice history saved again</source>
        <translation>L&apos;historique est de nouveau enregistré</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Format de fichier inattendu.</translation>
    </message>
    <message>
        <source>Please enter a name!</source>
        <translation>Veuillez saisir un nom !</translation>
    </message>
    <message>
        <source>Keep Smiling!</source>
        <translation>Courage !</translation>
    </message>
    <message>
        <source>You Can Do Better!</source>
        <translation>Tu peux mieux faire !</translation>
    </message>
    <message>
        <source>Not Bad!</source>
        <translation>Pas mal !</translation>
    </message>
    <message>
        <source>Good Job!</source>
        <translation>Bon travail !</translation>
    </message>
    <message>
        <source>Excellent Job!</source>
        <translation>Excellent travail !</translation>
    </message>
    <message>
        <source>PERFECT SCORE!</source>
        <translation>SANS FAUTE !</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>%1 drill</source>
        <translation>exercice %1</translation>
    </message>
    <message>
        <source>Percent Correct: %1%</source>
        <translation>Réponses justes : %1 %</translation>
    </message>
    <message>
        <source>Treble Clef - </source>
        <translation>Clé de sol - </translation>
    </message>
    <message>
        <source>Bass Clef - </source>
        <translation>Clé de fa - </translation>
    </message>
    <message>
        <source>Alto Clef - </source>
        <translation>Clé d&apos;ut 3e - </translation>
    </message>
    <message>
        <source>Tenor Clef - </source>
        <translation>Clé d&apos;ut 4e - </translation>
    </message>
    <message>
        <source>Minor Key</source>
        <translation>Ton mineur</translation>
    </message>
    <message>
        <source>Major Key</source>
        <translation>Ton majeur</translation>
    </message>
    <message>
        <source>Key Signature - </source>
        <translation>Armure - </translation>
    </message>
    <message>
        <source>its file cannot be created or opened.</source>
        <translation>son fichier ne peut être ni créé ni ouvert.</translation>
    </message>
    <message>
        <source>its file or folder is read-only.</source>
        <translation>son fichier ou son dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>le disque est plein.</translation>
    </message>
    <message>
        <source>another program keeps its file locked.</source>
        <translation>un autre programme garde son fichier verrouillé.</translation>
    </message>
    <message>
        <source>the disk reported an error.</source>
        <translation>le disque a signalé une erreur.</translation>
    </message>
    <message>
        <source>its file was made by a newer version of Tonalis and is only read.</source>
        <translation>son fichier vient d&apos;une version plus récente de Tonalis et n&apos;est que lu.</translation>
    </message>
    <message>
        <source>Today: %1 min</source>
        <translation>Aujourd&apos;hui : %1 min</translation>
    </message>
    <message>
        <source>Today: %1 min, %2 day in a row</source>
        <translation>Aujourd&apos;hui : %1 min, %2 jour d&apos;affilée</translation>
    </message>
    <message>
        <source>Today: %1 min, %2 days in a row</source>
        <translation>Aujourd&apos;hui : %1 min, %2 jours d&apos;affilée</translation>
    </message>
    <message>
        <source>%1 read as %2: %3 time</source>
        <translation>%1 lu comme %2 : %3 fois</translation>
    </message>
    <message>
        <source>%1 read as %2: %3 times</source>
        <translation>%1 lu comme %2 : %3 fois</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Clear the practice history of every drill?

Every run and answer kept so far is removed; this cannot be undone.</source>
        <translation>Effacer l&apos;historique de tous les exercices ?

Toutes les séries et réponses gardées jusqu&apos;ici seront supprimées ; c&apos;est irréversible.</translation>
    </message>
    <message>
        <source>The practice history could not be cleared.</source>
        <translation>L&apos;historique n&apos;a pas pu être effacé.</translation>
    </message>
    <message>
        <source>You are about to change the count of test items which will affect
the relationship of all new scores and previously saved scores.

Do you want to clear all existing top scores?</source>
        <translation>Vous allez changer le nombre de questions du test, ce qui touche
le rapport entre les nouveaux scores et ceux déjà enregistrés.

Voulez-vous effacer tous les meilleurs scores existants ?</translation>
    </message>
    <message>
        <source>WARNING: Passwords do not match.
Please re-enter your password</source>
        <translation>ATTENTION : les mots de passe ne correspondent pas.
Veuillez saisir à nouveau votre mot de passe</translation>
    </message>
    <message>
        <source>WARNING: Password contains numbers.
Please re-enter your password</source>
        <translation>ATTENTION : le mot de passe contient des chiffres.
Veuillez saisir à nouveau votre mot de passe</translation>
    </message>
    <message>
        <source>The options password could not be set, so the options lock stays as it was.</source>
        <translation>Le mot de passe des options n&apos;a pas pu être défini ; la protection reste telle quelle.</translation>
    </message>
    <message>
        <source>Measuring the room: keep quiet for three seconds.</source>
        <translation>Mesure de la pièce : silence pendant trois secondes.</translation>
    </message>
    <message>
        <source>The microphone could not be opened, so the room cannot be measured.</source>
        <translation>Le micro n&apos;a pas pu être ouvert : la pièce ne peut pas être mesurée.</translation>
    </message>
    <message>
        <source>Room noise: %1 dB</source>
        <translation>Bruit de la pièce : %1 dB</translation>
    </message>
    <message>
        <source>The room&apos;s noise is at %1 dB below full scale, so the sensitivity is now %2. The room is loud: play or sing close to the microphone.</source>
        <translation>Le bruit de la pièce est à %1 dB sous la pleine échelle ; la sensibilité est maintenant de %2. La pièce est bruyante : jouez ou chantez près du micro.</translation>
    </message>
    <message>
        <source>The room&apos;s noise is at %1 dB below full scale, so the sensitivity is now %2.</source>
        <translation>Le bruit de la pièce est à %1 dB sous la pleine échelle ; la sensibilité est maintenant de %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Veuillez saisir %1 caractères au plus.</translation>
    </message>
    <message>
        <source>Sound Files (*.wav)</source>
        <translation>Fichiers son (*.wav)</translation>
    </message>
    <message>
        <source>All Sound Files (*.wav *.flac *.ogg *.oga *.mp3)</source>
        <translation>Tous les fichiers son (*.wav *.flac *.ogg *.oga *.mp3)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>The sound file cannot be found:
%1</source>
        <translation>Le fichier son est introuvable :
%1</translation>
    </message>
    <message>
        <source>Tonalis Files (*.tlx)</source>
        <translation>Fichiers Tonalis (*.tlx)</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Une erreur inconnue s&apos;est produite en accédant à %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contient un chemin non valide.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 n&apos;a pas pu être ouvert : trop de fichiers sont ouverts.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>L&apos;accès à %1 a été refusé.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Un descripteur de fichier non valide était associé à %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 n&apos;a pas pu être supprimé : c&apos;est le dossier courant.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 n&apos;a pas pu être créé : le dossier est plein.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Échec du positionnement dans %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Une erreur matérielle d&apos;E/S a été signalée en accédant à %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Une violation de partage s&apos;est produite en accédant à %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Une violation de verrouillage s&apos;est produite en accédant à %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disque plein en accédant à %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Tentative d&apos;accès à %1 au-delà de sa fin.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Impossible d&apos;enregistrer le document.</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Nom de fichier non valide.</translation>
    </message>
    <message>
        <source>Cannot find the sound file &quot;%1&quot;.</source>
        <translation>Le fichier son « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sound file.</source>
        <translation>« %1 » n&apos;est pas un fichier son.</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is too large to play.</source>
        <translation>Le fichier son « %1 » est trop gros pour être joué.</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is too long to play.</source>
        <translation>Le fichier son « %1 » est trop long pour être joué.</translation>
    </message>
    <message>
        <source>Cannot read the sound file &quot;%1&quot;.</source>
        <translation>Impossible de lire le fichier son « %1 ».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound file.</source>
        <translation>Le fichier « %1 » n&apos;est pas un fichier son WAVE.</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is in a wave format that cannot be played.</source>
        <translation>Le fichier son « %1 » est dans un format WAVE qui ne peut pas être joué.</translation>
    </message>
    <message>
        <source>no reason given.</source>
        <translation>sans raison donnée.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossible d&apos;ouvrir le document.</translation>
    </message>
    <message>
        <source>%1 notes per minute, %2% right.</source>
        <translation>%1 notes par minute, %2 % de réponses justes.</translation>
    </message>
    <message>
        <source> This is your first fluency test of this drill.</source>
        <translation> C&apos;est votre premier test de fluidité de cet exercice.</translation>
    </message>
    <message>
        <source> A new best: before it, %1.</source>
        <translation> Nouveau record : auparavant, %1.</translation>
    </message>
    <message>
        <source> As fast as your best.</source>
        <translation> Aussi rapide que votre record.</translation>
    </message>
    <message>
        <source> Your best is %1.</source>
        <translation> Votre record est de %1.</translation>
    </message>
    <message>
        <source> %1 more than last time.</source>
        <translation> %1 de plus que la dernière fois.</translation>
    </message>
    <message>
        <source> %1 fewer than last time.</source>
        <translation> %1 de moins que la dernière fois.</translation>
    </message>
    <message>
        <source> The same as last time.</source>
        <translation> Autant que la dernière fois.</translation>
    </message>
    <message>
        <source>Some values of this assignment cannot be used, and the drill&apos;s defaults take their place:

%1</source>
        <translation>Certaines valeurs de ce devoir sont inutilisables ; les valeurs par défaut de l&apos;exercice les remplacent :

%1</translation>
    </message>
    <message>
        <source>%1 cannot be opened as an assignment:
%2</source>
        <translation>%1 ne peut pas être ouvert comme devoir :
%2</translation>
    </message>
    <message>
        <source>No random key could be made for the assignment.</source>
        <translation>Aucune clé aléatoire n&apos;a pu être créée pour le devoir.</translation>
    </message>
    <message>
        <source>Every attempt this assignment allows (%1) has been made.</source>
        <translation>Toutes les tentatives permises par ce devoir (%1) ont été faites.</translation>
    </message>
    <message>
        <source>Pass mark of %1% reached.</source>
        <translation>Seuil de réussite de %1 % atteint.</translation>
    </message>
    <message>
        <source>Pass mark of %1% not reached.</source>
        <translation>Seuil de réussite de %1 % non atteint.</translation>
    </message>
    <message>
        <source>The result of this attempt could not be added to %1:
%2

The results already there are kept.</source>
        <translation>Le résultat de cette tentative n&apos;a pas pu être ajouté à %1 :
%2

Les résultats déjà présents sont conservés.</translation>
    </message>
    <message>
        <source>Assignments are saved with the options unlocked. Open the options and enter the password first.</source>
        <translation>Les devoirs s&apos;enregistrent avec les options déverrouillées. Ouvrez d&apos;abord les options et saisissez le mot de passe.</translation>
    </message>
    <message>
        <source>The assignment could not be saved to %1:
%2</source>
        <translation>Le devoir n&apos;a pas pu être enregistré dans %1 :
%2</translation>
    </message>
    <message>
        <source>Tonalis Assignments (*.tlxa)</source>
        <translation>Devoirs Tonalis (*.tlxa)</translation>
    </message>
    <message>
        <source>Open Assignment</source>
        <translation>Ouvrir un devoir</translation>
    </message>
    <message>
        <source>Save Assignment</source>
        <translation>Enregistrer le devoir</translation>
    </message>
    <message>
        <source>Class Report</source>
        <translation>Rapport de classe</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Devoir</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titre</translation>
    </message>
    <message>
        <source>sharps and flats</source>
        <translation>dièses et bémols</translation>
    </message>
    <message>
        <source>range</source>
        <translation>tessiture</translation>
    </message>
    <message>
        <source>lower staff&apos;s range</source>
        <translation>tessiture de la portée inférieure</translation>
    </message>
    <message>
        <source>chosen notes</source>
        <translation>notes choisies</translation>
    </message>
    <message>
        <source>key</source>
        <translation>tonalité</translation>
    </message>
    <message>
        <source>number of items</source>
        <translation>nombre de questions</translation>
    </message>
    <message>
        <source>time limit</source>
        <translation>limite de temps</translation>
    </message>
    <message>
        <source>pass mark</source>
        <translation>seuil de réussite</translation>
    </message>
    <message>
        <source>due date</source>
        <translation>date de remise</translation>
    </message>
    <message>
        <source>attempts allowed</source>
        <translation>tentatives permises</translation>
    </message>
    <message>
        <source>results key</source>
        <translation>clé des résultats</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>too large to be a results or score file</source>
        <translation>trop grand pour un fichier de résultats ou de scores</translation>
    </message>
    <message>
        <source>not a results file</source>
        <translation>pas un fichier de résultats</translation>
    </message>
    <message>
        <source>line %1 is damaged</source>
        <translation>la ligne %1 est endommagée</translation>
    </message>
    <message>
        <source>not a score file</source>
        <translation>pas un fichier de scores</translation>
    </message>
    <message>
        <source>a link to a place outside the folder</source>
        <translation>un lien vers un emplacement hors du dossier</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>not an assignment file</source>
        <translation>pas un fichier de devoir</translation>
    </message>
    <message>
        <source>made by a newer version of Tonalis</source>
        <translation>créé par une version plus récente de Tonalis</translation>
    </message>
    <message>
        <source>it names no drill of this program</source>
        <translation>il ne désigne aucun exercice de ce programme</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <translation>Le rapport n&apos;a pas pu être enregistré dans %1 :
%2</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded.</source>
        <translation>L&apos;impression n&apos;est pas disponible : le module d&apos;impression n&apos;a pas pu être chargé.</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>run</source>
        <translation>série</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>séries</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>réponse</translation>
    </message>
    <message>
        <source>answers</source>
        <translation>réponses</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>new</source>
        <translation>nouvelles</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>due</source>
        <translation>à revoir</translation>
    </message>
    <message>
        <source>known</source>
        <translation>sues</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>non vérifié</translation>
    </message>
    <message>
        <source>altered</source>
        <translation>modifié</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Devoir</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Tentatives</translation>
    </message>
    <message>
        <source>Last date</source>
        <translation>Dernière date</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Altered</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Save Assignment</source>
        <translation>Enregistrer le devoir</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Due by</source>
        <translation>À rendre &amp;avant le</translation>
    </message>
    <message>
        <source>Any number</source>
        <translation>Illimitées</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>D&amp;rill:</source>
        <translation>E&amp;xercice :</translation>
    </message>
    <message>
        <source>&amp;Items:</source>
        <translation>&amp;Questions :</translation>
    </message>
    <message>
        <source>Time &amp;limit:</source>
        <translation>&amp;Limite de temps :</translation>
    </message>
    <message>
        <source>&amp;Pass mark:</source>
        <translation>Seuil de &amp;réussite :</translation>
    </message>
    <message>
        <source>&amp;Attempts allowed:</source>
        <translation>Tentatives &amp;permises :</translation>
    </message>
    <message>
        <source>The drill&apos;s sharps and flats, range, chosen notes and key are those set in the options now.</source>
        <translation>Les dièses et bémols, la tessiture, les notes choisies et la tonalité de l&apos;exercice sont ceux réglés en ce moment dans les options.</translation>
    </message>
    <message>
        <source>Class Report</source>
        <translation>Rapport de classe</translation>
    </message>
    <message>
        <source>Files not used</source>
        <translation>Fichiers non utilisés</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The class&apos;s most missed notes:</source>
        <translation>Les notes les plus manquées de la classe :</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>CORRECT KEY - WRONG OCTAVE</source>
        <translation>BONNE TOUCHE - MAUVAISE OCTAVE</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Créer un nouveau document
Nouveau</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Afficher les informations du programme, le numéro de version et le copyright
À propos</translation>
    </message>
    <message>
        <source>Display top ten scores and times
Top Ten Scores</source>
        <translation>Afficher les dix meilleurs scores et temps
Meilleurs scores</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Impossible d&apos;ouvrir l&apos;aide.</translation>
    </message>
    <message>
        <source>Help Table of Contents
Help Contents</source>
        <translation>Sommaire de l&apos;aide
Sommaire</translation>
    </message>
    <message>
        <source>How to use Help
Using Help</source>
        <translation>Comment utiliser l&apos;aide
Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ouvrir un document existant
Ouvrir</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <source>Press GO to begin drill.</source>
        <translation>Appuyez sur GO pour commencer l&apos;exercice.</translation>
    </message>
    <message>
        <source>Press STOP to end drill.</source>
        <translation>Appuyez sur STOP pour terminer l&apos;exercice.</translation>
    </message>
    <message>
        <source>Quit the application
Exit</source>
        <translation>Quitter le programme
Quitter</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Run the last drill used for one minute under fixed settings
Fluency test</source>
        <translation>Faire le dernier exercice pendant une minute avec des réglages fixes
Test de fluidité</translation>
    </message>
    <message>
        <source>SYSTEM REQUIREMENT WARNING!

For best results your screen resolution must be set at 800x600 or greater to run Tonalis Music Drills. Please check the system requirements in the Tonalis help file for more information.</source>
        <translation>AVERTISSEMENT SUR LA CONFIGURATION REQUISE !

Pour de bons résultats, la résolution de l&apos;écran doit être d&apos;au moins 800x600 pour Tonalis Music Drills. Consultez la configuration requise dans l&apos;aide de Tonalis pour en savoir plus.</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Enregistrer le document actif
Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Enregistrer le document actif sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Afficher ou masquer la barre d&apos;état
Barre d&apos;état</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Afficher ou masquer la barre d&apos;outils
Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show the practice history of each drill
Progress</source>
        <translation>Afficher l&apos;historique de chaque exercice
Progrès</translation>
    </message>
    <message>
        <source>Tonalis Music Drills</source>
        <translation>Tonalis Music Drills</translation>
    </message>
    <message>
        <source>Tonalis Options
Options</source>
        <translation>Options de Tonalis
Options</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Open an assignment and run its drill
Open Assignment</source>
        <translation>Ouvrir un devoir et lancer son exercice
Ouvrir un devoir</translation>
    </message>
    <message>
        <source>Save the drill with its settings as an assignment for a class
Save Assignment</source>
        <translation>Enregistrer l&apos;exercice et ses réglages comme devoir pour une classe
Enregistrer comme devoir</translation>
    </message>
    <message>
        <source>Show the results of a class&apos;s assignments in a folder
Class Report</source>
        <translation>Afficher les résultats des devoirs d&apos;une classe réunis dans un dossier
Rapport de classe</translation>
    </message>
    <message>
        <source>CORRECT KEY - WRONG NAME</source>
        <translation>BONNE TOUCHE - MAUVAIS NOM</translation>
    </message>
    <message>
        <source>Practice history only: %1.</source>
        <translation>Seulement pour l&apos;historique : %1.</translation>
    </message>
    <message>
        <source>chosen notes</source>
        <translation>notes choisies</translation>
    </message>
    <message>
        <source>custom range</source>
        <translation>tessiture personnalisée</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>bémols</translation>
    </message>
    <message>
        <source>read in a key</source>
        <translation>lu dans une tonalité</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>dièses</translation>
    </message>
    <message>
        <source>sharps and flats</source>
        <translation>dièses et bémols</translation>
    </message>
    <message>
        <source>C O R R E C T</source>
        <translation>J U S T E</translation>
    </message>
    <message>
        <source>I N C O R R E C T</source>
        <translation>F A U X</translation>
    </message>
</context>
<context>
    <name>tonalis::AboutDialog</name>
    <message>
        <source>About Tonalis Music Drills</source>
        <translation>À propos de Tonalis Music Drills</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Tonalis Music Drills teaches music reading through short, timed drills. The student names notes on the treble, bass, alto and tenor staves and on the grand staff, finds notes on the piano keyboard, the guitar and the bass guitar, and names key signatures. Every run is counted, timed and scored; in test mode the best results go to the top-ten tables and to the student&apos;s own score file.</source>
        <translation>Tonalis Music Drills enseigne la lecture musicale par de courts exercices chronométrés. L&apos;élève nomme les notes en clé de sol, de fa, d&apos;ut 3e et d&apos;ut 4e ligne et sur la grande portée, trouve les notes sur le clavier du piano, la guitare et la basse, et nomme les armures. Chaque série est comptée, chronométrée et notée ; en mode test, les meilleurs résultats vont aux tableaux des dix meilleurs et au fichier de résultats de l&apos;élève.</translation>
    </message>
</context>
<context>
    <name>tonalis::DrillDialog</name>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>incorrect</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>Outline on %1</source>
        <translation>Contour sur %1</translation>
    </message>
    <message>
        <source> - TEST MODE</source>
        <translation> - MODE TEST</translation>
    </message>
    <message>
        <source> - Listening</source>
        <translation> - À l&apos;écoute</translation>
    </message>
</context>
<context>
    <name>tonalis::HelpViewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>S&amp;ommaire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Find in page</source>
        <translation>Chercher dans la page</translation>
    </message>
    <message>
        <source>Back to the page shown before (Alt+Left)</source>
        <translation>Revenir à la page précédente (Alt+Gauche)</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Avancer de nouveau (Alt+Droite)</translation>
    </message>
    <message>
        <source>The list of all help pages (Alt+Home)</source>
        <translation>La liste de toutes les pages d&apos;aide (Alt+Début)</translation>
    </message>
    <message>
        <source>Type a word and press Enter to find it in this page (Ctrl+F)</source>
        <translation>Tapez un mot et appuyez sur Entrée pour le chercher dans cette page (Ctrl+F)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Tonalis Music Drills Help</source>
        <translation>Aide de Tonalis Music Drills</translation>
    </message>
</context>
<context>
    <name>tonalis::InstrumentMap</name>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: %2% wrong, %3</source>
        <translation>%1 : %2 % de fautes, %3</translation>
    </message>
    <message>
        <source>No answers in this period</source>
        <translation>Aucune réponse sur cette période</translation>
    </message>
</context>
<context>
    <name>tonalis::MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
</context>
<context>
    <name>tonalis::NotePickerDialog</name>
    <message>
        <source>Notes of the drill</source>
        <translation>Notes de l&apos;exercice</translation>
    </message>
</context>
<context>
    <name>tonalis::OptionsSheetDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tonalis::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Weak notes</source>
        <translation>Notes faibles</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>&amp;Drill:</source>
        <translation>&amp;Exercice :</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>P&amp;ractice:</source>
        <translation>&amp;Pratique :</translation>
    </message>
    <message>
        <source>Percent correct</source>
        <translation>Pourcentage de réponses justes</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Seconds per item</source>
        <translation>Secondes par question</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Fluency tests: right answers per minute</source>
        <translation>Tests de fluidité : réponses justes par minute</translation>
    </message>
    <message>
        <source>per minute</source>
        <translation>par minute</translation>
    </message>
    <message>
        <source>Most frequent confusions</source>
        <translation>Confusions les plus fréquentes</translation>
    </message>
    <message>
        <source>Most frequent &amp;confusions:</source>
        <translation>&amp;Confusions les plus fréquentes :</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear History...</source>
        <translation>E&amp;ffacer l&apos;historique...</translation>
    </message>
    <message>
        <source>&amp;Fluency test</source>
        <translation>Test de f&amp;luidité</translation>
    </message>
    <message>
        <source>Run this drill for one minute under fixed settings</source>
        <translation>Faire cet exercice pendant une minute avec des réglages fixes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No answers in this period.</source>
        <translation>Aucune réponse sur cette période.</translation>
    </message>
    <message>
        <source>%1 in %2, %3% wrong. Colours: green right, red often wrong; the times are the mean answer times.</source>
        <translation>%1 en %2, %3 % de fautes. Couleurs : vert juste, rouge souvent faux ; les temps sont les temps de réponse moyens.</translation>
    </message>
    <message>
        <source>None in this period.</source>
        <translation>Aucune sur cette période.</translation>
    </message>
    <message>
        <source>Learn: %1 due today; %2 new, %3 learning, %4 due, %5 known.</source>
        <translation>Apprendre : %1 à revoir aujourd&apos;hui ; %2 nouvelles, %3 en cours, %4 à revoir, %5 sues.</translation>
    </message>
    <message>
        <source>The practice history could not be exported to %1:
%2</source>
        <translation>L&apos;historique n&apos;a pas pu être exporté vers %1 :
%2</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Élève :</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
</context>
<context>
    <name>tonalis::RunChart</name>
    <message>
        <source>No runs</source>
        <translation>Aucune série</translation>
    </message>
    <message>
        <source>%1, the last %2 %3</source>
        <translation>%1, la dernière %2 %3</translation>
    </message>
    <message>
        <source>; the best %1 %2</source>
        <translation> ; la meilleure %1 %2</translation>
    </message>
    <message>
        <source>No runs in this period</source>
        <translation>Aucune série sur cette période</translation>
    </message>
    <message>
        <source>%1, oldest first</source>
        <translation>%1, de la plus ancienne à la plus récente</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Meilleur %1</translation>
    </message>
</context>
</TS>
