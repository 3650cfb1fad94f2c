<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Commands</name>
    <message>
        <source>&amp;About Tonalis...</source>
        <translation>Ü&amp;ber Tonalis...</translation>
    </message>
    <message>
        <source>&amp;Alto Clef</source>
        <translation>&amp;Altschlüssel</translation>
    </message>
    <message>
        <source>&amp;Bass Clef</source>
        <translation>&amp;Bassschlüssel</translation>
    </message>
    <message>
        <source>&amp;Bass Guitar-To-Note</source>
        <translation>&amp;E-Bass zu Note</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Drill</source>
        <translation>Ü&amp;bungen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Fluency test</source>
        <translation>&amp;Flüssigkeitstest</translation>
    </message>
    <message>
        <source>&amp;Grand Staff</source>
        <translation>&amp;Klaviersystem</translation>
    </message>
    <message>
        <source>&amp;Guitar-to-Note</source>
        <translation>&amp;Gitarre zu Note</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Individual Scores...</source>
        <translation>&amp;Persönliche Ergebnisse...</translation>
    </message>
    <message>
        <source>&amp;Keyboard-to-Note</source>
        <translation>&amp;Taste zu Note</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Note-to-Keyboard</source>
        <translation>&amp;Note zu Taste</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Tenor Clef</source>
        <translation>Te&amp;norschlüssel</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Treble Clef</source>
        <translation>&amp;Violinschlüssel</translation>
    </message>
    <message>
        <source>&amp;Using Help...</source>
        <translation>Hilfe &amp;verwenden...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Key Signature</source>
        <translation>&amp;Vorzeichen</translation>
    </message>
    <message>
        <source>Note-To-Bass Guitar</source>
        <translation>Note zu E-Ba&amp;ss</translation>
    </message>
    <message>
        <source>Note-to-Guitar</source>
        <translation>Note zu Gita&amp;rre</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Top 10 Scores &amp;&amp;Times...</source>
        <translation>Bes&amp;tenliste (Top 10)...</translation>
    </message>
    <message>
        <source>&amp;Mezzo-Soprano Clef</source>
        <translation>&amp;Mezzosopranschlüssel</translation>
    </message>
    <message>
        <source>&amp;Soprano Clef</source>
        <translation>&amp;Sopranschlüssel</translation>
    </message>
    <message>
        <source>&amp;Ukulele-to-Note</source>
        <translation>&amp;Ukulele zu Note</translation>
    </message>
    <message>
        <source>Ba&amp;ritone Clef</source>
        <translation>&amp;Baritonschlüssel</translation>
    </message>
    <message>
        <source>Class &amp;Report...</source>
        <translation>&amp;Klassenbericht...</translation>
    </message>
    <message>
        <source>More Drills</source>
        <translation>Weitere Übungen</translation>
    </message>
    <message>
        <source>N&amp;ote-to-Ukulele</source>
        <translation>N&amp;ote zu Ukulele</translation>
    </message>
    <message>
        <source>Open Ass&amp;ignment...</source>
        <translation>Aufgabe &amp;öffnen...</translation>
    </message>
    <message>
        <source>Save Assignm&amp;ent...</source>
        <translation>Als Aufgabe spei&amp;chern...</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>Staff</source>
        <translation>Notensystem</translation>
    </message>
    <message>
        <source>Grand staff</source>
        <translation>Klaviersystem</translation>
    </message>
    <message>
        <source>Fretboard, left-handed</source>
        <translation>Griffbrett, für Linkshänder</translation>
    </message>
    <message>
        <source>Fretboard</source>
        <translation>Griffbrett</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klaviatur</translation>
    </message>
    <message>
        <source>%1 sharp</source>
        <translation>%1 mit Kreuz</translation>
    </message>
    <message>
        <source>%1 flat</source>
        <translation>%1 mit Be</translation>
    </message>
    <message>
        <source>staff</source>
        <translation>Notensystem</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>As in &quot;the first leger line above the staff&quot;.</extracomment>
        <translation>ersten</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>third</source>
        <translation>dritten</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierten</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>fünften</translation>
    </message>
    <message>
        <source>Whole note on line %1 of the %2</source>
        <translation>Ganze Note auf Linie %1 im %2</translation>
    </message>
    <message>
        <source>Whole note in space %1 of the %2</source>
        <translation>Ganze Note in Zwischenraum %1 im %2</translation>
    </message>
    <message>
        <source>Whole note in the space above the %1</source>
        <translation>Ganze Note im Zwischenraum über dem %1</translation>
    </message>
    <message>
        <source>Whole note in the space below the %1</source>
        <translation>Ganze Note im Zwischenraum unter dem %1</translation>
    </message>
    <message>
        <source>Whole note high above the %1</source>
        <translation>Ganze Note hoch über dem %1</translation>
    </message>
    <message>
        <source>Whole note far below the %1</source>
        <translation>Ganze Note weit unter dem %1</translation>
    </message>
    <message>
        <source>Whole note on the %1 leger line above the %2</source>
        <translation>Ganze Note auf der %1 Hilfslinie über dem %2</translation>
    </message>
    <message>
        <source>Whole note on the %1 leger line below the %2</source>
        <translation>Ganze Note auf der %1 Hilfslinie unter dem %2</translation>
    </message>
    <message>
        <source>Whole note above the %1 leger line above the %2</source>
        <translation>Ganze Note über der %1 Hilfslinie über dem %2</translation>
    </message>
    <message>
        <source>Whole note below the %1 leger line below the %2</source>
        <translation>Ganze Note unter der %1 Hilfslinie unter dem %2</translation>
    </message>
    <message>
        <source>treble staff</source>
        <translation>Violinsystem</translation>
    </message>
    <message>
        <source>bass staff</source>
        <translation>Basssystem</translation>
    </message>
    <message>
        <source>Fingering chart, left-handed</source>
        <translation>Grifftabelle, für Linkshänder</translation>
    </message>
    <message>
        <source>Fingering chart</source>
        <translation>Grifftabelle</translation>
    </message>
    <message>
        <source>treble clef</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <source>bass clef</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <source>alto clef</source>
        <translation>Altschlüssel</translation>
    </message>
    <message>
        <source>tenor clef</source>
        <translation>Tenorschlüssel</translation>
    </message>
    <message>
        <source>Key signature without sharps or flats, %1</source>
        <translation>Vorzeichen ohne Kreuz oder Be, %1</translation>
    </message>
    <message>
        <source>Key signature of one sharp, %1</source>
        <translation>Vorzeichen mit einem Kreuz, %1</translation>
    </message>
    <message>
        <source>Key signature of one flat, %1</source>
        <translation>Vorzeichen mit einem Be, %1</translation>
    </message>
    <message>
        <source>two</source>
        <extracomment>The number of sharps or flats, as in &quot;Key signature of two sharps&quot;.</extracomment>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>Key signature of %1 sharps, %2</source>
        <translation>Vorzeichen mit %1 Kreuzen, %2</translation>
    </message>
    <message>
        <source>Key signature of %1 flats, %2</source>
        <translation>Vorzeichen mit %1 Bes, %2</translation>
    </message>
    <message>
        <source>Red dot on %1</source>
        <translation>Roter Punkt: %1</translation>
    </message>
    <message>
        <source>string %1, open</source>
        <translation>Saite %1, leer</translation>
    </message>
    <message>
        <source>string %1, fret %2</source>
        <translation>Saite %1, Bund %2</translation>
    </message>
    <message>
        <source>white key %1 of %2, counted from the left</source>
        <translation>weiße Taste %1 von %2, von links gezählt</translation>
    </message>
    <message>
        <source>black key %1 of %2, counted from the left</source>
        <translation>schwarze Taste %1 von %2, von links gezählt</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Alto Clef</source>
        <translation>Altschlüssel</translation>
    </message>
    <message>
        <source>Alto clef note drill
Alto Clef</source>
        <translation>Notenübung im Altschlüssel
Altschlüssel</translation>
    </message>
    <message>
        <source>Bass Clef</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <source>Bass Guitar to note drill
Bass Guitar to Note</source>
        <translation>Übung vom E-Bass zur Note
E-Bass zu Note</translation>
    </message>
    <message>
        <source>Bass Guitar-to-Note</source>
        <translation>E-Bass zu Note</translation>
    </message>
    <message>
        <source>Bass clef note drill
Bass Clef</source>
        <translation>Notenübung im Bassschlüssel
Bassschlüssel</translation>
    </message>
    <message>
        <source>Grand Staff</source>
        <translation>Klaviersystem</translation>
    </message>
    <message>
        <source>Grand staff note drill
Grand Staff</source>
        <translation>Notenübung im Klaviersystem
Klaviersystem</translation>
    </message>
    <message>
        <source>Guitar to note drill
Guitar to Note</source>
        <translation>Übung von der Gitarre zur Note
Gitarre zu Note</translation>
    </message>
    <message>
        <source>Guitar-to-Note</source>
        <translation>Gitarre zu Note</translation>
    </message>
    <message>
        <source>Key Signature</source>
        <translation>Vorzeichen</translation>
    </message>
    <message>
        <source>Key signature drill
Key Signature</source>
        <translation>Übung zu den Tonart-Vorzeichen
Vorzeichen</translation>
    </message>
    <message>
        <source>Keyboard to note drill
Keyboard to Note</source>
        <translation>Übung von der Taste zur Note
Taste zu Note</translation>
    </message>
    <message>
        <source>Keyboard-to-Note</source>
        <translation>Taste zu Note</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tonarten</translation>
    </message>
    <message>
        <source>Note to bass guitar drill
Note to Bass Guitar</source>
        <translation>Übung von der Note zum E-Bass
Note zu E-Bass</translation>
    </message>
    <message>
        <source>Note to guitar drill
Note to Guitar</source>
        <translation>Übung von der Note zur Gitarre
Note zu Gitarre</translation>
    </message>
    <message>
        <source>Note to keyboard drill
Note to Keyboard</source>
        <translation>Übung von der Note zur Taste
Note zu Taste</translation>
    </message>
    <message>
        <source>Note-to-Bass Guitar</source>
        <translation>Note zu E-Bass</translation>
    </message>
    <message>
        <source>Note-to-Guitar</source>
        <translation>Note zu Gitarre</translation>
    </message>
    <message>
        <source>Note-to-Keyboard</source>
        <translation>Note zu Taste</translation>
    </message>
    <message>
        <source>Reading notes on a staff</source>
        <translation>Noten im Notensystem lesen</translation>
    </message>
    <message>
        <source>Tenor Clef</source>
        <translation>Tenorschlüssel</translation>
    </message>
    <message>
        <source>Tenor clef note drill
Tenor Clef</source>
        <translation>Notenübung im Tenorschlüssel
Tenorschlüssel</translation>
    </message>
    <message>
        <source>The bass guitar</source>
        <translation>Der E-Bass</translation>
    </message>
    <message>
        <source>The guitar</source>
        <translation>Die Gitarre</translation>
    </message>
    <message>
        <source>The piano keyboard</source>
        <translation>Die Klaviertastatur</translation>
    </message>
    <message>
        <source>Treble Clef</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <source>Treble clef note drill
Treble Clef</source>
        <translation>Notenübung im Violinschlüssel
Violinschlüssel</translation>
    </message>
    <message>
        <source>Baritone Clef</source>
        <translation>Baritonschlüssel</translation>
    </message>
    <message>
        <source>Baritone clef note drill
Baritone Clef</source>
        <translation>Notenübung im Baritonschlüssel
Baritonschlüssel</translation>
    </message>
    <message>
        <source>Mezzo-Soprano Clef</source>
        <translation>Mezzosopranschlüssel</translation>
    </message>
    <message>
        <source>Mezzo-soprano clef note drill
Mezzo-Soprano Clef</source>
        <translation>Notenübung im Mezzosopranschlüssel
Mezzosopranschlüssel</translation>
    </message>
    <message>
        <source>Note to ukulele drill
Note to Ukulele</source>
        <translation>Übung von der Note zur Ukulele
Note zu Ukulele</translation>
    </message>
    <message>
        <source>Note-to-Ukulele</source>
        <translation>Note zu Ukulele</translation>
    </message>
    <message>
        <source>Soprano Clef</source>
        <translation>Sopranschlüssel</translation>
    </message>
    <message>
        <source>Soprano clef note drill
Soprano Clef</source>
        <translation>Notenübung im Sopranschlüssel
Sopranschlüssel</translation>
    </message>
    <message>
        <source>The ukulele</source>
        <translation>Die Ukulele</translation>
    </message>
    <message>
        <source>Ukulele to note drill
Ukulele to Note</source>
        <translation>Übung von der Ukulele zur Note
Ukulele zu Note</translation>
    </message>
    <message>
        <source>Ukulele-to-Note</source>
        <translation>Ukulele zu Note</translation>
    </message>
</context>
<context>
    <name>Layouts</name>
    <message>
        <source>Tonalis Options</source>
        <translation>Tonalis-Optionen</translation>
    </message>
    <message>
        <source>&amp;Answer from a MIDI keyboard</source>
        <translation>&amp;Antworten über ein MIDI-Keyboard</translation>
    </message>
    <message>
        <source>&amp;Both</source>
        <translation>Bei&amp;de</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Unten</translation>
    </message>
    <message>
        <source>&amp;Confirm Exit</source>
        <translation>Beenden &amp;bestätigen</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Gerät</translation>
    </message>
    <message>
        <source>&amp;Display Notes</source>
        <translation>Noten an&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Enable Options Security</source>
        <translation>Options&amp;schutz aktivieren</translation>
    </message>
    <message>
        <source>&amp;Flats</source>
        <translation>&amp;Bes</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Listen for played or sung notes</source>
        <translation>Auf gespielte oder gesungene Töne &amp;hören</translation>
    </message>
    <message>
        <source>&amp;MIDI</source>
        <translation>&amp;MIDI</translation>
    </message>
    <message>
        <source>&amp;Measure the room</source>
        <translation>Raum &amp;messen</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Kennwort:</translation>
    </message>
    <message>
        <source>&amp;Play the keys I press</source>
        <translation>Gedrückte Tasten &amp;spielen</translation>
    </message>
    <message>
        <source>&amp;Re-enter:</source>
        <translation>&amp;Wiederholen:</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Sensitivity</source>
        <translation>&amp;Empfindlichkeit</translation>
    </message>
    <message>
        <source>&amp;Set Time Limit</source>
        <translation>&amp;Zeitlimit setzen</translation>
    </message>
    <message>
        <source>&amp;Sharps</source>
        <translation>&amp;Kreuze</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Quelle</translation>
    </message>
    <message>
        <source>&amp;Stretch BMP Image</source>
        <translation>BMP-Bild &amp;strecken</translation>
    </message>
    <message>
        <source>&amp;Test Mode</source>
        <translation>&amp;Testmodus</translation>
    </message>
    <message>
        <source>&amp;Time Drills</source>
        <translation>&amp;Zeitmessung</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>&amp;WAVE</source>
        <translation>&amp;WAVE</translation>
    </message>
    <message>
        <source>All connected devices</source>
        <translation>Alle angeschlossenen Geräte</translation>
    </message>
    <message>
        <source>Allow Keyboard Input</source>
        <translation>Tastatureingabe erlauben</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Alto Clef</source>
        <translation>Altschlüssel</translation>
    </message>
    <message>
        <source>Alto Clef:</source>
        <translation>Altschlüssel:</translation>
    </message>
    <message>
        <source>Answer Pause Time</source>
        <translation>Pause nach der Antwort</translation>
    </message>
    <message>
        <source>BMP File</source>
        <translation>BMP-Datei</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Bass Clef</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <source>Bass Clef:</source>
        <translation>Bassschlüssel:</translation>
    </message>
    <message>
        <source>Bass Guitar</source>
        <translation>E-Bass</translation>
    </message>
    <message>
        <source>Bass Guitar Fingering</source>
        <translation>E-Bass-Griffe</translation>
    </message>
    <message>
        <source>Bass Guitar-To-Note:</source>
        <translation>E-Bass zu Note:</translation>
    </message>
    <message>
        <source>Best Score
 (by percent)</source>
        <translation>Bestes Ergebnis
 (in Prozent)</translation>
    </message>
    <message>
        <source>Best Time
(for 100% score)</source>
        <translation>Beste Zeit
(bei 100 %)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Alle löschen</translation>
    </message>
    <message>
        <source>Clef</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Clef Drill Range</source>
        <translation>Tonumfang der Schlüsselübungen</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Daily &amp;goal (min.):</source>
        <translation>Tages&amp;ziel (Min.):</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Default device</source>
        <translation>Standardgerät</translation>
    </message>
    <message>
        <source>Disable Stop Button</source>
        <translation>Stopp-Schaltfläche sperren</translation>
    </message>
    <message>
        <source>Do, Re, Mi</source>
        <translation>Do, Re, Mi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Drill Items</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>E&amp;xact octave</source>
        <translation>&amp;Genaue Oktave</translation>
    </message>
    <message>
        <source>Error Pause Time</source>
        <translation>Pause nach Fehler</translation>
    </message>
    <message>
        <source>Fanfares</source>
        <translation>Fanfaren</translation>
    </message>
    <message>
        <source>Flash Card Item Time</source>
        <translation>Zeit pro Karteikarte</translation>
    </message>
    <message>
        <source>Full Range - leger lines</source>
        <translation>Voller Umfang - mit Hilfslinien</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Grand Staff</source>
        <translation>Klaviersystem</translation>
    </message>
    <message>
        <source>Grand Staff:</source>
        <translation>Klaviersystem:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Guitar Fingering</source>
        <translation>Gitarrengriffe</translation>
    </message>
    <message>
        <source>Guitar Tablature</source>
        <translation>Gitarrentabulatur</translation>
    </message>
    <message>
        <source>Guitar-To-Note:</source>
        <translation>Gitarre zu Note:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>I use &amp;headphones</source>
        <translation>Ich benutze &amp;Kopfhörer</translation>
    </message>
    <message>
        <source>In Staff - no leger lines</source>
        <translation>Im System - ohne Hilfslinien</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Individual Score Statistics</source>
        <translation>Persönliche Ergebnisse</translation>
    </message>
    <message>
        <source>Key Signature</source>
        <translation>Vorzeichen</translation>
    </message>
    <message>
        <source>Key Signature:</source>
        <translation>Vorzeichen:</translation>
    </message>
    <message>
        <source>Keyboard-To-Note:</source>
        <translation>Taste zu Note:</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Bezeichnungen</translation>
    </message>
    <message>
        <source>Large &amp;Key Letters</source>
        <translation>&amp;Große Tastenbuchstaben</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Laut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Tief</translation>
    </message>
    <message>
        <source>MIDI Bonk Sound</source>
        <translation>MIDI-Fehlerton</translation>
    </message>
    <message>
        <source>MIDI Input</source>
        <translation>MIDI-Eingang</translation>
    </message>
    <message>
        <source>MIDI Volume</source>
        <translation>MIDI-Lautstärke</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Major Key</source>
        <translation>Durtonart</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Medium Loud</source>
        <translation>Mittellaut</translation>
    </message>
    <message>
        <source>Medium Soft</source>
        <translation>Mittelleise</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Dur/Moll</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>No BMP File Assigned</source>
        <translation>Keine BMP-Datei</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Note Names</source>
        <translation>Notennamen</translation>
    </message>
    <message>
        <source>Note-To-Bass Guitar:</source>
        <translation>Note zu E-Bass:</translation>
    </message>
    <message>
        <source>Note-To-Guitar:</source>
        <translation>Note zu Gitarre:</translation>
    </message>
    <message>
        <source>Note-To-Keyboard:</source>
        <translation>Note zu Taste:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Options Password</source>
        <translation>Options-Kennwort</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>Piano Keyboard</source>
        <translation>Klaviertastatur</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>&amp;Klänge abspielen</translation>
    </message>
    <message>
        <source>Please enter your security password:
(alpha only - maximum 32 characters)</source>
        <translation>Bitte geben Sie Ihr Schutzkennwort ein:
(nur Buchstaben - höchstens 32 Zeichen)</translation>
    </message>
    <message>
        <source>Range Count</source>
        <translation>Anzahl der Tonarten</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Verbleibend</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Select the note naming system of your choice or edit the label names individually.</source>
        <translation>Wählen Sie ein System von Notennamen oder ändern Sie einzelne Namen.</translation>
    </message>
    <message>
        <source>Show &amp;Progress Bar</source>
        <translation>&amp;Fortschrittsbalken zeigen</translation>
    </message>
    <message>
        <source>Show Note Letter</source>
        <translation>Notenbuchstaben zeigen</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Leise</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Sound Type</source>
        <translation>Klangart</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Tenor</translation>
    </message>
    <message>
        <source>Tenor Clef</source>
        <translation>Tenorschlüssel</translation>
    </message>
    <message>
        <source>Tenor Clef:</source>
        <translation>Tenorschlüssel:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Zeitnahme</translation>
    </message>
    <message>
        <source>Tonalis Logo</source>
        <translation>Tonalis-Logo</translation>
    </message>
    <message>
        <source>Tonalis Logo (neg.)</source>
        <translation>Tonalis-Logo (neg.)</translation>
    </message>
    <message>
        <source>Toolbar Alignment</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Violin</translation>
    </message>
    <message>
        <source>Treble Clef</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <source>Treble Clef:</source>
        <translation>Violinschlüssel:</translation>
    </message>
    <message>
        <source>Wallpaper Background</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Top Ten Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>German: H for B</source>
        <translation>Deutsch: H statt B</translation>
    </message>
    <message>
        <source>&amp;Left-handed fretboards</source>
        <translation>Griffbretter für &amp;Linkshänder</translation>
    </message>
    <message>
        <source>&amp;Strings</source>
        <translation>S&amp;aiten</translation>
    </message>
    <message>
        <source>&amp;Tuning</source>
        <translation>&amp;Stimmung</translation>
    </message>
    <message>
        <source>5 (low B)</source>
        <translation>5 (tiefes H)</translation>
    </message>
    <message>
        <source>Baritone Clef</source>
        <translation>Baritonschlüssel</translation>
    </message>
    <message>
        <source>DADGAD (D A D G A D)</source>
        <translation>DADGAD (D A D G A D)</translation>
    </message>
    <message>
        <source>Drop D (D A D G B E)</source>
        <translation>Drop D (D A D G H E)</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <source>Guitar &amp;clef (treble with 8 below)</source>
        <translation>&amp;Oktavierter Violinschlüssel (8 darunter)</translation>
    </message>
    <message>
        <source>Half a step down (Eb Ab Db Gb Bb Eb)</source>
        <translation>Halbton tiefer (Es As Des Ges B Es)</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Mezzo-Soprano Clef</source>
        <translation>Mezzosopranschlüssel</translation>
    </message>
    <message>
        <source>Open D (D A D F# A D)</source>
        <translation>Open D (D A D Fis A D)</translation>
    </message>
    <message>
        <source>Open G (D G D G B D)</source>
        <translation>Open G (D G D G H D)</translation>
    </message>
    <message>
        <source>Soprano Clef</source>
        <translation>Sopranschlüssel</translation>
    </message>
    <message>
        <source>Standard (E A D G B E)</source>
        <translation>Standard (E A D G H E)</translation>
    </message>
    <message>
        <source>Ukulele</source>
        <translation>Ukulele</translation>
    </message>
    <message>
        <source>Ukulele Fingering</source>
        <translation>Ukulele-Griffe</translation>
    </message>
    <message>
        <source>Upper staff</source>
        <translation>Oberes System</translation>
    </message>
    <message>
        <source>%1 of %2 notes chosen</source>
        <translation>%1 von %2 Noten gewählt</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;Choose notes…</source>
        <translation>Noten &amp;wählen…</translation>
    </message>
    <message>
        <source>&amp;Highest</source>
        <translation>&amp;Höchster</translation>
    </message>
    <message>
        <source>&amp;Key</source>
        <translation>Ton&amp;art</translation>
    </message>
    <message>
        <source>&amp;Lines only</source>
        <translation>Nur &amp;Linien</translation>
    </message>
    <message>
        <source>&amp;Lowest</source>
        <translation>&amp;Tiefster</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>&amp;Sharps and flats</source>
        <translation>&amp;Kreuze und Bes</translation>
    </message>
    <message>
        <source>&amp;Spaces only</source>
        <translation>Nur &amp;Räume</translation>
    </message>
    <message>
        <source>&amp;Weak notes</source>
        <translation>&amp;Schwache</translation>
    </message>
    <message>
        <source>A major (3 sharps)</source>
        <translation>A-Dur (3 Kreuze)</translation>
    </message>
    <message>
        <source>Ab major (4 flats)</source>
        <translation>As-Dur (4 Bes)</translation>
    </message>
    <message>
        <source>B major (5 sharps)</source>
        <translation>H-Dur (5 Kreuze)</translation>
    </message>
    <message>
        <source>Bb major (2 flats)</source>
        <translation>B-Dur (2 Bes)</translation>
    </message>
    <message>
        <source>C# major (7 sharps)</source>
        <translation>Cis-Dur (7 Kreuze)</translation>
    </message>
    <message>
        <source>C&amp;ustom range</source>
        <translation>Eigener Ton&amp;umfang</translation>
    </message>
    <message>
        <source>Cb major (7 flats)</source>
        <translation>Ces-Dur (7 Bes)</translation>
    </message>
    <message>
        <source>Choose Notes</source>
        <translation>Noten wählen</translation>
    </message>
    <message>
        <source>Click a note to take it in or out of the drill.</source>
        <translation>Klicken Sie auf eine Note, um sie an- oder abzuwählen.</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>D major (2 sharps)</source>
        <translation>D-Dur (2 Kreuze)</translation>
    </message>
    <message>
        <source>D&amp;rill</source>
        <translation>Ü&amp;bung</translation>
    </message>
    <message>
        <source>Db major (5 flats)</source>
        <translation>Des-Dur (5 Bes)</translation>
    </message>
    <message>
        <source>E major (4 sharps)</source>
        <translation>E-Dur (4 Kreuze)</translation>
    </message>
    <message>
        <source>Eb major (3 flats)</source>
        <translation>Es-Dur (3 Bes)</translation>
    </message>
    <message>
        <source>F major (1 flat)</source>
        <translation>F-Dur (1 B)</translation>
    </message>
    <message>
        <source>F# major (6 sharps)</source>
        <translation>Fis-Dur (6 Kreuze)</translation>
    </message>
    <message>
        <source>G major (1 sharp)</source>
        <translation>G-Dur (1 Kreuz)</translation>
    </message>
    <message>
        <source>Gb major (6 flats)</source>
        <translation>Ges-Dur (6 Bes)</translation>
    </message>
    <message>
        <source>L&amp;eger lines only</source>
        <translation>&amp;Hilfslinien</translation>
    </message>
    <message>
        <source>Lower staff</source>
        <translation>Unteres System</translation>
    </message>
    <message>
        <source>Flats</source>
        <comment>which sharps and flats</comment>
        <translation>Bes</translation>
    </message>
    <message>
        <source>None</source>
        <comment>daily goal</comment>
        <translation>Keins</translation>
    </message>
    <message>
        <source>None</source>
        <comment>which sharps and flats</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Sharps</source>
        <comment>which sharps and flats</comment>
        <translation>Kreuze</translation>
    </message>
    <message>
        <source>Sharps and flats</source>
        <comment>which sharps and flats</comment>
        <translation>Kreuze und Bes</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Fluency test</source>
        <translation>Flüssigkeitstest</translation>
    </message>
    <message>
        <source>No microphone was found, so nothing is heard.</source>
        <translation>Es wurde kein Mikrofon gefunden, daher wird nichts gehört.</translation>
    </message>
    <message>
        <source>The microphone stopped (unplugged or failed), so nothing is heard.</source>
        <translation>Das Mikrofon hat aufgehört (abgezogen oder ausgefallen), daher wird nichts gehört.</translation>
    </message>
    <message>
        <source>The microphone could not be opened, so nothing is heard: </source>
        <translation>Das Mikrofon konnte nicht geöffnet werden, daher wird nichts gehört: </translation>
    </message>
    <message>
        <source>The microphone has not answered yet, so nothing is heard.</source>
        <translation>Das Mikrofon hat noch nicht geantwortet, daher wird nichts gehört.</translation>
    </message>
    <message>
        <source>YOUR TIME IS UP</source>
        <translation>DIE ZEIT IST UM</translation>
    </message>
    <message>
        <source>Better luck next time!</source>
        <translation>Nächstes Mal klappt es besser!</translation>
    </message>
    <message>
        <source>Today&apos;s goal of %1 minutes is reached.</source>
        <translation>Das heutige Ziel von %1 Minuten ist erreicht.</translation>
    </message>
    <message>
        <source>No MIDI input was found.</source>
        <translation>Es wurde kein MIDI-Eingang gefunden.</translation>
    </message>
    <message>
        <source>Do you want to save your scores?</source>
        <translation>Möchten Sie Ihre Ergebnisse speichern?</translation>
    </message>
    <message>
        <source>Exit Tonalis?</source>
        <translation>Tonalis beenden?</translation>
    </message>
    <message>
        <source>The number of drill items must be a whole number from 1 to 999.

Please choose a drill length on the Drill page of the options.</source>
        <translation>Die Anzahl der Aufgaben muss eine ganze Zahl von 1 bis 999 sein.

Bitte wählen Sie eine Übungslänge auf der Seite Übung der Optionen.</translation>
    </message>
    <message>
        <source>Practice history is not being saved: </source>
        <translation>Der Übungsverlauf wird nicht gespeichert: </translation>
    </message>
    <message>
        <source>The practice history file was damaged. It was set aside as %1 and a new one begun.</source>
        <translation>Die Datei des Übungsverlaufs war beschädigt. Sie wurde als %1 beiseitegelegt und eine neue begonnen.</translation>
    </message>
    <message>
        <source>%1 is not a practice history. It was set aside as %2 and a new one begun.</source>
        <translation>%1 ist kein Übungsverlauf. Die Datei wurde als %2 beiseitegelegt und eine neue begonnen.</translation>
    </message>
    <message>
        <source>Practice history saved again</source>
        <translation>Übungsverlauf wird wieder gespeichert</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>Please enter a name!</source>
        <translation>Bitte geben Sie einen Namen ein!</translation>
    </message>
    <message>
        <source>Keep Smiling!</source>
        <translation>Nicht aufgeben!</translation>
    </message>
    <message>
        <source>You Can Do Better!</source>
        <translation>Das kannst du besser!</translation>
    </message>
    <message>
        <source>Not Bad!</source>
        <translation>Nicht schlecht!</translation>
    </message>
    <message>
        <source>Good Job!</source>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>Excellent Job!</source>
        <translation>Ausgezeichnet!</translation>
    </message>
    <message>
        <source>PERFECT SCORE!</source>
        <translation>FEHLERFREI!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>%1 drill</source>
        <translation>Übung %1</translation>
    </message>
    <message>
        <source>Percent Correct: %1%</source>
        <translation>Prozent richtig: %1%</translation>
    </message>
    <message>
        <source>Treble Clef - </source>
        <translation>Violinschlüssel - </translation>
    </message>
    <message>
        <source>Bass Clef - </source>
        <translation>Bassschlüssel - </translation>
    </message>
    <message>
        <source>Alto Clef - </source>
        <translation>Altschlüssel - </translation>
    </message>
    <message>
        <source>Tenor Clef - </source>
        <translation>Tenorschlüssel - </translation>
    </message>
    <message>
        <source>Minor Key</source>
        <translation>Molltonart</translation>
    </message>
    <message>
        <source>Major Key</source>
        <translation>Durtonart</translation>
    </message>
    <message>
        <source>Key Signature - </source>
        <translation>Vorzeichen - </translation>
    </message>
    <message>
        <source>its file cannot be created or opened.</source>
        <translation>seine Datei kann nicht angelegt oder geöffnet werden.</translation>
    </message>
    <message>
        <source>its file or folder is read-only.</source>
        <translation>seine Datei oder sein Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>another program keeps its file locked.</source>
        <translation>ein anderes Programm hält seine Datei gesperrt.</translation>
    </message>
    <message>
        <source>the disk reported an error.</source>
        <translation>der Datenträger hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>its file was made by a newer version of Tonalis and is only read.</source>
        <translation>seine Datei stammt von einer neueren Version von Tonalis und wird nur gelesen.</translation>
    </message>
    <message>
        <source>Today: %1 min</source>
        <translation>Heute: %1 Min.</translation>
    </message>
    <message>
        <source>Today: %1 min, %2 day in a row</source>
        <translation>Heute: %1 Min., %2 Tag in Folge</translation>
    </message>
    <message>
        <source>Today: %1 min, %2 days in a row</source>
        <translation>Heute: %1 Min., %2 Tage in Folge</translation>
    </message>
    <message>
        <source>%1 read as %2: %3 time</source>
        <translation>%1 als %2 gelesen: %3 Mal</translation>
    </message>
    <message>
        <source>%1 read as %2: %3 times</source>
        <translation>%1 als %2 gelesen: %3 Mal</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Clear the practice history of every drill?

Every run and answer kept so far is removed; this cannot be undone.</source>
        <translation>Den Übungsverlauf aller Übungen löschen?

Alle bisher gespeicherten Durchgänge und Antworten werden entfernt; dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>The practice history could not be cleared.</source>
        <translation>Der Übungsverlauf konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>You are about to change the count of test items which will affect
the relationship of all new scores and previously saved scores.

Do you want to clear all existing top scores?</source>
        <translation>Sie ändern die Anzahl der Testaufgaben. Das betrifft das Verhältnis
aller neuen Ergebnisse zu den bisher gespeicherten.

Möchten Sie alle vorhandenen Bestenlisten löschen?</translation>
    </message>
    <message>
        <source>WARNING: Passwords do not match.
Please re-enter your password</source>
        <translation>WARNUNG: Die Kennwörter stimmen nicht überein.
Bitte geben Sie Ihr Kennwort erneut ein</translation>
    </message>
    <message>
        <source>WARNING: Password contains numbers.
Please re-enter your password</source>
        <translation>WARNUNG: Das Kennwort enthält Ziffern.
Bitte geben Sie Ihr Kennwort erneut ein</translation>
    </message>
    <message>
        <source>The options password could not be set, so the options lock stays as it was.</source>
        <translation>Das Options-Kennwort konnte nicht gesetzt werden; der Optionsschutz bleibt, wie er war.</translation>
    </message>
    <message>
        <source>Measuring the room: keep quiet for three seconds.</source>
        <translation>Der Raum wird gemessen: bitte drei Sekunden lang still sein.</translation>
    </message>
    <message>
        <source>The microphone could not be opened, so the room cannot be measured.</source>
        <translation>Das Mikrofon konnte nicht geöffnet werden, daher kann der Raum nicht gemessen werden.</translation>
    </message>
    <message>
        <source>Room noise: %1 dB</source>
        <translation>Raumgeräusch: %1 dB</translation>
    </message>
    <message>
        <source>The room&apos;s noise is at %1 dB below full scale, so the sensitivity is now %2. The room is loud: play or sing close to the microphone.</source>
        <translation>Das Raumgeräusch liegt %1 dB unter Vollaussteuerung, daher ist die Empfindlichkeit jetzt %2. Der Raum ist laut: spielen oder singen Sie nah am Mikrofon.</translation>
    </message>
    <message>
        <source>The room&apos;s noise is at %1 dB below full scale, so the sensitivity is now %2.</source>
        <translation>Das Raumgeräusch liegt %1 dB unter Vollaussteuerung, daher ist die Empfindlichkeit jetzt %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>Sound Files (*.wav)</source>
        <translation>Klangdateien (*.wav)</translation>
    </message>
    <message>
        <source>All Sound Files (*.wav *.flac *.ogg *.oga *.mp3)</source>
        <translation>Alle Klangdateien (*.wav *.flac *.ogg *.oga *.mp3)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>The sound file cannot be found:
%1</source>
        <translation>Die Klangdatei wurde nicht gefunden:
%1</translation>
    </message>
    <message>
        <source>Tonalis Files (*.tlx)</source>
        <translation>Tonalis-Dateien (*.tlx)</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 enthält einen ungültigen Pfad.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 konnte nicht geöffnet werden, weil zu viele Dateien geöffnet sind.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Mit %1 war ein ungültiges Datei-Handle verknüpft.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 konnte nicht entfernt werden, weil es das aktuelle Verzeichnis ist.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 konnte nicht angelegt werden, weil das Verzeichnis voll ist.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Positionieren in %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Beim Zugriff auf %1 wurde ein Hardware-E/A-Fehler gemeldet.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist eine Freigabeverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist eine Sperrverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Datenträger voll beim Zugriff auf %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Es wurde versucht, über das Ende von %1 hinaus zuzugreifen.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Ungültiger Dateiname.</translation>
    </message>
    <message>
        <source>Cannot find the sound file &quot;%1&quot;.</source>
        <translation>Die Klangdatei &quot;%1&quot; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sound file.</source>
        <translation>&quot;%1&quot; ist keine Klangdatei.</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is too large to play.</source>
        <translation>Die Klangdatei &quot;%1&quot; ist zu groß zum Abspielen.</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is too long to play.</source>
        <translation>Die Klangdatei &quot;%1&quot; ist zu lang zum Abspielen.</translation>
    </message>
    <message>
        <source>Cannot read the sound file &quot;%1&quot;.</source>
        <translation>Die Klangdatei &quot;%1&quot; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound file.</source>
        <translation>Die Datei &quot;%1&quot; ist keine WAVE-Klangdatei.</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is in a wave format that cannot be played.</source>
        <translation>Die Klangdatei &quot;%1&quot; hat ein WAVE-Format, das nicht abgespielt werden kann.</translation>
    </message>
    <message>
        <source>no reason given.</source>
        <translation>ohne Angabe eines Grundes.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 notes per minute, %2% right.</source>
        <translation>%1 Noten pro Minute, %2% richtig.</translation>
    </message>
    <message>
        <source> This is your first fluency test of this drill.</source>
        <translation> Das ist Ihr erster Flüssigkeitstest dieser Übung.</translation>
    </message>
    <message>
        <source> A new best: before it, %1.</source>
        <translation> Ein neuer Bestwert: vorher %1.</translation>
    </message>
    <message>
        <source> As fast as your best.</source>
        <translation> So schnell wie Ihr Bestwert.</translation>
    </message>
    <message>
        <source> Your best is %1.</source>
        <translation> Ihr Bestwert ist %1.</translation>
    </message>
    <message>
        <source> %1 more than last time.</source>
        <translation> %1 mehr als beim letzten Mal.</translation>
    </message>
    <message>
        <source> %1 fewer than last time.</source>
        <translation> %1 weniger als beim letzten Mal.</translation>
    </message>
    <message>
        <source> The same as last time.</source>
        <translation> Genauso viele wie beim letzten Mal.</translation>
    </message>
    <message>
        <source>Some values of this assignment cannot be used, and the drill&apos;s defaults take their place:

%1</source>
        <translation>Einige Werte dieser Aufgabe sind nicht verwendbar; an ihre Stelle treten die Voreinstellungen der Übung:

%1</translation>
    </message>
    <message>
        <source>%1 cannot be opened as an assignment:
%2</source>
        <translation>%1 kann nicht als Aufgabe geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>No random key could be made for the assignment.</source>
        <translation>Für die Aufgabe konnte kein Zufallsschlüssel erzeugt werden.</translation>
    </message>
    <message>
        <source>Every attempt this assignment allows (%1) has been made.</source>
        <translation>Alle Versuche, die diese Aufgabe erlaubt (%1), sind gemacht.</translation>
    </message>
    <message>
        <source>Pass mark of %1% reached.</source>
        <translation>Bestehensgrenze von %1 % erreicht.</translation>
    </message>
    <message>
        <source>Pass mark of %1% not reached.</source>
        <translation>Bestehensgrenze von %1 % nicht erreicht.</translation>
    </message>
    <message>
        <source>The result of this attempt could not be added to %1:
%2

The results already there are kept.</source>
        <translation>Das Ergebnis dieses Versuchs konnte nicht zu %1 hinzugefügt werden:
%2

Die bisherigen Ergebnisse bleiben erhalten.</translation>
    </message>
    <message>
        <source>Assignments are saved with the options unlocked. Open the options and enter the password first.</source>
        <translation>Aufgaben werden bei entsperrten Optionen gespeichert. Öffnen Sie zuerst die Optionen und geben Sie das Kennwort ein.</translation>
    </message>
    <message>
        <source>The assignment could not be saved to %1:
%2</source>
        <translation>Die Aufgabe konnte nicht unter %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Tonalis Assignments (*.tlxa)</source>
        <translation>Tonalis-Aufgaben (*.tlxa)</translation>
    </message>
    <message>
        <source>Open Assignment</source>
        <translation>Aufgabe öffnen</translation>
    </message>
    <message>
        <source>Save Assignment</source>
        <translation>Aufgabe speichern</translation>
    </message>
    <message>
        <source>Class Report</source>
        <translation>Klassenbericht</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>sharps and flats</source>
        <translation>Kreuze und Bes</translation>
    </message>
    <message>
        <source>range</source>
        <translation>Tonumfang</translation>
    </message>
    <message>
        <source>lower staff&apos;s range</source>
        <translation>Tonumfang des unteren Systems</translation>
    </message>
    <message>
        <source>chosen notes</source>
        <translation>ausgewählte Noten</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Tonart</translation>
    </message>
    <message>
        <source>number of items</source>
        <translation>Anzahl der Aufgaben</translation>
    </message>
    <message>
        <source>time limit</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>pass mark</source>
        <translation>Bestehensgrenze</translation>
    </message>
    <message>
        <source>due date</source>
        <translation>Abgabetermin</translation>
    </message>
    <message>
        <source>attempts allowed</source>
        <translation>erlaubte Versuche</translation>
    </message>
    <message>
        <source>results key</source>
        <translation>Ergebnisschlüssel</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>too large to be a results or score file</source>
        <translation>zu groß für eine Ergebnis- oder Punktedatei</translation>
    </message>
    <message>
        <source>not a results file</source>
        <translation>keine Ergebnisdatei</translation>
    </message>
    <message>
        <source>line %1 is damaged</source>
        <translation>Zeile %1 ist beschädigt</translation>
    </message>
    <message>
        <source>not a score file</source>
        <translation>keine Punktedatei</translation>
    </message>
    <message>
        <source>a link to a place outside the folder</source>
        <translation>ein Verweis auf einen Ort außerhalb des Ordners</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>not an assignment file</source>
        <translation>keine Aufgabendatei</translation>
    </message>
    <message>
        <source>made by a newer version of Tonalis</source>
        <translation>mit einer neueren Version von Tonalis erstellt</translation>
    </message>
    <message>
        <source>it names no drill of this program</source>
        <translation>sie nennt keine Übung dieses Programms</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <translation>Der Bericht konnte nicht unter %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded.</source>
        <translation>Drucken ist nicht möglich: Das Druckmodul konnte nicht geladen werden.</translation>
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
        <translation>Durchgang</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>answers</source>
        <translation>Antworten</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>im Lernen</translation>
    </message>
    <message>
        <source>due</source>
        <translation>fällig</translation>
    </message>
    <message>
        <source>known</source>
        <translation>gekonnt</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <source>altered</source>
        <translation>verändert</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestes</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Last date</source>
        <translation>Zuletzt am</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Altered</source>
        <translation>Verändert</translation>
    </message>
    <message>
        <source>Save Assignment</source>
        <translation>Aufgabe speichern</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Due by</source>
        <translation>Abgabe &amp;bis</translation>
    </message>
    <message>
        <source>Any number</source>
        <translation>Beliebig viele</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>D&amp;rill:</source>
        <translation>Ü&amp;bung:</translation>
    </message>
    <message>
        <source>&amp;Items:</source>
        <translation>An&amp;zahl der Aufgaben:</translation>
    </message>
    <message>
        <source>Time &amp;limit:</source>
        <translation>&amp;Zeitlimit:</translation>
    </message>
    <message>
        <source>&amp;Pass mark:</source>
        <translation>&amp;Bestehensgrenze:</translation>
    </message>
    <message>
        <source>&amp;Attempts allowed:</source>
        <translation>Erlaubte &amp;Versuche:</translation>
    </message>
    <message>
        <source>The drill&apos;s sharps and flats, range, chosen notes and key are those set in the options now.</source>
        <translation>Kreuze und Bes, Tonumfang, ausgewählte Noten und Tonart der Übung sind die, die jetzt in den Optionen eingestellt sind.</translation>
    </message>
    <message>
        <source>Class Report</source>
        <translation>Klassenbericht</translation>
    </message>
    <message>
        <source>Files not used</source>
        <translation>Nicht verwendete Dateien</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>&amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The class&apos;s most missed notes:</source>
        <translation>Die häufigsten Fehlernoten der Klasse:</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>CORRECT KEY - WRONG OCTAVE</source>
        <translation>RICHTIGE TASTE - FALSCHE OKTAVE</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Ein neues Dokument anlegen
Neu</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen
Über</translation>
    </message>
    <message>
        <source>Display top ten scores and times
Top Ten Scores</source>
        <translation>Die zehn besten Ergebnisse und Zeiten anzeigen
Bestenliste</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Die Hilfe konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Help Table of Contents
Help Contents</source>
        <translation>Inhaltsverzeichnis der Hilfe
Hilfe-Inhalt</translation>
    </message>
    <message>
        <source>How to use Help
Using Help</source>
        <translation>So verwenden Sie die Hilfe
Hilfe verwenden</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ein vorhandenes Dokument öffnen
Öffnen</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>Press GO to begin drill.</source>
        <translation>Drücken Sie GO, um die Übung zu beginnen.</translation>
    </message>
    <message>
        <source>Press STOP to end drill.</source>
        <translation>Drücken Sie STOP, um die Übung zu beenden.</translation>
    </message>
    <message>
        <source>Quit the application
Exit</source>
        <translation>Das Programm beenden
Beenden</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Run the last drill used for one minute under fixed settings
Fluency test</source>
        <translation>Die zuletzt benutzte Übung eine Minute lang mit festen Einstellungen ausführen
Flüssigkeitstest</translation>
    </message>
    <message>
        <source>SYSTEM REQUIREMENT WARNING!

For best results your screen resolution must be set at 800x600 or greater to run Tonalis Music Drills. Please check the system requirements in the Tonalis help file for more information.</source>
        <translation>WARNUNG ZU DEN SYSTEMANFORDERUNGEN!

Für beste Ergebnisse muss die Bildschirmauflösung für Tonalis Music Drills mindestens 800x600 betragen. Weitere Informationen finden Sie bei den Systemanforderungen in der Tonalis-Hilfe.</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Das aktive Dokument speichern
Speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Das aktive Dokument unter einem neuen Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Die Statusleiste ein- oder ausblenden
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Die Werkzeugleiste ein- oder ausblenden
Werkzeugleiste ein/aus</translation>
    </message>
    <message>
        <source>Show the practice history of each drill
Progress</source>
        <translation>Den Übungsverlauf jeder Übung zeigen
Fortschritt</translation>
    </message>
    <message>
        <source>Tonalis Music Drills</source>
        <translation>Tonalis Music Drills</translation>
    </message>
    <message>
        <source>Tonalis Options
Options</source>
        <translation>Tonalis-Optionen
Optionen</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Open an assignment and run its drill
Open Assignment</source>
        <translation>Eine Aufgabe öffnen und ihre Übung starten
Aufgabe öffnen</translation>
    </message>
    <message>
        <source>Save the drill with its settings as an assignment for a class
Save Assignment</source>
        <translation>Die Übung mit ihren Einstellungen als Aufgabe für eine Klasse speichern
Als Aufgabe speichern</translation>
    </message>
    <message>
        <source>Show the results of a class&apos;s assignments in a folder
Class Report</source>
        <translation>Die Ergebnisse der Aufgaben einer Klasse aus einem Ordner zeigen
Klassenbericht</translation>
    </message>
    <message>
        <source>CORRECT KEY - WRONG NAME</source>
        <translation>RICHTIGE TASTE - FALSCHER NAME</translation>
    </message>
    <message>
        <source>Practice history only: %1.</source>
        <translation>Nur für den Übungsverlauf: %1.</translation>
    </message>
    <message>
        <source>chosen notes</source>
        <translation>ausgewählte Noten</translation>
    </message>
    <message>
        <source>custom range</source>
        <translation>eigener Tonumfang</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>Bes</translation>
    </message>
    <message>
        <source>read in a key</source>
        <translation>in einer Tonart gelesen</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>Kreuze</translation>
    </message>
    <message>
        <source>sharps and flats</source>
        <translation>Kreuze und Bes</translation>
    </message>
    <message>
        <source>C O R R E C T</source>
        <translation>R I C H T I G</translation>
    </message>
    <message>
        <source>I N C O R R E C T</source>
        <translation>F A L S C H</translation>
    </message>
</context>
<context>
    <name>tonalis::AboutDialog</name>
    <message>
        <source>About Tonalis Music Drills</source>
        <translation>Über Tonalis Music Drills</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Tonalis Music Drills teaches music reading through short, timed drills. The student names notes on the treble, bass, alto and tenor staves and on the grand staff, finds notes on the piano keyboard, the guitar and the bass guitar, and names key signatures. Every run is counted, timed and scored; in test mode the best results go to the top-ten tables and to the student&apos;s own score file.</source>
        <translation>Tonalis Music Drills übt das Notenlesen in kurzen Übungen auf Zeit. Der Schüler benennt Noten im Violin-, Bass-, Alt- und Tenorschlüssel und im Klaviersystem, findet Noten auf der Klaviertastatur, der Gitarre und dem E-Bass und benennt Tonart-Vorzeichen. Jeder Durchgang wird gezählt, gestoppt und bewertet; im Testmodus gehen die besten Ergebnisse in die Bestenlisten und in die eigene Ergebnisdatei des Schülers.</translation>
    </message>
</context>
<context>
    <name>tonalis::DrillDialog</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>incorrect</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>Outline on %1</source>
        <translation>Umriss auf %1</translation>
    </message>
    <message>
        <source> - TEST MODE</source>
        <translation> - TESTMODUS</translation>
    </message>
    <message>
        <source> - Listening</source>
        <translation> - Hört zu</translation>
    </message>
</context>
<context>
    <name>tonalis::HelpViewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Find in page</source>
        <translation>Auf der Seite suchen</translation>
    </message>
    <message>
        <source>Back to the page shown before (Alt+Left)</source>
        <translation>Zurück zur vorigen Seite (Alt+Links)</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Wieder vorwärts (Alt+Rechts)</translation>
    </message>
    <message>
        <source>The list of all help pages (Alt+Home)</source>
        <translation>Die Liste aller Hilfeseiten (Alt+Pos1)</translation>
    </message>
    <message>
        <source>Type a word and press Enter to find it in this page (Ctrl+F)</source>
        <translation>Ein Wort eingeben und Eingabe drücken, um es auf dieser Seite zu finden (Strg+F)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Tonalis Music Drills Help</source>
        <translation>Hilfe zu Tonalis Music Drills</translation>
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
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2% wrong, %3</source>
        <translation>%1: %2% falsch, %3</translation>
    </message>
    <message>
        <source>No answers in this period</source>
        <translation>Keine Antworten in diesem Zeitraum</translation>
    </message>
</context>
<context>
    <name>tonalis::MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>tonalis::NotePickerDialog</name>
    <message>
        <source>Notes of the drill</source>
        <translation>Noten der Übung</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tonalis::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Weak notes</source>
        <translation>Schwache Noten</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>&amp;Drill:</source>
        <translation>Ü&amp;bung:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>P&amp;ractice:</source>
        <translation>Ü&amp;ben:</translation>
    </message>
    <message>
        <source>Percent correct</source>
        <translation>Prozent richtig</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Seconds per item</source>
        <translation>Sekunden pro Aufgabe</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Fluency tests: right answers per minute</source>
        <translation>Flüssigkeitstests: richtige Antworten pro Minute</translation>
    </message>
    <message>
        <source>per minute</source>
        <translation>pro Minute</translation>
    </message>
    <message>
        <source>Most frequent confusions</source>
        <translation>Häufigste Verwechslungen</translation>
    </message>
    <message>
        <source>Most frequent &amp;confusions:</source>
        <translation>Häufigste &amp;Verwechslungen:</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>C&amp;lear History...</source>
        <translation>Verlauf &amp;löschen...</translation>
    </message>
    <message>
        <source>&amp;Fluency test</source>
        <translation>&amp;Flüssigkeitstest</translation>
    </message>
    <message>
        <source>Run this drill for one minute under fixed settings</source>
        <translation>Diese Übung eine Minute lang mit festen Einstellungen ausführen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No answers in this period.</source>
        <translation>Keine Antworten in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>%1 in %2, %3% wrong. Colours: green right, red often wrong; the times are the mean answer times.</source>
        <translation>%1, %2, %3% falsch. Farben: grün richtig, rot oft falsch; die Zeiten sind die mittleren Antwortzeiten.</translation>
    </message>
    <message>
        <source>None in this period.</source>
        <translation>Keine in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Learn: %1 due today; %2 new, %3 learning, %4 due, %5 known.</source>
        <translation>Lernen: %1 heute fällig; %2 neu, %3 im Lernen, %4 fällig, %5 gekonnt.</translation>
    </message>
    <message>
        <source>The practice history could not be exported to %1:
%2</source>
        <translation>Der Übungsverlauf konnte nicht nach %1 exportiert werden:
%2</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Schüler:</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
</context>
<context>
    <name>tonalis::RunChart</name>
    <message>
        <source>No runs</source>
        <translation>Keine Durchgänge</translation>
    </message>
    <message>
        <source>%1, the last %2 %3</source>
        <translation>%1, zuletzt %2 %3</translation>
    </message>
    <message>
        <source>; the best %1 %2</source>
        <translation>; am besten %1 %2</translation>
    </message>
    <message>
        <source>No runs in this period</source>
        <translation>Keine Durchgänge in diesem Zeitraum</translation>
    </message>
    <message>
        <source>%1, oldest first</source>
        <translation>%1, älteste zuerst</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Bestwert %1</translation>
    </message>
</context>
</TS>
