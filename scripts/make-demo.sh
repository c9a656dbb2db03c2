#!/bin/sh
# Builds the demo collection through the batch front end:
#     scripts/make-demo.sh <path-to-varelto-cli> <out.CDs>
set -eu

if [ $# -ne 2 ]; then
    echo "Aufruf: $0 <varelto-cli> <AUS.CDs>" >&2
    exit 2
fi
CLI=$1
AUS=$2

"$CLI" neu "$AUS"

# cd ART TITEL INTERPRET [further cd-hinzufuegen options...]
cd_() {
    art=$1 titel=$2 interpret=$3
    shift 3
    # The form wants a playing time of at least 0:01; the titles set the real one.
    "$CLI" cd-hinzufuegen "$AUS" --art "$art" --titel "$titel" --interpret "$interpret" --spieldauer 0:01 "$@" >/dev/null
    AKT_TITEL=$titel
    AKT_INTERPRET=$interpret
}


# Titles pass their remaining options after the two fixed ones.
titel_() {
    t=$1 d=$2
    shift 2
    zeile=$("$CLI" liste "$AUS" | grep -nxF "$AKT_TITEL // $AKT_INTERPRET" | head -n 1 | cut -d: -f1)
    "$CLI" titel-hinzufuegen "$AUS" $((zeile - 1)) --titel "$t" --dauer "$d" "$@"
}

cd_ 3 "Nordlichter" "Die Fjordfalken" --quelle "Geburtstag 1991" \
    --kommentar "Das erste Album, noch mit dem alten Schlagzeuger."
titel_ "Polarnacht" "4:12"
titel_ "Eisbrecher" "3:48"
titel_ "Über den Gletscher" "5:31"
titel_ "Morgenrot in Tromsø" "6:02"

cd_ 3 "Stadt aus Glas" "Die Fjordfalken" --quelle "Plattenladen Hansen"
titel_ "Glasfassaden" "3:59"
titel_ "Nachtbus" "4:20"
titel_ "Straßenbahn nach Süden" "4:45"

cd_ 1 "Sommerregen" "Lina Brandt" --quelle "Radio-Gewinnspiel"
titel_ "Sommerregen (Radio Edit)" "3:21"
titel_ "Sommerregen (Akustik)" "3:58"

cd_ 2 "Tanz der Maschinen" "Kraftwerk Süd" --quelle "Flohmarkt" \
    --kommentar "Maxi mit drei Remixen; Hülle leicht gesprungen."
titel_ "Tanz der Maschinen (Extended)" "7:12"
titel_ "Tanz der Maschinen (Dub)" "6:40"
titel_ "Fabrikhalle" "5:05"

cd_ 3 "Kuschelrock im Advent" "Verschiedene" --gemischt --quelle "Weihnachten 1993" \
    --kommentar "Sampler. Titel 3 springt manchmal."
titel_ "Schnee auf dem Dach" "3:33" --interpret "Lina Brandt"
titel_ "Kerzenschein" "4:01" --interpret "Die Fjordfalken"
titel_ "Stille Straßen" "3:47" --interpret "Jonas Weber Trio"
titel_ "Winterkinder" "4:15" --interpret "Mara & Die Möwen"

cd_ 3 "_Die Goldenen Jahre" "Jonas Weber Trio" --platten 2 --quelle "Versandhandel" \
    --kommentar "Doppel-CD; das führende „_Die“ zählt beim Sortieren nicht."
titel_ "Blue in Berlin" "6:44"
titel_ "Café Kranzler" "5:12"
titel_ "Spreeufer" "7:58"
titel_ "Letzte Runde" "4:30"

cd_ 4 "Autofahrt 1" "Verschiedene" --gemischt --bandlaenge 90:00 --rauschen 2 \
    --quelle "selbst aufgenommen" --kommentar "Für den Urlaub an der Ostsee zusammengestellt."
titel_ "Landstraße" "4:05" --interpret "Die Fjordfalken"
titel_ "Sommerregen" "3:21" --interpret "Lina Brandt"
titel_ "Fabrikhalle" "5:05" --interpret "Kraftwerk Süd"
titel_ "Möwenflug" "3:50" --interpret "Mara & Die Möwen"

cd_ 4 "Live im Jugendzentrum" "Mara & Die Möwen" --bandlaenge 60:00 --rauschen 3 \
    --quelle "Mitschnitt vom Mischpult"
titel_ "Ansage" "0:45"
titel_ "Möwenflug" "4:10"
titel_ "Hafenkneipe" "5:20"
titel_ "Zugabe: Ebbe und Flut" "6:05"

cd_ 4 "Hörspiel: Der Leuchtturm" "Theatergruppe Deichblick" --bandlaenge 46:00 --rauschen 1 \
    --quelle "Radio NDR-Mitschnitt"
titel_ "Erster Akt" "21:30"
titel_ "Zweiter Akt" "19:55"

cd_ 4 "Leere Kassette" "-" --bandlaenge 90:00 --quelle "Zehnerpack" \
    --kommentar "Noch unbespielt."

cd_ 5 "Minidisc-Mix Frühling" "Verschiedene" --gemischt --bandlaenge 74:00 --quelle "selbst aufgenommen"
titel_ "Aprilwetter" "3:40" --interpret "Lina Brandt"
titel_ "Kirschblüten" "4:22" --interpret "Jonas Weber Trio"
titel_ "Glasfassaden" "3:59" --interpret "Die Fjordfalken"

cd_ 6 "Studio-Session März" "Kraftwerk Süd" --bandlaenge 120:00 --quelle "Studio Brenner"
titel_ "Rohmix 1" "12:10"
titel_ "Rohmix 2" "14:25"

cd_ 7 "Digital Compact Test" "Verschiedene" --gemischt --bandlaenge 90:00 --quelle "Messe Berlin"
titel_ "Testton 1 kHz" "1:00" --interpret "Messestand"
titel_ "Nachtbus" "4:20" --interpret "Die Fjordfalken"

cd_ 8 "Ein Herz aus Blech" "Rudi Rosental" --quelle "Omas Dachboden" \
    --kommentar "Single von 1972, Rückseite: Blecheimer-Blues."
titel_ "Ein Herz aus Blech" "2:58"
titel_ "Blecheimer-Blues" "3:10"

cd_ 8 "Rote Rosen im Regen" "Rudi Rosental" --quelle "Omas Dachboden"
titel_ "Rote Rosen im Regen" "3:02"
titel_ "Heimweh nach Haus" "2:49"

cd_ 9 "Bassline" "DJ Kessel" --quelle "Plattenbörse Köln"
titel_ "Bassline (Club Mix)" "8:15"
titel_ "Bassline (Radio Mix)" "3:45"

cd_ 10 "Am Rand der Welt" "Die Fjordfalken" --quelle "Konzertstand" \
    --kommentar "Vinyl, signiert von der ganzen Band."
titel_ "Seite A: Rand der Welt" "5:40"
titel_ "Seite A: Salz im Wind" "4:58"
titel_ "Seite B: Heimkehr" "6:21"

cd_ 10 "Éden" "Chloé Marchand" --quelle "Urlaub in Lyon"
titel_ "Éden" "4:44"
titel_ "Rue de la Paix" "3:39"
titel_ "Café au lait" "4:02"

cd_ 10 "Zeit" "10 Jahre Später" --quelle "Geschenk von Tom"
titel_ "Zeit" "5:00"
titel_ "Uhrwerk" "4:11"

cd_ 3 "Klassik zum Frühstück" "Kammerorchester Lindenau" --quelle "Supermarkt-Grabbelkiste"
titel_ "Allegro con brio" "7:31"
titel_ "Andante" "8:49"
titel_ "Menuett" "4:12"
titel_ "Finale" "6:30"

cd_ 3 "Hafenlichter" "Mara & Die Möwen" --quelle "Plattenladen Hansen"
titel_ "Hafenlichter" "4:33"
titel_ "Ebbe und Flut" "5:02"
titel_ "Leuchtfeuer" "3:58"

cd_ 1 "Straße" "Lina Brandt" --quelle "Radio-Gewinnspiel"
titel_ "Straße" "3:15"

cd_ 2 "Strasse (Remixe)" "Lina Brandt" --quelle "Fanclub"
titel_ "Strasse (Club Remix)" "6:30"
titel_ "Strasse (Instrumental)" "3:15"

cd_ 3 "Rosenkranz" "Die Rosen" --quelle "Geburtstag 1995"
titel_ "Rosenkranz" "4:00"
titel_ "Dornen" "3:30"

cd_ 3 "Rose" "_The Dornen" --quelle "Flohmarkt"
titel_ "Rose" "3:33"

cd_ 5 "Minidisc: Hörbuch Teil 1" "Erzähler Klaus Berg" --bandlaenge 80:00 --quelle "Bibliothek"
titel_ "Kapitel 1" "24:10"
titel_ "Kapitel 2" "27:45"

cd_ 4 "Omas Lieblingslieder" "Verschiedene" --gemischt --bandlaenge 60:00 --rauschen 1 \
    --quelle "von Schallplatte überspielt"
titel_ "Rote Rosen im Regen" "3:02" --interpret "Rudi Rosental"
titel_ "Ein Herz aus Blech" "2:58" --interpret "Rudi Rosental"
titel_ "Heimweh nach Haus" "2:49" --interpret "Rudi Rosental"

echo "$AUS: $("$CLI" liste "$AUS" | wc -l) Medien"
