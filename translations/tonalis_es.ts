<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Commands</name>
    <message>
        <source>&amp;About Tonalis...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alto Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bass Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bass Guitar-To-Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fluency test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grand Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Guitar-to-Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Individual Scores...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard-to-Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Note-to-Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tenor Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Treble Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Using Help...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note-To-Bass Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note-to-Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top 10 Scores &amp;&amp;Times...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Alto Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto clef note drill
Alto Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Guitar to note drill
Bass Guitar to Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Guitar-to-Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass clef note drill
Bass Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand staff note drill
Grand Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar to note drill
Guitar to Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar-to-Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key signature drill
Key Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard to note drill
Keyboard to Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard-to-Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note to bass guitar drill
Note to Bass Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note to guitar drill
Note to Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note to keyboard drill
Note to Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note-to-Bass Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note-to-Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note-to-Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading notes on a staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor clef note drill
Tenor Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bass guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The piano keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble clef note drill
Treble Clef</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Layouts</name>
    <message>
        <source>Tonalis Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Answer from a MIDI keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Confirm Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enable Options Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Listen for played or sung notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;MIDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Measure the room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play the keys I press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Re-enter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set Time Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sharps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stretch BMP Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time Drills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;WAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All connected devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Keyboard Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto Clef:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer Pause Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Clef:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Guitar Fingering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Guitar-To-Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Score
 (by percent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Time
(for 100% score)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clef Drill Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily &amp;goal (min.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Stop Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do, Re, Mi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drill Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xact octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Pause Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fanfares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash Card Item Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Range - leger lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand Staff:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Fingering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Tablature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar-To-Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I use &amp;headphones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Staff - no leger lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual Score Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Signature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard-To-Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large &amp;Key Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Bonk Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Loud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No BMP File Assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note-To-Bass Guitar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note-To-Guitar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note-To-Keyboard:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your security password:
(alpha only - maximum 32 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the note naming system of your choice or edit the label names individually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Progress Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Note Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor Clef:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonalis Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonalis Logo (neg.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble Clef:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallpaper Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>learning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>known</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>CORRECT KEY - WRONG OCTAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display top ten scores and times
Top Ten Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Table of Contents
Help Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to use Help
Using Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press GO to begin drill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press STOP to end drill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application
Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the last drill used for one minute under fixed settings
Fluency test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYSTEM REQUIREMENT WARNING!

For best results your screen resolution must be set at 800x600 or greater to run Tonalis Music Drills. Please check the system requirements in the Tonalis help file for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the practice history of each drill
Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonalis Music Drills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonalis Options
Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonalis::AboutDialog</name>
    <message>
        <source>About Tonalis Music Drills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonalis Music Drills teaches music reading through short, timed drills. The student names notes on the treble, bass, alto and tenor staves and on the grand staff, finds notes on the piano keyboard, the guitar and the bass guitar, and names key signatures. Every run is counted, timed and scored; in test mode the best results go to the top-ten tables and to the student&apos;s own score file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonalis::DrillDialog</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - TEST MODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Listening</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonalis::HelpViewer</name>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the page shown before (Alt+Left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of all help pages (Alt+Home)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a word and press Enter to find it in this page (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonalis::InstrumentMap</name>
    <message>
        <source>Instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2% wrong, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answers in this period</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonalis::MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonalis::OptionsSheetDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonalis::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drill:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ractice:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds per item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluency tests: right answers per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most frequent confusions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most frequent &amp;confusions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fluency test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run this drill for one minute under fixed settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answers in this period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2, %3% wrong. Colours: green right, red often wrong; the times are the mean answer times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None in this period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn: %1 due today; %2 new, %3 learning, %4 due, %5 known.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonalis::RunChart</name>
    <message>
        <source>No runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the last %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the best %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No runs in this period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, oldest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
