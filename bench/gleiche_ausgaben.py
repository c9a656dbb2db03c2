#!/usr/bin/python3
"""Runs every varelto-cli command of two builds on the same generated
collections and compares what they give: exit code, stdout, stderr and every
file they write, byte for byte (PDFs but for their creation time).

    bench/gleiche_ausgaben.py OLD_BUILD NEW_BUILD [--gross]

The collections come from NEW_BUILD's bench/model/erzeuge_sammlung: three of
different sizes and seeds, one cut off inside a title, and with --gross also
the largest one (16380
media of 20 titles). Each command runs in a folder of its own per build, on
a fresh copy of the collection, with the same relative names, so that the
messages that name files are alike too.
"""

import argparse
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

UMSORTIERT = "2,1,1,1,4,2,5,2,7,1,3,2,6,2"

# (name, arguments; "F" is the collection, names ending in an output's
# extension are files the command writes)
BEFEHLE = [
    ("neu", ["neu", "aus.CDs"]),
    ("liste", ["liste", "F"]),
    ("liste sortiert", ["liste", "F", "--sortierung", UMSORTIERT]),
    ("zeige erste", ["zeige", "F", "0"]),
    ("zeige letzte", ["zeige", "F", "LETZTE"]),
    ("zeige fehlt", ["zeige", "F", "99999"]),
    ("speichern", ["speichern", "F", "aus.CDs"]),
    ("speichern sortiert", ["speichern", "F", "aus.CDs", "--sortierung", UMSORTIERT]),
    ("speichern ueber sich", ["speichern", "F", "F"]),
    ("cd-hinzufuegen", ["cd-hinzufuegen", "F", "--titel", "Neu \u00e4\u00df", "--interpret", "Jemand",
                        "--spieldauer", "41:00", "--art", "4", "--bandlaenge", "90:00", "--quelle", "Radio",
                        "--rauschen", "2", "--kommentar", "Zeile 1\nZeile 2"]),
    ("cd-aendern", ["cd-aendern", "F", "1", "--titel", "Anders", "--gemischt"]),
    ("cd-loeschen", ["cd-loeschen", "F", "2"]),
    ("titel-hinzufuegen", ["titel-hinzufuegen", "F", "0", "--titel", "Zugabe", "--dauer", "2:30",
                           "--nummer", "99", "--kommentar", "live"]),
    ("titel-aendern", ["titel-aendern", "F", "0", "1", "--titel", "Umbenannt", "--dauer", "1:01"]),
    ("titel-loeschen", ["titel-loeschen", "F", "0", "1"]),
    ("suchen alle", ["suchen", "F"]),
    ("suchen art", ["suchen", "F", "--art", "3"]),
    ("suchen text", ["suchen", "F", "--interpret", "Die \u00c4rzte", "--platten", "1"]),
    ("titel-suchen", ["titel-suchen", "F", "0", "--nummer", "2"]),
    ("titel-suchen text", ["titel-suchen", "F", "3", "--titel", "Liebe"]),
    ("export dbf", ["export", "dbf", "F", "aus.dbf"]),
    ("export ascii", ["export", "ascii", "F", "aus.txt"]),
    ("export ascii felder", ["export", "ascii", "F", "aus.txt", "--felder", "1,3,6,11,15", "--umrandung", "'",
                             "--trenner", ";"]),
    ("export dbf ohne titel", ["export", "dbf", "F", "aus.dbf", "--felder", "2,4,10"]),
    ("drucken liste", ["drucken", "liste", "F", "aus.pdf"]),
    ("drucken liste schlicht", ["drucken", "liste", "F", "aus.pdf", "--layout", "0"]),
    ("drucken liste alles", ["drucken", "liste", "F", "aus.pdf", "--layout", "-1"]),
    ("drucken liste titel", ["drucken", "liste", "F", "aus.pdf", "--layout", "64", "--papier", "Letter"]),
    ("drucken titelliste", ["drucken", "titelliste", "F", "aus.pdf", "--cd", "0", "--mit-cd-kommentar"]),
    ("drucken cover", ["drucken", "cover", "F", "aus.pdf", "--cd", "0", "--trotzdem"]),
    ("drucken cover 5", ["drucken", "cover", "F", "aus.pdf", "--cd", "5", "--trotzdem"]),
    ("drucken testseite", ["drucken", "testseite", "F", "aus.pdf"]),
    ("drucken einleger", ["drucken", "einleger", "F", "aus.pdf", "--cd", "0,1,2,3"]),
    ("drucken kalibrierung", ["drucken", "kalibrierung", "aus.pdf"]),
    ("drucken statistik", ["drucken", "statistik", "F", "aus.pdf"]),
    ("drucken titelliste seiten", ["drucken", "titelliste", "F", "aus.pdf", "--cd", "1", "--seiten"]),
    ("liste filter", ["liste", "F", "--filter", "Liebe"]),
    ("export csv", ["export", "csv", "F", "aus.csv", "--trenner", ";"]),
    ("export xlsx", ["export", "xlsx", "F", "aus.xlsx"]),
    ("export json", ["export", "json", "F", "aus.json"]),
    ("platz", ["platz", "F", "12:00", "--art", "4"]),
    ("seiten", ["seiten", "F", "0", "--wechsel", "3"]),
    ("statistik", ["statistik", "F", "--pruefen"]),
    ("vorschau", ["vorschau", "liste", "F", "aus.png", "--seite", "2", "--breite", "300"]),
    # Several commands in one folder, one after the other.
    ("export und import", [["export", "dbf", "F", "aus.dbf"], ["import", "dbf", "aus.dbf", "F", "--vorschau"],
                           ["export", "json", "F", "aus.json"], ["cd-loeschen", "F", "0"],
                           ["import", "json", "aus.json", "F"], ["import", "dbf", "aus.dbf", "F"]]),
    ("details und suchen", [["details", "F", "0", "--jahr", "1999", "--genre", "Rock", "--verliehen-an", "Tom",
                             "--verliehen-seit", "2020-01-02", "--preis", "12,99"],
                            ["details", "F", "2", "--bewertung", "4", "--wunschliste"],
                            ["verliehen", "F"], ["suchen", "F", "--genre", "Rock"], ["zeige", "F", "0"],
                            ["cd-aendern", "F", "0", "--quelle", "Anderswo"], ["liste", "F"],
                            ["speichern", "F", "aus.CDs", "--sortierung", UMSORTIERT], ["zeige", "aus.CDs", "1"]]),
]
AUSGABEN = ("aus.xlsx", "aus.CDs", "aus.dbf", "aus.txt", "aus.pdf", "aus.csv", "aus.json", "aus.png", "F.CDs",
            "F.CDs.details", "aus.CDs.details")


def normiert(name, daten):
    if name.endswith(".pdf"):
        return re.sub(rb"/CreationDate \(D:[0-9]+Z?\)", b"/CreationDate ()", daten)
    if name.endswith(".xlsx"):
        # A workbook names the time it was made in its properties.
        with zipfile.ZipFile(io.BytesIO(daten)) as z:
            return b"".join(z.read(n) for n in sorted(z.namelist()) if n != "docProps/core.xml")
    return daten


def lauf(build, ordner, befehle):
    # Qt orders the fonts of a PDF by a hash that is seeded anew in every
    # process unless the seed is fixed.
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_HASH_SEED="0")
    codes, aus, fehler = [], b"", b""
    for argv in befehle:
        p = subprocess.run([os.path.join(build, "cli/varelto-cli")] + argv, cwd=ordner, capture_output=True, env=env)
        codes.append(p.returncode)
        aus += p.stdout
        fehler += p.stderr
    dateien = {}
    for name in AUSGABEN:
        pfad = os.path.join(ordner, name)
        if os.path.exists(pfad):
            with open(pfad, "rb") as f:
                dateien[name] = normiert(name, f.read())
    return codes, aus, fehler, dateien


def main():
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("alt")
    a.add_argument("neu")
    a.add_argument("--gross", action="store_true", help="also the largest collection")
    args = a.parse_args()
    args.alt, args.neu = os.path.abspath(args.alt), os.path.abspath(args.neu)
    erzeuger = os.path.join(args.neu, "bench/model/erzeuge_sammlung")
    sammlungen = [("klein", ["--medien", "40", "--titel", "12", "--saat", "7"]),
                  ("mittel", ["--medien", "900", "--titel", "20", "--saat", "2"]),
                  ("breit", ["--medien", "3000", "--titel", "5", "--saat", "3"]),
                  ("kaputt", ["--medien", "900", "--titel", "20", "--saat", "2"])]
    if args.gross:
        sammlungen.append(("gross", []))
    fehler = 0
    wurzel = tempfile.mkdtemp(prefix="varelto-gleich-")
    try:
        for sname, optionen in sammlungen:
            vorlage = os.path.join(wurzel, sname + ".CDs")
            subprocess.run([erzeuger, vorlage] + optionen, check=True)
            if sname == "kaputt":
                # Cut off inside a title: every command that reads it fails alike.
                with open(vorlage, "r+b") as f:
                    f.truncate(os.path.getsize(vorlage) * 3 // 5)
            anzahl = max(1, subprocess.run([os.path.join(args.neu, "cli/varelto-cli"), "liste", vorlage],
                                           capture_output=True).stdout.count(b"\n"))
            for bname, argv in BEFEHLE:
                befehle = argv if isinstance(argv[0], list) else [argv]
                befehle = [[("F.CDs" if w == "F" else str(anzahl - 1) if w == "LETZTE" else w) for w in b]
                           for b in befehle]
                ergebnisse = []
                for baum in (args.alt, args.neu):
                    ordner = tempfile.mkdtemp(dir=wurzel)
                    shutil.copyfile(vorlage, os.path.join(ordner, "F.CDs"))
                    ergebnisse.append(lauf(baum, ordner, befehle))
                    shutil.rmtree(ordner)
                alt, neu = ergebnisse
                gleich = alt == neu
                fehler += not gleich
                print("%-8s %-26s exit %-10s %s" % (sname, bname, ",".join(map(str, neu[0])),
                                                     "same" if gleich else "DIFFERENT"))
                if not gleich:
                    for i, teil in enumerate(("exit code", "stdout", "stderr", "files")):
                        if alt[i] != neu[i]:
                            print("         differs in", teil)
    finally:
        shutil.rmtree(wurzel, ignore_errors=True)
    print("all the same" if not fehler else "%d differ" % fehler)
    sys.exit(1 if fehler else 0)


if __name__ == "__main__":
    main()
