// The help of every window: its German texts, kept here together, and the one help window that shows them.
#include "shell/hilfe.h"

#include "shell/toolkit.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace hilfe {

namespace {

// ---------------------------------------------------------------- the texts

// Keys that every exercise window of the program shares.
const char *const kTabTaste =
    "<li><b>Tab</b> springt zum nächsten Feld oder Knopf, <b>Umschalt+Tab</b> zurück; "
    "<b>Leertaste</b> drückt den markierten Knopf.</li>"
    "<li><b>F1</b> öffnet diese Hilfe, <b>Esc</b> schließt sie wieder.</li>";

// Rules of exact answers that hold in every exercise that compares texts.
const char *const kGenau =
    "<p>Die Antworten werden <b>Zeichen für Zeichen</b> verglichen. Deshalb gilt:</p>"
    "<ul>"
    "<li>Keine Leerzeichen, auch nicht am Anfang oder Ende.</li>"
    "<li>Kein Pluszeichen: „3“, nicht „+3“. Ein Minus steht direkt vor der Zahl: „-4“.</li>"
    "<li>Keine führenden Nullen: „7“, nicht „07“.</li>"
    "</ul>";

// Chosen for the Parabel window when its title matches none of parabelText's other captions. Like
// the other texts here it is HTML with %GENAU% and %TAB% markers, which fertig fills in before
// display.
const char *const kNormalparabeln =
    "<h2>Normalparabeln</h2>"
    "<p>Nach <b>Neu</b> zeigt das Bild eine verschobene Normalparabel, nach oben oder nach unten geöffnet. "
    "Lies den Scheitelpunkt S an den schwarzen Achsen ab (ein Kästchen ist eine Einheit) und schreibe die "
    "Funktion <b>ausmultipliziert</b> in die Zeile f(x) = ▢ x² + ▢ x + ▢.</p>"
    "<ul>"
    "<li>Erstes Feld (vor x²): <b>leer lassen</b>, wenn die Parabel nach oben geöffnet ist; "
    "nur ein Minus „-“, wenn sie nach unten geöffnet ist. „1“ oder „+“ sind falsch.</li>"
    "<li>Zweites Feld: die Zahl vor x, z. B. „-4“. Ist sie null, schreibe „0“ – das Feld darf nicht leer "
    "bleiben.</li>"
    "<li>Drittes Feld: die Zahl ohne x, z. B. „6“ oder „-5“.</li>"
    "</ul>"
    "<p><b>Beispiel:</b> S(2 | 2), nach oben geöffnet: f(x) = (x − 2)² + 2 = x² − 4x + 6. "
    "Eingabe: leer, „-4“, „6“.<br>"
    "S(−1 | −4), nach unten geöffnet: f(x) = −(x + 1)² − 4 = −x² − 2x − 5. Eingabe: „-“, „-2“, „-5“.</p>"
    "%GENAU%"
    "<p><b>Prüfen</b> sagt „Das Ergebnis ist richtig“ oder „Das Ergebnis ist falsch“. Jede Aufgabe wird "
    "einmal geprüft, dann folgt mit <b>Neu</b> die nächste. Richtige und falsche Antworten und die Zeit "
    "zählen für die <i>Auswertung</i>.</p>"
    "<h3>Tasten</h3><ul>"
    "<li><b>Alt+N</b> Neu, <b>Alt+P</b> Prüfen, <b>Alt+E</b> ESC (schließt das Fenster und hält die Uhr an).</li>"
    "%TAB%</ul>";

// Shown for the Parabel window titled exactly "Allgemeine Parabeln". Like the other texts that
// compare typed answers, it pulls in the shared %GENAU% rules.
const char *const kAllgemeineParabeln =
    "<h2>Allgemeine Parabeln</h2>"
    "<p>Nach <b>Neu</b> zeigt das Bild eine gestreckte oder gestauchte Parabel f(x) = a(x − d)² + e. "
    "Lies den Scheitelpunkt S(d | e) ab und bestimme den Faktor a: Gehe vom Scheitel eine Einheit nach rechts; "
    "der Graph steigt oder fällt dort um a. Schreibe die Funktion <b>ausmultipliziert</b> in die Zeile "
    "f(x) = ▢ x² + ▢ x + ▢.</p>"
    "<ul>"
    "<li>Erstes Feld: der Faktor a mit Vorzeichen: „2“, „-3“, „4“, „1/2“, „-1/3“ oder „1/4“.</li>"
    "<li>Brüche mit Schrägstrich und gekürzt: „1/2“, nicht „0,5“ und nicht „2/4“.</li>"
    "<li>Gemischte Zahlen mit Unterstrich zwischen Ganzen und Bruch: „1_1/2“, „-5_1/2“, „-8_1/3“.</li>"
    "<li>Ganze Zahlen wie „3“ oder „-24“; null als „0“.</li>"
    "</ul>"
    "<p><b>Beispiel:</b> S(3 | −1), nach unten geöffnet, a = −½: "
    "f(x) = −½(x − 3)² − 1 = −½x² + 3x − 5½. Eingabe: „-1/2“, „3“, „-5_1/2“.<br>"
    "S(1 | 0), a = ⅓: f(x) = ⅓x² − ⅔x + ⅓. Eingabe: „1/3“, „-2/3“, „1/3“.</p>"
    "%GENAU%"
    "<p><b>Prüfen</b> sagt, ob alles stimmt. Ist etwas falsch, zeigt die Meldung die Lösung, z. B. "
    "„y=-1/2x²+3x+-5_1/2“ – „+-“ heißt dort „minus“. Die Antworten zählen für die <i>Auswertung</i>.</p>"
    "<h3>Tasten</h3><ul>"
    "<li><b>Alt+N</b> Neu, <b>Alt+P</b> Prüfen, <b>Alt+E</b> ESC (schließt das Fenster und hält die Uhr an).</li>"
    "%TAB%</ul>";

// For the Parabel window titled "Potenzfunktionen". The <sup> tags raise the exponents, since
// zeigen hands the text to QTextBrowser::setHtml.
const char *const kPotenzfunktionen =
    "<h2>Potenzfunktionen</h2>"
    "<p>Nach <b>Neu</b> zeigt das Bild eine verschobene Potenzfunktion: x², x³ oder x⁴, die Hyperbeln "
    "1/x und 1/x² oder die Wurzelfunktion √x, vielleicht an der x-Achse gespiegelt. "
    "Schreibe sie in der Form f(x) = ▢ (x + ▢)<sup>▢</sup> + ▢.</p>"
    "<p>Der Punkt, an dem du die Verschiebung abliest, ist der Scheitel (x², x⁴), der Wendepunkt (x³), "
    "der Schnittpunkt der beiden Asymptoten (1/x, 1/x²) oder der Anfangspunkt (√x).</p>"
    "<ul>"
    "<li>Erstes Feld (vor der Klammer): leer lassen, oder nur „-“, wenn der Graph gespiegelt ist.</li>"
    "<li>Feld in der Klammer: die Zahl, die zu x addiert wird. Liegt der Punkt bei x = 2, heißt es "
    "(x − 2): schreibe „-2“. Bei x = −3 schreibe „3“, bei x = 0 „0“.</li>"
    "<li>Kleines Feld oben (Exponent): „2“, „3“ oder „4“; bei 1/x schreibe „-1“, bei 1/x² „-2“; "
    "bei der Wurzel √x ist der Exponent ½: tippe „0,5“, das Feld macht daraus „½“.</li>"
    "<li>Letztes Feld: die Verschiebung nach oben oder unten, z. B. „-3“ oder „0“.</li>"
    "</ul>"
    "<p><b>Beispiele:</b> f(x) = −(x + 2)³ − 3: „-“, „2“, „3“, „-3“.<br>"
    "f(x) = 1/(x − 1)² + 2 = (x − 1)<sup>−2</sup> + 2: leer, „-1“, „-2“, „2“.<br>"
    "f(x) = √(x + 4) − 1 = (x + 4)<sup>½</sup> − 1: leer, „4“, „½“, „-1“.</p>"
    "%GENAU%"
    "<p><b>Prüfen</b> sagt „Das Ergebnis ist richtig“ oder „Das Ergebnis ist falsch“; gezählt wird hier "
    "nichts. In der Vorführung (Menü Demo) steht die Lösung gleich nach <b>Neu</b> in der Zeile.</p>"
    "<h3>Tasten</h3><ul>"
    "<li><b>Alt+N</b> Neu, <b>Alt+P</b> Prüfen, <b>Alt+E</b> ESC (schließt das Fenster).</li>"
    "%TAB%</ul>";

// For the Parabel window titled "Demo - Normalparabeln". It has no %GENAU% marker, only %TAB%.
const char *const kDemoNormal =
    "<h2>Vorführung: Normalparabeln</h2>"
    "<p>Nach <b>Neu</b> zeigt das Bild eine verschobene Normalparabel, und die Zeile darunter zeigt sofort "
    "ihre Funktion, ausmultipliziert: f(x) = ▢ x² + ▢ x + ▢. Ein leeres erstes Feld heißt „nach oben "
    "geöffnet“, ein „-“ heißt „nach unten geöffnet“.</p>"
    "<p><b>Beispiel:</b> S(2 | 2), nach oben geöffnet: leer, „-4“, „6“, denn (x − 2)² + 2 = x² − 4x + 6.</p>"
    "<p>Hast du etwas in der Zeile geändert, schreibt <b>Berechnung</b> die Lösung wieder hinein. "
    "Gezählt wird nichts.</p>"
    "<h3>Tasten</h3><ul>"
    "<li><b>Alt+N</b> Neu, <b>Alt+B</b> Berechnung, <b>Alt+E</b> ESC (schließt das Fenster).</li>"
    "%TAB%</ul>";

// For the Parabel window titled "Demo - Allgemeine Parabeln"; also without %GENAU%.
const char *const kDemoAllgemein =
    "<h2>Vorführung: Allgemeine Parabeln</h2>"
    "<p>Nach <b>Neu</b> zeigt das Bild eine gestreckte oder gestauchte Parabel. Überlege dir die Funktion "
    "f(x) = ▢ x² + ▢ x + ▢ und drücke dann <b>Berechnung</b>: die Lösung erscheint in der Zeile.</p>"
    "<p>So werden die Zahlen geschrieben: Brüche mit Schrägstrich („1/2“, „-2/3“), gemischte Zahlen mit "
    "Unterstrich („-5_1/2“), ganze Zahlen ohne Pluszeichen („3“, „-24“).</p>"
    "<p><b>Beispiel:</b> S(3 | −1), nach unten geöffnet, Faktor ½: „-1/2“, „3“, „-5_1/2“.</p>"
    "<p>Gezählt wird nichts.</p>"
    "<h3>Tasten</h3><ul>"
    "<li><b>Alt+N</b> Neu, <b>Alt+B</b> Berechnung, <b>Alt+E</b> ESC (schließt das Fenster).</li>"
    "%TAB%</ul>";

// Reachable only when a window has the object name Parabel and the title "Exponentialfunktionen".
const char *const kExponential =
    "<h2>Vorführung: Exponentialfunktionen</h2>"
    "<p>Nach <b>Neu</b> zeigt das Bild den Graphen einer Exponentialfunktion f(x) = q<sup>x</sup>. "
    "Die x-Achse liegt am unteren Rand des Gitters, die y-Achse in der Mitte. Die Zeile darunter zeigt "
    "sofort die Basis q.</p>"
    "<ul>"
    "<li>Steigt der Graph, ist q eine ganze Zahl von 2 bis 9: lies f(1) = q ab. Beispiel: der Graph geht "
    "durch (1 | 3), also f(x) = 3<sup>x</sup> – in der Zeile steht „3“.</li>"
    "<li>Fällt der Graph, ist q ein Stammbruch von 1/2 bis 1/9: lies f(−1) ab. Beispiel: der Graph geht "
    "durch (−1 | 3), also f(x) = (1/3)<sup>x</sup> – in der Zeile steht „1/3“.</li>"
    "<li>Jeder Graph geht durch (0 | 1), denn q<sup>0</sup> = 1.</li>"
    "</ul>"
    "<p>Gezählt wird nichts.</p>"
    "<h3>Tasten</h3><ul>"
    "<li><b>Alt+N</b> Neu, <b>Alt+E</b> ESC (schließt das Fenster).</li>"
    "%TAB%</ul>";

// For a Parabel window titled "Geraden". This is the last caption parabelText tests before falling
// back to kNormalparabeln.
const char *const kGeraden =
    "<h2>Geraden</h2>"
    "<p>Nach <b>Neu</b> zeigt das Bild eine Gerade. Lies ihre Steigung m und ihren y-Achsenabschnitt c ab "
    "und schreibe sie in die Zeile f(x) = ▢ x + ▢.</p>"
    "<ul>"
    "<li>m ist Höhenunterschied durch Breite zwischen zwei Gitterpunkten der Geraden: "
    "2 nach oben auf 4 nach rechts gibt „1/2“ (auch „2/4“ gilt).</li>"
    "<li>Brüche als <b>ungemischte</b> Brüche mit Schrägstrich: „4/3“, nicht „1_1/3“ und nicht „1,33“. "
    "c muss gekürzt sein.</li>"
    "<li>Das Minus steht vor dem Zähler: „-1/3“, nicht „1/-3“. Ganze Zahlen ohne Bruch: „2“, „-3“, "
    "„0“ (eine waagerechte Gerade hat m = „0“).</li>"
    "</ul>"
    "<p><b>Beispiel:</b> Die Gerade geht durch (1 | 1) und (4 | 0): m = „-1/3“, c = „4/3“.</p>"
    "%GENAU%"
    "<p><b>Prüfen</b> sagt z. B. „m ist richtig c ist falsch“. Du darfst verbessern und noch einmal prüfen; "
    "gezählt wird nichts.</p>"
    "<h3>Tasten</h3><ul>"
    "<li><b>Alt+N</b> Neu, <b>Alt+P</b> Prüfen, <b>Alt+E</b> ESC (schließt das Fenster).</li>"
    "%TAB%</ul>";

// For the window named "gleichung", whatever its title.
const char *const kSchnittpunkt =
    "<h2>Schnittpunkt von Geraden</h2>"
    "<p>Nach <b>Neu</b> zeigt das Bild zwei Geraden: f in <b>Blau</b> und g in <b>Grün</b>. Lies von beiden "
    "die Steigung m und den y-Achsenabschnitt c ab und schreibe sie in die Zeilen "
    "f(x) = ▢ x + ▢ und g(x) = ▢ x + ▢.</p>"
    "<ul>"
    "<li>Brüche als gekürzte, <b>ungemischte</b> Brüche mit Schrägstrich: „1/2“, „-16/3“, "
    "nicht „0,5“ und nicht „-5_1/3“.</li>"
    "<li>Für m gilt auch der ungekürzte Bruch aus Höhe und Breite („2/4“ statt „1/2“), für c nur der "
    "gekürzte.</li>"
    "<li>Das Minus steht vor dem Zähler: „-2/3“, nicht „2/-3“. Ganze Zahlen ohne Bruch: „2“, „0“.</li>"
    "</ul>"
    "<p><b>Beispiel:</b> f geht durch (−2 | 1) und (2 | 3): m = „1/2“ (oder „2/4“), c = „2“.</p>"
    "%GENAU%"
    "<p><b>Prüfen</b> beurteilt die vier Zahlen („m ist richtig c ist falsch“) und berechnet den "
    "Schnittpunkt S. Rechne S selbst aus und trage ihn in S(▢ ¦ ▢) ein – diese Felder prüft das Programm "
    "nicht. <b>S anzeigen</b> zeigt dann den berechneten Punkt zum Vergleich, auf zwei Stellen gerundet "
    "und mit Dezimalpunkt, z. B. „S( 0.50¦ 2.25)“. Parallele Geraden haben keinen Schnittpunkt.</p>"
    "<h3>Tasten</h3><ul>"
    "<li><b>Alt+N</b> Neu, <b>Alt+P</b> Prüfen, <b>Alt+S</b> S anzeigen, <b>Alt+E</b> ESC (schließt das "
    "Fenster).</li>"
    "%TAB%</ul>";

// For the window named "Funktion"; it has %TAB% but no %GENAU%.
const char *const kKoordinatensystem =
    "<h2>Koordinatensystem</h2>"
    "<p><b>Neues Koordinatensystem</b> zeichnet ein Gitter von −10 bis 10. <b>Neuer Punkt</b> nennt einen "
    "Punkt P(x ¦ y): x steht im linken, y im rechten Feld. Klicke diesen Punkt mit der Maus genau auf dem "
    "Gitterpunkt an. Jeder Klick wird sofort beurteilt und mit einem „x“ markiert; der Knopf „Prüfen“ wird "
    "nicht gebraucht.</p>"
    "<p>Liegt der Klick daneben, zeigt die Meldung, wohin du geklickt hast, in Zehnteln mit Dezimalpunkt, "
    "z. B. „P ( 0.1 ¦ 0.0 )“ – schon ein Bildpunkt neben dem Gitterpunkt ist falsch.</p>"
    "<p>Nach je fünf Punkten fragt das Programm beim nächsten <b>Neuer Punkt</b>: "
    "„Ist die Zuordnung eine Funktion?“ Antworte <b>Ja</b>, wenn keine zwei der fünf Punkte denselben "
    "x-Wert haben, sonst <b>Nein</b>. Beispiel: (2 ¦ 1) und (2 ¦ 5) – derselbe x-Wert, also keine Funktion.</p>"
    "<h3>Tasten</h3><ul>"
    "<li>Das Anklicken geht nur mit der Maus; alles andere auch mit der Tastatur.</li>"
    "<li><b>Alt+K</b> Neues Koordinatensystem, <b>Alt+A</b> Abbruch (schließt das Fenster). "
    "„Neuer Punkt“ erreichst du mit Tab und drückst ihn mit der Leertaste.</li>"
    "<li>In der Frage: <b>Alt+J</b> Ja, <b>Alt+N</b> Nein.</li>"
    "%TAB%</ul>";

// For the window named "BtnBottomDlg1", the object name TBtnBottomDlg1 gives itself. The example
// uses "&lt;" because setHtml would read a bare "<" as the start of a tag. The equations it quotes
// have the form Gleichungstext produces.
const char *const kUngleichungen =
    "<h2>Ungleichungen</h2>"
    "<p><b>Neu</b> zeichnet drei Geraden in <b>Purpur</b>, <b>Blau</b> und <b>Grün</b> und färbt ein Gebiet "
    "zwischen ihnen türkis. Schreibe zu jeder Geraden ihre Gleichung oder die Ungleichung, die das "
    "gefärbte Gebiet beschreibt, in das Feld neben ihrer Farbe, z. B. „y&lt;1/3*x-1/3“.</p>"
    "<p>Das Programm liest deine Felder nicht. <b>Prüfen</b> zeigt eine Tabelle mit den Gleichungen der "
    "drei Geraden zum Vergleich, ungekürzt, z. B. „y(x)=2/4*x+2“ oder „y(x)=2*x-0“.</p>"
    "<p><b>Kopieren</b> legt das Bild in die Zwischenablage, etwa für ein Arbeitsblatt.</p>"
    "<h3>Tasten</h3><ul>"
    "<li><b>Alt+N</b> Neu, <b>Alt+P</b> Prüfen, <b>Alt+K</b> Kopieren, <b>Esc</b> schließt das Fenster.</li>"
    "%TAB%</ul>";

// For "BtnBottomDlg3". text maps BtnBottomDlg3 to this linear exercise and BtnBottomDlg2 to the
// proportional one, so the suffixes do not follow the order of the constants.
const char *const kLineareFunktionen =
    "<h2>Lineare Funktionen – Wertetabellen</h2>"
    "<p>Nach <b>Neu</b> stehen fünf x-Werte in der Tabelle und zwei der y-Werte. Die Funktion hat die Form "
    "f(x) = m·x + c mit ganzen Zahlen m und c. Bestimme m und c und fülle die drei leeren y-Felder aus.</p>"
    "<ul>"
    "<li>m = Unterschied der y-Werte durch Unterschied der x-Werte; c = y − m·x.</li>"
    "<li>Alle Antworten sind ganze Zahlen: „-7“, „0“, „12“ – ohne Pluszeichen, ohne Leerzeichen, "
    "ohne führende Null.</li>"
    "</ul>"
    "<p><b>Beispiel:</b> x = 2 gibt y = −5 und x = 45 gibt y = −134. Dann ist m = −129 : 43 = „-3“ und "
    "c = −5 − (−3)·2 = „1“; für x = 30 ist y = „-89“.</p>"
    "<p>Sobald du das Feld für m oder c verlässt, sagt die Meldung „m ist richtig.“ oder „m ist falsch.“. "
    "<b>Prüfen</b> beurteilt alles: „Die ganze Aufgabe ist richtig“, oder es nennt die falschen Spalten, "
    "z. B. „Fehler in Spalte 2; 4;“.</p>"
    "<h3>Tasten</h3><ul>"
    "<li><b>Alt+N</b> Neu, <b>Alt+P</b> Prüfen, <b>Alt+H</b> Hilfe, <b>Alt+E</b> oder <b>Esc</b> schließt "
    "das Fenster.</li>"
    "%TAB%</ul>";

// For the window named "BtnBottomDlg2".
const char *const kProportionaleFunktionen =
    "<h2>Proportionale Funktionen – Wertetabellen</h2>"
    "<p>Nach <b>Neu</b> stehen fünf x-Werte in der Tabelle und einer der y-Werte. Die Funktion hat die Form "
    "f(x) = k·x mit einer ganzen Zahl k, dem Proportionalitätsfaktor. Bestimme k und fülle die vier leeren "
    "y-Felder aus.</p>"
    "<ul>"
    "<li>k = y : x aus der Spalte mit dem gegebenen y-Wert.</li>"
    "<li>Alle Antworten sind ganze Zahlen: „-7“, „0“, „147“ – ohne Pluszeichen, ohne Leerzeichen, "
    "ohne führende Null.</li>"
    "</ul>"
    "<p><b>Beispiel:</b> x = 6 gibt y = −42, also k = „-7“; für x = 21 ist y = „-147“.</p>"
    "<p>Sobald du das Feld für k verlässt, sagt die Meldung, ob der Proportionalitätsfaktor stimmt. "
    "<b>Prüfen</b> beurteilt alles: „Die ganze Aufgabe ist richtig“, oder es nennt die falschen Spalten, "
    "z. B. „Fehler in Spalte 1; 3;“.</p>"
    "<h3>Tasten</h3><ul>"
    "<li><b>Alt+N</b> Neu, <b>Alt+P</b> Prüfen, <b>Alt+H</b> Hilfe, <b>Alt+E</b> oder <b>Esc</b> schließt "
    "das Fenster.</li>"
    "%TAB%</ul>";

// For "qgleichung". text compares whole names case-sensitively, so this key and "gleichung" never
// catch each other's window.
const char *const kQuadratischeGleichung =
    "<h2>Quadratische Gleichung</h2>"
    "<p><b>Neu</b> stellt eine Gleichung wie x² - 6x + 9 = 4. Die linke Seite ist ein Quadrat: "
    "(x − 3)² = 4, also x − 3 = 2 oder x − 3 = −2. Schreibe die beiden Lösungen als ganze Zahlen in die "
    "Felder, <b>die kleinere zuerst</b>: x₁ = „1“, x₂ = „5“.</p>"
    "<p>Noch ein Beispiel: x² + 6x + 9 = 4 hat die Lösungen x₁ = „-5“ und x₂ = „-1“.</p>"
    "%GENAU%"
    "<p><b>Prüfen</b> sagt „Das Ergebnis ist richtig“ oder „Das Ergebnis ist falsch“; vertauschte Lösungen "
    "sind falsch. In der Vorführung (Menü Demo) gibt es kein Prüfen.</p>"
    "<h3>Tasten</h3><ul>"
    "<li><b>Alt+N</b> Neu, <b>Alt+P</b> Prüfen, <b>Alt+H</b> Hilfe, <b>Alt+E</b> oder <b>Esc</b> schließt "
    "das Fenster.</li>"
    "%TAB%</ul>";

// For the window named "TrigForm"; %TAB% only.
const char *const kTrigonometrie =
    "<h2>Berechnungen in rechtwinkligen Dreiecken</h2>"
    "<p><b>Neu</b> zeichnet ein Dreieck ABC mit dem rechten Winkel bei C. Zwei Größen sind gegeben; sie "
    "stehen rechts neben ihren Namen, z. B. „a = 7,4 cm“ oder „α = 31,5 °“. Berechne die anderen drei und "
    "schreibe sie in ihre Felder: Seiten in cm auf zwei Stellen nach dem Komma, Winkel in Grad auf eine "
    "Stelle, mit Dezimalkomma („7,4“).</p>"
    "<ul>"
    "<li>a = CB und b = AC sind die Katheten, c = AB ist die Hypotenuse; α liegt bei A, β bei B.</li>"
    "<li>sin α = a : c, cos α = b : c, tan α = a : b, α + β = 90°, c² = a² + b².</li>"
    "</ul>"
    "<p><b>Prüfen</b> schreibt die richtigen Werte neben deine Felder, damit du vergleichen kannst; "
    "deine Eingaben werden nicht bewertet.</p>"
    "<h3>Tasten</h3><ul>"
    "<li><b>Alt+N</b> Neu, <b>Alt+P</b> Prüfen, <b>Esc</b> schließt das Fenster (Abbrechen).</li>"
    "%TAB%</ul>";

// For "BtnBottomDlg" without a number. The comparison is exact, so it never catches BtnBottomDlg1
// to 3.
const char *const kAuswertung =
    "<h2>Auswertung</h2>"
    "<p>Hier siehst du, wie viele Aufgaben zu Normalparabeln und allgemeinen Parabeln du seit dem Start "
    "richtig und falsch gelöst hast.</p>"
    "<ul>"
    "<li><b>Zeit</b>: die Sekunden, die das Übungsfenster dieser Parabeln offen war.</li>"
    "<li><b>Punkte/Zeit</b>: richtige Antworten je 100 Sekunden.</li>"
    "<li><b>Löschen</b> setzt alles auf null. Die Anzeige zeigt die neuen Werte, wenn du "
    "<i>Auswertung › Anzeigen</i> wieder wählst.</li>"
    "</ul>"
    "<p>Beim Beenden des Programms geht die Auswertung verloren.</p>"
    "<h3>Tasten</h3><ul>"
    "<li><b>Esc</b> schließt das Fenster.</li>"
    "%TAB%</ul>";

// The fallback of text, also used when zeigen has no window. It has neither marker and lists its
// own keys, so fertig returns it unchanged apart from decoding.
const char *const kUebersicht =
    "<h2>Murvantel</h2>"
    "<p>Murvantel ist ein Übungsprogramm für Mathematik der Klassen 7 bis 9. Wähle ein Thema im Menü: "
    "<i>Klasse 7</i>, <i>Klasse 8</i> oder <i>Klasse 9</i>. Im Menü <i>Demo</i> unter Klasse 8 stehen "
    "Vorführungen, die die Lösung zeigen. <i>Auswertung › Anzeigen</i> zeigt, wie viele Parabelaufgaben "
    "du richtig gelöst hast.</p>"
    "<p>In jeder Übung erhältst du mit <b>Neu</b> eine Aufgabe und mit <b>Prüfen</b> das Urteil. Wie die "
    "Antworten geschrieben werden, erklärt die Hilfe der Übung: der Knopf <b>Hilfe</b> oder die Taste "
    "<b>F1</b>.</p>"
    "<h3>Tasten</h3><ul>"
    "<li><b>Alt+7</b>, <b>Alt+8</b>, <b>Alt+9</b> öffnen die Menüs der Klassen; Pfeiltasten und Eingabe "
    "wählen einen Eintrag.</li>"
    "<li>In den Übungen drückt <b>Alt</b> mit dem unterstrichenen Buchstaben den Knopf, z. B. Alt+N für Neu.</li>"
    "<li><b>F1</b> öffnet die Hilfe des Fensters, <b>Esc</b> schließt sie wieder.</li>"
    "</ul>";

// QString::fromUtf8 turns the UTF-8 bytes of the literals, umlauts and symbols included, into
// text. Each replace swaps every occurrence of its marker. Neither inserted block holds a marker,
// so the two replacements work in either order, and a text without markers comes back as it is.
QString fertig(const char *text)
{
    QString s = QString::fromUtf8(text);
    s.replace(QStringLiteral("%GENAU%"), QString::fromUtf8(kGenau));
    s.replace(QStringLiteral("%TAB%"), QString::fromUtf8(kTabTaste));
    return s;
}

// Several windows share the object name Parabel and differ only in title, so the title picks the
// text. Titles are compared exactly and case-sensitively; any other title, an empty one included,
// gets the Normalparabeln help.
QString parabelText(const QString &caption)
{
    if (caption == QLatin1String("Allgemeine Parabeln"))
        return fertig(kAllgemeineParabeln);
    if (caption == QLatin1String("Potenzfunktionen"))
        return fertig(kPotenzfunktionen);
    if (caption == QLatin1String("Demo - Normalparabeln"))
        return fertig(kDemoNormal);
    if (caption == QLatin1String("Demo - Allgemeine Parabeln"))
        return fertig(kDemoAllgemein);
    if (caption == QLatin1String("Exponentialfunktionen"))
        return fertig(kExponential);
    if (caption == QLatin1String("Geraden"))
        return fertig(kGeraden);
    return fertig(kNormalparabeln);
}

// A function-local static, so the pointer is null before first use. It is returned by reference so
// fenster can store the window it creates. Being in the unnamed namespace, only this file reaches
// it.
THilfe *&instanz()
{
    static THilfe *h = nullptr;
    return h;
}

} // namespace

// Tests the window's object name in a fixed order; the first exact match wins, and only Parabel
// looks at the caption. An unknown or empty name yields the overview, so a window without an entry
// here still gets a help page.
QString text(const QString &fenster, const QString &caption)
{
    if (fenster == QLatin1String("Parabel"))
        return parabelText(caption);
    if (fenster == QLatin1String("gleichung"))
        return fertig(kSchnittpunkt);
    if (fenster == QLatin1String("Funktion"))
        return fertig(kKoordinatensystem);
    if (fenster == QLatin1String("BtnBottomDlg1"))
        return fertig(kUngleichungen);
    if (fenster == QLatin1String("BtnBottomDlg3"))
        return fertig(kLineareFunktionen);
    if (fenster == QLatin1String("BtnBottomDlg2"))
        return fertig(kProportionaleFunktionen);
    if (fenster == QLatin1String("qgleichung"))
        return fertig(kQuadratischeGleichung);
    if (fenster == QLatin1String("TrigForm"))
        return fertig(kTrigonometrie);
    if (fenster == QLatin1String("BtnBottomDlg"))
        return fertig(kAuswertung);
    return fertig(kUebersicht);
}

// ---------------------------------------------------------------- the help window

THilfe::THilfe(QWidget *parent)
    : QDialog(parent)
{
    // The name "Hilfe" has no entry in text. zeigen returns early for this window, so F1 inside
    // the help never swaps its content for the overview.
    setObjectName(QStringLiteral("Hilfe"));
    setWindowTitle(QStringLiteral("Hilfe"));
    // Non-modal, so the exercise window stays usable while the help is open.
    setModal(false);
    // zeigen uses this size when it keeps a newly shown help window on its owner's screen.
    resize(560, 600);

    Hilfetext = new QTextBrowser(this);
    Hilfetext->setObjectName(QStringLiteral("Hilfetext"));
    Hilfetext->setAccessibleName(QStringLiteral("Hilfetext"));
    // Clicking a link does not navigate away and replace the text; the browser only reports the
    // click.
    Hilfetext->setOpenLinks(false);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(15);
    Hilfetext->setFont(f);

    Schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    Schliessen->setObjectName(QStringLiteral("Schliessen"));
    Schliessen->setAccessibleName(QStringLiteral("Hilfe schließen"));
    // Not auto-default, so Return does not press it as the dialog's default button.
    Schliessen->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Hilfetext);
    layout->addWidget(Schliessen, 0, Qt::AlignRight);

    // Hides instead of deleting, so the single instance stays alive, with its size, for the next
    // fenster call.
    connect(Schliessen, &QPushButton::clicked, this, &QDialog::hide);
}

// Creates the help window on first use, without a parent, and hands it once to
// tk::releaseScreenPictureWhenClosed. Every later call returns the same window, since nothing here
// resets the pointer.
THilfe *fenster()
{
    if (!instanz()) {
        instanz() = new THilfe;
        tk::releaseScreenPictureWhenClosed(instanz());
    }
    return instanz();
}

void zeigen(QWidget *window)
{
    THilfe *h = fenster();
    // window() maps any child widget, such as HelpBtn or the widget holding the F1 shortcut, to
    // its top-level window. A null argument leaves owner null, which gives the overview text and
    // the plain title and skips placement.
    QWidget *owner = window ? window->window() : nullptr;
    // F1 pressed in the help itself leaves title, text and position as they are.
    if (owner == h)
        return;
    // Passing the current flags keeps the help a separate top-level window instead of a child
    // drawn inside the owner. Qt hides a widget when it is reparented, so the help is placed and
    // shown again below.
    if (owner && h->parentWidget() != owner) {
        // A modal window blocks every window but its own children: the help belongs to the window it explains.
        h->setParent(owner, h->windowFlags());
    }
    h->setWindowTitle(owner && !owner->windowTitle().isEmpty()
                          ? QStringLiteral("Hilfe – ") + owner->windowTitle()
                          : QStringLiteral("Hilfe"));
    // The text is replaced on every call, so a help window that is already open switches to the
    // window that asked.
    h->Hilfetext->setHtml(text(owner ? owner->objectName() : QString(), owner ? owner->windowTitle() : QString()));
    // Only a hidden window is placed; one already open stays where the user put it.
    if (!h->isVisible() && owner) {
        // Beside the window when there is room on its screen, otherwise over its right edge.
        const QRect frame = owner->frameGeometry();
        // To the right of the owner's frame with an 8-pixel gap, level with its top.
        QPoint pos(frame.right() + 8, frame.top());
        if (QScreen *s = owner->screen()) {
            const QRect avail = s->availableGeometry();
            // std::max keeps the upper bound at least the lower one, as std::clamp needs. For
            // example, on a screen running from 0 to 1919 with a 560-wide help, the bound is 1359.
            // An owner frame ending at 1500 would put the help at 1508, which clamps to 1359 and
            // overlaps the owner's right edge. On a screen narrower than the help, the bound
            // becomes avail.left().
            pos.setX(std::clamp(pos.x(), avail.left(), std::max(avail.left(), avail.right() - h->width())));
            // The same rule for y, against the screen's height.
            pos.setY(std::clamp(pos.y(), avail.top(), std::max(avail.top(), avail.bottom() - h->height())));
        }
        h->move(pos);
    }
    // raise and activateWindow bring an already open help to the front as well.
    h->show();
    h->raise();
    h->activateWindow();
    // Focus goes to the text so the arrow and page keys scroll it at once.
    h->Hilfetext->setFocus();
}

void verbinden(const QList<QWidget *> &windows)
{
    // Each window gets a link to its help: through a descendant button named HelpBtn (findChild
    // searches recursively and takes the first match) and through a window-wide help-key shortcut.
    // Both connections use w as context, so they end when w is destroyed. A window passed twice
    // gets a second connection and a second shortcut.
    for (QWidget *w : windows) {
        if (auto *btn = w->findChild<QPushButton *>(QStringLiteral("HelpBtn")))
            QObject::connect(btn, &QPushButton::clicked, w, [w] { zeigen(w); });
        // QKeySequence::HelpContents is the platform's help key, F1 on Windows and Linux.
        // Qt::WindowShortcut makes it fire only while w's window is active.
        auto *f1 = new QShortcut(QKeySequence::HelpContents, w);
        f1->setObjectName(QStringLiteral("HilfeF1"));
        f1->setContext(Qt::WindowShortcut);
        QObject::connect(f1, &QShortcut::activated, w, [w] { zeigen(w); });
    }
}

} // namespace hilfe
