// SPDX-License-Identifier: GPL-3.0-or-later
// Titles and descriptions of the lessons in English, German and Czech: what a lesson trains
// and how to practise it. The browser shows the title in its list and the description on
// the lesson page, which may hold HTML. No text may contain a square bracket: a lesson
// file's section ends at the next one.
#include <map>
#include <stdexcept>
#include <string>

#include "lesson_plan.h"

namespace barlib {

namespace {

// Holds each lesson's six strings under its text key and hands out one shared map. The
// function-local static is built on the first call, not at program start, and C++ initialises it
// exactly once even if calls come from several threads. The long texts are split into adjacent
// string literals, which the compiler joins into one. The space between two words sits at the end
// of a fragment, so "whole " "note " becomes "whole note ". Dropping that trailing space would run
// the words together.
const std::map<std::string, LessonText>& Texts() {
  // Each entry is a key and a LessonText in field order: the English, German and Czech titles,
  // then the English, German and Czech descriptions. Keys are compared as exact strings, so "01"
  // and "1" are different keys. The initializer-list constructor of std::map keeps the first of
  // two equal keys, so an entry repeating a key would be dropped without any error. The keys are
  // the standard lessons ("01" to "24", with no 13, 21 or 23), the two samples, and "new", "last5"
  // and "search".
  static const std::map<std::string, LessonText> texts = {
      {"01",
       {"Quarter, half and whole notes in 4/4", "Viertel, Halbe und Ganze im 4/4-Takt",
        "Čtvrťové, půlové a celé noty ve 4/4 taktu",
        "Your first rhythms in 4/4 time: a quarter note lasts one beat, a half note two beats and a whole "
        "note "
        "all four. Tap each note exactly where it begins and keep counting through the long notes.<br><br>"
        "Count 1 2 3 4 aloud with the metronome and tap only on the numbers where a note starts. Begin "
        "slowly; "
        "once a bar is played well, Tappwerk moves on to the next one by itself.",
        "Die ersten Rhythmen im 4/4-Takt: Eine Viertelnote dauert einen Schlag, eine halbe Note zwei Schläge "
        "und "
        "eine ganze Note alle vier. Tippen Sie jede Note genau auf ihren Anfang und zählen Sie bei den "
        "langen "
        "Noten weiter.<br><br>Zählen Sie mit dem Metronom laut 1 2 3 4 und tippen Sie nur auf den Zahlen, "
        "auf "
        "denen eine Note beginnt. Beginnen Sie langsam; sobald ein Takt gut gelingt, geht Tappwerk von "
        "selbst "
        "zum nächsten.",
        "První rytmy ve 4/4 taktu: čtvrťová nota trvá jednu dobu, půlová nota dvě doby a celá nota všechny "
        "čtyři. Ťukněte každou notu přesně na jejím začátku a během dlouhých not počítejte dál.<br><br>"
        "Počítejte s metronomem nahlas 1 2 3 4 a ťukejte jen na ta čísla, na kterých nota začíná. Začněte "
        "pomalu; jakmile se vám takt povede, Tappwerk sám přejde na další."}},
      {"02",
       {"Quarter and half rests in 4/4", "Viertelpausen und halbe Pausen im 4/4-Takt",
        "Čtvrťové a půlové pomlky ve 4/4 taktu",
        "Rests are beats of silence, and they count just as much as notes. This lesson mixes quarter and "
        "half "
        "notes with quarter rests (one beat) and half rests (two beats), sometimes right on beat 1.<br><br>"
        "Keep counting through every rest, quietly or aloud, and do not tap there. The first note after a "
        "rest "
        "is the one most often played too early: wait for its number.",
        "Pausen sind Schläge der Stille, und sie zählen genauso wie Noten. Diese Übung mischt Viertel und "
        "Halbe "
        "mit Viertelpausen (ein Schlag) und halben Pausen (zwei Schläge), manchmal gleich auf der "
        "Eins.<br><br>"
        "Zählen Sie durch jede Pause hindurch, leise oder laut, und tippen Sie dort nicht. Die erste Note "
        "nach "
        "einer Pause kommt am leichtesten zu früh: Warten Sie auf ihre Zahl.",
        "Pomlky jsou doby ticha a počítají se stejně jako noty. Toto cvičení střídá čtvrťové a půlové noty "
        "se "
        "čtvrťovými pomlkami (jedna doba) a půlovými pomlkami (dvě doby), někdy hned na první době.<br><br>"
        "Během každé pomlky počítejte dál, potichu nebo nahlas, a neťukejte. První nota po pomlce nejsnáze "
        "přijde příliš brzy: počkejte na její číslo."}},
      {"03",
       {"Waltz time: quarters and halves in 3/4", "Walzer: Viertel und Halbe im 3/4-Takt",
        "Valčík: čtvrťové a půlové noty ve 3/4 taktu",
        "Three beats to the bar with the weight on beat 1: the feel of a waltz. You play quarter notes, half "
        "notes, dotted half notes that fill the whole bar, and quarter rests.<br><br>Count 1 2 3 and feel "
        "the "
        "strong first beat; a waltz drum pattern can play along. A dotted half note lasts all three beats: "
        "tap "
        "once and count on to the next 1.",
        "Drei Schläge im Takt, der Schwerpunkt auf der Eins: das Gefühl eines Walzers. Sie spielen Viertel, "
        "Halbe, punktierte Halbe, die den ganzen Takt füllen, und Viertelpausen.<br><br>Zählen Sie 1 2 3 und "
        "spüren Sie die schwere Eins; ein Walzer-Schlagzeug kann mitspielen. Eine punktierte Halbe dauert "
        "alle "
        "drei Schläge: einmal tippen und bis zur nächsten Eins weiterzählen.",
        "Tři doby v taktu, důraz na první době: to je pocit valčíku. Hrajete čtvrťové noty, půlové noty, "
        "půlové "
        "noty s tečkou, které vyplní celý takt, a čtvrťové pomlky.<br><br>Počítejte 1 2 3 a vnímejte těžkou "
        "první dobu; může vás doprovázet valčíkový rytmus bicích. Půlová nota s tečkou trvá všechny tři "
        "doby: "
        "ťukněte jednou a počítejte až k další jedničce."}},
      {"04",
       {"Eighth notes in 4/4", "Achtelnoten im 4/4-Takt", "Osminové noty ve 4/4 taktu",
        "Two eighth notes share one beat. Here pairs of eighths meet quarters and halves, so you switch "
        "between "
        "one and two taps per beat.<br><br>Count 1 + 2 + 3 + 4 + and say “and” for every +: the first eighth "
        "falls "
        "on the number, the second on the “and”. Keep the eighths perfectly even and your hand relaxed.",
        "Zwei Achtel teilen sich einen Schlag. Hier treffen Achtelpaare auf Viertel und Halbe; Sie wechseln "
        "also "
        "zwischen einem und zwei Anschlägen pro Schlag.<br><br>Zählen Sie 1 + 2 + 3 + 4 + und sprechen Sie "
        "„und“ "
        "für jedes +: Die erste Achtel fällt auf die Zahl, die zweite auf das „und“. Halten Sie die Achtel "
        "ganz "
        "gleichmäßig und die Hand locker.",
        "Dvě osminové noty se dělí o jednu dobu. Zde se dvojice osmin střídají se čtvrťovými a půlovými "
        "notami, "
        "takže přecházíte mezi jedním a dvěma úhozy na dobu.<br><br>Počítejte 1 + 2 + 3 + 4 + a za každé + "
        "řekněte „a“: první osmina padne na číslo, druhá na „a“. Hrajte osminy naprosto rovnoměrně a s "
        "volnou "
        "rukou."}},
      {"05",
       {"Eighths in 2/4 and 3/4: march and waltz", "Achtel im 2/4- und 3/4-Takt: Marsch und Walzer",
        "Osminy ve 2/4 a 3/4 taktu: pochod a valčík",
        "The same eighths and quarters in two other metres: the short marching 2/4 bar with its strong and "
        "weak "
        "beat, and the swaying 3/4 of the waltz. The bars come in order, from simple to "
        "busier.<br><br>Notice "
        "how beat 1 comes round sooner in 2/4 and later in 3/4. Count aloud, 1 + 2 + or 1 + 2 + 3 +, until "
        "the "
        "new length of the bar feels natural.",
        "Dieselben Achtel und Viertel in zwei anderen Taktarten: der kurze Marschtakt 2/4 mit seinem Wechsel "
        "von "
        "schwer und leicht und der schwingende 3/4-Takt des Walzers. Die Takte kommen der Reihe nach, von "
        "einfach bis bewegt.<br><br>Achten Sie darauf, wie die Eins im 2/4-Takt früher und im 3/4-Takt "
        "später "
        "wiederkommt. Zählen Sie laut mit, 1 + 2 + oder 1 + 2 + 3 +, bis sich die neue Taktlänge natürlich "
        "anfühlt.",
        "Stejné osminy a čtvrtky ve dvou dalších taktech: krátký pochodový takt 2/4 se střídáním těžké a "
        "lehké "
        "doby a houpavý valčíkový takt 3/4. Takty přicházejí popořadě, od jednoduchých po živější.<br><br>"
        "Všimněte si, že první doba se ve 2/4 taktu vrací dříve a ve 3/4 později. Počítejte nahlas, 1 + 2 + "
        "nebo 1 + 2 + 3 +, dokud vám nová délka taktu nebude připadat přirozená."}},
      {"06",
       {"Eighth rests in 4/4", "Achtelpausen im 4/4-Takt", "Osminové pomlky ve 4/4 taktu",
        "An eighth rest silences half a beat. When it falls on the number, the eighth after it sounds alone "
        "on "
        "the “and”: your first off-beat. When it falls on the “and”, the note on the beat becomes short and "
        "crisp."
        "<br><br>Count 1 + 2 + 3 + 4 + all the way through and tap only where a note is written. Off-beat "
        "eighths tend to creep towards the beat: place them exactly halfway between two clicks.",
        "Eine Achtelpause lässt einen halben Schlag schweigen. Steht sie auf der Zahl, klingt die folgende "
        "Achtel "
        "allein auf dem „und“: Ihr erster Offbeat. Steht sie auf dem „und“, wird die Note auf dem Schlag "
        "kurz und "
        "knapp.<br><br>Zählen Sie durchgehend 1 + 2 + 3 + 4 + und tippen Sie nur dort, wo eine Note steht. "
        "Achtel auf dem „und“ rutschen gern zum Schlag hin: Setzen Sie sie genau in die Mitte zwischen zwei "
        "Klicks.",
        "Osminová pomlka umlčí polovinu doby. Stojí-li na čísle, zazní následující osmina sama na „a“: to je "
        "vaše "
        "první hra mimo dobu. Stojí-li na „a“, bude nota na době krátká a úsečná.<br><br>Počítejte celou "
        "dobu "
        "1 + 2 + 3 + 4 + a ťukejte jen tam, kde je napsaná nota. Osminy na „a“ mají sklon sklouznout k době: "
        "umístěte je přesně doprostřed mezi dvě klapnutí metronomu."}},
      {"07",
       {"Dotted quarter notes in 4/4 and 3/4", "Punktierte Viertel im 4/4- und 3/4-Takt",
        "Čtvrťové noty s tečkou ve 4/4 a 3/4 taktu",
        "A dot makes a note half as long again: a dotted quarter lasts one and a half beats, and the eighth "
        "after it falls on the “and” of the next beat. This long-short figure is found in countless "
        "melodies; the "
        "dotted half note of three beats appears as well.<br><br>Count in eighths, 1 + 2 +, and hold the "
        "dotted "
        "quarter through the next number without tapping it. The eighth comes on the +, not on the beat.",
        "Ein Punkt verlängert eine Note um die Hälfte: Eine punktierte Viertel dauert anderthalb Schläge, "
        "die "
        "Achtel danach fällt auf das „und“ des nächsten Schlags. Diese Lang-kurz-Figur steckt in unzähligen "
        "Melodien; auch die punktierte Halbe mit drei Schlägen kommt vor.<br><br>Zählen Sie in Achteln, 1 + "
        "2 +, "
        "und halten Sie die punktierte Viertel über die nächste Zahl hinweg, ohne dort zu tippen. Die Achtel "
        "kommt auf das +, nicht auf den Schlag.",
        "Tečka prodlužuje notu o polovinu: čtvrťová nota s tečkou trvá jednu a půl doby a osmina po ní padne "
        "na "
        "a následující doby. Tato figura dlouhá-krátká se objevuje v nesčetných melodiích; vyskytuje se i "
        "půlová nota s tečkou, která trvá tři doby.<br><br>Počítejte v osminách, 1 + 2 +, a čtvrtku s tečkou "
        "držte přes další číslo, aniž byste na něm ťukli. Osmina přijde na +, ne na dobu."}},
      {"08",
       {"Ties and syncopations in 4/4", "Haltebögen und Synkopen im 4/4-Takt",
        "Ligatury a synkopy ve 4/4 taktu",
        "A tie joins two notes of the same pitch into one: you tap the first and simply hold through the "
        "second. "
        "Ties, and notes that start on the “and” and sound across the next beat, make syncopations: accents "
        "between the beats that make music groove.<br><br>Count the eighths aloud, 1 + 2 + 3 + 4 +, and say "
        "the numbers under a held note without tapping. Start slowly: the beat you skip must still be felt.",
        "Ein Haltebogen verbindet zwei Noten gleicher Höhe zu einer: Sie tippen die erste und halten durch "
        "die "
        "zweite hindurch. Haltebögen und Noten, die auf dem „und“ beginnen und über den nächsten Schlag "
        "klingen, "
        "ergeben Synkopen: Betonungen zwischen den Schlägen, die Musik zum Grooven bringen.<br><br>Zählen "
        "Sie "
        "die Achtel laut, 1 + 2 + 3 + 4 +, und sprechen Sie die Zahlen unter einer gehaltenen Note mit, ohne "
        "zu "
        "tippen. Beginnen Sie langsam: Den übersprungenen Schlag muss man trotzdem spüren.",
        "Ligatura spojuje dvě noty stejné výšky v jednu: ťuknete první a druhou jen podržíte. Ligatury a "
        "noty, "
        "které začínají na „a“ a znějí přes další dobu, vytvářejí synkopy, tedy důrazy mezi dobami, díky "
        "nimž "
        "hudba pulzuje.<br><br>Počítejte osminy nahlas, 1 + 2 + 3 + 4 +, a čísla pod drženou notou vyslovte, "
        "ale neťukejte. Začněte pomalu: přeskočenou dobu je třeba stále cítit."}},
      {"09",
       {"6/8 and 3/8 time", "6/8- und 3/8-Takt", "Takt 6/8 a 3/8",
        "In 6/8 the eighth note is the counting unit and the bar falls into two groups of three: 1 2 3 4 5 "
        "6, "
        "with the weight on 1 and 4. The typical figures are quarter and eighth, three eighths, and the "
        "dotted "
        "quarter that fills a whole group. A 3/8 bar is one such group.<br><br>Count all six eighths at "
        "first, "
        "then feel the two big beats. The metronome clicks on every eighth; let the long-short of quarter "
        "and "
        "eighth sway rather than limp.",
        "Im 6/8-Takt ist die Achtel die Zähleinheit, und der Takt zerfällt in zwei Dreiergruppen: 1 2 3 4 5 "
        "6, "
        "betont auf 1 und 4. Typische Figuren sind Viertel und Achtel, drei Achtel und die punktierte "
        "Viertel, "
        "die eine ganze Gruppe füllt. Ein 3/8-Takt ist eine solche Gruppe.<br><br>Zählen Sie zuerst alle "
        "sechs "
        "Achtel, dann spüren Sie die zwei großen Schläge. Das Metronom klickt auf jede Achtel; lassen Sie "
        "das "
        "Lang-kurz von Viertel und Achtel schwingen, nicht hinken.",
        "V taktu 6/8 je jednotkou počítání osmina a takt se dělí na dvě trojice: 1 2 3 4 5 6, s důrazem na 1 "
        "a 4. Typické figury jsou čtvrtka s osminou, tři osminy a čtvrtka s tečkou, která vyplní celou "
        "trojici. "
        "Takt 3/8 tvoří jedna taková trojice.<br><br>Nejprve počítejte všech šest osmin, potom vnímejte dvě "
        "velké doby. Metronom klape na každou osminu; figuru čtvrtka a osmina hrajte houpavě, ne kulhavě."}},
      {"10",
       {"Sixteenth notes in 4/4", "Sechzehntelnoten im 4/4-Takt", "Šestnáctinové noty ve 4/4 taktu",
        "Four sixteenths fill one beat. Besides groups of four you meet the two classic combinations: an "
        "eighth "
        "followed by two sixteenths, and two sixteenths followed by an eighth.<br><br>Count 1 e + e 2 e + e: "
        "each syllable is one sixteenth. Practise at the lower end of the tempo range until the four taps "
        "are "
        "perfectly even, and keep the notes on the beat firm.",
        "Vier Sechzehntel füllen einen Schlag. Neben Vierergruppen begegnen Ihnen die zwei klassischen "
        "Verbindungen: eine Achtel mit zwei Sechzehnteln und zwei Sechzehntel mit einer "
        "Achtel.<br><br>Zählen Sie "
        "1 e + e 2 e + e: Jede Silbe ist eine Sechzehntel. Üben Sie am unteren Ende des Tempobereichs, bis "
        "die "
        "vier Anschläge ganz gleichmäßig sind, und setzen Sie die Noten auf dem Schlag deutlich.",
        "Čtyři šestnáctiny vyplní jednu dobu. Kromě čtveřic potkáte dvě klasická spojení: osminu se dvěma "
        "šestnáctinami a dvě šestnáctiny s osminou.<br><br>Počítejte 1 e + e 2 e + e: každá slabika je jedna "
        "šestnáctina. Cvičte na dolním okraji rozsahu tempa, dokud nebudou všechny čtyři úhozy naprosto "
        "rovnoměrné, a noty na době hrajte zřetelně."}},
      {"11",
       {"Dotted eighths and sixteenths in 4/4", "Punktierte Achtel und Sechzehntel im 4/4-Takt",
        "Osminy s tečkou a šestnáctiny ve 4/4 taktu",
        "A dotted eighth and a sixteenth share one beat in the proportion three to one: a long note on the "
        "beat "
        "and a short one just before the next. Sometimes the order is reversed, short-long, as in the Scotch "
        "snap.<br><br>Think in sixteenths, 1 e + e: the dotted eighth lasts 1 e +, the sixteenth sits on the "
        "last e. Do not let the figure soften into a triplet; it should sound sharp and springy.",
        "Eine punktierte Achtel und eine Sechzehntel teilen sich einen Schlag im Verhältnis drei zu eins: "
        "eine "
        "lange Note auf dem Schlag und eine kurze kurz vor dem nächsten. Manchmal ist es umgekehrt, "
        "kurz-lang, "
        "wie beim Scotch Snap.<br><br>Denken Sie in Sechzehnteln, 1 e + e: Die punktierte Achtel dauert 1 e "
        "+, "
        "die Sechzehntel sitzt auf dem letzten e. Lassen Sie die Figur nicht zur Triole verschwimmen; sie "
        "soll "
        "scharf und federnd klingen.",
        "Osmina s tečkou a šestnáctina se dělí o jednu dobu v poměru tři ku jedné: dlouhá nota na době a "
        "krátká "
        "těsně před další dobou. Někdy je pořadí obrácené, krátká-dlouhá, jako ve skotském rytmu.<br><br>"
        "Myslete v šestnáctinách, 1 e + e: osmina s tečkou trvá 1 e +, šestnáctina sedí na posledním e. "
        "Nenechte figuru rozplynout v triolu; má znít ostře a pružně."}},
      {"12",
       {"Eighth-note triplets in 4/4 and 3/4", "Achteltriolen im 4/4- und 3/4-Takt",
        "Osminové trioly ve 4/4 a 3/4 taktu",
        "A triplet divides the beat into three equal parts instead of two. The bars switch between straight "
        "eighths and triplets and add the shuffle figure of a triplet quarter and a triplet "
        "eighth.<br><br>Count "
        "triplets as 1 d d 2 d d, or say trip-o-let. Changing from two to three notes per beat is the real "
        "task: keep the beat steady and let only the subdivision change. With the drums on, a slow rock "
        "pattern in triplets plays along.",
        "Eine Triole teilt den Schlag in drei gleiche Teile statt in zwei. Die Takte wechseln zwischen "
        "geraden "
        "Achteln und Triolen und bringen die Shuffle-Figur aus Triolenviertel und "
        "Triolenachtel.<br><br>Zählen "
        "Sie Triolen als 1 d d 2 d d, oder sprechen Sie Tri-o-le. Der Wechsel von zwei zu drei Noten pro "
        "Schlag ist die eigentliche Aufgabe: Halten Sie den Schlag ruhig und ändern Sie nur die "
        "Unterteilung. "
        "Mit eingeschaltetem Schlagzeug spielt ein Slow-Rock-Pattern in Triolen mit.",
        "Triola dělí dobu na tři stejné části místo na dvě. Takty střídají rovné osminy a trioly a přinášejí "
        "i "
        "shuffle, tedy triolovou čtvrtku s triolovou osminou.<br><br>Trioly počítejte 1 d d 2 d d, nebo "
        "říkejte tri-o-la. Skutečným úkolem je přechod od dvou ke třem notám na dobu: držte dobu pevně a "
        "měňte jen dělení. Se zapnutými bicími hraje doprovod slow rocku v triolách."}},
      {"14",
       {"Two-bar phrases and ties across the bar line",
        "Zweitaktige Phrasen und Haltebögen über den Taktstrich",
        "Dvoutaktové fráze a ligatury přes taktovou čáru",
        "Each exercise here is a double bar: two bars of 4/4, 3/4 or 6/8 read as one phrase. Many of them "
        "tie "
        "the last note of the first bar into the second, so the first beat of the second bar is held, not "
        "tapped.<br><br>Read ahead across the bar line and count both bars through, 1 2 3 4 1 2 3 4. Where a "
        "tie crosses the line, say the 1 but keep your hand still.",
        "Jede Aufgabe ist hier ein Doppeltakt: zwei Takte im 4/4-, 3/4- oder 6/8-Takt, als eine Phrase "
        "gelesen. "
        "Viele binden die letzte Note des ersten Takts in den zweiten hinüber; die Eins des zweiten Takts "
        "wird "
        "dann gehalten, nicht getippt.<br><br>Lesen Sie über den Taktstrich voraus und zählen Sie beide "
        "Takte "
        "durch, 1 2 3 4 1 2 3 4. Wo ein Haltebogen den Taktstrich überquert, sprechen Sie die Eins, aber die "
        "Hand bleibt still.",
        "Každé cvičení je zde dvojtakt: dva takty 4/4, 3/4 nebo 6/8 čtené jako jedna fráze. Mnohé z nich "
        "převazují poslední notu prvního taktu do druhého, takže první doba druhého taktu se drží, "
        "neťuká.<br>"
        "<br>Čtěte dopředu přes taktovou čáru a počítejte oba takty, 1 2 3 4 1 2 3 4. Kde ligatura přechází "
        "přes čáru, vyslovte jedničku, ale ruka zůstane v klidu."}},
      {"15",
       {"9/8 and 12/8 time", "9/8- und 12/8-Takt", "Takt 9/8 a 12/8",
        "Longer compound metres: 9/8 has three groups of three eighths, 12/8 has four, the metre of slow "
        "rock, "
        "blues ballads and gospel. The figures are the ones you know from 6/8, now in longer lines.<br><br>"
        "Count the eighths, 1 to 9 or 1 to 12 as written under the bar, and feel where each group of three "
        "begins: those are the big beats. In 12/8, think of the slow, rolling swing of a blues ballad.",
        "Längere zusammengesetzte Taktarten: Der 9/8-Takt hat drei Gruppen zu drei Achteln, der 12/8-Takt "
        "vier, "
        "die Taktart von Slow Rock, Blues-Balladen und Gospel. Die Figuren kennen Sie aus dem 6/8-Takt, nun "
        "in "
        "längeren Zeilen.<br><br>Zählen Sie die Achtel, 1 bis 9 oder 1 bis 12, wie sie unter dem Takt "
        "stehen, "
        "und spüren Sie, wo jede Dreiergruppe beginnt: Das sind die großen Schläge. Im 12/8-Takt hilft das "
        "langsame, wiegende Gefühl einer Blues-Ballade.",
        "Delší složené takty: takt 9/8 má tři skupiny po třech osminách, takt 12/8 čtyři; je to takt slow "
        "rocku, bluesových balad a gospelu. Figury znáte z taktu 6/8, nyní v delších "
        "řádcích.<br><br>Počítejte "
        "osminy od 1 do 9 nebo do 12, jak jsou napsány pod taktem, a vnímejte, kde začíná každá trojice: to "
        "jsou velké doby. V taktu 12/8 vám pomůže pomalý, houpavý pocit bluesové balady."}},
      {"16",
       {"5/4 and 6/4 time", "5/4- und 6/4-Takt", "Takt 5/4 a 6/4",
        "Odd and long metres: 5/4 is felt as 3 + 2 beats, 6/4 as two groups of three. The bars use quarters, "
        "eighths, halves and dotted values, always grouped so that the inner division can be seen.<br><br>"
        "Count 1 2 3 4 5 and give beats 1 and 4 a little weight; in 6/4, too, lean on 1 and 4. Play each bar "
        "several times until its unusual length no longer surprises you.",
        "Ungerade und lange Taktarten: Den 5/4-Takt spürt man als 3 + 2 Schläge, den 6/4-Takt als zwei "
        "Dreiergruppen. Die Takte verwenden Viertel, Achtel, Halbe und punktierte Werte, immer so gruppiert, "
        "dass die innere Teilung sichtbar bleibt.<br><br>Zählen Sie 1 2 3 4 5 und geben Sie der Eins und der "
        "Vier etwas Gewicht; auch im 6/4-Takt sind 1 und 4 die Stützen. Spielen Sie jeden Takt mehrmals, bis "
        "die ungewohnte Länge Sie nicht mehr überrascht.",
        "Liché a dlouhé takty: takt 5/4 vnímáme jako 3 + 2 doby, takt 6/4 jako dvě trojice. Takty používají "
        "čtvrtky, osminy, půlové noty a hodnoty s tečkou, vždy seskupené tak, aby bylo vidět vnitřní členění."
        "<br><br>Počítejte 1 2 3 4 5 a první a čtvrté době dejte trochu váhy; i v taktu 6/4 se opírejte o 1 "
        "a 4. Každý takt zahrajte několikrát, dokud vás jeho neobvyklá délka nepřestane překvapovat."}},
      {"17",
       {"Sixteenth rests and syncopated sixteenths in 4/4",
        "Sechzehntelpausen und synkopierte Sechzehntel im 4/4-Takt",
        "Šestnáctinové pomlky a synkopované šestnáctiny ve 4/4 taktu",
        "Now the silence moves inside the beat: sixteenth rests on the beat, the figure sixteenth, eighth, "
        "sixteenth with its accent on the e, and sixteenths after an eighth rest. These are the building "
        "blocks "
        "of funk and pop rhythms.<br><br>Count 1 e + e steadily and tap only the syllables that carry a "
        "note. "
        "If a bar seems confusing, play it at the lowest tempo, or let Tappwerk play it to you first and "
        "then "
        "tap along.",
        "Jetzt wandert die Stille in den Schlag hinein: Sechzehntelpausen auf dem Schlag, die Figur "
        "Sechzehntel, "
        "Achtel, Sechzehntel mit ihrem Akzent auf dem e und Sechzehntel nach einer Achtelpause. Das sind die "
        "Bausteine von Funk- und Pop-Rhythmen.<br><br>Zählen Sie gleichmäßig 1 e + e und tippen Sie nur die "
        "Silben, auf denen eine Note steht. Wirkt ein Takt verwirrend, spielen Sie ihn im langsamsten Tempo "
        "oder lassen Sie ihn sich zuerst von Tappwerk vorspielen und tippen Sie dann mit.",
        "Nyní se ticho přesouvá dovnitř doby: šestnáctinové pomlky na době, figura šestnáctina, osmina, "
        "šestnáctina s důrazem na e a šestnáctiny po osminové pomlce. To jsou stavební kameny funkových a "
        "popových rytmů.<br><br>Počítejte rovnoměrně 1 e + e a ťukejte jen slabiky, na kterých je nota. "
        "Připadá-li vám takt matoucí, hrajte ho v nejpomalejším tempu, nebo si ho nechte od Tappwerku "
        "nejdřív "
        "přehrát a pak se přidejte."}},
      {"18",
       {"Two hands: quarters, halves and eighths", "Zwei Hände: Viertel, Halbe und Achtel",
        "Dvě ruce: čtvrtky, půlové noty a osminy",
        "Your first bars for two hands. The upper staff is for the right hand, the lower staff for the left, "
        "and each has a rhythm of its own: often the left hand holds long notes or keeps the quarters while "
        "the "
        "right hand moves in eighths.<br><br>On the computer keyboard, keys 1 to 5 play the lower staff and "
        "keys 7, 8 and 9 the upper one. Learn each hand alone first, then put both together at a slow tempo.",
        "Die ersten Takte für zwei Hände. Das obere System gehört der rechten Hand, das untere der linken, "
        "und "
        "jedes hat seinen eigenen Rhythmus: Oft hält die linke Hand lange Noten oder spielt Viertel, während "
        "die rechte Hand in Achteln läuft.<br><br>Auf der Computertastatur spielen die Tasten 1 bis 5 das "
        "untere System und die Tasten 7, 8 und 9 das obere. Lernen Sie zuerst jede Hand allein und fügen Sie "
        "dann beide im langsamen Tempo zusammen.",
        "Vaše první takty pro dvě ruce. Horní osnova patří pravé ruce, dolní levé a každá má svůj vlastní "
        "rytmus: levá ruka často drží dlouhé noty nebo hraje čtvrtky, zatímco pravá se pohybuje v osminách."
        "<br><br>Na klávesnici počítače hrají klávesy 1 až 5 dolní osnovu a klávesy 7, 8 a 9 horní. Nejprve "
        "se naučte každou ruku zvlášť a potom obě spojte v pomalém tempu."}},
      {"19",
       {"Quarter-note and sixteenth-note triplets in 4/4",
        "Vierteltriolen und Sechzehnteltriolen im 4/4-Takt", "Čtvrťové a šestnáctinové trioly ve 4/4 taktu",
        "Two harder kinds of triplets. Quarter triplets spread three even notes over two beats, so only the "
        "first falls on a beat. Sixteenth triplets squeeze three notes into half a beat, a quick flourish "
        "before or after an eighth.<br><br>For quarter triplets, feel the eighth triplets underneath, 1 d d "
        "2 d "
        "d, and tap every second one. For sixteenth triplets keep the hand loose and think of the three "
        "notes "
        "as one quick movement that lands on the next eighth.",
        "Zwei schwierigere Arten von Triolen. Vierteltriolen verteilen drei gleiche Noten auf zwei Schläge, "
        "sodass nur die erste auf einen Schlag fällt. Sechzehnteltriolen drängen drei Noten in einen halben "
        "Schlag, eine schnelle Verzierung vor oder nach einer Achtel.<br><br>Für Vierteltriolen spüren Sie "
        "die "
        "Achteltriolen darunter, 1 d d 2 d d, und tippen jede zweite. Für Sechzehnteltriolen bleibt die Hand "
        "locker: Denken Sie die drei Noten als eine schnelle Bewegung, die auf der nächsten Achtel landet.",
        "Dva obtížnější druhy triol. Čtvrťové trioly rozloží tři stejné noty na dvě doby, takže jen první z "
        "nich padne na dobu. Šestnáctinové trioly vtěsnají tři noty do poloviny doby; jsou to rychlé ozdoby "
        "před osminou nebo po ní.<br><br>U čtvrťových triol vnímejte pod nimi osminové trioly, 1 d d 2 d d, "
        "a "
        "ťukejte každou druhou. U šestnáctinových triol nechte ruku volnou a myslete na tři noty jako na "
        "jeden "
        "rychlý pohyb, který dopadne na další osminu."}},
      {"20",
       {"Rock and bossa nova syncopations in 4/4", "Rock- und Bossa-Nova-Synkopen im 4/4-Takt",
        "Rockové synkopy a bossa nova ve 4/4 taktu",
        "Syncopated grooves from two styles. The rock bars drive on in straight eighths, with accents on the "
        "“and” and rests on the beat. The bossa nova and Latin bars are built on the 3 + 3 + 2 pattern "
        "(dotted "
        "quarter, dotted quarter, quarter) and on notes tied across the beat.<br><br>Switch the drums on: "
        "each "
        "bar brings its own rock or bossa nova pattern. Feel the eighths of the groove and place the "
        "syncopated notes precisely against them.",
        "Synkopierte Grooves aus zwei Stilen. Die Rock-Takte laufen in geraden Achteln, mit Betonungen auf "
        "dem "
        "„und“ und Pausen auf dem Schlag. Die Bossa-Nova- und Latin-Takte bauen auf dem Muster 3 + 3 + 2 "
        "(punktierte Viertel, punktierte Viertel, Viertel) und auf Noten, die über den Schlag gebunden sind."
        "<br><br>Schalten Sie das Schlagzeug ein: Jeder Takt bringt sein eigenes Rock- oder "
        "Bossa-Nova-Pattern "
        "mit. Spüren Sie die Achtel des Grooves und setzen Sie die synkopierten Noten genau dagegen.",
        "Synkopované rytmy dvou stylů. Rockové takty ženou rovné osminy s důrazy na „a“ a s pomlkami na "
        "době. "
        "Takty bossa novy a latinskoamerické hudby stojí na vzorci 3 + 3 + 2 (čtvrtka s tečkou, čtvrtka s "
        "tečkou, čtvrtka) a na notách převázaných přes dobu.<br><br>Zapněte bicí: každý takt přináší vlastní "
        "doprovod rocku nebo bossa novy. Vnímejte osminy doprovodu a synkopované noty proti nim umisťujte "
        "přesně."}},
      {"22",
       {"Two hands: syncopations, sixteenths and triplets", "Zwei Hände: Synkopen, Sechzehntel und Triolen",
        "Dvě ruce: synkopy, šestnáctiny a trioly",
        "Independent hands at an advanced level. The right hand plays syncopations, dotted rhythms, "
        "sixteenths "
        "or triplets while the left hand keeps a pattern of its own, in 4/4 and in 6/8. Where the right hand "
        "plays triplets against the eighths of the left, you meet three against two.<br><br>Learn the "
        "left-hand "
        "pattern first until it runs by itself, then add the right hand slowly. Listen to the combined "
        "rhythm: "
        "it is one pattern of taps, not two separate ones.",
        "Unabhängige Hände auf fortgeschrittenem Niveau. Die rechte Hand spielt Synkopen, punktierte "
        "Rhythmen, "
        "Sechzehntel oder Triolen, die linke hält ein eigenes Muster, im 4/4- und im 6/8-Takt. Wo die rechte "
        "Hand Triolen gegen die Achtel der linken spielt, begegnen Sie drei gegen zwei.<br><br>Lernen Sie "
        "zuerst das Muster der linken Hand, bis es von allein läuft, und nehmen Sie dann langsam die rechte "
        "Hand dazu. Hören Sie auf den gemeinsamen Rhythmus: Er ist ein einziges Muster von Anschlägen, nicht "
        "zwei getrennte.",
        "Nezávislé ruce na pokročilé úrovni. Pravá ruka hraje synkopy, tečkované rytmy, šestnáctiny nebo "
        "trioly, levá drží vlastní vzorec, ve 4/4 i v 6/8 taktu. Kde pravá ruka hraje trioly proti osminám "
        "levé, potkáte rytmus tři proti dvěma.<br><br>Nejprve se naučte vzorec levé ruky, dokud nepoběží "
        "sám, "
        "potom pomalu přidejte pravou. Poslouchejte společný rytmus: je to jeden vzorec úhozů, ne dva "
        "oddělené."}},
      {"24",
       {"Take Five: eighths, syncopations and triplets in 5/4",
        "Take Five: Achtel, Synkopen und Triolen im 5/4-Takt",
        "Take Five: osminy, synkopy a trioly v taktu 5/4",
        "The final lesson, in the spirit of the famous jazz piece in 5/4 time. Every bar is felt as 3 + 2 "
        "beats and combines eighths, syncopations with ties and entries on the “and”, and eighth triplets "
        "that "
        "give the music its triplet feel, among them the well-known vamp with its accent on the “and” of "
        "beat 2."
        "<br><br>Switch the drums on and let the 5/4 groove carry you. Count 1 2 3 4 5 at first, later feel "
        "only 1 and 4. Start at the lower tempo and raise it as the bars become secure.",
        "Die letzte Übung, im Geist des berühmten Jazzstücks im 5/4-Takt. Jeder Takt wird als 3 + 2 Schläge "
        "empfunden und verbindet Achtel, Synkopen mit Haltebögen und Einsätzen auf dem „und“ sowie "
        "Achteltriolen, "
        "die der Musik ihr triolisches Gefühl geben, darunter die bekannte Begleitfigur mit dem Akzent auf "
        "dem "
        "„und“ von Schlag 2.<br><br>Schalten Sie das Schlagzeug ein und lassen Sie sich vom 5/4-Groove "
        "tragen. "
        "Zählen Sie zuerst 1 2 3 4 5, später spüren Sie nur noch 1 und 4. Beginnen Sie im unteren Tempo und "
        "steigern Sie es, sobald die Takte sicher sitzen.",
        "Závěrečné cvičení v duchu slavné jazzové skladby v taktu 5/4. Každý takt vnímáme jako 3 + 2 doby; "
        "spojuje osminy, synkopy s ligaturami a nástupy na „a“ a osminové trioly, které hudbě dávají "
        "triolový "
        "pocit, mezi nimi i známou doprovodnou figuru s důrazem na „a“ druhé doby.<br><br>Zapněte bicí a "
        "nechte "
        "se nést rytmem 5/4. Nejprve počítejte 1 2 3 4 5, později vnímejte jen 1 a 4. Začněte v nižším tempu "
        "a zvyšujte ho, jakmile takty sedí."}},
      {"beispiel1",
       {"Sample: warm-up", "Beispiel: Aufwärmen", "Ukázka: rozehřátí",
        "A sample lesson that mixes the basics as a daily warm-up: quarters, halves, rests, eighths, 3/4 "
        "time "
        "and dotted quarters, in random order.<br><br>Play it before your main practice, or use it as a "
        "model "
        "when you put together lessons of your own.",
        "Eine Beispielübung, die die Grundlagen als tägliches Aufwärmen mischt: Viertel, Halbe, Pausen, "
        "Achtel, "
        "3/4-Takt und punktierte Viertel, in zufälliger Reihenfolge.<br><br>Spielen Sie sie vor dem "
        "eigentlichen Üben, oder nehmen Sie sie als Vorbild, wenn Sie eigene Übungen zusammenstellen.",
        "Ukázkové cvičení, které jako každodenní rozehřátí mísí základy: čtvrtky, půlové noty, pomlky, "
        "osminy, "
        "takt 3/4 a čtvrtky s tečkou, v náhodném pořadí.<br><br>Zahrajte si ho před vlastním cvičením, nebo "
        "si "
        "ho vezměte za vzor, až budete sestavovat vlastní cvičení."}},
      {"beispiel2",
       {"Sample: cross-section", "Beispiel: Querschnitt", "Ukázka: průřez",
        "A sample lesson with one bar from each part of the course: syncopations, 6/8, sixteenths, dotted "
        "eighths, triplets, a double bar, 5/4, two hands, rock and bossa nova.<br><br>Try it to see where "
        "you "
        "stand: the bars that give you trouble show which standard lesson to practise next.",
        "Eine Beispielübung mit je einem Takt aus jedem Teil des Kurses: Synkopen, 6/8-Takt, Sechzehntel, "
        "punktierte Achtel, Triolen, ein Doppeltakt, 5/4-Takt, zwei Hände, Rock und Bossa "
        "Nova.<br><br>Probieren "
        "Sie sie aus, um zu sehen, wo Sie stehen: Die Takte, die Ihnen Mühe machen, zeigen, welche "
        "Standardübung Sie als Nächstes üben sollten.",
        "Ukázkové cvičení s jedním taktem z každé části kurzu: synkopy, takt 6/8, šestnáctiny, osminy s "
        "tečkou, trioly, dvojtakt, takt 5/4, dvě ruce, rock a bossa nova.<br><br>Vyzkoušejte si ho, abyste "
        "zjistili, kde stojíte: takty, které vám dělají potíže, ukážou, které standardní cvičení procvičit "
        "jako další."}},
      {"new",
       {"Newest bar", "Neuester Takt", "Nejnovější takt",
        "The bar you saved last, five times over. Tappwerk writes it into this lesson every time you save a "
        "bar "
        "in the bar editor, so you can practise a new bar at once.",
        "Der zuletzt gespeicherte Takt, fünfmal. Tappwerk trägt ihn jedes Mal in diese Übung ein, wenn Sie "
        "im "
        "Takteditor einen Takt speichern, sodass Sie einen neuen Takt sofort üben können.",
        "Naposledy uložený takt, pětkrát za sebou. Tappwerk ho do tohoto cvičení zapíše pokaždé, když v "
        "editoru taktů uložíte takt, takže nový takt můžete hned cvičit."}},
      {"last5",
       {"The five newest bars", "Die fünf neuesten Takte", "Pět nejnovějších taktů",
        "The five bars you saved last, the newest first. Tappwerk brings this lesson up to date every time "
        "you "
        "save a bar in the bar editor.",
        "Die fünf zuletzt gespeicherten Takte, der neueste zuerst. Tappwerk bringt diese Übung bei jedem "
        "Speichern im Takteditor auf den neuesten Stand.",
        "Pět naposledy uložených taktů, nejnovější jako první. Tappwerk toto cvičení aktualizuje při každém "
        "uložení taktu v editoru taktů."}},
      {"search",
       {"Bars found by the search", "Gefundene Takte der Suche", "Takty nalezené hledáním",
        "The bars the bar search found last, with the tempo, drums and counting chosen there. Tappwerk "
        "rewrites "
        "this lesson after every search that finds between 5 and 98 bars.",
        "Die Takte, die die Taktsuche zuletzt gefunden hat, mit dem dort gewählten Tempo, Schlagzeug und "
        "Zählen. Tappwerk schreibt diese Übung nach jeder Suche neu, die zwischen 5 und 98 Takte findet.",
        "Takty, které naposledy našlo hledání taktů, s tempem, bicími a počítáním, které jste tam zvolili. "
        "Tappwerk toto cvičení přepíše po každém hledání, které najde 5 až 98 taktů."}},
  };
  // Returns a reference, not a copy. The map is const and never changes once built, so references
  // into it stay valid until the program ends. Its LessonText fields point to string literals,
  // which have static storage and outlive the map.
  return texts;
}

}  // namespace

// Looks up the title and description for a lesson's text key, such as "07" for the dotted-quarter
// lesson. An unknown key throws std::runtime_error with the key in the message. For example,
// TextFor("13") fails with: no lesson text "13". The table has no lesson 13.
const LessonText& TextFor(const std::string& key) {
  // The first call anywhere builds the map; later calls only look it up.
  const auto& texts = Texts();
  // An exact, case-sensitive match on the whole key: "Beispiel1" or " 01" is not found.
  const auto it = texts.find(key);
  // There is no fallback entry, so a missing key stops the lookup instead of yielding a null or
  // empty title.
  if (it == texts.end()) throw std::runtime_error("no lesson text \"" + key + "\"");
  // The reference points into the static map and stays valid after the call. The strings it
  // reaches are literals that need no freeing.
  return it->second;
}

}  // namespace barlib
