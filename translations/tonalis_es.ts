<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Commands</name>
    <message>
        <source>&amp;About Tonalis...</source>
        <translation>&amp;Acerca de Tonalis...</translation>
    </message>
    <message>
        <source>&amp;Alto Clef</source>
        <translation>Clave de do en &amp;3.ª</translation>
    </message>
    <message>
        <source>&amp;Bass Clef</source>
        <translation>Clave de &amp;fa</translation>
    </message>
    <message>
        <source>&amp;Bass Guitar-To-Note</source>
        <translation>&amp;Bajo a nota</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Drill</source>
        <translation>&amp;Ejercicios</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Fluency test</source>
        <translation>Prueba de &amp;fluidez</translation>
    </message>
    <message>
        <source>&amp;Grand Staff</source>
        <translation>&amp;Gran pentagrama</translation>
    </message>
    <message>
        <source>&amp;Guitar-to-Note</source>
        <translation>G&amp;uitarra a nota</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Individual Scores...</source>
        <translation>&amp;Resultados personales...</translation>
    </message>
    <message>
        <source>&amp;Keyboard-to-Note</source>
        <translation>&amp;Teclado a nota</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>&amp;Note-to-Keyboard</source>
        <translation>&amp;Nota a teclado</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progreso</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>&amp;Tenor Clef</source>
        <translation>Clave de do en &amp;4.ª</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra de &amp;herramientas</translation>
    </message>
    <message>
        <source>&amp;Treble Clef</source>
        <translation>Clave de &amp;sol</translation>
    </message>
    <message>
        <source>&amp;Using Help...</source>
        <translation>&amp;Cómo usar la ayuda...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Key Signature</source>
        <translation>&amp;Armadura</translation>
    </message>
    <message>
        <source>Note-To-Bass Guitar</source>
        <translation>Nota a &amp;bajo</translation>
    </message>
    <message>
        <source>Note-to-Guitar</source>
        <translation>Nota a guita&amp;rra</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Top 10 Scores &amp;&amp;Times...</source>
        <translation>&amp;Mejores 10 resultados y tiempos...</translation>
    </message>
    <message>
        <source>&amp;Mezzo-Soprano Clef</source>
        <translation>Clave de do en &amp;2.ª</translation>
    </message>
    <message>
        <source>&amp;Soprano Clef</source>
        <translation>Clave de do en &amp;1.ª</translation>
    </message>
    <message>
        <source>&amp;Ukulele-to-Note</source>
        <translation>&amp;Ukelele a nota</translation>
    </message>
    <message>
        <source>Ba&amp;ritone Clef</source>
        <translation>Clave de do en &amp;5.ª</translation>
    </message>
    <message>
        <source>Class &amp;Report...</source>
        <translation>&amp;Informe de la clase...</translation>
    </message>
    <message>
        <source>More Drills</source>
        <translation>Más ejercicios</translation>
    </message>
    <message>
        <source>N&amp;ote-to-Ukulele</source>
        <translation>N&amp;ota a ukelele</translation>
    </message>
    <message>
        <source>Open Ass&amp;ignment...</source>
        <translation>Abrir &amp;tarea...</translation>
    </message>
    <message>
        <source>Save Assignm&amp;ent...</source>
        <translation>Guardar como ta&amp;rea...</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>Staff</source>
        <translation>Pentagrama</translation>
    </message>
    <message>
        <source>Grand staff</source>
        <translation>Gran pentagrama</translation>
    </message>
    <message>
        <source>Fretboard, left-handed</source>
        <translation>Diapasón, para zurdos</translation>
    </message>
    <message>
        <source>Fretboard</source>
        <translation>Diapasón</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>%1 sharp</source>
        <translation>%1 sostenido</translation>
    </message>
    <message>
        <source>%1 flat</source>
        <translation>%1 bemol</translation>
    </message>
    <message>
        <source>staff</source>
        <translation>pentagrama</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>As in &quot;the first leger line above the staff&quot;.</extracomment>
        <translation>primera</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segunda</translation>
    </message>
    <message>
        <source>third</source>
        <translation>tercera</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>cuarta</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>quinta</translation>
    </message>
    <message>
        <source>Whole note on line %1 of the %2</source>
        <translation>Redonda en la línea %1 del %2</translation>
    </message>
    <message>
        <source>Whole note in space %1 of the %2</source>
        <translation>Redonda en el espacio %1 del %2</translation>
    </message>
    <message>
        <source>Whole note in the space above the %1</source>
        <translation>Redonda en el espacio por encima del %1</translation>
    </message>
    <message>
        <source>Whole note in the space below the %1</source>
        <translation>Redonda en el espacio por debajo del %1</translation>
    </message>
    <message>
        <source>Whole note high above the %1</source>
        <translation>Redonda muy por encima del %1</translation>
    </message>
    <message>
        <source>Whole note far below the %1</source>
        <translation>Redonda muy por debajo del %1</translation>
    </message>
    <message>
        <source>Whole note on the %1 leger line above the %2</source>
        <translation>Redonda en la %1 línea adicional por encima del %2</translation>
    </message>
    <message>
        <source>Whole note on the %1 leger line below the %2</source>
        <translation>Redonda en la %1 línea adicional por debajo del %2</translation>
    </message>
    <message>
        <source>Whole note above the %1 leger line above the %2</source>
        <translation>Redonda por encima de la %1 línea adicional por encima del %2</translation>
    </message>
    <message>
        <source>Whole note below the %1 leger line below the %2</source>
        <translation>Redonda por debajo de la %1 línea adicional por debajo del %2</translation>
    </message>
    <message>
        <source>treble staff</source>
        <translation>pentagrama en clave de sol</translation>
    </message>
    <message>
        <source>bass staff</source>
        <translation>pentagrama en clave de fa</translation>
    </message>
    <message>
        <source>Fingering chart, left-handed</source>
        <translation>Tabla de digitación, para zurdos</translation>
    </message>
    <message>
        <source>Fingering chart</source>
        <translation>Tabla de digitación</translation>
    </message>
    <message>
        <source>treble clef</source>
        <translation>clave de sol</translation>
    </message>
    <message>
        <source>bass clef</source>
        <translation>clave de fa</translation>
    </message>
    <message>
        <source>alto clef</source>
        <translation>clave de do en tercera</translation>
    </message>
    <message>
        <source>tenor clef</source>
        <translation>clave de do en cuarta</translation>
    </message>
    <message>
        <source>Key signature without sharps or flats, %1</source>
        <translation>Armadura sin sostenidos ni bemoles, %1</translation>
    </message>
    <message>
        <source>Key signature of one sharp, %1</source>
        <translation>Armadura de un sostenido, %1</translation>
    </message>
    <message>
        <source>Key signature of one flat, %1</source>
        <translation>Armadura de un bemol, %1</translation>
    </message>
    <message>
        <source>two</source>
        <extracomment>The number of sharps or flats, as in &quot;Key signature of two sharps&quot;.</extracomment>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>Key signature of %1 sharps, %2</source>
        <translation>Armadura de %1 sostenidos, %2</translation>
    </message>
    <message>
        <source>Key signature of %1 flats, %2</source>
        <translation>Armadura de %1 bemoles, %2</translation>
    </message>
    <message>
        <source>Red dot on %1</source>
        <translation>Punto rojo en la %1</translation>
    </message>
    <message>
        <source>string %1, open</source>
        <translation>cuerda %1, al aire</translation>
    </message>
    <message>
        <source>string %1, fret %2</source>
        <translation>cuerda %1, traste %2</translation>
    </message>
    <message>
        <source>white key %1 of %2, counted from the left</source>
        <translation>tecla blanca %1 de %2, contando desde la izquierda</translation>
    </message>
    <message>
        <source>black key %1 of %2, counted from the left</source>
        <translation>tecla negra %1 de %2, contando desde la izquierda</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Alto Clef</source>
        <translation>Clave de do en 3.ª</translation>
    </message>
    <message>
        <source>Alto clef note drill
Alto Clef</source>
        <translation>Ejercicio de notas en clave de do en 3.ª
Clave de do en 3.ª</translation>
    </message>
    <message>
        <source>Bass Clef</source>
        <translation>Clave de fa</translation>
    </message>
    <message>
        <source>Bass Guitar to note drill
Bass Guitar to Note</source>
        <translation>Ejercicio del bajo a la nota
Bajo a nota</translation>
    </message>
    <message>
        <source>Bass Guitar-to-Note</source>
        <translation>Bajo a nota</translation>
    </message>
    <message>
        <source>Bass clef note drill
Bass Clef</source>
        <translation>Ejercicio de notas en clave de fa
Clave de fa</translation>
    </message>
    <message>
        <source>Grand Staff</source>
        <translation>Gran pentagrama</translation>
    </message>
    <message>
        <source>Grand staff note drill
Grand Staff</source>
        <translation>Ejercicio de notas en el gran pentagrama
Gran pentagrama</translation>
    </message>
    <message>
        <source>Guitar to note drill
Guitar to Note</source>
        <translation>Ejercicio de la guitarra a la nota
Guitarra a nota</translation>
    </message>
    <message>
        <source>Guitar-to-Note</source>
        <translation>Guitarra a nota</translation>
    </message>
    <message>
        <source>Key Signature</source>
        <translation>Armadura</translation>
    </message>
    <message>
        <source>Key signature drill
Key Signature</source>
        <translation>Ejercicio de armaduras
Armadura</translation>
    </message>
    <message>
        <source>Keyboard to note drill
Keyboard to Note</source>
        <translation>Ejercicio del teclado a la nota
Teclado a nota</translation>
    </message>
    <message>
        <source>Keyboard-to-Note</source>
        <translation>Teclado a nota</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tonalidades</translation>
    </message>
    <message>
        <source>Note to bass guitar drill
Note to Bass Guitar</source>
        <translation>Ejercicio de la nota al bajo
Nota a bajo</translation>
    </message>
    <message>
        <source>Note to guitar drill
Note to Guitar</source>
        <translation>Ejercicio de la nota a la guitarra
Nota a guitarra</translation>
    </message>
    <message>
        <source>Note to keyboard drill
Note to Keyboard</source>
        <translation>Ejercicio de la nota al teclado
Nota a teclado</translation>
    </message>
    <message>
        <source>Note-to-Bass Guitar</source>
        <translation>Nota a bajo</translation>
    </message>
    <message>
        <source>Note-to-Guitar</source>
        <translation>Nota a guitarra</translation>
    </message>
    <message>
        <source>Note-to-Keyboard</source>
        <translation>Nota a teclado</translation>
    </message>
    <message>
        <source>Reading notes on a staff</source>
        <translation>Leer notas en el pentagrama</translation>
    </message>
    <message>
        <source>Tenor Clef</source>
        <translation>Clave de do en 4.ª</translation>
    </message>
    <message>
        <source>Tenor clef note drill
Tenor Clef</source>
        <translation>Ejercicio de notas en clave de do en 4.ª
Clave de do en 4.ª</translation>
    </message>
    <message>
        <source>The bass guitar</source>
        <translation>El bajo</translation>
    </message>
    <message>
        <source>The guitar</source>
        <translation>La guitarra</translation>
    </message>
    <message>
        <source>The piano keyboard</source>
        <translation>El teclado del piano</translation>
    </message>
    <message>
        <source>Treble Clef</source>
        <translation>Clave de sol</translation>
    </message>
    <message>
        <source>Treble clef note drill
Treble Clef</source>
        <translation>Ejercicio de notas en clave de sol
Clave de sol</translation>
    </message>
    <message>
        <source>Baritone Clef</source>
        <translation>Clave de do en 5.ª</translation>
    </message>
    <message>
        <source>Baritone clef note drill
Baritone Clef</source>
        <translation>Ejercicio de notas en clave de do en quinta
Clave de do en 5.ª</translation>
    </message>
    <message>
        <source>Mezzo-Soprano Clef</source>
        <translation>Clave de do en 2.ª</translation>
    </message>
    <message>
        <source>Mezzo-soprano clef note drill
Mezzo-Soprano Clef</source>
        <translation>Ejercicio de notas en clave de do en segunda
Clave de do en 2.ª</translation>
    </message>
    <message>
        <source>Note to ukulele drill
Note to Ukulele</source>
        <translation>Ejercicio de la nota al ukelele
Nota a ukelele</translation>
    </message>
    <message>
        <source>Note-to-Ukulele</source>
        <translation>Nota a ukelele</translation>
    </message>
    <message>
        <source>Soprano Clef</source>
        <translation>Clave de do en 1.ª</translation>
    </message>
    <message>
        <source>Soprano clef note drill
Soprano Clef</source>
        <translation>Ejercicio de notas en clave de do en primera
Clave de do en 1.ª</translation>
    </message>
    <message>
        <source>The ukulele</source>
        <translation>El ukelele</translation>
    </message>
    <message>
        <source>Ukulele to note drill
Ukulele to Note</source>
        <translation>Ejercicio del ukelele a la nota
Ukelele a nota</translation>
    </message>
    <message>
        <source>Ukulele-to-Note</source>
        <translation>Ukelele a nota</translation>
    </message>
</context>
<context>
    <name>Layouts</name>
    <message>
        <source>Tonalis Options</source>
        <translation>Opciones de Tonalis</translation>
    </message>
    <message>
        <source>&amp;Answer from a MIDI keyboard</source>
        <translation>&amp;Responder con un teclado MIDI</translation>
    </message>
    <message>
        <source>&amp;Both</source>
        <translation>&amp;Ambos</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>A&amp;bajo</translation>
    </message>
    <message>
        <source>&amp;Confirm Exit</source>
        <translation>&amp;Confirmar al salir</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Dispositivo</translation>
    </message>
    <message>
        <source>&amp;Display Notes</source>
        <translation>&amp;Mostrar notas</translation>
    </message>
    <message>
        <source>&amp;Enable Options Security</source>
        <translation>&amp;Proteger las opciones</translation>
    </message>
    <message>
        <source>&amp;Flats</source>
        <translation>&amp;Bemoles</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Izquierda</translation>
    </message>
    <message>
        <source>&amp;Listen for played or sung notes</source>
        <translation>&amp;Escuchar notas tocadas o cantadas</translation>
    </message>
    <message>
        <source>&amp;MIDI</source>
        <translation>&amp;MIDI</translation>
    </message>
    <message>
        <source>&amp;Measure the room</source>
        <translation>&amp;Medir la sala</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>&amp;Play the keys I press</source>
        <translation>&amp;Tocar las teclas que pulso</translation>
    </message>
    <message>
        <source>&amp;Re-enter:</source>
        <translation>&amp;Repetir:</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Derecha</translation>
    </message>
    <message>
        <source>&amp;Sensitivity</source>
        <translation>&amp;Sensibilidad</translation>
    </message>
    <message>
        <source>&amp;Set Time Limit</source>
        <translation>&amp;Limitar el tiempo</translation>
    </message>
    <message>
        <source>&amp;Sharps</source>
        <translation>&amp;Sostenidos</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>&amp;Stretch BMP Image</source>
        <translation>&amp;Estirar la imagen BMP</translation>
    </message>
    <message>
        <source>&amp;Test Mode</source>
        <translation>&amp;Examen</translation>
    </message>
    <message>
        <source>&amp;Time Drills</source>
        <translation>&amp;Cronometrar</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>A&amp;rriba</translation>
    </message>
    <message>
        <source>&amp;WAVE</source>
        <translation>&amp;WAVE</translation>
    </message>
    <message>
        <source>All connected devices</source>
        <translation>Todos los dispositivos conectados</translation>
    </message>
    <message>
        <source>Allow Keyboard Input</source>
        <translation>Permitir el teclado</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Do 3</translation>
    </message>
    <message>
        <source>Alto Clef</source>
        <translation>Clave de do en 3.ª</translation>
    </message>
    <message>
        <source>Alto Clef:</source>
        <translation>Clave de do en 3.ª:</translation>
    </message>
    <message>
        <source>Answer Pause Time</source>
        <translation>Pausa tras la respuesta</translation>
    </message>
    <message>
        <source>BMP File</source>
        <translation>Archivo BMP</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>Bass Clef</source>
        <translation>Clave de fa</translation>
    </message>
    <message>
        <source>Bass Clef:</source>
        <translation>Clave de fa:</translation>
    </message>
    <message>
        <source>Bass Guitar</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Bass Guitar Fingering</source>
        <translation>Digitación del bajo</translation>
    </message>
    <message>
        <source>Bass Guitar-To-Note:</source>
        <translation>Bajo a nota:</translation>
    </message>
    <message>
        <source>Best Score
 (by percent)</source>
        <translation>Mejor resultado
 (en porcentaje)</translation>
    </message>
    <message>
        <source>Best Time
(for 100% score)</source>
        <translation>Mejor tiempo
(con el 100 %)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Borrar &amp;todo</translation>
    </message>
    <message>
        <source>Clef</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Clef Drill Range</source>
        <translation>Extensión de los ejercicios de claves</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Daily &amp;goal (min.):</source>
        <translation>&amp;Meta diaria (min):</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Default device</source>
        <translation>Dispositivo predeterminado</translation>
    </message>
    <message>
        <source>Disable Stop Button</source>
        <translation>Desactivar el botón Parar</translation>
    </message>
    <message>
        <source>Do, Re, Mi</source>
        <translation>Do, Re, Mi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Drill Items</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>E&amp;xact octave</source>
        <translation>Octava e&amp;xacta</translation>
    </message>
    <message>
        <source>Error Pause Time</source>
        <translation>Pausa tras un error</translation>
    </message>
    <message>
        <source>Fanfares</source>
        <translation>Fanfarrias</translation>
    </message>
    <message>
        <source>Flash Card Item Time</source>
        <translation>Tiempo por tarjeta</translation>
    </message>
    <message>
        <source>Full Range - leger lines</source>
        <translation>Todo el ámbito</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Grand Staff</source>
        <translation>Gran pentagrama</translation>
    </message>
    <message>
        <source>Grand Staff:</source>
        <translation>Gran pentagrama:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Guitar Fingering</source>
        <translation>Digitación de guitarra</translation>
    </message>
    <message>
        <source>Guitar Tablature</source>
        <translation>Tablatura de guitarra</translation>
    </message>
    <message>
        <source>Guitar-To-Note:</source>
        <translation>Guitarra a nota:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Agudo</translation>
    </message>
    <message>
        <source>I use &amp;headphones</source>
        <translation>Uso &amp;auriculares</translation>
    </message>
    <message>
        <source>In Staff - no leger lines</source>
        <translation>Solo pentagrama</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>Individual Score Statistics</source>
        <translation>Resultados personales</translation>
    </message>
    <message>
        <source>Key Signature</source>
        <translation>Armadura</translation>
    </message>
    <message>
        <source>Key Signature:</source>
        <translation>Armadura:</translation>
    </message>
    <message>
        <source>Keyboard-To-Note:</source>
        <translation>Teclado a nota:</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Large &amp;Key Letters</source>
        <translation>&amp;Letras grandes</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Grave</translation>
    </message>
    <message>
        <source>MIDI Bonk Sound</source>
        <translation>Sonido de error MIDI</translation>
    </message>
    <message>
        <source>MIDI Input</source>
        <translation>Entrada MIDI</translation>
    </message>
    <message>
        <source>MIDI Volume</source>
        <translation>Volumen MIDI</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>May.</translation>
    </message>
    <message>
        <source>Major Key</source>
        <translation>Tono mayor</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Medium Loud</source>
        <translation>Mezzoforte</translation>
    </message>
    <message>
        <source>Medium Soft</source>
        <translation>Mezzopiano</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Men.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>No BMP File Assigned</source>
        <translation>Sin archivo BMP</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Note Names</source>
        <translation>Nombres de notas</translation>
    </message>
    <message>
        <source>Note-To-Bass Guitar:</source>
        <translation>Nota a bajo:</translation>
    </message>
    <message>
        <source>Note-To-Guitar:</source>
        <translation>Nota a guitarra:</translation>
    </message>
    <message>
        <source>Note-To-Keyboard:</source>
        <translation>Nota a teclado:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Options Password</source>
        <translation>Contraseña de las opciones</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Piano Keyboard</source>
        <translation>Teclado de piano</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>Reproducir &amp;sonidos</translation>
    </message>
    <message>
        <source>Please enter your security password:
(alpha only - maximum 32 characters)</source>
        <translation>Escriba su contraseña de seguridad:
(solo letras - 32 caracteres como máximo)</translation>
    </message>
    <message>
        <source>Range Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Ámbito</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Select the note naming system of your choice or edit the label names individually.</source>
        <translation>Elija un sistema de nombres de notas o cambie los nombres uno a uno.</translation>
    </message>
    <message>
        <source>Show &amp;Progress Bar</source>
        <translation>Barra de &amp;progreso</translation>
    </message>
    <message>
        <source>Show Note Letter</source>
        <translation>Mostrar el nombre de la nota</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Sound Type</source>
        <translation>Tipo de sonido</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Do 4</translation>
    </message>
    <message>
        <source>Tenor Clef</source>
        <translation>Clave de do en 4.ª</translation>
    </message>
    <message>
        <source>Tenor Clef:</source>
        <translation>Clave de do en 4.ª:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>Tonalis Logo</source>
        <translation>Logo Tonalis</translation>
    </message>
    <message>
        <source>Tonalis Logo (neg.)</source>
        <translation>Logo Tonalis (neg.)</translation>
    </message>
    <message>
        <source>Toolbar Alignment</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Treble Clef</source>
        <translation>Clave de sol</translation>
    </message>
    <message>
        <source>Treble Clef:</source>
        <translation>Clave de sol:</translation>
    </message>
    <message>
        <source>Wallpaper Background</source>
        <translation>Fondo de pantalla</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Top Ten Scores</source>
        <translation>Los diez mejores</translation>
    </message>
    <message>
        <source>German: H for B</source>
        <translation>Alemán: H = si</translation>
    </message>
    <message>
        <source>&amp;Left-handed fretboards</source>
        <translation>Mástiles para &amp;zurdos</translation>
    </message>
    <message>
        <source>&amp;Strings</source>
        <translation>&amp;Cuerdas</translation>
    </message>
    <message>
        <source>&amp;Tuning</source>
        <translation>&amp;Afinación</translation>
    </message>
    <message>
        <source>5 (low B)</source>
        <translation>5 (si grave)</translation>
    </message>
    <message>
        <source>Baritone Clef</source>
        <translation>Clave de do en 5.ª</translation>
    </message>
    <message>
        <source>DADGAD (D A D G A D)</source>
        <translation>DADGAD (re la re sol la re)</translation>
    </message>
    <message>
        <source>Drop D (D A D G B E)</source>
        <translation>Drop D (re la re sol si mi)</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Guitarra</translation>
    </message>
    <message>
        <source>Guitar &amp;clef (treble with 8 below)</source>
        <translation>Clave de sol &amp;octavada (8 debajo)</translation>
    </message>
    <message>
        <source>Half a step down (Eb Ab Db Gb Bb Eb)</source>
        <translation>Medio tono abajo (mib lab reb solb sib mib)</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Instrumentos</translation>
    </message>
    <message>
        <source>Mezzo-Soprano Clef</source>
        <translation>Clave de do en 2.ª</translation>
    </message>
    <message>
        <source>Open D (D A D F# A D)</source>
        <translation>Open D (re la re fa# la re)</translation>
    </message>
    <message>
        <source>Open G (D G D G B D)</source>
        <translation>Open G (re sol re sol si re)</translation>
    </message>
    <message>
        <source>Soprano Clef</source>
        <translation>Clave de do en 1.ª</translation>
    </message>
    <message>
        <source>Standard (E A D G B E)</source>
        <translation>Estándar (mi la re sol si mi)</translation>
    </message>
    <message>
        <source>Ukulele</source>
        <translation>Ukelele</translation>
    </message>
    <message>
        <source>Ukulele Fingering</source>
        <translation>Digitación de ukelele</translation>
    </message>
    <message>
        <source>Upper staff</source>
        <translation>Pentagrama superior</translation>
    </message>
    <message>
        <source>%1 of %2 notes chosen</source>
        <translation>%1 de %2 notas elegidas</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todas</translation>
    </message>
    <message>
        <source>&amp;Choose notes…</source>
        <translation>&amp;Elegir notas…</translation>
    </message>
    <message>
        <source>&amp;Highest</source>
        <translation>Más ag&amp;udo</translation>
    </message>
    <message>
        <source>&amp;Key</source>
        <translation>&amp;Tonalidad</translation>
    </message>
    <message>
        <source>&amp;Lines only</source>
        <translation>&amp;Líneas</translation>
    </message>
    <message>
        <source>&amp;Lowest</source>
        <translation>Más &amp;grave</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguna</translation>
    </message>
    <message>
        <source>&amp;Sharps and flats</source>
        <translation>&amp;Alteraciones</translation>
    </message>
    <message>
        <source>&amp;Spaces only</source>
        <translation>&amp;Espacios</translation>
    </message>
    <message>
        <source>&amp;Weak notes</source>
        <translation>Notas &amp;débiles</translation>
    </message>
    <message>
        <source>A major (3 sharps)</source>
        <translation>La mayor (3 sostenidos)</translation>
    </message>
    <message>
        <source>Ab major (4 flats)</source>
        <translation>Lab mayor (4 bemoles)</translation>
    </message>
    <message>
        <source>B major (5 sharps)</source>
        <translation>Si mayor (5 sostenidos)</translation>
    </message>
    <message>
        <source>Bb major (2 flats)</source>
        <translation>Sib mayor (2 bemoles)</translation>
    </message>
    <message>
        <source>C# major (7 sharps)</source>
        <translation>Do# mayor (7 sostenidos)</translation>
    </message>
    <message>
        <source>C&amp;ustom range</source>
        <translation>&amp;Registro personalizado</translation>
    </message>
    <message>
        <source>Cb major (7 flats)</source>
        <translation>Dob mayor (7 bemoles)</translation>
    </message>
    <message>
        <source>Choose Notes</source>
        <translation>Elegir notas</translation>
    </message>
    <message>
        <source>Click a note to take it in or out of the drill.</source>
        <translation>Haga clic en una nota para elegirla o quitarla.</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>D major (2 sharps)</source>
        <translation>Re mayor (2 sostenidos)</translation>
    </message>
    <message>
        <source>D&amp;rill</source>
        <translation>E&amp;jercicio</translation>
    </message>
    <message>
        <source>Db major (5 flats)</source>
        <translation>Reb mayor (5 bemoles)</translation>
    </message>
    <message>
        <source>E major (4 sharps)</source>
        <translation>Mi mayor (4 sostenidos)</translation>
    </message>
    <message>
        <source>Eb major (3 flats)</source>
        <translation>Mib mayor (3 bemoles)</translation>
    </message>
    <message>
        <source>F major (1 flat)</source>
        <translation>Fa mayor (1 bemol)</translation>
    </message>
    <message>
        <source>F# major (6 sharps)</source>
        <translation>Fa# mayor (6 sostenidos)</translation>
    </message>
    <message>
        <source>G major (1 sharp)</source>
        <translation>Sol mayor (1 sostenido)</translation>
    </message>
    <message>
        <source>Gb major (6 flats)</source>
        <translation>Solb mayor (6 bemoles)</translation>
    </message>
    <message>
        <source>L&amp;eger lines only</source>
        <translation>Líneas &amp;adic.</translation>
    </message>
    <message>
        <source>Lower staff</source>
        <translation>Pentagrama inferior</translation>
    </message>
    <message>
        <source>Flats</source>
        <comment>which sharps and flats</comment>
        <translation>Bemoles</translation>
    </message>
    <message>
        <source>None</source>
        <comment>daily goal</comment>
        <translation>Nada</translation>
    </message>
    <message>
        <source>None</source>
        <comment>which sharps and flats</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Sharps</source>
        <comment>which sharps and flats</comment>
        <translation>Sostenidos</translation>
    </message>
    <message>
        <source>Sharps and flats</source>
        <comment>which sharps and flats</comment>
        <translation>Sostenidos y bemoles</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Fluency test</source>
        <translation>Prueba de fluidez</translation>
    </message>
    <message>
        <source>No microphone was found, so nothing is heard.</source>
        <translation>No se encontró ningún micrófono, así que no se oye nada.</translation>
    </message>
    <message>
        <source>The microphone stopped (unplugged or failed), so nothing is heard.</source>
        <translation>El micrófono se detuvo (desconectado o averiado), así que no se oye nada.</translation>
    </message>
    <message>
        <source>The microphone could not be opened, so nothing is heard: </source>
        <translation>No se pudo abrir el micrófono, así que no se oye nada: </translation>
    </message>
    <message>
        <source>The microphone has not answered yet, so nothing is heard.</source>
        <translation>El micrófono aún no ha respondido, así que no se oye nada.</translation>
    </message>
    <message>
        <source>YOUR TIME IS UP</source>
        <translation>SE ACABÓ EL TIEMPO</translation>
    </message>
    <message>
        <source>Better luck next time!</source>
        <translation>¡Más suerte la próxima vez!</translation>
    </message>
    <message>
        <source>Today&apos;s goal of %1 minutes is reached.</source>
        <translation>Se ha alcanzado la meta de hoy de %1 minutos.</translation>
    </message>
    <message>
        <source>No MIDI input was found.</source>
        <translation>No se encontró ninguna entrada MIDI.</translation>
    </message>
    <message>
        <source>Do you want to save your scores?</source>
        <translation>¿Desea guardar sus resultados?</translation>
    </message>
    <message>
        <source>Exit Tonalis?</source>
        <translation>¿Salir de Tonalis?</translation>
    </message>
    <message>
        <source>The number of drill items must be a whole number from 1 to 999.

Please choose a drill length on the Drill page of the options.</source>
        <translation>El número de preguntas debe ser un número entero de 1 a 999.

Elija la longitud del ejercicio en la página Ejercicio de las opciones.</translation>
    </message>
    <message>
        <source>Practice history is not being saved: </source>
        <translation>El historial de práctica no se está guardando: </translation>
    </message>
    <message>
        <source>The practice history file was damaged. It was set aside as %1 and a new one begun.</source>
        <translation>El archivo del historial estaba dañado. Se apartó como %1 y se empezó uno nuevo.</translation>
    </message>
    <message>
        <source>%1 is not a practice history. It was set aside as %2 and a new one begun.</source>
        <translation>%1 no es un historial de práctica. Se apartó como %2 y se empezó uno nuevo.</translation>
    </message>
    <message>
        <source>Practice history saved again</source>
        <translation>El historial de práctica vuelve a guardarse</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Formato de archivo inesperado.</translation>
    </message>
    <message>
        <source>Please enter a name!</source>
        <translation>¡Escriba un nombre!</translation>
    </message>
    <message>
        <source>Keep Smiling!</source>
        <translation>¡Ánimo!</translation>
    </message>
    <message>
        <source>You Can Do Better!</source>
        <translation>¡Puedes hacerlo mejor!</translation>
    </message>
    <message>
        <source>Not Bad!</source>
        <translation>¡No está mal!</translation>
    </message>
    <message>
        <source>Good Job!</source>
        <translation>¡Buen trabajo!</translation>
    </message>
    <message>
        <source>Excellent Job!</source>
        <translation>¡Excelente trabajo!</translation>
    </message>
    <message>
        <source>PERFECT SCORE!</source>
        <translation>¡PUNTUACIÓN PERFECTA!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>%1 drill</source>
        <translation>ejercicio %1</translation>
    </message>
    <message>
        <source>Percent Correct: %1%</source>
        <translation>Porcentaje de aciertos: %1 %</translation>
    </message>
    <message>
        <source>Treble Clef - </source>
        <translation>Clave de sol - </translation>
    </message>
    <message>
        <source>Bass Clef - </source>
        <translation>Clave de fa - </translation>
    </message>
    <message>
        <source>Alto Clef - </source>
        <translation>Clave de do en 3.ª - </translation>
    </message>
    <message>
        <source>Tenor Clef - </source>
        <translation>Clave de do en 4.ª - </translation>
    </message>
    <message>
        <source>Minor Key</source>
        <translation>Tono menor</translation>
    </message>
    <message>
        <source>Major Key</source>
        <translation>Tono mayor</translation>
    </message>
    <message>
        <source>Key Signature - </source>
        <translation>Armadura - </translation>
    </message>
    <message>
        <source>its file cannot be created or opened.</source>
        <translation>su archivo no se puede crear ni abrir.</translation>
    </message>
    <message>
        <source>its file or folder is read-only.</source>
        <translation>su archivo o su carpeta es de solo lectura.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>el disco está lleno.</translation>
    </message>
    <message>
        <source>another program keeps its file locked.</source>
        <translation>otro programa mantiene su archivo bloqueado.</translation>
    </message>
    <message>
        <source>the disk reported an error.</source>
        <translation>el disco informó de un error.</translation>
    </message>
    <message>
        <source>its file was made by a newer version of Tonalis and is only read.</source>
        <translation>su archivo lo creó una versión más reciente de Tonalis y solo se lee.</translation>
    </message>
    <message>
        <source>Today: %1 min</source>
        <translation>Hoy: %1 min</translation>
    </message>
    <message>
        <source>Today: %1 min, %2 day in a row</source>
        <translation>Hoy: %1 min, %2 día seguido</translation>
    </message>
    <message>
        <source>Today: %1 min, %2 days in a row</source>
        <translation>Hoy: %1 min, %2 días seguidos</translation>
    </message>
    <message>
        <source>%1 read as %2: %3 time</source>
        <translation>%1 leída como %2: %3 vez</translation>
    </message>
    <message>
        <source>%1 read as %2: %3 times</source>
        <translation>%1 leída como %2: %3 veces</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Clear the practice history of every drill?

Every run and answer kept so far is removed; this cannot be undone.</source>
        <translation>¿Borrar el historial de práctica de todos los ejercicios?

Se eliminarán todas las series y respuestas guardadas hasta ahora; no se puede deshacer.</translation>
    </message>
    <message>
        <source>The practice history could not be cleared.</source>
        <translation>No se pudo borrar el historial de práctica.</translation>
    </message>
    <message>
        <source>You are about to change the count of test items which will affect
the relationship of all new scores and previously saved scores.

Do you want to clear all existing top scores?</source>
        <translation>Va a cambiar el número de preguntas del examen, lo que afecta
a la relación entre los resultados nuevos y los ya guardados.

¿Desea borrar todas las tablas de mejores resultados?</translation>
    </message>
    <message>
        <source>WARNING: Passwords do not match.
Please re-enter your password</source>
        <translation>AVISO: las contraseñas no coinciden.
Escriba de nuevo su contraseña</translation>
    </message>
    <message>
        <source>WARNING: Password contains numbers.
Please re-enter your password</source>
        <translation>AVISO: la contraseña contiene números.
Escriba de nuevo su contraseña</translation>
    </message>
    <message>
        <source>The options password could not be set, so the options lock stays as it was.</source>
        <translation>No se pudo establecer la contraseña de las opciones; la protección sigue como estaba.</translation>
    </message>
    <message>
        <source>Measuring the room: keep quiet for three seconds.</source>
        <translation>Midiendo la sala: guarde silencio durante tres segundos.</translation>
    </message>
    <message>
        <source>The microphone could not be opened, so the room cannot be measured.</source>
        <translation>No se pudo abrir el micrófono, así que no se puede medir la sala.</translation>
    </message>
    <message>
        <source>Room noise: %1 dB</source>
        <translation>Ruido de la sala: %1 dB</translation>
    </message>
    <message>
        <source>The room&apos;s noise is at %1 dB below full scale, so the sensitivity is now %2. The room is loud: play or sing close to the microphone.</source>
        <translation>El ruido de la sala está %1 dB por debajo de la escala completa, así que la sensibilidad es ahora %2. La sala es ruidosa: toque o cante cerca del micrófono.</translation>
    </message>
    <message>
        <source>The room&apos;s noise is at %1 dB below full scale, so the sensitivity is now %2.</source>
        <translation>El ruido de la sala está %1 dB por debajo de la escala completa, así que la sensibilidad es ahora %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Escriba %1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Sound Files (*.wav)</source>
        <translation>Archivos de sonido (*.wav)</translation>
    </message>
    <message>
        <source>All Sound Files (*.wav *.flac *.ogg *.oga *.mp3)</source>
        <translation>Todos los archivos de sonido (*.wav *.flac *.ogg *.oga *.mp3)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>The sound file cannot be found:
%1</source>
        <translation>No se encuentra el archivo de sonido:
%1</translation>
    </message>
    <message>
        <source>Tonalis Files (*.tlx)</source>
        <translation>Archivos de Tonalis (*.tlx)</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios de %1?</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Se produjo un error desconocido al acceder a %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>No se encontró %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contiene una ruta no válida.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>No se pudo abrir %1 porque hay demasiados archivos abiertos.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Se denegó el acceso a %1.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Había un identificador de archivo no válido asociado a %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>No se pudo eliminar %1 porque es la carpeta actual.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>No se pudo crear %1 porque la carpeta está llena.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Falló el posicionamiento en %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Se informó de un error de E/S del hardware al acceder a %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Se produjo una infracción de uso compartido al acceder a %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Se produjo una infracción de bloqueo al acceder a %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disco lleno al acceder a %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Se intentó acceder a %1 más allá de su final.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>No se pudo guardar el documento.</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Nombre de archivo no válido.</translation>
    </message>
    <message>
        <source>Cannot find the sound file &quot;%1&quot;.</source>
        <translation>No se encuentra el archivo de sonido «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sound file.</source>
        <translation>«%1» no es un archivo de sonido.</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is too large to play.</source>
        <translation>El archivo de sonido «%1» es demasiado grande para reproducirlo.</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is too long to play.</source>
        <translation>El archivo de sonido «%1» es demasiado largo para reproducirlo.</translation>
    </message>
    <message>
        <source>Cannot read the sound file &quot;%1&quot;.</source>
        <translation>No se puede leer el archivo de sonido «%1».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound file.</source>
        <translation>El archivo «%1» no es un archivo de sonido WAVE.</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is in a wave format that cannot be played.</source>
        <translation>El archivo de sonido «%1» tiene un formato WAVE que no se puede reproducir.</translation>
    </message>
    <message>
        <source>no reason given.</source>
        <translation>sin motivo indicado.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>No se pudo abrir el documento.</translation>
    </message>
    <message>
        <source>%1 notes per minute, %2% right.</source>
        <translation>%1 notas por minuto, %2 % de aciertos.</translation>
    </message>
    <message>
        <source> This is your first fluency test of this drill.</source>
        <translation> Es su primera prueba de fluidez de este ejercicio.</translation>
    </message>
    <message>
        <source> A new best: before it, %1.</source>
        <translation> Un nuevo récord: antes, %1.</translation>
    </message>
    <message>
        <source> As fast as your best.</source>
        <translation> Tan rápido como su récord.</translation>
    </message>
    <message>
        <source> Your best is %1.</source>
        <translation> Su récord es %1.</translation>
    </message>
    <message>
        <source> %1 more than last time.</source>
        <translation> %1 más que la última vez.</translation>
    </message>
    <message>
        <source> %1 fewer than last time.</source>
        <translation> %1 menos que la última vez.</translation>
    </message>
    <message>
        <source> The same as last time.</source>
        <translation> Igual que la última vez.</translation>
    </message>
    <message>
        <source>Some values of this assignment cannot be used, and the drill&apos;s defaults take their place:

%1</source>
        <translation>Algunos valores de esta tarea no se pueden usar y se sustituyen por los valores predeterminados del ejercicio:

%1</translation>
    </message>
    <message>
        <source>%1 cannot be opened as an assignment:
%2</source>
        <translation>%1 no se puede abrir como tarea:
%2</translation>
    </message>
    <message>
        <source>No random key could be made for the assignment.</source>
        <translation>No se pudo crear una clave aleatoria para la tarea.</translation>
    </message>
    <message>
        <source>Every attempt this assignment allows (%1) has been made.</source>
        <translation>Ya se han hecho todos los intentos que permite esta tarea (%1).</translation>
    </message>
    <message>
        <source>Pass mark of %1% reached.</source>
        <translation>Nota de aprobado del %1 % alcanzada.</translation>
    </message>
    <message>
        <source>Pass mark of %1% not reached.</source>
        <translation>Nota de aprobado del %1 % no alcanzada.</translation>
    </message>
    <message>
        <source>The result of this attempt could not be added to %1:
%2

The results already there are kept.</source>
        <translation>El resultado de este intento no se pudo añadir a %1:
%2

Los resultados que ya había se conservan.</translation>
    </message>
    <message>
        <source>Assignments are saved with the options unlocked. Open the options and enter the password first.</source>
        <translation>Las tareas se guardan con las opciones desbloqueadas. Abra primero las opciones e introduzca la contraseña.</translation>
    </message>
    <message>
        <source>The assignment could not be saved to %1:
%2</source>
        <translation>La tarea no se pudo guardar en %1:
%2</translation>
    </message>
    <message>
        <source>Tonalis Assignments (*.tlxa)</source>
        <translation>Tareas de Tonalis (*.tlxa)</translation>
    </message>
    <message>
        <source>Open Assignment</source>
        <translation>Abrir tarea</translation>
    </message>
    <message>
        <source>Save Assignment</source>
        <translation>Guardar tarea</translation>
    </message>
    <message>
        <source>Class Report</source>
        <translation>Informe de la clase</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>sharps and flats</source>
        <translation>sostenidos y bemoles</translation>
    </message>
    <message>
        <source>range</source>
        <translation>registro</translation>
    </message>
    <message>
        <source>lower staff&apos;s range</source>
        <translation>registro del pentagrama inferior</translation>
    </message>
    <message>
        <source>chosen notes</source>
        <translation>notas elegidas</translation>
    </message>
    <message>
        <source>key</source>
        <translation>tonalidad</translation>
    </message>
    <message>
        <source>number of items</source>
        <translation>número de preguntas</translation>
    </message>
    <message>
        <source>time limit</source>
        <translation>límite de tiempo</translation>
    </message>
    <message>
        <source>pass mark</source>
        <translation>nota de aprobado</translation>
    </message>
    <message>
        <source>due date</source>
        <translation>fecha de entrega</translation>
    </message>
    <message>
        <source>attempts allowed</source>
        <translation>intentos permitidos</translation>
    </message>
    <message>
        <source>results key</source>
        <translation>clave de los resultados</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>too large to be a results or score file</source>
        <translation>demasiado grande para ser un archivo de resultados o de puntuaciones</translation>
    </message>
    <message>
        <source>not a results file</source>
        <translation>no es un archivo de resultados</translation>
    </message>
    <message>
        <source>line %1 is damaged</source>
        <translation>la línea %1 está dañada</translation>
    </message>
    <message>
        <source>not a score file</source>
        <translation>no es un archivo de puntuaciones</translation>
    </message>
    <message>
        <source>a link to a place outside the folder</source>
        <translation>un enlace a un lugar fuera de la carpeta</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>not an assignment file</source>
        <translation>no es un archivo de tarea</translation>
    </message>
    <message>
        <source>made by a newer version of Tonalis</source>
        <translation>creado con una versión más reciente de Tonalis</translation>
    </message>
    <message>
        <source>it names no drill of this program</source>
        <translation>no indica ningún ejercicio de este programa</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <translation>El informe no se pudo guardar en %1:
%2</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded.</source>
        <translation>No se puede imprimir: no se pudo cargar el módulo de impresión.</translation>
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
        <translation>serie</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>series</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>respuesta</translation>
    </message>
    <message>
        <source>answers</source>
        <translation>respuestas</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>new</source>
        <translation>nuevas</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>en aprendizaje</translation>
    </message>
    <message>
        <source>due</source>
        <translation>para repasar</translation>
    </message>
    <message>
        <source>known</source>
        <translation>sabidas</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>sin comprobar</translation>
    </message>
    <message>
        <source>altered</source>
        <translation>modificado</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Last date</source>
        <translation>Última fecha</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <source>Altered</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Save Assignment</source>
        <translation>Guardar tarea</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Due by</source>
        <translation>&amp;Entrega hasta el</translation>
    </message>
    <message>
        <source>Any number</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>D&amp;rill:</source>
        <translation>E&amp;jercicio:</translation>
    </message>
    <message>
        <source>&amp;Items:</source>
        <translation>&amp;Preguntas:</translation>
    </message>
    <message>
        <source>Time &amp;limit:</source>
        <translation>&amp;Límite de tiempo:</translation>
    </message>
    <message>
        <source>&amp;Pass mark:</source>
        <translation>&amp;Nota de aprobado:</translation>
    </message>
    <message>
        <source>&amp;Attempts allowed:</source>
        <translation>I&amp;ntentos permitidos:</translation>
    </message>
    <message>
        <source>The drill&apos;s sharps and flats, range, chosen notes and key are those set in the options now.</source>
        <translation>Los sostenidos y bemoles, el registro, las notas elegidas y la tonalidad del ejercicio son los que están ajustados ahora en las opciones.</translation>
    </message>
    <message>
        <source>Class Report</source>
        <translation>Informe de la clase</translation>
    </message>
    <message>
        <source>Files not used</source>
        <translation>Archivos no utilizados</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>Guardar P&amp;DF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The class&apos;s most missed notes:</source>
        <translation>Las notas más falladas de la clase:</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>CORRECT KEY - WRONG OCTAVE</source>
        <translation>TECLA CORRECTA - OCTAVA EQUIVOCADA</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crear un documento nuevo
Nuevo</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostrar la información del programa, la versión y el copyright
Acerca de</translation>
    </message>
    <message>
        <source>Display top ten scores and times
Top Ten Scores</source>
        <translation>Mostrar los diez mejores resultados y tiempos
Mejores 10</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>No se pudo abrir la ayuda.</translation>
    </message>
    <message>
        <source>Help Table of Contents
Help Contents</source>
        <translation>Índice de la ayuda
Contenido de la ayuda</translation>
    </message>
    <message>
        <source>How to use Help
Using Help</source>
        <translation>Cómo usar la ayuda
Usar la ayuda</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abrir un documento existente
Abrir</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abrir este documento</translation>
    </message>
    <message>
        <source>Press GO to begin drill.</source>
        <translation>Pulse GO para comenzar el ejercicio.</translation>
    </message>
    <message>
        <source>Press STOP to end drill.</source>
        <translation>Pulse STOP para terminar el ejercicio.</translation>
    </message>
    <message>
        <source>Quit the application
Exit</source>
        <translation>Salir del programa
Salir</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Run the last drill used for one minute under fixed settings
Fluency test</source>
        <translation>Hacer el último ejercicio durante un minuto con ajustes fijos
Prueba de fluidez</translation>
    </message>
    <message>
        <source>SYSTEM REQUIREMENT WARNING!

For best results your screen resolution must be set at 800x600 or greater to run Tonalis Music Drills. Please check the system requirements in the Tonalis help file for more information.</source>
        <translation>¡AVISO SOBRE LOS REQUISITOS DEL SISTEMA!

Para obtener buenos resultados, la resolución de la pantalla debe ser de 800x600 o más para usar Tonalis Music Drills. Consulte los requisitos del sistema en la ayuda de Tonalis para más información.</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Guardar el documento activo
Guardar</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Guardar el documento activo con otro nombre
Guardar como</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostrar u ocultar la barra de estado
Barra de estado</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Mostrar u ocultar la barra de herramientas
Barra de herramientas</translation>
    </message>
    <message>
        <source>Show the practice history of each drill
Progress</source>
        <translation>Mostrar el historial de práctica de cada ejercicio
Progreso</translation>
    </message>
    <message>
        <source>Tonalis Music Drills</source>
        <translation>Tonalis Music Drills</translation>
    </message>
    <message>
        <source>Tonalis Options
Options</source>
        <translation>Opciones de Tonalis
Opciones</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Open an assignment and run its drill
Open Assignment</source>
        <translation>Abrir una tarea y empezar su ejercicio
Abrir tarea</translation>
    </message>
    <message>
        <source>Save the drill with its settings as an assignment for a class
Save Assignment</source>
        <translation>Guardar el ejercicio con sus ajustes como tarea para una clase
Guardar como tarea</translation>
    </message>
    <message>
        <source>Show the results of a class&apos;s assignments in a folder
Class Report</source>
        <translation>Mostrar los resultados de las tareas de una clase guardados en una carpeta
Informe de la clase</translation>
    </message>
    <message>
        <source>CORRECT KEY - WRONG NAME</source>
        <translation>TECLA CORRECTA - NOMBRE EQUIVOCADO</translation>
    </message>
    <message>
        <source>Practice history only: %1.</source>
        <translation>Solo para el historial de práctica: %1.</translation>
    </message>
    <message>
        <source>chosen notes</source>
        <translation>notas elegidas</translation>
    </message>
    <message>
        <source>custom range</source>
        <translation>registro personalizado</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>bemoles</translation>
    </message>
    <message>
        <source>read in a key</source>
        <translation>leído en una tonalidad</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>sostenidos</translation>
    </message>
    <message>
        <source>sharps and flats</source>
        <translation>sostenidos y bemoles</translation>
    </message>
    <message>
        <source>C O R R E C T</source>
        <translation>C O R R E C T O</translation>
    </message>
    <message>
        <source>I N C O R R E C T</source>
        <translation>I N C O R R E C T O</translation>
    </message>
</context>
<context>
    <name>tonalis::AboutDialog</name>
    <message>
        <source>About Tonalis Music Drills</source>
        <translation>Acerca de Tonalis Music Drills</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Tonalis Music Drills teaches music reading through short, timed drills. The student names notes on the treble, bass, alto and tenor staves and on the grand staff, finds notes on the piano keyboard, the guitar and the bass guitar, and names key signatures. Every run is counted, timed and scored; in test mode the best results go to the top-ten tables and to the student&apos;s own score file.</source>
        <translation>Tonalis Music Drills enseña a leer música con ejercicios breves y cronometrados. El alumno nombra notas en clave de sol, de fa, de do en 3.ª y de do en 4.ª y en el gran pentagrama, encuentra notas en el teclado del piano, la guitarra y el bajo, y nombra armaduras. Cada serie se cuenta, se cronometra y se puntúa; en modo de examen los mejores resultados pasan a las tablas de los diez mejores y al archivo de resultados del alumno.</translation>
    </message>
</context>
<context>
    <name>tonalis::DrillDialog</name>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>incorrect</source>
        <translation>incorrecto</translation>
    </message>
    <message>
        <source>Outline on %1</source>
        <translation>Contorno en %1</translation>
    </message>
    <message>
        <source> - TEST MODE</source>
        <translation> - MODO DE EXAMEN</translation>
    </message>
    <message>
        <source> - Listening</source>
        <translation> - Escuchando</translation>
    </message>
</context>
<context>
    <name>tonalis::HelpViewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Find in page</source>
        <translation>Buscar en la página</translation>
    </message>
    <message>
        <source>Back to the page shown before (Alt+Left)</source>
        <translation>Volver a la página anterior (Alt+Izquierda)</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Avanzar de nuevo (Alt+Derecha)</translation>
    </message>
    <message>
        <source>The list of all help pages (Alt+Home)</source>
        <translation>La lista de todas las páginas de ayuda (Alt+Inicio)</translation>
    </message>
    <message>
        <source>Type a word and press Enter to find it in this page (Ctrl+F)</source>
        <translation>Escriba una palabra y pulse Intro para buscarla en esta página (Ctrl+F)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Tonalis Music Drills Help</source>
        <translation>Ayuda de Tonalis Music Drills</translation>
    </message>
</context>
<context>
    <name>tonalis::InstrumentMap</name>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2% wrong, %3</source>
        <translation>%1: %2 % de errores, %3</translation>
    </message>
    <message>
        <source>No answers in this period</source>
        <translation>No hay respuestas en este periodo</translation>
    </message>
</context>
<context>
    <name>tonalis::MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
</context>
<context>
    <name>tonalis::NotePickerDialog</name>
    <message>
        <source>Notes of the drill</source>
        <translation>Notas del ejercicio</translation>
    </message>
</context>
<context>
    <name>tonalis::OptionsSheetDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tonalis::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Weak notes</source>
        <translation>Notas débiles</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Aprender</translation>
    </message>
    <message>
        <source>&amp;Drill:</source>
        <translation>&amp;Ejercicio:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>P&amp;ractice:</source>
        <translation>P&amp;ráctica:</translation>
    </message>
    <message>
        <source>Percent correct</source>
        <translation>Porcentaje de aciertos</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Seconds per item</source>
        <translation>Segundos por pregunta</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Fluency tests: right answers per minute</source>
        <translation>Pruebas de fluidez: aciertos por minuto</translation>
    </message>
    <message>
        <source>per minute</source>
        <translation>por minuto</translation>
    </message>
    <message>
        <source>Most frequent confusions</source>
        <translation>Confusiones más frecuentes</translation>
    </message>
    <message>
        <source>Most frequent &amp;confusions:</source>
        <translation>&amp;Confusiones más frecuentes:</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>E&amp;xportar CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear History...</source>
        <translation>&amp;Borrar el historial...</translation>
    </message>
    <message>
        <source>&amp;Fluency test</source>
        <translation>Prueba de &amp;fluidez</translation>
    </message>
    <message>
        <source>Run this drill for one minute under fixed settings</source>
        <translation>Hacer este ejercicio durante un minuto con ajustes fijos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No answers in this period.</source>
        <translation>No hay respuestas en este periodo.</translation>
    </message>
    <message>
        <source>%1 in %2, %3% wrong. Colours: green right, red often wrong; the times are the mean answer times.</source>
        <translation>%1 en %2, %3 % de errores. Colores: verde acierto, rojo error frecuente; los tiempos son los tiempos medios de respuesta.</translation>
    </message>
    <message>
        <source>None in this period.</source>
        <translation>Ninguna en este periodo.</translation>
    </message>
    <message>
        <source>Learn: %1 due today; %2 new, %3 learning, %4 due, %5 known.</source>
        <translation>Aprender: %1 para repasar hoy; %2 nuevas, %3 en aprendizaje, %4 para repasar, %5 sabidas.</translation>
    </message>
    <message>
        <source>The practice history could not be exported to %1:
%2</source>
        <translation>No se pudo exportar el historial de práctica a %1:
%2</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Alumno:</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
</context>
<context>
    <name>tonalis::RunChart</name>
    <message>
        <source>No runs</source>
        <translation>No hay series</translation>
    </message>
    <message>
        <source>%1, the last %2 %3</source>
        <translation>%1, la última %2 %3</translation>
    </message>
    <message>
        <source>; the best %1 %2</source>
        <translation>; la mejor %1 %2</translation>
    </message>
    <message>
        <source>No runs in this period</source>
        <translation>No hay series en este periodo</translation>
    </message>
    <message>
        <source>%1, oldest first</source>
        <translation>%1, de la más antigua a la más reciente</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Mejor %1</translation>
    </message>
</context>
</TS>
