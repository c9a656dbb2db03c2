#!/usr/bin/env bash
# Builds the demo collection through the batch front end.
#   scripts/make-demo.sh PATH/TO/varelto-cli OUT.CDs
set -euo pipefail
cli=$1
aus=$2
"$cli" neu "$aus"

# medium ART TITEL INTERPRET [more cd-hinzufuegen options...]; sets $nr to its index.
medium() {
    local art=$1 titel=$2 interpret=$3
    shift 3
    nr=$("$cli" cd-hinzufuegen "$aus" --art "$art" --titel "$titel" --interpret "$interpret" "$@")
}
# Media whose titles follow are entered with a playing time of 0:01, the
# least the form takes; the titles then set it.
# titel TITEL DAUER [INTERPRET]
titel() {
    local args=(--titel "$1" --dauer "$2")
    [ $# -ge 3 ] && args+=(--interpret "$3")
    "$cli" titel-hinzufuegen "$aus" "$nr" "${args[@]}" >/dev/null
}

medium 3 "Die Bestie in Menschengestalt" "Die Ärzte" --spieldauer 49:51 --quelle "Geschenk" \
    --kommentar $'Zum Geburtstag 1993 bekommen.\nHülle hat einen Sprung.'
titel "Schrei nach Liebe" 4:15
titel "Friedenspanzer" 3:27
titel "Mach die Augen zu" 3:48
titel "Quark" 2:53

medium 3 "Mensch" "Herbert Grönemeyer" --spieldauer 55:40 --quelle "Saturn"
titel "Mensch" 4:59
titel "Der Weg" 4:40
titel "Zum Meer" 4:08

medium 3 "Kind of Blue" "Miles Davis" --spieldauer 45:44 --quelle "Flohmarkt" \
    --kommentar "Remaster, mit Bonustrack."
titel "So What" 9:22
titel "Freddie Freeloader" 9:46
titel "Blue in Green" 5:37
titel "All Blues" 11:33
titel "Flamenco Sketches" 9:26

medium 3 "_The Dark Side of the Moon" "Pink Floyd" --spieldauer 42:49 --quelle "Versand"
titel "Speak to Me" 1:30
titel "Breathe" 2:43
titel "Time" 6:53
titel "Money" 6:22

medium 3 "Bravo Hits 12" "Diverse" --gemischt --platten 2 --spieldauer 150:00 --quelle "Kaufhaus" \
    --kommentar "Doppel-CD, Sampler."
titel "Wind of Change" 5:10 "Scorpions"
titel "Ein Stern" 3:46 "DJ Ötzi"
titel "Mambo No. 5" 3:39 "Lou Bega"

medium 3 "Ágætis byrjun" "Sigur Rós" --spieldauer 71:50 --quelle "Island-Urlaub"
titel "Svefn-g-englar" 10:04
titel "Starálfur" 6:47

medium 3 "Zeitgeist" "10 Jahre Band" --spieldauer 38:00 --quelle "Konzert"

medium 1 "Major Tom (Völlig losgelöst)" "Peter Schilling" --spieldauer 8:05 --quelle "Radio-Gewinnspiel"
titel "Major Tom (Völlig losgelöst)" 4:03
titel "Major Tom (Instrumental)" 4:02

medium 1 "99 Luftballons" "Nena" --spieldauer 7:40 --quelle "Plattenladen"
titel "99 Luftballons" 3:52
titel "Ich bleib im Bett" 3:48

medium 2 "Blue Monday '88" "New Order" --spieldauer 22:46 --quelle "Import"
titel "Blue Monday '88 (12\" Version)" 7:09
titel "Beach Buggy" 6:58
titel "Blue Monday '88 (7\" Version)" 4:09

medium 2 "Around the World" "Daft Punk" --spieldauer 19:30 --quelle "Club-Tausch"

medium 4 "Mixtape Sommer '94" "Diverse" --gemischt --spieldauer 0:01 --bandlaenge 90:00 --rauschen 2 --quelle "Radio" \
    --kommentar $'Seite A: Radio, Seite B: Platten von Tom.\nDolby B beim Abspielen einschalten!'
titel "Zombie" 5:06 "The Cranberries"
titel "Love Is All Around" 4:04 "Wet Wet Wet"
titel "Sabotage" 2:58 "Beastie Boys"
titel "Streets of Philadelphia" 3:16 "Bruce Springsteen"
titel "Ein Schwein namens Männer" 4:13 "Die Ärzte"

medium 4 "Hörspiel: Die drei ??? und der Super-Papagei" "Die drei ???" --bandlaenge 60:00 \
    --spieldauer 45:20 --rauschen 0 --quelle "Kinderzimmer"
titel "Teil 1" 22:41
titel "Teil 2" 22:39

medium 4 "Live im Jugendhaus" "Schulband Kreuzberg" --spieldauer 0:01 --bandlaenge 120:00 --rauschen 3 --quelle "Mitschnitt" \
    --kommentar "Chromdioxid-Band, Dolby C."
titel "Intro" 1:12
titel "Unser Lied" 4:30
titel "Zugabe" 6:05

medium 4 "Nachtfahrt" "Diverse" --gemischt --spieldauer 0:01 --bandlaenge 90:00 --rauschen 1 --quelle "Radio"
titel "Enjoy the Silence" 4:21 "Depeche Mode"
titel "Boys Don't Cry" 2:35 "The Cure"

medium 5 "Gesammelte Werke" "Johann Sebastian Bach" --spieldauer 0:01 --bandlaenge 74:00 --quelle "CD-Überspielung"
titel "Toccata und Fuge d-Moll" 9:24
titel "Air" 5:12
titel "Brandenburgisches Konzert Nr. 3" 11:07

medium 5 "Autofahrt Italien" "Diverse" --gemischt --spieldauer 0:01 --bandlaenge 80:00 --quelle "Eigene CDs"
titel "Azzurro" 3:55 "Adriano Celentano"
titel "Volare" 3:38 "Domenico Modugno"

medium 6 "Konzertmitschnitt Philharmonie" "Berliner Philharmoniker" --spieldauer 0:01 --bandlaenge 120:00 --quelle "Rundfunk" \
    --kommentar "Direkt vom Digitalsatelliten aufgenommen."
titel "Sinfonie Nr. 9, 1. Satz" 15:42
titel "Sinfonie Nr. 9, 2. Satz" 11:51

medium 6 "Proberaum 1996" "Schulband Kreuzberg" --bandlaenge 90:00 --spieldauer 62:10 --quelle "Mitschnitt"

medium 7 "Bad" "Michael Jackson" --bandlaenge 90:00 --spieldauer 48:26 --quelle "DCC-Kauf"
titel "Bad" 4:06
titel "The Way You Make Me Feel" 4:57
titel "Man in the Mirror" 5:19

medium 7 "Radio-Mitschnitte" "Diverse" --gemischt --spieldauer 0:01 --bandlaenge 105:00 --quelle "Radio"
titel "Verdammt, ich lieb' dich" 4:01 "Matthias Reim"

medium 8 "Sternenhimmel" "Hubert Kah" --spieldauer 7:58 --quelle "Oma"
titel "Sternenhimmel" 3:59
titel "Sternenhimmel (Instrumental)" 3:59

medium 8 "Da Da Da" "Trio" --spieldauer 6:40 --quelle "Flohmarkt" --kommentar "Knistert ein wenig."

medium 9 "Relax" "Frankie Goes to Hollywood" --spieldauer 16:25 --quelle "Plattenbörse"
titel "Relax (Sex Mix)" 16:25

medium 9 "Blue Monday" "New Order" --spieldauer 11:06 --quelle "Import"

medium 10 "Abbey Road" "The Beatles" --spieldauer 47:03 --quelle "Erbstück" \
    --kommentar $'Original-Pressung.\nSeite 2 ist das Medley.'
titel "Come Together" 4:20
titel "Something" 3:03
titel "Here Comes the Sun" 3:05
titel "The End" 2:05

medium 10 "Thriller" "Michael Jackson" --spieldauer 42:19 --quelle "Kaufhaus"
titel "Thriller" 5:57
titel "Beat It" 4:18
titel "Billie Jean" 4:54

medium 10 "Rumours" "Fleetwood Mac" --platten 1 --spieldauer 39:43 --quelle "Plattenladen"
titel "Dreams" 4:14
titel "Go Your Own Way" 3:38
