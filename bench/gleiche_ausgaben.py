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
import os
import re
import shutil
import subprocess
import sys
import tempfile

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
]
AUSGABEN = ("aus.CDs", "aus.dbf", "aus.txt", "aus.pdf", "F.CDs")


def normiert(name, daten):
    if name.endswith(".pdf"):
        return re.sub(rb"/CreationDate \(D:[0-9]+Z?\)", b"/CreationDate ()", daten)
    return daten


def lauf(build, ordner, argv):
    # Qt orders the fonts of a PDF by a hash that is seeded anew in every
    # process unless the seed is fixed.
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_HASH_SEED="0")
    p = subprocess.run([os.path.join(build, "cli/varelto-cli")] + argv, cwd=ordner, capture_output=True, env=env)
    dateien = {}
    for name in AUSGABEN:
        pfad = os.path.join(ordner, name)
        if os.path.exists(pfad):
            with open(pfad, "rb") as f:
                dateien[name] = normiert(name, f.read())
    return p.returncode, p.stdout, p.stderr, dateien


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
                argv = [("F.CDs" if w == "F" else str(anzahl - 1) if w == "LETZTE" else w) for w in argv]
                ergebnisse = []
                for baum in (args.alt, args.neu):
                    ordner = tempfile.mkdtemp(dir=wurzel)
                    shutil.copyfile(vorlage, os.path.join(ordner, "F.CDs"))
                    ergebnisse.append(lauf(baum, ordner, argv))
                    shutil.rmtree(ordner)
                alt, neu = ergebnisse
                gleich = alt == neu
                fehler += not gleich
                print("%-8s %-24s exit %d  %s" % (sname, bname, neu[0], "same" if gleich else "DIFFERENT"))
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
